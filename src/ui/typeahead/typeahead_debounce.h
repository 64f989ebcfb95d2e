#pragma once
// The pause of the type-ahead search: the last edit's search runs 300 ms
// after it, unless Enter or the field's end cancels it. The timer behind it
// is a seam, so tests fire the pause by hand instead of waiting for it.

#include <functional>
#include <memory>

class TypeaheadDebounce {
public:
    static constexpr int kMilliseconds = 300;

    virtual ~TypeaheadDebounce() = default;
    // Replaces a pending action; it runs after the pause.
    virtual void run(std::function<void()> action) = 0;
    virtual void cancel() = 0;

    // A debounce of the installed kind: the real timer unless a test
    // installed another.
    static std::unique_ptr<TypeaheadDebounce> create();
    using Factory = std::function<std::unique_ptr<TypeaheadDebounce>()>;
    // An empty factory puts the real timer back.
    static void setFactory(Factory factory);
};
