/*
 * Keeps a demo shop's orders, receipts and invoice payments in memory and answers changes to them
 * as a sales backend would. A change to lines, discounts or settlements takes the stored order by
 * reference, checks that it is allowed, edits it and ends in recompute, which derives line
 * figures, totals, settle state and allowed actions anew and writes a receipt once nothing is left
 * to pay. Card payments start in progress and end by a terminal's result or after a set number of
 * reads. The book starts from a JSON fixture, and its state can be written out and restored.
 * Refusals are thrown as OrderBookError with status, code and message.
 */
#include "demo_orders_book.h"

#include "demo_order_lists.h"

#include "demo_order_links.h"
#include "demo_sale_products.h"
#include "demo_warehouses.h"
#include "standin_backend.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

// A receipt of the order's, before its lines and payments.
wire::ReceiptResponseSchema receiptOf(
    const wire::OrderResponseSchema &order, const QString &uid, wire::ReceiptStateENUM state)
{
    // Lines, grand total, voucher number and settle time are left to the callers, which add each
    // line and its total as they go.
    wire::ReceiptResponseSchema receipt;
    receipt.orderReceiptUid = uid;
    receipt.orderUid = order.orderUid;
    receipt.storeUid = order.storeUid;
    receipt.settleState = state;
    receipt.customerUid = order.customerUid;
    return receipt;
}

// Orders, lines, discounts and settlements made by the book carry this one user, whoever signed
// in.
const QString kTenantUserUid = QStringLiteral("demo-user-1001");
const QString kTenantUserName = QStringLiteral("Demo Manager");
// The book works with a single till: settlements are made on it, and it is the one asked about
// when cash is taken.
const QString kTillUid = QStringLiteral("demo-till-1");
// The largest cash payment Norwegian law allows, in hundredths.
constexpr qint64 kNorwegianCashCeiling = 3999900;
// Also the warehouse a new line gets when the request names none.
const QString kWarehouseUid = QStringLiteral("demo-warehouse");
const QString kWarehouseName = QStringLiteral("Hovedlager");

// A line's warehouse by its name: the store's own, another store's (the
// central warehouse among them), else its uid.
QString warehouseNameOf(const QString &warehouseUid)
{
    if (warehouseUid == kWarehouseUid)
        return kWarehouseName;
    for (const OtherStoreWarehouse &other : otherStoreWarehouses()) {
        if (other.warehouseUid == warehouseUid)
            return other.warehouseName;
    }
    // An unknown warehouse shows its uid, so the line still has something to display.
    return warehouseUid;
}

// Tells "not sent" from "sent empty": a missing key, null or another type gives no value, while an
// empty string is a value. Updates rely on this, since an empty note clears the old one and a
// missing note leaves it alone.
std::optional<QString> textOf(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// A number sent as text is not accepted and counts as missing. Fractions are rounded with halves
// away from zero, so 99.5 becomes 100.
std::optional<qint64> numberOf(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return qint64(std::llround(value.toDouble()));
}

// With no result the callers either fall back through value_or or leave the field as it was.
template <class E> std::optional<E> enumOf(const QJsonObject &object, const QString &key)
{
    return wire::enumNullableFromJson<E>(object.value(key));
}

template <class E> QList<E> enumsOf(const QJsonObject &object, const QString &key)
{
    QList<E> out;
    for (const QJsonValue &value : object.value(key).toArray()) {
        if (auto member = wire::enumNullableFromJson<E>(value))
            out << *member;
    }
    return out;
}

// The tenant's cash rounding step in hundredths (100: whole kroner), as the
// device information gives it to the client; 0 or less rounds nothing.
qint64 tenantCashRounding()
{
    // Read from the fixture once and kept for the whole process. Each missing step in the chain
    // gives an empty object and in the end 0, which switches rounding off.
    static const qint64 step
        = qint64(QJsonDocument::fromJson(Backend::fixture(QStringLiteral("device_info")))
                     .object()
                     .value(QStringLiteral("tenantInfo"))
                     .toObject()
                     .value(QStringLiteral("currency"))
                     .toObject()
                     .value(QStringLiteral("cashRounding"))
                     .toDouble());
    return step;
}

// To the nearest step of the cash rounding, halves away from zero.
qint64 cashRounded(qint64 amount)
{
    const qint64 step = tenantCashRounding();
    if (step <= 0)
        return amount;
    // Rounds the size and puts the sign back afterwards, so that a refund rounds just like a sale.
    const qint64 magnitude = amount < 0 ? -amount : amount;
    // With a step of 100, 211760 becomes (211760 + 50) / 100 = 2118 whole steps, that is 211800. A
    // half goes up: 247350 gives 247400.
    const qint64 rounded = (magnitude + step / 2) / step * step;
    return amount < 0 ? -rounded : rounded;
}

// a * b / c rounded to the nearest whole number, halves away from zero.
qint64 roundedMulDiv(qint64 a, qint64 b, qint64 c)
{
    // Multiplies before dividing so that no fraction is lost on the way. The divisor must not be
    // 0.
    const qint64 n = a * b;
    const qint64 q = n / c;
    const qint64 r = n % c;
    // The sign is taken from the operands because the quotient may be 0 and carry none: -7 * 1000
    // / 10000 has quotient 0 and remainder -7000, and must still round to -1.
    const bool negative = (n < 0) != (c < 0);
    // Compares twice the remainder with the divisor instead of halving the divisor, which would go
    // wrong for odd ones. For 1999 * 1500 / 10000 the quotient is 299 and the remainder 8500;
    // 17000 is at least 10000, so the result is 300.
    const qint64 twice = r < 0 ? -2 * r : 2 * r;
    const qint64 divisor = c < 0 ? -c : c;
    return twice >= divisor ? (negative ? q - 1 : q + 1) : q;
}

// Quantities are in hundredths, so 100 is one piece. The division cuts toward zero: 199 per unit
// times 250 gives 49750 / 100 = 497.
qint64 lineTotalOf(qint64 perUnit, qint64 quantityOrdered)
{
    return perUnit * quantityOrdered / 100;
}

// A discount given on a line, per unit of it.
qint64 linePerUnitDiscount(qint64 itemPrice, const wire::OrderDiscountResponseSchema &discount)
{
    // Percentages are in hundredths of a percent: 2000 means 20 %, which on a price of 4990 takes
    // off 998. A fixed amount is used as it stands, without looking at the price.
    return discount.type == wire::DiscountTypeENUM::percentage
        ? roundedMulDiv(itemPrice, discount.amount, 10000)
        : discount.amount;
}

// The demo's campaign codes: a percentage off the lines of some products.
struct DemoCampaignCode {
    // Must be written in capitals, because the code a cashier types is turned into capitals before
    // the two are compared.
    const char *code;
    // Holds UTF-8 text with Norwegian letters and is read with fromUtf8, whereas the code is read
    // as Latin-1.
    const char *name;
    // In hundredths of a percent, as discount amounts are: 1000 is 10 %.
    qint64 percentage;
    // Compared with the lines' sku, not with their productUid.
    QStringList skus;
};

const QList<DemoCampaignCode> &demoCampaignCodes()
{
    static const QList<DemoCampaignCode> codes {
        { "KAFFE20", "Kaffekampanje", 2000, { QStringLiteral("7041") } },
        { "KJOKKEN10", "Kjøkkenuka", 1000, { QStringLiteral("2210"), QStringLiteral("3305") } },
    };
    return codes;
}

// The rate is in hundredths of a percent: 49900 at 1500 gives 7485. Rounds to the nearest whole
// number, whereas lineTotalOf cuts.
qint64 percentOf(qint64 amount, qint64 hundredthsOfPercent)
{
    return qint64(std::llround(double(amount) * double(hundredthsOfPercent) / 10000.0));
}

// The VAT inside a price that includes it.
qint64 vatIn(qint64 amount, qint64 rate)
{
    // The amount already holds the VAT, so it is divided by 100 % plus the rate: 12500 at 2500
    // gives 12500 * 2500 / 12500 = 2500. A rate of 0 gives 0.
    return qint64(std::llround(double(amount) * double(rate) / double(10000 + rate)));
}

// Fields that were not sent become empty strings. The VAT number alone stays unset, so that "none
// given" can still be told from an empty one.
wire::OrderAddressResponseSchema addressFrom(const QJsonObject &object)
{
    wire::OrderAddressResponseSchema address;
    address.address = textOf(object, QStringLiteral("address")).value_or(QString());
    address.city = textOf(object, QStringLiteral("city")).value_or(QString());
    address.companyName = textOf(object, QStringLiteral("companyName")).value_or(QString());
    address.countryCode = textOf(object, QStringLiteral("countryCode")).value_or(QString());
    address.email = textOf(object, QStringLiteral("email")).value_or(QString());
    address.firstname = textOf(object, QStringLiteral("firstname")).value_or(QString());
    address.lastname = textOf(object, QStringLiteral("lastname")).value_or(QString());
    address.mobile = textOf(object, QStringLiteral("mobile")).value_or(QString());
    address.postalCode = textOf(object, QStringLiteral("postalCode")).value_or(QString());
    address.vatNumber = textOf(object, QStringLiteral("vatNumber"));
    // The company name goes before the person's. The trim removes the blank that join leaves when
    // the first or last name is missing.
    address.displayName = !address.companyName.isEmpty()
        ? address.companyName
        : QStringList { address.firstname, address.lastname }.join(u' ').trimmed();
    return address;
}

wire::InvoiceAddressResponseSchema invoiceAddressFrom(const QJsonObject &object)
{
    // Built from the order address, so both kinds of address get their display name by the same
    // rule.
    const wire::OrderAddressResponseSchema address = addressFrom(object);
    wire::InvoiceAddressResponseSchema invoice;
    invoice.displayName = address.displayName;
    invoice.address = address.address;
    invoice.city = address.city;
    invoice.companyName = address.companyName;
    invoice.countryCode = address.countryCode;
    invoice.email = address.email;
    invoice.mobile = address.mobile;
    invoice.firstname = address.firstname;
    invoice.lastname = address.lastname;
    invoice.postalCode = address.postalCode;
    return invoice;
}

// The one test for money that counts as paid. Settlements in progress or terminated add nothing to
// the sums in recompute.
bool isComplete(const wire::SettlementResponseSchema &settlement)
{
    return settlement.state == wire::SettlementStateENUM::complete;
}

QList<wire::AllowedActionENUM> lineActions(const wire::ProductTypeENUM type)
{
    using A = wire::AllowedActionENUM;
    // What a fresh line allows. Credit is added when the order is paid and addon when the product
    // has add-ons. As negativePrice is not given here, a line with just these actions refuses a
    // price below 0.
    QList<A> actions { A::quantitySold, A::priceSale, A::discount, A::delete_, A::costPrice };
    // Serial numbers and delivery belong to goods from stock, so other product types do not get
    // them.
    if (type == wire::ProductTypeENUM::stock)
        actions << A::serialnumber << A::deliver;
    return actions;
}

// A product of a demo file; the files name the cost price by either key.
OrderBook::Product productOf(const QJsonObject &object, const QString &costKey)
{
    // The caller names the cost key: the book's own fixture uses "cost", the catalogue files
    // "costPrice".
    OrderBook::Product product;
    product.productUid = textOf(object, QStringLiteral("productUid")).value_or(QString());
    product.sku = textOf(object, QStringLiteral("sku")).value_or(QString());
    product.name = textOf(object, QStringLiteral("name")).value_or(QString());
    product.price = numberOf(object, QStringLiteral("price")).value_or(0);
    product.cost = numberOf(object, costKey).value_or(0);
    // A product without a VAT rate gets 25 %, the same rate recompute assumes for a line it knows
    // no rate for.
    product.vatRate = numberOf(object, QStringLiteral("vatRate")).value_or(2500);
    product.productType = enumOf<wire::ProductTypeENUM>(object, QStringLiteral("productType"))
                              .value_or(wire::ProductTypeENUM::stock);
    return product;
}

// A settlement parameter as the backend keeps it: the due date is a date
// under its own name, as the tenant's invoice method defines it.
wire::SettlementParameterResponseSchema storedParameter(const QString &key, const QString &value)
{
    // Only the due date gets a readable name and the date type. Any other key becomes its own name
    // and is kept as text.
    if (key == u"DUE_DATE")
        return { key, value, QStringLiteral("Forfallsdato"),
            wire::TenantPaymentMethodParameterTypeENUM::date };
    return { key, value, key, wire::TenantPaymentMethodParameterTypeENUM::text };
}

} // namespace

OrderBook::OrderBook()
{
    // Seeding runs through createOrder, addItem and createSettlement like requests from a client,
    // so seeded orders follow the same rules and get the same derived figures.
    seed(QJsonDocument::fromJson(Backend::fixture(QStringLiteral("demo_orders"))).object());
}

wire::DateTime OrderBook::now()
{
    // Strictly increasing, so "changed last" is never a tie.
    QDateTime time = QDateTime::currentDateTimeUtc();
    // Two calls within one millisecond, or a clock set back, would otherwise give equal or falling
    // times; the later call gets one millisecond more than the earlier one.
    if (m_lastNow.isValid() && time <= m_lastNow)
        time = m_lastNow.addMSecs(1);
    // Keeps the adjusted time rather than the clock's. In a burst of changes the stamps therefore
    // run a little ahead of the clock, but three in a row still differ.
    m_lastNow = time;
    return wire::DateTime::fromQDateTime(time);
}

QString OrderBook::nextUid(const QString &prefix)
{
    // One running number serves all kinds of record: in the space "demo", demo-order-7 may be
    // followed by demo-property-8. Changing how many uids a step draws shifts all later ones.
    return QStringLiteral("%1-%2-%3").arg(m_uidSpace, prefix).arg(++m_serial);
}

// For settlements already on an order, whose method the shop may not know; recompute and
// cashKeptBy then treat it as neither rounding nor cash. The pointer leads into the list of
// methods and must not outlive a change to it.
const OrderBook::PaymentMethod *OrderBook::paymentMethodOrNull(const QString &uid) const
{
    for (const PaymentMethod &method : m_paymentMethods) {
        if (method.storePaymentMethodUid == uid)
            return &method;
    }
    return nullptr;
}

