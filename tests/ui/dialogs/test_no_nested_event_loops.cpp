// Nothing in the product runs a nested event loop: dialogs, menus and flows
// await instead of calling exec(), spinning processEvents() or the static
// helpers that block. The application's own loop, started once by the
// client's main function, is the only exec(). And every window is awaited
// through awaitWindow, never through its own finished signal.

#include "event_loop_rules.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QTest>

class TestNoNestedEventLoops : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theProductBreaksNoRule()
    {
        const QStringList found
            = eventloops::findViolations(QStringLiteral(PROJECT_SOURCE_DIR "/src"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The rules themselves, on a small tree with each fault planted once,
    // beside look-alikes that are none.
    void findsEveryPlantedFault()
    {
        const QStringList expected {
            QStringLiteral(
                "ui/planted_dialog.cpp:6: runs a nested event loop with an unqualified exec()"),
            QStringLiteral("ui/planted_dialog.cpp:7: runs a nested event loop with exec()"),
            QStringLiteral("ui/planted_dialog.cpp:8: runs a nested event loop with exec()"),
            QStringLiteral("ui/planted_dialog.cpp:9: spins the event loop with processEvents()"),
            QStringLiteral("ui/planted_dialog.cpp:10: calls a blocking static helper"),
            QStringLiteral("ui/planted_dialog.cpp:11: calls a blocking static helper"),
            QStringLiteral("ui/planted_dialog.cpp:12: calls a blocking static helper"),
            QStringLiteral(
                "ui/planted_dialog.cpp:17: awaits a window's own signal instead of awaitWindow"),
            QStringLiteral(
                "ui/planted_dialog.cpp:18: awaits a window's own signal instead of awaitWindow"),
        };
        QStringList found
            = eventloops::findViolations(QStringLiteral(TEST_SOURCE_DIR "/dialogs/fixtures/src"));
        found.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(found, sorted);
    }
};

ZADU_TEST(TestNoNestedEventLoops)
#include "test_no_nested_event_loops.moc"
