#pragma once
// The arrow and Enter callbacks that a table row or field hands to its key
// handler. Left, right and down count as handled whatever the callback
// does; up and Enter answer with the callback's own result, so a row can
// let them travel on (to the list above it, to the form's submit).

#include "ui/keys/key_router.h"

#include <functional>

struct KeypressArgs {
    std::function<KeyResult()> onArrowLeft;
    std::function<KeyResult()> onArrowRight;
    std::function<KeyResult()> onArrowUp;
    std::function<KeyResult()> onArrowDown;
    std::function<KeyResult()> onEnter;

    // Ignored while a modifier key is held; otherwise onKeyEvent.
    KeyResult onKey(const QKeyEvent &event) const;
    // Key-down events only; a key without its callback is ignored.
    KeyResult onKeyEvent(const QKeyEvent &event) const;
};
