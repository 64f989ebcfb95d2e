// The embedded fonts: the Plex weights the text theme asks for resolve to
// Plex from plain TrueType files, a damaged file falls back to DejaVu Sans,
// and every icon of the table is a glyph of the icon font.

#include "test_registry.h"
#include "ui/icons/kit_fonts.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>

// Resolves fonts the way the UI does and looks at what Qt really picked, file by file, glyph by
// glyph and pixel by pixel. TestKitFonts and TestKitIcons call loadKitFonts() before their first
// test, then ask its result again wherever a test depends on Plex or on the icon font, and skip
// when that part is absent. TestKitFontFallback hands temporary copies, one of them damaged, to
// registerPlexFonts() and reads the returned families and the messages logged meanwhile. The icon
// tests go from the name table to glyphs, then to painted images.
class TestKitFonts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    void themeWeightsResolveToPlex_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        // Each weight a text style of either look uses.
        for (const char *family : { "IBM Plex Sans", "IBM Plex Mono" }) {
            // Two families by five weights make ten rows, named like "IBM Plex Mono 500".
            for (int weight : { 300, 400, 500, 600, 700 })
                QTest::addRow("%s %d", family, weight) << QString::fromLatin1(family) << weight;
        }
    }
    void themeWeightsResolveToPlex()
    {
        if (!loadKitFonts().plex)
            QSKIP("built without the fetched Plex files (scripts/setup fetches them)");
        QFETCH(QString, family);
        QFETCH(int, weight);
        TextStyle style;
        style.family = family;
        style.weight = weight;
        // QFontInfo describes the font that was matched, while QFont would only echo the request,
        // so a substituted family or weight shows up here.
        const QFontInfo info(style.font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.weight(), weight);
        QVERIFY(!info.italic());
    }

    void everyFileIsPlainTrueType()
    {
        if (!loadKitFonts().plex)
            QSKIP("built without the fetched Plex files (scripts/setup fetches them)");
        const QDir dir(QStringLiteral(":/kit/fonts"));
        // The pattern leaves the extension open so that a file of another format is listed and
        // fails the suffix check. The licence file does not match, having a hyphen after "IBM".
        const QStringList files = dir.entryList({ QStringLiteral("IBMPlex*") });
        // Two families by five weights. The exact count also keeps the loop below from passing on
        // an empty list.
        QCOMPARE(files.size(), 10);
        for (const QString &name : files) {
            QVERIFY2(name.endsWith(u".ttf"), qPrintable(name));
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Built straight from the bytes, past the font database, so no substitute font can
            // stand in for a file that does not load.
            const QRawFont font(file.readAll(), 16);
            QVERIFY2(font.isValid(), qPrintable(name));
            QVERIFY(font.supportsCharacter(QChar(u'ø')));
        }
        QVERIFY(QFile::exists(QStringLiteral(":/kit/fonts/IBM-Plex-LICENSE.txt")));
    }
};

// A Plex file that fails to load: no Plex at all (the other files are taken
// out again), text in DejaVu Sans, one line saying so. Apart from the class
// above, whose process has the embedded fonts registered.
class TestKitFontFallback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void damagedFileFallsBackToDejaVu_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("empty") << QStringLiteral("empty");
        QTest::newRow("header zeroed") << QStringLiteral("zeroed");
        QTest::newRow("not a font") << QStringLiteral("text");
    }
    void damagedFileFallsBackToDejaVu()
    {
        QFETCH(QString, damage);
        const QDir embedded(QStringLiteral(":/kit/fonts"));
        const QStringList names = embedded.entryList({ QStringLiteral("IBMPlex*.ttf") });
        // Goes by the file list and not by loadKitFonts(), which would register the embedded fonts
        // in this process and spoil the fallback check at the end.
        if (names.isEmpty())
            QSKIP("built without the fetched Plex files (scripts/setup fetches them)");
        QTemporaryDir dir;
        QStringList files;
        for (const QString &name : names) {
            QFile source(embedded.filePath(name));
            QVERIFY(source.open(QIODevice::ReadOnly));
            QByteArray data = source.readAll();
            // The last weight of the list is the damaged one.
            if (name == names.last()) {
                // The zeroed case swaps 256 bytes for 256 bytes, so the file keeps its length and
                // loses the start, where a TrueType file has its table directory.
                if (damage == u"empty")
                    data.clear();
                else if (damage == u"zeroed")
                    data.replace(0, 256, QByteArray(256, '\0'));
                else
                    data = QByteArrayLiteral("<html>not found</html>");
            }
            // Leaving the loop body destroys the QFile, which flushes and closes the copy before
            // registerPlexFonts() gets its path.
            QFile copy(dir.filePath(name));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(data);
            files << copy.fileName();
        }

        // A message handler is a plain function pointer, so the lambda cannot capture and needs a
        // static list. It outlives one data row, hence the clear.
        static QStringList notices;
        notices.clear();
        const auto previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { notices << text; });
        const QStringList families = registerPlexFonts(files);
        // Put back before the checks: a failing check returns at once and would leave the
        // recording handler installed.
        qInstallMessageHandler(previous);

        QVERIFY(families.isEmpty());
        // Counts each message logged during the call, so one notice per file would fail here too.
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(u"DejaVu Sans"), qPrintable(notices.first()));
        TextStyle style;
        style.family = QStringLiteral("IBM Plex Sans");
        // The style still asks for Plex by name. An undamaged Sans file left registered would
        // answer to it.
        QCOMPARE(QFontInfo(style.font()).family(), QStringLiteral("DejaVu Sans"));
    }
};

