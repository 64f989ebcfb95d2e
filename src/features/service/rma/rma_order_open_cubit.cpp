/*
 * Holds one RMA order with its store and supplier, and carries out the operations on it against
 * the backend. Most operations hand run() a request and a step that writes progress, failure or
 * completion into a state field of their own, so one operation's progress does not hide another's.
 * Answers that carry the order replace it inside the data loaded by onInit, which therefore has to
 * come first for them to show. Finalizing, saving the stock report and editing lines are written
 * out by hand; they test a life guard after each wait before touching the cubit again. Edits of
 * one line are queued and sent in turn.
 */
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

// The hand-written operations use this for their failed states, so an exception without a text
// still gives the user something to read.
QString messageOf(std::exception_ptr failure)
{
    const QString message = exceptionMessage(failure);
    return message.isEmpty() ? t().somethingWentWrong() : message;
}

// A step of an operation of the RMA order: the operation named in the
// change set, and a failure without words of its own told as something
// that went wrong (as messageOf does).
template <class Field>
auto rmaOperationStep(std::optional<Field> RMAOrderOpenState::Changes::*field)
{
    // Only the member pointer is captured, so one template serves any operation whose field is in
    // Changes.
    return [field](const RMAOrderOpenState &now, Field value) {
        if (value.isError() && value.error->isEmpty())
            value = Field::failed(t().somethingWentWrong());
        // Only the named field is set in the change set; the operation leaves the rest of the
        // state alone.
        RMAOrderOpenState::Changes changes;
        changes.*field = std::move(value);
        return now.copyWith(std::move(changes));
    };
}

} // namespace

// Starts with an empty state; nothing is requested until onInit runs.
RMAOrderOpenCubit::RMAOrderOpenCubit(QString rmaOrderUid, RmaScreens screens, QObject *parent)
    : Cubit(RMAOrderOpenState {}, parent)
    , m_rmaOrderUid(std::move(rmaOrderUid))
    , m_screens(std::move(screens))
{
}

// Read at each call and not kept. An operation takes the value when it starts and uses it for its
// whole request.
QString RMAOrderOpenCubit::tenantUid() const
{
    return shared_device::tenantUid();
}

QCoro::Task<RMAOrder> RMAOrderOpenCubit::fetchRMAOrder()
{
    return m_screens.rmaOrders->getRMAOrder(m_rmaOrderUid, tenantUid());
}

// The status alone is not enough. m_finalizing covers the time the request is under way, and
// m_finalized covers a finalize that succeeded while the order held here still shows its old
// status because reading it back failed.
bool RMAOrderOpenCubit::canFinalize() const
{
    return !m_finalizing && !m_finalized
        && state().rmaOrder().status != RMAOrderStatusResponseENUM::complete;
}

QCoro::Task<> RMAOrderOpenCubit::onInit()
{
    // The repositories and ids are captured by value and the cubit is not, so the load does not
    // reach into a cubit that may be closed meanwhile.
    auto load = [rmaOrders = m_screens.rmaOrders, stores = m_screens.stores,
                    suppliers = m_screens.suppliers, uid = m_rmaOrderUid,
                    tenant = tenantUid()](StillWanted wanted) -> QCoro::Task<RMAOrderOpenData> {
        RMAOrderOpenData data;
        // The order has to come first, since it names the store and the supplier to read.
        data.rmaOrder = co_await rmaOrders->getRMAOrder(uid, tenant);
        // Tested after each answer that another request follows, which spares those requests once
        // nobody waits for them. The data returned here is incomplete.
        if (!wanted)
            co_return data;
        data.store = co_await stores->getStoreDetails(data.rmaOrder.storeUid, tenant);
        if (!wanted)
            co_return data;
        data.supplier = co_await suppliers->getSupplier(data.rmaOrder.supplierUid, tenant);
        co_return data;
    };
    const auto shown = rmaOperationStep(&RMAOrderOpenState::Changes::data);
    co_await run<AsyncData<RMAOrderOpenData>>(
        [shown](const RMAOrderOpenState &now, AsyncData<RMAOrderOpenData> data) {
            // The screen shows its loading until the first data is there.
            if (data.isInProgress())
                return now;
            return shown(now, std::move(data));
        },
        std::move(load));
}

