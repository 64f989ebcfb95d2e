#pragma once
// The one holder of a payment dialog's data: it loads the order, its status
// messages, the receipt being paid, the methods offered, the customer and
// the loyalty balance, and publishes every new snapshot on its feed (after
// the step that made it, from the event loop). It lives as long as its
// dialog; after dispose() nothing is published.
//
//   PaymentSessionRepository session(orders, receipts, customers, options, orderUid, storeUid);
//   connect(&session, &PaymentSessionRepository::paymentDataPublished, this, ...);
//   co_await session.loadData();
//
// Reads are applied in the order they were started: an order (or receipt)
// answer that left before one already applied is dropped, so a slow read
// from before a payment never shows the old remaining amount again.

#include "data/models/payments/payment_data.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class CustomerRepository;
class OrderRepository;
class ReceiptRepository;

class PaymentSessionRepository : public QObject {
    Q_OBJECT
public:
    PaymentSessionRepository(OrderRepository &orders, ReceiptRepository &receipts,
        CustomerRepository &customers, PaymentDialogOptions options, QString orderUid,
        QString storeUid, QObject *parent = nullptr);
    ~PaymentSessionRepository() override;

    const PaymentData &paymentData() const { return m_data; }
    const QString &orderUid() const { return m_orderUid; }
    const QString &storeUid() const { return m_storeUid; }
    // The settlement found running when the data was loaded.
    const std::optional<Settlement> &settlementInProgress() const { return m_settlementInProgress; }
    const Order &order() const; // throws while none is loaded
    const std::optional<ReceiptResponse> &orderReceipt() const { return m_data.orderReceipt(); }
    // True when the receipt held was made by this session (for the lines it
    // pays), false for one it was given to continue: only a receipt of its
    // own may be deleted when the payment is left.
    bool madeOrderReceipt() const { return m_madeOrderReceipt; }
    const std::optional<CustomerContact> &customerContact() const
    {
        return m_data.customerContact();
    }
    bool isPrePayment() const { return m_data.options().type == PaymentTypeENUM::prePayment; }
    bool isDisposed() const { return m_disposed; }

    QCoro::Task<PaymentData> loadData();
    // Starts from data read before, without reading: for views of a
    // payment shown from data at hand (the screens' renders).
    void restore(PaymentData data) { m_data = std::move(data); }
    QCoro::Task<OrderStatus> getOrderStatus();
    QCoro::Task<Order> getOrder();
    QCoro::Task<ReceiptResponse> getOrderReceipt();
    QCoro::Task<OrderPaymentMethodListResponse> getOrderPaymentMethods();
    QCoro::Task<Customer> getCustomer();
    QCoro::Task<CustomerContact> getCustomerContact();
    // 0 without a loyalty programme or when the balance cannot be read.
    QCoro::Task<qint64> getLoyaltyBalanceForCustomerForOrder();
    void setSettlementInProgress(bool value);
    QCoro::Task<> deleteOrderReceipt();
    // The cashier's removal of a payment line from the ticket. Read afresh
    // first: only a line the rules still allow is removed, and never one of
    // an order (or receipt) that is settled by now.
    QCoro::Task<> deleteOrderSettlement(Settlement settlement);
    QCoro::Task<> updateOrderCustomer(Customer customer);
    QCoro::Task<> refreshOrderCustomer();
    QCoro::Task<> updateOrderCustomerContact(CustomerContact contact);

    // Publishing stops at once; the snapshot still follows what finishes.
    void dispose();

Q_SIGNALS:
    void paymentDataPublished(const PaymentData &data);

private:
    void replace(PaymentData next);
    QCoro::Task<> createOrderReceipt();
    // Applies an order answer of the read with this ticket unless a later
    // one was applied already.
    void applyOrder(quint64 ticket, Order order, std::optional<Customer> customer = {},
        std::optional<CustomerContact> contact = {});

    OrderRepository &m_orders;
    ReceiptRepository &m_receipts;
    CustomerRepository &m_customers;
    QString m_orderUid;
    QString m_storeUid;
    PaymentData m_data;
    std::optional<Settlement> m_settlementInProgress;
    bool m_disposed = false;
    bool m_madeOrderReceipt = false;
    // By hand: a repository, not a state holder; the reads count against each other.
    quint64 m_orderReadsStarted = 0;
    quint64 m_orderReadApplied = 0;
    quint64 m_receiptReadsStarted = 0;
    quint64 m_receiptReadApplied = 0;
};
