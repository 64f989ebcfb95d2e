#pragma once
// One line of an order: a product sold or returned, with its quantities,
// prices, discount, warehouse, reservation, serial number, the actions the
// backend allows on it and its links to other lines; and the add-ons that
// can be added to a line. Quantities and amounts are hundredths (a quantity
// of 1 is 100); a return line has a negative quantity ordered.

#include "data/models/products/product_model.h"
#include "data/models/purchasing/sales_reservation_model.h"
#include "data/models/sales/sales_record.h"
#include "data/models/sales/shared_client_enums.h"
#include "wire/sales/order_item_schemas.h"
#include "wire/sales/order_list_schemas.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

// Property keys of an order line with a meaning to the client (exact text).
namespace OrderItemPropertyKeys {
inline constexpr QStringView orderItemReference = u"ORDERITEM_REFERENCE";
inline constexpr QStringView zaduGiftcardNumber = u"VEXAGIFTCARD_NUMBER";
inline constexpr QStringView customerConsentForRecurringPayment = u"CONSENT_TO_RECURRING_PAYMENT";
} // namespace OrderItemPropertyKeys

bool isOrderItemReference(QStringView key);
bool isZaduGiftcardNumber(QStringView key);
bool isCustomerConsentForRecurringPayment(QStringView key);

struct OrderProductLineProperty;

// A key/value property of a line, such as a reference or a consent.
struct OrderProductLinePropertyResponse {
    QString uid = {};
    QString key = {};
    QString value = {};

    static OrderProductLinePropertyResponse fromZaduCore(
        const wire::OrderProductLinePropertyResponseSchema &wire);

    bool isOrderItemReference() const { return ::isOrderItemReference(key); }
    bool isGiftCardNumber() const { return ::isZaduGiftcardNumber(key); }
    bool isCustomerConsentForRecurringPayment() const
    {
        return ::isCustomerConsentForRecurringPayment(key);
    }
    // The same key and value for a new line.
    OrderProductLineProperty toZaduCoreCreate() const;

    auto props() const { return std::tie(uid, key, value); }
    bool operator==(const OrderProductLinePropertyResponse &) const = default;
    MODEL_HASH(OrderProductLinePropertyResponse)
};

// A link from a line to another line, possibly of another order.
struct OrderLinkType {
    QString orderUid = {};
    QString orderItemUid = {}; // the line the link points to
    QString orderNumber = {};
    QString storeUid = {};
    OrderLinkTypeResponseENUM type = OrderLinkTypeResponseENUM::unknown;

    static OrderLinkType fromZaduCore(const wire::OrderLinkTypeSchema &wire);

    OrderLinkTypeResponseENUM linkType() const { return type; }

    auto props() const { return std::tie(orderUid, orderItemUid, orderNumber, storeUid, type); }
    bool operator==(const OrderLinkType &) const = default;
    MODEL_HASH(OrderLinkType)
};

// A handling action done on the line.
struct OrderItemAction {
    QString comment = {};
    QDateTime createdAt = {};
    QString createdBy = {};
    QString handlingActionUid = {};
    QString handlingActionName = {};
    QString handlingDescription = {};
    QString handlingUid = {};
    QString handlingName = {};
    QDateTime lastModifiedAt = {};
    QString lastModifiedBy = {};
    QString orderHandlingActionUid = {};

    static OrderItemAction fromZaduCore(const wire::OrderItemActionResponseSchema &wire);

    auto props() const
    {
        return std::tie(comment, createdAt, createdBy, handlingActionUid, handlingActionName,
            handlingDescription, handlingUid, handlingName, lastModifiedAt, lastModifiedBy,
            orderHandlingActionUid);
    }
    bool operator==(const OrderItemAction &) const = default;
    MODEL_HASH(OrderItemAction)
};

