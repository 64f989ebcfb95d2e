#include "shell/menu/customer_search_handover.h"

namespace {

CustomerSearchOpener &installed()
{
    static CustomerSearchOpener opener;
    return opener;
}

} // namespace

void setCustomerSearchOpener(CustomerSearchOpener opener)
{
    installed() = std::move(opener);
}

bool hasCustomerSearchOpener()
{
    return bool(installed());
}

QCoro::Task<> openCustomerSearchDialog(QWidget *context, QString title, QString initialSearch)
{
    // A copy: the opener may be replaced while its dialog is open.
    const CustomerSearchOpener opener = installed();
    if (!opener)
        co_return;
    co_await opener(context, std::move(title), std::move(initialSearch));
}
