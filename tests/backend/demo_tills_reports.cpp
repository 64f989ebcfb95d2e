// The demo store's reports: turnover by store and day, by product group
// (down the group tree), by product, by order and by seller. The stand-in's
// own day is what its orders settled that day; the days before are a
// plausible history of a small Oslo clothing and shoe shop. The Z report and
// cash control of a day are small PDF files built from the tills' cash
// reports and the day's settlements at each till.
#include "demo_deliveries.h"
#include "demo_domains.h"
#include "demo_report_orders.h"
#include "demo_tills_state.h"

#include "wire/parties/notification_schemas.h"
#include "wire/parties/report_schemas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <variant>

namespace standin::tills {

// Gross profit as a share of turnover without VAT, in hundredths of a percent. Turnover 12500 with
// VAT 2500 and revenue 4600 gives 4600 * 10000 / 10000 = 4600, that is 46.00 %. A net of zero
// gives 0 and avoids the division.
qint64 Figures::revenuePercent() const
{
    const qint64 net = turnover - vat;
    if (net == 0)
        return 0;
    const qint64 scaled = revenue * 10000;
    // Rounds half away from zero. Revenue 2 on net 3 gives 6666 with remainder 2, and as 2 * 2 >=
    // 3 it becomes 6667. The absolute values are needed because the remainder takes the sign of
    // the dividend, which is negative for returns.
    const qint64 half = (std::llabs(scaled % net) * 2 >= std::llabs(net)) ? 1 : 0;
    // Integer division cuts towards zero, so a negative quotient has to be moved down, not up:
    // revenue -2 on net 3 gives -6667.
    return scaled / net + ((scaled < 0) != (net < 0) ? -half : half);
}

// Each figure is cut to a whole number on its own, so parts of one whole can add up to less than
// it: 45 % of a count of 7 is 3 and 55 % is 3. Callers that need an exact sum subtract instead.
// The values must stand in the order of the fields in Figures.
Figures Figures::part(qint64 percent) const
{
    return { turnover * percent / 100, revenue * percent / 100, discount * percent / 100,
        count * percent / 100, orders * percent / 100, vat * percent / 100 };
}

// A figure added to the struct has to be added here, in operator-= and in part(), or it is lost as
// soon as figures are summed or split.
Figures &Figures::operator+=(const Figures &other)
{
    vat += other.vat;
    turnover += other.turnover;
    revenue += other.revenue;
    discount += other.discount;
    count += other.count;
    orders += other.orders;
    return *this;
}

Figures &Figures::operator-=(const Figures &other)
{
    vat -= other.vat;
    turnover -= other.turnover;
    revenue -= other.revenue;
    discount -= other.discount;
    count -= other.count;
    orders -= other.orders;
    return *this;
}

// Computed from the date alone, with no stored history: asking for the same past day again gives
// the same figures, so reports over overlapping periods agree. Future and invalid days give zeros.
Figures storeDay(QDate day)
{
    // Monday to Saturday in percent of an ordinary Thursday; closed on Sundays.
    static constexpr qint64 weekday[] = { 80, 85, 90, 100, 120, 140, 0 };
    // The validity test also protects the table below: an invalid date has day of week 0, which
    // would index before its start.
    if (day > QDate::currentDate() || !day.isValid())
        return {};
    // Qt counts Monday as 1 and Sunday as 7, hence the minus one. Sunday's 0 makes the turnover,
    // and with it each figure below, zero.
    const qint64 factor = weekday[day.dayOfWeek() - 1];
    // The same day always sells the same, within about 15 % either way.
    const quint32 spread = quint32(day.toJulianDay()) * 2654435761u;
    // The remainder runs from 0 to 30, so the swing is 85 to 115 percent. The multiplication wraps
    // in 32 bits, which is well defined for unsigned numbers and scatters neighbouring days.
    const qint64 swing = 85 + qint64(spread % 31);
    // In øre, multiplying before each division. A Saturday with a swing of 115 gives 3200000 * 140
    // / 100 = 4480000, then 5152000.
    const qint64 turnover = 3200000 * factor / 100 * swing / 100; // about 32 000 kr
    Figures figures;
    figures.turnover = turnover;
    // With 25 % added on top, VAT is 25 of every 125 paid, which is one fifth of the price.
    figures.vat = turnover / 5; // 25 % within the price
    figures.revenue = turnover * 46 / 100;
    figures.discount = turnover * 3 / 100;
    // A turnover of 3200000 gives 49 sales, and the line below makes 83 items of them.
    figures.orders = turnover / 65000; // about 650 kr a sale
    figures.count = figures.orders * 17 / 10;
    return figures;
}

// Splits history between two demo sellers; without a seller the whole is returned, and any other
// user has sold nothing.
Figures sellerPart(const Figures &whole, const std::optional<QString> &tenantUserUid)
{
    if (!tenantUserUid)
        return whole;
    if (*tenantUserUid == u"demo-user-1001")
        return whole.part(45);
    if (*tenantUserUid == u"demo-user-1002") {
        // The second seller gets what the first leaves, not 55 %, so that the two add up exactly:
        // of 83 items the first has 37 and the second 46.
        Figures rest = whole;
        rest -= whole.part(45);
        return rest;
    }
    return {};
}

// Both end days are included, and a period that ends before it starts gives zeros. This sums
// storeDay alone, also for the current date, while storeSales takes that day from the orders.
Figures storeRange(QDate from, QDate to, const std::optional<QString> &tenantUserUid)
{
    Figures sum;
    for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1))
        sum += sellerPart(storeDay(day), tenantUserUid);
    return sum;
}

