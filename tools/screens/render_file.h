#pragma once
// How a render is written: as PNG at zlib's fastest level (quality 80 maps
// to level 1). Over 4,000 renders a run, looked at and compared, never
// shipped: a file comes out up to a quarter larger and is written in about
// three quarters of the time, its pixels the same. And what a render waits
// for that turns up late.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPdfView>
#include <QString>
#include <QThread>
#include <QWidget>

inline bool writeRender(const QImage &image, const QString &file)
{
    return image.save(file, "PNG", 80);
}

// Whether every PDF view inside shows its pages: a page still being
// rendered is blank paper, a drawn one has dark print on it.
inline bool pdfPagesDrawn(QWidget *widget)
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
inline void waitForLateContent(QWidget *widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!pdfPagesDrawn(widget) && waited.elapsed() < 2000) {
        QThread::msleep(2);
        QApplication::processEvents();
    }
    QApplication::processEvents();
    // What a screen replaced and let go of with deleteLater() is gone once
    // the event loop turns back to its top; nested turns of processEvents()
    // keep it (visible, over its successor) until then.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
