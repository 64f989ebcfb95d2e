// The contact form of a company against the stand-in, typed into with real
// keys: names are always required, mobile and e-mail only while the Two
// invoice activation flag is on (also when the opener set it and no box is
// shown), a saved contact with the flag on goes on to the activation wait,
// and the create and update requests carry the four fields.

#include "customers_test_support.h"
#include "test_registry.h"

#include "features/customers/customer_contact/form/customer_contact_form_dialog.h"
#include "features/customers/customer_contact/two_invoice_activation/two_invoice_extension_activation_dialog.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"

#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>

using namespace testing;

namespace {

const QString kContactCompany = QStringLiteral("demo-customer-10011");

// An empty text leaves the field untouched. The name is tried as a text field first and then as a
// phone field, and the keys go to the line edit inside. A name that matches neither types nothing
// and reports nothing, so a mistake shows only in the values checked later.
void typeInto(QWidget *form, const QString &name, const QString &text)
{
    if (text.isEmpty())
        return;
    if (auto *field = form->findChild<GlobalTextFieldWidget *>(name)) {
        QTest::keyClicks(field->lineEdit(), text);
        return;
    }
    if (auto *phone = form->findChild<GlobalPhoneNumberInputWidget *>(name))
        QTest::keyClicks(phone->field()->lineEdit(), text);
}

// Cuts a request body down to the contact's four fields. A field that is absent or null becomes an
// empty string, so a body without a mobile compares equal to an expected empty one.
QJsonObject fields(const QJsonObject &body)
{
    QJsonObject out;
    for (const char *key : { "firstname", "lastname", "mobile", "email" })
        out.insert(QLatin1String(key), body.value(QLatin1String(key)).toString());
    return out;
}

} // namespace

class TestCustomerContactForm : public QObject {
    Q_OBJECT
    std::unique_ptr<CustomersHarness> harness;

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row, not just once per slot, so each row
    // gets a fresh harness. The checks for exactly one request rely on that.
    void init() { harness = std::make_unique<CustomersHarness>(); }
    void cleanup() { harness.reset(); }

