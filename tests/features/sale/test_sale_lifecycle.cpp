// The sale's order lifecycle against the demo tenant: restoring the till's
// last order, the parking date rule, opening a parked order, the VAT-free
// flag, the e-mail banner, printing, and replacing the open order.

#include "fixed_clock.h"
#include "sale_test_support.h"
#include "test_registry.h"

#include "l10n/localizations.h"
#include "time_zone.h"

#include "foundation/clock.h"

#include <QJsonArray>
#include <QScopeGuard>

using namespace testing;

// Drives the sale cubit through the life of an order, from start-up and restore through parking,
// payment, confirmation, deletion, printing and replacement, and checks both the state the till
// shows and the requests it sent. Each test builds its own SaleHarness, brings an order into
// place, often clears the request log so that the counts cover only the step under test, then
// awaits one cubit call and reads the state. The start-up tests write the last order into the
// device info and build a second cubit over the same backend, which stands for a till that is
// started again. Language, time zone, clock and device info live outside the harness objects, so a
// test that changes one of them can affect the next unless it is put back.
class TestSaleLifecycle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The expected UTC instants in parkingDate are worked out for Oslo winter time, one hour
        // ahead of UTC. In another zone the end of a day would fall on another instant and those
        // rows would fail.
        pinTimeZone("Europe/Oslo");
        // The banner and print tests compare with English text such as "Order " and " was sent
        // to", so the language has to be set before any of them runs.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Qt Test calls this after each test function and each data row, also when one has failed, so
    // the fixed clock that parkingDate installs can't leak into the next one.
    void cleanup() { Clock::setInstance(nullptr); }

    void anOrderThatLeavesTheTillIsHeldByNothing_data()
    {
        QTest::addColumn<QString>("leaves");
        // The text picks the branch in the test; "deleted" has no comparison of its own and falls
        // to the last else.
        QTest::newRow("parked") << QStringLiteral("parked");
        QTest::newRow("paid") << QStringLiteral("paid");
        QTest::newRow("confirmed") << QStringLiteral("confirmed");
        QTest::newRow("deleted") << QStringLiteral("deleted");
    }
    // Once the order has left the till the process keeps nothing of it:
    // neither the lines derived for its screens nor the state before the
    // change, nor the decoded lines and mapped items kept for its next
    // answer, any of which would hold a long order's items until the next
    // sale.
    void anOrderThatLeavesTheTillIsHeldByNothing()
    {
        QFETCH(QString, leaves);
        SaleHarness sale;
        // The same product added twice gives two lines, not one line with a quantity of two.
        sale.openOrderWith({ kKaffe, kKaffe });
        // Asked for before the weak pointer is taken, so that there are derived lines to watch.
        QCOMPARE(sale.state().getOrderLines().size(), 2);
        // A weak pointer watches the lines without owning them. A shared pointer here would itself
        // keep them alive and the expiry check at the end could not succeed.
        const std::weak_ptr<const SaleDerivedLines> lines = sale.state().derivedLinesCache.flat;
        // An empty weak pointer also counts as expired, so without this check the test could pass
        // with nothing to watch.
        QVERIFY(!lines.expired());
        // A line's own text, shared by every copy of the decoded line: once
        // this is its only holder, nothing else holds the line.
        const QString lineUid = sale.state().openOrder()->items.first().orderItemUid;
        QVERIFY(!lineUid.isEmpty());
        // isDetached() is false while another QString shares the same text. It must be shared now
        // for the opposite result at the end to mean that the other holders let go.
        QVERIFY(!lineUid.isDetached());
        // The items as the order's mapping made them, which the next
        // answer's mapping takes its items from: held by the order alone.
        const std::weak_ptr<const OrderItemsMapped> mapped
            = sale.state().openOrder()->itemsPlaceBefore.mapped;
        QVERIFY(!mapped.expired());
        if (leaves == QLatin1String("parked"))
            await(sale.cubit->onOrderParked());
        else if (leaves == QLatin1String("paid"))
            sale.cubit->onOrderSettled();
        else if (leaves == QLatin1String("confirmed"))
            await(sale.cubit->onOrderConfirmed());
        else
            await(sale.cubit->onOrderDeleted());
        QVERIFY(!sale.state().hasOpenOrder());
        // The cubit also keeps the state before the latest change. Had that one still contained
        // the order, the two weak pointers and the shared text below would stay alive through it.
        QVERIFY(!sale.cubit->previousState().hasOpenOrder());
        QVERIFY(lines.expired());
        QVERIFY(mapped.expired());
        // Only the copy in this test is left, so the text is no longer shared.
        QVERIFY(lineUid.isDetached());
    }

    void startWithoutALastOrder_data()
    {
        QTest::addColumn<bool>("lastOrderParked");
        QTest::newRow("no last order") << false;
        QTest::newRow("last order no longer open") << true;
    }
    // A till whose last order is gone from the till starts with no order.
    void startWithoutALastOrder()
    {
        QFETCH(bool, lastOrderParked);
        QString lastOrderUid;
        if (lastOrderParked) {
            SaleHarness earlier;
            earlier.openOrderWith({ kKaffe });
            // Copied before parking, because the state has no open order to read it from
            // afterwards.
            lastOrderUid = earlier.state().openOrder()->orderUid;
            await(earlier.cubit->onOrderParked());
            // The same backend keeps the parked order for the next start.
            SaleHarness::setDeviceInfo(
                [&](QJsonObject &info) { setLastOrder(info, lastOrderUid); });
            auto cubit = makeCubit(earlier);
            await(cubit->onInit());
            await(cubit->onFetchCustomerLoyaltyPoints()); // runs after the restore
            QVERIFY(cubit->state().initState.isComplete());
            QVERIFY(cubit->state().deviceInfo.isComplete());
            // Starting with a last order that has been parked is no error: initialisation
            // completes and the sale is simply without an order.
            QVERIFY(!cubit->state().hasOpenOrder());
            return;
        }
        SaleHarness sale;
        await(sale.cubit->onInit());
        QVERIFY(sale.state().initState.isComplete());
        QVERIFY(sale.state().deviceInfo.isComplete());
        // Idle rather than an error or a completed empty order: with no last order, no restore was
        // attempted.
        QVERIFY(sale.state().order.isIdle());
        QVERIFY(sale.state().deliveryProviders.isComplete());
    }

    void startRestoresTheOpenLastOrder()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe, kKopp });
        // Written before the new cubit initialises, since that is when the last order is looked
        // up.
        SaleHarness::setDeviceInfo([&](QJsonObject &info) { setLastOrder(info, order.orderUid); });
        auto cubit = makeCubit(sale);
        // The receipt being paid rides on the one state the restore emits.
        std::optional<ReceiptResponse> beingPaidShown;
        cubit->listen(this, [&beingPaidShown](const SaleState &, const SaleState &now) {
            if (now.receiptWithSettlementsInProgress)
                beingPaidShown = now.receiptWithSettlementsInProgress;
        });
        await(cubit->onInit());
        // Awaited for its place behind the restore, not for the points: once it is done the
        // restored order can be read from the state.
        await(cubit->onFetchCustomerLoyaltyPoints());
        const SaleState &s = cubit->state();
        QVERIFY(s.initState.isComplete());
        QCOMPARE(s.order.data->orderUid, order.orderUid);
        QCOMPARE(s.order.data->items.size(), 2);
        QVERIFY(s.paymentMethods.isComplete());
        // The final state carries no receipt under payment, which is why a listener is needed to
        // catch one that is shown only in passing.
        QVERIFY(!s.receiptWithSettlementsInProgress);
        // An order without receipts asks for none.
        QCOMPARE(sale.count("POST", QStringLiteral("/receipts/search")), 0);
    }

    void restoringAnOrderWithReceipts_data()
    {
        QTest::addColumn<bool>("deletionRefused");
        QTest::newRow("the receipt not started goes, the one being paid stays") << false;
        QTest::newRow("the receipt cannot be deleted") << true;
    }
    // The demo's order 100043 (Bergen) is open with a receipt not started
    // on its first line and one whose payment is under way on its second.
    void restoringAnOrderWithReceipts()
    {
        QFETCH(bool, deletionRefused);
        SaleHarness sale;
        OrderTenantSearch search;
        search.orderNumber = QStringLiteral("100043");
        // Searched for across all stores because the order belongs to Bergen, while the orders the
        // harness opens belong to demo-store.
        const Order seeded
            = await(sale.orders().orderSearchInAllStores(search, 1, 1, tenant())).items.first();
        const QString notStarted = seeded.items[0].orderReceiptUid;
        const QString beingPaid = seeded.items[1].orderReceiptUid;
        // The test tells the two receipts apart by their ids. If the demo data lost one of them,
        // or gave both lines the same, the checks below would prove nothing.
        QVERIFY(!notStarted.isEmpty() && !beingPaid.isEmpty() && notStarted != beingPaid);
        if (deletionRefused)
            sale.refuse("DELETE", QStringLiteral("/stores/{storeUid}/receipts/{receiptUid}"),
                QStringLiteral("Kvitteringen er låst"));
        SaleHarness::setDeviceInfo([&](QJsonObject &info) { setLastOrder(info, seeded.orderUid); });
        // Drops the search made above from the log, so that what is counted below comes from the
        // restore alone.
        sale.backend().clearRequests();
        auto cubit = makeCubit(sale);
        // The receipt being paid rides on the one state the restore emits.
        std::optional<ReceiptResponse> beingPaidShown;
        // Keeps the last receipt seen and ignores states without one; otherwise a later state
        // would wipe the value before it can be checked.
        cubit->listen(this, [&beingPaidShown](const SaleState &, const SaleState &now) {
            if (now.receiptWithSettlementsInProgress)
                beingPaidShown = now.receiptWithSettlementsInProgress;
        });
        await(cubit->onInit());
        await(cubit->onFetchCustomerLoyaltyPoints());
        const SaleState &s = cubit->state();

        const auto searches = sale.sent("POST", QStringLiteral("/receipts/search"));
        QCOMPARE(searches.size(), 1);
        // The search is narrowed to the order's own store and number, and sends the delivery
        // states as an empty list rather than leaving the field out.
        QCOMPARE(searches[0].json().toObject(),
            (QJsonObject { { u"storeUids"_qs, QJsonArray { u"demo-store-bergen"_qs } },
                { u"orderNumber"_qs, u"100043"_qs }, { u"deliveryStates"_qs, QJsonArray {} } }));
        const auto deletions = sale.sent("DELETE", QStringLiteral("/receipts/") + notStarted);
        QCOMPARE(deletions.size(), 1);
        // The deletion has to go to the store that owns the order, not to the store the till
        // stands in.
        QVERIFY(deletions[0].path.contains(u"/stores/demo-store-bergen/"_qs));
        QCOMPARE(sale.count("DELETE", QStringLiteral("/receipts/") + beingPaid), 0);
        // A receipt that can't be deleted fails the whole restore: both the initialisation and the
        // order become errors, and the order carries the backend's message.
        if (deletionRefused) {
            QVERIFY(s.initState.isError());
            QVERIFY(s.order.isError());
            QCOMPARE(*s.order.error, QStringLiteral("Kvitteringen er låst"));
            return;
        }
        QVERIFY(s.initState.isComplete());
        // The order as fetched after the deletion: its first line is free.
        QCOMPARE(s.order.data->orderUid, seeded.orderUid);
        QVERIFY(s.order.data->items[0].orderReceiptUid.isEmpty());
        QCOMPARE(s.order.data->items[1].orderReceiptUid, beingPaid);
        QVERIFY(beingPaidShown);
        QCOMPARE(beingPaidShown->orderReceiptUid, beingPaid);
        QCOMPARE(beingPaidShown->settleState, ReceiptStateENUM::inProgress);
        // A second start finds only the receipt being paid, and deletes nothing.
        sale.backend().clearRequests();
        // Emptied so that the check after the second start can't pass on the receipt caught during
        // the first.
        beingPaidShown.reset();
        auto again = makeCubit(sale);
        again->listen(this, [&beingPaidShown](const SaleState &, const SaleState &now) {
            if (now.receiptWithSettlementsInProgress)
                beingPaidShown = now.receiptWithSettlementsInProgress;
        });
        await(again->onInit());
        await(again->onFetchCustomerLoyaltyPoints());
        // Looks at the method alone, so a deletion of anything at all would fail here, not just
        // one of a receipt.
        for (const auto &request : sale.demo.d.backend.requests())
            QVERIFY(request.method != "DELETE");
        QVERIFY(beingPaidShown);
        QCOMPARE(beingPaidShown->orderReceiptUid, beingPaid);
    }

    void parkingDate_data()
    {
        QTest::addColumn<int>("lifespanDays");
        QTest::addColumn<QString>("orderDate"); // the order's validUntil before parking, "" none
        QTest::addColumn<QString>("explicitDate"); // the date chosen in the dialog, "" none
        QTest::addColumn<QString>("sentValidUntil"); // "" when no date change is sent
        // A lifespan of 0 or less means that parking sets no date, so only the status change is
        // sent.
        QTest::newRow("lifespan 0") << 0 << ""
                                    << ""
                                    << "";
        QTest::newRow("negative lifespan") << -2 << ""
                                           << ""
                                           << "";
        // Monday 14 December 10:00 in Oslo plus 3 days: Thursday 23:59:59 CET.
        QTest::newRow("3 days from Monday 10:00") << 3 << ""
                                                  << ""
                                                  << "2026-12-17T22:59:59.000Z";
        // Counting 3 days from the 14th would give the 17th, but the order already has the 20th.
        // The existing date wins and no change is sent.
        QTest::newRow("order with a date") << 3 << "2026-12-20T22:59:59.000Z"
                                           << ""
                                           << "";
        // The 20th ends in Oslo at 22:59:59 UTC, which is exactly what the order already holds, so
        // there is nothing to send.
        QTest::newRow("explicit date equal to the order's") << 3 << "2026-12-20T22:59:59.000Z"
                                                            << "2026-12-20"
                                                            << "";
        // A date chosen in the dialog doesn't depend on the lifespan: with a lifespan of 0 it is
        // still sent, as the end of the 24th in Oslo.
        QTest::newRow("explicit date other than the order's") << 0 << ""
                                                              << "2026-12-24"
                                                              << "2026-12-24T22:59:59.000Z";
    }
    void parkingDate()
    {
        QFETCH(int, lifespanDays);
        QFETCH(QString, orderDate);
        QFETCH(QString, explicitDate);
        QFETCH(QString, sentValidUntil);
        // Installed before the harness is built, so that the order and the parking both see Monday
        // morning.
        Clock::setInstance(std::make_unique<FixedClock>(
            QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::LocalTime)));
        SaleHarness sale([&](QJsonObject &info) { setLifespan(info, lifespanDays); });
        const Order order = sale.openOrderWith({ kKaffe });
        if (!orderDate.isEmpty()) {
            OrderCreate change;
            change.validUntil = QDateTime::fromString(orderDate, Qt::ISODateWithMs);
            // Set through the repository and not the cubit, so the sale doesn't know of the date
            // until the refresh that follows.
            await(sale.orders().updateOrder(change, order.orderUid, order.storeUid, tenant()));
            await(sale.cubit->onRefreshOrder());
            QVERIFY(sale.state().openOrder()->validUntil);
        }
        // The update above is a PUT on the same order. Left in the log, it would be counted as a
        // date change sent by the parking.
        sale.backend().clearRequests();
        if (explicitDate.isEmpty())
            await(sale.cubit->onOrderParked());
        else
            await(sale.cubit->onOrderParked(QDate::fromString(explicitDate, Qt::ISODate)));

        QVERIFY(sale.state().orderParkState.isComplete());
        QVERIFY(!sale.state().hasOpenOrder());
        const auto changes = sale.sent("PUT", QStringLiteral("/orders/") + order.orderUid);
        if (sentValidUntil.isEmpty()) {
            QCOMPARE(changes.size(), 0);
        } else {
            QCOMPARE(changes.size(), 1);
            // Both sides are brought to the same compact form, so spacing doesn't matter.
            // Comparing the whole body also shows that validUntil is the only field sent.
            QCOMPARE(compact(changes.first().body),
                compact(QStringLiteral(R"({"validUntil":"%1"})").arg(sentValidUntil).toUtf8()));
        }
        // The status is changed by a request of its own, sent once whether or not a date went with
        // the parking.
        QCOMPARE(sale.count("PUT",
                     QStringLiteral("/orders/") + order.orderUid + QStringLiteral("/status")),
            1);
    }

    void openingAParkedOrderKeepsWhereItCameFrom()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        await(sale.cubit->onOrderParked());
        await(sale.cubit->onOpenOrder(order.orderUid, order.storeUid));
        QCOMPARE(sale.state().order.data->orderState, OrderOrderStateENUM::open);
        QCOMPARE(sale.state().originalOrderState, OrderOrderStateENUM::parked);
        // The refresh reads an order that is open by now. The remembered state must stay parked
        // and not be replaced by what was just read.
        await(sale.cubit->onRefreshOrder());
        QCOMPARE(sale.state().originalOrderState, OrderOrderStateENUM::parked);
        // Read past the cubit, to see that the order was opened on the backend and not just in the
        // till's state.
        const Order onBackend
            = await(sale.orders().getOrder(order.orderUid, order.storeUid, tenant()));
        QCOMPARE(onBackend.orderState, OrderOrderStateENUM::open);
    }

    // A settled order is never opened at the till.
    void openingASettledOrderLeavesNoOrder()
    {
        SaleHarness sale;
        Order settled = sale.openOrderWith({ kKaffe });
        // Only this copy is marked as settled; the backend's order is not. The outcome therefore
        // rests on the order handed to onOpenOrder.
        settled.settleState = OrderSettleStateENUM::complete;
        sale.backend().clearRequests();
        await(sale.cubit->onOpenOrder(settled.orderUid, settled.storeUid, settled));
        // The same order was open at the till before the call, so this also shows that the call
        // doesn't leave it standing there.
        QVERIFY(!sale.state().hasOpenOrder());
        QVERIFY(sale.state().initState.isComplete());
        QCOMPARE(sale.count("PUT", QStringLiteral("/status")), 0);
    }

    void returnModeAfterLeaving_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("returnModeAfter");
        // Confirming leaves the mode on for the next order, while parking and deleting end it.
        QTest::newRow("confirm keeps it") << "confirm" << true;
        QTest::newRow("park turns it off") << "park" << false;
        QTest::newRow("delete turns it off") << "delete" << false;
    }
    void returnModeAfterLeaving()
    {
        QFETCH(QString, action);
        QFETCH(bool, returnModeAfter);
        SaleHarness sale;
        // The first argument turns on return mode and the second asks for a VAT-free order, as the
        // VAT-free test below shows with the values swapped.
        await(sale.cubit->onCreateNewOrder(true, false));
        QVERIFY(sale.state().returnMode);
        if (action == u"confirm")
            await(sale.cubit->onOrderConfirmed());
        else if (action == u"park")
            await(sale.cubit->onOrderParked());
        else
            await(sale.cubit->onOrderDeleted());
        QVERIFY(!sale.state().hasOpenOrder());
        QCOMPARE(sale.state().returnMode, returnModeAfter);
    }

    void vatFreeIsUsedOnce_data()
    {
        QTest::addColumn<bool>("creationFails");
        QTest::newRow("created") << false;
        QTest::newRow("creation refused") << true;
    }
    void vatFreeIsUsedOnce()
    {
        QFETCH(bool, creationFails);
        SaleHarness sale;
        if (creationFails)
            sale.refuse("POST", QStringLiteral("/stores/demo-store/orders"));
        await(sale.cubit->onCreateNewOrder(false, true));
        const auto created = sale.sent("POST", QStringLiteral("/stores/demo-store/orders"));
        QCOMPARE(created.size(), 1);
        QCOMPARE(created.first().json().toObject().value(u"vatFree"_qs).toBool(), true);
        // The flag is cleared when the creation is refused too. If it stayed set, the next order
        // would become VAT-free without anyone asking for it.
        QVERIFY(!sale.state().createNextAsVatFree);
        QCOMPARE(sale.state().order.isError(), creationFails);
        if (!creationFails)
            QVERIFY(sale.state().order.data->vatFree);
    }

    void emailBannerNamesTheOrderType_data()
    {
        QTest::addColumn<bool>("offer");
        QTest::addColumn<QString>("start");
        QTest::newRow("order") << false << "Order ";
        QTest::newRow("offer") << true << "Offer ";
    }
    void emailBannerNamesTheOrderType()
    {
        QFETCH(bool, offer);
        QFETCH(QString, start);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        // Giving the order a date until which the offer is valid is what turns it into an offer;
        // the banner's first word follows from that.
        if (offer)
            await(sale.cubit->onOfferValidUntilDateUpdated(QDate(2027, 1, 15)));
        await(sale.cubit->onSendReceiptToEmail(QStringLiteral("kari@example.no")));
        QVERIFY(sale.state().orderSendToEmailState.isComplete());
        QCOMPARE(*sale.state().orderSendToEmailState.data,
            start + order.orderNumber + QStringLiteral(" was sent to kari@example.no"));
    }

    void cancelledPrintIsNoFailure_data()
    {
        QTest::addColumn<bool>("cancels");
        QTest::newRow("printed") << false;
        QTest::newRow("cancelled") << true;
    }
    void cancelledPrintIsNoFailure()
    {
        QFETCH(bool, cancels);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        sale.printer.cancels = cancels;
        await(sale.cubit->onPrintOrderAsPdf());
        // The document reaches the printer in both rows. Cancelling happens there, after the PDF
        // has been fetched and named.
        QCOMPARE(sale.printer.printed.size(), 1);
        QCOMPARE(sale.printer.printed.first().documentName,
            QStringLiteral("Order ") + order.orderNumber);
        // A cancelled print goes back to idle, so the till shows neither an error nor a success.
        QVERIFY(sale.state().printOrderAsPdfState.status
            == (cancels ? AsyncStatus::idle : AsyncStatus::complete));
        // The print status outlives later operations.
        sale.cubit->onSetDisplayGrossProfit(true);
        QVERIFY(sale.state().printOrderAsPdfState.status
            == (cancels ? AsyncStatus::idle : AsyncStatus::complete));
    }

    // A print that fails says so in the till's words: an answer the JSON
    // decoder refuses is our invalid-answer message, a lost connection our
    // no-contact one, never Qt's or the system's own text.
    void aFailedPrintSaysItInOurWords_data()
    {
        // An index into the list of faulty answers in the test, so the rows and that list must
        // keep the same order.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not JSON") << 0 << t().invalidServerAnswer();
        QTest::newRow("too deeply nested") << 1 << t().invalidServerAnswer();
        QTest::newRow("not the record asked for") << 2 << t().invalidServerAnswer();
        QTest::newRow("the connection dropped") << 3 << t().backendNoAnswerMessage();
    }
    void aFailedPrintSaysItInOurWords()
    {
        QFETCH(int, fault);
        QFETCH(QString, expected);
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        const QString pdf
            = sale.demo.path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/orders/")
                + order.orderUid + QStringLiteral("/pdf"));
        // In row order: an object cut off after its key, 5000 opening brackets, valid JSON that is
        // a list where an object is expected, and a connection that is dropped without an answer.
        const QList<standin::Override> faults = { answerWith(200, QByteArray("{\"content\": ")),
            answerWith(200, QByteArray(5000, '[')), answerWith(200, QByteArray("[1, 2]")),
            dropped() };
        sale.backend().setOverride("POST", pdf, faults.at(fault));
        // Recording starts before the print, since outcome() is asked for the print's result
        // afterwards.
        sale.record();
        await(sale.cubit->onPrintOrderAsPdf());
        const auto failure = sale.outcome(&SaleState::printOrderAsPdfState);
        QVERIFY(failure.isError());
        QCOMPARE(failure.error, std::optional(expected));
        QVERIFY(sale.printer.printed.isEmpty());
    }

    // The print dialog may stay open a long while: the sale goes on meanwhile,
    // and the print's outcome still arrives when the dialog closes.
    void anOpenPrintDialogDoesNotHoldTheSale()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        sale.printer.holds = true;
        // Kept and not awaited: with the dialog held open the task can't finish, and waiting here
        // would never get to the note.
        auto print = sale.cubit->onPrintOrderAsPdf();
        // A failed check returns from the test at once. The guard then still answers the dialog,
        // and because it is declared after the task it runs before the task is destroyed.
        const auto closeDialog = qScopeGuard([&] { sale.printer.answer(); });
        // The note must be sent while the dialog is really open. Without this wait the print might
        // still be fetching its PDF and the test would show nothing about the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(sale.printer.isOpen(), 20000);
        auto note = sale.cubit->onOrderNoteUpdated(std::nullopt, QStringLiteral("Hentes fredag"));
        // The open order is checked first because this condition is tried repeatedly while the
        // state changes, and reading a note needs an order.
        QTRY_VERIFY_WITH_TIMEOUT(sale.state().openOrder()
                && sale.state().openOrder()->note == QStringLiteral("Hentes fredag"),
            5000);
        // Shows that the note went through during the print and not after it.
        QVERIFY(sale.state().printOrderAsPdfState.isInProgress());
        QVERIFY(sale.printer.answer());
        await(std::move(print));
        await(std::move(note));
        QVERIFY(sale.state().printOrderAsPdfState.isComplete());
        QCOMPARE(sale.printer.printed.size(), 1);
    }

    void replacingKeepsTheOldOrderWhenItCannotLeave_data()
    {
        QTest::addColumn<OrderActionENUM>("action");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("tail");
        // Method and tail together name the request to refuse. Parking and confirming both change
        // the status, while deleting goes to the order's own path and so has an empty tail.
        QTest::newRow("park refused") << OrderActionENUM::park << QByteArray("PUT") << "/status";
        QTest::newRow("confirm refused")
            << OrderActionENUM::closeAsConfirm << QByteArray("PUT") << "/status";
        QTest::newRow("delete refused") << OrderActionENUM::delete_ << QByteArray("DELETE") << "";
    }
    // Opening another order while the open one cannot be parked, confirmed
    // or deleted would leave that one behind without a trace at the till.
    void replacingKeepsTheOldOrderWhenItCannotLeave()
    {
        QFETCH(OrderActionENUM, action);
        QFETCH(QByteArray, method);
        QFETCH(QString, tail);
        SaleHarness sale;
        const Order other = sale.openOrderWith({ kKopp });
        await(sale.cubit->onOrderParked());
        const Order open = sale.openOrderWith({ kKaffe });
        // Refused only now, because the path needs the id of the order just opened and the other
        // order had to be parked without hindrance.
        sale.refuse(method, QStringLiteral("/stores/demo-store/orders/") + open.orderUid + tail);
        sale.backend().clearRequests();

        await(sale.cubit->onOrderReplaced(action, other, false));

        QCOMPARE(sale.state().order.data->orderUid, open.orderUid);
        // Each action reports its failure in a state of its own, so the one to look at depends on
        // the row; confirming is what remains after the first two.
        const bool failed = action == OrderActionENUM::park ? sale.state().orderParkState.isError()
            : action == OrderActionENUM::delete_ ? sale.state().orderDeleteState.isError()
                                                 : sale.state().orderConfirmState.isError();
        QVERIFY(failed);
        // The other order isn't even read: the replacement stops as soon as the open one can't
        // leave.
        QCOMPARE(sale.count("GET", QStringLiteral("/orders/") + other.orderUid), 0);
    }

    void replacingOpensTheOtherOrder()
    {
        SaleHarness sale;
        const Order other = sale.openOrderWith({ kKopp });
        await(sale.cubit->onOrderParked());
        const Order open = sale.openOrderWith({ kKaffe });
        // The last argument becomes the return mode of the sale that follows, which is checked
        // below.
        await(sale.cubit->onOrderReplaced(OrderActionENUM::park, other, true));
        QCOMPARE(sale.state().order.data->orderUid, other.orderUid);
        QVERIFY(sale.state().returnMode);
        // The replaced order is no longer in the sale's state, so whether it was parked can only
        // be seen on the backend.
        const Order parked = await(sale.orders().getOrder(open.orderUid, open.storeUid, tenant()));
        QCOMPARE(parked.orderState, OrderOrderStateENUM::parked);
    }

