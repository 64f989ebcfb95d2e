/*
 * Builds each new state of the purchase order dialog from the previous one and derives what the
 * screens show from it. Changes pass through copyWith, while the other members only read the
 * state, so derived values such as line order and freight are worked out anew at each call.
 * Several of them dereference the loaded order or supplier directly, so the guards have to be
 * asked first. The receive forms are kept beside the order as a parallel list and must be rebuilt
 * by one of the two functions at the end whenever the order is replaced.
 */
#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"

#include "data/support/money/price.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QString label(PurchaseOrderItemSortingSetting setting)
{
    using S = PurchaseOrderItemSortingSetting;
    // There is no default case, so compilers can warn when a new setting lacks a label. The empty
    // string after the switch is reached only by a value outside the enum.
    switch (setting) {
    case S::manual:
        return t().defaultLabel();
    case S::dateAdded:
        return t().dateAdded();
    case S::productName:
        return t().productName();
    case S::productSku:
        return t().sku();
    case S::quantityOrdered:
        return t().quantityOrdered();
    }
    return {};
}

// Written out by hand in the enum's order: a new setting has to be added here too, or it will be
// missing from this list.
QList<PurchaseOrderItemSortingSetting> allPurchaseOrderItemSortingSettings()
{
    using S = PurchaseOrderItemSortingSetting;
    return { S::manual, S::dateAdded, S::productName, S::productSku, S::quantityOrdered };
}

PurchaseOrderOpenState PurchaseOrderOpenState::copyWith(Changes c) const
{
    // Starts from defaults, not from a copy of this state. A field added to the struct therefore
    // needs its own line below, or it is reset by each change.
    PurchaseOrderOpenState next;
    next.purchaseOrder = c.purchaseOrder.value_or(purchaseOrder);
    next.supplier = c.supplier.value_or(supplier);
    next.updateStatusState = c.updateStatusState.value_or(AsyncState<PurchaseOrderStatusChange> {});
    next.updateGeneralDataState = c.updateGeneralDataState.value_or(AsyncState<> {});
    next.sendOrderToEmailState = c.sendOrderToEmailState.value_or(AsyncState<> {});
    next.downloadOrderAsPdfState = c.downloadOrderAsPdfState.value_or(AsyncState<QString> {});
    next.printOrderAsPdfState = c.printOrderAsPdfState.value_or(AsyncState<> {});
    next.archiveOrderState = c.archiveOrderState.value_or(AsyncState<> {});
    next.deleteOrderState = c.deleteOrderState.value_or(AsyncState<> {});
    next.addItemState = c.addItemState.value_or(AsyncState<PurchaseOrderItem> {});
    next.addPastedTableItemsState = c.addPastedTableItemsState.value_or(AsyncState<> {});
    next.updateItemState = c.updateItemState.value_or(AsyncState<PurchaseOrderItem> {});
    next.deleteItemState = c.deleteItemState.value_or(AsyncState<> {});
    next.updateSupplierProductPurchasePriceState
        = c.updateSupplierProductPurchasePriceState.value_or(AsyncState<> {});
    next.promptUpdateSupplierProductPurchasePriceState
        = c.promptUpdateSupplierProductPurchasePriceState.value_or(
            AsyncState<SupplierProductPurchasePriceUpdatePrompt> {});
    next.recalculateFreightCostState = c.recalculateFreightCostState.value_or(AsyncState<> {});
    next.lastSetExpectedDeliveryDate = c.lastSetExpectedDeliveryDate ? c.lastSetExpectedDeliveryDate
                                                                     : lastSetExpectedDeliveryDate;
    next.showDetailedAmounts = c.showDetailedAmounts.value_or(showDetailedAmounts);
    next.receivementItems = c.receivementItems.value_or(receivementItems);
    next.warehouseUidToReceiveAt = c.warehouseUidToReceiveAt.value_or(warehouseUidToReceiveAt);
    next.confirmedReceivements = c.confirmedReceivements.value_or(confirmedReceivements);
    next.itemSortingSetting = c.itemSortingSetting.value_or(itemSortingSetting);
    next.pastedRowsNotAdded = c.pastedRowsNotAdded.value_or(pastedRowsNotAdded);
    next.pastedRowsRun = c.pastedRowsRun.value_or(pastedRowsRun);
    // The field is itself optional, so an empty change cannot be told from one not named. Once
    // set, the value can be replaced but not cleared through here.
    next.goodsValueFreightSettledFor = c.goodsValueFreightSettledFor ? c.goodsValueFreightSettledFor
                                                                     : goodsValueFreightSettledFor;
    return next;
}

