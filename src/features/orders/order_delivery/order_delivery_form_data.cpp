/*
 * Builds the editable delivery form from an order address or a stored delivery, and matches chosen
 * services to order lines. A line counts as a service of another line through its typed links, so
 * the equality check and the form building both go through hasLinkTo. The form for a stored
 * delivery is filled from the delivery first, then from the order for freight and services. The
 * functions return new values and leave their arguments unchanged.
 */
#include "features/orders/order_delivery/order_delivery_form_data.h"

#include "data/models/products/store_product_model.h"
#include "data/support/dates/date_utils.h"

namespace {

// Type and parent must match on the same link; a line without links gives false.
bool hasLinkTo(const OrderItem &line, OrderLinkTypeResponseENUM type, const QString &parentUid)
{
    return std::any_of(line.orderLinks.begin(), line.orderLinks.end(),
        [type, &parentUid](const OrderLinkType &link) {
            return link.type == type && link.orderItemUid == parentUid;
        });
}

// Lets an empty uid count as absent, so the form's optional is either unset or holds real text.
std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

// The product alone is not enough: the same service product can be sold for two order lines, and
// the link tells which of them this line serves.
bool service_products::isEqualToOrderItem(const ServiceProduct &service, const OrderItem &line)
{
    if (line.productUid != service.serviceProductUid)
        return false;
    switch (service.type) {
    case ServiceTypeENUM::freight:
        return hasLinkTo(line, OrderLinkTypeResponseENUM::freightService, service.orderItemUid);
    case ServiceTypeENUM::value:
        return hasLinkTo(line, OrderLinkTypeResponseENUM::service, service.orderItemUid);
    }
    // Reached only by a type value outside the two cases, which then matches no line.
    return false;
}

QList<ServiceProduct> service_products::forOrderItem(
    const QList<ServiceProduct> &services, const QString &uid)
{
    QList<ServiceProduct> out;
    for (const ServiceProduct &service : services) {
        if (service.orderItemUid == uid)
            out << service;
    }
    return out;
}

ServiceProduct service_products::make(
    const OrderItem &line, const StoreProduct &offered, bool freight)
{
    return { line.orderItemUid, line.productUid, line.quantityOrdered, offered.productUid,
        offered.name, freight ? ServiceTypeENUM::freight : ServiceTypeENUM::value };
}

OrderDeliveryFormData OrderDeliveryFormData::fromOrderAddress(const OrderAddress &a)
{
    OrderDeliveryFormData form;
    form.address = OrderDeliveryAddress { a.address, a.city, a.companyName, a.countryCode, a.email,
        a.mobile, a.firstname, a.lastname, a.postalCode, a.displayName };
    return form;
}

OrderDeliveryFormData OrderDeliveryFormData::fromOrderDelivery(const OrderDelivery &delivery,
    const DeliveryProviderWithMethod &providerMethod, const Order &order)
{
    const OrderDeliveryShipping &shipping = delivery.shipping;
    OrderDeliveryFormData form;
    form.deliveryUid = delivery.deliveryUid;
    form.address = shipping.deliveryAddress;
    // Converts to local time before taking the date, since the calendar day may differ: 22:00 UTC
    // on 4 May is 5 May at UTC+2, so the form holds 5 May 00:00. Without a date the field stays
    // unset.
    if (delivery.deliveryDate)
        form.deliveryDate = QDateTime(delivery.deliveryDate->toLocalTime().date(), QTime(0, 0));
    form.deliveryFromTime = shipping.timeslot.fromTime;
    form.deliveryToTime = shipping.timeslot.toTime;
    form.externalDeliveryReference = delivery.externalDeliveryReference;
    form.note = delivery.note;
    form.deliveryProviderUid = shipping.deliveryProviderUid;
    form.deliveryProviderMethodUid = shipping.deliveryProviderMethodUid;
    form.deliveryProviderMethodTimeslotUid = shipping.deliveryProviderMethodTimeslotUid;
    form.deliveryProviderProcessIndicator = shipping.deliveryProviderProcessIndicator;
    if (!shipping.pickupPoint.pickupPointId.isEmpty() || !shipping.pickupPoint.name.isEmpty())
        form.pickupPoint = shipping.pickupPoint;
    if (providerMethod.method.dynamicOptions) {
        // The delivery's own freight line is the fallback; an order line carrying the shipping's
        // freight uid replaces it. With neither, product, name and price stay unset.
        std::optional<OrderItem> freight = delivery.freightOrderItem();
        for (const OrderItem &line : order.items) {
            if (!shipping.freightOrderItemUid.isEmpty()
                && line.orderItemUid == shipping.freightOrderItemUid)
                freight = line;
        }
        if (freight) {
            form.freightProductUid = nonEmpty(freight->productUid);
            form.freightProductName = freight->name;
            form.price = freight->itemPriceWithDiscount();
        }
    }
    // Walks the whole order, not just this delivery's lines. Linked lines that are not services of
    // their parent are skipped.
    for (const OrderItemWithLinkedOrderItems &parent : order.orderItemsWithLinkedOrderItems()) {
        for (const OrderItem &linked : parent.linkedOrderItems) {
            const bool value = hasLinkTo(
                linked, OrderLinkTypeResponseENUM::service, parent.orderItem.orderItemUid);
            const bool freight = hasLinkTo(
                linked, OrderLinkTypeResponseENUM::freightService, parent.orderItem.orderItemUid);
            if (!value && !freight)
                continue;
            // A line linked both ways is entered once, as a value service.
            form.selectedServiceProducts << ServiceProduct { parent.orderItem.orderItemUid,
                parent.orderItem.productUid, parent.orderItem.quantityOrdered, linked.productUid,
                linked.name, value ? ServiceTypeENUM::value : ServiceTypeENUM::freight };
        }
    }
    return form;
}

// Works on a copy, so the caller must use the returned form. Address, date, carrier, method,
// reference, note and chosen services survive.
OrderDeliveryFormData OrderDeliveryFormData::clearDeliveryOptions() const
{
    OrderDeliveryFormData copy = *this;
    copy.deliveryProviderMethodTimeslotUid.reset();
    copy.deliveryFromTime.reset();
    copy.deliveryToTime.reset();
    copy.price.reset();
    copy.freightProductUid.reset();
    copy.freightProductName.reset();
    copy.deliveryProviderProcessIndicator.reset();
    copy.pickupPoint.reset();
    return copy;
}
