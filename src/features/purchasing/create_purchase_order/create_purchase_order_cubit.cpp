/*
 * Loads what a purchase order needs, keeps the choices made for it and sends the one create
 * request. onInit() reads the store, the currencies, the suppliers and the addresses in that
 * order, because the supplier step looks up its currency among the currencies already in the
 * state. The on...Changed methods copy the state, change the copy and emit it, so listeners see
 * whole states. onSubmitted() checks the choices, creates the order, stores it in createdOrder and
 * then links the reservations through linkReservations(). Once createdOrder is set, a further
 * submit goes straight to the linking. After a wait the life guard is tested and the state is read
 * afresh, since both may have changed meanwhile.
 */
#include "features/purchasing/create_purchase_order/create_purchase_order_cubit.h"

#include "api/api_helper.h"
#include "data/repository/currency_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QSet>

namespace {

QString deviceCurrency()
{
    return shared_device::info().currencyCode();
}

// The default of a type: the first marked default, else the first.
std::optional<StoreAddress> defaultOf(const QList<StoreAddress> &addresses)
{
    for (const StoreAddress &a : addresses)
        if (a.isDefault)
            return a;
    if (!addresses.isEmpty())
        return addresses.first();
    return std::nullopt;
}

// An empty list can mean that the addresses have not loaded or that none has this type; callers
// that must tell these apart have to look at storeAddresses itself.
QList<StoreAddress> ofType(const AsyncData<QList<StoreAddress>> &all, StoreAddressTypeENUM type)
{
    QList<StoreAddress> out;
    if (!all.data)
        return out;
    for (const StoreAddress &a : *all.data)
        if (a.type == type)
            out << a;
    return out;
}

} // namespace

// The values fill the struct by position: name, address, city, postal code. The manual address
// fields of the dialog use another order, with the postal code before the city.
PurchaseOrderDeliveryInfo PurchaseOrderDeliveryInfo::fromStore(const Store &store)
{
    return { store.name, store.address, store.city, store.postalCode };
}

// No address gives four empty texts, which is how the manual entry starts out blank.
PurchaseOrderDeliveryInfo PurchaseOrderDeliveryInfo::fromStoreAddress(
    const std::optional<StoreAddress> &address)
{
    if (!address)
        return {};
    return { address->companyName, address->address, address->city, address->postalCode };
}

// Exact comparison of all four texts; a difference in case or a trailing space already counts as
// another address.
bool PurchaseOrderDeliveryInfo::matchesStoreAddress(const StoreAddress &a) const
{
    return name == a.companyName && address == a.address && city == a.city
        && postalCode == a.postalCode;
}

QList<StoreAddress> CreatePurchaseOrderState::deliveryAddresses() const
{
    return ofType(storeAddresses, StoreAddressTypeENUM::deliveryAddress);
}

QList<StoreAddress> CreatePurchaseOrderState::invoiceAddresses() const
{
    return ofType(storeAddresses, StoreAddressTypeENUM::purchaseInvoiceAddress);
}

// True for a chosen currency whose code differs from the device's: with NOK on the device, EUR
// asks for a rate, while NOK, an empty code or no currency does not. onSubmitted() uses the same
// test, so a rate is demanded just where the field is shown.
bool CreatePurchaseOrderState::showCurrencyExchangeRateInput() const
{
    const auto &currency = selectedCurrency.value;
    return currency && !currency->currencyCode.isEmpty()
        && currency->currencyCode != deviceCurrency();
}

CreatePurchaseOrderCubit::CreatePurchaseOrderCubit(PurchasingRepositories repositories,
    std::optional<QList<PurchaseOrderItemCreate>> purchaseOrderItems,
    std::optional<QList<PurchaseRequestProduct>> purchaseRequestProducts, QObject *parent)
    : Cubit(CreatePurchaseOrderState {}, parent)
    , m_repositories(repositories)
    , m_items(std::move(purchaseOrderItems))
    , m_requests(std::move(purchaseRequestProducts))
{
}

