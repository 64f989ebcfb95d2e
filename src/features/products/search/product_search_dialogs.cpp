/*
 * Builds the product pickers and makes each one awaitable: an open function packs its arguments
 * into view args, a build function puts the view in a dialog, and the coroutine waits for the
 * choice. The choice travels the other way, from an action up the widget parents to the nearest
 * dialog, which is closed with it. The single pickers await one product and the select pickers a
 * list, hence the two families of closing functions. The caller's state holders ride along as a
 * property of the dialog and are found by the same climb.
 */
#include "features/products/search/product_search_dialogs.h"

#include "data/support/cubit/cubit.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/products/search/filters/product_search_filter.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"

#include <QScreen>

namespace {

// Written by frame and read by sharedStateHolders; the lookup finds nothing unless both use this
// same key.
const char *const kSharedProperty = "productPickerSharedStateHolders";

GlobalDialog *pickerAround(QWidget *context)
{
    // The climb starts at the context itself and stops at the first dialog, so with one picker
    // opened from inside another the inner one is found. A null context gives nullptr.
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<GlobalDialog *>(w))
            return dialog;
    }
    return nullptr;
}

template <class T> void closeWith(QWidget *context, T value)
{
    // Without a dialog around the context the value is dropped and nothing happens, so an action
    // may also run in a view that stands outside a picker.
    if (auto *dialog = pickerAround(context))
        dialog->closeWith(std::move(value));
}

GlobalDialog *frame(QWidget *context, const QString &title, QWidget *content,
    std::optional<int> width, std::optional<int> height, bool fillWindow,
    const QList<CubitBase *> &shared)
{
    GlobalDialogArgs args;
    args.title = title;
    args.content = content;
    args.contentPadding = { 20, 20, 20, 20 };
    // A size left out means full extent in that direction: width 1000 without a height gives a
    // dialog 1000 wide and of full height. fillWindow overrules both sizes, even when the caller
    // set them.
    args.width = fillWindow ? std::nullopt : width;
    args.height = fillWindow ? std::nullopt : height;
    args.fullWidth = fillWindow || !width;
    args.fullHeight = fillWindow || !height;
    auto *dialog = new GlobalDialog(std::move(args), context);
    // The holders stay the caller's and may be destroyed while the dialog is open; a QPointer then
    // turns null instead of dangling. Readers have to check each entry.
    QList<QPointer<CubitBase>> kept;
    for (CubitBase *holder : shared)
        kept << QPointer<CubitBase>(holder);
    // Set for an empty list too. That still makes a valid property, so a lookup from inside this
    // dialog ends here and does not climb on to the holders of an outer picker.
    dialog->setProperty(kSharedProperty, QVariant::fromValue(kept));
    return dialog;
}

} // namespace

void closeProductPicker(QWidget *context, const StoreProduct &product)
{
    closeWith(context, product);
}

void closeProductPicker(QWidget *context, const Product &product)
{
    closeWith(context, product);
}

void closeProductPickerWith(QWidget *context, const QList<StoreProduct> &products)
{
    closeWith(context, products);
}

void closeProductPickerWith(QWidget *context, const QList<Product> &products)
{
    closeWith(context, products);
}

QList<QPointer<CubitBase>> sharedStateHolders(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget()) {
        // A widget without the property yields an invalid QVariant, which sends the climb on to
        // its parent; this is how a dialog with no holders differs from a widget that is no picker
        // at all.
        const QVariant held = w->property(kSharedProperty);
        if (held.isValid())
            return held.value<QList<QPointer<CubitBase>>>();
    }
    return {};
}

GlobalDialog *buildStoreProductSearchDialog(QWidget *context, ProductRepository &repository,
    QString title, StoreProductSearchView::Args viewArgs, StoreProductSearchDialogOptions options,
    bool fillWindow)
{
    // The frame pads its content by 20 on each side, so insets set by the caller are discarded
    // here.
    viewArgs.insets = {};
    auto *view = new StoreProductSearchView(repository, std::move(viewArgs));
    auto *dialog = frame(context, title, view, options.dialogWidth, options.dialogHeight,
        fillWindow, options.sharedStateHolders);
    dialog->setObjectName(QStringLiteral("storeProductSearchDialog"));
    return dialog;
}

GlobalDialog *buildProductSearchDialog(QWidget *context, ProductRepository &repository,
    QString title, ProductSearchView::Args viewArgs, ProductSearchDialogOptions options,
    bool fillWindow)
{
    auto *view = new ProductSearchView(repository, std::move(viewArgs));
    auto *dialog = frame(context, title, view, options.dialogWidth, options.dialogHeight,
        fillWindow, options.sharedStateHolders);
    dialog->setObjectName(QStringLiteral("productSearchDialog"));
    return dialog;
}

QCoro::Task<std::optional<StoreProduct>> openStoreProductSearchDialog(QWidget *context,
    ProductRepository &repository, QString title, StoreProductSearchFilter filter,
    StoreProductSearchView::ItemActionsBuilder itemActionsBuilder,
    StoreProductSearchDialogOptions options)
{
    // The options have two readers: the view takes its search, row and action settings here, and
    // the build function below takes the size and the state holders.
    StoreProductSearchView::Args view { .filter = std::move(filter),
        .itemActionsBuilder = std::move(itemActionsBuilder),
        .initialSearchText = options.initialSearchText,
        .itemShortcutHints = options.itemShortcutHints,
        .visibleProductVariantPropertyUids = options.visibleProductVariantPropertyUids,
        .overrideItemBuilder = options.overrideItemBuilder,
        .itemTrailingBuilder = options.itemTrailingBuilder,
        .actions = options.actions,
        .onFilterPressed = options.onFilterPressed };
    auto *dialog = buildStoreProductSearchDialog(
        context, repository, std::move(title), std::move(view), options, false);
    co_return co_await GlobalDialog::awaitResult<StoreProduct>(dialog);
}

