// The discount dialog's figures over orders built in the test: the package
// price spread with its worked examples and the selections it refuses, the
// new price and discount of a line per kind, the largest value, and the
// selection rules of the state holder.

#include "features/sale/dialogs/discount/discount_cubit.h"
#include "features/sale/dialogs/discount/discount_state.h"
#include "test_registry.h"

#include "data/repository/order_repository.h"
#include "data/repository/repository_test_support.h"
#include "l10n/localizations.h"

#include <QTest>

namespace {

// Checks the figures and selection rules behind the discount dialog, with money and quantities as
// integers in hundredths: 6990 is 69.90, and a quantity of 150 is one and a half units. The
// helpers build lines and an order, and stateOf turns them into a DiscountState with the package
// price already spread. The data-driven tests read their figures from such a state. The selection
// test instead drives a DiscountCubit through a sequence of calls, where each check depends on the
// calls before it.
OrderItem line(const QString &uid, qint64 itemPrice, qint64 quantity, bool allowsDiscount = true)
{
    OrderItem item;
    item.orderItemUid = uid;
    item.name = uid;
    item.itemPrice = itemPrice;
    item.quantityOrdered = quantity;
    // The quantity is in hundredths, so the product is divided by 100: 1000 at quantity 150 gives
    // 1500. The division is on integers and drops a remainder.
    item.totalPrice = itemPrice * quantity / 100;
    // A line without this action does not count as selectable, which is what keeps D out of
    // largestValue and C out of the selection test.
    if (allowsDiscount)
        item.allowedActions = { AllowedActionENUM::discount };
    return item;
}

Order orderOf(QList<OrderItem> items)
{
    Order order;
    order.orderUid = QStringLiteral("order-1");
    order.storeUid = QStringLiteral("store-1");
    order.items = std::move(items);
    return order;
}

// Fills a state directly, without a DiscountCubit. No reason is set here, so a test that expects
// confirming to be allowed has to add one itself.
DiscountState stateOf(
    QList<OrderItem> items, QList<QString> selected, DiscountType type, QString input = QString())
{
    DiscountState state;
    state.order = orderOf(std::move(items));
    state.selectedItems = std::move(selected);
    state.type = type;
    state.discountInput = std::move(input);
    // The state carries the spread as a field of its own, so it is worked out here, after the
    // order, the selection and the input it depends on are in place.
    if (type == DiscountType::packagePrice) {
        // Text that gives no number leaves the spread empty, and so does a selection the spread
        // refuses, through value_or.
        if (const auto price = discountInputHundredths(state.discountInput))
            state.packagePriceItemDiscounts = spreadPackagePrice(*price, state.selectedOrderItems())
                                                  .value_or(QHash<QString, qint64> {});
    }
    return state;
}

using Lines = QList<OrderItem>;
using Spread = QHash<QString, qint64>;

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. QFETCH finds a
// column by name, so a renamed column needs the same change in the slot that reads it.
class TestDiscountState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The language lives in a singleton, so it outlasts this class. It is set once for the run and
    // left at nb afterwards.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void packagePriceSpread_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<qint64>("packagePrice");
        QTest::addColumn<Spread>("spread");
        // Kept apart from packagePrice because unit discounts in whole hundredths cannot reach
        // each price exactly.
        QTest::addColumn<qint64>("linesThenCost");
        // The lines cost 10000 + 3 * 5000 = 25000, so 5000 has to go, a fifth of each unit price:
        // 8000 + 3 * 4000 = 20000. The qint64 casts are needed because a row's value must have
        // exactly the column's type, and a bare 20000 is an int.
        QTest::newRow("even shares")
            << Lines { line("A", 10000, 100), line("B", 5000, 300) } << qint64(20000)
            << Spread { { "A", 2000 }, { "B", 1000 } } << qint64(20000);
        // The lines cost 999 + 3 * 1000 = 3999, so 999 has to go. With 249 per unit on both, 249 +
        // 3 * 249 = 996 is covered. The last 3 go on A, whose single unit takes them exactly: 252
        // + 747 = 999.
        QTest::newRow("the rest placed on the first line")
            << Lines { line("A", 999, 100), line("B", 1000, 300) } << qint64(3000)
            << Spread { { "A", 252 }, { "B", 249 } } << qint64(3000);
        // Of 5000 the discount should take 1001. At 200 per unit the five units take 1000, and one
        // more hundredth per unit would take 2 on A or 3 on B. The remaining 1 therefore stays,
        // and the lines cost 4000 and not 3999.
        QTest::newRow("one hundredth no line can take")
            << Lines { line("A", 1000, 200), line("B", 1000, 300) } << qint64(3999)
            << Spread { { "A", 200 }, { "B", 200 } } << qint64(4000);
        // One and a half units: the share is per unit of the quantity in
        // hundredths, so the line books its share and not two thirds of it.
        QTest::newRow("a fractional quantity")
            << Lines { line("A", 1000, 150), line("B", 1000, 100) } << qint64(2000)
            << Spread { { "A", 200 }, { "B", 200 } } << qint64(2000);
    }
    void packagePriceSpread()
    {
        QFETCH(Lines, lines);
        QFETCH(qint64, packagePrice);
        // The alias is needed here: QFETCH is a macro, and the comma in QHash<QString, qint64>
        // would split its arguments.
        QFETCH(Spread, spread);
        QFETCH(qint64, linesThenCost);
        const auto got = spreadPackagePrice(packagePrice, lines);
        // A refused selection gives no value, so this must hold before the result is dereferenced
        // below.
        QVERIFY(got);
        QCOMPARE(*got, spread);
        // What the lines then cost, as the dialog shows and the backend books it.
        QList<QString> uids;
        for (const auto &l : lines)
            uids << l.orderItemUid;
        // The same price now takes the dialog's route as typed text: 3999 becomes "39.99" and is
        // parsed back to hundredths. Two fixed decimals keep the trip through double exact for
        // these amounts.
        DiscountState state = stateOf(lines, uids, DiscountType::packagePrice,
            QString::number(double(packagePrice) / 100.0, 'f', 2));
        qint64 total = 0;
        // Adds up whole lines, not units, so a fractional quantity counts too: 1.5 units at 800
        // give 1200, and with B at 800 the sum is the 2000 of the last row.
        for (const auto &l : lines)
            total += state.getNewPriceAfterDiscount(l).asIntApiValue();
        QCOMPARE(total, linesThenCost);
    }

    void packagePriceRefusedSelections_data()
    {
        QTest::addColumn<Lines>("lines");
        // Quantity 50 is half a unit. One such line refuses the whole selection, even beside a
        // line of a full unit.
        QTest::newRow("a line under one unit")
            << Lines { line("A", 1000, 50), line("B", 1000, 100) };
        // With a sum of zero there is no proportion to share a discount by.
        QTest::newRow("lines that cost nothing") << Lines { line("A", 0, 100) };
        QTest::newRow("a return line") << Lines { line("A", 1000, -100) };
        QTest::newRow("no line") << Lines {};
    }
    void packagePriceRefusedSelections()
    {
        QFETCH(Lines, lines);
        // In the first row the lines cost 500 + 1000 = 1500, so a price of 500 is not above what
        // they cost.
        QVERIFY(!spreadPackagePrice(500, lines));
        QList<QString> uids;
        for (const auto &l : lines)
            uids << l.orderItemUid;
        // The typed "5" is the same 500 hundredths as in the direct call above.
        DiscountState state = stateOf(lines, uids, DiscountType::packagePrice, u"5"_qs);
        QVERIFY(state.packagePriceItemDiscounts.isEmpty());
        // An empty selection gives no spread either, but it is not reported as refused, since the
        // user has picked nothing yet. Confirming is blocked in both cases.
        QCOMPARE(state.packagePriceRefused(), !uids.isEmpty());
        QVERIFY(!state.isConfirmAllowed());
    }

    void newPriceAndDiscount_data()
    {
        QTest::addColumn<OrderItem>("item");
        QTest::addColumn<DiscountType>("type");
        QTest::addColumn<QString>("input");
        // The discount on one unit, positive even for a return line.
        QTest::addColumn<qint64>("perUnit");
        // The price of the whole line after the discount: 1000 less 200 at quantity 150 is 800 *
        // 1.5 = 1200.
        QTest::addColumn<qint64>("newPrice");
        // The text has a decimal comma although the language is set to English.
        QTest::addColumn<QString>("shown");
        // 6990 - 1050 = 5940 per unit, and two units cost 11880.
        QTest::newRow("amount") << line("A", 6990, 200) << DiscountType::amount << u"10.5"_qs
                                << qint64(1050) << qint64(11880) << u"- 10,50"_qs;
        // 12.5% of 999 is 124.875, which becomes 125 and leaves 874. The percentage is shown with
        // two decimals because it is not whole, unlike the 10% of the next row.
        QTest::newRow("percentage rounded half away from zero")
            << line("A", 999, 100) << DiscountType::percentage << u"12.5"_qs << qint64(125)
            << qint64(874) << u"- 12,50%"_qs;
        // 10% of 14900 is 1490, and 3 * 13410 = 40230.
        QTest::newRow("whole percentage")
            << line("A", 14900, 300) << DiscountType::percentage << u"10"_qs << qint64(1490)
            << qint64(40230) << u"- 10%"_qs;
        // 1,5 units: the line total counts the half unit.
        QTest::newRow("a fractional quantity")
            << line("A", 1000, 150) << DiscountType::amount << u"2"_qs << qint64(200)
            << qint64(1200) << u"- 2,00"_qs;
        // The discount makes the refund smaller: one unit at 5000 - 1000 = 4000, negative because
        // of the quantity.
        QTest::newRow("a return line") << line("A", 5000, -100) << DiscountType::amount << u"10"_qs
                                       << qint64(1000) << qint64(-4000) << u"- 10,00"_qs;
    }
    void newPriceAndDiscount()
    {
        QFETCH(OrderItem, item);
        QFETCH(DiscountType, type);
        QFETCH(QString, input);
        QFETCH(qint64, perUnit);
        QFETCH(qint64, newPrice);
        QFETCH(QString, shown);
        DiscountState state = stateOf({ item }, { item.orderItemUid }, type, input);
        QCOMPARE(state.getNewDiscountAmount(item), perUnit);
        QCOMPARE(state.getNewPriceAfterDiscount(item).asIntApiValue(), newPrice);
        // Equal to the line above while the item is selected. The idle state further down shows
        // that this getter follows the selection.
        QCOMPARE(state.getNewItemPrice(item).asIntApiValue(), newPrice);
        QCOMPARE(state.getNewItemDiscountDisplayable(item), shown);
        // What is sent: a percentage in hundredths of a percent, an amount per unit.
        QCOMPARE(state.valueFor(item),
            type == DiscountType::percentage ? *discountInputHundredths(input) : perUnit);
        // Not selected, or without input: the backend's own total.
        DiscountState idle = stateOf({ item }, {}, type, input);
        QCOMPARE(idle.getNewItemPrice(item).asIntApiValue(), item.totalPrice);
    }

    void largestValue_data()
    {
        QTest::addColumn<QList<QString>>("selected");
        QTest::addColumn<DiscountType>("type");
        QTest::addColumn<qint64>("largest");
        // D is dearer at 99900 but allows no discount, so B sets the limit.
        QTest::newRow("nothing selected: the dearest selectable line")
            << QList<QString> {} << DiscountType::amount << qint64(49900);
        // An amount comes off each unit of the selected lines, so the limit is the cheapest unit
        // price, C at 6990 and not B at 49900.
        QTest::newRow("a selection: its cheapest line")
            << QList<QString> { "B", "C" } << DiscountType::amount << qint64(6990);
        // Here the quantity counts: two units of A and one of C make 36790.
        QTest::newRow("package price: what the selection costs") << QList<QString> { "A",
            "C" } << DiscountType::packagePrice << qint64(14900 * 2 + 6990);
    }
    void largestValue()
    {
        QFETCH(QList<QString>, selected);
        QFETCH(DiscountType, type);
        QFETCH(qint64, largest);
        const Lines lines { line("A", 14900, 200), line("B", 49900, 100), line("C", 6990, 100),
            line("D", 99900, 100, false) };
        QCOMPARE(stateOf(lines, selected, type).maxDiscountAmount(), largest);
    }

    void confirmNeedsReasonAndReference_data()
    {
        QTest::addColumn<std::optional<QString>>("reason");
        QTest::addColumn<std::optional<QString>>("reference");
        QTest::addColumn<bool>("allowed");
        // The empty optionals are spelled out with their type, since the row's values must match
        // the column types.
        QTest::newRow("no reason") << std::optional<QString>() << std::optional<QString>() << false;
        QTest::newRow("a reason without reference")
            << std::optional<QString>(u"SALG"_qs) << std::optional<QString>() << true;
        QTest::newRow("a reason asking a reference, none typed")
            << std::optional<QString>(u"SKADET"_qs) << std::optional<QString>() << false;
        QTest::newRow("a reason asking a reference, typed")
            << std::optional<QString>(u"SKADET"_qs) << std::optional<QString>(u"Bulk"_qs) << true;
    }
    void confirmNeedsReasonAndReference()
    {
        QFETCH(std::optional<QString>, reason);
        QFETCH(std::optional<QString>, reference);
        QFETCH(bool, allowed);
        // Everything but the reason is already valid here: one selected line at 1000 and an amount
        // of 100. The outcome then rests on the reason and its reference.
        DiscountState state
            = stateOf({ line("A", 1000, 100) }, { "A" }, DiscountType::amount, u"1"_qs);
        // The last value of a DeviceReason says whether it asks for a reference, false for SALG
        // and true for SKADET.
        state.availableReasons = { DeviceReason { u"SALG"_qs, u"Salg"_qs, u"r1"_qs, false },
            DeviceReason { u"SKADET"_qs, u"Skadet"_qs, u"r2"_qs, true } };
        state.reasonCode = Wrapped<QString> { reason };
        state.reasonReference = Wrapped<QString> { reference };
        QCOMPARE(state.isConfirmAllowed(), allowed);
    }

    // The state holder's selection rules, without the backend.
    void selection()
    {
        // The tenant is declared before the repository and the cubits that depend on it, so it is
        // destroyed after them.
        testing::DemoTenant demo;
        OrderRepository orders(demo.api());
        // B already has an amount discount, which decides the type the cubit opens with below.
        OrderItem discounted = line("B", 5000, 100);
        discounted.totalDiscountAmount = 500;
        discounted.itemDiscountAmount = 500;
        const Order order = orderOf({ line("A", 1000, 100), discounted, line("C", 1000, 100, false),
            line("D", 2000, 100) });
        {
            // Opened on B, the cubit starts with B selected and takes the type from the discount B
            // has.
            DiscountCubit cubit(order, orders, u"B"_qs, {}, u"t"_qs);
            QCOMPARE(cubit.state().selectedItems, QList<QString> { "B" });
            QCOMPARE(cubit.state().type, DiscountType::amount);
            cubit.onItemSelectionToggled(order.items[0]);
            cubit.onItemSelectionToggled(order.items[3]);
            // The selection keeps the order of the clicks, not the order of the lines.
            QCOMPARE(cubit.state().selectedItems, (QList<QString> { "B", "A", "D" }));
            // C is not selected, but it allows no discount and so does not count against a full
            // selection.
            QVERIFY(cubit.state().isAllSelected());
            cubit.onItemAllSelectionToggled();
            QVERIFY(cubit.state().selectedItems.isEmpty());
            // Selecting everything goes by the order's lines, so A comes before B again, and C is
            // passed over.
            cubit.onItemAllSelectionToggled();
            QCOMPARE(cubit.state().selectedItems, (QList<QString> { "A", "B", "D" }));
            // Off and on again moves A to the end of the selection.
            cubit.onItemSelectionToggled(order.items[0]);
            cubit.onItemSelectionToggled(order.items[0]);
            QCOMPARE(cubit.state().selectedItems, (QList<QString> { "B", "D", "A" }));
            cubit.onDiscountReasonChanged(u"SALG"_qs);
            cubit.onDiscountReferenceChanged(u"  Bulk  "_qs);
            cubit.onDiscountTypeChanged(DiscountType::packagePrice);
            // This is 5000 against unit prices of 5000 + 2000 + 1000 = 8000, and the cubit works
            // out the spread itself on input.
            cubit.onDiscountInputChanged(u"50"_qs);
            QVERIFY(!cubit.state().packagePriceItemDiscounts.isEmpty());
            // A new type drops the typed value and the spread, because the same digits would mean
            // something else. The reason and the reference stay, the latter without the spaces
            // typed around it.
            cubit.onDiscountTypeChanged(DiscountType::percentage);
            QVERIFY(cubit.state().discountInput.isEmpty());
            QVERIFY(cubit.state().packagePriceItemDiscounts.isEmpty());
            QCOMPARE(cubit.state().reasonCode.value, std::optional<QString>(u"SALG"_qs));
            QCOMPARE(cubit.state().reasonReference.value, std::optional<QString>(u"Bulk"_qs));
            cubit.close();
        }
        // A line that allows no discount, or one with a percentage discount.
        for (const QString &uid : { u"C"_qs, u"A"_qs }) {
            // For "C" no line is passed at all, and for "A" the line passed has no discount. In
            // both cases the cubit opens on percentage.
            DiscountCubit cubit(
                order, orders, uid == u"C"_qs ? std::nullopt : std::optional(uid), {}, u"t"_qs);
            QCOMPARE(cubit.state().type, DiscountType::percentage);
            cubit.close();
        }
    }
};

// The .moc file is included below because the class with Q_OBJECT is declared in a .cpp file.
ZADU_TEST(TestDiscountState)
#include "test_discount_state.moc"
