#pragma once
// What the "cannot be delivered / credited" dialogs owe the reader: each
// column titled above the lines, in its order, whole, and drawn in a colour
// that reads on the ground under it (the label style alone is white).

#include "contrast.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTest>

namespace testing {

inline void verifyColumnTitlesRead(QWidget *dialog, QWidget *line, const QStringList &titles)
{
    int previousLeft = -1;
    for (const QString &title : titles) {
        QLabel *caption = nullptr;
        for (auto *label : dialog->findChildren<QLabel *>()) {
            if (label->accessibleName() == title && !line->isAncestorOf(label))
                caption = label;
        }
        QVERIFY2(caption, qPrintable(title));
        QVERIFY2(caption->isVisible() && !caption->visibleRegion().isEmpty(), qPrintable(title));
        QVERIFY2(caption->height() >= caption->fontMetrics().height(), qPrintable(title));
        QCOMPARE(caption->text(), title);
        const QRect at(caption->mapTo(dialog, QPoint(0, 0)), caption->size());
        QVERIFY2(at.bottom() < line->mapTo(dialog, QPoint(0, 0)).y(), qPrintable(title));
        QVERIFY2(at.left() > previousLeft, qPrintable(title));
        previousLeft = at.left();
        // The ground is the colour at the title's corner; its text the one
        // farthest from it.
        const QImage drawn = dialog->grab(at).toImage();
        const QColor ground = drawn.pixelColor(0, 0);
        QColor ink = ground;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (contrastRatio(drawn.pixelColor(x, y), ground) > contrastRatio(ink, ground))
                    ink = drawn.pixelColor(x, y);
            }
        }
        QVERIFY2(contrastRatio(ink, ground) >= 4.5,
            qPrintable(title + QStringLiteral(": ") + ink.name() + QStringLiteral(" on ")
                + ground.name()));
    }
}

} // namespace testing
