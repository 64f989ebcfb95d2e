/*
 * Builds each next sale state out of the current one and a partial change, and answers questions
 * about the open order from the values held: its lines, the rules for each line, deliveries,
 * customer and payment. copyWith applies the change; the queries after it are const and work on
 * what it left. The lines are the costly part, so they are derived once per order content and kept
 * in a cache that copies of the state share, and a new derivation takes over the lines of
 * unchanged items from the one before. The text form at the end is meant for logs and masks
 * secrets.
 */
#include "features/sale/sale_cubit/sale_state.h"

#include "foundation/secret_masking.h"
#include "l10n/localizations.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <atomic>

namespace {

// For values that last: a change that names only returnMode leaves the order as it was. An
// optional field cannot be emptied this way, which is what wrappedUnlessNamed is for.
template <class T> void keepUnlessNamed(T &field, const std::optional<T> &change)
{
    if (change)
        field = *change;
}

// For the outcome of an operation, which lasts only until the next change. If adding a product
// failed and the next change names only the notes, productAddState is back at its default and the
// error is gone from the state.
template <class T> void idleUnlessNamed(T &field, const std::optional<T> &change)
{
    field = change ? *change : T {};
}

// Tells apart two cases that a plain optional would merge: no wrapper leaves the field alone,
// while a wrapper around nullopt empties it. Deselecting the customer therefore takes a wrapper,
// not an omitted field.
template <class T>
void wrappedUnlessNamed(std::optional<T> &field, const std::optional<Wrapped<T>> &change)
{
    if (change)
        field = change->value;
}

std::optional<OrderLinkType> firstLink(const OrderItem &item, OrderLinkTypeResponseENUM type)
{
    for (const auto &link : item.orderLinks) {
        if (link.type == type)
            return link;
    }
    return std::nullopt;
}

// Keeps the order of the links and any repeated uid; itemsNamed sorts and removes repeats later.
QList<QString> linkedUids(const OrderItem &item, OrderLinkTypeResponseENUM type)
{
    QList<QString> uids;
    for (const auto &link : item.orderLinks) {
        if (link.type == type)
            uids.append(link.orderItemUid);
    }
    return uids;
}

bool allows(const OrderItem &item, AllowedActionENUM action)
{
    return item.allowedActions.contains(action);
}

const char *statusName(AsyncStatus status)
{
    switch (status) {
    case AsyncStatus::idle:
        return "idle";
    case AsyncStatus::inProgress:
        return "inProgress";
    case AsyncStatus::complete:
        return "complete";
    case AsyncStatus::error:
        return "error";
    }
    // Serves a value that none of the cases names.
    return "idle";
}

} // namespace

// Each field follows the helper chosen for it below, and that choice decides how long its value
// lives. A field added to the change but not listed here would be ignored without any error, since
// the copy simply keeps the old value.
SaleState SaleState::copyWith(SaleStateChange c) const
{
    // The copy takes the cached lines along as shared pointers, so a change that leaves items,
    // discounts and deliveries alone costs no new derivation.
    SaleState s = *this;
    keepUnlessNamed(s.initState, c.initState);
    keepUnlessNamed(s.deviceInfo, c.deviceInfo);
    keepUnlessNamed(s.order, c.order);
    keepUnlessNamed(s.deliveries, c.deliveries);
    keepUnlessNamed(s.deliveryProviders, c.deliveryProviders);
    keepUnlessNamed(s.paymentMethods, c.paymentMethods);
    wrappedUnlessNamed(s.selectedCustomer, c.selectedCustomer);
    wrappedUnlessNamed(s.selectedCustomerContact, c.selectedCustomerContact);
    keepUnlessNamed(s.customerLoyaltyPoints, c.customerLoyaltyPoints);
    keepUnlessNamed(s.additionalNotes, c.additionalNotes);
    idleUnlessNamed(s.productAddState, c.productAddState);
    idleUnlessNamed(s.orderItemRemoveState, c.orderItemRemoveState);
    idleUnlessNamed(s.orderItemUpdateState, c.orderItemUpdateState);
    idleUnlessNamed(s.customerAddState, c.customerAddState);
    idleUnlessNamed(s.customerRemoveState, c.customerRemoveState);
    idleUnlessNamed(s.orderAddressesUpdateState, c.orderAddressesUpdateState);
    idleUnlessNamed(s.customerContactAddState, c.customerContactAddState);
    idleUnlessNamed(s.customerContactRemoveState, c.customerContactRemoveState);
    idleUnlessNamed(s.orderDeleteState, c.orderDeleteState);
    idleUnlessNamed(s.orderParkState, c.orderParkState);
    idleUnlessNamed(s.orderConfirmState, c.orderConfirmState);
    idleUnlessNamed(s.orderChangeTypeToOrderState, c.orderChangeTypeToOrderState);
    idleUnlessNamed(s.orderNoteUpdateState, c.orderNoteUpdateState);
    idleUnlessNamed(s.orderSendToEmailState, c.orderSendToEmailState);
    idleUnlessNamed(s.offerValidUntilDateUpdateState, c.offerValidUntilDateUpdateState);
    idleUnlessNamed(s.orderItemAddonsFetchState, c.orderItemAddonsFetchState);
    idleUnlessNamed(s.orderDeliveryDeleteState, c.orderDeliveryDeleteState);
    idleUnlessNamed(
        s.setCustomerAddressAsDeliveryAddressState, c.setCustomerAddressAsDeliveryAddressState);
    idleUnlessNamed(s.batchUpdateReservationTypeOnItemsToRequestPurchaseState,
        c.batchUpdateReservationTypeOnItemsToRequestPurchaseState);
    keepUnlessNamed(s.printOrderAsPdfState, c.printOrderAsPdfState);
    // Kept, unlike the operation states above, because its run emits other changes on the way:
    // linkSelectedToPurchaseOrder puts the fresh order into the state before it reports
    // completion, and a reset would make the operation look idle in between.
    keepUnlessNamed(s.purchaseOrderFromSelectedItemsState, c.purchaseOrderFromSelectedItemsState);
    keepUnlessNamed(s.purchaseOrderFromSelectedItemsFailedItemCount,
        c.purchaseOrderFromSelectedItemsFailedItemCount);
    // Wrapped like the customer, yet dropped by a change that does not name it. Whoever needs the
    // value across several changes has to name it in each of them.
    s.receiptWithSettlementsInProgress = c.receiptWithSettlementsInProgress
        ? c.receiptWithSettlementsInProgress->value
        : std::nullopt;
    keepUnlessNamed(s.displayGrossProfit, c.displayGrossProfit);
    // True in the one state whose change names it; the next change that leaves it out sets it back
    // to false, so a settled order is signalled once.
    s.orderWasSettled = c.orderWasSettled.value_or(false);
    keepUnlessNamed(s.returnMode, c.returnMode);
    keepUnlessNamed(s.createNextAsVatFree, c.createNextAsVatFree);
    // The marks outlive a change of the order, so they may name items that are no longer on it.
    // selectedOrderItems passes over those.
    keepUnlessNamed(s.selectedOrderItemUids, c.selectedOrderItemUids);
    keepUnlessNamed(s.handlings, c.handlings);
    idleUnlessNamed(s.orderHandlingUpdateState, c.orderHandlingUpdateState);
    wrappedUnlessNamed(s.originalOrderState, c.originalOrderState);
    // The lines derived for an order that has left the till (parked, paid,
    // deleted) are never asked for again, and the copies of the state that
    // share them would hold a long order's items and lines until the next
    // sale derives its own.
    if (!s.openOrder())
        s.derivedLinesCache = {};
    return s;
}

