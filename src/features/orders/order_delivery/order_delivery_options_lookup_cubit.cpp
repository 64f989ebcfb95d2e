/*
 * Holds the state and flows of the delivery option lookup: it fetches the services offered for the
 * order's lines, then the delivery options for a period and the chosen services. Changing the
 * period or a service emits the new state first and then asks again, because the request is built
 * from that state. An answer is applied only while the period and services it was asked for are
 * still current, and it carries the earlier selection over where it still fits. selectionResult
 * turns a finished selection into what the lookup hands back. Pressing a service goes through the
 * product notices before the toggle.
 */
#include "data/models/products/store_product_model.h"
#include "data/repository/order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/orders/order_delivery/order_delivery_options_lookup_dialog.h"
#include "features/sale/add_product/product_notice_dialogs.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"

#include <tuple>

namespace {

// Both kinds of service line are left out as products of the options request; their uids travel
// with the line they serve instead.
bool isServiceLine(const OrderItem &line)
{
    return line.isService() || line.isFreightService();
}

} // namespace

// Looks at errors carried inside an answer that did arrive. Without data in either field this is
// false.
bool OrderDeliveryOptionsLookupState::hasErrors() const
{
    return (productsWithServices.data && !productsWithServices.data->errors.isEmpty())
        || (deliveryOptions.data && !deliveryOptions.data->errors.isEmpty());
}

// Keeps the order of the order's lines. Matching is by product, so two lines of one product are
// both listed when that product has services.
QList<OrderItem> OrderDeliveryOptionsLookupState::orderItemsWithAvailableServices() const
{
    QList<OrderItem> out;
    if (!productsWithServices.data)
        return out;
    for (const OrderItem &line : orderItems) {
        const auto &entries = productsWithServices.data->items;
        if (std::any_of(
                entries.begin(), entries.end(), [&line](const OrderDeliveryServiceProduct &e) {
                    return e.productUid == line.productUid && e.hasAnyServices();
                }))
            out << line;
    }
    return out;
}

// The first entry for the line's product wins; nothing before the services have arrived or when
// the product is not among them.
std::optional<OrderDeliveryServiceProduct>
OrderDeliveryOptionsLookupState::serviceProductForOrderItem(const OrderItem &line) const
{
    if (!productsWithServices.data)
        return std::nullopt;
    for (const OrderDeliveryServiceProduct &entry : productsWithServices.data->items) {
        if (entry.productUid == line.productUid)
            return entry;
    }
    return std::nullopt;
}

std::optional<StoreProduct> OrderDeliveryOptionsLookupState::storeProductFromServiceProduct(
    const ServiceProduct &service) const
{
    if (!productsWithServices.data)
        return std::nullopt;
    for (const OrderDeliveryServiceProduct &entry : productsWithServices.data->items) {
        if (entry.productUid != service.productUid)
            continue;
        for (const ServiceProductWithType &offered : entry.allServiceProductsWithType()) {
            if (offered.storeProduct.productUid == service.serviceProductUid)
                return offered.storeProduct;
        }
        // The first entry for the product decides; further entries for the same product are not
        // searched.
        return std::nullopt;
    }
    return std::nullopt;
}

// Nothing until an option is chosen and each kind of delivery it offers has its choice. An option
// offering only parcels, for example, needs just the parcel.
std::optional<OrderDeliveryOptionsLookupResult>
OrderDeliveryOptionsLookupState::selectionResult() const
{
    if (!selectedDeliveryOption)
        return std::nullopt;
    const OrderDeliveryOption &option = *selectedDeliveryOption;
    if ((!option.pickupDelivery.isEmpty() && !selectedDeliveryOptionPickupPoint)
        || (!option.addressDelivery.isEmpty() && !selectedDeliveryOptionAddress)
        || (!option.parcelDelivery.isEmpty() && !selectedDeliveryOptionParcel))
        return std::nullopt;
    OrderDeliveryOptionsLookupResult result;
    result.freightProductName = option.freightProductName;
    result.freightProductUid = option.freightProductUid;
    result.deliveryProviderProcessIndicator = option.deliveryProviderProcessIndicator;
    result.selectedServiceProducts = selectedServiceProducts;
    // Only an address choice brings a time window, and only a pickup choice brings a pickup point.
    // If the option lists no sub-options at all, the result has no date and a price of 0.
    if (selectedDeliveryOptionAddress) {
        result.deliveryDate = selectedDeliveryOptionAddress->deliveryDate;
        result.startTime = selectedDeliveryOptionAddress->startTime;
        result.endTime = selectedDeliveryOptionAddress->endTime;
        result.price = selectedDeliveryOptionAddress->price;
    } else if (selectedDeliveryOptionPickupPoint) {
        result.deliveryDate = selectedDeliveryOptionPickupPoint->deliveryDate;
        result.price = selectedDeliveryOptionPickupPoint->price;
        result.pickupPoint = selectedDeliveryOptionPickupPoint;
    } else if (selectedDeliveryOptionParcel) {
        result.deliveryDate = selectedDeliveryOptionParcel->deliveryDate;
        result.price = selectedDeliveryOptionParcel->price;
    }
    return result;
}

