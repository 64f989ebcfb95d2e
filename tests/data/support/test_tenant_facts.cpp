#include "data/models/device/device_info_model.h"
#include "data/support/session/tenant_facts.h"
#include "test_registry.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<ExtendedGiftcardExtensionCodeENUM>)

namespace {

TenantExtension extension(ExtensionCodeENUM code, bool active)
{
    TenantExtension e;
    e.extensionCode = code;
    e.active = active;
    e.tenantExtensionUid = QStringLiteral("ext-%1").arg(int(code));
    return e;
}

} // namespace

// What the screens ask of the tenant: the default gift card system among
// the three, its presence at all, the country and the discount reasons.
class TestTenantFacts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theGiftcardSystemInForce_data()
    {
        using E = ExtensionCodeENUM;
        using G = ExtendedGiftcardExtensionCodeENUM;
        QTest::addColumn<QList<int>>("active"); // extension codes, active entries
        QTest::addColumn<QList<int>>("inactive");
        QTest::addColumn<std::optional<G>>("expected");
        QTest::newRow("own and PayEx: own first") << QList { int(E::payexGiftcard),
            int(E::vexagiftcard) } << QList<int>() << std::optional<G>(G::vexagiftcard);
        QTest::newRow("inactive own, active Ostrel")
            << QList { int(E::ostrel) } << QList { int(E::vexagiftcard) }
            << std::optional<G>(G::ostrel);
        QTest::newRow("PayEx only") << QList { int(E::payexGiftcard) } << QList<int>()
                                    << std::optional<G>(G::payexGiftcard);
        QTest::newRow("none of the three")
            << QList { int(E::campaign) } << QList { int(E::ostrel) } << std::optional<G>();
    }
    void theGiftcardSystemInForce()
    {
        QFETCH(QList<int>, active);
        QFETCH(QList<int>, inactive);
        QFETCH(std::optional<ExtendedGiftcardExtensionCodeENUM>, expected);
        DeviceInfo info = DeviceInfo::empty();
        for (int code : inactive)
            info.tenant.extensions.append(extension(ExtensionCodeENUM(code), false));
        for (int code : active)
            info.tenant.extensions.append(extension(ExtensionCodeENUM(code), true));
        QCOMPARE(TenantFacts::defaultGiftcardExtensionCode(info), expected);
        QCOMPARE(TenantFacts::tenantHasAnyGiftcardExtension(info), expected.has_value());
    }

    void countryAndReasons()
    {
        DeviceInfo info = DeviceInfo::empty();
        info.tenant.countryCode = QStringLiteral("no");
        QVERIFY(!TenantFacts::isNorwegianTenant(info));
        info.tenant.countryCode = QStringLiteral("NO");
        QVERIFY(TenantFacts::isNorwegianTenant(info));
        QVERIFY(!TenantFacts::hasDiscountReasons(info));
        info.availableReasons.discountReasons.append(DeviceReason {});
        QVERIFY(TenantFacts::hasDiscountReasons(info));
    }
};

ZADU_TEST(TestTenantFacts)
#include "test_tenant_facts.moc"
