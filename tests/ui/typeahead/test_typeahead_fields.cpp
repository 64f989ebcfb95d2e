// The type-ahead field and the product and customer fields on it, under
// real key clicks: the quantity prefix, the search after the pause (fired
// by hand) and Enter within it; the exact lookups against the stand-in
// backend, the search dialogs behind their seam (a fake), the customer
// scan, and a failing lookup, which shows its message in the banner and
// keeps the text.

#include "core_api_routes.h"
#include "data/repository/customer_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/repository_test_support.h"
#include "data/support/session/user_manager.h"
#include "fake_typeahead_dialogs.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "manual_typeahead_debounce.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/icons/kit_fonts.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "wire/catalogue/store_product_schemas.h"
#include "wire/parties/customer_search_schemas.h"
#include "wire/parties/device_info_schemas.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using testing::store;
using testing::tenant;

namespace {
// The window under the fields. Widgets passed to add become children of root and are deleted with
// it, so a test keeps only plain pointers. root is declared before column because the layout is
// built on it.
struct TypeaheadWindow {
    QWidget root;
    QVBoxLayout *column = new QVBoxLayout(&root);
    TypeaheadWindow() { root.resize(640, 360); }
    template <class W> W *add(W *widget)
    {
        column->addWidget(widget);
        return widget;
    }
    // Returns whether the window became active, so that a test can stop there with QVERIFY;
    // without an active window no field would hold the keyboard focus.
    bool show()
    {
        root.show();
        return QTest::qWaitForWindowActive(&root);
    }
};

// Key clicks have to go to the inner line edit, which is the widget that handles them, and not to
// the field around it.
QLineEdit *lineOf(GlobalTypeAheadSearchFieldWidget *field)
{
    return field->searchField()->lineEdit();
}

// No pause can run out between the text and Enter, since the pauses are fired by hand. A search
// for the text is therefore still waiting when Enter arrives.
void typeAndEnter(GlobalTypeAheadSearchFieldWidget *field, const QString &text)
{
    QTest::keyClicks(lineOf(field), text);
    QTest::keyClick(lineOf(field), Qt::Key_Return);
}

// Builds a one-page search answer from typed items. The item type is taken from the list's own
// items member, so a caller names only the list schema and may pass {} for a search without hits.
template <class List>
standin::Reply listReply(QList<typename decltype(List::items)::value_type> items)
{
    List list;
    // The count is read before the items are moved into the list below; afterwards it would no
    // longer be reliable.
    list.paging.totalCount = items.size();
    list.paging.pageSize = 1;
    list.paging.pageNumber = 1;
    list.items = std::move(items);
    standin::Reply reply;
    reply.body = list.toJson().toText();
    return reply;
}

// Waits for the flow a key started to settle (the backend answers on the
// event loop).
template <class Predicate> bool settles(Predicate done)
{
    // Looks up to 100 times with 20 ms between, about two seconds at the longest, and stops as
    // soon as the condition holds. A condition that is already true costs no wait.
    for (int i = 0; i < 100 && !done(); ++i)
        QTest::qWait(20);
    // The condition is asked once more, so a change during the last wait still counts.
    return done();
}
} // namespace

