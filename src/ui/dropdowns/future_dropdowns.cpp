/*
 * Supplies the dropdowns whose entries come from the backend: each constructor hands the shared
 * base a request, a label for an entry, a way to find the preselected entry and the texts around
 * it. The requests run through the load functions below, which join pages where the list is paged
 * and then drop entries the user should not be offered. Preselection goes through firstWith, both
 * at construction and in the setSelectedUid methods. The request lambdas hold their repositories
 * by reference, so a repository must outlive the widget and any read still running. For warehouse
 * accesses a shared map also carries stock quantities from the request to the entry labels.
 */
#include "ui/dropdowns/future_dropdowns.h"

#include "api/all_pages.h"
#include "api/api_helper.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"
#include "foundation/exceptions.h"
#include "l10n/localizations.h"
#include "ui/focus/form_helpers.h"

#include <QLabel>
#include <QSet>

namespace {
// Pages asked for when a list is read to its end.
constexpr int kPageSize = 100;
// Size of the first request only; listAllTenantUsers asks again with the full count when there are
// more users.
constexpr int kTenantUserPageSize = 50;

// The tenant of the signed-in user, which can differ in source from deviceTenant(): tills,
// warehouse accesses and customer groups use the device's tenant, while the other tenant-bound
// lists here use this one.
QString userTenant()
{
    return UserManager::instance().user().tenantUid;
}

// Empty before the device information is read: the request then fails on
// its path, in the dropdown's box.
QString deviceTenant()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.tenantUid() : QString();
}

// Empty without device information; loadStores then sends no organization at all instead of an
// empty one.
QString deviceOrganization()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.deviceInfo().storeInfo.organizationUid : QString();
}

// Makes the function that picks the preselected entry from a loaded list. T has to be named by the
// caller since it can't be deduced from the arguments; the first item whose key equals the wanted
// text wins, and the comparison is case-sensitive.
template <class T, class Key>
std::function<std::optional<T>(const QList<T> &)> firstWith(std::optional<QString> wanted, Key key)
{
    // No wanted key gives an empty std::function, which is different from a function that searches
    // and finds nothing.
    if (!wanted)
        return {};
    return [wanted = *wanted, key](const QList<T> &items) -> std::optional<T> {
        for (const T &item : items) {
            if (key(item) == wanted)
                return item;
        }
        return std::nullopt;
    };
}

// Falls back to the plain text when requiredFieldLabel returns no value.
QString label(const QString &text, bool required)
{
    return requiredFieldLabel(text, required).value_or(text);
}

// All arguments but the repository are copies, because the coroutine still needs them after
// suspending, when the caller's own may be gone.
QCoro::Task<StoreListResponse> loadStores(StoreRepository &repository, QString tenantUid,
    QString organizationUid, std::optional<TenantUser> tenantUser,
    std::function<bool(const Store &)> filter)
{
    auto fetch = [&repository, tenantUid, organizationUid](int page) {
        return repository.listStores(tenantUid, page, kPageSize, std::nullopt,
            organizationUid.isEmpty() ? std::nullopt : std::optional<QString>(organizationUid));
    };
    auto keyOf = [](const Store &store) { return store.storeUid; };
    auto pages = co_await coreapi::readAllPages<StoreListResponse>(std::move(fetch), keyOf);
    // The user's rights and the filter are applied to the joined list, not page by page, so the
    // total count set in storesForUser describes the whole result.
    co_return storesForUser(coreapi::wholeList(std::move(pages)), tenantUser, filter);
}

QCoro::Task<WarehouseListResponse> loadWarehouses(
    WarehouseRepository &repository, QString storeUid, QString tenantUid)
{
    auto fetch = [&repository, storeUid, tenantUid](int page) {
        return repository.listWarehouses(storeUid, tenantUid, page, kPageSize);
    };
    auto keyOf = [](const Warehouse &warehouse) { return warehouse.warehouseUid; };
    auto pages = co_await coreapi::readAllPages<WarehouseListResponse>(std::move(fetch), keyOf);
    co_return coreapi::wholeList(std::move(pages));
}

