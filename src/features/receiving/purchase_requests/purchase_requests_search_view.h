#pragma once
// The purchase requests as a list to tick, grouped by product or by sales
// order (a drop-down switches; each mode starts afresh with its own list,
// filter and ticks). In order mode each order's lines stand indented under
// a header row whose three-state box ticks the whole order.
//
//   auto *view = new PurchaseRequestsSearchView(purchases, stores, suppliers, {
//       .productActions = [](PurchaseRequestsInfinitePaginationCubit *c) { return buttons(c); },
//       .orderActions = [](PurchaseRequestsByOrderInfinitePaginationCubit *c) { ... } });

#include "features/receiving/purchase_requests/purchase_requests_cubits.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class InfinitePaginationListView;
class PurchaseRepository;
class QVBoxLayout;
class StoreRepository;
class SupplierRepository;
struct ShortcutBinding;

enum class PurchaseRequestsListMode { product, order };
QString label(PurchaseRequestsListMode mode);

class PurchaseRequestsSearchView final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<QList<QWidget *>(PurchaseRequestsInfinitePaginationCubit *)> productActions
            = {};
        std::function<QList<QWidget *>(PurchaseRequestsByOrderInfinitePaginationCubit *)>
            orderActions = {};
        // Keys while the list has the focus (the create action's).
        std::function<QList<ShortcutBinding>(PurchaseRequestsInfinitePaginationCubit *)>
            productShortcuts = {};
        std::function<QList<ShortcutBinding>(PurchaseRequestsByOrderInfinitePaginationCubit *)>
            orderShortcuts = {};
    };

    PurchaseRequestsSearchView(PurchaseRepository &purchases, StoreRepository &stores,
        SupplierRepository &suppliers, Args args, QWidget *parent = nullptr);

    PurchaseRequestsListMode mode() const { return m_mode; }
    // Nothing when it is the current mode.
    void onListModeChanged(std::optional<PurchaseRequestsListMode> mode);
    InfinitePaginationListView *list() const;
    // The state holder of the mode shown; the other is none.
    PurchaseRequestsInfinitePaginationCubit *productCubit() const { return m_productCubit; }
    PurchaseRequestsByOrderInfinitePaginationCubit *orderCubit() const { return m_orderCubit; }

private:
    void build();
    QWidget *modeSwitch();
    InfinitePaginationListView *productList();
    InfinitePaginationListView *orderList();

    PurchaseRepository &m_purchases;
    StoreRepository &m_stores;
    SupplierRepository &m_suppliers;
    Args m_args;
    PurchaseRequestsListMode m_mode = PurchaseRequestsListMode::product;
    QVBoxLayout *m_column = nullptr;
    QPointer<InfinitePaginationListView> m_list;
    QPointer<PurchaseRequestsInfinitePaginationCubit> m_productCubit;
    QPointer<PurchaseRequestsByOrderInfinitePaginationCubit> m_orderCubit;
};

// The filter panel of either list: stores, suppliers and order states.
namespace PurchaseRequestsFilterDialog {
template <class C>
QCoro::Task<> open(
    QWidget *context, C *cubit, StoreRepository &stores, SupplierRepository &suppliers);
}