// Sums real orders where storeDay makes figures up. An order counts on the local day it was
// settled, whenever it was created, and only when its settlement is complete.
Figures soldOn(const QList<wire::OrderResponseSchema> &orders, const QString &storeUid, QDate day,
    const std::optional<QString> &tenantUserUid)
{
    Figures sum;
    for (const auto &order : orders) {
        // settledAt is an instant, so it is turned to local time before its day is taken; an order
        // settled shortly after local midnight would otherwise fall on the day before. The test
        // for a missing value has to stand ahead of the dereferencing.
        if (order.storeUid != storeUid || order.settleState != wire::OrderSettleStateENUM::complete
            || !order.settledAt || order.settledAt->toQDateTime().toLocalTime().date() != day)
            continue;
        if (tenantUserUid && order.tenantUserUid != *tenantUserUid)
            continue;
        sum.turnover += order.orderTotals.grandTotal;
        sum.revenue += order.orderTotals.grossProfitAmount;
        sum.vat += order.orderTotals.totalVat;
        sum.discount += order.orderTotals.totalDiscount;
        qint64 quantity = 0; // hundredths
        for (const auto &item : order.items)
            quantity += item.quantityOrdered;
        // Divided once per order after its lines are added: two lines of 50 hundredths make one
        // item, where dividing line by line would make none.
        sum.count += quantity / 100;
        sum.orders += 1;
    }
    return sum;
}

namespace {

// The longest distance between the two days of a period. The reports walk through the period day
// by day, some of them once per store or user, so this bounds the work of one request.
constexpr qint64 kMaxDays = 800;

// The stores of the demo organisation whose turnover the reports show, with
// their share of the demo shop's trade in percent.
struct ReportStore {
    const char *uid;
    const char *name;
    // Applied to the computed history only; the current day's figures come from the store's own
    // orders and are not scaled.
    qint64 share;
};
// A store missing here is unknown to the report routes. The names are read as Latin-1, unlike
// those of the product groups, so they have to stay plain ASCII.
constexpr ReportStore kReportStores[] = {
    { kDemoStore, "Demo Store Oslo", 100 },
    { "demo-store-bergen", "Demo Store Bergen", 70 },
    { "demo-store-trondheim", "Demo Store Trondheim", 55 },
};

// The pointer leads into the constant table and stays valid for the whole run; null means the
// reports do not know the store.
const ReportStore *reportStore(const QString &uid)
{
    for (const auto &store : kReportStores) {
        if (uid == QLatin1String(store.uid))
            return &store;
    }
    return nullptr;
}

// The demo user the request's access token names (its subject is the user
// code), as the users fixture holds it.
QJsonObject tokenUser(const Request &request)
{
    // A missing header, or a token that is not in three parts, ends in an empty object. Such a
    // user has no role and no store access, so mayReadReportsOf refuses it.
    const QByteArray bearer = request.header("Authorization").mid(int(qstrlen("Bearer ")));
    const QList<QByteArray> parts = bearer.split('.');
    if (parts.size() != 3)
        return {};
    const QString code
        = QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
              .object()
              .value(QStringLiteral("sub"))
              .toString();
    const auto users = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users")))
                           .object()
                           .value(QStringLiteral("users"))
                           .toArray();
    // The user code is matched exactly against the fixture. The whole tenantUser object is
    // returned because the caller needs its roles, not just its name.
    for (const auto &entry : users) {
        const auto user = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
        if (user.value(QStringLiteral("userCode")).toString() == code)
            return user;
    }
    return {};
}

// As the backend decides it: a tenant administrator reads every store's
// reports, anyone else those of the stores where they are administrator or
// back office.
bool mayReadReportsOf(const Request &request, const QString &storeUid)
{
    const QJsonObject user = tokenUser(request);
    // The tenant role is decided first and makes the store list irrelevant.
    if (user.value(QStringLiteral("tenantRole")).toString() == u"ADMIN")
        return true;
    for (const auto &entry : user.value(QStringLiteral("storeAccess")).toArray()) {
        const auto access = entry.toObject();
        const QString role = access.value(QStringLiteral("storeRole")).toString();
        // Store and role must stand in the same entry: a back office user of Bergen who is an
        // ordinary seller in Oslo may read Bergen's reports but not Oslo's.
        if (access.value(QStringLiteral("storeUid")).toString() == storeUid
            && (role == u"ADMIN" || role == u"BACKOFFICE"))
            return true;
    }
    return false;
}

Reply noReportAccess()
{
    return Reply::error(403, QStringLiteral("ErrStoreAccessDenied"),
        QStringLiteral("You do not have access to the reports of this store"));
}

// The store of a report request's path: unknown, refused, or its share.
std::variant<Reply, qint64> reportStoreShare(const Request &request, const PathParams &params)
{
    // An unknown store is answered with 404 before access is looked at, so 403 is given only for
    // stores in the table. Callers test for the Reply alternative and return it.
    const ReportStore *store = reportStore(params.value(QStringLiteral("store")));
    if (!store)
        return unknownStore();
    if (!mayReadReportsOf(request, QString::fromLatin1(store->uid)))
        return noReportAccess();
    return store->share;
}

// Also the answer when a date is missing or unreadable, for periods and for the single day of the
// PDF reports.
Reply badRange()
{
    return Reply::error(400, QStringLiteral("ErrInvalidDateRange"),
        QStringLiteral("The period must start before it ends"));
}

// The days a turnover request asks for, both included, with what is needed to work out their
// sales. periodOf fills in the days and the seller; turnoverRoute adds the store and the state.
struct Period {
    QDate from;
    QDate to;
    std::optional<QString> tenantUserUid;
    QString storeUid; // of the path; empty for the tenant's reports
    // Borrowed, not owned: the route handler's shared pointer keeps the state alive. range()
    // dereferences it, so it has to be set before range() is called.
    const TillDemoState *state = nullptr;

