#pragma once
// Scroll areas that show a soft shadow at each edge where content is hidden,
// the standard scroll area of dialogs and pages, a child that reports its
// laid-out size, mouse dragging for lists, and the fading page stack of the
// nested steps inside dialogs.

#include <QColor>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QScrollBar;

// Shadows over a scroll area's viewport, 16 deep, black at 12 %: the start
// one (top or left, placed 1 beyond the edge) while the position is past the
// start, the end one while it is short of the end; each fades in (ease-in)
// or out (ease-out) over 250 ms. No shadow until the first metrics.
class GlobalScrollShadowWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalScrollShadowWidget(
        QAbstractScrollArea *area, Qt::Orientation axis, QWidget *parent = nullptr);

    bool reachedStart() const { return m_reachedStart; }
    bool reachedEnd() const { return m_reachedEnd; }
    bool metricsKnown() const { return m_metricsKnown; }
    // 0 to 1: how much of each shadow shows now.
    double startOpacity() const { return m_startOpacity; }
    double endOpacity() const { return m_endOpacity; }

    static constexpr int kShadowSize = 16;
    static constexpr int kFadeMs = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void readMetrics();
    void fade(QVariantAnimation *animation, double &current, bool visible);

    QPointer<QAbstractScrollArea> m_area;
    // The watched viewport, compared by address only: while the area is
    // destroyed, its viewport still sends events (children removed) after
    // the area's own part is gone, so the filter never asks the area.
    const QObject *m_viewport;
    Qt::Orientation m_axis;
    bool m_reachedStart = true;
    bool m_reachedEnd = true;
    bool m_metricsKnown = false;
    double m_startOpacity = 0;
    double m_endOpacity = 0;
    QVariantAnimation *m_startFade;
    QVariantAnimation *m_endFade;
};

// The standard scroll area: the child with padding inside, vertical or
// horizontal, with the edge shadows when asked for.
class GlobalSingleChildScrollViewWidget : public QScrollArea {
    Q_OBJECT
public:
    struct Args {
        QMargins padding = {};
        bool shadow = true;
        Qt::Orientation direction = Qt::Vertical;
        // Asks for the child's whole height (not the usual few lines), so a
        // dialog around it is as tall as its content where there is room
        // and scrolls only where there is not.
        bool fitContent = false;
    };
    GlobalSingleChildScrollViewWidget(QWidget *child, Args args, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    GlobalScrollShadowWidget *shadow() const { return m_shadow; }

private:
    GlobalScrollShadowWidget *m_shadow = nullptr;
    bool m_fitContent = false;
};

// Lets the mouse drag the area's content like a finger.
void enableMouseDragScrolling(QAbstractScrollArea *area);

// Reports the child's laid-out size after each change, never the same size
// twice in a row.
class GlobalWidgetSizeCallback : public QWidget {
    Q_OBJECT
public:
    GlobalWidgetSizeCallback(
        QWidget *child, std::function<void(QSize)> onSizeChanged, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_child;
    std::function<void(QSize)> m_onSizeChanged;
    std::optional<QSize> m_last;
};

// Pages of a nested flow: a pushed page fades in over 200 ms, a popped one
// fades out over 200 ms; pages below keep their state while covered.
class GlobalFadeTransitionStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit GlobalFadeTransitionStack(QWidget *parent = nullptr);

    void push(QWidget *page);
    // Removes and deletes the top page; the first page stays.
    void pop();

    static constexpr int kTransitionMs = 200;

private:
    void fadeIn(QWidget *page);
};
