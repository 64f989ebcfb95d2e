#include "coroutine_lambdas.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QTest>

class TestCoroutineCaptures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noCoroutineLambdaCapturesThisOrAReference()
    {
        const QStringList violations
            = coroutine_lambdas::findViolations(QStringLiteral(PROJECT_SOURCE_DIR "/src"));
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(u'\n')));
    }

    // The check itself, on a file with each refused capture planted beside
    // the forms that pass (a plain lambda with this, value captures, a
    // subscript, an attribute, a literal and a comment that look like one),
    // and between character literals with an encoding prefix (u'x', u8'x').
    void findsPlantedCaptures()
    {
        const QStringList expected {
            u"data/coroutine_lambdas.cpp:11: a coroutine lambda captures this, through [=]"_qs,
            u"data/coroutine_lambdas.cpp:13: a coroutine lambda captures this"_qs,
            u"data/coroutine_lambdas.cpp:35: a coroutine lambda captures this"_qs,
            u"data/coroutine_lambdas.cpp:37: a coroutine lambda captures uid by reference"_qs,
            u"data/coroutine_lambdas.cpp:39: a coroutine lambda captures this"_qs,
            u"data/coroutine_lambdas.cpp:6: a coroutine lambda captures this"_qs,
            u"data/coroutine_lambdas.cpp:7: a coroutine lambda captures everything by reference"_qs,
            u"data/coroutine_lambdas.cpp:8: a coroutine lambda captures uid by reference"_qs,
        };
        QCOMPARE(coroutine_lambdas::findViolations(QStringLiteral(TEST_SOURCE_DIR "/fixtures/src")),
            expected);
    }
};

ZADU_TEST(TestCoroutineCaptures)
#include "test_coroutine_captures.moc"