// Order and mode -------------------------------------------------------------

bool SaleState::hasOpenOrder() const
{
    // Stricter than a bare openOrder() check: an order that is open but has no uid yet gives
    // false.
    return openOrder() && !openOrder()->orderUid.isEmpty();
}

bool SaleState::getIsThisOrderOpen(const QString &orderUid) const
{
    return openOrder() && openOrder()->orderUid == orderUid;
}

QString SaleState::orderTypeLabel() const
{
    // Unknown gives an empty label, and every other type except order is labelled as an offer.
    if (!openOrder() || openOrder()->type == OrderTypeENUM::unknown)
        return {};
    return openOrder()->type == OrderTypeENUM::order ? t().order() : t().offers();
}

bool SaleState::orderShouldBeConfirmedNotParked() const
{
    if (!openOrder())
        return false;
    // An empty originalOrderState never equals confirmed, so the receipts decide then.
    if (originalOrderState == OrderOrderStateENUM::confirmed)
        return true;
    return openOrder()->hasReceipts();
}

bool SaleState::isOrderDiscountAvailable() const
{
    return openOrder() && !openOrder()->items.isEmpty();
}

bool SaleState::isCustomerLoyaltyPointsAvailable() const
{
    return openOrder()
        && openOrder()->allowedActions.contains(AllowedOrderActionENUM::loyaltyPoints);
}

std::optional<Handling> SaleState::selectedHandling() const
{
    // Only the first handling on the order counts. Its uid is looked up in the loaded list, so the
    // result is also empty when that list lacks it.
    if (!openOrder() || !handlings.data || openOrder()->orderhandlings.isEmpty())
        return std::nullopt;
    const QString uid = openOrder()->orderhandlings.first().handlingUid;
    for (const auto &handling : *handlings.data) {
        if (handling.handlingUid == uid)
            return handling;
    }
    return std::nullopt;
}

// Order lines and items --------------------------------------------------------

bool SaleState::hasOrderLines() const
{
    // Every item that is not an add-on or a component of another starts a
    // line of its own, so the list is not empty exactly when one such exists.
    if (!openOrder())
        return false;
    using L = OrderLinkTypeResponseENUM;
    // The same four link types make deriveOrderLines pass over an item, so a change to either test
    // has to be made in both. With no items any_of gives false.
    return std::any_of(
        openOrder()->items.cbegin(), openOrder()->items.cend(), [](const OrderItem &item) {
            return !(item.hasLinkOfType(L::insurance) || item.hasLinkOfType(L::package)
                || item.hasLinkOfType(L::service) || item.hasLinkOfType(L::freightService));
        });
}

// The returned list shares its data with the cached one until either is modified, so asking
// repeatedly is cheap. Without an open order it is empty.
QList<OrderLine> SaleState::getOrderLines(bool packComponentsInsideParent) const
{
    const auto derived = derivedOrderLines(packComponentsInsideParent);
    return derived ? derived->lines : QList<OrderLine> {};
}

