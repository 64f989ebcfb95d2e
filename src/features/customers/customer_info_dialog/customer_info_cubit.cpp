/*
 * Turns the customer card's loads and actions into emissions of one CustomerInfoState. Loads and
 * hand-written steps go through change() and copyWith(), while single-request actions hand a
 * callable to run() together with the field that reports them. onInit, onRefresh and reloadAfter
 * share the counter m_run: each takes a new number before waiting and compares it afterwards to
 * tell whether its answer still counts. Deleting an address or contact ends in reloadAfter, and a
 * group change ends in onRefresh, because only that reload reads the groups again. Code that
 * resumes after a wait tests its life guard before it touches the cubit.
 */
#include "features/customers/customer_info_dialog/customer_info_cubit.h"

#include "data/models/customers/customer_request_model.h"
#include "data/repository/accounting_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/customer_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <algorithm>

namespace {

// Tenant of the session's user. The customer read in load(), the address and contact deletions and
// the loyalty points pass this one, while the other requests pass shared_device::tenantUid(), so a
// new request has to pick one of the two.
QString userTenant()
{
    return UserManager::instance().user().tenantUid;
}

// For loaded data: a field the change does not name keeps its old value.
template <class T> T given(const std::optional<T> &value, const T &fallback)
{
    return value ? *value : fallback;
}

// For operation states: a field the change does not name falls back to a default-built state
// instead of the old one, which is what makes them one-shot.
template <class T> T orIdle(const std::optional<T> &value)
{
    return value ? *value : T {};
}

} // namespace

CustomerInfoState copyWith(const CustomerInfoState &s, const CustomerInfoChange &c)
{
    // Built from scratch rather than copied from s, so a field added to CustomerInfoState also
    // needs a line here, or each emission would reset it to its default.
    CustomerInfoState next;
    next.customer = given(c.customer, s.customer);
    next.accountingConfig = given(c.accountingConfig, s.accountingConfig);
    next.customerGroups = given(c.customerGroups, s.customerGroups);
    next.customerLoyaltyPoints = given(c.customerLoyaltyPoints, s.customerLoyaltyPoints);
    next.customerDeleteState = orIdle(c.customerDeleteState);
    next.customerMembershipLabelPrintState = orIdle(c.customerMembershipLabelPrintState);
    next.customerExtensionAddState = orIdle(c.customerExtensionAddState);
    next.customerContactDeleteState = orIdle(c.customerContactDeleteState);
    next.customerAddressDeleteState = orIdle(c.customerAddressDeleteState);
    next.addCustomerToCustomerGroup = orIdle(c.addCustomerToCustomerGroup);
    next.removeCustomerFromCustomerGroup = orIdle(c.removeCustomerFromCustomerGroup);
    next.childCustomerRemoveState = orIdle(c.childCustomerRemoveState);
    next.parentCustomerName = given(c.parentCustomerName, s.parentCustomerName);
    // CustomerInfoChange has no such field, so the value given at construction is carried along
    // unchanged.
    next.isCustomerNotOnOpenOrder = s.isCustomerNotOnOpenOrder;
    // Sticky: a change the card made is reported even when a later reload
    // finds nothing new.
    next.hasUpdatedCustomer = s.hasUpdatedCustomer || c.hasUpdatedCustomer.value_or(false);
    return next;
}

// False before the customer has loaded and for a customer without contacts; otherwise one matching
// extension on one contact is enough.
bool CustomerInfoState::customerHasContactWithExtension(CustomerExtensionCodeENUM code) const
{
    const Customer *c = loaded();
    if (!c)
        return false;
    return std::any_of(c->contacts.cbegin(), c->contacts.cend(), [code](const CustomerContact &k) {
        return std::any_of(k.extensions.cbegin(), k.extensions.cend(),
            [code](const CustomerContactExtension &e) { return e.extensionCode == code; });
    });
}

QList<CustomerContact> CustomerInfoState::contacts() const
{
    const Customer *c = loaded();
    if (!c)
        return {};
    // Sorts a copy, so the order held in the state stays as loaded. The sort is stable: with
    // creation times 5, 3, 5 the result is 3, then the two 5s in their loaded order.
    QList<CustomerContact> sorted = c->contacts;
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const CustomerContact &a, const CustomerContact &b) {
            return a.createdAt < b.createdAt;
        });
    return sorted;
}

// A given initialState is taken whole, and options.isCustomerNotOnOpenOrder is then ignored in
// favour of the flag inside that state.
CustomerInfoCubit::CustomerInfoCubit(CustomerInfoRepositories repositories, QString customerUid,
    CustomerInfoOptions options, QObject *parent)
    : Cubit(options.initialState.value_or(
                CustomerInfoState { .isCustomerNotOnOpenOrder = options.isCustomerNotOnOpenOrder }),
        parent)
    , m_repositories(repositories)
    , m_customerUid(std::move(customerUid))
{
    if (options.startInit && !options.initialState)
        startFlow(this, onInit());
}

