#pragma once
// The body of a product row wherever products are listed: image, name, SKU,
// variant and package marks, chosen property values, the stock of every
// warehouse with what is reserved and on order, GTINs, campaign and subsidy
// marks, and the price with the margin when asked for.

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

struct ProductProperty;
struct StoreProduct;
struct StoreProductWarehouseStockDetailsSchema;
class QAbstractScrollArea;

// The store's own warehouse first, then the central warehouse, then the rest
// by name.
QList<StoreProductWarehouseStockDetailsSchema> sortedWarehouseStock(
    QList<StoreProductWarehouseStockDetailsSchema> lines, const QString &storeWarehouseUid,
    const std::optional<QString> &centralWarehouseUid);

class GlobalListItemBodyProduct : public QWidget {
    Q_OBJECT
public:
    GlobalListItemBodyProduct(const StoreProduct &product, const QList<ProductProperty> &properties,
        bool showGrossProfit, QWidget *parent = nullptr);

    // Which of the body's lines and chips show for the product: bodies of one
    // kind are of one height, so a long list measures one row of each kind
    // (a product with a location label or GTINs has a taller stock box than
    // one without).
    static int layoutKind(const StoreProduct &product, const QList<ProductProperty> &properties,
        bool showGrossProfit);
    // The price shown: the store's for a product read from the store, else
    // the recommended price.
    static qint64 shownPrice(const StoreProduct &product);
    bool showsStock() const { return m_stock; }
    bool showsMargin() const { return m_margin; }
    // The warehouse names of the stock strip, in order.
    QStringList stockWarehouses() const { return m_warehouses; }
    // The warehouse chips' sideways-scrolling strip, when stock shows.
    QAbstractScrollArea *stockStrip() const { return m_stockStrip; }

private:
    bool m_stock = false;
    bool m_margin = false;
    QStringList m_warehouses;
    QAbstractScrollArea *m_stockStrip = nullptr;
};
