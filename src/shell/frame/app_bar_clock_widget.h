#pragma once
// The clock at the right end of the app bar: "Week 3, Tue 16 Jan 2024,
// 09:05:03", the time in semi-bold, ticking every second while shown. A
// click opens a month calendar on today, to look at only.

#include "ui/widgets/kit_pressable.h"

#include <QDateTime>
#include <QRect>

#include <functional>
#include <utility>

class QLabel;
class QTimer;

// The date part ("Week", the ISO 8601 week number, ", ", the long date) and
// the time part (HH:mm:ss).
std::pair<QString, QString> formattedDate(const QDateTime &date);

class AppBarClockWidget : public KitPressable {
    Q_OBJECT
public:
    // now: the local time; replaced in tests.
    explicit AppBarClockWidget(std::function<QDateTime()> now = {}, QWidget *parent = nullptr);

    QDateTime date() const { return m_date; }
    QString text() const;
    bool isTicking() const;
    void tick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void fitTimePart();
    void showCalendar();
    void placeChanged();

    std::function<QDateTime()> m_now;
    QDateTime m_date;
    QLabel *m_datePart;
    QLabel *m_timePart;
    QTimer *m_timer;
    // Where the clock stood in its window when last placed.
    QRect m_placed;
    // Where it stood and stands since, still to be taken into the veils.
    QRect m_stale;
};
