#include "shell/products/product_card_addons.h"

#include "data/models/orders/order_request_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "l10n/formatting.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "shell/menu/page_not_available_dialog.h"
#include "ui/banner/global_banner.h"

#include <QPointer>
#include <QWidget>

namespace {

// A linked product that goes on as a line of its own runs the sale's
// add-product routine (stock, serial number and variant questions), which
// is not in this version yet: the notice says so instead of adding it
// without those questions. The same holds for a service add-on that needs a
// serial number.
QCoro::Task<> showNotYet(QPointer<QWidget> context)
{
    if (context)
        co_await PageNotAvailableDialog::open(context, t().addons(), t().pageNotInThisVersionText());
}

QCoro::Task<> addAsAddon(QPointer<SaleCubit> sale, QPointer<QWidget> context,
    ProductLinkTypeENUM linkType, OrderItem parent, QString productUid)
{
    const auto addon = co_await sale->onFetchAddonByProductUid(linkType, parent.orderItemUid, productUid);
    if (!addon || !context || !sale)
        co_return;
    // Add-ons follow the parent line's whole units.
    const int quantity = int(parent.quantityOrdered / 100);
    if (linkType == ProductLinkTypeENUM::insurance) {
        co_await sale->onProductInsuranceAdded(*addon, parent.orderItemUid, quantity);
        co_return;
    }
    if (addon->serialNoRequired == SerialNoRequiredENUM::onSale
        || addon->serialNoRequired == SerialNoRequiredENUM::onReceive) {
        co_await showNotYet(context);
        co_return;
    }
    co_await sale->onProductAddonAdded(*addon,
        OrderItemLink { OrderLinkTypeRequestENUM::service, parent.orderItemUid }, quantity,
        parent.isReserved());
}

} // namespace

QCoro::Task<> addAddonFromProductCard(SaleCubit *sale, QWidget *context,
    ProductLinkTypeENUM linkType, std::optional<OrderItem> parentLine, QString productUid)
{
    QPointer<QWidget> screen(context);
    QPointer<SaleCubit> holder(sale);
    const bool asAddon = parentLine
        && (linkType == ProductLinkTypeENUM::insurance || linkType == ProductLinkTypeENUM::service);
    try {
        if (!holder)
            co_return;
        if (asAddon)
            co_await addAsAddon(holder, screen, linkType, *parentLine, productUid);
        else
            co_await showNotYet(screen);
    } catch (...) {
        if (screen)
            GlobalBanner::showErrorBanner(exceptionMessage(std::current_exception()));
    }
}
