// The SMS dialog against the demo tenant's notification endpoint: the
// length counter, the refused empty form, a customer's number sent as
// given, several recipients with add and remove, and a send that fails
// part-way and is retried, which reaches only those who did not get it.

#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "shared_dialogs_support.h"
#include "test_registry.h"

#include "data/repository/notification_repository.h"
#include "demo_notifications.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace testing;

namespace {

// Sends keys to the given editor itself, so the caller needs no focus first. Focus is set with
// OtherFocusReason because a QLineEdit selects its whole content when focused by Tab; here what is
// already in the field stays and the keys are added to it.
void typeInto(QWidget *editor, const QString &text)
{
    editor->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(editor, text);
}

// Lists the numbers in the order the endpoint recorded them and keeps duplicates. A comparison
// with this list therefore checks who was reached, in which order and how often, across all
// attempts of one test.
QStringList recipientsSent(const standin::NotificationScript &script)
{
    QStringList out;
    for (const QJsonObject &body : script.sent)
        out << body.value(u"recipient").toString();
    return out;
}

} // namespace

// Each dialog test opens the dialog over a fresh harness, works it with keys and clicks, and then
// reads two results: the bodies recorded in the script and the dialog's answer. Changing the
// script's set of unreachable numbers between two sends is what turns a failure into a successful
// retry.
class TestSmsNotification : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SharedDialogsHarness> h;
    std::unique_ptr<NotificationRepository> notifications;
    // Shared with the demo backend: tests read the sent bodies from it and change its unreachable
    // numbers while the dialog is open. Each init replaces it, so nothing recorded carries over to
    // the next test.
    std::shared_ptr<standin::NotificationScript> script;

    // The dialog is the return value, so the pending answer goes out through the reference. Its
    // done flag stays false while the dialog is open. Callers check the returned pointer before
    // using it, since a failed check in here could not end their test.
    CreateSmsNotificationDialog *open(
        CreateSmsNotificationDialogArgs args, std::shared_ptr<dialogs::Answer<bool>> &answer)
    {
        answer = dialogs::start(
            CreateSmsNotificationDialog::open(h->window.get(), *notifications, std::move(args)));
        return dialogs::shownDialog<CreateSmsNotificationDialog>();
    }

