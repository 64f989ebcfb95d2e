/*
 * Draws one order line with its package components below it, and opens a pop-over with the actions
 * for a line. The widget takes its flags from the sale's state once, in the constructor, and does
 * not listen for changes, so it has to be made again when the order or selection changes. A tap
 * leads to SaleOrderLineDialog::open, which asks saleOrderLineButtons what to offer and hands the
 * chosen kind to run. From there a flow on the sale or a further dialog does the work.
 */
#include "features/sale/touch/sale_order_line_widget.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/sale/add_product/sale_serialnumbers.h"
#include "features/sale/addon_actions.h"
#include "features/sale/dialogs/order_item_change_price_dialog.h"
#include "features/sale/dialogs/order_item_change_quantity_touch_dialog.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/order_line_actions.h"
#include "features/sale/purchase_order_reservation.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/sale_neighbour_line.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/order_line_body.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <memory>

namespace {

// The sign of the quantity tells the kind: -2 is a return, 1 is a sale, and 0 counts as a sale
// too.
bool returnLine(const OrderLine &line)
{
    return line.orderItem.quantityOrdered < 0;
}

// The handle a line is dragged by: a press starts the move, the panel
// follows the pointer from there.
class DragHandle final : public QWidget {
public:
    explicit DragHandle(std::function<void(QPoint)> onPressed)
        : m_onPressed(std::move(onPressed))
    {
        setObjectName(QStringLiteral("orderLineDragHandle"));
        setAccessibleName(QStringLiteral("drag"));
        setFixedWidth(28);
        setCursor(Qt::SizeVerCursor);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->addWidget(new KitIconWidget(KitIcon::moreVert, 24), 0, Qt::AlignCenter);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Only the left button starts a drag; other presses get the default handling. The position
        // is passed on in global coordinates because the receiver follows the pointer outside this
        // small widget.
        if (event->button() == Qt::LeftButton && m_onPressed) {
            m_onPressed(event->globalPosition().toPoint());
            event->accept();
            return;
        }
        QWidget::mousePressEvent(event);
    }

private:
    std::function<void(QPoint)> m_onPressed;
};

// The flags are a snapshot from when the line is drawn, while the callbacks run later and
// therefore check that the sale still exists.
OrderLineSaleContext saleContext(SaleCubit &sale, const OrderLine &line, QWidget *context)
{
    const SaleState &state = sale.state();
    const QPointer<SaleCubit> holder(&sale);
    const QPointer<QWidget> self(context);
    OrderLineSaleContext c;
    c.displayGrossProfit = state.displayGrossProfit;
    c.canEditQuantity = state.orderLineCanEditQuantity(line);
    c.canIncreaseQuantity = state.orderLineCanIncreaseQuantity(line);
    c.canDecreaseQuantity = state.orderLineCanDecreaseQuantity(line);
    // A copy for the callbacks, since the line passed in is a reference that may be gone by the
    // time of a click.
    const OrderItem item = line.orderItem;
    c.onIncrease = [holder, item] {
        // The flow is tied to the sale and not to this widget: a changed quantity makes the lines
        // anew, which would take the widget away in the middle of it.
        if (holder)
            startFlow(holder, holder->onOrderItemQuantityIncreased(item));
    };
    c.onDecrease = [holder, item] {
        if (holder)
            startFlow(holder, holder->onOrderItemQuantityDecreased(item));
    };
    c.onChangeQuantity = [holder, self, line] {
        if (holder && self)
            startFlow(self, OrderItemChangeQuantityTouchDialog::open(self, holder, line));
    };
    return c;
}

std::optional<Settlement> newestReceiptSettlement(const SaleState &state, const OrderItem &item)
{
    const Order *order = state.openOrder();
    // Without an open order there is no settlement to show.
    return order ? order->getLastOrderItemReceiptSettlement(item) : std::nullopt;
}

} // namespace

// SaleOrderLineWidget ----------------------------------------------------------------

