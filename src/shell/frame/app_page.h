#pragma once
// The pages the signed-in frame can show, and the active one.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Only their identity counts: map keys and comparisons, never an order.
enum class AppPageENUM {
    sale,
    orderHandlingSoldNotDelivered,
    orderHandlingDeliveries,
    productsProducts,
    productsPricelists,
    purchaseAndReceivementPurchases,
    purchaseAndReceivementReceivement,
    purchaseAndReceivementCustomerReservations,
    purchaseAndReceivementInternalPurchase,
    purchaseAndReceivementRmaOrders,
    purchaseAndReceivementSuppliers,
    customersCustomers,
    customersCustomerGroups,
    campaigns,
    service,
};
// "AppPageENUM.sale".
QString appPageEnumName(AppPageENUM page);

struct AppMenuItem;
struct AppSession;

// Builds a page's view under parent, each time the page is shown, over the
// signed-in session of the frame that shows it.
using AppPageBuilder = std::function<QWidget *(AppSession *session, QWidget *parent)>;

// The active page: compared by identity, so choosing the same menu entry
// twice gives two different pages (and the page area is built again).
struct AppPage {
    QString title; // the entry's title when it was chosen
    AppPageENUM page = AppPageENUM::sale;
    AppPageBuilder builder;

    // The entry must be a page entry (a page and a builder).
    static std::shared_ptr<const AppPage> fromAppMenuNavigationItem(const AppMenuItem &item);
};
using AppPagePtr = std::shared_ptr<const AppPage>;
