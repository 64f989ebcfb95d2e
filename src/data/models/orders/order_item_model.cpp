#include "data/models/orders/order_item_model.h"

#include "data/models/orders/order_request_model.h"
#include "foundation/clock.h"
#include "l10n/localizations.h"

using sales::anyOf;
using sales::firstWhere;
using sales::fromWire;
using sales::mapList;
using sales::where;

bool isOrderItemReference(QStringView key)
{
    return key == OrderItemPropertyKeys::orderItemReference;
}

bool isZaduGiftcardNumber(QStringView key)
{
    return key == OrderItemPropertyKeys::zaduGiftcardNumber;
}

bool isCustomerConsentForRecurringPayment(QStringView key)
{
    return key == OrderItemPropertyKeys::customerConsentForRecurringPayment;
}

ProductTypeENUM productTypeFromZaduCore(wire::ProductTypeENUM value)
{
    return fromWireEnum<ProductTypeENUM>(value);
}

SalesReservationTypeENUM salesReservationTypeFromZaduCore(wire::SalesReservationTypeENUM value)
{
    return fromWireEnum<SalesReservationTypeENUM>(value,
        { { wire::SalesReservationTypeENUM::purchaseorderConfirmed,
            SalesReservationTypeENUM::purchaseOrderConfirmed } });
}

wire::SalesReservationTypeENUM salesReservationTypeToZaduCore(SalesReservationTypeENUM value)
{
    return toWireEnum<wire::SalesReservationTypeENUM>(value,
        { { wire::SalesReservationTypeENUM::purchaseorderConfirmed,
            SalesReservationTypeENUM::purchaseOrderConfirmed } });
}

OrderProductLinePropertyResponse OrderProductLinePropertyResponse::fromZaduCore(
    const wire::OrderProductLinePropertyResponseSchema &wire)
{
    return { wire.uid, wire.key, wire.value };
}

OrderProductLineProperty OrderProductLinePropertyResponse::toZaduCoreCreate() const
{
    return { key, value };
}

OrderLinkType OrderLinkType::fromZaduCore(const wire::OrderLinkTypeSchema &wire)
{
    return { wire.orderUid, wire.orderItemUid, wire.orderNumber, wire.storeUid,
        fromWireEnum<OrderLinkTypeResponseENUM>(wire.type) };
}

OrderItemAction OrderItemAction::fromZaduCore(const wire::OrderItemActionResponseSchema &wire)
{
    return { wire.comment, fromWire(wire.createdAt), wire.createdBy, wire.handlingActionUid,
        wire.handlingActionName, wire.handlingDescription, wire.handlingUid, wire.handlingName,
        fromWire(wire.lastModifiedAt), wire.lastModifiedBy, wire.orderHandlingActionUid };
}

OrderItem OrderItem::fromZaduCore(const wire::OrderItemResponseSchema &wire)
{
    return {
        .orderItemUid = wire.orderItemUid,
        .orderReceiptUid = wire.orderReceiptUid,
        .sortOrder = wire.sortOrder,
        .productUid = wire.productUid,
        .sku = wire.sku,
        .name = wire.name,
        .serialnumber = wire.serialnumber,
        .note = wire.note,
        .quantityOrdered = wire.quantityOrdered,
        .quantityDelivered = wire.quantityDelivered,
        .quantityReserved = wire.quantityReserved,
        .quantityCredited = wire.quantityCredited,
        .itemPrice = wire.itemPrice,
        .originalItemPrice = wire.originalItemPrice,
        .itemCost = wire.itemCost,
        .totalPrice = wire.totalPrice,
        .totalCost = wire.totalCost,
        .warehouseUid = wire.warehouseUid,
        .warehouseName = wire.warehouseName,
        .itemGrossProfitAmount = wire.itemGrossProfitAmount,
        .itemGrossProfitPercentage = wire.itemGrossProfitPercentage,
        .itemDiscountAmount = wire.itemDiscountAmount,
        .itemDiscountPercentage = wire.itemDiscountPercentage,
        .totalGrossProfitAmount = wire.totalGrossProfitAmount,
        .totalDiscountAmount = wire.totalDiscountAmount,
        .discountReasonCode = wire.discountReasonCode,
        .allowedActions = fromWireEnums<AllowedActionENUM>(wire.allowedActions),
        .internalInfo = wire.internalInfo,
        .productType = productTypeFromZaduCore(wire.productType),
        .properties = mapList<OrderProductLinePropertyResponse>(
            wire.properties, OrderProductLinePropertyResponse::fromZaduCore),
        .orderLinks = mapList<OrderLinkType>(wire.orderLinks, OrderLinkType::fromZaduCore),
        .actions = mapList<OrderItemAction>(wire.actions, OrderItemAction::fromZaduCore),
        .allowDeliveryFromDate = fromWire(wire.allowDeliveryFromDate),
        .allowDelivery = fromWireEnum<AllowDeliveryENUM>(wire.allowDelivery),
        .reservationType = salesReservationTypeFromZaduCore(wire.reservationType),
        .reservationDetails = SalesReservationDetails::fromZaduCore(wire.reservationDetails),
        .gtins = mapList<ProductGtin>(wire.gtins, ProductGtin::fromZaduCoreSchema),
        .tenantUserDisplayName = wire.tenantUserDisplayName,
        .coverImage = ProductCoverImage::fromZaduCore(wire.coverImage),
        .deliveryUid = wire.deliveryUid,
    };
}

