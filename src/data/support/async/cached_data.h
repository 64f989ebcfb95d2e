#pragma once
// A cached value with the moment it was made; it is replaced, never refreshed.

#include "foundation/clock.h"

#include <QDateTime>

#include <chrono>
#include <utility>

template <class T> struct CachedData {
    static constexpr std::chrono::seconds maxAge { 600 };

    explicit CachedData(T v)
        : value(std::move(v))
        , createdAt(Clock::currentDateTime().toLocalTime())
    {
    }

    // Exactly maxAge old is still fresh.
    bool isExpired() const
    {
        return createdAt.msecsTo(Clock::currentDateTime())
            > std::chrono::duration_cast<std::chrono::milliseconds>(maxAge).count();
    }

    T value;
    QDateTime createdAt;
};
