#pragma once
// The demo tenant's sales orders in memory: orders with their lines,
// discounts, settlements and the payments on invoice settlements, with
// plausible totals recomputed after every change. Prices include VAT.
// Failures are thrown as OrderBookError and answered as the backend's error
// records.

#include "wire/sales/order_list_schemas.h"
#include "wire/sales/order_request_schemas.h"
#include "wire/sales/order_schemas.h"
#include "wire/sales/payment_schemas.h"
#include "wire/sales/receipt_schemas.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUrlQuery>

#include <functional>

namespace standin {

// The completion message of the pickup handling (see OrderBook::handlings).
inline constexpr const char *kDemoHandlingTemplate = "demo-template-pickup-ready";

struct OrderBookError {
    int status = 400;
    QString code;
    QString message;
};

class OrderBook {
public:
    // Seeded from fixtures/demo_orders.json.
    OrderBook();

    // Throws 404 "ErrOrderNotFound" when the order is not in the store (any
    // store when storeUid is empty).
    wire::OrderResponseSchema &order(const QString &orderUid, const QString &storeUid = {});

    // The order holding the line, in any store; null when none does.
    wire::OrderResponseSchema *orderWithItem(const QString &orderItemUid);

    wire::OrderResponseSchema &createOrder(const QString &storeUid, const QJsonObject &body);
    void updateOrder(wire::OrderResponseSchema &order, const QJsonObject &body);
    void deleteOrder(const QString &orderUid, const QString &storeUid);
    void changeStatus(wire::OrderResponseSchema &order, const QJsonObject &body);
    // Every store of the tenant; criteria as in the body, newest change
    // first unless sortBy / sortDirection say otherwise.
    wire::OrderListResponse search(const QJsonObject &body, const QUrlQuery &query) const;

    void addItem(wire::OrderResponseSchema &order, const QJsonObject &body);
    void updateItem(
        wire::OrderResponseSchema &order, const QString &orderItemUid, const QJsonObject &body);
    void deleteItem(wire::OrderResponseSchema &order, const QString &orderItemUid);

    wire::OrderDiscountResponseSchema addDiscount(
        wire::OrderResponseSchema &order, const QJsonObject &body);
    wire::OrderDiscountResponseSchema updateDiscount(
        wire::OrderResponseSchema &order, const QString &discountUid, const QJsonObject &body);
    void deleteDiscount(wire::OrderResponseSchema &order, const QString &discountUid);

    wire::OrderPaymentMethodListResponse paymentMethods() const;
    wire::SettlementResponseSchema createSettlement(
        wire::OrderResponseSchema &order, const QJsonObject &body);
    // How a card payment ends: it stays in progress for a number of reads
    // after its creation, then takes the end state and status, as if the
    // customer had acted at the terminal meanwhile. By default it completes
    // at its first read.
    struct CardOutcome {
        int readsInProgress = 0;
        wire::SettlementStateENUM endState = wire::SettlementStateENUM::complete;
        wire::SettlementStatusENUM endStatus = wire::SettlementStatusENUM::captured;
        QString message = QStringLiteral("Godkjent");
    };
    void setCardOutcome(CardOutcome outcome) { m_cardOutcome = std::move(outcome); }
    // Card payments worked at a card terminal: every new card settlement is
    // handed to `send` as the terminal's command (a "transaction" message
    // whose "echo_data" names it), and it stays in progress, however often
    // it is read, until terminalResult names it. Unset, the card outcome
    // above decides.
    void setTerminalCommands(std::function<void(const QByteArray &)> send)
    {
        m_terminalCommands = std::move(send);
    }
    // Ends the card settlement a terminal's result names, as the result
    // says; false when no settlement waits for the terminal under that uid.
    bool terminalResult(const QString &settlementUid, wire::SettlementStateENUM state,
        wire::SettlementStatusENUM status, const QString &message);
    // Cash that stays in a till's drawer as its orders are paid: cash paid
    // less the change and cash back given, told as it moves (a deleted
    // payment or a refund moves it back).
    void setCashMoved(std::function<void(const QString &tillUid, qint64 amount)> moved)
    {
        m_cashMoved = std::move(moved);
    }
    // Whether a till is open: a cash settlement on a till that is not is
    // refused with "ErrTillNotOpen", since its cash would count in no
    // till's report. Unset, every till is taken as open.
    void setTillOpen(std::function<bool(const QString &tillUid)> open)
    {
        m_tillOpen = std::move(open);
    }
    // Money paid ahead: the paying method's settlement and, beside it, a
    // pre-payment line of the opposite sign that keeps the order's remaining
    // amount as it was; the line follows the paying settlement's state. The
    // order's remaining pre-payment is what those lines hold less what was
    // used (settlements of the pre-payment method) or refunded.
    wire::SettlementResponseSchema createPrePayment(
        wire::OrderResponseSchema &order, const QJsonObject &body);
    // Pays back up to the remaining pre-payment in the method of the body's
    // "settlementCode" (cash when it names none): the answer is that payout.
    wire::SettlementResponseSchema refundPrePayment(
        wire::OrderResponseSchema &order, const QJsonObject &body);
    wire::SettlementResponseSchema readSettlement(
        wire::OrderResponseSchema &order, const QString &settlementUid);
    wire::SettlementResponseSchema updateSettlement(
        wire::OrderResponseSchema &order, const QString &settlementUid, const QJsonObject &body);
    // A settlement in progress goes, plain or forced. A completed one goes
    // only as the cashier's removal of a line the rules allow (a captured
    // cash, invoice, external or foreign-cash line on no receipt, of an
    // order not settled), forced or not: force never removes a payment.
    void deleteSettlement(
        wire::OrderResponseSchema &order, const QString &settlementUid, bool force);
    wire::PaymentResponseSchema addPayment(
        wire::OrderResponseSchema &order, const QString &settlementUid, const QJsonObject &body);
    wire::PaymentListResponse payments(
        wire::OrderResponseSchema &order, const QString &settlementUid);
    // Pays an invoice settlement with a payment method of the store.
    void payWithSettlement(
        wire::OrderResponseSchema &order, const QString &settlementUid, const QJsonObject &body);

