/*
 * Turns the phases of one sale operation into overlay, banner and closing. The listener is
 * registered with the dialog, and the caller's function picks the operation out of each state.
 */
#include "features/sale/dialogs/sale_operation_feedback.h"

#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <QPointer>

void closeOnSaleOperation(SaleCubit &sale, GlobalDialog *dialog,
    std::function<SaleOperationPhase(const SaleState &)> phase, QString doneText)
{
    const QPointer<GlobalDialog> shown(dialog);
    sale.listen(dialog,
        [shown, phase = std::move(phase), doneText = std::move(doneText)](
            const SaleState &previous, const SaleState &current) {
            const SaleOperationPhase now = phase(current);
            // Comparing phases filters out changes elsewhere in the sale. The message is part of
            // the comparison, so a failure followed directly by one with another text shows a
            // second banner.
            if (!shown || now == phase(previous))
                return;
            auto &overlay = GlobalLoadingOverlayWidget::of(shown);
            if (now.kind == SaleOperationPhase::inProgress) {
                overlay.show();
                return;
            }
            // Reached for idle as well, which then shows no banner and leaves the dialog open.
            overlay.hide();
            if (now.kind == SaleOperationPhase::complete) {
                GlobalBanner::showSuccessBanner(doneText);
                shown->closeWith(true);
            } else if (now.kind == SaleOperationPhase::failed) {
                GlobalBanner::showErrorBanner(
                    now.message.isEmpty() ? t().somethingWentWrong() : now.message);
            }
        });
}
