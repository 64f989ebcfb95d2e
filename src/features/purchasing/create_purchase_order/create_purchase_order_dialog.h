#pragma once
// The dialog that creates a purchase order: store, supplier, currency with
// its rate, the auto order proposal and the addresses, then one create
// request. It answers the created order, also when it is left after a
// failed linking of the requests' reservations (the order exists), or none
// when nothing was created.

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/purchase_order_request_model.h"
#include "data/models/purchasing/purchase_request_model.h"
#include "features/purchasing/purchasing_repositories.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class CreatePurchaseOrderCubit;
class QVBoxLayout;

class CreatePurchaseOrderDialog final : public GlobalDialog {
    Q_OBJECT
public:
    static CreatePurchaseOrderDialog *build(QWidget *context, PurchasingRepositories repositories,
        std::optional<QList<PurchaseOrderItemCreate>> purchaseOrderItems = std::nullopt,
        std::optional<QList<PurchaseRequestProduct>> purchaseRequestProducts = std::nullopt);
    static QCoro::Task<std::optional<PurchaseOrder>> open(QWidget *context,
        PurchasingRepositories repositories,
        std::optional<QList<PurchaseOrderItemCreate>> purchaseOrderItems = std::nullopt,
        std::optional<QList<PurchaseRequestProduct>> purchaseRequestProducts = std::nullopt);

    CreatePurchaseOrderCubit *cubit() const { return m_cubit; }
    void submit();

private:
    CreatePurchaseOrderDialog(PurchasingRepositories repositories,
        std::optional<QList<PurchaseOrderItemCreate>> items,
        std::optional<QList<PurchaseRequestProduct>> requests, QWidget *parent);
    void render();
    // `storeFirst`: the store's field takes the focus once its stores have
    // come.
    QWidget *form(bool storeFirst);
    void leave();

    PurchasingRepositories m_repositories;
    CreatePurchaseOrderCubit *m_cubit;
    QVBoxLayout *m_column;
    QWidget *m_shown = nullptr;
    QString m_builtKey;
    bool m_formShown = false;
};

// The delivery and invoice address choice of a store: the delivery
// dropdown with "Manually enter address" and the manual fields, the invoice
// dropdown with "Same as delivery address".
struct PurchaseOrderAddressSelectionArgs {
    QList<StoreAddress> deliveryAddresses = {};
    QList<StoreAddress> invoiceAddresses = {};
    std::optional<StoreAddress> selectedDeliveryAddress = {};
    std::optional<StoreAddress> selectedInvoiceAddress = {};
    QString name, address, postalCode, city;
    std::function<void(const std::optional<StoreAddress> &)> onStoreAddressChanged = {};
    std::function<void(const std::optional<StoreAddress> &)> onInvoiceAddressChanged = {};
    std::function<void(QString name, QString address, QString postalCode, QString city)>
        onDeliveryInfoChanged = {};
};
QWidget *purchaseOrderAddressSelectionWidget(PurchaseOrderAddressSelectionArgs args);