QCoro::Task<SupplierListResponse> loadSuppliers(SupplierRepository &repository, QString tenantUid)
{
    auto fetch = [&repository, tenantUid](
                     int page) { return repository.listSuppliers(tenantUid, page, kPageSize); };
    auto keyOf = [](const Supplier &supplier) { return supplier.supplierUid; };
    auto pages = co_await coreapi::readAllPages<SupplierListResponse>(std::move(fetch), keyOf);
    co_return coreapi::wholeList(std::move(pages));
}

QCoro::Task<CustomerGroupListResponse> loadCustomerGroups(
    CustomerGroupRepository &repository, QString tenantUid)
{
    auto fetch = [&repository, tenantUid](int page) {
        return repository.listCustomerGroups(tenantUid, page, kPageSize, QStringLiteral("name"));
    };
    auto keyOf = [](const CustomerGroup &group) { return group.customerGroupUid; };
    auto pages = co_await coreapi::readAllPages<CustomerGroupListResponse>(std::move(fetch), keyOf);
    co_return coreapi::wholeList(std::move(pages));
}

// Takes the list from a single request. Types without any status are removed, so a selectedUid
// naming such a type finds no entry.
QCoro::Task<ServiceTypeListResponse> loadServiceTypes(
    ServiceRepository &repository, QString tenantUid)
{
    ServiceTypeListResponse answer = co_await repository.listServiceTypes(tenantUid);
    answer.items.removeIf([](const ServiceType &type) { return type.serviceStatuses.isEmpty(); });
    // Keeps the count in step with the shortened list: 5 types of which 2 have no status leave a
    // count of 3.
    answer.paging.totalCount = int(answer.items.size());
    co_return answer;
}

// Works in three steps: read and deduplicate the accesses, fetch the product's stock for them if a
// product is given, then apply the local filter. A failure in either request fails the whole load,
// so the list does not appear without its quantities.
QCoro::Task<WarehouseAccessListResponse> loadWarehouseAccesses(WarehouseRepository &warehouses,
    StockRepository &stockRepository, QString storeUid, QString tenantUid,
    std::optional<WarehouseAccessRoleENUM> role, std::optional<QString> productUid,
    std::optional<QString> excludedWarehouseUid, bool onlyLocal,
    std::shared_ptr<QHash<QString, qint64>> stock)
{
    WarehouseAccessListResponse answer
        = co_await warehouses.listWarehouseAccess(storeUid, tenantUid, role);
    // The local filter is held back here (false), so the stock request also covers warehouses that
    // are not local. With local W1 and remote W2, both are asked for even if only W1 is offered in
    // the end.
    WarehouseAccessListResponse kept
        = prepareWarehouseAccesses(std::move(answer), excludedWarehouseUid, false);
    // Without a product no second request is made and the map stays as it was, which is empty at
    // first.
    if (productUid) {
        ProductSearchStockRequest request;
        request.productUids = { *productUid };
        for (const WarehouseAccess &access : kept.items)
            request.warehouseUids << access.warehouseUid;
        // The map is filled before the list is returned, so that labels built from the list find
        // their quantities. Assigning replaces the whole map, so nothing of an earlier read
        // remains.
        const ProductSearchStockListResponse stockAnswer
            = co_await stockRepository.getStockListForProductsAndLocations(
                std::move(request), tenantUid);
        *stock = stockByWarehouse(stockAnswer);
    }
    // Duplicates and the excluded warehouse are already gone, so this pass only adds the local
    // filter when it is wanted.
    co_return prepareWarehouseAccesses(std::move(kept), std::nullopt, onlyLocal);
}

// Translates the workshop arguments into those of the store dropdown. The filter comes on top of
// the user's store rights: a store with a workshop is still left out if the user may not see it.
FutureStoreDropdownWidget::Args workshopArgs(FutureStoreWorkshopDropdownWidget::Args args)
{
    return { .isRequired = true,
        .selectedUid = std::move(args.selectedUid),
        .labelText = t().selectWorkshop(),
        .searchHintText = t().workshopSearchHintText(),
        .filter = [](const Store &store) { return store.hasWorkShop; },
        .onChanged = std::move(args.onChanged),
        .tenantUser = std::move(args.tenantUser) };
}
} // namespace

