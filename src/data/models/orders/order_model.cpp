/*
 * Maps a backend order answer to the client's order and answers questions about that order by
 * scanning its items, settlements and discounts. The mapping remembers, through one weak reference
 * shared by all calls, the items it built last, so that an answer read line by line can take over
 * items instead of building them again. The queries leave the order unchanged and hand out copies.
 * Where a query returns the first match, the sequence of the lists decides the result.
 */
#include "data/models/orders/order_model.h"

#include "data/models/orders/order_request_model.h"
#include "device/device_manager.h"
#include "wire/sales/order_schemas.h"

#include <QSet>

#include <algorithm>

using models::anyOf;
using models::firstWhere;
using models::where;
using sales::fromWire;
using sales::mapList;

OrderOrderStateENUM orderOrderStateFromZaduCore(wire::OrderOrderStateENUM value)
{
    return fromWireEnum<OrderOrderStateENUM>(value);
}

OrderSettleStateENUM orderSettleStateFromZaduCore(wire::OrderSettleStateENUM value)
{
    return fromWireEnum<OrderSettleStateENUM>(value);
}

OrderDeliveryStateENUM orderDeliveryStateFromZaduCore(wire::OrderDeliveryStateENUM value)
{
    return fromWireEnum<OrderDeliveryStateENUM>(value);
}

ExtendedGiftcardExtensionCodeENUM extendedGiftcardExtensionCode(SettlementCodeENUM code)
{
    switch (code) {
    case SettlementCodeENUM::vexagiftcard:
        return ExtendedGiftcardExtensionCodeENUM::vexagiftcard;
    case SettlementCodeENUM::payexGiftcard:
        return ExtendedGiftcardExtensionCodeENUM::payexGiftcard;
    case SettlementCodeENUM::storecredit:
        return ExtendedGiftcardExtensionCodeENUM::storeCredit;
    case SettlementCodeENUM::ostrel:
        return ExtendedGiftcardExtensionCodeENUM::ostrel;
    // Codes that stand for no card, such as invoice or rounding, end here and give unknown rather
    // than an error.
    default:
        return ExtendedGiftcardExtensionCodeENUM::unknown;
    }
}

namespace {

// The items last mapped from an answer read line by line, as the order
// made of it holds them: the next answer's lines that came with the same
// bytes take their items again rather than being mapped afresh. Held only
// by the orders, so they go with the sale's order and its copies.
std::weak_ptr<const OrderItemsMapped> &lastMappedItems()
{
    // The reference is weak, so once the last order holding the mapped items is gone, lock() gives
    // null and the next answer is mapped in full.
    static std::weak_ptr<const OrderItemsMapped> last;
    return last;
}

// Returns one item per wire line, in wire order, and fills place, which the caller must store in
// the order: the static reference is weak and keeps nothing alive by itself.
QList<OrderItem> mapOrderItems(const wire::OrderResponseSchema &wire, OrderItemsPlaceBefore &place)
{
    std::optional<wire::OrderLinesRead> read = wire::takeLinesRead(wire);
    // Without a line by line read there are no places to go by, so everything is mapped and place
    // is cleared. A read number of 0 is treated the same way, which leaves 0 free to mean "no
    // earlier read" in the test of read->before below.
    if (!read || read->read == 0) {
        place = {};
        return mapList<OrderItem>(wire.items, OrderItem::fromZaduCore);
    }
    // Holding the lock until the return keeps the earlier items alive while the loop copies from
    // them.
    const std::shared_ptr<const OrderItemsMapped> last = lastMappedItems().lock();
    auto mapped = std::make_shared<OrderItemsMapped>();
    mapped->read = read->read;
    mapped->places = std::move(read->placeBefore);
    // Places are indexes into the items of one particular read, so they are used only if last is
    // that read. With before 7 and last->read 6, index 2 could be another line, and all lines are
    // mapped afresh. The size test keeps places.at(i) in range.
    if (last && read->before != 0 && last->read == read->before
        && mapped->places.size() == wire.items.size()) {
        // Set on this path only; when all lines are mapped afresh, no earlier read is recorded.
        mapped->takenFrom = last->read;
        mapped->items.reserve(wire.items.size());
        for (qsizetype i = 0; i < wire.items.size(); ++i) {
            // A place outside the earlier list, such as -1, means the line has to be mapped.
            // Places 0, -1, 1 take earlier item 0, map the second line from the wire, then take
            // earlier item 1.
            const qsizetype at = mapped->places.at(i);
            if (at >= 0 && at < last->items.size())
                mapped->items.append(last->items.at(at));
            else
                mapped->items.append(OrderItem::fromZaduCore(wire.items.at(i)));
        }
    } else {
        mapped->items = mapList<OrderItem>(wire.items, OrderItem::fromZaduCore);
    }
    // QList shares its data until one side is changed, so this copy is cheap, and a later edit of
    // the returned list leaves the remembered items as they were mapped.
    QList<OrderItem> items = mapped->items;
    place = { mapped->places, mapped };
    // From here on the next answer is matched against this read and no longer against the earlier
    // one.
    lastMappedItems() = mapped;
    return items;
}

} // namespace

