/*
 * Loads one service order and the records around it into a single state, and sends the user's
 * changes back through the repositories. The order comes first, because later reads take their
 * uids from it; the events also need the store and statuses, and the purchase order needs the
 * sales order line. Operations copy the repositories, uids and tenant they use, go through run,
 * and put their answer into the state in a completion step. Changes to the order start from the
 * held values, so an update repeats what it does not change. Adding a product, adding hours and
 * creating a sales order keep a note of a send left without an answer, so that the next try looks
 * before it sends.
 */
#include "features/service/service_order_open/service_order_open_cubit.h"

#include "data/repository/customer_repository.h"
#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/store_repository.h"
#include "data/support/cubit/steps_in_order.h"
#include "data/support/files/file_download.h"
#include "data/support/flows/start_flow.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/pdf/pdf_printing.h"

#include <QApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <exception>
#include <memory>

// The threshold lets info messages through by default and holds debug ones back, so the lines
// logged when a lost answer turns out to have succeeded are shown.
Q_LOGGING_CATEGORY(lcServiceOrder, "zadu.features.service", QtInfoMsg)

namespace {

// A uid made only of spaces counts as missing as well, so the fetches below skip their read
// instead of asking for a record named by blanks.
bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A function and not a constant, so the text is looked up at the moment of the failure.
QString unexpectedFailure()
{
    return t().somethingWentWrong();
}

// The ids of the lines or entries there, told apart from one made later.
template <class Line> QSet<QString> uidsOf(const QList<Line> &lines, QString Line::*uid)
{
    // The member pointer picks which uid is collected, so one function serves both order items and
    // hours entries. An empty list gives an empty set. Callers keep that apart from having no set
    // at all: the first means nothing was there before, the second that nobody has looked yet.
    QSet<QString> uids;
    for (const Line &line : lines)
        uids.insert(line.*uid);
    return uids;
}

// The complete step of an operation that answers the service order.
void keepServiceOrder(ServiceOrderOpenState &next, ServiceOrder &changed)
{
    // The answer is moved out, so a completion step that uses this must not read the changed order
    // afterwards.
    next.serviceOrder = AsyncData<ServiceOrder>::complete(std::move(changed));
}

// Both an absent value and an invalid date give none. A valid one keeps its instant and changes
// only its zone: 10:00 at +02:00 becomes 08:00 UTC.
std::optional<QDateTime> asUtc(const Wrapped<QDateTime> &date)
{
    if (!date.value || !date.value->isValid())
        return std::nullopt;
    return date.value->toUTC();
}

} // namespace

// The prices and dates are wrapped optionals, so the form can tell an emptied field from a zero.
// Both dates pass through readyDateOf, which means a stored date not later than the order's
// creation opens as an empty field.
ServiceOrderDetailsFormData ServiceOrderDetailsFormData::fromServiceOrder(const ServiceOrder &order)
{
    ServiceOrderDetailsFormData form;
    form.priority = order.priority;
    form.requiresPriceEstimate = order.requiresPriceEstimate;
    form.warranty = order.warranty;
    form.maxPrice = { order.maxPrice };
    form.estimatedPrice = { order.estimatedPrice };
    form.readyAtEstimate = { readyDateOf(order.readyAtEstimate, order.createdAt) };
    form.readyAtNeeded = { readyDateOf(order.readyAtNeeded, order.createdAt) };
    return form;
}

// A ready date counts only when it lies strictly after the creation. For an order created at
// 09:00, a date of 09:00 the same day gives none, while 09:01 is returned as it is.
std::optional<QDateTime> readyDateOf(const QDateTime &date, const QDateTime &createdAt)
{
    if (!date.isValid() || date <= createdAt)
        return std::nullopt;
    return date;
}

// Two stores are in play. The given store uid goes with the requests on the service order itself,
// while the user's own store is used to read the linked sales orders of items and hours and is the
// seller of a new one. The repositories are plain pointers copied into each operation, so they
// have to outlive any operation still running.
ServiceOrderOpenCubit::ServiceOrderOpenCubit(QString serviceOrderUid, QString storeUid,
    VivoDudu user, bool isCompactView, ServiceOrderOpenRepositories repositories,
    std::function<std::optional<TenantUser>()> signedInTenantUser, QObject *parent)
    : Cubit(ServiceOrderOpenState { .isCompactView = isCompactView }, parent)
    , m_serviceOrderUid(std::move(serviceOrderUid))
    , m_storeUid(std::move(storeUid))
    , m_user(std::move(user))
    , m_repositories(repositories)
    , m_signedInTenantUser(std::move(signedInTenantUser))
{
}

// No lookup function, nobody signed in and a user with an empty uid all come out as none, so a
// caller that gets a value has a uid that is not empty.
std::optional<QString> ServiceOrderOpenCubit::signedInTenantUserUid() const
{
    const auto user = m_signedInTenantUser ? m_signedInTenantUser() : std::nullopt;
    if (!user || user->tenantUserUid.isEmpty())
        return std::nullopt;
    return user->tenantUserUid;
}

// The first load and the refresh run the same reads. They differ only in the flag, which decides
// whether the fields go through a visible progress step.
QCoro::Task<> ServiceOrderOpenCubit::onInit()
{
    return fetchData(true);
}

QCoro::Task<> ServiceOrderOpenCubit::onRefresh()
{
    return fetchData(false);
}

// Control returns here after each await, by which time the holder may be gone. The guard is
// therefore taken before the first one and handed to stepsInOrder, whose steps all use this. The
// hours need only the service order's uid, so they are read even when the order itself could not
// be.
QCoro::Task<> ServiceOrderOpenCubit::fetchData(bool emitInProgress)
{
    const auto alive = lifeGuard();
    const auto order = co_await fetchServiceOrder(emitInProgress);
    const bool on = co_await stepsInOrder(
        alive, [this, emitInProgress] { return fetchServiceHoursEntries(emitInProgress); },
        [this, emitInProgress] { return fetchServiceHoursSalesOrderRefs(emitInProgress); });
    // The rest is read around the order: without one there is nothing to read.
    if (!on || !order)
        co_return;
    // The sequence matters. fetchServiceEvents pairs its events with the store and the statuses,
    // so both come before it, and fetchPurchaseOrder takes the reservation from the sales order
    // line that fetchOrderItem puts in the state. Moved ahead of the statuses on a first load, the
    // events would end as an error.
    co_await stepsInOrder(
        alive, [this, emitInProgress] { return fetchServiceItemSalesOrderRefs(emitInProgress); },
        [this, emitInProgress] { return fetchOrderItem(emitInProgress); },
        [this, emitInProgress] { return fetchStore(emitInProgress); },
        [this, emitInProgress] { return fetchServiceTypeStatuses(emitInProgress); },
        [this, emitInProgress] { return fetchServiceEvents(emitInProgress); },
        [this, emitInProgress] { return fetchCustomer(emitInProgress); },
        [this, emitInProgress] { return fetchOrder(emitInProgress); },
        [this, emitInProgress] { return fetchRMAOrder(emitInProgress); },
        [this] { return fetchPurchaseOrder(); });
}

