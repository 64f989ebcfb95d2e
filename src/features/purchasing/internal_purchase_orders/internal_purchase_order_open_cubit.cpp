#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"

#include "data/repository/internal_purchase_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/files/file_download.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/pdf/pdf_printing.h"
#include <stdexcept>

#include <QWidget>

#include <exception>

namespace {

QString failureText()
{
    return exceptionMessage(std::current_exception());
}

std::optional<InternalPurchaseOrderItem> lineOf(
    const InternalPurchaseOrder &order, const QString &uid)
{
    for (const InternalPurchaseOrderItem &line : order.items) {
        if (line.internalPurchaseOrderItemUid == uid)
            return line;
    }
    return std::nullopt;
}

// A line whose goods are not all in yet: never received, or received short
// of what was sent.
bool awaitsReceiving(const InternalPurchaseOrderItem &line)
{
    return line.receiveToWarehouseUid.isEmpty() || line.quantityReceived < line.quantitySent;
}

} // namespace

InternalPurchaseOrderOpenFormCubit::InternalPurchaseOrderOpenFormCubit(
    InternalPurchaseOrderRepositories repositories, QString organizationUid, VivoDudu user,
    QObject *parent)
    : Cubit(InternalPurchaseOrderOpenFormState {}, parent)
    , m_repositories(repositories)
    , m_organizationUid(std::move(organizationUid))
    , m_user(std::move(user))
{
}

void InternalPurchaseOrderOpenFormCubit::emitWith(InternalPurchaseOrderOpenFormState::Changes c)
{
    emitState(state().copyWith(std::move(c)));
}

