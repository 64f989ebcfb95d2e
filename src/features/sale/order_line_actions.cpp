/*
 * Coroutines that move one order line between warehouses, immediate handover and deliveries. The
 * warehouse dialog's answer leads either to a reservation or to deliverNow, which may first ask
 * about an existing delivery and then for a serial number. Dialogs can outlive the widget or the
 * sale that started them, so both come as QPointer and are checked again after a dialog before
 * they are used. The final changes are started on the sale itself and not awaited, so callers
 * return without waiting for them to finish.
 */
#include "features/sale/order_line_actions.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/dialogs/existing_deliveries_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/shared/serialnumbers/serialnumber_input_dialog.h"
#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"

namespace {

// Nothing for a line that may be delivered today. A release date still ahead is named in the text;
// a line with no date, or with one already past, gets the general text.
std::optional<QString> deliverySubtitle(const OrderItem &item)
{
    if (!item.allowDeliveryIsNoOrInFuture())
        return std::nullopt;
    if (item.allowDeliveryFromDate && *item.allowDeliveryFromDate > Clock::currentDateTime())
        return t().productAllowDeliveryDateDialogContent(formatDate(*item.allowDeliveryFromDate));
    return t().productAllowDeliveryDialogContent();
}

// The arguments are taken by value so that they live in the coroutine's frame for as long as it is
// suspended.
QCoro::Task<> reserveIn(QPointer<SaleCubit> sale, OrderItem item, QString warehouseUid)
{
    if (sale)
        co_await sale->onOrderItemReservationChanged(item, SalesReservationTypeENUM::warehouse,
            warehouseUid, QString(), QString(), QString());
}

QCoro::Task<> handOverNow(
    QPointer<SaleCubit> sale, OrderItem item, std::optional<QString> serial, QString warehouseUid)
{
    if (sale)
        co_await sale->onOrderItemDeliverySetToNow(item, serial, warehouseUid);
}

// Each question can end the handover, and nothing is changed on the sale until all of them are
// answered.
QCoro::Task<> deliverNow(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item, QString warehouseUid)
{
    // The line is already in this warehouse and not reserved, so there is nothing to change.
    if (warehouseUid == item.warehouseUid && !item.isReserved())
        co_return;
    if (!item.deliveryUid.isEmpty()) {
        const bool sure = co_await confirmDeliverNowFromDelivery(context, sale, item);
        if (!sure || !context || !sale)
            co_return;
    }
    // Stays empty when the product asks for no serial number, which differs from a dialog answer.
    std::optional<QString> serial;
    const bool asksSerial = item.allowedActions.contains(AllowedActionENUM::serialnumber)
        || item.allowedActions.contains(AllowedActionENUM::serialnumberRequired);
    if (asksSerial) {
        const SaleFlowRepositories &r = saleFlowRepositories();
        if (!r.warehouses || !r.stock)
            co_return;
        SerialnumberInputDialogArgs args;
        // The sign of the quantity gives the direction: 2 pieces are delivered, -2 are received
        // back.
        args.availabilityType = item.quantityOrdered >= 0 ? AvailabilityTypeENUM::deliver
                                                          : AvailabilityTypeENUM::receive;
        args.productName = item.name;
        args.productUid = item.productUid;
        args.warehouseUid = warehouseUid;
        args.initialValue = item.serialnumber;
        args.validation = item.allowedActions.contains(AllowedActionENUM::serialnumberRequired)
            ? ValidationENUM::whenNotEmpty
            : ValidationENUM::none;
        const auto result = co_await SerialnumberInputDialog::open(
            context, { *r.warehouses, *r.stock }, std::move(args));
        if (!result || !context || !sale)
            co_return;
        serial = result->serialnumber;
    }
    startFlow(sale.data(), handOverNow(sale, item, serial, warehouseUid));
}

QCoro::Task<> takeOverSavedOrder(QPointer<SaleCubit> sale, Order saved)
{
    if (sale)
        co_await sale->onUpdateOrder(std::move(saved), true);
}

} // namespace

