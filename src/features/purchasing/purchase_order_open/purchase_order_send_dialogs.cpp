/*
 * Asks the user how to go on with a purchase order and sends it by email. Each dialog is opened
 * through its static open(), which waits for the dialog's result. The dialog of actions and the
 * one for the supplier only collect an answer and leave the work to the caller. The email dialog
 * sends by itself: its field goes to a state holder, whose states drive the loading overlay, the
 * button, the banners and the closing. Both dialogs with an address build their field with the
 * same helper, and the address is trimmed before it is used.
 */
#include "features/purchasing/purchase_order_open/purchase_order_send_dialogs.h"

#include "api/api_helper.h"
#include "data/repository/purchase_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/validators/form_validator.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/key_value_widgets.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>

namespace {

KitIcon iconOf(PurchaseOrderActiveActionENUM action)
{
    // There is no default case, so compilers that warn about unhandled enumerators can point here
    // when an action is added. The return after the switch serves values outside the enum.
    switch (action) {
    case PurchaseOrderActiveActionENUM::receive:
    case PurchaseOrderActiveActionENUM::directReceive:
        return KitIcon::download;
    case PurchaseOrderActiveActionENUM::sendToSupplier:
        return KitIcon::arrowForward;
    case PurchaseOrderActiveActionENUM::setAsReceived:
        return KitIcon::check;
    }
    return KitIcon::check;
}

// Fixed names that do not follow the language, unlike the captions, so a tile can be found by them
// in any locale. A value not listed gives an empty name.
QString objectNameOf(PurchaseOrderActiveActionENUM action)
{
    switch (action) {
    case PurchaseOrderActiveActionENUM::receive:
        return QStringLiteral("continueReceive");
    case PurchaseOrderActiveActionENUM::directReceive:
        return QStringLiteral("continueDirectReceive");
    case PurchaseOrderActiveActionENUM::sendToSupplier:
        return QStringLiteral("continueSendToSupplier");
    case PurchaseOrderActiveActionENUM::setAsReceived:
        return QStringLiteral("continueSetAsReceived");
    }
    return {};
}

QWidget *plain(const QString &text, SpanStyle style = {})
{
    return kitText(text, TextStyleRole::bodyMedium, style, 2);
}

// Makes the field, stores it in *into and returns the same pointer. into must not be null, and the
// caller still has to put the field into a layout. The submit methods read the pointer later for
// the text and the error.
QWidget *emailField(GlobalTextFieldWidget **into, const QString &initial,
    std::function<void()> onSubmitted, bool autofocus = false)
{
    GlobalTextFieldWidget::Args args;
    args.autofocus = autofocus;
    args.labelText = t().emailAddress();
    args.accessibleName = t().emailAddress();
    args.initialValue = initial;
    args.isRequired = true;
    // Blanks around a pasted address are no part of it: checked and sent
    // without them.
    args.validator
        = [](const QString &text) { return FormValidator::ensureValidEmail(text.trimmed()); };
    // The submitted text is dropped because the dialogs read the field themselves, so Enter and
    // the button take the same path.
    args.onSubmitted = [onSubmitted](const QString &) { onSubmitted(); };
    *into = new GlobalTextFieldWidget(std::move(args));
    (*into)->setObjectName(QStringLiteral("purchaseOrderEmailField"));
    return *into;
}

} // namespace

// The count matters to receive alone. With 3 confirmed deliveries that caption carries the number;
// with 0 it is the plain word, as for the other actions.
QString purchaseOrderActiveActionLabel(PurchaseOrderActiveActionENUM action, int confirmedCount)
{
    switch (action) {
    case PurchaseOrderActiveActionENUM::receive:
        if (confirmedCount > 0)
            return countedText(&AppLocalizations::receiveFromConfirmedDeliveries, confirmedCount);
        return t().receive();
    case PurchaseOrderActiveActionENUM::directReceive:
        return t().directReceive();
    case PurchaseOrderActiveActionENUM::sendToSupplier:
        return t().sendToSupplier();
    case PurchaseOrderActiveActionENUM::setAsReceived:
        return t().setAsReceived();
    }
    return {};
}

