// The two looks: colour arithmetic, derived colours, text styles and the
// application restyling itself when the look or touch mode changes.

#include "device/app_sizes_scaler.h"
#include "test_registry.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Checks the theme from its arithmetic up to live widgets. The first cases call pure colour
// functions and compare exact results; the next build colour and text themes directly, without
// touching the running application. The last two change the shared theme controller and size
// scaler and read the effect in sizes, fonts and palettes. Because those two objects are shared by
// the whole process, cleanup() puts both back after each test, which keeps the order of the tests
// from mattering.
class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each test function and each data row, also when a check has failed, so a test may
    // change the look or the factor without restoring it.
    void cleanup()
    {
        ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
        AppSizesScaler::instance().setFactor(1.0);
    }

    void overlays_data()
    {
        QTest::addColumn<QColor>("result");
        QTest::addColumn<QColor>("expected");
        const QColor blue = QColor::fromRgba(0xFF1A73E8);
        // High emphasis moves each channel about 87 % of the way to white: red 26 + 0.87 × 229 is
        // 225.
        QTest::newRow("light at high")
            << ColorUtils::withLightOverlay(blue, Emphasis::high) << QColor(225, 237, 252);
        // Low emphasis keeps about 62 % of each channel: 26, 115 and 232 become 16, 71 and 144.
        QTest::newRow("dark at low")
            << ColorUtils::withDarkOverlay(blue, Emphasis::low) << QColor(16, 71, 144);
        QTest::newRow("white darkened at high")
            << ColorUtils::withDarkOverlay(Qt::white, Emphasis::high) << QColor(33, 33, 33);
        // The three channels stay as they were; only alpha changes, to 31 of 255, about 12 %.
        QTest::newRow("emphasis sets opacity only")
            << ColorUtils::withEmphasis(blue, Emphasis::focus) << QColor(0x1A, 0x73, 0xE8, 31);
    }
    void overlays()
    {
        QFETCH(QColor, result);
        QFETCH(QColor, expected);
        // rgba() compares the packed 8-bit channels; comparing QColor objects would also compare
        // their finer internal values and colour spec.
        QCOMPARE(result.rgba(), expected.rgba());
    }

    void overlayRefusesTranslucentBase()
    {
        try {
            // The base has alpha 0x80. If the call returns, QFAIL ends the test; an exception of
            // another type is not caught here and fails it too.
            ColorUtils::withDarkOverlay(QColor::fromRgba(0x80FFFFFF), Emphasis::low);
            QFAIL("no failure");
        } catch (const ColorOpacityException &e) {
            QCOMPARE(QString::fromLatin1(e.what()),
                QStringLiteral("the fromColor should not have any form of opacity"));
        }
    }

    void colourFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("empty") << QString() << QColor(Qt::transparent);
        QTest::newRow("dark enough") << QStringLiteral("AB") << QColor(208, 37, 184);
        QTest::newRow("bright is dimmed") << QStringLiteral("a") << QColor(153, 179, 174);
    }
    void colourFromString()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        QCOMPARE(calculateColorFromString(text).rgba(), expected.rgba());
        // The same text has to give the same colour on each call, so the result may not depend on
        // earlier calls.
        QCOMPARE(calculateColorFromString(text), calculateColorFromString(QString(text)));
    }

    void looksDeriveTheirOwnColours()
    {
        const ColorTheme standard = ColorTheme::zaduDefault();
        const ColorTheme partner = ColorTheme::vorozorAzovavi();
        QCOMPARE(standard.primaryButtonForeground(), QColor(Qt::white));
        QCOMPARE(partner.primaryButtonForeground().rgba(), 0xFF254E9Au);
        // partner primary is white: it is darkened, not lightened
        QCOMPARE(partner.primaryBright().rgba(), QColor(33, 33, 33).rgba());
        // These are the overlay results from overlays_data(): the light overlay at high emphasis
        // here, the dark one at low emphasis for the focused border.
        QCOMPARE(standard.primaryBright().rgba(), QColor(225, 237, 252).rgba());
        QCOMPARE(standard.focusedBorder().rgba(), QColor(16, 71, 144).rgba());
        QCOMPARE(standard.hint.alpha(), 97);
        QCOMPARE(partner.backgroundShortcuts(), partner.primaryDark);
    }

    void partnerTextIsSmallerAndUnspaced()
    {
        const ColorTheme partner = ColorTheme::vorozorAzovavi();
        const TextTheme text
            = getTextTheme(partner, themeFontFamily(partner.themeSetting), partner.themeSetting);
        QCOMPARE(text.displayLarge.size, 76.8);
        QCOMPARE(text.bodySmall.size, 10.0);
        QCOMPARE(text.displayLarge.letterSpacing, 0.0);
        QCOMPARE(text.titleLarge.family, QStringLiteral("IBM Plex Mono"));
        const TextTheme standard = getTextTheme(ColorTheme::zaduDefault(),
            QStringLiteral("IBM Plex Sans"), DizevaThemeSetting::zaduDefault);
        QCOMPARE(standard.displayLarge.letterSpacing, -1.5);
        QCOMPARE(standard.buttonTouch().size, 16.0);
        QCOMPARE(standard.buttonTouch().weight, 500);
        QCOMPARE(standard.shortcutLabel().color.rgba(), 0xFF8F6600u);
        QCOMPARE(
            standard.tableCell(ColorTheme::zaduDefault(), std::nullopt, true, true).size, 12.0);
    }

    // 48 becomes 62.4, so the touch factor works out at 1.3. The sizes are read anew after the
    // change and not kept from before.
    void tableSizesFollowTouchMode()
    {
        QCOMPARE(AppSizes::tableItemHeight(), 48.0);
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        QCOMPARE(AppSizes::tableItemHeight(), 62.4);
        QCOMPARE(AppSizes::tableLeading(), 91.0);
    }

    void runningWindowRestyles()
    {
        ThemeController &theme = ThemeController::instance();
        // Applied before the widgets exist, so the first measurements are taken under a known
        // look.
        theme.apply();
        QWidget window;
        auto *title = new QLabel(QStringLiteral("Kasse"), &window);
        // The role is set once; the label has to follow later changes of look without another
        // call.
        setTextStyle(title, TextStyleRole::titleLarge);
        auto *field = new QLineEdit(&window);
        field->move(0, 40);
        window.show();
        QCOMPARE(title->font().pixelSize(), 18);
        QCOMPARE(window.palette().color(QPalette::Window), theme.colors().background);
        const int fieldHeight = field->sizeHint().height();

        // The spy has to be connected before the first change, since it counts only what is
        // emitted afterwards.
        QSignalSpy changed(&theme, &ThemeController::themeChanged);
        theme.setSetting(DizevaThemeSetting::vorozorAzovavi);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(title->font().pixelSize(), 14);
        QCOMPARE(window.palette().color(QPalette::Window).rgba(), 0xFF000088u);
        QCOMPARE(
            QApplication::palette().color(QPalette::Highlight), theme.colors().focusedBorder());

        theme.setSetting(DizevaThemeSetting::zaduDefault);
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        // One signal for the partner look, one for the way back and one for the touch factor,
        // which shows that the scaler also goes through themeChanged.
        QCOMPARE(changed.count(), 3);
        QVERIFY(field->sizeHint().height() > fieldHeight);
    }
};

ZADU_TEST(TestTheme)
#include "test_theme.moc"
