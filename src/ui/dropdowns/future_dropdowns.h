#pragma once
// The dropdowns over one backend list each: stores, workshops, tills,
// warehouses, the warehouses the user may use (with a product's stock),
// suppliers, countries, customer groups, service types, RMA reasons and
// tenant users. Each asks once, when it is made, through the repository
// the caller hands it (the application root's), with the tenant of the
// signed-in user or of the linked device; a list the backend pages is read
// to its end.
//
//   auto *tills = new FutureTillDropdownWidget(root.tillRepository(),
//       { .storeUid = store, .onChanged = [this](const std::optional<Till> &t) { ... } });

#include "data/models/customers/customer_model.h"
#include "data/models/device/device_info_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/models/reference/reference_list_model.h"
#include "data/models/service/service_order_model.h"
#include "data/models/stock/warehouse_model.h"
#include "ui/dropdowns/global_future_drop_down_button_widget.h"

#include <QHash>

class CountryRepository;
class CustomerGroupRepository;
class ReasonsRepository;
class ServiceRepository;
class StockRepository;
class StoreRepository;
class SupplierRepository;
class TenantRepository;
class TillRepository;
class WarehouseRepository;

// The stores a user may choose: all for a tenant admin or a user with any
// tenant permission, else those of the user's backoffice and admin store
// accesses; then those passing `filter`. The total counts the stores kept.
StoreListResponse storesForUser(StoreListResponse answer,
    const std::optional<TenantUser> &tenantUser, const std::function<bool(const Store &)> &filter);

// The accesses to offer: the first of each warehouse, without the excluded
// warehouse, then (when onlyLocal) only those of the device's store. The
// total and page size count the accesses before the local filter.
WarehouseAccessListResponse prepareWarehouseAccesses(WarehouseAccessListResponse answer,
    const std::optional<QString> &excludedWarehouseUid, bool onlyLocal);
// Stock per warehouse uid (hundredths) from the first product of the answer.
QHash<QString, qint64> stockByWarehouse(const ProductSearchStockListResponse &answer);
// "3,5 in stock".
QString inStockText(qint64 hundredths);

class FutureStoreDropdownWidget
    : public GlobalFutureDropDownButtonWidget<Store, StoreListResponse> {
public:
    struct Args {
        bool autofocus = false;
        bool isRequired = false;
        DropdownVariant variant = DropdownVariant::outlined;
        std::optional<QString> selectedUid = {};
        std::function<void(const Store &)> onInitialStore = {};
        std::optional<QString> labelText = {};
        std::optional<QString> searchHintText = {};
        std::optional<QString> hintText = {};
        std::function<bool(const Store &)> filter = {};
        std::function<void(const std::optional<Store> &)> onChanged = {};
        // The signed-in user's tenant user, whose roles decide the stores
        // offered; without one only tenant-wide rights are missing and the
        // user sees no store.
        std::optional<TenantUser> tenantUser = {};
    };
    FutureStoreDropdownWidget(StoreRepository &repository, Args args, QWidget *parent = nullptr);
    // The owner's new selection over the stores already loaded.
    void setSelectedUid(std::optional<QString> uid);
};

// The stores with a workshop.
class FutureStoreWorkshopDropdownWidget : public FutureStoreDropdownWidget {
public:
    struct Args {
        std::optional<QString> selectedUid = {};
        std::function<void(const std::optional<Store> &)> onChanged = {};
        std::optional<TenantUser> tenantUser = {};
    };
    FutureStoreWorkshopDropdownWidget(
        StoreRepository &repository, Args args, QWidget *parent = nullptr);
};

class FutureTillDropdownWidget : public GlobalFutureDropDownButtonWidget<Till, TillListResponse> {
public:
    struct Args {
        QString storeUid = {};
        std::function<void(const std::optional<Till> &)> onChanged = {};
    };
    FutureTillDropdownWidget(TillRepository &repository, Args args, QWidget *parent = nullptr);
};

// The store's warehouses as FutureWarehouseDropdownWidget lists them (every
// page, the signed-in user's tenant): for the names a table paints without
// a dropdown per line.
QCoro::Task<WarehouseListResponse> storeWarehouseList(
    WarehouseRepository &repository, QString storeUid);

class FutureWarehouseDropdownWidget
    : public GlobalFutureDropDownButtonWidget<Warehouse, WarehouseListResponse> {
public:
    struct Args {
        QString storeUid = {};
        bool isRequired = false;
        bool hideRequiredMark = false;
        std::optional<QString> selectedUid = {};
        std::optional<QString> labelText = {};
        std::function<void(const std::optional<Warehouse> &)> onChanged = {};
    };
    FutureWarehouseDropdownWidget(
        WarehouseRepository &repository, Args args, QWidget *parent = nullptr);
    void setSelectedUid(std::optional<QString> uid);
};

