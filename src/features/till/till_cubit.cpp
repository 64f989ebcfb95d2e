/*
 * Runs the till's operations as coroutines that read or change the till through the repository and
 * publish the outcome as state emissions. Opening and closing share one path: get the held till,
 * settle an earlier unverified attempt, send, and on failure ask the till what really happened. A
 * write counter lets a slow read notice that a newer report was stored meanwhile, and
 * per-operation flags keep a second call of the same kind from starting. The cubit may be
 * destroyed during any wait, so a coroutine tests its life guard before it touches members again.
 */
#include "features/till/till_cubit.h"

#include "data/repository/handle_exception.h"
#include "data/repository/till_repository.h"
#include "data/support/session/user_manager.h"
#include "data/support/session/vivo_dudu.h"
#include "features/shared/device_context.h"
#include "foundation/error_reporter.h"
#include "foundation/exceptions.h"
#include "foundation/secret_masking.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QPointer>

#include <stdexcept>

// Info lines are on by default and debug lines are off, until a logging rule changes it.
Q_LOGGING_CATEGORY(lcTillCubit, "zadu.features.till", QtInfoMsg)

TillState TillState::copyWith(TillStateChanges changes) const
{
    // Starts from a default state, not from a copy of this one, so an operation state that is not
    // named cannot linger. With only openTillState given, a completed closeTillState becomes idle
    // while the till data stays.
    TillState next;
    next.tillData = changes.tillData ? std::move(*changes.tillData) : tillData;
    next.closeTillState = changes.closeTillState.value_or(AsyncState<>::idle());
    next.updateCashReportState = changes.updateCashReportState.value_or(AsyncState<>::idle());
    next.openTillState = changes.openTillState.value_or(AsyncState<>::idle());
    next.openCashdrawerState = changes.openCashdrawerState.value_or(AsyncState<>::idle());
    return next;
}

const CloseTillParams &CloseTillParams::empty()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. Each field is nullopt, which differs from an amount of 0.
    static const CloseTillParams none;
    return none;
}

namespace {

// The failure of a read that needed the till, for an operation without one.
std::exception_ptr noTillHeld()
{
    // Makes the exception pointer without throwing, so it can stand wherever a caught failure
    // would.
    return std::make_exception_ptr(std::runtime_error("no till data is held"));
}

} // namespace

// Marks an operation as running for the life of its coroutine frame; a
// frame that ends after its holder was destroyed touches nothing.
class TillRunningMark {
public:
    // The cubit must be non-null here. The flag is a member pointer, so one class serves the four
    // operations.
    TillRunningMark(TillCubit *cubit, bool TillRunningOperations::*flag)
        : m_cubit(cubit)
        , m_flag(flag)
    {
        m_cubit->m_running.*m_flag = true;
    }
    ~TillRunningMark()
    {
        // The QPointer turns null when the cubit is destroyed, which can happen while the
        // coroutine that owns this mark is still suspended.
        if (m_cubit)
            m_cubit->m_running.*m_flag = false;
    }
    // A copy would clear the flag when it died, while the operation was still running.
    TillRunningMark(const TillRunningMark &) = delete;
    TillRunningMark &operator=(const TillRunningMark &) = delete;

private:
    QPointer<TillCubit> m_cubit;
    bool TillRunningOperations::*m_flag;
};

TillCubit::TillCubit(TillRepository &repository, QObject *parent)
    : Cubit(TillState {}, parent)
    , m_repository(repository)
{
}

// Virtual, so a subclass can supply another device. It is asked again at each use, so nothing here
// holds on to an old till link.
DeviceInfo TillCubit::deviceInfo() const
{
    return shared_device::info();
}

VivoDudu TillCubit::user() const
{
    return UserManager::instance().user();
}

void TillCubit::emitChanges(TillStateChanges changes)
{
    emitState(state().copyWith(std::move(changes)));
}

void TillCubit::emitWrite(TillStateChanges changes)
{
    // Counts before emitting, so a read started by a listener during the emission already carries
    // the new count and is not dropped as stale.
    ++m_writes;
    emitChanges(std::move(changes));
}

