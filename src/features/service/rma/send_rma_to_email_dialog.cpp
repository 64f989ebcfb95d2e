/*
 * Sends an order to its supplier by e-mail from a form whose contents live in the cubit's state.
 * Edits and the PDF box go into that state, and request() turns it into the message when submit()
 * has validated the form. The dialog listens to the cubit and shows the progress overlay, an error
 * banner, or a success banner followed by closing. The repository is held by reference and must
 * outlive the dialog.
 */
#include "features/service/rma/send_rma_to_email_dialog.h"

#include "data/repository/rma_order_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

// Only the recipient is trimmed, and it becomes a list of one; subject and body go out as typed.
EmailNotificationRequest SendRMAToEmailState::request() const
{
    EmailNotificationRequest r;
    r.recipients = { formData.recipientEmail.trimmed() };
    r.subject = formData.subject;
    r.body = formData.body;
    r.attachments = formData.attachments;
    return r;
}

// The base class is initialized first, so the reason is read for the subject before the order is
// moved into its member.
SendRMAToEmailCubit::SendRMAToEmailCubit(
    RMAOrder rmaOrder, QString recipientEmail, RMAOrderRepository &repository, QObject *parent)
    : Cubit(SendRMAToEmailState { .formData
                = { .recipientEmail = recipientEmail, .subject = rmaOrder.reason } },
        parent)
    , m_rmaOrder(std::move(rmaOrder))
    , m_repository(repository)
{
}

void SendRMAToEmailCubit::onFormDataChanged(EmailCreateFormData formData)
{
    SendRMAToEmailState next = state();
    next.formData = std::move(formData);
    // Clears the last outcome. The dialog's listener does not compare with the previous state, so
    // a failure left here would raise its banner again on every edit.
    next.sendEmailState = {};
    emitState(std::move(next));
}

// Flips the stored value rather than taking one from the box; the listener then writes the state
// back to the box.
void SendRMAToEmailCubit::onIncludePDFToggled()
{
    SendRMAToEmailState next = state();
    next.includePDF = !next.includePDF;
    next.sendEmailState = {};
    emitState(std::move(next));
}

QCoro::Task<> SendRMAToEmailCubit::onSendEmail()
{
    // A second submit while a send is running is ignored, so the mail does not go out twice.
    if (state().sendEmailState.isInProgress())
        co_return;
    // Request, order uid, tenant and PDF choice are captured by value now, so the call works on
    // the values as they were at submit.
    auto send
        = [rmaOrders = &m_repository, request = state().request(), uid = m_rmaOrder.rmaOrderUid,
              tenant = shared_device::tenantUid(), includePdf = state().includePDF] {
              return rmaOrders->sendRMAOrderToSupplierByEmail(request, uid, tenant, includePdf);
          };
    // A failure without words of its own is told as something that went wrong.
    co_await run<AsyncState<>>(
        [](const SendRMAToEmailState &now, AsyncState<> sending) {
            SendRMAToEmailState next = now;
            // The error is dereferenced only after isError() has confirmed a failure. An empty
            // text gets the general message here because the dialog's value_or covers only a
            // missing one.
            next.sendEmailState = sending.isError() && sending.error->isEmpty()
                ? AsyncState<>::failed(t().somethingWentWrong())
                : std::move(sending);
            return next;
        },
        std::move(send));
}

// The cubit gets copies of the order and address, since both are read again here: the number for
// the success banner, the address for the hint.
SendRMAToEmailDialog::SendRMAToEmailDialog(
    RMAOrder rmaOrder, QString recipientEmail, RMAOrderRepository &repository, QWidget *parent)
    : GlobalDialog({ .title = t().createEmail() }, parent)
    , m_cubit(new SendRMAToEmailCubit(rmaOrder, recipientEmail, repository, this))
    , m_rmaNumber(rmaOrder.rmaNumber)
{
    setObjectName(QStringLiteral("sendRmaToEmailDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    QPointer<SendRMAToEmailCubit> cubit(m_cubit);
    // Trimmed first, so an address made only of spaces counts as missing too.
    if (recipientEmail.trimmed().isEmpty()) {
        // The recipient field has the focus; this says why it is empty.
        auto *hint = kitText(t().rmaOrderSupplierWithoutEmailHint(), TextStyleRole::bodyMedium);
        hint->setObjectName(QStringLiteral("supplierWithoutEmailHint"));
        hint->setAccessibleName(t().rmaOrderSupplierWithoutEmailHint());
        column->addWidget(hint);
    }
    m_form = new CreateEmailNotificationForm({ .initialFormData = m_cubit->state().formData,
        .onChanged = [cubit](const EmailCreateFormData &now) {
            if (cubit)
                cubit->onFormDataChanged(now);
        } });
    column->addWidget(m_form);
    m_includePdf = new GlobalCheckboxListTileWidget(
        { .title = t().rmaOrderSendEmailToSupplierIncludePDFCheckboxLabel(),
            .value = m_cubit->state().includePDF,
            .onChanged = [cubit](bool) {
                if (cubit)
                    cubit->onIncludePDFToggled();
            } });
    m_includePdf->setObjectName(QStringLiteral("includePdfBox"));
    column->addWidget(m_includePdf);
    auto *send = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().sendEmail(), .expandWidth = true, .fixedWidth = 280 });
    send->setObjectName(QStringLiteral("sendEmailButton"));
    column->addWidget(send, 0, Qt::AlignHCenter);
    setContent(new GlobalFormShortcuts(content, { .onSubmit = [this] { submit(); } }));

    // Runs on every state change, edits included. With no send under way it merely syncs the box
    // and hides the overlay.
    m_cubit->listen(this, [this](const SendRMAToEmailState &, const SendRMAToEmailState &now) {
        m_includePdf->setValue(now.includePDF);
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        const auto &op = now.sendEmailState;
        if (op.isInProgress()) {
            overlay.show();
            return;
        }
        overlay.hide();
        if (op.isError()) {
            GlobalBanner::showErrorBanner(op.error.value_or(t().somethingWentWrong()));
        } else if (op.isComplete()) {
            GlobalBanner::showSuccessBanner(t().rmaOrderEmailSentSuccessBannerText(
                m_rmaNumber, now.formData.recipientEmail.trimmed()));
            closeWithoutResult();
        }
    });
}

// The button and the form's submit key both end up here, so neither can skip the validation.
void SendRMAToEmailDialog::submit()
{
    if (!m_form->validate())
        return;
    startFlow(m_cubit, m_cubit->onSendEmail());
}

QCoro::Task<> SendRMAToEmailDialog::open(
    QWidget *context, RMAOrder rmaOrder, QString recipientEmail, RMAOrderRepository &repository)
{
    auto *dialog = new SendRMAToEmailDialog(
        std::move(rmaOrder), std::move(recipientEmail), repository, context);
    co_await awaitResult<bool>(dialog);
}
