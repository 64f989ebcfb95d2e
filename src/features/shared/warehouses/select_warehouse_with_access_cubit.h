#pragma once
// The warehouses a user may use in one role, with a product's stock and
// reservations in each: first those of the given store, then those of other
// stores. Behind the warehouse selection dialog and the warehouse dropdown.

#include "data/models/sales/shared_client_enums.h"
#include "data/models/stock/stock_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/enums/catalogue_client_enums.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class StockRepository;
class WarehouseRepository;
struct Store;

struct WarehouseRepositories {
    WarehouseRepository &warehouses;
    StockRepository &stock;
};

using WarehouseStockRows = AsyncData<QList<WarehouseStockDetails>>;

struct SelectWarehouseWithAccessState {
    WarehouseStockRows warehouseStockListDeviceStore = {};
    WarehouseStockRows warehouseStockListOtherStores = {};
    WarehouseAccessRoleENUM accessRole = WarehouseAccessRoleENUM::deliver;
    bool isNow = false;
    bool isReturn = false;

    bool operator==(const SelectWarehouseWithAccessState &) const = default;

    // The given store's rows, then the other stores' (none while not loaded).
    QList<WarehouseStockDetails> warehouseStockListCombined() const;
};

class SelectWarehouseWithAccessCubit : public Cubit<SelectWarehouseWithAccessState> {
    Q_OBJECT
public:
    struct Args {
        WarehouseAccessRoleENUM accessRole = WarehouseAccessRoleENUM::deliver;
        std::optional<ProductTypeENUM> productType = {};
        // With a product the rows carry its stock; without one every
        // accessible warehouse is listed with nothing in it.
        std::optional<QString> productUid = {};
        QString storeUid = {};
        bool isNow = false;
        bool isReturn = false;
    };

    // Starts loading at once.
    SelectWarehouseWithAccessCubit(
        WarehouseRepositories repositories, Args args, QObject *parent = nullptr);

    const Args &args() const { return m_args; }

    // Also the retry of a failed load.
    QCoro::Task<> onInit();
    // Reloads for the role that the choice between now and later means.
    QCoro::Task<> onDeliverNowChanged(bool isNow);

    // Grouped by store in the order the stores first appear; in each group
    // the device store's default warehouse (its default return warehouse for
    // a return) first, the others by name.
    static QList<WarehouseStockDetails> sortListByStoreAndWarehouse(
        QList<WarehouseStockDetails> rows, const Store &deviceStore, bool isReturn);

private:
    WarehouseRepositories m_repositories;
    Args m_args;
    LatestRequest m_loads;
};