SaleOrderLineWidget::SaleOrderLineWidget(SaleCubit &sale, const OrderLine &line,
    bool showDragHandle, int index, std::function<void(int, QPoint)> onDragStart, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_line(line)
{
    setObjectName(QStringLiteral("saleOrderLine"));
    const SaleState &state = sale.state();
    const QPointer<SaleCubit> holder(&sale);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (showDragHandle) {
        // The index is fixed when the widget is made, so after a line has moved the widgets must
        // be rebuilt to report the right positions.
        m_handle = new DragHandle([onDragStart, index](QPoint global) {
            if (onDragStart)
                onDragStart(index, global);
        });
        row->addWidget(m_handle);
    }
    GlobalListItem::Args args;
    args.body = new GlobalListItemBodyOrderItem(
        line, newestReceiptSettlement(state, line.orderItem), saleContext(sale, line, this));
    // A line that belongs to a package cannot be selected by itself, even if it would otherwise be
    // selectable.
    args.selectable = line.isSelectable() && !line.isPackageComponent();
    args.selection = state.isOrderLineSelected(line) ? Qt::Checked : Qt::Unchecked;
    args.onSelect = [holder, line] {
        if (holder)
            holder->onOrderItemSelected(line);
    };
    if (returnLine(line))
        args.backgroundColor = FixedColors::lightRed;
    const QPointer<QWidget> self(this);
    // The line is captured by value, so the pop-over works from the line as it was drawn; only the
    // sale's state is read afresh when it opens.
    args.onTap = [self, holder, line] {
        if (self)
            SaleOrderLineDialog::open(self, holder, line);
    };
    m_item = new GlobalListItem(std::move(args));
    m_item->setAccessibleName(line.orderItem.name);
    // The panel is as wide as it is: the line takes that width, its name
    // wrapping, rather than reaching past the panel's edge.
    const auto fitting = [](QWidget *item) {
        QSizePolicy policy = item->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Preferred);
        item->setSizePolicy(policy);
    };
    fitting(m_item);
    row->addWidget(m_item, 1);
    column->addLayout(row);
    if (state.getInsuredOrderItem(line.orderItem)) {
        // Reaches up towards the insured line above.
        auto *link = new KitIconWidget(KitIcon::link, 18, this);
        link->setObjectName(QStringLiteral("insuranceLink"));
        // The icon lies over the row outside any layout, so clicks have to pass through it to the
        // line.
        link->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_link = link;
    }
    for (const OrderLine &component : line.packageComponentLines) {
        auto *indent = new QHBoxLayout;
        // The 28 is the fixed width of DragHandle and has to change with it. With a handle the
        // components are indented by 16 + 28 = 44, without one by 16, so they stay 16 further in
        // than their line either way.
        indent->setContentsMargins(16 + (showDragHandle ? 28 : 0), 0, 0, 0);
        GlobalListItem::Args part;
        part.body = new GlobalListItemBodyOrderItem(component,
            newestReceiptSettlement(state, component.orderItem),
            saleContext(sale, component, this));
        // Components have no handle and no selection, but a tap opens the same dialog for the
        // component itself.
        part.greyed = true;
        part.onTap = [self, holder, component] {
            if (self)
                SaleOrderLineDialog::open(self, holder, component);
        };
        auto *item = new GlobalListItem(std::move(part));
        item->setAccessibleName(component.orderItem.name);
        fitting(item);
        m_components << item;
        indent->addWidget(item);
        column->addLayout(indent);
    }
    // The components were added after the icon and would otherwise be stacked above it.
    if (m_link)
        m_link->raise();
}

// SaleOrderLineDialog ----------------------------------------------------------------

QList<SaleOrderLineButton> saleOrderLineButtons(const SaleState &state, const OrderLine &line)
{
    using K = SaleOrderLineButton::Kind;
    // The order of the list is the order on screen. An action that is not possible now is mostly
    // kept but disabled, so the buttons hold their places; the serial number, reservation and
    // delivery are left out when they do not apply. A sale line with a serial number gets 11
    // buttons, a return without one gets 8.
    const auto &text = t();
    const OrderItem &item = line.orderItem;
    const bool isReturn = returnLine(line);
    const bool deliverable = item.isDeliverable();
    const Order *order = state.openOrder();
    // With no open order this is false, so a missing order does not disable the reservation by
    // itself.
    const bool offer = order && order->type == OrderTypeENUM::offer;
    QList<SaleOrderLineButton> buttons;
    buttons << SaleOrderLineButton { K::showProduct, text.showProduct(), true };
    buttons << SaleOrderLineButton { K::quantity, text.quantity(),
        state.orderLineCanEditQuantity(line) };
    buttons << SaleOrderLineButton { K::price, text.price(), state.orderLineCanEditPrice(line) };
    if (state.orderLineCanHaveSerialNumber(line))
        buttons << SaleOrderLineButton { K::serialnumber, text.serialnumber(), true };
    buttons << SaleOrderLineButton { K::discount, text.discount(),
        state.orderLineCanEditDiscount(line) };
    buttons << SaleOrderLineButton { K::warehouse,
        text.selectWarehouse() + QStringLiteral(" / ")
            + (isReturn ? text.receivement() : text.extradition()).toLower() + QStringLiteral("  "),
        deliverable };
    // Reserving and delivering are for goods going out, so a return has neither. On an offer the
    // reservation is still listed, but disabled.
    if (!isReturn) {
        buttons << SaleOrderLineButton { K::reservation, text.purchaseReservationButtonLabel(),
            deliverable && !offer };
        buttons << SaleOrderLineButton { K::delivery, text.deliveryOptionDeliveryToAddress(),
            deliverable };
    }
    buttons << SaleOrderLineButton { K::addons, text.addons(), item.isAddonAllowed() };
    buttons << SaleOrderLineButton { K::note, text.note(), true };
    buttons << SaleOrderLineButton { K::delete_, text.delete_(), state.orderItemCanDelete(item) };
    return buttons;
}

