// The bulk changes of delivery date and method against the demo tenant:
// one PUT per delivery in list order, each in the store of its own order;
// the first failure stops the rest and says how many were changed; the
// combined packing list names the deliveries in marking order.

#include "deliveries_test_support.h"
#include "test_registry.h"

#include <QSignalSpy>

using namespace testing;

class TestUpdateDeliveries : public QObject, WithLoadedUpdates {
    Q_OBJECT

private:
    // Reads the choice from the already loaded state, so it works only after `init()`. The uid
    // must be one the demo tenant offers, because the result is unwrapped without a check.
    DeliveryProviderWithMethod method(const char *uid) const
    {
        return updates->state().providerWithMethod(QString::fromLatin1(uid)).value();
    }

private Q_SLOTS:
    void init() { start(); }
    void cleanup() { stop(); }

    void providersInOrderOfFirstAppearance()
    {
        const auto &s = updates->state();
        QCOMPARE(s.deliveryProviders().size(), 2);
        QCOMPARE(s.deliveryProviders().first().deliveryProviderUid,
            QStringLiteral("demo-provider-post"));
        QCOMPARE(s.deliveryProviderMethods(QStringLiteral("demo-provider-post")).size(), 2);
        // A delivery whose method is not among the loaded ones must give no result, rather than
        // fall back to some other method.
        OrderDeliverySearchResponse unknown;
        unknown.deliveryProviderMethodUid = QStringLiteral("no-such-method");
        QVERIFY(!s.getDeliveryProviderWithMethodForDelivery(unknown));
    }

    void secondOfThreeFailingStopsTheRest()
    {
        // The override lets one matching PUT through and answers the next with 500, once. A third
        // PUT would therefore succeed if it were sent, so its absence shows that the failure
        // itself ended the run.
        h->backend().setOverride("PUT",
            QStringLiteral("/v2/tenants/{t}/stores/{s}/orders/{o}/deliveries/{d}"),
            { .status = 500, .times = 1, .after = 1 });
        QSignalSpy changed(updates.get(), &UpdateDeliveriesCubit::deliveriesChanged);
        await(updates->onChangeDeliveryMethod(
            { h->update(1), h->update(2), h->update(8) }, method("demo-method-profrakt")));
        const auto puts = h->deliveryPuts();
        // The failed request is counted too: one accepted and one refused, with none for delivery
        // 8.
        QCOMPARE(puts.size(), 2);
        QVERIFY(puts[0].path.endsWith(h->uid(1)));
        QVERIFY(puts[1].path.endsWith(h->uid(2)));
        QCOMPARE(h->kept(h->uid(1)).shipping.deliveryProviderMethodUid,
            QStringLiteral("demo-method-profrakt"));
        QCOMPARE(h->kept(h->uid(8)).shipping.deliveryProviderMethodUid,
            QStringLiteral("demo-method-home"));
        const auto &state = updates->state().updateDeliveryMethodState;
        QVERIFY(state.isError());
        // Only the end is compared, since the failure's own text comes first. The count is
        // deliveries changed out of deliveries asked for, here 1 of 3.
        QVERIFY(state.error->endsWith(
            QStringLiteral("\nDelivery method changed to Profrakt - Pakke i postkassen (1 / 3)")));
        // The lists show the one already changed.
        QCOMPARE(changed.size(), 1);
        // The signal carries the number changed, and it is sent even though the run as a whole
        // ended in an error.
        QCOMPARE(changed.first().first().toInt(), 1);
    }

    void methodChangeClearsTheTimeslot()
    {
        await(updates->onChangeDeliveryMethod({ h->update(1) }, method("demo-method-lookup")));
        // The whole body is compared, so an extra key such as a delivery date would fail. The
        // timeslot has to be present as an empty string; leaving the key out would not match.
        QCOMPARE(OrdersHarness::bodyOf(h->deliveryPuts().first()),
            QJsonObject({ { QStringLiteral("shipping"),
                QJsonObject({ { QStringLiteral("deliveryProviderUid"),
                                  QStringLiteral("demo-provider-post") },
                    { QStringLiteral("deliveryProviderMethodUid"),
                        QStringLiteral("demo-method-lookup") },
                    { QStringLiteral("deliveryProviderMethodTimeslotUid"), QString() } }) } }));
        QVERIFY(updates->state().updateDeliveryMethodState.isComplete());
        QCOMPARE(*updates->state().updateDeliveryMethodState.data,
            QStringLiteral("Posten - Pakke og hentested"));
    }

    void dateChangeKeepsEachDeliverysOwnMethod()
    {
        // demo-delivery-3 is parked, by parcel; demo-delivery-5 in the Bergen store.
        await(updates->onChangeDeliveryDate({ h->update(1), h->update(3), h->update(5) },
            QDate(2026, 3, 20), QStringLiteral("demo-timeslot-day")));
        const auto puts = h->deliveryPuts();
        QCOMPARE(puts.size(), 3);
        // Expected methods in the order of the list: delivery 1 home, 3 profrakt, 5 home. One date
        // and timeslot go to all three, but the methods must not be levelled to that of the first.
        const QStringList methods { QStringLiteral("demo-method-home"),
            QStringLiteral("demo-method-profrakt"), QStringLiteral("demo-method-home") };
        for (int i = 0; i < 3; ++i) {
            const QJsonObject body = OrdersHarness::bodyOf(puts[i]);
            QCOMPARE(body.value(QStringLiteral("deliveryDate")).toString(),
                QStringLiteral("2026-03-20"));
            const QJsonObject shipping = body.value(QStringLiteral("shipping")).toObject();
            QCOMPARE(
                shipping.value(QStringLiteral("deliveryProviderMethodUid")).toString(), methods[i]);
            QCOMPARE(shipping.value(QStringLiteral("deliveryProviderMethodTimeslotUid")).toString(),
                QStringLiteral("demo-timeslot-day"));
        }
        // Delivery 5 is the third in the list, and its path must carry its own store although the
        // other two changes ran before it.
        QVERIFY(puts[2].path.contains(QStringLiteral("/stores/demo-store-2/")));
        QCOMPARE(*updates->state().updateDeliveryDateState.data, QDate(2026, 3, 20));
    }

