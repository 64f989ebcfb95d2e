/*
 * Lists the stored device links in a dialog and runs what can be done with them: sign in on
 * another link, inspect, remove or add one, or reset the device. The cubit holds the search text
 * and a sorted copy of the links read from DeviceManager, and a state change makes the dialog
 * rebuild its rows and their tab order. Buttons and rows start coroutines that write to the device
 * storage or hand over to AuthCubit, so a change there shows only once the cubit has read the list
 * again. The dialog can be gone after any wait, so the flows either check a QPointer to it first
 * or go on with local copies.
 */
#include "shell/onboarding/select_onboarding_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "features/paging/global_list_item.h"
#include "l10n/localizations.h"
#include "shell/app_session.h"
#include "shell/auth/auth_cubit.h"
#include "shell/onboarding/environment_display_widget.h"
#include "shell/onboarding/onboarding_page.h"
#include "shell/session/sign_out_flow.h"
#include "shell/zadu_sales_app.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

// The threshold is info, so the debug lines below, which print link uids and descriptions, appear
// only when logging rules turn this category on.
Q_LOGGING_CATEGORY(lcDeviceLinks, "zadu.shell.devicelinks", QtInfoMsg)

namespace {

// QLabel guesses the text format by default. Tenant and store names are data, so plain text is
// forced here and a name that looks like markup is shown as typed. The label has no parent until a
// layout takes it.
QLabel *plain(const QString &text, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// "Delete all", in every language: the first letter capital, the rest
// lower case.
QString deleteAllText()
{
    // Lowering both words first makes the case of the translations irrelevant: "Delete" and "All"
    // become "delete all", and then "Delete all".
    QString text = (t().delete_() + u' ' + t().all()).toLower();
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The widgets of a row that Tab stops at, left to right: those of its body
// first, then the row's actions, which stand in reverse order (the first
// action at the right end). Known before the row is laid out.
QList<QWidget *> focusStopsOf(QWidget *row, QWidget *body)
{
    // The search through the children meets the actions in the order they were made, so prepending
    // turns A, B, C into C, B, A, which is how they stand from left to right. Visibility is asked
    // relative to the row, because plain isVisible() is false for everything in a row that is not
    // on screen yet.
    QList<QWidget *> inBody;
    QList<QWidget *> actions;
    for (QWidget *child : row->findChildren<QWidget *>()) {
        if (!(child->focusPolicy() & Qt::TabFocus) || !child->isVisibleTo(row)
            || !child->isEnabled())
            continue;
        if (body->isAncestorOf(child))
            inBody << child;
        else
            actions.prepend(child);
    }
    return inBody + actions;
}

QString createdText(const DeviceOnboardingData &link)
{
    // The stored time is turned into the device's own time zone before formatting, so day and hour
    // agree with the clock on the wall.
    const QDateTime local = link.createdAt.toQDateTime().toLocalTime();
    return t().created() + QStringLiteral(": ") + local.toString(QStringLiteral("dd.MM.yyyy"))
        + u' ' + local.toString(QStringLiteral("HH:mm")) + local.toString(QStringLiteral(":ss"));
}

} // namespace

// The space is there even when a name is empty, so a link that has neither name gives a single
// space and not an empty text.
QString onboardingDisplayName(const DeviceOnboardingData &link)
{
    return link.tenantName + u' ' + link.storeName;
}

// The comparison only tells the current link from the rest and calls the others equal, so the
// stable sort keeps their order: with C current, A B C D becomes C A B D. A uid that no link has
// leaves the list as it was. The list comes by value, so the caller's own is not reordered.
QList<DeviceOnboardingData> sortByCurrentOnboarding(
    QList<DeviceOnboardingData> links, const QString &currentUid)
{
    std::stable_sort(links.begin(), links.end(),
        [&currentUid](const DeviceOnboardingData &a, const DeviceOnboardingData &b) {
            return a.onboardingUid == currentUid && b.onboardingUid != currentUid;
        });
    return links;
}

// An empty text is contained in everything and so matches every link. A typed "12" finds the till
// number "0123" as well as a store named "Store 12".
bool onboardingMatches(const DeviceOnboardingData &link, const QString &text)
{
    const QString lower = text.toLower();
    return link.tenantName.toLower().contains(lower) || link.tillName.toLower().contains(lower)
        || link.tillNumber.contains(text) || link.storeName.toLower().contains(lower);
}

// The first state has no query and the whole list, so the dialog has rows to show before anything
// is typed.
OnboardingSearchCubit::OnboardingSearchCubit(QObject *parent)
    : Cubit(OnboardingSearchState { QString(),
                sortByCurrentOnboarding(DeviceManager::instance().onboardingDataList(),
                    DeviceManager::instance().currentOnboardingUid()) },
        parent)
{
}

// Searches the device's full list each time and not the links of the last state, so deleting a
// letter from the query brings back links that the longer text had ruled out.
QList<DeviceOnboardingData> OnboardingSearchCubit::getSearchResults(const QString &text) const
{
    const auto &device = DeviceManager::instance();
    QList<DeviceOnboardingData> found;
    for (const auto &link : device.onboardingDataList()) {
        if (text.isEmpty() || onboardingMatches(link, text))
            found << link;
    }
    return sortByCurrentOnboarding(found, device.currentOnboardingUid());
}

// The state holds a copy of the links, so this has to run after the storage or the current uid has
// changed, or the rows keep showing the old ones.
void OnboardingSearchCubit::onRefresh()
{
    const auto &device = DeviceManager::instance();
    emitState({ state().searchQuery,
        sortByCurrentOnboarding(device.onboardingDataList(), device.currentOnboardingUid()) });
}

void OnboardingSearchCubit::onSearchQueryChanged(const QString &text)
{
    // Clearing an empty query changes nothing. This also ends the round trip when the dialog's
    // listener empties the field and the field reports that change back here.
    if (text.isEmpty() && state().searchQuery.isEmpty())
        return;
    emitState({ text, getSearchResults(text) });
}

QCoro::Task<> OnboardingSearchCubit::onOnboardingRemoved(QString uid)
{
    // The guard is taken before the wait, because the cubit is a child of the dialog and goes with
    // it if the dialog is deleted during the removal. The removal itself still completes; only the
    // refresh is left out.
    const auto alive = lifeGuard();
    qCDebug(lcDeviceLinks).noquote() << "Future<void> removeOnboardingData(String uid) => " << uid;
    co_await DeviceManager::instance().storage().removeOnboardingData(uid);
    if (alive)
        onRefresh();
}

// Builds the search field, the scrolling list and the buttons once. Only the rows change later, in
// render(), which needs the members set here: the list layout, the scroll area, the search field
// and both buttons.
SelectOnboardingDialog::SelectOnboardingDialog(AppSession &session, QWidget *parent)
    : GlobalDialog({ .title = t().onboardingSelectionDialogTitle(), .width = 740 }, parent)
    , m_session(session)
    , m_cubit(new OnboardingSearchCubit(this))
{
    setObjectName(QStringLiteral("selectOnboardingDialog"));
    auto *body = new QWidget;
    // The dialog's 740 less its padding, wherever it is shown.
    body->setMinimumWidth(700);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_search = new GlobalTextFieldSearchWidget({
        .onCleared = [this] { m_cubit->onSearchQueryChanged(QString()); },
        .onChanged = [this](const QString &text) { m_cubit->onSearchQueryChanged(text); },
        .autofocus = true,
        .hintText = t().selectOnboardingDialogSearchHintText(),
    });
    column->addWidget(new GlobalKeyboardTraversalWidget(m_search, {}));

    auto *listBody = new QWidget;
    m_list = new QVBoxLayout(listBody);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(2);
    // Tab and the arrows in focus order, so the current row's "View" is a
    // stop of its own.
    m_scroll = new GlobalSingleChildScrollViewWidget(
        new GlobalKeyboardTraversalWidget(
            listBody, { .mode = KeyboardTraversalModeENUM::traversal }),
        {});
    column->addWidget(m_scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *deleteAll = new GlobalButtonSecondary(
        { .label = (t().delete_() + u' ' + t().all()).toLower(), .destructive = true },
        [this] { startFlow(this, resetDevice()); });
    deleteAll->setObjectName(QStringLiteral("resetDeviceButton"));
    deleteAll->setLabel(deleteAllText());
    // Both buttons are kept as members because every rebuild of the rows has to put them at the
    // end of the tab order again.
    m_deleteAll = deleteAll;
    buttons->addWidget(deleteAll);
    auto *add = new GlobalButtonPrimary(
        { .label = t().onboardingSelectionAddOnboardingLabelText(), .icon = KitIcon::add },
        [this] { startFlow(this, addLink()); });
    add->setObjectName(QStringLiteral("addOnboardingButton"));
    m_add = add;
    buttons->addWidget(add);
    column->addLayout(buttons);
    setContent(body);

    // Registered after all widgets exist, since the handler uses the search field and render()
    // uses the list, the scroll area and the buttons.
    m_cubit->listen(
        this, [this](const OnboardingSearchState &previous, const OnboardingSearchState &current) {
            // The clear action emptied the query: the field follows and
            // takes the focus for the next search.
            if (!previous.searchQuery.isEmpty() && current.searchQuery.isEmpty()) {
                // Only the step from some text to none gets here. A refresh while the query is
                // empty, for example after a link was removed, leaves the focus where it is.
                m_search->setText(QString());
                m_search->lineEdit()->setFocus(Qt::OtherFocusReason);
            }
            render();
        });
    // The first rows, from the state the cubit was built with; later ones come through the
    // listener.
    render();
}

// Replaces all rows instead of updating them, so the widgets from an earlier rows() call must not
// be kept across a state change.
void SelectOnboardingDialog::render()
{
    for (QWidget *old : std::as_const(m_rows)) {
        // Deletion waits for the event loop, because a handler of the old row may still be
        // running. Until then the row stays in the layout, and hiding it keeps it from taking up
        // space beside the new ones.
        old->hide();
        old->deleteLater();
    }
    m_rows.clear();
    const QString current = DeviceManager::instance().currentOnboardingUid();
    for (const auto &link : m_cubit->state().links) {
        QWidget *made = row(link, link.onboardingUid == current);
        m_list->addWidget(made);
        m_rows << made;
    }
    // As tall as the rows, at most 500.
    int height = 4;
    // The sum starts at 4 and adds each row's preferred height plus the spacing of 2. Three rows
    // of 60 give 4 + 3 * 62 = 190. Ten give 624, which is cut to 500 and scrolls, and an empty
    // list gives 4, which is raised to 80.
    for (const QWidget *made : std::as_const(m_rows))
        height += made->sizeHint().height() + m_list->spacing();
    m_scroll->setFixedHeight(std::clamp(height, 80, 500));
    // New widgets join the focus chain at its end, behind the buttons, so the order has to be set
    // again after each rebuild.
    orderTabStops();
}

void SelectOnboardingDialog::orderTabStops()
{
    // As the dialog reads: the search, each row and its buttons, then the
    // buttons below the list from left to right.
    QList<QWidget *> chain { m_search->lineEdit() };
    // The row itself is a stop, followed by what can be focused inside it. The body is found by
    // the object name that row() gives it; if the two names differ, the row's buttons drop out of
    // this chain.
    for (QWidget *made : std::as_const(m_rows)) {
        chain << made;
        if (auto *body = made->findChild<QWidget *>(QStringLiteral("onboardingRowBody")))
            chain << focusStopsOf(made, body);
    }
    chain << m_deleteAll << m_add;
    // setTabOrder() places its second widget right after its first, so the pairs must be set from
    // front to back. With no rows the chain is still three long: search, delete all, add.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// The current link and the others get different rows. The current one carries a mark and a button
// in its body, has no actions, and opens its ids when tapped. Any other has three actions and
// signs in on that link when tapped. So the link in use can't be removed from its own row.
QWidget *SelectOnboardingDialog::row(const DeviceOnboardingData &link, bool current)
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("onboardingRowBody"));
    auto *line = new QHBoxLayout(body);
    line->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = plain(onboardingDisplayName(link), TextStyleRole::titleSmall);
    name->setObjectName(QStringLiteral("onboardingRowName"));
    name->setMinimumWidth(120);
    texts->addWidget(name);
    texts->addWidget(plain(createdText(link), TextStyleRole::bodySmall));
    auto *third = new QHBoxLayout;
    third->setSpacing(8);
    third->addWidget(new EnvironmentDisplayWidget(link.environment,
        { EnvironmentENUM::production, EnvironmentENUM::developer, EnvironmentENUM::stage }));
    auto *till = new QLabel;
    till->setObjectName(QStringLiteral("onboardingRowTill"));
    // Rich text is needed for the bold part, which is why the label text, the name and the number
    // are each escaped below; an ampersand or angle bracket in a till name would otherwise be read
    // as markup.
    till->setTextFormat(Qt::RichText);
    // A till's name often ends in its number ("Till 1"): the number stands
    // apart in brackets, as in the application bar, and is not read as part
    // of the name.
    QString tillText
        = t().till().toHtmlEscaped() + QStringLiteral(": <b>") + link.tillName.toHtmlEscaped();
    // A till "Bar" with number "7" reads "Till: Bar (7)", and without a number "Till: Bar", with
    // no empty brackets. The bold part is closed only afterwards, so it covers the number too.
    if (!link.tillNumber.isEmpty())
        tillText += QStringLiteral(" (") + link.tillNumber.toHtmlEscaped() + u')';
    till->setText(tillText + QStringLiteral("</b>"));
    setTextStyle(till, TextStyleRole::bodySmall);
    third->addWidget(till);
    third->addStretch(1);
    texts->addLayout(third);
    line->addLayout(texts, 1);

    // The handlers keep their own copies of the uid and the link, because the parameter refers to
    // an entry of the cubit's state, which the next state replaces while a flow may still be
    // running.
    const QString uid = link.onboardingUid;
    const auto show = [this, link] { startFlow(this, OnboardingInfoDialog::open(this, link)); };
    GlobalListItem::Args args;
    args.body = body;
    if (current) {
        // "Logged in" only while someone is; signed out, the link is the
        // one chosen for the next sign-in.
        const QString mark = UserManager::instance().hasUser() ? t().loggedIn() : t().selected();
        auto *chip = GlobalChipWidget::text(mark, StatePair::success);
        chip->setObjectName(QStringLiteral("onboardingRowCurrent"));
        chip->setAccessibleName(mark);
        line->addWidget(chip);
        // This button sits in the body and not among the row's actions, so focusStopsOf() finds it
        // as a body stop.
        auto *view = new GlobalButtonOutline({ .label = t().show(), .icon = KitIcon::info }, show);
        line->addWidget(view);
        args.onTap = show;
    } else {
        // The button and a tap on the row share this one handler, so both take the same way
        // through logOn().
        const auto logOnAction = [this, uid] { startFlow(this, logOn(uid)); };
        GlobalListItemAction logOnButton;
        logOnButton.label = t().logOn();
        logOnButton.icon = KitIcon::link;
        logOnButton.onPressed = logOnAction;
        GlobalListItemAction removeButton;
        removeButton.label = t().remove();
        removeButton.icon = KitIcon::delete_;
        removeButton.shortcut = ShortcutConfig { Qt::Key_X, true };
        removeButton.onPressed = [this, uid] { startFlow(this, remove(uid)); };
        GlobalListItemAction showButton;
        showButton.label = t().show();
        showButton.icon = KitIcon::info;
        showButton.shortcut = ShortcutConfig { Qt::Key_I };
        showButton.onPressed = show;
        args.actions = { logOnButton, removeButton, showButton };
        args.onTap = logOnAction;
    }
    auto *item = new GlobalListItem(std::move(args));
    item->setAccessibleName(onboardingDisplayName(link));
    return item;
}

QCoro::Task<> SelectOnboardingDialog::logOn(QString uid)
{
    // The dialog closes first and may be gone before the switch ends: the
    // flow keeps what it needs.
    const SignOutSession session { m_session.auth, m_session.logOut, m_session.sale,
        m_session.settings };
    // The sign-in cubit is followed by a QPointer of its own, and the window is the one the dialog
    // stands over, not the dialog, which is about to close. The window is null for a dialog
    // without a parent.
    const QPointer<AuthCubit> auth(m_session.auth);
    const QPointer<QWidget> window = parentWidget() ? parentWidget()->window() : nullptr;
    // Checked before closing, so without a sign-in cubit the dialog stays open and nothing
    // happens.
    if (!auth)
        co_return;
    // From here on only locals are used, no member of the dialog.
    closeWithoutResult();
    try {
        // With someone signed in, the sign-out flow runs and is given the uid to change to.
        // Otherwise there is nobody to sign out and the link is changed directly.
        if (UserManager::instance().hasUser())
            co_await onLogoutUser(session, window, uid);
        else
            co_await auth->onChangeOnboarding(uid);
    } catch (const std::exception &error) {
        // The dialog has normally closed by now, so a failure is only written to the log.
        qCWarning(lcDeviceLinks).noquote() << "Switching the device link failed:" << error.what();
    }
}

QCoro::Task<> SelectOnboardingDialog::remove(QString uid)
{
    // The question stays open for as long as the user likes, and this dialog may be deleted
    // meanwhile.
    const QPointer<SelectOnboardingDialog> self(this);
    try {
        GlobalConfirmDialogOptions question;
        question.bodyText = t().onboardingSelectionRemoveOnboardingConfirmDialogText(uid);
        const auto sure
            = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_, question);
        // The pointer is tested before any member is used. A question closed without an answer has
        // no value and counts as no.
        if (!self || !sure.value_or(false))
            co_return;
        // The cubit reads the list again itself after the removal, so no refresh is needed here.
        co_await m_cubit->onOnboardingRemoved(uid);
    } catch (const std::exception &error) {
        qCWarning(lcDeviceLinks).noquote() << "Removing the device link failed:" << error.what();
    }
}

QCoro::Task<> SelectOnboardingDialog::resetDevice()
{
    const QPointer<SelectOnboardingDialog> self(this);
    try {
        GlobalConfirmDialogOptions question;
        question.bodyText = t().resetDeviceConfirmDialogText();
        const auto sure
            = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::reset, question);
        // The order matters: m_session can be read only once the dialog is known to exist. The
        // sign-in cubit is looked up after the answer, as the session may have changed while the
        // question was open.
        if (!self || !sure.value_or(false) || !m_session.auth)
            co_return;
        // Taken into a local before closing, so that nothing is read from the dialog afterwards.
        AuthCubit *auth = m_session.auth;
        closeWithoutResult();
        co_await auth->onResetDevice();
    } catch (const std::exception &error) {
        qCWarning(lcDeviceLinks).noquote() << "Resetting the device failed:" << error.what();
    }
}

