// The customers' SMS after a delivery confirmation, against the demo
// tenant: which sales orders are listed (by the mobile number on contact,
// customer address or invoice address), how the template is filled and
// previewed, a bulk send whose second message fails, and the dialog worked
// with real keys (one order opens the SMS editor, none sends nothing).

#include "data/repository/notification_repository.h"
#include "data/repository/template_repository.h"
#include "data/support/flows/start_flow.h"
#include "demo_customer_extras.h"
#include "demo_goods_receipts.h"
#include "demo_notifications.h"
#include "features/purchasing/purchasing_test_support.h"
#include "features/receiving/goods_receipt/purchase_order_receivement_notify_customers_dialog.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>

using namespace testing;
using Part = ReceivementSmsTemplate::Part;

namespace {

// Quantities are in hundredths, so 100 reserves one piece. The line uid ties the reservation to a
// line of the sales order; a uid the order does not have leaves it without product details.
OrderItemReservation reservation(const QString &order, const QString &line, qint64 quantity)
{
    return { order, line, QString(), quantity, SalesReservationTypeENUM::purchaseOrderConfirmed };
}

} // namespace

// The tests work at three levels: ReceivementSmsTemplate alone, the cubit through loaded(), and
// the dialogs with keys. The receipt is built in memory while the sales orders, the template and
// the sending go through the demo backend, whose scripts let a test set the template text or make
// numbers fail.
class TestGoodsReceiptNotification : public QObject {
    Q_OBJECT

private:
    // Declared first and reset last, because the two repositories below are built on its API.
    std::unique_ptr<PurchasingHarness> h;
    std::unique_ptr<NotificationRepository> notifications;
    std::unique_ptr<TemplateRepository> templates;
    // Shared with the backend: numbers put into unreachable fail when sent to, and messages that
    // got through are collected in sent.
    std::shared_ptr<standin::NotificationScript> sms;
    // Holds the template text the backend hands out. A test must change it before the dialog or
    // cubit loads, since the template is read during loading.
    std::shared_ptr<standin::CustomerExtrasScript> extras;
    standin::GoodsReceiptDemo demo;

    PurchaseOrder order()
    {
        return await(h->purchases.getPurchaseOrder(
            demo.purchaseOrderUid, DemoTenant::store(), DemoTenant::tenant()));
    }
    // A confirmation of the cable and phone lines; the reservations given
    // per line.
    Receivement confirmation(
        QList<OrderItemReservation> cable, QList<OrderItemReservation> phone = {}) const
    {
        // Both lines are always present, even when one has no reservations, so reservations are
        // collected across lines. The uid is that of a demo receipt and turns up again in the
        // messages' receivementUid.
        Receivement r;
        r.receivementUid = QStringLiteral("demo-receivement-waiting");
        r.purchaseOrderUid = demo.purchaseOrderUid;
        r.status = ReceivementStatusENUM::confirmed;
        // Noon UTC falls on the 21st in Oslo too, so the date in the messages is not near a day
        // boundary.
        r.expectedArrival = QDateTime(QDate(2026, 12, 21), QTime(12, 0), Qt::UTC);
        ReceivementItem cables;
        cables.purchaseOrderItemUid = demo.cableLine;
        cables.quantity = 500;
        cables.reservations = std::move(cable);
        ReceivementItem phones;
        phones.purchaseOrderItemUid = demo.phoneLine;
        phones.quantity = 100;
        phones.reservations = std::move(phone);
        r.items = { cables, phones };
        return r;
    }
    // Uses the repositories made in init, so it can only be called while a test is running.
    NotifyCustomersRepositories repositories() { return { h->orders, *notifications, *templates }; }
    // Gives a cubit that has finished loading, successfully or not. Nothing here starts the load;
    // constructing the cubit does. Callers must check isComplete() themselves, since a load that
    // failed or ran out of time is returned as well.
    std::unique_ptr<PurchaseOrderReceivementNotifyCustomersCubit> loaded(const Receivement &r)
    {
        auto cubit = std::make_unique<PurchaseOrderReceivementNotifyCustomersCubit>(
            repositories(), order(), r);
        // QTRY_VERIFY contains a plain return, which does not compile in a function that returns a
        // value. The lambda gives it a void function to return from.
        [&] {
            QTRY_VERIFY(
                cubit->state().initStatus.isComplete() || cubit->state().initStatus.isError());
        }();
        return cubit;
    }
    // Only reads of the tenant's template list count here, so a test can tell whether the cubit
    // asked for a template among its other requests.
    QList<standin::Request> templateReads() const
    {
        return h->sent("GET", QStringLiteral("/tenants/demo-tenant/templates"));
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        // The repositories need the harness and the demo scripts need its backend, so the harness
        // comes first. The scripts must be registered before a test loads anything that they
        // answer.
        notifications = std::make_unique<NotificationRepository>(h->demo.api());
        templates = std::make_unique<TemplateRepository>(h->demo.api());
        sms = standin::registerNotificationDemo(h->backend());
        extras = standin::registerCustomerExtrasDemo(h->backend());
        GlobalBanner::init(h->window.get());
    }
    void cleanup()
    {
        // Taken down in reverse: the banner while its window is alive, then the repositories, then
        // the harness with the API they use.
        GlobalBanner::clearBanner();
        templates.reset();
        notifications.reset();
        h.reset();
    }