// Stores the order in the state and also returns it, so fetchData learns whether this very read
// succeeded. Looking at the state would not tell, since after a failed refresh it still holds the
// earlier order.
QCoro::Task<std::optional<ServiceOrder>> ServiceOrderOpenCubit::fetchServiceOrder(
    bool emitInProgress)
{
    auto fetch
        = [repository = m_repositories.service, uid = m_serviceOrderUid, store = m_storeUid,
              tenant = tenantUid()] { return repository->getServiceOrder(uid, store, tenant); };
    // Filled by the completion step through a reference. That holds because this coroutine's
    // frame, where the variable lives, stays in place until run has finished.
    std::optional<ServiceOrder> fetched;
    const bool done = co_await run<AsyncData<ServiceOrder>>(
        [emitInProgress](const ServiceOrderOpenState &now, AsyncData<ServiceOrder> order) {
            // A quiet refresh shows no progress.
            if (order.isInProgress() && !emitInProgress)
                return now;
            // A refresh that cannot read the order again keeps the one
            // shown, with the failure beside it for the banner.
            if (order.isError())
                order.data = now.serviceOrder.data;
            return now.copyWith({ .serviceOrder = std::move(order) });
        },
        std::move(fetch),
        [&fetched](ServiceOrderOpenState &, const ServiceOrder &order) { fetched = order; });
    // After a failed refresh this is none although an older order is still shown, so fetchData
    // ends after the hours and does not reload the rest around outdated uids.
    co_return done ? fetched : std::nullopt;
}

// For results known without a request, such as a missing precondition or a field with nothing to
// show. The member pointer picks the field, and its type fixes the type of the value.
template <class T>
void ServiceOrderOpenCubit::emitField(
    AsyncData<T> ServiceOrderOpenState::*field, AsyncData<T> value)
{
    // Through copyWith, so the operation states go back to idle as with
    // any other emission.
    ServiceOrderOpenState next = state().copyWith({});
    next.*field = std::move(value);
    emitState(std::move(next));
}

// The common path of the reads around the order: fetch runs, and each step of its progress and
// outcome is written to the field the pointer names. An exception from fetch is how a read reports
// failure. Nothing is returned, so a caller that needs the result looks in the state afterwards.
// Unlike fetchServiceOrder, this does not carry the earlier data over into a failed value.
template <class T, class Fetch>
QCoro::Task<> ServiceOrderOpenCubit::load(
    AsyncData<T> ServiceOrderOpenState::*field, bool emitInProgress, Fetch fetch)
{
    // Each step through copyWith, as emitField does; a quiet reload shows
    // no progress (an unchanged state is not emitted).
    co_await run<AsyncData<T>>(
        [field, emitInProgress](const ServiceOrderOpenState &now, AsyncData<T> value) {
            if (value.isInProgress() && !emitInProgress)
                return now;
            // The step starts from the state handed in, not from one remembered before the read,
            // so changes made by other operations in the meantime are kept.
            ServiceOrderOpenState next = now.copyWith({});
            next.*field = std::move(value);
            return next;
        },
        std::move(fetch));
}

// The returned list is empty when the holder is gone and when no data could be read, so it cannot
// be told from an order without hours. Whoever needs the difference has to look at
// serviceHoursEntries in the state.
QCoro::Task<QList<ServiceHoursEntry>> ServiceOrderOpenCubit::fetchServiceHoursEntries(
    bool emitInProgress)
{
    const auto alive = lifeGuard();
    co_await load(&ServiceOrderOpenState::serviceHoursEntries, emitInProgress,
        [repository = m_repositories.service, uid = m_serviceOrderUid, store = m_storeUid,
            tenant = tenantUid()]() -> QCoro::Task<QList<ServiceHoursEntry>> {
            const auto list = co_await repository->listServiceHoursEntries(uid, store, tenant);
            co_return list.items;
        });
    // The holder may have been destroyed during the read, and state() must not be touched then.
    if (!alive)
        co_return {};
    co_return state().serviceHoursEntries.data.value_or(QList<ServiceHoursEntry> {});
}

QCoro::Task<> ServiceOrderOpenCubit::fetchServiceHoursSalesOrderRefs(bool emitInProgress)
{
    // This refers into the state, which the next emission replaces. It is used only before the
    // first await, and the operation gets its own copy of the list. The entries have to be
    // complete, so after a failed read the references fail too instead of showing as an empty
    // list.
    const auto &entries = state().serviceHoursEntries;
    if (!entries.isComplete()) {
        emitField(&ServiceOrderOpenState::serviceHoursSalesOrderRefs,
            AsyncData<QList<ServiceOrderHoursSalesOrderRef>>::failed(unexpectedFailure()));
        co_return;
    }
    // The orders are read in the signed-in user's store, one at a time.
    co_await load(&ServiceOrderOpenState::serviceHoursSalesOrderRefs, emitInProgress,
        [repository = m_repositories.orders, held = *entries.data, store = m_user.storeUid,
            tenant = tenantUid()]() -> QCoro::Task<QList<ServiceOrderHoursSalesOrderRef>> {
            // One reference for each entry with a sales order, keyed by the entry's uid. Of three
            // entries with two sold on the same order, the result is two references, and that
            // order is read twice. An order that cannot be read throws, so the whole list fails
            // and no partial one is shown.
            QList<ServiceOrderHoursSalesOrderRef> refs;
            for (const ServiceHoursEntry &entry : held) {
                if (!entry.hasSalesOrder())
                    continue;
                Order order
                    = co_await repository->getOrder(entry.salesOrderUid.trimmed(), store, tenant);
                refs << ServiceOrderHoursSalesOrderRef { entry.serviceHoursUid, std::move(order) };
            }
            co_return refs;
        });
}

QCoro::Task<> ServiceOrderOpenCubit::fetchServiceItemSalesOrderRefs(bool emitInProgress)
{
    // The items are copied from the held order into the operation, because this pointer is good
    // only until the state changes.
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held) {
        emitField(&ServiceOrderOpenState::serviceItemSalesOrderRefs,
            AsyncData<QList<ServiceOrderItemSalesOrderRef>>::failed(unexpectedFailure()));
        co_return;
    }
    co_await load(&ServiceOrderOpenState::serviceItemSalesOrderRefs, emitInProgress,
        [repository = m_repositories.orders, items = held->items, store = m_user.storeUid,
            tenant = tenantUid()]() -> QCoro::Task<QList<ServiceOrderItemSalesOrderRef>> {
            QList<ServiceOrderItemSalesOrderRef> refs;
            for (const ServiceOrderItem &item : items) {
                // The uid is trimmed before the check, so an item whose uid is only spaces is
                // passed over as unsold and not looked up.
                const QString orderUid = item.salesOrderUid.trimmed();
                if (orderUid.isEmpty())
                    continue;
                Order order = co_await repository->getOrder(orderUid, store, tenant);
                refs << ServiceOrderItemSalesOrderRef { item.serviceOrderItemUid,
                    std::move(order) };
            }
            co_return refs;
        });
}

QCoro::Task<> ServiceOrderOpenCubit::onRetryServiceItemSalesOrderRefs()
{
    return fetchServiceItemSalesOrderRefs(true);
}

// Shared by the price and quantity changes. The backend answers with the whole service order,
// which replaces the held one, so totals and other items follow without another read.
QCoro::Task<> ServiceOrderOpenCubit::updateServiceItem(
    QString serviceOrderItemUid, ServiceOrderItemUpdate update)
{
    auto send = [repository = m_repositories.service, item = serviceOrderItemUid, update,
                    uid = m_serviceOrderUid, store = m_storeUid, tenant = tenantUid()] {
        return repository->updateServiceOrderItem(item, update, uid, store, tenant);
    };
    co_await run(&ServiceOrderOpenState::Changes::updateSalesProductState, std::move(send),
        keepServiceOrder);
}

