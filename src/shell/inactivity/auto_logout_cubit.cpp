/*
 * Counts idle seconds from two times, the last restart and the last tick, and emits running,
 * warning or finished. onResetTimer sets both times equal and starts the ticker; tick moves only
 * the second one and compares the difference with the total. Hiding the window stops the ticker,
 * and resuming either reports the end or starts a new count.
 */
#include "shell/inactivity/auto_logout_cubit.h"

#include "data/models/device/device_info_model.h"
#include "data/support/session/activity_hold.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "foundation/clock.h"

AutoLogoutCubit::AutoLogoutCubit(QObject *parent)
    : Cubit(AutoLogoutState::running(), parent)
{
    m_ticker.setInterval(1000);
    connect(&m_ticker, &QTimer::timeout, this, &AutoLogoutCubit::tick);
    m_duration = [] {
        auto &device = DeviceManager::instance();
        if (!device.hasDeviceInfo())
            return qint64(0);
        return DeviceInfo::fromZaduCore(device.deviceInfo()).autoLogoutDurationInSeconds();
    };
    m_signedIn = [] { return UserManager::instance().hasUser(); };
}

qint64 AutoLogoutCubit::totalDuration() const
{
    // An empty duration source gives 0, which isDisabled treats as switched off.
    return m_duration ? m_duration() : 0;
}

bool AutoLogoutCubit::isDisabled() const
{
    const qint64 total = totalDuration();
    return !(m_signedIn && m_signedIn()) || total == 0 || total == -1;
}

std::optional<qint64> AutoLogoutCubit::elapsedSeconds() const
{
    if (!m_start || !m_lastTick)
        return std::nullopt;
    // Whole seconds, the fraction dropped.
    return m_start->msecsTo(*m_lastTick) / 1000;
}

void AutoLogoutCubit::onResetTimer()
{
    if (isDisabled() || isClosed())
        return;
    const QDateTime now = Clock::currentDateTime();
    // Equal times make the elapsed count 0, and start() on a running ticker begins a full second
    // again.
    m_start = now;
    m_lastTick = now;
    m_ticker.start();
    emitState(AutoLogoutState::running());
}

void AutoLogoutCubit::tick()
{
    if (isClosed())
        return;
    // A run the user watches (a long paste behind its count) is activity:
    // the count starts again rather than ending it half way.
    if (ActivityHold::isHeld()) {
        onResetTimer();
        return;
    }
    m_lastTick = Clock::currentDateTime();
    const auto elapsed = elapsedSeconds();
    // After stop() there are no times to compare, so a tick called by hand emits nothing.
    if (!elapsed)
        return;
    const qint64 total = totalDuration();
    // With a total of 300, the tick at 290 warns and the one at 300 finishes. Those between emit
    // nothing, so the warning state stays.
    if (*elapsed == total - kWarningLead) {
        emitState(AutoLogoutState::warning(kWarningLead));
    } else if (*elapsed >= total) {
        m_ticker.stop();
        emitState(AutoLogoutState::finished());
    }
}

void AutoLogoutCubit::onAppHidden()
{
    if (isDisabled())
        return;
    // Fixes the elapsed time at the moment of hiding; onAppResumed judges by this value, without
    // the hidden time.
    m_lastTick = Clock::currentDateTime();
    m_ticker.stop();
}

void AutoLogoutCubit::onAppResumed()
{
    if (isDisabled())
        return;
    const auto elapsed = elapsedSeconds();
    if (elapsed && *elapsed >= totalDuration() && !ActivityHold::isHeld()) {
        emitState(AutoLogoutState::finished());
        return;
    }
    onResetTimer();
}

void AutoLogoutCubit::stop()
{
    m_ticker.stop();
    m_start.reset();
    m_lastTick.reset();
}
