// The catalogue's English must read as the reference texts quote it. The
// quotes are kept in quoted_english.tsv beside this file (written by
// `l10n_quotes extract`); where the catalogue reads otherwise on purpose, the
// difference and its reason are in quoted_english_accepted.tsv.

#include "test_paths.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using QuoteToolFiles = QMap<QString, QByteArray>;

// The initial -1 is neither of the exit codes the tests expect, 0 and 1.
struct QuoteToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool to its end and collects both output streams, read as UTF-8. The wait has no time
// limit, so a tool that hangs holds up the test.
QuoteToolRun runQuoteTool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral(L10N_QUOTES_PATH), args);
    tool.waitForFinished(-1);
    QuoteToolRun run;
    // After a crash QProcess's exit code means nothing, so -1 takes its place and cannot pass for
    // a result of the comparison.
    run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

// The keys are paths relative to the temporary folder, the values the exact bytes to write.
void writeQuoteToolFiles(const QTemporaryDir &dir, const QuoteToolFiles &files)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = dir.filePath(it.key());
        // QFile does not create folders, so parents such as texts/shell are made first; mkpath()
        // also succeeds when they already exist.
        QDir().mkpath(QFileInfo(path).path());
        // Declared inside the loop so that each file is closed, and its content written out,
        // before the tool is started on the folder.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

// A small catalogue: a plain text, a message with a placeholder, a text of
// two paragraphs and an alias.
QuoteToolFiles smallEnglishCatalogue()
{
    // In the raw strings \n stays as two characters, which the JSON reader turns into a line
    // break. The alias makes "closeLabel" read as "close", that is "Close".
    return {
        { QStringLiteral("texts/aliases.json"), R"({"closeLabel": {"of": "close"}})" },
        { QStringLiteral("texts/shell/en.json"),
            R"({"close": "Close", "open": "Open",
             "onlyFrom": {"args": ["name: String"], "text": "Only from {name}"},
             "recalculate": "Prices changed.\n\nRecalculate?"})" },
    };
}

} // namespace