// The lookup for methods a request names, where an unknown uid is the caller's mistake and answers
// 400.
const OrderBook::PaymentMethod &OrderBook::paymentMethod(const QString &uid) const
{
    for (const PaymentMethod &method : m_paymentMethods) {
        if (method.storePaymentMethodUid == uid)
            return method;
    }
    throw OrderBookError { 400, QStringLiteral("ErrPaymentMethodNotFound"),
        QStringLiteral("Betalingsmåten finnes ikke i butikken") };
}

OrderBook::Product OrderBook::product(const QString &productUid) const
{
    // The first source that knows the product wins: the book's own fixture, then the sale's demo
    // products, then the catalogue files. A price in the book's fixture therefore goes before the
    // catalogue's.
    if (const auto it = m_products.constFind(productUid); it != m_products.constEnd())
        return *it;
    if (const auto sale = saleDemoProduct(productUid))
        return *sale;
    // The store's catalogue sells at its own names and prices (a quick-sale
    // tile, a scan or a search hit adds it): every file the catalogue's
    // search and product card read, so that a product found sells as found.
    static const QHash<QString, Product> catalogue = [] {
        // Filled on the first product the other sources lack, then shared by all books in the
        // process.
        QHash<QString, Product> read;
        for (const char *file :
            { "demo_catalogue", "demo_product_card", "demo_purchase_products" }) {
            const QJsonObject fixture
                = QJsonDocument::fromJson(Backend::fixture(QString::fromLatin1(file))).object();
            for (const QJsonValue &value : fixture.value(QStringLiteral("products")).toArray()) {
                const QJsonObject object = value.toObject();
                Product product = productOf(object, QStringLiteral("costPrice"));
                // A product type inside "fields" goes before the one at the top of the record,
                // which productOf has already read or set to stock.
                if (const auto type = enumOf<wire::ProductTypeENUM>(
                        object.value(QStringLiteral("fields")).toObject(),
                        QStringLiteral("productType")))
                    product.productType = *type;
                // The first file that lists a product decides; the same uid in a later file is
                // passed over, so the order of the file names matters.
                if (!read.contains(product.productUid))
                    read.insert(product.productUid, product);
            }
        }
        return read;
    }();
    if (const auto it = catalogue.constFind(productUid); it != catalogue.constEnd())
        return *it;
    // Products no demo file lists still sell.
    Product unknown;
    // The uid doubles as sku and as part of the name, so the line can still be recognised on the
    // order.
    unknown.productUid = productUid;
    unknown.sku = productUid;
    unknown.name = QStringLiteral("Vare %1").arg(productUid);
    return unknown;
}

// The reference leads into the map, so changes through it are the book's own and it must not be
// used after the order is removed.
wire::OrderResponseSchema &OrderBook::order(const QString &orderUid, const QString &storeUid)
{
    const auto it = m_orders.find(orderUid);
    // An order of another store answers exactly like one that does not exist. An empty storeUid
    // skips the store check.
    if (it == m_orders.end() || (!storeUid.isEmpty() && it->storeUid != storeUid))
        throw OrderBookError { 404, QStringLiteral("ErrOrderNotFound"),
            QStringLiteral("Ordren finnes ikke") };
    return *it;
}

wire::OrderResponseSchema *OrderBook::orderWithItem(const QString &orderItemUid)
{
    for (auto &order : m_orders) {
        for (const auto &item : order.items) {
            if (item.orderItemUid == orderItemUid)
                return &order;
        }
    }
    return nullptr;
}

// The reference points into the order's list of settlements. Adding to or removing from that list
// ends its use, so callers finish with it first.
wire::SettlementResponseSchema &OrderBook::settlement(
    wire::OrderResponseSchema &order, const QString &settlementUid)
{
    for (auto &settlement : order.settlements) {
        if (settlement.settlementUid == settlementUid)
            return settlement;
    }
    throw OrderBookError { 404, QStringLiteral("ErrSettlementNotFound"),
        QStringLiteral("Betalingen finnes ikke") };
}

// Called by the changes before their first edit, so that a refusal leaves the order untouched.
// Open, parked and confirmed orders pass; complete and canceled ones do not.
void OrderBook::requireChangeable(const wire::OrderResponseSchema &order) const
{
    if (order.orderState == wire::OrderOrderStateENUM::complete
        || order.orderState == wire::OrderOrderStateENUM::canceled)
        throw OrderBookError { 400, QStringLiteral("ErrOrderNotChangeable"),
            QStringLiteral("Ordren er avsluttet og kan ikke endres") };
}

// Orders ----------------------------------------------------------------------

wire::OrderResponseSchema &OrderBook::createOrder(const QString &storeUid, const QJsonObject &body)
{
    // Builds the order with its fixed starting values, stores it, and lets updateOrder add what
    // the request sent, so creating and updating read the body in the same way.
    wire::OrderResponseSchema order;
    order.orderUid = nextUid(QStringLiteral("order"));
    order.orderNumber = QString::number(m_nextOrderNumber++);
    order.storeUid = storeUid;
    // Just the demo store has a name here; an order in another store shows the store's uid.
    order.storeName
        = storeUid == QLatin1String("demo-store") ? QStringLiteral("Demo Store Oslo") : storeUid;
    order.createdAt = now();
    order.lastModifiedAt = order.createdAt;
    order.lastModifiedBy = kTenantUserUid;
    order.orderState = wire::OrderOrderStateENUM::open;
    order.settleState = wire::OrderSettleStateENUM::notStarted;
    order.deliveryState = wire::OrderDeliveryStateENUM::notStarted;
    order.orderhandlingState = wire::HandlingStateENUM::notStarted;
    order.type = wire::OrderTypeENUM::order;
    order.vatPrint = wire::VatPrintENUM::sum;
    order.tenantUserUid = kTenantUserUid;
    order.tenantUserDisplayName = kTenantUserName;
    order.tillUid = kTillUid;
    order.systemOrigin = QStringLiteral("POS");
    // The subscript makes an empty entry under the new uid, which is then filled. The rest works
    // on this stored order, because that is the one the caller gets a reference to.
    auto &stored = m_orders[order.orderUid];
    stored = order;
    // Also runs recompute, so even an order without lines leaves here with totals, settle state
    // and allowed actions.
    updateOrder(stored, body);
    return stored;
}

void OrderBook::updateOrder(wire::OrderResponseSchema &order, const QJsonObject &body)
{
    // Fields that are missing, null or of the wrong type leave the order as it was. An empty text
    // is a value and clears the field.
    if (const auto uid = textOf(body, QStringLiteral("customerUid")))
        order.customerUid = *uid;
    if (const auto contact = textOf(body, QStringLiteral("customerContactUid")))
        order.customerContact.customerContactUid = *contact;
    // The address is replaced as a whole: a body that sends just the city empties the street and
    // the names.
    if (body.value(QStringLiteral("customerAddress")).isObject())
        order.customerAddress
            = addressFrom(body.value(QStringLiteral("customerAddress")).toObject());
    if (body.value(QStringLiteral("invoiceAddress")).isObject())
        order.invoiceAddress
            = invoiceAddressFrom(body.value(QStringLiteral("invoiceAddress")).toObject());
    if (const auto note = textOf(body, QStringLiteral("note")))
        order.note = *note;
    if (const auto note = textOf(body, QStringLiteral("internalNote")))
        order.internalNote = *note;
    if (const auto type = enumOf<wire::OrderTypeENUM>(body, QStringLiteral("type")))
        order.type = *type;
    if (const auto text = textOf(body, QStringLiteral("validUntil")))
        order.validUntil = wire::DateTime::parse(*text);
    // Tested as a boolean first, since toBool alone would read a missing field as false and put
    // VAT back on the order.
    if (body.value(QStringLiteral("vatFree")).isBool())
        order.vatFree = body.value(QStringLiteral("vatFree")).toBool();
    // Needed even if no line changed: vatFree sets the rate of every line to 0, and a customer
    // brings the loyalty action.
    recompute(order);
}

void OrderBook::deleteOrder(const QString &orderUid, const QString &storeUid)
{
    const auto &found = order(orderUid, storeUid);
    // Completed settlements stand in the way of deleting. Those in progress or terminated go with
    // the order.
    if (std::any_of(found.settlements.cbegin(), found.settlements.cend(), isComplete))
        throw OrderBookError { 400, QStringLiteral("ErrOrderHasSettlements"),
            QStringLiteral("Ordren har betalinger og kan ikke slettes") };
    // Payments and VAT rates are kept beside the orders, by settlement and line uid. They go
    // first, while the order still tells which uids are its own.
    for (const auto &settlement : found.settlements)
        m_payments.remove(settlement.settlementUid);
    for (const auto &item : found.items)
        m_vatRates.remove(item.orderItemUid);
    // Comes last because found refers to this very entry.
    m_orders.remove(orderUid);
}

void OrderBook::changeStatus(wire::OrderResponseSchema &order, const QJsonObject &body)
{
    // A complete or canceled order keeps its state; parking or reopening it is refused with 400.
    requireChangeable(order);
    const auto status = enumOf<wire::OrderChangeStatusENUM>(body, QStringLiteral("status"));
    if (!status)
        throw OrderBookError { 400, QStringLiteral("ErrInvalidStatus"),
            QStringLiteral("Ukjent ordrestatus") };
    switch (*status) {
    case wire::OrderChangeStatusENUM::parked:
        order.orderState = wire::OrderOrderStateENUM::parked;
        break;
    case wire::OrderChangeStatusENUM::open:
        order.orderState = wire::OrderOrderStateENUM::open;
        break;
    case wire::OrderChangeStatusENUM::confirmed:
        order.orderState = wire::OrderOrderStateENUM::confirmed;
        break;
    // A status the enum does not know changes nothing on the order, and the request still
    // succeeds.
    case wire::OrderChangeStatusENUM::swaggerGeneratedUnknown:
        break;
    }
    recompute(order);
}

wire::OrderListResponse OrderBook::search(const QJsonObject &body, const QUrlQuery &query) const
{
    // An empty list filters nothing: the client sends [] for every enum
    // filter it leaves unset.
    // Only the page's orders are copied: a busy day holds thousands.
    QList<const wire::OrderResponseSchema *> found;
    // Built once from the body and then asked for each order.
    const OrderSearchCriteria criteria(body);
    for (const auto &order : m_orders) {
        if (criteria.matches(order))
            found << &order;
    }
    // Has to come before the page is cut, or each page would be sorted only within itself.
    sortOrdersForSearch(found, query);

    // A missing or unreadable page number reads as 0 and is lifted to the first page.
    const qint64 pageNumber
        = std::max<qint64>(1, query.queryItemValue(QStringLiteral("pageNumber")).toLongLong());
    const qint64 askedSize = query.queryItemValue(QStringLiteral("pageSize")).toLongLong();
    // A missing, unreadable or negative size gives 20 orders per page.
    const qint64 pageSize = askedSize > 0 ? askedSize : 20;
    wire::OrderListResponse page;
    page.paging.pageNumber = pageNumber;
    page.paging.pageSize = pageSize;
    // Counts all hits and not just those on this page.
    page.paging.totalCount = found.size();
    // Page 3 of 20 starts at index 40. With 45 hits it holds the five up to index 44, and page 4
    // is empty because the loop does not start.
    const qint64 first = (pageNumber - 1) * pageSize;
    for (qint64 index = first; index < std::min<qint64>(found.size(), first + pageSize); ++index)
        page.items << *found[qsizetype(index)];
    return page;
}

// Lines -----------------------------------------------------------------------

void OrderBook::addItem(wire::OrderResponseSchema &order, const QJsonObject &body)
{
    // Refusals come before the line is built, so a refused line leaves nothing on the order and
    // draws no uid.
    requireChangeable(order);
    const auto productUid = textOf(body, QStringLiteral("productUid"));
    if (!productUid || productUid->isEmpty())
        throw OrderBookError { 400, QStringLiteral("ErrProductRequired"),
            QStringLiteral("Varen mangler") };
    // Given the same default warehouse that the line gets below, so the check and the stored line
    // speak of the same place.
    refuseUnsellableLine(
        body, textOf(body, QStringLiteral("warehouseUid")).value_or(kWarehouseUid));
    const Product product = this->product(*productUid);
    wire::OrderItemResponseSchema item;
    item.orderItemUid = nextUid(QStringLiteral("orderitem"));
    item.productUid = product.productUid;
    item.sku = product.sku;
    item.name = product.name;
    item.productType = product.productType;
    // The product's own price is kept beside the price charged, so a changed price can still be
    // compared with it.
    item.originalItemPrice = product.price;
    item.itemPrice = numberOf(body, QStringLiteral("itemPrice")).value_or(product.price);
    item.itemCost = product.cost;
    // Quantities are in hundredths, so a request without one sells a single piece.
    item.quantityOrdered = numberOf(body, QStringLiteral("quantityOrdered")).value_or(100);
    // The line's own discount, apart from those on the order. recompute notes it the first time it
    // sees the line and later writes the sum of both into this field.
    item.itemDiscountAmount = numberOf(body, QStringLiteral("itemDiscountAmount")).value_or(0);
    item.itemDiscountPercentage
        = numberOf(body, QStringLiteral("itemDiscountPercentage")).value_or(0);
    item.discountReasonCode
        = textOf(body, QStringLiteral("discountReasonCode")).value_or(QString());
    item.returnReasonCode = textOf(body, QStringLiteral("returnReasonCode")).value_or(QString());
    item.serialnumber = textOf(body, QStringLiteral("serialnumber")).value_or(QString());
    item.deliveryUid = textOf(body, QStringLiteral("deliveryUid")).value_or(QString());
    item.warehouseUid = textOf(body, QStringLiteral("warehouseUid")).value_or(kWarehouseUid);
    item.warehouseName = warehouseNameOf(item.warehouseUid);
    item.reservationType
        = enumOf<wire::SalesReservationTypeENUM>(body, QStringLiteral("reservationType"))
              .value_or(wire::SalesReservationTypeENUM::none);
    // Each property gets an uid of its own, and a missing key or value is stored as empty text.
    for (const QJsonValue &value : body.value(QStringLiteral("properties")).toArray()) {
        const QJsonObject property = value.toObject();
        item.properties << wire::OrderProductLinePropertyResponseSchema { nextUid(QStringLiteral(
                                                                              "property")),
            textOf(property, QStringLiteral("key")).value_or(QString()),
            textOf(property, QStringLiteral("value")).value_or(QString()) };
    }
    item.allowedActions = lineActions(product.productType);
    // Offered only for products that have add-ons, so that the client does not ask for an empty
    // list.
    if (saleDemoHasAddons(product.productUid))
        item.allowedActions << wire::AllowedActionENUM::addon;
    // Counted before the line is appended, so the first line gets 1.
    item.sortOrder = order.items.size() + 1;
    item.tenantUserUid = kTenantUserUid;
    item.tenantUserDisplayName = kTenantUserName;
    item.createdAt = now();
    item.lastModifiedAt = item.createdAt;
    // Called while the order still holds just its older lines, and before the line is copied into
    // the list; what it changes on the line is therefore stored with it.
    linkNewOrderItem(order, item, body);
    // The rate lives beside the order, because the line keeps only VAT amounts. It has to be there
    // before recompute, which would otherwise reckon with 25 %.
    m_vatRates.insert(item.orderItemUid, product.vatRate);
    order.items << item;
    recompute(order);
}