OrderItem OrderItem::copyWith(qint64 newSortOrder) const
{
    OrderItem copy = *this;
    copy.sortOrder = newSortOrder;
    return copy;
}

bool OrderItem::hasLinkOfType(OrderLinkTypeResponseENUM type) const
{
    return anyOf(orderLinks, [type](const OrderLinkType &link) { return link.type == type; });
}

namespace {
std::optional<OrderLinkType> firstLinkOfType(
    const QList<OrderLinkType> &links, OrderLinkTypeResponseENUM type)
{
    return firstWhere(links, [type](const OrderLinkType &link) { return link.type == type; });
}

QList<OrderLinkType> linksOfType(const QList<OrderLinkType> &links, OrderLinkTypeResponseENUM type)
{
    return where(links, [type](const OrderLinkType &link) { return link.type == type; });
}
} // namespace

bool OrderItem::isInsurance() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::insurance);
}

std::optional<OrderLinkType> OrderItem::insuredLink() const
{
    return firstLinkOfType(orderLinks, OrderLinkTypeResponseENUM::insurance);
}

std::optional<OrderLinkType> OrderItem::insuranceLink() const
{
    return firstLinkOfType(orderLinks, OrderLinkTypeResponseENUM::insured);
}

bool OrderItem::isService() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::service);
}

bool OrderItem::hasService() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::hasService);
}

bool OrderItem::isFreightService() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::freightService);
}

bool OrderItem::hasFreightService() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::hasFreightService);
}

bool OrderItem::hasInsurance() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::insured);
}

bool OrderItem::isPackageComponent() const
{
    return hasLinkOfType(OrderLinkTypeResponseENUM::package);
}

QList<OrderLinkType> OrderItem::creditLinks() const
{
    return linksOfType(orderLinks, OrderLinkTypeResponseENUM::credit);
}

bool OrderItem::isSerialnumberRequiredOnSaleOnly() const
{
    return hasAllowedAction(AllowedActionENUM::serialnumber);
}

bool OrderItem::isSerialnumberRequiredOnSaleAndReceive() const
{
    return hasAllowedAction(AllowedActionENUM::serialnumberRequired);
}

bool OrderItem::isSerialnumberRequiredOnSale() const
{
    return isSerialnumberRequiredOnSaleOnly() || isSerialnumberRequiredOnSaleAndReceive();
}

bool OrderItem::isSerialnumberRequiredInCredit() const
{
    return isFullyDelivered() && isSerialnumberRequiredOnSale();
}

bool OrderItem::isGiftcard() const
{
    return productType == ProductTypeENUM::vexagiftcard
        || productType == ProductTypeENUM::payexGiftcard;
}

bool OrderItem::isFullyDelivered() const
{
    return quantityDelivered == quantityOrdered
        || quantityDelivered == quantityOrdered - quantityCredited;
}

std::variant<qint64, double> OrderItem::quantityOrderedDisplayableDecimal() const
{
    if (quantityOrdered % 100 == 0)
        return quantityOrdered / 100;
    return double(quantityOrdered) / 100.0;
}

QString OrderItem::discountPrefix() const
{
    if (itemDiscountPercentage < 1)
        return t().discountAmount();
    return t().discount() + QStringLiteral(" (") + QString::number(itemDiscountPercentage / 100)
        + QStringLiteral("%)");
}

