/*
 * Declares factory functions that turn an args struct into a GlobalDropDownButtonWidget for one
 * type of record or enum. Data goes in through the struct's list and selection fields, and a
 * choice comes back through onChanged as an optional. Depending on the struct, the current choice
 * is named by a uid or code, or handed over as a whole value. The label and sorting helpers take
 * plain data and return plain data, so they can be used without building a widget.
 */
#pragma once
// Ready-made dropdowns over lists the screen already holds: each fixes the
// label, the search hint, when the menu is searchable, whether a choice is
// required and how an item is shown, so the same kind of choice looks and
// behaves the same on every screen.
//
//   auto *reason = reasonDropdown({ .reasons = device.returnReasons(),
//       .reasonType = ReasonTypeENUM::return_, .selectedCode = code, .onChanged = ... });

#include "data/models/customers/customer_model.h"
#include "data/models/deliveries/delivery_provider_model.h"
#include "data/models/device/device_info_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/parties/store_model.h"
#include "data/models/purchasing/supplier_model.h"
#include "data/models/reference/reference_list_model.h"
#include "data/models/service/service_order_model.h"
#include "data/models/stock/warehouse_model.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"

// The optional lets the callback be told of "no value" as well as of a choice, so a handler has to
// test it before reading it. The onChanged fields default to an empty std::function, and calling
// one of those throws, so test the function before a call too.
template <class T> using OnDropdownChanged = std::function<void(const std::optional<T> &)>;

// The label of a reason type: "Discount reason", "Return reason", "RMA-reason".
QString reasonTypeLabel(ReasonTypeENUM type);
// A copy sorted by code, in plain text order.
QList<Reason> sortedByCode(QList<Reason> reasons);
// Chosen over the Reason version by the element type alone. The list comes in by value, so sorting
// leaves the caller's order as it was.
QList<DeviceReason> sortedByCode(QList<DeviceReason> reasons);
// Name, a line break, then the times in brackets.
QString timeslotLabel(const DeliveryProviderMethodTimeslotResponseSchema &timeslot);
// "1 delivery", "0 deliveries".
QString deliveryCountText(qint64 count);
// The non-empty ones of company name, address, postal code and city.
QString storeAddressLabel(const StoreAddress &address);

// This and the other args structs are aggregates filled with designated initialisers, which C++
// accepts in declaration order only. Moving a field therefore breaks callers that name it, while a
// new field with a default leaves them compiling.
struct StoreDropdownArgs {
    QList<Store> stores = {};
    QList<QString> excludedUids = {};
    // No value means nothing is selected, which is not the same as an optional holding an empty
    // string.
    std::optional<QString> selectedUid = {};
    QString labelText = {};
    bool autofocus = false;
    OnDropdownChanged<Store> onChanged = {};
};
// Without a parent the returned widget belongs to the caller until a layout or a setParent call
// adopts it.
GlobalDropDownButtonWidget<Store> *storeDropdown(StoreDropdownArgs args, QWidget *parent = nullptr);

struct WarehouseDropdownArgs {
    QList<Warehouse> warehouses = {};
    std::optional<QString> selectedUid = {};
    // A QWidget has one parent at a time, so a builder should make a new widget for each call; one
    // shared widget could stand in one place only.
    std::function<QWidget *(const Warehouse &)> itemTrailingBuilder = {};
    OnDropdownChanged<Warehouse> onChanged = {};
};
GlobalDropDownButtonWidget<Warehouse> *warehouseDropdown(
    WarehouseDropdownArgs args, QWidget *parent = nullptr);

struct WarehouseAccessDropdownArgs {
    QList<WarehouseAccess> accesses = {};
    std::optional<QString> selectedWarehouseUid = {};
    std::optional<int> width = {};
    OnDropdownChanged<WarehouseAccess> onChanged = {};
};
GlobalDropDownButtonWidget<WarehouseAccess> *warehouseAccessDropdown(
    WarehouseAccessDropdownArgs args, QWidget *parent = nullptr);

struct SupplierDropdownArgs {
    QList<Supplier> suppliers = {};
    std::optional<QString> selectedUid = {};
    OnDropdownChanged<Supplier> onChanged = {};
};
GlobalDropDownButtonWidget<Supplier> *supplierDropdown(
    SupplierDropdownArgs args, QWidget *parent = nullptr);

