#pragma once
// The customer search as every picker of the client opens it: one customer
// through the caller's callbacks, one customer returned (added or created),
// several customers marked; the customers page of the main menu; and the
// primary-customer search of the customer form.
//
//   const auto customer = co_await onOpenSelectCustomerDialog(this, screens, { .initialSearchText =
//   text });

#include "features/customers/search/customer_search_view.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class CubitBase;
class GlobalDialog;

struct CustomerSearchDialogOptions {
    bool allowExternalSearch = true;
    std::optional<QList<CustomerTypeENUM>> customerTypes = {};
    std::optional<QString> initialSearchText = {};
    decltype(CustomerSearchViewArgs::itemActionsBuilder) itemActionsBuilder = {};
    QList<QPair<ShortcutConfig, QString>> itemShortcutHints = {};
    std::function<void(const Customer &)> onAddActionPressed = {};
    std::function<void(QWidget *context, const Customer &)> onCustomerCreated = {};
    bool showActions = true;
};

// The search in a dialog; the caller's callbacks receive the choice, and
// the dialog itself answers nothing.
QCoro::Task<> openCustomerSearchDialog(QWidget *context, CustomerScreens screens, QString title,
    CustomerSearchDialogOptions options = {});

struct SelectCustomerOptions {
    std::optional<QList<CustomerTypeENUM>> customerTypes = {};
    std::optional<QString> initialSearchText = {};
};

// "Add customer": the customer added from a row or created; none on Esc.
QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(
    QWidget *context, CustomerScreens screens, SelectCustomerOptions options = {});

// Several customers marked: their uids in marking order, never an empty
// one; none on Esc. `scopedStateHolders` are the caller's state holders,
// found from inside the dialog (the extra columns read them).
QCoro::Task<std::optional<QList<QString>>> openCustomerSearchSelectToAddDialog(QWidget *context,
    CustomerScreens screens,
    std::function<QList<CustomerSearchColumn>(QWidget *)> additionalColumnsBuilder,
    QList<CubitBase *> scopedStateHolders, QString title, QList<QString> existingCustomerUids);

// The caller's state holders handed to the select-to-add dialog.
QList<QPointer<CubitBase>> customerSearchScopedStateHolders(QWidget *context);

// The primary customer of a company: companies of the own register only;
// the edited customer itself cannot be chosen.
QCoro::Task<std::optional<Customer>> openParentCustomerSearchDialog(
    QWidget *context, CustomerScreens screens, QString editedCustomerUid);

// The frames, not yet shown (for the screens step and tests).
GlobalDialog *buildCustomerSearchDialog(
    QWidget *context, CustomerScreens screens, QString title, CustomerSearchViewArgs args);
GlobalDialog *buildCustomerSearchSelectToAddDialog(QWidget *context, CustomerScreens screens,
    std::function<QList<CustomerSearchColumn>(QWidget *)> additionalColumnsBuilder,
    QList<CubitBase *> scopedStateHolders, QString title, QList<QString> existingCustomerUids);

// The customers page of the main menu (the shell puts it in its page frame).
class CustomersPage : public QWidget {
    Q_OBJECT
public:
    explicit CustomersPage(CustomerScreens screens, QWidget *parent = nullptr);
    CustomerSearchView *view() const { return m_view; }

private:
    CustomerSearchView *m_view;
};
