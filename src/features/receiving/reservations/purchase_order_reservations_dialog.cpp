/*
 * Shows the reservations of a purchase order in an items dialog and turns the cubit's state
 * changes into an overlay, a summary and a close result. reservationsDialogArgs hands free builder
 * functions to the generic dialog; they read the cubit's state and call back into the cubit.
 * onCubitState follows the submission status: progress shows the overlay, completion starts
 * showSummary. Both showSummary and onCloseRequested end in closeWithOrder, which passes the
 * current purchase order to whoever awaits open(). The coroutines hold the dialog in a QPointer
 * and test it again after each await, because it can be destroyed meanwhile.
 */
#include "features/receiving/reservations/purchase_order_reservations_dialog.h"
#include "features/receiving/receiving_links.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/receiving/column_title_width.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_icon_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using ReservationsDialog = GlobalItemsActionDialog<PurchaseOrderReservationsCubit>;
using ReservationRows = GlobalItemsActionDialogRows<PurchaseOrderReservationsCubit>;
using ReservationRow = PurchaseOrderReservationActionItem;
using ReservationsState = PurchaseOrderReservationsState;
using Type = PurchaseOrderReservationsActionTypeENUM;

// Shared by reservationsHeader and reservationRowBody, so that captions and cells line up; the
// columns have to be added in the same order in both.
constexpr ListColumnConfig kReservationSku = columnFlex(1).centeredLeft();
constexpr ListColumnConfig kDescription = columnFlex(4).centeredLeft();

