/*
 * Shows three dialogs: one makes an offer of the sale's open order, one moves an offer's
 * expiration date and one turns an offer back into an order. They follow one pattern: a button
 * starts a flow on a cubit, and the listener reacts when the operation's status changes, showing
 * the overlay and banners and closing on success. The first owns its cubit and passes the finished
 * offer on to the sale, the second works directly on the SaleCubit, and the third returns the
 * changed order to its caller. Failures leave the dialog open for another try.
 */
#include "features/sale/dialogs/offers/offer_dialogs.h"

#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <memory>

namespace {

QDate today()
{
    // The local calendar day. The dialogs store it when they are built, as the first day their
    // date fields offer.
    return Clock::currentDateTime().toLocalTime().date();
}

// The overlay shown for an operation, shown and hidden once per run.
void showOverlay(QWidget *dialog, bool &shown, bool show)
{
    // The flag belongs to the calling dialog and records what that dialog last asked for. Repeated
    // requests end here, so show, show, hide, hide reaches the overlay twice, and a destructor can
    // ask to hide without knowing whether anything was shown.
    if (show == shown)
        return;
    shown = show;
    auto &overlay = GlobalLoadingOverlayWidget::of(dialog);
    if (show)
        overlay.show();
    else
        overlay.hide();
}

} // namespace

// -- Create offer --------------------------------------------------------

CreateOfferDialog::CreateOfferDialog(CreateOfferDialogArgs args, QWidget *parent)
    : GlobalDialog({ .title = t().createOffer(), .width = 900 }, parent)
    , m_sale(args.sale)
    , m_firstDate(today())
{
    setObjectName(QStringLiteral("createOfferDialog"));
    setAccessibleName(t().createOffer());
    // Dereferenced without a test: open() makes sure there is an open order, and other code that
    // constructs the dialog must do the same.
    const Order &open = *m_sale->state().openOrder();
    const QDateTime expiration
        = args.defaultExpiration.value_or(defaultOfferExpiration(Clock::currentDateTime()));
    // Created before the pages, because the form's fields take their first values from its state.
    m_cubit = new CreateOfferCubit(expiration, *args.orders,
        { .orderUid = open.orderUid,
            .storeUid = open.storeUid,
            .tenantUid = shared_device::tenantUid() },
        std::move(args.readOrder), this);
    auto *body = new QWidget;
    // Page 0 is the loading indicator. buildForm adds the form as page 1, the index render
    // switches to, so no other page may be put in between.
    m_pages = new QStackedLayout(body);
    auto *loading = new QWidget;
    auto *centre = new QVBoxLayout(loading);
    centre->addStretch(1);
    auto *indicator = new GlobalWorkingIndicatorWidget(32);
    indicator->setObjectName(QStringLiteral("createOfferLoading"));
    centre->addWidget(indicator, 0, Qt::AlignHCenter);
    centre->addStretch(1);
    loading->setMinimumHeight(240);
    m_pages->addWidget(loading);
    setContent(body);
    m_cubit->listen(this, [this](const CreateOfferState &previous, const CreateOfferState &now) {
        render(previous, now);
    });
    // The listener reports later changes only, so the present state is drawn by hand. With an
    // order handed in, that state is already complete and the form is built right here, which is
    // why the pages have to exist by now.
    render({}, m_cubit->state());
}

CreateOfferDialog::~CreateOfferDialog()
{
    // The cubit is a child of the dialog and is deleted only by the QObject base, after the
    // dialog's own members are gone. It is therefore closed here, while they are still valid.
    showOverlay(this, m_overlay, false);
    m_cubit->close();
}

QCoro::Task<std::optional<bool>> CreateOfferDialog::open(
    QPointer<QWidget> context, CreateOfferDialogArgs args)
{
    // The constructor relies on all of these, above all on the open order. An empty answer means
    // the same as a dialog closed without a result.
    if (!context || !args.sale || !args.orders || !args.sale->state().openOrder())
        co_return std::nullopt;
    co_return co_await GlobalDialog::awaitResult<bool>(
        new CreateOfferDialog(std::move(args), context));
}

