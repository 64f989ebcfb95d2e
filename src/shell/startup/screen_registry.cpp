/*
 * Fills the screen slots of the domains in a fixed order, empties them again and reports on them.
 * Clearing, the domain list and the list of empty slots all walk the same visitor, so they agree
 * on which structs belong to the registry and in what order.
 */
#include "shell/startup/screen_registry.h"

#include "features/campaigns/campaign_links.h"
#include "features/orders/order_links.h"
#include "features/payment/payment_links.h"
#include "features/products/product_links.h"
#include "features/purchasing/purchasing_links.h"
#include "features/receiving/receiving_links.h"
#include "features/reports/report_links.h"
#include "features/sale/sale_links.h"
#include "features/service/service_links.h"
#include "features/shared/shared_links.h"
#include "features/till/till_links.h"
#include "shell/campaigns/campaign_pages.h"
#include "shell/customers/customer_dialogs.h"
#include "shell/login/pin_confirmation_hooks.h"
#include "shell/orders/order_screens.h"
#include "shell/products/product_dialogs.h"
#include "shell/purchasing/goods_receipt_screens.h"
#include "shell/purchasing/purchasing_screens.h"
#include "shell/reports/report_screens.h"
#include "shell/service/service_dialogs.h"
#include "shell/startup/payment_screens.h"
#include "shell/startup/sale_neighbour_screens.h"
#include "shell/startup/till_screens.h"

#include <functional>

namespace {

// Each Links struct of the registry, with its name.
template <class Visit> void forEachLinks(Visit &&visit)
{
    // A Links struct that is not visited here is neither cleared nor reported as empty, so a new
    // domain needs its line in this function as well as its installer. The visitor is called with
    // a different struct type each time, which is why the callers pass generic lambdas.
    visit(QStringLiteral("SharedLinks"), screenLinks<SharedLinks>());
    visit(QStringLiteral("SaleLinks"), screenLinks<SaleLinks>());
    visit(QStringLiteral("ProductLinks"), screenLinks<ProductLinks>());
    visit(QStringLiteral("ReportLinks"), screenLinks<ReportLinks>());
    visit(QStringLiteral("CampaignLinks"), screenLinks<CampaignLinks>());
    visit(QStringLiteral("ServiceLinks"), screenLinks<ServiceLinks>());
    visit(QStringLiteral("TillLinks"), screenLinks<TillLinks>());
    visit(QStringLiteral("PurchasingLinks"), screenLinks<PurchasingLinks>());
    visit(QStringLiteral("OrderLinks"), screenLinks<OrderLinks>());
    visit(QStringLiteral("ReceivingLinks"), screenLinks<ReceivingLinks>());
    visit(QStringLiteral("PaymentLinks"), screenLinks<PaymentLinks>());
}

template <class Links> void clearLinks(Links &links)
{
    // Assigning a fresh struct empties its slots and destroys the stored callables together with
    // what they captured, such as copies of the session handle.
    links = Links {};
}

} // namespace

void installScreenRegistry(AppRepositories &repositories, const AppSessionHandle &session)
{
    // The sale's first: its neighbours start as the not-in-this-version
    // notice, which the other domains' installers replace.
    installSaleScreens(session);
    installCustomerScreens(repositories, session);
    installOrderScreens(session);
    installPurchasingScreens(session);
    installReceivingScreens(session);
    installPaymentScreens(repositories, session);
    installTillScreens(session);
    installProductScreens(repositories, session);
    installServiceScreens(repositories, session);
    installReportScreens(session);
    installCampaignScreens(repositories);
    installSessionScreens(session);
}

void clearScreenRegistry()
{
    // What the installers keep beside the registry: the repositories some
    // screens are made over, and the main menu's customer search.
    removeCustomerScreens();
    // These calls drop state that resetting the Links structs would not reach.
    removeServiceScreens();
    removeCampaignScreens();
    forEachLinks([](const QString &, auto &links) { clearLinks(links); });
}

// Gives two independent counts for each domain: the names that forEachSlot reports and the number
// of members worked out from the size of the struct. A struct with five functions whose
// forEachSlot names four yields four names and a memberCount of 5, which exposes the forgotten
// slot. The division holds only while a Links struct has no other kind of member.
QList<ScreenRegistryDomain> screenRegistryDomains()
{
    QList<ScreenRegistryDomain> domains;
    forEachLinks([&domains](const QString &name, const auto &links) {
        ScreenRegistryDomain domain { .links = name };
        links.forEachSlot([&domain, &name](QStringView slot, bool) {
            domain.slotNames << name + u'.' + slot.toString();
        });
        // Every member is a std::function, and all of them are one size.
        domain.memberCount = int(sizeof(links) / sizeof(std::function<void()>));
        domains << domain;
    });
    return domains;
}

// Names are built as in screenRegistryDomains(), so an entry here can be looked up in a domain's
// slotNames. An empty list means that no slot reported by forEachSlot is unfilled.
QStringList emptyScreenSlots()
{
    QStringList empty;
    forEachLinks([&empty](const QString &name, const auto &links) {
        links.forEachSlot([&empty, &name](QStringView slot, bool filled) {
            if (!filled)
                empty << name + u'.' + slot.toString();
        });
    });
    return empty;
}
