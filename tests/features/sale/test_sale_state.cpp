// The sale state's rules over orders built in the test: which statuses
// survive a later state, the order of the sale lines, and what a line may do.

#include "features/sale/sale_cubit/sale_state.h"
#include "test_registry.h"

#include "l10n/localizations.h"

#include <QTest>

namespace {

OrderLinkType link(OrderLinkTypeResponseENUM type, const QString &to)
{
    OrderLinkType l;
    l.type = type;
    l.orderItemUid = to;
    return l;
}

OrderItem item(const QString &uid, QList<OrderLinkType> links = {}, const QString &note = {})
{
    OrderItem i;
    i.orderItemUid = uid;
    i.productUid = QStringLiteral("product-") + uid;
    i.quantityOrdered = 100;
    i.orderLinks = std::move(links);
    i.note = note;
    return i;
}

SaleState withItems(QList<OrderItem> items)
{
    Order order;
    order.orderUid = QStringLiteral("order-1");
    order.type = OrderTypeENUM::order;
    order.items = std::move(items);
    SaleState state;
    state.order = AsyncData<Order>::complete(order);
    return state;
}

QString describe(const QList<OrderLine> &lines)
{
    QStringList parts;
    for (const auto &line : lines) {
        const char *kind = "?";
        switch (line.lineType) {
        case OrderLineType::product:
            kind = "product";
            break;
        case OrderLineType::insurance:
            kind = "insurance";
            break;
        case OrderLineType::service:
            kind = "service";
            break;
        case OrderLineType::freightService:
            kind = "freight";
            break;
        case OrderLineType::note:
            kind = "note";
            break;
        }
        QString part = QLatin1String(kind) + u':' + line.orderItem.orderItemUid;
        if (!line.packageComponentLines.isEmpty())
            part += u'[' + describe(line.packageComponentLines) + u']';
        parts << part;
    }
    return parts.join(u' ');
}

} // namespace

class TestSaleState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void operationStatusesLastOneState()
    {
        SaleState s;
        s = s.copyWith({ .orderParkState = AsyncState<Order>::failed(QStringLiteral("nei")),
            .printOrderAsPdfState = AsyncState<>::complete(),
            .receiptWithSettlementsInProgress = Wrapped<ReceiptResponse> { ReceiptResponse {} },
            .returnMode = true });
        s = s.copyWith({ .orderNoteUpdateState = AsyncState<>::complete() });
        QVERIFY(s.orderParkState.isIdle());
        QVERIFY(s.printOrderAsPdfState.isComplete());
        QVERIFY(!s.receiptWithSettlementsInProgress);
        QVERIFY(s.returnMode);
    }

    void orderLines_data()
    {
        QTest::addColumn<QList<OrderItem>>("items");
        QTest::addColumn<bool>("pack");
        QTest::addColumn<QString>("lines");
        using L = OrderLinkTypeResponseENUM;
        const QList<OrderItem> freight
            = { item(QStringLiteral("a"), { link(L::hasFreightService, QStringLiteral("f")) },
                    QStringLiteral("til døra")),
                  item(QStringLiteral("f"), { link(L::freightService, QStringLiteral("a")) },
                      QStringLiteral("fraktnotat")) };
        QTest::newRow("freight, its note, then the item's note")
            << freight << false << "product:a freight:f note:f note:a";
        const QList<OrderItem> package
            = { item(QStringLiteral("p"),
                    { link(L::packageComponent, QStringLiteral("c1")),
                        link(L::packageComponent, QStringLiteral("c2")) }),
                  item(QStringLiteral("c1"), { link(L::package, QStringLiteral("p")) }),
                  item(QStringLiteral("c2"), { link(L::package, QStringLiteral("p")) }) };
        QTest::newRow("components after their package")
            << package << false << "product:p product:c1 product:c2";
        QTest::newRow("components inside their package")
            << package << true << "product:p[product:c1 product:c2]";
        const QList<OrderItem> insured
            = { item(QStringLiteral("a"), { link(L::insured, QStringLiteral("i")) }),
                  item(QStringLiteral("i"), { link(L::insurance, QStringLiteral("a")) }) };
        QTest::newRow("insurance under the insured item")
            << insured << false << "product:a insurance:i";
    }
    void orderLines()
    {
        QFETCH(QList<OrderItem>, items);
        QFETCH(bool, pack);
        QFETCH(QString, lines);
        QCOMPARE(describe(withItems(items).getOrderLines(pack)), lines);
    }

    void noOrderNoLines()
    {
        const SaleState s;
        QVERIFY(s.getOrderLines().isEmpty());
        QVERIFY(!s.canPark());
        QVERIFY(!s.hasOpenOrder());
        QCOMPARE(s.orderTypeLabel(), QString());
    }

    void quantityLimitedToOne_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<bool>("canIncrease");
        QTest::addColumn<bool>("canDecrease");
        QTest::newRow("1") << qint64(100) << false << true;
        QTest::newRow("-1") << qint64(-100) << true << false;
        QTest::newRow("0") << qint64(0) << true << true;
    }
    void quantityLimitedToOne()
    {
        QFETCH(qint64, quantity);
        QFETCH(bool, canIncrease);
        QFETCH(bool, canDecrease);
        OrderLine line;
        line.orderItem = item(QStringLiteral("a"));
        line.orderItem.quantityOrdered = quantity;
        const SaleState s = withItems({ line.orderItem });
        QCOMPARE(s.orderLineCanIncreaseQuantity(line), canIncrease);
        QCOMPARE(s.orderLineCanDecreaseQuantity(line), canDecrease);
    }

    void missingCustomerInfoText_data()
    {
        QTest::addColumn<QList<MissingCustomerInfo>>("missing");
        QTest::addColumn<QString>("text");
        QTest::newRow("a customer at all")
            << QList { MissingCustomerInfo::all }
            << "A customer is required on sale of this product. Do you want to add a customer now?";
        QTest::newRow("all and e-mail")
            << QList { MissingCustomerInfo::email, MissingCustomerInfo::all }
            << "A customer with the following information is required on sale of this product: "
               "E-mail\n\nDo you want to add a customer now?";
    }
    void missingCustomerInfoText()
    {
        QFETCH(QList<MissingCustomerInfo>, missing);
        QFETCH(QString, text);
        QCOMPARE(::missingCustomerInfoText(false, false, missing), text);
    }
};

ZADU_TEST(TestSaleState)
#include "test_sale_state.moc"