// Failures are stored in the result instead of thrown, so exactly one of report and failure is set
// for the callers. After the wait only locals are touched, which is why no life guard is needed
// here.
QCoro::Task<TillCubit::ReadResult> TillCubit::readStatus()
{
    const VivoDudu who = user();
    ReadResult result;
    try {
        auto read = m_repository.getTillCashReportByDeviceInToken(who.storeUid, who.tenantUid);
        result.report = co_await std::move(read);
    } catch (...) {
        result.failure = std::current_exception();
    }
    co_return result;
}

// Rethrows the stored failure to learn its type, so the pointer must not be null. applyRead meets
// this by calling it only when the read gave no report.
void TillCubit::reportReadFailure(const std::exception_ptr &failure)
{
    const DeviceInfo info = deviceInfo();
    QString description;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &e) {
        description = e.toString();
    } catch (const std::exception &e) {
        description = QString::fromUtf8(e.what());
    } catch (...) {
        description = QStringLiteral("unknown failure");
    }
    // The failure text is appended after the arg calls, so a "%1" inside it is not taken for a
    // placeholder.
    ErrorReporter::instance().captureException(
        QStringLiteral("where: TillCubit | tillUid: %1 | tlllNumber: %2 | deviceIdentifier: %3 | ")
                .arg(info.till.tillUid)
                .arg(info.till.tillNumber)
                .arg(info.deviceIdentifier)
            + description,
        currentStackTrace());
}

// The keep argument carries the operation states that must survive this emission, since the ones
// left out become idle. Example: a read starts at count 4, a closing is stored and makes it 5, and
// the read's answer is then discarded.
void TillCubit::applyRead(const ReadResult &read, quint64 writesAtStart, TillStateChanges keep)
{
    // An opening, closing or comment answered since this read began holds a
    // newer report than the read's answer.
    if (m_writes != writesAtStart)
        return;
    if (read.report) {
        const DeviceInfo info = deviceInfo();
        // The identifier is the device's refresh credential: the line tells
        // only whether there is one.
        qCInfo(lcTillCubit).noquote()
            << QStringLiteral("TillCubit: onFetchTill complete, Device Identifier: ")
                + secretPresence(info.deviceIdentifier);
        keep.tillData = AsyncData<TillData>::complete({ info.till, *read.report });
        emitChanges(std::move(keep));
        return;
    }
    // This refusal is an expected answer for a device without a till, so it becomes the marker
    // that isTillNotFound tests and is not sent to the error reporter.
    if (isRefusedWith(read.failure, QStringLiteral("ErrTillNotFound"))) {
        keep.tillData = AsyncData<TillData>::failed(QString::fromLatin1(kTillNotFoundMarker));
        emitChanges(std::move(keep));
        return;
    }
    reportReadFailure(read.failure);
    keep.tillData = AsyncData<TillData>::failed(exceptionMessage(read.failure));
    emitChanges(std::move(keep));
}

// By hand: the till's read counts against its writes, and a till shown stays while read again.
QCoro::Task<> TillCubit::onFetchTill()
{
    const auto alive = lifeGuard();
    // Only a till that is not complete shows progress. This emission also resets the operation
    // states to idle, which is why running operations are tracked in m_running as well.
    if (!state().tillData.isComplete())
        emitChanges({ .tillData = AsyncData<TillData>::inProgress() });
    qCInfo(lcTillCubit).noquote() << "TillCubit: onFetchTill in progress";
    // Must be taken before the wait; taken afterwards it would always match and let an old answer
    // through.
    const quint64 writesAtStart = m_writes;
    const ReadResult read = co_await readStatus();
    if (!alive)
        co_return;
    applyRead(read, writesAtStart);
}

