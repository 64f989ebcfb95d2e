/*
 * Holds the state and behaviour of a dialog that mails a goods receipt. Form input and the PDF
 * tick go into the cubit through its on... methods, and state comes back to the dialog as a
 * previous and a current value, so a handler can react to just what changed. The receipt, store
 * uid and recipient are fixed at construction.
 */
#pragma once
// An e-mail to the supplier about a goods receipt, with the backend's PDF of
// it attached unless unticked. The recipient must be an e-mail address;
// subject and content may stay empty.
//
//   co_await SendReceivementToEmailDialog::open(context, receipt, order.storeUid,
//       supplier.email, receivements);

#include "data/models/purchasing/receivement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/shared/notifications/create_email_notification_form.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalButtonPrimary;
class GlobalCheckboxListTileWidget;
class ReceivementRepository;

struct SendReceivementToEmailState {
    EmailCreateFormData formData = {};
    bool includePDF = true;
    AsyncState<> sendEmailState = {};
    // Compares all three fields. A field added here joins the comparison by itself, provided its
    // type can be compared.
    bool operator==(const SendReceivementToEmailState &) const = default;
};

class SendReceivementToEmailCubit final : public Cubit<SendReceivementToEmailState> {
public:
    SendReceivementToEmailCubit(Receivement receivement, QString storeUid, QString recipientEmail,
        ReceivementRepository &repository, QObject *parent = nullptr);

    void onFormDataChanged(const EmailCreateFormData &formData);
    void onIncludePDFToggled();
    QCoro::Task<> onSendReceivementToEmail();

private:
    Receivement m_receivement;
    QString m_storeUid;
    // A reference, not owned: the repository must outlive the cubit and any send it still awaits.
    ReceivementRepository &m_repository;
};

class SendReceivementToEmailDialog final : public GlobalDialog {
    Q_OBJECT
public:
    SendReceivementToEmailDialog(Receivement receivement, QString storeUid, QString recipientEmail,
        ReceivementRepository &repository, QWidget *parent = nullptr);

    // The receipt and the strings are taken by value, the repository by reference, so the
    // repository has to live until the returned task has finished.
    static QCoro::Task<> open(QWidget *context, Receivement receivement, QString storeUid,
        QString recipientEmail, ReceivementRepository &repository);

    SendReceivementToEmailCubit *cubit() const { return m_cubit; }
    CreateEmailNotificationForm *form() const { return m_form; }
    GlobalCheckboxListTileWidget *includePdfTile() const { return m_includePdf; }
    GlobalButtonPrimary *sendButton() const { return m_send; }
    void submit();

private:
    void onState(
        const SendReceivementToEmailState &previous, const SendReceivementToEmailState &now);

    SendReceivementToEmailCubit *m_cubit = nullptr;
    CreateEmailNotificationForm *m_form = nullptr;
    GlobalCheckboxListTileWidget *m_includePdf = nullptr;
    GlobalButtonPrimary *m_send = nullptr;
};
