#pragma once
// The contrast of two colours as the web's accessibility guidelines measure
// it: 1 for equal colours, 21 for black on white. Readable text needs about
// 3 when it is large or bold, 4.5 otherwise.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace testing {

inline double relativeLuminance(const QColor &color)
{
    const auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace testing
