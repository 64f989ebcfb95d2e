// A text a screen shows is one catalogue message with its placeholders, so
// that each language orders and inflects its own words: words joined in the
// code and lower-cased read "Drucken (Receipt)", "vor 2 tage" or
// "(9 stk. auf lager)". And a Nordic or Finnish catalogue says nothing in
// English that is a word of its own language.

#include "catalogues.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using Compose = std::function<QString(const AppLocalizations &)>;

const struct {
    const char *name;
    Compose compose;
} kMessages[] = {
    { "printPickupLabel", [](const AppLocalizations &c) { return c.printPickupLabel(); } },
    { "printOnReceiptPrinter",
        [](const AppLocalizations &c) { return c.printOnReceiptPrinter(); } },
    { "sendingReceiptText", [](const AppLocalizations &c) { return c.sendingReceiptText(); } },
    { "sendingInvoiceText", [](const AppLocalizations &c) { return c.sendingInvoiceText(); } },
    { "paymentTicketChangeLabel",
        [](const AppLocalizations &c) { return c.paymentTicketChangeLabel(); } },
    { "reservationQuantityInStock",
        [](const AppLocalizations &c) {
            return c.reservationQuantityInStock(QStringLiteral("2,5"));
        } },
    { "deleteOrderNumber",
        [](const AppLocalizations &c) { return c.deleteOrderNumber(QStringLiteral("10231")); } },
    { "timeslotFromTime",
        [](const AppLocalizations &c) { return c.timeslotFromTime(QStringLiteral("10:00")); } },
    { "timeslotFromToTime",
        [](const AppLocalizations &c) {
            return c.timeslotFromToTime(QStringLiteral("10:00"), QStringLiteral("12:00"));
        } },
    { "referenceLength 1",
        [](const AppLocalizations &c) { return c.orderItemReferenceCharactersExact(1); } },
    { "referenceLength 4",
        [](const AppLocalizations &c) { return c.orderItemReferenceCharactersExact(4); } },
    { "referenceLength 4 to 6",
        [](const AppLocalizations &c) { return c.orderItemReferenceCharactersRange(4, 6); } },
    { "referenceRefused 1 digit",
        [](const AppLocalizations &c) {
            return c.invalidOrderItemReferenceNumbersExactLength(1);
        } },
    { "referenceRefused 4 digits",
        [](const AppLocalizations &c) {
            return c.invalidOrderItemReferenceNumbersExactLength(4);
        } },
    { "referenceRefused 4 letters",
        [](const AppLocalizations &c) {
            return c.invalidOrderItemReferenceLettersExactLength(4);
        } },
    { "referenceRefused 1 character",
        [](const AppLocalizations &c) {
            return c.invalidOrderItemReferenceAlphanumericExactLength(1);
        } },
    { "referenceRefused 4 characters",
        [](const AppLocalizations &c) {
            return c.invalidOrderItemReferenceAlphanumericExactLength(4);
        } },
    { "referenceRefused 4 to 6 digits",
        [](const AppLocalizations &c) { return c.invalidOrderItemReferenceNumbersLength(4, 6); } },
};

Compose composeNamed(const QByteArray &name)
{
    for (const auto &entry : kMessages) {
        if (name == entry.name)
            return entry.compose;
    }
    return {};
}

// The joins these messages replaced: a print caption or a delete question
// built from words, a lower-cased noun after a count, a time window from
// lower-cased prepositions.
const char *const kJoinedWordPatterns[] = {
    R"(t\(\)\.print\(\)\s*\+[^;]*t\(\)\.)",
    R"(t\(\)\.sending\(\)\s*\+)",
    R"(t\(\)\.pickupLabel\(\)\.toLower\(\))",
    R"(t\(\)\.pcs\(\)\.toLower\(\)\s*\+\s*[^;]*t\(\)\.inStock\(\))",
    R"(\+\s*t\(\)\.inStock\(\)\.toLower\(\);)",
    R"(t\(\)\.delete_\(\)\s*\+\s*[^;]*t\(\)\.order\(\)\.toLower\(\))",
    R"(t\(\)\.from\(\)\.toLower\(\)\s*\+\s*u' '\s*\+\s*toTimeString)",
    R"(t\(\)\.(minuteAbbr|hour|hours|day|days|week|weeks|month|months)\(\)\s*:)",
};

