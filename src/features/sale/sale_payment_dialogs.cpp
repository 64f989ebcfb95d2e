#include "features/sale/sale_payment_dialogs.h"

namespace {

SalePaymentDialogs &installed()
{
    static SalePaymentDialogs dialogs;
    return dialogs;
}

} // namespace

void setSalePaymentDialogs(SalePaymentDialogs dialogs)
{
    installed() = std::move(dialogs);
}

const SalePaymentDialogs &salePaymentDialogs()
{
    return installed();
}
