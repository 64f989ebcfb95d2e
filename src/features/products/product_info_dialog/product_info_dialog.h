#pragma once
// The product card: one product of the signed-in user's store in vertical
// tabs (overview, description, media, properties, package components,
// stock per store, serial numbers, reservations, purchase orders, the five
// kinds of linked products and subsidies). The loading overlay shows while
// it loads, a warning with a retry when that failed. The cost price shows
// only while C is held or the pointer presses on it.
//
//   co_await ProductInfoDialog::open(this, product.productUid, repositories);
//   co_await ProductInfoDialog::open(this, uid, repositories,
//       { .inSaleContext = true, .parentOrderItem = line });

#include "data/models/orders/order_item_model.h"
#include "features/products/product_repositories.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <optional>

class GlobalTabViewWidget;
class ProductInfoCubit;
struct StoreProduct;
enum class ProductInfoTabENUM;
enum class ProductLinkTypeENUM;

struct ProductInfoDialogOptions {
    bool inSaleContext = false;
    std::optional<OrderItem> parentOrderItem = {};
};

// What the card needs of screens of other features, installed by the shell.
namespace ProductCardOpeners {
// Adds a linked product to the open sale order (as an add-on of the parent
// line for insurance and service links); reports its own failures.
using AddonAdder = std::function<QCoro::Task<>(QWidget *context, ProductLinkTypeENUM linkType,
    std::optional<OrderItem> parentOrderItem, QString productUid)>;
// The searchable list a tab embeds for the product: onRefocusTabBar hands
// the focus back to the card's tab bar, onChanged tells that an order was
// changed from the list (the tab's count is counted again).
using EmbeddedSearch = std::function<QWidget *(const StoreProduct &product,
    std::function<void()> onRefocusTabBar, std::function<void()> onChanged)>;

void setAddonAdder(AddonAdder adder);
const AddonAdder &addonAdder();
// The purchase orders of the product (the purchase-order search).
void setPurchaseOrderSearch(EmbeddedSearch search);
const EmbeddedSearch &purchaseOrderSearch();
// The orders that reserve the product (the order search).
void setReservationSearch(EmbeddedSearch search);
const EmbeddedSearch &reservationSearch();
} // namespace ProductCardOpeners

class ProductInfoDialog final : public GlobalDialog {
    Q_OBJECT
public:
    // The card over a loaded product; the state holder stays the caller's.
    ProductInfoDialog(ProductInfoCubit *cubit, ProductRepositories repositories,
        ProductInfoDialogOptions options, QWidget *parent = nullptr);

    // Loads the product with the signed-in user's store and shows the card
    // (or the failure with a retry); completes when it closes.
    static QCoro::Task<> open(QWidget *context, QString productUid,
        ProductRepositories repositories, ProductInfoDialogOptions options = {});
    // The warning shown when the load failed; true when retry was pressed.
    static GlobalDialog *buildErrorDialog(QWidget *context, const QString &message);

    bool isCostPriceRevealed() const { return m_costPriceRevealed; }
    void setCostPriceRevealed(bool value);
    GlobalTabViewWidget *tabView() const { return m_tabs; }
    ProductInfoTabENUM currentTab() const;
    // Whether the focus is inside the shown tab's content.
    bool activeTabHasFocus() const;
    void refocusTabBar();

private:
    void buildTabs();
    void onTabChanged(int index);
    void onEnterTab(int index);
    QWidget *buildTabView(ProductInfoTabENUM tab);

    ProductInfoCubit *m_cubit;
    ProductRepositories m_repositories;
    ProductInfoDialogOptions m_options;
    QWidget *m_body = nullptr;
    GlobalTabViewWidget *m_tabs = nullptr;
    QList<QPointer<QWidget>> m_views;
    bool m_costPriceRevealed = false;
    int m_countsSeen = 0;
};
