/*
 * Lists and names the sale's neighbours, reports which registry slots are filled, and opens the
 * screens behind them. The open functions share one path: copy the slot from the registry, answer
 * no result if the slot or the context is missing, otherwise await the opener and pass on its
 * answer. forEachSlot calls no opener; it combines allSaleNeighbours and saleNeighbourName with a
 * list of the remaining slots written out by hand.
 */
#include "features/sale/sale_links.h"

#include "l10n/localizations.h"

#include <QWidget>

// Counts through the enum's integer values, so these must stay contiguous, with salePage first and
// createOffer last. Today that gives 0 to 15, 16 entries, matching the size of the neighbours
// array.
QList<SaleNeighbour> allSaleNeighbours()
{
    QList<SaleNeighbour> all;
    for (int each = int(SaleNeighbour::salePage); each <= int(SaleNeighbour::createOffer); ++each)
        all << SaleNeighbour(each);
    return all;
}

// Titles are not unique, so they cannot serve as keys; saleNeighbourName gives the distinct ones.
QString saleNeighbourTitle(SaleNeighbour neighbour)
{
    const auto &text = t();
    switch (neighbour) {
    case SaleNeighbour::salePage:
        return text.sale();
    case SaleNeighbour::orderSearchParked:
        return text.parked();
    case SaleNeighbour::orderSearchConfirmed:
        return text.orderStateConfirmed();
    case SaleNeighbour::orderSearchSettled:
        return text.settled();
    case SaleNeighbour::returnExchange:
        return text.returnOrExchange();
    case SaleNeighbour::more:
        return text.more();
    case SaleNeighbour::till:
        return text.till();
    // Both payment entries read the same to the user, as do the two offer entries below.
    case SaleNeighbour::payment:
    case SaleNeighbour::prePayment:
        return text.payment();
    case SaleNeighbour::discount:
        return text.discount();
    case SaleNeighbour::offerValidUntil:
    case SaleNeighbour::createOffer:
        return text.offers();
    case SaleNeighbour::orderHandling:
        return text.orderHandling();
    case SaleNeighbour::sendToEmail:
        return text.sendToEmail();
    case SaleNeighbour::deliveries:
        return text.delivery();
    case SaleNeighbour::orderCustomer:
        return text.customer();
    }
    // Reached only by a value outside the enum. With no default case, a compiler that checks
    // switches can point out a new entry left without a title.
    return {};
}

// Each text repeats its enumerator's spelling and is never translated. A renamed entry needs its
// text changed by hand, as nothing ties the two together.
QString saleNeighbourName(SaleNeighbour neighbour)
{
    switch (neighbour) {
    case SaleNeighbour::salePage:
        return QStringLiteral("salePage");
    case SaleNeighbour::orderSearchParked:
        return QStringLiteral("orderSearchParked");
    case SaleNeighbour::orderSearchConfirmed:
        return QStringLiteral("orderSearchConfirmed");
    case SaleNeighbour::orderSearchSettled:
        return QStringLiteral("orderSearchSettled");
    case SaleNeighbour::returnExchange:
        return QStringLiteral("returnExchange");
    case SaleNeighbour::more:
        return QStringLiteral("more");
    case SaleNeighbour::till:
        return QStringLiteral("till");
    case SaleNeighbour::payment:
        return QStringLiteral("payment");
    case SaleNeighbour::prePayment:
        return QStringLiteral("prePayment");
    case SaleNeighbour::discount:
        return QStringLiteral("discount");
    case SaleNeighbour::offerValidUntil:
        return QStringLiteral("offerValidUntil");
    case SaleNeighbour::orderHandling:
        return QStringLiteral("orderHandling");
    case SaleNeighbour::sendToEmail:
        return QStringLiteral("sendToEmail");
    case SaleNeighbour::deliveries:
        return QStringLiteral("deliveries");
    case SaleNeighbour::orderCustomer:
        return QStringLiteral("orderCustomer");
    case SaleNeighbour::createOffer:
        return QStringLiteral("createOffer");
    }
    return {};
}

