// The dropdowns filled from the backend against the stand-in backend: what
// each asks for, that a paged list is read to its end, the store and
// warehouse-access rules, and what a failing request shows (its localized
// message and a retry that asks again).

#include "core_api_routes.h"
#include "data/repository/repository_test_support.h"
#include "data/repository/stock_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/till_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "dropdown_test_support.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/icons/kit_fonts.h"
#include "wire/catalogue/stock_schemas.h"
#include "wire/parties/device_info_schemas.h"
#include "wire/parties/store_schemas.h"
#include "wire/parties/tenant_user_schemas.h"
#include "wire/parties/till_schemas.h"

#include <QLabel>
#include <QSignalSpy>

using namespace dropdowns;
using testing::store;
using testing::tenant;

namespace {
// Runs widgets that load their own list against a backend whose routes each test replaces with
// prepared answers. The helpers build those answers from wire records and wait for a widget to
// reach a given state; after that the inner dropdown can be read and driven like any other. The
// backend records its requests, so the tests also check how often and with what it was asked.
// Every test starts with a new demo tenant and a signed-in user, and its routes must be in place
// before the widget is created. The role rules are tested directly on storesForUser, without a
// widget.
constexpr int kTenantUsers = 120;

// A list answer of the backend, written by its own wire record.
template <class List>
standin::Reply listReply(
    QList<typename decltype(List::items)::value_type> items, int total, int pageSize = 0)
{
    // The total is given apart from the items, so an answer can be one page of a longer list: 50
    // users with a total of 120 tell the reader that more remain.
    List list;
    list.paging.totalCount = total;
    // A page size of 0 stands for the number of items, so two tills without a given size make a
    // page of 2. The size has to be read here, before the items are moved into the list.
    list.paging.pageSize = pageSize ? pageSize : items.size();
    list.paging.pageNumber = 1;
    list.items = std::move(items);
    standin::Reply reply;
    reply.body = list.toJson().toText();
    return reply;
}

// Goes through the record's own JSON text and parses it again, so the object has the field names
// that the wire format uses.
template <class Record> QJsonObject jsonOf(const Record &record)
{
    return QJsonDocument::fromJson(record.toJson().toText()).object();
}

// There is no inner dropdown while the widget shows something else, such as an error. An empty
// list then makes the comparison fail instead of following a null pointer.
QStringList labelsOf(FutureDropdownCore *future)
{
    return future->dropdownCore() ? future->dropdownCore()->itemLabels() : QStringList();
}

// Returns true once the widget shows the wanted state, false when time runs out. Callers check it
// before they use dropdown(), which depends on a finished load.
bool waitFor(FutureDropdownCore *future, FutureDropdownCore::Showing showing)
{
    if (future->showing() == showing)
        return true;
    // The spies are created after the first check. If the state were already reached, no further
    // signal might come and the wait would run to its end.
    QSignalSpy loaded(future, &FutureDropdownCore::loaded);
    QSignalSpy failed(future, &FutureDropdownCore::failed);
    // Each round waits up to 100 ms for loaded and, if it does not come, 1 ms for failed, so 50
    // rounds give up after about 5 seconds. The loop tests the state itself, so a failure that
    // arrives during the longer wait is still noticed at the next round.
    for (int i = 0; i < 50 && future->showing() != showing; ++i)
        (loaded.wait(100) || failed.wait(1));
    return future->showing() == showing;
}

// Each pair is a store's uid with the user's role in it. An empty list gives a user whose rights
// can come from the tenant role alone.
TenantUser tenantUser(TenantRoleENUM role, QList<std::pair<QString, StoreRoleENUM>> accesses)
{
    TenantUser user;
    user.tenantRole = role;
    for (const auto &[uid, storeRole] : accesses) {
        TenantUserStoreAccess access;
        access.storeUid = uid;
        access.storeRole = storeRole;
        user.storeAccess << access;
    }
    return user;
}

// The uid doubles as the name, which lets the role tests compare plain letters.
Store storeNamed(const QString &uid, bool workshop = false)
{
    Store s;
    s.storeUid = uid;
    s.name = uid;
    s.hasWorkShop = workshop;
    return s;
}
} // namespace

