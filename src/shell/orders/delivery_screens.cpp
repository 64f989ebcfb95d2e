/*
 * Opens the delivery screens with services taken from the session's repositories. The delivery
 * opener and the menu page look the session up when they are used, and without a session or its
 * repositories the opener gives nothing and the page shows a placeholder.
 */
#include "shell/orders/delivery_screens.h"
#include "features/orders/order_links.h"

#include "features/deliveries/delivery_open/delivery_open_dialog.h"
#include "features/deliveries/pages/deliveries_page.h"
#include "features/orders/order_details_open/order_details_actions.h"
#include "features/shared/shared_links.h"
#include "l10n/localizations.h"
#include "shell/app_repositories.h"
#include "shell/app_session.h"
#include "shell/frame/app_page_widget.h"
#include "shell/menu/page_not_available_dialog.h"

#include <QPointer>

// Holds pointers into the repositories, which must outlive the result. The printer is looked up on
// each call, so the order links have to be filled by then.
DeliveriesServices deliveriesServices(AppRepositories &r)
{
    return { .deliveries = &r.deliveryRepository(),
        .orders = &r.orderRepository(),
        .stores = &r.storeRepository(),
        .timeslots = &r.timeslotRepository(),
        .warehouses = &r.warehouseRepository(),
        .stock = &r.stockRepository(),
        .countries = &r.countryRepository(),
        // The platform's print dialog the order details print with.
        .printer = screenLinks<OrderLinks>().printer() };
}

namespace {

QCoro::Task<std::optional<OrderDelivery>> openDelivery(AppSession *session,
    QPointer<QWidget> context, QString deliveryUid, QString orderUid, QString storeUid)
{
    if (!context || !session || !session->repositories)
        co_return std::nullopt;
    co_return co_await DeliveryOpenDialog::open(context, std::move(deliveryUid),
        std::move(orderUid), std::move(storeUid), deliveriesServices(*session->repositories));
}

} // namespace

void installDeliveryScreens(const AppSessionHandle &session)
{
    // The handler keeps the handle and not the session pointer, so each call works with the
    // session of that moment.
    screenLinks<SharedLinks>().openDelivery
        = [session](QWidget *context, QString deliveryUid, QString orderUid, QString storeUid) {
              return openDelivery(session.get(), QPointer<QWidget>(context), std::move(deliveryUid),
                  std::move(orderUid), std::move(storeUid));
          };
}

namespace MenuEntryActions {

AppPageBuilder deliveriesPage()
{
    return [](AppSession *session, QWidget *parent) -> QWidget * {
        // The placeholder stands in the same page frame, so the menu gets a page either way.
        if (!session || !session->repositories)
            return new AppPageWidget(
                session, new PageNotInThisVersionView(t().deliveries()), parent);
        return new AppPageWidget(
            session, new DeliveriesPage(deliveriesServices(*session->repositories)), parent);
    };
}

} // namespace MenuEntryActions