// The list is taken by value, so sorting leaves the order's own lines alone. Example by quantity:
// component c2 (9), line A (5), package P (3) and component c1 (1) sort in that order. Both
// components belong to P with sort orders 2 and 1, so the result is A, P, c1, c2.
QList<PurchaseOrderItem> displayedPurchaseOrderItems(
    QList<PurchaseOrderItem> items, PurchaseOrderItemSortingSetting setting)
{
    using S = PurchaseOrderItemSortingSetting;
    using Item = PurchaseOrderItem;
    switch (setting) {
    case S::manual:
        break;
    case S::dateAdded:
        std::stable_sort(items.begin(), items.end(),
            [](const Item &a, const Item &b) { return a.createdAt < b.createdAt; });
        break;
    case S::productName:
        // By character code after lower-casing, not by a locale's collation.
        std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.productName.toLower() < b.productName.toLower();
        });
        break;
    case S::productSku:
        std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
            return a.productSku.toLower() < b.productSku.toLower();
        });
        break;
    case S::quantityOrdered:
        // Largest quantity first, while the other sorts run upwards.
        std::stable_sort(items.begin(), items.end(),
            [](const Item &a, const Item &b) { return a.quantityOrdered > b.quantityOrdered; });
        break;
    }
    if (items.isEmpty())
        return items;
    // All ids are gathered before any parent is looked up, since a component may come before its
    // package in the sorted list.
    QSet<QString> present;
    for (const Item &item : items)
        present.insert(item.purchaseOrderItemUid);
    QHash<QString, QList<Item>> children;
    QSet<QString> childUids;
    for (const Item &item : items) {
        const auto parent = item.packageParentPurchaseOrderItemUid();
        // A line naming itself as parent stays an ordinary line; counted as a component, it would
        // be skipped below and never shown.
        if (parent && present.contains(*parent) && *parent != item.purchaseOrderItemUid) {
            children[*parent] << item;
            childUids.insert(item.purchaseOrderItemUid);
        }
    }
    QList<Item> out;
    out.reserve(items.size());
    QSet<QString> placed;
    for (const Item &item : items) {
        if (childUids.contains(item.purchaseOrderItemUid))
            continue;
        out << item;
        auto mine = children.value(item.purchaseOrderItemUid);
        // Components follow their own sort order whatever the setting. Equal sort orders keep the
        // sequence of the sort above, because the children were collected in it.
        std::stable_sort(mine.begin(), mine.end(),
            [](const Item &a, const Item &b) { return a.sortOrder < b.sortOrder; });
        for (const Item &child : mine) {
            // Lines that share an id would otherwise put the same component out more than once.
            if (placed.contains(child.purchaseOrderItemUid))
                continue;
            placed.insert(child.purchaseOrderItemUid);
            out << child;
        }
    }
    return out;
}

QList<PurchaseOrderItem> PurchaseOrderOpenState::items() const
{
    return displayedPurchaseOrderItems(purchaseOrder.data->items, itemSortingSetting);
}

// Requires a loaded order, as items() does.
bool PurchaseOrderOpenState::canDeleteItem(const PurchaseOrderItem &item) const
{
    if (purchaseOrder.data->status == PurchaseOrderStatusENUM::closed)
        return false;
    return item.receivementItems.isEmpty();
}

QString PurchaseOrderOpenState::currencyCode() const
{
    if (purchaseOrder.data && !purchaseOrder.data->currency.code.isEmpty())
        return purchaseOrder.data->currency.code;
    return shared_device::info().currencyCode();
}

// An order without a currency code counts as default, because currencyCode() then falls back to
// the device's own.
bool PurchaseOrderOpenState::isCurrencyDefault() const
{
    return currencyCode() == shared_device::info().currencyCode();
}

qint64 PurchaseOrderOpenState::currencyExchangeRate() const
{
    return purchaseOrder.data ? purchaseOrder.data->currency.exchangeRate : 1;
}

qint64 PurchaseOrderOpenState::supplierDisountRate() const
{
    return purchaseOrder.data ? purchaseOrder.data->discountRate : 0;
}

