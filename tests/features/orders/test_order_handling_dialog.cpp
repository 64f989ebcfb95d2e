// The order handling dialog against the demo tenant, worked with real keys
// and clicks: the right-side buttons by handling state and printers, the
// completion options with the hint until every row is marked, activator +
// Enter completing once all are, the message following the channels, the
// close confirmation, and the order it answers.

#include "dialog_keys.h"
#include "features/orders/order_handling_open/order_handling_open_dialog.h"
#include "features/orders/order_handling_open/order_handling_open_sections.h"
#include "features/paging/global_list_item.h"
#include "order_handling_test_support.h"
#include "serialnumber_answerer.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace testing;

// Each test starts from a fresh harness, opens the dialog, works it by key, by click or through
// its cubit, and then checks widgets, cubit state and the requests the demo backend recorded.
// Tests of the answer run `open` through `dialogs::start` and poll the returned `done` and
// `value`, while tests that only inspect the dialog create it and own it locally. The interface
// settles over several event loop turns, so checks that follow an action mostly retry, and a key
// press needs its window active and the right widget focused first.
class TestOrderHandlingDialog : public QObject {
    Q_OBJECT

private:
    // Rebuilt by `init` and dropped by `cleanup`, so printers, refusals and recorded requests set
    // up by one test do not reach the next. A dialog owned by a test function is destroyed when
    // that function returns, before `cleanup` takes away the harness window it was created with.
    std::unique_ptr<OrderHandlingHarness> h;

