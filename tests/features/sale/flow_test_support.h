#pragma once
// The add-product flow over the demo tenant: the sale with the flow's
// repositories installed, an order already open (no PIN asked), a window
// to open dialogs over, the product screens as doubles, and the lines the
// stand-in backend was asked for.

#include "sale_test_support.h"

#include "data/repository/giftcard_repository.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/sale/add_product/add_product_flow.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/sale_links.h"
#include "requests_under_way.h"
#include "ui/banner/global_banner.h"

#include <QApplication>
#include <QJsonArray>
#include <QWidget>

namespace testing {

inline QCoro::Task<std::optional<ChosenStoreProduct>> chooseProduct(
    std::shared_ptr<std::optional<StoreProduct>> choice)
{
    if (!*choice)
        co_return std::nullopt;
    co_return ChosenStoreProduct { **choice, std::nullopt };
}

struct FlowHarness {
    SaleHarness sale;
    StockRepository stock { sale.demo.api() };
    WarehouseRepository warehouses { sale.demo.api() };
    GiftcardRepository giftcards { sale.demo.api() };
    QWidget window;
    // What the product search and the variant search answer.
    std::shared_ptr<std::optional<StoreProduct>> searchAnswer
        = std::make_shared<std::optional<StoreProduct>>();
    std::shared_ptr<std::optional<StoreProduct>> variantAnswer
        = std::make_shared<std::optional<StoreProduct>>();
    int variantSearches = 0;

    FlowHarness()
    {
        screenLinks<SaleLinks>().flowRepositories
            = [r = SaleFlowRepositories { &sale.repos.products, &stock, &warehouses, nullptr,
                   nullptr, &sale.repos.orders, &giftcards }] { return r; };
        auto search = searchAnswer;
        auto variant = variantAnswer;
        screenLinks<SaleLinks>().products = {
            .productSearch = [search](QWidget *, QString) { return chooseProduct(search); },
            .variantSearch =
                [this, variant](QWidget *, StoreProduct, std::optional<StoreProductSearch>) {
                    ++variantSearches;
                    return chooseProduct(variant);
                },
        };
        window.resize(1200, 800);
        window.show();
        activate(&window);
        GlobalBanner::init(&window);
        sale.openOrderWith({});
        sale.backend().clearRequests();
    }
    ~FlowHarness()
    {
        GlobalBanner::clearBanner();
        screenLinks<SaleLinks>().flowRepositories = {};
        screenLinks<SaleLinks>().products = {};
    }

    StoreProduct product(const QString &uid) { return await(sale.cubit->onFetchProductByUid(uid)); }
    QCoro::Task<> add(const QString &uid, int quantity = 1)
    {
        return onAddProductToOrder(&window, sale.cubit.get(), std::nullopt, product(uid), quantity);
    }
    QList<QJsonObject> lines() const
    {
        QList<QJsonObject> out;
        for (const auto &r : sale.sent("POST", QStringLiteral("/items")))
            out << r.json().toObject();
        return out;
    }
    // The lines the flow posted, once they have all arrived.
    QList<QJsonObject> settledLines(int expected)
    {
        // The caller compares what came.
        [[maybe_unused]] const bool came
            = QTest::qWaitFor([&] { return lines().size() >= expected; }, 5000);
        // Any line past those would be under way by now.
        waitForRequestsToEnd(sale.demo.backend());
        return lines();
    }
};

inline QString propertyOf(const QJsonObject &line, const QString &key)
{
    for (const auto &v : line.value(u"properties").toArray()) {
        if (v.toObject().value(u"key").toString() == key)
            return v.toObject().value(u"value").toString();
    }
    return QStringLiteral("<none>");
}

} // namespace testing
