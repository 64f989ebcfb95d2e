#pragma once
// The two sides of the order delivery dialog: the line table (header with
// mark-all, rows coloured by what saving does to them, the warehouse of
// each selected line, its chosen services) and the right-hand section
// (address, carrier, date and timeslot or looked-up option, warehouse,
// reference, save and delete).

#include "features/orders/order_delivery/order_delivery_cubit.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class CountryRepository;
class TimeslotRepository;

using OrderDeliveryDialogContext = GlobalItemsActionDialog<OrderDeliveryCubit>::Context;

// With the repositories each row's warehouse choice shows the product's
// stock in every warehouse.
QWidget *orderDeliveryTable(
    OrderDeliveryDialogContext &context, std::optional<WarehouseRepositories> stock = std::nullopt);

struct OrderDeliveryRightSectionActions {
    std::function<void()> submit = {};
    std::function<void()> remove = {};
    std::function<void()> find = {};
    CountryRepository *countries = nullptr;
    TimeslotRepository *timeslots = nullptr;
};

QWidget *orderDeliveryRightSection(OrderDeliveryDialogContext &context,
    const OrderDeliveryState &state, OrderDeliveryRightSectionActions actions);

// Where the goods of a line come from when they are not chosen here: a
// purchase-order request, a purchase order with its number, or the line's
// warehouse.
QString getFromLabel(const OrderItem &line);

// The name an address row shows: the display name, else first and last
// name, else the last name, else the company name.
QString deliveryAddressName(const OrderDeliveryAddress &address);

enum class DeliveryAddressOptionENUM { searchForCustomer, enterAddress };
QString label(DeliveryAddressOptionENUM option);

class GlobalDialog;
namespace DeliveryAddressOptionsDialog {
GlobalDialog *create(QWidget *parent);
QCoro::Task<std::optional<DeliveryAddressOptionENUM>> open(QWidget *context);
} // namespace DeliveryAddressOptionsDialog
