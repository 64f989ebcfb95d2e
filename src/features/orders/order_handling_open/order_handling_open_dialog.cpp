/*
 * Shows an order handling as a dialog: a table of order lines, a top area with customer and state
 * chips, a side section and the actions for marked rows. The cubit holds the data; widgets are
 * built from its state, and clicks go back to it or start a coroutine owned by the dialog. State
 * changes return through onCubitState, which drives the loading overlay, the banners and the
 * closing after a completed submission. Because the base class takes its callbacks before the
 * dialog itself exists, they reach it through a shared pointer that is filled in the constructor
 * body.
 */
#include "features/orders/order_handling_open/order_handling_open_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/orders/order_details_open/order_details_open_dialog.h"
#include "features/orders/order_handling_open/order_handling_open_sections.h"
#include "features/orders/order_handling_open/print_profrakt_shipping_labels_dialog.h"
#include "features/shared/device_context.h"
#include "features/shared/items_action/order_line_cells.h"
#include "features/shared/items_action/sale_order_items_action.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "features/shared/notifications/sms_extension_notice.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/touch/global_touch_state_chips.h"
#include "ui/widgets/kit_icon_button.h"

#include <QLabel>
#include <QTimer>

namespace {

using HandlingDialog = GlobalItemsActionDialog<OrderHandlingOpenCubit>;
using HandlingCubit = OrderHandlingOpenCubit;

// The flex numbers are shares of the free width: item and warehouse get four parts each for every
// one part of the price.
constexpr ListColumnConfig kItem = columnFlex(4).centeredLeft();
constexpr ListColumnConfig kHandlingWarehouse = columnFlex(4).centeredLeft();
constexpr ListColumnConfig kHandlingPrice = columnFlex(1).centeredRight();
const QColor kAmber = FixedColors::amber;

// `lines` merely switches word wrap on or off: 1 keeps the text on one line, while any larger
// number allows wrapping without limiting the line count.
QLabel *handlingLabel(
    const QString &text, TextStyleRole role = TextStyleRole::bodyMedium, int lines = 2)
{
    auto *label = new QLabel(text);
    // Names and notes come from order data. Plain text shows characters such as < literally, where
    // Qt could otherwise take them for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(lines > 1);
    setTextStyle(label, role);
    return label;
}

QWidget *handlingInputCell(HandlingDialog::Context &context, const OrderHandlingOpenActionItem &row)
{
    // A finished row shows a check mark in place of the number field. The button does nothing when
    // clicked and takes no focus, so keyboard users pass over it.
    if (row.isFinished()) {
        auto *done = new KitIconButton(KitIcon::checkCircle, 24, true, [] {});
        done->setFocusPolicy(Qt::NoFocus);
        done->setColor([] { return QColor(0xFF089F3F); });
        done->setAccessibleName(t().complete());
        return done;
    }
    const OrderItem &line = row.item;
    // The quantity to pick; picking never changes it.
    return new GlobalListItemNumberFieldWidget({
        .value = line.quantityReserved + line.quantityDelivered,
        .onSubmitted =
            [manager = QPointer<HandlingDialog::FocusManager>(context.focusManager)] {
                if (manager)
                    manager->onFocusNext();
            },
        .allowDecimals = false,
        .allowNegative = line.quantityOrdered < 0,
        .readOnly = true,
        .accessibleName = t().quantity() + u' ' + line.name,
    });
}

QWidget *itemCell(const OrderItem &line)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    column->addWidget(handlingLabel(line.name));
    QLabel *sku = handlingLabel(line.sku, TextStyleRole::bodySmall);
    // The colour is read when the cell is built, so a cell keeps its colour until it is built
    // again.
    sku->setStyleSheet(QStringLiteral("color: %1;").arg(themeColors().muted.name()));
    column->addWidget(sku);
    // The icon and text are added only for a line with a note, so other rows do not reserve space
    // for one.
    if (!line.note.isEmpty()) {
        auto *note = new QWidget;
        auto *row = new QHBoxLayout(note);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        auto *icon = new KitIconWidget(KitIcon::note, 16);
        icon->setColor(kAmber);
        row->addWidget(icon);
        // A single line without wrapping, so a long note does not make the row higher.
        QLabel *text = handlingLabel(line.note, TextStyleRole::bodySmall, 1);
        text->setStyleSheet(QStringLiteral("color: %1;").arg(kAmber.name()));
        row->addWidget(text, 1);
        column->addWidget(note);
    }
    return cell;
}