// Answers from the state when it can, and otherwise reads and stores the till on the way. Callers
// pass their own in-progress state as keep, or the read's emission would show their operation as
// idle.
QCoro::Task<TillCubit::Held> TillCubit::heldOrRead(TillStateChanges keep)
{
    if (state().tillData.isComplete() && state().tillData.data)
        co_return Held { state().tillData.data, {} };
    const auto alive = lifeGuard();
    const quint64 writesAtStart = m_writes;
    const ReadResult read = co_await readStatus();
    if (!alive)
        co_return Held {};
    applyRead(read, writesAtStart, std::move(keep));
    // Looks at the state and not at the read, because a read dropped as stale still leaves the
    // newer report there to use.
    if (state().tillData.isComplete() && state().tillData.data)
        co_return Held { state().tillData.data, {} };
    // The read may have succeeded and still leave no data held, so a stand-by failure supplies the
    // text when there is none from the read.
    co_return Held { std::nullopt, exceptionMessage(read.failure ? read.failure : noTillHeld()) };
}

// Compares the till's present report with the one held before the change. It uses only its
// arguments and locals after the wait, and leaves the state and the unverified flags to its
// callers.
QCoro::Task<TillCubit::Check> TillCubit::checkStatusChange(QString sentForReport, bool opening)
{
    const ReadResult read = co_await readStatus();
    Check check;
    // A failed read leaves known false, which callers must keep apart from "known and not made".
    if (!read.report)
        co_return check;
    check.known = true;
    check.report = *read.report;
    // An opening starts a new report and a closing ends the same one. Sent for report A: an
    // opening counts as made when B is open, but not when A is; a closing counts when A is no
    // longer open, but not when B is closed.
    const bool open = read.report->status == TillStatusENUM::open;
    if (opening)
        check.made = open && read.report->cashreportUid != sentForReport;
    else
        check.made = !open && read.report->cashreportUid == sentForReport;
    co_return check;
}

// Has three outcomes: a report when the earlier change went through, an error when that is still
// unknown, and neither when the caller may send. The till is read only if the flag is set.
QCoro::Task<TillCubit::Settled> TillCubit::settleEarlier(
    bool TillCubit::*unverified, QString before, bool opening)
{
    if (!(this->*unverified))
        co_return Settled {};
    const auto alive = lifeGuard();
    const Check check = co_await checkStatusChange(before, opening);
    if (!alive)
        co_return Settled {};
    // The flag stays set here, so the following attempt checks again before sending.
    if (!check.known)
        co_return Settled { std::nullopt, t().tillChangeUnverifiedText() };
    // The till has answered, so the doubt is over whether or not the change was made.
    this->*unverified = false;
    if (check.made)
        co_return Settled { check.report, {} };
    co_return Settled {};
}

// Called after a send threw. It answers either the report that shows the till as wanted or a text
// to show, and sets the flag when the till could not be read.
QCoro::Task<TillCubit::Settled> TillCubit::settleFailure(bool TillCubit::*unverified,
    QString before, bool opening, std::exception_ptr failure, QString notMade)
{
    // A refusal may answer a copy of a change that went through, so
    // whatever failed, the till tells what happened.
    const auto alive = lifeGuard();
    const Check check = co_await checkStatusChange(before, opening);
    if (!alive)
        co_return Settled {};
    // Refused as already open: this very request opened nothing, whichever
    // report the till is on now (one another device began, or the very one
    // this device read), and an earlier attempt of this device was settled
    // before it was sent. The till is open, which is all the opening was
    // for, but the float typed here was not registered.
    if (opening && check.known && check.report.status == TillStatusENUM::open
        && isRefusedWith(failure, QStringLiteral("ErrTillAlreadyOpen")))
        co_return Settled { check.report, {}, true };
    if (check.made)
        co_return Settled { check.report, {} };
    // Unknown whether it went through: the next attempt checks first.
    this->*unverified = !check.known;
    if (!check.known)
        co_return Settled { std::nullopt, t().tillChangeUnverifiedText() };
    // An unanswered request has no useful message of its own, so the caller's text is shown; a
    // refusal shows its own message.
    co_return Settled { std::nullopt,
        isUnansweredFailure(failure) ? std::move(notMade) : exceptionMessage(failure) };
}