// Narrows the list to the stores the user may choose. Admins and users passing
// hasTenantUserPermissions keep every store; others keep those where they are backoffice or store
// admin. Example: with backoffice access to S1 and some other role in S2, a list of S1, S2, S3
// becomes S1 with a total count of 1.
StoreListResponse storesForUser(StoreListResponse answer,
    const std::optional<TenantUser> &tenantUser, const std::function<bool(const Store &)> &filter)
{
    const bool everyStore = tenantUser
        && (tenantUser->tenantRole == TenantRoleENUM::admin
            || hasTenantUserPermissions(tenantUser));
    // Without a tenant user the allowed set stays empty, so the result is an empty list and not an
    // unrestricted one.
    if (!everyStore) {
        QSet<QString> allowed;
        if (tenantUser) {
            for (const TenantUserStoreAccess &access : tenantUser->storeAccess) {
                if (access.storeRole == StoreRoleENUM::backoffice
                    || access.storeRole == StoreRoleENUM::admin)
                    allowed.insert(access.storeUid);
            }
        }
        answer.items.removeIf(
            [&](const Store &store) { return !allowed.contains(store.storeUid); });
    }
    // Applies to admins as well. The check is needed because calling an empty std::function
    // throws.
    if (filter)
        answer.items.removeIf([&](const Store &store) { return !filter(store); });
    answer.paging.totalCount = int(answer.items.size());
    return answer;
}

// Reduces the answer to one access per warehouse, keeping the first and the order of the answer.
// Accesses W1, W1, W2, W3 with W3 excluded give W1, W2.
WarehouseAccessListResponse prepareWarehouseAccesses(WarehouseAccessListResponse answer,
    const std::optional<QString> &excludedWarehouseUid, bool onlyLocal)
{
    QSet<QString> seen;
    QList<WarehouseAccess> kept;
    for (WarehouseAccess &access : answer.items) {
        if (seen.contains(access.warehouseUid))
            continue;
        seen.insert(access.warehouseUid);
        // An empty uid counts as no exclusion, the same as nullopt.
        if (excludedWarehouseUid && !excludedWarehouseUid->isEmpty()
            && access.warehouseUid == *excludedWarehouseUid)
            continue;
        kept << std::move(access);
    }
    WarehouseAccessListResponse out;
    // The counts are taken before the local filter, so they include warehouses it removes: W1 and
    // W2 with only W1 local give counts of 2 and one item.
    out.paging = { int(kept.size()), int(kept.size()), 1 };
    if (onlyLocal)
        kept.removeIf([](const WarehouseAccess &access) { return !access.isLocalWarehouse(); });
    out.items = std::move(kept);
    return out;
}

// Reads only the first product of the answer, which fits loadWarehouseAccesses asking for exactly
// one. A caller asking for several products would get the stock of the first.
QHash<QString, qint64> stockByWarehouse(const ProductSearchStockListResponse &answer)
{
    QHash<QString, qint64> stock;
    // first() must not be called on an empty list; no product in the answer means an empty map.
    if (answer.items.isEmpty())
        return stock;
    // Several entries for one warehouse are added up, as operator[] starts a new key at 0: 200 and
    // 150 for W1 give 350.
    for (const WarehouseStockDetails &details : answer.items.first().warehouseStockDetails)
        stock[details.warehouseUid] += details.quantityStock;
    return stock;
}

// Takes the sum from stockByWarehouse unscaled; the conversion from hundredths is left to the
// formatter, so callers must not divide first.
QString inStockText(qint64 hundredths)
{
    return t().quantityInStock(intFromApiDecimalValueToString(hundredths));
}

