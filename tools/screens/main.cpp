// screens [output folder]: renders each gallery section offscreen in both
// looks and touch mode, and once more in Finnish (the longest texts, where
// clipping shows first), and fails when a render comes out empty (a single
// colour), naming it, or when a control in it has no accessible name,
// listing those. The dialogs are rendered once more as they open: as their
// own windows over a window they veil.

#include "accessible_names.h"
#include "dialogs_over_window.h"
#include "gallery_backend.h"
#include "gallery_sections.h"

#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "ui/display/animations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPdfView>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <QWidget>

#include <memory>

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
// Whether every PDF view inside shows its pages: a page still being
// rendered is blank paper, a drawn one has dark print on it.
bool pdfPagesDrawn(QWidget *widget)
{
    for (QPdfView *view : widget->findChildren<QPdfView *>()) {
        QWidget *viewport = view->viewport();
        const QImage image = viewport->grab().toImage();
        bool printed = false;
        for (int y = 0; y < image.height() && !printed; y += 2)
            for (int x = 0; x < image.width() && !printed; x += 2)
                printed = qGray(image.pixel(x, y)) < 96;
        if (!printed)
            return false;
    }
    return true;
}

// Some content draws a moment later (the PDF viewer renders its pages on a
// worker thread): turn the loop until it is there, for at most two seconds.
void waitForLateContent(QWidget *widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!pdfPagesDrawn(widget) && waited.elapsed() < 2000) {
        QThread::msleep(2);
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);
    // A second argument renders only the sections whose name matches it,
    // for a quick look at one screen while working on it.
    const QRegularExpression only(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    loadKitFonts();
    // The same picture on every run: animations stand at their end.
    KitAnimations::setEnabled(false);
    ThemeController &theme = ThemeController::instance();
    theme.apply();

    QTextStream err(stderr);
    int failures = 0;
    int written = 0;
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
    };
    for (const Variant &variant : variants) {
        QSet<QString> dialogSections;
        Localization::instance().setLanguageCode(QString::fromLatin1(variant.language));
        theme.setSetting(variant.look);
        AppSizesScaler::instance().setFactor(variant.touch ? AppSizesScaler::kTouchFactor : 1.0);
        for (const GallerySection &section : gallerySections()) {
            if (!only.pattern().isEmpty() && !only.match(section.name).hasMatch())
                continue;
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
            const QSize grown = widget->sizeHint().expandedTo(widget->size());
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
            if (!hasContent(image)) {
                err << "empty render: " << file << "\n";
                ++failures;
                continue;
            }
            if (!image.save(file)) {
                err << "cannot write " << file << "\n";
                ++failures;
                continue;
            }
            ++written;
        }
        if (!only.pattern().isEmpty())
            continue;
        const DialogRenders dialogs
            = renderDialogsOverWindow(out, QLatin1String(variant.suffix), dialogSections);
        for (const QString &problem : dialogs.problems)
            err << problem << "\n";
        failures += int(dialogs.problems.size());
        written += dialogs.written;
    }
    QTextStream(stdout) << written << " renders written to " << QDir(out).absolutePath() << "\n";
    return failures == 0 ? 0 : 1;
}
