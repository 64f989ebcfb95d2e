/*
 * Builds the dialog in which order lines are handed out and connects it to its state holder. Free
 * functions supply the columns, row cells, action buttons and close flow through an argument
 * struct, while the dialog class listens to the state and turns status changes into a loading
 * overlay, banners and closing. Input travels from a cell to onItemChanged() and comes back as a
 * new row in the state. Both the close flow and the listener can end the dialog, handing back the
 * order held in the state.
 */
#include "features/orders/order_deliver/order_deliver_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/orders/order_credit/order_credit_dialog.h"
#include "features/orders/ui_functions/unallowed_items_dialog.h"
#include "features/shared/items_action/order_line_cells.h"
#include "features/shared/items_action/sale_order_items_action.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using DeliverDialog = GlobalItemsActionDialog<OrderDeliverCubit>;
using DeliverRows = GlobalItemsActionDialogRows<OrderDeliverCubit>;

constexpr ListColumnConfig kStockInfo = columnFlex(4).centeredLeft();
constexpr ListColumnConfig kDeliverPrice = columnFlex(1).centeredRight();

// The table's columns in order, each titled; every column is at least as
// wide as its title in the language shown.
namespace deliverCol {
// Each value is an index into the list from deliverColumns(), so both must keep the same order; a
// column added in the middle of one alone would give later cells the widths of their neighbours.
enum : qsizetype {
    handedOver,
    delivered,
    credited,
    image,
    sku,
    description,
    warehouse,
    serial,
    price
};
} // namespace deliverCol

QList<TitledColumn> deliverColumns()
{
    return { { saleOrderColumns::count, t().isHandedOver() },
        { saleOrderColumns::count, t().orderHandlingOrderDeliveryOrderItemDelivered() },
        { saleOrderColumns::count, t().credited() }, { saleOrderColumns::input, t().image() },
        { saleOrderColumns::sku, t().sku() }, { saleOrderColumns::description, t().description() },
        { kStockInfo, t().fromWarehouse() }, { saleOrderColumns::serialnumber, t().serialnumber() },
        { kDeliverPrice, t().price() } };
}

// Gives one of three widgets: a check mark for a finished line, a number field where delivery is
// allowed, and otherwise a button that explains why not. Finished is tested first, because
// isAllowed() is false for such a line too and it would get the explaining button.
QWidget *deliverInputCell(DeliverDialog::Context &context, const OrderDeliverActionItem &row)
{
    if (row.isFinished()) {
        auto *done = new KitIconButton(KitIcon::checkCircle, 24, true, [] {});
        done->setFocusPolicy(Qt::NoFocus);
        done->setColor([] { return QColor(0xFF089F3F); });
        return done;
    }
    const OrderItem &line = row.item;
    if (row.isAllowed()) {
        const bool negative = line.quantityOrdered < 0;
        // The value and the callback work in hundredths while maxAmount is in whole units: a
        // reserved quantity of -300 gives a limit of 3.0, with the sign left to forceNegative.
        return new GlobalListItemNumberFieldWidget({
            .value = row.inputDetails.quantity,
            .onChanged =
                [cubit = QPointer<OrderDeliverCubit>(context.cubit), uid = line.orderItemUid](
                    qint64 hundredths) {
                    if (cubit)
                        startFlow(cubit,
                            cubit->onItemChanged(uid, { hundredths, std::nullopt, std::nullopt }));
                },
            .onSubmitted =
                [manager = QPointer<DeliverDialog::FocusManager>(context.focusManager)] {
                    if (manager)
                        manager->onFocusNext();
                },
            .allowDecimals = false,
            .allowNegative = negative,
            .forceNegative = negative,
            .maxAmount = double(std::abs(line.quantityReserved)) / 100.0,
            .accessibleName = t().quantity() + u' ' + line.name,
        });
    }
    // The button keeps its own copy of the line, since the row it was built from may be replaced
    // by a later state before the press.
    auto *info = new KitIconButton(
        KitIcon::infoOutline, 24, true, [dialog = QPointer<DeliverDialog>(context.dialog), line] {
            if (dialog)
                startFlow(dialog, openUnallowedDeliverItemsDialog(dialog, { line }));
        });
    info->setObjectName(QLatin1StringView(GlobalItemsActionDialogActionItemWidget::kWhyButtonName));
    info->setAccessibleName(t().canNotBeDelivered() + u' ' + line.name);
    return info;
}

