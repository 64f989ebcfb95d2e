#include "features/customers/customer_edit/customer_edit_cubit.h"

#include "data/repository/accounting_repository.h"
#include "data/repository/consent_repository.h"
#include "data/repository/customer_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/template_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace {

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

std::optional<QString> trimmed(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

} // namespace

bool CustomerEditState::hasChanges() const
{
    return !(formData == initialFormData) || !pendingConsentChanges.isEmpty();
}

bool CustomerEditState::isMissingCompanyRegistryLookup() const
{
    return formData.isNew() && shared_device::info().tenantHasCompanyRegistryExtension()
        && formData.isCompanyOrB2B() && !companyRegistryLookup.isComplete();
}

bool CustomerEditState::canSave() const
{
    if (isMissingCompanyRegistryLookup())
        return false;
    return hasChanges() || formData.isExternal || formData.isFromOrderAddress;
}

bool CustomerEditState::isFormReady() const
{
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
            CustomerEditState s;
            if (options.accountingConfig)
                formData.ledgerNumber = options.accountingConfig->ledgerNumber;
            s.formData = formData;
            s.initialFormData = formData;
            if (options.accountingConfig)
                s.accountingConfig
                    = AsyncData<AccountingConfigs>::complete(*options.accountingConfig);
            if (!options.parentCustomerName.value_or(QString()).isEmpty())
                s.parentCustomerName = AsyncData<QString>::complete(*options.parentCustomerName);
            s.submitButtonText = options.submitButtonText;
            return s;
        }(),
        parent)
    , m_repositories(repositories)
    , m_mayEditCreditTerms(options.mayEditCreditTerms)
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
    const auto alive = lifeGuard();
    emitWith(
        [](CustomerEditState &s) { s.consents = AsyncData<QList<ConsentSchema>>::inProgress(); });
    try {
        auto list = co_await m_repositories.consents.listConsents(shared_device::tenantUid());
        if (alive)
            emitWith([&](CustomerEditState &s) {
                s.consents = AsyncData<QList<ConsentSchema>>::complete(list.items);
            });
    } catch (...) {
        if (alive) {
            const QString message = exceptionMessage(std::current_exception());
            emitWith([&](CustomerEditState &s) {
                s.consents = AsyncData<QList<ConsentSchema>>::failed(message);
            });
        }
    }
}

QCoro::Task<> CustomerEditCubit::loadTemplates()
{
    const auto alive = lifeGuard();
    using Templates = AsyncData<QList<TransactionTemplateResponse>>;
    emitWith([](CustomerEditState &s) { s.templates = Templates::inProgress(); });
    try {
        auto list = co_await m_repositories.templates.listTransactionTemplates(
            shared_device::tenantUid());
        if (!alive)
            co_return;
        emitWith([&](CustomerEditState &s) {
            s.templates = Templates::complete(list.items);
            // A welcome message without its template cannot be sent.
            if (s.formData.sendWelcomeEmail && !s.hasDefinedEmailTemplate())
                s.formData = s.formData.copyWith({ .sendWelcomeEmail = false });
            if (s.formData.sendWelcomeSms && !s.hasDefinedSmsTemplate())
                s.formData = s.formData.copyWith({ .sendWelcomeSms = false });
        });
    } catch (...) {
        if (alive) {
            const QString message = exceptionMessage(std::current_exception());
            emitWith([&](CustomerEditState &s) { s.templates = Templates::failed(message); });
        }
    }
}

QCoro::Task<> CustomerEditCubit::loadParentCustomer()
{
    const auto alive = lifeGuard();
    const QString parentUid = state().formData.customerParentUid;
    if (parentUid.isEmpty()) {
        emitWith([](CustomerEditState &s) { s.parentCustomerName = AsyncData<QString>::idle(); });
        co_return;
    }
    if (!state().parentCustomerName.data.value_or(QString()).isEmpty())
        co_return;
    emitWith([](CustomerEditState &s) { s.parentCustomerName = AsyncData<QString>::inProgress(); });
    try {
        const Customer parent
            = co_await m_repositories.customers.getCustomer(parentUid, shared_device::tenantUid());
        if (alive)
            emitWith([&](CustomerEditState &s) {
                s.parentCustomerName = AsyncData<QString>::complete(parent.displayName);
            });
    } catch (...) {
        if (alive) {
            const QString message = exceptionMessage(std::current_exception());
            emitWith([&](CustomerEditState &s) {
                s.parentCustomerName = AsyncData<QString>::failed(message);
            });
        }
    }
}

void CustomerEditCubit::failSave(const QString &message)
{
    emitWith([&](CustomerEditState &s) {
        s.isSaving = false;
        s.newCustomer = AsyncData<Customer>::failed(message);
    });
}

