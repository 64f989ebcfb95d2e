/*
 * Loads an order with its rows, stock, deliveries and delivery methods, and publishes the state
 * again after each step, so a view can show the order before the rest arrives. User input comes
 * back through the item, option, status and submit handlers, which build a new state from the
 * current one and emit it. Submitting first saves changed rows, then completes the handling,
 * fetches the order again and runs the follow-ups. The coroutines here share the state and the
 * three uids across suspensions, so what a step needs is copied before a wait and the state is
 * read again after it.
 */
#include "features/orders/order_handling_open/order_handling_open_cubit.h"

#include "data/repository/delivery_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/order_handling_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/template_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

namespace {

// The completion template with the order and the device's store filled in.
QString filledTemplate(QString text, const Order &order, const Store &store)
{
    // An address of "Main 1", a postal code of "1000" and a city of "Town" become "Main 1, 1000
    // Town".
    const QString address = store.address + QStringLiteral(", ") + store.postalCode
        + QStringLiteral(" ") + store.city;
    // Every occurrence of a placeholder is replaced, and a template without one passes through
    // unchanged. The placeholder spelling, with its dot and capitals, must match the template text
    // exactly.
    text.replace(QStringLiteral("{{.OrderNumber}}"), order.orderNumber);
    text.replace(QStringLiteral("{{.StoreAddress}}"), address);
    text.replace(QStringLiteral("{{.StoreName}}"), store.name);
    return text;
}

// Turns an empty string into "no value", so that an optional request field stays unset instead of
// carrying an empty uid. saveItemChanges also uses it for serial numbers.
std::optional<QString> uidOrNone(const QString &uid)
{
    return uid.isEmpty() ? std::nullopt : std::optional<QString>(uid);
}

} // namespace

// The repositories are held by reference, so they have to outlive the cubit and its running flows.
OrderHandlingOpenCubit::OrderHandlingOpenCubit(OrderHandlingOpenCubitRepositories repositories,
    Handling handling, QString orderHandlingUid, QString orderUid, QString storeUid,
    QObject *parent)
    : GlobalItemsActionDialogCubit(OrderHandlingOpenState {}, parent)
    , m_repositories(repositories)
    , m_orderHandlingUid(std::move(orderHandlingUid))
    , m_orderUid(std::move(orderUid))
    , m_storeUid(std::move(storeUid))
{
    // The handling must be in the state before onInit starts, because onInit reads its template
    // uid and its options from there.
    OrderHandlingOpenState initial = state();
    initial.handling = std::move(handling);
    emitState(std::move(initial));
    startFlow(this, onInit());
}

// The uids are taken from the given state instead of from parameters. Without an order in it, the
// order and store uids stay empty, and without a matching record so does the handling uid.
OrderHandlingOpenCubit::OrderHandlingOpenCubit(
    OrderHandlingOpenCubitRepositories repositories, OrderHandlingOpenState shown, QObject *parent)
    : GlobalItemsActionDialogCubit(std::move(shown), parent)
    , m_repositories(repositories)
{
    if (const auto &order = state().order.data) {
        m_orderUid = order->orderUid;
        m_storeUid = order->storeUid;
    }
    if (const auto record = state().orderHandling())
        m_orderHandlingUid = record->orderHandlingUid;
}

// Every path that receives a newer order goes through here, so the order and the completeness flag
// of the rows change in one emission.
OrderHandlingOpenState OrderHandlingOpenCubit::withOrder(
    OrderHandlingOpenState next, const Order &order) const
{
    // The order goes in first, because completeness is asked of `next` and has to reflect the new
    // order, not the one it replaces.
    next.order = AsyncData<Order>::complete(order);
    const bool complete = next.isHandlingComplete();
    for (OrderHandlingOpenActionItem &row : next.allItems)
        row.handlingComplete = complete;
    return next;
}

