// The service workshop's dialogs with the section's own data (the gallery
// reaches no backend): the exit dialog of a service order, the customer
// options, the edit-details dialog of an order and the first creation step.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/customer_repository.h"
#include "data/repository/order_repository.h"
#include "data/repository/purchase_repository.h"
#include "data/repository/rma_order_repository.h"
#include "data/repository/service_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/support/session/user_manager.h"
#include "features/service/service_order_create/create_service_order_dialog.h"
#include "features/service/service_order_open/action_tiles_dialog.h"
#include "features/service/service_order_open/service_order_details_section.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "l10n/localizations.h"

namespace {

struct ServiceGalleryRepositories {
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    ServiceRepository service { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
    TenantRepository tenants { *clients->coreApi };
    CustomerRepository customers { *clients->coreApi };
    OrderRepository orders { *clients->coreApi };
    PurchaseRepository purchases { *clients->coreApi };
    RMAOrderRepository rmaOrders { *clients->coreApi };
    ServiceScreens screens()
    {
        ServiceScreens s;
        s.service = &service;
        s.stores = &stores;
        s.tenants = &tenants;
        s.customers = &customers;
        s.orders = &orders;
        s.purchases = &purchases;
        s.rmaOrders = &rmaOrders;
        return s;
    }
};

ServiceGalleryRepositories &repositories()
{
    static auto *all = new ServiceGalleryRepositories;
    return *all;
}

ServiceOrder order()
{
    ServiceOrder o;
    o.serviceOrderUid = QStringLiteral("gallery-service-order");
    o.storeUid = QStringLiteral("demo-store");
    o.serviceNumber = QStringLiteral("S-1001");
    o.title = QStringLiteral("Skjermen flimrer");
    o.serviceTypeName = QStringLiteral("Reparasjon");
    o.priority = PriorityENUM::high;
    o.requiresPriceEstimate = true;
    o.maxPrice = 250000;
    o.createdAt = QDateTime(QDate(2026, 3, 2), QTime(10, 15));
    o.readyAtNeeded = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    return o;
}

QWidget *exitDialog()
{
    auto *dialog = new ActionTilesDialog(t().choose(), std::nullopt,
        { { t().saveAndClose(), KitIcon::done }, { t().changeStatus(), KitIcon::edit },
            { t().downloadPdf(), KitIcon::download }, { t().printPdf(), KitIcon::print } },
        nullptr);
    dialog->resize(600, 460);
    return dialog;
}

QWidget *customerOptions()
{
    auto *dialog = new ActionTilesDialog(t().customer(), QStringLiteral("Kari Nordmann"),
        { { t().editCustomer(), KitIcon::edit }, { t().change(), KitIcon::search } }, nullptr);
    dialog->resize(600, 300);
    return dialog;
}

QWidget *editDetails()
{
    auto &r = repositories();
    auto *cubit = new ServiceOrderOpenCubit(QStringLiteral("gallery-service-order"),
        QStringLiteral("demo-store"), UserManager::instance().user(), false,
        { &r.service, &r.customers, &r.orders, &r.stores, &r.purchases, &r.rmaOrders }, {});
    cubit->onServiceOrderUpdated(order());
    auto *dialog = new ServiceOrderEditDetailsDialog(
        cubit, ServiceOrderDetailsFormData::fromServiceOrder(order()), nullptr);
    cubit->setParent(dialog);
    dialog->resize(600, 820);
    return dialog;
}

QWidget *createFirstStep()
{
    auto *dialog = new CreateServiceOrderDialog(repositories().screens(), nullptr);
    dialog->resize(600, 800);
    return dialog;
}

} // namespace

QList<GallerySection> serviceGallerySections()
{
    return {
        { QStringLiteral("service-order-exit-dialog"), QStringLiteral("Service order: exit"),
            exitDialog },
        { QStringLiteral("service-order-customer-options"),
            QStringLiteral("Service order: customer options"), customerOptions },
        { QStringLiteral("service-order-edit-details"),
            QStringLiteral("Service order: edit details"), editDetails },
        { QStringLiteral("service-order-create-details"), QStringLiteral("Create service: details"),
            createFirstStep },
    };
}