QCoro::Task<> ServiceOrderOpenCubit::onUpdateServiceItemPrice(
    qint64 price, QString serviceOrderItemUid)
{
    // Points into the held order, so the quantity is taken from it before anything is awaited. An
    // item no longer on the order is reported as a failure, and nothing is sent.
    const ServiceOrderItem *item = state().getServiceOrderItem(serviceOrderItemUid);
    if (!item) {
        emitState(state().copyWith(
            { .updateSalesProductState = AsyncState<>::failed(unexpectedFailure()) }));
        co_return;
    }
    // The typed amount is the unit price; the quantity goes along as held.
    const ServiceOrderItemUpdate update { .price = price, .quantity = item->quantity };
    co_await updateServiceItem(std::move(serviceOrderItemUid), update);
}

// Needs no lookup of the item, unlike the price change: the price is left unset and only the
// quantity is given.
QCoro::Task<> ServiceOrderOpenCubit::onUpdateServiceItemQuantityOrdered(
    qint64 quantity, QString serviceOrderItemUid)
{
    return updateServiceItem(serviceOrderItemUid,
        ServiceOrderItemUpdate { .price = std::nullopt, .quantity = quantity });
}

QCoro::Task<> ServiceOrderOpenCubit::onDeleteServiceItem(QString serviceOrderItemUid)
{
    // The delete answers with nothing, so there is no changed order to keep. That is why the
    // completion step starts a fresh read where the other item changes use keepServiceOrder.
    auto remove
        = [repository = m_repositories.service, item = serviceOrderItemUid, uid = m_serviceOrderUid,
              store = m_storeUid, tenant = tenantUid()]() -> QCoro::Task<> {
        co_await repository->deleteServiceOrderItem(item, uid, store, tenant);
    };
    // The order is read again quietly, asked for before the outcome shows.
    co_await run(&ServiceOrderOpenState::Changes::updateSalesProductState, std::move(remove),
        [this](ServiceOrderOpenState &) { startFlow(this, fetchServiceOrder(false)); });
}

// Runs an operation that does nothing but throw, so a missing order reaches the given state field
// along the same path as a refused request. The caller must still return by itself afterwards.
template <class Member>
QCoro::Task<> ServiceOrderOpenCubit::failWithoutOrder(Member ServiceOrderOpenState::Changes::*field)
{
    co_await run(field, []() -> QCoro::Task<> { throw OperationRefused(unexpectedFailure()); });
}

// Points the service order at another line of a sales order. The update repeats the held values
// and changes only the line's uid. The answer names the sales order to read next, and both are
// shown in one step.
QCoro::Task<> ServiceOrderOpenCubit::onSalesOrderItemChanged(OrderItem orderItem)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held) {
        co_await failWithoutOrder(&ServiceOrderOpenState::Changes::updateSalesOrderItemState);
        co_return;
    }
    ServiceOrderCreate update;
    update.customerUid = held->customerUid;
    update.serviceTypeUid = held->serviceTypeUid;
    update.title = held->title;
    update.description = held->description;
    update.priority = held->priority;
    // The body carries these two always: the held values keep them.
    update.requiresPriceEstimate = held->requiresPriceEstimate;
    update.warranty = held->warranty;
    update.orderProductLineUid = orderItem.orderItemUid;
    // Carries both answers out of the operation as one value, so the completion step can show them
    // together. If either request fails, neither is shown.
    struct Changed {
        ServiceOrder serviceOrder;
        Order order;
        bool operator==(const Changed &) const = default;
    };
    auto change = [service = m_repositories.service, orders = m_repositories.orders,
                      uid = m_serviceOrderUid, store = m_storeUid, tenant = tenantUid(),
                      update]() -> QCoro::Task<Changed> {
        ServiceOrder changed = co_await service->updateServiceOrder(uid, update, store, tenant);
        // The order uid comes from the answer, not from the held order, because the chosen line
        // may belong to a different sales order than before.
        Order order = co_await orders->getOrder(changed.orderUid, store, tenant);
        co_return Changed { std::move(changed), std::move(order) };
    };
    // The line, the service order and the sales order change together.
    const bool done = co_await run(&ServiceOrderOpenState::Changes::updateSalesOrderItemState,
        std::move(change), [orderItem](ServiceOrderOpenState &next, const Changed &changed) {
            next = next.copyWith(
                { .serviceOrder = AsyncData<ServiceOrder>::complete(changed.serviceOrder),
                    .salesOrder = AsyncData<Order>::complete(changed.order),
                    .salesOrderItem = AsyncData<OrderItem>::complete(orderItem),
                    .updateSalesOrderItemState = AsyncState<>::complete() });
        });
    // The new line has a reservation of its own. fetchPurchaseOrder reads it from the line just
    // placed in the state, so it can run only after a successful change.
    if (done)
        co_await fetchPurchaseOrder();
}

// Adds a product so that a lost answer does not lead to a second line. The note of an earlier
// unanswered send is taken up only when product, warehouse, price and serial number all equal this
// request; a different line starts without one.
QCoro::Task<> ServiceOrderOpenCubit::onSalesProductAdded(
    qint64 price, QString productUid, std::optional<QString> serialNumber, QString warehouseUid)
{
    ServiceOrderItemCreate create;
    create.productUid = productUid;
    create.warehouseUid = warehouseUid;
    create.price = price;
    create.serialNumber = serialNumber;
    // A line whose add got no answer may be on the order: it is looked for
    // among the lines not there before (read first when the order is not
    // held), and not added twice; when it could not be looked for, the same
    // line added again looks first.
    std::optional<QSet<QString>> shown;
    // Left unset when no order is held, which makes the note step read the lines from the backend.
    // An order held without lines gives an empty set instead, and then any matching line found
    // later counts as new.
    if (const auto *held = state().heldServiceOrder())
        shown = uidsOf(held->items, &ServiceOrderItem::serviceOrderItemUid);
    // What the holder keeps for the next add; carried out of the
    // operation, which touches nothing of the holder.
    auto kept = std::make_shared<std::optional<UnansweredProduct>>(
        m_unansweredProduct && m_unansweredProduct->create == create ? m_unansweredProduct
                                                                     : std::nullopt);
    auto send
        = [repository = m_repositories.service, create, uid = m_serviceOrderUid, store = m_storeUid,
              tenant = tenantUid(), shown, kept]() -> QCoro::Task<ServiceOrder> {
        // The uids there before the send are what later makes a new line recognisable, so they
        // have to be known before add runs.
        auto note = [repository, create, uid, store, tenant, shown](
                        std::optional<UnansweredProduct> earlier) {
            return noteBeforeSend(
                std::move(earlier), shown,
                [repository, uid, store, tenant]() -> QCoro::Task<QSet<QString>> {
                    const ServiceOrder now
                        = co_await repository->getServiceOrder(uid, store, tenant);
                    co_return uidsOf(now.items, &ServiceOrderItem::serviceOrderItemUid);
                },
                [create](QSet<QString> before) {
                    return UnansweredProduct { create, before };
                });
        };
        auto add = [repository, create, uid, store, tenant] {
            return repository->addServiceOrderItem(create, uid, store, tenant);
        };
        auto find = [repository, uid, store, tenant](
                        UnansweredProduct sent) -> QCoro::Task<std::optional<ServiceOrder>> {
            ServiceOrder now = co_await repository->getServiceOrder(uid, store, tenant);
            // A line counts as ours when its uid was not there before and its product and serial
            // number match. With a and b noted and a, b and c now present, only c is considered. A
            // request without a serial number matches a line whose serial number is empty. Price
            // and warehouse are not compared.
            const bool added
                = std::any_of(now.items.begin(), now.items.end(), [&](const ServiceOrderItem &i) {
                      return !sent.before.contains(i.serviceOrderItemUid)
                          && i.productUid == sent.create.productUid
                          && i.serialNumber == sent.create.serialNumber.value_or(QString());
                  });
            if (!added)
                co_return std::nullopt;
            co_return now;
        };
        auto outcome = co_await sendOnce<ServiceOrder>(
            *kept, std::move(note), std::move(add), std::move(find));
        *kept = outcome.unanswered;
        if (outcome.found)
            qCInfo(lcServiceOrder)
                << "A line was added to the service order although the answer was lost";
        // The note is stored in kept before the outcome is taken, so it is carried over even if
        // taking it ends in an exception.
        co_return std::move(outcome).take();
    };
    const auto alive = lifeGuard();
    co_await run(
        &ServiceOrderOpenState::Changes::addSalesProductState, std::move(send), keepServiceOrder);
    // kept is shared with the operation, so the note arrives here whether the add succeeded or
    // failed. After an add that leaves nothing unanswered it is empty, and that clears the member.
    // The guard is needed because the holder may have gone meanwhile.
    if (alive)
        m_unansweredProduct = *kept;
}

