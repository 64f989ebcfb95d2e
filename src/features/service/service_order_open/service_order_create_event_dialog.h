#pragma once
// A new event of the open service order: the status it moves to, who may
// read it, whether it is also filed as the final report and which
// messages go to the customer (e-mail only with the customer's address,
// SMS only with a mobile number and the tenant's SMS extension). Closes
// with true once the event was created; a failure leaves it open with its
// choices.

#include "data/models/service/service_order_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class ServiceOrderOpenCubit;
class QVBoxLayout;

class ServiceOrderCreateEventDialog final : public GlobalDialog {
    Q_OBJECT
public:
    // Nothing opens (and none comes back) while the order, its statuses
    // or its customer are not loaded.
    static QCoro::Task<std::optional<bool>> open(
        QWidget *context, ServiceOrderOpenCubit *cubit, std::optional<QString> note = {});

    // The dialog itself, not shown (the gallery); the order, its statuses
    // and its customer must be loaded.
    static ServiceOrderCreateEventDialog *create(ServiceOrderOpenCubit *cubit,
        std::optional<QString> note = {}, VisibilityENUM visibility = VisibilityENUM::internal,
        QWidget *parent = nullptr);

    // The message types a customer can be sent, in their order.
    static QList<MessageTypeENUM> availableMessageTypes(
        const QString &email, const QString &mobile, bool tenantHasSms);

private:
    ServiceOrderCreateEventDialog(ServiceOrderOpenCubit *cubit, std::optional<QString> note,
        VisibilityENUM initialVisibility, QWidget *parent);
    void renderChoices();
    void submit();

    ServiceOrderOpenCubit *m_cubit;
    std::optional<QString> m_note;
    std::optional<ServiceStatusWithPosition> m_status;
    VisibilityENUM m_visibility = VisibilityENUM::internal;
    bool m_finalReport = false;
    QList<MessageTypeENUM> m_available;
    QList<MessageTypeENUM> m_selected;
    QWidget *m_choices = nullptr;
    QVBoxLayout *m_choicesColumn = nullptr;
    bool m_overlayShown = false;
};
