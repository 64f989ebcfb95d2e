/*
 * Drives the customer form from its first loads to its save, with each step emitted as a new
 * CustomerEditState. Opening loads the consents, the templates and the parent's name in turn, and
 * the small handlers at the end put edits into formData. A submit may first search for other
 * customers holding the same number, then save() creates or updates, the ledger number coming
 * last. Once a create is known to have succeeded, its customer is kept in the state, so a retry
 * finishes that customer instead of making another. The form may close during a wait, so steps
 * that go on using the cubit take a lifeGuard() before waiting and test it afterwards.
 */
#include "features/customers/customer_edit/customer_edit_cubit.h"

#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/handle_exception.h"
#include "data/repository/notification_repository.h"
#include "data/repository/template_repository.h"
#include "data/support/cubit/lost_answer.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>
#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcCustomerEdit, "zadu.features.customers", QtInfoMsg)

namespace {

// A list still loading or failed counts as having no template, so a welcome message is offered
// only once its template is known to exist.
bool hasTemplate(const AsyncData<QList<TransactionTemplateResponse>> &templates, const char *type)
{
    if (!templates.isComplete() || !templates.data)
        return false;
    for (const auto &each : *templates.data) {
        if (each.type == QLatin1StringView(type))
            return true;
    }
    return false;
}

// A missing text stays missing rather than becoming empty, so std::nullopt and "" still compare as
// different. Only surrounding blanks are evened out: " 123 " equals "123".
std::optional<QString> trimmed(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

// A step of the form's state: every emission returns the one-shot signals
// to idle and empty first.
CustomerEditState customerEditStepFrom(const CustomerEditState &now)
{
    CustomerEditState next = now;
    next.newCustomer = AsyncData<Customer>::idle();
    next.existingCustomersFound = {};
    return next;
}

// The step of an operation that shows in one field of the form's state.
template <class Field> auto customerEditFieldStep(Field CustomerEditState::*field)
{
    // The returned step is called with each stage of an operation, and each stage overwrites only
    // the chosen field, besides resetting the one-shot signals.
    return [field](const CustomerEditState &now, Field value) {
        CustomerEditState next = customerEditStepFrom(now);
        next.*field = std::move(value);
        return next;
    };
}

// The strings are taken by value because a coroutine keeps references as they are, and the
// caller's temporaries could be gone by the time it resumes.
QCoro::Task<> sendWelcomeMessage(NotificationRepository *notifications, MessageTypeENUM type,
    QString recipient, QString templateType, QString customerUid, QString store, QString tenant)
{
    NotificationCreateRequest r;
    r.messageType = type;
    r.recipient = std::move(recipient);
    r.templateType = std::move(templateType);
    r.customerUid = std::move(customerUid);
    co_await notifications->sendNotification(r, store, tenant);
}

} // namespace

bool CustomerEditState::hasChanges() const
{
    // Consent changes of an existing customer are held outside formData and have to be asked for
    // separately. Those of a new customer sit in formData.createConsents and show up in the
    // comparison.
    return !(formData == initialFormData) || !pendingConsentChanges.isEmpty();
}

bool CustomerEditState::isMissingCompanyRegistryLookup() const
{
    // A failed lookup counts as missing too, since only a complete one lifts the block. Private
    // customers, existing customers and tenants without the extension are never held up here.
    return formData.isNew() && shared_device::info().tenantHasCompanyRegistryExtension()
        && formData.isCompanyOrB2B() && !companyRegistryLookup.isComplete();
}

bool CustomerEditState::canSave() const
{
    if (isMissingCompanyRegistryLookup())
        return false;
    // A customer from an external source or an order address can be saved as it stands, without
    // the user having edited anything.
    return hasChanges() || formData.isExternal || formData.isFromOrderAddress;
}

bool CustomerEditState::isFormReady() const
{
    // A new customer has no accounting settings to wait for. For an existing one only a running
    // load holds the form back; a failed load lets it open.
    return formData.isNew() || !accountingConfig.isInProgress();
}

bool CustomerEditState::hasDefinedEmailTemplate() const
{
    return hasTemplate(templates, kWelcomeEmailTemplateType);
}

bool CustomerEditState::hasDefinedSmsTemplate() const
{
    return hasTemplate(templates, kWelcomeSmsTemplateType);
}

bool CustomerEditState::offersWelcomeSmsBox()
{
    return shared_device::info().tenantHasSMSExtension();
}

CustomerEditCubit::CustomerEditCubit(CustomerEditRepositories repositories,
    CustomerFormData formData, CustomerEditOptions options, QObject *parent)
    : Cubit(
        [&] {
            // The ledger number goes into formData before the two copies are taken. It is then
            // part of initialFormData as well, and an untouched number is not mistaken for an
            // edit.
            CustomerEditState s;
            if (options.accountingConfig)
                formData.ledgerNumber = options.accountingConfig->ledgerNumber;
            // Data kept from an earlier form fills only formData, while initialFormData stays the
            // customer as opened. What was typed before therefore still counts as a change and can
            // be saved.
            s.formData = options.keptFormData.value_or(formData);
            s.initialFormData = formData;
            s.pendingConsentChanges = options.keptConsentChanges;
            if (options.accountingConfig)
                s.accountingConfig
                    = AsyncData<AccountingConfigs>::complete(*options.accountingConfig);
            // A name already known spares loadParentCustomer() its request.
            if (!options.parentCustomerName.value_or(QString()).isEmpty())
                s.parentCustomerName = AsyncData<QString>::complete(*options.parentCustomerName);
            s.submitButtonText = options.submitButtonText;
            return s;
        }(),
        parent)
    , m_repositories(repositories)
    , m_mayEditCreditTerms(options.mayEditCreditTerms)
    , m_unansweredCreates(options.keptUnansweredCreates)
{
    if (options.startInit)
        startFlow(this, onInit());
}

void CustomerEditCubit::change(const CustomerFormChange &c)
{
    emitWith([&](CustomerEditState &s) { s.formData = s.formData.copyWith(c); });
}

QCoro::Task<> CustomerEditCubit::onInit()
{
    // The loads run one after another, and the outcome of one is not looked at before the next
    // starts. The guard has to be taken before the first wait, while the cubit surely exists.
    const auto alive = lifeGuard();
    co_await loadConsents();
    if (!alive)
        co_return;
    co_await loadTemplates();
    if (!alive)
        co_return;
    co_await loadParentCustomer();
}

QCoro::Task<> CustomerEditCubit::loadConsents()
{
    // The lambda holds the repository's address and the tenant instead of this, so it does not
    // reach into the cubit when the answer comes. A coroutine lambda reads its captures from the
    // closure, which must last as long as the coroutine; hence it is handed over to run().
    auto list = [consents = &m_repositories.consents,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<ConsentSchema>> {
        co_return (co_await consents->listConsents(tenant)).items;
    };
    co_await run<AsyncData<QList<ConsentSchema>>>(
        customerEditFieldStep(&CustomerEditState::consents), std::move(list));
}

QCoro::Task<> CustomerEditCubit::loadTemplates()
{
    using Templates = AsyncData<QList<TransactionTemplateResponse>>;
    auto list = [templates = &m_repositories.templates, tenant = shared_device::tenantUid()]()
        -> QCoro::Task<QList<TransactionTemplateResponse>> {
        co_return (co_await templates->listTransactionTemplates(tenant)).items;
    };
    co_await run<Templates>(customerEditFieldStep(&CustomerEditState::templates), std::move(list),
        [](CustomerEditState &s) {
            // A welcome message without its template cannot be sent.
            if (s.formData.sendWelcomeEmail && !s.hasDefinedEmailTemplate())
                s.formData = s.formData.copyWith({ .sendWelcomeEmail = false });
            if (s.formData.sendWelcomeSms && !s.hasDefinedSmsTemplate())
                s.formData = s.formData.copyWith({ .sendWelcomeSms = false });
        });
}

QCoro::Task<> CustomerEditCubit::loadParentCustomer()
{
    // Copied, as the form may name another parent while the request is under way. Without a parent
    // the name is reset, with a name at hand nothing is read, and otherwise the parent is fetched
    // for its display name.
    const QString parentUid = state().formData.customerParentUid;
    if (parentUid.isEmpty()) {
        emitWith([](CustomerEditState &s) { s.parentCustomerName = AsyncData<QString>::idle(); });
        co_return;
    }
    if (!state().parentCustomerName.data.value_or(QString()).isEmpty())
        co_return;
    auto read = [customers = &m_repositories.customers, parentUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QString> {
        co_return (co_await customers->getCustomer(parentUid, tenant)).displayName;
    };
    co_await run<AsyncData<QString>>(
        customerEditFieldStep(&CustomerEditState::parentCustomerName), std::move(read));
}

QCoro::Task<> CustomerEditCubit::onFormSubmitted(bool forceSubmit)
{
    // The save's own guard: a submit while one runs does nothing, whatever
    // else was emitted meanwhile.
    if (state().isSaving)
        co_return;
    const CustomerFormData &form = state().formData;
    // Companies and B2B customers are told apart by VAT number, others by mobile, so that is the
    // value searched for duplicates.
    const bool byVat = form.isCompanyOrB2B();
    const std::optional<QString> value = byVat ? form.vatNumber : form.mobile;
    const std::optional<QString> initial
        = byVat ? state().initialFormData.vatNumber : state().initialFormData.mobile;
    // The search is skipped when the user insists, when the value is unchanged or when there is
    // none. With "555" at opening and "555 " now, both trim to "555" and the save starts at once.
    if (forceSubmit || trimmed(value) == trimmed(initial) || value.value_or(QString()).isEmpty()) {
        co_await save();
        co_return;
    }
    // Dereferencing value is allowed here because a missing one was treated as empty above and has
    // already gone to save().
    auto search = [customers = &m_repositories.customers, query = *value,
                      tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Customer>> {
        co_return (co_await customers->searchCustomers(true, query, tenant)).items;
    };
    // Others holding the value stop the save and are offered instead; the
    // form's own customer is no other.
    bool othersFound = false;
    const bool searched = co_await run<AsyncData<QList<Customer>>>(
        [&othersFound](const CustomerEditState &now, AsyncData<QList<Customer>> hits) {
            CustomerEditState next = customerEditStepFrom(now);
            if (hits.isInProgress()) {
                // Set from the start of the search, this turns away a second submit through the
                // check at the top and stays set into the save when no others are found.
                next.isSaving = true;
                next.newCustomer = AsyncData<Customer>::inProgress();
                return next;
            }
            if (hits.isError()) {
                next.isSaving = false;
                next.newCustomer = AsyncData<Customer>::failed(hits.error.value_or(QString()));
                return next;
            }
            const QString own = now.formData.customerUid.value_or(QString());
            QList<Customer> others;
            for (const Customer &c : hits.data.value_or(QList<Customer> {})) {
                // A new customer has no uid yet, so every hit is another customer. For customer
                // "c1", hits c1 and c7 leave c7 and stop the save, while c1 alone lets it go on.
                if (own.isEmpty() || c.customerUid != own)
                    others << c;
            }
            if (others.isEmpty())
                return now; // the save goes on, still in progress
            othersFound = true;
            // The form is released again, so the user can pick one of the customers found or
            // submit once more with forceSubmit, which goes past the search.
            next.isSaving = false;
            next.existingCustomersFound = toWrapped(others);
            return next;
        },
        std::move(search));
    if (!searched || othersFound)
        co_return;
    co_await save();
}

namespace {

// The backend no longer takes the user's token and the silent sign-in was
// refused: the session ends, whatever the request was.
bool isSessionEndedFailure(const std::exception_ptr &failure)
{
    // An exception_ptr can be examined only by throwing it again and sorting it by type. 401 is
    // the HTTP status for a request whose credentials were not accepted; any other status, and any
    // other exception, counts as an ordinary failure.
    try {
        std::rethrow_exception(failure);
    } catch (const InvalidDeviceTokenException &) {
        return true;
    } catch (const VadiVoruDovAviviruvi &e) {
        return e.apiException().statusCode() == 401;
    } catch (const ApiException &e) {
        return e.statusCode() == 401;
    } catch (...) {
        return false;
    }
}

} // namespace

QCoro::Task<> CustomerEditCubit::save()
{
    co_await run<AsyncData<Customer>>(
        [](const CustomerEditState &now, AsyncData<Customer> saved) {
            // A save behind the duplicate guard shows in progress since its search.
            if (saved.isInProgress() && now.isSaving)
                return now;
            CustomerEditState next = customerEditStepFrom(now);
            // True only while the save runs, so success and failure alike open the form for
            // another submit.
            next.isSaving = saved.isInProgress();
            // A failed save keeps the consent changes not yet recorded, and the next attempt sends
            // them.
            if (saved.isComplete())
                next.pendingConsentChanges.clear();
            next.newCustomer = std::move(saved);
            return next;
        },
        [this] { return saveStepsOrSayTheSessionEnded(); });
}

QCoro::Task<Customer> CustomerEditCubit::saveStepsOrSayTheSessionEnded()
{
    try {
        co_return co_await saveSteps();
    } catch (...) {
        // Other failures pass on unchanged to run(), which shows them as the save's error. The
        // bare throw works only inside the handler.
        if (!isSessionEndedFailure(std::current_exception()))
            throw;
    }
    // Said as such, not as something that went wrong: what was typed is
    // kept for the next sign-in.
    throw OperationRefused(t().customerNotSavedSessionEnded());
}

// By hand: the customer form's save steps, run()'s operation, whose progress shows per step.
QCoro::Task<Customer> CustomerEditCubit::saveSteps()
{
    // Once the form is gone, what it saved is dropped: run() shows nothing
    // of it and reports no failure.
    const auto alive = lifeGuard();
    Customer saved;
    const auto &created = state().createdCustomer;
    // Example: the create gave uid "c9" and the ledger number then failed. The next submit finds
    // "c9" both in the form and in createdCustomer, so it finishes that customer and sends no
    // second create.
    const bool finishingCreate
        = created && state().formData.customerUid.value_or(QString()) == created->customerUid;
    if (finishingCreate) {
        // Created already: what is left is what came after the create,
        // the fields typed since among it.
        if (state().savedFormData && state().formData != *state().savedFormData) {
            // Taken before the wait, so a field typed during the update still differs from
            // savedFormData and goes out with the next save.
            const CustomerFormData sent = state().formData;
            saved = co_await updateCustomer();
            if (!alive)
                co_return saved;
            emitWith([&](CustomerEditState &s) {
                s.savedFormData = sent;
                s.newCustomer = AsyncData<Customer>::inProgress();
            });
        } else {
            // created refers into the state, so it is copied before the wait that follows, during
            // which the state is emitted anew.
            saved = *created;
            co_await applyPendingConsentChanges();
        }
    } else if (state().formData.isNew()) {
        saved = co_await createCustomer();
    } else {
        saved = co_await updateCustomer();
    }
    if (!alive)
        co_return saved;
    // Comes last because it needs the customer's uid, which a new customer has only after the
    // create. If it fails, the save fails, although the customer is already stored.
    co_await updateLedgerNumber(saved.customerUid);
    co_return saved;
}

// By hand: one of the customer form's save steps; the customer made shows before its messages go.
QCoro::Task<Customer> CustomerEditCubit::createCustomer()
{
    const auto alive = lifeGuard();
    // A copy of what is sent, as the user may go on typing during the request. It later becomes
    // savedFormData, against which a retry looks for newer edits.
    CustomerFormData sentForm = state().formData;
    CustomerCreate request = sentForm.toCustomerCreate();
    // Without the right to edit credit terms, a new customer starts with a limit of zero, whatever
    // the form holds. An update leaves the limit unset instead.
    if (!m_mayEditCreditTerms)
        request.creditLimit = 0;
    // What the boxes offered and showed ticked when the save began.
    const bool email = state().hasDefinedEmailTemplate() && state().formData.sendWelcomeEmail;
    const bool sms = CustomerEditState::offersWelcomeSmsBox() && state().hasDefinedSmsTemplate()
        && state().formData.sendWelcomeSms;
    // Each create sent is kept with those before it until one is known to
    // be made: a later one may look for the customer of any.
    QList<UnansweredCustomerCreate> underWay = m_unansweredCreates;
    // Example: create A got no answer, so m_unansweredCreates holds A. The next attempt makes this
    // list A and B, and either may turn out to be the customer that was made.
    underWay << UnansweredCustomerCreate { request, Clock::currentDateTime() };
    CustomerRepository *customers = &m_repositories.customers;
    const QString tenant = shared_device::tenantUid();
    auto note
        = [underWay](const std::optional<QList<UnansweredCustomerCreate>> &) { return underWay; };
    auto send = [customers, request, tenant] { return customers->createCustomer(request, tenant); };
    auto find = [customers, tenant](QList<UnansweredCustomerCreate> unanswered) {
        return customerMadeWithoutAnswer(customers, tenant, std::move(unanswered));
    };
    // Set just before the wait and cleared after it, so it holds a value only while a create is
    // under way.
    m_createsUnderWay = underWay;
    // Without earlier open creates it gets std::nullopt; otherwise it gets their list, which find
    // can look up at the backend.
    auto outcome = co_await sendOnce<Customer>(
        m_unansweredCreates.isEmpty() ? std::nullopt : std::optional(m_unansweredCreates),
        std::move(note), std::move(send), std::move(find));
    // The members below must not be touched once the cubit is gone. The customer returned is
    // dropped by saveSteps(), which tests its own guard.
    if (!alive)
        co_return outcome.made.value_or(Customer {});
    m_createsUnderWay.reset();
    // Stored before take(), which moves out of outcome, so the creates still open are remembered
    // for the next attempt.
    m_unansweredCreates = outcome.unanswered.value_or(QList<UnansweredCustomerCreate> {});
    if (outcome.found)
        qCInfo(lcCustomerEdit) << "Customer" << outcome.made->customerUid
                               << "was created although its answer was lost; taken as saved";
    const Customer customer = std::move(outcome).take();
    // From here on the form is this customer's: a retry never creates it again.
    emitWith([&](CustomerEditState &s) {
        s.createdCustomer = customer;
        s.formData.customerUid = customer.customerUid;
        // The copy gets the uid too. Otherwise it would differ from formData at every retry, and
        // saveSteps() would send an update with nothing new in it.
        sentForm.customerUid = customer.customerUid;
        s.savedFormData = sentForm;
        s.newCustomer = AsyncData<Customer>::inProgress();
    });
    co_await sendWelcomeNotifications(customer, email, sms);
    co_return customer;
}

// Looks for each unanswered create in turn and returns the first customer that matches one, or
// none. It works from its arguments alone, so the lookup does not depend on the form still being
// open.
QCoro::Task<std::optional<Customer>> CustomerEditCubit::customerMadeWithoutAnswer(
    CustomerRepository *customers, QString tenant, QList<UnansweredCustomerCreate> unanswered)
{
    // The backend's clock may run behind this one's.
    constexpr qint64 kClockDifferenceSecs = 10 * 60;
    const auto same = [](const QString &a, const QString &b) { return a.trimmed() == b.trimmed(); };
    for (const UnansweredCustomerCreate &each : unanswered) {
        const CustomerCreate &sent = each.sent;
        // The most particular value sent finds it; names alone search by
        // their words.
        bool exact = true;
        QString query = sent.mobile.trimmed();
        if (query.isEmpty())
            query = sent.email.trimmed();
        if (query.isEmpty())
            query = sent.vatNumber.trimmed();
        if (query.isEmpty()) {
            exact = false;
            // Empty name parts leave double blanks, which simplified() removes: "Nord", "" and
            // "Li" give "Nord Li". Words like these match loosely, so the comparison of the hits
            // below has to decide.
            query = QStringList { sent.companyName, sent.firstname, sent.lastname }
                        .join(u' ')
                        .simplified();
        }
        const CustomerListResponse found
            = co_await customers->searchCustomers(exact, query, tenant);
        for (const Customer &c : found.items) {
            // The texts must agree after trimming, and a type sent as unknown accepts any type.
            // The creation time tells the new customer from an older one with the same data: for a
            // create sent at 12:00 the limit is 11:50, so one made at 11:52 is taken and one from
            // 11:40 is not.
            if (same(c.firstname, sent.firstname) && same(c.lastname, sent.lastname)
                && same(c.companyName, sent.companyName) && same(c.email, sent.email)
                && same(c.mobile, sent.mobile) && same(c.vatNumber, sent.vatNumber)
                && (sent.customerType == CustomerTypeENUM::unknown
                    || c.customerType == sent.customerType)
                && c.createdAt.isValid()
                && c.createdAt >= each.sentAt.addSecs(-kClockDifferenceSecs))
                co_return c;
        }
    }
    co_return std::nullopt;
}

QCoro::Task<> CustomerEditCubit::sendWelcomeNotifications(Customer customer, bool email, bool sms)
{
    // Each message is a request of its own: none goes once the form is gone.
    auto send = [notifications = &m_repositories.notifications, alive = lifeGuard(), customer,
                    email, sms, store = shared_device::store().storeUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<> {
        // The e-mail goes first. If it fails, the exception leaves the lambda and the SMS is not
        // sent either.
        if (email && !customer.email.isEmpty()) {
            co_await sendWelcomeMessage(notifications, MessageTypeENUM::email, customer.email,
                QString::fromLatin1(kWelcomeEmailTemplateType), customer.customerUid, store,
                tenant);
            if (!alive)
                co_return;
        }
        if (sms && !customer.mobile.isEmpty())
            co_await sendWelcomeMessage(notifications, MessageTypeENUM::sms, customer.mobile,
                QString::fromLatin1(kWelcomeSmsTemplateType), customer.customerUid, store, tenant);
    };
    const auto alive = lifeGuard();
    const bool sent = co_await run<AsyncState<>>(
        [](const CustomerEditState &now, AsyncState<> sending) {
            CustomerEditState next = customerEditStepFrom(now);
            next.sendNotificationsState = std::move(sending);
            // The step has just reset newCustomer to idle, so it is set in progress again while
            // the save goes on.
            next.newCustomer = AsyncData<Customer>::inProgress();
            return next;
        },
        std::move(send));
    // The save goes on without its welcome messages; the failure is logged.
    if (!sent && alive && state().sendNotificationsState.isError())
        qCWarning(lcCustomerEdit).noquote()
            << QStringLiteral("Failed to send welcome notifications: ")
                + state().sendNotificationsState.error.value_or(QString());
}

QCoro::Task<Customer> CustomerEditCubit::updateCustomer()
{
    const auto alive = lifeGuard();
    // Consent changes go first: when one is refused, the exception leaves here and the customer's
    // own data is not sent.
    co_await applyPendingConsentChanges();
    if (!alive) // the form closed meanwhile; its save, gone too, drops this
        co_return Customer {};
    // Built only after the consents are recorded, so it carries the form as it stands by then.
    CustomerUpdate request = state().formData.toCustomerUpdate();
    if (!m_mayEditCreditTerms) {
        // Unset rather than zero, so that no new value is sent for terms the user may not edit.
        request.creditLimit.reset();
        request.paymentTerms.reset();
    }
    Customer updated = co_await m_repositories.customers.updateCustomer(
        request, state().formData.customerUid.value_or(QString()), shared_device::tenantUid());
    co_return updated;
}

QCoro::Task<> CustomerEditCubit::applyPendingConsentChanges()
{
    // A copy, because recordConsentChanges() removes entries from the state's list while it goes
    // through this one.
    const QList<PendingConsentChange> changes = state().pendingConsentChanges;
    if (changes.isEmpty())
        co_return;
    const auto alive = lifeGuard();
    // The refusal goes on to the save, which fails with it.
    std::exception_ptr refused;
    // run() turns a failure into state and a false result. The exception itself is brought out
    // through refused, since saveStepsOrSayTheSessionEnded() needs its type to recognise an ended
    // session.
    const bool recorded = co_await run<AsyncState<>>(
        [](const CustomerEditState &now, AsyncState<> recording) {
            CustomerEditState next = customerEditStepFrom(now);
            // On a refusal newCustomer stays idle here, because save() emits the failure once the
            // exception reaches it.
            if (!recording.isError())
                next.newCustomer = AsyncData<Customer>::inProgress();
            next.consentUpdateState = std::move(recording);
            return next;
        },
        [this, changes, customerUid = state().formData.customerUid.value_or(QString()),
            tenant = shared_device::tenantUid(),
            &refused] { return recordConsentChanges(changes, customerUid, tenant, &refused); });
    if (!recorded && alive && refused)
        std::rethrow_exception(refused);
}

// By hand: one of the customer form's save steps, whose progress shows per step.
QCoro::Task<> CustomerEditCubit::recordConsentChanges(QList<PendingConsentChange> changes,
    QString customerUid, QString tenant, std::exception_ptr *refused)
{
    const auto alive = lifeGuard();
    ConsentRepository *consents = &m_repositories.consents;
    // Sent one at a time, stopping at the first refusal. With A, B and C pending and B refused, A
    // has left the state's list, and a retry sends B and C.
    for (const PendingConsentChange &change : changes) {
        try {
            CustomerConsentChangeSchema body;
            body.status = change.status;
            body.source = change.source;
            co_await consents->addConsentChangeForCustomer(
                body, change.consentUid, customerUid, tenant);
        } catch (...) {
            *refused = std::current_exception();
            // Thrown on after being noted, so that run() also sees the failure and puts it into
            // consentUpdateState.
            throw;
        }
        if (!alive)
            co_return;
        // Accepted: a retry must not record it a second time.
        emitWith([&](CustomerEditState &s) {
            s.pendingConsentChanges.removeOne(change);
            s.newCustomer = AsyncData<Customer>::inProgress();
        });
    }
}

QCoro::Task<> CustomerEditCubit::updateLedgerNumber(QString customerUid)
{
    const auto &now = state().formData.ledgerNumber;
    const auto &before = state().initialFormData.ledgerNumber;
    // Missing and empty mean the same here, so going from no number to "" sends nothing. Clearing
    // "1500" does send, with an empty number.
    if (now == before
        || (now.value_or(QString()).isEmpty() && before.value_or(QString()).isEmpty()))
        co_return;
    AccountingConfigs config;
    config.ledgerNumber = now.value_or(QString());
    co_await m_repositories.accounting.updateAccountingConfigCustomer(
        config, customerUid, shared_device::store().storeUid, shared_device::tenantUid());
}

QCoro::Task<> CustomerEditCubit::onCompanyRegistryLookup()
{
    CompanyRegistryLookup lookup;
    lookup.identifier = state().formData.vatNumber.value_or(QString());
    lookup.countryCode = state().formData.countryCode.value_or(QString());
    auto look = [customers = &m_repositories.customers, lookup,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QList<Customer>> {
        co_return (co_await customers->companyRegistryLookup(lookup, tenant)).items;
    };
    // Only a single hit fills the form; none or several is no answer.
    co_await run<AsyncData<QList<Customer>>>(
        [](const CustomerEditState &now, AsyncData<QList<Customer>> found) {
            CustomerEditState next = customerEditStepFrom(now);
            if (found.isInProgress()) {
                next.companyRegistryLookup = AsyncState<>::inProgress();
            } else if (found.isError()) {
                next.companyRegistryLookup = AsyncState<>::failed(found.error.value_or(QString()));
            } else if (found.data && found.data->size() == 1) {
                // Completing the lookup is also what lets a new company be saved, see
                // isMissingCompanyRegistryLookup(). With no hit or with several the lookup ends as
                // failed and the save stays blocked.
                next.formData = CustomerFormData::fromCustomer(found.data->first());
                next.companyRegistryLookup = AsyncState<>::complete();
            } else {
                next.companyRegistryLookup
                    = AsyncState<>::failed(t().companyRegistryLookupNoResult());
            }
            return next;
        },
        std::move(look));
}

void CustomerEditCubit::onConsentStatusChanged(QString consentUid, QString source, bool status)
{
    // A new customer's consents travel inside the create request. An existing customer's wait in
    // pendingConsentChanges and are recorded by requests of their own during the save.
    if (state().formData.isNew()) {
        QList<CustomerCreateConsentSchema> list
            = state().formData.createConsents.value_or(QList<CustomerCreateConsentSchema> {});
        bool found = false;
        for (auto &entry : list) {
            if (entry.consentUid == consentUid) {
                // An entry already in the list takes only the new status and keeps the source it
                // was added with.
                entry = entry.copyWith(status);
                found = true;
                break;
            }
        }
        if (!found)
            list << CustomerCreateConsentSchema { consentUid, source, status };
        change({ .createConsents = list });
        return;
    }
    emitWith([&](CustomerEditState &s) {
        const PendingConsentChange next { consentUid, status, source };
        // One entry is kept for a consent: switched on and then off, it leaves a single change
        // with status false, so the save sends only the last choice.
        for (auto &pending : s.pendingConsentChanges) {
            if (pending.consentUid == consentUid) {
                pending = next;
                return;
            }
        }
        s.pendingConsentChanges << next;
    });
}

void CustomerEditCubit::onCustomerTypeChanged(CustomerTypeENUM type)
{
    emitWith([&](CustomerEditState &s) {
        CustomerFormChange c { .customerType = type };
        if (type != CustomerTypeENUM::company) {
            // Only a company keeps a parent. The empty string clears the uid, whereas a field left
            // out of the change stays as it is; uid and name go in one emission, so the form never
            // shows one without the other.
            c.customerParentUid = QString();
            s.parentCustomerName = AsyncData<QString>::idle();
        }
        s.formData = s.formData.copyWith(c);
    });
}

void CustomerEditCubit::onParentCustomerSelected(const Customer &customer)
{
    emitWith([&](CustomerEditState &s) {
        // Uid and name are set together, so the name chosen shows at once without a read of the
        // parent.
        s.formData = s.formData.copyWith({ .customerParentUid = customer.customerUid });
        s.parentCustomerName = AsyncData<QString>::complete(customer.displayName);
    });
}

void CustomerEditCubit::onParentCustomerCleared()
{
    emitWith([](CustomerEditState &s) {
        s.formData = s.formData.copyWith({ .customerParentUid = QString() });
        s.parentCustomerName = AsyncData<QString>::idle();
    });
}

void CustomerEditCubit::onCustomerGroupsChanged(const QList<CustomerGroup> &groups)
{
    QList<QString> uids;
    for (const auto &group : groups)
        uids << group.customerGroupUid;
    // The list replaces the former one as a whole, so an empty selection takes the customer out of
    // its groups.
    change({ .customerGroupUids = uids });
}

void CustomerEditCubit::onEhfEnabledChanged(bool enabled)
{
    change({ .ehf = CustomerEHFToggle::toggled(state().formData.ehf, enabled) });
}

void CustomerEditCubit::onEhfAddressChanged(const QString &address)
{
    const auto &ehf = state().formData.ehf;
    // An address typed while EHF is switched off is ignored. The check below then meets only the
    // case where no EHF setting exists, which has nowhere to keep the address and emits the state
    // without changing the form.
    if (ehf && !ehf->enabled)
        return;
    if (!ehf) {
        emitWith([](CustomerEditState &) {});
        return;
    }
    change({ .ehf = ehf->copyWith(address.trimmed()) });
}

void CustomerEditCubit::onSendWelcomeEmailChanged(bool value)
{
    change({ .sendWelcomeEmail = value });
}

void CustomerEditCubit::onSendWelcomeSmsChanged(bool value)
{
    change({ .sendWelcomeSms = value });
}