// Changes the fields that were sent and leaves the others. Each changes by itself, except that a
// warehouse brings its name along and a purchase order line depends on the reservation type.
void OrderBook::updateItem(
    wire::OrderResponseSchema &order, const QString &orderItemUid, const QJsonObject &body)
{
    requireChangeable(order);
    for (auto &item : order.items) {
        if (item.orderItemUid != orderItemUid)
            continue;
        // As the backend: a price only where the line allows one, and a
        // negative one only where it allows that too.
        if (const auto price = numberOf(body, QStringLiteral("itemPrice"))) {
            using A = wire::AllowedActionENUM;
            // Checked before the first field is written, so a refused price leaves the whole line
            // as it was, even if the request held other changes too.
            if (!item.allowedActions.contains(A::priceSale)
                || (*price < 0 && !item.allowedActions.contains(A::negativePrice)))
                throw OrderBookError { 400, QStringLiteral("ErrNotAllowed"),
                    QStringLiteral("Prisen kan ikke endres") };
        }
        if (const auto price = numberOf(body, QStringLiteral("itemPrice")))
            item.itemPrice = *price;
        if (const auto quantity = numberOf(body, QStringLiteral("quantityOrdered")))
            item.quantityOrdered = *quantity;
        if (const auto cost = numberOf(body, QStringLiteral("itemCostPrice")))
            item.itemCost = *cost;
        if (const auto sortOrder = numberOf(body, QStringLiteral("sortOrder")))
            item.sortOrder = *sortOrder;
        if (const auto note = textOf(body, QStringLiteral("note")))
            item.note = *note;
        if (const auto serial = textOf(body, QStringLiteral("serialnumber")))
            item.serialnumber = *serial;
        // The name is looked up again together with the uid, so the two cannot drift apart.
        if (const auto warehouse = textOf(body, QStringLiteral("warehouseUid"))) {
            item.warehouseUid = *warehouse;
            item.warehouseName = warehouseNameOf(*warehouse);
        }
        if (const auto delivery = textOf(body, QStringLiteral("deliveryUid")))
            item.deliveryUid = *delivery;
        if (const auto name = textOf(body, QStringLiteral("productName")))
            item.name = *name;
        // Has to come before the purchase order step below, which looks at the type the line has
        // after this request.
        if (const auto type
            = enumOf<wire::SalesReservationTypeENUM>(body, QStringLiteral("reservationType")))
            item.reservationType = *type;
        // Skipped when the request names no purchase order line; a link made earlier then stays.
        if (const auto line = textOf(body, QStringLiteral("purchaseOrderItemUid"))) {
            const bool onPurchaseOrder
                = item.reservationType == wire::SalesReservationTypeENUM::purchaseorder
                || item.reservationType == wire::SalesReservationTypeENUM::purchaseorderConfirmed;
            // An empty uid, or a line not reserved on a purchase order, removes the link instead
            // of storing one without meaning.
            if (line->isEmpty() || !onPurchaseOrder)
                item.reservationDetails.purchaseOrder.reset();
            else {
                wire::SalesReservationPurchaseOrderSchema reserved;
                reserved.purchaseOrderItemUid = *line;
                item.reservationDetails.purchaseOrder = reserved;
            }
        }
        item.lastModifiedAt = now();
        // The lines come back in their sort order, as the backend keeps them.
        if (body.contains(QStringLiteral("sortOrder")))
            std::stable_sort(order.items.begin(), order.items.end(),
                [](const auto &a, const auto &b) { return a.sortOrder < b.sortOrder; });
        // After the sort, item may refer to another line, so it is not used again. The return ends
        // the loop, which must not go on over the rearranged list.
        recompute(order);
        return;
    }
    throw OrderBookError { 404, QStringLiteral("ErrOrderItemNotFound"),
        QStringLiteral("Ordrelinjen finnes ikke") };
}

void OrderBook::deleteItem(wire::OrderResponseSchema &order, const QString &orderItemUid)
{
    requireChangeable(order);
    // Looks for a line that may not be deleted before anything is removed. An uid that is not on
    // the order passes here and is caught by the count below.
    for (const auto &item : std::as_const(order.items)) {
        if (item.orderItemUid == orderItemUid
            && !item.allowedActions.contains(wire::AllowedActionENUM::delete_))
            throw OrderBookError { 400, QStringLiteral("ErrNotAllowed"),
                QStringLiteral("Linjen kan ikke slettes") };
    }
    const auto removed = order.items.removeIf(
        [&orderItemUid](const auto &item) { return item.orderItemUid == orderItemUid; });
    // Nothing matched, so nothing has changed yet and the request can still answer 404.
    if (removed == 0)
        throw OrderBookError { 404, QStringLiteral("ErrOrderItemNotFound"),
            QStringLiteral("Ordrelinjen finnes ikke") };
    m_vatRates.remove(orderItemUid);
    // A line's own discounts go with it.
    order.discounts.removeIf([&orderItemUid](const wire::OrderDiscountResponseSchema &discount) {
        return discount.scope == wire::DiscountScopeENUM::specificLine
            && discount.orderItemUids.contains(orderItemUid);
    });
    recompute(order);
}

// Discounts -------------------------------------------------------------------

wire::OrderDiscountResponseSchema OrderBook::addDiscount(
    wire::OrderResponseSchema &order, const QJsonObject &body)
{
    // Two ways lead on from here: a campaign code decides type, amount and lines by itself, while
    // a plain discount is checked against the line it is given on.
    requireChangeable(order);
    wire::OrderDiscountResponseSchema discount;
    discount.orderDiscountUid = nextUid(QStringLiteral("discount"));
    discount.discountCode = textOf(body, QStringLiteral("discountCode")).value_or(QString());
    // Without a type the discount is a fixed amount in hundredths, and without an origin it is the
    // cashier's own.
    discount.type = enumOf<wire::DiscountTypeENUM>(body, QStringLiteral("type"))
                        .value_or(wire::DiscountTypeENUM::amount);
    discount.amount = numberOf(body, QStringLiteral("amount")).value_or(0);
    discount.origin = enumOf<wire::DiscountOriginENUM>(body, QStringLiteral("origin"))
                          .value_or(wire::DiscountOriginENUM::manual);
    discount.discountReasonCode
        = textOf(body, QStringLiteral("discountReasonCode")).value_or(QString());
    discount.discountReference
        = textOf(body, QStringLiteral("discountReference")).value_or(QString());
    if (!discount.discountCode.isEmpty()) {
        // Throws for an unknown or already used code. Otherwise it writes over the type, amount
        // and origin read from the body, so a client cannot choose the size of a campaign.
        applyCampaignCode(order, discount);
        discount.createdAt = now();
        discount.lastModifiedAt = discount.createdAt;
        order.discounts << discount;
        recompute(order);
        return discount;
    }
    // Zero is accepted. A negative discount would raise the price.
    if (discount.amount < 0)
        throw OrderBookError { 400, QStringLiteral("ErrInvalidDiscount"),
            QStringLiteral("Rabatten kan ikke være negativ") };
    const auto line = textOf(body, QStringLiteral("orderItemUid"));
    // Passes an unknown line in silence; the lookup below is what answers 404 for it.
    if (line && !line->isEmpty())
        refuseLineDiscount(order, *line, discount);
    if (line && !line->isEmpty()) {
        const bool known = std::any_of(order.items.cbegin(), order.items.cend(),
            [&line](const auto &item) { return item.orderItemUid == *line; });
        if (!known)
            throw OrderBookError { 404, QStringLiteral("ErrOrderItemNotFound"),
                QStringLiteral("Ordrelinjen finnes ikke") };
        discount.scope = wire::DiscountScopeENUM::specificLine;
        // Reached only for a line found on this order, so the discount never names a foreign line.
        discount.orderItemUids = { *line };
    } else {
        // Without a line the discount is not spread over the lines: recompute takes it off the sum
        // of them all.
        discount.scope = wire::DiscountScopeENUM::wholeOrder;
    }
    // The amount is turned from hundredths into percent for the text: 1500 gives "Rabatt 15 %",
    // 1250 gives "Rabatt 12.5 %".
    discount.name = discount.type == wire::DiscountTypeENUM::percentage
        ? QStringLiteral("Rabatt %1 %").arg(double(discount.amount) / 100.0)
        : QStringLiteral("Rabatt");
    discount.createdAt = now();
    discount.createdBy = kTenantUserUid;
    discount.lastModifiedAt = discount.createdAt;
    discount.lastModifiedBy = kTenantUserUid;
    order.discounts << discount;
    // Brings the discount into the totals; up to here it merely stands in the list.
    recompute(order);
    return discount;
}

void OrderBook::applyCampaignCode(
    const wire::OrderResponseSchema &order, wire::OrderDiscountResponseSchema &discount) const
{
    // A code typed with blanks around it or in small letters still matches: " kaffe20 " becomes
    // KAFFE20.
    const QString code = discount.discountCode.trimmed().toUpper();
    for (const DemoCampaignCode &known : demoCampaignCodes()) {
        if (code != QLatin1String(known.code))
            continue;
        // A code counts once per order. Deleting its discount frees it again, because only the
        // discounts on the order now are looked at.
        if (std::any_of(order.discounts.cbegin(), order.discounts.cend(),
                [&code](const auto &d) { return d.discountCode.toUpper() == code; }))
            throw OrderBookError { 400, QStringLiteral("ErrCampaignCodeAlreadyUsed"),
                QStringLiteral("Kampanjekoden er allerede brukt på ordren") };
        // Stores the tidied code, so the order shows it the same way however it was typed.
        discount.discountCode = code;
        discount.name = QString::fromUtf8(known.name);
        discount.type = wire::DiscountTypeENUM::percentage;
        discount.amount = known.percentage;
        discount.origin = wire::DiscountOriginENUM::campaign;
        // One discount covers several lines: recompute applies the percentage to each line whose
        // uid it names.
        discount.scope = wire::DiscountScopeENUM::specificLine;
        discount.campaignUid = QStringLiteral("demo-campaign-code-") + code.toLower();
        // Takes the lines on the order at this moment, so a line added later does not get the
        // campaign. Return lines, with a negative quantity, are passed over. With no matching line
        // the discount is still added but takes nothing off.
        for (const auto &item : order.items) {
            if (known.skus.contains(item.sku) && item.quantityOrdered > 0)
                discount.orderItemUids << item.orderItemUid;
        }
        discount.createdBy = kTenantUserUid;
        discount.lastModifiedBy = kTenantUserUid;
        return;
    }
    throw OrderBookError { 400, QStringLiteral("ErrCampaignCodeNotFound"),
        QStringLiteral("Ukjent kampanjekode") };
}

void OrderBook::refuseLineDiscount(const wire::OrderResponseSchema &order,
    const QString &orderItemUid, const wire::OrderDiscountResponseSchema &discount) const
{
    // Finds the line and judges the discount on it, changing nothing. It ends without a word if
    // the line is not on the order.
    for (const auto &item : order.items) {
        if (item.orderItemUid != orderItemUid)
            continue;
        // Concerns the cashier's own discounts; those of a campaign or a loyalty programme do not
        // need the line's permission.
        if (discount.origin == wire::DiscountOriginENUM::manual
            && !item.allowedActions.contains(wire::AllowedActionENUM::discount))
            throw OrderBookError { 400, QStringLiteral("ErrNotAllowed"),
                QStringLiteral("Linjen kan ikke gis rabatt") };
        // The cashier's own discount; a price reduction is the price flow's.
        if (discount.origin != wire::DiscountOriginENUM::manual)
            return;
        const qint64 perUnit = linePerUnitDiscount(item.itemPrice, discount);
        // A discount equal to the price is accepted: 4990 off 4990 passes and 4991 does not.
        // Percentages above 100 % need a test of their own, because on a price of 0 they also come
        // to 0 per unit and would slip through the first one.
        if (perUnit > std::llabs(item.itemPrice)
            || (discount.type == wire::DiscountTypeENUM::percentage && discount.amount > 10000))
            throw OrderBookError { 400, QStringLiteral("ErrInvalidDiscount"),
                QStringLiteral("Rabatten er større enn prisen") };
        return;
    }
}

