// Saving and deleting a goods receipt: the receipt and its items, then the
// sales-order reservations its lines serve, each request after the answer
// to the one before.

#include "features/receiving/goods_receipt/purchase_order_receivement_cubit.h"

#include "data/models/orders/order_request_model.h"
#include "data/repository/handle_exception.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "features/shared/device_context.h"
#include "foundation/clock.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QDebug>
#include <QLoggingCategory>

#include <algorithm>
#include <exception>

// The info threshold lets the qCInfo line in create() through by default, while debug output in
// this category stays off.
Q_LOGGING_CATEGORY(lcGoodsReceiptSubmission, "zadu.features.receiving", QtInfoMsg)

namespace {

using ReservationType = OrderItemsReservationUpdateReservationTypeENUM;

// What uid names depends on the type: callers pass a purchase order item's uid with purchaseorder
// and a receipt item's uid with purchaseOrderConfirmed. Mixing the two would send the reservations
// to the wrong kind of holder.
OrderItemsReservationUpdate reservationMove(
    const QString &uid, ReservationType type, const QList<OrderItemReservation> &reservations)
{
    OrderItemsReservationUpdate move;
    move.uid = uid;
    move.reservationType = type;
    for (const OrderItemReservation &r : reservations)
        move.orders.push_back({ r.orderUid, r.orderItemUid });
    return move;
}

// Two reservations count as the same when both the order and the order item match; whatever else
// they carry is not compared.
bool holds(const QList<OrderItemReservation> &list, const OrderItemReservation &r)
{
    return std::any_of(list.begin(), list.end(), [&r](const OrderItemReservation &other) {
        return other.orderUid == r.orderUid && other.orderItemUid == r.orderItemUid;
    });
}

} // namespace

// The order of these values must follow the fields of SaveJob. The two empty braces leave the
// callbacks unset; onSubmitted() fills them in, and create() tests each before calling it.
PurchaseOrderReceivementCubit::SaveJob PurchaseOrderReceivementCubit::saveJob() const
{
    return { m_repositories, m_mode, m_purchaseOrderUid, m_storeUid, shared_device::tenantUid(),
        state(), m_existingReceivementUid, {}, m_receiptsBefore, m_unansweredCreate, {} };
}

// Builds the whole receipt as one request and lets sendOnce send it with three steps: note what
// exists, send, and look for a receipt whose answer was lost. Reservations are not part of it;
// save() moves them afterwards in confirm mode.
QCoro::Task<Receivement> PurchaseOrderReceivementCubit::create(const SaveJob &job)
{
    const PurchaseOrderReceivementState &s = job.s;
    ReceivementCreate request;
    for (const Row &row : s.selectedItems()) {
        if (row.isPackageParent())
            continue;
        const auto &input = row.inputDetails;
        // Quantities are in hundredths, so 100 is one piece. Three serial numbers give three items
        // of 100 each, carrying the unit cost; a line without serial numbers gives one item with
        // the whole entered quantity and no cost.
        if (!input.serialnumbers.isEmpty()) {
            for (const QString &serial : input.serialnumbers)
                request.items.push_back(
                    { row.itemUid(), 100, serial, row.item.unitCost, input.note });
        } else {
            request.items.push_back(
                { row.itemUid(), input.quantity, std::nullopt, std::nullopt, input.note });
        }
    }
    request.packingList = s.packageSlip;
    request.purchaseOrderUid = job.purchaseOrderUid;
    request.status = receivementStatus(job.mode);
    request.warehouseUid = s.selectedWarehouse ? s.selectedWarehouse->warehouseUid : QString();
    request.expectedArrival = s.expectedArrival;
    request.expectedDispatch = s.expectedDispatch;
    request.supplierOrderReference = s.supplierOrderReference;
    ReceivementRepository *receivements = &job.repositories.receivements;
    // The receipts there when the dialog opened tell the one made apart;
    // when they could not be read then, they are read now, and without
    // them no receipt is sent.
    auto note = [receivements, before = job.receiptsBefore, purchaseOrderUid = job.purchaseOrderUid,
                    storeUid = job.storeUid,
                    tenant = job.tenant](std::optional<UnansweredCreate> earlier) {
        return noteBeforeSend(std::move(earlier), before,
            [receivements, purchaseOrderUid, storeUid, tenant]() -> QCoro::Task<QList<QString>> {
                QList<QString> uids;
                const ReceivementListResponse listed = co_await receivements->listReceivements(
                    purchaseOrderUid, {}, storeUid, tenant);
                for (const Receivement &each : listed.items)
                    uids << each.receivementUid;
                co_return uids;
            });
    };
    // The request and the strings are captured by value, so the sending does not depend on the
    // locals of create().
    auto send = [receivements, request, storeUid = job.storeUid, tenant = job.tenant] {
        return receivements->createReceivement(request, storeUid, tenant);
    };
    auto find = [receivements, request, purchaseOrderUid = job.purchaseOrderUid,
                    storeUid = job.storeUid, tenant = job.tenant](UnansweredCreate unanswered) {
        return receiptMadeWithoutAnswer(
            receivements, purchaseOrderUid, storeUid, tenant, request, std::move(unanswered));
    };
    auto outcome = co_await sendOnce<Receivement>(
        job.unansweredCreate, std::move(note), std::move(send), std::move(find));
    // Handed on before take() gives out the receipt, so the cubit has the note whatever take()
    // does. Once there is a receipt, job.created clears the note again.
    if (job.unanswered)
        job.unanswered(outcome.unanswered);
    if (outcome.found)
        qCInfo(lcGoodsReceiptSubmission) << "Goods receipt" << outcome.made->receivementUid
                                         << "was made although its answer was lost; taken as saved";
    const Receivement saved = std::move(outcome).take();
    // Called before any reservation is moved. If a later request fails, the cubit already knows
    // the receipt's uid, and the next submit updates that receipt instead of creating a second
    // one.
    if (job.created)
        job.created(saved.receivementUid);
    co_return saved;
}

