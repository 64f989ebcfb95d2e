// The demo store's tills: the till list, each till's cash reports, opening
// and closing the device's till (counted or not), cash withdrawals, comments
// and the cash drawer. Closing works out the difference between the counted
// cash and what the drawer should hold.
#include "demo_domains.h"
#include "demo_tills_state.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace standin {

namespace tills {

// Searches only the demo store's own list; the other stores' tills are reached through tillOf. The
// pointer leads into that list, so changes made through it are changes to the state, and it must
// not be kept across anything that replaces the list, as restoreTills does. Null for an unknown
// uid.
DemoTill *TillDemoState::till(const QString &tillUid)
{
    for (auto &entry : tills) {
        if (entry.till.tillUid == tillUid)
            return &entry;
    }
    return nullptr;
}

// Finds a till only under the store it belongs to: the demo store's through till(), another
// store's in otherStoreTills. A Bergen till asked for under the demo store gives null, just as an
// unknown store does. constFind looks the store up without adding an entry for it.
const DemoTill *TillDemoState::tillOf(const QString &storeUid, const QString &tillUid)
{
    if (storeUid == QLatin1StringView(kDemoStore))
        return till(tillUid);
    const auto store = otherStoreTills.constFind(storeUid);
    if (store == otherStoreTills.cend())
        return nullptr;
    for (const auto &entry : *store) {
        if (entry.till.tillUid == tillUid)
            return &entry;
    }
    return nullptr;
}

// Writes the state under the keys restoreTills reads, so a key added here needs its counterpart
// there. The tills of the other stores are not part of the snapshot.
QJsonObject tillsSnapshot(const TillDemoState &state)
{
    QJsonArray tills;
    for (const DemoTill &each : state.tills) {
        QJsonArray reports;
        for (const auto &report : each.reports)
            reports << report.toJson().toQJsonValue();
        tills << QJsonObject { { QStringLiteral("till"), each.till.toJson().toQJsonValue() },
            { QStringLiteral("reports"), reports },
            { QStringLiteral("drawerOpenings"), each.drawerOpenings } };
    }
    return { { QStringLiteral("tills"), tills },
        { QStringLiteral("reportSerial"), state.reportSerial },
        { QStringLiteral("deviceTillLinked"), state.deviceTillLinked } };
}

// Builds the whole list aside before touching the state: a snapshot without a tills array, or one
// whose schemas throw while being read, returns false and leaves the state as it was.
bool restoreTills(TillDemoState &state, const QJsonObject &snapshot)
{
    if (!snapshot.value(QStringLiteral("tills")).isArray())
        return false;
    QList<DemoTill> tills;
    try {
        for (const QJsonValue &value : snapshot.value(QStringLiteral("tills")).toArray()) {
            const QJsonObject object = value.toObject();
            DemoTill each;
            each.till = wire::TillResponseSchema::fromJson(
                object.value(QStringLiteral("till")).toObject());
            for (const QJsonValue &report : object.value(QStringLiteral("reports")).toArray())
                each.reports << wire::TillCashReportResponseSchema::fromJson(report.toObject());
            each.drawerOpenings = object.value(QStringLiteral("drawerOpenings")).toInt();
            tills << each;
        }
    } catch (const std::exception &) {
        return false;
    }
    // From here on nothing can fail. The old list goes away with this assignment, and with it any
    // DemoTill pointer or report reference taken from it before.
    state.tills = std::move(tills);
    state.reportSerial = snapshot.value(QStringLiteral("reportSerial")).toInt();
    // A snapshot without this flag counts as linked, so the routes for the device's own till keep
    // answering after it is restored.
    state.deviceTillLinked = snapshot.value(QStringLiteral("deviceTillLinked")).toBool(true);
    return true;
}

// Tenant and store must both match. The names are those of the path placeholders, so a route that
// wants this check has to call its segments {tenant} and {store}.
bool isDemoStore(const PathParams &params)
{
    return params.value(QStringLiteral("tenant")) == QLatin1StringView(kDemoTenant)
        && params.value(QStringLiteral("store")) == QLatin1StringView(kDemoStore);
}

Reply unknownStore()
{
    return Reply::error(404, QStringLiteral("ErrStoreNotFound"), QStringLiteral("Unknown store"));
}

Reply unknownTill()
{
    return Reply::error(404, QStringLiteral("ErrTillNotFound"), QStringLiteral("Unknown till"));
}

// Takes the user code from the token's middle part, a base64url JSON object whose "sub" is the
// code, and looks up its display name in the users fixture. A code no fixture user has is returned
// as it stands, so a cash report still says who acted.
QString signedInDisplayName(const Request &request)
{
    // Seven characters are the length of "Bearer ". A missing or shorter header leaves an empty
    // array, which splits into a single part and so fails the test for three parts below.
    const QList<QByteArray> parts = request.header("Authorization").mid(7).split('.');
    const QString userCode = parts.size() == 3
        ? QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding))
              .object()
              .value(QStringLiteral("sub"))
              .toString()
        : QString();
    const auto users = QJsonDocument::fromJson(Backend::fixture(QStringLiteral("users")))
                           .object()
                           .value(QStringLiteral("users"))
                           .toArray();
    for (const auto &entry : users) {
        const auto user = entry.toObject().value(QStringLiteral("tenantUser")).toObject();
        if (user.value(QStringLiteral("userCode")).toString() == userCode)
            return user.value(QStringLiteral("displayName")).toString();
    }
    return userCode;
}

} // namespace tills

