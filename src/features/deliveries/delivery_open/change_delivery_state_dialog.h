#pragma once
// The choice of a delivery's new state: a dropdown over the states offered
// by hand, showing the current one, and "Confirm" (activator+Enter), which
// waits until a state has been picked.

#include "data/models/sales/shared_client_enums.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class GlobalButtonBody;

class ChangeDeliveryStateDialog final : public GlobalDialog {
    Q_OBJECT
public:
    explicit ChangeDeliveryStateDialog(DeliveryStateENUM current, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<DeliveryStateENUM>> open(
        QWidget *context, DeliveryStateENUM current);

    // "(Deprecated) Not delivered" for the state kept only for old deliveries.
    static QString entryLabel(DeliveryStateENUM state);
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    void pick(DeliveryStateENUM state);
    void submit();

private:
    std::optional<DeliveryStateENUM> m_picked;
    QWidget *m_choice = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
};
