/*
 * Shows a working veil over a part of the window or the whole application, and keeps keys from
 * what is veiled. Callers reach a state through of() and call show() and hide(); the state emits
 * changed(), and sync() then creates or deletes the veils to match. One overlay at a time is the
 * application's: it also veils the modal dialogs open at that moment, filters keys for the whole
 * application and reports loading to LoadingOverlayNotifier. Contained overlays veil only
 * themselves and do none of that.
 */
#include "ui/overlay/global_loading_overlay_widget.h"

#include "ui/keys/loading_overlay_notifier.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

namespace {
// Handed out by reference so that constructor, destructor and of() can set it; the QPointer turns
// null by itself when the overlay is deleted.
QPointer<GlobalLoadingOverlayWidget> &applicationOverlay()
{
    static QPointer<GlobalLoadingOverlayWidget> overlay;
    return overlay;
}

// The overlay of() makes when the root has placed none; a root's overlay
// made later takes its place.
QPointer<GlobalLoadingOverlayWidget> &standInOverlay()
{
    static QPointer<GlobalLoadingOverlayWidget> overlay;
    return overlay;
}

bool isKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease
        || type == QEvent::ShortcutOverride;
}
} // namespace

// The veil over one widget: black at 30 %, taking every click, with the
// working text and spinner in its middle.
class LoadingVeil : public QWidget {
    Q_OBJECT
public:
    explicit LoadingVeil(QWidget *over)
        : QWidget(over)
        , m_working(new GlobalWorkingWidget(QString(), this))
    {
        setObjectName(QStringLiteral("loadingVeil"));
        // The veil takes no focus, so the widget that had the keyboard keeps it; keys are held
        // back by the overlay's event filter, not by the veil.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_NoMousePropagation);
        auto *layout = new QVBoxLayout(this);
        layout->addStretch();
        layout->addWidget(m_working, 0, Qt::AlignCenter);
        layout->addStretch();
        // The veil is in no layout of the widget it covers, so it has to watch that widget's size
        // itself.
        over->installEventFilter(this);
        setGeometry(over->rect());
    }
    void setText(const QString &text) { m_working->setText(text); }
    GlobalWorkingWidget *working() const { return m_working; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        // The covered widget still needs its own resize event.
        return false;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // 77 of 255 is about 0.30, the 30 % of the veil.
        painter.fillRect(rect(), QColor(0, 0, 0, 77));
    }
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }

private:
    GlobalWorkingWidget *m_working;
};

// ---- state ---------------------------------------------------------------

GlobalLoadingOverlayWidgetState::GlobalLoadingOverlayWidgetState(
    bool isLoading, bool drivesApplication, QObject *parent)
    : QObject(parent)
    , m_drivesApplication(drivesApplication)
    , m_isLoading(isLoading)
    , m_showing(isLoading)
{
    // Only a true start is reported: an overlay made idle must not clear a loading flag set
    // elsewhere.
    if (m_drivesApplication && isLoading)
        LoadingOverlayNotifier::instance().setLoading(true);
}

void GlobalLoadingOverlayWidgetState::setLoadingNotifier(bool loading)
{
    m_isLoading = loading;
    if (m_drivesApplication)
        LoadingOverlayNotifier::instance().setLoading(loading);
}

void GlobalLoadingOverlayWidgetState::show(std::optional<QString> text)
{
    // A show while showing is dropped whole, its text included, and is not counted: after show,
    // show, hide the overlay is down.
    if (m_showing)
        return;
    setLoadingNotifier(true);
    ++m_showCount;
    m_showing = true;
    m_text = std::move(text);
    Q_EMIT changed();
}

void GlobalLoadingOverlayWidgetState::hide()
{
    // A hide without a counted show does nothing, so an overlay that started out loading is not
    // taken down this way: the constructor does not raise the count.
    if (m_showCount == 0)
        return;
    --m_showCount;
    if (m_showing && m_showCount == 0) {
        setLoadingNotifier(false);
        m_showing = false;
        m_text.reset();
        Q_EMIT changed();
    }
}

