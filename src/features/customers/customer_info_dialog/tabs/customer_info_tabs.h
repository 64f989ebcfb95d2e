#pragma once
// The tab views of the customer card. Each is rebuilt from the card's
// state, reacts to the operation states it started (banners, overlay) and
// to the card's key pulses while it is shown.

#include "features/customers/customer_screens.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class CustomerInfoCubit;
class CustomerInfoDialog;
class CustomerShortcutsCubit;
class QVBoxLayout;

struct CustomerInfoTabContext {
    CustomerInfoCubit *cubit = nullptr;
    CustomerShortcutsCubit *shortcuts = nullptr;
    CustomerScreens screens = {};
    CustomerInfoDialog *card = nullptr;
    // Moves the focus back to the card's tab list.
    std::function<void()> refocusTabBar = {};
};

// The base of a tab: its body is built anew by render() on every state.
class CustomerInfoTabBase : public QWidget {
    Q_OBJECT
public:
    explicit CustomerInfoTabBase(CustomerInfoTabContext context, QWidget *parent = nullptr);

protected:
    // Replaces the shown body.
    void setBody(QWidget *body);
    CustomerInfoTabContext m_context;

private:
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_body;
};

// General: who the customer is, EHF and credit terms, the parent, the note,
// Two invoice for companies; Edit, Print barcode and Delete.
class CustomerInfoDetailsTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    CustomerInfoDetailsTabWidget(CustomerInfoTabContext context, bool allowEdit, QWidget *parent = nullptr);

    void edit();
    void deleteCustomer();
    void activate(int extensionCode);

private:
    void render();
    void react();
    QCoro::Task<> runEdit();
    QCoro::Task<> runDelete();
    QCoro::Task<> runActivation(int extensionCode);
    QCoro::Task<> runOpenParent(QString parentUid);
    bool mayDelete() const;
    bool m_allowEdit;
};

// The customer's extra invoice and delivery addresses.
class CustomerInfoAddressesTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoAddressesTabWidget(CustomerInfoTabContext context, QWidget *parent = nullptr);

    void create();

private:
    void render();
    void react();
    QCoro::Task<> runCreate();
    QCoro::Task<> runCopy(int index);
    QCoro::Task<> runEdit(int index);
    QCoro::Task<> runDelete(int index);
};

// The customer's contact persons, oldest first.
class CustomerInfoContactsTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoContactsTabWidget(CustomerInfoTabContext context, QWidget *parent = nullptr);

    void create();

private:
    void render();
    void react();
    QCoro::Task<> runCreate();
    QCoro::Task<> runEdit(QString contactUid);
    QCoro::Task<> runDelete(QString contactUid);
};

// The groups the customer belongs to: add through the group list, remove
// after a question.
class CustomerInfoCustomerGroupsTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoCustomerGroupsTabWidget(
        CustomerInfoTabContext context, QWidget *parent = nullptr);

    void add();

private:
    void render();
    void react();
    QCoro::Task<> runAdd();
    QCoro::Task<> runRemove(QString customerGroupUid);
};

// A tab whose view this version does not have yet.
QWidget *customerInfoPendingTab();
