#pragma once
// Payments on an invoice settlement: registering one made outside the till,
// and the list of those registered.
//
// A registration whose answer was lost (no answer, a time-out, a gateway's
// 502 to 504) may have been stored all the same. It is never sent again
// blindly: the settlement's payments are read again, and a payment that was
// not there before the send is taken as the one registered. When even that
// read fails, the next press reads first and sends only when it is missing.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/settlement_model.h"
#include "data/models/settlements/settlement_request_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QSet>

#include <memory>
#include <optional>

class OrderRepository;

struct RegisterPaymentState {
    Order order = {};
    Settlement settlement = {};
    qint64 amount = 0; // hundredths
    std::optional<QDate> paidAt = {};
    std::optional<QString> externalReference = {};
    AsyncState<SettlementPayment> registerPaymentState = {};

    bool operator==(const RegisterPaymentState &) const = default;

    // The balance to pay, paid today, nothing registered yet.
    static RegisterPaymentState initial(Order order, Settlement settlement);
};

class RegisterPaymentCubit final : public Cubit<RegisterPaymentState> {
    Q_OBJECT
public:
    RegisterPaymentCubit(
        Order order, Settlement settlement, OrderRepository &orders, QObject *parent = nullptr);

    // Each edit clears a shown registration error.
    void onAmountChanged(qint64 amount);
    void onPaidAtDateChanged(std::optional<QDate> date);
    void onExternalReferenceChanged(const QString &text);
    // One at a time; a press while one runs is ignored.
    QCoro::Task<> onSubmitted();

private:
    // The payments known before a send whose answer was lost and could not
    // be checked, and the amount sent.
    struct Unverified {
        QSet<QString> known;
        qint64 amount = 0;
    };
    static QCoro::Task<QList<SettlementPayment>> readPayments(
        OrderRepository *orders, Order order, QString settlementUid, QString tenant);
    static QCoro::Task<std::optional<QList<SettlementPayment>>> readPaymentsOrNone(
        OrderRepository *orders, Order order, QString settlementUid, QString tenant);
    // A payment of the amount that is not among the known ones.
    static std::optional<SettlementPayment> newPayment(
        const QList<SettlementPayment> &payments, const QSet<QString> &known, qint64 amount);
    // The send and its checks; keeps in `unverified` a send whose answer
    // was lost and could not be checked.
    static QCoro::Task<SettlementPayment> registerPayment(OrderRepository *orders, Order order,
        QString settlementUid, QString tenant, SettlementPaymentCreate create,
        std::shared_ptr<std::optional<Unverified>> unverified);

    OrderRepository &m_orders;
    std::optional<Unverified> m_unverified;
};

struct PaymentsListState {
    Order order = {};
    Settlement settlement = {};
    AsyncData<QList<SettlementPayment>> payments = {};

    bool operator==(const PaymentsListState &) const = default;
};

class PaymentsListCubit final : public Cubit<PaymentsListState> {
    Q_OBJECT
public:
    // Starts loading at once.
    PaymentsListCubit(
        Order order, OrderRepository &orders, Settlement settlement, QObject *parent = nullptr);
    // Over payments already at hand (a preview): nothing is loaded.
    PaymentsListCubit(Order order, OrderRepository &orders, Settlement settlement,
        QList<SettlementPayment> loaded, QObject *parent = nullptr);

    QCoro::Task<> onInit();

private:
    OrderRepository &m_orders;
};
