/*
 * Answers the tenant's order search without storing an order: the route turns pageSize and
 * pageNumber into a range and builds the orders on that page from their index. An empty query
 * takes the range straight from the indexes; any other query tests every index, so that the total
 * counts every match. As an order depends on nothing but its index, a repeated request gets the
 * same rows.
 */
#include "demo_paged_orders.h"

#include "demo_domains.h"
#include "wire/sales/order_list_schemas.h"

#include <QJsonObject>

namespace standin {

namespace {

wire::OrderResponseSchema madeUpOrder(int n)
{
    const QDateTime base(QDate(2027, 1, 1), QTime(12, 0), Qt::UTC);
    wire::OrderResponseSchema order;
    order.orderUid = QStringLiteral("paged-order-%1").arg(n);
    order.orderNumber = QString::number(100000 + n);
    order.storeUid = QLatin1String(kDemoStore);
    order.storeName = QStringLiteral("Demo store");
    order.customerAddress.displayName = QStringLiteral("Customer %1").arg(n);
    order.type = wire::OrderTypeENUM::order;
    order.orderState = wire::OrderOrderStateENUM::confirmed;
    order.settleState = wire::OrderSettleStateENUM::complete;
    order.deliveryState = wire::OrderDeliveryStateENUM::complete;
    // Totals repeat every 97 orders, from 10000 (n = 0) to 130000 (n = 96).
    order.orderTotals.grandTotal = 10000 + (n % 97) * 1250;
    order.createdAt = wire::DateTime::fromQDateTime(base.addSecs(-60 * qint64(n)));
    order.lastModifiedAt = order.createdAt;
    return order;
}

bool matches(int n, const QString &text)
{
    return QString::number(100000 + n).contains(text)
        || QStringLiteral("customer %1").arg(n).contains(text, Qt::CaseInsensitive);
}

} // namespace

void registerPagedOrderDemo(Backend &backend, int count)
{
    const QString path
        = backend.baseUrl().path() + QStringLiteral("/tenants/{tenantUid}/orders/search");
    backend.route("POST", path, [&backend, count](const Request &request, const PathParams &) {
        if (auto refusal = backend.rejectUnlessUser(request))
            return *refusal;
        const QString text
            = request.json().toObject().value(QStringLiteral("query")).toString().trimmed();
        int pageSize = request.query.queryItemValue(QStringLiteral("pageSize")).toInt();
        if (pageSize <= 0)
            pageSize = 20;
        const int pageNumber
            = std::max(1, request.query.queryItemValue(QStringLiteral("pageNumber")).toInt());
        // Widened before multiplying, so a high page number does not overflow an int. Page 3 of 20
        // starts at 40.
        const qint64 first = qint64(pageNumber - 1) * pageSize;

        wire::OrderListResponse page;
        page.paging.pageNumber = pageNumber;
        page.paging.pageSize = pageSize;
        if (text.isEmpty()) {
            page.paging.totalCount = count;
            for (qint64 n = first; n < std::min<qint64>(count, first + pageSize); ++n)
                page.items << madeUpOrder(int(n));
        } else {
            qint64 found = 0;
            for (int n = 0; n < count; ++n) {
                if (!matches(n, text))
                    continue;
                // Matches outside the page are counted but not built; the loop runs on past the
                // page because totalCount needs them all.
                if (found >= first && found < first + pageSize)
                    page.items << madeUpOrder(n);
                ++found;
            }
            page.paging.totalCount = found;
        }
        return recordReply(page);
    });
}

} // namespace standin