// Reads one after another: a customer in three groups costs four requests when withGroups is set,
// and one otherwise. An exception from a group read leaves load() as well, so the caller treats
// the whole load as failed even though the customer had arrived.
QCoro::Task<CustomerInfoCubit::Loaded> CustomerInfoCubit::load(bool withGroups)
{
    const auto full = co_await m_repositories.accounting.getAccountingConfigCustomerFull(
        m_customerUid, shared_device::store().storeUid, userTenant());
    Loaded out { full.customer, full.accounting, {} };
    if (!withGroups)
        co_return out;
    const QString tenant = shared_device::tenantUid();
    for (const QString &uid : full.customer.customerGroupUids)
        out.groups << co_await m_repositories.customerGroups.getCustomerGroup(uid, tenant);
    co_return out;
}

// By hand: a later load overtakes it across several fields (two fields, then the parent's name).
QCoro::Task<> CustomerInfoCubit::onInit()
{
    // Taken before the first wait, since the cubit may be destroyed while the coroutine is
    // suspended. The checks below test it ahead of isCurrent(), which reads a member.
    const auto alive = lifeGuard();
    // If this load is number 1 and a refresh starts meanwhile, m_run becomes 2 and the answer or
    // error of number 1 is dropped.
    const int run = ++m_run;
    change({ .customer = AsyncData<Customer>::inProgress(),
        .accountingConfig = AsyncData<AccountingConfigs>::inProgress() });
    try {
        Loaded loaded = co_await load(true);
        if (!alive || !isCurrent(run))
            co_return;
        // Copied out first, because the next statement moves the customer away.
        const QString parent = loaded.customer.customerParentUid;
        change({ .customer = AsyncData<Customer>::complete(std::move(loaded.customer)),
            .accountingConfig = AsyncData<AccountingConfigs>::complete(loaded.accounting),
            .customerGroups = loaded.groups });
        co_await loadParentName(parent, run);
    } catch (...) {
        if (!alive || !isCurrent(run))
            co_return;
        const QString message = exceptionMessage(std::current_exception());
        // One load fills both fields, so both carry the same error text.
        change({ .customer = AsyncData<Customer>::failed(message),
            .accountingConfig = AsyncData<AccountingConfigs>::failed(message) });
    }
}

// The serial is the number of the load that found this parent. A parameter named run would hide
// the run() called below.
QCoro::Task<> CustomerInfoCubit::loadParentName(QString parentUid, int serial)
{
    if (parentUid.isEmpty()) {
        change({ .parentCustomerName = AsyncData<QString>::idle() });
        co_return;
    }
    // Captures values and a repository pointer instead of this, so the read does not depend on the
    // cubit. The captures live in the lambda object, not in the coroutine frame, so that object
    // has to last until the task ends.
    auto read = [customers = &m_repositories.customers, parentUid,
                    tenant = shared_device::tenantUid()]() -> QCoro::Task<QString> {
        co_return (co_await customers->getCustomer(parentUid, tenant)).displayName;
    };
    // The outcome of a load that a later one overtook is dropped.
    co_await run<AsyncData<QString>>(
        [this, serial](const CustomerInfoState &now, AsyncData<QString> name) {
            // Progress passes unchecked, but an outcome needs a current serial: with serial 3 and
            // m_run at 4 the name is ignored. Returning now also leaves the operation states
            // alone, whereas copyWith below sets them to idle.
            if (!name.isInProgress() && !isCurrent(serial))
                return now;
            return copyWith(now, { .parentCustomerName = std::move(name) });
        },
        std::move(read));
}

// By hand: a later load overtakes it across several fields (two fields, then the parent's name).
QCoro::Task<> CustomerInfoCubit::onRefresh()
{
    // Unlike onInit, no progress state is emitted, so the card keeps showing its present data
    // until the answer arrives.
    const auto alive = lifeGuard();
    const int run = ++m_run;
    // Taken before the wait, because another operation may replace the customer in the meantime.
    const std::optional<Customer> before = state().customer.data;
    try {
        Loaded loaded = co_await load(true);
        // A later reload is under way: its answer is the newer one.
        if (!alive || !isCurrent(run))
            co_return;
        const QString parent = loaded.customer.customerParentUid;
        // Has to be compared before the customer is moved below. With nothing loaded before, the
        // empty optional differs from any customer and the reload counts as a change.
        const bool changed = before != loaded.customer;
        change({ .customer = AsyncData<Customer>::complete(std::move(loaded.customer)),
            .accountingConfig = AsyncData<AccountingConfigs>::complete(loaded.accounting),
            .customerGroups = loaded.groups,
            .hasUpdatedCustomer = changed });
        co_await loadParentName(parent, run);
    } catch (...) {
        if (!alive || !isCurrent(run))
            co_return;
        const QString message = exceptionMessage(std::current_exception());
        change({ .customer = AsyncData<Customer>::failed(message),
            .accountingConfig = AsyncData<AccountingConfigs>::failed(message) });
    }
}

