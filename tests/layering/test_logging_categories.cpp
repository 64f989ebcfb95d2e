#include "coroutine_lambdas.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// Every line that logs to Qt's default category (qDebug, qInfo, qWarning,
// qCritical without a category) in the sources under the root, read with
// comments and literals blanked.
// Each source under the root as written and blanked, with its path from
// the root; the places the check names (path:line), sorted.
QStringList placesIn(const QString &srcRoot,
    const std::function<QList<qsizetype>(const QString &original, const QString &blanked)> &check)
{
    const QDir root(srcRoot);
    QStringList found;
    QDirIterator it(srcRoot, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString original = QString::fromUtf8(source.readAll());
        const QString text = coroutine_lambdas::blanked(original);
        for (const qsizetype at : check(original, text))
            found << file + u':' + QString::number(text.left(at).count(u'\n') + 1);
    }
    found.sort();
    return found;
}

QStringList linesToTheDefaultCategory(const QString &srcRoot)
{
    static const QRegularExpression unnamed(u"\\bq(Debug|Info|Warning|Critical)\\s*\\("_qs);
    return placesIn(srcRoot, [](const QString &, const QString &text) {
        QList<qsizetype> at;
        for (auto match = unnamed.globalMatch(text); match.hasNext();)
            at << match.next().capturedStart();
        return at;
    });
}

// Whether a string literal's text (between its quotes, as written) holds
// the escape \n.
bool holdsLineBreak(const QString &literal)
{
    for (qsizetype k = 0; k + 1 < literal.size(); ++k) {
        if (literal[k] != u'\\')
            continue;
        if (literal[k + 1] == u'n')
            return true;
        ++k; // the escaped character
    }
    return false;
}

// Every log statement whose message runs over more than one line: a string
// literal in it that holds a \n, a line break streamed or added to it, or
// endl. Each line after the first reaches stderr without the category
// (and the journal as a line of its own).
QStringList messagesOverSeveralLines(const QString &srcRoot)
{
    static const QRegularExpression logging(u"\\bq(C)?(Debug|Info|Warning|Critical)\\s*\\("_qs);
    static const QRegularExpression breakAdded(
        QString::fromLatin1(R"re((?:<<|\+)\s*[uUL]?'\\n')re"));
    static const QRegularExpression endl(u"\\bendl\\b"_qs);
    // Blanked, a semicolon in a literal or comment ends no statement, and
    // the quotes left are those that open and close the string literals.
    return placesIn(srcRoot, [](const QString &original, const QString &text) {
        QList<qsizetype> spreadAt;
        for (auto match = logging.globalMatch(text); match.hasNext();) {
            const qsizetype at = match.next().capturedStart();
            qsizetype end = text.indexOf(u';', at);
            end = end < 0 ? text.size() : end;
            bool spread = endl.match(text.mid(at, end - at)).hasMatch()
                || breakAdded.match(original.mid(at, end - at)).hasMatch();
            for (qsizetype open = text.indexOf(u'"', at); !spread && open >= 0 && open < end;) {
                const qsizetype close = text.indexOf(u'"', open + 1);
                if (close < 0 || close > end)
                    break;
                spread = holdsLineBreak(original.mid(open + 1, close - open - 1));
                open = text.indexOf(u'"', close + 1);
            }
            if (spread)
                spreadAt << at;
        }
        return spreadAt;
    });
}

} // namespace

class TestLoggingCategories : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A line in the default category cannot be turned on or off by area
    // (QT_LOGGING_RULES="zadu.<area>.*"), and the deployment guide lists
    // every area a till's log can hold: each line names its category.
    void everyLineNamesItsCategory()
    {
        const QStringList unnamed
            = linesToTheDefaultCategory(QStringLiteral(PROJECT_SOURCE_DIR "/src"));
        QVERIFY2(
            unnamed.isEmpty(), qPrintable(u"in the default category:\n"_qs + unnamed.join(u'\n')));
    }

    // The deployment guide promises a category on every line of the log.
    void everyMessageIsOneLine()
    {
        const QStringList spread
            = messagesOverSeveralLines(QStringLiteral(PROJECT_SOURCE_DIR "/src"));
        QVERIFY2(spread.isEmpty(), qPrintable(u"over several lines:\n"_qs + spread.join(u'\n')));
    }

    // What a store's IT reads to pick the lines of one area.
    void theDeploymentGuideListsEveryCategory()
    {
        QFile guide(QStringLiteral(PROJECT_SOURCE_DIR "/docs/DEPLOYING.md"));
        QVERIFY(guide.open(QIODevice::ReadOnly));
        const QString listed = QString::fromUtf8(guide.readAll());
        static const QRegularExpression defined(u"Q_LOGGING_CATEGORY\\(\\w+, \"([^\"]+)\""_qs);
        QStringList missing;
        QDirIterator it(QStringLiteral(PROJECT_SOURCE_DIR "/src"), { u"*.cpp"_qs }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile source(it.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            for (auto match = defined.globalMatch(QString::fromUtf8(source.readAll()));
                 match.hasNext();) {
                const QString name = match.next().captured(1);
                if (!listed.contains(u'`' + name + u'`') && !missing.contains(name))
                    missing << name;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"not in DEPLOYING.md: "_qs + missing.join(u", ")));
    }

    void findsPlantedLines()
    {
        QCOMPARE(linesToTheDefaultCategory(QStringLiteral(TEST_SOURCE_DIR "/fixtures/logging/src")),
            QStringList({ u"planted.cpp:10"_qs, u"planted.cpp:7"_qs, u"planted.cpp:8"_qs,
                u"planted.cpp:9"_qs }));
    }

    void findsPlantedMessagesOverSeveralLines()
    {
        QCOMPARE(messagesOverSeveralLines(QStringLiteral(TEST_SOURCE_DIR "/fixtures/logging/src")),
            QStringList({ u"several_lines.cpp:10"_qs, u"several_lines.cpp:11"_qs,
                u"several_lines.cpp:13"_qs, u"several_lines.cpp:14"_qs, u"several_lines.cpp:17"_qs,
                u"several_lines.cpp:7"_qs }));
    }
};

ZADU_TEST(TestLoggingCategories)
#include "test_logging_categories.moc"
