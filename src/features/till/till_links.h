#pragma once
// The two screens of other domains the till screens open, as slots of the
// registry (see features/shared/screen_links.h): the device-linking page,
// and parking or confirming the sale's open order; and the application's
// one till holder, for the till screens reached from outside the
// signed-in frame (till_context.h).
//
//   co_await openDeviceLinking(this);

#include "features/shared/screen_links.h"

#include <QCoroTask>

#include <functional>

class QWidget;
class TillCubit;

struct TillLinks {
    // Opens the device-linking page and completes when it closed.
    std::function<QCoro::Task<>(QWidget *context)> linkDevice = {};
    // Parks the sale's open order, or confirms it when it should be.
    std::function<QCoro::Task<>(QWidget *context)> parkOrConfirmOpenOrder = {};
    // The device's till holder; none before the signed-in frame made it.
    std::function<TillCubit *()> till = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};

// Each completes at once when its slot is empty.
QCoro::Task<> openDeviceLinking(QWidget *context);
QCoro::Task<> parkOrConfirmOpenOrder(QWidget *context);
