// The notes and shipping labels printed while picking. The backend prints
// them on a printer of the device; the client names the printer and lines.

#include "data/repository/order_repository.h"
#include "features/orders/order_handling_open/order_handling_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

namespace {

// Keeps the row order and any duplicates. No rows give an empty list, which is still a list and so
// differs from the nullopt that onPrintPickupNote sends.
QList<QString> lineUids(const QList<OrderHandlingOpenActionItem> &rows)
{
    QList<QString> uids;
    for (const OrderHandlingOpenActionItem &row : rows)
        uids << row.item.orderItemUid;
    return uids;
}

bool containsDelivery(const QList<OrderDelivery> &deliveries, const QString &uid)
{
    return std::any_of(deliveries.begin(), deliveries.end(),
        [&uid](const OrderDelivery &delivery) { return delivery.deliveryUid == uid; });
}

// A print's step: what the screen carries, with the print's own state.
auto handlingPrintStep(AsyncState<> OrderHandlingOpenState::*print)
{
    // The member pointer lets one step serve each print: carried() supplies the next state and
    // only the named print state is then overwritten.
    return [print](const OrderHandlingOpenState &now, AsyncState<> value) {
        OrderHandlingOpenState next = now.carried();
        next.*print = std::move(value);
        return next;
    };
}

} // namespace

QCoro::Task<> OrderHandlingOpenCubit::printNote(
    std::optional<BasicPrinter> printer, std::optional<QList<QString>> lines, bool shortage)
{
    // Without a printer the call ends before run, so no print state changes.
    if (!printer)
        co_return;
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::pickup;
    request.printerUid = printer->printerUid;
    request.orderItemUids = std::move(lines);
    // The ids and the tenant are copied when the print is asked for, so the request does not
    // depend on later changes to the cubit.
    auto print = [orders = &m_repositories.orders, request, orderUid = m_orderUid,
                     storeUid = m_storeUid, tenant = shared_device::tenantUid()] {
        return orders->printOrder(request, orderUid, storeUid, tenant);
    };
    // The shortage flag only chooses which state shows the progress; it is not part of the
    // request.
    co_await run<AsyncState<>>(
        handlingPrintStep(shortage ? &OrderHandlingOpenState::printShortageNoteState
                                   : &OrderHandlingOpenState::printPickupNoteState),
        std::move(print));
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintPickNote()
{
    co_await printNote(shared_device::info().receiptPrinter(), lineUids(state().allItems), false);
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintShortageNote()
{
    // With five rows and three marked, the two unmarked uids are sent.
    co_await printNote(shared_device::info().receiptFirstOrLabelPrinter(),
        lineUids(state().unSelectedItems()), true);
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintPickupNote()
{
    co_await printNote(shared_device::info().labelPrinter(), std::nullopt, false);
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintProfraktShippingLabels(QString deliveryUid)
{
    // One state covers the labels of all deliveries, so a call for another delivery is dropped too
    // while one is printing.
    if (state().printProfraktShippingLabelState.isInProgress())
        co_return;
    // Read as the print starts: a delivery already booked prints its
    // label, one not yet booked is booked (and the backend prints it).
    const bool created = containsDelivery(state().alreadyCreatedProfraktDeliveries(), deliveryUid);
    const bool bookable
        = !created && containsDelivery(state().notCreatedProfraktDeliveries(), deliveryUid);
    // This lambda is itself a coroutine: its captures live in the closure, not in the coroutine
    // frame, so the closure must outlive the task. A uid found in neither list calls no backend
    // and yields nullopt.
    auto print
        = [orders = &m_repositories.orders, created, bookable, deliveryUid, orderUid = m_orderUid,
              storeUid = m_storeUid,
              tenant = shared_device::tenantUid()]() -> QCoro::Task<std::optional<OrderDelivery>> {
        if (created)
            co_await orders->printProfraktLabelForOrder(deliveryUid, orderUid, storeUid, tenant);
        else if (bookable)
            co_return co_await orders->createProfraktDeliveryForOrder(
                deliveryUid, orderUid, storeUid, tenant);
        co_return std::nullopt;
    };
    co_await run<AsyncState<>>(
        handlingPrintStep(&OrderHandlingOpenState::printProfraktShippingLabelState),
        std::move(print),
        [deliveryUid](OrderHandlingOpenState &next, std::optional<OrderDelivery> &booked) {
            // Only a new booking returns a delivery; a reprint leaves the list as it was.
            if (!booked)
                return;
            // The old entry goes before the booked one is appended, so the delivery is not listed
            // twice. Booking A in [A, B] gives [B, booked A].
            next.deliveries.removeIf([&deliveryUid](const OrderDelivery &delivery) {
                return delivery.deliveryUid == deliveryUid;
            });
            next.deliveries << *booked;
        });
}
