// The customer edit state holder against the stand-in: the duplicate guard,
// the save sequences and the faults they once had (a second save let in by
// a load, a customer created twice after a failed ledger step, consent
// changes recorded twice, a welcome SMS the form never offered, a contract
// customer a seller could never save), and the company-registry lookup.

#include "customers_test_support.h"
#include "held_answer.h"
#include "test_registry.h"

#include "data/support/flows/start_flow.h"
#include "features/customers/customer_edit/customer_edit_cubit.h"

#include <QTest>

using namespace testing;

Q_DECLARE_METATYPE(CustomerFormData)

namespace {

// The surname is fixed and the mobile may be left out, so a test names only the values it depends
// on. copyWith is given the two name fields and leaves the prefilled mobile in place.
CustomerFormData newPerson(const QString &first, const QString &mobile = {})
{
    CustomerFormData f = CustomerFormData::fromPrefill({ mobile });
    return f.copyWith({ .firstname = first, .lastname = u"Testesen"_qs });
}

// Answers with status 500 for the given number of requests. With the default of 1 the first
// request fails and the next one gets the ordinary answer, which is what the retry tests rest on.
standin::Override failing(int times = 1)
{
    standin::Override o;
    o.status = 500;
    o.times = times;
    return o;
}

} // namespace

class TestCustomerEditCubit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so every row starts with its
    // own backend data and request record.
    void init() { harness = std::make_unique<CustomersHarness>(); }
    // Runs after the test function has returned, so a cubit that was local to the test is gone
    // before the harness it works on.
    void cleanup() { harness.reset(); }

    void theDuplicateGuardSearchesOnlyAChangedIdentifyingValue_data()
    {
        // A row gives the value the form was opened with, the value typed over it, and what must
        // follow: how many searches are sent and whether the customer is written. A row with saved
        // false expects the found customers to be offered instead.
        QTest::addColumn<QString>("customerUid");
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("force");
        QTest::addColumn<int>("searches");
        QTest::addColumn<bool>("saved");
        QTest::newRow("prefilled mobile unchanged")
            << QString() << false << u"+4791234567"_qs << u"+4791234567"_qs << false << 0 << true;
        // The typed value differs from the opened one by its blanks alone, which must not count as
        // a change: no search is sent and the save goes through.
        QTest::newRow("blanks only around it")
            << QString() << false << u"+4791234567"_qs << u" +4791234567 "_qs << false << 0 << true;
        QTest::newRow("changed to a known mobile")
            << QString() << false << QString() << u"+4791234567"_qs << false << 1 << false;
        QTest::newRow("changed to an unknown mobile")
            << QString() << false << QString() << u"+4790000001"_qs << false << 1 << true;
        QTest::newRow("forced past the guard")
            << QString() << false << QString() << u"+4791234567"_qs << true << 0 << true;
        // The number did change, from 912 to nothing, but an empty value leaves nothing to search
        // for, so the save goes straight on.
        QTest::newRow("a company without VAT number")
            << QString() << true << u"912"_qs << QString() << false << 0 << true;
        QTest::newRow("a company with a known VAT number")
            << QString() << true << QString() << u"912345675"_qs << false << 1 << false;
        // The search is sent, since the mobile changed, and it finds the customer being edited.
        // That hit must not stop the save, so one search and one write are expected.
        QTest::newRow("the only hit is the edited customer")
            << u"demo-customer-10001"_qs << false << u"+4700000000"_qs << u"+4791234567"_qs << false
            << 1 << true;
    }
    void theDuplicateGuardSearchesOnlyAChangedIdentifyingValue()
    {
        QFETCH(QString, customerUid);
        QFETCH(bool, company);
        QFETCH(QString, opened);
        QFETCH(QString, typed);
        QFETCH(bool, force);
        QFETCH(int, searches);
        QFETCH(bool, saved);
        CustomerFormData form = newPerson(u"Dup"_qs);
        // Left unset for a new customer: an optional that holds an empty string would still count
        // as having a value.
        if (!customerUid.isEmpty())
            form.customerUid = customerUid;
        if (company) {
            form.customerType = CustomerTypeENUM::company;
            form.companyName = u"Dup AS"_qs;
            form.vatNumber = opened;
        } else {
            form.mobile = opened;
        }
        CustomerEditCubit cubit(harness->editRepositories(), form, { .mayEditCreditTerms = true });
        // A change apart from the guarded value, so that the form differs from what it was opened
        // with even in the row where the same mobile is typed again.
        cubit.onFirstnameChanged(u"Dupe"_qs);
        if (company)
            cubit.onVatNumberChanged(typed);
        else
            cubit.onMobileChanged(typed);
        bool offered = false;
        // The offer is noted at each emission and kept, so it counts even if a later state no
        // longer carries it.
        connect(&cubit, &CubitBase::stateChanged, this,
            [&] { offered = offered || cubit.state().existingCustomersFound.value.has_value(); });
        // Drops what was recorded before the submit, so that the searches and writes counted below
        // start from here.
        harness->backend().clearRequests();
        await(cubit.onFormSubmitted(force));
        QVERIFY(waitForSave(cubit));
        QList<standin::Request> searched;
        for (const auto &r : harness->sent("POST", u"/customers/search"_qs)) {
            QCOMPARE(CustomersHarness::bodyOf(r).value(u"exactMatch").toBool(), true);
            QCOMPARE(CustomersHarness::bodyOf(r).value(u"query").toString(), typed);
            searched << r;
        }
        QCOMPARE(int(searched.size()), searches);
        QCOMPARE(offered, !saved);
        // A new customer is written with POST and the edited one with PUT. Adding both gives 1 for
        // a save by either route and 0 where the guard held it back.
        const int writes = int(harness->creates().size())
            + int(harness->sent("PUT", u"/customers/demo-customer-10001"_qs).size());
        QCOMPARE(writes, saved ? 1 : 0);
    }

    // A load that finishes while a save runs used to lift the guard: the
    // second activator+Enter then saved the customer twice.
    void aLoadFinishingDuringASaveLetsNoSecondSaveIn()
    {
        // Set before the cubit is constructed, so that the load it starts is caught and stays in
        // progress until released.
        HeldAnswer templates(
            harness->backend(), "GET", harness->demo.path(u"/tenants/{tenant}/templates"_qs));
        HeldAnswer create(harness->backend(), "POST",
            harness->demo.path(u"/tenants/{tenant}/customers"_qs), { .passThrough = true });
        CustomerEditCubit cubit(harness->editRepositories(), newPerson(u"Once"_qs));
        QVERIFY(templates.waitUntilHeld());
        QVERIFY(cubit.state().templates.isInProgress());
        // Started without waiting: the create is held, so awaiting the submit here would block the
        // test before it could release anything.
        startFlow(&cubit, cubit.onFormSubmitted());
        QVERIFY(create.waitUntilHeld());
        QCOMPARE(harness->creates().size(), 1);
        // The load ends while the create is still held. This is the moment under test: the
        // templates are complete and isSaving must still be true.
        templates.release();
        QVERIFY(waitUntil([&] { return cubit.state().templates.isComplete(); }));
        QVERIFY(cubit.state().isSaving);
        // The second submit begins while the first is still saving. The create is released before
        // the second is awaited, so the first save can end whatever the second does.
        auto second = cubit.onFormSubmitted();
        create.release();
        // The second submit has ended: turned away, or (the fault) after a
        // save of its own.
        await(std::move(second));
        QVERIFY(waitForSave(cubit));
        QVERIFY(cubit.state().createdCustomer.has_value());
        QCOMPARE(harness->creates().size(), 1);
    }

    // A failed ledger step used to leave a create form: the retry created
    // the customer a second time.
    void aRetryAfterAFailedLedgerStepSetsOnlyTheLedgerNumber()
    {
        // The override is set on the path pattern, because the new customer's uid is not known
        // until the create has been answered.
        const QString ledger
            = u"/tenants/{tenant}/stores/{store}/accountingConfigs/customers/{customer}"_qs;
        harness->backend().setOverride("PUT", harness->demo.path(ledger), failing());
        CustomerEditCubit cubit(harness->editRepositories(), newPerson(u"Ledger"_qs));
        cubit.onLedgerNumberChanged(u"15000"_qs);
        await(cubit.onFormSubmitted());
        QVERIFY(waitForSave(cubit));
        QCOMPARE(harness->creates().size(), 1);
        QVERIFY(cubit.state().createdCustomer);
        const QString uid = cubit.state().createdCustomer->customerUid;
        // The form has taken over the uid of the created customer, which turns it from a create
        // form into an edit form. Without it the next submit would send a second create.
        QCOMPARE(cubit.state().formData.customerUid.value_or(QString()), uid);
        QVERIFY(cubit.state().canSave());

        AsyncData<Customer> finished;
        // Connected after the first submit has ended, so a completed customer caught here can come
        // only from the retry.
        connect(&cubit, &CubitBase::stateChanged, this, [&] {
            if (cubit.state().newCustomer.isComplete())
                finished = cubit.state().newCustomer;
        });
        await(cubit.onFormSubmitted());
        QVERIFY(waitForSave(cubit));
        QCOMPARE(harness->creates().size(), 1);
        QVERIFY(harness->sent("PUT", u"/tenants/demo-tenant/customers/"_qs + uid).isEmpty());
        QCOMPARE(harness->extras->ledgerNumbers.value(u"demo-store|"_qs + uid), u"15000"_qs);
        QVERIFY(finished.isComplete());
        QCOMPARE(finished.data->customerUid, uid);
    }

    // Changes sent before a failure used to be sent again at the next submit.
    void aRetryAfterAFailedConsentChangeSendsOnlyTheRest()
    {
        Customer kari = await(harness->customers.getCustomer(u"demo-customer-10001"_qs, tenant()));
        CustomerEditCubit cubit(harness->editRepositories(), CustomerFormData::fromCustomer(kari));
        const QString a = QString::fromLatin1(standin::kDemoConsentNewsletter);
        const QString b = QString::fromLatin1(standin::kDemoConsentSms);
        const QString c = QString::fromLatin1(standin::kDemoConsentProfiling);
        // All three consents are changed, and the override set next refuses the middle one once.
        for (const QString &uid : { a, b, c })
            cubit.onConsentStatusChanged(uid, u"ZaduDizeva Client test"_qs, true);
        harness->backend().setOverride("POST",
            harness->demo.path(u"/tenants/{tenant}/customers/{customer}/consents/"_qs + b),
            failing());
        await(cubit.onFormSubmitted());
        QVERIFY(waitForSave(cubit));
        QVERIFY(cubit.state().newCustomer.isError() || cubit.state().consentUpdateState.isError());
        // The consent changes go out before the customer itself, so a refused consent means that
        // no customer update has been sent yet.
        QVERIFY(harness->sent("PUT", u"/customers/demo-customer-10001"_qs).isEmpty());
        // The first change was accepted and taken off the list. The refused one and the one after
        // it, not yet sent, are still pending.
        QCOMPARE(cubit.state().pendingConsentChanges.size(), 2);

        await(cubit.onFormSubmitted());
        QVERIFY(waitForSave(cubit));
        // Counts over both submits: the refused consent is sent twice, once per submit, and the
        // other two once each.
        const auto sentTo = [&](const QString &uid) {
            return harness->sent("POST", u"/customers/demo-customer-10001/consents/"_qs + uid)
                .size();
        };
        QCOMPARE(sentTo(a), 1);
        QCOMPARE(sentTo(b), 2);
        QCOMPARE(sentTo(c), 1);
        QCOMPARE(harness->sent("PUT", u"/customers/demo-customer-10001"_qs).size(), 1);
        QVERIFY(cubit.state().pendingConsentChanges.isEmpty());
    }

    // The welcome SMS went out although the form showed no SMS box.
    void theWelcomeSmsGoesOnlyWhereItsBoxWasOffered_data()
    {
        QTest::addColumn<QStringList>("extensions");
        QTest::addColumn<bool>("smsTemplate");
        QTest::addColumn<int>("smsSent");
        QTest::newRow("no SMS extension") << QStringList {} << true << 0;
        QTest::newRow("extension without template") << QStringList { u"SMS"_qs } << false << 0;
        QTest::newRow("extension and template") << QStringList { u"SMS"_qs } << true << 1;
    }
    void theWelcomeSmsGoesOnlyWhereItsBoxWasOffered()
    {
        QFETCH(QStringList, extensions);
        QFETCH(bool, smsTemplate);
        QFETCH(int, smsSent);
        harness->withExtensions(extensions);
        // The mail setting is on as well and serves as the control: one e-mail must go out in
        // every row, so a missing SMS cannot be explained by notifications not being sent at all.
        harness->profile->appSettings = QJsonObject { { u"autoSendWelcomeSms"_qs, true },
            { u"autoSendWelcomeMail"_qs, true } };
        harness->applyProfile();
        harness->extras->welcomeSmsTemplate = smsTemplate;
        CustomerFormData form = newPerson(u"Welcome"_qs, u"+4790000002"_qs);
        form = form.copyWith({ .email = u"welcome@example.no"_qs });
        CustomerEditCubit cubit(harness->editRepositories(), form);
        // Whether an SMS template exists helps decide if the SMS is sent, so the submit waits
        // until the templates are loaded.
        QTRY_VERIFY(cubit.state().templates.isComplete());
        await(cubit.onFormSubmitted());
        QVERIFY(waitForSave(cubit));
        // The notifications have a state of their own and are waited for separately from the save.
        QTRY_VERIFY(cubit.state().sendNotificationsState.isComplete());
        int sms = 0;
        int email = 0;
        for (const auto &r : harness->sent("POST", u"/stores/demo-store/notifications"_qs)) {
            const QJsonObject body = CustomersHarness::bodyOf(r);
            if (body.value(u"messageType").toString() == u"SMS"_qs) {
                ++sms;
                QCOMPARE(body.value(u"templateType").toString(), u"SMS_WELCOME_CUSTOMER"_qs);
            } else {
                ++email;
            }
        }
        QCOMPARE(sms, smsSent);
        QCOMPARE(email, 1);
    }

    // A contract customer's limit was required but disabled for a seller,
    // who could then never save one.
    void aSellerSavesAContractCustomerAndItsLimitStays()
    {
        harness->withExtensions({ u"B2B"_qs });
        CustomerCreate create;
        create.customerType = CustomerTypeENUM::b2b;
        create.companyName = u"Kontrakt AS"_qs;
        create.creditLimit = 5000000;
        const Customer stored = await(harness->customers.createCustomer(create, tenant()));
        harness->signInSeller();
        CustomerEditCubit cubit(harness->editRepositories(), CustomerFormData::fromCustomer(stored),
            { .mayEditCreditTerms = false });
        cubit.onInternalNoteChanged(u"Called about the invoice"_qs);
        await(cubit.onFormSubmitted());
        QVERIFY(waitForSave(cubit));
        const auto puts = harness->sent("PUT", u"/customers/"_qs + stored.customerUid);
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = CustomersHarness::bodyOf(puts.first());
        // The limit and the payment terms must be absent from the body, not sent back unchanged.
        // The customer is then read again to show that leaving them out did not clear the stored
        // limit.
        QVERIFY(!body.value(u"credit").toObject().contains(u"limit"));
        QVERIFY(!body.contains(u"paymentTerms"));
        const Customer after = await(harness->customers.getCustomer(stored.customerUid, tenant()));
        QCOMPARE(after.credit.limit, 5000000);
        QCOMPARE(after.internalNote, u"Called about the invoice"_qs);
    }

    // The rule holds when the client is bypassed.
    void theStandInRefusesASellersCreditChange()
    {
        const Customer stored
            = await(harness->customers.getCustomer(u"demo-customer-10011"_qs, tenant()));
        harness->signInSeller();
        // Carries the stored limit and terms as they are and must be accepted: a seller may send
        // these values as long as they do not change. The two updates below each alter one value
        // of this copy, so a refusal can come from that value alone.
        CustomerUpdate same = CustomerUpdate::fromCustomer(stored);
        same.customerParentUid = stored.customerParentUid;
        QVERIFY(!failureOf(harness->customers.updateCustomer(same, stored.customerUid, tenant())));
        CustomerUpdate raised = same;
        raised.creditLimit = stored.credit.limit + 100000;
        expectRefusal(
            failureOf(harness->customers.updateCustomer(raised, stored.customerUid, tenant())),
            u"ErrForbidden"_qs, std::nullopt, 403);
        CustomerUpdate terms = same;
        terms.paymentTerms = stored.paymentTerms + 10;
        expectRefusal(
            failureOf(harness->customers.updateCustomer(terms, stored.customerUid, tenant())),
            u"ErrForbidden"_qs, std::nullopt, 403);
        // A new customer has no stored limit to compare with, so any limit a seller gives it here
        // is refused as well.
        CustomerCreate create;
        create.customerType = CustomerTypeENUM::b2b;
        create.companyName = u"Ny AS"_qs;
        create.creditLimit = 100;
        expectRefusal(failureOf(harness->customers.createCustomer(create, tenant())),
            u"ErrForbidden"_qs, std::nullopt, 403);
    }

    void theRegistryLookupTakesOnlyASingleHit_data()
    {
        // An empty company means that no single hit is expected. Two hits and none must then end
        // in the same way.
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("company");
        QTest::newRow("one hit") << QString::fromLatin1(standin::kRegistryOneHit)
                                 << u"Nordlys Elektro AS"_qs;
        QTest::newRow("two hits") << QString::fromLatin1(standin::kRegistryTwoHits) << QString();
        QTest::newRow("none") << u"111111111"_qs << QString();
    }
    void theRegistryLookupTakesOnlyASingleHit()
    {
        QFETCH(QString, vat);
        QFETCH(QString, company);
        harness->withExtensions({ u"COMPANY_REGISTRY"_qs });
        CustomerFormData form = CustomerFormData::fromPrefill({});
        CustomerEditCubit cubit(harness->editRepositories(), form);
        cubit.onCustomerTypeChanged(CustomerTypeENUM::company);
        // With the registry extension on, a new company cannot be saved until a lookup has
        // succeeded.
        QVERIFY(cubit.state().isMissingCompanyRegistryLookup());
        QVERIFY(!cubit.state().canSave());
        cubit.onVatNumberChanged(vat);
        await(cubit.onCompanyRegistryLookup());
        const auto &lookups = harness->sent("POST", u"/company-registry/lookup"_qs);
        QCOMPARE(lookups.size(), 1);
        QCOMPARE(CustomersHarness::bodyOf(lookups.first()).value(u"identifier").toString(), vat);
        // No country was entered in this form, so the NO that is sent comes from a default.
        QCOMPARE(
            CustomersHarness::bodyOf(lookups.first()).value(u"countryCode").toString(), u"NO"_qs);
        // Two hits give the same message as none, and the lookup still counts as missing, so the
        // form stays locked.
        if (company.isEmpty()) {
            QVERIFY(cubit.state().companyRegistryLookup.isError());
            QCOMPARE(cubit.state().companyRegistryLookup.error.value_or(QString()),
                t().companyRegistryLookupNoResult());
            QVERIFY(cubit.state().isMissingCompanyRegistryLookup());
        } else {
            QVERIFY(cubit.state().companyRegistryLookup.isComplete());
            // The single hit fills in the company name, and that is enough to unlock the save.
            QCOMPARE(cubit.state().formData.companyName.value_or(QString()), company);
            QVERIFY(!cubit.state().isMissingCompanyRegistryLookup());
            QVERIFY(cubit.state().canSave());
        }
    }

private:
    // Owned here and replaced for each row; null between cleanup and the next init.
    std::unique_ptr<CustomersHarness> harness;
};

// The moc file is included after this line because the Q_OBJECT class is declared in a source
// file, not in a header.
ZADU_TEST(TestCustomerEditCubit)
#include "test_customer_edit_cubit.moc"