std::shared_ptr<const SaleDerivedLines> SaleState::derivedOrderLines(
    bool packComponentsInsideParent) const
{
    if (!openOrder())
        return {};
    const Order &o = *openOrder();
    // The screens ask for the lines several times per state, and a copy of
    // the state shares what was derived: the lists are compared first (equal
    // lists that share their data compare at once), and a state whose order
    // changed derives afresh into a cache of its own.
    auto &cached = packComponentsInsideParent ? derivedLinesCache.packed : derivedLinesCache.flat;
    // Items, discounts and deliveries are all that the content of a line is made from. If the
    // derivation ever reads another field, that field must be compared here too, or old lines
    // would be returned after it changed.
    if (cached && cached->items == o.items && cached->discounts == o.discounts
        && cached->deliveries == deliveries.data)
        return cached;
    // One counter serves all states and both layouts, so a number names exactly one derivation. It
    // is raised before use, so the first is 1 and 0 is never given out.
    static std::atomic<quint64> derivations = 0;
    auto derived = std::make_shared<SaleDerivedLines>();
    // The inputs are stored beside the result, as the next call compares against them. The lists
    // are implicitly shared, so this copies no items.
    derived->items = o.items;
    derived->discounts = o.discounts;
    derived->deliveries = deliveries.data;
    derived->number = ++derivations;
    // Remembers which reading of the items these lines belong to, so that a later mapping can show
    // that it was taken from that very reading. It is set only when the order's own account
    // vouches for the present items.
    if (const OrderItemsMapped *mapped = o.itemsPlaceBefore.vouchedFor(o.items))
        derived->itemsRead = mapped->read;
    // A scan changes the items alone: what was derived for the same
    // discounts and deliveries still holds for every item that came again.
    const bool sameAround
        = cached && cached->discounts == o.discounts && cached->deliveries == deliveries.data;
    // A line carries its discount and delivery, so once either list differs no old line may be
    // taken over, and null makes every line be built anew.
    deriveOrderLines(packComponentsInsideParent, *derived, sameAround ? cached.get() : nullptr);
    // This comes after the derivation because cached still refers to the old entry, which supplies
    // the lines to take over.
    cached = derived;
    return derived;
}

