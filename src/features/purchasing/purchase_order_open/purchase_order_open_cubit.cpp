/*
 * Carries out the operations on one open purchase order: each takes the order held in the state,
 * sends a request through a repository and puts the answer back as the new state. Most pass two
 * parts to run: a task that works from captured values, and a function that writes its result into
 * the next state. The order on display supplies the order and store uids, so apart from the
 * initial load and a refresh handed an order, the operations that reach the backend need a loaded
 * order first. A successful add or line update may go on to the supplier price prompt, which does
 * its own lookup.
 */
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"

#include "api/api_helper.h"
#include "data/repository/handle_exception.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/support/cubit/lost_answer.h"
#include "data/support/dates/date_utils.h"
#include "data/support/session/user_manager.h"
#include "features/purchasing/purchasing_links.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QCoroFuture>
#include <QSet>

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace {

// Midnight at the start of the day, in local time. No date stays no date, so an update built from
// it leaves the field unset.
std::optional<QDateTime> dayOf(const std::optional<QDate> &date)
{
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(0, 0));
}

// Returns a copy, so the result stays usable after the order it came from is moved into an answer
// or replaced in the state. An unknown uid gives none, and the callers decide whether that is an
// error.
std::optional<PurchaseOrderItem> lineOf(const PurchaseOrder &order, const QString &uid)
{
    for (const PurchaseOrderItem &line : order.items)
        if (line.purchaseOrderItemUid == uid)
            return line;
    return std::nullopt;
}

} // namespace

std::optional<TenantUser> purchasingSignedInUser()
{
    // The reader may be unset; that counts as nobody signed in, and the price prompt is then
    // skipped.
    const auto &reader = screenLinks<PurchasingLinks>().signedInUser;
    return reader ? reader() : std::nullopt;
}

PurchaseOrderOpenCubit::PurchaseOrderOpenCubit(PurchasingRepositories repositories, QObject *parent)
    : Cubit(PurchaseOrderOpenState {}, parent)
    , m_repositories(repositories)
{
}

void PurchaseOrderOpenCubit::emitWith(PurchaseOrderOpenState::Changes changes)
{
    emitState(state().copyWith(std::move(changes)));
}

QString PurchaseOrderOpenCubit::tenantUid() const
{
    const QString user = UserManager::instance().user().tenantUid;
    // An empty tenant uid is the test for falling back to the device's.
    return user.isEmpty() ? shared_device::tenantUid() : user;
}

namespace {

// What the purchase order screen reads as it opens.
struct PurchaseOrderOpenStart {
    PurchaseOrder order;
    Store store;
    Supplier supplier;
    QList<Receivement> confirmed;
};

// A new date on every line: the first line's failure, or the order read
// again.
struct PurchaseOrderDatedAnswer {
    std::optional<QString> failure = {};
    std::optional<PurchaseOrder> order = {};
};

// A line's change answers the whole order and the line as it is now.
struct PurchaseOrderLineAnswer {
    PurchaseOrder order;
    PurchaseOrderItem line;
};

} // namespace

// Binds this holder's repository and current tenant to the static version, which does the reading
// and turns a failure into an empty list.
QCoro::Task<QList<Receivement>> PurchaseOrderOpenCubit::fetchConfirmedReceivements(
    QString purchaseOrderUid, QString storeUid)
{
    return confirmedReceivementsOf(&m_repositories.receivements, std::move(purchaseOrderUid),
        std::move(storeUid), tenantUid());
}

QCoro::Task<QList<Receivement>> PurchaseOrderOpenCubit::confirmedReceivementsOf(
    ReceivementRepository *receivements, QString purchaseOrderUid, QString storeUid, QString tenant)
{
    try {
        co_return (co_await receivements->listReceivements(std::move(purchaseOrderUid),
                       { ReceivementStatusENUM::confirmed }, std::move(storeUid), tenant))
            .items;
    } catch (...) {
        // The dialog works without them: no receipt list is no error.
        co_return QList<Receivement> {};
    }
}

