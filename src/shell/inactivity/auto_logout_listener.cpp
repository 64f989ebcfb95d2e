#include "shell/inactivity/auto_logout_listener.h"

#include "l10n/localizations.h"
#include "shell/inactivity/auto_logout_cubit.h"
#include "ui/banner/global_banner.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isActivity(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

} // namespace

AutoLogoutListener::AutoLogoutListener(
    AutoLogoutCubit &cubit, QWidget *window, AutoLogoutActions actions)
    : QObject(window)
    , m_cubit(cubit)
    , m_window(window)
    , m_sink(new QWidget(window))
    , m_actions(std::move(actions))
{
    m_sink->setObjectName(QStringLiteral("autoLogoutFocusSink"));
    m_sink->setFocusPolicy(Qt::StrongFocus);
    m_sink->setAccessibleName(QStringLiteral("autoLogoutWarning"));
    // Shown but out of sight: a hidden widget cannot take the focus.
    m_sink->setGeometry(0, 0, 1, 1);
    m_sink->show();
    m_restore.setSingleShot(true);
    m_restore.setInterval(kFocusRestoreMs);
    connect(&m_restore, &QTimer::timeout, this, &AutoLogoutListener::restoreFocus);
    connect(&cubit, &CubitBase::stateChanged, this, &AutoLogoutListener::onStateChanged);
    qApp->installEventFilter(this);
}

AutoLogoutListener::~AutoLogoutListener()
{
    qApp->removeEventFilter(this);
}

bool AutoLogoutListener::eventFilter(QObject *watched, QEvent *event)
{
    // One event travels through several objects; a window, a widget and
    // its parents each see it. One reset per event is enough, and the
    // state change it makes must not recurse into here.
    if (!watched->isWidgetType() || !isActivity(event->type()) || m_resetting)
        return false;
    const bool warning = m_cubit.state().kind == AutoLogoutState::Kind::warning;
    onResetTimer();
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Keys pressed during the warning only cancel it.
    return warning && key;
}

void AutoLogoutListener::onResetTimer()
{
    if (!m_window)
        return;
    m_resetting = true;
    m_cubit.onResetTimer();
    if (GlobalBanner::isShowingOverlayWithKey())
        GlobalBanner::clearBanner();
    m_resetting = false;
}

void AutoLogoutListener::onStateChanged()
{
    const auto previous = m_cubit.previousState().kind;
    const auto current = m_cubit.state().kind;
    using Kind = AutoLogoutState::Kind;
    if (current == Kind::running && previous != Kind::running) {
        m_restore.start();
        return;
    }
    if (current == Kind::warning && m_window) {
        if (m_actions.isAppVisible && !m_actions.isAppVisible())
            return;
        QWidget *focused = QApplication::focusWidget();
        if (focused != m_sink)
            m_remembered = focused;
        m_sink->setFocus(Qt::OtherFocusReason);
        GlobalBanner::showWarningBanner(t().autoLogoutWarningText(AutoLogoutCubit::kWarningLead),
            { .key = QString::fromLatin1(GlobalBanner::autoLogoutWarningKey),
                .onDismiss = [this] { onResetTimer(); },
                .overrideDuration = AutoLogoutCubit::kWarningLead });
        return;
    }
    if (current == Kind::finished && previous != Kind::finished) {
        // The sign-out reacts to reaching the end once; the count stays
        // stopped until the next sign-in restarts it.
        m_cubit.stop();
        if (GlobalBanner::isShowingOverlayWithKey())
            GlobalBanner::clearBanner();
        if (m_actions.onFinished)
            m_actions.onFinished();
    }
}

void AutoLogoutListener::restoreFocus()
{
    if (m_remembered)
        m_remembered->setFocus(Qt::OtherFocusReason);
    m_remembered = nullptr;
}
