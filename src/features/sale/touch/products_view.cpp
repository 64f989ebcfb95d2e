/*
 * Shows one of two faces in a column, the quick-sale tiles or the search results, chosen by
 * whether the search text is empty. Taps on tiles and rows go through one shared closure, while a
 * submitted text runs through submitSteps; both ways end in onAddProductToOrder. The search state
 * holder and the quick-sale state holder drive the drawing: their listeners call renderBody and
 * QuickSaleCategoryView::render. Work that can outlive a widget holds QPointers and tests them
 * again after waiting, because the view may be closed while a lookup or a dialog is running.
 */
#include "features/sale/touch/products_view.h"

#include "data/repository/product_repository.h"
#include "data/support/flows/start_flow.h"
#include "device/device_manager.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/products/search/store_product_search_view.h"
#include "features/sale/add_product/add_product_flow.h"
#include "features/sale/add_product/customer_scan.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/touch/quick_sale_category_cubit.h"
#include "features/sale/touch/touch_widgets.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/lists/product_list_body.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/touch/global_wrap_item.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel *centredText(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    // Names come from data, so markup in them is shown as typed: "<b>" stays three characters
    // instead of turning the text bold.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A wrapped text in the middle of the free space. The label spans the
// width, so the layout asks its height for the width it really gets; a
// label placed at its own preferred width was cut off after its first line.
QWidget *centredTextBox(const QString &text, const QString &name)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 0, 24, 0);
    layout->addStretch();
    layout->addWidget(centredText(text, name));
    layout->addStretch();
    return box;
}

// The exact lookup of a submitted text: the one product, or none when the
// text matches none or several.
QCoro::Task<std::optional<StoreProduct>> exactMatch(ProductRepository *products, QString text)
{
    StoreProductSearch search;
    search.query = text;
    search.exactMatch = true;
    search.hideVariants = false;
    auto &device = DeviceManager::instance();
    const StoreProductListResponse answer = co_await products->searchProductsForStore(
        std::move(search), 1, 1, device.storeUid(), device.tenantUid());
    // One returned item does not prove a single match. An answer with one item and a totalCount of
    // 3 is ambiguous and gives none, just like an empty one.
    if (answer.items.isEmpty() || answer.paging.totalCount != 1)
        co_return std::nullopt;
    co_return answer.items.first();
}

// Runs in a fixed order: customer scan, exact lookup, then either the add or an ordinary search.
// The parameters are values and guarded pointers because the coroutine outlives the call that
// started it; the repository is a plain pointer and has to outlive the flow.
QCoro::Task<> submitSteps(QPointer<ProductsView> view, QPointer<SaleCubit> sale,
    QPointer<StoreProductInfinitePaginationSearchCubit> search, ProductRepository *products,
    QString input, bool addWhenExactMatch)
{
    if (!view || !sale || !search)
        co_return;
    // Splits off the quantity prefix: "3*4711" looks up "4711" with quantity 3, while "4711" alone
    // leaves the quantity empty, which counts as 1 when adding.
    const ProductSearchInput parsed = ProductSearchInput::parse(input);
    search->onSearchCleared();
    // The listener in ProductsView empties the field only when the search text goes from filled to
    // empty. If nothing had been searched yet there is no such change, so the field is emptied
    // here as well.
    view->searchField()->setText(QString());
    // True means the text was dealt with as a customer, so it must not be looked up as a product
    // too.
    if (co_await onHandleCustomerScan(view.data(), sale, parsed.text))
        co_return;
    if (!view || !search)
        co_return;
    std::optional<StoreProduct> found;
    try {
        // Only the lookup is inside the try: an exception from the add further down is not turned
        // into this banner and does not bring the text back.
        found = co_await exactMatch(products, parsed.text);
    } catch (...) {
        // The scanned text stays for the cashier to try again.
        const QString message = exceptionMessage(std::current_exception());
        if (view) {
            GlobalBanner::showErrorBanner(message);
            // Puts back the whole input and not parsed.text, so a prefix such as "3*" is kept for
            // the next try.
            view->searchField()->setText(input);
        }
        co_return;
    }
    if (!view || !search)
        co_return;
    // The option is the value passed in at submit time, so switching the checkbox during the
    // lookup does not change what happens here.
    if (found && addWhenExactMatch) {
        co_await onAddProductToOrder(
            view.data(), sale, std::nullopt, *found, parsed.quantity.value_or(1));
        if (view)
            view->searchField()->setText(QString());
        co_return;
    }
    // Reached when there was no single match or the option is off. Only the text is searched:
    // "3*screw" searches for "screw", and a row tapped in the results adds 1.
    search->onQueryChanged(parsed.text);
}

} // namespace

