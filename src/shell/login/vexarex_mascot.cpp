/*
 * Moves and draws the mascot in a loop driven by one timer. A tick advances the value animations,
 * whose valueChanged signals make the figures repaint their moving part, then runs the delayed
 * steps that are due and arms the timer for the next frame or step. The widgets chain their
 * behaviour through completion callbacks and delayed steps: intro, knock, rest, look at the watch,
 * and back to waiting. Widgets of one mascot share a timeline, which owns their controllers, so it
 * has to exist before them. Focus and text changes of the sign-in fields choose the figure shown
 * and restart the waiting.
 */
#include "shell/login/vexarex_mascot.h"

#include "foundation/clock.h"
#include "ui/display/animations.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QEasingCurve>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Thirty frames a second, as vector animations of this kind are drawn,
// while the mascot answers the user: sixty doubled what each of its frames
// cost a waiting till and showed nothing more.
constexpr int kFrameMs = 33;
constexpr double kPi = 3.14159265358979323846;
} // namespace

MascotTimeline::MascotTimeline(QObject *parent)
    : QObject(parent)
{
    // Single shot, because reschedule() picks a new interval after each tick: a frame's length
    // while something animates, a longer sleep while only steps are pending.
    m_frame.setSingleShot(true);
    connect(&m_frame, &QTimer::timeout, this, &MascotTimeline::tick);
}

qint64 MascotTimeline::now() const
{
    return Clock::currentDateTime().toMSecsSinceEpoch();
}

// Ids start at 1, so 0 is free to mean "no timer" in the widgets. A callback may call after() or
// cancel() itself.
int MascotTimeline::after(qint64 delayMs, std::function<void()> callback)
{
    const int id = m_nextId++;
    m_timers.emplace(id, Timer { now() + delayMs, std::move(callback) });
    reschedule();
    return id;
}

// An unknown id, 0 included, is ignored. The frame timer is left as it is: at worst it wakes once
// for nothing and tick() arms it anew.
void MascotTimeline::cancel(int id)
{
    m_timers.erase(id);
}

void MascotTimeline::animationStarted()
{
    reschedule();
}

// The time is read once, so everything in this pass is judged against the same moment. An
// animation started during the pass may have a slightly later start; advance() clamps that
// negative elapsed time to 0.
void MascotTimeline::tick()
{
    const qint64 at = now();
    // Animations first, so a step due at the same moment sees them ended.
    const auto controllers = findChildren<MascotController *>();
    for (MascotController *controller : controllers)
        controller->advance(at);
    // The earliest step is searched afresh each round, since a callback may have added or
    // cancelled others. Steps due at the same moment run in the order they were added, because the
    // map is sorted by id and min_element returns the first of equals.
    for (;;) {
        auto due = std::min_element(m_timers.begin(), m_timers.end(),
            [](const auto &a, const auto &b) { return a.second.due < b.second.due; });
        if (due == m_timers.end() || due->second.due > at)
            break;
        // Taken out and erased before the call: the callback may change m_timers, and its own id
        // must no longer count as pending while it runs.
        auto callback = std::move(due->second.callback);
        m_timers.erase(due);
        callback();
    }
    Q_EMIT ticked();
    reschedule();
}

void MascotTimeline::reschedule()
{
    // The steps and targets are kept, so a direct call of tick() still carries them out while the
    // frame timer stands still.
    if (!KitAnimations::enabled()) {
        m_frame.stop();
        return;
    }
    const auto controllers = findChildren<MascotController *>();
    int frameMs = std::numeric_limits<int>::max();
    for (const MascotController *controller : controllers) {
        if (controller->isAnimating())
            frameMs = std::min(frameMs, controller->frameMs());
    }
    // While something animates, frames alone set the pace. A step falling due between two of them
    // waits for the next tick, at most about one frame.
    if (frameMs != std::numeric_limits<int>::max()) {
        m_frame.start(frameMs);
        return;
    }
    if (m_timers.empty()) {
        m_frame.stop();
        return;
    }
    qint64 next = std::numeric_limits<qint64>::max();
    for (const auto &[id, timer] : m_timers)
        next = std::min(next, timer.due);
    // An overdue step gives 0 and so runs on the next pass of the event loop. A sleep is cut at a
    // minute: for a step 150 s away the timer wakes after 60 s, finds nothing due and arms itself
    // again, which also limits the delay if the clock is changed meanwhile.
    m_frame.start(int(std::clamp<qint64>(next - now(), 0, 60000)));
}