    void theWaitingOrdersAreFoundByTheirMobileNumber_data()
    {
        // The orders column is the order of the reservations and mobiles the order of the tiles
        // expected from them. The three demo orders carry their number in different places, and
        // the endings 01, 02 and 03 show which place was used.
        QTest::addColumn<QStringList>("orders"); // reserving one cable each, in this order
        QTest::addColumn<QStringList>("mobiles"); // of the tiles, in order
        QTest::newRow("on the contact") << QStringList { u"demo-receipt-order-contact"_qs }
                                        << QStringList { u"+4791234501"_qs };
        QTest::newRow("on the customer address") << QStringList { u"demo-receipt-order-address"_qs }
                                                 << QStringList { u"+4791234502"_qs };
        QTest::newRow("on the invoice address") << QStringList { u"demo-receipt-order-invoice"_qs }
                                                << QStringList { u"+4791234503"_qs };
        // The first order cannot be read. That must neither fail the load nor leave an empty tile,
        // so only the second order's number is expected.
        QTest::newRow("an order that cannot be read is left out")
            << QStringList { u"demo-receipt-order-missing"_qs, u"demo-receipt-order-address"_qs }
            << QStringList { u"+4791234502"_qs };
        // The invoice order is reserved first and must stay first, although its number ends in 03
        // and the other in 01. Sorting by number or uid would fail this row.
        QTest::newRow("in the order first met")
            << QStringList { u"demo-receipt-order-invoice"_qs, u"demo-receipt-order-contact"_qs }
            << QStringList { u"+4791234503"_qs, u"+4791234501"_qs };
    }
    void theWaitingOrdersAreFoundByTheirMobileNumber()
    {
        QFETCH(QStringList, orders);
        QFETCH(QStringList, mobiles);
        QList<OrderItemReservation> reserved;
        for (const QString &uid : orders)
            reserved << reservation(uid, uid + QStringLiteral("-1"), 100);
        // All reservations are put on the cable line; the phone line has none. Merging across
        // lines is tested separately below.
        const auto cubit = loaded(confirmation(reserved));
        QVERIFY(cubit->state().initStatus.isComplete());
        QStringList found;
        for (const auto &item : cubit->state().orderNotificationItems)
            found << item.notification.mobile;
        // Comparing the lists whole checks the numbers, their order and that no extra tile exists,
        // all at once.
        QCOMPARE(found, mobiles);
        QVERIFY(cubit->state().smsTemplate);
    }

    void aReceiptWithoutReservationsListsNothingAndReadsNoTemplate()
    {
        // Cleared first so that an earlier template read cannot be mistaken for one made by this
        // load.
        h->backend().clearRequests();
        const auto cubit = loaded(confirmation({}));
        QVERIFY(cubit->state().initStatus.isComplete());
        QVERIFY(cubit->state().orderNotificationItems.isEmpty());
        // With nobody to write to, the template is not needed, so the load completes without
        // asking for it and smsTemplate stays empty.
        QVERIFY(templateReads().isEmpty());
        QVERIFY(!cubit->state().smsTemplate);
    }

