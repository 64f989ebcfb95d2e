/*
 * Maps order states to a label with two colours and wraps the result in a chip widget. The look
 * functions choose label and colours without building a widget, and each chip function passes its
 * look to the shared chip helper with a text role and, where needed, density or centring. Labels
 * and colours are settled when the chip is built, so a changed state needs a new chip.
 */
#include "ui/touch/global_touch_state_chips.h"

#include "data/models/sales/shared_client_enums.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/theme/app_theme.h"

namespace {
// Used by the looks that take their colours from a shared StatePair; the handling look and the new
// order spell out their own colours instead.
StateChipLook look(const QString &label, StatePair pair)
{
    return { label, stateColors(pair) };
}

GlobalChipWidget *chip(const StateChipLook &look, bool dense, TextStyleRole role, QWidget *parent,
    bool centred = false)
{
    auto *text = new RichTextParagraph(BaseTextStyle { role, SpanStyle { .weight = 400 } },
        { RichTextRun { look.label, SpanStyle { .weight = 400 }, {} } }, 1, true,
        centred ? Qt::AlignHCenter : Qt::AlignLeft);
    // The two lambdas outlive this call, so they capture the colours by value; a reference to the
    // local or to look would dangle. They return these same colours however often the chip asks.
    const ColorPair colors = look.colors;
    return new GlobalChipWidget(text,
        { .dense = dense,
            .fill = [colors] { return colors.background; },
            .textColor = [colors] { return colors.text; } },
        parent);
}
} // namespace

StateChipLook orderStateChipLook(
    OrderOrderStateENUM state, const QString &orderNumber, bool soldNotDelivered)
{
    // Tested before the switch, so even a completed order shows the sold-not-delivered label in
    // the notice colours while the flag is set.
    if (soldNotDelivered)
        return look(t().soldNotDelivered(), StatePair::notice);
    // The switch has no default, which lets a compiler warn when a new enumerator is not handled.
    // Unknown, and a value outside the enum, leave the switch and get the neutral look below.
    switch (state) {
    case OrderOrderStateENUM::complete:
        return look(t().orderStateCompleted(), StatePair::success);
    case OrderOrderStateENUM::canceled:
        return look(t().orderStateCanceled(), StatePair::error);
    case OrderOrderStateENUM::confirmed:
        return look(t().orderStateConfirmed(), StatePair::information);
    case OrderOrderStateENUM::parked:
        return look(t().orderStateParked(), StatePair::information);
    case OrderOrderStateENUM::open:
        // An open order with number "1042" gets the open label in the warning colours; with an
        // empty number it goes on to the new-order look.
        if (!orderNumber.isEmpty())
            return look(t().orderStateOpen(), StatePair::warning);
        // A new order, not numbered yet.
        return { t().new_(), { Qt::white, QColor::fromRgba(0xFF212121) } };
    case OrderOrderStateENUM::unknown:
        break;
    }
    return look(t().unknown(), StatePair::neutral);
}

StateChipLook orderSettleStateChipLook(OrderSettleStateENUM state, bool unpaidInvoice)
{
    // An unpaid invoice replaces even a complete settle state, and its label is the text of the
    // order search's unpaid filter, so a change to that translation shows here too.
    if (unpaidInvoice)
        return look(t().orderSearchFilterOnlyShowUnpaidToggleLabelText(), StatePair::warning);
    switch (state) {
    case OrderSettleStateENUM::complete:
        return look(t().orderSettleStateComplete(), StatePair::success);
    case OrderSettleStateENUM::inProgress:
        return look(t().orderSettleStateInProgress(), StatePair::warning);
    case OrderSettleStateENUM::notStarted:
        return look(t().orderSettleStateNotStarted(), StatePair::information);
    case OrderSettleStateENUM::unknown:
        break;
    }
    return look(t().unknown(), StatePair::neutral);
}

StateChipLook orderDeliveryStateChipLook(OrderDeliveryStateENUM state)
{
    // The same colour steps as the settle state: success when complete, warning while in progress,
    // information before the start. Keep the two in line so that a colour means the same on both
    // chips.
    switch (state) {
    case OrderDeliveryStateENUM::complete:
        return look(t().orderDeliveryStateComplete(), StatePair::success);
    case OrderDeliveryStateENUM::inProgress:
        return look(t().orderDeliveryStateInProgress(), StatePair::warning);
    case OrderDeliveryStateENUM::notStarted:
        return look(t().orderDeliveryStateNotStarted(), StatePair::information);
    case OrderDeliveryStateENUM::unknown:
        break;
    }
    return look(t().unknown(), StatePair::neutral);
}

StateChipLook orderHandlingStateChipLook(HandlingStateENUM state)
{
    // White comes first in each pair and the solid colour second; swapping them would give
    // coloured text on a white chip.
    const QColor white(Qt::white);
    switch (state) {
    case HandlingStateENUM::complete:
        // "Complete" in English; the completed state's text in every language.
        return { t().orderStateCompleted(), { white, FixedColors::successGreen } };
    case HandlingStateENUM::inProgress:
        return { t().orderSettleStateInProgress(), { white, FixedColors::ultramarine } };
    case HandlingStateENUM::notStarted:
        // The same label as an open order without a number, but on orange, so the two are told
        // apart by colour alone.
        return { t().new_(), { white, FixedColors::orange } };
    case HandlingStateENUM::unknown:
        break;
    }
    // The one colour here that depends on the theme; it is read at this moment, so a look made
    // earlier keeps the muted colour of its time.
    return { t().unknown(), { white, themeColors().muted } };
}

GlobalChipWidget *globalTouchOrderStateChip(OrderOrderStateENUM state, const QString &orderNumber,
    bool soldNotDelivered, bool dense, QWidget *parent)
{
    // The dense flag sets both the chip's density and the text role, so the two cannot disagree.
    return chip(orderStateChipLook(state, orderNumber, soldNotDelivered), dense,
        dense ? TextStyleRole::bodySmall : TextStyleRole::bodyMedium, parent);
}

GlobalChipWidget *globalTouchOrderSettleStateChip(
    OrderSettleStateENUM state, bool unpaidInvoice, QWidget *parent)
{
    // The only chip that centres its text; its role stays bodySmall although the chip is not
    // dense.
    return chip(orderSettleStateChipLook(state, unpaidInvoice), false, TextStyleRole::bodySmall,
        parent, true);
}

GlobalChipWidget *globalTouchOrderDeliveryStateChip(OrderDeliveryStateENUM state, QWidget *parent)
{
    return chip(orderDeliveryStateChipLook(state), false, TextStyleRole::bodySmall, parent);
}

GlobalChipWidget *globalTouchOrderHandlingStateChip(HandlingStateENUM state, QWidget *parent)
{
    return chip(orderHandlingStateChipLook(state), false, TextStyleRole::bodySmall, parent);
}