// "From and including" and the date when a paid line may be delivered from
// a day on; "No" otherwise.
QWidget *canBeDeliveredCell(const OrderItem &line)
{
    if (!line.orderReceiptUid.isEmpty() && line.allowDelivery != AllowDeliveryENUM::no
        && line.allowDeliveryFromDate) {
        RichTextBuilder text { .parts
            = { SimpleRichText::normal(t().fromAndIncluding() + u' '),
                SimpleRichText::semiBold(formatDate(*line.allowDeliveryFromDate)) } };
        return text.build();
    }
    return saleOrderCellText(t().no());
}

QWidget *deliverRowBody(DeliverDialog::Context &context, const OrderDeliverActionItem &row)
{
    const OrderItem &line = row.item;
    // Worked out from the same titled columns the header gets, so the widths follow the language
    // shown.
    const QList<ListColumnConfig> column
        = columnsHoldingTitles(deliverColumns(), TextStyleRole::labelLarge);
    auto *cells = new ListBodyColumns;
    cells->add(deliverInputCell(context, row), column[deliverCol::handedOver]);
    // The total is what was delivered plus what is still reserved, not the quantity ordered: 200
    // delivered and 100 reserved give 200 out of 300, in hundredths.
    cells->add(saleOrderCellText(
                   QStringLiteral("%1 %2 %3")
                       .arg(creditQuantityText(line.quantityDelivered), t().outOf().toLower(),
                           creditQuantityText(line.quantityDelivered + line.quantityReserved))),
        column[deliverCol::delivered]);
    cells->add(
        saleOrderCellText(creditQuantityText(line.quantityCredited)), column[deliverCol::credited]);
    // An empty square holds the place of the image column.
    auto *image = new QWidget;
    image->setFixedSize(44, 44);
    cells->add(image, column[deliverCol::image]);
    cells->add(saleOrderCellText(line.sku), column[deliverCol::sku]);
    cells->add(saleOrderCellText(line.name), column[deliverCol::description]);
    // Passes the warehouse chosen in the dialog rather than the one stored on the line, so an
    // unsaved move is visible.
    cells->add(orderLineWarehouseCell<OrderDeliverCubit>(
                   context, row, row.inputDetails.warehouseInfo.warehouseUid, row.isAllowed()),
        column[deliverCol::warehouse]);
    cells->add(
        orderLineSerialnumberCell<OrderDeliverCubit>(context, row), column[deliverCol::serial]);
    QLabel *price = saleOrderCellText(toPrice(line.itemPrice).displayable());
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cells->add(price, column[deliverCol::price]);
    return cells;
}

QList<QWidget *> deliverActions(
    DeliverDialog::Context &context, const OrderDeliverState &state, DeliverDialog::Submit submit)
{
    // Save is offered as long as nothing is picked, even with no warehouse changed; it then sends
    // no move and only reads the order again. Once a line is picked Deliver takes its place, and
    // that submission sends the changed warehouses as well.
    if (state.selectedItems().isEmpty()) {
        auto *save = new GlobalButtonPrimary({ .label = t().save(), .fixedWidth = 280 },
            [cubit = QPointer<OrderDeliverCubit>(context.cubit)] {
                if (cubit)
                    startFlow(cubit, cubit->onSaveWarehouseChanges());
            });
        save->setObjectName(QStringLiteral("saveWarehouseChangesButton"));
        return { save };
    }
    auto *deliver = GlobalButtonPrimary::submit(
        std::move(submit), { .label = t().deliver(), .fixedWidth = 280 });
    deliver->setObjectName(QStringLiteral("deliverButton"));
    return { deliver };
}