// Loads everything the dialog needs in one task, so the state receives the order, supplier,
// warehouse and receipts together or, on a failure, none of them.
QCoro::Task<> PurchaseOrderOpenCubit::onInit(QString purchaseOrderUid, QString storeUid)
{
    // Tenants and repositories are captured by value before anything is awaited, so the task never
    // reads the holder. The store is read with the device's tenant, the other three reads with the
    // one from tenantUid().
    auto read
        = [repositories = m_repositories, purchaseOrderUid, storeUid, tenant = tenantUid(),
              deviceTenant = shared_device::tenantUid()]() -> QCoro::Task<PurchaseOrderOpenStart> {
        PurchaseOrderOpenStart start;
        start.order
            = co_await repositories.purchases.getPurchaseOrder(purchaseOrderUid, storeUid, tenant);
        start.store = co_await repositories.stores.getStoreDetails(storeUid, deviceTenant);
        // The supplier can only be read after the order, whose supplierUid it needs. A throw in
        // any of the first three reads fails the whole load; the receipts read last cannot, as its
        // failures become an empty list.
        start.supplier
            = co_await repositories.suppliers.getSupplier(start.order.supplierUid, tenant);
        start.confirmed = co_await confirmedReceivementsOf(
            &repositories.receivements, purchaseOrderUid, storeUid, tenant);
        co_return start;
    };
    // The supplier shows progress with the order; a failed read leaves it
    // so. The whole of a completed read is set below.
    co_await run<AsyncState<>>(
        [](const PurchaseOrderOpenState &now, AsyncState<> read) {
            PurchaseOrderOpenState::Changes c;
            if (read.isInProgress()) {
                c.purchaseOrder = AsyncData<PurchaseOrder>::inProgress();
                c.supplier = AsyncData<Supplier>::inProgress();
            } else if (read.isError()) {
                c.purchaseOrder = AsyncData<PurchaseOrder>::failed(*read.error);
            }
            return now.copyWith(std::move(c));
        },
        std::move(read),
        [](PurchaseOrderOpenState &next, PurchaseOrderOpenStart &start) {
            // A store without a default warehouse gives no value rather than an empty uid, so
            // later code has one way to test for "none chosen".
            const std::optional<QString> warehouse = start.store.defaultWarehouseUid.isEmpty()
                ? std::nullopt
                : std::optional<QString>(start.store.defaultWarehouseUid);
            // The order is copied here, not moved, because the receipt items and the goods value
            // below are still computed from it.
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(start.order);
            next.supplier = AsyncData<Supplier>::complete(std::move(start.supplier));
            next.receivementItems = initialReceivementItems(start.order);
            next.warehouseUidToReceiveAt = Wrapped<QString> { warehouse };
            next.confirmedReceivements = std::move(start.confirmed);
            // The goods value the current freight belongs to. Line changes leave it alone; saving
            // general data with a freight moves it. With goods of 1000 on load and a line change
            // that makes them 1200, it stays 1000 until a freight is saved, then becomes 1200.
            next.goodsValueFreightSettledFor = start.order.totalCostWithoutFreight();
        });
}

QCoro::Task<> PurchaseOrderOpenCubit::onRefreshPurchaseOrder(
    std::optional<PurchaseOrder> purchaseOrder)
{
    // An order handed in by the caller is shown as it is, without a request.
    if (purchaseOrder) {
        emitWith(
            { .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(*purchaseOrder)) });
        co_return;
    }
    if (!state().purchaseOrder.data)
        co_return;
    // This reference into the state is used only to copy the uids into the closure, before the
    // first suspension. It must not be read after an await, when the state may have been replaced.
    const PurchaseOrder &current = *state().purchaseOrder.data;
    auto read = [purchases = &m_repositories.purchases, uid = current.purchaseOrderUid,
                    store = current.storeUid, tenant = tenantUid()] {
        return purchases->getPurchaseOrder(uid, store, tenant);
    };
    co_await run<AsyncData<PurchaseOrder>>(
        [](const PurchaseOrderOpenState &now, AsyncData<PurchaseOrder> order) {
            // A refresh keeps the order shown while it reads.
            if (order.isInProgress())
                return now;
            return now.copyWith({ .purchaseOrder = std::move(order) });
        },
        std::move(read));
}

