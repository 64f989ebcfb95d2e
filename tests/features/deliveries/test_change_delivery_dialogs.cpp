// The delivery date and method dialogs over the page's holder, against the
// demo tenant: the timeslot sent for one delivery (the booking kept until
// the user gives it up), several deliveries with only the date, a delivery
// dated in the past, the week view's choice, and the method choice.

#include "deliveries_test_support.h"
#include "features/deliveries/change_delivery/change_delivery_date_dialog.h"
#include "features/deliveries/change_delivery/change_delivery_provider_method_dialog.h"
#include "features/deliveries/timeslot/delivery_timeslots_cubit.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/widgets/global_button.h"

using namespace testing;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the date and method dialogs as a user would and compares three things: what the dialog
// would send, the PUT requests made, and the delivery the demo backend keeps. Each test opens a
// dialog through the shared holder, waits until its data is listed, makes choices and then either
// confirms or closes it. The steps named here are the user's actions in the timeslot table; the
// switch in the test carries them out. Waiting matters throughout, because timeslots load
// asynchronously after the dialog opens and after a date change.
enum class Step { none, newDate, newDateAndChoice, chooseDay, clearTimeslot, newDateAndBack };

} // namespace

Q_DECLARE_METATYPE(Step)

class TestChangeDeliveryDialogs : public QObject, WithLoadedUpdates {
    Q_OBJECT

private:
    // demo-delivery-1: tomorrow, home delivery in the morning timeslot.
    QDate tomorrow() const { return DeliveriesHarness::today().addDays(1); }

    // The answer is handed back through the reference because the dialog finishes later; a test
    // keeps it and waits for its done flag. The dialog returned can be null, so callers verify it
    // before use.
    ChangeDeliveryDateDialog *openDate(QList<DeliveryDataUpdate> deliveries,
        std::optional<QDate> initial, std::shared_ptr<dialogs::Answer<bool>> &answer)
    {
        answer = dialogs::start(ChangeDeliveryDateDialog::open(
            h->window.get(), updates.get(), std::move(deliveries), h->timeslots, initial));
        auto *dialog = dialogs::shownDialog<ChangeDeliveryDateDialog>();
        return dialog;
    }
    // The shown label of the day's timeslot of that name.
    static QString labelStarting(ChangeDeliveryDateDialog *dialog, const QString &name)
    {
        auto *slots
            = dialog->findChild<DropdownButtonCore *>(QStringLiteral("changeDeliveryDateTimeslot"));
        // The first label with that prefix wins. With no dropdown or no match the result is empty,
        // which chooseInDropdown takes as the blank entry.
        for (const QString &label : slots ? slots->itemLabels() : QStringList())
            if (label.startsWith(name))
                return label;
        return {};
    }
    static void dayListed(ChangeDeliveryDateDialog *dialog)
    {
        // The loaded state comes first and the dropdown second, so a caller can look the dropdown
        // up by name right after this. A timeout records a failure and ends only this helper.
        QTRY_VERIFY(dialog->timeslots()->state().availableTimeslots.isComplete());
        QTRY_VERIFY(
            dialog->findChild<DropdownButtonCore *>(QStringLiteral("changeDeliveryDateTimeslot")));
    }

private Q_SLOTS:
    // Runs before every test and every table row, so each starts with a fresh demo tenant and an
    // empty request list. A delivery changed by one row is back in its seeded state for the next.
    void init() { start(); }
    void cleanup() { stop(); }

