#pragma once
// The feedback of a dialog that asks the sale to act and follows that
// operation: the loading overlay while it runs, then the success banner and
// the dialog closed, or the error banner (the state's text, else "Something
// went wrong") with the dialog left open on its input.
//
//   closeOnSaleOperation(sale, dialog, &SaleState::setCustomerAddressAsDeliveryAddressState,
//       t().setCustomerAddressAsDeliveryAddressDialogDeliveryAddressUpdatedBannerText());

#include "features/sale/sale_cubit/sale_state.h"

#include <QString>

#include <functional>

class GlobalDialog;
class SaleCubit;

struct SaleOperationPhase {
    enum Kind { idle, inProgress, complete, failed };
    Kind kind = idle;
    QString message = {};
    bool operator==(const SaleOperationPhase &) const = default;

    template <class Status> static SaleOperationPhase of(const Status &status)
    {
        if (status.isInProgress())
            return { inProgress };
        if (status.isComplete())
            return { complete };
        if (status.isError())
            return { failed, status.error.value_or(QString()) };
        return {};
    }
};

// The dialog closes with true on completion.
void closeOnSaleOperation(SaleCubit &sale, GlobalDialog *dialog,
    std::function<SaleOperationPhase(const SaleState &)> phase, QString doneText);

template <class Status>
void closeOnSaleOperation(
    SaleCubit &sale, GlobalDialog *dialog, Status SaleState::*status, QString doneText)
{
    closeOnSaleOperation(
        sale, dialog,
        [status](const SaleState &state) { return SaleOperationPhase::of(state.*status); },
        std::move(doneText));
}