// Adds a line without creating it twice when an answer is lost: it remembers what was sent and
// which lines of the product were there before, and hands sendOnce one function to send and one to
// look for the line.
QCoro::Task<> PurchaseOrderOpenCubit::onNewAddItem(PurchaseOrderItemFormData form)
{
    const auto alive = lifeGuard();
    // A package product sends no unit price of its own, and for the same reason the purchase price
    // prompt is skipped at the end.
    const bool isPackage = form.storeProduct && form.storeProduct->isPackageProduct();
    const QString productUid = form.storeProduct ? form.storeProduct->productUid : QString();
    std::optional<PurchaseOrderItemCreate> create;
    // Without a product the request stays empty. The task then throws before sending anything, so
    // the missing product is reported like any other failed add.
    if (form.storeProduct) {
        create.emplace();
        create->productUid = productUid;
        create->quantityOrdered = doubleToApiValue(form.quantity);
        create->expectedDeliveryDate = dayOf(form.expectedDeliveryDate);
        create->supplierSku = form.supplierSku;
        create->note = form.note;
        create->unitPrice = isPackage ? std::nullopt : std::optional<qint64>(form.unitPrice);
    }
    // What the holder keeps for the next add; carried out of the
    // operation, which touches nothing of the holder.
    auto kept = std::make_shared<std::optional<UnansweredLine>>(
        create && m_unansweredLine && m_unansweredLine->create == *create ? m_unansweredLine
                                                                          : std::nullopt);
    auto add
        = [purchases = &m_repositories.purchases, order = state().purchaseOrder.data, create,
              productUid, tenant = tenantUid(), kept]() -> QCoro::Task<PurchaseOrderLineAnswer> {
        if (!order || !create)
            throw std::runtime_error("the purchase order or the product is missing");
        // The product's lines shown before the add: the line may be on the
        // order although the answer was lost, and the order as the backend
        // holds it then tells, so that it is not added a second time.
        QSet<QString> shown;
        for (const PurchaseOrderItem &line : order->items) {
            if (line.productUid == productUid)
                shown.insert(line.purchaseOrderItemUid);
        }
        // An earlier note wins over the lines shown now. Say the product had line L1, the lost add
        // created L2, and a refresh has since shown both: a fresh set {L1, L2} would hide L2 from
        // the search, while the earlier set {L1} lets it be found.
        auto note = [shown, create = *create](const std::optional<UnansweredLine> &earlier) {
            return earlier ? *earlier : UnansweredLine { create, shown };
        };
        auto send = [purchases, order = *order, create = *create, productUid,
                        tenant]() -> QCoro::Task<PurchaseOrderLineAnswer> {
            PurchaseOrder answer = co_await purchases->addPurchaseOrderItem(
                create, order.purchaseOrderUid, order.storeUid, tenant);
            for (const PurchaseOrderItem &line : answer.items) {
                if (line.productUid == productUid)
                    co_return PurchaseOrderLineAnswer { std::move(answer), line };
            }
            throw std::runtime_error("the added line is not on the purchase order");
        };
        // Reads the order again and takes the first line of this product that was not there before
        // the send. None means that the lost add did not show up on the order.
        auto find
            = [purchases, order = *order, productUid, tenant](
                  UnansweredLine sent) -> QCoro::Task<std::optional<PurchaseOrderLineAnswer>> {
            PurchaseOrder now = co_await purchases->getPurchaseOrder(
                order.purchaseOrderUid, order.storeUid, tenant);
            for (const PurchaseOrderItem &line : now.items) {
                if (line.productUid == productUid
                    && !sent.before.contains(line.purchaseOrderItemUid))
                    co_return PurchaseOrderLineAnswer { std::move(now), line };
            }
            co_return std::nullopt;
        };
        auto outcome = co_await sendOnce<PurchaseOrderLineAnswer>(
            *kept, std::move(note), std::move(send), std::move(find));
        *kept = outcome.unanswered;
        co_return std::move(outcome).take();
    };
    // Filled by reference from the function below, which is sound because this coroutine waits for
    // run to end. The prompt thus uses the supplier SKU on the answered line, not the one typed in
    // the form.
    QString supplierSku;
    const bool done = co_await run(&PurchaseOrderOpenState::Changes::addItemState, std::move(add),
        [&supplierSku, date = form.expectedDeliveryDate](
            PurchaseOrderOpenState &next, PurchaseOrderLineAnswer &answer) {
            supplierSku = answer.line.supplierSku;
            // The line and the date are set before the answer's order is moved into the state.
            next.addItemState = AsyncState<PurchaseOrderItem>::complete(answer.line);
            next.lastSetExpectedDeliveryDate = date;
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer.order));
        });
    // The holder may have been destroyed during the await, so this check has to come before any
    // member is touched.
    if (!alive)
        co_return;
    // Written after failure as well as success: an unanswered add leaves its note for the next
    // try, and any other outcome replaces the old one.
    m_unansweredLine = *kept;
    if (done && !isPackage)
        co_await promptUpdateSupplierProductPurchasePrice(form.unitPrice, productUid, supplierSku);
}

