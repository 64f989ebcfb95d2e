// The drill-down rows: the client-side sort (letter case, ties kept in
// both directions), the three-tap header cycle, the converters from the
// backend's answers (the seller's quantity from the order count), the
// figures as written, and the seller level's totals with their percentage
// rounded half away from zero.

#include "test_registry.h"

#include "features/reports/report_cubits.h"
#include "features/reports/turnover_report.h"
#include "l10n/localizations.h"

using namespace testing;

// QTest columns can hold only types known to the meta-type system, so both enums are declared for
// addColumn and QFETCH. The macro has to stand outside any namespace and before the first use of
// the type.
Q_DECLARE_METATYPE(TurnoverReportSortField)
Q_DECLARE_METATYPE(TurnoverReportSortDirection)

namespace {

// Fills just the fields that the sort tests read. The cost defaults to zero for rows where only
// the turnover matters.
TurnoverReport row(const QString &name, qint64 turnover, qint64 cost = 0)
{
    TurnoverReport r;
    r.name = name;
    r.turnoverAmount = turnover;
    r.costAmount = cost;
    return r;
}

QStringList names(const QList<TurnoverReport> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r.name;
    return out;
}

// The row is made by the real converter and not filled in by hand, so the totals are tested on the
// fields the converter sets, VAT included. The default of 100 orders becomes a quantity of 1.
TurnoverReport seller(qint64 turnover, qint64 revenue, qint64 vat, qint64 orders = 100)
{
    TenantUserReportTurnoverResponse answer;
    TenantUserReportTurnover s;
    s.displayName = QStringLiteral("S");
    s.turnoverAmount = turnover;
    s.revenueAmount = revenue;
    s.vatAmount = vat;
    s.orderCount = orders;
    answer.items << s;
    return reportsFromTurnoverResponseUsers(answer).first();
}

} // namespace