wire::OrderDiscountResponseSchema OrderBook::updateDiscount(
    wire::OrderResponseSchema &order, const QString &discountUid, const QJsonObject &body)
{
    requireChangeable(order);
    for (auto &discount : order.discounts) {
        if (discount.orderDiscountUid != discountUid)
            continue;
        if (const auto type = enumOf<wire::DiscountTypeENUM>(body, QStringLiteral("type")))
            discount.type = *type;
        // A negative amount becomes 0 here, whereas addDiscount refuses it.
        if (const auto amount = numberOf(body, QStringLiteral("amount")))
            discount.amount = std::max<qint64>(0, *amount);
        if (const auto origin = enumOf<wire::DiscountOriginENUM>(body, QStringLiteral("origin")))
            discount.origin = *origin;
        if (const auto reason = textOf(body, QStringLiteral("discountReasonCode")))
            discount.discountReasonCode = *reason;
        if (const auto reference = textOf(body, QStringLiteral("discountReference")))
            discount.discountReference = *reference;
        if (discount.scope == wire::DiscountScopeENUM::specificLine
            && discount.orderItemUids.size() == 1)
            refuseLineDiscount(order, discount.orderItemUids.first(), discount);
        discount.lastModifiedAt = now();
        const auto answer = discount;
        recompute(order);
        return answer;
    }
    throw OrderBookError { 404, QStringLiteral("ErrDiscountNotFound"),
        QStringLiteral("Rabatten finnes ikke") };
}

void OrderBook::deleteDiscount(wire::OrderResponseSchema &order, const QString &discountUid)
{
    // A discount cannot be taken off a settled order, since that would raise a total that is
    // already paid.
    requireChangeable(order);
    const auto removed = order.discounts.removeIf(
        [&discountUid](const auto &discount) { return discount.orderDiscountUid == discountUid; });
    if (removed == 0)
        throw OrderBookError { 404, QStringLiteral("ErrDiscountNotFound"),
            QStringLiteral("Rabatten finnes ikke") };
    // Builds the lines' discounts up again from their own part and the discounts still on the
    // order, so nothing has to be subtracted here.
    recompute(order);
}

// Settlements -----------------------------------------------------------------

wire::OrderPaymentMethodListResponse OrderBook::paymentMethods() const
{
    wire::OrderPaymentMethodListResponse list;
    qint64 position = 0;
    for (const PaymentMethod &method : m_paymentMethods) {
        wire::OrderPaymentMethodResponseSchema answer;
        answer.name = method.name;
        // The fixture gives each method one text, which serves as name, description and receipt
        // text.
        answer.description = method.name;
        answer.receiptText = method.name;
        answer.paymentCode = method.paymentCode;
        answer.storePaymentMethodUid = method.storePaymentMethodUid;
        answer.settlementCode = method.settlementCode;
        answer.visibility = wire::PaymentMethodVisibilityENUM::featured;
        // Starts at 1 and follows the order of the fixture.
        answer.position = ++position;
        answer.amountInput = wire::TenantPaymentMethodAmountInputENUM::autofillRemaining;
        answer.useRounding = method.useRounding;
        // A card pays out cash back and cash gives change: both may take
        // more than is left.
        answer.allowCashback = method.paymentCode == wire::PaymentMethodCodeENUM::payexCard
            || method.paymentCode == wire::PaymentMethodCodeENUM::cash;
        // Money can be paid ahead in cash or by card.
        answer.allowPrepayment = method.paymentCode == wire::PaymentMethodCodeENUM::payexCard
            || method.paymentCode == wire::PaymentMethodCodeENUM::cash;
        // An invoice has to be sent to someone, so this method alone asks for a customer.
        answer.requirements.requireCustomer
            = method.paymentCode == wire::PaymentMethodCodeENUM::invoice;
        answer.requirements.requireCustomerType = wire::PaymentMethodCustomerTypeENUM::any;
        list.items << answer;
    }
    return list;
}

wire::SettlementResponseSchema OrderBook::createSettlement(
    wire::OrderResponseSchema &order, const QJsonObject &body)
{
    // The refusals below are all made before the settlement is built, so a refused payment leaves
    // no trace on the order.
    requireChangeable(order);
    const PaymentMethod &method
        = paymentMethod(textOf(body, QStringLiteral("storePaymentMethodUid")).value_or(QString()));
    // In hundredths, and it may be negative: money paid out on a return is a settlement below 0.
    const qint64 amount = numberOf(body, QStringLiteral("amount")).value_or(0);
    const bool cash = method.paymentCode == wire::PaymentMethodCodeENUM::cash;
    // The figure from the latest recompute, which runs after each change to lines, discounts or
    // settlements.
    const qint64 remaining = order.settlementTotals.remaining;
    // Cash may settle an order that leaves nothing to pay with 0.
    if (amount == 0 && !(cash && remaining == 0))
        throw OrderBookError { 400, QStringLiteral("ErrInvalidAmount"),
            QStringLiteral("Beløpet kan ikke være 0") };
    // The demo tenant is Norwegian: cash above the legal ceiling is refused,
    // as the backend refuses it, whatever the client let through.
    if (cash && amount > kNorwegianCashCeiling)
        throw OrderBookError { 400, QStringLiteral("ErrCashLimitExceeded"),
            QStringLiteral("Kontantbetaling over 40 000 kroner er ikke tillatt") };
    // Asked only if the book was given a way to ask; without one the till counts as open.
    if (cash && m_tillOpen && !m_tillOpen(kTillUid))
        throw OrderBookError { 409, QStringLiteral("ErrTillNotOpen"),
            QStringLiteral("The till is not open") };
    // A pre-payment can be used only as far as money was paid ahead and has not been used or
    // refunded yet.
    if (method.paymentCode == wire::PaymentMethodCodeENUM::prepayment
        && amount > order.settlementTotals.remainingPrePayment)
        throw OrderBookError { 400, QStringLiteral("ErrAmountAbovePrePayment"),
            QStringLiteral("Beløpet er større enn forskuddet som gjenstår") };
    // Only card payments pay out cash back; cash gives change.
    const bool cashback = method.paymentCode == wire::PaymentMethodCodeENUM::payexCard;
    // With 10000 left, an invoice of 12000 is refused, while 12000 in cash is taken and gives 2000
    // change. When the shop owes the customer, remaining is negative and this limit does not
    // apply.
    if (!cashback && !cash && remaining >= 0 && amount > remaining)
        throw OrderBookError { 400, QStringLiteral("ErrAmountAboveRemaining"),
            QStringLiteral("Beløpet er større enn det som gjenstår") };
    wire::SettlementResponseSchema settlement = newSettlement(order, method, amount);
    for (const QJsonValue &value : body.value(QStringLiteral("parameters")).toArray()) {
        const QJsonObject parameter = value.toObject();
        const QString key = textOf(parameter, QStringLiteral("key")).value_or(QString());
        settlement.parameters << storedParameter(
            key, textOf(parameter, QStringLiteral("value")).value_or(QString()));
    }
    if (method.paymentCode == wire::PaymentMethodCodeENUM::invoice) {
        // An invoice moves the amount to the customer's ledger. For the order it counts as paid at
        // once, through the complete state set below.
        settlement.ledgerType = wire::LedgerTypeENUM::customerLedger;
        settlement.ledgerNumber = QStringLiteral("1500");
    }
    // Such a payment is not money yet: in progress, it adds nothing to the paid sum until
    // terminalResult or readSettlement completes it.
    if (method.completesOnCheck) {
        settlement.state = wire::SettlementStateENUM::inProgress;
        settlement.status = wire::SettlementStatusENUM::processing;
        settlement.displayMessages << wire::SettlementDisplayMessageSchema { QStringLiteral(
                                                                                 "PAYEX"),
            QStringLiteral("Sett inn eller hold kortet mot terminalen"), settlement.createdAt };
    } else {
        // Methods that need no check are paid the moment they are made.
        settlement.state = wire::SettlementStateENUM::complete;
        settlement.status = wire::SettlementStatusENUM::captured;
        settlement.settledAt = settlement.createdAt;
    }
    // Without a function to send commands with, nobody would answer for the payment; it then stays
    // with readSettlement, which plays out the chosen card outcome.
    const bool toTerminal = method.completesOnCheck
        && method.paymentCode == wire::PaymentMethodCodeENUM::payexCard && m_terminalCommands;
    // Noted before the command goes out, so that a result arriving during the call is already
    // expected.
    if (toTerminal)
        m_awaitingTerminal.insert(settlement.settlementUid);
    order.settlements << settlement;
    recompute(order);
    // Sent last, with the settlement on the order and the order recomputed: a terminal that
    // answers at once goes through terminalResult, which searches the stored orders.
    if (toTerminal) {
        // echo_data carries the settlement's uid, which is the key terminalResult finds a payment
        // by.
        const QJsonObject command { { QStringLiteral("message_type"),
                                        QStringLiteral("transaction") },
            { QStringLiteral("version"), 1 },
            { QStringLiteral("data"),
                QJsonObject { { QStringLiteral("echo_data"), settlement.settlementUid },
                    { QStringLiteral("amount_authorized"), settlement.amount } } },
            { QStringLiteral("receipt"), QJsonValue::Null },
            { QStringLiteral("receipt_strings"), QJsonValue::Null } };
        m_terminalCommands(QJsonDocument(command).toJson(QJsonDocument::Compact));
    }
    // This is the copy made before recompute, so a receipt uid given there is seen on the order
    // and not in this answer.
    return settlement;
}

bool OrderBook::terminalResult(const QString &settlementUid, wire::SettlementStateENUM state,
    wire::SettlementStatusENUM status, const QString &message)
{
    // False tells the sender that nobody waits for this result: the uid is unknown, or its result
    // has already come.
    if (!m_awaitingTerminal.contains(settlementUid))
        return false;
    for (auto &order : m_orders) {
        for (auto &found : order.settlements) {
            if (found.settlementUid != settlementUid)
                continue;
            // Removed at the first result whatever comes of it, so the same result sent twice
            // changes the order once.
            m_awaitingTerminal.remove(settlementUid);
            if (found.state != wire::SettlementStateENUM::inProgress)
                return false; // cancelled at the till meanwhile
            found.state = state;
            found.status = status;
            found.lastModifiedAt = now();
            // A refused or cancelled payment gets neither an id method nor a settle time.
            if (state == wire::SettlementStateENUM::complete) {
                found.idMethod = wire::SettlementIdMethodENUM::pinOnline;
                found.settledAt = found.lastModifiedAt;
            }
            found.displayMessages << wire::SettlementDisplayMessageSchema { QStringLiteral("PAYEX"),
                message, found.lastModifiedAt };
            // Only now does the amount count: if it covers the rest, this call settles the order
            // and makes its receipt.
            recompute(order);
            return true;
        }
    }
    // Reached when the order was deleted while the terminal was still at work.
    return false;
}

namespace {

// recompute compares settlement codes with the same text to add up what was paid ahead; if the two
// differ, pre-payments are no longer counted.
const QString kPrePaymentCode = QStringLiteral("PREPAYMENT");

} // namespace

wire::SettlementResponseSchema OrderBook::newSettlement(
    const wire::OrderResponseSchema &order, const PaymentMethod &method, qint64 amount)
{
    // Fills in what all settlements share. State, status and settle time are the caller's to set,
    // and so is putting it on the order.
    wire::SettlementResponseSchema settlement;
    settlement.settlementUid = nextUid(QStringLiteral("settlement"));
    settlement.amount = amount;
    settlement.settlementCode = method.settlementCode;
    settlement.settlementName = method.name;
    settlement.storePaymentMethodUid = method.storePaymentMethodUid;
    settlement.storeUid = order.storeUid;
    settlement.storeName = order.storeName;
    settlement.tillUid = kTillUid;
    settlement.tenantUserUid = kTenantUserUid;
    settlement.tenantUserDisplayName = kTenantUserName;
    settlement.createdAt = now();
    settlement.lastModifiedAt = settlement.createdAt;
    return settlement;
}

wire::SettlementResponseSchema OrderBook::createPrePayment(
    wire::OrderResponseSchema &order, const QJsonObject &body)
{
    // The client names the paying method by its settlement code.
    const QString code = textOf(body, QStringLiteral("settlementCode")).value_or(QString());
    QString payingUid = textOf(body, QStringLiteral("storePaymentMethodUid")).value_or(QString());
    for (const PaymentMethod &method : std::as_const(m_paymentMethods)) {
        // Looks at the code only when no method uid was sent, and stops matching once a uid is
        // found, so the first method with the code is taken.
        if (payingUid.isEmpty() && !code.isEmpty() && method.settlementCode == code)
            payingUid = method.storePaymentMethodUid;
    }
    const PaymentMethod &paying = paymentMethod(payingUid);
    QJsonObject payment = body;
    // createSettlement knows a method by its uid alone, so the uid found by code is put into a
    // copy of the body.
    payment.insert(QStringLiteral("storePaymentMethodUid"), payingUid);
    // Money paid ahead has to be real money: neither an earlier pre-payment nor a bill yet to be
    // paid will do.
    if (paying.paymentCode == wire::PaymentMethodCodeENUM::prepayment
        || paying.paymentCode == wire::PaymentMethodCodeENUM::invoice)
        throw OrderBookError { 400, QStringLiteral("ErrPaymentMethodNotAllowed"),
            QStringLiteral("Betalingsmåten kan ikke brukes til forskudd") };
    // Stricter than createSettlement, which takes negative amounts for refunds.
    if (numberOf(body, QStringLiteral("amount")).value_or(0) <= 0)
        throw OrderBookError { 400, QStringLiteral("ErrInvalidAmount"),
            QStringLiteral("Beløpet må være større enn 0") };
    const wire::SettlementResponseSchema made = createSettlement(order, payment);
    // A pre-payment is two settlements: the one that paid, and this one with the amount turned
    // round. Paying 50000 ahead gives +50000 and -50000, which adds 0 to what is paid on the order
    // but 50000 to what is paid ahead.
    wire::SettlementResponseSchema line = made;
    line.settlementUid = nextUid(QStringLiteral("settlement"));
    line.amount = -made.amount;
    line.settlementCode = kPrePaymentCode;
    line.settlementName = QStringLiteral("Forskudd");
    // Cleared because the copy still names the paying method; left in place, a cash pre-payment
    // would count as cash twice, once with each sign.
    line.storePaymentMethodUid.clear();
    line.displayMessages.clear();
    for (const PaymentMethod &method : std::as_const(m_paymentMethods)) {
        if (method.paymentCode == wire::PaymentMethodCodeENUM::prepayment)
            line.storePaymentMethodUid = method.storePaymentMethodUid;
    }
    // Has to stand before recompute, which copies state and status from the paying settlement. A
    // card pre-payment thus counts only once the card goes through.
    m_prePaymentPaidBy.insert(line.settlementUid, made.settlementUid);
    order.settlements << line;
    recompute(order);
    // The caller follows the payment through this settlement, for example by reading it until the
    // card is done.
    return made;
}

