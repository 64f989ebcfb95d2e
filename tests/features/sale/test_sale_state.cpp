// The sale state's rules over orders built in the test: which statuses
// survive a later state, the order of the sale lines, and what a line may do.

#include "features/sale/sale_cubit/sale_state.h"
#include "test_registry.h"

#include "l10n/localizations.h"

#include <QTest>

namespace {

// Relations are written from both ends, and nothing here adds the other half. The add-on or
// component holds insurance, service, freightService or package with the main item's uid as `to`,
// while the main item holds insured, hasService, hasFreightService or packageComponent pointing
// back.
OrderLinkType link(OrderLinkTypeResponseENUM type, const QString &to)
{
    OrderLinkType l;
    l.type = type;
    l.orderItemUid = to;
    return l;
}

// A quantityOrdered of 100 stands for one piece, as the row named "1" in quantityLimitedToOne_data
// shows. The product uid is derived from the item's, so item "a" has product "product-a". Without
// links or a note the item gives a single product line.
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

// Gives every state the same order uid and type, so two states built here differ in their items
// alone. The order is wrapped as complete, which is what lets the tests dereference
// state.order.data.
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

// Turns lines into text that a failed QCOMPARE can show: kind, colon, item uid, then "/" and the
// discount's uid when asked for. A note line bears the uid of the item whose note it is, so
// "note:f" is the note of item f. Prices, quantities and note texts are left out, so a test that
// cares about those must compare the lines themselves.
QString describe(const QList<OrderLine> &lines, bool withDiscounts = false)
{
    QStringList parts;
    for (const auto &line : lines) {
        // A line type outside the cases keeps the "?", which no expected text contains, so such a
        // line fails the comparison.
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
        if (withDiscounts && line.discount)
            part += u'/' + line.discount->orderDiscountUid;
        // Components held inside a package line are described by the same function and put in
        // brackets. That tells "product:p[product:c1]" from "product:p product:c1", where the
        // component is a line of its own.
        if (!line.packageComponentLines.isEmpty())
            part += u'[' + describe(line.packageComponentLines, withDiscounts) + u']';
        parts << part;
    }
    return parts.join(u' ');
}

// A long order and the lines it must show: what the order holds, the
// discounts on it, and the expected description (with discounts).
struct LongOrder {
    QList<OrderItem> items;
    QList<OrderDiscount> discounts;
    // The expected texts in line order. Joined by single spaces they must equal what describe
    // returns, so an entry has to follow its format exactly. A packed package is one entry with
    // its components in brackets.
    QStringList lines;
};

// Ties the discount to a single item by uid. No amount is set, as the expected texts show the
// discount's uid alone.
OrderDiscount discountOn(const QString &uid, const QString &itemUid)
{
    OrderDiscount d;
    d.orderDiscountUid = uid;
    d.orderItemUids = { itemUid };
    return d;
}

// Main items k with an insurance, two services and a freight with a note,
// every add-on listed before all main items, and the second service listed
// before the first: lines follow the order's own order, not the links'.
// Even mains carry a discount, which their add-ons show too.
LongOrder mainsWithAddOns(const QList<int> &mains, bool keepMains = true)
{
    using L = OrderLinkTypeResponseENUM;
    LongOrder order;
    // Main items wait here until the loop is over, so each add-on's link points to an item that
    // comes later in the order's list.
    QList<OrderItem> tail;
    for (const int k : mains) {
        const QString n = QString::number(k);
        const QString m = QStringLiteral("m") + n;
        const QString i = QStringLiteral("i") + n;
        const QString s = QStringLiteral("s") + n;
        const QString t = QStringLiteral("t") + n;
        const QString f = QStringLiteral("f") + n;
        // For k = 4 this adds i4, t4, s4 and f4 in that order. The freight has the note "frakt 4",
        // which gives a line of its own after the freight line.
        order.items << item(i, { link(L::insurance, m) }) << item(t, { link(L::service, m) })
                    << item(s, { link(L::service, m) })
                    << item(f, { link(L::freightService, m) }, QStringLiteral("frakt ") + n);
        // Without the mains the add-ons still link to uids that are no longer on the order.
        // Nothing is added to the expected lines or the discounts, so such an order has items but
        // must show no lines.
        if (!keepMains)
            continue;
        // The links name s before t while the order holds t before s. The expected lines put t
        // first, so a derivation that walked the links would fail here.
        tail << item(m,
            { link(L::insured, i), link(L::hasService, s), link(L::hasService, t),
                link(L::hasFreightService, f) },
            k % 5 == 0 ? QStringLiteral("notat ") + n : QString());
        // The suffix describe writes for a discount, or nothing for odd k. For k = 10 the expected
        // lines are product:m10/d10 insurance:i10/d10 service:t10/d10 service:s10/d10
        // freight:f10/d10 note:f10 note:m10. The note lines carry no suffix.
        const QString d = k % 2 == 0 ? QStringLiteral("/d") + n : QString();
        // The discount names the main item alone. The suffix expected on the add-ons must
        // therefore come from deriving the lines, not from the discount's own list of items.
        if (!d.isEmpty())
            order.discounts << discountOn(QStringLiteral("d") + n, m);
        order.lines << QStringLiteral("product:") + m + d << QStringLiteral("insurance:") + i + d
                    << QStringLiteral("service:") + t + d << QStringLiteral("service:") + s + d
                    << QStringLiteral("freight:") + f + d << QStringLiteral("note:") + f;
        // The main item's note closes its group, after the freight's note. Since 0 is both even
        // and a multiple of five, m0 has a discount and a note at once.
        if (k % 5 == 0)
            order.lines << QStringLiteral("note:") + m;
    }
    order.items << tail;
    return order;
}

// Packages k of two components, listed after their components; the second
// component of each carries a discount of its own.
LongOrder packages(const QList<int> &keys, bool packed)
{
    using L = OrderLinkTypeResponseENUM;
    LongOrder order;
    // Packages are held back as the mains are in mainsWithAddOns, so a component is met before the
    // package it belongs to.
    QList<OrderItem> tail;
    for (const int k : keys) {
        const QString n = QString::number(k);
        const QString p = QStringLiteral("p") + n;
        // For k = 3 the uids are p3 for the package and c3a and c3b for its components.
        const QString a = QStringLiteral("c") + n + QStringLiteral("a");
        const QString b = QStringLiteral("c") + n + QStringLiteral("b");
        order.items << item(a, { link(L::package, p) }) << item(b, { link(L::package, p) });
        tail << item(p, { link(L::packageComponent, a), link(L::packageComponent, b) });
        // Only the second component is discounted, so the suffix must show neither on the package
        // nor on the first component.
        order.discounts << discountOn(QStringLiteral("dc") + n, b);
        const QString components = QStringLiteral("product:") + a + QStringLiteral(" product:") + b
            + QStringLiteral("/dc") + n;
        // For k = 3 the packed form is "product:p3[product:c3a product:c3b/dc3]" and the flat form
        // "product:p3 product:c3a product:c3b/dc3". The packed argument has to match the value
        // later passed to getOrderLines, or the texts cannot agree.
        order.lines << (packed ? QStringLiteral("product:") + p + u'[' + components + u']'
                               : QStringLiteral("product:") + p + u' ' + components);
    }
    order.items << tail;
    return order;
}

// Keys run from 0 to count - 1. With skipEvery set, its multiples are left out, 0 among them:
// keysUpTo(7, 3) gives 1, 2, 4, 5.
QList<int> keysUpTo(int count, int skipEvery = 0)
{
    QList<int> keys;
    for (int k = 0; k < count; ++k) {
        // The test for 0 has to come first, since it keeps the remainder from being taken with a
        // divisor of 0.
        if (skipEvery == 0 || k % skipEvery != 0)
            keys << k;
    }
    return keys;
}

// withItems takes no discounts, so the order is copied out, given them and wrapped again. This is
// done before any lines are asked for, so the first derivation already sees the discounts.
SaleState withOrder(const LongOrder &shape)
{
    SaleState state = withItems(shape.items);
    Order order = *state.order.data;
    order.discounts = shape.discounts;
    state.order = AsyncData<Order>::complete(order);
    return state;
}

} // namespace

