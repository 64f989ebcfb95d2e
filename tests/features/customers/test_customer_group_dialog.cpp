// The customer group dialog against the stand-in: what it reads on open,
// the rename rules worked with real keys, marked members removed with the
// activator and X (only the change goes on the wire), and a delete that
// closes the dialog while a cancelled question sends nothing.

#include "customers_test_support.h"
#include "test_registry.h"

#include "await_task.h"
#include "data/support/flows/start_flow.h"
#include "dialog_keys.h"
#include "features/customers/customer_groups/customer_group_open_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "painted_list.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

using namespace testing;

namespace {

// Works the group dialog and its rename dialog from outside, then compares the requests the
// backend recorded with the state the cubits hold. Before a test, init() creates two groups, puts
// two customers into VIP and empties the request log, so counts start from zero. Answers arrive
// through the event loop, so state is awaited with waitUntil, and a count that must stay at zero
// is read after waitForSentRequests. Only the deletion test goes through the static open; the
// others build the dialog on the stack, or just its cubit.
const QString kGroupDialogPerson = QStringLiteral("demo-customer-10001");
const QString kGroupDialogCompany = QStringLiteral("demo-customer-10011");

// Takes its arguments by value because the coroutine outlives the call: the frame keeps its own
// screens, uid and share of the flag. The context is a bare pointer and has to live until the
// dialog is closed.
QCoro::Task<> runGroupDialog(
    QWidget *context, CustomerScreens screens, QString uid, std::shared_ptr<bool> done)
{
    // The flag turns true after the awaited dialog has ended, so it tells that the whole flow is
    // over, not that the dialog was shown.
    co_await CustomerGroupOpenDialog::open(context, std::move(screens), std::move(uid));
    *done = true;
}

} // namespace

class TestCustomerGroupDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs this before every test function and every data row, so no row sees the groups or
    // requests of another.
    void init()
    {
        harness = std::make_unique<CustomersHarness>();
        for (const char *name : { "Stamkunder", "VIP" }) {
            const auto g = await(harness->groups.createCustomerGroup(
                { QString::fromLatin1(name) }, DemoTenant::tenant()));
            // The uid is known only from the answer, and the tests build their request paths from
            // it, so the answer for VIP is kept.
            if (g.name == u"VIP"_qs)
                vip = g;
        }
        await(harness->groups.updateCustomerGroupCustomers(
            { .addCustomerUids = { kGroupDialogPerson, kGroupDialogCompany },
                .removeCustomerUids = {} },
            vip.customerGroupUid, DemoTenant::tenant()));
        // Without this the set-up's own PUT to the group's customers would count, and the tests
        // that expect one such PUT or none would fail.
        harness->backend().clearRequests();
    }
    void cleanup() { harness.reset(); }

    void theDialogReadsTheGroupAllGroupsAndAllMembersOnce()
    {
        // Constructing the cubit starts the load; no onInit call is needed. With no dialog around
        // it, the requests counted below are the cubit's own.
        CustomerGroupOpenCubit cubit(harness->groups, vip.customerGroupUid);
        QVERIFY(waitUntil([&] { return cubit.state().data.isComplete(); }));
        QCOMPARE(cubit.state().loaded()->allCustomerGroups.size(), 2);
        QCOMPARE(cubit.state().allCustomerUidsInGroup().size(), 2);
        QVERIFY(cubit.state().isCustomerAdded(kGroupDialogCompany));
        // This customer was not put into the group by init(), so the check is known to answer
        // false as well as true.
        QVERIFY(!cubit.state().isCustomerAdded(u"demo-customer-10002"_qs));
        const auto members = harness->sent("GET", vip.customerGroupUid + u"/customers"_qs);
        QCOMPARE(members.size(), 1);
        QCOMPARE(members.first().query.queryItemValue(u"pageSize"_qs), u"9999"_qs);
        // Members come as one large page: the size is given and the page number is left out.
        QVERIFY(!members.first().query.hasQueryItem(u"pageNumber"_qs));
        const auto groups = harness->sent("GET", u"/customer-groups"_qs);
        // The reads of the single group and of its members go to longer paths below this one, and
        // must not be counted here.
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().query.queryItemValue(u"pageSize"_qs), u"9999"_qs);
    }

    void aFailedLoadShowsTheErrorFaceAndRetryLoadsAgain()
    {
        standin::Override o;
        o.status = 500;
        // Set before the dialog is built, so the very first load meets the failure.
        harness->backend().setOverride(
            "GET", harness->demo.path(u"/tenants/{tenant}/customer-groups/{group}"_qs), o);
        CustomerGroupOpenDialog dialog(
            harness->screens(), vip.customerGroupUid, std::nullopt, harness->window.get());
        // Qualified because the dialog class has a static open of its own, which hides the one
        // inherited from QDialog.
        dialog.QDialog::open();
        QVERIFY(waitUntil([&] { return dialog.cubit()->state().data.isError(); }));
        // The state turns to error first and the widget follows, so the widget gets a wait of its
        // own.
        QVERIFY(
            waitUntil([&] { return dialog.findChild<QWidget *>(u"customerGroupOpenError"_qs); }));
        QVERIFY(dialog.findChild<QWidget *>(u"customerGroupOpenError"_qs));
        // The override has to go before the retry, or the second load would fail like the first.
        harness->backend().clearOverrides();
        startFlow(dialog.cubit(), dialog.cubit()->onInit());
        QVERIFY(waitUntil([&] { return dialog.cubit()->state().data.isComplete(); }));
        // The member list can still be null at the moment the data is complete, hence the second
        // wait.
        QVERIFY(waitUntil([&] { return dialog.members() != nullptr; }));
    }

    void theRenameRules_data()
    {
        // Enabled is the submit button, noted is the name-in-use note, and sent is whether a PUT
        // leaves after the shortcut. They differ on purpose: a note does not block, and an enabled
        // button does not promise a request.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("noted");
        QTest::addColumn<bool>("sent");
        // Trimmed, this is VIP again, the group's current name, so there is nothing to submit.
        QTest::newRow("the current name with blanks") << u"  VIP "_qs << false << false << false;
        QTest::newRow("only the letter case") << u"vip"_qs << true << false << true;
        // Trimmed, this equals the other group's name: the note shows, yet the rename goes through
        // as "Stamkunder".
        QTest::newRow("another group's name") << u"Stamkunder "_qs << true << true << true;
        // The button is enabled, because the text differs from VIP, but submitting sends nothing.
        QTest::newRow("blanks only") << u"   "_qs << true << false << false;
        QTest::newRow("a new name") << u"Gull"_qs << true << false << true;
    }
    void theRenameRules()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(bool, noted);
        QFETCH(bool, sent);
        CustomerGroupOpenDialog group(
            harness->screens(), vip.customerGroupUid, std::nullopt, harness->window.get());
        group.QDialog::open();
        QVERIFY(waitUntil([&] { return group.cubit()->state().data.isComplete(); }));
        // Built on the group dialog's own cubit, so a successful rename changes the state that the
        // group dialog shows. The group must be loaded first, since the field starts from its
        // name.
        CustomerGroupOpenEditNameDialog rename(group.cubit(), &group);
        rename.QDialog::open();
        auto *line = rename.nameField()->findChild<QLineEdit *>();
        QVERIFY(line);
        line->setFocus();
        // The shortcut below is sent to the window, so the test waits until the line really has
        // the focus.
        QVERIFY(waitUntil([&] { return windowFocus(&rename) == line; }));
        QCOMPARE(line->text(), u"VIP"_qs);
        QVERIFY(!rename.submitButton()->isEnabled());
        // The old name is removed with keys rather than setText, so the edit takes the same way as
        // a user's typing.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, typed);
        QCOMPARE(rename.submitButton()->isEnabled(), enabled);
        QCOMPARE(rename.nameInUse(), noted);
        // Pressed in every row, also when the button is disabled, so the first row proves that the
        // shortcut cannot get past the disabled button.
        keyToWindow(&rename, Qt::Key_Return, Qt::ControlModifier);
        if (!sent) {
            // A zero counted at once would also pass with a request still on its way, so the
            // traffic is waited out first.
            QVERIFY(waitForSentRequests(harness->backend()));
            QCOMPARE(harness->sent("PUT", vip.customerGroupUid).size(), 0);
            return;
        }
        QVERIFY(waitUntil([&] { return harness->sent("PUT", vip.customerGroupUid).size() == 1; }));
        // After the first PUT is seen the traffic is waited out and counted again, so a second PUT
        // would show as 2.
        QVERIFY(waitForSentRequests(harness->backend()));
        const auto puts = harness->sent("PUT", vip.customerGroupUid);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(
            CustomersHarness::bodyOf(puts.first()).value(u"name"_qs).toString(), typed.trimmed());
        QVERIFY(waitUntil([&] { return !rename.isVisible(); }));
        // The header and a second rename start from the new name.
        QCOMPARE(group.cubit()->state().loaded()->customerGroup.name, typed.trimmed());
        CustomerGroupOpenEditNameDialog again(group.cubit(), &group);
        QCOMPARE(again.nameField()->text(), typed.trimmed());
    }

    void markedMembersAreRemovedWithTheActivatorAndX()
    {
        CustomerGroupOpenDialog dialog(
            harness->screens(), vip.customerGroupUid, std::nullopt, harness->window.get());
        dialog.QDialog::open();
        QVERIFY(waitUntil([&] { return dialog.members() != nullptr; }));
        PagedRowsView *list = nullptr;
        // The list view is looked up anew on each pass, since it may not exist until the members
        // are shown.
        QVERIFY(waitUntil([&] {
            list = painted::listIn(dialog.members());
            return painted::rowCount(list) >= 2;
        }));
        // Rows count from zero, so this marks the second one, compared below with items.at(1):
        // painted rows and read items share their index.
        painted::pressKeyOnRow(list, 1, Qt::Key_Space);
        QVERIFY(waitUntil(
            [&] { return dialog.members()->cubit()->state().selectedItems.size() == 1; }));
        QCOMPARE(dialog.members()->cubit()->state().selectedItems.first().customerUid,
            dialog.members()->cubit()->state().result.items.at(1).customerUid);
        // Copied now because the removal empties the selection this uid is read from.
        const QString marked = dialog.members()->cubit()->state().selectedItems.first().customerUid;
        keyToWindow(&dialog, Qt::Key_X, Qt::ControlModifier);
        // The dialog's own member set drops from 2 to 1; the list has a cubit of its own, awaited
        // further down.
        QVERIFY(waitUntil(
            [&] { return dialog.cubit()->state().allCustomerUidsInGroup().size() == 1; }));
        const auto puts = harness->sent("PUT", vip.customerGroupUid + u"/customers"_qs);
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = CustomersHarness::bodyOf(puts.first());
        // Comparing the whole key list proves that an empty addCustomerUids is left out of the
        // body.
        QCOMPARE(body.keys(), QStringList { u"removeCustomerUids"_qs });
        QCOMPARE(body.value(u"removeCustomerUids"_qs).toArray().first().toString(), marked);
        // The list reads page 1 again without marks.
        QVERIFY(waitUntil([&] {
            const auto &s = dialog.members()->cubit()->state();
            return s.selectedItems.isEmpty() && s.result.items.size() == 1;
        }));
        QVERIFY(!dialog.cubit()->state().isCustomerAdded(marked));
    }

    void theActivatorAndXWithoutMarksSendsNothing()
    {
        CustomerGroupOpenDialog dialog(
            harness->screens(), vip.customerGroupUid, std::nullopt, harness->window.get());
        dialog.QDialog::open();
        QVERIFY(waitUntil([&] { return dialog.members() != nullptr; }));
        // Both rows are there before the call, so it is the missing marks that hold the request
        // back, not an empty list.
        QVERIFY(
            waitUntil([&] { return dialog.members()->cubit()->state().result.items.size() == 2; }));
        dialog.members()->removeMarked();
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(harness->sent("PUT", vip.customerGroupUid + u"/customers"_qs).size(), 0);
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void deleting()
    {
        QFETCH(bool, confirmed);
        auto done = std::make_shared<bool>(false);
        // The coroutine runs up to its first wait and returns here, which lets the test work the
        // dialog while the flow is pending.
        auto run
            = runGroupDialog(harness->window.get(), harness->screens(), vip.customerGroupUid, done);
        Q_UNUSED(run);
        CustomerGroupOpenDialog *dialog = nullptr;
        QVERIFY(waitUntil([&] {
            // The static open creates the dialog itself, so it has to be found below the window.
            // Waiting for members() as well means the load is done.
            dialog = harness->window->findChild<CustomerGroupOpenDialog *>();
            return dialog && dialog->members();
        }));
        dialog->deleteGroup();
        // A QPointer turns null when the question is destroyed, which is how the cancelled row
        // sees that it is gone.
        QPointer<GlobalConfirmDialog> question;
        QVERIFY(waitUntil([&] {
            // The cast gives null for another modal widget, such as the group dialog itself, so
            // the wait goes on until the question is on top.
            question = qobject_cast<GlobalConfirmDialog *>(QApplication::activeModalWidget());
            return question != nullptr;
        }));
        if (confirmed)
            keyToWindow(question, Qt::Key_Return, Qt::ControlModifier);
        else
            keyToWindow(question, Qt::Key_Escape);
        // A confirmed question is followed by a request to wait for; a cancelled one has none, so
        // its disappearance is awaited instead.
        if (confirmed)
            QVERIFY(waitUntil(
                [&] { return !harness->sent("DELETE", vip.customerGroupUid).isEmpty(); }));
        else
            QVERIFY(waitUntil([&] { return !question; }));
        QVERIFY(waitForSentRequests(harness->backend()));
        QCOMPARE(harness->sent("DELETE", vip.customerGroupUid).size(), confirmed ? 1 : 0);
        if (confirmed) {
            // The deletion closes the dialog without help from the test, which ends the flow.
            QVERIFY(waitUntil([&] { return *done; }));
        } else {
            QVERIFY(!*done);
            // Still open after the cancel, so the test closes it and lets the coroutine end before
            // cleanup() destroys the window.
            dialog->closeWithoutResult();
            QVERIFY(waitUntil([&] { return *done; }));
        }
    }

private:
    // Held by pointer so that init() and cleanup() can replace it while QtTest keeps the same test
    // object.
    std::unique_ptr<CustomersHarness> harness;
    CustomerGroup vip;
};

ZADU_TEST(TestCustomerGroupDialog)
#include "test_customer_group_dialog.moc"