// Quantities are held in hundredths. 300 becomes "3", 1250 gets one decimal (12.5) and 1225 two
// (12.25), with the decimal sign of the default locale.
QString quantityText(qint64 hundredths)
{
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return QLocale().toString(double(hundredths) / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
}

QLabel *reservationsLabel(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    // QLabel otherwise detects markup by itself, and a product name that looks like HTML would be
    // rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// True when goods have arrived on a line that still has a reservation not moved to a warehouse.
// The top area uses it for its notice, and it looks at the whole order, not at the selected rows.
bool hasUnhandledReceivedReservations(const PurchaseOrder &order)
{
    for (const PurchaseOrderItem &line : order.items) {
        // Nothing has come in on this line, so its reservations cannot be acted on yet.
        if (line.quantityReceived <= 0)
            continue;
        for (const OrderItemReservation &reservation : line.reservations) {
            if (reservation.reservationType == SalesReservationTypeENUM::purchaseorder
                || reservation.reservationType == SalesReservationTypeENUM::purchaseOrderConfirmed)
                return true;
        }
    }
    return false;
}

void openOrder(QWidget *context, const Order &order, bool viewMode, bool hideActions)
{
    // The screen is reached through a registered link; without one the click or key does nothing.
    const auto &open = screenLinks<ReceivingLinks>().openOrderDetails;
    if (!open)
        return;
    startFlow(context, open(context, order, viewMode, hideActions));
}

QWidget *reservationsTopArea(ReservationsDialog::Context &, const ReservationsState &state)
{
    // Before the order is loaded an empty one stands in, so the area can be built without a
    // number, supplier or notice.
    const PurchaseOrder order = state.purchaseOrder.data.value_or(PurchaseOrder {});
    GlobalItemsActionDialogPurchaseOrderTop options;
    if (hasUnhandledReceivedReservations(order))
        options.information = t().purchaseOrderReservationHasUnhandledReservationsInformation();
    // An empty supplier name is passed as no value rather than as an empty text.
    return GlobalItemsActionDialogTopWidget::purchaseOrder(std::nullopt, order.purchaseNumber,
        order.supplierName.isEmpty() ? std::nullopt : std::optional<QString>(order.supplierName),
        options);
}

QWidget *reservationsCaption(const QString &text, bool wraps = false)
{
    QLabel *label = reservationsLabel(text, TextStyleRole::labelLarge);
    label->setWordWrap(wraps);
    return label;
}

ListColumnConfig reservedQuantityColumn()
{
    // Both captions go into one calculation, so the reserved and received columns come out equally
    // wide in whichever language is shown. Header and rows call this same function, which keeps
    // them aligned.
    return columnWidth(fittedColumnWidth(70, { t().reserved(), t().received() })).centered();
}

ListColumnConfig readyColumn()
{
    return columnWidth(fittedColumnWidth(140, { t().readyToBeDeliveredOut() }, true)).centered();
}

// Builds the caption row with the select-all box and keeps that box in step with the cubit. It
// also moves the keyboard focus when the selection becomes complete or stops being so.
QWidget *reservationsHeader(ReservationsDialog::Context &context)
{
    auto *columns = new ListBodyColumns;
    columns->add(reservationsCaption(t().reserved()), reservedQuantityColumn());
    columns->add(reservationsCaption(t().received()), reservedQuantityColumn());
    columns->add(reservationsCaption(t().readyToBeDeliveredOut(), true), readyColumn());
    columns->add(reservationsCaption(t().sku()), kReservationSku);
    columns->add(reservationsCaption(t().description()), kDescription);
    auto *header = new GlobalListHeaderWidget({
        .checkbox = true,
        .columns = columns,
        .onSelectAll =
            [cubit = QPointer<PurchaseOrderReservationsCubit>(context.cubit)] {
                // The callback can run after the cubit is gone, hence the guarded pointer.
                if (cubit)
                    startFlow(cubit, cubit->onItemSelectionToggledAll());
            },
        .selectAllValue = context.cubit->state().isAllSelected(),
    });
    // The header is the context object of the connection below, so the connection ends with it
    // when the list is rebuilt.
    header->setObjectName(QStringLiteral("reservationsTableHeader"));
    // Everything marked: on to the actions; otherwise back to the rows
    // unless a row has the focus already.
    QObject::connect(context.cubit, &CubitBase::stateChanged, header,
        [header, cubit = context.cubit,
            manager = QPointer<ReservationsDialog::FocusManager>(context.focusManager),
            was = std::make_shared<bool>(context.cubit->state().isAllSelected())] {
            // The cubit is captured as a plain pointer because it is the sender and exists while
            // its signal is delivered; the focus manager is a separate object and is guarded.
            const bool all = cubit->state().isAllSelected();
            header->setSelectAllValue(all);
            // State changes arrive for many reasons, such as another warehouse or action.
            // Comparing with the remembered value moves the focus only when the select-all value
            // flips; without it each change would pull the focus away. The value is shared through
            // a pointer because the lambda's own captures are const.
            if (all == *was || !manager)
                return;
            *was = all;
            if (all)
                manager->selectedActionInitialFocusNode()->requestFocusDelayed();
            else if (!manager->isAnyItemsFocused())
                manager->focusFirstItem();
        });
    return header;
}

QWidget *readyCell(const ReservationRow &row)
{
    // An empty widget still fills the cell, so the following columns keep their places.
    if (!row.isHandled())
        return new QWidget;
    // A button used as a picture: its click handler is empty, and it takes no focus so that the
    // keyboard does not stop on it. The accessible name stands in for the missing text.
    auto *done = new KitIconButton(KitIcon::checkCircle, 24, true, [] {});
    done->setFocusPolicy(Qt::NoFocus);
    done->setColor([] { return QColor(0xFF089F3F); });
    done->setAccessibleName(t().readyToBeDeliveredOut());
    return done;
}

// Compares what handled and selected rows need of a product with what was received of it, over the
// whole order. With 300 received, a handled row of 200 and a selected row of 200, 400 is needed
// and the text names 4 and 3. Every row of that product gets the warning, selected or not.
std::optional<QString> shortageWarning(const ReservationsState &state, const ReservationRow &row)
{
    // A shortage matters only for setting goods as ready, so texting and printing alone bring no
    // warning.
    if (!state.isActionTypeSelected(Type::readyToBeDeliveredOut))
        return std::nullopt;
    const QString product = row.item.purchaseOrderItem.productUid;
    const qint64 needed = state.getTotalNeededQuantity(product);
    const qint64 received = state.getTotalReceivedQuantity(product);
    // Needing exactly what was received is enough.
    if (needed <= received)
        return std::nullopt;
    return t().purchaseOrderReservationItemNotEnoughToSetAsReadyToBeDeliveredOutWarning(
        quantityText(needed), quantityText(received));
}

QWidget *reservationRowBody(const ReservationsState &state, const ReservationRow &row,
    const std::optional<QString> &warning)
{
    const PurchaseOrderItem &line = row.item.purchaseOrderItem;
    auto *cells = new ListBodyColumns;
    cells->add(
        reservationsLabel(quantityText(row.item.reservation.quantity)), reservedQuantityColumn());
    cells->add(reservationsLabel(quantityText(line.quantityReceived)), reservedQuantityColumn());
    cells->add(readyCell(row), readyColumn());
    cells->add(reservationsLabel(line.productSku), kReservationSku);
    // Name and warning are stacked in one cell, so a warning makes the row taller without shifting
    // the other columns.
    auto *description = new QWidget;
    auto *column = new QVBoxLayout(description);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    QLabel *name = reservationsLabel(line.productName);
    name->setWordWrap(true);
    column->addWidget(name);
    // The same optional decides isWarning in rowWidget, so the text and the marking of the row
    // appear together.
    if (warning) {
        QLabel *text = reservationsLabel(*warning, TextStyleRole::bodySmall);
        text->setObjectName(QStringLiteral("reservationShortageWarning"));
        text->setWordWrap(true);
        text->setProperty("tone", QStringLiteral("warning"));
        column->addWidget(text);
    }
    (void)state;
    cells->add(description, kDescription);
    return cells;
}

// Builds the box above a group of rows with the order number, a button that opens the order and,
// if it applies, a chip about goods awaited elsewhere. Any row of the group would do as the
// source, since they carry the same sales order.
QWidget *groupHeading(
    QWidget *owner, const ReservationsState &state, const ReservationRow &row, bool first)
{
    const Order &order = row.item.order;
    auto *outer = new QWidget;
    auto *spaced = new QVBoxLayout(outer);
    // The gap of 16 separates a group from the one above it; the first group has nothing above and
    // gets none.
    spaced->setContentsMargins(0, first ? 0 : 16, 0, 4);
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("reservationOrderHeading"));
    box->setFrameShape(QFrame::StyledPanel);
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(12, 6, 12, 6);
    line->setSpacing(8);
    line->addWidget(reservationsLabel(t().order()));
    // Clicking the number copies it. The text is captured by value, as the row passed in need not
    // live until the click.
    auto *number
        = new GlobalButtonText({ .label = order.orderNumber }, [number = order.orderNumber] {
              GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(number);
          });
    number->setFocusPolicy(Qt::NoFocus);
    number->setAccessibleName(t().orderNumber() + u' ' + order.orderNumber);
    line->addWidget(number);
    // The click comes later than this call, when the dialog may already be gone.
    QPointer<QWidget> context(owner);
    // order is a reference into the row, and capturing it by value makes the copy the handler
    // needs.
    auto *show = new GlobalButtonText(
        { .label = t().showMore(), .icon = KitIcon::visibility }, [context, order] {
            // Opens the order for viewing with its actions hidden, unlike the key binding in
            // rowWidget, which passes false for both.
            if (context)
                openOrder(context, order, true, true);
        });
    show->setToolTip(t().showOrderButton());
    show->setObjectName(QStringLiteral("reservationShowOrder"));
    line->addWidget(show);
    if (state.salesOrderHasReservationsOnOtherOrderItems(row)) {
        auto *chip = GlobalChipWidget::text(
            t().purchaseOrderReservationSalesOrderHasOtherReservationsWarning(), StatePair::warning,
            true);
        chip->setObjectName(QStringLiteral("reservationOtherReservationsChip"));
        line->addWidget(chip);
    }
    line->addStretch(1);
    spaced->addWidget(box);
    return outer;
}

QWidget *rowWidget(ReservationsDialog::Context &context, const ReservationRow &row)
{
    const ReservationsState &state = context.cubit->state();
    // Worked out once and used for both the body and the row's warning flag.
    const std::optional<QString> warning = shortageWarning(state, row);
    auto *widget = ReservationRows::rowWidget(context, row, reservationRowBody(state, row, warning),
        { .isWarning = warning.has_value(),
            .accessibleName
            = row.item.purchaseOrderItem.productName + u' ' + row.item.order.orderNumber });
    // The builder receives a row without its position, so the position is looked up by itemUid. If
    // the row is not found, index stays -1 and no heading is added.
    qsizetype index = -1;
    for (qsizetype i = 0; i < state.allItems.size(); ++i) {
        if (state.allItems.at(i).itemUid() == row.itemUid()) {
            index = i;
            break;
        }
    }
    if (state.getReservationOrderDetails(index)) {
        // The heading is put on top inside the first row's own widget, so it is not an entry of
        // the list and needs no handling in selection or focus. A widget with another kind of
        // layout gets no heading.
        if (auto *column = qobject_cast<QVBoxLayout *>(widget->layout()))
            column->insertWidget(0, groupHeading(context.dialog, state, row, index == 0));
    }
    // Copied for the key handler, which outlives the row reference passed to this function.
    const Order order = row.item.order;
    QPointer<QWidget> dialog(context.dialog);
    // The handler sits on the list item, so the key opens the order of the row that has the focus.
    addKeyHandler(widget->listItem(),
        shortcutsHandler(ShortcutsHelper::createBindings(
            { ShortcutsHelper::defined().showDetails.bind([dialog, order] {
                if (dialog)
                    openOrder(dialog, order, false, false);
            }) })));
    return widget;
}

QWidget *rowsBuilder(ReservationsDialog::Context &context)
{
    return new ReservationRows(
        context, { .header = reservationsHeader(context), .rowBuilder = rowWidget });
}

// Rebuilds the action area from the state: a checkbox per enabled action, the warehouse choice
// when it is needed, and the confirm button last. Actions that are not enabled get no box at all.
QList<QWidget *> reservationActions(ReservationsDialog::Context &context,
    const ReservationsState &state, ReservationsDialog::Submit submit)
{
    QList<QWidget *> widgets;
    const QPointer<PurchaseOrderReservationsCubit> cubit(context.cubit);
    for (const Type type : state.enabledActions()) {
        auto *box = new GlobalCheckboxListTileWidget({
            .title = label(type),
            .value = state.isActionTypeSelected(type),
            .onChanged =
                [cubit, type](bool) {
                    // The box's new value is ignored; the cubit toggles according to its own
                    // state, which then sets the value the box shows.
                    if (cubit)
                        cubit->onActionTypeToggled(type);
                },
        });
        box->setObjectName(QStringLiteral("reservationAction"));
        // The actions share one row: a long title keeps its box whole
        // rather than being squeezed under it.
        box->ensurePolished();
        // Measured after polishing, because the style and font that determine the size hint are
        // applied only then.
        box->setMinimumWidth(box->sizeHint().width());
        widgets << box;
    }
    // The warehouse matters only as the target of the ready action, so the choice comes and goes
    // with that checkbox.
    if (state.isActionTypeSelected(Type::readyToBeDeliveredOut)) {
        auto *warehouse = new GlobalDropDownButtonWidget<WarehouseAccess>(
            { .items = state.warehouses,
                .itemLabel = [](const WarehouseAccess &a) { return a.warehouseName; },
                .value = state.selectedWarehouse,
                .onChanged =
                    [cubit](const std::optional<WarehouseAccess> &access) {
                        // An empty choice is ignored, so a warehouse can be replaced here but not
                        // cleared.
                        if (cubit && access)
                            cubit->onWarehouseChanged(*access);
                    } },
            { .labelText = t().warehouse(), .isRequired = true, .width = 240 });
        warehouse->setObjectName(QStringLiteral("reservationWarehouse"));
        warehouse->setAccessibleName(t().warehouse());
        widgets << warehouse;
    }
    auto *confirm = GlobalButtonPrimary::submit(std::move(submit),
        { .label = t().confirm(),
            .fixedWidth = 200,
            .disabled = state.selectedActionTypes.isEmpty() });
    confirm->setObjectName(QStringLiteral("reservationConfirm"));
    widgets << confirm;
    return widgets;
}

// The base class needs these arguments before the dialog itself is constructed. The close callback
// therefore holds a shared, still empty pointer, which the constructor fills in afterwards.
ReservationsDialog::Args reservationsDialogArgs(
    std::shared_ptr<QPointer<PurchaseOrderReservationsDialog>> self)
{
    ReservationsDialog::Args args;
    args.title = t().reservations();
    args.onClose = [self] {
        // Empty until the constructor body has run, and empty again once the dialog is destroyed;
        // in both cases the request is dropped.
        if (*self)
            (*self)->onCloseRequested();
    };
    args.topBuilder = reservationsTopArea;
    args.selectedActionsBuilder = reservationActions;
    args.validateSubmit = [](ReservationsDialog::Context &, const ReservationsState &state) {
        // Submitting takes at least one selected row and one chosen action.
        return !state.selectedItems().isEmpty() && !state.selectedActionTypes.isEmpty();
    };
    args.listBuilder = rowsBuilder;
    return args;
}

// Hands back the order held by the cubit, which is the reloaded one after goods were set as ready,
// so the caller can refresh its view. If loading failed there is no order and the dialog closes
// without a result.
void closeWithOrder(PurchaseOrderReservationsDialog *dialog)
{
    if (const auto &order = dialog->cubit()->state().purchaseOrder.data)
        dialog->closeWith(*order);
    else
        dialog->closeWithoutResult();
}

QCoro::Task<> closeReservationsDialog(QPointer<PurchaseOrderReservationsDialog> dialog)
{
    if (!dialog)
        co_return;
    // Only a remaining selection is worth a question; otherwise the dialog closes at once.
    if (dialog->cubit()->state().isAnySelected()) {
        const std::optional<bool> answer = co_await GlobalConfirmDialog::open(dialog,
            GlobalConfirmDialogType::close, { .title = closeConfirmationText(t().reservations()) });
        if (!dialog)
            co_return;
        // Cleared before the answer is looked at, so that after a refusal the dialog can be asked
        // to close again. If it stayed set, onCloseRequested would ignore each later attempt.
        dialog->setProperty("closing", false);
        // Dismissing the question without an answer counts as no.
        if (!answer.value_or(false))
            co_return;
    }
    closeWithOrder(dialog);
}

// Takes the result by value, because the cubit's state may change while the summary is open.
QCoro::Task<> showSummary(QPointer<PurchaseOrderReservationsDialog> dialog,
    PurchaseOrderReservationActionSubmissionResult result)
{
    if (!dialog)
        co_return;
    const std::optional<bool> confirmed
        = co_await PurchaseOrderReservationsSubmissionCompleteDialog::open(
            dialog, std::move(result));
    // Confirming the summary closes the reservations dialog too, while any other answer returns to
    // it, for instance to retry a failed action. The visibility test covers a dialog that was
    // closed in the meantime but not yet deleted.
    if (dialog && confirmed.value_or(false) && dialog->isVisible())
        closeWithOrder(dialog);
}

} // namespace

