#pragma once
// The reports folder of the main menu, over the process's repositories and
// the signed-in user's roles.

#include "shell/menu/app_menu_items.h"

#include <QCoroTask>

#include <functional>

// The report dialogs as coroutines that complete when the dialog closes,
// for the screens that wait on them (the sale's More dialog).
struct ReportDialogOpeners {
    std::function<QCoro::Task<>(QWidget *context)> sellerReport;
    std::function<QCoro::Task<>(QWidget *context)> quickTotals;
    std::function<QCoro::Task<>(QWidget *context)> warehouseHistory;
};
ReportDialogOpeners reportDialogOpeners();

namespace MenuEntryActions {
AppMenuAction openSellerReport();
AppMenuAction openQuickTotals();
AppMenuAction openCashControlReport();
AppMenuAction openZReport();
AppMenuAction openWarehouseHistory();
} // namespace MenuEntryActions