void CreateOfferDialog::buildForm(const Order &order)
{
    // A set m_form also marks the form as built; render and submit test it for that.
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("createOfferForm"));
    auto *row = new QHBoxLayout(m_form);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    auto *ticketScroll = new QScrollArea;
    ticketScroll->setObjectName(QStringLiteral("createOfferTicket"));
    ticketScroll->setAccessibleName(t().order());
    ticketScroll->setFrameShape(QFrame::NoFrame);
    ticketScroll->setWidgetResizable(true);
    ticketScroll->setFocusPolicy(Qt::NoFocus);
    ticketScroll->setWidget(new GlobalOrderTicketWidget(OrderTicketType::start, order));
    ticketScroll->setMinimumWidth(300);
    row->addWidget(ticketScroll, 1);
    row->addWidget(new GlobalVDividerWidget);

    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // The callbacks hold guarded pointers, so one that arrives after the cubit or the dialog has
    // gone does nothing.
    const QPointer<CreateOfferCubit> cubit(m_cubit);
    m_date = new GlobalDateFieldWidget({ .autofocus = true,
        .isRequired = true,
        .blankIsEmpty = true,
        .showDatePicker = true,
        .labelText = t().setExpirationDateForOffer(),
        .initialDate = m_cubit->state().offerExpirationDate.toLocalTime().date(),
        .firstDate = m_firstDate,
        .onChanged = [cubit](std::optional<QDate> date) {
            // An empty date is not passed on, so the state keeps the last valid one. What keeps a
            // faulty field from being submitted is its error text, which submit checks.
            if (cubit && date)
                cubit->onExpirationDateChanged(*date);
        } });
    m_date->setObjectName(QStringLiteral("createOfferDate"));
    column->addWidget(m_date);
    auto *share = new QLabel(t().doYouWantToShareTheOffer());
    share->setWordWrap(true);
    setTextStyle(share, TextStyleRole::bodyMedium);
    column->addWidget(share);
    const QPointer<CreateOfferDialog> self(this);
    m_send = new GlobalCheckboxListTileWidget({ .title = t().sendOfferToEmail(),
        .value = m_cubit->state().sendOfferToRecipient,
        .onChanged = [self, cubit](bool) {
            if (!cubit || !self)
                return;
            // The callback's own value is ignored: the state is flipped and then read back. Should
            // the box ever differ from the state, render sets the box.
            cubit->onToggleSendOfferToRecipient();
            if (cubit->state().sendOfferToRecipient)
                self->m_email->setFocus(Qt::TabFocusReason);
        } });
    m_send->setObjectName(QStringLiteral("createOfferSendByEmail"));
    column->addWidget(m_send);
    GlobalTextFieldWidget::Args email;
    email.initialValue = m_cubit->state().recipientEmail;
    email.labelText = t().emailAddress();
    email.accessibleName = t().emailAddress();
    email.onChanged = [self, cubit](const QString &text) {
        if (cubit)
            cubit->onRecipientEmailChanged(text);
        // Typing clears the error of the last submit. m_email is assigned only after the field's
        // constructor has returned, hence the test.
        if (self && self->m_email)
            self->m_email->setErrorText(std::nullopt);
    };
    email.onSubmitted = [self](const QString &) {
        if (self)
            self->m_confirm->setFocus(Qt::TabFocusReason);
    };
    m_email = new GlobalTextFieldWidget(std::move(email));
    m_email->setObjectName(QStringLiteral("createOfferEmail"));
    // Hidden while sending is off, but keeping its place.
    QSizePolicy keep = m_email->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_email->setSizePolicy(keep);
    m_email->setVisible(m_cubit->state().sendOfferToRecipient);
    column->addWidget(m_email);
    column->addStretch(1);

    auto *footer = new QWidget;
    auto *buttons = new QHBoxLayout(footer);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    m_cancel = new GlobalButtonSecondary({ .label = t().cancel(), .expandWidth = true }, [self] {
        if (self)
            self->closeWithoutResult();
    });
    m_cancel->setObjectName(QStringLiteral("createOfferCancel"));
    m_confirm = GlobalButtonPrimary::submit(
        [self] {
            if (self)
                self->submit();
        },
        { .label = t().confirm(), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("createOfferConfirm"));
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_confirm, 1);
    // Up from the footer: to the e-mail field while sending, else the box.
    addKeyHandler(footer, [self](const QKeyEvent &event) {
        // Ignored keys go on to other handlers. Only the press of the arrow counts, not its
        // release, so the focus moves once.
        if (!self || keyEventKind(event) != KeyEventKind::down || !isArrowUp(event))
            return KeyResult::ignored;
        const bool sending = self->m_cubit->state().sendOfferToRecipient;
        // A hidden field cannot take the focus, so the switch decides where to go.
        if (sending)
            self->m_email->setFocus(Qt::BacktabFocusReason);
        else
            self->m_send->tile()->setFocus(Qt::BacktabFocusReason);
        return KeyResult::handled;
    });
    column->addWidget(footer);
    form->setMinimumWidth(360);
    row->addWidget(form, 1);
    // This becomes page 1. The wrapper's submit shortcut ends in the same submit() as the button,
    // so both pass the same checks.
    m_pages->addWidget(new GlobalFormShortcuts(m_form, { .onSubmit = [self] {
        if (self)
            self->submit();
    } }));
    // Forwards from the box: the e-mail field while it shows, else Confirm.
    setTabOrder(m_send->tile(), m_email);
    setTabOrder(m_email, m_confirm);
    setTabOrder(m_confirm, m_cancel);
}

