/*
 * Makes the header titles of list tables and widens the column configurations until those titles
 * fit. A title is measured by building the real header widget, asking its size hint and discarding
 * it, so the measure follows the same font and style as the display. Rows must be laid out with
 * the widened configurations too, or they would not line up with the header.
 */
#include "ui/lists/list_header_title.h"

#include "ui/display/rich_text_builder.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/status/max_lines_label.h"
#include "ui/theme/app_theme.h"

#include <algorithm>
#include <memory>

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

namespace {
// A fixed width of 80 with a title needing 96 becomes 96, while 120 stays 120. A sharing column
// keeps its share, and only its least width is raised, starting from kListColumnLeast when none is
// set.
ListColumnConfig holding(ListColumnConfig column, int needed)
{
    if (column.width)
        column.width = std::max(*column.width, needed);
    else
        column.least = std::max(column.least.value_or(kListColumnLeast), needed);
    return column;
}
} // namespace

ListColumnConfig columnHoldingTitle(
    ListColumnConfig column, const QString &title, TextStyleRole role)
{
    // Measured as the caption itself measures its text, in its own font.
    const std::unique_ptr<QLabel> probe(listColumnCaption(title, role));
    return holding(column, probe->sizeHint().width());
}

ListColumnConfig columnHoldingHeaderTitle(ListColumnConfig column, const QString &title)
{
    const std::unique_ptr<RichTextParagraph> probe(listHeaderTitle(title));
    return holding(column, probe->sizeHint().width());
}

QList<ListColumnConfig> columnsHoldingTitles(const QList<TitledColumn> &columns, TextStyleRole role)
{
    QList<ListColumnConfig> held;
    held.reserve(columns.size());
    for (const TitledColumn &entry : columns)
        held << columnHoldingTitle(entry.column, entry.title, role);
    return held;
}

ListBodyColumns *titledColumnsHeader(const QList<TitledColumn> &columns, TextStyleRole role)
{
    auto *header = new ListBodyColumns;
    const QList<ListColumnConfig> held = columnsHoldingTitles(columns, role);
    // held has one entry per column in the same order, so one index serves both lists.
    for (qsizetype i = 0; i < columns.size(); ++i)
        header->add(listColumnCaption(columns[i].title, role), held[i]);
    return header;
}
