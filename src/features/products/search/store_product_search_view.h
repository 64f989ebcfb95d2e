#pragma once
// The searchable, infinitely scrolling list of one store's products: the
// search field, the filter button, the action bar (by default the cost-price
// switch, also on the activator with D) and one row per product with the
// caller's actions.
//
//   auto *view = new StoreProductSearchView(repository, {
//       .filter = StoreProductSearchFilter::sale(),
//       .itemActionsBuilder = [](QWidget *context, const StoreProduct &p) {
//           return QList { GlobalListItemAction::add([=] { closeProductPicker(context, p); }) };
//       } });

#include "data/models/products/store_product_model.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/products/search/filters/store_product_search_filter.h"

#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class ProductRepository;
class StoreProductInfinitePaginationSearchCubit;

class StoreProductSearchView : public QWidget {
    Q_OBJECT
public:
    using ItemActionsBuilder
        = std::function<QList<GlobalListItemAction>(QWidget *context, const StoreProduct &)>;
    using ItemBuilder = std::function<GlobalListItem *(
        StoreProductSearchView *, const InfinitePaginationItemBuilderData<StoreProduct> &)>;

    struct Args {
        StoreProductSearchFilter filter = {};
        ItemActionsBuilder itemActionsBuilder = {};
        std::optional<QString> initialSearchText = {};
        std::optional<QString> sortBy = {};
        QMargins insets { 20, 20, 20, 20 };
        QList<QPair<ShortcutConfig, QString>> itemShortcutHints = {};
        QList<QString> visibleProductVariantPropertyUids = {};
        ItemBuilder overrideItemBuilder = {};
        // What a default row shows after the product's body (the caller's chips).
        std::function<QList<QWidget *>(const StoreProduct &)> itemTrailingBuilder = {};
        // The action bar; without it the cost-price switch (and activator+D).
        std::function<QList<QWidget *>(StoreProductSearchView *)> actions = {};
        // Marking: the buttons of the marked-items toolbar.
        std::function<QList<QWidget *>(StoreProductSearchView *)> selectionActions = {};
        bool disableSelectAll = false;
        std::function<void(StoreProductSearchView *)> onFilterPressed = {};
        QList<QString> unselectableProductUids = {};
        bool selectionMode = false;
    };

    StoreProductSearchView(ProductRepository &repository, Args args, QWidget *parent = nullptr);

    StoreProductInfinitePaginationSearchCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *listView() const { return m_list; }
    ProductRepository &repository() const { return m_repository; }
    const Args &args() const { return m_args; }

    // The option properties a row shows: the chosen ones when given; for a
    // variant its required variant properties (all when it names none);
    // none for any other product.
    static QList<ProductProperty> rowProperties(
        const StoreProduct &product, const QList<QString> &visibleUids);
    GlobalListItem *defaultRow(const InfinitePaginationItemBuilderData<StoreProduct> &row);

private:
    void redrawRows();

    ProductRepository &m_repository;
    Args m_args;
    StoreProductInfinitePaginationSearchCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};
