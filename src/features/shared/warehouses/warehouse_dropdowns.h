#pragma once
// Smaller ways to choose a warehouse: the dropdown over the warehouses the
// user may use in a role (loaded by its own state holder), the plain
// dropdown over given warehouse rows, the small dialog that asks for a
// product's warehouse, and the page-numbered list of a store's warehouses.

#include "data/models/stock/warehouse_model.h"
#include "data/support/search/pagination_search_cubit.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"

#include <QWidget>

class QVBoxLayout;

using WarehouseDropdown = GlobalDropDownButtonWidget<WarehouseStockDetails>;

struct WarehouseWithStockDetailsDropdownArgs {
    bool required = false;
    DropdownVariant variant = DropdownVariant::outlined;
    QList<WarehouseStockDetails> items = {};
    std::optional<QString> selectedWarehouseUid = {};
    // With a product each entry shows its stock.
    std::optional<QString> productUid = {};
    std::function<void(const std::optional<WarehouseStockDetails> &)> onChanged = {};
    std::optional<QString> label = {};
};

// More than 4 entries can be filtered by typing; an optional one starts
// with a blank entry that chooses none.
WarehouseDropdown *makeWarehouseWithStockDetailsDropdown(
    WarehouseWithStockDetailsDropdownArgs args, QWidget *parent = nullptr);

class SelectWarehouseWithAccessDropdown : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<QString> productUid = {};
        std::optional<ProductTypeENUM> productType = {};
        QString storeUid = {};
        WarehouseAccessRoleENUM accessRole = WarehouseAccessRoleENUM::deliver;
        std::function<void(const std::optional<WarehouseStockDetails> &)> onChanged = {};
        bool required = false;
        std::optional<QString> selectedWarehouseUid = {};
        DropdownVariant variant = DropdownVariant::outlined;
        std::optional<QString> label = {};
    };

    // The list is loaded once, when the dropdown is made; a later store,
    // role or product does not reload it.
    SelectWarehouseWithAccessDropdown(
        WarehouseRepositories repositories, Args args, QWidget *parent = nullptr);

    SelectWarehouseWithAccessCubit *cubit() const { return m_cubit; }
    // The dropdown shown now: the placeholder without entries until loaded.
    WarehouseDropdown *dropdown() const { return m_dropdown; }
    bool isLoaded() const { return m_loaded; }

private:
    void rebuild();

    Args m_args;
    SelectWarehouseWithAccessCubit *m_cubit = nullptr;
    QVBoxLayout *m_column = nullptr;
    WarehouseDropdown *m_dropdown = nullptr;
    bool m_loaded = false;
};

// A small dialog: the warehouses of the store the user may deliver from,
// with the product's stock, and one button. Completes with the chosen
// warehouse uid; without a starting warehouse and without a choice it
// completes with none, as if dismissed.
QCoro::Task<std::optional<QString>> openSelectWarehouseForProductDialog(QWidget *context,
    WarehouseRepositories repositories, std::optional<QString> initialWarehouseUid,
    QString productUid, QString storeUid, QString submitLabel);

// Every warehouse of a store, a page at a time.
class WarehousePaginationCubit : public PaginationSearchCubit<WarehouseListResponse> {
public:
    WarehousePaginationCubit(
        WarehouseRepository &repository, QString storeUid, QObject *parent = nullptr);

protected:
    QCoro::Task<WarehouseListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    WarehouseRepository &m_repository;
    QString m_storeUid;
};
