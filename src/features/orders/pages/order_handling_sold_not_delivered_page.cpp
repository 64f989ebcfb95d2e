/*
 * Places one order search view in a padded page and sets it up through its arguments: preset
 * filter, sort field, reservation info, and the shared functions that open an order or the filter.
 */
#include "features/orders/pages/order_handling_sold_not_delivered_page.h"

#include "features/orders/ui_functions/order_search_entries.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"

#include <QVBoxLayout>

OrderHandlingSoldNotDeliveredPage::OrderHandlingSoldNotDeliveredPage(
    OrderRepositories repositories, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("orderHandlingSoldNotDeliveredPage"));
    setAccessibleName(t().soldNotDelivered());
    OrderSearchView::Args args;
    // The store is read once, so the preset does not follow a later change of the device's store.
    args.filter = OrderSearchFilter::soldNotDelivered({ shared_device::store().storeUid });
    args.sortBy = QStringLiteral("settledAt");
    args.showReservationInfo = true;
    args.autofocusSearch = true;
    args.onItemPressed = openOrderDetailsFromList;
    args.onFilterPressed = openOrderFilterFromList;
    m_view = new OrderSearchView(repositories, std::move(args), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(m_view);
}
