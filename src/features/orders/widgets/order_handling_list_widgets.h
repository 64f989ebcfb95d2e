#pragma once
// The rows of the order list of one handling type: order number, created,
// customer, and the handling, payment and delivery chips, under a header
// of the same columns.

#include "data/support/columns/list_column_config.h"

#include <QWidget>

struct Order;
class ListBodyColumns;

namespace OrderHandlingListColumns {
inline constexpr ListColumnConfig orderNumber = columnWidth(120).centeredLeft();
inline constexpr ListColumnConfig createdAt = columnWidth(160).centeredLeft();
inline constexpr ListColumnConfig customer = columnFlex(3).centeredLeft();
inline constexpr ListColumnConfig payment = columnWidth(150).centered();
inline constexpr ListColumnConfig delivery = columnWidth(150).centered();
} // namespace OrderHandlingListColumns

// The header's columns.
ListBodyColumns *orderHandlingListColumnsWidget();

class ListItemBodyOrderHandlingListWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ListItemBodyOrderHandlingListWidget(const Order &order, QWidget *parent = nullptr);
    bool showsCustomerIcon() const { return m_customerIcon; }
    bool showsCanceledChip() const { return m_canceledChip; }

private:
    bool m_customerIcon = false;
    bool m_canceledChip = false;
};
