#pragma once
// The stock of one product changed by hand: the store, the source warehouse
// with the product's stock beside each, the stock there, the action and its
// inputs. Completes with a refresh result after a completed change, with
// nothing when the user closed it (after confirming the close).
//
//   const auto done = co_await ProductStockAdjustmentDialog::open(this, product,
//       { stock, warehouses, stores }, tenantUser);

#include "data/models/parties/tenant_user_model.h"
#include "data/models/products/product_model.h"
#include "features/paging/list_search_page_layout.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class DropdownButtonCore;
class FutureDropdownCore;
class FutureWarehouseAccessDropdownWidget;
class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalTextFieldWidget;
class ProductStockAdjustmentCubit;
class QLabel;
class QVBoxLayout;
class StockRepository;
class StoreRepository;
class WarehouseRepository;
struct ProductStockAdjustmentState;

struct StockAdjustmentRepositories {
    StockRepository &stock;
    WarehouseRepository &warehouses;
    StoreRepository &stores;
};

class ProductStockAdjustmentDialog : public GlobalDialog {
    Q_OBJECT
public:
    static QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> open(QWidget *context,
        Product product, StockAdjustmentRepositories repositories,
        std::optional<TenantUser> tenantUser);

    // The dialog over a state holder it takes over (for tests and the screens step).
    ProductStockAdjustmentDialog(ProductStockAdjustmentCubit *cubit,
        StockAdjustmentRepositories repositories, std::optional<TenantUser> tenantUser,
        QWidget *parent = nullptr);
    ~ProductStockAdjustmentDialog() override;

    ProductStockAdjustmentCubit *cubit() const { return m_cubit; }
    // The cost field's first text and the agreed price: written as the
    // amount fields write amounts ("12,50", "520", "1 234,56"), so the
    // prefill reads back as the same hundredths in every language.
    static QString costText(qint64 hundredths);

    // Checks every field (the warehouse dropdowns too), then submits.
    void submit();

private:
    void render();
    void rebuildWarehouse();
    void showWarehouse();
    void rebuildStockDetails();
    void rebuildType();
    void rebuildInputs();
    void onStateChanged(
        const ProductStockAdjustmentState &before, const ProductStockAdjustmentState &now);
    void completed(const ProductStockAdjustmentState &now);
    QCoro::Task<> confirmClose();
    std::optional<QString> checkDropdown(FutureDropdownCore *dropdown, QLabel *error);

    ProductStockAdjustmentCubit *m_cubit;
    StockAdjustmentRepositories m_repositories;
    std::optional<TenantUser> m_tenantUser;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_storeSlot = nullptr;
    QWidget *m_warehouseSlot = nullptr;
    QWidget *m_stockSlot = nullptr;
    QWidget *m_typeSlot = nullptr;
    QWidget *m_inputsSlot = nullptr;
    FutureWarehouseAccessDropdownWidget *m_warehouse = nullptr;
    QLabel *m_warehouseError = nullptr;
    FutureDropdownCore *m_target = nullptr;
    QLabel *m_targetError = nullptr;
    DropdownButtonCore *m_type = nullptr;
    GlobalAmountTextFieldWidget *m_quantity = nullptr;
    GlobalAmountTextFieldWidget *m_cost = nullptr;
    GlobalTextFieldWidget *m_reason = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    bool m_closing = false;
};
