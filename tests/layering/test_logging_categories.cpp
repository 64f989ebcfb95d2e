#include "coroutine_lambdas.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Every line that logs to Qt's default category (qDebug, qInfo, qWarning,
// qCritical without a category) in the sources under the root, read with
// comments and literals blanked.
QStringList linesToTheDefaultCategory(const QString &srcRoot)
{
    static const QRegularExpression unnamed(u"\\bq(Debug|Info|Warning|Critical)\\s*\\("_qs);
    const QDir root(srcRoot);
    QStringList found;
    QDirIterator it(srcRoot, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = coroutine_lambdas::blanked(QString::fromUtf8(source.readAll()));
        for (auto match = unnamed.globalMatch(text); match.hasNext();) {
            const qsizetype at = match.next().capturedStart();
            found << file + u':' + QString::number(text.left(at).count(u'\n') + 1);
        }
    }
    found.sort();
    return found;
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
};

ZADU_TEST(TestLoggingCategories)
#include "test_logging_categories.moc"
