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

QString actionFailureText()
{
    return exceptionMessage(std::current_exception());
}

} // namespace

QString PurchaseOrderOpenCubit::orderPdfName() const
{
    if (!state().purchaseOrder.data)
        return t().purchaseOrder();
    const PurchaseOrder &order = *state().purchaseOrder.data;
    return t().downloadFileNamePurchaseOrderPdf(order.purchaseNumber, order.supplierName);
}

QCoro::Task<> PurchaseOrderOpenCubit::onDelete()
{
    if (!state().purchaseOrder.data || state().deleteOrderState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    emitWith({ .deleteOrderState = AsyncState<>::inProgress() });
    try {
        co_await m_repositories.purchases.deletePurchaseOrder(
            order.purchaseOrderUid, order.storeUid, tenantUid());
        if (alive)
            emitWith({ .deleteOrderState = AsyncState<>::complete() });
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .deleteOrderState = AsyncState<>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onArchive()
{
    if (!state().purchaseOrder.data || state().archiveOrderState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    emitWith({ .archiveOrderState = AsyncState<>::inProgress() });
    try {
        PurchaseOrderUpdate update;
        update.status = PurchaseOrderStatusENUM::closed;
        update.supplierUid = order.supplierUid;
        co_await m_repositories.purchases.updatePurchaseOrder(
            order.purchaseOrderUid, std::move(update), order.storeUid, tenantUid());
        if (alive)
            emitWith({ .archiveOrderState = AsyncState<>::complete() });
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .archiveOrderState = AsyncState<>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onDownloadOrderAsPdf()
{
    if (!state().purchaseOrder.data || state().downloadOrderAsPdfState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    const QString name = orderPdfName();
    emitWith({ .downloadOrderAsPdfState = AsyncState<QString>::inProgress() });
    try {
        auto read = m_repositories.purchases.getPurchaseOrderAsPdf(
            order.purchaseOrderUid, order.storeUid, tenantUid());
        const Base64EncodedFile file = co_await std::move(read);
        if (!alive)
            co_return;
        // The name goes through the save-name rule: a supplier name with "/"
        // or ".." cannot lead the file out of the chosen folder. Cleaned whole
        // first: read as a path, a separator in it would cut the name down to
        // its last part and a dot would pass for the extension.
        auto save = downloadFile(file, cleanBaseName(name));
        const std::optional<QString> saved = co_await std::move(save);
        if (!alive)
            co_return;
        if (!saved) {
            emitWith({ .downloadOrderAsPdfState = AsyncState<QString>::idle() });
            co_return;
        }
        emitWith({ .downloadOrderAsPdfState = AsyncState<QString>::complete(fileNameOf(*saved)) });
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .downloadOrderAsPdfState = AsyncState<QString>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onPrintOrderAsPdf(PdfPrinter printer)
{
    if (!state().purchaseOrder.data || state().printOrderAsPdfState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    const QString name = orderPdfName();
    emitWith({ .printOrderAsPdfState = AsyncState<>::inProgress() });
    try {
        auto read = m_repositories.purchases.getPurchaseOrderAsPdf(
            order.purchaseOrderUid, order.storeUid, tenantUid());
        const Base64EncodedFile file = co_await std::move(read);
        if (!alive)
            co_return;
        bool printed = false;
        if (printer) {
            auto print = printer(QByteArray::fromBase64(file.content.toLatin1()), name);
            printed = co_await std::move(print);
        }
        if (alive)
            emitWith({ .printOrderAsPdfState
                = printed ? AsyncState<>::complete() : AsyncState<>::idle() });
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .printOrderAsPdfState = AsyncState<>::failed(text) });
    }
}

QCoro::Task<AsyncState<>> PurchaseOrderOpenCubit::sendPurchaseOrderEmail(QString email)
{
    if (!state().purchaseOrder.data)
        co_return AsyncState<>::failed(t().somethingWentWrong());
    const PurchaseOrder order = *state().purchaseOrder.data;
    try {
        co_await m_repositories.purchases.sendPurchaseOrderEmail(
            std::move(email), order.purchaseOrderUid, order.storeUid, tenantUid());
        co_return AsyncState<>::complete();
    } catch (...) {
        co_return AsyncState<>::failed(actionFailureText());
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onNewSetAsSentToSupplier(
    std::optional<QString> email, bool sendEmail)
{
    if (!state().purchaseOrder.data || state().updateStatusState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    emitWith({ .updateStatusState = AsyncState<PurchaseOrderStatusChange>::inProgress() });
    PurchaseOrder answer;
    try {
        PurchaseOrderUpdate update;
        update.status = PurchaseOrderStatusENUM::sentToSupplier;
        update.supplierUid = order.supplierUid;
        auto send = m_repositories.purchases.updatePurchaseOrder(
            order.purchaseOrderUid, std::move(update), order.storeUid, tenantUid());
        answer = co_await std::move(send);
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .updateStatusState = AsyncState<PurchaseOrderStatusChange>::failed(text) });
        co_return;
    }
    if (!alive)
        co_return;
    const QString address = email.value_or(QString()).trimmed();
    AsyncState<> mailed;
    if (sendEmail && !address.isEmpty()) {
        auto mail = sendPurchaseOrderEmail(address);
        mailed = co_await std::move(mail);
        if (!alive)
            co_return;
    }
    const PurchaseOrderStatusChange change { answer.status, !mailed.isError() };
    ReceivementItems forms = initialReceivementItems(answer);
    emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
        .updateStatusState = AsyncState<PurchaseOrderStatusChange>::complete(change),
        .sendOrderToEmailState = mailed,
        .receivementItems = std::move(forms) });
}

QCoro::Task<> PurchaseOrderOpenCubit::onRefreshConfirmedReceivements()
{
    if (!state().purchaseOrder.data)
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    auto read = fetchConfirmedReceivements(order.purchaseOrderUid, order.storeUid);
    QList<Receivement> confirmed = co_await std::move(read);
    if (alive)
        emitWith({ .confirmedReceivements = std::move(confirmed) });
}

QCoro::Task<> PurchaseOrderOpenCubit::onRecalculateFreightCost()
{
    if (!state().canRecalculateFreightFromSupplierFreightPercentage()
        || state().recalculateFreightCostState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder order = *state().purchaseOrder.data;
    const qint64 freight = state().freightCostCalculatedFromSupplierFreightPercentage();
    emitWith({ .recalculateFreightCostState = AsyncState<>::inProgress() });
    try {
        PurchaseOrderUpdate update;
        update.freight = freight;
        update.supplierUid = order.supplierUid;
        auto send = m_repositories.purchases.updatePurchaseOrder(
            order.purchaseOrderUid, std::move(update), order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(send);
        if (!alive)
            co_return;
        ReceivementItems forms = updatedReceivementItems(state().receivementItems, answer);
        const qint64 settled = answer.totalCostWithoutFreight();
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .recalculateFreightCostState = AsyncState<>::complete(),
            .receivementItems = std::move(forms),
            .goodsValueFreightSettledFor = settled });
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .recalculateFreightCostState = AsyncState<>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onUpdateSupplierProductPurchasePrice(
    qint64 unitPrice, QString supplierProductUid, QString supplierSku)
{
    if (!state().purchaseOrder.data
        || state().updateSupplierProductPurchasePriceState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    const QString supplierUid = state().purchaseOrder.data->supplierUid;
    emitWith({ .updateSupplierProductPurchasePriceState = AsyncState<>::inProgress() });
    try {
        SupplierProductUpdate update;
        update.purchasePrice = unitPrice;
        update.supplierSku = supplierSku;
        co_await m_repositories.suppliers.updateSupplierProduct(
            std::move(supplierProductUid), std::move(update), supplierUid, tenantUid());
        if (alive)
            emitWith({ .updateSupplierProductPurchasePriceState = AsyncState<>::complete() });
    } catch (...) {
        const QString text = actionFailureText();
        if (alive)
            emitWith({ .updateSupplierProductPurchasePriceState = AsyncState<>::failed(text) });
    }
}
