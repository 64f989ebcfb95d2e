#include "wire/sales/order_schemas.h"

#include "wire/core/fields.h"

#include <QHash>
#include <QJsonArray>

namespace wire {

WIRE_DEFINE_RECORD(OrderAddressResponseSchema, (Required, address), (Required, city),
    (Required, companyName), (Required, countryCode), (Required, email), (Required, firstname),
    (Required, lastname), (Required, mobile), (Required, postalCode), (Optional, vatNumber),
    (Required, displayName))

WIRE_DEFINE_RECORD(InvoiceAddressResponseSchema, (Required, displayName),
    (Required, customerAddressUid), (Required, address), (Required, city), (Required, companyName),
    (Required, countryCode), (Required, email), (Required, mobile), (Required, firstname),
    (Required, lastname), (Required, postalCode))

WIRE_DEFINE_RECORD(OrderCustomerContactResponseSchema, (Required, customerContactUid),
    (Required, firstname), (Required, lastname), (Required, email), (Required, mobile),
    (Required, displayName))

WIRE_DEFINE_RECORD(OrderTotalsVatSpecificationSchema, (Required, vatAmount),
    (Required, vatDescription), (Required, vatRate))

WIRE_DEFINE_RECORD(OrderTotalsResponseSchema, (Required, costTotal), (Required, grandTotal),
    (Required, grossProfitAmount), (Required, grossProfitPercentage), (List, specifiedVat),
    (Required, subtotal), (Required, totalDiscount), (Required, totalVat))

WIRE_DEFINE_RECORD(OrderSettlementTotalsSchema, (Required, change), (Required, remaining),
    (Required, remainingRounded), (Required, totals), (Required, remainingPrePayment),
    (Required, remainingAuthorizedAmount))

WIRE_DEFINE_RECORD(OrderDiscountResponseSchema, (Required, orderDiscountUid),
    (Required, discountCode), (Fallback, type), (Required, amount), (Required, name),
    (Fallback, origin), (Required, validTo), (Required, maxUsage), (List, productSkus),
    (List, orderItemUids), (Required, externalTransactionId), (Fallback, scope),
    (Required, discountReasonCode), (Required, discountReference), (Required, createdAt),
    (Required, createdBy), (Required, lastModifiedAt), (Required, lastModifiedBy),
    (Required, campaignUid))

WIRE_DEFINE_RECORD(OrderHandlingResponseSchema, (Required, active), (Required, createdAt),
    (Required, createdBy), (Required, description), (Required, handlingUid),
    (Required, lastModifiedAt), (Required, lastModifiedBy), (Required, name),
    (Required, orderHandlingUid), (Fallback, state))

// An order answer carries the whole order, and each line added or changed
// at the till brings it back with the other lines as they were. The lines
// of the open order last decoded are kept with the JSON they came from, and
// a line that comes again with the same JSON takes its kept value instead
// of being decoded afresh: a scan into a long order decodes one line. The
// kept lines go when an order that is no longer open is decoded (parked,
// paid, confirmed), so they never outlive the sale they belong to.
#define WIRE_ORDER_FIELDS_BEFORE_ITEMS                                                             \
    (Required, createdAt), (Required, customerAddress), (Required, customerUid),                   \
        (Required, customerContact), (Fallback, deliveryState), (Required, externalOrderNumber),   \
        (Required, externalVoucherNumber), (Required, invoiceAddress)
#define WIRE_ORDER_FIELDS_AFTER_ITEMS                                                              \
    (Required, lastModifiedAt), (Required, note), (Required, internalNote), (Required, orderUid),  \
        (Required, orderNumber), (Optional, orderDate), (Fallback, orderState),                    \
        (Required, orderTotals), (Fallback, orderhandlingState), (List, orderhandlings),           \
        (Fallback, settleState), (Optional, settledAt), (Required, settlementTotals),              \
        (List, settlements), (Required, storeUid), (Required, storeName),                          \
        (Required, systemOrigin), (Required, tenantUserDisplayName), (Required, tenantUserUid),    \
        (Required, tillUid), (Fallback, type), (Optional, validUntil), (Required, vatFree),        \
        (Fallback, vatPrint), (Required, voucherNumber), (Required, deliveryDate, DateOnly),       \
        (List, discounts), (Required, compensationReasonUid), (Required, lastModifiedBy),          \
        (List, allowedActions)

WIRE_FIELDS(OrderResponseSchema, ::wire::detail::NoGroup, WIRE_ORDER_FIELDS_BEFORE_ITEMS,
    (List, items), WIRE_ORDER_FIELDS_AFTER_ITEMS)
WIRE_DEFINE_OPERATIONS(OrderResponseSchema, (void)0, true, size_t(0),
    WIRE_ORDER_FIELDS_BEFORE_ITEMS, (List, items), WIRE_ORDER_FIELDS_AFTER_ITEMS)

namespace {

struct KeptOrderLine {
    QJsonObject json;
    OrderItemResponseSchema line;
    quint64 seenIn = 0; // the decode that last brought the line
};

struct KeptOrderLines {
    QHash<QString, KeptOrderLine> byUid;
    quint64 decodes = 0;
};

// One event loop decodes, so one set is kept for the process.
KeptOrderLines &keptOrderLines()
{
    static KeptOrderLines kept;
    return kept;
}

// As the table reads a list of records (the same failures at the same
// paths), taking a kept line whose JSON came again unchanged. The kept set
// is updated in place; it only ever maps a uid to the JSON it holds and
// that JSON's decoded line, so a failure half way leaves it sound.
void readOrderLines(
    QList<OrderItemResponseSchema> &lines, const detail::FieldValue &value, QStringView key)
{
    if (value.isMissing()) {
        lines.clear();
        return;
    }
    if (!value.isArray()) {
        lines = detail::decodeList<OrderItemResponseSchema>(value, key);
        return;
    }
    KeptOrderLines &kept = keptOrderLines();
    const quint64 decode = ++kept.decodes;
    const QJsonArray array = value.toArray();
    const QJsonArray::const_iterator elements = array.constBegin();
    lines.clear();
    lines.reserve(array.size());
    for (qsizetype i = 0, size = array.size(); i < size; ++i) {
        const detail::FieldValue element(elements[i]);
        if (!element.isObject())
            detail::throwType({ key, i }, "an object", element.type());
        const QJsonObject object = element.toObject();
        const QString uid = object.value(QLatin1String("orderItemUid")).toString();
        auto found = uid.isEmpty() ? kept.byUid.end() : kept.byUid.find(uid);
        if (found != kept.byUid.end() && found->json == object) {
            found->seenIn = decode;
            lines.append(found->line);
            continue;
        }
        try {
            lines.append(OrderItemResponseSchema::fromJson(object));
        } catch (const DecodeError &error) {
            detail::rethrowWithin(error, { key, i });
        }
        if (found != kept.byUid.end())
            *found = KeptOrderLine { object, lines.constLast(), decode };
        else if (!uid.isEmpty())
            kept.byUid.insert(uid, KeptOrderLine { object, lines.constLast(), decode });
    }
}

// After a whole answer: the lines it did not bring go, and all go when the
// order is no longer open.
void keepOrderLinesOf(const OrderResponseSchema &order)
{
    KeptOrderLines &kept = keptOrderLines();
    const bool stillOpen = order.orderState == OrderOrderStateENUM::open
        && order.settleState != OrderSettleStateENUM::complete;
    if (!stillOpen) {
        kept.byUid.clear();
        return;
    }
    const quint64 decode = kept.decodes;
    kept.byUid.removeIf([decode](const auto &entry) { return entry.value().seenIn != decode; });
}

} // namespace

OrderResponseSchema OrderResponseSchema::fromJson(const QJsonObject &object)
{
    using Fields [[maybe_unused]] = OrderResponseSchemaFields;
    static const detail::FieldIndex index(
        { WIRE_EACH(WIRE_KEY_, WIRE_ORDER_FIELDS_BEFORE_ITEMS) Fields::items.key,
            WIRE_EACH(WIRE_KEY_, WIRE_ORDER_FIELDS_AFTER_ITEMS) });
    detail::FieldMembers found(index.size());
    index.collect(object, found.data());
    const QJsonObject::const_iterator members = object.constBegin();
    const qsizetype *member = found.constData();
    OrderResponseSchema record {};
    WIRE_EACH(WIRE_READ_, WIRE_ORDER_FIELDS_BEFORE_ITEMS)
    readOrderLines(record.items, detail::FieldValue(members, *member++), Fields::items.keyView());
    WIRE_EACH(WIRE_READ_, WIRE_ORDER_FIELDS_AFTER_ITEMS)
    keepOrderLinesOf(record);
    return record;
}

#undef WIRE_ORDER_FIELDS_BEFORE_ITEMS
#undef WIRE_ORDER_FIELDS_AFTER_ITEMS

} // namespace wire