// Bills the unsold items and hours on a new sales order. The request itself names only the
// seller's store; the uids gathered here serve to recognise afterwards, by what has been sold
// since, whether a create without an answer went through.
QCoro::Task<> ServiceOrderOpenCubit::onCreateServiceSalesOrder()
{
    // One sales order per press: a second press while it is made would
    // bill the same lines twice.
    if (state().createServiceSalesOrderState.status == AsyncStatus::inProgress)
        co_return;
    if (!state().heldServiceOrder()) {
        co_await failWithoutOrder(&ServiceOrderOpenState::Changes::createServiceSalesOrderState);
        co_return;
    }
    // The seller is the signed-in user's store, which can differ from the store of the service
    // order. The find step has to read the resulting order in that same store.
    ServiceOrderSalesOrderCreate create;
    create.sellerStoreUid = m_user.storeUid;
    // What was unsold as last read: a create whose answer was lost sold
    // them, and the sales order that now holds them is the one to open, at
    // once or, when it could not be looked for then, at the next press
    // before anything is sent.
    QSet<QString> unsoldItems;
    for (const ServiceOrderItem &item : state().heldServiceOrder()->items) {
        if (item.salesOrderUid.isEmpty())
            unsoldItems.insert(item.serviceOrderItemUid);
    }
    QSet<QString> unsoldHours;
    // When no entries were loaded this runs over an empty list. The search after a lost answer
    // then relies on the items alone.
    for (const ServiceHoursEntry &entry :
        state().serviceHoursEntries.data.value_or(QList<ServiceHoursEntry> {})) {
        if (entry.salesOrderUid.isEmpty())
            unsoldHours.insert(entry.serviceHoursUid);
    }
    using Sent = UnansweredSend<UnsoldLines>;
    // What the holder keeps for the next press; carried out of the
    // operation, which touches nothing of the holder.
    auto kept = std::make_shared<std::optional<Sent>>(m_unansweredSalesOrder);
    auto send
        = [repository = m_repositories.service, orders = m_repositories.orders, create,
              uid = m_serviceOrderUid, store = m_storeUid, tenant = tenantUid(),
              unsold = UnsoldLines { unsoldItems, unsoldHours }, kept]() -> QCoro::Task<Order> {
        // An earlier note wins over what is unsold now. Suppose i1 was unsold at the first press,
        // the answer was lost, and a refresh then shows i1 as sold: the current set no longer has
        // i1, but the earlier one does, so the find step can still follow it to its sales order.
        auto note = [unsold](const std::optional<Sent> &earlier) {
            return earlier ? *earlier : unansweredSendFrom(unsold);
        };
        auto post = [repository, create, uid, store, tenant] {
            return repository->createSalesOrderForServiceOrder(create, uid, store, tenant);
        };
        // Follows a line that was unsold before the send to the sales order that holds it now.
        // Items that were already sold at that time are ignored, so an older sales order is not
        // mistaken for the new one.
        auto find = [repository, orders, uid, store, tenant, seller = create.sellerStoreUid](
                        Sent sent) -> QCoro::Task<std::optional<Order>> {
            QString soldOn;
            const ServiceOrder now = co_await repository->getServiceOrder(uid, store, tenant);
            for (const ServiceOrderItem &item : now.items) {
                if (sent.before.items.contains(item.serviceOrderItemUid)
                    && !item.salesOrderUid.isEmpty())
                    soldOn = item.salesOrderUid;
            }
            // The hours cost another request, so they are read only when no item gave the answer
            // and some hours were unsold before. This covers an order where only hours were left
            // to bill.
            if (soldOn.isEmpty() && !sent.before.hours.isEmpty()) {
                const auto hours = co_await repository->listServiceHoursEntries(uid, store, tenant);
                for (const ServiceHoursEntry &entry : hours.items) {
                    if (sent.before.hours.contains(entry.serviceHoursUid)
                        && !entry.salesOrderUid.isEmpty())
                        soldOn = entry.salesOrderUid;
                }
            }
            if (soldOn.isEmpty())
                co_return std::nullopt;
            qCInfo(lcServiceOrder)
                << "Sales order" << soldOn
                << "was made for the service order although its answer was lost; opening it";
            co_return co_await orders->getOrder(soldOn, seller, tenant);
        };
        auto outcome
            = co_await sendOnce<Order>(*kept, std::move(note), std::move(post), std::move(find));
        *kept = outcome.unanswered;
        co_return std::move(outcome).take();
    };
    const auto alive = lifeGuard();
    co_await run(&ServiceOrderOpenState::Changes::createServiceSalesOrderState, std::move(send));
    // The member belongs to the holder, so it is written only while the holder is there. An empty
    // result drops the note, and the next press starts from the lines unsold at that time.
    if (alive)
        m_unansweredSalesOrder = *kept;
}

// Links an existing return order to this service order by the first of its items. A second call
// while one is running does nothing. The base values are copied at the press, so a refresh during
// the requests does not change what is sent.
QCoro::Task<> ServiceOrderOpenCubit::onLinkRMAOrderToService(QString rmaOrderUid)
{
    if (state().createRMAOrderState.status == AsyncStatus::inProgress)
        co_return;
    struct Linked {
        RMAOrder rmaOrder;
        ServiceOrder serviceOrder;
        bool operator==(const Linked &) const = default;
    };
    // The lambda is mutable because it adds the return order's item uid to its own copy of the
    // update once that order has been read.
    auto link = [service = m_repositories.service, rmaOrders = m_repositories.rmaOrders,
                    uid = m_serviceOrderUid, store = m_storeUid, tenant = tenantUid(), rmaOrderUid,
                    update = baseUpdate()]() mutable -> QCoro::Task<Linked> {
        // Without the service order held there is nothing to link it to.
        if (!update)
            throw OperationRefused(unexpectedFailure());
        RMAOrder rma = co_await rmaOrders->getRMAOrder(rmaOrderUid, tenant);
        // The link is made to an item and not to the return order as a whole, so one without items
        // cannot be linked. The check also protects constFirst, which needs a list that is not
        // empty.
        if (rma.items.isEmpty())
            throw AppException(unexpectedFailure());
        update->rmaOrderItemUid = rma.items.constFirst().rmaOrderItemUid;
        ServiceOrder linked = co_await service->updateServiceOrder(uid, *update, store, tenant);
        co_return Linked { std::move(rma), std::move(linked) };
    };
    // The return order stays named as unlinked until the link is made, so
    // a failed link can be tried again.
    co_await run<AsyncState<>>(
        [rmaOrderUid](const ServiceOrderOpenState &now, AsyncState<> linking) {
            // The uid is set only in the progress step. A failure leaves this change unset, and
            // that keeps the name in the state.
            ServiceOrderOpenState::Changes changes { .createRMAOrderState = linking };
            if (linking.isInProgress())
                changes.unlinkedRMAOrderUid = std::optional<QString>(rmaOrderUid);
            return now.copyWith(std::move(changes));
        },
        std::move(link),
        [](ServiceOrderOpenState &next, const Linked &linked) {
            // The inner optional here is empty but present, which clears the name; leaving the
            // change out would have kept it. The service order, the return order and the cleared
            // name go out as one state, so none is shown without the others.
            next = next.copyWith(
                { .serviceOrder = AsyncData<ServiceOrder>::complete(linked.serviceOrder),
                    .rmaOrder = AsyncData<RMAOrder>::complete(linked.rmaOrder),
                    .createRMAOrderState = AsyncState<>::complete(),
                    .unlinkedRMAOrderUid = std::optional<QString>() });
        });
}

