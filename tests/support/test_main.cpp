#include "run_folder.h"
#include "test_registry.h"

#include "ui/display/animations.h"

#include <QApplication>
#include <QMap>

#include <cstdio>

namespace testing {

static QMap<QByteArray, TestFactory> &registry()
{
    static QMap<QByteArray, TestFactory> tests;
    return tests;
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
    // Every temporary folder of the run goes under one of its own (see
    // run_folder.h), and those of runs that crashed or were stopped go.
    testing::useRunFolder(QStringLiteral("zadu-dizeva-test-run-"));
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
