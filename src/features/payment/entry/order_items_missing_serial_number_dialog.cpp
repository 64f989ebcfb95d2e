/*
 * Lists the lines without a serial number as tappable tiles built from the sale's state. A change
 * of that state either rebuilds the list or closes the dialog, so the outcome of a tile's entry
 * reaches the dialog through the sale alone.
 */
#include "features/payment/entry/order_items_missing_serial_number_dialog.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/add_product/sale_serialnumbers.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"

#include <QScrollArea>
#include <QVBoxLayout>

OrderItemsMissingSerialNumberDialog::OrderItemsMissingSerialNumberDialog(
    QPointer<SaleCubit> sale, QList<QString> orderItemUids, QWidget *parent)
    : GlobalDialog(
        { .title = t().orderItemsMissingSerialnumberDialogText(), .barrierDismissible = false },
        parent)
    , m_sale(std::move(sale))
    , m_uids(std::move(orderItemUids))
{
    setObjectName(QStringLiteral("orderItemsMissingSerialNumberDialog"));
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(500);
    m_list = new QWidget;
    m_rows = new QVBoxLayout(m_list);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(8);
    scroll->setWidget(m_list);
    setContent(scroll);
    if (m_sale) {
        m_sale->listen(this, [this](const SaleState &previous, const SaleState &now) {
            // Closes on the step from some missing to none; a change that leaves both sides empty
            // just redraws.
            if (!previous.orderItemsMissingSerialnumber(m_uids).isEmpty()
                && now.orderItemsMissingSerialnumber(m_uids).isEmpty()) {
                closeWithoutResult();
                return;
            }
            render();
        });
    }
    render();
}

void OrderItemsMissingSerialNumberDialog::render()
{
    // takeAt() hands the layout item over, and deleting that does not delete its widget. The tile
    // goes through deleteLater() because the redraw may come from within its own tap.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    if (!m_sale)
        return;
    // Focus goes to the top tile after a redraw, so the next line can be opened from the keyboard.
    bool first = true;
    for (const OrderItem &item : m_sale->state().orderItemsMissingSerialnumber(m_uids)) {
        // The tile outlives this loop, so it keeps its own copy of the line and weak pointers to
        // the sale and the dialog.
        const QPointer<SaleCubit> sale = m_sale;
        const QPointer<QWidget> context(this);
        auto *tile = new GlobalListTileWidget({ .autofocus = first,
            .icon = KitIcon::qrCodeScanner,
            .onTap =
                [this, sale, context, item] {
                    startFlow(this, onOpenOrderItemEditSerialNumberDialog(context, sale, item));
                },
            .title = item.name.isEmpty() ? item.orderItemUid : item.name });
        tile->setObjectName(QStringLiteral("missingSerialNumberLine"));
        m_rows->addWidget(tile);
        first = false;
    }
}

QCoro::Task<> OrderItemsMissingSerialNumberDialog::open(
    QWidget *context, QPointer<SaleCubit> sale, QList<QString> orderItemUids)
{
    auto *dialog = new OrderItemsMissingSerialNumberDialog(
        std::move(sale), std::move(orderItemUids), context);
    co_await GlobalDialog::showAndWait(dialog);
}