// The sales orders of the hours are found through the entries, so they are read again after them.
// If the entries fail once more, the second step turns the references into an error as well.
QCoro::Task<> ServiceOrderOpenCubit::onRetryServiceHoursEntries()
{
    const auto alive = lifeGuard();
    co_await fetchServiceHoursEntries(true);
    if (alive)
        co_await fetchServiceHoursSalesOrderRefs(true);
}

// Enters hours so that trying again after a lost answer does not bill them twice. The earlier note
// is used only when the whole request is equal; with 30 billed minutes changed to 45 it is a new
// entry, and no note is taken up.
QCoro::Task<> ServiceOrderOpenCubit::onServiceHoursEntryAdded(qint64 billedMinutes,
    QDateTime serviceDate, QString hourlyRateUid, QString note, qint64 usedMinutes)
{
    ServiceHoursEntryCreate create;
    create.hourlyRateUid = hourlyRateUid;
    // Sent in UTC, the form in which the search for a lost entry compares dates too.
    create.serviceDate = serviceDate.toUTC();
    create.usedMinutes = usedMinutes;
    create.note = note;
    create.billedMinutes = billedMinutes;
    // A create without an answer may have made the entry: the same entry
    // added again is looked for among those not there before (read first
    // when none are shown), and not billed twice.
    std::optional<QSet<QString>> shown;
    // Unset when no entries are loaded. The note step then reads the uids from the backend before
    // it sends.
    if (const auto &entries = state().serviceHoursEntries.data)
        shown = uidsOf(*entries, &ServiceHoursEntry::serviceHoursUid);
    // What the holder keeps for the next add; carried out of the
    // operation, which touches nothing of the holder.
    auto kept = std::make_shared<std::optional<UnansweredHours>>(
        m_unansweredHours && m_unansweredHours->create == create ? m_unansweredHours
                                                                 : std::nullopt);
    auto add = [repository = m_repositories.service, create, uid = m_serviceOrderUid,
                   store = m_storeUid, tenant = tenantUid(), shown, kept] {
        return enterHours(repository, create, uid, store, tenant, shown, kept);
    };
    const auto alive = lifeGuard();
    // The entry shows with the entries read back after it.
    co_await run(&ServiceOrderOpenState::Changes::addServiceHourEntryState, std::move(add),
        [](ServiceOrderOpenState &next, AsyncData<QList<ServiceHoursEntry>> &entries) {
            next.serviceHoursEntries = std::move(entries);
        });
    if (alive)
        m_unansweredHours = *kept;
}

// Everything comes in by value, and the note through a shared pointer, so the work can finish
// without the holder. The two kinds of failure go different ways: a failed create leaves as an
// exception and fails the add, while a failed read-back is returned as a failed list beside an add
// that succeeded.
QCoro::Task<AsyncData<QList<ServiceHoursEntry>>> ServiceOrderOpenCubit::enterHours(
    ServiceRepository *repository, ServiceHoursEntryCreate create, QString uid, QString store,
    QString tenant, std::optional<QSet<QString>> shown,
    std::shared_ptr<std::optional<UnansweredHours>> kept)
{
    auto noteBefore = [repository, create, uid, store, tenant, shown](
                          std::optional<UnansweredHours> earlier) {
        return noteBeforeSend(
            std::move(earlier), shown,
            [repository, uid, store, tenant]() -> QCoro::Task<QSet<QString>> {
                const auto now = co_await repository->listServiceHoursEntries(uid, store, tenant);
                co_return uidsOf(now.items, &ServiceHoursEntry::serviceHoursUid);
            },
            [create](QSet<QString> before) {
                return UnansweredHours { create, before };
            });
    };
    auto send = [repository, create, uid, store, tenant] {
        return repository->createServiceHoursEntry(create, uid, store, tenant);
    };
    auto find = [repository, uid, store, tenant](
                    UnansweredHours sent) -> QCoro::Task<std::optional<ServiceHoursEntry>> {
        // Hours have no serial number to go by, so a new entry must agree in rate, both minute
        // counts, note and date. The dates are compared in UTC: 10:00 at +02:00 and 08:00 UTC are
        // the same entry. Two equal entries made on purpose stay apart, since the uid of the first
        // is already in the noted set.
        const auto now = co_await repository->listServiceHoursEntries(uid, store, tenant);
        for (const ServiceHoursEntry &entry : now.items) {
            if (!sent.before.contains(entry.serviceHoursUid)
                && entry.hourlyRateUid == sent.create.hourlyRateUid
                && entry.usedMinutes == sent.create.usedMinutes
                && entry.billedMinutes == sent.create.billedMinutes
                && entry.note == sent.create.note
                && entry.serviceDate.toUTC() == sent.create.serviceDate.toUTC())
                co_return entry;
        }
        co_return std::nullopt;
    };
    auto outcome = co_await sendOnce<ServiceHoursEntry>(
        *kept, std::move(noteBefore), std::move(send), std::move(find));
    *kept = outcome.unanswered;
    if (outcome.found)
        qCInfo(lcServiceOrder)
            << "Service hours were entered although the answer was lost; taken as made";
    // The entry itself is not needed, because the list is read back next. The call still matters:
    // a create that failed must not reach the read-back and be reported as entered.
    std::move(outcome).take();
    // Entered: a read-back that fails shows on the list, not on the entry.
    try {
        const auto now = co_await repository->listServiceHoursEntries(uid, store, tenant);
        co_return AsyncData<QList<ServiceHoursEntry>>::complete(now.items);
    } catch (...) {
        co_return AsyncData<QList<ServiceHoursEntry>>::failed(
            exceptionMessage(std::current_exception()));
    }
}