// Texts the same as the English that are the language's own word too, or a
// code, name or unit every language writes alike; each with the languages
// it holds for. Anything else equal to the English is a key left
// untranslated.
const struct {
    const char *key;
    const char *languages;
} kEqualToEnglish[] = {
    // Codes, names and units.
    { "cvc", "da fi nb nn sv" },
    { "uid", "da fi nb nn" },
    { "ean", "da fi nb nn sv" },
    { "gtin", "da fi nb nn sv" },
    { "pin", "da fi nb nn sv" },
    { "url", "da fi nb nn sv" },
    { "sms", "da fi nb nn sv" },
    { "minuteAbbr", "da nb nn sv" },
    { "paymentMethodAmountInputHelperTextPart2", "da fi nb nn sv" },
    { "giftcardOstrelLabel", "da fi nb nn sv" },
    { "giftcardPayExLabel", "da fi nb nn sv" },
    { "giftcardZaduLabel", "da fi nb nn sv" },
    { "twoInvoice", "da nb nn sv" },
    { "labelSizeENUM36x20", "da fi nb nn sv" },
    { "labelSizeENUM40x27", "da fi nb nn sv" },
    { "labelSizeENUM40x50", "da fi nb nn sv" },
    { "labelSizeENUM51x25", "da fi nb nn sv" },
    { "serviceOrderDownloadPdfFilename", "da nb nn sv" },
    // Words these languages write as English does.
    { "info", "da fi nb nn sv" },
    { "status", "da nb nn sv" },
    { "type", "da nb nn" },
    { "send", "da nb nn" },
    { "sendSms", "da nb nn" },
    { "service", "da nb nn sv" },
    { "customerTypePerson", "da nb nn sv" },
    { "media", "fi nb nn sv" },
    { "productGroupScopeSaleLabel", "da nb nn sv" },
    { "amountMustBeAtLeast", "da nb nn" },
    { "touchMode", "da nb" },
    { "information", "da sv" },
    { "feedbackDialogTitle", "da sv" },
    { "feedbackButtonLabel", "da" },
    { "email", "da" },
    { "menu", "da" },
    { "reference", "da" },
    { "scan", "da" },
    { "total", "da" },
    { "tillClosedCashReportDifferenceAmountLabel", "da" },
    { "purchaseOrderPasteStopButtonLabel", "da" },
    // Nynorsk's own word, as in "ordreline" on the same screens.
    { "line", "nn" },
    { "open", "nn" },
    { "orderStateOpen", "nn" },
    { "order", "sv" },
    { "rmaOrder", "sv" },
    { "downloadFileNameOrderPdf", "sv" },
};

bool equalToEnglishAllowed(const QString &key, const QString &language)
{
    for (const auto &entry : kEqualToEnglish) {
        if (key == QLatin1String(entry.key))
            return QString::fromLatin1(entry.languages).split(u' ').contains(language);
    }
    return false;
}

// A catalogue entry's wording: its text, or its plural forms joined.
QString wordingOf(const QJsonValue &entry)
{
    if (entry.isString())
        return entry.toString();
    const QJsonObject object = entry.toObject();
    if (object.contains(QStringLiteral("text")))
        return object.value(QStringLiteral("text")).toString();
    return object.value(QStringLiteral("one")).toString() + u'|'
        + object.value(QStringLiteral("other")).toString();
}

