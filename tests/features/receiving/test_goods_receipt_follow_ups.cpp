// What surrounds a goods receipt, against the demo tenant and with real
// keys: the pick among confirmed deliveries, the after-receipt options
// (marking the order as received, Close and Back), the receipt e-mail to
// the supplier with and without the PDF, a line's receipt history, and the
// store's stock that a received receipt moves.

#include "data/repository/stock_repository.h"
#include "demo_goods_receipts.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchasing_test_support.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_created_options_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_history_dialog.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_list_dialog.h"
#include "features/receiving/goods_receipt/send_receivement_to_email_dialog.h"
#include "painted_list.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QJsonArray>
#include <QLabel>
#include <QUrlQuery>

#include <algorithm>

using namespace testing;

namespace {

// Every paragraph drawn inside the widget, joined by " | ".
QString shownText(QWidget *widget)
{
    // Hidden paragraphs count here too, unlike in showsText, and the search goes through all
    // nested children. Callers therefore look for a fragment with contains() instead of comparing
    // the whole string.
    QStringList parts;
    for (auto *p : widget->findChildren<RichTextParagraph *>())
        parts << p->text();
    return parts.join(QStringLiteral(" | "));
}

// Wraps the e-mail dialog's open(), whose own result is dropped, so that dialogs::start<bool> can
// follow it. The value is true however the dialog was closed, so only done tells a test something;
// whether a message went out must be read from the backend's requests. The receipt is taken by
// value because a coroutine outlives the call that started it, while the repository is a pointer
// the caller must keep alive.
QCoro::Task<std::optional<bool>> openEmail(
    QWidget *context, Receivement receivement, ReceivementRepository *repository)
{
    co_await SendReceivementToEmailDialog::open(context, std::move(receivement),
        QStringLiteral("demo-store"), QStringLiteral("orders@nordic.example"), *repository);
    co_return true;
}

// Looks for one label or rich text paragraph whose whole text equals the given one. Only visible
// widgets count, so a message that is built but still hidden does not satisfy a test.
bool showsText(QWidget *widget, const QString &text)
{
    for (auto *label : widget->findChildren<QLabel *>())
        if (label->isVisible() && label->text() == text)
            return true;
    for (auto *p : widget->findChildren<RichTextParagraph *>())
        if (p->isVisible() && p->text() == text)
            return true;
    return false;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each row of its _data
// function, so every row starts with a new harness. A test either works on deliveries made in
// memory by delivery() or stores real receipts in the demo backend through received() and the
// repositories.
class TestGoodsReceiptFollowUps : public QObject {
    Q_OBJECT

private:
    // Owns the window, the demo backend and the repositories the tests use. It is empty outside a
    // running test, so the helpers below may only be called between init and cleanup.
    std::unique_ptr<PurchasingHarness> h;
    standin::GoodsReceiptDemo demo;

    // Reads the order afresh on each call, so receipts stored just before are already reflected in
    // its lines. A copy taken earlier does not change.
    PurchaseOrder order()
    {
        return await(h->purchases.getPurchaseOrder(
            demo.purchaseOrderUid, DemoTenant::store(), DemoTenant::tenant()));
    }
    // Stores a receipt that is received from the start, without a confirmation before it. Item
    // quantities and prices are in hundredths: 250 at 9900 is two and a half pieces at 99,00. An
    // empty packing list or reference leaves the optional field unset instead of sending an empty
    // text.
    Receivement received(
        QList<ReceivementItemCreate> items, QString packingList = {}, QString reference = {})
    {
        ReceivementCreate create;
        create.purchaseOrderUid = demo.purchaseOrderUid;
        create.status = ReceivementStatusENUM::received;
        create.warehouseUid = QStringLiteral("demo-warehouse");
        if (!packingList.isEmpty())
            create.packingList = packingList;
        if (!reference.isEmpty())
            create.supplierOrderReference = reference;
        create.items = std::move(items);
        return await(
            h->receivements.createReceivement(create, DemoTenant::store(), DemoTenant::tenant()));
    }
    // Any exception gives nullopt, not just a product the warehouse has no stock of. Callers
    // choose what that means: value_or(0) treats it as no stock, while comparing with a filled
    // optional makes a failed read fail the test.
    std::optional<qint64> stockOf(const QString &product)
    {
        StockRepository stock(h->demo.api());
        try {
            return await(stock.getStockForProductInWarehouse(product, DemoTenant::store(),
                             DemoTenant::tenant(), QStringLiteral("demo-warehouse")))
                .quantityStock;
        } catch (...) {
            return std::nullopt;
        }
    }
    // Builds a confirmed delivery in memory only; the backend never hears of it. The uid is made
    // from the reference and the packing list, so deliveries in one list need different texts
    // there to be told apart.
    static Receivement delivery(const QString &reference, const QString &packingList = {})
    {
        Receivement r;
        r.receivementUid = QStringLiteral("delivery-") + reference + packingList;
        r.status = ReceivementStatusENUM::confirmed;
        r.createdAt = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
        r.createdBy = QStringLiteral("Carl Lager");
        r.supplierOrderReference = reference;
        r.packingList = packingList;
        // In Oslo winter time this is 23:59:59 on the 21st, the last second of that day. One more
        // hour of offset would show the 22nd, so the expected date text depends on the time zone
        // set in init.
        r.expectedArrival = QDateTime(QDate(2026, 12, 21), QTime(22, 59, 59), Qt::UTC);
        return r;
    }
    // The options dialog becomes the active modal again only after the one above it has closed,
    // hence the retry. QTRY_VERIFY returns from this helper alone, so a failure is recorded but
    // the calling test goes on.
    void activeDialog(QWidget *dialog) { QTRY_VERIFY(QApplication::activeModalWidget() == dialog); }

private Q_SLOTS:
    void init()
    {
        // Set before the harness and its dialogs exist, so that dates are formatted in one known
        // zone whatever machine runs the test.
        qputenv("TZ", "Europe/Oslo");
        h = std::make_unique<PurchasingHarness>();
        GlobalBanner::init(h->window.get());
    }
    void cleanup()
    {
        // The banner was attached to the harness window in init, so it is cleared while that
        // window still exists.
        GlobalBanner::clearBanner();
        h.reset();
    }

    // The pick among confirmed deliveries.

    void theListOffersEachDeliveryAndANewOne_data()
    {
        // Each row gives the number of deliveries, the presses of Down and the index expected in
        // the offered list. With two deliveries the tiles are 0, 1 and the new one at 2, so two
        // presses end on the new tile and picked is -1.
        QTest::addColumn<int>("deliveries");
        QTest::addColumn<int>("downs"); // before Enter
        QTest::addColumn<int>("picked"); // -1: a new one
        QTest::newRow("no deliveries: the new tile has the focus") << 0 << 0 << -1;
        QTest::newRow("the first delivery has the focus") << 2 << 0 << 0;
        QTest::newRow("down to the second") << 2 << 1 << 1;
        QTest::newRow("down to the new one") << 2 << 2 << -1;
    }
    void theListOffersEachDeliveryAndANewOne()
    {
        QFETCH(int, deliveries);
        QFETCH(int, downs);
        QFETCH(int, picked);
        QList<Receivement> offered;
        for (int i = 0; i < deliveries; ++i)
            offered << delivery(QStringLiteral("NW-CONF-%1").arg(i + 3));
        // start() returns while the dialog is still open and the answer fills in later. That
        // leaves the test free to press keys and then wait for done.
        auto answer = dialogs::start<PurchaseOrderReceivementListDialogResult>(
            PurchaseOrderReceivementListDialog::open(
                h->window.get(), offered, ReceivementModeENUM::receive));
        auto *dialog = dialogs::shownDialog<PurchaseOrderReceivementListDialog>();
        QVERIFY(dialog);
        // The tile for a new receipt comes on top of the deliveries and is there even when none
        // are offered.
        QCOMPARE(dialog->tiles().size(), deliveries + 1);
        // Keys go to the focused widget, so the first one must wait until the dialog has given the
        // focus to its first tile.
        QTRY_VERIFY(dialog->tiles().first()->hasFocus());
        for (int i = 0; i < downs; ++i)
            dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        // A new receipt comes back as isNew without a receivement, an existing one as the picked
        // delivery. Comparing uids shows that the tile belongs to the right entry and not merely
        // that some entry was returned.
        QCOMPARE(answer->value->isNew, picked < 0);
        if (picked >= 0)
            QCOMPARE(answer->value->receivement->receivementUid, offered.at(picked).receivementUid);
        else
            QVERIFY(!answer->value->receivement);
    }

    void aDeliveryTileShowsItsReference_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("packingList");
        QTest::addColumn<QString>("shown");
        // Both texts are set in this row, which shows that the supplier's reference wins over the
        // packing list. The next row empties the reference and expects PS-1 under the same
        // heading.
        QTest::newRow("the supplier's reference")
            << u"NW-CONF-3"_qs << u"PS-1"_qs << u"Reference: NW-CONF-3"_qs;
        QTest::newRow("else the packing list") << u""_qs << u"PS-1"_qs << u"Reference: PS-1"_qs;
    }
    void aDeliveryTileShowsItsReference()
    {
        QFETCH(QString, reference);
        QFETCH(QString, packingList);
        QFETCH(QString, shown);
        // The dialog is never shown here: its tiles exist as soon as it is constructed, so their
        // labels can be read without focus or an event loop.
        PurchaseOrderReceivementListDialog dialog(
            { delivery(reference, packingList) }, ReceivementModeENUM::confirm);
        QCOMPARE(dialog.tiles().last()->accessibleName(), t().createNew());
        QStringList texts;
        for (auto *label : dialog.tiles().first()->findChildren<QLabel *>())
            texts << label->text();
        const QString all = texts.join(u'\n');
        QVERIFY2(all.contains(shown), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Expected arrival: 21.12.2026")), qPrintable(all));
        // delivery() sets no dispatch date, and the tile is expected to leave that line out rather
        // than show it without a value.
        QVERIFY(!all.contains(QStringLiteral("Expected dispatch")));
    }

    void escClosesTheListWithoutAChoice()
    {
        auto answer = dialogs::start<PurchaseOrderReceivementListDialogResult>(
            PurchaseOrderReceivementListDialog::open(h->window.get(),
                { delivery(QStringLiteral("NW-CONF-3")) }, ReceivementModeENUM::confirm));
        QVERIFY(dialogs::shownDialog<PurchaseOrderReceivementListDialog>());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Cancelling gives done without a value. This differs from choosing a new receipt, which
        // gives a value with isNew set, so a caller can tell the two apart.
        QVERIFY(!answer->value);
    }

    // The after-receipt options.

    void theOptionsCloseOrGoBack_data()
    {
        // result is what the dialog returns, true for Close and false for Back. marksReceived is
        // whether the order is updated on the way out. They are independent: Back on a fully
        // received order returns false and still marks it.
        QTest::addColumn<bool>("fullyReceived");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("marksReceived");
        const int enter = int(Qt::Key_Return);
        const int esc = int(Qt::Key_Escape);
        QTest::newRow("fully received, Close marks the order")
            << true << false << enter << true << true;
        QTest::newRow("fully received, unticked, Close at once")
            << true << true << enter << true << false;
        QTest::newRow("fully received, Back marks the order too")
            << true << false << esc << false << true;
        QTest::newRow("partial, Close at once") << false << false << enter << true << false;
        QTest::newRow("partial, Back at once") << false << false << esc << false << false;
    }
    void theOptionsCloseOrGoBack()
    {
        QFETCH(bool, fullyReceived);
        QFETCH(bool, untick);
        QFETCH(int, key);
        QFETCH(bool, result);
        QFETCH(bool, marksReceived);
        PurchaseOrderOpenCubit cubit(h->repositories());
        await(cubit.onInit(demo.purchaseOrderUid, DemoTenant::store()));
        QVERIFY(cubit.state().purchaseOrder.data);
        // A changed copy stands for the order after the receipt; the order in the backend and in
        // the cubit stays as it was. Setting each line's received quantity to the ordered one
        // makes it complete, zero makes it partial.
        PurchaseOrder after = *cubit.state().purchaseOrder.data;
        for (PurchaseOrderItem &line : after.items)
            line.quantityReceived = fullyReceived ? line.quantityOrdered : 0;
        // Drops the requests of the loading above, so what is counted below was sent by the
        // dialog.
        h->backend().clearRequests();
        auto answer = dialogs::start<bool>(PurchaseOrderReceivementCreatedOptionsDialog::open(
            h->window.get(), &cubit, after, delivery(QStringLiteral("NW-CONF-3")),
            { h->receivements, {}, [] { return false; } }));
        auto *dialog = dialogs::shownDialog<PurchaseOrderReceivementCreatedOptionsDialog>();
        QVERIFY(dialog);
        // The checkbox exists only for a fully received order, where it starts ticked. For a
        // partial one the pointer is null, so it may be used only behind the fullyReceived check.
        QCOMPARE(dialog->receivedCheckbox() != nullptr, fullyReceived);
        if (fullyReceived)
            QCOMPARE(dialog->receivedCheckbox()->value(), std::optional<bool>(true));
        // No label printer: the button is off and the activator with L does nothing.
        QVERIFY(!dialog->printLabelsButton()->isEnabled());
        QTRY_VERIFY(dialog->closeButton()->hasFocus());
        // Unticking goes through the real tile: focus, Space, then a wait until the dialog reports
        // the change. The focus goes back to Close afterwards so that both variants press the
        // final key from the same place.
        if (untick) {
            dialog->receivedCheckbox()->tile()->setFocus();
            dialogs::press(Qt::Key_Space);
            QTRY_VERIFY(!dialog->setAsReceived());
            dialog->closeButton()->setFocus();
        }
        // Close is reached with Ctrl+Enter and Back with plain Esc, so the modifier depends on the
        // row's key.
        dialogs::press(
            Qt::Key(key), key == int(Qt::Key_Return) ? Qt::ControlModifier : Qt::NoModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(result));
        const auto updates
            = h->sent("PUT", QStringLiteral("/purchase-orders/") + demo.purchaseOrderUid);
        // The exact count matters: marking must send one update and not two, and an unticked or
        // partial order must send none. In the row with Back on a full order the answer is false
        // and the count is 1.
        QCOMPARE(updates.size(), marksReceived ? 1 : 0);
        if (marksReceived)
            QCOMPARE(
                h->bodyOf(updates.first()).value(u"status").toString(), QStringLiteral("RECEIVED"));
    }

    void theEmailOptionOpensTheEmailToTheSupplier()
    {
        PurchaseOrderOpenCubit cubit(h->repositories());
        await(cubit.onInit(demo.purchaseOrderUid, DemoTenant::store()));
        // The supplier arrives separately from the order, so onInit being finished is not enough.
        // Its e-mail address is what the dialog must be filled with below.
        QTRY_VERIFY(cubit.state().supplier.data);
        auto answer = dialogs::start<bool>(PurchaseOrderReceivementCreatedOptionsDialog::open(
            h->window.get(), &cubit, *cubit.state().purchaseOrder.data,
            delivery(QStringLiteral("NW-CONF-3")), { h->receivements, {}, [] { return false; } }));
        auto *dialog = dialogs::shownDialog<PurchaseOrderReceivementCreatedOptionsDialog>();
        QVERIFY(dialog);
        dialogs::press(Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(
            qobject_cast<SendReceivementToEmailDialog *>(QApplication::activeModalWidget()));
        auto *email = dialogs::shownDialog<SendReceivementToEmailDialog>();
        QVERIFY(email);
        QCOMPARE(
            email->cubit()->state().formData.recipientEmail, cubit.state().supplier.data->email);
        // Esc reaches the topmost dialog, here the e-mail. The wait that follows proves that the
        // options came back to the front and were not closed along with it.
        dialogs::press(Qt::Key_Escape);
        activeDialog(dialog);
        // The options stay open for the next step.
        QVERIFY(!answer->done);
        // Closing from code ends the pending answer, which has to be done before the harness is
        // torn down.
        dialog->closeWith(false);
        QTRY_VERIFY(answer->done);
    }

    // The receipt e-mail.

    void theEmailBodyCarriesThePdfChoice_data()
    {
        QTest::addColumn<bool>("untick");
        QTest::addColumn<QString>("subject");
        QTest::newRow("with the PDF") << false << u"Goods received"_qs;
        QTest::newRow("without the PDF, empty texts") << true << u""_qs;
    }
    void theEmailBodyCarriesThePdfChoice()
    {
        QFETCH(bool, untick);
        QFETCH(QString, subject);
        // A receipt stored in the backend is needed here, because its uid is part of the address
        // the e-mail is posted to. It is read before the requests are cleared.
        const Receivement waiting = await(h->receivements.getReceivement(
            demo.waitingReceivement, DemoTenant::store(), DemoTenant::tenant()));
        h->backend().clearRequests();
        auto answer = dialogs::start<bool>(openEmail(h->window.get(), waiting, &h->receivements));
        auto *dialog = dialogs::shownDialog<SendReceivementToEmailDialog>();
        QVERIFY(dialog);
        if (!subject.isEmpty()) {
            // onFormDataChanged takes the form as a whole, so the current data is copied and one
            // field changed. A fresh EmailCreateFormData would lose the recipient filled in by the
            // dialog.
            EmailCreateFormData data = dialog->cubit()->state().formData;
            data.subject = subject;
            dialog->cubit()->onFormDataChanged(data);
        }
        // The PDF is included unless the user says otherwise, so one press of Space turns it off.
        // The wait keeps the send from overtaking the change.
        if (untick) {
            dialog->includePdfTile()->tile()->setFocus();
            dialogs::press(Qt::Key_Space);
            QTRY_VERIFY(!dialog->cubit()->state().includePDF);
        }
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        const auto sent = h->sent("POST",
            QStringLiteral("/receivements/") + demo.waitingReceivement + QStringLiteral("/email"));
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent.first().path.contains(QStringLiteral("/stores/demo-store/")));
        const QJsonObject body = h->bodyOf(sent.first());
        // A missing key would read as false and let the row without the PDF pass. The choice must
        // be in the body in both cases, so its presence is checked before its value.
        QVERIFY(body.contains(u"includePDF"));
        QCOMPARE(body.value(u"includePDF").toBool(), !untick);
        QCOMPARE(body.value(u"recepients").toArray().first().toString(),
            QStringLiteral("orders@nordic.example"));
        QCOMPARE(body.value(u"subject").toString(), subject);
        QCOMPARE(body.value(u"body").toString(), QString());
        QTRY_VERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(),
            t().sendReceivementToEmailSuccessBannerText(QStringLiteral("orders@nordic.example")));
    }

    void anEmptyRecipientStopsAtTheField()
    {
        h->backend().clearRequests();
        // openEmail always passes an address, so this dialog is constructed directly with an empty
        // one and run through awaitResult.
        auto *dialog = new SendReceivementToEmailDialog(delivery(QStringLiteral("NW-CONF-3")),
            QStringLiteral("demo-store"), QString(), h->receivements, h->window.get());
        auto answer = dialogs::start<bool>(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<SendReceivementToEmailDialog>());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Lets requests already under way finish before looking for an e-mail. Without the wait a
        // wrongly sent one could still be on its way and the check would pass too early.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!answer->done);
        QVERIFY(h->sent("POST", QStringLiteral("/email")).isEmpty());
        QVERIFY(dialog->cubit()->state().sendEmailState.isIdle());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // A line's receipt history.

    void theHistoryListsEachReceiptOfTheLineNewestFirst()
    {
        // Two entries for the same order line in one receipt: 100 and 150 hundredths are expected
        // as a single row of 2,5 pcs. Only the first entry has a note, and that must still appear
        // on the shared row.
        received({ { demo.cableLine, 100, std::nullopt, 9900, QStringLiteral("Two boxes damaged") },
                     { demo.cableLine, 150, std::nullopt, 9900, std::nullopt } },
            QStringLiteral("PS-2231"));
        // A later creation time: the stand-in stamps a receipt with its clock.
        const QDateTime firstStamped = QDateTime::currentDateTimeUtc();
        // The list is sorted by creation time, so the two receipts must not share a timestamp. The
        // loop waits until the clock has moved strictly past the first one.
        QVERIFY(
            waitUntil([firstStamped] { return QDateTime::currentDateTimeUtc() > firstStamped; }));
        received({ { demo.cableLine, 200, std::nullopt, 9900, std::nullopt } }, {},
            QStringLiteral("NW-DEL-21"));
        // Another line's receipt holds no cable: the backend does not list it.
        received({ { demo.matLine, 100, std::nullopt, 12900, std::nullopt } });
        // Read after all three receipts are stored, since the line's own list of receipts comes
        // with the order. Three cable entries in two receipts give two uids.
        const PurchaseOrder po = order();
        PurchaseOrderItem cable;
        for (const PurchaseOrderItem &line : po.items)
            if (line.purchaseOrderItemUid == demo.cableLine)
                cable = line;
        QCOMPARE(cable.receivedReceivementUids().size(), 2);
        h->backend().clearRequests();
        auto *dialog = new PurchaseOrderReceivementHistoryDialog(
            po, cable, h->receivements, h->warehouses, h->window.get());
        auto answer = dialogs::start<bool>(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<PurchaseOrderReceivementHistoryDialog>());
        PagedRowsView *list = nullptr;
        // The list view is created some time after the dialog is shown, so the assignment is
        // repeated inside the retry until it yields a pointer.
        QTRY_VERIFY((list = testing::painted::listIn(dialog)));
        QTRY_COMPARE(testing::painted::rowCount(list), 2);
        const auto lists = h->sent("GET", QStringLiteral("/stores/demo-store/receivements"));
        // One request must be enough: the filtering by order, product and status and the sorting
        // are left to the backend, and two rows fit into the first page of 20.
        QCOMPARE(lists.size(), 1);
        const QUrlQuery query = lists.first().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("receivementPurchaseOrderUid")),
            demo.purchaseOrderUid);
        QCOMPARE(query.queryItemValue(QStringLiteral("receivementProductUid")), cable.productUid);
        QCOMPARE(
            query.queryItemValue(QStringLiteral("status")).toUpper(), QStringLiteral("RECEIVED"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("createdAt"));
        QCOMPARE(query.queryItemValue(QStringLiteral("sortDirection")).toUpper(),
            QStringLiteral("DESC"));
        QCOMPARE(query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("20"));
        // The warehouse line comes once its warehouse is read.
        QTRY_VERIFY(
            shownText(list->rowWidget(0)).contains(QStringLiteral("2 pcs received to Hovedlager")));
        QTRY_VERIFY(shownText(list->rowWidget(1))
                        .contains(QStringLiteral("2,5 pcs received to Hovedlager")));
        const QString newest = shownText(list->rowWidget(0));
        const QString older = shownText(list->rowWidget(1));
        // The second receipt has a supplier reference but no packing list, so its row must not
        // even show the heading. The first one has the reverse.
        QVERIFY2(!newest.contains(t().packageSlip()), qPrintable(newest));
        QVERIFY2(older.contains(t().packageSlip() + QStringLiteral(" PS-2231")), qPrintable(older));
        QVERIFY2(older.contains(QStringLiteral("Two boxes damaged")), qPrintable(older));
        QVERIFY(!list->rowWidget(0)->findChild<QWidget *>(QStringLiteral("receivementNote")));
        // 2.5 at 99,00 a piece.
        QVERIFY2(older.contains(QStringLiteral("247,50")), qPrintable(older));
        // 200 hundredths at 99,00 make 198,00.
        QVERIFY2(newest.contains(QStringLiteral("198,00")), qPrintable(newest));
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void aLineWithoutReceiptsSaysSo()
    {
        const PurchaseOrder po = order();
        auto *dialog = new PurchaseOrderReceivementHistoryDialog(
            po, po.items.first(), h->receivements, h->warehouses, h->window.get());
        auto answer = dialogs::start<bool>(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<PurchaseOrderReceivementHistoryDialog>());
        // The text appears only once the empty answer has arrived. Checking for rows before that
        // would pass while the list is still loading.
        QTRY_VERIFY(showsText(dialog, t().receivementHistoryDialogNoItemsFound()));
        QVERIFY(dialog->findChildren<GlobalListItem *>().isEmpty());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    // The store's stock.

    void aReceivedReceiptMovesTheStoresStock()
    {
        const QString cable = QStringLiteral("demo-product-cable");
        // The test works with differences from this starting value, so it does not depend on how
        // much the demo tenant has in stock. A product without stock counts as zero.
        const qint64 before = stockOf(cable).value_or(0);
        // A confirmation is not in the store yet.
        ReceivementCreate confirm;
        confirm.purchaseOrderUid = demo.purchaseOrderUid;
        confirm.status = ReceivementStatusENUM::confirmed;
        confirm.warehouseUid = QStringLiteral("demo-warehouse");
        confirm.items = { { demo.cableLine, 400, std::nullopt, 9900, std::nullopt } };
        const Receivement confirmed = await(
            h->receivements.createReceivement(confirm, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(stockOf(cable).value_or(0), before);
        // Received: the four come in.
        ReceivementUpdate receive;
        receive.status = ReceivementStatusENUM::received;
        await(h->receivements.updateReceivement(
            confirmed.receivementUid, receive, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(stockOf(cable), std::optional<qint64>(before + 400));
        // One line changed down to three.
        const ReceivementItem item = confirmed.items.first();
        // The new quantity replaces the old one: the stock goes from 400 above the start to 300
        // above it, not to 700. Only the difference of one piece moves.
        await(h->receivements.updateReceivementItem(
            { demo.cableLine, 300, std::nullopt, 9900, std::nullopt }, item.receivementItemUid,
            confirmed.receivementUid, DemoTenant::store(), DemoTenant::tenant()));
        QCOMPARE(stockOf(cable), std::optional<qint64>(before + 300));
        // Deleted: they go out again.
        await(h->receivements.deleteReceivement(
            confirmed.receivementUid, DemoTenant::store(), DemoTenant::tenant()));
        // The deletion takes out the 300 still booked, not the 400 first received. value_or(0)
        // accepts both an entry of zero and no entry, as at the start.
        QCOMPARE(stockOf(cable).value_or(0), before);
    }
};

// Registers the class with the test runner. The moc include after it is required because a class
// with Q_OBJECT is defined in a source file instead of a header.
ZADU_TEST(TestGoodsReceiptFollowUps)
#include "test_goods_receipt_follow_ups.moc"
