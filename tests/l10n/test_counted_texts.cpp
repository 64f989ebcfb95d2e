// A count and the noun it counts are one catalogue message with its plural
// forms: a screen that sets a number beside a separately translated noun
// reads "Löytyi 0 Tuotteet" in Finnish and "Funnet 1 produkter" in Bokmål.

#include "catalogues.h"
#include "l10n/formatting.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// Maps a name to the catalogue method that words it, so that test rows can carry plain names
// instead of member pointers. A message must be listed here before a row can use it.
const struct {
    const char *name;
    CountedMessage message;
} kCountedMessages[] = {
    { "foundProducts", &AppLocalizations::foundProducts },
    { "foundOrders", &AppLocalizations::foundOrders },
    { "foundInternalOrders", &AppLocalizations::foundInternalOrders },
    { "hideReceivedItems", &AppLocalizations::hideReceivedItems },
    { "hideCreditedItems", &AppLocalizations::hideCreditedItems },
    { "notifyCustomersCount", &AppLocalizations::notifyCustomersCount },
    { "selectedCount", &AppLocalizations::selectedCount },
    { "dayCount", &AppLocalizations::dayCount },
    { "deliveryCount", &AppLocalizations::deliveryCount },
    { "printPickupLabels", &AppLocalizations::printPickupLabels },
    { "receiveFromConfirmedDeliveries", &AppLocalizations::receiveFromConfirmedDeliveries },
    { "activePurchaseOrderCount", &AppLocalizations::activePurchaseOrderCount },
};

// An unlisted name gives a null pointer, which the caller has to check before calling through it.
CountedMessage countedMessageNamed(const QByteArray &name)
{
    for (const auto &entry : kCountedMessages) {
        if (name == entry.name)
            return entry.message;
    }
    return nullptr;
}

// The forms screens once built a counted sentence from: a number followed
// by a catalogue text, the "Found" word before a separate noun, and a
// singular or plural noun picked by comparing the count with one.
const char *const kCountBesideNounPatterns[] = {
    R"(QString::number\([^;]*\)\s*\+\s*(u' '|QStringLiteral\(" "\)|QLatin1Char\(' '\))\s*\+\s*t\(\)\.)",
    R"(t\(\)\.found\(\))",
    R"((\b[a-z]*[cC]ount|\bchosen|size\(\))\s*==\s*1\s*\?\s*t\(\)\.)",
};

} // namespace

class TestCountedTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows cover one, many and, in places, zero, because the languages differ in what the count
    // changes. In Finnish, zero takes the same form as many, "0 tuotetta" against "1 tuote", and
    // the participle bends with the noun, "vastaanotettu tuote" against "vastaanotettua tuotetta".
    // In Nynorsk, products read "produkt" even for five.
    void eachLanguageWordsTheCount_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        const struct {
            const char *language;
            const char *message;
            int count;
            const char *expected;
        } rows[] = {
            { "en", "foundProducts", 1, "Found 1 product" },
            { "en", "foundProducts", 0, "Found 0 products" },
            { "fi", "foundProducts", 0, "Löytyi 0 tuotetta" },
            { "fi", "foundProducts", 1, "Löytyi 1 tuote" },
            { "nb", "foundProducts", 1, "Fant 1 produkt" },
            { "nb", "foundProducts", 5, "Fant 5 produkter" },
            { "nn", "foundProducts", 5, "Fann 5 produkt" },
            { "da", "foundOrders", 2, "Fandt 2 ordrer" },
            { "sv", "foundOrders", 2, "Hittade 2 ordrar" },
            { "de", "foundOrders", 1, "1 Auftrag gefunden" },
            { "de", "foundOrders", 3, "3 Aufträge gefunden" },
            { "nb", "foundInternalOrders", 2, "Fant 2 interne bestillinger" },
            { "fi", "hideReceivedItems", 1, "Piilota 1 vastaanotettu tuote" },
            { "fi", "hideReceivedItems", 3, "Piilota 3 vastaanotettua tuotetta" },
            { "nb", "hideReceivedItems", 1, "Skjul 1 mottatt vare" },
            { "sv", "hideCreditedItems", 4, "Dölj 4 krediterade artiklar" },
            { "de", "hideCreditedItems", 1, "1 gutgeschriebenen Artikel ausblenden" },
            { "nn", "notifyCustomersCount", 3, "Varsle 3 kundar" },
            { "fi", "notifyCustomersCount", 3, "Ilmoita 3 asiakkaalle" },
            { "nb", "selectedCount", 1, "1 valgt" },
            { "nb", "selectedCount", 2, "2 valgte" },
            { "fi", "selectedCount", 2, "2 valittua" },
            { "en", "dayCount", 1, "1 day" },
            { "fi", "dayCount", 7, "7 päivää" },
            { "fi", "deliveryCount", 4, "4 toimitusta" },
            { "da", "deliveryCount", 1, "1 levering" },
            { "nb", "printPickupLabels", 1, "Skriv ut (1) henteetikett" },
            { "fi", "printPickupLabels", 2, "Tulosta (2) noutotarraa" },
            { "sv", "receiveFromConfirmedDeliveries", 1, "Ta emot\n(1 bekräftad leverans)" },
            { "fi", "activePurchaseOrderCount", 0, "0 aktiivista ostotilausta" },
            { "nn", "activePurchaseOrderCount", 1, "1 aktiv innkjøpsordre" },
        };
        for (const auto &row : rows) {
            // Language, message and count together keep the row names distinct, such as "fi
            // foundProducts 0". The expected texts hold letters outside ASCII and so are read as
            // UTF-8.
            QTest::addRow("%s %s %d", row.language, row.message, row.count)
                << QString::fromLatin1(row.language) << QByteArray(row.message) << row.count
                << QString::fromUtf8(row.expected);
        }
    }

    void eachLanguageWordsTheCount()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, message);
        QFETCH(int, count);
        QFETCH(QString, expected);
        const CountedMessage counted = countedMessageNamed(message);
        // A misspelt message name stops the row here; calling through a null member pointer would
        // be undefined.
        QVERIFY(counted);
        const auto catalogue = catalogueFor(language);
        // The count goes in twice: the number picks the plural form and the string is what gets
        // printed. For nb, 1 with "1" gives "Fant 1 produkt" and 5 with "5" gives "Fant 5
        // produkter". The call goes straight to the catalogue of the row, so the language of the
        // application is left alone.
        QCOMPARE((catalogue.get()->*counted)(count, QString::number(count)), expected);
    }

    // Digits are grouped in threes from the right, so 1234567 falls into 1, 234 and 567. The
    // smallest case that needs a separator is 1000; 999 has none.
    void countsAreGroupedAsAmounts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("below a thousand") << qint64(999) << "999";
        QTest::newRow("a thousand") << qint64(1000) << "1 000";
        QTest::newRow("millions") << qint64(1234567) << "1 234 567";
        QTest::newRow("negative") << qint64(-45000) << "-45 000";
        // The minus sign is not a digit: counting it as one would put a separator between the sign
        // and the 100.
        QTest::newRow("negative below a thousand") << qint64(-100) << "-100";
    }

    void countsAreGroupedAsAmounts()
    {
        QFETCH(qint64, count);
        QFETCH(QString, expected);
        QCOMPARE(formatCount(count), expected);
    }

    // Both sides read the current language through t(), so this holds whichever language is set.
    // What is checked is that countedText() passes the raw number for the choice of form and the
    // grouped text for display; 1 covers the singular, where grouping changes nothing.
    void countedTextPutsInTheGroupedCount()
    {
        QCOMPARE(countedText(&AppLocalizations::foundProducts, 12345),
            t().foundProducts(12345, QStringLiteral("12 345")));
        QCOMPARE(countedText(&AppLocalizations::foundProducts, 1),
            t().foundProducts(1, QStringLiteral("1")));
    }

    // Reads the project's own sources instead of running them, so a screen that builds such a
    // sentence is caught even if no test ever opens it. A comment or string that matches a pattern
    // counts as a hit too.
    void noScreenSetsACountBesideANoun()
    {
        // Built once, ahead of the walk over the files, since each pattern is tried on every one
        // of them.
        QList<QRegularExpression> patterns;
        for (const char *pattern : kCountBesideNounPatterns)
            patterns << QRegularExpression(QString::fromLatin1(pattern));
        QStringList found;
        QDirIterator files(QStringLiteral(PROJECT_SOURCE_DIR "/src"),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be read fails the test, as skipping it would leave its text
            // unchecked.
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            ++read;
            // Statements run over several lines: read them joined.
            const QString text = QString::fromUtf8(file.readAll()).simplified();
            for (const auto &pattern : patterns) {
                // Only the first hit of each pattern in a file is listed, so a second one shows up
                // once the first is gone.
                const auto match = pattern.match(text);
                if (match.hasMatch())
                    found << file.fileName() + QStringLiteral(": ") + match.captured(0);
            }
        }
        // With a wrong source path the walk would find nothing and the check below would pass on
        // an empty list. The floor of 100 files rules that out.
        QVERIFY(read > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

ZADU_TEST(TestCountedTexts)
#include "test_counted_texts.moc"
