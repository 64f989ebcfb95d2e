/*
 * Tries the five callbacks in a fixed order and runs at most one per event; onKey adds a modifier
 * check in front.
 */
#include "ui/keys/keypress_args.h"

#include "ui/keys/held_keys.h"
#include "ui/keys/key_events.h"

KeyResult KeypressArgs::onKey(const QKeyEvent &event) const
{
    // Shift+Down therefore runs nothing through onKey, while onKeyEvent itself makes no such
    // check.
    return isAnyModifierHeld(event) ? KeyResult::ignored : onKeyEvent(event);
}

KeyResult KeypressArgs::onKeyEvent(const QKeyEvent &event) const
{
    // Drops the callback's own result: an ignored from it is still reported as handled.
    const auto handled = [](const std::function<KeyResult()> &callback) {
        callback();
        return KeyResult::handled;
    };
    if (wasArrowLeftPressedDown(event) && onArrowLeft)
        return handled(onArrowLeft);
    if (wasArrowRightPressedDown(event) && onArrowRight)
        return handled(onArrowRight);
    if (wasArrowUpPressedDown(event) && onArrowUp)
        return onArrowUp();
    if (wasArrowDownPressedDown(event) && onArrowDown)
        return handled(onArrowDown);
    if (wasEnterAnyKeyPressedDown(event) && onEnter)
        return onEnter();
    return KeyResult::ignored;
}
