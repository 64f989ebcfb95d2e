#include "wire/sales/order_schemas.h"

#include "wire/core/fields.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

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

// A line read from an answer's text, by the hash of that text.
struct KeptOrderLineText {
    QByteArray text;
    OrderItemResponseSchema line;
    quint64 seenIn = 0;
    qsizetype place = -1; // where it stood in the last answer read as text
    size_t hash = 0; // its key
};

struct KeptOrderLines {
    QHash<QString, KeptOrderLine> byUid;
    QHash<size_t, KeptOrderLineText> byText;
    // The hashes of the last answer's lines in their order: the next answer
    // mostly brings the same lines in the same order, so its text is first
    // held against the line that came next last time.
    QList<size_t> lastOrder;
    quint64 decodes = 0;
    // The text read whose lines' places the kept lines hold; 0 when the
    // last answer was not read from its text, or its order is not open.
    quint64 lastTextRead = 0;
    // That read's account, with the order's list of lines it was given for
    // (shared with the order: while it is held, the order's lines cannot
    // change in place, so the same list is the same lines), until taken.
    OrderLinesRead lastRead;
    QList<OrderItemResponseSchema> lastReadLines;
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
    kept.lastTextRead = 0;
    kept.lastRead = {};
    kept.lastReadLines = {};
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

// Only the open order's lines are kept for its next answer.
bool keepsItsLines(const OrderResponseSchema &order)
{
    return order.orderState == OrderOrderStateENUM::open
        && order.settleState != OrderSettleStateENUM::complete;
}

// After a whole answer: the lines it did not bring go, and all go when the
// order is no longer open.
void keepOrderLinesOf(const OrderResponseSchema &order)
{
    KeptOrderLines &kept = keptOrderLines();
    if (!keepsItsLines(order)) {
        kept.byUid.clear();
        kept.byText.clear();
        kept.lastOrder.clear();
        kept.lastTextRead = 0;
        kept.lastRead = {};
        kept.lastReadLines = {};
        return;
    }
    const quint64 decode = kept.decodes;
    kept.byUid.removeIf([decode](const auto &entry) { return entry.value().seenIn != decode; });
    kept.byText.removeIf([decode](const auto &entry) { return entry.value().seenIn != decode; });
}

// The answer's text is walked only as far as finding where each value ends:
// strings (with their escapes) and brackets. Whatever the walk passes over
// is checked by a parse: a line's text by its own (or by being the very
// bytes of a line parsed before), the rest by the parse of the order with
// its list of lines left empty.
bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isJsonSpace(text[at]))
        ++at;
    return at;
}

// Past the closing quote of the string opened at `at`; -1 if it never
// closes. The walks read the bytes through a plain pointer: an order of
// thousands of lines is megabytes of text.
qsizetype endOfString(QByteArrayView text, qsizetype at)
{
    // By index: an escape as the text's last byte steps past its end, which
    // a pointer may not.
    const char *const chars = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = at + 1; i < size; ++i) {
        if (chars[i] == '\\')
            ++i;
        else if (chars[i] == '"')
            return i + 1;
    }
    return -1;
}

// Past the value that starts at `at`; -1 if the text ends first.
qsizetype endOfValue(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return -1;
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char first = begin[at];
    if (first == '"')
        return endOfString(text, at);
    if (first == '{' || first == '[') {
        int depth = 0;
        for (const char *c = begin + at; c < end; ++c) {
            if (*c == '"') {
                const qsizetype closed = endOfString(text, c - begin);
                if (closed < 0)
                    return -1;
                c = begin + closed - 1;
            } else if (*c == '{' || *c == '[') {
                ++depth;
            } else if ((*c == '}' || *c == ']') && --depth == 0) {
                return c - begin + 1;
            }
        }
        return -1;
    }
    const char *c = begin + at;
    while (c < end && !isJsonSpace(*c) && *c != ',' && *c != '}' && *c != ']')
        ++c;
    return c == begin + at ? -1 : c - begin;
}

// A line of the list as the walk found it: its text, and the kept line
// whose bytes it is, when there is one.
struct LineInText {
    QByteArrayView text;
    size_t hash = 0; // of the text; only when no kept line was found
    KeptOrderLineText *kept = nullptr;
};

struct LinesInText {
    qsizetype from = 0; // the list's opening bracket
    qsizetype to = 0; // past its closing bracket
    QList<LineInText> lines;
};

