/*
 * Turns lists of stores, warehouses, reasons, timeslots and other records into configured dropdown
 * buttons. Each builder fills two groups of settings: the data side with items, their texts, the
 * starting choice and the callback, and the presentation side with label, search and size. The
 * starting choice is either a ready value handed through or an identifier that byKey turns into a
 * search over the items; the delivery providers take both. Nothing is kept here between calls, and
 * the new button gets the caller's parent.
 */
#include "ui/dropdowns/domain_dropdowns.h"

#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/focus/form_helpers.h"

#include <QLabel>

#include <algorithm>

namespace {
// Makes the function that finds the item to preselect. The first match wins: with keys A, B, B and
// B wanted, it returns the second item.
template <class T, class Key>
std::function<std::optional<T>(const QList<T> &)> byKey(std::optional<QString> wanted, Key key)
{
    // No wanted key gives an empty function, which differs from a function that searches and finds
    // nothing.
    if (!wanted)
        return {};
    // Key and wanted text are copied in, because the button can call this after the builder has
    // returned. The return type is spelled out since the body returns both a T and nullopt.
    return [wanted = *wanted, key](const QList<T> &items) -> std::optional<T> {
        for (const T &item : items) {
            if (key(item) == wanted)
                return item;
        }
        // A key that is not in the list, such as that of a removed record, preselects nothing.
        return std::nullopt;
    };
}

// Gives the label as requiredFieldLabel marks it, or the plain label when that returns nothing.
// Builders with an optional field pass their isRequired here and to the button, so the mark and
// the rule agree.
QString required(const QString &label, bool isRequired = true)
{
    return requiredFieldLabel(label, isRequired).value_or(label);
}

// Strictly more: with a count of 4, four items get no search field and five do.
template <class T> bool moreThan(const QList<T> &items, int count)
{
    return items.size() > count;
}
} // namespace

// Names the kind of reason for a field label; an unknown kind gives an empty text. There is no
// default branch, so a compiler that checks enum switches can point out a new kind not handled
// here.
QString reasonTypeLabel(ReasonTypeENUM type)
{
    switch (type) {
    case ReasonTypeENUM::discount:
        return t().discountReason();
    case ReasonTypeENUM::return_:
        return t().returnReason();
    case ReasonTypeENUM::rma:
        return t().rmaReason();
    case ReasonTypeENUM::unknown:
        break;
    }
    return QString();
}

// Sorts its own copy, so the caller's list keeps its order. Reasons with the same code stay in the
// order they came in. Codes compare as text, which puts "10" before "2".
QList<Reason> sortedByCode(QList<Reason> reasons)
{
    std::stable_sort(reasons.begin(), reasons.end(),
        [](const Reason &a, const Reason &b) { return a.code < b.code; });
    return reasons;
}

// The same order for the device's reasons, as an overload because the two types share no base
// here.
QList<DeviceReason> sortedByCode(QList<DeviceReason> reasons)
{
    std::stable_sort(reasons.begin(), reasons.end(),
        [](const DeviceReason &a, const DeviceReason &b) { return a.code < b.code; });
    return reasons;
}

// Two lines for one slot: "Morning" from 08:00 to 12:00 becomes "Morning", a space and a line
// break, then "(08:00 - 12:00)". The times are put in as they arrive, without reformatting.
QString timeslotLabel(const DeliveryProviderMethodTimeslotResponseSchema &timeslot)
{
    return timeslot.name + QStringLiteral(" \n(") + timeslot.startTime + QStringLiteral(" - ")
        + timeslot.endTime + QLatin1Char(')');
}

// Hands over the translation method itself, so countedText can call it with the count.
// timeslotDropdown needs the result to begin with the count's plain digits.
QString deliveryCountText(qint64 count)
{
    return countedText(&AppLocalizations::deliveryCount, count);
}

