/*
 * Runs the change of a service order's sales line, from the tap on the tile to the call that
 * stores the new line. The tap handler stops at a notice when an RMA order is linked; otherwise it
 * awaits a chain of dialogs that ends in the line picker, reached directly or from an order found
 * in the search. The chosen OrderItem travels back as a dialog result, and an empty optional means
 * that nothing was chosen. The flows suspend while dialogs are open, so state they need later is
 * copied first and widgets are held in a QPointer that is tested afterwards.
 */
#include "features/service/service_order_open/service_order_line_link.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "features/orders/order_repositories.h"
#include "features/orders/search/order_search_filter.h"
#include "features/orders/search/order_search_view.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/paging/global_list_item.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

QString label(ServiceOrderProductOptionENUM option)
{
    return option == ServiceOrderProductOptionENUM::showOrder
        ? t().serviceOrderChangeProductDialogChangeProductSameOrder()
        : t().serviceOrderChangeProductDialogChangeProductOtherOrder();
}

// Compares by orderItemUid and keeps the order of the lines. Lines a, b, c with b linked give a,
// c; with nothing linked all three come back. A linked line that belongs to another order matches
// nothing here, so the whole order is offered.
QList<OrderItem> availableServiceOrderLines(
    const Order &order, const std::optional<OrderItem> &linked)
{
    QList<OrderItem> lines;
    for (const OrderItem &item : order.items) {
        if (!linked || item.orderItemUid != linked->orderItemUid)
            lines << item;
    }
    return lines;
}

// Does not filter: a caller that passes the selected line must leave it out of the other lines, or
// it shows twice, the second time selectable. m_rows takes the offered rows alone, so index 0 is
// the first line that can be chosen.
ServiceOrderSelectProductDialog::ServiceOrderSelectProductDialog(
    Order order, std::optional<OrderItem> selected, QList<OrderItem> lines, QWidget *parent)
    : GlobalDialog({ .title = t().selectProduct(),
                       .subtitle = t().salesOrder() + u' ' + order.orderNumber,
                       .width = 900,
                       .height = 600 },
        parent)
{
    setObjectName(QStringLiteral("serviceOrderSelectProductDialog"));
    // One width for the header and the rows. The five cells of a row and the five header cells
    // must agree in order, width and flex, or the columns no longer line up.
    const double q = AppSizesScaler::instance().scaled(70);
    const auto header = [](const QString &text, Qt::Alignment alignment) {
        return GlobalTableHeaderCellWidget::text(text, alignment);
    };
    // Builds one row. The callbacks outlive this call, so they capture the item by value and not
    // by reference.
    const auto row = [this, q](const OrderItem &item, bool isSelected, bool autofocus) {
        auto *name
            = new GlobalCellTextWidget((isSelected ? QStringLiteral("✓ ") : QString()) + item.name);
        // The second cell is an empty widget that fills the image column, so that sku, name and
        // price stay under their headers.
        GlobalTableRowWidget::Args args { .canRequestFocus = !isSelected,
            .autofocus = autofocus,
            .cells = {
                { .width = q,
                    .child = new GlobalCellTextWidget(
                        intFromApiDecimalValueToString(item.quantityOrdered), 1) },
                { .width = q, .child = new QWidget },
                { .flex = 2, .child = new GlobalCellTextWidget(item.sku, 1) },
                { .flex = 3, .child = name },
                { .flex = 1,
                    .child = new GlobalCellTextWidget(toPrice(item.totalPrice).displayable(), 1) },
            } };
        // The linked line gets a colour in place of a tap action, and no Enter action below, so it
        // cannot close the dialog with itself.
        if (isSelected)
            args.color = listItemSelectedColor();
        else
            args.onTap = [this, item] { closeWith(item); };
        if (!isSelected)
            args.keypressArgs = KeypressArgs { .onEnter = [this, item] {
                closeWith(item);
                return KeyResult::handled;
            } };
        auto *widget = new GlobalTableRowWidget(std::move(args));
        widget->setObjectName(
            isSelected ? QStringLiteral("selectedLine") : QStringLiteral("offeredLine"));
        widget->setAccessibleName(item.name);
        return widget;
    };
    QList<QWidget *> rows;
    if (selected)
        rows << row(*selected, true, false);
    // The first offered line takes the focus, also when the linked line stands above it: with one
    // linked and two offered lines, the second row of the table is focused. With no lines to
    // offer, no row asks for the focus.
    for (int i = 0; i < lines.size(); ++i) {
        QWidget *offered = row(lines.at(i), false, i == 0);
        m_rows << offered;
        rows << offered;
    }
    setContent(
        new GlobalTableWidget(new GlobalTableHeaderWidget({
                                  { .width = q, .child = header(t().quantity(), Qt::AlignCenter) },
                                  { .width = q, .child = header(t().image(), Qt::AlignCenter) },
                                  { .flex = 2, .child = header(t().sku(), Qt::AlignLeft) },
                                  { .flex = 3, .child = header(t().name(), Qt::AlignLeft) },
                                  { .flex = 1, .child = header(t().price(), Qt::AlignRight) },
                              }),
            rows));
}

QCoro::Task<std::optional<OrderItem>> ServiceOrderSelectProductDialog::open(
    QWidget *context, Order order, std::optional<OrderItem> selected, QList<OrderItem> lines)
{
    auto *dialog = new ServiceOrderSelectProductDialog(
        std::move(order), std::move(selected), std::move(lines), context);
    co_return co_await awaitResult<OrderItem>(dialog);
}

