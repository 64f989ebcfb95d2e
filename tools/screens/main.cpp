// screens [output folder] [section filter] [--shard k/n]: renders each
// gallery section offscreen in both looks and touch mode, and once more in
// Finnish and once in German (the longest texts, where clipping shows first:
// Finnish in its endings, German in its compounds), and fails when a render
// comes out empty (a single colour), naming it, when a control in it has no
// accessible name, or when its layout cuts a text or lays a widget over
// another (layout_faults.h), listing those. The dialogs are rendered once
// more as they open: as their own windows over a window they veil.
//
// screens --hints [section filter] [--shard k/n] renders nothing: it presses
// the key of every shortcut hint the sections show and fails for each key
// that does nothing (shortcut_hint_walk.h).
//
// --shard k/n renders the k-th of n shares of the sections (every n-th in
// gallery order, from the k-th on) with their dialogs, so that n processes
// side by side write the whole set into one folder; each fails for its own
// renders.

#include "accessible_names.h"
#include "dialogs_over_window.h"
#include "gallery_backend.h"
#include "gallery_sections.h"
#include "layout_faults.h"
#include "render_file.h"
#include "shortcut_hint_walk.h"

#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/animations.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

namespace {
bool hasContent(const QImage &image)
{
    if (image.isNull() || image.width() < 8 || image.height() < 8)
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}
struct Shard {
    int index = 0; // from 0
    int count = 1;
    bool takes(qsizetype section) const { return section % count == index; }
};

// "k/n" with 1 <= k <= n.
std::optional<Shard> shardFrom(const QString &text)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("^([0-9]+)/([0-9]+)$")).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int k = match.captured(1).toInt();
    const int n = match.captured(2).toInt();
    if (k < 1 || k > n)
        return std::nullopt;
    return Shard { k - 1, n };
}

} // namespace

