/*
 * Turns one print's state change into what the user sees over the dialog, and builds the
 * plain-text labels for its cells.
 */
#include "features/shared/items_action/items_action_print_parts.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/overlay/global_loading_overlay_widget.h"

QLabel *itemsActionCellText(const QString &text, TextStyleRole role, bool wrap)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    setTextStyle(label, role);
    return label;
}

void showItemsActionPrintState(
    GlobalDialog *dialog, const AsyncState<> &previous, const AsyncState<> &current)
{
    // Changes that leave the print's status as it was, such as a row being marked, end here, so no
    // banner appears twice.
    if (previous.status == current.status)
        return;
    auto &overlay = GlobalLoadingOverlayWidget::of(dialog);
    if (current.isInProgress()) {
        overlay.show();
        return;
    }
    // Hiding only after a running state pairs it with the show above; a jump from idle straight to
    // an error leaves the overlay alone.
    if (previous.isInProgress())
        overlay.hide();
    if (current.isComplete()) {
        GlobalBanner::showSuccessBanner(t().labelPrintDialogLabelsPrintedBanner());
        if (dialog->isVisible())
            dialog->closeWithoutResult();
    } else if (current.isError()) {
        const QString text = current.error.value_or(QString());
        GlobalBanner::showErrorBanner(text.isEmpty() ? t().somethingWentWrong() : text);
    }
}
