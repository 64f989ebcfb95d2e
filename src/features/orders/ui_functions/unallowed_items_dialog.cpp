#include "features/orders/ui_functions/unallowed_items_dialog.h"

#include "features/shared/items_action/sale_order_items_action.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/lists/order_list_bodies.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

GlobalDialog *unallowedItemsDialog(
    const UnallowedItemsDialogArgs &args, const QList<OrderItem> &orderItems, QWidget *parent)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *header = new ListBodyColumns;
    // Its titles take the rows' text colour, as a list header's do: the
    // label style alone is white, drawn for a coloured header, and vanishes
    // on the dialog's light ground.
    header->setProperty("listHeader", true);
    header->add(saleOrderColumnCaption(t().sku()), saleOrderColumns::sku);
    header->add(saleOrderColumnCaption(t().description()), saleOrderColumns::description);
    for (const UnallowedItemsColumn &extra : args.columns)
        header->add(saleOrderColumnCaption(extra.title), extra.config);
    column->addWidget(header);
    auto *rows = new QWidget;
    auto *rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    for (const OrderItem &line : orderItems) {
        auto *cells = new ListBodyColumns;
        cells->setObjectName(args.lineName);
        cells->add(saleOrderCellText(line.sku), saleOrderColumns::sku);
        cells->add(saleOrderCellText(line.name), saleOrderColumns::description);
        for (const UnallowedItemsColumn &extra : args.columns)
            cells->add(extra.cell(line), extra.config);
        rowColumn->addWidget(cells);
    }
    rowColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(rows);
    scroll->setMaximumHeight(500);
    column->addWidget(scroll);
    auto *dialog = new GlobalDialog(
        { .title = args.title, .width = 700, .type = GlobalDialogType::info, .content = body },
        parent);
    dialog->setObjectName(args.objectName);
    dialog->setAccessibleName(args.title);
    return dialog;
}
