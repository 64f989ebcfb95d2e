#include "shell/login/pin_confirmation_hooks.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/shared_links.h"
#include "shell/auth/auth_cubit.h"
#include "shell/session/sign_out_flow.h"
#include "shell/zadu_sales_app.h"

#include <QApplication>

namespace {

ZaduSalesApp *applicationWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *app = qobject_cast<ZaduSalesApp *>(top))
            return app;
    }
    return nullptr;
}

} // namespace

void installSessionScreens()
{
    SharedLinks &links = screenLinks<SharedLinks>();
    links.signedInUserName = [] {
        const ZaduSalesApp *app = applicationWindow();
        if (app && app->session().auth) {
            const auto &tenantUser = app->session().auth->state().tenantUser;
            if (tenantUser && !tenantUser->displayName.isEmpty())
                return tenantUser->displayName;
        }
        return UserManager::instance().user().username;
    };
    links.changeUser = [](QWidget *context) {
        ZaduSalesApp *app = applicationWindow();
        if (!app)
            return;
        const AppSession &session = app->session();
        startFlow(app,
            onLogoutUser({ session.auth, session.logOut, session.sale, session.settings },
                context ? context : app));
    };
}
