// The addresses tab of the customer card against the stand-in, worked with
// its buttons and real keys: a new address asks its type first and starts
// as a company address for a company, a copy becomes a second address of
// the chosen type with the copied fields, an edit never sends a type, and a
// deletion is asked first.

#include "customers_test_support.h"
#include "test_registry.h"

#include "dialog_keys.h"
#include "features/customers/customer_address_form/customer_address_form_dialog.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/customers/customer_info_dialog/tabs/customer_info_tabs.h"
#include "features/shared/address/address_form_widget.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>

using namespace testing;

namespace {

// The tests rely on this person starting with exactly one address, a delivery address: a copy must
// give two sections and a deletion none.
const QString kPerson = QStringLiteral("demo-customer-10001");
const QString kCompany = QStringLiteral("demo-customer-10011");

// Polls shownIn until a visible widget of the type turns up, as dialogs and tabs may appear only
// after the event loop has run. The result is null when the wait runs out, so callers check it
// before use.
template <class T> T *shown(QWidget *in)
{
    T *found = nullptr;
    waitUntil([&] { return (found = shownIn<T>(in)) != nullptr; });
    return found;
}

// Members are destroyed in reverse order, so the task holding the card's flow goes before the
// harness with its window and repositories. The card pointer owns nothing; the card is found among
// the window's children.
struct AddressesHarness {
    CustomersHarness h;
    CustomerCardTask task;
    CustomerInfoDialog *card = nullptr;

    // The card of the customer on its addresses tab.
    CustomerInfoAddressesTabWidget *open(const QString &uid)
    {
        // Null means either that the card never loaded the customer or that the tab never showed.
        // The other helpers use the card without a check, so a test must verify this result first.
        card = openCustomerCard(h, h.screens(), uid, task);
        if (!card)
            return nullptr;
        // The index is looked up in the card's own tab list, so the test doesn't depend on the
        // position of the addresses tab.
        card->tabView()->changeTab(int(card->tabs().indexOf(CustomerInfoTabENUM::addresses)));
        return shown<CustomerInfoAddressesTabWidget>(card);
    }
    QList<QWidget *> sections() const
    {
        QList<QWidget *> out;
        // findChildren also returns hidden sections, so only the visible ones are counted.
        for (auto *s : card->findChildren<QWidget *>(QStringLiteral("customerAddressSection"))) {
            if (s->isVisible())
                out << s;
        }
        return out;
    }
    // This counts the addresses in the cubit's state, while sections() counts what is drawn; the
    // two can differ until the tab has been rebuilt.
    int addressCount() const { return int(card->cubit()->state().loaded()->addresses.size()); }
    GlobalButtonSecondary *button(const QString &name) const
    {
        // value(0) gives null for an empty list, where first() would not be allowed. With several
        // addresses the button is always the one of the first section.
        const auto first = sections().value(0);
        return first ? first->findChild<GlobalButtonSecondary *>(name) : nullptr;
    }
    // Chooses the type in the type dialog and confirms it with the
    // activator and Enter; the button stays off until a type is chosen.
    bool chooseType(CustomerAddressTypeENUM type)
    {
        // A confirm button that is enabled before a choice makes this return false, so every test
        // that chooses a type also checks that rule. True means the key was sent, not that the
        // dialog has closed.
        auto *choice = shown<SelectAddressTypeDialog>(card);
        if (!choice || choice->confirmButton()->isEnabled())
            return false;
        choice->choose(type);
        if (!choice->confirmButton()->isEnabled())
            return false;
        keyToWindow(choice, Qt::Key_Return, Qt::ControlModifier);
        return true;
    }
    // Submits the form, again while its country list is still read, until
    // its request went out.
    bool submitUntilSent(AddressFormWidget *form, const QByteArray &method, const QString &uid)
    {
        // The form can be destroyed between two polls once its dialog closes; the guarded pointer
        // then turns null and no submit reaches a dead widget.
        QPointer<AddressFormWidget> alive(form);
        return waitUntil([&] {
            // Submitting stops as soon as a request is recorded. The short wait after it lets the
            // event loop send the request before the list is read again, which keeps a second
            // submit from following too early.
            if (addressRequests(method, uid).isEmpty() && alive)
                alive->submit();
            QTest::qWait(50);
            return !addressRequests(method, uid).isEmpty();
        });
    }
    QList<standin::Request> addressRequests(const QByteArray &method, const QString &uid) const
    {
        QList<standin::Request> out;
        for (const auto &r : h.demo.d.backend.requests()) {
            // The path is matched by containment, so requests to the address list and to a single
            // address below it both count. The list covers everything recorded since the harness
            // was built.
            if (r.method == method && r.path.contains(uid + QStringLiteral("/addresses")))
                out << r;
        }
        return out;
    }
};

} // namespace

