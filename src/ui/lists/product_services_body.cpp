/*
 * Builds one order line with a wrapping block of service tiles below it. The constructor does all
 * the work: each entry of the service list gives a tile and a ServiceProduct tied to the order
 * line, and that one value both decides the tick and is the argument of the toggle action. Presses
 * are passed on to the two actions given, and nothing here changes a tile after it is built.
 */
#include "ui/lists/product_services_body.h"

#include "data/models/deliveries/delivery_service_model.h"
#include "data/models/deliveries/service_product_model.h"
#include "data/models/orders/order_item_model.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/touch/global_wrap_item.h"
#include "ui/touch/wrap_layout.h"

#include <QVBoxLayout>

#include <algorithm>
#include <memory>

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
        // Looked up in selectedServices for the tick and handed out on a press, so a chosen
        // service must match it under ServiceProduct's equality to show ticked. A freight entry
        // becomes freight, and whatever else comes in becomes value.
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
                    // An empty action makes the press do nothing, where calling an empty
                    // std::function would throw.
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
        // Kept only for tiles(): the widgets belong to the tiles widget through its layout.
        m_tiles.append(tile);
    }
    column->addWidget(tiles);
    setAccessibleName(orderItem.name);
}
