// The filter sections a feature dialog is built from, on real widgets over
// the stand-in: the period section builds a fresh field for another
// interval; the backed sections ask once with the device's tenant and store,
// put the preferred choice first and hand "All" the default choice; a failed
// load shows in the section's place; the one-customer and one-product
// sections run the caller's search and keep their panel open.

#include "data/repository/repository_test_support.h"
#include "demo_filter_lists.h"
#include "test_registry.h"

#include "data/repository/customer_repository.h"
#include "data/repository/store_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/repository/tenant_repository.h"
#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "features/paging/backed_filter_sections.h"
#include "features/paging/date_range_filter_list_item.h"
#include "features/paging/single_pick_filter_sections.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_date_range_field_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using testing::DemoTenant;

namespace {

// A window that holds one section, shown and active.
struct Window {
    // Declared before the layout, because members are initialised in this order and the layout is
    // built on the window. The window then owns the layout.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout *column = new QVBoxLayout(window.get());

    // The layout makes the window the widget's parent, so the returned pointer is good for as long
    // as the Window lives and must not be deleted by the test.
    template <class W> W *add(W *widget)
    {
        column->addWidget(widget);
        return widget;
    }
    bool show()
    {
        // The stretch takes the spare height and keeps the sections at the top. Sections are added
        // before show(), or they would land below it.
        column->addStretch(1);
        window->resize(480, 700);
        window->show();
        window->activateWindow();
        // Focus and key checks need an active window. The result is false if it does not become
        // active in time, so callers wrap the call in QVERIFY.
        return QTest::qWaitForWindowActive(window.get());
    }
};

// Names of the choices in the order shown. The "All" box is not among choiceBoxes(), so index 0 is
// the first real choice.
QStringList labelsOf(const ExpansionListFilterItem *section)
{
    QStringList labels;
    for (const auto *box : section->choiceBoxes())
        labels << box->tile()->accessibleName();
    return labels;
}

// Opens a collapsed section as a keyboard user would, with focus on the header and then Return.
// The choices can be clicked once it is expanded.
void expand(ExpansionListFilterItem *section)
{
    section->header()->setFocus();
    QTRY_VERIFY(section->header()->hasFocus());
    QTest::keyClick(section->header(), Qt::Key_Return);
    QTRY_VERIFY(section->isExpanded());
}

// Fills in the two fields these tests compare, the uid and the shown name; the rest keep their
// defaults.
Customer customerNamed(const QString &uid, const QString &name)
{
    Customer c;
    c.customerUid = uid;
    c.displayName = name;
    return c;
}

} // namespace

