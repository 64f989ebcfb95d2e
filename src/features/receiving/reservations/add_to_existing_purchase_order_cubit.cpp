/*
 * Runs one pass of adding requests to an existing purchase order and publishes its outcome as a
 * state. The constructor starts onInit(), which reads the order afresh and hands it to addLines()
 * or addProducts(), depending on which input is set. Both work through repositories and return the
 * order as read once more at the end. The ledger and the map of noted lines outlive a failed pass,
 * so that the next one can skip what is already done. Since the holder can vanish during any
 * request, members are touched after one only behind a life check.
 */
#include "features/receiving/reservations/add_to_existing_purchase_order_cubit.h"

#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QSet>

#include <algorithm>

namespace {

// The first line of the order with the product and no note.
const PurchaseOrderItem *noteLessLine(const PurchaseOrder &order, const QString &productUid)
{
    // The result points into the order passed in, so it is valid only until that order is
    // replaced.
    for (const PurchaseOrderItem &line : order.items) {
        if (line.productUid == productUid && line.note.isEmpty())
            return &line;
    }
    return nullptr;
}

qint64 reservedOn(const PurchaseOrderItem &line)
{
    qint64 sum = 0;
    for (const OrderItemReservation &reservation : line.reservations)
        sum += reservation.quantity;
    return sum;
}

// The run ends here with a message of its own.
struct NoLongerOpenForReservations {
    // Local date as shown to the user; empty when the order carries no reservation date.
    QString allowedAfter;
};

} // namespace

AddToExistingPurchaseOrderCubit::AddToExistingPurchaseOrderCubit(Input input,
    PurchaseOrder purchaseOrder, PurchaseRepository &purchases, OrderRepository &orders,
    QObject *parent)
    : Cubit(AddToExistingPurchaseOrderState {}, parent)
    , m_input(std::move(input))
    , m_purchaseOrder(std::move(purchaseOrder))
    , m_purchases(purchases)
    , m_orders(orders)
    , m_ledger(std::make_shared<PurchaseOrderItemsAddLedger>())
    , m_notedLinesAdded(std::make_shared<QHash<QString, QString>>())
{
    startFlow(this, onInit());
}

