/*
 * Gives order, customer, product, till and statistics enums their display texts and answers a few
 * questions about them. Labels take their wording from t(), with a fallback after the switch for
 * values that have no case of their own. For statistics, daysBack holds the length of an interval;
 * dateRange turns it into the period that ends now, and dateRangeCompare into the equally long
 * period before that. Both read the current time through localNow on every call, so nothing is
 * stored here.
 */
#include "data/support/enums/client_enums.h"

#include "foundation/clock.h"
#include "l10n/formatting.h"

QString label(OrderOrderStateENUM value)
{
    // No default branch, so that a compiler can point out a member added without a label; the same
    // holds for the other switches here.
    switch (value) {
    case OrderOrderStateENUM::open:
        return t().orderStateOpen();
    case OrderOrderStateENUM::parked:
        return t().orderStateParked();
    case OrderOrderStateENUM::confirmed:
        return t().orderStateConfirmed();
    case OrderOrderStateENUM::canceled:
        return t().orderStateCanceled();
    case OrderOrderStateENUM::complete:
        return t().orderStateCompleted();
    case OrderOrderStateENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(OrderSettleStateENUM value)
{
    switch (value) {
    case OrderSettleStateENUM::notStarted:
        return t().orderSettleStateNotStarted();
    case OrderSettleStateENUM::inProgress:
        return t().orderSettleStateInProgress();
    case OrderSettleStateENUM::complete:
        return t().orderSettleStateComplete();
    case OrderSettleStateENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(OrderDeliveryStateENUM value)
{
    switch (value) {
    case OrderDeliveryStateENUM::notStarted:
        return t().orderDeliveryStateNotStarted();
    case OrderDeliveryStateENUM::inProgress:
        return t().orderDeliveryStateInProgress();
    case OrderDeliveryStateENUM::complete:
        return t().orderDeliveryStateComplete();
    case OrderDeliveryStateENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(DeliveryStateENUM value)
{
    switch (value) {
    case DeliveryStateENUM::notDelivered:
        return t().deliveryStateNotDelivered();
    case DeliveryStateENUM::new_:
        return t().new_();
    case DeliveryStateENUM::started:
        return t().deliveryStateStarted();
    case DeliveryStateENUM::inTransit:
        return t().deliveryStateInTransit();
    case DeliveryStateENUM::delivered:
        return t().delivered();
    case DeliveryStateENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(CustomerTypeENUM value)
{
    switch (value) {
    case CustomerTypeENUM::person:
        return t().customerTypePerson();
    case CustomerTypeENUM::company:
        return t().customerTypeCompany();
    case CustomerTypeENUM::b2b:
        return t().customerTypeB2B();
    case CustomerTypeENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(MessageTypeENUM value)
{
    switch (value) {
    case MessageTypeENUM::email:
        return t().email();
    case MessageTypeENUM::sms:
        return t().sms();
    case MessageTypeENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(ProductTypeENUM value)
{
    switch (value) {
    case ProductTypeENUM::stock:
        return t().productTypeStock();
    case ProductTypeENUM::vexagiftcard:
        return t().productTypeGiftcard();
    case ProductTypeENUM::payexGiftcard:
        return t().productTypeGiftcardPayEx();
    case ProductTypeENUM::nonPhysical:
        return t().productTypeNonPhysical();
    case ProductTypeENUM::noStock:
        return t().productTypeNoStock();
    case ProductTypeENUM::packageFixed:
        return t().packageProduct();
    case ProductTypeENUM::packageDynamic:
        return t().productTypePackageDynamic();
    case ProductTypeENUM::configurable:
        return t().productTypeConfigurable();
    case ProductTypeENUM::unknown:
        break;
    }
    // A type without a text shows its enum name instead of nothing, so a product of unknown type
    // still has a visible label.
    return enumName(value);
}

bool isCompanyOrB2B(CustomerTypeENUM value)
{
    // b2b counts as a company here, and customerTypeIsValid relies on that for payment methods
    // restricted to companies.
    return value == CustomerTypeENUM::company || value == CustomerTypeENUM::b2b;
}

bool customerTypeIsValid(
    PaymentMethodCustomerTypeENUM requirement, const std::optional<CustomerTypeENUM> &customerType)
{
    // Without a customer type the answer is no, even for a requirement of any. This must come
    // first, since the cases below dereference the optional.
    if (!customerType)
        return false;
    switch (requirement) {
    // An unknown requirement restricts nothing and is treated like any. A customer whose type is
    // unknown therefore passes here but fails both person and company.
    case PaymentMethodCustomerTypeENUM::unknown:
    case PaymentMethodCustomerTypeENUM::any:
        return true;
    case PaymentMethodCustomerTypeENUM::person:
        return *customerType == CustomerTypeENUM::person;
    case PaymentMethodCustomerTypeENUM::company:
        return isCompanyOrB2B(*customerType);
    }
    return false;
}

QString label(CustomerAddressTypeENUM value)
{
    switch (value) {
    case CustomerAddressTypeENUM::deliveryAddress:
        return t().deliveryAddress();
    case CustomerAddressTypeENUM::invoiceAddress:
        return t().invoiceAddress();
    case CustomerAddressTypeENUM::unknown:
        break;
    }
    return QStringLiteral("");
}

QString label(CustomerExtensionCodeENUM value)
{
    // A comparison is enough while one code has a text; a second code needs its own branch here
    // and an entry in validValues.
    return value == CustomerExtensionCodeENUM::twoInvoice ? t().twoInvoice() : QStringLiteral("");
}

namespace CustomerExtensionCodeENUMs {
QList<CustomerExtensionCodeENUM> validValues()
{
    return { CustomerExtensionCodeENUM::twoInvoice };
}
} // namespace CustomerExtensionCodeENUMs

QString label(TillStatusENUM value)
{
    switch (value) {
    // unknown has a translated text of its own here, so the empty fallback is left for numbers
    // that match no member.
    case TillStatusENUM::unknown:
        return t().unknown();
    case TillStatusENUM::open:
        return t().open();
    case TillStatusENUM::closed:
        return t().tillStatusClosedLabel();
    case TillStatusENUM::closedNotCounted:
        return t().tillStatusClosedNotCountedLabel();
    }
    return QStringLiteral("");
}

bool isNotOpen(TillStatusENUM value)
{
    // Not the plain opposite of open: unknown gives false as well, so a false result does not
    // prove that the till is open.
    return value == TillStatusENUM::closed || value == TillStatusENUM::closedNotCounted;
}

QString label(OrderActionENUM value)
{
    using E = OrderActionENUM;
    // No case for unknown: the members are things a user can do, and each one listed has a text.
    switch (value) {
    case E::pay:
        return t().payNow();
    case E::prePayment:
        return t().prePayment();
    case E::refund:
        return t().refundNow();
    case E::park:
        return t().parkForLater();
    case E::parkUntil:
        return t().parkForLaterWithUntilDate();
    case E::closeAsConfirm:
        return t().confirm();
    case E::setAsConfirmed:
        return t().confirmOrder();
    case E::discount:
        return t().discount();
    case E::newDelivery:
        return t().newDelivery();
    case E::deliveries:
        return t().deliveries();
    case E::sendOfferToEmail:
        return t().sendOfferToEmail();
    case E::sendOrderToEmail:
        return t().sendToEmail();
    case E::printPdf:
        return t().printPdf();
    case E::changeOfferExpirationDate:
        return t().orderOfferChangeExpirationDateLabel();
    case E::changeToOffer:
        return t().changeToOffer();
    case E::changeToOrder:
        return t().changeToOrder();
    case E::orderHandling:
        return t().orderHandling();
    case E::note:
        return t().note();
    case E::delete_:
        return t().delete_();
    }
    return QStringLiteral("");
}

QString label(StatsDateIntervalOption value)
{
    switch (value) {
    case StatsDateIntervalOption::today:
        return t().today();
    case StatsDateIntervalOption::lastWeek:
        // The numbers 7, 30 and 90 repeat those in daysBack, which sets the real period. Nothing
        // ties the two together, so change them as a pair.
        return t().lastNDays(7);
    case StatsDateIntervalOption::lastMonth:
        return t().lastNDays(30);
    case StatsDateIntervalOption::lastQuarter:
        return t().lastNDays(90);
    case StatsDateIntervalOption::lastYear:
        return t().lastYear();
    }
    return QStringLiteral("");
}

namespace {

// Being 64-bit, it widens the products below before they are multiplied; a year is 365 * 86400 =
// 31536000 seconds.
constexpr qint64 kSecondsPerDay = 86400;

int daysBack(StatsDateIntervalOption value)
{
    switch (value) {
    case StatsDateIntervalOption::today:
        // Zero would make a period of no length, so both range functions handle today before they
        // call this.
        return 0;
    case StatsDateIntervalOption::lastWeek:
        return 7;
    case StatsDateIntervalOption::lastMonth:
        return 30;
    case StatsDateIntervalOption::lastQuarter:
        return 90;
    case StatsDateIntervalOption::lastYear:
        // A fixed count back from now, whether or not a leap day falls in between.
        return 365;
    }
    return 0;
}

} // namespace

StatsDateRange dateRange(StatsDateIntervalOption value)
{
    // Read once, so both ends of the range come from the same moment.
    const QDateTime now = localNow();
    // today covers the whole calendar day, including the hours still to come. Its ends are UTC
    // date-times that carry the local clock reading, while the other intervals return local
    // date-times.
    if (value == StatsDateIntervalOption::today)
        return { *startOfDate(now), *endOfDate(now) };
    // A rolling period, not cut at midnight: with now at 20 May 14:00, lastWeek runs from 13 May
    // 14:00 to 20 May 14:00. addSecs counts elapsed seconds, so across a daylight saving change
    // the start shows a clock reading one hour off.
    return { now.addSecs(-daysBack(value) * kSecondsPerDay), now };
}

StatsDateRange dateRangeCompare(StatsDateIntervalOption value)
{
    const QDateTime now = localNow();
    // Yesterday as a whole day. The boundaries are in UTC, which has no clock changes, so taking
    // off 86400 seconds lands on the same reading one day earlier: 20 May 23:59:59 becomes 19 May
    // 23:59:59.
    if (value == StatsDateIntervalOption::today)
        return { startOfDate(now)->addSecs(-kSecondsPerDay),
            endOfDate(now)->addSecs(-kSecondsPerDay) };
    const int days = daysBack(value);
    // Ends where dateRange starts for the same now. With now at 20 May 14:00, lastWeek gives 14
    // days back to 7 days back, 6 May 14:00 to 13 May 14:00.
    return { now.addSecs(-2 * days * kSecondsPerDay), now.addSecs(-days * kSecondsPerDay) };
}

void when(AsyncStatus status, const std::function<void()> &isError)
{
    // Other statuses do nothing. The callback may be left empty; calling an empty std::function
    // would throw std::bad_function_call, hence the second test. It runs before when returns.
    if (status == AsyncStatus::error && isError)
        isError();
}