// By hand: its progress shows per step (the order shows before its rows).
QCoro::Task<> OrderHandlingOpenCubit::onInit()
{
    // The cubit can be destroyed while a request is pending. The guard is a local of the
    // coroutine, so it can still be tested after each wait, before any member is touched.
    const auto alive = lifeGuard();
    {
        OrderHandlingOpenState loading = state().carried();
        loading.initStatus = AsyncState<>::inProgress();
        loading.order = AsyncData<Order>::inProgress();
        // Set ahead of the order request. The options are later copied from the state, so this
        // choice survives when the message and recipients are filled in.
        loading.submissionOptions.printPickupNote = loading.shouldPrintPickupLabels();
        emitState(std::move(loading));
    }
    // Read once, so that all requests of this load use the same tenant and store even if the
    // device context changes in between.
    const QString tenant = shared_device::tenantUid();
    const Store store = shared_device::store();
    try {
        const Order order = co_await m_repositories.orders.getOrder(m_orderUid, m_storeUid, tenant);
        if (!alive)
            co_return;
        emitState(withOrder(state().carried(), order));

        // Read after the order was emitted, so the fresh rows start with the completeness that
        // belongs to this order.
        const bool complete = state().isHandlingComplete();
        QList<OrderHandlingOpenActionItem> rows;
        for (const OrderItem &line : order.items)
            rows << OrderHandlingOpenActionItem::fresh(line, complete);

        // Copies, since the state may be replaced while the template is loading.
        const Handling handling = state().handling;
        QString message;
        SubmissionOptions options = state().submissionOptions;
        // A handling without a completion template skips the request. The message then stays empty
        // and the SMS and e-mail choices remain as they were.
        if (!handling.templateUidForComplete.isEmpty()) {
            const TransactionTemplateResponse found
                = co_await m_repositories.templates.getTransactionTemplate(
                    handling.templateUidForComplete, tenant);
            if (!alive)
                co_return;
            message = filledTemplate(found.template_, order, store);
            const OrderAddress &customer = order.customerAddress;
            // Exactly one channel is preselected, and SMS wins. With both a mobile number and an
            // e-mail address, or with neither, SMS is on; with only a mobile number, SMS is on;
            // with only an e-mail address, e-mail is on.
            options.sendSMS = !customer.mobile.isEmpty() || customer.email.isEmpty();
            options.sendEmail = !customer.email.isEmpty() && customer.mobile.isEmpty();
            // The recipient of the channel that is off is cleared, so the options hold one
            // recipient at most at this point.
            options.customerMobile = options.sendSMS ? customer.mobile : QString();
            options.customerEmail = options.sendEmail ? customer.email : QString();
        }
        options.customerMessage = message;
        {
            // Rows, template and options appear in one emission. The template is also kept apart
            // from the editable message, because messageFor needs the untouched text after a
            // toggle.
            OrderHandlingOpenState next = state().carried();
            next.allItems = rows;
            next.customerMessageTemplate = message;
            next.submissionOptions = options;
            emitState(std::move(next));
        }

        // One request for every product still to pick.
        QList<QString> products;
        // Finished rows need no stock, and a product on several rows is asked for once. Unfinished
        // rows with products A, A and B give the list A, B.
        for (const OrderHandlingOpenActionItem &row : rows) {
            if (!row.isFinished() && !products.contains(row.item.productUid))
                products << row.item.productUid;
        }
        // Stays empty when nothing is left to pick. It is still emitted below, which replaces any
        // stock held from before.
        QMap<QString, QList<WarehouseStockDetails>> stock;
        if (!products.isEmpty()) {
            stock = co_await m_repositories.stock.getWarehouseStockDetailsForProducts(
                WarehouseAccessRoleENUM::reserve, products, store.storeUid, tenant);
            if (!alive)
                co_return;
        }
        {
            OrderHandlingOpenState next = state().carried();
            next.warehouseStockDetails = stock;
            emitState(std::move(next));
        }

        const OrderDeliveryListResponse deliveries
            = co_await m_repositories.orders.listDeliveriesForAnOrder(
                m_orderUid, m_storeUid, tenant);
        if (!alive)
            co_return;
        const DeliveryProviderWithMethodListResponse methods
            = co_await m_repositories.deliveries.listDeliveryMethodsWithProvider(tenant);
        if (!alive)
            co_return;
        OrderHandlingOpenState next = state().carried();
        next.deliveries = deliveries.items;
        next.deliveryProvidersWithMethods = methods.items;
        // Asked of `next` after its deliveries were set, so the option starts switched on exactly
        // when one of the loaded deliveries still lacks its shipment.
        next.submissionOptions.createProfraktShippingLabel
            = !next.notCreatedProfraktDeliveries().isEmpty();
        next.initStatus = AsyncState<>::complete();
        emitState(std::move(next));
    } catch (...) {
        // The text is taken from the exception before the life check, which needs no member.
        const QString failure = exceptionMessage(std::current_exception());
        if (!alive)
            co_return;
        OrderHandlingOpenState next = state().carried();
        next.initStatus = AsyncState<>::failed(failure);
        // An order still marked as loading would look busy forever, so it goes back to idle. If a
        // later step failed, such as the stock request, the order and the rows already shown stay.
        if (next.order.isInProgress())
            next.order = AsyncData<Order>::idle();
        emitState(std::move(next));
    }
}