// Clears the kept wire lines and the reference to the mapped items together, so the two stay in
// step. Orders that already hold mapped items keep them, since resetting a weak reference does not
// touch its owners.
void forgetKeptOrderItems()
{
    wire::forgetKeptOrderLines();
    lastMappedItems().reset();
}

Order Order::fromZaduCore(const wire::OrderResponseSchema &wire)
{
    OrderItemsPlaceBefore placeBefore;
    // Called ahead of the initializer because this one call supplies two members, items and
    // itemsPlaceBefore.
    QList<OrderItem> items = mapOrderItems(wire, placeBefore);
    return {
        .orderUid = wire.orderUid,
        .storeUid = wire.storeUid,
        .storeName = wire.storeName,
        .customerUid = wire.customerUid,
        .customerContact = OrderCustomerContact::fromZaduCore(wire.customerContact),
        .customerAddress = OrderAddress::fromZaduCore(wire.customerAddress),
        .invoiceAddress = InvoiceAddress::fromZaduCore(wire.invoiceAddress),
        .orderNumber = wire.orderNumber,
        .type = orderTypeFromZaduCore(wire.type),
        .settleState = orderSettleStateFromZaduCore(wire.settleState),
        .deliveryState = orderDeliveryStateFromZaduCore(wire.deliveryState),
        .orderState = orderOrderStateFromZaduCore(wire.orderState),
        .note = wire.note,
        .internalNote = wire.internalNote,
        .tenantUserUid = wire.tenantUserUid,
        .tenantUserDisplayName = wire.tenantUserDisplayName,
        .tillUid = wire.tillUid,
        .voucherNumber = wire.voucherNumber,
        .orderTotals = OrderTotals::fromZaduCore(wire.orderTotals),
        .items = std::move(items),
        .createdAtRaw = fromWire(wire.createdAt),
        .lastModifiedAt = fromWire(wire.lastModifiedAt),
        .settledAt = fromWire(wire.settledAt),
        .validUntil = fromWire(wire.validUntil),
        .orderDate = fromWire(wire.orderDate),
        .settlementTotals = OrderSettlementTotals::fromZaduCore(wire.settlementTotals),
        .settlements = mapList<Settlement>(wire.settlements, Settlement::fromZaduCore),
        .orderhandlings = mapList<OrderHandling>(wire.orderhandlings, OrderHandling::fromZaduCore),
        .orderhandlingState = fromWireEnum<HandlingStateENUM>(wire.orderhandlingState),
        .vatFree = wire.vatFree,
        .discounts = mapList<OrderDiscount>(wire.discounts, OrderDiscount::fromZaduCore),
        .allowedActions = fromWireEnums<AllowedOrderActionENUM>(wire.allowedActions),
        .itemsPlaceBefore = std::move(placeBefore),
    };
}

Order Order::copyWith(QList<OrderItem> newItems) const
{
    // Only the items are replaced. Totals, discounts and itemsPlaceBefore are carried over as they
    // are, and nothing is recalculated for the new items.
    Order copy = *this;
    copy.items = std::move(newItems);
    return copy;
}

QDateTime Order::createdAt() const
{
    // The order date takes precedence for the type order only; other types, and orders without a
    // date, use the recorded creation time.
    if (type == OrderTypeENUM::order && orderDate)
        return *orderDate;
    return createdAtRaw;
}

