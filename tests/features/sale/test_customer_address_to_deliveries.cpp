// Offering the order's customer address for its deliveries, against the
// demo tenant with real keys: every delivery starts chosen, a delivery
// chosen again goes to the end of the update order, Update is off with none
// chosen, a refused update keeps the dialog open, and adding a customer to
// an order whose deliveries have an address offers it.

#include "sale_test_support.h"
#include "test_registry.h"

#include "../../ui/dialogs/dialog_driver.h"
#include "features/sale/customer_actions.h"
#include "features/sale/dialogs/set_customer_address_as_delivery_address_dialog.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>

using namespace testing;

namespace {

// The test tenant's customer that every case works with: put on the order by the harness, or
// handed over by the search double.
const QString kKari = QStringLiteral("demo-customer-10001");

// Stands in for a search dialog that ends with a choice. The customer is taken by value, so the
// coroutine frame owns its copy and no caller's object has to outlive the task.
QCoro::Task<std::optional<Customer>> pick(Customer customer)
{
    co_return customer;
}

// One open order with its deliveries and an active window for the dialogs. deliveryUids keeps
// creation order, so index 0 in the tests is the delivery addressed to "Mottaker 1".
struct AddressHarness {
    SaleHarness sale;
    QWidget window;
    QStringList deliveryUids;

    // An order with Kari as its customer and `deliveries` deliveries, each
    // with an address of its own.
    explicit AddressHarness(int deliveries, bool withCustomer = true)
    {
        window.resize(1200, 800);
        window.show();
        // Key presses and focus checks need an active window; the call is deprecated in Qt, hence
        // the muted warning.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(&window);
        QT_WARNING_POP
        GlobalBanner::init(&window);
        const Order order = sale.openOrderWith({ kKaffe });
        if (withCustomer)
            await(sale.cubit->onCustomerAdded(kariOf()));
        const QString tenant = QString::fromLatin1(standin::kDemoTenant);
        // Each creation is awaited before the next, which keeps deliveryUids in step with the
        // numbered names and streets.
        for (int i = 0; i < deliveries; ++i) {
            OrderDeliveryCreate create;
            OrderDeliveryShippingRequest shipping;
            OrderDeliveryAddress address;
            // The backend names the address after the person.
            address.firstname = QStringLiteral("Mottaker");
            address.lastname = QString::number(i + 1);
            address.address = QStringLiteral("Lagerveien %1").arg(i + 1);
            address.postalCode = QStringLiteral("0668");
            address.city = QStringLiteral("Oslo");
            shipping.deliveryAddress = address;
            create.shipping = shipping;
            deliveryUids << await(
                sale.orders().createOrderDelivery(create, order.orderUid, order.storeUid, tenant))
                                .deliveryUid;
        }
        // The deliveries were created through the repository, behind the cubit's back, so the
        // order is read again before its state can show them. Clearing the request log afterwards
        // leaves only what the test itself causes.
        await(sale.cubit->onRefreshOrder());
        sale.backend().clearRequests();
    }
    // The body runs before the members are destroyed, so the banner is cleared while its window
    // still exists.
    ~AddressHarness() { GlobalBanner::clearBanner(); }

    Customer kariOf()
    {
        return await(
            sale.repos.customers.getCustomer(kKari, QString::fromLatin1(standin::kDemoTenant)));
    }
    // The delivery uids of the logged PUT requests, oldest first: a path ending in
    // "/deliveries/abc" gives "abc". A delivery updated twice would be listed twice.
    QStringList updated() const
    {
        QStringList out;
        for (const auto &request : sale.demo.d.backend.requests())
            if (request.method == "PUT" && request.path.contains(u"/deliveries/"))
                out << request.path.section(u'/', -1);
        return out;
    }
    // Finds a row by the recipient's name rather than its place: index 1 looks for a name ending
    // in "Mottaker 2". Null when no row matches.
    GlobalListTileWidget *row(QWidget *dialog, int index) const
    {
        for (auto *tile : dialog->findChildren<GlobalListTileWidget *>())
            if (tile->accessibleName().endsWith(QStringLiteral("Mottaker %1").arg(index + 1)))
                return tile;
        return nullptr;
    }
};

} // namespace