// Changes only what is seen: the loading flag, the notifier and the show count stay as they are.
// Any text is dropped, so a veil brought up this way has none from an earlier show.
void GlobalLoadingOverlayWidgetState::switchTo(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    m_text.reset();
    Q_EMIT changed();
}

// ---- the overlay ---------------------------------------------------------

GlobalLoadingOverlayWidget::GlobalLoadingOverlayWidget(
    QWidget *child, bool isLoading, QWidget *parent)
    : GlobalLoadingOverlayWidget(
        child, isLoading, !applicationOverlay() || applicationOverlay() == standInOverlay(), parent)
{
}

GlobalLoadingOverlayWidget::GlobalLoadingOverlayWidget(
    QWidget *child, bool isLoading, bool drivesApplication, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_state(new GlobalLoadingOverlayWidgetState(isLoading, drivesApplication, this))
    , m_drivesApplication(drivesApplication)
{
    setObjectName(QStringLiteral("globalLoadingOverlay"));
    if (drivesApplication)
        applicationOverlay() = this;
    connect(m_state, &GlobalLoadingOverlayWidgetState::changed, this,
        &GlobalLoadingOverlayWidget::sync);
    // A state that starts out showing emits no change, so its veil is placed here.
    sync();
}

GlobalLoadingOverlayWidget::~GlobalLoadingOverlayWidget()
{
    if (m_filtering)
        qApp->removeEventFilter(this);
    // Veils over dialogs are children of those dialogs and would outlive the overlay, leaving them
    // blocked.
    for (const QPointer<LoadingVeil> &veil : std::as_const(m_veils))
        delete veil.data();
    if (m_drivesApplication) {
        // Nobody could end the loading through this state any more, so the flag would stay set.
        if (m_state->isLoading())
            LoadingOverlayNotifier::instance().setLoading(false);
        if (applicationOverlay() == this)
            applicationOverlay() = nullptr;
    }
}

GlobalLoadingOverlayWidget *GlobalLoadingOverlayWidget::contained(QWidget *child, QWidget *parent)
{
    return new GlobalLoadingOverlayWidget(child, false, false, parent);
}

GlobalLoadingOverlayWidget *GlobalLoadingOverlayWidget::application()
{
    return applicationOverlay();
}

GlobalLoadingOverlayWidgetState &GlobalLoadingOverlayWidget::of(const QWidget *context)
{
    // The nearest overlay around the context wins, so a part inside a contained overlay veils only
    // that part. A null context goes straight to the application's overlay.
    for (const QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *overlay = qobject_cast<const GlobalLoadingOverlayWidget *>(w))
            return overlay->state();
    }
    if (GlobalLoadingOverlayWidget *overlay = applicationOverlay())
        return overlay->state();
    // The root always places one; without it (a part shown on its own) an
    // overlay of the process stands in, so that no caller has to check.
    if (!standInOverlay())
        standInOverlay() = new GlobalLoadingOverlayWidget(new QWidget, false, true, nullptr);
    applicationOverlay() = standInOverlay();
    return standInOverlay()->state();
}

QList<QWidget *> GlobalLoadingOverlayWidget::veils() const
{
    QList<QWidget *> out;
    for (const QPointer<LoadingVeil> &veil : m_veils) {
        // A veil goes with the dialog it covers, and its entry stays here as null until the
        // overlay is taken down.
        if (veil)
            out << veil.data();
    }
    return out;
}

void GlobalLoadingOverlayWidget::placeVeil(QWidget *over)
{
    for (const QPointer<LoadingVeil> &veil : std::as_const(m_veils)) {
        // One veil for each widget: a repeated sync() renews the text and the stacking instead of
        // laying a second, darker veil over the first.
        if (veil && veil->parentWidget() == over) {
            veil->setText(m_state->text());
            veil->raise();
            return;
        }
    }
    auto *veil = new LoadingVeil(over);
    veil->setText(m_state->text());
    veil->show();
    veil->raise();
    m_veils << veil;
}

