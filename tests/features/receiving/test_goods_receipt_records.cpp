// The goods-receipt records on their own: what a line reports, the order of
// lines under every sort with packages kept together, the reservations a
// line may serve, when the customers are offered a message, and a line's
// input as an existing receipt holds it.

#include "features/receiving/goods_receipt/purchase_order_receivement_state.h"
#include "test_registry.h"

#include <QTest>

#include <ctime>

namespace {

using Row = PurchaseOrderReceivementActionItem;
using Column = PurchaseOrderReceivementSortColumnENUM;

// The defaults leave a line with everything still to receive: 500 ordered, 0 received. The SKU is
// the name in upper case, so the one-letter names used here sort alike by name and by code.
Row row(const QString &uid, const QString &name, qint64 ordered = 500, qint64 received = 0)
{
    Row r;
    r.item.purchaseOrderItemUid = uid;
    r.item.productName = name;
    r.item.productSku = name.toUpper();
    r.item.quantityOrdered = ordered;
    r.item.quantityReceived = received;
    return r;
}

// The row comes in by value, so the caller's copy keeps its own quantity and calls can be nested.
// This is the quantity entered for the receipt at hand, apart from what the order line has already
// received.
Row withQuantity(Row r, qint64 quantity)
{
    r.inputDetails.quantity = quantity;
    return r;
}

// The link type tells what the other end is: a component holds the uid of its parent with type
// package. The sort order is the place among the components of that package.
Row componentOf(Row r, const QString &parent, qint64 sortOrder)
{
    r.item.purchaseOrderItemLinks << PurchaseOrderItemLink { parent,
        PurchaseOrderLinkTypeResponseENUM::package };
    r.item.sortOrder = sortOrder;
    return r;
}

// The other half of the pair: the parent lists each child as packageComponent. Nothing here keeps
// the two sides in step, so a test that builds a whole package has to name the uids on both.
Row packageOf(Row r, const QList<QString> &children, qint64 sortOrder)
{
    for (const QString &child : children)
        r.item.purchaseOrderItemLinks
            << PurchaseOrderItemLink { child, PurchaseOrderLinkTypeResponseENUM::packageComponent };
    r.item.sortOrder = sortOrder;
    return r;
}

// The default type is one that any line may be offered, so a test names a type only when that
// matters. The third field is the order uid in upper case: "o1" gives "O1".
OrderItemReservation reservation(const QString &order, const QString &line, qint64 quantity,
    SalesReservationTypeENUM type = SalesReservationTypeENUM::purchaseorder)
{
    return { order, line, order.toUpper(), quantity, type };
}

// One string holds both the order and the number of rows, so a single comparison catches a moved,
// lost or doubled line, and a failure prints the whole sequence.
QString names(const QList<Row> &rows)
{
    QStringList out;
    for (const Row &r : rows)
        out << r.item.productName;
    return out.join(u',');
}

} // namespace

// The test tables carry Row, and lists of it, through QVariant, which needs the metatype. The
// macro has to stand at global scope, hence its place after the anonymous namespace and the use of
// the full type name.
Q_DECLARE_METATYPE(PurchaseOrderReceivementActionItem)

class TestGoodsReceiptRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLineReportsWhatRemains_data()
    {
        QTest::addColumn<Row>("line");
        QTest::addColumn<qint64>("unfinished");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("fullySelected");
        // With nothing left to receive, an entered quantity of 0 already covers the rest. The line
        // therefore counts as fully selected while it is neither allowed nor selected.
        QTest::newRow("all received")
            << row("a", "A", 500, 500) << qint64(0) << true << false << false << true;
        // What remains is ordered less received, 500 - 200 = 300, and the entered 300 is not taken
        // off it. The next row enters 100 and still expects 300, but is no longer fully selected.
        QTest::newRow("part received, rest entered")
            << withQuantity(row("a", "A", 500, 200), 300) << qint64(300) << false << true << true
            << true;
        QTest::newRow("part entered") << withQuantity(row("a", "A", 500, 200), 100) << qint64(300)
                                      << false << true << true << false;
        // A package parent can't be received itself even with 200 outstanding; its components are.
        // The component row below has the same quantities and is allowed, so only the direction of
        // the link makes the difference.
        QTest::newRow("package parent") << packageOf(row("p", "P", 200), { "c" }, 1) << qint64(200)
                                        << false << false << false << false;
        QTest::newRow("component") << componentOf(row("c", "C", 200), "p", 2) << qint64(200)
                                   << false << true << false << false;
    }
    void aLineReportsWhatRemains()
    {
        QFETCH(Row, line);
        QFETCH(qint64, unfinished);
        QCOMPARE(line.quantityUnfinished(), unfinished);
        QFETCH(bool, finished);
        QFETCH(bool, allowed);
        QFETCH(bool, selected);
        QFETCH(bool, fullySelected);
        QCOMPARE(line.isFinished(), finished);
        QCOMPARE(line.isAllowed(), allowed);
        // There is no column of its own for this: in every row of the table a line is selectable
        // exactly when it is allowed.
        QCOMPARE(line.isSelectable(), allowed);
        QCOMPARE(line.isSelected(), selected);
        QCOMPARE(line.isFullySelected(), fullySelected);
    }

    void componentsFollowTheirPackageUnderEverySort_data()
    {
        QTest::addColumn<QList<Row>>("lines");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("expected");
        // The children are linked as a, c but have sort orders 3 and 2, so C before A in the
        // results can only come from the sort order. A plain sort by name would give A,B,C,D.
        const QList<Row> package = { packageOf(row("b", "B"), { "a", "c" }, 1),
            componentOf(row("a", "A"), "b", 3), componentOf(row("c", "C"), "b", 2), row("d", "D") };
        QTest::newRow("name ascending")
            << package << int(Column::productName) << int(SortDirectionENUM::asc) << "B,C,A,D";
        // Descending moves the package as a block, placed by its parent's name: D comes before B.
        // Inside the block the components keep their ascending sort order, C then A.
        QTest::newRow("name descending")
            << package << int(Column::productName) << int(SortDirectionENUM::desc) << "D,B,C,A";
        QTest::newRow("code ascending")
            << package << int(Column::productSku) << int(SortDirectionENUM::asc) << "B,C,A,D";
        // The parent is not a line of the order: the component stays put.
        const QList<Row> orphan
            = { row("z", "Z"), componentOf(row("a", "A"), "gone", 1), row("m", "M") };
        // The lines come in as Z,A,M. Without its parent in the list, A is placed by its own name
        // like an ordinary line, and must not be dropped.
        QTest::newRow("orphan component")
            << orphan << int(Column::productName) << int(SortDirectionENUM::asc) << "A,M,Z";
        QTest::newRow("orphan descending")
            << orphan << int(Column::productName) << int(SortDirectionENUM::desc) << "Z,M,A";
    }
    void componentsFollowTheirPackageUnderEverySort()
    {
        QFETCH(QList<Row>, lines);
        QFETCH(int, column);
        QFETCH(int, direction);
        QFETCH(QString, expected);
        QCOMPARE(names(sortedReceivementItems(lines, Column(column), SortDirectionENUM(direction))),
            expected);
    }

    void groupingKeepsTheOrderLinesOrderOtherwise()
    {
        // Component A stands ahead of its parent here, so grouping has to move it back: A,X,B,C
        // becomes X,B,C,A. X and B keep their order relative to each other, as no sort is applied.
        const QList<Row> lines = { componentOf(row("a", "A"), "b", 3), row("x", "X"),
            packageOf(row("b", "B"), { "a", "c" }, 1), componentOf(row("c", "C"), "b", 2) };
        QCOMPARE(names(groupPackageItems(lines)), QStringLiteral("X,B,C,A"));
        QVERIFY(groupPackageItems({}).isEmpty());
    }

    void theReservationsALineMayServe_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("chosenByThisLine");
        QTest::addColumn<bool>("offered");
        using T = SalesReservationTypeENUM;
        QTest::newRow("waiting on the order") << int(T::purchaseorder) << false << true;
        // A confirmed reservation is offered only to the line that has it among its selected
        // reservations. This row and the next differ in nothing else, so the type alone can't
        // decide.
        QTest::newRow("promised to this line") << int(T::purchaseOrderConfirmed) << true << true;
        QTest::newRow("promised elsewhere") << int(T::purchaseOrderConfirmed) << false << false;
        QTest::newRow("in a warehouse") << int(T::warehouse) << false << false;
        QTest::newRow("asks for purchase") << int(T::requestPurchaseorder) << false << false;
    }
    void theReservationsALineMayServe()
    {
        QFETCH(int, type);
        QFETCH(bool, chosenByThisLine);
        QFETCH(bool, offered);
        Row line = row("l", "L");
        const OrderItemReservation r
            = reservation("o1", "o1-1", 100, SalesReservationTypeENUM(type));
        // The first reservation has the default type and is offered in every row. The result is
        // thus never expected to be empty, and first() below also shows that the incoming order is
        // kept.
        line.item.reservations = { reservation("o0", "o0-1", 100), r };
        if (chosenByThisLine)
            line.inputDetails.selectedReservations = { r };
        const QList<OrderItemReservation> usable = reservationsThatReceivementCanUse(line);
        QCOMPARE(usable.contains(r), offered);
        QCOMPARE(usable.first().orderUid, QStringLiteral("o0"));
        // Each reservation is for 100: the sum is 200 when r is offered beside the first one, and
        // 100 when it is left out.
        QCOMPARE(reservationsQuantity(usable), offered ? qint64(200) : qint64(100));
    }

    void theCustomersAreOfferedAMessage_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("arrival");
        QTest::addColumn<bool>("arrivalChanged");
        QTest::addColumn<bool>("reservations");
        QTest::addColumn<bool>("newOrder");
        QTest::addColumn<bool>("offered");
        const int confirm = int(ReceivementModeENUM::confirm);
        const int receive = int(ReceivementModeENUM::receive);
        // Same input as "new with reservation" except for the mode, so the mode alone turns the
        // message off.
        QTest::newRow("receive mode")
            << receive << false << true << false << true << false << false;
        QTest::newRow("no arrival") << confirm << false << false << false << true << false << false;
        QTest::newRow("new with reservation")
            << confirm << false << true << false << true << false << true;
        QTest::newRow("new without reservation")
            << confirm << false << true << false << false << false << false;
        // The starting point for the two rows below: an existing receipt with the same arrival and
        // a known order gives no message. Each of them changes one thing, and either change is
        // enough.
        QTest::newRow("existing unchanged")
            << confirm << true << true << false << true << false << false;
        QTest::newRow("existing, arrival moved")
            << confirm << true << true << true << true << false << true;
        QTest::newRow("existing, another order")
            << confirm << true << true << false << true << true << true;
    }
    void theCustomersAreOfferedAMessage()
    {
        QFETCH(int, mode);
        QFETCH(bool, existing);
        QFETCH(bool, arrival);
        QFETCH(bool, arrivalChanged);
        QFETCH(bool, reservations);
        QFETCH(bool, newOrder);
        QFETCH(bool, offered);
        const QDateTime loadedArrival(QDate(2026, 12, 21), QTime(22, 59, 59), Qt::UTC);
        PurchaseOrderReceivementState s;
        s.mode = ReceivementModeENUM(mode);
        // Without an arrival the field keeps its default. A changed arrival is one day later than
        // the one in the loaded receipt.
        if (arrival)
            s.expectedArrival = arrivalChanged ? loadedArrival.addDays(1) : loadedArrival;
        const OrderItemReservation known = reservation("o1", "o1-1", 100);
        const OrderItemReservation other = reservation("o2", "o2-1", 100);
        Row line = withQuantity(row("l", "L"), 300);
        if (reservations)
            line.inputDetails.selectedReservations = { newOrder ? other : known };
        s.allItems = { line };
        Receivement saved;
        ReceivementItem item;
        // This uid ties the saved item to the line "l" above. The line's selection and the saved
        // item always carry the same reservation, so the two never disagree in this test.
        item.purchaseOrderItemUid = QStringLiteral("l");
        if (reservations)
            item.reservations = { newOrder ? other : known };
        saved.items = { item };
        if (existing) {
            Receivement loaded;
            loaded.expectedArrival = loadedArrival;
            s.existingReceivement = AsyncData<Receivement>::complete(loaded);
            // Only "o1" was reserved when the receipt was loaded. That makes o1 the known order,
            // while o2 counts as new and calls for a message.
            s.originalReservationOrderUids = { QStringLiteral("o1") };
        }
        QCOMPARE(s.shouldShowNotificationDialog(saved), offered);
    }

    void aLineTakesItsInputFromTheExistingItems()
    {
        ReceivementItem first;
        first.quantity = 100;
        first.serialnumber = QStringLiteral("A");
        first.reservations = { reservation("o1", "o1-1", 100) };
        ReceivementItem second;
        second.quantity = 200;
        // The second item has no serial number and must add no blank entry to the list, so one
        // serial number is expected from two items. The first item has no note, so the note comes
        // from the second.
        second.serialnumber = QString();
        second.note = QStringLiteral("x");
        second.reservations = { reservation("o2", "o2-1", 100) };
        const auto details = inputDetailsFromReceivementItems({ first, second });
        // Quantities are added up, 100 + 200 = 300, and the reservations of both items are
        // gathered into one list.
        QCOMPARE(details.quantity, qint64(300));
        QCOMPARE(details.serialnumbers, QList<QString> { QStringLiteral("A") });
        QCOMPARE(details.note, QStringLiteral("x"));
        QCOMPARE(details.selectedReservations.size(), 2);
        QCOMPARE(inputDetailsFromReceivementItems({}),
            PurchaseOrderReceivementActionInputDetails::empty());
    }

    void aDateIsTheEndOfTheLocalDayInUtc()
    {
        // The expected times hold only for a known zone. The C library reads TZ again at tzset, so
        // the call has to follow each change of the variable.
        qputenv("TZ", "Europe/Oslo");
        tzset();
        const QDateTime winter = endOfLocalDayInUtc(QDate(2027, 3, 5));
        const QDateTime summer = endOfLocalDayInUtc(QDate(2027, 6, 5));
        // Both values are computed by now, and the zone is released before the comparisons: a
        // failing QCOMPARE returns from the function and would leave Oslo time in force for later
        // tests.
        qunsetenv("TZ");
        tzset();
        // QDateTime equality compares moments, so an equal local time would pass the checks below.
        // The UTC spec needs a check of its own.
        QCOMPARE(winter.timeSpec(), Qt::UTC);
        // Oslo is one hour ahead of UTC on 5 March, so 23:59:59 becomes 22:59:59. In June summer
        // time makes it two hours, and the result is 21:59:59.
        QCOMPARE(winter, QDateTime(QDate(2027, 3, 5), QTime(22, 59, 59), Qt::UTC));
        QCOMPARE(summer, QDateTime(QDate(2027, 6, 5), QTime(21, 59, 59), Qt::UTC));
    }
};

ZADU_TEST(TestGoodsReceiptRecords)
#include "test_goods_receipt_records.moc"