wire::SettlementResponseSchema OrderBook::refundPrePayment(
    wire::OrderResponseSchema &order, const QJsonObject &body)
{
    const qint64 amount = numberOf(body, QStringLiteral("amount")).value_or(0);
    // Refuses more than is left of the money paid ahead. The zero and negative amounts are refused
    // in the same place, with the same text.
    if (amount <= 0 || amount > order.settlementTotals.remainingPrePayment)
        throw OrderBookError { 400, QStringLiteral("ErrInvalidAmount"),
            QStringLiteral("Beløpet er større enn forskuddet som gjenstår") };
    const QString code = textOf(body, QStringLiteral("settlementCode")).value_or(QString());
    const PaymentMethod *payout = nullptr;
    for (const PaymentMethod &method : std::as_const(m_paymentMethods)) {
        // The method named by its code wins wherever it stands in the list. Cash is taken
        // meanwhile as the fallback, for a missing or unknown code. The pre-payment itself cannot
        // be the payout.
        if ((!code.isEmpty() && method.settlementCode == code && code != kPrePaymentCode)
            || (!payout && method.paymentCode == wire::PaymentMethodCodeENUM::cash))
            payout = &method;
    }
    if (!payout)
        throw OrderBookError { 400, QStringLiteral("ErrPaymentMethodNotFound"),
            QStringLiteral("Betalingsmåten finnes ikke i butikken") };
    // Both halves of a refund are complete at once; even a card payout does not go through the
    // terminal.
    const auto settled = [&](const PaymentMethod &method, qint64 value) {
        wire::SettlementResponseSchema s = newSettlement(order, method, value);
        s.settledAt = s.createdAt;
        s.state = wire::SettlementStateENUM::complete;
        s.status = wire::SettlementStatusENUM::captured;
        return s;
    };
    // A method made up on the spot for its name and code. Without a uid it is not found among the
    // shop's methods and so counts neither as cash nor as rounded.
    PaymentMethod prePayment { .name = QStringLiteral("Forskudd"),
        .settlementCode = kPrePaymentCode };
    // The positive amount uses up the pre-payment and the negative one pays it out, so together
    // they leave the paid sum alone. Of 50000 paid ahead, a refund of 20000 leaves 30000.
    order.settlements << settled(prePayment, amount);
    const auto paidOut = settled(*payout, -amount);
    order.settlements << paidOut;
    recompute(order);
    return paidOut;
}

wire::SettlementResponseSchema OrderBook::readSettlement(
    wire::OrderResponseSchema &order, const QString &settlementUid)
{
    auto &found = settlement(order, settlementUid);
    // Payments that have ended are answered as they stand. One that waits for a terminal is ended
    // by terminalResult alone, however often it is read.
    if (found.state != wire::SettlementStateENUM::inProgress
        || m_awaitingTerminal.contains(settlementUid))
        return found;
    // With readsInProgress at 2, the first two reads answer "in progress" and the third ends the
    // payment.
    if (++m_cardReads[settlementUid] <= m_cardOutcome.readsInProgress)
        return found;
    // The outcome need not be a success; for another end state the steps below set no settle time.
    found.state = m_cardOutcome.endState;
    found.status = m_cardOutcome.endStatus;
    found.lastModifiedAt = now();
    if (found.state == wire::SettlementStateENUM::complete) {
        found.idMethod = wire::SettlementIdMethodENUM::pinOnline;
        found.settledAt = found.lastModifiedAt;
    }
    found.displayMessages << wire::SettlementDisplayMessageSchema { QStringLiteral("PAYEX"),
        m_cardOutcome.message, found.lastModifiedAt };
    const auto answer = found;
    recompute(order);
    return answer;
}

wire::SettlementResponseSchema OrderBook::updateSettlement(
    wire::OrderResponseSchema &order, const QString &settlementUid, const QJsonObject &body)
{
    auto &found = settlement(order, settlementUid);
    // The parameters are replaced, not merged: a body without the list leaves the settlement with
    // none.
    found.parameters.clear();
    for (const QJsonValue &value : body.value(QStringLiteral("parameters")).toArray()) {
        const QJsonObject parameter = value.toObject();
        const QString key = textOf(parameter, QStringLiteral("key")).value_or(QString());
        found.parameters << storedParameter(
            key, textOf(parameter, QStringLiteral("value")).value_or(QString()));
    }
    found.lastModifiedAt = now();
    const auto answer = found;
    recompute(order);
    return answer;
}

void OrderBook::deleteSettlement(
    wire::OrderResponseSchema &order, const QString &settlementUid, bool force)
{
    auto &found = settlement(order, settlementUid);
    if (found.state == wire::SettlementStateENUM::inProgress) {
        // The terminal is told to stop: the payment ends as cancelled and
        // stays on the order, as the backend keeps it.
        found.state = wire::SettlementStateENUM::terminated;
        // Both statuses end the payment the same way; they differ only in who is said to have
        // stopped it.
        found.status = force ? wire::SettlementStatusENUM::cancelledForce
                             : wire::SettlementStatusENUM::cancelledByMerchant;
        found.lastModifiedAt = now();
        recompute(order);
        return;
    }
    // A finished payment can be taken back only if it is of a kind listed here, is captured,
    // stands on no receipt and the order is not settled yet. Card payments are not in the list.
    if (isComplete(found)) {
        static const QStringList removable { QStringLiteral("CASH"), QStringLiteral("INVOICE"),
            QStringLiteral("EXTERNAL"), QStringLiteral("FOREIGN_CASH") };
        const bool removableKind = found.status == wire::SettlementStatusENUM::captured
            && found.orderReceiptUid.isEmpty() && removable.contains(found.settlementCode);
        if (!removableKind || order.settleState == wire::OrderSettleStateENUM::complete)
            throw OrderBookError { 400, QStringLiteral("ErrSettlementCompleted"),
                QStringLiteral("En fullført betaling kan ikke slettes") };
    }
    // Here found loses its target, so it is not used from this line on. Terminated settlements are
    // removed by this step too.
    order.settlements.removeIf(
        [&settlementUid](const auto &s) { return s.settlementUid == settlementUid; });
    // The payments on an invoice are kept by its uid and would otherwise stay behind without an
    // owner.
    m_payments.remove(settlementUid);
    recompute(order);
}

wire::PaymentResponseSchema OrderBook::addPayment(
    wire::OrderResponseSchema &order, const QString &settlementUid, const QJsonObject &body)
{
    auto &invoice = settlement(order, settlementUid);
    const qint64 amount = numberOf(body, QStringLiteral("amount")).value_or(0);
    if (amount <= 0)
        throw OrderBookError { 400, QStringLiteral("ErrInvalidAmount"),
            QStringLiteral("Beløpet må være større enn 0") };
    wire::PaymentResponseSchema payment;
    payment.paymentUid = nextUid(QStringLiteral("payment"));
    payment.amount = amount;
    payment.createdAt = now();
    const auto paidAt = textOf(body, QStringLiteral("paidAt"));
    // A missing or unreadable time falls back to the moment the payment was made.
    payment.paidAt
        = paidAt ? wire::DateTime::parse(*paidAt).value_or(payment.createdAt) : payment.createdAt;
    payment.externalReference
        = textOf(body, QStringLiteral("externalReference")).value_or(QString());
    payment.createdBy = kTenantUserUid;
    // The sum and the count on the invoice have to move together with the list in m_payments,
    // since both are shown to the client.
    invoice.paymentAmount += amount;
    invoice.paymentCount += 1;
    invoice.lastModifiedAt = payment.createdAt;
    // The subscript starts an empty list at the invoice's first payment.
    m_payments[settlementUid] << payment;
    recompute(order);
    return payment;
}

wire::PaymentListResponse OrderBook::payments(
    wire::OrderResponseSchema &order, const QString &settlementUid)
{
    // Looks the settlement up for its 404 alone, so that an unknown one is not mistaken for one
    // without payments.
    settlement(order, settlementUid);
    return { m_payments.value(settlementUid) };
}

void OrderBook::payWithSettlement(
    wire::OrderResponseSchema &order, const QString &settlementUid, const QJsonObject &body)
{
    auto &invoice = settlement(order, settlementUid);
    const PaymentMethod &method
        = paymentMethod(textOf(body, QStringLiteral("storePaymentMethodUid")).value_or(QString()));
    const qint64 amount = numberOf(body, QStringLiteral("amount")).value_or(0);
    // Takes at most what is open on the invoice: of 100000 with 40000 paid, up to 60000.
    if (amount <= 0 || amount > invoice.amount - invoice.paymentAmount)
        throw OrderBookError { 400, QStringLiteral("ErrInvalidAmount"),
            QStringLiteral("Beløpet er større enn det som gjenstår på fakturaen") };
    wire::PaymentResponseSchema payment;
    payment.paymentUid = nextUid(QStringLiteral("payment"));
    payment.amount = amount;
    payment.createdAt = now();
    payment.paidAt = payment.createdAt;
    // Names the method used, as there is no reference from outside for such a payment.
    payment.externalReference = method.name;
    // The paying settlement itself stays off the order: the invoice already
    // counts towards the order's total.
    payment.paymentSettlementUid = nextUid(QStringLiteral("settlement"));
    payment.createdBy = kTenantUserUid;
    invoice.paymentAmount += amount;
    invoice.paymentCount += 1;
    invoice.lastModifiedAt = payment.createdAt;
    m_payments[settlementUid] << payment;
    recompute(order);
}

// Totals ----------------------------------------------------------------------

