// Every domain of catalogue texts against its table: the quoted texts in
// their languages, the number of keys, getters and methods, the getters that
// German words itself, and the messages with their arguments.

#include "app_localizations.h"
#include "catalogues.h"
#include "test_paths.h"
#include "test_registry.h"
#include "text_tables.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// The domain's keys as English declares them.
QJsonObject englishTemplate(const TextDomain &domain)
{
    QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts/%1/en.json")
                   .arg(QLatin1StringView(domain.folder)));
    // A file that can't be opened and JSON that holds no object both end as an empty object.
    // keyCounts() turns that into a failure, so a wrong folder name shows up there.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Lets QTest carry the pointer in a data column and QFETCH read it back. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(const TextDomain *)

class TestTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quotedTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("expected");
        // All domains fill one table, so each function must stream language, key and expected text
        // in the order of the columns above.
        for (const TextDomain *domain : textDomains())
            domain->quotedTexts();
    }
    void quotedTexts()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, key);
        QFETCH(QString, expected);
        const auto catalogue = catalogueFor(language);
        QVERIFY2(catalogue, qPrintable(language));
        const auto text = getterText(*catalogue, key);
        // A key without a getter ends the row here, before the result is dereferenced.
        QVERIFY2(text, key.constData());
        QCOMPARE(*text, expected);
    }

    void keyCounts_data()
    {
        QTest::addColumn<const TextDomain *>("domain");
        for (const TextDomain *domain : textDomains())
            QTest::newRow(domain->folder) << domain;
    }
    // A key renamed, dropped or moved to another domain changes the counts.
    void keyCounts()
    {
        QFETCH(const TextDomain *, domain);
        const QJsonObject keys = englishTemplate(*domain);
        QVERIFY2(!keys.isEmpty(), domain->folder);
        int getters = 0;
        int methods = 0;
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            // Added keys stand in en.json but are left out of the domain's totals.
            if (domain->added.contains(it.key().toLatin1()))
                continue;
            // An object value marks a message with arguments, any other value a plain getter.
            if (it.value().isObject())
                ++methods;
            else
                ++getters;
        }
        // An alias has a getter but no key in en.json, so the loop above misses it. If it also had
        // a key it would be counted twice, which the second check rules out.
        for (const QByteArray &alias : domain->aliases) {
            QVERIFY2(getterText(AppLocalizationsEn(), alias), alias.constData());
            QVERIFY2(!keys.contains(QLatin1StringView(alias)), alias.constData());
            ++getters;
        }
        // A misspelt or outdated name here would exclude nothing, so each one must exist.
        for (const QByteArray &key : domain->added)
            QVERIFY2(keys.contains(QLatin1StringView(key)), key.constData());
        QCOMPARE(getters, domain->getters);
        QCOMPARE(methods, domain->methods);
        QCOMPARE(getters + methods, domain->keys);
    }

    void germanWording_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("ownText");
        for (const TextDomain *domain : textDomains()) {
            const QJsonObject keys = englishTemplate(*domain);
            // A listed message is compared in messages(), with its arguments.
            const auto isMessage = [&keys](const QByteArray &key) {
                // A name that en.json lacks is no object either. It gets a row and is looked up as
                // a getter.
                return keys.value(QLatin1StringView(key)).isObject();
            };
            // Keeps a listed key from getting a second row with the opposite expectation from the
            // rest rule below.
            QSet<QByteArray> listed;
            for (const QByteArray &key : domain->germanOwn) {
                listed.insert(key);
                if (!isMessage(key))
                    QTest::addRow("%s own %s", domain->folder, key.constData()) << key << true;
            }
            for (const QByteArray &key : domain->germanEnglish) {
                listed.insert(key);
                if (!isMessage(key))
                    QTest::addRow("%s English %s", domain->folder, key.constData()) << key << false;
            }
            // With Listed, keys in neither list get no row. Otherwise the remaining getters are
            // all expected to be own or all English.
            if (domain->germanRest == GermanRest::Listed)
                continue;
            for (auto it = keys.begin(); it != keys.end(); ++it) {
                const QByteArray key = it.key().toLatin1();
                if (it.value().isObject() || listed.contains(key))
                    continue; // messages are compared in messages()
                const bool own = domain->germanRest == GermanRest::Own;
                QTest::addRow("%s %s %s", domain->folder, own ? "own" : "English", key.constData())
                    << key << own;
            }
        }
    }
    void germanWording()
    {
        QFETCH(QByteArray, key);
        QFETCH(bool, ownText);
        const AppLocalizationsDe de;
        const AppLocalizationsEn en;
        const auto german = getterText(de, key);
        const auto english = getterText(en, key);
        QVERIFY2(german && english, key.constData());
        // An empty German text would differ from the English one and pass as its own wording.
        QVERIFY(!german->isEmpty());
        // Works both ways: an own text must differ, an English one must be identical. A German
        // word spelt like the English counts as English, as "Info" does.
        QCOMPARE(*german != *english, ownText);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // The domains call the messages while adding rows, so "actual" already holds the finished
        // string.
        for (const TextDomain *domain : textDomains())
            domain->messages();
    }
    void messages()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

ZADU_TEST(TestTexts)
#include "test_texts.moc"