    void theRequiredFieldsFollowTheActivationFlag_data()
    {
        QTest::addColumn<bool>("activation");
        QTest::addColumn<QString>("firstname");
        QTest::addColumn<QString>("lastname");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("saves");
        QTest::newRow("names only, no activation")
            << false << u"Per"_qs << u"Haugen"_qs << QString() << QString() << true;
        QTest::newRow("no surname")
            << false << u"Per"_qs << QString() << QString() << QString() << false;
        QTest::newRow("no first name")
            << false << QString() << u"Haugen"_qs << QString() << QString() << false;
        QTest::newRow("activation without an e-mail")
            << true << u"Per"_qs << u"Haugen"_qs << u"91234567"_qs << QString() << false;
        QTest::newRow("activation without a mobile")
            << true << u"Per"_qs << u"Haugen"_qs << QString() << u"per@fjellsport.example.no"_qs
            << false;
        QTest::newRow("activation with both") << true << u"Per"_qs << u"Haugen"_qs << u"91234567"_qs
                                              << u"per@fjellsport.example.no"_qs << true;
    }
    void theRequiredFieldsFollowTheActivationFlag()
    {
        QFETCH(bool, activation);
        QFETCH(QString, firstname);
        QFETCH(QString, lastname);
        QFETCH(QString, mobile);
        QFETCH(QString, email);
        QFETCH(bool, saves);
        const Customer company
            = await(harness->customers.getCustomer(kContactCompany, DemoTenant::tenant()));
        // Reads the log at each call, so it serves both for waiting on the request and for showing
        // that none was sent.
        const auto creates
            = [this] { return harness->sent("POST", kContactCompany + u"/contacts"_qs); };
        // Starts the dialog without blocking the test. The answer's done turns true when the
        // dialog has closed, and its value holds the saved contact or nothing. No contact is
        // passed, which makes this a creation, and the activation flag comes from the opener.
        auto answer = dialogs::start(CustomerContactFormDialog::open(
            harness->window.get(), harness->screens(), company, std::nullopt, activation));
        auto *form = dialogs::shownDialog<CustomerContactFormDialog>();
        QVERIFY(form);
        typeInto(form, u"contactFirstname"_qs, firstname);
        typeInto(form, u"contactLastname"_qs, lastname);
        typeInto(form, u"contactMobile"_qs, mobile);
        typeInto(form, u"contactEmail"_qs, email);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        // A refused save must leave the form open, so the answer is not done and no request is
        // logged. Closing the form by hand then ends it without a contact.
        if (!saves) {
            QVERIFY(waitForSentRequests(harness->backend()));
            QVERIFY(creates().isEmpty());
            QVERIFY(!answer->done);
            form->closeWithoutResult();
            QVERIFY(waitUntil([&] { return answer->done; }));
            QVERIFY(!answer->value);
            return;
        }
        QVERIFY(waitUntil([&] { return creates().size() == 1; }));
        const QJsonObject sent = fields(CustomersHarness::bodyOf(creates().first()));
        QCOMPARE(sent.value(u"firstname"_qs).toString(), firstname);
        QCOMPARE(sent.value(u"lastname"_qs).toString(), lastname);
        QCOMPARE(sent.value(u"email"_qs).toString(), email);
        // The form puts the country code before the typed number: 91234567 is sent as +4791234567.
        // With nothing typed the field stays empty and is not sent as a bare +47.
        QCOMPARE(
            sent.value(u"mobile"_qs).toString(), mobile.isEmpty() ? QString() : u"+47"_qs + mobile);
        if (activation) {
            // The wait for the sign-up follows; closing it still hands back
            // the saved contact.
            TwoInvoiceExtensionActivationDialog *wait = nullptr;
            QVERIFY(waitUntil([&] {
                wait = harness->window->findChild<TwoInvoiceExtensionActivationDialog *>();
                return wait && wait->isVisible();
            }));
            wait->closeWithoutResult();
        }
        QVERIFY(waitUntil([&] { return answer->done; }));
        // Checked before the contact is read, since the value is empty when the dialog ends
        // without a saved contact.
        QVERIFY(answer->value);
        QCOMPARE(answer->value->firstname, firstname);
    }

    void anUpdateSendsTheEditedContact()
    {
        const Customer company
            = await(harness->customers.getCustomer(kContactCompany, DemoTenant::tenant()));
        QVERIFY(!company.contacts.isEmpty());
        const CustomerContact contact = company.contacts.first();
        // Passing a contact makes the form an update. The activation argument is left at its
        // default.
        auto answer = dialogs::start(CustomerContactFormDialog::open(
            harness->window.get(), harness->screens(), company, contact));
        auto *form = dialogs::shownDialog<CustomerContactFormDialog>();
        QVERIFY(form);
        auto *email = form->findChild<GlobalTextFieldWidget *>(u"contactEmail"_qs);
        // Selects the old address so that typing replaces it; otherwise the new text would be
        // added to what the field already holds.
        email->lineEdit()->selectAll();
        QTest::keyClicks(email->lineEdit(), u"innkjop@fjellsport.example.no"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        const QString path = kContactCompany + u"/contacts/"_qs + contact.customerContactUid;
        QVERIFY(waitUntil([&] { return harness->sent("PUT", path).size() == 1; }));
        const QJsonObject sent
            = fields(CustomersHarness::bodyOf(harness->sent("PUT", path).first()));
        // The names were not touched, yet the update must carry them along with the new e-mail.
        QCOMPARE(sent.value(u"firstname"_qs).toString(), contact.firstname);
        QCOMPARE(sent.value(u"lastname"_qs).toString(), contact.lastname);
        QCOMPARE(sent.value(u"email"_qs).toString(), u"innkjop@fjellsport.example.no"_qs);
        QVERIFY(waitUntil([&] { return answer->done; }));
        QCOMPARE(answer->value->email, u"innkjop@fjellsport.example.no"_qs);
        // The edit must not also create a second contact.
        QVERIFY(harness->sent("POST", kContactCompany + u"/contacts"_qs).isEmpty());
    }
};

ZADU_TEST(TestCustomerContactForm)
#include "test_customer_contact_form.moc"