QJsonObject readCatalogueFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestWholeMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachLanguageWordsTheWholeMessage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("expected");
        const struct {
            const char *message;
            const char *texts[7]; // da, de, en, fi, nb, nn, sv
        } rows[] = {
            { "printPickupLabel",
                { "Udskriv afhentningsetiket", "Abholetikett drucken", "Print pickup label",
                    "Tulosta noutotarra", "Skriv ut henteetikett", "Skriv ut henteetikett",
                    "Skriv ut upphämtningsetikett" } },
            { "printOnReceiptPrinter",
                { "Udskriv (kvittering)", "Drucken (Quittung)", "Print (Receipt)",
                    "Tulosta (kuitti)", "Skriv ut (kvittering)", "Skriv ut (kvittering)",
                    "Skriv ut (kvitto)" } },
            { "sendingReceiptText",
                { "Sender kvittering", "Quittung wird gesendet", "Sending receipt",
                    "Lähetetään kuittia", "Sender kvittering", "Sender kvittering",
                    "Skickar kvitto" } },
            { "sendingInvoiceText",
                { "Sender faktura", "Rechnung wird gesendet", "Sending invoice",
                    "Lähetetään laskua", "Sender faktura", "Sender faktura", "Skickar faktura" } },
            { "paymentTicketChangeLabel",
                { "Byttepenge", "Rückgeld", "Back", "Vaihtoraha", "Tilbake", "Tilbake",
                    "Tillbaka" } },
            { "reservationQuantityInStock",
                { "(2,5 stk. på lager)", "(2,5 Stk. auf Lager)", "(2,5 pcs in stock)",
                    "(2,5 kpl varastossa)", "(2,5 stk. på lager)", "(2,5 stk. på lager)",
                    "(2,5 st. i lager)" } },
            { "deleteOrderNumber",
                { "Slet ordre 10231", "Auftrag 10231 löschen", "Delete order 10231",
                    "Poista tilaus 10231", "Slett ordre 10231", "Slett ordre 10231",
                    "Radera order 10231" } },
            { "timeslotFromTime",
                { "fra 10:00", "ab 10:00", "from 10:00", "klo 10:00 alkaen", "fra 10:00",
                    "frå 10:00", "från 10:00" } },
            { "timeslotFromToTime",
                { "fra 10:00 til 12:00", "von 10:00 bis 12:00", "from 10:00 to 12:00",
                    "klo 10:00–12:00", "fra 10:00 til 12:00", "frå 10:00 til 12:00",
                    "från 10:00 till 12:00" } },
            // German shows the reference dialog in English, its fallback.
            { "referenceLength 1",
                { "1 tegn", "1 character", "1 character", "1 merkki", "1 tegn", "1 teikn",
                    "1 tecken" } },
            { "referenceLength 4",
                { "4 tegn", "4 characters", "4 characters", "4 merkkiä", "4 tegn", "4 teikn",
                    "4 tecken" } },
            { "referenceLength 4 to 6",
                { "4–6 tegn", "4-6 characters", "4-6 characters", "4–6 merkkiä", "4–6 tegn",
                    "4–6 teikn", "4–6 tecken" } },
            // The reference's refusal names one length once, a range with a
            // dash (English as it stands, with its hyphen).
            { "referenceRefused 1 digit",
                { "Skal være 1 ciffer", "Must be 1 number", "Must be 1 number", "Oltava 1 numero",
                    "Må være 1 siffer", "Må vere 1 siffer", "Måste vara 1 siffra" } },
            { "referenceRefused 4 digits",
                { "Skal være 4 cifre", "Must be 4 numbers", "Must be 4 numbers", "Oltava 4 numeroa",
                    "Må være 4 siffer", "Må vere 4 siffer", "Måste vara 4 siffror" } },
            { "referenceRefused 4 letters",
                { "Skal være 4 bogstaver", "Must be 4 letters", "Must be 4 letters",
                    "Oltava 4 kirjainta", "Må være 4 bokstaver", "Må vere 4 bokstavar",
                    "Måste vara 4 bokstäver" } },
            { "referenceRefused 1 character",
                { "Skal være 1 tegn", "Must be 1 character", "Must be 1 character",
                    "Oltava 1 merkki", "Må være 1 tegn", "Må vere 1 teikn",
                    "Måste vara 1 tecken" } },
            { "referenceRefused 4 characters",
                { "Skal være 4 tegn", "Must be 4 characters", "Must be 4 characters",
                    "Oltava 4 merkkiä", "Må være 4 tegn", "Må vere 4 teikn",
                    "Måste vara 4 tecken" } },
            { "referenceRefused 4 to 6 digits",
                { "Skal være 4–6 cifre", "Must be 4-6 numbers", "Must be 4-6 numbers",
                    "Oltava 4–6 numeroa", "Må være 4–6 siffer", "Må vere 4–6 siffer",
                    "Måste vara 4–6 siffror" } },
        };
        for (const auto &row : rows) {
            for (int i = 0; i < 7; ++i) {
                QTest::addRow("%s %s", allLanguages[i], row.message) << QString::fromLatin1(
                    allLanguages[i]) << QByteArray(row.message) << QString::fromUtf8(row.texts[i]);
            }
        }
    }
    void eachLanguageWordsTheWholeMessage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, message);
        QFETCH(QString, expected);
        const Compose compose = composeNamed(message);
        QVERIFY(compose);
        const auto catalogue = catalogueFor(language);
        QVERIFY(catalogue);
        QCOMPARE(compose(*catalogue), expected);
    }

    void noScreenJoinsWordsOfTheseMessages()
    {
        QList<QRegularExpression> patterns;
        for (const char *pattern : kJoinedWordPatterns)
            patterns << QRegularExpression(QString::fromLatin1(pattern));
        QStringList found;
        QDirIterator files(QStringLiteral(PROJECT_SOURCE_DIR "/src"),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        int read = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            ++read;
            const QString text = QString::fromUtf8(file.readAll()).simplified();
            for (const auto &pattern : patterns) {
                const auto match = pattern.match(text);
                if (match.hasMatch())
                    found << file.fileName() + QStringLiteral(": ") + match.captured(0);
            }
        }
        QVERIFY(read > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void noNordicOrFinnishTextIsLeftInEnglish()
    {
        QStringList left;
        QDirIterator domains(QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts"),
            QDir::Dirs | QDir::NoDotAndDotDot);
        int compared = 0;
        while (domains.hasNext()) {
            const QString folder = domains.next();
            const QJsonObject english = readCatalogueFile(folder + QStringLiteral("/en.json"));
            QVERIFY2(!english.isEmpty(), qPrintable(folder));
            for (const char *language : { "da", "fi", "nb", "nn", "sv" }) {
                const QString code = QString::fromLatin1(language);
                const QJsonObject own
                    = readCatalogueFile(folder + u'/' + code + QStringLiteral(".json"));
                QVERIFY2(!own.isEmpty(), qPrintable(folder + u' ' + code));
                for (auto it = own.begin(); it != own.end(); ++it) {
                    if (!english.contains(it.key()))
                        continue;
                    ++compared;
                    if (wordingOf(it.value()) == wordingOf(english.value(it.key()))
                        && !equalToEnglishAllowed(it.key(), code))
                        left << code + u' ' + it.key() + QStringLiteral(": ")
                                + wordingOf(it.value());
                }
            }
        }
        QVERIFY(compared > 1000);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // An entry of the allow-list that no longer matches the English in a
    // language it names has been translated since: it leaves the list.
    void everyAllowedEqualTextStillEqualsTheEnglish()
    {
        QHash<QString, QString> englishOf;
        QHash<QString, QHash<QString, QString>> ownOf;
        QDirIterator domains(QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts"),
            QDir::Dirs | QDir::NoDotAndDotDot);
        while (domains.hasNext()) {
            const QString folder = domains.next();
            const QJsonObject english = readCatalogueFile(folder + QStringLiteral("/en.json"));
            for (auto it = english.begin(); it != english.end(); ++it)
                englishOf.insert(it.key(), wordingOf(it.value()));
            for (const char *language : { "da", "fi", "nb", "nn", "sv" }) {
                const QJsonObject own = readCatalogueFile(
                    folder + u'/' + QString::fromLatin1(language) + QStringLiteral(".json"));
                for (auto it = own.begin(); it != own.end(); ++it)
                    ownOf[QString::fromLatin1(language)].insert(it.key(), wordingOf(it.value()));
            }
        }
        QStringList stale;
        for (const auto &entry : kEqualToEnglish) {
            const QString key = QString::fromLatin1(entry.key);
            for (const QString &language : QString::fromLatin1(entry.languages).split(u' ')) {
                if (!englishOf.contains(key) || ownOf[language].value(key) != englishOf[key])
                    stale << language + u' ' + key;
            }
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u'\n')));
    }
};

ZADU_TEST(TestWholeMessages)
#include "test_whole_messages.moc"