class TestQuotedEnglish : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueReadsTheQuotedEnglish()
    {
        const QString here = QStringLiteral(TEST_SOURCE_DIR);
        const QuoteToolRun run = runQuoteTool(
            { QStringLiteral("compare"), here + QStringLiteral("/quoted_english.tsv"),
                QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts"),
                here + QStringLiteral("/quoted_english_accepted.tsv") });
        // The tool's output becomes the failure message, so a failing run names the texts that
        // differ.
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    }

    // Run with ZADU_REFERENCE_TEXTS naming the folder of the reference texts.
    void quotedFileIsCurrent()
    {
        // An unset variable gives an empty string, which skips the test just as a folder that does
        // not exist does.
        const QString reference = qEnvironmentVariable("ZADU_REFERENCE_TEXTS");
        if (reference.isEmpty() || !QDir(reference).exists())
            QSKIP("ZADU_REFERENCE_TEXTS names no folder of reference texts; the kept "
                  "quoted_english.tsv is checked as it stands");
        const QuoteToolRun run = runQuoteTool({ QStringLiteral("extract"), reference,
            QStringLiteral(PROJECT_SOURCE_DIR "/src/l10n/texts") });
        QCOMPARE(run.exitCode, 0);
        QFile kept(QStringLiteral(TEST_SOURCE_DIR "/quoted_english.tsv"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The whole text is compared, so the order of the lines counts as well as their content.
        QCOMPARE(run.out, QString::fromUtf8(kept.readAll()));
    }

    void extractsEachQuotingForm()
    {
        QTemporaryDir dir;
        QuoteToolFiles files = smallEnglishCatalogue();
        // Five quotes should come out: a key before or after its quote, two rows of the table
        // headed "English text", and the two-paragraph text. The list with two keys and two
        // quotes, the wire forms, the key unknown to the catalogue and the table headed "Label"
        // must add nothing.
        files.insert(QStringLiteral("reference/a.md"),
            "The button `close` (\"Close now\") and \"Open it\" (`open`, in blue).\n"
            "A list `close`, `open` (\"X\", \"Y\") says not whose is which.\n"
            "Wire forms: `open` (\"OPEN\"), `close` (\"close\"), `open` (\"openAt\").\n"
            "Unknown keys: `nothing` (\"Nothing\").\n"
            "\n"
            "| Key | English text | Where |\n"
            "|---|---|---|\n"
            "| `closeLabel` | \"Shut\" | the bar |\n"
            "| `onlyFrom` | \"Only from \" + the name | a switch |\n"
            "\n"
            "| Member | Label |\n"
            "|---|---|\n"
            "| `open` | \"Not a catalogue text\" |\n"
            "Two lines: `recalculate` (\"Prices changed.\\n\\nRecalculate?\").\n");
        writeQuoteToolFiles(dir, files);
        const QuoteToolRun run = runQuoteTool({ QStringLiteral("extract"),
            dir.filePath(QStringLiteral("reference")), dir.filePath(QStringLiteral("texts")) });
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        // The lines come sorted by key, not in the order of the text, and a line break inside a
        // quote stays written as \n, so each quote keeps to one line.
        QCOMPARE(run.out,
            QStringLiteral("close\tClose now\n"
                           "closeLabel\tShut\n"
                           "onlyFrom\tOnly from \n"
                           "open\tOpen it\n"
                           "recalculate\tPrices changed.\\n\\nRecalculate?\n"));
    }

    void comparesWithTheCatalogue_data()
    {
        QTest::addColumn<QByteArray>("quoted");
        QTest::addColumn<QByteArray>("accepted");
        // Holds the tool's complete expected output; empty means that nothing is at fault.
        QTest::addColumn<QString>("faults");

        QTest::newRow("same texts")
            << QByteArray("close\tClose\ncloseLabel\tClose\n") << QByteArray() << QString();
        // The catalogue reads "Only from {name}". Both the part before the placeholder and the
        // text with a differently named placeholder count as the same.
        QTest::newRow("a message quoted without its placeholder")
            << QByteArray("onlyFrom\tOnly from \nonlyFrom\tOnly from {supplier}\n") << QByteArray()
            << QString();
        QTest::newRow("a text quoted by its first paragraph")
            << QByteArray("recalculate\tPrices changed.\n") << QByteArray() << QString();
        QTest::newRow("a differing text")
            << QByteArray("close\tClose it\n") << QByteArray()
            << QStringLiteral("close: reads \"Close\", quoted as \"Close it\"\n");
        // One line break against the catalogue's two is a difference; only a quote that stops
        // after the first paragraph is let through, as in the row above.
        QTest::newRow("a line break kept in the comparison")
            << QByteArray("recalculate\tPrices changed.\\nRecalculate?\n") << QByteArray()
            << QStringLiteral("recalculate: reads \"Prices changed.\\n\\nRecalculate?\", "
                              "quoted as \"Prices changed.\\nRecalculate?\"\n");
        QTest::newRow("a quoted key the catalogue lost")
            << QByteArray("shut\tShut\n") << QByteArray()
            << QStringLiteral("shut: quoted as \"Shut\", not in the catalogue\n");
        QTest::newRow("an accepted difference")
            << QByteArray("close\tClose it\n")
            << QByteArray("close\tClose it\tthe quote names the dialog, not the button\n")
            << QString();
        // The quote now equals the catalogue, so the accepted entry has nothing left to excuse and
        // is itself reported. This keeps the accepted list from gathering stale entries.
        QTest::newRow("an accepted difference that no longer occurs")
            << QByteArray("close\tClose\n") << QByteArray("close\tClose\tonce it read otherwise\n")
            << QStringLiteral("close: accepted difference \"Close\" no longer occurs\n");
        // A reason of blanks counts as none. The entry then excuses nothing, so two faults come
        // out: the entry itself and the difference it was meant to cover.
        QTest::newRow("an accepted difference without a reason")
            << QByteArray("close\tClose it\n") << QByteArray("close\tClose it\t \n")
            << QStringLiteral("accepted difference without a reason: close\tClose it\t \n"
                              "close: reads \"Close\", quoted as \"Close it\"\n");
    }

    void comparesWithTheCatalogue()
    {
        QFETCH(QByteArray, quoted);
        QFETCH(QByteArray, accepted);
        QFETCH(QString, faults);
        QTemporaryDir dir;
        QuoteToolFiles files = smallEnglishCatalogue();
        files.insert(QStringLiteral("quoted.tsv"), quoted);
        files.insert(QStringLiteral("accepted.tsv"), accepted);
        writeQuoteToolFiles(dir, files);
        const QuoteToolRun run = runQuoteTool({ QStringLiteral("compare"),
            dir.filePath(QStringLiteral("quoted.tsv")), dir.filePath(QStringLiteral("texts")),
            dir.filePath(QStringLiteral("accepted.tsv")) });
        // Compared before the exit code, so that a failure shows the differing output first.
        QCOMPARE(run.out, faults);
        // The exit code must agree with the output: 0 without faults, 1 with any. A crash, given
        // as -1, fits neither.
        QCOMPARE(run.exitCode, faults.isEmpty() ? 0 : 1);
    }
};

ZADU_TEST(TestQuotedEnglish)
#include "test_quoted_english.moc"