class TestCustomerAddressToDeliveries : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after every data row, also a failed one, so a customer search installed by one test
    // cannot reach the next through the shared links.
    void cleanup() { screenLinks<SaleLinks>().customers = {}; }

    void choices_data()
    {
        QTest::addColumn<QList<int>>("toggles"); // rows clicked, in order
        QTest::addColumn<QList<int>>("sent"); // deliveries updated, in order
        QTest::newRow("all, as given") << QList<int> {} << QList<int> { 0, 1, 2 };
        QTest::newRow("one left out") << QList<int> { 1 } << QList<int> { 0, 2 };
        // The first click takes delivery 0 out and leaves 1, 2; the second appends it, giving 1,
        // 2, 0.
        QTest::newRow("chosen again: at the end") << QList<int> { 0, 0 } << QList<int> { 1, 2, 0 };
        QTest::newRow("none: Update is off") << QList<int> { 0, 1, 2 } << QList<int> {};
    }
    void choices()
    {
        QFETCH(QList<int>, toggles);
        QFETCH(QList<int>, sent);
        AddressHarness h(3);
        // The task ends only once the dialog is closed, so it is kept and awaited after the keys
        // have been pressed.
        auto running = offerCustomerAddressForDeliveries(&h.window, h.sale.cubit.get());
        auto *dialog = dialogs::shownDialog<SetCustomerAddressAsDeliveryAddressDialog>();
        QVERIFY(dialog);
        auto *update
            = dialog->findChild<GlobalButtonBody *>(QStringLiteral("setCustomerAddressUpdate"));
        QTRY_VERIFY(update->hasFocus());
        for (const int index : toggles)
            QTest::mouseClick(h.row(dialog, index), Qt::LeftButton);
        QCOMPARE(update->isEnabled(), !sent.isEmpty());
        // Pressed in every row. With nothing chosen it must send nothing and leave the dialog
        // open, so Escape is then needed for the task to end.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        if (sent.isEmpty()) {
            QVERIFY(waitForSentRequests(h.sale.backend()));
            QVERIFY(h.updated().isEmpty());
            dialogs::press(Qt::Key_Escape);
        }
        await(std::move(running));
        QStringList wanted;
        for (const int index : sent)
            wanted << h.deliveryUids[index];
        // Compares order as well as content, since the updates must follow the order of choosing.
        QCOMPARE(h.updated(), wanted);
        if (!sent.isEmpty())
            QVERIFY(h.sale.state()
                        .deliveriesWithDeliveryAddress()
                        .first()
                        .delivery.shipping.deliveryAddress.address
                == h.sale.state().openOrder()->customerAddress.address);
    }

    // A refused update: the error banner, the dialog open with its choice.
    void aRefusalKeepsTheDialogOpen()
    {
        AddressHarness h(2);
        h.sale.refuse("PUT",
            QStringLiteral("/stores/demo-store/orders/{orderUid}/deliveries/{deliveryUid}"),
            QStringLiteral("Leveransen er låst"));
        auto running = offerCustomerAddressForDeliveries(&h.window, h.sale.cubit.get());
        auto *dialog = dialogs::shownDialog<SetCustomerAddressAsDeliveryAddressDialog>();
        QVERIFY(dialog);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // The PUT is awaited first: before the update starts the state is not in progress either,
        // and the next wait would pass too early.
        QTRY_VERIFY(!h.updated().isEmpty());
        QTRY_VERIFY(!h.sale.state().setCustomerAddressAsDeliveryAddressState.isInProgress());
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->selectedDeliveryUids(), h.deliveryUids);
        dialogs::press(Qt::Key_Escape);
        await(std::move(running));
    }

    // Adding a customer offers the address for the deliveries; without
    // deliveries that have an address it does not.
    void addingACustomerOffersIt_data()
    {
        QTest::addColumn<int>("deliveries");
        QTest::newRow("deliveries with an address") << 2;
        QTest::newRow("no deliveries") << 0;
    }
    void addingACustomerOffersIt()
    {
        QFETCH(int, deliveries);
        AddressHarness h(deliveries, false);
        const Customer kari = h.kariOf();
        SaleLinks::Customers customers;
        // Replaces the customer search with one that returns Kari at once; the lambda holds its
        // own copy of her.
        customers.searchCustomer = [kari](QWidget *, QString) { return pick(kari); };
        screenLinks<SaleLinks>().customers = customers;
        auto running = onAddCustomer(&h.window, h.sale.cubit.get());
        // Returns while the offer is still open, so this relies on adding a customer not waiting
        // for the offer to be answered.
        await(std::move(running));
        QTRY_VERIFY(h.sale.state().openOrder()->customerUid == kKari);
        if (deliveries == 0) {
            // Lets outstanding requests finish first, so that an offer following them would be
            // noticed.
            QVERIFY(waitForSentRequests(h.sale.backend()));
            QVERIFY(!QApplication::activeModalWidget());
            return;
        }
        auto *dialog = dialogs::shownDialog<SetCustomerAddressAsDeliveryAddressDialog>();
        QVERIFY(dialog);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Declining the offer with Escape leaves the deliveries' own addresses alone.
        QVERIFY(h.updated().isEmpty());
    }
};

ZADU_TEST(TestCustomerAddressToDeliveries)
#include "test_customer_address_to_deliveries.moc"
