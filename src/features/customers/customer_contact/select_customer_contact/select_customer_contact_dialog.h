#pragma once
// The contact picker: which of a company's contact persons acts for it. It
// offers the contacts the customer record carries (no request on opening),
// creates one on the spot, and is left only by its two buttons and their
// keys: the dismiss button (the caller names it) or Confirm.
//
//   const auto contact = co_await SelectCustomerContactDialog::open(this, screens,
//       t().skip(), customer);

#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/customers/customer_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class GlobalButtonBody;
class QVBoxLayout;

struct SelectCustomerContactState {
    std::optional<CustomerContact> selectedCustomerContact = {};
    AsyncData<QList<CustomerContact>> customerContacts = {};
    bool operator==(const SelectCustomerContactState &) const = default;
};

class SelectCustomerContactCubit final : public Cubit<SelectCustomerContactState> {
    Q_OBJECT
public:
    SelectCustomerContactCubit(
        CustomerRepository &customers, Customer customer, QObject *parent = nullptr);

    void onCustomerContactSelected(std::optional<CustomerContact> contact);
    QCoro::Task<> onRefreshCustomerContacts();
    // The list is read again; the new contact is selected even when that
    // read failed.
    QCoro::Task<> onCustomerContactCreated(CustomerContact contact);

private:
    CustomerRepository &m_customers;
    Customer m_customer;
};

// The contact choice, rebuilt on every state of the picker.
class SelectCustomerContactDropdownWidget final : public QWidget {
    Q_OBJECT
public:
    explicit SelectCustomerContactDropdownWidget(
        SelectCustomerContactCubit *cubit, QWidget *parent = nullptr);

private:
    void render();
    SelectCustomerContactCubit *m_cubit;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_shown;
    std::optional<SelectCustomerContactState> m_rendered;
};

class SelectCustomerContactDialog final : public GlobalDialog {
    Q_OBJECT
public:
    SelectCustomerContactDialog(CustomerScreens screens, QString dismissLabel, Customer customer,
        bool createNewSendTwoInvoiceExtensionActivationInitial, QWidget *parent = nullptr);
    ~SelectCustomerContactDialog() override;

    static QCoro::Task<std::optional<CustomerContact>> open(QWidget *context,
        CustomerScreens screens, QString dismissLabel, Customer customer,
        bool createNewSendTwoInvoiceExtensionActivationInitial = false);

    SelectCustomerContactCubit *cubit() const { return m_cubit; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    void confirm();
    void dismiss();

private:
    QCoro::Task<> create();
    SelectCustomerContactCubit *m_cubit;
    CustomerScreens m_screens;
    Customer m_customer;
    bool m_activation;
    GlobalButtonBody *m_confirm = nullptr;
};
