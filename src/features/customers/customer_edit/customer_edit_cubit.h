#pragma once
// The state of one customer form while its dialog is open: what the form
// needs loaded (consent types, message templates, the primary customer's
// name), every field change, the company-registry lookup, consent choices,
// and the save behind the duplicate guard: a new customer is created with
// its consents inside and gets its welcome messages; an existing one gets
// its pending consent changes, then the update; the store's ledger number
// comes last in both.
//
// Every emission is built from the state current at that moment. `newCustomer`
// and `existingCustomersFound` are one-shot signals for the form: any other
// emission returns them to idle and empty. Whether a save runs is kept apart
// from them (`isSaving`), so a load finishing during a save cannot reopen
// the door to a second one.
//
// A save is never repeated in part: a customer created before a later step
// failed stays the form's customer (its uid in the form data, its welcome
// messages counted as sent), and each consent change the backend accepted
// is dropped from the pending ones at once. A retry after such a create
// sends what is left: the pending consents, an update of the form when it
// was edited since the create (never a second create), the ledger number.

#include "data/models/customers/customer_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/support/async/async_data.h"
#include "data/support/async/wrapped.h"
#include "data/support/cubit/cubit.h"
#include "features/customers/customer_edit/customer_form_data.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>

#include <exception>
#include <optional>

class AccountingRepository;
class ConsentRepository;
class CustomerRepository;
class NotificationRepository;
class TemplateRepository;

struct PendingConsentChange {
    QString consentUid;
    bool status = false;
    QString source;
    bool operator==(const PendingConsentChange &) const = default;
};

inline constexpr const char *kWelcomeEmailTemplateType = "EMAIL_WELCOME_CUSTOMER";
inline constexpr const char *kWelcomeSmsTemplateType = "SMS_WELCOME_CUSTOMER";

struct CustomerEditState {
    CustomerFormData formData = {};
    CustomerFormData initialFormData = {};
    AsyncData<Customer> newCustomer = {};
    Wrapped<QList<Customer>> existingCustomersFound = {};
    AsyncData<AccountingConfigs> accountingConfig = {};
    AsyncData<QList<ConsentSchema>> consents = {};
    AsyncState<> consentUpdateState = {};
    QList<PendingConsentChange> pendingConsentChanges = {};
    AsyncState<> sendNotificationsState = {};
    AsyncData<QList<TransactionTemplateResponse>> templates = {};
    AsyncData<QString> parentCustomerName = {};
    AsyncState<> companyRegistryLookup = {};
    std::optional<QString> submitButtonText = {};
    // A save runs, from the submit until its own result arrives.
    bool isSaving = false;
    // The customer this form created, once the create went through, and
    // the form as the backend holds it since (what was created, or last
    // updated on a retry).
    std::optional<Customer> createdCustomer = {};
    std::optional<CustomerFormData> savedFormData = {};

    bool operator==(const CustomerEditState &) const = default;

    bool hasChanges() const;
    bool isMissingCompanyRegistryLookup() const;
    bool canSave() const;
    bool isFormReady() const;
    bool hasDefinedEmailTemplate() const;
    bool hasDefinedSmsTemplate() const;
    // The welcome boxes the form offers: the e-mail box always (enabled with
    // its template), the SMS box only with the tenant's SMS extension.
    static bool offersWelcomeSmsBox();
};

struct CustomerEditRepositories {
    CustomerRepository &customers;
    ConsentRepository &consents;
    NotificationRepository &notifications;
    TemplateRepository &templates;
    AccountingRepository &accounting;
};

// A create that got no answer, or one the form stopped waiting for (the
// session ended with it under way): it may have made the customer, so the
// next save of the same form looks for it before it sends another.
struct UnansweredCustomerCreate {
    CustomerCreate sent;
    QDateTime sentAt;
    bool operator==(const UnansweredCustomerCreate &) const = default;
};

struct CustomerEditOptions {
    std::optional<AccountingConfigs> accountingConfig = {};
    std::optional<QString> parentCustomerName = {};
    std::optional<QString> submitButtonText = {};
    // Credit limit and payment terms are the tenant administrator's: for any
    // other user they are left out of the requests, so the stored ones stay.
    bool mayEditCreditTerms = false;
    // onInit is started at construction unless switched off (tests that
    // drive the loads themselves).
    bool startInit = true;
    // What was typed into a form that went away with its session: the form
    // starts with it, changed from the form data given.
    std::optional<CustomerFormData> keptFormData = {};
    QList<PendingConsentChange> keptConsentChanges = {};
    QList<UnansweredCustomerCreate> keptUnansweredCreates = {};
};

