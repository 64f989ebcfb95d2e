/*
 * Holds the form state for changing a product's stock in one warehouse and turns it into either an
 * adjust or a move request. Choosing a warehouse reads its stock, choosing an adjustment type
 * fills in starting values from that stock, and submitting builds the request, asks for serial
 * numbers where the product needs them, and sends it. Store and warehouse changes clear the values
 * that depended on the earlier choice. Quantities in the state are whole units, while stock and
 * requests count in hundredths.
 */
#include "features/products/stock_adjustment/product_stock_adjustment_cubit.h"

#include "data/repository/stock_repository.h"
#include "data/support/serialnumbers/serialnumber_input_service.h"
#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

namespace {

// False as well while no type is chosen, since an empty optional equals no value.
bool isMove(const ProductStockAdjustmentState &s)
{
    return s.adjustmentType == StockAdjustmentType::moveBetweenWarehouses;
}

} // namespace

// Managing the given store is enough, and so is being a tenant admin; the admin test needs a user
// to be present.
bool mayChangeCostPrice(const std::optional<TenantUser> &tenantUser, const QString &storeUid)
{
    return isStoreManager(tenantUser, storeUid)
        || (tenantUser && tenantUser->tenantRole == TenantRoleENUM::admin);
}

// Gives nothing while the form is incomplete, so callers also use it to test whether submitting is
// possible. Moves are left to moveRequest().
std::optional<AdjustStockRequest> ProductStockAdjustmentState::adjustRequest(
    const QList<QString> &serialnumbers, bool canSetCostPrice) const
{
    if (!warehouse || !adjustmentType || isMove(*this))
        return std::nullopt;
    AdjustStockRequest request;
    request.reason = reason;
    request.serialnumbers = serialnumbers;
    switch (*adjustmentType) {
    case StockAdjustmentType::adjustQuantity:
        if (!quantity)
            return std::nullopt;
        // The entered quantity is what is taken out, hence the sign: 3 becomes a change of -300.
        request.changeQuantity = -*quantity * 100;
        break;
    case StockAdjustmentType::setNewQuantity:
        // Tests for presence, not for zero: an entered 0 is a valid new level and is sent as 0.
        if (!quantity)
            return std::nullopt;
        request.quantity = *quantity * 100;
        // Without the right a new level keeps the cost price as it is.
        if (canSetCostPrice)
            request.averageCost = newAverageCost;
        break;
    // Sends the cost price alone; neither quantity field is set.
    case StockAdjustmentType::setCostPrice:
        if (!canSetCostPrice || !newAverageCost)
            return std::nullopt;
        request.averageCost = newAverageCost;
        break;
    case StockAdjustmentType::moveBetweenWarehouses:
        return std::nullopt;
    }
    return request;
}

// Answers only for a move, where adjustRequest() gives nothing, so at most one of the two yields a
// request for the same state. Onward sending relies on that.
std::optional<MoveStockRequest> ProductStockAdjustmentState::moveRequest(
    const QList<QString> &serialnumbers) const
{
    if (!warehouse || !isMove(*this) || !targetWarehouse || !quantity)
        return std::nullopt;
    return MoveStockRequest { *quantity * 100, serialnumbers, targetWarehouse->warehouseUid };
}

// An empty store uid is kept as no store. The state reads user while the base class is
// constructed, before m_user moves from it.
ProductStockAdjustmentCubit::ProductStockAdjustmentCubit(Product product, StockRepository &stock,
    VivoDudu user, ProductStockAdjustmentOptions options, QObject *parent)
    : Cubit(ProductStockAdjustmentState { .product = std::move(product),
                .storeUid
                = user.storeUid.isEmpty() ? std::nullopt : std::optional<QString>(user.storeUid) },
        parent)
    , m_stock(stock)
    , m_user(std::move(user))
    , m_options(options)
{
}

// Clears what belongs to one kind of adjustment. Warehouses, the stock read and the reason are
// kept; callers reset those themselves where needed.
ProductStockAdjustmentState ProductStockAdjustmentCubit::resetParameters(
    ProductStockAdjustmentState s)
{
    s.quantity.reset();
    s.newAverageCost.reset();
    s.adjustmentType.reset();
    return s;
}

