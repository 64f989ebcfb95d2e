#pragma once
// The sales-order line a service order concerns, chosen again: from the
// same sales order or from another settled order of this device's store,
// in a line picker that shows the linked line first, highlighted and not
// selectable. While an RMA order is linked the line cannot change; the
// tile then says why.

#include "data/models/orders/order_model.h"
#include "features/service/service_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QList>

#include <optional>

class ServiceOrderOpenCubit;

enum class ServiceOrderProductOptionENUM { showOrder, changeOrder };
QString label(ServiceOrderProductOptionENUM option);

// The lines of an order to offer: all but the one linked now.
QList<OrderItem> availableServiceOrderLines(
    const Order &order, const std::optional<OrderItem> &linked);

class ServiceOrderSelectProductDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ServiceOrderSelectProductDialog(
        Order order, std::optional<OrderItem> selected, QList<OrderItem> lines, QWidget *parent);

    static QCoro::Task<std::optional<OrderItem>> open(
        QWidget *context, Order order, std::optional<OrderItem> selected, QList<OrderItem> lines);

    QList<QWidget *> rows() const { return m_rows; }

private:
    QList<QWidget *> m_rows;
};

// The steps from the tile: the option dialog when a sales order is held,
// else straight to the order search; the chosen line, none when closed.
QCoro::Task<std::optional<OrderItem>> openSelectSalesOrderItemDialog(
    QWidget *context, ServiceOrderOpenCubit *cubit, ServiceScreens screens);

// A tap on the tile: the steps and the change, or the RMA notice.
QCoro::Task<> onTapServiceOrderLineTile(
    QWidget *context, ServiceOrderOpenCubit *cubit, ServiceScreens screens);
