// The week view of timeslots against the demo tenant: seven day requests
// out before any answer, one failing day failing the week, timeslots begun
// before the current minute hidden, no week before the current one, a
// selected timeslot of a later week opening there with its row focused,
// ISO week numbers across a year end, and a late week answer dropped.

#include "features/orders/order_delivery/timeslot_list_dialog.h"
#include "features/paging/global_list_item.h"
#include "order_delivery_test_support.h"
#include "recording_request_log.h"
#include "test_registry.h"

#include <QLabel>
#include <QUrl>

using namespace testing;

class TestTimeslotWeek : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DeliveryHarness> h;

    QString availablePattern() const
    {
        // The day is not part of this path, so one override matches the requests of a whole week,
        // and its times and after values count across the days.
        return h->pathOf(
            QStringLiteral("/tenants/{t}/delivery-providers/{p}/methods/{m}/timeslots/available"));
    }
    // Day requests the client has sent. Over plain HTTP/1.1 the network
    // layer holds a seventh request to one host until one of its six
    // connections is free, so the stand-in alone would never see all seven
    // of a week while their answers are held.
    qsizetype dayRequests() const
    {
        qsizetype n = 0;
        // The bool adds 0 or 1. The count runs on through a test, so two loaded weeks give 14.
        for (const auto &r : m_log->requests)
            n += r.uri.path().endsWith(QStringLiteral("/timeslots/available"));
        return n;
    }
    qsizetype dayAnswers() const
    {
        qsizetype n = 0;
        // Parsing the URL first leaves the query out of the comparison, which would otherwise hide
        // the path's ending.
        for (const auto &r : m_log->responses)
            n += QUrl(r.url).path().endsWith(QStringLiteral("/timeslots/available"));
        return n;
    }
    // Handed out by install() and not deleted here; usable from init() until cleanup() uninstalls
    // the log.
    RecordingRequestLog *m_log = nullptr;
    TimeslotListDialog *openDialog(std::optional<SelectedTimeslot> selected = std::nullopt)
    {
        auto *dialog = new TimeslotListDialog(h->timeslots,
            QString::fromLatin1(standin::kDemoMethodHome),
            QString::fromLatin1(standin::kDemoProviderPost), std::move(selected), h->window.get());
        // The qualified call takes QDialog's own open(), which shows the dialog and returns at
        // once, so the test keeps control while the dialog is up.
        dialog->QDialog::open();
        // QApplication::focusWidget() needs an active window, and the key tests send their keys to
        // whatever it returns.
        QApplication::setActiveWindow(dialog);
        return dialog;
    }
    static QStringList shownNames(TimeslotListDialog *dialog)
    {
        QStringList names;
        // Keeps the first word of each row's name, the timeslot's own name. The rows are read in
        // list order, so comparing the result checks order as well as content.
        for (auto *row : dialog->list()->rows())
            names << row->listItem()->accessibleName().section(u' ', 0, 0);
        return names;
    }

