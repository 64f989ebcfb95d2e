/*
 * Draws the credit dialog from the state of an OrderCreditCubit and turns user input into calls on
 * that cubit, so rows and action bar keep no data of their own. Submitting runs submitWithPin(),
 * then the PIN confirmation, then the cubit's onSubmitted(); the outcome comes back through
 * onCubitState(), which shows an error or closes the dialog with the credit order. Closing runs
 * onCloseRequested(), which may ask first and has a credit order left by a failed submission
 * deleted. The flows suspend while dialogs and requests are open, so they hold the dialog through
 * a QPointer and test it again after waiting. Two dynamic properties, "confirmingPin" and
 * "closing", keep a second press from starting the same flow twice.
 */
#include "features/orders/order_credit/order_credit_dialog.h"

#include "data/repository/auth_repository.h"
#include "data/support/enums/client_enums.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/session/user_manager.h"
#include "features/orders/ui_functions/unallowed_items_dialog.h"
#include "features/shared/device_context.h"
#include "features/shared/items_action/sale_order_items_action.h"
#include "features/shared/pin_confirmation/confirm_password_dialog.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QLabel>
#include <QScrollArea>

namespace {

using Dialog = GlobalItemsActionDialog<OrderCreditCubit>;
using Rows = GlobalItemsActionDialogRows<OrderCreditCubit>;

// Room for a discount line ("Rabatt (10%) 44,70") under the price.
constexpr ListColumnConfig kPrice = columnFlex(2).centeredRight();
// Used by the information dialog on lines that cannot be credited, not by the main table.
constexpr ListColumnConfig kCanBeCredited = columnFlex(3).centeredLeft();

// The table's columns in order, each titled; every column is at least as
// wide as its title in the language shown.
namespace col {
// Positions in the list that titledColumns() returns, and so in columns(). The two must keep the
// same order and length: a title inserted without its name here shifts the widths of the cells
// after it.
enum : qsizetype { quantity, credited, delivered, image, sku, description, serial, price };
} // namespace col

// The titles are looked up on each call, so widths and header follow the language in use when the
// widgets are built.
QList<TitledColumn> titledColumns()
{
    return { { saleOrderColumns::input, t().quantity() },
        { saleOrderColumns::count, t().credited() },
        { saleOrderColumns::count, t().deliveredOut() }, { saleOrderColumns::input, t().image() },
        { saleOrderColumns::sku, t().sku() }, { saleOrderColumns::description, t().description() },
        { saleOrderColumns::serialnumber, t().serialnumber() }, { kPrice, t().price() } };
}

// Rows take their widths from here while the header is given titledColumns() itself; both start
// from the same list, which keeps cells under their titles.
QList<ListColumnConfig> columns()
{
    return columnsHoldingTitles(titledColumns(), TextStyleRole::labelLarge);
}

OrderCreditDialog *creditDialogOf(Dialog::Context &context)
{
    // The cast holds because dialogArgs() is used only by OrderCreditDialog's own constructor, so
    // the context belongs to such a dialog.
    return static_cast<OrderCreditDialog *>(context.dialog);
}

QWidget *inputCell(Dialog::Context &context, const OrderCreditActionItem &row)
{
    // Tested before isAllowed(), which is false for a finished line too: in the other order a
    // fully credited line would get the "cannot be credited" button instead of the tick.
    if (row.isFinished()) {
        auto *done = new KitIconButton(KitIcon::checkCircle, 24, true, [] {});
        // The tick does nothing when pressed, so it is kept out of the keyboard path between
        // quantity fields.
        done->setFocusPolicy(Qt::NoFocus);
        done->setAccessibleName(t().credited());
        return done;
    }
    if (row.isAllowed()) {
        const OrderItem line = row.item;
        // Quantities are hundredths but the field's limit is in units, given as a magnitude.
        // Ordered 300 with 100 credited leaves 200, so the limit is 2.0. Ordered -200 with none
        // credited leaves -200 and a bound of -2.0, which is negated to 2.0 while forceNegative
        // supplies the sign.
        const bool negative = line.quantityOrdered < 0;
        const double bound = double(row.quantityUnfinished()) / 100.0;
        auto *field = new GlobalListItemNumberFieldWidget({
            .value = row.inputDetails.quantity,
            .onChanged =
                [cubit = QPointer<OrderCreditCubit>(context.cubit), uid = line.orderItemUid](
                    qint64 hundredths) {
                    // The quantity is passed even when it is 0, so typing sets the amount and is
                    // not taken for a toggle; the serial number is left out of the update.
                    if (cubit)
                        startFlow(cubit, cubit->onItemChanged(uid, { hundredths, std::nullopt }));
                },
            .onSubmitted =
                [manager = QPointer<Dialog::FocusManager>(context.focusManager)] {
                    // Enter moves on to the next field, so quantities can be typed down the list
                    // without the mouse.
                    if (manager)
                        manager->onFocusNext();
                },
            .allowDecimals = true,
            .allowNegative = negative,
            .forceNegative = negative,
            .maxAmount = negative ? -bound : bound,
            .accessibleName = t().quantity() + u' ' + line.name,
        });
        return field;
    }
    // The button keeps its own copy of the line, because the press comes after this function has
    // returned and the row reference may be gone by then.
    auto *info = new KitIconButton(KitIcon::infoOutline, 24, true,
        [dialog = QPointer<Dialog>(context.dialog), line = row.item] {
            if (dialog)
                startFlow(dialog, openUnallowedCreditItemsDialog(dialog, { line }));
        });
    info->setObjectName(QLatin1StringView(GlobalItemsActionDialogActionItemWidget::kWhyButtonName));
    info->setAccessibleName(t().canNotBeCredited() + u' ' + row.item.name);
    return info;
}

QWidget *priceCell(const OrderItem &line)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Truncated toward zero, as the backend's own line price.
    const qint64 linePrice = line.quantityOrdered * line.itemPrice / 100;
    // A quantity of 150 (1.5 units) at a price of 999 gives 149850 / 100 = 1498, and -150 gives
    // -1498. The division removes only the hundredths of the quantity, so the result stays in the
    // unit of the price.
    QLabel *price = saleOrderCellText(toPrice(linePrice).displayable());
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(price);
    // With a discount the cell grows to three lines: the full price struck through, the discount,
    // and the total. The total is the order line's own totalPrice and is not worked out from the
    // two above it.
    if (line.totalDiscountAmount != 0) {
        price->setObjectName(QStringLiteral("creditLinePriceStruck"));
        price->setStyleSheet(QStringLiteral("color: #D5110F; text-decoration: line-through;"));
        // The percentage is held in hundredths, so 1000 is shown as (10%). At 0 or below the
        // discount is a plain amount and gets a label without a percentage.
        const QString prefix = line.itemDiscountPercentage <= 0
            ? t().discountAmount()
            : t().discount() + QStringLiteral(" (%1%)").arg(line.itemDiscountPercentage / 100);
        QLabel *discount
            = saleOrderCellText(prefix + u' ' + toPrice(line.totalDiscountAmount).displayable());
        discount->setStyleSheet(QStringLiteral("color: #089F3F;"));
        discount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        column->addWidget(discount);
        QLabel *total = saleOrderCellText(toPrice(line.totalPrice).displayable());
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        column->addWidget(total);
    }
    return cell;
}

