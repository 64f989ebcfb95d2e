#pragma once
// The customer card's state: the customer with its accounting configuration
// in this store, its groups (read one at a time, in the customer's order),
// its parent's name, and one operation state per card action.
//
// Operation states are one-shot: every emission that does not name one puts
// it back to idle, so a completion or an error is seen in exactly one state
// and its banner shows once. Loaded data stays until replaced.
//
// Two rules keep what the card reports right while operations overlap:
// - once the card changed the customer, `hasUpdatedCustomer` stays true for
//   the card's life (a later reload that finds nothing new does not undo the
//   report of a deleted address or contact);
// - every reload has a run number, and the answer of a reload that a later
//   one superseded is dropped, so an older customer never replaces a newer.
//
//   auto *cubit = new CustomerInfoCubit(repositories, uid, notOnOpenOrder, this);
//   connect(cubit, &CubitBase::stateChanged, this, &Card::render);

#include "data/models/customers/customer_model.h"
#include "data/models/customers/customer_request_model.h"
#include "data/models/orders/order_consent_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class AccountingRepository;
class CustomerGroupRepository;
class CustomerRepository;

struct CustomerInfoState {
    AsyncData<Customer> customer = {};
    AsyncData<AccountingConfigs> accountingConfig = {};
    QList<CustomerGroup> customerGroups = {};
    AsyncData<CustomerLoyaltyPoints> customerLoyaltyPoints = {};
    // Data: the deleted customer's display name.
    AsyncState<QString> customerDeleteState = {};
    AsyncState<> customerMembershipLabelPrintState = {};
    AsyncState<CustomerExtensionCodeENUM> customerExtensionAddState = {};
    // Data: the deleted contact's display name.
    AsyncState<QString> customerContactDeleteState = {};
    AsyncState<> customerAddressDeleteState = {};
    AsyncState<CustomerGroup> addCustomerToCustomerGroup = {};
    AsyncState<CustomerGroup> removeCustomerFromCustomerGroup = {};
    AsyncState<QString> childCustomerRemoveState = {};
    // Idle while the customer has no parent.
    AsyncData<QString> parentCustomerName = {};
    // False when the card shows the customer of the open sale order (fixed
    // when the card opened): such a customer cannot be deleted from here.
    bool isCustomerNotOnOpenOrder = true;
    bool hasUpdatedCustomer = false;

    bool operator==(const CustomerInfoState &) const = default;

    // The loaded customer, none before it loaded.
    const Customer *loaded() const { return customer.data ? &*customer.data : nullptr; }
    bool customerHasContactWithExtension(CustomerExtensionCodeENUM code) const;
    // Oldest first.
    QList<CustomerContact> contacts() const;
};

// What one emission replaces; the operation states not named go back to idle.
struct CustomerInfoChange {
    std::optional<AsyncData<Customer>> customer = {};
    std::optional<AsyncData<AccountingConfigs>> accountingConfig = {};
    std::optional<QList<CustomerGroup>> customerGroups = {};
    std::optional<AsyncData<CustomerLoyaltyPoints>> customerLoyaltyPoints = {};
    std::optional<AsyncState<QString>> customerDeleteState = {};
    std::optional<AsyncState<>> customerMembershipLabelPrintState = {};
    std::optional<AsyncState<CustomerExtensionCodeENUM>> customerExtensionAddState = {};
    std::optional<AsyncState<QString>> customerContactDeleteState = {};
    std::optional<AsyncState<>> customerAddressDeleteState = {};
    std::optional<AsyncState<CustomerGroup>> addCustomerToCustomerGroup = {};
    std::optional<AsyncState<CustomerGroup>> removeCustomerFromCustomerGroup = {};
    std::optional<AsyncState<QString>> childCustomerRemoveState = {};
    std::optional<AsyncData<QString>> parentCustomerName = {};
    std::optional<bool> hasUpdatedCustomer = {};
};

CustomerInfoState copyWith(const CustomerInfoState &state, const CustomerInfoChange &change);