// Each change of the order answers the whole order: it replaces the one
// held, store and supplier kept, in the same state as the completion. A
// failure without words of its own is told as something that went wrong.
template <class T>
QCoro::Task<> RMAOrderOpenCubit::runChange(AsyncState<T> RMAOrderOpenState::*field,
    std::optional<T> completeValue, std::function<QCoro::Task<RMAOrder>()> send)
{
    co_await run<AsyncState<T>>(
        [field](const RMAOrderOpenState &now, AsyncState<T> value) {
            // A copy that changes nothing, so the field can then be set through the member
            // pointer. This pointer is into the state itself, where rmaOperationStep takes one
            // into Changes.
            RMAOrderOpenState next = now.copyWith({});
            if (value.isError() && value.error->isEmpty())
                value = AsyncState<T>::failed(t().somethingWentWrong());
            next.*field = std::move(value);
            return next;
        },
        std::move(send),
        [field, completeValue](RMAOrderOpenState &next, RMAOrder &answer) {
            // Without loaded data there is nothing to put the order into, yet the operation still
            // completes, because the backend accepted the change.
            if (next.data.data)
                next.data
                    = AsyncData<RMAOrderOpenData>::complete(next.data.data->withOrder(answer));
            next.*field = AsyncState<T>::complete(completeValue);
        });
}