struct OrderItem {
    QString orderItemUid = {};
    QString orderReceiptUid = {}; // empty while the line is on no receipt
    qint64 sortOrder = 0;
    QString productUid = {};
    QString sku = {};
    QString name = {};
    QString serialnumber = {};
    QString note = {};
    qint64 quantityOrdered = 0;
    qint64 quantityDelivered = 0;
    qint64 quantityReserved = 0;
    qint64 quantityCredited = 0;
    qint64 itemPrice = 0;
    qint64 originalItemPrice = 0;
    qint64 itemCost = 0;
    qint64 totalPrice = 0;
    qint64 totalCost = 0;
    QString warehouseUid = {};
    QString warehouseName = {};
    qint64 itemGrossProfitAmount = 0;
    qint64 itemGrossProfitPercentage = 0;
    qint64 itemDiscountAmount = 0;
    qint64 itemDiscountPercentage = 0; // hundredths of a percent; below 1 for an amount
    qint64 totalGrossProfitAmount = 0;
    qint64 totalDiscountAmount = 0;
    QString discountReasonCode = {};
    QList<AllowedActionENUM> allowedActions = {};
    QString internalInfo = {};
    ProductTypeENUM productType = ProductTypeENUM::unknown;
    QList<OrderProductLinePropertyResponse> properties = {};
    QList<OrderLinkType> orderLinks = {};
    QList<OrderItemAction> actions = {};
    std::optional<QDateTime> allowDeliveryFromDate = {};
    AllowDeliveryENUM allowDelivery = AllowDeliveryENUM::unknown;
    SalesReservationTypeENUM reservationType = SalesReservationTypeENUM::unknown;
    SalesReservationDetails reservationDetails = {}; // always present
    QList<ProductGtin> gtins = {};
    QString tenantUserDisplayName = {};
    ProductCoverImage coverImage = {};
    QString deliveryUid = {}; // empty when the line is in no delivery

    static OrderItem fromZaduCore(const wire::OrderItemResponseSchema &wire);

    // The sale screen moves a line before the backend confirms the order.
    OrderItem copyWith(qint64 newSortOrder) const;

    // Links.
    bool isInsurance() const; // this line insures another line
    std::optional<OrderLinkType> insuredLink() const; // to the line it insures
    std::optional<OrderLinkType> insuranceLink() const; // to its insurance line
    bool isService() const;
    bool hasService() const;
    bool isFreightService() const;
    bool hasFreightService() const;
    bool hasInsurance() const;
    bool isPackageComponent() const;
    QList<OrderLinkType> creditLinks() const;
    bool hasLinkOfType(OrderLinkTypeResponseENUM type) const;

    // Allowed actions.
    bool hasAllowedAction(AllowedActionENUM action) const
    {
        return allowedActions.contains(action);
    }
    bool isSerialnumberRequiredOnSaleOnly() const;
    bool isSerialnumberRequiredOnSaleAndReceive() const;
    bool isSerialnumberRequiredOnSale() const;
    bool isDiscountAllowed() const { return hasAllowedAction(AllowedActionENUM::discount); }
    bool isAddonAllowed() const { return hasAllowedAction(AllowedActionENUM::addon); }
    bool isNegativePriceAllowed() const
    {
        return hasAllowedAction(AllowedActionENUM::negativePrice);
    }
    bool isProductNameAllowed() const { return hasAllowedAction(AllowedActionENUM::productName); }
    bool isCostPriceAllowed() const { return hasAllowedAction(AllowedActionENUM::costPrice); }
    bool isCreditAllowed() const { return hasAllowedAction(AllowedActionENUM::credit); }
    bool isDeliverAllowedAction() const { return hasAllowedAction(AllowedActionENUM::deliver); }
    bool isSerialnumberRequiredInDelivery() const { return isSerialnumberRequiredOnSale(); }
    bool isSerialnumberRequiredInCredit() const;

    // Product kind.
    bool isZaduGiftcard() const { return productType == ProductTypeENUM::vexagiftcard; }
    bool isGiftcard() const;

    // Quantities: delivered equals ordered, or ordered minus credited.
    bool isFullyDelivered() const;
    qint64 quantityOrderedDisplayable() const { return quantityOrdered / 100; }
    // 2.5 for 250, the whole number 3 for 300.
    std::variant<qint64, double> quantityOrderedDisplayableDecimal() const;
    qint64 quantityDeliveredDisplayable() const { return quantityDelivered / 100; }
    qint64 quantityTotalToDeliverDisplayable() const
    {
        return (quantityReserved + quantityDelivered) / 100;
    }

