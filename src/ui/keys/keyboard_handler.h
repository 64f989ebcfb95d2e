#pragma once
// Plain key presses routed to one callback per key. Every keyboard-aware
// component stands on it, in one of two forms:
//
//   addKeyHandler(row, KeyboardHandlerCallbacks { .onEnter = [this] { return open(); } });
//   layout->addWidget(new GlobalKeyboardHandlerWidget(child, { .onEscape = ... }));
//
// The callbacks step aside (ignored) while a modifier key is held, so that
// combinations reach the shortcut bindings; presses are key-down events
// only, so auto-repeats pass on to the handlers further up.

#include "ui/focus/single_child_widget.h"
#include "ui/keys/key_router.h"

#include <functional>
#include <optional>

class FocusWatch;

struct KeypressArgs;

struct KeyboardHandlerCallbacks {
    std::function<KeyResult()> onArrowLeft = {};
    std::function<KeyResult()> onArrowRight = {};
    std::function<KeyResult()> onArrowUp = {};
    std::function<KeyResult()> onArrowDown = {};
    std::function<KeyResult()> onEnter = {}; // Enter or the keypad's Enter
    std::function<KeyResult()> onTab = {};
    std::function<KeyResult()> onEscape = {};
    std::function<KeyResult()> onSpace = {};
    std::function<KeyResult()> onBackspace = {};
    // Releases: the up arrow's then skips the remaining handlers, Space's
    // then lets the key travel on.
    std::function<void()> onArrowUpReleased = {};
    std::function<void()> onSpaceReleased = {};

    // The routing rule: a KeyHandler.
    KeyResult operator()(const QKeyEvent &event) const;
};

struct KeyboardHandlerOptions {
    // Takes the focus when first shown.
    bool autofocus = false;
    // Whether the handler's frame can hold the focus itself; when false it
    // sees only keys from focused widgets inside it.
    bool canRequestFocus = true;
    // The focus entered (true) or left (false) the subtree.
    std::function<void(bool)> onFocusChange = {};
};

class GlobalKeyboardHandlerWidget : public SingleChildWidget {
    Q_OBJECT
public:
    using Options = KeyboardHandlerOptions;

    GlobalKeyboardHandlerWidget(QWidget *child, KeyboardHandlerCallbacks callbacks,
        Options options = {}, QWidget *parent = nullptr);
    GlobalKeyboardHandlerWidget(
        QWidget *child, KeyboardHandlerCallbacks callbacks, QWidget *parent);
    ~GlobalKeyboardHandlerWidget() override;

    // The five callbacks of the record (none without one); neither takes
    // the focus nor autofocuses.
    static GlobalKeyboardHandlerWidget *fromKeypressArgs(
        const std::optional<KeypressArgs> &args, QWidget *child, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_autofocusPending = false;
    FocusWatch *m_watch = nullptr;
};
