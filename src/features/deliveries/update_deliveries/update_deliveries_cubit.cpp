/*
 * Loads the providers with their methods and turns a bulk edit into a chain of single update
 * requests whose result ends up in one operation state. The two bulk handlers take the same path:
 * emit in progress, await sendEach() with a lambda that builds the request body, check that the
 * cubit still lives, emit complete or failed, then signal the number changed. Because each emit
 * goes through copyWith(), news about one operation also clears the finished result of another.
 * Loading and the packing list instead hand a request and the Changes member to fill to run().
 */
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <exception>
#include <functional>

// The struct is filled by position, so this list must follow the declaration order of the fields;
// the first six are strings, and swapping two of them would still compile. The time of day is
// dropped, which lets onChangeDeliveryDate() compare whole days.
DeliveryDataUpdate DeliveryDataUpdate::fromSearchResult(const OrderDeliverySearchResponse &d)
{
    return { d.deliveryUid, d.order.storeUid, d.order.orderUid, d.deliveryProviderUid,
        d.deliveryProviderMethodUid, d.timeslot.deliveryProviderMethodTimeslotUid,
        d.deliveryDate ? std::optional<QDate>(d.deliveryDate->date()) : std::nullopt };
}

UpdateDeliveriesState UpdateDeliveriesState::copyWith(Changes c) const
{
    // Starts from a default state and not from a copy of this one, so a field added to the struct
    // falls back to its default on every emit unless a line here carries it over.
    UpdateDeliveriesState next;
    next.deliveryProvidersWithMethod = c.deliveryProvidersWithMethod
        ? std::move(*c.deliveryProvidersWithMethod)
        : deliveryProvidersWithMethod;
    // Example: when the method state is complete and a date change starts, the same emit puts the
    // method state back to its default while the loaded providers stay.
    next.updateDeliveryDateState = c.updateDeliveryDateState.value_or(AsyncState<QDate> {});
    next.updateDeliveryMethodState = c.updateDeliveryMethodState.value_or(AsyncState<QString> {});
    next.createDeliveryPackingListState
        = c.createDeliveryPackingListState.value_or(AsyncData<Base64EncodedFile> {});
    return next;
}

QList<DeliveryProvider> UpdateDeliveriesState::deliveryProviders() const
{
    QList<DeliveryProvider> out;
    // value_or() returns the list by value and the loop keeps that temporary alive until it ends.
    // Entries (A, m1), (A, m2), (B, m3) give A, B.
    for (const auto &entry :
        deliveryProvidersWithMethod.data.value_or(QList<DeliveryProviderWithMethod> {})) {
        if (!out.contains(entry.provider))
            out << entry.provider;
    }
    return out;
}

QList<DeliveryProviderMethod> UpdateDeliveriesState::deliveryProviderMethods(
    const QString &providerUid) const
{
    // An unknown provider uid gives an empty list, the same answer as before loading.
    QList<DeliveryProviderMethod> out;
    for (const auto &entry :
        deliveryProvidersWithMethod.data.value_or(QList<DeliveryProviderWithMethod> {})) {
        if (entry.provider.deliveryProviderUid == providerUid && !out.contains(entry.method))
            out << entry.method;
    }
    return out;
}

std::optional<DeliveryProviderWithMethod> UpdateDeliveriesState::providerWithMethod(
    const QString &methodUid) const
{
    // Not loaded and not found both come back as nullopt, so a caller can't tell them apart from
    // the result.
    if (!deliveryProvidersWithMethod.data)
        return std::nullopt;
    for (const auto &entry : *deliveryProvidersWithMethod.data) {
        if (entry.method.deliveryProviderMethodUid == methodUid)
            return entry;
    }
    return std::nullopt;
}

std::optional<DeliveryProviderWithMethod>
UpdateDeliveriesState::getDeliveryProviderWithMethodForDelivery(
    const OrderDeliverySearchResponse &delivery) const
{
    // The method uid alone decides; the delivery's own provider uid is not compared.
    return providerWithMethod(delivery.deliveryProviderMethodUid);
}

