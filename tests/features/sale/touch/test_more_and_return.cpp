// The More dialog and the return shortcut against the stand-in backend:
// the tiles by the tenant's extensions and the store's setting; the
// unlinked payment from customer to payment, its temporary order deleted
// when nothing was paid and kept when the stand-in holds a completed
// settlement on it; the order number looked up in upper case, a found
// order through the credit dialog to the return order opened without a
// second PIN, and an unknown number to the settled search with the text.

#include "../sale_test_support.h"
#include "test_registry.h"

#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "features/sale/dialogs/more/more_dialog.h"
#include "features/sale/dialogs/return_shortcut/return_shortcut_dialog.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/touch/global_wrap_item.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

using namespace testing;

namespace {

DeviceInfo infoWith(QStringList extensionCodes, bool unlinkedPayments)
{
    QJsonObject info
        = QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
              .object();
    // toObject returns a copy, so a change in a nested object is lost unless it is inserted back
    // into its parent. That is why settings go back into the store, and tenant and store back into
    // the info.
    QJsonObject tenant = info.value(QStringLiteral("tenantInfo")).toObject();
    // A new array, not the fixture's with more added. An empty list of codes therefore gives a
    // tenant without extensions.
    QJsonArray extensions;
    for (const QString &code : extensionCodes)
        extensions.append(QJsonObject { { QStringLiteral("active"), true },
            { QStringLiteral("extensionCode"), code }, { QStringLiteral("name"), code },
            { QStringLiteral("tenantExtensionUid"), code } });
    tenant.insert(QStringLiteral("extensions"), extensions);
    info.insert(QStringLiteral("tenantInfo"), tenant);
    QJsonObject store = info.value(QStringLiteral("storeInfo")).toObject();
    QJsonObject settings = store.value(QStringLiteral("appSettings")).toObject();
    settings.insert(QStringLiteral("enableUnlinkedPayments"), unlinkedPayments);
    store.insert(QStringLiteral("appSettings"), settings);
    info.insert(QStringLiteral("storeInfo"), store);
    return DeviceInfo::fromZaduCore(wire::DeviceInfoResponseSchema::fromJson(info));
}

// Builds an equal customer on each call, so a test can compare a request with it without keeping
// the one that was picked.
Customer privateCustomer()
{
    Customer customer;
    customer.customerUid = QStringLiteral("demo-customer-10001");
    customer.customerType = CustomerTypeENUM::person;
    customer.firstname = QStringLiteral("Kari");
    customer.lastname = QStringLiteral("Nordmann");
    return customer;
}

// The customer is a by-value parameter and so lives in the coroutine's frame. The task has its
// result without waiting for anything.
QCoro::Task<std::optional<Customer>> pick(std::optional<Customer> customer)
{
    co_return customer;
}

// Holds what a test of the More dialog needs, with the customer search and the payment replaced by
// local answers. Those links are shared beyond the harness, so two harnesses alive at once would
// overwrite each other's.
struct MoreHarness {
    SaleHarness sale;
    QWidget window;
    // Becomes null when the dialog is deleted, which can happen once it has closed, so code
    // running after a close must check it first.
    QPointer<MoreDialog> dialog;
    // Keeps the task of the shown dialog for the harness's lifetime. It is empty until open, or
    // the test itself, shows a dialog.
    std::optional<QCoro::Task<>> shown;
    QList<PaymentDialogOptions> payments;
    // What the payment reports back. The default false stands for a payment that was not
    // completed, and a test may replace it before it starts the payment.
    std::function<bool(const PaymentDialogOptions &)> answer = [](const auto &) { return false; };

