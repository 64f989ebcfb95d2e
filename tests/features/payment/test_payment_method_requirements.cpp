// The checks a payment method's requirements run before it is chosen, on an
// order held by the test: the questions asked (answered with real keys), the
// customer dialogs opened (answered by the test), what was stored on the
// order and the answer.

#include "data/support/enums/client_enums.h"
#include "features/payment/entry/payment_method_requirements.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "test_registry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

// Runs the requirement checks once per table row against an order kept in a Held, and compares the
// questions, the opened dialogs and the final answer with the row. The code under test reaches
// Held through the callbacks of a PaymentRequirementsSubject and reaches the customer dialogs
// through hooks in SaleLinks, so no real customer dialog opens. The checks run as a coroutine
// while a loop finds each modal question, notes its labels and answers it by key. What the
// callbacks store is read back by the getters, so a customer added halfway is seen by the checks
// that follow.
struct Held {
    Order order;
    std::optional<Customer> customer;
    std::optional<CustomerContact> contact;
    int customersStored = 0;
    int contactsStored = 0;
};

// Copies the uid, e-mail and mobile to the order before the customer is moved away; the other way
// round they would be read from a moved-from object. The customer comes by value so that the
// coroutine owns it, while held must outlive the task.
QCoro::Task<> storeCustomer(Held *held, Customer customer)
{
    held->order.customerUid = customer.customerUid;
    held->order.customerAddress.email = customer.email;
    held->order.customerAddress.mobile = customer.mobile;
    held->customer = std::move(customer);
    ++held->customersStored;
    co_return;
}

// Same order as for the customer: take the uid first, then move the contact.
QCoro::Task<> storeContact(Held *held, CustomerContact contact)
{
    held->order.customerContact.customerContactUid = contact.customerContactUid;
    held->contact = std::move(contact);
    ++held->contactsStored;
    co_return;
}

// The co_return makes this a coroutine, one that is finished as soon as it is called. It stands in
// for steps whose effect this test does not look at.
QCoro::Task<> noRefresh()
{
    co_return;
}

// Any type other than "company" gives a person. The mobile is never set, which is what the row
// with both details missing relies on.
Customer customerOf(const QString &type, const QString &email = {})
{
    Customer customer;
    customer.customerUid = QStringLiteral("customer-") + type;
    customer.customerType
        = type == u"company" ? CustomerTypeENUM::company : CustomerTypeENUM::person;
    customer.email = email;
    return customer;
}

// "customer", "person", "company", "email", "mobile", "contact", "exclusive".
OrderPaymentMethod methodWith(const QStringList &needs)
{
    OrderPaymentMethod method;
    // The name is part of the question about missing details, so the expected texts in the table
    // have to use the same word.
    method.name = QStringLiteral("Faktura");
    method.paymentCode = PaymentMethodCodeENUM::invoice;
    PaymentMethodRequirements &r = method.requirements;
    r.requireCustomer = needs.contains(u"customer");
    // "company" wins if both types are named; with neither, any customer type will do.
    r.requireCustomerType = needs.contains(u"company") ? PaymentMethodCustomerTypeENUM::company
        : needs.contains(u"person")                    ? PaymentMethodCustomerTypeENUM::person
                                                       : PaymentMethodCustomerTypeENUM::any;
    r.requireCustomerEmail = needs.contains(u"email");
    r.requireCustomerMobile = needs.contains(u"mobile");
    r.requireCustomerContact = needs.contains(u"contact");
    r.requireExclusiveUse = needs.contains(u"exclusive");
    return method;
}

