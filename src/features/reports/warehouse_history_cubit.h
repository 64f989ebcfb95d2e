#pragma once
// The stock history of one warehouse: a page-numbered search over its stock
// log (newest first), narrowed to a period and either one transaction type
// or one product, and the lookup of the order behind a log row.

#include "data/models/orders/order_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/products/product_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/models/stock/stock_log_model.h"
#include "data/repository/base_list_response.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "data/support/search/pagination_search_cubit.h"

#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <tuple>
#include <variant>

class InternalPurchaseRepository;
class OrderRepository;
class StockRepository;
class StoreRepository;

struct WarehouseHistoryFilter {
    QDateTime fromDate; // start of the first day, in the backend's date family
    QDateTime toDate; // 23:59:59 of the last day
    std::optional<Product> product = std::nullopt; // none: the whole warehouse
    QList<QString> warehouseUids; // the one warehouse shown
    QList<TransactionTypeENUM> transactionTypes; // empty: all; otherwise one

    bool operator==(const WarehouseHistoryFilter &) const = default;

    // Today, all types, the whole warehouse.
    static WarehouseHistoryFilter initial(const QString &warehouseUid);

    std::optional<TransactionTypeENUM> selectedTransactionType() const;
    bool hasProductFilter() const { return product.has_value(); }

    struct Changes {
        std::optional<QDateTime> fromDate = std::nullopt;
        std::optional<QDateTime> toDate = std::nullopt;
        std::optional<std::optional<Product>> product = std::nullopt;
        std::optional<QList<TransactionTypeENUM>> transactionTypes = std::nullopt;
    };
    // The warehouse never changes.
    WarehouseHistoryFilter copyWith(Changes changes) const;

    WarehouseStockLogSearch toWarehouseSearch() const;
    // The period only: the product and warehouse travel in the path.
    WarehouseProductStockLogSearch toProductSearch() const;
};

// One row of the history, from either log.
struct WarehouseHistoryItem {
    TransactionTypeENUM transactionType = TransactionTypeENUM::unknown;
    QString tenantUserName;
    StockLogReference referenceDetails;
    QString productName;
    qint64 quantityDelta = 0; // hundredths, as the quantities below
    qint64 quantityNew = 0;
    qint64 quantityNotAvailable = 0;
    qint64 costDelta = 0; // hundredths
    qint64 costNew = 0;
    QDateTime createdAt;
    std::optional<QString> serialnumber = std::nullopt;

    auto props() const
    {
        return std::tie(transactionType, tenantUserName, referenceDetails, productName,
            quantityDelta, quantityNew, quantityNotAvailable, costDelta, costNew, createdAt,
            serialnumber);
    }
    bool operator==(const WarehouseHistoryItem &) const = default;

    static WarehouseHistoryItem fromWarehouseStockLog(const WarehouseStockLog &log);
    // A product's log names no product: the row takes the filter's.
    static WarehouseHistoryItem fromWarehouseProductStockLog(
        const WarehouseProductStockLog &log, const QString &productName);
};

struct WarehouseHistoryListResponse : BaseListResponse<WarehouseHistoryItem> {
    static WarehouseHistoryListResponse fromWarehouseStockLogListResponse(
        const WarehouseStockLogListResponse &response);
    static WarehouseHistoryListResponse fromWarehouseProductStockLogListResponse(
        const QString &productName, const WarehouseProductStockLogListResponse &response);
};

// The page-numbered history of one warehouse. Type and product choices load
// page 1 at once; new dates wait for onRefreshCurrentPage. Each of these
// asked for during a load runs in that load's place once it ends (the
// base's filter rule), so the rows shown always belong to the filter shown.
class WarehouseHistoryCubit
    : public PaginationSearchCubit<WarehouseHistoryListResponse, WarehouseHistoryFilter> {
public:
    WarehouseHistoryCubit(StockRepository &stock, QString storeUid, QString tenantUid,
        QString warehouseUid, QObject *parent = nullptr);

    const QString &storeUid() const { return m_storeUid; }
    const QString &warehouseUid() const { return m_warehouseUid; }
    const WarehouseHistoryFilter &filter() const { return *state().filter; }

    // No request: "Update" runs it.
    void onFromDateChanged(QDate date);
    void onToDateChanged(QDate date);
    // Also drops the type filter; loads page 1.
    QCoro::Task<> onProductChanged(std::optional<Product> product);
    // None for all types; loads page 1.
    QCoro::Task<> onTransactionTypeChanged(std::optional<TransactionTypeENUM> type);
    // "Update": the page shown again, with the dates of now.
    QCoro::Task<> onRefreshCurrentPage();

protected:
    QCoro::Task<WarehouseHistoryListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    StockRepository &m_stock;
    QString m_storeUid;
    QString m_tenantUid;
    QString m_warehouseUid;
};

struct FetchedOrderReference {
    Order order;
    bool operator==(const FetchedOrderReference &) const = default;
};

struct FetchedInternalPurchaseOrderReference {
    InternalPurchaseOrder order;
    Store fromStore; // sending
    Store toStore; // receiving
    bool operator==(const FetchedInternalPurchaseOrderReference &) const = default;
};

using FetchedReferenceData
    = std::variant<FetchedOrderReference, FetchedInternalPurchaseOrderReference>;

struct WarehouseHistoryReferenceState {
    AsyncData<FetchedReferenceData> fetchReferenceState = {};
    bool operator==(const WarehouseHistoryReferenceState &) const = default;
};

// Reads the document behind a log row that the history opens itself: a
// sales order, or an internal order with both its stores.
class WarehouseHistoryReferenceCubit : public Cubit<WarehouseHistoryReferenceState> {
public:
    struct Repositories {
        OrderRepository &orders;
        StoreRepository &stores;
        InternalPurchaseRepository &internalPurchases;
    };

    // Internal orders are read under the organisation of the device's own
    // store.
    WarehouseHistoryReferenceCubit(Repositories repositories, QString tenantUid,
        QString organizationUid, QObject *parent = nullptr);

    QCoro::Task<> onFetchOrderReference(StockLogSalesOrderReference reference);
    // Complete only when the order and both stores were read.
    QCoro::Task<> onFetchInternalPurchaseOrderReference(
        StockLogInternalPurchaseOrderReference reference);
    void onResetFetchReferenceState();

private:
    Repositories m_repositories;
    QString m_tenantUid;
    QString m_organizationUid;
};
