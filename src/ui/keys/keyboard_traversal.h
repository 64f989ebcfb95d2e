#pragma once
// Keyboard traversal of forms and panels: the arrows, Tab and Enter move
// the focus among the widgets inside, geometrically (`direction`, falling
// back to focus order) or in focus order (`traversal`). Neither component
// takes the focus itself; a key whose switch is off, an auto-repeat and a
// key with a modifier held pass on to the handlers further up.
//
//   layout->addWidget(new GlobalKeyboardTraversalWidget(form, { .downThenRight = true }));

#include "ui/focus/single_child_widget.h"

#include <QList>

#include <functional>

enum class KeyboardTraversalModeENUM { direction, traversal };

struct KeyboardTraversalOptions {
    bool enterMovesDown = false;
    bool arrowDown = true;
    // After a successful move down, also move left (or right). Right also
    // switches the down arrow on.
    bool downThenLeft = false;
    bool downThenRight = false;
    // Replace the next-or-down and previous-or-up moves.
    std::function<void()> onNext;
    std::function<void()> onPrevious;
    // Replace the left and right moves.
    std::function<void()> onArrowLeft;
    std::function<void()> onArrowRight;
    bool arrowUp = true;
    bool arrowLeft = true;
    bool arrowRight = true;
    // Tab moves on and Shift+Tab back (the latter a shortcut binding, so
    // silent while the loading overlay shows).
    bool tab = true;
    KeyboardTraversalModeENUM mode = KeyboardTraversalModeENUM::direction;
};

class GlobalKeyboardTraversalWidget : public SingleChildWidget {
    Q_OBJECT
public:
    explicit GlobalKeyboardTraversalWidget(
        QWidget *child, KeyboardTraversalOptions options = {}, QWidget *parent = nullptr);

private:
    void nextOrDown() const;
    void previousOrUp() const;
    void enter() const;
    void left() const;
    void right() const;

    KeyboardTraversalOptions m_options;
};

// The list takes its content's height, or all the height it is given
// (its items then stay at the top).
enum class MainAxisSize { min, max };

// A column whose items the up and down arrows walk, in focus order within
// the list (a focus scope), wrapping at its ends.
class GlobalKeyboardTraversalListWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalKeyboardTraversalListWidget(QList<QWidget *> children, int spacing = 0,
        MainAxisSize mainAxisSize = MainAxisSize::min, QWidget *parent = nullptr);
};
