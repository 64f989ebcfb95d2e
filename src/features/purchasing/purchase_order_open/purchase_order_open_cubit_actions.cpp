// The purchase order's own operations: delete, archive, its PDF, sending it
// to the supplier, and the confirmed deliveries.
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"

#include "api/api_helper.h"
#include "data/models/notification_requests/notification_request_model.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/support/files/file_download.h"
#include "l10n/localizations.h"

#include <exception>

namespace {

// The order as sent, and the outcome of its mail (idle when none went).
struct PurchaseOrderSentAnswer {
    PurchaseOrder order;
    AsyncState<> mailed = {};
};

} // namespace

// Both download and print name the PDF through this. They return early when no order is loaded, so
// for them the name always carries the purchase number and the supplier; the plain label covers a
// call made before the order has arrived.
QString PurchaseOrderOpenCubit::orderPdfName() const
{
    if (!state().purchaseOrder.data)
        return t().purchaseOrder();
    const PurchaseOrder &order = *state().purchaseOrder.data;
    return t().downloadFileNamePurchaseOrderPdf(order.purchaseNumber, order.supplierName);
}

QCoro::Task<> PurchaseOrderOpenCubit::onDelete()
{
    // Without a loaded order there is nothing to delete, and a second press while the first
    // request is under way ends here instead of sending another.
    if (!state().purchaseOrder.data || state().deleteOrderState.isInProgress())
        co_return;
    // A copy, not a reference into the state: the state can be replaced while the request runs.
    const PurchaseOrder order = *state().purchaseOrder.data;
    // The ids and the tenant are read now and captured by value, with a pointer to the repository
    // instead of the cubit. The request therefore keeps the values of the moment it was asked for.
    auto remove = [purchases = &m_repositories.purchases, orderUid = order.purchaseOrderUid,
                      storeUid = order.storeUid, tenant = tenantUid()] {
        return purchases->deletePurchaseOrder(orderUid, storeUid, tenant);
    };
    co_await run(&PurchaseOrderOpenState::Changes::deleteOrderState, std::move(remove));
}

// Archiving has no call of its own: it is an ordinary order update that sets the status to closed.
// A closed order then fails canDeleteItem and canEditFreightCost.
QCoro::Task<> PurchaseOrderOpenCubit::onArchive()
{
    if (!state().purchaseOrder.data || state().archiveOrderState.isInProgress())
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    PurchaseOrderUpdate update;
    update.status = PurchaseOrderStatusENUM::closed;
    // The order's present supplier goes along with the new status, as in the other order updates
    // built here.
    update.supplierUid = order.supplierUid;
    auto archive = [purchases = &m_repositories.purchases, orderUid = order.purchaseOrderUid,
                       update, storeUid = order.storeUid, tenant = tenantUid()] {
        return purchases->updatePurchaseOrder(orderUid, update, storeUid, tenant);
    };
    co_await run(&PurchaseOrderOpenState::Changes::archiveOrderState, std::move(archive));
}

QCoro::Task<> PurchaseOrderOpenCubit::onDownloadOrderAsPdf()
{
    if (!state().purchaseOrder.data || state().downloadOrderAsPdfState.isInProgress())
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    // The name goes through the save-name rule: a supplier name with "/"
    // or ".." cannot lead the file out of the chosen folder. Cleaned whole
    // first: read as a path, a separator in it would cut the name down to
    // its last part and a dot would pass for the extension. The save
    // dialog opens only while the screen is still there.
    auto download
        = [alive = lifeGuard(), purchases = &m_repositories.purchases,
              orderUid = order.purchaseOrderUid, storeUid = order.storeUid, tenant = tenantUid(),
              name = cleanBaseName(orderPdfName())]() -> QCoro::Task<std::optional<QString>> {
        // The name was cleaned and captured before this wait, so a change to the order during the
        // fetch does not alter it.
        const Base64EncodedFile file
            = co_await purchases->getPurchaseOrderAsPdf(orderUid, storeUid, tenant);
        // Tested after the wait, because the screen can close while the PDF is being fetched. The
        // empty result then takes the same path as a cancelled dialog.
        if (!alive)
            co_return std::nullopt;
        co_return co_await downloadFile(file, name);
    };
    // Nothing was written when the user cancelled: nothing to announce.
    co_await run(&PurchaseOrderOpenState::Changes::downloadOrderAsPdfState, std::move(download),
        [](PurchaseOrderOpenState &next, std::optional<QString> &saved) {
            // An empty result goes back to idle rather than to failed, since a cancelled save is
            // no error. Otherwise only the file's name is kept from the saved path.
            next.downloadOrderAsPdfState = saved ? AsyncState<QString>::complete(fileNameOf(*saved))
                                                 : AsyncState<QString>::idle();
        });
}