    // Prices and discounts.
    bool isAmountDiscounted() const { return itemDiscountPercentage < 1; }
    // "Discount amount", or "Discount (12%)" for 1250.
    QString discountPrefix() const;
    // The unit price after the discount, negative on a return line.
    qint64 itemPriceWithDiscount() const;

    // Delivery and stock.
    bool hasReceipt() const { return !orderReceiptUid.isEmpty(); }
    // May the line be delivered out.
    bool isDeliverable() const;
    // May the line go into a shipment.
    bool isShippable() const;
    bool isReserved() const { return isAny(reservationType); }
    bool isFromPurchase() const;
    bool isFromWarehouse() const { return !isFromPurchase(); }
    bool isReceivedFromAPurchaseOrder() const;
    // Delivery not allowed, or allowed only from a date still to come.
    bool allowDeliveryIsNoOrInFuture() const;
    OrderItemWarehouseTransaction warehouseTransaction() const;

    // Properties.
    QString reference() const; // "" without a reference property
    bool hasGiftCardNumber() const;
    bool hasProductCoverImage() const { return !coverImage.mainUrl.isEmpty(); }
    bool hasMissingCustomerConsentForRecurringPayment() const;
    int numberCustomerConsentForRecurringPayment() const;

    auto props() const
    {
        return std::tie(orderItemUid, orderReceiptUid, sortOrder, productUid, sku, name,
            serialnumber, note, quantityOrdered, quantityDelivered, quantityReserved,
            quantityCredited, itemPrice, originalItemPrice, itemCost, totalPrice, totalCost,
            warehouseUid, warehouseName, itemGrossProfitAmount, itemGrossProfitPercentage,
            itemDiscountAmount, itemDiscountPercentage, totalGrossProfitAmount, totalDiscountAmount,
            discountReasonCode, allowedActions, internalInfo, productType, properties, orderLinks,
            actions, allowDeliveryFromDate, allowDelivery, reservationType, reservationDetails,
            gtins, tenantUserDisplayName, coverImage, deliveryUid);
    }
    bool operator==(const OrderItem &) const = default;
    MODEL_HASH(OrderItem)
};

// An add-on product that can be added to an order line.
struct OrderItemAddon {
    QString productUid = {};
    ProductLinkTypeENUM productLinkType = ProductLinkTypeENUM::unknown;
    QString sku = {};
    QString name = {};
    qint64 price = 0;
    ProductTypeENUM productType = ProductTypeENUM::unknown;
    SerialNoRequiredENUM serialNoRequired = SerialNoRequiredENUM::unknown;
    AllowSaleENUM allowSale = AllowSaleENUM::unknown;
    std::optional<QDateTime> allowSaleDate = {};
    ProductCoverImage coverImage = {};

    static OrderItemAddon fromZaduCore(const wire::OrderItemAddonResponseSchema &wire);

    auto props() const
    {
        return std::tie(productUid, productLinkType, sku, name, price, productType,
            serialNoRequired, allowSale, allowSaleDate, coverImage);
    }
    bool operator==(const OrderItemAddon &) const = default;
    MODEL_HASH(OrderItemAddon)
};

// One line's entry in the order status answer.
struct OrderItemStatus {
    SeverityENUM severity = SeverityENUM::unknown;
    QString message = {};
    QString orderItemUid = {};

    static OrderItemStatus fromZaduCore(const wire::OrderItemStatusSchema &wire);

    auto props() const { return std::tie(severity, message, orderItemUid); }
    bool operator==(const OrderItemStatus &) const = default;
    MODEL_HASH(OrderItemStatus)
};

// Product conversions of order lines: the wire's add-on-only kinds have no
// client member.
ProductTypeENUM productTypeFromZaduCore(wire::ProductTypeENUM value);
SalesReservationTypeENUM salesReservationTypeFromZaduCore(wire::SalesReservationTypeENUM value);
wire::SalesReservationTypeENUM salesReservationTypeToZaduCore(SalesReservationTypeENUM value);
