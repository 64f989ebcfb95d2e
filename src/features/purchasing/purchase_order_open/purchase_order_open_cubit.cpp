#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"

#include "api/api_helper.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/receivement_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/support/dates/date_utils.h"
#include "data/support/session/user_manager.h"
#include "features/purchasing/purchasing_links.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"

#include <QCoroFuture>

#include <cmath>
#include <exception>
#include <vector>

namespace {

QString failureText()
{
    return exceptionMessage(std::current_exception());
}

std::optional<QDateTime> dayOf(const std::optional<QDate> &date)
{
    if (!date)
        return std::nullopt;
    return QDateTime(*date, QTime(0, 0));
}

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
    return user.isEmpty() ? shared_device::tenantUid() : user;
}

QCoro::Task<QList<Receivement>> PurchaseOrderOpenCubit::fetchConfirmedReceivements(
    QString purchaseOrderUid, QString storeUid)
{
    try {
        auto read = m_repositories.receivements.listReceivements(std::move(purchaseOrderUid),
            { ReceivementStatusENUM::confirmed }, std::move(storeUid), tenantUid());
        co_return (co_await std::move(read)).items;
    } catch (...) {
        // The dialog works without them: no receipt list is no error.
        co_return QList<Receivement> {};
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onInit(QString purchaseOrderUid, QString storeUid)
{
    const auto alive = lifeGuard();
    emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::inProgress(),
        .supplier = AsyncData<Supplier>::inProgress() });
    try {
        auto readOrder
            = m_repositories.purchases.getPurchaseOrder(purchaseOrderUid, storeUid, tenantUid());
        PurchaseOrder order = co_await std::move(readOrder);
        if (!alive)
            co_return;
        auto readStore
            = m_repositories.stores.getStoreDetails(storeUid, shared_device::tenantUid());
        const Store store = co_await std::move(readStore);
        if (!alive)
            co_return;
        auto readSupplier = m_repositories.suppliers.getSupplier(order.supplierUid, tenantUid());
        Supplier supplier = co_await std::move(readSupplier);
        if (!alive)
            co_return;
        auto readConfirmed = fetchConfirmedReceivements(purchaseOrderUid, storeUid);
        QList<Receivement> confirmed = co_await std::move(readConfirmed);
        if (!alive)
            co_return;
        const std::optional<QString> warehouse = store.defaultWarehouseUid.isEmpty()
            ? std::nullopt
            : std::optional<QString>(store.defaultWarehouseUid);
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(order),
            .supplier = AsyncData<Supplier>::complete(std::move(supplier)),
            .receivementItems = initialReceivementItems(order),
            .warehouseUidToReceiveAt = Wrapped<QString> { warehouse },
            .confirmedReceivements = std::move(confirmed),
            .goodsValueFreightSettledFor = order.totalCostWithoutFreight() });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onRefreshPurchaseOrder(
    std::optional<PurchaseOrder> purchaseOrder)
{
    if (purchaseOrder) {
        emitWith(
            { .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(*purchaseOrder)) });
        co_return;
    }
    const auto alive = lifeGuard();
    if (!state().purchaseOrder.data)
        co_return;
    const PurchaseOrder &current = *state().purchaseOrder.data;
    try {
        auto read = m_repositories.purchases.getPurchaseOrder(
            current.purchaseOrderUid, current.storeUid, tenantUid());
        PurchaseOrder order = co_await std::move(read);
        if (alive)
            emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(order)) });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onNewAddItem(PurchaseOrderItemFormData form)
{
    const auto alive = lifeGuard();
    emitWith({ .addItemState = AsyncState<PurchaseOrderItem>::inProgress() });
    bool isPackage = false;
    QString productUid;
    QString supplierSku;
    try {
        if (!state().purchaseOrder.data || !form.storeProduct)
            throw std::runtime_error("the purchase order or the product is missing");
        const PurchaseOrder &order = *state().purchaseOrder.data;
        isPackage = form.storeProduct->isPackageProduct();
        productUid = form.storeProduct->productUid;
        PurchaseOrderItemCreate create;
        create.productUid = productUid;
        create.quantityOrdered = doubleToApiValue(form.quantity);
        create.expectedDeliveryDate = dayOf(form.expectedDeliveryDate);
        create.supplierSku = form.supplierSku;
        create.note = form.note;
        create.unitPrice = isPackage ? std::nullopt : std::optional<qint64>(form.unitPrice);
        auto add = m_repositories.purchases.addPurchaseOrderItem(
            std::move(create), order.purchaseOrderUid, order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(add);
        if (!alive)
            co_return;
        std::optional<PurchaseOrderItem> added;
        for (const PurchaseOrderItem &line : answer.items) {
            if (line.productUid == productUid) {
                added = line;
                break;
            }
        }
        if (!added)
            throw std::runtime_error("the added line is not on the purchase order");
        supplierSku = added->supplierSku;
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .addItemState = AsyncState<PurchaseOrderItem>::complete(*added),
            .lastSetExpectedDeliveryDate = form.expectedDeliveryDate });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .addItemState = AsyncState<PurchaseOrderItem>::failed(text) });
        co_return;
    }
    if (!isPackage && alive)
        co_await promptUpdateSupplierProductPurchasePrice(form.unitPrice, productUid, supplierSku);
}

