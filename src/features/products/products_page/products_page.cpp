/*
 * Shows the store's products in a StoreProductSearchView and gives its rows their actions.
 * buildProductActions makes the actions of one row; a press starts a coroutine through startFlow,
 * which opens the matching dialog and waits for it. The variants dialog is handed the same
 * builder, so its rows act like those of the page. The closures copy the context, or the
 * repositories out of it, but these copies still refer to the same repository objects, which must
 * outlive the page and its dialogs.
 */
#include "features/products/products_page/products_page.h"

#include "data/models/products/product_model.h"
#include "data/support/flows/start_flow.h"
#include "features/products/label_print/product_label_print_dialog.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/products/stock_adjustment/product_stock_adjustment_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

StoreProductFilterRepositories filterRepositories(const ProductsPageContext &c)
{
    return { c.repositories.products, c.suppliers, c.repositories.warehouses };
}

// The cubit comes from the view the button was pressed in, so one opener serves both the page and
// the variants dialog.
std::function<void(StoreProductSearchView *)> filterOpener(ProductsPageContext c)
{
    return [c](StoreProductSearchView *view) {
        startFlow(
            view, StoreProductSearchFilterDialog::open(view, view->cubit(), filterRepositories(c)));
    };
}

// The uid and the repositories come by value because the coroutine stays suspended while the card
// is open, and a reference to the caller's data could dangle by then.
QCoro::Task<> showCard(QWidget *context, ProductRepositories repositories, QString productUid)
{
    co_await ProductInfoDialog::open(context, std::move(productUid), repositories);
}

QCoro::Task<> adjustStock(QWidget *context, ProductsPageContext c, StoreProduct product)
{
    // The view can be destroyed while the dialog waits. The guard then turns null, qobject_cast
    // gives null for it, and the refresh is skipped, as it is for a context that is no search
    // view.
    QPointer<QWidget> guard(context);
    co_await ProductStockAdjustmentDialog::open(context, Product::fromStoreProduct(product),
        { c.repositories.stock, c.repositories.warehouses, c.stores }, c.tenantUser);
    // Whatever the answer: the list shows the stock as it is now.
    if (auto *view = qobject_cast<StoreProductSearchView *>(guard.data()))
        view->cubit()->onRefreshResults(false);
}

QCoro::Task<> showVariants(QWidget *context, ProductsPageContext c, StoreProduct product)
{
    std::optional<StoreProductSearchFilter> current;
    // The variants filter starts from what the list is filtered by now. For a context that is no
    // search view, current stays empty.
    if (auto *view = qobject_cast<StoreProductSearchView *>(context))
        current = view->cubit()->state().filter;
    StoreProductSearchDialogOptions options;
    options.visibleProductVariantPropertyUids = product.requiredVariantPropertyUids;
    options.onFilterPressed = filterOpener(c);
    auto picked = openStoreProductSearchDialog(context, c.repositories.products, t().variants(),
        StoreProductSearchFilter::variants(
            current, product.variantProductUids, shared_device::store().storeUid),
        buildProductActions(c), options);
    // The pick is awaited but not used; the work is done by the row actions handed over above.
    co_await std::move(picked);
}

QCoro::Task<> labelPrinterMissing(QWidget *context)
{
    // The print button of the row the action came from (its key or its
    // press leaves the focus in that row), else that row, else the list.
    QWidget *anchor = context;
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        auto *row = qobject_cast<GlobalListItem *>(w);
        // A focused row outside context must not become the anchor, so the walk goes on past it.
        // With no focus, or no row of this list above it, the anchor stays context.
        if (!row || !context->isAncestorOf(row))
            continue;
        anchor = row;
        for (GlobalButtonBody *button : row->actionButtons()) {
            // Only the start of the accessible name is compared, so text after the label does not
            // matter.
            if (button->accessibleName().startsWith(t().label()))
                anchor = button;
        }
        break;
    }
    co_await showGlobalPopover<bool>(
        anchor,
        [](std::function<void(bool)>) -> QWidget * {
            auto *text = new QLabel(t().barcodePrinterNotConfigured());
            text->setObjectName(QStringLiteral("labelPrinterMissing"));
            text->setTextFormat(Qt::PlainText);
            text->setAlignment(Qt::AlignCenter);
            text->setContentsMargins(16, 12, 16, 12);
            setTextStyle(text, TextStyleRole::bodyMedium);
            return text;
        },
        PopoverDirection::top);
}

