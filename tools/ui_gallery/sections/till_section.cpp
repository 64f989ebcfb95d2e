// The till screens in their states: the status dialog (loading, the till
// link removed, a failed read, open and closed with and without a drawer,
// with store cash reconciliation), the opening form and its error panels,
// the counting help for opening and for closing, the closing form, the
// close report with and without a difference, the withdrawal, the store's
// tills, and the sale home with its statistics. The till state holder here
// is linked to no backend; its states are set straight.

#include "gallery_sections.h"

#include "app_sized_window.h"

#include "api/api_clients.h"
#include "data/repository/reports_repository.h"
#include "data/repository/till_repository.h"
#include "features/stats/stats_page.h"
#include "features/till/close_till_dialog.h"
#include "features/till/close_till_report_dialog.h"
#include "features/till/counting_help.h"
#include "features/till/open_till_dialog.h"
#include "features/till/store_till_status_dialog.h"
#include "features/till/till_cash_withdrawal_dialog.h"
#include "features/till/till_status_dialog.h"

#include <QDateTime>

namespace {

// The kind of cash drawer a till has. GalleryTillCubit::till() turns it into the text in
// cashDrawer, and no drawer becomes an empty text.
enum class Drawer { none, controlled, external };

// The order of the members matters. They are initialised from the top, and both repositories take
// a reference into clients, so clients must come first; it is also destroyed last.
struct GalleryTills {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    TillRepository tills { *clients->coreApi };
    ReportsRepository reports { *clients->coreApi };
};

GalleryTills &repositories()
{
    // Made on first use and never deleted, so the references that dialogs and state holders keep
    // to the repositories stay valid until the program ends. The sections share this one set.
    static GalleryTills *made = new GalleryTills;
    return *made;
}

// A till state holder whose state and device the gallery chooses.
class GalleryTillCubit : public TillCubit {
public:
    // Fills in the device before the holder reaches a dialog, so store, till and denominations are
    // there from the first read.
    GalleryTillCubit(Drawer drawer, bool reconciliation)
        : TillCubit(repositories().tills)
    {
        // Made by the same function that tillIn() uses for the loaded data, so the device and the
        // state describe the same till.
        m_info.till = till(drawer);
        m_info.store.name = QStringLiteral("Demo Store Oslo");
        m_info.store.enableStoreCashReconciliation = reconciliation;
        // Values are in hundredths of a krone: 100 is the 1 krone coin and 100000 the 1000 kroner
        // note. Coins go up to 2000, and notes start at 5000.
        const QList<std::pair<qint64, CurrencyDenominationMaterialENUM>> values {
            { 100, CurrencyDenominationMaterialENUM::coin },
            { 500, CurrencyDenominationMaterialENUM::coin },
            { 1000, CurrencyDenominationMaterialENUM::coin },
            { 2000, CurrencyDenominationMaterialENUM::coin },
            { 5000, CurrencyDenominationMaterialENUM::note },
            { 10000, CurrencyDenominationMaterialENUM::note },
            { 20000, CurrencyDenominationMaterialENUM::note },
            { 50000, CurrencyDenominationMaterialENUM::note },
            { 100000, CurrencyDenominationMaterialENUM::note },
        };
        for (const auto &[value, material] : values)
            m_info.currencyDenominations
                << CurrencyDenomination { QStringLiteral("NOK"), value, material };
    }
    // Dialogs that ask the holder for its device get the gallery's own data here, whatever the
    // machine is set up as.
    DeviceInfo deviceInfo() const override { return m_info; }
    // Opens emitState() to the code below, so a state can be put in place without a request.
    void set(TillState state) { emitState(std::move(state)); }