QCoro::Task<> PurchaseOrderOpenCubit::onNewUpdateItem(
    PurchaseOrderItemFormData form, QString purchaseOrderItemUid)
{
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

QCoro::Task<> PurchaseOrderOpenCubit::updateItem(QString uid, ItemChange change)
{
    const auto alive = lifeGuard();
    emitWith({ .updateItemState = AsyncState<PurchaseOrderItem>::inProgress(uid) });
    std::optional<PurchaseOrderItem> before;
    std::optional<PurchaseOrderItem> changed;
    try {
        if (!state().purchaseOrder.data)
            throw std::runtime_error("the purchase order is not loaded");
        const PurchaseOrder &order = *state().purchaseOrder.data;
        before = lineOf(order, uid);
        PurchaseOrderItemUpdate update;
        update.quantityOrdered = change.quantityOrdered;
        update.supplierSku = change.supplierSku;
        update.unitPrice = change.unitPrice;
        update.expectedDeliveryDate = dayOf(change.expectedDeliveryDate);
        update.note = change.note;
        auto send = m_repositories.purchases.updatePurchaseOrderItem(
            uid, std::move(update), order.purchaseOrderUid, order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(send);
        if (!alive)
            co_return;
        changed = lineOf(answer, uid);
        if (!changed)
            throw std::runtime_error("the changed line is not on the purchase order");
        ReceivementItems forms = updatedReceivementItems(state().receivementItems, answer);
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .updateItemState = AsyncState<PurchaseOrderItem>::complete(*changed),
            .receivementItems = std::move(forms) });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .updateItemState = AsyncState<PurchaseOrderItem>::failed(text) });
        co_return;
    }
    if (change.unitPrice && before && before->unitPrice != *change.unitPrice
        && !changed->isPackageProduct() && alive)
        co_await promptUpdateSupplierProductPurchasePrice(
            *change.unitPrice, changed->productUid, changed->supplierSku);
}

QCoro::Task<std::optional<SupplierProduct>>
PurchaseOrderOpenCubit::getSupplierProductForCurrentSupplier(QString productUid)
{
    if (!state().purchaseOrder.data)
        co_return std::nullopt;
    const QString supplierUid = state().purchaseOrder.data->supplierUid;
    auto read = m_repositories.suppliers.listSupplierProductsForProduct(productUid, tenantUid());
    const SupplierProductListResponse list = co_await std::move(read);
    for (const SupplierProduct &product : list.items)
        if (product.supplierUid == supplierUid)
            co_return product;
    co_return std::nullopt;
}