namespace {

// The actions that open their own dialogs first and close the pop-over
// when they return.
QCoro::Task<> thenClose(QPointer<GlobalPopover> popover, QCoro::Task<> action)
{
    // If the action throws, the dismissal is not reached and the pop-over stays open. It may also
    // have been closed meanwhile, hence the guarded pointer.
    co_await std::move(action);
    if (popover)
        popover->dismiss();
}

QCoro::Task<> neighbourTask(SaleNeighbour which, QPointer<QWidget> context, QString itemUid)
{
    if (context)
        co_await openSaleNeighbourForLine(which, context, itemUid);
}

// The keyboard table's own delivery rule: the line's delivery, else the
// choice among the order's, else a new one.
QCoro::Task<> deliveriesTask(QPointer<QWidget> context, QPointer<SaleCubit> sale, QString itemUid)
{
    co_await onOpenDeliveries(context, sale, std::move(itemUid));
}

// Takes the line by value, so the coroutine keeps its own copy while the dialog is open.
QCoro::Task<> quantityTask(QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderLine line)
{
    co_await OrderItemChangeQuantityTouchDialog::open(context, sale, line);
}

// Carries out one button. Some kinds dismiss the pop-over before their flow starts; warehouse,
// delivery, add-ons and note leave it open beneath their dialogs and dismiss it through thenClose.
// A new kind needs a case here as well as an entry in saleOrderLineButtons.
void run(SaleOrderLineButton::Kind kind, QPointer<QWidget> anchor,
    std::shared_ptr<QPointer<GlobalPopover>> shown, QPointer<SaleCubit> sale, const OrderLine &line)
{
    const QPointer<GlobalPopover> popover = *shown;
    using K = SaleOrderLineButton::Kind;
    // The line widget can be replaced while the pop-over is open; without it there is no window to
    // work from, so nothing happens.
    if (!anchor || !sale)
        return;
    const OrderItem item = line.orderItem;
    // The window holds the flows that outlive the pop-over.
    QWidget *context = anchor->window();
    auto closeFirst = [popover] {
        if (popover)
            popover->dismiss();
    };
    switch (kind) {
    case K::showProduct:
        closeFirst();
        startFlow(context, openSaleProductCard(context, item.productUid, item));
        return;
    case K::quantity:
        closeFirst();
        startFlow(context, quantityTask(context, sale, line));
        return;
    case K::price:
        closeFirst();
        startFlow(context, OrderItemChangePriceDialog::changePrice(context, sale, item));
        return;
    case K::serialnumber:
        closeFirst();
        startFlow(context, onOpenOrderItemEditSerialNumberDialog(context, sale, item));
        return;
    case K::discount:
        closeFirst();
        startFlow(context, neighbourTask(SaleNeighbour::discount, context, item.orderItemUid));
        return;
    case K::warehouse:
        startFlow(context,
            thenClose(popover,
                onOpenOrderItemSelectWarehouseDialog(context, sale, !item.isReserved(), item)));
        return;
    case K::reservation:
        closeFirst();
        startFlow(context, onReserveOrderItemFromPurchaseOrder(context, sale, item));
        return;
    case K::delivery:
        startFlow(context, thenClose(popover, deliveriesTask(context, sale, item.orderItemUid)));
        return;
    case K::addons:
        startFlow(context, thenClose(popover, onAddAddons(context, sale, item)));
        return;
    case K::note:
        startFlow(context, thenClose(popover, onOpenOrderItemNoteDialog(context, sale, item)));
        return;
    case K::delete_:
        closeFirst();
        // Held by the sale, not the window, as deleting needs no dialog context here.
        startFlow(sale, sale->onOrderItemDeleted(item));
        return;
    }
}

} // namespace

// Returns null when the anchor or the sale is already gone, so callers have to allow for that.
QWidget *SaleOrderLineDialog::open(QWidget *anchor, QPointer<SaleCubit> sale, OrderLine line)
{
    if (!anchor || !sale)
        return nullptr;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("saleOrderLineDialog"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The buttons are made before the pop-over exists. They share this slot, which is filled after
    // opening, so that a click finds the pop-over to dismiss.
    const auto shown = std::make_shared<QPointer<GlobalPopover>>();
    const QPointer<QWidget> from(anchor);
    bool first = true;
    for (const SaleOrderLineButton &button : saleOrderLineButtons(sale->state(), line)) {
        const SaleOrderLineButton::Kind kind = button.kind;
        auto *widget = new GlobalButtonSecondary(
            { .label = button.label,
                .touch = true,
                .leftAligned = true,
                .destructive = kind == SaleOrderLineButton::Kind::delete_,
                .autofocus = first && button.enabled,
                .expandWidth = true,
                .disabled = !button.enabled },
            [kind, from, shown, sale, line] { run(kind, from, shown, sale, line); });
        widget->setProperty("lineAction", int(kind));
        // Stays true until an enabled button has been met, so the focus goes to the first one that
        // can be used: with disabled, enabled, enabled it is the second, and the third gets none.
        first = first && !button.enabled;
        column->addWidget(widget);
    }
    auto *popover = GlobalPopover::open(anchor, content, PopoverDirection::left);
    *shown = popover;
    return popover;
}