namespace {

using namespace tills;

// The day and time are the machine's local ones and are stored as UTC. With the clock on Norwegian
// winter time, 8:45 becomes 07:45 UTC; readers must convert back to local time to get the same
// day.
wire::DateTime at(const QDate &day, int hour, int minute)
{
    return wire::DateTime::fromQDateTime(QDateTime(day, QTime(hour, minute)).toUTC());
}

wire::DateTime now()
{
    return wire::DateTime::fromQDateTime(QDateTime::currentDateTimeUtc());
}

// Amounts are in øre, and 5000 (50 kr) is the smallest note. Six pieces of 5000 make a note line
// of 30000; ten pieces of 2000 make a coin line of 20000.
wire::CashDetailSchema counted(qint64 denomination, qint64 pieces)
{
    wire::CashDetailSchema detail;
    detail.currencyCode = QStringLiteral("NOK");
    detail.denomination = denomination;
    detail.material = denomination >= 5000 ? wire::CurrencyDenominationMaterialENUM::note
                                           : wire::CurrencyDenominationMaterialENUM::coin;
    detail.quantityCounted = pieces;
    detail.amount = denomination * pieces;
    return detail;
}

// The float a till starts the day with: 1 500 kr in notes and coins.
QList<wire::CashDetailSchema> startingFloat()
{
    return { counted(100, 50), counted(500, 20), counted(1000, 20), counted(2000, 10),
        counted(5000, 6), counted(10000, 5), counted(20000, 1) };
}

// Sums the line amounts, which already hold denomination times pieces; an empty list gives 0.
qint64 total(const QList<wire::CashDetailSchema> &details)
{
    qint64 sum = 0;
    for (const auto &detail : details)
        sum += detail.amount;
    return sum;
}

// Builds a fresh state whose days count from the current date, so there is a closed day yesterday
// and an open till today whenever the program runs. The order in which the tills are appended is
// the order the till list answers in.
std::shared_ptr<TillDemoState> seed()
{
    auto state = std::make_shared<TillDemoState>();
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);

    // Till 1 is the device's own (as in the device information); it was
    // closed last night and waits to be opened.
    DemoTill front;
    // The device's till comes from the device_info fixture. Its uid there has to be the one in
    // kDemoTill, because the routes without a till in the path look it up by that constant.
    front.till = wire::TillResponseSchema::fromJson(
        QJsonDocument::fromJson(Backend::fixture(QStringLiteral("device_info")))
            .object()
            .value(QStringLiteral("tillInfo"))
            .toObject());
    wire::TillCashReportResponseSchema lastNight;
    lastNight.cashreportUid = state->nextCashreportUid();
    lastNight.openAt = at(yesterday, 8, 45);
    lastNight.openByDisplayName = QStringLiteral("Demo Manager");
    lastNight.cashDetailsAtOpen = startingFloat();
    lastNight.changeAmount = total(lastNight.cashDetailsAtOpen);
    lastNight.cashRevenueAmount = 412550;
    lastNight.withdrawalAmount = 100000;
    lastNight.closedAt = at(yesterday, 20, 10);
    lastNight.closedByDisplayName = QStringLiteral("Demo Seller");
    lastNight.countedAmount = 462050;
    // Counted minus expected, where expected is float plus cash sales minus withdrawals, the same
    // sum changeStatus makes. The two optionals can be dereferenced because they were set just
    // above.
    lastNight.cashDifferenceAmount = *lastNight.countedAmount
        - (lastNight.changeAmount + lastNight.cashRevenueAmount - *lastNight.withdrawalAmount);
    lastNight.bankdepositAmount = 312050;
    lastNight.bankdepositReference
        = QStringLiteral("NG-%1").arg(yesterday.toString(QStringLiteral("yyyyMMdd")));
    lastNight.comment = QStringLiteral("5 kr short, counted twice");
    lastNight.status = wire::TillStatusENUM::closed;
    front.reports << lastNight;
    state->tills << front;