bool Order::hasGuestCustomer() const
{
    // An order with neither a customer uid nor an address has no customer at all, so it does not
    // count as a guest order.
    return customerUid.isEmpty() && !customerAddress.isEmpty();
}

std::optional<QString> Order::_getNotificationMobile() const
{
    // The sequence here is the precedence: customer contact, then customer address, then invoice
    // address. An empty number passes the choice on to the next.
    for (const QString *mobile :
        { &customerContact.mobile, &customerAddress.mobile, &invoiceAddress.mobile }) {
        if (!mobile->isEmpty())
            return *mobile;
    }
    return std::nullopt;
}

bool Order::hasDeliveries() const
{
    return anyOf(items, [](const OrderItem &item) { return !item.deliveryUid.isEmpty(); });
}

bool Order::itemsHasReceipts() const
{
    return anyOf(items, [](const OrderItem &item) { return item.hasReceipt(); });
}

bool Order::hasReturns() const
{
    // A line of -100 is a return of one piece; a quantity of 0 does not count.
    return anyOf(items, [](const OrderItem &item) { return item.quantityOrdered < 0; });
}

bool Order::hasNoUndeliveredItems() const
{
    // An order without items gives true, because no item is left to deliver.
    return !anyOf(items, [](const OrderItem &item) { return !item.isFullyDelivered(); });
}

bool Order::hasDeliveredZaduGiftcard() const
{
    return anyOf(items, [](const OrderItem &item) {
        // The quantity test leaves out returned gift cards, which would otherwise count once their
        // return is fully delivered.
        return item.isZaduGiftcard() && item.isFullyDelivered() && item.quantityOrdered >= 0;
    });
}

QList<OrderItem> Order::deliverableItems() const
{
    return where(items, [](const OrderItem &item) { return item.isDeliverable(); });
}

bool Order::hasItemsReadyToBeDeliveredOut() const
{
    // Stricter than deliverableItems(): the line must also be on a receipt.
    return anyOf(
        items, [](const OrderItem &item) { return item.isDeliverable() && item.hasReceipt(); });
}

QList<QString> Order::uniqueProductUids() const
{
    QList<QString> out;
    // The set only answers whether a uid was seen; the list keeps the sequence of first
    // appearance, so products A, B, A give A, B.
    QSet<QString> seen;
    for (const OrderItem &item : items) {
        if (!seen.contains(item.productUid)) {
            seen.insert(item.productUid);
            out.append(item.productUid);
        }
    }
    return out;
}

std::optional<OrderItem> Order::getOrderItemCreditLinkedTo(const QString &orderItemUid) const
{
    // The search runs against the direction of the link: the argument is the line pointed to, and
    // the result is the first line that holds a credit link to it.
    return firstWhere(items, [&orderItemUid](const OrderItem &item) {
        return anyOf(item.orderLinks, [&orderItemUid](const OrderLinkType &link) {
            return link.type == OrderLinkTypeResponseENUM::credit
                && link.orderItemUid == orderItemUid;
        });
    });
}

QList<OrderItemWithLinkedOrderItems> Order::orderItemsWithLinkedOrderItems() const
{
    QList<OrderItemWithLinkedOrderItems> out;
    for (const OrderItem &item : items) {
        if (item.orderLinks.isEmpty())
            continue;
        // Links can point to lines of other orders. Such uids match nothing below, so an item with
        // links may get an empty list but still has its entry.
        QSet<QString> linkedUids;
        for (const OrderLinkType &link : item.orderLinks)
            linkedUids.insert(link.orderItemUid);
        out.append({ item, where(items, [&linkedUids](const OrderItem &other) {
                        return linkedUids.contains(other.orderItemUid);
                    }) });
    }
    return out;
}

bool Order::hasMissingCustomerConsentForRecurringPayment() const
{
    return anyOf(items,
        [](const OrderItem &item) { return item.hasMissingCustomerConsentForRecurringPayment(); });
}

int Order::numberCustomerConsentForRecurringPayment() const
{
    int count = 0;
    for (const OrderItem &item : items)
        count += item.numberCustomerConsentForRecurringPayment();
    return count;
}