// The table's columns in order, each titled; every column is at least as
// wide as its title in the language shown.
namespace handlingCol {
// Indexes into the list from handlingColumns, so both must keep the same order: `serial` is 4 and
// picks the fifth entry. A column added to one has to be added to the other at the same place.
enum : qsizetype { quantity, image, item, warehouse, serial, price };
} // namespace handlingCol

// Shared by the header and the rows, which keeps titles and cells aligned. Quantity and image use
// the same width settings.
QList<TitledColumn> handlingColumns()
{
    return { { saleOrderColumns::input, t().quantity() }, { saleOrderColumns::input, t().image() },
        { kItem, t().item() }, { kHandlingWarehouse, t().fromWarehouse() },
        { saleOrderColumns::serialnumber, t().serialnumber() }, { kHandlingPrice, t().price() } };
}

QWidget *handlingRowBody(HandlingDialog::Context &context, const OrderHandlingOpenActionItem &row)
{
    const OrderItem &line = row.item;
    // Worked out for each row from the translated titles, so a longer word in another language
    // widens the column in the rows as well.
    const QList<ListColumnConfig> column
        = columnsHoldingTitles(handlingColumns(), TextStyleRole::labelLarge);
    auto *cells = new ListBodyColumns;
    cells->add(handlingInputCell(context, row), column[handlingCol::quantity]);
    // Four pixels less than the row height, leaving a small margin around the square image.
    const int side = int(AppSizes::tableItemHeight()) - 4;
    cells->add(new GlobalImageWidget(line.coverImage.mainUrl, side), column[handlingCol::image]);
    cells->add(itemCell(line), column[handlingCol::item]);
    // The last argument is true only for a row that is both allowed and marked.
    cells->add(orderLineWarehouseCell<HandlingCubit>(context, row,
                   row.inputDetails.warehouse.warehouseUid, row.isAllowed() && row.isSelected()),
        column[handlingCol::warehouse]);
    cells->add(orderLineSerialnumberCell<HandlingCubit>(context, row), column[handlingCol::serial]);
    QLabel *price = handlingLabel(toPrice(line.itemPrice).displayable());
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cells->add(price, column[handlingCol::price]);
    return cells;
}

// Marking the last row sends the focus to Complete; unmarking with no row
// focused brings it back to the first row.
QWidget *handlingHeader(HandlingDialog::Context &context)
{
    auto *header = saleOrderTitledHeader(context.cubit, handlingColumns());
    header->setObjectName(QStringLiteral("orderHandlingHeader"));
    // Remembers the previous answer between signals. Without it, every state change, such as a
    // typed letter in the message, would move the focus again. It is shared because the lambda
    // needs to write to it while its captures are constant.
    auto all = std::make_shared<bool>(context.cubit->state().isAllSelected());
    // The header is the receiver, so Qt drops the connection when the header is deleted, and a
    // rebuilt header starts with its own memory.
    QObject::connect(context.cubit, &CubitBase::stateChanged, header,
        [all, cubit = context.cubit,
            manager = QPointer<HandlingDialog::FocusManager>(context.focusManager)] {
            const bool now = cubit->state().isAllSelected();
            if (now == *all || !manager)
                return;
            *all = now;
            if (now)
                manager->selectedActionInitialFocusNode()->requestFocusDelayed(20);
            else if (manager->focusedItem().type == GlobalItemsActionDialogFocusType::none)
                manager->focusFirstItem();
        });
    return header;
}