PurchaseOrderReservationsDialog::PurchaseOrderReservationsDialog(PurchaseOrder purchaseOrder,
    QList<PurchaseOrderReservationsActionTypeENUM> initialSelectedActionTypes,
    PurchaseOrderReservationsRepositories repositories, QWidget *parent)
    : PurchaseOrderReservationsDialog(new PurchaseOrderReservationsCubit(std::move(purchaseOrder),
                                          std::move(initialSelectedActionTypes), repositories),
        repositories, parent, std::make_shared<QPointer<PurchaseOrderReservationsDialog>>())
{
}

PurchaseOrderReservationsDialog::PurchaseOrderReservationsDialog(
    PurchaseOrderReservationsCubit *holder, PurchaseOrderReservationsRepositories repositories,
    QWidget *parent)
    : PurchaseOrderReservationsDialog(
        holder, repositories, parent, std::make_shared<QPointer<PurchaseOrderReservationsDialog>>())
{
}

// The other constructors delegate here so that one shared pointer reaches both the arguments of
// the base class and the body, which could not get at a pointer created inside the initializer.
PurchaseOrderReservationsDialog::PurchaseOrderReservationsDialog(
    PurchaseOrderReservationsCubit *holder, PurchaseOrderReservationsRepositories repositories,
    QWidget *parent, std::shared_ptr<QPointer<PurchaseOrderReservationsDialog>> self)
    : GlobalItemsActionDialog(holder, { repositories.warehouses, repositories.stock },
        reservationsDialogArgs(self), parent)
{
    *self = this;
    setObjectName(QStringLiteral("purchaseOrderReservationsDialog"));
    // Listening starts after the base is built, so onCubitState sees later changes and not the
    // state the cubit starts with.
    cubit()->listen(this,
        [this](const PurchaseOrderReservationsState &previous,
            const PurchaseOrderReservationsState &current) { onCubitState(previous, current); });
}