void ProductStockAdjustmentCubit::onStoreChanged(const QString &storeUid)
{
    if (state().storeUid == storeUid)
        return;
    // A read still under way belongs to the old store; without this its answer could fill
    // productStock after the reset below.
    m_stockReads.overtake();
    auto next = resetParameters(state());
    next.storeUid = storeUid;
    next.productStock = AsyncData<Stock>::idle();
    next.warehouse.reset();
    next.targetWarehouse.reset();
    emitState(next);
}

QCoro::Task<> ProductStockAdjustmentCubit::onWarehouseChanged(WarehouseAccess warehouse)
{
    // Choosing the same warehouse again neither clears the entries nor reads the stock anew.
    if (state().warehouse == warehouse)
        co_return;
    auto next = resetParameters(state());
    next.warehouse = std::move(warehouse);
    next.targetWarehouse.reset();
    // Emitted before the read, because readStock() takes the warehouse from the current state.
    emitState(next);
    co_await readStock();
}

QCoro::Task<> ProductStockAdjustmentCubit::readStock()
{
    if (!state().warehouse)
        co_return;
    // No stock row of the product in the warehouse is an answer of its own.
    auto read = [stock = &m_stock, productUid = state().product.productUid,
                    storeUid = state().storeUid.value_or(QString()), tenant = m_user.tenantUid,
                    warehouseUid
                    = state().warehouse->warehouseUid]() -> QCoro::Task<std::optional<Stock>> {
        try {
            co_return co_await stock->getStockForProductInWarehouse(
                productUid, storeUid, tenant, warehouseUid);
        } catch (const VadiVoruDovAviviruvi &error) {
            // Just this code turns into an empty answer; other errors are rethrown and end up in
            // the failed branch below.
            if (error.errorCode() != QStringLiteral("ErrWarehouseProductNotFound"))
                throw;
        }
        co_return std::nullopt;
    };
    // A newer warehouse or store was chosen meanwhile: its read counts.
    co_await run<AsyncState<>>(
        m_stockReads,
        [](const ProductStockAdjustmentState &now, AsyncState<> reading) {
            // Starts from the state handed in, not one captured before the read, so that entries
            // made meanwhile are kept.
            ProductStockAdjustmentState next = now;
            if (reading.isInProgress())
                next.productStock = AsyncData<Stock>::inProgress();
            else if (reading.isError())
                next.productStock = AsyncData<Stock>::failed(*reading.error);
            return next;
        },
        std::move(read),
        [](ProductStockAdjustmentState &next, std::optional<Stock> &found) {
            // A missing stock row is shown as a failure with its own text, and through isError()
            // it also blocks onSubmitted().
            next.productStock = found
                ? AsyncData<Stock>::complete(*found)
                : AsyncData<Stock>::failed(t().stockWithdrawalProductNotFoundErrorText());
        });
}

void ProductStockAdjustmentCubit::onTargetWarehouseChanged(const WarehouseAccess &warehouse)
{
    if (state().targetWarehouse == warehouse)
        return;
    auto next = state();
    next.targetWarehouse = warehouse;
    emitState(next);
}

void ProductStockAdjustmentCubit::onAdjustmentTypeChanged(StockAdjustmentType type)
{
    // Two states go out: one with type, quantity and cost cleared, then one with the new type and
    // its starting values. The copy below is taken after the first, so it is already cleared.
    emitState(resetParameters(state()));
    auto next = state();
    next.adjustmentType = type;
    // Empty unless the read is complete. A new level then starts without a quantity, and
    // adjustRequest() gives nothing until one is entered.
    const std::optional<Stock> stock
        = state().productStock.isComplete() ? state().productStock.data : std::nullopt;
    switch (type) {
    case StockAdjustmentType::adjustQuantity:
    case StockAdjustmentType::moveBetweenWarehouses:
        next.quantity = 1;
        break;
    case StockAdjustmentType::setNewQuantity:
        if (stock) {
            // From hundredths to whole units: 1200 in stock shows as 12, and adjustRequest() turns
            // it back into 1200. The cost stays in hundredths.
            next.quantity = stock->quantityStock / 100;
            next.newAverageCost = stock->averageCost;
        }
        break;
    case StockAdjustmentType::setCostPrice:
        if (stock)
            next.newAverageCost = stock->averageCost;
        break;
    }
    emitState(next);
}

