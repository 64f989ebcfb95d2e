/*
 * Registers page factories for three routes together with the link chooser, and takes the same
 * four away again. Both functions have to name the same routes, or a factory would outlive the
 * removal.
 */
#include "shell/startup/sign_in_screens.h"

#include "shell/app_session.h"
#include "shell/app_shortcuts.h"
#include "shell/login/login_page.h"
#include "shell/login/startup_status_widgets.h"
#include "shell/onboarding/onboarding_page.h"
#include "shell/onboarding/select_onboarding_dialog.h"
#include "shell/routing/route_pages.h"

void installSignInScreens()
{
    // The factory builds its page when it is called, over the session and parent of the context it
    // is given.
    setRoutePageFactory(AppRoute::splash, [](RouteContext &c) {
        return new AppAuthInitiatingWidget(c.session.auth, nullptr, c.parent);
    });
    setRoutePageFactory(AppRoute::onboarding, [](RouteContext &c) {
        return new OnboardingPage(OnboardingPage::Args::of(c.session), c.parent);
    });
    setRoutePageFactory(
        AppRoute::login, [](RouteContext &c) { return new LoginPage(c.session, c.parent); });
    setLinkChooser(openSelectOnboardingDialog);
}

void removeSignInScreens()
{
    for (const AppRoute route : { AppRoute::splash, AppRoute::onboarding, AppRoute::login })
        setRoutePageFactory(route, {});
    setLinkChooser({});
}
