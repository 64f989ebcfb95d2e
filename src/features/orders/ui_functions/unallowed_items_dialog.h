#pragma once
// Why some lines of an order cannot be acted on, in a small information
// dialog: a titled list of each line's item code and name and the columns
// the action adds (paid, from when). Delivering out and crediting both show
// it, so their lists look and read alike.

#include "data/models/orders/order_item_model.h"
#include "data/support/columns/list_column_config.h"

#include <QList>
#include <QString>

#include <functional>

class GlobalDialog;
class QWidget;

struct UnallowedItemsColumn {
    QString title;
    ListColumnConfig config;
    std::function<QWidget *(const OrderItem &)> cell;
};

struct UnallowedItemsDialogArgs {
    // The dialog's title, also its accessible name.
    QString title;
    QString objectName;
    // The object name of each line's row.
    QString lineName;
    // The columns after the item code and name.
    QList<UnallowedItemsColumn> columns;
};

GlobalDialog *unallowedItemsDialog(
    const UnallowedItemsDialogArgs &args, const QList<OrderItem> &orderItems, QWidget *parent);
