#pragma once
// Remembers the widget that last had the keyboard focus, so that it can get
// it back when an overlay that took the focus closes.

#include <QObject>
#include <QPointer>
#include <QWidget>

class FocusTracker : public QObject {
    Q_OBJECT
public:
    static FocusTracker &instance();

    // Follows the application's focus changes; needs a QApplication.
    void init();
    void dispose();

    QWidget *recorded() const { return m_recorded; }
    // Gives the focus back to the recorded widget, if there is one.
    void focusPrevious();

private:
    FocusTracker() = default;
    void record(QWidget *now);

    QPointer<QWidget> m_recorded;
    QMetaObject::Connection m_connection;
};
