#pragma once
// A customer's extra invoice and delivery addresses: the choice of the
// type, and the dialog that creates or edits one address through the shared
// address form. An edit never changes the address's type.
//
//   const auto type = co_await SelectAddressTypeDialog::open(this);
//   if (type) co_await CustomerAddressFormDialog::openCreate(this, screens, uid, {}, false, *type);

#include "data/models/customers/customer_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/customers/customer_screens.h"
#include "features/shared/address/address_form_data.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class GlobalButtonBody;

class SelectAddressTypeDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit SelectAddressTypeDialog(QWidget *parent = nullptr);
    static QCoro::Task<std::optional<CustomerAddressTypeENUM>> open(QWidget *context);

    GlobalButtonBody *confirmButton() const { return m_confirm; }
    void choose(std::optional<CustomerAddressTypeENUM> type);
    void confirm();

private:
    std::optional<CustomerAddressTypeENUM> m_type;
    GlobalButtonBody *m_confirm = nullptr;
};

struct CustomerAddressFormState {
    AsyncData<CustomerAddress> save = {};
    bool operator==(const CustomerAddressFormState &) const = default;
};

class CustomerAddressFormCubit final : public Cubit<CustomerAddressFormState> {
    Q_OBJECT
public:
    // With an address uid the form edits that address, else it creates one.
    CustomerAddressFormCubit(CustomerRepository &customers, QString customerUid,
        CustomerAddressTypeENUM type, std::optional<QString> customerAddressUid = std::nullopt,
        QObject *parent = nullptr);

    QCoro::Task<> onFormSubmitted(AddressFormData formData);

private:
    CustomerRepository &m_customers;
    QString m_customerUid;
    CustomerAddressTypeENUM m_type;
    std::optional<QString> m_customerAddressUid;
};

class CustomerAddressFormDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CustomerAddressFormDialog(CustomerScreens screens, QString customerUid, bool creates,
        AddressFormData formData, bool initializeAsCompanyAddress, CustomerAddressTypeENUM type,
        std::optional<QString> customerAddressUid, QWidget *parent = nullptr);
    ~CustomerAddressFormDialog() override;

    static QCoro::Task<std::optional<CustomerAddress>> openCreate(QWidget *context,
        CustomerScreens screens, QString customerUid,
        std::optional<AddressFormData> initialFormData, bool initializeAsCompanyAddress,
        CustomerAddressTypeENUM type);
    static QCoro::Task<std::optional<CustomerAddress>> openEdit(
        QWidget *context, CustomerScreens screens, CustomerAddress address, QString customerUid);

    // "Create invoice address", "Edit delivery address".
    static QString titleFor(bool creates, CustomerAddressTypeENUM type);
    CustomerAddressFormCubit *cubit() const { return m_cubit; }

private:
    CustomerAddressFormCubit *m_cubit;
    bool m_creates;
};