void GlobalLoadingOverlayWidget::sync()
{
    const bool showing = m_state->isShowing();
    if (!showing) {
        for (const QPointer<LoadingVeil> &veil : std::as_const(m_veils))
            delete veil.data();
        m_veils.clear();
        m_covered.clear();
        if (m_filtering) {
            qApp->removeEventFilter(this);
            m_filtering = false;
        }
        return;
    }
    placeVeil(this);
    if (!m_drivesApplication)
        return;
    // Dialogs are windows of their own over the root: each modal one open
    // when the overlay came up is veiled too. A window opened later (the
    // host's save or print dialog a flow awaits, a question it asks) stands
    // above the overlay: it is neither veiled nor robbed of its keys, or it
    // could never be answered.
    if (m_covered.isEmpty()) {
        // The own window is listed for isCovered(), so that its keys are held back; the veil in it
        // lies over this overlay only. The list is filled once for each showing and emptied when
        // it ends, which is what leaves later dialogs out.
        m_covered << window();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != window() && top->isVisible() && top->isModal())
                m_covered << top;
        }
    }
    for (const QPointer<QWidget> &covered : std::as_const(m_covered)) {
        if (covered && covered != window())
            placeVeil(covered);
    }
    if (!m_filtering) {
        // Installed last, so asked first: before the key router.
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

bool GlobalLoadingOverlayWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_state->isShowing())
        return false;
    // Only keys are held here, as the veils take the mouse. Accepting a ShortcutOverride tells Qt
    // not to run a shortcut for the key; it then arrives as a key press, which is swallowed as
    // well.
    if (isKeyEvent(event->type()) && isCovered(watched)) {
        event->accept();
        return true;
    }
    return false;
}

bool GlobalLoadingOverlayWidget::isCovered(QObject *receiver) const
{
    QWidget *top = nullptr;
    if (receiver->isWidgetType()) {
        top = static_cast<QWidget *>(receiver)->window();
    } else if (receiver->isWindowType()) {
        // A key reaches the native window before the widget with the focus, so that window has to
        // be traced back to its top-level widget.
        for (QWidget *candidate : QApplication::topLevelWidgets()) {
            if (static_cast<QObject *>(candidate->windowHandle()) == receiver) {
                top = candidate;
                break;
            }
        }
    } else {
        // The application itself (a shortcut override on its way): as the
        // window with the keyboard.
        top = QApplication::activeWindow();
    }
    // Must come before the search: a covered dialog deleted meanwhile is a null entry, and would
    // match a null window.
    if (!top)
        return false;
    for (const QPointer<QWidget> &covered : m_covered) {
        if (covered == top)
            return true;
    }
    return false;
}

// ---- pieces ----------------------------------------------------------------

GlobalLoadingWidget::GlobalLoadingWidget(QWidget *parent)
    : GlobalLoadingOverlayWidget(new QWidget, true, false, parent)
{
    // Veiled from the start and not the application's overlay, so it fills its place with the
    // spinner without holding back keys or covering dialogs.
    setObjectName(QStringLiteral("globalLoadingWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

GlobalWorkingWidget::GlobalWorkingWidget(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_label(new MaxLinesLabel(text, 5, this))
{
    setObjectName(QStringLiteral("globalWorkingWidget"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_label->setAlignment(Qt::AlignCenter);
    setTextStyle(m_label, TextStyleRole::titleLarge);
    setThemedTextColor(m_label, [] { return themeColors().muted; });
    column->addWidget(m_label, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(
        new GlobalWorkingIndicatorWidget(50, std::nullopt, this), 0, Qt::AlignHCenter);
    // An empty label is hidden and takes no room; the gap of 24 above the spinner stays.
    m_label->setVisible(!text.isEmpty());
}

void GlobalWorkingWidget::setText(const QString &text)
{
    m_label->setFullText(text);
    m_label->setVisible(!text.isEmpty());
}

#include "global_loading_overlay_widget.moc"
