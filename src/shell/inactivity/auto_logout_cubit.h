#pragma once
// Signs an idle user out: a one-second tick counts the whole seconds since
// the last activity, warns when exactly 10 are left and reports the end.
// The total is the device information's auto-logout duration, read at
// every tick; 0 or -1, or nobody signed in, switch the count off. "Now"
// comes from the application clock, and the tick is a public slot, so a
// test sets the clock and ticks by hand. While a long run the user watches
// holds the count (ActivityHold), every tick starts it again.
//
//   cubit.onResetTimer();      // at sign-in and at every activity
//   cubit.onAppHidden();       // the count pauses while the window is hidden
//   cubit.stop();              // at sign-out: no leftover tick reaches the next user

#include "data/support/cubit/cubit.h"

#include <QDateTime>
#include <QTimer>

#include <functional>
#include <optional>

struct AutoLogoutState {
    enum class Kind { running, warning, finished };
    Kind kind = Kind::running;
    int secondsLeft = 0; // 10 with the warning, else 0

    bool operator==(const AutoLogoutState &) const = default;
    static AutoLogoutState running() { return {}; }
    static AutoLogoutState warning(int seconds) { return { Kind::warning, seconds }; }
    static AutoLogoutState finished() { return { Kind::finished }; }
};

class AutoLogoutCubit : public Cubit<AutoLogoutState> {
    Q_OBJECT
public:
    static constexpr int kWarningLead = 10;

    // durationSeconds and signedIn default to DeviceManager's device
    // information and UserManager.
    explicit AutoLogoutCubit(QObject *parent = nullptr);

    void setDurationSource(std::function<qint64()> duration) { m_duration = std::move(duration); }
    void setSignedInSource(std::function<bool()> signedIn) { m_signedIn = std::move(signedIn); }

    bool isDisabled() const;
    qint64 totalDuration() const;
    bool isTicking() const { return m_ticker.isActive(); }
    // Whole seconds from the restart to the last tick.
    std::optional<qint64> elapsedSeconds() const;

    void onResetTimer();
    void onAppHidden();
    void onAppResumed();
    // Stops the tick and forgets the count, without a state change.
    void stop();

public Q_SLOTS:
    void tick();

private:
    void onClose() override { m_ticker.stop(); }

    QTimer m_ticker;
    std::optional<QDateTime> m_start;
    std::optional<QDateTime> m_lastTick;
    std::function<qint64()> m_duration;
    std::function<bool()> m_signedIn;
};
