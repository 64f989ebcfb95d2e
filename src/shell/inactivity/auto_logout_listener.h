#pragma once
// The inactivity watch around the whole window: every key and pointer
// event in the application restarts the count (keys are never consumed,
// except during the warning, when they do nothing but cancel it). On the
// warning, while the window is visible, the focus moves to a sink of its
// own and the warning banner shows for 10 s; when the count restarts the
// focus goes back 200 ms later. At the end the user is signed out, also
// while the window is hidden.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class AutoLogoutCubit;
class QWidget;

struct AutoLogoutActions {
    std::function<bool()> isAppVisible = {};
    // The end of the count: reset the page state, sign out.
    std::function<void()> onFinished = {};
};

class AutoLogoutListener : public QObject {
    Q_OBJECT
public:
    static constexpr int kFocusRestoreMs = 200;

    // Watches every event of the application while it lives; the focus
    // sink is a child of window.
    AutoLogoutListener(AutoLogoutCubit &cubit, QWidget *window, AutoLogoutActions actions);
    ~AutoLogoutListener() override;

    QWidget *focusSink() const { return m_sink; }

    // The one activity handler: restart the count, drop the warning banner.
    void onResetTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onStateChanged();
    void restoreFocus();

    AutoLogoutCubit &m_cubit;
    QPointer<QWidget> m_window;
    QWidget *m_sink;
    QPointer<QWidget> m_remembered;
    AutoLogoutActions m_actions;
    QTimer m_restore;
    bool m_resetting = false;
};