// Looks for the receipt that an unanswered create may have left behind, by comparing the current
// list with the uids noted before sending. Gives nullopt when no receipt fits.
QCoro::Task<std::optional<Receivement>> PurchaseOrderReceivementCubit::receiptMadeWithoutAnswer(
    ReceivementRepository *receivements, QString purchaseOrderUid, QString storeUid, QString tenant,
    ReceivementCreate sent, UnansweredCreate unanswered)
{
    // The backend's clock may run behind this one's.
    constexpr qint64 kClockDifferenceSecs = 10 * 60;
    const ReceivementListResponse now
        = co_await receivements->listReceivements(purchaseOrderUid, {}, storeUid, tenant);
    for (const Receivement &receipt : now.items) {
        // A candidate must be new since the note, have the status and warehouse that were sent,
        // and carry a valid creation time. With a send at 10:00, a receipt created at 09:51 still
        // passes and one created at 09:49 is skipped.
        if (unanswered.before.contains(receipt.receivementUid) || receipt.status != sent.status
            || receipt.warehouseUid != sent.warehouseUid || !receipt.createdAt.isValid()
            || receipt.createdAt < unanswered.sentAt.addSecs(-kClockDifferenceSecs))
            continue;
        // The first match is read on its own, because its items are what updateReservations()
        // works from afterwards.
        co_return co_await receivements->getReceivement(receipt.receivementUid, storeUid, tenant);
    }
    co_return std::nullopt;
}

// Brings a line without serial numbers down to a single item: created when there is none,
// otherwise the first loaded item takes the entered values and the others go. Needs job.receipt to
// be set, which updateModifiedReceivementItems() checks before calling.
QCoro::Task<> PurchaseOrderReceivementCubit::updateNonSerialItems(
    const SaveJob &job, Row row, QList<ReceivementItem> loaded)
{
    const QString receipt = *job.receipt;
    const auto &input = row.inputDetails;
    ReceivementRepository &receivements = job.repositories.receivements;
    if (loaded.isEmpty()) {
        co_await receivements.createReceivementItem(
            { row.itemUid(), input.quantity, std::nullopt, std::nullopt, input.note }, receipt,
            job.storeUid, job.tenant);
        co_return;
    }
    const ReceivementItem &first = loaded.first();
    // No request goes out when quantity and note are unchanged, so a retry does not repeat an
    // update that already went through and was read back.
    if (first.quantity != input.quantity || first.note != input.note)
        co_await receivements.updateReceivementItem(
            { row.itemUid(), input.quantity, std::nullopt, row.item.unitCost, input.note },
            first.receivementItemUid, receipt, job.storeUid, job.tenant);
    // With loaded items of 200 and 300 and an entered 500, the first is set to 500 and the second
    // deleted here. Deleting last means a failure in between still leaves the entered quantity on
    // the receipt.
    for (qsizetype i = 1; i < loaded.size(); ++i)
        co_await receivements.deleteReceivementItem(
            loaded[i].receivementItemUid, receipt, job.storeUid, job.tenant);
}