// Needs an open order, which the caller has checked. Fills lines plus two accounts:
// firstLineOfItem has one entry per item, and lineBefore one per line with its index in the
// earlier derivation or -1. For item A with a note and then B, neither linked, the flat lines are
// A, A's note, B, and firstLineOfItem is 0, 2. Without an earlier derivation lineBefore is -1, -1,
// -1.
void SaleState::deriveOrderLines(bool packComponentsInsideParent, SaleDerivedLines &derived,
    const SaleDerivedLines *before) const
{
    QList<OrderLine> &lines = derived.lines;
    const Order &o = *openOrder();
    lines.reserve(o.items.size());
    derived.firstLineOfItem.reserve(o.items.size());
    // Where each item stood among the items derived before: the order's
    // own account when it has one, else the same place. Only a hint: the
    // item found there must equal this one, unless the mapping vouches that
    // it took this very item from the items derived before.
    const OrderItemsMapped *mapped = o.itemsPlaceBefore.vouchedFor(o.items);
    // When this holds, the comparison of items is skipped, so each part matters: the mapping must
    // start from the same reading that the earlier lines were derived from, a takenFrom of 0 never
    // qualifies, and there must be one place per item.
    const bool taken = before && mapped && mapped->takenFrom != 0
        && mapped->takenFrom == before->itemsRead && mapped->places.size() == o.items.size();
    const QList<qsizetype> &placesBefore = taken ? mapped->places : o.itemsPlaceBefore.places;
    // A hint of another length is ignored as a whole: 3 places for 4 items say nothing reliable,
    // and at(i) would run past the end.
    const bool placed = placesBefore.size() == o.items.size();
    // Gives the index of the item's first line in the earlier derivation, or -1 when its lines
    // must be built. An item with links is refused even when it is unchanged itself, since its
    // lines also show other items that may have changed.
    const auto linesBefore = [&](const OrderItem &item, qsizetype i) -> qsizetype {
        if (!before || !item.orderLinks.isEmpty())
            return -1;
        // If N is put in front of A and B and the places are -1, 0, 1, then N is built while A and
        // B find their old lines. Without places the same index is tried, which suits items added
        // at the end.
        const qsizetype place = placed ? placesBefore.at(i) : i;
        if (place < 0 || place >= before->items.size())
            return -1;
        // The earlier derivation stored -1 for an item that had links, and that entry refuses
        // reuse here.
        const qsizetype first = before->firstLineOfItem.value(place, -1);
        if (first < 0 || !(taken || before->items.at(place) == item))
            return -1;
        return first;
    };
    if (before)
        derived.linesFrom = before->number;
    derived.lineBefore.reserve(o.items.size());
    // Indexes built once, so that each line finds its discount, delivery and
    // linked items without walking the order again: the first match wins, as
    // a walk in order would find it.
    // Only a line that links others asks for the items by uid: an order of
    // plain lines, as a till's long sale mostly is, builds no index at all.
    QHash<QString, QList<qsizetype>> itemsByUid;
    bool itemsIndexed = false;
    const auto itemsIndex = [&]() -> const QHash<QString, QList<qsizetype>> & {
        if (!itemsIndexed) {
            itemsIndexed = true;
            itemsByUid.reserve(o.items.size());
            // Indexes are appended in rising order, so an item uid that occurs twice keeps both
            // places and first() is the earlier one.
            for (qsizetype i = 0; i < o.items.size(); ++i)
                itemsByUid[o.items.at(i).orderItemUid].append(i);
        }
        return itemsByUid;
    };
    // QHash::insert replaces, so these fill from the last to the first.
    QHash<QString, qsizetype> discountByItemUid;
    for (qsizetype d = o.discounts.size() - 1; d >= 0; --d) {
        // An item named by discounts 0 and 2 gets 2 first and then 0 in its place, so it ends with
        // discount 0.
        for (const auto &uid : o.discounts.at(d).orderItemUids)
            discountByItemUid.insert(uid, d);
    }
    QHash<QString, qsizetype> deliveryByUid;
    if (deliveries.data) {
        for (qsizetype d = deliveries.data->size() - 1; d >= 0; --d)
            deliveryByUid.insert(deliveries.data->at(d).delivery.deliveryUid, d);
    }
    auto discountOf = [&](const OrderItem &item) -> std::optional<OrderDiscount> {
        const auto found = discountByItemUid.constFind(item.orderItemUid);
        if (found == discountByItemUid.cend())
            return std::nullopt;
        return o.discounts.at(*found);
    };
    auto deliveryOf = [&](const OrderItem &item) -> std::optional<OrderDeliveryWithDetails> {
        // A uid made only of blanks counts as no delivery. The lookup below uses the uid as it
        // stands, untrimmed.
        if (!deliveries.data || item.deliveryUid.trimmed().isEmpty())
            return std::nullopt;
        const auto found = deliveryByUid.constFind(item.deliveryUid);
        if (found == deliveryByUid.cend())
            return std::nullopt;
        return deliveries.data->at(*found);
    };
    // The items with any of these uids, in the order's order, each once.
    auto itemsNamed = [&](const QList<QString> &uids) {
        // Most items link none: those cost no list of their own.
        if (uids.isEmpty())
            return QList<OrderItem> {};
        const auto &byUid = itemsIndex();
        QList<qsizetype> indexes;
        for (const auto &uid : uids) {
            const auto found = byUid.constFind(uid);
            if (found != byUid.cend())
                indexes.append(*found);
        }
        // Links to c, a and c, with a at 0 and c at 2, give 2, 0, 2; sorting makes it 0, 2, 2 and
        // unique leaves 0, 2. unique drops only neighbours, so the sort has to come first.
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        QList<OrderItem> named;
        named.reserve(indexes.size());
        for (const qsizetype i : indexes)
            named.append(o.items.at(i));
        return named;
    };
    auto itemWithUid = [&](const QString &uid) -> const OrderItem * {
        const auto &byUid = itemsIndex();
        const auto found = byUid.constFind(uid);
        // first() needs a list with something in it, which holds because an entry is only ever
        // created by appending to it. The pointer leads into the order's own items.
        return found == byUid.cend() ? nullptr : &o.items.at(found->first());
    };
    auto line = [](OrderLineType type, const OrderItem &item, std::optional<OrderDiscount> discount,
                    std::optional<OrderDeliveryWithDetails> delivery) {
        return OrderLine { .lineType = type,
            .delivery = std::move(delivery),
            .discount = std::move(discount),
            .orderItem = item };
    };
    using L = OrderLinkTypeResponseENUM;
    for (qsizetype i = 0; i < o.items.size(); ++i) {
        const OrderItem &item = o.items.at(i);
        // An item that links none has its line, and its note's, from itself,
        // its discount and its delivery alone.
        derived.firstLineOfItem.append(item.orderLinks.isEmpty() ? lines.size() : -1);
        // An item without links has exactly one line, and one more right after it when it has a
        // note, so same + 1 is the note's line. If such an item is ever given another line, this
        // block has to copy that as well.
        if (const qsizetype same = linesBefore(item, i); same >= 0) {
            lines.append(before->lines.at(same));
            derived.lineBefore.append(same);
            if (!item.note.isEmpty()) {
                lines.append(before->lines.at(same + 1));
                derived.lineBefore.append(same + 1);
            }
            continue;
        }
        // These items are shown beneath the item that links to them, so a line of their own would
        // show them twice.
        if (item.hasLinkOfType(L::insurance) || item.hasLinkOfType(L::package)
            || item.hasLinkOfType(L::service) || item.hasLinkOfType(L::freightService))
            continue;
        const auto discount = discountOf(item);
        const auto delivery = deliveryOf(item);
        // The flat layout puts the package's line ahead of its components. The packed one has to
        // wait until the components are collected.
        if (!packComponentsInsideParent)
            lines.append(line(OrderLineType::product, item, discount, delivery));
        QList<OrderLine> components;
        for (const auto &component : itemsNamed(linkedUids(item, L::packageComponent))) {
            // A component keeps its own discount and delivery, whereas the service and freight
            // lines further down take both from the item they belong to.
            auto componentLine = line(
                OrderLineType::product, component, discountOf(component), deliveryOf(component));
            if (packComponentsInsideParent)
                components.append(componentLine);
            else
                lines.append(componentLine);
        }
        if (packComponentsInsideParent) {
            auto packageLine = line(OrderLineType::product, item, discount, delivery);
            packageLine.packageComponentLines = components;
            // The list stores a copy, so the components must be set before the line is appended.
            lines.append(packageLine);
        }
        // The insured item carries the link of type insured, which leads to its insurance. The
        // insurance line shows the insured item's discount but no delivery, and a uid that is not
        // on the order adds no line.
        if (const auto insured = firstLink(item, L::insured)) {
            if (const OrderItem *insurance = itemWithUid(insured->orderItemUid))
                lines.append(line(OrderLineType::insurance, *insurance, discount, std::nullopt));
        }
        for (const auto &service : itemsNamed(linkedUids(item, L::hasService)))
            lines.append(line(OrderLineType::service, service, discount, delivery));
        for (const auto &freight : itemsNamed(linkedUids(item, L::hasFreightService))) {
            // The note of a freight item follows its freight line directly, ahead of the note of
            // the item itself.
            lines.append(line(OrderLineType::freightService, freight, discount, delivery));
            if (!freight.note.isEmpty())
                lines.append(line(OrderLineType::note, freight, std::nullopt, std::nullopt));
        }
        if (!item.note.isEmpty())
            lines.append(line(OrderLineType::note, item, std::nullopt, std::nullopt));
        // Lines that were built rather than taken over get -1. This resize only ever appends, and
        // it brings lineBefore back to the length of lines before the next item, whose reused
        // indexes are appended at the end.
        derived.lineBefore.resize(lines.size(), -1);
    }
}

