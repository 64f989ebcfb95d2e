#pragma once
// The dialogs that create and change customers.
//
// CustomerEditDialog shows the customer form for a new or an existing
// customer and returns the saved one. When that customer is the customer of
// the order open at the till, the sale takes the new record and the user is
// asked whether the order's address should follow (the order-address
// question). CustomerUpdateDialog has no form: it saves an address edited
// in the sale's order-customer dialog into the customer at once.
//
//   const auto saved = co_await CustomerEditDialog::open(this, screens,
//       { .prefill = searchText });

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_address_model.h"
#include "data/models/orders/order_consent_model.h"
#include "features/customers/customer_screens.h"
#include "features/shared/address/address_form_data.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class CustomerEditCubit;
class CustomerFormWidget;
struct CustomerFormData;

struct CustomerEditDialogArgs {
    std::optional<Customer> customer = {};
    // With a customer: the type it is to become (also the reference for
    // changes, so the preset type alone is no change).
    std::optional<CustomerTypeENUM> customerType = {};
    std::optional<OrderAddress> address = {};
    std::optional<QString> prefill = {};
    std::optional<AccountingConfigs> accountingConfig = {};
    std::optional<QString> parentCustomerName = {};
    std::optional<QString> submitButtonText = {};
};

class CustomerEditDialog : public GlobalDialog {
    Q_OBJECT
public:
    CustomerEditDialog(
        CustomerScreens screens, CustomerEditDialogArgs args, QWidget *parent = nullptr);
    ~CustomerEditDialog() override;

    static QCoro::Task<std::optional<Customer>> open(
        QWidget *context, CustomerScreens screens, CustomerEditDialogArgs args = {});

    // "Create customer", "Edit customer", or for a register hit "Create and
    // add from external customer".
    static QString titleFor(const CustomerFormData &form);
    static CustomerFormData formDataFor(const CustomerEditDialogArgs &args);

    CustomerEditCubit *cubit() const { return m_cubit; }
    CustomerFormWidget *form() const { return m_form; }

private:
    CustomerEditCubit *m_cubit;
    CustomerFormWidget *m_form;
    // A new customer's form keeps what was typed for this user when it goes
    // away by anything but the user's own close.
    QString m_userKey;
    bool m_closedByUser = false;
};

// The question after the open order's customer was saved: whether the
// order's address should become the customer's. It follows only the
// address update its own Yes started.
class UpdateOrderAddressOnOpenOrderDialog : public GlobalConfirmDialog {
    Q_OBJECT
public:
    UpdateOrderAddressOnOpenOrderDialog(
        SaleCubit &sale, Customer customer, QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, SaleCubit &sale, Customer customer);

private:
    QCoro::Task<> onYes();
    SaleCubit &m_sale;
    Customer m_customer;
    bool m_running = false;
};

class CustomerUpdateDialog : public GlobalDialog {
    Q_OBJECT
public:
    CustomerUpdateDialog(CustomerScreens screens, AddressFormData address, Customer customer,
        QWidget *parent = nullptr);
    ~CustomerUpdateDialog() override;

    static QCoro::Task<std::optional<Customer>> open(
        QWidget *context, CustomerScreens screens, AddressFormData address, Customer customer);

    CustomerEditCubit *cubit() const { return m_cubit; }

private:
    void render();
    CustomerEditCubit *m_cubit;
    QWidget *m_shown = nullptr;
    int m_shownStatus = -1;
    std::optional<QString> m_failure;
};

// Tells the sale about a saved customer of its open order and asks the
// order-address question; nothing for any other customer.
QCoro::Task<> afterCustomerSaved(QWidget *context, CustomerScreens screens, Customer saved);