namespace {

// An unset error means the whole batch went through. An empty batch leaves both fields at their
// defaults and so counts as a success with nothing changed.
struct Outcome {
    int changed = 0;
    std::optional<QString> error = {};
};

// One request per delivery, each after the previous answer; the first
// failure stops the rest.
QCoro::Task<Outcome> sendEach(OrderRepository &orders, QList<DeliveryDataUpdate> deliveries,
    std::function<OrderDeliveryUpdate(const DeliveryDataUpdate &)> change)
{
    Outcome outcome;
    // Read once before the first await, so one batch keeps to one tenant.
    const QString tenant = shared_device::tenantUid();
    // The list and the change function are by-value parameters and live in the coroutine frame, so
    // this reference stays valid across each suspension. The repository is held by reference and
    // must outlive the batch.
    for (const DeliveryDataUpdate &delivery : deliveries) {
        try {
            auto put = orders.updateOrderDelivery(change(delivery), delivery.deliveryUid,
                delivery.orderUid, delivery.storeUid, tenant);
            co_await std::move(put);
        } catch (...) {
            // The text has to be taken inside the handler, because current_exception() is null
            // again once it is left.
            outcome.error = exceptionMessage(std::current_exception());
            co_return outcome;
        }
        // Reached after an answer without an exception, so the failing delivery is not counted: a
        // failure on the third of five leaves changed at 2.
        ++outcome.changed;
    }
    co_return outcome;
}

// The failure, and what it left changed: the change's own success text
// with how many of all were changed ("... (1 / 3)").
QString failureText(const Outcome &outcome, int total, const QString &changedText)
{
    // Needs an outcome whose error is set, since it is dereferenced unchecked. With nothing
    // changed the count would add nothing, so the error stands alone.
    if (outcome.changed == 0)
        return *outcome.error;
    // arg() binds to the bracketed suffix and not to the joined text, so a percent sign in the
    // error or the success text is left as it is.
    return *outcome.error + QLatin1Char('\n') + changedText
        + QStringLiteral(" (%1 / %2)").arg(outcome.changed).arg(total);
}

template <class T> AsyncState<T> failedState(QString text)
{
    return AsyncState<T>::failed(std::move(text));
}

} // namespace

UpdateDeliveriesCubit::UpdateDeliveriesCubit(
    DeliveryRepository &deliveries, OrderRepository &orders, QObject *parent)
    : Cubit(UpdateDeliveriesState {}, parent)
    , m_deliveries(deliveries)
    , m_orders(orders)
{
    startFlow(this, onInit());
}

