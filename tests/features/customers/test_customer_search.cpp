// The customer search against the stand-in: the query rule of both
// sources as the backend receives it, switching sources, the row actions
// per kind of row, and the three ways the search is opened as a dialog
// (one customer through callbacks, "Add customer", several marked).

#include "customers_test_support.h"
#include "test_registry.h"

#include "data/support/search/paginated_search_state.h"
#include "device/app_sizes_scaler.h"
#include "features/customers/customer_edit/customer_edit_dialog.h"
#include "features/customers/search/customer_search_cubits.h"
#include "features/customers/search/customer_search_dialogs.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/lists/painted_list_body.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <cstdlib>

using namespace testing;

namespace {

// The two sources are told apart by path alone: the tests pass one of these to
// harness->sent("POST", ...) to see which source a search went to.
const QString kOwnSearch = QStringLiteral("/tenants/demo-tenant/customers/search");
const QString kExternalSearch = QStringLiteral("/tenants/demo-tenant/customers/search/external");

// Types with real key events, so the view reacts as it does to a user. Nothing is cleared first: a
// caller that wants to replace the field's text has to select it beforehand.
void typeInto(CustomerSearchView *view, const QString &text)
{
    QLineEdit *line = view->listView()->searchField()->lineEdit();
    line->setFocus();
    QTest::keyClicks(line, text);
}

// The null check lets QTRY_VERIFY poll a cubit that is not there yet. It reads only the latest
// status, so after a second search on the same cubit a caller must also check which text the
// result belongs to.
template <class Cubit> bool settled(Cubit *cubit)
{
    return cubit && cubit->state().status == PaginatedSearchStatus::success;
}

// Flattens a row's actions to strings in their order, so that one QCOMPARE covers labels, order
// and disabled state. A disabled action labelled "SMS" comes out as "SMS (disabled)".
QStringList actionLabels(GlobalListItem *row)
{
    QStringList out;
    for (const auto &a : row->args().actions)
        out << a.label + (a.disabled ? QStringLiteral(" (disabled)") : QString());
    return out;
}

} // namespace

