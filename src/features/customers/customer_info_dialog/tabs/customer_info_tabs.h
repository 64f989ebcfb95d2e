#pragma once
// The tab views of the customer card. Each is rebuilt from the card's
// state, reacts to the operation states it started (banners, overlay) and
// to the card's key pulses while it is shown.

#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "features/customers/customer_screens.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class CustomerInfoCubit;
class CustomerSearchView;
class GlobalFlexKeyValueWidget;
class OrderInfinitePaginationSearchCubit;
class NotificationSearchView;
class OrderSearchView;
struct Order;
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
// A subclass calls follow() at the end of its constructor (virtual calls
// reach it only once it is built).
class CustomerInfoTabBase : public QWidget {
    Q_OBJECT
public:
    explicit CustomerInfoTabBase(CustomerInfoTabContext context, QWidget *parent = nullptr);

    // The tab's answer to the card's create-new key; none by default.
    virtual void create() { }

protected:
    // Renders now, then reacts to and renders every card state, and hands
    // the card's key pulses to onShortcut.
    void follow();
    virtual void render() = 0;
    // Banners and overlay for the operation states that changed.
    virtual void react() { }
    // Create-new runs create(); a tab with more keys overrides this.
    virtual void onShortcut(CustomerShortcutENUM pulse);
    // Left without the activator moves the focus back to the tab list,
    // except inside the search text before its very start.
    void refocusOnLeft(QWidget *searchField);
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
    CustomerInfoDetailsTabWidget(
        CustomerInfoTabContext context, bool allowEdit, QWidget *parent = nullptr);

    void edit();
    void deleteCustomer();
    void activate(int extensionCode);

private:
    void render() override;
    void react() override;
    void onShortcut(CustomerShortcutENUM pulse) override;
    QCoro::Task<> runEdit();
    QCoro::Task<> runDelete();
    QCoro::Task<> runActivation(int extensionCode);
    QCoro::Task<> runOpenParent(QString parentUid);
    void sendSms(QWidget *anchor);
    bool mayDelete() const;
    bool m_allowEdit;
    // The customer's orders behind the recent-orders components; none
    // without the order repositories.
    OrderInfinitePaginationSearchCubit *m_orders = nullptr;
};

// "Total orders": the backend's total of the customer's orders.
class CustomerRecentOrdersSummaryWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CustomerRecentOrdersSummaryWidget(
        OrderInfinitePaginationSearchCubit *orders, QWidget *parent = nullptr);

private:
    void render();
    OrderInfinitePaginationSearchCubit *m_orders;
    GlobalFlexKeyValueWidget *m_line = nullptr;
    QPointer<QWidget> m_box;
};

// "Last five orders": the first five of the search, each opening its details.
class CustomerRecentOrdersSectionWidget final : public QWidget {
    Q_OBJECT
public:
    CustomerRecentOrdersSectionWidget(OrderInfinitePaginationSearchCubit *orders,
        std::shared_ptr<const OrderRepositories> repositories, QWidget *parent = nullptr);

private:
    void render();
    OrderInfinitePaginationSearchCubit *m_orders;
    std::shared_ptr<const OrderRepositories> m_repositories;
    QVBoxLayout *m_rows;
    QPointer<QWidget> m_body;
};

// The customer's extra invoice and delivery addresses.
class CustomerInfoAddressesTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoAddressesTabWidget(
        CustomerInfoTabContext context, QWidget *parent = nullptr);

    void create() override;

private:
    void render() override;
    void react() override;
    QCoro::Task<> runCreate();
    QCoro::Task<> runCopy(int index);
    QCoro::Task<> runEdit(int index);
    QCoro::Task<> runDelete(int index);
};

// The customer's contact persons, oldest first.
class CustomerInfoContactsTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoContactsTabWidget(
        CustomerInfoTabContext context, QWidget *parent = nullptr);

    void create() override;

private:
    void render() override;
    void react() override;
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
    void create() override { add(); }

private:
    void render() override;
    void react() override;
    QCoro::Task<> runAdd();
    QCoro::Task<> runRemove(QString customerGroupUid);
};

// The customer's orders: the order search preset for this customer, by
// last change, each order opening its details.
class CustomerInfoOrdersTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoOrdersTabWidget(CustomerInfoTabContext context, QWidget *parent = nullptr);
    OrderSearchView *view() const { return m_view; }

private:
    void render() override { }
    OrderSearchView *m_view = nullptr;
};

// The messages sent to the customer from every store; only the date can
// narrow them.
class CustomerInfoMessagesTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoMessagesTabWidget(
        CustomerInfoTabContext context, QWidget *parent = nullptr);
    NotificationSearchView *view() const { return m_view; }

private:
    void render() override { }
    NotificationSearchView *m_view = nullptr;
};

// A company's departments: its child customers, each viewed (read-only
// card) or detached after a question.
class CustomerInfoChildrenTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoChildrenTabWidget(
        CustomerInfoTabContext context, QWidget *parent = nullptr);
    CustomerSearchView *view() const { return m_view; }

private:
    void render() override { }
    void react() override;
    QCoro::Task<> runView(Customer child, std::function<void()> refresh);
    QCoro::Task<> runRemove(Customer child);
    CustomerSearchView *m_view = nullptr;
    std::function<void()> m_refresh;
};

// The loyalty balance, read once per card and again by its refresh button.
class CustomerInfoLoyaltyTabWidget final : public CustomerInfoTabBase {
    Q_OBJECT
public:
    explicit CustomerInfoLoyaltyTabWidget(
        CustomerInfoTabContext context, QWidget *parent = nullptr);

private:
    void render() override;
    std::optional<AsyncData<CustomerLoyaltyPoints>> m_shown;
};

// "..." until read, the balance as money without currency, "Try again" after a failure.
QString customerLoyaltyBalanceText(const AsyncData<CustomerLoyaltyPoints> &points);
// An order's row body on the card: dense, with type, state, delivery and total.
QWidget *customerOrderRowBody(const Order &order);

// A tab whose view this version does not have yet.
QWidget *customerInfoPendingTab();
