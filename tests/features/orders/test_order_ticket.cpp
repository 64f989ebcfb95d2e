// The order ticket's rules: payments grouped by receipt with a pre-payment
// on the line it paid, the gift card mask, where a line's goods come from,
// the delivered-out and price cells, the reveal icons that move nothing and
// the kit's displays of what they reveal.

#include "data/models/orders/order_model.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "features/orders/order_details_open/order_ticket/order_ticket_table.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "picture_difference.h"
#include "test_registry.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/lists/gross_profit_widget.h"
#include "ui/lists/order_reservation_texts.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>

#include <QMap>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

namespace {

// Runs Qt Test cases over the order ticket, first its text and amount rules through data tables,
// then real widgets. The helpers build payments and lines and flatten results to strings, so one
// comparison covers grouping, order and wording. A widget case fills an order, gives the state a
// finished stock answer, constructs the ticket and then reads its rows, pixels, geometry or the
// callbacks it made. Language, theme setting and size factor are shared by the whole process, so a
// case that changes one must put it back before the next case runs.
Settlement settlement(const QString &uid, SettlementCodeENUM code, qint64 amount,
    const QString &receipt, int minute, SettlementStateENUM state = SettlementStateENUM::complete)
{
    Settlement s;
    s.settlementUid = uid;
    s.settlementCode = code;
    s.amount = amount;
    s.orderReceiptUid = receipt;
    s.state = state;
    s.settlementName = uid;
    s.createdAt = QDateTime(QDate(2026, 3, 5), QTime(10, minute), Qt::UTC);
    return s;
}

// Each line as "uid" or "uid+prepayment uid".
QStringList shape(const QList<GroupedOrderSettlement> &lines)
{
    QStringList out;
    // The pre-payment is read only where the line has one. A card payment merged with its
    // pre-payment becomes "card+pre", so the expected lists check the pairing and the order of
    // lines in the same comparison.
    for (const auto &l : lines)
        out << (l.prePaymentSettlement
                ? l.settlement.settlementUid + u'+' + l.prePaymentSettlement->settlementUid
                : l.settlement.settlementUid);
    return out;
}

// A line of the kinds the pictures are compared for; two of each, so that
// both of the alternate backgrounds are seen.
OrderItem ticketLineOfKind(const QString &kind, int i)
{
    OrderItem item;
    item.orderItemUid = QStringLiteral("%1-%2").arg(kind).arg(i);
    item.sku = QString::number(4100 + i);
    item.name = kind == u"long name"
        ? QStringLiteral("Sykkelhjelm med lys foran og bak, refleks og justerbar nakkestropp %1")
              .arg(i)
        : QStringLiteral("Sykkelhjelm %1").arg(i);
    item.quantityOrdered = 100 + i * 50;
    item.itemPrice = 49900;
    // Multiplying before dividing keeps the half piece: 49900 * 150 / 100 is 74850, while 150 /
    // 100 first would truncate to 1 and give 49900.
    item.totalPrice = item.itemPrice * item.quantityOrdered / 100;
    item.warehouseName = QStringLiteral("Sentrallager");
    item.productType = ProductTypeENUM::stock;
    // The whole quantity starts as reserved and undelivered. The branches below override this, so
    // they must stay after it, and a kind that matches no branch, such as "plain" or "long name",
    // keeps these values.
    item.quantityReserved = item.quantityOrdered;
    item.tenantUserDisplayName = QStringLiteral("Kari");
    if (kind == u"discounted") {
        item.totalDiscountAmount = 5000;
        item.totalPrice -= 5000;
    } else if (kind == u"delivered") {
        // The quantity moves from reserved to delivered rather than being added, so the two still
        // sum to what was ordered.
        item.quantityReserved = 0;
        item.quantityDelivered = item.quantityOrdered;
    } else if (kind == u"return") {
        item.quantityOrdered = -100;
        item.quantityReserved = 0;
        item.totalPrice = -item.itemPrice;
    } else if (kind == u"note") {
        item.note
            = QStringLiteral("Pakkes inn som gave, med et kort som sier gratulerer med dagen, "
                             "og sendes til mormor %1")
                  .arg(i);
    } else if (kind == u"paid" || kind == u"refunded") {
        // The line is tied to its payment by this receipt uid, which must match the one the
        // settlements are built with. "paid" and "refunded" lines are identical here; the sign of
        // the card amount, chosen by the test that builds the settlements, makes the difference.
        item.orderReceiptUid = QStringLiteral("receipt-1");
    }
    return item;
}

// Flattens styled text parts through the same builder that displays use, so the tests compare
// wording and line breaks without depending on the styles.
QString plain(const QList<SimpleTextSpanItem> &parts)
{
    RichTextBuilder b { .parts = parts };
    return b.plainText();
}

} // namespace

