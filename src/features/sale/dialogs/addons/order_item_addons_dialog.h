#pragma once
// The add-ons of one line of the open order, in up to three sections:
// insurance (one at most, radio marks), accessories and services (check
// marks), each a row of tiles. Enter, Space or a click chooses a tile, the
// activator with I opens its product card, arrow up and down move between
// the sections and the Confirm button, whose caption counts the choices.
// The dialog returns the choice on Confirm (also the activator with Enter)
// and adds nothing itself; any other close returns none.
//
//   const auto chosen = co_await OrderItemAddonsDialog::open(this, orders, line, order);

#include "features/sale/dialogs/addons/order_item_addons_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

class GlobalButtonPrimary;
class GlobalWrapItem;
class QVBoxLayout;
struct Order;

class OrderItemAddonsDialog : public GlobalDialog {
    Q_OBJECT
public:
    // `order` is the sale's open order, whose line this is.
    OrderItemAddonsDialog(
        OrderRepository &orders, OrderItem item, const Order &order, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<OrderItemAddonsDialogResult>> open(
        QWidget *context, OrderRepository &orders, OrderItem item, Order order);

    OrderItemAddonsCubit *cubit() const { return m_cubit; }
    // Draws the state (the state holder's, or any other for a render); the
    // sections are built again only when the add-ons offered changed.
    void render(const OrderItemAddonsState &state);

private:
    enum class Section { insurance, accessories, services };
    struct Tile {
        Section section;
        OrderItemAddon addon;
        GlobalWrapItem *item;
    };

    void rebuildBody(const OrderItemAddonsState &state);
    QWidget *section(
        Section which, const QString &title, const QList<OrderItemAddon> &addons, bool focusFirst);
    bool isChosen(Section section, const OrderItemAddon &addon) const;
    void choose(Section section, const OrderItemAddon &addon);
    // The first tile of the section the arrow leads to from `from` (none:
    // the Confirm button); false when it leads nowhere.
    bool moveVertically(std::optional<Section> from, bool down);
    void moveHorizontally(const QWidget *focused, bool forward);
    std::optional<Section> sectionOf(const QWidget *focused) const;

    OrderItemAddonsCubit *m_cubit;
    std::optional<OrderItemAddonsState> m_shownState;
    QVBoxLayout *m_bodyLayout = nullptr;
    QWidget *m_body = nullptr;
    GlobalButtonPrimary *m_confirm = nullptr;
    QList<Tile> m_tiles;
    QList<Section> m_shown;
};
