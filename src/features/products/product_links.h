#pragma once
// What the product card opens of other domains' screens, as slots of the
// registry (see features/shared/screen_links.h): the sale's add-on line,
// and the order and purchase-order searches its tabs embed.
//
//   if (const auto add = screenLinks<ProductLinks>().addAddon)
//       startFlow(content, add(content, linkType, parent, uid));

#include "data/models/orders/order_item_model.h"
#include "features/shared/screen_links.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct StoreProduct;
enum class ProductLinkTypeENUM;

struct ProductLinks {
    // Adds a linked product to the open sale order (as an add-on of the
    // parent line for insurance and service links); reports its own
    // failures.
    using AddonAdder = std::function<QCoro::Task<>(QWidget *context, ProductLinkTypeENUM linkType,
        std::optional<OrderItem> parentOrderItem, QString productUid)>;
    // The searchable list a tab embeds for the product: onRefocusTabBar
    // hands the focus back to the card's tab bar, onChanged tells that an
    // order was changed from the list (the tab's count is counted again).
    using EmbeddedSearch = std::function<QWidget *(const StoreProduct &product,
        std::function<void()> onRefocusTabBar, std::function<void()> onChanged)>;

    AddonAdder addAddon = {};
    // The purchase orders of the product (the purchase-order search).
    EmbeddedSearch purchaseOrderSearch = {};
    // The orders that reserve the product (the order search).
    EmbeddedSearch reservationSearch = {};

    void forEachSlot(const ScreenSlotVisitor &visit) const;
};