MascotController::MascotController(MascotTimeline &timeline, qint64 durationMs, QObject *)
    // The timeline advances the controllers it finds among its children.
    : QObject(&timeline)
    , m_timeline(timeline)
    , m_duration(durationMs)
    , m_frameMs(kFrameMs)
{
}

// Jumps to the value at once. The completion callback of an interrupted animation is dropped, not
// called, and valueChanged comes only if the value differs.
void MascotController::setValue(double value)
{
    m_target.reset();
    m_onDone = {};
    if (m_value == value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

// Leaves the value where the animation had brought it and drops the completion callback, so no
// follow-up step is started.
void MascotController::stop()
{
    m_target.reset();
    m_onDone = {};
}

// Starts from the current value, so a new call in mid-animation turns round without a jump; the
// callback of the replaced animation never runs.
void MascotController::animateTo(
    double target, std::optional<qint64> durationMs, std::function<void()> onDone)
{
    m_from = m_value;
    m_target = target;
    m_start = m_timeline.now();
    // A controller of 3000 ms going from 0 to 0.8 takes 2400 ms, and from 0.15 back to 0 takes 450
    // ms. A given duration is used unscaled.
    m_length = durationMs.value_or(qint64(std::llround(m_duration * std::abs(target - m_value))));
    m_onDone = std::move(onDone);
    m_timeline.animationStarted();
    // With no distance to cover and no duration given the length is 0: the animation ends here,
    // and onDone runs before animateTo() returns.
    if (m_length <= 0)
        advance(m_start);
}

void MascotController::advance(qint64 now)
{
    if (!m_target)
        return;
    const double t = m_length <= 0 ? 1.0 : std::clamp(double(now - m_start) / m_length, 0.0, 1.0);
    static const QEasingCurve curve(QEasingCurve::InOutCubic);
    // The end takes the target itself rather than the interpolated value, so later comparisons and
    // drawings see exactly 0.3 or 0.8.
    const double next
        = t >= 1.0 ? *m_target : m_from + (*m_target - m_from) * curve.valueForProgress(t);
    if (next != m_value) {
        m_value = next;
        Q_EMIT valueChanged();
    }
    if (t >= 1.0) {
        // The target is cleared and the callback moved to a local before the call, because the
        // callback may start the next animation on this same controller, which overwrites both
        // members.
        m_target.reset();
        auto done = std::exchange(m_onDone, {});
        if (done)
            done();
    }
}

VexarexFigureWidget::VexarexFigureWidget(
    VexarexPose pose, MascotController *controller, int size, QWidget *parent)
    : QWidget(parent)
    , m_pose(pose)
    , m_controller(controller)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (controller)
        connect(
            controller, &MascotController::valueChanged, this, [this] { update(movingRect()); });
}

// These boxes must hold all that paintFigure() draws as moving for the pose. If a hand's path or
// radius changes there, change its box here too, or traces of the old position stay on screen.
QRectF VexarexFigureWidget::movingPart(VexarexPose pose)
{
    // The eye whites bound the pupils, wherever they look.
    const QRectF eyes(32, 38, 36, 16);
    switch (pose) {
    case VexarexPose::username:
        return eyes;
    case VexarexPose::password:
        // Both hands on their way from the sides (24, 74) and (76, 74) to
        // the eyes (40, 46) and (60, 46), 8.5 across.
        return QRectF(15.5, 37.5, 69, 45);
    case VexarexPose::knocking:
        // The knocking hand between (80, 40) and (74, 44), 7.5 across.
        return QRectF(66.5, 32.5, 21, 19);
    case VexarexPose::watch:
        // The eyes, and the wrist with its watch from (24, 74) to (36, 58).
        return eyes.united(QRectF(17.5, 51.5, 25, 29));
    }
    // Reached only by a value outside the enum: the whole figure then counts as moving.
    return QRectF(0, 0, 100, 100);
}

// Uses the same centring and scale as paintFigure(). At 150 pixels the scale is 1.5, so the
// password box becomes (23.25, 56.25), 103.5 x 67.5, and after the two-pixel margin and rounding
// outwards (21, 54), 108 x 72.
QRect VexarexFigureWidget::movingRect() const
{
    const QRectF box(rect());
    const double s = std::min(box.width(), box.height()) / 100.0;
    const QRectF part = movingPart(m_pose);
    const QRectF mapped(box.center().x() - 50 * s + part.x() * s,
        box.center().y() - 50 * s + part.y() * s, part.width() * s, part.height() * s);
    return mapped.adjusted(-2, -2, 2, 2).toAlignedRect().intersected(rect());
}

double VexarexFigureWidget::progress() const
{
    return m_controller ? m_controller->value() : 0.0;
}

void VexarexFigureWidget::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    const QColor skin = themeColors().primary;
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The cached picture depends on the pixel size, the screen's ratio and the theme's primary
    // colour; a change of any of them draws it anew, so a theme switch needs no other notice.
    if (m_still.size() != pixels || m_still.devicePixelRatio() != ratio || m_stillSkin != skin) {
        m_still = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_still.setDevicePixelRatio(ratio);
        m_still.fill(Qt::transparent);
        QPainter still(&m_still);
        // Progress 0 is as good as any here, since nothing drawn as still depends on it.
        paintFigure(still, QRectF(rect()), m_pose, 0, {}, Parts::still);
        m_stillSkin = skin;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_still);
    paintFigure(painter, QRectF(rect()), m_pose, progress(), QRectF(event->rect()), Parts::moving);
}

