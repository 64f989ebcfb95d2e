#pragma once
// The purchases and receivement pages: the purchase-order list of the
// store on the page's preset, the statuses its filter dialog offers, and
// its main button, which creates a purchase order (and refreshes the list
// whatever came of it). A row opens the order; the list refreshes when the
// order's dialog says so.

#include "features/purchasing/search/purchase_order_search_view.h"

class PurchaseOrdersPage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { purchases, receivement };
    PurchaseOrdersPage(PurchasingRepositories repositories, Kind kind, QWidget *parent = nullptr);

    PurchaseOrderSearchView *view() const { return m_view; }
    // The statuses each page's filter dialog offers.
    static QList<PurchaseOrderStatusENUM> statusesOf(Kind kind);

private:
    PurchaseOrderSearchView *m_view;
};

class PurchaseReceivementPurchasesPage final : public PurchaseOrdersPage {
    Q_OBJECT
public:
    explicit PurchaseReceivementPurchasesPage(
        PurchasingRepositories repositories, QWidget *parent = nullptr)
        : PurchaseOrdersPage(repositories, Kind::purchases, parent)
    {
    }
};

class PurchaseReceivementReceivementPage final : public PurchaseOrdersPage {
    Q_OBJECT
public:
    explicit PurchaseReceivementReceivementPage(
        PurchasingRepositories repositories, QWidget *parent = nullptr)
        : PurchaseOrdersPage(repositories, Kind::receivement, parent)
    {
    }
};
