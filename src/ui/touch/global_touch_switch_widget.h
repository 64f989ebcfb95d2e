#pragma once
// A switch with a label; a tap anywhere on the row flips it. The widget
// keeps no value of its own: it reports the new value and the caller sets it
// back (setValue) from its state.

#include <QWidget>

#include <functional>

class QAbstractButton;

class GlobalTouchSwitchWidget : public QWidget {
    Q_OBJECT
public:
    // switchFirst: the switch, 4, the label, aligned to the start; otherwise
    // the label, 4, the switch, 2, aligned to the end.
    GlobalTouchSwitchWidget(std::function<void(bool)> onChanged, bool value, bool switchFirst,
        QWidget *label, QWidget *parent = nullptr);

    bool value() const { return m_value; }
    void setValue(bool value);
    QAbstractButton *toggle() const { return m_switch; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void(bool)> m_onChanged;
    bool m_value;
    QAbstractButton *m_switch;
};