UpdateDeliveriesCubit::UpdateDeliveriesCubit(DeliveryRepository &deliveries,
    OrderRepository &orders, UpdateDeliveriesState shown, QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_deliveries(deliveries)
    , m_orders(orders)
{
}

QCoro::Task<> UpdateDeliveriesCubit::onInit()
{
    // A coroutine lambda reads its captures from the closure object and not from its own frame, so
    // the closure must stay alive until the request is answered. That is why it is moved into
    // run() whole.
    auto list = [deliveries = &m_deliveries, tenant = shared_device::tenantUid()]()
        -> QCoro::Task<QList<DeliveryProviderWithMethod>> {
        co_return (co_await deliveries->listDeliveryMethodsWithProvider(tenant)).items;
    };
    co_await run(&UpdateDeliveriesState::Changes::deliveryProvidersWithMethod, std::move(list));
}

// By hand: sent one delivery at a time; how many changed before a failure shows with it.
QCoro::Task<> UpdateDeliveriesCubit::onChangeDeliveryDate(
    QList<DeliveryDataUpdate> deliveries, QDate date, std::optional<QString> timeslotUid)
{
    // Taken before the first await; afterwards it is the one thing that may be asked before
    // touching members.
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .updateDeliveryDateState = AsyncState<QDate>::inProgress() }));
    // Counted before the list is moved into sendEach(), after which its size can't be relied on.
    const int total = int(deliveries.size());
    // The lambda captures values and not this, so later requests are built without touching the
    // cubit.
    auto outcome = co_await sendEach(
        m_orders, std::move(deliveries), [date, timeslotUid](const DeliveryDataUpdate &d) {
            OrderDeliveryUpdate update;
            // The day travels as midnight in local time.
            update.deliveryDate = QDateTime(date, QTime(0, 0));
            OrderDeliveryShippingRequest shipping;
            shipping.deliveryProviderUid = d.deliveryProviderUid;
            shipping.deliveryProviderMethodUid = d.deliveryProviderMethodUid;
            // A delivery without a date compares unequal to any date and so takes the last branch.
            // With 3 May chosen and no timeslot given, a delivery on 3 May keeps its slot, while
            // one on 2 May sends an empty uid.
            if (timeslotUid)
                shipping.deliveryProviderMethodTimeslotUid = *timeslotUid;
            else if (d.deliveryDate == date)
                shipping.deliveryProviderMethodTimeslotUid = d.deliveryProviderMethodTimeslotUid;
            else
                shipping.deliveryProviderMethodTimeslotUid = QString();
            update.shipping = std::move(shipping);
            return update;
        });
    // state(), emitState() and the signal below all need the living object, so a destroyed cubit
    // ends here without reporting.
    if (!alive)
        co_return;
    // An empty list also ends as complete, and the test below then holds the signal back.
    emitState(state().copyWith({ .updateDeliveryDateState = outcome.error
            ? failedState<QDate>(failureText(outcome, total,
                t().deliveryDateWasChangedSuccessText(formatDate(QDateTime(date, QTime(0, 0))))))
            : AsyncState<QDate>::complete(date) }));
    if (outcome.changed > 0)
        Q_EMIT deliveriesChanged(outcome.changed);
}

// By hand: sent one delivery at a time; how many changed before a failure shows with it.
QCoro::Task<> UpdateDeliveriesCubit::onChangeDeliveryMethod(
    QList<DeliveryDataUpdate> deliveries, DeliveryProviderWithMethod chosen)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .updateDeliveryMethodState = AsyncState<QString>::inProgress() }));
    const int total = int(deliveries.size());
    // The lambda needs just the two uids; chosen itself stays in this frame because its label is
    // read after the await.
    const QString provider = chosen.provider.deliveryProviderUid;
    const QString method = chosen.method.deliveryProviderMethodUid;
    auto outcome = co_await sendEach(
        m_orders, std::move(deliveries), [provider, method](const DeliveryDataUpdate &) {
            OrderDeliveryShippingRequest shipping;
            shipping.deliveryProviderUid = provider;
            shipping.deliveryProviderMethodUid = method;
            shipping.deliveryProviderMethodTimeslotUid = QString();
            // The delivery date is not assigned here, so this body carries the shipping choice
            // alone.
            OrderDeliveryUpdate update;
            update.shipping = std::move(shipping);
            return update;
        });
    if (!alive)
        co_return;
    emitState(state().copyWith({ .updateDeliveryMethodState
        = outcome.error ? failedState<QString>(
              failureText(outcome, total, t().deliveryMethodWasChangedSuccessText(chosen.label())))
                        : AsyncState<QString>::complete(chosen.label()) }));
    if (outcome.changed > 0)
        Q_EMIT deliveriesChanged(outcome.changed);
}

QCoro::Task<> UpdateDeliveriesCubit::onDownloadDeliveriesPackingList(QList<QString> deliveryUids)
{
    // No coroutine, unlike the lambda in onInit(): it passes the repository's task straight on.
    auto download = [deliveries = &m_deliveries, deliveryUids = std::move(deliveryUids),
                        tenant = shared_device::tenantUid()] {
        return deliveries->downloadPackingListForSeveralDeliveries(deliveryUids, tenant);
    };
    co_await run(
        &UpdateDeliveriesState::Changes::createDeliveryPackingListState, std::move(download));
}
