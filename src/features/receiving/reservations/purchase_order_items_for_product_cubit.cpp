#include "features/receiving/reservations/purchase_order_items_for_product_cubit.h"

#include "data/repository/purchase_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

namespace {

QString quantityNumber(qint64 hundredths)
{
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return QLocale().toString(double(hundredths) / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
}

} // namespace

qint64 PurchaseOrderItemsForProductState::sumReservationsQuantity(const PurchaseOrderItem &line)
{
    qint64 sum = 0;
    for (const OrderItemReservation &reservation : line.reservations)
        sum += reservation.quantity;
    return sum;
}

QStringList PurchaseOrderItemsForProductState::orderNumbersOfExistingReservations(
    const PurchaseOrderItem &line)
{
    QStringList out;
    for (const OrderItemReservation &reservation : line.reservations) {
        if (reservation.orderNumber.isEmpty())
            continue;
        out << reservation.orderNumber + QStringLiteral(" (") + quantityNumber(reservation.quantity)
                + u')';
    }
    return out;
}

PurchaseOrderItemsForProductCubit::PurchaseOrderItemsForProductCubit(
    std::optional<QString> currentPurchaseOrderItemUid, QString productUid,
    PurchaseRepository &purchases, QString storeUid, QObject *parent)
    : Cubit(PurchaseOrderItemsForProductState {}, parent)
    , m_current(std::move(currentPurchaseOrderItemUid))
    , m_productUid(std::move(productUid))
    , m_purchases(purchases)
    , m_storeUid(std::move(storeUid))
{
    startFlow(this, load());
}

PurchaseOrderItemsForProductCubit::PurchaseOrderItemsForProductCubit(
    PurchaseOrderItemsForProductState shown, PurchaseRepository &purchases, QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_purchases(purchases)
{
}

QCoro::Task<> PurchaseOrderItemsForProductCubit::retry()
{
    return load();
}

QCoro::Task<> PurchaseOrderItemsForProductCubit::load()
{
    const auto alive = lifeGuard();
    PurchaseOrderItemsForProductState loading = state();
    loading.purchaseOrderItemsData = AsyncData<QList<PurchaseOrderItemWithOrderInfo>>::inProgress();
    emitState(loading);
    PurchaseOrderTenantSearch search;
    search.productUids = { m_productUid };
    search.query = QString();
    search.storeUids = { m_storeUid };
    search.organizationUids = { shared_device::store().organizationUid };
    search.orderStatuses
        = QList<PurchaseOrderStatusENUM> { PurchaseOrderStatusENUM::partiallyReceived,
              PurchaseOrderStatusENUM::sentToSupplier };
    QList<PurchaseOrderItemWithOrderInfo> lines;
    std::optional<QString> failure;
    const QString productUid = m_productUid; // the holder may be gone after the request
    try {
        const PurchaseOrderListResponse answer
            = co_await m_purchases.searchForPurchaseOrders(search, shared_device::tenantUid(),
                std::nullopt, 1000, QStringLiteral("createdAt"), SortDirectionENUM::desc);
        for (const PurchaseOrder &order : answer.items) {
            for (const PurchaseOrderItem &line : order.items) {
                if (line.productUid == productUid)
                    lines << PurchaseOrderItemWithOrderInfo::fromPurchaseOrder(order, line);
            }
        }
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    PurchaseOrderItemsForProductState next = state();
    if (failure) {
        next.purchaseOrderItemsData
            = AsyncData<QList<PurchaseOrderItemWithOrderInfo>>::failed(*failure);
    } else {
        next.purchaseOrderItemsData
            = AsyncData<QList<PurchaseOrderItemWithOrderInfo>>::complete(lines);
        next.selectedPurchaseOrderItemUid = m_current.value_or(QString());
    }
    emitState(std::move(next));
}