// By hand: the till's open, whose write counts against the reads under way.
QCoro::Task<> TillCubit::onOpenTill(OpenTillParams params)
{
    // Both tests are needed: another operation's emission can reset openTillState to idle while
    // this opening still waits.
    if (state().openTillState.isInProgress() || m_running.open)
        co_return;
    // Must be a named local, since an unnamed one would clear the flag at the end of this
    // statement.
    const TillRunningMark running(this, &TillRunningOperations::open);
    const auto alive = lifeGuard();
    // Cleared before each attempt, so lastOpeningFoundItOpen does not repeat the result of an
    // earlier one.
    m_openFoundOpen = false;
    emitChanges({ .openTillState = AsyncState<>::inProgress() });
    const Held held = co_await heldOrRead({ .openTillState = AsyncState<>::inProgress() });
    if (!alive)
        co_return;
    if (!held.data) {
        emitChanges({ .openTillState = AsyncState<>::failed(held.error) });
        co_return;
    }
    // Fixed before sending, as the report that later checks compare with. A read that lands during
    // the send may replace the one in the state.
    const QString before = held.data->cashReport.cashreportUid;
    {
        const Settled earlier = co_await settleEarlier(&TillCubit::m_openUnverified, before, true);
        if (!alive)
            co_return;
        // The earlier opening already did the work, so its report is stored and nothing is sent.
        if (earlier.made) {
            emitWrite(
                { .tillData = AsyncData<TillData>::complete(held.data->copyWith(*earlier.made)),
                    .openTillState = AsyncState<>::complete() });
            co_return;
        }
        if (!earlier.error.isEmpty()) {
            emitChanges({ .openTillState = AsyncState<>::failed(earlier.error) });
            co_return;
        }
    }
    const VivoDudu who = user();
    std::optional<TillCashReport> answer;
    std::exception_ptr failure;
    try {
        auto send = m_repository.setTillStatus(params.cashAmount, params.cashAmount,
            params.cashDetails, TillStatusENUM::open, who.storeUid, who.tenantUid);
        answer = co_await std::move(send);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // A coroutine cannot co_await inside a catch handler, so the failure is kept and settled here.
    if (failure) {
        const Settled settled = co_await settleFailure(
            &TillCubit::m_openUnverified, before, true, failure, t().tillOpeningNotMadeText());
        if (!alive)
            co_return;
        if (settled.made) {
            answer = settled.made;
            // Set before the emission below, so a listener that reacts to the completion can
            // already ask how the till came to be open.
            m_openFoundOpen = settled.byAnother;
        } else {
            emitChanges({ .openTillState = AsyncState<>::failed(settled.error) });
            co_return;
        }
    }
    // Keeps the held till and replaces only its report; data and completion go out in one
    // emission, so no listener sees one without the other.
    emitWrite({ .tillData = AsyncData<TillData>::complete(held.data->copyWith(*answer)),
        .openTillState = AsyncState<>::complete() });
}

// By hand: the till's close, whose write counts against the reads under way.
QCoro::Task<> TillCubit::onCloseTill(CloseTillParams params, TillStatusENUM status)
{
    if (state().closeTillState.isInProgress() || m_running.close)
        co_return;
    const TillRunningMark running(this, &TillRunningOperations::close);
    const auto alive = lifeGuard();
    emitChanges({ .closeTillState = AsyncState<>::inProgress() });
    const Held held = co_await heldOrRead({ .closeTillState = AsyncState<>::inProgress() });
    if (!alive)
        co_return;
    if (!held.data) {
        emitChanges({ .closeTillState = AsyncState<>::failed(held.error) });
        co_return;
    }
    const QString before = held.data->cashReport.cashreportUid;
    const VivoDudu who = user();
    const QString tillUid = held.data->till.tillUid;
    // The closed report as the backend computed it (revenue, difference).
    std::optional<QString> closedReport;
    {
        const Settled earlier
            = co_await settleEarlier(&TillCubit::m_closeUnverified, before, false);
        if (!alive)
            co_return;
        if (!earlier.error.isEmpty()) {
            emitChanges({ .closeTillState = AsyncState<>::failed(earlier.error) });
            co_return;
        }
        if (earlier.made)
            closedReport = earlier.made->cashreportUid;
    }
    std::exception_ptr failure;
    // Skipped when an earlier closing was found to have gone through, so it is not posted twice.
    if (!closedReport) {
        try {
            auto send = m_repository.setTillStatus(params.bankdepositAmount, params.cashAmount,
                params.cashDetails, status, who.storeUid, who.tenantUid,
                params.bankdepositReference);
            closedReport = (co_await std::move(send)).cashreportUid;
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
    }
    if (failure) {
        const Settled settled = co_await settleFailure(
            &TillCubit::m_closeUnverified, before, false, failure, t().tillClosingNotMadeText());
        if (!alive)
            co_return;
        if (!settled.made) {
            emitChanges({ .closeTillState = AsyncState<>::failed(settled.error) });
            co_return;
        }
        closedReport = settled.made->cashreportUid;
        // The same variable serves the fetch below, where a leftover failure would be taken for a
        // failed fetch.
        failure = nullptr;
    }
    std::optional<TillCashReport> report;
    try {
        auto fetch
            = m_repository.getTillCashReport(*closedReport, who.storeUid, who.tenantUid, tillUid);
        report = co_await std::move(fetch);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        emitChanges({ .closeTillState = AsyncState<>::failed(exceptionMessage(failure)) });
        co_return;
    }
    emitWrite({ .tillData = AsyncData<TillData>::complete(held.data->copyWith(*report)),
        .closeTillState = AsyncState<>::complete() });
}

QCoro::Task<> TillCubit::onCloseTillWithoutCounting()
{
    // onCloseTill takes its parameters by value, so the coroutine works on its own copy of the
    // shared empty set.
    co_await onCloseTill(CloseTillParams::empty(), TillStatusENUM::closedNotCounted);
}

std::optional<TillData> TillCubit::heldTill() const
{
    // Data left beside a loading or failed state does not count as held.
    const auto &held = state().tillData;
    return held.isComplete() ? held.data : std::nullopt;
}

QCoro::Task<> TillCubit::onUpdateCashReport(QString comment)
{
    if (state().updateCashReportState.isInProgress() || m_running.update)
        co_return;
    const TillRunningMark running(this, &TillRunningOperations::update);
    // Taken before the wait, so the request and the merge of its answer use the same till and
    // report.
    const std::optional<TillData> data = heldTill();
    // Trims the end only: "a b" followed by two spaces goes from length 5 to 3, leading spaces
    // stay, and a comment of spaces alone becomes empty.
    qsizetype end = comment.size();
    while (end > 0 && comment.at(end - 1).isSpace())
        --end;
    // Captures the repository pointer and copies of the values instead of the cubit, so the
    // request itself does not read cubit members after a wait.
    auto send = [repository = &m_repository, update = CashReportUpdate { comment.left(end) }, data,
                    who = user()]() -> QCoro::Task<TillCashReport> {
        // Thrown inside the coroutine, so a missing till takes the same failure route as a failed
        // request.
        if (!data)
            std::rethrow_exception(noTillHeld());
        co_return co_await repository->updateTillCashReport(update, data->cashReport.cashreportUid,
            who.storeUid, who.tenantUid, data->till.tillUid);
    };
    // The callback dereferences data without a test, because an answer exists only if the check in
    // send found a till.
    co_await run(&TillStateChanges::updateCashReportState, std::move(send),
        [this, data](TillState &next, TillCashReport &answer) {
            // A write: a read that started before it is older than this.
            ++m_writes;
            next.tillData = AsyncData<TillData>::complete(data->copyWith(answer));
        });
}

QCoro::Task<> TillCubit::onOpenCashdrawer()
{
    if (state().openCashdrawerState.isInProgress() || m_running.drawer)
        co_return;
    const TillRunningMark running(this, &TillRunningOperations::drawer);
    auto send = [repository = &m_repository, who = user(), data = heldTill()]() -> QCoro::Task<> {
        if (!data)
            std::rethrow_exception(noTillHeld());
        co_await repository->openCashdrawer(who.storeUid, who.tenantUid, data->till.tillUid);
    };
    // No callback for the answer: opening the drawer changes no report, so the write count stays
    // and reads under way remain valid.
    co_await run(&TillStateChanges::openCashdrawerState, std::move(send));
}