// Covers the bare field with callbacks that only record, so no backend, user or dialog has to be
// set up.
class TestTypeaheadField : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }
    // The hand-fired pauses are in place before a test builds its field and are replaced for each
    // test, so a pending search cannot leak into the next one.
    void init() { m_debounces = std::make_unique<ManualTypeaheadDebounces>(); }
    void cleanup() { m_debounces.reset(); }

    void theKeysOfTheQuantityShortcutTheSearchAndEnter()
    {
        TypeaheadWindow window;
        QStringList searched;
        QStringList submitted;
        QList<int> quantities;
        // Each callback appends to a list of its own, so a call too many shows as clearly as a
        // missing one.
        auto *field = window.add(new GlobalTypeAheadSearchFieldWidget(
            { .onSearch = [&](const QString &t) { searched << t; },
                .onSubmitted = [&](const QString &t) { submitted << t; },
                .onQuantityShortcut
                = [&](const QuantityInputShortcutAction &a) { quantities << a.actionValue(); },
                .hintText = QStringLiteral("Search"),
                .autofocus = true }));
        QVERIFY(window.show());
        QCOMPARE(QApplication::focusWidget(), lineOf(field));

        // "3*" calls the shortcut with 3 and clears the field.
        QTest::keyClicks(lineOf(field), QStringLiteral("3*"));
        QCOMPARE(quantities, QList<int> { 3 });
        QVERIFY(field->text().isEmpty());
        // Firing the pauses now proves that the shortcut left no search waiting behind it.
        m_debounces->elapseAll();
        QVERIFY(searched.isEmpty());

        // "100*" is searched, once, after the pause.
        QTest::keyClicks(lineOf(field), QStringLiteral("100*"));
        QVERIFY(searched.isEmpty());
        m_debounces->elapseAll();
        QCOMPARE(searched, QStringList { QStringLiteral("100*") });
        // Three digits are no quantity, so the list still holds just the 3 from before.
        QCOMPARE(quantities.size(), 1);

        // Text and Enter within the pause: one submit, no search.
        field->setText(QString());
        typeAndEnter(field, QStringLiteral("7038010009457"));
        m_debounces->elapseAll();
        // Enter hands over the full text once; the search count stays at 1, from \"100*\",
        // although the pauses were fired afterwards.
        QCOMPARE(submitted, QStringList { QStringLiteral("7038010009457") });
        QCOMPARE(searched.size(), 1);

        // Setting the text from code is no edit.
        field->setText(QStringLiteral("abcdef"));
        // Six characters would be enough for a search had they been typed, so the unchanged count
        // is due to setText and not to the length.
        m_debounces->elapseAll();
        QCOMPARE(searched.size(), 1);
    }

private:
    std::unique_ptr<ManualTypeaheadDebounces> m_debounces;
};

