#include "features/shared/report_dialog_openers.h"

namespace {
ReportDialogOpeners &slot()
{
    static ReportDialogOpeners openers;
    return openers;
}
} // namespace

void setReportDialogOpeners(ReportDialogOpeners openers)
{
    slot() = std::move(openers);
}

const ReportDialogOpeners &reportDialogOpeners()
{
    return slot();
}
