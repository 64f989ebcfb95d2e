// Lines onto a purchase order against the demo tenant: the paste rules as
// one table of pasted texts, the rows left out named together while the
// others are added, one run at a time, a failure part-way and the rest
// added once each; the line form's starting values and totals; the
// discount and freight dialogs' requests; the addresses dialog's country
// code for typed fields.

#include "data/support/flows/start_flow.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_button.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_form.h"
#include "features/purchasing/purchase_order_open/purchase_order_address_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_amount_dialogs.h"
#include "features/purchasing/purchase_order_open/purchase_order_dialog.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste.h"
#include "features/purchasing/purchasing_links.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_percentage_text_field_widget.h"
#include "ui/fields/global_text_field_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

using namespace testing;

namespace {

// "sku|supplierSku|quantity|price|date" per row, or "error: ..." .
QString summary(const PastedTableParse &parse)
{
    // An error hides the rows: a parse that fails part-way compares as its message alone, so no
    // table row can pass with half a result.
    if (parse.error)
        return QStringLiteral("error: ") + *parse.error;
    // No rows give an empty string, the outcome of an empty paste. A row without a date still ends
    // in its separator: "A||1|100|" is item code A, no supplier code, quantity 1, price 1,00 in
    // hundredths and no date.
    QStringList rows;
    for (const auto &r : parse.rows)
        rows << QStringList { r.sku, r.supplierSku, QString::number(r.quantity),
            QString::number(r.unitPrice),
            r.expectedDeliveryDate ? r.expectedDeliveryDate->toString(Qt::ISODate) : QString() }
                    .join(u'|');
    return rows.join(u';');
}

} // namespace