QWidget *serialnumberCell(const OrderCreditActionItem &row)
{
    // The chip marks a serial number still to be entered; once one is there, or when none is
    // required, the cell shows the text itself, which may be empty.
    if (row.item.isSerialnumberRequiredInCredit() && row.inputDetails.serialnumber.isEmpty())
        return GlobalChipWidget::text(
            t().required(), ColorPair { QColor(0xFF8F6600), QColor(0xFFF7E8D3) }, true);
    return saleOrderCellText(row.inputDetails.serialnumber);
}

QWidget *alreadyCredited(Dialog::Context &context, const OrderCreditActionItem &row)
{
    // Both "not loaded or no links" and "no orders found" give a null widget, which rowBody()
    // takes as nothing to add under the row.
    const auto orders = context.cubit->state().getAlreadyCreditedOrdersForOrderItem(row.item);
    if (!orders || orders->isEmpty())
        return nullptr;
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("alreadyCreditedOrders"));
    auto *column = new QVBoxLayout(box);
    const QList<ListColumnConfig> columnOf = columns();
    // The left margin steps over the quantity column; 70 stands in when that column has no fixed
    // width.
    column->setContentsMargins(16 + columnOf[col::quantity].width.value_or(70), 8, 0, 0);
    // Each credit's quantity stands under the credited count.
    column->setSpacing(4);
    for (const Order &order : *orders) {
        auto *line = new QHBoxLayout;
        line->setSpacing(8);
        // The credit order's own line that links back to this row. Its quantity is negative, so
        // the sign is dropped: -200 is shown as 2. An order without such a line shows 0.
        const auto linked = order.getOrderItemCreditLinkedTo(row.item.orderItemUid);
        QLabel *quantity
            = saleOrderCellText(creditQuantityText(linked ? std::abs(linked->quantityOrdered) : 0));
        quantity->setFixedWidth(columnOf[col::credited].width.value_or(80));
        quantity->setAlignment(Qt::AlignCenter);
        line->addWidget(quantity);
        // The number becomes a button only when the dialog was given a way to open orders;
        // otherwise it is plain text. The button copies the callback and the order, since it is
        // pressed long after this loop has ended.
        const auto *credit = dynamic_cast<const OrderCreditDialog *>(context.dialog);
        if (credit && credit->openOrderReadOnly()) {
            auto *number = new GlobalButtonText(ButtonArgs { .label = order.orderNumber },
                [open = credit->openOrderReadOnly(), dialog = QPointer<QWidget>(context.dialog),
                    order] {
                    if (dialog)
                        open(dialog, order);
                });
            number->setObjectName(QStringLiteral("creditedOrderNumber"));
            number->setAccessibleName(t().order() + u' ' + order.orderNumber);
            line->addWidget(number);
        } else {
            line->addWidget(saleOrderCellText(order.orderNumber, TextStyleRole::labelLarge));
        }
        line->addWidget(GlobalChipWidget::text(
            label(order.orderState), ColorPair { QColor(0xFF1D1B20), QColor(0xFFE7E0EC) }, true));
        // settledAt is optional and is read only after this test, so an order that is not settled,
        // or has no settling time, gets no date or user name.
        if (order.settleState == OrderSettleStateENUM::complete && order.settledAt)
            line->addWidget(
                saleOrderCellText(QStringLiteral("(%1 %2 %3)")
                                      .arg(formatDateTime(*order.settledAt), t().outOf().toLower(),
                                          order.tenantUserDisplayName)));
        line->addStretch(1);
        column->addLayout(line);
    }
    return box;
}