// Takes in all labels of the dialog, also those that are not the question, so the caller searches
// the list instead of comparing it whole.
QStringList labelsOf(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

class TestPaymentMethodRequirements : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the table is built, so the expected texts and the dialogs' texts come from the
    // same language.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase()
    {
        // The hooks hold references to locals of a test run that has ended, so they must not stay
        // in the shared links.
        screenLinks<SaleLinks>().customers = {};
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void questionsAndAnswer_data()
    {
        QTest::addColumn<QStringList>("needs");
        QTest::addColumn<QString>("start"); // none, guest, person, company; "+paid", "+email"
        QTest::addColumn<QString>("answers"); // one letter per question: y confirms, n declines
        QTest::addColumn<QString>(
            "found"); // what the customer search gives: person, company or none
        QTest::addColumn<bool>("contactChosen");
        QTest::addColumn<QStringList>("asked"); // the questions' texts in order
        QTest::addColumn<QString>("contactButton"); // the contact picker's dismiss label, or empty
        QTest::addColumn<bool>("valid");
        // Whether the sale was asked to offer the new customer's address for
        // its deliveries (only for a customer put on the order by the checks).
        QTest::addColumn<bool>("offered");

        const QString any = t().paymentMethodRequiresCustomerAnyDialogText();
        const QString company = t().paymentMethodRequiresCustomerCompanyDialogText();
        // One dialog text in two paragraphs, not two questions: the row that uses it counts a
        // single question.
        const QString change = company + QStringLiteral("\n\n")
            + t().paymentCustomerTypeRequiredForPaymentMethodChangeCustomerPrompt();
        // The missing details are joined with a comma in a fixed order, e-mail before mobile, and
        // the comparison depends on that order.
        const QString both = t().paymentRequiredCustomerInfoMissingDialogText(
            QStringLiteral("Faktura"), t().email() + QStringLiteral(", ") + t().mobile());
        const QString emailOnly = t().paymentRequiredCustomerInfoMissingDialogText(
            QStringLiteral("Faktura"), t().email());

        QTest::newRow("no requirement: nothing asked")
            << QStringList {} << "none"
            << ""
            << "none" << false << QStringList {} << "" << true << false;
        // A company is there to be found and the answer is "y", yet one text alone is expected. A
        // customer question after it would make the count two and fail the row.
        QTest::newRow("exclusive use after a settlement: refused before any customer question")
            << QStringList { "customer", "exclusive" } << "none+paid"
            << "y"
            << "company" << false
            << QStringList { t().paymentMethodRequiresExclusiveUseDialogText() } << "" << false
            << false;
        // The search would give a person, so a false answer shows that it was not used to replace
        // the guest.
        QTest::newRow("a guest customer is refused without an offer to add one")
            << QStringList { "customer" } << "guest"
            << "y"
            << "person" << false
            << QStringList { t().paymentGuestCustomerNotValidForSelectedPaymentMethodText() } << ""
            << false << false;
        QTest::newRow("customer added when asked")
            << QStringList { "customer" } << "none"
            << "y"
            << "person" << false << QStringList { any } << "" << true << true;
        QTest::newRow("declining to add a customer stops it")
            << QStringList { "customer" } << "none"
            << "n"
            << "person" << false << QStringList { any } << "" << false << false;
        // Agreeing to the change is not enough: the search comes back empty, so the answer is
        // still no.
        QTest::newRow("a person where a company is needed: change, none found")
            << QStringList { "customer", "company" } << "person"
            << "y"
            << "none" << false << QStringList { change } << "" << false << false;
        // The contact is not required here, so the picker's dismiss button says Skip and
        // dismissing it leaves the method valid.
        QTest::newRow("a person where a company is needed: a company chosen, contact skipped")
            << QStringList { "customer", "company" } << "person"
            << "y"
            << "company" << false << QStringList { change } << t().skip() << true << true;
        QTest::newRow("a company added opens the contact picker, a contact chosen")
            << QStringList { "customer" } << "none"
            << "y"
            << "company" << true << QStringList { any } << t().skip() << true << true;
        // The customer was on the order from the start, so no address is offered.
        QTest::newRow("e-mail required and present: no question")
            << QStringList { "customer", "email" } << "person+email"
            << ""
            << "none" << false << QStringList {} << "" << true << false;
        QTest::newRow("both missing: listed e-mail first, declined")
            << QStringList { "customer", "email", "mobile" } << "person"
            << "n"
            << "none" << false << QStringList { both } << "" << false << false;
        // The form fills in the e-mail of a customer who is already there. That counts as a change
        // and not as a new customer, hence no offer.
        QTest::newRow("e-mail missing: the customer form adds it")
            << QStringList { "customer", "email" } << "person"
            << "y"
            << "none" << false << QStringList { emailOnly } << "" << true << false;
        // With a required contact the dismiss button says Cancel instead of Skip, and using it
        // refuses the method. No question is asked first; the picker opens directly.
        QTest::newRow("contact required and none chosen")
            << QStringList { "customer", "contact" } << "company"
            << ""
            << "none" << false << QStringList {} << t().cancel() << false << false;
        QTest::newRow("contact required and chosen")
            << QStringList { "customer", "contact" } << "company"
            << ""
            << "none" << true << QStringList {} << t().cancel() << true << false;
    }

    void questionsAndAnswer()
    {
        QFETCH(QStringList, needs);
        QFETCH(QString, start);
        QFETCH(QString, answers);
        QFETCH(QString, found);
        QFETCH(bool, contactChosen);
        QFETCH(QStringList, asked);
        QFETCH(QString, contactButton);
        QFETCH(bool, valid);
        QFETCH(bool, offered);

        Held held;
        held.order.orderUid = QStringLiteral("order-1");
        // The part before the first plus says who is on the order: "person+email" gives "person".
        // The additions are looked for separately.
        const QString who = start.section(u'+', 0, 0);
        // A guest is a name in the order's address with no customer uid and no customer behind it.
        if (who == u"guest") {
            held.order.customerAddress.firstname = QStringLiteral("Gjest");
        } else if (who != u"none") {
            const Customer customer = customerOf(
                who, start.contains(u"+email") ? QStringLiteral("kunde@example.com") : QString());
            // Set directly instead of through storeCustomer(), so that customersStored still
            // counts just what the checks store.
            held.order.customerUid = customer.customerUid;
            held.order.customerAddress.email = customer.email;
            held.customer = customer;
        }
        if (start.contains(u"+paid")) {
            Settlement paid;
            // One completed settlement is what makes the order already partly paid for the
            // exclusive-use check.
            paid.state = SettlementStateENUM::complete;
            held.order.settlements << paid;
        }

        QStringList contactLabels;
        int forms = 0;
        int offers = 0;
        // Each hook answers at once, without a window. The captures live in the closures and not
        // in the coroutine frames, so the hooks have to stay in the links while the checks run.
        screenLinks<SaleLinks>().customers = {
            .searchCustomer = [found](QWidget *, QString) -> QCoro::Task<std::optional<Customer>> {
                if (found == u"none")
                    co_return std::nullopt;
                co_return customerOf(found);
            },
            .editCustomer
            = [&forms](QWidget *, std::optional<Customer> customer,
                  std::optional<OrderAddress>) -> QCoro::Task<std::optional<Customer>> {
                ++forms;
                // Without a customer to edit the form gives nothing back, though the opening has
                // already been counted in forms.
                if (!customer)
                    co_return std::nullopt;
                customer->email = QStringLiteral("ny@example.com");
                co_return customer;
            },
            .selectCustomerContact
            = [&contactLabels, contactChosen](QWidget *, QString dismiss, Customer,
                  bool) -> QCoro::Task<std::optional<CustomerContact>> {
                contactLabels << dismiss;
                if (!contactChosen)
                    co_return std::nullopt;
                CustomerContact contact;
                contact.customerContactUid = QStringLiteral("contact-1");
                co_return contact;
            },
        };

        PaymentRequirementsSubject subject {
            .getCustomer = [&held] { return held.customer; },
            .getCustomerContact = [&held] { return held.contact; },
            .getOrder = [&held]() -> std::optional<Order> { return held.order; },
            .isPrePayment = false,
            .onCustomerAdded = [&held](Customer c) { return storeCustomer(&held, std::move(c)); },
            .onCustomerContactAdded
            = [&held](CustomerContact c) { return storeContact(&held, std::move(c)); },
            .onRefreshOrderCustomer = [] { return noRefresh(); },
            .offerCustomerAddressForDeliveries =
                [&offers] {
                    ++offers;
                    return noRefresh();
                },
        };

        QWidget window;
        window.show();
        bool done = false;
        bool answer = false;
        // The lambda is kept in a named variable because its captures belong to the closure:
        // calling a temporary one would leave the suspended coroutine with dangling references. It
        // can run once, since it moves subject away.
        auto run = [&]() -> QCoro::Task<> {
            answer = co_await onValidatePaymentMethodRequirements(
                &window, std::move(subject), methodWith(needs));
            done = true;
        };
        // A QCoro task starts running when it is called, so the first question may already be up
        // when the loop begins. Rows without a question may be done by then.
        auto task = run();
        QList<QStringList> questions;
        QPointer<QDialog> answered;
        // At most 500 rounds of 10 ms, about five seconds, so checks that never finish fail the
        // test instead of hanging it.
        for (int spins = 0; !done && spins < 500; ++spins) {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // A dialog that is still closing can be the active one for another round; comparing
            // with the last one answered keeps it from being counted twice. The QPointer clears
            // itself when that dialog is deleted, so a new one at the same address is not mistaken
            // for it.
            if (dialog && dialog != answered && dialog->isVisible()) {
                answered = dialog;
                questions << labelsOf(dialog);
                const qsizetype index = questions.size() - 1;
                // A question beyond the row's letters is declined, so an unexpected one still
                // closes and then shows up as a wrong count.
                const bool yes = index < answers.size() && answers.at(index) == u'y';
                QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
                if (yes)
                    QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
                else
                    QTest::keyClick(target, Qt::Key_Escape);
            }
            // Runs the event loop, which lets the answered dialog close and the coroutine go on.
            QTest::qWait(10);
        }
        // Until the checks have finished, answer is merely its initial false, which would pass for
        // a refusal.
        QVERIFY(done);
        QCOMPARE(answer, valid);
        // The counts come first, because the loop below indexes questions by the size of asked.
        QCOMPARE(questions.size(), asked.size());
        for (qsizetype i = 0; i < asked.size(); ++i)
            QVERIFY2(questions.at(i).contains(asked.at(i)), qPrintable(questions.at(i).join(u'|')));
        QCOMPARE(offers, offered ? 1 : 0);
        // Compares the whole list, so a picker opened twice fails just like one with the wrong
        // label.
        QCOMPARE(contactLabels,
            contactButton.isEmpty() ? QStringList {} : QStringList { contactButton });
        if (valid && needs.contains(u"email"))
            QVERIFY(!held.order.customerAddress.email.isEmpty());
        if (valid && needs.contains(u"company"))
            QVERIFY(isCompanyOrB2B(held.customer->customerType));
        // A declined question stores nothing.
        if (asked.size() == 1 && answers.startsWith(u'n'))
            QCOMPARE(held.customersStored, 0);
        // The form must open exactly when the question about a missing e-mail alone was asked and
        // confirmed. In the other rows both sides are false, so a form opened without being asked
        // for fails too.
        QCOMPARE(forms > 0,
            asked.contains(t().paymentRequiredCustomerInfoMissingDialogText(
                QStringLiteral("Faktura"), t().email()))
                && answers.startsWith(u'y'));
    }
};

ZADU_TEST(TestPaymentMethodRequirements)
#include "test_payment_method_requirements.moc"