    // Till 2 by the exit has a cash drawer and has been open since morning.
    DemoTill exit;
    // Only the till data is copied, not the DemoTill around it, so this till starts without the
    // first one's reports.
    exit.till = front.till;
    exit.till.tillUid = QStringLiteral("demo-till-2");
    exit.till.tillNumber = 2;
    exit.till.name = QStringLiteral("Till 2");
    exit.till.cashDrawer = QStringLiteral("demo-cashdrawer-2");
    exit.till.lastOrderNumber = QString();
    wire::TillCashReportResponseSchema morning;
    morning.cashreportUid = state->nextCashreportUid();
    morning.openAt = at(today, 8, 50);
    morning.openByDisplayName = QStringLiteral("Demo Seller");
    morning.cashDetailsAtOpen = startingFloat();
    morning.changeAmount = total(morning.cashDetailsAtOpen);
    morning.cashRevenueAmount = 184500;
    morning.status = wire::TillStatusENUM::open;
    exit.reports << morning;
    state->tills << exit;

    // Tills 4 and 3 in the back office: listed by the backend in that
    // order, one closed last night, one closed without counting today.
    DemoTill office = front;
    office.till.tillUid = QStringLiteral("demo-till-4");
    office.till.tillNumber = 4;
    office.till.name = QStringLiteral("Back office");
    office.till.cashDrawer = QStringLiteral("demo-cashdrawer-4");
    // The copy of the first till brought its cash report along; it has to go before this till gets
    // a report of its own, or the till would have two.
    office.reports.clear();
    wire::TillCashReportResponseSchema officeDay = lastNight;
    officeDay.cashreportUid = state->nextCashreportUid();
    officeDay.cashRevenueAmount = 98000;
    officeDay.withdrawalAmount = 5000;
    officeDay.bankdepositAmount = 50000;
    office.reports << officeDay;
    state->tills << office;

    DemoTill kiosk = front;
    kiosk.till.tillUid = QStringLiteral("demo-till-3");
    kiosk.till.tillNumber = 3;
    kiosk.till.name = QStringLiteral("Kiosk");
    // An empty cashDrawer is what makes the cash drawer route answer 409 for this till.
    kiosk.till.cashDrawer = QString();
    kiosk.reports.clear();
    wire::TillCashReportResponseSchema kioskDay;
    kioskDay.cashreportUid = state->nextCashreportUid();
    kioskDay.openAt = at(today, 9, 0);
    kioskDay.openByDisplayName = QStringLiteral("Demo Seller");
    kioskDay.cashRevenueAmount = 0;
    kioskDay.closedAt = at(today, 12, 30);
    kioskDay.closedByDisplayName = QString();
    // Closed without counting: countedAmount stays unset, which the Z report prints as "-" and not
    // as an amount of zero.
    kioskDay.status = wire::TillStatusENUM::closedNotCounted;
    kiosk.reports << kioskDay;
    state->tills << kiosk;

    // Bergen's one till, so that a till chosen for Oslo can be seen not to
    // travel with a change of store.
    DemoTill bergen = kiosk;
    bergen.till.tillUid = QStringLiteral("demo-till-bergen-1");
    bergen.till.tillNumber = 1;
    bergen.till.name = QStringLiteral("Bergen 1");
    // Indexing creates the store's list on first use. The key is what the till list route and
    // tillOf look under; a store without an entry here is unknown to the list route.
    state->otherStoreTills[QStringLiteral("demo-store-bergen")] << bergen;
    return state;
}

