// The long-list table: row keys (moves, Space marks, the activator with A
// marks all and then clears), what a move leaves on screen, activation in
// the source's numbering after a sort, marks that follow their rows, and
// row heights from AppSizes.

#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "picture_difference.h"
#include "test_registry.h"
#include "ui/keys/key_presses.h"
#include "ui/keys/loading_overlay_notifier.h"
#include "ui/tables/global_table_view.h"

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include <memory>

namespace {

// Products with a price; row 2 is finished and cannot be marked.
class ProductsModel : public GlobalMarkableTableModel {
public:
    // The price order differs from the list order on purpose of the sort test: by price the rows
    // run 1, 3, 2, 0. Tests name rows by these positions, so reordering the list changes their
    // expected numbers.
    QList<QPair<QString, int>> rows = {
        { QStringLiteral("Saddle"), 900 },
        { QStringLiteral("Bell"), 50 },
        { QStringLiteral("Tyre"), 300 },
        { QStringLiteral("Pump"), 200 },
    };
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    // The rule goes by position, not by product. After removeFirst() position 2 holds Pump, and
    // the removal test still expects Pump's mark there.
    bool isMarkable(int row) const override { return row != 2; }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? QStringLiteral("Product") : QStringLiteral("Price");
    }
    void removeFirst()
    {
        // The two calls must bracket the change, first and last row inclusive. They announce the
        // removal, and without them whoever follows the model's rows would keep the old numbers.
        beginRemoveRows({}, 0, 0);
        rows.removeFirst();
        endRemoveRows();
    }

protected:
    QVariant cellData(const QModelIndex &index, int role) const override
    {
        const auto &row = rows.at(index.row());
        if (role == Qt::DisplayRole)
            return index.column() == 0 ? row.first : QString::number(row.second);
        // The price as a number, for sorting. As text the order would be 200, 300, 50, 900; as
        // numbers it is 50, 200, 300, 900.
        if (role == Qt::UserRole && index.column() == 1)
            return row.second;
        return {};
    }
};

struct TableViewFixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ProductsModel model;
    // A plain pointer, since adding it to the window's layout makes the window its parent, and the
    // window deletes it.
    GlobalTableView *table = new GlobalTableView(QStringLiteral("Products"));

    // More rows than the window shows, where a test needs them.
    explicit TableViewFixture(int moreRows = 0)
    {
        // The rows go in before the model is set on the table, so no insert signals are needed.
        // With moreRows 30 there are 34 rows, about 1632 px at 48 each, far more than the 400 px
        // window shows.
        for (int i = 0; i < moreRows; ++i)
            model.rows << qMakePair(QStringLiteral("Spoke %1").arg(i), 10 + i);
        (new QVBoxLayout(window.get()))->addWidget(table);
        table->setSourceModel(&model);
        window->resize(500, 400);
    }
    bool show()
    {
        if (!keys::showActive(*window))
            return false;
        // The key presses in the tests name no target widget, so the table must really hold the
        // focus before the first one.
        table->setFocus();
        return table->hasFocus();
    }
};

} // namespace

