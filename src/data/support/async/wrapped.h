#pragma once
// The argument of a copyWith parameter that may set a field to nothing:
// an absent Wrapped keeps the field, a present one sets it to its value.

#include <optional>
#include <utility>

template <class T> struct Wrapped {
    std::optional<T> value;
    bool operator==(const Wrapped &) const = default;
};

template <class T> Wrapped<T> toWrapped(T value)
{
    return Wrapped<T> { std::move(value) };
}

template <class T> Wrapped<T> toWrapped(std::optional<T> value)
{
    return Wrapped<T> { std::move(value) };
}

// The field after a copyWith argument: unchanged when absent.
template <class T>
std::optional<T> applyWrapped(
    const std::optional<Wrapped<T>> &argument, const std::optional<T> &current)
{
    return argument ? argument->value : current;
}
