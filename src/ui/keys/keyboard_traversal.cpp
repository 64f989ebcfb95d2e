/*
 * Binds the arrows, Tab and Enter to focus moves. The constructor of the form wrapper installs
 * callbacks for the keys its options switch on; mode and replacement hooks are read from m_options
 * when a key arrives. The list puts one pair of up and down callbacks on each child instead. Moves
 * start from whichever widget has the application focus at that moment.
 */
#include "ui/keys/keyboard_traversal.h"

#include "ui/focus/focus_moves.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_handler.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {
// Null while no widget of the application has the focus. In direction mode nextOrDown and
// previousOrUp test for that; the other moves pass the value on as it is.
QWidget *primaryFocus()
{
    return QApplication::focusWidget();
}

// A move that always counts as handled.
std::function<KeyResult()> handledAfter(std::function<void()> move)
{
    // The key counts as handled even when the focus could not move, for instance at the edge of a
    // form.
    return [move = std::move(move)] {
        move();
        return KeyResult::handled;
    };
}
} // namespace

GlobalKeyboardTraversalWidget::GlobalKeyboardTraversalWidget(
    QWidget *child, KeyboardTraversalOptions options, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_options(std::move(options))
{
    setFocusPolicy(Qt::NoFocus);
    // Read the member from here on: the parameter was moved from in the initialiser list.
    const KeyboardTraversalOptions &o = m_options;
    KeyboardHandlerCallbacks keys;
    if (o.arrowDown || o.downThenRight)
        keys.onArrowDown = handledAfter([this] { nextOrDown(); });
    if (o.arrowUp)
        keys.onArrowUp = handledAfter([this] { previousOrUp(); });
    // Tab shares nextOrDown with the down arrow, so an onNext hook replaces both.
    if (o.tab)
        keys.onTab = handledAfter([this] { nextOrDown(); });
    if (o.enterMovesDown)
        keys.onEnter = handledAfter([this] { enter(); });
    if (o.arrowLeft)
        keys.onArrowLeft = handledAfter([this] { left(); });
    if (o.arrowRight)
        keys.onArrowRight = handledAfter([this] { right(); });
    addKeyHandler(this, std::move(keys));
    if (o.tab) {
        // onTab is for a Tab without modifiers, so Shift+Tab needs a binding of its own: no
        // activator, Shift required.
        addKeyHandler(this,
            shortcutsHandler(ShortcutsHelper::createBindings({
                ShortcutsHelper::custom(Qt::Key_Tab, false, true).bind([this] { previousOrUp(); }),
            })));
    }
}

void GlobalKeyboardTraversalWidget::nextOrDown() const
{
    if (m_options.onNext) {
        m_options.onNext();
        return;
    }
    if (m_options.mode == KeyboardTraversalModeENUM::direction) {
        if (!primaryFocus())
            return;
        // The focus is looked up again after the move, so the sideways step starts from the lower
        // widget. Its result is not checked: with nothing to the right, the focus stays on the
        // widget just reached.
        if (moveFocusInDirection(primaryFocus(), FocusDirection::down)) {
            if (m_options.downThenRight)
                moveFocusInDirection(primaryFocus(), FocusDirection::right);
            if (m_options.downThenLeft)
                moveFocusInDirection(primaryFocus(), FocusDirection::left);
            return;
        }
    }
    // Reached in traversal mode, and in direction mode when nothing lies below.
    moveFocusInOrder(primaryFocus(), true);
}

void GlobalKeyboardTraversalWidget::previousOrUp() const
{
    if (m_options.onPrevious) {
        m_options.onPrevious();
        return;
    }
    if (m_options.mode == KeyboardTraversalModeENUM::direction) {
        // Without a focus there is nothing to move from; after a successful move up the work is
        // done. Just a failed move up goes on to focus order.
        if (!primaryFocus() || moveFocusInDirection(primaryFocus(), FocusDirection::up))
            return;
    }
    moveFocusInOrder(primaryFocus(), false);
}

// Does not consult onNext, and in direction mode has no fallback to focus order, unlike
// nextOrDown.
void GlobalKeyboardTraversalWidget::enter() const
{
    if (m_options.mode == KeyboardTraversalModeENUM::traversal)
        moveFocusInOrder(primaryFocus(), true);
    else
        moveFocusInDirection(primaryFocus(), FocusDirection::down);
}

// The hook comes first, then the mode; a failed geometric move left is not retried in focus order.
void GlobalKeyboardTraversalWidget::left() const
{
    if (m_options.onArrowLeft)
        m_options.onArrowLeft();
    else if (m_options.mode == KeyboardTraversalModeENUM::traversal)
        moveFocusInOrder(primaryFocus(), false);
    else
        moveFocusInDirection(primaryFocus(), FocusDirection::left);
}

void GlobalKeyboardTraversalWidget::right() const
{
    // Focus order in both modes: the right arrow reads on like text.
    if (m_options.onArrowRight)
        m_options.onArrowRight();
    else
        moveFocusInOrder(primaryFocus(), true);
}

GlobalKeyboardTraversalListWidget::GlobalKeyboardTraversalListWidget(
    QList<QWidget *> children, int spacing, MainAxisSize mainAxisSize, QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    markFocusScope(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    // The callbacks capture nothing and look the focus up when they run, so one set serves each
    // child.
    const KeyboardHandlerCallbacks keys {
        .onArrowUp = handledAfter([] { moveFocusInOrder(primaryFocus(), false); }),
        .onArrowDown = handledAfter([] { moveFocusInOrder(primaryFocus(), true); }),
    };
    for (QWidget *child : children) {
        column->addWidget(child);
        addKeyHandler(child, keys);
    }
    if (mainAxisSize == MainAxisSize::max) {
        // The stretch takes the surplus height; without it the column would spread that height
        // among the items.
        column->addStretch(1);
        setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    } else {
        // Maximum makes the size hint the upper limit, so a taller parent layout does not stretch
        // the list.
        setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    }
}
