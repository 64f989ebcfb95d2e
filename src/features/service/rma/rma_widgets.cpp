/*
 * Picks the colours of the status chip and breaks long text into short lines for tooltips. The two
 * functions are independent and keep no state.
 */
#include "features/service/rma/rma_widgets.h"

#include "ui/display/global_chip_widget.h"
#include "ui/display/state_colors.h"

GlobalChipWidget *rmaOrderStatusChip(RMAOrderStatusResponseENUM status, bool dense)
{
    using S = RMAOrderStatusResponseENUM;
    // Neutral is the starting value, which new and unknown orders keep.
    ColorPair colors = stateColors(StatePair::neutral);
    switch (status) {
    case S::waitingForApproval:
        colors = { QColor::fromRgba(0xFF9C5302), QColor::fromRgba(0xFFFCD7AE) };
        break;
    case S::declinedBySupplier:
        colors = { QColor::fromRgba(0xFFC20A0A), QColor::fromRgba(0xFFF8DDD7) };
        break;
    case S::sentToSupplier:
    case S::complete:
        colors = stateColors(StatePair::success);
        break;
    case S::new_:
    case S::unknown:
        break;
    }
    auto *chip = GlobalChipWidget::text(label(status), colors, dense);
    chip->setObjectName(QStringLiteral("rmaOrderStatusChip"));
    return chip;
}

// Looks 20 characters ahead, then settles on a blank. In "Replacement of broken display" position
// 20 falls inside "broken", so the end moves to the blank at 21 and the first line has 21
// characters; "display" follows. A last word with no blank after it moves to the next line
// instead, or is cut at 20 if no blank precedes it.
QString splitStringIntoLines(const QString &text)
{
    constexpr int width = 20;
    if (text.isEmpty())
        return text;
    const auto blank = [&text](qsizetype i) { return text.at(i).isSpace(); };
    QString out;
    qsizetype start = 0;
    const qsizetype length = text.size();
    while (start < length) {
        qsizetype end = start + width;
        bool atBlank = false;
        if (end >= length) {
            end = length;
        } else {
            if (!blank(end) && !blank(end - 1)) {
                qsizetype next = end;
                while (next < length && !blank(next))
                    ++next;
                if (next < length)
                    end = next;
            }
            qsizetype last = end;
            while (last > start && !blank(last))
                --last;
            // A blank at the start itself does not count, so every round moves forward.
            if (last > start) {
                end = last;
                atBlank = true;
            }
        }
        out += text.mid(start, end - start).trimmed() + u'\n';
        // Skips the blank the line was broken at; after a hard cut no character is skipped.
        start = atBlank ? end + 1 : end;
    }
    return out.trimmed();
}