// All five values are sent, changed or not, so the caller has to pass the current ones for the
// fields the user left alone.
QCoro::Task<> ServiceOrderOpenCubit::onServiceHoursEntryUpdated(qint64 billedMinutes,
    QDateTime serviceDate, QString hourlyRateUid, QString note, QString serviceHoursUid,
    qint64 usedMinutes)
{
    ServiceHoursEntryUpdate update;
    update.serviceDate = serviceDate.toUTC();
    update.usedMinutes = usedMinutes;
    update.note = note;
    update.billedMinutes = billedMinutes;
    update.hourlyRateUid = hourlyRateUid;
    auto send = [repository = m_repositories.service, update, entry = serviceHoursUid,
                    uid = m_serviceOrderUid, store = m_storeUid,
                    tenant = tenantUid()]() -> QCoro::Task<> {
        co_await repository->updateServiceHoursEntry(update, entry, uid, store, tenant);
    };
    // The entries are read again quietly, asked for before the outcome shows.
    co_await run(&ServiceOrderOpenState::Changes::updateServiceHourEntryState, std::move(send),
        [this](ServiceOrderOpenState &) { startFlow(this, fetchServiceHoursEntries(false)); });
}

QCoro::Task<> ServiceOrderOpenCubit::onDeleteServiceHoursEntry(QString serviceHoursUid)
{
    auto remove
        = [repository = m_repositories.service, entry = serviceHoursUid, uid = m_serviceOrderUid,
              store = m_storeUid, tenant = tenantUid()]() -> QCoro::Task<> {
        co_await repository->deleteServiceHoursEntry(entry, uid, store, tenant);
    };
    // The entries are read again quietly, asked for before the outcome shows.
    co_await run(&ServiceOrderOpenState::Changes::updateSalesProductState, std::move(remove),
        [this](ServiceOrderOpenState &) { startFlow(this, fetchServiceHoursEntries(false)); });
}

// Only whole orders are requested, so the line is picked out of the order by its uid. Without an
// order uid nothing is emitted and the field stays as it was.
QCoro::Task<> ServiceOrderOpenCubit::fetchOrderItem(bool emitInProgress)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held || isBlank(held->orderUid))
        co_return;
    co_await load(&ServiceOrderOpenState::salesOrderItem, emitInProgress,
        [repository = m_repositories.orders, orderUid = held->orderUid,
            lineUid = held->orderProductLineUid, store = m_storeUid,
            tenant = tenantUid()]() -> QCoro::Task<OrderItem> {
            const Order order = co_await repository->getOrder(orderUid, store, tenant);
            for (const OrderItem &item : order.items) {
                if (item.orderItemUid == lineUid)
                    co_return item;
            }
            // An order without the wanted line counts as a failed read. Returning an empty item
            // would look like a loaded line to fetchPurchaseOrder.
            throw AppException(QStringLiteral("The order has no line ") + lineUid);
        });
}

QCoro::Task<> ServiceOrderOpenCubit::fetchStore(bool emitInProgress)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held)
        co_return;
    // The store is the one named by the order, not the uid this holder was opened with. Its
    // details are used later for the event history and for the name of the downloaded report.
    co_await load(&ServiceOrderOpenState::store, emitInProgress,
        [repository = m_repositories.stores, store = held->storeUid, tenant = tenantUid()] {
            return repository->getStoreDetails(store, tenant);
        });
}

QCoro::Task<> ServiceOrderOpenCubit::fetchServiceTypeStatuses(bool emitInProgress)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held)
        co_return;
    co_await load(&ServiceOrderOpenState::serviceStatuses, emitInProgress,
        [repository = m_repositories.service, type = held->serviceTypeUid,
            tenant = tenantUid()]() -> QCoro::Task<QList<ServiceStatusWithPosition>> {
            const ServiceType serviceType = co_await repository->getServiceType(type, tenant);
            // Shown in position order, whatever order the backend lists them in.
            QList<ServiceStatusWithPosition> statuses = serviceType.serviceStatuses;
            // The sort is stable, so statuses that share a position keep the order in which they
            // arrived. Positions 2, 1, 1 become 1, 1, 2 with the two ones unswapped.
            std::stable_sort(statuses.begin(), statuses.end(),
                [](const auto &a, const auto &b) { return a.position < b.position; });
            co_return statuses;
        });
}

QCoro::Task<> ServiceOrderOpenCubit::fetchServiceEvents(bool emitInProgress)
{
    // Paired with what is loaded when the events arrive; a missing part
    // makes the history an error, as a failed read does.
    // The pairing reads the holder as it is when the events arrive: a plain
    // function with a guard of its own, called only while the holder is there.
    std::function<QList<ServiceOrderEventModel>(const QList<ServiceEvent> &)> pairNow
        = [this, alive = lifeGuard()](const QList<ServiceEvent> &items) {
              // The events can arrive after the holder is gone. The empty list returned then is
              // shown nowhere; it only lets the read end without touching the state.
              if (!alive)
                  return QList<ServiceOrderEventModel> {};
              // The state is looked at now and not when the read began, so the events are paired
              // with the latest order, store and statuses. The exception for a missing part passes
              // through the fetch into load, which records it in the events field.
              const ServiceOrderOpenState &now = state();
              if (!now.heldServiceOrder() || !now.store.data || !now.serviceStatuses.data)
                  throw AppException(unexpectedFailure());
              return mapEventsWithPrevious(
                  items, *now.serviceStatuses.data, *now.heldServiceOrder(), *now.store.data);
          };
    co_await load(&ServiceOrderOpenState::events, emitInProgress,
        [repository = m_repositories.service, uid = m_serviceOrderUid, store = m_storeUid,
            tenant = tenantUid(), pairNow]() -> QCoro::Task<QList<ServiceOrderEventModel>> {
            const auto list = co_await repository->listServiceOrderEvents(uid, store, tenant);
            co_return pairNow(list.items);
        });
}

QCoro::Task<> ServiceOrderOpenCubit::onRetryServiceEvents()
{
    return fetchServiceEvents(true);
}

QCoro::Task<> ServiceOrderOpenCubit::fetchCustomer(bool emitInProgress)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held)
        co_return;
    co_await load(&ServiceOrderOpenState::customer, emitInProgress,
        [repository = m_repositories.customers, uid = held->customerUid, tenant = tenantUid()] {
            return repository->getCustomer(uid, tenant);
        });
}

QCoro::Task<> ServiceOrderOpenCubit::fetchOrder(bool emitInProgress)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held || isBlank(held->orderUid))
        co_return;
    co_await load(&ServiceOrderOpenState::salesOrder, emitInProgress,
        [repository = m_repositories.orders, uid = held->orderUid, store = m_storeUid,
            tenant = tenantUid()] { return repository->getOrder(uid, store, tenant); });
}

QCoro::Task<> ServiceOrderOpenCubit::fetchRMAOrder(bool emitInProgress)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held)
        co_return;
    // No return order is linked, which is a normal case and ends as idle, not as an error.
    // Emitting it also removes one shown earlier whose link is gone. On a visible load the
    // progress step comes first, as it does for a real read.
    if (isBlank(held->rmaOrderUid)) {
        if (emitInProgress)
            emitField(&ServiceOrderOpenState::rmaOrder, AsyncData<RMAOrder>::inProgress());
        emitField(&ServiceOrderOpenState::rmaOrder, AsyncData<RMAOrder>::idle());
        co_return;
    }
    co_await load(&ServiceOrderOpenState::rmaOrder, emitInProgress,
        [repository = m_repositories.rmaOrders, uid = held->rmaOrderUid, tenant = tenantUid()] {
            return repository->getRMAOrder(uid, tenant);
        });
}

