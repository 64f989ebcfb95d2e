#pragma once
// The RMA order's e-mail to its supplier: recipient (the supplier's address
// to start with), subject (the order's reason), text, attachments in the
// order they were picked, and whether the order's PDF goes along. The
// backend composes and sends the mail; one address goes under "recepients".

#include "data/models/rma/rma_order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/shared/notifications/create_email_notification_form.h"
#include "ui/dialogs/global_dialog.h"

class GlobalCheckboxListTileWidget;
class RMAOrderRepository;

struct SendRMAToEmailState {
    EmailCreateFormData formData = {};
    bool includePDF = true;
    AsyncState<> sendEmailState = {};

    bool operator==(const SendRMAToEmailState &) const = default;
    // The request as the state stands.
    EmailNotificationRequest request() const;
};

class SendRMAToEmailCubit final : public Cubit<SendRMAToEmailState> {
    Q_OBJECT
public:
    SendRMAToEmailCubit(RMAOrder rmaOrder, QString recipientEmail, RMAOrderRepository &repository,
        QObject *parent = nullptr);

    void onFormDataChanged(EmailCreateFormData formData);
    void onIncludePDFToggled();
    QCoro::Task<> onSendEmail();

private:
    RMAOrder m_rmaOrder;
    RMAOrderRepository &m_repository;
};

class SendRMAToEmailDialog final : public GlobalDialog {
    Q_OBJECT
public:
    SendRMAToEmailDialog(RMAOrder rmaOrder, QString recipientEmail, RMAOrderRepository &repository,
        QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, RMAOrder rmaOrder, QString recipientEmail,
        RMAOrderRepository &repository);

    SendRMAToEmailCubit *cubit() const { return m_cubit; }
    CreateEmailNotificationForm *form() const { return m_form; }
    GlobalCheckboxListTileWidget *includePdfBox() const { return m_includePdf; }
    void submit();

private:
    SendRMAToEmailCubit *m_cubit;
    QString m_rmaNumber;
    CreateEmailNotificationForm *m_form = nullptr;
    GlobalCheckboxListTileWidget *m_includePdf = nullptr;
};