QCoro::Task<> PurchaseOrderOpenCubit::promptUpdateSupplierProductPurchasePrice(
    qint64 unitPrice, QString productUid, QString supplierSku)
{
    const auto user = purchasingSignedInUser();
    if (!user || user->tenantRole != TenantRoleENUM::admin)
        co_return;
    const auto alive = lifeGuard();
    try {
        auto lookup = getSupplierProductForCurrentSupplier(std::move(productUid));
        const auto product = co_await std::move(lookup);
        if (!alive || !product || product->purchasePrice == unitPrice)
            co_return;
        emitWith({ .promptUpdateSupplierProductPurchasePriceState
            = AsyncState<SupplierProductPurchasePriceUpdatePrompt>::complete(
                SupplierProductPurchasePriceUpdatePrompt { product->supplierProductUid, supplierSku,
                    product->purchasePrice, unitPrice }) });
        emitWith({});
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .promptUpdateSupplierProductPurchasePriceState
                = AsyncState<SupplierProductPurchasePriceUpdatePrompt>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onDeleteItem(QString uid)
{
    if (state().deleteItemState.isInProgress() || !state().purchaseOrder.data)
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .deleteItemState = AsyncState<>::inProgress(uid) });
    const PurchaseOrder order = *state().purchaseOrder.data;
    const auto line = lineOf(order, uid);
    if (!line || !state().canDeleteItem(*line)) {
        emitWith({ .deleteItemState
            = AsyncState<>::failed(t().purchaseOrderItemDeleteWhenReceivementBannerText()) });
        co_return;
    }
    try {
        auto remove = m_repositories.purchases.removePurchaseOrderItem(
            uid, order.purchaseOrderUid, order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(remove);
        if (!alive)
            co_return;
        ReceivementItems forms = updatedReceivementItems(state().receivementItems, answer);
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .deleteItemState = AsyncState<>::complete(),
            .receivementItems = std::move(forms) });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .deleteItemState = AsyncState<>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onUpdateItemSortOrder(
    PurchaseOrderItem item, qint64 sortOrder)
{
    if (!state().purchaseOrder.data)
        co_return;
    const auto alive = lifeGuard();
    const PurchaseOrder earlier = *state().purchaseOrder.data;
    QList<PurchaseOrderItem> moved = earlier.items;
    for (PurchaseOrderItem &line : moved)
        if (line.purchaseOrderItemUid == item.purchaseOrderItemUid)
            line.sortOrder = sortOrder;
    std::stable_sort(
        moved.begin(), moved.end(), [](const PurchaseOrderItem &a, const PurchaseOrderItem &b) {
            return a.sortOrder < b.sortOrder;
        });
    const PurchaseOrder shown = earlier.copyWith(moved);
    emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(shown),
        .updateItemState = AsyncState<PurchaseOrderItem>::inProgress(item.purchaseOrderItemUid),
        .receivementItems = updatedReceivementItems(state().receivementItems, shown) });
    try {
        PurchaseOrderItemUpdate update;
        update.sortOrder = sortOrder;
        auto send = m_repositories.purchases.updatePurchaseOrderItem(item.purchaseOrderItemUid,
            std::move(update), earlier.purchaseOrderUid, earlier.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(send);
        if (!alive)
            co_return;
        const auto line = lineOf(answer, item.purchaseOrderItemUid);
        if (!line)
            throw std::runtime_error("the moved line is not on the purchase order");
        ReceivementItems forms = updatedReceivementItems(state().receivementItems, answer);
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .updateItemState = AsyncState<PurchaseOrderItem>::complete(*line),
            .receivementItems = std::move(forms) });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(earlier),
                .updateItemState = AsyncState<PurchaseOrderItem>::failed(text),
                .receivementItems = updatedReceivementItems(state().receivementItems, earlier) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onNewUpdateItemExpectedDeliveryDate(QDate date, QString uid)
{
    emitWith({ .lastSetExpectedDeliveryDate = date });
    co_await updateItem(std::move(uid), { .expectedDeliveryDate = date });
}

namespace {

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
        co_return failureText();
    }
}

} // namespace

