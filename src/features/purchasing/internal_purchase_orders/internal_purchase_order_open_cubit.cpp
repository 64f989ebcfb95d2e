/*
 * Loads one internal purchase order with its two stores' warehouses and the sender's stock, then
 * runs the user's changes to it against the backend and emits each outcome as state. onInit comes
 * first: it keeps the order and the stores that the other methods read from members. Line changes
 * go through changeLine, which sends the change, reads the whole order back and replaces the shown
 * one. Status and note changes take the order from the response instead. Work can outlast the
 * screen, so requests carry copies of the ids and a life guard is tested after a wait, before
 * members are touched again.
 */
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

// Returns a copy, so the caller can keep the line after the order it came from is replaced. An
// unknown uid gives nullopt.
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
    // A line with 300 sent, 300 received and a warehouse is finished; with 200 received it still
    // waits. A line with nothing sent and no warehouse waits too, since the empty warehouse alone
    // is enough.
    return line.receiveToWarehouseUid.isEmpty() || line.quantityReceived < line.quantitySent;
}

} // namespace

// The organization and the user are fixed for the cubit's life; the order and its stores arrive
// only with onInit.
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
    // Not a coroutine itself: it hands the current members to readOrderOf and returns that task
    // for the caller to await.
    return readOrderOf(
        &m_repositories.internalPurchases, m_orderUid, m_organizationUid, m_user.tenantUid);
}

// Takes everything it needs as parameters and uses no member, so the lambda in changeLine can call
// it without capturing the cubit. The strings come by value and so live in the coroutine's own
// frame while the request runs.
QCoro::Task<InternalPurchaseOrder> InternalPurchaseOrderOpenFormCubit::readOrderOf(
    InternalPurchaseRepository *internalPurchases, QString orderUid, QString organizationUid,
    QString tenant)
{
    co_return co_await internalPurchases->getInternalPurchaseOrderDetails(
        orderUid, organizationUid, tenant);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onInit(
    Store fromStore, QString orderUid, Store toStore)
{
    // Kept as members before loading, so that onRetryInit can repeat the whole load without
    // arguments.
    m_fromStore = fromStore;
    m_orderUid = std::move(orderUid);
    m_toStore = toStore;
    co_await onRetryInit();
}

// By hand: its progress shows per step (the order and its stores, then the warehouses).
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onRetryInit()
{
    // The cubit can be destroyed while this coroutine is suspended. The guard is a local, so it
    // can still be read then, and it is tested after the waits before a member is used or a state
    // emitted.
    const auto alive = lifeGuard();
    // The sending store is shown at once, while the receiving store counts as loading until
    // everything has been read, although both are already known here.
    emitWith({ .order = AsyncData<InternalPurchaseOrder>::inProgress(),
        .fromStore = AsyncData<Store>::complete(m_fromStore),
        .toStore = AsyncData<Store>::inProgress() });
    const QString tenant = m_user.tenantUid;
    InternalPurchaseOrder order;
    QList<Warehouse> fromWarehouses;
    QList<Warehouse> toWarehouses;
    // The order and both warehouse lists are required: a failure in any of the three reads ends
    // the load with the order marked as failed, and the stock is not asked for.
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
        const QString error = exceptionMessage(std::current_exception());
        if (alive)
            emitWith({ .order = AsyncData<InternalPurchaseOrder>::failed(error) });
        co_return;
    }
    if (!alive)
        co_return;
    // Stays in its initial state for an order without lines, as there are no products to ask
    // about.
    AsyncData<QList<ProductSearchStockDetails>> stock;
    if (!order.items.isEmpty()) {
        ProductSearchStockRequest request;
        for (const InternalPurchaseOrderItem &line : order.items)
            request.productUids << line.product.productUid;
        // Only the sending store is asked, because the goods leave from there.
        request.storeUids = { m_fromStore.storeUid };
        QList<ProductSearchStockDetails> found;
        // Without stock every available quantity is 0; the order still opens.
        try {
            auto read = m_repositories.stock.getStockListForProductsAndLocations(request, tenant);
            found = (co_await std::move(read)).items;
        } catch (...) {
            // The failure ends here and becomes an empty, completed list, so it never reaches the
            // order's own state.
            found.clear();
        }
        if (!alive)
            co_return;
        stock = AsyncData<QList<ProductSearchStockDetails>>::complete(std::move(found));
    }
    // Emitted in one go, so the screen never has the order without the warehouses and stock that
    // its lines are shown with.
    emitWith({ .order = AsyncData<InternalPurchaseOrder>::complete(std::move(order)),
        .toStore = AsyncData<Store>::complete(m_toStore),
        .fromStoreWarehouses = AsyncData<QList<Warehouse>>::complete(std::move(fromWarehouses)),
        .toStoreWarehouses = AsyncData<QList<Warehouse>>::complete(std::move(toWarehouses)),
        .productStockInfo = std::move(stock) });
}

