#include "features/products/search/product_search_dialogs.h"

#include "data/support/cubit/cubit.h"
#include "ui/dialogs/global_dialog.h"

namespace {

const char *const kSharedProperty = "productPickerSharedStateHolders";

GlobalDialog *pickerAround(QWidget *context)
{
    for (QWidget *w = context; w; w = w->parentWidget()) {
        if (auto *dialog = qobject_cast<GlobalDialog *>(w))
            return dialog;
    }
    return nullptr;
}

template <class T> void closeWith(QWidget *context, T value)
{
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
    args.width = fillWindow ? std::nullopt : width;
    args.height = fillWindow ? std::nullopt : height;
    args.fullWidth = fillWindow || !width;
    args.fullHeight = fillWindow || !height;
    auto *dialog = new GlobalDialog(std::move(args), context);
    QList<QPointer<CubitBase>> kept;
    for (CubitBase *holder : shared)
        kept << QPointer<CubitBase>(holder);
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
