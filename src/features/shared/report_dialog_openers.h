#pragma once
// The report dialogs for screens outside the reports (the sale's More
// dialog: seller report, quick totals and stock history tiles): slots the
// shell fills at start-up, so those screens include none of the reports.
// Each completes when its dialog has closed; an empty slot opens nothing.
//
//   if (const auto &open = reportDialogOpeners().quickTotals) co_await open(this);

#include <QCoroTask>

#include <functional>

class QWidget;

struct ReportDialogOpeners {
    using Opener = std::function<QCoro::Task<>(QWidget *context)>;
    Opener sellerReport = {};
    Opener quickTotals = {};
    Opener warehouseHistory = {};
};

void setReportDialogOpeners(ReportDialogOpeners openers);
const ReportDialogOpeners &reportDialogOpeners();
