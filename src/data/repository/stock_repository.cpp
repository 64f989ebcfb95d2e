/*
 * Reads and changes warehouse stock through the backend and prepares stock lines for display. Most
 * methods are a single request with model conversion on both sides. The exception is
 * getWarehouseStockDetailsForProducts, which first asks which warehouses are accessible, then asks
 * for their stock, fills the gaps and passes each product's lines to orderForDisplay. The
 * preferred warehouse used for that ordering comes from the shared DeviceManager, not from the
 * request.
 */
#include "data/repository/stock_repository.h"

#include "data/models/model_support.h"
#include "data/repository/handle_exception.h"
#include "device/device_manager.h"

#include <QSet>

#include <algorithm>

QCoro::Task<ProductSearchStockListResponse> StockRepository::getStockListForProductsAndLocations(
    ProductSearchStockRequest request, QString tenantUid)
{
    wire::ProductSearchStockRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(
        m_api.getStockListForProductsAndLocations(std::move(body), tenantUid));
    co_return ProductSearchStockListResponse::fromZaduCore(answer);
}

QCoro::Task<QMap<QString, QList<WarehouseStockDetails>>>
StockRepository::getWarehouseStockDetailsForProducts(
    WarehouseAccessRoleENUM role, QList<QString> productUids, QString storeUid, QString tenantUid)
{
    coreapi::WireText wireRole = toWireEnum<wire::WarehouseAccessRoleENUM>(role);
    // This request has to finish first, because its warehouse uids form the filter of the stock
    // request below.
    const auto accessAnswer
        = co_await mapFailures(m_api.listWarehouseAccess(tenantUid, storeUid, std::move(wireRole)));
    const auto accesses = WarehouseAccessListResponse::fromZaduCore(accessAnswer).items;

    QList<QString> warehouseUids;
    warehouseUids.reserve(accesses.size());
    for (const auto &access : accesses)
        warehouseUids.append(access.warehouseUid);
    wire::ProductSearchStockRequestSchema body;
    body.productUids = productUids;
    body.warehouseUids = warehouseUids;
    // m_api is read here after the first await has resumed, so the repository must still exist at
    // that point, not only when the call is made.
    const auto stockAnswer = co_await mapFailures(
        m_api.getStockListForProductsAndLocations(std::move(body), tenantUid));

    // Looked up once, after both answers are in, and used for all products; an empty result simply
    // means no warehouse is put first.
    const QString preferred = preferredWarehouseUid(role);
    QMap<QString, QList<WarehouseStockDetails>> result;
    for (const auto &product : stockAnswer.items) {
        QList<WarehouseStockDetails> lines;
        // Remembers which warehouses the stock answer covered for this product, so that the next
        // loop adds only the missing ones.
        QSet<QString> stocked;
        for (const auto &line : product.warehouseStockDetails) {
            lines.append(WarehouseStockDetails::fromZaduCore(line));
            stocked.insert(line.warehouseUid);
        }
        // Say the user may use W1, W2 and W3 and the answer has a line for W2 only: W2 keeps its
        // real figures, and W1 and W3 get lines built from their access entries.
        for (const auto &access : accesses) {
            if (!stocked.contains(access.warehouseUid))
                lines.append(WarehouseStockDetails::fromWarehouseAccess(access));
        }
        // insert replaces an existing key, so if the answer named a product twice, the later entry
        // would win.
        result.insert(product.productUid, orderForDisplay(std::move(lines), preferred));
    }
    co_return result;
}

QCoro::Task<StockListResponse> StockRepository::listAvailableStockForStore(
    QString productUid, QString storeUid, QString tenantUid, std::optional<QString> warehouseUid)
{
    auto answer = co_await mapFailures(
        m_api.listStockForStore(tenantUid, storeUid, productUid, std::move(warehouseUid)));
    co_return StockListResponse::fromZaduCore(answer);
}

QCoro::Task<Stock> StockRepository::getStockForProductInWarehouse(
    QString productUid, QString storeUid, QString tenantUid, QString warehouseUid)
{
    auto answer = co_await mapFailures(
        m_api.getStockForProductInWarehouse(tenantUid, storeUid, warehouseUid, productUid));
    co_return Stock::fromZaduCore(answer);
}

QCoro::Task<Stock> StockRepository::setStockForProductOnWarehouse(AdjustStockRequest request,
    QString productUid, QString storeUid, QString tenantUid, QString warehouseUid)
{
    wire::AdjustStockRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.setProductWarehouseStock(
        std::move(body), tenantUid, storeUid, warehouseUid, productUid));
    // Converts with fromZaduCoreNullable, where the other calls returning a Stock use
    // fromZaduCore; keep that difference when changing this method.
    co_return Stock::fromZaduCoreNullable(answer);
}

