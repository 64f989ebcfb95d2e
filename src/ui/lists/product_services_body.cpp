#include "ui/lists/product_services_body.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/deliveries/service_product_model.h"
#include "data/models/orders/order_item_model.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/touch/global_wrap_item.h"

#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
// Tiles side by side, 8 apart, wrapping onto a new row when the width ends.
class WrapLayout : public QLayout {
public:
    explicit WrapLayout(QWidget *parent)
        : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
    }
    ~WrapLayout() override
    {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override
    {
        QSize size;
        for (const QLayoutItem *item : m_items)
            size = size.expandedTo(item->minimumSize());
        return size;
    }

private:
    static constexpr int kGap = 8;

    int arrange(const QRect &rect, bool place) const
    {
        int x = rect.x();
        int y = rect.y();
        int rowHeight = 0;
        for (QLayoutItem *item : m_items) {
            const QSize hint = item->sizeHint();
            if (x > rect.x() && x + hint.width() > rect.right() + 1) {
                x = rect.x();
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (place)
                item->setGeometry(QRect(QPoint(x, y), hint));
            x += hint.width() + kGap;
            rowHeight = std::max(rowHeight, hint.height());
        }
        return y + rowHeight - rect.y();
    }

    QList<QLayoutItem *> m_items;
};
} // namespace

GlobalListItemBodyOrderDeliveryProductServices::GlobalListItemBodyOrderDeliveryProductServices(
    const OrderDeliveryServiceProduct &serviceProduct, const OrderItem &orderItem,
    std::function<void(const ServiceProduct &)> onServiceToggled,
    const QList<ServiceProduct> &selectedServices,
    std::function<void(const QString &productUid)> onServiceInfo, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new GlobalListItemBodyOrderItemBasic(orderItem));
    auto *tiles = new QWidget;
    auto *wrap = new WrapLayout(tiles);
    // One copy of each action for all tiles, so each tile's lambda copies a pointer.
    const auto toggled = std::make_shared<std::function<void(const ServiceProduct &)>>(
        std::move(onServiceToggled));
    const auto info
        = std::make_shared<std::function<void(const QString &)>>(std::move(onServiceInfo));
    for (const ServiceProductWithType &entry : serviceProduct.allServiceProductsWithType()) {
        const ServiceProduct service { .orderItemUid = orderItem.orderItemUid,
            .productUid = orderItem.productUid,
            .quantity = orderItem.quantityOrderedDisplayable(),
            .serviceProductUid = entry.storeProduct.productUid,
            .name = entry.storeProduct.name,
            .type = entry.type == OrderDeliveryServiceProductTypeENUM::freight
                ? ServiceTypeENUM::freight
                : ServiceTypeENUM::value };
        const QString uid = entry.storeProduct.productUid;
        auto *tile = new GlobalWrapItem({ .type = WrapItemTypeENUM::storeProduct,
            .body = new GlobalWrapItemBodyStoreProduct(entry.storeProduct),
            .onPressed =
                [toggled, service] {
                    if (*toggled)
                        (*toggled)(service);
                },
            .onInfo =
                [info, uid] {
                    if (*info)
                        (*info)(uid);
                },
            .selected = selectedServices.contains(service),
            .selectionType = SelectionTypeENUM::checkbox });
        tile->setAccessibleName(entry.storeProduct.name);
        wrap->addWidget(tile);
        m_tiles.append(tile);
    }
    column->addWidget(tiles);
    setAccessibleName(orderItem.name);
}