// Tells "no details sent" (nullopt) from "an empty list sent". An entry the schema cannot read
// throws, so the caller has to catch; changeStatus turns that into a 400.
std::optional<QList<wire::CashDetailSchema>> cashDetailsOf(const QJsonObject &body)
{
    if (!body.value(QStringLiteral("cashDetails")).isArray())
        return std::nullopt;
    QList<wire::CashDetailSchema> details;
    for (const auto &entry : body.value(QStringLiteral("cashDetails")).toArray())
        details << wire::CashDetailSchema::fromJson(entry.toObject());
    return details;
}

// JSON numbers arrive as doubles and are cut to whole øre, so 1250.9 becomes 1250. A missing key
// or a value that is not a number gives 0, which the withdrawal route then refuses as not above
// zero.
qint64 amountOf(const QJsonObject &body, const char *key)
{
    return qint64(body.value(QLatin1StringView(key)).toDouble());
}

} // namespace

// Appends a new open report and returns a reference into the till's list, good until that list
// next changes. It does not test whether the till is already open; both callers in this file do so
// first, and a new caller must too.
const wire::TillCashReportResponseSchema &tills::openTill(TillDemoState &state, DemoTill &till,
    qint64 float_, QList<wire::CashDetailSchema> details, QString openedBy)
{
    wire::TillCashReportResponseSchema report;
    report.cashreportUid = state.nextCashreportUid();
    report.openAt = now();
    report.openByDisplayName = std::move(openedBy);
    report.changeAmount = float_;
    report.cashDetailsAtOpen = std::move(details);
    report.status = wire::TillStatusENUM::open;
    till.reports << report;
    return till.reports.last();
}

// Opens the device's till without a request, so the seller's name is fixed and there are no cash
// details. Does nothing when the backend has no till state, the till is missing, or it is open
// already, so calling it twice adds one report.
void tills::openTheDeviceTill(const Backend &backend, qint64 float_)
{
    const auto state = tillStateOf(backend);
    DemoTill *till = state ? state->till(QString::fromLatin1(kDemoTill)) : nullptr;
    if (!till || till->isOpen())
        return;
    openTill(*state, *till, float_, {}, QStringLiteral("Demo Seller"));
}

namespace {

// Opens or closes the till as the request body says.
Reply changeStatus(TillDemoState &state, DemoTill &till, const Request &request)
{
    // The body is read and checked in full before the till is touched, so a refused request leaves
    // no half-changed report behind.
    const auto body = request.json().toObject();
    const auto status = wire::enumFromWireString<wire::TillStatusENUM>(
        body.value(QStringLiteral("status")).toString());
    std::optional<QList<wire::CashDetailSchema>> details;
    // Parsed ahead of the status test: a body with both unreadable details and an unknown status
    // is answered with ErrInvalidCashDetails.
    try {
        details = cashDetailsOf(body);
    } catch (const std::exception &) {
        return Reply::error(400, QStringLiteral("ErrInvalidCashDetails"),
            QStringLiteral("Unreadable cash details"));
    }
    if (!status)
        return Reply::error(
            400, QStringLiteral("ErrInvalidTillStatus"), QStringLiteral("Unknown till status"));

    // For opening, "cashAmount" is the float; for a counted closing further down, the same key is
    // the counted cash.
    if (*status == wire::TillStatusENUM::open) {
        if (till.isOpen())
            return Reply::error(
                409, QStringLiteral("ErrTillAlreadyOpen"), QStringLiteral("The till is open"));
        return recordReply(openTill(state, till, amountOf(body, "cashAmount"),
            details.value_or(QList<wire::CashDetailSchema>()), signedInDisplayName(request)));
    }

    // From here the status is some kind of closing, counted or not, and both need an open till.
    if (!till.isOpen())
        return Reply::error(
            409, QStringLiteral("ErrTillNotOpen"), QStringLiteral("The till is not open"));
    // openTill appends, so the open report is the last one. The reference lets the lines below
    // change it in place.
    auto &report = till.reports.last();
    report.status = *status;
    report.closedAt = now();
    report.closedByDisplayName = signedInDisplayName(request);
    report.bankdepositAmount = amountOf(body, "bankdepositAmount");
    report.bankdepositReference = body.value(QStringLiteral("bankdepositReference")).toString();
    // Only a counted closing has an amount to compare. With any other status the counted amount,
    // the difference and the closing details stay as they were.
    if (*status == wire::TillStatusENUM::closed) {
        // Example in øre: float 100000, cash sales 50000 and withdrawals 20000 give 130000
        // expected. Counting 129500 gives a difference of -500, so a negative figure means cash is
        // missing.
        const qint64 expected
            = report.changeAmount + report.cashRevenueAmount - report.withdrawalAmount.value_or(0);
        report.countedAmount = amountOf(body, "cashAmount");
        report.cashDifferenceAmount = *report.countedAmount - expected;
        report.cashDetailsAtClose = details.value_or(QList<wire::CashDetailSchema>());
    }
    return recordReply(report);
}

// Returns the address of the element in the till's list, not of a copy. The comment and withdrawal
// routes compare it with current() to tell the running report from older ones, which works only by
// address.
wire::TillCashReportResponseSchema *reportOf(DemoTill &till, const QString &cashreportUid)
{
    for (auto &report : till.reports) {
        if (report.cashreportUid == cashreportUid)
            return &report;
    }
    return nullptr;
}

// For a report the till does have but which is no longer its current one; a uid the till does not
// know gets the 404 of unknownCashReport.
Reply notCurrentReport()
{
    return Reply::error(409, QStringLiteral("ErrCashReportNotCurrent"),
        QStringLiteral("The cash report is not the till's current one"));
}

Reply unknownCashReport()
{
    return Reply::error(
        404, QStringLiteral("ErrCashReportNotFound"), QStringLiteral("Unknown cash report"));
}

} // namespace

