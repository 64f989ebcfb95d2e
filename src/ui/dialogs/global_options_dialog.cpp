/*
 * Stacks one full-width button per entry and turns a click into the dialog's answer: the entry's
 * index, or no result when the entry has no value. The header's open template maps that index back
 * to the item, so entries and items must share one order.
 */
#include "ui/dialogs/global_options_dialog.h"

#include "l10n/formatting.h"
#include "ui/widgets/global_button.h"

#include <QVBoxLayout>

QString globalOptionsDialogCancelLabel()
{
    return t().cancel();
}

namespace {
GlobalDialogArgs optionsFrame(const QString &title)
{
    GlobalDialogArgs args;
    args.title = title;
    return args;
}
} // namespace

GlobalOptionsDialog::GlobalOptionsDialog(
    const QString &title, const QList<GlobalOptionsDialogEntry> &entries, QWidget *parent)
    : GlobalDialog(optionsFrame(title), parent)
{
    setObjectName(QStringLiteral("globalOptionsDialog"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const GlobalOptionsDialogEntry &entry = entries[i];
        // Copied for the click handler: it runs after the loop has ended, when entry and i are out
        // of scope. The second of three entries closes with 1.
        const int index = int(i);
        const bool hasValue = entry.hasValue;
        auto *button = new GlobalButtonSecondary(
            { .label = entry.label,
                .icon = entry.icon,
                .destructive = entry.destructive,
                .autofocus = i == 0,
                .expandWidth = true },
            [this, index, hasValue] {
                if (hasValue)
                    closeWith(index);
                else
                    closeWithoutResult();
            },
            body);
        m_buttons << button;
        column->addWidget(button);
    }
    setContent(body);
}
