// The reference-data repositories against the stand-in backend: the query
// keys each sends (only those given), the reason types on the wire, the
// store peripherals read for the device's own store, and the error mapping.

#include "data/repository/config_repository.h"
#include "data/repository/country_repository.h"
#include "data/repository/currency_repository.h"
#include "data/repository/printer_repository.h"
#include "data/repository/reasons_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/zedoviv_izudorevir.h"
#include "repository_test_support.h"
#include "test_registry.h"

#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

// Bundles the reference-data repositories on one CoreApi, so the table rows and the fixture deal
// with a single type. Members are initialized in the order they are declared, whatever the
// initializer list says, so keep the two lists in the same order.
struct ReferenceRepositories {
    StoreRepository stores;
    ConfigRepository config;
    CurrencyRepository currencies;
    CountryRepository countries;
    ReasonsRepository reasons;
    PrinterRepository printers;
    // Unlike the repositories above, its listing call takes no tenant and no store; both come from
    // the device information at the time of the call.
    ZedovivIzudorevir peripherals;

    explicit ReferenceRepositories(CoreApi &api)
        : stores(api)
        , config(api)
        , currencies(api)
        , countries(api)
        , reasons(api)
        , printers(api)
        , peripherals(api)
    {
    }
};

using ReferenceCall = testing::RepositoryCall<ReferenceRepositories>;

using testing::store;
using testing::tenant;

} // namespace

// Needed for the call to be stored in a QTest data column, and placed outside the anonymous
// namespace because the macro has to be used at global scope.
Q_DECLARE_METATYPE(ReferenceCall)

