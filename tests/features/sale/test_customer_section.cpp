// The customer of the open order in the keyboard sale, worked with real
// keys against the demo tenant: the customer search above the order table,
// the guest customer, the customer box with its options, and the loyalty
// balance beside it.

#include "sale_test_support.h"
#include "test_registry.h"

#include "../../ui/dialogs/dialog_driver.h"
#include "data/repository/country_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/money/price.h"
#include "data/support/session/user_manager.h"
#include "fake_typeahead_dialogs.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/keyboard/customer_section/customer_options_dialog.h"
#include "features/sale/keyboard/customer_section/customer_section_widget.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/sale_links.h"
#include "features/shared/address/address_form_widget.h"
#include "features/shared/customers/customer_info_widget.h"
#include "l10n/localizations.h"
#include "manual_typeahead_debounce.h"
#include "ui/dialogs/global_options_dialog.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLineEdit>

using namespace testing;

namespace {

const QString kSectionKari = QStringLiteral("demo-customer-10001");
const QString kOla = QStringLiteral("demo-customer-10002");

QCoro::Task<bool> recordOrderCustomer(QList<QString> *log)
{
    log->append(QStringLiteral("orderCustomer"));
    co_return true;
}

// The open sale view over the demo tenant with the customer lookups
// installed, the customer dialogs of other screens as doubles.
struct SectionHarness {
    SaleHarness sale;
    StockRepository stock { sale.demo.api() };
    WarehouseRepository warehouses { sale.demo.api() };
    CountryRepository countries { sale.demo.api() };
    InstalledTypeaheadDialogs typeahead;
    ManualTypeaheadDebounces pauses;
    QList<QString> neighbours;
    std::unique_ptr<OpenSaleView> view;

    SectionHarness()
    {
        // The type-ahead fields search in the signed-in user's tenant.
        UserManager::instance().setUser({ .tenantUid = QStringLiteral("demo-tenant"),
            .storeUid = QStringLiteral("demo-store"),
            .username = QStringLiteral("1001") });
        screenLinks<SaleLinks>().flowRepositories
            = [r = SaleFlowRepositories { &sale.repos.products, &stock, &warehouses,
                   &sale.repos.customers, &countries }] { return r; };
        screenLinks<SaleLinks>().neighbour(SaleNeighbour::orderCustomer)
            = [this](QWidget *) { return recordOrderCustomer(&neighbours); };
        view = std::make_unique<OpenSaleView>(*sale.cubit, OpenSaleView::Actions {});
        view->resize(1400, 800);
        view->show();
        activate(view.get());
    }
    ~SectionHarness()
    {
        view.reset();
        screenLinks<SaleLinks>().neighbour(SaleNeighbour::orderCustomer) = {};
        screenLinks<SaleLinks>().flowRepositories = {};
        UserManager::instance().setUser(VivoDudu::empty());
    }

    CustomerSectionWidget *section() const { return view->customerSection(); }
    QLineEdit *customerEditor() const
    {
        return section()->search()->field()->field()->searchField()->lineEdit();
    }
    QLineEdit *productEditor() const
    {
        return view->inputRow()->searchField()->field()->field()->searchField()->lineEdit();
    }
    Customer customer(const QString &uid)
    {
        return *await(sale.cubit->onFindCustomerExactMatch(QStringLiteral("CUST#") + uid.right(5)));
    }
    // An order open with that customer, the product search focused.
    void withCustomer(const QString &uid)
    {
        QVERIFY(await(sale.cubit->onCustomerAdded(customer(uid))));
        QTRY_VERIFY(section()->activeView());
        view->inputRow()->focusProductSearch();
        QTRY_COMPARE(QApplication::focusWidget(), productEditor());
    }
    void withGuest()
    {
        sale.openOrderWith({});
        AddressFormData guest;
        guest.firstname = QStringLiteral("Gunn");
        guest.lastname = QStringLiteral("Gjest");
        guest.mobile = QStringLiteral("+4790000001");
        guest.countryCode = QStringLiteral("NO");
        await(sale.cubit->onOrderAddressesChanged(guest));
        QTRY_VERIFY(section()->activeView());
        view->inputRow()->focusProductSearch();
        QTRY_COMPARE(QApplication::focusWidget(), productEditor());
    }
    void typeInto(QWidget *editor, const QString &text)
    {
        editor->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(editor, text);
    }
};

} // namespace

