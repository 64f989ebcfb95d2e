// The generator is the gate that keeps every language complete: these cases
// feed it a small catalogue with one fault each and expect it to refuse.

#include "test_paths.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using Files = QMap<QString, QByteArray>;

// The baseline that passes as it stands; each fault case changes one entry of it. en is the
// template, and de names en as its fallback, so de may hold timeAgo alone, while nb has no
// fallback and must carry all four keys. warning shows the one accepted way to leave an argument
// out of a text: listing it under unused. The alias tryAgain takes the text of retry, except in
// nb, which gives its own.
Files goodCatalogue()
{
    return {
        { QStringLiteral("languages.json"),
            R"({"languages": ["de", "en", "nb"], "template": "en", "fallback": {"de": "en"}})" },
        { QStringLiteral("aliases.json"),
            R"({"tryAgain": {"of": "retry", "nb": {"text": "Prøv på nytt"}}})" },
        { QStringLiteral("shell/en.json"),
            R"({"retry": "Try again",
             "timeAgo": {"args": ["phrase: String"], "text": "{phrase} ago"},
             "newCount": {"args": ["count: int", "countText: String"], "plural": "count",
                          "text": "{countText} new"},
             "warning": {"args": ["seconds: int"], "unused": ["seconds"], "text": "Soon"}})" },
        { QStringLiteral("shell/nb.json"),
            R"({"retry": "Prøv igjen", "timeAgo": "{phrase} siden",
             "newCount": {"one": "{countText} ny", "other": "{countText} nye"},
             "warning": "Snart"})" },
        { QStringLiteral("shell/de.json"), R"({"timeAgo": "vor {phrase}"})" },
    };
}

// Writes the catalogue to disk and runs the real generator on it as a child process, so the exit
// code and the messages are those a build would see. Whatever errors held before is replaced by
// the standard error of this run.
int runGenerator(const Files &files, QString *errors)
{
    // Removed with all its contents on return, the generated output included, so no run sees the
    // files of another.
    QTemporaryDir dir;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir.filePath(it.key());
        // QFile does not create folders, and keys such as shell/nb.json lie in one. For
        // languages.json the path is the temporary folder itself, which mkpath accepts as already
        // there.
        QDir().mkpath(QFileInfo(path).path());
        // Closed at the end of each pass, which flushes the text to disk before the generator
        // starts reading.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(it.value());
    }
    QProcess gen;
    gen.start(QStringLiteral(L10N_GEN_PATH),
        { QStringLiteral("--texts"), dir.path(), QStringLiteral("--out"),
            dir.filePath(QStringLiteral("out")) });
    gen.waitForFinished();
    *errors = QString::fromUtf8(gen.readAllStandardError());
    // A crash becomes -1, so it can pass neither for the 0 of an accepted catalogue nor for the 1
    // of a refusal.
    return gen.exitStatus() == QProcess::NormalExit ? gen.exitCode() : -1;
}

} // namespace

class TestCatalogueGenerator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void acceptsConsistentCatalogue()
    {
        QString errors;
        QCOMPARE(runGenerator(goodCatalogue(), &errors), 0);
        // Exit code 0 is not enough: a consistent catalogue must not draw a warning on standard
        // error either.
        QCOMPARE(errors, QString());
    }

    // Each row names one file to replace in the good catalogue, its new content, and a part of the
    // message the generator must print. A file name the baseline lacks is added to it.
    void refusesFaults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");

        // The replace cuts the retry entry out again, which leaves nb with three of the four
        // template keys.
        QTest::newRow("key missing in a language")
            << "shell/nb.json"
            << QByteArray(
                   R"({"retry": "Prøv igjen", "timeAgo": "{phrase} siden", "warning": "Snart",
                             "newCount": "{countText} nye"})")
                   .replace(R"("retry": "Prøv igjen", )", "")
            << "shell/nb.json: key retry is missing";
        // Empty content tells refusesFaults() to remove the file instead of writing an empty one.
        QTest::newRow("language file missing")
            << "shell/nb.json" << QByteArray() << "shell/nb.json: missing";
        QTest::newRow("placeholder that is no argument")
            << "shell/nb.json"
            << QByteArray(R"({"retry": "Prøv igjen", "timeAgo": "{frase} siden", "warning": "Snart",
                             "newCount": "{countText} nye"})")
            << "timeAgo (nb): placeholder {frase} is not an argument";
        QTest::newRow("argument left out of a text")
            << "shell/nb.json"
            << QByteArray(R"({"retry": "Prøv igjen", "timeAgo": "siden", "warning": "Snart",
                             "newCount": "{countText} nye"})")
            << "timeAgo (nb): argument phrase does not appear";
        // A partial de catalogue is accepted, so what is refused here is the misspelt key and not
        // the keys that are absent.
        QTest::newRow("key no template declares")
            << "shell/de.json" << QByteArray(R"({"retryy": "Nochmal"})")
            << "shell/de.json: retryy is not a key of this domain";
        QTest::newRow("alias of a missing key")
            << "aliases.json" << QByteArray(R"({"tryAgain": {"of": "retryAgain"}})")
            << "tryAgain is an alias of retryAgain, which is not a key";
        QTest::newRow("alias exception naming a missing key")
            << "aliases.json" << QByteArray(R"({"tryAgain": {"of": "retry", "de": "nope"}})")
            << "tryAgain (de) takes the text of nope, which is not a key";
        QTest::newRow("key defined in two domains")
            << "zother/en.json" << QByteArray(R"({"retry": "Again"})")
            << "retry is already defined in shell";
        // In the template only newCount names a plural argument; timeAgo has just phrase, so
        // nothing could choose between one and other.
        QTest::newRow("plural forms without a plural argument")
            << "shell/nb.json"
            << QByteArray(
                   R"({"retry": "Prøv igjen", "timeAgo": {"one": "{phrase}", "other": "{phrase}"},
                             "warning": "Snart", "newCount": "{countText} nye"})")
            << "timeAgo has plural forms but declares no plural argument";
        QTest::newRow("unknown argument type")
            << "shell/en.json"
            << QByteArray(
                   R"({"retry": "Try again", "timeAgo": {"args": ["phrase: Text"], "text": "{phrase}"},
                             "newCount": {"args": ["count: int", "countText: String"], "plural": "count", "text": "{countText}"},
                             "warning": {"args": ["seconds: int"], "unused": ["seconds"], "text": "Soon"}})")
            << "timeAgo: argument phrase has unknown type Text";
        QTest::newRow("broken JSON")
            << "shell/nb.json" << QByteArray(R"({"retry": )") << "shell/nb.json: not a JSON object";
    }

    void refusesFaults()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        // A fresh copy for each row, so the fault of one row never reaches the next.
        Files files = goodCatalogue();
        if (content.isEmpty())
            files.remove(file);
        else
            files[file] = content;
        QString errors;
        QCOMPARE(runGenerator(files, &errors), 1);
        // Only a part is compared, because one fault may draw further messages; the full output is
        // shown when the expected one is absent.
        QVERIFY2(errors.contains(expected), qPrintable(errors));
    }
};

ZADU_TEST(TestCatalogueGenerator)
#include "test_catalogue_generator.moc"
