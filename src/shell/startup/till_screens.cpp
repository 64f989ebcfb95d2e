/*
 * Fills the till domain's slots and takes over the sale's till entry. The session is looked up at
 * each call, and the small coroutines end quietly when it or the calling widget is absent.
 */
#include "shell/startup/till_screens.h"

#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/till/till_context.h"
#include "features/till/till_links.h"
#include "features/till/till_status_dialog.h"
#include "shell/app_session.h"
#include "shell/onboarding/onboarding_page.h"

#include <QPointer>
#include <QWidget>

namespace {

QCoro::Task<> linkDevice(AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session)
        co_return;
    co_await OnboardingPage::open(context, *session);
}

QCoro::Task<> parkOrConfirm(AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session || !session->sale)
        co_return;
    co_await onParkOrConfirmOrder(context, session->sale, ParkOrConfirmOptions {});
}

QCoro::Task<bool> showTillStatus(QPointer<QWidget> context)
{
    // The answer is false when there is no till or no widget to open over, and true once the
    // awaited dialog has ended.
    TillCubit *till = appTillCubit();
    if (!context || !till)
        co_return false;
    co_await TillStatusDialog::open(context, till);
    co_return true;
}

} // namespace

void installTillScreens(const AppSessionHandle &session)
{
    // The whole struct is assigned, so a slot not named here ends up empty, even if something
    // filled it earlier.
    screenLinks<TillLinks>() = {
        .linkDevice
        = [session](
              QWidget *context) { return linkDevice(session.get(), QPointer<QWidget>(context)); },
        .parkOrConfirmOpenOrder =
            [session](QWidget *context) {
                return parkOrConfirm(session.get(), QPointer<QWidget>(context));
            },
        .till = [session]() -> TillCubit * {
            // Callers get null while nobody is signed in and have to test for it.
            AppSession *signedIn = session.get();
            return signedIn ? signedIn->till : nullptr;
        },
    };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::till)
        = [](QWidget *context) { return showTillStatus(QPointer<QWidget>(context)); };
}