// These tests call the sort, the converters and the formatting directly, with no backend or cubit,
// so a failure here points to the function itself.
class TestTurnoverReport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void sorting_data()
    {
        QTest::addColumn<TurnoverReportSortField>("field");
        QTest::addColumn<TurnoverReportSortDirection>("direction");
        QTest::addColumn<QStringList>("expected");
        using F = TurnoverReportSortField;
        using D = TurnoverReportSortDirection;
        // Backend order: Banana 50, apple 50, cherry 20, Date 90 (cost 5, 5, 1, 9).
        QTest::newRow("none keeps the backend order")
            << F::turnover << D::none << QStringList { "Banana", "apple", "cherry", "Date" };
        // By character code "Banana" would come first, since capital letters sort before small
        // ones. Ignoring case puts "apple" ahead.
        QTest::newRow("names ignore letter case")
            << F::name << D::ascending << QStringList { "apple", "Banana", "cherry", "Date" };
        QTest::newRow("names descending")
            << F::name << D::descending << QStringList { "Date", "cherry", "Banana", "apple" };
        QTest::newRow("ties keep the backend order ascending")
            << F::turnover << D::ascending << QStringList { "cherry", "Banana", "apple", "Date" };
        // Banana and apple both have 50 and must stay in that order. Simply reversing the
        // ascending result would give Date, apple, Banana, cherry, so descending needs a stable
        // sort with the comparison turned round.
        QTest::newRow("ties keep the backend order descending")
            << F::turnover << D::descending << QStringList { "Date", "Banana", "apple", "cherry" };
        QTest::newRow("another column")
            << F::cost << D::descending << QStringList { "Date", "Banana", "apple", "cherry" };
    }
    void sorting()
    {
        QFETCH(TurnoverReportSortField, field);
        QFETCH(TurnoverReportSortDirection, direction);
        QFETCH(QStringList, expected);
        const QList<TurnoverReport> rows { row(QStringLiteral("Banana"), 50, 5),
            row(QStringLiteral("apple"), 50, 5), row(QStringLiteral("cherry"), 20, 1),
            row(QStringLiteral("Date"), 90, 9) };
        const QList<TurnoverReport> before = rows;
        QCOMPARE(names(sortTurnoverReports(rows, direction, field)), expected);
        // The list passed in must stay as it was. Direction none gives back the order it receives,
        // so a caller needs the unsorted rows to return to the backend's order.
        QVERIFY(rows == before);
    }

    void headerCycle_data()
    {
        QTest::addColumn<TurnoverReportSortDirection>("direction");
        QTest::addColumn<TurnoverReportSortField>("field");
        QTest::addColumn<TurnoverReportSortField>("tapped");
        QTest::addColumn<TurnoverReportSortDirection>("nextDirection");
        using F = TurnoverReportSortField;
        using D = TurnoverReportSortDirection;
        // Each row gives the current direction and column, the header tapped and the direction
        // expected next. A figure goes from none to descending, ascending and none again, while
        // the name starts at ascending.
        QTest::newRow("first tap on a figure: descending")
            << D::none << F::turnover << F::turnover << D::descending;
        QTest::newRow("second tap: ascending")
            << D::descending << F::turnover << F::turnover << D::ascending;
        QTest::newRow("third tap: the backend's order")
            << D::ascending << F::turnover << F::turnover << D::none;
        QTest::newRow("the name starts ascending")
            << D::none << F::turnover << F::name << D::ascending;
        QTest::newRow("the name's second tap")
            << D::ascending << F::name << F::name << D::descending;
        // Tapping another column does not continue the cycle of the old one. Turnover was
        // descending, yet cost also starts at descending and does not move on to ascending.
        QTest::newRow("another header starts at its first direction")
            << D::descending << F::turnover << F::cost << D::descending;
        QTest::newRow("the name after a sorted figure")
            << D::ascending << F::turnover << F::name << D::ascending;
    }
    void headerCycle()
    {
        QFETCH(TurnoverReportSortDirection, direction);
        QFETCH(TurnoverReportSortField, field);
        QFETCH(TurnoverReportSortField, tapped);
        QFETCH(TurnoverReportSortDirection, nextDirection);
        // The column tapped becomes the sort column in every case, even when the third tap sets
        // the direction to none.
        const auto [newDirection, newField] = nextSortAfterTap(direction, field, tapped);
        QVERIFY(newField == tapped);
        QCOMPARE(int(newDirection), int(nextDirection));
        const HeaderSortStateENUM shown = newDirection == TurnoverReportSortDirection::none
            ? HeaderSortStateENUM::none
            : (newDirection == TurnoverReportSortDirection::ascending
                    ? HeaderSortStateENUM::ascending
                    : HeaderSortStateENUM::descending);
        QVERIFY(headerSortStateFor(tapped, newDirection, newField) == shown);
        // Any header except the tapped one will do. It is quantity unless quantity itself was
        // tapped, and it must show no arrow whatever the new direction is.
        const TurnoverReportSortField other = tapped == TurnoverReportSortField::quantity
            ? TurnoverReportSortField::name
            : TurnoverReportSortField::quantity;
        QVERIFY(headerSortStateFor(other, newDirection, newField) == HeaderSortStateENUM::none);
    }

    void converters()
    {
        StoreTurnoverResponse stores;
        StoreReportTurnover store;
        store.name = QStringLiteral("Oslo");
        store.storeUid = QStringLiteral("s1");
        store.turnoverAmount = 123456;
        store.count = 7;
        stores.stores << store;
        const TurnoverReport storeRow = reportsFromTurnoverResponseStores(stores).first();
        QCOMPARE(storeRow.name, u"Oslo"_qs);
        QCOMPARE(storeRow.count, 7);
        // The row keeps the backend's whole item beside the figures. A tap needs the store's uid
        // from it, just as it needs hasChildren from a group to choose the next level.
        QCOMPARE(std::get<StoreReportTurnover>(storeRow.item).storeUid, u"s1"_qs);

        ProductGroupTurnoverResponse groups;
        ProductGroupReportTurnover group;
        group.text = QStringLiteral("Shoes");
        group.hasChildren = true;
        groups.items << group;
        QVERIFY(std::get<ProductGroupReportTurnover>(
            reportFromTurnoverResponseProductGroups(groups).first().item)
                    .hasChildren);

        // The seller's quantity is the order count in hundredths, truncated.
        QCOMPARE(seller(0, 0, 0, 250).count, 2);
        // The division cuts off the fraction: 199 hundredths is 1, not 2.
        QCOMPARE(seller(0, 0, 0, 199).count, 1);
        // Cutting goes towards zero for negative counts too, so -250 gives -2 where rounding down
        // would give -3.
        QCOMPARE(seller(0, 0, 0, -250).count, -2);
    }

    void figuresAsWritten()
    {
        // Amounts are whole numbers of hundredths and are written with a comma and two decimals,
        // even when these are zero.
        QCOMPARE(turnoverAmountText(123456), u"1 234,56"_qs);
        QCOMPARE(turnoverAmountText(100000), u"1 000,00"_qs);
        QCOMPARE(turnoverAmountText(0), u"0,00"_qs);
        // Only the sign is checked for a negative amount; the rest of the text is not pinned down
        // by this test.
        QVERIFY(turnoverAmountText(-12345).startsWith(u'-'));
        QCOMPARE(turnoverPercentText(2512), u"25,12 %"_qs);
        // Percentages are also held in hundredths, but a whole percent is written without
        // decimals, unlike the amounts above.
        QCOMPARE(turnoverPercentText(2500), u"25 %"_qs);
        QCOMPARE(turnoverPercentText(0), u"0 %"_qs);
    }

    void sellerTotals_data()
    {
        QTest::addColumn<QList<TurnoverReport>>("rows");
        QTest::addColumn<qint64>("percent");
        // 1000 over (4000 - 1000): 33.333... % is 3333.
        QTest::newRow("rounded down")
            << QList<TurnoverReport> { seller(4000, 1000, 1000) } << qint64(3333);
        // 1 over 8: 12.5 % exactly; 1 over 80000: 0.125 hundredths, 0.
        QTest::newRow("less than a half rounds to zero")
            << QList<TurnoverReport> { seller(60000, 1, 20000), seller(40000, 0, 0) } << qint64(0);
        // 1 over 30000 - 10000 is 0.00005, or half a hundredth of a percent, which rounds up to 1.
        // The next row has the same size with a minus sign and must give -1, not 0.
        QTest::newRow("a half of a hundredth up")
            << QList<TurnoverReport> { seller(30000, 1, 10000) } << qint64(1);
        QTest::newRow("a negative half away from zero")
            << QList<TurnoverReport> { seller(30000, -1, 10000) } << qint64(-1);
        // Neither row has turnover equal to its VAT, but the sums do: 600 and 600. The divisor is
        // then zero and the percentage is given as 0.
        QTest::newRow("turnover equal to VAT")
            << QList<TurnoverReport> { seller(500, 100, 300), seller(100, 50, 300) } << qint64(0);
    }
    void sellerTotals()
    {
        QFETCH(QList<TurnoverReport>, rows);
        QFETCH(qint64, percent);
        const SellerLevelTotals sum = sellerLevelTotals(rows);
        // The percentage is worked out from the summed revenue, turnover and VAT, not as an
        // average of the rows' own percentages.
        QCOMPARE(sum.revenuePercent, percent);
        qint64 turnover = 0;
        for (const auto &r : rows)
            turnover += r.turnoverAmount;
        QCOMPARE(sum.turnoverAmount, turnover);
    }
};

ZADU_TEST(TestTurnoverReport)
#include "test_turnover_report.moc"