class TestTableView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after each test, also one that failed and returned early, so a touch factor cannot leak
    // into the next test's heights.
    void cleanup() { AppSizesScaler::instance().setFactor(1.0); }

    void arrowsMoveTheRowFocusAndSpaceMarksIt()
    {
        TableViewFixture f;
        QVERIFY(f.show());
        QCOMPARE(f.table->currentSourceRow(), 0);
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Space);
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Space);
        // From row 0: Down to 1, Space marks it, two Downs to 3, Space marks it. Row 2 is passed
        // over without a mark, but the focus does stop there.
        QCOMPARE(f.model.markedRows(), QList<int>({ 1, 3 }));
        keys::click(Qt::Key_Space);
        QCOMPARE(f.model.markedRows(), QList<int>({ 1 }));
        keys::click(Qt::Key_Up);
        keys::click(Qt::Key_Space); // the finished row cannot be marked
        QCOMPARE(f.model.markedRows(), QList<int>({ 1 }));
        QCOMPARE(f.model.index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // The row the focus left loses its tint and weight on screen, and the
    // one it reached gets them, whether or not the table scrolled for it:
    // what the window shows is what it would show drawn afresh.
    void aMoveLeavesTheScreenAsDrawnAfresh_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("row");
        QTest::newRow("down within the screen") << QList<int> { Qt::Key_Down, Qt::Key_Down } << 2;
        QTest::newRow("up within the screen")
            << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up } << 1;
        QTest::newRow("down past the screen's end") << QList<int>(12, Qt::Key_Down) << 12;
        // Twenty steps down and fifteen up end on row 5, so the table has to scroll in both
        // directions.
        QTest::newRow("up past the screen's top")
            << (QList<int>(20, Qt::Key_Down) << QList<int>(15, Qt::Key_Up)) << 5;
        // How far a page goes depends on how many rows fit, so -1 stands for no exact row; the
        // test then asks only that the focus has left row 0.
        QTest::newRow("page down and up")
            << QList<int> { Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp } << -1;
    }
    void aMoveLeavesTheScreenAsDrawnAfresh()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, row);
        TableViewFixture f(30);
        QVERIFY(f.show());
        QTRY_VERIFY(testing::shownApartFromFresh(f.window.get(), f.window->rect())
            <= testing::kRoundedApart);
        for (const int key : keys) {
            keys::click(Qt::Key(key));
            // Checked after every key, not once at the end, since a later scroll could repaint a
            // row left stale by an earlier move. It retries because painting comes through the
            // event loop.
            QTRY_VERIFY2(testing::shownApartFromFresh(f.window.get(), f.window->rect())
                    <= testing::kRoundedApart,
                qPrintable(QStringLiteral("after a key, the row focus on %1")
                               .arg(f.table->currentSourceRow())));
        }
        if (row >= 0)
            QCOMPARE(f.table->currentSourceRow(), row);
        QVERIFY(f.table->currentSourceRow() > 0);
    }

    void markAllMarksEveryMarkableRowThenClears()
    {
        TableViewFixture f;
        QVERIFY(f.show());
        // One row is marked beforehand, so the first Ctrl+A meets a partly marked list and must
        // complete it rather than clear it.
        keys::click(Qt::Key_Space);
        keys::click(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.model.markedRows(), QList<int>({ 0, 1, 3 }));
        // Rows 0, 1 and 3 are all that can be marked, so the unmarked row 2 does not keep this
        // press from clearing.
        keys::click(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.model.markedCount(), 0);
    }

    void markAllIsSilentUnderTheLoadingOverlay()
    {
        TableViewFixture f;
        QVERIFY(f.show());
        LoadingOverlayNotifier::instance().setLoading(true);
        keys::click(Qt::Key_A, Qt::ControlModifier);
        // Switched off before the comparison: a failing QCOMPARE returns at once, and cleanup()
        // does not reset this shared flag.
        LoadingOverlayNotifier::instance().setLoading(false);
        QCOMPARE(f.model.markedCount(), 0);
    }

    void enterActivatesTheSourceRowAfterSorting()
    {
        TableViewFixture f;
        QVERIFY(f.show());
        QSignalSpy activated(f.table, &GlobalTableView::rowActivated);
        // Sorted by price (the model's number, not the text): Bell, Pump, Tyre, Saddle.
        f.table->sortByColumn(1, Qt::AscendingOrder);
        // This index belongs to the table's own sorted model, where row 0 is Bell. Down then
        // reaches Pump, row 1 on screen but row 3 in the source.
        f.table->setCurrentIndex(f.table->model()->index(0, 0));
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Return);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).at(0).toInt(), 3); // Pump
        keys::click(Qt::Key_Space);
        QCOMPARE(f.model.markedRows(), QList<int>({ 3 }));
    }

    void marksFollowTheirRowsThroughARemoval()
    {
        TableViewFixture f;
        f.model.setMarked(3, true);
        // Saddle goes, so Pump moves from row 3 to row 2 and its mark must move along.
        f.model.removeFirst();
        QCOMPARE(f.model.markedRows(), QList<int>({ 2 }));
        QCOMPARE(f.model.markedCount(), 1);
    }

    void rowHeightFollowsTouchMode()
    {
        TableViewFixture f;
        QVERIFY(f.show());
        QCOMPARE(f.table->rowHeight(0), 48);
        // The factor changes while the table is on screen, so the height has to follow without a
        // new table.
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        QCOMPARE(f.table->rowHeight(0), 62);
    }
};

ZADU_TEST(TestTableView)
#include "test_table_view.moc"
