#pragma once
// Follows whether a widget holds the keyboard focus and reports each
// change once. `primary`: the widget itself is the focus widget; `within`:
// the widget or any widget inside it is.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class FocusWatch : public QObject {
    Q_OBJECT
public:
    enum class Reach { primary, within };

    FocusWatch(QWidget *watched, Reach reach, std::function<void(bool)> onChange,
        QObject *parent = nullptr);

    bool hasFocus() const { return m_hasFocus; }
    // Whether the widget holds the focus right now, in the given reach.
    static bool holdsFocus(const QWidget *widget, Reach reach);

private:
    void update();

    QPointer<QWidget> m_watched;
    Reach m_reach;
    std::function<void(bool)> m_onChange;
    bool m_hasFocus = false;
};
