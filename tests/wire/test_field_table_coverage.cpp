// A field table that does not name every member of its record, once and in
// declaration order, stops the build: the fixture is compiled with the wire
// library's own compile command, once as it stands and once per faulty table.

#include "test_paths.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// The command that compiles one of the wire library's own files, from the
// build folder's compile_commands.json (the folder above the test runner).
// In a unity build the library's files are compiled in batches, so the
// command of one of its batch sources (same flags) serves as well.
QStringList wireCompileCommand(QString *directory)
{
    QDir dir(QCoreApplication::applicationDirPath());
    while (!dir.exists(QStringLiteral("compile_commands.json")) && dir.cdUp()) { }
    QFile file(dir.filePath(QStringLiteral("compile_commands.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        const QString source = object.value(u"file").toString();
        if (!source.endsWith(u"/src/wire/core/paging.cpp")
            && !source.contains(u"/CMakeFiles/wire.dir/Unity/unity_"))
            continue;
        *directory = object.value(u"directory").toString();
        return QProcess::splitCommand(object.value(u"command").toString());
    }
    return {};
}

// The same command checking the fixture's syntax and types only: no object
// file and no dependency file, so the build folder is left as it was.
QStringList fixtureCommand(QStringList command, const QString &source, const QString &caseName)
{
    QStringList out;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QString &arg = command.at(i);
        if (arg == u"-o" || arg == u"-MT" || arg == u"-MF") {
            ++i;
        } else if (arg == u"-c") {
            ++i;
            out << QStringLiteral("-fsyntax-only") << source;
        } else if (arg != u"-MD") {
            out << arg;
        }
    }
    if (!caseName.isEmpty())
        out << QStringLiteral("-DCASE_") + caseName;
    return out;
}

} // namespace

class TestFieldTableCoverage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableMustCoverItsRecord_data()
    {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("error"); // empty: builds
        QTest::newRow("every member once, in order") << QString() << QString();
        QTest::newRow("the last member left out")
            << "LEFT_OUT"
            << "field table of CoverageLine must name every member";
        QTest::newRow("a member named twice in place of another of its type")
            << "NAMED_TWICE"
            << "(duplicate member|redeclaration of) .*name";
        QTest::newRow("two members out of place")
            << "OUT_OF_PLACE"
            << "field table of CoverageLine must name every member";
        QTest::newRow("a group member left out")
            << "GROUP_LEFT_OUT"
            << "field table of CoverageGroup must name every member";
        QTest::newRow("a member beside the group left out")
            << "CARRIER_LEFT_OUT"
            << "field table of CoverageCarrier must name every member";
    }

    void tableMustCoverItsRecord()
    {
        QFETCH(QString, caseName);
        QFETCH(QString, error);
        QString directory;
        const QStringList command = wireCompileCommand(&directory);
        QVERIFY2(!command.isEmpty(), "no compile command for the wire library");
        const QStringList args = fixtureCommand(command,
            QStringLiteral(TEST_SOURCE_DIR "/fixtures/compile/field_table_coverage.cpp"), caseName);

        QProcess compiler;
        compiler.setWorkingDirectory(directory);
        compiler.setProcessChannelMode(QProcess::MergedChannels);
        compiler.start(args.first(), args.mid(1));
        QVERIFY(compiler.waitForFinished(-1));
        const QString output = QString::fromLocal8Bit(compiler.readAll());

        if (error.isEmpty()) {
            QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
                qPrintable(output));
        } else {
            QVERIFY2(compiler.exitCode() != 0, "the faulty table built");
            QVERIFY2(QRegularExpression(error).match(output).hasMatch(), qPrintable(output));
        }
    }
};

ZADU_TEST(TestFieldTableCoverage)
#include "test_field_table_coverage.moc"