void VexarexFigureWidget::paintFigure(QPainter &painter, const QRectF &box, VexarexPose pose,
    double progress, const QRectF &dirty, Parts parts)
{
    // Parts::all sets both flags, and then still and moving shapes are drawn in one pass.
    const bool still = parts != Parts::moving;
    const bool moving = parts != Parts::still;
    // The eyes look about only while following the user code or the watch.
    const bool pupilsMove = pose == VexarexPose::username || pose == VexarexPose::watch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(box.width(), box.height()) / 100.0;
    const QPointF origin(box.center().x() - 50 * s, box.center().y() - 50 * s);
    painter.translate(origin);
    painter.scale(s, s);
    // A frame repaints only the moving part: a shape wholly outside it
    // would be flattened and filled for no pixel, and the body's curves
    // cost more than the hand that moved. Two units cover the antialiased
    // edge and the widest pen.
    const QRectF area = dirty.isEmpty()
        ? QRectF()
        : QRectF((dirty.topLeft() - origin) / s, dirty.size() / s).adjusted(-2, -2, 2, 2);
    const auto touches = [&area](const QRectF &shape, bool drawn) {
        return drawn && (area.isEmpty() || area.intersects(shape));
    };

    const QColor skin = themeColors().primary;
    const QColor belly = ColorUtils::withLightOverlay(skin, Emphasis::high);
    const QColor ink = QColor(0x1E, 0x1E, 0x2A);
    painter.setPen(Qt::NoPen);

    // Body and head: one rounded shape with a little crest on top.
    painter.setBrush(skin);
    if (const QRectF bodyBox(22, 30, 56, 62); touches(bodyBox, still)) {
        QPainterPath body;
        body.addRoundedRect(bodyBox, 26, 26);
        painter.drawPath(body);
    }
    if (touches(QRectF(38, 19, 24, 13), still)) {
        QPainterPath crest;
        crest.moveTo(38, 32);
        crest.lineTo(44, 20);
        crest.lineTo(50, 30);
        crest.lineTo(56, 19);
        crest.lineTo(62, 32);
        crest.closeSubpath();
        painter.drawPath(crest);
    }
    painter.setBrush(belly);
    if (const QRectF bellyBox(34, 60, 32, 28); touches(bellyBox, still))
        painter.drawEllipse(bellyBox);

    // Eyes: the pupils travel from the far left (progress 0) to the right
    // (progress 1) while following the user code; look ahead otherwise.
    double look = 0.5;
    if (pose == VexarexPose::username)
        look = progress;
    else if (pose == VexarexPose::watch)
        look = 0.5 - 0.35 * std::sin(progress * kPi);
    // At username progress 0.15 the pupils stand 2.1 left and 3.7 down, at 0.64 they stand 0.84
    // right and 2.72 down. In the watch pose they glance 2.1 left at half progress and are centred
    // again at 1.
    const double pupilShift = (look - 0.5) * 6.0;
    const double pupilDrop = pose == VexarexPose::username ? 2.0 + 2.0 * (1.0 - progress) : 0.0;
    // The square around a circle, for the test against the dirty area.
    const auto round = [](QPointF at, double radius) {
        return QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
    };
    for (const double x : { 40.0, 60.0 }) {
        if (touches(round({ x, 46 }, 8), still)) {
            painter.setBrush(Qt::white);
            painter.drawEllipse(QPointF(x, 46), 8, 8);
        }
        // Inside the eye's white, and clear of the smile and the hands.
        if (touches(round({ x, 46 }, 8), pupilsMove ? moving : still)) {
            painter.setBrush(ink);
            painter.drawEllipse(QPointF(x + pupilShift, 46 + pupilDrop), 3.4, 3.4);
        }
    }
    // Smile.
    if (const QRectF smile(43, 52, 14, 8); touches(smile, still)) {
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock: from
        // 200 over 140 to 340 degrees is the lower part of the ellipse.
        painter.drawArc(smile, 200 * 16, 140 * 16);
        painter.setPen(Qt::NoPen);
    }

    // Arms, by pose.
    painter.setBrush(skin.darker(115));
    // The moving hands are drawn last, over everything still.
    const auto hand = [&painter, &touches, &round](QPointF at, bool drawn, double radius = 6.5) {
        if (touches(round(at, radius), drawn))
            painter.drawEllipse(at, radius, radius);
    };
    switch (pose) {
    case VexarexPose::username:
        hand({ 24, 74 }, still);
        hand({ 76, 74 }, still);
        break;
    case VexarexPose::password: {
        // Fully over the eyes at 0.3; in between the hands are on their way.
        const double cover = std::clamp(progress / 0.3, 0.0, 1.0);
        hand({ 24 + cover * 16, 74 - cover * 28 }, moving, 8.5);
        hand({ 76 - cover * 16, 74 - cover * 28 }, moving, 8.5);
        break;
    }
    case VexarexPose::knocking: {
        // Three knocks on the glass over the run to 0.8.
        const double knock = std::abs(std::sin(progress / 0.8 * 3 * kPi));
        hand({ 24, 74 }, still);
        hand({ 80 - knock * 6, 40 + knock * 4 }, moving, 7.5);
        break;
    }
    case VexarexPose::watch: {
        // The quarter sine rises quickly and settles gently: the wrist goes from (24, 74) at 0 to
        // (36, 58) at 1.
        const double raise = std::sin(progress * kPi / 2);
        hand({ 76, 74 }, still);
        const QPointF wrist(24 + raise * 12, 74 - raise * 16);
        hand(wrist, moving);
        if (touches(round(wrist + QPointF(0, -1), 4), moving)) {
            painter.setBrush(Qt::white);
            painter.setPen(QPen(ink, 1.2));
            painter.drawEllipse(wrist + QPointF(0, -1), 4, 4);
            painter.drawLine(wrist + QPointF(0, -1), wrist + QPointF(0, -4));
            painter.setPen(Qt::NoPen);
        }
        break;
    }
    }
    painter.restore();
}

