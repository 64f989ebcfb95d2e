#pragma once
// The delivery and invoice addresses of an open purchase order: one of the
// store's delivery addresses or one typed by hand, one of its invoice
// addresses or "Same as delivery address". One update is sent; the open
// order's state holder takes the answer.
//
// The typed address's country code is the order's own, else the store's:
// never the code of an address chosen before.

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class PurchaseOrderOpenCubit;
class PurchaseRepository;
class QVBoxLayout;
class StoreRepository;

struct PurchaseOrderAddressDialogState {
    QString purchaseOrderUid = {};
    QString storeUid = {};
    QString supplierUid = {};
    PurchaseOrderDeliveryInfo currentDeliveryInfo = {};
    PurchaseOrderInvoiceAddress currentInvoiceAddress = {};
    QString currentDeliveryCountryCode = {};
    PurchaseOrderDeliveryInfo manualDeliveryInfo = {};
    QString manualDeliveryCountryCode = {};
    Wrapped<StoreAddress> selectedInvoiceAddress = {};
    Wrapped<StoreAddress> selectedDeliveryAddress = {};
    QList<StoreAddress> invoiceAddresses = {};
    QList<StoreAddress> deliveryAddresses = {};
    // The store's own country: the typed address's when the order has none.
    QString storeCountryCode = {};
    AsyncState<> fetchAddressesState = {};
    AsyncState<PurchaseOrder> updateAddressesState = {};

    bool hasChanges() const;
    // The country code that goes with typed delivery fields.
    QString manualFallbackCountryCode() const;
    bool operator==(const PurchaseOrderAddressDialogState &) const = default;
};

class PurchaseOrderAddressDialogCubit final : public Cubit<PurchaseOrderAddressDialogState> {
    Q_OBJECT
public:
    PurchaseOrderAddressDialogCubit(const PurchaseOrder &order, StoreRepository &stores,
        PurchaseRepository &purchases, QString tenantUid, QObject *parent = nullptr);

    QCoro::Task<> onInit();
    // Also the retry: the preselection runs once the addresses first load.
    QCoro::Task<> onFetchAddresses();
    void onDeliveryAddressChanged(std::optional<StoreAddress> address);
    void onInvoiceAddressChanged(std::optional<StoreAddress> address);
    void onManualDeliveryInfoChanged(PurchaseOrderDeliveryInfo info);
    QCoro::Task<> onSubmit();

private:
    void initialiseSelections();

    StoreRepository &m_stores;
    PurchaseRepository &m_purchases;
    QString m_tenantUid;
    bool m_initialised = false;
};

class PurchaseOrderAddressDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderAddressDialog(PurchaseOrderOpenCubit *open, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *context, PurchaseOrderOpenCubit *open);

    PurchaseOrderAddressDialogCubit *cubit() const { return m_cubit; }

private:
    void render();
    void submit();

    PurchaseOrderAddressDialogCubit *m_cubit;
    QVBoxLayout *m_body;
    std::optional<AsyncStatus> m_builtStatus;
    QString m_builtDeliveryUid;
    QWidget *m_submit = nullptr;
};