struct CustomerInfoRepositories {
    AccountingRepository &accounting;
    CustomerGroupRepository &customerGroups;
    CustomerRepository &customers;
};

struct CustomerInfoOptions {
    bool isCustomerNotOnOpenOrder = true;
    // onInit is started at construction unless switched off (tests that
    // drive the loads themselves).
    bool startInit = true;
    // A card over data already at hand (the screens step): no load starts.
    std::optional<CustomerInfoState> initialState = {};
};

class CustomerInfoCubit : public Cubit<CustomerInfoState> {
    Q_OBJECT
public:
    CustomerInfoCubit(CustomerInfoRepositories repositories, QString customerUid,
        CustomerInfoOptions options = {}, QObject *parent = nullptr);

    const QString &customerUid() const { return m_customerUid; }

    QCoro::Task<> onInit();
    QCoro::Task<> onRefresh();

    QCoro::Task<> onActivateExtension(CustomerExtensionCodeENUM code);
    QCoro::Task<> onDeleteCustomer();
    QCoro::Task<> onPrintMembershipLabel();
    QCoro::Task<> onDeleteAddress(CustomerAddress address);
    QCoro::Task<> onDeleteContact(CustomerContact contact);
    // Detaches a department: its own stored values with an empty parent.
    // The card's customer is not reloaded (the parent does not change).
    QCoro::Task<> onRemoveChildCustomer(Customer child);
    // Idle without a loyalty id, so no read is made.
    QCoro::Task<> onRefreshCustomerLoyaltyPoints();
    QCoro::Task<> onAddCustomerToCustomerGroup(CustomerGroup group);
    QCoro::Task<> onRemoveCustomerFromCustomerGroup(CustomerGroup group);

private:
    struct Loaded {
        Customer customer;
        AccountingConfigs accounting;
        QList<CustomerGroup> groups;
    };
    void change(const CustomerInfoChange &c) { emitState(copyWith(state(), c)); }
    // The customer with its accounting configuration and (when asked) its
    // groups, one group read at a time.
    QCoro::Task<Loaded> load(bool withGroups);
    QCoro::Task<> loadParentName(QString parentUid, int run);
    // The reload that a deletion ends with: onSuccess gets the reloaded
    // customer (unless a later reload superseded this one), onFailure the
    // failure's text in its operation state.
    QCoro::Task<> reloadAfter(CustomerInfoChange onSuccess, CustomerInfoChange onFailure);
    bool isCurrent(int run) const { return run == m_run; }
    // Adding to and removing from a group: which uid list of the request
    // holds this customer, and which operation state reports it.
    QCoro::Task<> changeMembership(CustomerGroup group,
        QList<QString> CustomerGroupCustomersUpdate::*uids,
        std::optional<AsyncState<CustomerGroup>> CustomerInfoChange::*operation);

    CustomerInfoRepositories m_repositories;
    QString m_customerUid;
    // By hand: one load sets two fields, then the parent's name (not a LatestRequest).
    int m_run = 0;
};

// The card's keys as one-time pulses, so that a tab sees a second press of
// the same key again.

class CustomerShortcutsCubit : public Cubit<std::optional<CustomerShortcutENUM>> {
    Q_OBJECT
public:
    explicit CustomerShortcutsCubit(QObject *parent = nullptr)
        : Cubit(std::nullopt, parent)
    {
    }
    void onEditCustomerShortcutActivated() { pulseEmit(CustomerShortcutENUM::editCustomer); }
    void onDeleteCustomerShortcutActivated() { pulseEmit(CustomerShortcutENUM::deleteCustomer); }
    void onCreateNewShortcutActivated() { pulseEmit(CustomerShortcutENUM::createNew); }
};

// What the card hands back: whether the caller's list should reload, and
// the customer as the card last held it (none after a deletion).
struct CustomerInfoDialogResult {
    bool refreshList = false;
    std::optional<Customer> customer = {};
};
