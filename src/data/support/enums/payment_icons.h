#pragma once
// Which symbol a payment method or settlement shows. The UI kit draws it
// from the symbol fonts in the colour and size of its place.

#include "data/models/sales/shared_client_enums.h"

#include <QString>

struct SymbolIcon {
    // The symbol's name in the font ("credit_card"), or a code point.
    QString name = {};
    char32_t codePoint = 0;
    bool outlined = false;
    bool operator==(const SymbolIcon &) const = default;
};

SymbolIcon icon(PaymentMethodCodeENUM code);
// A refund shows the history symbol whatever its code.
SymbolIcon icon(SettlementCodeENUM code, bool isRefund);
