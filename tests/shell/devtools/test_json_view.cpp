// The JSON tree: rows folded by hand and all at once, the search by key and
// value with forced-open ancestors, stepping through matches with the keys
// of the search field, and copying a row's value.

#include "api/devtools/ordered_json.h"
#include "shell/devtools/json_view.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The text must be valid JSON with an object at the top: the parse result is dereferenced at once
// and then read as an object.
wire::JsonObject body(const QByteArray &text)
{
    return devtools::parseJson(text)->toObject();
}

// The row counts below rest on this order. It has six top-level entries, and "lines" holds two
// objects of two fields each, so a fully open tree has 6 + 2 + 4 = 12 rows and a fully folded one
// has 6.
const QByteArray kOrder
    = R"({"orderId":"ord-1","total":1250,"note":null,"lines":[)"
      R"({"productUid":"p-1","qty":1},{"productUid":"p-2","qty":2}],"meta":{},"tags":[]})";

// Turns nodes into paths and keeps their order, so a failed comparison prints readable paths and
// the tests need not know how nodes are numbered.
QStringList paths(JsonTreeModel &model, const QList<int> &nodes)
{
    QStringList out;
    for (int node : nodes)
        out << model.pathOf(node);
    return out;
}

// A view in a real, active window. The tests that press keys or set the focus need this; those
// that only ask the model build a JsonTreeModel directly.
struct Shown {
    std::unique_ptr<JsonView> view;
    explicit Shown(const QByteArray &text)
        : view(std::make_unique<JsonView>(body(text)))
    {
        view->resize(700, 500);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    QLineEdit *search() const { return view->searchField()->lineEdit(); }
    // Folded rows are missing from this list, so its size tells how much of the tree is open.
    QStringList rows() const { return paths(view->model(), view->model().visibleRows()); }
};

} // namespace