// The printer is handed in as a function, so this method only fetches the PDF, decodes it and
// passes on the bytes with the name. The result tells whether anything was printed.
QCoro::Task<> PurchaseOrderOpenCubit::onPrintOrderAsPdf(PdfPrinter printer)
{
    if (!state().purchaseOrder.data || state().printOrderAsPdfState.isInProgress())
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    // The print dialog opens only while the screen is still there.
    auto print
        = [alive = lifeGuard(), purchases = &m_repositories.purchases,
              orderUid = order.purchaseOrderUid, storeUid = order.storeUid, tenant = tenantUid(),
              name = orderPdfName(), printer = std::move(printer)]() -> QCoro::Task<bool> {
        const Base64EncodedFile file
            = co_await purchases->getPurchaseOrderAsPdf(orderUid, storeUid, tenant);
        // Calling an empty std::function would throw, so a missing printer counts as not printed,
        // just like a screen that closed during the fetch.
        if (!alive || !printer)
            co_return false;
        // The file's content is Base64 text, which is plain ASCII, so the Latin-1 conversion loses
        // nothing before decoding.
        co_return co_await printer(QByteArray::fromBase64(file.content.toLatin1()), name);
    };
    co_await run(&PurchaseOrderOpenState::Changes::printOrderAsPdfState, std::move(print),
        [](PurchaseOrderOpenState &next, bool &printed) {
            // Not printed means idle, so no success is announced. When it was printed, the outcome
            // is left as it stands.
            if (!printed)
                next.printOrderAsPdfState = AsyncState<>::idle();
        });
}

// Status and mail form one operation guarded by updateStatusState, but they end in two outcomes.
// If the status update throws, the coroutine ends before the mail is tried.
QCoro::Task<> PurchaseOrderOpenCubit::onNewSetAsSentToSupplier(
    std::optional<QString> email, bool sendEmail)
{
    if (!state().purchaseOrder.data || state().updateStatusState.isInProgress())
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    PurchaseOrderUpdate update;
    update.status = PurchaseOrderStatusENUM::sentToSupplier;
    update.supplierUid = order.supplierUid;
    // A missing address and one of blanks only both become empty here, and an empty address later
    // means that no mail is sent.
    const QString address = email.value_or(QString()).trimmed();
    // The mail goes only once the status is set, and only while the screen
    // is still there; a failed mail is its own outcome, not the status's.
    auto send
        = [alive = lifeGuard(), purchases = &m_repositories.purchases,
              orderUid = order.purchaseOrderUid, update, storeUid = order.storeUid,
              tenant = tenantUid(),
              address = sendEmail ? address : QString()]() -> QCoro::Task<PurchaseOrderSentAnswer> {
        // Only the order is given, so mailed keeps its idle default until a mail has been tried.
        PurchaseOrderSentAnswer answer { co_await purchases->updatePurchaseOrder(
            orderUid, update, storeUid, tenant) };
        if (!alive || address.isEmpty())
            co_return answer;
        // The status is already changed at this point. An exception leaving this coroutine would
        // lose the updated order, so the failure is stored in the answer instead.
        try {
            co_await purchases->sendPurchaseOrderEmail(address, orderUid, storeUid, tenant);
            answer.mailed = AsyncState<>::complete();
        } catch (...) {
            answer.mailed = AsyncState<>::failed(exceptionMessage(std::current_exception()));
        }
        co_return answer;
    };
    co_await run(&PurchaseOrderOpenState::Changes::updateStatusState, std::move(send),
        [](PurchaseOrderOpenState &next, PurchaseOrderSentAnswer &answer) {
            // The flag is false only for a failed mail. With sendEmail off, mailed stays idle and
            // the flag is true.
            next.updateStatusState = AsyncState<PurchaseOrderStatusChange>::complete(
                PurchaseOrderStatusChange { answer.order.status, !answer.mailed.isError() });
            next.sendOrderToEmailState = answer.mailed;
            // The receive forms start afresh, so quantities entered before sending are dropped.
            // This line and the status above read the order and must stay ahead of the move below.
            next.receivementItems = initialReceivementItems(answer.order);
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer.order));
        });
}

