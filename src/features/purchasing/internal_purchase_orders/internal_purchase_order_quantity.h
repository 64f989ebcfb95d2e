#pragma once
// The rule of the whole-unit quantity cells of internal purchase orders. A
// quantity with a fraction is refused in the cell: it could not be sent as
// whole units, and applying another number than the one shown would order
// or send something the user did not see.

#include "data/support/validators/form_validator.h"

#include <QString>

#include <optional>

struct WholeQuantityRules {
    bool allowZero = false;
    std::optional<qint64> maxQuantity = std::nullopt;
};

ValidationResult ensureWholeQuantity(const QString &text, const WholeQuantityRules &rules);
// The whole units of a text the rule accepts; none otherwise.
std::optional<qint64> wholeQuantityOf(const QString &text);