// There is no init or cleanup here: each test builds its own AddressesHarness as a local, so each
// data row starts from fresh demo data and the request counts start at zero.
class TestCustomerCardAddresses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNewAddressAsksItsTypeAndStartsAsTheCustomersKind_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("company");
        QTest::newRow("person") << kPerson << false;
        QTest::newRow("company") << kCompany << true;
    }
    void aNewAddressAsksItsTypeAndStartsAsTheCustomersKind()
    {
        QFETCH(QString, uid);
        QFETCH(bool, company);
        AddressesHarness a;
        auto *tab = a.open(uid);
        QVERIFY(tab);
        // The count is taken before the creation because the two customers need not start with the
        // same number of addresses.
        const int before = a.addressCount();
        tab->create();
        QVERIFY(a.chooseType(CustomerAddressTypeENUM::invoiceAddress));
        auto *dialog = shown<CustomerAddressFormDialog>(a.card);
        QVERIFY(dialog);
        QCOMPARE(dialog->accessibleName(),
            CustomerAddressFormDialog::titleFor(true, CustomerAddressTypeENUM::invoiceAddress));
        auto *form = dialog->findChild<AddressFormWidget *>();
        QVERIFY(form);
        // Both rows choose the same address type, so the company mode can only follow from the
        // customer.
        QCOMPARE(form->isCompanyMode(), company);
        QVERIFY(a.submitUntilSent(form, "POST", uid));
        QCOMPARE(a.addressRequests("POST", uid).size(), 1);
        const QJsonObject body = CustomersHarness::bodyOf(a.addressRequests("POST", uid).first());
        QCOMPARE(body.value(u"type"_qs).toString(), u"INVOICE_ADDRESS"_qs);
        QVERIFY(waitUntil([&] { return a.sections().size() == before + 1; }));
        a.card->closeWithoutResult();
    }

    void aCopyBecomesASecondAddressOfTheChosenType()
    {
        AddressesHarness a;
        QVERIFY(a.open(kPerson));
        // The source is held by value, so the later comparison is with the address as it was
        // before the copy was made.
        const CustomerAddress source = a.card->cubit()->state().loaded()->addresses.first();
        // The source must be a delivery address: only then does INVOICE_ADDRESS in the request
        // prove that the chosen type was sent and not the copied one.
        QCOMPARE(source.type, CustomerAddressTypeENUM::deliveryAddress);
        QVERIFY(a.button(u"addressCopy"_qs));
        QTest::mouseClick(a.button(u"addressCopy"_qs), Qt::LeftButton);
        QVERIFY(a.chooseType(CustomerAddressTypeENUM::invoiceAddress));
        auto *dialog = shown<CustomerAddressFormDialog>(a.card);
        QVERIFY(dialog);
        auto *form = dialog->findChild<AddressFormWidget *>();
        // The form is already filled before the submit, so the copied fields reach the request by
        // way of the form.
        QCOMPARE(form->formData().address.value_or(QString()), source.address);
        QVERIFY(a.submitUntilSent(form, "POST", kPerson));
        QCOMPARE(a.addressRequests("POST", kPerson).size(), 1);
        const QJsonObject body
            = CustomersHarness::bodyOf(a.addressRequests("POST", kPerson).first());
        QCOMPARE(body.value(u"type"_qs).toString(), u"INVOICE_ADDRESS"_qs);
        QCOMPARE(body.value(u"address"_qs).toString(), source.address);
        QCOMPARE(body.value(u"city"_qs).toString(), source.city);
        QVERIFY(waitUntil([&] { return a.sections().size() == 2; }));
        // The copied address is still there as it was.
        const auto addresses = a.card->cubit()->state().loaded()->addresses;
        // The copy is expected at the end of the list, which leaves the source first and equal in
        // all compared fields.
        QCOMPARE(addresses.first(), source);
        QCOMPARE(addresses.last().type, CustomerAddressTypeENUM::invoiceAddress);
        a.card->closeWithoutResult();
    }

    void anEditNeverSendsAType()
    {
        AddressesHarness a;
        QVERIFY(a.open(kPerson));
        QVERIFY(a.button(u"addressEdit"_qs));
        QTest::mouseClick(a.button(u"addressEdit"_qs), Qt::LeftButton);
        // The form dialog is expected straight after the click, with no type chosen in between.
        auto *dialog = shown<CustomerAddressFormDialog>(a.card);
        QVERIFY(dialog);
        QCOMPARE(dialog->accessibleName(),
            CustomerAddressFormDialog::titleFor(false, CustomerAddressTypeENUM::deliveryAddress));
        QVERIFY(a.submitUntilSent(dialog->findChild<AddressFormWidget *>(), "PUT", kPerson));
        QCOMPARE(a.addressRequests("PUT", kPerson).size(), 1);
        // The key itself must be missing; reading its value would not tell an absent type from an
        // empty one.
        QVERIFY(!CustomersHarness::bodyOf(a.addressRequests("PUT", kPerson).first())
                     .contains(u"type"_qs));
        // findChild sees hidden dialogs too, so this waits until the form dialog is really gone
        // from the card before the state is read.
        QVERIFY(waitUntil([&] { return !a.card->findChild<CustomerAddressFormDialog *>(); }));
        QCOMPARE(a.card->cubit()->state().loaded()->addresses.first().type,
            CustomerAddressTypeENUM::deliveryAddress);
        a.card->closeWithoutResult();
    }

    void aDeletionIsAskedFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void aDeletionIsAskedFirst()
    {
        QFETCH(bool, yes);
        AddressesHarness a;
        QVERIFY(a.open(kPerson));
        QVERIFY(a.button(u"addressDelete"_qs));
        QTest::mouseClick(a.button(u"addressDelete"_qs), Qt::LeftButton);
        auto *question = shown<GlobalConfirmDialog>(a.card);
        QVERIFY(question);
        // Control with Return confirms the question and Escape declines it.
        if (yes)
            keyToWindow(question, Qt::Key_Return, Qt::ControlModifier);
        else
            keyToWindow(question, Qt::Key_Escape);
        if (yes) {
            // The state and the drawn sections are awaited together, as one may be updated before
            // the other.
            QVERIFY(waitUntil([&] { return a.addressCount() == 0 && a.sections().isEmpty(); }));
            QCOMPARE(a.addressRequests("DELETE", kPerson).size(), 1);
            // The card reports the change to its caller.
            QVERIFY(a.card->cubit()->state().hasUpdatedCustomer);
        } else {
            QVERIFY(waitUntil([&] { return !a.card->findChild<GlobalConfirmDialog *>(); }));
            // That no DELETE was sent can only be told once the question is gone and the requests
            // have settled; looking sooner could pass before a request had been recorded.
            QVERIFY(waitForSentRequests(a.h.backend()));
            QVERIFY(a.addressRequests("DELETE", kPerson).isEmpty());
            QCOMPARE(a.sections().size(), 1);
        }
        a.card->closeWithoutResult();
    }
};

ZADU_TEST(TestCustomerCardAddresses)
#include "test_customer_card_addresses.moc"