QCoro::Task<Stock> StockRepository::moveProductWarehouseStock(MoveStockRequest request,
    QString productUid, QString storeUid, QString tenantUid, QString warehouseUid)
{
    wire::MoveStockRequestSchema body = request.toZaduCore();
    auto answer = co_await mapFailures(m_api.moveProductWarehouseStock(
        std::move(body), tenantUid, storeUid, warehouseUid, productUid));
    co_return Stock::fromZaduCore(answer);
}

QCoro::Task<WarehouseStockLogListResponse> StockRepository::listWarehouseStockHistory(
    WarehouseStockLogSearch search, int pageNumber, int pageSize, QString storeUid,
    QString tenantUid)
{
    wire::WarehouseStockLogRequestSchema body = search.toZaduCore();
    // The same spelling that wireSortDirection gives for desc, written out directly.
    coreapi::WireText direction = QStringLiteral("DESC");
    auto answer = co_await mapFailures(m_api.listWarehouseStockHistory(
        std::move(body), tenantUid, storeUid, pageNumber, pageSize, std::move(direction)));
    co_return WarehouseStockLogListResponse::fromZaduCore(answer);
}

QCoro::Task<WarehouseProductStockLogListResponse> StockRepository::listProductStockHistory(
    WarehouseProductStockLogSearch search, int pageNumber, int pageSize, QString productUid,
    QString storeUid, QString tenantUid, QString warehouseUid)
{
    wire::StockLogSearchRequestSchema body = search.toZaduCore();
    // No direction is passed here, unlike in listWarehouseStockHistory, so this method itself
    // promises no order of the entries.
    auto answer = co_await mapFailures(m_api.listWarehouseProductStockHistory(
        std::move(body), tenantUid, storeUid, warehouseUid, productUid, pageNumber, pageSize));
    co_return WarehouseProductStockLogListResponse::fromZaduCore(answer);
}

QString StockRepository::preferredWarehouseUid(WarehouseAccessRoleENUM role)
{
    // hasDeviceInfo is checked before deviceInfo is read; without it the empty string returned
    // stands for "no preference".
    const auto &devices = DeviceManager::instance();
    if (!devices.hasDeviceInfo())
        return {};
    const auto &store = devices.deviceInfo().storeInfo;
    return role == WarehouseAccessRoleENUM::return_ ? store.defaultReturnWarehouseUid
                                                    : store.defaultWarehouseUid;
}

QList<WarehouseStockDetails> StockRepository::orderForDisplay(
    QList<WarehouseStockDetails> lines, const QString &preferredWarehouseUid)
{
    if (lines.isEmpty())
        return lines;
    // QMap iterates by sorted key, so the order of first appearance has to be kept in a separate
    // list.
    QList<QString> storeNames;
    QMap<QString, QList<WarehouseStockDetails>> groups;
    for (auto &line : lines) {
        if (!groups.contains(line.storeName))
            storeNames.append(line.storeName);
        // Moves each line out of the list, so from here on the elements of lines hold no usable
        // data; only its size still counts, for the reserve below.
        groups[line.storeName].append(std::move(line));
    }
    // No default warehouse means none is preferred, not the one without a uid.
    const auto isPreferred = [&preferredWarehouseUid](const WarehouseStockDetails &line) {
        return !preferredWarehouseUid.isEmpty() && line.warehouseUid == preferredWarehouseUid;
    };
    QList<WarehouseStockDetails> ordered;
    ordered.reserve(lines.size());
    for (const auto &storeName : storeNames) {
        // take removes the group from the map and hands it over, leaving a list that can be sorted
        // in place.
        auto group = groups.take(storeName);
        // With W1 preferred, the input North/W2 "Annex", South/W3 "Depot", North/W1 "Main" becomes
        // Main, Annex, Depot: North appeared first, and Main passes Annex despite its name. Stable
        // sorting keeps lines with equal names in their incoming order.
        std::stable_sort(group.begin(), group.end(),
            [&isPreferred](const WarehouseStockDetails &a, const WarehouseStockDetails &b) {
                const bool aFirst = isPreferred(a);
                const bool bFirst = isPreferred(b);
                if (aFirst != bFirst)
                    return aFirst;
                // Both lines are preferred here, so neither may come before the other; returning
                // true would break the strict ordering std::stable_sort requires.
                if (aFirst)
                    return false;
                return a.warehouseName < b.warehouseName;
            });
        ordered += group;
    }
    return ordered;
}
