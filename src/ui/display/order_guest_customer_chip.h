#pragma once
// The mark of an order whose customer is an address typed in at the till
// (no customer profile behind it): order lists, order titles and the sale's
// customer header show it alike.

#include "ui/display/global_chip_widget.h"

class OrderGuestCustomerChip : public GlobalChipWidget {
    Q_OBJECT
public:
    explicit OrderGuestCustomerChip(bool dense = false,
        TextStyleRole role = TextStyleRole::bodyMedium, QWidget *parent = nullptr);
};
