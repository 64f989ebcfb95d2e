/*
 * Holds what is entered in all steps as one state value and turns it into the creation request.
 * Each change handler fills a Changes with just the fields it affects, and change() merges them
 * into a copy of the current state and emits that copy. Submitting takes a snapshot of the state
 * and sends it through run(), which is pointed at submitState.
 */
#include "features/service/service_order_create/create_service_order_form_cubit.h"

#include "data/repository/service_repository.h"
#include "features/service/state_changes.h"
#include "l10n/localizations.h"

namespace {

// An absent change keeps the current value: with 1500 stored, no argument leaves 1500 and a given
// 0 replaces it. Since absent means keep, a field merged this way cannot be put back to none,
// unlike the Wrapped ones.
template <class T>
std::optional<T> keptOptional(std::optional<T> &given, const std::optional<T> &current)
{
    return given ? std::move(given) : current;
}

// A date entered in the form is the start of that local day.
Wrapped<QDateTime> dayOf(std::optional<QDate> date)
{
    if (!date)
        return {};
    return { QDateTime(*date, QTime(0, 0)) };
}

} // namespace

// The copy starts from the defaults, so a field missing from this list would be reset by every
// change to another field.
CreateServiceOrderFormState CreateServiceOrderFormState::copyWith(Changes c) const
{
    CreateServiceOrderFormState next;
    next.storeUid = kept(c.storeUid, storeUid);
    next.workshopUid = keptOptional(c.workshopUid, workshopUid);
    next.serviceType = keptOptional(c.serviceType, serviceType);
    next.priority = kept(c.priority, priority);
    next.customer = kept(c.customer, customer);
    next.maxPrice = keptOptional(c.maxPrice, maxPrice);
    next.estimatedPrice = keptOptional(c.estimatedPrice, estimatedPrice);
    next.requiresPriceEstimate = kept(c.requiresPriceEstimate, requiresPriceEstimate);
    next.warranty = kept(c.warranty, warranty);
    next.readyAtEstimate = kept(c.readyAtEstimate, readyAtEstimate);
    next.readyAtNeeded = kept(c.readyAtNeeded, readyAtNeeded);
    next.title = kept(c.title, title);
    next.description = kept(c.description, description);
    next.order = kept(c.order, order);
    next.orderItem = kept(c.orderItem, orderItem);
    // Dropping the old outcome means that an edit after a failure emits an idle state, so the
    // listening dialog does not report the same error again.
    next.submitState = c.submitState ? std::move(*c.submitState) : AsyncState<ServiceOrder> {};
    return next;
}

// user.storeUid is read by the base initialiser, which runs before m_user takes user over by move.
CreateServiceOrderFormCubit::CreateServiceOrderFormCubit(
    Store store, ServiceRepository &repository, VivoDudu user, QObject *parent)
    : Cubit(
        CreateServiceOrderFormState {
            .storeUid = store.storeUid,
            .workshopUid = store.hasWorkShop ? std::optional<QString>(user.storeUid) : std::nullopt,
        },
        parent)
    , m_repository(repository)
    , m_user(std::move(user))
{
}

void CreateServiceOrderFormCubit::change(CreateServiceOrderFormState::Changes changes)
{
    emitState(state().copyWith(std::move(changes)));
}

void CreateServiceOrderFormCubit::onStoreChanged(bool hasWorkshop, QString storeUid)
{
    if (hasWorkshop)
        change({ .storeUid = storeUid, .workshopUid = storeUid });
    else
        change({ .storeUid = storeUid });
}

void CreateServiceOrderFormCubit::onWorkshopChanged(QString storeUid)
{
    change({ .workshopUid = storeUid });
}

void CreateServiceOrderFormCubit::onServiceTypeChanged(ServiceType type)
{
    change({ .serviceType = std::move(type) });
}

void CreateServiceOrderFormCubit::onCustomerChanged(std::optional<Customer> customer)
{
    change({ .customer = Wrapped<Customer> { std::move(customer) } });
}