// The kept line whose text stands at `at`, the one expected there first.
// A kept text is a whole object as the walk reads it, and the walk decides
// where an object ends from the bytes up to its closing bracket alone: the
// same bytes at `at` end where the kept text ends, so the walk need not
// pass over them.
KeptOrderLineText *keptLineAt(
    KeptOrderLines &kept, QByteArrayView text, qsizetype at, qsizetype expected)
{
    if (expected < 0 || expected >= kept.lastOrder.size())
        return nullptr;
    const auto found = kept.byText.find(kept.lastOrder.at(expected));
    if (found == kept.byText.end() || !text.sliced(at).startsWith(found->text))
        return nullptr;
    return &*found;
}

// The list of lines whose opening bracket is at `at`, each line apart; none
// when an element does not end or the elements are not apart by commas.
std::optional<LinesInText> walkLines(KeptOrderLines &kept, QByteArrayView text, qsizetype from)
{
    LinesInText found { from, 0, {} };
    found.lines.reserve(kept.lastOrder.size() + 1);
    qsizetype expected = 0;
    qsizetype at = skipSpace(text, from + 1);
    if (at < text.size() && text[at] != ']') {
        while (true) {
            LineInText line;
            if (KeptOrderLineText *known = keptLineAt(kept, text, at, expected)) {
                line = { text.sliced(at, known->text.size()), 0, known };
                ++expected;
            } else {
                const qsizetype end = endOfValue(text, at);
                if (end < 0)
                    return std::nullopt;
                line.text = text.sliced(at, end - at);
                line.hash = qHash(line.text);
                const auto same = kept.byText.find(line.hash);
                if (same != kept.byText.end() && same->text == line.text) {
                    line.kept = &*same;
                    // A line moved or one put before it: carry on after
                    // where it stood.
                    expected = same->place >= 0 ? same->place + 1 : expected + 1;
                } else {
                    // Most often a line changed in its place.
                    ++expected;
                }
            }
            at = skipSpace(text, at + line.text.size());
            found.lines.append(line);
            if (at < text.size() && text[at] == ',') {
                at = skipSpace(text, at + 1);
                continue;
            }
            break;
        }
    }
    if (at >= text.size() || text[at] != ']')
        return std::nullopt;
    found.to = at + 1;
    return found;
}

// The order's list of lines in its text, each line's text apart; none when
// the text is not an object whose one "items" key, written plainly, holds a
// list.
std::optional<LinesInText> linesInText(KeptOrderLines &kept, QByteArrayView text)
{
    qsizetype i = skipSpace(text, 0);
    if (i >= text.size() || text[i] != '{')
        return std::nullopt;
    i = skipSpace(text, i + 1);
    std::optional<LinesInText> found;
    while (true) {
        if (i >= text.size() || text[i] != '"')
            return std::nullopt;
        const qsizetype keyEnd = endOfString(text, i);
        if (keyEnd < 0)
            return std::nullopt;
        const QByteArrayView key = text.sliced(i + 1, keyEnd - i - 2);
        // An escape may spell any key, this one too.
        if (key.contains('\\'))
            return std::nullopt;
        i = skipSpace(text, keyEnd);
        if (i >= text.size() || text[i] != ':')
            return std::nullopt;
        i = skipSpace(text, i + 1);
        qsizetype valueEnd = -1;
        if (key == "items") {
            if (found || i >= text.size() || text[i] != '[')
                return std::nullopt;
            found = walkLines(kept, text, i);
            if (!found)
                return std::nullopt;
            valueEnd = found->to;
        } else {
            valueEnd = endOfValue(text, i);
            if (valueEnd < 0)
                return std::nullopt;
        }
        i = skipSpace(text, valueEnd);
        if (i < text.size() && text[i] == ',') {
            i = skipSpace(text, i + 1);
            continue;
        }
        if (i < text.size() && text[i] == '}')
            break;
        return std::nullopt;
    }
    if (!found)
        return std::nullopt;
    return found;
}

