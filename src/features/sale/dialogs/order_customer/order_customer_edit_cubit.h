#pragma once
// The order customer dialog's state holder: a local copy of what the open
// order carries about its customer (the contact, the customer address and
// the invoice address) until Save hands it to the sale. Whether something
// changed is always decided against the order as it was when the dialog
// opened, one field at a time.
//
//   OrderCustomerEditCubit cubit(sale, accounting);
//   cubit.onCustomerContactChanged(contact);
//   if (cubit.state().hasChanges) ... save through the sale

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/shared/address/address_form_data.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class AccountingRepository;
class SaleCubit;

struct OrderCustomerEditState {
    Customer customer = {};
    std::optional<CustomerContact> customerContact = {};
    AddressFormData customerAddress = {};
    AddressFormData invoiceAddress = {};
    AsyncData<AccountingConfigs> accountingConfig = {};
    bool hasChanges = false;

    bool operator==(const OrderCustomerEditState &) const = default;

    // The ledger number to show: only a loaded, non-empty one.
    std::optional<QString> shownLedgerNumber() const;
};

class OrderCustomerEditCubit : public Cubit<OrderCustomerEditState> {
    Q_OBJECT
public:
    // The sale must hold an open order and a selected customer.
    OrderCustomerEditCubit(SaleCubit &sale, AccountingRepository &accounting, QString tenantUid,
        QObject *parent = nullptr);

    const Order &order() const { return m_order; }

    void onCustomerUpdated(Customer customer);
    void onCustomerContactChanged(std::optional<CustomerContact> contact);
    void onCustomerAddressChanged(AddressFormData address, bool hasManualChanges = false);
    void onInvoiceAddressChanged(AddressFormData address);
    void onFillInvoiceAddressFromOrderAddress();

private:
    QCoro::Task<> fetchAccountingConfig();
    void onSaleChanged();

    QPointer<SaleCubit> m_sale;
    AccountingRepository &m_accounting;
    QString m_tenantUid;
    Order m_order;
};
