/*
 * Shows how many lines are marked and offers the actions on them. The constructor builds the
 * buttons once; render then brings the count, the enabled states and the remembered first enabled
 * action in line with a sale state. focusFirstEnabled relies on that remembered action, so it
 * follows the last render and finds nothing before the first one.
 */
#include "features/sale/keyboard/selected_order_items_actions.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/selected_items_actions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

SelectedOrderItemsActions::SelectedOrderItemsActions(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_count(new QLabel)
{
    setObjectName(QStringLiteral("selectedOrderItemsActions"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_count->setTextFormat(Qt::PlainText);
    m_count->setObjectName(QStringLiteral("selectedOrderItemsCount"));
    setTextStyle(m_count, TextStyleRole::titleSmall);
    row->addWidget(m_count);
    // The button callbacks capture these guarded pointers by value, so a flow that outlives the
    // bar or the sale sees null rather than a dangling pointer.
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> holder(&sale);
    // This order is the order on the bar and also the one the arrow keys walk.
    for (const auto action : { SelectedOrderItemActionENUM::pay,
             SelectedOrderItemActionENUM::purchase, SelectedOrderItemActionENUM::remove }) {
        auto *button = new GlobalButtonOutline(
            { .label = selectedOrderItemActionLabel(action),
                .destructive = action == SelectedOrderItemActionENUM::remove },
            [self, holder, action] {
                startFlow(self, onSelectedOrderItemAction(self, holder, action));
            });
        m_buttons.append({ action, button });
        row->addWidget(button);
    }
    row->addStretch(1);
    // Left and right walk the enabled buttons, and stay in the bar.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        const bool left = wasArrowLeftPressedDown(event);
        if (!left && !wasArrowRightPressedDown(event))
            return KeyResult::ignored;
        // Collected anew at each key press, since render can change which buttons are enabled.
        QList<GlobalButtonBody *> enabled;
        for (const auto &entry : m_buttons)
            if (entry.second->isEnabled())
                enabled << entry.second;
        // Stays -1 when none of the enabled buttons has the focus, and then nothing moves. With
        // Pay disabled, Purchase is 0 and Remove is 1: Right on Purchase goes to 1, Left gives -1
        // and the focus stays.
        qsizetype at = -1;
        for (qsizetype i = 0; i < enabled.size(); ++i)
            if (enabled.at(i) == QApplication::focusWidget())
                at = i;
        const qsizetype next = at + (left ? -1 : 1);
        if (at >= 0 && next >= 0 && next < enabled.size())
            enabled.at(next)->setFocus(Qt::TabFocusReason);
        // Handled even when nothing moved, so an arrow at either end is not passed on.
        return KeyResult::handled;
    });
}

void SelectedOrderItemsActions::render(const SaleState &state)
{
    m_count->setText(
        countedText(&AppLocalizations::selectedCount, state.selectedOrderItemUids.size()));
    for (const auto &[action, button] : m_buttons)
        button->setEnabled(!state.isSelectedOrderItemActionDisabled(action));
    // Kept in step with the enabled states set above, as both come from the same state.
    m_firstEnabled = state.firstEnabledSelectedOrderItemAction();
}

// Also false while the bar is hidden, itself or through a parent, so the caller can put the focus
// elsewhere.
bool SelectedOrderItemsActions::focusFirstEnabled()
{
    GlobalButtonBody *first = m_firstEnabled ? button(*m_firstEnabled) : nullptr;
    if (!first || !isVisible())
        return false;
    first->setFocus(Qt::OtherFocusReason);
    return true;
}

// Null when the bar has no button for the action.
GlobalButtonBody *SelectedOrderItemsActions::button(SelectedOrderItemActionENUM action) const
{
    for (const auto &[which, button] : m_buttons)
        if (which == action)
            return button;
    return nullptr;
}
