// The touch sale's order-line body: the quantity controls as the sale
// allows them, clicked for real; the discount chip's text; the detail lines
// in their order; and the transaction labels by product kind.

#include "data/models/orders/order_line_model.h"
#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/lists/order_line_body.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

namespace {
// Takes the item by value and moves it in, so a caller can pass a temporary from bike() or a local
// it still needs. Everything else in the line keeps its default.
OrderLine lineOf(OrderItem item)
{
    OrderLine line;
    line.orderItem = std::move(item);
    return line;
}

// Sets no note, serial number or order links. The detail-line test relies on that: a body built
// from this item alone must list no details.
OrderItem bike()
{
    OrderItem item;
    item.name = QStringLiteral("City bike");
    item.quantityOrdered = 100;
    item.itemPrice = 899900;
    item.totalPrice = 899900;
    return item;
}
} // namespace

// Each test builds a body from lineOf(bike()) or calls a free text function. Qt Test finds the
// private slots by name and runs a test once per row of the slot with the same name plus "_data",
// so the two names must be changed together.
class TestOrderLineBody : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The language belongs to a shared instance, not to this object, and the labels expected
    // below, such as "Delivered from", are English. This slot runs once, before the first test.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theQuantityControlsFollowWhatTheSaleAllows()
    {
        // The counters are declared before the body because its callbacks hold references to them;
        // locals are destroyed in reverse order, so the counters outlive the body.
        int increases = 0;
        int decreases = 0;
        // Editing is allowed but increasing is not: both buttons must then exist, with just the
        // minus one reacting.
        GlobalListItemBodyOrderItem body(lineOf(bike()), std::nullopt,
            { .canEditQuantity = true,
                .canIncreaseQuantity = false,
                .canDecreaseQuantity = true,
                .onIncrease = [&increases] { ++increases; },
                .onDecrease = [&decreases] { ++decreases; } });
        body.resize(800, 120);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        QVERIFY(body.plusButton() && body.minusButton());
        // The click is sent to the centre of the button whatever its state; a disabled button
        // ignores it, so the counter stays at 0.
        QTest::mouseClick(body.plusButton(), Qt::LeftButton);
        QTest::mouseClick(body.minusButton(), Qt::LeftButton);
        QCOMPARE(increases, 0); // limited to one: plus is disabled
        QCOMPARE(decreases, 1);

        // Without canEditQuantity the buttons are not created at all, rather than disabled, so the
        // accessors return null. The item is the same bike as above, which shows that the option
        // decides this and not the product.
        GlobalListItemBodyOrderItem giftcard(
            lineOf(bike()), std::nullopt, { .canEditQuantity = false });
        QVERIFY(!giftcard.plusButton());
        QVERIFY(!giftcard.minusButton());
    }

    // The minus and plus are 28 by 28 times the size factor: in touch mode
    // they were left at the desktop's size under a finger.
    void theQuantityButtonsFollowTheSizeFactor_data()
    {
        // The column type must match the type named in QFETCH exactly, so both factors have to be
        // doubles.
        QTest::addColumn<double>("factor");
        QTest::newRow("desktop") << 1.0;
        QTest::newRow("touch mode") << AppSizesScaler::kTouchFactor;
    }
    void theQuantityButtonsFollowTheSizeFactor()
    {
        QFETCH(double, factor);
        // The factor is shared state and is set before the body is built, so that the body takes
        // its sizes from it.
        AppSizesScaler::instance().setFactor(factor);
        // A failing QVERIFY or QCOMPARE returns from the function early; the guard puts the factor
        // back on that path too. The body is declared later and so is destroyed while the factor
        // still applies.
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        GlobalListItemBodyOrderItem body(lineOf(bike()), std::nullopt,
            { .canEditQuantity = true, .canIncreaseQuantity = true, .canDecreaseQuantity = true });
        body.resize(800, 160);
        body.show();
        QVERIFY(QTest::qWaitForWindowExposed(&body));
        // Rounds to the nearest whole pixel: a factor of 1.2 would give 33.6 and so a side of 34.
        const int side = int(std::lround(28 * factor));
        // The casts give the list one element type. A null button stays null through the cast and
        // is caught by the QVERIFY before it is used.
        for (QWidget *button : { static_cast<QWidget *>(body.minusButton()),
                 static_cast<QWidget *>(body.plusButton()) }) {
            QVERIFY(button);
            QCOMPARE(button->size(), QSize(side, side));
        }
    }

    void marginsTakeThePricesPlaceWithoutMovingTheRow()
    {
        GlobalListItemBodyOrderItem prices(lineOf(bike()), std::nullopt, {});
        GlobalListItemBodyOrderItem margins(
            lineOf(bike()), std::nullopt, { .displayGrossProfit = true });
        // isVisible() is false for any child of a window that is not shown, so without showing
        // both bodies the check on the margins body would pass for the wrong reason.
        prices.show();
        margins.show();
        QVERIFY(prices.prices()->isVisible());
        QVERIFY(!margins.prices()->isVisible());
        // A hidden widget normally gives up its place in the layout. With this policy it keeps it,
        // which is what holds the row still.
        QVERIFY(margins.prices()->sizePolicy().retainSizeWhenHidden());
    }

    void theDiscountChipSaysWhatWasTakenOff_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("percentage");
        QTest::addColumn<QString>("text");
        // With a percentage of 0 the amount is written, in hundredths: 2500 becomes 25,00. The
        // decimal comma stays although the language is English.
        QTest::newRow("an amount") << qint64(2500) << qint64(0) << "- 25,00";
        QTest::newRow("a surcharge shows its size") << qint64(-2500) << qint64(0) << "- 25,00";
        // A percentage other than 0 takes precedence over the amount and is also in hundredths:
        // 1250 gives 12,50, while 1000 drops its empty decimals and gives 10.
        QTest::newRow("a percentage") << qint64(2500) << qint64(1250) << "- 12,50%";
        QTest::newRow("a whole percentage") << qint64(2500) << qint64(1000) << "- 10%";
    }
    void theDiscountChipSaysWhatWasTakenOff()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, percentage);
        QFETCH(QString, text);
        QCOMPARE(discountChipText(amount, percentage), text);
    }

    void theDetailLinesFollowInTheirOrder()
    {
        // The serial number is set before the credit link but is expected after it, so the order
        // comes from the body and not from how the item was filled.
        OrderItem item = bike();
        item.note = QStringLiteral("Gift wrap");
        item.serialnumber = QStringLiteral("SN-4471");
        OrderLinkType credit;
        credit.type = OrderLinkTypeResponseENUM::credit;
        credit.orderNumber = QStringLiteral("9001");
        item.orderLinks = { credit };
        GlobalListItemBodyOrderItem body(lineOf(item), std::nullopt, {});
        QCOMPARE(body.details(), QStringList({ "note", "credit", "serial" }));
        GlobalListItemBodyOrderItem plain(lineOf(bike()), std::nullopt, {});
        QVERIFY(plain.details().isEmpty());
    }

    void transactionLabelsDependOnTheProductKind_data()
    {
        using T = OrderItemWarehouseTransaction;
        // The enum travels through the table as an int and is cast back in the test, so the table
        // needs no metatype for it.
        QTest::addColumn<int>("transaction");
        QTest::addColumn<bool>("noStock");
        QTest::addColumn<QString>("label");
        // The first two rows differ in the noStock flag alone: the same transaction loses its
        // "from" when the product keeps no stock.
        QTest::newRow("delivered, no-stock product") << int(T::delivered) << true << "Delivered";
        QTest::newRow("delivered, stock product") << int(T::delivered) << false << "Delivered from";
        QTest::newRow("deliver later, stock product")
            << int(T::deliverLater) << false << "Reserved from";
        QTest::newRow("no delivery either way") << int(T::deliverNone) << false << "No delivery";
        QTest::newRow("received, stock product") << int(T::received) << false << "Received to";
        QTest::newRow("no receiving either way") << int(T::receiveNone) << true << "No receiving";
    }
    void transactionLabelsDependOnTheProductKind()
    {
        QFETCH(int, transaction);
        QFETCH(bool, noStock);
        QFETCH(QString, label);
        QCOMPARE(transactionLabel(OrderItemWarehouseTransaction(transaction), noStock), label);
    }
};

ZADU_TEST(TestOrderLineBody)
#include "test_order_line_body.moc"