class TestCustomerSection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    // Without an order: the header without edit icon, the search field, and
    // the guest button only while the field has the focus. A customer found
    // by Enter goes onto a new order, the product search takes the focus, and
    // the member's balance shows beside the section.
    void customerFoundByEnter()
    {
        SectionHarness h;
        QVERIFY(!h.section()->header()->isTappable());
        QVERIFY(h.section()->header()->editIcon()->isHidden());
        QVERIFY(!h.section()->activeView());
        h.view->inputRow()->focusProductSearch();
        QTRY_COMPARE(QApplication::focusWidget(), h.productEditor());
        QVERIFY(h.section()->guestButton()->isHidden());
        dialogs::press(Qt::Key_K, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), h.customerEditor());
        QVERIFY(!h.section()->guestButton()->isHidden());

        QTest::keyClicks(h.customerEditor(), QStringLiteral("kari.nordmann@example.no"));
        dialogs::press(Qt::Key_Return);
        QTRY_VERIFY(h.sale.state().selectedCustomer);
        QCOMPARE(h.sale.state().selectedCustomer->customerUid, kSectionKari);
        QTRY_COMPARE(QApplication::focusWidget(), h.productEditor());
        QTRY_VERIFY(h.section()->activeView());
        QVERIFY(h.section()->header()->isTappable());
        QVERIFY(h.section()->header()->guestChip()->isHidden());
        QTRY_VERIFY(h.view->loyaltyPoints()->isVisibleTo(h.view.get()));
        QTRY_COMPARE(h.view->loyaltyPoints()->shownText(),
            t().loyaltyPointsBalance() + QStringLiteral(": ")
                + Price::fromInt(125050).displayable());
    }

    // Arrow down, Tab and Enter on the empty field all go to the products.
    void keysBackToProducts_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("arrow down") << int(Qt::Key_Down);
        QTest::newRow("tab") << int(Qt::Key_Tab);
        QTest::newRow("enter on empty") << int(Qt::Key_Return);
    }
    void keysBackToProducts()
    {
        QFETCH(int, key);
        SectionHarness h;
        h.section()->focusSection();
        QTRY_COMPARE(QApplication::focusWidget(), h.customerEditor());
        dialogs::press(Qt::Key(key));
        QTRY_COMPARE(QApplication::focusWidget(), h.productEditor());
        QCOMPARE(h.typeahead->customerSearches, QStringList());
    }

    // Arrow up from the product search lands on the customer box; Enter
    // opens the options titled with the customer's name, the first option
    // focused. Dismissing changes nothing, remove takes the customer off at
    // once, edit opens the order customer dialog.
    void customerOptions_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("customerKept");
        QTest::addColumn<QStringList>("neighbours");
        QTest::newRow("dismissed") << QList<int> { Qt::Key_Escape } << true << QStringList();
        QTest::newRow("remove") << QList<int> { Qt::Key_Down, Qt::Key_Return } << false
                                << QStringList();
        QTest::newRow("edit") << QList<int> { Qt::Key_Return } << true
                              << QStringList { QStringLiteral("orderCustomer") };
    }
    void customerOptions()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, customerKept);
        QFETCH(QStringList, neighbours);
        SectionHarness h;
        h.withCustomer(kOla);
        dialogs::press(Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), h.section()->activeView()->info()->box());
        h.sale.backend().clearRequests();
        dialogs::press(Qt::Key_Return);
        auto *options = dialogs::shownDialog<CustomerOptionsDialog>();
        QVERIFY(options);
        QCOMPARE(options->windowTitle().isEmpty() ? options->args().title.value_or(QString())
                                                  : options->args().title.value_or(QString()),
            t().customer() + QStringLiteral(": Ola Hansen"));
        QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), t().editCustomerInfo());
        for (const int key : keys)
            dialogs::press(Qt::Key(key));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        if (customerKept) {
            QVERIFY(waitForSentRequests(h.sale.backend()));
            QVERIFY(h.sale.state().selectedCustomer);
            QVERIFY(h.section()->activeView());
        } else {
            QTRY_VERIFY(!h.sale.state().selectedCustomer);
            QTRY_VERIFY(!h.section()->activeView());
            QVERIFY(!h.section()->search()->isHidden());
        }
        QTRY_COMPARE(QStringList(h.neighbours), neighbours);
    }

    // A guest shows the chip and the edit icon in the header; editing it goes
    // through the guest options to the address form with the guest's address,
    // whose confirmation writes the address to the order.
    void guestEdited()
    {
        SectionHarness h;
        h.withGuest();
        QVERIFY(h.section()->header()->isTappable());
        QVERIFY(!h.section()->header()->guestChip()->isHidden());
        QVERIFY(!h.section()->header()->editIcon()->isHidden());
        dialogs::press(Qt::Key_Up);
        QTRY_COMPARE(QApplication::focusWidget(), h.section()->activeView()->info()->box());
        dialogs::press(Qt::Key_Return);
        QVERIFY(dialogs::shownDialog<CustomerOptionsDialog>());
        dialogs::press(Qt::Key_Return);
        auto *guestOptions = dialogs::shownDialog<GlobalOptionsDialog>();
        QVERIFY(guestOptions);
        QCOMPARE(guestOptions->args().title, t().guestCustomer());
        dialogs::press(Qt::Key_Return);
        auto *form = dialogs::shownDialog<AddressFormDialog>();
        QVERIFY(form);
        QCOMPARE(form->args().title, t().orderEditGuestCustomerDialogTitle());
        QLineEdit *firstname = nullptr;
        for (auto *edit : form->findChildren<QLineEdit *>()) {
            if (edit->text() == QStringLiteral("Gunn"))
                firstname = edit;
        }
        QVERIFY(firstname);
        firstname->setFocus(Qt::OtherFocusReason);
        firstname->selectAll();
        QTest::keyClicks(firstname, QStringLiteral("Guro"));
        h.sale.backend().clearRequests();
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(
            h.sale.count("PUT", QStringLiteral("/orders/") + h.sale.state().openOrder()->orderUid)
                + h.sale.count(
                    "PATCH", QStringLiteral("/orders/") + h.sale.state().openOrder()->orderUid),
            1);
        QTRY_COMPARE(h.sale.state().openOrder()->customerAddress.firstname, QStringLiteral("Guro"));
        QVERIFY(!h.sale.state().selectedCustomer);
    }

    // Ctrl+N in the customer search opens the empty guest form; closing it
    // puts nothing on the order.
    void guestFormFromSearch()
    {
        SectionHarness h;
        h.section()->focusSection();
        QTRY_COMPARE(QApplication::focusWidget(), h.customerEditor());
        dialogs::press(Qt::Key_N, Qt::ControlModifier);
        auto *form = dialogs::shownDialog<AddressFormDialog>();
        QVERIFY(form);
        QCOMPARE(form->args().title, t().orderAddGuestCustomerDialogTitle());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(waitForSentRequests(h.sale.backend()));
        QVERIFY(!h.sale.state().hasOpenOrder());
        QVERIFY(!h.section()->activeView());
    }

    // While the points load the line ends in "...", then the balance shows.
    void loyaltyWhileLoading()
    {
        SectionHarness h;
        const Customer kari = h.customer(kSectionKari);
        h.sale.hold("GET",
            QStringLiteral("/customers/") + kSectionKari + QStringLiteral("/loyalty/points"));
        auto adding = h.sale.cubit->onCustomerAdded(kari);
        Q_UNUSED(adding);
        QTRY_VERIFY(h.sale.state().customerLoyaltyPoints.isInProgress());
        QTRY_COMPARE(h.sale.count("GET", QStringLiteral("/loyalty/points")), 1);
        QTRY_VERIFY(h.view->loyaltyPoints()->isVisibleTo(h.view.get()));
        QCOMPARE(h.view->loyaltyPoints()->shownText(),
            t().loyaltyPointsBalance() + QStringLiteral(": ..."));
        h.sale.backend().releaseHeld();
        QTRY_COMPARE(h.view->loyaltyPoints()->shownText(),
            t().loyaltyPointsBalance() + QStringLiteral(": ")
                + Price::fromInt(125050).displayable());
    }

    // A failed read ends the line in the retry text; the refresh button
    // reads the points again.
    void loyaltyFailedThenRefreshed()
    {
        SectionHarness h;
        const QString points
            = QStringLiteral("/customers/") + kSectionKari + QStringLiteral("/loyalty/points");
        h.sale.refuse("GET", points);
        h.withCustomer(kSectionKari);
        QTRY_COMPARE(h.view->loyaltyPoints()->shownText(),
            t().loyaltyPointsBalance() + QStringLiteral(": ") + t().retry());
        QCOMPARE(h.sale.count("GET", points), 1);
        QTest::mouseClick(h.view->loyaltyPoints()->refreshButton(), Qt::LeftButton);
        QTRY_COMPARE(h.sale.count("GET", points), 2);
    }
};

ZADU_TEST(TestCustomerSection)
#include "test_customer_section.moc"
