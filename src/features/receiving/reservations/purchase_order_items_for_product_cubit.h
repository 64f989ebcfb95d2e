#pragma once
// The open purchase-order lines of one product that a sale line can be
// reserved on, loaded once for the reservation type dialog and the
// selection dialog it opens.

#include "data/models/purchasing/purchase_order_work_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class PurchaseRepository;

struct PurchaseOrderItemsForProductState {
    AsyncData<QList<PurchaseOrderItemWithOrderInfo>> purchaseOrderItemsData = {};
    // The purchase-order line the sale line is reserved on now; empty when none.
    QString selectedPurchaseOrderItemUid = {};

    bool operator==(const PurchaseOrderItemsForProductState &) const = default;

    QList<PurchaseOrderItemWithOrderInfo> purchaseOrderItems() const
    {
        return purchaseOrderItemsData.data.value_or(QList<PurchaseOrderItemWithOrderInfo> {});
    }
    bool isPurchaseOrderItemSelected(const PurchaseOrderItem &line) const
    {
        return !selectedPurchaseOrderItemUid.isEmpty()
            && line.purchaseOrderItemUid == selectedPurchaseOrderItemUid;
    }
    bool hasSelection() const { return !selectedPurchaseOrderItemUid.isEmpty(); }
    static qint64 sumReservationsQuantity(const PurchaseOrderItem &line); // hundredths
    // "1001 (2), 1002 (1)": the reserving sales orders with their quantities.
    static QStringList orderNumbersOfExistingReservations(const PurchaseOrderItem &line);
};

class PurchaseOrderItemsForProductCubit final : public Cubit<PurchaseOrderItemsForProductState> {
    Q_OBJECT
public:
    // Starts loading at once.
    PurchaseOrderItemsForProductCubit(std::optional<QString> currentPurchaseOrderItemUid,
        QString productUid, PurchaseRepository &purchases, QString storeUid,
        QObject *parent = nullptr);
    // Starts from the given state and loads nothing: for previews.
    PurchaseOrderItemsForProductCubit(PurchaseOrderItemsForProductState shown,
        PurchaseRepository &purchases, QObject *parent = nullptr);

    QCoro::Task<> retry();

private:
    QCoro::Task<> load();

    std::optional<QString> m_current;
    QString m_productUid;
    PurchaseRepository &m_purchases;
    QString m_storeUid;
};