QWidget *rowBody(Dialog::Context &context, const OrderCreditActionItem &row)
{
    const OrderItem &line = row.item;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QList<ListColumnConfig> columnOf = columns();
    // The cells are added in the order of the col names, the same order the header uses; moving
    // one means moving its title and its name as well.
    auto *cells = new ListBodyColumns;
    cells->add(inputCell(context, row), columnOf[col::quantity]);
    cells->add(
        saleOrderCellText(QStringLiteral("%1 %2 %3")
                              .arg(creditQuantityText(line.quantityCredited), t().outOf().toLower(),
                                  creditQuantityText(line.quantityOrdered))),
        columnOf[col::credited]);
    cells->add(
        saleOrderCellText(creditQuantityText(line.quantityDelivered)), columnOf[col::delivered]);
    auto *image = new QWidget;
    image->setFixedSize(44, 44);
    cells->add(image, columnOf[col::image]);
    cells->add(saleOrderCellText(line.sku), columnOf[col::sku]);
    cells->add(saleOrderCellText(line.name), columnOf[col::description]);
    cells->add(serialnumberCell(row), columnOf[col::serial]);
    cells->add(priceCell(line), columnOf[col::price]);
    column->addWidget(cells);
    // Credits stand below the cells in the same row body, so they appear and disappear together
    // with their line.
    if (QWidget *credited = alreadyCredited(context, row))
        column->addWidget(credited);
    return body;
}

