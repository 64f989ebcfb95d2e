/*
 * Decides which order lines may go on the delivery being edited, and when the dialog can save or
 * look up an option. The row rules compare a line's delivery uid with that of the edited delivery,
 * and the state rules build on the selected rows and the form. Answers are worked out afresh on
 * each call and none is stored, so a changed row or form needs no refresh here.
 */
#include "features/orders/order_delivery/order_delivery_state.h"

#include "device/device_manager.h"

bool isReservedOnPurchase(const OrderItem &line)
{
    return line.reservationType == SalesReservationTypeENUM::purchaseorder
        || line.reservationType == SalesReservationTypeENUM::requestPurchaseorder;
}

bool OrderDeliveryActionItem::isAllowed() const
{
    // Empty for a new delivery, so a line already on some delivery is refused then. While D1 is
    // edited, a line on D1 passes and one on D2 does not.
    const QString edited = delivery ? delivery->deliveryUid : QString();
    if (!item.deliveryUid.isEmpty() && item.deliveryUid != edited)
        return false;
    if (delivery && !delivery->shipping.freightOrderItemUid.isEmpty()
        && delivery->shipping.freightOrderItemUid == item.orderItemUid)
        return false;
    return item.isShippable();
}

std::optional<bool> OrderDeliveryActionItem::isUnselected() const
{
    if (!item.deliveryUid.isEmpty() && !isSelected())
        return true;
    if (item.deliveryUid.isEmpty() && isSelected())
        return std::nullopt;
    return false;
}

std::optional<DeliveryProviderMethod> OrderDeliveryState::deliveryProviderMethod() const
{
    if (!deliveryProviders.data || !formData.deliveryProviderMethodUid)
        return std::nullopt;
    for (const DeliveryProviderWithMethod &pair : *deliveryProviders.data) {
        if (pair.method.deliveryProviderMethodUid == *formData.deliveryProviderMethodUid)
            return pair.method;
    }
    return std::nullopt;
}

bool OrderDeliveryState::useDeliveryOptionsLookup() const
{
    const auto method = deliveryProviderMethod();
    return method && method->dynamicOptions;
}

bool OrderDeliveryState::selectedItemsIsMixOfCentralAndNotCentralWarehouse() const
{
    const std::optional<QString> central = DeviceManager::instance().centralWarehouseUid();
    if (!central)
        return false;
    bool anyCentral = false;
    // A row without a warehouse counts as not central, so one central row and one with no choice
    // make a mix. With no rows anyCentral stays false and there is no mix.
    bool allCentral = true;
    for (const OrderDeliveryActionItem &row : selectedItems()) {
        const bool isCentral = row.inputDetails.warehouseInfo
            && row.inputDetails.warehouseInfo->warehouseUid == *central;
        anyCentral = anyCentral || isCentral;
        allCentral = allCentral && isCentral;
    }
    return anyCentral && !allCentral;
}

QList<OrderDeliveryActionItem> OrderDeliveryState::unselectedItems() const
{
    return itemsWhere([](const OrderDeliveryActionItem &row) {
        return row.isUnselected() == std::optional<bool>(true);
    });
}

bool OrderDeliveryState::canSubmit() const
{
    const bool hasMethod
        = formData.deliveryProviderMethodUid && !formData.deliveryProviderMethodUid->isEmpty();
    // At least one row has to stay selected, so taking every line off the delivery cannot be
    // saved.
    return hasMethod && formData.address && !selectedItems().isEmpty()
        && !selectedItemsIsMixOfCentralAndNotCentralWarehouse()
        && (!useDeliveryOptionsLookup() || formData.freightProductUid.has_value());
}

bool OrderDeliveryState::allowFindDeliveryOption() const
{
    return formData.address && !selectedItemsIsMixOfCentralAndNotCentralWarehouse()
        && !selectedItems().isEmpty();
}
