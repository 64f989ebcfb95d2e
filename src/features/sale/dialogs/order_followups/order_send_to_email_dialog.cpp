/*
 * Sends the open order to a typed address and follows the send through the sale's state. The field
 * keeps m_value up to date, submit() checks it and starts the send, and render() turns each change
 * of the send status into the working button, the overlay, a banner or closing. While a send is in
 * progress, both a new submit and a close request are ignored.
 */
#include "features/sale/dialogs/order_followups/order_send_to_email_dialog.h"

#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>

namespace {

// False without an open order as well, so the title then falls back to the plain one.
bool isOffer(const SaleState &state)
{
    const auto order = state.openOrder();
    return order && order->type == OrderTypeENUM::offer;
}

} // namespace

// The base class needs its close handler before this object is constructed, so the handler gets a
// shared holder that the private constructor fills in later.
OrderSendToEmailDialog::OrderSendToEmailDialog(SaleCubit &sale, QWidget *parent)
    : OrderSendToEmailDialog(sale, parent, std::make_shared<QPointer<OrderSendToEmailDialog>>())
{
}

OrderSendToEmailDialog::OrderSendToEmailDialog(
    SaleCubit &sale, QWidget *parent, std::shared_ptr<QPointer<OrderSendToEmailDialog>> self)
    : GlobalDialog(
        [&sale, self] {
            GlobalDialogArgs args;
            args.title = isOffer(sale.state()) ? t().offerSendToEmailLabel() : t().sendToEmail();
            args.width = 560;
            // The holder is empty until the constructor body runs, and its QPointer turns null
            // when the dialog is destroyed. A close request outside that span does nothing.
            args.onClose = [self] {
                if (*self)
                    (*self)->onCloseRequested();
            };
            return args;
        }(),
        parent)
    , m_sale(&sale)
{
    *self = this;
    setObjectName(QStringLiteral("orderSendToEmailDialog"));
    setAccessibleName(isOffer(sale.state()) ? t().offerSendToEmailLabel() : t().sendToEmail());
    const auto &customer = sale.state().selectedCustomer;
    // submit() reads m_value and not the field, so both must start with the same text. Otherwise
    // sending the customer's address untouched could be refused as empty.
    m_value = customer ? customer->email : QString();
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    GlobalTextFieldWidget::Args field;
    field.autofocus = true;
    field.initialValue = m_value;
    field.labelText = t().emailAddress();
    field.accessibleName = t().emailAddress();
    field.validator = [](const QString &text) { return FormValidator::ensureValidEmail(text); };
    field.onChanged = [this](const QString &text) {
        m_value = text;
        // m_email is still null while the field is being constructed. Afterwards, typing clears
        // the error that submit() put there.
        if (m_email)
            m_email->setErrorText(std::nullopt);
    };
    m_email = new GlobalTextFieldWidget(std::move(field));
    m_email->setObjectName(QStringLiteral("orderEmailAddress"));
    row->addWidget(m_email, 1);
    m_send = GlobalButtonPrimary::submit([this] { submit(); }, { .label = t().send() });
    m_send->setObjectName(QStringLiteral("orderEmailSend"));
    row->addWidget(m_send, 0, Qt::AlignBottom);
    setContent(new GlobalFormShortcuts(body, { .onSubmit = [this] { submit(); } }));
    sale.listen(
        this, [this](const SaleState &previous, const SaleState &now) { render(previous, now); });
}

OrderSendToEmailDialog::~OrderSendToEmailDialog()
{
    // Takes down the overlay if the dialog is destroyed before render() has seen the send finish.
    GlobalLoadingOverlayWidget::of(this).hide();
}

QCoro::Task<> OrderSendToEmailDialog::open(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale || !sale->state().openOrder())
        co_return;
    co_await GlobalDialog::showAndWait(new OrderSendToEmailDialog(*sale, context));
}

void OrderSendToEmailDialog::onCloseRequested()
{
    // The result is reported by render(), so the dialog must outlast the send. If the sale itself
    // is gone, closing goes ahead.
    if (m_sale && m_sale->state().orderSendToEmailState.isInProgress())
        return;
    closeWithoutResult();
}

void OrderSendToEmailDialog::submit()
{
    if (!m_sale || m_sale->state().orderSendToEmailState.isInProgress())
        return;
    // An empty address is refused as invalid too: there is no one to send to.
    if (const ValidationResult error = FormValidator::ensureValidEmail(m_value.trimmed())) {
        m_email->setErrorText(error);
        return;
    }
    // The address is trimmed just as for the check above, so what was checked is what is sent.
    startFlow(m_sale, m_sale->onSendReceiptToEmail(m_value.trimmed()));
}

void OrderSendToEmailDialog::render(const SaleState &previous, const SaleState &now)
{
    const auto &send = now.orderSendToEmailState;
    // Other changes of the sale stop here. A send completed in an earlier dialog leaves the status
    // complete, and without this test the next change of the sale would show its banner again and
    // close this dialog.
    if (send.status == previous.orderSendToEmailState.status)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    // Set on every status change, so a failed send also gives the button back for another try.
    m_send->setWorking(send.isInProgress());
    if (send.isInProgress()) {
        overlay.show();
        return;
    }
    overlay.hide();
    if (send.isComplete()) {
        GlobalBanner::showSuccessBanner(send.data.value_or(QString()));
        closeWith(true);
    } else if (send.isError()) {
        // On failure the dialog stays open with the typed address in place.
        const QString message = send.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    }
}
