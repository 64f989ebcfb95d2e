// The scan dialog against the demo tenant, with real keys: each code typed
// and submitted with Enter, the callback's calls, the message under the
// field and the empty field the dialog stays open with.

#include "features/products/scan_product/scan_product_dialog.h"
#include "products_test_support.h"
#include "test_registry.h"
#include "ui/fields/global_text_field_widget.h"

#include <QLineEdit>

using namespace testing;

// Opens the scan dialog through its own coroutine and feeds it codes by keyboard, one search per
// code. The callback collects the product uids in a shared list, and a shared flag turns true once
// the dialog's coroutine has ended. All codes of a row go into the same open dialog, so the list
// grows across them. The message under the field is checked after the last code, and Escape then
// ends the coroutine.
class TestScanProduct : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ProductsHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<ProductsHarness>(); }
    void cleanup() { h.reset(); }

    void eachCodeIsLookedUpByExactMatch_data()
    {
        // The rows hold the dialog's own texts: the harness leaves another language behind.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QStringList>("found"); // product uids handed over, in order
        // A code that finds nothing, or a product that may not be purchased, adds no entry.
        QTest::addColumn<QString>("message"); // under the field after the last code
        // The spaces are typed into the field but must not reach the search: "  20010 " is sent as
        // "20010".
        QTest::newRow("one match, spaces around the code")
            << QStringList { "  20010 " } << false << QStringList { "demo-product-hjelm" }
            << QString();
        // Two different codes lead to the same product, and it is handed over twice: repeats are
        // not merged.
        QTest::newRow("the same product twice")
            << QStringList { "20010", "7080000020010" } << false
            << QStringList { "demo-product-hjelm", "demo-product-hjelm" } << QString();
        QTest::newRow("purchase not allowed")
            << QStringList { "20011" } << false << QStringList {}
            << t().purchaseOrderAddProductDialogPurchaseNotAllowedChip();
        QTest::newRow("no match") << QStringList { "nothing-like-it" } << false << QStringList {}
                                  << t().noProductsFound();
        // An empty code is not stopped in the dialog. It is searched for like any other, and the
        // test waits for that request too.
        QTest::newRow("empty code")
            << QStringList { "" } << false << QStringList {} << t().noProductsFound();
        // "-" stands for any message that is not empty, since the wording of a failed request is
        // not fixed here.
        QTest::newRow("failed request")
            << QStringList { "20010" } << true << QStringList {} << QStringLiteral("-");
    }
    void eachCodeIsLookedUpByExactMatch()
    {
        QFETCH(QStringList, codes);
        QFETCH(bool, failing);
        QFETCH(QStringList, found);
        QFETCH(QString, message);
        if (failing)
            h->demo.refuse("POST", QStringLiteral("/tenants/{t}/stores/{s}/products/search"), 500,
                QStringLiteral("ErrInternal"), QStringLiteral("Down"));
        auto handed = std::make_shared<QStringList>();
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes all it needs as parameters. Parameters are copied
        // into the coroutine's frame, while captures would stay in the lambda object and could be
        // gone when the coroutine resumes.
        auto run
            = [](QWidget *window, ProductRepository *products, std::shared_ptr<QStringList> handed,
                  std::shared_ptr<bool> done) -> QCoro::Task<> {
            co_await ScanProductDialog::open(window, *products,
                [handed](QWidget *, const StoreProduct &p) { *handed << p.productUid; });
            *done = true;
        };
        auto task = run(h->window.get(), &h->products, handed, done);
        auto *dialog = dialogs::shownDialog<ScanProductDialog>();
        QVERIFY(dialog);
        QLineEdit *line = dialog->field()->lineEdit();
        QTRY_VERIFY(line->hasFocus());
        for (const QString &code : codes) {
            // Counted anew for each code, so that every Enter has to cause exactly one further
            // search.
            const auto searches = h->storeSearches().size();
            QTest::keyClicks(line, code);
            QTest::keyClick(line, Qt::Key_Return);
            QTRY_COMPARE(h->storeSearches().size(), searches + 1);
            // The request is counted before its answer has been handled. The state must have left
            // both idle and in progress before the field and the result can be checked.
            QTRY_VERIFY(
                !dialog->cubit()->state().isInProgress() && !dialog->cubit()->state().isIdle());
            QCOMPARE(line->text(), QString());
            const QJsonObject body = ProductsHarness::bodyOf(h->storeSearches().last());
            QCOMPARE(body.value(u"query").toString(), code.trimmed());
            QCOMPARE(body.value(u"exactMatch").toBool(), true);
            QCOMPARE(h->storeSearches().last().query.queryItemValue(QStringLiteral("pageSize")),
                QStringLiteral("1"));
        }
        QCOMPARE(*handed, found);
        const auto shown = dialog->field()->shownError();
        if (message.isEmpty())
            QVERIFY(!shown);
        else if (message == u"-")
            QVERIFY(shown && !shown->isEmpty());
        else
            QCOMPARE(shown, std::optional(message));
        QVERIFY(dialog->isVisible());
        dialogs::press(Qt::Key_Escape);
        // Escape lets the awaited open() return, and only then is the flag set. The task is
        // awaited after that, when it has nothing left to wait for.
        QTRY_VERIFY(*done);
        await(std::move(task));
    }
};

ZADU_TEST(TestScanProduct)
#include "test_scan_product.moc"