QCoro::Task<> CustomerEditCubit::onFormSubmitted(bool forceSubmit)
{
    // The save's own guard: a submit while one runs does nothing, whatever
    // else was emitted meanwhile.
    if (state().isSaving)
        co_return;
    const auto alive = lifeGuard();
    emitWith([](CustomerEditState &s) {
        s.isSaving = true;
        s.newCustomer = AsyncData<Customer>::inProgress();
    });
    const CustomerFormData &form = state().formData;
    const bool byVat = form.isCompanyOrB2B();
    const std::optional<QString> value = byVat ? form.vatNumber : form.mobile;
    const std::optional<QString> initial
        = byVat ? state().initialFormData.vatNumber : state().initialFormData.mobile;
    if (!forceSubmit && trimmed(value) != trimmed(initial)
        && !value.value_or(QString()).isEmpty()) {
        QList<Customer> others;
        try {
            const auto found = co_await m_repositories.customers.searchCustomers(
                true, *value, shared_device::tenantUid());
            if (!alive)
                co_return;
            const QString own = state().formData.customerUid.value_or(QString());
            for (const Customer &c : found.items) {
                if (own.isEmpty() || c.customerUid != own)
                    others << c;
            }
        } catch (...) {
            if (alive)
                failSave(exceptionMessage(std::current_exception()));
            co_return;
        }
        if (!others.isEmpty()) {
            emitWith([&](CustomerEditState &s) {
                s.isSaving = false;
                s.existingCustomersFound = toWrapped(others);
            });
            co_return;
        }
    }
    co_await save();
}

QCoro::Task<> CustomerEditCubit::save()
{
    const auto alive = lifeGuard();
    try {
        Customer saved;
        const auto &created = state().createdCustomer;
        const bool finishingCreate
            = created && state().formData.customerUid.value_or(QString()) == created->customerUid;
        if (finishingCreate) {
            // Created already: what is left is what came after the create,
            // the fields typed since among it.
            if (state().savedFormData && state().formData != *state().savedFormData) {
                const CustomerFormData sent = state().formData;
                saved = co_await updateCustomer();
                if (!alive)
                    co_return;
                emitWith([&](CustomerEditState &s) {
                    s.savedFormData = sent;
                    s.newCustomer = AsyncData<Customer>::inProgress();
                });
            } else {
                saved = *created;
                co_await applyPendingConsentChanges();
            }
        } else if (state().formData.isNew()) {
            saved = co_await createCustomer();
        } else {
            saved = co_await updateCustomer();
        }
        if (!alive)
            co_return;
        co_await updateLedgerNumber(saved.customerUid);
        if (!alive)
            co_return;
        emitWith([&](CustomerEditState &s) {
            s.isSaving = false;
            s.newCustomer = AsyncData<Customer>::complete(saved);
            s.pendingConsentChanges.clear();
        });
    } catch (...) {
        if (alive)
            failSave(exceptionMessage(std::current_exception()));
    }
}

QCoro::Task<Customer> CustomerEditCubit::createCustomer()
{
    const auto alive = lifeGuard();
    CustomerFormData sentForm = state().formData;
    CustomerCreate request = sentForm.toCustomerCreate();
    if (!m_mayEditCreditTerms)
        request.creditLimit = 0;
    // What the boxes offered and showed ticked when the save began.
    const bool email = state().hasDefinedEmailTemplate() && state().formData.sendWelcomeEmail;
    const bool sms = CustomerEditState::offersWelcomeSmsBox() && state().hasDefinedSmsTemplate()
        && state().formData.sendWelcomeSms;
    Customer customer
        = co_await m_repositories.customers.createCustomer(request, shared_device::tenantUid());
    if (!alive)
        co_return customer;
    // From here on the form is this customer's: a retry never creates it again.
    emitWith([&](CustomerEditState &s) {
        s.createdCustomer = customer;
        s.formData.customerUid = customer.customerUid;
        sentForm.customerUid = customer.customerUid;
        s.savedFormData = sentForm;
        s.newCustomer = AsyncData<Customer>::inProgress();
    });
    co_await sendWelcomeNotifications(customer, email, sms);
    co_return customer;
}

QCoro::Task<> CustomerEditCubit::sendWelcomeNotification(MessageTypeENUM type, QString recipient,
    QString templateType, QString customerUid, QString store, QString tenant)
{
    NotificationCreateRequest r;
    r.messageType = type;
    r.recipient = std::move(recipient);
    r.templateType = std::move(templateType);
    r.customerUid = std::move(customerUid);
    co_await m_repositories.notifications.sendNotification(r, store, tenant);
}

QCoro::Task<> CustomerEditCubit::sendWelcomeNotifications(Customer customer, bool email, bool sms)
{
    const auto alive = lifeGuard();
    emitWith([](CustomerEditState &s) {
        s.sendNotificationsState = AsyncState<>::inProgress();
        s.newCustomer = AsyncData<Customer>::inProgress();
    });
    try {
        const QString store = shared_device::store().storeUid;
        const QString tenant = shared_device::tenantUid();
        if (email && !customer.email.isEmpty()) {
            co_await sendWelcomeNotification(MessageTypeENUM::email, customer.email,
                QString::fromLatin1(kWelcomeEmailTemplateType), customer.customerUid, store,
                tenant);
            if (!alive)
                co_return;
        }
        if (sms && !customer.mobile.isEmpty()) {
            co_await sendWelcomeNotification(MessageTypeENUM::sms, customer.mobile,
                QString::fromLatin1(kWelcomeSmsTemplateType), customer.customerUid, store, tenant);
            if (!alive)
                co_return;
        }
        emitWith([](CustomerEditState &s) {
            s.sendNotificationsState = AsyncState<>::complete();
            s.newCustomer = AsyncData<Customer>::inProgress();
        });
    } catch (...) {
        if (!alive)
            co_return;
        const QString message = exceptionMessage(std::current_exception());
        qWarning().noquote() << QStringLiteral("Failed to send welcome notifications: ") + message;
        emitWith([&](CustomerEditState &s) {
            s.sendNotificationsState = AsyncState<>::failed(message);
            s.newCustomer = AsyncData<Customer>::inProgress();
        });
    }
}

