/*
 * Keeps the two application flags as one state: the lab flag is read from device storage at
 * construction and written back on a toggle, while visibility lives in the state alone.
 */
#include "shell/auth/app_cubit.h"

#include "device/device_manager.h"

namespace {

// Before the storage is initialised the flag counts as off.
bool storedLabFeatures()
{
    auto &storage = DeviceStorage::instance();
    return storage.isInitialized() && storage.data().labFeaturesEnabled;
}

} // namespace

AppCubit::AppCubit(QObject *parent)
    : Cubit(AppState { storedLabFeatures(), true }, parent)
{
}

QCoro::Task<> AppCubit::onToggleLabFeatures()
{
    const auto alive = lifeGuard();
    const bool enabled = !DeviceStorage::instance().data().labFeaturesEnabled;
    const auto change = [enabled](const DeviceData &data) {
        DeviceData next = data;
        next.labFeaturesEnabled = enabled;
        return next;
    };
    co_await DeviceStorage::instance().updateData(change);
    if (!alive)
        co_return;
    // The state is read after the save, so a visibility change made during the wait is kept.
    AppState next = state();
    next.isLabFeaturesEnabled = enabled;
    emitState(next);
}

void AppCubit::onAppVisibilityChanged(bool visible)
{
    AppState next = state();
    next.isAppVisible = visible;
    emitState(next);
}

void AppCubit::onAppResumedFromBackground()
{
    onAppVisibilityChanged(true);
}