// Packs the request for runChange with everything it needs held by value. Each caller fills in one
// field of the update.
std::function<QCoro::Task<RMAOrder>()> RMAOrderOpenCubit::orderUpdate(RMAOrderUpdate update) const
{
    return [repository = m_screens.rmaOrders, update, uid = m_rmaOrderUid, tenant = tenantUid()] {
        return repository->updateRMAOrder(update, uid, tenant);
    };
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderStatus(RMAOrderStatusRequestENUM status)
{
    // A second status change is dropped, not queued, while the first is under way.
    if (state().updateRMAOrderStatusState.isInProgress())
        co_return;
    RMAOrderUpdate update;
    update.status = status;
    // The status becomes the value of the completed state, so a listener can tell which change
    // went through.
    co_await runChange<RMAOrderStatusRequestENUM>(
        &RMAOrderOpenState::updateRMAOrderStatusState, status, orderUpdate(update));
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateReason(QString reason)
{
    RMAOrderUpdate update;
    update.reason = reason;
    // No value goes with the completion: the new reason is in the order the answer brings. The
    // reference and note changes below work the same way.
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
    // A second press while the first is under way would otherwise create the line twice.
    if (state().addRMAOrderItemState.isInProgress())
        co_return;
    auto send = [repository = m_screens.rmaOrders, create = form.toRMAOrderItemCreate(productUid),
                    uid = m_rmaOrderUid, tenant = tenantUid()] {
        return repository->createRMAOrderItem(create, uid, tenant);
    };
    // The banner's text is the completed state's value, ready to be shown.
    co_await runChange<QString>(&RMAOrderOpenState::addRMAOrderItemState,
        t().rmaOrderProductAddedSuccessBannerText(), std::move(send));
}

// By hand: what was done before a failure shows with it; a retry does not finalize twice.
QCoro::Task<> RMAOrderOpenCubit::onFinalizeRMAOrder()
{
    // The backend takes the goods out of stock on every finalize it gets.
    if (!canFinalize())
        co_return;
    // Taken before the first wait, while the cubit surely exists. After each wait it tells whether
    // members may still be used.
    const auto alive = lifeGuard();
    // Set before the state goes out, so a listener that asks canFinalize during that emit already
    // gets false.
    m_finalizing = true;
    emitState(state().copyWith({ .finalizeRMAOrderState = AsyncState<>::inProgress() }));
    QByteArray report;
    std::exception_ptr failure;
    try {
        report = co_await m_screens.rmaOrders->finalizeRMAOrder(m_rmaOrderUid, tenantUid());
    } catch (...) {
        // The exception is kept and handled below, because a coroutine cannot wait inside a catch
        // block and the life guard has to be tested first.
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    // Released before the failure is shown, so the user can try again at once.
    m_finalizing = false;
    if (failure) {
        emitState(state().copyWith(
            { .finalizeRMAOrderState = AsyncState<>::failed(messageOf(failure)) }));
        co_return;
    }
    // Not reset anywhere in this class: from here on canFinalize stays false, whatever the
    // read-back brings.
    m_finalized = true;
    // An RMA number of 1042 gives RMA1042-lagerrapport.pdf.
    const QString name = QStringLiteral("RMA") + state().rmaOrder().rmaNumber
        + QStringLiteral("-lagerrapport.pdf");
    std::optional<RMAOrder> order;
    std::exception_ptr readFailure;
    // Has its own failure variable, because a failed read must not be reported as a failed
    // finalize.
    try {
        order = co_await fetchRMAOrder();
    } catch (...) {
        readFailure = std::current_exception();
    }
    if (!alive)
        co_return;
    // The order and the completion go out in one emit, so no listener sees the operation done with
    // the old order beside it.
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
        // Sent after the completed state, so a listener gets the success first and then the
        // trouble with reading.
        Q_EMIT readBackFailed(messageOf(readFailure));
        co_await reloadAfterFinalize();
    }
}

void RMAOrderOpenCubit::startSaveStockReport(QByteArray report, QString name)
{
    // The operation does not wait for the user to save.
    startFlow(this, saveStockReport(std::move(report), std::move(name)));
}

// By hand: no progress shows while the host's save dialog is open, and a cancel shows nothing.
QCoro::Task<> RMAOrderOpenCubit::saveStockReport(QByteArray report, QString name)
{
    const auto alive = lifeGuard();
    std::optional<QString> saved;
    std::exception_ptr failure;
    // There are three outcomes: an exception is shown as failed, an empty result means the user
    // cancelled and leaves the state alone, and a result completes the download state with the
    // suggested name.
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
        // One further attempt. Its exception is swallowed, as the first failed read was already
        // reported; the order held then simply stays as it is.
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
    auto remove = [rmaOrders = m_screens.rmaOrders, uid = m_rmaOrderUid, tenant = tenantUid()] {
        return rmaOrders->deleteRMAOrder(uid, tenant);
    };
    // No completion step is given, so the order stays in the state after it was deleted. The
    // completed delete state is what tells the screen.
    co_await run<AsyncState<>>(
        rmaOperationStep(&RMAOrderOpenState::Changes::deleteRMAOrderState), std::move(remove));
}

QCoro::Task<> RMAOrderOpenCubit::onDownloadRMAOrder()
{
    using Op = AsyncState<QString>;
    // The stock report uses the same field but never puts it in progress, so an open report dialog
    // does not block this download.
    if (state().downloadRMAOrderState.isInProgress())
        co_return;
    // The save dialog opens only while the screen is still there; the
    // backend's name goes through the rule of every saved name.
    auto download = [alive = lifeGuard(), rmaOrders = m_screens.rmaOrders, uid = m_rmaOrderUid,
                        tenant = tenantUid()]() -> QCoro::Task<std::optional<QString>> {
        const Base64EncodedFile file = co_await rmaOrders->downloadRMAOrderPDF(uid, tenant);
        // Nothing was saved, so this counts the same as a cancelled save.
        if (!alive)
            co_return std::nullopt;
        co_return co_await downloadFile(file);
    };
    // Done only once the file was written; a cancelled save says nothing.
    co_await run<Op>(rmaOperationStep(&RMAOrderOpenState::Changes::downloadRMAOrderState),
        std::move(download), [](RMAOrderOpenState &next, std::optional<QString> &saved) {
            // A cancel has to set idle explicitly, or the field would be left without a sign that
            // the operation ended.
            next.downloadRMAOrderState = saved ? Op::complete(fileNameOf(*saved)) : Op::idle();
        });
}

// Prints nothing itself: the completed state carries the PDF for whoever listens.
QCoro::Task<> RMAOrderOpenCubit::onPrintRMAOrder()
{
    auto download = [rmaOrders = m_screens.rmaOrders, uid = m_rmaOrderUid, tenant = tenantUid()] {
        return rmaOrders->downloadRMAOrderPDF(uid, tenant);
    };
    co_await run<AsyncState<Base64EncodedFile>>(
        rmaOperationStep(&RMAOrderOpenState::Changes::printRMAOrderState), std::move(download));
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItem(RMAOrderItemFormData form, QString uid)
{
    // The whole form replaces the line, including values that edits queued before it have changed.
    // Only the uid is taken from the line as held.
    return queueItemEdit(std::move(uid), [form](const RMAOrderItemFormData &latest) {
        RMAOrderItemFormData out = form;
        out.rmaOrderItemUid = latest.rmaOrderItemUid;
        return out;
    });
}

QCoro::Task<> RMAOrderOpenCubit::onUpdateRMAOrderItemRequestedQuantity(qint64 quantity, QString uid)
{
    // Changes one value of the line as it stands when the edit's turn comes, not when it was
    // typed. The price, warehouse and note edits do the same.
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
    // Queued before the test below, so a pump already running for this line finds the edit. In
    // that case the caller's task ends before the edit was sent.
    m_pendingItemEdits[uid].append(std::move(edit));
    if (m_itemsSending.contains(uid))
        co_return;
    co_await pumpItemEdits(std::move(uid));
}

// One line's edits go out one after the other, each applied to the line as
// the latest answer holds it: two quick edits do not undo each other.
// By hand: its progress names the line, and the edits take turns per line, not per order.
QCoro::Task<> RMAOrderOpenCubit::pumpItemEdits(QString uid)
{
    using Op = AsyncState<QString>;
    const auto alive = lifeGuard();
    // Marks the line as busy before the first wait; without it a second edit would start a second
    // pump and both would send at once.
    m_itemsSending.insert(uid);
    // value() is used for the test because it adds no empty entry for the line, as the index
    // operator would.
    while (alive && !m_pendingItemEdits.value(uid).isEmpty()) {
        const ItemEdit edit = m_pendingItemEdits[uid].takeFirst();
        std::optional<RMAOrderItem> item;
        // Looked up anew on each turn, because the previous answer replaced the whole order. It is
        // copied out, since the next emit replaces the state the loop reads from.
        for (const RMAOrderItem &held : state().rmaOrder().items) {
            if (held.rmaOrderItemUid == uid)
                item = held;
        }
        // The line was removed while edits were waiting, so they are dropped with it.
        if (!item)
            break;
        // With the quantity at 100, an edit to 300 followed by a price edit sends 300 first. The
        // price edit is then applied to the answered line, so its update carries 300 and not the
        // old 100.
        const RMAOrderItemFormData form = edit(RMAOrderItemFormData::fromRMAOrderItem(*item));
        // The line's uid is the progress value, so the screen can tell which row is being saved.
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
    // Both entries have to go. A uid left in m_itemsSending would make queueItemEdit add later
    // edits to a queue that nobody empties.
    m_pendingItemEdits.remove(uid);
    m_itemsSending.remove(uid);
}

QCoro::Task<> RMAOrderOpenCubit::onDeleteRMAOrderItem(QString uid)
{
    using Changes = RMAOrderOpenState::Changes;
    // The order is read again only while the screen is still there.
    auto remove
        = [alive = lifeGuard(), rmaOrders = m_screens.rmaOrders, uid, orderUid = m_rmaOrderUid,
              tenant = tenantUid()]() -> QCoro::Task<std::optional<RMAOrder>> {
        // The deletion's result brings no order, so the order is read again afterwards to get the
        // remaining lines and totals.
        co_await rmaOrders->deleteRMAOrderItem(uid, orderUid, tenant);
        if (!alive)
            co_return std::nullopt;
        co_return co_await rmaOrders->getRMAOrder(orderUid, tenant);
    };
    auto step = rmaOperationStep(&Changes::deleteRMAOrderItemState);
    co_await run<AsyncState<>>(
        [step, uid](const RMAOrderOpenState &now, AsyncState<> value) {
            // Puts the line's uid into the progress, which run() reports without one; failures and
            // completion pass through unchanged.
            return step(
                now, value.isInProgress() ? AsyncState<>::inProgress(uid) : std::move(value));
        },
        std::move(remove),
        [](RMAOrderOpenState &next, std::optional<RMAOrder> &order) {
            // Without an order to show the change in, it is told as failed.
            if (order && next.data.data)
                next.data
                    = AsyncData<RMAOrderOpenData>::complete(next.data.data->withOrder(*order));
            else
                next.deleteRMAOrderItemState = AsyncState<>::failed(messageOf({}));
        });
}