void CreateOfferDialog::render(const CreateOfferState &previous, const CreateOfferState &now)
{
    // Runs once, on the first state that has the order. Building the form again would throw away
    // what the user has entered.
    if (!m_form && now.order.isComplete() && now.order.data) {
        buildForm(*now.order.data);
        m_pages->setCurrentIndex(1);
        m_date->setFocus(Qt::TabFocusReason);
    }
    // The form's fields do not exist while the order is being read, yet states can already arrive.
    if (m_email) {
        m_email->setVisible(now.sendOfferToRecipient);
        // The text is taken from the state only when the order's status changes, that is, when the
        // read brings in the customer's address. Copying it on other changes would interfere with
        // typing.
        if (previous.order.status != now.order.status && m_email->text() != now.recipientEmail)
            m_email->setText(now.recipientEmail);
        // Without sending, an empty address is no longer a mistake. A malformed one keeps its
        // error, since submit still rejects it.
        if (!now.sendOfferToRecipient && m_email->text().trimmed().isEmpty())
            m_email->setErrorText(std::nullopt);
    }
    if (m_send && m_send->value() != now.sendOfferToRecipient)
        m_send->setValue(now.sendOfferToRecipient);
    // The order became an offer: the sale shows it at once, also when the
    // e-mail after it fails.
    if (now.offer && !(previous.offer == now.offer) && m_sale)
        startFlow(m_sale.data(), m_sale->onUpdateOrder(*now.offer));
    // What follows reacts to a change of status, not to each new state. The state that brings in
    // the offer is still in progress, for example, and stops here, so the overlay stays up until
    // the e-mail is done.
    const auto &create = now.createOfferState;
    if (create.status == previous.createOfferState.status)
        return;
    if (m_confirm)
        m_confirm->setWorking(create.isInProgress());
    showOverlay(this, m_overlay, create.isInProgress());
    // Success closes the dialog. After an error the form stays, and Confirm can be pressed again.
    if (create.isComplete()) {
        GlobalBanner::showSuccessBanner(create.data.value_or(QString()));
        closeWith(true);
    } else if (create.isError()) {
        GlobalBanner::showFailureBanner(create.error);
    }
}

