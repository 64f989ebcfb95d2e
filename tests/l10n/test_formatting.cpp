/*
 * Pins down the texts the formatting functions give for dates, addresses, amounts, elapsed time
 * and errors. The results depend on state shared by the whole process, namely time zone, language
 * and clock, so initTestCase() fixes all three before the first case. Cases that need another
 * language switch to it, take the text and return to English before they compare. The error cases
 * also install a recording reporter, to tell failures that are merely shown from those that are
 * reported as well.
 */
#include "fixed_clock.h"
#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "l10n/close_confirmation.h"
#include "l10n/formatting.h"
#include "recording_error_reporter.h"
#include "test_registry.h"
#include "time_zone.h"

namespace {
// The moment every elapsed time is measured from. Noon UTC is 13:00 in Oslo, far enough from
// midnight that both clocks show the same day.
const QDateTime kNow(QDate(2024, 3, 20), QTime(12, 0), Qt::UTC);
}

class TestFormatting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Without a fixed zone, the expected local times would hold only on machines that happen
        // to run on Oslo time.
        pinTimeZone("Europe/Oslo"); // UTC+1 in March
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        Clock::setInstance(std::make_unique<FixedClock>(kNow));
    }
    void cleanupTestCase()
    {
        // The clock and the language outlive this class, so both are handed back for whatever runs
        // next in the process. The till harness leaves nb behind as well.
        Clock::setInstance(nullptr);
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void utcInstantFallsOnLocalDay()
    {
        // Half an hour before midnight UTC is 00:30 the next day in Oslo, so a formatter that
        // forgets the conversion shows the wrong day and not just the wrong hour.
        const QDateTime lateUtc(QDate(2024, 3, 4), QTime(23, 30), Qt::UTC);
        QCOMPARE(formatDate(lateUtc), QStringLiteral("05.03.2024"));
        // The full date is formatted as held, without conversion to local time.
        QCOMPARE(formatFullDate(lateUtc), QStringLiteral("Monday 4. March"));
        QCOMPARE(formatDateTime(lateUtc), QStringLiteral("05.03.2024, 00:30"));
        QCOMPARE(formatTime(lateUtc), QStringLiteral("00:30"));
    }

    // Who changed a record and when: a date the backend left out or sent as
    // its zero value is no day in 1970, and no name leaves no dash before
    // the date.
    void byLinesShowOnlyWhatWasGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("expected");
        // Winter time again, so 09:15 UTC is shown as 10:15.
        const QDateTime given(QDate(2026, 12, 30), QTime(9, 15), Qt::UTC);
        // The en dash stands for a missing date; the separator between name and date is a plain
        // hyphen. A named line without a date therefore holds both.
        const QString dash = QStringLiteral("\u2013");
        QTest::newRow("both") << "Demo Manager" << given << "Demo Manager - 30.12.2026, 10:15";
        QTest::newRow("no name") << "" << given << "30.12.2026, 10:15";
        QTest::newRow("blank name") << "  " << given << "30.12.2026, 10:15";
        QTest::newRow("no date") << "Demo Manager" << QDateTime() << "Demo Manager - " + dash;
        // Unlike the empty QDateTime above, the epoch and the first day of year one are valid
        // values, so a validity check alone would print them as real dates.
        QTest::newRow("the epoch") << "Demo Manager" << QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)
                                   << "Demo Manager - " + dash;
        QTest::newRow("year one") << "Demo Manager"
                                  << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)
                                  << "Demo Manager - " + dash;
        // The dash stands alone here, since a separator needs a name before it.
        QTest::newRow("neither") << "" << QDateTime::fromMSecsSinceEpoch(0, Qt::UTC) << dash;
    }
    void byLinesShowOnlyWhatWasGiven()
    {
        QFETCH(QString, name);
        QFETCH(QDateTime, date);
        QFETCH(QString, expected);
        QCOMPARE(formatByLine(name, date), expected);
    }

    // English and German write the day and the abbreviated names without dots. Finnish gives the
    // month as a number, and the dots in "5.3.2024" belong to the date, so they stay.
    void dateLongDropsDots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en") << "en"
                            << "Tue 5 Mar 2024";
        QTest::newRow("de") << "de"
                            << "Di 5 März 2024";
        QTest::newRow("fi: the month as a number") << "fi"
                                                   << "ti 5.3.2024";
    }
    void dateLongDropsDots()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Localization::instance().setLanguageCode(language);
        const QString text
            = formatDateLong(QDateTime(QDate(2024, 3, 5), QTime(12, 0), Qt::LocalTime));
        // Put back before the checks, because a failing QCOMPARE returns from the function at once
        // and would leave the language of this row to every later case.
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        if (language == u"en")
            QVERIFY(!text.contains(u'.'));
        QCOMPARE(text, expected);
    }

    // The accepted form is two digits, two digits and four digits with dots, and nothing around
    // them. An invalid QDate in the expected column means that no value may come back. 31.02.2024
    // has the right shape but is no day, and must not roll over into March.
    void tryParseDateIsStrict_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("valid") << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("no such day") << "31.02.2024" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("with time") << "05.03.2024 12:00" << QDate();
        QTest::newRow("short day") << "5.03.2024" << QDate();
        QTest::newRow("dashes") << "05-03-2024" << QDate();
        QTest::newRow("leading blank") << " 05.03.2024" << QDate();
    }
    void tryParseDateIsStrict()
    {
        QFETCH(QString, text);
        QFETCH(QDate, expected);
        const auto parsed = tryParseDate(text);
        QCOMPARE(parsed.has_value(), expected.isValid());
        // The optional is read only if it holds a value; for the refused texts the comparison
        // above is the whole test.
        if (parsed) {
            QCOMPARE(parsed->date(), expected);
            // A date without a time means midnight in local time. Taken as midnight UTC, it would
            // be 01:00 in Oslo.
            QCOMPARE(parsed->time(), QTime(0, 0));
            QCOMPARE(parsed->timeSpec(), Qt::LocalTime);
        }
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en grouping") << "en" << 1234.5 << "1,234.50";
        QTest::newRow("en zero") << "en" << 0.0 << "0.00";
        // The German text ends in a no-break space. It is written as an escape because in the
        // source it would look like an ordinary blank, and the comparison fails without it.
        QTest::newRow("de") << "de" << 1234.5 << QStringLiteral("1.234,50\u00a0");
    }
    void amounts()
    {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        Localization::instance().setLanguageCode(language);
        const QString text = formatAmount(amount);
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QCOMPARE(text, expected);
    }

    // The subject is a title-cased noun; in the question it is running
    // text, where only German keeps the noun's capital, and the question
    // starts with a capital wherever the language puts the subject.
    void closeQuestions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de: the subject first, a noun")
            << "de" << QStringLiteral("Wareneingang schließen?");
        QTest::newRow("nb: the subject inside") << "nb" << QStringLiteral("Lukk varemottak?");
        QTest::newRow("fi") << "fi" << QStringLiteral("Suljetaanko vastaanotto?");
    }
    void closeQuestions()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        Localization::instance().setLanguageCode(language);
        // The subject is fetched after the language switch, so that it and the question around it
        // come from the same catalogue.
        const QString text = closeConfirmationText(t().receivement());
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QCOMPARE(text, expected);
    }

    // The separator stands only between the street and the rest; postal code and city are joined
    // by a blank whichever separator is chosen. A missing part takes its separator or blank with
    // it, so "Oslo" alone has no leading comma and nothing at all gives an empty text.
    void addresses_data()
    {
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("postal");
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("expected");
        // The enum travels through the table as an int, a type QtTest columns already know, and is
        // cast back in addresses().
        const int comma = int(AddressFormatSeparator::comma);
        const int newline = int(AddressFormatSeparator::newline);
        const int space = int(AddressFormatSeparator::space);
        QTest::newRow("all, comma") << "Storgata 1"
                                    << "Oslo"
                                    << "0155" << comma << "Storgata 1, 0155 Oslo";
        QTest::newRow("no postal code") << "Storgata 1"
                                        << "Oslo"
                                        << "" << comma << "Storgata 1, Oslo";
        QTest::newRow("city alone") << ""
                                    << "Oslo"
                                    << "" << comma << "Oslo";
        QTest::newRow("postal code alone") << ""
                                           << ""
                                           << "0155" << comma << "0155";
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << comma << "";
        QTest::newRow("newline") << "Storgata 1"
                                 << "Oslo"
                                 << "0155" << newline << "Storgata 1\n0155 Oslo";
        QTest::newRow("space") << "Storgata 1"
                               << "Oslo"
                               << "0155" << space << "Storgata 1 0155 Oslo";
        QTest::newRow("postal and city") << ""
                                         << "Oslo"
                                         << "0155" << comma << "0155 Oslo";
    }
    void addresses()
    {
        QFETCH(QString, street);
        QFETCH(QString, city);
        QFETCH(QString, postal);
        QFETCH(int, separator);
        QFETCH(QString, expected);
        QCOMPARE(formatAddress(street, city, postal, AddressFormatSeparator(separator)), expected);
    }

    void separatorTextForm()
    {
        QCOMPARE(toString(AddressFormatSeparator::newline),
            QStringLiteral("AddressFormatSeparator.newline"));
    }

    // Units are counted whole and rounded down: 90 minutes is 1 hour, 13 days is 1 week, 29 days
    // is 4 weeks. A larger unit takes over exactly at its limit, weeks at 7 days and months at 30.
    // A month is 30 days throughout, so 59 days is 1 month, 61 days is 2, and 365 days is 12
    // months, with no unit for years.
    void timeAgo_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("expected");
        const qint64 m = 60, h = 3600, d = 86400;
        QTest::newRow("30 s") << "en" << 30ll << "Just now";
        // A negative age puts the moment five days after the fixed clock, as a device whose clock
        // runs behind the backend might see it.
        QTest::newRow("future") << "en" << -5 * d << "Just now";
        QTest::newRow("1 min") << "en" << m << "1 min ago";
        QTest::newRow("45 min") << "en" << 45 * m << "45 min ago";
        QTest::newRow("90 min") << "en" << 90 * m << "1 hour ago";
        QTest::newRow("5 h") << "en" << 5 * h << "5 hours ago";
        QTest::newRow("1 day") << "en" << d << "1 day ago";
        QTest::newRow("3 days") << "en" << 3 * d << "3 days ago";
        QTest::newRow("exactly 7 days") << "en" << 7 * d << "1 week ago";
        QTest::newRow("13 days") << "en" << 13 * d << "1 week ago";
        QTest::newRow("29 days") << "en" << 29 * d << "4 weeks ago";
        QTest::newRow("exactly 30 days") << "en" << 30 * d << "1 month ago";
        QTest::newRow("59 days") << "en" << 59 * d << "1 month ago";
        QTest::newRow("61 days") << "en" << 61 * d << "2 months ago";
        QTest::newRow("a year") << "en" << 365 * d << "12 months ago";
        // Each language words every unit in both its forms, the count
        // inside its own sentence: German inflects after "vor", Swedish
        // needs "för", Nynorsk says "sidan".
        const struct {
            const char *language;
            // The position ties a text to its entry in spans and spanNames below, so all three
            // have to keep the same order and length.
            const char *texts[9];
        } units[] = {
            { "da",
                { "5 min. siden", "1 time siden", "5 timer siden", "1 dag siden", "3 dage siden",
                    "1 uge siden", "2 uger siden", "1 måned siden", "2 måneder siden" } },
            { "de",
                { "vor 5 Min.", "vor 1 Stunde", "vor 5 Stunden", "vor 1 Tag", "vor 3 Tagen",
                    "vor 1 Woche", "vor 2 Wochen", "vor 1 Monat", "vor 2 Monaten" } },
            { "en",
                { "5 min ago", "1 hour ago", "5 hours ago", "1 day ago", "3 days ago", "1 week ago",
                    "2 weeks ago", "1 month ago", "2 months ago" } },
            { "fi",
                { "5 min sitten", "1 tunti sitten", "5 tuntia sitten", "1 päivä sitten",
                    "3 päivää sitten", "1 viikko sitten", "2 viikkoa sitten", "1 kuukausi sitten",
                    "2 kuukautta sitten" } },
            { "nb",
                { "5 min siden", "1 time siden", "5 timer siden", "1 dag siden", "3 dager siden",
                    "1 uke siden", "2 uker siden", "1 måned siden", "2 måneder siden" } },
            { "nn",
                { "5 min sidan", "1 time sidan", "5 timar sidan", "1 dag sidan", "3 dagar sidan",
                    "1 veke sidan", "2 veker sidan", "1 månad sidan", "2 månader sidan" } },
            { "sv",
                { "för 5 min sedan", "för 1 timme sedan", "för 5 timmar sedan", "för 1 dag sedan",
                    "för 3 dagar sedan", "för 1 vecka sedan", "för 2 veckor sedan",
                    "för 1 månad sedan", "för 2 månader sedan" } },
        };
        // Minutes appear once, as the abbreviation has no plural; every larger unit has one span
        // for its singular and one for its plural. 90 minutes gives 1 hour and 61 days gives 2
        // months.
        const qint64 spans[9] = { 5 * m, 90 * m, 5 * h, d, 3 * d, 7 * d, 14 * d, 30 * d, 61 * d };
        const char *const spanNames[9] = { "5 min", "1 hour", "5 hours", "1 day", "3 days",
            "1 week", "2 weeks", "1 month", "2 months" };
        for (const auto &row : units) {
            for (int i = 0; i < 9; ++i) {
                QTest::addRow("%s %s", row.language, spanNames[i]) << QString::fromLatin1(
                    row.language) << spans[i] << QString::fromUtf8(row.texts[i]);
            }
        }
        // Under a minute too: German once said "Just now" beside "vor 1 Tag".
        const struct {
            const char *language;
            // English is left out here because the row "30 s" above already covers it.
            const char *text;
        } justNow[] = { { "da", "Lige nu" }, { "de", "Gerade eben" }, { "fi", "Juuri nyt" },
            { "nb", "Akkurat nå" }, { "nn", "Akkurat no" }, { "sv", "Just nu" } };
        for (const auto &row : justNow) {
            QTest::addRow("%s under a minute", row.language)
                << QString::fromLatin1(row.language) << 30ll << QString::fromUtf8(row.text);
        }
    }
    void timeAgo()
    {
        QFETCH(QString, language);
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, expected);
        Localization::instance().setLanguageCode(language);
        // The leading colons matter: inside the class, the bare name would find this test method
        // instead of the function under test.
        const QString text = ::timeAgo(kNow.addSecs(-secondsAgo));
        Localization::instance().setLanguageCode(QStringLiteral("en"));
        QCOMPARE(text, expected);
    }

    void exceptionMessages_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backend message")
            << 400 << QByteArray(R"({"code":"ErrX","message":"Till is closed"})")
            << "Till is closed";
        // An empty message is still a message from the backend and is passed on as it is; only a
        // missing or non-text one falls back to our own words.
        QTest::newRow("empty backend message")
            << 400 << QByteArray(R"({"code":"ErrX","message":""})") << "";
        // No {code, message} to show: our own words with the status, never
        // the developer's "Got non-200 response code".
        const QString refused500 = t().backendRefusedRequest(500);
        QVERIFY(refused500.contains(QStringLiteral("500")));
        QVERIFY(!refused500.contains(QStringLiteral("non-200")));
        QTest::newRow("empty body") << 500 << QByteArray() << refused500;
        QTest::newRow("not JSON") << 500 << QByteArray("<html>") << refused500;
        QTest::newRow("code only") << 500 << QByteArray(R"({"code":"ErrX"})") << refused500;
        QTest::newRow("array") << 500 << QByteArray("[1]") << refused500;
        QTest::newRow("message not text")
            << 500 << QByteArray(R"({"code":"E","message":5})") << refused500;
        // A 400 as in the first row, yet with the fallback text: the body decides which words are
        // shown, not the status.
        QTest::newRow("a plain 400")
            << 400 << QByteArray("Bad Request") << t().backendRefusedRequest(400);
    }
    void exceptionMessages()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        auto *reporter = RecordingErrorReporter::install();
        // The ApiException sits inside another exception type and is then passed as an
        // exception_ptr, so its message has to be found through both layers.
        const VadiVoruDovAviviruvi error { ApiException(status, body) };
        QCOMPARE(exceptionMessage(std::make_exception_ptr(error)), expected);
        // A request the backend refused is shown to the user but never reported, whatever its body
        // looked like.
        QCOMPARE(reporter->reports.size(), 0);
        RecordingErrorReporter::uninstall();
    }

    // Being offline is an everyday condition, so these errors get a text for the user and leave
    // the reporter empty.
    void networkFailuresAreNotReported()
    {
        auto *reporter = RecordingErrorReporter::install();
        QCOMPARE(exceptionMessage(NoInternetConnectionException()),
            QStringLiteral("The device is not connected to the internet"));
        // The type says nothing about the network here; the error is recognised by its text alone.
        QCOMPARE(
            exceptionMessage(std::runtime_error("SocketException: Connection refused (errno 111)")),
            QStringLiteral("The device is not connected to the internet"));
        // Online, but the backend did not answer: the service is out of
        // reach, not the device's connection.
        QCOMPARE(exceptionMessage(BackendNoAnswerException()),
            QStringLiteral("No answer from the Zadu Dizeva service. The till checks again by "
                           "itself and takes the warning away once the service answers."));
        // The same error held in an exception_ptr must read the same as one passed directly.
        QCOMPARE(exceptionMessage(std::make_exception_ptr(BackendNoAnswerException())),
            t().backendNoAnswerMessage());
        // A silent backend counts as a network failure as well, although its text differs from the
        // one for a missing connection.
        QVERIFY(isNetworkFailureError(BackendNoAnswerException()));
        QCOMPARE(reporter->reports.size(), 0);
        RecordingErrorReporter::uninstall();
    }

    void unknownErrorsAreReportedEachTime()
    {
        auto *reporter = RecordingErrorReporter::install();
        const QString generic
            = QStringLiteral("Something went wrong. Try again later, or contact support.");
        QCOMPARE(exceptionMessage(InvalidDeviceTokenException()), generic);
        // An int can be thrown too. It has no what() to read, and still has to end in the generic
        // text and a report.
        QCOMPARE(exceptionMessage(std::make_exception_ptr(42)), generic);
        QCOMPARE(exceptionMessage(std::make_exception_ptr(InvalidDeviceTokenException())), generic);
        // Three calls make three reports, although the first and the last carry the same kind of
        // error: repeats are not merged.
        QCOMPARE(reporter->reports.size(), 3);
        // The technical wording goes to the report, while the user sees only the generic sentence.
        QCOMPARE(reporter->reports[0].description, QStringLiteral("Invalid device token"));
        QVERIFY(!reporter->reports[0].stackTrace.isEmpty());
        RecordingErrorReporter::uninstall();
    }
};

ZADU_TEST(TestFormatting)
#include "test_formatting.moc"
