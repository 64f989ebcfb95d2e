#pragma once
// What the till screens reach beyond their own folder: the application's
// one TillCubit, and the two screens of other domains they open (the
// device-linking page, and parking or confirming the sale's open order),
// installed by the shell at start-up so the till includes neither.
//
//   setTillOpeners({ .linkDevice = ..., .parkOrConfirmOpenOrder = ... });
//   co_await TillStatusDialog::open(this, *appTillCubit());

#include <QCoroTask>

#include <functional>

class QWidget;
class TillCubit;

// None before the application root made it.
TillCubit *appTillCubit();
void setAppTillCubit(TillCubit *cubit);

struct TillOpeners {
    // Opens the device-linking page and completes when it closed.
    std::function<QCoro::Task<>(QWidget *context)> linkDevice = {};
    // Parks the sale's open order, or confirms it when it should be.
    std::function<QCoro::Task<>(QWidget *context)> parkOrConfirmOpenOrder = {};
};

void setTillOpeners(TillOpeners openers);
// Each completes at once when its opener is not installed.
QCoro::Task<> openDeviceLinking(QWidget *context);
QCoro::Task<> parkOrConfirmOpenOrder(QWidget *context);
