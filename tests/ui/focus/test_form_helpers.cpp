// The required-field label, the border switch of text fields and the
// touch-mode switches.

#include "device_test_support.h"
#include "test_registry.h"
#include "ui/focus/form_helpers.h"

#include <QLineEdit>
#include <QVBoxLayout>

class TestFormHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The device manager is shared by the whole process, so it is reset after each test; a link
    // left behind would break the first check of the touch-mode test, which expects no device
    // record.
    void cleanup() { DeviceManager::reset(); }

    void requiredLabel_data()
    {
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<bool>("required");
        QTest::addColumn<std::optional<QString>>("shown");
        const std::optional<QString> none;
        QTest::newRow("required") << std::optional<QString>("Name") << true
                                  << std::optional<QString>("Name *");
        QTest::newRow("not required")
            << std::optional<QString>("Name") << false << std::optional<QString>("Name");
        // A missing label stays missing even when the field is required: no lone star is made up
        // for it.
        QTest::newRow("no label") << none << true << none;
    }
    void requiredLabel()
    {
        QFETCH(std::optional<QString>, label);
        QFETCH(bool, required);
        QFETCH(std::optional<QString>, shown);
        QCOMPARE(requiredFieldLabel(label, required), shown);
    }

    void nearestBorderSwitchDecides()
    {
        auto *field = new QLineEdit;
        // Two switches that disagree are nested, the inner one saying false and the outer one
        // true, so the result shows which of them was asked.
        auto *inner = new DisableInputDecorationBorder(field, false);
        DisableInputDecorationBorder outer(inner, true);
        QVERIFY(!DisableInputDecorationBorder::disablesBorderOf(field));
        // Starting from the inner switch's parent leaves that switch out of the search, and the
        // outer one's true is found.
        QVERIFY(DisableInputDecorationBorder::disablesBorderOf(inner->parentWidget()));
        QLineEdit alone;
        // With no switch above the field the border stays.
        QVERIFY(!DisableInputDecorationBorder::disablesBorderOf(&alone));
    }

    void touchModeFollowsTheLinkInUse()
    {
        // No device record yet: the desktop value.
        QCOMPARE(touchModeAdaptiveValue(20, 26), 20);

        testing::StorageSandbox sandbox;
        sandbox.secrets = std::make_shared<MemorySecretStore>();
        // The manager has to finish its init on the sandbox's storage before a link is stored in
        // it.
        testing::await(DeviceManager::instance().init(sandbox.options()));
        auto linking = testing::linkingTo(
            QUrl(QStringLiteral("https://backend.invalid")), QStringLiteral("1700000000001"), {});
        testing::storeOnlyLink(linking);
        // A link without touch mode gives the same 20 as no record at all.
        QCOMPARE(touchModeAdaptiveValue(20, 26), 20);
        QCOMPARE(touchModeAdaptiveAction([] { return QStringLiteral("desktop"); },
                     [] { return QStringLiteral("touch"); }),
            QStringLiteral("desktop"));

        linking.touchMode = true;
        // The flag was changed on the test's own link object, so it is stored again before the
        // values are read; the answer then goes from 20 to 26.
        testing::storeOnlyLink(linking);
        QCOMPARE(touchModeAdaptiveValue(20, 26), 26);
        QCOMPARE(touchModeAdaptiveAction([] { return QStringLiteral("desktop"); },
                     [] { return QStringLiteral("touch"); }),
            QStringLiteral("touch"));
    }
};

ZADU_TEST(TestFormHelpers)
#include "test_form_helpers.moc"
