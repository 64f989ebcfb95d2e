#pragma once
// The main-menu page of return-to-supplier orders: the device store's RMA
// orders, newest first, 20 a page, loaded as the list scrolls. "Create new"
// (activator+N) and "Create from purchase order" (a purchase order, then
// its received lines) create an order and open it; a row opens its order.
// The list reloads after every dialog it opened.

#include "data/models/purchasing/purchase_order_model.h"
#include "data/models/rma/rma_order_model.h"
#include "data/support/search/base_filter.h"
#include "data/support/search/infinite_pagination_search_cubit.h"
#include "features/service/rma/rma_screens.h"

#include <QCoroTask>
#include <QWidget>

class InfinitePaginationListView;

class RMAOrdersCubit final
    : public InfinitePaginationSearchCubit<RMAOrder, RMAOrderListResponse, NoFilter> {
    Q_OBJECT
public:
    explicit RMAOrdersCubit(RMAOrderRepository &repository, QObject *parent = nullptr);

protected:
    QCoro::Task<RMAOrderListResponse> fetchQuery(
        int pageNumber, std::optional<QString> query) override;

private:
    RMAOrderRepository &m_repository;
};

class RMAOrdersPage final : public QWidget {
    Q_OBJECT
public:
    explicit RMAOrdersPage(RmaScreens screens, QWidget *parent = nullptr);

    InfinitePaginationListView *list() const { return m_list; }
    RMAOrdersCubit *cubit() const { return m_cubit; }

    void createNew();
    void createFromPurchaseOrder();

private:
    QCoro::Task<> onCreateNew(std::optional<PurchaseOrder> purchaseOrder);
    QCoro::Task<> openOrder(QString rmaOrderUid);

    RmaScreens m_screens;
    RMAOrdersCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

// Picks a purchase order (the RMA preset), then its received lines, then
// creates the order from them; the created order, or none.
QCoro::Task<std::optional<RMAOrder>> createRmaOrderFromPurchaseOrder(
    QWidget *context, RmaScreens screens, std::optional<PurchaseOrder> purchaseOrder);