// Each test gets its own harness from init() and loses it in cleanup(), so requests, overrides and
// orders do not pass from one test to the next. Tests of rules drive a cubit directly and await
// it; tests of windows start the flow without waiting, because it ends only when its dialog does.
class TestPurchaseOrderLines : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;
    // Guarded, because a dialog may close and be freed during a test: cleanup() must then read
    // null and not a dangling pointer.
    QPointer<PurchaseOrderDialog> m_dialog;

    // Returns with the order loaded and the dialog active, so callers may read purchaseOrder.data
    // at once. The loading request has gone out by then, which is why tests that count requests
    // clear them after this call.
    PurchaseOrderDialog *open(const QString &uid)
    {
        auto *dialog = PurchaseOrderDialog::build(
            h->window.get(), h->repositories(), uid, DemoTenant::store());
        m_dialog = dialog;
        startFlow(h->window.get(), GlobalDialog::showAndWait(dialog));
        // The macro leaves by a plain return on failure, which a function with a return value
        // cannot hold. Inside the lambda it records the failure and only the lambda ends; the same
        // wrapping is used in the helpers below.
        [&] { QTRY_VERIFY(dialog->cubit()->state().purchaseOrder.isComplete()); }();
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // Finds a demo product by its exact item code. A miss is recorded as a failure naming the
    // code, and value(0) then gives a default product where an index would go out of range.
    StoreProduct productBySku(const QString &sku)
    {
        StoreProductSearch search;
        search.query = sku;
        search.exactMatch = true;
        auto find = h->products.searchProductsForStore(
            search, 1, 1, DemoTenant::store(), DemoTenant::tenant());
        const auto found = await(std::move(find));
        [&] { QVERIFY2(!found.items.isEmpty(), qPrintable(sku)); }();
        return found.items.value(0);
    }
    // The bodies of the lines posted to one order since the requests were last cleared, in the
    // order sent. Refused tries are among them, so this counts requests and not lines on the
    // order.
    QList<QJsonObject> lineBodies(const QString &uid) const
    {
        QList<QJsonObject> out;
        for (const auto &r : h->sent("POST",
                 QStringLiteral("/purchase-orders/") + uid
                     + QStringLiteral("/purchase-order-items")))
            out << PurchasingHarness::bodyOf(r);
        return out;
    }
    // Two levels, because two questions are asked. The outer one is empty while the paste window
    // is still open; the inner one holds what the window handed back, where an empty list is a
    // result too, as after a stop.
    std::optional<std::optional<QList<ParsedPurchaseOrderItemTableData>>> m_pasted;
    // Runs on after the caller has returned, so the result goes into a member. The assignment is
    // reached only once the dialog has ended, which makes m_pasted the sign of that.
    QCoro::Task<> openPaste()
    {
        auto ask = MagicPasteDialog::open(h->window.get(), h->products, h->suppliers,
            DemoTenant::store(), QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
        m_pasted = co_await std::move(ask);
    }

    // The paste window over five rows of one product, Enter pressed in it
    // with the look-up's searches answered as given.
    MagicPasteDialog *pasteFiveRows(const standin::Override &searches)
    {
        // A result from an earlier window would otherwise read as this one having ended.
        m_pasted.reset();
        startFlow(h->window.get(), openPaste());
        MagicPasteDialog *dialog = nullptr;
        // The search for the window is part of the condition, so it is repeated on each try until
        // the dialog exists and is shown.
        [&] {
            QTRY_VERIFY(
                (dialog = h->window->findChild<MagicPasteDialog *>()) && dialog->isVisible());
        }();
        // The failed wait above does not end this function, so the null is handed on for the
        // caller to check before any use.
        if (!dialog)
            return nullptr;
        QApplication::setActiveWindow(dialog);
        // The key press is meant for the inner line edit, and the wait makes sure that it has the
        // focus first.
        QLineEdit *field = dialog->field()->lineEdit();
        field->setFocus();
        [&] { QTRY_COMPARE(QApplication::focusWidget(), field); }();
        // Each row has four cells: item code, empty supplier code, quantity 1 and empty price. The
        // line break after the fifth row adds no sixth.
        QString table;
        for (int i = 0; i < 5; ++i)
            table += QStringLiteral("PASTEA\t\t1\t\n");
        // Enter takes the table from the clipboard, not from the field, so the text must be there
        // before the key is pressed.
        QGuiApplication::clipboard()->setText(table);
        // Cleared and overridden before Enter, so the first search of this paste is number one,
        // both for the request count and for an override that lets some searches through first.
        h->backend().clearRequests();
        h->backend().setOverride(
            "POST", QStringLiteral("/v2/tenants/{t}/stores/{s}/products/search"), searches);
        QTest::keyClick(field, Qt::Key_Return);
        return dialog;
    }

private Q_SLOTS:
    // The data rows read their texts before a harness exists: in the
    // harness's language too.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    // The language belongs to a shared instance and outlives this class, so it is set back for
    // whatever runs after it in the same process.
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        // Replaces the link that tells the screens who is signed in, so tests start with no user.
        // The link is not part of the harness, hence cleanup() has to empty it separately.
        screenLinks<PurchasingLinks>().signedInUser
            = []() -> std::optional<TenantUser> { return std::nullopt; };
    }
    // The order matters: the dialog is a child of the harness's window and works on its
    // repositories, so it is closed and its deletion awaited before the harness goes.
    void cleanup()
    {
        if (m_dialog)
            m_dialog->closeWithoutResult();
        QTRY_VERIFY(!m_dialog);
        screenLinks<PurchasingLinks>().signedInUser = {};
        h.reset();
    }

    // Each row pairs a pasted text with the summary() expected of it. Prices are read into
    // hundredths (10 becomes 1000) while quantities stay whole units (2 stays 2).
    void thePasteRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        // Rows with fewer than four cells all end in this one message, which names no row.
        const QString four
            = QStringLiteral("error: ") + t().purchaseOrderMagicPasteExpectedFourColumnsError();
        // Builds the expected message for a bad row. Rows count from 1, and the labels stand in
        // column order, so a row with several bad cells gives one message.
        const auto invalid = [](int row, QStringList labels) {
            return QStringLiteral("error: ")
                + t().purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(row, labels);
        };
        QTest::newRow("empty text: nothing") << ""
                                             << "";
        // Differs from the empty text above: white space counts as a row, and that row lacks its
        // four cells.
        QTest::newRow("white space only: one empty row") << "  \n " << four;
        // The second row ends in an empty price cell right before the line end. It must read as 0,
        // with no trace of the carriage return.
        QTest::newRow("CRLF line ends") << "A\ta\t2\t10\r\nB\t\t3\t\r\n"
                                        << "A|a|2|1000|;B||3|0|";
        QTest::newRow("empty lines around the table") << "\n\nA\t\t1\t1\n\n"
                                                      << "A||1|100|";
        // The date column may be missing altogether; the price is the last cell that must exist,
        // even if it is empty.
        QTest::newRow("four cells: no date") << "A\t\t1\t5"
                                             << "A||1|500|";
        QTest::newRow("a fifth cell of spaces") << "A\t\t1\t5\t   "
                                                << "A||1|500|";
        // Dates are day first: 01.02.2027 is 1 February, written by summary() as 2027-02-01.
        QTest::newRow("a sixth cell is ignored") << "A\t\t1\t5\t01.02.2027\tx"
                                                 << "A||1|500|2027-02-01";
        // Trimming the whole text would cut the last tab and leave "B\t\t2", three cells, which is
        // refused as in the last case of this table. Only line ends may be stripped from the end.
        QTest::newRow("a last row ending in empty cells keeps them") << "A\t\t1\t5\nB\t\t2\t"
                                                                     << "A||1|500|;B||2|0|";
        // Quantities are whole numbers. Both decimal signs are tried, since a price accepts either
        // of them.
        QTest::newRow("quantity 2,5") << "A\t\t2,5\t1" << invalid(1, { t().quantity() });
        QTest::newRow("quantity 2.5") << "A\t\t2.5\t1" << invalid(1, { t().quantity() });
        // An empty quantity is an error, unlike an empty price, which reads as 0.
        QTest::newRow("quantity empty") << "A\t\t\t1" << invalid(1, { t().quantity() });
        QTest::newRow("quantity 0 is refused") << "A\t\t0\t1" << invalid(1, { t().quantity() });
        // The good first row does not save the paste: one bad row turns the whole parse into an
        // error, here naming row 2.
        QTest::newRow("quantity -2 is refused")
            << "A\t\t1\t1\nB\t\t-2\t1" << invalid(2, { t().quantity() });
        QTest::newRow("price 12,50") << "A\t\t1\t12,50"
                                     << "A||1|1250|";
        QTest::newRow("price 12.50") << "A\t\t1\t12.50"
                                     << "A||1|1250|";
        QTest::newRow("price of letters") << "A\t\t1\tabc" << invalid(1, { t().price() });
        // In hundredths this is 9223372036854775800, only 7 below the largest signed 64-bit
        // number, and far above the largest price the parse accepts, which stands three cases
        // down.
        QTest::newRow("a 17-digit price does not wrap")
            << "A\t\t1\t92233720368547758" << invalid(1, { t().price() });
        QTest::newRow("a negative price is refused") << "A\t\t1\t-5" << invalid(1, { t().price() });
        // The upper edge that is still accepted: 999999999999.99 becomes 99999999999999 hundredths
        // with no digit lost.
        QTest::newRow("the largest price") << "A\t\t1\t999999999999.99"
                                           << "A||1|99999999999999|";
        // The number itself fits in 64 bits, but a hundred times it does not. Quantities are sent
        // as hundredths, so the limit has to be applied to the pasted number before it is
        // multiplied.
        QTest::newRow("a quantity of 2^63-1 does not wrap as hundredths")
            << "A\t\t9223372036854775807\t1" << invalid(1, { t().quantity() });
        // One more than the largest quantity accepted, so this case and the next fix the limit
        // from both sides.
        QTest::newRow("a quantity past the hundredths range")
            << "A\t\t1000000000000\t1" << invalid(1, { t().quantity() });
        // The quantity comes back as pasted, 999999999999, while the price of 1 beside it comes
        // back as 100.
        QTest::newRow("the largest quantity") << "A\t\t999999999999\t1"
                                              << "A||999999999999|100|";
        // The bad cells of a row are gathered before it is refused, so the user sees both labels
        // at once.
        QTest::newRow("empty item code and bad quantity")
            << "\t\tx\t1" << invalid(1, { t().sku(), t().quantity() });
        // The row has two errors, an ISO date and no item code. The date is the one reported, with
        // the text as it was pasted, and the item code is not mentioned.
        QTest::newRow("a bad date before an empty item code") << "\t\t1\t1\t2027-02-01"
                                                              << QStringLiteral("error: ")
                + t().purchaseOrderMagicPasteInvalidDateFormatError(
                    1, QStringLiteral("2027-02-01"));
        QTest::newRow("three cells") << "A\t\t1" << four;
    }
    void thePasteRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        QCOMPARE(summary(parsePastedTable(text)), outcome);
    }

    void rowsLeftOutAreNamedTogetherWhileTheOthersAreTaken()
    {
        // The cubit alone, with no window: awaiting the submit returns once all four rows have
        // been looked up.
        MagicPasteCubit cubit(h->products, h->suppliers, DemoTenant::store(),
            QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
        // Row 1 and row 4 can be added, row 2 is an unknown item code and row 3 a commission
        // product of another supplier. A row left out does not stop the rows after it.
        await(cubit.onDataSubmitted(QStringLiteral(
            "PASTEA\tNW-PA\t2\t\nNOPE\t\t1\t\nPASTEKOM\t\t1\t\nPASTEB\t\t3\t12,50\t01.02.2027\n")));
        const MagicPasteState &s = cubit.state();
        QVERIFY(s.result.isComplete());
        QVERIFY(!s.running);
        // Checked before the elements are read, since at() on a shorter list would end the whole
        // test program.
        QCOMPARE(s.result.data->size(), 2);
        // The last pasted row first.
        QCOMPARE(s.result.data->at(0).productUid, QStringLiteral("demo-paste-b"));
        // The price typed in the paste, 12,50, is carried through the look-up as 1250.
        QCOMPARE(s.result.data->at(0).unitPrice, 1250);
        QCOMPARE(s.result.data->at(1).productUid, QStringLiteral("demo-paste-a"));
        // The warnings keep the order of the paste although the found rows are reversed, and their
        // numbers are those of the pasted rows, so the user can find rows 2 and 3 in the source
        // table.
        QCOMPARE(s.warnings,
            (QStringList {
                t().purchaseOrderMagicPasteNoProductFoundWithSkuError(QStringLiteral("NOPE"), 2),
                t().purchaseOrderMagicPasteProductWithCommissionAndOtherSupplier(
                    QStringLiteral("PASTEKOM"), 3) }));
    }

    void aSecondEnterDuringARunStartsNoSecondRun()
    {
        MagicPasteCubit cubit(h->products, h->suppliers, DemoTenant::store(),
            QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
        h->backend().clearRequests();
        // Only the first search is held. That keeps the first run open for as long as the test
        // needs it, while the second row is answered as usual.
        h->backend().setOverride("POST",
            QStringLiteral("/v2/tenants/{t}/stores/{s}/products/search"),
            { .held = true, .times = 1 });
        const QString text = QStringLiteral("NOPE\t\t1\t\nPASTEA\t\t1\t");
        // Started and not awaited: the run cannot end while its search is held.
        startFlow(&cubit, cubit.onDataSubmitted(text));
        QTRY_COMPARE(h->storeSearches().size(), 1);
        QVERIFY(cubit.state().running);
        // Submitted while running is set, so this call must return without a search of its own.
        startFlow(&cubit, cubit.onDataSubmitted(text));
        h->backend().releaseHeld();
        QTRY_VERIFY(!cubit.state().running);
        // Waits until requests under way are through, so that searches of an unwanted second run
        // would be in the count below. Two runs over two rows would give 4.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->storeSearches().size(), 2); // one per row, one run
        // One run's outcome: PASTEA found once and NOPE warned about once.
        QCOMPARE(cubit.state().result.data->size(), 1);
        QCOMPARE(cubit.state().warnings.size(), 1);
    }

    void aPasteWithNoRowToAddSaysWhyAndKeepsTheText()
    {
        // The banner needs a window to show in. It is shared between tests, so tests that use it
        // clear it at their end.
        GlobalBanner::init(h->window.get());
        m_pasted.reset();
        startFlow(h->window.get(), openPaste());
        MagicPasteDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = h->window->findChild<MagicPasteDialog *>()) && dialog->isVisible());
        // Guarded, so the later check tells a dialog that closed and was freed from one that is
        // still open.
        QPointer<MagicPasteDialog> alive(dialog);
        QApplication::setActiveWindow(dialog);
        QLineEdit *field = dialog->field()->lineEdit();
        QCOMPARE(field->accessibleName(), t().purchaseOrderMagicPasteTextInputHintText());
        field->setFocus();
        // Typed text that differs from the clipboard, so it shows both that Enter reads the
        // clipboard and that the field is left alone.
        QTest::keyClicks(field, QStringLiteral("NOPE"));
        QGuiApplication::clipboard()->setText(QStringLiteral("NOPE\t\t1\t\nPASTEKOM\t\t1\t\n"));
        QTest::keyClick(field, Qt::Key_Return);
        // The look-up itself succeeded, so the state is complete and not an error, even though no
        // row came through.
        QTRY_VERIFY(dialog->cubit()->state().result.isComplete());
        QVERIFY(!dialog->cubit()->state().running);
        // One banner for all rows: first how many were left out, then one line for each in the
        // order pasted. A banner per row would leave only the last one to be read.
        const QString why = t().purchaseOrderMagicPasteRowsLeftOut(2) + u'\n'
            + t().purchaseOrderMagicPasteNoProductFoundWithSkuError(QStringLiteral("NOPE"), 1)
            + u'\n'
            + t().purchaseOrderMagicPasteProductWithCommissionAndOtherSupplier(
                QStringLiteral("PASTEKOM"), 2);
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), why);
        // Still open, with what was typed, and nothing handed back.
        QVERIFY(alive && alive->isVisible());
        QCOMPARE(field->text(), QStringLiteral("NOPE"));
        // The outer optional is still empty, so the flow in openPaste() is still waiting for the
        // dialog.
        QVERIFY(!m_pasted);
        // Mended and pasted again: the dialog closes with the row.
        QGuiApplication::clipboard()->setText(QStringLiteral("PASTEA\t\t1\t"));
        // The same dialog takes a second paste, so the first run must have left neither running
        // set nor an old result in the way.
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(m_pasted.has_value());
        QVERIFY(m_pasted->has_value());
        QCOMPARE((*m_pasted)->size(), 1);
        GlobalBanner::clearBanner();
    }

    // Thousands of rows take minutes to look up: a window counts them while
    // the searches run and stops on Esc after the row in flight, with
    // nothing added and a banner that says so.
    void theLookUpOfPastedRowsCountsThemAndStopsOnEsc()
    {
        GlobalBanner::init(h->window.get());
        // The first search is answered and the second held, which stops the run at row 2 of 5 with
        // the progress window up.
        MagicPasteDialog *dialog = pasteFiveRows({ .held = true, .times = 1, .after = 1 });
        QVERIFY(dialog);
        QTRY_COMPARE(h->backend().heldCount(), 1);
        QPointer<QWidget> progress
            = dialog->findChild<QWidget *>(QStringLiteral("pastedRowsLookupDialog"));
        QVERIFY(progress);
        QTRY_VERIFY(progress->isVisible());
        auto *count = progress->findChild<QLabel *>(QStringLiteral("pastedRowsProgress"));
        QVERIFY(count);
        // The look-up counts the row it is working on: one is done, the second is in flight, so it
        // shows 2.
        QCOMPARE(count->text(), QStringLiteral("Looking up the products: 2 of 5"));
        // Esc has to reach the progress window; pressed in the paste dialog behind it, it would be
        // another action.
        QApplication::setActiveWindow(progress);
        QTRY_VERIFY(
            QApplication::focusWidget() && progress->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Esc only asks for the stop. The run sees it after the row in flight, which is why the
        // held search must be released before anything ends.
        QVERIFY(dialog->cubit()->state().stopRequested);
        h->backend().releaseHeld();
        QTRY_VERIFY(m_pasted.has_value());
        QVERIFY(m_pasted->has_value());
        // A stop hands back an empty list and not "no result". The row found before the stop is
        // dropped too, so a stopped look-up adds nothing.
        QVERIFY((*m_pasted)->isEmpty());
        QVERIFY(!progress || !progress->isVisible());
        // The answered search and the held one; rows 3 to 5 were never asked for.
        QCOMPARE(h->storeSearches().size(), 2);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            QStringLiteral(
                "Stopped: 0 of 5 lines were added to the order. The others were not added."));
        GlobalBanner::clearBanner();
    }

    // However a paste ends half way (its held request then fails or is
    // dropped, Stop was pressed while it was held, or its window goes, as
    // at the sign-out), the banner says how many of its rows were added and
    // that the rest were not; a failure says why after that. The look-up
    // adds none; the adding keeps the line before the held one.
    void aPasteThatEndsHalfWaySaysHowManyRowsWereAdded_data()
    {
        QTest::addColumn<bool>("adding"); // the run of lines, else the look-up
        QTest::addColumn<QString>("ending"); // failed, dropped, or gone
        QTest::addColumn<bool>("stop"); // Stop pressed while the request is held
        const QStringList endings { "failed", "dropped", "gone" };
        // Three endings with and without Stop for both runs make 12 combinations. A window gone is
        // tried without Stop only, which leaves 10.
        for (const bool adding : { false, true }) {
            for (const QString &ending : endings) {
                for (const bool stop : { false, true }) {
                    if (ending == u"gone" && stop)
                        continue;
                    QTest::addRow("%s, %s%s", adding ? "adding" : "look-up", qPrintable(ending),
                        stop ? " after Stop" : "")
                        << adding << ending << stop;
                }
            }
        }
    }
    void aPasteThatEndsHalfWaySaysHowManyRowsWereAdded()
    {
        QFETCH(bool, adding);
        QFETCH(QString, ending);
        QFETCH(bool, stop);
        GlobalBanner::init(h->window.get());
        // The test waits for a current banner, so one left from before would be taken for this
        // paste's.
        GlobalBanner::clearBanner();
        // The first request passes and the second is held. What its release brings depends on the
        // ending: a 503, a cut connection, or for "gone" an ordinary answer that comes after the
        // window was freed.
        const standin::Override held { .status
            = ending == u"failed" ? std::optional(503) : std::nullopt,
            .held = true,
            .dropConnection = ending == u"dropped",
            .times = 1,
            .after = 1 };
        h->backend().clearRequests();
        QPointer<GlobalDialog> window;
        // Lets the steps below ask one question of either run, although the adding keeps its state
        // in the order's cubit and the look-up in the paste dialog's.
        std::function<bool()> running;
        if (adding) {
            auto *dialog = open(QStringLiteral("demo-po-1"));
            window = dialog;
            QList<ParsedPurchaseOrderItemTableData> rows;
            // Built as the look-up hands them over, last pasted row first: S0 carries row number 5
            // and S4 row number 1.
            for (int i = 0; i < 5; ++i)
                rows << ParsedPurchaseOrderItemTableData { QStringLiteral("demo-paste-b"),
                    QStringLiteral("S%1").arg(i), 2, 1000, std::nullopt, 5 - i };
            // Only posts to this order's lines are held, so the dialog's other requests are
            // answered as usual.
            h->backend().setOverride("POST",
                QStringLiteral(
                    "/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-1/purchase-order-items"),
                held);
            // The run gets guarded pointers, because the window and its cubit may be freed while a
            // line is on its way, as the "gone" cases do.
            startFlow(dialog,
                addPastedRowsToPurchaseOrder(QPointer<QWidget>(dialog),
                    QPointer<PurchaseOrderOpenCubit>(dialog->cubit()), rows));
            // Captures a guarded pointer, so that a freed dialog reads as not running.
            running = [dialog = QPointer(dialog)] {
                return dialog && dialog->cubit()->state().addPastedTableItemsState.isInProgress();
            };
        } else {
            MagicPasteDialog *dialog = pasteFiveRows(held);
            QVERIFY(dialog);
            window = dialog;
            running = [dialog = QPointer(dialog)] {
                return dialog && dialog->cubit()->state().running;
            };
        }
        // The held request proves that the first one was answered and that the run now waits on
        // its second row.
        QTRY_COMPARE(h->backend().heldCount(), 1);
        QVERIFY(running());
        if (stop) {
            QWidget *progress = nullptr;
            // The two runs name their progress windows differently, and both are windows of their
            // own, so they are looked for among the visible top-level widgets by either name.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible()
                    && (w->objectName() == QLatin1String("pastedRowsProgressDialog")
                        || w->objectName() == QLatin1String("pastedRowsLookupDialog")))
                    progress = w;
            QVERIFY(progress);
            QApplication::setActiveWindow(progress);
            QTRY_VERIFY(
                QApplication::focusWidget() && progress->isAncestorOf(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        if (ending == u"gone") {
            // What the sign-out does to the windows over the page.
            window->deleteLater();
            // The window must be gone before the release, so that the answer arrives with nobody
            // left to receive it.
            QTRY_VERIFY(!window);
        }
        h->backend().releaseHeld();
        // With the window gone there is no state left to ask, and the banner below is the only
        // sign that the run has ended.
        if (window)
            QTRY_VERIFY(!running());
        // The adding had one line on the order before the held one, so it reports 1 of 5. The
        // look-up adds lines only after it has ended, so it reports 0 whatever it had found.
        const QString count = adding
            ? QStringLiteral(
                "Stopped: 1 of 5 lines were added to the order. The others were not added.")
            : QStringLiteral(
                "Stopped: 0 of 5 lines were added to the order. The others were not added.");
        QTRY_VERIFY(GlobalBanner::current());
        const QString message = GlobalBanner::current()->message();
        // The count comes first in all ten cases. What may follow is checked separately: nothing,
        // or for a plain failure more than the one character that parts the two texts.
        QVERIFY2(message.startsWith(count), qPrintable(message));
        // A failure says why after the count; a stop or a window gone says no more.
        if (stop || ending == u"gone")
            QCOMPARE(message, count);
        else
            QVERIFY2(message.size() > count.size() + 1, qPrintable(message));
        GlobalBanner::clearBanner();
        // The order's dialog is closed by cleanup() through m_dialog; the paste dialog is not kept
        // there, so it is closed here if it is still open.
        if (window && !adding)
            static_cast<GlobalDialog *>(window.data())->closeWithoutResult();
    }

    void pastedLinesReadAsTheProductWithNoDateWhenNoneWasGiven()
    {
        auto *dialog = open(QStringLiteral("demo-po-1"));
        const StoreProduct product = productBySku(QStringLiteral("PASTEA"));
        // Price 0 and no date are what an empty price cell and a missing date cell turn into.
        const QList<ParsedPurchaseOrderItemTableData> rows {
            { product.productUid, QStringLiteral("S1"), 2, 0, std::nullopt, 1 },
        };
        await(dialog->cubit()->onNewAddPastedTableItems(rows));
        const auto &s = dialog->cubit()->state();
        QVERIFY(s.addPastedTableItemsState.isComplete());
        const QList<PurchaseOrderItem> &items = s.purchaseOrder.data->items;
        // The line is found by its product, so the test does not depend on where in the order a
        // new line is placed.
        const auto added = std::find_if(items.cbegin(), items.cend(),
            [&](const PurchaseOrderItem &i) { return i.productUid == product.productUid; });
        QVERIFY(added != items.cend());
        // The pasted row carries only the product's uid, so name and item code must come from the
        // order as read after the adding.
        QCOMPARE(added->productName, product.name);
        QCOMPARE(added->productSku, QStringLiteral("PASTEA"));
        // The backend's minimum date is no date, read through the order.
        QVERIFY(!added->expectedDeliveryDate);
        // A line without a date must not set the date that is remembered from the last dated line.
        QVERIFY(!s.lastSetExpectedDeliveryDate);
    }

    // A long run counts its lines in a window of its own and stops on Esc
    // after the line on its way: the lines sent stay, the order is read
    // once to show them with the total the backend gives, nothing is
    // offered again and the banner says how far it came. Only the last
    // line's answer (the whole order) would be read, so no line before it
    // costs more as the order grows.
    void aRunOfPastedRowsCountsItsLinesAndStopsOnEsc()
    {
        GlobalBanner::init(h->window.get());
        auto *dialog = open(QStringLiteral("demo-po-1"));
        // A copy and not a reference, since the run replaces the order in the state and the old
        // total is compared afterwards.
        const PurchaseOrder before = *dialog->cubit()->state().purchaseOrder.data;
        QList<ParsedPurchaseOrderItemTableData> rows;
        for (int i = 0; i < 5; ++i)
            rows << ParsedPurchaseOrderItemTableData { QStringLiteral("demo-paste-b"),
                QStringLiteral("S%1").arg(i), 2, 1000, std::nullopt, 5 - i };
        const QString items = QStringLiteral(
            "/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-1/purchase-order-items");
        h->backend().clearRequests();
        h->backend().setOverride("POST", items, { .held = true, .times = 1, .after = 1 });
        startFlow(dialog,
            addPastedRowsToPurchaseOrder(QPointer<QWidget>(dialog),
                QPointer<PurchaseOrderOpenCubit>(dialog->cubit()), rows));
        QTRY_COMPARE(h->backend().heldCount(), 1);
        // The window is freed once the run ends: held so, its end reads as gone.
        QPointer<QWidget> progress;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("pastedRowsProgressDialog") && w->isVisible())
                progress = w;
        QVERIFY(progress);
        auto *count = progress->findChild<QLabel *>(QStringLiteral("pastedRowsProgress"));
        QVERIFY(count);
        // This window counts lines already added, so it shows 1 while the second is held. The
        // look-up's window shows 2 at the same point because it counts the row in hand.
        QCOMPARE(count->text(), QStringLiteral("Adding lines to the order: 1 of 5"));
        // The order's own window takes no part while the run goes on.
        QVERIFY(dialog->cubit()->state().addPastedTableItemsState.isInProgress());
        QApplication::setActiveWindow(progress);
        QTRY_VERIFY(
            QApplication::focusWidget() && progress->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The request for a stop does not call back the line on its way, which still lands once
        // released.
        QVERIFY(dialog->cubit()->state().pastedRowsRun.stopRequested);
        h->backend().releaseHeld();
        QTRY_VERIFY(!dialog->cubit()->state().addPastedTableItemsState.isInProgress());
        QTRY_VERIFY(!progress || !progress->isVisible());
        const auto &s = dialog->cubit()->state();
        QVERIFY(s.addPastedTableItemsState.isComplete());
        // A stop is the user's choice, so the three unsent rows are not kept for another try, as
        // they are after a failure.
        QVERIFY(s.pastedRowsNotAdded.isEmpty());
        // The line before the hold and the held one, which was answered normally.
        QCOMPARE(s.pastedRowsRun.added, 2);
        QCOMPARE(s.pastedRowsRun.total, 5);
        QCOMPARE(int(lineBodies(QStringLiteral("demo-po-1")).size()), 2);
        // The requests were cleared after the order had opened, so this one read is the run's own
        // at its end.
        QCOMPARE(int(h->sent("GET", QStringLiteral("/purchase-orders/demo-po-1")).size()), 1);
        const PurchaseOrder &after = *s.purchaseOrder.data;
        QCOMPARE(int(after.items.size()), int(before.items.size()) + 2);
        // Two lines of 2 x 10,00 on an order without discount or freight.
        QCOMPARE(before.discountRate, qint64(0));
        QCOMPARE(before.freight, qint64(0));
        // Quantity 2 at 1000 hundredths is 2000 a line, and two lines make 4000.
        QCOMPARE(after.totalCost(), before.totalCost() + 4000);
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            QStringLiteral(
                "Stopped: 2 of 5 lines were added to the order. The others were not added."));
        GlobalBanner::clearBanner();
    }

    // A new order has no line to focus: "Add products" has the focus, so
    // Enter works at once (it did nothing until Tab).
    void aNewOrderOpensWithAddProductsFocused()
    {
        // Made through the repository with nothing but a supplier, which gives an order without
        // lines.
        PurchaseOrderCreate create;
        create.supplierUid = QStringLiteral("demo-supplier-nordic");
        auto make
            = h->purchases.createPurchaseOrder(create, DemoTenant::store(), DemoTenant::tenant());
        const PurchaseOrder made = await(std::move(make));
        QVERIFY(made.items.isEmpty());
        auto *dialog = open(made.purchaseOrderUid);
        QTRY_VERIFY(QApplication::focusWidget());
        QWidget *add = nullptr;
        // More than one widget may carry this name, so the visible one is taken.
        for (QWidget *w :
            dialog->findChildren<QWidget *>(QStringLiteral("purchaseOrderAddProducts")))
            if (w->isVisible())
                add = w;
        QVERIFY(add);
        // The focus may sit on a child of the button's widget, so an ancestor check is accepted as
        // well.
        QTRY_VERIFY(
            QApplication::focusWidget() == add || add->isAncestorOf(QApplication::focusWidget()));
    }

    void theOrderNamesWhoMadeItAndWhoChangedItLast()
    {
        // The user is signed in before the order is made, because the names come back with the
        // order and are not set by the test.
        h->signIn(QStringLiteral("1002"));
        PurchaseOrderCreate create;
        create.supplierUid = QStringLiteral("demo-supplier-nordic");
        auto make
            = h->purchases.createPurchaseOrder(create, DemoTenant::store(), DemoTenant::tenant());
        const PurchaseOrder made = await(std::move(make));
        QCOMPARE(made.createdBy, QStringLiteral("Demo Seller"));
        QCOMPARE(made.lastModifiedBy, QStringLiteral("Demo Seller"));
        // Another user from here on, so that maker and last changer can differ.
        h->signIn(QStringLiteral("1001"));
        auto *dialog = open(made.purchaseOrderUid);
        const StoreProduct product = productBySku(QStringLiteral("PASTEA"));
        // Adding a line is the change that moves lastModifiedBy; createdBy has to stay with the
        // first user.
        await(dialog->cubit()->onNewAddPastedTableItems(
            { { product.productUid, QString(), 1, 0, std::nullopt, 1 } }));
        const PurchaseOrder &order = *dialog->cubit()->state().purchaseOrder.data;
        QCOMPARE(order.createdBy, QStringLiteral("Demo Seller"));
        QCOMPARE(order.lastModifiedBy, QStringLiteral("Demo Manager"));
    }

    void aFailurePartWayKeepsTheRestForOneMoreTry()
    {
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        const int before = dialog->cubit()->state().purchaseOrder.data->items.size();
        // The last pasted row first, as the look-up gives them: the row numbers at the end run
        // from 4 down to 1.
        const QList<ParsedPurchaseOrderItemTableData> rows {
            { QStringLiteral("demo-paste-d"), QStringLiteral("S4"), 4, 400, std::nullopt, 4 },
            { QStringLiteral("demo-paste-c"), QStringLiteral("S3"), 3, 300, std::nullopt, 3 },
            { QStringLiteral("demo-paste-b"), QStringLiteral("S2"), 2, 200, std::nullopt, 2 },
            { QStringLiteral("demo-paste-a"), QStringLiteral("S1"), 1, 0, QDate(2027, 3, 1), 1 },
        };
        h->backend().clearRequests();
        // The first line passes, the second is refused once, and everything after that is answered
        // normally, so the second try can succeed.
        h->backend().setOverride("POST",
            QStringLiteral(
                "/v2/tenants/{t}/stores/{s}/purchase-orders/demo-po-sent/purchase-order-items"),
            { .status = 500, .times = 1, .after = 1 });
        await(dialog->cubit()->onNewAddPastedTableItems(rows));
        const auto &s = dialog->cubit()->state();
        QVERIFY(s.addPastedTableItemsState.isError());
        // The message names rows by their number in the paste. Row 4 was added, so 3, 2 and 1 are
        // left, in the order they would have been sent.
        QVERIFY(s.addPastedTableItemsState.error->contains(QStringLiteral("3, 2, 1")));
        // The refused row is kept together with those never sent, and none that was added, so
        // trying again cannot double a line.
        QCOMPARE(s.pastedRowsNotAdded, rows.mid(1));
        // The order as the backend has it: the first line is on it.
        QCOMPARE(int(s.purchaseOrder.data->items.size()), before + 1);
        // The kept rows go straight back in, as another try by the user would send them.
        await(dialog->cubit()->onNewAddPastedTableItems(s.pastedRowsNotAdded));
        QVERIFY(dialog->cubit()->state().addPastedTableItemsState.isComplete());
        QVERIFY(dialog->cubit()->state().pastedRowsNotAdded.isEmpty());
        QCOMPARE(int(dialog->cubit()->state().purchaseOrder.data->items.size()), before + 4);
        // Every row reached the backend once, in the list's order (the
        // refused try of the second included).
        QStringList sent;
        for (const QJsonObject &body : lineBodies(QStringLiteral("demo-po-sent")))
            sent << body.value("productUid").toString();
        // Five requests for four lines: demo-paste-c appears twice, once refused and once
        // accepted.
        QCOMPARE(sent,
            (QStringList {
                "demo-paste-d", "demo-paste-c", "demo-paste-c", "demo-paste-b", "demo-paste-a" }));
        // The last request sent is the first pasted row, hence the name.
        const QJsonObject first = lineBodies(QStringLiteral("demo-po-sent")).last();
        // Quantities go out in hundredths, so 1 is sent as 100.
        QCOMPARE(first.value("quantityOrdered").toInt(), 100);
        QCOMPARE(first.value("unitPrice").toInt(), 0);
        QCOMPARE(first.value("supplierSku").toString(), QStringLiteral("S1"));
        // Only the year is compared in the request; the exact day is checked through the state
        // below.
        QVERIFY(first.value("expectedDeliveryDate").toString().contains(QStringLiteral("2027-")));
        QCOMPARE(dialog->cubit()->state().lastSetExpectedDeliveryDate, QDate(2027, 3, 1));
    }

    void theLineFormStartsFromTheSuppliersTerms_data()
    {
        QTest::addColumn<QString>("sku");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<QString>("supplierSku");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("no supplier products: the store's cost")
            << "PASTENULL" << qint64(0) << "" << false;
        // A price of 0 from the supplier is a real price and must not be taken for a missing one.
        QTest::newRow("a supplier price of 0 stays 0") << "PASTEC" << qint64(0) << "NW-PC" << false;
        QTest::newRow("the supplier's price and code")
            << "PASTEA" << qint64(9900) << "NW-PA" << false;
        // Blocked by a message, not by a failed load: the test expects the form's start to
        // complete here too.
        QTest::newRow("commission of another supplier") << "PASTEKOM" << qint64(0) << "" << true;
    }
    void theLineFormStartsFromTheSuppliersTerms()
    {
        QFETCH(QString, sku);
        QFETCH(qint64, price);
        QFETCH(QString, supplierSku);
        QFETCH(bool, blocked);
        // The 0 is the order's discount in hundredths of a per cent; the next test passes 1000 for
        // 10 %.
        PurchaseOrderAddProductFormCubit form(std::nullopt, std::nullopt, productBySku(sku), 0,
            h->suppliers, QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
        // The supplier's terms are fetched here, so the form's price and supplier code are read
        // only afterwards.
        await(form.onInit());
        const auto &s = form.state();
        QVERIFY(s.initFormDataState.isComplete());
        QCOMPARE(s.formData.unitPrice, price);
        QCOMPARE(s.formData.supplierSku, supplierSku);
        QCOMPARE(s.errorMessage.value.has_value(), blocked);
    }

    void theLineFormsQuantityAndTotals()
    {
        PurchaseOrderAddProductFormCubit form(std::nullopt, std::nullopt,
            productBySku(QStringLiteral("PASTEDPAK")), 1000, h->suppliers,
            QStringLiteral("demo-supplier-nordic"), DemoTenant::tenant());
        await(form.onInit());
        // Three dpak in hundredths give 36 units, 12 for each. The form keeps the quantity in
        // units although its inputs arrive in hundredths.
        form.onDpackChanged(300);
        QCOMPARE(form.state().formData.quantity, 36.0);
        // 10 units at 20,00 make 200,00, that is 20000. The 10 % discount leaves 18000, and a rate
        // of 1150, read as 11,50, turns that into 207000.
        form.onQuantityChanged(1000);
        form.onUnitPriceChanged(2000);
        QCOMPARE(form.state().totalCostPrice().asIntApiValue(), 20000);
        QCOMPARE(form.state().totalCostPriceAfterDiscount().asIntApiValue(), 18000);
        QCOMPARE(form.state().totalCostPriceAfterDiscountInDefaultCurrency(1150).asIntApiValue(),
            207000);
        // A negative quantity counts as nothing in the total and does not make it negative.
        form.onQuantityChanged(-200);
        QCOMPARE(form.state().totalCostPrice().asIntApiValue(), 0);
        // A note of spaces only is stored as empty.
        form.onNoteChanged(QStringLiteral("   "));
        QCOMPARE(form.state().formData.note, QString());
    }

    void aBlockedProductCannotBeSubmitted()
    {
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        h->backend().clearRequests();
        startFlow(dialog,
            PurchaseOrderAddProductFormDialog::open(
                dialog, dialog->cubit(), productBySku(QStringLiteral("PASTEKOM"))));
        auto *form = dialogs::shownDialog<PurchaseOrderAddProductFormDialog>();
        QVERIFY(form);
        // Whether the product is blocked is known only after the form has loaded; pressed earlier,
        // the keys would prove nothing about the block.
        QTRY_VERIFY(form->cubit()->state().initFormDataState.isComplete());
        QTRY_VERIFY(form->quantityField());
        QTest::keyClick(form->quantityField()->editor(), Qt::Key_Return, Qt::ControlModifier);
        // Gives a line that was posted after all the time to show up before the empty list is
        // checked.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(lineBodies(QStringLiteral("demo-po-sent")).isEmpty());
        // The form lies over the order's dialog, and cleanup() closes only the latter, so it is
        // ended here.
        form->closeWithoutResult();
    }

    void theDiscountDialogSendsOnlyAChangedRate()
    {
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        h->backend().clearRequests();
        startFlow(dialog, DiscountDialog::open(dialog, dialog->cubit()));
        auto *discount = dialogs::shownDialog<DiscountDialog>();
        QVERIFY(discount);
        auto *editor = discount->findChild<GlobalPercentageTextFieldWidget *>()->field()->editor();
        // Unchanged: nothing goes out.
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        // Waits for requests that might be under way, so the empty list is not just a matter of
        // looking too early.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-sent")).isEmpty());
        // The dialog stayed open after the unchanged submit and takes the new rate: 12,5 per cent
        // is held as 1250 hundredths.
        QTest::keyClicks(editor, QStringLiteral("12,5"));
        QCOMPARE(discount->cubit()->state().discountInput, 1250);
        const auto &s = discount->cubit()->state();
        // The expected total is worked out from the old one, less an eighth, and compared as whole
        // hundredths, so fractions from the multiplication do not matter.
        QCOMPARE(s.newTotalWithDiscount().asIntApiValue(),
            (s.oldTotalWithoutDiscount() - s.oldTotalWithoutDiscount() * 0.125).asIntApiValue());
        QPointer<DiscountDialog> alive(discount);
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        // The dialog closes by itself after the rate is saved, so the request has been made when
        // this passes.
        QTRY_VERIFY(!alive);
        const auto puts = h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-sent"));
        QCOMPARE(puts.size(), 1);
        // The whole body is compared, so any further field sent along would fail here.
        QCOMPARE(PurchasingHarness::bodyOf(puts.first()),
            (QJsonObject { { "discountRate", 1250 }, { "supplierUid", "demo-supplier-nordic" } }));
    }

    void theFreightDialogFillsAPercentageThenSendsOnlyTheFreight()
    {
        auto *dialog = open(QStringLiteral("demo-po-sent"));
        // A copy taken before the dialog opens, from which the expected freight is worked out.
        const PurchaseOrder order = *dialog->cubit()->state().purchaseOrder.data;
        h->backend().clearRequests();
        startFlow(dialog, FreightCostDialog::open(dialog, dialog->cubit()));
        auto *freight = dialogs::shownDialog<FreightCostDialog>();
        QVERIFY(freight);
        auto *editor = freight->field()->editor();
        // With a per cent sign, Enter turns the entry into an amount in the field and sends
        // nothing. The same key on a plain amount submits, as at the end of this test.
        QTest::keyClicks(editor, QStringLiteral("10%"));
        QTest::keyClick(editor, Qt::Key_Return);
        const qint64 expected = freightForPercentage(order, 10);
        QCOMPARE(freight->field()->text(), Price::fromInt(expected).displayableRaw());
        QVERIFY(h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-sent")).isEmpty());
        // Above a hundred per cent is ignored.
        freight->field()->setText(QStringLiteral("150%"));
        // The text stays as typed and the dialog stays open, so the user can correct it.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(freight->field()->text(), QStringLiteral("150%"));
        // Back to the amount worked out from 10 %, now without the sign, so the next Enter sends
        // it.
        freight->field()->setText(Price::fromInt(expected).displayableRaw());
        QPointer<FreightCostDialog> alive(freight);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!alive);
        const auto puts = h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-sent"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(PurchasingHarness::bodyOf(puts.first()),
            (QJsonObject { { "freight", expected }, { "supplierUid", "demo-supplier-nordic" } }));
    }

    void typedAddressesTakeTheOrdersOrTheStoresCountry_data()
    {
        QTest::addColumn<QString>("orderCountry");
        QTest::addColumn<QString>("sent");
        QTest::newRow("the order's own code") << "SE"
                                              << "SE";
        // The empty outcome is a mark: the test puts the store's own country code in its place,
        // since that is known only once a harness exists.
        QTest::newRow("none: the store's, never the chosen address's") << ""
                                                                       << "";
    }
    void typedAddressesTakeTheOrdersOrTheStoresCountry()
    {
        QFETCH(QString, orderCountry);
        QFETCH(QString, sent);
        if (sent.isEmpty())
            sent = await(h->stores.getStoreDetails(DemoTenant::store(), DemoTenant::tenant()))
                       .countryCode;
        // The address chosen below is given DK. If the expected code were DK as well, the test
        // could not tell the right source from the wrong one.
        QVERIFY(sent != QStringLiteral("DK"));
        PurchaseOrder order = await(h->purchases.getPurchaseOrder(
            QStringLiteral("demo-po-sent"), DemoTenant::store(), DemoTenant::tenant()));
        // Changed only in this copy, which the cubit starts from; the order in the backend keeps
        // its own values.
        order.deliveryCountryCode = orderCountry;
        order.deliveryName = QStringLiteral("Typed AS");
        PurchaseOrderAddressDialogCubit cubit(order, h->stores, h->purchases, DemoTenant::tenant());
        await(cubit.onInit());
        QVERIFY(cubit.state().fetchAddressesState.isComplete());
        // A store address of another country first, then typed fields.
        StoreAddress abroad = cubit.state().deliveryAddresses.value(0);
        abroad.countryCode = QStringLiteral("DK");
        // Choosing an address takes over its country, which sets up the wrong code that the typed
        // fields must then replace.
        cubit.onDeliveryAddressChanged(abroad);
        QCOMPARE(cubit.state().manualDeliveryCountryCode, QStringLiteral("DK"));
        // Typed fields carry no country, so the code goes back to the order's or the store's.
        // Keeping DK would send an Oslo address with a foreign code.
        cubit.onManualDeliveryInfoChanged({ QStringLiteral("Lager 2"), QStringLiteral("Vei 1"),
            QStringLiteral("Oslo"), QStringLiteral("0150") });
        QCOMPARE(cubit.state().manualDeliveryCountryCode, sent);
        // Cleared so that the only request counted is the one from the submit.
        h->backend().clearRequests();
        await(cubit.onSubmit());
        const auto puts = h->sent("PUT", QStringLiteral("/purchase-orders/demo-po-sent"));
        QCOMPARE(puts.size(), 1);
        QCOMPARE(
            PurchasingHarness::bodyOf(puts.first()).value("deliveryCountryCode").toString(), sent);
    }

    void aRetryAfterAFailedLoadPreselectsTheMatchingAddress()
    {
        PurchaseOrder order = await(h->purchases.getPurchaseOrder(
            QStringLiteral("demo-po-sent"), DemoTenant::store(), DemoTenant::tenant()));
        // These four fields are those of one of the store's addresses, which is how the dialog can
        // recognise it among the loaded ones.
        order.deliveryName = QStringLiteral("Demo Store Oslo");
        order.deliveryAddress = QStringLiteral("Karl Johans gate 1");
        order.deliveryPostalCode = QStringLiteral("0154");
        order.deliveryCity = QStringLiteral("Oslo");
        PurchaseOrderAddressDialogCubit cubit(order, h->stores, h->purchases, DemoTenant::tenant());
        // Only the first load fails, so the retry gets the real list.
        h->backend().setOverride("GET", QStringLiteral("/v2/tenants/{t}/stores/{s}/addresses"),
            { .status = 500, .times = 1 });
        await(cubit.onInit());
        QVERIFY(cubit.state().fetchAddressesState.isError());
        // The matching has to happen after this load too, and not only in onInit(), whose attempt
        // had no addresses to match.
        await(cubit.onFetchAddresses());
        QVERIFY(cubit.state().fetchAddressesState.isComplete());
        // Checked before the value is read below, since the selection may be empty.
        QVERIFY(cubit.state().selectedDeliveryAddress.value);
        QCOMPARE(cubit.state().selectedDeliveryAddress.value->storeAddressUid,
            QStringLiteral("demo-address-oslo"));
        // An address chosen by the dialog itself is the one the order already has, so it must not
        // count as a change to save.
        QVERIFY(!cubit.state().hasChanges());
    }
};

// Registers the class with the test program. Because the class with Q_OBJECT is declared in this
// source file, its moc output has to be included after it.
ZADU_TEST(TestPurchaseOrderLines)
#include "test_purchase_order_lines.moc"