    // The store's sales over the period, by the period's seller or another.
    Figures range(const std::optional<QString> &seller) const
    {
        Figures sum;
        // Goes day by day because storeSales chooses its source for each: orders for the current
        // day, computed history for earlier ones.
        for (QDate day = from; day.isValid() && day <= to; day = day.addDays(1))
            sum += storeSales(*state, storeUid, day, seller);
        return sum;
    }
    // Uses the seller filter of the request. The report by user calls the other overload instead,
    // with one user after another.
    Figures range() const { return range(tenantUserUid); }
};

// The period of a turnover body. Most reports send the local wall-clock time
// marked as UTC, so its own day is the shop's; the product-group report sends
// true instants, which are turned to local days.
std::optional<Period> periodOf(const Request &request, bool instants)
{
    const auto body = request.json().toObject();
    auto day = [&](const char *key) -> std::optional<QDate> {
        const auto value = wire::DateTime::parse(body.value(QLatin1StringView(key)).toString());
        if (!value)
            return std::nullopt;
        // Decides which day a late evening belongs to. 22:30 UTC in summer is 00:30 the next day
        // in Oslo: read as an instant it counts for the next day, read as marked wall-clock time
        // it stays on its own.
        return instants ? value->toLocal().date() : value->date();
    };
    const auto from = day("fromDateTime");
    const auto to = day("toDateTime");
    // Two equal days are a valid period of one day. The order of the tests matters, since the days
    // are dereferenced only after both are known to be there.
    if (!from || !to || *to < *from || from->daysTo(*to) > kMaxDays)
        return std::nullopt;
    // Store and state are left blank here, as neither is in the body; the route fills them in
    // before the handler runs.
    Period period { *from, *to, std::nullopt, QString(), nullptr };
    // A missing or null seller means the whole store. Only a string narrows the figures to one
    // seller.
    if (body.value(QStringLiteral("tenantUserUid")).isString())
        period.tenantUserUid = body.value(QStringLiteral("tenantUserUid")).toString();
    return period;
}

// Unlike fill(), this also sets the number of orders, which the common row fields lack.
wire::ReportTurnoverTotalSchema totalOf(const Figures &f)
{
    wire::ReportTurnoverTotalSchema total;
    total.costAmount = f.cost();
    total.count = f.count;
    total.discountAmount = f.discount;
    total.revenueAmount = f.revenue;
    total.revenuePercent = f.revenuePercent();
    total.turnoverAmount = f.turnover;
    total.orderCount = f.orders;
    return total;
}

// A template because the row schemas share these field names but are different types. It sets only
// the figures; the caller adds the row's identity and text.
template <class Row> void fill(Row &row, const Figures &f)
{
    row.costAmount = f.cost();
    row.count = f.count;
    row.discountAmount = f.discount;
    row.revenueAmount = f.revenue;
    row.revenuePercent = f.revenuePercent();
    row.turnoverAmount = f.turnover;
}

// The product-group tree of the demo shop; shares in percent of the parent.
struct Group {
    const char *uid;
    const char *name;
    const char *parent; // empty for a root group
    // The shares of the groups under one parent must add up to 100, since the last of them takes
    // whatever the others leave.
    qint64 share;
};
// The order counts twice: it is the order of the rows in the answer, and the last group under a
// parent is the one that absorbs the rounding. Parents are named by uid and must not form a
// circle, as groupFigures and isWithin follow them upwards until there is none.
constexpr Group kGroups[] = {
    { "demo-group-clothing", "Klær", "", 50 },
    { "demo-group-jackets", "Jakker", "demo-group-clothing", 40 },
    { "demo-group-trousers", "Bukser", "demo-group-clothing", 35 },
    { "demo-group-sweaters", "Gensere", "demo-group-clothing", 25 },
    { "demo-group-shoes", "Sko", "", 30 },
    { "demo-group-sneakers", "Joggesko", "demo-group-shoes", 60 },
    { "demo-group-boots", "Støvler", "demo-group-shoes", 40 },
    { "demo-group-accessories", "Tilbehør", "", 20 },
};

struct Product {
    const char *uid;
    const char *name;
    const char *group;
    // As with groups, the shares of the products in one group must add up to 100.
    qint64 share; // of its group
};
// Products hang on groups without children of their own, so a group's figures are not handed out
// both to subgroups and to products. A product's position here also goes into its order numbers,
// so inserting a row shifts the numbers of those after it.
constexpr Product kProducts[] = {
    { "demo-product-rain-jacket", "Regnjakke Bergen", "demo-group-jackets", 55 },
    { "demo-product-down-jacket", "Dunjakke Tromsø", "demo-group-jackets", 45 },
    { "demo-product-hiking-trousers", "Turbukse Jotunheimen", "demo-group-trousers", 60 },
    { "demo-product-jeans", "Jeans Grünerløkka", "demo-group-trousers", 40 },
    { "demo-product-wool-sweater", "Ullgenser Setesdal", "demo-group-sweaters", 70 },
    { "demo-product-fleece", "Fleecegenser", "demo-group-sweaters", 30 },
    { "demo-product-running-shoes", "Løpesko Holmenkollen", "demo-group-sneakers", 50 },
    { "demo-product-sneakers", "Joggesko Urban", "demo-group-sneakers", 50 },
    { "demo-product-winter-boots", "Vinterstøvel Finnmark", "demo-group-boots", 100 },
    { "demo-product-mittens", "Ullvotter", "demo-group-accessories", 40 },
    { "demo-product-hat", "Lue Marius", "demo-group-accessories", 35 },
    { "demo-product-socks", "Sokker 3-pk", "demo-group-accessories", 25 },
};

// The tables hold Norwegian letters as UTF-8; reading them as Latin-1 would garble names such as
// "Støvler".
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// An empty uid matches no group and gives null, which is how the walks up the tree notice that
// they have reached a root.
const Group *groupOf(const QString &uid)
{
    for (const auto &group : kGroups) {
        if (uid == text(group.uid))
            return &group;
    }
    return nullptr;
}

bool hasChildren(const Group &group)
{
    return std::any_of(std::begin(kGroups), std::end(kGroups),
        [&](const Group &g) { return text(g.parent) == text(group.uid); });
}

// The part of `whole` that one of several shares (in percent, adding up to
// 100) takes. Each share is rounded down, and the last one takes what the
// others leave, so that the parts add up to the whole.
template <class Each>
Figures shareOfWhole(
    const Figures &whole, const Each &one, const Each *begin, const Each *end, auto sameParent)
{
    // `one` must be the table's own element and not a copy, because it is recognised by its
    // address. Example: a turnover of 101 over shares 40, 35 and 25 gives 40 and 35 rounded down,
    // and the last takes 101 - 75 = 26 where its own share would give 25.
    const Each *last = nullptr;
    Figures others;
    for (const Each *each = begin; each != end; ++each) {
        if (!sameParent(*each))
            continue;
        last = each;
        if (each != &one)
            others += whole.part(each->share);
    }
    if (last != &one)
        return whole.part(one.share);
    // Reached only for the last sibling. By now `others` holds the rounded parts of the siblings
    // before it, computed exactly as they compute their own.
    Figures rest = whole;
    rest -= others;
    return rest;
}

// A group's part of the store's figures: its share of its parent's part.
Figures groupFigures(const Group &group, const Figures &store)
{
    // Recurses up to the root, whose whole is the store. A store turnover of 100000 gives clothing
    // 50000 and jackets 40 % of that, 20000. Pass the store's figures, not the parent's, or the
    // parent's share is taken twice.
    const Group *parent = groupOf(text(group.parent));
    const Figures whole = parent ? groupFigures(*parent, store) : store;
    return shareOfWhole(whole, group, std::begin(kGroups), std::end(kGroups),
        [&group](const Group &g) { return text(g.parent) == text(group.parent); });
}

// A group counts as within itself, so asking for a group's products includes those that hang on it
// directly.
bool isWithin(const Group &group, const QString &ancestorUid)
{
    for (const Group *g = &group; g; g = groupOf(text(g->parent))) {
        if (text(g->uid) == ancestorUid)
            return true;
    }
    return false;
}

// One level of the tree: the direct children of the given group, or the root groups for an empty
// uid. A group without children gives no rows and a zero total. Since siblings add up exactly, the
// total of a level equals the parent's own figures.
wire::TurnoverResponseProductGroup groupsAnswer(const QString &parentUid, const Figures &store)
{
    wire::TurnoverResponseProductGroup answer;
    Figures sum;
    for (const auto &group : kGroups) {
        if (text(group.parent) != parentUid)
            continue;
        const Figures f = groupFigures(group, store);
        wire::ReportTurnoverProductGroupResponseSchema row;
        fill(row, f);
        row.hasChildren = hasChildren(group);
        row.productGroupUid = text(group.uid);
        row.text = text(group.name);
        answer.items << row;
        sum += f;
    }
    answer.total = totalOf(sum);
    return answer;
}

QJsonArray demoUsers()
{
    return QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users")))
        .object()
        .value(QStringLiteral("users"))
        .toArray();
}

// Money as the shop writes it: "1 234,50".
QString kroner(qint64 hundredths)
{
    // 123450 gives the digits 1234 and the rest 50, written "1 234,50". The sign is put on at the
    // end from the original number, so -5 becomes "-0,05" although its whole part is zero.
    const qint64 whole = std::abs(hundredths) / 100;
    QString digits = QString::number(whole);
    // Works from the right, so an inserted space does not move the places still to come. Stopping
    // above zero keeps "123" from getting a leading space.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u' ');
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + digits + u','
        + QStringLiteral("%1").arg(std::abs(hundredths) % 100, 2, 10, QLatin1Char('0'));
}

// The file travels inside a JSON answer, so its bytes are base64 encoded, and text made of those
// characters fits Latin-1.
Reply pdfFile(const QStringList &lines, const QString &filename)
{
    wire::Base64EncodedFileContentSchema file;
    file.content = QString::fromLatin1(demoDocumentPdf(lines).toBase64());
    file.contentType = QStringLiteral("application/pdf");
    file.filename = filename;
    return recordReply(file);
}

// Takes the day as written in the value, without turning it to local time, as periodOf does for
// wall-clock times.
std::optional<QDate> reportDay(const Request &request)
{
    const auto date
        = wire::DateTime::parse(request.json().toObject().value(QStringLiteral("date")).toString());
    if (!date)
        return std::nullopt;
    return date->date();
}

// Shows "-" for a missing moment, such as the closing time of a till that is still open.
QString local(const std::optional<wire::DateTime> &moment)
{
    return moment ? moment->toQDateTime().toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                  : QStringLiteral("-");
}

// The cash reports of a till that were opened on that day.
QList<wire::TillCashReportResponseSchema> reportsOn(const DemoTill &till, QDate day)
{
    // The opening decides the day: a till opened in the evening and closed after midnight belongs
    // to the evening's day only. The reports are copies, so they stay usable if the till changes.
    QList<wire::TillCashReportResponseSchema> out;
    for (const auto &report : till.reports) {
        if (report.openAt.toQDateTime().toLocalTime().date() == day)
            out << report;
    }
    return out;
}

// What was paid at the till that day, by payment method in the order the
// methods were first used, from the settlements of its orders; the change
// given back comes off the cash.
QStringList tillPaymentLines(const TillDemoState &state, const QString &tillUid, QDate day)
{
    // Kept beside the hash because a hash has no order of its own; this list remembers which
    // method came first.
    QStringList names;
    QHash<QString, qint64> amounts;
    qint64 orders = 0;
    qint64 turnover = 0;
    // The source of orders is a callable that may not be set; without it the till has no sales and
    // no payments, and the lines still come out.
    const QList<wire::OrderResponseSchema> all
        = state.orders ? state.orders() : QList<wire::OrderResponseSchema>();
    for (const auto &order : all) {
        if (order.tillUid != tillUid)
            continue;
        // The order and its payments are dated separately. A payment made on this day is counted
        // below even if its order was settled on another day or is not complete yet.
        if (order.settleState == wire::OrderSettleStateENUM::complete && order.settledAt
            && order.settledAt->toQDateTime().toLocalTime().date() == day) {
            ++orders;
            turnover += order.orderTotals.grandTotal;
        }
        QString cashName;
        for (const auto &settlement : order.settlements) {
            if (settlement.state != wire::SettlementStateENUM::complete || !settlement.settledAt
                || settlement.settledAt->toQDateTime().toLocalTime().date() != day)
                continue;
            // Has to come before the line below, because indexing the hash creates the entry and
            // the name would then never be listed.
            if (!amounts.contains(settlement.settlementName))
                names << settlement.settlementName;
            amounts[settlement.settlementName] += settlement.amount;
            if (settlement.settlementCode == u"CASH")
                cashName = settlement.settlementName;
        }
        // Taken off once per order, after its settlements, however many of them were cash. Paying
        // 60000 with 100000 in cash and getting 40000 back leaves 60000 under cash. An order
        // without a cash payment on this day is left alone.
        if (!cashName.isEmpty())
            amounts[cashName] -= order.settlementTotals.change;
    }
    QStringList lines {
        QStringLiteral("Salg ved kassen: %1, omsetning %2").arg(orders).arg(kroner(turnover))
    };
    for (const QString &name : std::as_const(names))
        lines << QStringLiteral("Betalt med %1: %2").arg(name, kroner(amounts.value(name)));
    return lines;
}

// Text lines of one till's day: its cash reports, then the payments at the till, then the turnover
// of the whole store for comparison. Amounts are in øre until kroner() writes them.
QStringList zReportLines(const TillDemoState &state, const DemoTill &till, QDate day)
{
    QStringList lines { QStringLiteral("Z-rapport"), QStringLiteral("Demo Store Oslo"),
        QStringLiteral("%1 (%2)").arg(till.till.name).arg(till.till.tillNumber),
        day.toString(QStringLiteral("dd.MM.yyyy")), QString() };
    const auto reports = reportsOn(till, day);
    if (reports.isEmpty())
        lines << QStringLiteral("Ingen kasseoppgjør denne dagen.");
    // A till may be opened more than once in a day; each report gets its own block. A missing
    // count shows as "-", while missing withdrawals and deposits are written as 0,00.
    for (const auto &r : reports) {
        lines << QStringLiteral("Åpnet: %1 av %2").arg(local(r.openAt), r.openByDisplayName)
              << QStringLiteral("Lukket: %1 av %2").arg(local(r.closedAt), r.closedByDisplayName)
              << QStringLiteral("Veksel: %1").arg(kroner(r.changeAmount))
              << QStringLiteral("Kontantsalg: %1").arg(kroner(r.cashRevenueAmount))
              << QStringLiteral("Uttak: %1").arg(kroner(r.withdrawalAmount.value_or(0)))
              << QStringLiteral("Opptalt: %1")
                     .arg(r.countedAmount ? kroner(*r.countedAmount) : QStringLiteral("-"))
              << QStringLiteral("Differanse: %1").arg(kroner(r.cashDifferenceAmount))
              << QStringLiteral("Bankinnskudd: %1 %2")
                     .arg(kroner(r.bankdepositAmount.value_or(0)), r.bankdepositReference)
              << QString();
    }
    lines << tillPaymentLines(state, till.till.tillUid, day) << QString();
    // Without a seller, so the figures cover the whole store. For the current day they come from
    // the settled orders, for earlier days from the computed history.
    const Figures store = storeSales(state, QString::fromLatin1(kDemoStore), day, std::nullopt);
    lines << QStringLiteral("Butikkens omsetning: %1").arg(kroner(store.turnover))
          << QStringLiteral("Antall salg: %1").arg(store.orders);
    return lines;
}

// Adds up cash sales and differences per till and for the store. A till without a report that day
// still gets its line, with zeros. Differences keep their sign, so 500 short at one till and 500
// over at another give a sum of 0.
QStringList cashControlLines(const TillDemoState &state, QDate day)
{
    QStringList lines { QStringLiteral("Kassekontroll per kasse og betalingsmåte"),
        QStringLiteral("Demo Store Oslo"), day.toString(QStringLiteral("dd.MM.yyyy")), QString() };
    qint64 cash = 0;
    qint64 difference = 0;
    for (const auto &till : state.tills) {
        qint64 tillCash = 0;
        qint64 tillDifference = 0;
        for (const auto &r : reportsOn(till, day)) {
            tillCash += r.cashRevenueAmount;
            tillDifference += r.cashDifferenceAmount;
        }
        lines << QStringLiteral("%1 - Kontant: %2, differanse %3")
                     .arg(till.till.name, kroner(tillCash), kroner(tillDifference));
        cash += tillCash;
        difference += tillDifference;
    }
    lines << QString() << QStringLiteral("Sum kontant: %1").arg(kroner(cash))
          << QStringLiteral("Sum differanse: %1").arg(kroner(difference));
    return lines;
}

// One store of orders for the whole process, shared by the backends in it. It is filled only when
// the order level of a product is asked for, so an order is unknown until its row has been served.
QHash<QString, wire::OrderResponseSchema> &reportOrders()
{
    static QHash<QString, wire::OrderResponseSchema> orders;
    return orders;
}

// The order behind one row of the order level, kept for the order route:
// one line of the product with the row's figures, every third one paid by
// invoice with a due date 14 days on.
void rememberReportOrder(const QString &uid, const QString &number, const Product &product,
    const Figures &f, const PathParams &params, qint64 index)
{
    wire::OrderResponseSchema o;
    o.orderUid = uid;
    o.orderNumber = number;
    o.type = wire::OrderTypeENUM::order;
    o.orderState = wire::OrderOrderStateENUM::complete;
    o.settleState = wire::OrderSettleStateENUM::complete;
    o.deliveryState = wire::OrderDeliveryStateENUM::complete;
    o.storeUid = params.value(QStringLiteral("store"));
    o.tillUid = QLatin1String(kDemoTill);
    o.tenantUserUid = QStringLiteral("demo-user-1001");
    o.tenantUserDisplayName = QStringLiteral("Demo Manager");
    // The orders of one product are 40 minutes apart from 10:00 local time, so index 1 is at 10:40
    // and index 5 at 13:20.
    const QDateTime created(QDate::currentDate(), QTime(10, 0).addSecs(index * 2400));
    o.createdAt = wire::DateTime::fromQDateTime(created);
    o.lastModifiedAt = o.createdAt;
    o.settledAt = o.createdAt;
    wire::OrderItemResponseSchema line;
    line.orderItemUid = uid + QStringLiteral("-l1");
    line.productUid = text(product.uid);
    line.name = text(product.name);
    // Quantities on order lines are in hundredths, so three items are stored as 300; soldOn
    // divides by 100 for the same reason.
    line.quantityOrdered = f.count * 100;
    line.totalPrice = f.turnover;
    line.totalCost = f.cost();
    line.totalVatAmount = f.vat;
    line.itemGrossProfitAmount = f.revenue;
    line.itemGrossProfitPercentage = f.revenuePercent();
    line.itemDiscountAmount = f.discount;
    // The price of one item is rounded down to whole øre. The test keeps a row without items from
    // dividing by zero.
    line.itemPrice = f.count > 0 ? f.turnover / f.count : f.turnover;
    o.items << line;
    o.orderTotals.grandTotal = f.turnover;
    o.orderTotals.subtotal = f.turnover;
    o.orderTotals.totalVat = f.vat;
    o.orderTotals.costTotal = f.cost();
    o.orderTotals.grossProfitAmount = f.revenue;
    o.orderTotals.grossProfitPercentage = f.revenuePercent();
    // One line and one settlement carry the full amount, so line, order total and payment agree
    // with the row the order was opened from.
    o.settlementTotals.totals = f.turnover;
    wire::SettlementResponseSchema settlement;
    settlement.settlementUid = uid + QStringLiteral("-s1");
    settlement.amount = f.turnover;
    settlement.state = wire::SettlementStateENUM::complete;
    settlement.createdAt = o.createdAt;
    settlement.lastModifiedAt = o.createdAt;
    settlement.settledAt = o.createdAt;
    settlement.storeUid = o.storeUid;
    // The index starts at 0, so with six orders the third and the last are invoices and the rest
    // are paid in cash.
    if (index % 3 == 2) {
        settlement.settlementCode = QStringLiteral("INVOICE");
        settlement.settlementName = QStringLiteral("Faktura");
        wire::SettlementParameterResponseSchema due;
        due.key = QStringLiteral("DUE_DATE");
        due.name = QStringLiteral("Forfallsdato");
        due.type = wire::TenantPaymentMethodParameterTypeENUM::date;
        due.value = created.addDays(14).toUTC().toString(Qt::ISODateWithMs);
        settlement.parameters << due;
        o.voucherNumber = QStringLiteral("F-%1").arg(number);
        o.customerAddress.companyName = QStringLiteral("Fjellsport Oslo AS");
        o.customerAddress.address = QStringLiteral("Kirkegata 12");
        o.customerAddress.postalCode = QStringLiteral("0153");
        o.customerAddress.city = QStringLiteral("Oslo");
    } else {
        settlement.settlementCode = QStringLiteral("CASH");
        settlement.settlementName = QStringLiteral("Kontant");
        o.customerAddress.firstname = QStringLiteral("Kari");
        o.customerAddress.lastname = QStringLiteral("Nordmann");
        o.customerAddress.address = QStringLiteral("Storgata 1");
        o.customerAddress.postalCode = QStringLiteral("0155");
        o.customerAddress.city = QStringLiteral("Oslo");
    }
    o.settlements << settlement;
    // An existing uid is replaced, so after another period or store has been asked for, the order
    // shows the figures of the latest answer.
    reportOrders().insert(uid, o);
}

// The bulk group's products: the store's trade of the period spread over
// them unevenly, names in mixed letter case with repeats, many figures
// alike, as a long level of spare parts brings them.
wire::TurnoverResponse bulkProductsAnswer(const Figures &store)
{
    wire::TurnoverResponse answer;
    answer.items.reserve(kBulkProductGroupRows);
    Figures sum;
    for (int i = 0; i < kBulkProductGroupRows; ++i) {
        // Gives weights from 1 to 97: 1 for the first row, 63 for the second. Over 97 rows in a
        // run each weight comes once, so they average 49. The index is widened before multiplying
        // so that the product cannot overflow an int.
        const qint64 weight = 1 + (qint64(i) * 7919) % 97;
        Figures f;
        // Dividing by the number of rows times the average weight makes the rows add up to roughly
        // the store's turnover, not exactly, as each is rounded down.
        f.turnover = store.turnover * weight / (kBulkProductGroupRows * 49);
        f.vat = f.turnover / 5;
        f.revenue = f.turnover * (30 + i % 25) / 100;
        f.discount = f.turnover * (i % 7) / 100;
        // Item and order counts follow the row number and not the turnover, so they are the same
        // for any period and do not add up to the store's.
        f.count = 1 + i % 40;
        f.orders = 1 + i % 12;
        wire::ReportTurnoverItemSchema row;
        fill(row, f);
        row.id = QStringLiteral("demo-bulk-part-%1").arg(i);
        row.text = QStringLiteral("%1 %2")
                       .arg(i % 3 ? QStringLiteral("Reservedel") : QStringLiteral("reservedel"))
                       .arg((qint64(i) * 7919) % kBulkProductGroupRows, 5, 10, QLatin1Char('0'));
        answer.items << row;
        sum += f;
    }
    // Taken from the rows and not from the store's figures, so the total always matches the list
    // above it.
    answer.total = totalOf(sum);
    return answer;
}

} // namespace