// Keeps one item of quantity 100 per piece. Loaded items are reused by position, then the surplus
// is deleted or the shortfall created, so the uids of the items that stay do not change.
QCoro::Task<> PurchaseOrderReceivementCubit::updateSerialnumberItems(
    const SaveJob &job, Row row, QList<ReceivementItem> loaded)
{
    const QString receipt = *job.receipt;
    const auto &input = row.inputDetails;
    ReceivementRepository &receivements = job.repositories.receivements;
    // Entered serial numbers decide the count; without them it comes from the quantity in
    // hundredths, so 300 means three items.
    const qsizetype wanted = input.serialnumbers.isEmpty() ? qsizetype(input.quantity / 100)
                                                           : input.serialnumbers.size();
    // With five loaded and three wanted, three stay and two are deleted. With two loaded and four
    // wanted, both stay and indexes 2 and 3 are created. At most one of the two later loops has
    // work to do.
    const qsizetype staying = std::min(wanted, loaded.size());
    for (qsizetype i = 0; i < staying; ++i) {
        const ReceivementItem &item = loaded[i];
        // Where no serial number was entered for this position, the stored one is kept rather than
        // cleared.
        const std::optional<QString> serial = i < input.serialnumbers.size()
            ? std::optional(input.serialnumbers[i])
            : item.serialnumber;
        if (serial != item.serialnumber || item.note != input.note)
            co_await receivements.updateReceivementItem(
                { row.itemUid(), 100, serial, row.item.unitCost, input.note },
                item.receivementItemUid, receipt, job.storeUid, job.tenant);
    }
    for (qsizetype i = staying; i < loaded.size(); ++i)
        co_await receivements.deleteReceivementItem(
            loaded[i].receivementItemUid, receipt, job.storeUid, job.tenant);
    for (qsizetype n = loaded.size(); n < wanted; ++n) {
        // The serial number is missing only when none was entered at all, since otherwise wanted
        // equals the length of the list.
        const std::optional<QString> serial
            = n < input.serialnumbers.size() ? std::optional(input.serialnumbers[n]) : std::nullopt;
        co_await receivements.createReceivementItem(
            { row.itemUid(), 100, serial, std::nullopt, input.note }, receipt, job.storeUid,
            job.tenant);
    }
}

// Makes the receipt's items match the chosen lines: first the items of lines no longer chosen are
// deleted, then each chosen line is brought in step with what was loaded for it.
QCoro::Task<> PurchaseOrderReceivementCubit::updateModifiedReceivementItems(const SaveJob &job)
{
    // Also for a receipt that holds no item yet: the chosen lines are then
    // all created.
    if (!job.receipt)
        co_return;
    const PurchaseOrderReceivementState &s = job.s;
    QSet<QString> selected;
    for (const Row &row : s.selectedItems())
        selected.insert(row.itemUid());
    for (const ReceivementItemGroup &group : s.originalReceivementItems) {
        if (selected.contains(group.purchaseOrderItemUid))
            continue;
        // Package parents are skipped, as they are when items are written. A line that has no row
        // any more does not stop here, so its items are still deleted.
        const std::optional<Row> row = s.getItem(group.purchaseOrderItemUid);
        if (row && row->isPackageParent())
            continue;
        for (const ReceivementItem &item : group.items)
            co_await job.repositories.receivements.deleteReceivementItem(
                item.receivementItemUid, *job.receipt, job.storeUid, job.tenant);
    }
    for (const Row &row : s.selectedItems()) {
        if (row.isPackageParent())
            continue;
        // Empty for a line that was not on the receipt before; both helpers then create its items.
        const QList<ReceivementItem> loaded
            = itemsOfLine(s.originalReceivementItems, row.itemUid());
        if (row.item.isSerialnumberRequiredOnReceive())
            co_await updateSerialnumberItems(job, row, loaded);
        else
            co_await updateNonSerialItems(job, row, loaded);
    }
}

