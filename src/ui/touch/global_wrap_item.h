#pragma once
// The large tiles of the touch layout's wrapping grids: quick-sale
// categories and products, features, add-ons of a line, services. A tile is
// a fixed-size card holding one body; it may show an information button in
// its top-right corner (also the activator with I) and, when selectable, a
// check box or radio mark in its top-left corner (Space presses it then).
//
//   auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
//       .body = new GlobalWrapItemBodyQuickSaleProduct(product),
//       .onPressed = [this, product] { add(product); } });

#include "ui/icons/kit_icons.h"
#include "ui/widgets/kit_pressable.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

struct OrderItemAddon;
struct StoreProduct;

enum class WrapItemTypeENUM { feature, quickSale, orderItemAddon, storeProduct };
enum class SelectionTypeENUM { checkbox, radio };

// The card's size by its kind.
QSize wrapItemSize(WrapItemTypeENUM type);

class GlobalWrapItem : public KitPressable {
    Q_OBJECT
public:
    struct Args {
        WrapItemTypeENUM type = WrapItemTypeENUM::feature;
        QWidget *body = nullptr;
        std::function<void()> onPressed = {};
        bool autofocus = false;
        std::function<void()> onInfo = {}; // shows the information button
        std::optional<bool> selected = std::nullopt; // present: selectable
        SelectionTypeENUM selectionType = SelectionTypeENUM::checkbox;
    };
    explicit GlobalWrapItem(Args args, QWidget *parent = nullptr);

    QSize cardSize() const { return m_card; }
    QAbstractButton *infoButton() const { return m_info; }
    bool isSelectable() const { return m_args.selected.has_value(); }
    bool isSelected() const { return m_args.selected.value_or(false); }
    void setSelected(std::optional<bool> selected);
    bool showsFocusRing() const { return hasFocus(); }
    // The press highlight's opacity over the card: 0.24 pressed, 0.08 hovered.
    double highlightOpacity() const;

    // The focus ring lies 2 outside the card with 2 between.
    static constexpr int kRingSpace = 4;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRectF cardRect() const;

    Args m_args;
    QSize m_card;
    QAbstractButton *m_info = nullptr;
    bool m_shownOnce = false;
};

// The bodies, one per kind of tile.
class GlobalWrapItemBodyFeature : public QWidget {
    Q_OBJECT
public:
    GlobalWrapItemBodyFeature(
        const QString &title, const QString &subtitle, KitIcon icon, QWidget *parent = nullptr);
};

class GlobalWrapItemBodyOrderItemAddon : public QWidget {
    Q_OBJECT
public:
    explicit GlobalWrapItemBodyOrderItemAddon(
        const OrderItemAddon &addon, QWidget *parent = nullptr);
};

class GlobalWrapItemBodyQuickSaleCategory : public QWidget {
    Q_OBJECT
public:
    explicit GlobalWrapItemBodyQuickSaleCategory(const QString &name, QWidget *parent = nullptr);
};

class GlobalWrapItemBodyQuickSaleProduct : public QWidget {
    Q_OBJECT
public:
    explicit GlobalWrapItemBodyQuickSaleProduct(
        const StoreProduct &product, QWidget *parent = nullptr);

    // 2 lines for a product in a campaign, 4 otherwise.
    static int nameLines(const StoreProduct &product);
};

class GlobalWrapItemBodyStoreProduct : public QWidget {
    Q_OBJECT
public:
    explicit GlobalWrapItemBodyStoreProduct(const StoreProduct &product, QWidget *parent = nullptr);
};

// The campaign chip of a store product: its campaign name, and when the
// campaign price is above 0, ":" and the price semi-bold; one line.
QWidget *storeProductCampaignInfoChip(const StoreProduct &product, QWidget *parent = nullptr);
