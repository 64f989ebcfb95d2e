#pragma once
// The four product pickers other screens open: one or several products of
// a store (with its prices and stock), one or several catalogue products.
// A picker ends when one of the caller's actions closes it with its choice
// (closeProductPicker, closeProductPickerWith); closed any other way (Esc,
// F1, the close button) it gives nothing.
//
//   auto picked = co_await openStoreProductSearchDialog(this, repository, title,
//       StoreProductSearchFilter::sale(),
//       [](QWidget *context, const StoreProduct &p) {
//           return QList { GlobalListItemAction::add([=] { closeProductPicker(context, p); }) };
//       });

#include "features/products/search/product_search_view.h"
#include "features/products/search/store_product_search_view.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class CubitBase;
class GlobalDialog;
class ProductRepository;

// Closes the picker around the context with this choice.
void closeProductPicker(QWidget *context, const StoreProduct &product);
void closeProductPicker(QWidget *context, const Product &product);
void closeProductPickerWith(QWidget *context, const QList<StoreProduct> &products);
void closeProductPickerWith(QWidget *context, const QList<Product> &products);

// The caller's state holders handed to a picker, found from inside it.
QList<QPointer<CubitBase>> sharedStateHolders(QWidget *context);

struct StoreProductSearchDialogOptions {
    std::function<QList<QWidget *>(StoreProductSearchView *)> actions = {};
    QList<CubitBase *> sharedStateHolders = {};
    std::optional<int> dialogHeight = {};
    std::optional<int> dialogWidth = {};
    std::optional<QString> initialSearchText = {};
    QList<QPair<ShortcutConfig, QString>> itemShortcutHints = {};
    std::function<void(StoreProductSearchView *)> onFilterPressed = {};
    StoreProductSearchView::ItemBuilder overrideItemBuilder = {};
    std::function<QList<QWidget *>(const StoreProduct &)> itemTrailingBuilder = {};
    QList<QString> visibleProductVariantPropertyUids = {};
};

QCoro::Task<std::optional<StoreProduct>> openStoreProductSearchDialog(QWidget *context,
    ProductRepository &repository, QString title, StoreProductSearchFilter filter,
    StoreProductSearchView::ItemActionsBuilder itemActionsBuilder,
    StoreProductSearchDialogOptions options = {});

QCoro::Task<std::optional<QList<StoreProduct>>> openStoreProductSearchSelectDialog(QWidget *context,
    ProductRepository &repository, QString title, QList<QString> unselectableProductUids,
    StoreProductSearchFilter filter, std::function<void(StoreProductSearchView *)> onFilterPressed,
    std::function<QList<QWidget *>(StoreProductSearchView *)> selectionActions);

struct ProductSearchDialogOptions {
    std::function<QList<ProductSearchColumn>(QWidget *)> additionalColumnsBuilder = {};
    QList<CubitBase *> sharedStateHolders = {};
    std::optional<int> dialogHeight = {};
    std::optional<int> dialogWidth = {};
};

QCoro::Task<std::optional<Product>> openProductSearchDialog(QWidget *context,
    ProductRepository &repository, ProductSearchFilter filter,
    ProductSearchView::ItemActionsBuilder itemActionsBuilder, QString title,
    ProductSearchDialogOptions options = {});

// The catalogue product picker that ends on a variant: a product that has
// variants opens a second picker over its variants, and the variant chosen
// there is the answer. Screens that filter by one sellable product use it.
QCoro::Task<std::optional<Product>> openProductOrVariantSearch(
    QWidget *context, ProductRepository *products, QString title);

QCoro::Task<std::optional<QList<Product>>> openProductSearchSelectDialog(QWidget *context,
    ProductRepository &repository,
    std::function<QList<ProductSearchColumn>(QWidget *)> additionalColumnsBuilder,
    QList<QString> unselectableProductUids,
    ProductSearchView::ItemActionsBuilder itemActionsBuilder,
    std::function<QList<QWidget *>(ProductSearchView *)> selectionActions, QString title);

// The picker frames, not yet shown (for the screens step and tests).
GlobalDialog *buildStoreProductSearchDialog(QWidget *context, ProductRepository &repository,
    QString title, StoreProductSearchView::Args viewArgs, StoreProductSearchDialogOptions options,
    bool fillWindow);
GlobalDialog *buildProductSearchDialog(QWidget *context, ProductRepository &repository,
    QString title, ProductSearchView::Args viewArgs, ProductSearchDialogOptions options,
    bool fillWindow);
