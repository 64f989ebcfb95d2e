// The notification log against the demo tenant's log: the request each
// preset sends (and what it finds), the search text, the type filter that
// a second choice clears, the filter dialog's sections by preset, and the
// details dialog, which shows backend text as plain text without markup.

#include "features/shared/notifications/notification_search.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"
#include "ui/dropdowns/future_dropdowns.h"

#include "data/repository/notification_repository.h"
#include "data/support/session/user_manager.h"
#include "demo_notifications.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "ui/fields/global_text_field_search_widget.h"

#include <QLabel>
#include <QUrlQuery>

using namespace testing;

namespace {

// Presets are made in the test itself: the main menu's reads the store of
// the device information that init() loads.
NotificationSearchFilter preset(const QString &name)
{
    // The names double as the data rows' tags. A name without a branch here, such as "main menu",
    // ends at general() below, so a mistyped tag silently tests that preset.
    if (name == u"order")
        return NotificationSearchFilter::order(QStringLiteral("demo-order-1"));
    if (name == u"purchase order")
        return NotificationSearchFilter::purchaseOrder(QStringLiteral("demo-purchase-order-1"));
    if (name == u"customer") {
        // Only the uid is set; it is the value the customer row expects as customerUid in the
        // body.
        Customer c;
        c.customerUid = QStringLiteral("demo-customer-2");
        return NotificationSearchFilter::individualCustomer(c);
    }
    return NotificationSearchFilter::general();
}

} // namespace

// Each test shows a view through show(), drives its cubit directly, and then reads two things: the
// cubit's state for what was found, and searches() for what was sent. init() builds a new harness
// for each test and data row, so request counts start from zero every time.
class TestNotificationLog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;
    std::unique_ptr<NotificationRepository> notifications;
    // Owns the view on show. The pointer that show() returns is only borrowed from here.
    std::unique_ptr<NotificationSearchView> view;

    // Dereferences the repository and the harness, so it can be called only between init() and
    // cleanup().
    NotificationSearchRepositories repositories() { return { *notifications, h->stores }; }

    QList<standin::Request> searches() const
    {
        // The list grows with each search, so a test can wait for its size to tell a new search
        // from the first one.
        return h->sent("POST", QStringLiteral("/notifications/search"));
    }

    NotificationSearchView *show(
        NotificationSearchFilter filter, std::optional<TenantUser> tenantUser = std::nullopt)
    {
        // A second call in the same test destroys the earlier view once the new one is built, so
        // pointers from the earlier call must not be used afterwards.
        view = std::make_unique<NotificationSearchView>(repositories(),
            NotificationSearchView::Args { .filter = std::move(filter),
                .onFilterPressed = &NotificationSearchView::defaultFilterPressed,
                .tenantUser = std::move(tenantUser) });
        view->resize(1200, 700);
        view->show();
        return view.get();
    }