// Works out the new row without touching the state; onItemChanged stores the result. Fields absent
// from the update keep the row's present value. No value as a result means the serial number
// prompt was not answered validly, and the row must stay as it was.
QCoro::Task<std::optional<OrderHandlingOpenActionItem>> OrderHandlingOpenCubit::updateItem(
    OrderHandlingOpenActionItem row, OrderItemHandlingOpenUpdate update)
{
    const auto &current = row.inputDetails;
    const bool selected = update.isSelected.value_or(current.isSelected);
    const WarehouseInfo warehouse = update.warehouse.value_or(current.warehouse);
    const bool warehouseChanged = warehouse.warehouseUid != current.warehouse.warehouseUid;
    const OrderItem &line = row.item;
    // Unmarking drops an entered serial number and goes back to the one on the order line, but
    // keeps the chosen warehouse.
    if (!selected)
        co_return row.copyWith({ false, line.serialnumber, warehouse });
    // Rows that need nothing more, or a handling that does not demand serial numbers, are marked
    // without a prompt.
    if (!row.requiresAdditionalInformation() || !state().handling.requireSerialnumberForComplete)
        co_return row.copyWith({ true, current.serialnumber, warehouse });
    // Marking prompts only if the line has no serial number of its own. An already marked row
    // prompts again when its warehouse changes, or when the update carries an empty serial number,
    // which differs from carrying none.
    const bool beingSelected = line.serialnumber.isEmpty() && !current.isSelected;
    const bool asksAgain = update.serialnumber && update.serialnumber->isEmpty();
    if (!beingSelected && !warehouseChanged && !asksAgain)
        co_return row.copyWith({ true, current.serialnumber, warehouse });
    // A negative ordered quantity marks goods coming in: a line of -1 asks for a serial number to
    // receive, a line of 1 for one to deliver. The warehouse passed is the newly chosen one, not
    // the one the row had.
    const SerialnumberItem asked = SerialnumberItem::fromOrderItem(line,
        line.quantityOrdered < 0 ? AvailabilityTypeENUM::receive : AvailabilityTypeENUM::deliver,
        line.quantityReserved + line.quantityDelivered, shared_device::store().storeUid,
        warehouse.warehouseUid);
    const SerialnumberInputResult answer = co_await requestSerialnumber(asked);
    if (!answer.isValid())
        co_return std::nullopt;
    // The first serial number counts. A valid answer without one keeps what the row already had.
    const QList<QString> &entered = answer.serialnumberItem.serialnumbers;
    co_return row.copyWith(
        { true, entered.isEmpty() ? current.serialnumber : entered.first(), warehouse });
}

// Sets the mark and nothing else. The two absent values make updateItem keep the warehouse and not
// take the update for a request to ask again.
OrderItemHandlingOpenUpdate OrderHandlingOpenCubit::getToggleOnUpdate(
    const OrderHandlingOpenActionItem &) const
{
    return { true, std::nullopt, std::nullopt };
}

OrderItemHandlingOpenUpdate OrderHandlingOpenCubit::toggleOffUpdate() const
{
    return { false, std::nullopt, std::nullopt };
}

// An unknown uid or a cancelled prompt changes nothing. The next state is built after the prompt,
// so whatever else was emitted meanwhile is not overwritten by an older copy.
QCoro::Task<> OrderHandlingOpenCubit::onItemChanged(
    QString orderItemUid, OrderItemHandlingOpenUpdate update)
{
    const auto alive = lifeGuard();
    const std::optional<OrderHandlingOpenActionItem> row = state().getItem(orderItemUid);
    if (!row)
        co_return;
    const auto updated = co_await updateItem(*row, std::move(update));
    if (!alive || !updated)
        co_return;
    OrderHandlingOpenState next = state().carried();
    next.allItems = getUpdatedItems(orderItemUid, *updated);
    emitItemsState(std::move(next));
}

