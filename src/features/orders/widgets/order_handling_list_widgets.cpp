#include "features/orders/widgets/order_handling_list_widgets.h"

#include "data/models/orders/order_model.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/touch/global_touch_state_chips.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget *handlingHeading(const QString &text)
{
    return listHeaderTitle(text);
}

QWidget *centred(QList<QWidget *> children)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (QWidget *child : children)
        column->addWidget(child, 0, Qt::AlignCenter);
    return box;
}

} // namespace

ListBodyColumns *orderHandlingListColumnsWidget()
{
    namespace C = OrderHandlingListColumns;
    auto *cells = new ListBodyColumns;
    cells->add(handlingHeading(t().order()), C::orderNumber);
    cells->add(handlingHeading(t().created()), C::createdAt);
    cells->add(handlingHeading(t().customer()), C::customer);
    cells->add(handlingHeading(t().orderHandlingStatus()), C::payment);
    cells->add(handlingHeading(t().payment()), C::payment);
    cells->add(handlingHeading(t().extradition()), C::delivery);
    return cells;
}

ListItemBodyOrderHandlingListWidget::ListItemBodyOrderHandlingListWidget(
    const Order &order, QWidget *parent)
    : QWidget(parent)
{
    namespace C = OrderHandlingListColumns;
    setObjectName(QStringLiteral("orderHandlingListBody"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *cells = new ListBodyColumns;
    row->addWidget(cells);
    cells->add(kitText(order.orderNumber, TextStyleRole::bodyMedium, {}, 2), C::orderNumber);
    const QDateTime created = order.createdAt();
    cells->add(
        kitText(formatDate(created) + QStringLiteral(" ") + formatTime(created)), C::createdAt);
    auto *customer = new QWidget;
    auto *line = new QHBoxLayout(customer);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    if (order.hasCustomer()) {
        m_customerIcon = true;
        line->addWidget(new GlobalListItemBodyCustomerTypeIcon(
            order.customerAddress.companyName.isEmpty() ? CustomerTypeENUM::person
                                                        : CustomerTypeENUM::company));
    }
    line->addWidget(
        kitText(order.customerAddress.displayName, TextStyleRole::bodyMedium, {}, 2), 1);
    cells->add(customer, C::customer);
    cells->add(
        centred({ globalTouchOrderHandlingStateChip(order.orderhandlingState) }), C::payment);
    QList<QWidget *> payment { globalTouchOrderSettleStateChip(
        order.settleState, order.unpaidInvoiceSettlement().has_value()) };
    if (order.orderState == OrderOrderStateENUM::canceled) {
        m_canceledChip = true;
        payment << globalTouchOrderStateChip(order.orderState, order.orderNumber, false, false);
    }
    cells->add(centred(payment), C::payment);
    cells->add(centred({ globalTouchOrderDeliveryStateChip(order.deliveryState) }), C::delivery);
}
