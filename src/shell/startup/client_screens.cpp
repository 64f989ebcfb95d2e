#include "shell/startup/client_screens.h"

#include "shell/frame/authenticated_app.h"
#include "shell/startup/payment_screens.h"
#include "shell/startup/sale_neighbour_screens.h"
#include "shell/startup/sign_in_screens.h"
#include "shell/startup/till_screens.h"

void installClientScreens()
{
    installAuthenticatedFrame();
    installSignInScreens();
    installSaleNeighbourScreens();
    installPaymentScreens();
    installTillScreens();
}
