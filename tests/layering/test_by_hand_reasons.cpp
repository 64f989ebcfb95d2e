#include "by_hand.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QTest>

class TestByHandReasons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An operation written beside run() instead of through it is either a
    // reason the next reader needs or a copy that drifts: it says which.
    void everyBodyAndCounterByHandSaysWhy()
    {
        const QStringList unexplained
            = by_hand::findUnexplained(QStringLiteral(PROJECT_SOURCE_DIR "/src"));
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(u'\n')));
    }

    // The check on a planted tree: the bodies and counters it must find, and
    // beside them the forms it leaves alone (a reason above a head of two
    // lines or after a member, what a body hands to run(), a coroutine
    // lambda's own body, a tap count compared with a constant, the base of
    // the state holders).
    void findsPlantedBodiesAndCounters()
    {
        const QStringList expected {
            u"features/planted/holder.cpp:12: body without its reason: PlantedCubit::onLoad"_qs,
            u"features/planted/holder.cpp:23: body without its reason: PlantedCubit::onSaveNoted"_qs,
            u"features/planted/holder.h:31: counter without its reason: m_loads"_qs,
        };
        QCOMPARE(by_hand::findUnexplained(QStringLiteral(TEST_SOURCE_DIR "/fixtures/by_hand/src")),
            expected);
    }
};

ZADU_TEST(TestByHandReasons)
#include "test_by_hand_reasons.moc"