// Works line by line in two steps: reservations the line held before but that are no longer chosen
// go back to the purchase order item, then the chosen ones are tied to the saved receipt items.
// Held A and B with B and C chosen releases A, promises C, and leaves B alone if its item still
// holds it.
QCoro::Task<> PurchaseOrderReceivementCubit::updateReservations(
    const SaveJob &job, Receivement saved)
{
    const PurchaseOrderReceivementState &s = job.s;
    OrderRepository &orders = job.repositories.orders;
    const QString &tenant = job.tenant;
    const QList<ReceivementItemGroup> savedGroups = groupByPurchaseOrderItem(saved.items);
    QList<QString> uids;
    // Collects each line once, in the order first met, so requests go out in a fixed order.
    const auto visit = [&uids](const QString &uid) {
        if (!uids.contains(uid))
            uids << uid;
    };
    for (const ReceivementItemGroup &group : savedGroups)
        visit(group.purchaseOrderItemUid);
    // Lines from the earlier state are visited too: one that has left the receipt has no saved
    // items but may still have reservations to release.
    for (const ReceivementItemGroup &group : s.originalReceivementItems)
        visit(group.purchaseOrderItemUid);
    for (const Row &row : s.selectedItems())
        visit(row.itemUid());
    for (const QString &uid : std::as_const(uids)) {
        const std::optional<Row> row = s.getItem(uid);
        if (!row)
            continue;
        // Taken from the items as loaded, not as just saved, because these show what the line held
        // before this save.
        QList<OrderItemReservation> previous;
        for (const ReceivementItem &item : itemsOfLine(s.originalReceivementItems, uid))
            previous << item.reservations;
        const QList<OrderItemReservation> &chosen = row->inputDetails.selectedReservations;
        QList<OrderItemReservation> released;
        for (const OrderItemReservation &r : previous) {
            if (!holds(chosen, r))
                released << r;
        }
        if (!released.isEmpty())
            co_await orders.updateSalesOrderReservations(
                reservationMove(uid, ReservationType::purchaseorder, released), tenant);
        const QList<ReceivementItem> items = itemsOfLine(savedGroups, uid);
        // Without a saved item there is nothing to tie a reservation to, so such a line ends after
        // its release.
        if (chosen.isEmpty() || items.isEmpty())
            continue;
        // A reservation the item already holds is not moved again (a retry
        // after a part of the promises went through).
        if (row->item.isSerialnumberRequiredOnReceive()) {
            // The reservation at position i goes to the item at position i, one each, since every
            // item is a single piece. Two chosen reservations and three items leave the third item
            // without one.
            const qsizetype pairs = std::min(chosen.size(), items.size());
            for (qsizetype i = 0; i < pairs; ++i) {
                if (holds(items[i].reservations, chosen[i]))
                    continue;
                co_await orders.updateSalesOrderReservations(
                    reservationMove(items[i].receivementItemUid,
                        ReservationType::purchaseOrderConfirmed, { chosen[i] }),
                    tenant);
            }
        } else {
            // The first item takes all of the line's reservations in one request, in keeping with
            // updateNonSerialItems(), which leaves such a line a single item.
            QList<OrderItemReservation> promised;
            for (const OrderItemReservation &r : chosen) {
                if (!holds(items.first().reservations, r))
                    promised << r;
            }
            if (!promised.isEmpty())
                co_await orders.updateSalesOrderReservations(
                    reservationMove(items.first().receivementItemUid,
                        ReservationType::purchaseOrderConfirmed, promised),
                    tenant);
        }
    }
}

// The order of steps depends on the mode: receive moves the reservations before the receipt's
// status is sent, confirm after it. The flag behind saved is set only once all requests that
// change something have succeeded, so an exception on the way leaves it as it was. Needs
// job.receipt.
QCoro::Task<Receivement> PurchaseOrderReceivementCubit::update(const SaveJob &job, bool *saved)
{
    const QString receipt = *job.receipt;
    co_await updateModifiedReceivementItems(job);
    if (job.mode == ReceivementModeENUM::receive) {
        // Read again because the step before may have created items; the moves need their uids and
        // the reservations they hold now.
        const Receivement current = co_await job.repositories.receivements.getReceivement(
            receipt, job.storeUid, job.tenant);
        co_await updateReservations(job, current);
    }
    const PurchaseOrderReceivementState &s = job.s;
    // Carries only the receipt's own fields. The items were already sent one by one above.
    ReceivementUpdate request;
    request.packingList = s.packageSlip;
    request.status = receivementStatus(job.mode);
    request.expectedArrival = s.expectedArrival;
    request.expectedDispatch = s.expectedDispatch;
    request.supplierOrderReference = s.supplierOrderReference;
    Receivement result = co_await job.repositories.receivements.updateReceivement(
        receipt, request, job.storeUid, job.tenant);
    if (job.mode == ReceivementModeENUM::confirm)
        co_await updateReservations(job, result);
    *saved = true;
    co_return result;
}