    OrderHandlingOpenRepositories repositories()
    {
        return { h->repositories(), h->orderHandlings, h->templates, h->notifications,
            h->warehouses };
    }
    // Seeding gives back identifiers, while the dialog takes a whole `Order`, so the order is read
    // through the repository. This read is a request of its own, so it has to come before any
    // refusal of order reads.
    Order orderOf(const standin::HandlingDemoOrder &seeded)
    {
        return await(
            h->orders.getOrder(seeded.orderUid, DemoTenant::store(), DemoTenant::tenant()));
    }
    // Gives null when the dialog on screen is of another type, so callers verify the pointer. It
    // waits for the content phase and therefore suits only an order that loads.
    OrderHandlingOpenDialog *shown()
    {
        auto *dialog = dynamic_cast<OrderHandlingOpenDialog *>(dialogs::shownDialog<QDialog>());
        if (!dialog)
            return nullptr;
        // `QTRY_VERIFY` leaves its function with a bare `return`, which would not compile in one
        // that returns a pointer, hence the lambda. After a timeout the failure is recorded, but
        // the dialog is still returned.
        [&] { QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content); }();
        return dialog;
    }
    // Lists object names in child order, so a comparison checks the order of the buttons as well
    // as their presence. Visibility is not looked at. A disabled button gets a suffix, so a plain
    // name in an expected list also demands that the button is enabled.
    static QStringList rightSideButtons(QWidget *dialog)
    {
        QStringList names;
        auto *section = dialog->findChild<QWidget *>(QStringLiteral("orderHandlingRightSide"));
        if (!section)
            return names;
        for (auto *button : section->findChildren<GlobalButtonBody *>())
            names << button->objectName() + (button->isEnabled() ? QString() : u" (disabled)"_qs);
        return names;
    }
    // Matches the visible tile by its accessible name, so a hidden tile with the same title is
    // passed over. Null means none shows at the moment, which `click` treats as a reason to retry.
    static GlobalCheckboxListTileWidget *box(QWidget *dialog, const QString &title)
    {
        for (auto *each : dialog->findChildren<GlobalCheckboxListTileWidget *>()) {
            if (each->isVisible() && each->accessibleName() == title)
                return each;
        }
        return nullptr;
    }
    // The wait looks the tile up again on each try. If it times out, the macro leaves this helper
    // only: the failure is recorded and the calling test runs on.
    static void click(QWidget *dialog, const QString &title)
    {
        GlobalCheckboxListTileWidget *found = nullptr;
        // Rebuilt options are laid out a turn later: click where it shows.
        QTRY_VERIFY((found = box(dialog, title)) && !found->tile()->rect().isEmpty());
        auto *box = found;
        QTest::mouseClick(box->tile(), Qt::LeftButton, {}, box->tile()->rect().center());
    }
    // The confirmation is a window of its own, so it is searched among the top-level widgets and
    // not below the dialog. The visibility check keeps one that is closed but not yet destroyed
    // from being taken for an open one.
    static GlobalConfirmDialog *shownConfirm()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<GlobalConfirmDialog *>(widget);
                found && found->isVisible())
                return found;
        }
        return nullptr;
    }
    static void activate(QWidget *dialog)
    {
        // Setting the active window is deprecated in Qt 6, so the warning is silenced around this
        // one call. The result of the wait below is dropped on purpose: a window that stays
        // inactive shows up in the checks that follow.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(dialog);
        QT_WARNING_POP
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog);
    }
    // Counts the PUT requests to this order's handling. A plain status change goes to the same
    // path, so the number means completions only in a test that does not use the state buttons.
    qsizetype completions(const standin::HandlingDemoOrder &order) const
    {
        return h->sent("PUT", u"/handlings/"_qs + order.orderHandlingUid).size();
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<OrderHandlingHarness>();
        // Both printers are the default; a test that needs another set calls `useDevice` again
        // before it creates the dialog.
        h->useDevice({ QStringLiteral("RECEIPT"), QStringLiteral("LABEL") });
    }
    void cleanup() { h.reset(); }

    void theRightSideFollowsStateAndPrinters_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("handling");
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QStringList>("buttons");
        const QStringList both { "RECEIPT", "LABEL" };
        QTest::newRow("new, both printers")
            << "NOT_STARTED"
            << "pickup" << both
            << QStringList { "setToInProgress", "showOrder", "sendSms", "printPickNote",
                   "printShortageNote" };
        QTest::newRow("in progress, receipt printer")
            << "IN_PROGRESS"
            << "pickup" << QStringList { "RECEIPT" }
            << QStringList { "setToNew", "showOrder", "sendSms", "printPickNote",
                   "printShortageNote" };
        // The pick note needs the receipt printer and is missing here, while the missing-items
        // note can go to either printer and stays.
        QTest::newRow("in progress, label printer")
            << "IN_PROGRESS"
            << "pickup" << QStringList { "LABEL" }
            << QStringList { "setToNew", "showOrder", "sendSms", "printShortageNote" };
        // The order carries no record of this type: neither state button.
        QTest::newRow("labels printed by the type, no record of it")
            << "NOT_STARTED"
            << "mount" << QStringList { "LABEL" }
            << QStringList { "showOrder", "sendSms", "printShortageNote", "printPickupNote" };
        QTest::newRow("complete, both printers")
            << "COMPLETE"
            << "pickup" << both
            << QStringList { "setToInProgress", "showOrder", "sendSms", "printPickupNote",
                   "printShippingLabel" };
        // Compared with the row above, only the pickup note goes: it needs the label printer,
        // while the shipping label button does not depend on the device's printers.
        QTest::newRow("complete, no printer")
            << "COMPLETE"
            << "pickup" << QStringList {}
            << QStringList { "setToInProgress", "showOrder", "sendSms", "printShippingLabel" };
    }
    void theRightSideFollowsStateAndPrinters()
    {
        QFETCH(QString, state);
        QFETCH(QString, handling);
        QFETCH(QStringList, printers);
        QFETCH(QStringList, buttons);
        // Replaces the two printers from `init` before the dialog exists, so it is built for the
        // row's device from the start.
        h->useDevice(printers);
        const auto seeded = standin::seedHandlingDemoOrder(h->backend(), { .state = state });
        std::unique_ptr<OrderHandlingOpenDialog> dialog(
            OrderHandlingOpenDialog::create(h->window.get(),
                handling == u"pickup"_qs ? OrderHandlingHarness::pickup()
                                         : OrderHandlingHarness::mount(),
                orderOf(seeded), repositories()));
        // The class has an `open` of its own that takes the order and repositories, and it hides
        // the inherited one. The qualified name reaches the `QDialog` version, which shows the
        // dialog without blocking.
        dialog->QDialog::open();
        QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content);
        QTRY_COMPARE(rightSideButtons(dialog.get()), buttons);
    }

    // The hint until every row is marked, and no completion by keys; once
    // all are (the header's box), Complete has the focus and activator +
    // Enter completes.
    void completingWithTheKeys()
    {
        const auto seeded = standin::seedHandlingDemoOrder(h->backend());
        // `start` returns while the dialog is still open, so the test can work it and later poll
        // the answer.
        auto answer = dialogs::start(OrderHandlingOpenDialog::open(
            h->window.get(), OrderHandlingHarness::pickup(), orderOf(seeded), repositories()));
        auto *dialog = shown();
        QVERIFY(dialog);
        // Marking all rows includes a line whose serial number is missing. The answerer replies to
        // that question; it has to live until the header box has been clicked.
        SerialnumberAnswerer answerer({ QStringLiteral("SN-9001") });
        // Space marks the first row and moves on.
        auto firstRow = [dialog]() -> QWidget * {
            for (auto *row : dialog->findChildren<GlobalItemsActionDialogActionItemWidget *>()) {
                if (row->isVisible() && row->listItem()->accessibleName().contains(u"stekepanne"))
                    return row->listItem();
            }
            return nullptr;
        };
        QWidget *first = nullptr;
        QTRY_VERIFY((first = firstRow()));
        // Space goes to whichever widget has the focus, so the test first waits until that is the
        // first row.
        QTRY_COMPARE(dialog->focusWidget(), first);
        keyToWindow(dialog, Qt::Key_Space);
        QTRY_VERIFY(dialog->cubit()->state().getItem(seeded.plain)->isSelected());
        auto *actions = dialog->selectedActions();
        QVERIFY(actions);
        QTRY_VERIFY(actions->hint()->isVisible());
        QCOMPARE(actions->hint()->text(), QStringLiteral("Mark all items to be able to complete"));
        QVERIFY(!actions->completeButton()->isVisible());
        keyToWindow(dialog, Qt::Key_Return, Qt::ControlModifier);
        // Lets anything the key may have sent reach the backend first. Without this wait a count
        // of zero could just mean that the request was still on its way.
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(completions(seeded), 0);

        auto *header
            = dialog->findChild<GlobalListHeaderWidget *>(QStringLiteral("orderHandlingHeader"));
        QVERIFY(header && header->checkbox());
        QTest::mouseClick(header->checkbox(), Qt::LeftButton);
        QTRY_VERIFY(dialog->cubit()->state().isAllSelected());
        QTRY_VERIFY(actions->completeButton()->isVisible());
        QVERIFY(!actions->hint()->isVisible());
        // Marking the last row has to move the focus to the button by itself; the test never sets
        // it.
        QTRY_COMPARE(dialog->focusWidget(), actions->completeButton());
        keyToWindow(dialog, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(completions(seeded), 1);
        QCOMPARE(answer->value->orderhandlings.first().state, HandlingStateENUM::complete);
    }

    // A typed message gives way to the template when SMS is turned on; with
    // both channels off the message is empty and disabled; e-mail turned on
    // again shows the customer's address, not the edited one.
    void theMessageFollowsTheChannels()
    {
        const auto seeded = standin::seedHandlingDemoOrder(h->backend());
        std::unique_ptr<OrderHandlingOpenDialog> dialog(OrderHandlingOpenDialog::create(
            h->window.get(), OrderHandlingHarness::pickup(), orderOf(seeded), repositories()));
        dialog->QDialog::open();
        QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::content);
        {
            // The answerer lives only for this block, as marking the rows is the one step that
            // asks for a serial number.
            SerialnumberAnswerer answerer({ QStringLiteral("SN-9001") });
            await(dialog->cubit()->onItemSelectionToggledAll());
        }
        // Only the answering handler asks: the dialog's own opened nothing.
        QVERIFY(!QApplication::activeModalWidget()
            || QApplication::activeModalWidget() == dialog.get());
        auto *actions = dialog->selectedActions();
        QVERIFY(actions);
        QTRY_VERIFY(actions->messageField()->isVisible());
        const QString tmpl = dialog->cubit()->state().customerMessageTemplate;
        QCOMPARE(actions->messageField()->text(), tmpl);
        QVERIFY(actions->phoneField());
        QCOMPARE(dialog->cubit()->state().submissionOptions.customerMobile,
            QStringLiteral("+4791234567"));
        activate(dialog.get());

        auto *editor = actions->messageField()->textEdit();
        QVERIFY(editor);
        editor->setFocus();
        // Moves the cursor to the end of the text, so the typed words are appended and the
        // expected message is simply the template plus those words.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral(" Velkommen!"));
        QCOMPARE(
            dialog->cubit()->state().submissionOptions.customerMessage, tmpl + u" Velkommen!"_qs);

        // E-mail is off from the start because the customer has a mobile number, so turning SMS
        // off leaves no channel: the message empties and is disabled, and the phone field goes
        // away.
        click(dialog.get(), t().sendSms());
        QTRY_VERIFY(!actions->messageField()->isEnabled());
        QCOMPARE(actions->messageField()->text(), QString());
        QVERIFY(!actions->phoneField());
        // SMS on again brings back the bare template; the words typed before are gone.
        click(dialog.get(), t().sendSms());
        QTRY_COMPARE(actions->messageField()->text(), tmpl);
        QVERIFY(actions->messageField()->isEnabled());

        click(dialog.get(), t().sendEmail());
        QTRY_VERIFY(actions->emailField());
        QCOMPARE(actions->emailField()->text(), QStringLiteral("kari@example.com"));
        // Belongs to the field that exists now. The next click removes that field, so this pointer
        // must not be used after it.
        auto *email = actions->emailField()->lineEdit();
        email->setFocus();
        QTest::keyClicks(email, QStringLiteral("x"));
        // Only a difference is checked, as the test does not fix where in the address the letter
        // lands.
        QTRY_VERIFY(
            dialog->cubit()->state().submissionOptions.customerEmail != u"kari@example.com"_qs);
        click(dialog.get(), t().sendEmail());
        QTRY_VERIFY(!actions->emailField());
        click(dialog.get(), t().sendEmail());
        QTRY_VERIFY(actions->emailField());
        QCOMPARE(actions->emailField()->text(), QStringLiteral("kari@example.com"));
    }

    void closingAsksOnlyAfterAChange()
    {
        const auto seeded = standin::seedHandlingDemoOrder(h->backend());
        const Order order = orderOf(seeded);
        auto untouched = dialogs::start(OrderHandlingOpenDialog::open(
            h->window.get(), OrderHandlingHarness::pickup(), order, repositories()));
        auto *dialog = shown();
        QVERIFY(dialog);
        // Nothing was changed, so Escape closes at once; a confirmation here would keep `done`
        // false and fail the next wait.
        keyToWindow(dialog, Qt::Key_Escape);
        QTRY_VERIFY(untouched->done);
        QCOMPARE(untouched->value->orderUid, order.orderUid);

        auto changed = dialogs::start(OrderHandlingOpenDialog::open(
            h->window.get(), OrderHandlingHarness::pickup(), order, repositories()));
        dialog = shown();
        QVERIFY(dialog);
        // The plain line needs no serial number, so no answerer is set up. The new warehouse
        // alone, with no row marked by hand, is enough to make closing ask.
        await(dialog->cubit()->onOrderItemWarehouseChanged(
            seeded.plain, { QStringLiteral("Bakrom"), QStringLiteral("demo-warehouse-back") }));
        dialog->onCloseRequested();
        QTRY_VERIFY(shownConfirm());
        // A `QPointer` turns null once the confirmation is destroyed, so it cannot dangle while
        // the dialog closes.
        QPointer<GlobalConfirmDialog> confirm = shownConfirm();
        activate(confirm);
        keyToWindow(confirm, Qt::Key_Escape);
        QTRY_VERIFY(!shownConfirm());
        // The first close attempt has to be fully over before the next one is made, and this
        // property still being set would mean it is not.
        QTRY_VERIFY(!dialog->property("closing").toBool());
        QVERIFY(!changed->done);
        dialog->onCloseRequested();
        QTRY_VERIFY(shownConfirm());
        confirm = shownConfirm();
        activate(confirm);
        keyToWindow(confirm, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(changed->done);
        // Leaving with changes still answers with an order; only one that never loaded answers
        // with nothing.
        QVERIFY(changed->value);
    }

    void anOrderThatNeverLoadedAnswersNothing()
    {
        const auto seeded = standin::seedHandlingDemoOrder(h->backend());
        // Read before the refusal below, which covers the same GET and would make this read fail
        // too.
        const Order order = orderOf(seeded);
        h->demo.refuse("GET", QStringLiteral("/tenants/{t}/stores/{s}/orders/{o}"), 500,
            QStringLiteral("ErrDown"), QStringLiteral("Orders are down"));
        auto answer = dialogs::start(OrderHandlingOpenDialog::open(
            h->window.get(), OrderHandlingHarness::pickup(), order, repositories()));
        // `shown` would wait for the content phase, which is never reached here, so the dialog is
        // fetched directly.
        auto *dialog = dynamic_cast<OrderHandlingOpenDialog *>(dialogs::shownDialog<QDialog>());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->phase() == GlobalItemsActionDialogFrame::Phase::error);
        // Closes without a confirmation, as nothing could have been changed.
        dialog->onCloseRequested();
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }
};

ZADU_TEST(TestOrderHandlingDialog)
#include "test_order_handling_dialog.moc"
