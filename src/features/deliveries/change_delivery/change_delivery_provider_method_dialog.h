#pragma once
// Gives one or more deliveries another carrier method through the caller's
// UpdateDeliveriesCubit; the timeslot of each is cleared. Confirming is
// not offered while nothing is chosen or the choice is the current one.

#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class GlobalButtonBody;
class QHBoxLayout;

class ChangeDeliveryProviderMethodDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ChangeDeliveryProviderMethodDialog(UpdateDeliveriesCubit *updates,
        QList<DeliveryDataUpdate> deliveries,
        std::optional<DeliveryProviderWithMethod> initialValue, QWidget *parent = nullptr);

    // True after a successful change, none otherwise.
    static QCoro::Task<std::optional<bool>> open(QWidget *context, UpdateDeliveriesCubit *updates,
        QList<DeliveryDataUpdate> deliveries,
        std::optional<DeliveryProviderWithMethod> initialValue = std::nullopt);

    GlobalButtonBody *confirmButton() const { return m_confirm; }
    void choose(const std::optional<DeliveryProviderWithMethod> &chosen);
    void submit();

private:
    void renderChoice();
    void onUpdatesChanged();

    UpdateDeliveriesCubit *m_updates;
    QList<DeliveryDataUpdate> m_deliveries;
    std::optional<DeliveryProviderWithMethod> m_initial;
    std::optional<DeliveryProviderWithMethod> m_chosen;
    QHBoxLayout *m_row = nullptr;
    QPointer<QWidget> m_choice;
    GlobalButtonBody *m_confirm = nullptr;
};