// Each test puts one or more sections in a Window, gives them callbacks that write to local
// variables, and compares what was shown, asked or handed on. The sections do not own the
// selection: a test plays the dialog's part and passes new values back with setValue(), refresh()
// or setSelection().
class TestFilterSections : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The language belongs to a single shared instance and would outlast this class, so
    // cleanupTestCase() sets it to "nb" when the tests are done.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        // The backend has to exist before its demo lists are registered, and device and user are
        // set before any section is built, since the sections take tenant and store from them.
        m_demo = std::make_unique<DemoTenant>();
        standin::registerFilterListDemo(m_demo->backend());
        testing::await(
            DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(
                QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object())));
        UserManager::instance().setUser({ .tenantUid = DemoTenant::tenant(),
            .storeUid = DemoTenant::store(),
            .username = QStringLiteral("1001") });
    }
    void cleanup()
    {
        // The user is a shared instance as well, so it is reset here rather than carried into the
        // next test.
        UserManager::reset();
        m_demo.reset();
    }

    void anotherIntervalBuildsAFreshPeriodField()
    {
        // Declared before the window and so destroyed after it: the section's callback holds a
        // reference to this list.
        QList<std::optional<DateRange>> reported;
        Window w;
        auto *period = w.add(new DateRangeFilterListItem({ .title = QStringLiteral("Period"),
            .onChanged = [&](const std::optional<DateRange> &r) { reported << r; },
            .options = DateRangeIntervalTypes::currentAndPastDates(),
            .value = DateRange::today() }));
        QVERIFY(w.show());
        // A QPointer turns null when its widget is deleted, which is how the end of the old field
        // is seen further down.
        const QPointer<GlobalDateRangeFieldWidget> first = period->field();
        // A fixed interval such as today has no dates to enter; the from field comes with the
        // custom interval.
        QVERIFY(!first->fromDateField());

        // The same interval again keeps the field.
        period->setValue(DateRange::today());
        QCOMPARE(period->field(), first.data());

        // Runs from the start of 4 January to the end of 10 January, so both days are counted
        // whole.
        const DateRange custom { DateRangeIntervalTypeENUM::custom,
            startOfDate(QDateTime(QDate(2027, 1, 4), QTime(0, 0))),
            endOfDate(QDateTime(QDate(2027, 1, 10), QTime(0, 0))) };
        period->setValue(custom);
        // The new field is there as soon as setValue() returns, while the old one may need a turn
        // of the event loop to go, hence the wait on the next line.
        QVERIFY(period->field() != first.data());
        QTRY_VERIFY(!first); // the old one is gone
        QVERIFY(period->field()->fromDateField());
        QCOMPARE(period->field()->value(), std::optional<DateRange>(custom));

        // New dates of the same custom interval keep the field and its focus.
        const QPointer<GlobalDateRangeFieldWidget> customField = period->field();
        period->focusFirstField();
        // Focus may sit on the date field itself or on an editor inside it; either will do.
        QTRY_VERIFY(customField->fromDateField()->isAncestorOf(QApplication::focusWidget())
            || customField->fromDateField() == QApplication::focusWidget());
        DateRange later = custom;
        // The end moves from 10 to 20 January and the interval stays custom, so the choice between
        // keeping and rebuilding goes by the interval, not the dates.
        later.end = endOfDate(QDateTime(QDate(2027, 1, 20), QTime(0, 0)));
        period->setValue(later);
        QCOMPARE(period->field(), customField.data());
        QVERIFY(reported.isEmpty()); // the owner's values are not reported back
    }

    void theStoreSectionPutsTheDeviceStoreFirstAndHandsAllTheDefault_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("allTicked");
        QTest::addColumn<QStringList>("handed");
        // With nothing chosen "All" is ticked, and clicking it hands over the default store. With
        // a store chosen it is unticked, and clicking it hands over an empty list, which means no
        // limit.
        QTest::newRow("nothing chosen") << 0 << true << QStringList { "demo-store" };
        QTest::newRow("a store chosen") << 1 << false << QStringList {};
    }
    void theStoreSectionPutsTheDeviceStoreFirstAndHandsAllTheDefault()
    {
        QFETCH(int, count);
        QFETCH(bool, allTicked);
        QFETCH(QStringList, handed);
        StoreRepository repository(m_demo->api());
        // A starting value the section would not hand over, so an empty list from the callback
        // differs from no call at all.
        QStringList got { QStringLiteral("untouched") };
        Window w;
        auto *stores = w.add(new StoreFilterListItem(repository,
            { .count = count,
                .defaultStoreUid = DemoTenant::store(),
                .onAll = [&](const QStringList &uids) { got = uids; },
                .isSelected =
                    [count](const FilterChoice &c) {
                        return count > 0 && c.key == u"demo-store-bergen";
                    } }));
        QVERIFY(w.show());
        // The choices come from the backend, and section() is of use once they are showing.
        QTRY_COMPARE(stores->showing(), BackedFilterListItem::Showing::choices);
        auto *section = stores->section();
        expand(section);
        // By name alone Bergen would come first; the device's store is moved ahead and the others
        // keep the backend's order.
        QCOMPARE(labelsOf(section),
            (QStringList { "Demo Store Oslo", "Demo Store Bergen", "Demo Store Trondheim" }));
        QCOMPARE(section->allBox()->value(), std::optional<bool>(allTicked));
        QTest::mouseClick(section->allBox()->tile(), Qt::LeftButton);
        QCOMPARE(got, handed);

        const auto asked = m_demo->backend().requests(
            "GET", m_demo->path(QStringLiteral("/tenants/demo-tenant/stores")));
        // One request for the whole life of the section: showing, expanding and clicking "All" add
        // none.
        QCOMPARE(asked.size(), 1);
        const QUrlQuery query = asked.first().query;
        QCOMPARE(query.queryItemValue(QStringLiteral("sortBy")), QStringLiteral("name"));
        QCOMPARE(query.queryItemValue(QStringLiteral("storeOrganizationUid")),
            QStringLiteral("demo-organization"));
        // Without page parameters the request is for the whole list, not a first page.
        QVERIFY(!query.hasQueryItem(QStringLiteral("pageNumber")));
        QVERIFY(!query.hasQueryItem(QStringLiteral("pageSize")));

        // Rebuilding from a new selection reads the ticks again, asks nothing.
        stores->refresh(count == 0 ? 1 : 0);
        // The isSelected callback still answers by the old count, so "All" follows the count given
        // to refresh(). In the second row that count is 0, and "All" gets its tick although the
        // callback still picks Bergen.
        QCOMPARE(section->allBox()->value(), std::optional<bool>(!allTicked));
        QCOMPARE(m_demo->backend()
                     .requests("GET", m_demo->path(QStringLiteral("/tenants/demo-tenant/stores")))
                     .size(),
            1);
    }

    void theSupplierSectionHasNoDefaultSoAllStaysTicked()
    {
        SupplierRepository repository(m_demo->api());
        QStringList got { QStringLiteral("untouched") };
        Window w;
        // No default uid is given, unlike in the store section, so a click on the ticked "All" has
        // nothing to hand over but an empty list.
        auto *suppliers = w.add(new SupplierFilterListItem(
            repository, { .count = 0, .onAll = [&](const QStringList &uids) { got = uids; } }));
        QVERIFY(w.show());
        QTRY_COMPARE(suppliers->showing(), BackedFilterListItem::Showing::choices);
        auto *section = suppliers->section();
        expand(section);
        // As the backend sorts them by name.
        QCOMPARE(
            labelsOf(section), (QStringList { "Acme Parts", "Berg & Sønn", "Nordic Wholesale" }));
        QTest::mouseClick(section->allBox()->tile(), Qt::LeftButton);
        // Empty rather than "untouched" shows that the callback did run.
        QCOMPARE(got, QStringList {});
        QCOMPARE(section->header()->accessibleName(), t().suppliers());
    }

    void theSignedInSellerComesFirstWhateverTheName()
    {
        TenantRepository repository(m_demo->api());
        // By name she would come last, so her place at the top can come from being the signed-in
        // user alone.
        TenantUser zoe;
        zoe.tenantUserUid = QStringLiteral("demo-user-zoe");
        zoe.displayName = QStringLiteral("Zoe Seller");
        QStringList got;
        QList<QString> toggled;
        Window w;
        auto *sellers = w.add(new TenantUserFilterListItem(repository,
            { .count = 0,
                .onAll = [&](const QStringList &uids) { got = uids; },
                .onToggle = [&](const FilterChoice &c) { toggled << c.key; },
                .signedInUser = zoe }));
        QVERIFY(w.show());
        QTRY_COMPARE(sellers->showing(), BackedFilterListItem::Showing::choices);
        auto *section = sellers->section();
        expand(section);
        QCOMPARE(labelsOf(section),
            (QStringList { "Zoe Seller", "Anne Admin", "Bjørn Kasse", "Carl Lager" }));
        QTest::mouseClick(section->allBox()->tile(), Qt::LeftButton);
        // The signed-in user is also the default choice, so clicking the ticked "All" narrows the
        // list to her.
        QCOMPARE(got, QStringList { "demo-user-zoe" });
        // Index 2 is Bjørn, after Zoe at 0 and Anne at 1. The space key goes to the tile that has
        // focus.
        section->choiceBoxes().at(2)->tile()->setFocus();
        QTest::keyClick(section->choiceBoxes().at(2)->tile(), Qt::Key_Space);
        // A single entry, so one key press reports one toggle. The callback gets the choice's key,
        // not its label.
        QCOMPARE(toggled, QList<QString> { "demo-user-bjorn" });
    }

    void warehousesOfTheDeviceStoreComeFirstAndOthersNameTheirStore()
    {
        WarehouseRepository repository(m_demo->api());
        Window w;
        // A count of 2 would leave "All" unticked, which is what makes the override visible below.
        auto *warehouses = w.add(new WarehouseFilterListItem(repository,
            { .count = 2,
                .isSelected
                = [](const FilterChoice &c) { return c.key == u"demo-warehouse-bergen"; },
                .allOverride = true }));
        QVERIFY(w.show());
        QTRY_COMPARE(warehouses->showing(), BackedFilterListItem::Showing::choices);
        auto *section = warehouses->section();
        expand(section);
        // The default warehouse first, then the other local one, then by
        // warehouse name; another store's copy of its own name is dropped
        // from the label.
        QCOMPARE(labelsOf(section),
            (QStringList { "Hovedlager", "Bakrom", "Demo Store Trondheim - Lager",
                "Demo Store Bergen - Sentrallager", "Demo Store Trondheim - Utstilling" }));
        // The override ticks "All" despite the count.
        QCOMPARE(section->allBox()->value(), std::optional<bool>(true));
        const auto asked = m_demo->backend().requests("GET",
            m_demo->path(
                QStringLiteral("/tenants/demo-tenant/stores/demo-store/warehouses/access")));
        // The store is part of the path here, so the device's store decides which warehouses are
        // asked for.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().query.queryItemValue(QStringLiteral("warehouseRole")),
            QStringLiteral("RESERVE"));
    }

    void aFailedLoadShowsInTheSectionsPlace()
    {
        // Set up before the section exists, because the section loads by itself without being told
        // to.
        m_demo->refuse("GET", QStringLiteral("/tenants/{t}/suppliers"), 500,
            QStringLiteral("ErrInternal"), QStringLiteral("Supplier register unavailable"));
        SupplierRepository repository(m_demo->api());
        Window w;
        auto *suppliers = w.add(new SupplierFilterListItem(repository, {}));
        auto *next = w.add(new QLabel(QStringLiteral("next section")));
        QVERIFY(w.show());
        QTRY_COMPARE(suppliers->showing(), BackedFilterListItem::Showing::error);
        // There is no choice section after a failed load, so callers must look at showing() before
        // they use section().
        QVERIFY(!suppliers->section());
        auto *error = suppliers->findChild<GlobalErrorWidget *>();
        QVERIFY(error);
        // The error offers no button, so nothing in the section's place can take a press.
        QVERIFY(error->buttons().isEmpty());
        QStringList texts;
        for (const auto *label : error->findChildren<QLabel *>())
            texts << label->text();
        // Looks for the general message among all labels of the error; when it is missing, the
        // joined texts show what was there instead.
        QVERIFY2(texts.contains(t().somethingWentWrong()), qPrintable(texts.join('|')));
        // The failure stays within its own section and the one below it is still shown.
        QVERIFY(next->isVisible());
    }

    void aGivenCustomerStartsExpandedAndClearingKeepsItOpen()
    {
        std::optional<Customer> selected = customerNamed("c1", "Kari Nordmann");
        QList<std::optional<Customer>> changes;
        Window w;
        auto *section = w.add(new SingleCustomerFilterListItem({ .count = 1,
            .title = t().customer(),
            .selected = selected,
            .onChanged = [&](const std::optional<Customer> &c) { changes << c; } }));
        QVERIFY(w.show());
        // Given a selection at the start, the panel opens without a press on the header; the next
        // test shows it collapsed without one.
        QVERIFY(section->isExpanded());
        QVERIFY(section->selectionRow());
        QCOMPARE(section->selectionRow()->accessibleName(), QStringLiteral("Kari Nordmann"));
        section->clearButton()->setFocus();
        QTRY_VERIFY(section->isClearButtonFocused());
        QTest::keyClick(section->clearButton(), Qt::Key_Return);
        // The list holds optionals, so one entry without a value means "cleared", while an empty
        // list would mean that nothing was reported.
        QCOMPARE(changes.size(), 1);
        QVERIFY(!changes.first().has_value());
        // The dialog's next state.
        section->setSelection(std::nullopt, 0);
        // A section without a customer starts collapsed, but one that has just been cleared stays
        // open so that another can be picked.
        QVERIFY(section->isExpanded());
        QVERIFY(section->selectButton());
        QVERIFY(!section->clearButton());
        // The clear button that had focus is gone, so focus passes to the button that took its
        // place and the keyboard user is not left without one.
        QTRY_COMPARE(QApplication::focusWidget(), section->selectButton());
    }

    void selectingACustomerHandsItOnAndOpensThePanel_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("a customer chosen") << true;
        QTest::newRow("the search dismissed") << false;
    }
    void selectingACustomerHandsItOnAndOpensThePanel()
    {
        QFETCH(bool, answered);
        QList<std::optional<Customer>> changes;
        int searches = 0;
        Window w;
        auto *section = w.add(new SingleCustomerFilterListItem({ .count = 0,
            .title = t().customer(),
            .onChanged = [&](const std::optional<Customer> &c) { changes << c; },
            .onSelect = [&](QWidget *) -> QCoro::Task<std::optional<Customer>> {
                // Counts the searches, so the dismissed case can tell a search that ended without
                // an answer from one that was not started.
                ++searches;
                if (!answered)
                    co_return std::nullopt;
                co_return customerNamed("c2", "Ola Hansen");
            } }));
        QVERIFY(w.show());
        QVERIFY(!section->isExpanded());
        // The select button sits in the collapsed body; run its steps.
        section->select();
        // select() runs as a coroutine, so its result is waited for instead of being read straight
        // after the call.
        QTRY_COMPARE(searches, 1);
        // A dismissed search changes nothing: no report to the owner, and the panel stays closed.
        if (!answered) {
            QVERIFY(changes.isEmpty());
            QVERIFY(!section->isExpanded());
            return;
        }
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first()->customerUid, QStringLiteral("c2"));
        // The panel opens once a customer is chosen, even though it was collapsed when the search
        // began.
        QVERIFY(section->isExpanded());
        QVERIFY(!section->isClearButtonFocused());
    }

    void theCustomerSearchDialogClosesWithTheCustomerLookedUp()
    {
        CustomerRepository repository(m_demo->api());
        Window w;
        auto *host = w.add(new QLabel(QStringLiteral("host")));
        QVERIFY(w.show());
        // The outer optional tells whether the dialog has closed, the inner one whether it closed
        // with a customer.
        std::optional<std::optional<Customer>> answer;
        // Kept in a named variable on purpose: a coroutine lambda reads its captures from the
        // lambda object, which must live until the coroutine is done. A temporary would be gone at
        // the first suspension.
        auto flow = [&]() -> QCoro::Task<> {
            answer = co_await SingleCustomerSearchDialog::open(host, repository);
        };
        // The task starts running at the call and goes on after its handle is dropped, so the test
        // can work the dialog while the flow waits for it.
        flow();
        QPointer<SingleCustomerSearchDialog> dialog;
        // The assignment sits inside the condition, so each retry searches again until the dialog
        // exists. The extra parentheses mark it as intended.
        QTRY_VERIFY((dialog = w.window->findChild<SingleCustomerSearchDialog *>()));
        QTRY_VERIFY(dialog->isVisible());
        // Typing goes to the focused widget, so the dialog must have taken focus from the host
        // window first.
        QTRY_VERIFY(
            QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ola.hansen@example.no"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Search and lookup both go through the backend before the dialog closes, so this wait
        // gets more time than the default.
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        // The outer value is there by now; this checks the inner one, which would be empty after a
        // dismissed dialog.
        QVERIFY(answer->has_value());
        QCOMPARE((*answer)->customerUid, QStringLiteral("demo-customer-10002"));
    }

private:
    // Made anew in init() and dropped in cleanup(), so requests and overrides of one test do not
    // reach the next.
    std::unique_ptr<DemoTenant> m_demo;
};

ZADU_TEST(TestFilterSections)
#include "test_filter_sections.moc"
