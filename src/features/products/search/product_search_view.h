#pragma once
// The searchable list of the tenant's catalogue products (no store
// figures): image, name with its option values, SKU, group path, price and
// the caller's extra columns, under a column header.

#include "data/models/products/product_model.h"
#include "data/support/columns/list_column_config.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/products/search/filters/product_search_filter.h"

#include <QWidget>

#include <functional>

class ProductInfinitePaginationSearchCubit;
class ProductRepository;

// An extra column of a product list: its layout, its title and its cell.
struct ProductSearchColumn {
    ListColumnConfig column = {};
    QString title = {};
    std::function<QWidget *(const Product &)> cell = {};
};

class ProductSearchView : public QWidget {
    Q_OBJECT
public:
    using ItemActionsBuilder = std::function<QList<GlobalListItemAction>(
        QWidget *context, const Product &, std::function<void()> refresh)>;

    struct Args {
        ProductSearchFilter filter = {};
        ItemActionsBuilder itemActionsBuilder = {};
        std::function<QList<ProductSearchColumn>(QWidget *)> additionalColumnsBuilder = {};
        std::function<QList<QWidget *>(ProductSearchView *)> selectionActions = {};
        bool disableSelectAll = false;
        bool selectionMode = false;
        QList<QString> unselectableProductUids = {};
    };

    ProductSearchView(ProductRepository &repository, Args args, QWidget *parent = nullptr);

    ProductInfinitePaginationSearchCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *listView() const { return m_list; }

private:
    GlobalListItem *row(const InfinitePaginationItemBuilderData<Product> &row);
    QWidget *header(bool allSelected, std::function<void()> toggleAll);
    ListBodyColumns *columns(const std::function<QWidget *(int index)> &cell,
        const QList<ProductSearchColumn> &extra) const;

    Args m_args;
    ProductInfinitePaginationSearchCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
};
