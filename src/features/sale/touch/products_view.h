#pragma once
// The middle column of the touch sale: the product search header (filter,
// search field, "Show details", "Add when exact match") over either the
// store's quick-sale tiles, while no search text is given, or the search
// results. Tiles and results hand products to the sale's add-product flow;
// Enter in the field adds an exact match at once (with a "3*" quantity
// prefix) or searches.

#include "data/models/products/catalogue_reference_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalCheckboxWidget;
class GlobalTextFieldSearchWidget;
class GlobalTouchSwitchWidget;
class InfinitePaginationListView;
class ProductRepository;
class QStackedWidget;
class QuickSaleCategoryCubit;
struct QuickSaleCategoryState;
class SaleCubit;
class StoreProductInfinitePaginationSearchCubit;

// The tiles of the store's quick-sale category, or the text that the store
// names none.
class QuickSaleCategoryView : public QWidget {
    Q_OBJECT
public:
    // cubit is null when the store has no quick-sale root.
    QuickSaleCategoryView(QuickSaleCategoryCubit *cubit, std::function<void(StoreProduct)> onAdd,
        std::function<void(StoreProduct)> onShow, QWidget *parent = nullptr);

    void render(const QuickSaleCategoryState &state);

private:
    QPointer<QuickSaleCategoryCubit> m_cubit;
    std::function<void(StoreProduct)> m_onAdd;
    std::function<void(StoreProduct)> m_onShow;
    QStackedWidget *m_faces = nullptr;
    QWidget *m_grid = nullptr;
};

class ProductsView : public QWidget {
    Q_OBJECT
public:
    // Takes the search state holder over (it lives as long as the view).
    ProductsView(SaleCubit &sale, ProductRepository &products,
        StoreProductInfinitePaginationSearchCubit *search, QuickSaleCategoryCubit *quickSale,
        QWidget *parent = nullptr);

    GlobalTextFieldSearchWidget *searchField() const;
    InfinitePaginationListView *results() const { return m_list; }
    QuickSaleCategoryView *quickSaleView() const { return m_quickSale; }
    GlobalCheckboxWidget *exactMatchBox() const { return m_exactMatch; }
    GlobalTouchSwitchWidget *detailsSwitch() const { return m_details; }
    bool addWhenExactMatch() const { return m_addWhenExactMatch; }

    // What Enter in the search field does with the typed input.
    void submit(const QString &input);

private:
    void renderBody();

    SaleCubit &m_sale;
    ProductRepository &m_products;
    QPointer<StoreProductInfinitePaginationSearchCubit> m_search;
    InfinitePaginationListView *m_list = nullptr;
    QuickSaleCategoryView *m_quickSale = nullptr;
    GlobalCheckboxWidget *m_exactMatch = nullptr;
    GlobalTouchSwitchWidget *m_details = nullptr;
    bool m_addWhenExactMatch = true;
    bool m_searching = false;
};