// Reads the users in one or two requests. With 40 users the first answer is already complete; with
// 120 it holds at most 50, so a second request asks for a page of 120, and an answer of 118 then
// throws instead of passing as the full list.
QCoro::Task<TenantUserListResponse> listAllTenantUsers(
    TenantRepository &repository, QString tenantUid)
{
    TenantUserListResponse answer = co_await repository.listUsers(tenantUid, kTenantUserPageSize);
    if (answer.paging.totalCount <= answer.items.size())
        co_return answer;
    // Copied out because the next line overwrites the answer. The second answer is measured
    // against this first count, and more users than that are accepted.
    const int total = answer.paging.totalCount;
    answer = co_await repository.listUsers(tenantUid, total);
    if (answer.items.size() < total)
        throw coreapi::PageBoundException(answer.items.size(), total);
    co_return answer;
}

// Offers the stores left by storesForUser. The texts fall back to the general store wording when
// the caller gives none, and the required mark is put into the label here while isRequired is
// passed on separately.
FutureStoreDropdownWidget::FutureStoreDropdownWidget(
    StoreRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request =
                [&repository, tenantUser = args.tenantUser, filter = args.filter] {
                    // Tenant and organization are read when the request runs, not when the widget
                    // is made; the user and the filter are copies from construction.
                    return loadStores(
                        repository, userTenant(), deviceOrganization(), tenantUser, filter);
                },
            .initialValueBuilder
            = firstWith<Store>(args.selectedUid, [](const Store &s) { return s.storeUid; }),
            .itemLabel = [](const Store &store) { return store.name; },
            .onChanged = args.onChanged,
            .onLoaded =
                [selected = args.selectedUid, onInitial = args.onInitialStore](
                    const StoreListResponse &list) {
                    // onInitialStore is told the full store behind the uid given at construction,
                    // and hears nothing if that uid is not in the list. A later setSelectedUid
                    // does not change the uid captured here.
                    if (!onInitial || !selected)
                        return;
                    for (const Store &store : list.items) {
                        if (store.storeUid == *selected) {
                            onInitial(store);
                            return;
                        }
                    }
                } },
        { .labelText = label(args.labelText.value_or(t().selectStore()), args.isRequired),
            .hintText = args.hintText,
            .searchHintText = args.searchHintText.value_or(t().storeSearchHintText()),
            .autofocus = args.autofocus,
            .isRequired = args.isRequired,
            .variant = args.variant },
        parent)
{
}

void FutureStoreDropdownWidget::setSelectedUid(std::optional<QString> uid)
{
    // nullopt reaches reselect as an empty function, not as a search without a result.
    reselect(firstWith<Store>(std::move(uid), [](const Store &s) { return s.storeUid; }));
}

FutureStoreWorkshopDropdownWidget::FutureStoreWorkshopDropdownWidget(
    StoreRepository &repository, Args args, QWidget *parent)
    : FutureStoreDropdownWidget(repository, workshopArgs(std::move(args)), parent)
{
}

// Has no initialValueBuilder, so no till is picked from the list by uid, and the field is always
// required.
FutureTillDropdownWidget::FutureTillDropdownWidget(
    TillRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request
            = [&repository,
                  store = args.storeUid] { return repository.listTills(store, deviceTenant()); },
            .itemLabel =
                [](const Till &till) {
                    // The number follows the name, so tills sharing a name can be told apart: name
                    // "Front" with number 3 shows as "Front (3)".
                    return till.name + QStringLiteral(" (") + QString::number(till.tillNumber)
                        + QLatin1Char(')');
                },
            .onChanged = args.onChanged },
        { .labelText = label(t().selectTill(), true),
            .searchHintText = t().tillSearchHintText(),
            .isRequired = true },
        parent)
{
}

// Gives code without a dropdown the same complete list that FutureWarehouseDropdownWidget offers,
// for the signed-in user's tenant.
QCoro::Task<WarehouseListResponse> storeWarehouseList(
    WarehouseRepository &repository, QString storeUid)
{
    co_return co_await loadWarehouses(repository, std::move(storeUid), userTenant());
}