void CreateOfferDialog::submit()
{
    // The shortcut can fire during a run, when the button is merely showing that it works, so the
    // state is tested as well.
    if (!m_form || m_cubit->state().createOfferState.isInProgress())
        return;
    const bool dateInvalid = m_date->errorText().has_value();
    // The address is required only while it is to be sent, but a typed one
    // must be an address in any case.
    const QString email = m_email->text().trimmed();
    // The cubit reads the recipient from its state, so the trimmed address has to be there before
    // the run starts.
    m_cubit->onRecipientEmailChanged(email);
    // An empty address is an error only with sending on. A typed "abc" goes to the e-mail check
    // even with sending off.
    const ValidationResult emailError = email.isEmpty()
        ? (m_cubit->state().sendOfferToRecipient ? FormValidator::ensureNotEmpty(email)
                                                 : std::nullopt)
        : FormValidator::ensureValidEmail(email);
    // Set before the return below, so that an old error is also cleared when the address is now
    // right.
    m_email->setErrorText(emailError);
    if (dateInvalid || emailError)
        return;
    startFlow(this, runSubmit());
}

QCoro::Task<> CreateOfferDialog::runSubmit()
{
    // The offer reaches the sale through the state as soon as it is made.
    co_await m_cubit->onCreateOfferSubmitted();
}

// -- Change expiration date ------------------------------------------------

OfferChangeExpirationDateDialog::OfferChangeExpirationDateDialog(SaleCubit &sale, QWidget *parent)
    : GlobalDialog({ .title = t().setExpirationDateForOffer(), .width = 560 }, parent)
    , m_sale(&sale)
    , m_firstDate(today())
{
    setObjectName(QStringLiteral("offerChangeExpirationDateDialog"));
    setAccessibleName(t().setExpirationDateForOffer());
    const Order *order = sale.state().openOrder();
    // validUntil is turned into local time before its day is taken: 21:59:59 UTC on 10 May is
    // still 10 May at UTC+2, but 22:30 UTC is already the 11th. Without an open order or a date,
    // today is used.
    m_initialDate
        = order && order->validUntil ? order->validUntil->toLocalTime().date() : m_firstDate;
    m_validUntil = m_initialDate;
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const QPointer<OfferChangeExpirationDateDialog> self(this);
    m_date = new GlobalDateFieldWidget({ .autofocus = true,
        .isRequired = true,
        .blankIsEmpty = true,
        .showDatePicker = true,
        .labelText = t().date(),
        .initialDate = m_initialDate,
        .firstDate = m_firstDate,
        .onChanged = [self](std::optional<QDate> date) {
            if (!self)
                return;
            // An emptied field leaves the last date in m_validUntil; the button's state is worked
            // out again either way.
            if (date)
                self->m_validUntil = *date;
            self->m_confirm->setEnabled(self->canSubmit());
        } });
    m_date->setObjectName(QStringLiteral("offerExpirationDate"));
    row->addWidget(m_date, 1);
    // Starts disabled and is looked at again when the date field reports a change.
    m_confirm = GlobalButtonPrimary::submit(
        [self] {
            if (self)
                self->submit();
        },
        { .label = t().confirm(), .disabled = true });
    m_confirm->setObjectName(QStringLiteral("offerExpirationConfirm"));
    row->addWidget(m_confirm, 0, Qt::AlignBottom);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [self] {
        if (self)
            self->submit();
    } }));
    // The sale is not owned by this dialog, which is why the destructor hides the overlay but does
    // not close the cubit.
    sale.listen(this,
        [this](const SaleState &previous, const SaleState &now) { onSaleChanged(previous, now); });
}

OfferChangeExpirationDateDialog::~OfferChangeExpirationDateDialog()
{
    showOverlay(this, m_overlay, false);
}

QCoro::Task<> OfferChangeExpirationDateDialog::open(
    QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale || !sale->state().openOrder())
        co_return;
    co_await GlobalDialog::showAndWait(new OfferChangeExpirationDateDialog(*sale, context));
}