// Takes the purchase order from the reservation of the loaded sales order line, so it has to run
// after fetchOrderItem or onSalesOrderItemChanged. Without a line the field stays as it was; with
// a line that has no reservation it goes back to idle, so the purchase order of an earlier line
// does not linger.
QCoro::Task<> ServiceOrderOpenCubit::fetchPurchaseOrder()
{
    const auto &line = state().salesOrderItem.data;
    if (!line)
        co_return;
    const auto &reserved = line->reservationDetails.purchaseOrder;
    if (!reserved || isBlank(reserved->purchaseOrderUid)) {
        emitField(&ServiceOrderOpenState::purchaseOrder, AsyncData<PurchaseOrder>::idle());
        co_return;
    }
    // Shown in progress also on a refresh: the reservation may have moved.
    co_await load(&ServiceOrderOpenState::purchaseOrder, true,
        [repository = m_repositories.purchases, uid = reserved->purchaseOrderUid,
            store = m_storeUid,
            tenant = tenantUid()] { return repository->getPurchaseOrder(uid, store, tenant); });
}

void ServiceOrderOpenCubit::onIsCompactViewChanged(bool isCompactView)
{
    // Emitting goes through copyWith, which puts the operation states back to idle, so a call that
    // changes nothing must not emit.
    if (isCompactView != state().isCompactView)
        emitState(state().copyWith({ .isCompactView = isCompactView }));
}

// The starting point for updates of the order: the held values, on which the caller sets what
// changes. Without a held order it gives none, and each caller has to handle that before sending.
// The return order item, the assigned user, the prices and the ready dates are not part of it; a
// method that must send them adds them itself.
std::optional<ServiceOrderCreate> ServiceOrderOpenCubit::baseUpdate() const
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held)
        return std::nullopt;
    ServiceOrderCreate update;
    update.customerUid = held->customerUid;
    update.serviceTypeUid = held->serviceTypeUid;
    update.title = held->title;
    update.description = held->description;
    update.priority = held->priority;
    // The body always carries these two: sending the held values keeps an
    // unrelated change from clearing them.
    update.requiresPriceEstimate = held->requiresPriceEstimate;
    update.warranty = held->warranty;
    return update;
}

// Packs the request with copies of all it needs, so it can run later without this object. The
// update is fixed when the sender is made; a change of the state before it runs does not alter
// what is sent.
std::function<QCoro::Task<ServiceOrder>()> ServiceOrderOpenCubit::updateSender(
    ServiceOrderCreate update) const
{
    return [repository = m_repositories.service, uid = m_serviceOrderUid, update,
               store = m_storeUid, tenant = tenantUid()] {
        return repository->updateServiceOrder(uid, update, store, tenant);
    };
}

QCoro::Task<ServiceOrder> ServiceOrderOpenCubit::sendUpdate(ServiceOrderCreate update)
{
    return m_repositories.service->updateServiceOrder(
        m_serviceOrderUid, std::move(update), m_storeUid, tenantUid());
}

// Leaves the state alone: the answer goes to the caller, and a missing order is thrown, not
// recorded. An absent title or description keeps the held text, while an empty string that is
// present replaces it.
QCoro::Task<ServiceOrder> ServiceOrderOpenCubit::updateServiceOrder(
    std::optional<QString> title, std::optional<QString> description)
{
    auto update = baseUpdate();
    if (!update)
        throw AppException(unexpectedFailure());
    if (title)
        update->title = *title;
    if (description)
        update->description = *description;
    co_return co_await sendUpdate(std::move(*update));
}

// The status is changed by creating an event that carries it. The event's answer is not the
// service order, so everything is refreshed once the create has succeeded.
QCoro::Task<> ServiceOrderOpenCubit::onServiceStatusUpdated(QString serviceStatusUid)
{
    ServiceEventCreate event;
    event.serviceStatusUid = serviceStatusUid;
    event.visibility = VisibilityENUM::public_;
    auto send = [repository = m_repositories.service, event, uid = m_serviceOrderUid,
                    store = m_storeUid, tenant = tenantUid()]() -> QCoro::Task<> {
        co_await repository->createServiceOrderEvent(event, uid, store, tenant);
    };
    // The order's new status and state are read back.
    if (co_await run(&ServiceOrderOpenState::Changes::updateServiceStatusState, std::move(send)))
        startFlow(this, onRefresh());
}

QCoro::Task<> ServiceOrderOpenCubit::onAssignedUserChanged(std::optional<TenantUser> user)
{
    using Changes = ServiceOrderOpenState::Changes;
    auto update = baseUpdate();
    if (!update) {
        co_await failWithoutOrder(&Changes::updateAssignedUserState);
        co_return;
    }
    // No user means an empty uid, which differs from leaving the field unset as the other updates
    // do. onAssignToSignedInUser comes through here as well, with none when nobody is signed in.
    update->assignedUserUid = user ? user->tenantUserUid : QString();
    co_await run(&Changes::updateAssignedUserState, updateSender(*update), keepServiceOrder);
}

QCoro::Task<> ServiceOrderOpenCubit::onAssignToSignedInUser()
{
    return onAssignedUserChanged(m_signedInTenantUser ? m_signedInTenantUser() : std::nullopt);
}

QCoro::Task<> ServiceOrderOpenCubit::onUpdateServiceOrderDetails(ServiceOrderDetailsFormData form)
{
    using Changes = ServiceOrderOpenState::Changes;
    auto update = baseUpdate();
    if (!update) {
        co_await failWithoutOrder(&Changes::updateServiceOrderDetailsState);
        co_return;
    }
    // Not checked for null, because baseUpdate has just found the order and nothing was awaited
    // since. The return order item is carried over here since baseUpdate leaves it out.
    const ServiceOrder *held = state().heldServiceOrder();
    if (!isBlank(held->rmaOrderItemUid))
        update->rmaOrderItemUid = held->rmaOrderItemUid;
    update->priority = form.priority;
    update->requiresPriceEstimate = form.requiresPriceEstimate;
    update->warranty = form.warranty;
    // An emptied price goes out as 0; an emptied date not at all.
    update->estimatedPrice = form.estimatedPrice.value.value_or(0);
    // For example, a form with the maximum price cleared and an estimated price of 5000 sends 0
    // and 5000. Neither price is left out of the update.
    update->maxPrice = form.maxPrice.value.value_or(0);
    update->readyAtEstimate = asUtc(form.readyAtEstimate);
    update->readyAtNeeded = asUtc(form.readyAtNeeded);
    co_await run(&Changes::updateServiceOrderDetailsState, updateSender(*update), keepServiceOrder);
}

QCoro::Task<> ServiceOrderOpenCubit::onServiceTypeChanged(QString serviceTypeUid)
{
    using Op = AsyncState<QString>;
    auto update = baseUpdate();
    if (!update) {
        co_await failWithoutOrder(&ServiceOrderOpenState::Changes::updateServiceTypeState);
        co_return;
    }
    update->serviceTypeUid = serviceTypeUid;
    // Only the new type's name is kept, as the result of the operation. The changed order is not
    // shown yet, so the old order and its statuses stay together until the reads started below
    // replace them.
    const bool done = co_await run(&ServiceOrderOpenState::Changes::updateServiceTypeState,
        updateSender(*update), [](ServiceOrderOpenState &next, ServiceOrder &changed) {
            next.updateServiceTypeState = Op::complete(changed.serviceTypeName);
        });
    // The new type brings its own statuses: everything is read again.
    if (done)
        startFlow(this, fetchData(false));
}

// For an order already changed elsewhere: it is shown as given, without a request, and the records
// around it are not read again.
void ServiceOrderOpenCubit::onServiceOrderUpdated(ServiceOrder order)
{
    emitState(
        state().copyWith({ .serviceOrder = AsyncData<ServiceOrder>::complete(std::move(order)) }));
}