    MoreHarness()
    {
        window.resize(1000, 800);
        window.show();
        GlobalBanner::init(&window);
        screenLinks<SaleLinks>().customers
            = { .searchCustomer = [](QWidget *, QString) { return pick(privateCustomer()); } };
        // Stores the options before it asks for the answer, so a test can wait for `payments` to
        // grow and then look at what was passed. The lambda holds `this`, so the link must not
        // outlive the harness.
        screenLinks<SaleLinks>().payment = { .pay
            = [this](QWidget *, PaymentDialogOptions options) -> QCoro::Task<std::optional<bool>> {
            payments << options;
            co_return answer(options);
        } };
    }
    // Closes a dialog that is still there while its parent window exists, then resets the links.
    // Left in place, the payment link would call into a harness that is gone.
    ~MoreHarness()
    {
        if (dialog)
            dialog->closeWithoutResult();
        GlobalBanner::clearBanner();
        screenLinks<SaleLinks>().customers = {};
        screenLinks<SaleLinks>().payment = {};
    }
    // A QVERIFY that fails in here returns from this helper alone, and the calling test goes on. A
    // caller that depends on the dialog has to check it again.
    void open(const DeviceInfo &info)
    {
        dialog = new MoreDialog({ .orders = &sale.repos.orders }, info, true, &window);
        shown.emplace(GlobalDialog::showAndWait(dialog.data()));
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    }
    // Runs the unlinked payment with the reference typed.
    void payUnlinked(const QString &reference)
    {
        // The tile exists only when the info passed to open allows unlinked payments. The text
        // dialog is confirmed with Ctrl+Return.
        QTest::mouseClick(dialog->tile(MoreDialog::Tile::unlinkedPayment), Qt::LeftButton);
        auto *ask = dialogs::shownDialog<GlobalTextareaDialog>();
        QVERIFY(ask);
        ask->setText(reference);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
    }
    QList<standin::Request> created() const
    {
        QList<standin::Request> out;
        for (const auto &r : sale.sent("POST", QStringLiteral("/orders")))
            out << r;
        return out;
    }
};

} // namespace

