/*
 * Loads one purchase order together with the sales orders that have reservations on it, and runs
 * up to three actions on the selected rows. onInit builds rows and warehouses in locals and
 * publishes them in one emit; the state's query methods then derive grouping, enabled actions and
 * quantities from them. onSubmitted works from a snapshot taken at its start and awaits the action
 * coroutines one after another, and they share a map of completed actions. Changes by the user
 * start from changed(), which drops the last submission's outcome. An await can outlast the cubit,
 * so lifeGuard() is consulted before the state is touched again.
 */
#include "features/receiving/reservations/purchase_order_reservations_cubit.h"

#include "data/repository/notification_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/keys/shortcuts.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QSet>

namespace {

using ActionType = PurchaseOrderReservationsActionTypeENUM;
using ReservationRow = PurchaseOrderReservationActionItem;

// Decides which purchase order lines get rows. The warehouse type is included so that rows already
// handled stay listed, where getTotalNeededQuantity still counts them; a line whose reservations
// are all of other types, such as requestPurchaseorder, gives no rows.
bool isCountedReservation(SalesReservationTypeENUM type)
{
    return type == SalesReservationTypeENUM::purchaseorder
        || type == SalesReservationTypeENUM::warehouse
        || type == SalesReservationTypeENUM::purchaseOrderConfirmed;
}

// Marking the same row and action twice leaves a single entry, so callers need not check first.
void markCompleted(
    QMap<QString, QList<ActionType>> *completed, const QString &itemUid, ActionType type)
{
    // operator[] inserts an empty list for a uid met for the first time, and the reference writes
    // straight into the map.
    QList<ActionType> &done = (*completed)[itemUid];
    if (!done.contains(type))
        done << type;
}

} // namespace

// The switch has no default, which lets a compiler warn when an enumerator is added without a
// text; only a value outside the enumerators reaches the empty string at the end.
QString label(PurchaseOrderReservationsActionTypeENUM type)
{
    switch (type) {
    case ActionType::notifyCustomer:
        return t().orderHandlingNotifyCustomerButton();
    case ActionType::printPickupLabels:
        return t().printLabels();
    case ActionType::readyToBeDeliveredOut:
        return t().readyToBeDeliveredOut();
    }
    return QString();
}

// Titles an action's box in the summary shown after a submission, while label() titles its
// checkbox.
QString successText(PurchaseOrderReservationsActionTypeENUM type)
{
    switch (type) {
    case ActionType::notifyCustomer:
        return t().purchaseOrderReservationNotifyCustomerActionSuccessLabel();
    case ActionType::printPickupLabels:
        return t().purchaseOrderReservationPrintPickupLabelsActionSuccessLabel();
    case ActionType::readyToBeDeliveredOut:
        return t().purchaseOrderReservationSetAsReadyToBeDeliveredOutActionSuccessLabel();
    }
    return QString();
}

QList<GlobalShortcutHintTextWidget *>
PurchaseOrderReservationActionItem::additionalShortcutHints() const
{
    // The key each row binds to open its sales order.
    return { GlobalShortcutHintTextWidget::custom(
        ShortcutsHelper::defined().showDetails, t().showOrderButton()) };
}

// State ---------------------------------------------------------------------

QList<ActionType> PurchaseOrderReservationsState::enabledActions() const
{
    // Notifying depends on neither the device nor the selection, so the list holds at least this
    // entry. The order of the appends is also the order of the checkboxes in the dialog.
    QList<ActionType> enabled { ActionType::notifyCustomer };
    if (hasLabelPrinter)
        enabled << ActionType::printPickupLabels;
    // Held in a local so that begin() and end() below belong to the same list.
    const QList<ReservationRow> selected = selectedItems();
    // One open row is enough: with a handled and an open row selected the action is offered, and
    // onSubmitted leaves the handled one out by the same two tests. With nothing selected any_of
    // is false and the action is missing.
    if (std::any_of(selected.begin(), selected.end(), [this](const ReservationRow &row) {
            return !row.isHandled() && !hasCompleted(row, ActionType::readyToBeDeliveredOut);
        }))
        enabled << ActionType::readyToBeDeliveredOut;
    return enabled;
}