    void twoLinesOfOneOrderGiveOneTileWithALinePerReservation()
    {
        // The same order is reserved on the cable line and on the phone line. Tiles are made per
        // sales order, so this gives one tile that keeps both reservations, and each of them
        // becomes a line of its text.
        const auto cubit = loaded(confirmation(
            { reservation(demo.contactOrder, demo.contactOrder + QStringLiteral("-1"), 250) },
            { reservation(demo.contactOrder, demo.contactOrder + QStringLiteral("-2"), 100) }));
        const auto &s = cubit->state();
        QCOMPARE(s.orderNotificationItems.size(), 1);
        QCOMPARE(s.orderNotificationItems.first().reservations.size(), 2);
        // 250 hundredths are two whole units.
        QCOMPARE(s.getProductDetailsForOrder(s.orderNotificationItems.first()),
            QStringLiteral("CAB-200 - USB-C cable 2 m (Qty 2)\nPHN-X2 - Mobiltelefon X2 (Qty 1)"));
        // Works on a copy, so the cubit's state is untouched. Its only reservation names a line
        // the order does not have, and the fallback text must appear instead of an empty string.
        OrderNotificationItem stranger = s.orderNotificationItems.first();
        stranger.reservations
            = { reservation(demo.contactOrder, QStringLiteral("elsewhere"), 100) };
        QCOMPARE(s.getProductDetailsForOrder(stranger), t().noProductDetailsAvailable());
    }

    void theTemplateFilledAndPreviewed_data()
    {
        QTest::addColumn<QString>("smsTemplate");
        QTest::addColumn<bool>("withArrival");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("preview"); // bold parts in brackets
        // The same template gives two texts. The message takes its values from the order and the
        // receipt, while the preview has no single order to show and puts a bold label in place of
        // each placeholder.
        QTest::newRow("every placeholder")
            << u"Order {{.OrderNumber}} at {{.StoreName}}: {{.ReceivementConfirmedETA}}"_qs << true
            << u"Order 420101 at Demo Store Oslo: 21.12.2026"_qs
            << u"Order [(ORDER NUMBER)] at [(STORE)]: [(DELIVERY DATE)]"_qs;
        QTest::newRow("a placeholder twice, blanks kept")
            << u"{{.OrderNumber}}  and  {{.OrderNumber}}"_qs << true << u"420101  and  420101"_qs
            << u"[(ORDER NUMBER)]  and  [(ORDER NUMBER)]"_qs;
        QTest::newRow("an unknown name stays")
            << u"At {{.StoreAddress}} {{.StoreName}}"_qs << true
            << u"At {{.StoreAddress}} Demo Store Oslo"_qs << u"At {{.StoreAddress}} [(STORE)]"_qs;
        // Names are matched exactly, including the braces. A blank before or after the name makes
        // it ordinary text, in the message as well as in the preview.
        QTest::newRow("blanks inside the braces stay")
            << u"{{ .OrderNumber }} {{.OrderNumber }}"_qs << true
            << u"{{ .OrderNumber }} {{.OrderNumber }}"_qs
            << u"{{ .OrderNumber }} {{.OrderNumber }}"_qs;
        // Without a date the placeholder becomes nothing in the message, leaving "On .". The
        // preview knows no receipt and shows its label regardless.
        QTest::newRow("no expected arrival") << u"On {{.ReceivementConfirmedETA}}."_qs << false
                                             << u"On ."_qs << u"On [(DELIVERY DATE)]."_qs;
        QTest::newRow("empty") << u""_qs << true << u""_qs << u""_qs;
    }
    void theTemplateFilledAndPreviewed()
    {
        QFETCH(QString, smsTemplate);
        QFETCH(bool, withArrival);
        QFETCH(QString, message);
        QFETCH(QString, preview);
        // init in this class sets no time zone, so a test that expects a formatted date sets it
        // itself.
        qputenv("TZ", "Europe/Oslo");
        // Only the order number and the store name are needed, because these are the two values
        // the template takes from the order. No backend is involved.
        Order order;
        order.orderNumber = QStringLiteral("420101");
        order.storeName = QStringLiteral("Demo Store Oslo");
        Receivement r;
        if (withArrival)
            r.expectedArrival = QDateTime(QDate(2026, 12, 21), QTime(12, 0), Qt::UTC);
        QCOMPARE(ReceivementSmsTemplate::fill(smsTemplate, order, r), message);
        QString shown;
        // Brackets mark the parts flagged as placeholders, so one string comparison covers both
        // the texts and where the bold parts begin and end.
        for (const Part &part : ReceivementSmsTemplate::previewParts(smsTemplate))
            shown += part.placeholder ? QStringLiteral("[") + part.text + u']' : part.text;
        QCOMPARE(shown, preview);
    }