bool Order::hasOrderItemsFromCentralWarehouse(
    const std::optional<QString> &centralWarehouseUid) const
{
    // An unset uid has to be caught before the comparison below dereferences it.
    if (!centralWarehouseUid)
        return false;
    return anyOf(items, [&centralWarehouseUid](const OrderItem &item) {
        return item.warehouseUid == *centralWarehouseUid;
    });
}

bool Order::hasOrderItemsFromCentralWarehouse() const
{
    return hasOrderItemsFromCentralWarehouse(DeviceManager::instance().centralWarehouseUid());
}

bool Order::isSoldNotDelivered() const
{
    // A partly delivered order still counts; any delivery state other than these two gives false.
    return orderState == OrderOrderStateENUM::complete
        && (deliveryState == OrderDeliveryStateENUM::notStarted
            || deliveryState == OrderDeliveryStateENUM::inProgress);
}

bool Order::orderCanBeParkedWithValidUntilDate(qint64 defaultParkedOrderLifespanDays) const
{
    // One line on a receipt, a type other than order, or a single handling is each enough to rule
    // the date out.
    if (itemsHasReceipts())
        return false;
    if (type != OrderTypeENUM::order)
        return false;
    if (!orderhandlings.isEmpty())
        return false;
    // A lifespan of 0 days or less leaves no date to set.
    return defaultParkedOrderLifespanDays > 0;
}

bool Order::orderCanBeParkedWithValidUntilDate() const
{
    const DeviceManager &device = DeviceManager::instance();
    // Without device info there is no lifespan setting to read, so the answer is no.
    if (!device.hasDeviceInfo())
        return false;
    return orderCanBeParkedWithValidUntilDate(
        device.deviceInfo().tenantInfo.appSettings.defaultParkedOrderLifespanDays);
}

std::optional<OrderDiscount> Order::getOrderItemDiscount(const QString &orderItemUid) const
{
    // If several discounts list the line, the first one is returned, whether it is a campaign or
    // not.
    return firstWhere(discounts, [&orderItemUid](const OrderDiscount &discount) {
        return discount.orderItemUids.contains(orderItemUid);
    });
}

std::optional<OrderDiscount> Order::getOrderItemCampaignDiscount(const QString &orderItemUid) const
{
    return firstWhere(discounts, [&orderItemUid](const OrderDiscount &discount) {
        // Both tests sit in one predicate, so an earlier discount on the line that is no campaign
        // does not end the search.
        return discount.orderItemUids.contains(orderItemUid) && discount.isCampaign();
    });
}

QList<QString> Order::uniqueReceiptUids() const
{
    // A receipt that holds lines and settlements stands at its first line.
    QList<QString> out;
    // The one set serves both loops. Lines on receipts R1 and R2 with settlements on R2 and R3
    // give R1, R2, R3; an empty uid means no receipt and is skipped.
    QSet<QString> taken;
    for (const OrderItem &item : items) {
        if (!item.orderReceiptUid.isEmpty() && !taken.contains(item.orderReceiptUid)) {
            taken.insert(item.orderReceiptUid);
            out.append(item.orderReceiptUid);
        }
    }
    for (const Settlement &settlement : settlements) {
        if (!settlement.orderReceiptUid.isEmpty() && !taken.contains(settlement.orderReceiptUid)) {
            taken.insert(settlement.orderReceiptUid);
            out.append(settlement.orderReceiptUid);
        }
    }
    return out;
}

bool Order::hasMultipleReceipts() const
{
    return uniqueReceiptUids().size() > 1;
}

std::optional<Settlement> Order::getLastOrderItemReceiptSettlement(const OrderItem &orderItem) const
{
    // The empty uid must stop here, or it would match settlements that have no receipt either.
    if (orderItem.orderReceiptUid.isEmpty() || settlements.isEmpty())
        return std::nullopt;
    QList<Settlement> candidates = where(settlements, [&orderItem](const Settlement &settlement) {
        // Only settlements with a settledAt may pass, because the sort below dereferences it.
        // Rounding and cashback are passed over even when they are the latest on the receipt.
        return settlement.orderReceiptUid == orderItem.orderReceiptUid
            && settlement.settledAt.has_value()
            && settlement.settlementCode != SettlementCodeENUM::rounding
            && settlement.settlementCode != SettlementCodeENUM::cashback;
    });
    if (candidates.isEmpty())
        return std::nullopt;
    // The sort is stable and the last entry is taken, so of two settlements with the same time the
    // one later in the order's list wins.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Settlement &a, const Settlement &b) { return *a.settledAt < *b.settledAt; });
    return candidates.last();
}

