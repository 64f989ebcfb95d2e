#pragma once
// The customers to tell after a delivery confirmation: every sales order
// that holds a reservation on the receipt's lines and has a mobile number
// (contact, customer address or invoice address), and the SMS sent to them:
// the backend's delivery-confirmation template to many at once, or a text
// filled from it and edited for one.
//
//   auto *cubit = new PurchaseOrderReceivementNotifyCustomersCubit(
//       repositories, purchaseOrder, receivement, dialog); // loads at once
//   cubit->onToggleOrderSelection(orderUid);
//   co_await cubit->sendNotifications();

#include "data/models/notification_requests/notification_request_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class NotificationRepository;
class OrderRepository;
class TemplateRepository;

// One listed sales order and where to text it.
struct OrderNotificationItem {
    Order order = {};
    NotificationInfo notification = {};
    // This order's reservations on the receipt's lines, in the order met.
    QList<OrderItemReservation> reservations = {};
    bool isNotified = false;

    OrderNotificationItem notifiedCopy() const;
    bool operator==(const OrderNotificationItem &) const = default;
};

struct PurchaseOrderReceivementNotifyCustomersState {
    AsyncState<> initStatus = {};
    QList<OrderNotificationItem> orderNotificationItems = {};
    QSet<QString> selectedOrderUids = {};
    QSet<QString> notifiedOrderUids = {};
    std::optional<QString> smsTemplate = {};
    AsyncState<> sendNotificationStatus = {};
    Receivement receivement = {};
    PurchaseOrder purchaseOrder = {};

    bool operator==(const PurchaseOrderReceivementNotifyCustomersState &) const = default;

    // The selected items in list order.
    QList<OrderNotificationItem> selectedOrders() const;
    bool hasSelectedOrders() const { return !selectedOrderUids.isEmpty(); }
    bool hasSingleOrderSelected() const { return selectedOrderUids.size() == 1; }
    // Which goods arrived for the order: "SKU - name (Qty n)" a line, or
    // "No product details available".
    QString getProductDetailsForOrder(const OrderNotificationItem &item) const;
};

// The delivery-confirmation template's three placeholders. Any other text
// in braces is left as it stands.
namespace ReceivementSmsTemplate {

inline constexpr QStringView orderNumber = u"{{.OrderNumber}}";
inline constexpr QStringView storeName = u"{{.StoreName}}";
inline constexpr QStringView confirmedEta = u"{{.ReceivementConfirmedETA}}";

// A run of the preview: template text, or a placeholder shown as its
// fallback ("(ORDER NUMBER)") in bold.
struct Part {
    QString text;
    bool placeholder = false;
    bool operator==(const Part &) const = default;
};
// None for an empty template.
QList<Part> previewParts(const QString &smsTemplate);
// The message to one order: each placeholder replaced by its value as
// literal text; the expected arrival as dd.MM.yyyy, empty when none.
QString fill(const QString &smsTemplate, const Order &order, const Receivement &receivement);

} // namespace ReceivementSmsTemplate

struct NotifyCustomersRepositories {
    OrderRepository &orders;
    NotificationRepository &notifications;
    TemplateRepository &templates;
};

class PurchaseOrderReceivementNotifyCustomersCubit final
    : public Cubit<PurchaseOrderReceivementNotifyCustomersState> {
    Q_OBJECT
public:
    PurchaseOrderReceivementNotifyCustomersCubit(NotifyCustomersRepositories repositories,
        PurchaseOrder purchaseOrder, Receivement receivement, QObject *parent = nullptr);

    const NotifyCustomersRepositories &repositories() const { return m_repositories; }

    void onToggleOrderSelection(const QString &orderUid);
    // The template to every selected order, one request after the other;
    // a failed one does not stop the rest. The selection is cleared after.
    QCoro::Task<> sendNotifications();
    void markOrderAsNotified(const QString &orderUid);

private:
    QCoro::Task<> init();

    NotifyCustomersRepositories m_repositories;
};