    void aBulkSendGoesOnPastAFailureAndClearsTheSelection_data()
    {
        QTest::addColumn<QStringList>("unreachable");
        QTest::newRow("the second fails") << QStringList { u"+4791234502"_qs };
        QTest::newRow("two fail") << QStringList { u"+4791234502"_qs, u"+4791234503"_qs };
    }
    void aBulkSendGoesOnPastAFailureAndClearsTheSelection()
    {
        QFETCH(QStringList, unreachable);
        // In the language the test runs in, not the one of the data rows.
        const QString banner = unreachable.size() == 1 ? t().failedToSendNotificationSms()
                                                       : t().failedToSendNotifications(2);
        for (const QString &mobile : unreachable)
            sms->unreachable.insert(mobile);
        // Contact and address are met on the cable line and the invoice order on the phone line.
        // The tiles therefore come in the order contact, address, invoice, which the indexes below
        // rely on.
        const auto cubit = loaded(confirmation(
            { reservation(demo.contactOrder, demo.contactOrder + QStringLiteral("-1"), 200),
                reservation(demo.addressOrder, demo.addressOrder + QStringLiteral("-1"), 300) },
            { reservation(demo.invoiceOrder, demo.invoiceOrder + QStringLiteral("-1"), 100) }));
        QCOMPARE(cubit->state().orderNotificationItems.size(), 3);
        for (const QString &uid : { demo.contactOrder, demo.addressOrder, demo.invoiceOrder })
            cubit->onToggleOrderSelection(uid);
        // The status returns to idle at the end, so the error can be seen only while it passes.
        // The listener records each state change and keeps the error text for the comparison after
        // the send.
        QList<AsyncStatus> seen;
        QString error;
        cubit->listen(cubit.get(), [&](const auto &, const auto &now) {
            seen << now.sendNotificationStatus.status;
            if (now.sendNotificationStatus.isError())
                error = *now.sendNotificationStatus.error;
        });
        await(cubit->sendNotifications());
        // The send must begin with inProgress and end with idle even when messages failed; the
        // error lies somewhere between. A status left at error would fail the check on the last
        // entry.
        QVERIFY(seen.first() == AsyncStatus::inProgress);
        QVERIFY(seen.last() == AsyncStatus::idle);
        QVERIFY(seen.contains(AsyncStatus::error));
        QCOMPARE(error, banner);
        const auto &s = cubit->state();
        // The selection is emptied after a bulk send, including the orders whose message failed.
        // Which ones got through can then only be seen from isNotified.
        QVERIFY(s.selectedOrderUids.isEmpty());
        QVERIFY(s.orderNotificationItems.at(0).isNotified);
        QVERIFY(!s.orderNotificationItems.at(1).isNotified);
        // The invoice order comes after the failing address order. In the first row it is still
        // notified, which proves that the loop went on; in the second its own number fails too.
        QCOMPARE(s.orderNotificationItems.at(2).isNotified, unreachable.size() == 1);
        // The backend fills the template: type, recipient and links, no text.
        QCOMPARE(sms->sent.size(), 3 - unreachable.size());
        const QJsonObject first = sms->sent.first();
        QCOMPARE(
            first.value(u"templateType").toString(), QStringLiteral("SMS_DELIVERY_CONFIRMATION"));
        QCOMPARE(first.value(u"recipient").toString(), QStringLiteral("+4791234501"));
        QCOMPARE(first.value(u"orderUid").toString(), demo.contactOrder);
        QCOMPARE(first.value(u"customerUid").toString(),
            QStringLiteral("demo-customer-receipt-contact"));
        QCOMPARE(first.value(u"purchaseOrderUid").toString(), demo.purchaseOrderUid);
        QCOMPARE(
            first.value(u"receivementUid").toString(), QStringLiteral("demo-receivement-waiting"));
        // In a bulk send each order needs its own text, so none is sent along. The editor for a
        // single order works the other way and posts the finished message.
        QVERIFY(!first.contains(u"message"));
        QVERIFY(!first.contains(u"subject"));
    }