// hideRequiredMark only takes the mark off the label; isRequired still goes to the base unchanged,
// so the field stays required.
FutureWarehouseDropdownWidget::FutureWarehouseDropdownWidget(
    WarehouseRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request =
                [&repository, store = args.storeUid] {
                    return loadWarehouses(repository, store, userTenant());
                },
            .initialValueBuilder = firstWith<Warehouse>(
                args.selectedUid, [](const Warehouse &w) { return w.warehouseUid; }),
            .itemLabel = [](const Warehouse &warehouse) { return warehouse.name; },
            .onChanged = args.onChanged },
        { .labelText = label(args.labelText.value_or(t().selectWarehouse()),
              args.isRequired && !args.hideRequiredMark),
            .searchHintText = t().warehouseSearchHintText(),
            .isRequired = args.isRequired },
        parent)
{
}

void FutureWarehouseDropdownWidget::setSelectedUid(std::optional<QString> uid)
{
    reselect(
        firstWith<Warehouse>(std::move(uid), [](const Warehouse &w) { return w.warehouseUid; }));
}

// Creates the stock map before delegating. The base class is initialized ahead of m_stock, yet its
// lambdas need the same map, so it has to come in as a parameter of the second constructor.
FutureWarehouseAccessDropdownWidget::FutureWarehouseAccessDropdownWidget(
    WarehouseRepository &warehouses, StockRepository &stock, Args args, QWidget *parent)
    : FutureWarehouseAccessDropdownWidget(
        warehouses, stock, std::move(args), parent, std::make_shared<QHash<QString, qint64>>())
{
}

// The request lambda writes the map, the trailing builder reads it and m_stock keeps it for the
// widget. Both lambdas hold shared copies, so the map lives as long as any of them; they are made
// before m_stock takes over the parameter by move.
FutureWarehouseAccessDropdownWidget::FutureWarehouseAccessDropdownWidget(
    WarehouseRepository &warehouses, StockRepository &stock, Args args, QWidget *parent,
    std::shared_ptr<QHash<QString, qint64>> map)
    : GlobalFutureDropDownButtonWidget(
        { .request =
                [&warehouses, &stock, args, map] {
                    return loadWarehouseAccesses(warehouses, stock, args.storeUid, deviceTenant(),
                        args.role, args.productUid, args.excludedWarehouseUid,
                        args.onlyLocalWarehouses, map);
                },
            .initialValueBuilder = firstWith<WarehouseAccess>(
                args.selectedUid, [](const WarehouseAccess &a) { return a.warehouseUid; }),
            .itemLabel = [](const WarehouseAccess &access) { return access.warehouseName; },
            .itemTrailingBuilder = args.productUid
                ? std::function<QWidget *(const WarehouseAccess &)>(
                    [map](const WarehouseAccess &access) -> QWidget * {
                        // value() gives 0 for a warehouse the stock answer does not mention, so it
                        // is shown with a quantity of zero. Without a productUid this builder is
                        // left empty and entries have no trailing text.
                        auto *text = new QLabel(inStockText(map->value(access.warehouseUid)));
                        text->setTextFormat(Qt::PlainText);
                        return text;
                    })
                : std::function<QWidget *(const WarehouseAccess &)>(),
            .onChanged = args.onChanged },
        { .labelText = label(t().selectWarehouse(), true),
            .searchHintText = t().warehouseSearchHintText(),
            .autofocus = args.autofocus,
            .isRequired = true },
        parent)
    , m_stock(std::move(map))
{
}

void FutureWarehouseAccessDropdownWidget::setSelectedUid(std::optional<QString> uid)
{
    // Matches on the warehouse uid. A warehouse removed by the exclusion or the local filter is
    // not in the list and can't be found.
    reselect(firstWith<WarehouseAccess>(
        std::move(uid), [](const WarehouseAccess &a) { return a.warehouseUid; }));
}

// The mark in the label and the isRequired flag both follow the caller's isRequired, and the
// supplier is preselected by uid.
FutureSupplierDropdownWidget::FutureSupplierDropdownWidget(
    SupplierRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request = [&repository] { return loadSuppliers(repository, userTenant()); },
            .initialValueBuilder = firstWith<Supplier>(
                args.selectedUid, [](const Supplier &s) { return s.supplierUid; }),
            .itemLabel = [](const Supplier &supplier) { return supplier.name; },
            .onChanged = args.onChanged },
        { .labelText = label(t().supplier(), args.isRequired),
            .searchHintText = t().supplierSearchHintText(),
            .isRequired = args.isRequired,
            .variant = args.variant },
        parent)
{
}