QWidget *handlingTopArea(HandlingDialog::Context &, const OrderHandlingOpenState &state)
{
    // Until the order has loaded, an empty one stands in, so the top area can be built at any time
    // and simply shows less.
    const Order order = state.order.data.value_or(Order {});
    const QString customer = order.customerAddress.displayName;
    GlobalItemsActionDialogSaleOrderTop options;
    // Empty notes are left unset instead of being passed on as empty text.
    if (!order.note.isEmpty())
        options.note = order.note;
    if (!order.internalNote.isEmpty())
        options.internalNote = order.internalNote;
    options.orderSuffixes = { globalTouchOrderSettleStateChip(
                                  order.settleState, order.unpaidInvoiceSettlement().has_value()),
        globalTouchOrderDeliveryStateChip(order.deliveryState) };
    // The handling's own state comes from its record in the state, so without a record there is no
    // such chip.
    if (const auto record = state.orderHandling())
        options.stateChip = globalTouchOrderHandlingStateChip(record->state);
    return GlobalItemsActionDialogTopWidget::saleOrder(
        customer.isEmpty() ? std::nullopt : std::optional<QString>(customer), order.orderNumber,
        std::move(options));
}

// Asks for confirmation while rows are marked, then closes. The dialog is held by a QPointer and
// tested again after the question, as it may be gone by the time the answer arrives.
QCoro::Task<> closeHandlingDialog(QPointer<OrderHandlingOpenDialog> dialog)
{
    if (!dialog)
        co_return;
    if (dialog->cubit()->state().isAnySelected()) {
        const std::optional<bool> answer
            = co_await GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::close,
                { .title = closeConfirmationText(t().orderHandling()) });
        if (!dialog)
            co_return;
        // The question is over, so a later close request may ask again. This has to happen before
        // the early return below, or a "no" would block closing for good.
        dialog->setProperty("closing", false);
        // Dismissing the question without an answer counts as "no".
        if (!answer.value_or(false))
            co_return;
    }
    // The order is handed back even when nothing was submitted, so the caller gets the latest one
    // loaded. If none was loaded, the caller gets no result.
    if (const auto &order = dialog->cubit()->state().order.data)
        dialog->closeWith(*order);
    else
        dialog->closeWithoutResult();
}

// Takes the order by value, because the state it came from can be replaced while the details are
// open.
QCoro::Task<> showOrderDetails(QPointer<OrderHandlingOpenDialog> dialog, Order order)
{
    if (!dialog)
        co_return;
    co_await onOpenOrderDetailsDialog(dialog, std::move(order), dialog->repositories().orders);
}

// An order without a customer uid passes none instead of an empty one. The mobile number and name
// come from the order's customer address, not from the number typed in the completion options.
QCoro::Task<> sendSmsTo(QPointer<OrderHandlingOpenDialog> dialog, Order order)
{
    if (!dialog)
        co_return;
    const OrderAddress &customer = order.customerAddress;
    co_await CreateSmsNotificationDialog::open(dialog, dialog->repositories().notifications,
        { .customerUid
            = order.customerUid.isEmpty() ? std::nullopt : std::optional(order.customerUid),
            .orderUid = order.orderUid,
            .recipientMobileNumber = customer.mobile,
            .recipientName = customer.displayName });
}

// The list of deliveries is the one in the state at the moment of opening; the cubit is passed
// along too.
QCoro::Task<> printLabels(QPointer<OrderHandlingOpenDialog> dialog)
{
    if (!dialog)
        co_return;
    co_await PrintProfraktShippingLabelsDialog::open(
        dialog, dialog->cubit(), dialog->cubit()->state().allProfraktDeliveries());
}

} // namespace

// Creates the shared, still empty pointer and hands it to the private constructor, which needs it
// both in the base class arguments and in its own body.
OrderHandlingOpenDialog::OrderHandlingOpenDialog(
    OrderHandlingOpenCubit *holder, OrderHandlingOpenRepositories repositories, QWidget *parent)
    : OrderHandlingOpenDialog(
        holder, repositories, parent, std::make_shared<QPointer<OrderHandlingOpenDialog>>())
{
}