QCoro::Task<Customer> CustomerEditCubit::updateCustomer()
{
    const auto alive = lifeGuard();
    co_await applyPendingConsentChanges();
    if (!alive) // the form closed meanwhile; its caller, gone too, drops this
        throw std::runtime_error("the customer form was closed");
    CustomerUpdate request = state().formData.toCustomerUpdate();
    if (!m_mayEditCreditTerms) {
        request.creditLimit.reset();
        request.paymentTerms.reset();
    }
    Customer updated = co_await m_repositories.customers.updateCustomer(
        request, state().formData.customerUid.value_or(QString()), shared_device::tenantUid());
    co_return updated;
}

QCoro::Task<> CustomerEditCubit::applyPendingConsentChanges()
{
    const auto alive = lifeGuard();
    const QList<PendingConsentChange> changes = state().pendingConsentChanges;
    if (changes.isEmpty())
        co_return;
    emitWith([](CustomerEditState &s) {
        s.consentUpdateState = AsyncState<>::inProgress();
        s.newCustomer = AsyncData<Customer>::inProgress();
    });
    const QString customerUid = state().formData.customerUid.value_or(QString());
    const QString tenant = shared_device::tenantUid();
    for (const PendingConsentChange &change : changes) {
        try {
            CustomerConsentChangeSchema body;
            body.status = change.status;
            body.source = change.source;
            co_await m_repositories.consents.addConsentChangeForCustomer(
                body, change.consentUid, customerUid, tenant);
        } catch (...) {
            if (alive) {
                const QString message = exceptionMessage(std::current_exception());
                emitWith([&](CustomerEditState &s) {
                    s.consentUpdateState = AsyncState<>::failed(message);
                });
            }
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
    emitWith([](CustomerEditState &s) {
        s.consentUpdateState = AsyncState<>::complete();
        s.newCustomer = AsyncData<Customer>::inProgress();
    });
}

QCoro::Task<> CustomerEditCubit::updateLedgerNumber(QString customerUid)
{
    const auto &now = state().formData.ledgerNumber;
    const auto &before = state().initialFormData.ledgerNumber;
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
    const auto alive = lifeGuard();
    emitWith([](CustomerEditState &s) { s.companyRegistryLookup = AsyncState<>::inProgress(); });
    CompanyRegistryLookup lookup;
    lookup.identifier = state().formData.vatNumber.value_or(QString());
    lookup.countryCode = state().formData.countryCode.value_or(QString());
    try {
        const auto found = co_await m_repositories.customers.companyRegistryLookup(
            lookup, shared_device::tenantUid());
        if (!alive)
            co_return;
        if (found.items.size() == 1) {
            const Customer hit = found.items.first();
            emitWith([&](CustomerEditState &s) {
                s.formData = CustomerFormData::fromCustomer(hit);
                s.companyRegistryLookup = AsyncState<>::complete();
            });
        } else {
            emitWith([](CustomerEditState &s) {
                s.companyRegistryLookup = AsyncState<>::failed(t().companyRegistryLookupNoResult());
            });
        }
    } catch (...) {
        if (alive) {
            const QString message = exceptionMessage(std::current_exception());
            emitWith([&](CustomerEditState &s) {
                s.companyRegistryLookup = AsyncState<>::failed(message);
            });
        }
    }
}

void CustomerEditCubit::onConsentStatusChanged(QString consentUid, QString source, bool status)
{
    if (state().formData.isNew()) {
        QList<CustomerCreateConsentSchema> list
            = state().formData.createConsents.value_or(QList<CustomerCreateConsentSchema> {});
        bool found = false;
        for (auto &entry : list) {
            if (entry.consentUid == consentUid) {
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
            c.customerParentUid = QString();
            s.parentCustomerName = AsyncData<QString>::idle();
        }
        s.formData = s.formData.copyWith(c);
    });
}

void CustomerEditCubit::onParentCustomerSelected(const Customer &customer)
{
    emitWith([&](CustomerEditState &s) {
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
    change({ .customerGroupUids = uids });
}

void CustomerEditCubit::onEhfEnabledChanged(bool enabled)
{
    change({ .ehf = CustomerEHFToggle::toggled(state().formData.ehf, enabled) });
}

void CustomerEditCubit::onEhfAddressChanged(const QString &address)
{
    const auto &ehf = state().formData.ehf;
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