namespace {
bool isCompleted(const Settlement &settlement, SettlementCodeENUM code)
{
    // A settlement with the right code that is not complete does not match, and the predicates
    // built on this inherit that rule.
    return settlement.settlementCode == code && settlement.state == SettlementStateENUM::complete;
}

bool isCompletedPrePayment(const Settlement &settlement)
{
    return isCompleted(settlement, SettlementCodeENUM::prePayment);
}

// Store credit has its own predicate because its card number is looked up under an additional
// parameter key.
bool isCompletedGiftcard(const Settlement &settlement)
{
    return isCompleted(settlement, SettlementCodeENUM::vexagiftcard)
        || isCompleted(settlement, SettlementCodeENUM::ostrel)
        || isCompleted(settlement, SettlementCodeENUM::payexGiftcard);
}

bool isCompletedStoreCredit(const Settlement &settlement)
{
    return isCompleted(settlement, SettlementCodeENUM::storecredit);
}

void sortByCreatedAt(QList<Settlement> &settlements)
{
    // Settlements created at the same moment keep their sequence from the order, which makes the
    // pairing of refunds with pre-payments repeatable.
    std::stable_sort(settlements.begin(), settlements.end(),
        [](const Settlement &a, const Settlement &b) { return a.createdAt < b.createdAt; });
}
} // namespace

std::optional<Settlement> Order::invoiceSettlement() const
{
    return firstWhere(settlements,
        [](const Settlement &s) { return isCompleted(s, SettlementCodeENUM::invoice); });
}

QList<Settlement> Order::completedInvoiceSettlements() const
{
    return where(settlements,
        [](const Settlement &s) { return isCompleted(s, SettlementCodeENUM::invoice); });
}

std::optional<Settlement> Order::unpaidInvoiceSettlement() const
{
    return firstWhere(settlements, [](const Settlement &s) {
        // Unlike invoiceSettlement(), this does not test the state: an invoice counts as long as a
        // balance above 0 remains.
        return s.settlementCode == SettlementCodeENUM::invoice && s.balanceAmount() > 0;
    });
}

bool Order::hasPrePaymentSettlement() const
{
    return anyOf(settlements, isCompletedPrePayment);
}

std::optional<Settlement> Order::prePaymentSettlement() const
{
    return firstWhere(settlements, isCompletedPrePayment);
}

qint64 Order::totalPrePaidAmount() const
{
    qint64 sum = 0;
    for (const Settlement &settlement : settlements) {
        if (isCompletedPrePayment(settlement))
            sum += settlement.amount;
    }
    // Amounts are summed with their signs, so refunds reduce the total before the sign is dropped:
    // -50000 and 20000 add up to -30000, and the result is 30000.
    return qAbs(sum);
}

QList<Settlement> Order::completedPrePaymentSettlements() const
{
    // A pre-payment is a completed pre-payment settlement with a negative
    // amount; its refund has the positive amount of the same size and
    // cancels the earliest unused pre-payment of that size created before it.
    const QList<Settlement> completed = where(settlements, isCompletedPrePayment);
    // A settlement with amount 0 falls into neither list and so never appears in the result.
    QList<Settlement> refunds = where(completed, [](const Settlement &s) { return s.amount > 0; });
    QList<Settlement> prePayments
        = where(completed, [](const Settlement &s) { return s.amount < 0; });
    // Both lists must run from oldest to newest: older refunds choose first, and each one takes
    // the oldest pre-payment that fits.
    sortByCreatedAt(refunds);
    sortByCreatedAt(prePayments);

    QSet<QString> used;
    // For example, with pre-payments of -10000 at 9:00 and 10:00 and a refund of 10000 at 11:00,
    // the one from 9:00 is used up and the one from 10:00 is returned.
    for (const Settlement &refund : refunds) {
        for (const Settlement &prePayment : prePayments) {
            if (qAbs(prePayment.amount) == qAbs(refund.amount)
                && !used.contains(prePayment.settlementUid)
                && prePayment.createdAt < refund.createdAt) {
                used.insert(prePayment.settlementUid);
                // One refund cancels one pre-payment; without the break it would use up all
                // earlier ones of the same size.
                break;
            }
        }
    }
    // A refund that found no partner has no effect here, so a refund of part of a pre-payment
    // leaves that pre-payment in the result.
    return where(
        prePayments, [&used](const Settlement &s) { return !used.contains(s.settlementUid); });
}