// Reads the order again without emitting a loading state first, so the lines stay on screen
// meanwhile.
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

// The shared path for adding, updating and removing a line. The operation picks the state field
// that reports progress and outcome; subject is the uid of the line concerned, or nullopt for an
// added line, which has none yet.
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::changeLine(
    LineOperation operation, std::optional<QString> subject, std::function<QCoro::Task<>()> change)
{
    const auto alive = lifeGuard();
    // Saved in the backend whether or not it reads back: told as done, so
    // that nobody repeats it, and read once more when the first read failed.
    auto changeAndReadBack
        = [change = std::move(change), internalPurchases = &m_repositories.internalPurchases,
              orderUid = m_orderUid, organizationUid = m_organizationUid,
              tenant = m_user.tenantUid]() -> QCoro::Task<std::optional<InternalPurchaseOrder>> {
        // Outside the try on purpose: a failed change must leave as an exception and count as a
        // failure, while a failed read after it only yields nullopt.
        co_await change();
        try {
            co_return co_await readOrderOf(internalPurchases, orderUid, organizationUid, tenant);
        } catch (...) {
            co_return std::nullopt;
        }
    };
    using Changes = InternalPurchaseOrderOpenFormState::Changes;
    // A pointer to member, so one state-building lambda below serves all three operations. Adding
    // is the default and the other two replace it.
    std::optional<AsyncState<>> Changes::*field = &Changes::addItemState;
    if (operation == LineOperation::update)
        field = &Changes::updateItemState;
    else if (operation == LineOperation::remove)
        field = &Changes::deleteItemState;
    // Filled by the success callback through a reference. That is sound because run is awaited
    // right here, which keeps this frame and the variable in place until it ends.
    bool readBack = false;
    const bool done = co_await run<AsyncState<>>(
        [field, subject](const InternalPurchaseOrderOpenFormState &now, AsyncState<> value) {
            Changes c;
            // Only the progress value is rebuilt, to carry the line's uid, so that the state tells
            // which line is being worked on; other values pass through as they are.
            c.*field = value.isInProgress() ? AsyncState<>::inProgress(subject) : std::move(value);
            return now.copyWith(std::move(c));
        },
        std::move(changeAndReadBack),
        [&readBack](
            InternalPurchaseOrderOpenFormState &next, std::optional<InternalPurchaseOrder> &fresh) {
            readBack = fresh.has_value();
            if (fresh)
                next.order = AsyncData<InternalPurchaseOrder>::complete(std::move(*fresh));
        });
    // Reached with a second read only when the change was saved but its first read failed. If that
    // read fails as well, the old lines stay on screen.
    if (done && !readBack && alive)
        co_await reloadQuietly();
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onAddItem(AddProductFormData formData)
{
    // Stays empty when no product was chosen; the lambda below turns that into an error.
    std::optional<InternalPurchaseOrderItemCreate> create;
    if (formData.storeProduct.value) {
        create.emplace();
        create->productUid = formData.storeProduct.value->productUid;
        // The order counts in hundredths of the form's unit: 3 in the form becomes 300 here.
        create->quantityOrdered = formData.quantity * 100;
    }
    auto add
        = [internalPurchases = &m_repositories.internalPurchases, create, orderUid = m_orderUid,
              organizationUid = m_organizationUid, tenant = m_user.tenantUid]() -> QCoro::Task<> {
        // Thrown inside the change rather than before it, so a missing product takes the same way
        // through changeLine as a failed request.
        if (!create)
            throw std::invalid_argument("no product chosen");
        co_await internalPurchases->createInternalPurchaseOrderItem(
            *create, orderUid, organizationUid, tenant);
    };
    co_await changeLine(LineOperation::add, std::nullopt, std::move(add));
}

// The quantity is passed on unscaled, unlike in onAddItem: for 3 pieces the caller gives 300.
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::updateItem(
    QString itemUid, qint64 quantityOrdered)
{
    InternalPurchaseOrderItemUpdate update;
    update.quantityOrdered = quantityOrdered;
    auto change = [internalPurchases = &m_repositories.internalPurchases, update, itemUid,
                      orderUid = m_orderUid, organizationUid = m_organizationUid,
                      tenant = m_user.tenantUid]() -> QCoro::Task<> {
        co_await internalPurchases->updateInternalPurchaseOrderItemDetails(
            update, itemUid, orderUid, organizationUid, tenant);
    };
    co_await changeLine(LineOperation::update, itemUid, std::move(change));
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onDeleteItem(QString itemUid)
{
    // One deletion at a time: a further call is dropped while one runs, even if it names another
    // line.
    if (state().deleteItemState.isInProgress())
        co_return;
    auto remove
        = [internalPurchases = &m_repositories.internalPurchases, itemUid, orderUid = m_orderUid,
              organizationUid = m_organizationUid, tenant = m_user.tenantUid]() -> QCoro::Task<> {
        co_await internalPurchases->deleteInternalPurchaseOrderItem(
            itemUid, orderUid, organizationUid, tenant);
    };
    co_await changeLine(LineOperation::remove, itemUid, std::move(remove));
}

// Sends the warehouse, quantity and serial numbers of a line together, although the change may
// hold just one of them. The gaps are filled from the line as shown. Nothing is sent when the
// order is not loaded or the line is no longer in it.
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
    // The warehouse as the state resolves it for the line, not the line's own field. A change of
    // quantity alone therefore also sends this warehouse.
    const QString currentWarehouse = s.getItemShipFromWarehouseUid(line);
    const bool quantityChanged = change.quantitySent && *change.quantitySent != line.quantitySent;
    const bool warehouseChanged = change.warehouseUid && *change.warehouseUid != currentWarehouse;
    // An unchanged value costs no request: 200 entered where 200 is already sent ends here. Serial
    // numbers are not compared, so giving them always sends.
    if (!quantityChanged && !warehouseChanged && !change.serialnumbers)
        co_return;
    InternalPurchaseOrderItemSend send;
    send.shipFromWarehouseUid = change.warehouseUid.value_or(currentWarehouse);
    // A new warehouse wins over anything else in the change: moving a line and giving 300 with it
    // still sends 0 and no serial numbers.
    if (send.shipFromWarehouseUid != currentWarehouse) {
        // What was counted in one warehouse says nothing of another.
        send.quantitySent = 0;
        send.serialnumbers = QList<QString> {};
    } else {
        // Same warehouse: what the change leaves out keeps its value. New serial numbers alone go
        // out with the line's present quantity, and a new quantity alone with its present serial
        // numbers.
        send.quantitySent = quantityChanged ? *change.quantitySent : line.quantitySent;
        send.serialnumbers = change.serialnumbers.value_or(line.serialnumbers);
    }
    auto request = [internalPurchases = &m_repositories.internalPurchases, send, itemUid,
                       orderUid = m_orderUid, organizationUid = m_organizationUid,
                       tenant = m_user.tenantUid]() -> QCoro::Task<> {
        co_await internalPurchases->sendInternalPurchaseOrderItem(
            send, itemUid, orderUid, organizationUid, tenant);
    };
    co_await changeLine(LineOperation::update, itemUid, std::move(request));
}

// The shared path for every status change. The order in the response replaces the shown one, so no
// separate read follows.
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::setStatus(
    InternalPurchaseOrderStatusENUM status, QString trackingNumber)
{
    InternalPurchaseOrderUpdate update;
    update.status = status;
    update.trackingNumber = trackingNumber;
    auto change
        = [internalPurchases = &m_repositories.internalPurchases, update, orderUid = m_orderUid,
              organizationUid = m_organizationUid, tenant = m_user.tenantUid] {
              return internalPurchases->updateInternalPurchaseOrderDetails(
                  update, orderUid, organizationUid, tenant);
          };
    co_await run(&InternalPurchaseOrderOpenFormState::Changes::updateStatusState, std::move(change),
        [](InternalPurchaseOrderOpenFormState &next, InternalPurchaseOrder &updated) {
            // The status is read before the order is moved from in the next statement; the two
            // must keep this order.
            next.updateStatusState
                = AsyncState<InternalPurchaseOrderStatusENUM>::complete(updated.status);
            next.order = AsyncData<InternalPurchaseOrder>::complete(std::move(updated));
        });
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToReadyForConfirmation()
{
    co_await setStatus(InternalPurchaseOrderStatusENUM::readyForConfirmation);
}

// Confirming puts the order straight into preparation: the status sent is preparingForShipment.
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

// By hand: the lines received before a failure show with it; a retry does not receive them again.
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onSetStatusToReceived(QString warehouseUid)
{
    using Outcome = AsyncState<InternalPurchaseOrderStatusENUM>;
    // Stops a second press from receiving the same lines in parallel with the first.
    if (state().updateStatusState.isInProgress())
        co_return;
    const auto alive = lifeGuard();
    // Set by hand because the lines are received one by one before setStatus runs, and the user
    // should see progress from the start.
    emitWith({ .updateStatusState = Outcome::inProgress() });
    std::optional<QString> failure;
    try {
        // The backend's lines, not the ones on screen: a line received by an
        // earlier attempt must not go in again.
        InternalPurchaseOrder current = co_await readOrder();
        if (!alive)
            co_return;
        for (auto it = current.items.crbegin(); it != current.items.crend(); ++it) {
            // Lines finished by an earlier attempt are skipped, which is what makes a retry
            // possible after a failure halfway.
            if (!awaitsReceiving(*it))
                continue;
            InternalPurchaseOrderItemReceive receive;
            // The whole sent quantity is given, not the rest: with 500 sent and 200 received so
            // far, the request says 500.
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
        // Only noted here and handled after the block, since C++ allows no co_await inside a catch
        // handler and the handling has to read the order again.
        failure = exceptionMessage(std::current_exception());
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
    // Reached only when no line failed, and directly when none was waiting. Should this last step
    // fail, the lines are already in, and a retry finds them received and comes straight back
    // here.
    co_await setStatus(InternalPurchaseOrderStatusENUM::complete);
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onUpdateOrderNote(QString note)
{
    // Only the note is set in this update; the status and tracking number are left at their
    // defaults.
    InternalPurchaseOrderUpdate update;
    update.note = std::move(note);
    auto change
        = [internalPurchases = &m_repositories.internalPurchases, update, orderUid = m_orderUid,
              organizationUid = m_organizationUid, tenant = m_user.tenantUid] {
              return internalPurchases->updateInternalPurchaseOrderDetails(
                  update, orderUid, organizationUid, tenant);
          };
    co_await run(&InternalPurchaseOrderOpenFormState::Changes::updateGeneralDataState,
        std::move(change),
        [](InternalPurchaseOrderOpenFormState &next, InternalPurchaseOrder &updated) {
            next.order = AsyncData<InternalPurchaseOrder>::complete(std::move(updated));
        });
}

QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onDelete()
{
    auto remove = [internalPurchases = &m_repositories.internalPurchases, orderUid = m_orderUid,
                      organizationUid = m_organizationUid, tenant = m_user.tenantUid] {
        return internalPurchases->deleteInternalPurchaseOrder(orderUid, organizationUid, tenant);
    };
    // No success callback: the order stays in the state after its deletion, and deleteOrderState
    // alone tells the outcome.
    co_await run(&InternalPurchaseOrderOpenFormState::Changes::deleteOrderState, std::move(remove));
}

// Shared by download and print. Without a loaded order the number is empty and the name is built
// from the two stores alone.
QString InternalPurchaseOrderOpenFormCubit::orderPdfBaseName() const
{
    const QString number
        = state().order.data ? state().order.data->internalPurchaseOrderNumber : QString();
    // Cleaned whole: a store's name with a separator or dots would otherwise
    // cut the name down to its last part, or point out of the folder.
    return cleanBaseName(
        t().downloadFileNameInternalPurchaseOrderPdf(number, m_fromStore.name, m_toStore.name));
}

// The file name is built with the lambda, before the request starts, so it matches the order as it
// was when the download was asked for.
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onDownloadOrderAsPdf()
{
    // The save dialog opens only while the screen is still there.
    auto download
        = [alive = lifeGuard(), internalPurchases = &m_repositories.internalPurchases,
              orderUid = m_orderUid, organizationUid = m_organizationUid, tenant = m_user.tenantUid,
              fileName = orderPdfBaseName()
                  + QStringLiteral(".pdf")]() -> QCoro::Task<std::optional<QString>> {
        const Base64EncodedFile file = co_await internalPurchases->downloadInternalPurchaseOrderPDF(
            orderUid, organizationUid, tenant);
        if (!alive)
            co_return std::nullopt;
        co_return co_await downloadFile(file, fileName);
    };
    // Nothing was written when the user cancelled: nothing to announce.
    co_await run(&InternalPurchaseOrderOpenFormState::Changes::downloadOrderAsPdfState,
        std::move(download),
        [](InternalPurchaseOrderOpenFormState &next, std::optional<QString> &saved) {
            // The user is told the file's name, not its full path. No path, after a cancelled
            // dialog, returns the state to idle instead of complete.
            next.downloadOrderAsPdfState = saved ? AsyncState<QString>::complete(fileNameOf(*saved))
                                                 : AsyncState<QString>::idle();
        });
}

// The window is held by a QPointer, which turns null if the window is destroyed while the PDF is
// being fetched; a plain pointer would dangle by the time the dialog opens.
QCoro::Task<> InternalPurchaseOrderOpenFormCubit::onPrintOrderAsPdf(QPointer<QWidget> window)
{
    // The print dialog opens only while the screen is still there.
    auto print
        = [alive = lifeGuard(), internalPurchases = &m_repositories.internalPurchases,
              orderUid = m_orderUid, organizationUid = m_organizationUid, tenant = m_user.tenantUid,
              name = orderPdfBaseName(), window]() -> QCoro::Task<bool> {
        const Base64EncodedFile file = co_await internalPurchases->downloadInternalPurchaseOrderPDF(
            orderUid, organizationUid, tenant);
        if (!alive)
            co_return false;
        // The file arrives as Base64 text, which is pure ASCII, so the conversion to Latin-1 loses
        // nothing before decoding.
        co_return co_await printPdfBytes(
            QByteArray::fromBase64(file.content.toLatin1()), name, window.data());
    };
    co_await run(&InternalPurchaseOrderOpenFormState::Changes::printOrderAsPdfState,
        std::move(print), [](InternalPurchaseOrderOpenFormState &next, bool &printed) {
            // False means that nothing was printed, so the state goes back to idle and no success
            // is announced; on true the callback leaves the state as it is.
            if (!printed)
                next.printOrderAsPdfState = AsyncState<>::idle();
        });
}
