#pragma once
// The customer orders of this device's store not yet fully delivered, each
// line with whether its goods are here: delivered, ready to be delivered
// out (pulsing) or not enough in stock. A row's menu shows the purchase
// order that brings the goods, the order, or texts the customer that the
// goods have arrived.

#include "data/models/orders/order_search_model.h"
#include "data/support/columns/list_column_config.h"
#include "features/orders/order_repositories.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class GlobalChipWidget;
class GlobalDialog;
class ListBodyColumns;
class NotificationRepository;

namespace CustomerOrdersTableColumnConfig {
inline constexpr ListColumnConfig orderNumber = columnWidth(120).centeredLeft();
inline constexpr ListColumnConfig customer = columnFlex(100).centeredLeft();
inline constexpr ListColumnConfig orderPaymentStatus = columnWidth(130).centered();
inline constexpr ListColumnConfig products = columnFlex(300).centeredLeft();
} // namespace CustomerOrdersTableColumnConfig

// The header: order number, created by, customer, payment status, and the
// products with the legend of the two stock colours.
ListBodyColumns *customerOrdersTableColumnsWidget();

enum class ProductAvailability { delivered, notEnoughInStock, readyToBeDeliveredOut };

// One order line: "2x Name" coloured by whether its goods are here, its
// reservation after it (or "Delivered" with a check mark).
class ProductAvailabilityChip final : public QWidget {
    Q_OBJECT
public:
    ProductAvailabilityChip(
        const OrderItem &orderItem, qint64 stockQuantity, QWidget *parent = nullptr);

    // Nothing reserved: delivered; less in stock than reserved: not enough.
    static ProductAvailability availability(const OrderItem &orderItem, qint64 stockQuantity);
    ProductAvailability state() const { return m_state; }
    GlobalChipWidget *chip() const { return m_chip; }
    bool isPulsing() const { return m_pulsing; }

private:
    ProductAvailability m_state;
    GlobalChipWidget *m_chip = nullptr;
    bool m_pulsing = false;
};

// A row: number, seller with the creation time, customer, payment state and
// a chip per line.
class ListItemBodyOrderWithProductsWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ListItemBodyOrderWithProductsWidget(
        const OrderWithStockInfo &order, QWidget *parent = nullptr);
};

// The SMS that the ordered goods have arrived, listing the lines ready to
// be delivered out.
QString customerOrderArrivedSmsText(const OrderWithStockInfo &order);

GlobalDialog *buildCustomerOrderSearchDialog(
    QWidget *context, OrderRepositories repositories, NotificationRepository &notifications);
QCoro::Task<std::optional<Order>> onOpenCustomerOrderSearchDialog(
    QWidget *context, OrderRepositories repositories, NotificationRepository &notifications);