class CustomerEditCubit : public Cubit<CustomerEditState> {
    Q_OBJECT
public:
    CustomerEditCubit(CustomerEditRepositories repositories, CustomerFormData formData,
        CustomerEditOptions options = {}, QObject *parent = nullptr);

    bool mayEditCreditTerms() const { return m_mayEditCreditTerms; }
    // The creates that may have made this form's customer unseen, the one
    // under way among them: what a form kept past its session carries.
    QList<UnansweredCustomerCreate> unansweredCreates() const
    {
        return m_createsUnderWay.value_or(m_unansweredCreates);
    }

    QCoro::Task<> onInit();
    QCoro::Task<> onFormSubmitted(bool forceSubmit = false);
    QCoro::Task<> onCompanyRegistryLookup();
    void onConsentStatusChanged(QString consentUid, QString source, bool status);
    void onCustomerTypeChanged(CustomerTypeENUM type);
    void onParentCustomerSelected(const Customer &customer);
    void onParentCustomerCleared();
    void onCustomerGroupsChanged(const QList<CustomerGroup> &groups);
    void onEhfEnabledChanged(bool enabled);
    void onEhfAddressChanged(const QString &address);
    void onSendWelcomeEmailChanged(bool value);
    void onSendWelcomeSmsChanged(bool value);

    void onFirstnameChanged(const QString &text) { change({ .firstname = text }); }
    void onLastnameChanged(const QString &text) { change({ .lastname = text }); }
    void onCompanyNameChanged(const QString &text) { change({ .companyName = text }); }
    void onVatNumberChanged(const QString &text) { change({ .vatNumber = text }); }
    void onMobileChanged(const QString &text) { change({ .mobile = text }); }
    void onEmailChanged(const QString &text) { change({ .email = text }); }
    void onAddressChanged(const QString &text) { change({ .address = text }); }
    void onPostalCodeChanged(const QString &text) { change({ .postalCode = text }); }
    void onCityChanged(const QString &text) { change({ .city = text }); }
    void onCountryChanged(const QString &code) { change({ .countryCode = code }); }
    void onLedgerNumberChanged(const QString &text) { change({ .ledgerNumber = text }); }
    void onInternalNoteChanged(const QString &text) { change({ .internalNote = text }); }
    void onCreditLimitChanged(qint64 hundredths) { change({ .creditLimit = hundredths }); }
    void onPaymentTermsChanged(qint64 days) { change({ .paymentTerms = days }); }

private:
    // The state with the one-shot signals cleared, then `edit` applied.
    template <class Edit> void emitWith(Edit edit)
    {
        CustomerEditState next = state();
        next.newCustomer = AsyncData<Customer>::idle();
        next.existingCustomersFound = {};
        edit(next);
        emitState(std::move(next));
    }
    void change(const CustomerFormChange &change);

    QCoro::Task<> loadConsents();
    QCoro::Task<> loadTemplates();
    QCoro::Task<> loadParentCustomer();
    QCoro::Task<> save();
    // The save's requests in turn; each step reads and writes the form
    // under its own guard.
    QCoro::Task<Customer> saveSteps();
    QCoro::Task<Customer> saveStepsOrSayTheSessionEnded();
    QCoro::Task<Customer> createCustomer();
    // A create that got no answer may have been made: before the form sends
    // another, the customer it made is looked for, and taken as the one
    // created. The look fails with its own failure.
    static QCoro::Task<std::optional<Customer>> customerMadeWithoutAnswer(
        CustomerRepository *customers, QString tenant, QList<UnansweredCustomerCreate> unanswered);
    QCoro::Task<Customer> updateCustomer();
    QCoro::Task<> sendWelcomeNotifications(Customer customer, bool email, bool sms);
    QCoro::Task<> applyPendingConsentChanges();
    // Each accepted change leaves the pending ones at once; a refusal is
    // kept in refused and thrown on.
    QCoro::Task<> recordConsentChanges(QList<PendingConsentChange> changes, QString customerUid,
        QString tenant, std::exception_ptr *refused);
    QCoro::Task<> updateLedgerNumber(QString customerUid);

    CustomerEditRepositories m_repositories;
    bool m_mayEditCreditTerms;
    QList<UnansweredCustomerCreate> m_unansweredCreates;
    // Those known while a create is under way, it among them.
    std::optional<QList<UnansweredCustomerCreate>> m_createsUnderWay;
};
