/*
 * Takes a scanned text through three gates: whether it is a customer code, whether the lookup
 * finds someone, and whether the seller agrees to replace a customer already on the order. Only
 * then is the customer handed to the sale. The widget and the sale are held weakly and tested
 * again after a wait before they are used, since either may be gone by then.
 */
#include "features/sale/add_product/customer_scan.h"

#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

// "Change customer to <name>?" with the name in semi-bold.
QWidget *changeCustomerBody(const Customer &customer)
{
    auto *body = new QWidget;
    auto *run = new QHBoxLayout(body);
    run->setContentsMargins(0, 0, 0, 0);
    run->setSpacing(4);
    auto *lead = new QLabel(t().changeCustomerToText());
    lead->setTextFormat(Qt::PlainText);
    setTextStyle(lead, TextStyleRole::bodyLarge);
    auto *name = new QLabel(customer.displayName + QStringLiteral("?"));
    // Plain text keeps a name that contains markup from being rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    setTextStyle(name, TextStyleRole::titleSmall);
    run->addWidget(lead);
    run->addWidget(name);
    run->addStretch();
    return body;
}

} // namespace

QCoro::Task<bool> onHandleCustomerScan(
    QPointer<QWidget> context, QPointer<SaleCubit> sale, QString text)
{
    const QString code = text.trimmed();
    // The prefix is tested in lower case but the lookup gets upper case: " Cust#a7 " is trimmed,
    // passes as "cust#a7" and is searched as "CUST#A7".
    if (!code.toLower().startsWith(QStringLiteral("cust#")))
        co_return false;
    if (!sale)
        co_return false;
    std::optional<Customer> found;
    try {
        found = co_await sale->onFindCustomerExactMatch(code.toUpper());
    } catch (...) {
        if (context)
            GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
        co_return true;
    }
    if (!context || !sale)
        co_return true;
    if (!found) {
        GlobalBanner::showErrorBanner(t().noCustomersFound());
        co_return true;
    }
    if (sale->state().selectedCustomer) {
        GlobalConfirmDialogOptions options;
        options.title = t().changeCustomer();
        options.bodyContent = changeCustomerBody(*found);
        // A question closed without an answer counts as no, and the order keeps its customer.
        const auto sure
            = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::yesNo, options);
        if (!context || !sale || !sure.value_or(false))
            co_return true;
    }
    // The holder's answer, not its status: the status is idle again by the
    // time the add has returned.
    const bool added = co_await sale->onCustomerAdded(*found);
    if (context) {
        if (added)
            GlobalBanner::showSuccessBanner(t().customerAddedToOrder());
        else
            GlobalBanner::showErrorBanner(t().somethingWentWrong());
    }
    co_return true;
}