VexarexIdleAnimationWidget::~VexarexIdleAnimationWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

VexarexIdleAnimationWidget::VexarexIdleAnimationWidget(
    MascotTimeline &timeline, QLineEdit *userCode, QWidget *parent)
    : QWidget(parent)
    , m_timeline(timeline)
    , m_userCode(userCode)
    , m_knock(new MascotController(timeline, 3000))
    , m_watch(new MascotController(timeline, 1200))
    , m_knockFigure(new VexarexFigureWidget(VexarexPose::knocking, m_knock, 150, this))
    , m_watchFigure(new VexarexFigureWidget(VexarexPose::watch, m_watch, 150, this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(155, 155);
    // Inside this class kFrameMs is its own constant of 66, which hides the 33 at the top of the
    // file that the controllers start with.
    m_knock->setFrameMs(kFrameMs);
    m_watch->setFrameMs(kFrameMs);
    m_knockFigure->move(2, 2);
    m_watchFigure->move(2, 2);
    if (userCode)
        connect(userCode, &QLineEdit::textChanged, this, [this] { onUserActivity(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { onUserActivity(); });
    restartIdleTimer();
    render();
}

// The id is also checked with the timeline, so a step already taken out to run does not count.
bool VexarexIdleAnimationWidget::isIdleTimerRunning() const
{
    return m_idleTimer && m_timeline.isPending(m_idleTimer);
}

void VexarexIdleAnimationWidget::onUserActivity()
{
    // Cancel first: restartIdleTimer() only replaces the idle timer and would leave a knock or a
    // pending look at the watch going.
    cancelAnimations();
    restartIdleTimer();
}

void VexarexIdleAnimationWidget::restartIdleTimer()
{
    m_timeline.cancel(std::exchange(m_idleTimer, 0));
    QWidget *focused = QApplication::focusWidget();
    const bool userCodeFocused = m_userCode && focused == m_userCode;
    // A focused widget whose policy is NoFocus counts as nothing focused, so the mascot still goes
    // idle then.
    const bool nothingFocused = !focused || focused->focusPolicy() == Qt::NoFocus;
    // While another field (the PIN) has the focus no knock is due.
    if (userCodeFocused || nothingFocused)
        m_idleTimer = m_timeline.after(kIdleMs, [this] { startKnockSequence(); });
}

void VexarexIdleAnimationWidget::startKnockSequence()
{
    m_idleTimer = 0;
    m_knocking = true;
    m_watching = false;
    render();
    m_knock->setValue(0);
    // Three knocks in 2400 ms. The jump to 0.15 then puts the hand almost fully forward (sine
    // about 0.98), and it draws back within 450 ms. The rest before the watch is counted from the
    // end of the three knocks, and m_knocking stays true through it, so the knocking figure
    // remains visible.
    m_knock->animateTo(0.8, std::nullopt, [this] {
        m_knock->setValue(0.15);
        m_knock->animateTo(0.0);
        m_watchTimer = m_timeline.after(kWatchDelayMs, [this] { startWatchSequence(); });
    });
}

void VexarexIdleAnimationWidget::startWatchSequence()
{
    m_watchTimer = 0;
    m_watching = true;
    m_knocking = false;
    render();
    m_watch->setValue(0);
    // Up and down take 1200 ms each, and only then does the idle wait begin again. One round is
    // thus 10 + 2.4 + 20 + 2.4 s, about 35 s.
    m_watch->forward([this] { m_watch->reverse([this] { restartIdleTimer(); }); });
}

void VexarexIdleAnimationWidget::cancelAnimations()
{
    m_timeline.cancel(std::exchange(m_idleTimer, 0));
    m_timeline.cancel(std::exchange(m_watchTimer, 0));
    // stop() also discards the callbacks that would schedule the watch or restart the wait, so an
    // interrupted sequence cannot go on by itself.
    m_knock->stop();
    m_watch->stop();
    m_knocking = false;
    m_watching = false;
    render();
}

// At most one figure is visible; with both flags false this widget shows nothing and the figure
// under it is seen.
void VexarexIdleAnimationWidget::render()
{
    m_knockFigure->setVisible(m_knocking);
    m_watchFigure->setVisible(!m_knocking && m_watching);
}

// Up to 4 characters give 0.15, 12 give 0.4, and from 20 on it stays at 0.64.
double LoginVexarexFormUserWidget::usernameProgress(int length)
{
    return std::clamp(length / 30.0, 0.15, 0.64);
}

LoginVexarexFormUserWidget::~LoginVexarexFormUserWidget()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// Members are initialised in the order the class declares them, so the timeline must stay declared
// before the controllers and the idle widget, and the controllers before their figures.
LoginVexarexFormUserWidget::LoginVexarexFormUserWidget(
    QLineEdit *userCode, QWidget *pin, QWidget *parent)
    : QWidget(parent)
    , m_timeline(new MascotTimeline(this))
    , m_userCode(userCode)
    , m_pin(pin)
    , m_username(new MascotController(*m_timeline, 1000))
    , m_password(new MascotController(*m_timeline, 500))
    , m_usernameFigure(new VexarexFigureWidget(VexarexPose::username, m_username, 150, this))
    , m_passwordFigure(new VexarexFigureWidget(VexarexPose::password, m_password, 150, this))
    , m_idle(new VexarexIdleAnimationWidget(*m_timeline, userCode, this))
{
    setObjectName(QStringLiteral("loginVexarex"));
    setFixedSize(155, 155);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_usernameFigure->move(2, 2);
    m_passwordFigure->move(2, 2);
    m_idle->move(0, 0);
    m_idle->raise();
    if (userCode)
        connect(userCode, &QLineEdit::textChanged, this, [this] { updateUsernameAnimation(); });
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *old, QWidget *now) { onFocusChanged(old, now); });
    // The intro: a moment after the mascot appears it lifts its eyes to
    // the field; until then focus changes do not move it.
    m_showUsername = true;
    // The intro ends 800 ms after construction. Focus changes were ignored until then, so the
    // figure to show is chosen from the focus as it stands at that moment.
    m_timeline->after(200, [this] {
        m_username->animateTo(0.15, 600, [this] {
            m_introRunning = false;
            m_showUsername = m_userCode && m_userCode->hasFocus();
            render();
        });
    });
    render();
}

// Both fields are looked at in one call, because moving from one to the other arrives as a single
// change with a loser and a gainer. With the focus on neither, the password figure shows with its
// hands lowered.
void LoginVexarexFormUserWidget::onFocusChanged(QWidget *old, QWidget *now)
{
    if (m_introRunning)
        return;
    const bool userCodeGained = m_userCode && now == m_userCode;
    const bool userCodeLost = m_userCode && old == m_userCode;
    const bool pinGained = m_pin && now == m_pin;
    const bool pinLost = m_pin && old == m_pin;
    if (userCodeGained) {
        m_showUsername = true;
        if (!m_userCode->text().isEmpty())
            updateUsernameAnimation();
        else
            m_username->animateTo(0.15, 400);
    } else if (userCodeLost) {
        // This figure is hidden just below, but its value still returns to 0, so the eyes start
        // from there the next time the field is entered empty.
        m_username->animateTo(0.0, 200);
        m_showUsername = false;
    }
    if (pinGained) {
        m_showUsername = false;
        m_password->animateTo(0.3, 400);
    } else if (pinLost) {
        m_password->animateTo(0.0, 200);
    }
    render();
}

void LoginVexarexFormUserWidget::updateUsernameAnimation()
{
    if (m_introRunning || !m_userCode)
        return;
    // Set at once, without easing: the eyes follow each keystroke, and a running move to the rest
    // position is cut short.
    m_username->setValue(usernameProgress(int(m_userCode->text().size())));
}

void LoginVexarexFormUserWidget::render()
{
    m_usernameFigure->setVisible(m_showUsername);
    m_passwordFigure->setVisible(!m_showUsername);
}

VexarexPasswordEyesClosedWidget::VexarexPasswordEyesClosedWidget(int size, QWidget *parent)
    : QWidget(parent)
    , m_timeline(new MascotTimeline(this))
    , m_controller(new MascotController(*m_timeline, 1000))
{
    setObjectName(QStringLiteral("vexarexEyesClosed"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *figure = new VexarexFigureWidget(VexarexPose::password, m_controller, size, this);
    auto *layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(figure);
    // The hands start down, wait 400 ms, then rise for 600 ms to 0.3, where they fully cover the
    // eyes, and stay there.
    m_timeline->after(400, [this] { m_controller->animateTo(0.3, 600); });
}