// Makes the struct known to Qt's meta-type system, which the test table's columns and QFETCH rely
// on. The macro must stand outside any namespace, so it follows the anonymous one.
Q_DECLARE_METATYPE(LongOrder)

class TestSaleState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The Localization instance is shared by the whole process, so the English set for the
    // expected texts would otherwise outlast this class.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Sets four fields with one copyWith and then names a different one in a second. The failed
    // park state and the receipt fall away although the second call does not mention them, while
    // the print state and the return mode are carried over. A new field of the state has to be
    // given one of these two behaviours.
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
        // Both the item and its freight have a note. The freight's note directly follows the
        // freight line, and the item's own note comes after everything that belongs to the item.
        const QList<OrderItem> freight
            = { item(QStringLiteral("a"), { link(L::hasFreightService, QStringLiteral("f")) },
                    QStringLiteral("til døra")),
                  item(QStringLiteral("f"), { link(L::freightService, QStringLiteral("a")) },
                      QStringLiteral("fraktnotat")) };
        QTest::newRow("freight, its note, then the item's note")
            << freight << false << "product:a freight:f note:f note:a";
        // The same three items serve two rows, which differ in the pack flag alone: it decides
        // whether the components follow the package as lines or lie inside its line.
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
    // Each row builds a new state, so nothing derived for another row can play a part.
    void orderLines()
    {
        QFETCH(QList<OrderItem>, items);
        QFETCH(bool, pack);
        QFETCH(QString, lines);
        QCOMPARE(describe(withItems(items).getOrderLines(pack)), lines);
    }

    // The lines of a long order, and of the same state after lines were
    // removed from it: a state derived once must not show the lines of the
    // order it was copied from.
    void longOrderLines_data()
    {
        // What the order holds first, with the lines expected of it. The `after` column replaces
        // its items and discounts in a copy of the state.
        QTest::addColumn<LongOrder>("before");
        QTest::addColumn<LongOrder>("after");
        QTest::addColumn<bool>("pack");
        // With 300 keys the orders with add-ons hold 1500 items, five to each key, and the package
        // orders 900.
        constexpr int mains = 300;
        // Here and in the next two rows both columns have the same content, so the copied state
        // must give equal lines again.
        QTest::newRow("add-ons under their main line")
            << mainsWithAddOns(keysUpTo(mains)) << mainsWithAddOns(keysUpTo(mains)) << false;
        QTest::newRow("package components after their package")
            << packages(keysUpTo(mains), false) << packages(keysUpTo(mains), false) << false;
        QTest::newRow("package components inside their package")
            << packages(keysUpTo(mains), true) << packages(keysUpTo(mains), true) << true;
        // Skipping multiples of three leaves 200 of the 300 mains. Their add-ons go with them, as
        // they are built from the same keys.
        QTest::newRow("every third main line removed with its add-ons")
            << mainsWithAddOns(keysUpTo(mains)) << mainsWithAddOns(keysUpTo(mains, 3)) << false;
        QTest::newRow("every third package removed")
            << packages(keysUpTo(mains), true) << packages(keysUpTo(mains, 3), true) << true;
        // The changed order keeps 1200 add-ons and no main items. Its expected text is empty,
        // which also makes hasOrderLines and canPark expect false for an order that does have
        // items.
        QTest::newRow("main lines removed, their add-ons left")
            << mainsWithAddOns(keysUpTo(mains)) << mainsWithAddOns(keysUpTo(mains), false) << false;
    }
    void longOrderLines()
    {
        QFETCH(LongOrder, before);
        QFETCH(LongOrder, after);
        QFETCH(bool, pack);
        // The first state must be asked for its lines before it is copied. Otherwise there would
        // be no derived lines for the copy to show by mistake.
        const SaleState first = withOrder(before);
        QCOMPARE(describe(first.getOrderLines(pack), true), before.lines.join(u' '));
        QCOMPARE(first.hasOrderLines(), !before.lines.isEmpty());
        // Copied from the first order, so uid and type stay the same and only the items and
        // discounts tell the two orders apart.
        Order changed = *first.order.data;
        changed.items = after.items;
        changed.discounts = after.discounts;
        const SaleState next = first.copyWith({ .order = AsyncData<Order>::complete(changed) });
        QCOMPARE(describe(next.getOrderLines(pack), true), after.lines.join(u' '));
        QCOMPARE(next.hasOrderLines(), !after.lines.isEmpty());
        // Parking depends on there being lines to show, not on the item list being non-empty. The
        // row with the add-ons left over is where the two differ.
        QCOMPARE(next.canPark(), !after.lines.isEmpty());
        // Asked again, each state still shows its own order.
        QCOMPARE(describe(first.getOrderLines(pack), true), before.lines.join(u' '));
        QCOMPARE(describe(next.getOrderLines(pack), true), after.lines.join(u' '));
    }

    // After a change of the order's items, the items that came again take
    // their lines from the state before, where the order says each stood
    // there: whatever it says, and however the items, their links, notes and
    // discounts changed, the lines are those derived from nothing, also when
    // derived again from lines taken so.
    void linesOfItemsThatCameAgain_data()
    {
        using L = OrderLinkTypeResponseENUM;
        QTest::addColumn<QList<OrderItem>>("before");
        QTest::addColumn<QList<OrderItem>>("after");
        // Entry i tells where after[i] stood in `before`, and -1 says it was not there. Going from
        // a, b, c, d to a, c, d gives 0, 2, 3. An empty list says nothing about any item.
        QTest::addColumn<QList<qsizetype>>("places");
        QTest::addColumn<QList<OrderDiscount>>("discounts");
        QTest::addColumn<bool>("pack");
        // What the order's mapping says of its items: nothing; that it took
        // the items at the places from the items derived before; the same of
        // items changed since (the order's list is not the one it mapped);
        // or that it took them from another read than the one derived.
        QTest::addColumn<QString>("mapping");
        // Takes the item by value and returns the changed copy, so the original keeps its price.
        // Uid, links and note stay the same, which makes the price the sole difference.
        const auto repriced = [](OrderItem each) {
            each.itemPrice += 1000;
            each.totalPrice += 1000;
            return each;
        };
        const OrderItem a = item(QStringLiteral("a"));
        const OrderItem b = item(QStringLiteral("b"));
        const OrderItem c = item(QStringLiteral("c"));
        const OrderItem d = item(QStringLiteral("d"));
        const OrderItem noted = item(QStringLiteral("n"), {}, QStringLiteral("notat"));
        QTest::newRow("a line scanned at the end")
            << QList { a, b, c } << QList { a, b, c, d } << QList<qsizetype> { 0, 1, 2, -1 }
            << QList<OrderDiscount> {} << false << QString();
        QTest::newRow("a line taken out before others")
            << QList { a, b, c, d } << QList { a, c, d } << QList<qsizetype> { 0, 2, 3 }
            << QList<OrderDiscount> {} << false << QString();
        // The place given for b is right, but the item there has another price. Finding the same
        // uid is not enough to take the old line.
        QTest::newRow("a line repriced where the order names its place")
            << QList { a, b, c } << QList { a, repriced(b), c } << QList<qsizetype> { 0, 1, 2 }
            << QList<OrderDiscount> {} << false << QString();
        // The places are wrong on purpose: a is said to have stood at 2, where c was, b at 0,
        // where a was, and c at 7, beyond the three items. The lines must still come out as a, b,
        // c, d.
        QTest::newRow("places naming other items")
            << QList { a, b, c } << QList { a, b, c, d } << QList<qsizetype> { 2, 0, 7, -1 }
            << QList<OrderDiscount> {} << false << QString();
        QTest::newRow("no places, a line put first")
            << QList { a, b, c } << QList { d, a, b, c } << QList<qsizetype> {}
            << QList<OrderDiscount> {} << false << QString();
        QTest::newRow("a line with a note come again")
            << QList { noted, a } << QList { noted, a, b } << QList<qsizetype> { 0, 1, -1 }
            << QList<OrderDiscount> {} << false << QString();
        // The item at place 1 gains a note, so one line before becomes two.
        QTest::newRow("a note put on a line in its place")
            << QList { a, b } << QList { a, item(QStringLiteral("b"), {}, QStringLiteral("ny")) }
            << QList<qsizetype> { 0, 1 } << QList<OrderDiscount> {} << false << QString();
        // Item b itself is unchanged. What differs is the order's discounts, so comparing items
        // alone would wrongly keep the line without its discount.
        QTest::newRow("a discount put on a line come again")
            << QList { a, b } << QList { a, b, c } << QList<qsizetype> { 0, 1, -1 }
            << QList { discountOn(QStringLiteral("d1"), QStringLiteral("b")) } << false
            << QString();
        const OrderItem package
            = item(QStringLiteral("p"), { link(L::packageComponent, QStringLiteral("c")) });
        const OrderItem component
            = item(QStringLiteral("c"), { link(L::package, package.orderItemUid) });
        // The package item is equal to the one before, but its component is not. When packed, the
        // package's line contains the component, so taking that line whole would show the old
        // price. When not packed, the component has a line of its own.
        for (const bool pack : { false, true }) {
            QTest::addRow(
                "a component repriced under its package come again%s", pack ? ", inside it" : "")
                << QList { a, package, component } << QList { a, package, repriced(component) }
                << QList<qsizetype> { 0, 1, -1 } << QList<OrderDiscount> {} << pack << QString();
        }
        const OrderItem insured
            = item(QStringLiteral("m"), { link(L::insured, QStringLiteral("i")) });
        const OrderItem insurance
            = item(QStringLiteral("i"), { link(L::insurance, QStringLiteral("m")) });
        // The insured item is at its old place and unchanged, while its insurance has a new price
        // and -1 as its place. One line of the group may be taken and the other may not.
        QTest::newRow("an insurance repriced under its item come again")
            << QList { insured, insurance, a } << QList { insured, repriced(insurance), a }
            << QList<qsizetype> { 0, -1, 2 } << QList<OrderDiscount> {} << false << QString();
        QTest::newRow("a line scanned at the end, the mapping taking the others")
            << QList { a, noted, c } << QList { a, noted, c, d } << QList<qsizetype> { 0, 1, 2, -1 }
            << QList<OrderDiscount> {} << false << "taken";
        QTest::newRow("a line taken out, the mapping taking the others")
            << QList { a, b, noted, d } << QList { a, noted, d } << QList<qsizetype> { 0, 2, 3 }
            << QList<OrderDiscount> {} << false << "taken";
        // The places still fit by uid, but the list the mapping recorded has the old b while the
        // order has the repriced one. The mapping's word therefore no longer holds for this order.
        QTest::newRow("a line repriced since the mapping took it")
            << QList { a, b, c } << QList { a, repriced(b), c } << QList<qsizetype> { 0, 1, 2 }
            << QList<OrderDiscount> {} << false << "changed since";
        // The mapping points to read 7, while the state before holds read 1, so its places refer
        // to items that were not the ones derived.
        QTest::newRow("a line repriced, the mapping taking from another read")
            << QList { a, b, c } << QList { a, repriced(b), c } << QList<qsizetype> { 0, 1, 2 }
            << QList<OrderDiscount> {} << false << "another read";
    }
    // Compares lines derived with a state before against lines derived from nothing, then checks
    // the derivation's account of which lines it took, and finally repeats the comparison one
    // state further on.
    void linesOfItemsThatCameAgain()
    {
        QFETCH(QList<OrderItem>, before);
        QFETCH(QList<OrderItem>, after);
        QFETCH(QList<qsizetype>, places);
        QFETCH(QList<OrderDiscount>, discounts);
        QFETCH(bool, pack);
        QFETCH(QString, mapping);
        // The mapping's own accounts, as it leaves them on the orders it makes.
        const auto mapped
            = [](quint64 read, quint64 takenFrom, QList<qsizetype> at, QList<OrderItem> items) {
                  // The first order is recorded as read 1, taken from 0 with no places. The
                  // changed order is read 2, taken from read 1, or from 7 in the row where the
                  // reads do not match.
                  return std::make_shared<const OrderItemsMapped>(
                      OrderItemsMapped { read, takenFrom, std::move(at), std::move(items) });
              };
        SaleState first = withItems(before);
        if (!mapping.isEmpty()) {
            Order mappedFirst = *first.order.data;
            mappedFirst.itemsPlaceBefore = { {}, mapped(1, 0, {}, mappedFirst.items) };
            first = first.copyWith({ .order = AsyncData<Order>::complete(mappedFirst) });
        }
        // This call also makes the first state derive its lines, which must happen before it is
        // copied so that there is something to take from.
        QVERIFY(!first.getOrderLines(pack).isEmpty());
        Order changed = *first.order.data;
        changed.items = after;
        changed.discounts = discounts;
        // The places without any mapping. Rows whose mapping column is empty go on with just this,
        // and the others add the mapping's account below.
        changed.itemsPlaceBefore = { places, {} };
        if (mapping == u"taken" || mapping == u"another read") {
            changed.itemsPlaceBefore.mapped
                = mapped(2, mapping == u"taken" ? 1 : 7, places, changed.items);
        } else if (mapping == u"changed since") {
            // As mapped, the very items before; the order's list changed since.
            changed.itemsPlaceBefore.mapped = mapped(2, 1, places, before);
        }
        const SaleState next = first.copyWith({ .order = AsyncData<Order>::complete(changed) });
        // The same items and discounts, with both the places and the mapping's account removed.
        Order fromNothing = changed;
        fromNothing.itemsPlaceBefore = {};
        // A state with an empty order that was not asked for lines, so the expected lines cannot
        // be taken from the ones derived above.
        const SaleState fresh = withItems({});
        const SaleState expected
            = fresh.copyWith({ .order = AsyncData<Order>::complete(fromNothing) });
        const QList<OrderLine> lines = next.getOrderLines(pack);
        QCOMPARE(describe(lines, true), describe(expected.getOrderLines(pack), true));
        // describe shows neither prices nor note texts, so a line kept with its old price would
        // pass the text comparison. Comparing the lines themselves is what catches it.
        QCOMPARE(lines, expected.getOrderLines(pack));
        // The lines inside packages are compared on their own as well. For unpacked rows both
        // lists are empty.
        for (qsizetype i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i).packageComponentLines,
                expected.getOrderLines(pack).at(i).packageComponentLines);
        // A line the derivation says it took stands where it says among the
        // lines derived before, as it was there: a view of those compares
        // only the others again.
        const auto derived = next.derivedOrderLines(pack);
        const auto derivedBefore = first.derivedOrderLines(pack);
        QVERIFY(derived && derivedBefore);
        // lineBefore runs parallel to the lines, one entry for each. A negative entry marks a line
        // that was derived anew and makes no claim to check.
        QCOMPARE(derived->lineBefore.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qsizetype at = derived->lineBefore.at(i);
            if (at < 0)
                continue;
            // The derivation's number tells which earlier lines the places refer to. It is checked
            // for taken lines alone, since without one there is no place to interpret.
            QCOMPARE(derived->linesFrom, derivedBefore->number);
            // Must precede the at() calls below, which require an index within the list. A failed
            // QVERIFY returns from the test.
            QVERIFY(at < derivedBefore->lines.size());
            QCOMPARE(derivedBefore->lines.at(at), lines.at(i));
            QCOMPARE(derivedBefore->lines.at(at).packageComponentLines,
                lines.at(i).packageComponentLines);
        }
        // Once more, a line scanned at the end, every other item in its
        // place: from the lines taken above.
        Order again = changed;
        QList<qsizetype> same;
        // Every item is said to stand where it stood. For three items the list is 0, 1, 2, and the
        // appended -1 for the new item e makes it 0, 1, 2, -1.
        for (qsizetype i = 0; i < after.size(); ++i)
            same << i;
        again.items << item(QStringLiteral("e"));
        again.itemsPlaceBefore = { same << -1, {} };
        // Copied from the second state, whose lines may themselves come from the first. An error
        // in what a derivation keeps for the next one would show here.
        const SaleState third = next.copyWith({ .order = AsyncData<Order>::complete(again) });
        Order againFromNothing = again;
        againFromNothing.itemsPlaceBefore = {};
        const SaleState thirdExpected
            = fresh.copyWith({ .order = AsyncData<Order>::complete(againFromNothing) });
        // Text first for a readable failure, then the lines in full, as above.
        QCOMPARE(describe(third.getOrderLines(pack), true),
            describe(thirdExpected.getOrderLines(pack), true));
        QCOMPARE(third.getOrderLines(pack), thirdExpected.getOrderLines(pack));
    }

    // The marked items come in the order they were marked, each the first
    // item of its uid; a mark of an item no longer on the order is passed.
    void markedItemsInTheOrderMarked_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QStringList { "a", "b" } << QStringList {} << QStringList {};
        // The result follows the marks and not the order: c is marked first and so comes first,
        // though it stands at index 2.
        QTest::newRow("in marking order")
            << QStringList { "a", "b", "c" } << QStringList { "c", "a" }
            << QStringList { "c@2", "a@0" };
        QTest::newRow("a mark of a gone item")
            << QStringList { "a", "b" } << QStringList { "x", "b" } << QStringList { "b@1" };
        QTest::newRow("an uid twice on the order: the first")
            << QStringList { "a", "b", "a" } << QStringList { "a" } << QStringList { "a@0" };
    }
    void markedItemsInTheOrderMarked()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, marked);
        QFETCH(QStringList, expected);
        QList<OrderItem> order;
        for (int i = 0; i < items.size(); ++i) {
            OrderItem each = item(items.at(i));
            // The index is kept in sortOrder so that two items with the same uid can be told
            // apart. With a, b, a on the order, the result "a@0" proves that the first was picked.
            each.sortOrder = i;
            order << each;
        }
        SaleState state = withItems(order);
        state.selectedOrderItemUids = marked;
        // Each as its uid and its place on the order.
        QStringList got;
        for (const auto &each : state.selectedOrderItems())
            got << each.orderItemUid + QStringLiteral("@") + QString::number(each.sortOrder);
        QCOMPARE(got, expected);
    }

    // A default state has no order data, and each of these queries must cope with that by giving
    // an empty or false answer. The label may be null or empty, as QString treats the two as
    // equal.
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
        // The allowed range is one piece either way, with 100 to a piece. At 1 the quantity may
        // only go down, at -1 only up, and at 0 in both directions.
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
        // The order is built after the quantity is set, so the item on the order and the one in
        // the line agree.
        const SaleState s = withItems({ line.orderItem });
        QCOMPARE(s.orderLineCanIncreaseQuantity(line), canIncrease);
        QCOMPARE(s.orderLineCanDecreaseQuantity(line), canDecrease);
    }

    void missingCustomerInfoText_data()
    {
        QTest::addColumn<QList<MissingCustomerInfo>>("missing");
        QTest::addColumn<QString>("text");
        // With `all` by itself the text names no particular information, and the question follows
        // in the same paragraph.
        QTest::newRow("a customer at all")
            << QList { MissingCustomerInfo::all }
            << "A customer is required on sale of this product. Do you want to add a customer now?";
        // Beside another entry `all` adds no name of its own, so E-mail stands alone in the list.
        // The question then moves to a new paragraph.
        QTest::newRow("all and e-mail")
            << QList { MissingCustomerInfo::email, MissingCustomerInfo::all }
            << "A customer with the following information is required on sale of this product: "
               "E-mail\n\nDo you want to add a customer now?";
    }
    void missingCustomerInfoText()
    {
        QFETCH(QList<MissingCustomerInfo>, missing);
        QFETCH(QString, text);
        // The leading :: is needed because the test slot has the same name and would hide the free
        // function.
        QCOMPARE(::missingCustomerInfoText(false, false, missing), text);
    }
};

ZADU_TEST(TestSaleState)
#include "test_sale_state.moc"
