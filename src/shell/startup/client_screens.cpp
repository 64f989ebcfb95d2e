/*
 * Installs the signed-in frame, then the linking and sign-in screens.
 */
#include "shell/startup/client_screens.h"

#include "shell/frame/authenticated_app.h"
#include "shell/startup/sign_in_screens.h"

void installClientScreens()
{
    installAuthenticatedFrame();
    installSignInScreens();
}