// The lambda runs while the base class is being constructed, when `this` must not be used yet. The
// callbacks therefore capture `self` and test it on each call; it also turns null once the dialog
// is deleted.
OrderHandlingOpenDialog::OrderHandlingOpenDialog(OrderHandlingOpenCubit *holder,
    OrderHandlingOpenRepositories repositories, QWidget *parent,
    std::shared_ptr<QPointer<OrderHandlingOpenDialog>> self)
    : GlobalItemsActionDialog(
        holder, { repositories.warehouses, repositories.orders.stock },
        [self, holder] {
            Args args;
            args.title = holder->state().handling.name;
            args.onClose = [self] {
                if (*self)
                    (*self)->onCloseRequested();
            };
            args.topBuilder = handlingTopArea;
            args.listBuilder
                = saleOrderRows<OrderHandlingOpenCubit>(handlingHeader, handlingRowBody);
            args.selectedActionsBuilder
                = [self](Context &context, const OrderHandlingOpenState &, Submit submit) {
                      // A build before the pointer is filled gets no actions instead of reaching
                      // an unfinished object.
                      return *self ? (*self)->selectedActionsFor(context, std::move(submit))
                                   : QList<QWidget *> {};
                  };
            // Stricter than the cubit, which accepts a submission with one marked row: from this
            // dialog, submitting requires that all rows count as selected.
            args.validateSubmit = [](Context &, const OrderHandlingOpenState &state) {
                return state.isAllSelected();
            };
            // The side section gets plain callbacks, so it can trigger dialog actions without
            // knowing this class.
            args.rightSectionBuilder = [self](Context &context, const OrderHandlingOpenState &state,
                                           Submit) -> QWidget * {
                return orderHandlingOpenRightSide(context.cubit, state,
                    { .showOrder =
                            [self] {
                                if (*self)
                                    (*self)->showOrder();
                            },
                        .sendSms =
                            [self](QWidget *anchor) {
                                if (*self)
                                    (*self)->sendSms(anchor);
                            },
                        .printShippingLabels =
                            [self] {
                                if (*self)
                                    (*self)->printShippingLabels();
                            } });
            };
            return args;
        }(),
        parent)
    , m_repositories(repositories)
{
    *self = this;
    setObjectName(QStringLiteral("orderHandlingOpenDialog"));
    setAccessibleName(holder->state().handling.name);
    // Subscribed in the constructor body, after the base class and members are ready, because
    // onCubitState uses the dialog as a widget.
    cubit()->listen(this,
        [this](const OrderHandlingOpenState &previous, const OrderHandlingOpenState &current) {
            onCubitState(previous, current);
        });
}

OrderHandlingOpenSelectedActionsWidget *OrderHandlingOpenDialog::selectedActions() const
{
    return m_selected;
}

// If the widget already exists, the `submit` of this call is dropped and the first one stays in
// use.
QList<QWidget *> OrderHandlingOpenDialog::selectedActionsFor(Context &context, Submit submit)
{
    // Made once while the section shows; the generic dialog keeps it.
    if (!m_selected)
        m_selected = new OrderHandlingOpenSelectedActionsWidget(
            context.cubit, context.form, std::move(submit));
    return { m_selected };
}

// Finds the order's record for this handling by its uid and takes the first match. With no match
// the uid stays empty and is passed on like that. The new cubit starts loading before the dialog
// is built, so the dialog may begin with a state that is still loading.
OrderHandlingOpenDialog *OrderHandlingOpenDialog::create(QWidget *context, const Handling &handling,
    const Order &order, OrderHandlingOpenRepositories repositories)
{
    QString orderHandlingUid;
    for (const OrderHandling &each : order.orderhandlings) {
        if (each.handlingUid == handling.handlingUid) {
            orderHandlingUid = each.orderHandlingUid;
            break;
        }
    }
    auto *holder = new OrderHandlingOpenCubit(
        { repositories.orders.orders, repositories.orderHandlings, repositories.orders.stock,
            repositories.templates, repositories.notifications, repositories.orders.deliveries },
        handling, orderHandlingUid, order.orderUid, order.storeUid);
    return new OrderHandlingOpenDialog(holder, repositories, context);
}