// Stores an empty link, makes it the current one and opens the link page to fill it. Leaving the
// page without linking takes both steps back.
QCoro::Task<> SelectOnboardingDialog::addLink()
{
    const QPointer<SelectOnboardingDialog> self(this);
    auto &device = DeviceManager::instance();
    // Remembered before the new uid becomes current, since it is needed to restore the earlier
    // choice.
    const QString previous = device.currentOnboardingUid();
    // The uid is made on the device: the current time in milliseconds since 1970, written as a
    // decimal number.
    const QString uid = QString::number(QDateTime::currentMSecsSinceEpoch());
    try {
        const auto link = DeviceOnboardingData::create(uid);
        qCDebug(lcDeviceLinks).noquote()
            << "Future<void> createOnboardingData(DeviceOnboardingData data) => "
            << link.describe();
        // The entry is stored first and made current second, so the current uid does not name a
        // link that is missing from the storage. The page opened below is given only the session
        // and no uid, and by then the new link is already current.
        co_await device.storage().addOnboardingData(link);
        co_await device.setCurrentOnboardingUid(uid);
        if (!self)
            co_return;
        const auto linked = co_await OnboardingPage::open(this, m_session);
        if (!linked) {
            // No value means the page was closed before it was finished. The empty entry goes and
            // the earlier link is current again. This uses only the device manager and locals, so
            // it runs even if the dialog has gone.
            co_await device.storage().removeOnboardingData(uid);
            co_await device.setCurrentOnboardingUid(previous);
        }
        if (self)
            m_cubit->onRefresh();
    } catch (const std::exception &error) {
        qCWarning(lcDeviceLinks).noquote() << "Adding a device link failed:" << error.what();
    }
}

