#pragma once
// The one way every window the product opens is awaited: the kit's dialog
// frame, the menu, calendar and note dialogs, and the host's open, save and
// print dialogs.
//
//   auto *dialog = new QFileDialog(parent);
//   const WindowEnd end = co_await awaitWindow(dialog);
//   if (end.accepted())
//       co_return end.window<QFileDialog>()->selectedFiles();
//
// awaitWindow shows the dialog window-modally (QDialog::open(), never exec())
// and completes exactly once, on the first of finished or destroyed (its
// parent window went away). Awaiting the dialog's own finished signal is
// what this replaces, for three reasons:
// - finished can fire twice (a page change closes the menu, then the menu
//   closes itself); a second resumption of a coroutine whose frame is gone
//   ends the program;
// - the resumption comes from the event loop, and a queued call to the
//   dialog is dropped when the dialog goes first (WA_DeleteOnClose posts
//   its delete before it), so the caller hangs for ever;
// - the answer has to be read before the window is deleted.
// Here the receiver of both signals lives in the awaiting coroutine's
// frame, so only that frame going away can drop the resumption; the window
// is no longer deleted on close but when the WindowEnd handed back goes.

#include <QCoroTask>
#include <QDialog>
#include <QPointer>

#include <optional>

class WindowEnd {
public:
    WindowEnd() = default;
    explicit WindowEnd(QDialog *window);
    WindowEnd(WindowEnd &&other) noexcept;
    WindowEnd &operator=(WindowEnd &&other) noexcept;
    WindowEnd(const WindowEnd &) = delete;
    WindowEnd &operator=(const WindowEnd &) = delete;
    // Deletes the window (from the event loop).
    ~WindowEnd();

    // The code the window finished with; none when it was destroyed first.
    std::optional<int> result() const { return m_result; }
    bool accepted() const { return m_result == QDialog::Accepted; }
    // The closed window, still there for its answer; null once destroyed.
    template <class D = QDialog> D *window() const { return static_cast<D *>(m_window.data()); }

    void setResult(std::optional<int> result) { m_result = result; }

private:
    QPointer<QDialog> m_window;
    std::optional<int> m_result;
};

// Shows dialog window-modally and completes once it has finished or gone.
// A null dialog completes at once with nothing.
QCoro::Task<WindowEnd> awaitWindow(QDialog *dialog);