void OrderBook::recompute(wire::OrderResponseSchema &order)
{
    // Everything below is derived from the lines, discounts and settlements as they stand, not
    // adjusted from the old totals. Money is in hundredths, and so are quantities and percentages.
    qint64 subtotal = 0;
    qint64 linesTotal = 0;
    qint64 lineDiscounts = 0;
    qint64 linesVat = 0;
    qint64 costTotal = 0;
    // A sorted map, so the VAT specification lists its rates from the lowest up.
    QMap<qint64, qint64> vatByRate;
    for (auto &item : order.items) {
        // vatFree goes before the line's own rate. A line the book knows no rate for, such as one
        // on an inserted order, is reckoned at 25 %.
        const qint64 rate = order.vatFree ? 0 : m_vatRates.value(item.orderItemUid, 2500);
        // A line's total is its per-unit figure times the quantity in
        // hundredths, cut toward zero; the discounts given on a line are per
        // unit, so its total discount is booked the same way.
        const qint64 gross = lineTotalOf(item.itemPrice, item.quantityOrdered);
        // The field itemDiscountAmount is overwritten further down with own plus given discounts,
        // so the line's own part is noted at the first run. Without this, a discount of 500 given
        // on the order would count as 500 at the first run, 1000 at the next, and so on.
        if (!m_ownLineDiscounts.contains(item.orderItemUid))
            m_ownLineDiscounts.insert(item.orderItemUid,
                OwnLineDiscount { item.itemDiscountAmount, item.itemDiscountPercentage });
        const OwnLineDiscount own = m_ownLineDiscounts.value(item.orderItemUid);
        // The two parts of the own discount add up: an amount per unit times the quantity, and a
        // percentage of the whole line.
        const qint64 ownDiscount
            = qint64(std::llround(double(own.amount) * item.quantityOrdered / 100.0))
            + percentOf(gross, own.percentage);
        qint64 perUnit = 0;
        qint64 givenDiscount = 0;
        std::optional<qint64> onlyPercentage;
        int given = 0;
        for (const auto &orderDiscount : std::as_const(order.discounts)) {
            // Discounts on the whole order are left for after the loop, when the sum of the lines
            // is known.
            if (orderDiscount.scope != wire::DiscountScopeENUM::specificLine
                || !orderDiscount.orderItemUids.contains(item.orderItemUid))
                continue;
            const qint64 unit = linePerUnitDiscount(item.itemPrice, orderDiscount);
            perUnit += unit;
            // Rounds per unit and then multiplies: 15 % of 1999 is 300 per unit, so two pieces
            // (quantity 200) get 600 off.
            givenDiscount += lineTotalOf(unit, item.quantityOrdered);
            ++given;
            if (orderDiscount.type == wire::DiscountTypeENUM::percentage)
                onlyPercentage = orderDiscount.amount;
        }
        qint64 discount = 0;
        // A sold line cannot go below 0: discounts of 6000 on a line of 5000 count as 5000.
        if (gross >= 0)
            discount = std::clamp<qint64>(ownDiscount + givenDiscount, 0, gross);
        else // a return keeps only the discounts given on it, at most its price
            discount = std::clamp<qint64>(givenDiscount, gross, 0);
        // Shows the discount per unit from both sources, and unlike totalDiscountAmount it is not
        // limited to the price.
        item.itemDiscountAmount = own.amount + perUnit;
        // The line's own percentage goes first. Otherwise a percentage is shown only if it is the
        // one discount given on the line; two discounts have no common percentage, so 0 is shown.
        item.itemDiscountPercentage = own.percentage != 0 ? own.percentage
            : given == 1 && onlyPercentage                ? *onlyPercentage
                                                          : 0;
        item.totalDiscountAmount = discount;
        // On a return both figures are negative, so subtracting the discount brings the refund
        // closer to 0.
        item.totalPrice = gross - discount;
        item.itemVatAmount = vatIn(item.itemPrice, rate);
        // Taken from the price after discounts, since VAT is due on what is really charged.
        item.totalVatAmount = vatIn(item.totalPrice, rate);
        item.totalCost = qint64(std::llround(double(item.itemCost) * item.quantityOrdered / 100.0));
        // Profit is reckoned without VAT: price less the VAT in it less the cost.
        item.totalGrossProfitAmount = item.totalPrice - item.totalVatAmount - item.totalCost;
        item.itemGrossProfitAmount = item.itemPrice - item.itemVatAmount - item.itemCost;
        const qint64 net = item.totalPrice - item.totalVatAmount;
        // In hundredths of a percent of the net price. A line given away has a net of 0 and gets 0
        // instead of a division by it.
        item.itemGrossProfitPercentage
            = net != 0 ? qint64(std::llround(10000.0 * item.totalGrossProfitAmount / net)) : 0;
        // A line reserved from stock holds its quantity in the warehouse.
        item.quantityReserved = item.reservationType == wire::SalesReservationTypeENUM::warehouse
            ? item.quantityOrdered
            : 0;
        subtotal += gross;
        linesTotal += item.totalPrice;
        lineDiscounts += discount;
        linesVat += item.totalVatAmount;
        costTotal += item.totalCost;
        // Collected per rate, because the order has to show its VAT split by rate.
        vatByRate[rate] += item.totalVatAmount;
    }
    qint64 orderDiscount = 0;
    for (const auto &discount : std::as_const(order.discounts)) {
        if (discount.scope == wire::DiscountScopeENUM::specificLine)
            continue;
        // A percentage is taken from what the lines cost after their own discounts: 10 % on 100000
        // takes off 10000. Several discounts are each taken from that same sum and not one after
        // the other.
        orderDiscount += discount.type == wire::DiscountTypeENUM::percentage
            ? percentOf(linesTotal, discount.amount)
            : discount.amount;
    }
    // Cannot take off more than the lines cost. An order that is a pure return gets no discount of
    // this kind.
    orderDiscount = linesTotal > 0 ? std::clamp<qint64>(orderDiscount, 0, linesTotal) : 0;

    auto &totals = order.orderTotals;
    totals.subtotal = subtotal;
    totals.totalDiscount = lineDiscounts + orderDiscount;
    totals.grandTotal = linesTotal - orderDiscount;
    // An order discount lowers the VAT in proportion.
    const double share = linesTotal != 0 ? double(totals.grandTotal) / double(linesTotal) : 0.0;
    // With lines of 100000 holding 20000 VAT and a discount of 10000, the share is 0.9 and the VAT
    // 18000.
    totals.totalVat = qint64(std::llround(linesVat * share));
    totals.specifiedVat.clear();
    for (auto it = vatByRate.cbegin(); it != vatByRate.cend(); ++it) {
        // Each rate is rounded by itself, so the parts may differ from the total by a hundredth or
        // so.
        totals.specifiedVat << wire::OrderTotalsVatSpecificationSchema { qint64(std::llround(
                                                                             it.value() * share)),
            QStringLiteral("MVA %1 %").arg(it.key() / 100), it.key() };
    }
    totals.costTotal = costTotal;
    totals.grossProfitAmount = totals.grandTotal - totals.totalVat - costTotal;
    const qint64 net = totals.grandTotal - totals.totalVat;
    totals.grossProfitPercentage
        = net != 0 ? qint64(std::llround(10000.0 * totals.grossProfitAmount / net)) : 0;

    // A pre-payment line stands or falls with the settlement that paid it.
    for (auto &line : order.settlements) {
        // Empty for ordinary settlements, which are left alone; the table lists just the lines
        // made by createPrePayment.
        const QString payingUid = m_prePaymentPaidBy.value(line.settlementUid);
        if (payingUid.isEmpty())
            continue;
        const auto paying = std::find_if(order.settlements.cbegin(), order.settlements.cend(),
            [&payingUid](const auto &s) { return s.settlementUid == payingUid; });
        // The payment behind the line has been deleted, so no money was paid ahead and the line
        // must not count.
        if (paying == order.settlements.cend()) {
            line.state = wire::SettlementStateENUM::terminated;
            continue;
        }
        // Has to happen before the sums below, which go by these states.
        line.state = paying->state;
        line.status = paying->status;
        line.settledAt = paying->settledAt;
    }
    qint64 paid = 0;
    qint64 paidInRoundedCash = 0;
    qint64 prePaid = 0;
    bool anyCompleted = false;
    bool roundedCash = false;
    for (const auto &settlement : std::as_const(order.settlements)) {
        // Pre-payment lines are negative when paid and positive when used or refunded, so
        // subtracting them gives what is still held ahead.
        if (isComplete(settlement) && settlement.settlementCode == u"PREPAYMENT")
            prePaid -= settlement.amount;
        if (isComplete(settlement)) {
            paid += settlement.amount;
            anyCompleted = true;
            // Null for a method the shop does not list; such a payment is reckoned to the
            // hundredth.
            const PaymentMethod *method = paymentMethodOrNull(settlement.storePaymentMethodUid);
            const bool rounds = method && method->useRounding;
            roundedCash = roundedCash || rounds;
            // Kept apart because rounding concerns what is due in cash, after all other payments
            // are taken off exactly.
            if (rounds)
                paidInRoundedCash += settlement.amount;
        }
    }
    auto &settled = order.settlementTotals;
    // The exact difference, used as it is when no cash was involved.
    const qint64 owed = totals.grandTotal - paid;
    // Paid in part with cash that rounds, what is due in cash is what the
    // other methods left, rounded; the order is settled once the cash
    // reaches it, and change is what the cash paid beyond it: 2 500 in cash
    // for 2 117,60 gives 382,00 back, 2 118 settles it, and 2 474 for
    // 2 473,50 settles it with nothing back.
    const qint64 owedInCash = roundedCash
        ? cashRounded(totals.grandTotal - (paid - paidInRoundedCash)) - paidInRoundedCash
        : owed;
    settled.totals = paid;
    // Paid in full or beyond. What is over becomes change, so remaining is never negative on a
    // sale.
    if (totals.grandTotal >= 0 && owedInCash <= 0) {
        settled.change = -owedInCash;
        settled.remaining = 0;
    } else if (totals.grandTotal < 0 && owedInCash >= 0) {
        // A refund paid out in rounded cash is settled the same way: 2 338
        // out for 2 338,20 owed back.
        settled.change = 0;
        settled.remaining = 0;
    } else {
        settled.change = 0;
        // What remains is shown unrounded; the rounded figure for cash stands beside it in
        // remainingRounded.
        settled.remaining = owed;
    }
    settled.remainingRounded = cashRounded(settled.remaining);
    // Never below 0, so createSettlement and refundPrePayment can use it directly as a limit.
    settled.remainingPrePayment = std::max<qint64>(0, prePaid);
    settled.remainingAuthorizedAmount = 0;

    // A terminated payment leaves the order as if nobody had tried to pay.
    const bool hasSettlements = std::any_of(order.settlements.cbegin(), order.settlements.cend(),
        [](const auto &s) { return s.state != wire::SettlementStateENUM::terminated; });
    // Nothing left to pay is not enough: a new order owes 0 as well. It takes a completed payment
    // and at least one line, so money paid ahead on an empty order does not settle it.
    if (anyCompleted && !order.items.isEmpty() && settled.remaining == 0) {
        order.settleState = wire::OrderSettleStateENUM::complete;
        order.orderState = wire::OrderOrderStateENUM::complete;
        // The first time stays, as does the voucher number below, although recompute runs again
        // after later changes.
        if (!order.settledAt)
            order.settledAt = now();
        if (order.voucherNumber.isEmpty())
            order.voucherNumber = QString::number(++m_nextVoucher);
        // Comes after the settle time and the voucher number, since the receipt copies both.
        receiptTheSettledLines(order);
    } else {
        order.settleState = hasSettlements ? wire::OrderSettleStateENUM::inProgress
                                           : wire::OrderSettleStateENUM::notStarted;
    }
    // Reads the settle state set just above, so it cannot move further up.
    grantPaidLineActions(order);
    const qint64 cashKept = cashKeptBy(order);
    // Only the difference since the last report is passed on: an order that kept 211800 and keeps
    // 211800 now reports nothing, and a deleted cash payment reports a negative amount.
    const qint64 cashMoved = cashKept - m_cashKept.value(order.orderUid);
    if (cashMoved != 0) {
        // Noted whether or not anyone listens, and before the call, so the same money is not
        // reported twice.
        m_cashKept.insert(order.orderUid, cashKept);
        if (m_cashMoved)
            m_cashMoved(order.tillUid, cashMoved);
    }
    // Rebuilt from nothing each time, so an action that no longer fits disappears without being
    // removed by name.
    order.allowedActions.clear();
    // Once money has been taken, the order can be neither deleted nor turned into an offer.
    if (!anyCompleted && order.orderState != wire::OrderOrderStateENUM::complete)
        order.allowedActions << wire::AllowedOrderActionENUM::delete_
                             << wire::AllowedOrderActionENUM::offer;
    // The demo's loyalty programme takes every customer.
    if (!order.customerUid.isEmpty())
        order.allowedActions << wire::AllowedOrderActionENUM::loyaltyPoints;
    order.lastModifiedAt = now();
    order.lastModifiedBy = kTenantUserUid;
}

void OrderBook::receiptTheSettledLines(wire::OrderResponseSchema &order)
{
    const bool anyOpen = std::any_of(order.items.cbegin(), order.items.cend(),
        [](const auto &item) { return item.orderReceiptUid.isEmpty(); });
    // recompute comes here each time it finds the order settled; this stops it from making an
    // empty receipt every time.
    if (!anyOpen)
        return;
    wire::ReceiptResponseSchema receipt
        = receiptOf(order, nextUid(QStringLiteral("receipt")), wire::ReceiptStateENUM::complete);
    receipt.voucherNumber = order.voucherNumber;
    receipt.sellerDisplayName = order.tenantUserDisplayName;
    receipt.settledAt = order.settledAt.value_or(wire::DateTime {});
    for (auto &item : order.items) {
        if (!item.orderReceiptUid.isEmpty())
            continue;
        // Set before the line is copied onto the receipt, so that the copy names its receipt too.
        // The delivered quantity below is set first for the same reason.
        item.orderReceiptUid = receipt.orderReceiptUid;
        // A line handed over at the till ("deliver now": from a warehouse,
        // reserved nowhere, on no delivery) leaves the store with its
        // payment, whatever the warehouse held; otherwise a paid sale would
        // read as delivering nothing.
        const bool handedOverNow = item.productType == wire::ProductTypeENUM::stock
            && item.quantityOrdered > 0 && item.quantityDelivered == 0 && item.deliveryUid.isEmpty()
            && item.reservationType == wire::SalesReservationTypeENUM::none;
        if (handedOverNow)
            item.quantityDelivered = item.quantityOrdered;
        receipt.items << item;
        // Adds up the lines after their own discounts; a discount on the whole order is not part
        // of a line's total.
        receipt.grandTotal += item.totalPrice;
    }
    // Settlements already on a receipt stay there. The others go with this one, whatever their
    // state.
    for (auto &each : order.settlements) {
        if (!each.orderReceiptUid.isEmpty())
            continue;
        each.orderReceiptUid = receipt.orderReceiptUid;
        receipt.settlements << each;
    }
    m_receipts.insert(receipt.orderReceiptUid, receipt);
}

qint64 OrderBook::cashKeptBy(const wire::OrderResponseSchema &order) const
{
    // With 250000 in cash and 38200 change, the till keeps 211800. Cash paid out on a return is
    // negative, so the result can be below 0.
    qint64 cashPaid = 0;
    for (const auto &settlement : order.settlements) {
        const PaymentMethod *method = paymentMethodOrNull(settlement.storePaymentMethodUid);
        if (isComplete(settlement) && method
            && method->paymentCode == wire::PaymentMethodCodeENUM::cash)
            cashPaid += settlement.amount;
    }
    // Change and cash back leave the drawer; what stays is the till's.
    return cashPaid - order.settlementTotals.change;
}

void OrderBook::grantPaidLineActions(wire::OrderResponseSchema &order)
{
    using A = wire::AllowedActionENUM;
    // Until the order is settled, the lines keep the actions they were made with.
    if (order.settleState != wire::OrderSettleStateENUM::complete)
        return;
    // Actions are added if missing and never taken away, so it can run any number of times without
    // doubling them.
    for (auto &item : order.items) {
        // A return line is itself a credit.
        if (item.quantityOrdered > 0 && !item.allowedActions.contains(A::credit))
            item.allowedActions << A::credit;
        // Credited pieces no longer have to be handed over: of 300 ordered with 100 credited and
        // 100 delivered, 100 is below 200 and the line can still be delivered.
        const bool undelivered
            = item.quantityDelivered < item.quantityOrdered - item.quantityCredited;
        if (item.productType == wire::ProductTypeENUM::stock && item.quantityOrdered > 0
            && undelivered && !item.allowedActions.contains(A::deliver))
            item.allowedActions << A::deliver;
    }
}

// Touches the actions alone. Running recompute instead would also change totals and the time of
// the last change.
void OrderBook::grantPaidLineActionsToEveryOrder()
{
    for (auto &order : m_orders)
        grantPaidLineActions(order);
}

// Snapshot --------------------------------------------------------------------

namespace {

template <class Record> QJsonArray recordsJson(const QList<Record> &records)
{
    QJsonArray out;
    for (const Record &record : records)
        out << record.toJson().toQJsonValue();
    return out;
}

// A value that is not a list gives no records. What fromJson throws passes through to the caller.
template <class Record> QList<Record> recordsFrom(const QJsonValue &value)
{
    QList<Record> out;
    for (const QJsonValue &each : value.toArray())
        out << Record::fromJson(each.toObject());
    return out;
}

template <class Value> QJsonObject numbersJson(const QHash<QString, Value> &numbers)
{
    QJsonObject out;
    // JSON has one kind of number, a double, which holds whole numbers exactly up to 2^53.
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        out.insert(it.key(), double(it.value()));
    return out;
}

QHash<QString, qint64> numbersFrom(const QJsonValue &value)
{
    QHash<QString, qint64> out;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        out.insert(it.key(), qint64(it.value().toDouble()));
    return out;
}

} // namespace