// The dialog keeps a reference to the session and not a copy, so the session must outlive it.
QCoro::Task<> SelectOnboardingDialog::open(QWidget *context, AppSession &session)
{
    auto *dialog = new SelectOnboardingDialog(session, context);
    co_await GlobalDialog::showAndWait(dialog);
}

OnboardingInfoDialog::OnboardingInfoDialog(const DeviceOnboardingData &link, QWidget *parent)
    : GlobalDialog({ .title = onboardingDisplayName(link) }, parent)
{
    setObjectName(QStringLiteral("onboardingInfoDialog"));
    // The link is read only while the dialog is built; the rows hold their own texts, and later
    // changes to the link do not show.
    const QList<std::pair<QString, QString>> rows {
        { t().accountId(), link.onboardingUid },
        { t().tenant(), link.tenantName },
        { t().tenantId(), link.tenantUid },
        { t().store(), link.storeName },
        { t().storeId(), link.storeUid },
        { t().deviceName(), link.deviceName },
        { t().deviceIdentifier(), link.deviceIdentifier },
        { t().till(), link.tillName },
        { t().tillNumber(), link.tillNumber },
    };
    GlobalIntrinsicKeyValuesWidget::Args args;
    for (const auto &[key, value] : rows) {
        auto *cell = new QWidget;
        auto *line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        auto *copy = new GlobalCopyToClipboardButton(value);
        // Nine copy buttons look the same, so each is given its row's key as the name a screen
        // reader speaks.
        copy->setAccessibleName(key);
        line->addWidget(copy);
        line->addWidget(GlobalIntrinsicKeyValuesWidget::value(value), 1);
        args.entries << std::pair<QWidget *, QWidget *> { GlobalIntrinsicKeyValuesWidget::key(key),
            cell };
    }
    setContent(new GlobalIntrinsicKeyValuesWidget(std::move(args)));
}