    // Moving deliveries without choosing a timeslot used to send the empty
    // timeslot to all: a delivery left at its own date lost its booking.
    void aDeliveryKeepsItsBookingWhereItsDateStays_data()
    {
        QTest::addColumn<QList<int>>("deliveries");
        QTest::addColumn<int>("inDays");
        QTest::addColumn<QStringList>("kept"); // each delivery's timeslot after the change
        // demo-delivery-1: tomorrow, morning; demo-delivery-2: in two days, evening.
        QTest::newRow("one delivery, its own date")
            << QList<int> { 1 } << 1 << QStringList { u"demo-timeslot-morning"_qs };
        // Moving both to tomorrow leaves delivery 1 where it was, so it keeps its morning slot,
        // while delivery 2 comes forward from day 2 and loses its evening slot.
        QTest::newRow("several, one at its own date")
            << QList<int> { 1, 2 } << 1 << QStringList { u"demo-timeslot-morning"_qs, QString() };
        QTest::newRow("several, the other's date")
            << QList<int> { 1, 2 } << 2 << QStringList { QString(), u"demo-timeslot-evening"_qs };
        // Day 6 is neither delivery's own date, so both bookings go.
        QTest::newRow("several, a new date for both")
            << QList<int> { 1, 2 } << 6 << QStringList { QString(), QString() };
    }
    void aDeliveryKeepsItsBookingWhereItsDateStays()
    {
        QFETCH(QList<int>, deliveries);
        QFETCH(int, inDays);
        QFETCH(QStringList, kept);
        QList<DeliveryDataUpdate> changes;
        for (int n : deliveries)
            changes << h->update(n);
        // Counted from the harness's day, so that the offsets meet the dates of the seeded
        // deliveries.
        const QDate date = DeliveriesHarness::today().addDays(inDays);
        // `std::nullopt` says that no timeslot was chosen, which leaves the decision to each
        // delivery's date; a given uid is sent for all, as in the test above.
        await(updates->onChangeDeliveryDate(changes, date, std::nullopt));
        QVERIFY(updates->state().updateDeliveryDateState.isComplete());
        const auto puts = h->deliveryPuts();
        QCOMPARE(puts.size(), deliveries.size());
        for (int i = 0; i < deliveries.size(); ++i) {
            const QJsonObject body = OrdersHarness::bodyOf(puts[i]);
            QCOMPARE(
                body.value(QStringLiteral("deliveryDate")).toString(), date.toString(Qt::ISODate));
            QCOMPARE(body.value(QStringLiteral("shipping"))
                         .toObject()
                         .value(QStringLiteral("deliveryProviderMethodTimeslotUid"))
                         .toString(),
                kept[i]);
            // A missing key also reads as an empty string in the check before this one, so the
            // stored delivery is compared as well.
            QCOMPARE(
                h->kept(h->uid(deliveries[i])).shipping.deliveryProviderMethodTimeslotUid, kept[i]);
        }
    }

    void emptyListCompletesAtOnce()
    {
        QSignalSpy changed(updates.get(), &UpdateDeliveriesCubit::deliveriesChanged);
        // With nothing to change the operation still ends as complete, not idle, but sends no
        // request and no signal.
        await(updates->onChangeDeliveryDate({}, QDate(2026, 3, 20), QString()));
        QVERIFY(updates->state().updateDeliveryDateState.isComplete());
        QVERIFY(h->deliveryPuts().isEmpty());
        QCOMPARE(changed.size(), 0);
    }

    void eachOutcomeIsSeenOnce()
    {
        await(updates->onChangeDeliveryDate({ h->update(1) }, QDate(2026, 3, 20), QString()));
        QVERIFY(updates->state().updateDeliveryDateState.isComplete());
        // Delivery 1 already has the home method, and the change still completes. Starting it
        // returns the finished date change to idle, so an old outcome is not shown again, while
        // the loaded providers stay available.
        await(updates->onChangeDeliveryMethod({ h->update(1) }, method("demo-method-home")));
        QVERIFY(updates->state().updateDeliveryDateState.isIdle());
        QVERIFY(updates->state().updateDeliveryMethodState.isComplete());
        QVERIFY(updates->state().deliveryProvidersWithMethod.isComplete());
    }

    void packingListNamesTheDeliveriesInMarkingOrder()
    {
        // 4 is marked before 1, so a list sorted by number would fail the comparison; JSON arrays
        // are equal only in the same order.
        await(updates->onDownloadDeliveriesPackingList({ h->uid(4), h->uid(1) }));
        QCOMPARE(h->packingDownloads().size(), 1);
        QCOMPARE(OrdersHarness::bodyOf(h->packingDownloads().first()),
            QJsonObject(
                { { QStringLiteral("deliveryUids"), QJsonArray({ h->uid(4), h->uid(1) }) } }));
        const auto &file = updates->state().createDeliveryPackingListState;
        QVERIFY(file.isComplete());
        // The content is held as base64 text, so it is decoded before looking for the signature
        // that opens a PDF.
        QVERIFY(QByteArray::fromBase64(file.data->content.toLatin1()).startsWith("%PDF"));
    }
};

ZADU_TEST(TestUpdateDeliveries)
#include "test_update_deliveries.moc"
