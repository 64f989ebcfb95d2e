/*
 * The cubit holds the form of an RMA order and submits it in two stages: first the order, then its
 * lines one at a time. Each change handler replaces one field through copyWith and emits the
 * result, and onSubmit reports its progress through the same state. How far a submission came is
 * kept outside that state, in m_created and m_linesAdded, so that a later onSubmit resumes there.
 */
#include "features/service/rma/create_rma_order_cubit.h"

#include "data/repository/rma_order_repository.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <algorithm>

namespace {

// Order counts, and an absent list differs from an empty one; two absent lists are equal.
bool sameLines(const std::optional<QList<ProductQuantityDetails>> &a,
    const std::optional<QList<ProductQuantityDetails>> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return std::equal(a->cbegin(), a->cend(), b->cbegin(), b->cend(),
        [](const ProductQuantityDetails &x, const ProductQuantityDetails &y) {
            return x.productUid == y.productUid && x.productName == y.productName
                && x.productSku == y.productSku && x.quantity == y.quantity
                && x.unitCost == y.unitCost;
        });
}

} // namespace

bool CreateRmaOrderState::operator==(const CreateRmaOrderState &o) const
{
    return purchaseOrder == o.purchaseOrder && sameLines(products, o.products)
        && warehouseUid == o.warehouseUid && reasonUid == o.reasonUid && storeUid == o.storeUid
        && supplierUid == o.supplierUid && ourReference == o.ourReference
        && suppliersReference == o.suppliersReference
        && createRmaOrderState == o.createRmaOrderState;
}

// A field left unset in the changes keeps its value, while one set to an empty string clears it.
CreateRmaOrderState CreateRmaOrderState::copyWith(Changes c) const
{
    CreateRmaOrderState out = *this;
    if (c.warehouseUid)
        out.warehouseUid = *c.warehouseUid;
    if (c.reasonUid)
        out.reasonUid = *c.reasonUid;
    if (c.storeUid)
        out.storeUid = *c.storeUid;
    if (c.supplierUid)
        out.supplierUid = *c.supplierUid;
    if (c.ourReference)
        out.ourReference = *c.ourReference;
    if (c.suppliersReference)
        out.suppliersReference = *c.suppliersReference;
    // The submission's outcome is the exception: unless the caller passes one, it falls back to
    // the default. Typing a new reference after a failed submit thus also drops the failure.
    out.createRmaOrderState = c.createRmaOrderState.value_or(AsyncState<RMAOrder>());
    return out;
}

namespace {

// A purchase order's store wins over the device's; without a purchase order the supplier starts
// out empty.
CreateRmaOrderState initial(const std::optional<PurchaseOrder> &purchaseOrder,
    const std::optional<QList<ProductQuantityDetails>> &products, const QString &deviceStoreUid)
{
    CreateRmaOrderState s;
    s.purchaseOrder = purchaseOrder;
    s.products = products;
    s.storeUid = purchaseOrder ? purchaseOrder->storeUid : deviceStoreUid;
    s.supplierUid = purchaseOrder ? purchaseOrder->supplierUid : QString();
    return s;
}

} // namespace

CreateRmaOrderCubit::CreateRmaOrderCubit(RMAOrderRepository &repository,
    std::optional<PurchaseOrder> purchaseOrder,
    std::optional<QList<ProductQuantityDetails>> products, QString deviceStoreUid, QObject *parent)
    : Cubit(initial(purchaseOrder, products, deviceStoreUid), parent)
    , m_repository(repository)
{
}

void CreateRmaOrderCubit::onReasonChanged(QString description)
{
    // The text lands in reasonUid, which onSubmit sends as the order's reason.
    emitState(state().copyWith({ .reasonUid = std::move(description) }));
}

void CreateRmaOrderCubit::onStoreChanged(QString storeUid)
{
    emitState(state().copyWith({ .storeUid = std::move(storeUid) }));
}

void CreateRmaOrderCubit::onSupplierChanged(QString supplierUid)
{
    emitState(state().copyWith({ .supplierUid = std::move(supplierUid) }));
}

void CreateRmaOrderCubit::onWarehouseChanged(QString warehouseUid)
{
    emitState(state().copyWith({ .warehouseUid = std::move(warehouseUid) }));
}

void CreateRmaOrderCubit::onOurReferenceChanged(QString text)
{
    emitState(state().copyWith({ .ourReference = std::move(text) }));
}

void CreateRmaOrderCubit::onSuppliersReferenceChanged(QString text)
{
    emitState(state().copyWith({ .suppliersReference = std::move(text) }));
}

// By hand: the RMA order made before its lines failed shows with it; a retry does not make it
// again.
QCoro::Task<> CreateRmaOrderCubit::onSubmit()
{
    using Op = AsyncState<RMAOrder>;
    if (state().createRmaOrderState.isInProgress())
        co_return;
    // The cubit can be destroyed while a request is awaited, so this guard is checked after each
    // one before any member is touched.
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .createRmaOrderState = Op::inProgress() }));
    // A copy, so that fields changed while a request is running do not alter the lines still to be
    // sent.
    const CreateRmaOrderState s = state();
    const QString tenant = shared_device::tenantUid();
    std::exception_ptr failure;
    try {
        if (!m_created) {
            RMAOrderCreate create;
            create.storeUid = s.storeUid;
            create.supplierUid = s.supplierUid;
            create.supplierReference = s.suppliersReference;
            create.ourReference = s.ourReference;
            create.reason = s.reasonUid;
            const RMAOrder created = co_await m_repository.createRMAOrder(create, tenant);
            if (!alive)
                co_return;
            // Stored before any line is sent: if a line then fails, the next submit finds the
            // order here and skips its creation.
            m_created = created;
            m_linesAdded = 0;
        }
        // Without products the loop below does not run, and the order completes with no lines.
        const QList<ProductQuantityDetails> lines
            = s.products.value_or(QList<ProductQuantityDetails>());
        // With three lines of which the second fails, m_linesAdded stays at 1, and the next submit
        // starts again at index 1.
        while (m_linesAdded < lines.size()) {
            const ProductQuantityDetails &line = lines.at(m_linesAdded);
            RMAOrderItemCreate item;
            item.requestedQuantity = line.quantity;
            item.requestedUnitPrice = line.unitCost;
            item.productUid = line.productUid;
            item.warehouseUid = s.warehouseUid;
            co_await m_repository.createRMAOrderItem(item, m_created->rmaOrderUid, tenant);
            if (!alive)
                co_return;
            // Counted only once the request has succeeded, so a line that threw is sent again.
            ++m_linesAdded;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A request that throws skips the checks inside the try block, so the guard is needed here too
    // before the state is emitted.
    if (!alive)
        co_return;
    if (failure) {
        const QString message = exceptionMessage(failure);
        // An exception without a message still shows the general error text.
        emitState(state().copyWith({ .createRmaOrderState
            = Op::failed(message.isEmpty() ? t().somethingWentWrong() : message) }));
        co_return;
    }
    // Without a failure m_created is set, either by this run or by an earlier one.
    emitState(state().copyWith({ .createRmaOrderState = Op::complete(*m_created) }));
}