QCoro::Task<> PurchaseOrderOpenCubit::changeExpectedDeliveryDateOnAllPurchaseOrderLines(QDate date)
{
    if (!state().purchaseOrder.data)
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .updateItemState = AsyncState<PurchaseOrderItem>::inProgress() });
    const PurchaseOrder order = *state().purchaseOrder.data;
    // Every line's request starts at once; the first failure is reported
    // once all have ended.
    std::vector<QCoro::Task<std::optional<QString>>> running;
    for (const PurchaseOrderItem &line : order.items)
        running.push_back(dateOneLine(&m_repositories.purchases, line.purchaseOrderItemUid, date,
            order.purchaseOrderUid, order.storeUid, tenantUid()));
    std::optional<QString> failure;
    for (auto &task : running) {
        const std::optional<QString> result = co_await std::move(task);
        if (result && !failure)
            failure = result;
    }
    if (!alive)
        co_return;
    try {
        if (failure)
            throw std::runtime_error(failure->toStdString());
        auto read = m_repositories.purchases.getPurchaseOrder(
            order.purchaseOrderUid, order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(read);
        if (!alive)
            co_return;
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .updateItemState = AsyncState<PurchaseOrderItem>::complete(),
            .lastSetExpectedDeliveryDate = date });
    } catch (...) {
        const QString text = failure ? *failure : failureText();
        if (alive)
            emitWith({ .updateItemState = AsyncState<PurchaseOrderItem>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onSetAsReceived(bool flag)
{
    if (!state().purchaseOrder.data)
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .updateStatusState = AsyncState<PurchaseOrderStatusChange>::inProgress() });
    const PurchaseOrder order = *state().purchaseOrder.data;
    try {
        PurchaseOrderUpdate update;
        update.status = PurchaseOrderStatusENUM::received;
        update.supplierUid = order.supplierUid;
        auto send = m_repositories.purchases.updatePurchaseOrder(
            order.purchaseOrderUid, std::move(update), order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(send);
        if (!alive)
            co_return;
        const PurchaseOrderStatusChange change { answer.status, flag };
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .updateStatusState = AsyncState<PurchaseOrderStatusChange>::complete(change) });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .updateStatusState = AsyncState<PurchaseOrderStatusChange>::failed(text) });
    }
}

QCoro::Task<> PurchaseOrderOpenCubit::onGeneralDataUpdated(PurchaseOrderGeneralFormData form)
{
    if (!state().purchaseOrder.data)
        co_return;
    const auto alive = lifeGuard();
    emitWith({ .updateGeneralDataState = AsyncState<>::inProgress() });
    const PurchaseOrder order = *state().purchaseOrder.data;
    try {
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
            update.invoiceAddress
                = PurchaseOrderUpdateInvoiceAddress::fromPurchaseOrderInvoiceAddress(
                    &*form.invoiceAddress);
        if (form.reserveAfter)
            update.reserveAfter = endOfDateUtc(QDateTime(*form.reserveAfter, QTime(0, 0)));
        auto send = m_repositories.purchases.updatePurchaseOrder(
            order.purchaseOrderUid, std::move(update), order.storeUid, tenantUid());
        PurchaseOrder answer = co_await std::move(send);
        if (!alive)
            co_return;
        ReceivementItems forms = updatedReceivementItems(state().receivementItems, answer);
        const std::optional<qint64> settled
            = form.freight ? std::optional<qint64>(answer.totalCostWithoutFreight()) : std::nullopt;
        emitWith({ .purchaseOrder = AsyncData<PurchaseOrder>::complete(std::move(answer)),
            .updateGeneralDataState = AsyncState<>::complete(),
            .receivementItems = std::move(forms),
            .goodsValueFreightSettledFor = settled });
    } catch (...) {
        const QString text = failureText();
        if (alive)
            emitWith({ .updateGeneralDataState = AsyncState<>::failed(text) });
    }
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
    emitWith({ .itemSortingSetting = setting });
}
