#pragma once
// The stock history dialog: a store, then one of its warehouses, then that
// warehouse's stock log as a page-numbered table filtered by period,
// transaction type or one product. A row's document opens from the table.
// Esc (and F1 and the close button) goes back one page and closes the
// dialog from the store list; Backspace goes back from the warehouse list
// and the table; the breadcrumbs jump back to a page.

#include "data/models/parties/store_model.h"
#include "data/models/parties/tenant_user_model.h"
#include "data/models/stock/warehouse_model.h"
#include "features/reports/warehouse_history_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class ListSearchPageLayoutWidget;
class ProductRepository;
class GlobalFadeTransitionStack;
class QVBoxLayout;
class ReportsDateRangeFormWidget;
class ReportsSelectStoreWidget;
class WarehousePaginationCubit;
class WarehouseRepository;
class DropdownButtonCore;
class DropdownButtonWithoutItemsCore;

// What the dialog needs from the rest of the client.
struct WarehouseHistoryDialogContext {
    StoreRepository &stores;
    WarehouseRepository &warehouses;
    StockRepository &stock;
    ProductRepository &products;
    OrderRepository &orders;
    InternalPurchaseRepository &internalPurchases;
    QString tenantUid;
    QString organizationUid = {}; // of the device's store: internal orders are read under it
    // Other page sources for the lists (the screens step); the backend's
    // when not given.
    std::function<WarehousePaginationCubit *(const QString &storeUid, QObject *parent)>
        makeWarehouseList = {};
    std::function<WarehouseHistoryCubit *(
        const QString &storeUid, const QString &warehouseUid, QObject *parent)>
        makeHistory = {};
};

// The inventory cell's change after the new quantity: the delta when there
// is one ("+" in front when positive), else the quantity not available as
// "-" and the amount; none when both are zero.
struct WarehouseHistoryInventoryChange {
    QString text;
    bool positive = false; // green; red otherwise
};
std::optional<WarehouseHistoryInventoryChange> inventoryChangeOf(const WarehouseHistoryItem &item);
// The cost cell: "1 234,00", with " ( +12,50 )" after it when the cost changed.
QString costCellText(const WarehouseHistoryItem &item);
// The reference cell's label: the kind's name, and ": " unless the kind
// names no document.
QString referenceLabelText(const StockLogReference &reference);

// The warehouses of one store as a page-numbered list.
class WarehouseHistorySelectWarehouseWidget : public QWidget {
    Q_OBJECT
public:
    // The list's state holder is taken over.
    WarehouseHistorySelectWarehouseWidget(WarehousePaginationCubit *cubit,
        std::function<void()> onNavigateBack,
        std::function<void(const Warehouse &)> onWarehouseSelected, QWidget *parent = nullptr);

    WarehousePaginationCubit *cubit() const { return m_cubit; }
    ListSearchPageLayoutWidget *list() const { return m_list; }

private:
    WarehousePaginationCubit *m_cubit = nullptr;
    ListSearchPageLayoutWidget *m_list = nullptr;
};

// The stock log of one warehouse: the filter row over the table.
class WarehouseStockLogListWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        WarehouseHistoryCubit *history = nullptr; // not owned
        WarehouseHistoryReferenceCubit *references = nullptr; // not owned
        ProductRepository *products = nullptr;
        std::function<void()> onNavigateBack = {};
        std::function<void(bool)> onFocusChanged = {};
    };
    explicit WarehouseStockLogListWidget(Args args, QWidget *parent = nullptr);
    ~WarehouseStockLogListWidget() override;

    // Nullptr while a product is chosen.
    DropdownButtonCore *transactionTypeField() const { return m_typeField; }
    DropdownButtonWithoutItemsCore *productField() const { return m_productField; }
    QWidget *productClearButton() const { return m_productClear; }
    ReportsDateRangeFormWidget *periodForm() const { return m_period; }
    ListSearchPageLayoutWidget *table() const { return m_table; }

    void focusTable();
    void focusPeriod();
    // As Enter on a row: the document behind that row of the page.
    void openReferenceOfRow(int row);

private:
    void renderFilters();
    void pickProduct();
    void onReferencePressed(const StockLogReference &reference);
    void onReferenceState(const WarehouseHistoryReferenceState &state);

    Args m_args;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_filterRow = nullptr;
    DropdownButtonCore *m_typeField = nullptr;
    DropdownButtonWithoutItemsCore *m_productField = nullptr;
    QWidget *m_productClear = nullptr;
    ReportsDateRangeFormWidget *m_period = nullptr;
    QWidget *m_tableScope = nullptr;
    ListSearchPageLayoutWidget *m_table = nullptr;
    std::optional<WarehouseHistoryFilter> m_shownFilter = std::nullopt;
    bool m_overlayShown = false;
};

class WarehouseHistoryDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit WarehouseHistoryDialog(
        WarehouseHistoryDialogContext context, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *parent, WarehouseHistoryDialogContext context);

    enum class Page { stores, warehouses, stockLog };
    Page page() const;

    ReportsSelectStoreWidget *storeList() const { return m_storeList; }
    // Nullptr below their page.
    WarehouseHistorySelectWarehouseWidget *warehouseList() const { return m_warehouseList; }
    WarehouseStockLogListWidget *stockLog() const { return m_stockLog; }
    WarehouseHistoryCubit *historyCubit() const { return m_history; }
    WarehouseHistoryReferenceCubit *referenceCubit() const { return m_references; }
    // The trail of the page on top, left to right.
    QWidget *breadcrumbs() const;

    void navigateToSelectWarehouse(const Store &store);
    void navigateToStockLog(const Warehouse &warehouse);
    // One page back, or closes the dialog from the store list.
    void navigateBack();
    void popToSelectStore();
    void popToSelectWarehouse();

private:
    QWidget *makePage(bool withHint, QWidget *trail, QWidget *content);
    QWidget *trail(Page page);
    void dropStockLog();
    void dropWarehouses();

    WarehouseHistoryDialogContext m_context;
    GlobalFadeTransitionStack *m_pages = nullptr;
    QWidget *m_storePage = nullptr;
    ReportsSelectStoreWidget *m_storeList = nullptr;
    QWidget *m_warehousePage = nullptr;
    WarehouseHistorySelectWarehouseWidget *m_warehouseList = nullptr;
    QWidget *m_stockLogPage = nullptr;
    WarehouseStockLogListWidget *m_stockLog = nullptr;
    WarehouseHistoryCubit *m_history = nullptr;
    WarehouseHistoryReferenceCubit *m_references = nullptr;
    std::optional<Store> m_store = std::nullopt;
    std::optional<Warehouse> m_warehouse = std::nullopt;
};