// Works out which delivery to open, lets the delivery dialog edit it, then hands the saved order
// to the sale. False covers a missing open order, an unset link and a cancelled dialog alike.
QCoro::Task<bool> onOpenDeliveries(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, std::optional<QString> orderItemUid)
{
    const auto openDelivery = screenLinks<SaleLinks>().orders.openDelivery;
    if (!context || !sale || !sale->state().openOrder() || !openDelivery)
        co_return false;
    const SaleState &state = sale->state();
    std::optional<QString> deliveryUid;
    // An unknown line uid also ends up empty here and is treated like a call without a line.
    const auto line = orderItemUid ? state.getOrderItem(*orderItemUid) : std::nullopt;
    if (line && !line->deliveryUid.isEmpty()) {
        deliveryUid = line->deliveryUid;
    } else if (state.hasDeliveries()) {
        const auto chosen = co_await ExistingDeliveriesDialog::open(
            context, state.deliveriesWithDeliveryAddress());
        if (!chosen || !context || !sale || !sale->state().openOrder())
            co_return false;
        deliveryUid = chosen->deliveryUid;
    }
    // Read only now, because the order may have changed while the choice was open, and copied so
    // that it stays valid while the delivery dialog runs.
    const Order order = *sale->state().openOrder();
    const std::optional<Order> saved
        = co_await openDelivery(context, deliveryUid, orderItemUid, order);
    if (!saved || !sale)
        co_return false;
    // Not awaited: true means that the dialog saved, not that the sale has finished taking the
    // order over.
    startFlow(sale.data(), takeOverSavedOrder(sale, *saved));
    co_return true;
}

QCoro::Task<bool> confirmDeliverNowFromDelivery(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item)
{
    if (!context || !sale)
        co_return false;
    GlobalConfirmDialogOptions options;
    // The stronger warning applies only when the delivery would be left empty by taking this line
    // off it.
    const bool onlyLine = sale->state().isOnlyItemOnDelivery(item);
    options.bodyText = onlyLine
        ? t().orderDeliveryChangingToDeliverNowDeleteExistingDeliveryWarning()
        : t().orderDeliveryChangingToDeliverNowWarning();
    // The delivery that would go, shown under the warning.
    if (const auto delivery = sale->state().getDelivery(item.deliveryUid); onlyLine && delivery)
        options.bodyContent = orderDeliveryListTile(*delivery, false);
    options.width = 500;
    options.barrierDismissible = false;
    const auto sure
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::yesNo, options);
    // Only the question: handing the line over removes an emptied delivery
    // in the state holder, and a second removal here would delete it twice.
    co_return sure.value_or(false);
}

// The flag only sets how the dialog opens. The cashier can switch between now and reserved inside
// it, so the branch at the end follows the dialog's answer.
QCoro::Task<> onOpenOrderItemSelectWarehouseDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, bool deliverNowFlag, OrderItem item)
{
    const SaleFlowRepositories &r = saleFlowRepositories();
    // This pointer belongs to the sale's state, so it is used only before the dialog opens; the
    // store uid is copied into the arguments.
    const Order *order = sale ? sale->state().openOrder() : nullptr;
    if (!context || !order || !r.warehouses || !r.stock)
        co_return;
    const bool isReturn = item.quantityOrdered < 0;
    const bool notDeliverable = item.allowDeliveryIsNoOrInFuture();
    SelectWarehouseWithAccessDialogArgs args;
    // A delivery block concerns goods going out, so a return can still be taken in now.
    args.deliverNowDisabled = notDeliverable && !isReturn;
    // A return wins over the flag: a quantity of -1 asks for the return role even when
    // deliverNowFlag is true.
    args.accessRole = isReturn ? WarehouseAccessRoleENUM::return_
        : deliverNowFlag       ? WarehouseAccessRoleENUM::deliver
                               : WarehouseAccessRoleENUM::reserve;
    args.isNow = deliverNowFlag;
    args.isReturn = isReturn;
    args.productType = item.productType;
    args.productUid = item.productUid;
    args.storeUid = order->storeUid;
    args.subtitleText = deliverySubtitle(item);
    args.selectedWarehouseUid = item.warehouseUid;
    const auto chosen = co_await SelectWarehouseWithAccessDialog::open(
        context, { *r.warehouses, *r.stock }, std::move(args));
    if (!chosen || !context || !sale)
        co_return;
    if (chosen->isNow)
        co_await deliverNow(context, sale, item, chosen->warehouse.warehouseUid);
    else
        startFlow(sale.data(), reserveIn(sale, item, chosen->warehouse.warehouseUid));
}
