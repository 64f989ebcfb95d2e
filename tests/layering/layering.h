#pragma once
// The layering rule, read off the source tree: each file belongs to the
// layer of its top folder under src/, and may include only headers of its
// own layer or of the layers below it. The layers below the widget layer
// include no Qt Widgets header.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>

namespace layering {

// Bottom first.
inline const QStringList &layers()
{
    static const QStringList names { u"foundation"_qs, u"l10n"_qs, u"wire"_qs, u"device"_qs,
        u"api"_qs, u"data"_qs, u"ui"_qs, u"features"_qs, u"shell"_qs };
    return names;
}

inline qsizetype layerOfInclude(const QString &path)
{
    if (path.startsWith(u"app_localizations"))
        return layers().indexOf(u"l10n"); // the generated catalogue
    return layers().indexOf(path.section(u'/', 0, 0));
}

// One finding per line, "<file>: <what>", paths from the src folder.
inline QStringList findViolations(const QString &srcRoot)
{
    // Plain literals: moc stops reading a file at a raw string holding "#".
    static const QRegularExpression quoted(
        QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""), QRegularExpression::MultilineOption);
    static const QRegularExpression angled(
        QStringLiteral("^\\s*#\\s*include\\s+<([^>]+)>"), QRegularExpression::MultilineOption);
    const QString widgets
        = QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets/");
    const qsizetype firstWidgetLayer = layers().indexOf(u"ui");
    const QDir root(srcRoot);
    QStringList found;
    QDirIterator it(srcRoot, { u"*.h"_qs, u"*.cpp"_qs }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = root.relativeFilePath(it.next());
        if (file == u"main.cpp")
            continue; // the executable sits above every layer
        const qsizetype own = layers().indexOf(file.section(u'/', 0, 0));
        if (own < 0 || !file.contains(u'/')) {
            found << file + QStringLiteral(": outside the layer folders");
            continue;
        }
        QFile source(it.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        for (auto m = quoted.globalMatch(text); m.hasNext();) {
            const QString include = m.next().captured(1);
            const qsizetype target = layerOfInclude(include);
            if (target > own)
                found << file + QStringLiteral(": includes ") + include
                        + QStringLiteral(" of the higher layer ") + layers().at(target);
        }
        if (own >= firstWidgetLayer)
            continue;
        for (auto m = angled.globalMatch(text); m.hasNext();) {
            const QString include = m.next().captured(1);
            const QString name = include.startsWith(u"QtWidgets/") ? include.mid(10) : include;
            if (QFile::exists(widgets + name))
                found << file + QStringLiteral(": includes the widget header ") + include;
        }
    }
    found.sort();
    return found;
}

} // namespace layering
