/*
 * Finds the sales orders behind a receipt's reservations and sends their customers an SMS, holding
 * the progress in one state object. Construction starts init(), which groups reservations by
 * order, loads each order and the SMS template, and publishes the list. Toggling then edits the
 * selection, and sendNotifications() works through a snapshot of it, one request at a time. Each
 * change copies the current state, edits the copy and emits it. Both coroutines hold a life guard,
 * because the cubit can be destroyed while they wait. The template functions at namespace level do
 * not touch the state.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_notify_customers_cubit.h"

#include "data/repository/notification_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/template_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>

// The threshold is info, so the qCDebug lines below stay silent until a logging rule enables debug
// output for this category.
Q_LOGGING_CATEGORY(lcGoodsReceiptNotify, "zadu.features.receiving", QtInfoMsg)

OrderNotificationItem OrderNotificationItem::notifiedCopy() const
{
    OrderNotificationItem copy = *this;
    copy.isNotified = true;
    return copy;
}

// Walks the list rather than the set, because a QSet has no stable order. A selected uid without a
// listed item is dropped, so the result can be shorter than selectedOrderUids.
QList<OrderNotificationItem> PurchaseOrderReceivementNotifyCustomersState::selectedOrders() const
{
    QList<OrderNotificationItem> out;
    for (const OrderNotificationItem &item : orderNotificationItems) {
        if (selectedOrderUids.contains(item.order.orderUid))
            out << item;
    }
    return out;
}

// Follows two links for each reservation: its orderItemUid leads to the receipt line that holds
// the same one, and that line's purchaseOrderItemUid leads to the ordered product with the SKU and
// name. A reservation that misses either link adds no line. The quantity shown is the
// reservation's own, not the whole receipt line's: a stored 300 reads as 3.
QString PurchaseOrderReceivementNotifyCustomersState::getProductDetailsForOrder(
    const OrderNotificationItem &item) const
{
    QStringList lines;
    for (const OrderItemReservation &wanted : item.reservations) {
        const ReceivementItem *receiptLine = nullptr;
        for (const ReceivementItem &line : receivement.items) {
            for (const OrderItemReservation &r : line.reservations) {
                if (r.orderItemUid == wanted.orderItemUid) {
                    receiptLine = &line;
                    break;
                }
            }
            if (receiptLine)
                break;
        }
        if (!receiptLine)
            continue;
        const PurchaseOrderItem *ordered = nullptr;
        for (const PurchaseOrderItem &line : purchaseOrder.items) {
            if (line.purchaseOrderItemUid == receiptLine->purchaseOrderItemUid) {
                ordered = &line;
                break;
            }
        }
        if (!ordered)
            continue;
        // Whole units: a part of one is not promised to the customer.
        lines << ordered->productSku + QStringLiteral(" - ") + ordered->productName
                + QStringLiteral(" (") + t().qty() + u' ' + QString::number(wanted.quantity / 100)
                + u')';
    }
    return lines.isEmpty() ? t().noProductDetailsAvailable() : lines.join(u'\n');
}

namespace ReceivementSmsTemplate {

namespace {

// The single list of placeholders the preview searches for. The views point at string literals, so
// they stay valid for as long as the program runs.
const QList<QStringView> &names()
{
    static const QList<QStringView> all { orderNumber, storeName, confirmedEta };
    return all;
}

// Needs a branch for every entry in names(); a name without one would come out of the preview as
// an empty placeholder part.
QString fallbackOf(QStringView placeholder)
{
    const auto shown
        = [](const QString &label) { return QStringLiteral("(") + label.toUpper() + u')'; };
    if (placeholder == orderNumber)
        return shown(t().orderNumber());
    if (placeholder == storeName)
        return shown(t().store());
    if (placeholder == confirmedEta)
        return shown(t().deliveryDate());
    return {};
}

} // namespace

// Cuts the template into alternating runs of text and placeholders. "Hi {{.StoreName}}!" gives "Hi
// " from 0 to 3, a placeholder from 3 to 17, and "!" as the rest.
QList<Part> previewParts(const QString &smsTemplate)
{
    // Only the known names, spelled exactly: "{{ .OrderNumber }}" is text.
    QStringList alternatives;
    // Braces and dots have a meaning in patterns; unescaped, the dot would match any character and
    // accept misspelled names.
    for (QStringView name : names())
        alternatives << QRegularExpression::escape(name.toString());
    // Compiled on the first call and kept, which works because the names are constants.
    static const QRegularExpression known(alternatives.join(u'|'));
    QList<Part> parts;
    qsizetype at = 0;
    auto matches = known.globalMatch(smsTemplate);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Skips the gap when a placeholder opens the template or directly follows another, so no
        // empty text parts arise.
        if (match.capturedStart() > at)
            parts << Part { smsTemplate.mid(at, match.capturedStart() - at), false };
        parts << Part { fallbackOf(match.capturedView()), true };
        at = match.capturedEnd();
    }
    // Text after the last match; for a template without placeholders this is the whole template,
    // as at is still 0.
    if (at < smsTemplate.size())
        parts << Part { smsTemplate.mid(at), false };
    return parts;
}

// This replace() overload matches plain text, so the names need no escaping here, unlike in the
// preview's pattern. A placeholder that does not occur leaves the message unchanged, and one that
// occurs several times is replaced each time.
QString fill(const QString &smsTemplate, const Order &order, const Receivement &receivement)
{
    QString message = smsTemplate;
    message.replace(orderNumber.toString(), order.orderNumber);
    message.replace(storeName.toString(), order.storeName);
    message.replace(confirmedEta.toString(),
        receivement.expectedArrival ? formatDate(*receivement.expectedArrival) : QString());
    return message;
}

} // namespace ReceivementSmsTemplate

// The repositories struct holds references, so copying it copies no repository: all three must
// outlive this cubit.
PurchaseOrderReceivementNotifyCustomersCubit::PurchaseOrderReceivementNotifyCustomersCubit(
    NotifyCustomersRepositories repositories, PurchaseOrder purchaseOrder, Receivement receivement,
    QObject *parent)
    : Cubit(PurchaseOrderReceivementNotifyCustomersState { .receivement = std::move(receivement),
                .purchaseOrder = std::move(purchaseOrder) },
        parent)
    , m_repositories(repositories)
{
    // A QCoro task starts running at once, so init() gets as far as its first wait before the
    // constructor returns. Listeners attached afterwards miss what was emitted up to then and must
    // read state() themselves.
    startFlow(this, init());
}

// By hand: its progress shows per step (the reservations, then their orders).
QCoro::Task<> PurchaseOrderReceivementNotifyCustomersCubit::init()
{
    // Taken before the first co_await. After each one, in the catch blocks as well, the guard must
    // be tested before any member is touched, since this may be gone by then.
    const auto alive = lifeGuard();
    PurchaseOrderReceivementNotifyCustomersState loading = state();
    loading.initStatus = AsyncState<>::inProgress();
    emitState(loading);
    try {
        QList<OrderItemReservation> reservations;
        for (const ReceivementItem &line : state().receivement.items)
            reservations << line.reservations;
        // Without reservations there is nobody to notify: the load completes with an empty list
        // and makes no request.
        if (reservations.isEmpty()) {
            PurchaseOrderReceivementNotifyCustomersState done = state();
            done.initStatus = AsyncState<>::complete();
            done.orderNotificationItems = {};
            emitState(std::move(done));
            co_return;
        }
        // The hash has no order of its own, so orderUids records the order in which each sales
        // order is first met. Reservations for A, B, A give the uids A, B, with two reservations
        // under A.
        QList<QString> orderUids;
        QHash<QString, QList<OrderItemReservation>> byOrder;
        for (const OrderItemReservation &r : reservations) {
            if (!byOrder.contains(r.orderUid))
                orderUids << r.orderUid;
            byOrder[r.orderUid] << r;
        }
        const QString tenantUid = shared_device::tenantUid();
        const QString storeUid = shared_device::store().storeUid;
        QList<OrderNotificationItem> items;
        for (const QString &uid : orderUids) {
            // Orders load one after the other, and a failure costs only that order. An order that
            // yields no notification info is left out as well.
            std::optional<Order> order;
            try {
                order = co_await m_repositories.orders.getOrder(uid, storeUid, tenantUid);
            } catch (...) {
                if (!alive)
                    co_return;
                qCDebug(lcGoodsReceiptNotify)
                    << "goods receipt notification: sales order" << uid
                    << "skipped:" << exceptionMessage(std::current_exception());
                continue;
            }
            if (!alive)
                co_return;
            const std::optional<NotificationInfo> where = NotificationInfo::fromOrder(*order);
            if (!where)
                continue;
            items << OrderNotificationItem { *order, *where, byOrder.value(uid), false };
        }
        // Stays empty when the request fails or no entry has the delivery-confirmation type; the
        // orders are still listed. The first matching entry wins.
        std::optional<QString> smsTemplate;
        try {
            const TransactionTemplateListResponse templates
                = co_await m_repositories.templates.listTransactionTemplates(tenantUid);
            for (const TransactionTemplateResponse &entry : templates.items) {
                if (entry.type == NotificationTemplateTypes::smsDeliveryConfirmation) {
                    smsTemplate = entry.template_;
                    break;
                }
            }
        } catch (...) {
            if (!alive)
                co_return;
            qCDebug(lcGoodsReceiptNotify) << "goods receipt notification: no SMS template:"
                                          << exceptionMessage(std::current_exception());
        }
        if (!alive)
            co_return;
        // Reads the state afresh instead of reusing the copy made before the waits, so changes
        // emitted in the meantime are kept.
        PurchaseOrderReceivementNotifyCustomersState done = state();
        done.initStatus = AsyncState<>::complete();
        done.orderNotificationItems = std::move(items);
        done.smsTemplate = std::move(smsTemplate);
        emitState(std::move(done));
    } catch (...) {
        if (!alive)
            co_return;
        PurchaseOrderReceivementNotifyCustomersState failed = state();
        failed.initStatus = AsyncState<>::failed(exceptionMessage(std::current_exception()));
        emitState(std::move(failed));
    }
}

// Expects the uid of a listed order: any other would count in hasSelectedOrders() but be passed
// over by selectedOrders().
void PurchaseOrderReceivementNotifyCustomersCubit::onToggleOrderSelection(const QString &orderUid)
{
    PurchaseOrderReceivementNotifyCustomersState next = state();
    QSet<QString> selected = next.selectedOrderUids;
    if (selected.contains(orderUid))
        selected.remove(orderUid);
    else
        selected.insert(orderUid);
    next.selectedOrderUids = std::move(selected);
    emitState(std::move(next));
}

// By hand: its progress shows per recipient.
QCoro::Task<> PurchaseOrderReceivementNotifyCustomersCubit::sendNotifications()
{
    const auto alive = lifeGuard();
    // A copy, so ticking or unticking orders during the send does not change who receives a
    // message.
    const QList<OrderNotificationItem> selected = state().selectedOrders();
    // One bulk send at a time: a second press while it runs sends nothing.
    if (selected.isEmpty() || state().sendNotificationStatus.isInProgress())
        co_return;
    PurchaseOrderReceivementNotifyCustomersState running = state();
    running.sendNotificationStatus = AsyncState<>::inProgress();
    emitState(running);
    // Starts from the orders already notified, so marks from earlier sends add up.
    QSet<QString> notified = state().notifiedOrderUids;
    QList<QString> failed;
    const QString tenantUid = shared_device::tenantUid();
    const QString storeUid = shared_device::store().storeUid;
    for (const OrderNotificationItem &item : selected) {
        // Names a template type and the related uids but sets no message text; filling the
        // template is not done on this path.
        NotificationCreateRequest request;
        request.messageType = MessageTypeENUM::sms;
        request.recipient = item.notification.mobile;
        request.templateType = NotificationTemplateTypes::smsDeliveryConfirmation.toString();
        request.customerUid = item.notification.customerUid;
        request.orderUid = item.order.orderUid;
        request.purchaseOrderUid = state().purchaseOrder.purchaseOrderUid;
        request.receivementUid = state().receivement.receivementUid;
        try {
            co_await m_repositories.notifications.sendNotification(
                std::move(request), storeUid, tenantUid);
            if (!alive)
                co_return;
            notified.insert(item.order.orderUid);
        } catch (...) {
            if (!alive)
                co_return;
            failed << item.order.orderUid;
        }
    }
    // Successful orders are marked even when others failed. Items are replaced one for one, so the
    // list keeps its length and order.
    PurchaseOrderReceivementNotifyCustomersState done = state();
    QList<OrderNotificationItem> items;
    for (const OrderNotificationItem &item : std::as_const(done.orderNotificationItems))
        items << (notified.contains(item.order.orderUid) ? item.notifiedCopy() : item);
    // One failure uses a fixed text and several state their number: of five sends with two
    // failures, the error mentions 2 and three orders are marked.
    if (failed.isEmpty())
        done.sendNotificationStatus = AsyncState<>::complete();
    else if (failed.size() == 1)
        done.sendNotificationStatus = AsyncState<>::failed(t().failedToSendNotificationSms());
    else
        done.sendNotificationStatus
            = AsyncState<>::failed(t().failedToSendNotifications(int(failed.size())));
    done.notifiedOrderUids = std::move(notified);
    done.orderNotificationItems = std::move(items);
    done.selectedOrderUids = {};
    // Two emits on purpose: the first lets listeners see the outcome, the second returns the
    // status to idle. With only the second, the dialog would never show the result or hide its
    // loading overlay.
    emitState(done);
    done.sendNotificationStatus = AsyncState<>::idle();
    emitState(std::move(done));
}

// Used when the message was sent elsewhere, as in the single-order dialog. It sends nothing and
// leaves the selection as it is.
void PurchaseOrderReceivementNotifyCustomersCubit::markOrderAsNotified(const QString &orderUid)
{
    PurchaseOrderReceivementNotifyCustomersState next = state();
    QSet<QString> notified = next.notifiedOrderUids;
    notified.insert(orderUid);
    QList<OrderNotificationItem> items;
    for (const OrderNotificationItem &item : std::as_const(next.orderNotificationItems))
        items << (item.order.orderUid == orderUid ? item.notifiedCopy() : item);
    next.notifiedOrderUids = std::move(notified);
    next.orderNotificationItems = std::move(items);
    emitState(std::move(next));
}
