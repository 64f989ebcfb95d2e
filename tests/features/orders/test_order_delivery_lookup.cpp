// The delivery-options lookup against the demo tenant: which services
// chosen before survive the services answer, what the two requests carry,
// a custom period with an end missing, a refetch keeping only a matching
// choice, and error texts that stop the confirmation.

#include "features/orders/order_delivery/order_delivery_options_lookup_dialog.h"
#include "order_delivery_test_support.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QLabel>

using namespace testing;

class TestOrderDeliveryLookup : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeliveryHarness> h;
    Order order;

    // An unknown uid gives a default-constructed line rather than a failure, so a wrong uid shows
    // up only later, as an empty product uid in the request.
    OrderItem lineOf(const QString &uid) const
    {
        for (const OrderItem &line : order.items) {
            if (line.orderItemUid == uid)
                return line;
        }
        return {};
    }
    ServiceProduct service(const QString &uid, const char *product, ServiceTypeENUM type) const
    {
        const OrderItem line = lineOf(uid);
        return { uid, line.productUid, line.quantityOrdered, QString::fromLatin1(product),
            QStringLiteral("S"), type };
    }
    // The order of the lines matters: the request checks read the products by index, with the
    // first line at 0 and the service line at 2.
    OrderDeliveryOptionsLookupArgs args(
        QList<ServiceProduct> chosen, const QString &postalCode = "0150") const
    {
        return { .selectedServiceProducts = std::move(chosen),
            .orderItems
            = { lineOf(h->seeded.first), lineOf(h->seeded.onDelivery), lineOf(h->seeded.service) },
            .orderUid = h->seeded.orderUid,
            .postalCode = postalCode,
            .warehouseName = QStringLiteral("Hovedlager") };
    }
    QList<standin::Request> optionRequests() const
    {
        return h->sent("POST", QStringLiteral("/delivery-options"));
    }
    // Returns once the options request has either completed or failed, so a caller that needs the
    // options' data must count on success. Tests also read the services' outcome straight
    // afterwards.
    std::unique_ptr<OrderDeliveryOptionsLookupCubit> started(OrderDeliveryOptionsLookupArgs a)
    {
        auto cubit = std::make_unique<OrderDeliveryOptionsLookupCubit>(h->orders, std::move(a));
        const auto *c = cubit.get();
        // QTRY_VERIFY returns without a value when it fails, which only compiles inside a void
        // function, hence the lambda. A timeout leaves the lambda only, and the test goes on with
        // the cubit as it is.
        [&] {
            QTRY_VERIFY(
                c->state().deliveryOptions.isComplete() || c->state().deliveryOptions.isError());
        }();
        return cubit;
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<DeliveryHarness>();
        order = h->order();
    }
    void cleanup() { h.reset(); }

    void theServicesAnswerDecidesWhichChosenServicesStay()
    {
        const ServiceProduct offered
            = service(h->seeded.first, standin::kDemoServiceCarryIn, ServiceTypeENUM::value);
        // Carrying in is offered as a value service, not as a freight one.
        const ServiceProduct wrongKind
            = service(h->seeded.first, standin::kDemoServiceCarryIn, ServiceTypeENUM::freight);
        // A product uid the services answer does not contain, whereas wrongKind differs from the
        // offered service only in its type.
        const ServiceProduct gone
            = service(h->seeded.first, "demo-service-gone", ServiceTypeENUM::value);
        auto cubit = started(args({ offered, wrongKind, gone }));
        QCOMPARE(cubit->state().selectedServiceProducts, QList<ServiceProduct> { offered });

        const auto asked = h->sent("POST", QStringLiteral("/delivery-services"));
        QCOMPARE(asked.size(), 1);
        const QJsonObject body = OrdersHarness::bodyOf(asked.first());
        QCOMPARE(body.value("postalCode").toString(), QStringLiteral("0150"));
        // Every line passed, the service line too.
        QCOMPARE(body.value("productUids").toArray().size(), 3);
        QCOMPARE(body.value("productUids").toArray().at(2).toString(),
            QString::fromLatin1(standin::kDemoServiceCarryIn));

        // The options leave the service line out; two pieces go as 200.
        const QJsonObject options = OrdersHarness::bodyOf(optionRequests().last());
        const QJsonArray products = options.value("products").toArray();
        QCOMPARE(products.size(), 2);
        QCOMPARE(products.at(0).toObject().value("quantity").toInt(), 200);
        // The one service that stayed goes out with its line. The freight list is empty, so the
        // dropped freight choice does not reach the request either.
        QCOMPARE(products.at(0).toObject().value("serviceProductUids").toArray().size(), 1);
        QCOMPARE(products.at(0).toObject().value("freightServiceProductUids").toArray().size(), 0);
        // Dates go out without a time part. The expected values are fixed, so the default period
        // has to start on 2026-03-11 and end ten days later.
        QVERIFY(!options.value("startDate").toString().contains(u'T'));
        QCOMPARE(options.value("startDate").toString(), QStringLiteral("2026-03-11"));
        QCOMPARE(options.value("endDate").toString(), QStringLiteral("2026-03-21"));
    }

    void aFailedServicesRequestDropsTheChosenServices()
    {
        // Has to be in place before started(), which is where the first requests go out.
        h->backend().setOverride("POST",
            h->pathOf(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/delivery-services")),
            { .status = 500 });
        // The same service survives a successful answer in the test above, so losing it here comes
        // from the failure alone.
        auto cubit = started(args(
            { service(h->seeded.first, standin::kDemoServiceCarryIn, ServiceTypeENUM::value) }));
        QVERIFY(cubit->state().productsWithServices.isError());
        QVERIFY(cubit->state().selectedServiceProducts.isEmpty());
        // The options are still fetched, without the chosen services.
        QVERIFY(cubit->state().deliveryOptions.isComplete());
    }

    void aCustomPeriodWithAnEndMissingAsksNothing()
    {
        auto cubit = started(args({}));
        const qsizetype asked = optionRequests().size();
        DateRange custom = *cubit->state().lookupDateRange;
        custom.intervalType = DateRangeIntervalTypeENUM::custom;
        custom.end.reset();
        cubit->onDateRangeChanged(custom);
        // Checked without waiting: the change itself clears the earlier options.
        QVERIFY(cubit->state().deliveryOptions.isIdle());
        // Without this wait, a request still on its way would be missed by the count below.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(optionRequests().size(), asked);
        custom.end = QDateTime(QDate(2026, 3, 30), QTime(23, 59, 59));
        cubit->onDateRangeChanged(custom);
        QTRY_COMPARE(optionRequests().size(), asked + 1);
        QTRY_VERIFY(cubit->state().deliveryOptions.isComplete());
    }

    void aRefetchKeepsOnlyAMatchingChoice()
    {
        auto cubit = started(args({}));
        const auto options = cubit->state().deliveryOptions.data->deliveryOptions;
        QCOMPARE(options.size(), 3);
        const OrderDeliveryOption home = options.at(0);
        cubit->onSelectedDeliveryOptionChanged(home);
        // The window belongs to the option chosen just before; with both set there is a result to
        // confirm.
        cubit->onSelectedDeliveryOptionAddressChanged(home.addressDelivery.at(1));
        QVERIFY(cubit->state().selectionResult());
        // A service makes every price higher: the option stays, the window
        // (no longer value-equal) goes.
        cubit->onSelectedServiceToggled(
            service(h->seeded.first, standin::kDemoServiceCarryIn, ServiceTypeENUM::value));
        QTRY_VERIFY(cubit->state().deliveryOptions.isComplete());
        // Compared by uid, since the option's prices have changed and the whole value would no
        // longer match.
        QCOMPARE(cubit->state().selectedDeliveryOption->freightProductUid, home.freightProductUid);
        QVERIFY(!cubit->state().selectedDeliveryOptionAddress);
        QVERIFY(!cubit->state().selectionResult());
        // Asked again for the same: a window chosen now is value-equal and stays.
        const auto again = cubit->state().deliveryOptions.data->deliveryOptions.at(0);
        cubit->onSelectedDeliveryOptionAddressChanged(again.addressDelivery.at(0));
        // Passing the unchanged period still starts a new fetch.
        cubit->onDateRangeChanged(cubit->state().lookupDateRange);
        QTRY_VERIFY(cubit->state().deliveryOptions.isComplete());
        QCOMPARE(cubit->state().selectedDeliveryOptionAddress, again.addressDelivery.at(0));
        const auto result = cubit->state().selectionResult();
        QVERIFY(result);
        QCOMPARE(result->startTime, QStringLiteral("17:00"));
        QCOMPARE(result->price, again.addressDelivery.at(0).price);
        QCOMPARE(result->selectedServiceProducts.size(), 1);
    }

    void aLateAnswerForAnEarlierPeriodIsDropped()
    {
        auto cubit = started(args({}));
        // Holds back one answer only, so the request for the second period is answered normally.
        // It is set after started(), or the first lookup would use it up.
        h->backend().setOverride("POST",
            h->pathOf(QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}/delivery-options")),
            { .held = true, .times = 1 });
        DateRange later = *cubit->state().lookupDateRange;
        later.intervalType = DateRangeIntervalTypeENUM::custom;
        later.start = QDateTime(QDate(2026, 4, 1), QTime(0, 0));
        later.end = QDateTime(QDate(2026, 4, 10), QTime(23, 59, 59));
        const qsizetype asked = optionRequests().size();
        cubit->onDateRangeChanged(later);
        // The held request must have been sent before the period changes again; otherwise the hold
        // could fall on the second one.
        QTRY_COMPARE(optionRequests().size(), asked + 1);
        cubit->onDateRangeChanged(DateRange::next10Days());
        QTRY_VERIFY(cubit->state().deliveryOptions.isComplete());
        const auto current = cubit->state().deliveryOptions;
        // Lets the answer for the April period arrive after the newer one; the state must still
        // equal the copy taken above.
        h->backend().releaseHeld();
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(cubit->state().deliveryOptions, current);
    }

    void errorTextsStopTheConfirmation()
    {
        auto *dialog = new OrderDeliveryOptionsLookupDialog(
            h->orders, args({}, QStringLiteral("0000")), h->window.get());
        // QDialog::open() returns at once, so the test can go on working the dialog while it is
        // shown.
        dialog->QDialog::open();
        QApplication::setActiveWindow(dialog);
        // The error texts come with a completed answer, not with a failed request.
        QTRY_VERIFY(dialog->cubit()->state().deliveryOptions.isComplete());
        QVERIFY(dialog->cubit()->state().hasErrors());
        auto *errors = dialog->findChild<QLabel *>(QStringLiteral("lookupErrors"));
        QVERIFY(errors);
        QVERIFY(errors->text().startsWith(QStringLiteral("- Ukjent postnummer")));
        auto *confirm = dialog->findChild<QWidget *>(QStringLiteral("lookupConfirm"));
        QVERIFY(!confirm->isEnabled());
        QTRY_VERIFY(QApplication::focusWidget());
        // The shortcut is tried as well as the button, since a disabled button alone does not show
        // that the key is stopped too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(dialog->isVisible());
        dialog->closeWithoutResult();
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in this .cpp rather
// than in a header.
ZADU_TEST(TestOrderDeliveryLookup)
#include "test_order_delivery_lookup.moc"