QCoro::Task<InternalPurchaseOrder> InternalPurchaseOrderOpenFormCubit::readOrder()
{
    auto read = m_repositories.internalPurchases.getInternalPurchaseOrderDetails(
        m_orderUid, m_organizationUid, m_user.tenantUid);
    co_return co_await std::move(read);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onInit(
    Store fromStore, QString orderUid, Store toStore)
{
    m_fromStore = fromStore;
    m_orderUid = std::move(orderUid);
    m_toStore = toStore;
    co_await onRetryInit();
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onRetryInit()
{
    const auto alive = lifeGuard();
    emitWith({ .order = AsyncData<InternalPurchaseOrder>::inProgress(),
        .fromStore = AsyncData<Store>::complete(m_fromStore),
        .toStore = AsyncData<Store>::inProgress() });
    const QString tenant = m_user.tenantUid;
    InternalPurchaseOrder order;
    QList<Warehouse> fromWarehouses;
    QList<Warehouse> toWarehouses;
    try {
        order = co_await readOrder();
        if (!alive)
            co_return;
        auto from = m_repositories.warehouses.listWarehouses(m_fromStore.storeUid, tenant);
        fromWarehouses = (co_await std::move(from)).items;
        if (!alive)
            co_return;
        auto to = m_repositories.warehouses.listWarehouses(m_toStore.storeUid, tenant);
        toWarehouses = (co_await std::move(to)).items;
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .order = AsyncData<InternalPurchaseOrder>::failed(error) });
        co_return;
    }
    if (!alive)
        co_return;
    AsyncData<QList<ProductSearchStockDetails>> stock;
    if (!order.items.isEmpty()) {
        ProductSearchStockRequest request;
        for (const InternalPurchaseOrderItem &line : order.items)
            request.productUids << line.product.productUid;
        request.storeUids = { m_fromStore.storeUid };
        QList<ProductSearchStockDetails> found;
        // Without stock every available quantity is 0; the order still opens.
        try {
            auto read = m_repositories.stock.getStockListForProductsAndLocations(request, tenant);
            found = (co_await std::move(read)).items;
        } catch (...) {
            found.clear();
        }
        if (!alive)
            co_return;
        stock = AsyncData<QList<ProductSearchStockDetails>>::complete(std::move(found));
    }
    emitWith({ .order = AsyncData<InternalPurchaseOrder>::complete(std::move(order)),
        .toStore = AsyncData<Store>::complete(m_toStore),
        .fromStoreWarehouses = AsyncData<QList<Warehouse>>::complete(std::move(fromWarehouses)),
        .toStoreWarehouses = AsyncData<QList<Warehouse>>::complete(std::move(toWarehouses)),
        .productStockInfo = std::move(stock) });
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::reloadQuietly()
{
    const auto alive = lifeGuard();
    try {
        InternalPurchaseOrder order = co_await readOrder();
        if (alive)
            emitWith({ .order = AsyncData<InternalPurchaseOrder>::complete(std::move(order)) });
    } catch (...) {
        // The outcome already told the user; the order shown stays.
    }
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::showChangedOrder(LineOperation operation)
{
    const auto alive = lifeGuard();
    std::optional<InternalPurchaseOrder> fresh;
    try {
        fresh = co_await readOrder();
    } catch (...) {
        fresh.reset();
    }
    if (!alive)
        co_return;
    const auto outcome = [&](AsyncState<> value) {
        InternalPurchaseOrderOpenFormState::Changes c;
        if (fresh)
            c.order = AsyncData<InternalPurchaseOrder>::complete(*fresh);
        switch (operation) {
        case LineOperation::add:
            c.addItemState = value;
            break;
        case LineOperation::update:
            c.updateItemState = value;
            break;
        case LineOperation::remove:
            c.deleteItemState = value;
            break;
        }
        return c;
    };
    // Saved in the backend whether or not it reads back: told as done, so
    // that nobody repeats it, and read once more when the first read failed.
    emitWith(outcome(AsyncState<>::complete()));
    if (fresh)
        co_return;
    co_await reloadQuietly();
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onAddItem(AddProductFormData formData)
{
    const auto alive = lifeGuard();
    emitWith({ .addItemState = AsyncState<>::inProgress() });
    try {
        if (!formData.storeProduct.value)
            throw std::invalid_argument("no product chosen");
        InternalPurchaseOrderItemCreate create;
        create.productUid = formData.storeProduct.value->productUid;
        create.quantityOrdered = formData.quantity * 100;
        auto add = m_repositories.internalPurchases.createInternalPurchaseOrderItem(
            create, m_orderUid, m_organizationUid, m_user.tenantUid);
        co_await std::move(add);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .addItemState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        co_await showChangedOrder(LineOperation::add);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::updateItem(
    QString itemUid, qint64 quantityOrdered)
{
    const auto alive = lifeGuard();
    emitWith({ .updateItemState = AsyncState<>::inProgress(itemUid) });
    try {
        InternalPurchaseOrderItemUpdate update;
        update.quantityOrdered = quantityOrdered;
        auto change = m_repositories.internalPurchases.updateInternalPurchaseOrderItemDetails(
            update, itemUid, m_orderUid, m_organizationUid, m_user.tenantUid);
        co_await std::move(change);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .updateItemState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        co_await showChangedOrder(LineOperation::update);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onDeleteItem(QString itemUid)
{
    if (state().deleteItemState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .deleteItemState = AsyncState<>::inProgress(itemUid) });
    try {
        auto remove = m_repositories.internalPurchases.deleteInternalPurchaseOrderItem(
            itemUid, m_orderUid, m_organizationUid, m_user.tenantUid);
        co_await std::move(remove);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .deleteItemState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        co_await showChangedOrder(LineOperation::remove);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onUpdateItemSendQuantity(
    QString itemUid, SendChange change)
{
    const auto &s = state();
    if (!s.order.data)
        co_return;
    const std::optional<InternalPurchaseOrderItem> found = lineOf(*s.order.data, itemUid);
    if (!found)
        co_return;
    const InternalPurchaseOrderItem line = *found;
    const QString currentWarehouse = s.getItemShipFromWarehouseUid(line);
    const bool quantityChanged = change.quantitySent && *change.quantitySent != line.quantitySent;
    const bool warehouseChanged = change.warehouseUid && *change.warehouseUid != currentWarehouse;
    if (!quantityChanged && !warehouseChanged && !change.serialnumbers)
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .updateItemState = AsyncState<>::inProgress(itemUid) });
    InternalPurchaseOrderItemSend send;
    send.shipFromWarehouseUid = change.warehouseUid.value_or(currentWarehouse);
    if (send.shipFromWarehouseUid != currentWarehouse) {
        // What was counted in one warehouse says nothing of another.
        send.quantitySent = 0;
        send.serialnumbers = QList<QString> {};
    } else {
        send.quantitySent = quantityChanged ? *change.quantitySent : line.quantitySent;
        send.serialnumbers = change.serialnumbers.value_or(line.serialnumbers);
    }
    try {
        auto request = m_repositories.internalPurchases.sendInternalPurchaseOrderItem(
            send, itemUid, m_orderUid, m_organizationUid, m_user.tenantUid);
        co_await std::move(request);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .updateItemState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        co_await showChangedOrder(LineOperation::update);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::setStatus(
    InternalPurchaseOrderStatusENUM status, QString trackingNumber)
{
    const auto alive = lifeGuard();
    emitWith({ .updateStatusState = AsyncState<InternalPurchaseOrderStatusENUM>::inProgress() });
    InternalPurchaseOrder updated;
    try {
        InternalPurchaseOrderUpdate update;
        update.status = status;
        update.trackingNumber = trackingNumber;
        auto change = m_repositories.internalPurchases.updateInternalPurchaseOrderDetails(
            update, m_orderUid, m_organizationUid, m_user.tenantUid);
        updated = co_await std::move(change);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .updateStatusState
                = AsyncState<InternalPurchaseOrderStatusENUM>::failed(error) });
        co_return;
    }
    if (!alive)
        co_return;
    const InternalPurchaseOrderStatusENUM now = updated.status;
    emitWith({ .order = AsyncData<InternalPurchaseOrder>::complete(std::move(updated)),
        .updateStatusState = AsyncState<InternalPurchaseOrderStatusENUM>::complete(now) });
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToReadyForConfirmation()
{
    co_await setStatus(InternalPurchaseOrderStatusENUM::readyForConfirmation);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToConfirmedByStore()
{
    co_await setStatus(InternalPurchaseOrderStatusENUM::preparingForShipment);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToInTransit(QString trackingNumber)
{
    co_await setStatus(InternalPurchaseOrderStatusENUM::inTransit, std::move(trackingNumber));
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToArrived()
{
    co_await setStatus(InternalPurchaseOrderStatusENUM::arrived);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetToCancelled()
{
    co_await setStatus(InternalPurchaseOrderStatusENUM::cancelled);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToReceived(QString warehouseUid)
{
    using Outcome = AsyncState<InternalPurchaseOrderStatusENUM>;
    if (state().updateStatusState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .updateStatusState = Outcome::inProgress() });
    std::optional<QString> failure;
    try {
        // The backend's lines, not the ones on screen: a line received by an
        // earlier attempt must not go in again.
        InternalPurchaseOrder current = co_await readOrder();
        if (!alive)
            co_return;
        for (auto it = current.items.crbegin(); it != current.items.crend(); ++it) {
            if (!awaitsReceiving(*it))
                continue;
            InternalPurchaseOrderItemReceive receive;
            receive.quantityReceived = it->quantitySent;
            receive.receiveToWarehouseUid = warehouseUid;
            auto request = m_repositories.internalPurchases.receiveInternalPurchaseOrderItem(
                receive, it->internalPurchaseOrderItemUid, m_orderUid, m_organizationUid,
                m_user.tenantUid);
            co_await std::move(request);
            if (!alive)
                co_return;
        }
    } catch (...) {
        failure = failureText();
    }
    if (!alive)
        co_return;
    if (failure) {
        // The lines received before the failure show as received, told with
        // the failure at once: a reload after it would idle the outcome.
        InternalPurchaseOrderOpenFormState::Changes changes;
        changes.updateStatusState = Outcome::failed(*failure);
        try {
            changes.order = AsyncData<InternalPurchaseOrder>::complete(co_await readOrder());
        } catch (...) {
            // The outcome tells the user; the order shown stays.
        }
        if (alive)
            emitWith(std::move(changes));
        co_return;
    }
    co_await setStatus(InternalPurchaseOrderStatusENUM::complete);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onUpdateOrderNote(QString note)
{
    const auto alive = lifeGuard();
    emitWith({ .updateGeneralDataState = AsyncState<>::inProgress() });
    InternalPurchaseOrder updated;
    try {
        InternalPurchaseOrderUpdate update;
        update.note = std::move(note);
        auto change = m_repositories.internalPurchases.updateInternalPurchaseOrderDetails(
            update, m_orderUid, m_organizationUid, m_user.tenantUid);
        updated = co_await std::move(change);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .updateGeneralDataState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        emitWith({ .order = AsyncData<InternalPurchaseOrder>::complete(std::move(updated)),
            .updateGeneralDataState = AsyncState<>::complete() });
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onDelete()
{
    const auto alive = lifeGuard();
    emitWith({ .deleteOrderState = AsyncState<>::inProgress() });
    try {
        auto remove = m_repositories.internalPurchases.deleteInternalPurchaseOrder(
            m_orderUid, m_organizationUid, m_user.tenantUid);
        co_await std::move(remove);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .deleteOrderState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        emitWith({ .deleteOrderState = AsyncState<>::complete() });
}

QString InternalPurchaseOrderOpenFormCubit::orderPdfBaseName() const
{
    const QString number
        = state().order.data ? state().order.data->internalPurchaseOrderNumber : QString();
    // Cleaned whole: a store's name with a separator or dots would otherwise
    // cut the name down to its last part, or point out of the folder.
    return cleanBaseName(
        t().downloadFileNameInternalPurchaseOrderPdf(number, m_fromStore.name, m_toStore.name));
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onDownloadOrderAsPdf()
{
    const auto alive = lifeGuard();
    emitWith({ .downloadOrderAsPdfState = AsyncState<QString>::inProgress() });
    const QString fileName = orderPdfBaseName() + QStringLiteral(".pdf");
    std::optional<QString> saved;
    try {
        auto fetch = m_repositories.internalPurchases.downloadInternalPurchaseOrderPDF(
            m_orderUid, m_organizationUid, m_user.tenantUid);
        const Base64EncodedFile file = co_await std::move(fetch);
        if (!alive)
            co_return;
        auto save = downloadFile(file, fileName);
        saved = co_await std::move(save);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .downloadOrderAsPdfState = AsyncState<QString>::failed(error) });
        co_return;
    }
    if (!alive)
        co_return;
    // Nothing was written when the user cancelled: nothing to announce.
    emitWith({ .downloadOrderAsPdfState = saved ? AsyncState<QString>::complete(fileNameOf(*saved))
                                                : AsyncState<QString>::idle() });
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onPrintOrderAsPdf(QPointer<QWidget> window)
{
    const auto alive = lifeGuard();
    emitWith({ .printOrderAsPdfState = AsyncState<>::inProgress() });
    bool printed = false;
    try {
        auto fetch = m_repositories.internalPurchases.downloadInternalPurchaseOrderPDF(
            m_orderUid, m_organizationUid, m_user.tenantUid);
        const Base64EncodedFile file = co_await std::move(fetch);
        if (!alive)
            co_return;
        auto print = printPdfBytes(
            QByteArray::fromBase64(file.content.toLatin1()), orderPdfBaseName(), window.data());
        printed = co_await std::move(print);
    } catch (...) {
        const QString error = failureText();
        if (alive)
            emitWith({ .printOrderAsPdfState = AsyncState<>::failed(error) });
        co_return;
    }
    if (alive)
        emitWith(
            { .printOrderAsPdfState = printed ? AsyncState<>::complete() : AsyncState<>::idle() });
}