class TestKitIcons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    void everyIconIsAGlyphOfTheFont()
    {
        if (!loadKitFonts().icons)
            QSKIP("built without the icon font");
        QFont font(kitIconFontFamily());
        font.setPixelSize(24);
        const QRawFont raw = QRawFont::fromFont(font);
        // Makes sure the glyph checks ask the icon font itself and not a font Qt put in its place.
        QCOMPARE(raw.familyName(), kitIconFontFamily());
        for (const KitIconEntry &entry : kitIconTable()) {
            QVERIFY2(raw.supportsCharacter(QChar(entry.codePoint)), entry.name);
            // The way back from name to icon: two icons entered under one name would fail for one
            // of them.
            QCOMPARE(kitIconFromName(QString::fromLatin1(entry.name)), entry.icon);
        }
    }

    void styledNamesResolveToTheFilledGlyph_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<KitIcon>>("icon");
        QTest::newRow("outlined") << QStringLiteral("image_outlined")
                                  << std::optional(KitIcon::image);
        QTest::newRow("rounded") << QStringLiteral("folder_rounded")
                                 << std::optional(KitIcon::folder);
        // The name also begins with "image", so this row fails if more than the style suffix is
        // cut off.
        QTest::newRow("compound outlined") << QStringLiteral("image_not_supported_outlined")
                                           << std::optional(KitIcon::imageNotSupported);
        QTest::newRow("unknown") << QStringLiteral("unicorn") << std::optional<KitIcon>();
        // Without its suffix the name is empty, which has to give no icon.
        QTest::newRow("suffix alone") << QStringLiteral("_outlined") << std::optional<KitIcon>();
    }
    void styledNamesResolveToTheFilledGlyph()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<KitIcon>, icon);
        QCOMPARE(kitIconFromName(name), icon);
    }

    void pixmapPaintsInTheAskedColour()
    {
        if (!loadKitFonts().icons)
            QSKIP("built without the icon font");
        const QColor colour = themeColors().primary;
        const QImage image = kitIconPixmap(KitIcon::add, colour, 24, 2.0).toImage();
        // 24 logical pixels at a device pixel ratio of 2.0 make 48 real ones a side.
        QCOMPARE(image.size(), QSize(48, 48));
        // The plus is solid about its centre and absent in the corners.
        int solid = 0;
        // Looks at the 8 by 8 block from 20 to 27, around the centre at 24. Partly transparent
        // edge pixels are passed over, as blending may shift their colour.
        for (int y = 20; y < 28; ++y) {
            for (int x = 20; x < 28; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    QCOMPARE(pixel.rgb(), colour.rgb());
                    ++solid;
                }
            }
        }
        // Keeps the colour check from passing on a blank image, where no pixel of the 64 would
        // have been compared.
        QVERIFY(solid > 8);
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        QCOMPARE(image.pixelColor(46, 46).alpha(), 0);
    }

    void anIconWidgetGivenMoreRoomKeepsItsSize()
    {
        if (!loadKitFonts().icons)
            QSKIP("built without the icon font");
        KitIconWidget icon(KitIcon::cloud, 24);
        icon.setColor(Qt::black);
        icon.resize(96, 96);
        QImage image(icon.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so the alpha scan below needs it cleared first.
        image.fill(Qt::transparent);
        // The empty flags leave out the window background that render() draws by default and that
        // could make the whole area count as painted.
        icon.render(&image, {}, {}, QWidget::RenderFlags());
        // Painted only inside the 24 by 24 box about the centre.
        QRect painted;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > 0)
                    painted |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!painted.isEmpty());
        // (96 - 24) / 2 = 36, so the box covers pixels 36 to 59 both ways.
        QVERIFY2(QRect(36, 36, 24, 24).contains(painted),
            qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                           .arg(painted.x())
                           .arg(painted.y())
                           .arg(painted.width())
                           .arg(painted.height())));
    }
};

ZADU_TEST(TestKitFonts)
ZADU_TEST(TestKitFontFallback)
ZADU_TEST(TestKitIcons)
#include "test_kit_fonts.moc"