std::optional<OrderItem> SaleState::getOrderItem(const QString &orderItemUid) const
{
    if (!openOrder())
        return std::nullopt;
    for (const auto &item : openOrder()->items) {
        if (item.orderItemUid == orderItemUid)
            return item;
    }
    return std::nullopt;
}

std::optional<OrderItem> SaleState::getInsuranceOrderItem(const OrderItem &item) const
{
    // Follows the insured item's link to its insurance; getInsuredOrderItem below goes the other
    // way through the link of type insurance. A link whose uid is not on the order gives nullopt.
    const auto link = firstLink(item, OrderLinkTypeResponseENUM::insured);
    return link ? getOrderItem(link->orderItemUid) : std::nullopt;
}

std::optional<OrderItem> SaleState::getInsuredOrderItem(const OrderItem &item) const
{
    const auto link = firstLink(item, OrderLinkTypeResponseENUM::insurance);
    return link ? getOrderItem(link->orderItemUid) : std::nullopt;
}

QList<QString> SaleState::serialnumbersOnOrder() const
{
    QList<QString> serials;
    if (!openOrder())
        return serials;
    for (const auto &item : openOrder()->items) {
        // An item without a number adds nothing, and a number that occurs twice is listed once,
        // where it first appears.
        if (!item.serialnumber.isEmpty() && !serials.contains(item.serialnumber))
            serials.append(item.serialnumber);
    }
    return serials;
}

QList<OrderItem> SaleState::orderItemsMissingSerialnumber(const QList<QString> &orderItemUids) const
{
    QList<OrderItem> missing;
    if (!openOrder())
        return missing;
    for (const auto &item : openOrder()->items) {
        // An empty list of uids means every item on the order, not none.
        if (!orderItemUids.isEmpty() && !orderItemUids.contains(item.orderItemUid))
            continue;
        // Items with a reservation type other than none are left out, and so are items with
        // nothing reserved. A negative reserved quantity still counts.
        if (item.isSerialnumberRequiredOnSale() && item.serialnumber.isEmpty()
            && item.reservationType == SalesReservationTypeENUM::none && item.quantityReserved != 0)
            missing.append(item);
    }
    return missing;
}

bool SaleState::hasItemsWithRequestPurchaseOrder() const
{
    return openOrder()
        && std::any_of(
            openOrder()->items.begin(), openOrder()->items.end(), [](const OrderItem &i) {
                return i.reservationType == SalesReservationTypeENUM::requestPurchaseorder;
            });
}

// Rules for one line -----------------------------------------------------------

bool SaleState::orderLineCanEditPrice(const OrderLine &line) const
{
    return allows(line.orderItem, AllowedActionENUM::priceSale);
}

bool SaleState::orderLineCanEditDiscount(const OrderLine &line) const
{
    return allows(line.orderItem, AllowedActionENUM::discount);
}

bool SaleState::orderLineQuantityLimitedToOne(const OrderLine &line) const
{
    return !allows(line.orderItem, AllowedActionENUM::quantitySold);
}

bool SaleState::orderLineCanIncreaseQuantity(const OrderLine &line) const
{
    // Quantities are held in hundredths, so 100 is one. A line limited to one cannot go up from
    // 100, but it can from 0 or from -100.
    return !(orderLineQuantityLimitedToOne(line) && line.orderItem.quantityOrdered / 100 >= 1);
}

bool SaleState::orderLineCanDecreaseQuantity(const OrderLine &line) const
{
    // The mirror of the rule above: a limited line can step down from 100 and from 0, but not from
    // -100, so it stays between minus one and one.
    return !(orderLineQuantityLimitedToOne(line) && line.orderItem.quantityOrdered / 100 <= -1);
}

bool SaleState::orderLineCanEditQuantity(const OrderLine &line) const
{
    using L = OrderLinkTypeResponseENUM;
    const OrderItem &item = line.orderItem;
    // The line type is tested as well as the item, because a note line carries the same order item
    // as the line it belongs to. Both ends of an insurance link are fixed, and so is an item that
    // already has a receipt.
    return !item.isGiftcard() && !item.hasLinkOfType(L::insured)
        && !item.hasLinkOfType(L::insurance) && line.lineType != OrderLineType::note
        && !item.hasLinkOfType(L::package) && !orderItemIsFreight(item)
        && item.orderReceiptUid.isEmpty();
}

