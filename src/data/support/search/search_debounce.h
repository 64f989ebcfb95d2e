#pragma once
// The pauses of the search lists (200 ms after typing, 200 ms after a filter
// change) behind one seam, so tests move time by hand instead of waiting.

#include <functional>
#include <memory>

class SearchDebounce {
public:
    static constexpr int kMilliseconds = 200;

    virtual ~SearchDebounce() = default;
    // Replaces a pending action; it runs once the pause has passed.
    virtual void run(std::function<void()> action) = 0;
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;

    // A real timer unless a test installed another kind.
    static std::unique_ptr<SearchDebounce> create(int milliseconds = kMilliseconds);
    using Factory = std::function<std::unique_ptr<SearchDebounce>(int milliseconds)>;
    // An empty factory puts the real timer back.
    static void setFactory(Factory factory);
};
