#include "shell/window_size.h"
#include "shell/zadu_sales_app.h"
#include "l10n/localizations.h"
#include "test_registry.h"

class TestStartupWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizeRule_data()
    {
        QTest::addColumn<QSize>("current");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("both smaller") << QSize(800, 600) << QSize(1280, 960);
        QTest::newRow("wide enough") << QSize(1400, 600) << QSize(1400, 600);
        QTest::newRow("tall enough") << QSize(1000, 1000) << QSize(1000, 1000);
        QTest::newRow("exactly wide") << QSize(1280, 700) << QSize(1280, 700);
        QTest::newRow("larger") << QSize(1920, 1080) << QSize(1920, 1080);
    }
    void sizeRule()
    {
        QFETCH(QSize, current);
        QFETCH(QSize, expected);
        QCOMPARE(startupWindowSize(current), expected);
    }

    void windowGetsSizeAndMinimum()
    {
        ZaduSalesApp window;
        window.resize(800, 600);
        applyStartupWindowSize(window);
        QCOMPARE(window.size(), QSize(1280, 960));
        QCOMPARE(window.minimumSize(), QSize(1280, 720));
    }

    void startupTextFollowsLanguage()
    {
        auto &l10n = Localization::instance();
        l10n.setLanguageCode(QStringLiteral("en"));
        ZaduSalesApp window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.startupPage()->text(), QStringLiteral("Connecting to Zadu Dizeva"));
        l10n.setLanguageCode(QStringLiteral("sv"));
        QCoreApplication::processEvents();
        QCOMPARE(window.startupPage()->text(), AppLocalizationsSv().appInitInProgressText());
        QVERIFY(window.startupPage()->text() != QStringLiteral("Connecting to Zadu Dizeva"));
        l10n.setLanguageCode(QStringLiteral("nb"));
    }
};

ZADU_TEST(TestStartupWindow)
#include "test_startup_window.moc"
