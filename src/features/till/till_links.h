#pragma once
// The two screens of other domains the till screens open, as slots of the
// registry (see features/shared/screen_links.h): the device-linking page,
// and parking or confirming the sale's open order.
//
//   co_await openDeviceLinking(this);

#include "features/shared/screen_links.h"

#include <QCoroTask>

#include <functional>

class QWidget;

struct TillLinks {
    // Opens the device-linking page and completes when it closed.
    std::function<QCoro::Task<>(QWidget *context)> linkDevice = {};
    // Parks the sale's open order, or confirms it when it should be.
    std::function<QCoro::Task<>(QWidget *context)> parkOrConfirmOpenOrder = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};

// Each completes at once when its slot is empty.
QCoro::Task<> openDeviceLinking(QWidget *context);
QCoro::Task<> parkOrConfirmOpenOrder(QWidget *context);
