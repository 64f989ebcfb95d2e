/*
 * Shows one row with a carrier method choice and a confirm button, and sends the chosen method for
 * all given deliveries. The choice is a working indicator until the caller's cubit has the
 * providers, then a dropdown. Picking a method stores it and enables the button if it differs from
 * the initial one; submitting passes it to the cubit. The dialog listens to that same cubit both
 * for the providers and for the outcome of the change, which closes it.
 */
#include "features/deliveries/change_delivery/change_delivery_provider_method_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/deliveries/widgets/delivery_widgets.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>

ChangeDeliveryProviderMethodDialog::ChangeDeliveryProviderMethodDialog(
    UpdateDeliveriesCubit *updates, QList<DeliveryDataUpdate> deliveries,
    std::optional<DeliveryProviderWithMethod> initialValue, QWidget *parent)
    : GlobalDialog({ .title = t().deliveryChangeDeliveryMethodButtonLabel(), .width = 650 }, parent)
    , m_updates(updates)
    , m_deliveries(std::move(deliveries))
    , m_initial(std::move(initialValue))
{
    setObjectName(QStringLiteral("changeDeliveryMethodDialog"));
    setAccessibleName(t().deliveryChangeDeliveryMethodButtonLabel());
    auto *content = new QWidget;
    m_row = new QHBoxLayout(content);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(16);
    m_confirm = GlobalButtonPrimary::submit([this] { submit(); });
    m_confirm->setObjectName(QStringLiteral("changeDeliveryMethodConfirm"));
    // Nothing is chosen yet: the initial value only preselects the dropdown and is not copied to
    // m_chosen.
    m_confirm->setEnabled(false);
    m_row->addWidget(m_confirm, 0, Qt::AlignBottom);
    setContent(content);
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings(
        { ShortcutsHelper::defined().submit.bind([this] { submit(); }) })));
    connect(m_updates, &CubitBase::stateChanged, this, [this] { onUpdatesChanged(); });
    // The providers may already be loaded when the dialog opens, in which case no state change
    // would announce them.
    renderChoice();
}

QCoro::Task<std::optional<bool>> ChangeDeliveryProviderMethodDialog::open(QWidget *context,
    UpdateDeliveriesCubit *updates, QList<DeliveryDataUpdate> deliveries,
    std::optional<DeliveryProviderWithMethod> initialValue)
{
    auto *dialog = new ChangeDeliveryProviderMethodDialog(
        updates, std::move(deliveries), std::move(initialValue), context);
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}

void ChangeDeliveryProviderMethodDialog::renderChoice()
{
    const auto &providers = m_updates->state().deliveryProvidersWithMethod;
    // Keeps the widget while its kind still fits the state. Loaded providers with a dropdown
    // compare true and true, so the dropdown and the user's pick in it stay; loaded providers with
    // the indicator compare true and false, so it is replaced.
    if (m_choice
        && providers.isComplete() == bool(qobject_cast<DropdownButtonCore *>(m_choice.data())))
        return;
    if (m_choice) {
        m_choice->hide();
        // The old widget is hidden first because it stays alive until the event loop deletes it,
        // and would otherwise share the row with the new one.
        m_choice->deleteLater();
    }
    if (providers.isComplete()) {
        auto *dropdown = deliveryProviderDropdown({ .providers = *providers.data,
            .value = m_initial,
            .autofocus = true,
            .onChanged = [this](const std::optional<DeliveryProviderWithMethod> &chosen) {
                choose(chosen);
            } });
        dropdown->setObjectName(QStringLiteral("changeDeliveryMethodChoice"));
        dropdown->setAccessibleName(t().deliveryMethod());
        m_choice = dropdown;
    } else {
        m_choice = new GlobalWorkingIndicatorWidget(24);
    }
    // Inserted at index 0 because the confirm button is already in the row and must stay to the
    // right; the stretch gives the choice the remaining width.
    m_row->insertWidget(0, m_choice, 1);
}

void ChangeDeliveryProviderMethodDialog::choose(
    const std::optional<DeliveryProviderWithMethod> &chosen)
{
    m_chosen = chosen;
    // Without an initial method, any choice differs from it and enables the button. Choosing the
    // initial method again, or emptying the dropdown, disables it.
    m_confirm->setEnabled(m_chosen && m_chosen != m_initial);
}

void ChangeDeliveryProviderMethodDialog::submit()
{
    // Repeats the button's condition because the submit key calls this directly; it also
    // guarantees a value for the dereference below.
    if (!m_chosen || m_chosen == m_initial)
        return;
    startFlow(m_updates, m_updates->onChangeDeliveryMethod(m_deliveries, *m_chosen));
}

void ChangeDeliveryProviderMethodDialog::onUpdatesChanged()
{
    const auto &s = m_updates->state();
    // Compared with the previous state, so progress of the method change alone does not touch the
    // choice widget.
    if (s.deliveryProvidersWithMethod != m_updates->previousState().deliveryProvidersWithMethod)
        renderChoice();
    const auto &change = s.updateDeliveryMethodState;
    if (change == m_updates->previousState().updateDeliveryMethodState)
        return;
    // The label is copied into the callback, so the banner text does not depend on the cubit's
    // state at the time it runs.
    followOperation(this, change.status, change.error, [this, label = change.data] {
        GlobalBanner::showSuccessBanner(
            t().deliveryMethodWasChangedSuccessText(label.value_or(QString())));
        closeWith(true);
    });
}