// A type can sit in selectedActionTypes without being enabled, for example printPickupLabels
// passed to the constructor on a device without a label printer. It then counts as not selected
// and onSubmitted skips it, but the choice takes effect again once the action is enabled.
bool PurchaseOrderReservationsState::isActionTypeSelected(ActionType type) const
{
    return enabledActions().contains(type) && selectedActionTypes.contains(type);
}

QList<Order> PurchaseOrderReservationsState::selectedItemsOrders() const
{
    QList<Order> orders;
    for (const ReservationRow &row : selectedItems()) {
        // Whole orders are compared. onInit gives the rows of one sales order copies of the same
        // loaded order, so these collapse into one entry and the customer gets one text per
        // submission instead of one per row.
        if (!orders.contains(row.item.order))
            orders << row.item.order;
    }
    return orders;
}

// Relies on rows of one sales order being adjacent, as onInit builds them. For rows of orders A,
// A, B, index 0 gives A, index 1 gives nothing and index 2 gives B.
std::optional<Order> PurchaseOrderReservationsState::getReservationOrderDetails(
    qsizetype index) const
{
    // Also takes the -1 that the dialog passes when it does not find a row.
    if (index < 0 || index >= allItems.size())
        return std::nullopt;
    const Order &order = allItems.at(index).item.order;
    if (index == 0 || allItems.at(index - 1).item.order.orderUid != order.orderUid)
        return order;
    return std::nullopt;
}

// Tells whether the customer's order still waits for goods from elsewhere. Reads only the order
// lines loaded with the row and sends no request.
bool PurchaseOrderReservationsState::salesOrderHasReservationsOnOtherOrderItems(
    const ReservationRow &row) const
{
    const QString thisOrder = purchaseOrder.data ? purchaseOrder.data->purchaseOrderUid
                                                 : row.item.purchaseOrderItem.purchaseOrderItemUid;
    for (const OrderItem &line : row.item.order.items) {
        // The row's own line is what is being handled here, so it says nothing about the rest of
        // the order.
        if (line.orderItemUid == row.item.reservation.orderItemUid)
            continue;
        // Lines that are reserved in a warehouse, or not reserved through a purchase order, are
        // not waiting for a purchase.
        if (line.reservationType != SalesReservationTypeENUM::purchaseorder
            && line.reservationType != SalesReservationTypeENUM::requestPurchaseorder)
            continue;
        const auto &details = line.reservationDetails.purchaseOrder;
        // A line without purchase order details cannot be matched to this order and counts as
        // waiting elsewhere.
        if (!details || details->purchaseOrderUid != thisOrder)
            return true;
    }
    return false;
}

// A product can stand on several lines, so their quantities are added up: lines with 300 and 200
// give 500. The result is 0 while no purchase order is loaded.
qint64 PurchaseOrderReservationsState::getTotalReceivedQuantity(const QString &productUid) const
{
    qint64 total = 0;
    if (purchaseOrder.data) {
        for (const PurchaseOrderItem &line : purchaseOrder.data->items) {
            if (line.productUid == productUid)
                total += line.quantityReceived;
        }
    }
    return total;
}

// Handled rows count along with the selected ones, because they already claim part of the received
// goods. With a handled row of 200, a selected one of 300 and an unselected, open one of 100, the
// result is 500.
qint64 PurchaseOrderReservationsState::getTotalNeededQuantity(const QString &productUid) const
{
    qint64 total = 0;
    for (const ReservationRow &row : allItems) {
        // A row that is both handled and selected is added once.
        if (row.item.purchaseOrderItem.productUid == productUid
            && (row.isHandled() || row.isSelected()))
            total += row.item.reservation.quantity;
    }
    return total;
}