// The arguments are needed before the dialog object exists, so the close callback holds a shared
// slot that the private constructor fills in. Until then the slot is null and a close request does
// nothing.
DeliverDialog::Args deliverDialogArgs(std::shared_ptr<QPointer<OrderDeliverDialog>> self)
{
    DeliverDialog::Args args;
    args.title = t().extradition();
    args.onClose = [self] {
        if (*self)
            (*self)->onCloseRequested();
    };
    // Without order data, as during loading, the top area is built over an empty order.
    args.topBuilder = [](DeliverDialog::Context &context, const OrderDeliverState &state) {
        return saleOrderTopArea<OrderDeliverCubit>(context, state,
            state.order.data.value_or(Order {}), &AppLocalizations::hideDeliveredItems);
    };
    args.selectedActionsBuilder = deliverActions;
    args.validateSubmit = [](DeliverDialog::Context &, const OrderDeliverState &state) {
        return !state.selectedItems().isEmpty();
    };
    args.listBuilder = saleOrderRows<OrderDeliverCubit>(
        [](DeliverDialog::Context &context) -> QWidget * {
            return saleOrderTitledHeader(context.cubit, deliverColumns());
        },
        deliverRowBody);
    return args;
}

QCoro::Task<> closeDeliverDialog(QPointer<OrderDeliverDialog> dialog)
{
    if (!dialog)
        co_return;
    // A pick or an unsaved warehouse change is worth a question; otherwise the dialog closes
    // straight away.
    if (dialog->cubit()->state().isAnySelected()) {
        const std::optional<bool> answer = co_await GlobalConfirmDialog::open(dialog,
            GlobalConfirmDialogType::close, { .title = closeConfirmationText(t().extradition()) });
        if (!dialog)
            co_return;
        // Lifts the mark set by onCloseRequested(); left standing after a refusal, it would block
        // every later attempt to close. A question dismissed without an answer counts as a
        // refusal.
        dialog->setProperty("closing", false);
        if (!answer.value_or(false))
            co_return;
    }
    // An order that has loaded is handed back even if nothing was changed; the dialog closes
    // without a result only when the state holds no order.
    if (const auto &order = dialog->cubit()->state().order.data)
        dialog->closeWith(*order);
    else
        dialog->closeWithoutResult();
}

constexpr ListColumnConfig kPaid = columnFlex(2).centeredLeft();
constexpr ListColumnConfig kCanBeDelivered = columnFlex(3).centeredLeft();

} // namespace

QCoro::Task<> openUnallowedDeliverItemsDialog(QWidget *context, QList<OrderItem> orderItems)
{
    co_await GlobalDialog::showAndWait(unallowedDeliverItemsDialog(orderItems, context));
}

GlobalDialog *unallowedDeliverItemsDialog(const QList<OrderItem> &orderItems, QWidget *parent)
{
    // Paid means that the line has a receipt uid, the same test isAllowed() makes, so the table
    // shows one of the reasons why the number field is missing.
    return unallowedItemsDialog(
        { .title = t().canNotBeDelivered(),
            .objectName = QStringLiteral("unallowedDeliverItemsDialog"),
            .lineName = QStringLiteral("unallowedDeliverLine"),
            .columns = { { t().paid(), kPaid,
                             [](const OrderItem &line) -> QWidget * {
                                 return saleOrderCellText(
                                     line.orderReceiptUid.isEmpty() ? t().no() : t().yes());
                             } },
                { t().canBeDelivered(), kCanBeDelivered, canBeDeliveredCell } } },
        orderItems, parent);
}

