#pragma once
// The list of purchase orders of every purchase-order search: the rows with
// the columns the filter and the compact layout call for, Enter in the
// search field opening the one order that matches the text exactly (of any
// store and status of the organisation), and the create key.
//
//   PurchaseOrderSearchView::Args args;
//   args.filter = PurchaseOrderSearchFilter::purchase();
//   args.onPurchaseOrderPressed = [](PurchaseOrderSearchView *view, const PurchaseOrder &o) { ...
//   }; auto *view = new PurchaseOrderSearchView(repositories, std::move(args));

#include "data/models/purchasing/purchase_order_model.h"
#include "features/purchasing/purchasing_repositories.h"
#include "features/purchasing/search/purchase_order_search_filter.h"

#include <QCoroTask>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalDialog;
class GlobalListItem;
class InfinitePaginationListView;
class PurchaseOrderInfinitePaginationSearchCubit;

class PurchaseOrderSearchView : public QWidget {
    Q_OBJECT
public:
    using Pressed = std::function<void(PurchaseOrderSearchView *, const PurchaseOrder &)>;
    struct Args {
        PurchaseOrderSearchFilter filter = {};
        std::function<void(PurchaseOrderSearchView *)> onFilterPressed = {};
        Pressed onPurchaseOrderPressed = {};
        // False greys the row and makes pressing it do nothing; none is true.
        std::function<std::optional<bool>(const PurchaseOrder &)> isPurchaseOrderSelectable = {};
        std::function<QList<QWidget *>(PurchaseOrderSearchView *)> actionsBuilder = {};
        std::function<void(PurchaseOrderSearchView *)> onCreatePressed = {}; // activator+N
        QMargins padding { 20, 20, 20, 20 };
        bool compact = false;
        std::function<void()> onArrowLeftFromSearch = {};
        bool autofocus = false;
    };

    PurchaseOrderSearchView(
        PurchasingRepositories repositories, Args args, QWidget *parent = nullptr);

    PurchaseOrderInfinitePaginationSearchCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *listView() const { return m_list; }
    PurchasingRepositories repositories() const { return m_repositories; }
    const Args &args() const { return m_args; }
    bool isSelectable(const PurchaseOrder &order) const;
    void refreshResults();

private:
    GlobalListItem *row(const PurchaseOrder &order, int index);
    QWidget *header();

    PurchasingRepositories m_repositories;
    Args m_args;
    PurchaseOrderInfinitePaginationSearchCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};

// The single hit of a search for the text, ignoring the filter, under the
// loading overlay; none for no or several hits; a failure shows its banner.
QCoro::Task<std::optional<PurchaseOrder>> onSearchForPurchaseOrderExactMatch(
    QWidget *context, PurchaseRepository *purchases, QString text);

// A dialog of the search that answers the order its press handler closes
// it with (closePurchaseOrderSearchDialog), or none when dismissed; build
// makes it without showing it.
GlobalDialog *buildPurchaseOrderSearchDialog(QWidget *context, PurchasingRepositories repositories,
    QString title, PurchaseOrderSearchFilter filter,
    PurchaseOrderSearchView::Pressed onPurchaseOrderPressed,
    std::function<std::optional<bool>(const PurchaseOrder &)> isPurchaseOrderSelectable = {},
    std::function<void(PurchaseOrderSearchView *)> onFilterPressed = {});
QCoro::Task<std::optional<PurchaseOrder>> openPurchaseOrderSearchDialog(QWidget *context,
    PurchasingRepositories repositories, QString title, PurchaseOrderSearchFilter filter,
    PurchaseOrderSearchView::Pressed onPurchaseOrderPressed,
    std::function<std::optional<bool>(const PurchaseOrder &)> isPurchaseOrderSelectable = {},
    std::function<void(PurchaseOrderSearchView *)> onFilterPressed = {});
void closePurchaseOrderSearchDialog(QWidget *context, const PurchaseOrder &order);
