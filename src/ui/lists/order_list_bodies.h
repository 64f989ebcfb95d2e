#pragma once
// The bodies of list rows about orders: an order in the order search, the
// customer card and the product's reservations; the compact order line that
// heads several dialogs; a sent notification; and the small parts they share
// (the customer-type icon, a line's settlement). Bodies only display: the row
// frame around them owns focus, selection and actions.

#include "data/support/columns/list_column_config.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class PaintedListBody;
struct Notification;
struct Order;
struct OrderItem;
struct Settlement;
enum class CustomerTypeENUM;
enum class OrderDeliveryStateENUM;

// The columns of one list body, side by side with gaps: each a fixed width
// or a share of what is left.
class ListBodyColumns : public QWidget {
    Q_OBJECT
public:
    explicit ListBodyColumns(QWidget *parent = nullptr);
    void add(QWidget *content, ListColumnConfig column);
};

// A 28 person icon for a person, a company icon for every other type.
class GlobalListItemBodyCustomerTypeIcon : public QWidget {
    Q_OBJECT
public:
    explicit GlobalListItemBodyCustomerTypeIcon(CustomerTypeENUM type, QWidget *parent = nullptr);

private:
    bool m_person;
};

struct OrderBodyFlags {
    bool showOrderState = false;
    bool showOrderType = false;
    bool showSettledAt = false;
    bool showValidUntil = false;
    bool showStoreName = false;
    bool showTotal = false;
    bool showDeliveryState = false;
    bool showCustomer = false;
    bool showReservationInfo = false;
    bool dense = false;
};

class GlobalListItemBodyOrderWidget : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyOrderWidget(
        const Order &order, OrderBodyFlags flags, QWidget *parent = nullptr);

    // The total shown: a payment order's settlement total, else the grand total.
    static qint64 shownTotal(const Order &order);
    // The items listed under reservations: reserved at least 0.01, of a reservation kind.
    static QList<OrderItem> reservedItems(const Order &order);
    // How many lines reservedItems gives, without copying them.
    static int reservedItemCount(const Order &order);
    // What is still due after the pre-payments (may be negative); none
    // without pre-payment left to pay.
    static std::optional<qint64> remainingAfterPrePayment(const Order &order);
    // The text of the customer column ("No customer" without one).
    QString customerText() const { return m_customerText; }
    bool showsGuestChip() const { return m_guestChip; }
    bool showsDeliveryChip() const { return m_deliveryChip; }

private:
    QString m_customerText;
    bool m_guestChip = false;
    bool m_deliveryChip = false;
};

// The order body as a long list draws it from its data; the widget above
// is made only for the row that takes keys or presses. Bodies with parts it
// does not draw (type, reservations, delivery state, dense chips, a guest,
// a pre-payment) are drawn from that widget.
std::shared_ptr<const PaintedListBody> paintedOrderListBody(
    const Order &order, OrderBodyFlags flags);

// The list body's delivery chip: notStarted is an error here.
QWidget *orderListDeliveryStateChip(OrderDeliveryStateENUM state, bool dense);

// The 64 image, then the name and the SKU in bold.
class GlobalListItemBodyOrderItemBasic : public QWidget {
    Q_OBJECT
public:
    explicit GlobalListItemBodyOrderItemBasic(const OrderItem &item, QWidget *parent = nullptr);
};

// "Paid", "Refunded" or "Invoice created" with the settled time.
QWidget *orderItemSettlementInfo(const Settlement &settlement, QWidget *parent = nullptr);

// A sent notification: its type (when shown), recipient, subject and message
// flattened to one plain line, state and time.
class GlobalListItemBodyNotificationWidget : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyNotificationWidget(
        const Notification &notification, bool showType, QWidget *parent = nullptr);

    // The message without markup, its line breaks turned into blanks.
    static QString flatMessage(const QString &message);
};
