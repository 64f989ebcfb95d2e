#pragma once
// What the card-terminal bridge tests share: catching what a task threw.

#include "device_test_support.h"

#include <exception>

template <class T> std::exception_ptr failureOf(QCoro::Task<T> task)
{
    try {
        testing::await(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The thrown exception as E, or null.
template <class E> const E *thrownAs(const std::exception_ptr &error)
{
    if (!error)
        return nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const E &e) {
        return &e; // lives as long as `error` holds it
    } catch (...) {
        return nullptr;
    }
}