// Needs neither tenant nor paging. Countries are matched by code, not by name, and the code must
// agree in case with the one in the list.
FutureCountryDropdownWidget::FutureCountryDropdownWidget(
    CountryRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request = [&repository] { return repository.listCountries(); },
            .initialValueBuilder
            = firstWith<Country>(args.selectedCountryCode, [](const Country &c) { return c.code; }),
            .itemLabel = [](const Country &country) { return country.name; },
            .onChanged = args.onChanged },
        { .labelText = label(t().country(), args.isRequired),
            .searchHintText = t().countrySearchHintText(),
            .isRequired = args.isRequired,
            .isDisabled = args.isDisabled },
        parent)
{
}

// An optional field: the label carries no required mark and isRequired keeps its default. Groups
// arrive sorted by name and are read for the device's tenant.
FutureCustomerGroupDropdownWidget::FutureCustomerGroupDropdownWidget(
    CustomerGroupRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request = [&repository] { return loadCustomerGroups(repository, deviceTenant()); },
            .initialValueBuilder = firstWith<CustomerGroup>(
                args.selectedUid, [](const CustomerGroup &g) { return g.customerGroupUid; }),
            .itemLabel = [](const CustomerGroup &group) { return group.name; },
            .onChanged = args.onChanged },
        { .labelText = t().customerGroup(), .searchHintText = t().searchCustomerGroups() }, parent)
{
}

FutureServiceTypeDropdownWidget::FutureServiceTypeDropdownWidget(
    ServiceRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request = [&repository] { return loadServiceTypes(repository, userTenant()); },
            .initialValueBuilder = firstWith<ServiceType>(
                args.selectedUid, [](const ServiceType &s) { return s.serviceTypeUid; }),
            .itemLabel = [](const ServiceType &type) { return type.name; },
            .onChanged = args.onChanged },
        { .labelText = label(t().selectServiceType(), true),
            .searchHintText = t().serviceTypeSearchHintText(),
            .autofocus = args.autofocus,
            .isRequired = true },
        parent)
{
}

// Preselects by description, not by uid, so if two reasons share a description the first in the
// list, which is requested by code, is taken. The menuWidth of 300 lets the menu outgrow a narrow
// button: under one 200 wide it is 300 wide and shifted left by 50.
FutureReasonDropdownWidget::FutureReasonDropdownWidget(
    ReasonsRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request =
                [&repository] {
                    return repository.listReasons(
                        ReasonTypeENUM::rma, userTenant(), QStringLiteral("code"));
                },
            .initialValueBuilder = firstWith<Reason>(
                args.selectedDescription, [](const Reason &r) { return r.description; }),
            .itemLabel = [](const Reason &reason) { return reason.description; },
            .onChanged = args.onChanged },
        { .labelText = label(t().rmaReason(), true),
            .searchHintText = t().reasonSearchHintText(),
            .autofocus = true,
            .openOnStart = args.openOnStart,
            .isRequired = true,
            .menuWidth = 300 },
        parent)
{
}

// Lists users by nameDisplayable() but finds the preselected one by uid, so equal names don't
// matter. If the list can't be read completely, the exception from listAllTenantUsers fails the
// request.
FutureTenantUserDropdownWidget::FutureTenantUserDropdownWidget(
    TenantRepository &repository, Args args, QWidget *parent)
    : GlobalFutureDropDownButtonWidget(
        { .request = [&repository] { return listAllTenantUsers(repository, userTenant()); },
            .initialValueBuilder = firstWith<TenantUser>(
                args.selectedUid, [](const TenantUser &u) { return u.tenantUserUid; }),
            .itemLabel = [](const TenantUser &user) { return user.nameDisplayable(); },
            .onChanged = args.onChanged },
        { .labelText = args.labelText, .searchHintText = t().userSearchHintText() }, parent)
{
}