private Q_SLOTS:
    void init()
    {
        // The harness comes first, so requests made while it is built stay out of the log.
        // cleanup() goes the other way round.
        h = std::make_unique<DeliveryHarness>();
        m_log = RecordingRequestLog::install();
    }
    void cleanup()
    {
        RecordingRequestLog::uninstall();
        m_log = nullptr;
        h.reset();
    }

    void theSevenDaysAreAskedTogether()
    {
        // Has to be in place before the load starts. Without a times value it goes on holding
        // until clearOverrides().
        h->backend().setOverride("GET", availablePattern(), { .held = true });
        ListTimeslotsCubit cubit(h->timeslots);
        const QDateTime monday = localStartOfWeek(localNow());
        startFlow(&cubit,
            cubit.loadTimeslotsForWeek(QString::fromLatin1(standin::kDemoMethodHome),
                QString::fromLatin1(standin::kDemoProviderPost), monday));
        // With no answer given yet, days asked one after the other would stop at 1 here; reaching
        // 7 shows that none waits for another.
        QTRY_COMPARE(dayRequests(), qsizetype(7));
        QCOMPARE(dayAnswers(), qsizetype(0));
        QVERIFY(cubit.state().timeslots.isInProgress());
        h->backend().clearOverrides();
        h->backend().releaseHeld();
        QTRY_VERIFY(cubit.state().timeslots.isComplete());
        const TimeslotsByDay &week = *cubit.state().timeslots.data;
        // A day without timeslots keeps its key with an empty list, so the size is 7 even though
        // Sunday has nothing.
        QCOMPARE(week.size(), 7);
        QCOMPARE(week.firstKey(), monday);
        // The demo's Sunday has no timeslot left.
        QVERIFY(week.last().isEmpty());
        QCOMPARE(week.first().size(), 3);
    }

    void oneFailingDayFailsTheWeek()
    {
        // Three day requests pass, the fourth gets the 500 and the other three are answered as
        // usual, so six good days stand against one bad one.
        h->backend().setOverride(
            "GET", availablePattern(), { .status = 500, .times = 1, .after = 3 });
        ListTimeslotsCubit cubit(h->timeslots);
        startFlow(&cubit,
            cubit.loadTimeslotsForWeek(QString::fromLatin1(standin::kDemoMethodHome),
                QString::fromLatin1(standin::kDemoProviderPost), localStartOfWeek(localNow())));
        QTRY_VERIFY(cubit.state().timeslots.isError());
        // The days that did arrive are not handed out as a partial week.
        QVERIFY(!cubit.state().timeslots.data);
    }

    void timeslotsBegunBeforeTheCurrentMinuteAreHidden_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QStringList>("today");
        QTest::newRow("morning over") << QTime(10, 30) << QStringList { "Ettermiddag", "Kveld" };
        // Ettermiddag begins at 12:00. At 12:00:40 the limit is the start of the minute, 12:00,
        // and a timeslot beginning exactly then is not before it, so it stays. At 12:01 it is
        // gone.
        QTest::newRow("starting this minute")
            << QTime(12, 0, 40) << QStringList { "Ettermiddag", "Kveld" };
        QTest::newRow("a minute late") << QTime(12, 1) << QStringList { "Kveld" };
    }
    void timeslotsBegunBeforeTheCurrentMinuteAreHidden()
    {
        QFETCH(QTime, now);
        QFETCH(QStringList, today);
        // Set before the dialog is made, so that its week and its rows are worked out from this
        // time.
        h->clock.set(QDateTime(DeliveryHarness::today(), now));
        auto *dialog = openDialog();
        QTRY_VERIFY(dialog->cubit()->state().timeslots.isComplete());
        // Wednesday: Monday and Tuesday are past, today has what is left,
        // Thursday to Saturday have all three, Sunday none.
        const QStringList all { "Formiddag", "Ettermiddag", "Kveld" };
        // For 10:30 this is 2 rows for today and 3 for each of the three days after it, 11 in all.
        QCOMPARE(shownNames(dialog), today + all + all + all);
        dialog->closeWithoutResult();
    }

    void theCurrentWeekHasNoWeekBefore()
    {
        auto *dialog = openDialog();
        QTRY_VERIFY(dialog->cubit()->state().timeslots.isComplete());
        const QDateTime current = dialog->list()->selectedWeekStart();
        QCOMPARE(current, localStartOfWeek(localNow()));
        auto *previous
            = dialog->list()->findChild<QWidget *>(QStringLiteral("timeslotPreviousWeek"));
        QVERIFY(previous);
        QVERIFY(!previous->property("active").toBool());
        // Focus arrives through the event loop, and keyClick needs a real widget to send the key
        // to.
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        // Had the key been taken, this would be seven days earlier.
        QCOMPARE(dialog->list()->selectedWeekStart(), current);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        // The week start moves at once with the key, while the timeslots of the new week are still
        // to be waited for.
        QCOMPARE(dialog->list()->selectedWeekStart(), current.addDays(7));
        QTRY_VERIFY(dialog->cubit()->state().timeslots.isComplete());
        // The new week brings new content, so the next key waits until focus is inside the dialog
        // again.
        QTRY_VERIFY(
            QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(dialog->list()->selectedWeekStart(), current);
        dialog->closeWithoutResult();
    }

    void aLaterSelectionOpensOnItsWeekWithItsRowFocused()
    {
        // Today is a Wednesday, so 15 days on is the Thursday two weeks later, and the week
        // expected below starts 12 days from today.
        const QDateTime later(DeliveryHarness::today().addDays(15), QTime(0, 0)); // a Thursday
        // Just the uid is filled in, so the row has to be found from that and the day, not from a
        // name or a time.
        DeliveryProviderMethodTimeslotResponseSchema evening;
        evening.deliveryProviderMethodTimeslotUid
            = QString::fromLatin1(standin::kDemoTimeslotEvening);
        auto *dialog = openDialog(SelectedTimeslot { later, evening });
        // Checked before the load is done: the week comes from the selection, not from the answer.
        QCOMPARE(dialog->list()->selectedWeekStart(), localStartOfWeek(later));
        QTRY_VERIFY(dialog->cubit()->state().timeslots.isComplete());
        TimeslotListItemWidget *marked = nullptr;
        for (auto *row : dialog->list()->rows()) {
            if (row->findChild<QWidget *>(QStringLiteral("timeslotSelectedMark")))
                marked = row;
        }
        QVERIFY(marked);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(marked->listItem()));
        // Enter on it chooses the day of its row.
        QTest::keyClick(marked->listItem(), Qt::Key_Return);
        // Choosing a row closes the dialog by itself, so this test has no closeWithoutResult().
        QTRY_VERIFY(!dialog->isVisible());
    }

    void weekNumbersAcrossAYearEnd_data()
    {
        QTest::addColumn<QDate>("monday");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("next");
        // An ISO week belongs to the year of its Thursday. Here that is 31 December 2026, which
        // makes it week 53, and the next Monday starts week 1.
        QTest::newRow("2026 has 53 weeks") << QDate(2026, 12, 28) << "Week 52"
                                           << "Week 53"
                                           << "Week 1";
        QTest::newRow("the first week of 2027") << QDate(2027, 1, 4) << "Week 53"
                                                << "Week 1"
                                                << "Week 2";
        // The Thursday of this week is 1 January 2026, so it counts as week 1 although its Monday
        // lies in 2025.
        QTest::newRow("2025 ends in week 1") << QDate(2025, 12, 29) << "Week 52"
                                             << "Week 1"
                                             << "Week 2";
    }
    void weekNumbersAcrossAYearEnd()
    {
        QFETCH(QDate, monday);
        QFETCH(QString, previous);
        QFETCH(QString, title);
        QFETCH(QString, next);
        // The selector stands alone with no list or backend, and its callback does nothing because
        // no week is chosen here.
        TimeslotDateSelectorWidget selector(QDateTime(monday, QTime(0, 0)), [](QDateTime) {});
        QCOMPARE(selector.previousBox()->accessibleName(), previous);
        QCOMPARE(selector.nextBox()->accessibleName(), next);
        auto *week = selector.findChild<QLabel *>(QStringLiteral("timeslotWeekTitle"));
        // The colon closes the number, so "Week 1" cannot match a title such as "Week 12:".
        QVERIFY(week->text().contains(title + u':'));
    }

    void aLateAnswerForAnEarlierWeekIsDropped()
    {
        ListTimeslotsCubit cubit(h->timeslots);
        const QDateTime monday = localStartOfWeek(localNow());
        const qsizetype servedBefore = h->backend().requests().size();
        // Seven holds are just enough for the first week; the later week's requests go through
        // unheld.
        h->backend().setOverride("GET", availablePattern(), { .held = true, .times = 7 });
        startFlow(&cubit,
            cubit.loadTimeslotsForWeek(QString::fromLatin1(standin::kDemoMethodHome),
                QString::fromLatin1(standin::kDemoProviderPost), monday));
        // Waiting for all seven puts the first week ahead in the queue, so that its requests use
        // up the seven holds.
        QTRY_COMPARE(dayRequests(), qsizetype(7));
        startFlow(&cubit,
            cubit.loadTimeslotsForWeek(QString::fromLatin1(standin::kDemoMethodHome),
                QString::fromLatin1(standin::kDemoProviderPost), monday.addDays(7)));
        // Six of the first week's days are held at the stand-in, its seventh
        // waits for a connection and is held when it gets there: the later
        // week finishes first.
        QTRY_COMPARE(h->backend().requests().size() - servedBefore, qsizetype(6));
        h->backend().releaseHeld();
        QTRY_VERIFY(cubit.state().timeslots.isComplete());
        QCOMPARE(cubit.state().weekStart, monday.addDays(7));
        // 14 means that the seventh request of the first week has also arrived and is held, so the
        // second release can reach it. Released earlier, it would be missed and stay held.
        QTRY_COMPARE(h->backend().requests().size() - servedBefore, qsizetype(14));
        h->backend().releaseHeld();
        QTRY_COMPARE(dayAnswers(), qsizetype(14));
        // The last answer has reached the log; this lets what still waits in the event queue run,
        // so a late overwrite would show in the checks below.
        QCoreApplication::processEvents();
        QCOMPARE(cubit.state().weekStart, monday.addDays(7));
        QCOMPARE(cubit.state().timeslots.data->firstKey(), monday.addDays(7));
    }
};

ZADU_TEST(TestTimeslotWeek)
#include "test_timeslot_week.moc"