// The link comes by value, so the coroutine owns it and does not depend on the row or state it was
// taken from.
QCoro::Task<> OnboardingInfoDialog::open(QWidget *context, DeviceOnboardingData link)
{
    auto *dialog = new OnboardingInfoDialog(link, context);
    co_await GlobalDialog::showAndWait(dialog);
}

namespace {

// The application window behind a widget: its own window, the window a
// dialog stands over, or the one application window there is.
ZaduSalesApp *applicationWindowOf(QWidget *widget)
{
    // For a widget in a dialog, window() is the dialog itself, so looking once is not enough.
    // Climbing on through the dialog's parent reaches a widget whose window is the application
    // window. A null widget skips the loop.
    for (QWidget *at = widget; at; at = at->parentWidget()) {
        if (auto *app = qobject_cast<ZaduSalesApp *>(at->window()))
            return app;
    }
    // Reached for a null widget, or one with no application window above it, such as a dialog
    // opened without a parent.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *app = qobject_cast<ZaduSalesApp *>(top))
            return app;
    }
    return nullptr;
}

} // namespace

void openSelectOnboardingDialog(QWidget *window)
{
    ZaduSalesApp *app = applicationWindowOf(window);
    // Without a sign-in cubit the dialog's main actions would have nothing to work on, so it is
    // not opened.
    if (!app || !app->session().auth)
        return;
    // The flow is started on the application window and not on the given widget. With no widget
    // given, that window is also the dialog's parent.
    startFlow(app, SelectOnboardingDialog::open(window ? window : app, app->session()));
}
