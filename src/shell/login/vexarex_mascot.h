#pragma once
// Vexarex, the sign-in mascot: our own little character drawn with
// QPainter. Each of its four animations (following the user code, covering
// its eyes, knocking on the screen, looking at its watch) is one progress
// value from 0 to 1; the figure is a pure function of that value, so the
// positions the sign-in form sets (0.15 at rest, the user code's length
// ÷ 30 up to 0.64, 0.3 with the eyes covered) stand exactly.
//
// Time comes from the application clock: a MascotTimeline runs the delayed
// steps and the value animations of one mascot when the clock has reached
// them. A frame timer calls tick() while something is pending (not while
// the kit's animations are off); tests set the clock and call tick().
//
//   auto *mascot = new LoginVexarexFormUserWidget(userCodeEditor, pinEditor);
//   ... clock.set(now.addMSecs(800)); mascot->timeline()->tick();

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QLineEdit;

class MascotTimeline : public QObject {
    Q_OBJECT
public:
    explicit MascotTimeline(QObject *parent = nullptr);

    qint64 now() const;
    // Runs callback once the clock has reached now() + delayMs; an id for
    // cancel().
    int after(qint64 delayMs, std::function<void()> callback);
    void cancel(int id);
    bool isPending(int id) const { return m_timers.count(id) > 0; }

    // Runs every step that is due, and advances every running animation.
    void tick();

Q_SIGNALS:
    void ticked();

private:
    friend class MascotController;
    void animationStarted();
    void reschedule();

    struct Timer {
        qint64 due;
        std::function<void()> callback;
    };
    std::map<int, Timer> m_timers;
    int m_nextId = 1;
    int m_running = 0; // animations under way
    QTimer m_frame;
};

// One animation's value, moved towards a target with an ease-in-out curve.
class MascotController : public QObject {
    Q_OBJECT
public:
    // Owned by the timeline, whatever parent is given.
    MascotController(MascotTimeline &timeline, qint64 durationMs, QObject *parent = nullptr);

    double value() const { return m_value; }
    qint64 duration() const { return m_duration; }
    bool isAnimating() const { return m_target.has_value(); }
    // How often its frames come while it runs; the timeline draws at the
    // pace of the fastest controller running.
    int frameMs() const { return m_frameMs; }
    void setFrameMs(int ms) { m_frameMs = ms; }
    // Stops any animation.
    void setValue(double value);
    // Without a duration: the controller's, scaled by the distance covered.
    void animateTo(double target, std::optional<qint64> durationMs = std::nullopt,
        std::function<void()> onDone = {});
    void forward(std::function<void()> onDone = {})
    {
        animateTo(1.0, m_duration, std::move(onDone));
    }
    void reverse(std::function<void()> onDone = {})
    {
        animateTo(0.0, m_duration, std::move(onDone));
    }
    void stop();

Q_SIGNALS:
    void valueChanged();

private:
    friend class MascotTimeline;
    void advance(qint64 now);

    MascotTimeline &m_timeline;
    qint64 m_duration;
    int m_frameMs;
    double m_value = 0;
    double m_from = 0;
    std::optional<double> m_target;
    qint64 m_start = 0;
    qint64 m_length = 0;
    std::function<void()> m_onDone;
};

enum class VexarexPose { username, password, knocking, watch };

// The figure in one pose at one progress value, drawn in a square.
class VexarexFigureWidget : public QWidget {
    Q_OBJECT
public:
    VexarexFigureWidget(
        VexarexPose pose, MascotController *controller, int size, QWidget *parent = nullptr);