QCoro::Task<> ServiceOrderOpenCubit::onCustomerChanged(Customer customer)
{
    auto update = baseUpdate();
    if (!update) {
        co_await failWithoutOrder(&ServiceOrderOpenState::Changes::customerUpdateState);
        co_return;
    }
    update->customerUid = customer.customerUid;
    // The order and its customer change in one step, so the new order is not shown beside the old
    // customer. The customer is the one that was picked, which saves reading it again.
    co_await run(&ServiceOrderOpenState::Changes::customerUpdateState, updateSender(*update),
        [customer](ServiceOrderOpenState &next, ServiceOrder &changed) {
            next.serviceOrder = AsyncData<ServiceOrder>::complete(std::move(changed));
            next.customer = AsyncData<Customer>::complete(customer);
        });
}

QCoro::Task<> ServiceOrderOpenCubit::onDelete()
{
    auto remove
        = [repository = m_repositories.service, uid = m_serviceOrderUid, store = m_storeUid,
              tenant = tenantUid()] { return repository->deleteServiceOrder(uid, store, tenant); };
    co_await run(&ServiceOrderOpenState::Changes::deleteServiceOrderState, std::move(remove));
}

// The uid, the store and the job name are copied from the held order before the first await, as
// the pointer would not survive a change of the state while the report is fetched.
QCoro::Task<> ServiceOrderOpenCubit::onPrintReportPdf()
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held) {
        emitState(
            state().copyWith({ .printReportPdfState = AsyncState<>::failed(unexpectedFailure()) }));
        co_return;
    }
    auto print = [repository = m_repositories.service, uid = held->serviceOrderUid,
                     store = held->storeUid, tenant = tenantUid(),
                     job = t().service() + u' ' + held->serviceNumber]() -> QCoro::Task<bool> {
        const Base64EncodedFile file
            = co_await repository->getServiceOrderReportAsPdf(uid, store, tenant);
        // The content arrives as base64 text and is decoded to the bytes of the PDF. The active
        // window is asked for only now, after the download, so it is the one in front when
        // printing starts.
        co_return co_await printPdfBytes(
            QByteArray::fromBase64(file.content.toLatin1()), job, QApplication::activeWindow());
    };
    co_await run(&ServiceOrderOpenState::Changes::printReportPdfState, std::move(print),
        [](ServiceOrderOpenState &next, bool &printed) {
            // A result of false is not an error: the state goes back to idle, and no success is
            // reported for it.
            if (!printed)
                next.printReportPdfState = AsyncState<>::idle();
        });
}

QCoro::Task<> ServiceOrderOpenCubit::onDownloadReportPdf()
{
    using Op = AsyncState<QString>;
    const ServiceOrder *held = state().heldServiceOrder();
    const auto &store = state().store.data;
    // The file name contains the store's name, so the download needs the loaded store as well as
    // the order, whereas printing needs only the order.
    if (!held || !store) {
        emitState(state().copyWith({ .downloadReportPdfState = Op::failed(unexpectedFailure()) }));
        co_return;
    }
    // Both parts are backend text: the name goes through the rule of
    // every saved name, so a store name cannot point the file elsewhere.
    const QString name
        = cleanBaseName(t().serviceOrderDownloadPdfFilename(held->serviceNumber, store->name));
    auto save = [name, repository = m_repositories.service, uid = held->serviceOrderUid,
                    storeUid = held->storeUid,
                    tenant = tenantUid()]() -> QCoro::Task<std::optional<QString>> {
        const Base64EncodedFile file
            = co_await repository->getServiceOrderReportAsPdf(uid, storeUid, tenant);
        co_return co_await downloadFile(file, name);
    };
    // Done only once the file was written; a cancelled save dialog says nothing.
    co_await run(&ServiceOrderOpenState::Changes::downloadReportPdfState, std::move(save),
        [name](ServiceOrderOpenState &next, std::optional<QString> &saved) {
            next.downloadReportPdfState = saved ? Op::complete(name) : Op::idle();
        });
}

// Creates one event, or two when it is to be the final report as well. The copy is sent only after
// the first was created, since it takes its status and service order from that answer. A call
// while another is running is dropped, so a double press makes one event.
QCoro::Task<> ServiceOrderOpenCubit::onCreateServiceEvent(bool markAsFinalReport,
    std::optional<QString> note, QList<MessageTypeENUM> notifications, QString serviceStatusUid,
    VisibilityENUM visibility)
{
    if (state().createServiceEventState.status == AsyncStatus::inProgress)
        co_return;
    ServiceEventCreate event;
    event.note = note.value_or(QString());
    event.serviceStatusUid = serviceStatusUid;
    event.visibility = visibility;
    // Left unset when nothing was chosen, so an empty list and no list are the same request.
    if (!notifications.isEmpty())
        event.notifications = notifications;
    auto send
        = [repository = m_repositories.service, event, markAsFinalReport, uid = m_serviceOrderUid,
              store = m_storeUid, tenant = tenantUid()]() -> QCoro::Task<> {
        const ServiceEvent created
            = co_await repository->createServiceOrderEvent(event, uid, store, tenant);
        if (!markAsFinalReport)
            co_return;
        // The report copy: same note and status, no notifications.
        ServiceEventCreate report;
        report.note = event.note;
        report.serviceStatusUid = created.serviceStatusUid;
        report.visibility = VisibilityENUM::report;
        // The uid comes from the created event when it names one and falls back to this holder's
        // own, so the copy is not sent with an empty uid.
        co_await repository->createServiceOrderEvent(report,
            created.serviceOrderUid.isEmpty() ? uid : created.serviceOrderUid, store, tenant);
    };
    if (co_await run(&ServiceOrderOpenState::Changes::createServiceEventState, std::move(send)))
        startFlow(this, onRefresh());
}

QCoro::Task<> ServiceOrderOpenCubit::onUpdateTitle(QString title)
{
    return storeText(true, std::move(title));
}

// The description is trimmed before it is compared and stored, so adding only spaces or line
// breaks around the held text sends nothing. The title is passed on as given.
QCoro::Task<> ServiceOrderOpenCubit::onUpdateDescription(QString description)
{
    return storeText(false, description.trimmed());
}

// Stores the title or the description, chosen by the flag. Text equal to the held one ends here
// without a request and without an emission: with a held title of "Repair", submitting "Repair"
// does nothing, while "Repair 2" is sent along with the held values of the other fields.
QCoro::Task<> ServiceOrderOpenCubit::storeText(bool isTitle, QString text)
{
    const ServiceOrder *held = state().heldServiceOrder();
    if (!held || (isTitle ? held->title : held->description) == text)
        co_return;
    std::optional<ServiceOrderCreate> update = baseUpdate();
    if (update && isTitle)
        update->title = text;
    else if (update)
        update->description = text;
    auto send = [update,
                    sender = update ? updateSender(*update)
                                    : std::function<QCoro::Task<ServiceOrder>()> {}] {
        // Thrown inside the operation, so that run records it in the same field as a failed
        // request. An empty sender must not be called, which is why this check comes before it.
        if (!update)
            throw AppException(unexpectedFailure());
        return sender();
    };
    using Changes = ServiceOrderOpenState::Changes;
    // One call can serve both texts because the two state fields have the same type, so the choice
    // is just which member pointer to pass.
    co_await run(isTitle ? &Changes::updateServiceOrderTitleState
                         : &Changes::updateServiceOrderDescriptionState,
        std::move(send), keepServiceOrder);
}
