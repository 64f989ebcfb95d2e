#pragma once
// A load in steps, each of which reads on from what the one before showed
// (a service order, then its hours, then the orders made from them): each
// step starts once the one before ended, and none starts after the holder
// is gone. Answers whether the holder is still there at the end.
//
//   const bool on = co_await stepsInOrder(lifeGuard(),
//       [this] { return fetchCustomer(); },
//       [this] { return fetchOrder(); });
//
// A step may name the holder: it is called only while the holder lives, and
// each step is itself an operation that checks its guard (run()). What a
// step answers is dropped.

#include "data/support/cubit/cubit.h"

#include <QCoroTask>

#include <functional>
#include <vector>

namespace cubit_detail {
template <class Step> QCoro::Task<> awaitStep(Step step)
{
    co_await step();
}
} // namespace cubit_detail

template <class... Steps> QCoro::Task<bool> stepsInOrder(CubitBase::LifeGuard alive, Steps... steps)
{
    std::vector<std::function<QCoro::Task<>()>> inOrder { [step = std::move(steps)] {
        return cubit_detail::awaitStep(step);
    }... };
    for (auto &step : inOrder) {
        if (!alive)
            co_return false;
        co_await step();
    }
    co_return static_cast<bool>(alive);
}