bool Order::hasSettlementsWithGiftcard() const
{
    return anyOf(settlements, isCompletedGiftcard);
}

bool Order::hasSettlementsWithStoreCredit() const
{
    return anyOf(settlements, isCompletedStoreCredit);
}

QList<GiftcardMetaData> Order::settlementGiftcardAndStoreCreditCardsMetaData() const
{
    QList<GiftcardMetaData> out;
    if (!hasSettlementsWithGiftcard() && !hasSettlementsWithStoreCredit())
        return out;
    // Numbers are compared as recorded; the trimmed form only tells blank ones.
    const auto isNew = [&out](const std::optional<QString> &number) {
        // The test for a value comes first because the number is dereferenced after it. The lambda
        // sees out by reference, so it also checks against the cards added so far by either loop.
        return number && !number->trimmed().isEmpty()
            && !anyOf(out,
                [&number](const GiftcardMetaData &card) { return card.cardNumber == *number; });
    };
    // Gift cards go first, so a number that also occurs as store credit keeps its gift card code
    // and its cvc.
    for (const Settlement &settlement : settlements) {
        if (!isCompletedGiftcard(settlement))
            continue;
        const auto number = settlement.parameterValue(SettlementParameterKeys::reference);
        if (!isNew(number))
            continue;
        out.append({ *number, extendedGiftcardExtensionCode(settlement.settlementCode),
            settlement.parameterValue(SettlementParameterKeys::cvc) });
    }
    for (const Settlement &settlement : settlements) {
        if (!isCompletedStoreCredit(settlement))
            continue;
        // Both keys are read, so one settlement can add two cards if the numbers differ; the same
        // number under both keys adds one.
        for (const QStringView key :
            { SettlementParameterKeys::storeCreditNumber, SettlementParameterKeys::reference }) {
            const auto number = settlement.parameterValue(key);
            if (isNew(number))
                out.append({ *number, ExtendedGiftcardExtensionCodeENUM::storeCredit, {} });
        }
    }
    return out;
}

bool Order::hasSettlementsInProgress() const
{
    return anyOf(settlements, [](const Settlement &settlement) {
        return settlement.state == SettlementStateENUM::inProgress;
    });
}

bool Order::hasCompletedSettlements() const
{
    // The settlement code does not matter here, so a completed rounding entry is enough.
    return anyOf(settlements, [](const Settlement &settlement) {
        return settlement.state == SettlementStateENUM::complete;
    });
}

QList<OrderSettleStateENUM> OrderSettleStateENUMs::validValues()
{
    return { OrderSettleStateENUM::notStarted, OrderSettleStateENUM::inProgress,
        OrderSettleStateENUM::complete };
}

QList<OrderOrderStateENUM> OrderOrderStateENUMs::validValues()
{
    return { OrderOrderStateENUM::open, OrderOrderStateENUM::parked, OrderOrderStateENUM::confirmed,
        OrderOrderStateENUM::canceled, OrderOrderStateENUM::complete };
}

QList<OrderOrderStateENUM> OrderOrderStateENUMs::deliverySearchFilterValues()
{
    // The same states as validValues() except canceled, which the delivery search does not offer.
    return { OrderOrderStateENUM::open, OrderOrderStateENUM::parked, OrderOrderStateENUM::confirmed,
        OrderOrderStateENUM::complete };
}

QList<OrderDeliveryStateENUM> OrderDeliveryStateENUMs::validValues()
{
    return { OrderDeliveryStateENUM::notStarted, OrderDeliveryStateENUM::inProgress,
        OrderDeliveryStateENUM::complete };
}
