#pragma once
// Client enums of orders, settlements, deliveries, customers, tenants, tills
// and order actions: their labels (read from the catalogue in force at the
// moment of reading), offerable values and small rules. The order, delivery,
// settlement, payment, customer-type, message and product-type enums are
// declared with the sales records; the others here.

#include "data/models/sales/shared_client_enums.h"
#include "data/support/async/async_status.h"
#include "data/support/dates/date_utils.h"
#include "data/support/enums/enum_traits.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The client's sort direction; repositories pass it on as the wire's.
enum class SortDirectionENUM { asc, desc };
ZADU_ENUM_NAMES(SortDirectionENUM, "asc", "desc")

// Labels of the enums declared with the sales records.
QString label(OrderOrderStateENUM value);
QString label(OrderSettleStateENUM value);
QString label(OrderDeliveryStateENUM value);
QString label(DeliveryStateENUM value);
QString label(CustomerTypeENUM value);
QString label(MessageTypeENUM value);
QString label(ProductTypeENUM value);

bool isCompanyOrB2B(CustomerTypeENUM value);
// Whether a customer of the given type meets a payment method's requirement;
// without a customer type never.
bool customerTypeIsValid(
    PaymentMethodCustomerTypeENUM requirement, const std::optional<CustomerTypeENUM> &customerType);

enum class CustomerAddressTypeENUM { unknown, deliveryAddress, invoiceAddress };
ZADU_ENUM_NAMES(CustomerAddressTypeENUM, "unknown", "deliveryAddress", "invoiceAddress")
// The empty text for unknown (an address of unknown type must not take the
// screen down).
QString label(CustomerAddressTypeENUM value);

enum class CustomerExtensionCodeENUM { unknown, twoInvoice };
ZADU_ENUM_NAMES(CustomerExtensionCodeENUM, "unknown", "twoInvoice")
QString label(CustomerExtensionCodeENUM value);
namespace CustomerExtensionCodeENUMs {
QList<CustomerExtensionCodeENUM> validValues(); // twoInvoice
} // namespace CustomerExtensionCodeENUMs

enum class TenantAccountTypeENUM { unknown, full, regular, support, integration };
ZADU_ENUM_NAMES(TenantAccountTypeENUM, "unknown", "full", "regular", "support", "integration")

enum class TillStatusENUM { unknown, open, closed, closedNotCounted };
ZADU_ENUM_NAMES(TillStatusENUM, "unknown", "open", "closed", "closedNotCounted")
QString label(TillStatusENUM value);
bool isNotOpen(TillStatusENUM value); // closed or closed, not counted

// The actions offered for an open order.
enum class OrderActionENUM {
    pay,
    prePayment,
    refund,
    park,
    parkUntil,
    closeAsConfirm,
    setAsConfirmed,
    discount,
    newDelivery,
    deliveries,
    sendOfferToEmail,
    sendOrderToEmail,
    printPdf,
    changeOfferExpirationDate,
    changeToOffer,
    changeToOrder,
    orderHandling,
    note,
    delete_,
};
ZADU_ENUM_NAMES(OrderActionENUM, "pay", "prePayment", "refund", "park", "parkUntil",
    "closeAsConfirm", "setAsConfirmed", "discount", "newDelivery", "deliveries", "sendOfferToEmail",
    "sendOrderToEmail", "printPdf", "changeOfferExpirationDate", "changeToOffer", "changeToOrder",
    "orderHandling", "note", "delete")
QString label(OrderActionENUM value);

// The statistics period choice.
enum class StatsDateIntervalOption { today, lastWeek, lastMonth, lastQuarter, lastYear };
ZADU_ENUM_NAMES(
    StatsDateIntervalOption, "today", "lastWeek", "lastMonth", "lastQuarter", "lastYear")
QString label(StatsDateIntervalOption value);

struct StatsDateRange {
    QDateTime start = {};
    QDateTime end = {};
    bool operator==(const StatsDateRange &) const = default;
};
// The period itself and the one to compare with, taken now.
StatsDateRange dateRange(StatsDateIntervalOption value);
StatsDateRange dateRangeCompare(StatsDateIntervalOption value);

// The asynchronous status's own operations: when runs the callback on error
// only; map builds for complete and error and runs the waiting callback
// otherwise.
void when(AsyncStatus status, const std::function<void()> &isError);
template <class R>
R map(AsyncStatus status, const std::function<R()> &onComplete, const std::function<R()> &onError,
    const std::function<R()> &whileWaiting)
{
    switch (status) {
    case AsyncStatus::complete:
        return onComplete();
    case AsyncStatus::error:
        return onError();
    case AsyncStatus::idle:
    case AsyncStatus::inProgress:
        break;
    }
    return whileWaiting();
}