struct ReasonDropdownArgs {
    QList<Reason> reasons = {};
    // The underscore is needed because return is a C++ keyword.
    ReasonTypeENUM reasonType = ReasonTypeENUM::return_;
    std::optional<QString> selectedCode = {};
    OnDropdownChanged<Reason> onChanged = {};
};
GlobalDropDownButtonWidget<Reason> *reasonDropdown(
    ReasonDropdownArgs args, QWidget *parent = nullptr);

struct DeviceReasonDropdownArgs {
    QList<DeviceReason> reasons = {};
    // The default differs from the one in ReasonDropdownArgs, so a return dropdown over device
    // reasons has to name its type.
    ReasonTypeENUM reasonType = ReasonTypeENUM::discount;
    std::optional<QString> selectedCode = {};
    // True here but false in ServiceTypeStatusDropdownArgs. On the face, a required dropdown
    // without a value shows its label as the text instead of floating it.
    bool isRequired = true;
    bool autofocus = false;
    std::optional<int> menuMaxHeight = {};
    OnDropdownChanged<DeviceReason> onChanged = {};
};
GlobalDropDownButtonWidget<DeviceReason> *deviceReasonDropdown(
    DeviceReasonDropdownArgs args, QWidget *parent = nullptr);

struct CustomerContactDropdownArgs {
    QList<CustomerContact> contacts = {};
    std::optional<CustomerContact> value = {};
    bool autofocus = false;
    OnDropdownChanged<CustomerContact> onChanged = {};
};
GlobalDropDownButtonWidget<CustomerContact> *customerContactDropdown(
    CustomerContactDropdownArgs args, QWidget *parent = nullptr);

struct DeliveryProviderDropdownArgs {
    QList<DeliveryProviderWithMethod> providers = {};
    std::optional<DeliveryProviderWithMethod> value = {};
    // Independent of value in this struct: a caller may hold the whole record or just the uid of a
    // method.
    std::optional<QString> selectedMethodUid = {};
    bool autofocus = false;
    bool openOnStart = false;
    OnDropdownChanged<DeliveryProviderWithMethod> onChanged = {};
};
GlobalDropDownButtonWidget<DeliveryProviderWithMethod> *deliveryProviderDropdown(
    DeliveryProviderDropdownArgs args, QWidget *parent = nullptr);

struct TimeslotDropdownArgs {
    QList<DeliveryProviderMethodTimeslotResponseSchema> timeslots = {};
    std::optional<QString> selectedUid = {};
    OnDropdownChanged<DeliveryProviderMethodTimeslotResponseSchema> onChanged = {};
};
GlobalDropDownButtonWidget<DeliveryProviderMethodTimeslotResponseSchema> *timeslotDropdown(
    TimeslotDropdownArgs args, QWidget *parent = nullptr);

// No list is passed in, so a caller can set the priority shown but has no field to narrow the
// choices.
struct ServicePriorityDropdownArgs {
    std::optional<PriorityENUM> value = {};
    bool autofocus = false;
    OnDropdownChanged<PriorityENUM> onChanged = {};
};
GlobalDropDownButtonWidget<PriorityENUM> *servicePriorityDropdown(
    ServicePriorityDropdownArgs args, QWidget *parent = nullptr);

struct ServiceTypeStatusDropdownArgs {
    QList<ServiceStatusWithPosition> statuses = {};
    std::optional<ServiceStatusWithPosition> value = {};
    QString labelText = {};
    bool isRequired = false;
    bool autofocus = false;
    OnDropdownChanged<ServiceStatusWithPosition> onChanged = {};
};
GlobalDropDownButtonWidget<ServiceStatusWithPosition> *serviceTypeStatusDropdown(
    ServiceTypeStatusDropdownArgs args, QWidget *parent = nullptr);

struct VisibilityDropdownArgs {
    std::optional<VisibilityENUM> value = {};
    QString labelText = {};
    OnDropdownChanged<VisibilityENUM> onChanged = {};
};

struct StoreAddressDropdownArgs {
    QList<StoreAddress> addresses = {};
    std::optional<StoreAddress> value = {};
    QString labelText = {};
    // Optional, unlike labelText, because the face tells the two cases apart: an optional face
    // without a value falls back to the catalogue's blank text when the hint is absent, but shows
    // an empty text when the hint is an empty string.
    std::optional<QString> hintText = {};
    OnDropdownChanged<StoreAddress> onChanged = {};
};

struct OrderItemDropdownArgs {
    QList<OrderItem> items = {};
    std::optional<OrderItem> value = {};
    OnDropdownChanged<OrderItem> onChanged = {};
};
GlobalDropDownButtonWidget<OrderItem> *orderItemDropdown(
    OrderItemDropdownArgs args, QWidget *parent = nullptr);
