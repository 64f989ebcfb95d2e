// The service order's history: the pairing of each event with the one
// before it as a table, the line each entry reads as, and creating events
// through the state holder against the stand-in.

#include "service_test_support.h"

#include "catalogues.h"
#include "features/service/service_order_open/service_order_event_model.h"
#include "features/service/service_order_open/service_order_events_widget.h"
#include "features/service/service_order_open/service_order_open_cubit.h"
#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/icons/kit_fonts.h"
#include "ui/status/global_status_widgets.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QTextDocumentFragment>

using namespace testing;

namespace {

// A fixed UTC origin keeps the event times independent of the machine's clock and time zone.
const QDateTime kCreated(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// Listed out of position order on purpose.
QList<ServiceStatusWithPosition> statuses()
{
    // The lowest position, 0, is the last entry. Code that took the first entry as the starting
    // status would read "Under arbeid" where the rows expect "Mottatt".
    return {
        { .serviceStatusUid = u"working"_qs,
            .serviceStatusName = u"Under arbeid"_qs,
            .position = 1 },
        { .serviceStatusUid = u"done"_qs, .serviceStatusName = u"Ferdig"_qs, .position = 2 },
        { .serviceStatusUid = u"received"_qs, .serviceStatusName = u"Mottatt"_qs, .position = 0 },
    };
}

// "status:visibility:minutes after creation", e.g. "working:p:10".
QList<ServiceEvent> eventsOf(const QStringList &specs)
{
    // Keeps the order of the specs and does not sort, so a row can hand over its events in the
    // order it wants to test. "working:p:10" becomes a public event in "working" at 09:10 UTC, by
    // Kari.
    QList<ServiceEvent> out;
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(u':');
        ServiceEvent event;
        // The parts are read with at(), so a spec must have all three of them.
        event.serviceStatusUid = parts.at(0);
        // Any letter other than p and r gives an internal event; the rows write i for it.
        event.visibility = parts.at(1) == u"p" ? VisibilityENUM::public_
            : parts.at(1) == u"r"              ? VisibilityENUM::report
                                               : VisibilityENUM::internal;
        event.createdAt = kCreated.addSecs(parts.at(2).toInt() * 60);
        event.createdBy = u"Kari"_qs;
        out << event;
    }
    return out;
}

QString plain(const ServiceOrderEventModel &event)
{
    // entryText gives HTML, and the round trip through a document leaves what a reader sees. An
    // escaped "&lt;Øst&gt;" comes back as "<Øst>", while an unescaped one would be taken for a tag
    // and be lost from the line.
    return QTextDocumentFragment::fromHtml(ServiceOrderEventsWidget::entryText(event))
        .toPlainText();
}

} // namespace

