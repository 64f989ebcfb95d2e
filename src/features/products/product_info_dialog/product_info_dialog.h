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
#include "features/products/product_links.h"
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