void ProductStockAdjustmentCubit::onRemoveAdjustmentType()
{
    emitState(resetParameters(state()));
}

void ProductStockAdjustmentCubit::onQuantityChanged(std::optional<qint64> quantity)
{
    // An empty entry is ignored and the last quantity stays in the state.
    if (!quantity)
        return;
    auto next = state();
    next.quantity = quantity;
    emitState(next);
}

void ProductStockAdjustmentCubit::onCostChanged(std::optional<qint64> hundredths)
{
    if (!hundredths)
        return;
    auto next = state();
    next.newAverageCost = hundredths;
    emitState(next);
}

void ProductStockAdjustmentCubit::onReasonChanged(const QString &reason)
{
    auto next = state();
    next.reason = reason;
    emitState(next);
}

QCoro::Task<> ProductStockAdjustmentCubit::onSubmitted()
{
    const auto &s = state();
    // m_submitting covers the wait for serial numbers, when stockAdjustingState does not show
    // progress yet; without it a second submit could start there.
    if (m_submitting || s.stockAdjustingState.isInProgress() || s.productStock.isError()
        || !s.adjustmentType)
        co_return;
    // Checked before the serial numbers are asked for, and again with them.
    const bool buildable = isMove(s) ? s.moveRequest({}).has_value()
                                     : s.adjustRequest({}, m_options.canSetCostPrice).has_value();
    // Also guarantees a warehouse, since both builders require one; the code below dereferences it
    // without another check.
    if (!buildable)
        co_return;
    // The cubit may be destroyed during a wait, so alive is tested before members are used again.
    const auto alive = lifeGuard();
    m_submitting = true;
    QList<QString> serialnumbers;
    if (s.product.serialNoRequired == SerialNoRequiredENUM::onReceive) {
        SerialnumberItem item;
        item.sourceUid = s.product.productUid;
        item.productUid = s.product.productUid;
        item.productName = s.product.name;
        item.storeUid = s.storeUid.value_or(QString());
        item.warehouseUid = s.warehouse->warehouseUid;
        item.availabilityType = AvailabilityTypeENUM::deliver;
        // Three units are announced as 300. Without a quantity, as when setting the cost price,
        // the item keeps its default.
        if (s.quantity)
            item.expectedQuantity = *s.quantity * 100;
        item.skipAvailabilityCheck = s.adjustmentType == StockAdjustmentType::setNewQuantity;
        const SerialnumberInputResult answer
            = co_await SerialnumberInputService::instance().requestInput(item);
        // Returns without resetting m_submitting, because the member is gone along with the cubit.
        if (!alive)
            co_return;
        // Nothing is sent without a valid answer, and clearing the flag lets the user submit
        // again.
        if (!answer.isValid()) {
            m_submitting = false;
            co_return;
        }
        serialnumbers = answer.serialnumberItem.serialnumbers;
    }

    // Copied after the wait, as the form may have changed meanwhile. The requests are built anew
    // from this copy, and the uids sent come from it too.
    const ProductStockAdjustmentState sent = state();
    const auto adjust = sent.adjustRequest(serialnumbers, m_options.canSetCostPrice);
    const auto move = sent.moveRequest(serialnumbers);
    if (!adjust && !move) {
        m_submitting = false;
        co_return;
    }
    // Captures values and the repository pointer, not this, so later changes to the form cannot
    // alter what is sent.
    auto send = [stock = &m_stock, adjust, move, productUid = sent.product.productUid,
                    store = sent.storeUid.value_or(QString()), tenant = m_user.tenantUid,
                    warehouseUid = sent.warehouse->warehouseUid]() -> QCoro::Task<> {
        if (move)
            co_await stock->moveProductWarehouseStock(
                *move, productUid, store, tenant, warehouseUid);
        else
            co_await stock->setStockForProductOnWarehouse(
                *adjust, productUid, store, tenant, warehouseUid);
    };
    co_await run(&ProductStockAdjustmentState::stockAdjustingState, std::move(send));
    if (alive)
        m_submitting = false;
}
