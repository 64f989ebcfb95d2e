// The supplier panel against the demo tenant: what the create and the
// update send (cleared fields, rates of 0, the external id), one request
// per submit, and the panel over the suppliers page worked with real keys:
// Create new, the required fields, Esc, saving, deleting and a refused save.

#include "data/support/flows/start_flow.h"
#include "features/paging/list_search_page_layout.h"
#include "features/purchasing/suppliers/supplier_form_modal.h"
#include "features/purchasing/suppliers/suppliers_page.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/tables/global_table.h"

#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>

using namespace testing;

namespace {

// Listing and creating use this path as it stands; saving and deleting append a slash and the
// supplier's uid.
const QString kSuppliers = QStringLiteral("/tenants/demo-tenant/suppliers");

// The form's change operation for a wire key, with the typed text.
void change(SupplierFormCubit &cubit, const QString &key, const QString &text)
{
    // Parsed up front for the two rate branches; text that is not a number gives 0, which the
    // other branches ignore.
    const qint64 rate = text.toLongLong();
    if (key == u"name")
        cubit.onNameChanged(text);
    else if (key == u"email")
        cubit.onEmailChanged(text);
    else if (key == u"city")
        cubit.onCityChanged(text);
    else if (key == u"currency")
        cubit.onCurrencyCodeChanged(text);
    else if (key == u"fixedDiscountRate")
        cubit.onFixedDiscountRateChanged(rate);
    else if (key == u"freightPercentage")
        cubit.onFreightPercentageChanged(rate);
    else
        QFAIL(qPrintable(key));
}

// The text field whose editor a screen reader calls by the label.
GlobalTextFieldWidget *fieldNamed(QWidget *root, const QString &label)
{
    // The accessible name may sit on an inner editor rather than on the field, so the search
    // starts from any visible widget with that name and climbs its parents until it meets the
    // field. Hidden matches and matches outside such a field are passed over; null means none was
    // found.
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->accessibleName() != label || !w->isVisible())
            continue;
        for (QWidget *up = w; up; up = up->parentWidget())
            if (auto *field = qobject_cast<GlobalTextFieldWidget *>(up))
                return field;
    }
    return nullptr;
}

} // namespace

// The first tests submit a SupplierFormCubit without a panel and inspect the request it sends. The
// later ones open the panel over the suppliers page, or on its own, and work it with keys. Most of
// them clear the recorded requests just before the step under test, so that the counts afterwards
// cover that step alone.
class TestSupplierForm : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;

    // Hands out the harness's own repositories, so the page and a panel opened separately talk to
    // the same backend.
    SupplierPanelRepositories panelRepositories()
    {
        return { h->suppliers, h->countries, h->currencies };
    }
    // Reads the supplier through the repository, which is itself a request. Tests that count
    // requests call this before they clear them.
    Supplier supplier(const QString &uid)
    {
        return await(h->suppliers.getSupplier(uid, DemoTenant::tenant()));
    }
    // Counts only what was recorded since the last clearRequests(), which is how the tests tell
    // whether the page has read its list again.
    QList<standin::Request> listings() const { return h->sent("GET", kSuppliers); }
    SuppliersPage *openPage()
    {
        auto *page = new SuppliersPage(panelRepositories(), h->window.get());
        page->resize(h->window->size());
        page->show();
        // On failure QTRY_VERIFY executes a plain return, which does not compile in a function
        // that returns a pointer. The lambda gives it a void function to return from; the page is
        // handed back either way.
        [&] { QTRY_VERIFY(page->cubit()->state().itemList.isComplete()); }();
        return page;
    }
    // The demo suppliers have no postal code, and the form requires one
    // before it saves.
    static void typePostalCode(CreateOrUpdateSupplierModal *modal)
    {
        auto *postal = fieldNamed(modal, QStringLiteral("Postal code"));
        QVERIFY(postal);
        postal->editor()->setFocus();
        QTest::keyClicks(postal->editor(), QStringLiteral("0150"));
    }
    // Waits until the dropdown has replaced its loading state. Tests that clear the requests do so
    // after this, so loading the countries does not count among what they examine.
    static void waitForCountries(CreateOrUpdateSupplierModal *modal)
    {
        auto *country = modal->findChild<FutureCountryDropdownWidget *>();
        QVERIFY(country);
        QTRY_VERIFY(country->showing() == FutureDropdownCore::Showing::dropdown);
    }