// Runs the whole save and turns an exception into the failure text of the outcome instead of
// passing it on. The written flag separates a save that failed from one that went through but
// could not be read back. The job is taken by value, so it lives as long as the requests that
// refer to it.
QCoro::Task<PurchaseOrderReceivementCubit::SaveOutcome> PurchaseOrderReceivementCubit::save(
    SaveJob job, bool creating)
{
    SaveOutcome out;
    ReceivementRepository &receivements = job.repositories.receivements;
    try {
        if (creating) {
            out.saved = co_await create(job);
            job.receipt = out.saved->receivementUid;
            // Comes before written is set: a failure while moving reservations counts as a failed
            // save, and the retry goes through update(), which skips the promises already held.
            if (job.mode == ReceivementModeENUM::confirm)
                co_await updateReservations(job, *out.saved);
            out.written = true;
            // The answer to the create dates from before the reservations were moved, so the
            // receipt is read again to show them.
            if (job.mode == ReceivementModeENUM::confirm)
                out.saved = co_await receivements.getReceivement(
                    out.saved->receivementUid, job.storeUid, job.tenant);
        } else {
            out.saved = co_await update(job, &out.written);
            out.saved = co_await receivements.getReceivement(
                out.saved->receivementUid, job.storeUid, job.tenant);
        }
        // Read last so that the purchase order reflects the saved receipt. A failure here still
        // lands in the catch, but with written already true.
        out.order = co_await job.repositories.purchases.getPurchaseOrder(
            job.purchaseOrderUid, job.storeUid, job.tenant);
    } catch (...) {
        out.failure = exceptionMessage(std::current_exception());
    }
    co_return out;
}

// By hand: the goods receipt made before a failure is kept and shown; a retry updates it.
QCoro::Task<> PurchaseOrderReceivementCubit::onSubmitted()
{
    // The cubit may be destroyed during a wait. After each co_await the guard is tested before a
    // member is touched.
    const auto alive = lifeGuard();
    if (m_running || state().selectedItems().isEmpty() || submitRefusal())
        co_return;
    m_running = true;
    // False as soon as a receipt was created here, even if the save failed after that, so a second
    // submit goes to update().
    const bool creating = !state().isExistingReceivement() && !state().createdReceivementUid;
    // A retry of a receipt made here reports as its creation did.
    const bool reportAsCreate = creating || state().createdReceivementUid.has_value();
    {
        PurchaseOrderReceivementState running = state();
        if (reportAsCreate)
            running.createReceivementState = AsyncState<Receivement>::inProgress();
        else
            running.updateReceivementState = AsyncState<Receivement>::inProgress();
        emitState(std::move(running));
    }
    // Items are saved by comparing them with the loaded ones, so a stale state must be read again
    // first. If that fails, nothing is sent.
    if (m_stale) {
        const bool fresh = co_await reloadAfterFailure();
        if (!alive)
            co_return;
        if (!fresh) {
            finishSave(reportAsCreate, std::nullopt, std::nullopt, t().somethingWentWrong());
            co_return;
        }
    }
    // Built only after the reload, so that the job compares against the state just read.
    SaveJob job = saveJob();
    // Kept at once: from here on a retry updates this receipt.
    job.unanswered = [this, alive](const std::optional<UnansweredCreate> &unanswered) {
        if (alive)
            m_unansweredCreate = unanswered;
    };
    job.created = [this, alive](const QString &receivementUid) {
        if (!alive)
            return;
        // With the uid known there is no open question about the create any more. The stored uid
        // becomes the receipt of the next saveJob().
        m_unansweredCreate.reset();
        m_existingReceivementUid = receivementUid;
        PurchaseOrderReceivementState next = state();
        next.createdReceivementUid = receivementUid;
        emitState(std::move(next));
    };
    auto saving = save(std::move(job), creating);
    SaveOutcome out = co_await std::move(saving);
    if (!alive)
        co_return;
    if (out.failure && out.written) {
        // Saved: only reading it back failed. Never sent again; the opener
        // reads the purchase order itself.
        out.failure.reset();
    } else if (out.failure) {
        // The result is not tested: whether or not the reload works, the failure of the save is
        // what gets reported.
        co_await reloadAfterFailure();
        if (!alive)
            co_return;
    }
    finishSave(reportAsCreate, out.saved, out.order, out.failure);
}