using S = SettlementCodeENUM;

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the slot with the same name before it. The names must therefore match exactly. Each row runs
// the test function afresh, but the singletons it touches carry over from row to row.
class TestOrderTicket : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected texts in this class are English, so the language is set once before the first
    // test. A test that switches language has to come back to "en" itself.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // The rows vary one condition of pairing at a time: same receipt, both complete, a negative
    // pre-payment and an amount that cancels it. The input order is sometimes reversed against the
    // minutes, so a result that merely kept the input order would fail.
    void paymentsAreGroupedByReceipt_data()
    {
        QTest::addColumn<QList<Settlement>>("input");
        QTest::addColumn<QStringList>("expected");
        // All conditions hold: both are complete on receipt r1, and 5000 and -5000 cancel, so the
        // two payments become one line.
        QTest::newRow("a pre-payment on the settlement it paid")
            << QList { settlement("card", S::payexCard, 5000, "r1", 1),
                   settlement("pre", S::prePayment, -5000, "r1", 2) }
            << QStringList { "card+pre" };
        // Amounts and receipt match as in the row above; the card's inProgress state alone keeps
        // the two apart.
        QTest::newRow("not complete: two lines") << QList {
            settlement("card", S::payexCard, 5000, "r1", 1, SettlementStateENUM::inProgress),
            settlement("pre", S::prePayment, -5000, "r1", 2)
        } << QStringList { "card", "pre" };
        // Two pre-payments of the same amount have nothing to pair with. The one at minute 5 is
        // given first, yet p1 at minute 3 must come out ahead of it.
        QTest::newRow("two pre-payments stay two, by time")
            << QList { settlement("p2", S::prePayment, -100, "r1", 5),
                   settlement("p1", S::prePayment, -100, "r1", 3) }
            << QStringList { "p1", "p2" };
        // The amounts would cancel, but the cash has an empty receipt uid and the pre-payment has
        // r2. A payment without a receipt joins no group, so it stays a line of its own.
        QTest::newRow("no receipt: alone beside a matching pre-payment")
            << QList { settlement("cash", S::cash, 5000, "", 1),
                   settlement("pre", S::prePayment, -5000, "r2", 2) }
            << QStringList { "cash", "pre" };
        // The pre-payment of -5000 passes over a, whose 2000 does not cancel it, and takes b with
        // 5000. The pair then sorts by b's minute 1, ahead of a at minute 4, although a was given
        // first.
        QTest::newRow("the first matching amount pairs; the rest by time") << QList {
            settlement("a", S::cash, 2000, "r1", 4), settlement("b", S::cash, 5000, "r1", 1),
            settlement("pre", S::prePayment, -5000, "r1", 2)
        } << QStringList { "b+pre", "a" };
        // The two amounts cancel here as well, but with the signs swapped. Pairing must therefore
        // look at the sign of the pre-payment and not just at a sum of zero.
        QTest::newRow("a positive pre-payment pairs with nothing")
            << QList { settlement("card", S::payexCard, -5000, "r1", 1),
                   settlement("pre", S::prePayment, 5000, "r1", 2) }
            << QStringList { "card", "pre" };
        QTest::newRow("none") << QList<Settlement> {} << QStringList {};
    }
    void paymentsAreGroupedByReceipt()
    {
        QFETCH(QList<Settlement>, input);
        QFETCH(QStringList, expected);
        QCOMPARE(shape(getGroupedOrderSettlements(input)), expected);
    }

    // The mask keeps the length of the number. Sixteen digits leave the last four readable after
    // twelve stars, while seven and three digits leave only the last one, so a short number is not
    // mostly given away. A single digit stays as it is, and an empty number stays empty.
    void giftCardNumbersAreMasked_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("masked");
        QTest::newRow("16") << "1234567890123456"
                            << "************3456";
        QTest::newRow("7") << "1234567"
                           << "******7";
        QTest::newRow("3") << "123"
                           << "**3";
        QTest::newRow("1") << "9"
                           << "9";
        QTest::newRow("empty") << ""
                               << "";
    }
    void giftCardNumbersAreMasked()
    {
        QFETCH(QString, number);
        QFETCH(QString, masked);
        QCOMPARE(maskGiftCardNumber(number), masked);
    }

    // The enum travels as an int column and is cast back in the test. Values streamed into a row
    // must have exactly the column's type, which is why the delivered quantities are written as
    // qint64(0) and not as a plain 0.
    void reservationTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("listView");
        QTest::addColumn<bool>("withStock");
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<QString>("expected");
        const int none = int(SalesReservationTypeENUM::none);
        const int po = int(SalesReservationTypeENUM::purchaseorder);
        const int request = int(SalesReservationTypeENUM::requestPurchaseorder);
        // A stock of 300 hundredths reads as "3 pcs". Outside the list view the stock goes on a
        // line of its own below the warehouse; the next row has the same input on one line.
        QTest::newRow("warehouse with stock")
            << none << false << true << qint64(0) << "Main\n(3 pcs in stock)";
        QTest::newRow("one line in list view")
            << none << true << true << qint64(0) << "Main (3 pcs in stock)";
        // Stock is given here too, but with 200 of 200 delivered nothing is left to take from the
        // warehouse, so the text must leave the stock out.
        QTest::newRow("fully delivered: no stock")
            << none << false << true << qint64(200) << "Main";
        QTest::newRow("no stock given") << none << false << false << qint64(0) << "Main";
        QTest::newRow("purchase order, nothing known")
            << po << false << false << qint64(0)
            << "Purchase order\nSent to supplier - Unconfirmed";
        // The list view drops the "Sent to supplier" part as well as the line break, so this is
        // not simply the previous text joined on one line.
        QTest::newRow("purchase order in list view")
            << po << true << false << qint64(0) << "Purchase order - Unconfirmed";
        QTest::newRow("request") << request << false << false << qint64(0)
                                 << "Purchase order request";
    }
    void reservationTexts()
    {
        QFETCH(int, type);
        QFETCH(bool, listView);
        QFETCH(bool, withStock);
        QFETCH(qint64, delivered);
        QFETCH(QString, expected);
        OrderItem item;
        item.reservationType = SalesReservationTypeENUM(type);
        item.warehouseName = QStringLiteral("Main");
        item.quantityOrdered = 200;
        // Reserved is what has not been delivered, so the line's quantities always add up to 200.
        // In the fully delivered row this becomes 200 - 200 = 0.
        item.quantityReserved = 200 - delivered;
        item.quantityDelivered = delivered;
        item.productType = ProductTypeENUM::stock;
        // The stock quantity is left unset unless the row asks for it. Not given is a different
        // case from a stock of zero, so it must not be filled with 0 here.
        ReservationInfoOptions options { .isListView = listView };
        if (withStock)
            options.stockQuantity = 300;
        QCOMPARE(plain(reservationInfoSpans(item, options)), expected);
    }

    // The stock beside the warehouse is one sentence in each language: a
    // German noun keeps its capital ("auf Lager", not "auf lager").
    void reservationStockInEachLanguage_data()
    {
        // The stock is 250 hundredths so that the text needs a decimal. It reads "2,5" with a
        // comma in all seven languages, English included: the words follow the language, but the
        // decimal sign does not.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("da") << "da" << QStringLiteral("Main (2,5 stk. på lager)");
        QTest::newRow("de") << "de" << QStringLiteral("Main (2,5 Stk. auf Lager)");
        QTest::newRow("en") << "en" << QStringLiteral("Main (2,5 pcs in stock)");
        QTest::newRow("fi") << "fi" << QStringLiteral("Main (2,5 kpl varastossa)");
        QTest::newRow("nb") << "nb" << QStringLiteral("Main (2,5 stk. på lager)");
        QTest::newRow("nn") << "nn" << QStringLiteral("Main (2,5 stk. på lager)");
        QTest::newRow("sv") << "sv" << QStringLiteral("Main (2,5 st. i lager)");
    }
    void reservationStockInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        OrderItem item;
        item.reservationType = SalesReservationTypeENUM::none;
        item.warehouseName = QStringLiteral("Main");
        item.quantityOrdered = 200;
        item.quantityReserved = 200;
        item.productType = ProductTypeENUM::stock;
        Localization::instance().setLanguageCode(language);
        // The text is built into a string while the row's language is active, since the words are
        // looked up when the parts are made.
        const QString shown
            = plain(reservationInfoSpans(item, { .isListView = true, .stockQuantity = 250 }));
        // English comes back before the comparison and not after it: a failing QCOMPARE returns
        // from the function at once, and the language would then leak into the tests that follow.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QCOMPARE(shown, expected);
    }

    // The purchase order's number, once it has one, sits between the two.
    void aNumberedPurchaseOrderShowsItsNumber()
    {
        OrderItem item;
        item.reservationType = SalesReservationTypeENUM::purchaseorder;
        item.quantityOrdered = 200;
        item.quantityReserved = 200;
        item.productType = ProductTypeENUM::stock;
        item.reservationDetails.purchaseOrder
            = SalesReservationPurchaseOrder { .purchaseOrderNumber = QStringLiteral("1042") };
        QCOMPARE(plain(reservationInfoSpans(item, { .isListView = true })),
            QStringLiteral("Purchase order 1042 - Unconfirmed"));
    }

    // The first two rows have amounts that do not divide evenly, to pin down the rounding. 999 *
    // 150 / 100 is 1498.5 and must give 1498; for -150 it is -1498.5 and must give -1498, not the
    // -1499 that rounding down would give. An empty delivered text stands for the check.
    void cellsOfALine_data()
    {
        QTest::addColumn<qint64>("ordered");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("delivered");
        QTest::addColumn<qint64>("reserved");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("deliveredText");
        QTest::newRow("1.5 with 1 delivered and 0.5 reserved")
            << qint64(150) << qint64(999) << qint64(100) << qint64(50) << qint64(1498) << "1 / 1";
        QTest::newRow("a return line truncates toward zero")
            << qint64(-150) << qint64(999) << qint64(0) << qint64(0) << qint64(-1498) << "-";
        QTest::newRow("fully delivered shows the check")
            << qint64(200) << qint64(1000) << qint64(200) << qint64(0) << qint64(2000) << "";
    }
    void cellsOfALine()
    {
        QFETCH(qint64, ordered);
        QFETCH(qint64, price);
        QFETCH(qint64, delivered);
        QFETCH(qint64, reserved);
        QFETCH(qint64, amount);
        QFETCH(QString, deliveredText);
        OrderItem item;
        item.quantityOrdered = ordered;
        item.itemPrice = price;
        item.quantityDelivered = delivered;
        item.quantityReserved = reserved;
        item.productType = ProductTypeENUM::stock;
        // Both functions are called on the class with just the item, so no ticket widget, order or
        // theme is needed to test them.
        QCOMPARE(OrderTicketTableWidget::undiscountedAmount(item), amount);
        QCOMPARE(OrderTicketTableWidget::deliveredText(item), deliveredText);
    }

    // The product cell as drawn: "sn" and "ref" as text badges before their
    // values, a package component's arrow turned about its vertical axis,
    // and a picture with a gallery that opens it (a plain picture before).
    void theProductCellDrawsItsBadgesAndOpensThePictures()
    {
        Order order;
        order.orderNumber = QStringLiteral("1");
        OrderItem item;
        item.orderItemUid = QStringLiteral("line-1");
        item.productUid = QStringLiteral("product-1");
        item.name = QStringLiteral("Kanne");
        item.quantityOrdered = 100;
        item.serialnumber = QStringLiteral("SN-77");
        // The reference is not a field of the item but a property found by its key, so the key
        // must be spelled as here for the second badge to appear.
        OrderProductLinePropertyResponse reference;
        reference.key = QStringLiteral("ORDERITEM_REFERENCE");
        reference.value = QStringLiteral("REF-5");
        item.properties << reference;
        item.coverImage.mainUrl = QStringLiteral("https://images.example/kanne.png");
        // The link of type package is what makes isPackageComponent() true for the item, and with
        // it the arrow icon in the cell.
        OrderLinkType link;
        link.type = OrderLinkTypeResponseENUM::package;
        item.orderLinks << link;
        order.items << item;
        OrderDetailsOpenState state;
        // The stock answer is complete but empty, so the ticket is laid out as loaded rather than
        // waiting for stock.
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        // The callback below writes to this list by reference, so the list is declared before the
        // ticket and outlives it.
        QList<OrderItem> opened;
        OrderTicketActions actions;
        actions.onOpenImages = [&opened](OrderItem line) { opened << line; };
        OrderTicketTableWidget ticket(order, state, actions, false);
        ticket.resize(900, 400);
        ticket.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticket));
        // A row is normally drawn from data without a widget of its own in place. Showing the row
        // puts its real widget there, which is needed before its children can be looked up and
        // clicked.
        QWidget *line = ticket.lines()->showRow(0);
        QVERIFY(line);
        QStringList badges;
        for (auto *badge : line->findChildren<GlobalTextIconWidget *>())
            badges << badge->text();
        // The comparison covers the order and the number of badges as well as their text: the
        // serial number comes first, and no other text badge may appear in the line.
        QCOMPARE(badges, (QStringList { "SN", "REF" }));
        QVERIFY(line->findChild<QWidget *>("serialNumber"));
        QVERIFY(line->findChild<QWidget *>("reference"));
        QVERIFY(item.isPackageComponent());
        QVERIFY(line->findChild<QWidget *>("packageComponentIcon"));
        auto *image = line->findChild<QWidget *>("productImageButton");
        QVERIFY(image);
        QTest::mouseClick(image, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().productUid, item.productUid);
    }

    // An invoice's due date reads as a date and opens its change, whatever
    // type the backend gives the parameter; a value that is no date shows as
    // it came and opens nothing.
    void theDueDateReadsAsADate_data()
    {
        // The same date is given under three parameter types and must read and open alike in all
        // of them, so the value decides and not the type. The expected text comes from formatDate,
        // which keeps the rows valid if the date format changes.
        QTest::addColumn<TenantPaymentMethodParameterTypeENUM>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("opens");
        using T = TenantPaymentMethodParameterTypeENUM;
        QTest::newRow("a date") << T::date << "2027-01-27T00:00:00Z"
                                << formatDate(QDateTime(QDate(2027, 1, 27), QTime(), Qt::UTC))
                                << true;
        QTest::newRow("a text") << T::text << "2027-01-27T00:00:00Z"
                                << formatDate(QDateTime(QDate(2027, 1, 27), QTime(), Qt::UTC))
                                << true;
        QTest::newRow("no type") << T::unknown << "2027-01-27T00:00:00Z"
                                 << formatDate(QDateTime(QDate(2027, 1, 27), QTime(), Qt::UTC))
                                 << true;
        // "soon" does not parse as a date, so it is shown unchanged and the click must not call
        // the callback.
        QTest::newRow("no date") << T::text << "soon"
                                 << "soon" << false;
    }
    void theDueDateReadsAsADate()
    {
        QFETCH(TenantPaymentMethodParameterTypeENUM, type);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(bool, opens);
        Order order;
        order.orderNumber = QStringLiteral("300006");
        Settlement invoice = settlement("invoice", S::invoice, 649500, "r1", 5);
        SettlementParameterResponse due;
        // The parameter is recognised by this key. Its type varies by row and its name is only the
        // label shown before the value.
        due.key = QStringLiteral("DUE_DATE");
        due.name = QStringLiteral("Due date");
        due.value = value;
        due.type = type;
        invoice.parameters << due;
        order.settlements << invoice;
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        // Each call of the callback adds the date it was handed, so the list tells both how often
        // the change was asked for and with which current value.
        QList<QDateTime> asked;
        OrderTicketActions actions;
        actions.onChangeDueDate = [&asked](QString, QDateTime current) { asked << current; };
        OrderTicketTableWidget ticket(order, state, actions, false);
        ticket.resize(900, 400);
        ticket.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticket));
        auto *parameter = ticket.findChild<RichTextParagraph *>(QStringLiteral("dueDateParameter"));
        QVERIFY(parameter);
        QCOMPARE(parameter->text(), QStringLiteral("Due date: ") + shown);
        // The date is the last run: a click well into the text's end reaches it.
        const int textWidth = QFontMetrics(parameter->font()).horizontalAdvance(parameter->text());
        // The click goes to 85 percent of the measured text, since the label "Due date: " fills
        // the start of it. For a text 200 wide that is x = 170. The bound of width - 1 keeps the
        // point inside the widget if the text is wider than its paragraph.
        const QPoint onTheDate(
            std::min(parameter->width() - 1, textWidth * 85 / 100), parameter->height() / 2);
        QTest::mouseClick(parameter, Qt::LeftButton, {}, onTheDate);
        // The count is compared first, so reading the first entry below is valid only because
        // exactly one call is known to have been made. A value that is no date must leave the list
        // empty.
        QCOMPARE(asked.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(asked.constFirst(), QDateTime(QDate(2027, 1, 27), QTime(), Qt::UTC));
    }

    // A line is drawn in a room of its own height: lines of one shape share a
    // measured height, so each line's room must equal what its own widget asks
    // for, at any width, whatever parts it has.
    void everyLineGetsTheHeightItsWidgetAsks_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 520;
        QTest::newRow("dialog") << 900;
        QTest::newRow("wide") << 1500;
    }
    void everyLineGetsTheHeightItsWidgetAsks()
    {
        QFETCH(int, width);
        Order order;
        order.orderNumber = QStringLiteral("1");
        order.settleState = OrderSettleStateENUM::complete;
        for (int i = 0; i < 24; ++i) {
            OrderItem item;
            item.orderItemUid = QStringLiteral("line-%1").arg(i);
            item.sku = QString::number(1000 + i);
            item.name = i % 5 == 0
                ? QStringLiteral("A product whose name runs on and on, long enough to wrap %1")
                      .arg(i)
                : QStringLiteral("Product %1").arg(i);
            item.quantityOrdered = i % 4 == 0 ? 150 : 100;
            item.itemPrice = 1000 * (i + 1);
            item.totalPrice = item.itemPrice;
            item.totalDiscountAmount = i % 3 == 0 ? 100 : 0;
            item.warehouseName = QStringLiteral("Main");
            item.productType = ProductTypeENUM::stock;
            // Odd lines are fully delivered and even ones fully reserved, so exactly one of the
            // two quantities is set on each line.
            item.quantityDelivered = i % 2 ? item.quantityOrdered : 0;
            item.quantityReserved = i % 2 ? 0 : item.quantityOrdered;
            if (i % 6 == 1)
                item.serialnumber = QStringLiteral("SN-%1").arg(i);
            if (i % 7 == 2)
                item.note = QStringLiteral("Gift wrap, please, and a card that says hello");
            if (i % 4 == 3)
                item.tenantUserDisplayName = QStringLiteral("Kari");
            order.items << item;
        }
        order.settlements << settlement("card", S::payexCard, 5000, "r1", 1)
                          << settlement("cash", S::cash, 700, "r1", 2)
                          << settlement("failed", S::payexCard, 100, "", 3,
                                 SettlementStateENUM::terminated);
        // A payment whose name wraps in the narrow ticket only.
        Settlement named = settlement("named", S::cash, 800, "r2", 4);
        named.settlementName = QStringLiteral(
            "Kontant i kassen ved inngangen til butikken, talt opp av to ansatte ved dagens slutt "
            "og lagt i safen");
        order.settlements << named;
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        OrderTicketTableWidget ticket(order, state, {}, false);
        // Measured first at another width: what a shape's height holds for
        // at one width must not be taken for another.
        const int other = width == 900 ? 520 : 900;
        for (auto *rows : { ticket.lines(), ticket.payments() })
            for (int row = 0; row < rows->rowCount(); ++row)
                rows->rowHeight(row, other);
        for (auto *rows : { ticket.lines(), ticket.payments() }) {
            for (int row = 0; row < rows->rowCount(); ++row) {
                QWidget *widget = rows->rowWidget(row);
                // The left side is the view's answer, which may come from a height shared by lines
                // of one shape; the right side asks this row's own widget. The message names the
                // view and the row, since a bare failure would not say which of them differs.
                QVERIFY2(rows->rowHeight(row, width) == widget->heightForWidth(width),
                    qPrintable(QStringLiteral("%1 row %2").arg(rows->objectName()).arg(row)));
            }
        }
    }

    // A line or a payment drawn from its data is its widget's picture, pixel
    // for pixel, in both looks and in touch mode, also where the ticket's
    // rows were measured at another width before it was shown (as a page
    // lays it out before it has its own size); the rows whose parts only
    // their widgets draw are painted from their widgets.
    void aDrawnRowIsItsWidgetsPicture_data()
    {
        // Each row picks a look, touch mode, a ticket width and a kind of line. The drawn column
        // says whether paintRow is expected to manage from the data alone; where it is false the
        // pixels must still match, but by way of the widget.
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<int>("measuredFirstAt"); // a row width; 0 for none
        const int light = int(DizevaThemeSetting::zaduDefault);
        const int partner = int(DizevaThemeSetting::vorozorAzovavi);
        const QStringList kinds { "plain", "discounted", "delivered", "return", "note", "long name",
            "paid", "refunded" };
        // Each of the eight kinds gets three rows: the light look, the partner look at a wider
        // size, and touch mode. The rows after the loop add the narrow case, the parts left to the
        // widgets and the earlier measurements at another width.
        for (const QString &kind : kinds) {
            QTest::addRow("%s", qPrintable(kind)) << light << false << 900 << kind << true << 0;
            QTest::addRow("%s, partner look", qPrintable(kind))
                << partner << false << 1200 << kind << true << 0;
            QTest::addRow("%s, touch mode", qPrintable(kind))
                << light << true << 900 << kind << true << 0;
        }
        QTest::newRow("touch mode, partner look, narrow")
            << partner << true << 560 << "discounted" << true << 0;
        QTest::newRow("a serial number is the widget's")
            << light << false << 900 << "serial" << false << 0;
        QTest::newRow("a campaign is the widget's")
            << light << false << 900 << "campaign" << false << 0;
        QTest::newRow("a revealed gross profit is the widget's")
            << partner << false << 900 << "gross" << false << 0;
        // The rows are measured at 600 and then shown in a ticket 1200 wide. A height or layout
        // kept from the first width would show up as a difference in the picture.
        QTest::newRow("measured narrower first")
            << light << false << 1200 << "plain" << true << 600;
        QTest::newRow("measured wider first, discounted")
            << light << false << 900 << "discounted" << true << 1180;
        QTest::newRow("measured narrower first, paid, touch mode")
            << partner << true << 900 << "paid" << true << 540;
        QTest::newRow("measured wider first, a serial number is the widget's")
            << light << false << 900 << "serial" << false << 1180;
    }
    void aDrawnRowIsItsWidgetsPicture()
    {
        QFETCH(int, look);
        QFETCH(bool, touch);
        QFETCH(int, width);
        QFETCH(QString, kind);
        QFETCH(bool, drawn);
        QFETCH(int, measuredFirstAt);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(DizevaThemeSetting(look));
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        // The guard also runs when a check fails and returns early. Without it, one failing row
        // would leave its look and touch factor on for all the rows and tests after it.
        const auto restore = qScopeGuard([&theme, before] {
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(before);
        });
        Order order;
        order.orderNumber = QStringLiteral("1");
        order.settleState = OrderSettleStateENUM::complete;
        for (int i = 0; i < 2; ++i) {
            OrderItem item = ticketLineOfKind(kind, i);
            if (kind == u"serial")
                item.serialnumber = QStringLiteral("SN-%1").arg(i);
            // A campaign discount lives on the order and points to its line by uid, so the loop
            // adds one discount for each line besides setting the line's own amount.
            if (kind == u"campaign") {
                item.totalDiscountAmount = 1000;
                OrderDiscount discount;
                discount.name = QStringLiteral("Vintersalg");
                discount.origin = DiscountOriginENUM::campaign;
                discount.orderItemUids << item.orderItemUid;
                order.discounts << discount;
            }
            order.items << item;
        }
        // The amount 149650 cancels the pre-payment of -149650 added further down, so the two
        // share one row. In the refunded case the amount is -49900, nothing cancels, and the
        // pre-payment is drawn as a row of its own.
        Settlement paid = settlement(
            "card", S::payexCard, kind == u"refunded" ? -49900 : 149650, "receipt-1", 1);
        paid.settledAt = QDateTime(QDate(2026, 3, 5), QTime(10, 2), Qt::UTC);
        // The receipt's line names the last payment settled on it: not the
        // earlier cash, nor the rounding after it.
        Settlement earlier = settlement("earlier", S::cash, 1000, "receipt-1", 0);
        earlier.settledAt = QDateTime(QDate(2026, 3, 5), QTime(9, 58), Qt::UTC);
        Settlement rounding = settlement("rounding", S::rounding, 1, "receipt-1", 5);
        rounding.settledAt = QDateTime(QDate(2026, 3, 5), QTime(10, 7), Qt::UTC);
        order.settlements << earlier << paid << rounding << settlement("cash", S::cash, 700, "", 2)
                          << settlement("failed", S::payexCard, 100, "", 3,
                                 SettlementStateENUM::terminated);
        // A pre-payment paired with the card payment it paid, but where the
        // card refunded.
        order.settlements << settlement("pre", S::prePayment, -149650, "receipt-1", 4);
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        OrderTicketTableWidget ticket(order, state, {}, false);
        // These calls come before the ticket has a size, so they make the views measure at a width
        // they will not be shown at. The height must be positive, which shows that there were rows
        // to measure.
        if (measuredFirstAt > 0) {
            QVERIFY(ticket.lines()->heightForWidth(measuredFirstAt) > 0);
            QVERIFY(ticket.payments()->heightForWidth(measuredFirstAt) > 0);
        }
        ticket.resize(width, 900);
        ticket.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticket));
        // The gross profit is revealed after the ticket is on screen, so the comparison below
        // covers rows that changed state and not just rows first built that way.
        if (kind == u"gross")
            ticket.setGrossProfitRevealed(true);
        // The colour is read after the theme was switched, so it belongs to the look under test.
        // Both images start from it, and parts that a row leaves unpainted cannot differ.
        const QColor paper = themeColors().orderTicketBackground();
        for (OrderTicketRowsView *rows : { ticket.lines(), ticket.payments() }) {
            // The rows are measured at the width their viewport really has, which need not be the
            // ticket's width.
            const int rowWidth = rows->viewport()->width();
            for (int row = 0; row < rows->rowCount(); ++row) {
                const QString where = QStringLiteral("%1 row %2").arg(rows->objectName()).arg(row);
                const QSize size(rowWidth, rows->rowHeight(row, rowWidth));
                QImage fromWidget(size, QImage::Format_ARGB32_Premultiplied);
                fromWidget.fill(paper);
                QWidget *widget = rows->rowWidget(row);
                {
                    // The inner block ends the painter before the image is compared; an image
                    // should not be read while a painter is still active on it.
                    QPainter painter(&fromWidget);
                    // Rendering with DrawChildren alone leaves out the widget's own window
                    // background, so it is filled in by hand where the widget would have filled
                    // it. Otherwise a row with a background of its own would differ from the
                    // painted one.
                    if (widget->autoFillBackground())
                        painter.fillRect(
                            fromWidget.rect(), widget->palette().color(QPalette::Window));
                    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
                }
                QImage painted(size, QImage::Format_ARGB32_Premultiplied);
                painted.fill(paper);
                bool fromData = false;
                {
                    QPainter painter(&painted);
                    // paintRow draws the row in either case and returns whether it did so from the
                    // data. The return value is kept, because a fall back to the widget would give
                    // the right pixels and hide that the data drawing was not used.
                    fromData = rows->paintRow(&painter, painted.rect(), row);
                }
                // Every payment here is drawn from its data: a payment has no
                // gross profit to reveal.
                const bool expected = rows == ticket.payments() || drawn;
                // How the row was drawn is checked before what it looks like, so a row that
                // unexpectedly went through its widget is reported as such and not as a match.
                QVERIFY2(fromData == expected, qPrintable(where));
                QVERIFY2(fromWidget == painted,
                    qPrintable(where + QStringLiteral(" ")
                        + testing::firstDifference(fromWidget, painted)));
            }
        }
    }

    // A ticket on screen when the look or touch mode changes takes the
    // heights its rows have in the new one, as a ticket made then does, and
    // the paper of the new look; the row that had the keys keeps them.
    void aShownTicketMeasuresItsRowsAgainOnALookChange_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("touch");
        const int light = int(DizevaThemeSetting::zaduDefault);
        const int partner = int(DizevaThemeSetting::vorozorAzovavi);
        QTest::newRow("touch mode") << light << true;
        QTest::newRow("partner look") << partner << false;
        QTest::newRow("partner look in touch mode") << partner << true;
    }
    void aShownTicketMeasuresItsRowsAgainOnALookChange()
    {
        QFETCH(int, look);
        QFETCH(bool, touch);
        Order order;
        order.orderNumber = QStringLiteral("1");
        order.settleState = OrderSettleStateENUM::complete;
        const QStringList kinds { "plain", "long name", "discounted", "delivered", "note", "return",
            "paid" };
        // Fourteen lines run through the seven kinds twice, so each shape occurs on two rows with
        // different quantities and a height kept for a shape is used more than once.
        for (int i = 0; i < 14; ++i)
            order.items << ticketLineOfKind(kinds.at(i % kinds.size()), i);
        order.settlements << settlement("card", S::payexCard, 5000, "receipt-1", 1)
                          << settlement("cash", S::cash, 700, "", 2);
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        // The guard is declared before the scroll areas, so at the end of the function they are
        // destroyed first and the theme changes back with no ticket on screen.
        const auto restore = qScopeGuard([&theme, before] {
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(before);
        });
        QScrollArea page;
        page.setWidgetResizable(true);
        // The ticket is created on the heap because the scroll area takes ownership of it in
        // setWidget and deletes it.
        auto *ticket = new OrderTicketTableWidget(order, state, {}, false);
        page.setWidget(ticket);
        page.resize(560, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Keyboard focus is only reported for a widget in the active window, so the page must be
        // activated before hasFocus() can become true.
        QApplication::setActiveWindow(&page);
        OrderTicketRowsView *lines = ticket->lines();
        lines->setFocus();
        QTRY_VERIFY(lines->hasFocus());
        // One step down puts row 1 in place. The later checks use this row, so a ticket that lost
        // its current row and started over at row 0 would be noticed.
        QTest::keyClick(lines, Qt::Key_Down);
        QTRY_COMPARE(lines->shownRow(), 1);
        // The heights are read from where the view has placed its rows, not asked from
        // rowHeight(). This shows whether the layout on screen was redone, which a fresh
        // calculation would not.
        const auto heights = [](OrderTicketRowsView *rows) {
            QList<int> out;
            for (int row = 0; row < rows->rowCount(); ++row)
                out << rows->visualRect(rows->model()->index(row, 0)).height();
            return out;
        };
        const QList<int> linesBefore = heights(lines);

        // Both changes happen while the first ticket is on screen and without any call to it, so
        // it has to learn of them by itself.
        theme.setSetting(DizevaThemeSetting(look));
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);

        // What a ticket made now measures, beside the first at its width.
        QScrollArea other;
        other.setWidgetResizable(true);
        auto *fresh = new OrderTicketTableWidget(order, state, {}, false);
        other.setWidget(fresh);
        other.resize(page.size());
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Heights can only be compared at equal widths, as text wraps by width. The test waits
        // until both viewports agree before it reads the new ticket's rows.
        QTRY_COMPARE(fresh->lines()->viewport()->width(), lines->viewport()->width());
        QTRY_VERIFY(fresh->lines()->height() > 0);
        const QList<int> linesAfter = heights(fresh->lines());
        // The fixture tells the two apart at all.
        QVERIFY(linesAfter != linesBefore);
        // The first ticket may lay itself out again a little later, through the event loop, so
        // these comparisons retry until they hold or time out.
        QTRY_COMPARE(heights(lines), linesAfter);
        QTRY_COMPARE(heights(ticket->payments()), heights(fresh->payments()));
        QTRY_COMPARE(lines->height(), fresh->lines()->height());
        QCOMPARE(ticket->palette().color(QPalette::Window), themeColors().orderTicketBackground());
        // Showing the second window may have taken the activation, so the first page is made
        // active again before asking whether its lines still have the focus.
        QApplication::setActiveWindow(&page);
        QTRY_VERIFY(lines->hasFocus());
        QTRY_COMPARE(lines->shownRow(), 1);
        // The widget is asked for after the change and not kept from before, since the row may
        // have been given a new one.
        QWidget *shown = lines->rowWidget(1);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->geometry(), lines->visualRect(lines->model()->index(1, 0)));
        // A further key press shows that the row is also current for the keyboard: from row 1 it
        // must go to 2.
        QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(lines->shownRow(), 2);
    }

    // The keys move along the lines: the current line is its widget in place,
    // where the view draws it, and the page scrolls to it.
    void theKeysMoveAlongTheLines()
    {
        Order order;
        order.orderNumber = QStringLiteral("1");
        for (int i = 0; i < 40; ++i) {
            OrderItem item;
            item.orderItemUid = QString::number(i);
            item.name = QStringLiteral("Line %1").arg(i);
            item.quantityOrdered = 100;
            order.items << item;
        }
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        QScrollArea page;
        page.setWidgetResizable(true);
        auto *ticket = new OrderTicketTableWidget(order, state, {}, false);
        page.setWidget(ticket);
        page.resize(900, 500);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QApplication::setActiveWindow(&page);
        OrderTicketRowsView *lines = ticket->lines();
        lines->setFocus();
        QTRY_VERIFY(lines->hasFocus());
        // Taking the focus is enough to put the first line in place, before any key is pressed.
        // Thirty presses of Down from row 0 therefore end on row 30.
        QCOMPARE(lines->shownRow(), 0);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(lines, Qt::Key_Down);
        QCOMPARE(lines->currentIndex().row(), 30);
        QCOMPARE(lines->shownRow(), 30);
        QWidget *shown = lines->rowWidget(30);
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->geometry(), lines->visualRect(lines->model()->index(30, 0)));
        // The row's rectangle is translated to the page's coordinates, the same ones the
        // viewport's geometry uses. The whole row must be inside the viewport, not just an edge of
        // it.
        const QRect onPage(shown->mapTo(&page, QPoint(0, 0)), shown->size());
        QVERIFY(page.viewport()->geometry().contains(onPage));
        QTest::keyClick(lines, Qt::Key_Up);
        QCOMPARE(lines->shownRow(), 29);
        // The pointer still refers to the widget of row 30. Moving on to row 29 hides it, so two
        // lines are never left in place at once.
        QVERIFY(!shown->isVisible());
        // A screen reader gets the quantity, the name and the price as one text. The line has
        // quantity 100, read as 1, and no price was set, hence the displayed form of zero.
        QCOMPARE(lines->model()->index(29, 0).data(Qt::AccessibleTextRole).toString(),
            QStringLiteral("1  Line 29, ") + toPrice(0).displayable());
    }

    // A click on a line drawn but not yet in place (no pointer moved over it
    // first) reaches the control under it: the picture opens the gallery.
    void aClickOnADrawnLineReachesItsControl()
    {
        Order order;
        order.orderNumber = QStringLiteral("1");
        for (int i = 0; i < 3; ++i) {
            OrderItem item;
            item.orderItemUid = QString::number(i);
            item.productUid = QStringLiteral("product-%1").arg(i);
            item.name = QStringLiteral("Line %1").arg(i);
            item.quantityOrdered = 100;
            item.coverImage.mainUrl = QStringLiteral("https://images.example/%1.png").arg(i);
            order.items << item;
        }
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        QList<OrderItem> opened;
        OrderTicketActions actions;
        actions.onOpenImages = [&opened](OrderItem line) { opened << line; };
        OrderTicketTableWidget ticket(order, state, actions, false);
        ticket.resize(900, 500);
        ticket.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticket));
        OrderTicketRowsView *lines = ticket.lines();
        // No row has its widget in place yet. This is the starting point the test is about, so it
        // is confirmed before the click.
        QCOMPARE(lines->shownRow(), -1);
        // The row's widget is fetched only to find out where its picture button lies. The click
        // below does not go to it.
        QWidget *row = lines->rowWidget(2);
        auto *image = row->findChild<QWidget *>("productImageButton");
        QVERIFY(image);
        // The point is the row's corner in the view plus the button's centre within the row, as
        // the drawn row has the same layout as its widget.
        const QPoint at = lines->visualRect(lines->model()->index(2, 0)).topLeft()
            + image->mapTo(row, image->rect().center());
        // The click is sent to the viewport, so the view itself has to put the row in place and
        // pass the press and release on to the button under the point.
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(lines->shownRow(), 2);
        QCOMPARE(opened.size(), 1);
        // The lines have different product uids, so this shows that the click reached row 2 and
        // not another line with the same layout.
        QCOMPARE(opened.first().productUid, QStringLiteral("product-2"));
    }

    // A long press on the customer's title copies it ("Customer info
    // copied") and opens nothing; a plain press opens the customer.
    void aLongPressOnTheCustomerCopiesItAndOpensNothing()
    {
        Order order;
        order.orderNumber = QStringLiteral("1");
        order.customerAddress.displayName = QStringLiteral("Kari Nordmann");
        order.customerAddress.mobile = QStringLiteral("+4791234567");
        order.customerAddress.firstname = QStringLiteral("Kari");
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        int opened = 0;
        OrderTicketActions actions;
        actions.onOpenCustomer = [&opened] { ++opened; };
        OrderTicketTableWidget ticket(order, state, actions, false);
        ticket.resize(900, 300);
        ticket.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticket));
        auto *title = ticket.findChild<QWidget *>("orderCustomerTitle");
        QVERIFY(title);
        const QString shown = OrderTicketTableWidget::customerTitleText(order);
        QCOMPARE(shown, QStringLiteral("Kari Nordmann (+4791234567)"));
        // The clipboard is emptied first, so text left there by something else cannot satisfy the
        // check below.
        QGuiApplication::clipboard()->clear();
        // The button is pressed and not released. The retrying comparison then runs the event loop
        // while the press is held, which gives the long press the time it needs to copy the title.
        QTest::mousePress(title, Qt::LeftButton);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), shown);
        // Releasing after a long press must not count as a click, so the customer is still
        // unopened. The click that follows shows that the same title does open it on a plain
        // press.
        QTest::mouseRelease(title, Qt::LeftButton);
        QCOMPARE(opened, 0);
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(opened, 1);
    }

    // Holding the savings icon shows the gross profit in place of the
    // prices; releasing it shows the prices; nothing moves either way.
    void holdingTheSavingsIconMovesNothing()
    {
        Order order;
        order.orderNumber = QStringLiteral("1");
        for (int i = 0; i < 3; ++i) {
            OrderItem item;
            item.orderItemUid = QString::number(i);
            item.name = QStringLiteral("Line %1").arg(i);
            item.quantityOrdered = 100;
            item.itemPrice = 10000;
            item.totalPrice = 9000;
            // Only the middle line has a discount, so it is the one whose price cell has several
            // lines and would be the most likely to shift when its content is swapped.
            item.totalDiscountAmount = i == 1 ? 1000 : 0;
            item.totalGrossProfitAmount = 4000;
            order.items << item;
        }
        order.settlements << settlement("card", S::payexCard, 29000, "r1", 1);
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        OrderTicketTableWidget ticket(order, state, {}, false);
        ticket.resize(900, 700);
        ticket.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ticket));
        // The discounted line in place, as under the pointer.
        QVERIFY(ticket.lines()->showRow(1));
        // Where every shown widget stands.
        const auto geometry = [&ticket] {
            // Positions are taken relative to the ticket, so a widget counts as moved also when it
            // is its parent that moved. Hidden widgets are left out, as they have no place on
            // screen.
            QMap<QWidget *, QRect> out;
            for (QWidget *w : ticket.findChildren<QWidget *>()) {
                if (w->isVisible())
                    out.insert(w, QRect(w->mapTo(&ticket, QPoint(0, 0)), w->size()));
            }
            return out;
        };
        // Every widget shown in both states stands where it stood.
        const auto sameWhereBoth
            = [](const QMap<QWidget *, QRect> &a, const QMap<QWidget *, QRect> &b) {
                  // The result is -1 as soon as one shared widget differs in position or size, and
                  // otherwise the number compared. The caller asks for more than 20, which rules
                  // out both a movement and a comparison that had next to nothing in common.
                  int compared = 0;
                  for (auto it = a.begin(); it != a.end(); ++it) {
                      if (!b.contains(it.key()))
                          continue;
                      ++compared;
                      if (b.value(it.key()) != it.value())
                          return -1;
                  }
                  return compared;
              };
        // Counts the price layers over all rows, including rows whose widget is not in place.
        // Those are never visible on screen, so isHidden() is used: it tells whether the layer
        // itself was switched off.
        const auto prices = [&ticket] {
            int shown = 0;
            for (int row = 0; row < ticket.lines()->rowCount(); ++row)
                for (QWidget *w :
                    ticket.lines()->rowWidget(row)->findChildren<QWidget *>("priceLayer"))
                    shown += !w->isHidden();
            return shown;
        };
        const auto before = geometry();
        QCOMPARE(prices(), 3);
        // Press and release are sent separately so the state in between can be examined, since the
        // gross profit is revealed only while the button is held.
        QTest::mousePress(ticket.savingsIcon(), Qt::LeftButton);
        QVERIFY(ticket.grossProfitRevealed());
        QCOMPARE(prices(), 0);
        QVERIFY(sameWhereBoth(before, geometry()) > 20);
        QTest::mouseRelease(ticket.savingsIcon(), Qt::LeftButton);
        QVERIFY(!ticket.grossProfitRevealed());
        QCOMPARE(prices(), 3);
        // After the release the whole map must be equal: the same widgets are shown as before, at
        // the same places. While the button is held only the widgets shown in both states could be
        // compared.
        QCOMPARE(geometry(), before);
        // The discounted line shows its three price lines; the others one.
        QCOMPARE(ticket.findChildren<QWidget *>("discountLine").size(), 1);
    }

    // What the icons reveal is drawn by the kit's displays: each line's gross
    // profit with its cost in a 176 wide chip coloured by its sign, the
    // order's in the totals, "Seller" under a line that names its seller and
    // "Settled by" under each payment.
    void revealedValuesAreTheKitsDisplays()
    {
        Order order;
        order.orderNumber = QStringLiteral("1");
        OrderItem sold;
        sold.orderItemUid = QStringLiteral("sold");
        sold.name = QStringLiteral("Sykkelhjelm");
        sold.quantityOrdered = 100;
        sold.itemPrice = 10000;
        sold.totalPrice = 10000;
        sold.totalGrossProfitAmount = 4000;
        // Percentages are in hundredths: a profit of 4000 on a price of 10000 is 40 percent,
        // stored as 4000. The other figures follow suit: -500 on 10000 is -500, and the order's
        // 3500 on 20000 is 1750.
        sold.itemGrossProfitPercentage = 4000;
        sold.totalCost = 6000;
        sold.tenantUserDisplayName = QStringLiteral("Kari Selger");
        // The second line starts as a copy, so it keeps the price of 10000. Its cost of 10500
        // exceeds that by 500, which makes the profit negative and should turn the chip's tone to
        // error.
        OrderItem loss = sold;
        loss.orderItemUid = QStringLiteral("loss");
        loss.totalGrossProfitAmount = -500;
        loss.itemGrossProfitPercentage = -500;
        loss.totalCost = 10500;
        // A name of nothing but spaces counts as no name, so this line must add no seller to the
        // list checked at the end.
        loss.tenantUserDisplayName = QStringLiteral("  ");
        order.items << sold << loss;
        order.orderTotals.grossProfitAmount = 3500;
        order.orderTotals.grossProfitPercentage = 1750;
        order.orderTotals.costTotal = 16500;
        Settlement card = settlement("card", S::payexCard, 20000, "r1", 1);
        card.tenantUserDisplayName = QStringLiteral("Ola Kasse");
        order.settlements << card;
        OrderDetailsOpenState state;
        state.stockInfo = AsyncData<QList<ItemStockInfo>>::complete({});
        // This ticket is never shown. The checks read texts, tones and hidden flags from the row
        // widgets, which need no window on screen.
        OrderTicketTableWidget ticket(order, state, {}, false);

        // Each line's, then the totals'.
        QList<GrossProfitWidget *> gross;
        for (int row = 0; row < ticket.lines()->rowCount(); ++row)
            gross << ticket.lines()->rowWidget(row)->findChildren<GrossProfitWidget *>();
        gross << ticket.findChild<QWidget *>("orderTicketTotals")
                     ->findChildren<GrossProfitWidget *>();
        // The number is checked before the entries are used by index: 0 is the sold line, 1 the
        // loss and 2 the totals.
        QCOMPARE(gross.size(), 3);
        QCOMPARE(gross[0]->shownText(), GrossProfitWidget::text(4000, 4000));
        QCOMPARE(gross[0]->tone(), QStringLiteral("success"));
        QCOMPARE(gross[0]->maximumWidth(), 176);
        auto *cost = gross[0]->findChild<QLabel *>(QStringLiteral("grossProfitCost"));
        QVERIFY(cost);
        // Only the end of the cost text is compared, so the test does not depend on the wording in
        // front of the amount.
        QVERIFY(cost->text().endsWith(toPrice(6000).displayable()));
        QCOMPARE(gross[1]->tone(), QStringLiteral("error"));
        QCOMPARE(gross[2]->shownText(), GrossProfitWidget::text(3500, 1750));
        QVERIFY(gross[2]->findChild<QLabel *>(QStringLiteral("grossProfitCost")));

        // Lines are read before payments, which fixes the expected order. Two lines and one
        // payment give just two entries, because the line with the blank name has none.
        QStringList sellers;
        for (auto *rows : { ticket.lines(), ticket.payments() })
            for (int row = 0; row < rows->rowCount(); ++row)
                for (const auto *seller : rows->rowWidget(row)->findChildren<SellerNameWidget *>())
                    sellers << seller->shownText();
        QCOMPARE(sellers,
            (QStringList { t().seller() + QStringLiteral(": Kari Selger"),
                t().settledBy() + QStringLiteral(": Ola Kasse") }));
        // Hidden until revealed, keeping their room.
        for (auto *w : gross)
            QVERIFY(w->isHidden() && w->sizePolicy().retainSizeWhenHidden());
    }
};

// Registers the class with the test program. The generated moc file has to be included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
ZADU_TEST(TestOrderTicket)
#include "test_order_ticket.moc"
