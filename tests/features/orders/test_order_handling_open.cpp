// The order handling state holder against the demo tenant: what loading
// starts with (channels and recipients by the customer's address, the
// filled template, the pickup-note and shipping-label options), the row
// rules with serial numbers and warehouses, the completion's exact request
// sequence and its collected failures, a completion done once, the prints
// by printer, and a shipment booked at most once.

#include "order_handling_test_support.h"
#include "serialnumber_answerer.h"
#include "test_registry.h"

using namespace testing;

namespace {

// Differs from the warehouse the seeded lines start with, `demo-warehouse`, so moving a row here
// is a real change.
const WarehouseInfo kBack { QStringLiteral("Bakrom"), QStringLiteral("demo-warehouse-back") };

} // namespace

// Each test seeds an order in the demo backend, loads an `OrderHandlingOpenCubit` for it and calls
// the cubit's handlers as the interface would, without a dialog. Results are read from the cubit's
// state and from the backend's request log. To check traffic, a test takes `mark` just before the
// step in question, then compares what `requestsSince` lists from there and reads single bodies
// with `bodyAt`. Questions for a serial number are replied to by a `SerialnumberAnswerer`, which
// has to be alive while a handler that may ask is awaited.
class TestOrderHandlingOpen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OrderHandlingHarness> h;

    // Works with no options or with just the ones a test cares about, such as `{ .mobile = false
    // }`. The returned identifiers are what the tests use to address rows and deliveries, so a
    // test that needs them keeps the result.
    standin::HandlingDemoOrder seed(standin::HandlingDemoOptions options = {})
    {
        return standin::seedHandlingDemoOrder(h->backend(), options);
    }
    // The length of the log is also the index of the next request. With `before = mark()`,
    // `bodyAt(before)` is the first request made afterwards and `bodyAt(before + 3)` the fourth.
    qsizetype mark() const { return h->backend().requests().size(); }
    QJsonObject bodyAt(qsizetype index) const
    {
        return OrdersHarness::bodyOf(h->backend().requests().at(index));
    }
    // Every selectable row marked, serial numbers answered with `serial`.
    void markAll(OrderHandlingOpenCubit &cubit, const QString &serial = QStringLiteral("SN-9001"))
    {
        // One number is enough for the seeded order, where `serialMissing` is the line that has to
        // ask. The answerer ends with this helper, so a later step that asks needs its own.
        SerialnumberAnswerer answerer({ serial });
        await(cubit.onItemSelectionToggledAll());
        QVERIFY(cubit.state().isAllSelected());
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<OrderHandlingHarness>();
        h->useDevice({ QStringLiteral("RECEIPT"), QStringLiteral("LABEL") });
        // The list of questions is static and outlives each answerer. Without clearing it, the
        // counts in the row tests would include questions from earlier tests.
        SerialnumberAnswerer::asked().clear();
    }
    void cleanup() { h.reset(); }

    void theChannelsFollowTheCustomerAddress_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("email");
        QTest::addColumn<bool>("sms");
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("recipientMobile");
        QTest::addColumn<QString>("recipientEmail");
        // A mobile number wins over an e-mail address: only SMS starts on, and the e-mail
        // recipient stays empty although the customer has an address.
        QTest::newRow("mobile and e-mail") << true << true << true << false << "+4791234567"
                                           << "";
        QTest::newRow("e-mail only") << false << true << false << true << ""
                                     << "kari@example.com";
        // SMS starts on without a number, so nothing is sent until one is typed.
        QTest::newRow("neither") << false << false << true << false << ""
                                 << "";
    }
    void theChannelsFollowTheCustomerAddress()
    {
        QFETCH(bool, mobile);
        QFETCH(bool, email);
        QFETCH(bool, sms);
        QFETCH(bool, mail);
        QFETCH(QString, recipientMobile);
        QFETCH(QString, recipientEmail);
        auto cubit = h->loaded(seed({ .mobile = mobile, .email = email }));
        QVERIFY(cubit->state().initStatus.isComplete());
        const SubmissionOptions &options = cubit->state().submissionOptions;
        QCOMPARE(options.sendSMS, sms);
        QCOMPARE(options.sendEmail, mail);
        QCOMPARE(options.customerMobile, recipientMobile);
        QCOMPARE(options.customerEmail, recipientEmail);
        QVERIFY(!options.customerMessage.isEmpty());
        // The switch and the actual sending are separate. In the row "neither", `sendSMS` is on
        // but there is no number, so `shouldSendSMS()` is false.
        QCOMPARE(options.shouldSendSMS(), sms && mobile);
        QCOMPARE(options.shouldSendEmail(), mail);
    }

    void everyPlaceholderIsFilledAndWithoutATemplateNothingIsAsked()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        const QString store = QStringLiteral("Demo Store Oslo");
        const QString address = QStringLiteral("Karl Johans gate 1, 0154 Oslo");
        // Each placeholder appears twice in the text, so filling only its first occurrence would
        // fail the comparison.
        const QString expected
            = QStringLiteral("Hei! Ordre %1 er klar i %2, %3. Ta med ordre %1 til %2 (%3).")
                  .arg(order.orderNumber, store, address);
        QCOMPARE(cubit->state().customerMessageTemplate, expected);
        QCOMPARE(cubit->state().submissionOptions.customerMessage, expected);
        // The template is used for the state and for the message, yet it is fetched only once.
        QCOMPARE(h->sent("GET", QStringLiteral("/templates/demo-template-pickup-ready")).size(), 1);

        // The second half loads under the mount type, which has no template. The mark keeps the
        // template request of the first half out of the check.
        const qsizetype before = mark();
        auto plain = h->loaded(seed(), OrderHandlingHarness::mount());
        QVERIFY(plain->state().initStatus.isComplete());
        for (const QString &request : h->requestsSince(before, {}))
            QVERIFY2(!request.contains(u"/templates"), qPrintable(request));
        // Both channels stay off and both recipients empty, although this customer has a mobile
        // number and an e-mail address: without a template there is no message to send.
        const SubmissionOptions &options = plain->state().submissionOptions;
        QVERIFY(!options.sendSMS && !options.sendEmail);
        QVERIFY(options.customerMobile.isEmpty() && options.customerEmail.isEmpty());
        QVERIFY(
            options.customerMessage.isEmpty() && plain->state().customerMessageTemplate.isEmpty());
    }

    // Stock is read once for the products still to pick; a completed
    // handling reads none.
    void stockIsReadInOneRequestForTheOpenLines()
    {
        // Taken before the order is loaded, because the stock lookup is part of loading.
        const qsizetype before = mark();
        auto cubit = h->loaded(seed());
        qsizetype lookups = 0;
        for (const QString &request : h->requestsSince(before, {}))
            lookups += request.contains(u"/stock");
        // Exactly one lookup, although the order has several open lines: a request per product
        // would make this number grow.
        QCOMPARE(lookups, 1);
        QVERIFY(!cubit->state()
                     .getWarehouseStockDetailsForProduct(
                         QStringLiteral("demo-product-scanpan-stekepanne-28"))
                     .isEmpty());

        const qsizetype again = mark();
        auto done = h->loaded(seed({ .state = QStringLiteral("COMPLETE") }));
        QVERIFY(done->state().isHandlingComplete());
        for (const QString &request : h->requestsSince(again, {}))
            QVERIFY2(!request.contains(u"/stock"), qPrintable(request));
        // A completed handling has no rows left to mark, which is why it needs no stock either.
        QVERIFY(done->state().selectableItems().isEmpty());
    }

    // The option needs two things at once: a label printer on the device and a handling type
    // without a print trigger of its own. Each `false` row takes away one of them.
    void thePickupNoteOptionFollowsTriggerAndLabelPrinter_data()
    {
        QTest::addColumn<QString>("handling");
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<bool>("option");
        QTest::newRow("no trigger, label printer")
            << "demo-handling-pickup" << QStringList { "LABEL" } << true;
        QTest::newRow("no trigger, receipt printer only")
            << "demo-handling-pickup" << QStringList { "RECEIPT" } << false;
        QTest::newRow("trigger, label printer")
            << "demo-handling-mount" << QStringList { "LABEL" } << false;
    }
    void thePickupNoteOptionFollowsTriggerAndLabelPrinter()
    {
        QFETCH(QString, handling);
        QFETCH(QStringList, printers);
        QFETCH(bool, option);
        h->useDevice(printers);
        auto cubit = h->loaded(seed(), OrderHandlingHarness::handlingType(handling));
        QCOMPARE(cubit->state().shouldPrintPickupLabels(), option);
        // The option starts ticked whenever it is offered, so the offer and the initial choice
        // have to agree.
        QCOMPARE(cubit->state().submissionOptions.printPickupNote, option);
    }

    void theShippingLabelOptionFollowsDeliveriesWithoutShipment()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        const auto &s = cubit->state();
        // The order also has a home delivery that is not with Profrakt; it must not be counted. Of
        // the two that are, one is already booked and one is still to be created.
        QCOMPARE(s.allProfraktDeliveries().size(), 2);
        QCOMPARE(s.notCreatedProfraktDeliveries().size(), 1);
        QCOMPARE(s.notCreatedProfraktDeliveries().first().deliveryUid, order.profraktNew);
        QCOMPARE(s.alreadyCreatedProfraktDeliveries().first().deliveryUid, order.profraktBooked);
        // One delivery without a shipment is enough to turn the option on.
        QVERIFY(s.submissionOptions.createProfraktShippingLabel);
        QCOMPARE(*s.getDeliveryProviderWithMethodLabel(QStringLiteral("demo-method-profrakt")),
            QStringLiteral("Profrakt - Pakke i postkassen"));

        auto none = h->loaded(seed({ .deliveries = false }));
        QVERIFY(none->state().allProfraktDeliveries().isEmpty());
        QVERIFY(!none->state().submissionOptions.createProfraktShippingLabel);
    }

    // The serial-number rules of a row: asked only when both the line and
    // the handling type want one and it is missing, the warehouse changed or
    // the user asks again; a cancel changes nothing; deselecting drops the
    // entered number but keeps the warehouse.
    void theRowRules_data()
    {
        QTest::addColumn<QString>("handling");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("answer"); // empty: cancelled
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("serial");
        QTest::newRow("no serial number needed") << "pickup"
                                                 << "plain"
                                                 << "" << 0 << true << "";
        // The serial number comes from the order line itself. No question is asked, and the row
        // keeps that number when marked.
        QTest::newRow("the line has one") << "pickup"
                                          << "serialKept"
                                          << "" << 0 << true << "SN-4471";
        QTest::newRow("the line lacks one: asked") << "pickup"
                                                   << "serialMissing"
                                                   << "SN-9001" << 1 << true << "SN-9001";
        // The same line as in the row above but with no answer: the question is asked, the row
        // stays unmarked and no number is stored.
        QTest::newRow("asked and cancelled") << "pickup"
                                             << "serialMissing"
                                             << "" << 1 << false << "";
        // The line still lacks a number, but the mount type does not want one, so the row is
        // marked with an empty serial number.
        QTest::newRow("the handling type does not require one") << "mount"
                                                                << "serialMissing"
                                                                << "" << 0 << true << "";
    }
    void theRowRules()
    {
        QFETCH(QString, handling);
        QFETCH(QString, line);
        QFETCH(QString, answer);
        QFETCH(int, asked);
        QFETCH(bool, selected);
        QFETCH(QString, serial);
        const auto order = seed();
        // Identifiers exist only after seeding, so the data rows name the line and the name is
        // turned into an identifier here.
        const QString uid = line == u"plain"_qs ? order.plain
            : line == u"serialKept"_qs          ? order.serialKept
                                                : order.serialMissing;
        auto cubit = h->loaded(order,
            handling == u"pickup"_qs ? OrderHandlingHarness::pickup()
                                     : OrderHandlingHarness::mount());
        // An empty answer gives an answerer without replies, which cancels. In the rows that
        // expect no question, one asked by mistake would raise the count.
        SerialnumberAnswerer answerer(answer.isEmpty() ? QList<QString> {} : QList { answer });
        await(cubit->onItemSelectionToggled(uid));
        QCOMPARE(SerialnumberAnswerer::asked().size(), asked);
        // The list is empty when nothing was asked, and `first()` on an empty list is not allowed.
        if (asked) {
            QCOMPARE(
                SerialnumberAnswerer::asked().first().expectedQuantity, std::optional<qint64>(100));
            QCOMPARE(SerialnumberAnswerer::asked().first().availabilityType,
                AvailabilityTypeENUM::deliver);
        }
        const auto row = *cubit->state().getItem(uid);
        QCOMPARE(row.isSelected(), selected);
        QCOMPARE(row.inputDetails.serialnumber, serial);
    }

    void aWarehouseChangeAsksAgainAndDeselectingKeepsIt()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        {
            // Three questions are expected in this block: one for marking the row, one for moving
            // it to another warehouse and one for the emptied serial number.
            SerialnumberAnswerer answerer({ QStringLiteral("SN-1") });
            await(cubit->onItemSelectionToggled(order.serialMissing));
            await(cubit->onOrderItemWarehouseChanged(order.serialMissing, kBack));
            QCOMPARE(SerialnumberAnswerer::asked().size(), 2);
            // The question already names the new warehouse, although the row takes it only once
            // the question is answered.
            QCOMPARE(SerialnumberAnswerer::asked().last().warehouseUid, kBack.warehouseUid);
            // An empty serial number asks once more.
            await(cubit->onItemChanged(
                order.serialMissing, { std::nullopt, QString(), std::nullopt }));
            QCOMPARE(SerialnumberAnswerer::asked().size(), 3);
        }
        {
            // A cancelled question leaves the changed warehouse untaken.
            SerialnumberAnswerer cancel({});
            await(cubit->onOrderItemWarehouseChanged(order.serialMissing,
                { QStringLiteral("Lager 3"), QStringLiteral("demo-warehouse-3") }));
            QCOMPARE(cubit->state().getItem(order.serialMissing)->inputDetails.warehouse, kBack);
        }
        // The row is marked at this point, so this toggle unmarks it. No answerer is alive here,
        // as unmarking asks nothing.
        await(cubit->onItemSelectionToggled(order.serialMissing));
        const auto row = *cubit->state().getItem(order.serialMissing);
        QVERIFY(!row.isSelected());
        QVERIFY(row.inputDetails.serialnumber.isEmpty());
        QCOMPARE(row.inputDetails.warehouse, kBack);
        // The changed warehouse alone counts as a change to close over.
        QVERIFY(cubit->state().isAnySelected());
    }

    // Row changes, the completion, the order read, then SMS, e-mail, the
    // pickup note and the one shipment to book, in that order, one at a time.
    void theCompletionSendsItsRequestsInOrder()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        // Only SMS starts on for this customer. Turning e-mail on as well makes the completion
        // send both notifications.
        cubit->onSendEmailToggled();
        QVERIFY(cubit->state().submissionOptions.shouldSendSMS());
        QVERIFY(cubit->state().submissionOptions.shouldSendEmail());
        markAll(*cubit);
        // Taken after the rows are marked, so the list below starts with the first request of the
        // completion itself.
        const qsizetype before = mark();
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().handlingSubmissionState.isComplete());
        // Four rows are marked but only one PUT to an item goes out, for the row whose serial
        // number was entered here. The other rows have nothing new to store. The order is read
        // after the completion and before the follow-ups.
        QCOMPARE(h->requestsSince(before, order.orderUid),
            (QStringList { u"PUT /items/"_qs + order.serialMissing,
                u"PUT /handlings/"_qs + order.orderHandlingUid, u"GET /"_qs,
                u"POST /notifications"_qs, u"POST /notifications"_qs, u"POST /print"_qs,
                u"POST /deliveries/"_qs + order.profraktNew + u"/profrakt"_qs }));
        QCOMPARE(bodyAt(before),
            (QJsonObject { { u"serialnumber"_qs, u"SN-9001"_qs },
                { u"warehouseUid"_qs, u"demo-warehouse"_qs } }));
        QCOMPARE(bodyAt(before + 1), (QJsonObject { { u"state"_qs, u"COMPLETE"_qs } }));
        // Positions follow the list above: 0 is the item, 1 the completion, 2 the order read, 3
        // the SMS, 4 the e-mail, 5 the pickup note and 6 the shipment.
        const QJsonObject sms = bodyAt(before + 3);
        QCOMPARE(sms.value(u"messageType").toString(), QStringLiteral("SMS"));
        QCOMPARE(sms.value(u"recipient").toString(), QStringLiteral("+4791234567"));
        QCOMPARE(sms.value(u"orderUid").toString(), order.orderUid);
        const QJsonObject mail = bodyAt(before + 4);
        QCOMPARE(mail.value(u"messageType").toString(), QStringLiteral("EMAIL"));
        QCOMPARE(mail.value(u"recipient").toString(), QStringLiteral("kari@example.com"));
        QCOMPARE(mail.value(u"subject").toString(), u"Hentes i butikk - "_qs + order.orderNumber);
        QCOMPARE(mail.value(u"message").toString(), cubit->state().customerMessageTemplate);
        // The device has a receipt printer too, but the pickup note goes to the label printer.
        // There is no list of items in the body, unlike in the pick note.
        QCOMPARE(bodyAt(before + 5),
            (QJsonObject {
                { u"type"_qs, u"PICKUP"_qs }, { u"printerUid"_qs, u"demo-printer-label"_qs } }));
        QCOMPARE(bodyAt(before + 6), (QJsonObject { { u"autoPrint"_qs, true } }));

        // Done: every row finished and unmarked; a second Complete sends nothing.
        QVERIFY(cubit->state().isHandlingComplete());
        QVERIFY(cubit->state().selectedItems().isEmpty());
        QVERIFY(cubit->state().selectableItems().isEmpty());
        // The completed state is what stops the second call, so the log must not grow at all, not
        // even by an order read.
        const qsizetype after = mark();
        await(cubit->onSubmitted());
        QCOMPARE(mark(), after);
    }

    // The failed follow-ups are listed one per line; the handling is complete.
    void failedFollowUpsAreCollected_data()
    {
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("the SMS") << QStringList { "sms" } << QStringList { "Messages down" };
        QTest::newRow("the first of two shipments")
            << QStringList { "firstShipment" } << QStringList { "Profrakt down" };
        QTest::newRow("all of them, in order")
            << QStringList { "sms", "email", "print", "firstShipment" }
            << QStringList { "Messages down", "Messages down", "Printer down", "Profrakt down" };
    }
    void failedFollowUpsAreCollected()
    {
        QFETCH(QStringList, failing);
        QFETCH(QStringList, messages);
        // With this option the delivery that is normally booked starts without a shipment as well,
        // so the completion has two shipments to create.
        const auto order = seed({ .secondProfraktNew = true });
        auto cubit = h->loaded(order);
        cubit->onSendEmailToggled();
        markAll(*cubit);
        auto fail = [this](const char *method, const QString &pattern, int times,
                        const QString &text) {
            // The override answers with an error a limited number of times, after which the demo
            // backend answers as usual. That is how one of two requests to the same path can fail
            // while the other gets through.
            h->backend().setOverride(method, h->demo.path(pattern),
                answerWith(500,
                    QJsonDocument(
                        QJsonObject { { u"code"_qs, u"ErrDown"_qs }, { u"message"_qs, text } })
                        .toJson(QJsonDocument::Compact),
                    times));
        };
        // The SMS goes first, so one failure is the SMS's and two are both.
        if (failing.contains(u"sms"_qs))
            fail("POST", QStringLiteral("/tenants/{t}/stores/{s}/notifications"),
                failing.contains(u"email"_qs) ? 2 : 1, QStringLiteral("Messages down"));
        if (failing.contains(u"print"_qs))
            fail("POST", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/print"), 1,
                QStringLiteral("Printer down"));
        if (failing.contains(u"firstShipment"_qs))
            fail("POST",
                QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}/profrakt"), 1,
                QStringLiteral("Profrakt down"));
        const qsizetype before = mark();
        await(cubit->onSubmitted());
        const auto &s = cubit->state();
        QVERIFY(s.handlingSubmissionState.isError());
        // The messages are joined with line breaks in the order the follow-ups ran. Two failed
        // notifications give two equal lines; they are not merged.
        QCOMPARE(s.handlingSubmissionState.error->split(u'\n'), messages);
        // The submission reports an error and yet the handling is complete: the completion itself
        // went through, and only what came after it failed.
        QVERIFY(s.isHandlingComplete());
        QVERIFY(s.selectedItems().isEmpty());
        // Every follow-up was still tried, the second shipment included.
        const QStringList sent = h->requestsSince(before, order.orderUid);
        // Failed notifications are in the log too, so the count is two in every data row.
        QCOMPARE(sent.count(u"POST /notifications"_qs), 2);
        QVERIFY(sent.contains(u"POST /deliveries/"_qs + order.profraktBooked + u"/profrakt"_qs));
        // The booked shipments are kept; a failed one can be booked again.
        if (failing.contains(u"firstShipment"_qs)) {
            // `profraktNew` is booked first, so the single refusal hits it. It stays in the list
            // of shipments to create, while the other one has left it.
            QCOMPARE(s.notCreatedProfraktDeliveries().size(), 1);
            QCOMPARE(s.notCreatedProfraktDeliveries().first().deliveryUid, order.profraktNew);
        } else {
            QVERIFY(s.notCreatedProfraktDeliveries().isEmpty());
        }
    }

    void aFailedCompletionKeepsTheRows()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        markAll(*cubit);
        // Refuses the completion itself, not a follow-up. The rows are marked beforehand.
        h->demo.refuse("PUT", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/handlings/{h}"),
            409, QStringLiteral("ErrConflict"), QStringLiteral("Handled elsewhere"));
        await(cubit->onSubmitted());
        QCOMPARE(
            cubit->state().handlingSubmissionState.error, std::optional(u"Handled elsewhere"_qs));
        // The marks stay, so the user can complete again without going through the rows once more.
        QVERIFY(cubit->state().isAllSelected());
        QVERIFY(!cubit->state().isHandlingComplete());
        // Nothing is sent to the customer unless the completion succeeded; otherwise a message
        // about a finished order could go out for one that is still open.
        QVERIFY(h->sent("POST", QStringLiteral("/notifications")).isEmpty());
    }

    // The shipment booked by the completion is in the state: a later label
    // print reprints it and books nothing.
    void aShipmentBookedOnCompletionIsNeverBookedAgain()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        markAll(*cubit);
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().handlingSubmissionState.isComplete());
        // The state has to take in the new shipment at once, because this list decides whether a
        // later label print books or reprints.
        QVERIFY(cubit->state().notCreatedProfraktDeliveries().isEmpty());
        const qsizetype before = mark();
        await(cubit->onPrintProfraktShippingLabels(order.profraktNew));
        QVERIFY(cubit->state().printProfraktShippingLabelState.isComplete());
        // The path ends in `print-label`; a booking would end in `/profrakt`.
        QCOMPARE(h->requestsSince(before, order.orderUid),
            QStringList {
                u"POST /deliveries/"_qs + order.profraktNew + u"/profrakt/print-label"_qs });
    }

    void aLabelPrintBooksOnceThenReprints()
    {
        const auto order = seed();
        auto cubit = h->loaded(order);
        const qsizetype before = mark();
        // Four calls give three requests: the first books the shipment, the second reprints it,
        // the third reprints the one that was booked from the start and the fourth sends nothing.
        await(cubit->onPrintProfraktShippingLabels(order.profraktNew));
        await(cubit->onPrintProfraktShippingLabels(order.profraktNew));
        await(cubit->onPrintProfraktShippingLabels(order.profraktBooked));
        // Neither created nor waiting for a shipment: nothing is sent.
        await(cubit->onPrintProfraktShippingLabels(order.home));
        // The last call had nothing to do, and it leaves the completed state as it was.
        QVERIFY(cubit->state().printProfraktShippingLabelState.isComplete());
        const QString root = u"POST /deliveries/"_qs;
        QCOMPARE(h->requestsSince(before, order.orderUid),
            (QStringList { root + order.profraktNew + u"/profrakt"_qs,
                root + order.profraktNew + u"/profrakt/print-label"_qs,
                root + order.profraktBooked + u"/profrakt/print-label"_qs }));
    }

    // Each note by the device's printers: the printer it goes to, or no request.
    void theNotesGoToTheirPrinter_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("printer"); // empty: nothing sent
        const QStringList receipt { "RECEIPT" }, label { "LABEL" }, both { "RECEIPT", "LABEL" };
        const QString r = QStringLiteral("demo-printer-receipt"),
                      l = QStringLiteral("demo-printer-label");
        // Each tuple holds a device and the printer expected for the pick, missing-items and
        // pickup notes, and gives three data rows, twelve in all. With only a label printer the
        // pick note goes nowhere, the missing-items note falls back to that printer and the pickup
        // note uses it as always.
        for (const auto &[name, printers, pick, shortage, pickup] :
            { std::tuple { "receipt only", receipt, r, r, QString() },
                std::tuple { "label only", label, QString(), l, l },
                std::tuple { "both", both, r, r, l },
                std::tuple { "none", QStringList {}, QString(), QString(), QString() } }) {
            QTest::addRow("%s, pick note", name) << printers << "pick" << pick;
            QTest::addRow("%s, missing items", name) << printers << "shortage" << shortage;
            QTest::addRow("%s, pickup note", name) << printers << "pickup" << pickup;
        }
    }
    void theNotesGoToTheirPrinter()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, note);
        QFETCH(QString, printer);
        // Has to come before the load, so that the state holder starts with this row's printers.
        h->useDevice(printers);
        const auto order = seed();
        auto cubit = h->loaded(order);
        // Two of four rows marked: the missing-items note names the others.
        await(cubit->onItemSelectionToggled(order.plain));
        // With `plain` and `serialKept` marked, `serialMissing` and `gift` are left over. Neither
        // marked line needs to ask for a serial number, so no answerer is set up.
        await(cubit->onItemSelectionToggled(order.serialKept));
        const qsizetype before = mark();
        if (note == u"pick"_qs)
            await(cubit->onPrintPickNote());
        else if (note == u"shortage"_qs)
            await(cubit->onPrintShortageNote());
        else
            await(cubit->onPrintPickupNote());
        const QStringList sent = h->requestsSince(before, order.orderUid);
        if (printer.isEmpty()) {
            // No suitable printer is not an error: nothing is sent and the print states stay idle,
            // as if the print had not been asked for.
            QVERIFY(sent.isEmpty());
            QVERIFY(cubit->state().printPickupNoteState.isIdle());
            QVERIFY(cubit->state().printShortageNoteState.isIdle());
            return;
        }
        QCOMPARE(sent, QStringList { u"POST /print"_qs });
        // The three notes share the type `PICKUP` and differ in `orderItemUids`: the pick note
        // lists all four lines, marked or not, the missing-items note only the unmarked ones, and
        // the pickup note leaves the list out.
        QJsonObject expected { { u"type"_qs, u"PICKUP"_qs }, { u"printerUid"_qs, printer } };
        if (note == u"pick"_qs)
            expected.insert(u"orderItemUids"_qs,
                QJsonArray { order.plain, order.serialMissing, order.serialKept, order.gift });
        else if (note == u"shortage"_qs)
            expected.insert(u"orderItemUids"_qs, QJsonArray { order.serialMissing, order.gift });
        QCOMPARE(bodyAt(before), expected);
        // The pick note and the pickup note report through the same state, while the missing-items
        // note has its own.
        QVERIFY((note == u"shortage"_qs ? cubit->state().printShortageNoteState
                                        : cubit->state().printPickupNoteState)
                    .isComplete());
    }

    // The status change is one PUT and a read; the rows follow the new state.
    void theStatusMovesAndTheRowsFollow()
    {
        // Starts from a completed handling, where no row can be marked, so the rows opening up
        // again can be seen.
        const auto order = seed({ .state = QStringLiteral("COMPLETE") });
        auto cubit = h->loaded(order);
        QVERIFY(cubit->state().selectableItems().isEmpty());
        const qsizetype before = mark();
        await(cubit->onUpdateOrderHandlingStatus(HandlingStateENUM::inProgress));
        QVERIFY(cubit->state().updateOrderHandlingStatusState.isComplete());
        // The order is read again after the change, and the new state and rows are checked against
        // that.
        QCOMPARE(h->requestsSince(before, order.orderUid),
            (QStringList { u"PUT /handlings/"_qs + order.orderHandlingUid, u"GET /"_qs }));
        QCOMPARE(bodyAt(before), (QJsonObject { { u"state"_qs, u"IN_PROGRESS"_qs } }));
        QCOMPARE(cubit->state().orderHandling()->state, HandlingStateENUM::inProgress);
        // All four lines can be marked again, without loading the state holder anew.
        QCOMPARE(cubit->state().selectableItems().size(), 4);
    }

    // Turning a channel on or off puts the template (or nothing) into the
    // message; e-mail refills the customer's address when turned on again.
    void theTogglesSetTheMessage()
    {
        auto cubit = h->loaded(seed());
        const QString tmpl = cubit->state().customerMessageTemplate;
        // Stands in for text the user typed, which the next channel change has to replace with the
        // template.
        cubit->onCustomerMessageChanged(QStringLiteral("typed"));
        cubit->onSendEmailToggled();
        QCOMPARE(cubit->state().submissionOptions.customerMessage, tmpl);
        // Besides the message itself, the state carries the text as an update for the input field.
        // The next edit clears it, as the check after the address change shows.
        QCOMPARE(cubit->state().updateCustomerMessage, std::optional(tmpl));
        cubit->onCustomerEmailChanged(QStringLiteral("other@example.com"));
        QVERIFY(!cubit->state().updateCustomerMessage);
        cubit->onSendEmailToggled();
        // Turning e-mail off drops the edited address, so it cannot come back later.
        QVERIFY(cubit->state().submissionOptions.customerEmail.isEmpty());
        cubit->onSendSMSToggled();
        QCOMPARE(cubit->state().submissionOptions.customerMessage, QString());
        // An update holding an empty text is not the same as no update: the field is to be
        // emptied, so the optional has to be set.
        QCOMPARE(cubit->state().updateCustomerMessage, std::optional(QString()));
        // The mobile number survives its channel being turned off, unlike the e-mail address.
        QCOMPARE(cubit->state().submissionOptions.customerMobile, QStringLiteral("+4791234567"));
        // Only e-mail is on now. The address comes from the customer again, not from the earlier
        // edit, and the message is the template once more.
        cubit->onSendEmailToggled();
        QCOMPARE(
            cubit->state().submissionOptions.customerEmail, QStringLiteral("kari@example.com"));
        QCOMPARE(cubit->state().submissionOptions.customerMessage, tmpl);
    }
};

ZADU_TEST(TestOrderHandlingOpen)
#include "test_order_handling_open.moc"
