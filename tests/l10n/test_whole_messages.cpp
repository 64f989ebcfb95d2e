// A text a screen shows is one catalogue message with its placeholders, so
// that each language orders and inflects its own words: words joined in the
// code and lower-cased read "Drucken (Receipt)", "vor 2 tage" or
// "(9 stk. auf lager)", and a German noun lowered after a word reads
// "Lieferung von auftrag". A Nordic or Finnish catalogue says nothing in
// English that is a word of its own language, and no language but English
// says a sentence in English.

#include "catalogues.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using Compose = std::function<QString(const AppLocalizations &)>;

// Pairs a label with a call that composes one message from fixed sample arguments. The rows of
// eachLanguageWordsTheWholeMessage_data() refer to entries by this label, so the two lists change
// together: a label there with no entry here fails its rows, and an entry here that no row names
// is never run.
const struct {
    // Looked up by exact text. It is a label, not necessarily the name of the method called:
    // "referenceLength 1" and "referenceLength 4" run the same method with different counts, so
    // each needs a label of its own.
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
            // The quantity is passed as finished text, so its comma stays in every language:
            // English is expected to read "(2,5 pcs in stock)".
            return c.reservationQuantityInStock(QStringLiteral("2,5"));
        } },
    { "deleteOrderNumber",
        [](const AppLocalizations &c) { return c.deleteOrderNumber(QStringLiteral("10231")); } },
    { "timeslotFromTime",
        [](const AppLocalizations &c) { return c.timeslotFromTime(QStringLiteral("10:00")); } },
    { "timeslotFromToTime",
        [](const AppLocalizations &c) {
            // Two different times, so that a catalogue that swaps its start and end placeholders
            // gives a wrong text instead of the expected one.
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
            // The count 1 asks for the singular, "Must be 1 digit", and the count 4 in the next
            // entry for the plural, "Must be 4 digits". Both are needed to see each form.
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
    { "serviceOrderEventStatusChanged",
        [](const AppLocalizations &c) {
            // Person, old status and new status are three distinct words, so a mixed-up
            // placeholder shows. They are arguments and not catalogue texts, which is why the
            // Norwegian status names stand unchanged in every language's expected sentence.
            return c.serviceOrderEventStatusChanged(
                QStringLiteral("Kari"), QStringLiteral("Mottatt"), QStringLiteral("Under arbeid"));
        } },
    { "serviceOrderEventRegistered",
        [](const AppLocalizations &c) {
            return c.serviceOrderEventRegistered(QStringLiteral("Kari"), QStringLiteral("Oslo"));
        } },
    { "serviceOrderEventAddedNote",
        [](const AppLocalizations &c) {
            return c.serviceOrderEventAddedNote(QStringLiteral("Kari"));
        } },
    { "deliveryOfOrder",
        [](const AppLocalizations &c) { return c.deliveryOfOrder(QStringLiteral("100110")); } },
    { "orderNote", [](const AppLocalizations &c) { return c.orderNote(); } },
    { "deliveryDeleteConfirmationText",
        [](const AppLocalizations &c) { return c.deliveryDeleteConfirmationText(); } },
    { "visibleNote", [](const AppLocalizations &c) { return c.visibleNote(); } },
    { "purchaseOrderCompleteConfirmationText",
        [](const AppLocalizations &c) {
            return c.purchaseOrderCompleteConfirmationText(QStringLiteral("1042"));
        } },
};

// Searches the table from the top and returns a copy of the first entry's call with that label. An
// unknown name gives an empty function, and calling that would throw, so the caller has to test
// the result first.
Compose composeNamed(const QByteArray &name)
{
    for (const auto &entry : kMessages) {
        // QByteArray compares its characters with the C string here, not two pointers, so a name
        // built elsewhere still matches.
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
    // The service history's phrases, and a compound joined with a hyphen.
    R"(t\(\)\.(changedStatusFrom|registeredServiceInStore|addedANote)\(\))",
    R"(t\(\)\.order\(\)\s*\+\s*(QLatin1Char\()?u?'-')",
};

// Texts the same as the English that are the language's own word too, or a
// code, name or unit every language writes alike; each with the languages
// it holds for. Anything else equal to the English is a key left
// untranslated.
const struct {
    // The key as it stands in the JSON catalogues. One entry per key: the lookup stops at the
    // first, so the languages of a second entry with the same key would not be seen.
    const char *key;
    // Language codes with exactly one space between them. The string is split at each space, so a
    // double space would yield an empty code, which everyAllowedEqualTextStillEqualsTheEnglish()
    // reports as stale.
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
    { "minuteAbbr", "da fi nb nn sv" },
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

// Tells whether a text equal to the English is accepted for this key in this language. With the
// entry "touchMode" for "da nb", the language "nb" gives true and "nn" gives false. A key that is
// not listed is refused for every language.
bool equalToEnglishAllowed(const QString &key, const QString &language)
{
    for (const auto &entry : kEqualToEnglish) {
        // The list is split before the search, so a code has to match a whole element and not just
        // some letters of the string.
        if (key == QLatin1String(entry.key))
            return QString::fromLatin1(entry.languages).split(u' ').contains(language);
    }
    return false;
}

// A catalogue entry's wording: its text, or its plural forms joined.
QString wordingOf(const QJsonValue &entry)
{
    // An entry is either a plain string or an object. A string and an object whose "text" holds
    // the same words give the same wording, so the two spellings of an entry can be compared with
    // each other.
    if (entry.isString())
        return entry.toString();
    const QJsonObject object = entry.toObject();
    if (object.contains(QStringLiteral("text")))
        return object.value(QStringLiteral("text")).toString();
    // With both forms in one string, a plural entry equals the English only if both forms do: "1
    // x|2 x" and "1 x|2 y" differ. A form that is absent counts as empty.
    return object.value(QStringLiteral("one")).toString() + u'|'
        + object.value(QStringLiteral("other")).toString();
}

// Returns the top-level object of one JSON file. A file that can't be opened, JSON that doesn't
// parse and a top level that is no object all give an empty object and no error, so callers must
// check for emptiness or too few keys, or a test could pass on nothing.
QJsonObject readCatalogueFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A catalogue entry's texts: the text, or each of its plural forms.
QStringList textsOf(const QJsonValue &entry)
{
    if (entry.isString())
        return { entry.toString() };
    const QJsonObject object = entry.toObject();
    QStringList texts;
    // Absent forms and values that are not strings are skipped, so a plain text gives one element
    // and an entry with "one" and "other" gives two. germanNounsLoweredIn() relies on that count.
    for (const char *form : { "text", "one", "other" }) {
        if (object.value(QLatin1String(form)).isString())
            texts << object.value(QLatin1String(form)).toString();
    }
    return texts;
}

// Each language's texts over every domain, by key.
QHash<QString, QStringList> catalogueTexts(const QString &language)
{
    QHash<QString, QStringList> texts;
    // Lists the folders directly under texts, one for each domain, without going deeper. A path
    // that doesn't exist yields no folders and so an empty result.
    QDirIterator domains(
        QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (domains.hasNext()) {
        // A domain that lacks this language's file adds nothing, because the reader returns an
        // empty object for it.
        const QJsonObject own
            = readCatalogueFile(domains.next() + u'/' + language + QStringLiteral(".json"));
        // Appends instead of assigning, so a key found in two domains keeps the texts of both.
        for (auto it = own.begin(); it != own.end(); ++it)
            texts[it.key()] << textsOf(it.value());
    }
    return texts;
}

// English words that no other language of the catalogue writes as a word
// of its own ("is" and "for" are Nordic words, "was" and "will" German
// ones): two of them in one text make it an English sentence.
const char *const kEnglishWords[] = { "the", "with", "already", "following", "exists", "exist",
    "please", "your", "cannot", "could", "which", "been", "should", "would", "there", "you", "are",
    "not", "and", "of", "this", "that" };

// Returns the listed English words found in a text, each one once and in lower case. For "The
// following customer(s) already exists with the vat number" that is the, following, already,
// exists and with: five words. Callers treat two or more as an English sentence.
QStringList englishWordsIn(const QString &text)
{
    // Static, so the pattern is compiled once and not again for every catalogue text.
    static const QRegularExpression word(QStringLiteral("\\w+"));
    QStringList found;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();) {
        const QString w = it.next().captured(0);
        // A repeated word counts once. Without this, a text with one listed word written twice
        // would reach the limit of two.
        if (found.contains(w))
            continue;
        for (const char *english : kEnglishWords) {
            if (w == QLatin1String(english))
                found << w;
        }
    }
    return found;
}

// German writes its nouns with a capital wherever they stand: a German
// text that another German text holds with its capital after a lower-case
// word ("Das Angebot wird in einen Auftrag umgewandelt") is a noun.
bool isGermanNoun(const QString &text, const QList<QStringList> &german)
{
    // The lookbehind wants a lower-case letter, a digit or a comma and then a space, which leaves
    // out a capital that is there only because a sentence starts. The lookahead refuses a letter,
    // digit or hyphen after the text: "Auftrag" is found in "in einen Auftrag umgewandelt" but not
    // in "eine Auftragsnotiz". The match is case-sensitive, since the capital is the evidence, and
    // the text is escaped so that its punctuation is taken literally.
    const QRegularExpression afterAWord(QStringLiteral("(?<=[\\p{Ll}\\d,] )")
        + QRegularExpression::escape(text) + QStringLiteral("(?![\\p{L}\\d-])"));
    for (const QStringList &texts : german) {
        for (const QString &t : texts) {
            if (afterAWord.match(t).hasMatch())
                return true;
        }
    }
    return false;
}

// The catalogue texts a source lowers (`t().order().toLower()`) that German
// words as a noun of its own: "Lieferung von auftrag 100110".
QStringList germanNounsLoweredIn(const QString &source, const QHash<QString, QStringList> &german)
{
    // The name is captured lazily with an optional underscore after it, so an accessor such as
    // delete_(), which can't carry the bare C++ keyword, gives the catalogue key "delete". The
    // word boundary keeps a longer function name that ends in t from matching.
    static const QRegularExpression lowered(
        QStringLiteral("\\bt\\(\\)\\.(\\w+?)_?\\(\\)\\.toLower\\(\\)"));
    // Every German text serves as evidence, whatever its key: the noun may be seen in mid-sentence
    // only in some other message.
    const QList<QStringList> all = german.values();
    QStringList found;
    for (auto it = lowered.globalMatch(source); it.hasNext();) {
        const QString key = it.next().captured(1);
        const QStringList own = german.value(key);
        // Only a key with exactly one German text is judged. A key that German doesn't word has
        // none, and a plural entry has two. Testing for a known key before isGermanNoun() saves a
        // second search through the whole catalogue.
        if (own.size() == 1 && !found.contains(key) && isGermanNoun(own.constFirst(), all))
            found << key;
    }
    return found;
}

} // namespace

// Checks the wording of messages in two ways: by composing them through the catalogue objects, and
// by scanning the JSON catalogues and the sources under PROJECT_SOURCE_DIR as text. The slots
// share no state and can run in any order. Qt Test calls a slot whose name ends in _data first and
// then runs its partner once for each row. The scanning slots collect every finding in a list
// before they verify that it is empty, so one failure shows them all.
class TestWholeMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Crosses each message with the seven languages, so a failure names one pair, such as "fi
    // deliveryOfOrder", and the other pairs still run.
    void eachLanguageWordsTheWholeMessage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("expected");
        const struct {
            // Has to equal a label in kMessages, letter for letter.
            const char *message;
            // The position decides the language, because the loop below pairs texts[i] with
            // allLanguages[i]. A row with fewer than seven texts still compiles: the rest are null
            // pointers, which become empty expected strings.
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
                { "Skal være 1 ciffer", "Must be 1 digit", "Must be 1 digit", "Oltava 1 numero",
                    "Må ha 1 siffer", "Må ha 1 siffer", "Måste vara 1 siffra" } },
            { "referenceRefused 4 digits",
                { "Skal være 4 cifre", "Must be 4 digits", "Must be 4 digits", "Oltava 4 numeroa",
                    "Må ha 4 siffer", "Må ha 4 siffer", "Måste vara 4 siffror" } },
            { "referenceRefused 4 letters",
                { "Skal være 4 bogstaver", "Must be 4 letters", "Must be 4 letters",
                    "Oltava 4 kirjainta", "Må ha 4 bokstaver", "Må ha 4 bokstavar",
                    "Måste vara 4 bokstäver" } },
            { "referenceRefused 1 character",
                { "Skal være 1 tegn", "Must be 1 character", "Must be 1 character",
                    "Oltava 1 merkki", "Må ha 1 tegn", "Må ha 1 teikn", "Måste vara 1 tecken" } },
            { "referenceRefused 4 characters",
                { "Skal være 4 tegn", "Must be 4 characters", "Must be 4 characters",
                    "Oltava 4 merkkiä", "Må ha 4 tegn", "Må ha 4 teikn", "Måste vara 4 tecken" } },
            { "referenceRefused 4 to 6 digits",
                { "Skal være 4–6 cifre", "Must be 4-6 digits", "Must be 4-6 digits",
                    "Oltava 4–6 numeroa", "Må ha 4–6 siffer", "Må ha 4–6 siffer",
                    "Måste vara 4–6 siffror" } },
            // The service history's lines: German puts the verb last.
            { "serviceOrderEventStatusChanged",
                { "Kari ændrede status fra Mottatt til Under arbeid",
                    "Kari hat den Status von Mottatt auf Under arbeid geändert",
                    "Kari changed status from Mottatt to Under arbeid",
                    "Kari muutti tilan tilasta Mottatt tilaan Under arbeid",
                    "Kari endret status fra Mottatt til Under arbeid",
                    "Kari endra status frå Mottatt til Under arbeid",
                    "Kari ändrade status från Mottatt till Under arbeid" } },
            { "serviceOrderEventRegistered",
                { "Kari registrerede service i butik Oslo",
                    "Kari hat den Serviceauftrag in der Filiale Oslo angelegt",
                    "Kari registered service in store Oslo", "Kari kirjasi huollon myymälässä Oslo",
                    "Kari registrerte service i butikk Oslo",
                    "Kari registrerte service i butikk Oslo",
                    "Kari registrerade service i butik Oslo" } },
            { "serviceOrderEventAddedNote",
                { "Kari tilføjede et notat", "Kari hat eine Notiz hinzugefügt", "Kari added a note",
                    "Kari lisäsi muistiinpanon", "Kari la til et notat", "Kari la til eit notat",
                    "Kari lade till en anteckning" } },
            // German keeps the capital of its noun after a word.
            { "deliveryOfOrder",
                { "Levering af ordre 100110", "Lieferung zu Auftrag 100110",
                    "Delivery of order 100110", "Tilauksen 100110 toimitus",
                    "Levering av ordre 100110", "Levering av ordre 100110",
                    "Leverans av order 100110" } },
            { "deliveryDeleteConfirmationText",
                { "Slet levering?", "Lieferung löschen?", "Delete delivery?",
                    "Poistetaanko toimitus?", "Slett levering?", "Slett levering?",
                    "Radera leverans?" } },
            { "visibleNote",
                { "Synligt notat", "Sichtbare Notiz", "Visible note", "Näkyvä muistiinpano",
                    "Synlig notat", "Synleg notat", "Synlig anteckning" } },
            { "purchaseOrderCompleteConfirmationText",
                { "Fuldfør indkøbsordre 1042", "Bestellung 1042 abschließen",
                    "Complete purchase order 1042", "Merkitse ostotilaus 1042 valmiiksi",
                    "Fullfør innkjøpsordre 1042", "Fullfør innkjøpsordre 1042",
                    "Slutför inköpsorder 1042" } },
            // One compound word, never "Auftrag-notiz".
            { "orderNote",
                { "Ordrenote", "Auftragsnotiz", "Order note", "Tilauksen muistiinpano",
                    "Ordrenotat", "Ordrenotat", "Ordernotering" } },
        };
        for (const auto &row : rows) {
            for (int i = 0; i < 7; ++i) {
                // Values are streamed in the order the columns were added. The expected text is
                // decoded as UTF-8 because it holds letters such as "ä" and "å", while the
                // language codes are plain ASCII.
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
        // QVERIFY leaves the slot when it fails, so an unknown label ends here as a failed row and
        // the empty function is never called.
        QVERIFY(compose);
        const auto catalogue = catalogueFor(language);
        // Checked before the catalogue is dereferenced two lines down.
        QVERIFY(catalogue);
        QCOMPARE(compose(*catalogue), expected);
    }

    // Searches the raw text of every .cpp and .h file under src for the joins in
    // kJoinedWordPatterns. Comments are searched too, so a comment there that quotes such a join
    // also fails the test. This file lies under tests, so its own patterns and sample texts are
    // not read.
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
            // Each run of spaces and line breaks becomes one space, so a join spread over several
            // lines is reported as a single line.
            const QString text = QString::fromUtf8(file.readAll()).simplified();
            for (const auto &pattern : patterns) {
                // Takes the first match of a pattern in a file. A file with the same join twice is
                // listed once for it, and the second appears only after the first is gone.
                const auto match = pattern.match(text);
                if (match.hasMatch())
                    found << file.fileName() + QStringLiteral(": ") + match.captured(0);
            }
        }
        // A wrong source path would give no files and therefore no findings. This floor makes that
        // case fail instead of passing.
        QVERIFY(read > 100);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // German falls back to the English of a key it does not word itself,
    // and a text it words itself may still be left in English.
    void noOtherLanguageSaysASentenceInEnglish()
    {
        QStringList english;
        // German is included here, unlike in noNordicOrFinnishTextIsLeftInEnglish(). Only the
        // texts in its own files are read, so a key that falls back to English isn't reported.
        for (const char *language : { "da", "de", "fi", "nb", "nn", "sv" }) {
            const auto texts = catalogueTexts(QString::fromLatin1(language));
            // Files that are missing or can't be read count as empty, so without this floor a
            // language with no texts at all would pass.
            QVERIFY(texts.size() > 100);
            for (auto it = texts.begin(); it != texts.end(); ++it) {
                for (const QString &text : it.value()) {
                    // One listed word is tolerated, since a short text can hold one by chance or
                    // as part of a name. "Info about the order" has only "the" and passes. The
                    // same limit stands in theChecksFindWhatTheyAreFor(), and the two have to
                    // change together.
                    if (englishWordsIn(text).size() >= 2)
                        english << QString::fromLatin1(language) + u' ' + it.key()
                                + QStringLiteral(": ") + text;
                }
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
    }

    void noScreenLowersAGermanNoun()
    {
        // Read once before the loop, as every source file is judged against the same German texts.
        const auto german = catalogueTexts(QStringLiteral("de"));
        QStringList found;
        QDirIterator files(QStringLiteral(PROJECT_SOURCE_DIR "/src"),
            { QStringLiteral("*.cpp"), QStringLiteral("*.h") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            // The result holds catalogue keys, not the code found, so the failure line reads as a
            // file followed by keys such as "order, note".
            const QStringList keys
                = germanNounsLoweredIn(QString::fromUtf8(file.readAll()), german);
            if (!keys.isEmpty())
                found << file.fileName() + QStringLiteral(": ") + keys.join(QStringLiteral(", "));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Each check against the texts it was written for, and what it lets be.
    void theChecksFindWhatTheyAreFor_data()
    {
        // Selects the check to run: "english", "noun" or "joined". The last column says whether
        // that check has to report the text, and the rows with false guard against a check that
        // reports too much.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("an English title in the German file")
            << "english"
            << "The following customer(s) already exists with the vat number" << true;
        QTest::newRow("German") << "english"
                                << "Möchten Sie den Kunden trotzdem anlegen?" << false;
        QTest::newRow("Bokmål") << "english"
                                << "Følgende kunde(r) finnes allerede med organisasjonsnummeret"
                                << false;
        // Two texts are lowered here, outOf and order. The row expects a finding because of order
        // alone: the row for a lowered preposition further down expects none for outOf.
        QTest::newRow("the delivery's header")
            << "noun"
            << "t().delivery() + QLatin1Char(' ') + t().outOf().toLower() + QLatin1Char(' ') + "
               "t().order().toLower() + QLatin1Char(' ')"
            << true;
        QTest::newRow("the order note")
            << "noun"
            << "t().order() + QLatin1Char('-') + t().note().toLower()" << true;
        QTest::newRow("a preposition lowered")
            << "noun"
            << "quantityText(a) + u' ' + t().outOf().toLower() + u' '" << false;
        QTest::newRow("a participle lowered") << "noun"
                                              << "t().reserved().toLower()" << false;
        // The phrase is wrapped in another call. The pattern looks only for the accessor itself,
        // so any use of it is reported, joined with a plus or not.
        QTest::newRow("the service history's status change")
            << "joined"
            << "text += normal(u' ' + continuing(t().changedStatusFrom()) + u' ')" << true;
        QTest::newRow("the service history's registration")
            << "joined"
            << "normal(u' ' + continuing(t().registeredServiceInStore()) + u' ')" << true;
        QTest::newRow("the order note joined")
            << "joined"
            << "{ .label = t().order() + QLatin1Char('-') + t().note().toLower()," << true;
        QTest::newRow("a whole message") << "joined"
                                         << "t().deliveryOfOrder(number)" << false;
    }
    void theChecksFindWhatTheyAreFor()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(bool, found);
        if (check == u"english") {
            QCOMPARE(englishWordsIn(text).size() >= 2, found);
        } else if (check == u"noun") {
            // Runs against the real German catalogue and not a sample, so the expected results of
            // the "noun" rows depend on its present texts. Rewording the German of order, note,
            // outOf or reserved can change them.
            QCOMPARE(
                !germanNounsLoweredIn(text, catalogueTexts(QStringLiteral("de"))).isEmpty(), found);
        } else {
            // One matching pattern is enough. A row therefore shows that the list as a whole
            // catches the text, not which pattern did.
            bool matched = false;
            for (const char *pattern : kJoinedWordPatterns)
                matched = matched
                    || QRegularExpression(QString::fromLatin1(pattern)).match(text).hasMatch();
            QCOMPARE(matched, found);
        }
    }

    // Compares each entry with the English entry of the same key in the same domain folder, and
    // reports those that are equal and not allowed by kEqualToEnglish. German is left out because
    // it may leave keys to the English.
    void noNordicOrFinnishTextIsLeftInEnglish()
    {
        QStringList left;
        QDirIterator domains(QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts"),
            QDir::Dirs | QDir::NoDotAndDotDot);
        int compared = 0;
        while (domains.hasNext()) {
            const QString folder = domains.next();
            const QJsonObject english = readCatalogueFile(folder + QStringLiteral("/en.json"));
            // Stricter than catalogueTexts(): each domain folder must have a non-empty English
            // file and, below, a non-empty file for each of the five languages. An empty one would
            // otherwise simply add no comparisons.
            QVERIFY2(!english.isEmpty(), qPrintable(folder));
            for (const char *language : { "da", "fi", "nb", "nn", "sv" }) {
                const QString code = QString::fromLatin1(language);
                const QJsonObject own
                    = readCatalogueFile(folder + u'/' + code + QStringLiteral(".json"));
                QVERIFY2(!own.isEmpty(), qPrintable(folder + u' ' + code));
                for (auto it = own.begin(); it != own.end(); ++it) {
                    // A key that English lacks has nothing to be compared with.
                    if (!english.contains(it.key()))
                        continue;
                    // Counts pairs of key and language, so a key worded in all five languages adds
                    // five. The floor after the loops uses this to prove that the comparison
                    // really took place.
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
        // Texts of all domains are gathered by key alone, because kEqualToEnglish names no domain.
        // If two domains hold the same key, the one read later replaces the earlier.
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
                // The test for the key comes first for a reason: a key removed from every
                // catalogue would give an empty string on both sides and pass as still equal. A
                // language that lacks the key, or whose code is not among the five read above,
                // gives an empty text and so counts as stale when the English has words.
                if (!englishOf.contains(key) || ownOf[language].value(key) != englishOf[key])
                    stale << language + u' ' + key;
            }
        }
        QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u'\n')));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated meta-object code has to be
// included after it, which the .moc line below does.
ZADU_TEST(TestWholeMessages)
#include "test_whole_messages.moc"