    // Receipts: lines of an order paid on their own. A line belongs to at
    // most one receipt (its "orderReceiptUid"); deleting the receipt frees it.
    // Seeded orders may carry receipts in a given settle state.
    wire::ReceiptResponseSchema createReceipt(const QString &storeUid, const QJsonObject &body);
    wire::ReceiptResponseSchema receipt(const QString &receiptUid, const QString &storeUid) const;
    // A receipt holding a completed or running settlement stays.
    void deleteReceipt(const QString &receiptUid, const QString &storeUid);
    // Settlements on a receipt: settlements of its order that name it. The
    // method is the body's "settlementCode"; the amount may not pass the
    // receipt's remaining amount but for cash (change) and card (cash
    // back). The receipt's totals and settle state follow its settlements.
    wire::SettlementResponseSchema createReceiptSettlement(
        const QString &receiptUid, const QString &storeUid, const QJsonObject &body);
    wire::SettlementResponseSchema readReceiptSettlement(
        const QString &receiptUid, const QString &storeUid, const QString &settlementUid);
    void deleteReceiptSettlement(const QString &receiptUid, const QString &storeUid,
        const QString &settlementUid, bool force);
    // By "orderNumber" and "storeUids" of the body; every match, unpaged.
    wire::ReceiptListResponse searchReceipts(const QJsonObject &body) const;

    const QMap<QString, wire::OrderResponseSchema> &orders() const { return m_orders; }

    // The book as a JSON document the running program keeps across its
    // restarts, and the book taken back from one (false, and the book as it
    // was, when the document is not one of these).
    QJsonObject snapshot() const;
    bool restore(const QJsonObject &snapshot);

    // Orders made whole elsewhere (the order lists' demo), kept as given.
    void insertOrders(const QList<wire::OrderResponseSchema> &orders);

    // What a backend lets be done with the lines of a paid order: credit on
    // every line sold (how much is left to credit is the line's quantities'
    // business), deliver on a stock line not wholly delivered. Every order
    // the book settles gets them; the running program gives them to the
    // orders it was seeded with, which tests keep as they made them.
    static void grantPaidLineActions(wire::OrderResponseSchema &order);
    void grantPaidLineActionsToEveryOrder();

    // Points the lines of "orders" (any store) at the reserving line "uid"
    // with "reservationType", as the reservations endpoint does.
    void reserve(const QJsonObject &body);

    // The tenant's handlings, and an order's handlings chosen from them.
    // "demo-handling-pickup" completes with the template kDemoHandlingTemplate
    // and needs serial numbers; "demo-handling-mount" has neither and prints
    // its pickup labels automatically.
    static QList<wire::HandlingResponseSchema> handlings();
    wire::OrderHandlingResponseSchema addHandling(
        wire::OrderResponseSchema &order, const QJsonObject &body);
    void deleteHandling(wire::OrderResponseSchema &order, const QString &orderHandlingUid);

