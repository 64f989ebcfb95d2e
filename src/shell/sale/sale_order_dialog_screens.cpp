/*
 * Fills the sale's neighbour table with openers for the dialogs that work on the open order. Each
 * entry keeps a copy of the session handle and resolves it when called, then passes the session
 * and a guarded context pointer to a coroutine that opens the dialog. The customer and
 * create-offer openers return the dialog's own answer; the others return true once their dialog
 * has been awaited.
 */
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

#include <QPointer>

namespace {

// Opens the discount dialog for one order line when a uid is given and found, otherwise without a
// line.
QCoro::Task<bool> openDiscount(
    AppSession *session, QPointer<QWidget> context, std::optional<QString> orderItemUid)
{
    // Everything needed from the raw session pointer is read before the dialog suspends this
    // coroutine, and nothing after it, so the session may change meanwhile.
    if (!context || !session || !session->sale || !session->repositories)
        co_return false;
    SaleCubit *sale = session->sale;
    // Holds a copy of the item, not a pointer into the cubit's state, which can be replaced while
    // the dialog is open. With no open order or no matching uid it stays empty.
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

// Lets an opener run without a session: the missing sale travels on as an empty QPointer, and the
// dialog's own opener receives it.
SaleCubit *sessionSale(AppSession *session)
{
    return session ? session->sale : nullptr;
}

QCoro::Task<bool> openHandling(AppSession *session, QPointer<QWidget> context)
{
    co_await onOpenAddOrderHandlingDialog(context, QPointer<SaleCubit>(sessionSale(session)));
    co_return true;
}

QCoro::Task<bool> openSendToEmail(AppSession *session, QPointer<QWidget> context)
{
    co_await OrderSendToEmailDialog::open(context, QPointer<SaleCubit>(sessionSale(session)));
    co_return true;
}

QCoro::Task<bool> openOrderCustomer(AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session || !session->sale || !session->repositories)
        co_return false;
    AppRepositories &r = *session->repositories;
    const auto updated = co_await OrderCustomerDialog::open(context,
        { .sale = session->sale,
            .accounting = &r.accountingRepository(),
            .countries = &r.countryRepository() });
    // A dialog that ends without a value counts as false, the same answer as when it could not be
    // opened.
    co_return updated.value_or(false);
}

QCoro::Task<bool> openCreateOffer(AppSession *session, QPointer<QWidget> context)
{
    if (!context || !session || !session->sale || !session->repositories)
        co_return false;
    const auto made = co_await CreateOfferDialog::open(
        context, { .sale = session->sale, .orders = &session->repositories->orderRepository() });
    co_return made.value_or(false);
}

QCoro::Task<bool> openOfferValidUntil(AppSession *session, QPointer<QWidget> context)
{
    co_await OfferChangeExpirationDateDialog::open(
        context, QPointer<SaleCubit>(sessionSale(session)));
    co_return true;
}

} // namespace

void installSaleOrderDialogScreens(const AppSessionHandle &session)
{
    SaleLinks &links = screenLinks<SaleLinks>();
    // The handle is captured by value because the table keeps this function long after the
    // installer's reference is gone. The coroutine takes its arguments by value too, so they live
    // in its own frame once the lambda has returned.
    links.neighbour(SaleNeighbour::discount) = [session](QWidget *context) {
        // Read before the opening suspends: the line is the one of this opening.
        return openDiscount(session.get(), QPointer<QWidget>(context), saleNeighbourLine());
    };
    links.neighbour(SaleNeighbour::orderHandling) = [session](QWidget *context) {
        return openHandling(session.get(), QPointer<QWidget>(context));
    };
    links.neighbour(SaleNeighbour::sendToEmail) = [session](QWidget *context) {
        return openSendToEmail(session.get(), QPointer<QWidget>(context));
    };
    links.neighbour(SaleNeighbour::orderCustomer) = [session](QWidget *context) {
        return openOrderCustomer(session.get(), QPointer<QWidget>(context));
    };
    links.neighbour(SaleNeighbour::createOffer) = [session](QWidget *context) {
        return openCreateOffer(session.get(), QPointer<QWidget>(context));
    };
    links.neighbour(SaleNeighbour::offerValidUntil) = [session](QWidget *context) {
        return openOfferValidUntil(session.get(), QPointer<QWidget>(context));
    };
}