    VexarexPose pose() const { return m_pose; }
    double progress() const;
    // What of the figure is drawn: what the pose moves, or the rest.
    enum class Parts { all, still, moving };
    // Draws only what touches `dirty` (in the painter's coordinates, as
    // the box), or all of it for an empty rectangle.
    static void paintFigure(QPainter &painter, const QRectF &box, VexarexPose pose, double progress,
        const QRectF &dirty = {}, Parts parts = Parts::all);
    // Where anything of the pose moves, over every progress value, in the
    // figure's own 100 x 100 units: a new value repaints only that part (a
    // knock frame repainted the whole figure and every layer beneath it).
    static QRectF movingPart(VexarexPose pose);
    // movingPart in this widget's pixels, with the antialiased edge.
    QRect movingRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VexarexPose m_pose;
    QPointer<MascotController> m_controller;
    // The parts the pose never moves, drawn once for the skin's colour: a
    // frame lays them and draws only what moved over them.
    QImage m_still;
    QColor m_stillSkin;
};

// Knocks after 10 s without input while the user code (or nothing) has
// the focus, rests, and 20 s later looks at its watch; any focus change or
// typing stops it at once. Never takes pointer input.
class VexarexIdleAnimationWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kIdleMs = 10000;
    static constexpr qint64 kWatchDelayMs = 20000;
    // The knock and the look at the watch, which come by themselves every
    // 35 s while a till waits, are drawn at fifteen frames a second: a
    // knock still takes twelve frames, its hand moving at most 6 pixels
    // from one to the next.
    static constexpr int kFrameMs = 66;

    VexarexIdleAnimationWidget(
        MascotTimeline &timeline, QLineEdit *userCode, QWidget *parent = nullptr);
    ~VexarexIdleAnimationWidget() override;

    bool isKnocking() const { return m_knocking; }
    bool isWatching() const { return m_watching; }
    bool isIdleTimerRunning() const;
    MascotController *knockController() const { return m_knock; }
    MascotController *watchController() const { return m_watch; }

private:
    void onUserActivity();
    void restartIdleTimer();
    void startKnockSequence();
    void startWatchSequence();
    void cancelAnimations();
    void render();

    MascotTimeline &m_timeline;
    QPointer<QLineEdit> m_userCode;
    MascotController *m_knock;
    MascotController *m_watch;
    VexarexFigureWidget *m_knockFigure;
    VexarexFigureWidget *m_watchFigure;
    int m_idleTimer = 0;
    int m_watchTimer = 0;
    bool m_knocking = false;
    bool m_watching = false;
};

// The mascot above the user-code form: it follows the user code while it
// is typed and covers its eyes while the PIN field has the focus.
class LoginVexarexFormUserWidget : public QWidget {
    Q_OBJECT
public:
    LoginVexarexFormUserWidget(QLineEdit *userCode, QWidget *pin, QWidget *parent = nullptr);
    ~LoginVexarexFormUserWidget() override;

    // (length ÷ 30) limited to 0.15 .. 0.64.
    static double usernameProgress(int length);

    MascotTimeline *timeline() const { return m_timeline; }
    MascotController *usernameController() const { return m_username; }
    MascotController *passwordController() const { return m_password; }
    VexarexIdleAnimationWidget *idle() const { return m_idle; }
    bool showsUsernameAnimation() const { return m_showUsername; }
    bool isIntroRunning() const { return m_introRunning; }

private:
    void onFocusChanged(QWidget *old, QWidget *now);
    void updateUsernameAnimation();
    void render();

    MascotTimeline *m_timeline;
    QPointer<QLineEdit> m_userCode;
    QPointer<QWidget> m_pin;
    MascotController *m_username;
    MascotController *m_password;
    VexarexFigureWidget *m_usernameFigure;
    VexarexFigureWidget *m_passwordFigure;
    VexarexIdleAnimationWidget *m_idle;
    bool m_showUsername = true;
    bool m_introRunning = true;
};

// The mascot holding its eyes shut, where a PIN is typed on a pad.
class VexarexPasswordEyesClosedWidget : public QWidget {
    Q_OBJECT
public:
    explicit VexarexPasswordEyesClosedWidget(int size, QWidget *parent = nullptr);
    MascotTimeline *timeline() const { return m_timeline; }
    MascotController *controller() const { return m_controller; }

private:
    MascotTimeline *m_timeline;
    MascotController *m_controller;
};
