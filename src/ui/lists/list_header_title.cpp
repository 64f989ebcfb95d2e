#include "ui/lists/list_header_title.h"

#include "ui/display/rich_text_builder.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"

RichTextParagraph *listHeaderTitle(const QString &text)
{
    auto *title = kitText(text, TextStyleRole::labelLarge, SpanStyle { .weight = 600 }, 1);
    // Asked at every paint, so a change of look reaches it.
    title->setBaseColor([] { return themeColors().onSurface; });
    return title;
}

QLabel *listColumnCaption(const QString &text, TextStyleRole role)
{
    auto *caption = new MaxLinesLabel(text, 1);
    setTextStyle(caption, role);
    return caption;
}
