#include "features/paging/backed_filter_sections.h"

#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/warehouse_repository.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/forms/global_future_builder_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using FilterSectionRules::NamedEntry;
using FilterSectionRules::WarehouseEntry;

namespace {

// Empty before the device information is read: the request then fails on
// its path, in the section's place.
QString deviceTenant()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.tenantUid() : QString();
}

QString deviceStore()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.storeUid() : QString();
}

QWidget *centredIndicator()
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 8, 0, 8);
    row->addStretch(1);
    row->addWidget(new GlobalWorkingIndicatorWidget(50));
    row->addStretch(1);
    return box;
}

QList<FilterChoice> choicesOf(const QList<NamedEntry> &entries)
{
    QList<FilterChoice> choices;
    choices.reserve(entries.size());
    for (const NamedEntry &entry : entries)
        choices << FilterChoice { entry.uid, entry.name };
    return choices;
}

std::optional<FilterChoice> choiceWithKey(
    const QList<FilterChoice> &choices, const std::optional<QString> &key)
{
    if (!key)
        return std::nullopt;
    for (const FilterChoice &choice : choices) {
        if (choice.key == *key)
            return choice;
    }
    return std::nullopt;
}

QCoro::Task<LoadedFilterChoices> loadStores(
    StoreRepository &repository, std::optional<QString> defaultStoreUid)
{
    const DeviceManager &device = DeviceManager::instance();
    const QString organization
        = device.hasDeviceInfo() ? device.deviceInfo().storeInfo.organizationUid : QString();
    const std::optional<QString> sortBy = QStringLiteral("name");
    const std::optional<QString> organizationUid = organization;
    const StoreListResponse answer = co_await repository.listStores(
        deviceTenant(), std::nullopt, std::nullopt, sortBy, organizationUid);
    QList<NamedEntry> entries;
    for (const Store &store : answer.items)
        entries << NamedEntry { store.storeUid, store.name };
    LoadedFilterChoices loaded;
    loaded.choices
        = choicesOf(FilterSectionRules::preferredFirstByName(std::move(entries), deviceStore()));
    loaded.defaultChoice = choiceWithKey(loaded.choices, defaultStoreUid);
    co_return loaded;
}

QCoro::Task<LoadedFilterChoices> loadSuppliers(SupplierRepository &repository)
{
    const std::optional<QString> sortBy = QStringLiteral("name");
    const SupplierListResponse answer
        = co_await repository.listSuppliers(deviceTenant(), std::nullopt, std::nullopt, sortBy);
    LoadedFilterChoices loaded;
    for (const Supplier &supplier : answer.items)
        loaded.choices << FilterChoice { supplier.supplierUid, supplier.name };
    co_return loaded;
}

QCoro::Task<LoadedFilterChoices> loadSellers(
    TenantRepository &repository, std::optional<TenantUser> signedIn)
{
    const TenantUserListResponse answer = co_await repository.listUsers(deviceTenant());
    QList<NamedEntry> entries;
    for (const TenantUser &user : answer.items)
        entries << NamedEntry { user.tenantUserUid, user.displayName };
    const QString preferred = signedIn ? signedIn->tenantUserUid : QString();
    LoadedFilterChoices loaded;
    loaded.choices
        = choicesOf(FilterSectionRules::preferredFirstByName(std::move(entries), preferred));
    if (signedIn)
        loaded.defaultChoice = FilterChoice { signedIn->tenantUserUid, signedIn->displayName };
    co_return loaded;
}

QCoro::Task<LoadedFilterChoices> loadWarehouses(
    WarehouseRepository &repository, QString defaultWarehouseUid)
{
    const std::optional<WarehouseAccessRoleENUM> role = WarehouseAccessRoleENUM::reserve;
    const WarehouseAccessListResponse answer
        = co_await repository.listWarehouseAccess(deviceStore(), deviceTenant(), role);
    QList<WarehouseEntry> entries;
    for (const WarehouseAccess &access : answer.items) {
        entries << WarehouseEntry { access.warehouseUid, access.warehouseName, access.storeName,
            access.isLocalWarehouse() };
    }
    LoadedFilterChoices loaded;
    for (const WarehouseEntry &entry :
        FilterSectionRules::orderWarehouses(std::move(entries), defaultWarehouseUid)) {
        loaded.choices << FilterChoice { entry.warehouseUid,
            FilterSectionRules::warehouseLabel(
                entry.isLocal, entry.storeName, entry.warehouseName) };
    }
    loaded.defaultChoice = choiceWithKey(loaded.choices, defaultWarehouseUid);
    co_return loaded;
}

} // namespace

