#pragma once
// One product's stock in one store and warehouse: withdrawing units,
// setting a new level with its cost price, setting the cost price alone, or
// moving units to another warehouse. Serial-numbered products ask for their
// numbers first (through the serial-number service); every confirm sends at
// most one request.
//
//   auto *cubit = new ProductStockAdjustmentCubit(product, stock, user,
//       { .canSetCostPrice = mayChangeCostPrice(tenantUser, user.storeUid) });
//   cubit->onWarehouseChanged(access);      // reads the stock there
//   cubit->onAdjustmentTypeChanged(StockAdjustmentType::adjustQuantity);
//   startFlow(dialog, cubit->onSubmitted());

#include "data/models/parties/tenant_user_model.h"
#include "data/models/products/product_model.h"
#include "data/models/stock/stock_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/session/vivo_dudu.h"

#include <QCoroTask>

#include <optional>

class StockRepository;

struct ProductStockAdjustmentState {
    Product product = {};
    std::optional<qint64> quantity = {}; // whole units as typed
    std::optional<qint64> newAverageCost = {}; // hundredths
    QString reason = {};
    std::optional<QString> storeUid = {};
    std::optional<WarehouseAccess> warehouse = {};
    std::optional<WarehouseAccess> targetWarehouse = {};
    AsyncData<Stock> productStock = {};
    AsyncState<> stockAdjustingState = {};
    std::optional<StockAdjustmentType> adjustmentType = {};

    bool operator==(const ProductStockAdjustmentState &) const = default;

    // The request the chosen action would send now; none while something it
    // needs is missing.
    std::optional<AdjustStockRequest> adjustRequest(
        const QList<QString> &serialnumbers, bool canSetCostPrice) const;
    std::optional<MoveStockRequest> moveRequest(const QList<QString> &serialnumbers) const;
};

// The cost-price right: a store manager of the user's store or a tenant admin.
bool mayChangeCostPrice(const std::optional<TenantUser> &tenantUser, const QString &storeUid);

struct ProductStockAdjustmentOptions {
    // Without it the cost price is shown but never sent, also not with a new
    // stock level.
    bool canSetCostPrice = false;
};

class ProductStockAdjustmentCubit : public Cubit<ProductStockAdjustmentState> {
    Q_OBJECT
public:
    ProductStockAdjustmentCubit(Product product, StockRepository &stock, VivoDudu user,
        ProductStockAdjustmentOptions options, QObject *parent = nullptr);

    bool canSetCostPrice() const { return m_options.canSetCostPrice; }

    void onStoreChanged(const QString &storeUid);
    QCoro::Task<> onWarehouseChanged(WarehouseAccess warehouse);
    void onTargetWarehouseChanged(const WarehouseAccess &warehouse);
    void onAdjustmentTypeChanged(StockAdjustmentType type);
    void onRemoveAdjustmentType();
    void onQuantityChanged(std::optional<qint64> quantity);
    void onCostChanged(std::optional<qint64> hundredths);
    void onReasonChanged(const QString &reason);
    // Sends the chosen change once: nothing while one is under way, while the
    // stock read failed, or when the request cannot be built (no warehouse,
    // no target or quantity for a move).
    QCoro::Task<> onSubmitted();

private:
    QCoro::Task<> readStock();
    static ProductStockAdjustmentState resetParameters(ProductStockAdjustmentState state);

    StockRepository &m_stock;
    VivoDudu m_user;
    ProductStockAdjustmentOptions m_options;
    LatestRequest m_stockReads;
    bool m_submitting = false;
};