// Ends every started submit whose cubit is still alive, with a single state change that holds both
// the outcome and the purchase order.
void PurchaseOrderReceivementCubit::finishSave(bool created, std::optional<Receivement> saved,
    std::optional<PurchaseOrder> order, std::optional<QString> failure)
{
    // Cleared before the state goes out, so a listener that submits again in response is not
    // turned away.
    m_running = false;
    PurchaseOrderReceivementState next = state();
    AsyncState<Receivement> outcome = failure ? AsyncState<Receivement>::failed(*failure)
                                              : AsyncState<Receivement>::complete(saved);
    if (!failure) {
        // No order here means the save went through but its read-back failed; the flag lets the
        // opener tell this apart from a complete result.
        next.savedWithoutReadBack = !order.has_value();
        if (order)
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(*order);
    }
    if (created)
        next.createReceivementState = std::move(outcome);
    else
        next.updateReceivementState = std::move(outcome);
    emitState(std::move(next));
}

// Gives everything the receipt's items hold back to the purchase order items, one request per
// line. Lines without reservations send nothing.
QCoro::Task<> PurchaseOrderReceivementCubit::revertReservationsOnDelete(
    OrderRepository &orders, Receivement loaded, QString tenant)
{
    for (const ReceivementItemGroup &group : groupByPurchaseOrderItem(loaded.items)) {
        QList<OrderItemReservation> held;
        for (const ReceivementItem &item : group.items)
            held << item.reservations;
        if (!held.isEmpty())
            co_await orders.updateSalesOrderReservations(
                reservationMove(group.purchaseOrderItemUid, ReservationType::purchaseorder, held),
                tenant);
    }
}

// By hand: what was done before a failure is shown with it (a stale receipt read again first).
QCoro::Task<> PurchaseOrderReceivementCubit::onDeleteReceivement()
{
    const auto alive = lifeGuard();
    // Deleting needs a receipt that exists, is refused in receive mode, and shares m_running with
    // onSubmitted(), so a save and a delete cannot overlap.
    if (m_running || !state().isExistingReceivement() || m_mode == ReceivementModeENUM::receive)
        co_return;
    m_running = true;
    PurchaseOrderReceivementState running = state();
    running.deleteReceivementState = AsyncState<>::inProgress();
    emitState(std::move(running));
    std::optional<QString> failure;
    if (m_stale && !co_await reloadAfterFailure()) {
        if (!alive)
            co_return;
        failure = t().somethingWentWrong();
    } else {
        // Read before the first request: the holder may be gone after it.
        const Receivement loaded = *state().existingReceivement.data;
        const QString tenant = shared_device::tenantUid();
        const QString storeUid = m_storeUid;
        OrderRepository &orders = m_repositories.orders;
        ReceivementRepository &receivements = m_repositories.receivements;
        try {
            // Reservations go back before the receipt is deleted. If a move fails, the receipt is
            // still there and the delete can be tried again.
            co_await revertReservationsOnDelete(orders, loaded, tenant);
            co_await receivements.deleteReceivement(loaded.receivementUid, storeUid, tenant);
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
    }
    if (!alive)
        co_return;
    if (failure) {
        // Some reservations may already have been moved, so the receipt is read again before the
        // failure is shown.
        co_await reloadAfterFailure();
        if (!alive)
            co_return;
    }
    m_running = false;
    // Taken afresh rather than from the copy made at the start, which would undo what a reload has
    // put into the state.
    PurchaseOrderReceivementState next = state();
    next.deleteReceivementState
        = failure ? AsyncState<>::failed(*failure) : AsyncState<>::complete();
    emitState(std::move(next));
}
