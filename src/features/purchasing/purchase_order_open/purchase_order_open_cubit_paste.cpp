// Pasted rows onto the open purchase order.
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"

#include "api/api_helper.h"
#include "data/repository/purchase_repository.h"
#include "l10n/localizations.h"

#include <exception>

QCoro::Task<> PurchaseOrderOpenCubit::onNewAddPastedTableItems(
    QList<ParsedPurchaseOrderItemTableData> rows)
{
    if (!state().purchaseOrder.data || state().addPastedTableItemsState.isInProgress())
        co_return;
    if (rows.isEmpty())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    emitWith({ .addPastedTableItemsState = AsyncState<>::inProgress(),
        .pastedRowsNotAdded = QList<ParsedPurchaseOrderItemTableData> {} });
    std::optional<PurchaseOrder> last;
    qsizetype added = 0;
    QString failure;
    for (; added < rows.size(); ++added) {
        const ParsedPurchaseOrderItemTableData &row = rows.at(added);
        PurchaseOrderItemCreate create;
        create.productUid = row.productUid;
        create.quantityOrdered = intToApiDecimalValue(row.quantity);
        if (row.expectedDeliveryDate)
            create.expectedDeliveryDate = QDateTime(*row.expectedDeliveryDate, QTime(0, 0));
        create.supplierSku = row.supplierSku;
        create.unitPrice = row.unitPrice;
        try {
            auto add = m_repositories.purchases.addPurchaseOrderItem(
                std::move(create), order.purchaseOrderUid, order.storeUid, tenantUid());
            last = co_await std::move(add);
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
            break;
        }
        if (!alive)
            co_return;
    }
    if (!alive)
        co_return;
    // The list holds the last pasted row first: its first row is the end.
    const std::optional<QDate> remembered = rows.last().expectedDeliveryDate;
    if (added == rows.size()) {
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(*last),
            .addPastedTableItemsState = AsyncState<>::complete(),
            .lastSetExpectedDeliveryDate = remembered,
            .receivementItems = updatedReceivementItems(state().receivementItems, *last) });
        co_return;
    }
    // Lines before the failure are on the order: show them, and keep only
    // the others for another try.
    QList<ParsedPurchaseOrderItemTableData> notAdded = rows.mid(added);
    std::optional<PurchaseOrder> current = last;
    try {
        auto read = m_repositories.purchases.getPurchaseOrder(
            order.purchaseOrderUid, order.storeUid, tenantUid());
        current = co_await std::move(read);
    } catch (...) {
        // The last answer (or the order as it was) is all there is.
    }
    if (!alive)
        co_return;
    const QString message = t().purchaseOrderAddItemsFailedMessage(int(notAdded.size()))
        + QStringLiteral(" (") + pastedRowNumbers(notAdded) + QStringLiteral("): ") + failure;
    PurchaseOrderOpenState::Changes changes { .addPastedTableItemsState
        = AsyncState<>::failed(message),
        .pastedRowsNotAdded = std::move(notAdded) };
    if (current) {
        changes.purchaseOrder = AsyncData<PurchaseOrder>::complete(*current);
        changes.receivementItems = updatedReceivementItems(state().receivementItems, *current);
    }
    emitWith(std::move(changes));
}