bool SaleState::orderLineCanHaveSerialNumber(const OrderLine &line) const
{
    const OrderItem &item = line.orderItem;
    using R = SalesReservationTypeENUM;
    // Either permission is enough, but an item tied to a purchase order, whether requested, placed
    // or confirmed, takes no serial number.
    return (allows(item, AllowedActionENUM::serialnumber)
               || allows(item, AllowedActionENUM::serialnumberRequired))
        && item.reservationType != R::purchaseorder
        && item.reservationType != R::purchaseOrderConfirmed
        && item.reservationType != R::requestPurchaseorder;
}

bool SaleState::orderItemCanDelete(const OrderItem &item) const
{
    return allows(item, AllowedActionENUM::delete_) && !orderItemIsFreight(item);
}

bool SaleState::orderItemIsFreight(const OrderItem &item) const
{
    // Freight is recognised only through the loaded deliveries, so until they are there no item
    // counts as freight, and orderItemCanDelete goes by the allowed action alone.
    if (!deliveries.data)
        return false;
    return std::any_of(deliveries.data->begin(), deliveries.data->end(),
        [&item](const OrderDeliveryWithDetails &d) {
            return d.delivery.shipping.freightOrderItemUid == item.orderItemUid;
        });
}

// Marked lines -------------------------------------------------------------------

bool SaleState::isOrderLineSelected(const OrderLine &line) const
{
    // Marks are compared with the line's uniqueId here and with orderItemUid in
    // selectedOrderItems, so a mark leads to an item only where the two agree.
    return selectedOrderItemUids.contains(line.uniqueId());
}

QList<OrderItem> SaleState::selectedOrderItems() const
{
    QList<OrderItem> items;
    if (selectedOrderItemUids.isEmpty() || !openOrder())
        return items;
    // In the order of marking, each the first item of its uid: one index
    // of the order, so that marking every line of a long order stays
    // linear.
    const QList<OrderItem> &all = openOrder()->items;
    QHash<QString, qsizetype> firstByUid;
    firstByUid.reserve(all.size());
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        firstByUid.insert(all.at(i).orderItemUid, i);
    items.reserve(selectedOrderItemUids.size());
    for (const auto &uid : selectedOrderItemUids) {
        const auto found = firstByUid.constFind(uid);
        // A mark whose item has left the order is passed over, so the result can be shorter than
        // the list of marks.
        if (found != firstByUid.cend())
            items.append(all.at(*found));
    }
    return items;
}

QList<OrderItem> SaleState::selectedDeletableOrderItems() const
{
    QList<OrderItem> items;
    for (const auto &item : selectedOrderItems()) {
        // The same test decides in areAllSelectedItemsDeletable whether removal is enabled. The
        // two must stay alike, or the action would be offered for items that this list leaves out.
        if (orderItemCanDelete(item) && !item.isPackageComponent())
            items.append(item);
    }
    return items;
}

bool SaleState::areAllSelectedItemsDeletable() const
{
    // all_of is true for an empty list, so having no marks needs its own answer.
    if (selectedOrderItemUids.isEmpty())
        return false;
    const auto items = selectedOrderItems();
    return std::all_of(items.begin(), items.end(), [this](const OrderItem &item) {
        return orderItemCanDelete(item) && !item.isPackageComponent();
    });
}

bool SaleState::hasSelectedPurchaseOrderEligibleItems() const
{
    const auto items = selectedOrderItems();
    // One eligible item among the marks is enough, whereas removal asks it of all the marked items
    // found.
    return std::any_of(items.begin(), items.end(), [](const OrderItem &item) {
        return item.productType == ProductTypeENUM::stock
            && item.reservationType != SalesReservationTypeENUM::purchaseorder;
    });
}

bool SaleState::isSelectedOrderItemActionDisabled(SelectedOrderItemActionENUM action) const
{
    switch (action) {
    case SelectedOrderItemActionENUM::pay: {
        const auto items = selectedOrderItems();
        // A single marked item that already has a receipt disables payment for the whole
        // selection.
        return std::any_of(items.begin(), items.end(),
            [](const OrderItem &item) { return !item.orderReceiptUid.isEmpty(); });
    }
    case SelectedOrderItemActionENUM::purchase:
        return !hasSelectedPurchaseOrderEligibleItems();
    case SelectedOrderItemActionENUM::remove:
        return !areAllSelectedItemsDeletable();
    }
    // An action that none of the cases names stays disabled.
    return true;
}

bool SaleState::isAnySelectedOrderItemActionEnabled() const
{
    // The check for marks is needed: with nothing marked no item has a receipt, so payment would
    // not count as disabled and would be reported as available.
    return isAnyOrderItemSelected() && firstEnabledSelectedOrderItemAction().has_value();
}

std::optional<SelectedOrderItemActionENUM> SaleState::firstEnabledSelectedOrderItemAction() const
{
    // The order of this list is the order of preference: payment wins over purchase, and removal
    // is offered first only when both others are disabled.
    for (auto action : { SelectedOrderItemActionENUM::pay, SelectedOrderItemActionENUM::purchase,
             SelectedOrderItemActionENUM::remove }) {
        if (!isSelectedOrderItemActionDisabled(action))
            return action;
    }
    return std::nullopt;
}