// QuickSaleCategoryView --------------------------------------------------------------

QuickSaleCategoryView::QuickSaleCategoryView(QuickSaleCategoryCubit *cubit,
    std::function<void(StoreProduct)> onAdd, std::function<void(StoreProduct)> onShow,
    QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_onAdd(std::move(onAdd))
    , m_onShow(std::move(onShow))
{
    setObjectName(QStringLiteral("quickSaleCategoryView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without a root m_faces stays null, which is how render later recognises that the notice has
    // to be cleared away first.
    if (!m_cubit) {
        layout->addWidget(centredTextBox(t().quickSaleViewErrorQuickSaleCategoryMissingOnStore(),
            QStringLiteral("quickSaleCategoryMissing")));
        return;
    }
    m_faces = new QStackedWidget;
    layout->addWidget(m_faces);
    // The state holder starts loading in its own constructor, so its present state is drawn right
    // away as well as each later change.
    m_cubit->listen(this, [this](const auto &, const QuickSaleCategoryState &now) { render(now); });
    render(m_cubit->state());
}

void QuickSaleCategoryView::render(const QuickSaleCategoryState &state)
{
    if (!m_faces) {
        // A view made without the store's root shows a state given to it.
        while (QLayoutItem *item = layout()->takeAt(0)) {
            // A layout item does not own its widget, so both have to be deleted.
            delete item->widget();
            delete item;
        }
        m_faces = new QStackedWidget;
        layout()->addWidget(m_faces);
    }
    while (m_faces->count() > 0) {
        QWidget *old = m_faces->widget(0);
        m_faces->removeWidget(old);
        // Deleted later, not at once: a press on a tile or on the back button of this page can
        // change the state and lead here while that widget's handler is still on the stack.
        old->deleteLater();
    }
    // Pointed into the page just dropped. It is cleared before the early returns below, which
    // build no tiles.
    m_grid = nullptr;
    const AsyncData<Category> &value = state.category;
    if (value.isError()) {
        const QPointer<QuickSaleCategoryCubit> cubit = m_cubit;
        m_faces->addWidget(GlobalErrorWidget::retry(
            [cubit] {
                // Retrying loads the root, even when the category that failed was further down.
                if (cubit)
                    cubit->onInit();
            },
            t().touchQuickSaleCategoryViewError(), { .subtitle = value.error }));
        return;
    }
    // Data kept from an earlier load is not drawn until the state is complete; the second test
    // guards the dereference below.
    if (!value.isComplete() || !value.data) {
        m_faces->addWidget(centredInBox(new GlobalWorkingIndicatorWidget(32)));
        return;
    }
    const Category &category = *value.data;
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The same condition as in onGoBack, so the button appears only where going back leads
    // somewhere.
    if (!category.parentUid.isEmpty()) {
        auto *header = new QHBoxLayout;
        header->setSpacing(12);
        const QPointer<QuickSaleCategoryCubit> cubit = m_cubit;
        header->addWidget(new GlobalButtonSecondary(
            { .label = t().back(), .icon = KitIcon::arrowBack, .touch = true }, [cubit] {
                if (cubit)
                    cubit->onGoBack();
            }));
        auto *name = new QLabel(category.name);
        name->setObjectName(QStringLiteral("quickSaleCategoryName"));
        name->setTextFormat(Qt::PlainText);
        setTextStyle(name, TextStyleRole::titleMedium);
        header->addWidget(name, 1);
        column->addLayout(header);
    }
    // Checked after the header is built, so that an empty child category still offers the way
    // back.
    if (category.categories.isEmpty() && category.products.isEmpty()) {
        column->addWidget(
            centredTextBox(t().noProducts(), QStringLiteral("quickSaleNoProducts")), 1);
        m_faces->addWidget(page);
        return;
    }
    auto *tiles = new QWidget;
    tiles->setObjectName(QStringLiteral("quickSaleTiles"));
    m_grid = tiles;
    auto *wrap = new WrapLayout(tiles);
    for (const ChildCategory &child : category.categories) {
        // The state holder is guarded and the child is captured by value, since the category it
        // comes from is replaced with the next state.
        const QPointer<QuickSaleCategoryCubit> cubit = m_cubit;
        auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
            .body = new GlobalWrapItemBodyQuickSaleCategory(child.name),
            .onPressed = [cubit, child] {
                if (cubit)
                    cubit->onCategorySelected(child);
            } });
        tile->setAccessibleName(child.name);
        tile->setProperty("quickSaleKind", QStringLiteral("category"));
        wrap->addWidget(tile);
    }
    for (const StoreProduct &product : category.products) {
        auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
            .body = new GlobalWrapItemBodyQuickSaleProduct(product),
            .onPressed =
                [this, product] {
                    if (m_onAdd)
                        m_onAdd(product);
                },
            .onInfo =
                [this, product] {
                    if (m_onShow)
                        m_onShow(product);
                } });
        tile->setAccessibleName(product.name);
        tile->setProperty("quickSaleKind", QStringLiteral("product"));
        wrap->addWidget(tile);
    }
    column->addWidget(new GlobalSingleChildScrollViewWidget(tiles, {}), 1);
    m_faces->addWidget(page);
}