    void timeslotSent_data()
    {
        // The uid is what the dialog would send after the step, even in rows where confirming is
        // not possible; empty means no timeslot. The flag tells whether the confirm button ends up
        // enabled.
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("confirmable");
        QTest::newRow("unchanged keeps the booking")
            << Step::none << u"demo-timeslot-morning"_s << false;
        // A booked delivery is not moved out of its timeslot.
        QTest::newRow("new date without a choice waits for one")
            << Step::newDate << QString() << false;
        QTest::newRow("new date and a timeslot chosen on it")
            << Step::newDateAndChoice << u"demo-timeslot-day"_s << true;
        // The date stays on 12 March and only the timeslot changes from morning to day, which is
        // enough to confirm.
        QTest::newRow("chosen timeslot") << Step::chooseDay << u"demo-timeslot-day"_s << true;
        // Giving up the booking empties the uid, but that alone does not enable the button.
        QTest::newRow("cleared by the user") << Step::clearTimeslot << QString() << false;
        // From 12 to 13 March and back to 12 brings the morning booking back. Nothing then differs
        // from the start, so there is nothing to confirm.
        QTest::newRow("date changed and back")
            << Step::newDateAndBack << u"demo-timeslot-morning"_s << false;
    }
    void timeslotSent()
    {
        QFETCH(Step, step);
        QFETCH(QString, sent);
        QFETCH(bool, confirmable);
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = openDate({ h->update(1) }, tomorrow(), answer);
        QVERIFY(dialog);
        dayListed(dialog);
        auto *slots
            = dialog->findChild<DropdownButtonCore *>(QStringLiteral("changeDeliveryDateTimeslot"));
        // The booked timeslot shows while nothing was changed.
        QCOMPARE(slots->itemLabels().value(slots->currentIndex().value_or(-1)).section(u' ', 0, 0),
            QStringLiteral("Formiddag"));
        // Nothing has changed yet, so every step starts from a disabled button.
        QVERIFY(!dialog->confirmButton()->isEnabled());
        switch (step) {
        case Step::none:
            break;
        case Step::newDate:
            dialog->dateField()->pickDate(tomorrow().addDays(1));
            dayListed(dialog);
            break;
        case Step::newDateAndChoice:
            dialog->dateField()->pickDate(tomorrow().addDays(1));
            dayListed(dialog);
            // Checked between the two actions to show that the timeslot choice, not the new date,
            // enables the button.
            QVERIFY(!dialog->confirmButton()->isEnabled());
            QVERIFY(chooseInDropdown(dialog, QStringLiteral("changeDeliveryDateTimeslot"),
                labelStarting(dialog, QStringLiteral("Ettermiddag"))));
            break;
        case Step::chooseDay: {
            const auto labels = slots->itemLabels();
            QString day;
            // Labels hold more than the timeslot's name, so the entry is found by prefix and then
            // chosen by its full label.
            for (const QString &label : labels)
                if (label.startsWith(QStringLiteral("Ettermiddag")))
                    day = label;
            QVERIFY(chooseInDropdown(dialog, QStringLiteral("changeDeliveryDateTimeslot"), day));
            break;
        }
        case Step::clearTimeslot:
            // The empty label picks the blank entry, the user's way of giving up the booking.
            QVERIFY(
                chooseInDropdown(dialog, QStringLiteral("changeDeliveryDateTimeslot"), QString()));
            break;
        case Step::newDateAndBack:
            dialog->dateField()->pickDate(tomorrow().addDays(1));
            dayListed(dialog);
            dialog->dateField()->pickDate(tomorrow());
            dayListed(dialog);
            break;
        }
        // Retried until the uid settles; the button is then compared once, without waiting.
        QTRY_COMPARE(dialog->timeslotUidToSend(), sent);
        QCOMPARE(dialog->confirmButton()->isEnabled(), confirmable);
        // These rows end by closing the dialog, and no delivery may have been written.
        if (!confirmable) {
            dialog->closeWithoutResult();
            QTRY_VERIFY(answer->done);
            QVERIFY(h->deliveryPuts().isEmpty());
            return;
        }
        // This test confirms from the keyboard with Ctrl+Return, so the dialog is made the active
        // window first.
        QApplication::setActiveWindow(dialog);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(true));
        const auto puts = h->deliveryPuts();
        QCOMPARE(puts.size(), 1);
        // The uid is checked in the request body and again below in the kept delivery, so both the
        // sending and the storing are covered.
        QCOMPARE(OrdersHarness::bodyOf(puts.first())
                     .value(QStringLiteral("shipping"))
                     .toObject()
                     .value(QStringLiteral("deliveryProviderMethodTimeslotUid"))
                     .toString(),
            sent);
        QCOMPARE(h->kept(h->uid(1)).shipping.deliveryProviderMethodTimeslotUid, sent);
    }

    void severalDeliveriesGetOnlyTheDate()
    {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = openDate({ h->update(1), h->update(3) }, std::nullopt, answer);
        // Delivery 1 has a booked timeslot, yet with two deliveries open the dialog deals only
        // with the date.
        QVERIFY(dialog);
        // No timeslots are asked for, and none shown once what went out is back.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("changeDeliveryDateTimeslots")));
        // Opened without a date it starts at today, which may be confirmed.
        QCOMPARE(dialog->selectedDate(), std::optional(DeliveriesHarness::today()));
        QVERIFY(dialog->confirmButton()->isEnabled());
        // An absent dropdown could also mean a slow answer, so the request list is checked too: no
        // available timeslots were asked for.
        QVERIFY(h->sent("GET", QStringLiteral("/timeslots/available")).isEmpty());
        dialog->dateField()->pickDate(QDate(2026, 3, 16));
        dialog->submit();
        QTRY_VERIFY(answer->done);
        const auto puts = h->deliveryPuts();
        QCOMPARE(puts.size(), 2);
        // One PUT goes out per delivery, each with the new date. A timeslot that is absent, null
        // or empty reads as an empty string here, so all three pass.
        for (const auto &put : puts) {
            const QJsonObject body = OrdersHarness::bodyOf(put);
            QCOMPARE(body.value(QStringLiteral("deliveryDate")).toString(),
                QStringLiteral("2026-03-16"));
            QCOMPARE(body.value(QStringLiteral("shipping"))
                         .toObject()
                         .value(QStringLiteral("deliveryProviderMethodTimeslotUid"))
                         .toString(),
                QString());
        }
        // Changing the date leaves the carrier method as it was.
        QCOMPARE(h->kept(h->uid(3)).shipping.deliveryProviderMethodUid,
            QStringLiteral("demo-method-profrakt"));
    }

    void pastDeliveryOpensOnItsDateAndIsRefusedUntilToday()
    {
        // demo-delivery-8: three days ago, afternoon timeslot.
        const QDate past = DeliveriesHarness::today().addDays(-3);
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = openDate({ h->update(8) }, past, answer);
        QVERIFY(dialog);
        QCOMPARE(
            dialog->dateField()->currentValueText(), past.toString(QStringLiteral("dd.MM.yyyy")));
        // Moves from 8 to 9 March, still two days before the fixed today.
        dialog->dateField()->pickDate(past.addDays(1));
        dayListed(dialog);
        QVERIFY(chooseInDropdown(dialog, QStringLiteral("changeDeliveryDateTimeslot"),
            labelStarting(dialog, QStringLiteral("Ettermiddag"))));
        // A past date does not disable the button once a timeslot is chosen; the refusal comes on
        // submit, as an error on the date field.
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());
        dialog->submit();
        QVERIFY(dialog->dateField()->shownError().value_or(QString()).startsWith(
            QStringLiteral("The earliest the date can be is")));
        // Lets requests under way finish first, so that a late PUT could not slip past the next
        // check.
        QVERIFY(waitForSentRequests(h->backend()));
        QVERIFY(h->deliveryPuts().isEmpty());
        // Today itself, 11 March, is the earliest date accepted. The timeslot is chosen anew for
        // that day.
        dialog->dateField()->pickDate(DeliveriesHarness::today());
        dayListed(dialog);
        QVERIFY(chooseInDropdown(dialog, QStringLiteral("changeDeliveryDateTimeslot"),
            labelStarting(dialog, QStringLiteral("Ettermiddag"))));
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());
        dialog->submit();
        QTRY_VERIFY(answer->done);
        // Exactly one PUT: the refused submit added none.
        QCOMPARE(h->deliveryPuts().size(), 1);
    }

    void weekChoiceSetsTheFieldThenTheDropdown()
    {
        std::shared_ptr<dialogs::Answer<bool>> answer;
        auto *dialog = openDate({ h->update(1) }, tomorrow(), answer);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->findChild<QWidget *>(QStringLiteral("timeslotListButton")));
        dayListed(dialog);
        // Only the uid and the name are filled in; the other fields keep their defaults.
        DeliveryProviderMethodTimeslotResponseSchema evening;
        evening.deliveryProviderMethodTimeslotUid = QStringLiteral("demo-timeslot-evening");
        evening.name = QStringLiteral("Kveld");
        const QDate friday(2026, 3, 13);
        // The delivery is on Thursday 12 March, so choosing Friday changes both day and timeslot.
        // The field shows the new date at once, while the dropdown can select the evening only
        // after Friday's timeslots are listed.
        dialog->chooseFromWeek(friday, evening);
        QCOMPARE(dialog->dateField()->currentValueText(), QStringLiteral("13.03.2026"));
        dayListed(dialog);
        auto *slots
            = dialog->findChild<DropdownButtonCore *>(QStringLiteral("changeDeliveryDateTimeslot"));
        // The dropdown is looked up again after the reload, and the index is tested before it is
        // dereferenced because there may be no selection.
        QTRY_VERIFY(slots && slots->currentIndex()
            && slots->itemLabels().at(*slots->currentIndex()).startsWith(QStringLiteral("Kveld")));
        QCOMPARE(dialog->timeslotUidToSend(), QStringLiteral("demo-timeslot-evening"));
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void methodChoiceEqualToTheCurrentOneIsNotOffered()
    {
        // The method now in use is passed to the dialog as the current one, which later choices
        // are measured against.
        const auto current
            = updates->state().providerWithMethod(QStringLiteral("demo-method-home"));
        auto answer = dialogs::start(ChangeDeliveryProviderMethodDialog::open(
            h->window.get(), updates.get(), { h->update(1), h->update(8) }, current));
        auto *dialog = dialogs::shownDialog<ChangeDeliveryProviderMethodDialog>();
        QVERIFY(dialog);
        QVERIFY(!dialog->confirmButton()->isEnabled());
        // Choosing the current method again is no change, so the button stays disabled; the parcel
        // method below enables it.
        QVERIFY(chooseInDropdown(
            dialog, QStringLiteral("changeDeliveryMethodChoice"), current->label()));
        QVERIFY(!dialog->confirmButton()->isEnabled());
        const auto parcel
            = updates->state().providerWithMethod(QStringLiteral("demo-method-profrakt"));
        QVERIFY(chooseInDropdown(
            dialog, QStringLiteral("changeDeliveryMethodChoice"), parcel->label()));
        QTRY_VERIFY(dialog->confirmButton()->isEnabled());
        QApplication::setActiveWindow(dialog);
        dialogs::press(Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(true));
        // Both deliveries are written, one PUT each, and delivery 8 is then read back with its new
        // method.
        QCOMPARE(h->deliveryPuts().size(), 2);
        QCOMPARE(h->kept(h->uid(8)).shipping.deliveryProviderMethodUid,
            QStringLiteral("demo-method-profrakt"));
    }
};

// The moc output is included at the end because the Q_OBJECT class is defined in a .cpp file; it
// needs the full class above it.
ZADU_TEST(TestChangeDeliveryDialogs)
#include "test_change_delivery_dialogs.moc"