OrderDeliveryOptionsLookupCubit::OrderDeliveryOptionsLookupCubit(
    OrderRepository &orders, OrderDeliveryOptionsLookupArgs args, QObject *parent)
    : Cubit(OrderDeliveryOptionsLookupState {}, parent)
    , m_orders(orders)
    , m_args(std::move(args))
{
    // Started last, in the body, because the flow reads the repository and the arguments, which
    // must be initialised by then.
    startFlow(this, onInit());
}

// Shows the given state as it is: no flow starts here, so nothing is fetched until the period or a
// service changes.
OrderDeliveryOptionsLookupCubit::OrderDeliveryOptionsLookupCubit(OrderRepository &orders,
    OrderDeliveryOptionsLookupState shown, OrderDeliveryOptionsLookupArgs args, QObject *parent)
    : Cubit(std::move(shown), parent)
    , m_orders(orders)
    , m_args(std::move(args))
{
}

QCoro::Task<> OrderDeliveryOptionsLookupCubit::onInit()
{
    // The cubit may be destroyed while the services are being fetched, so this is checked before
    // it is touched again.
    const auto alive = lifeGuard();
    OrderDeliveryOptionsLookupState start = state();
    start.lookupDateRange = DateRange::next10Days();
    start.orderItems = m_args.orderItems;
    // The period must be in the state before the options are asked for; that flow returns at once
    // without one.
    emitState(std::move(start));
    // Awaited first, because the services kept from earlier become part of the options request
    // that follows.
    co_await fetchProductsWithServices();
    if (!alive)
        co_return;
    startFlow(this, onFetchDeliveryOptions());
}

QCoro::Task<> OrderDeliveryOptionsLookupCubit::fetchProductsWithServices()
{
    OrderDeliveryServiceRequest request;
    request.postalCode = m_args.postalCode;
    // Takes the product of each line, service lines included.
    for (const OrderItem &line : m_args.orderItems)
        request.productUids << line.productUid;
    // The lambda owns copies of what it sends and a pointer to the repository, so it does not
    // reach back into the cubit.
    auto fetch
        = [orders = &m_orders, request, orderUid = m_args.orderUid,
              storeUid = shared_device::store().storeUid, tenant = shared_device::tenantUid()] {
              return orders->fetchDeliveryServices(request, orderUid, storeUid, tenant);
          };
    // The services chosen before stay chosen while the answer still offers them.
    co_await run(&OrderDeliveryOptionsLookupState::productsWithServices, std::move(fetch),
        [chosen = m_args.selectedServiceProducts](
            OrderDeliveryOptionsLookupState &next, OrderDeliveryServiceListResponse &answer) {
            QList<ServiceProduct> kept;
            for (const ServiceProduct &service : chosen) {
                for (const OrderDeliveryServiceProduct &entry : answer.items) {
                    // The contains check keeps a service from being added twice when several
                    // entries of the answer have the same product.
                    if (entry.productUid == service.productUid
                        && entry.isServiceProductPartOf(service) && !kept.contains(service))
                        kept << service;
                }
            }
            next.selectedServiceProducts = kept;
        });
}

// Reads the period, lines and services from the current state, so changes must be emitted before
// this runs. A missing bound becomes an invalid QDateTime, though the fetch flow returns before
// building a request without both bounds.
OrderDeliveryOptionsRequest
OrderDeliveryOptionsLookupCubit::buildOrderDeliveryOptionsRequest() const
{
    OrderDeliveryOptionsRequest request;
    const auto &range = state().lookupDateRange;
    request.startDate = range && range->start ? *range->start : QDateTime();
    request.endDate = range && range->end ? *range->end : QDateTime();
    request.postalCode = m_args.postalCode;
    const auto &services = state().selectedServiceProducts;
    for (const OrderItem &line : state().orderItems) {
        if (isServiceLine(line))
            continue;
        OrderDeliveryOptionProduct product;
        product.productUid = line.productUid;
        product.quantity = line.quantityOrdered;
        // Services are matched by order line, not by product, so two lines of one product keep
        // their own. A line of quantity 2 with one freight and one value service gives one product
        // with quantity 2 and one uid in each list.
        for (const ServiceProduct &service : services) {
            if (service.orderItemUid != line.orderItemUid)
                continue;
            (service.type == ServiceTypeENUM::freight ? product.freightServiceProductUids
                                                      : product.serviceProductUids)
                << service.serviceProductUid;
        }
        request.products << product;
    }
    return request;
}