std::optional<QJsonObject> parsedObject(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A line's text parsed as deep as it sits in the order (in the order's
// object, in its list): the reader refuses values nested past a depth, and
// a line that parses alone but not in its place must fail here as the whole
// parse fails.
std::optional<QJsonObject> parsedLine(QByteArrayView text)
{
    QByteArray placed;
    placed.reserve(text.size() + 4);
    placed.append("[[").append(text).append("]]");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(placed, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    const QJsonValue line = document.array().at(0).toArray().at(0);
    if (!line.isObject())
        return std::nullopt;
    return line.toObject();
}

// The lines of the text, each taken from the kept ones when its bytes came
// before; none when a line's text does not parse as an object. The lines
// new to the set join it once all are read: the walk's pointers into the
// set stay good until then. `placeBefore` has where each kept line stood in
// the last text read: a line seen since (a read that failed half way, the
// same line twice in this one) has no place that read vouches for.
std::optional<QList<OrderItemResponseSchema>> readOrderLinesText(
    KeptOrderLines &kept, const QList<LineInText> &texts, QList<qsizetype> &placeBefore)
{
    const quint64 decode = ++kept.decodes;
    QList<OrderItemResponseSchema> lines;
    lines.reserve(texts.size());
    QList<size_t> order;
    order.reserve(texts.size());
    placeBefore.clear();
    placeBefore.reserve(texts.size());
    for (const LineInText &text : texts) {
        if (text.kept) {
            const bool placed = kept.lastTextRead != 0 && text.kept->seenIn == kept.lastTextRead;
            placeBefore.append(placed ? text.kept->place : -1);
            text.kept->seenIn = decode;
            text.kept->place = lines.size();
            order.append(text.kept->hash);
            lines.append(text.kept->line);
            continue;
        }
        const auto object = parsedLine(text.text);
        if (!object)
            return std::nullopt;
        placeBefore.append(-1);
        order.append(text.hash);
        lines.append(OrderItemResponseSchema::fromJson(*object));
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const LineInText &text = texts.at(i);
        if (text.kept)
            continue;
        // Two texts of one hash: the later one is kept.
        kept.byText.insert(text.hash,
            KeptOrderLineText { text.text.toByteArray(), lines.at(i), decode, i, text.hash });
    }
    kept.lastOrder = std::move(order);
    return lines;
}

// The order's fields read in their table's order, the lines by `readLines`.
template <class ReadLines>
OrderResponseSchema readOrder(const QJsonObject &object, ReadLines &&readLines)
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
    readLines(record.items, detail::FieldValue(members, *member++), Fields::items.keyView());
    WIRE_EACH(WIRE_READ_, WIRE_ORDER_FIELDS_AFTER_ITEMS)
    keepOrderLinesOf(record);
    return record;
}

} // namespace

OrderResponseSchema OrderResponseSchema::fromJson(const QJsonObject &object)
{
    return readOrder(object, readOrderLines);
}

std::optional<OrderResponseSchema> OrderResponseSchema::fromAnswerText(QByteArrayView text)
{
    KeptOrderLines &kept = keptOrderLines();
    const auto found = linesInText(kept, text);
    if (!found)
        return std::nullopt;
    try {
        QList<qsizetype> placeBefore;
        const quint64 before = kept.lastTextRead;
        auto lines = readOrderLinesText(kept, found->lines, placeBefore);
        if (!lines)
            return std::nullopt;
        const quint64 read = kept.decodes;
        // The order without its lines: the text around the list, the list
        // left empty.
        QByteArray rest;
        rest.reserve(text.size() - (found->to - found->from) + 2);
        rest.append(text.first(found->from));
        rest.append("[]");
        rest.append(text.sliced(found->to));
        const auto object = parsedObject(rest);
        if (!object)
            return std::nullopt;
        OrderResponseSchema order = readOrder(*object,
            [&lines](QList<OrderItemResponseSchema> &into, const detail::FieldValue &,
                QStringView) { into = std::move(*lines); });
        // An order no longer open kept nothing for the next answer.
        if (!keepsItsLines(order))
            return order;
        kept.lastTextRead = read;
        kept.lastRead = { read, before, std::move(placeBefore) };
        kept.lastReadLines = order.items;
        return order;
    } catch (const DecodeError &) {
        return std::nullopt;
    }
}

std::optional<OrderLinesRead> takeLinesRead(const OrderResponseSchema &order)
{
    KeptOrderLines &kept = keptOrderLines();
    if (kept.lastRead.read == 0 || order.items.isEmpty()
        || order.items.constData() != kept.lastReadLines.constData()
        || order.items.size() != kept.lastReadLines.size())
        return std::nullopt;
    std::optional<OrderLinesRead> taken = std::move(kept.lastRead);
    kept.lastRead = {};
    kept.lastReadLines = {};
    return taken;
}

void forgetKeptOrderLines()
{
    KeptOrderLines &kept = keptOrderLines();
    kept.byUid = {};
    kept.byText = {};
    kept.lastOrder = {};
    kept.lastTextRead = 0;
    kept.lastRead = {};
    kept.lastReadLines = {};
}

#undef WIRE_ORDER_FIELDS_BEFORE_ITEMS
#undef WIRE_ORDER_FIELDS_AFTER_ITEMS

} // namespace wire