namespace {

// Second step of the search: lets the user pick a line of the order found, then closes the search
// with it. The parameters are taken by value because the coroutine goes on after the action that
// started it has returned.
QCoro::Task<> pickLineOf(QPointer<QWidget> search, Order order, std::optional<OrderItem> linked)
{
    const auto chosen = co_await ServiceOrderSelectProductDialog::open(
        search, order, linked, availableServiceOrderLines(order, linked));
    // Without a line the search stays open.
    if (!chosen || !search)
        co_return;
    // The search view sits inside the dialog built by openOrderSelectDialog, so its window is that
    // dialog. Closing it with the line is what ends the awaitResult there.
    if (auto *dialog = qobject_cast<GlobalDialog *>(search->window()))
        dialog->closeWith(*chosen);
}

QCoro::Task<std::optional<OrderItem>> openOrderSelectDialog(
    QWidget *context, ServiceScreens screens, std::optional<OrderItem> linked)
{
    // Without the means to search, the result is the same as for a dialog closed without a choice.
    if (!screens.orderSearch)
        co_return std::nullopt;
    GlobalDialog *dialog = buildOrderSearchDialog(context, *screens.orderSearch,
        t().serviceOrderChangeProductSelectOrderDialogTitle(),
        OrderSearchFilter::settledOrders({ shared_device::store().storeUid }),
        [linked](OrderSearchView *view, const Order &order) {
            // The action can be tapped long after this list was built, so it holds the view weakly
            // and does nothing once the view is gone.
            const QPointer<QWidget> where(view);
            return QList<GlobalListItemAction> { GlobalListItemAction::select(
                [where, order, linked] {
                    if (where)
                        startFlow(where.data(), pickLineOf(where, order, linked));
                }) };
        });
    co_return co_await GlobalDialog::awaitResult<OrderItem>(dialog);
}

} // namespace

// Both references into the cubit's state are read before the first suspension: the state may
// change while a dialog is open, so the linked line and the order go on as copies.
QCoro::Task<std::optional<OrderItem>> openSelectSalesOrderItemDialog(
    QWidget *context, ServiceOrderOpenCubit *cubit, ServiceScreens screens)
{
    const QPointer<QWidget> self(context);
    const auto &held = cubit->state().salesOrder.data;
    const std::optional<OrderItem> linked = cubit->state().salesOrderItem.data;
    if (!held)
        co_return co_await openOrderSelectDialog(context, screens, linked);
    const Order order = *held;
    const QList<ServiceOrderProductOptionENUM> options { ServiceOrderProductOptionENUM::showOrder,
        ServiceOrderProductOptionENUM::changeOrder };
    // The dialog returns the index of the tile, so the tiles must stand in the same order as
    // options: 0 is showOrder, 1 is changeOrder.
    const auto chosen = co_await ActionTilesDialog::open(context, t().choose(),
        t().salesOrder() + u' ' + order.orderNumber,
        { { label(options.at(0)), KitIcon::edit }, { label(options.at(1)), KitIcon::search } });
    // Tested before context is used again as the parent of the next dialog.
    if (!self || !chosen)
        co_return std::nullopt;
    if (options.at(*chosen) == ServiceOrderProductOptionENUM::changeOrder)
        co_return co_await openOrderSelectDialog(context, screens, linked);
    co_return co_await ServiceOrderSelectProductDialog::open(
        context, order, linked, availableServiceOrderLines(order, linked));
}

QCoro::Task<> onTapServiceOrderLineTile(
    QWidget *context, ServiceOrderOpenCubit *cubit, ServiceScreens screens)
{
    const QPointer<QWidget> self(context);
    const QPointer<ServiceOrderOpenCubit> holder(cubit);
    const ServiceOrder *held = cubit->state().heldServiceOrder();
    if (!held)
        co_return;
    // A uid of nothing but spaces counts as no RMA order, and the line can then be changed.
    if (!held->rmaOrderUid.trimmed().isEmpty()) {
        // The product goes back to the supplier on the RMA order: it stays.
        const auto &rma = cubit->state().rmaOrder.data;
        const auto &line = cubit->state().salesOrderItem.data;
        // The uid alone decides that the notice is shown; if the RMA order's data is not there,
        // its number is left empty.
        auto *text = new QLabel(t().serviceOrderChangeProductDialogRMAOrderTextStart() + u' '
            + (rma ? rma->rmaNumber : QString()) + QStringLiteral(". ")
            + t().serviceOrderChangeProductDialogRMAOrderTextEnd());
        // The text contains a number taken from data, so it is shown literally and not read as
        // rich text.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        auto *dialog = new GlobalDialog({ .title = line ? line->name : t().product(),
                                            .type = GlobalDialogType::info,
                                            .content = text },
            context);
        dialog->setObjectName(QStringLiteral("serviceOrderLineRmaNotice"));
        co_await GlobalDialog::showAndWait(dialog);
        co_return;
    }
    const auto chosen = co_await openSelectSalesOrderItemDialog(context, cubit, screens);
    // The tile and the cubit may both have gone while the dialogs were open. The pointer to the
    // held order is not used after the wait, as the state it points into may have been replaced.
    if (self && holder && chosen)
        co_await holder->onSalesOrderItemChanged(*chosen);
}
