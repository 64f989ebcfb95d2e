#include "ui/icons/kit_fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace {
constexpr quint32 kWoffSignature = 0x774F4646; // "wOFF"
constexpr int kWoffHeaderSize = 44;
constexpr int kWoffEntrySize = 20;
constexpr int kSfntHeaderSize = 12;
constexpr int kSfntEntrySize = 16;
// Far above any font here; it bounds what a corrupt length can make us allocate.
constexpr quint32 kMaxTableSize = 32 * 1024 * 1024;

quint32 read32(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}
quint16 read16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}
void put32(QByteArray &data, qsizetype at, quint32 value)
{
    qToBigEndian(value, data.data() + at);
}
void put16(QByteArray &data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

std::optional<QByteArray> tableData(
    const QByteArray &woff, quint32 offset, quint32 compLength, quint32 origLength)
{
    if (origLength > kMaxTableSize || compLength > origLength
        || qsizetype(offset) + qsizetype(compLength) > woff.size())
        return std::nullopt;
    const QByteArray stored = woff.mid(offset, compLength);
    if (compLength == origLength)
        return stored;
    // qUncompress reads the expected size from a big-endian prefix.
    QByteArray prefixed(4, Qt::Uninitialized);
    put32(prefixed, 0, origLength);
    prefixed += stored;
    QByteArray table = qUncompress(prefixed);
    if (quint32(table.size()) != origLength)
        return std::nullopt;
    return table;
}

QString registerFont(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = file.readAll();
    if (resource.endsWith(QLatin1String(".woff")))
        data = sfntFromWoff(data);
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QString &iconFamily()
{
    static QString family;
    return family;
}
} // namespace

QByteArray sfntFromWoff(const QByteArray &woff)
{
    if (woff.size() < kWoffHeaderSize || read32(woff, 0) != kWoffSignature)
        return {};
    const quint32 flavor = read32(woff, 4);
    const quint16 numTables = read16(woff, 12);
    if (numTables == 0 || kWoffHeaderSize + qsizetype(numTables) * kWoffEntrySize > woff.size())
        return {};

    quint16 power = 1;
    quint16 log2 = 0;
    while (power * 2 <= numTables) {
        power *= 2;
        ++log2;
    }
    QByteArray sfnt(kSfntHeaderSize + numTables * kSfntEntrySize, '\0');
    put32(sfnt, 0, flavor);
    put16(sfnt, 4, numTables);
    put16(sfnt, 6, quint16(power * 16));
    put16(sfnt, 8, log2);
    put16(sfnt, 10, quint16(numTables * 16 - power * 16));

    for (int i = 0; i < numTables; ++i) {
        const qsizetype entry = kWoffHeaderSize + qsizetype(i) * kWoffEntrySize;
        const auto table = tableData(
            woff, read32(woff, entry + 4), read32(woff, entry + 8), read32(woff, entry + 12));
        if (!table)
            return {};
        const qsizetype record = kSfntHeaderSize + qsizetype(i) * kSfntEntrySize;
        put32(sfnt, record, read32(woff, entry)); // tag
        put32(sfnt, record + 4, read32(woff, entry + 16)); // checksum
        put32(sfnt, record + 8, quint32(sfnt.size()));
        put32(sfnt, record + 12, quint32(table->size()));
        sfnt += *table;
        // Tables start on four-byte boundaries.
        sfnt.append((4 - sfnt.size() % 4) % 4, '\0');
    }
    return sfnt;
}

KitFontsStatus loadKitFonts()
{
    static const KitFontsStatus status = [] {
        Q_ASSERT(qobject_cast<QGuiApplication *>(QCoreApplication::instance()));
        KitFontsStatus result;
        QStringList families;
        const QDir dir(QStringLiteral(":/kit/fonts"));
        for (const QString &name : dir.entryList({ QStringLiteral("IBMPlex*.woff") }))
            families << registerFont(dir.filePath(name));
        result.plex = families.contains(QLatin1String("IBM Plex Sans"))
            && families.contains(QLatin1String("IBM Plex Mono"));
        iconFamily() = registerFont(dir.filePath(QStringLiteral("MaterialIcons-Regular.ttf")));
        result.icons = !iconFamily().isEmpty();
        if (!result.plex)
            qInfo("IBM Plex is not embedded in this build (run scripts/setup): using DejaVu Sans");
        if (!result.icons)
            qInfo("The Material icon font is not embedded in this build: icons stay blank");
        return result;
    }();
    return status;
}

QString kitIconFontFamily()
{
    return iconFamily();
}