// Deliveries -----------------------------------------------------------------------

std::optional<OrderDeliveryWithDetails> SaleState::getDelivery(const QString &deliveryUid) const
{
    if (!deliveries.data)
        return std::nullopt;
    for (const auto &delivery : *deliveries.data) {
        if (delivery.delivery.deliveryUid == deliveryUid)
            return delivery;
    }
    return std::nullopt;
}

QList<OrderItem> SaleState::getOrderItemsOnDelivery(const QString &deliveryUid) const
{
    QList<OrderItem> items;
    // An empty uid would otherwise match every item that has no delivery.
    if (deliveryUid.isEmpty() || !openOrder())
        return items;
    const auto delivery = getDelivery(deliveryUid);
    // The freight item is left out of the result, so a delivery with one product and its freight
    // counts one item. When the delivery is not known, freight is empty and nothing is left out.
    const QString freight = delivery ? delivery->delivery.shipping.freightOrderItemUid : QString();
    for (const auto &item : openOrder()->items) {
        if (item.deliveryUid == deliveryUid && (freight.isEmpty() || item.orderItemUid != freight))
            items.append(item);
    }
    return items;
}

bool SaleState::isOnlyItemOnDelivery(const OrderItem &item) const
{
    // An item without a delivery gives an empty list and so false.
    return getOrderItemsOnDelivery(item.deliveryUid).size() == 1;
}

QList<OrderDeliveryWithDetails> SaleState::deliveriesWithDeliveryAddress() const
{
    QList<OrderDeliveryWithDetails> with;
    if (!deliveries.data)
        return with;
    for (const auto &delivery : *deliveries.data) {
        if (!delivery.delivery.shipping.deliveryAddress.isEmpty())
            with.append(delivery);
    }
    return with;
}

QList<OrderItem> SaleState::deliverableItems() const
{
    QList<OrderItem> items;
    if (!openOrder())
        return items;
    for (const auto &item : openOrder()->items) {
        // Looks the delivery up rather than testing for an empty uid, so an item whose deliveryUid
        // matches no loaded delivery still counts as waiting for one.
        if (item.isDeliverable() && !getDelivery(item.deliveryUid))
            items.append(item);
    }
    return items;
}

QList<OrderItem> SaleState::deliverableItemsNotRequestedPurchaseOrder() const
{
    QList<OrderItem> items;
    for (const auto &item : deliverableItems()) {
        if (item.reservationType != SalesReservationTypeENUM::requestPurchaseorder)
            items.append(item);
    }
    return items;
}

// Customer ---------------------------------------------------------------------------

bool SaleState::hasGuestCustomer() const
{
    // A guest is known only by the address on the order; selecting a customer record ends that
    // even when the address stays filled in.
    return !selectedCustomer && openOrder() && !openOrder()->customerAddress.isEmpty();
}

CustomerTypeENUM SaleState::customerType() const
{
    if (selectedCustomer)
        return selectedCustomer->customerType;
    if (!openOrder())
        return CustomerTypeENUM::unknown;
    // With no customer record the address decides: a company name makes a company, and anything
    // else, a blank address included, a person.
    return openOrder()->customerAddress.companyName.isEmpty() ? CustomerTypeENUM::person
                                                              : CustomerTypeENUM::company;
}

std::optional<QString> SaleState::customerDisplayName() const
{
    // The record's name wins even when it is empty. Nullopt comes back only when there is neither
    // a record nor an open order.
    if (selectedCustomer)
        return selectedCustomer->displayName;
    if (!openOrder())
        return std::nullopt;
    return openOrder()->customerAddress.displayName;
}

QList<MissingCustomerInfo> SaleState::getMissingCustomerInfo(const QList<OrderItem> &items) const
{
    QList<MissingCustomerInfo> missing;
    if (!openOrder())
        return missing;
    const OrderAddress &address = openOrder()->customerAddress;
    // The customer record's value counts when one is selected, even when empty.
    const QString email = selectedCustomer ? selectedCustomer->email : address.email;
    const QString mobile = selectedCustomer ? selectedCustomer->mobile : address.mobile;
    const QString postalCode = selectedCustomer ? selectedCustomer->postalCode : address.postalCode;
    // Several items may ask for the same thing, so two that need an email address add it once. The
    // entries keep the order in which they were first met.
    auto add = [&missing](MissingCustomerInfo info) {
        if (!missing.contains(info))
            missing.append(info);
    };
    for (const auto &item : items) {
        // This asks for a customer record, not for contact details: a guest whose address has an
        // email still misses all, but not email.
        if (!selectedCustomer && allows(item, AllowedActionENUM::customerRequired))
            add(MissingCustomerInfo::all);
        if (email.isEmpty() && allows(item, AllowedActionENUM::customerEmailRequired))
            add(MissingCustomerInfo::email);
        if (mobile.isEmpty() && allows(item, AllowedActionENUM::customerMobileRequired))
            add(MissingCustomerInfo::phone);
        // The postal code alone decides whether the delivery address counts as missing.
        if (postalCode.isEmpty() && allows(item, AllowedActionENUM::deliveryPostalAddressRequired))
            add(MissingCustomerInfo::address);
    }
    return missing;
}

