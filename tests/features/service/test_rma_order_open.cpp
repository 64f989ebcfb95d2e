// The RMA order's state holder against the stand-in: the rules read from the
// status, the bodies each step sends, the finalize that takes the stock out
// once, the saves reported only once written, and the line edits that are
// sent one after the other.

#include "rma_test_support.h"

#include "data/support/flows/start_flow.h"
#include "features/service/rma/rma_order_open_cubit.h"
#include "features/service/rma/rma_widgets.h"
#include "recording_file_save_dialog.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace testing;

// Makes the enum known to Qt's meta-type system, so that a list of steps can be a column of test
// data and be fetched again by type.
Q_DECLARE_METATYPE(RMAOrderContinueActionENUM)

namespace {

QString uid(const char *name)
{
    return QString::fromLatin1(name);
}

} // namespace

// Works the cubit without any window. await() runs one operation to its end, while startFlow()
// lets several overlap; the results are then read from the cubit's state, the request log and the
// backend's ledger.
class RmaOrderOpenCubitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RmaHarness> h;
    // The states emitted since the load, in order. An emission sets the other operations back to
    // idle, so a completion that has passed may be found only here and no longer in the current
    // state.
    QList<RMAOrderOpenState> seen;

    // Gives a cubit whose order has loaded. The listener is added after onInit(), so the states of
    // the load itself stay out of the collected ones. The caller owns the cubit, which goes at the
    // end of the test and so before cleanup() drops the harness it works against.
    std::unique_ptr<RMAOrderOpenCubit> loaded(const QString &rmaOrderUid)
    {
        auto cubit = std::make_unique<RMAOrderOpenCubit>(rmaOrderUid, h->rma());
        await(cubit->onInit());
        cubit->listen(
            this, [this](const RMAOrderOpenState &, const RMAOrderOpenState &now) { seen << now; });
        return cubit;
    }
    QList<standin::Request> sent(const QByteArray &method, const QString &tail) const
    {
        return h->sent(method, tail);
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<RmaHarness>();
        // One object serves all the tests of the class, so states from the previous test or data
        // row would otherwise count for this one.
        seen.clear();
    }
    void cleanup()
    {
        h.reset();
        // The save dialog is a global instance; clearing it keeps one test's recorded answer from
        // serving the next.
        FileSaveDialog::setInstance(nullptr);
    }

    // Completion is verified first because the checks after it reach into the loaded data, where
    // the order and its supplier are found together.
    void loadReadsOrderThenStoreThenSupplier()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        QVERIFY(cubit->state().data.isComplete());
        QCOMPARE(cubit->state().rmaOrder().rmaNumber, QStringLiteral("RMA-1001"));
        QCOMPARE(cubit->state().data.data->supplier.name, QStringLiteral("Nordic Wholesale"));
        // The last added line comes first.
        const auto items = cubit->state().rmaOrderItems();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.first().productUid, QStringLiteral("demo-product-mat"));
    }

    // The two rows for a new order offer the same steps and differ only in canContinue: the steps
    // follow from the status alone, while going on also needs a line. Products can be edited in
    // the new status and in none of the others listed.
    void statusDecidesWhatIsOffered_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("canContinue");
        QTest::addColumn<bool>("canEditProducts");
        QTest::addColumn<QList<RMAOrderContinueActionENUM>>("steps");
        using A = RMAOrderContinueActionENUM;
        QTest::newRow("new with lines") << uid(standin::kDemoRmaNew) << true << true
                                        << QList<A> { A::close, A::sendForApproval };
        QTest::newRow("new without lines") << uid(standin::kDemoRmaEmpty) << false << true
                                           << QList<A> { A::close, A::sendForApproval };
        QTest::newRow("waiting for approval")
            << uid(standin::kDemoRmaWaiting) << true << false
            << QList<A> { A::close, A::sendToSupplier, A::setAsDeclined };
        QTest::newRow("sent to supplier")
            << uid(standin::kDemoRmaSent) << true << false
            << QList<A> { A::close, A::adjustStock, A::setAsComplete };
        QTest::newRow("declined") << uid(standin::kDemoRmaDeclined) << false << false
                                  << QList<A> {};
        QTest::newRow("complete") << uid(standin::kDemoRmaComplete) << false << false
                                  << QList<A> {};
    }
    void statusDecidesWhatIsOffered()
    {
        QFETCH(QString, order);
        QFETCH(bool, canContinue);
        QFETCH(bool, canEditProducts);
        QFETCH(QList<RMAOrderContinueActionENUM>, steps);
        auto cubit = loaded(order);
        QCOMPARE(cubit->state().canContinue(), canContinue);
        QCOMPARE(cubit->state().canEditProducts(), canEditProducts);
        // Compares the lists in order, so the sequence in which the steps are offered is held
        // fixed too.
        QCOMPARE(RMAOrderContinueActionENUMX::offeredFor(cubit->state().rmaOrder().status), steps);
    }

    // The step travels as an int and is cast back to the enum in the test. Each row pairs an order
    // in a fitting status with the text its new status has in the request.
    void eachStepSendsOnlyItsStatus_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("wire");
        using A = RMAOrderContinueActionENUM;
        QTest::newRow("send for approval") << uid(standin::kDemoRmaNew) << int(A::sendForApproval)
                                           << QStringLiteral("WAITING_FOR_APPROVAL");
        QTest::newRow("send to supplier") << uid(standin::kDemoRmaWaiting) << int(A::sendToSupplier)
                                          << QStringLiteral("SENT_TO_SUPPLIER");
        QTest::newRow("declined") << uid(standin::kDemoRmaWaiting) << int(A::setAsDeclined)
                                  << QStringLiteral("DECLINED_BY_SUPPLIER");
        QTest::newRow("set as complete")
            << uid(standin::kDemoRmaSent) << int(A::setAsComplete) << QStringLiteral("COMPLETE");
    }
    void eachStepSendsOnlyItsStatus()
    {
        QFETCH(QString, order);
        QFETCH(int, step);
        QFETCH(QString, wire);
        auto cubit = loaded(order);
        // Not each step has to stand for a status, hence the optional. It is verified before it is
        // dereferenced.
        const auto status
            = RMAOrderContinueActionENUMX::requestedStatus(RMAOrderContinueActionENUM(step));
        QVERIFY(status);
        await(cubit->onUpdateRMAOrderStatus(*status));
        const auto puts = sent("PUT", QStringLiteral("/rma-orders/") + order);
        QCOMPARE(puts.size(), 1);
        // Compares the whole body, so any further field sent along with the status would fail the
        // test.
        QCOMPARE(ServiceHarness::bodyOf(puts.last()),
            (QJsonObject { { QStringLiteral("status"), wire } }));
        QVERIFY(cubit->state().updateRMAOrderStatusState.isComplete());
        QCOMPARE(*cubit->state().updateRMAOrderStatusState.data, *status);
        // Setting complete is a status only: no stock report, no withdrawal.
        QVERIFY(sent("POST", QStringLiteral("/complete")).isEmpty());
        QCOMPARE(h->ledger->finalizes, 0);
    }

    // An emptied field has to be sent as an empty text. Were the key left out, the body would be
    // an empty object and the exact comparison would fail.
    void clearingOurReferenceSendsTheEmptyText()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        await(cubit->onOurReferenceChanged(QString()));
        const auto puts = sent("PUT", QStringLiteral("/rma-orders/") + uid(standin::kDemoRmaNew));
        QCOMPARE(ServiceHarness::bodyOf(puts.last()),
            (QJsonObject { { QStringLiteral("ourReference"), QString() } }));
        QVERIFY(cubit->state().rmaOrder().ourReference.isEmpty());
    }

    // After the reason and then the note are saved, only the note's operation still shows
    // complete. The saved reason itself stays in the order; what is reset is the report about the
    // operation, so a listener has to act on it when it is emitted.
    void anEmissionResetsTheOtherOperations()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        await(cubit->onUpdateReason(QStringLiteral("Feillevering")));
        QVERIFY(cubit->state().updateReasonState.isComplete());
        await(cubit->onNoteChanged(QStringLiteral("Ring først")));
        QVERIFY(cubit->state().updateReasonState.isIdle());
        QVERIFY(cubit->state().updateNoteState.isComplete());
        QCOMPARE(cubit->state().rmaOrder().reason, QStringLiteral("Feillevering"));
    }

    // Follows one finalize from end to end: a POST without a body that asks for a PDF, a GET that
    // reads the order again, and then the report handed to the save dialog, which here writes it
    // to a temporary folder.
    void finalizeAsksForThePdfThenReadsBackAndOffersTheReport()
    {
        QTemporaryDir dir;
        const auto saves
            = RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer::write, dir.path());
        auto cubit = loaded(uid(standin::kDemoRmaSent));
        // Drops the requests of the load, so the search below sees just what finalizing sent.
        h->backend().clearRequests();
        await(cubit->onFinalizeRMAOrder());
        const auto posts = sent("POST", QStringLiteral("/complete"));
        QCOMPARE(posts.size(), 1);
        QVERIFY(posts.first().header("Accept").contains("application/pdf"));
        QVERIFY(posts.first().body.isEmpty());
        const auto &all = h->backend().requests();
        qsizetype finalizeAt = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).method == "POST" && all.at(i).path.endsWith(u"/complete"))
                finalizeAt = i;
        }
        // Guards the access after it: were the POST the last request, the index would be past the
        // end of the list.
        QVERIFY(finalizeAt + 1 < all.size());
        QCOMPARE(all.at(finalizeAt + 1).method, QByteArray("GET"));
        // Either form will do, because the report's download may already have emitted its own
        // state and thereby set the finalize back to idle.
        QVERIFY(cubit->state().finalizeRMAOrderState.isComplete()
            || seen.last().downloadRMAOrderState.isComplete());
        QCOMPARE(cubit->state().rmaOrder().status, RMAOrderStatusResponseENUM::complete);
        // Polled, as the save may still be under way when the finalize has returned.
        QTRY_COMPARE(saves->requests.size(), 1);
        // The name is RMA, directly followed by the order's number RMA-1004 and the report's
        // suffix, so the letters appear twice.
        QCOMPARE(saves->requests.first().baseName, QStringLiteral("RMARMA-1004-lagerrapport"));
        QCOMPARE(saves->requests.first().extension, QStringLiteral("pdf"));
        QVERIFY(saves->requests.first().bytes.startsWith("%PDF"));
        // The save is told once written.
        QTRY_VERIFY(cubit->state().downloadRMAOrderState.isComplete());
        // The ledger's key joins the product and the warehouse with a slash, so stock taken from
        // another warehouse would not be found under it.
        QCOMPARE(
            h->ledger->withdrawn.value(QStringLiteral("demo-order-product-kaffe/demo-warehouse")),
            500);
    }

    void theStockIsTakenOutOnce()
    {
        RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer::cancel);
        auto cubit = loaded(uid(standin::kDemoRmaSent));
        // Two presses while the first is under way, and one after it ended.
        startFlow(cubit.get(), cubit->onFinalizeRMAOrder());
        // Started without waiting for the first, so it comes in while that one's request is still
        // open and the status does not yet say complete.
        startFlow(cubit.get(), cubit->onFinalizeRMAOrder());
        QTRY_VERIFY(cubit->state().rmaOrder().status == RMAOrderStatusResponseENUM::complete);
        // By now the order reads complete, so this call has to be stopped by another fact than a
        // running request. In all, three calls lead to one POST and one finalize in the ledger.
        await(cubit->onFinalizeRMAOrder());
        QCOMPARE(sent("POST", QStringLiteral("/complete")).size(), 1);
        QCOMPARE(h->ledger->finalizes, 1);
        QVERIFY(!cubit->canFinalize());
    }

    // The sequence is: the POST succeeds, the first GET is answered with 500, readBackFailed is
    // emitted once, and a later GET brings the completed order.
    void aFailedReadBackStillReportsTheFinalize()
    {
        RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer::cancel);
        auto cubit = loaded(uid(standin::kDemoRmaSent));
        QSignalSpy readBack(cubit.get(), &RMAOrderOpenCubit::readBackFailed);
        standin::Override failOnce;
        failOnce.status = 500;
        failOnce.times = 1;
        // Set after the load, whose own GET of the order would otherwise use up the single
        // failure.
        h->backend().setOverride(
            "GET", h->rmaPath(QStringLiteral("/") + uid(standin::kDemoRmaSent)), failOnce);
        await(cubit->onFinalizeRMAOrder());
        // Done, and the read-back's failure told apart.
        bool finalizeDone = false;
        // Looks through the collected states, since the emissions that follow the finalize can
        // reset its completion before the test gets to read it.
        for (const auto &state : seen)
            finalizeDone = finalizeDone || state.finalizeRMAOrderState.isComplete();
        QVERIFY(finalizeDone);
        QCOMPARE(readBack.size(), 1);
        // Read again: the order shows complete and no second finalize can start.
        QTRY_COMPARE(cubit->state().rmaOrder().status, RMAOrderStatusResponseENUM::complete);
        // The failed read-back must not open the way for a second withdrawal, so one more call has
        // to leave the count of POSTs at one.
        await(cubit->onFinalizeRMAOrder());
        QCOMPARE(sent("POST", QStringLiteral("/complete")).size(), 1);
    }

    // Cancelling is neither success nor failure: no completion may be told, and no error either.
    void downloadIsDoneOnlyOnceWritten_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("error");
        QTest::newRow("written") << int(RecordingFileSaveDialog::Answer::write) << true << false;
        QTest::newRow("cancelled")
            << int(RecordingFileSaveDialog::Answer::cancel) << false << false;
        QTest::newRow("disk full") << int(RecordingFileSaveDialog::Answer::fail) << false << true;
    }
    void downloadIsDoneOnlyOnceWritten()
    {
        QFETCH(int, answer);
        QFETCH(bool, complete);
        QFETCH(bool, error);
        QTemporaryDir dir;
        const auto saves
            = RecordingFileSaveDialog::install(RecordingFileSaveDialog::Answer(answer), dir.path());
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        await(cubit->onDownloadRMAOrder());
        bool wasComplete = false;
        bool wasError = false;
        // Searches the whole run instead of the last state, so that a completion told too early,
        // before the write failed or was cancelled, is caught as well.
        for (const auto &state : seen) {
            wasComplete = wasComplete || state.downloadRMAOrderState.isComplete();
            wasError = wasError || state.downloadRMAOrderState.isError();
        }
        QCOMPARE(wasComplete, complete);
        QCOMPARE(wasError, error);
        // The user is asked once whatever the answer, and the suggested name is the plain order
        // number.
        QCOMPARE(saves->requests.size(), 1);
        QCOMPARE(saves->requests.first().baseName, QStringLiteral("RMA-1001"));
    }

    // Starts the second edit before the first has been answered. An edit sends the whole line, so
    // a price change built from the old line would carry the old quantity and undo the 700; the
    // second body has to be built on the first one's result.
    void twoQuickEditsBothArrive()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        const RMAOrderItem line = cubit->state().rmaOrderItems().first();
        startFlow(
            cubit.get(), cubit->onUpdateRMAOrderItemRequestedQuantity(700, line.rmaOrderItemUid));
        startFlow(cubit.get(), cubit->onUpdateRMAOrderItemUnitPrice(line.rmaOrderItemUid, 4500));
        QTRY_COMPARE(sent("PUT", QStringLiteral("/items/") + line.rmaOrderItemUid).size(), 2);
        // The price belongs to the later edit, so once it shows, both have been taken in and the
        // quantity can be checked without waiting.
        QTRY_VERIFY(cubit->state().rmaOrderItems().first().requestedUnitPrice == 4500);
        const RMAOrderItem now = cubit->state().rmaOrderItems().first();
        QCOMPARE(now.requestedQuantity, 700);
        QCOMPARE(now.requestedUnitPrice, 4500);
    }

    // Changing one field must send the others with their present values. The serial number and the
    // note are checked for presence, because a missing key would read just like an empty text.
    void aWarehouseChangeSendsTheWholeLine()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        const RMAOrderItem line = cubit->state().rmaOrderItems().first();
        await(cubit->onUpdateRMAOrderItemWarehouse(
            line.rmaOrderItemUid, QStringLiteral("demo-warehouse-back")));
        const auto puts = sent("PUT", QStringLiteral("/items/") + line.rmaOrderItemUid);
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(puts.first());
        QCOMPARE(body.value(u"warehouseUid").toString(), QStringLiteral("demo-warehouse-back"));
        QCOMPARE(body.value(u"requestedQuantity").toInteger(), line.requestedQuantity);
        QCOMPARE(body.value(u"requestedUnitPrice").toInteger(), line.requestedUnitPrice);
        QVERIFY(body.contains(u"serialNumber"));
        QVERIFY(body.contains(u"note"));
    }

    // A refusal leaves its trace in two places: the operation's error carries the backend's own
    // message, and the line keeps the quantity it had before the edit to 900.
    void aRefusedEditIsReportedAndTheLineStays()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        const RMAOrderItem line = cubit->state().rmaOrderItems().first();
        h->demo.refuse("PUT", QStringLiteral("/tenants/demo-tenant/rma-orders/{a}/items/{b}"), 409,
            QStringLiteral("ErrLocked"), QStringLiteral("Linjen er låst"));
        await(cubit->onUpdateRMAOrderItemRequestedQuantity(900, line.rmaOrderItemUid));
        QVERIFY(cubit->state().updateRMAOrderItemState.isError());
        QCOMPARE(*cubit->state().updateRMAOrderItemState.error, QStringLiteral("Linjen er låst"));
        QCOMPARE(cubit->state().rmaOrderItems().first().requestedQuantity, line.requestedQuantity);
    }

    // Deletes the order's lines one at a time, each awaited before the next. The status stays new
    // throughout, so it is the lack of lines that turns canContinue() off.
    void deletingTheOnlyLineStopsContinue()
    {
        auto cubit = loaded(uid(standin::kDemoRmaNew));
        for (const RMAOrderItem &line : cubit->state().rmaOrderItems())
            await(cubit->onDeleteRMAOrderItem(line.rmaOrderItemUid));
        QVERIFY(cubit->state().rmaOrder().items.isEmpty());
        QVERIFY(!cubit->state().canContinue());
    }

    // Quantities count in hundredths and only whole units are charged: 250 at 1000 gives 2 x 1000
    // = 2000, not 2500, and 150 at 10000 gives 10000, not 15000. The casts are needed because a
    // value must have exactly its column's type.
    void itemFormCountsWholeUnits_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("price");
        QTest::addColumn<qint64>("total");
        QTest::newRow("new line") << qint64(100) << qint64(0) << qint64(0);
        QTest::newRow("two and a half") << qint64(250) << qint64(1000) << qint64(2000);
        QTest::newRow("one and a half") << qint64(150) << qint64(10000) << qint64(10000);
    }
    void itemFormCountsWholeUnits()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, price);
        QFETCH(qint64, total);
        RMAOrderItemFormData form;
        // Names just the two fields it sets; the rest of the form keeps its defaults.
        form = form.copyWith({ .requestedQuantity = quantity, .requestedUnitPrice = price });
        QCOMPARE(form.totalPrice(), Price::fromInt(total));
    }

    // The edge lies at 20 characters. In the first row abcdef starts at the 20th, so it is
    // finished on its line, which grows to 25, and the break takes the place of the space after
    // it. A run of 26 letters without a space is cut after the 20th, leaving six for the second
    // line.
    void tooltipLinesKeepWordsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lines");
        QTest::newRow("word across the edge") << QStringLiteral("abcdefgh abcdefghi abcdef ab")
                                              << QStringLiteral("abcdefgh abcdefghi abcdef\nab");
        QTest::newRow("one long run") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                                      << QStringLiteral("abcdefghijklmnopqrst\nuvwxyz");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("KG-RET-77") << QStringLiteral("KG-RET-77");
    }
    void tooltipLinesKeepWordsWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, lines);
        QCOMPARE(splitStringIntoLines(text), lines);
    }
};

// Adds the class to the test runner; the moc include after it supplies the meta-object code for a
// Q_OBJECT class declared in a .cpp.
ZADU_TEST(RmaOrderOpenCubitTest)
#include "test_rma_order_open.moc"