void PurchaseOrderReservationsDialog::onCloseRequested()
{
    // A second request while the question is open would stack another one, and closing during a
    // submission would lose its summary. An unset property reads as false, so nothing has to be
    // initialised.
    if (property("closing").toBool() || cubit()->state().actionSubmissionState.isInProgress())
        return;
    setProperty("closing", true);
    startFlow(this, closeReservationsDialog(QPointer<PurchaseOrderReservationsDialog>(this)));
}

void PurchaseOrderReservationsDialog::onCubitState(
    const PurchaseOrderReservationsState &previous, const PurchaseOrderReservationsState &current)
{
    const auto &was = previous.actionSubmissionState;
    const auto &now = current.actionSubmissionState;
    // Only a change of status matters. Other state changes keep it, and without this test each of
    // them after a submission would open the summary again. A repeated submission passes through
    // progress first, so its completion is noticed.
    if (was.status == now.status)
        return;
    if (now.isInProgress()) {
        GlobalLoadingOverlayWidget::of(this).show();
        return;
    }
    // Hidden on any way out of progress and before the summary opens, so that the overlay does not
    // cover it.
    if (was.isInProgress())
        GlobalLoadingOverlayWidget::of(this).hide();
    if (now.isComplete() && now.data)
        startFlow(this, showSummary(QPointer<PurchaseOrderReservationsDialog>(this), *now.data));
}

