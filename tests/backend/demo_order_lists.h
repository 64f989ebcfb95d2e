#pragma once
// The order lists' side of the demo tenant: orders in every state the
// order-list presets select (parked with a valid-until date, confirmed, open
// at another till, settled with one and several receipts, an invoice with a
// balance and a due date, a pre-payment pair, a payment order, an order of
// another store, sold-not-delivered orders reserved in a warehouse, on a
// purchase order and on a purchase request, lines with serial numbers,
// GTINs, a gift card, a campaign discount and credit links both ways, more
// orders on one day than fit one page), and the tenant order search over
// any list of orders, honouring every key of the request and the sort.

#include "wire/sales/order_schemas.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QUrlQuery>

#include <optional>

namespace standin {

// The day that holds the busy day's orders: the demo's local today.
QDate orderSearchDemoBusyDay();
inline constexpr int kOrderSearchDemoBusyDayCount = 30;
// The order whose uid holds a blank, "/", "?", "#" and "%".
inline constexpr const char *kOrderSearchDemoOddUid = "odd uid/1?x#y%z";

QList<wire::OrderResponseSchema> orderSearchDemoOrders();
// Settled orders of the busy day from 07:00 on, ten minutes apart while they
// fit the day, closer when more; their uids run from `uidPrefix` + "0".
QList<wire::OrderResponseSchema> orderSearchBusyDayOrders(
    int count, const QString &uidPrefix = QStringLiteral("search-busy-"), int firstNumber = 310000);
// Whether the order book of a backend registered from now on holds them:
// the program and the order screens' tests do; tests that count the
// book's own orders do not.
bool orderListsDemoSeeded();
void setOrderListsDemoSeeded(bool seeded);

// An empty list filters nothing, as the backend reads it.
bool orderMatchesSearch(const wire::OrderResponseSchema &order, const QJsonObject &body);

// The same search read from its body once: a busy day's search tests
// thousands of orders on every page, and reading the body again for each
// made the stand-in's own search the larger part of the day total.
class OrderSearchCriteria {
public:
    explicit OrderSearchCriteria(const QJsonObject &body);
    bool matches(const wire::OrderResponseSchema &order) const;

private:
    struct Period {
        std::optional<QDateTime> from, to;
        bool isOpen() const { return !from && !to; }
    };
    static bool within(const Period &period, const std::optional<QDateTime> &when);

    std::optional<QString> m_orderNumber, m_customerUid;
    QStringList m_stores, m_deliverFrom, m_users, m_orderStates, m_settleStates, m_deliveryStates,
        m_orderTypes, m_handlingStates, m_statuses, m_handlingUids, m_reservations, m_products;
    Period m_created, m_settled;
    bool m_customerOrder = false;
    std::optional<bool> m_hasReservedLines;
    QString m_query;
};
// By "sortBy" ("lastModifiedAt" when none) and "sortDirection" (DESC when none).
void sortOrdersForSearch(QList<wire::OrderResponseSchema> &orders, const QUrlQuery &query);
// The same over orders held elsewhere: nothing is copied.
void sortOrdersForSearch(QList<const wire::OrderResponseSchema *> &orders, const QUrlQuery &query);

} // namespace standin
