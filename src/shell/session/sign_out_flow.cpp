#include "shell/session/sign_out_flow.h"

#include "data/support/session/user_manager.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "shell/auth/auth_cubit.h"
#include "shell/session/log_out_cubit.h"
#include "shell/settings/app_settings_cubit.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"

#include <QApplication>
#include <QDebug>
#include <QPointer>

namespace {

void changeThemeToZaduDefault(AppSettingsCubit *settings)
{
    if (settings)
        settings->changeThemeToZaduDefault();
}

} // namespace

QCoro::Task<> signOutFlow(AuthCubit *auth, std::optional<QString> loginToOnboardingUid)
{
    if (!auth)
        co_return;
    try {
        co_await auth->onAuthenticationSignOutRequested(loginToOnboardingUid);
    } catch (const std::exception &error) {
        qWarning().noquote() << "The sign-out failed:" << error.what();
    }
}

QCoro::Task<> onLogoutUser(
    SignOutSession session, QWidget *context, std::optional<QString> loginToOnboardingUid)
{
    try {
        if (!session.auth || !session.logOut)
            co_return;
        QPointer<AuthCubit> auth(session.auth);
        QPointer<LogOutCubit> logOut(session.logOut);
        if (auth->state().status != AuthStatus::authenticated && !loginToOnboardingUid)
            co_return;
        const Order *open = session.sale && session.sale->state().hasOpenOrder()
            ? session.sale->state().openOrder()
            : nullptr;
        if (!open || open->settleState == OrderSettleStateENUM::complete) {
            changeThemeToZaduDefault(session.settings);
            co_await signOutFlow(auth, loginToOnboardingUid);
            co_return;
        }
        if (open->settleState == OrderSettleStateENUM::inProgress) {
            // Payments were taken on this order: deleting it would lose them
            // and parking is refused by the backend. It stays at the till as
            // it is, as on quitting.
            GlobalBanner::showInfoBanner(t().signOutPartlyPaidOrderKept(open->orderNumber));
            changeThemeToZaduDefault(session.settings);
            co_await signOutFlow(auth, loginToOnboardingUid);
            co_return;
        }
        const QString orderUid = open->orderUid;
        const QString orderNumber = open->orderNumber;
        const bool confirm = session.sale->state().orderShouldBeConfirmedNotParked();

        QPointer<QWidget> first;
        bool deleting = false;
        const auto askDelete = [&]() -> QCoro::Task<> {
            const QString body = t().delete_() + u' ' + t().order().toLower() + u' ' + orderNumber;
            GlobalConfirmDialogOptions question;
            question.bodyText = body;
            const auto sure = co_await GlobalConfirmDialog::open(
                context, GlobalConfirmDialogType::delete_, std::move(question));
            if (!sure.value_or(false) || !logOut)
                co_return;
            deleting = true;
            logOut->onDeleteOrder(orderUid, loginToOnboardingUid);
            changeThemeToZaduDefault(session.settings);
            // Last: closing the first question resumes the flow, which then
            // ends and takes these captures with it.
            if (first)
                first->close();
        };
        GlobalConfirmDialogOptions options;
        options.bodyText = t().openOrderOnLogoutDialogText();
        options.extraOption = GlobalConfirmDialogExtraOption::delete_;
        options.onExtraOptionPressed = [&first, &askDelete] {
            first = QApplication::activeModalWidget();
            askDelete();
        };
        const auto parked = co_await GlobalConfirmDialog::open(
            context, GlobalConfirmDialogType::parkOrder, options);
        if (deleting || !parked.value_or(false) || !logOut)
            co_return;
        logOut->onParkOrConfirmOrder(loginToOnboardingUid, orderUid, confirm);
        changeThemeToZaduDefault(session.settings);
    } catch (const std::exception &error) {
        qWarning().noquote() << "The sign-out failed:" << error.what();
    } catch (...) {
        qWarning() << "The sign-out failed";
    }
}

bool hasOpenOrderToKeep(const SaleCubit *sale)
{
    if (!sale || !UserManager::instance().hasUser())
        return false;
    const Order *open = sale->state().openOrder();
    return open && open->orderState == OrderOrderStateENUM::open
        && open->settleState == OrderSettleStateENUM::notStarted;
}

QCoro::Task<> handleOpenOrder(SaleCubit *sale)
{
    try {
        if (!hasOpenOrderToKeep(sale))
            co_return;
        if (sale->state().orderShouldBeConfirmedNotParked())
            co_await sale->onOrderConfirmed();
        else
            co_await sale->onOrderParked();
    } catch (...) {
        // The sale state holder reports its own failures; the quit goes on.
        qWarning() << "The open order could not be kept before quitting";
    }
}
