// The order customer dialog against the demo tenant: the lines each kind
// of customer shows, which edits count as changes (each against the order
// as it was opened), saving only a new contact closes the dialog, the
// question before closing with edits, and an order address equal to the
// customer's own asks nothing about updating the customer.

#include "sale_test_support.h"
#include "test_registry.h"

#include "data/repository/accounting_repository.h"
#include "data/repository/country_repository.h"
#include "dialog_keys.h"
#include "features/sale/dialogs/order_customer/order_customer_dialog.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QTest>

using namespace testing;

namespace {

// Opens the order customer dialog over a sale harness with a demo backend and checks what it
// shows, stores and answers. CustomerRun carries the setup of each test: its constructor opens an
// order and adds the customer, open() starts the dialog, and its destructor closes what is left.
// Edits go through the dialog's cubit, and saving or closing goes through keys and clicks. Results
// are read back from the dialog's answer, the PUT bodies the backend recorded and the sale's
// state.
const QString kDialogKari = QStringLiteral("demo-customer-10001");
const QString kFjellsport = QStringLiteral("demo-customer-10011"); // a company, two contacts
const QString kNordfjord = QStringLiteral("demo-customer-10014"); // a business customer

// Members are built in this order and destroyed in reverse. Both repositories borrow the API of
// sale, so sale must stand first. The window, parent of the dialog, goes before the repositories
// whose addresses open() hands to the dialog.
struct CustomerRun {
    SaleHarness sale;
    AccountingRepository accounting { sale.demo.api() };
    CountryRepository countries { sale.demo.api() };
    QWidget window;
    std::shared_ptr<dialogs::Answer<bool>> answer;
    // Turns null by itself when the dialog is deleted, so the destructor and the tests can ask
    // whether it is still there.
    QPointer<OrderCustomerDialog> dialog;

    // Leaves the dialog unopened on purpose: a test can still store a contact, change the address
    // or override a reply first, and the dialog then takes that as its starting point.
    explicit CustomerRun(const QString &customerUid)
    {
        sale.openOrderWith({ kKaffe });
        const Customer customer = await(sale.repos.customers.getCustomer(customerUid, tenant()));
        await(sale.cubit->onCustomerAdded(customer));
        window.resize(1400, 900);
        window.show();
    }
    // A test that ends with the dialog open gets it closed here, and the wait lets the started
    // call finish while the window and repositories it uses still exist. The answer is null when
    // open() never ran, and then there is nothing to wait for.
    ~CustomerRun()
    {
        if (dialog)
            dialog->closeWithoutResult();
        QTRY_VERIFY(!answer || answer->done);
    }
    bool open()
    {
        answer = dialogs::start(OrderCustomerDialog::open(&window,
            { .sale = sale.cubit.get(), .accounting = &accounting, .countries = &countries }));
        dialog = dialogs::shownDialog<OrderCustomerDialog>();
        return dialog != nullptr;
    }
    // Collects the accessible names in the order the widgets are found, and callers compare whole
    // lists, so a moved line fails as well as a missing one. The widget is matched by its class
    // name as text: renaming that class makes this list empty without a build error.
    QStringList customerLines() const
    {
        QStringList keys;
        for (QWidget *line : dialog->customerSection()->findChildren<QWidget *>()) {
            if (line->inherits("GlobalFlexKeyValueWidget"))
                keys << line->accessibleName();
        }
        return keys;
    }
    // Gives the recorded bodies in the order sent. The setup writes to the same order, so a test
    // that judges these bodies calls clearRequests() after its preparations and before open().
    QList<QJsonObject> orderUpdates() const
    {
        QList<QJsonObject> out;
        for (const auto &request : sale.sent("PUT", QStringLiteral("/orders/") + order().orderUid))
            out << request.json().toObject();
        return out;
    }
    const Order &order() const { return *sale.state().openOrder(); }
    // Returns a copy, so it stays valid when the sale's state is replaced by a save. The index
    // must exist in the selected customer's contacts: 0 and 1 do for the company, which has two.
    CustomerContact contact(int index) const
    {
        return sale.state().selectedCustomer->contacts.at(index);
    }
};

GlobalConfirmDialog *shownQuestion()
{
    return dialogs::shownDialog<GlobalConfirmDialog>();
}

} // namespace

class TestOrderCustomerDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void linesPerCustomerType_data()
    {
        QTest::addColumn<QString>("customerUid");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("contacts");
        QTest::newRow("person") << kDialogKari << QStringList { "Name", "E-mail", "Telephone" }
                                << false;
        QTest::newRow("company") << kFjellsport
                                 << QStringList { "Company name", "Organization Number", "E-mail",
                                        "Telephone" }
                                 << true;
        // The business customer's ledger number is set in the demo store.
        QTest::newRow("business customer")
            << kNordfjord
            << QStringList { "Company name", "Organization Number", "Credit limit",
                   "Outstanding balance", "Ledger account number", "E-mail", "Telephone" }
            << true;
    }
    void linesPerCustomerType()
    {
        QFETCH(QString, customerUid);
        QFETCH(QStringList, lines);
        QFETCH(bool, contacts);
        CustomerRun run(customerUid);
        QVERIFY(run.open());
        // The ledger account line depends on the accounting configuration, which is loaded after
        // the dialog opens. Comparing the lines before it is complete could miss that line.
        QTRY_VERIFY(run.dialog->cubit()->state().accountingConfig.isComplete());
        QTRY_COMPARE(run.customerLines(), lines);
        QCOMPARE(run.dialog->contactDropdown() != nullptr, contacts);
        QVERIFY(!run.dialog->saveButton()->isEnabled());
    }

    void aLedgerLineOnlyWhenLoadedAndSet()
    {
        CustomerRun run(kNordfjord);
        run.sale.backend().setOverride("GET",
            run.sale.demo.path(QStringLiteral(
                "/tenants/demo-tenant/stores/demo-store/accountingConfigs/customers/{customer}")),
            answerWith(503, standin::Reply::error(503, u"ErrUnavailable"_qs, u"Nede"_qs).body, 1));
        QVERIFY(run.open());
        // Waiting for the error state matters: while the configuration is still loading the ledger
        // line is missing too, and the next check would pass without having tested the failure.
        // The credit limit must survive the failed read.
        QTRY_VERIFY(run.dialog->cubit()->state().accountingConfig.isError());
        QVERIFY(!run.customerLines().contains(u"Ledger account number"_qs));
        QVERIFY(run.customerLines().contains(u"Credit limit"_qs));
    }

    // Each edit is judged against the order as it was opened, by the one
    // field it changes.
    void whatCountsAsAChange()
    {
        CustomerRun run(kFjellsport);
        // Stored before opening, so contact 0 is the starting value. Choosing it again is then no
        // change, while contact 1 and no contact at all both are.
        await(run.sale.cubit->onCustomerContactAdded(run.contact(0)));
        QVERIFY(run.open());
        OrderCustomerEditCubit &cubit = *run.dialog->cubit();
        cubit.onCustomerContactChanged(run.contact(0));
        QVERIFY(!cubit.state().hasChanges);
        cubit.onCustomerContactChanged(run.contact(1));
        QVERIFY(cubit.state().hasChanges);
        QVERIFY(run.dialog->saveButton()->isEnabled());
        cubit.onCustomerContactChanged(std::nullopt);
        QVERIFY(cubit.state().hasChanges);
        cubit.onCustomerContactChanged(run.contact(0));
        QVERIFY(!cubit.state().hasChanges);

        AddressFormData moved = cubit.state().customerAddress;
        moved.address = QStringLiteral("Nygata 3");
        cubit.onCustomerAddressChanged(moved);
        QVERIFY(!cubit.state().hasChanges); // not typed by the cashier
        cubit.onCustomerAddressChanged(moved, true);
        QVERIFY(cubit.state().hasChanges);
        // Typing the order's own address back clears the flag again, although the edit is marked
        // as typed. The flag is worked out from the values each time and does not just stay set
        // after a first edit.
        cubit.onCustomerAddressChanged(
            AddressFormData::fromOrderAddress(run.order().customerAddress), true);
        QVERIFY(!cubit.state().hasChanges);

        // Filling in counts even when it copies an empty address.
        cubit.onInvoiceAddressChanged(
            AddressFormData::fromInvoiceAddress(run.order().invoiceAddress));
        QVERIFY(!cubit.state().hasChanges);
        cubit.onFillInvoiceAddressFromOrderAddress();
        QVERIFY(cubit.state().hasChanges);
        QCOMPARE(cubit.state().invoiceAddress, cubit.state().customerAddress);
    }

    // The sale writes the contact and skips the unchanged addresses, so no
    // address update would ever close the dialog: the stored contact does.
    void savingOnlyTheContactCloses()
    {
        CustomerRun run(kFjellsport);
        await(run.sale.cubit->onCustomerContactAdded(run.contact(0)));
        // Taken before the dialog opens, so the comparisons after the save use the contact as it
        // was chosen.
        const CustomerContact other = run.contact(1);
        run.sale.backend().clearRequests();
        QVERIFY(run.open());
        run.dialog->cubit()->onCustomerContactChanged(other);
        keyToWindow(run.dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(run.answer->done);
        QCOMPARE(run.answer->value, std::optional<bool>(true));
        const QList<QJsonObject> updates = run.orderUpdates();
        QCOMPARE(updates.size(), 1);
        // The whole body is compared, so an address sent along with the contact would fail here.
        QCOMPARE(updates.first(),
            (QJsonObject { { u"customerContactUid"_qs, other.customerContactUid } }));
        QCOMPARE(
            run.sale.state().selectedCustomerContact->customerContactUid, other.customerContactUid);
    }

    void closingWithEditsAsksFirst()
    {
        CustomerRun run(kFjellsport);
        QVERIFY(run.open());
        run.dialog->cubit()->onCustomerContactChanged(run.contact(1));
        keyToWindow(run.dialog, Qt::Key_Escape);
        GlobalConfirmDialog *question = shownQuestion();
        QVERIFY(question);
        QCOMPARE(question->type(), GlobalConfirmDialogType::yesNo);
        // No keeps the dialog and every edit.
        QTest::mouseClick(question->cancelButton(), Qt::LeftButton);
        // The question has to be gone and the dialog modal again before its state is looked at, or
        // the checks below would run while the question is still closing.
        QTRY_COMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(run.dialog.data()));
        QVERIFY(run.dialog && run.dialog->isVisible());
        QVERIFY(run.dialog->cubit()->state().hasChanges);
        QCOMPARE(run.dialog->cubit()->state().customerContact->customerContactUid,
            run.contact(1).customerContactUid);
        // Dismissing the question closes without saving.
        QTRY_VERIFY(!run.dialog->isAskingToClose());
        keyToWindow(run.dialog, Qt::Key_Escape);
        question = shownQuestion();
        QVERIFY(question);
        question->closeWithoutResult();
        QTRY_VERIFY(run.answer->done);
        // Closing without saving gives no value, which differs from an answer of false. The setup
        // stored no contact in this test, so an empty contact in the sale shows that the edit was
        // dropped.
        QCOMPARE(run.answer->value, std::nullopt);
        QCOMPARE(run.sale.state().selectedCustomerContact, std::nullopt);
    }

    // The customer's own address as the order address: nothing to offer the
    // customer, the address goes to the order and the dialog closes.
    void theCustomersOwnAddressAsksNothing()
    {
        CustomerRun run(kDialogKari);
        // A copy, because the sale's state changes during the save and the address is compared
        // with the customer's at the end.
        const Customer kari = *run.sale.state().selectedCustomer;
        AddressFormData own = AddressFormData::fromCustomer(kari);
        own.type = AddressType::order;
        AddressFormData elsewhere = own;
        elsewhere.address = QStringLiteral("Nygata 3");
        // Moves the order to another address first. Without this step the customer's own address
        // could already be the order's, and entering it would be no edit to save.
        await(run.sale.cubit->onOrderAddressesChanged(elsewhere, std::nullopt));
        QCOMPARE(run.order().customerAddress.address, QStringLiteral("Nygata 3"));
        run.sale.backend().clearRequests();
        QVERIFY(run.open());
        run.dialog->cubit()->onCustomerAddressChanged(own, true);
        QVERIFY(run.dialog->cubit()->state().hasChanges);
        QTest::mouseClick(run.dialog->saveButton(), Qt::LeftButton);
        // Nothing here answers a question, so if the dialog asked about updating the customer, the
        // answer would never be done and this wait would time out.
        QTRY_VERIFY(run.answer->done);
        QCOMPARE(run.answer->value, std::optional<bool>(true));
        QCOMPARE(run.order().customerAddress.address, kari.address);
        // The address may be in any one of the updates, so the loop accepts it wherever it appears
        // and does not fix how many there are.
        bool sentAddress = false;
        for (const QJsonObject &update : run.orderUpdates())
            sentAddress |= update.contains(u"customerAddress");
        QVERIFY(sentAddress);
    }
};

ZADU_TEST(TestOrderCustomerDialog)
#include "test_order_customer_dialog.moc"