QCoro::Task<std::optional<QList<StoreProduct>>> openStoreProductSearchSelectDialog(QWidget *context,
    ProductRepository &repository, QString title, QList<QString> unselectableProductUids,
    StoreProductSearchFilter filter, std::function<void(StoreProductSearchView *)> onFilterPressed,
    std::function<QList<QWidget *>(StoreProductSearchView *)> selectionActions)
{
    // No itemActionsBuilder is set, so the choice is made with the rows' check boxes, and one of
    // the selectionActions has to end the picker through closeProductPickerWith.
    StoreProductSearchView::Args view { .filter = std::move(filter),
        .selectionActions = std::move(selectionActions),
        .onFilterPressed = std::move(onFilterPressed),
        .unselectableProductUids = std::move(unselectableProductUids),
        .selectionMode = true };
    auto *dialog = buildStoreProductSearchDialog(
        context, repository, std::move(title), std::move(view), {}, true);
    co_return co_await GlobalDialog::awaitResult<QList<StoreProduct>>(dialog);
}

QCoro::Task<std::optional<Product>> openProductSearchDialog(QWidget *context,
    ProductRepository &repository, ProductSearchFilter filter,
    ProductSearchView::ItemActionsBuilder itemActionsBuilder, QString title,
    ProductSearchDialogOptions options)
{
    ProductSearchView::Args view { .filter = std::move(filter),
        .itemActionsBuilder = std::move(itemActionsBuilder),
        .additionalColumnsBuilder = options.additionalColumnsBuilder };
    auto *dialog = buildProductSearchDialog(
        context, repository, std::move(title), std::move(view), options, false);
    co_return co_await GlobalDialog::awaitResult<Product>(dialog);
}

QCoro::Task<std::optional<QList<Product>>> openProductSearchSelectDialog(QWidget *context,
    ProductRepository &repository,
    std::function<QList<ProductSearchColumn>(QWidget *)> additionalColumnsBuilder,
    QList<QString> unselectableProductUids,
    ProductSearchView::ItemActionsBuilder itemActionsBuilder,
    std::function<QList<QWidget *>(ProductSearchView *)> selectionActions, QString title)
{
    // The filter is fixed here and not a parameter, so callers can narrow the choice only by
    // naming unselectable products.
    ProductSearchView::Args view { .filter = ProductSearchFilter::orderSearchFilter(),
        .itemActionsBuilder = std::move(itemActionsBuilder),
        .additionalColumnsBuilder = std::move(additionalColumnsBuilder),
        .selectionActions = std::move(selectionActions),
        .selectionMode = true,
        .unselectableProductUids = std::move(unselectableProductUids) };
    auto *dialog = buildProductSearchDialog(
        context, repository, std::move(title), std::move(view), {}, true);
    co_return co_await GlobalDialog::awaitResult<QList<Product>>(dialog);
}

namespace {

// The variants picker closes the outer picker itself, so the outer one
// answers with the variant and not with the product it was opened from.
QCoro::Task<> pickCatalogueVariant(
    QPointer<QWidget> context, Product product, ProductRepository *products)
{
    if (!context)
        co_return;
    ProductSearchDialogOptions options;
    options.dialogWidth = 1000;
    // Takes 60 percent of the usable screen height, so 1000 gives 600. Without a screen the height
    // stays unset, and frame then makes the dialog full height.
    if (const QScreen *screen = context->screen())
        options.dialogHeight = int(screen->availableGeometry().height() * 0.6);
    auto search = openProductSearchDialog(
        context, *products,
        ProductSearchFilter::orderSearchFilterVariants(product.variantProductUids),
        [](QWidget *variantContext, const Product &variant, std::function<void()>) {
            QPointer<QWidget> where(variantContext);
            // Starting from a context inside the variants picker, the climb meets that picker
            // first, so this ends the inner dialog only. The outer one is closed after the wait
            // below.
            return QList { GlobalListItemAction::select([where, variant] {
                if (where)
                    closeProductPicker(where, variant);
            }) };
        },
        t().selectVariant(), options);
    const auto variant = co_await std::move(search);
    // The outer picker may have gone while the inner one was open, so the context is checked
    // again. If no variant was chosen the outer picker stays open and another product can be
    // taken.
    if (variant && context)
        closeProductPicker(context, *variant);
}

} // namespace

QCoro::Task<std::optional<Product>> openProductOrVariantSearch(
    QWidget *context, ProductRepository *products, QString title)
{
    if (!context || !products)
        co_return std::nullopt;
    auto search = openProductSearchDialog(
        context, *products, ProductSearchFilter::orderSearchFilter(),
        [products](QWidget *pickerContext, const Product &product, std::function<void()>) {
            QPointer<QWidget> where(pickerContext);
            // products is captured as a plain pointer, so the repository must outlive this picker
            // and the variants picker opened from it. The row's context is guarded because it can
            // vanish before the action runs.
            return QList { GlobalListItemAction::select([where, product, products] {
                if (!where)
                    return;
                // A product without variants is the answer at once. One with two variant uids
                // starts a second picker over those two, while this one stays open and waits for
                // its result.
                if (product.variantProductUids.isEmpty())
                    closeProductPicker(where, product);
                else
                    startFlow(where, pickCatalogueVariant(where, product, products));
            }) };
        },
        std::move(title));
    co_return co_await std::move(search);
}
