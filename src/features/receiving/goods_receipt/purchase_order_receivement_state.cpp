/*
 * Holds the rules that turn receipt data into line input and line input into decisions. Items of
 * an existing receipt are grouped per purchase-order line and folded into one input record per
 * line; lines are sorted and then regrouped so that components follow their package. The chosen
 * reservations decide which others a line may use and whether waiting customers are offered a
 * message. The functions return new values and leave the state and the lines they are given
 * unchanged.
 */
#include "features/receiving/goods_receipt/purchase_order_receivement_state.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>

const PurchaseOrderReceivementActionInputDetails &
PurchaseOrderReceivementActionInputDetails::empty()
{
    // Created on first use and kept until the program ends, so the returned reference stays valid.
    static const PurchaseOrderReceivementActionInputDetails value {};
    return value;
}

// Serial numbers are always replaced, while the other values stay as they are when left out. An
// empty note that is passed in clears the old one; nullopt keeps it.
PurchaseOrderReceivementActionInputDetails PurchaseOrderReceivementActionInputDetails::copyWith(
    QList<QString> newSerialnumbers, std::optional<qint64> newQuantity,
    std::optional<QString> newNote,
    std::optional<QList<OrderItemReservation>> newReservations) const
{
    return { newQuantity.value_or(quantity), std::move(newSerialnumbers), newNote.value_or(note),
        newReservations.value_or(selectedReservations) };
}

PurchaseOrderItemReceivementUpdate receivementToggleOffUpdate()
{
    return { std::nullopt, QList<QString> {}, QString(), QList<OrderItemReservation> {} };
}

QList<ReceivementItemGroup> groupByPurchaseOrderItem(const QList<ReceivementItem> &items)
{
    QList<ReceivementItemGroup> groups;
    // Maps a line's uid to its index in groups. An index survives the list growing, where a
    // pointer to a group might not. Items of lines A, B, A give group A with two items, then group
    // B with one.
    QHash<QString, qsizetype> at;
    for (const ReceivementItem &item : items) {
        auto found = at.constFind(item.purchaseOrderItemUid);
        if (found == at.constEnd()) {
            at.insert(item.purchaseOrderItemUid, groups.size());
            groups.push_back({ item.purchaseOrderItemUid, { item } });
        } else {
            groups[*found].items.push_back(item);
        }
    }
    return groups;
}

// A line without receipt items yields an empty list, which inputDetailsFromReceivementItems turns
// into the value of a line that is not chosen.
QList<ReceivementItem> itemsOfLine(const QList<ReceivementItemGroup> &groups, const QString &uid)
{
    for (const ReceivementItemGroup &group : groups) {
        if (group.purchaseOrderItemUid == uid)
            return group.items;
    }
    return {};
}

bool PurchaseOrderReceivementState::shouldShowNotificationDialog(const Receivement &saved) const
{
    // Without an expected arrival there is no date to tell, so only confirm mode with a date set
    // goes further.
    if (mode != ReceivementModeENUM::confirm || !expectedArrival)
        return false;
    // A receipt this dialog created counts as new even when a retry saved it.
    const bool isNew = !isExistingReceivement() || createdReceivementUid.has_value();
    // An older receipt is judged by what was saved, a new one by what the user selected in the
    // lines.
    QList<OrderItemReservation> reservations;
    if (!isNew) {
        for (const ReceivementItem &item : saved.items)
            reservations << item.reservations;
    } else {
        for (const PurchaseOrderReceivementActionItem &line : allItems) {
            if (line.isSelected())
                reservations << line.inputDetails.selectedReservations;
        }
    }
    if (reservations.isEmpty())
        return false;
    if (isNew)
        return true;
    // Not being new implies that existingReceivement holds data, so it can be read here. A first
    // or changed arrival date concerns every waiting customer.
    const std::optional<QDateTime> &loadedArrival = existingReceivement.data->expectedArrival;
    if (!loadedArrival || *loadedArrival != *expectedArrival)
        return true;
    // With the date unchanged, a message is offered only if some order was not among the original
    // ones: originals 1 and 2 with reservations now for 2 and 3 give true because of 3.
    return std::any_of(
        reservations.begin(), reservations.end(), [this](const OrderItemReservation &r) {
            return !originalReservationOrderUids.contains(r.orderUid);
        });
}

// A single line that needs serial numbers is enough to show the column.
bool PurchaseOrderReceivementState::showsSerialnumbers() const
{
    return mode == ReceivementModeENUM::receive
        && std::any_of(
            allItems.begin(), allItems.end(), [](const PurchaseOrderReceivementActionItem &line) {
                return line.item.isSerialnumberRequiredOnReceive();
            });
}

