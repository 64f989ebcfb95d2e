// Customer groups against the stand-in: the same-name note of the create
// dialog, one group for a double submit (the create once let a second call
// through while the first ran), the list's order, the card's add and remove
// with membership kept in step on the customer, and the contact picker.

#include "customers_test_support.h"
#include "test_registry.h"

#include "await_task.h"
#include "data/support/flows/start_flow.h"
#include "dialog_keys.h"
#include "features/customers/customer_contact/select_customer_contact/select_customer_contact_dialog.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/customers/customer_groups/customer_group_search.h"
#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_info_dialog/customer_info_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "painted_list.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/tabs/global_tabs.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace testing;

namespace {

// Checks customer groups from several sides: the create dialog and its cubit, the paged list and
// its page, the customer card, and the contact picker next to them. Each test starts with the
// groups Stamkunder and VIP, both without members, and those that need a membership add it
// themselves before opening what they test. Unlike the group dialog's tests, the set-up leaves its
// two POSTs in the request log, so the counts of created groups start at 2. Screens are worked
// with keys and clicks where the input matters, and through cubits where only the state does.
const QString kGroupsPerson = QStringLiteral("demo-customer-10001");
const QString kGroupsCompany = QStringLiteral("demo-customer-10011");

} // namespace

class TestCustomerGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        harness = std::make_unique<CustomersHarness>();
        // The first name sorts before the second, which the order test relies on: descending puts
        // VIP first.
        for (const char *name : { "Stamkunder", "VIP" })
            await(harness->groups.createCustomerGroup(
                { QString::fromLatin1(name) }, DemoTenant::tenant()));
    }
    void cleanup() { harness.reset(); }

    void theSameNameNoteComparesTrimmedNamesWithLetterCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("noted");
        QTest::newRow("same") << u"VIP"_qs << true;
        // Blanks at the ends are dropped before comparing, so this counts as VIP.
        QTest::newRow("blanks at the ends") << u"  VIP "_qs << true;
        // Letter case does matter: "vip" is another name and gets no note.
        QTest::newRow("other letter case") << u"vip"_qs << false;
        QTest::newRow("other name") << u"Nye"_qs << false;
        // An empty name is neither noted nor submittable; the second follows from the canSubmit
        // check in the test below.
        QTest::newRow("empty") << QString() << false;
    }
    void theSameNameNoteComparesTrimmedNamesWithLetterCase()
    {
        QFETCH(QString, typed);
        QFETCH(bool, noted);
        CustomerGroupCreateCubit cubit(harness->groups);
        // The note compares with the names read at the start, so typing before that read is
        // complete would have nothing to compare with.
        QVERIFY(waitUntil([&] { return cubit.state().initState.isComplete(); }));
        cubit.onNameChanged(typed);
        QCOMPARE(cubit.state().hasExistingCustomerGroupWithSameName(), noted);
        // Only emptiness blocks the submit. "  VIP " is noted and can still be submitted.
        QCOMPARE(cubit.state().canSubmit(), !typed.isEmpty());
    }

    void theNameListIsOneRequestOf9999()
    {
        CustomerGroupCreateCubit cubit(harness->groups);
        QVERIFY(waitUntil([&] { return cubit.state().initState.isComplete(); }));
        const auto reads = harness->sent("GET", u"/customer-groups"_qs);
        // Constructing the cubit sends the read by itself, and one answer has to serve the note
        // from then on.
        QCOMPARE(reads.size(), 1);
        QCOMPARE(reads.first().query.queryItemValue(u"pageSize"_qs), u"9999"_qs);
    }

    void aDoubleSubmitCreatesOneGroup()
    {
        CustomerGroupCreateCubit cubit(harness->groups);
        QVERIFY(waitUntil([&] { return cubit.state().initState.isComplete(); }));
        cubit.onNameChanged(u"Nye"_qs);
        // Both flows are started before control returns to the event loop, so the second call
        // comes while the first still waits for its answer.
        startFlow(&cubit, cubit.onCreateCustomerGroup());
        startFlow(&cubit, cubit.onCreateCustomerGroup());
        QVERIFY(waitUntil([&] { return cubit.state().createCustomerGroupState.isComplete(); }));
        // The state is complete after the first answer; waiting out the traffic gives a second
        // POST the chance to appear in the count.
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(harness->sent("POST", u"/customer-groups"_qs).size(), 3); // two from init()
    }

    void aNameOfBlanksIsRefusedWithoutARequest()
    {
        CustomerGroupCreateDialog dialog(harness->screens(), harness->window.get());
        dialog.QDialog::open();
        QVERIFY(waitUntil([&] { return dialog.cubit()->state().initState.isComplete(); }));
        // Work that the loaded names have queued is let through before the field is looked up and
        // typed into.
        QVERIFY(waitForQueuedWork());
        auto *field = dialog.findChild<QLineEdit *>();
        QVERIFY(field);
        // A widget gets the keyboard focus only in the active window, so the dialog is activated
        // before setFocus.
        QApplication::setActiveWindow(&dialog);
        field->setFocus();
        QTest::keyClicks(field, u"   "_qs);
        // Three blanks pass canSubmit, which looks at the text as typed. The refusal therefore has
        // to come from submit() itself.
        QVERIFY(dialog.cubit()->state().canSubmit());
        dialog.submit();
        QVERIFY(waitForSentRequests(harness->backend()));
        // Still the two from init(): nothing was created, and the dialog stays open for another
        // try.
        QCOMPARE(harness->sent("POST", u"/customer-groups"_qs).size(), 2);
        QVERIFY(dialog.isVisible());
    }

    // The card's groups tab: a group the customer is in already gives a
    // note and leaves the choice open, another group is joined and listed,
    // and leaving a group is asked first.
    void theGroupsTabJoinsOnlyNewGroupsAndAsksBeforeLeaving()
    {
        const auto all = await(harness->groups.listCustomerGroups(DemoTenant::tenant())).items;
        // Dereferences what find_if returns, so it may be asked only for names that init() has
        // created.
        const auto named = [&all](const QString &name) {
            return *std::find_if(all.cbegin(), all.cend(),
                [&name](const CustomerGroup &g) { return g.name == name; });
        };
        const CustomerGroup regulars = named(u"Stamkunder"_qs);
        const CustomerGroup vip = named(u"VIP"_qs);
        // The membership is made before the card opens, so the card starts with one group and the
        // choice has one that is already joined.
        await(harness->groups.updateCustomerGroupCustomers(
            { .addCustomerUids = { kGroupsPerson }, .removeCustomerUids = {} },
            regulars.customerGroupUid, DemoTenant::tenant()));
        // The note is read from GlobalBanner::current() further down, so the banner is first set
        // up on this test's window.
        GlobalBanner::init(harness->window.get());
        CustomerCardTask task;
        CustomerInfoDialog *card
            = openCustomerCard(*harness, harness->screens(), kGroupsPerson, task);
        QVERIFY(card);
        // The index is looked up because the tab list differs by customer type; a fixed number
        // could land on another tab.
        card->tabView()->changeTab(int(card->tabs().indexOf(CustomerInfoTabENUM::customerGroups)));
        QVERIFY(waitUntil([&] { return card->cubit()->state().customerGroups.size() == 1; }));
        GlobalButtonPrimary *add = nullptr;
        // Found by object name on each pass, since the tab builds its content after the change and
        // the button must also be visible to take a click.
        QVERIFY(waitUntil([&] {
            add = card->findChild<GlobalButtonPrimary *>(u"customerGroupsAdd"_qs);
            return add && add->isVisible();
        }));
        QTest::mouseClick(add, Qt::LeftButton);
        // The list of the group choice, which opens over the tab.
        PagedRowsView *choice = nullptr;
        QVERIFY(waitUntil([&] {
            // The choice has no type of its own to search for here, so a visible dialog below the
            // card with a painted list in it is taken. Both groups must be painted before their
            // rows are looked up.
            for (auto *dialog : card->findChildren<GlobalDialog *>()) {
                if (dialog->isVisible() && painted::listIn(dialog))
                    choice = painted::listIn(dialog);
            }
            return painted::rowCount(choice) >= 2;
        }));
        // Rows are found by the text they show, so the test does not depend on the order of the
        // list.
        const int vipRow = painted::rowShowing(choice, vip.name);
        const int regularsRow = painted::rowShowing(choice, regulars.name);
        QVERIFY(vipRow >= 0 && regularsRow >= 0);
        // The customer is in this group already, so the click must end in the note and not in a
        // request.
        painted::clickRow(choice, regularsRow);
        QVERIFY(waitUntil([] {
            return GlobalBanner::current()
                && GlobalBanner::current()->message() == t().alreadyAdded();
        }));
        // The choice stays open; Return on the other row chooses it.
        QVERIFY(choice->isVisible());
        painted::pressKeyOnRow(choice, vipRow, Qt::Key_Return);
        // From 1 to 2: the joined group is listed on the card without opening it again.
        QVERIFY(waitUntil([&] { return card->cubit()->state().customerGroups.size() == 2; }));
        QCOMPARE(harness->sent("PUT", vip.customerGroupUid + u"/customers"_qs).size(), 1);
        // Only the set-up's own change of that group.
        QCOMPARE(harness->sent("PUT", regulars.customerGroupUid + u"/customers"_qs).size(), 1);

        GlobalButtonBody *remove = nullptr;
        QVERIFY(waitUntil([&] {
            for (auto *row : card->findChildren<GlobalListItem *>()) {
                // The button's name, remove, does not say which group it belongs to, so the row is
                // matched by the group's name first. Hidden rows and hidden buttons are passed
                // over, as a click needs one that is shown.
                if (!row->isVisible() || row->accessibleName() != vip.name)
                    continue;
                for (auto *button : row->findChildren<GlobalButtonBody *>()) {
                    if (button->isVisible() && button->accessibleName() == t().remove())
                        remove = button;
                }
            }
            return remove != nullptr;
        }));
        QTest::mouseClick(remove, Qt::LeftButton);
        GlobalConfirmDialog *question = nullptr;
        QVERIFY(
            waitUntil([&] { return (question = shownIn<GlobalConfirmDialog>(card)) != nullptr; }));
        // Escape answers no, and the customer has to stay in the group.
        keyToWindow(question, Qt::Key_Escape);
        QVERIFY(waitUntil([&] { return !shownIn<GlobalConfirmDialog>(card); }));
        QVERIFY(waitForSentRequests(harness->backend()));
        // Leaving a group is a PUT to the same path as joining it, so a removal would have raised
        // this count to 2.
        QCOMPARE(harness->sent("PUT", vip.customerGroupUid + u"/customers"_qs).size(), 1);
        QCOMPARE(card->cubit()->state().customerGroups.size(), 2);
        // Closes the card so that its task can finish before the window goes.
        card->closeWithoutResult();
    }

    // The page opens the new group's dialog at once, and reads its list
    // again once that dialog is closed.
    void aGroupCreatedOnThePageOpensAndThePageFollows()
    {
        // The page lives on the stack although it has the window as parent: it is destroyed first
        // and takes itself out of the window's children, so it is not deleted twice.
        CustomerGroupsPage page(harness->screens());
        page.setParent(harness->window.get());
        page.show();
        page.create();
        CustomerGroupCreateDialog *create = nullptr;
        // The create dialog comes up through the event loop, and its names must be read before
        // typing starts.
        QVERIFY(waitUntil([&] {
            create = harness->window->findChild<CustomerGroupCreateDialog *>();
            return create && create->isVisible() && create->cubit()->state().initState.isComplete();
        }));
        auto *field = create->findChild<QLineEdit *>();
        QVERIFY(field);
        QTest::keyClicks(field, u"Nyhetsbrev"_qs);
        create->submit();
        CustomerGroupOpenDialog *opened = nullptr;
        // Found below the same window as the create dialog. Visible alone is not enough, since the
        // name compared next comes with the loaded data.
        QVERIFY(waitUntil([&] {
            opened = harness->window->findChild<CustomerGroupOpenDialog *>();
            return opened && opened->isVisible() && opened->cubit()->state().data.isComplete();
        }));
        QCOMPARE(opened->cubit()->state().data.data->customerGroup.name, u"Nyhetsbrev"_qs);
        // Counts only the list's own reads, which ask for 20. The dialogs read the same path with
        // 9999 for their names and must not disturb the count. A match adds 1, anything else 0.
        const auto reads = [this] {
            int n = 0;
            for (const auto &r : harness->sent("GET", u"/customer-groups"_qs))
                n += r.query.queryItemValue(u"pageSize"_qs) == u"20"_qs;
            return n;
        };
        // Taken while the group's dialog is still open, so exactly one more read has to follow
        // from closing it.
        const int before = reads();
        opened->closeWithoutResult();
        QVERIFY(waitUntil([&] { return reads() == before + 1; }));
        // The list view hands out its state holder by a general type; the cast reaches the group
        // items and gives null, caught below, if it is another kind.
        auto *list = dynamic_cast<CustomerGroupInfinitePaginationCubit *>(
            page.view()->list()->stateHolder());
        QVERIFY(list);
        // The read was counted when it was sent; its answer arrives later, so the new group is
        // awaited in the items.
        QVERIFY(waitUntil([&] {
            const auto &items = list->state().result.items;
            return std::any_of(items.begin(), items.end(),
                [](const CustomerGroup &g) { return g.name == u"Nyhetsbrev"_qs; });
        }));
    }

    void theListIsByNameDescending20APage()
    {
        CustomerGroupInfinitePaginationCubit cubit(harness->groups);
        // The paged cubit is told to read here, unlike the create cubit, which reads when it is
        // constructed.
        cubit.onRefreshResults();
        QVERIFY(waitUntil([&] { return cubit.state().result.items.size() == 2; }));
        QCOMPARE(cubit.state().result.items.first().name, u"VIP"_qs);
        // The last read is inspected, so an earlier read of the same path would not be mistaken
        // for the list's.
        const auto read = harness->sent("GET", u"/customer-groups"_qs).last();
        QCOMPARE(read.query.queryItemValue(u"sortDirection"_qs), u"DESC"_qs);
        QCOMPARE(read.query.queryItemValue(u"pageSize"_qs), u"20"_qs);
        QCOMPARE(read.query.queryItemValue(u"sortBy"_qs), u"name"_qs);
    }

    void theCardAddsAndRemovesTheCustomerAndItsListFollows()
    {
        CustomerInfoCubit cubit(
            { harness->accounting, harness->groups, harness->customers }, kGroupsPerson);
        // The card's state has to be loaded before a group is added, since the checks below look
        // into the loaded customer.
        QVERIFY(waitUntil([&] { return cubit.state().customer.isComplete(); }));
        const auto all = await(harness->groups.listCustomerGroups(DemoTenant::tenant()));
        // With exactly two groups, VIP is either the last or the first, so this holds whichever
        // way the answer is sorted.
        const CustomerGroup vip
            = all.items.last().name == u"VIP"_qs ? all.items.last() : all.items.first();
        await(cubit.onAddCustomerToCustomerGroup(vip));
        QVERIFY(waitUntil([&] { return cubit.state().customerGroups.size() == 1; }));
        QCOMPARE(cubit.state().customerGroups.first().name, u"VIP"_qs);
        // The membership must show on the loaded customer too, not just in the list of groups
        // beside it.
        QVERIFY(cubit.state().loaded()->isInCustomerGroup(vip.customerGroupUid));
        // This flag tells whoever opened the card that the customer has changed.
        QVERIFY(cubit.state().hasUpdatedCustomer);
        // Read back from the group's side, so the change is proved on the backend and not just in
        // the card's state.
        const auto members = await(harness->groups.listCustomerGroupCustomers(
            vip.customerGroupUid, 20, DemoTenant::tenant()));
        QCOMPARE(members.items.size(), 1);
        await(cubit.onRemoveCustomerFromCustomerGroup(vip));
        // The list goes back to empty after the removal, the reverse of the step above.
        QVERIFY(waitUntil([&] { return cubit.state().customerGroups.isEmpty(); }));
    }

    void aFailingGroupReadGivesTheErrorFace()
    {
        const auto all = await(harness->groups.listCustomerGroups(DemoTenant::tenant()));
        // The card reads a group only if the customer is in one, so without this membership the
        // failing path would not be called.
        await(harness->groups.updateCustomerGroupCustomers(
            { .addCustomerUids = { kGroupsPerson }, .removeCustomerUids = {} },
            all.items.first().customerGroupUid, DemoTenant::tenant()));
        // Set after the membership is made and before the cubit exists, so the failure meets the
        // card's first load.
        standin::Override o;
        o.status = 500;
        harness->backend().setOverride(
            "GET", harness->demo.path(u"/tenants/{tenant}/customer-groups/{group}"_qs), o);
        CustomerInfoCubit cubit(
            { harness->accounting, harness->groups, harness->customers }, kGroupsPerson);
        // The customer itself can be read; one failing group is enough to put the whole card in
        // error.
        QVERIFY(waitUntil([&] { return cubit.state().customer.isError(); }));
    }

    void thePickerClosesOnlyByItsButtons()
    {
        auto company = await(harness->customers.getCustomer(kGroupsCompany, DemoTenant::tenant()));
        // The task is kept while the picker is worked and awaited at the end, when the picker has
        // closed.
        auto task = SelectCustomerContactDialog::open(
            harness->window.get(), harness->screens(), t().skip(), company);
        SelectCustomerContactDialog *picker = nullptr;
        QVERIFY(waitUntil([&] {
            picker = harness->window->findChild<SelectCustomerContactDialog *>();
            return picker && picker->isVisible();
        }));
        // Nothing is selected yet, so there is nothing to confirm.
        QVERIFY(!picker->confirmButton()->isEnabled());
        QApplication::setActiveWindow(picker);
        // focusWidget() is null when no widget has the focus; the picker itself then takes the
        // key.
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : picker, Qt::Key_Escape);
        QVERIFY(waitForSentRequests(harness->backend()));
        // Escape closes other dialogs, but here the user has to choose or skip.
        QVERIFY(picker->isVisible());
        picker->cubit()->onCustomerContactSelected(company.contacts.first());
        QVERIFY(picker->confirmButton()->isEnabled());
        // Leaves the picker while a contact is selected: the empty result below shows that the
        // selection is not handed on by this way out.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : picker,
            Qt::Key_X, Qt::ControlModifier);
        // The task is moved because it can have one owner only.
        const auto chosen = await(std::move(task));
        QVERIFY(!chosen.has_value());
    }

    void aCreatedContactIsSelectedEvenWhenTheReloadFails()
    {
        auto company = await(harness->customers.getCustomer(kGroupsCompany, DemoTenant::tenant()));
        SelectCustomerContactCubit cubit(harness->customers, company);
        // The contacts come from the customer passed in, so the cubit has them at once, with no
        // wait.
        QCOMPARE(cubit.state().customerContacts.data->size(), company.contacts.size());
        standin::Override o;
        o.status = 500;
        // Set after the customer is read, so the override meets the reload that follows the
        // creation.
        harness->backend().setOverride(
            "GET", harness->demo.path(u"/tenants/{tenant}/customers/{customer}/contacts"_qs), o);
        CustomerContact created = company.contacts.first();
        // The backend does not know this uid, so a reload could not have supplied it: the
        // selection must come from the argument.
        created.customerContactUid = u"new-contact"_qs;
        await(cubit.onCustomerContactCreated(created));
        // The list is in error and the selection is set at the same time; one does not undo the
        // other.
        QVERIFY(cubit.state().customerContacts.isError());
        QCOMPARE(cubit.state().selectedCustomerContact->customerContactUid, u"new-contact"_qs);
    }

private:
    // Replaced for every test and data row, so memberships and overrides do not carry over.
    std::unique_ptr<CustomersHarness> harness;
};

ZADU_TEST(TestCustomerGroups)
#include "test_customer_groups.moc"
