// The customer card against the stand-in: its loading sequence and error
// face, the tab list by customer type, the rule that a change the card made
// stays reported for the card's life, the rule that a superseded reload's
// answer is dropped, and deletion refused to anyone but an administrator.

#include "customers_test_support.h"
#include "demo_order_lists.h"
#include "test_registry.h"

#include "await_task.h"
#include "data/models/customers/customer_request_model.h"
#include "data/repository/delivery_repository.h"
#include "data/repository/ehf_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"
#include "features/orders/order_repositories.h"
#include "features/paging/global_list_item.h"
#include "manual_delays.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace testing;

namespace {

// Tests the card's cubit mostly without a window, and the dialog itself where tabs, keys or sizes
// matter. make() builds a cubit that starts reading at once, and waitLoaded() lets a test go on
// when the customer is there; changes are then awaited and compared with the recorded requests.
// Failures and slow answers are set as overrides on a path, after whatever reads must still
// succeed. The activation tests replace real time with ManualDelays, created before the cubit, and
// end each pause by hand.
const QString kInfoPerson = QStringLiteral("demo-customer-10001");
const QString kInfoCompany = QStringLiteral("demo-customer-10011");

} // namespace

class TestCustomerInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // No groups, orders or loyalty points are prepared here; a test that needs them adds them
    // itself.
    void init() { harness = std::make_unique<CustomersHarness>(); }
    void cleanup() { harness.reset(); }

    void theCardReadsTheFullCustomerThenItsGroupsOneAtATime()
    {
        auto cubit = make(kInfoCompany);
        // The customer turns complete at the end of the loading sequence, so the other parts can
        // be checked right after it.
        QVERIFY(waitLoaded(*cubit));
        const auto &s = cubit->state();
        QCOMPARE(s.loaded()->customerUid, kInfoCompany);
        QVERIFY(s.accountingConfig.isComplete());
        // One request brings the customer.
        QCOMPARE(harness->sent("GET", kInfoCompany + u"/full"_qs).size(), 1);
        // No groups: no group requests, and no parent: the name stays idle.
        QCOMPARE(harness->sent("GET", u"/customer-groups"_qs).size(), 0);
        QVERIFY(s.parentCustomerName.isIdle());
        QCOMPARE(customerInfoTitle(s), u"Fjellsport AS"_qs);
    }

    void aFailedReadGivesTheErrorState()
    {
        standin::Override o;
        o.status = 500;
        harness->backend().setOverride("GET",
            harness->demo.path(
                u"/tenants/{tenant}/stores/{store}/accountingConfigs/customers/{customer}/full"_qs),
            o);
        auto cubit = make(kInfoPerson);
        QVERIFY(waitUntil([&] { return cubit->state().customer.isError(); }));
        // The single failing read leaves both the customer and the accounting configuration in
        // error, so neither keeps waiting.
        QVERIFY(cubit->state().accountingConfig.isError());
        // The error face needs a text to show, so an empty one would not do.
        QVERIFY(!cubit->state().customer.error->isEmpty());
    }

    void theTabsFollowTheCustomerType_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("loyalty");
        // The columns hold the uid, whether loyalty is in use, and which of the departments and
        // loyalty tabs must then appear.
        QTest::addColumn<bool>("departments");
        QTest::addColumn<bool>("loyaltyTab");
        QTest::newRow("person") << kInfoPerson << false << false << false;
        // The same person as in the row above: the loyalty tab follows the argument, not something
        // stored on the customer.
        QTest::newRow("person with loyalty") << kInfoPerson << true << false << true;
        // Departments belong to companies, so this is the one row that expects that tab.
        QTest::newRow("company") << kInfoCompany << false << true << false;
    }
    void theTabsFollowTheCustomerType()
    {
        QFETCH(QString, uid);
        QFETCH(bool, loyalty);
        QFETCH(bool, departments);
        QFETCH(bool, loyaltyTab);
        auto cubit = make(uid);
        QVERIFY(waitLoaded(*cubit));
        // A plain function of the customer and the loyalty switch, so the rule is tested without a
        // dialog.
        const auto tabs = customerInfoTabs(*cubit->state().loaded(), loyalty);
        QCOMPARE(tabs.contains(CustomerInfoTabENUM::departments), departments);
        QCOMPARE(tabs.contains(CustomerInfoTabENUM::loyalty), loyaltyTab);
        // The general tab comes first and the groups tab is present for every row, whatever the
        // type.
        QCOMPARE(tabs.first(), CustomerInfoTabENUM::general);
        QVERIFY(tabs.contains(CustomerInfoTabENUM::customerGroups));
    }

    // The address or contact is gone but the card could not be read again:
    // the deletion reports the read's own failure, not an empty one.
    void aReloadFailingAfterADeletionSaysWhy_data()
    {
        QTest::addColumn<bool>("address");
        QTest::newRow("an address") << true;
        QTest::newRow("a contact") << false;
    }
    void aReloadFailingAfterADeletionSaysWhy()
    {
        QFETCH(bool, address);
        auto cubit = make(kInfoCompany);
        QVERIFY(waitLoaded(*cubit));
        // A copy, not a reference: the state is replaced during the deletion and has to be
        // compared with what was there before.
        const Customer before = *cubit->state().loaded();
        // Refuses only the card's full read, and only after the first load has succeeded. The
        // deletion itself goes to another path and gets through.
        harness->demo.refuse("GET",
            u"/tenants/{tenant}/stores/{store}/accountingConfigs/customers/{customer}/full"_qs, 503,
            u"unavailable"_qs, u"Kunderegisteret svarer ikke"_qs);
        QString error;
        // Addresses and contacts have a delete state each, so both ways are worked and the text is
        // taken from the matching one.
        if (address) {
            QVERIFY(!before.addresses.isEmpty());
            await(cubit->onDeleteAddress(before.addresses.first()));
            QVERIFY(cubit->state().customerAddressDeleteState.isError());
            // A missing error becomes an empty string, which then fails the comparison with the
            // expected text.
            error = cubit->state().customerAddressDeleteState.error.value_or(QString());
        } else {
            QVERIFY(!before.contacts.isEmpty());
            await(cubit->onDeleteContact(before.contacts.first()));
            QVERIFY(cubit->state().customerContactDeleteState.isError());
            error = cubit->state().customerContactDeleteState.error.value_or(QString());
        }
        QCOMPARE(error, u"Kunderegisteret svarer ikke"_qs);
        // With no new answer the card keeps the customer it had, with the deleted entry still in
        // it.
        QCOMPARE(*cubit->state().loaded(), before);
    }

    void aDeletedContactStaysReportedAfterAReloadThatFindsNothingNew()
    {
        auto cubit = make(kInfoCompany);
        QVERIFY(waitLoaded(*cubit));
        // Copied out, because the deletion replaces the list it comes from.
        const CustomerContact first = cubit->state().contacts().first();
        await(cubit->onDeleteContact(first));
        QVERIFY(cubit->state().customerContactDeleteState.isComplete());
        // The company starts with two contacts, so one is left.
        QCOMPARE(cubit->state().loaded()->contacts.size(), 1);
        QVERIFY(cubit->state().hasUpdatedCustomer);
        // The tab's own reload finds the same customer.
        await(cubit->onRefresh());
        QVERIFY(cubit->state().customer.isComplete());
        // The two states part ways here: the change stays reported after the reload, while the
        // finished deletion goes back to idle.
        QVERIFY(cubit->state().hasUpdatedCustomer);
        QVERIFY(cubit->state().customerContactDeleteState.isIdle());
    }

    void aSupersededReloadsAnswerIsDropped()
    {
        auto cubit = make(kInfoPerson);
        QVERIFY(waitLoaded(*cubit));
        const QString before = cubit->state().loaded()->displayName;
        standin::Override held;
        held.passThrough = true;
        held.held = true;
        // Holds one answer only. The second reload reads the same path and is awaited while the
        // first is still held, so without this limit the test would wait in vain.
        held.times = 1;
        harness->backend().setOverride("GET",
            harness->demo.path(
                u"/tenants/{tenant}/stores/{store}/accountingConfigs/customers/{customer}/full"_qs),
            held);
        // Started and not awaited: its answer is held, so awaiting it here would not end.
        startFlow(cubit.get(), cubit->onRefresh());
        // Makes sure that the first reload has reached the backend before the customer is changed
        // and the second one starts.
        QVERIFY(waitUntil([&] { return harness->backend().heldCount() == 1; }));
        // Meanwhile the customer changes and a second reload reads it.
        Customer changed = await(harness->customers.updateCustomer(
            { .customerType = CustomerTypeENUM::person, .firstname = u"Annen"_qs }, kInfoPerson,
            DemoTenant::tenant()));
        // If the two names were equal, the comparisons below could not tell which reload won.
        QVERIFY(changed.displayName != before);
        await(cubit->onRefresh());
        // The newer reload has answered first and its customer is shown.
        QCOMPARE(cubit->state().loaded()->displayName, changed.displayName);
        // The older answer arrives last and must not replace or disturb what the newer one
        // brought.
        harness->backend().releaseHeld();
        // Gives the late answer time to be handled before the name is checked once more.
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(cubit->state().loaded()->displayName, changed.displayName);
    }

    void contactsAreOldestFirst()
    {
        auto cubit = make(kInfoCompany);
        QVERIFY(waitLoaded(*cubit));
        // Created now, so it is the youngest of the three: two from the demo customer and this
        // one.
        const auto created = await(harness->customers.createCustomerContact(
            { u"Ny"_qs, u"Kontakt"_qs, QString(), QString() }, kInfoCompany, DemoTenant::tenant()));
        await(cubit->onRefresh());
        const auto contacts = cubit->state().contacts();
        QCOMPARE(contacts.size(), 3);
        QCOMPARE(contacts.last().customerContactUid, created.customerContactUid);
        // Checks the dates as well as the uid, so the order is proved by age and not just by the
        // place of the new contact.
        QVERIFY(contacts.first().createdAt <= contacts.last().createdAt);
    }

    void theStandInRefusesACustomerDeleteFromASeller()
    {
        // The role is set before the cubit is made, so the card and its deletion both run as the
        // seller.
        harness->signInSeller();
        auto cubit = make(kInfoPerson);
        QVERIFY(waitLoaded(*cubit));
        await(cubit->onDeleteCustomer());
        QVERIFY(cubit->state().customerDeleteState.isError());
        // The refused deletion is the last request: the card reads nothing again after it.
        QVERIFY(harness->backend().requests().last().path.endsWith(kInfoPerson));
        QCOMPARE(harness->sent("DELETE", kInfoPerson).size(), 1);
        // Still there.
        await(cubit->onRefresh());
        QVERIFY(cubit->state().customer.isComplete());
    }

    void anAdminDeletesAndTheNameIsKept()
    {
        auto cubit = make(kInfoPerson);
        QVERIFY(waitLoaded(*cubit));
        // Taken before the deletion, since the name is what the finished state has to carry.
        const QString name = cubit->state().loaded()->displayName;
        await(cubit->onDeleteCustomer());
        QVERIFY(cubit->state().customerDeleteState.isComplete());
        // The delete state holds the name itself, so it can be shown after the customer is gone.
        QCOMPARE(*cubit->state().customerDeleteState.data, name);
    }

    void theCardOpensOnItsTabsAndClosesWithItsResult()
    {
        auto task
            = CustomerInfoDialog::open(harness->window.get(), harness->screens(), kInfoCompany);
        CustomerInfoDialog *card = nullptr;
        // The dialog is created inside the task, so it is looked up below the window until it is
        // visible.
        QVERIFY(waitUntil([&] {
            card = harness->window->findChild<CustomerInfoDialog *>();
            return card && card->isVisible();
        }));
        QVERIFY(card->tabs().contains(CustomerInfoTabENUM::departments));
        QCOMPARE(card->currentTab(), CustomerInfoTabENUM::general);
        // Keys go to the focused widget of the active window, so the card is activated and its tab
        // bar focused before they are sent.
        QApplication::setActiveWindow(card);
        card->refocusTabBar();
        // Down walks the tabs; Up from the first wraps to the last.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(card->currentTab(), CustomerInfoTabENUM::orders);
        // The first Up leads from orders back to general, the second from general round to the
        // last tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(card->currentTab(), card->tabs().last());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        const auto result = await(std::move(task));
        QVERIFY(result.has_value());
        // Walking through tabs changes nothing, so the list behind the card need not be read
        // again.
        QVERIFY(!result->refreshList);
        // The customer is handed back even when nothing has changed.
        QCOMPARE(result->customer->customerUid, kInfoCompany);
    }

    // The card is one size whichever tab shows, at the 1280 x 800 the
    // program starts at: no tab's view widens or heightens it, none reaches
    // out of it, and the messages tab offers its filter once.
    void theCardKeepsOneSizeOnEveryTab_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("a person") << kInfoPerson;
        QTest::newRow("a company") << kInfoCompany;
        // The empty uid marks the row with orders; the test puts the real uid in its place once
        // the demo data is seeded.
        QTest::newRow("a company with its last orders") << QString();
    }
    void theCardKeepsOneSizeOnEveryTab()
    {
        QFETCH(QString, uid);
        // Worked out before uid gets its real value below, since the empty uid is the only mark of
        // this row.
        const bool withOrder = uid.isEmpty();
        // The book with the order screens' orders, among them a company's.
        standin::setOrderListsDemoSeeded(withOrder);
        // A failed check returns from the function at once, so a guard turns the seeding off on
        // every way out. Otherwise later tests would start with these orders.
        const auto unseed = qScopeGuard([] { standin::setOrderListsDemoSeeded(false); });
        if (withOrder) {
            // init() has already built a harness without the orders, so a new one is needed after
            // the switch. The reset comes first because make_unique alone would build the new one
            // while the old one still lives.
            harness.reset();
            harness = std::make_unique<CustomersHarness>();
            uid = QStringLiteral("demo-customer-10002");
        }
        // These repositories are declared ahead of the screens and the card's task, so they are
        // destroyed after them. The screens point at the store repository, which has to last as
        // long as the card is used.
        OrderRepository orders { harness->demo.api() };
        StockRepository stock { harness->demo.api() };
        DeliveryRepository deliveries { harness->demo.api() };
        EhfRepository ehf { harness->demo.api() };
        StoreRepository stores { harness->demo.api() };
        TenantRepository tenants { harness->demo.api() };
        ProductRepository products { harness->demo.api() };
        TillRepository tills { harness->demo.api() };
        // A copy, so the extra repositories are added for this test and the harness's own screens
        // stay as they are.
        CustomerScreens screens = harness->screens();
        screens.orders = std::make_shared<const OrderRepositories>(OrderRepositories {
            orders, stock, harness->customers, deliveries, ehf, stores, tenants, products, tills });
        screens.stores = &stores;
        // The window gets its size before the card opens, because the card's size is measured
        // against it.
        harness->window->resize(1280, 800);
        CustomerCardTask task;
        CustomerInfoDialog *card = openCustomerCard(*harness, screens, uid, task);
        QVERIFY(card);
        QApplication::setActiveWindow(card);
        card->refocusTabBar();
        // Measured on the first tab and compared again on every other one.
        const QRect panel = card->panelGeometry();
        // In a window of 1280 by 800 this leaves 130 across and 120 down around the content.
        QCOMPARE(card->contentArea()->size(), QSize(1150, 680));
        for (qsizetype i = 0; i < card->tabs().size(); ++i) {
            const CustomerInfoTabENUM tab = card->tabs().at(i);
            // The card opens on the first tab, so the key is pressed from the second one on.
            if (i > 0) {
                // A tab's view may have taken the focus: the bar walks the tabs.
                card->refocusTabBar();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            }
            QTRY_COMPARE(card->currentTab(), tab);
            // Rows and texts that come with an answer can change a view's size, so it is measured
            // after the answers are in.
            waitForRequestsToEnd(harness->backend());
            QWidget *view = card->currentTabView();
            QVERIFY(view);
            QTRY_VERIFY(view->isVisible());
            // Puts both rectangles in the card's coordinates and measures anew on each call. A
            // view that fills the area exactly still counts as inside.
            const auto inside = [card, view] {
                const QRect area(
                    card->contentArea()->mapTo(card, QPoint(0, 0)), card->contentArea()->size());
                const QRect shown(view->mapTo(card, QPoint(0, 0)), view->size());
                return area.contains(shown);
            };
            // Retried because the layout may settle in a later pass of the event loop; on failure
            // the message gives the tab's number.
            QTRY_VERIFY2(inside(), qPrintable(QString::number(int(tab))));
            if (tab == CustomerInfoTabENUM::general && withOrder) {
                // The last orders come after the card: their rows are
                // what is widest.
                QTRY_VERIFY(view->findChild<GlobalListItem *>()
                    && view->findChild<GlobalListItem *>()->isVisible());
                // Delivers the waiting layout requests now, so the sizes checked next include the
                // rows that have just arrived.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            }
            // The outer panel is compared too: content that grew in one place and was squeezed in
            // another would show in one of the two.
            QCOMPARE(card->panelGeometry(), panel);
            QCOMPARE(card->contentArea()->size(), QSize(1150, 680));
            // Nothing of the view is wider than the card: no sideways
            // scrolling, and every button reads whole.
            for (const QScrollArea *scroll : view->findChildren<QScrollArea *>()) {
                // A hidden scroll area, or one without content, has nothing to measure.
                if (!scroll->isVisible() || !scroll->widget())
                    continue;
                // The message names the tab, the width its content needs and the width it has,
                // enough to find the view that is too wide.
                QVERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                    qPrintable(QStringLiteral("%1: %2 wide in %3")
                                   .arg(int(tab))
                                   .arg(scroll->widget()->minimumSizeHint().width())
                                   .arg(scroll->viewport()->width())));
                for (const QAbstractButton *button :
                    scroll->widget()->findChildren<QAbstractButton *>()) {
                    if (!button->isVisible())
                        continue;
                    // Placed in the viewport's coordinates, so a button that starts inside and
                    // runs out at the side is caught.
                    const QRect shown(
                        button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
                    // QRect::right() is the last pixel inside, one less than left plus width. A
                    // button 100 wide at 400 in a viewport of 500 ends at 499 and just fits.
                    QVERIFY2(shown.right() < scroll->viewport()->width(),
                        qPrintable(button->accessibleName()));
                }
            }
            // Counts the visible buttons named filter: none would mean it is missing, two that the
            // tab and its content both offer it.
            if (tab == CustomerInfoTabENUM::messages) {
                int filters = 0;
                for (const GlobalButtonSecondary *button :
                    view->findChildren<GlobalButtonSecondary *>())
                    filters += button->isVisible() && button->accessibleName() == t().filter();
                QCOMPARE(filters, 1);
            }
        }
        // Ends the card's task while the repositories it uses still exist.
        card->closeWithoutResult();
    }

    // The activation wait, its pauses ended by the test.
    void theActivationReadsOneAtATimeAPauseAfterEachAnswer()
    {
        // Has to exist before the cubit, which starts its first pause when it is constructed.
        ManualDelays delays;
        const QString pause = u"activationPause"_qs;
        const auto company
            = await(harness->customers.getCustomer(kInfoCompany, DemoTenant::tenant()));
        const CustomerContact contact = company.contacts.first();
        // The contact gets its extension with the third read, which fixes the number of rounds
        // below.
        harness->backend().setProperty("contactActivationReads", 3);
        standin::Override held;
        held.passThrough = true;
        held.held = true;
        const QString contactPath
            = harness->demo.path(u"/tenants/{tenant}/customers/{customer}/contacts/{contact}"_qs);
        // Without a limit on its times this holds every read of the contact until the overrides
        // are cleared.
        harness->backend().setOverride("GET", contactPath, held);
        TwoInvoiceExtensionActivationCubit cubit(harness->customers, kInfoCompany, contact);
        // The first read a pause after the sign-up.
        QVERIFY(waitUntil([&] { return delays.isRunning(pause); }));
        QCOMPARE(delays.lastLength(pause), 3000);
        // The pause is running and nothing has been read: the sign-up alone does not start a read.
        QCOMPARE(reads(contact).size(), 0);
        QCOMPARE(delays.end(pause), 1);
        QVERIFY(waitUntil([&] { return reads(contact).size() == 1; }));
        // A slow answer: no pause runs meanwhile, so no second read.
        QVERIFY(!delays.isRunning(pause));
        // The answer stays held, so the count after this wait shows that no further read was sent
        // meanwhile.
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(reads(contact).size(), 1);
        QCOMPARE(harness->sent("POST", u"/extensions/TWO_INVOICE"_qs).size(), 1);
        // The sign-up's body holds the store and nothing else.
        QCOMPARE(QJsonDocument::fromJson(
                     harness->sent("POST", u"/extensions/TWO_INVOICE"_qs).first().body)
                     .object()
                     .keys(),
            QStringList { u"storeUid"_qs });
        // Cleared before the held answer is let go. In the other order, the next read could be
        // held as well.
        harness->backend().clearOverrides();
        harness->backend().releaseHeld();
        // Each answer starts the next pause, and its end the next read.
        for (int read = 2; read <= 3; ++read) {
            QVERIFY(waitUntil([&] { return delays.isRunning(pause); }));
            QCOMPARE(reads(contact).size(), read - 1);
            QCOMPARE(delays.end(pause), 1);
            QVERIFY(waitUntil([&] { return reads(contact).size() == read; }));
        }
        QVERIFY(waitUntil([&] { return cubit.state().activationState.isComplete(); }));
        QVERIFY(cubit.state().activationState.data->hasExtension());
        // A finished activation starts no further pause, so the reads stop at three.
        QVERIFY(!delays.isRunning(pause));
        QCOMPARE(reads(contact).size(), 3);
    }

    void theActivationWaitEndsAtItsBoundAndCanCheckAgain()
    {
        ManualDelays delays;
        const QString pause = u"activationPause"_qs;
        const QString bound = u"activationBound"_qs;
        const auto company
            = await(harness->customers.getCustomer(kInfoCompany, DemoTenant::tenant()));
        const CustomerContact contact = company.contacts.first();
        // Far more reads than this test makes, so the activation cannot succeed and the bound has
        // to end the wait.
        harness->backend().setProperty("contactActivationReads", 1000);
        TwoInvoiceExtensionActivationCubit cubit(harness->customers, kInfoCompany, contact);
        QVERIFY(waitUntil([&] { return delays.isRunning(pause); }));
        QVERIFY(delays.isRunning(bound));
        // Ten minutes, 600000 ms, running beside the pauses from the start.
        QCOMPARE(delays.lastLength(bound), 10 * 60 * 1000);
        QCOMPARE(delays.end(pause), 1);
        // The first answer without the extension starts the next pause; the bound is ended while
        // that pause runs.
        QVERIFY(waitUntil([&] { return reads(contact).size() == 1 && delays.isRunning(pause); }));
        // The bound passes during a pause: the read after it is the last.
        QCOMPARE(delays.end(bound), 1);
        // The end of the bound does not stop the wait at once: the running pause and one more read
        // are still to come.
        QVERIFY(!cubit.state().timedOut);
        QCOMPARE(delays.end(pause), 1);
        QVERIFY(waitUntil([&] { return cubit.state().timedOut; }));
        // One read before the bound and one after it.
        QCOMPARE(reads(contact).size(), 2);
        QVERIFY(!delays.isRunning(pause));
        // Waiting out the traffic shows that the timed-out cubit sends nothing more.
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(reads(contact).size(), 2);
        // Checking again reads at once and waits the whole bound anew.
        cubit.onCheckAgain();
        QVERIFY(!cubit.state().timedOut);
        QVERIFY(delays.isRunning(bound));
        // The first start was with the cubit, the second with the new check.
        QCOMPARE(delays.starts(bound), 2);
        // No pause is ended by the test here, so this third read did not wait for one.
        QVERIFY(waitUntil([&] { return reads(contact).size() == 3; }));
    }

    void aFailedActivationReadEndsTheWaitWithoutAContact()
    {
        const auto company
            = await(harness->customers.getCustomer(kInfoCompany, DemoTenant::tenant()));
        const CustomerContact contact = company.contacts.first();
        standin::Override o;
        o.status = 500;
        // Set after the contact has been fetched with its customer, so the failure meets the first
        // activation read.
        harness->backend().setOverride("GET",
            harness->demo.path(u"/tenants/{tenant}/customers/{customer}/contacts/{contact}"_qs), o);
        // Real delays this time: a pause of 20 ms keeps the test short, and a bound of a minute is
        // long enough that the failure, not the bound, ends the wait.
        auto task = TwoInvoiceExtensionActivationDialog::open(harness->window.get(),
            harness->screens(), contact, kInfoCompany, { .pauseMs = 20, .boundMs = 60000 });
        const auto result = await(std::move(task));
        // The dialog closes by itself and hands back nothing, so the caller gets no half-activated
        // contact.
        QVERIFY(!result.has_value());
        // A failed read is not tried again.
        QCOMPARE(reads(contact).size(), 1);
    }

    void detachingADepartmentSendsItsOwnValuesWithAnEmptyParent()
    {
        auto person = await(harness->customers.getCustomer(kInfoPerson, DemoTenant::tenant()));
        // The update is filled from the customer first and then given a parent, so the person's
        // other values are sent along unchanged.
        CustomerUpdate attach = CustomerUpdate::fromCustomer(person);
        attach.customerParentUid = kInfoCompany;
        const Customer child
            = await(harness->customers.updateCustomer(attach, kInfoPerson, DemoTenant::tenant()));
        QCOMPARE(child.customerParentUid, kInfoCompany);
        auto cubit = make(kInfoCompany);
        QVERIFY(waitLoaded(*cubit));
        // A copy of the whole state of the customer, to show later that the detaching leaves the
        // parent's card as it was.
        const auto before = cubit->state().customer;
        // The card's own full read is in the log by now; clearing it lets the count of 0 below
        // speak for the detaching alone.
        harness->backend().clearRequests();
        await(cubit->onRemoveChildCustomer(child));
        QVERIFY(cubit->state().childCustomerRemoveState.isComplete());
        QCOMPARE(*cubit->state().childCustomerRemoveState.data, child.displayName);
        const auto puts = harness->sent("PUT", u"/customers/"_qs + kInfoPerson);
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = CustomersHarness::bodyOf(puts.first());
        // An empty parent has to be sent, not left out. The default "absent" tells the two apart,
        // since a missing key would otherwise read as an empty string as well.
        QCOMPARE(body.value(u"customerParentUid"_qs).toString(u"absent"_qs), QString());
        // The department's own name goes with the update, so the detaching does not blank its
        // other values.
        QCOMPARE(body.value(u"firstname"_qs).toString(), person.firstname);
        QVERIFY(!body.contains(u"loyaltyId"_qs));
        // The parent card is not read again.
        QCOMPARE(harness->sent("GET", kInfoCompany + u"/full"_qs).size(), 0);
        QCOMPARE(cubit->state().customer, before);
        // Read back from the backend, to prove that the empty parent was stored as no parent.
        QVERIFY(await(harness->customers.getCustomer(kInfoPerson, DemoTenant::tenant()))
                    .customerParentUid.isEmpty());
    }

    void theLoyaltyBalanceIsReadOnlyWithALoyaltyId_data()
    {
        QTest::addColumn<bool>("withId");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<QString>("shown");
        // The balance counts hundredths: 123456 is 1 234 whole and 56 hundredths.
        QTest::newRow("hundredths with thousands") << true << qint64(123456) << u"1 234,56"_qs;
        QTest::newRow("whole amount") << true << qint64(100000) << u"1 000,00"_qs;
        // A balance exists here too, so the dots show that it was not asked for, not that there
        // was none.
        QTest::newRow("no loyalty id") << false << qint64(500) << u"..."_qs;
    }
    void theLoyaltyBalanceIsReadOnlyWithALoyaltyId()
    {
        QFETCH(bool, withId);
        QFETCH(qint64, balance);
        QFETCH(QString, shown);
        // Put in for every row, with or without an id, so the loyalty id is the only thing that
        // differs.
        harness->extras->loyaltyBalances.insert(kInfoPerson, balance);
        Customer person = await(harness->customers.getCustomer(kInfoPerson, DemoTenant::tenant()));
        // Cleared on the local copy only; the customer on the backend keeps its id.
        if (!withId)
            person.loyaltyId = QString();
        // The card over this customer as loaded; the points are its own read.
        CustomerInfoState loaded;
        // Starting from a loaded state keeps the copy in place, while a normal load would bring
        // the backend's customer with its id back.
        loaded.customer = AsyncData<Customer>::complete(person);
        auto cubit = std::make_unique<CustomerInfoCubit>(
            CustomerInfoRepositories { harness->accounting, harness->groups, harness->customers },
            kInfoPerson, CustomerInfoOptions { .initialState = loaded });
        // Checks that the cubit really works on the customer given to it before the points are
        // read.
        QCOMPARE(cubit->state().loaded()->loyaltyId.isEmpty(), !withId);
        await(cubit->onRefreshCustomerLoyaltyPoints());
        QCOMPARE(harness->sent("GET", u"/loyalty/points"_qs).size(), withId ? 1 : 0);
        // Without an id the state stays idle: it is neither loading nor in error, and the text
        // falls back to the dots.
        QCOMPARE(cubit->state().customerLoyaltyPoints.isIdle(), !withId);
        QCOMPARE(customerLoyaltyBalanceText(cubit->state().customerLoyaltyPoints), shown);
    }

private:
    // Finds the reads of one contact by its uid. The log keeps growing, so the result is the count
    // since the start of the test.
    QList<standin::Request> reads(const CustomerContact &contact) const
    {
        return harness->sent("GET", u"/contacts/"_qs + contact.customerContactUid);
    }
    // The cubit begins to read as soon as it is built, so overrides and the signed-in role have to
    // be set before this is called when the first load should meet them.
    std::unique_ptr<CustomerInfoCubit> make(const QString &uid)
    {
        return std::make_unique<CustomerInfoCubit>(
            CustomerInfoRepositories { harness->accounting, harness->groups, harness->customers },
            uid);
    }
    static bool waitLoaded(CustomerInfoCubit &cubit)
    {
        // An error state does not satisfy this, so a failed load ends in false when the wait runs
        // out; callers wrap it in QVERIFY.
        return waitUntil([&] { return cubit.state().customer.isComplete(); });
    }

    // Owns the window and the repositories the cubits are given, so it has to outlive them; cubits
    // are locals of the tests and are gone before cleanup() runs.
    std::unique_ptr<CustomersHarness> harness;
};

ZADU_TEST(TestCustomerInfo)
#include "test_customer_info.moc"
