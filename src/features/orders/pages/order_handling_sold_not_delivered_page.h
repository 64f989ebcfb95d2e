#pragma once
// The page of orders sold but not delivered from this store: the order
// list on its preset, newest settlement first, with the lines' reservations;
// a row opens the order's details.

#include "features/orders/search/order_search_view.h"

class OrderHandlingSoldNotDeliveredPage : public QWidget {
    Q_OBJECT
public:
    explicit OrderHandlingSoldNotDeliveredPage(
        OrderRepositories repositories, QWidget *parent = nullptr);
    OrderSearchView *view() const { return m_view; }

private:
    OrderSearchView *m_view;
};
