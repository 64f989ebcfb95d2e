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

// A laptop's window, the shortest the program is worked in: what stands
// below or beside the room it leaves is out of reach.
constexpr QSize kShortWindowSize(1280, 720);

// The screens rendered in the short window as well: a search page whose box
// ran off its right edge, the sale and order dialogs that hold the most, the
// More dialog's rows of tiles, the choice of a delivery to receive, the
// date of a delivery with its timeslot and the service order's card, whose
// empty lists are the first to lose their height.
const QSet<QString> &shortWindowSections()
{
    static const QSet<QString> sections { QStringLiteral("notification-log"),
        QStringLiteral("sale-dialog-order"), QStringLiteral("sale-dialog-empty"),
        QStringLiteral("orders-details-actions-open"),
        QStringLiteral("orders-details-actions-settled"), QStringLiteral("orders-deliver-dialog"),
        QStringLiteral("orders-credit-dialog"), QStringLiteral("more-dialog"),
        QStringLiteral("goods-receipt-list-receive"), QStringLiteral("deliveries-date-one"),
        QStringLiteral("service-order-open-empty"), QStringLiteral("service-order-open-lines") };
    return sections;
}

// A render taken: its section, its layout's faults and its picture.
void keep(DialogRenders &renders, const QString &rendered, const QWidget *root, const QImage &image,
    const QString &file)
{
    renders.sections << rendered;
    for (const QString &fault : layoutFaults(root))
        renders.layoutFaults << LayoutFault { rendered, fault };
    if (writeRender(image, file))
        ++renders.written;
    else
        renders.problems << QStringLiteral("cannot write ") + file;
}

std::unique_ptr<QWidget> backdrop(QSize size)
{
    for (const GallerySection &section : gallerySections()) {
        if (section.name == QLatin1String("frame-signed-in")) {
            std::unique_ptr<QWidget> window(section.build());
            window->setAttribute(Qt::WA_DontShowOnScreen);
            window->setFixedSize(size);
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

namespace {
DialogRenders renderOverWindow(const QString &out, const QString &suffix,
    const QSet<QString> &dialogSections, QSize size, const QString &prefix)
{
    DialogRenders renders;
    if (dialogSections.isEmpty())
        return renders;
    const std::unique_ptr<QWidget> window = backdrop(size);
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
        const QString rendered = prefix + section.name;
        const QString file = QStringLiteral("%1/%2-%3.png").arg(out, rendered, suffix);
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
        keep(renders, rendered, dialog, veiled, file);
        built.reset();
        settle();
    }
    return renders;
}

// A page as the short window holds it: the window's size, the page filling it.
void renderPagesInShortWindow(
    const QString &out, const QString &suffix, const QSet<QString> &pages, DialogRenders &renders)
{
    for (const GallerySection &section : gallerySections()) {
        if (!pages.contains(section.name))
            continue;
        std::unique_ptr<QWidget> page(section.build());
        const QString rendered = QStringLiteral("window720-") + section.name;
        const QString file = QStringLiteral("%1/%2-%3.png").arg(out, rendered, suffix);
        page->setAttribute(Qt::WA_DontShowOnScreen);
        // A page that cannot be laid out in the window stands wider or
        // taller than it, as it would push the window past the screen.
        page->setMinimumSize(page->minimumSize().expandedTo(kShortWindowSize));
        page->resize(kShortWindowSize);
        page->show();
        settle();
        waitForLateContent(page.get());
        const QImage image = page->grab().toImage();
        keep(renders, rendered, page.get(), image, file);
        page.reset();
        settle();
    }
}
} // namespace

DialogRenders renderDialogsOverWindow(const QString &out, const QString &suffix,
    const QSet<QString> &dialogSections, const QSet<QString> &takenSections)
{
    DialogRenders renders
        = renderOverWindow(out, suffix, dialogSections, kWindowSize, QStringLiteral("window-"));
    QSet<QString> shortDialogs;
    QSet<QString> shortPages;
    for (const QString &section : shortWindowSections()) {
        if (dialogSections.contains(section))
            shortDialogs.insert(section);
        else if (takenSections.contains(section))
            shortPages.insert(section);
    }
    const DialogRenders inShort = renderOverWindow(
        out, suffix, shortDialogs, kShortWindowSize, QStringLiteral("window720-"));
    renders.written += inShort.written;
    renders.problems += inShort.problems;
    renders.layoutFaults += inShort.layoutFaults;
    renders.sections += inShort.sections;
    renderPagesInShortWindow(out, suffix, shortPages, renders);
    return renders;
}
