// The suppliers page against the demo tenant: the first page by name, a
// name searched for with real keys, and the rows it shows.

#include "features/paging/list_search_page_layout.h"
#include "features/purchasing/suppliers/suppliers_page.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_search_widget.h"

#include <QLineEdit>

using namespace testing;

// Opens the suppliers page on a fresh harness per data row, waits for its first list, then types a
// name into the page's search field and confirms it with Return. The recorded GET requests show
// what was asked, the cubit's state shows what came back, and the list's rows show what was drawn.
// The request count is the thread through the test: one after opening, still one after typing, two
// after Return.
class TestSuppliersPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;

    QList<standin::Request> listings() const
    {
        return h->sent("GET", QStringLiteral("/tenants/demo-tenant/suppliers"));
    }
    SuppliersPage *openPage()
    {
        auto *page
            = new SuppliersPage({ h->suppliers, h->countries, h->currencies }, h->window.get());
        page->resize(h->window->size());
        page->show();
        return page;
    }
    static QStringList names(SuppliersPage *page)
    {
        QStringList out;
        for (const Supplier &s : page->cubit()->state().itemList.data->items)
            out << s.name;
        return out;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<PurchasingHarness>(); }
    void cleanup() { h.reset(); }

    void aSearchedNameNarrowsTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("part of a name, any case")
            << "grossist" << QStringList { "Kaffegrossisten AS", "Sportsgrossisten" };
        // An empty result must still end as a complete list with no rows, not as an error.
        QTest::newRow("no supplier of that name") << "Ikea" << QStringList {};
    }
    void aSearchedNameNarrowsTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        SuppliersPage *page = openPage();
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        QCOMPARE(listings().size(), 1);
        const standin::Request first = listings().first();
        QCOMPARE(first.query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("name"));
        QCOMPARE(first.query.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        QCOMPARE(page->cubit()->state().itemList.data->items.size(), 7);
        QCOMPARE(page->list()->rows().size(), 7);

        QLineEdit *edit = page->list()->searchField()->findChild<QLineEdit *>();
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(listings().size(), 1); // nothing while typing
        QTest::keyClick(edit, Qt::Key_Return);
        // Wait for the second request before looking at the state. The first list was already
        // complete, so the check for completion alone could pass on the old seven suppliers.
        QTRY_COMPARE(listings().size(), 2);
        QCOMPARE(listings().last().query.queryItemValue(QStringLiteral("supplierName")), typed);
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        QCOMPARE(names(page), shown);
        // The rows are polled because the widget may redraw a little after the state has changed.
        QTRY_COMPARE(page->list()->rows().size(), shown.size());
    }
};

ZADU_TEST(TestSuppliersPage)
#include "test_suppliers_page.moc"
