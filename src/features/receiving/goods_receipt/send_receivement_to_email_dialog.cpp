/*
 * Lets the user write an e-mail about one goods receipt and send it, with the receipt's PDF
 * attached or not. The dialog's widgets pass each change to the cubit, which holds the form data,
 * the PDF choice and the progress of the sending. Submitting validates the form first and then
 * starts the cubit's request. The dialog listens to the cubit and turns changes of the sending
 * status into the loading overlay, a banner and, on success, its own closing.
 */
#include "features/receiving/goods_receipt/send_receivement_to_email_dialog.h"

#include "data/models/notification_requests/notification_request_model.h"
#include "data/repository/receivement_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QKeyEvent>
#include <QVBoxLayout>

SendReceivementToEmailCubit::SendReceivementToEmailCubit(Receivement receivement, QString storeUid,
    QString recipientEmail, ReceivementRepository &repository, QObject *parent)
    : Cubit(SendReceivementToEmailState { { std::move(recipientEmail) } }, parent)
    , m_receivement(std::move(receivement))
    , m_storeUid(std::move(storeUid))
    , m_repository(repository)
{
}

// Any edit puts the sending back to idle, so an error from an earlier attempt does not stay
// attached to changed data.
void SendReceivementToEmailCubit::onFormDataChanged(const EmailCreateFormData &formData)
{
    SendReceivementToEmailState next = state();
    next.formData = formData;
    next.sendEmailState = AsyncState<>::idle();
    emitState(std::move(next));
}

void SendReceivementToEmailCubit::onIncludePDFToggled()
{
    SendReceivementToEmailState next = state();
    next.includePDF = !next.includePDF;
    next.sendEmailState = AsyncState<>::idle();
    emitState(std::move(next));
}

QCoro::Task<> SendReceivementToEmailCubit::onSendReceivementToEmail()
{
    if (state().sendEmailState.isInProgress())
        co_return;
    // This refers to the live state, so everything needed is copied out before run() begins to
    // change it.
    const SendReceivementToEmailState &now = state();
    EmailNotificationRequest request;
    request.recipients = { now.formData.recipientEmail };
    request.subject = now.formData.subject;
    request.body = now.formData.body;
    request.attachments = now.formData.attachments;
    // Strings and flags are captured by value and the repository by address, so the request does
    // not reach back into the cubit; the repository must outlive it.
    auto send = [receivements = &m_repository, request, uid = m_receivement.receivementUid,
                    storeUid = m_storeUid, tenant = shared_device::tenantUid(),
                    includePdf = now.includePDF] {
        return receivements->sendReceivementToEmail(request, uid, storeUid, tenant, includePdf);
    };
    co_await run(&SendReceivementToEmailState::sendEmailState, std::move(send));
}

SendReceivementToEmailDialog::SendReceivementToEmailDialog(Receivement receivement,
    QString storeUid, QString recipientEmail, ReceivementRepository &repository, QWidget *parent)
    : GlobalDialog({ .title = t().createEmail() }, parent)
{
    setObjectName(QStringLiteral("sendReceivementToEmailDialog"));
    m_cubit = new SendReceivementToEmailCubit(
        std::move(receivement), std::move(storeUid), recipientEmail, repository, this);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The callback holds the cubit through a QPointer, which turns null when the cubit is deleted,
    // so a late change is dropped.
    m_form = new CreateEmailNotificationForm({
        .initialFormData = m_cubit->state().formData,
        .onChanged =
            [cubit = QPointer<SendReceivementToEmailCubit>(m_cubit)](
                const EmailCreateFormData &data) {
                if (cubit)
                    cubit->onFormDataChanged(data);
            },
    });
    column->addWidget(m_form);
    // The callback ignores the new value and flips the cubit's own flag. Box and flag stay in step
    // because both start from the same value and each change causes one flip.
    m_includePdf = new GlobalCheckboxListTileWidget({
        .title = t().receivementSendEmailToSupplierIncludePDFLabel(),
        .value = m_cubit->state().includePDF,
        .onChanged =
            [cubit = QPointer<SendReceivementToEmailCubit>(m_cubit)](bool) {
                if (cubit)
                    cubit->onIncludePDFToggled();
            },
    });
    column->addWidget(m_includePdf);
    m_send = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().sendEmail(), .fixedWidth = 280 });
    m_send->setObjectName(QStringLiteral("sendReceivementEmailButton"));
    column->addWidget(m_send, 0, Qt::AlignHCenter);
    setContent(content);
    // Ctrl with either Enter key sends, while Enter alone is left to the form. Testing for a key
    // press keeps the release from submitting a second time.
    setDialogKeys([this](const QKeyEvent &event) {
        if (event.type() == QEvent::KeyPress
            && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
            && event.modifiers().testFlag(Qt::ControlModifier)) {
            submit();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    m_cubit->listen(this,
        [this](const SendReceivementToEmailState &previous,
            const SendReceivementToEmailState &now) { onState(previous, now); });
}

void SendReceivementToEmailDialog::submit()
{
    // The form checks the recipient only when sending.
    if (!m_form->validate() || m_cubit->state().sendEmailState.isInProgress())
        return;
    startFlow(m_cubit, m_cubit->onSendReceivementToEmail());
}

void SendReceivementToEmailDialog::onState(
    const SendReceivementToEmailState &previous, const SendReceivementToEmailState &now)
{
    // The state also changes with every edit in the form. Comparing the status keeps those changes
    // from touching the overlay or showing a banner again.
    if (previous.sendEmailState.status == now.sendEmailState.status)
        return;
    if (now.sendEmailState.isInProgress()) {
        GlobalLoadingOverlayWidget::of(this).show();
        return;
    }
    // Reached for every status other than in progress, so the overlay goes away after success and
    // failure alike. A return to idle ends here without a banner.
    GlobalLoadingOverlayWidget::of(this).hide();
    if (now.sendEmailState.isError()) {
        // An absent or empty error text falls back to the general message, so the banner is never
        // blank.
        const QString message = now.sendEmailState.error.value_or(QString());
        GlobalBanner::showErrorBanner(message.isEmpty() ? t().somethingWentWrong() : message);
    } else if (now.sendEmailState.isComplete()) {
        GlobalBanner::showSuccessBanner(
            t().sendReceivementToEmailSuccessBannerText(now.formData.recipientEmail));
        closeWithoutResult();
    }
}

// Finishes when the dialog is closed. The awaited value is dropped, so the caller does not learn
// whether an e-mail was sent.
QCoro::Task<> SendReceivementToEmailDialog::open(QWidget *context, Receivement receivement,
    QString storeUid, QString recipientEmail, ReceivementRepository &repository)
{
    auto *dialog = new SendReceivementToEmailDialog(std::move(receivement), std::move(storeUid),
        std::move(recipientEmail), repository, context);
    co_await GlobalDialog::awaitResult<bool>(dialog);
}
