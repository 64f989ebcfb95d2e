/*
 * Asks for a delivery's new state and hands the pick back to the awaiting caller. The dropdown's
 * entries come from the valid states; a change goes to pick(), which stores it and enables the
 * button. The button and the submit shortcut both end in submit(), which closes with the stored
 * state. The current state is only shown, not stored, so confirming needs a pick first.
 */
#include "features/deliveries/delivery_open/change_delivery_state_dialog.h"

#include "data/models/deliveries/order_delivery_model.h"
#include "data/support/enums/client_enums.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/shortcuts.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>

QString ChangeDeliveryStateDialog::entryLabel(DeliveryStateENUM state)
{
    if (state == DeliveryStateENUM::notDelivered)
        return QStringLiteral("(") + t().deprecated() + QStringLiteral(") ")
            + t().deliveryStateNotDelivered();
    return label(state);
}

ChangeDeliveryStateDialog::ChangeDeliveryStateDialog(DeliveryStateENUM current, QWidget *parent)
    : GlobalDialog({ .title = t().deliveryChangeDeliveryStatusButtonLabel() }, parent)
{
    setObjectName(QStringLiteral("changeDeliveryStateDialog"));
    setAccessibleName(t().deliveryChangeDeliveryStatusButtonLabel());
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    const QList<DeliveryStateENUM> states = DeliveryStateENUMs::validValues();
    // A current state outside the valid ones leaves the dropdown empty instead of naming an entry
    // it does not hold.
    auto *choice = new GlobalDropDownButtonWidget<DeliveryStateENUM>(
        { .items = states,
            .itemLabel = [](const DeliveryStateENUM &s) { return entryLabel(s); },
            .value = states.contains(current) ? std::optional(current) : std::nullopt,
            .onChanged =
                [this](const std::optional<DeliveryStateENUM> &s) {
                    // A cleared choice is ignored, so an earlier pick stays in m_picked.
                    if (s)
                        pick(*s);
                } },
        { .labelText = t().status(), .autofocus = true, .isRequired = true });
    choice->setObjectName(QStringLiteral("deliveryStateChoice"));
    choice->setAccessibleName(t().status());
    m_choice = choice;
    row->addWidget(choice, 1);
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); });
    m_confirm->setObjectName(QStringLiteral("deliveryStateConfirm"));
    // Nothing is picked yet, even when the dropdown already shows the current state.
    m_confirm->setEnabled(false);
    row->addWidget(m_confirm, 0, Qt::AlignBottom);
    setContent(content);
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings(
        { ShortcutsHelper::defined().submit.bind([this] { submit(); }) })));
}

QCoro::Task<std::optional<DeliveryStateENUM>> ChangeDeliveryStateDialog::open(
    QWidget *context, DeliveryStateENUM current)
{
    auto *dialog = new ChangeDeliveryStateDialog(current, context);
    co_return co_await GlobalDialog::awaitResult<DeliveryStateENUM>(dialog);
}

void ChangeDeliveryStateDialog::pick(DeliveryStateENUM state)
{
    m_picked = state;
    m_confirm->setEnabled(true);
}

void ChangeDeliveryStateDialog::submit()
{
    // The shortcut gets here even while the button is disabled, so the pick is checked again.
    if (m_picked)
        closeWith(*m_picked);
}