qint64 OrderItem::itemPriceWithDiscount() const
{
    const qint64 discounted = itemPrice - itemDiscountAmount;
    if (quantityOrdered >= 0 || discounted < 0)
        return discounted;
    return -discounted;
}

bool OrderItem::isDeliverable() const
{
    switch (productType) {
    case ProductTypeENUM::payexGiftcard:
    case ProductTypeENUM::vexagiftcard:
    case ProductTypeENUM::nonPhysical:
    case ProductTypeENUM::packageFixed:
    case ProductTypeENUM::packageDynamic:
        return false;
    default:
        break;
    }
    if (isInsurance())
        return false;
    return quantityReserved != 0 || quantityDelivered != 0;
}

bool OrderItem::isShippable() const
{
    if (productType == ProductTypeENUM::packageFixed
        || productType == ProductTypeENUM::packageDynamic)
        return false;
    if (isInsurance() || isService() || isFreightService())
        return false;
    return quantityReserved != 0 || quantityDelivered != 0;
}

bool OrderItem::isFromPurchase() const
{
    return reservationType == SalesReservationTypeENUM::purchaseorder
        || reservationType == SalesReservationTypeENUM::requestPurchaseorder;
}

bool OrderItem::isReceivedFromAPurchaseOrder() const
{
    if (reservationType != SalesReservationTypeENUM::warehouse)
        return false;
    const auto &receivement = reservationDetails.receivement;
    return receivement && receivement->receivedAt.has_value();
}

bool OrderItem::allowDeliveryIsNoOrInFuture() const
{
    if (allowDelivery == AllowDeliveryENUM::no)
        return true;
    return allowDelivery == AllowDeliveryENUM::notBeforeDate && allowDeliveryFromDate
        && *allowDeliveryFromDate > Clock::currentDateTime();
}

OrderItemWarehouseTransaction OrderItem::warehouseTransaction() const
{
    using T = OrderItemWarehouseTransaction;
    const bool isReturn = quantityOrdered < 0;
    if (quantityDelivered == 0 && quantityReserved == 0)
        return isReturn ? T::receiveNone : T::deliverNone;
    if (isReserved() && quantityDelivered == 0)
        return isReturn ? T::receiveLater : T::deliverLater;
    if (isReserved())
        return isReturn ? T::receivePartial : T::deliverPartial;
    if (!orderReceiptUid.isEmpty())
        return isReturn ? T::received : T::delivered;
    return isReturn ? T::receiveNow : T::deliverNow;
}

QString OrderItem::reference() const
{
    const auto property = firstWhere(properties,
        [](const OrderProductLinePropertyResponse &p) { return p.isOrderItemReference(); });
    return property ? property->value : QString();
}

bool OrderItem::hasGiftCardNumber() const
{
    return anyOf(
        properties, [](const OrderProductLinePropertyResponse &p) { return p.isGiftCardNumber(); });
}

bool OrderItem::hasMissingCustomerConsentForRecurringPayment() const
{
    return anyOf(properties, [](const OrderProductLinePropertyResponse &p) {
        return p.isCustomerConsentForRecurringPayment() && p.value.trimmed() != u"ACCEPT";
    });
}

int OrderItem::numberCustomerConsentForRecurringPayment() const
{
    int count = 0;
    for (const OrderProductLinePropertyResponse &property : properties) {
        if (property.isCustomerConsentForRecurringPayment())
            ++count;
    }
    return count;
}

OrderItemAddon OrderItemAddon::fromZaduCore(const wire::OrderItemAddonResponseSchema &wire)
{
    return {
        .productUid = wire.productUid,
        .productLinkType = fromWireEnum<ProductLinkTypeENUM>(wire.productLinkType),
        .sku = wire.sku,
        .name = wire.name,
        .price = wire.price,
        .productType = productTypeFromZaduCore(wire.productType),
        .serialNoRequired = fromWireEnum<SerialNoRequiredENUM>(wire.serialNoRequired),
        .allowSale = fromWireEnum<AllowSaleENUM>(wire.allowSale),
        .allowSaleDate = fromWire(wire.allowSaleDate),
        .coverImage = ProductCoverImage::fromZaduCore(wire.coverImage),
    };
}

OrderItemStatus OrderItemStatus::fromZaduCore(const wire::OrderItemStatusSchema &wire)
{
    return { fromWireEnum<SeverityENUM>(wire.severity), wire.message, wire.orderItemUid };
}