// The role test has a data column of this type, and addColumn and QFETCH identify a column by its
// metatype.
Q_DECLARE_METATYPE(std::optional<TenantUser>)

class TestFutureDropdowns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadKitFonts();
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Qt Test runs this before every test function and every data row, so routes and recorded
    // requests never carry over from one to the next.
    void init()
    {
        m_demo = std::make_unique<testing::DemoTenant>();
        // The call is asynchronous, so it is awaited: the device info has to be in place before a
        // test creates its widget.
        testing::await(
            DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(
                QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object())));
        UserManager::instance().setUser(
            { .tenantUid = tenant(), .storeUid = store(), .username = QStringLiteral("1001") });
    }
    // Undoes init in reverse order: the user goes first, while the demo tenant still exists.
    void cleanup()
    {
        UserManager::reset();
        m_demo.reset();
    }

    // Checks the path asked for, the label made of name and number, and that two tills leave the
    // choice to the user.
    void tillsComeFromTheDeviceStoreAndNoneIsPreselected()
    {
        auto till = [](const QString &name, int number, const QString &uid) {
            wire::TillResponseSchema record;
            record.name = name;
            record.tillNumber = number;
            record.tillUid = uid;
            return record;
        };
        const standin::Reply answer = listReply<wire::TillListResponse>(
            { till(QStringLiteral("Kasse"), 1, QStringLiteral("t1")),
                till(QStringLiteral("Disk"), 2, QStringLiteral("t2")) },
            2);
        // The route is a pattern with placeholders, so it matches any tenant and store. The check
        // on the recorded path below is what proves that the right ones were asked for.
        m_demo->backend().route("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/stores/{s}/tills")),
            [answer](const standin::Request &, const standin::PathParams &) { return answer; });
        TillRepository repository(m_demo->api());
        Window window;
        std::optional<Till> chosen;
        auto *tills = window.add(new FutureTillDropdownWidget(repository,
            { .storeUid = store(),
                .onChanged = [&](const std::optional<Till> &t) { chosen = t; } }));
        QVERIFY(window.show());
        QVERIFY(waitFor(tills, FutureDropdownCore::Showing::dropdown));
        QCOMPARE(m_demo->last().path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/tills")));
        QCOMPARE(labelsOf(tills),
            (QStringList { QStringLiteral("Kasse (1)"), QStringLiteral("Disk (2)") }));
        QVERIFY(!tills->dropdown()->value());
        QCOMPARE(tills->dropdown()->face()->shownText(), QStringLiteral("Select till *"));

        tills->dropdown()->setFocus();
        key(Qt::Key_Return);
        QVERIFY(tills->dropdown()->menu()->searchRow());
        // The search row is there even for two tills. Lower-case "disk" leaves a single entry,
        // "Disk (2)", and Return picks it, so the callback receives t2.
        typeInto(tills->dropdown()->menu()->searchRow(), QStringLiteral("disk"));
        key(Qt::Key_Return);
        QVERIFY(chosen);
        QCOMPARE(chosen->tillUid, QStringLiteral("t2"));
    }

    // The expected text is not written out: the same request is made directly through the
    // repository, and the widget must show what exceptionMessage makes of that failure.
    void aFailedRequestShowsItsMessageAndARetryThatAsksAgain()
    {
        m_demo->refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/tills"), 500,
            QStringLiteral("ErrInternal"), QStringLiteral("Noe gikk galt"));
        TillRepository repository(m_demo->api());
        const std::exception_ptr expected
            = testing::failureOf(repository.listTills(store(), tenant()));
        QVERIFY(expected);
        // Drops the direct call above from the record. Otherwise the count at the end would be 3
        // instead of 2.
        m_demo->backend().clearRequests();

        Window window;
        auto *tills = window.add(new FutureTillDropdownWidget(repository, { .storeUid = store() }));
        QVERIFY(window.show());
        QVERIFY(waitFor(tills, FutureDropdownCore::Showing::error));
        auto *message = tills->findChild<QLabel *>(QStringLiteral("failureMessage"));
        QVERIFY(message);
        QCOMPARE(message->text(), exceptionMessage(expected));
        // Two empty texts would also be equal, so the comparison above is not enough by itself.
        QVERIFY(!message->text().isEmpty());
        QVERIFY(!tills->dropdownCore());

        // Lifts the refusal so that the retry can succeed. This has to happen before the click, or
        // the second request would fail like the first.
        m_demo->backend().clearOverrides();
        auto *retry = keys_byName(tills, QStringLiteral("Try again"));
        QVERIFY(retry);
        QTest::mouseClick(retry, Qt::LeftButton);
        QVERIFY(waitFor(tills, FutureDropdownCore::Showing::dropdown));
        // One request from the first load and one from the retry; neither was repeated on its own.
        QCOMPARE(m_demo->backend().requests().size(), 2);
    }

    // The selected user u99 lies beyond the first 50, so it can be preselected only if the whole
    // list has been read.
    void theUsersDropdownReadsEveryUserNotTheFirstFifty()
    {
        m_demo->backend().route("GET", m_demo->path(QStringLiteral("/tenants/{t}/users")),
            [](const standin::Request &request, const standin::PathParams &) {
                // Answers with as many users as the page size asks for, up to 120, and always
                // reports 120 as the total. Size 50 gives u1 to u50; size 120 gives everyone. The
                // page number is ignored, so asking for a second page would return the first users
                // again.
                const int size = request.query.queryItemValue(QStringLiteral("pageSize")).toInt();
                QList<wire::TenantUserResponseSchema> users;
                for (int i = 1; i <= std::min(size, kTenantUsers); ++i) {
                    wire::TenantUserResponseSchema user;
                    user.tenantUserUid = QStringLiteral("u%1").arg(i);
                    user.firstname = QStringLiteral("User");
                    user.lastname = QString::number(i);
                    users << user;
                }
                return listReply<wire::TenantUserListResponse>(users, kTenantUsers, size);
            });
        TenantRepository repository(m_demo->api());
        Window window;
        auto *users = window.add(new FutureTenantUserDropdownWidget(repository,
            { .labelText = QStringLiteral("Seller"), .selectedUid = QStringLiteral("u99") }));
        QVERIFY(window.show());
        QVERIFY(waitFor(users, FutureDropdownCore::Showing::dropdown));
        QCOMPARE(labelsOf(users).size(), kTenantUsers);
        QCOMPARE(users->dropdown()->value()->tenantUserUid, QStringLiteral("u99"));
        const auto asked = m_demo->backend().requests(
            "GET", m_demo->path(QStringLiteral("/tenants/demo-tenant/users")));
        // The first answer reveals the total, and the second request asks for all 120 in one page
        // instead of going on from user 51.
        QCOMPARE(asked.size(), 2);
        QCOMPARE(
            asked.at(0).query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("50"));
        QCOMPARE(
            asked.at(1).query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("120"));
    }

    // The selected store s140 stands far down a list of 150, so it also shows that the
    // preselection looks through the complete list. The admin role keeps the role filter from
    // removing any store.
    void storesAreReadToTheEnd()
    {
        m_demo->backend().route("GET", m_demo->path(QStringLiteral("/tenants/{t}/stores")),
            testing::pagedAnswer(
                [](int i) {
                    wire::StoreResponseSchema record;
                    record.storeUid = QStringLiteral("s%1").arg(i);
                    record.name = QStringLiteral("Store %1").arg(i);
                    return jsonOf(record);
                },
                150, 100, 150));
        StoreRepository repository(m_demo->api());
        Window window;
        Store initial;
        auto *stores = window.add(new FutureStoreDropdownWidget(repository,
            { .selectedUid = QStringLiteral("s140"),
                .onInitialStore = [&](const Store &s) { initial = s; },
                .tenantUser = tenantUser(TenantRoleENUM::admin, {}) }));
        QVERIFY(window.show());
        QVERIFY(waitFor(stores, FutureDropdownCore::Showing::dropdown));
        QCOMPARE(labelsOf(stores).size(), 150);
        // The owner receives the full record of the preselected store, though it gave nothing but
        // the uid.
        QCOMPARE(initial.name, QStringLiteral("Store 140"));
        QCOMPARE(stores->dropdown()->value()->storeUid, QStringLiteral("s140"));

        // The owner's new selection re-creates the dropdown over the list it has.
        const qsizetype asked = m_demo->backend().requests().size();
        stores->setSelectedUid(QStringLiteral("s7"));
        QVERIFY(waitFor(stores, FutureDropdownCore::Showing::dropdown));
        // The widget may still be showing the old dropdown when the wait above returns, since that
        // state counts as reached. The retrying comparison fetches dropdown() anew each time until
        // the new one is in place.
        QTRY_COMPARE(stores->dropdown()->value()->storeUid, QStringLiteral("s7"));
        // An unchanged count proves that the new selection was served from the loaded list.
        QCOMPARE(m_demo->backend().requests().size(), asked);
    }

    // A tenant admin sees every store without any store access. Others keep the stores where they
    // are backoffice or admin, so a and c stay while the regular access to b is dropped. Without a
    // tenant user nothing is left.
    void storesFollowTheUsersRoles_data()
    {
        QTest::addColumn<std::optional<TenantUser>>("user");
        QTest::addColumn<QStringList>("kept");
        const QStringList all { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
        QTest::newRow("tenant admin")
            << std::optional(tenantUser(TenantRoleENUM::admin, {})) << all;
        QTest::newRow("backoffice and admin accesses")
            << std::optional(tenantUser(TenantRoleENUM::access,
                   { { QStringLiteral("a"), StoreRoleENUM::backoffice },
                       { QStringLiteral("b"), StoreRoleENUM::regular },
                       { QStringLiteral("c"), StoreRoleENUM::admin } }))
            << QStringList { QStringLiteral("a"), QStringLiteral("c") };
        QTest::newRow("regular everywhere") << std::optional(
            tenantUser(TenantRoleENUM::access, { { QStringLiteral("a"), StoreRoleENUM::regular } }))
                                            << QStringList {};
        QTest::newRow("no tenant user") << std::optional<TenantUser>() << QStringList {};
    }
    void storesFollowTheUsersRoles()
    {
        QFETCH(std::optional<TenantUser>, user);
        QFETCH(QStringList, kept);
        StoreListResponse answer;
        answer.items = { storeNamed(QStringLiteral("a")), storeNamed(QStringLiteral("b"), true),
            storeNamed(QStringLiteral("c")) };
        answer.paging = { 3, 3, 1 };
        // The empty third argument means no further filter, so the roles alone decide here.
        const StoreListResponse out = storesForUser(answer, user, {});
        QStringList uids;
        for (const Store &s : out.items)
            uids << s.storeUid;
        QCOMPARE(uids, kept);
        // The total has to follow the filtering: with a and c kept it is 2, not the 3 of the
        // original answer.
        QCOMPARE(out.paging.totalCount, int(kept.size()));
        // The admin passes every store, so the filter alone decides: b is the one with a workshop.
        // This part does not depend on the data row.
        const StoreListResponse workshops = storesForUser(answer,
            tenantUser(TenantRoleENUM::admin, {}), [](const Store &s) { return s.hasWorkShop; });
        QCOMPARE(workshops.items.size(), 1);
        QCOMPARE(workshops.paging.totalCount, 1);
    }

    // Joins two answers, the accesses and the stock of one product. It checks that duplicates and
    // the excluded warehouse are gone before stock is asked for, and that the amounts are added up
    // per warehouse.
    void warehouseAccessesShowEachWarehouseOnceWithTheProductsStock()
    {
        auto accessTo = [](const QString &uid, wire::WarehouseAccessRoleENUM role) {
            wire::MyWarehouseAccessResponseSchema record;
            record.warehouseUid = uid;
            record.warehouseName = uid;
            record.role = role;
            record.storeUid = store();
            return record;
        };
        using Role = wire::WarehouseAccessRoleENUM;
        // Main appears twice with different roles, and gone is the excluded warehouse, so four
        // accesses must become two entries: main and back.
        const standin::Reply accesses = listReply<wire::MyWarehouseAccessListResponse>(
            { accessTo(QStringLiteral("main"), Role::move),
                accessTo(QStringLiteral("main"), Role::view),
                accessTo(QStringLiteral("back"), Role::move),
                accessTo(QStringLiteral("gone"), Role::move) },
            4);
        m_demo->backend().route("GET",
            m_demo->path(QStringLiteral("/tenants/{t}/stores/{s}/warehouses/access")),
            [accesses](const standin::Request &, const standin::PathParams &) { return accesses; });
        auto stockIn = [](qint64 quantity) {
            wire::WarehouseStockDetailsResponseSchema detail;
            detail.warehouseUid = QStringLiteral("main");
            detail.quantityStock = quantity;
            return detail;
        };
        wire::ProductSearchStockDetailsSchema product;
        product.productUid = QStringLiteral("p1");
        // Two stock lines for the same warehouse, to be added: 250 and 100 make 350, which is
        // shown as 3,5 because quantities are counted in hundredths. Back has no line at all and
        // must show 0.
        product.warehouseStockDetails = { stockIn(250), stockIn(100) };
        const standin::Reply stockAnswer
            = listReply<wire::ProductSearchStockResponse>({ product }, 1);
        QByteArray stockBody;
        // The route keeps the body of the request, since the answer is fixed and would not reveal
        // which warehouses were asked about.
        m_demo->backend().route("POST", m_demo->path(QStringLiteral("/tenants/{t}/products/stock")),
            [&stockBody, stockAnswer](
                const standin::Request &request, const standin::PathParams &) {
                stockBody = request.body;
                return stockAnswer;
            });
        WarehouseRepository warehouses(m_demo->api());
        StockRepository stock(m_demo->api());
        Window window;
        auto *dropdown = window.add(new FutureWarehouseAccessDropdownWidget(warehouses, stock,
            { .storeUid = store(),
                .productUid = QStringLiteral("p1"),
                .excludedWarehouseUid = QStringLiteral("gone"),
                .role = WarehouseAccessRoleENUM::move }));
        QVERIFY(window.show());
        QVERIFY(waitFor(dropdown, FutureDropdownCore::Showing::dropdown));
        QCOMPARE(
            labelsOf(dropdown), (QStringList { QStringLiteral("main"), QStringLiteral("back") }));
        // The total counts the entries that remain, not the four accesses received.
        QCOMPARE(dropdown->list()->paging.totalCount, 2);
        QVERIFY2(stockBody.contains("main") && !stockBody.contains("gone"), stockBody.constData());
        // The menu has to be open before its visible items are read. The stock text is in a label
        // inside each item, apart from the item's own label checked above.
        dropdown->dropdown()->openMenu();
        QStringList trailing;
        for (DropdownMenuItem *item : dropdown->dropdown()->menu()->visibleItems()) {
            if (auto *label = item->findChild<QLabel *>())
                trailing << label->text();
        }
        QCOMPARE(trailing,
            (QStringList { QStringLiteral("3,5 in stock"), QStringLiteral("0 in stock") }));
    }

private:
    // Finds a descendant by its accessible name, which is localized, so the English language set
    // at the start matters. The root itself is not searched, and null is returned when nothing
    // matches; the caller checks for that before clicking.
    static QWidget *keys_byName(QWidget *root, const QString &name)
    {
        for (QWidget *w : root->findChildren<QWidget *>()) {
            if (w->accessibleName() == name)
                return w;
        }
        return nullptr;
    }

    // Created by init and released by cleanup, so it is valid only while a test function runs.
    std::unique_ptr<testing::DemoTenant> m_demo;
};

// The moc output has to follow the class it describes, because the Q_OBJECT class is defined in
// this .cpp file and not in a header.
ZADU_TEST(TestFutureDropdowns)
#include "test_future_dropdowns.moc"
