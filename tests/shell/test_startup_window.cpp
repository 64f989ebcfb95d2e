/*
 * Checks the startup size rule as a plain function over a table, then its effect on a real window,
 * and last that the startup page's text changes with the language while the window is shown.
 */
#include "l10n/localizations.h"
#include "shell/window_size.h"
#include "shell/zadu_sales_app.h"
#include "test_registry.h"

#include <QScreen>

class TestStartupWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A size is raised to 1280 by 960 only when it falls short both ways: 1000 by 1000 stays, as
    // it is tall enough. The result is then cut to the room.
    void sizeRule_data()
    {
        QTest::addColumn<QSize>("current");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("expected");
        const QSize big(2560, 1440);
        QTest::newRow("both smaller") << QSize(800, 600) << big << QSize(1280, 960);
        QTest::newRow("wide enough") << QSize(1400, 600) << big << QSize(1400, 600);
        QTest::newRow("tall enough") << QSize(1000, 1000) << big << QSize(1000, 1000);
        QTest::newRow("exactly wide") << QSize(1280, 700) << big << QSize(1280, 700);
        QTest::newRow("larger") << QSize(1920, 1080) << big << QSize(1920, 1080);
        // A default QSize is invalid, with -1 for both sides, so it must not be used as a limit.
        QTest::newRow("screen unknown") << QSize(800, 600) << QSize() << QSize(1280, 960);
        QTest::newRow("a 1280 by 800 screen")
            << QSize(800, 600) << QSize(1280, 800) << QSize(1280, 800);
        QTest::newRow("larger than the screen")
            << QSize(1920, 1080) << QSize(1366, 768) << QSize(1366, 768);
    }
    void sizeRule()
    {
        QFETCH(QSize, current);
        QFETCH(QSize, room);
        QFETCH(QSize, expected);
        QCOMPARE(startupWindowSize(current, room), expected);
    }

    void windowGetsSizeAndMinimum()
    {
        ZaduSalesApp window;
        window.resize(800, 600);
        applyStartupWindowSize(window);
        // As large as the rule and the screen allow, never below the minimum.
        const QSize room = window.screen()->availableGeometry().size();
        // The minimum is applied last and wins over a small screen: with room for 1024 by 768, the
        // result is 1280 by 768.
        QCOMPARE(window.size(), QSize(1280, 960).boundedTo(room).expandedTo(QSize(1280, 720)));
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
        // Lets pending events run, so that the label has its new text before it is read.
        QCoreApplication::processEvents();
        QCOMPARE(window.startupPage()->text(), AppLocalizationsSv().appInitInProgressText());
        // Rules out a Swedish text that merely equals the English one.
        QVERIFY(window.startupPage()->text() != QStringLiteral("Connecting to Zadu Dizeva"));
        l10n.setLanguageCode(QStringLiteral("nb"));
    }
};

ZADU_TEST(TestStartupWindow)
#include "test_startup_window.moc"
