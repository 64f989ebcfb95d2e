// The stepwise creation against the stand-in: the form's rules and the
// request it sends, and the dialog worked with real keys.

#include "service_test_support.h"

#include "data/support/flows/start_flow.h"
#include "demo_service_orders.h"
#include "features/service/service_order_create/create_service_order_dialog.h"
#include "features/service/service_order_create/create_service_order_form_cubit.h"
#include "features/service/service_order_create/create_service_order_steps.h"
#include "features/shared/device_context.h"
#include "test_registry.h"
#include "time_zone.h"
#include "ui/dialogs/dialog_driver.h"

#include <QLabel>

using namespace testing;

namespace {

ServiceType repairType()
{
    ServiceType type;
    type.serviceTypeUid = QString::fromLatin1(standin::kDemoServiceTypeRepair);
    type.name = QStringLiteral("Reparasjon");
    return type;
}

Customer kari()
{
    Customer customer;
    customer.customerUid = QStringLiteral("demo-customer-10001");
    customer.displayName = QStringLiteral("Kari Nordmann");
    return customer;
}

// Uids and names count from 1, so a count of 2 gives line-1 and line-2. The order exists only in
// the test.
Order orderWithLines(int count)
{
    Order order;
    order.orderUid = QStringLiteral("o-1");
    order.orderNumber = QStringLiteral("100041");
    for (int i = 0; i < count; ++i) {
        OrderItem item;
        item.orderItemUid = QStringLiteral("line-%1").arg(i + 1);
        item.name = QStringLiteral("Line %1").arg(i + 1);
        order.items << item;
    }
    return order;
}

} // namespace

// Works the form's cubit without the dialog, so each rule is checked on its state and on the
// request it sends.
class CreateServiceOrderFormTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;

    // Changes a copy of the device's store, so the workshop flag does not leak into other tests.
    // The harness must exist first, because the store and the user come from the singletons it
    // fills.
    std::unique_ptr<CreateServiceOrderFormCubit> form(bool workshop = false)
    {
        Store store = shared_device::store();
        store.hasWorkShop = workshop;
        return std::make_unique<CreateServiceOrderFormCubit>(
            store, h->service, UserManager::instance().user());
    }
    QList<standin::Request> creates() const
    {
        return h->sent("POST", QStringLiteral("/stores/demo-store/serviceorders"));
    }

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(); }
    void cleanup() { h.reset(); }

    // The workshop is the chosen store itself when that store has one, and otherwise empty. Each
    // store change works it out again from the flag passed along, so the move to Trondheim leaves
    // it empty and the move to Bergen sets it.
    void theWorkshopFollowsAStoreThatHasOne()
    {
        QCOMPARE(form(true)->state().workshopUid, std::optional<QString>(DemoTenant::store()));
        auto cubit = form(false);
        QVERIFY(!cubit->state().workshopUid);
        cubit->onStoreChanged(false, QStringLiteral("demo-store-trondheim"));
        QVERIFY(!cubit->state().workshopUid);
        cubit->onStoreChanged(true, QStringLiteral("demo-store-bergen"));
        QCOMPARE(cubit->state().storeUid, QStringLiteral("demo-store-bergen"));
        QCOMPARE(cubit->state().workshopUid,
            std::optional<QString>(QStringLiteral("demo-store-bergen")));
    }

    void anOrderWithOneLineTakesIt_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("picked");
        QTest::newRow("one line") << 1 << true;
        QTest::newRow("two lines") << 2 << false;
    }
    // A single line is picked automatically because there is nothing to choose, while two leave
    // the choice open. Removing the order must also clear its line, or the request could name a
    // line without its order.
    void anOrderWithOneLineTakesIt()
    {
        QFETCH(int, lines);
        QFETCH(bool, picked);
        auto cubit = form();
        cubit->onOrderChanged(orderWithLines(lines));
        QCOMPARE(cubit->state().orderItem.value.has_value(), picked);
        cubit->onOrderChanged(std::nullopt);
        QVERIFY(!cubit->state().order.value && !cubit->state().orderItem.value);
    }

    // Separates three cases in the body: title goes out as an empty string, priority as NONE, and
    // the price, order line and estimate keys are missing entirely.
    void theRequestLeavesOutWhatWasNeverFilled()
    {
        // The dates are sent as points in time, so the expected text below holds only in a fixed
        // time zone.
        pinTimeZone("Europe/Oslo");
        auto cubit = form();
        cubit->onServiceTypeChanged(repairType());
        cubit->onCustomerChanged(kari());
        cubit->onDescriptionChanged(QStringLiteral("Skjermen er mørk"));
        // A date entered and emptied again is not sent.
        cubit->onReadyAtEstimateChanged(QDate(2030, 1, 2));
        cubit->onReadyAtEstimateChanged(std::nullopt);
        cubit->onReadyAtNeededChanged(QDate(2030, 1, 3));
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().submitState.status == AsyncStatus::complete);
        QCOMPARE(creates().size(), 1);
        const QJsonObject body = ServiceHarness::bodyOf(creates().first());
        // The fallback "absent" would be returned for a missing key, so comparing with an empty
        // string proves that title is there and empty.
        QCOMPARE(body.value(u"title").toString(u"absent"_qs), QString());
        QCOMPARE(body.value(u"customerUid").toString(), u"demo-customer-10001"_qs);
        QCOMPARE(body.value(u"priority").toString(), u"NONE"_qs);
        QVERIFY(!body.contains(u"maxPrice"));
        QVERIFY(!body.contains(u"estimatedPrice"));
        QVERIFY(!body.contains(u"orderProductLineUid"));
        QVERIFY(!body.contains(u"readyAtEstimate"));
        // Midnight on 3 January in Oslo, one hour ahead of UTC in winter, is 23:00 on 2 January in
        // UTC. The first 19 characters end at the seconds, so anything after them is ignored.
        QCOMPARE(body.value(u"readyAtNeeded").toString().left(19), u"2030-01-02T23:00:00"_qs);
        QCOMPARE(cubit->state().submitState.data->serviceTypeName, u"Reparasjon"_qs);
    }

    // The missing type is caught before any request goes out. Editing a field afterwards, here the
    // title, clears the error so the form can be submitted again.
    void withoutATypeNothingIsSent()
    {
        auto cubit = form();
        cubit->onCustomerChanged(kari());
        await(cubit->onSubmitted());
        QVERIFY(cubit->state().submitState.status == AsyncStatus::error);
        QVERIFY(creates().isEmpty());
        cubit->onTitleChanged(u"x"_qs);
        QVERIFY(cubit->state().submitState.status == AsyncStatus::idle);
    }
};

class CreateServiceOrderDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServiceHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(); }
    void cleanup() { h.reset(); }

    // On the first step there is no earlier step to return to, so Esc closes the dialog, and the
    // answer ends without a value.
    void escOnTheFirstStepClosesWithoutAnOrder()
    {
        auto answer = dialogs::start(CreateServiceOrderDialog::open(h->window.get(), h->screens()));
        auto *dialog = dialogs::shownDialog<CreateServiceOrderDialog>();
        QVERIFY(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }

    // Walks through all three steps in one go: refused without type and customer, forward, back
    // with the title kept, refused without a description, then submitted.
    void theFirstStepNeedsATypeAndACustomer()
    {
        auto answer = dialogs::start(CreateServiceOrderDialog::open(h->window.get(), h->screens()));
        auto *dialog = dialogs::shownDialog<CreateServiceOrderDialog>();
        QVERIFY(dialog);
        auto *step = qobject_cast<CreateServiceDetailsStepWidget *>(dialog->currentStepWidget());
        QVERIFY(step);
        // Ctrl+Enter is the way forward on each step. Here it must stay on the details step and
        // show both errors at once.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog->currentStep(), CreateServiceOrderDialog::Step::details);
        QVERIFY(step->serviceTypeError()->isVisibleTo(dialog));
        QCOMPARE(step->serviceTypeError()->text(), t().fieldIsRequired());
        QVERIFY(step->customerError()->isVisibleTo(dialog));
        // Fills the fields through the dialog's cubit instead of the pickers; the dialog follows
        // the cubit's state, as the chips appearing shows.
        dialog->cubit()->onServiceTypeChanged(repairType());
        dialog->cubit()->onCustomerChanged(kari());
        QVERIFY(dialog->chips()->isVisibleTo(dialog));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog->currentStep(), CreateServiceOrderDialog::Step::additionalDetails);
        // Nothing is filled in on this step, so it must let the user pass with everything left
        // empty.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog->currentStep(), CreateServiceOrderDialog::Step::description);
        // Typing goes to whatever has focus, so this also checks that the last step puts the
        // cursor in the title field.
        QTest::keyClicks(QApplication::focusWidget(), u"Knust skjerm"_qs);
        QCOMPARE(dialog->cubit()->state().title, u"Knust skjerm"_qs);
        // Esc goes back one step; forward again the title is still there.
        dialogs::press(Qt::Key_Escape);
        QCOMPARE(dialog->currentStep(), CreateServiceOrderDialog::Step::additionalDetails);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(dialog->currentStep(), CreateServiceOrderDialog::Step::description);
        QCOMPARE(dialog->cubit()->state().title, u"Knust skjerm"_qs);
        // Without a description the last step stays.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(h->sent("POST", u"/stores/demo-store/serviceorders"_qs).isEmpty());
        dialog->cubit()->onDescriptionChanged(u"Mørk skjerm"_qs);
        // Submits through the cubit, and the dialog must notice the finished order and close by
        // itself with it as the answer.
        startFlow(dialog->cubit(), dialog->cubit()->onSubmitted());
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->title, u"Knust skjerm"_qs);
        // Exactly one in total, so the refused attempt without a description has sent nothing
        // later either.
        QCOMPARE(h->sent("POST", u"/stores/demo-store/serviceorders"_qs).size(), 1);
    }
};

ZADU_TEST(CreateServiceOrderFormTest)
ZADU_TEST(CreateServiceOrderDialogTest)
#include "test_create_service_order.moc"