// Builds the bar for the picked lines: warehouse, return reason, submit button. Both dropdowns
// start from the choice held in the state, so building the bar again does not lose it.
QList<QWidget *> selectedActions(
    Dialog::Context &context, const OrderCreditState &state, Dialog::Submit submit)
{
    QList<QWidget *> actions;
    auto *warehouse = warehouseAccessDropdown({
        .accesses = state.warehouses,
        .selectedWarehouseUid = state.selectedWarehouse
            ? std::optional<QString>(state.selectedWarehouse->warehouseUid)
            : std::nullopt,
        .width = 260,
        .onChanged =
            [cubit = QPointer<OrderCreditCubit>(context.cubit)](
                const std::optional<WarehouseAccess> &chosen) {
                if (cubit)
                    cubit->onWarehouseChanged(chosen);
            },
    });
    warehouse->setObjectName(QStringLiteral("creditWarehouse"));
    warehouse->setAccessibleName(t().selectWarehouse());
    // The check runs when the form is validated, not here, and passes as long as the dropdown
    // shows no error text at that moment.
    context.form->addCheck(warehouse, [warehouse] { return !warehouse->errorText().has_value(); });
    actions << warehouse;

    const auto &reasons = state.creditReasons;
    // The reason has four cases: loading shows an indicator, a failure shows its message, a filled
    // list shows the dropdown, and an empty or absent list shows nothing. Only the dropdown adds a
    // form check, so in the other cases the form does not wait for a reason.
    if (reasons.isInProgress()) {
        actions << new GlobalWorkingIndicatorWidget;
    } else if (reasons.isError()) {
        QLabel *error = saleOrderCellText(
            t().orderCreditSelectWarehouseAndReasonSectionUnableToGetReasonsError() + u'\n'
            + reasons.error.value_or(QString()));
        error->setProperty("role", QStringLiteral("fieldError"));
        actions << error;
    } else if (reasons.data && !reasons.data->isEmpty()) {
        auto *reason = reasonDropdown({
            .reasons = *reasons.data,
            .reasonType = ReasonTypeENUM::return_,
            .selectedCode = state.selectedReturnReason
                ? std::optional<QString>(state.selectedReturnReason->code)
                : std::nullopt,
            .onChanged =
                [cubit = QPointer<OrderCreditCubit>(context.cubit)](
                    const std::optional<Reason> &chosen) {
                    if (cubit)
                        cubit->onReturnReasonChanged(chosen);
                },
        });
        reason->setObjectName(QStringLiteral("creditReturnReason"));
        reason->setAccessibleName(t().returnReason());
        context.form->addCheck(reason, [reason] { return !reason->errorText().has_value(); });
        actions << reason;
    }
    auto *button = GlobalButtonPrimary::submit(
        std::move(submit), { .label = t().orderCreditDialogConfirmButton() });
    button->setObjectName(QStringLiteral("createReturnButton"));
    actions << button;
    return actions;
}

