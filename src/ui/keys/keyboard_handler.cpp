/*
 * Maps plain key events to per-key callbacks and wraps a child in a widget that registers them
 * with the key router. The widget's options decide whether its frame can hold the focus, whether
 * it takes it on first show, and whether focus changes in the subtree are reported.
 */
#include "ui/keys/keyboard_handler.h"

#include "ui/focus/accessible_text.h"
#include "ui/focus/focus_watch.h"
#include "ui/keys/held_keys.h"
#include "ui/keys/key_events.h"
#include "ui/keys/keypress_args.h"

KeyResult KeyboardHandlerCallbacks::operator()(const QKeyEvent &event) const
{
    // Applies to releases as well: Space let go while Shift is held does not run onSpaceReleased.
    if (isAnyModifierHeld(event))
        return KeyResult::ignored;
    // A key without a callback is ignored, so it goes on to the next handler.
    const auto answer = [](const std::function<KeyResult()> &callback) {
        return callback ? callback() : KeyResult::ignored;
    };
    if (wasArrowLeftPressedDown(event))
        return answer(onArrowLeft);
    if (wasArrowRightPressedDown(event))
        return answer(onArrowRight);
    if (wasArrowUpPressedDown(event))
        return answer(onArrowUp);
    if (wasArrowDownPressedDown(event))
        return answer(onArrowDown);
    if (wasEnterAnyKeyPressedDown(event))
        return answer(onEnter);
    // isTab also matches Backtab, but a Shift+Tab carrying its Shift modifier was already ignored
    // above.
    if (wasTabKeyPressedDown(event))
        return answer(onTab);
    if (wasEscapeKeyPressedDown(event))
        return answer(onEscape);
    if (wasSpacePressedDown(event))
        return answer(onSpace);
    if (wasBackspacePressedDown(event))
        return answer(onBackspace);
    if (wasArrowUpPressedUp(event) && onArrowUpReleased) {
        onArrowUpReleased();
        return KeyResult::skipRemainingHandlers;
    }
    if (wasSpacePressedUp(event) && onSpaceReleased)
        onSpaceReleased();
    return KeyResult::ignored;
}

// A focused child gives the focus up while the base class deletes it, after
// this part is gone: the watch must not report it.
GlobalKeyboardHandlerWidget::~GlobalKeyboardHandlerWidget()
{
    // Null when no onFocusChange was given, which delete accepts.
    delete m_watch;
}

// Autofocus needs canRequestFocus too; without it the request is dropped.
GlobalKeyboardHandlerWidget::GlobalKeyboardHandlerWidget(
    QWidget *child, KeyboardHandlerCallbacks callbacks, Options options, QWidget *parent)
    : SingleChildWidget(child, parent)
    , m_autofocusPending(options.autofocus && options.canRequestFocus)
{
    setFocusPolicy(options.canRequestFocus ? Qt::StrongFocus : Qt::NoFocus);
    // Focused as a whole, it stands for the region it handles keys for.
    if (options.canRequestFocus)
        nameAfterRegion(this);
    if (options.onFocusChange)
        m_watch = new FocusWatch(
            this, FocusWatch::Reach::within, std::move(options.onFocusChange), this);
    addKeyHandler(this, std::move(callbacks));
}

GlobalKeyboardHandlerWidget::GlobalKeyboardHandlerWidget(
    QWidget *child, KeyboardHandlerCallbacks callbacks, QWidget *parent)
    : GlobalKeyboardHandlerWidget(child, std::move(callbacks), Options {}, parent)
{
}

GlobalKeyboardHandlerWidget *GlobalKeyboardHandlerWidget::fromKeypressArgs(
    const std::optional<KeypressArgs> &args, QWidget *child, QWidget *parent)
{
    // Without args every callback stays empty, so the widget ignores each key.
    KeyboardHandlerCallbacks callbacks;
    if (args) {
        callbacks.onArrowLeft = args->onArrowLeft;
        callbacks.onArrowRight = args->onArrowRight;
        callbacks.onArrowUp = args->onArrowUp;
        callbacks.onArrowDown = args->onArrowDown;
        callbacks.onEnter = args->onEnter;
    }
    return new GlobalKeyboardHandlerWidget(child, std::move(callbacks),
        Options { .autofocus = false, .canRequestFocus = false }, parent);
}

void GlobalKeyboardHandlerWidget::showEvent(QShowEvent *event)
{
    SingleChildWidget::showEvent(event);
    if (m_autofocusPending) {
        // Cleared before the focus moves, so hiding and showing the widget again does not take the
        // focus back.
        m_autofocusPending = false;
        setFocus(Qt::OtherFocusReason);
    }
}
