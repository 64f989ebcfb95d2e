#pragma once
// The form that creates or updates one contact person of a company. With
// the Two invoice activation flag on, e-mail and mobile are required and
// the activation starts right after saving.
//
//   const auto saved = co_await CustomerContactFormDialog::open(this, screens, customer);

#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/customers/customer_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

struct CustomerContactFormData {
    std::optional<QString> customerContactUid = {};
    std::optional<QString> firstname = {};
    std::optional<QString> lastname = {};
    std::optional<QString> email = {};
    std::optional<QString> mobile = {};

    bool operator==(const CustomerContactFormData &) const = default;

    static CustomerContactFormData fromCustomerContact(const CustomerContact &contact);
    bool isNew() const { return customerContactUid.value_or(QString()).isEmpty(); }
    // An emptied field goes as an empty text.
    CustomerContactCreate toCustomerContactCreate() const;
    CustomerContactUpdate toCustomerContactUpdate() const;
};

struct CustomerContactFormState {
    Customer customer = {};
    CustomerContactFormData formData = {};
    bool sendTwoInvoiceExtensionActivationLink = false;
    // One-shot: any edit puts it back to idle.
    AsyncData<CustomerContact> newCustomerContact = {};

    bool operator==(const CustomerContactFormState &) const = default;

    bool isNewCustomerContact() const { return formData.isNew(); }
    // The tenant and the customer both have Two invoice.
    bool showTwoInvoiceExtensionActivation() const;
};

class CustomerContactFormCubit final : public Cubit<CustomerContactFormState> {
    Q_OBJECT
public:
    CustomerContactFormCubit(CustomerRepository &customers, Customer customer,
        CustomerContactFormData formData, bool sendActivation, QObject *parent = nullptr);

    void onFirstnameChanged(const QString &text);
    void onLastnameChanged(const QString &text);
    void onMobileChanged(const QString &text);
    void onEmailChanged(const QString &text);
    void onToggleSendTwoInvoiceActivationLink();
    QCoro::Task<> onFormSubmitted();

private:
    void edit(CustomerContactFormData data, bool flag);
    CustomerRepository &m_customers;
};

class CustomerContactFormDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CustomerContactFormDialog(CustomerScreens screens, Customer customer,
        std::optional<CustomerContact> contact, bool sendActivation, QWidget *parent = nullptr);
    ~CustomerContactFormDialog() override;

    static QCoro::Task<std::optional<CustomerContact>> open(QWidget *context,
        CustomerScreens screens, Customer customer,
        std::optional<CustomerContact> customerContact = std::nullopt,
        bool sendTwoInvoiceExtensionActivationInitial = false);

    CustomerContactFormCubit *cubit() const { return m_cubit; }
    // Validates every field and submits a valid form.
    void submit();

private:
    QCoro::Task<> afterSave(CustomerContact saved, bool activate);
    CustomerContactFormCubit *m_cubit;
    CustomerScreens m_screens;
    QList<std::function<bool()>> m_checks;
};