QCoro::Task<> PurchaseOrderOpenCubit::onNewUpdateItem(
    PurchaseOrderItemFormData form, QString purchaseOrderItemUid)
{
    // Fails at once, with no request, since without the product it is unknown whether a unit price
    // may be sent.
    if (!form.storeProduct) {
        emitWith(
            { .updateItemState = AsyncState<PurchaseOrderItem>::failed(t().somethingWentWrong()) });
        co_return;
    }
    const bool isPackage = form.storeProduct->isPackageProduct();
    co_await updateItem(std::move(purchaseOrderItemUid),
        { .quantityOrdered = doubleToApiValue(form.quantity),
            .supplierSku = form.supplierSku,
            .unitPrice = isPackage ? std::nullopt : std::optional<qint64>(form.unitPrice),
            .expectedDeliveryDate = form.expectedDeliveryDate,
            .note = form.note });
}

// Shared by the edit form, which gives several values, and by single cells, which give one. Values
// not given stay unset in the request.
QCoro::Task<> PurchaseOrderOpenCubit::updateItem(QString uid, ItemChange change)
{
    const auto alive = lifeGuard();
    const std::optional<PurchaseOrder> order = state().purchaseOrder.data;
    // Taken before the request, because the answer replaces the order and the old unit price is
    // needed afterwards to see whether it changed.
    const std::optional<PurchaseOrderItem> before
        = order ? lineOf(*order, uid) : std::optional<PurchaseOrderItem> {};
    PurchaseOrderItemUpdate update;
    update.quantityOrdered = change.quantityOrdered;
    update.supplierSku = change.supplierSku;
    update.unitPrice = change.unitPrice;
    update.expectedDeliveryDate = dayOf(change.expectedDeliveryDate);
    update.note = change.note;
    auto send = [purchases = &m_repositories.purchases, order, uid, update,
                    tenant = tenantUid()]() -> QCoro::Task<PurchaseOrderLineAnswer> {
        if (!order)
            throw std::runtime_error("the purchase order is not loaded");
        PurchaseOrder answer = co_await purchases->updatePurchaseOrderItem(
            uid, update, order->purchaseOrderUid, order->storeUid, tenant);
        const auto changed = lineOf(answer, uid);
        if (!changed)
            throw std::runtime_error("the changed line is not on the purchase order");
        co_return PurchaseOrderLineAnswer { std::move(answer), *changed };
    };
    std::optional<PurchaseOrderItem> changed;
    const bool done = co_await run<AsyncState<PurchaseOrderItem>>(
        [uid](const PurchaseOrderOpenState &now, AsyncState<PurchaseOrderItem> value) {
            // While in progress the outcome carries the line's uid, so that the view can tell
            // which line is being saved.
            return now.copyWith({ .updateItemState = value.isInProgress()
                    ? AsyncState<PurchaseOrderItem>::inProgress(uid)
                    : std::move(value) });
        },
        std::move(send),
        [&changed](PurchaseOrderOpenState &next, PurchaseOrderLineAnswer &answer) {
            changed = answer.line;
            next.updateItemState = AsyncState<PurchaseOrderItem>::complete(answer.line);
            // The receipt items are brought in line with the answer first; the next step moves the
            // order out of it. The same sequence is kept wherever both are updated.
            next.receivementItems = updatedReceivementItems(next.receivementItems, answer.order);
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer.order));
        });
    // Prompts only for a price that really changed. From 500 to 550 goes on to the prompt; sending
    // 500 again or changing just the quantity does not. The test on done comes first since changed
    // is filled only by a successful answer, and alive guards the member call that follows.
    if (done && change.unitPrice && before && before->unitPrice != *change.unitPrice
        && !changed->isPackageProduct() && alive)
        co_await promptUpdateSupplierProductPurchasePrice(
            *change.unitPrice, changed->productUid, changed->supplierSku);
}