// Only the two uids are taken from the given order; the holder reads the order itself anew.
OrderDeliverDialog::OrderDeliverDialog(Order order, std::optional<QString> deliveryUid,
    OrderDeliverRepositories repositories, QWidget *parent)
    : OrderDeliverDialog(new OrderDeliverCubit(order.orderUid, order.storeUid,
                             std::move(deliveryUid), repositories.orders, repositories.stock),
        repositories, parent, std::make_shared<QPointer<OrderDeliverDialog>>())
{
}

OrderDeliverDialog::OrderDeliverDialog(
    OrderDeliverCubit *holder, OrderDeliverRepositories repositories, QWidget *parent)
    : OrderDeliverDialog(
        holder, repositories, parent, std::make_shared<QPointer<OrderDeliverDialog>>())
{
}

// The public constructors end here because the slot must exist before the base class receives
// arguments that refer to it. It is filled once the base is built, and from then on the close
// callback can reach the dialog.
OrderDeliverDialog::OrderDeliverDialog(OrderDeliverCubit *holder,
    OrderDeliverRepositories repositories, QWidget *parent,
    std::shared_ptr<QPointer<OrderDeliverDialog>> self)
    : GlobalItemsActionDialog(
        holder, { repositories.warehouses, repositories.stock }, deliverDialogArgs(self), parent)
{
    *self = this;
    setObjectName(QStringLiteral("orderDeliverDialog"));
    cubit()->listen(
        this, [this](const OrderDeliverState &previous, const OrderDeliverState &current) {
            onCubitState(previous, current);
        });
}

void OrderDeliverDialog::onCloseRequested()
{
    // A request is ignored while the question is open or a submission or save is under way, so the
    // dialog does not close before the outcome is known. The property is unset at first, which
    // reads as false.
    if (property("closing").toBool() || cubit()->state().deliverySubmissionState.isInProgress()
        || cubit()->state().saveWarehouseChangesState.isInProgress())
        return;
    setProperty("closing", true);
    startFlow(this, closeDeliverDialog(QPointer<OrderDeliverDialog>(this)));
}

void OrderDeliverDialog::onCubitState(
    const OrderDeliverState &previous, const OrderDeliverState &current)
{
    // One handler serves both the submission and the save. It acts only on a change of status, so
    // states that differ just in their rows do not repeat a banner or close the dialog again.
    auto follow = [this, &current](const auto &was, const auto &now, auto onComplete) {
        if (was.status == now.status)
            return;
        if (now.isInProgress()) {
            GlobalLoadingOverlayWidget::of(this).show();
        } else if (now.isError()) {
            GlobalLoadingOverlayWidget::of(this).hide();
            const QString message = now.error.value_or(QString());
            GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
        } else if (now.isComplete()) {
            GlobalLoadingOverlayWidget::of(this).hide();
            onComplete();
            // onSubmitted() emits the new order together with the completed status, so the order
            // handed back already includes the delivery. A hidden dialog, or one without an order,
            // is not closed here.
            if (current.order.data && isVisible())
                closeWith(*current.order.data);
        } else if (was.isInProgress()) {
            // Reached when a running status falls back to idle without a result; the overlay would
            // otherwise stay over the dialog.
            GlobalLoadingOverlayWidget::of(this).hide();
        }
    };
    follow(previous.deliverySubmissionState, current.deliverySubmissionState, [&current] {
        GlobalBanner::showSuccessBanner(t().orderHandlingOrderDeliverySubmissionSuccessfulText(
            int(current.deliverySubmissionState.data.value_or(0))));
    });
    follow(previous.saveWarehouseChangesState, current.saveWarehouseChangesState, [] {
        GlobalBanner::showSuccessBanner(t().orderHandlingOrderDeliveryWarehouseChangesSavedText());
    });
}

// The order passed in only names what to load; the one answered comes from the dialog's state, so
// a caller should go on with that.
QCoro::Task<std::optional<Order>> OrderDeliverDialog::open(QWidget *context, Order order,
    OrderDeliverRepositories repositories, std::optional<QString> deliveryUid)
{
    auto *dialog
        = new OrderDeliverDialog(std::move(order), std::move(deliveryUid), repositories, context);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}