// The arguments are needed to construct the base class, before there is a dialog to capture. The
// callbacks therefore share a holder that is still empty here and is filled in the constructor's
// body; a close request before that, or after the dialog is gone, finds a null pointer and does
// nothing.
Dialog::Args dialogArgs(std::shared_ptr<QPointer<OrderCreditDialog>> self)
{
    Dialog::Args args;
    args.title = t().returnOrExchange();
    args.onClose = [self] {
        if (*self)
            (*self)->onCloseRequested();
    };
    args.topBuilder = [](Dialog::Context &context, const OrderCreditState &state) {
        return saleOrderTopArea<OrderCreditCubit>(context, state,
            state.order.data.value_or(Order {}), &AppLocalizations::hideCreditedItems);
    };
    args.selectedActionsBuilder = selectedActions;
    args.validateSubmit = [](Dialog::Context &context, const OrderCreditState &) {
        // The PIN comes first; the submission follows it (submitWithPin).
        creditDialogOf(context)->submitWithPin();
        // Refusing here keeps the base dialog from submitting by itself; submitAfterPin() starts
        // onSubmitted() once the PIN is confirmed.
        return false;
    };
    // The already-credited orders arrive after the rows: they are drawn
    // under the rows, which are built again when they come.
    args.listBuilder = saleOrderRows<OrderCreditCubit>(
        [](Dialog::Context &context) -> QWidget * {
            return saleOrderTitledHeader(context.cubit, titledColumns());
        },
        rowBody,
        [](const OrderCreditState &state) {
            // A key that changes when the rows need building again: the load status, then the
            // order uids, as in "status,uidA,uidB". The status sets a finished load without orders
            // apart from one still running. A change inside an order that keeps its uid does not
            // change the key.
            const auto &credited = state.alreadyCreditedOrderItemsOrders;
            QStringList uids { QString::number(int(credited.status)) };
            for (const Order &order : credited.data.value_or(QList<Order> {}))
                uids << order.orderUid;
            return uids.join(u',');
        });
    return args;
}

QCoro::Task<> submitAfterPin(QPointer<OrderCreditDialog> dialog, AuthRepository *auth)
{
    // The dialog may be destroyed while the PIN is asked for, hence the test right after. The flag
    // is cleared whether or not the PIN was confirmed, or the submit button would stay dead after
    // a cancelled PIN.
    const bool confirmed = co_await confirmCreditPin(dialog, *auth);
    if (!dialog)
        co_return;
    dialog->setProperty("confirmingPin", false);
    // A dialog hidden in the meantime must not go on to create a credit order. The submission is
    // started on the cubit, which runs it, and not on the dialog.
    if (confirmed && dialog->isVisible())
        startFlow(dialog->cubit(), dialog->cubit()->onSubmitted());
}

QCoro::Task<> closeCreditDialog(QPointer<OrderCreditDialog> dialog)
{
    if (!dialog)
        co_return;
    OrderCreditCubit *cubit = dialog->cubit();
    // With nothing picked there is no input to lose, so the question is skipped.
    if (cubit->state().isAnySelected()) {
        const std::optional<bool> answer
            = co_await GlobalConfirmDialog::open(dialog, GlobalConfirmDialogType::close,
                { .title = closeConfirmationText(t().returnOrExchange()) });
        // Only a refusal clears "closing", so that closing can be asked for again. On the other
        // paths it stays set, which ignores further presses until the dialog has closed.
        if (!dialog || !answer.value_or(false)) {
            if (dialog)
                dialog->setProperty("closing", false);
            co_return;
        }
    }
    // Asked independently of the picked lines: the user may have cleared them after a failed
    // submission that left an order behind.
    if (dialog->cubit()->mayHaveLeftACreditOrder()) {
        GlobalLoadingOverlayWidget::of(dialog).show();
        const std::optional<QString> failure
            = co_await dialog->cubit()->discardIncompleteCreditOrder();
        if (dialog)
            GlobalLoadingOverlayWidget::of(dialog).hide();
        // The number lets staff find the order and remove it by hand.
        const std::optional<Order> incomplete
            = dialog ? dialog->cubit()->state().incompleteCreditOrder : std::nullopt;
        // After a failed delete the order is still in the state, so the banner reads like "Order
        // 1042: message"; with no order there, the message stands alone. A failure does not hold
        // the dialog open: it closes below all the same.
        if (failure)
            GlobalBanner::showErrorBanner(
                (incomplete ? t().order() + u' ' + incomplete->orderNumber + QStringLiteral(": ")
                            : QString())
                + *failure);
    }
    if (dialog)
        dialog->closeWithoutResult();
}

} // namespace