// Looks the currency up in state().currencies, so those must have been emitted first. A supplier
// with EUR, listed with exchangeRate 1150, gives EUR and 1150. A supplier without a currency gives
// the device's currency and no rate, and a code that is not in the list gives neither.
QPair<std::optional<CurrencyDetails>, std::optional<qint64>>
CreatePurchaseOrderCubit::currencyForSupplier(const Supplier &supplier) const
{
    const QString wanted = supplier.currency.isEmpty() ? deviceCurrency() : supplier.currency;
    std::optional<CurrencyDetails> found;
    for (const CurrencyDetails &c : state().currencies) {
        if (c.currencyCode == wanted) {
            found = c;
            break;
        }
    }
    if (supplier.currency.isEmpty() || !found)
        return { found, std::nullopt };
    return { found, found->exchangeRate };
}

QCoro::Task<QList<StoreAddress>> CreatePurchaseOrderCubit::readAddresses(QString storeUid)
{
    auto read
        = m_repositories.stores.listStoreAddresses(std::move(storeUid), shared_device::tenantUid());
    co_return (co_await std::move(read)).items;
}

// By hand: its progress shows per step (the currencies, then the suppliers).
QCoro::Task<> CreatePurchaseOrderCubit::onInit()
{
    // Tested after each wait, before any member is touched, because the cubit can be gone by the
    // time an answer arrives.
    const auto alive = lifeGuard();
    auto s = state();
    s.initState = AsyncState<>::inProgress();
    emitState(s);
    try {
        const QString tenant = shared_device::tenantUid();
        auto readStore
            = m_repositories.stores.getStoreDetails(shared_device::store().storeUid, tenant);
        const Store store = co_await std::move(readStore);
        if (!alive)
            co_return;
        auto readCurrencies = m_repositories.currencies.listCurrencies(tenant);
        const QList<CurrencyDetails> currencies = (co_await std::move(readCurrencies)).items;
        if (!alive)
            co_return;
        // Read again rather than reusing the copy from before the wait, which would undo whatever
        // was emitted in between. The currencies go out here, ahead of the suppliers, because
        // currencyForSupplier() below reads them from the state.
        s = state();
        s.currencies = currencies;
        emitState(s);
        auto readSuppliers = m_repositories.suppliers.listSuppliers(
            tenant, std::nullopt, std::nullopt, QStringLiteral("name"));
        QList<Supplier> suppliers = (co_await std::move(readSuppliers)).items;
        if (!alive)
            co_return;
        // Keeps the suppliers that at least one requested product names. If the requests name none
        // at all, the full list stays, so that the user still has something to choose from.
        if (m_requests) {
            QSet<QString> wanted;
            for (const PurchaseRequestProduct &p : *m_requests)
                for (const auto &supplier : p.suppliers)
                    wanted.insert(supplier.supplierUid);
            if (!wanted.isEmpty())
                suppliers.removeIf(
                    [&wanted](const Supplier &x) { return !wanted.contains(x.supplierUid); });
        }
        s = state();
        s.availableSuppliers = suppliers;
        // A lone supplier is chosen with its currency and rate, as onSupplierChanged() would do
        // it; with two or more, the choice is left open.
        if (suppliers.size() == 1) {
            s.selectedSupplier = suppliers.first();
            emitState(s);
            const auto [currency, rate] = currencyForSupplier(suppliers.first());
            s.selectedCurrency = Wrapped<CurrencyDetails> { currency };
            s.currencyExchangeRate = rate;
            s.currencyExchangeRateText = rate ? intFromApiDecimalValueToString(*rate) : QString();
        }
        s.storeAddresses = AsyncData<QList<StoreAddress>>::inProgress();
        emitState(s);
        auto readAll = readAddresses(store.storeUid);
        const QList<StoreAddress> addresses = co_await std::move(readAll);
        if (!alive)
            co_return;
        s = state();
        s.storeAddresses = AsyncData<QList<StoreAddress>>::complete(addresses);
        // The default delivery address also fills the delivery texts. Without any delivery address
        // the store's own name and address are used, and no address counts as selected.
        const auto delivery = defaultOf(s.deliveryAddresses());
        s.selectedStoreAddress = Wrapped<StoreAddress> { delivery };
        s.selectedInvoiceAddress = Wrapped<StoreAddress> { defaultOf(s.invoiceAddresses()) };
        s.deliveryInfo = delivery ? PurchaseOrderDeliveryInfo::fromStoreAddress(delivery)
                                  : PurchaseOrderDeliveryInfo::fromStore(store);
        s.selectedStore = store;
        // Set in the same emit as the store and its addresses, so a listener that sees the loading
        // complete also finds the form's data there.
        s.initState = AsyncState<>::complete();
        emitState(s);
    } catch (...) {
        const QString text = exceptionMessage(std::current_exception());
        if (!alive)
            co_return;
        s = state();
        s.initState = AsyncState<>::failed(text);
        // Only a running address load is marked as failed; an error in an earlier step leaves the
        // addresses as they were. A retry runs onInit() from the start.
        if (s.storeAddresses.isInProgress())
            s.storeAddresses = AsyncData<QList<StoreAddress>>::failed(text);
        emitState(s);
    }
}

