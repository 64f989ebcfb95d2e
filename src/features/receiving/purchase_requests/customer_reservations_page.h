#pragma once
// The customer reservations page of purchasing: the purchase requests by
// product or by order, put on a new purchase order or on an existing one
// that takes reservations. The purchase order then opens; the list is
// read again with nothing ticked once something was made.

#include "features/purchasing/purchasing_repositories.h"
#include "features/receiving/purchase_requests/purchase_requests_search_view.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class PurchaseReceivementCustomerReservationsPage final : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseReceivementCustomerReservationsPage(
        PurchasingRepositories repositories, QWidget *parent = nullptr);

    PurchaseRequestsSearchView *view() const { return m_view; }
    PurchasingRepositories repositories() const { return m_repositories; }

private:
    PurchasingRepositories m_repositories;
    PurchaseRequestsSearchView *m_view = nullptr;
};

// The four actions, also for tests.
QCoro::Task<> onCreatePurchaseFromProducts(
    QPointer<PurchaseReceivementCustomerReservationsPage> page,
    QPointer<PurchaseRequestsInfinitePaginationCubit> cubit);
QCoro::Task<> onAddProductsToExistingPurchase(
    QPointer<PurchaseReceivementCustomerReservationsPage> page,
    QPointer<PurchaseRequestsInfinitePaginationCubit> cubit);
QCoro::Task<> onCreatePurchaseOrderFromSelectedOrderLines(
    QPointer<PurchaseReceivementCustomerReservationsPage> page,
    QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> cubit);
QCoro::Task<> onAddSelectedOrderLinesToExistingPurchaseOrder(
    QPointer<PurchaseReceivementCustomerReservationsPage> page,
    QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> cubit);
