// Pasted rows onto the open purchase order.
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"

#include "api/api_helper.h"
#include "data/repository/purchase_repository.h"
#include "l10n/localizations.h"

#include <exception>

namespace {

PurchaseOrderItemCreate lineOf(const ParsedPurchaseOrderItemTableData &row)
{
    PurchaseOrderItemCreate create;
    create.productUid = row.productUid;
    create.quantityOrdered = intToApiDecimalValue(row.quantity);
    if (row.expectedDeliveryDate)
        create.expectedDeliveryDate = QDateTime(*row.expectedDeliveryDate, QTime(0, 0));
    create.supplierSku = row.supplierSku;
    create.unitPrice = row.unitPrice;
    return create;
}

} // namespace

// By hand: its progress shows per row, and the rows added before a failure or a stop show with it.
QCoro::Task<> PurchaseOrderOpenCubit::onNewAddPastedTableItems(
    QList<ParsedPurchaseOrderItemTableData> rows)
{
    if (!state().purchaseOrder.data || state().addPastedTableItemsState.isInProgress())
        co_return;
    if (rows.isEmpty())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    using Run = PurchaseOrderOpenState::PastedRowsRun;
    const int total = int(rows.size());
    emitWith({ .addPastedTableItemsState = AsyncState<>::inProgress(),
        .pastedRowsNotAdded = QList<ParsedPurchaseOrderItemTableData> {},
        .pastedRowsRun = Run { 0, total, false } });
    // Each answer is the whole order: only the last line's is read, so a
    // line costs the same on the thousandth row as on the first.
    std::optional<PurchaseOrder> last;
    qsizetype added = 0;
    QString failure;
    bool stopped = false;
    for (; added < rows.size(); ++added) {
        if (state().pastedRowsRun.stopRequested) {
            stopped = true;
            break;
        }
        PurchaseOrderItemCreate create = lineOf(rows.at(added));
        try {
            if (added + 1 == rows.size()) {
                auto add = m_repositories.purchases.addPurchaseOrderItem(
                    std::move(create), order.purchaseOrderUid, order.storeUid, tenantUid());
                last = co_await std::move(add);
            } else {
                auto add = m_repositories.purchases.addPurchaseOrderItemUnread(
                    std::move(create), order.purchaseOrderUid, order.storeUid, tenantUid());
                co_await std::move(add);
            }
        } catch (...) {
            if (!alive)
                co_return;
            failure = exceptionMessage(std::current_exception());
            // Stop was pressed while the line was under way: the run ends
            // as stopped, whatever became of that line.
            stopped = state().pastedRowsRun.stopRequested;
            break;
        }
        if (!alive)
            co_return;
        emitWith({ .addPastedTableItemsState = AsyncState<>::inProgress(),
            .pastedRowsRun = Run { int(added + 1), total, state().pastedRowsRun.stopRequested } });
    }
    if (!alive)
        co_return;
    // The list holds the last pasted row first: its first row is the end.
    const std::optional<QDate> remembered = rows.last().expectedDeliveryDate;
    const Run ran { int(added), total, stopped };
    if (added == rows.size() && last) {
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(*last),
            .addPastedTableItemsState = AsyncState<>::complete(),
            .lastSetExpectedDeliveryDate = remembered,
            .receivementItems = updatedReceivementItems(state().receivementItems, *last),
            .pastedRowsRun = ran });
        co_return;
    }
    // The lines sent so far are on the order: read it once to show them.
    std::optional<PurchaseOrder> current;
    if (added > 0) {
        try {
            auto read = m_repositories.purchases.getPurchaseOrder(
                order.purchaseOrderUid, order.storeUid, tenantUid());
            current = co_await std::move(read);
        } catch (...) {
            // The order as it was is all there is; the message says how
            // many lines were added.
        }
        if (!alive)
            co_return;
    }
    PurchaseOrderOpenState::Changes changes;
    changes.pastedRowsRun = ran;
    if (current) {
        changes.purchaseOrder = AsyncData<PurchaseOrder>::complete(*current);
        changes.receivementItems = updatedReceivementItems(state().receivementItems, *current);
    }
    if (stopped) {
        // The user's own choice: nothing to offer again.
        changes.addPastedTableItemsState = AsyncState<>::complete();
        emitWith(std::move(changes));
        co_return;
    }
    // Only the rows not added are kept for another try, so none is added twice.
    QList<ParsedPurchaseOrderItemTableData> notAdded = rows.mid(added);
    // How far the run came first, as a stop says it; then which rows failed and why.
    const QString message = t().purchaseOrderPasteStoppedMessage(int(added), total) + u'\n'
        + t().purchaseOrderAddItemsFailedMessage(int(notAdded.size())) + QStringLiteral(" (")
        + pastedRowNumbers(notAdded) + QStringLiteral("): ") + failure;
    changes.addPastedTableItemsState = AsyncState<>::failed(message);
    changes.pastedRowsNotAdded = std::move(notAdded);
    emitWith(std::move(changes));
}

void PurchaseOrderOpenCubit::onStopAddingPastedTableItems()
{
    const auto &s = state();
    if (!s.addPastedTableItemsState.isInProgress() || s.pastedRowsRun.stopRequested)
        return;
    PurchaseOrderOpenState::PastedRowsRun run = s.pastedRowsRun;
    run.stopRequested = true;
    emitWith({ .addPastedTableItemsState = AsyncState<>::inProgress(), .pastedRowsRun = run });
}
