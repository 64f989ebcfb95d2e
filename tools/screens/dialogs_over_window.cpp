#include "dialogs_over_window.h"

#include "accessible_names.h"
#include "gallery_backend.h"
#include "gallery_sections.h"
#include "layout_faults.h"
#include "render_file.h"

#include "ui/dialogs/global_dialog.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cstdlib>

#include <memory>

namespace {
// The window the dialogs open over, at the size the application starts at.
constexpr QSize kWindowSize(1280, 800);

// A dialog moves the focus a moment after it opens (20 ms): the picture
// waits for timers that short, and for what the stand-in sends.
constexpr int kOpeningTimersMs = 50;

void settle()
{
    QApplication::processEvents();
    gallery_backend::turnUntilIdle(kOpeningTimersMs);
    gallery_backend::settle();
}

std::unique_ptr<QWidget> backdrop()
{
    for (const GallerySection &section : gallerySections()) {
        if (section.name == QLatin1String("frame-signed-in")) {
            std::unique_ptr<QWidget> window(section.build());
            window->setAttribute(Qt::WA_DontShowOnScreen);
            window->setFixedSize(kWindowSize);
            window->show();
            settle();
            return window;
        }
    }
    return nullptr;
}

QStringList check(const GlobalDialog &dialog, const QWidget &window, const QImage &own,
    const QImage &veiled, const QImage &under)
{
    QStringList problems;
    if (!(dialog.windowFlags() & Qt::FramelessWindowHint))
        problems << QStringLiteral("has a system frame");
    if (dialog.windowModality() != Qt::WindowModal)
        problems << QStringLiteral("is not window-modal");
    if (dialog.geometry() != window.geometry())
        problems << QStringLiteral("does not cover its window");
    const QRect panel = dialog.panelGeometry();
    if (!dialog.args().alignment) {
        const QPoint off = panel.center() - dialog.rect().center();
        if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1)
            problems << QStringLiteral("is not centred on its window");
    }
    // The veil darkens the window wherever the panel is not.
    const QPoint outside(2, 2);
    if (!panel.contains(outside)
        && qGray(veiled.pixel(outside)) >= std::max(qGray(under.pixel(outside)), 1))
        problems << QStringLiteral("lays no veil over its window");
    // The panel's very corner lies outside its rounding: the veiled window
    // shows there, as opaque as the rest of the veil (see-through pixels
    // are drawn black where no compositor runs).
    const QPoint corner = panel.topLeft();
    QColor veiledCorner = QColor::fromRgba(under.pixel(corner));
    {
        QImage one(1, 1, QImage::Format_ARGB32);
        one.fill(veiledCorner);
        QPainter painter(&one);
        painter.fillRect(one.rect(), GlobalDialog::veilColor());
        painter.end();
        veiledCorner = QColor::fromRgba(one.pixel(0, 0));
    }
    if (dialog.borderRadius() > 1
        && std::abs(qGray(own.pixel(corner)) - qGray(veiledCorner.rgba())) > 2)
        problems << QStringLiteral("has square corners");
    if (qAlpha(own.pixel(outside)) != 255 || qAlpha(own.pixel(corner)) != 255)
        problems << QStringLiteral("has a see-through veil");
    for (const QString &unnamed : widgetsWithoutAccessibleName(&dialog))
        problems << QStringLiteral("no accessible name: ") + unnamed;
    return problems;
}
} // namespace

DialogRenders renderDialogsOverWindow(
    const QString &out, const QString &suffix, const QSet<QString> &dialogSections)
{
    DialogRenders renders;
    if (dialogSections.isEmpty())
        return renders;
    const std::unique_ptr<QWidget> window = backdrop();
    if (!window) {
        renders.problems << QStringLiteral("no window to open the dialogs over");
        return renders;
    }
    const QImage under = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (const GallerySection &section : gallerySections()) {
        if (!dialogSections.contains(section.name))
            continue;
        std::unique_ptr<QWidget> built(section.build());
        auto *dialog = qobject_cast<GlobalDialog *>(built.get());
        if (!dialog)
            continue;
        const QString file = QStringLiteral("%1/window-%2-%3.png").arg(out, section.name, suffix);
        dialog->setParent(window.get(), dialog->windowFlags());
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        dialog->open();
        settle();
        waitForLateContent(dialog);
        const QImage own = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QImage veiled = under;
        {
            QPainter painter(&veiled);
            painter.drawImage(dialog->geometry().topLeft() - window->geometry().topLeft(), own);
        }
        for (const QString &problem : check(*dialog, *window, own, veiled, under))
            renders.problems << file + QStringLiteral(": ") + problem;
        const QString rendered = QStringLiteral("window-") + section.name;
        renders.sections << rendered;
        for (const QString &fault : layoutFaults(dialog))
            renders.layoutFaults << LayoutFault { rendered, fault };
        if (writeRender(veiled, file))
            ++renders.written;
        else
            renders.problems << QStringLiteral("cannot write ") + file;
        built.reset();
        settle();
    }
    return renders;
}
