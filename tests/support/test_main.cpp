#include "test_registry.h"

#include "ui/display/animations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace testing {

static QMap<QByteArray, TestFactory> &registry()
{
    static QMap<QByteArray, TestFactory> tests;
    return tests;
}

static QString &runFolderPath()
{
    static QString path;
    return path;
}

bool registerTest(const char *name, TestFactory factory)
{
    registry().insert(name, std::move(factory));
    return true;
}

} // namespace testing

// Usage: <runner> [TestClass] [QtTest options...]
int main(int argc, char **argv)
{
    // Every temporary folder of the run goes under one of its own, removed
    // at the very end: a folder a test removed can be made again after it by
    // a late write (the device storage's preference file outlives the test's
    // sandbox, and its last write comes as the process exits), and a run
    // must leave nothing behind. Removed after every object made later has
    // gone, so nothing writes into it again.
    QTemporaryDir runFolder(QDir::tempPath() + QStringLiteral("/zadu-dizeva-test-run-XXXXXX"));
    if (runFolder.isValid()) {
        runFolder.setAutoRemove(false);
        testing::runFolderPath() = runFolder.path();
        qputenv("TMPDIR", QFile::encodeName(runFolder.path()));
        std::atexit([] { QDir(testing::runFolderPath()).removeRecursively(); });
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zadu-dizeva-tests"));
    // Every test sees animations at their end: what a test grabs or reads
    // never depends on how far a fade or count got.
    KitAnimations::setEnabled(false);

    QStringList args = app.arguments();
    QByteArray only;
    if (args.size() > 1 && !args[1].startsWith(u'-')) {
        only = args[1].toUtf8();
        args.removeAt(1);
    }
    const auto &tests = testing::registry();
    if (!only.isEmpty() && !tests.contains(only)) {
        std::fprintf(stderr, "no test class %s\n", only.constData());
        return 2;
    }
    int failures = 0;
    for (auto it = tests.begin(); it != tests.end(); ++it) {
        if (!only.isEmpty() && it.key() != only)
            continue;
        auto test = it.value()();
        failures += QTest::qExec(test.get(), args);
    }
    return failures == 0 ? 0 : 1;
}