class FutureWarehouseAccessDropdownWidget
    : public GlobalFutureDropDownButtonWidget<WarehouseAccess, WarehouseAccessListResponse> {
public:
    struct Args {
        QString storeUid = {};
        bool autofocus = false;
        std::optional<QString> productUid = {};
        std::optional<QString> excludedWarehouseUid = {};
        std::optional<WarehouseAccessRoleENUM> role = {};
        std::optional<QString> selectedUid = {};
        std::function<void(const std::optional<WarehouseAccess> &)> onChanged = {};
        bool onlyLocalWarehouses = false;
    };
    FutureWarehouseAccessDropdownWidget(WarehouseRepository &warehouses, StockRepository &stock,
        Args args, QWidget *parent = nullptr);
    void setSelectedUid(std::optional<QString> uid);
    // Hundredths in stock by warehouse uid, once read.
    const QHash<QString, qint64> &stock() const { return *m_stock; }

private:
    FutureWarehouseAccessDropdownWidget(WarehouseRepository &warehouses, StockRepository &stock,
        Args args, QWidget *parent, std::shared_ptr<QHash<QString, qint64>> map);
    std::shared_ptr<QHash<QString, qint64>> m_stock;
};

class FutureSupplierDropdownWidget
    : public GlobalFutureDropDownButtonWidget<Supplier, SupplierListResponse> {
public:
    struct Args {
        bool isRequired = false;
        std::optional<QString> selectedUid = {};
        std::function<void(const std::optional<Supplier> &)> onChanged = {};
        DropdownVariant variant = DropdownVariant::outlined;
    };
    FutureSupplierDropdownWidget(
        SupplierRepository &repository, Args args, QWidget *parent = nullptr);
};

class FutureCountryDropdownWidget
    : public GlobalFutureDropDownButtonWidget<Country, CountryListResponse> {
public:
    struct Args {
        bool isRequired = false;
        bool isDisabled = false;
        std::optional<QString> selectedCountryCode = {};
        std::function<void(const std::optional<Country> &)> onChanged = {};
    };
    FutureCountryDropdownWidget(
        CountryRepository &repository, Args args, QWidget *parent = nullptr);
};

class FutureCustomerGroupDropdownWidget
    : public GlobalFutureDropDownButtonWidget<CustomerGroup, CustomerGroupListResponse> {
public:
    struct Args {
        std::optional<QString> selectedUid = {};
        std::function<void(const std::optional<CustomerGroup> &)> onChanged = {};
    };
    FutureCustomerGroupDropdownWidget(
        CustomerGroupRepository &repository, Args args, QWidget *parent = nullptr);
};

class FutureServiceTypeDropdownWidget
    : public GlobalFutureDropDownButtonWidget<ServiceType, ServiceTypeListResponse> {
public:
    struct Args {
        bool autofocus = false;
        std::optional<QString> selectedUid = {};
        std::function<void(const std::optional<ServiceType> &)> onChanged = {};
    };
    FutureServiceTypeDropdownWidget(
        ServiceRepository &repository, Args args, QWidget *parent = nullptr);
};

class FutureReasonDropdownWidget
    : public GlobalFutureDropDownButtonWidget<Reason, ReasonListResponse> {
public:
    struct Args {
        bool openOnStart = false;
        std::optional<QString> selectedDescription = {};
        std::function<void(const std::optional<Reason> &)> onChanged = {};
    };
    FutureReasonDropdownWidget(ReasonsRepository &repository, Args args, QWidget *parent = nullptr);
};

class FutureTenantUserDropdownWidget
    : public GlobalFutureDropDownButtonWidget<TenantUser, TenantUserListResponse> {
public:
    struct Args {
        std::optional<QString> labelText = {};
        std::optional<QString> selectedUid = {};
        std::function<void(const std::optional<TenantUser> &)> onChanged = {};
    };
    FutureTenantUserDropdownWidget(
        TenantRepository &repository, Args args, QWidget *parent = nullptr);
};

// Every user of the tenant: a first page of 50, and when the backend counts
// more, one page as large as its count. A list still short of its count
// then fails instead of passing for the whole.
QCoro::Task<TenantUserListResponse> listAllTenantUsers(
    TenantRepository &repository, QString tenantUid);
