/*
 * Holds the process's single set of report openers in a function-local static; installing replaces
 * the whole set at once.
 */
#include "features/shared/report_dialog_openers.h"

namespace {
ReportDialogOpeners &reportDialogOpenersSlot()
{
    static ReportDialogOpeners openers;
    return openers;
}
} // namespace

void setReportDialogOpeners(ReportDialogOpeners openers)
{
    reportDialogOpenersSlot() = std::move(openers);
}

const ReportDialogOpeners &reportDialogOpeners()
{
    return reportDialogOpenersSlot();
}
