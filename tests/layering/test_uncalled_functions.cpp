#include "test_paths.h"
#include "test_registry.h"
#include "uncalled.h"

#include <QFile>
#include <QTest>

class TestUncalledFunctions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A function nothing calls is code to read, build and keep right for
    // nothing: it is removed, not kept for later.
    void everyFunctionOfTheProductIsCalled()
    {
        const QString root = QStringLiteral(PROJECT_SOURCE_DIR);
        const QStringList uncalled = uncalled::find(root, { root + u"/src"_qs },
            { root + u"/tests"_qs, root + u"/tools"_qs, root + u"/bench"_qs });
        QVERIFY2(uncalled.isEmpty(), qPrintable(u"called by nothing:\n"_qs + uncalled.join(u'\n')));
    }

    // The scan on a planted file: what it must find, and the kinds of
    // declaration it must leave alone because something other than a call
    // by name reaches them; a declaration between two prefixed characters
    // (u' ', u8'x') is read like any other.
    void findsAPlantedUncalledFunction()
    {
        const QString base = QStringLiteral(TEST_SOURCE_DIR "/fixtures/uncalled");
        QCOMPARE(uncalled::find(base, { base + u"/src"_qs }, { base + u"/tests"_qs }, true),
            QStringList({ u"src/planted.h:13 neverCalled"_qs,
                u"src/planted.h:22 hiddenBetweenCharacters"_qs,
                u"src/planted.h:26 freeAndUncalled"_qs }));
    }
};

ZADU_TEST(TestUncalledFunctions)
#include "test_uncalled_functions.moc"
