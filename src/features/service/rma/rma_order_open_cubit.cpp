#include "features/service/rma/rma_order_open_cubit.h"

#include "data/repository/rma_order_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/support/files/file_download.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

namespace {

QString messageOf(std::exception_ptr failure)
{
    const QString message = exceptionMessage(failure);
    return message.isEmpty() ? t().somethingWentWrong() : message;
}

} // namespace

RMAOrderOpenCubit::RMAOrderOpenCubit(QString rmaOrderUid, RmaScreens screens, QObject *parent)
    : Cubit(RMAOrderOpenState {}, parent)
    , m_rmaOrderUid(std::move(rmaOrderUid))
    , m_screens(std::move(screens))
{
}

QString RMAOrderOpenCubit::tenantUid() const
{
    return shared_device::tenantUid();
}

QCoro::Task<RMAOrder> RMAOrderOpenCubit::fetchRMAOrder()
{
    return m_screens.rmaOrders->getRMAOrder(m_rmaOrderUid, tenantUid());
}

bool RMAOrderOpenCubit::canFinalize() const
{
    return !m_finalizing && !m_finalized
        && state().rmaOrder().status != RMAOrderStatusResponseENUM::complete;
}

QCoro::Task<> RMAOrderOpenCubit::onInit()
{
    const auto alive = lifeGuard();
    std::optional<RMAOrderOpenData> loaded;
    std::exception_ptr failure;
    try {
        RMAOrderOpenData data;
        data.rmaOrder = co_await fetchRMAOrder();
        if (!alive)
            co_return;
        data.store
            = co_await m_screens.stores->getStoreDetails(data.rmaOrder.storeUid, tenantUid());
        if (!alive)
            co_return;
        data.supplier
            = co_await m_screens.suppliers->getSupplier(data.rmaOrder.supplierUid, tenantUid());
        loaded = std::move(data);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (loaded)
        emitState(state().copyWith({ .data = AsyncData<RMAOrderOpenData>::complete(*loaded) }));
    else
        emitState(
            state().copyWith({ .data = AsyncData<RMAOrderOpenData>::failed(messageOf(failure)) }));
}

// Each change of the order answers the whole order: it replaces the one
// held, store and supplier kept, in the same state as the completion.
template <class T>
QCoro::Task<> RMAOrderOpenCubit::runChange(AsyncState<T> RMAOrderOpenState::*field,
    std::optional<T> completeValue, std::function<QCoro::Task<RMAOrder>()> send)
{
    const auto alive = lifeGuard();
    RMAOrderOpenState working = state().copyWith({});
    working.*field = AsyncState<T>::inProgress();
    emitState(std::move(working));
    std::optional<RMAOrder> answer;
    std::exception_ptr failure;
    try {
        answer = co_await send();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    RMAOrderOpenState next = state().copyWith({});
    if (answer) {
        if (next.data.data)
            next.data = AsyncData<RMAOrderOpenData>::complete(next.data.data->withOrder(*answer));
        next.*field = AsyncState<T>::complete(std::move(completeValue));
    } else {
        next.*field = AsyncState<T>::failed(messageOf(failure));
    }
    emitState(std::move(next));
}

std::function<QCoro::Task<RMAOrder>()> RMAOrderOpenCubit::orderUpdate(RMAOrderUpdate update) const
{
    return [repository = m_screens.rmaOrders, update, uid = m_rmaOrderUid, tenant = tenantUid()] {
        return repository->updateRMAOrder(update, uid, tenant);
    };
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderStatus(RMAOrderStatusRequestENUM status)
{
    if (state().updateRMAOrderStatusState.isInProgress())
        co_return;
    RMAOrderUpdate update;
    update.status = status;
    co_await runChange<RMAOrderStatusRequestENUM>(
        &RMAOrderOpenState::updateRMAOrderStatusState, status, orderUpdate(update));
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateReason(QString reason)
{
    RMAOrderUpdate update;
    update.reason = reason;
    return runChange<std::monostate>(
        &RMAOrderOpenState::updateReasonState, std::nullopt, orderUpdate(update));
}

QCoro::Task<> RMAOrderOpenCubit::onSupplierReferenceChanged(QString text)
{
    RMAOrderUpdate update;
    update.supplierReference = text;
    return runChange<std::monostate>(
        &RMAOrderOpenState::updateSupplierReferenceState, std::nullopt, orderUpdate(update));
}

QCoro::Task<> RMAOrderOpenCubit::onOurReferenceChanged(QString text)
{
    RMAOrderUpdate update;
    update.ourReference = text;
    return runChange<std::monostate>(
        &RMAOrderOpenState::updateOurReferenceState, std::nullopt, orderUpdate(update));
}

QCoro::Task<> RMAOrderOpenCubit::onNoteChanged(QString note)
{
    RMAOrderUpdate update;
    update.note = note;
    return runChange<std::monostate>(
        &RMAOrderOpenState::updateNoteState, std::nullopt, orderUpdate(update));
}

QCoro::Task<> RMAOrderOpenCubit::onAddRMAOrderItem(RMAOrderItemFormData form, QString productUid)
{
    if (state().addRMAOrderItemState.isInProgress())
        co_return;
    auto send = [repository = m_screens.rmaOrders, create = form.toRMAOrderItemCreate(productUid),
                    uid = m_rmaOrderUid, tenant = tenantUid()] {
        return repository->createRMAOrderItem(create, uid, tenant);
    };
    co_await runChange<QString>(&RMAOrderOpenState::addRMAOrderItemState,
        t().rmaOrderProductAddedSuccessBannerText(), std::move(send));
}

QCoro::Task<> RMAOrderOpenCubit::onFinalizeRMAOrder()
{
    // The backend takes the goods out of stock on every finalize it gets.
    if (!canFinalize())
        co_return;
    const auto alive = lifeGuard();
    m_finalizing = true;
    emitState(state().copyWith({ .finalizeRMAOrderState = AsyncState<>::inProgress() }));
    QByteArray report;
    std::exception_ptr failure;
    try {
        report = co_await m_screens.rmaOrders->finalizeRMAOrder(m_rmaOrderUid, tenantUid());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    m_finalizing = false;
    if (failure) {
        emitState(state().copyWith(
            { .finalizeRMAOrderState = AsyncState<>::failed(messageOf(failure)) }));
        co_return;
    }
    m_finalized = true;
    const QString name = QStringLiteral("RMA") + state().rmaOrder().rmaNumber
        + QStringLiteral("-lagerrapport.pdf");
    std::optional<RMAOrder> order;
    std::exception_ptr readFailure;
    try {
        order = co_await fetchRMAOrder();
    } catch (...) {
        readFailure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (order && state().data.data)
        emitState(state().copyWith(
            { .data = AsyncData<RMAOrderOpenData>::complete(state().data.data->withOrder(*order)),
                .finalizeRMAOrderState = AsyncState<>::complete() }));
    else
        emitState(state().copyWith({ .finalizeRMAOrderState = AsyncState<>::complete() }));
    // The stock is out whatever the read-back says: the report is offered
    // and a failed read-back is told apart, then read again.
    startSaveStockReport(std::move(report), name);
    if (!order) {
        Q_EMIT readBackFailed(messageOf(readFailure));
        co_await reloadAfterFinalize();
    }
}

void RMAOrderOpenCubit::startSaveStockReport(QByteArray report, QString name)
{
    // The operation does not wait for the user to save.
    startFlow(this, saveStockReport(std::move(report), std::move(name)));
}

QCoro::Task<> RMAOrderOpenCubit::saveStockReport(QByteArray report, QString name)
{
    const auto alive = lifeGuard();
    std::optional<QString> saved;
    std::exception_ptr failure;
    try {
        saved = co_await downloadBytes(std::move(report), name);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure)
        emitState(state().copyWith(
            { .downloadRMAOrderState = AsyncState<QString>::failed(messageOf(failure)) }));
    else if (saved)
        emitState(
            state().copyWith({ .downloadRMAOrderState = AsyncState<QString>::complete(name) }));
}

QCoro::Task<> RMAOrderOpenCubit::reloadAfterFinalize()
{
    const auto alive = lifeGuard();
    std::optional<RMAOrder> order;
    try {
        order = co_await fetchRMAOrder();
    } catch (...) {
    }
    if (!alive || !order || !state().data.data)
        co_return;
    emitState(state().copyWith(
        { .data = AsyncData<RMAOrderOpenData>::complete(state().data.data->withOrder(*order)) }));
}

QCoro::Task<> RMAOrderOpenCubit::onDeleteRMAOrder()
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .deleteRMAOrderState = AsyncState<>::inProgress() }));
    std::exception_ptr failure;
    try {
        co_await m_screens.rmaOrders->deleteRMAOrder(m_rmaOrderUid, tenantUid());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    emitState(state().copyWith({ .deleteRMAOrderState
        = failure ? AsyncState<>::failed(messageOf(failure)) : AsyncState<>::complete() }));
}

QCoro::Task<> RMAOrderOpenCubit::onDownloadRMAOrder()
{
    using Op = AsyncState<QString>;
    if (state().downloadRMAOrderState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .downloadRMAOrderState = Op::inProgress() }));
    std::optional<QString> saved;
    QString name;
    std::exception_ptr failure;
    try {
        const Base64EncodedFile file
            = co_await m_screens.rmaOrders->downloadRMAOrderPDF(m_rmaOrderUid, tenantUid());
        if (!alive)
            co_return;
        // The backend's name goes through the rule of every saved name.
        name = cleanBaseName(baseNameWithoutExtension(file.filename));
        saved = co_await downloadFile(file);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Done only once the file was written; a cancelled save says nothing.
    if (failure)
        emitState(state().copyWith({ .downloadRMAOrderState = Op::failed(messageOf(failure)) }));
    else if (saved)
        emitState(state().copyWith({ .downloadRMAOrderState = Op::complete(fileNameOf(*saved)) }));
    else
        emitState(state().copyWith({}));
}

QCoro::Task<> RMAOrderOpenCubit::onPrintRMAOrder()
{
    using Op = AsyncState<Base64EncodedFile>;
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .printRMAOrderState = Op::inProgress() }));
    std::optional<Base64EncodedFile> file;
    std::exception_ptr failure;
    try {
        file = co_await m_screens.rmaOrders->downloadRMAOrderPDF(m_rmaOrderUid, tenantUid());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    emitState(state().copyWith(
        { .printRMAOrderState = file ? Op::complete(*file) : Op::failed(messageOf(failure)) }));
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItem(RMAOrderItemFormData form, QString uid)
{
    return queueItemEdit(std::move(uid), [form](const RMAOrderItemFormData &latest) {
        RMAOrderItemFormData out = form;
        out.rmaOrderItemUid = latest.rmaOrderItemUid;
        return out;
    });
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItemRequestedQuantity(qint64 quantity, QString uid)
{
    return queueItemEdit(std::move(uid), [quantity](const RMAOrderItemFormData &latest) {
        return latest.copyWith({ .requestedQuantity = quantity });
    });
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItemUnitPrice(QString uid, qint64 unitPrice)
{
    return queueItemEdit(std::move(uid), [unitPrice](const RMAOrderItemFormData &latest) {
        return latest.copyWith({ .requestedUnitPrice = unitPrice });
    });
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItemWarehouse(QString uid, QString warehouseUid)
{
    return queueItemEdit(std::move(uid), [warehouseUid](const RMAOrderItemFormData &latest) {
        return latest.copyWith({ .warehouseUid = warehouseUid });
    });
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItemNote(QString note, QString uid)
{
    return queueItemEdit(std::move(uid),
        [note](const RMAOrderItemFormData &latest) { return latest.copyWith({ .note = note }); });
}

QCoro::Task<> RMAOrderOpenCubit::queueItemEdit(QString uid, ItemEdit edit)
{
    m_pendingItemEdits[uid].append(std::move(edit));
    if (m_itemsSending.contains(uid))
        co_return;
    co_await pumpItemEdits(std::move(uid));
}

// One line's edits go out one after the other, each applied to the line as
// the latest answer holds it: two quick edits do not undo each other.
QCoro::Task<> RMAOrderOpenCubit::pumpItemEdits(QString uid)
{
    using Op = AsyncState<QString>;
    const auto alive = lifeGuard();
    m_itemsSending.insert(uid);
    while (alive && !m_pendingItemEdits.value(uid).isEmpty()) {
        const ItemEdit edit = m_pendingItemEdits[uid].takeFirst();
        std::optional<RMAOrderItem> item;
        for (const RMAOrderItem &held : state().rmaOrder().items) {
            if (held.rmaOrderItemUid == uid)
                item = held;
        }
        if (!item)
            break;
        const RMAOrderItemFormData form = edit(RMAOrderItemFormData::fromRMAOrderItem(*item));
        emitState(state().copyWith({ .updateRMAOrderItemState = Op::inProgress(uid) }));
        std::optional<RMAOrder> answer;
        std::exception_ptr failure;
        try {
            answer = co_await m_screens.rmaOrders->updateRMAOrderItem(
                form.toRMAOrderItemUpdate(), uid, m_rmaOrderUid, tenantUid());
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
        if (answer && state().data.data) {
            emitState(state().copyWith({ .data
                = AsyncData<RMAOrderOpenData>::complete(state().data.data->withOrder(*answer)),
                .updateRMAOrderItemState
                = Op::complete(t().rmaOrderProductUpdatedSuccessBannerText()) }));
        } else {
            // The later edits were typed over a value the backend refused.
            m_pendingItemEdits.remove(uid);
            emitState(
                state().copyWith({ .updateRMAOrderItemState = Op::failed(messageOf(failure)) }));
        }
    }
    m_pendingItemEdits.remove(uid);
    m_itemsSending.remove(uid);
}

QCoro::Task<> RMAOrderOpenCubit::onDeleteRMAOrderItem(QString uid)
{
    const auto alive = lifeGuard();
    emitState(state().copyWith({ .deleteRMAOrderItemState = AsyncState<>::inProgress(uid) }));
    std::optional<RMAOrder> order;
    std::exception_ptr failure;
    try {
        co_await m_screens.rmaOrders->deleteRMAOrderItem(uid, m_rmaOrderUid, tenantUid());
        if (!alive)
            co_return;
        order = co_await fetchRMAOrder();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (order && state().data.data)
        emitState(state().copyWith(
            { .data = AsyncData<RMAOrderOpenData>::complete(state().data.data->withOrder(*order)),
                .deleteRMAOrderItemState = AsyncState<>::complete() }));
    else
        emitState(state().copyWith(
            { .deleteRMAOrderItemState = AsyncState<>::failed(messageOf(failure)) }));
}
