#pragma once
// The few symbols the buttons and the banner draw, as simple vector
// drawings in one colour. They stand where the icon font's glyphs will be:
// a component names the symbol and paints it through paintKitIcon.

#include <QColor>
#include <QRectF>

class QPainter;

enum class KitIcon {
    none,
    check, // a plain check mark (copy confirmed)
    checkCircle, // check in a circle (success)
    errorOutline,
    infoOutline,
    close,
    copy,
    moreVert, // three dots, one above the other
    deleteOutline,
    editOutline,
    scan, // a barcode in a frame
    search,
    add,
};

// Paints the symbol scaled into the square centred in box.
void paintKitIcon(QPainter &painter, KitIcon icon, const QRectF &box, const QColor &color);