BackedFilterListItem::BackedFilterListItem(
    QCoro::Task<LoadedFilterChoices> load, Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *builder = new GlobalFutureBuilderWidget<LoadedFilterChoices>(std::move(load),
        { .loadingBuilder = [] { return centredIndicator(); },
            .builder = [this](const LoadedFilterChoices &loaded) -> QWidget * {
                auto *section = new ExpansionListFilterItem({ .autofocus = m_args.autofocus,
                    .title = m_args.title,
                    .count = m_args.count,
                    .choices = loaded.choices,
                    .isSelected = m_args.isSelected,
                    .onToggle = m_args.onToggle,
                    .onAll = m_args.onAll,
                    .defaultChoice = loaded.defaultChoice,
                    .allOverride = m_args.allOverride });
                m_section = section;
                QMetaObject::invokeMethod(
                    this, &BackedFilterListItem::loaded, Qt::QueuedConnection);
                return section;
            },
            .errorBuilder = [this](const std::exception_ptr &error) -> QWidget * {
                QMetaObject::invokeMethod(
                    this, &BackedFilterListItem::failed, Qt::QueuedConnection);
                return new GlobalErrorWidget(
                    t().somethingWentWrong(), exceptionMessage(error), {}, true);
            } },
        this);
    m_builder = builder;
    column->addWidget(builder);
}

BackedFilterListItem::Showing BackedFilterListItem::showing() const
{
    switch (m_builder->showing()) {
    case FutureBuilderBase::Showing::value:
        return Showing::choices;
    case FutureBuilderBase::Showing::error:
        return Showing::error;
    case FutureBuilderBase::Showing::loading:
        break;
    }
    return Showing::loading;
}

void BackedFilterListItem::refresh(int count, std::optional<bool> allOverride)
{
    m_args.count = count;
    m_args.allOverride = allOverride;
    if (m_section)
        m_section->refresh(count, allOverride);
}

StoreFilterListItem::StoreFilterListItem(StoreRepository &repository, Args args, QWidget *parent)
    : BackedFilterListItem(loadStores(repository, args.defaultStoreUid),
        { .autofocus = args.autofocus,
            .title = args.title.value_or(t().stores()),
            .count = args.count,
            .isSelected = args.isSelected,
            .onToggle = args.onToggle,
            .onAll = args.onAll },
        parent)
{
}

SupplierFilterListItem::SupplierFilterListItem(
    SupplierRepository &repository, Args args, QWidget *parent)
    : BackedFilterListItem(loadSuppliers(repository),
        { .title = t().suppliers(),
            .count = args.count,
            .isSelected = args.isSelected,
            .onToggle = args.onToggle,
            .onAll = args.onAll },
        parent)
{
}

TenantUserFilterListItem::TenantUserFilterListItem(
    TenantRepository &repository, Args args, QWidget *parent)
    : BackedFilterListItem(loadSellers(repository, args.signedInUser),
        { .title = t().sellers(),
            .count = args.count,
            .isSelected = args.isSelected,
            .onToggle = args.onToggle,
            .onAll = args.onAll },
        parent)
{
}

namespace {
QString deviceDefaultWarehouse()
{
    const DeviceManager &device = DeviceManager::instance();
    return device.hasDeviceInfo() ? device.deviceInfo().storeInfo.defaultWarehouseUid : QString();
}
} // namespace

WarehouseFilterListItem::WarehouseFilterListItem(
    WarehouseRepository &repository, Args args, QWidget *parent)
    : BackedFilterListItem(loadWarehouses(repository, deviceDefaultWarehouse()),
        { .autofocus = args.autofocus,
            .title = t().showOnlyWithStockFilterLabelText(),
            .count = args.count,
            .isSelected = args.isSelected,
            .onToggle = args.onToggle,
            .onAll = args.onAll,
            .allOverride = args.allOverride },
        parent)
{
}
