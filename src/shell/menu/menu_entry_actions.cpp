/*
 * Supplies what the menu entries do when used: builders for pages, actions for buttons and the
 * small widgets at the end of a row. The factories return closures that keep at most a title and
 * are given the session when they run, so the tree can hold them across sign-ins. Work that waits
 * for a dialog or the device runs as a coroutine started through startFlow. The sale page is put
 * together here too, in a keyboard or a touch layout according to the device's mode at the moment
 * it is built.
 */
#include "shell/menu/menu_entry_actions.h"

#include "data/models/device/device_info_model.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/sale/keyboard/sale_keyboard_mode_view.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/touch/touch_mode_view.h"
#include "features/shared/notifications/notification_search.h"
#include "features/stats/stats_cubit.h"
#include "features/stats/stats_page.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/app_shortcuts.h"
#include "shell/auth/auth_cubit.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/frame/app_page_widget.h"
#include "shell/menu/app_main_menu.h"
#include "shell/menu/page_not_available_dialog.h"
#include "shell/menu/touch_mode_switch_widget.h"
#include "shell/orders/order_screens.h"
#include "shell/session/sign_out_flow.h"
#include "shell/settings/app_settings_cubit.h"
#include "shell/settings/change_to_veravoz_theme_dialog.h"
#include "shell/settings/settings_openers.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QDebug>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

// Debug messages of this category are off by default; the warning below passes.
Q_LOGGING_CATEGORY(lcMenuActions, "zadu.shell.menu", QtInfoMsg)

namespace {

// False until the device manager is initialized, which selects the keyboard layout.
bool currentTouchMode()
{
    auto &device = DeviceManager::instance();
    return device.isInitialized() && device.currentOnboardingData().touchMode;
}

bool touchModeAlwaysSet()
{
    auto &device = DeviceManager::instance();
    return device.isInitialized() && device.hasDeviceInfo()
        && DeviceInfo::fromZaduCore(device.deviceInfo()).isTouchModeAlwaysSet();
}

// The pointer is guarded and taken by value because the coroutine outlives the call, and the cubit
// may be gone once the switch has finished.
QCoro::Task<> toggleTouchModeThenRefresh(QPointer<AppPageCubit> pages)
{
    try {
        co_await DeviceManager::instance().toggleTouchMode();
    } catch (const std::exception &failure) {
        qCWarning(lcMenuActions).noquote()
            << "The touch mode could not be switched:" << failure.what();
        // After a failure the active page is left as it is, since the stored mode was not reported
        // as switched.
        co_return;
    }
    if (pages)
        pages->onActivePageChanged(nullptr);
}

// The widget is checked when the coroutine runs, as it may have been destroyed since the request.
// Without it no notice is opened.
QCoro::Task<> showNotice(QPointer<QWidget> context, QString title, std::optional<QString> text)
{
    if (!context)
        co_return;
    co_await PageNotAvailableDialog::open(context, std::move(title), std::move(text));
}

// The log of every message the tenant's backend sent.
QCoro::Task<> openGeneralMessages(AppSession *session, QPointer<QWidget> context, QString title)
{
    if (!context || !session || !session->repositories)
        co_return;
    AppRepositories &r = *session->repositories;
    co_await openNotificationSearchDialog(context,
        { r.notificationRepository(), r.storeRepository() }, title,
        NotificationSearchFilter::general());
}

QCoro::Task<> openPartnerLook(QPointer<QWidget> context, QPointer<AppSettingsCubit> settings)
{
    if (context && settings)
        co_await ChangeToVeravozThemeDialog::open(context, *settings);
}

// Callers pass what the session handle gives at that moment, and a null session opens nothing.
QCoro::Task<> openMainMenu(AppSession *session, QPointer<QWidget> context)
{
    if (context && session)
        co_await AppMainMenuDialog::open(context, *session);
}

// The keyboard layout's sale home, with the frame's two dialogs it opens.
QWidget *keyboardSaleHome(AppSession &session)
{
    // session.sale must not be null here, as it is dereferenced for the view; salePage checks it
    // first. The settings are held by a guarded pointer because the opener runs later.
    const QPointer<AppSettingsCubit> settings(session.settings);
    SaleHomeOpeners openers;
    // The closure keeps the handle and not the session itself, and asks it again at each use.
    openers.mainMenu = [handle = session.handle](QWidget *context) {
        startFlow(context, openMainMenu(handle.get(), context));
    };
    openers.partnerLook
        = [settings](QWidget *context) { startFlow(context, openPartnerLook(context, settings)); };
    openers.statistics = [handle = session.handle]() -> QWidget * {
        AppSession *signedIn = handle.get();
        // The opener still returns a widget when there is no session to read from, so its caller
        // does not receive null.
        if (!signedIn || !signedIn->repositories || !signedIn->auth)
            return new QWidget;
        const auto &auth = signedIn->auth->state();
        std::optional<QString> tenantUserUid;
        if (auth.tenantUser)
            tenantUserUid = auth.tenantUser->tenantUserUid;
        auto *page = new StatsPage(
            signedIn->repositories->reportsRepository(), auth.user.tenantUid, tenantUserUid);
        // The cashier's own figures count the sale just paid.
        if (signedIn->sale) {
            // The listener is tied to the statistics page, and the cubit is guarded separately
            // because it is used after this call has returned.
            signedIn->sale->listen(page,
                [cubit = QPointer<StatsCubit>(page->cubit()), page](
                    const SaleState &previous, const SaleState &current) {
                    // Only the change from not settled to settled fetches the figures. Further
                    // states in which the order is still settled start no second fetch.
                    if (cubit && current.orderWasSettled && !previous.orderWasSettled)
                        startFlow(page, cubit->onFetchUserStats());
                });
        }
        return page;
    };
    return new SaleKeyboardModeView(*session.sale, std::move(openers));
}

// The touch layout's sale page, with the frame's openers it uses.
QWidget *touchSalePage(AppSession &session)
{
    // Both repositories and sale are dereferenced without a check, so this may be called only for
    // a session that salePage has found ready.
    AppRepositories &r = *session.repositories;
    TouchSaleContext context { r.categoryRepository(), r.productRepository(),
        r.handlingRepository(), r.orderRepository() };
    context.mainMenu = [handle = session.handle](
                           QWidget *over) { startFlow(over, openMainMenu(handle.get(), over)); };
    // Runs the same action as the menu's log out button, so both ways of signing out follow one
    // path.
    context.logOut = [handle = session.handle](QWidget *over) {
        if (AppSession *signedIn = handle.get())
            MenuEntryActions::logOut()(over, *signedIn);
    };
    // Unlike the two openers above, this one hands the task back to the view, which can wait for
    // the search to end.
    context.handlingSearch = [handle = session.handle](QWidget *over, Handling handling) {
        return openHandlingOrderSearch(handle.get(), over, std::move(handling));
    };
    return new TouchModeView(*session.sale, std::move(context));
}

} // namespace