QCoro::Task<> CustomerInfoCubit::onActivateExtension(CustomerExtensionCodeENUM code)
{
    auto activate = [customers = &m_repositories.customers, store = shared_device::store().storeUid,
                        uid = m_customerUid, tenant = shared_device::tenantUid()] {
        return customers->createCustomerExtension({ store }, uid, tenant);
    };
    co_await run(&CustomerInfoChange::customerExtensionAddState, std::move(activate),
        [this, code](CustomerInfoState &next, Customer &updated) {
            // The answer is newer than any reload still under way.
            ++m_run;
            // The request answers with the updated customer, so no reload follows.
            next.customer = AsyncData<Customer>::complete(std::move(updated));
            next.customerExtensionAddState = AsyncState<CustomerExtensionCodeENUM>::complete(code);
            next.hasUpdatedCustomer = true;
        });
}

QCoro::Task<> CustomerInfoCubit::onDeleteCustomer()
{
    // The name is copied before the request, since the pointer leads into the current state, which
    // later emissions replace. Without a loaded customer the name is empty.
    const Customer *c = state().loaded();
    const QString name = c ? c->displayName : QString();
    auto remove = [customers = &m_repositories.customers, uid = m_customerUid,
                      tenant = shared_device::tenantUid()] {
        return customers->deleteCustomer(uid, tenant);
    };
    co_await run(&CustomerInfoChange::customerDeleteState, std::move(remove),
        [name](CustomerInfoState &next) {
            next.customerDeleteState = AsyncState<QString>::complete(name);
        });
}

QCoro::Task<> CustomerInfoCubit::onPrintMembershipLabel()
{
    // Checked first, so that without a label printer the action fails with a translated message
    // and no request is sent.
    if (!shared_device::info().hasLabelPrinter()) {
        change({ .customerMembershipLabelPrintState
            = AsyncState<>::failed(t().noPrinterAvailable()) });
        co_return;
    }
    auto print = [customers = &m_repositories.customers, uid = m_customerUid,
                     tenant = shared_device::tenantUid()] {
        return customers->printCustomerMembershipCard(uid, tenant);
    };
    co_await run(&CustomerInfoChange::customerMembershipLabelPrintState, std::move(print));
}

// By hand: its outcome shows with the card read again, a load a later one overtakes.
QCoro::Task<> CustomerInfoCubit::onDeleteAddress(CustomerAddress address)
{
    // Two steps with different failures: if the deletion itself fails, nothing is reloaded and no
    // update is reported; once it succeeded, reloadAfter reports the outcome.
    const auto alive = lifeGuard();
    change({ .customerAddressDeleteState = AsyncState<>::inProgress() });
    try {
        co_await m_repositories.customers.deleteCustomerAddress(
            address.customerAddressUid, m_customerUid, userTenant());
    } catch (...) {
        if (alive)
            change({ .customerAddressDeleteState
                = AsyncState<>::failed(exceptionMessage(std::current_exception())) });
        co_return;
    }
    if (!alive)
        co_return;
    // The failed state only marks which operation reports a failed reload; reloadAfter replaces
    // its text with the real message.
    co_await reloadAfter(
        { .customerAddressDeleteState = AsyncState<>::complete(), .hasUpdatedCustomer = true },
        { .customerAddressDeleteState = AsyncState<>::failed(QString()) });
}

// By hand: its outcome shows with the card read again, a load a later one overtakes.
QCoro::Task<> CustomerInfoCubit::onDeleteContact(CustomerContact contact)
{
    const auto alive = lifeGuard();
    change({ .customerContactDeleteState = AsyncState<QString>::inProgress() });
    try {
        co_await m_repositories.customers.deleteCustomerContact(
            contact.customerContactUid, m_customerUid, userTenant());
    } catch (...) {
        if (alive)
            change({ .customerContactDeleteState
                = AsyncState<QString>::failed(exceptionMessage(std::current_exception())) });
        co_return;
    }
    if (!alive)
        co_return;
    // The contact's name travels with the success, as the reloaded customer is expected to hold it
    // no longer.
    co_await reloadAfter(
        { .customerContactDeleteState = AsyncState<QString>::complete(contact.displayName),
            .hasUpdatedCustomer = true },
        { .customerContactDeleteState = AsyncState<QString>::failed(QString()) });
}

