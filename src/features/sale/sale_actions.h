#pragma once
// The user's actions on the order at the till, as free coroutines that
// chain the PIN check, dialogs and the sale state holder's operations. Each
// stops, changing nothing, when its calling screen or the sale is gone
// after an await.
//
//   auto starting = onCreateOrder(this, &sale, {});

#include "data/models/sales/sales_enums.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

struct Order;

class QWidget;
class SaleCubit;

struct SaleOrderStart {
    bool returnMode = false;
    bool vatFree = false;
};

struct ParkOrConfirmOptions {
    bool forceConfirm = false;
    bool defaultDate = true; // false: ask for the valid-until date
};

struct OpenOrderOptions {
    std::optional<bool> forceReturnMode = {}; // none: from the order's return lines
    bool skipPasswordConfirmation = false;
};

// A new sale: after the PIN, the sale page comes to the front; in touch
// mode the order is created at once, in the keyboard layout the sale
// dialog opens and the first product added creates the order with the
// flags given, set 100 ms later.
QCoro::Task<> onCreateOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, SaleOrderStart start);

// Opens the order at the till: the PIN first; with another order open,
// the question to park (or confirm) or delete that one; then the sale page
// comes to the front and, in the keyboard layout, the sale dialog opens and
// the order loads 100 ms later.
QCoro::Task<> onOpenOrder(QPointer<QWidget> context, QPointer<SaleCubit> sale, Order order,
    OpenOrderOptions options = {});

// Confirms the open order when it should be confirmed (or when asked),
// else parks it with the default valid-until date.
QCoro::Task<> onParkOrConfirmOrder(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, ParkOrConfirmOptions options);

// Asks, then deletes the open order; nothing when its allowed actions lack
// delete.
QCoro::Task<> onDeleteOrderDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale);

// The order's visible and internal notes on two tabs, starting on the one
// named; only the texts that changed are sent.
QCoro::Task<> onOpenOrderNoteDialog(QPointer<QWidget> context, QPointer<SaleCubit> sale,
    OrderNoteIndex initialIndex = OrderNoteIndex::open);