// The one place that chooses between real and computed sales, so the turnover reports and the Z
// report agree on a day's figures.
Figures storeSales(const TillDemoState &state, const QString &storeUid, QDate day,
    const std::optional<QString> &tenantUserUid)
{
    // The current day consists of settled orders only; without a source of orders it is zero. It
    // therefore grows as orders are settled, while earlier days stand still.
    if (day == QDate::currentDate())
        return state.orders ? soldOn(state.orders(), storeUid, day, tenantUserUid) : Figures {};
    const ReportStore *store = reportStore(storeUid);
    // The store's share is taken first and the seller's part of that. An ordinary Thursday of
    // 3200000 is 2240000 for Bergen at 70 %, of which the first seller has 1008000. A store
    // outside the table has a share of 0, and future days are already zero from storeDay.
    return sellerPart(storeDay(day).part(store ? store->share : 0), tenantUserUid);
}

bool mayReadStoreReports(const Request &request, const QString &storeUid)
{
    return mayReadReportsOf(request, storeUid);
}

Reply storeReportsRefused()
{
    return noReportAccess();
}

// Hands out a copy, so the caller may change it without affecting the next lookup. Nothing is
// returned for an order whose row has not been served yet.
std::optional<wire::OrderResponseSchema> reportDemoOrder(const QString &orderUid)
{
    const auto found = reportOrders().constFind(orderUid);
    if (found == reportOrders().constEnd())
        return std::nullopt;
    return *found;
}

