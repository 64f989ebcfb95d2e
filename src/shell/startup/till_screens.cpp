#include "shell/startup/till_screens.h"

#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/till/till_context.h"
#include "features/till/till_links.h"
#include "features/till/till_status_dialog.h"
#include "shell/app_session.h"
#include "shell/menu/app_menu_items.h"
#include "shell/onboarding/onboarding_page.h"

#include <QPointer>
#include <QWidget>

namespace {

QCoro::Task<> linkDevice(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session)
        co_return;
    co_await OnboardingPage::open(context, *session);
}

QCoro::Task<> parkOrConfirm(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->sale)
        co_return;
    co_await onParkOrConfirmOrder(context, session->sale, ParkOrConfirmOptions {});
}

QCoro::Task<bool> showTillStatus(QPointer<QWidget> context)
{
    TillCubit *till = appTillCubit();
    if (!context || !till)
        co_return false;
    co_await TillStatusDialog::open(context, till);
    co_return true;
}

} // namespace

void installTillScreens()
{
    screenLinks<TillLinks>() = {
        .linkDevice = [](QWidget *context) { return linkDevice(QPointer<QWidget>(context)); },
        .parkOrConfirmOpenOrder
        = [](QWidget *context) { return parkOrConfirm(QPointer<QWidget>(context)); },
        .till = []() -> TillCubit * {
            AppSession *session = AppMenuItems::session();
            return session ? session->till : nullptr;
        },
    };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::till)
        = [](QWidget *context) { return showTillStatus(QPointer<QWidget>(context)); };
}