// ProductsView -----------------------------------------------------------------------

ProductsView::ProductsView(SaleCubit &sale, ProductRepository &products,
    StoreProductInfinitePaginationSearchCubit *search, QuickSaleCategoryCubit *quickSale,
    QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_products(products)
    , m_search(search)
{
    setObjectName(QStringLiteral("touchProductsView"));
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> holder(&sale);
    // Shared by tiles and rows, with quantity 1 for both. Tiles pass no filter; rows pass the
    // search they were found with.
    auto add = [self, holder](StoreProduct product, std::optional<StoreProductSearch> filter) {
        if (self && holder)
            startFlow(
                self, onAddProductToOrder(self, holder, std::move(filter), std::move(product), 1));
    };
    auto show = [self](StoreProduct product) {
        if (self)
            startFlow(self, openSaleProductCard(self, product.productUid, std::nullopt));
    };
    const QPointer<StoreProductInfinitePaginationSearchCubit> cubit(search);
    InfinitePaginationListViewArgs args;
    args.hintText = t().touchModeProductSearchHintText();
    args.noResultsText = t().noProductsFound();
    args.resetOnSearchCleared = true;
    args.onFilterPressed = [self, cubit] {
        if (self && cubit)
            startFlow(self, openSaleProductFilter(self, cubit));
    };
    args.onSubmitted = [this](const QString &input) { submit(input); };
    // The tiles are shown first, so no results are fetched before there is something to search
    // for.
    args.fetchFirstPageOnInit = false;
    // Rows of one kind of product body are measured once, each kind apart.
    args.rowKind = [cubit](int row) {
        // Rows outside the loaded items fall back to kind 0. The cost price switch is part of the
        // kind because it changes what a row's body shows.
        if (!cubit)
            return 0;
        const auto &items = cubit->state().result.items;
        if (row < 0 || row >= items.size())
            return 0;
        return GlobalListItemBodyProduct::layoutKind(items[row],
            StoreProductSearchView::rowProperties(items[row], {}), cubit->displayCostPrice());
    };
    // The list takes ownership of the state holder here. The raw pointer is still used below,
    // which holds only as long as m_list lives; the closures use the guarded copy instead.
    m_list = makeInfinitePaginationListView(
        std::unique_ptr<StoreProductInfinitePaginationSearchCubit>(search), std::move(args),
        [cubit, add, show](const InfinitePaginationItemBuilderData<StoreProduct> &row) {
            const StoreProduct product = row.item;
            GlobalListItem::Args item;
            item.body = new GlobalListItemBodyProduct(product,
                StoreProductSearchView::rowProperties(product, {}),
                cubit && cubit->displayCostPrice());
            item.copyText = product.sku;
            item.copyLabel = t().sku();
            // The filter is read when the row is tapped, not when it is built, so it is the one in
            // force at that moment.
            auto addIt = [cubit, add, product] {
                std::optional<StoreProductSearch> filter;
                if (cubit)
                    filter = cubit->state().filter.toStoreProductSearch(cubit->state().searchText);
                add(product, filter);
            };
            item.onTap = addIt;
            item.actions = { GlobalListItemAction::add(addIt),
                GlobalListItemAction::show([show, product] { show(product); }) };
            return new GlobalListItem(std::move(item));
        },
        {}, this);

    // Under the search row: the details switch (while searching) and the
    // exact-match option.
    auto *options = new QWidget;
    options->setObjectName(QStringLiteral("productSearchOptions"));
    auto *optionsRow = new QHBoxLayout(options);
    optionsRow->setContentsMargins(0, 0, 0, 0);
    optionsRow->setSpacing(20);
    auto *detailsLabel = new QLabel(t().showDetails());
    // The callback ignores the switch's own value and toggles the state holder. The
    // displayCostPriceChanged handler below then sets the switch from there, so the two agree.
    m_details = new GlobalTouchSwitchWidget(
        [cubit](bool) {
            if (cubit)
                cubit->onToggleDisplayCostPrice();
        },
        false, true, detailsLabel);
    m_details->setAccessibleName(t().showDetails());
    optionsRow->addWidget(m_details);
    // The initial tick has to match the initial value of m_addWhenExactMatch, since onChanged only
    // reports later changes.
    m_exactMatch = new GlobalCheckboxWidget({ .label = t().touchModeProductSearchAddExactMatch(),
        .value = true,
        .onChanged = [this](bool on) { m_addWhenExactMatch = on; } });
    optionsRow->addWidget(m_exactMatch);
    optionsRow->addStretch();
    // Relies on the list's layout being a QVBoxLayout with the search row as its first entry;
    // index 1 puts the options directly below it.
    auto *listColumn = qobject_cast<QVBoxLayout *>(m_list->layout());
    listColumn->insertWidget(1, options);

    m_quickSale = new QuickSaleCategoryView(
        quickSale, [add](StoreProduct product) { add(std::move(product), std::nullopt); }, show);
    // Placed right before the results body with stretch 1. The two share the space, as renderBody
    // shows one and hides the other.
    listColumn->insertWidget(listColumn->indexOf(m_list->body()), m_quickSale, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_list);
    connect(
        search, &StoreProductInfinitePaginationSearchCubit::displayCostPriceChanged, this, [this] {
            m_details->setValue(m_search && m_search->displayCostPrice());
            if (auto *rows = m_list->body()->rows()) {
                // Row widgets already made carry the old cost price setting in their bodies, so
                // they are dropped and built anew on the repaint.
                rows->dropRowWidgets();
                rows->viewport()->update();
            }
        });
    search->listen(this, [this](const auto &previous, const auto &current) {
        // Only the step from "abc" to "" empties the field. A change that leaves the search text
        // empty, such as another filter, does not touch what is being typed.
        if (!previous.searchText.isEmpty() && current.searchText.isEmpty())
            searchField()->setText(QString());
        renderBody();
    });
    // Comes last because renderBody uses the list, the tiles and the switch without null checks.
    renderBody();
}

GlobalTextFieldSearchWidget *ProductsView::searchField() const
{
    return m_list->searchField();
}

// The exact-match box is left alone here: it works on submitted text and is of use over the tiles
// too.
void ProductsView::renderBody()
{
    const bool searching = m_search && !m_search->state().searchText.isEmpty();
    m_quickSale->setVisible(!searching);
    m_list->body()->setVisible(searching);
    m_details->setVisible(searching);
    m_searching = searching;
}

void ProductsView::submit(const QString &input)
{
    startFlow(this, submitSteps(this, &m_sale, m_search, &m_products, input, m_addWhenExactMatch));
}
