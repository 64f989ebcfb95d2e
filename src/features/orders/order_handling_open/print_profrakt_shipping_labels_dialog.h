#pragma once
// The order's Profrakt deliveries, each with Print (activator + P): a
// delivery with a shipment gets its label again, one without gets its
// shipment booked (the freight service prints the label). The rows stay as
// opened; the dialog stays open after a print.
//
//   co_await PrintProfraktShippingLabelsDialog::open(this, cubit, state.allProfraktDeliveries());

#include "data/models/deliveries/order_delivery_model.h"

#include <QCoroTask>
#include <QList>

class GlobalDialog;
class OrderHandlingOpenCubit;
class QWidget;

namespace PrintProfraktShippingLabelsDialog {
// Made, not shown (the screens step and tests).
GlobalDialog *create(
    QWidget *context, OrderHandlingOpenCubit *cubit, const QList<OrderDelivery> &deliveries);
QCoro::Task<> open(
    QWidget *context, OrderHandlingOpenCubit *cubit, QList<OrderDelivery> deliveries);
} // namespace PrintProfraktShippingLabelsDialog
