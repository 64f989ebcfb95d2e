#include "shell/sale/sale_order_dialog_screens.h"

#include "data/repository/order_repository.h"
#include "features/sale/dialogs/discount/sale_discount_dialog.h"
#include "features/sale/dialogs/offers/offer_dialogs.h"
#include "features/sale/dialogs/order_customer/order_customer_dialog.h"
#include "features/sale/dialogs/order_followups/add_order_handling_dialog.h"
#include "features/sale/dialogs/order_followups/order_send_to_email_dialog.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_links.h"
#include "features/sale/sale_neighbour_line.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/menu/app_menu_items.h"

#include <QPointer>

namespace {

QCoro::Task<bool> openDiscount(QPointer<QWidget> context, std::optional<QString> orderItemUid)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->sale || !session->repositories)
        co_return false;
    SaleCubit *sale = session->sale;
    std::optional<OrderItem> line;
    if (orderItemUid && sale->state().openOrder()) {
        for (const OrderItem &item : sale->state().openOrder()->items) {
            if (item.orderItemUid == *orderItemUid)
                line = item;
        }
    }
    co_await SaleDiscountDialog::open(
        context, QPointer<SaleCubit>(sale), session->repositories->orderRepository(), line);
    co_return true;
}

SaleCubit *sessionSale()
{
    AppSession *session = AppMenuItems::session();
    return session ? session->sale : nullptr;
}

QCoro::Task<bool> openHandling(QPointer<QWidget> context)
{
    co_await onOpenAddOrderHandlingDialog(context, QPointer<SaleCubit>(sessionSale()));
    co_return true;
}

QCoro::Task<bool> openSendToEmail(QPointer<QWidget> context)
{
    co_await OrderSendToEmailDialog::open(context, QPointer<SaleCubit>(sessionSale()));
    co_return true;
}

QCoro::Task<bool> openOrderCustomer(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->sale || !session->repositories)
        co_return false;
    AppRepositories &r = *session->repositories;
    const auto updated = co_await OrderCustomerDialog::open(context,
        { .sale = session->sale,
            .accounting = &r.accountingRepository(),
            .countries = &r.countryRepository() });
    co_return updated.value_or(false);
}

QCoro::Task<bool> openCreateOffer(QPointer<QWidget> context)
{
    AppSession *session = AppMenuItems::session();
    if (!context || !session || !session->sale || !session->repositories)
        co_return false;
    const auto made = co_await CreateOfferDialog::open(
        context, { .sale = session->sale, .orders = &session->repositories->orderRepository() });
    co_return made.value_or(false);
}

QCoro::Task<bool> openOfferValidUntil(QPointer<QWidget> context)
{
    co_await OfferChangeExpirationDateDialog::open(context, QPointer<SaleCubit>(sessionSale()));
    co_return true;
}

} // namespace

void installSaleOrderDialogScreens()
{
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::discount) = [](QWidget *context) {
        // Read before the opening suspends: the line is the one of this opening.
        return openDiscount(QPointer<QWidget>(context), saleNeighbourLine());
    };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::orderHandling)
        = [](QWidget *context) { return openHandling(QPointer<QWidget>(context)); };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::sendToEmail)
        = [](QWidget *context) { return openSendToEmail(QPointer<QWidget>(context)); };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::orderCustomer)
        = [](QWidget *context) { return openOrderCustomer(QPointer<QWidget>(context)); };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::createOffer)
        = [](QWidget *context) { return openCreateOffer(QPointer<QWidget>(context)); };
    screenLinks<SaleLinks>().neighbour(SaleNeighbour::offerValidUntil)
        = [](QWidget *context) { return openOfferValidUntil(QPointer<QWidget>(context)); };
}
