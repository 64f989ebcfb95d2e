/*
 * Records a link between a newly added order line and an existing line on both of them, or on the
 * new line alone for a credit. The request is read and the existing line looked up before anything
 * is written, so a failed lookup leaves both arguments unchanged.
 */
#include "demo_order_links.h"

#include "demo_orders_book.h"

#include <utility>

namespace standin {

namespace {

using Link = wire::OrderLinkTypeResponseENUM;

// The link the new line carries, and the one the line it belongs to gets.
std::optional<std::pair<Link, std::optional<Link>>> sidesOf(const QString &requested)
{
    if (requested == u"INSURANCE")
        return std::pair { Link::insurance, std::optional(Link::insured) };
    if (requested == u"SERVICE")
        return std::pair { Link::service, std::optional(Link::hasService) };
    if (requested == u"FREIGHT_SERVICE")
        return std::pair { Link::freightService, std::optional(Link::hasFreightService) };
    // A credit is one-sided: the inner optional is empty, so the existing line gets no link back.
    if (requested == u"CREDIT")
        return std::pair { Link::credit, std::optional<Link> {} };
    // An unknown link type, or none at all, makes the caller return without linking.
    return std::nullopt;
}

wire::OrderLinkTypeSchema linkTo(
    const wire::OrderResponseSchema &order, const QString &orderItemUid, Link type)
{
    wire::OrderLinkTypeSchema link;
    link.orderUid = order.orderUid;
    link.orderNumber = order.orderNumber;
    link.storeUid = order.storeUid;
    link.orderItemUid = orderItemUid;
    link.type = type;
    return link;
}

} // namespace

void linkNewOrderItem(
    wire::OrderResponseSchema &order, wire::OrderItemResponseSchema &added, const QJsonObject &body)
{
    const QJsonObject link = body.value(QStringLiteral("orderItemLink")).toObject();
    const QString target = link.value(QStringLiteral("orderItemUid")).toString();
    const auto sides = sidesOf(link.value(QStringLiteral("linkType")).toString());
    if (target.isEmpty() || !sides)
        return;
    for (auto &item : order.items) {
        if (item.orderItemUid != target)
            continue;
        added.orderLinks << linkTo(order, target, sides->first);
        // Points back at the new line, so added.orderItemUid must be set before the call.
        if (sides->second)
            item.orderLinks << linkTo(order, added.orderItemUid, *sides->second);
        return;
    }
    throw OrderBookError { 404, QStringLiteral("ErrOrderItemNotFound"),
        QStringLiteral("Ordrelinjen finnes ikke") };
}

} // namespace standin
