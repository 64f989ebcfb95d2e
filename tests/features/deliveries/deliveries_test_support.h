#pragma once
// The deliveries screens against the demo tenant with its demo deliveries
// (demo-delivery-1 to -8 across two stores, both carriers, every state),
// seeded for a fixed Wednesday in Oslo, the real repositories and a print
// dialog that answers as the test says.

#include "../orders/orders_test_support.h"
#include "data/repository/country_repository.h"
#include "data/repository/timeslot_repository.h"
#include "data/repository/warehouse_repository.h"
#include "demo_deliveries.h"
#include "demo_delivery_options.h"
#include "demo_domains.h"
#include "demo_order_credit.h"
#include "demo_orders_book.h"
#include "fake_order_pdf_printer.h"
#include "features/deliveries/deliveries_services.h"
#include "features/deliveries/update_deliveries/update_deliveries_cubit.h"
#include "fixed_clock.h"
#include "time_zone.h"
#include "ui/banner/global_banner.h"

#include <QJsonArray>
#include <QUrlQuery>

namespace testing {

struct DeliveriesHarness : OrdersHarness {
    TimeslotRepository timeslots { demo.api() };
    WarehouseRepository warehouses { demo.api() };
    CountryRepository countries { demo.api() };
    FakeOrderPdfPrinter printer;
    struct Zone {
        Zone() { pinTimeZone("Europe/Oslo"); }
    } zone;
    static QDate today() { return QDate(2026, 3, 11); } // a Wednesday
    ScopedFixedClock clock { QDateTime(today(), QTime(10, 30)) };

    DeliveriesHarness()
    {
        standin::seedDeliveriesDemo(backend(), today());
        GlobalBanner::init(window.get());
    }

    DeliveriesServices services()
    {
        return { &deliveries, &orders, &stores, &timeslots, &warehouses, &stock, &countries,
            &printer };
    }

    // The kept delivery and its order in the order book.
    wire::OrderDeliveryResponseSchema kept(const QString &deliveryUid) const
    {
        for (const auto &[order, delivery] : standin::keptOrderDeliveries(demo.d.backend)) {
            if (delivery.deliveryUid == deliveryUid)
                return delivery;
        }
        return {};
    }
    QString orderUidOf(const QString &deliveryUid) const
    {
        for (const auto &[order, delivery] : standin::keptOrderDeliveries(demo.d.backend)) {
            if (delivery.deliveryUid == deliveryUid)
                return order;
        }
        return {};
    }
    wire::OrderResponseSchema &bookOrder(const QString &deliveryUid)
    {
        return standin::demoOrderBook(backend())->order(orderUidOf(deliveryUid));
    }
    static QString uid(int n) { return QStringLiteral("demo-delivery-%1").arg(n); }
    DeliveryDataUpdate update(int n)
    {
        const auto d = kept(uid(n));
        return { d.deliveryUid, bookOrder(d.deliveryUid).storeUid, orderUidOf(d.deliveryUid),
            d.shipping.deliveryProviderUid, d.shipping.deliveryProviderMethodUid,
            d.shipping.deliveryProviderMethodTimeslotUid,
            d.deliveryDate ? std::optional<QDate>(d.deliveryDate->toQDateTime().date())
                           : std::nullopt };
    }

    QList<standin::Request> deliveryPuts() const
    {
        QList<standin::Request> out;
        for (const auto &r : demo.d.backend.requests()) {
            if (r.method == "PUT" && r.path.contains(QStringLiteral("/deliveries/")))
                out << r;
        }
        return out;
    }
    QList<standin::Request> deliverySearches() const
    {
        return sent("POST", QStringLiteral("/deliveries/search"));
    }
    QList<standin::Request> packingDownloads() const
    {
        return sent("POST", QStringLiteral("/deliveries/download"));
    }

    // The page's holder with the carriers loaded.
    std::unique_ptr<UpdateDeliveriesCubit> loadedUpdates()
    {
        auto updates = std::make_unique<UpdateDeliveriesCubit>(deliveries, orders);
        const UpdateDeliveriesCubit *u = updates.get();
        [&] { QTRY_VERIFY(u->state().deliveryProvidersWithMethod.isComplete()); }();
        return updates;
    }
};

// A test class's harness with the page's holder loaded and the requests of
// the loading forgotten.
struct WithLoadedUpdates {
    std::unique_ptr<DeliveriesHarness> h;
    std::unique_ptr<UpdateDeliveriesCubit> updates;

    void start()
    {
        h = std::make_unique<DeliveriesHarness>();
        updates = h->loadedUpdates();
        h->backend().clearRequests();
    }
    void stop()
    {
        updates.reset();
        h.reset();
    }
};

} // namespace testing

#include "ui/dropdowns/dropdown_menu.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"

namespace testing {

// Chooses the entry of that label in the named dropdown under root, with
// the mouse; the empty label is the blank entry. False when none is there.
inline bool chooseInDropdown(QWidget *root, const QString &name, const QString &label)
{
    auto *dropdown = root->findChild<DropdownButtonCore *>(name);
    if (!dropdown)
        return false;
    dropdown->setFocus();
    dropdown->openMenu();
    if (!QTest::qWaitFor([dropdown] { return dropdown->menu() != nullptr; }))
        return false;
    for (auto *item : dropdown->menu()->items()) {
        if (item->label() == label) {
            QTest::mouseClick(item, Qt::LeftButton);
            return true;
        }
    }
    dropdown->closeMenu();
    return false;
}

} // namespace testing