private Q_SLOTS:
    // The harness comes first: the repository, the script and the banner all take something from
    // it.
    void init()
    {
        h = std::make_unique<SharedDialogsHarness>();
        notifications = std::make_unique<NotificationRepository>(h->demo.api());
        script = standin::registerNotificationDemo(h->backend());
        GlobalBanner::init(h->window.get());
    }
    void cleanup()
    {
        // The banner is global and was given the harness window, so it is cleared while that
        // window still exists.
        GlobalBanner::clearBanner();
        h.reset();
        notifications.reset();
    }

    // A message that fits one part has 160 GSM-7 septets or 70 UCS-2 characters. Split messages
    // lose room in each part to a header, leaving 153 or 67. The second number in the label is the
    // capacity of the parts in use, not of a single part.
    void counterShowsLengthAgainstCapacityAndParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("parts");
        // Empty text still counts as one part, not zero.
        QTest::newRow("empty") << QString() << "(0 / 160)"
                               << " SMS count: 1";
        // One character over 160 needs two parts, so the capacity becomes 2 x 153 = 306.
        QTest::newRow("161 GSM-7 characters") << QString(161, u'a') << "(161 / 306)"
                                              << " SMS count: 2";
        // Each euro sign takes two septets: 160 septets still fit one part.
        QTest::newRow("80 euro signs") << QString(80, QChar(0x20AC)) << "(80 / 160)"
                                       << " SMS count: 1";
        // A single character outside GSM-7 moves the whole text to UCS-2. 71 is one over the 70 of
        // a single part, so two parts of 67 give 134.
        QTest::newRow("71 characters, one outside GSM-7")
            << QString(70, u'a') + QChar(0x0161) << "(71 / 134)"
            << " SMS count: 2";
    }
    void counterShowsLengthAgainstCapacityAndParts()
    {
        QFETCH(QString, text);
        QFETCH(QString, length);
        QFETCH(QString, parts);
        // The counter is built on its own from the text, so this test needs no dialog and sends
        // nothing.
        SmsCounterWidget counter(text);
        QCOMPARE(counter.lengthLabel()->text(), length);
        QCOMPARE(counter.partsLabel()->text(), parts);
    }

    void anEmptyDialogRefusesToSend()
    {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = open({}, answer);
        QVERIFY(dialog);
        QCOMPARE(dialog->args().title, std::optional(t().send() + u' ' + t().sms()));
        const auto fields = dialog->recipientFields()->fields();
        QCOMPARE(fields.size(), 1);
        // Focus may arrive only after events have run, hence the retrying compare. With no number
        // given, the dialog starts in the recipient field.
        QTRY_COMPARE(QApplication::focusWidget(), fields.first()->field()->editor());

        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(fields.first()->field()->shownError(), std::optional(t().required()));
        QCOMPARE(dialog->messageField()->shownError(), std::optional(t().fieldIsRequired()));
        // Lets a request that was wrongly started reach the backend. Without this wait, the empty
        // list below could pass simply because it was read too early.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(script->sent.isEmpty());
        QVERIFY(!answer->done);
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        // Dismissing gives no value at all, which keeps it apart from the true of a completed
        // send.
        QCOMPARE(answer->value, std::nullopt);
    }

    // The number is passed in with a blank on each side and must arrive without them, but
    // otherwise unchanged.
    void aCustomersNumberIsSentAsGivenWithTheCustomer()
    {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = open({ .customerUid = QStringLiteral("demo-customer-1"),
                                .orderUid = QString(),
                                .recipientMobileNumber = QStringLiteral(" +4791234567 "),
                                .recipientName = QStringLiteral("Kari") },
            answer);
        QVERIFY(dialog);
        QCOMPARE(dialog->args().title,
            std::optional(t().send() + u' ' + t().sms() + u' ' + t().smsToRecipientWord()
                + QStringLiteral(" Kari")));
        // The recipient is already filled in, so the focus goes straight to the message.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->messageField()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hei Kari"));
        QCOMPARE(dialog->counter()->lengthLabel()->text(), QStringLiteral("(8 / 160)"));

        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional(true));
        QCOMPARE(script->sent.size(), 1);
        const QJsonObject body = script->sent.first();
        QCOMPARE(body.value(u"recipient").toString(), QStringLiteral("+4791234567"));
        QCOMPARE(body.value(u"messageType").toString(), QStringLiteral("SMS"));
        QCOMPARE(body.value(u"message").toString(), QStringLiteral("Hei Kari"));
        QCOMPARE(body.value(u"customerUid").toString(), QStringLiteral("demo-customer-1"));
        // An empty uid travels as an absent key.
        QVERIFY(!body.contains(u"orderUid"));
        // The banner pointer is checked first because the next line dereferences it.
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), t().smsSentSuccessfully());
    }

    void severalRecipientsAreAddedAndRemoved()
    {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = open({ .allowMultipleRecipients = true }, answer);
        QVERIFY(dialog);
        auto *fields = dialog->recipientFields();
        QCOMPARE(fields->fields().size(), 1);
        // A lone row has no remove button, so the form cannot be left without a recipient field.
        QVERIFY(!fields->removeButton(0));
        QVERIFY(fields->addButton());
        QCOMPARE(fields->addButton()->label(), t().add() + u' ' + t().new_().toLower());

        QTest::mouseClick(fields->addButton(), Qt::LeftButton);
        QCOMPARE(fields->fields().size(), 2);
        QVERIFY(fields->removeButton(0));
        QVERIFY(fields->removeButton(1));
        QTRY_COMPARE(QApplication::focusWidget(), fields->fields().at(1)->field()->editor());
        // The spoken number counts from one: the row at index 1 is called #2.
        QCOMPARE(fields->fields().at(1)->field()->editor()->accessibleName(),
            t().recipient() + QStringLiteral(" #2"));
        // Rows count even while blank; nothing has been typed into either of them yet.
        QCOMPARE(dialog->recipients().size(), 2);

        // Typed without a country code; the recipient list read after the removal shows it with
        // +47 in front.
        typeInto(fields->fields().at(0)->field()->editor(), QStringLiteral("91234567"));
        QTest::mouseClick(fields->removeButton(1), Qt::LeftButton);
        QCOMPARE(fields->fields().size(), 1);
        QVERIFY(!fields->removeButton(0));
        // The row that stays keeps what was typed into it.
        QCOMPARE(dialog->recipients(), QList<QString> { QStringLiteral("+4791234567") });
        dialogs::press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
    }

    void aRetryAfterAFailureReachesOnlyThoseWithoutTheMessage()
    {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = open({ .allowMultipleRecipients = true }, answer);
        QVERIFY(dialog);
        auto *fields = dialog->recipientFields();
        const QStringList numbers { QStringLiteral("91234567"), QStringLiteral("98765432"),
            QStringLiteral("41234567") };
        for (int i = 0; i < numbers.size(); ++i) {
            // The dialog opens with one row, so three numbers need only two clicks on add.
            if (i > 0)
                QTest::mouseClick(fields->addButton(), Qt::LeftButton);
            typeInto(fields->fields().at(i)->field()->editor(), numbers.at(i));
        }
        typeInto(dialog->messageField()->editor(), QStringLiteral("Butikken stenger kl. 16"));
        // The script matches numbers in the form they are sent, so the country code is needed here
        // although it was not typed.
        script->unreachable.insert(QStringLiteral("+4798765432"));

        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().sendState.isError());
        // Sending goes row by row and stops at the first failure. The third number is reachable
        // and would be listed had it been tried; the refused second one is not recorded.
        QCOMPARE(recipientsSent(*script), QStringList { QStringLiteral("+4791234567") });
        // A partial failure keeps the dialog open, which is what makes the retry possible.
        QVERIFY(!answer->done);
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->type(), BannerType::error);
        QCOMPARE(GlobalBanner::current()->message(), QStringLiteral("Mottakeren kan ikke nås"));
        QVERIFY(dialog->sentNote()->isVisible());
        QCOMPARE(dialog->sentNote()->text(), t().smsAlreadySentTo(QStringLiteral("+4791234567")));

        script->unreachable.clear();
        QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional(true));
        // The list covers both attempts. The first number appears once, from the first attempt;
        // the retry added only the second and third.
        QCOMPARE(recipientsSent(*script),
            (QStringList { QStringLiteral("+4791234567"), QStringLiteral("+4798765432"),
                QStringLiteral("+4741234567") }));
    }

    // Counterpart of the retry test: the record of who has been reached holds only for the text
    // they were sent.
    void aChangedMessageGoesToEveryoneAgain()
    {
        // Who got the old text has not got the new one.
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = open({ .allowMultipleRecipients = true }, answer);
        QVERIFY(dialog);
        auto *fields = dialog->recipientFields();
        typeInto(fields->fields().at(0)->field()->editor(), QStringLiteral("91234567"));
        QTest::mouseClick(fields->addButton(), Qt::LeftButton);
        typeInto(fields->fields().at(1)->field()->editor(), QStringLiteral("98765432"));
        typeInto(dialog->messageField()->editor(), QStringLiteral("Tilbud"));
        script->unreachable.insert(QStringLiteral("+4798765432"));
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(dialog->cubit()->state().sendState.isError());

        script->unreachable.clear();
        // One more character is enough to make it a different message. The note about earlier
        // recipients must vanish at once, before the next send.
        typeInto(dialog->messageField()->editor(), QStringLiteral("!"));
        QVERIFY(!dialog->sentNote()->isVisible());
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        // The first number is listed twice, once for each text. The second failed with the old
        // text and so appears only once.
        QCOMPARE(recipientsSent(*script),
            (QStringList { QStringLiteral("+4791234567"), QStringLiteral("+4791234567"),
                QStringLiteral("+4798765432") }));
    }
};

ZADU_TEST(TestSmsNotification)
#include "test_sms_notification.moc"