// Builds one tile for each action in the order given, and pressing a tile closes the dialog with
// its action. An empty list gives a dialog without tiles.
PurchaseOrderActiveContinueDialog::PurchaseOrderActiveContinueDialog(
    QList<PurchaseOrderActiveActionENUM> actions, int confirmedReceivementCount, QWidget *parent)
    : GlobalDialog({ .title = t().choose() }, parent)
{
    setObjectName(QStringLiteral("purchaseOrderContinueDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Lets only the first tile take the focus.
    bool first = true;
    for (const PurchaseOrderActiveActionENUM action : actions) {
        const QString caption = purchaseOrderActiveActionLabel(action, confirmedReceivementCount);
        // A caption may hold a line break; the accessible name puts a space there, so it is read
        // as one phrase.
        auto *tile = new GlobalButtonSecondary(
            { .label = caption,
                .icon = iconOf(action),
                .leftAligned = true,
                .autofocus = first,
                .expandWidth = true,
                .accessibleName = QString(caption).replace(u'\n', u' ') },
            [this, action] { closeWith(action); });
        tile->setObjectName(objectNameOf(action));
        // The same condition as for the counted caption in purchaseOrderActiveActionLabel, so the
        // two have to change together. With a count of 2 the receive tile is at least 64 high and
        // the others 48.
        tile->setMinimumHeight(
            confirmedReceivementCount > 0 && action == PurchaseOrderActiveActionENUM::receive ? 64
                                                                                              : 48);
        column->addWidget(tile);
        first = false;
    }
    setContent(
        new GlobalKeyboardTraversalWidget(body, { .mode = KeyboardTraversalModeENUM::direction }));
}

QCoro::Task<std::optional<PurchaseOrderActiveActionENUM>> PurchaseOrderActiveContinueDialog::open(
    QWidget *context, QList<PurchaseOrderActiveActionENUM> actions, int confirmedReceivementCount)
{
    co_return co_await GlobalDialog::awaitResult<PurchaseOrderActiveActionENUM>(
        new PurchaseOrderActiveContinueDialog(
            std::move(actions), confirmedReceivementCount, context));
}

// Takes what it shows from the order and the supplier while it is built and keeps neither, so both
// references need to be valid only during this call.
SendToSupplierDialog::SendToSupplierDialog(
    const PurchaseOrder &order, const std::optional<Supplier> &supplier, QWidget *parent)
    : GlobalDialog({ .title = t().confirmSendingOfPurchaseOrder() }, parent)
{
    setObjectName(QStringLiteral("sendToSupplierDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    QList<std::pair<QWidget *, QWidget *>> facts {
        { plain(t().purchaseOrder(), { .weight = 700 }), plain(order.purchaseNumber) },
        { plain(t().store(), { .weight = 700 }), plain(order.storeName) },
        { plain(t().totalCost(), { .weight = 700 }),
            plain(toPrice(order.totalCost()).displayable()) },
    };
    auto *list
        = new GlobalIntrinsicKeyValuesWidget({ .entries = std::move(facts), .columnGap = 12 });
    list->setObjectName(QStringLiteral("sendToSupplierFacts"));
    column->addWidget(list);
    // The choice is kept in m_send, which renderEmail and submit read instead of asking the box.
    m_sendBox = new GlobalCheckboxListTileWidget(
        { .title = t().sendPurchaseOrderToEmail(), .value = true, .onChanged = [this](bool value) {
             m_send = value;
             renderEmail();
         } });
    m_sendBox->setObjectName(QStringLiteral("sendToSupplierSendEmail"));
    column->addWidget(m_sendBox);
    // Starts with the supplier's address, or empty when the order has no supplier at hand.
    column->addWidget(
        ::emailField(&m_email, supplier ? supplier->email : QString(), [this] { submit(); }));
    // The button takes the focus and not the address field, so the usual case is confirmed without
    // typing.
    auto *confirm = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = t().sendToSupplier(), .autofocus = true, .expandWidth = true });
    confirm->setObjectName(QStringLiteral("sendToSupplierSubmit"));
    column->addWidget(confirm);
    setContent(new GlobalFormShortcuts(
        new GlobalKeyboardTraversalWidget(body, { .mode = KeyboardTraversalModeENUM::direction }),
        { .onSubmit = [this] { submit(); } }));
    // Must come after the field is made, since it uses m_email. It brings the field in line with
    // m_send before the dialog is first shown.
    renderEmail();
}

// Hiding the field clears its error but not its text, so the address is back when the box is
// ticked again.
void SendToSupplierDialog::renderEmail()
{
    m_email->setVisible(m_send);
    if (!m_send)
        m_email->setErrorText(std::nullopt);
}

void SendToSupplierDialog::submit()
{
    // A wrong address holds the dialog open only while an email is wanted; with the box unticked
    // the hidden field cannot block the order.
    if (m_send && m_email->errorText())
        return;
    // Without an email the address is returned empty, even if the field still holds one, so the
    // caller cannot use it by mistake.
    closeWith(SendToSupplierDialogResult { .confirmed = true,
        .sendEmail = m_send,
        .email = m_send ? m_email->text().trimmed() : QString() });
}

QCoro::Task<std::optional<SendToSupplierDialogResult>> SendToSupplierDialog::open(
    QWidget *context, PurchaseOrder order, std::optional<Supplier> supplier)
{
    // The order and the supplier are the coroutine's own copies, so the references handed to the
    // constructor stay valid while it runs.
    auto *dialog = new SendToSupplierDialog(order, supplier, context);
    co_return co_await GlobalDialog::awaitResult<SendToSupplierDialogResult>(dialog);
}

// The address given goes into the first state, from which the dialog fills its field. The
// repository is held by reference and must outlive the holder.
SendToEmailCubit::SendToEmailCubit(QString email, PurchaseOrder order,
    PurchaseRepository &purchases, QString tenantUid, QObject *parent)
    : Cubit(SendToEmailState { .email = std::move(email) }, parent)
    , m_order(std::move(order))
    , m_purchases(purchases)
    , m_tenantUid(std::move(tenantUid))
{
}

// Checks the address, then sends, and reports both through the state. The caller gets no result
// from the task itself.
QCoro::Task<> SendToEmailCubit::onSendEmail(QString email)
{
    // The button, Enter and the form shortcut can all submit; a second one while a request is
    // under way must not send the order twice.
    if (state().sendEmailState.isInProgress())
        co_return;
    const QString address = email.trimmed();
    // The validator returns a message when something is wrong, so a value here means an invalid
    // address. No request is made for it.
    if (FormValidator::ensureValidEmail(address)) {
        emitState({ address, AsyncState<>::failed(t().invalidEmailAddress()) });
        co_return;
    }
    // Captures copies and a pointer to the repository but not this, so the request does not depend
    // on the holder's members.
    auto send = [purchases = &m_purchases, address, orderUid = m_order.purchaseOrderUid,
                    storeUid = m_order.storeUid, tenant = m_tenantUid] {
        return purchases->sendPurchaseOrderEmail(address, orderUid, storeUid, tenant);
    };
    // Each step shows the address as it was sent.
    co_await run<AsyncState<>>(
        [address](const SendToEmailState &, AsyncState<> sending) {
            return SendToEmailState { address, std::move(sending) };
        },
        std::move(send));
}

// Becomes the owner of the holder, so the two end together. The listener below is the only place
// that closes the dialog with a result.
PurchaseOrderSendToEmailDialog::PurchaseOrderSendToEmailDialog(
    SendToEmailCubit *cubit, QWidget *parent)
    : GlobalDialog({ .title = t().sendPurchaseOrderToEmail() }, parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("purchaseOrderSendToEmailDialog"));
    cubit->setParent(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(::emailField(
        &m_email, cubit->state().email, [this] { submit(); }, true));
    auto *send = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().sendEmail(), .expandWidth = true });
    send->setObjectName(QStringLiteral("purchaseOrderSendEmailSubmit"));
    column->addWidget(send);
    setContent(new GlobalFormShortcuts(
        new GlobalKeyboardTraversalWidget(body, { .mode = KeyboardTraversalModeENUM::direction }),
        { .onSubmit = [this] { submit(); } }));
    QPointer<GlobalButtonPrimary> button(send);
    cubit->listen(
        this, [this, button](const SendToEmailState &before, const SendToEmailState &now) {
            // The state also carries the address; a change of that alone must not touch the
            // overlay or repeat a banner.
            if (before.sendEmailState == now.sendEmailState)
                return;
            // The overlay follows each change of the sending state and is taken down before a
            // banner is shown or the dialog closes. A failure leaves the dialog open with the
            // address in place, so it can be sent again.
            auto &overlay = GlobalLoadingOverlayWidget::of(this);
            if (now.sendEmailState.isInProgress())
                overlay.show();
            else
                overlay.hide();
            if (button)
                button->setWorking(now.sendEmailState.isInProgress());
            if (now.sendEmailState.isError()) {
                GlobalBanner::showErrorBanner(
                    now.sendEmailState.error.value_or(t().somethingWentWrong()));
            } else if (now.sendEmailState.isComplete()) {
                // Names the address from the state, which is the trimmed one the request used; the
                // field may have been edited since.
                GlobalBanner::showSuccessBanner(t().purchaseOrderWasSentToEmail(
                    m_cubit->purchaseOrder().purchaseNumber, now.email));
                closeWith(true);
            }
        });
}

// Passes the text as typed, because onSendEmail does the trimming. A field with an error stops
// here, before any state changes.
void PurchaseOrderSendToEmailDialog::submit()
{
    if (m_email->errorText())
        return;
    startFlow(m_cubit, m_cubit->onSendEmail(m_email->text()));
}

// The result is awaited and dropped: the caller learns that the dialog has ended, not whether the
// email was sent. The banners tell the user.
QCoro::Task<> PurchaseOrderSendToEmailDialog::open(QWidget *context, QString email,
    PurchaseOrder order, PurchaseRepository &purchases, QString tenantUid)
{
    auto *cubit
        = new SendToEmailCubit(std::move(email), std::move(order), purchases, std::move(tenantUid));
    auto *dialog = new PurchaseOrderSendToEmailDialog(cubit, context);
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
