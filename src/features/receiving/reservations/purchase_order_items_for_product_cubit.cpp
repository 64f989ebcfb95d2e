/*
 * Searches one product's partially received or sent purchase orders in a store, and flattens them
 * into a list of matching lines kept in the cubit's state. The first constructor starts the load
 * itself and a retry repeats the same search, so both fill the state the same way. The static
 * helpers turn a line's reservations into a total and into display texts, with quantities held as
 * hundredths throughout.
 */
#include "features/receiving/reservations/purchase_order_items_for_product_cubit.h"

#include "data/repository/purchase_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

namespace {

// Whole amounts drop the decimals, others get one or two in the default locale: 200 gives "2", 250
// gives 2.5 and 225 gives 2.25 with the locale's decimal sign.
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
        // Reservations without an order number are left out here but still count in
        // sumReservationsQuantity, so the listed quantities can add up to less than the sum.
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
    using Lines = QList<PurchaseOrderItemWithOrderInfo>;
    PurchaseOrderTenantSearch search;
    search.productUids = { m_productUid };
    search.query = QString();
    search.storeUids = { m_storeUid };
    search.organizationUids = { shared_device::store().organizationUid };
    search.orderStatuses
        = QList<PurchaseOrderStatusENUM> { PurchaseOrderStatusENUM::partiallyReceived,
              PurchaseOrderStatusENUM::sentToSupplier };
    // The read works on copies of the search, product and tenant instead of reaching through this.
    // The repository is held by pointer and has to outlive the read. The captures live in the
    // closure, not in the coroutine frame, so the closure must also last until the read ends.
    auto read = [purchases = &m_purchases, search, productUid = m_productUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<Lines> {
        const PurchaseOrderListResponse answer = co_await purchases->searchForPurchaseOrders(search,
            tenant, std::nullopt, 1000, QStringLiteral("createdAt"), SortDirectionENUM::desc);
        Lines lines;
        for (const PurchaseOrder &order : answer.items) {
            for (const PurchaseOrderItem &line : order.items) {
                // A found order carries its other products' lines too, so they are filtered here.
                // An order with two lines of this product gives two entries.
                if (line.productUid == productUid)
                    lines << PurchaseOrderItemWithOrderInfo::fromPurchaseOrder(order, line);
            }
        }
        co_return lines;
    };
    co_await run(&PurchaseOrderItemsForProductState::purchaseOrderItemsData, std::move(read),
        [current = m_current](PurchaseOrderItemsForProductState &next) {
            // No current line turns into an empty uid, which hasSelection and
            // isPurchaseOrderItemSelected read as no selection.
            next.selectedPurchaseOrderItemUid = current.value_or(QString());
        });
}