// By hand: a later load overtakes it across several fields (the outcome and the card).
QCoro::Task<> CustomerInfoCubit::reloadAfter(
    CustomerInfoChange onSuccess, CustomerInfoChange onFailure)
{
    const auto alive = lifeGuard();
    const int run = ++m_run;
    try {
        // Groups are not read, and customerGroups is not named in the change, so the card keeps
        // the groups it has.
        Loaded loaded = co_await load(false);
        if (!alive)
            co_return;
        // A superseded reload leaves out its customer and accounting data but still reports the
        // deletion as complete. For example, if this run is 4 and m_run is already 5, only the
        // operation state and hasUpdatedCustomer are emitted.
        if (isCurrent(run)) {
            onSuccess.customer = AsyncData<Customer>::complete(std::move(loaded.customer));
            onSuccess.accountingConfig = AsyncData<AccountingConfigs>::complete(loaded.accounting);
        }
        change(onSuccess);
    } catch (...) {
        if (!alive)
            co_return;
        // The change went through; only the reload failed. The card keeps
        // what it shows, and the caller's list learns of the change.
        CustomerInfoChange failed = onFailure;
        const QString message = exceptionMessage(std::current_exception());
        // Whichever operation state the caller set receives the message; the other stays unnamed
        // and so goes to idle.
        if (failed.customerAddressDeleteState)
            failed.customerAddressDeleteState = AsyncState<>::failed(message);
        if (failed.customerContactDeleteState)
            failed.customerContactDeleteState = AsyncState<QString>::failed(message);
        failed.hasUpdatedCustomer = true;
        change(failed);
    }
}

// The update goes to the child's uid, not to the card's customer, and it sends values from the
// child as passed in.
QCoro::Task<> CustomerInfoCubit::onRemoveChildCustomer(Customer child)
{
    // The child's own stored values with an empty parent.
    auto detach
        = [customers = &m_repositories.customers, update = CustomerUpdate::fromCustomer(child),
              uid = child.customerUid, tenant = shared_device::tenantUid()] {
              return customers->updateCustomer(update, uid, tenant);
          };
    co_await run(&CustomerInfoChange::childCustomerRemoveState, std::move(detach),
        [name = child.displayName](CustomerInfoState &next) {
            next.childCustomerRemoveState = AsyncState<QString>::complete(name);
        });
}

QCoro::Task<> CustomerInfoCubit::onRefreshCustomerLoyaltyPoints()
{
    const Customer *c = state().loaded();
    // Idle replaces points shown earlier, so none remain once the customer has no loyalty id.
    if (!c || c->loyaltyId.isEmpty()) {
        change({ .customerLoyaltyPoints = AsyncData<CustomerLoyaltyPoints>::idle() });
        co_return;
    }
    auto fetch = [repo = &m_repositories.customers, uid = m_customerUid] {
        return repo->getCustomerLoyaltyPoints(uid, userTenant());
    };
    co_await run(&CustomerInfoChange::customerLoyaltyPoints, std::move(fetch));
}

QCoro::Task<> CustomerInfoCubit::onAddCustomerToCustomerGroup(CustomerGroup group)
{
    co_await changeMembership(std::move(group), &CustomerGroupCustomersUpdate::addCustomerUids,
        &CustomerInfoChange::addCustomerToCustomerGroup);
}

QCoro::Task<> CustomerInfoCubit::onRemoveCustomerFromCustomerGroup(CustomerGroup group)
{
    co_await changeMembership(std::move(group), &CustomerGroupCustomersUpdate::removeCustomerUids,
        &CustomerInfoChange::removeCustomerFromCustomerGroup);
}

// Both membership actions share this path. The first member pointer chooses the list that gets the
// uid, the second the operation state that reports the result.
QCoro::Task<> CustomerInfoCubit::changeMembership(CustomerGroup group,
    QList<QString> CustomerGroupCustomersUpdate::*uids,
    std::optional<AsyncState<CustomerGroup>> CustomerInfoChange::*operation)
{
    CustomerGroupCustomersUpdate update;
    // Only the chosen list is filled; the update's other list stays as default-built.
    update.*uids = QList<QString> { m_customerUid };
    auto send = [groups = &m_repositories.customerGroups, update, uid = group.customerGroupUid,
                    tenant = shared_device::tenantUid()] {
        return groups->updateCustomerGroupCustomers(update, uid, tenant);
    };
    // The pointer refers to a member of CustomerInfoChange, not of CustomerInfoState, so the
    // result is put into a change and merged through copyWith.
    const bool done
        = co_await run(operation, std::move(send), [operation, group](CustomerInfoState &next) {
              CustomerInfoChange c;
              c.*operation = AsyncState<CustomerGroup>::complete(group);
              next = copyWith(next, c);
          });
    // Started without being awaited: this task ends before the card shows the new groups. After a
    // failed request nothing changed, so no refresh is started.
    if (done)
        startFlow(this, onRefresh());
}
