/*
 * Keeps one shared set of payment openers, which the setter replaces whole and the getter exposes
 * by const reference.
 */
#include "features/sale/sale_payment_dialogs.h"

namespace {

SalePaymentDialogs &installedPaymentDialogs()
{
    static SalePaymentDialogs dialogs;
    return dialogs;
}

} // namespace

void setSalePaymentDialogs(SalePaymentDialogs dialogs)
{
    installedPaymentDialogs() = std::move(dialogs);
}

const SalePaymentDialogs &salePaymentDialogs()
{
    return installedPaymentDialogs();
}