QString storeAddressLabel(const StoreAddress &address)
{
    QStringList parts;
    for (const QString &part :
        { address.companyName, address.address, address.postalCode, address.city }) {
        // Empty parts are left out so that no stray comma appears: only an address "High Street 1"
        // and a city "Oslo" give "High Street 1, Oslo". With every part empty the label is empty.
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

GlobalDropDownButtonWidget<Store> *storeDropdown(StoreDropdownArgs args, QWidget *parent)
{
    QList<Store> stores = args.stores;
    // Excluded stores go before anything else is worked out, so an excluded store cannot be found
    // as the preselected one either.
    stores.removeIf([&](const Store &s) { return args.excludedUids.contains(s.storeUid); });
    // Counted after the exclusion, so six stores with two excluded get no search field, and before
    // the list is moved into the button, which leaves it without dependable contents.
    const bool searchable = moreThan(stores, 4);
    // Designated initialisers have to follow the order in which the fields are declared, here and
    // in the builders below, so a new option goes in at its declared place. Fields left out keep
    // their defaults.
    return new GlobalDropDownButtonWidget<Store>(
        { .items = std::move(stores),
            .itemLabel = [](const Store &s) { return s.name; },
            .initialValueBuilder
            = byKey<Store>(args.selectedUid, [](const Store &s) { return s.storeUid; }),
            .onChanged = args.onChanged },
        { .labelText = required(args.labelText),
            .searchHintText = t().storeSearchHintText(),
            .autofocus = args.autofocus,
            .isSearchable = searchable,
            .isRequired = true,
            .checkmarkAtEnd = true },
        parent);
}

GlobalDropDownButtonWidget<Warehouse> *warehouseDropdown(
    WarehouseDropdownArgs args, QWidget *parent)
{
    // Search starts at five warehouses. This builder sets no label text, so the required rule
    // shows in the flag alone.
    const bool searchable = moreThan(args.warehouses, 4);
    return new GlobalDropDownButtonWidget<Warehouse>(
        { .items = args.warehouses,
            .itemLabel = [](const Warehouse &w) { return w.name; },
            .initialValueBuilder
            = byKey<Warehouse>(args.selectedUid, [](const Warehouse &w) { return w.warehouseUid; }),
            .itemTrailingBuilder = args.itemTrailingBuilder,
            .onChanged = args.onChanged },
        { .searchHintText = t().warehouseSearchHintText(),
            .isSearchable = searchable,
            .isRequired = true,
            .noOverlay = true,
            .checkmarkAtEnd = true },
        parent);
}

GlobalDropDownButtonWidget<WarehouseAccess> *warehouseAccessDropdown(
    WarehouseAccessDropdownArgs args, QWidget *parent)
{
    // Search starts only at ten entries here, against five for stores and warehouses. An entry is
    // identified and named by its warehouse, not by the access record itself.
    const bool searchable = moreThan(args.accesses, 9);
    return new GlobalDropDownButtonWidget<WarehouseAccess>(
        { .items = args.accesses,
            .itemLabel = [](const WarehouseAccess &a) { return a.warehouseName; },
            .initialValueBuilder = byKey<WarehouseAccess>(
                args.selectedWarehouseUid, [](const WarehouseAccess &a) { return a.warehouseUid; }),
            .onChanged = args.onChanged },
        { .labelText = required(t().selectWarehouse()),
            .searchHintText = t().warehouseSearchHintText(),
            .isSearchable = searchable,
            .isRequired = true,
            .width = args.width,
            .checkmarkAtEnd = true },
        parent);
}

// Search is on whatever the number of suppliers, so nothing is counted first. The suppliers stay
// in the order given.
GlobalDropDownButtonWidget<Supplier> *supplierDropdown(SupplierDropdownArgs args, QWidget *parent)
{
    return new GlobalDropDownButtonWidget<Supplier>(
        { .items = args.suppliers,
            .itemLabel = [](const Supplier &s) { return s.name; },
            .initialValueBuilder
            = byKey<Supplier>(args.selectedUid, [](const Supplier &s) { return s.supplierUid; }),
            .onChanged = args.onChanged },
        { .labelText = t().supplier(),
            .searchHintText = t().supplierSearchHintText(),
            .isSearchable = true,
            .isRequired = true,
            .checkmarkAtEnd = true },
        parent);
}

// The reasons are ordered by code while the user reads descriptions, so the visible texts need not
// be alphabetical. reasonType picks only the label and filters nothing: the caller has to pass
// reasons of that kind. If two share the selected code, the one that came first is preselected.
GlobalDropDownButtonWidget<Reason> *reasonDropdown(ReasonDropdownArgs args, QWidget *parent)
{
    return new GlobalDropDownButtonWidget<Reason>(
        { .items = sortedByCode(args.reasons),
            .itemLabel = [](const Reason &r) { return r.description; },
            .initialValueBuilder
            = byKey<Reason>(args.selectedCode, [](const Reason &r) { return r.code; }),
            .onChanged = args.onChanged },
        { .labelText = required(reasonTypeLabel(args.reasonType)),
            .searchHintText = t().reasonSearchHintText(),
            .isSearchable = true,
            .isRequired = true,
            .width = 240,
            .menuMaxHeight = 480,
            .checkmarkAtEnd = true },
        parent);
}

// Works like reasonDropdown, but the caller decides on autofocus, menu height and whether a choice
// is required. isRequired goes both into the label and into the button; change the two together.
GlobalDropDownButtonWidget<DeviceReason> *deviceReasonDropdown(
    DeviceReasonDropdownArgs args, QWidget *parent)
{
    return new GlobalDropDownButtonWidget<DeviceReason>(
        { .items = sortedByCode(args.reasons),
            .itemLabel = [](const DeviceReason &r) { return r.description; },
            .initialValueBuilder
            = byKey<DeviceReason>(args.selectedCode, [](const DeviceReason &r) { return r.code; }),
            .onChanged = args.onChanged },
        { .labelText = required(reasonTypeLabel(args.reasonType), args.isRequired),
            .searchHintText = t().reasonSearchHintText(),
            .autofocus = args.autofocus,
            .isSearchable = true,
            .isRequired = args.isRequired,
            .menuMaxHeight = args.menuMaxHeight,
            .checkmarkAtEnd = true },
        parent);
}

// The selected contact is passed as a whole value, without a search by key. The field is not
// marked as required, so its label goes in as it is.
GlobalDropDownButtonWidget<CustomerContact> *customerContactDropdown(
    CustomerContactDropdownArgs args, QWidget *parent)
{
    const bool searchable = moreThan(args.contacts, 4);
    return new GlobalDropDownButtonWidget<CustomerContact>(
        { .items = args.contacts,
            .itemLabel = [](const CustomerContact &c) { return c.displayName; },
            .value = args.value,
            .onChanged = args.onChanged },
        { .labelText = t().selectCustomerContact(),
            .searchHintText = t().customerContactSearchHintText(),
            .autofocus = args.autofocus,
            .isSearchable = searchable,
            .checkmarkAtEnd = true },
        parent);
}

// Takes a ready value, a method's identifier, or both; both are handed on, and the button settles
// which one counts. Without an identifier byKey gives an empty function, so the value stands
// alone.
GlobalDropDownButtonWidget<DeliveryProviderWithMethod> *deliveryProviderDropdown(
    DeliveryProviderDropdownArgs args, QWidget *parent)
{
    return new GlobalDropDownButtonWidget<DeliveryProviderWithMethod>(
        { .items = args.providers,
            .itemLabel = [](const DeliveryProviderWithMethod &p) { return p.label(); },
            .value = args.value,
            .initialValueBuilder = byKey<DeliveryProviderWithMethod>(args.selectedMethodUid,
                [](const DeliveryProviderWithMethod &p) {
                    // The method identifies the entry, not the provider, so two methods of one
                    // provider stay apart.
                    return p.method.deliveryProviderMethodUid;
                }),
            .onChanged = args.onChanged },
        { .labelText = required(t().selectDeliveryMethod()),
            .searchHintText = t().deliveryMethodSearchHintText(),
            .autofocus = args.autofocus,
            .openOnStart = args.openOnStart,
            .isSearchable = true,
            .isRequired = true,
            .checkmarkAtEnd = true },
        parent);
}

GlobalDropDownButtonWidget<DeliveryProviderMethodTimeslotResponseSchema> *timeslotDropdown(
    TimeslotDropdownArgs args, QWidget *parent)
{
    using Timeslot = DeliveryProviderMethodTimeslotResponseSchema;
    return new GlobalDropDownButtonWidget<Timeslot>(
        { .items = args.timeslots,
            .itemLabel = timeslotLabel,
            .initialValueBuilder = byKey<Timeslot>(args.selectedUid,
                [](const Timeslot &s) { return s.deliveryProviderMethodTimeslotUid; }),
            .itemTrailingBuilder = [](const Timeslot &slot) -> QWidget * {
                // Shows the number of deliveries beside the slot with its digits in bold. If the
                // words are "3 deliveries", the count is "3", and what follows the first character
                // is put after the bold part: "<b>3</b> deliveries".
                const QString words = deliveryCountText(slot.deliveryCount);
                const QString count = QString::number(slot.deliveryCount);
                // Both texts go into one arg() call, so a percent sign in the translated words is
                // not taken for a placeholder. The words are escaped because the label reads them
                // as rich text.
                auto *text = new QLabel(QStringLiteral("<b>%1</b>%2")
                                            .arg(count, words.mid(count.size()).toHtmlEscaped()));
                text->setTextFormat(Qt::RichText);
                // A screen reader gets the plain words, without the bold tags.
                text->setAccessibleName(words);
                return text;
            },
            .onChanged = args.onChanged },
        { .labelText = t().timeslot(), .hintText = t().selectTimeslot(), .checkmarkAtEnd = false },
        parent);
}

GlobalDropDownButtonWidget<PriorityENUM> *servicePriorityDropdown(
    ServicePriorityDropdownArgs args, QWidget *parent)
{
    // The choices are written out here in rising order, not taken from args, so a new PriorityENUM
    // value is offered only once it is added to this list. "None" is an entry of its own, apart
    // from having chosen nothing.
    return new GlobalDropDownButtonWidget<PriorityENUM>(
        { .items
            = { PriorityENUM::none, PriorityENUM::low, PriorityENUM::high, PriorityENUM::highest },
            .itemLabel = [](const PriorityENUM &p) { return label(p); },
            .value = args.value,
            .onChanged = args.onChanged },
        { .labelText = required(t().selectPriority()),
            .searchHintText = t().prioritySearchHintText(),
            .autofocus = args.autofocus,
            .isRequired = true,
            .checkmarkAtEnd = true },
        parent);
}

GlobalDropDownButtonWidget<ServiceStatusWithPosition> *serviceTypeStatusDropdown(
    ServiceTypeStatusDropdownArgs args, QWidget *parent)
{
    // The statuses appear in the order of args.statuses; nothing is sorted here, so the caller has
    // to put them in position order first.
    return new GlobalDropDownButtonWidget<ServiceStatusWithPosition>(
        { .items = args.statuses,
            .itemLabel = [](const ServiceStatusWithPosition &s) { return s.serviceStatusName; },
            .value = args.value,
            .onChanged = args.onChanged },
        { .labelText = required(args.labelText, args.isRequired),
            .searchHintText = t().serviceStatusSearchHintText(),
            .autofocus = args.autofocus,
            .isRequired = args.isRequired,
            .checkmarkAtEnd = true },
        parent);
}

GlobalDropDownButtonWidget<OrderItem> *orderItemDropdown(
    OrderItemDropdownArgs args, QWidget *parent)
{
    // Nine order lines still fit without a search field; the tenth brings it. Each entry joins
    // name and SKU, as in "Lamp - A100", so items with the same name can be told apart.
    const bool searchable = moreThan(args.items, 9);
    return new GlobalDropDownButtonWidget<OrderItem>(
        { .items = args.items,
            .itemLabel = [](const OrderItem &i) { return i.name + QStringLiteral(" - ") + i.sku; },
            .value = args.value,
            .onChanged = args.onChanged },
        { .labelText = required(t().selectOrderLine()),
            .searchHintText = t().orderLineSearchHintText(),
            .isSearchable = searchable,
            .isRequired = true,
            .checkmarkAtEnd = true },
        parent);
}
