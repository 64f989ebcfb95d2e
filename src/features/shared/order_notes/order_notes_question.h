#pragma once
// The order's two notes in one dialog, the visible note and the internal
// one on their own tabs: what the user changed, trimmed, and nothing for a
// tab left as it was (none at all when nothing changed or it was closed).

#include "data/models/orders/order_model.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class QWidget;

struct OrderNoteChanges {
    std::optional<QString> note = {};
    std::optional<QString> internalNote = {};
};

// tab: 0 the visible note, 1 the internal one.
QCoro::Task<std::optional<OrderNoteChanges>> askOrderNoteChanges(
    QWidget *context, Order order, int tab = 0);