void OfferChangeExpirationDateDialog::submit()
{
    // The shortcut comes here without passing the button, so a running update and a faulty date
    // are turned away here too.
    if (!m_sale || m_sale->state().offerValidUntilDateUpdateState.isInProgress())
        return;
    if (m_date->errorText())
        return;
    startFlow(m_sale.data(), m_sale->onOfferValidUntilDateUpdated(m_validUntil));
}

void OfferChangeExpirationDateDialog::onSaleChanged(const SaleState &previous, const SaleState &now)
{
    // The sale changes for many other reasons while the dialog is open; only a new status of this
    // one update matters.
    const auto &update = now.offerValidUntilDateUpdateState;
    if (update.status == previous.offerValidUntilDateUpdateState.status)
        return;
    m_confirm->setWorking(update.isInProgress());
    showOverlay(this, m_overlay, update.isInProgress());
    if (update.isError()) {
        GlobalBanner::showFailureBanner(update.error);
    } else if (update.isComplete()) {
        GlobalBanner::showSuccessBanner(update.data.value_or(QString()));
        // Reached on success alone; after an error the dialog stays with the chosen date.
        closeWith(true);
    }
}

// -- Offer to order --------------------------------------------------------

namespace {

GlobalConfirmDialogOptions offerToOrderOptions()
{
    GlobalConfirmDialogOptions options;
    options.bodyText = t().offerPaymentConfirmationText();
    return options;
}

} // namespace

ChangeOfferToOrderDialog::ChangeOfferToOrderDialog(
    OrderRepository &orders, OfferOrderAddress address, QWidget *parent)
    : GlobalConfirmDialog(
        GlobalConfirmDialogType::yesNo, offerToOrderOptions(),
        [this] {
            // m_cubit is initialised after the base class that receives these callbacks. That
            // works because they run on a button press, not during construction.
            if (m_cubit)
                startFlow(m_cubit, m_cubit->onChangeOfferToOrder());
        },
        [this] {
            // While the change is running, "no" is ignored, so the dialog is still there to
            // deliver the outcome.
            if (!m_cubit || !m_cubit->state().isInProgress())
                closeWithoutResult();
        },
        true, parent)
    , m_cubit(new ChangeOfferToOrderCubit(orders, std::move(address), this))
{
    setObjectName(QStringLiteral("changeOfferToOrderDialog"));
    setAccessibleName(t().offerPaymentConfirmationText());
    m_cubit->listen(this, [this](const AsyncData<Order> &previous, const AsyncData<Order> &now) {
        render(previous, now);
    });
}

ChangeOfferToOrderDialog::~ChangeOfferToOrderDialog()
{
    showOverlay(this, m_overlay, false);
    m_cubit->close();
}

void ChangeOfferToOrderDialog::render(const AsyncData<Order> &previous, const AsyncData<Order> &now)
{
    if (previous.status == now.status)
        return;
    showOverlay(this, m_overlay, now.isInProgress());
    // The answer is the order itself, so a completed state without data does not close the dialog.
    // After an error, "yes" starts the change again.
    if (now.isComplete() && now.data)
        closeWith(*now.data);
    else if (now.isError())
        GlobalBanner::showFailureBanner(now.error);
}

QCoro::Task<std::optional<Order>> openChangeOfferToOrderDialog(
    QPointer<QWidget> context, OrderRepository &orders, Order offer)
{
    if (!context)
        co_return std::nullopt;
    // The address uses the offer's own store, not the one the device belongs to. The caller gets
    // the changed order, or nothing when the dialog was dismissed.
    auto *dialog = new ChangeOfferToOrderDialog(orders,
        { .orderUid = offer.orderUid,
            .storeUid = offer.storeUid,
            .tenantUid = shared_device::tenantUid() },
        context);
    co_return co_await GlobalDialog::awaitResult<Order>(dialog);
}
