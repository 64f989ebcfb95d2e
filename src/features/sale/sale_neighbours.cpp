/*
 * Keeps process-wide registries of openers, so the sale can reach other screens without including
 * them. Plain neighbours sit in a hash keyed by enum value: setSaleNeighbour() fills it,
 * openSaleNeighbour() looks an entry up and awaits it, and a missing entry answers false. The
 * customer, order and selected-lines dialogs are three separate structs, each replaced whole by
 * its setter and read through a const reference. Nothing here locks, so the registries rely on
 * being set and read from one thread.
 */
#include "features/sale/sale_neighbours.h"

#include "l10n/localizations.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {

// Built on the first call, so an opener can be installed before main() without depending on the
// order in which other globals are initialised.
QHash<int, SaleNeighbourOpener> &installed()
{
    static QHash<int, SaleNeighbourOpener> openers;
    return openers;
}

} // namespace

QList<SaleNeighbour> allSaleNeighbours()
{
    QList<SaleNeighbour> all;
    // Relies on the enumerators having no explicit values: they run from 0 (salePage) to 15
    // (createOffer), giving 16 entries. A gap would put a value in the list that names no
    // neighbour.
    for (int each = int(SaleNeighbour::salePage); each <= int(SaleNeighbour::createOffer); ++each)
        all << SaleNeighbour(each);
    return all;
}

// Titles are not unique: payment and prePayment share one, as do offerValidUntil and createOffer,
// so a title cannot serve as a key.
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
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new enumerator has no title.
    return {};
}

void setSaleNeighbour(SaleNeighbour neighbour, SaleNeighbourOpener opener)
{
    // Empty openers are never stored, so hasSaleNeighbour() can take the presence of a key as
    // proof of a callable opener.
    if (opener)
        installed().insert(int(neighbour), std::move(opener));
    else
        installed().remove(int(neighbour));
}

bool hasSaleNeighbour(SaleNeighbour neighbour)
{
    return installed().contains(int(neighbour));
}

// Nothing is awaited before the opener is called. openSaleNeighbourForLine() depends on that,
// because it clears its line as soon as this call hands back the task.
QCoro::Task<bool> openSaleNeighbour(SaleNeighbour neighbour, QWidget *context)
{
    // A copy: the opener may be replaced while its screen is open.
    const SaleNeighbourOpener opener = installed().value(int(neighbour));
    if (!opener || !context)
        co_return false;
    co_return co_await opener(context);
}

namespace {

SaleCustomerDialogs &installedCustomerDialogs()
{
    static SaleCustomerDialogs dialogs;
    return dialogs;
}

} // namespace

// Replaces all members together: one left unset in the argument becomes empty, even if it was
// installed before.
void setSaleCustomerDialogs(SaleCustomerDialogs dialogs)
{
    installedCustomerDialogs() = std::move(dialogs);
}

// The reference is to the shared object, so a later set changes what it shows; copy a member
// before awaiting it.
const SaleCustomerDialogs &saleCustomerDialogs()
{
    return installedCustomerDialogs();
}

namespace {

SaleOrderDialogs &installedOrderDialogs()
{
    static SaleOrderDialogs dialogs;
    return dialogs;
}

} // namespace

void setSaleOrderDialogs(SaleOrderDialogs dialogs)
{
    installedOrderDialogs() = std::move(dialogs);
}

const SaleOrderDialogs &saleOrderDialogs()
{
    return installedOrderDialogs();
}

namespace {

SaleSelectedLinesDialogs &installedSelectedLinesDialogs()
{
    static SaleSelectedLinesDialogs dialogs;
    return dialogs;
}

} // namespace

void setSaleSelectedLinesDialogs(SaleSelectedLinesDialogs dialogs)
{
    installedSelectedLinesDialogs() = std::move(dialogs);
}

const SaleSelectedLinesDialogs &saleSelectedLinesDialogs()
{
    return installedSelectedLinesDialogs();
}