// Adds the turnover and PDF routes. The handlers share ownership of the state, so it lives as long
// as the backend keeps its routes.
void registerReportRoutes(Backend &backend, std::shared_ptr<TillDemoState> state)
{
    const QString tenant = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}");
    const QString turnover = tenant + QStringLiteral("/reports/turnover/stores/{store}");

    // Runs the handler for a turnover request of the demo tenant (and store,
    // when the path has one) with a readable period.
    auto turnoverRoute = [&backend, state](bool instants, auto handler) {
        // The handler sees only requests that passed the checks for user, tenant, store, access
        // and period, in that order. A bad period in a store the user may not read is therefore
        // answered with the refusal and not with the date error.
        return [&backend, state, instants, handler](const Request &r, const PathParams &p) {
            if (auto refused = backend.rejectUnlessUser(r))
                return *refused;
            if (p.value(QStringLiteral("tenant")) != QLatin1StringView(kDemoTenant))
                return unknownStore();
            if (p.contains(QStringLiteral("store"))) {
                auto store = reportStoreShare(r, p);
                if (auto *refused = std::get_if<Reply>(&store))
                    return *refused;
            }
            auto period = periodOf(r, instants);
            if (!period)
                return badRange();
            // Empty for the path without a store; the handler behind that path has to set a store
            // itself before calling range().
            period->storeUid = p.value(QStringLiteral("store"));
            period->state = state.get();
            return handler(*period, p);
        };
    };

    backend.route("POST", tenant + QStringLiteral("/reports/turnover/stores"),
        turnoverRoute(false, [](const Period &period, const PathParams &) {
            wire::StoreTurnoverResponse answer;
            Figures sum;
            // The same sales are summed twice: here by day over the stores, further down by store
            // over the days. Both use storeSales with the same seller, so the rows by store add up
            // to the total formed here.
            for (QDate day = period.from; day <= period.to; day = day.addDays(1)) {
                Figures f;
                for (const auto &store : kReportStores)
                    f += storeSales(
                        *period.state, QString::fromLatin1(store.uid), day, period.tenantUserUid);
                wire::StoreReportTurnoverDateSchema row;
                fill(row, f);
                row.date = day.toString(Qt::ISODate);
                answer.dates << row;
                sum += f;
            }
            for (const auto &store : kReportStores) {
                wire::StoreReportTurnoverItemSchema row;
                // The period is const and has no store on this path, so each store works on a copy
                // with its own uid.
                Period ofStore = period;
                ofStore.storeUid = QString::fromLatin1(store.uid);
                fill(row, ofStore.range());
                row.name = QString::fromLatin1(store.name);
                row.storeUid = QString::fromLatin1(store.uid);
                answer.stores << row;
            }
            answer.total = totalOf(sum);
            return recordReply(answer);
        }));

    backend.route("POST", turnover + QStringLiteral("/product-groups"),
        turnoverRoute(false, [](const Period &period, const PathParams &) {
            // The empty uid asks for the root groups.
            return recordReply(groupsAnswer(QString(), period.range()));
        }));

    backend.route("POST", turnover + QStringLiteral("/product-groups/{group}"),
        turnoverRoute(true, [](const Period &period, const PathParams &p) {
            const QString uid = p.value(QStringLiteral("group"));
            // Without this test an unknown group would look the same as a group without subgroups,
            // which rightly answers with an empty list.
            if (!groupOf(uid))
                return Reply::error(404, QStringLiteral("ErrProductGroupNotFound"),
                    QStringLiteral("Unknown product group"));
            return recordReply(groupsAnswer(uid, period.range()));
        }));

    // The products of a group and of all groups below it.
    auto productRows = [](const QString &groupUid, const Figures &store) {
        QList<std::pair<const Product *, Figures>> rows;
        for (const auto &product : kProducts) {
            const Group *group = groupOf(text(product.group));
            // Lets a parent group such as clothing list the products of jackets, trousers and
            // sweaters, although none of them hangs on it directly.
            if (group && isWithin(*group, groupUid))
                rows.append({ &product,
                    shareOfWhole(groupFigures(*group, store), product, std::begin(kProducts),
                        std::end(kProducts), [&product](const Product &p) {
                            return text(p.group) == text(product.group);
                        }) });
        }
        return rows;
    };

    backend.route("POST", turnover + QStringLiteral("/product-groups/{group}/products"),
        turnoverRoute(false, [productRows](const Period &period, const PathParams &p) {
            const QString uid = p.value(QStringLiteral("group"));
            // Comes before the lookup in the group table, since the rows of this group are
            // computed and not taken from the product table.
            if (uid == QLatin1StringView(kBulkProductGroup))
                return recordReply(bulkProductsAnswer(period.range()));
            if (!groupOf(uid))
                return Reply::error(404, QStringLiteral("ErrProductGroupNotFound"),
                    QStringLiteral("Unknown product group"));
            wire::TurnoverResponse answer;
            Figures sum;
            for (const auto &[product, f] : productRows(uid, period.range())) {
                wire::ReportTurnoverItemSchema row;
                fill(row, f);
                row.id = text(product->uid);
                row.text = text(product->name);
                answer.items << row;
                sum += f;
            }
            answer.total = totalOf(sum);
            return recordReply(answer);
        }));

    backend.route("POST",
        turnover + QStringLiteral("/product-groups/{group}/products/{product}/orders"),
        turnoverRoute(false, [productRows](const Period &period, const PathParams &p) {
            const QString uid = p.value(QStringLiteral("product"));
            wire::TurnoverResponse answer;
            Figures sum;
            // Takes the product's figures from the same rows as the product level, so both levels
            // start from the same numbers. A product outside the group in the path finds no row,
            // and the answer is an empty list.
            for (const auto &[product, f] :
                productRows(p.value(QStringLiteral("group")), period.range())) {
                if (text(product->uid) != uid)
                    continue;
                // The place in the table, as a distance between pointers; it works because the
                // rows point at the table's own elements.
                const qint64 productIndex = product - std::begin(kProducts);
                // The product's sales spread over its orders, at most six.
                const qint64 orders = std::clamp<qint64>(f.count, 0, 6);
                // With no items sold there are no orders, and the loop does not run, which also
                // keeps the divisions by the number of orders from meeting a zero.
                for (qint64 i = 0; i < orders; ++i) {
                    Figures order = f.part(100 / orders);
                    // Spreads the items so that none is lost: 8 items over 6 orders give 2, 2, 1,
                    // 1, 1 and 1. The count from part() is overwritten, as rounding down would
                    // drop some.
                    order.count = f.count / orders + (i < f.count % orders ? 1 : 0);
                    order.orders = 1;
                    wire::ReportTurnoverItemSchema row;
                    fill(row, order);
                    // Ten numbers are set aside per product and at most six are used, so they do
                    // not collide: the third product's fourth order is 10200 + 20 + 3 = 10223.
                    // Asking again gives the same numbers.
                    const qint64 number = 10200 + productIndex * 10 + i;
                    row.id = QStringLiteral("demo-report-order-%1").arg(number);
                    row.text = QString::number(number);
                    // Kept so that opening the row finds an order with the same figures through
                    // reportDemoOrder.
                    rememberReportOrder(row.id, row.text, *product, order, p, i);
                    answer.items << row;
                    sum += order;
                }
            }
            answer.total = totalOf(sum);
            return recordReply(answer);
        }));

    backend.route("POST", turnover + QStringLiteral("/users"),
        turnoverRoute(false, [](const Period &period, const PathParams &) {
            wire::TenantUserReportTurnoverResponse answer;
            for (const auto &entry : demoUsers()) {
                const auto user = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
                const QString uid = user.value(QStringLiteral("tenantUserUid")).toString();
                // Asks for this user's sales and passes over a seller given in the body, so the
                // list covers each user of the fixture.
                const Figures f = period.range(uid);
                wire::TenantUserReportTurnoverSchema row;
                // Set one by one because this row has the number of orders and the VAT, which
                // fill() does not set.
                row.costAmount = f.cost();
                row.orderCount = f.orders;
                row.discountAmount = f.discount;
                row.revenueAmount = f.revenue;
                row.revenuePercent = f.revenuePercent();
                row.turnoverAmount = f.turnover;
                row.vatAmount = f.vat;
                row.firstName = user.value(QStringLiteral("firstname")).toString();
                row.lastName = user.value(QStringLiteral("lastname")).toString();
                row.displayName = user.value(QStringLiteral("displayName")).toString();
                row.tenantUserUid = uid;
                answer.items << row;
            }
            // Highest turnover first. The sort is stable, so users with equal turnover, such as
            // those who sold nothing, stay in the order of the fixture.
            std::stable_sort(answer.items.begin(), answer.items.end(),
                [](const auto &a, const auto &b) { return a.turnoverAmount > b.turnoverAmount; });
            // Positions start at 1 and can be given only once the order is final.
            for (qsizetype i = 0; i < answer.items.size(); ++i)
                answer.items[i].position = i + 1;
            return recordReply(answer);
        }));

    // Not built on turnoverRoute, because the body holds a single day instead of a period. The
    // right to read is that of the store's reports, the same as for turnover.
    backend.route("POST", tenant + QStringLiteral("/stores/{store}/tills/{till}/xzreport/download"),
        [&backend, state](const Request &r, const PathParams &p) {
            if (auto refused = backend.rejectUnlessUser(r))
                return *refused;
            auto store = reportStoreShare(r, p);
            if (auto *refusedStore = std::get_if<Reply>(&store))
                return *refusedStore;
            // A till of another store is as unknown as none.
            const DemoTill *till
                = state->tillOf(p.value(QStringLiteral("store")), p.value(QStringLiteral("till")));
            if (!till)
                return unknownTill();
            // Read after access and till have been checked, so an unreadable date is reported only
            // to someone who may have the report.
            const auto day = reportDay(r);
            if (!day)
                return badRange();
            return pdfFile(zReportLines(*state, *till, *day),
                QStringLiteral("z-report-%1-%2.pdf")
                    .arg(till->till.tillUid, day->toString(Qt::ISODate)));
        });

    backend.route("POST", tenant + QStringLiteral("/reports/cashcontrolreport/stores/{store}"),
        [&backend, state](const Request &r, const PathParams &p) {
            if (auto refused = backend.rejectUnlessUser(r))
                return *refused;
            auto store = reportStoreShare(r, p);
            if (auto *refusedStore = std::get_if<Reply>(&store))
                return *refusedStore;
            const auto day = reportDay(r);
            if (!day)
                return badRange();
            // The other stores have no tills to add up here, so they get a short file saying so.
            // The lookup of the name cannot give null, because reportStoreShare has already turned
            // unknown stores away.
            if (!isDemoStore(p))
                return pdfFile(
                    { QStringLiteral("Kassekontroll per kasse og betalingsmåte"),
                        QString::fromLatin1(reportStore(p.value(QStringLiteral("store")))->name),
                        day->toString(QStringLiteral("dd.MM.yyyy")), QString(),
                        QStringLiteral("Ingen kasser i denne butikken.") },
                    QStringLiteral("cash-control-%1.pdf").arg(day->toString(Qt::ISODate)));
            return pdfFile(cashControlLines(*state, *day),
                QStringLiteral("cash-control-%1.pdf").arg(day->toString(Qt::ISODate)));
        });
}

} // namespace standin::tills
