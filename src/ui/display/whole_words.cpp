#include "ui/display/whole_words.h"

#include "ui/theme/app_theme.h"

#include <QWidget>

#include <algorithm>
#include <memory>

void keepWordsWhole(QWidget *paragraph, const QString &text, TextStyleRole role, SpanStyle style)
{
    // Each word measured as the kit lays it out, in the same role and style.
    int widest = 0;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        const std::unique_ptr<RichTextParagraph> probe(kitText(word, role, style, 1));
        widest = std::max(widest, probe->sizeHint().width());
    }
    paragraph->setMinimumWidth(std::max(paragraph->minimumWidth(), widest));
}