// Resolves when the dialog closes: with the order passed to closeWith, or empty if it closed
// without a result. The given order only identifies what to load, as the cubit fetches it anew.
QCoro::Task<std::optional<PurchaseOrder>> PurchaseOrderReservationsDialog::open(QWidget *context,
    PurchaseOrder purchaseOrder, PurchaseOrderReservationsRepositories repositories,
    QList<PurchaseOrderReservationsActionTypeENUM> initialSelectedActionTypes)
{
    auto *dialog = new PurchaseOrderReservationsDialog(
        std::move(purchaseOrder), std::move(initialSelectedActionTypes), repositories, context);
    co_return co_await GlobalDialog::awaitResult<PurchaseOrder>(dialog);
}

// Summary ---------------------------------------------------------------------

QWidget *PurchaseOrderReservationsSubmissionCompleteDialog::body(
    const PurchaseOrderReservationActionSubmissionResult &result)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // One box per attempted action, in the order they ran; a submission can show a success and a
    // failure side by side.
    for (const auto &[type, failure] : result.results) {
        auto *box = new QFrame;
        box->setObjectName(failure ? QStringLiteral("reservationActionFailed")
                                   : QStringLiteral("reservationActionSucceeded"));
        box->setFrameShape(QFrame::StyledPanel);
        if (failure) {
            // A widget does not paint its palette's window colour by itself, so without this the
            // error background would not show.
            box->setAutoFillBackground(true);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Window, stateColors(StatePair::error).background);
            box->setPalette(palette);
        }
        auto *inner = new QVBoxLayout(box);
        inner->setContentsMargins(12, 8, 12, 8);
        auto *line = new QHBoxLayout;
        line->addWidget(reservationsLabel(successText(type)), 1);
        auto *mark
            = new KitIconButton(failure ? KitIcon::close : KitIcon::checkCircle, 22, true, [] {});
        mark->setFocusPolicy(Qt::NoFocus);
        // Copied into a plain bool because the colour callback is kept by the button, while
        // failure refers to a result that may be gone when the button is painted.
        const bool failed = failure.has_value();
        mark->setColor(
            [failed] { return failed ? stateColors(StatePair::error).text : QColor(0xFF089F3F); });
        line->addWidget(mark);
        inner->addLayout(line);
        if (failure) {
            QLabel *text = reservationsLabel(*failure, TextStyleRole::bodySmall);
            text->setWordWrap(true);
            text->setProperty("tone", QStringLiteral("error"));
            inner->addWidget(text);
        }
        column->addWidget(box);
    }
    return content;
}

QCoro::Task<std::optional<bool>> PurchaseOrderReservationsSubmissionCompleteDialog::open(
    QWidget *context, PurchaseOrderReservationActionSubmissionResult result)
{
    // The body is built before the dialog is awaited, and its labels hold their own copies of the
    // texts.
    co_return co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::close,
        { .title = t().reservations(), .bodyContent = body(result), .width = 460 });
}
