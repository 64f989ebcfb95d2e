#pragma once
// Drives a dialog's open() the way a flow does: the task starts, the dialog
// shows window-modally, the test works it with real key presses and mouse
// clicks, and the answer arrives when the dialog has closed.

#include <QApplication>
#include <QCoroTask>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

namespace dialogs {

// The answer of one awaited open(): `done` once the task has completed.
template <class T> struct Answer {
    bool done = false;
    std::optional<T> value;
};

template <class T>
QCoro::Task<> collect(QCoro::Task<std::optional<T>> task, std::shared_ptr<Answer<T>> answer)
{
    answer->value = co_await std::move(task);
    answer->done = true;
}

// Starts the task and keeps it running until it completes.
template <class T> std::shared_ptr<Answer<T>> start(QCoro::Task<std::optional<T>> task)
{
    auto answer = std::make_shared<Answer<T>>();
    auto runner = collect<T>(std::move(task), answer);
    Q_UNUSED(runner);
    return answer;
}

// The topmost modal dialog once it is shown and has the keyboard.
template <class D = QDialog> D *shownDialog()
{
    QPointer<D> dialog;
    for (int i = 0; i < 100 && !dialog; ++i) {
        dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!dialog)
            QTest::qWait(10);
    }
    if (!dialog)
        return nullptr;
    // The offscreen platform leaves the caller's window active, and a window
    // that closed just before may take the platform's activation away again
    // after it was given here: ask until the platform window itself is
    // active, not only the widget's idea of it.
    for (int i = 0; i < 250 && dialog; ++i) {
        if (dialog->windowHandle() && dialog->windowHandle()->isActive()
            && QApplication::activeWindow() == dialog)
            return dialog;
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        dialog->activateWindow();
        QTest::qWait(20);
    }
    return nullptr;
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, key, modifiers);
}

// The window's own close button, as the platform reports it.
inline void closeWindow(QWidget *window)
{
    window->close();
}

} // namespace dialogs
