#pragma once
// The four chips that show an order's state, settle (payment) state,
// delivery state and handling state in one colour language. Each chip's
// label and colours come from a look function, which the tests read as a
// table.

#include "ui/display/state_colors.h"

#include <QString>

class GlobalChipWidget;
class QWidget;
enum class OrderOrderStateENUM;
enum class OrderSettleStateENUM;
enum class OrderDeliveryStateENUM;
enum class HandlingStateENUM;

struct StateChipLook {
    QString label;
    ColorPair colors;
    bool operator==(const StateChipLook &) const = default;
};

// soldNotDelivered wins over the state; an open order without a number is new.
StateChipLook orderStateChipLook(
    OrderOrderStateENUM state, const QString &orderNumber, bool soldNotDelivered);
// An unpaid invoice wins over the state.
StateChipLook orderSettleStateChipLook(OrderSettleStateENUM state, bool unpaidInvoice);
StateChipLook orderDeliveryStateChipLook(OrderDeliveryStateENUM state);
// White text on a solid colour.
StateChipLook orderHandlingStateChipLook(HandlingStateENUM state);

// Small text when dense (and a dense chip), else body text.
GlobalChipWidget *globalTouchOrderStateChip(OrderOrderStateENUM state, const QString &orderNumber,
    bool soldNotDelivered, bool dense, QWidget *parent = nullptr);
GlobalChipWidget *globalTouchOrderSettleStateChip(
    OrderSettleStateENUM state, bool unpaidInvoice, QWidget *parent = nullptr);
GlobalChipWidget *globalTouchOrderDeliveryStateChip(
    OrderDeliveryStateENUM state, QWidget *parent = nullptr);
GlobalChipWidget *globalTouchOrderHandlingStateChip(
    HandlingStateENUM state, QWidget *parent = nullptr);