QCoro::Task<> CreatePurchaseOrderCubit::onStoreChanged(Store store)
{
    // The closure holds its own copies of the two ids and a pointer to the repository, so it does
    // not depend on the locals of this coroutine.
    auto read = [stores = &m_repositories.stores, storeUid = store.storeUid,
                    tenantUid = shared_device::tenantUid()] {
        return stores->listStoreAddresses(storeUid, tenantUid);
    };
    // A later store change wins. The change names the store it is for at
    // every step; a failed one keeps the previous store and its addresses.
    co_await run<AsyncState<Store>>(
        m_storeChanges,
        [store](const CreatePurchaseOrderState &now, AsyncState<Store> step) {
            CreatePurchaseOrderState next = now;
            if (step.isInProgress())
                next.storeChangeState = AsyncState<Store>::inProgress(store.storeUid);
            else if (step.isError())
                next.storeChangeState = AsyncState<Store>::failed(*step.error);
            else
                next.storeChangeState = AsyncState<Store>::complete(store);
            // Set on every step, the failed one included: onRetryStoreChange() takes the store to
            // try again from here, as selectedStore still holds the previous one.
            next.storeChangeState.data = store;
            return next;
        },
        std::move(read),
        [store](CreatePurchaseOrderState &next, StoreAddressListResponse &answer) {
            // Applied together when the addresses have arrived. The address choices and the
            // proposal belong to the previous store (the proposal carries a warehouse), so they
            // are cleared, and the delivery texts start from the new store itself.
            next.storeAddresses = AsyncData<QList<StoreAddress>>::complete(answer.items);
            next.selectedStore = store;
            next.selectedStoreAddress = {};
            next.selectedInvoiceAddress = {};
            next.deliveryInfo = PurchaseOrderDeliveryInfo::fromStore(store);
            next.autoOrderProposal = {};
        });
}

// Repeats the last requested change; does nothing if no store change was ever asked for.
QCoro::Task<> CreatePurchaseOrderCubit::onRetryStoreChange()
{
    if (const auto &wanted = state().storeChangeState.data)
        co_await onStoreChanged(*wanted);
}

// Choosing a supplier replaces the currency and the rate, including a rate typed by hand. Clearing
// the supplier leaves both as they are.
void CreatePurchaseOrderCubit::onSupplierChanged(std::optional<Supplier> supplier)
{
    auto s = state();
    s.selectedSupplier = supplier;
    s.supplierError.reset();
    if (supplier) {
        const auto [currency, rate] = currencyForSupplier(*supplier);
        s.selectedCurrency = Wrapped<CurrencyDetails> { currency };
        s.currencyExchangeRate = rate;
        s.currencyExchangeRateText = rate ? intFromApiDecimalValueToString(*rate) : QString();
        s.exchangeRateError.reset();
    }
    emitState(s);
}

// The currency's own rate replaces the typed one, and the text is rewritten from the number so
// that field and value agree. No currency means no rate and an empty text.
void CreatePurchaseOrderCubit::onCurrencyChanged(std::optional<CurrencyDetails> currency)
{
    auto s = state();
    s.selectedCurrency = Wrapped<CurrencyDetails> { currency };
    s.currencyExchangeRate
        = currency ? std::optional<qint64>(currency->exchangeRate) : std::nullopt;
    s.currencyExchangeRateText = s.currencyExchangeRate
        ? intFromApiDecimalValueToString(*s.currencyExchangeRate)
        : QString();
    s.exchangeRateError.reset();
    emitState(s);
}