int main(int argc, char **argv)
{
    gallery_backend::keepTemporaryFilesTogether();
    // A screen of the narrowest window (1280 x 800): a dialog without a
    // window under it takes its room from the screen.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SCREENS_OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = QApplication::arguments().mid(1);
    Shard shard;
    if (const qsizetype at = args.indexOf(QStringLiteral("--shard")); at >= 0) {
        const std::optional<Shard> given = shardFrom(args.value(at + 1));
        if (!given) {
            err << "--shard takes k/n, 1 <= k <= n\n";
            return 2;
        }
        shard = *given;
        args.remove(at, 2);
    }
    const bool walkHints = args.removeAll(QStringLiteral("--hints")) > 0;
    if (walkHints) {
        loadKitFonts();
        KitAnimations::setEnabled(false);
        // A blinking text cursor would change the picture by itself.
        QApplication::setCursorFlashTime(0);
        gallery_backend::watchPauses();
        ThemeController::instance().apply();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
        const HintWalk walk
            = walkShortcutHints(QRegularExpression(args.value(0)), shard.index, shard.count);
        for (const QString &problem : walk.problems)
            err << problem << "\n";
        QTextStream(stdout) << walk.pressed << " hinted keys pressed\n";
        return walk.problems.isEmpty() ? 0 : 1;
    }
    const QString out = args.value(0, QStringLiteral("screens"));
    QDir().mkpath(out);
    // A second argument renders only the sections whose name matches it,
    // for a quick look at one screen while working on it.
    const QRegularExpression only(args.value(1));
    loadKitFonts();
    // The same picture on every run: animations stand at their end.
    KitAnimations::setEnabled(false);
    gallery_backend::watchPauses();
    ThemeController &theme = ThemeController::instance();
    theme.apply();

    // A layout fault fails its render unless it is one of the open ones
    // still to mend; each new one is printed with the line that would list
    // it, naming the render (language, look and mode) it was seen in. An
    // open one seen in a render its line does not name, and one that a
    // rendered section no longer shows, are printed too, so that the line
    // can be mended, but fail nothing: a few faults come and go with the
    // moment a render is taken (an overlay still fading in), and these
    // notes must not turn them into failures. SCREENS_SHOW_OPEN_FAULTS=1
    // prints the open ones seen as well.
    const OpenLayoutFaults open = openLayoutFaults(QStringLiteral(SCREENS_OPEN_LAYOUT_FAULTS));
    const bool showOpen = qEnvironmentVariableIsSet("SCREENS_SHOW_OPEN_FAULTS");
    int openSeen = 0;
    // "section | render" and "key | render", as the open list spells them.
    QSet<QString> renderedSections;
    QSet<QString> openFaultsSeen;
    const auto judge = [&](const LayoutFault &fault, const QString &render, const QString &file) {
        const QString key = fault.key();
        const QString line = openFaultLine(key, { render });
        if (open.renders.contains(key)) {
            ++openSeen;
            openFaultsSeen.insert(line);
            if (!open.lists(key, render))
                err << QStringLiteral("open fault seen in a render its line does not name "
                                      "(add the render to the line): %1\n")
                           .arg(line)
                    << Qt::flush;
            else if (showOpen)
                err << QStringLiteral("  open fault seen: %1\n").arg(line) << Qt::flush;
            return 0;
        }
        // One write: other output of the process must not split the line.
        err << QStringLiteral("layout: %1: %2\n  open-fault line: %3\n")
                   .arg(file, fault.fault, line)
            << Qt::flush;
        return 1;
    };

    QElapsedTimer took;
    took.start();
    int failures = 0;
    int written = 0;
    for (const QString &line : open.malformed) {
        err << "layout_faults_open.txt names no render in: " << line << "\n";
        ++failures;
    }
    struct Variant {
        DizevaThemeSetting look;
        bool touch;
        const char *language;
        const char *suffix;
    };
    const Variant variants[] = {
        { DizevaThemeSetting::zaduDefault, false, "nb", "default" },
        { DizevaThemeSetting::vorozorAzovavi, false, "nb", "partner" },
        { DizevaThemeSetting::zaduDefault, true, "nb", "default-touch" },
        { DizevaThemeSetting::zaduDefault, false, "fi", "fi" },
        { DizevaThemeSetting::zaduDefault, false, "de", "de" },
    };
    QStringList renders;
    for (const Variant &variant : variants)
        renders << QString::fromLatin1(variant.suffix);
    for (auto entry = open.renders.cbegin(); entry != open.renders.cend(); ++entry) {
        for (const QString &render : entry.value()) {
            if (!renders.contains(render)) {
                err << "layout_faults_open.txt names an unknown render \"" << render
                    << "\" in: " << entry.key() << "\n";
                ++failures;
            }
        }
    }
    for (const Variant &variant : variants) {
        const QString render = QString::fromLatin1(variant.suffix);
        QSet<QString> dialogSections;
        QSet<QString> takenSections;
        Localization::instance().setLanguageCode(QString::fromLatin1(variant.language));
        theme.setSetting(variant.look);
        AppSizesScaler::instance().setFactor(variant.touch ? AppSizesScaler::kTouchFactor : 1.0);
        const QList<GallerySection> sections = gallerySections();
        for (qsizetype at = 0; at < sections.size(); ++at) {
            const GallerySection &section = sections[at];
            if (!shard.takes(at))
                continue;
            if (!only.pattern().isEmpty() && !only.match(section.name).hasMatch())
                continue;
            takenSections.insert(section.name);
            std::unique_ptr<QWidget> widget(section.build());
            if (qobject_cast<GlobalDialog *>(widget.get()))
                dialogSections.insert(section.name);
            widget->setAttribute(Qt::WA_DontShowOnScreen);
            widget->show();
            widget->resize(widget->sizeHint().expandedTo(QSize(480, 200)));
            QApplication::processEvents();
            gallery_backend::settle();
            // Content that came in from the stand-in may need more room than
            // the empty widget asked for: give it that, as a window would.
            // A layout whose lines wrap (chips, breadcrumbs) needs the height
            // its width asks for, which its width-free hint does not say.
            QSize grown = widget->sizeHint().expandedTo(widget->size());
            if (widget->hasHeightForWidth())
                grown.setHeight(std::max(grown.height(), widget->heightForWidth(grown.width())));
            if (grown != widget->size()) {
                widget->resize(grown);
                QApplication::processEvents();
            }
            waitForLateContent(widget.get());
            const QImage image = widget->grab().toImage();
            const QString file = QStringLiteral("%1/%2-%3.png")
                                     .arg(out, section.name, QLatin1String(variant.suffix));
            for (const QString &unnamed : widgetsWithoutAccessibleName(widget.get())) {
                err << "no accessible name: " << file << ": " << unnamed << "\n";
                ++failures;
            }
            renderedSections.insert(openFaultLine(section.name, { render }));
            for (const QString &fault : layoutFaults(widget.get()))
                failures += judge(LayoutFault { section.name, fault }, render, file);
            if (!hasContent(image)) {
                err << "empty render: " << file << "\n";
                ++failures;
                continue;
            }
            if (!writeRender(image, file)) {
                err << "cannot write " << file << "\n";
                ++failures;
                continue;
            }
            ++written;
        }
        const DialogRenders dialogs = renderDialogsOverWindow(
            out, QLatin1String(variant.suffix), dialogSections, takenSections);
        for (const QString &problem : dialogs.problems)
            err << problem << "\n";
        failures += int(dialogs.problems.size());
        for (const QString &section : dialogs.sections)
            renderedSections.insert(openFaultLine(section, { render }));
        for (const LayoutFault &fault : dialogs.layoutFaults)
            failures += judge(fault, render,
                QStringLiteral("%1/%2-%3.png")
                    .arg(out, fault.section, QLatin1String(variant.suffix)));
        written += dialogs.written;
    }
    for (auto entry = open.renders.cbegin(); entry != open.renders.cend(); ++entry) {
        const QString section = entry.key().section(QStringLiteral(" | "), 0, 0);
        for (const QString &render : entry.value()) {
            if (renderedSections.contains(openFaultLine(section, { render }))
                && !openFaultsSeen.contains(openFaultLine(entry.key(), { render })))
                err << "open fault not seen any more (take its render off the line): "
                    << openFaultLine(entry.key(), { render }) << "\n";
        }
    }
    QTextStream(stdout) << written << " renders written to " << QDir(out).absolutePath() << " in "
                        << took.elapsed() / 1000 << " s; " << openSeen
                        << " layout faults still open (layout_faults_open.txt)\n";
    return failures == 0 ? 0 : 1;
}
