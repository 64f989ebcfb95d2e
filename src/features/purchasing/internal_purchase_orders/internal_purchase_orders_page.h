#pragma once
// The main-menu page of internal purchase orders: the organisation's stores
// are read first, then its orders are listed with the sending and receiving
// store names, status, author and total cost. "Create new" (the activator
// with N) creates one and opens it; a row opens its order; the list reloads
// whenever the order dialog closes. The filter button opens the filter.
//
//   auto *page = new InternalPurchaseOrdersPage(repositories);

#include "data/models/parties/store_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_repositories.h"

#include <QCoroTask>
#include <QHash>
#include <QPointer>
#include <QWidget>

class InfinitePaginationListView;
class InternalPurchaseOrdersCubit;
class QStackedLayout;

class InternalPurchaseOrdersPage final : public QWidget {
    Q_OBJECT
public:
    explicit InternalPurchaseOrdersPage(
        InternalPurchaseOrderRepositories repositories, QWidget *parent = nullptr);

    InternalPurchaseOrderRepositories repositories() const { return m_repositories; }
    // None until the stores are in.
    InfinitePaginationListView *listView() const { return m_list; }
    InternalPurchaseOrdersCubit *cubit() const { return m_cubit; }
    const QHash<QString, Store> &stores() const { return m_stores; }
    // The store's name, or its uid when the organisation does not list it.
    QString storeName(const QString &storeUid) const;

    void onCreateInternalPurchaseOrder();
    void openOrder(const InternalPurchaseOrder &order);
    void onOpenFilterDialog();

private:
    static QCoro::Task<> loadStores(QPointer<InternalPurchaseOrdersPage> self);
    static QCoro::Task<> createAndOpen(QPointer<InternalPurchaseOrdersPage> self);
    static QCoro::Task<> openAndRefresh(
        QPointer<InternalPurchaseOrdersPage> self, InternalPurchaseOrder order);
    void buildList();
    void showStoresFailed(const QString &message);

    InternalPurchaseOrderRepositories m_repositories;
    QHash<QString, Store> m_stores;
    QStackedLayout *m_stack;
    QWidget *m_storesFailed = nullptr;
    InfinitePaginationListView *m_list = nullptr;
    InternalPurchaseOrdersCubit *m_cubit = nullptr;
};

// The status chip of the list and the dialog's header.
QWidget *internalPurchaseOrderStatusChip(InternalPurchaseOrderStatusENUM status);
