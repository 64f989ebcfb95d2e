#pragma once
// The busy indicator: an arc turning on a faint ring. It starts from the
// same angle every time, so a render right after it appears is always the
// same picture.

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <optional>

class QPainter;

// One frame of the indicator in box; frame counts the ticks since it appeared.
void paintWorkingIndicator(
    QPainter &painter, const QRectF &box, const QColor &color, const QColor &track, int frame);

// Turns an indicator while it is shown: calls back on every frame with the
// frame number. Owners that paint the indicator themselves use it; it is
// the owner's child (or member), so it never runs after the owner is gone.
class WorkingIndicatorTicker : public QObject {
    Q_OBJECT
public:
    explicit WorkingIndicatorTicker(QWidget *owner);
    void setRunning(bool running);
    bool isRunning() const { return m_timer.isActive(); }
    int frame() const { return m_frame; }

private:
    QWidget *m_owner;
    QTimer m_timer;
    int m_frame = 0;
};

class GlobalWorkingIndicatorWidget : public QWidget {
    Q_OBJECT
public:
    // The default colour is the busy-indicator blue over a ring of the
    // theme's primary colour.
    explicit GlobalWorkingIndicatorWidget(
        int size = 24, std::optional<QColor> color = std::nullopt, QWidget *parent = nullptr);

    QSize sizeHint() const override { return { m_size, m_size }; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int m_size;
    std::optional<QColor> m_color;
    WorkingIndicatorTicker m_ticker;
};
