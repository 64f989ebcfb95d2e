// The rules of settlements and of an order's settlements: what an invoice
// still owes, which payment lines may be removed, which pre-payments a
// refund cancels, which cards paid the order, which settlement closed a
// receipt; and whether the cashier may type a payment method's amount.

#include "data/models/orders/order_model.h"
#include "data/models/settlements/payment_method_model.h"
#include "test_registry.h"
#include "test_sales_support.h"

using namespace salesmodels;

namespace {
// Checks the money rules of settlements, orders and payment methods on objects built in memory.
// The helpers make settlements that are complete, captured and created on 2 May at 08:00 unless a
// test says otherwise, and orderWith() puts them into an otherwise default order. The larger rules
// are table driven: Qt Test calls the slot ending in _data first, then runs the slot of the same
// name once for each row, where QFETCH reads the inputs and QTEST compares with the expected
// column. No state is shared between tests.
Settlement settlement(const QString &uid, SettlementCodeENUM code, qint64 amount,
    const QDateTime &createdAt = utc(2, 8),
    SettlementStateENUM state = SettlementStateENUM::complete)
{
    Settlement s;
    s.settlementUid = uid;
    s.settlementCode = code;
    s.amount = amount;
    s.createdAt = createdAt;
    s.state = state;
    s.status = SettlementStatusENUM::captured;
    return s;
}

// Takes the settlement by value and returns the changed copy, so calls can be nested inside a
// list. The key is also used for the third field of the parameter.
Settlement withParameters(Settlement s, const QList<std::pair<QString, QString>> &parameters)
{
    for (const auto &[key, value] : parameters)
        s.parameters.append({ key, value, key, TenantPaymentMethodParameterTypeENUM::text });
    return s;
}

// "p1:-50000@10" is pre-payment p1 of -50000 created at 08:10; a trailing
// "~" marks one still in progress.
QList<Settlement> prePayments(const QString &spec)
{
    QList<Settlement> out;
    // For example "r1:10000@20~" loses its mark, then splits into r1 and 10000@20, giving an
    // unfinished settlement of 10000 created at 08:20. The parts are indexed directly, so an entry
    // must contain both ":" and "@".
    for (const QString &entry : spec.split(u' ', Qt::SkipEmptyParts)) {
        const bool inProgress = entry.endsWith(u'~');
        const QString text = inProgress ? entry.chopped(1) : entry;
        const QStringList uidAndRest = text.split(u':');
        const QStringList amountAndMinute = uidAndRest[1].split(u'@');
        // Refunds get the pre-payment code as well; only the positive sign sets them apart.
        out.append(settlement(uidAndRest[0], SettlementCodeENUM::prePayment,
            amountAndMinute[0].toLongLong(), utc(2, 8, amountAndMinute[1].toInt()),
            inProgress ? SettlementStateENUM::inProgress : SettlementStateENUM::complete));
    }
    return out;
}

// Keeps the order of the settlements, so comparing the uids also checks sorting.
QStringList uids(const QList<Settlement> &settlements)
{
    QStringList out;
    for (const Settlement &s : settlements)
        out.append(s.settlementUid);
    return out;
}

Order orderWith(QList<Settlement> settlements)
{
    Order order;
    order.settlements = std::move(settlements);
    return order;
}
} // namespace

class TestSalesSettlementRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void balanceAmount_data()
    {
        // The column types must match the streamed values exactly, which is why the plain numbers
        // in the rows are wrapped in qint64().
        QTest::addColumn<SettlementCodeENUM>("code");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<qint64>("credited");
        QTest::addColumn<qint64>("balance");

        // An invoice owes its amount less payments and credit: 100000 - 60000 - 0 = 40000.
        QTest::newRow("invoice owes the rest") << SettlementCodeENUM::invoice << qint64(100000)
                                               << qint64(60000) << qint64(0) << qint64(40000);
        QTest::newRow("invoice with credit") << SettlementCodeENUM::invoice << qint64(100000)
                                             << qint64(60000) << qint64(30000) << qint64(10000);
        // 100000 - 60000 - 50000 would be -10000; the balance stops at 0.
        QTest::newRow("overpaid invoice owes nothing, never below 0")
            << SettlementCodeENUM::invoice << qint64(100000) << qint64(60000) << qint64(50000)
            << qint64(0);
        QTest::newRow("unpaid invoice") << SettlementCodeENUM::invoice << qint64(100000)
                                        << qint64(0) << qint64(0) << qint64(100000);
        // Only invoices subtract. Paid and credited are filled here to show that they do not touch
        // a cash amount.
        QTest::newRow("cash is its amount whatever was paid")
            << SettlementCodeENUM::cash << qint64(25000) << qint64(99999) << qint64(500)
            << qint64(25000);
        // The lower limit of 0 belongs to invoices too, so a negative pre-payment is returned
        // unchanged.
        QTest::newRow("a pre-payment keeps its sign")
            << SettlementCodeENUM::prePayment << qint64(-50000) << qint64(0) << qint64(0)
            << qint64(-50000);
    }
    void balanceAmount()
    {
        QFETCH(SettlementCodeENUM, code);
        QFETCH(qint64, amount);
        QFETCH(qint64, paid);
        QFETCH(qint64, credited);
        Settlement s = settlement(u"s"_qs, code, amount);
        s.paymentAmount = paid;
        s.creditAmount = credited;
        QTEST(s.balanceAmount(), "balance");
    }

    void canDeleteSettlement_data()
    {
        QTest::addColumn<SettlementCodeENUM>("code");
        QTest::addColumn<SettlementStatusENUM>("status");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<bool>("deletable");

        using C = SettlementCodeENUM;
        using S = SettlementStatusENUM;
        // A captured settlement may be removed only for certain codes, which this loop and the
        // next one separate. A new code has to be put in one of the two lists.
        for (const C code : { C::cash, C::invoice, C::external_, C::foreignCash, C::vexagiftcard,
                 C::storecredit, C::prePayment, C::loyaltyPoints })
            QTest::addRow("captured %s", qPrintable(enumName(code)))
                << code << S::captured << QString() << true;
        // An unknown code falls on the refusing side when captured.
        for (const C code : { C::payexCard, C::adyenCard, C::payexGiftcard, C::vipps, C::unknown })
            QTest::addRow("captured %s is not", qPrintable(enumName(code)))
                << code << S::captured << QString() << false;
        // Being on a receipt blocks removal even for a code and status that would otherwise allow
        // it.
        QTest::newRow("captured cash on a receipt") << C::cash << S::captured << u"or1"_qs << false;
        // The card code is used because it is refused when captured, so permission here can only
        // come from the status.
        for (const S status : { S::new_, S::authorized, S::deleted, S::rejected, S::unknown })
            QTest::addRow("card %s", qPrintable(enumName(status)))
                << C::payexCard << status << QString() << true;
        QTest::newRow("authorized card on a receipt")
            << C::payexCard << S::authorized << u"or1"_qs << false;
        // The reverse choice: captured cash may be removed, so a refusal here can only come from
        // the status.
        for (const S status :
            { S::processing, S::refunded, S::partiallyRefunded, S::pendingRefund, S::failed,
                S::cancelledByMerchant, S::cancelledByUser, S::cancelledForce, S::denied })
            QTest::addRow("cash %s is not", qPrintable(enumName(status)))
                << C::cash << status << QString() << false;
    }
    void canDeleteSettlement()
    {
        QFETCH(SettlementCodeENUM, code);
        QFETCH(SettlementStatusENUM, status);
        QFETCH(QString, receipt);
        // The helper leaves the status as captured, so it has to be overwritten with the one from
        // the row. A blank receipt text means the settlement is on no receipt.
        Settlement s = settlement(u"s"_qs, code, 1000);
        s.status = status;
        s.orderReceiptUid = receipt;
        QTEST(s.canDeleteSettlement(), "deletable");
    }

    void prePaymentsAndRefunds_data()
    {
        QTest::addColumn<QString>("settlements");
        QTest::addColumn<QStringList>("open");
        QTest::addColumn<qint64>("totalPrePaid");

        // The two expected columns follow different rules. The open list pairs each refund with
        // one earlier pre-payment of the same size, while the total nets the amounts of all
        // completed pre-payments and refunds.
        QTest::newRow("a later refund cancels the pre-payment")
            << u"p1:-50000@10 r1:50000@20"_qs << QStringList() << qint64(0);
        // The refund at 08:10 comes before the pre-payment at 08:20, so p1 stays open. The total
        // is still 0, because it does not look at the time.
        QTest::newRow("a refund made earlier does not")
            << u"r1:50000@10 p1:-50000@20"_qs << QStringList { u"p1"_qs } << qint64(0);
        // The refund has to be strictly later; an equal time is not enough.
        QTest::newRow("nor one made at the same moment")
            << u"p1:-50000@10 r1:50000@10"_qs << QStringList { u"p1"_qs } << qint64(0);
        // One refund cancels one pre-payment: r1 takes p1 and leaves p2 open, and the total is
        // 10000 + 10000 - 10000 = 10000.
        QTest::newRow("only the earliest of two equal pre-payments")
            << u"p1:-10000@10 p2:-10000@20 r1:10000@30"_qs << QStringList { u"p2"_qs }
            << qint64(10000);
        // p1 stands last in the list but was created first, so it is the one cancelled.
        QTest::newRow("earliest by creation, not by list order")
            << u"p2:-10000@20 r1:10000@30 p1:-10000@10"_qs << QStringList { u"p2"_qs }
            << qint64(10000);
        // At 08:15 only p1 exists, so r1 cannot reach the later p2.
        QTest::newRow("a refund between two pre-payments cancels the first")
            << u"p1:-10000@10 r1:10000@15 p2:-10000@20"_qs << QStringList { u"p2"_qs }
            << qint64(10000);
        QTest::newRow("two refunds cancel two")
            << u"p1:-10000@10 p2:-10000@20 r1:10000@30 r2:10000@31"_qs << QStringList()
            << qint64(0);
        // Pairing needs the exact size. A refund of 5000 leaves p1 open as a whole, yet lowers the
        // total to 5000.
        QTest::newRow("a refund of another size cancels nothing")
            << u"p1:-10000@10 r1:5000@20"_qs << QStringList { u"p1"_qs } << qint64(5000);
        // The list comes back in order of creation, p1 before p2, and 30000 + 20000 is reported as
        // a positive 50000.
        QTest::newRow("open ones sorted by creation, total never negative")
            << u"p2:-20000@20 p1:-30000@10"_qs << QStringList { u"p1"_qs, u"p2"_qs }
            << qint64(50000);
        // r1 has the right size and time but is still in progress, so it neither cancels p1 nor
        // lowers the total. The zero entry is not listed as open.
        QTest::newRow("unfinished and zero settlements take no part")
            << u"p1:-10000@10 r1:10000@20~ z:0@5"_qs << QStringList { u"p1"_qs } << qint64(10000);
    }
    void prePaymentsAndRefunds()
    {
        QFETCH(QString, settlements);
        // The cash settlement added next is created at 09:00, later than every row entry. If its
        // code were ignored, it would act as a refund of 10000 and cancel p1 in rows such as the
        // one with a refund of another size.
        QList<Settlement> list = prePayments(settlements);
        // Other codes of the same amounts take no part.
        list.append(settlement(u"cash"_qs, SettlementCodeENUM::cash, 10000, utc(2, 9)));
        const Order order = orderWith(list);
        QTEST(QStringList(uids(order.completedPrePaymentSettlements())), "open");
        QTEST(order.totalPrePaidAmount(), "totalPrePaid");
    }

    void cardsThatPaidTheOrder()
    {
        using C = SettlementCodeENUM;
        // Covers what makes a card count: a complete settlement, a card code and a reference that
        // is not blank. The store credit s1 stands before the gift card p1 on purpose, to show how
        // the result is grouped.
        const Order order = orderWith({
            withParameters(settlement(u"g1"_qs, C::vexagiftcard, 1000),
                { { u"CVC"_qs, u"123"_qs }, { u"REFERENCE"_qs, u"6000-1 "_qs } }),
            // The same card again, and a blank one: nothing more.
            withParameters(settlement(u"g2"_qs, C::vexagiftcard, 1000),
                { { u"REFERENCE"_qs, u"6000-1 "_qs } }),
            withParameters(
                settlement(u"g3"_qs, C::payexGiftcard, 1000), { { u"REFERENCE"_qs, u"   "_qs } }),
            withParameters(
                settlement(u"g4"_qs, C::ostrel, 1000, utc(2, 8), SettlementStateENUM::inProgress),
                { { u"REFERENCE"_qs, u"not finished"_qs } }),
            withParameters(settlement(u"s1"_qs, C::storecredit, 1000),
                { { u"STORECREDIT_NUMBER"_qs, u"SC-9"_qs }, { u"REFERENCE"_qs, u"SC-REF"_qs } }),
            withParameters(settlement(u"p1"_qs, C::payexGiftcard, 1000),
                { { u"REFERENCE"_qs, u"7000-2"_qs } }),
        });
        // Gift cards come first and store credit after them, whatever the order of the
        // settlements. The first use of 6000-1 wins and keeps its CVC, and the trailing space
        // stays in the reference. s1 yields two entries, one for each of its two parameters.
        const QList<GiftcardMetaData> expected = {
            { u"6000-1 "_qs, ExtendedGiftcardExtensionCodeENUM::vexagiftcard, u"123"_qs },
            { u"7000-2"_qs, ExtendedGiftcardExtensionCodeENUM::payexGiftcard, std::nullopt },
            { u"SC-9"_qs, ExtendedGiftcardExtensionCodeENUM::storeCredit, std::nullopt },
            { u"SC-REF"_qs, ExtendedGiftcardExtensionCodeENUM::storeCredit, std::nullopt },
        };
        QCOMPARE(order.settlementGiftcardAndStoreCreditCardsMetaData(), expected);
        // An order paid in cash gives an empty list.
        QVERIFY(orderWith({ settlement(u"c"_qs, C::cash, 1000) })
                    .settlementGiftcardAndStoreCreditCardsMetaData()
                    .isEmpty());
    }

    void lastSettlementOfAReceipt()
    {
        using C = SettlementCodeENUM;
        // Sets the receipt and the settling time, which the common helper leaves out. An absent
        // time stands for a settlement that is not settled yet.
        const auto settled = [](Settlement s, const QString &receipt, std::optional<QDateTime> at) {
            s.orderReceiptUid = receipt;
            s.settledAt = at;
            return s;
        };
        // The creation times are all equal, so only settledAt can decide. Rounding at 12:00 and
        // cashback at 13:00 are later than the cash at 11:00 but do not count, and the one at
        // 14:00 belongs to another receipt.
        Order order = orderWith({
            settled(settlement(u"late-rounding"_qs, C::rounding, 1), u"or1"_qs, utc(2, 12)),
            settled(settlement(u"card"_qs, C::payexCard, 9000), u"or1"_qs, utc(2, 10)),
            settled(settlement(u"cash"_qs, C::cash, 1000), u"or1"_qs, utc(2, 11)),
            settled(settlement(u"cashback"_qs, C::cashback, -100), u"or1"_qs, utc(2, 13)),
            settled(settlement(u"unsettled"_qs, C::cash, 1000), u"or1"_qs, std::nullopt),
            settled(settlement(u"other"_qs, C::cash, 1000), u"or2"_qs, utc(2, 14)),
        });
        OrderItem line;
        line.orderReceiptUid = u"or1"_qs;
        // Of the candidates left, card at 10:00 and cash at 11:00, the later one is returned.
        QCOMPARE(order.getLastOrderItemReceiptSettlement(line)->settlementUid, u"cash"_qs);
        // A line without a receipt has no closing settlement, and neither has one whose receipt no
        // settlement carries.
        line.orderReceiptUid = QString();
        QVERIFY(!order.getLastOrderItemReceiptSettlement(line));
        line.orderReceiptUid = u"or3"_qs;
        QVERIFY(!order.getLastOrderItemReceiptSettlement(line));
    }

    void invoicesAndReceipts()
    {
        using C = SettlementCodeENUM;
        Settlement pendingInvoice
            = settlement(u"i1"_qs, C::invoice, 50000, utc(2, 8), SettlementStateENUM::inProgress);
        // Paid in full, so its balance is 20000 - 20000 = 0 and it cannot be the unpaid invoice.
        Settlement paidInvoice = settlement(u"i2"_qs, C::invoice, 20000);
        paidInvoice.paymentAmount = 20000;
        Settlement otherComplete = settlement(u"c1"_qs, C::cash, 100);
        // The cash settlement is complete and stands first, so a search that forgot the code would
        // return it.
        Order order = orderWith({ otherComplete, paidInvoice, pendingInvoice });
        // The invoice settlement must be complete, which rules out i1; the unpaid one is i1, still
        // in progress with 50000 open.
        QCOMPARE(order.invoiceSettlement()->settlementUid, u"i2"_qs);
        QCOMPARE(order.unpaidInvoiceSettlement()->settlementUid, u"i1"_qs);
        QVERIFY(!orderWith({ pendingInvoice, otherComplete }).invoiceSettlement());

        // Receipts R1, R1, -, R2 on the lines and R2, R3, - on the settlements.
        order.items.resize(4);
        // Repeats and blanks are mixed in so that both have to be dropped.
        const QStringList lineReceipts { u"R1"_qs, u"R1"_qs, QString(), u"R2"_qs };
        for (int i = 0; i < 4; ++i)
            order.items[i].orderReceiptUid = lineReceipts[i];
        order.settlements[0].orderReceiptUid = u"R2"_qs;
        order.settlements[1].orderReceiptUid = u"R3"_qs;
        // Receipts of the lines come first, then those of the settlements, each at its first
        // appearance. R2 occurs in both and is listed once.
        QCOMPARE(order.uniqueReceiptUids(), (QList<QString> { u"R1"_qs, u"R2"_qs, u"R3"_qs }));
        QVERIFY(order.hasMultipleReceipts());
    }

    void canEditAmount_data()
    {
        QTest::addColumn<TenantPaymentMethodAmountInputENUM>("amountInput");
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("cashback");
        QTest::addColumn<bool>("editable");

        using A = TenantPaymentMethodAmountInputENUM;
        // The amount may be typed unless the method forces the remainder, or demands exclusive use
        // without allowing cashback.
        QTest::newRow("free method") << A::none << false << false << true;
        QTest::newRow("autofilled may be changed")
            << A::autofillRemaining << false << false << true;
        // Cashback lifts the block of exclusive use, since more than the remainder may then be
        // paid.
        QTest::newRow("exclusive with cashback") << A::none << true << true << true;
        QTest::newRow("exclusive without cashback") << A::none << true << false << false;
        QTest::newRow("forced remainder") << A::forceRemaining << false << true << false;
        // Cashback does not lift a forced remainder, so that check outweighs the other two.
        QTest::newRow("forced remainder, exclusive with cashback")
            << A::forceRemaining << true << true << false;
    }
    void canEditAmount()
    {
        QFETCH(TenantPaymentMethodAmountInputENUM, amountInput);
        QFETCH(bool, exclusive);
        QFETCH(bool, cashback);
        OrderPaymentMethod method;
        method.amountInput = amountInput;
        method.requirements.requireExclusiveUse = exclusive;
        method.allowCashback = cashback;
        QTEST(method.canEditAmount(), "editable");
    }

    void minimumAmountsOfTheOtherMethods()
    {
        // Builds the wire form of a method, because the test has to pass through fromZaduCore() to
        // get methods that know about each other.
        const auto method = [](const char *name, wire::PaymentMethodCodeENUM code, qint64 minimum) {
            wire::OrderPaymentMethodResponseSchema m;
            m.name = QString::fromLatin1(name);
            m.paymentCode = code;
            m.minimumPaymentAmount = minimum;
            return m;
        };
        using W = wire::PaymentMethodCodeENUM;
        wire::OrderPaymentMethodListResponse answer;
        // The list holds a minimum of 0, two methods of the same code, and a code the client does
        // not know.
        answer.items = { method("Cash", W::cash, 0), method("Gift", W::vexagiftcard, 5000),
            method("Invoice", W::invoice, 10000), method("Invoice B", W::invoice, 2000),
            method("Swish", W::swish, 3000) };
        const auto list = OrderPaymentMethodListResponse::fromZaduCore(answer);
        // Returns the amounts in list order. The lambda refers to list, which outlives it in this
        // slot.
        const auto minimums = [&list](int i) {
            QList<qint64> amounts;
            for (const MinimumPaymentAmount &m : list.items[i].minimumPaymentAmounts().items)
                amounts.append(m.amount);
            return amounts;
        };
        // Cash leaves itself out and lists the other four in the order of the answer.
        QCOMPARE(minimums(0), (QList<qint64> { 5000, 10000, 2000, 3000 }));
        // Cash is missing here because a minimum of 0 is no minimum to report.
        QCOMPARE(minimums(1), (QList<qint64> { 10000, 2000, 3000 }));
        // Methods of one code never list each other.
        QCOMPARE(minimums(2), (QList<qint64> { 5000, 3000 }));
        // Invoice B leaves out both its own 2000 and the 10000 of the other invoice.
        QCOMPARE(minimums(3), (QList<qint64> { 5000, 3000 }));
        // A code the client does not know still counts as a code of its own.
        QCOMPARE(list.items[4].paymentCode, PaymentMethodCodeENUM::unknown);
        // The last entry is Invoice B, so the method with the unknown code does not list its own
        // 3000.
        QCOMPARE(list.items[4].minimumPaymentAmounts().items.last().paymentCode,
            PaymentMethodCodeENUM::invoice);
        // The sum adds up the listed minimums: 5000 + 10000 + 2000 + 3000 = 20000.
        QCOMPARE(list.items[0].minimumPaymentAmounts().sum(), 20000);
    }
};

// Registers the class with the test runner; the moc include has to follow the class, as its code
// uses the full definition.
ZADU_TEST(TestSalesSettlementRules)
#include "test_sales_settlement_rules.moc"