void CreatePurchaseOrderCubit::onCurrencyExchangeRateChanged(const QString &text)
{
    auto s = state();
    s.currencyExchangeRateText = text;
    // An empty or unreadable rate stays none (and the submit refuses it),
    // never a rate of one hundredth.
    s.currencyExchangeRate = parseStringToApiDecimalValueOrNull(text);
    s.exchangeRateError.reset();
    emitState(s);
}

// Choosing none empties the delivery texts, ready for manual entry.
void CreatePurchaseOrderCubit::onStoreAddressChanged(std::optional<StoreAddress> address)
{
    auto s = state();
    s.selectedStoreAddress = Wrapped<StoreAddress> { address };
    s.deliveryInfo = PurchaseOrderDeliveryInfo::fromStoreAddress(address);
    emitState(s);
}

void CreatePurchaseOrderCubit::onInvoiceAddressChanged(std::optional<StoreAddress> address)
{
    auto s = state();
    s.selectedInvoiceAddress = Wrapped<StoreAddress> { address };
    emitState(s);
}

// Typed texts win over a chosen address: as soon as one differs, say the city "Oslo" becomes
// "Osl", the choice is dropped while the texts stay.
void CreatePurchaseOrderCubit::onDeliveryInfoChanged(PurchaseOrderDeliveryInfo info)
{
    auto s = state();
    s.deliveryInfo = info;
    if (s.selectedStoreAddress.value && !info.matchesStoreAddress(*s.selectedStoreAddress.value))
        s.selectedStoreAddress = {};
    emitState(s);
}

// Switching on starts from the store's default warehouse, or an empty id without a store.
// Switching off discards the proposal, so a warehouse picked earlier is not remembered.
void CreatePurchaseOrderCubit::onToggleAutoOrderProposalChanged()
{
    auto s = state();
    if (s.autoOrderProposal.value) {
        s.autoOrderProposal = {};
    } else {
        PurchaseOrderCreateAutoOrderProposal proposal;
        proposal.warehouseUid = s.selectedStore ? s.selectedStore->defaultWarehouseUid : QString();
        s.autoOrderProposal = Wrapped<PurchaseOrderCreateAutoOrderProposal> { proposal };
    }
    emitState(s);
}

void CreatePurchaseOrderCubit::onToggleCountReservedItemsChanged()
{
    auto s = state();
    if (!s.autoOrderProposal.value)
        return;
    s.autoOrderProposal.value->countReservedItems = !s.autoOrderProposal.value->countReservedItems;
    emitState(s);
}

void CreatePurchaseOrderCubit::onWarehouseChanged(const QString &warehouseUid)
{
    auto s = state();
    if (!s.autoOrderProposal.value)
        return;
    s.autoOrderProposal.value->warehouseUid = warehouseUid;
    emitState(s);
}

// Lines handed in directly win over the requests, even when that list is empty. The requests then
// still matter to linkReservations().
QList<PurchaseOrderItemCreate> CreatePurchaseOrderCubit::orderLines() const
{
    if (m_items)
        return *m_items;
    QList<PurchaseOrderItemCreate> out;
    if (m_requests)
        for (const PurchaseRequestProduct &p : *m_requests)
            out << p.toPurchaseOrderItemCreate(false);
    return out;
}

// By hand: a purchase order made and then linked shows what was made with a failure.
QCoro::Task<bool> CreatePurchaseOrderCubit::linkReservations(PurchaseOrder order)
{
    // Nothing to link counts as linked, and no state is emitted for it.
    if (!m_requests)
        co_return true;
    const auto alive = lifeGuard();
    auto s = state();
    s.linkReservationsState = AsyncState<>::inProgress();
    emitState(s);
    try {
        co_await m_repositories.orders.updateReservationsToPurchaseOrder(
            order, *m_requests, shared_device::tenantUid());
        if (!alive)
            co_return false;
        s = state();
        s.linkReservationsState = AsyncState<>::complete();
        emitState(s);
        co_return true;
    } catch (...) {
        const QString text = exceptionMessage(std::current_exception());
        if (!alive)
            co_return false;
        s = state();
        s.linkReservationsState = AsyncState<>::failed(text);
        // The create state fails along with the link state, which ends its progress and brings the
        // error to the listeners. createdOrder is left alone, so the next submit repeats the
        // linking. On success the caller completes the create state.
        s.purchaseOrderCreateState = AsyncState<PurchaseOrder>::failed(text);
        emitState(s);
        co_return false;
    }
}

