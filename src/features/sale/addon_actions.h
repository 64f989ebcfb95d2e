#pragma once
// The add-ons of an order line as free coroutines over the sale state
// holder: the add-ons dialog and what it chose, added strictly one after
// the other (the insurance, then the accessories, then the services, each
// waiting for the one before), and an add-on taken over from the product
// card. An add-on that needs a serial number asks for it first; closing
// that dialog leaves the add-on out and goes on with the next.
//
//   startFlow(this, onAddAddons(this, sale, line.orderItem));

#include "data/models/orders/order_item_model.h"
#include "data/models/sales/shared_client_enums.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class QWidget;
class SaleCubit;

QCoro::Task<> onAddAddons(QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);
QCoro::Task<> onAddInsuranceAddon(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItemAddon insurance, OrderItem item);
QCoro::Task<> onAddAccessoryOrServiceAddon(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItemAddon addon, OrderItem item);
// A linked product chosen on the product card: an insurance or service of
// a parent line goes on as that line's add-on; anything else is added as a
// product of its own through the add-product flow. Failures show a banner.
QCoro::Task<> onAddProductAddonFromInfo(QPointer<QWidget> context, QPointer<SaleCubit> sale,
    ProductLinkTypeENUM linkType, std::optional<OrderItem> parentLine, QString productUid);
