/*
 * Shows the order delivery form in a dialog around OrderDeliveryCubit and closes with the updated
 * order after a save or a deletion. dialogArgs supplies the builders for the table and the
 * right-hand section, whose buttons reach the dialog through a shared pointer filled in by the
 * constructor. Buttons and shortcuts both lead to requestDelete and findDeliveryOption, and each
 * of these asks in a further dialog before the cubit is called. The property "asking" is shared by
 * the two, so only one such question is open at a time. onCubitState turns status changes into
 * title, overlay, banners and closing.
 */
#include "features/orders/order_delivery/order_delivery_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/orders/order_delivery/order_delivery_options_lookup_dialog.h"
#include "features/orders/order_delivery/order_delivery_sections.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/max_lines_label.h"

namespace {

using DeliveryDialog = GlobalItemsActionDialog<OrderDeliveryCubit>;

QWidget *topArea(DeliveryDialog::Context &context, const OrderDeliveryState &state)
{
    // Until the order has been read afresh, the one the dialog was opened with fills the top area.
    const Order order = state.order.data.value_or(context.cubit->openedOrder());
    const QString customer = order.customerAddress.displayName;
    // An empty name is passed as no name at all.
    return GlobalItemsActionDialogTopWidget::saleOrder(
        customer.isEmpty() ? std::nullopt : std::optional<QString>(customer), order.orderNumber,
        { .hideFinished = GlobalItemsActionDialogHideFinished {
              .title = &AppLocalizations::hideDeliveredItems,
              .isVisible = state.finishedItemsCount() > 0,
              .value = state.hideFinishedItems,
              .count = int(state.finishedItemsCount()),
              .onToggle =
                  [cubit = QPointer<OrderDeliveryCubit>(context.cubit)] {
                      if (cubit)
                          cubit->onToggleHideAllFinishedItems();
                  },
              .focusNode = context.focusManager->hideFinishedFocusNode(),
          } });
}

// The builders run from the frame's constructor on (a preview's state is
// loaded at once), before this dialog is made: they hold the repositories
// themselves and reach the dialog only for its actions.
DeliveryDialog::Args dialogArgs(std::shared_ptr<QPointer<OrderDeliveryDialog>> self,
    OrderDeliveryDialogRepositories repositories)
{
    DeliveryDialog::Args args;
    args.title = QString(); // until loaded
    args.topBuilder = topArea;
    args.listBuilder = [repositories](DeliveryDialog::Context &context) {
        return orderDeliveryTable(
            context, WarehouseRepositories { repositories.warehouses, repositories.stock });
    };
    args.rightSectionBuilder
        = [self, repositories](DeliveryDialog::Context &context, const OrderDeliveryState &state,
              DeliveryDialog::Submit submit) -> QWidget * {
        return orderDeliveryRightSection(context, state,
            { .submit = std::move(submit),
                .remove =
                    [self] {
                        if (*self)
                            (*self)->requestDelete();
                    },
                .find =
                    [self] {
                        if (*self)
                            (*self)->findDeliveryOption();
                    },
                .countries = &repositories.countries,
                .timeslots = &repositories.timeslots });
    };
    return args;
}

// The question can outlast the dialog, so the pointer is tested before each use after the wait.
// Closing the question without an answer counts as no.
QCoro::Task<> confirmAndDelete(QPointer<OrderDeliveryDialog> dialog)
{
    const std::optional<bool> sure = co_await GlobalConfirmDialog::open(dialog,
        GlobalConfirmDialogType::delete_, { .bodyText = t().deliveryDeleteConfirmationText() });
    if (!dialog)
        co_return;
    // Reset for either answer, or neither deleting nor looking up could be started again.
    dialog->setProperty("asking", false);
    // A dialog closed during the question deletes nothing. The deletion runs as a flow of the
    // cubit, not of the dialog.
    if (sure.value_or(false) && dialog->isVisible())
        startFlow(dialog->cubit(), dialog->cubit()->onDelete());
}

// Expects a live dialog whose form has an address, which findDeliveryOption checks; the postal
// code is read from it without a further test.
QCoro::Task<> lookUpOption(QPointer<OrderDeliveryDialog> dialog)
{
    // A copy, so the values handed to the lookup all come from the same moment.
    const OrderDeliveryState state = dialog->cubit()->state();
    QList<OrderItem> lines;
    for (const OrderDeliveryActionItem &row : state.selectedItems())
        lines << row.item;
    // Without a common warehouse the general word for warehouse stands in for the name.
    const QString warehouse
        = state.warehouseInfo ? state.warehouseInfo->warehouseName : t().warehouse();
    const std::optional<OrderDeliveryOptionsLookupResult> result
        = co_await OrderDeliveryOptionsLookupDialog::open(dialog,
            { .selectedServiceProducts = state.formData.selectedServiceProducts,
                .orderItems = lines,
                .orderUid = dialog->cubit()->openedOrder().orderUid,
                .postalCode = state.formData.address->postalCode,
                .warehouseName = warehouse },
            dialog->repositories().orders);
    if (!dialog)
        co_return;
    dialog->setProperty("asking", false);
    // No result means nothing was chosen, and the form keeps its current options.
    if (result && dialog->isVisible())
        dialog->cubit()->onOrderDeliveryOptionsLookupResultChanged(*result);
}

} // namespace