// The tests build a view, a page or a dialog on the harness, drive it with keys or direct calls,
// and read the outcome from cubit state, widgets or the requests the backend recorded. Answers and
// focus changes arrive through the event loop, which is why so many checks use the QTRY_ macros,
// which keep it running while they wait.
class TestCustomerSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init and cleanup around each test function and each data row, so recorded
    // requests, extensions and windows start afresh every time.
    void init() { harness = std::make_unique<CustomersHarness>(); }
    void cleanup() { harness.reset(); }

    void theQueryRuleHoldsForBothSources_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("fetchOnOpen"); // -1 unset
        QTest::addColumn<int>("requests");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("query");
        // Each of the seven cases is registered once per source, giving fourteen rows. The prefix
        // from side keeps their names distinct and shows in a failure which source broke.
        for (const bool external : { false, true }) {
            const char *side = external ? "external: " : "own: ";
            const auto name = [side](const char *what) { return QByteArray(side) + what; };
            // A typed customer card is trimmed and upper-cased and asks for an exact match: "
            // Cust#10001 " must arrive as "CUST#10001" with exactMatch true.
            QTest::newRow(name("a customer card in mixed case with blanks"))
                << external << QString() << u"  Cust#10001 "_qs << -1 << 1 << true
                << u"CUST#10001"_qs;
            // Other typed text is lower-cased and searched loosely, so "Kari" arrives as "kari"
            // with exactMatch false.
            QTest::newRow(name("a name"))
                << external << QString() << u"Kari"_qs << -1 << 1 << false << u"kari"_qs;
            QTest::newRow(name("an e-mail")) << external << QString() << u"Siri.Berg@Example.no"_qs
                                             << -1 << 1 << false << u"siri.berg@example.no"_qs;
            QTest::newRow(name("empty, fetch on open unset"))
                << external << QString() << QString() << -1 << 0 << false << QString();
            QTest::newRow(name("empty, fetch on open"))
                << external << QString() << QString() << 1 << 1 << false << QString();
            // The counterpart of the typed name: text handed in through the arguments keeps its
            // capitals, so "Kari Nordmann" is not turned into lower case.
            QTest::newRow(name("an initial text goes unchanged"))
                << external << u"Kari Nordmann"_qs << QString() << -1 << 1 << false
                << u"Kari Nordmann"_qs;
            // The card rule still applies to an initial text: " cust#10002" loses its blank, gains
            // capitals and becomes an exact search.
            QTest::newRow(name("an initial customer card"))
                << external << u" cust#10002"_qs << QString() << -1 << 1 << true
                << u"CUST#10002"_qs;
        }
    }
    // Opens the view, lets its first searches finish, forgets them, then leaves and re-enters the
    // source under test and types if the row has text. What is checked is therefore the last
    // request sent after that point, not the one from opening.
    void theQueryRuleHoldsForBothSources()
    {
        QFETCH(bool, external);
        QFETCH(QString, initial);
        QFETCH(QString, typed);
        QFETCH(int, fetchOnOpen);
        QFETCH(int, requests);
        QFETCH(bool, exact);
        QFETCH(QString, query);
        harness->withExtensions({ u"EXTERNAL_CUSTOMER_SEARCH"_qs });
        CustomerSearchViewArgs args;
        // An empty column leaves the argument unset instead of passing an empty text.
        if (!initial.isEmpty())
            args.initialSearchText = initial;
        // A bool column could not express "unset", hence the int: -1 leaves the view's default in
        // place, 1 sets true.
        if (fetchOnOpen >= 0)
            args.fetchOnOpen = fetchOnOpen == 1;
        auto *view = new CustomerSearchView(harness->screens(), args, harness->window.get());
        view->resize(1200, 700);
        view->show();
        if (external) {
            // The switch opens the other source with the field's text.
            view->onExternalSearchChanged(true);
        }
        // What the view searched on opening has gone out and been answered.
        QVERIFY(waitPastSearchPause(harness->backend()));
        // Without this, requests from opening the view would satisfy the check for a sent search,
        // or break the rows that expect none.
        harness->backend().clearRequests();
        // Both branches end on the source under test after a visit to the other one. In rows
        // without typed text this round trip is the only thing that can trigger the expected
        // request.
        if (external) {
            view->onExternalSearchChanged(false);
            view->onExternalSearchChanged(true);
        } else {
            view->onExternalSearchChanged(true);
            view->onExternalSearchChanged(false);
        }
        if (!typed.isEmpty())
            typeInto(view, typed);
        const QString path = external ? kExternalSearch : kOwnSearch;
        // That nothing was sent can only be judged once the search pause is over; checked at once,
        // the list would be empty even if a request were still waiting to go out.
        if (requests == 0) {
            QVERIFY(waitPastSearchPause(harness->backend()));
            QVERIFY(harness->sent("POST", path).isEmpty());
        } else {
            QTRY_VERIFY(!harness->sent("POST", path).isEmpty());
            // Keys are typed one at a time, so the first request seen need not be the final one.
            // Waiting past the pause makes last() the search for the full text.
            QVERIFY(waitPastSearchPause(harness->backend()));
            const QJsonObject body = CustomersHarness::bodyOf(harness->sent("POST", path).last());
            // toBool reads a missing key as false, so for the loose rows this line alone does not
            // prove that exactMatch was sent. The comparison of the whole body further down does.
            QCOMPARE(body.value(u"exactMatch").toBool(), exact);
            QCOMPARE(body.value(u"query").toString(), query);
            const QUrlQuery paging = harness->sent("POST", path).last().query;
            QCOMPARE(paging.queryItemValue(u"pageSize"_qs), u"20"_qs);
            QCOMPARE(paging.queryItemValue(u"sortBy"_qs), u"displayName"_qs);
            // Unset keys stay out of the body, and the external registry
            // takes no filters of the own register: exactly these two keys.
            QCOMPARE(body, (QJsonObject { { u"exactMatch"_qs, exact }, { u"query"_qs, query } }));
        }
        delete view;
    }

    // The view is never shown here: being constructed with an initial text is enough to send the
    // search.
    void theOwnRegisterSendsItsFilters()
    {
        CustomerSearchViewArgs args;
        args.initialSearchText = u"AS"_qs;
        args.customerTypes
            = QList<CustomerTypeENUM> { CustomerTypeENUM::company, CustomerTypeENUM::b2b };
        args.customerParentUid = u"demo-customer-10011"_qs;
        auto view
            = std::make_unique<CustomerSearchView>(harness->screens(), args, harness->window.get());
        QTRY_VERIFY(!harness->sent("POST", kOwnSearch).isEmpty());
        const QJsonObject body = CustomersHarness::bodyOf(harness->sent("POST", kOwnSearch).last());
        // The whole body is compared, so an extra key fails too. Key order does not matter in a
        // QJsonObject, but the array must keep the order of args.customerTypes: company, then b2b.
        QCOMPARE(body,
            (QJsonObject { { u"exactMatch"_qs, false }, { u"query"_qs, u"AS"_qs },
                { u"customerTypes"_qs, QJsonArray { u"COMPANY"_qs, u"B2B"_qs } },
                { u"customerParentUid"_qs, u"demo-customer-10011"_qs } }));
    }

    // Marks one hit in the own register, goes to the external source and back, and checks text,
    // request and marks after each switch.
    void switchingSourcesKeepsTheTextAndDropsTheMarks()
    {
        harness->withExtensions({ u"EXTERNAL_CUSTOMER_SEARCH"_qs });
        CustomerSearchViewArgs args;
        args.selectable = true;
        args.selectionActions = [](CustomerSearchView *) { return QList<QWidget *> {}; };
        auto view
            = std::make_unique<CustomerSearchView>(harness->screens(), args, harness->window.get());
        view->show();
        QVERIFY(view->offersExternalSearch());
        QVERIFY(view->findChild<QWidget *>(u"externalSearchSwitch"_qs));
        typeInto(view.get(), u"berg"_qs);
        QTRY_VERIFY(settled(view->cubit()));
        QVERIFY(!view->cubit()->state().result.items.isEmpty());
        view->cubit()->onItemSelectionToggled(view->cubit()->state().result.items.first());
        QCOMPARE(view->selectedCustomerUids().size(), 1);
        harness->backend().clearRequests();
        view->onExternalSearchChanged(true);
        QCOMPARE(view->searchText(), u"berg"_qs);
        // Exactly one request is expected: the switch itself searches with the text already in the
        // field, with no further typing.
        QTRY_COMPARE(harness->sent("POST", kExternalSearch).size(), 1);
        QCOMPARE(CustomersHarness::bodyOf(harness->sent("POST", kExternalSearch).first())
                     .value(u"query")
                     .toString(),
            u"berg"_qs);
        // This asks the view while the external source is active; the check on selectedItems after
        // the return asks the own cubit directly, so marks that were merely out of sight would be
        // caught there.
        QVERIFY(view->selectedCustomerUids().isEmpty());
        view->onExternalSearchChanged(false);
        QTRY_VERIFY(settled(view->cubit()));
        QCOMPARE(view->searchText(), u"berg"_qs);
        QVERIFY(view->cubit()->state().selectedItems.isEmpty());
        QCOMPARE(CustomersHarness::bodyOf(harness->sent("POST", kOwnSearch).last())
                     .value(u"query")
                     .toString(),
            u"berg"_qs);
    }

    // The harness is left without withExtensions, so the view must neither offer the switch nor
    // build its widget.
    void withoutTheExtensionThereIsNoSwitch()
    {
        auto view = std::make_unique<CustomerSearchView>(
            harness->screens(), CustomerSearchViewArgs {}, harness->window.get());
        QVERIFY(!view->offersExternalSearch());
        QVERIFY(!view->findChild<QWidget *>(u"externalSearchSwitch"_qs));
        // Calling the handler directly, past the absent switch, must have no effect either: the
        // extension is enforced in the method, not just by hiding the control.
        view->onExternalSearchChanged(true);
        QVERIFY(!view->isExternalSearch());
    }

    // The words "add" and "sms" are placeholders that the test swaps for the translated labels, so
    // the rows hold in whatever language t() returns.
    void theRowActionsFollowTheKindOfRow_data()
    {
        QTest::addColumn<bool>("external");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("copies");
        QTest::newRow("own, with a mobile")
            << false << u"Kari"_qs << QStringList { u"add"_qs, u"sms"_qs } << true;
        QTest::newRow("external, with a mobile")
            << true << u"Siri"_qs << QStringList { u"add"_qs, u"sms"_qs } << true;
        QTest::newRow("external, no mobile")
            << true << u"Per"_qs << QStringList { u"add"_qs, u"sms (disabled)"_qs } << false;
    }
    void theRowActionsFollowTheKindOfRow()
    {
        QFETCH(bool, external);
        QFETCH(QString, typed);
        QFETCH(QStringList, actions);
        QFETCH(bool, copies);
        harness->withExtensions({ u"EXTERNAL_CUSTOMER_SEARCH"_qs });
        CustomerSearchViewArgs args;
        args.onAddActionPressed = [](const Customer &) {};
        auto view
            = std::make_unique<CustomerSearchView>(harness->screens(), args, harness->window.get());
        view->resize(1200, 700);
        view->show();
        if (external)
            view->onExternalSearchChanged(true);
        typeInto(view.get(), typed);
        // Each source has its own cubit, so the wait has to look at the one that took the typed
        // text.
        if (external)
            QTRY_VERIFY(settled(view->externalCubit()));
        else
            QTRY_VERIFY(settled(view->cubit()));
        GlobalListItem *row = nullptr;
        // The assignment inside the condition is intended: every poll asks for the row again,
        // until the list has a widget for it. The inner parentheses mark it as deliberate.
        QTRY_VERIFY((row = view->listView()->body()->rows()->rowWidget(0)));
        for (QString &label : actions)
            label.replace(u"add"_qs, t().add()).replace(u"sms"_qs, t().sendSms());
        QCOMPARE(actionLabels(row), actions);
        // The row has something to copy exactly when the customer has a mobile, the same condition
        // that enables its SMS action.
        QCOMPARE(!row->args().copyText.isEmpty(), copies);
        // Required for every kind of row, because Enter on a focused row reaches its first action
        // only through this forwarding.
        QVERIFY(row->args().forwardFocus);
    }

    // The button stays present and clickable without the extension. The click has to explain
    // itself in a popover inside the window, and the last check rules out a modal dialog as the
    // answer.
    void withoutTheSmsExtensionSendSmsShowsThePopover()
    {
        auto view = std::make_unique<CustomerSearchView>(
            harness->screens(), CustomerSearchViewArgs {}, harness->window.get());
        view->show();
        auto *button = view->findChild<GlobalButtonBody *>(u"sendSmsButton"_qs);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(
            findByAccessibleName<QWidget>(harness->window.get(), t().smsExtensionNotConfigured()));
        QVERIFY(!qobject_cast<QDialog *>(QApplication::activeModalWidget()));
    }

    // dialogs::start hands back a holder while the dialog is still open, so the test can go on to
    // operate it. Afterwards done says that the dialog has ended and value holds the customer, or
    // nothing if it was cancelled.
    void addCustomerGivesTheAddedRowAndNothingOnEscape()
    {
        // Esc: nothing.
        auto none = dialogs::start(onOpenSelectCustomerDialog(
            harness->window.get(), harness->screens(), { .initialSearchText = u"Kari"_qs }));
        QVERIFY(dialogs::shownDialog());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(none->done);
        QVERIFY(!none->value);

        // Add on a row: that customer.
        auto added = dialogs::start(onOpenSelectCustomerDialog(
            harness->window.get(), harness->screens(), { .initialSearchText = u"Kari"_qs }));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *view = dialog->findChild<CustomerSearchView *>();
        QTRY_VERIFY(settled(view->cubit()));
        GlobalListItem *row = nullptr;
        QTRY_VERIFY((row = view->listView()->body()->rows()->rowWidget(0)));
        // The key goes straight to the row's handler, so this part does not depend on focus. The
        // path through real focus is covered by aHitIsAddedFromTheKeyboard.
        const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(row->handleKey(enter));
        QTRY_VERIFY(added->done);
        QVERIFY(added->value);
        QCOMPARE(added->value->customerUid, u"demo-customer-10001"_qs);
    }

    // From the sale's customer search by keys alone: Down from the search
    // field onto the first hit, then its add key, activator+Enter, adds it;
    // so does Enter, as the first row hands its focus to its first action.
    void aHitIsAddedFromTheKeyboard_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("activator+Enter") << int(Qt::ControlModifier);
        QTest::newRow("Enter on the first hit") << int(Qt::NoModifier);
    }
    void aHitIsAddedFromTheKeyboard()
    {
        QFETCH(int, modifiers);
        auto added = dialogs::start(onOpenSelectCustomerDialog(
            harness->window.get(), harness->screens(), { .initialSearchText = u"Kari"_qs }));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *view = dialog->findChild<CustomerSearchView *>();
        QTRY_VERIFY(settled(view->cubit()));
        QTRY_VERIFY(view->listView()->body()->rows()->rowWidget(0));
        QLineEdit *field = view->listView()->searchField()->lineEdit();
        // Focus may arrive a little after the dialog is shown. Down has to start from the search
        // field, or the step onto the first hit would not be what is tested.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        dialogs::press(Qt::Key_Down);
        auto *rows = view->listView()->body()->rows();
        QWidget *focus = QApplication::focusWidget();
        // Focus may rest on the list itself or on a widget inside it, such as a row's action.
        // isAncestorOf does not count the widget itself, hence the separate comparison.
        QVERIFY(focus && (focus == rows || rows->isAncestorOf(focus)));
        QCOMPARE(rows->currentIndex().row(), 0);
        dialogs::press(Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(added->done);
        QVERIFY(added->value);
        QCOMPARE(added->value->customerUid, u"demo-customer-10001"_qs);
    }

    // Follows a search text into a new customer: "Ny Kunde" is split into first name "Ny" and last
    // name "Kunde", the edit dialog saves it, and the picker closes with the created customer as
    // its value.
    void addCustomerGivesTheCreatedCustomer()
    {
        auto created = dialogs::start(onOpenSelectCustomerDialog(
            harness->window.get(), harness->screens(), { .initialSearchText = u"Ny Kunde"_qs }));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *create = dialog->findChild<GlobalButtonBody *>(u"createNewCustomerButton"_qs);
        QTRY_VERIFY(create && create->isVisible());
        QTest::mouseClick(create, Qt::LeftButton);
        auto *edit = dialogs::shownDialog<CustomerEditDialog>();
        QVERIFY(edit);
        QCOMPARE(edit->cubit()->state().formData.firstname.value_or(QString()), u"Ny"_qs);
        QCOMPARE(edit->cubit()->state().formData.lastname.value_or(QString()), u"Kunde"_qs);
        QTRY_VERIFY(edit->isAncestorOf(QApplication::focusWidget()));
        // An unchanged search text alone is nothing to save.
        auto *email = findByAccessibleName<QWidget>(edit, t().emailAddress());
        QVERIFY(email);
        QLineEdit *emailLine = email->findChild<QLineEdit *>();
        // The accessible name may sit on a wrapper or on the line edit itself. findChild looks
        // only at descendants, so the second case needs the cast.
        if (!emailLine)
            emailLine = qobject_cast<QLineEdit *>(email);
        QVERIFY(emailLine);
        emailLine->setFocus();
        QTest::keyClicks(emailLine, u"ny.kunde@example.no"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(harness->creates().size(), 1);
        QTRY_VERIFY(created->done);
        QVERIFY(created->value);
        QCOMPARE(created->value->displayName, u"Ny Kunde"_qs);
        // Counted again after the picker has closed, to show that handing the customer back did
        // not create it a second time.
        QCOMPARE(harness->creates().size(), 1);
    }

    // The customers page's Create new shows activator+Enter and takes it
    // from the search field; a picker whose rows add with that key shows
    // no such hint.
    void createNewOnThePageTakesTheKeyItsHintShows()
    {
        auto *page = new CustomersPage(harness->screens(), harness->window.get());
        page->resize(1200, 800);
        page->show();
        // Key presses and focus need an active window, and here no dialog has been opened that
        // would become one.
        QApplication::setActiveWindow(harness->window.get());
        auto *create = findByAccessibleName<GlobalButtonBody>(page, t().createNew());
        QTRY_VERIFY(create && create->isVisible());
        QCOMPARE(create->shortcutLabel(), ShortcutsHelper::defined().submit.label());
        typeInto(page->view(), u"Ny Kunde"_qs);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        auto *edit = dialogs::shownDialog<CustomerEditDialog>();
        QVERIFY(edit);
        QCOMPARE(edit->cubit()->state().formData.firstname.value_or(QString()), u"Ny"_qs);
        edit->closeWithoutResult();
        // The edit dialog has to be gone before the picker opens, so that the next lookup of the
        // shown dialog cannot find the old one.
        QTRY_VERIFY(!qobject_cast<CustomerEditDialog *>(QApplication::activeModalWidget()));

        auto picker = dialogs::start(onOpenSelectCustomerDialog(
            harness->window.get(), harness->screens(), { .initialSearchText = u"Kari"_qs }));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *inPicker = dialog->findChild<GlobalButtonBody *>(u"createNewCustomerButton"_qs);
        QTRY_VERIFY(inPicker && inPicker->isVisible());
        QVERIFY(inPicker->shortcutLabel().isEmpty());
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(picker->done);
        delete page;
    }

    // An external hit marked in the select-to-add dialog used to come back
    // as an empty uid: it is created in the own register before it is marked.
    void theSelectToAddDialogReturnsOnlyRealUids()
    {
        harness->withExtensions({ u"EXTERNAL_CUSTOMER_SEARCH"_qs });
        // The last argument lists the customers the caller already has; their rows must be shown
        // but not be markable.
        auto answer = dialogs::start(openCustomerSearchSelectToAddDialog(harness->window.get(),
            harness->screens(), {}, {}, t().addCustomers(), { u"demo-customer-10002"_qs }));
        auto *dialog = dialogs::shownDialog();
        QVERIFY(dialog);
        auto *view = dialog->findChild<CustomerSearchView *>();
        typeInto(view, u"hansen"_qs);
        QTRY_VERIFY(settled(view->cubit()));
        // One hit has to be the customer already in the list and another has to be free, so fewer
        // than two hits could not serve the test.
        QTRY_VERIFY(view->cubit()->state().result.items.size() >= 2);
        auto *rows = view->listView()->body()->rows();
        const QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        // Ola (10002) is already in the list: no box, no mark.
        int locked = -1;
        int free = -1;
        // Finds the row of 10002 and the first other row among at most eight. If 10002 comes
        // first, locked is 0 and free is 1; if it comes second, it is the other way round.
        for (int i = 0; i < int(view->cubit()->state().result.items.size()) && i < 8; ++i) {
            const QString uid = view->cubit()->state().result.items.at(i).customerUid;
            if (uid == u"demo-customer-10002"_qs)
                locked = i;
            else if (free < 0)
                free = i;
        }
        QVERIFY(locked >= 0 && free >= 0);
        GlobalListItem *lockedRow = nullptr;
        QTRY_VERIFY((lockedRow = rows->rowWidget(locked)));
        // isHidden is true only for a widget that was itself hidden, whereas isVisible would also
        // be false because of a hidden parent. The check therefore speaks about this checkbox
        // alone.
        QVERIFY(lockedRow->checkbox() && lockedRow->checkbox()->isHidden());
        lockedRow->handleKey(space);
        QVERIFY(view->cubit()->state().selectedItems.isEmpty());
        rows->rowWidget(free)->handleKey(space);
        QCOMPARE(view->cubit()->state().selectedItems.size(), 1);
        auto *submit = dialog->findChild<GlobalButtonBody *>(u"addMarkedCustomersButton"_qs);
        QTRY_VERIFY(submit && submit->isVisible());
        QCOMPARE(submit->accessibleName(), t().add() + u" (1)"_qs);

        // The external source: marking a hit creates it first.
        view->onExternalSearchChanged(true);
        QTRY_VERIFY(settled(view->externalCubit()));
        // The field still holds "hansen" from the own source. Selecting it lets the typing replace
        // it; otherwise the search would be for both words run together.
        view->listView()->searchField()->lineEdit()->selectAll();
        typeInto(view, u"siri"_qs);
        // The external cubit has already succeeded with "hansen", so its status alone could pass
        // at once on the old hits. The search text ties the result to "siri".
        QTRY_VERIFY(settled(view->externalCubit())
            && view->externalCubit()->state().searchText == u"siri"_qs);
        const int before = int(harness->creates().size());
        QTRY_VERIFY(view->listView()->body()->rows()->rowWidget(0));
        view->listView()->body()->rows()->rowWidget(0)->handleKey(space);
        auto *edit = dialogs::shownDialog<CustomerEditDialog>();
        QVERIFY(edit);
        QCOMPARE(CustomerEditDialog::titleFor(edit->cubit()->state().formData),
            t().createAndAddExternalCustomer());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(int(harness->creates().size()), before + 1);
        // The count is one, not two: the mark set in the own register was dropped by the switch,
        // and only the newly created customer is marked.
        QTRY_COMPARE(view->selectedCustomerUids().size(), 1);
        QVERIFY(!view->selectedCustomerUids().first().isEmpty());
        // The edit dialog must have closed and left the select dialog in front, because the next
        // activator+Enter is meant to submit the marks and not the form.
        QVERIFY(dialogs::shownDialog() == dialog);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->size(), 1);
        QVERIFY(!answer->value->first().isEmpty());
        QVERIFY(answer->value->first().startsWith(u"demo-customer-"_qs));
    }

    // A row of the list is drawn from the customer's data, not laid out as
    // widgets: the drawing must be the widgets' picture, pixel for pixel.
    void theDrawnRowBodyIsTheWidgetsPicture_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("change");
        const int light = int(DizevaThemeSetting::zaduDefault);
        const int partner = int(DizevaThemeSetting::vorozorAzovavi);
        QTest::newRow("a person") << light << 1100 << "";
        QTest::newRow("a company in the partner look") << partner << 1100 << "company";
        QTest::newRow("no mobile and no e-mail") << light << 900 << "bare";
        QTest::newRow("a long name over two lines, cut") << light << 800 << "long";
        QTest::newRow("touch mode") << light << 1100 << "touch";
        // The words in change combine: the test looks for "touch" at the start and "company" at
        // the end, so this row switches on both.
        QTest::newRow("touch mode, a company in the partner look")
            << partner << 1200 << "touch company";
    }
    void theDrawnRowBodyIsTheWidgetsPicture()
    {
        QFETCH(int, look);
        QFETCH(int, width);
        QFETCH(QString, change);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(DizevaThemeSetting(look));
        // Theme and scale are shared by the whole process. The guards put them back even when a
        // failed check returns early, so later tests do not inherit this row's look.
        const auto lookBack = qScopeGuard([&] { theme.setSetting(before); });
        AppSizesScaler::instance().setFactor(
            change.startsWith(u"touch") ? AppSizesScaler::kTouchFactor : 1.0);
        const auto scaleBack = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        Customer c;
        c.customerUid = QStringLiteral("c1");
        c.customerType = CustomerTypeENUM::person;
        c.displayName = QStringLiteral("Ola Nordmann");
        c.mobile = QStringLiteral("+4791234567");
        c.email = QStringLiteral("ola.nordmann@example.com");
        if (change.endsWith(u"company")) {
            c.customerType = CustomerTypeENUM::company;
            c.displayName = QStringLiteral("Sykkel AS");
        } else if (change == u"bare") {
            c.mobile.clear();
            c.email.clear();
        } else if (change == u"long") {
            c.displayName = QStringLiteral(
                "Bygg og Anlegg Vestlandet Avdeling Bergen Sentrum og Omegn Tjenester AS");
        }

        const auto painted = CustomerSearchView::paintedCustomerBody(c);
        QWidget host;
        // Lets show() lay out and polish the widgets without a window appearing on the screen.
        host.setAttribute(Qt::WA_DontShowOnScreen);
        QWidget *body = painted->build();
        // The host takes ownership of the built body and deletes it when the test function ends.
        body->setParent(&host);
        // A row is at least 64 pixels high and grows with its text: a needed height of 50 gives
        // 64, one of 90 gives 90. The maximum also covers the -1 of a widget without
        // height-for-width.
        const QSize size(width, std::max(64, body->heightForWidth(width)));
        body->setGeometry(QRect(QPoint(), size));
        host.resize(size);
        host.show();
        QImage fromWidgets(size, QImage::Format_ARGB32_Premultiplied);
        fromWidgets.fill(Qt::transparent);
        const QImage blank = fromWidgets;
        QImage drawn = fromWidgets;
        // DrawChildren alone leaves out the window background, which the painted version would not
        // contain, so both pictures start from the same transparent ground.
        body->render(&fromWidgets, QPoint(), QRegion(), QWidget::DrawChildren);
        QPainter painter(&drawn);
        const bool paints = painted->paint(painter, QRect(QPoint(), size));
        painter.end();
        QVERIFY(paints);
        // Two empty pictures would also be equal. This makes sure the widgets drew something
        // before the images are compared.
        QVERIFY(fromWidgets != blank);
        QCOMPARE(drawn, fromWidgets);

        // The type's label reads on the line of the name beside it, not at
        // the top of the taller icon's box.
        if (change != u"long") {
            const RichTextParagraph *name = nullptr;
            const RichTextParagraph *type = nullptr;
            // The type's label has no name to search for, so it is found by elimination: a
            // non-empty paragraph that is not the name, the mobile or the e-mail.
            for (const auto *text : body->findChildren<RichTextParagraph *>()) {
                if (text->text() == c.displayName)
                    name = text;
                else if (!text->text().isEmpty() && text->text() != c.mobile
                    && text->text() != c.email)
                    type = text;
            }
            QVERIFY(name && type);
            // Both centres are mapped into the body's coordinates, as the paragraphs may have
            // different parents.
            const auto middle
                = [body](const QWidget *w) { return w->mapTo(body, w->rect().center()).y(); };
            // One pixel is allowed for integer centres: a label 20 pixels high has its centre at
            // 9, one of 21 at 10, though both start on the same line.
            QVERIFY2(std::abs(middle(type) - middle(name)) <= 1,
                qPrintable(QStringLiteral("type %1, name %2").arg(middle(type)).arg(middle(name))));
        }
    }

    // A row too narrow for its columns' least widths is squeezed by its
    // widgets' own rules: the drawing leaves it to them.
    void aRowTooNarrowForItsColumnsIsLeftToItsWidgets()
    {
        Customer c;
        c.customerType = CustomerTypeENUM::person;
        c.displayName = QStringLiteral("Ola Nordmann");
        const auto painted = CustomerSearchView::paintedCustomerBody(c);
        QImage image(QSize(300, 64), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QImage blank = image;
        QPainter painter(&image);
        // Returning false is the signal to use the widgets instead. The painter must not have
        // touched the image by then, or remnants would lie beneath them; the comparison with blank
        // checks that.
        QVERIFY(!painted->paint(painter, image.rect()));
        painter.end();
        QCOMPARE(image, blank);
    }

private:
    std::unique_ptr<CustomersHarness> harness;
};

ZADU_TEST(TestCustomerSearch)
#include "test_customer_search.moc"