QJsonObject OrderBook::snapshot() const
{
    // The tables kept beside the orders have to be written along with them. Without the lines' own
    // discounts, for instance, recompute would take the shown discount of a restored line for its
    // own and add the given ones again.
    QJsonObject payments;
    for (auto it = m_payments.cbegin(); it != m_payments.cend(); ++it)
        payments.insert(it.key(), recordsJson(it.value()));
    QJsonObject ownDiscounts;
    // A pair with the amount first and the percentage second; restore reads them by position.
    for (auto it = m_ownLineDiscounts.cbegin(); it != m_ownLineDiscounts.cend(); ++it)
        ownDiscounts.insert(
            it.key(), QJsonArray { double(it.value().amount), double(it.value().percentage) });
    QJsonObject paidBy;
    for (auto it = m_prePaymentPaidBy.cbegin(); it != m_prePaymentPaidBy.cend(); ++it)
        paidBy.insert(it.key(), it.value());
    // Products, payment methods and payments waiting for a terminal are not written: the first two
    // come from the fixture, the last do not survive a stop.
    return { { QStringLiteral("orders"), recordsJson(m_orders.values()) },
        { QStringLiteral("receipts"), recordsJson(m_receipts.values()) },
        { QStringLiteral("payments"), payments },
        { QStringLiteral("vatRates"), numbersJson(m_vatRates) },
        { QStringLiteral("ownLineDiscounts"), ownDiscounts },
        { QStringLiteral("prePaymentPaidBy"), paidBy },
        { QStringLiteral("cashKept"), numbersJson(m_cashKept) },
        { QStringLiteral("nextOrderNumber"), double(m_nextOrderNumber) },
        { QStringLiteral("nextVoucher"), double(m_nextVoucher) },
        { QStringLiteral("serial"), double(m_serial) } };
}

bool OrderBook::restore(const QJsonObject &snapshot)
{
    // Orders and the running number are required. Other missing parts read as empty or 0.
    if (!snapshot.value(QStringLiteral("orders")).isArray()
        || !snapshot.value(QStringLiteral("serial")).isDouble())
        return false;
    // Everything is read into local tables first and moved into the book at the end, so an
    // unreadable record leaves the book as it was.
    QMap<QString, wire::OrderResponseSchema> orders;
    QMap<QString, wire::ReceiptResponseSchema> receipts;
    try {
        for (const auto &order :
            recordsFrom<wire::OrderResponseSchema>(snapshot.value(QStringLiteral("orders"))))
            orders.insert(order.orderUid, order);
        for (const auto &receipt :
            recordsFrom<wire::ReceiptResponseSchema>(snapshot.value(QStringLiteral("receipts"))))
            receipts.insert(receipt.orderReceiptUid, receipt);
    } catch (const std::exception &) {
        return false;
    }
    QHash<QString, QList<wire::PaymentResponseSchema>> payments;
    const QJsonObject paymentsJson = snapshot.value(QStringLiteral("payments")).toObject();
    for (auto it = paymentsJson.begin(); it != paymentsJson.end(); ++it)
        payments.insert(it.key(), recordsFrom<wire::PaymentResponseSchema>(it.value()));
    QHash<QString, OwnLineDiscount> ownDiscounts;
    const QJsonObject ownJson = snapshot.value(QStringLiteral("ownLineDiscounts")).toObject();
    for (auto it = ownJson.begin(); it != ownJson.end(); ++it) {
        const QJsonArray pair = it.value().toArray();
        ownDiscounts.insert(it.key(),
            OwnLineDiscount { qint64(pair.at(0).toDouble()), qint64(pair.at(1).toDouble()) });
    }
    QHash<QString, QString> paidBy;
    const QJsonObject paidByJson = snapshot.value(QStringLiteral("prePaymentPaidBy")).toObject();
    for (auto it = paidByJson.begin(); it != paidByJson.end(); ++it)
        paidBy.insert(it.key(), it.value().toString());
    // From here on the old content is replaced completely, not merged with what the snapshot
    // holds.
    m_orders = std::move(orders);
    m_receipts = std::move(receipts);
    m_payments = std::move(payments);
    m_vatRates = numbersFrom(snapshot.value(QStringLiteral("vatRates")));
    m_ownLineDiscounts = std::move(ownDiscounts);
    m_prePaymentPaidBy = std::move(paidBy);
    m_cashKept = numbersFrom(snapshot.value(QStringLiteral("cashKept")));
    m_nextOrderNumber = qint64(snapshot.value(QStringLiteral("nextOrderNumber")).toDouble());
    m_nextVoucher = qint64(snapshot.value(QStringLiteral("nextVoucher")).toDouble());
    // The running number has to come back with the orders; starting again from a lower one would
    // give uids that are already taken.
    m_serial = qint64(snapshot.value(QStringLiteral("serial")).toDouble());
    // A card payment under way when the program stopped has no terminal
    // waiting for it any more: it ends at its next read as the outcome says.
    m_awaitingTerminal.clear();
    m_cardReads.clear();
    return true;
}

// Seed ------------------------------------------------------------------------

void OrderBook::insertOrders(const QList<wire::OrderResponseSchema> &orders)
{
    for (const auto &order : orders) {
        // Stored as given, without recompute: totals and states are those the order arrived with,
        // until its next change.
        m_orders.insert(order.orderUid, order);
        // Their cash was counted where and when they were paid.
        m_cashKept.insert(order.orderUid, cashKeptBy(order));
        // The receipts the lines name, settled with the order, so that the
        // receipts search finds them; the order's settlements go with its
        // first receipt.
        for (const auto &item : order.items) {
            if (item.orderReceiptUid.isEmpty())
                continue;
            // Lines that name the same receipt are gathered on one: the first makes it, the others
            // are added to it.
            auto found = m_receipts.find(item.orderReceiptUid);
            if (found == m_receipts.end()) {
                wire::ReceiptResponseSchema receipt
                    = receiptOf(order, item.orderReceiptUid, wire::ReceiptStateENUM::complete);
                // An order without a voucher number gets one from its order number and the count
                // of receipts, such as 400001-5 when four exist already.
                receipt.voucherNumber = order.voucherNumber.isEmpty()
                    ? order.orderNumber + u'-' + QString::number(m_receipts.size() + 1)
                    : order.voucherNumber;
                receipt.sellerDisplayName = order.tenantUserDisplayName;
                receipt.settledAt = order.settledAt.value_or(wire::DateTime {});
                // Has to be asked before this receipt is inserted, otherwise it would find itself
                // and no receipt would be the first.
                const bool first = std::none_of(m_receipts.cbegin(), m_receipts.cend(),
                    [&order](const auto &r) { return r.orderUid == order.orderUid; });
                if (first)
                    receipt.settlements = order.settlements;
                // A settled order carries its (first) receipt's number.
                if (first && order.voucherNumber.isEmpty())
                    m_orders[order.orderUid].voucherNumber = receipt.voucherNumber;
                found = m_receipts.insert(receipt.orderReceiptUid, receipt);
            }
            // Runs for a receipt just made and for one found alike, so the total grows line by
            // line.
            found->items << item;
            found->grandTotal += item.totalPrice;
        }
    }
}

void OrderBook::seed(const QJsonObject &fixture)
{
    // Products and payment methods come first, because the orders further down look them up while
    // their lines and payments are made.
    for (const QJsonValue &value : fixture.value(QStringLiteral("products")).toArray()) {
        const Product product = productOf(value.toObject(), QStringLiteral("cost"));
        m_products.insert(product.productUid, product);
    }
    for (const QJsonValue &value : fixture.value(QStringLiteral("paymentMethods")).toArray()) {
        const QJsonObject object = value.toObject();
        PaymentMethod method;
        method.storePaymentMethodUid
            = textOf(object, QStringLiteral("storePaymentMethodUid")).value_or(QString());
        method.name = textOf(object, QStringLiteral("name")).value_or(QString());
        method.paymentCode
            = enumOf<wire::PaymentMethodCodeENUM>(object, QStringLiteral("paymentCode"))
                  .value_or(wire::PaymentMethodCodeENUM::cash);
        method.settlementCode
            = textOf(object, QStringLiteral("settlementCode")).value_or(QString());
        // Any other text, or none, makes a method that is paid at once.
        method.completesOnCheck
            = object.value(QStringLiteral("completes")).toString() == u"onCheck";
        method.useRounding = object.value(QStringLiteral("useRounding")).toBool();
        m_paymentMethods << method;
    }
    for (const QJsonValue &value : fixture.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject object = value.toObject();
        // An order seeded with receipts came after tests that name the uids
        // and numbers of new orders: it takes its uids from a space of its
        // own and leaves the running numbers as they were.
        const bool apart = object.contains(QStringLiteral("receipts"));
        // Both numbers are noted before the order draws from them and are put back when it is
        // finished.
        const qint64 serialBefore = m_serial;
        const qint64 numberBefore = m_nextOrderNumber;
        if (apart)
            m_uidSpace = QStringLiteral("demo-seeded");
        // The fixture's record doubles as the request body, so customer, address and notes are
        // read by the same code as a client's.
        auto &order = createOrder(
            textOf(object, QStringLiteral("storeUid")).value_or(QStringLiteral("demo-store")),
            object);
        // A number given in the fixture replaces the one just drawn; without one the drawn number
        // stays.
        order.orderNumber
            = textOf(object, QStringLiteral("orderNumber")).value_or(order.orderNumber);
        order.storeName = textOf(object, QStringLiteral("storeName")).value_or(order.storeName);
        for (const QJsonValue &item : object.value(QStringLiteral("items")).toArray())
            addItem(order, item.toObject());
        // Discounts the order had before it reached the till (a member's
        // loyalty discount), under uids of their own so that the running
        // uids stay as they were.
        for (const QJsonValue &value : object.value(QStringLiteral("lineDiscounts")).toArray()) {
            const QJsonObject seeded = value.toObject();
            wire::OrderDiscountResponseSchema discount;
            discount.orderDiscountUid = QStringLiteral("demo-discount-%1-%2")
                                            .arg(order.orderNumber)
                                            .arg(order.discounts.size());
            discount.type = enumOf<wire::DiscountTypeENUM>(seeded, QStringLiteral("type"))
                                .value_or(wire::DiscountTypeENUM::amount);
            discount.amount = numberOf(seeded, QStringLiteral("amount")).value_or(0);
            discount.origin = enumOf<wire::DiscountOriginENUM>(seeded, QStringLiteral("origin"))
                                  .value_or(wire::DiscountOriginENUM::loyalty);
            discount.name = textOf(seeded, QStringLiteral("name")).value_or(QString());
            discount.scope = wire::DiscountScopeENUM::specificLine;
            // The fixture names the line by its position, counted from 0, because line uids exist
            // only after the lines are made.
            discount.orderItemUids
                = { order.items.value(seeded.value(QStringLiteral("line")).toInt()).orderItemUid };
            discount.createdBy = kTenantUserUid;
            order.discounts << discount;
            // Inside the loop, so the lines are up to date when the receipts and the payment below
            // use their totals.
            recompute(order);
        }
        for (const QJsonValue &value : object.value(QStringLiteral("receipts")).toArray()) {
            const QJsonObject seeded = value.toObject();
            QJsonArray lines;
            // Positions are turned into the uids that createReceipt asks for.
            for (const QJsonValue &index : seeded.value(QStringLiteral("lines")).toArray())
                lines << order.items.value(index.toInt()).orderItemUid;
            const auto made = createReceipt(
                order.storeUid, QJsonObject { { QStringLiteral("orderItemUids"), lines } });
            // Written to the stored receipt, because the one returned is only a copy.
            m_receipts[made.orderReceiptUid].settleState
                = enumOf<wire::ReceiptStateENUM>(seeded, QStringLiteral("settleState"))
                      .value_or(wire::ReceiptStateENUM::notStarted);
        }
        // Comes before the payment: a settled order no longer takes a new status.
        if (object.contains(QStringLiteral("status")))
            changeStatus(order, object);
        // Pays all that remains in one settlement, which for a method paid at once completes the
        // order and makes its receipt.
        if (const auto method = textOf(object, QStringLiteral("payWith"))) {
            QJsonObject payment { { QStringLiteral("storePaymentMethodUid"), *method },
                { QStringLiteral("amount"), double(order.settlementTotals.remaining) } };
            createSettlement(order, payment);
        }
        // Back-date the seeded orders, so that new ones come first.
        const QDateTime then = QDateTime::currentDateTimeUtc().addDays(
            -numberOf(object, QStringLiteral("daysAgo")).value_or(1));
        // Has to come after the steps above, since each recompute stamps the order with the
        // present time.
        const auto stamp = wire::DateTime::fromQDateTime(then);
        order.createdAt = stamp;
        order.lastModifiedAt = stamp;
        // An order that was never settled must not get a settle time from the back-dating.
        if (order.settledAt)
            order.settledAt = stamp;
        for (auto &item : order.items) {
            item.createdAt = stamp;
            item.lastModifiedAt = stamp;
        }
        for (auto &settlement : order.settlements) {
            settlement.createdAt = stamp;
            settlement.lastModifiedAt = stamp;
            if (settlement.settledAt)
                settlement.settledAt = stamp;
        }
        // Taking the numbers back cannot give two records the same uid, because the uids made in
        // between lie in the space "demo-seeded".
        if (apart) {
            m_uidSpace = QStringLiteral("demo");
            m_serial = serialBefore;
            m_nextOrderNumber = numberBefore;
        }
    }
}

// Receipts --------------------------------------------------------------------