namespace tills {

namespace {
// Connects a backend with its state for code that holds only the backend. The pointers are weak,
// so the map does not keep a state alive; the route handlers own it.
QHash<const Backend *, std::weak_ptr<TillDemoState>> &registry()
{
    static QHash<const Backend *, std::weak_ptr<TillDemoState>> states;
    return states;
}
} // namespace

// Null for a backend that was never registered or whose state is gone, so callers must test the
// result. While they hold it, the state stays alive.
std::shared_ptr<TillDemoState> tillStateOf(const Backend &backend)
{
    return registry().value(&backend).lock();
}

} // namespace tills

// Gives this backend a seeded state of its own, so two backends do not see each other's tills, and
// hands that state to each route through a shared pointer.
void registerTillDemo(Backend &backend)
{
    auto state = seed();
    tills::registry().insert(&backend, state);
    // Without this, a later backend created at the same address would find the old entry. The
    // lambda keeps the address only as a key, since the object is already being destroyed when the
    // signal comes.
    QObject::connect(
        &backend, &QObject::destroyed, [key = &backend] { tills::registry().remove(key); });
    const QString store
        = backend.baseUrl().path() + QStringLiteral("/tenants/{tenant}/stores/{store}");

    // Runs the handler for a known till of the demo store.
    auto forTill = [&backend, state](auto handler) {
        // The checks run from general to particular: signed in, demo store, linked device, known
        // till. The handler therefore gets a till that exists. It must return a Reply, because the
        // lambda's return type is deduced and has to agree in each branch.
        return [&backend, state, handler](const Request &r, const PathParams &p) {
            if (auto refused = backend.rejectUnlessUser(r))
                return *refused;
            if (!isDemoStore(p))
                return unknownStore();
            // Without a till in the path the device token names the device's own.
            if (!p.contains(QStringLiteral("till")) && !state->deviceTillLinked)
                return unknownTill();
            // The /till/status paths carry no till, so they fall back to the device's own.
            const QString tillUid = p.value(QStringLiteral("till"), QLatin1StringView(kDemoTill));
            DemoTill *till = state->till(tillUid);
            if (!till)
                return unknownTill();
            return handler(r, p, *till);
        };
    };

    // Does not go through forTill, which refuses other stores: this list also answers for those in
    // otherStoreTills.
    backend.route("GET", store + QStringLiteral("/tills"),
        [&backend, state](const Request &r, const PathParams &p) {
            if (auto refused = backend.rejectUnlessUser(r))
                return *refused;
            const QString storeUid = p.value(QStringLiteral("store"));
            if (!isDemoStore(p) && !state->otherStoreTills.contains(storeUid))
                return unknownStore();
            wire::TillListResponse list;
            for (const auto &till : isDemoStore(p) ? std::as_const(state->tills)
                                                   : state->otherStoreTills.value(storeUid))
                list.items << till.till;
            // The answer is one page holding the whole list, so page size and total count are both
            // the number of tills.
            list.paging.pageNumber = 1;
            list.paging.pageSize = list.items.size();
            list.paging.totalCount = list.items.size();
            return recordReply(list);
        });

    backend.route("GET", store + QStringLiteral("/tills/{till}"),
        forTill([](const Request &, const PathParams &, DemoTill &till) {
            return recordReply(till.till);
        }));

    // The current cash report, of a given till or of the device's own.
    auto currentReport = [](const Request &, const PathParams &, DemoTill &till) {
        // A till without any cash report has no current one and answers 404.
        if (!till.current())
            return unknownCashReport();
        return recordReply(*till.current());
    };
    backend.route("GET", store + QStringLiteral("/tills/{till}/status"), forTill(currentReport));
    backend.route("GET", store + QStringLiteral("/till/status"), forTill(currentReport));

    // Opening and closing exist only for the device's own till; the path names no other, and an
    // unlinked device is turned away in forTill.
    backend.route("POST", store + QStringLiteral("/till/status"),
        forTill([state](const Request &r, const PathParams &, DemoTill &till) {
            return changeStatus(*state, till, r);
        }));

    // Older reports can be read here too; it is changing them that the next two routes refuse.
    backend.route("GET", store + QStringLiteral("/tills/{till}/cashreports/{cashreport}"),
        forTill([](const Request &, const PathParams &p, DemoTill &till) {
            const auto *report = reportOf(till, p.value(QStringLiteral("cashreport")));
            return report ? recordReply(*report) : unknownCashReport();
        }));

    backend.route("PUT", store + QStringLiteral("/tills/{till}/cashreports/{cashreport}"),
        forTill([](const Request &r, const PathParams &p, DemoTill &till) {
            auto *report = reportOf(till, p.value(QStringLiteral("cashreport")));
            if (!report)
                return unknownCashReport();
            if (report != till.current())
                return notCurrentReport();
            // A body without a comment stores an empty string, which clears an earlier one.
            report->comment = r.json().toObject().value(QStringLiteral("comment")).toString();
            return recordReply(*report);
        }));

    backend.route("POST",
        store + QStringLiteral("/tills/{till}/cashreports/{cashreport}/withdrawals"),
        forTill([](const Request &r, const PathParams &p, DemoTill &till) {
            auto *report = reportOf(till, p.value(QStringLiteral("cashreport")));
            if (!report)
                return unknownCashReport();
            if (report != till.current())
                return notCurrentReport();
            // The current report may already be closed, so being current is not enough to take
            // cash out.
            if (report->status != wire::TillStatusENUM::open)
                return Reply::error(409, QStringLiteral("ErrCashReportClosed"),
                    QStringLiteral("Cash can only be taken from an open till"));
            const qint64 amount = amountOf(r.json().toObject(), "amount");
            if (amount <= 0)
                return Reply::error(400, QStringLiteral("ErrInvalidAmount"),
                    QStringLiteral("The amount must be above zero"));
            // Withdrawals add up: 20000 and then 5000 leave 25000 on the report. The sum lowers
            // the expected cash when the till is closed with a count.
            report->withdrawalAmount = report->withdrawalAmount.value_or(0) + amount;
            return Reply::empty(204);
        }));

    backend.route("POST", store + QStringLiteral("/tills/{till}/cashdrawer"),
        forTill([](const Request &, const PathParams &, DemoTill &till) {
            if (till.till.cashDrawer.isEmpty())
                return Reply::error(409, QStringLiteral("ErrTillHasNoCashDrawer"),
                    QStringLiteral("The till has no cash drawer"));
            // Nothing is opened; the count records that it was asked for and is saved in the
            // snapshot.
            ++till.drawerOpenings;
            return Reply::empty(204);
        }));

    // The report routes get the same state object, so a Z report shows what was opened, withdrawn
    // and closed through the routes above.
    registerReportRoutes(backend, state);
}

} // namespace standin