namespace MenuEntryActions {

// The mode is read each time the builder runs, so a page already on screen keeps its layout until
// it is built again.
AppPageBuilder salePage()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        // The layouts dereference sale and repositories, so without either of them the notice view
        // takes their place, in both modes.
        const bool ready = session && session->sale && session->repositories;
        if (!currentTouchMode() && ready)
            return new AppPageWidget(session, keyboardSaleHome(*session), parent);
        QWidget *view = ready ? touchSalePage(*session) : new PageNotInThisVersionView(t().sale());
        if (!currentTouchMode())
            return new AppPageWidget(session, view, parent);
        // In touch mode the view sits inside a widget that carries the touch theme. The layout
        // makes the view its child, and the zero margins let it fill the whole area.
        auto *touch = new ThemeForTouch;
        auto *layout = new QVBoxLayout(touch);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        return new AppPageWidget(session, touch, parent);
    };
}

// Null stands for no widget at the end of the row, used where the device leaves no choice of mode.
AppMenuTrailingBuilder saleTrailing()
{
    return [](QWidget *context, AppSession &session) -> QWidget * {
        Q_UNUSED(context);
        if (touchModeAlwaysSet())
            return nullptr;
        // Taken out of the session now, because the switch calls back later and must not hold a
        // reference to the session.
        const QPointer<AppPageCubit> pages(session.pages);
        // The value the switch passes is not used: the stored mode flips.
        return new TouchModeSwitchWidget(session.settings,
            [pages](bool) { startFlow(pages, toggleTouchModeThenRefresh(pages)); });
    };
}

// The title is captured by copy, as the caller's string may be gone when the page is built.
AppPageBuilder pageNotInThisVersion(const QString &title)
{
    return [title](AppSession *session, QWidget *parent) -> QWidget * {
        return new AppPageWidget(session, new PageNotInThisVersionView(title), parent);
    };
}

// Acts at once instead of returning an action, and passes an explanatory text, which
// extensionNotActive leaves out.
void showNotInThisVersion(QWidget *context, const QString &title)
{
    startFlow(context, showNotice(context, title, t().pageNotInThisVersionText()));
}

// The dialog's title is the one the tree was built with, so it changes language together with the
// entry.
AppMenuAction openMessages(const QString &title)
{
    return [title](QWidget *context, AppSession &session) {
        if (context)
            startFlow(context, openGeneralMessages(&session, context, title));
    };
}

AppMenuAction extensionNotActive(const QString &title)
{
    return [title](QWidget *context, AppSession &) {
        startFlow(context, showNotice(context, title, std::nullopt));
    };
}

// The text is read when the row is made, not when the tree is built.
AppMenuTrailingBuilder extensionNotActiveTrailing()
{
    return [](QWidget *, AppSession &) -> QWidget * {
        auto *label = new QLabel(t().mainMenuExtensionNotActiveText());
        label->setObjectName(QStringLiteral("menuExtensionNotActive"));
        setTextStyle(label, TextStyleRole::bodySmall);
        label->setForegroundRole(QPalette::PlaceholderText);
        return label;
    };
}

AppMenuAction openSettings()
{
    return [](QWidget *context, AppSession &session) {
        if (context)
            startFlow(context, openAppSettingsDialog(context, session));
    };
}

// Does nothing without an auth cubit. The flow is given the top-level window and not the row that
// was pressed, or null when there is no widget.
AppMenuAction logOut()
{
    return [](QWidget *context, AppSession &session) {
        if (!session.auth)
            return;
        startFlow(context,
            onLogoutUser({ session.auth, session.logOut, session.sale, session.settings },
                context ? context->window() : nullptr));
    };
}

AppMenuTrailingBuilder logOutTrailing()
{
    return [](QWidget *, AppSession &) -> QWidget * {
        return GlobalShortcutHintTextWidget::custom(AppShortcuts::logout);
    };
}

} // namespace MenuEntryActions