QString missingCustomerInfoText(
    bool hasCustomer, bool moreThanOneItem, const QList<MissingCustomerInfo> &missing)
{
    // The short text fits only when all is the single entry. With all and email the longer text is
    // used, which names email and gives all no label.
    if (!hasCustomer && missing == QList { MissingCustomerInfo::all }) {
        return (moreThanOneItem ? t().orderItemsCustomerRequiredDialogText()
                                : t().orderItemCustomerRequiredDialogText())
            + u' ' + t().orderItemCustomerRequiredDoYouWantToAddCustomerNow();
    }
    QString text = moreThanOneItem ? t().orderItemsCustomerRequiredWithInfoDialogText()
                                   : t().orderItemCustomerRequiredWithInfoDialogText();
    QStringList labels;
    for (const auto info : missing) {
        switch (info) {
        case MissingCustomerInfo::all:
            break;
        case MissingCustomerInfo::email:
            labels << t().email();
            break;
        case MissingCustomerInfo::phone:
            labels << t().mobile();
            break;
        case MissingCustomerInfo::address:
            labels << t().deliveryAddress();
            break;
        }
    }
    // Email and mobile become " email, mobile": each label gets a space in front, and each but the
    // last a comma behind. With no labels nothing is added.
    for (int i = 0; i < labels.size(); ++i)
        text += u' ' + labels[i] + (i + 1 < labels.size() ? QStringLiteral(",") : QString());
    text += QStringLiteral("\n\n");
    text += hasCustomer ? t().orderItemCustomerRequiredDoYouWantToEditCustomerNow()
                        : t().orderItemCustomerRequiredDoYouWantToAddCustomerNow();
    return text;
}

// Payment --------------------------------------------------------------------------------

QList<OrderPaymentMethod> SaleState::featuredPaymentMethods() const
{
    QList<OrderPaymentMethod> featured;
    if (!paymentMethods.data)
        return featured;
    for (const auto &method : *paymentMethods.data) {
        // Prepayment is never listed among the featured methods, whatever its visibility;
        // hasPrePaymentPaymentMethod reports it separately.
        if (method.visibility == PaymentMethodVisibilityENUM::featured
            && method.paymentCode != PaymentMethodCodeENUM::prePayment)
            featured.append(method);
    }
    return featured;
}

bool SaleState::showFeaturedPaymentMethods() const
{
    return openOrder() && !featuredPaymentMethods().isEmpty();
}

bool SaleState::isFeaturedPaymentMethodButtonEnabled(const OrderPaymentMethod &method) const
{
    if (!openOrder() || openOrder()->items.isEmpty())
        return false;
    // A total of 0 leaves only cash enabled. A negative total differs from 0, so it enables every
    // method just as a positive one does.
    return openOrder()->orderTotals.grandTotal != 0
        || method.paymentCode == PaymentMethodCodeENUM::cash;
}

bool SaleState::isPrePaymentEnabled() const
{
    // Prepayment needs a total of at least 1, which rules out zero and negative totals, and it is
    // off while any line is marked.
    return openOrder() && openOrder()->orderTotals.grandTotal >= 1
        && selectedOrderItemUids.isEmpty();
}

bool SaleState::hasPrePaymentPaymentMethod() const
{
    if (!openOrder() || !paymentMethods.data)
        return false;
    return std::any_of(
        paymentMethods.data->begin(), paymentMethods.data->end(), [](const OrderPaymentMethod &m) {
            return m.paymentCode == PaymentMethodCodeENUM::prePayment;
        });
}

// Text form ------------------------------------------------------------------------------

QString SaleState::toText() const
{
    QStringList parts;
    parts << QStringLiteral("init=%1").arg(QLatin1String(statusName(initState.status)));
    parts << QStringLiteral("order=%1").arg(QLatin1String(statusName(order.status)));
    if (const Order *o = openOrder()) {
        parts << QStringLiteral("orderUid=%1").arg(o->orderUid);
        parts << QStringLiteral("orderNumber=%1").arg(o->orderNumber);
        QStringList lines;
        for (const auto &item : o->items) {
            QStringList properties;
            for (const auto &property : item.properties) {
                // The key stays readable while the value behind a key with a secret name is
                // replaced. This has to happen per property, while key and value are still apart.
                properties << property.key + u'='
                        + (isSecretName(property.key) ? secretMask.toString() : property.value);
            }
            // The properties are filled in last, so a sequence such as %1 inside one of their
            // values is not taken for a placeholder by a later arg.
            lines << QStringLiteral("%1 %2 x%3 [%4]")
                         .arg(item.orderItemUid, item.productUid)
                         .arg(item.quantityOrdered)
                         .arg(properties.join(u','));
        }
        parts << QStringLiteral("items={%1}").arg(lines.join(QStringLiteral("; ")));
    }
    if (productAddState.error)
        parts << QStringLiteral("productAddError=%1").arg(productAddState.error->message);
    parts << QStringLiteral("returnMode=%1").arg(returnMode ? u"true" : u"false");
    parts << QStringLiteral("selected=%1").arg(selectedOrderItemUids.join(u','));
    // Masking runs once more over the joined text, which also covers free text such as the error
    // message, where no key tells what a value is.
    return QStringLiteral("SaleState(") + maskSecretsInText(parts.join(QStringLiteral(", ")))
        + u')';
}

QDebug operator<<(QDebug debug, const SaleState &state)
{
    // Puts the caller's quoting and spacing back on return; noquote and nospace would otherwise go
    // on to affect whatever is streamed next.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << state.toText();
    return debug;
}