wire::ReceiptResponseSchema OrderBook::createReceipt(
    const QString &storeUid, const QJsonObject &body)
{
    // The request names lines and not an order; the order is found through the first of them.
    QStringList lines;
    for (const QJsonValue &value : body.value(QStringLiteral("orderItemUids")).toArray())
        lines << value.toString();
    if (lines.isEmpty())
        throw OrderBookError { 400, QStringLiteral("ErrValidation"),
            QStringLiteral("Kvitteringen må ha minst én ordrelinje") };
    for (auto &order : m_orders) {
        if (order.storeUid != storeUid)
            continue;
        // A receipt belongs to one order: the one that holds the first line named.
        const bool owns = std::any_of(order.items.cbegin(), order.items.cend(),
            [&lines](const auto &item) { return item.orderItemUid == lines.first(); });
        if (!owns)
            continue;
        wire::ReceiptResponseSchema receipt = receiptOf(
            order, nextUid(QStringLiteral("receipt")), wire::ReceiptStateENUM::notStarted);
        for (auto &item : order.items) {
            // Goes by the order's own lines, so uids that belong to another order are passed over.
            if (!lines.contains(item.orderItemUid))
                continue;
            if (!item.orderReceiptUid.isEmpty())
                throw OrderBookError { 409, QStringLiteral("ErrOrderItemOnReceipt"),
                    QStringLiteral("Ordrelinjen er allerede på en kvittering") };
            // Marks the stored line. This mark keeps it off a second receipt, also off the one
            // recompute makes when the order is settled.
            item.orderReceiptUid = receipt.orderReceiptUid;
            receipt.items << item;
            // What the line costs after its discounts, as the order charges it.
            receipt.grandTotal += item.totalPrice;
        }
        m_receipts.insert(receipt.orderReceiptUid, receipt);
        // As every later read: with what is left to pay on it.
        return receiptView(receipt);
    }
    throw OrderBookError { 404, QStringLiteral("ErrOrderItemNotFound"),
        QStringLiteral("Ordrelinjen finnes ikke") };
}

wire::ReceiptResponseSchema OrderBook::receipt(
    const QString &receiptUid, const QString &storeUid) const
{
    const auto it = m_receipts.find(receiptUid);
    // A receipt of another store reads as missing, just as orders do.
    if (it == m_receipts.end() || it->storeUid != storeUid)
        throw OrderBookError { 404, QStringLiteral("ErrReceiptNotFound"),
            QStringLiteral("Kvitteringen finnes ikke") };
    // What is stored tells which lines are on it; what is paid is worked out anew at each read.
    return receiptView(*it);
}

wire::ReceiptResponseSchema OrderBook::receiptView(const wire::ReceiptResponseSchema &stored) const
{
    // Works on a copy, so reading never changes the stored receipt.
    wire::ReceiptResponseSchema view = stored;
    const auto order = m_orders.constFind(stored.orderUid);
    QList<wire::SettlementResponseSchema> own;
    // Settlements live on the order and point to their receipt by uid. The order may be gone, and
    // then there are none.
    if (order != m_orders.cend()) {
        for (const auto &each : order->settlements) {
            if (each.orderReceiptUid == stored.orderReceiptUid)
                own << each;
        }
    }
    // What is paid on it so far, as on an order: nothing before its first payment.
    view.settlementTotals.totals = 0;
    // No payment of its own: the stored state decides, so a receipt marked complete owes nothing
    // and any other owes its full total.
    if (own.isEmpty()) {
        const qint64 left
            = stored.settleState == wire::ReceiptStateENUM::complete ? 0 : stored.grandTotal;
        view.settlementTotals.remaining = left;
        view.settlementTotals.remainingRounded = left;
        return view;
    }
    view.settlements = own;
    qint64 paid = 0;
    bool running = false;
    for (const auto &each : own) {
        if (isComplete(each)) {
            paid += each.amount;
            if (each.settledAt)
                view.settledAt = *each.settledAt;
        }
        running = running || each.state == wire::SettlementStateENUM::inProgress;
    }
    // Never below 0; what was paid beyond the total is shown as change. On a receipt of 211760
    // with 250000 paid, 0 is left and the change is 38240.
    const qint64 left = std::max<qint64>(stored.grandTotal - paid, 0);
    view.settlementTotals.totals = paid;
    view.settlementTotals.remaining = left;
    view.settlementTotals.remainingRounded = left;
    view.settlementTotals.change = std::max<qint64>(paid - stored.grandTotal, 0);
    // Complete needs a total above 0, enough money and no payment still under way. A payment in
    // progress keeps the receipt at inProgress even if nothing is paid yet.
    view.settleState = paid >= stored.grandTotal && stored.grandTotal > 0 && !running
        ? wire::ReceiptStateENUM::complete
        : (paid != 0 || running) ? wire::ReceiptStateENUM::inProgress
                                 : wire::ReceiptStateENUM::notStarted;
    return view;
}

wire::OrderResponseSchema &OrderBook::receiptOrder(
    const QString &receiptUid, const QString &storeUid, const QString &settlementUid)
{
    // Throws if the receipt is unknown or belongs to another store, so the order below needs no
    // store check of its own.
    const auto found = receipt(receiptUid, storeUid);
    auto &order = this->order(found.orderUid);
    // A settlement of the same order that stands on another receipt counts as not found; otherwise
    // it could be read or deleted through the wrong receipt.
    if (!settlementUid.isEmpty() && settlement(order, settlementUid).orderReceiptUid != receiptUid)
        throw OrderBookError { 404, QStringLiteral("ErrSettlementNotFound"),
            QStringLiteral("Betalingen finnes ikke") };
    return order;
}

wire::SettlementResponseSchema OrderBook::createReceiptSettlement(
    const QString &receiptUid, const QString &storeUid, const QJsonObject &body)
{
    // The view and not the stored record, because what remains on the receipt is worked out there.
    const auto found = receipt(receiptUid, storeUid);
    auto &order = receiptOrder(receiptUid, storeUid);
    const QString code = textOf(body, QStringLiteral("settlementCode")).value_or(QString());
    // Receipt payments name their method by settlement code alone; it is turned into the uid
    // createSettlement needs further down.
    const auto method = std::find_if(m_paymentMethods.cbegin(), m_paymentMethods.cend(),
        [&code](const PaymentMethod &each) { return each.settlementCode == code; });
    if (method == m_paymentMethods.cend())
        throw OrderBookError { 400, QStringLiteral("ErrPaymentMethodNotFound"),
            QStringLiteral("Betalingsmåten finnes ikke i butikken") };
    const qint64 amount = numberOf(body, QStringLiteral("amount")).value_or(0);
    const bool changeOrCashback = method->paymentCode == wire::PaymentMethodCodeENUM::cash
        || method->paymentCode == wire::PaymentMethodCodeENUM::payexCard;
    // Limits the amount to this receipt, which may be less than the order still owes. Cash and
    // card may go above it, for change and cash back.
    if (!changeOrCashback && amount > found.settlementTotals.remaining)
        throw OrderBookError { 400, QStringLiteral("ErrAmountAboveRemaining"),
            QStringLiteral("Beløpet er større enn det som gjenstår på kvitteringen") };
    QJsonObject payment = body;
    payment.insert(QStringLiteral("storePaymentMethodUid"), method->storePaymentMethodUid);
    // The order's own limits are tested in here as well, so both the receipt and the order have to
    // have room for the payment.
    wire::SettlementResponseSchema made = createSettlement(order, payment);
    made.orderReceiptUid = receiptUid;
    // The payment was returned as a copy, so the one stored on the order has to be marked too:
    // receiptView finds a receipt's payments by that mark.
    for (auto &each : order.settlements) {
        if (each.settlementUid == made.settlementUid)
            each.orderReceiptUid = receiptUid;
    }
    return made;
}

wire::SettlementResponseSchema OrderBook::readReceiptSettlement(
    const QString &receiptUid, const QString &storeUid, const QString &settlementUid)
{
    // The inner call makes sure that the settlement is on this receipt; the read then counts like
    // any other and may end a card payment.
    return readSettlement(receiptOrder(receiptUid, storeUid, settlementUid), settlementUid);
}

void OrderBook::deleteReceiptSettlement(
    const QString &receiptUid, const QString &storeUid, const QString &settlementUid, bool force)
{
    deleteSettlement(receiptOrder(receiptUid, storeUid, settlementUid), settlementUid, force);
}

void OrderBook::deleteReceipt(const QString &receiptUid, const QString &storeUid)
{
    const auto found = receipt(receiptUid, storeUid);
    // A cancelled payment does not hold the receipt back; one that is complete or still under way
    // does.
    const bool holdsPayment
        = std::any_of(found.settlements.cbegin(), found.settlements.cend(), [](const auto &each) {
              return isComplete(each) || each.state == wire::SettlementStateENUM::inProgress;
          });
    if (found.settleState != wire::ReceiptStateENUM::notStarted || holdsPayment)
        throw OrderBookError { 409, QStringLiteral("ErrReceiptSettlementStarted"),
            QStringLiteral("Kvitteringen har en betaling og kan ikke slettes") };
    auto &order = this->order(found.orderUid);
    // Frees the lines, so that they can go on a new receipt or be taken up when the order is
    // settled.
    for (auto &item : order.items) {
        if (item.orderReceiptUid == receiptUid)
            item.orderReceiptUid.clear();
    }
    m_receipts.remove(receiptUid);
}

wire::ReceiptListResponse OrderBook::searchReceipts(const QJsonObject &body) const
{
    // Without an order number in the body, no receipt is ruled out by it; one that was sent has to
    // match exactly.
    const auto number = textOf(body, QStringLiteral("orderNumber"));
    QStringList stores;
    for (const QJsonValue &value : body.value(QStringLiteral("storeUids")).toArray())
        stores << value.toString();
    wire::ReceiptListResponse list;
    for (const auto &receipt : m_receipts) {
        const auto order = m_orders.constFind(receipt.orderUid);
        // Receipts whose order has been deleted are left out, since their number can no longer be
        // compared.
        if (order == m_orders.cend() || (number && order->orderNumber != *number))
            continue;
        if (!stores.isEmpty() && !stores.contains(receipt.storeUid))
            continue;
        list.items << receiptView(receipt);
    }
    list.paging.pageNumber = 1;
    // All hits are given on a single page, so the page size and the total are the same number.
    list.paging.pageSize = int(list.items.size());
    list.paging.totalCount = int(list.items.size());
    return list;
}

// Reservations ----------------------------------------------------------------

void OrderBook::reserve(const QJsonObject &body)
{
    const QString uid = textOf(body, QStringLiteral("uid")).value_or(QString());
    const QString type = textOf(body, QStringLiteral("reservationType")).value_or(QString());
    for (const QJsonValue &value : body.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject line = value.toObject();
        // Finds the order by uid alone, as the request names no store, and throws a 404 for one
        // that does not exist.
        auto &found = order(textOf(line, QStringLiteral("orderUid")).value_or(QString()));
        // A stock reservation names the warehouse the line is taken from.
        const QString target = type == u"WAREHOUSE" ? QStringLiteral("warehouseUid")
                                                    : QStringLiteral("purchaseOrderItemUid");
        // Goes through updateItem, so a finished order refuses, and recompute sets the reserved
        // quantity. The uid is sent under one of two keys, so a stock reservation changes the
        // warehouse and any other the purchase order line.
        updateItem(found, textOf(line, QStringLiteral("orderItemUid")).value_or(QString()),
            QJsonObject { { QStringLiteral("reservationType"), type }, { target, uid } });
    }
}

// Handlings -------------------------------------------------------------------

QList<wire::HandlingResponseSchema> OrderBook::handlings()
{
    // The settings after the loop go by position, with pickup first and mounting second, so the
    // order of the names must not change without them.
    QList<wire::HandlingResponseSchema> all;
    const QList<std::pair<QString, QString>> named = {
        { QStringLiteral("demo-handling-pickup"), QStringLiteral("Hentes i butikk") },
        { QStringLiteral("demo-handling-mount"), QStringLiteral("Montering") },
    };
    for (const auto &[uid, name] : named) {
        wire::HandlingResponseSchema handling;
        handling.handlingUid = uid;
        handling.name = name;
        handling.active = true;
        all << handling;
    }
    // Pickup tells the customer with a template and asks for serial numbers;
    // mounting has no message and prints its pickup labels by itself.
    all[0].templateUidForComplete = QString::fromLatin1(kDemoHandlingTemplate);
    all[0].requireSerialnumberForComplete = true;
    wire::HandlingTriggerResponseSchema labels;
    labels.active = true;
    labels.trigger = wire::HandlingTriggerENUM::autoPrintPickupLabels;
    labels.handlingTriggerUid = QStringLiteral("demo-trigger-mount-labels");
    all[1].triggers << labels;
    return all;
}

wire::OrderHandlingResponseSchema OrderBook::addHandling(
    wire::OrderResponseSchema &order, const QJsonObject &body)
{
    requireChangeable(order);
    const QString handlingUid = textOf(body, QStringLiteral("handlingUid")).value_or(QString());
    const auto all = handlings();
    const auto known = std::find_if(all.cbegin(), all.cend(),
        [&handlingUid](const auto &h) { return h.handlingUid == handlingUid; });
    // Only the handlings offered above can be put on an order.
    if (known == all.cend())
        throw OrderBookError { 404, QStringLiteral("ErrHandlingNotFound"),
            QStringLiteral("Håndteringen finnes ikke") };
    wire::OrderHandlingResponseSchema chosen;
    // The same handling may be added more than once; this uid tells the entries apart, and
    // deleteHandling asks for it.
    chosen.orderHandlingUid = nextUid(QStringLiteral("orderhandling"));
    chosen.handlingUid = handlingUid;
    chosen.name = known->name;
    chosen.active = true;
    chosen.state = wire::HandlingStateENUM::notStarted;
    chosen.createdAt = now();
    chosen.lastModifiedAt = chosen.createdAt;
    order.orderhandlings << chosen;
    // An order that came without a handling state gets one now; a state already known is left
    // alone.
    if (order.orderhandlingState == wire::HandlingStateENUM::swaggerGeneratedUnknown)
        order.orderhandlingState = wire::HandlingStateENUM::notStarted;
    return chosen;
}

void OrderBook::deleteHandling(wire::OrderResponseSchema &order, const QString &orderHandlingUid)
{
    requireChangeable(order);
    // Compares the uid of the entry on the order. The uid of the offered handling finds nothing
    // and ends in the 404 below.
    const auto removed = order.orderhandlings.removeIf(
        [&orderHandlingUid](const auto &h) { return h.orderHandlingUid == orderHandlingUid; });
    if (removed == 0)
        throw OrderBookError { 404, QStringLiteral("ErrOrderHandlingNotFound"),
            QStringLiteral("Håndteringen finnes ikke på ordren") };
}

} // namespace standin
