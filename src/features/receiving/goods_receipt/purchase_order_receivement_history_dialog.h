#pragma once
// One purchase-order line's goods receipts, newest first: who registered
// each, how much came in and to which warehouse, at what cost, with the
// serial numbers and the note. Read-only; pages load as the list scrolls.
//
//   co_await PurchaseOrderReceivementHistoryDialog::open(
//       context, purchaseOrder, line, receivements, warehouses);

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/purchasing/receivement_model.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

class InfinitePaginationListView;
class ReceivementRepository;
class WarehouseRepository;

class ReceivementHistoryCubit final
    : public InfinitePaginationSearchCubit<Receivement, ReceivementListResponse, NoFilter> {
    Q_OBJECT
public:
    ReceivementHistoryCubit(QString productUid, QString storeUid, QString purchaseOrderUid,
        ReceivementRepository &repository, QObject *parent = nullptr);

protected:
    // The order's received receipts that hold the product, 20 a page,
    // newest first.
    QCoro::Task<ReceivementListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    QString m_productUid;
    QString m_storeUid;
    QString m_purchaseOrderUid;
    ReceivementRepository &m_repository;
};

// The receipt's lines of one purchase-order line, in receipt order.
QList<ReceivementItem> receivementLinesOf(
    const Receivement &receivement, const QString &purchaseOrderItemUid);
// The summed quantity of those lines as shown ("2,5", "2").
QString receivedQuantityText(const QList<ReceivementItem> &lines);

class PurchaseOrderReceivementHistoryDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderReceivementHistoryDialog(PurchaseOrder purchaseOrder, PurchaseOrderItem item,
        ReceivementRepository &receivements, WarehouseRepository &warehouses,
        QWidget *parent = nullptr);

    static QCoro::Task<> open(QWidget *context, PurchaseOrder purchaseOrder, PurchaseOrderItem item,
        ReceivementRepository &receivements, WarehouseRepository &warehouses);

    ReceivementHistoryCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *list() const { return m_list; }

private:
    ReceivementHistoryCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};