// A quiet reload with no outcome field of its own and no in-progress check, so two calls may
// overlap and the later answer stands.
QCoro::Task<> PurchaseOrderOpenCubit::onRefreshConfirmedReceivements()
{
    if (!state().purchaseOrder.data)
        co_return;
    // Taken before the wait, because the cubit itself may be gone afterwards and emitting would
    // then touch a destroyed object.
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    auto read = fetchConfirmedReceivements(order.purchaseOrderUid, order.storeUid);
    QList<Receivement> confirmed = co_await std::move(read);
    if (alive)
        emitWith({ .confirmedReceivements = std::move(confirmed) });
}

QCoro::Task<> PurchaseOrderOpenCubit::onRecalculateFreightCost()
{
    // This test also proves that the order and the supplier are loaded, which the dereference
    // below and the freight calculation both rely on.
    if (!state().canRecalculateFreightFromSupplierFreightPercentage()
        || state().recalculateFreightCostState.isInProgress())
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    PurchaseOrderUpdate update;
    update.freight = state().freightCostCalculatedFromSupplierFreightPercentage();
    update.supplierUid = order.supplierUid;
    auto send = [purchases = &m_repositories.purchases, orderUid = order.purchaseOrderUid, update,
                    storeUid = order.storeUid, tenant = tenantUid()] {
        return purchases->updatePurchaseOrder(orderUid, update, storeUid, tenant);
    };
    co_await run(&PurchaseOrderOpenState::Changes::recalculateFreightCostState, std::move(send),
        [](PurchaseOrderOpenState &next, PurchaseOrder &answer) {
            // Unlike sending to the supplier, a freight change keeps the receive quantities
            // already entered and only refreshes lines and costs.
            next.receivementItems = updatedReceivementItems(next.receivementItems, answer);
            // The new freight was worked out for this goods value, so
            // shouldAskToRecalculateFreight stays quiet until the value moves again. It must be
            // read before the order is moved away.
            next.goodsValueFreightSettledFor = answer.totalCostWithoutFreight();
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer));
        });
}

// Makes the given unit price the supplier product's standard purchase price. It writes to the
// supplier's data; the order is needed only to tell which supplier that is.
QCoro::Task<> PurchaseOrderOpenCubit::onUpdateSupplierProductPurchasePrice(
    qint64 unitPrice, QString supplierProductUid, QString supplierSku)
{
    if (!state().purchaseOrder.data
        || state().updateSupplierProductPurchasePriceState.isInProgress())
        co_return;
    SupplierProductUpdate update;
    update.purchasePrice = unitPrice;
    update.supplierSku = supplierSku;
    auto send = [suppliers = &m_repositories.suppliers, supplierProductUid, update,
                    supplierUid = state().purchaseOrder.data->supplierUid, tenant = tenantUid()] {
        return suppliers->updateSupplierProduct(supplierProductUid, update, supplierUid, tenant);
    };
    co_await run(
        &PurchaseOrderOpenState::Changes::updateSupplierProductPurchasePriceState, std::move(send));
}
