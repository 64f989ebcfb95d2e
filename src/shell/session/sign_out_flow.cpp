#include "shell/session/sign_out_flow.h"

#include "data/support/flows/start_flow.h"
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
#include <QLoggingCategory>
#include <QPointer>

#include <memory>

Q_LOGGING_CATEGORY(lcSignOut, "zadu.shell.signout", QtInfoMsg)

namespace {

void changeThemeToZaduDefault(AppSettingsCubit *settings)
{
    if (settings)
        settings->changeThemeToZaduDefault();
}

struct OpenOrderChoice {
    bool deleteOrder = false;
};

QCoro::Task<> askDeleteOpenOrder(
    QPointer<GlobalDialog> first, QString orderNumber, std::shared_ptr<OpenOrderChoice> choice)
{
    if (!first)
        co_return;
    GlobalConfirmDialogOptions question;
    question.bodyText = t().deleteOrderNumber(orderNumber);
    const auto sure = co_await GlobalConfirmDialog::open(
        first, GlobalConfirmDialogType::delete_, std::move(question));
    if (!sure.value_or(false) || !first)
        co_return;
    choice->deleteOrder = true;
    first->closeWithoutResult();
}

} // namespace

QCoro::Task<> signOutFlow(AuthCubit *auth, std::optional<QString> loginToOnboardingUid)
{
    if (!auth)
        co_return;
    try {
        co_await auth->onAuthenticationSignOutRequested(loginToOnboardingUid);
    } catch (const std::exception &error) {
        qCWarning(lcSignOut).noquote() << "The sign-out failed:" << error.what();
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
        // Read again after the questions: the look may be gone by then.
        const QPointer<AppSettingsCubit> settings(session.settings);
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

        // The delete choice is asked over the first question; it only
        // records the answer and closes the first question, so that this
        // flow alone acts, once, whichever way the first question ends.
        const auto choice = std::make_shared<OpenOrderChoice>();
        GlobalConfirmDialogOptions options;
        options.bodyText = t().openOrderOnLogoutDialogText();
        options.extraOption = GlobalConfirmDialogExtraOption::delete_;
        options.onExtraOptionPressed = [choice, orderNumber] {
            auto *first = qobject_cast<GlobalDialog *>(QApplication::activeModalWidget());
            if (first)
                startFlow(first, askDeleteOpenOrder(first, orderNumber, choice));
        };
        const auto parked = co_await GlobalConfirmDialog::open(
            context, GlobalConfirmDialogType::parkOrder, std::move(options));
        if (!logOut)
            co_return;
        if (choice->deleteOrder) {
            auto deleting = logOut->onDeleteOrder(orderUid, loginToOnboardingUid);
            changeThemeToZaduDefault(settings);
            co_await std::move(deleting);
            co_return;
        }
        if (!parked.value_or(false))
            co_return;
        auto keeping = logOut->onParkOrConfirmOrder(loginToOnboardingUid, orderUid, confirm);
        changeThemeToZaduDefault(settings);
        co_await std::move(keeping);
    } catch (const std::exception &error) {
        qCWarning(lcSignOut).noquote() << "The sign-out failed:" << error.what();
    } catch (...) {
        qCWarning(lcSignOut) << "The sign-out failed";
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
        qCWarning(lcSignOut) << "The open order could not be kept before quitting";
    }
}
