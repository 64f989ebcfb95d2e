#pragma once
// The active page of the signed-in frame. One instance for the application
// (in AppSession): each sign-in's frame runs onInit, which loads the
// tenant's handlings and builds the main menu with them; until the user
// chooses a page none is active and the frame shows the menu as its page,
// except in touch mode, where the sale page becomes active once loading is
// done. Sign-out puts a fresh state back (onReset).

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "shell/frame/app_page.h"

#include <QCoroTask>

#include <optional>

class HandlingRepository;

struct AppPageState {
    AsyncState<> initState = {}; // loading the handlings and building the menu
    AppPagePtr activePage = {}; // none until a page is chosen
    bool isTouchModeEnabled = false; // of the current link when the state was made

    // Absent arguments keep their value: only a fresh state has no page.
    AppPageState copyWith(AppPagePtr activePage = {}, std::optional<AsyncState<>> initState = {},
        std::optional<bool> isTouchModeEnabled = {}) const;
    bool operator==(const AppPageState &) const = default;
};

class AppPageCubit : public Cubit<AppPageState> {
    Q_OBJECT
public:
    explicit AppPageCubit(HandlingRepository &handlings, QObject *parent = nullptr);

    // Never fails: a failure becomes the error of initState, and the menu
    // keeps the tree of its last successful build.
    QCoro::Task<> onInit();
    // Makes the sale page active.
    void onSetActivePage();
    // A null page keeps the active one; the touch mode is read afresh.
    void onActivePageChanged(AppPagePtr page);
    void onReset();

    std::optional<AppPageENUM> activePageEnum() const;

    // A state as the cubit starts: idle, no page, the current link's touch mode.
    static AppPageState freshState();

private:
    HandlingRepository &m_handlings;
};
