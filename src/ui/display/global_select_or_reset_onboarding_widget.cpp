/*
 * Decides once, from the number of stored links, which of two buttons to build, and wires its
 * input to the callbacks handed in. In the icon form the event filter turns a left press into a
 * timer run, and both the timer and the keyboard shortcut end in longPressed(). From there
 * askToReset() runs as a coroutine that awaits the answer before it resets. A callback left empty
 * means that its step is skipped.
 */
#include "ui/display/global_select_or_reset_onboarding_widget.h"

#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

GlobalSelectOrResetOnboardingWidget::GlobalSelectOrResetOnboardingWidget(
    OnboardingLinkActions actions, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
{
    const int links = m_actions.linkCount
        ? m_actions.linkCount()
        : int(DeviceManager::instance().onboardingDataList().size());
    // Fixed for the widget's life: links stored later do not change the form. A count of 0 or 1
    // gives the icon, 2 the list button.
    m_selection = links >= 2;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (m_selection) {
        m_button = new GlobalButtonText({ .label = t().onboardingSelectionDialogTitle(),
                                            .icon = KitIcon::list,
                                            .color = themeColors().muted },
            [this] {
                if (m_actions.selectLink)
                    m_actions.selectLink();
            });
    } else {
        m_button = new GlobalButtonText({ .label = {}, .icon = KitIcon::undo }, {});
        m_button->setAccessibleName(t().reset());
        m_longPress = new QTimer(this);
        m_longPress->setSingleShot(true);
        m_longPress->setInterval(kLongPressMs);
        connect(
            m_longPress, &QTimer::timeout, this, &GlobalSelectOrResetOnboardingWidget::longPressed);
        // Installed after the timer exists, and in this form alone, so eventFilter() can use
        // m_longPress without a null check.
        m_button->installEventFilter(this);
        // The keyboard's way to the long press: the activator with X, as
        // everywhere a thing is deleted.
        addKeyHandler(m_button,
            shortcutsHandler(ShortcutsHelper::createBindings(
                { ShortcutsHelper::defined().delete_.bind([this] { longPressed(); }) })));
    }
    row->addWidget(m_button);
    row->addStretch();
}

bool GlobalSelectOrResetOnboardingWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                m_longPress->start();
            break;
        case QEvent::MouseButtonRelease:
            m_longPress->stop();
            break;
        // Qt sends the second press of a double click as this event, so it does not restart the
        // timer; returning true keeps it from the button.
        case QEvent::MouseButtonDblClick:
            m_longPress->stop();
            if (m_actions.selectLink)
                m_actions.selectLink();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GlobalSelectOrResetOnboardingWidget::longPressed()
{
    // m_asking keeps a second long press from opening another question while the first is open.
    if (m_selection || m_asking)
        return;
    startFlow(this, askToReset());
}

QCoro::Task<> GlobalSelectOrResetOnboardingWidget::askToReset()
{
    // Started from an event: a top-level flow, nothing may escape it.
    QPointer<GlobalSelectOrResetOnboardingWidget> self(this);
    m_asking = true;
    bool yes = false;
    try {
        if (m_actions.confirmReset) {
            // The copy lives in the coroutine frame, so the callable and its captures outlast the
            // widget if that is destroyed during the wait.
            const auto ask = m_actions.confirmReset;
            yes = co_await ask();
        }
    } catch (...) {
        yes = false;
    }
    // Must come before any member access, since the widget may have been deleted while the
    // coroutine was suspended.
    if (!self)
        co_return;
    m_asking = false;
    // The screen may have gone while the question was open.
    if (yes && isVisible() && m_actions.resetDevice)
        m_actions.resetDevice();
}