    // A product as the lines take it (the sale's demo products list theirs too).
    struct Product {
        QString productUid;
        QString sku;
        QString name;
        qint64 price = 0;
        qint64 cost = 0;
        qint64 vatRate = 2500; // hundredths of a percent
        wire::ProductTypeENUM productType = wire::ProductTypeENUM::stock;
    };

private:
    struct PaymentMethod {
        QString storePaymentMethodUid;
        QString name;
        wire::PaymentMethodCodeENUM paymentCode = wire::PaymentMethodCodeENUM::cash;
        QString settlementCode;
        bool completesOnCheck = false;
        bool useRounding = false;
    };

    wire::DateTime now();
    QString nextUid(const QString &prefix);
    const PaymentMethod &paymentMethod(const QString &storePaymentMethodUid) const;
    const PaymentMethod *paymentMethodOrNull(const QString &storePaymentMethodUid) const;
    qint64 cashKeptBy(const wire::OrderResponseSchema &order) const;
    // A settled order's lines that are on no receipt yet go on one, with
    // the payments that are on none, as the backend issues a paid sale's
    // receipt: its lines count as paid and its receipt can be copied.
    void receiptTheSettledLines(wire::OrderResponseSchema &order);
    // Made now at the demo till by the demo user; state, status and the
    // parameters are the caller's.
    // The receipt as it stands: its totals and settle state from the
    // settlements on it (a seeded one without any keeps its own).
    wire::ReceiptResponseSchema receiptView(const wire::ReceiptResponseSchema &stored) const;
    wire::OrderResponseSchema &receiptOrder(
        const QString &receiptUid, const QString &storeUid, const QString &settlementUid = {});
    wire::SettlementResponseSchema newSettlement(
        const wire::OrderResponseSchema &order, const PaymentMethod &method, qint64 amount);
    Product product(const QString &productUid) const;
    wire::SettlementResponseSchema &settlement(
        wire::OrderResponseSchema &order, const QString &settlementUid);
    void requireChangeable(const wire::OrderResponseSchema &order) const;
    // A known campaign code becomes a campaign discount on the lines it
    // covers; an unknown one is refused as the backend refuses it.
    void applyCampaignCode(
        const wire::OrderResponseSchema &order, wire::OrderDiscountResponseSchema &discount) const;
    // A manual discount on a line that allows none, or above the line's
    // price before discount, is refused.
    void refuseLineDiscount(const wire::OrderResponseSchema &order, const QString &orderItemUid,
        const wire::OrderDiscountResponseSchema &discount) const;
    void recompute(wire::OrderResponseSchema &order);
    void seed(const QJsonObject &fixture);

    QMap<QString, wire::OrderResponseSchema> m_orders; // by order uid
    QMap<QString, wire::ReceiptResponseSchema> m_receipts; // by receipt uid
    QHash<QString, QList<wire::PaymentResponseSchema>> m_payments; // by settlement uid
    QHash<QString, qint64> m_vatRates; // by order line uid
    // A line's own discount per unit and percentage as it was made, kept
    // apart from what the order's discounts add to it.
    struct OwnLineDiscount {
        qint64 amount = 0;
        qint64 percentage = 0;
    };
    QHash<QString, OwnLineDiscount> m_ownLineDiscounts; // by order line uid
    QHash<QString, Product> m_products;
    QList<PaymentMethod> m_paymentMethods;
    CardOutcome m_cardOutcome;
    QHash<QString, int> m_cardReads; // by settlement uid
    std::function<void(const QByteArray &)> m_terminalCommands;
    QSet<QString> m_awaitingTerminal; // settlement uids
    std::function<void(const QString &, qint64)> m_cashMoved;
    std::function<bool(const QString &)> m_tillOpen;
    QHash<QString, qint64> m_cashKept; // by order uid
    QHash<QString, QString> m_prePaymentPaidBy; // pre-payment line uid -> paying settlement uid
    qint64 m_nextOrderNumber = 100100;
    qint64 m_nextVoucher = 5000;
    qint64 m_serial = 0;
    QString m_uidSpace = QStringLiteral("demo"); // the uids' first part
    QDateTime m_lastNow;
};

} // namespace standin