void CreateServiceOrderFormCubit::onOrderChanged(std::optional<Order> order)
{
    if (!order) {
        change({ .order = Wrapped<Order> {}, .orderItem = Wrapped<OrderItem> {} });
        return;
    }
    // Starting from an empty line drops the line of a previously chosen order when the new one has
    // none or several. The single line is copied out before order is moved into the change.
    Wrapped<OrderItem> line;
    if (order->items.size() == 1)
        line.value = order->items.constFirst();
    change({ .order = Wrapped<Order> { std::move(order) }, .orderItem = line });
}

void CreateServiceOrderFormCubit::onOrderItemChanged(OrderItem item)
{
    change({ .orderItem = Wrapped<OrderItem> { std::move(item) } });
}

void CreateServiceOrderFormCubit::onPriorityChanged(PriorityENUM priority)
{
    change({ .priority = priority });
}

void CreateServiceOrderFormCubit::onRequiresPriceEstimateChanged(bool value)
{
    change({ .requiresPriceEstimate = value });
}

void CreateServiceOrderFormCubit::onWarrantyChanged(bool value)
{
    change({ .warranty = value });
}

void CreateServiceOrderFormCubit::onMaxPriceChanged(qint64 hundredths)
{
    change({ .maxPrice = hundredths });
}

void CreateServiceOrderFormCubit::onEstimatedPriceChanged(qint64 hundredths)
{
    change({ .estimatedPrice = hundredths });
}

void CreateServiceOrderFormCubit::onReadyAtEstimateChanged(std::optional<QDate> date)
{
    change({ .readyAtEstimate = dayOf(date) });
}

void CreateServiceOrderFormCubit::onReadyAtNeededChanged(std::optional<QDate> date)
{
    change({ .readyAtNeeded = dayOf(date) });
}

void CreateServiceOrderFormCubit::onTitleChanged(QString title)
{
    change({ .title = std::move(title) });
}

void CreateServiceOrderFormCubit::onDescriptionChanged(QString description)
{
    change({ .description = std::move(description) });
}

std::optional<ServiceOrderCreate> CreateServiceOrderFormCubit::request() const
{
    const CreateServiceOrderFormState &s = state();
    if (!s.customer.value || !s.serviceType)
        return std::nullopt;
    ServiceOrderCreate create;
    create.customerUid = s.customer.value->customerUid;
    create.serviceTypeUid = s.serviceType->serviceTypeUid;
    if (s.orderItem.value)
        create.orderProductLineUid = s.orderItem.value->orderItemUid;
    create.title = s.title;
    create.description = s.description;
    create.priority = s.priority;
    create.requiresPriceEstimate = s.requiresPriceEstimate;
    create.warranty = s.warranty;
    create.estimatedPrice = s.estimatedPrice;
    create.maxPrice = s.maxPrice;
    // Midnight local time becomes its UTC instant: 10 May in a UTC+2 zone is sent as 9 May 22:00.
    if (s.readyAtEstimate.value)
        create.readyAtEstimate = s.readyAtEstimate.value->toUTC();
    if (s.readyAtNeeded.value)
        create.readyAtNeeded = s.readyAtNeeded.value->toUTC();
    return create;
}

QCoro::Task<> CreateServiceOrderFormCubit::onSubmitted()
{
    if (state().submitState.status == AsyncStatus::inProgress)
        co_return;
    // The request, store and tenant are captured by value at submit time, so edits made while the
    // task runs do not alter what is sent. A coroutine lambda reads its captures from the closure,
    // which therefore has to outlive the task.
    auto send = [repository = &m_repository, create = request(), store = state().storeUid,
                    tenant = m_user.tenantUid]() -> QCoro::Task<ServiceOrder> {
        // Thrown inside the task, a missing customer or type reaches run() the way an exception
        // from the repository does.
        if (!create)
            throw OperationRefused(t().somethingWentWrong());
        co_return co_await repository->createServiceOrder(*create, store, tenant);
    };
    co_await run(&CreateServiceOrderFormState::Changes::submitState, std::move(send));
}