    static Till till(Drawer drawer)
    {
        Till t;
        t.tillUid = QStringLiteral("demo-till-1");
        t.tillNumber = 1;
        t.name = QStringLiteral("Till 1");
        // A controlled drawer is known by an identifier, an external one by the fixed word
        // "external", and a till without a drawer by an empty text.
        t.cashDrawer = drawer == Drawer::controlled ? QStringLiteral("drawer-1")
            : drawer == Drawer::external            ? QStringLiteral("external")
                                                    : QString();
        return t;
    }

private:
    DeviceInfo m_info;
};

// Builds a cash report with fixed amounts, in hundredths like the denominations. The difference is
// used only for a counted, closed report and is ignored for any other status.
TillCashReport report(TillStatusENUM status, qint64 difference = 0)
{
    TillCashReport r;
    r.cashreportUid = QStringLiteral("cr-1");
    r.status = status;
    r.openAt = QDateTime(QDate(2026, 12, 16), QTime(8, 45));
    r.openByDisplayName = QStringLiteral("Demo Manager");
    r.changeAmount = 155000;
    r.cashRevenueAmount = 412550;
    r.withdrawalAmount = 100000;
    // Whatever is not open gets a closing time and name, and that includes closedNotCounted and
    // unknown.
    if (status != TillStatusENUM::open) {
        r.closedAt = QDateTime(QDate(2026, 12, 16), QTime(20, 10));
        r.closedByDisplayName = QStringLiteral("Demo Seller");
    }
    // Only a counted close has counting results; closedNotCounted keeps these fields as they were
    // constructed.
    if (status == TillStatusENUM::closed) {
        // Change plus revenue less withdrawal is what should be in the drawer, 467550. With a
        // difference of -5000 the counted amount becomes 462550, so the two fields always agree.
        r.countedAmount = 155000 + 412550 - 100000 + difference;
        r.cashDifferenceAmount = difference;
        r.bankdepositAmount = 312050;
    }
    return r;
}

// Chooses the state from what is given: a held report wins, then an error, and with neither the
// read counts as still running. The holder comes back without a parent, so the caller has to pass
// it to owned().
GalleryTillCubit *tillIn(Drawer drawer, std::optional<TillCashReport> held,
    std::optional<QString> error = std::nullopt, bool reconciliation = false)
{
    auto *cubit = new GalleryTillCubit(drawer, reconciliation);
    TillState state;
    if (held)
        state.tillData = AsyncData<TillData>::complete({ GalleryTillCubit::till(drawer), *held });
    else if (error)
        state.tillData = AsyncData<TillData>::failed(*error);
    else
        state.tillData = AsyncData<TillData>::inProgress();
    // The state is in place before a dialog sees the holder, so the dialog is built in its final
    // state.
    cubit->set(state);
    return cubit;
}

template <class Dialog> QWidget *owned(Dialog *dialog, TillCubit *cubit)
{
    // The dialog needs the holder in its constructor, so the holder cannot start as its child. It
    // is adopted afterwards and then deleted together with the dialog.
    cubit->setParent(dialog);
    return dialog;
}

// Leaving out both report and error gives the loading dialog; an error without a report gives the
// failed one.
QWidget *status(Drawer drawer, std::optional<TillCashReport> held,
    std::optional<QString> error = std::nullopt, bool reconciliation = false)
{
    auto *cubit = tillIn(drawer, std::move(held), std::move(error), reconciliation);
    return owned(new TillStatusDialog(cubit), cubit);
}

QWidget *opening(std::optional<QString> error = std::nullopt, bool loading = false)
{
    // A till to be opened is one that was closed, hence the closed report. Loading passes neither
    // report nor error, which tillIn() takes as a running read. The report is wrapped in
    // std::optional because both branches of the conditional need a common type.
    auto *cubit = tillIn(Drawer::controlled,
        loading || error ? std::nullopt : std::optional(report(TillStatusENUM::closed)), error);
    return owned(new OpenTillDialog(cubit), cubit);
}

QWidget *counting(bool closing)
{
    // Counting for closing starts from an open till, counting for opening from a closed one.
    auto *cubit = tillIn(
        Drawer::controlled, report(closing ? TillStatusENUM::open : TillStatusENUM::closed));
    QList<CashDetail> earlier;
    // Only closing starts with earlier counts. The last number in each is count times value: 12
    // coins of 2000 make 24000, and 20 notes of 20000 make 400000.
    if (closing)
        earlier = { { QStringLiteral("NOK"), 2000, CurrencyDenominationMaterialENUM::coin, 12,
                        24000 },
            { QStringLiteral("NOK"), 20000, CurrencyDenominationMaterialENUM::note, 20, 400000 } };
    return owned(new CountingHelpDialog(cubit, earlier), cubit);
}

QWidget *closing()
{
    auto *cubit = tillIn(Drawer::controlled, report(TillStatusENUM::open));
    return owned(new CloseTillDialog(cubit), cubit);
}

QWidget *closeReport(qint64 difference)
{
    // Zero gives the report without a difference; -5000 gives one where less was counted than
    // expected.
    auto *cubit = tillIn(Drawer::controlled, report(TillStatusENUM::closed, difference));
    return owned(new CloseTillReportDialog(cubit), cubit);
}

QWidget *withdrawal()
{
    // This dialog works on a report identifier and the repository alone, so there is no state
    // holder to adopt. The identifier is the one report() uses.
    return new TillCashWithdrawalDialog(QStringLiteral("cr-1"), repositories().tills);
}

QWidget *storeTills()
{
    const AppSizedWindow window;
    // The window is a local and lasts only while the dialog is built and filled; the dialog is
    // what goes back to the caller.
    auto *dialog = window.holding(new StoreTillStatusDialog(repositories().tills, window.window()));
    // Closed before the rows are drawn, so a late answer to a read cannot replace them.
    dialog->cubit()->close();
    QList<StoreTillStatusItem> items;
    // One row for each status, with the counted close first. The loop below runs to 4, so a status
    // added here needs a higher limit there.
    const TillStatusENUM statuses[] = { TillStatusENUM::closed, TillStatusENUM::open,
        TillStatusENUM::closedNotCounted, TillStatusENUM::unknown };
    for (int i = 0; i < 4; ++i) {
        Till till = GalleryTillCubit::till(Drawer::controlled);
        till.tillNumber = i + 1;
        till.name = i == 0 ? QStringLiteral("Front") : QStringLiteral("Till %1").arg(i + 1);
        TillCashReport r = report(statuses[i]);
        // Sets the deposit for each row by itself: the first has an amount and the other three
        // have none.
        r.bankdepositAmount = i == 0 ? std::optional<qint64>(312050) : std::nullopt;
        items << StoreTillStatusItem { till, r };
    }
    // Goes straight to the dialog, since its holder is closed by now.
    dialog->render({ .items = AsyncData<QList<StoreTillStatusItem>>::complete(items) });
    return dialog;
}

QWidget *statistics()
{
    auto *page = new StatsPage(repositories().reports, QStringLiteral("t1"), QStringLiteral("u1"));
    // As with the store's tills, the holder is closed first and the page is then drawn directly.
    page->cubit()->close();
    // The figures move both ways against the earlier period: count goes from 120 to 148 and
    // turnover rises too, while revenue falls from 2012500 to 1843250.
    StatsCompareModel model;
    model.current.count = 148;
    model.current.revenueAmount = 1843250;
    model.current.turnoverAmount = 6420075;
    model.compare.count = 120;
    model.compare.revenueAmount = 2012500;
    model.compare.turnoverAmount = 6100000;
    page->render({ .userStats = AsyncData<StatsCompareModel>::complete(model),
        .dateInterval = StatsDateIntervalOption::lastWeek });
    page->setMinimumWidth(1280);
    return page;
}

QWidget *periodChoice()
{
    // Starts on the same interval that statistics() shows.
    return new StatsDateSelectionDialog(StatsDateIntervalOption::lastWeek);
}

} // namespace

