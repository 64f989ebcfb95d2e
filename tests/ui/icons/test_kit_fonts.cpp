// The embedded fonts: the Plex weights the text theme asks for resolve to
// Plex, the WOFF reader turns the files into fonts and refuses broken ones,
// and every icon of the table is a glyph of the icon font.

#include "test_registry.h"
#include "ui/icons/kit_fonts.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

namespace {
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
QByteArray be16(quint16 v)
{
    QByteArray b(2, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A WOFF file of one table, stored as given (compressed or not).
QByteArray woffOf(const QByteArray &stored, quint32 origLength, quint32 offsetShift = 0)
{
    QByteArray woff = be32(0x774F4646) + be32(0x00010000) + be32(0) + be16(1) + be16(0) + be32(0)
        + be16(1) + be16(0) + be32(0) + be32(0) + be32(0) + be32(0) + be32(0);
    woff += QByteArrayLiteral("test") + be32(44 + 20 + offsetShift) + be32(quint32(stored.size()))
        + be32(origLength) + be32(0x12345678);
    return woff + stored;
}

// zlib data without qCompress's four-byte size prefix, as WOFF stores it.
QByteArray zlibOf(const QByteArray &data)
{
    return qCompress(data).mid(4);
}
} // namespace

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
        const QFontInfo info(style.font());
        QCOMPARE(info.family(), family);
        QCOMPARE(info.weight(), weight);
        QVERIFY(!info.italic());
    }

    void woffTablesBecomeAFont()
    {
        const QByteArray table
            = QByteArrayLiteral("table data that compresses, compresses, compresses");
        for (const QByteArray &stored : { table, zlibOf(table) }) {
            const QByteArray sfnt = sfntFromWoff(woffOf(stored, quint32(table.size())));
            QCOMPARE(sfnt.size(), 12 + 16 + ((table.size() + 3) / 4) * 4);
            QCOMPARE(qFromBigEndian<quint32>(sfnt.constData()), 0x00010000u); // the flavour
            QCOMPARE(qFromBigEndian<quint16>(sfnt.constData() + 4), quint16(1));
            QCOMPARE(sfnt.mid(12, 4), QByteArrayLiteral("test"));
            QCOMPARE(qFromBigEndian<quint32>(sfnt.constData() + 16), 0x12345678u); // checksum kept
            QCOMPARE(qFromBigEndian<quint32>(sfnt.constData() + 20), 28u); // offset
            QCOMPARE(qFromBigEndian<quint32>(sfnt.constData() + 24), quint32(table.size()));
            QCOMPARE(sfnt.mid(28, table.size()), table);
        }
        QFile file(QStringLiteral(":/kit/fonts/IBMPlexSans-Regular.woff"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("built without the fetched Plex files");
        const QRawFont font(sfntFromWoff(file.readAll()), 16);
        QVERIFY(font.isValid());
        QCOMPARE(font.familyName(), QStringLiteral("IBM Plex Sans"));
        QVERIFY(font.supportsCharacter(QChar(u'ø')));
    }

    void brokenWoffRefused_data()
    {
        const QByteArray table
            = QByteArrayLiteral("table data that compresses, compresses, compresses");
        const QByteArray good = woffOf(zlibOf(table), quint32(table.size()));
        QTest::addColumn<QByteArray>("woff");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not WOFF") << QByteArray("OTTO").append(good.mid(4));
        QTest::newRow("header cut") << good.left(30);
        QTest::newRow("directory cut") << good.left(50);
        QTest::newRow("table past the end") << woffOf(zlibOf(table), quint32(table.size()), 1000);
        QTest::newRow("data cut") << good.left(good.size() - 3);
        QTest::newRow("stored longer than the table")
            << woffOf(table + "xx", quint32(table.size()));
        QTest::newRow("wrong unpacked length") << woffOf(zlibOf(table), quint32(table.size() + 1));
        QTest::newRow("huge unpacked length") << woffOf(zlibOf(table), 0x7FFFFFFFu);
        QByteArray corrupt = good;
        corrupt[corrupt.size() - 8] = char(corrupt[corrupt.size() - 8] ^ 0x5A);
        QTest::newRow("corrupt zlib") << corrupt;
    }
    void brokenWoffRefused()
    {
        QFETCH(QByteArray, woff);
        QVERIFY(sfntFromWoff(woff).isEmpty());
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
        QCOMPARE(raw.familyName(), kitIconFontFamily());
        for (const KitIconEntry &entry : kitIconTable()) {
            QVERIFY2(raw.supportsCharacter(QChar(entry.codePoint)), entry.name);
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
        QTest::newRow("compound outlined") << QStringLiteral("image_not_supported_outlined")
                                           << std::optional(KitIcon::imageNotSupported);
        QTest::newRow("unknown") << QStringLiteral("unicorn") << std::optional<KitIcon>();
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
        QCOMPARE(image.size(), QSize(48, 48));
        // The plus is solid about its centre and absent in the corners.
        int solid = 0;
        for (int y = 20; y < 28; ++y) {
            for (int x = 20; x < 28; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    QCOMPARE(pixel.rgb(), colour.rgb());
                    ++solid;
                }
            }
        }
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
        image.fill(Qt::transparent);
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
        QVERIFY2(QRect(36, 36, 24, 24).contains(painted),
            qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                           .arg(painted.x())
                           .arg(painted.y())
                           .arg(painted.width())
                           .arg(painted.height())));
    }
};

ZADU_TEST(TestKitFonts)
ZADU_TEST(TestKitIcons)
#include "test_kit_fonts.moc"