// Leaves the mark out of the update, so an unmarked row stays unmarked. On a marked row that
// requires a serial number, the new warehouse brings up the prompt again.
QCoro::Task<> OrderHandlingOpenCubit::onOrderItemWarehouseChanged(
    QString orderItemUid, WarehouseInfo warehouse)
{
    co_await onItemChanged(std::move(orderItemUid), { std::nullopt, std::nullopt, warehouse });
}

// Moves the handling to another state without saving rows or running follow-ups. A call made while
// an earlier one is running is dropped, not queued.
QCoro::Task<> OrderHandlingOpenCubit::onUpdateOrderHandlingStatus(HandlingStateENUM status)
{
    if (m_updatingStatus)
        co_return;
    m_updatingStatus = true;
    const auto alive = lifeGuard();
    OrderHandlingUpdateRequest request;
    request.state = status;
    // Captures copies of the uids and pointers to the repositories instead of `this`, so the
    // requests do not depend on the cubit's members once started.
    auto update
        = [handlings = &m_repositories.orderHandlings, orders = &m_repositories.orders, request,
              handlingUid = m_orderHandlingUid, orderUid = m_orderUid, storeUid = m_storeUid,
              tenant = shared_device::tenantUid()]() -> QCoro::Task<Order> {
        co_await handlings->updateOrderHandling(request, handlingUid, orderUid, storeUid, tenant);
        // The order is fetched again after the update, because the handling's new state is read
        // from the order.
        co_return co_await orders->getOrder(orderUid, storeUid, tenant);
    };
    co_await run<AsyncState<>>(
        [](const OrderHandlingOpenState &now, AsyncState<> value) {
            OrderHandlingOpenState next = now.carried();
            next.updateOrderHandlingStatusState = std::move(value);
            return next;
        },
        std::move(update),
        [this](OrderHandlingOpenState &next, Order &order) {
            // Replaces the whole state first and sets the status after it, so the completion mark
            // is not lost in the replacement.
            next = withOrder(std::move(next), order);
            next.updateOrderHandlingStatusState = AsyncState<>::complete();
        });
    if (alive)
        m_updatingStatus = false;
}

// Sends one request per changed row, in row order, and returns the order from the last answer, or
// no value if nothing was sent. A failing request ends the loop and reaches the caller, while rows
// sent before it remain saved.
QCoro::Task<std::optional<Order>> OrderHandlingOpenCubit::saveItemChanges()
{
    const QString tenant = shared_device::tenantUid();
    const Order current = state().order.data.value_or(Order {});
    std::optional<Order> last;
    for (const OrderHandlingOpenActionItem &row : state().allItems) {
        const auto &input = row.inputDetails;
        // A change to an empty value is not sent; a row with no other change is skipped.
        const bool warehouse = row.isWarehouseChanged() && !input.warehouse.warehouseUid.isEmpty();
        const bool serialnumber = row.isSerialnumberChanged() && !input.serialnumber.isEmpty();
        if (!warehouse && !serialnumber)
            continue;
        OrderItemUpdate update;
        // Both values go along when either one changed. If only the serial number is new, the
        // warehouse uid is the line's own and the reservation type stays unset.
        update.serialnumber = uidOrNone(input.serialnumber);
        update.warehouseUid = uidOrNone(input.warehouse.warehouseUid);
        if (input.warehouse.warehouseUid != row.item.warehouseUid)
            update.reservationType = SalesReservationTypeENUM::warehouse;
        last = co_await m_repositories.orders.updateOrderItem(update, row.item.orderItemUid,
            current.orderUid.isEmpty() ? m_orderUid : current.orderUid,
            current.storeUid.isEmpty() ? m_storeUid : current.storeUid, tenant);
    }
    co_return last;
}

