// The products page against the demo tenant: the row actions of each kind
// of product pressed with their activator keys, the variants request, the
// hint row with and without a label printer, and the popover of a device
// without one.

#include "data/repository/store_repository.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/products_page/products_page.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/products/stock_adjustment/product_stock_adjustment_dialog.h"
#include "products_test_support.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

using namespace testing;

// Builds a new page on the harness window for each run and drives it as a user would. Tests that
// press a shortcut first search for a product with rowFor() and then give the list focus with
// focusFirstRow(), because the key goes to whichever widget holds focus. The row's buttons are
// read before the key press, and the dialogs, requests or popover afterwards. The harness comes
// first in every run, since the store repository, the page context and the window all rest on it.
class TestProductsPage : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProductsHarness> h;
    std::unique_ptr<StoreRepository> stores;
    // The page's hasLabelPrinter callback reads this through the captured this pointer, so it has
    // to be set before page() is called. init() puts it back to false, so a test that says nothing
    // about it runs without a printer.
    bool printer = false;

    // The page gets the harness window as its parent and is sized by hand to fill it. It needs h
    // and stores to exist already, so it can be called only after init().
    ProductsPage *page()
    {
        ProductsPageContext context { h->repositories(), h->suppliers, *stores };
        context.hasLabelPrinter = [this] { return printer; };
        auto *p = new ProductsPage(context, h->window.get());
        p->resize(h->window->size());
        p->show();
        return p;
    }
    // The page's first row after searching for the text.
    GlobalListItem *rowFor(ProductsPage *p, const QString &text)
    {
        InfinitePaginationListView *list = p->view()->listView();
        QLineEdit *field = list->searchField()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, text);
        // The QTRY macros contain a bare return, which would not compile in a function that
        // returns a pointer. Wrapping them in a lambda without a result gets round that, here and
        // in focusFirstRow().
        [&] {
            // The search text is awaited before the status, because the status alone could still
            // be the success of the load that ran before the typing. The state holds the text in
            // lower case, so "Sykkelhjelm" is awaited as "sykkelhjelm".
            QTRY_VERIFY(p->view()->cubit()->state().searchText == text.toLower());
            QTRY_COMPARE(toString(p->view()->cubit()->state().status),
                toString(PaginatedSearchStatus::success));
            QTRY_VERIFY(list->body()->rows()->rowWidget(0));
        }();
        return list->body()->rows()->rowWidget(0);
    }
    // The rows are drawn stand-ins: the list keeps the focus and hands the keys to its current row.
    static void focusFirstRow(ProductsPage *p)
    {
        PagedRowsView *rows = p->view()->listView()->body()->rows();
        // Qt gives keyboard focus to a widget only in the active window, so the window is
        // activated first. The call is marked deprecated, and the warning is silenced around this
        // one line.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(rows->window());
        QT_WARNING_POP
        rows->setFocus();
        // The list passes keys on to its current row, so focus alone is not enough: without a
        // current index the shortcut would have no row to act on.
        rows->setCurrentIndex(rows->model()->index(0, 0));
        [&] { QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(rows)); }();
    }
    // Finds an action by its accessible name, which is either the label itself or the label
    // followed by a space and more text. The space keeps a longer word with the same beginning
    // from matching. The result is null when no button fits, and the tests use that to show that
    // an action is absent.
    static GlobalButtonBody *button(GlobalListItem *row, const QString &label)
    {
        for (auto *b : row->actionButtons()) {
            if (b->accessibleName() == label || b->accessibleName().startsWith(label + u' '))
                return b;
        }
        return nullptr;
    }

