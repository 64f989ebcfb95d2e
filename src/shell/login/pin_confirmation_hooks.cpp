#include "shell/login/pin_confirmation_hooks.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/shared_links.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/session/sign_out_flow.h"

#include <QWidget>

void installSessionScreens(const AppSessionHandle &session)
{
    SharedLinks &links = screenLinks<SharedLinks>();
    links.signedInUserName = [session] {
        const AppSession *signedIn = session.get();
        if (signedIn && signedIn->auth) {
            const auto &tenantUser = signedIn->auth->state().tenantUser;
            if (tenantUser && !tenantUser->displayName.isEmpty())
                return tenantUser->displayName;
        }
        return UserManager::instance().user().username;
    };
    links.changeUser = [session](QWidget *context) {
        const AppSession *signedIn = session.get();
        if (!signedIn || !signedIn->auth)
            return;
        // The sign-out's questions open over the root window (the session's
        // owner) when no screen asks.
        QWidget *over = context ? context : qobject_cast<QWidget *>(signedIn->auth->parent());
        startFlow(signedIn->auth,
            onLogoutUser(
                { signedIn->auth, signedIn->logOut, signedIn->sale, signedIn->settings }, over));
    };
}
