#pragma once
// An order's payments as display lines: a pre-payment that paid a
// settlement of the same receipt stands on that settlement's line.

#include "data/models/settlements/settlement_model.h"
#include "ui/icons/kit_icons.h"

#include <QList>

#include <optional>

struct GroupedOrderSettlement {
    Settlement settlement = {};
    std::optional<Settlement> prePaymentSettlement = std::nullopt;
    bool operator==(const GroupedOrderSettlement &) const = default;
};

// Grouped by receipt (a settlement on none stands alone), each pre-payment
// of a negative amount paired with the first complete settlement of its
// receipt that it cancels out, then all lines by creation time (stable).
QList<GroupedOrderSettlement> getGroupedOrderSettlements(const QList<Settlement> &settlements);

// The gift card number with all but its last quarter (at least one
// character) starred.
QString maskGiftCardNumber(const QString &number);

// The symbol a settlement line shows for its code.
KitIcon settlementIcon(SettlementCodeENUM code);
