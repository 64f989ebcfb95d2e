#pragma once
// A small card beside a component, over its window: a child widget of the
// window (no nested event loop, no window of its own). It closes on Escape,
// on a press outside it, or when told; the focus stays inside it while it
// is open and goes back to the component when it closes. Content taller
// than the window scrolls inside it.
//
//   auto *popover = GlobalPopover::open(button, list, PopoverDirection::top);
//   connect(popover, &GlobalPopover::closed, this, [] { ... });

#include "ui/widgets/button_options_item.h"
#include "ui/widgets/window_popup.h"

class QScrollArea;

class GlobalPopover : public WindowPopup {
    Q_OBJECT
public:
    // Places content, which the popover takes over, in a box at least 220 wide.
    static GlobalPopover *open(
        QWidget *anchor, QWidget *content, PopoverDirection direction = PopoverDirection::bottom);

    QWidget *content() const { return m_content; }

    ~GlobalPopover() override;

protected:
    void place() override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    GlobalPopover(QWidget *anchor, QWidget *content, PopoverDirection direction);

    QWidget *m_content;
    QScrollArea *m_scroll;
    PopoverDirection m_direction;
};