QCoro::Task<> printLabel(QWidget *context, ProductsPageContext c, StoreProduct product)
{
    // An unset hasLabelPrinter counts as no printer. It is tested first because calling an empty
    // std::function throws.
    if (!c.hasLabelPrinter || !c.hasLabelPrinter()) {
        co_await labelPrinterMissing(context);
        co_return;
    }
    // All three are dereferenced just below; if one is null the action ends without opening a
    // dialog.
    if (!c.config || !c.peripherals || !c.printers)
        co_return;
    const LabelPrintDialogRepositories repositories { { *c.config, *c.peripherals, *c.printers,
                                                          c.repositories.products },
        c.repositories.warehouses, c.repositories.stock, c.suppliers };
    // A configurable product with three variants is passed on as three uids and no product list.
    // Everything else, a configurable product without variants included, goes in as a single
    // LabelPrintProduct.
    if (product.isConfigurable() && product.hasVariants())
        co_await ProductLabelPrintDialog::open(
            context, repositories, std::nullopt, product.variantProductUids);
    else
        co_await ProductLabelPrintDialog::open(context, repositories,
            QList<LabelPrintProduct> {
                LabelPrintProduct::fromProduct(Product::fromStoreProduct(product)) });
}

// The stock adjustment's key: the row's action binds it and the list's
// hints show it, from this one entry.
constexpr ShortcutConfig stockAdjustmentKey = ShortcutsHelper::custom(Qt::Key_U, true);

} // namespace

StoreProductSearchView::ItemActionsBuilder buildProductActions(ProductsPageContext c)
{
    return [c](QWidget *context, const StoreProduct &product) {
        QList<GlobalListItemAction> actions;
        const ProductRepositories repositories = c.repositories;
        // The action runs later, when the product reference may be gone, so the uid is copied now.
        const QString uid = product.productUid;
        actions << GlobalListItemAction::show([context, repositories, uid] {
            startFlow(context, showCard(context, repositories, uid));
        });
        const ShortcutConfig u = stockAdjustmentKey;
        // Both branches bind the same key, so a row must get exactly one of them.
        if (!product.isConfigurable()) {
            GlobalListItemAction stock;
            stock.label = t().stockButtonLabelProductList();
            stock.icon = KitIcon::inventory2;
            stock.shortcut = u;
            // A product without stock keeps the action, greyed out, and the tooltip gives the
            // reason.
            stock.disabled = !product.isStock();
            if (stock.disabled)
                stock.tooltip = t().productTypeNoStock();
            stock.onPressed
                = [context, c, product] { startFlow(context, adjustStock(context, c, product)); };
            actions << stock;
        } else {
            GlobalListItemAction variants;
            variants.label = t().showVariants();
            variants.icon = KitIcon::list;
            variants.shortcut = u;
            variants.disabled = !product.hasVariants();
            if (variants.disabled)
                variants.tooltip = t().noVariantsAvailableDialogText();
            variants.onPressed
                = [context, c, product] { startFlow(context, showVariants(context, c, product)); };
            actions << variants;
        }
        GlobalListItemAction label;
        label.label = t().label();
        label.icon = KitIcon::print;
        label.shortcut = ShortcutsHelper::defined().print;
        label.onPressed
            = [context, c, product] { startFlow(context, printLabel(context, c, product)); };
        actions << label;
        return actions;
    };
}

ProductsPage::ProductsPage(ProductsPageContext context, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("productsPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QList<QPair<ShortcutConfig, QString>> hints {
        { ShortcutsHelper::defined().showDetails, t().showMore() },
        { stockAdjustmentKey, t().stockAdjustment() },
    };
    // Asked once here, for the hint alone; printLabel asks again at each press.
    if (context.hasLabelPrinter && context.hasLabelPrinter())
        hints << qMakePair(ShortcutsHelper::defined().print, t().printLabel());
    m_view = new StoreProductSearchView(context.repositories.products,
        { .filter = StoreProductSearchFilter::productsPage(),
            .itemActionsBuilder = buildProductActions(context),
            .sortBy = QStringLiteral("name"),
            .itemShortcutHints = hints,
            .onFilterPressed = filterOpener(context) });
    // Adding the view to the page's layout makes the page its parent, and so its owner.
    column->addWidget(m_view);
}