// Handling and order are taken by value, because the coroutine stays suspended for as long as the
// dialog is open. The result is empty when the dialog closes without an order.
QCoro::Task<std::optional<Order>> OrderHandlingOpenDialog::open(
    QWidget *context, Handling handling, Order order, OrderHandlingOpenRepositories repositories)
{
    auto *dialog = create(context, handling, order, repositories);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

void OrderHandlingOpenDialog::onCloseRequested()
{
    // A request is ignored while the confirmation is open, which avoids a second question, and
    // while a submission runs, since its result is reported in this dialog.
    const auto &s = cubit()->state();
    if (property("closing").toBool() || s.handlingSubmissionState.isInProgress())
        return;
    // Set before the flow starts, because the flow clears it after the answer.
    setProperty("closing", true);
    startFlow(this, closeHandlingDialog(QPointer<OrderHandlingOpenDialog>(this)));
}

void OrderHandlingOpenDialog::showOrder()
{
    if (const auto &order = cubit()->state().order.data)
        startFlow(this, showOrderDetails(QPointer<OrderHandlingOpenDialog>(this), *order));
}

void OrderHandlingOpenDialog::sendSms(QWidget *anchor)
{
    // Nothing happens until the order has loaded. The extension is checked next, so a tenant
    // without it sees a notice at the button and the SMS dialog does not open.
    const auto &order = cubit()->state().order.data;
    if (!order)
        return;
    if (!shared_device::info().tenantHasSMSExtension()) {
        showSmsExtensionNotConfigured(anchor);
        return;
    }
    startFlow(this, sendSmsTo(QPointer<OrderHandlingOpenDialog>(this), *order));
}

void OrderHandlingOpenDialog::printShippingLabels()
{
    startFlow(this, printLabels(QPointer<OrderHandlingOpenDialog>(this)));
}

// Compares the old and new state of four operations. The initial load is not among them, so it
// neither shows this overlay nor raises a banner here.
void OrderHandlingOpenDialog::onCubitState(
    const OrderHandlingOpenState &previous, const OrderHandlingOpenState &current)
{
    auto follow = [this, &current](const AsyncState<> &was, const AsyncState<> &now, bool closes) {
        // Most emissions change something else. Acting on a change of status alone keeps a banner
        // from appearing again with each of them.
        if (was.status == now.status)
            return;
        if (now.isInProgress()) {
            GlobalLoadingOverlayWidget::of(this).show();
            return;
        }
        // Reached on any change away from "in progress", so the overlay goes away for errors as
        // well as for success.
        GlobalLoadingOverlayWidget::of(this).hide();
        if (now.isError()) {
            // A failure without text still gets a banner, with a general message.
            const QString message = now.error.value_or(QString());
            GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
        } else if (now.isComplete() && closes) {
            GlobalBanner::showSuccessBanner(t().orderHandlingOpenCompleteSucessBanner());
            // Only a successful submission closes the dialog, with the refreshed order as its
            // result. A dialog that is no longer visible, or has no order, gets the banner but is
            // not closed here.
            if (current.order.data && isVisible())
                closeWith(*current.order.data);
        }
    };
    follow(previous.handlingSubmissionState, current.handlingSubmissionState, true);
    // A status change and the two prints pass false: success just removes the overlay and the
    // dialog stays open for further work.
    follow(previous.updateOrderHandlingStatusState, current.updateOrderHandlingStatusState, false);
    follow(previous.printPickupNoteState, current.printPickupNoteState, false);
    follow(previous.printShortageNoteState, current.printShortageNoteState, false);
}