QCoro::Task<std::optional<SupplierProduct>>
PurchaseOrderOpenCubit::getSupplierProductForCurrentSupplier(QString productUid)
{
    if (!state().purchaseOrder.data)
        co_return std::nullopt;
    // Copied before the await, as the state's order may be replaced while the supplier products
    // are read.
    const QString supplierUid = state().purchaseOrder.data->supplierUid;
    auto read = m_repositories.suppliers.listSupplierProductsForProduct(productUid, tenantUid());
    const SupplierProductListResponse list = co_await std::move(read);
    for (const SupplierProduct &product : list.items)
        if (product.supplierUid == supplierUid)
            co_return product;
    co_return std::nullopt;
}

// By hand: its state is a course of its own (a prompt shown once, only when the price differs).
QCoro::Task<> PurchaseOrderOpenCubit::promptUpdateSupplierProductPurchasePrice(
    qint64 unitPrice, QString productUid, QString supplierSku)
{
    const auto user = purchasingSignedInUser();
    // Anyone but a tenant administrator ends here, before the lookup is made.
    if (!user || user->tenantRole != TenantRoleENUM::admin)
        co_return;
    const auto alive = lifeGuard();
    try {
        auto lookup = getSupplierProductForCurrentSupplier(std::move(productUid));
        const auto product = co_await std::move(lookup);
        // Nothing to ask when the supplier has no terms for the product or already has this price,
        // for example 550 in both places.
        if (!alive || !product || product->purchasePrice == unitPrice)
            co_return;
        emitWith({ .promptUpdateSupplierProductPurchasePriceState
            = AsyncState<SupplierProductPurchasePriceUpdatePrompt>::complete(
                SupplierProductPurchasePriceUpdatePrompt { product->supplierProductUid, supplierSku,
                    product->purchasePrice, unitPrice }) });
        emitWith({});
    } catch (...) {
        const QString text = exceptionMessage(std::current_exception());
        if (alive)
            emitWith({ .promptUpdateSupplierProductPurchasePriceState
                = AsyncState<SupplierProductPurchasePriceUpdatePrompt>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onDeleteItem(QString uid)
{
    // The running delete is recognised by the outcome field that run sets to in progress below.
    if (state().deleteItemState.isInProgress() || !state().purchaseOrder.data)
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    const auto line = lineOf(order, uid);
    // A line that is no longer on the order is refused the same way as one the state does not
    // allow to be deleted.
    if (!line || !state().canDeleteItem(*line)) {
        // The refusal passes through in progress with the line's uid, as a real delete does, so
        // listeners see the same sequence and can tie the failure to its line.
        emitWith({ .deleteItemState = AsyncState<>::inProgress(uid) });
        emitWith({ .deleteItemState
            = AsyncState<>::failed(t().purchaseOrderItemDeleteWhenReceivementBannerText()) });
        co_return;
    }
    auto remove = [purchases = &m_repositories.purchases, uid, orderUid = order.purchaseOrderUid,
                      storeUid = order.storeUid, tenant = tenantUid()] {
        return purchases->removePurchaseOrderItem(uid, orderUid, storeUid, tenant);
    };
    co_await run<AsyncState<>>(
        [uid](const PurchaseOrderOpenState &now, AsyncState<> value) {
            return now.copyWith({ .deleteItemState
                = value.isInProgress() ? AsyncState<>::inProgress(uid) : std::move(value) });
        },
        std::move(remove),
        [](PurchaseOrderOpenState &next, PurchaseOrder &answer) {
            next.receivementItems = updatedReceivementItems(next.receivementItems, answer);
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer));
        });
}

QCoro::Task<> PurchaseOrderOpenCubit::onUpdateItemSortOrder(
    PurchaseOrderItem item, qint64 sortOrder)
{
    if (!state().purchaseOrder.data)
        co_return;
    // The full order before the move, kept to restore it on failure. The list changed below is a
    // copy, so this one keeps the old sort numbers.
    const PurchaseOrder earlier = *state().purchaseOrder.data;
    QList<PurchaseOrderItem> moved = earlier.items;
    for (PurchaseOrderItem &line : moved)
        if (line.purchaseOrderItemUid == item.purchaseOrderItemUid)
            line.sortOrder = sortOrder;
    // Stable, so lines with equal numbers keep their present sequence. With A=1, B=2 and C=3,
    // giving A the number 2 leaves A before B; giving it 3 yields B, A, C.
    std::stable_sort(
        moved.begin(), moved.end(), [](const PurchaseOrderItem &a, const PurchaseOrderItem &b) {
            return a.sortOrder < b.sortOrder;
        });
    const PurchaseOrder shown = earlier.copyWith(moved);
    PurchaseOrderItemUpdate update;
    update.sortOrder = sortOrder;
    auto send = [purchases = &m_repositories.purchases, uid = item.purchaseOrderItemUid, update,
                    orderUid = earlier.purchaseOrderUid, storeUid = earlier.storeUid,
                    tenant = tenantUid()]() -> QCoro::Task<PurchaseOrderLineAnswer> {
        PurchaseOrder answer
            = co_await purchases->updatePurchaseOrderItem(uid, update, orderUid, storeUid, tenant);
        const auto line = lineOf(answer, uid);
        if (!line)
            throw std::runtime_error("the moved line is not on the purchase order");
        co_return PurchaseOrderLineAnswer { std::move(answer), *line };
    };
    // The line shows at its new place at once, and goes back to the old one
    // when the move fails.
    co_await run<AsyncState<PurchaseOrderItem>>(
        [uid = item.purchaseOrderItemUid, earlier, shown](
            const PurchaseOrderOpenState &now, AsyncState<PurchaseOrderItem> value) {
            // The new order and the receipt items derived from it are emitted together, so the two
            // lists never disagree; the error case restores both from the earlier order.
            if (value.isInProgress())
                return now.copyWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(shown),
                    .updateItemState = AsyncState<PurchaseOrderItem>::inProgress(uid),
                    .receivementItems = updatedReceivementItems(now.receivementItems, shown) });
            if (value.isError())
                return now.copyWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(earlier),
                    .updateItemState = std::move(value),
                    .receivementItems = updatedReceivementItems(now.receivementItems, earlier) });
            return now.copyWith({ .updateItemState = std::move(value) });
        },
        std::move(send),
        [](PurchaseOrderOpenState &next, PurchaseOrderLineAnswer &answer) {
            next.updateItemState = AsyncState<PurchaseOrderItem>::complete(answer.line);
            next.receivementItems = updatedReceivementItems(next.receivementItems, answer.order);
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer.order));
        });
}

