#pragma once
// A state's copyWith takes what the change gives and keeps the rest.

#include <optional>
#include <utility>

// The given value, moved out of the change, else the current one.
template <class T> T kept(std::optional<T> &given, const T &current)
{
    return given ? std::move(*given) : current;
}