QList<GallerySection> tillGallerySections()
{
    using S = TillStatusENUM;
    // Each entry wraps its call in a lambda, so no dialog or holder is made until the section is
    // asked for. The lambdas capture nothing and can be run more than once.
    return {
        { QStringLiteral("till-status-loading"), QStringLiteral("Till status, loading"),
            [] { return status(Drawer::controlled, std::nullopt); } },
        { QStringLiteral("till-status-not-found"), QStringLiteral("Till status, till link removed"),
            [] {
                // The error text decides which panel appears: "tillNotFound" stands for the
                // removed link, while another text such as "Timeout" is an ordinary failed read.
                return status(Drawer::controlled, std::nullopt, QStringLiteral("tillNotFound"));
            } },
        { QStringLiteral("till-status-error"), QStringLiteral("Till status, read failed"),
            [] { return status(Drawer::controlled, std::nullopt, QStringLiteral("Timeout")); } },
        { QStringLiteral("till-status-open"), QStringLiteral("Till status, open, with drawer"),
            [] { return status(Drawer::controlled, report(S::open)); } },
        { QStringLiteral("till-status-open-external"),
            QStringLiteral("Till status, open, external drawer"),
            [] { return status(Drawer::external, report(S::open)); } },
        { QStringLiteral("till-status-open-no-drawer"),
            QStringLiteral("Till status, open, no drawer"),
            [] { return status(Drawer::none, report(S::open)); } },
        { QStringLiteral("till-status-open-reconciliation"),
            QStringLiteral("Till status, open, store cash reconciliation"),
            [] { return status(Drawer::controlled, report(S::open), std::nullopt, true); } },
        { QStringLiteral("till-status-closed"), QStringLiteral("Till status, closed"),
            [] { return status(Drawer::controlled, report(S::closed)); } },
        { QStringLiteral("till-status-closed-not-counted"),
            QStringLiteral("Till status, closed without counting, no drawer"),
            [] { return status(Drawer::none, report(S::closedNotCounted)); } },
        { QStringLiteral("till-open-form"), QStringLiteral("Opening the till"),
            [] { return opening(); } },
        { QStringLiteral("till-open-loading"), QStringLiteral("Opening the till, loading"),
            [] { return opening(std::nullopt, true); } },
        { QStringLiteral("till-open-not-found"), QStringLiteral("Opening the till, link removed"),
            [] { return opening(QStringLiteral("tillNotFound")); } },
        { QStringLiteral("till-open-error"), QStringLiteral("Opening the till, read failed"),
            [] { return opening(QStringLiteral("Timeout")); } },
        { QStringLiteral("till-counting-open"), QStringLiteral("Counting help for opening"),
            [] { return counting(false); } },
        { QStringLiteral("till-counting-close"), QStringLiteral("Counting help for closing"),
            [] { return counting(true); } },
        { QStringLiteral("till-close-form"), QStringLiteral("Closing the till"),
            [] { return closing(); } },
        { QStringLiteral("till-report-difference"),
            QStringLiteral("Close report with a difference"), [] { return closeReport(-5000); } },
        { QStringLiteral("till-report-no-difference"),
            QStringLiteral("Close report without difference"), [] { return closeReport(0); } },
        { QStringLiteral("till-withdrawal"), QStringLiteral("Cash withdrawal"),
            [] { return withdrawal(); } },
        { QStringLiteral("till-store-status"), QStringLiteral("Store till status"),
            [] { return storeTills(); } },
        { QStringLiteral("sale-home-statistics"), QStringLiteral("Sale home statistics"),
            [] { return statistics(); } },
        { QStringLiteral("sale-statistics-period"), QStringLiteral("Statistics period"),
            [] { return periodChoice(); } },
    };
}