    void oneChosenOrderOpensTheEditorFilledFromTheTemplate()
    {
        // Set before the dialog is constructed, because the dialog reads the template while
        // loading its orders.
        extras->deliveryConfirmationSmsTemplate
            = QStringLiteral("Order {{.OrderNumber}} arrives {{.ReceivementConfirmedETA}}");
        qputenv("TZ", "Europe/Oslo");
        // The address order becomes tile 0 and the invoice order tile 1. The test picks the
        // second, so a dialog that simply used the first order would be noticed.
        auto *dialog = new PurchaseOrderReceivementNotifyCustomersDialog(repositories(), order(),
            confirmation(
                { reservation(demo.addressOrder, demo.addressOrder + QStringLiteral("-1"), 300) },
                { reservation(demo.invoiceOrder, demo.invoiceOrder + QStringLiteral("-1"), 100) }),
            h->window.get());
        auto answer = dialogs::start<bool>(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<PurchaseOrderReceivementNotifyCustomersDialog>());
        QTRY_COMPARE(dialog->tiles().size(), 2);
        // Nothing chosen: the button is off and the activator with Enter sends nothing.
        QTRY_VERIFY(dialog->tiles().first()->hasFocus());
        QVERIFY(!dialog->notifyButton()->isEnabled());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // Waits for requests that the key press might have caused. The modal check after it then
        // shows that neither the editor nor a preview was opened.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(QApplication::activeModalWidget(), dialog);
        // Down to the second tile, Space ticks it.
        dialogs::press(Qt::Key_Down);
        QTRY_VERIFY(dialog->tiles().at(1)->hasFocus());
        dialogs::press(Qt::Key_Space);
        QTRY_COMPARE(
            dialog->cubit()->state().selectedOrderUids, QSet<QString> { demo.invoiceOrder });
        // The label carries the number of chosen orders, here one.
        QCOMPARE(dialog->notifyButton()->label(),
            t().orderHandlingNotifyCustomerButton() + QStringLiteral(" (1)"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(qobject_cast<CreateSmsNotificationDialog *>(QApplication::activeModalWidget()));
        auto *editor = dialogs::shownDialog<CreateSmsNotificationDialog>();
        QVERIFY(editor);
        // The one recipient is the invoice order's number, and the text has that order's number
        // and the receipt's date filled in. Both show that the choice reached the editor.
        QCOMPARE(editor->recipients(), QList<QString> { QStringLiteral("+4791234503") });
        QCOMPARE(editor->messageField()->text(), QStringLiteral("Order 420103 arrives 21.12.2026"));
        // Confirms through the method rather than a key, since this test is about what happens
        // around the editor and not about its own keyboard handling.
        editor->onConfirm();
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        // The mark appears after the editor has closed and the message has been accepted, so it is
        // waited for. The other tile must stay unmarked.
        QTRY_VERIFY(dialog->isMarked(1));
        QVERIFY(!dialog->isMarked(0));
        QCOMPARE(sms->sent.size(), 1);
        QCOMPARE(sms->sent.first().value(u"message").toString(),
            QStringLiteral("Order 420103 arrives 21.12.2026"));
        QCOMPARE(sms->sent.first().value(u"receivementUid").toString(),
            QStringLiteral("demo-receivement-waiting"));
        // The selection stays for another message.
        QCOMPARE(dialog->cubit()->state().selectedOrderUids, QSet<QString> { demo.invoiceOrder });
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void severalChosenOrdersArePreviewedFirst_data()
    {
        QTest::addColumn<int>("key"); // in the preview
        QTest::addColumn<int>("sent");
        // The two rows differ only in the key pressed in the preview: Enter activates the focused
        // Send button for both orders, Esc leaves without sending.
        QTest::newRow("Send has the focus") << int(Qt::Key_Return) << 2;
        QTest::newRow("Esc sends nothing") << int(Qt::Key_Escape) << 0;
    }
    void severalChosenOrdersArePreviewedFirst()
    {
        QFETCH(int, key);
        QFETCH(int, sent);
        auto *dialog = new PurchaseOrderReceivementNotifyCustomersDialog(repositories(), order(),
            confirmation({ reservation(
                               demo.contactOrder, demo.contactOrder + QStringLiteral("-1"), 200),
                reservation(demo.addressOrder, demo.addressOrder + QStringLiteral("-1"), 300) }),
            h->window.get());
        auto answer = dialogs::start<bool>(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<PurchaseOrderReceivementNotifyCustomersDialog>());
        QTRY_COMPARE(dialog->tiles().size(), 2);
        QTRY_VERIFY(dialog->tiles().first()->hasFocus());
        // Ticks the first tile, moves down and ticks the second. The wait for two selected orders
        // keeps Ctrl+Enter from acting on a half-made choice.
        dialogs::press(Qt::Key_Space);
        dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_Space);
        QTRY_COMPARE(dialog->cubit()->state().selectedOrderUids.size(), 2);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // More than one order leads to the preview instead of the editor, because no single text
        // fits them all.
        QTRY_VERIFY(qobject_cast<PurchaseOrderReceivementTemplatePreviewDialog *>(
            QApplication::activeModalWidget()));
        auto *preview = dialogs::shownDialog<PurchaseOrderReceivementTemplatePreviewDialog>();
        QVERIFY(preview);
        QTRY_VERIFY(preview->sendButton()->hasFocus());
        dialogs::press(Qt::Key(key));
        QTRY_VERIFY(QApplication::activeModalWidget() == dialog);
        // In the Esc row the expected count is zero and this passes at once. The preview has
        // already closed by then, and the unchanged selection below is the further sign that
        // nothing was sent.
        QTRY_COMPARE(sms->sent.size(), sent);
        if (sent) {
            QTRY_VERIFY(GlobalBanner::current());
            QCOMPARE(GlobalBanner::current()->message(), t().smsSentSuccessfully());
            QTRY_VERIFY(dialog->isMarked(0) && dialog->isMarked(1));
            QVERIFY(dialog->cubit()->state().selectedOrderUids.isEmpty());
        } else {
            // Backing out of the preview must keep both ticks, so the user can change the choice
            // or try again. Only a send clears them.
            QCOMPARE(dialog->cubit()->state().selectedOrderUids.size(), 2);
        }
        // Closes from code because the focus and the selection differ between the rows at this
        // point; the answer must be finished before cleanup.
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void noOrderWithAMobileSaysSo()
    {
        // The only reserved order cannot be read, so no tile is left. The dialog must then explain
        // itself instead of showing an empty list.
        auto *dialog = new PurchaseOrderReceivementNotifyCustomersDialog(repositories(), order(),
            confirmation({ reservation(
                QStringLiteral("demo-receipt-order-missing"), QStringLiteral("m-1"), 100) }),
            h->window.get());
        auto answer = dialogs::start<bool>(GlobalDialog::awaitResult<bool>(dialog));
        QVERIFY(dialogs::shownDialog<PurchaseOrderReceivementNotifyCustomersDialog>());
        QLabel *message = nullptr;
        // The label is created only when loading has ended without orders, so the lookup is
        // repeated until it succeeds.
        QTRY_VERIFY(
            (message = dialog->findChild<QLabel *>(QStringLiteral("notifyCustomersMessage"))));
        QCOMPARE(message->text(), t().noMobileNumbersFoundForConnectedReservations());
        // The close button takes the focus once it is shown; Return before
        // that reaches nothing.
        auto *close = dialog->findChild<QWidget *>(QStringLiteral("notifyCustomersClose"));
        QVERIFY(close);
        QTRY_VERIFY(close->hasFocus());
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(answer->done);
    }
};

// Registers the class with the test runner; the moc include that follows is needed because the
// Q_OBJECT class is defined in this source file.
ZADU_TEST(TestGoodsReceiptNotification)
#include "test_goods_receipt_notification.moc"