QCoro::Task<> OrderDeliveryOptionsLookupCubit::onFetchDeliveryOptions()
{
    using Options = AsyncData<OrderDeliveryOptions>;
    const auto &range = state().lookupDateRange;
    if (!range || !range->start || !range->end)
        co_return;
    // What the answer is for: dropped when the period or the services moved on.
    const auto askedFor = std::tuple(*range, state().selectedServiceProducts);
    // The body is built here, in the same step as askedFor and before any suspension, so both
    // describe the same state.
    auto fetch = [orders = &m_orders, body = buildOrderDeliveryOptionsRequest(),
                     orderUid = m_args.orderUid, storeUid = shared_device::store().storeUid,
                     tenant = shared_device::tenantUid()] {
        return orders->fetchDeliveryOptions(body, orderUid, storeUid, tenant);
    };
    const auto stillAsked = [askedFor](const OrderDeliveryOptionsLookupState &now) {
        return now.lookupDateRange
            && std::tuple(*now.lookupDateRange, now.selectedServiceProducts) == askedFor;
    };
    co_await run<Options>(
        m_requests,
        [stillAsked](const OrderDeliveryOptionsLookupState &now, Options options) {
            // Progress is shown regardless, but a finished result for an older period or selection
            // leaves the state as it was.
            if (!options.isInProgress() && !stillAsked(now))
                return now;
            OrderDeliveryOptionsLookupState next = now;
            next.deliveryOptions = std::move(options);
            return next;
        },
        std::move(fetch),
        [stillAsked](OrderDeliveryOptionsLookupState &next, OrderDeliveryOptions &answer) {
            // The same test guards the selection, so an outdated answer cannot clear or replace
            // what the user has chosen since.
            if (!stillAsked(next))
                return;
            std::optional<OrderDeliveryOption> option;
            std::optional<DeliveryOptionAddress> address;
            std::optional<DeliveryOptionPickupPoint> point;
            std::optional<DeliveryOptionParcel> parcel;
            // The option is recognised by its freight product and replaced by the fresh copy, so
            // its lists are the current ones. If it is gone, the option and its sub-choice are all
            // cleared.
            if (const auto &selected = next.selectedDeliveryOption) {
                for (const OrderDeliveryOption &candidate : answer.deliveryOptions) {
                    if (candidate.freightProductUid == selected->freightProductUid) {
                        option = candidate;
                        break;
                    }
                }
            }
            if (option) {
                // A sub-choice stays only if the new list holds an equal entry; otherwise it has
                // to be chosen again. The list.first() in decltype is never evaluated, so an empty
                // list is fine here.
                auto keep = [](const auto &list, const auto &chosen) {
                    using T = std::decay_t<decltype(list.first())>;
                    if (chosen && list.contains(*chosen))
                        return std::optional<T>(*chosen);
                    return std::optional<T>();
                };
                address = keep(option->addressDelivery, next.selectedDeliveryOptionAddress);
                point = keep(option->pickupDelivery, next.selectedDeliveryOptionPickupPoint);
                parcel = keep(option->parcelDelivery, next.selectedDeliveryOptionParcel);
            }
            next.selectedDeliveryOption = option;
            next.selectedDeliveryOptionAddress = address;
            next.selectedDeliveryOptionPickupPoint = point;
            next.selectedDeliveryOptionParcel = parcel;
        });
}

// A missing range is ignored. A half-filled one, as while the second date is still to be picked,
// is stored and empties the options without asking for new ones.
void OrderDeliveryOptionsLookupCubit::onDateRangeChanged(const std::optional<DateRange> &range)
{
    if (!range)
        return;
    OrderDeliveryOptionsLookupState next = state();
    next.lookupDateRange = range;
    const bool complete = range->start && range->end;
    if (!complete) {
        next.deliveryOptions = {};
        m_requests.overtake(); // an answer under way is for the old period
    }
    emitState(std::move(next));
    // After the emit, since the flow takes the period from the state.
    if (complete)
        startFlow(this, onFetchDeliveryOptions());
}

