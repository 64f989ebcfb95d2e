#include "features/receiving/column_title_width.h"

#include "ui/theme/app_theme.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

int fittedColumnWidth(int designed, const QStringList &titles, bool wraps)
{
    // The style sheet sets the role's font on polish.
    QLabel probe;
    setTextStyle(&probe, TextStyleRole::labelLarge);
    probe.ensurePolished();
    const QFontMetrics metrics = probe.fontMetrics();
    int widest = 0;
    for (const QString &title : titles) {
        const QStringList parts = wraps ? title.split(u' ') : QStringList { title };
        for (const QString &part : parts)
            widest = std::max(widest, metrics.horizontalAdvance(part));
    }
    // A little air, so the title does not touch its neighbour.
    return std::max(designed, widest + 8);
}
