#pragma once
// Runs an action when a fixed sequence of keys is pressed with no more
// than maxInterval between two presses (exactly maxInterval still counts).
// Only the last presses count: with F2, F1, F3, the presses F2, F2, F1, F3
// fire. Each key is a shortcut binding without modifiers, so auto-repeats
// count as presses and the loading overlay silences it. The time comes
// from Clock, which tests replace.
//
//   layout->addWidget(new GlobalKeySequenceHandler(page, { Qt::Key_F2, Qt::Key_F1, Qt::Key_F3 },
//       [this] { openSupportMenu(); }, std::chrono::seconds(1)));

#include "ui/focus/single_child_widget.h"

#include <QDateTime>
#include <QList>

#include <chrono>
#include <functional>

class GlobalKeySequenceHandler : public SingleChildWidget {
    Q_OBJECT
public:
    GlobalKeySequenceHandler(QWidget *child, QList<Qt::Key> sequence,
        std::function<void()> onSequence, std::chrono::milliseconds maxInterval,
        QWidget *parent = nullptr);

private:
    void pressed(Qt::Key key);

    QList<Qt::Key> m_sequence;
    std::function<void()> m_onSequence;
    std::chrono::milliseconds m_maxInterval;
    QList<Qt::Key> m_kept;
    QDateTime m_lastPress;
};