// A sum of quantities in hundredths, not a number of lines: forms with 200 and 150 give 350, which
// is 3.5 units.
qint64 PurchaseOrderOpenState::productsWithReceiveQuantitySet() const
{
    qint64 sum = 0;
    for (const auto &entry : receivementItems)
        sum += entry.second.receiveQuantity;
    return sum;
}

QList<PurchaseOrderOpenState::LabelLine> PurchaseOrderOpenState::getLabelPrintDataFromItems() const
{
    QList<LabelLine> out;
    if (!purchaseOrder.data)
        return out;
    const PurchaseOrder &order = *purchaseOrder.data;
    // Until the order is received, a quantity entered in any receive form switches the source to
    // the forms' lines. In all other cases the order's own lines are used, with what was received.
    if (order.status != PurchaseOrderStatusENUM::received && productsWithReceiveQuantitySet() > 0) {
        for (const auto &[line, form] : receivementItems)
            out << LabelLine { line.productUid, line.productName, line.productSku, 0 };
        return out;
    }
    for (const PurchaseOrderItem &line : order.items)
        out << LabelLine { line.productUid, line.productName, line.productSku,
            line.quantityReceived };
    return out;
}

bool PurchaseOrderOpenState::canEditFreightCost() const
{
    if (!purchaseOrder.data)
        return false;
    const auto status = purchaseOrder.data->status;
    return status != PurchaseOrderStatusENUM::received && status != PurchaseOrderStatusENUM::closed;
}

// Requires both the order and the supplier to be loaded. The base is the goods value without
// freight, so the present freight does not feed into the new one.
qint64 PurchaseOrderOpenState::freightCostCalculatedFromSupplierFreightPercentage() const
{
    const Price base = Price::fromInt(purchaseOrder.data->totalCostWithoutFreight());
    // The percentage is stored in hundredths of a percent: 250 becomes 2.5 here, and the next line
    // multiplies the base by 0.025.
    const double percentage = double(supplier.data->freightPercentage) / 100.0;
    return (base * (percentage / 100.0)).asIntApiValue();
}

bool PurchaseOrderOpenState::canRecalculateFreightFromSupplierFreightPercentage() const
{
    // These tests come first because the calculation at the end dereferences both the order and
    // the supplier.
    if (!purchaseOrder.data || !canEditFreightCost() || !supplier.data)
        return false;
    if (supplier.data->freightPercentage <= 0)
        return false;
    // Compared as stored integers, so a recalculation is offered only when it would really change
    // the saved freight.
    return freightCostCalculatedFromSupplierFreightPercentage() != purchaseOrder.data->freight;
}

bool PurchaseOrderOpenState::shouldAskToRecalculateFreight() const
{
    // The order of the tests matters: the first proves that an order is loaded, the second that a
    // settled value exists. With 10000 settled and a discount bringing the goods to 9000, the
    // question is asked, provided the freight would change too.
    return canRecalculateFreightFromSupplierFreightPercentage() && goodsValueFreightSettledFor
        && *goodsValueFreightSettledFor != purchaseOrder.data->totalCostWithoutFreight();
}

// Each line starts with nothing to receive, at its unit cost.
ReceivementItems initialReceivementItems(const PurchaseOrder &order)
{
    ReceivementItems out;
    for (const PurchaseOrderItem &line : order.items)
        out << qMakePair(line, ReceivementItemForm { line.unitCost, 0 });
    return out;
}

ReceivementItems updatedReceivementItems(
    const ReceivementItems &current, const PurchaseOrder &order)
{
    // Built from the order's lines, so a form whose line has left the order disappears with it.
    ReceivementItems out;
    for (const PurchaseOrderItem &line : order.items) {
        std::optional<ReceivementItemForm> form;
        // Matched by line id and not by position, because lines may have been added, removed or
        // moved. Should an id occur twice, the last form wins.
        for (const auto &entry : current)
            if (entry.first.purchaseOrderItemUid == line.purchaseOrderItemUid)
                form = entry.second;
        ReceivementItemForm kept = form.value_or(ReceivementItemForm { line.unitCost, 0 });
        // The cost always follows the line, and only the quantity survives: a form of cost 500 and
        // quantity 200 on a line now costing 480 becomes 480 and 200.
        kept.costPrice = line.unitCost;
        out << qMakePair(line, kept);
    }
    return out;
}
