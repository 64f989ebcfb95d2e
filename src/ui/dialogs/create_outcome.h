#pragma once
// How a create dialog shows its write: the loading overlay over it while
// the write runs, a failure on the error banner, and on success the success
// banner (where the dialog has one) and the dialog closed with what was made.
//
//   connect(m_cubit, &CubitBase::stateChanged, this, [this] {
//       if (showCreateOutcome(*this, m_cubit->state().createState,
//               m_cubit->previousState().createState, t().groupCreatedText()))
//           return; // closed: nothing of it is drawn again
//       render();
//   });

#include "data/support/async/async_data.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/overlay/global_loading_overlay_widget.h"

#include <optional>

// True once the dialog was closed with what was made.
template <class T>
bool showCreateOutcome(GlobalDialog &dialog, const AsyncState<T> &now, const AsyncState<T> &before,
    std::optional<QString> created = std::nullopt)
{
    if (now == before)
        return false;
    auto &overlay = GlobalLoadingOverlayWidget::of(&dialog);
    now.isInProgress() ? overlay.show() : overlay.hide();
    if (now.isError())
        GlobalBanner::showErrorBanner(now.error.value_or(t().somethingWentWrong()));
    if (!now.isComplete() || !now.data)
        return false;
    if (created)
        GlobalBanner::showSuccessBanner(*created);
    dialog.closeWith(*now.data);
    return true;
}
