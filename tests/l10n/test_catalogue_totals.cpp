/*
 * Checks the built catalogues as a whole: how many keys there are, that every language yields its
 * own catalogue, and which texts are the same in all of them. The table of untranslated texts
 * drives two opposite checks, one that each listed key reads as given in every language, the other
 * that no key outside the table does so. A new key therefore changes the counts, and also needs a
 * table entry if its text is alike everywhere.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"

#include <QSet>

#include <memory>
#include <optional>

namespace {

// Codes, label sizes, a key label and scheme names that no language translates.
const struct {
    // Compared with the getter names, so a text that takes arguments cannot be listed here. A
    // misspelt key fails its rows in sameTextInEveryLanguage() instead of being skipped.
    const char *key;
    const char *text;
} sameEverywhere[] = {
    { "cvc", "CVC" },
    { "ean", "EAN" },
    { "gtin", "GTIN" },
    { "pin", "PIN" },
    { "sms", "SMS" },
    { "url", "URL" },
    { "info", "Info" },
    { "minuteAbbr", "min" },
    { "labelSizeENUM36x20", "36 x 20" },
    { "labelSizeENUM40x27", "40 x 27" },
    { "labelSizeENUM40x50", "40 x 50" },
    { "labelSizeENUM51x25", "51 x 25" },
    { "paymentMethodAmountInputHelperTextPart2", "ENTER" },
    { "giftcardOstrelLabel", "Ostrel" },
    { "giftcardPayExLabel", "PayEx" },
    { "giftcardZaduLabel", "Zadu" },
};

// A linear search over the getters; the index it returns is the one getterText() takes. A key that
// is a method, or no key at all, gives nullopt.
std::optional<int> getterIndex(const QByteArray &key)
{
    for (int i = 0; i < AppLocalizations::getterCount; ++i) {
        if (key == AppLocalizations::getterName(i))
            return i;
    }
    return std::nullopt;
}

} // namespace

class TestCatalogueTotals : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keyCounts();
    void everyLanguageHasItsCatalogue_data();
    void everyLanguageHasItsCatalogue();
    void sameTextInEveryLanguage_data();
    void sameTextInEveryLanguage();
    void noOtherKeyReadsTheSameEverywhere();
};

void TestCatalogueTotals::keyCounts()
{
    // Exact numbers, to be changed along with the catalogue: 1518 getters and 193 methods make
    // 1711 keys.
    QCOMPARE(AppLocalizations::getterCount, 1518);
    QCOMPARE(AppLocalizations::methodCount, 193);
    QCOMPARE(AppLocalizations::keyCount, 1711);

    // A key is a getter or a method, never both and never twice.
    QSet<QByteArray> names;
    for (int i = 0; i < AppLocalizations::getterCount; ++i)
        names.insert(AppLocalizations::getterName(i));
    for (int i = 0; i < AppLocalizations::methodCount; ++i)
        names.insert(AppLocalizations::methodName(i));
    // The set drops repeats, so a single name found twice, within one list or across both, would
    // leave 1710.
    QCOMPARE(names.size(), qsizetype(1711));
}

void TestCatalogueTotals::everyLanguageHasItsCatalogue_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : allLanguages)
        QTest::newRow(language) << language;
}

void TestCatalogueTotals::everyLanguageHasItsCatalogue()
{
    QFETCH(QString, language);
    const auto catalogue = catalogueFor(language);
    QVERIFY(catalogue);
    // Catches a language that is wired to the catalogue of another, which the null check alone
    // would let through.
    QCOMPARE(catalogue->localeName(), language);
}

void TestCatalogueTotals::sameTextInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");
    for (const auto &row : sameEverywhere) {
        // One row for each pair of language and key, so a failure names both, as in "nb cvc".
        for (const char *language : allLanguages)
            QTest::addRow("%s %s", language, row.key)
                << language << QByteArray(row.key) << row.text;
    }
}

void TestCatalogueTotals::sameTextInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    const auto index = getterIndex(key);
    // The index is dereferenced below, so an unknown key has to end the row here, with its name as
    // the message.
    QVERIFY2(index, key.constData());
    QCOMPARE(catalogueFor(language)->getterText(*index), expected);
}

void TestCatalogueTotals::noOtherKeyReadsTheSameEverywhere()
{
    std::vector<std::unique_ptr<AppLocalizations>> catalogues;
    for (const char *language : allLanguages)
        catalogues.push_back(catalogueFor(QString::fromLatin1(language)));
    QSet<QByteArray> expected;
    for (const auto &row : sameEverywhere)
        expected.insert(row.key);
    QSet<QByteArray> found;
    for (int i = 0; i < AppLocalizations::getterCount; ++i) {
        bool same = true;
        // Comparing with the first catalogue is enough: if all equal it, they equal each other.
        for (const auto &c : catalogues)
            same = same && c->getterText(i) == catalogues.front()->getterText(i);
        if (same)
            found.insert(AppLocalizations::getterName(i));
    }
    // Equal sets cut both ways: a text left untranslated everywhere turns up as an extra key, and
    // a listed key that has since been translated in some language is missing.
    QCOMPARE(found, expected);
}

ZADU_TEST(TestCatalogueTotals)
#include "test_catalogue_totals.moc"