bool PurchaseOrderReservationsState::hasCompleted(const ReservationRow &row, ActionType type) const
{
    // value() returns an empty list for a row without an entry and, unlike operator[], leaves the
    // map as it was.
    return completedActions.value(row.itemUid()).contains(type);
}

// State holder --------------------------------------------------------------

PurchaseOrderReservationsCubit::PurchaseOrderReservationsCubit(PurchaseOrder purchaseOrder,
    QList<ActionType> initialActionTypes, PurchaseOrderReservationsRepositories repositories,
    QObject *parent)
    : GlobalItemsActionDialogCubit(PurchaseOrderReservationsState {}, parent)
    , m_purchaseOrderUid(purchaseOrder.purchaseOrderUid)
    , m_storeUid(purchaseOrder.storeUid)
    , m_repositories(repositories)
{
    // The choices are emitted before onInit is started, since onInit copies the current state and
    // would otherwise carry on without them. Of the purchase order passed in only the two uids are
    // kept; the order itself is fetched again.
    PurchaseOrderReservationsState initial = state();
    initial.hideFinishedItems = true;
    initial.selectedActionTypes = std::move(initialActionTypes);
    initial.hasLabelPrinter = shared_device::info().hasLabelPrinter();
    emitState(std::move(initial));
    startFlow(this, onInit());
}

PurchaseOrderReservationsCubit::PurchaseOrderReservationsCubit(PurchaseOrderReservationsState shown,
    PurchaseOrderReservationsRepositories repositories, QObject *parent)
    : GlobalItemsActionDialogCubit(std::move(shown), parent)
    , m_repositories(repositories)
{
    // Without an order in the given state both uids stay empty.
    if (const auto &order = state().purchaseOrder.data) {
        m_purchaseOrderUid = order->purchaseOrderUid;
        m_storeUid = order->storeUid;
    }
}

PurchaseOrderReservationsState PurchaseOrderReservationsCubit::changed() const
{
    PurchaseOrderReservationsState next = state();
    // Going from a completed submission to this default state opens no summary in the dialog,
    // whose listener reacts to progress and completion.
    next.actionSubmissionState = {};
    return next;
}

void PurchaseOrderReservationsCubit::selectionChangedPostExtras()
{
    // Skips the second emit when there is no submission outcome to clear.
    if (!state().actionSubmissionState.isIdle())
        emitState(changed());
}