AddToExistingPurchaseOrderCubit::AddToExistingPurchaseOrderCubit(
    AddToExistingPurchaseOrderState shown, PurchaseRepository &purchases, OrderRepository &orders,
    QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_purchases(purchases)
    , m_orders(orders)
    , m_ledger(std::make_shared<PurchaseOrderItemsAddLedger>())
    , m_notedLinesAdded(std::make_shared<QHash<QString, QString>>())
{
}

QList<PurchaseRequestOrderLine> AddToExistingPurchaseOrderCubit::orderedLines(
    QList<PurchaseRequestOrderLine> lines)
{
    // Rank is the position at which an order first appears: lines of orders B, A, B give B rank 0
    // and A rank 1, so both B lines come before the A line.
    QHash<QString, int> rank;
    for (const PurchaseRequestOrderLine &line : lines) {
        if (!rank.contains(line.orderGroup.orderUid))
            rank.insert(line.orderGroup.orderUid, int(rank.size()));
    }
    std::stable_sort(lines.begin(), lines.end(),
        [&rank](const PurchaseRequestOrderLine &a, const PurchaseRequestOrderLine &b) {
            const int ra = rank.value(a.orderGroup.orderUid);
            const int rb = rank.value(b.orderGroup.orderUid);
            if (ra != rb)
                return ra < rb;
            if (a.item.sortOrder != b.item.sortOrder)
                return a.item.sortOrder < b.item.sortOrder;
            // The uid settles equal sort orders, which keeps the sequence the same from one retry
            // to the next.
            return a.item.orderItemUid < b.item.orderItemUid;
        });
    return lines;
}

// By hand: the lines added before a failure show with it; a retry does not add them again.
QCoro::Task<> AddToExistingPurchaseOrderCubit::onInit()
{
    // Nothing is awaited between this test and setting the flag, so a second call cannot slip in
    // between.
    if (m_running)
        co_return;
    const auto alive = lifeGuard();
    m_running = true;
    // Clears the count of the previous pass, which product mode would otherwise report as its own.
    m_failedCount = 0;
    emitState(AddToExistingPurchaseOrderState::inProgress());
    const QString tenant = shared_device::tenantUid();
    // Read before the first request: the holder may be gone after it.
    const bool addingLines = m_input.orderLinesToAdd.has_value();
    PurchaseRepository &purchases = m_purchases;
    std::optional<QString> failure;
    PurchaseOrder result;
    try {
        // Chosen a while ago: someone may have closed it or moved its
        // reservation date since.
        const PurchaseOrder current = co_await purchases.getPurchaseOrder(
            m_purchaseOrder.purchaseOrderUid, m_purchaseOrder.storeUid, tenant);
        // Thrown before anything is added, so a refused order stays unchanged.
        if (!current.isAvailableForReservation())
            throw NoLongerOpenForReservations { current.reserveAfter
                    ? current.reserveAfter->toLocalTime().date().toString(
                        QStringLiteral("dd.MM.yyyy"))
                    : QString() };
        // Both branches read members as they start, so the holder has to be alive here.
        if (!alive)
            co_return;
        if (addingLines)
            result = co_await addLines(current, tenant);
        else
            result = co_await addProducts(current, tenant);
    } catch (const NoLongerOpenForReservations &refused) {
        // "Reservations allowed after 18.12.2026": why the order was refused.
        failure = t().purchaseOrderReservationsAllowedAfterLabel() + u' ' + refused.allowedAfter;
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    // Cleared before the state goes out, so a listener that answers a failure by calling onInit()
    // again is not turned away.
    m_running = false;
    if (failure)
        emitState(AddToExistingPurchaseOrderState::failed(*failure));
    else
        emitState(AddToExistingPurchaseOrderState::complete(
            AddToExistingPurchaseOrderResult { result, m_failedCount }));
}

QCoro::Task<PurchaseOrder> AddToExistingPurchaseOrderCubit::addLines(
    PurchaseOrder order, QString tenantUid)
{
    QList<PurchaseOrderItemWithReservation> entries;
    for (const PurchaseRequestOrderLine &line :
        orderedLines(m_input.orderLinesToAdd.value_or(QList<PurchaseRequestOrderLine> {}))) {
        PurchaseOrderItemWithReservation entry;
        entry.item.productUid = line.item.productUid;
        entry.item.quantityOrdered = line.item.quantityOrdered;
        if (!line.item.note.isEmpty())
            entry.item.note = line.item.note;
        entry.orderUid = line.orderGroup.orderUid;
        entry.orderItemUid = line.item.orderItemUid;
        entries << entry;
    }
    const auto alive = lifeGuard();
    PurchaseRepository &purchases = m_purchases;
    // The shared ledger goes along so that a later pass knows the lines this one made, even if it
    // ends in an exception.
    const PurchaseOrderItemsAddResult added = co_await addPurchaseOrderItemsWithReservations(
        entries, m_orders, order, m_purchases, tenantUid, m_ledger);
    if (alive)
        m_failedCount = added.failedItemCount;
    // Read again so the result includes the reservations just made.
    co_return co_await purchases.getPurchaseOrder(
        order.purchaseOrderUid, order.storeUid, tenantUid);
}

QCoro::Task<PurchaseOrder> AddToExistingPurchaseOrderCubit::addProducts(
    PurchaseOrder order, QString tenantUid)
{
    // Read before the first request: the holder may be gone after it.
    const auto notedAdded = m_notedLinesAdded;
    PurchaseRepository &purchases = m_purchases;
    OrderRepository &orders = m_orders;
    PurchaseOrder working = order;
    const QList<PurchaseRequestProduct> products
        = m_input.productsToAdd.value_or(QList<PurchaseRequestProduct> {});
    for (const PurchaseRequestProduct &product : products) {
        const QList<PurchaseRequestOrderItem> noted = product.orderItemsWithNote();
        // Lines skipped below because an earlier pass added them still count here; otherwise a
        // retry would put their quantity on the note-less line as well.
        qint64 notedQuantity = 0;
        for (const PurchaseRequestOrderItem &line : noted) {
            notedQuantity += line.quantityOrdered;
            if (notedAdded->contains(line.orderItemUid))
                continue;
            PurchaseOrderItemCreate create;
            create.productUid = product.productUid;
            create.quantityOrdered = line.quantityOrdered;
            create.note = line.note;
            // The reply is the whole order, so the new line is recognised as the one whose uid was
            // not there before.
            QSet<QString> before;
            for (const PurchaseOrderItem &item : working.items)
                before.insert(item.purchaseOrderItemUid);
            working = co_await purchases.addPurchaseOrderItem(
                create, working.purchaseOrderUid, working.storeUid, tenantUid);
            for (const PurchaseOrderItem &item : working.items) {
                if (!before.contains(item.purchaseOrderItemUid)) {
                    // Recorded straight after the request, before a later one can fail.
                    notedAdded->insert(line.orderItemUid, item.purchaseOrderItemUid);
                    break;
                }
            }
        }
        // With 10 requested in total and 3 on noted lines, 7 are left for the note-less line.
        const qint64 remaining = product.totalQuantityOrdered - notedQuantity;
        if (remaining <= 0)
            continue;
        // Looked up only now, because each added line replaces the working order.
        const PurchaseOrderItem *line = noteLessLine(working, product.productUid);
        if (!line) {
            PurchaseOrderItemCreate create;
            create.productUid = product.productUid;
            create.quantityOrdered = remaining;
            working = co_await purchases.addPurchaseOrderItem(
                create, working.purchaseOrderUid, working.storeUid, tenantUid);
            continue;
        }
        const qint64 reserved = reservedOn(*line);
        // Only the unreserved part counts: 12 ordered with 4 reserved leaves 8 free, which covers
        // 7, and the line stays as it is.
        if (line->quantityOrdered - reserved >= remaining)
            continue;
        PurchaseOrderItemUpdate update;
        // With 8 ordered and 4 reserved only 4 are free, so the line is raised to 4 + 7 = 11. If
        // the pass then fails before reserving, a retry finds 7 free and does not raise it again.
        update.quantityOrdered = reserved + remaining;
        working = co_await purchases.updatePurchaseOrderItem(line->purchaseOrderItemUid, update,
            working.purchaseOrderUid, working.storeUid, tenantUid);
    }
    // Reservations come last, once the working order holds the lines for every product.
    co_await orders.updateReservationsToPurchaseOrder(working, products, tenantUid);
    co_return co_await purchases.getPurchaseOrder(
        working.purchaseOrderUid, working.storeUid, tenantUid);
}