QList<PurchaseOrderReceivementActionItem> groupPackageItems(
    const QList<PurchaseOrderReceivementActionItem> &lines)
{
    if (lines.isEmpty())
        return {};
    // All uids are gathered first, because a component can come before its package in the input.
    QSet<QString> uids;
    for (const auto &line : lines)
        uids.insert(line.itemUid());
    QSet<QString> components;
    QHash<QString, QList<PurchaseOrderReceivementActionItem>> byParent;
    for (const auto &line : lines) {
        const std::optional<QString> parent = line.item.packageParentPurchaseOrderItemUid();
        // A component counts as one only if its package is also listed; otherwise it is placed
        // like an ordinary line.
        if (parent && uids.contains(*parent)) {
            components.insert(line.itemUid());
            byParent[*parent].push_back(line);
        }
    }
    // Example: C2, X, P, C1, where C1 and C2 belong to P with sortOrder 1 and 2, becomes X, P, C1,
    // C2.
    QList<PurchaseOrderReceivementActionItem> out;
    QSet<QString> placed;
    for (const auto &line : lines) {
        if (components.contains(line.itemUid()))
            continue;
        out.push_back(line);
        placed.insert(line.itemUid());
        QList<PurchaseOrderReceivementActionItem> children = byParent.value(line.itemUid());
        // The stable sort keeps components with equal sortOrder in their incoming order.
        std::stable_sort(children.begin(), children.end(),
            [](const auto &a, const auto &b) { return a.item.sortOrder < b.item.sortOrder; });
        for (const auto &child : children) {
            // A component uid that occurs twice under its package is placed once.
            if (placed.contains(child.itemUid()))
                continue;
            out.push_back(child);
            placed.insert(child.itemUid());
        }
    }
    return out;
}

QList<PurchaseOrderReceivementActionItem> sortedReceivementItems(
    QList<PurchaseOrderReceivementActionItem> lines, PurchaseOrderReceivementSortColumnENUM column,
    SortDirectionENUM direction)
{
    if (lines.isEmpty())
        return {};
    // Any column other than productSku sorts by name. Lower-casing makes the comparison ignore
    // case.
    const auto text = [column](const PurchaseOrderReceivementActionItem &line) {
        return (column == PurchaseOrderReceivementSortColumnENUM::productSku
                ? line.item.productSku
                : line.item.productName)
            .toLower();
    };
    const bool ascending = direction == SortDirectionENUM::asc;
    // Descending swaps the operands instead of negating the result, so equal lines still compare
    // as equal and keep their order.
    std::stable_sort(lines.begin(), lines.end(), [&](const auto &a, const auto &b) {
        return ascending ? text(a) < text(b) : text(b) < text(a);
    });
    // Grouping has to come last, since the column sort scatters components. Within a package they
    // therefore follow sortOrder, not the chosen column.
    return groupPackageItems(lines);
}

QList<OrderItemReservation> reservationsThatReceivementCanUse(
    const PurchaseOrderReceivementActionItem &line,
    std::optional<QSet<QString>> selectedOrderItemUids)
{
    // Leaving the set out means the line's own choice; passing an empty set is different and
    // excludes every confirmed reservation.
    if (!selectedOrderItemUids) {
        QSet<QString> chosen;
        for (const OrderItemReservation &r : line.inputDetails.selectedReservations)
            chosen.insert(r.orderItemUid);
        selectedOrderItemUids = std::move(chosen);
    }
    QList<OrderItemReservation> out;
    for (const OrderItemReservation &r : line.item.reservations) {
        // Confirmed reservations pass only when their order item is in the set, so those held
        // elsewhere are not offered. Other types are dropped.
        if (r.reservationType == SalesReservationTypeENUM::purchaseorder
            || (r.reservationType == SalesReservationTypeENUM::purchaseOrderConfirmed
                && selectedOrderItemUids->contains(r.orderItemUid)))
            out.push_back(r);
    }
    return out;
}

// The sum is in hundredths like its parts: 150 and 250 give 400, which is four units.
qint64 reservationsQuantity(const QList<OrderItemReservation> &reservations)
{
    qint64 total = 0;
    for (const OrderItemReservation &r : reservations)
        total += r.quantity;
    return total;
}

PurchaseOrderReceivementActionInputDetails inputDetailsFromReceivementItems(
    const QList<ReceivementItem> &items)
{
    if (items.isEmpty())
        return PurchaseOrderReceivementActionInputDetails::empty();
    // Several receipt items can belong to one line, for example one per serial number: two items
    // of 100 with serials A and B become quantity 200 with both serials. Reservations are joined
    // in item order.
    PurchaseOrderReceivementActionInputDetails details;
    for (const ReceivementItem &item : items) {
        details.quantity += item.quantity;
        if (item.serialnumber && !item.serialnumber->isEmpty())
            details.serialnumbers << *item.serialnumber;
        // The first note that is not empty wins; later ones are ignored.
        if (details.note.isEmpty() && !item.note.isEmpty())
            details.note = item.note;
        details.selectedReservations << item.reservations;
    }
    return details;
}

QDateTime endOfLocalDayInUtc(const QDate &day)
{
    // The conversion depends on the machine's time zone: at UTC+2 the end of 10 March becomes
    // 21:59:59 UTC that day, and at UTC-5 it becomes 04:59:59 UTC on 11 March.
    return QDateTime(day, QTime(23, 59, 59), Qt::LocalTime).toUTC();
}