private Q_SLOTS:
    void init()
    {
        // The harness comes first: the repository takes its api from it, and the notification
        // answers are registered on its backend before any view can search.
        h = std::make_unique<SharedDialogsHarness>();
        notifications = std::make_unique<NotificationRepository>(h->demo.api());
        standin::registerNotificationDemo(h->backend());
    }
    void cleanup()
    {
        // The view goes first, while the harness and the repository it was built from still exist.
        view.reset();
        h.reset();
        notifications.reset();
    }

    void eachPresetSendsItsConditions_data()
    {
        // The body is compared as a whole object, so a condition too many fails just as a missing
        // one does.
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QStringList>("found");
        const QString organization = QStringLiteral("demo-organization");
        // The only row with a store condition. It leaves out demo-notification-3, which the
        // customer row finds because that preset sends no storeUid.
        QTest::newRow("main menu")
            << QJsonObject { { "organizationUid", organization }, { "storeUid", "demo-store" } }
            << QStringList { "demo-notification-1", "demo-notification-2", "demo-notification-4",
                   "demo-notification-5" };
        QTest::newRow("order") << QJsonObject { { "organizationUid", organization },
            { "orderUid", "demo-order-1" } }
                               << QStringList { "demo-notification-1", "demo-notification-2" };
        // This preset sends a message type along with its uid.
        QTest::newRow("purchase order") << QJsonObject { { "organizationUid", organization },
            { "messageType", "EMAIL" }, { "purchaseOrderUid", "demo-purchase-order-1" } }
                                        << QStringList { "demo-notification-4" };
        QTest::newRow("customer") << QJsonObject { { "organizationUid", organization },
            { "customerUid", "demo-customer-2" } }
                                  << QStringList { "demo-notification-3", "demo-notification-5" };
    }
    void eachPresetSendsItsConditions()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QStringList, found);
        // The row's tag is also the argument of preset(), so renaming a row changes what it tests.
        auto *shown = show(preset(QString::fromLatin1(QTest::currentDataTag())));
        // Showing the view starts the first search by itself, and the answer arrives later through
        // the event loop. Comparing the texts makes a failure name the status.
        QTRY_COMPARE(
            toString(shown->cubit()->state().status), toString(PaginatedSearchStatus::success));
        // Exactly one request: opening with a preset must not search once without the conditions
        // and then again with them.
        QCOMPARE(searches().size(), 1);
        const standin::Request request = searches().first();
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), body);
        // The parameters are put in a fixed order first, so the comparison does not depend on how
        // the query was built.
        QCOMPARE(sortedQuery(request.query),
            QStringLiteral("pageNumber=1&pageSize=20&sortBy=createdAt&sortDirection=DESC"));
        QStringList uids;
        for (const Notification &n : shown->cubit()->state().result.items)
            uids << n.notificationUid;
        // The lists are compared in order, so the row also fixes the order of the results.
        QCOMPARE(uids, found);
    }

    void theSearchTextGoesAsTheQuery()
    {
        auto *shown = show(NotificationSearchFilter::general());
        QTRY_COMPARE(
            toString(shown->cubit()->state().status), toString(PaginatedSearchStatus::success));
        // The blanks and the capital letter are there to be removed: "  Kari " must be sent as
        // "kari".
        shown->cubit()->onQueryChanged(QStringLiteral("  Kari "));
        // The new request is awaited before the status. The status is still success from the first
        // search, so waiting for it alone could pass before the text was sent.
        QTRY_COMPARE(searches().size(), 2);
        QTRY_COMPARE(
            toString(shown->cubit()->state().status), toString(PaginatedSearchStatus::success));
        QCOMPARE(
            QJsonDocument::fromJson(searches().last().body).object().value(u"query").toString(),
            QStringLiteral("kari"));
        QCOMPARE(shown->cubit()->state().result.items.size(), 2);
    }

    void choosingTheSameTypeTwiceLeavesNoType()
    {
        auto *shown = show(NotificationSearchFilter::general());
        auto *cubit = shown->cubit();
        // The filter is read straight after the call, without waiting: the state changes at once
        // and only the search is asynchronous.
        cubit->onMessageTypeFilterChanged(MessageTypeENUM::email);
        QCOMPARE(
            cubit->state().filter.messageType.value.value, std::optional(MessageTypeENUM::email));
        QCOMPARE(cubit->state().filter.activeCount(), 2); // the store and the type
        // The same value again works as a switch: email, then email, gives no type.
        cubit->onMessageTypeFilterChanged(MessageTypeENUM::email);
        QCOMPARE(cubit->state().filter.messageType.value.value, std::nullopt);
        // An empty choice must drop the key from the body instead of sending an empty storeUid.
        cubit->onStoreFilterChanged(std::nullopt);
        // Success may still belong to an earlier search, so the last body and the result count are
        // polled as well. This wait also ensures that a request exists before last() is called.
        QTRY_COMPARE(toString(cubit->state().status), toString(PaginatedSearchStatus::success));
        QTRY_VERIFY(
            !QJsonDocument::fromJson(searches().last().body).object().contains(u"storeUid"));
        QTRY_COMPARE(cubit->state().result.items.size(), 5);
        // Reset goes back to the preset, not to an empty filter: the store that was cleared above
        // is there again.
        cubit->onFilterReset();
        QCOMPARE(cubit->state().filter, NotificationSearchFilter::general());
    }

    void theCreationRangeGoesAsFromAndTo()
    {
        // The order preset finds two notifications at first, so the single one left at the end
        // shows that the range took effect.
        auto *shown = show(preset(QStringLiteral("order")));
        QTRY_COMPARE(
            toString(shown->cubit()->state().status), toString(PaginatedSearchStatus::success));
        const QDateTime from(QDate(2026, 12, 13), QTime(0, 0), Qt::UTC);
        const QDateTime to(QDate(2026, 12, 13), QTime(23, 59, 59), Qt::UTC);
        shown->cubit()->onCreatedAtFilterChanged(
            DateRange { DateRangeIntervalTypeENUM::custom, from, to });
        // Waits for the second request first, because the status is already success.
        QTRY_COMPARE(searches().size(), 2);
        QTRY_COMPARE(
            toString(shown->cubit()->state().status), toString(PaginatedSearchStatus::success));
        const QJsonObject body = QJsonDocument::fromJson(searches().last().body).object();
        QVERIFY(body.contains(u"fromDateTime"));
        QVERIFY(body.contains(u"toDateTime"));
        // The range is added to the preset's condition and does not replace it.
        QCOMPARE(body.value(u"orderUid").toString(), QStringLiteral("demo-order-1"));
        QCOMPARE(shown->cubit()->state().result.items.size(), 1);
        QCOMPARE(shown->cubit()->state().result.items.first().notificationUid,
            QStringLiteral("demo-notification-2"));
    }

    void theFilterDialogOffersThePresetsShownEntries_data()
    {
        QTest::addColumn<bool>("type");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("store");
        QTest::newRow("main menu") << true << true << true;
        QTest::newRow("order") << false << false << true;
        QTest::newRow("purchase order") << false << false << false;
    }
    void theFilterDialogOffersThePresetsShownEntries()
    {
        QFETCH(bool, type);
        QFETCH(bool, customer);
        QFETCH(bool, store);
        auto *shown = show(preset(QString::fromLatin1(QTest::currentDataTag())));
        // The test owns the dialog, which is destroyed at the end of the function, before
        // cleanup() takes the view away.
        std::unique_ptr<GlobalFilterDialog> dialog(NotificationSearchFilterDialog::build(shown));
        // Every preset offers the creation date.
        QVERIFY(dialog->findChild<QWidget *>(QStringLiteral("notificationCreatedAtSection")));
        // findChild also finds hidden widgets, so a false column means that the section was never
        // built.
        QCOMPARE(
            dialog->findChild<QWidget *>(QStringLiteral("notificationCustomerSection")) != nullptr,
            customer);
        QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("notificationTypeSection")) != nullptr,
            type);
        QCOMPARE(
            dialog->findChild<QWidget *>(QStringLiteral("notificationStoreSection")) != nullptr,
            store);
    }

    void theStoreChoiceFollowsTheUsersRoles()
    {
        // The stores are read for the signed-in user's tenant.
        UserManager::instance().setUser({ .tenantUid = testing::DemoTenant::tenant() });
        TenantUser admin;
        admin.tenantRole = TenantRoleENUM::admin;
        // The first pass has no tenant user and the second an admin. Each dialog is destroyed
        // before the next show() replaces its view.
        for (const auto &user : { std::optional<TenantUser>(), std::optional(admin) }) {
            auto *shown = show(NotificationSearchFilter::general(), user);
            std::unique_ptr<GlobalFilterDialog> dialog(
                NotificationSearchFilterDialog::build(shown));
            FutureStoreDropdownWidget *stores = nullptr;
            // Searches by C++ type and keeps the first match.
            for (auto *child : dialog->findChildren<QWidget *>())
                stores = stores ? stores : dynamic_cast<FutureStoreDropdownWidget *>(child);
            QVERIFY(stores);
            dialog->show();
            // A loaded but empty list also has a value, so this wait separates "no stores offered"
            // from "not loaded yet".
            QTRY_VERIFY_WITH_TIMEOUT(stores->list().has_value(), 10000);
            // Without the user's roles no store is offered; an admin sees all.
            QCOMPARE(stores->list()->items.isEmpty(), !user.has_value());
        }
        // The user manager is shared by the whole process, so the user is taken out again for the
        // tests that follow.
        UserManager::reset();
    }

    void theDetailsShowPlainTextWithoutMarkup()
    {
        Notification n;
        n.messageType = MessageTypeENUM::email;
        n.recipient = QStringLiteral("kari@example.no");
        // Holds real tags and an escaped one. The tags must go before the entities are decoded: in
        // the other order &lt;i&gt; would become a tag and disappear too.
        n.message = QStringLiteral("<p>Takk for <b>bestillingen</b></p> &lt;i&gt;");
        n.state = NotificationStateENUM::complete;
        n.createdAt = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC);
        NotificationOpenDialog dialog(n, h->window.get());
        // With no error text and no subject set, the labels are not created at all.
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("notificationError")));
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("notificationSubject")));
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("notificationMessage"));
        QVERIFY(message);
        // By default a QLabel guesses the format from its text and could take the decoded <i> for
        // markup.
        QCOMPARE(message->textFormat(), Qt::PlainText);
        // Escaped text is read as text, never as a tag.
        QCOMPARE(message->text(), QStringLiteral("Takk for bestillingen <i>"));

        // The same notification with both fields filled, in a second dialog, must now have both
        // labels.
        n.errorText = QStringLiteral("Mottakeren svarer ikke");
        n.subject = QStringLiteral("Ordre");
        NotificationOpenDialog failed(n, h->window.get());
        auto *error = failed.findChild<QLabel *>(QStringLiteral("notificationError"));
        QVERIFY(error);
        QCOMPARE(error->text(), n.errorText);
        QVERIFY(failed.findChild<QLabel *>(QStringLiteral("notificationSubject")));
    }
};

ZADU_TEST(TestNotificationLog)
#include "test_notification_log.moc"