// Covers the product and customer fields with everything around them: a demo tenant that answers
// requests, a signed-in user, hand-fired pauses and recording dialogs. All of it is built anew for
// each test.
class TestTypeaheadSearchFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadKitFonts();
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        m_demo = std::make_unique<testing::DemoTenant>();
        // The device information is awaited, so it is in place before a test builds its field.
        testing::await(
            DeviceManager::instance().setDeviceInfo(wire::DeviceInfoResponseSchema::fromJson(
                QJsonDocument::fromJson(standin::Backend::fixture(QStringLiteral("device_info")))
                    .object())));
        m_debounces = std::make_unique<ManualTypeaheadDebounces>();
        m_dialogs = std::make_unique<InstalledTypeaheadDialogs>();
        // The store and tenant of this user are the same ones the demo backend's search paths are
        // filled with.
        UserManager::instance().setUser(
            { .tenantUid = tenant(), .storeUid = store(), .username = QStringLiteral("1001") });
    }
    // Takes things down in the reverse order of init. The banner goes first, because a failing
    // lookup may have left one showing and the next test must not find it.
    void cleanup()
    {
        GlobalBanner::clearBanner();
        UserManager::reset();
        m_dialogs.reset();
        m_debounces.reset();
        m_demo.reset();
    }

    void anExactHitIsSelectedAtOnceAndKeepsTheText()
    {
        const QString path = QStringLiteral("/tenants/{t}/stores/{s}/products/search");
        // The product carries a name only; the test recognises the hit by it.
        wire::StoreProductResponseSchema product;
        product.name = QStringLiteral("Ullsokker");
        answerPosts(path, listReply<wire::StoreProductSearchListResponse>({ product }));
        ProductRepository repository(m_demo->api());
        TypeaheadWindow window;
        QStringList selected;
        // Counts the selections that came with a search filter. A filter belongs to a choice made
        // in the dialog, so an exact hit must leave this at 0.
        int filters = 0;
        auto *field = window.add(new GlobalTypeAheadSearchFieldStoreProductWidget(repository,
            { .onProductSelected
                = [&](const StoreProduct &p, const std::optional<StoreProductSearch> &f) {
                      selected << p.name;
                      filters += f ? 1 : 0;
                  } }));
        QVERIFY(window.show());
        // Earlier requests are dropped, so what last() returns below belongs to the lookup.
        m_demo->backend().clearRequests();
        typeAndEnter(field->field(), QStringLiteral("7038010009457"));
        // The answer arrives on the event loop, so the test has to wait before it can compare
        // anything.
        QVERIFY(settles([&] { return !selected.isEmpty(); }));
        QCOMPARE(selected, QStringList { QStringLiteral("Ullsokker") });
        QCOMPARE(filters, 0);
        QVERIFY((*m_dialogs)->productSearches.isEmpty());
        QCOMPARE(field->field()->text(), QStringLiteral("7038010009457"));
        const standin::Request &request = m_demo->last();
        QCOMPARE(request.path,
            m_demo->path(QStringLiteral("/tenants/demo-tenant/stores/demo-store/products/search")));
        // One hit is all that an exact lookup needs, so it asks for page 1 with a single item.
        QCOMPARE(request.query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("1"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("pageNumber")), QStringLiteral("1"));
        const QJsonObject body = request.json().toObject();
        QCOMPARE(body.value(QStringLiteral("query")).toString(), QStringLiteral("7038010009457"));
        QCOMPARE(body.value(QStringLiteral("exactMatch")).toBool(), true);
        // The default of true makes a missing key fail as well: the request has to say false
        // outright.
        QCOMPARE(body.value(QStringLiteral("hideVariants")).toBool(true), false);
        // Enter must have cancelled the search that the typing started; otherwise firing the
        // pauses would open the dialog on top of the hit.
        m_debounces->elapseAll();
        QVERIFY((*m_dialogs)->productSearches.isEmpty());
    }

    void aCodeWithoutAHitOpensTheSearchDialogWithIt()
    {
        // The backend answers with success and an empty list, so this is a code without a hit and
        // not a failed lookup.
        answerPosts(QStringLiteral("/tenants/{t}/stores/{s}/products/search"),
            listReply<wire::StoreProductSearchListResponse>({}));
        ProductRepository repository(m_demo->api());
        TypeaheadWindow window;
        int selected = 0;
        auto *field = window.add(new GlobalTypeAheadSearchFieldStoreProductWidget(repository,
            { .onProductSelected = [&](const StoreProduct &, const auto &) { ++selected; } }));
        QVERIFY(window.show());
        typeAndEnter(field->field(), QStringLiteral("ukjent"));
        QVERIFY(settles([&] { return !(*m_dialogs)->productSearches.isEmpty(); }));
        QCOMPARE((*m_dialogs)->productSearches, QStringList { QStringLiteral("ukjent") });
        // The text moves on to the dialog and the field is emptied. The fake dialog was given no
        // product to answer with, so nothing is selected.
        QVERIFY(settles([&] { return field->field()->text().isEmpty(); }));
        QCOMPARE(selected, 0);
    }

    // The search after the pause, without Enter: three characters are just enough to start it, and
    // the fake dialog answers with a product and the filter it was found with.
    void aProductFromTheDialogComesWithItsFilter()
    {
        ProductRepository repository(m_demo->api());
        StoreProduct chosen;
        chosen.name = QStringLiteral("Votter");
        StoreProductSearch filter;
        filter.query = QStringLiteral("vot");
        // This setting marks the filter, so the test can tell that the dialog's own filter came
        // back and not an empty one.
        filter.onlyInStock = true;
        (*m_dialogs)->productAnswer = ChosenStoreProduct { chosen, filter };
        TypeaheadWindow window;
        std::optional<StoreProductSearch> got;
        QString name;
        auto *field = window.add(new GlobalTypeAheadSearchFieldStoreProductWidget(repository,
            { .onProductSelected
                = [&](const StoreProduct &p, const std::optional<StoreProductSearch> &f) {
                      name = p.name;
                      got = f;
                  } }));
        QVERIFY(window.show());
        QTest::keyClicks(field->field()->searchField()->lineEdit(), QStringLiteral("vot"));
        m_debounces->elapseAll();
        QVERIFY(settles([&] { return !name.isEmpty(); }));
        QCOMPARE(name, QStringLiteral("Votter"));
        QVERIFY(got && got->onlyInStock == std::optional<bool>(true));
        // Unlike an exact hit, which keeps its text, a choice from the dialog empties the field.
        QVERIFY(field->field()->text().isEmpty());
    }

    void aCustomerScanInTheProductFieldAttachesTheCustomer_data()
    {
        // Enter and the pause are separate ways into the field, and each has to recognise the
        // scan, so the same code is sent through both.
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("the pause") << false;
    }
    void aCustomerScanInTheProductFieldAttachesTheCustomer()
    {
        QFETCH(bool, byEnter);
        ProductRepository repository(m_demo->api());
        TypeaheadWindow window;
        // No callbacks are given: the customer is attached through the dialog seam, whose fake
        // records the scanned text.
        auto *field = window.add(new GlobalTypeAheadSearchFieldStoreProductWidget(repository, {}));
        QVERIFY(window.show());
        // Clears what the setup may have sent, so the empty request list at the end speaks of the
        // scan alone.
        m_demo->backend().clearRequests();
        QTest::keyClicks(field->field()->searchField()->lineEdit(), QStringLiteral("CUST#123"));
        if (byEnter)
            QTest::keyClick(field->field()->searchField()->lineEdit(), Qt::Key_Return);
        else
            m_debounces->elapseAll();
        QVERIFY(settles([&] { return field->field()->text().isEmpty(); }));
        QCOMPARE((*m_dialogs)->scans, QStringList { QStringLiteral("CUST#123") });
        QVERIFY((*m_dialogs)->productSearches.isEmpty());
        // A scan is recognised before any product lookup, so the backend hears nothing on either
        // way.
        QVERIFY(m_demo->backend().requests().isEmpty());
    }

    void aFailedLookupShowsItsMessageKeepsTheTextAndSelectsNothing()
    {
        // The refusal is tied to the method and path, so the probe and the typed code below fail
        // alike although their queries differ.
        m_demo->refuse("POST", QStringLiteral("/tenants/{t}/stores/{s}/products/search"), 500,
            QStringLiteral("ErrInternal"), QStringLiteral("Noe gikk galt"));
        ProductRepository repository(m_demo->api());
        StoreProductSearch probe;
        probe.query = QStringLiteral("x");
        // The same repository call is made to fail first, and its exception gives the expected
        // message. The test thus follows the wording that exceptionMessage chooses and need not
        // repeat it.
        const std::exception_ptr expected
            = testing::failureOf(repository.searchProductsForStore(probe, 1, 1, store(), tenant()));
        TypeaheadWindow window;
        GlobalBanner::init(&window.root);
        int selected = 0;
        auto *field = window.add(new GlobalTypeAheadSearchFieldStoreProductWidget(repository,
            { .onProductSelected = [&](const StoreProduct &, const auto &) { ++selected; } }));
        QVERIFY(window.show());
        typeAndEnter(field->field(), QStringLiteral("7038010009457"));
        // The banner is the last visible sign of the failed flow, so its arrival is what the test
        // waits for.
        QVERIFY(settles([] { return GlobalBanner::current() != nullptr; }));
        QCOMPARE(GlobalBanner::current()->type(), BannerType::error);
        QCOMPARE(GlobalBanner::current()->message(), exceptionMessage(expected));
        QCOMPARE(field->field()->text(), QStringLiteral("7038010009457"));
        QCOMPARE(selected, 0);
        // A failure is not the same as no hit: the search dialog stays closed and the code stays
        // in the field, ready for another Enter.
        QVERIFY((*m_dialogs)->productSearches.isEmpty());
    }

    void theProductFieldPassesTheQuantityOn()
    {
        ProductRepository repository(m_demo->api());
        TypeaheadWindow window;
        QList<int> quantities;
        auto *field = window.add(new GlobalTypeAheadSearchFieldStoreProductWidget(
            repository, { .onQuantityChanged = [&](int q) { quantities << q; } }));
        QVERIFY(window.show());
        // The digits come one at a time, so 1 and 12 pass through the field before the star
        // completes the quantity; just one call, with 12, may result.
        QTest::keyClicks(field->field()->searchField()->lineEdit(), QStringLiteral("12*"));
        QCOMPARE(quantities, QList<int> { 12 });
        m_debounces->elapseAll();
        QVERIFY((*m_dialogs)->productSearches.isEmpty());
    }

    void theCustomerFieldLooksUpExactlyAndSearchesWithoutTheScanCheck()
    {
        wire::CustomerResponseSchema customer;
        customer.customerUid = QStringLiteral("c1");
        // The customer path has no store in it, unlike the product path: customers are looked up
        // for the whole tenant.
        answerPosts(QStringLiteral("/tenants/{t}/customers/search"),
            listReply<wire::CustomerListResponse>({ customer }));
        CustomerRepository repository(m_demo->api());
        TypeaheadWindow window;
        QStringList chosen;
        auto *field = window.add(new GlobalTypeaheadSearchFieldCustomerWidget(repository,
            { .onCustomerSelected = [&](const Customer &c) { chosen << c.customerUid; } }));
        QVERIFY(window.show());
        field->setFocus();
        typeAndEnter(field->field(), QStringLiteral("ola@example.no"));
        QVERIFY(settles([&] { return !chosen.isEmpty(); }));
        QCOMPARE(chosen, QStringList { QStringLiteral("c1") });
        // A missing key reads as false here, so the request has to carry exactMatch itself.
        QCOMPARE(
            m_demo->last().json().toObject().value(QStringLiteral("exactMatch")).toBool(), true);

        // cust# typed slowly: the pause opens the customer dialog, no scan check.
        field->field()->setText(QString());
        // In the product field a text of this form is treated as a scan. Here the pause passes it
        // on as an ordinary customer search.
        QTest::keyClicks(field->field()->searchField()->lineEdit(), QStringLiteral("cust#9"));
        m_debounces->elapseAll();
        QVERIFY(settles([&] { return !(*m_dialogs)->customerSearches.isEmpty(); }));
        QCOMPARE((*m_dialogs)->customerSearches, QStringList { QStringLiteral("cust#9") });
        // The single entry comes from the earlier Enter, which does make the scan check. Had the
        // pause made it too, the second text would stand here as well.
        QCOMPARE((*m_dialogs)->scans, QStringList { QStringLiteral("ola@example.no") });
    }

private:
    // Answers every POST to the pattern with the same reply. The handler keeps its own copy, so
    // the caller's reply may be a temporary.
    void answerPosts(const QString &pattern, standin::Reply reply)
    {
        m_demo->backend().route("POST", m_demo->path(pattern),
            [reply](const standin::Request &, const standin::PathParams &) { return reply; });
    }

    std::unique_ptr<testing::DemoTenant> m_demo;
    std::unique_ptr<ManualTypeaheadDebounces> m_debounces;
    // Reached as (*m_dialogs)->, first through the pointer and then through the installed object
    // to the fake that records the calls.
    std::unique_ptr<InstalledTypeaheadDialogs> m_dialogs;
};

ZADU_TEST(TestTypeaheadField)
ZADU_TEST(TestTypeaheadSearchFields)
#include "test_typeahead_fields.moc"
