#pragma once
// The base of the kit's popups (the dropdown menu, the popover): a child
// widget of its anchor's window, never a window of its own and never a
// nested event loop. It closes on a press outside it (the press goes no
// further, so a press on the anchor does not open it again at once) and
// when its anchor goes away; it places itself again when the window
// resizes or the look changes; Tab and Shift+Tab cycle inside it.

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QRect>

class WindowPopup : public QFrame {
    Q_OBJECT
public:
    QWidget *anchor() const { return m_anchor; }
    bool isDismissed() const { return m_dismissed; }
    // Hides the popup at once and deletes it later; closed() is emitted once.
    void dismiss();

Q_SIGNALS:
    void closed();

protected:
    // returnFocus: a popup that held the focus gives it back to the anchor
    // when it closes.
    WindowPopup(QWidget *anchor, bool returnFocus);

    // Where the popup stands; called again on a resize of the window and a
    // change of look.
    virtual void place() = 0;
    // The widgets Tab walks, in order: by default every focusable child.
    virtual QList<QWidget *> focusChain() const;

    // The anchor's rectangle in the window's coordinates (empty when it is gone).
    QRect anchorRect() const;
    // A position along one axis that keeps size inside room, margin from its edges.
    static int keptInside(int position, int size, int room, int margin);

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<QWidget> m_anchor;
    bool m_returnFocus;
    bool m_dismissed = false;
};
