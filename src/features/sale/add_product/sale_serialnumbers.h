#pragma once
// The sale's two openers of the serial-number dialog: one while a product
// or an add-on is being added (with "Shall not be delivered now", and a
// product barcode scanned into the field by mistake turned into a product
// search), one to set or change the number of a line on the order.
//
//   const auto entered = co_await onOpenProductSerialnumberInputDialog(this, sale, args);
//   if (entered) ... entered->serialnumber, entered->reserveStock

#include "data/models/orders/order_item_model.h"
#include "data/support/serialnumbers/serialnumber_request.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class QWidget;
class SaleCubit;

struct ProductSerialnumberInputArgs {
    bool requiredOnReceive = false; // the product's serial numbers are required on receive
    QString productName = {};
    QString productUid = {};
    int quantity = 1; // +1 sold, -1 returned
    QList<QString> unavailableSerialnumbers = {};
    std::optional<QString> warehouseUid = {};
};

// None when the dialog was closed; a result without serial number that
// reserves when "Shall not be delivered now" was pressed. A barcode search
// that found a product adds that product instead and answers none.
QCoro::Task<std::optional<SerialnumberInputDialogResult>> onOpenProductSerialnumberInputDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, ProductSerialnumberInputArgs args);

QCoro::Task<> onOpenOrderItemEditSerialNumberDialog(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, OrderItem item);