class TestJsonView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAndPaths()
    {
        Shown shown(kOrder);
        // A new view starts fully open. The root object has no row of its own, and an array
        // element is named by its index, as in "$.lines.0".
        QCOMPARE(shown.rows(),
            QStringList({ "$.orderId", "$.total", "$.note", "$.lines", "$.lines.0",
                "$.lines.0.productUid", "$.lines.0.qty", "$.lines.1", "$.lines.1.productUid",
                "$.lines.1.qty", "$.meta", "$.tags" }));
        auto &model = shown.view->model();
        // Empty containers are plain rows that do not fold.
        const int meta = int(model.visibleRows().at(10));
        QVERIFY(!model.isHeader(meta));
    }

    void foldByClickAndKeys()
    {
        Shown shown(kOrder);
        auto *tree = shown.view->tree();
        auto &model = shown.view->model();
        // Row 3 is "$.lines". The value kept is the node and not the row position, so it can still
        // be asked about after rows have been folded.
        const int lines = model.visibleRows().at(3);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->rowRect(lines).center());
        // Folding "$.lines" hides its two elements and their four fields: 12 - 6 = 6.
        QCOMPARE(shown.rows().size(), 6);
        QVERIFY(!model.isExpanded(lines));

        // The cursor is on the header just clicked: Right unfolds, Left folds.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Right);
        QCOMPARE(shown.rows().size(), 12);
        // Down moves from "$.lines" to "$.lines.0", and Space folds the two fields of that
        // element: 12 - 2 = 10.
        QTest::keyClick(tree, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(shown.rows().size(), 10);

        shown.view->collapseAll();
        QCOMPARE(shown.rows().size(), 6);
        // This also opens "$.lines.0", which was folded by hand above; otherwise only 10 rows
        // would show.
        shown.view->expandAll();
        QCOMPARE(shown.rows().size(), 12);
    }

    void searchMatchesKeysAndValuesInTreeOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("matches");
        // Case is ignored: "id" is found in "orderId" as well as in "productUid".
        QTest::newRow("key and value")
            << u"id"_qs
            << QStringList { "$.orderId", "$.lines.0.productUid", "$.lines.1.productUid" };
        // The 0 is found in the value 1250 and in the index label of the first line. The fields
        // below "$.lines.0" do not match, although their paths contain a 0: the label counts, not
        // the path.
        QTest::newRow("digit matches indexes and values")
            << u"0"_qs << QStringList { "$.total", "$.lines.0" };
        // A null value is searched as the text "null", again without regard to case.
        QTest::newRow("null") << u"NULL"_qs << QStringList { "$.note" };
        // "$.lines.0" has a 1 in both of its fields but is not a match itself, since a container's
        // content does not count for it. "$.lines.1" matches by its index.
        QTest::newRow("containers by label only")
            << u"1"_qs
            << QStringList { "$.orderId", "$.total", "$.lines.0.productUid", "$.lines.0.qty",
                   "$.lines.1" };
        // With the blank removed this would find "p-1" in "$.lines.0.productUid".
        QTest::newRow("not trimmed") << u" p-1"_qs << QStringList {};
    }
    void searchMatchesKeysAndValuesInTreeOrder()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, matches);
        // The search needs no window, so the model is used alone.
        JsonTreeModel model(body(kOrder));
        model.setSearch(text);
        QCOMPARE(paths(model, model.matches()), matches);
    }

    // Typing in the field searches; Enter and Shift+Enter step round the
    // matches; the ancestors of matches stay open through "Collapse all".
    void steppingWithTheKeys()
    {
        Shown shown(kOrder);
        auto &model = shown.view->model();
        shown.search()->setFocus();
        QTest::keyClicks(shown.search(), u"id"_qs);
        QCOMPARE(shown.view->counter()->text(), u"1 / 3"_qs);
        QVERIFY(shown.view->counter()->isVisible());

        // "$.lines" and both of its elements are ancestors of matches, so nothing folds yet. The
        // call still counts: the folded state shows once the search is cleared below.
        shown.view->collapseAll();
        QCOMPARE(shown.rows(),
            QStringList({ "$.orderId", "$.total", "$.note", "$.lines", "$.lines.0",
                "$.lines.0.productUid", "$.lines.0.qty", "$.lines.1", "$.lines.1.productUid",
                "$.lines.1.qty", "$.meta", "$.tags" }));

        // Two steps from the first match lead to the third and last; the next Return wraps to the
        // first, and Shift+Return wraps back.
        QTest::keyClick(shown.search(), Qt::Key_Return);
        QTest::keyClick(shown.search(), Qt::Key_Return);
        QCOMPARE(shown.view->counter()->text(), u"3 / 3"_qs);
        QCOMPARE(model.pathOf(model.currentMatchNode()), u"$.lines.1.productUid"_qs);
        QTest::keyClick(shown.search(), Qt::Key_Return);
        QCOMPARE(shown.view->counter()->text(), u"1 / 3"_qs);
        QTest::keyClick(shown.search(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(shown.view->counter()->text(), u"3 / 3"_qs);

        // Moving the caret makes the first match current again.
        QTest::keyClick(shown.search(), Qt::Key_Left);
        QCOMPARE(shown.view->counter()->text(), u"1 / 3"_qs);

        // Clearing: no counter, no highlight, no forced opening; the
        // collapsed default is back.
        shown.search()->clear();
        QVERIFY(!shown.view->counter()->isVisible());
        QVERIFY(model.matches().isEmpty());
        QCOMPARE(shown.rows(),
            QStringList({ "$.orderId", "$.total", "$.note", "$.lines", "$.meta", "$.tags" }));
    }

    void foldingAForcedOpenAncestorWaitsForTheSearch()
    {
        JsonTreeModel model(body(kOrder));
        model.setSearch(u"productUid"_qs);
        const int lines = model.visibleRows().at(3);
        // The fold is remembered but has no visible effect while a match below holds the row open.
        model.toggle(lines);
        QVERIFY(model.isExpanded(lines));
        // An empty search lifts the forced opening, and the fold asked for earlier takes effect.
        model.setSearch(QString());
        QVERIFY(!model.isExpanded(lines));
    }

    void noMatchesShowsZeroAndTheArrowsAreInert()
    {
        Shown shown(kOrder);
        shown.search()->setFocus();
        QTest::keyClicks(shown.search(), u"zzz"_qs);
        QCOMPARE(shown.view->counter()->text(), u"0 / 0"_qs);
        // With no matches there is nothing to step to, so the counter must stay as it is.
        QTest::keyClick(shown.search(), Qt::Key_Return);
        QCOMPARE(shown.view->counter()->text(), u"0 / 0"_qs);
        const auto buttons = shown.view->findChildren<QWidget *>();
        for (QWidget *button : buttons) {
            if (button->accessibleName() == u"Next match"
                || button->accessibleName() == u"Previous match")
                QVERIFY(!button->isEnabled());
        }
    }

    void copyRowValueAsJson()
    {
        // No row is clicked first: the cursor of a new view is already on the first row, so the
        // first copy takes "$.orderId".
        Shown shown(kOrder);
        auto *tree = shown.view->tree();
        tree->setFocus();
        // $.orderId: a text comes with its quotes.
        QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), u"\"ord-1\""_qs);
        // Four rows down from "$.orderId" is "$.lines.0", a container.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(tree, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
        // A container is copied as indented JSON, two blanks a level, with its keys in the order
        // of the source text.
        QCOMPARE(QApplication::clipboard()->text(),
            u"{\n  \"productUid\": \"p-1\",\n  \"qty\": 1\n}"_qs);
    }

    void duplicateDottedPathsStayTwoRows()
    {
        // Both the key "a.b" and the key "b" inside "a" give the path "$.a.b". Matches are kept by
        // node and not by path, so searching for 2 finds one row and leaves the row holding 1
        // alone.
        JsonTreeModel model(body(R"({"a.b":1,"a":{"b":2}})"));
        model.setSearch(u"2"_qs);
        QCOMPARE(model.matches().size(), 1);
        QCOMPARE(model.pathOf(model.matches().first()), u"$.a.b"_qs);
        QVERIFY(!model.isMatch(0));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it.
ZADU_TEST(TestJsonView)
#include "test_json_view.moc"
