#pragma once
// A blinking caret wakes the process twice a second to draw two pixels, and
// a till's field keeps the focus all day: on the sign-in and the sale page
// at rest that was a third of what the program did. As desktops do (GTK's
// blink timeout), the caret stops blinking and stays shown once nobody has
// typed, clicked or touched for a while, and blinks again with the next
// input.
//
// Installed with the key router (the application's input filters go in
// together, on first use); install() is idempotent.

#include <QObject>
#include <QTimer>

class CaretRest final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaretRest)
public:
    static constexpr int kRestAfterMs = 10'000;

    static CaretRest &instance();
    void install();
    bool resting() const { return m_resting; }
    // The quiet time before the caret rests, counted again from now.
    void setRestAfter(int milliseconds);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CaretRest() = default;
    void rest();

    QTimer m_idle;
    int m_flashTime = 0;
    bool m_installed = false;
    bool m_resting = false;
};