private Q_SLOTS:
    void init() { h = std::make_unique<PurchasingHarness>(); }
    void cleanup() { h.reset(); }

    // "sent" has three meanings: an invalid QVariant means the key must be absent, an int means a
    // JSON number, and a string means a JSON string, possibly empty. Creating leaves empty values
    // out, while updating must send a cleared text as "" so that the old one is overwritten.
    void theBodySendsWhatTheFormChanged_data()
    {
        QTest::addColumn<QString>("supplierUid"); // empty: a new supplier
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("sent"); // invalid: the key is left out

        QTest::newRow("create with an empty e-mail leaves it out") << QString() << "email"
                                                                   << "" << QVariant();
        QTest::newRow("create with a cleared town leaves it out") << QString() << "city"
                                                                  << "" << QVariant();
        QTest::newRow("create with a discount rate of 0 leaves it out")
            << QString() << "fixedDiscountRate"
            << "0" << QVariant();
        QTest::newRow("create with a freight percentage sends it")
            << QString() << "freightPercentage"
            << "350" << QVariant(350);
        // QVariant(QString()) is valid although its string is empty, which is what separates "sent
        // empty" from the "left out" of a bare QVariant().
        QTest::newRow("update clearing the e-mail sends it empty") << "demo-supplier-nordic"
                                                                   << "email"
                                                                   << "" << QVariant(QString());
        QTest::newRow("update clearing the town sends it empty") << "demo-supplier-noemail"
                                                                 << "city"
                                                                 << "" << QVariant(QString());
        QTest::newRow("update clearing the currency sends it empty") << "demo-supplier-euro"
                                                                     << "currency"
                                                                     << "" << QVariant(QString());
        QTest::newRow("update with a freight percentage of 0 leaves it out")
            << "demo-supplier-nordic"
            << "freightPercentage"
            << "0" << QVariant();
        // The empty QVariant is not consulted in this row: the "name" branch of the test runs
        // first and checks the external id instead.
        QTest::newRow("update keeps the external id") << "demo-supplier-slash"
                                                      << "name"
                                                      << "Parts Import AS" << QVariant();
    }
    void theBodySendsWhatTheFormChanged()
    {
        QFETCH(QString, supplierUid);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QVariant, sent);
        const bool existing = !supplierUid.isEmpty();
        SupplierFormData form;
        if (existing)
            form = SupplierFormData::fromSupplier(supplier(supplierUid));
        SupplierFormCubit cubit(form, h->suppliers, DemoTenant::tenant());
        // A new form has to pass the required fields before it sends anything, so name, country
        // and postal code are filled in ahead of the change under test.
        if (!existing) {
            cubit.onNameChanged(QStringLiteral("Lys AS"));
            cubit.onCountryCodeChanged(QStringLiteral("NO"));
            cubit.onPostalCodeChanged(QStringLiteral("0155"));
        }
        change(cubit, key, typed);
        h->backend().clearRequests();
        await(cubit.onFormSubmitted());

        // The cubit reports a save in one of two state fields, depending on whether the supplier
        // already existed.
        const auto &result = existing ? cubit.state().updatedSupplier : cubit.state().newSupplier;
        QVERIFY2(result.isComplete(), qPrintable(result.error.value_or(QString())));
        const QList<standin::Request> requests = existing
            ? h->sent("PUT", kSuppliers + QStringLiteral("/") + supplierUid)
            : h->sent("POST", kSuppliers);
        QCOMPARE(requests.size(), 1);
        const QJsonObject body = PurchasingHarness::bodyOf(requests.first());
        // These keys must stay out of the body in every row, for new and existing suppliers alike.
        for (const char *never : { "contactEmail", "contactName", "active", "bankInfo" })
            QVERIFY2(!body.contains(QLatin1String(never)), never);
        // Only the name was changed, yet the external id loaded with the supplier has to go out
        // with it.
        if (key == u"name") {
            QCOMPARE(body.value(u"name").toString(), typed);
            QCOMPARE(body.value(u"externalId").toString(), QStringLiteral("EXT-77"));
        } else if (!sent.isValid()) {
            QVERIFY2(!body.contains(key), qPrintable(key));
        } else if (sent.typeId() == QMetaType::Int) {
            QCOMPARE(body.value(key).toInteger(), sent.toLongLong());
        } else {
            // The type is checked first because toString() also returns an empty string for a
            // missing key or a null, so the comparison alone would accept a body without the key.
            QVERIFY(body.value(key).isString());
            QCOMPARE(body.value(key).toString(), sent.toString());
        }
        if (!existing) {
            // Nothing the user never filled in goes out.
            for (const char *empty : { "address", "phone", "vatNumber", "externalId" })
                QVERIFY2(!body.contains(QLatin1String(empty)), empty);
        }
    }

    void aSubmitWhileOneRunsSendsNothing()
    {
        SupplierFormCubit cubit(
            SupplierFormData::fromSupplier(supplier(QStringLiteral("demo-supplier-nordic"))),
            h->suppliers, DemoTenant::tenant());
        h->backend().clearRequests();
        // The answer to one PUT is held back, so the first submit is certain to be still running
        // when the second one is made.
        h->backend().setOverride("PUT", h->demo.path(QStringLiteral("/tenants/{t}/suppliers/{s}")),
            { .held = true, .times = 1 });
        startFlow(&cubit, cubit.onFormSubmitted());
        // The second submit waits until the first request has reached the backend; otherwise it
        // would not be clear that the two overlap.
        QTRY_COMPARE(
            h->sent("PUT", kSuppliers + QStringLiteral("/demo-supplier-nordic")).size(), 1);
        startFlow(&cubit, cubit.onFormSubmitted());
        h->backend().releaseHeld();
        QTRY_VERIFY(cubit.state().updatedSupplier.isComplete());
        // Gives a second PUT the chance to arrive before the count, which would otherwise prove
        // little.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->sent("PUT", kSuppliers + QStringLiteral("/demo-supplier-nordic")).size(), 1);
    }

    void aNewSupplierNeedsNameCountryAndPostalCode()
    {
        SuppliersPage *page = openPage();
        // The focus is put in the search field, so the shortcut has to work from where the user
        // types.
        page->list()->searchField()->findChild<QLineEdit *>()->setFocus();
        h->activate();
        dialogs::press(Qt::Key_N, Qt::ControlModifier);
        // The panel is deleted once its answer has been read.
        QPointer<CreateOrUpdateSupplierModal> modal
            = dialogs::shownDialog<CreateOrUpdateSupplierModal>();
        QVERIFY(modal);
        QCOMPARE(modal->args().title.value_or(QString()), QStringLiteral("New supplier"));
        waitForCountries(modal);
        h->backend().clearRequests();

        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        dialogs::press(Qt::Key_X, Qt::ControlModifier); // nothing to delete
        // The absence of a POST or DELETE means something only after any request on its way has
        // been recorded.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->sent("POST", kSuppliers).isEmpty());
        // Looks at the method alone, so a DELETE to any path would be noticed.
        for (const standin::Request &r : h->backend().requests())
            QVERIFY(r.method != "DELETE");
        for (const QString &label : { QStringLiteral("Name"), QStringLiteral("Postal code") }) {
            auto *field = fieldNamed(modal, label);
            QVERIFY2(field, qPrintable(label));
            QCOMPARE(field->shownError(),
                std::optional<QString>(QStringLiteral("The field is required.")));
        }
        // The country is a dropdown and not a text field, so fieldNamed cannot find it and its
        // error is read from the dropdown's core.
        QVERIFY(modal->findChild<FutureCountryDropdownWidget *>()->dropdownCore()->shownError());

        // Esc leaves without a result: the list is not read again (the
        // requests were cleared while the panel showed).
        dialogs::press(Qt::Key_Escape);
        // The QPointer turns null when the panel is deleted, so a panel either deleted or merely
        // hidden counts as closed. The null test has to come first.
        QTRY_VERIFY(!modal || !modal->isVisible());
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(listings().isEmpty());
    }

    void creatingFromThePageAddsTheSupplierAndReadsThePageAgain()
    {
        SuppliersPage *page = openPage();
        // Taken before the requests are cleared. The later check that it was at least 1 shows that
        // the first reading was recorded too, so the single listing after saving is a second
        // reading.
        const int listed = listings().size();
        page->list()->searchField()->findChild<QLineEdit *>()->setFocus();
        h->activate();
        dialogs::press(Qt::Key_N, Qt::ControlModifier);
        // The panel is deleted once its answer has been read.
        QPointer<CreateOrUpdateSupplierModal> modal
            = dialogs::shownDialog<CreateOrUpdateSupplierModal>();
        QVERIFY(modal);
        waitForCountries(modal);
        // Typed into whatever has the focus, so the panel has to open with the cursor in the name
        // field; the name in the sent body confirms it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Lysverket AS"));
        auto *country = modal->findChild<FutureCountryDropdownWidget *>()->dropdownCore();
        country->setFocus();
        dialogs::press(Qt::Key_Down); // opens the menu on its search row
        QTRY_VERIFY(country->isMenuOpen());
        dialogs::press(Qt::Key_Down); // on to the first country, Norway
        dialogs::press(Qt::Key_Return);
        // Waits for the choice to reach the form, which stores the country's code and not its
        // displayed name.
        QTRY_COMPARE(modal->cubit()->state().formData.countryCode,
            std::optional<QString>(QStringLiteral("NO")));
        auto *postal = fieldNamed(modal, QStringLiteral("Postal code"));
        postal->editor()->setFocus();
        QTest::keyClicks(postal->editor(), QStringLiteral("0155"));
        auto *discount = modal->findChild<QWidget *>(QStringLiteral("supplierFormDiscount"))
                             ->findChild<QLineEdit *>();
        discount->setFocus();
        // The comma is the decimal separator and the form keeps hundredths of a percent: 12,5
        // becomes 12.5 x 100 = 1250, and the same integer goes out in the body.
        QTest::keyClicks(discount, QStringLiteral("12,5"));
        QCOMPARE(modal->cubit()->state().formData.fixedDiscountRate, std::optional<qint64>(1250));
        h->backend().clearRequests();

        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!modal || !modal->isVisible());
        const auto created = h->sent("POST", kSuppliers);
        QCOMPARE(created.size(), 1);
        const QJsonObject body = PurchasingHarness::bodyOf(created.first());
        QCOMPARE(body.value(u"name").toString(), QStringLiteral("Lysverket AS"));
        QCOMPARE(body.value(u"countryCode").toString(), QStringLiteral("NO"));
        QCOMPARE(body.value(u"postalCode").toString(), QStringLiteral("0155"));
        QCOMPARE(body.value(u"fixedDiscountRate").toInteger(), 1250);
        QTRY_COMPARE(listings().size(), 1);
        QVERIFY(listed >= 1);
        // The listing is recorded when it is sent, which is before its answer is in the state, so
        // completion is awaited separately before the items are read.
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        const auto &items = page->cubit()->state().itemList.data->items;
        QVERIFY(std::any_of(items.begin(), items.end(),
            [](const Supplier &s) { return s.name == QStringLiteral("Lysverket AS"); }));
    }

    // Both rows edit the name and the postal code before the closing key, so the deleting row also
    // shows that unsaved changes do not hold the deletion up or get saved along the way.
    void anExistingSupplierIsSavedOrDeletedFromItsRow_data()
    {
        QTest::addColumn<bool>("deletes");
        QTest::newRow("saved with the activator and Enter") << false;
        QTest::newRow("deleted with the activator and X, without a question") << true;
    }
    void anExistingSupplierIsSavedOrDeletedFromItsRow()
    {
        QFETCH(bool, deletes);
        SuppliersPage *page = openPage();
        QTRY_VERIFY(!page->list()->rows().isEmpty());
        h->activate();
        page->list()->rows().first()->setFocus();
        // A copy, because the list is read again after the panel closes and the old items are
        // replaced, while the uid and the name are still needed.
        const Supplier first = page->cubit()->state().itemList.data->items.first();
        dialogs::press(Qt::Key_Return);
        // The panel is deleted once its answer has been read.
        QPointer<CreateOrUpdateSupplierModal> modal
            = dialogs::shownDialog<CreateOrUpdateSupplierModal>();
        QVERIFY(modal);
        QCOMPARE(modal->args().title.value_or(QString()), QStringLiteral("Supplier ") + first.name);
        waitForCountries(modal);
        dialogs::press(Qt::Key_End); // the name starts selected
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Nord"));
        // The title keeps the name the panel was opened with.
        QCOMPARE(modal->args().title.value_or(QString()), QStringLiteral("Supplier ") + first.name);
        typePostalCode(modal);
        h->backend().clearRequests();

        dialogs::press(deletes ? Qt::Key_X : Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!modal || !modal->isVisible());
        const QString path = kSuppliers + QStringLiteral("/") + first.supplierUid;
        // Exactly one request of the chosen kind and none of the other, so a deletion does not
        // save first and a save does not delete.
        QCOMPARE(h->sent(deletes ? "DELETE" : "PUT", path).size(), 1);
        QCOMPARE(h->sent(deletes ? "PUT" : "DELETE", path).size(), 0);
        if (!deletes) {
            const QJsonObject body = PurchasingHarness::bodyOf(h->sent("PUT", path).first());
            QCOMPARE(body.value(u"postalCode").toString(), QStringLiteral("0150"));
        }
        QTRY_COMPARE(listings().size(), 1);
        QTRY_VERIFY(page->cubit()->state().itemList.isComplete());
        const auto &items = page->cubit()->state().itemList.data->items;
        const bool listedUnderNewName = std::any_of(items.begin(), items.end(),
            [&](const Supplier &s) { return s.name == first.name + QStringLiteral(" Nord"); });
        // The edited name may be listed only after saving; after deleting, neither the supplier
        // nor its unsaved name remains.
        QCOMPARE(listedUnderNewName, !deletes);
        // The demo tenant starts with seven suppliers, so deleting leaves six and renaming keeps
        // seven.
        QCOMPARE(items.size(), deletes ? 6 : 7);
    }

    void aRefusedSaveKeepsThePanelAndItsEntries()
    {
        SupplierFormCubit *cubit = new SupplierFormCubit(
            SupplierFormData::fromSupplier(supplier(QStringLiteral("demo-supplier-nordic"))),
            h->suppliers, DemoTenant::tenant());
        auto *modal = new CreateOrUpdateSupplierModal(cubit, panelRepositories(), h->window.get());
        // Starts waiting for the panel's result without blocking the test. While answer->done is
        // false the panel has not closed with a result, which is what the refused save has to
        // leave unchanged.
        auto answer
            = dialogs::start(GlobalDialog::awaitResult<ListSearchPageLayoutModalResult>(modal));
        QVERIFY(dialogs::shownDialog<CreateOrUpdateSupplierModal>());
        waitForCountries(modal);
        // Only one PUT is refused. The second save below reaches the backend's normal answer
        // without the override being removed.
        h->backend().setOverride("PUT", h->demo.path(QStringLiteral("/tenants/{t}/suppliers/{s}")),
            { .status = 500, .times = 1 });
        dialogs::press(Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" AS"));
        typePostalCode(modal);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(cubit->state().updatedSupplier.isError());
        // Lets outstanding requests finish first, so that a panel closing late would be caught by
        // the two checks that follow.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(modal->isVisible());
        QVERIFY(!answer->done);
        // The typed " AS" was appended to the stored name, and both it and the postal code must
        // survive the refusal so that the user can simply save again.
        QCOMPARE(cubit->state().formData.name,
            std::optional<QString>(QStringLiteral("Nordic Wholesale AS")));
        QCOMPARE(
            cubit->state().formData.postalCode, std::optional<QString>(QStringLiteral("0150")));
        // Saving again once the backend answers closes with a refresh.
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        // The refresh flag in the result is what tells the opener that its list is out of date.
        QVERIFY(answer->value && answer->value->refresh);
    }
};

ZADU_TEST(TestSupplierForm)
#include "test_supplier_form.moc"