private:
    static void setLastOrder(QJsonObject &info, const QString &orderUid)
    {
        // value() returns a copy, so the changed object has to be inserted again or the edit is
        // lost. If tillInfo is missing, toObject() gives an empty object and the insert creates
        // it.
        QJsonObject till = info.value(u"tillInfo"_qs).toObject();
        till.insert(u"lastOrderUid"_qs, orderUid);
        info.insert(u"tillInfo"_qs, till);
    }
    static void setLifespan(QJsonObject &info, int days)
    {
        QJsonObject tenantInfo = info.value(u"tenantInfo"_qs).toObject();
        QJsonObject settings = tenantInfo.value(u"appSettings"_qs).toObject();
        settings.insert(u"defaultParkedOrderLifespanDays"_qs, days);
        // The setting lies two levels down, so the copies are put back from the inside out: first
        // the settings into the tenant, then the tenant into the device info.
        tenantInfo.insert(u"appSettings"_qs, settings);
        info.insert(u"tenantInfo"_qs, tenantInfo);
    }
    static std::unique_ptr<SaleCubit> makeCubit(SaleHarness &h)
    {
        // A further cubit on the harness's own repositories and printer: it starts with fresh
        // state but meets the orders and receipts the earlier one left behind.
        return h.repos.makeCubit(h.printer);
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
ZADU_TEST(TestSaleLifecycle)
#include "test_sale_lifecycle.moc"
