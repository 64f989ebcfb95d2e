#pragma once
// How a render is written: as PNG at zlib's fastest level (quality 80 maps
// to level 1). Over 4,000 renders a run, looked at and compared, never
// shipped: a file comes out up to a quarter larger and is written in about
// three quarters of the time, its pixels the same.

#include <QImage>
#include <QString>

inline bool writeRender(const QImage &image, const QString &file)
{
    return image.save(file, "PNG", 80);
}