// By hand: a purchase order made and then linked shows what was made with a failure.
QCoro::Task<> CreatePurchaseOrderCubit::onSubmitted()
{
    if (m_submitting)
        co_return;
    const auto alive = lifeGuard();
    // Created already: only the linking is left to do.
    if (const auto created = state().createdOrder) {
        m_submitting = true;
        auto link = linkReservations(*created);
        // A failed link comes back as false rather than as an exception, so the flag below is
        // reset on both outcomes.
        const bool linked = co_await std::move(link);
        if (!alive)
            co_return;
        m_submitting = false;
        if (linked) {
            auto s = state();
            s.purchaseOrderCreateState = AsyncState<PurchaseOrder>::complete(*created);
            emitState(s);
        }
        co_return;
    }
    auto s = state();
    s.supplierError.reset();
    s.exchangeRateError.reset();
    // Both fields are checked before returning, so both messages can appear at once.
    if (!s.selectedSupplier)
        s.supplierError = t().fieldIsRequired();
    // An empty rate text gets the "required" message; "0" or an unreadable text gets the "must
    // exceed zero" one.
    if (s.showCurrencyExchangeRateInput()
        && (!s.currencyExchangeRate || *s.currencyExchangeRate <= 0))
        s.exchangeRateError = s.currencyExchangeRateText.trimmed().isEmpty() ? t().fieldIsRequired()
                                                                             : t().mustExceedZero();
    if (s.supplierError || s.exchangeRateError || !s.selectedStore) {
        emitState(s);
        co_return;
    }
    // Set after the checks, as a refused submit must not block the next one.
    m_submitting = true;
    s.purchaseOrderCreateState = AsyncState<PurchaseOrder>::inProgress();
    emitState(s);
    try {
        PurchaseOrderCreate create;
        create.deliveryAddress = s.deliveryInfo.address;
        create.deliveryCity = s.deliveryInfo.city;
        create.deliveryName = s.deliveryInfo.name;
        create.deliveryPostalCode = s.deliveryInfo.postalCode;
        create.supplierUid = s.selectedSupplier->supplierUid;
        if (s.selectedCurrency.value)
            create.currency = s.selectedCurrency.value->currencyCode;
        // A rate goes along only with a currency; without one, both stay unset in the request.
        create.exchangeRate = s.selectedCurrency.value ? s.currencyExchangeRate : std::nullopt;
        const QList<PurchaseOrderItemCreate> lines = orderLines();
        if (!lines.isEmpty())
            create.items = lines;
        if (s.autoOrderProposal.value)
            create.autoOrderProposal = *s.autoOrderProposal.value;
        if (s.selectedInvoiceAddress.value)
            create.invoiceAddress = PurchaseOrderCreateInvoiceAddress::fromStoreAddress(
                &*s.selectedInvoiceAddress.value);
        auto send = m_repositories.purchases.createPurchaseOrder(
            std::move(create), s.selectedStore->storeUid, shared_device::tenantUid());
        const PurchaseOrder order = co_await std::move(send);
        if (!alive)
            co_return;
        s = state();
        // Stored before the linking starts. If this came later, a failed link would leave no trace
        // of the order, and the next submit would create a second one.
        s.createdOrder = order;
        emitState(s);
        auto link = linkReservations(order);
        const bool linked = co_await std::move(link);
        if (!alive)
            co_return;
        m_submitting = false;
        // Completion waits for the linking because listeners take a complete create state as the
        // end of the whole action. After a failed link, linkReservations() has already set the
        // error.
        if (linked) {
            s = state();
            s.purchaseOrderCreateState = AsyncState<PurchaseOrder>::complete(order);
            emitState(s);
        }
    } catch (...) {
        const QString text = exceptionMessage(std::current_exception());
        if (!alive)
            co_return;
        // Reached when the create request fails; createdOrder is still empty then, so the next
        // submit sends the request again.
        m_submitting = false;
        s = state();
        s.purchaseOrderCreateState = AsyncState<PurchaseOrder>::failed(text);
        emitState(s);
    }
}