// The sub-choices belong to the option they were listed under, so a new option starts without
// them. Choosing the same option again clears them too.
void OrderDeliveryOptionsLookupCubit::onSelectedDeliveryOptionChanged(
    const OrderDeliveryOption &option)
{
    OrderDeliveryOptionsLookupState next = state();
    next.selectedDeliveryOption = option;
    next.selectedDeliveryOptionAddress.reset();
    next.selectedDeliveryOptionPickupPoint.reset();
    next.selectedDeliveryOptionParcel.reset();
    emitState(std::move(next));
}

// Address, pickup point and parcel exclude each other: setting one clears the other two, so
// selectionResult takes date and price from a single source.
void OrderDeliveryOptionsLookupCubit::onSelectedDeliveryOptionAddressChanged(
    const DeliveryOptionAddress &address)
{
    OrderDeliveryOptionsLookupState next = state();
    next.selectedDeliveryOptionAddress = address;
    next.selectedDeliveryOptionPickupPoint.reset();
    next.selectedDeliveryOptionParcel.reset();
    emitState(std::move(next));
}

void OrderDeliveryOptionsLookupCubit::onSelectedDeliveryOptionPickupPointChanged(
    const DeliveryOptionPickupPoint &point)
{
    OrderDeliveryOptionsLookupState next = state();
    next.selectedDeliveryOptionPickupPoint = point;
    next.selectedDeliveryOptionAddress.reset();
    next.selectedDeliveryOptionParcel.reset();
    emitState(std::move(next));
}

void OrderDeliveryOptionsLookupCubit::onSelectedDeliveryOptionParcelChanged(
    const DeliveryOptionParcel &parcel)
{
    OrderDeliveryOptionsLookupState next = state();
    next.selectedDeliveryOptionParcel = parcel;
    next.selectedDeliveryOptionAddress.reset();
    next.selectedDeliveryOptionPickupPoint.reset();
    emitState(std::move(next));
}

// Equal entries are all removed, while a new one goes to the end. Order counts when answers are
// compared: switching A off and on turns [A, B] into [B, A], so an answer asked for [A, B] is
// dropped and the new request supplies the options.
void OrderDeliveryOptionsLookupCubit::onSelectedServiceToggled(const ServiceProduct &service)
{
    OrderDeliveryOptionsLookupState next = state();
    if (next.selectedServiceProducts.contains(service))
        next.selectedServiceProducts.removeAll(service);
    else
        next.selectedServiceProducts << service;
    emitState(std::move(next));
    startFlow(this, onFetchDeliveryOptions());
}

// The cubit must exist when this is called; later it may vanish while a notice is open. The
// service is taken by value so that it outlives those waits.
QCoro::Task<> onServicePressed(
    QWidget *context, OrderDeliveryOptionsLookupCubit *cubit, ServiceProduct service)
{
    const QPointer<QWidget> guard(context);
    const QPointer<OrderDeliveryOptionsLookupCubit> holder(cubit);
    // Notices apply only when a service is being added; removing one goes straight to the toggle.
    // So does a service whose product is not found in the answer.
    if (!holder->state().selectedServiceProducts.contains(service)) {
        const std::optional<StoreProduct> product
            = holder->state().storeProductFromServiceProduct(service);
        if (product) {
            // The comparison is strict: a product whose date is exactly now may already be sold.
            const bool notYet = product->allowSale == AllowSaleENUM::notBeforeDate
                && product->allowSaleDate > Clock::currentDateTime();
            if (product->allowSale == AllowSaleENUM::no || notYet) {
                // This notice only informs: whatever it answers, the service is not added.
                co_await ProductAllowSaleNoticeDialog::open(context, *product);
                co_return;
            }
            if (product->customerAgeRestriction > 0) {
                const std::optional<bool> ok
                    = co_await ProductAgeRestrictionNoticeDialog::open(context, *product);
                // After the wait both the widget and the cubit are checked, as the next notice
                // needs the one and the toggle the other. Closing the notice without an answer
                // counts as a refusal.
                if (!guard || !holder || !ok.value_or(false))
                    co_return;
            }
            // Asked after the age question, so a product with both needs two confirmations, and
            // refusing either leaves the selection unchanged.
            if (!product->internalInfo.isEmpty()) {
                const std::optional<bool> ok
                    = co_await ProductInternalInfoNoticeDialog::open(context, *product);
                if (!guard || !holder || !ok.value_or(false))
                    co_return;
            }
        }
    }
    if (holder)
        holder->onSelectedServiceToggled(service);
}