// By hand: its progress shows per step (the order, then its reservations and warehouses).
QCoro::Task<> PurchaseOrderReservationsCubit::onInit()
{
    // Taken before the first await, while the cubit is certain to exist.
    const auto alive = lifeGuard();
    PurchaseOrderReservationsState loading = changed();
    loading.initStatus = AsyncState<>::inProgress();
    emitState(loading);
    // Tenant and store are read once, so that the requests and the default warehouse chosen at the
    // end refer to the same store even if the device context changes during loading.
    const QString tenant = shared_device::tenantUid();
    const Store store = shared_device::store();
    PurchaseOrder order;
    QList<ReservationRow> rows;
    QList<WarehouseAccess> accesses;
    std::optional<QString> failure;
    try {
        order = co_await m_repositories.purchases.getPurchaseOrder(
            m_purchaseOrderUid, m_storeUid, tenant);
        QList<PurchaseOrderItem> reserved;
        for (const PurchaseOrderItem &line : order.items) {
            if (std::any_of(line.reservations.begin(), line.reservations.end(),
                    [](const OrderItemReservation &r) {
                        return isCountedReservation(r.reservationType);
                    }))
                reserved << line;
        }
        // A list rather than a set, because the order of first appearance decides the order of the
        // groups.
        QList<QString> orderUids;
        for (const PurchaseOrderItem &line : reserved) {
            for (const OrderItemReservation &reservation : line.reservations) {
                if (!orderUids.contains(reservation.orderUid))
                    orderUids << reservation.orderUid;
            }
        }
        for (const QString &orderUid : orderUids) {
            const Order salesOrder
                = co_await m_repositories.orders.getOrderByOrderUid(orderUid, tenant);
            // Leaves the loop as soon as the cubit is gone, so the remaining orders are not
            // requested.
            if (!alive)
                co_return;
            for (const PurchaseOrderItem &line : reserved) {
                for (const OrderItemReservation &reservation : line.reservations) {
                    if (reservation.orderUid != orderUid)
                        continue;
                    ReservationRow row;
                    row.item = { salesOrder, reservation, line };
                    rows << row;
                }
            }
        }
        const WarehouseAccessListResponse answer
            = co_await m_repositories.warehouses.listWarehouseAccess(
                store.storeUid, tenant, WarehouseAccessRoleENUM::return_);
        accesses = answer.items;
    } catch (...) {
        // The message has to be taken inside the handler, where current_exception() still refers
        // to the error. A failure in any of the requests discards the rows collected so far.
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    PurchaseOrderReservationsState next = changed();
    // Only the status changes here: an order, rows and warehouses that were already in the state
    // stay as they are.
    if (failure) {
        next.initStatus = AsyncState<>::failed(*failure);
        emitState(std::move(next));
        co_return;
    }
    next.initStatus = AsyncState<>::complete();
    next.purchaseOrder = AsyncData<PurchaseOrder>::complete(order);
    next.allItems = rows;
    next.warehouses = accesses;
    // Stays empty when the store's default warehouse is not among those listed; a warehouse then
    // has to be picked by hand.
    next.selectedWarehouse = std::nullopt;
    for (const WarehouseAccess &access : accesses) {
        if (access.warehouseUid == store.defaultWarehouseUid) {
            next.selectedWarehouse = access;
            break;
        }
    }
    emitState(std::move(next));
}

QCoro::Task<std::optional<PurchaseOrderReservationActionItem>>
PurchaseOrderReservationsCubit::updateItem(
    PurchaseOrderReservationActionItem row, PurchaseOrderItemReservationUpdate update)
{
    // Selection is purely local, so no request is sent, and a row that already has the wanted
    // value comes back unchanged.
    if (row.inputDetails.isSelected == update.selected)
        co_return row;
    co_return row.copyWith({ update.selected });
}

PurchaseOrderItemReservationUpdate PurchaseOrderReservationsCubit::getToggleOnUpdate(
    const PurchaseOrderReservationActionItem &) const
{
    return { true };
}

PurchaseOrderItemReservationUpdate PurchaseOrderReservationsCubit::toggleOffUpdate() const
{
    return { false };
}

void PurchaseOrderReservationsCubit::onWarehouseChanged(WarehouseAccess access)
{
    PurchaseOrderReservationsState next = changed();
    next.selectedWarehouse = std::move(access);
    emitState(std::move(next));
}

void PurchaseOrderReservationsCubit::onActionTypeToggled(ActionType type)
{
    PurchaseOrderReservationsState next = changed();
    // removeAll also clears a type that was passed to the constructor more than once.
    if (state().isActionTypeSelected(type))
        next.selectedActionTypes.removeAll(type);
    else
        next.selectedActionTypes << type;
    emitState(std::move(next));
}

QString PurchaseOrderReservationsCubit::createMessage(
    const OrderAddress &customerAddress, const QString &storeName, const QStringList &lines)
{
    // A company is addressed by its name, anyone else by first name.
    const QString greeting = customerAddress.companyName.isEmpty() ? customerAddress.firstname
                                                                   : customerAddress.companyName;
    return QStringLiteral("Vi har gode nyheter ") + greeting
        + QStringLiteral("! Varen(e) du har bestilt hos ") + storeName
        + QStringLiteral(" er nå ankommet butikken!\n\n") + lines.join(u'\n')
        + QStringLiteral("\n          \nOppgi ditt mobilnummer ") + customerAddress.mobile
        + QStringLiteral(" samt fullt navn når du kommer til oss. Du kan sjekke åpningstidene på "
                         "nettsidene våre.");
}

// By hand: what was done before a failure is shown with it, so that a retry does not do it again.
QCoro::Task<> PurchaseOrderReservationsCubit::onSubmitted()
{
    const auto alive = lifeGuard();
    // The loading overlay keeps a second submission out; this keeps out one
    // that arrives by another way.
    if (m_submitting)
        co_return;
    // The whole submission works from this snapshot, so rows or actions toggled while a request
    // runs do not alter what is carried out.
    const PurchaseOrderReservationsState started = state();
    const QList<ReservationRow> selected = started.selectedItems();
    if (selected.isEmpty() || !started.selectedWarehouse)
        co_return;
    // Set after the early returns, which would otherwise leave it raised, and before the emit, so
    // that listeners reacting to the progress state already find the cubit locked.
    m_submitting = true;
    PurchaseOrderReservationsState running = started;
    running.actionSubmissionState
        = AsyncState<PurchaseOrderReservationActionSubmissionResult>::inProgress();
    emitState(running);
    const QString tenant = shared_device::tenantUid();
    PurchaseOrderReservationActionSubmissionResult result;
    // A working copy that outlives failures: actions mark rows in it as they go, and it reaches
    // the state in the final emit.
    QMap<QString, QList<ActionType>> completed = started.completedActions;
    std::optional<PurchaseOrder> kept = started.purchaseOrder.data;

    if (started.isActionTypeSelected(ActionType::readyToBeDeliveredOut)) {
        std::optional<QString> failure;
        try {
            QList<ReservationRow> open;
            // Uses the tests of enabledActions, so at least one row is left here whenever the
            // action counts as selected.
            for (const ReservationRow &row : selected) {
                if (!row.isHandled()
                    && !started.hasCompleted(row, ActionType::readyToBeDeliveredOut))
                    open << row;
            }
            const QList<QString> done = co_await setReadyToBeDeliveredOut(
                open, started.selectedWarehouse->warehouseUid, tenant);
            if (!alive)
                co_return;
            // Marked before the reload below, so a failing reload is reported as this action's
            // failure while the rows still count as done and are not sent again.
            for (const QString &uid : done)
                markCompleted(&completed, uid, ActionType::readyToBeDeliveredOut);
            // Fetches the order again because its reservations have just changed; this is also the
            // order the dialog hands back when it closes.
            kept = co_await m_repositories.purchases.getPurchaseOrder(
                m_purchaseOrderUid, m_storeUid, tenant);
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
        result.results << std::pair { ActionType::readyToBeDeliveredOut, failure };
    }
    if (started.isActionTypeSelected(ActionType::notifyCustomer)) {
        std::optional<QString> failure;
        try {
            // The map goes in by pointer so that customers texted before an exception stay marked.
            co_await notifyCustomers(selected, started.selectedItemsOrders(), tenant, &completed);
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
        result.results << std::pair { ActionType::notifyCustomer, failure };
    }
    if (started.isActionTypeSelected(ActionType::printPickupLabels)) {
        std::optional<QString> failure;
        // Asks the device again, since the state's hasLabelPrinter dates from construction. The
        // text is set here because printPickupLabels returns without an error when there is no
        // printer.
        if (!shared_device::info().hasLabelPrinter())
            failure = t().noLabelPrinterConnected();
        else {
            try {
                co_await printPickupLabels(
                    selected, started.selectedItemsOrders(), tenant, &completed);
            } catch (...) {
                failure = exceptionMessage(std::current_exception());
            }
        }
        if (!alive)
            co_return;
        result.results << std::pair { ActionType::printPickupLabels, failure };
    }
    // Lowered before the emit, so that a listener of the completed state can submit again.
    m_submitting = false;
    // Starts from the current state, not from the snapshot, to keep what changed during the
    // awaits.
    PurchaseOrderReservationsState next = state();
    next.completedActions = completed;
    if (kept)
        next.purchaseOrder = AsyncData<PurchaseOrder>::complete(*kept);
    next.actionSubmissionState
        = AsyncState<PurchaseOrderReservationActionSubmissionResult>::complete(result);
    emitState(std::move(next));
}

QCoro::Task<QList<QString>> PurchaseOrderReservationsCubit::setReadyToBeDeliveredOut(
    QList<ReservationRow> rows, QString warehouseUid, QString tenantUid)
{
    if (rows.isEmpty())
        co_return {};
    OrderItemsReservationUpdate update;
    update.uid = warehouseUid;
    update.reservationType = OrderItemsReservationUpdateReservationTypeENUM::warehouse;
    QList<QString> uids;
    for (const ReservationRow &row : rows) {
        update.orders << OrderItemReservationUpdate { row.item.order.orderUid,
            row.item.reservation.orderItemUid };
        uids << row.itemUid();
    }
    // All rows go out in one request. If it throws, no uids are returned and the caller marks none
    // of the rows.
    co_await m_repositories.orders.updateSalesOrderReservations(std::move(update), tenantUid);
    co_return uids;
}

QCoro::Task<> PurchaseOrderReservationsCubit::notifyCustomers(QList<ReservationRow> rows,
    QList<Order> orders, QString tenantUid, QMap<QString, QList<ActionType>> *completed)
{
    const QString storeUid = shared_device::store().storeUid;
    for (const Order &order : orders) {
        const QString recipient = order.customerAddress.mobile;
        // An order without a mobile number is passed over and its rows stay unmarked.
        if (recipient.trimmed().isEmpty())
            continue;
        QStringList lines;
        QList<QString> uids;
        for (const ReservationRow &row : rows) {
            // The map is read on each submission, so rows added to the selection later are texted
            // without repeating those already announced.
            if (row.item.order.orderUid != order.orderUid
                || completed->value(row.itemUid()).contains(ActionType::notifyCustomer))
                continue;
            lines << QStringLiteral("- ") + row.item.purchaseOrderItem.productName;
            uids << row.itemUid();
        }
        // Texted for these rows by an earlier submission.
        if (uids.isEmpty())
            continue;
        NotificationCreateRequest request;
        request.messageType = MessageTypeENUM::sms;
        request.recipient = recipient;
        request.message = createMessage(order.customerAddress, order.storeName, lines);
        request.customerUid = order.customerUid;
        request.orderUid = order.orderUid;
        co_await m_repositories.notifications.sendNotification(
            std::move(request), storeUid, tenantUid);
        // Marks the rows right after their own message went out. If the text for the second of
        // three orders fails, the first stays marked and a retry begins with the second.
        for (const QString &uid : uids)
            markCompleted(completed, uid, ActionType::notifyCustomer);
    }
}

QCoro::Task<> PurchaseOrderReservationsCubit::printPickupLabels(QList<ReservationRow> rows,
    QList<Order> orders, QString tenantUid, QMap<QString, QList<ActionType>> *completed)
{
    const std::optional<BasicPrinter> printer = shared_device::info().labelPrinter();
    if (!printer)
        co_return;
    for (const Order &order : orders) {
        QList<QString> orderItemUids;
        QList<QString> uids;
        for (const ReservationRow &row : rows) {
            // Labels are tracked apart from texts, so a row whose customer was notified can still
            // be printed.
            if (row.item.order.orderUid != order.orderUid
                || completed->value(row.itemUid()).contains(ActionType::printPickupLabels))
                continue;
            orderItemUids << row.item.reservation.orderItemUid;
            uids << row.itemUid();
        }
        if (uids.isEmpty())
            continue;
        OrderPrintRequest request;
        request.type = OrderPrintTypeENUM::pickup;
        request.orderItemUids = orderItemUids;
        request.printerUid = printer->printerUid;
        co_await m_repositories.orders.printOrder(
            std::move(request), order.orderUid, order.storeUid, tenantUid);
        // As with the texts, rows are marked per order once its request succeeded, so a later
        // failure does not reprint them.
        for (const QString &uid : uids)
            markCompleted(completed, uid, ActionType::printPickupLabels);
    }
}
