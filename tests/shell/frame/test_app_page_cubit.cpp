/*
 * Takes the cubit that holds the active page through loading, failure and retry, touch mode and
 * reset. Each test builds its own cubit on a repository that talks to a demo tenant's backend, and
 * a successful load fills the menu definitions. Those definitions, the device data and the
 * language are shared state, so the set-up prepares them before a cubit is made and the menu is
 * also reset afterwards.
 */
#include "data/repository/handling_repository.h"
#include "data/repository/repository_test_support.h"
#include "l10n/localizations.h"
#include "shell/frame/app_page_cubit.h"
#include "shell/menu/app_menu_items.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace testing;

namespace {

// Finds the entry by its translated title, so the language must be the one the menu was built in.
// The list is empty if the menu has no such entry.
QStringList orderHandlingTitles()
{
    for (const AppMenuItemPtr &item : AppMenuItems::definitions())
        if (item->title == t().orderHandling()) {
            QStringList titles;
            for (const auto &child : item->children)
                titles << child->title;
            return titles;
        }
    return {};
}

} // namespace

// The active page of the signed-in frame over the demo tenant's handlings.
class TestAppPageCubit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        AppMenuItems::reset();
        demo = std::make_unique<DemoTenant>();
        // Awaited, so the device info is in place before a test makes its cubit.
        await(DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(
            QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                .object())));
        handlings = std::make_unique<HandlingRepository>(demo->api());
    }
    void cleanup()
    {
        // The repository was made from the demo tenant's API, so it is released first.
        handlings.reset();
        demo.reset();
        AppMenuItems::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void loadingBuildsTheMenuWithTheTenantsHandlings()
    {
        AppPageCubit pages(*handlings);
        QVERIFY(pages.state().initState.isIdle());
        QList<int> seen;
        QObject context;
        // Records the status after each change. The idle state the cubit starts in is no change
        // and so is not in the list.
        pages.listen(&context, [&](const AppPageState &, const AppPageState &now) {
            seen << int(now.initState.status);
        });
        await(pages.onInit());
        QCOMPARE(seen, (QList<int> { int(AsyncStatus::inProgress), int(AsyncStatus::complete) }));
        // Outside touch mode loading selects no page.
        QVERIFY(!pages.state().activePage);
        // Three translated entries come first, followed by the tenant's own two handlings under
        // the names the backend gives them.
        QCOMPARE(orderHandlingTitles(),
            (QStringList { t().soldNotDelivered(), t().deliveries(), t().customerOrders(),
                u"Hentes i butikk"_qs, u"Montering"_qs }));
    }

    void failingHandlingsShowTheErrorAndARetryLoadsAgain()
    {
        AppPageCubit pages(*handlings);
        demo->refuse("GET", u"/tenants/"_qs + tenant() + u"/handlings"_qs, 500, u"ErrBoom"_qs,
            u"The handlings are resting"_qs);
        await(pages.onInit());
        QVERIFY(pages.state().initState.isError());
        // The backend's own message must reach the state.
        QVERIFY(pages.state().initState.error->contains(u"The handlings are resting"_qs));
        QVERIFY(AppMenuItems::definitions().isEmpty());
        // Lets the backend answer normally again; the retry is simply a second onInit() on the
        // same cubit.
        demo->backend().clearOverrides();
        await(pages.onInit());
        QVERIFY(pages.state().initState.isComplete());
        QCOMPARE(orderHandlingTitles().size(), 5);
    }

    void inTouchModeTheSalePageBecomesActiveOnceLoaded()
    {
        // Switched before the cubit is made, because the cubit already knows the mode before it
        // loads anything.
        await(DeviceManager::instance().toggleTouchMode());
        QVERIFY(DeviceManager::instance().currentOnboardingData().touchMode);
        AppPageCubit pages(*handlings);
        QVERIFY(pages.state().isTouchModeEnabled);
        await(pages.onInit());
        QVERIFY(pages.state().activePage);
        QCOMPARE(pages.state().activePage->page, AppPageENUM::sale);
        QCOMPARE(pages.state().activePage->title, t().sale());
    }

    void aNullPageChangesOnlyTheTouchMode()
    {
        AppPageCubit pages(*handlings);
        await(pages.onInit());
        pages.onSetActivePage();
        const AppPagePtr sale = pages.state().activePage;
        // Created after the set-up, so it counts only the changes that follow.
        QSignalSpy changed(&pages, &CubitBase::stateChanged);
        // The touch mode is as before and no page is given, so the state stays equal and no signal
        // is sent.
        pages.onActivePageChanged(nullptr);
        QCOMPARE(changed.size(), 0);
        await(DeviceManager::instance().toggleTouchMode());
        // Now the mode differs: the state takes it over and keeps the very same page object.
        pages.onActivePageChanged(nullptr);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(pages.state().activePage, sale);
        QVERIFY(pages.state().isTouchModeEnabled);
        // The same entry chosen again is a new page, and a new state.
        pages.onSetActivePage();
        QCOMPARE(changed.size(), 2);
        QVERIFY(pages.state().activePage != sale);
    }

    void resetForgetsThePageAndTheLoading()
    {
        AppPageCubit pages(*handlings);
        await(pages.onInit());
        pages.onSetActivePage();
        pages.onReset();
        QVERIFY(!pages.state().activePage);
        QVERIFY(pages.state().initState.isIdle());
        // Comparing whole states also covers fields that are not checked one by one above.
        QCOMPARE(pages.state(), AppPageCubit::freshState());
    }

private:
    std::unique_ptr<DemoTenant> demo;
    std::unique_ptr<HandlingRepository> handlings;
};

ZADU_TEST(TestAppPageCubit)
#include "test_app_page_cubit.moc"
