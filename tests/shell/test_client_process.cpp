// The client as a till's set-up meets it: the executable run as a process,
// and the tree its install rules give.

#include "test_registry.h"
#include "ui/fields/phone_rules_loader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString clientPath()
{
    return qEnvironmentVariable("ZADU_CLIENT");
}

// An environment with no display at all and a home of its own: a start of
// the window would fail there, and nothing of the developer's settings is read.
QProcessEnvironment bareEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    return environment;
}

} // namespace

class TestClientProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(clientPath()).isExecutable(), qPrintable(clientPath()));
    }

    void helpAndVersionAnswerWithoutAWindow_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("saying");
        // The version, the build number and the stage, as a package check reads them.
        const QString version = QStringLiteral(R"(^zadu-dizeva \d+\.\d+\.\d+ \(build \w+, \w+\)$)");
        QTest::newRow("--version") << clientPath() << u"--version"_qs << QStringList { version };
        QTest::newRow("-v") << clientPath() << u"-v"_qs << QStringList { version };
        const QStringList help { u"--version"_qs, u"--help"_qs, u"-platform"_qs,
            u"ZADU_PRODUCTION_URL"_qs, u"backend/productionUrl"_qs, u"QT_LOGGING_RULES"_qs };
        QTest::newRow("--help") << clientPath() << u"--help"_qs << help;
        QTest::newRow("-h") << clientPath() << u"-h"_qs << help;
    }
    void helpAndVersionAnswerWithoutAWindow()
    {
        QFETCH(QString, program);
        QFETCH(QString, option);
        QFETCH(QStringList, saying);
        QTemporaryDir home;
        QProcess client;
        client.setProcessEnvironment(bareEnvironment(home.path()));
        client.start(program, { option });
        QVERIFY(client.waitForFinished(120000));
        const QString out = QString::fromUtf8(client.readAllStandardOutput());
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        for (const QString &text : saying) {
            const bool found = text.startsWith(u'^')
                ? QRegularExpression(text, QRegularExpression::MultilineOption)
                      .match(out)
                      .hasMatch()
                : out.contains(text);
            QVERIFY2(found, qPrintable(text + u" not in: "_qs + out));
        }
        // Nothing was started that needed a display or the settings.
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("config/Zadu"))));
    }

    // The developers' lines stay out of a till's log unless the logging
    // rules ask for them.
    void debugLinesOnlyWhenAskedFor_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("debugLines");
        QTest::newRow("by default") << QString() << false;
        QTest::newRow("zadu.*.debug=true") << u"zadu.*.debug=true"_qs << true;
        QTest::newRow("one area") << u"zadu.device.*.debug=true"_qs << true;
    }
    void debugLinesOnlyWhenAskedFor()
    {
        QFETCH(QString, rules);
        QFETCH(bool, debugLines);
        QTemporaryDir home;
        auto environment = bareEnvironment(home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"),
            QStringLiteral("%{type} %{category}: %{message}"));
        environment.insert(
            QStringLiteral("ZADU_PRODUCTION_URL"), QStringLiteral("http://127.0.0.1:9"));
        if (rules.isEmpty())
            environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        else
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        QProcess client;
        client.setProcessEnvironment(environment);
        QString log;
        connect(&client, &QProcess::readyReadStandardError,
            [&] { log += QString::fromUtf8(client.readAllStandardError()); });
        client.start(clientPath(), {});
        // The last line of the start-up (an info line, always written): the
        // device manager's start, which writes debug lines, is done by then.
        QTRY_VERIFY_WITH_TIMEOUT(log.contains(u"Error reporting is off"), 120000);
        client.kill();
        client.waitForFinished();
        QCOMPARE(log.contains(u"debug zadu.device.manager: init()"), debugLines);
        if (!debugLines)
            QVERIFY2(!log.contains(u"debug "), qPrintable(log));
        // Every line of ours is under one scheme of names.
        static const QStringList kinds { u"debug"_qs, u"info"_qs, u"warning"_qs, u"critical"_qs };
        for (const QString &line : log.split(u'\n', Qt::SkipEmptyParts)) {
            if (!kinds.contains(line.section(u' ', 0, 0)))
                continue; // the rest of a message of several lines
            const QString category = line.section(u' ', 1, 1);
            if (category.startsWith(u"qt.") || category == u"default:")
                continue;
            QVERIFY2(category.startsWith(u"zadu."), qPrintable(line));
        }
    }

    // The install rules give a tree whose executable runs, with the entry
    // and icon a desktop finds.
    void theInstalledTreeRuns()
    {
        QTemporaryDir prefix;
        QProcess install;
        install.start(qEnvironmentVariable("ZADU_CMAKE"),
            { u"--install"_qs, qEnvironmentVariable("ZADU_BUILD_DIR"), u"--prefix"_qs,
                prefix.path() });
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        const QDir tree(prefix.path());
        QVERIFY(QFileInfo(tree.filePath(u"bin/zadu-dizeva"_qs)).isExecutable());
        QFile entry(tree.filePath(u"share/applications/zadu-dizeva.desktop"_qs));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        QVERIFY(text.contains("\nExec=zadu-dizeva\n"));
        QVERIFY(text.contains("\nIcon=zadu-dizeva\n"));
        QVERIFY(QFileInfo::exists(
            tree.filePath(u"share/icons/hicolor/scalable/apps/zadu-dizeva.svg"_qs)));
        // The phone module in a folder the installed client opens it from.
        const phone_rules::Loaded phone
            = phone_rules::loadFrom(phone_rules::moduleFolders(tree.filePath(u"bin"_qs)));
        QVERIFY2(phone.rules, qPrintable(phone.error));
        QVERIFY(phone.rules->isValidForRegion("41234567", "NO"));

        QTemporaryDir home;
        QProcess client;
        client.setProcessEnvironment(bareEnvironment(home.path()));
        client.start(tree.filePath(u"bin/zadu-dizeva"_qs), { u"--version"_qs });
        QVERIFY(client.waitForFinished(120000));
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(client.readAllStandardOutput().startsWith("zadu-dizeva "));
    }
};

ZADU_TEST(TestClientProcess)
#include "test_client_process.moc"