OrderDeliveryDialog::OrderDeliveryDialog(Order order, std::optional<QString> deliveryUid,
    std::optional<QString> orderItemUid, OrderDeliveryDialogRepositories repositories,
    QWidget *parent)
    : OrderDeliveryDialog(new OrderDeliveryCubit(std::move(order), repositories.holder(),
                              std::move(deliveryUid), std::move(orderItemUid)),
        repositories, parent, std::make_shared<QPointer<OrderDeliveryDialog>>())
{
}

OrderDeliveryDialog::OrderDeliveryDialog(
    OrderDeliveryCubit *holder, OrderDeliveryDialogRepositories repositories, QWidget *parent)
    : OrderDeliveryDialog(
        holder, repositories, parent, std::make_shared<QPointer<OrderDeliveryDialog>>())
{
}

// The other two constructors end here. The base class is built first and already runs the
// builders, so self has to exist before this object does and can point to it only from the body
// on.
OrderDeliveryDialog::OrderDeliveryDialog(OrderDeliveryCubit *holder,
    OrderDeliveryDialogRepositories repositories, QWidget *parent,
    std::shared_ptr<QPointer<OrderDeliveryDialog>> self)
    : GlobalItemsActionDialog(holder, { repositories.warehouses, repositories.stock },
        dialogArgs(self, repositories), parent)
    , m_repositories(repositories)
{
    *self = this;
    setObjectName(QStringLiteral("orderDeliveryDialog"));
    cubit()->listen(
        this, [this](const OrderDeliveryState &previous, const OrderDeliveryState &current) {
            onCubitState(previous, current);
        });
    // Beside the frame's own keys (save, mark all): look up and delete.
    const auto &keys = ShortcutsHelper::defined();
    addKeyHandler(this,
        shortcutsHandler(ShortcutsHelper::createBindings({
            keys.filter.bind([this] {
                if (cubit()->state().initStatus.isComplete()
                    && cubit()->state().allowFindDeliveryOption())
                    findDeliveryOption();
            }),
            keys.delete_.bind([this] {
                if (cubit()->state().initStatus.isComplete() && cubit()->state().showDelete())
                    requestDelete();
            }),
        })));
    // Passing the same state twice sets the title and the accessible name, while the status
    // comparisons find no change and show no banner.
    onCubitState(cubit()->state(), cubit()->state());
}

// The conditions are tested here as well as in the shortcut, since the button calls this directly.
void OrderDeliveryDialog::requestDelete()
{
    if (!cubit()->state().showDelete() || property("asking").toBool())
        return;
    setProperty("asking", true);
    startFlow(this, confirmAndDelete(QPointer<OrderDeliveryDialog>(this)));
}

void OrderDeliveryDialog::findDeliveryOption()
{
    const OrderDeliveryState &state = cubit()->state();
    // A lookup is made for one address and from one kind of warehouse, so it does not start
    // without an address or when the selected lines mix central and other warehouses.
    if (!state.formData.address || state.selectedItemsIsMixOfCentralAndNotCentralWarehouse()
        || property("asking").toBool())
        return;
    // Set before the flow starts, so a second press cannot open a second lookup.
    setProperty("asking", true);
    startFlow(this, lookUpOption(QPointer<OrderDeliveryDialog>(this)));
}

void OrderDeliveryDialog::onCubitState(
    const OrderDeliveryState &previous, const OrderDeliveryState &current)
{
    // The title waits for the loading: only then is it known whether the
    // delivery exists.
    const QString title = current.initStatus.isComplete()
        ? (current.isNewDelivery() ? t().newDelivery() : t().delivery())
        : QString();
    // The label is found by its object name; if it is not there, only the window title changes. An
    // unchanged text is not set again.
    if (auto *label = findChild<MaxLinesLabel *>(QStringLiteral("globalDialogTitle"))) {
        if (label->fullText() != title)
            label->setFullText(title);
    }
    setWindowTitle(title);
    // Named for the screen reader while loading too, before the title is known.
    setAccessibleName(title.isEmpty() ? t().delivery() : title);
    // Acts only when the status changes, so edits that emit a state with the same status show
    // nothing twice. A save that fails goes from idle to in progress, which shows the overlay, and
    // then to error, which hides it and shows the message.
    auto follow = [this, &current](
                      const AsyncState<> &was, const AsyncState<> &now, const QString &success) {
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
            GlobalBanner::showSuccessBanner(success);
            // Closing hands the order to whoever waits in open. A dialog that is already hidden is
            // not closed a second time.
            if (current.order.data && isVisible())
                closeWith(*current.order.data);
        } else if (was.isInProgress()) {
            GlobalLoadingOverlayWidget::of(this).hide();
        }
    };
    // The form's delivery uid is the one the dialog opened with.
    follow(previous.deliverySubmissionState, current.deliverySubmissionState,
        current.isNewDelivery() ? t().orderDeliveryCreateSuccess()
                                : t().orderDeliveryUpdateSuccess());
    follow(previous.deliveryDeletionState, current.deliveryDeletionState, t().deliveryDeleted());
}

QCoro::Task<std::optional<Order>> OrderDeliveryDialog::open(QWidget *context,
    std::optional<QString> deliveryUid, std::optional<QString> orderItemUid, Order order,
    OrderDeliveryDialogRepositories repositories)
{
    // The dialog is made with context as its parent and starts loading in its constructor, before
    // it is awaited.
    auto *dialog = new OrderDeliveryDialog(
        std::move(order), std::move(deliveryUid), std::move(orderItemUid), repositories, context);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}
