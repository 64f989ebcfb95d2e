// The notes and shipping labels printed while picking. The backend prints
// them on a printer of the device; the client names the printer and lines.

#include "data/repository/order_repository.h"
#include "features/orders/order_handling_open/order_handling_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

namespace {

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

} // namespace

QCoro::Task<> OrderHandlingOpenCubit::printNote(
    std::optional<BasicPrinter> printer, std::optional<QList<QString>> lines, bool shortage)
{
    const auto alive = lifeGuard();
    if (!printer)
        co_return;
    auto field = [shortage](OrderHandlingOpenState &s) -> AsyncState<> & {
        return shortage ? s.printShortageNoteState : s.printPickupNoteState;
    };
    {
        OrderHandlingOpenState running = state().carried();
        field(running) = AsyncState<>::inProgress();
        emitState(std::move(running));
    }
    OrderPrintRequest request;
    request.type = OrderPrintTypeENUM::pickup;
    request.printerUid = printer->printerUid;
    request.orderItemUids = std::move(lines);
    std::optional<QString> failure;
    try {
        co_await m_repositories.orders.printOrder(
            request, m_orderUid, m_storeUid, shared_device::tenantUid());
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    OrderHandlingOpenState next = state().carried();
    field(next) = failure ? AsyncState<>::failed(*failure) : AsyncState<>::complete();
    emitState(std::move(next));
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintPickNote()
{
    co_await printNote(shared_device::info().receiptPrinter(), lineUids(state().allItems), false);
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintShortageNote()
{
    co_await printNote(shared_device::info().receiptFirstOrLabelPrinter(),
        lineUids(state().unSelectedItems()), true);
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintPickupNote()
{
    co_await printNote(shared_device::info().labelPrinter(), std::nullopt, false);
}

QCoro::Task<> OrderHandlingOpenCubit::onPrintProfraktShippingLabels(QString deliveryUid)
{
    const auto alive = lifeGuard();
    if (state().printProfraktShippingLabelState.isInProgress())
        co_return;
    {
        OrderHandlingOpenState running = state().carried();
        running.printProfraktShippingLabelState = AsyncState<>::inProgress();
        emitState(std::move(running));
    }
    const QString tenant = shared_device::tenantUid();
    std::optional<OrderDelivery> booked;
    std::optional<QString> failure;
    try {
        if (containsDelivery(state().alreadyCreatedProfraktDeliveries(), deliveryUid)) {
            co_await m_repositories.orders.printProfraktLabelForOrder(
                deliveryUid, m_orderUid, m_storeUid, tenant);
        } else if (containsDelivery(state().notCreatedProfraktDeliveries(), deliveryUid)) {
            booked = co_await m_repositories.orders.createProfraktDeliveryForOrder(
                deliveryUid, m_orderUid, m_storeUid, tenant);
        }
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    OrderHandlingOpenState next = state().carried();
    if (booked) {
        next.deliveries.removeIf([&deliveryUid](const OrderDelivery &delivery) {
            return delivery.deliveryUid == deliveryUid;
        });
        next.deliveries << *booked;
    }
    next.printProfraktShippingLabelState
        = failure ? AsyncState<>::failed(*failure) : AsyncState<>::complete();
    emitState(std::move(next));
}