class ServiceOrderEventsTest : public QObject {
    Q_OBJECT

private:
    // Owned per test function. The cubits below hold plain pointers into it, and being locals they
    // are gone before cleanup resets it.
    std::unique_ptr<ServiceHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<ServiceHarness>(); }
    void cleanup() { h.reset(); }

    void thePairing_data()
    {
        // The rows hold the English lines the entries read as.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        // Columns are fetched by these names and types in thePairing, so both places have to
        // change together.
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("lines"); // newest first

        // Written out in full, not built through t(), so this line also pins the wording and the
        // store name with its angle brackets.
        const QString registered = u"Ola registered service in store Verksted <Øst>"_qs;
        // Builds the text through t() at once, in the language set above. Setting the language
        // later would leave the expected lines in another language than the rest.
        const auto change = [](const QString &from, const QString &to) {
            return t().serviceOrderEventStatusChanged(u"Kari"_qs, from, to);
        };
        const QString note = t().serviceOrderEventAddedNote(u"Kari"_qs);
        // Even without events there is one entry, so constLast() in thePairing has something to
        // return for this row as well.
        QTest::newRow("no events: the registration alone")
            << QStringList {} << QStringList { registered };
        // There is no earlier event to take the old status from, so it comes from the status at
        // position 0, "Mottatt".
        QTest::newRow("the first change starts at the lowest position")
            << QStringList { u"working:p:10"_qs }
            << QStringList { change(u"Mottatt"_qs, u"Under arbeid"_qs), registered };
        // Three events give two changes and the registration. "Ferdig" is paired with "Under
        // arbeid", the last known status before it, and its internal visibility does not keep it
        // out of the history.
        QTest::newRow("an unknown status is left out and never paired")
            << QStringList { u"working:p:10"_qs, u"gone:p:20"_qs, u"done:i:30"_qs }
            << QStringList { change(u"Under arbeid"_qs, u"Ferdig"_qs),
                   change(u"Mottatt"_qs, u"Under arbeid"_qs), registered };
        // The specs come newest first here. By time, the event at minute 10 moves the order from
        // "Mottatt" to "Under arbeid", and the one at minute 20 finds the status unchanged, which
        // makes it a note.
        QTest::newRow("two events in one status: the later one is a note")
            << QStringList { u"working:i:20"_qs, u"working:p:10"_qs }
            << QStringList { note, change(u"Mottatt"_qs, u"Under arbeid"_qs), registered };
        // Both events are in "done". The public one carries the status change and the report a
        // minute later reads as the final report, with no second change from "Ferdig" to "Ferdig".
        QTest::newRow("a final report after its status change")
            << QStringList { u"done:p:10"_qs, u"done:r:11"_qs }
            << QStringList { u"Kari"_qs + t().serviceOrderEventAddedFinalReportSuffix(),
                   change(u"Mottatt"_qs, u"Ferdig"_qs), registered };
        // Listed newest first, as the backend answers, within one instant.
        QTest::newRow("a message and its report copy at one instant")
            << QStringList { u"done:r:10"_qs, u"done:p:10"_qs }
            << QStringList { u"Kari"_qs + t().serviceOrderEventAddedFinalReportSuffix(),
                   change(u"Mottatt"_qs, u"Ferdig"_qs), registered };
        // The first event is already in the starting status, so it is a note and not a change from
        // "Mottatt" to "Mottatt". The report in "received" takes the ordinary suffix, unlike the
        // reports in "done" above.
        QTest::newRow("a report in an unchanged status")
            << QStringList { u"received:p:10"_qs, u"received:r:11"_qs }
            << QStringList { u"Kari"_qs + t().serviceOrderEventAddedReportSuffix(), note,
                   registered };
    }
    void thePairing()
    {
        QFETCH(QStringList, events);
        QFETCH(QStringList, lines);
        // The description holds markup on purpose: the note must come through unchanged, with its
        // tags still in it as characters.
        ServiceOrder order;
        order.createdAt = kCreated;
        order.createdBy = u"Ola"_qs;
        order.description = u"<b>Skjermen</b> flimrer"_qs;
        Store store;
        store.name = u"Verksted <Øst>"_qs;
        // The specs, the shuffled statuses, the order and the store all go in as they are; putting
        // them in sequence is left to the function under test.
        const auto mapped = mapEventsWithPrevious(eventsOf(events), statuses(), order, store);
        QStringList seen;
        for (const auto &entry : mapped)
            seen << plain(entry);
        // Comparing whole lists checks the number of entries, their order and their text in one
        // step.
        QCOMPARE(seen, lines);
        // The registration entry carries the description as its note, as text.
        QCOMPARE(mapped.constLast().note, order.description);
        // Looks at the HTML itself, as plain() would show the same brackets whether they came from
        // an entity or from some other harmless form.
        QVERIFY(ServiceOrderEventsWidget::entryText(mapped.constLast()).contains(u"&lt;Øst&gt;"));
    }

    // With an empty status list there is no lowest position to start from, so the mapping has to
    // throw and not return a history. A default order and store are enough to get there.
    void noStatusesIsAnError()
    {
        QVERIFY_THROWS_EXCEPTION(std::exception,
            mapEventsWithPrevious(eventsOf({ u"done:p:1"_qs }), {}, ServiceOrder {}, Store {}));
    }

    void aFinalReportMakesTwoEventsAndRefreshes()
    {
        // The repositories are passed as addresses of the harness's members, so the cubit must not
        // outlive the harness.
        auto cubit = std::make_unique<ServiceOrderOpenCubit>(u"demo-service-order-2"_qs,
            DemoTenant::store(), UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        // The history has to be loaded first; the count taken below is the base for the growth by
        // two.
        await(cubit->onInit());
        QVERIFY(cubit->state().events.isComplete());
        const qsizetype before = cubit->state().events.data->size();
        // A second press while the first runs is ignored.
        auto first = cubit->onCreateServiceEvent(true, u"Klar til henting"_qs,
            { MessageTypeENUM::email }, u"demo-status-done"_qs, VisibilityENUM::public_);
        // A QCoro task runs up to its first suspension as soon as it is called, so the first call
        // is already under way here. This one is awaited to its end before the first is.
        await(cubit->onCreateServiceEvent(true, u"Klar til henting"_qs, { MessageTypeENUM::email },
            u"demo-status-done"_qs, VisibilityENUM::public_));
        await(std::move(first));
        const auto posts = h->sent("POST", u"/serviceorders/demo-service-order-2/events"_qs);
        // One press makes two posts, the message and its report copy. If the second press were not
        // ignored there would be more.
        QCOMPARE(posts.size(), 2);
        const QJsonObject message = ServiceHarness::bodyOf(posts.at(0));
        QCOMPARE(message.value(u"visibility").toString(), u"PUBLIC"_qs);
        // The chosen channel goes out with the public message; the report copy below must not
        // repeat it.
        QCOMPARE(message.value(u"notifications").toArray(), QJsonArray { u"EMAIL"_qs });
        const QJsonObject report = ServiceHarness::bodyOf(posts.at(1));
        // The copy keeps the note and the status and differs in its visibility.
        QCOMPARE(report.value(u"visibility").toString(), u"REPORT"_qs);
        QCOMPARE(report.value(u"note").toString(), u"Klar til henting"_qs);
        QCOMPARE(report.value(u"serviceStatusUid").toString(), u"demo-status-done"_qs);
        // toArray() gives an empty array for a missing key too, so this holds whether the field is
        // empty or left out.
        QVERIFY(report.value(u"notifications").toArray().isEmpty());
        // The list is read again after the posts, so the new size is waited for and not compared
        // at once.
        QTRY_COMPARE(cubit->state().events.data->size(), before + 2);
        // The history is newest first, and the report was posted last, so it has to lead the list.
        QCOMPARE(plain(cubit->state().events.data->constFirst())
                     .contains(t().serviceOrderEventAddedFinalReportSuffix()),
            true);
    }

    // A status change and the registration read as sentences of the
    // language: the word before the new status is the one the language puts
    // there ("Asti", the Finnish word for until, once stood there), and
    // German puts its verb last, after the statuses and the store.
    void aStatusChangeReadsInTheLanguage_data()
    {
        // The sentences are written out in full here. Taken from t(), as in thePairing_data, they
        // would agree with a wrong translation.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("registration");
        QTest::newRow("en") << u"en"_qs << u"Kari changed status from Mottatt to Under arbeid"_qs
                            << u"Ola registered service in store Demo Store Oslo"_qs;
        // The person, the statuses and the store are data and stay the same in all languages; the
        // words around them differ.
        QTest::newRow("nb") << u"nb"_qs << u"Kari endret status fra Mottatt til Under arbeid"_qs
                            << u"Ola registrerte service i butikk Demo Store Oslo"_qs;
        QTest::newRow("fi") << u"fi"_qs
                            << u"Kari muutti tilan tilasta Mottatt tilaan Under arbeid"_qs
                            << u"Ola kirjasi huollon myymälässä Demo Store Oslo"_qs;
        QTest::newRow("de")
            << u"de"_qs << u"Kari hat den Status von Mottatt auf Under arbeid geändert"_qs
            << u"Ola hat den Serviceauftrag in der Filiale Demo Store Oslo angelegt"_qs;
        QTest::newRow("sv") << u"sv"_qs << u"Kari ändrade status från Mottatt till Under arbeid"_qs
                            << u"Ola registrerade service i butik Demo Store Oslo"_qs;
    }
    void aStatusChangeReadsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, line);
        QFETCH(QString, registration);
        // Stands before the mapping and the rendering, so that both run in the row's language.
        const ScopedLanguage inLanguage(language);
        ServiceOrder order;
        order.createdAt = kCreated;
        order.createdBy = u"Ola"_qs;
        Store store;
        store.name = u"Demo Store Oslo"_qs;
        const auto mapped
            = mapEventsWithPrevious(eventsOf({ u"working:p:10"_qs }), statuses(), order, store);
        // One event and the registration. The check comes before constFirst and constLast, which
        // must be two different entries for the lines below to mean anything.
        QCOMPARE(mapped.size(), 2);
        QCOMPARE(plain(mapped.constFirst()), line);
        QCOMPARE(plain(mapped.constLast()), registration);
        // The names and statuses stand out in bold, the words between do not.
        const QString markup = ServiceOrderEventsWidget::entryText(mapped.constFirst());
        // The message of QVERIFY2 prints the whole markup, so a failure shows which part lost its
        // bold.
        QVERIFY2(markup.startsWith(u"<b>Kari</b>"_qs), qPrintable(markup));
        QVERIFY2(markup.contains(u"<b>Mottatt</b>"_qs), qPrintable(markup));
        QVERIFY2(markup.contains(u"<b>Under arbeid</b>"_qs), qPrintable(markup));
    }

    // How long ago an entry was made changes with the day it is read: a
    // longer one ("for 2 måneder siden", "2 kuukautta sitten") takes a
    // second line beside the timeline, never a cut one.
    void howLongAgoReadsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("daysLater");
        // Three languages by four ages make twelve rows. The ages reach from a few days, over
        // weeks and two months (65 days), to almost a year, as the wording and its length change
        // with the unit.
        for (const char *language : { "nb", "fi", "de" }) {
            for (const int days : { 3, 21, 65, 330 })
                QTest::addRow("%s, %d days later", language, days)
                    << QString::fromLatin1(language) << days;
        }
    }
    void howLongAgoReadsWhole()
    {
        QFETCH(QString, language);
        QFETCH(int, daysLater);
        // Text widths depend on the font, so the fonts have to be there before the widget is
        // measured.
        loadKitFonts();
        Localization::instance().setLanguageCode(language);
        // The language is shared by the whole process, and a failing QVERIFY returns from the
        // function early. The guard puts "nb" back on that path as well.
        const auto restore
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("nb")); });
        auto cubit = std::make_unique<ServiceOrderOpenCubit>(u"demo-service-order-2"_qs,
            DemoTenant::store(), UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        await(cubit->onInit());
        QVERIFY(cubit->state().events.isComplete());
        // constFirst() below needs at least one event.
        QVERIFY(!cubit->state().events.data->isEmpty());
        const QDateTime newest = cubit->state().events.data->constFirst().createdAt;
        // The clock is set from the newest event and not from today, so that entry is exactly
        // daysLater old on any day the test runs. Older entries are at least that old.
        ScopedFixedClock later(newest.addDays(daysLater));
        // Created after the clock is set, so its ages are worked out from the fixed time. Declared
        // after the cubit it points to, it is also destroyed before it.
        ServiceOrderEventsWidget list(cubit.get());
        // The width is fixed, so a long age has to find its room by wrapping; the height follows
        // the widget's own wish.
        list.resize(560, list.sizeHint().height());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QList<QWidget *> entries = list.findChildren<QWidget *>(u"serviceOrderEvent"_qs);
        // With no entries found, the loop below would pass without checking anything.
        QVERIFY(!entries.isEmpty());
        for (const QWidget *entry : entries) {
            // Keeps the faults that mention text, as cut text is the subject here; other layout
            // faults do not fail this test.
            const QStringList faults = layoutFaults(entry).filter(u"text"_qs);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
    }

    void aFailedReadOffersARetry()
    {
        // Set before onInit, so that the first read of the history fails. The answer is limited to
        // one use, which lets the retry below get through to the demo data.
        h->backend().setOverride("GET", h->servicePath(u"/demo-service-order-2/events"_qs),
            answerWith(500, std::nullopt, 1));
        auto cubit = std::make_unique<ServiceOrderOpenCubit>(u"demo-service-order-2"_qs,
            DemoTenant::store(), UserManager::instance().user(), false,
            ServiceOrderOpenRepositories {
                &h->service, &h->customers, &h->orders, &h->stores, &h->purchases, &h->rmaOrders },
            h->screens().tenantUser);
        // Built before the load, so the widget has to move to the error by itself when the cubit's
        // state changes.
        ServiceOrderEventsWidget list(cubit.get());
        await(cubit->onInit());
        QVERIFY(cubit->state().events.isError());
        auto *error = list.findChild<GlobalErrorWidget *>(u"serviceOrderEventsError"_qs);
        QVERIFY(error);
        QVERIFY(!error->buttons().isEmpty());
        // Pressed with the space bar, so the retry is shown to work from the keyboard as well.
        QTest::keyClick(error->buttons().constFirst(), Qt::Key_Space);
        // The state completes first and the widget follows it, so the two are waited for in turn.
        QTRY_VERIFY(cubit->state().events.isComplete());
        QTRY_VERIFY(list.findChild<QWidget *>(u"serviceOrderEventsList"_qs));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc file has to be included here at
// the end, after the class is declared.
ZADU_TEST(ServiceOrderEventsTest)
#include "test_service_order_events.moc"