// Runs the follow-ups one after another, each in its own try block. The order, options and
// deliveries are copies, so later edits in the dialog do not alter a run. `errors` belongs to the
// waiting caller and must live until this task ends.
QCoro::Task<> OrderHandlingOpenCubit::runFollowUps(
    Order refreshed, SubmissionOptions options, QList<OrderDelivery> toShip, QStringList &errors)
{
    const auto alive = lifeGuard();
    const QString tenant = shared_device::tenantUid();
    const QString store = shared_device::store().storeUid;
    // Both channels send the same message and differ in type, recipient and subject; SMS passes no
    // subject.
    auto notify = [&](MessageTypeENUM type, QString recipient, std::optional<QString> subject) {
        NotificationCreateRequest request;
        request.messageType = type;
        request.recipient = std::move(recipient);
        request.subject = std::move(subject);
        request.message = options.customerMessage;
        request.customerUid = uidOrNone(refreshed.customerUid);
        request.orderUid = uidOrNone(refreshed.orderUid);
        return request;
    };
    if (options.shouldSendSMS()) {
        try {
            co_await m_repositories.notifications.sendNotification(
                notify(MessageTypeENUM::sms, options.customerMobile, std::nullopt), store, tenant);
        } catch (...) {
            errors << exceptionMessage(std::current_exception());
        }
        // Once the cubit is gone, the remaining follow-ups are not started.
        if (!alive)
            co_return;
    }
    if (options.shouldSendEmail()) {
        // The order's own handling record names the subject, with the general handling as
        // fallback. A name "Pickup" and order number "1001" give "Pickup - 1001".
        const auto record = state().orderHandling();
        const QString subject = (record ? record->name : state().handling.name)
            + QStringLiteral(" - ") + refreshed.orderNumber;
        try {
            co_await m_repositories.notifications.sendNotification(
                notify(MessageTypeENUM::email, options.customerEmail, subject), store, tenant);
        } catch (...) {
            errors << exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
    }
    if (options.printPickupNote) {
        OrderPrintRequest request;
        request.type = OrderPrintTypeENUM::pickup;
        // Without a label printer the request still goes out, with no printer named.
        if (const auto printer = shared_device::info().labelPrinter())
            request.printerUid = printer->printerUid;
        try {
            co_await m_repositories.orders.printOrder(request, m_orderUid, m_storeUid, tenant);
        } catch (...) {
            errors << exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
    }
    if (options.createProfraktShippingLabel) {
        // Shipments are booked one at a time, and a failed booking does not hold back the next
        // delivery.
        for (const OrderDelivery &delivery : toShip) {
            try {
                const OrderDelivery booked
                    = co_await m_repositories.orders.createProfraktDeliveryForOrder(
                        delivery.deliveryUid, m_orderUid, m_storeUid, tenant);
                if (!alive)
                    co_return;
                // Kept at once: a later label print reprints this shipment
                // instead of booking (and paying for) a second one.
                OrderHandlingOpenState next = state();
                for (OrderDelivery &kept : next.deliveries) {
                    if (kept.deliveryUid == booked.deliveryUid)
                        kept = booked;
                }
                emitState(std::move(next));
            } catch (...) {
                errors << exceptionMessage(std::current_exception());
            }
            if (!alive)
                co_return;
        }
    }
}

// By hand: its progress shows per step (the handling, then its prints and shipments).
QCoro::Task<> OrderHandlingOpenCubit::onSubmitted()
{
    // A failure up to fetching the order keeps the marks and ends the run; a failure in the
    // follow-ups comes after completion, so the new order is still taken over.
    const auto alive = lifeGuard();
    if (m_submitting || state().selectedItems().isEmpty())
        co_return;
    m_submitting = true;
    {
        OrderHandlingOpenState running = state().carried();
        running.handlingSubmissionState = AsyncState<>::inProgress();
        emitState(std::move(running));
    }
    const QString tenant = shared_device::tenantUid();
    // What the follow-ups act on is fixed before anything is sent.
    const SubmissionOptions options = state().submissionOptions;
    // Also the list of what to book: deliveries that get a shipment during the run do not alter
    // it.
    const QList<OrderDelivery> toShip = state().notCreatedProfraktDeliveries();
    // The newest order known if the run fails: the one shown, or the answer to the last saved row.
    std::optional<Order> latest = state().order.data;
    std::optional<Order> refreshed;
    std::optional<QString> failure;
    try {
        // Row changes go first, inside the same try block, so a failed save prevents the handling
        // from being completed.
        if (state().anyItemHasWarehouseChanges() || state().anyItemHasSerialnumberChanges()) {
            if (auto saved = co_await saveItemChanges())
                latest = std::move(saved);
        }
        OrderHandlingUpdateRequest complete;
        complete.state = HandlingStateENUM::complete;
        co_await m_repositories.orderHandlings.updateOrderHandling(
            complete, m_orderHandlingUid, m_orderUid, m_storeUid, tenant);
        refreshed = co_await m_repositories.orders.getOrder(m_orderUid, m_storeUid, tenant);
    } catch (...) {
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    // Past this block `refreshed` is known to hold an order, since the try block sets it last; the
    // dereferences below rely on that.
    if (failure) {
        // Lowered before the state is emitted, so a listener that reacts to the failure can submit
        // again.
        m_submitting = false;
        OrderHandlingOpenState next = state().carried();
        if (latest)
            next.order = AsyncData<Order>::complete(*latest);
        next.handlingSubmissionState = AsyncState<>::failed(*failure);
        emitState(std::move(next));
        co_return;
    }
    QStringList errors;
    co_await runFollowUps(*refreshed, options, toShip, errors);
    if (!alive)
        co_return;
    m_submitting = false;
    OrderHandlingOpenState next = state().carried();
    // The marks have been dealt with. Clearing them also lets the dialog close without its
    // confirmation question, which it asks while a row is marked.
    for (OrderHandlingOpenActionItem &row : next.allItems)
        row.inputDetails.isSelected = false;
    next = withOrder(std::move(next), *refreshed);
    // Two failed follow-ups give one text of two lines. The state is then failed although the
    // handling itself is complete, which keeps the dialog open to show it.
    next.handlingSubmissionState = errors.isEmpty()
        ? AsyncState<>::complete()
        : AsyncState<>::failed(errors.join(QLatin1Char('\n')));
    emitState(std::move(next));
}

QString OrderHandlingOpenCubit::messageFor(const SubmissionOptions &options) const
{
    return options.sendSMS || options.sendEmail ? state().customerMessageTemplate : QString();
}

// The single way option changes reach the state. Toggles pass a message to show in the text field;
// typed edits pass none, so the text is not pushed back at the user while typing.
void OrderHandlingOpenCubit::emitOptions(
    SubmissionOptions options, std::optional<QString> pushMessage)
{
    OrderHandlingOpenState next = state().carried();
    next.submissionOptions = std::move(options);
    next.updateCustomerMessage = std::move(pushMessage);
    emitState(std::move(next));
}

// Both channels may be on together. A toggle that leaves one of them on puts the template back,
// replacing an edited message; turning off the last one empties it.
void OrderHandlingOpenCubit::onSendSMSToggled()
{
    SubmissionOptions options = state().submissionOptions;
    options.sendSMS = !options.sendSMS;
    options.customerMessage = messageFor(options);
    // Copied first, because the call below moves `options` away and the order in which arguments
    // are evaluated is not fixed.
    const QString message = options.customerMessage;
    emitOptions(std::move(options), message);
}

void OrderHandlingOpenCubit::onSendEmailToggled()
{
    SubmissionOptions options = state().submissionOptions;
    options.sendEmail = !options.sendEmail;
    // Switching on restores the address from the order, discarding a typed one; switching off, or
    // having no order yet, leaves it empty.
    options.customerEmail = options.sendEmail && state().order.data
        ? state().order.data->customerAddress.email
        : QString();
    options.customerMessage = messageFor(options);
    const QString message = options.customerMessage;
    emitOptions(std::move(options), message);
}

// Stores the text as typed, without checking or trimming it, and leaves the channel switches
// alone.
void OrderHandlingOpenCubit::onCustomerMobileChanged(const QString &text)
{
    SubmissionOptions options = state().submissionOptions;
    options.customerMobile = text;
    emitOptions(std::move(options));
}

void OrderHandlingOpenCubit::onCustomerEmailChanged(const QString &text)
{
    SubmissionOptions options = state().submissionOptions;
    options.customerEmail = text;
    emitOptions(std::move(options));
}

// An edit lasts until the next SMS or e-mail toggle. The template in the state is not changed by
// it.
void OrderHandlingOpenCubit::onCustomerMessageChanged(const QString &text)
{
    SubmissionOptions options = state().submissionOptions;
    options.customerMessage = text;
    emitOptions(std::move(options));
}

// Takes effect for the next submission, since onSubmitted copies the options when it starts.
void OrderHandlingOpenCubit::onPrintPickupLabelsToggled()
{
    SubmissionOptions options = state().submissionOptions;
    options.printPickupNote = !options.printPickupNote;
    emitOptions(std::move(options));
}

void OrderHandlingOpenCubit::onCreateProfraktShippingLabelsToggled()
{
    SubmissionOptions options = state().submissionOptions;
    options.createProfraktShippingLabel = !options.createProfraktShippingLabel;
    emitOptions(std::move(options));
}
