#pragma once
// The device's till and its current cash report, held once for the whole
// application, and every till operation against the backend: reading the
// status, opening with a counted float, closing (counted, or not counted),
// the closing comment and the cash drawer. Dialogs follow one operation
// state each; every emission names the operation states it sets, the
// others fall back to idle, so a listener sees each completion once.
//
//   startFlow(this, tillCubit->onOpenTill({ .cashAmount = 150000 }));
//   tillCubit->listen(this, [](const TillState &previous, const TillState &current) { ... });
//
// Two rules keep the money right. A till operation that needs the till
// (open, close) reads it first when none is held and sends nothing when
// that read fails, so the backend never changes a till the screen reports
// as failed. A status change whose answer was lost (no answer, a gateway
// 502 to 504) is never sent again blindly: the next attempt reads the till
// first and reports the change as done when the backend already made it.
// A read answer is applied only when no write of the till data happened
// since that read started, so an old answer never hides a newer report.

#include "data/models/device/device_info_model.h"
#include "data/models/device/till_model.h"
#include "data/repository/handle_exception.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/enums/client_enums.h"

#include <QList>
#include <QString>

#include <exception>
#include <optional>

class TillRepository;
struct VivoDudu;

struct TillData {
    Till till = {};
    TillCashReport cashReport = {};

    TillData copyWith(TillCashReport report) const { return { till, std::move(report) }; }
    bool operator==(const TillData &) const = default;
};

// The text error of a read that found no till linked to the device.
inline constexpr auto kTillNotFoundMarker = "tillNotFound";

struct TillStateChanges;

struct TillState {
    AsyncData<TillData> tillData = {};
    AsyncState<> closeTillState = {};
    AsyncState<> updateCashReportState = {};
    AsyncState<> openTillState = {};
    AsyncState<> openCashdrawerState = {};

    bool operator==(const TillState &) const = default;

    // tillData is kept when not given; each operation state not given
    // becomes idle.
    TillState copyWith(TillStateChanges changes) const;

    bool isTillNotFound() const
    {
        return tillData.isError() && tillData.error == QLatin1StringView(kTillNotFoundMarker);
    }
    // The held report's status; unknown while none is held.
    TillStatusENUM heldStatus() const
    {
        return tillData.isComplete() && tillData.data ? tillData.data->cashReport.status
                                                      : TillStatusENUM::unknown;
    }
};

struct TillStateChanges {
    std::optional<AsyncData<TillData>> tillData = {};
    std::optional<AsyncState<>> closeTillState = {};
    std::optional<AsyncState<>> updateCashReportState = {};
    std::optional<AsyncState<>> openTillState = {};
    std::optional<AsyncState<>> openCashdrawerState = {};
};

struct OpenTillParams {
    qint64 cashAmount = 0; // the counted float, hundredths
    QList<CashDetail> cashDetails = {}; // empty when not counted by denomination
    bool operator==(const OpenTillParams &) const = default;
};

struct CloseTillParams {
    std::optional<qint64> bankdepositAmount = {};
    std::optional<qint64> cashAmount = {};
    std::optional<QString> bankdepositReference = {};
    std::optional<QList<CashDetail>> cashDetails = {};
    bool operator==(const CloseTillParams &) const = default;

    // Closing without amounts.
    static const CloseTillParams &empty();
};

struct TillRunningOperations {
    bool open = false;
    bool close = false;
    bool update = false;
    bool drawer = false;
};

class TillCubit : public Cubit<TillState> {
    Q_OBJECT
public:
    explicit TillCubit(TillRepository &repository, QObject *parent = nullptr);

    QCoro::Task<> onFetchTill();
    QCoro::Task<> onOpenTill(OpenTillParams params);
    // The last opening found the till open already (opened elsewhere while
    // this device held it closed): nothing of its float was registered.
    bool lastOpeningFoundItOpen() const { return m_openFoundOpen; }
    QCoro::Task<> onCloseTill(
        CloseTillParams params, TillStatusENUM status = TillStatusENUM::closed);
    QCoro::Task<> onCloseTillWithoutCounting();
    QCoro::Task<> onUpdateCashReport(QString comment);
    QCoro::Task<> onOpenCashdrawer();

    // The linked device's information (its till, store and denominations).
    virtual DeviceInfo deviceInfo() const;
    VivoDudu user() const;
    TillRepository &repository() const { return m_repository; }

private:
    struct ReadResult {
        std::optional<TillCashReport> report;
        std::exception_ptr failure;
    };
    // Reads the till's status without touching the state.
    QCoro::Task<ReadResult> readStatus();
    // Writes tillData from a read; dropped when a write came after the read began.
    void applyRead(const ReadResult &read, quint64 writesAtStart, TillStateChanges keep = {});
    struct Held {
        std::optional<TillData> data;
        QString error; // the read's failure text when there is no data
    };
    // The held data, read first when none is held.
    QCoro::Task<Held> heldOrRead(TillStateChanges keep);
    // The till as read, or none while it is not (yet) known.
    std::optional<TillData> heldTill() const;
    // After a status change lost its answer: the till's report now, and
    // whether it shows the change made (the status is `done` on the report
    // the change was sent for, or a new one).
    struct Check {
        bool known = false;
        bool made = false;
        TillCashReport report;
    };
    QCoro::Task<Check> checkStatusChange(QString sentForReport, bool opening);
    // Whether a change whose answer was lost went through: the report that
    // shows it made, or else the text to show (empty when the change may be
    // sent again). `unverified` is the flag that marks the change's kind.
    struct Settled {
        std::optional<TillCashReport> made;
        QString error;
        // Made by another: the till is as wanted, but not by this change.
        bool byAnother = false;
    };
    // Before sending: settles an earlier attempt still unverified.
    QCoro::Task<Settled> settleEarlier(bool TillCubit::*unverified, QString before, bool opening);
    // After a failed send; `notMade` is the text for an unanswered change
    // the till shows not made.
    QCoro::Task<Settled> settleFailure(bool TillCubit::*unverified, QString before, bool opening,
        std::exception_ptr failure, QString notMade);
    void emitChanges(TillStateChanges changes);
    void emitWrite(TillStateChanges changes);
    void reportReadFailure(const std::exception_ptr &failure);

    TillRepository &m_repository;
    // By hand: the till's writes answered so far; a read begun before one of them is stale.
    quint64 m_writes = 0;
    // Which operations run; kept apart from the state, whose operation
    // states another kind's emission resets to idle.
    TillRunningOperations m_running;
    friend class TillRunningMark;
    // The last opening or closing lost its answer: check before sending again.
    bool m_openUnverified = false;
    bool m_openFoundOpen = false;
    bool m_closeUnverified = false;
};
