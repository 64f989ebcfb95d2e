#pragma once
// Turning the open order into an offer (with an expiration date, optionally
// e-mailed to a recipient) and an offer back into an order. Both address the
// order by its own store, as every sale operation does, so an order of
// another store opened at the till can change too.
//
//   CreateOfferCubit cubit(defaultOfferExpiration(now), orders,
//       { .orderUid = order.orderUid, .storeUid = order.storeUid, .tenantUid = tenant });
//   const std::optional<Order> offer = co_await cubit.onCreateOfferSubmitted();

#include "data/models/orders/order_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDateTime>

#include <optional>

class OrderRepository;

struct OfferOrderAddress {
    QString orderUid;
    QString storeUid;
    QString tenantUid;
};

// Local midnight at the start of the day `days` from now's day, as UTC.
QDateTime defaultOfferExpiration(const QDateTime &now, int days = 14);

struct CreateOfferState {
    AsyncData<Order> order = {};
    QDateTime offerExpirationDate = {}; // UTC
    bool sendOfferToRecipient = false;
    QString recipientEmail = {};
    AsyncState<QString> createOfferState = {}; // its value: the success message
    // The order as it became an offer, once the backend took the change: a
    // retry after a failed e-mail sends only the e-mail.
    std::optional<Order> offer = {};

    bool operator==(const CreateOfferState &) const = default;
};

class CreateOfferCubit : public Cubit<CreateOfferState> {
    Q_OBJECT
public:
    // With `read`, the order already read stands in for the first read.
    CreateOfferCubit(QDateTime offerExpirationDate, OrderRepository &orders,
        OfferOrderAddress address, std::optional<Order> read = std::nullopt,
        QObject *parent = nullptr);

    // 23:59:59 local time of the date, as UTC.
    void onExpirationDateChanged(QDate date);
    void onToggleSendOfferToRecipient();
    void onRecipientEmailChanged(QString text);
    // The offer, or none when a step failed (the state holds the error).
    QCoro::Task<std::optional<Order>> onCreateOfferSubmitted();

private:
    QCoro::Task<> init();
    void takeOrder(AsyncData<Order> order);
    void emitChange(std::function<void(CreateOfferState &)> change);

    OrderRepository &m_orders;
    OfferOrderAddress m_address;
    // The expiration date the offer was made with.
    QDateTime m_sentExpiration;
    bool m_running = false;
};

class ChangeOfferToOrderCubit : public Cubit<AsyncData<Order>> {
    Q_OBJECT
public:
    ChangeOfferToOrderCubit(
        OrderRepository &orders, OfferOrderAddress address, QObject *parent = nullptr);

    QCoro::Task<> onChangeOfferToOrder();

private:
    OrderRepository &m_orders;
    OfferOrderAddress m_address;
};