// Tells the visitor each slot's name and whether it is filled. Neighbours follow the enum by
// themselves, giving names such as neighbours.payment, but a slot added to one of the groups stays
// unreported until it gets a line here.
void SaleLinks::forEachSlot(const ScreenSlotVisitor &visit) const
{
    for (const SaleNeighbour each : allSaleNeighbours())
        visit(QString(QStringLiteral("neighbours.") + saleNeighbourName(each)),
            bool(neighbour(each)));
    visit(u"customers.searchCustomer", bool(customers.searchCustomer));
    visit(u"customers.editCustomer", bool(customers.editCustomer));
    visit(u"customers.updateCustomer", bool(customers.updateCustomer));
    visit(u"customers.openCustomerCard", bool(customers.openCustomerCard));
    visit(u"customers.selectCustomerContact", bool(customers.selectCustomerContact));
    visit(u"customers.addTwoInvoiceToContact", bool(customers.addTwoInvoiceToContact));
    visit(u"orders.openCredit", bool(orders.openCredit));
    visit(u"orders.openDelivery", bool(orders.openDelivery));
    visit(u"orders.openReceipts", bool(orders.openReceipts));
    visit(u"selectedLines.choosePurchaseOrder", bool(selectedLines.choosePurchaseOrder));
    visit(u"selectedLines.createPurchaseOrder", bool(selectedLines.createPurchaseOrder));
    visit(u"selectedLines.payLines", bool(selectedLines.payLines));
    visit(u"payment.featured", bool(payment.featured));
    visit(u"payment.pay", bool(payment.pay));
    visit(u"products.productSearch", bool(products.productSearch));
    visit(u"products.variantSearch", bool(products.variantSearch));
    visit(u"products.productCard", bool(products.productCard));
    visit(u"products.packageSlots", bool(products.packageSlots));
    visit(u"products.productFilter", bool(products.productFilter));
    // The last two belong to no group, so their names carry no prefix.
    visit(u"reserveFromPurchaseOrder", bool(reserveFromPurchaseOrder));
    visit(u"flowRepositories", bool(flowRepositories));
}

// False has several causes the caller cannot tell apart: an empty slot, a null context, or a
// screen that ended without a result.
QCoro::Task<bool> openSaleNeighbour(SaleNeighbour neighbour, QWidget *context)
{
    // A copy: the opener may be replaced while its screen is open.
    const SaleNeighbourOpener opener = screenLinks<SaleLinks>().neighbour(neighbour);
    if (!opener || !context)
        co_return false;
    // Awaited here rather than handing back the opener's task, so the copy above stays alive in
    // this coroutine until the screen has ended.
    co_return co_await opener(context);
}

// Drops the answer, so it suits callers that do not depend on how the screen ended.
QCoro::Task<> openSaleNeighbourFrom(SaleNeighbour neighbour, QPointer<QWidget> context)
{
    if (context)
        co_await openSaleNeighbour(neighbour, context);
}

// Each takes a copy of its opener: it may be replaced while its screen is open.

QCoro::Task<std::optional<ChosenStoreProduct>> openSaleProductSearch(
    QWidget *context, QString initialSearch)
{
    const auto opener = screenLinks<SaleLinks>().products.productSearch;
    if (!opener || !context)
        co_return std::nullopt;
    // The parameter is this coroutine's own copy and is not used again, so it can be moved on.
    co_return co_await opener(context, std::move(initialSearch));
}

// The parent and the earlier search are passed on untouched; an empty foundWith reaches the opener
// as empty.
QCoro::Task<std::optional<ChosenStoreProduct>> openSaleVariantSearch(
    QWidget *context, StoreProduct parent, std::optional<StoreProductSearch> foundWith)
{
    const auto opener = screenLinks<SaleLinks>().products.variantSearch;
    if (!opener || !context)
        co_return std::nullopt;
    co_return co_await opener(context, std::move(parent), std::move(foundWith));
}

// Returns nothing, so an empty slot looks to the caller like a card that was closed.
QCoro::Task<> openSaleProductCard(
    QWidget *context, QString productUid, std::optional<OrderItem> parentLine)
{
    const auto opener = screenLinks<SaleLinks>().products.productCard;
    if (!opener || !context)
        co_return;
    co_await opener(context, std::move(productUid), std::move(parentLine));
}

// An empty slot gives the same false as a package that was not added, so the caller adds nothing
// in either case.
QCoro::Task<bool> openSalePackageSlots(QWidget *context, StoreProduct package)
{
    const auto opener = screenLinks<SaleLinks>().products.packageSlots;
    if (!opener || !context)
        co_return false;
    co_return co_await opener(context, std::move(package));
}

QCoro::Task<> openSaleProductFilter(
    QWidget *context, StoreProductInfinitePaginationSearchCubit *search)
{
    const auto opener = screenLinks<SaleLinks>().products.productFilter;
    // The search is required here too. It is a plain pointer tested only once, before opening, and
    // the filter works on that same object, so it has to outlive the dialog.
    if (!opener || !context || !search)
        co_return;
    co_await opener(context, search);
}