QCoro::Task<> PurchaseOrderOpenCubit::onNewUpdateItemExpectedDeliveryDate(QDate date, QString uid)
{
    // Remembered before the request is sent, whereas adding a line or dating all lines remembers
    // the date only on success.
    emitWith({ .lastSetExpectedDeliveryDate = date });
    co_await updateItem(std::move(uid), { .expectedDeliveryDate = date });
}

namespace {

// Gives the failure text as a result instead of throwing, so one refused line does not break off
// the wait for the others. None means the line was dated.
QCoro::Task<std::optional<QString>> dateOneLine(PurchaseRepository *purchases, QString lineUid,
    QDate date, QString orderUid, QString storeUid, QString tenantUid)
{
    try {
        PurchaseOrderItemUpdate update;
        update.expectedDeliveryDate = QDateTime(date, QTime(0, 0));
        co_await purchases->updatePurchaseOrderItem(std::move(lineUid), std::move(update),
            std::move(orderUid), std::move(storeUid), std::move(tenantUid));
        co_return std::nullopt;
    } catch (...) {
        co_return exceptionMessage(std::current_exception());
    }
}

} // namespace

QCoro::Task<> PurchaseOrderOpenCubit::changeExpectedDeliveryDateOnAllPurchaseOrderLines(QDate date)
{
    if (!state().purchaseOrder.data)
        co_return;
    // Every line's request starts at once; the first failure is reported
    // once all have ended, in the line's own words.
    auto dateAll = [purchases = &m_repositories.purchases, order = *state().purchaseOrder.data,
                       date, tenant = tenantUid()]() -> QCoro::Task<PurchaseOrderDatedAnswer> {
        std::vector<QCoro::Task<std::optional<QString>>> running;
        for (const PurchaseOrderItem &line : order.items)
            running.push_back(dateOneLine(purchases, line.purchaseOrderItemUid, date,
                order.purchaseOrderUid, order.storeUid, tenant));
        PurchaseOrderDatedAnswer answer;
        for (auto &task : running) {
            const std::optional<QString> result = co_await std::move(task);
            if (result && !answer.failure)
                answer.failure = result;
        }
        // The single answers are not used; one read after all lines succeeded gives the order with
        // every new date.
        if (!answer.failure)
            answer.order = co_await purchases->getPurchaseOrder(
                order.purchaseOrderUid, order.storeUid, tenant);
        co_return answer;
    };
    co_await run(&PurchaseOrderOpenState::Changes::updateItemState, std::move(dateAll),
        [date](PurchaseOrderOpenState &next, PurchaseOrderDatedAnswer &answer) {
            // A refused line arrives here as a normal result, because dateOneLine caught it, so
            // the failed outcome has to be set by hand. Without a failure the order is present,
            // since a failed read would have thrown.
            if (answer.failure) {
                next.updateItemState = AsyncState<PurchaseOrderItem>::failed(*answer.failure);
                return;
            }
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(*answer.order));
            next.lastSetExpectedDeliveryDate = date;
        });
}