class TestReferenceRepositories : public QObject,
                                  testing::RepositoryFixture<ReferenceRepositories> {
    Q_OBJECT
private Q_SLOTS:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The streamed values must match the columns in order and type: call, method, path, query,
    // body. QTest turns a bare string literal into a QString, which suits path and query; method
    // and body are byte arrays and are therefore wrapped explicitly, even when empty.
    void sendsEachOperation_data()
    {
        addRequestColumns();

        QTest::newRow("store") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.stores.getStoreDetails(store(), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores/demo-store"
                               << "" << QByteArray();
        QTest::newRow("stores without options") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.stores.listStores(tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores"
                                                << "" << QByteArray();
        // The sort field is the fourth argument, so page and size have to be passed as nullopt to
        // reach it. They must then be missing from the query, leaving sortBy=name alone.
        QTest::newRow("store picker") << ReferenceCall([](ReferenceRepositories &r) {
            const std::optional<QString> byName = QStringLiteral("name");
            testing::await(r.stores.listStores(tenant(), std::nullopt, std::nullopt, byName));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores"
                                      << "sortBy=name" << QByteArray();
        // The organization is the last argument but the first key in the query. With all four
        // options set, this row is the counterpart to the one without options.
        QTest::newRow("stores of one organization, paged")
            << ReferenceCall([](ReferenceRepositories &r) {
                   const std::optional<QString> organization = QStringLiteral("demo-organization");
                   const std::optional<QString> byName = QStringLiteral("name");
                   testing::await(r.stores.listStores(tenant(), 2, 50, byName, organization));
               })
            << QByteArray("GET") << "/tenants/demo-tenant/stores"
            << "storeOrganizationUid=demo-organization&pageNumber=2&pageSize=50&sortBy=name"
            << QByteArray();
        QTest::newRow("store addresses") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.stores.listStoreAddresses(store(), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/stores/demo-store/addresses"
                                         << "" << QByteArray();
        // This call and the "currencies" row below go through different repositories to the same
        // endpoint, so a change of that path concerns both.
        QTest::newRow("currencies of the configuration") << ReferenceCall(
            [](ReferenceRepositories &r) { testing::await(r.config.listCurrencies(tenant())); })
                                                         << QByteArray("GET")
                                                         << "/tenants/demo-tenant/currencies"
                                                         << "" << QByteArray();
        // Label templates, like countries further down, are not bound to a tenant: the call takes
        // no identifier and the path has no tenant segment.
        QTest::newRow("label templates") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.config.listLabels());
        }) << QByteArray("GET") << "/metadata/labels"
                                         << "" << QByteArray();
        QTest::newRow("currencies") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.currencies.listCurrencies(tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/currencies"
                                    << "" << QByteArray();
        QTest::newRow("countries") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.countries.listCountries());
        }) << QByteArray("GET") << "/countries"
                                   << "" << QByteArray();
        // The reason type is the first argument and sortBy the last, while the query has them the
        // other way round. The enum value goes out in capitals.
        QTest::newRow("RMA reasons by code") << ReferenceCall([](ReferenceRepositories &r) {
            const std::optional<QString> byCode = QStringLiteral("code");
            testing::await(r.reasons.listReasons(ReasonTypeENUM::rma, tenant(), byCode));
        }) << QByteArray("GET") << "/tenants/demo-tenant/reasons"
                                             << "sortBy=code&reasonType=RMA" << QByteArray();
        // The underscore in return_ is there because return is a C++ keyword; on the wire the
        // value is plain RETURN.
        QTest::newRow("return reasons") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.reasons.listReasons(ReasonTypeENUM::return_, tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/reasons"
                                        << "reasonType=RETURN" << QByteArray();
        QTest::newRow("discount reasons") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.reasons.listReasons(ReasonTypeENUM::discount, tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/reasons"
                                          << "reasonType=DISCOUNT" << QByteArray();
        // The fallback value has no wire form to filter by, so the key is dropped and the query
        // stays empty. The call then asks for reasons without restricting their type.
        QTest::newRow("reasons of the fallback type")
            << ReferenceCall([](ReferenceRepositories &r) {
                   testing::await(r.reasons.listReasons(ReasonTypeENUM::unknown, tenant()));
               })
            << QByteArray("GET") << "/tenants/demo-tenant/reasons"
            << "" << QByteArray();
        QTest::newRow("printer") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.printers.getPrinter(QStringLiteral("demo-printer-label"), tenant()));
        }) << QByteArray("GET") << "/tenants/demo-tenant/printers/demo-printer-label"
                                 << "" << QByteArray();
    }
    void sendsEachOperation() { checkRowsRequest(); }

    // The answers are written as wire records, turned into JSON text and read back by the
    // repositories, so parsing and conversion are both exercised. An override has to be set before
    // the call it is meant for.
    void convertsTheLists()
    {
        wire::CountryListResponse countries;
        wire::CountrySchema norway;
        norway.code = QStringLiteral("NO");
        norway.name = QStringLiteral("Norge");
        norway.currency = QStringLiteral("NOK");
        norway.phonePrefix = QStringLiteral("+47");
        countries.items << norway;
        countries.paging.pageNumber = 1;
        countries.paging.pageSize = 20;
        countries.paging.totalCount = 1;
        m_demo->backend().setOverride("GET", m_demo->path(QStringLiteral("/countries")),
            testing::answerWith(200, countries.toJson().toText()));
        const auto list = testing::await(m_repos->countries.listCountries());
        QCOMPARE(list.items.size(), 1);
        QCOMPARE(list.items[0].name, QStringLiteral("Norge"));
        QCOMPARE(list.items[0].phonePrefix, QStringLiteral("+47"));
        // AppPaging is total, page size, page number. The parentheses protect the commas from the
        // QCOMPARE macro.
        QCOMPARE(list.paging, (AppPaging { 1, 20, 1 }));

        wire::ReasonListResponse reasons;
        wire::ReasonResponseSchema damaged;
        damaged.code = QStringLiteral("DAMAGED");
        damaged.description = QStringLiteral("Skadet vare");
        reasons.items << damaged;
        reasons.paging.totalCount = 1;
        m_demo->backend().setOverride("GET", m_demo->path(QStringLiteral("/tenants/{t}/reasons")),
            testing::answerWith(200, reasons.toJson().toText()));
        const auto reasonList
            = testing::await(m_repos->reasons.listReasons(ReasonTypeENUM::rma, tenant()));
        // Compares the list as a whole, which checks its length along with code and description,
        // in that order.
        QCOMPARE(reasonList.items,
            (QList<Reason> { { QStringLiteral("DAMAGED"), QStringLiteral("Skadet vare") } }));
    }

    // The peripherals are those of the store in the device information, read
    // at the moment of the call.
    void listsThePeripheralsOfTheDevicesStore()
    {
        // This must stay ahead of setDeviceInfo below. Without device information there is no
        // store to ask for, and the call has to fail with a logic_error, not with an error from
        // the backend.
        const auto early
            = testing::failureOf(m_repos->peripherals.listDadorurUridezazorsForStore());
        QVERIFY(testing::thrownAs<std::logic_error>(early));
        // The failure must come before anything is sent, so the backend may not have seen a
        // request for the peripherals.
        QVERIFY(m_demo->backend()
                    .requests("GET",
                        m_demo->path(
                            QStringLiteral("/tenants/demo-tenant/stores/demo-store/peripherals")))
                    .isEmpty());

        auto info = testing::await(m_demo->clients->deviceApi->getDeviceInfo());
        testing::await(DeviceManager::instance().setDeviceInfo(info));
        wire::ZodizudEvivezudozEzudEzedozav answer;
        wire::DorizezUzodedazavErovidirIzorad drawer;
        drawer.dadorurUridezazorUid = QStringLiteral("demo-peripheral-drawer");
        drawer.name = QStringLiteral("Kasseskuff");
        drawer.type = wire::DadorurUridezazorTypeENUM::cashDrawer;
        drawer.status = wire::DadorurUridezazorStatusENUM::available;
        answer.items << drawer;
        // The override uses placeholders and would answer for any store, so a correct list alone
        // does not show which store was asked for. The path check at the end does that.
        m_demo->backend().setOverride("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/stores/{s}/peripherals")),
            testing::answerWith(200, answer.toJson().toText()));
        const auto peripherals
            = testing::await(m_repos->peripherals.listDadorurUridezazorsForStore());
        QCOMPARE(peripherals.items.size(), 1);
        QCOMPARE(peripherals.items[0].name, QStringLiteral("Kasseskuff"));
        // The type is compared with the wire enum directly: this repository passes its records on
        // with the wire values, where the purchasing repositories translate to client enums.
        QCOMPARE(peripherals.items[0].type, wire::DadorurUridezazorTypeENUM::cashDrawer);
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/peripherals")));
    }

    // One row for each repository that takes part, with the endpoint given as a pattern. The
    // fixture makes that endpoint refuse, and the call has to fail with the code and message given
    // in the test below.
    void errorsCarryCodeAndMessage_data()
    {
        addRefusalColumns();
        QTest::newRow("store") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.stores.getStoreDetails(store(), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/stores/{s}";
        QTest::newRow("configuration") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.config.listLabels());
        }) << QByteArray("GET") << "/metadata/labels";
        QTest::newRow("currency") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.currencies.listCurrencies(tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/currencies";
        QTest::newRow("country") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.countries.listCountries());
        }) << QByteArray("GET") << "/countries";
        QTest::newRow("reasons") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.reasons.listReasons(ReasonTypeENUM::rma, tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/reasons";
        // The identifier p is arbitrary, as the pattern accepts any value in that segment.
        QTest::newRow("printer") << ReferenceCall([](ReferenceRepositories &r) {
            testing::await(r.printers.getPrinter(QStringLiteral("p"), tenant()));
        }) << QByteArray("GET") << "/tenants/{t}/printers/{p}";
    }
    void errorsCarryCodeAndMessage()
    {
        // The same code and message are used for every row, so the error mapping is expected to be
        // alike whichever repository made the call.
        checkRowIsRefused(QStringLiteral("ErrNotAllowed"), QStringLiteral("Ikke tillatt"));
    }
};

// The generated moc code included below supplies the meta-object of the class above, which QTest
// needs to find its slots and their _data partners by name.
ZADU_TEST(TestReferenceRepositories)
#include "test_reference_repositories.moc"
