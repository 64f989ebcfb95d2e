#pragma once
// The demo store's tills as the stand-in keeps them: each till with its cash
// reports (one per period from opening to closing, the last one current) and
// the figures its reports are made from. Shared by the till and report
// routes of one Backend.

#include "standin_backend.h"

#include "wire/parties/till_schemas.h"
#include "wire/parties/till_status_schemas.h"
#include "wire/sales/order_schemas.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace standin::tills {

struct DemoTill {
    wire::TillResponseSchema till;
    QList<wire::TillCashReportResponseSchema> reports; // oldest first
    int drawerOpenings = 0;

    const wire::TillCashReportResponseSchema *current() const
    {
        return reports.isEmpty() ? nullptr : &reports.last();
    }
    bool isOpen() const { return current() && current()->status == wire::TillStatusENUM::open; }
};

struct TillDemoState {
    QList<DemoTill> tills;
    // The tills of the tenant's other stores, by store uid: listed and
    // reported on, nothing more.
    QHash<QString, QList<DemoTill>> otherStoreTills;
    int reportSerial = 0;
    // False once the device's till link was removed at the backend: the
    // device's own status routes answer "ErrTillNotFound".
    bool deviceTillLinked = true;
    // The orders the stand-in holds (its order book's, filled in where both
    // are registered): the reports of its own day are made from them.
    std::function<QList<wire::OrderResponseSchema>()> orders;

    DemoTill *till(const QString &tillUid);
    // A till of that store, the demo store's included.
    const DemoTill *tillOf(const QString &storeUid, const QString &tillUid);
    QString nextCashreportUid() { return QStringLiteral("demo-cashreport-%1").arg(++reportSerial); }
};

// The demo store's tills and their reports as a JSON document the running
// program keeps across its restarts, and taken back from one (false, and
// the state as it was, when the document is not one of these).
QJsonObject tillsSnapshot(const TillDemoState &state);
bool restoreTills(TillDemoState &state, const QJsonObject &snapshot);

// The ids of the request's path are the demo tenant and store.
bool isDemoStore(const PathParams &params);
Reply unknownStore();
Reply unknownTill();

// The display name of the user whose access token the request carries.
QString signedInDisplayName(const Request &request);

// What one day (or a range of days) sold, in hundredths.
struct Figures {
    qint64 turnover = 0; // VAT included, as sold
    qint64 revenue = 0; // the margin: the turnover less its VAT and the goods' cost
    qint64 discount = 0;
    qint64 count = 0; // items
    qint64 orders = 0;
    qint64 vat = 0; // within the turnover

    qint64 cost() const { return turnover - vat - revenue; }
    // The margin in hundredths of a percent of the turnover less its VAT, as
    // an order's gross profit percentage is and as the client works out a
    // total's, rounded half away from zero.
    qint64 revenuePercent() const;
    Figures part(qint64 percent) const;
    Figures &operator+=(const Figures &other);
    Figures &operator-=(const Figures &other);
};

// The demo store's sales of that day: none on Sundays (closed) and after
// today.
Figures storeDay(QDate day);
// A seller's part of the store's sales: all of it for no seller, none for
// anyone but the demo users, whose two parts add up to the whole.
Figures sellerPart(const Figures &whole, const std::optional<QString> &tenantUserUid);
Figures storeRange(QDate from, QDate to, const std::optional<QString> &tenantUserUid);

// What the orders settled in that store on that day sold, by that seller
// when one is named: the whole order's total, profit and discount, and
// its lines' quantities.
Figures soldOn(const QList<wire::OrderResponseSchema> &orders, const QString &storeUid, QDate day,
    const std::optional<QString> &tenantUserUid);
// A store's sales of a day as the reports give them: the stand-in's own
// day (today) from the orders it settled, the days before from the demo's
// history in the store's share of the demo shop's trade, none after today.
Figures storeSales(const TillDemoState &state, const QString &storeUid, QDate day,
    const std::optional<QString> &tenantUserUid);

void registerReportRoutes(Backend &backend, std::shared_ptr<TillDemoState> state);

// The till state the routes of that backend work on; null before they are registered.
std::shared_ptr<TillDemoState> tillStateOf(const Backend &backend);

// A new period of the till: its report opened now with that float (in
// hundredths) and the counted denominations, by that user.
const wire::TillCashReportResponseSchema &openTill(TillDemoState &state, DemoTill &till,
    qint64 float_, QList<wire::CashDetailSchema> details, QString openedBy);

// The device's till opened for the day, as another device or the morning's
// shift opened it, for a scenario that starts at a till already open: cash
// is refused on a till that is not. Nothing changes when it is open.
void openTheDeviceTill(const Backend &backend, qint64 float_ = 150000);

} // namespace standin::tills