QCoro::Task<> PurchaseOrderOpenCubit::onSetAsReceived(bool flag)
{
    if (!state().purchaseOrder.data)
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    PurchaseOrderUpdate update;
    update.status = PurchaseOrderStatusENUM::received;
    // The order's own supplier goes along with the status; general data changes send it as well.
    update.supplierUid = order.supplierUid;
    auto send = [purchases = &m_repositories.purchases, orderUid = order.purchaseOrderUid, update,
                    storeUid = order.storeUid, tenant = tenantUid()] {
        return purchases->updatePurchaseOrder(orderUid, update, storeUid, tenant);
    };
    co_await run(&PurchaseOrderOpenState::Changes::updateStatusState, std::move(send),
        [flag](PurchaseOrderOpenState &next, PurchaseOrder &answer) {
            // The flag is not sent to the backend; it only travels with the completed outcome to
            // whoever listens. The status is read from the answer before the answer is moved.
            next.updateStatusState = AsyncState<PurchaseOrderStatusChange>::complete(
                PurchaseOrderStatusChange { answer.status, flag });
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer));
        });
}

QCoro::Task<> PurchaseOrderOpenCubit::onGeneralDataUpdated(PurchaseOrderGeneralFormData form)
{
    if (!state().purchaseOrder.data)
        co_return;
    const PurchaseOrder order = *state().purchaseOrder.data;
    PurchaseOrderUpdate update;
    update.deliveryAddress = form.deliveryAddress;
    update.deliveryCity = form.deliveryCity;
    update.deliveryCountryCode = form.deliveryCountryCode;
    update.deliveryName = form.deliveryName;
    update.deliveryPostalCode = form.deliveryPostalCode;
    update.note = form.note;
    update.discountRate = form.discountRate;
    update.freight = form.freight;
    update.supplierUid = order.supplierUid;
    // Only an edited invoice address is sent: an absent one keeps the
    // order's (seven empty texts would clear it).
    if (form.invoiceAddress)
        update.invoiceAddress = PurchaseOrderUpdateInvoiceAddress::fromPurchaseOrderInvoiceAddress(
            &*form.invoiceAddress);
    // The chosen day goes through endOfDateUtc, unlike the expected delivery dates, which are sent
    // as midnight at the start of the day.
    if (form.reserveAfter)
        update.reserveAfter = endOfDateUtc(QDateTime(*form.reserveAfter, QTime(0, 0)));
    auto send = [purchases = &m_repositories.purchases, orderUid = order.purchaseOrderUid, update,
                    storeUid = order.storeUid, tenant = tenantUid()] {
        return purchases->updatePurchaseOrder(orderUid, update, storeUid, tenant);
    };
    co_await run(&PurchaseOrderOpenState::Changes::updateGeneralDataState, std::move(send),
        [freightChanged = form.freight.has_value()](
            PurchaseOrderOpenState &next, PurchaseOrder &answer) {
            next.receivementItems = updatedReceivementItems(next.receivementItems, answer);
            // Only a save that carried a freight settles it for the present goods value. The value
            // is taken from the answer, so it must be read before the move below.
            if (freightChanged)
                next.goodsValueFreightSettledFor = answer.totalCostWithoutFreight();
            next.purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer));
        });
}

void PurchaseOrderOpenCubit::onSetShowDetailedAmounts(bool value)
{
    emitWith({ .showDetailedAmounts = value });
}

void PurchaseOrderOpenCubit::onToggleShowDetailedAmounts()
{
    onSetShowDetailedAmounts(!state().showDetailedAmounts);
}

void PurchaseOrderOpenCubit::onItemSortingSettingChanged(PurchaseOrderItemSortingSetting setting)
{
    // Stores the setting alone; the order's own list of items is not rearranged here.
    emitWith({ .itemSortingSetting = setting });
}