QString creditQuantityText(qint64 hundredths)
{
    // Whole units lose their decimals: 100 gives 1 and -200 gives -2.
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    // One decimal where the last digit is 0, otherwise two: 150 gives 1.5, 125 gives 1.25, -150
    // gives -1.5. QString::number() writes a point in every language.
    return QString::number(double(hundredths) / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
}

QCoro::Task<bool> confirmCreditPin(QWidget *context, AuthRepository &auth)
{
    // The widget can be destroyed while the sign-in is under way; the banner is then left out, but
    // the answer is still false.
    QPointer<QWidget> guard(context);
    if (!co_await onConfirmPassword(context, /*returnMode=*/true))
        co_return false;
    // Without this tenant setting the local confirmation is enough and no sign-in is sent.
    if (!shared_device::info().tenant.appSettings.requirePinCodeForCredit)
        co_return true;
    // The backend checks the PIN as well: signing in again gives a user
    // token minted now, which the credit lines carry as their proof.
    const VivoDudu user = UserManager::instance().user();
    // Whatever the sign-in throws ends as false, so callers need no error handling of their own.
    // The message has to be taken inside the handler, where the current exception is still
    // available.
    try {
        co_await auth.login(user.password.reveal(), user.username);
    } catch (...) {
        if (guard)
            GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
        co_return false;
    }
    co_return true;
}

// The cubit made here starts loading at once, before the dialog is shown. The repositories are
// held by reference and must outlive the dialog.
OrderCreditDialog::OrderCreditDialog(
    Order order, OrderCreditRepositories repositories, QWidget *parent)
    : OrderCreditDialog(new OrderCreditCubit(order.orderUid, order.storeUid, repositories.orders,
                            repositories.warehouses, repositories.reasons),
        repositories, parent, std::make_shared<QPointer<OrderCreditDialog>>())
{
}

OrderCreditDialog::OrderCreditDialog(
    OrderCreditCubit *holder, OrderCreditRepositories repositories, QWidget *parent)
    : OrderCreditDialog(
        holder, repositories, parent, std::make_shared<QPointer<OrderCreditDialog>>())
{
}

// Both public constructors end here with a fresh holder, because the same one must reach
// dialogArgs() and, once the base class is built, be pointed at this dialog.
OrderCreditDialog::OrderCreditDialog(OrderCreditCubit *holder, OrderCreditRepositories repositories,
    QWidget *parent, std::shared_ptr<QPointer<OrderCreditDialog>> self)
    : GlobalItemsActionDialog(
        holder, { repositories.warehouses, repositories.stock }, dialogArgs(self), parent)
    , m_auth(repositories.auth)
    , m_openOrderReadOnly(repositories.openOrderReadOnly)
{
    *self = this;
    setObjectName(QStringLiteral("orderCreditDialog"));
    // The submission is started without anyone awaiting its result in this class; its progress,
    // error and credit order are seen only through this listener.
    cubit()->listen(
        this, [this](const OrderCreditState &previous, const OrderCreditState &current) {
            onCubitState(previous, current);
        });
}

void OrderCreditDialog::submitWithPin()
{
    // A property that was never set reads as false, so the first press passes. The flag covers the
    // time the PIN is being asked for, the cubit's state the submission after it.
    if (property("confirmingPin").toBool()
        || cubit()->state().createCreditOrderState.isInProgress())
        return;
    // Tested before the PIN, so the user does not enter one for a submission that cannot go out
    // without a warehouse.
    if (!cubit()->state().selectedWarehouse) {
        pointAtWarehouse();
        return;
    }
    setProperty("confirmingPin", true);
    startFlow(this, submitAfterPin(QPointer<OrderCreditDialog>(this), &m_auth));
}

void OrderCreditDialog::onCloseRequested()
{
    // Closing is ignored while the submission runs: its outcome is not known yet, so neither is
    // whether there is a credit order to delete.
    if (property("closing").toBool() || cubit()->state().createCreditOrderState.isInProgress())
        return;
    setProperty("closing", true);
    startFlow(this, closeCreditDialog(QPointer<OrderCreditDialog>(this)));
}

void OrderCreditDialog::pointAtWarehouse()
{
    GlobalBanner::showErrorBanner(t().selectWarehouse());
    // The action bar may not be there, in which case the banner alone has to do. The dropdown is
    // found by the object name selectedActions() gives it; changing the name in one place only
    // would silently stop the focus from moving.
    if (QWidget *actions = selectedActionsSlot() ? selectedActionsSlot()->current() : nullptr) {
        if (auto *warehouse = actions->findChild<QWidget *>(QStringLiteral("creditWarehouse")))
            warehouse->setFocus(Qt::OtherFocusReason);
    }
}

void OrderCreditDialog::onCubitState(
    const OrderCreditState &previous, const OrderCreditState &current)
{
    // Comparing a count lets a second refusal in a row be noticed, 1 to 2, where a flag would
    // already be set.
    if (current.warehouseRequests != previous.warehouseRequests)
        pointAtWarehouse();
    const auto &was = previous.createCreditOrderState;
    const auto &now = current.createCreditOrderState;
    // The listener also hears changes that have nothing to do with the submission, such as a typed
    // quantity; without this test each of them would show an old error again.
    if (was.status == now.status)
        return;
    if (now.isInProgress()) {
        GlobalLoadingOverlayWidget::of(this).show();
    } else if (now.isError()) {
        GlobalLoadingOverlayWidget::of(this).hide();
        const QString message = now.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    } else if (now.isComplete() && now.data) {
        // The overlay goes first, then the dialog closes with the order, which is what open()
        // hands to its caller.
        GlobalLoadingOverlayWidget::of(this).hide();
        closeWith(*now.data);
    } else if (was.isInProgress()) {
        // Covers a submission that ends with neither an error nor an order; without it the overlay
        // would keep blocking the dialog.
        GlobalLoadingOverlayWidget::of(this).hide();
    }
}

QCoro::Task<std::optional<Order>> OrderCreditDialog::open(
    QWidget *context, Order order, OrderCreditRepositories repositories)
{
    // The type awaited must match what onCubitState() passes to closeWith(), an Order;
    // closeWithoutResult() leaves the caller with nothing.
    auto *dialog = new OrderCreditDialog(std::move(order), repositories, context);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}

// The lines are taken by value, so the coroutine has its own copy for as long as the dialog is
// open.
QCoro::Task<> openUnallowedCreditItemsDialog(QWidget *context, QList<OrderItem> orderItems)
{
    co_await GlobalDialog::showAndWait(unallowedCreditItemsDialog(orderItems, context));
}

GlobalDialog *unallowedCreditItemsDialog(const QList<OrderItem> &orderItems, QWidget *parent)
{
    // The column says "no" for whatever it is given, since nothing is filtered here: callers must
    // pass only lines that cannot be credited.
    return unallowedItemsDialog(
        { .title = t().canNotBeCredited(),
            .objectName = QStringLiteral("unallowedCreditItemsDialog"),
            .lineName = QStringLiteral("unallowedCreditLine"),
            .columns = { { t().canBeCredited(), kCanBeCredited,
                [](const OrderItem &) -> QWidget * { return saleOrderCellText(t().no()); } } } },
        orderItems, parent);
}
