/*
 * Lays out the dropdown, a gap, the Save button and a lower gap in one column, and keeps the flag
 * that decides whether a save may happen. The derived template builds its dropdown and hands it to
 * setDropdown, then reports each choice through pendingChanged. The button and the submit shortcut
 * both end in save(), which passes the value on through savePending and hides the button again.
 */
#include "ui/dropdowns/dropdown_with_save_button.h"

#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

namespace {
constexpr int kGapAbove = 12;
constexpr int kGapBelow = 20;

ButtonArgs saveButtonArgs()
{
    ButtonArgs args;
    args.label = t().save();
    args.expandWidth = true;
    return args;
}
} // namespace

DropdownWithSaveCore::DropdownWithSaveCore(QWidget *parent)
    : QWidget(parent)
    , m_body(new QWidget)
    , m_button(GlobalButtonPrimary::submit([this] { save(); }, saveButtonArgs()))
    , m_gap(new QWidget)
{
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_button->hide();
    m_gap->setFixedHeight(kGapBelow);
    m_gap->hide();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FormShortcutActions actions;
    // The shortcut stays active while the button is hidden, so save() has to check m_canSave
    // itself.
    actions.onSubmit = [this] { save(); };
    outer->addWidget(new GlobalFormShortcuts(m_body, actions));
}

void DropdownWithSaveCore::setDropdown(QWidget *dropdown)
{
    m_dropdown = dropdown;
    auto *column = static_cast<QVBoxLayout *>(m_body->layout());
    column->addWidget(dropdown);
    auto *above = new QWidget;
    above->setObjectName(QStringLiteral("saveGapAbove"));
    above->setFixedHeight(kGapAbove);
    // The builder may report a choice before this gap exists, so the gap starts from the flag;
    // showButton skips it until then.
    above->setVisible(m_canSave);
    column->addWidget(above);
    column->addWidget(m_button);
    column->addWidget(m_gap);
}

GlobalButtonPrimary *DropdownWithSaveCore::saveButton() const
{
    return m_canSave ? m_button : nullptr;
}

void DropdownWithSaveCore::pendingChanged(bool canSave)
{
    // Set before the callback runs, so that canSaveNow() already gives the new answer inside it.
    m_canSave = canSave;
    showButton(canSave);
    if (m_onCanSaveChanged)
        m_onCanSaveChanged(canSave);
    if (canSave)
        m_button->setFocus(Qt::OtherFocusReason);
}

void DropdownWithSaveCore::save()
{
    if (!m_canSave)
        return;
    savePending();
    m_canSave = false;
    showButton(false);
}

void DropdownWithSaveCore::showButton(bool shown)
{
    if (auto *above = m_body->findChild<QWidget *>(QStringLiteral("saveGapAbove")))
        above->setVisible(shown);
    m_button->setVisible(shown);
    m_gap->setVisible(shown);
}
