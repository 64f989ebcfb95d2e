/*
 * Loads the tenant's handlings, has the main menu built from them and holds the active page with
 * the load status in one state. onInit must fill the shared AppMenuItems before onSetActivePage
 * can find the sale entry there. A chosen page is merged into the state by copyWith, while onReset
 * replaces the state whole.
 */
#include "shell/frame/app_page_cubit.h"

#include "data/repository/handling_repository.h"
#include "device/device_manager.h"
#include "shell/menu/app_menu_items.h"

namespace {

bool currentLinkInTouchMode()
{
    // The onboarding data is read only once the device is initialised; until then the answer is
    // false.
    auto &device = DeviceManager::instance();
    return device.isInitialized() && device.currentOnboardingData().touchMode;
}

} // namespace

// For example, copyWith({}, {}, true) changes only the touch flag and keeps page and load status.
AppPageState AppPageState::copyWith(
    AppPagePtr page, std::optional<AsyncState<>> init, std::optional<bool> touchModeEnabled) const
{
    AppPageState next = *this;
    if (page)
        next.activePage = std::move(page);
    if (init)
        next.initState = std::move(*init);
    if (touchModeEnabled)
        next.isTouchModeEnabled = *touchModeEnabled;
    return next;
}

AppPageCubit::AppPageCubit(HandlingRepository &handlings, QObject *parent)
    : Cubit(freshState(), parent)
    , m_handlings(handlings)
{
}

AppPageState AppPageCubit::freshState()
{
    return { .isTouchModeEnabled = currentLinkInTouchMode() };
}

QCoro::Task<> AppPageCubit::onInit()
{
    auto list = [handlings = &m_handlings, tenantUid = DeviceManager::instance().tenantUid()] {
        return handlings->listHandlings(tenantUid);
    };
    // The menu is built with the handlings before the page shows it loaded.
    const bool done = co_await run<AsyncState<>>(
        [](const AppPageState &now, AsyncState<> loading) { return now.copyWith({}, loading); },
        std::move(list),
        [](AppPageState &, const HandlingListResponse &handlings) {
            AppMenuItems::setMenuItems(handlings.items);
        });
    if (!done)
        co_return;
    // Read after the load instead of from the state, whose flag dates from when it was made.
    if (currentLinkInTouchMode())
        onSetActivePage();
}

void AppPageCubit::onSetActivePage()
{
    const AppMenuItemPtr sale = AppMenuItems::getPageNavigationItem();
    if (!sale)
        return; // no menu built yet: nothing to activate
    onActivePageChanged(sale->asPage());
}

void AppPageCubit::onActivePageChanged(AppPagePtr page)
{
    emitState(state().copyWith(std::move(page), {}, currentLinkInTouchMode()));
}

void AppPageCubit::onReset()
{
    // copyWith can't drop a page, so the reset needs a fresh state.
    emitState(freshState());
}

std::optional<AppPageENUM> AppPageCubit::activePageEnum() const
{
    if (!state().activePage)
        return std::nullopt;
    return state().activePage->page;
}
