#pragma once
// The choice sections whose choices come from the backend: stores,
// suppliers, sellers and warehouses. Each asks once, when it is made,
// through the repository its dialog hands it (the application root's), with
// the linked device's tenant and store; a working indicator shows while it
// waits, and a failure shows in place of the choices while the rest of the
// dialog keeps working. The loaded section is an ExpansionListFilterItem.
//
//   auto *stores = new StoreFilterListItem(root.storeRepository(), {
//       .autofocus = true, .count = filter.storeUids.size(), .defaultStoreUid = deviceStore,
//       .onAll = [cubit](const QStringList &uids) { cubit->onStoresChanged(uids); },
//       .isSelected = [filter](const FilterChoice &c) { return filter.storeUids.contains(c.key); },
//       .onToggle = [cubit](const FilterChoice &c) { cubit->onStoreToggled(c.key); } });
//   // on every search state: stores->refresh(state.filter.storeUids.size());
//
// The sections own no filter value; refresh() re-reads the selection after
// the owner's state has changed. Making the section again asks again.

#include "data/models/parties/tenant_user_model.h"
#include "features/paging/filter_sections.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FutureBuilderBase;
class StoreRepository;
class SupplierRepository;
class TenantRepository;
class WarehouseRepository;

// What a load hands the choice section.
struct LoadedFilterChoices {
    QList<FilterChoice> choices = {};
    std::optional<FilterChoice> defaultChoice = std::nullopt;
};

class BackedFilterListItem : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QString title = {};
        int count = 0;
        std::function<bool(const FilterChoice &)> isSelected = {};
        std::function<void(const FilterChoice &)> onToggle = {};
        std::function<void(const QStringList &keys)> onAll = {};
        std::optional<bool> allOverride = std::nullopt;
    };
    BackedFilterListItem(
        QCoro::Task<LoadedFilterChoices> load, Args args, QWidget *parent = nullptr);

    enum class Showing { loading, choices, error };
    Showing showing() const;
    // The loaded section; nullptr while loading or after a failure.
    ExpansionListFilterItem *section() const { return m_section; }
    void refresh(int count, std::optional<bool> allOverride = std::nullopt);

Q_SIGNALS:
    void loaded();
    void failed();

private:
    Args m_args;
    FutureBuilderBase *m_builder = nullptr;
    QPointer<ExpansionListFilterItem> m_section;
};

// The device's store first, then by name; "Shops" unless a title is given.
// The default choice is the store of defaultStoreUid.
class StoreFilterListItem final : public BackedFilterListItem {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        int count = 0;
        std::optional<QString> defaultStoreUid = std::nullopt;
        std::function<void(const QStringList &uids)> onAll = {};
        std::function<bool(const FilterChoice &)> isSelected = {};
        std::function<void(const FilterChoice &)> onToggle = {};
        std::optional<QString> title = std::nullopt;
    };
    StoreFilterListItem(StoreRepository &repository, Args args, QWidget *parent = nullptr);
};

// As the backend sorts them; no default, so "All" stays ticked when left.
class SupplierFilterListItem final : public BackedFilterListItem {
    Q_OBJECT
public:
    struct Args {
        int count = 0;
        std::function<void(const QStringList &uids)> onAll = {};
        std::function<bool(const FilterChoice &)> isSelected = {};
        std::function<void(const FilterChoice &)> onToggle = {};
    };
    SupplierFilterListItem(SupplierRepository &repository, Args args, QWidget *parent = nullptr);
};

// The sellers: the signed-in user first, then by display name; the
// signed-in user is also the default. The signed-in user's record is the
// caller's (the shell's session holds it); without one, only names order.
class TenantUserFilterListItem final : public BackedFilterListItem {
    Q_OBJECT
public:
    struct Args {
        int count = 0;
        std::function<void(const QStringList &uids)> onAll = {};
        std::function<bool(const FilterChoice &)> isSelected = {};
        std::function<void(const FilterChoice &)> onToggle = {};
        std::optional<TenantUser> signedInUser = std::nullopt;
    };
    TenantUserFilterListItem(TenantRepository &repository, Args args, QWidget *parent = nullptr);
};

// The warehouses the user may reserve in: the device store's first, its
// default warehouse first among them, then by name; another store's named
// with that store. The default is the device store's default warehouse as
// it was when the section was made.
class WarehouseFilterListItem final : public BackedFilterListItem {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        int count = 0;
        std::function<void(const QStringList &uids)> onAll = {};
        std::function<bool(const FilterChoice &)> isSelected = {};
        std::function<void(const FilterChoice &)> onToggle = {};
        std::optional<bool> allOverride = std::nullopt;
    };
    WarehouseFilterListItem(WarehouseRepository &repository, Args args, QWidget *parent = nullptr);
};
