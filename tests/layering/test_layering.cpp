/*
 * Runs the include scan over the product's tree, which must yield nothing, and over a planted
 * tree, which must yield exactly the listed findings.
 */
#include "layering.h"
#include "test_paths.h"
#include "test_registry.h"

#include <QTest>

class TestLayering : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noFileIncludesAHigherLayer()
    {
        const QStringList violations
            = layering::findViolations(QStringLiteral(PROJECT_SOURCE_DIR "/src"));
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(u'\n')));
    }

    // The check itself, on a small tree with one fault of each kind planted.
    void findsPlantedFaults()
    {
        // Sorted, as the scan returns them. Counting from 0, wire is layer 2 and ui 6, so that
        // include points up; data, at 5, is still below ui.
        const QStringList expected {
            u"core/stray.h: outside the layer folders"_qs,
            u"data/model.h: includes the widget header QWidget"_qs,
            u"wire/record.h: includes ui/button.h of the higher layer ui"_qs,
        };
        // The coroutine and domain graph tests read this tree too: a fixture added for them must
        // not break the layering.
        QCOMPARE(
            layering::findViolations(QStringLiteral(TEST_SOURCE_DIR "/fixtures/src")), expected);
    }
};

ZADU_TEST(TestLayering)
#include "test_layering.moc"
