/*
 * Presets a GlobalChipWidget with the localized guest text and fixed peach and brown colours, so
 * that only density, text role and parent vary between uses.
 */
#include "ui/display/order_guest_customer_chip.h"

#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"

OrderGuestCustomerChip::OrderGuestCustomerChip(bool dense, TextStyleRole role, QWidget *parent)
    : GlobalChipWidget(kitText(t().guestCustomer(), role, SpanStyle { .weight = 400 }, 1, true),
        { .dense = dense,
            .fill = [] { return FixedColors::peach; },
            .textColor = [] { return FixedColors::brown; } },
        parent)
{
    setObjectName(QStringLiteral("orderGuestCustomerChip"));
}