class TestMoreAndReturn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void tilesByExtensionAndSetting_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<bool>("unlinked");
        QTest::addColumn<int>("secondRow"); // tiles in row 2
        QTest::addColumn<QString>("balanceTitle");
        // With neither the extensions nor the setting the second row has no tiles. The balance
        // title is empty where no balance tile is expected.
        QTest::newRow("neither") << QStringList() << false << 0 << QString();
        QTest::newRow("gift card") << QStringList { QStringLiteral("VEXAGIFTCARD") } << false << 1
                                   << QStringLiteral("Gift card");
        // One extension gives the balance tile and the setting gives the payment tile, so the row
        // has two.
        QTest::newRow("store credit") << QStringList { QStringLiteral("STORE_CREDIT") } << true << 2
                                      << QStringLiteral("Store credit");
        // Two extensions share a single tile whose title joins both names, so the count is still
        // one.
        QTest::newRow("both") << QStringList { QStringLiteral("VEXAGIFTCARD"),
            QStringLiteral("STORE_CREDIT") }
                              << false << 1 << QStringLiteral("Gift card / Store credit");
        QTest::newRow("unlinked only") << QStringList() << true << 1 << QString();
    }
    void tilesByExtensionAndSetting()
    {
        QFETCH(QStringList, extensions);
        QFETCH(bool, unlinked);
        QFETCH(int, secondRow);
        QFETCH(QString, balanceTitle);
        const DeviceInfo info = infoWith(extensions, unlinked);
        const auto rows = MoreDialog::tilesFor(info);
        // An empty second row is left out altogether and not returned as an empty list. The last
        // row is then at index 1 instead of 2, which is why it is reached through last().
        QCOMPARE(rows.size(), secondRow > 0 ? 3 : 2);
        QCOMPARE(rows.first(), QList<MoreDialog::Tile> { MoreDialog::Tile::soldNotDelivered });
        QCOMPARE(rows.last().size(), 3);
        // Without a second row rows.at(1) would be the last row, so these checks are made only
        // when the row exists.
        if (secondRow > 0) {
            QCOMPARE(rows.at(1).size(), secondRow);
            QCOMPARE(rows.at(1).contains(MoreDialog::Tile::unlinkedPayment), unlinked);
        }
        if (!balanceTitle.isEmpty())
            QCOMPARE(MoreDialog::balanceTitle(info), balanceTitle);
    }

    // The second row's titles ("Nicht zugeordnete Zahlung", the gift card
    // and store credit pair) ended in an ellipsis in German: every tile's
    // title reads whole in every language, in a laptop's window.
    void everyTilesTitleReadsWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyTilesTitleReadsWhole()
    {
        QFETCH(QString, language);
        // Set before the dialog is built, so its titles are made in this language.
        Localization::instance().setLanguageCode(language);
        // Runs on every way out, including an early return from a failed check, so the tests that
        // follow get English again.
        const auto english
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        MoreHarness h;
        h.window.resize(1280, 720);
        // Both extensions and the setting together give the fullest dialog: one tile, then two,
        // then three, which makes the six counted below.
        h.open(infoWith({ QStringLiteral("VEXAGIFTCARD"), QStringLiteral("STORE_CREDIT") }, true));
        QVERIFY(h.dialog);
        // Rendering the dialog forces its layout to be carried out, so the titles have their final
        // widths when isCut is asked.
        h.dialog->grab();
        const auto tiles = h.dialog->findChildren<GlobalWrapItem *>();
        QCOMPARE(tiles.size(), 6);
        for (GlobalWrapItem *tile : tiles) {
            // A tile may hold several paragraphs. The title is recognised as the one whose text
            // equals the tile's accessible name.
            RichTextParagraph *title = nullptr;
            for (auto *paragraph : tile->findChildren<RichTextParagraph *>()) {
                if (paragraph->text() == tile->accessibleName())
                    title = paragraph;
            }
            QVERIFY2(title, qPrintable(tile->accessibleName()));
            QVERIFY2(!title->isCut(), qPrintable(tile->accessibleName()));
        }
        QCOMPARE(layoutFaults(h.dialog), QStringList());
    }

    // A tile closes the dialog once what it opened is over.
    void tileClosesWhenDone()
    {
        // Builds the dialog by hand, since open passes no quickTotals handler and this test needs
        // one to count.
        MoreHarness h;
        int opened = 0;
        h.dialog = new MoreDialog({ .orders = &h.sale.repos.orders,
                                      .quickTotals = [&opened](QWidget *) -> QCoro::Task<> {
                                          ++opened;
                                          co_return;
                                      } },
            infoWith({}, false), true, &h.window);
        h.shown.emplace(GlobalDialog::showAndWait(h.dialog.data()));
        QVERIFY(h.dialog->tile(MoreDialog::Tile::quickTotals)->hasFocus()
            || h.dialog->tile(MoreDialog::Tile::soldNotDelivered));
        QTest::mouseClick(h.dialog->tile(MoreDialog::Tile::quickTotals), Qt::LeftButton);
        QTRY_COMPARE(opened, 1);
        // The pointer is tested first because the closed dialog may already be deleted.
        QTRY_VERIFY(!h.dialog || !h.dialog->isVisible());
    }

    // From the customer to the payment: a temporary order of type payment
    // for the customer, valid one day, paid as an unlinked payment; not
    // paid, it is deleted again.
    void unlinkedPaymentAbandonedDeletesTheOrder()
    {
        // The harness's default answer is false, so the payment counts as not made, and the order
        // created for it has to go.
        MoreHarness h;
        h.open(infoWith({}, true));
        h.payUnlinked(QStringLiteral("Faktura 4711"));
        // The order is created by a request before the payment opens, so the test has to wait for
        // the payment to be recorded.
        QTRY_COMPARE(h.payments.size(), 1);
        const PaymentDialogOptions &options = h.payments.first();
        QCOMPARE(options.type, PaymentTypeENUM::unlinkedPayment);
        QCOMPARE(options.unlinkedPaymentInfo->reference, QStringLiteral("Faktura 4711"));
        QCOMPARE(options.unlinkedPaymentInfo->customer.customerUid, privateCustomer().customerUid);
        QCOMPARE(h.created().size(), 1);
        const QJsonObject body = h.created().first().json().toObject();
        QCOMPARE(body.value(u"type").toString(), QStringLiteral("PAYMENT"));
        QCOMPARE(body.value(u"note").toString(), QStringLiteral("Faktura 4711"));
        QCOMPARE(body.value(u"customerUid").toString(), privateCustomer().customerUid);
        const QDateTime validUntil
            = QDateTime::fromString(body.value(u"validUntil").toString(), Qt::ISODateWithMs);
        // One day is 86400 seconds. The 120 seconds of slack cover the time between creating the
        // order and this line: with 86395 seconds left the difference is 5, which passes.
        QVERIFY(qAbs(QDateTime::currentDateTimeUtc().secsTo(validUntil) - 86400) < 120);
        // The uid comes from the order handed to the payment, so the order deleted must be the
        // very one that was to be paid.
        QTRY_COMPARE(
            h.sale.count("DELETE", QStringLiteral("/orders/") + options.order->orderUid), 1);
    }

    // A dialog that did not answer true, while the stand-in holds a
    // completed settlement on the order: the order stays, and the cashier
    // is told.
    void unlinkedPaymentWithMoneyTakenIsKept()
    {
        MoreHarness h;
        standin::Backend *backend = &h.sale.backend();
        h.answer = [backend](const PaymentDialogOptions &options) {
            wire::SettlementResponseSchema paid;
            paid.settlementUid = QStringLiteral("paid-on-unlinked");
            paid.state = wire::SettlementStateENUM::complete;
            paid.amount = 50000;
            standin::demoOrderBook(*backend)->order(options.order->orderUid).settlements << paid;
            return false;
        };
        h.open(infoWith({}, true));
        h.payUnlinked(QStringLiteral("Faktura 4712"));
        QTRY_COMPARE(h.payments.size(), 1);
        const QString uid = h.payments.first().order->orderUid;
        // The order is fetched once more after the payment answered false. That read is what
        // reveals the completed settlement.
        QTRY_COMPARE(h.sale.count("GET", QStringLiteral("/orders/") + uid), 1);
        // The absence of a DELETE means something only once the requests under way are done, so
        // this wait must come before the count.
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QCOMPARE(h.sale.count("DELETE", QStringLiteral("/orders/") + uid), 0);
        QVERIFY(GlobalBanner::current());
    }

    // A reference of blanks creates nothing.
    void blankReferenceCreatesNothing()
    {
        // Nothing visible marks the end of this path, so the test waits for sent requests before
        // it counts none.
        MoreHarness h;
        h.open(infoWith({}, true));
        h.payUnlinked(QStringLiteral("   "));
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QCOMPARE(h.created().size(), 0);
        QVERIFY(h.payments.isEmpty());
    }

    // Typed in lower case, looked up in upper case; the found order goes
    // to the credit dialog and its return order opens without a second PIN.
    void foundOrderOpensTheReturn()
    {
        SaleHarness sale;
        const Order sold = sale.openOrderWith({ kKaffe });
        // The order is open at the till; the return comes from it.
        QWidget window;
        window.resize(1000, 800);
        window.show();
        GlobalBanner::init(&window);
        QStringList credited;
        Order returnOrder;
        // Opening the order sent requests of its own. They are cleared so that the counts below
        // cover the dialog alone.
        sale.backend().clearRequests();
        // The handler refers to local variables of this test, so the link has to be reset before
        // they go out of scope, as is done at the end.
        screenLinks<SaleLinks>().orders
            = { .openCredit = [&credited, &returnOrder](
                                  QWidget *, Order order) -> QCoro::Task<std::optional<Order>> {
                  credited << order.orderNumber;
                  co_return returnOrder;
              } };
        auto *dialog = new ReturnShortcutDialog(sale.repos.orders, sale.cubit.get(), {}, &window);
        auto running = GlobalDialog::showAndWait(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The credit handler returns this variable by reference at the time it is called, so it
        // must be filled before Return is pressed. The sold order itself serves as the return
        // order.
        returnOrder = sold;
        auto *line = dialog->numberField()->lineEdit();
        line->setFocus();
        // Typing in lower case checks that the field turns the text into upper case as it is
        // entered.
        QTest::keyClicks(line, sold.orderNumber.toLower() + QStringLiteral("ab"));
        QCOMPARE(line->text(), sold.orderNumber + QStringLiteral("AB"));
        // Sets the plain number again without the added letters, this time from code and in lower
        // case. The search below must still be sent in upper case.
        dialog->numberField()->setText(sold.orderNumber.toLower());
        QTest::keyClick(line, Qt::Key_Return);
        QTRY_COMPARE(sale.count("POST", QStringLiteral("/orders/search")), 1);
        const QJsonObject body
            = sale.sent("POST", QStringLiteral("/orders/search")).first().json().toObject();
        QCOMPARE(body.value(u"orderNumber").toString(), sold.orderNumber.toUpper());
        QTRY_COMPARE(credited, QStringList { sold.orderNumber });
        screenLinks<SaleLinks>().orders = {};
        GlobalBanner::clearBanner();
    }

    // An unknown number: the dialog closes and the settled search opens
    // with the number.
    void unknownNumberSearchesSettled()
    {
        SaleHarness sale;
        QWidget window;
        window.resize(1000, 800);
        window.show();
        QStringList searched;
        // The third argument is called with the number when no order is found. Here it just
        // records the text, and its coroutine ends at once, so the dialog has nothing left to wait
        // for.
        QPointer<ReturnShortcutDialog> dialog = new ReturnShortcutDialog(
            sale.repos.orders, sale.cubit.get(),
            [&searched](QWidget *, QString text) -> QCoro::Task<> {
                searched << text;
                co_return;
            },
            &window);
        auto running = GlobalDialog::showAndWait(dialog.data());
        QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
        auto *line = dialog->numberField()->lineEdit();
        line->setFocus();
        QTest::keyClicks(line, QStringLiteral("zz999"));
        QTest::keyClick(line, Qt::Key_Return);
        // The text arrives as the field holds it, so the typed "zz999" is handed on as "ZZ999".
        QTRY_COMPARE(searched, QStringList { QStringLiteral("ZZ999") });
        QTRY_VERIFY(!dialog || !dialog->isVisible());
    }
};

ZADU_TEST(TestMoreAndReturn)
#include "test_more_and_return.moc"