private Q_SLOTS:
    // Qt Test runs this before each data row as well as before each plain test, so no row sees the
    // requests or windows of another. The harness must be built first because the repository takes
    // its api().
    void init()
    {
        h = std::make_unique<ProductsHarness>();
        stores = std::make_unique<StoreRepository>(h->demo.api());
        printer = false;
    }
    void cleanup()
    {
        // The repository goes before the harness whose api() it was built on.
        stores.reset();
        h.reset();
    }

    void eachKindOfProductOffersItsActions_data()
    {
        // The rows hold the page's own texts: the harness leaves another language behind.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("second"); // the label of the U action
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tooltip");
        // An empty value means that the key press must open nothing. The rows with a disabled
        // button use it.
        QTest::addColumn<QString>("opens"); // what the activator with U opens
        QTest::newRow("stock product")
            << QStringLiteral("Sykkelhjelm") << t().stockButtonLabelProductList() << true
            << QString() << QStringLiteral("stock");
        // The button is still there for a product without stock, but it is disabled and its
        // tooltip gives the reason.
        QTest::newRow("no-stock product")
            << QStringLiteral("Montering") << t().stockButtonLabelProductList() << false
            << t().productTypeNoStock() << QString();
        QTest::newRow("configurable with variants")
            << QStringLiteral("Terrengsykkel Trail") << t().showVariants() << true << QString()
            << QStringLiteral("variants");
        QTest::newRow("configurable without variants")
            << QStringLiteral("Skallanorakk") << t().showVariants() << false
            << t().noVariantsAvailableDialogText() << QString();
    }
    void eachKindOfProductOffersItsActions()
    {
        QFETCH(QString, search);
        QFETCH(QString, second);
        QFETCH(bool, enabled);
        QFETCH(QString, tooltip);
        QFETCH(QString, opens);
        auto *p = page();
        GlobalListItem *row = rowFor(p, search);
        QCOMPARE(row->actionButtons().size(), 3);
        auto *u = button(row, second);
        QVERIFY2(u, qPrintable(second));
        QVERIFY(button(row, t().show()));
        QVERIFY(button(row, t().label()));
        // A configurable product has no stock action, any other no variants action.
        QVERIFY(!button(row,
            second == t().showVariants() ? t().stockButtonLabelProductList() : t().showVariants()));
        QCOMPARE(u->isEnabled(), enabled);
        QCOMPARE(u->toolTip(), tooltip);

        focusFirstRow(p);
        // Drops the requests made by the search, so that the variants request checked further down
        // can only come from the key press.
        h->backend().clearRequests();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::ControlModifier);
        if (opens.isEmpty()) {
            // Waiting for the sent requests first gives a dialog that opens late the time to
            // appear before its absence is checked.
            QVERIFY(waitForSentRequests(h->backend()));
            QVERIFY(!QApplication::activeModalWidget());
            return;
        }
        auto *dialog = dialogs::shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        if (opens == u"stock") {
            QVERIFY(qobject_cast<ProductStockAdjustmentDialog *>(dialog));
        } else {
            QCOMPARE(dialog->args().title, std::optional(t().variants()));
            QTRY_VERIFY(!h->storeSearches().isEmpty());
            const QJsonObject body = ProductsHarness::bodyOf(h->storeSearches().last());
            QStringList uids;
            for (const auto &v : body.value(u"productUids").toArray())
                uids << v.toString();
            // The order of the uids in the request does not matter here, so they are sorted before
            // the comparison: "-l" comes before "-m".
            uids.sort();
            QCOMPARE(uids, (QStringList { "demo-product-sykkel-l", "demo-product-sykkel-m" }));
        }
        // Closes the dialog without a result, so that no modal window is left standing when the
        // row ends.
        dialog->closeWithoutResult();
    }

    void thePrintHintNeedsALabelPrinter_data()
    {
        QTest::addColumn<bool>("withPrinter");
        QTest::newRow("label printer") << true;
        QTest::newRow("no label printer") << false;
    }
    void thePrintHintNeedsALabelPrinter()
    {
        QFETCH(bool, withPrinter);
        printer = withPrinter;
        auto *p = page();
        QStringList hints;
        for (auto *hint : p->findChildren<GlobalShortcutHintTextWidget *>())
            hints << hint->accessibleName();
        // A hint's accessible name starts with its description and a space, with more text after
        // it, so the check is made on that beginning.
        const auto has = [&hints](const QString &description) {
            return std::any_of(hints.cbegin(), hints.cend(),
                [&description](const QString &h) { return h.startsWith(description + u' '); });
        };
        // These two hints are expected in both rows. They also show that hints were found at all:
        // with an empty list, the row without a printer would pass the last check for the wrong
        // reason.
        QVERIFY(has(t().showMore()));
        QVERIFY(has(t().stockAdjustment()));
        QCOMPARE(has(t().printLabel()), withPrinter);
    }

    void withoutALabelPrinterPrintShowsThePopoverAtTheButton()
    {
        auto *p = page();
        rowFor(p, QStringLiteral("Sykkelhjelm"));
        focusFirstRow(p);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QLabel *text = nullptr;
        // The label is looked for under the harness window first and then under every top-level
        // widget, since a popover may be a window of its own. The assignment sits inside the
        // retried condition, so the pointer that ends the wait is the one used below.
        QTRY_VERIFY(
            (text = h->window->window()->findChild<QLabel *>(QStringLiteral("labelPrinterMissing")))
            || (text = [] {
                   for (QWidget *w : QApplication::topLevelWidgets())
                       if (auto *found
                           = w->findChild<QLabel *>(QStringLiteral("labelPrinterMissing")))
                           return found;
                   // The cast gives both return statements of the lambda the same type, which its
                   // deduced return type requires.
                   return static_cast<QLabel *>(nullptr);
               }()));
        QCOMPARE(text->text(), t().barcodePrinterNotConfigured());
        QTRY_VERIFY(text->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }
};

ZADU_TEST(TestProductsPage)
#include "test_products_page.moc"
