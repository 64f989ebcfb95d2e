/*
 * Turns an order's settlements into display lines in three passes: bucket by key, pair within each
 * bucket, then sort the lines of all buckets together. Every settlement ends up in exactly one
 * line, either as its main settlement or as the pre-payment attached to it. Two stateless helpers
 * supply the masked card number and the icon.
 */
#include "features/orders/order_details_open/order_ticket/grouped_order_settlements.h"

#include <QHash>

#include <algorithm>

QList<GroupedOrderSettlement> getGroupedOrderSettlements(const QList<Settlement> &settlements)
{
    // Holds the keys in order of first appearance, since QHash iterates in no set order and lines
    // with equal times would otherwise change places.
    QList<QString> keys;
    QHash<QString, QList<Settlement>> groups;
    for (const Settlement &s : settlements) {
        const QString key = s.orderReceiptUid.isEmpty() ? s.settlementUid : s.orderReceiptUid;
        if (!groups.contains(key))
            keys << key;
        groups[key] << s;
    }
    QList<GroupedOrderSettlement> out;
    for (const QString &key : keys) {
        const QList<Settlement> &group = groups[key];
        if (group.size() == 1) {
            out << GroupedOrderSettlement { group.first() };
            continue;
        }
        QList<Settlement> regular;
        QList<Settlement> prePayments;
        for (const Settlement &s : group)
            (s.settlementCode == SettlementCodeENUM::prePayment ? prePayments : regular) << s;
        if (!regular.isEmpty() && !prePayments.isEmpty()) {
            // The index moves on only when nothing matched: removing a paired entry brings the
            // next one to the same position.
            for (qsizetype p = 0; p < prePayments.size();) {
                const Settlement pre = prePayments[p];
                qsizetype match = -1;
                // Amounts must cancel exactly: -50 pairs with a complete 50, while -30 beside it
                // stays a line of its own.
                if (pre.amount < 0) {
                    for (qsizetype r = 0; r < regular.size() && match < 0; ++r) {
                        if (regular[r].amount == -pre.amount
                            && regular[r].state == SettlementStateENUM::complete)
                            match = r;
                    }
                }
                if (match < 0) {
                    ++p;
                    continue;
                }
                out << GroupedOrderSettlement { regular[match], pre };
                // Taken out so that a second -50 needs another 50.
                regular.removeAt(match);
                prePayments.removeAt(p);
            }
        }
        for (const Settlement &s : regular)
            out << GroupedOrderSettlement { s };
        for (const Settlement &s : prePayments)
            out << GroupedOrderSettlement { s };
    }
    std::stable_sort(out.begin(), out.end(),
        [](const GroupedOrderSettlement &a, const GroupedOrderSettlement &b) {
            // A pair sorts by its regular settlement's time, not the pre-payment's.
            return a.settlement.createdAt < b.settlement.createdAt;
        });
    return out;
}

QString maskGiftCardNumber(const QString &number)
{
    const qsizetype n = number.size();
    // 16 characters give 12 stars and 4 shown; 3 give 2 and 1; an empty number stays empty.
    const qsizetype tail = std::max<qsizetype>(n / 4, 1);
    const qsizetype stars = n - std::min(n, tail);
    return QString(stars, u'*') + number.mid(stars);
}

KitIcon settlementIcon(SettlementCodeENUM code)
{
    switch (code) {
    case SettlementCodeENUM::cash:
    case SettlementCodeENUM::foreignCash:
        return KitIcon::payments;
    case SettlementCodeENUM::invoice:
    case SettlementCodeENUM::twoInvoice:
        return KitIcon::receipt;
    case SettlementCodeENUM::vexagiftcard:
    case SettlementCodeENUM::payexGiftcard:
    case SettlementCodeENUM::storecredit:
        return KitIcon::cardGiftcard;
    case SettlementCodeENUM::vipps:
        return KitIcon::smartphone;
    default:
        return KitIcon::creditCard;
    }
}
