#pragma once

#include "data/support/columns/list_column_config.h"

#include <QList>
#include <QString>

class ListBodyColumns;
class QLabel;
class RichTextParagraph;
enum class TextStyleRole;

// A column title of a list's header: the label role's size and weight in
// the colour of the rows' texts, in the look shown (the label role's own
// colour is the one for texts on buttons, white on the light header).
RichTextParagraph *listHeaderTitle(const QString &text);

// A column title as a plain label in the given text style, on one line.
// Where its column is narrower than the title (a long compound, "Beschreibung"
// in a column of 80 px), the title ends in an ellipsis and shows whole as its
// tooltip and accessible name, instead of running into the next column.
QLabel *listColumnCaption(const QString &text, TextStyleRole role);

// The column of a table whose header titles it with listColumnCaption: at
// least as wide as the whole title on one line, a fixed width grown to it,
// a share given it as its least width. The header and every row build
// their cells with the same result, so the columns line up, and the title
// shows whole in each language wherever the table has that room.
ListColumnConfig columnHoldingTitle(
    ListColumnConfig column, const QString &title, TextStyleRole role);

// The same for a column its header titles with listHeaderTitle.
ListColumnConfig columnHoldingHeaderTitle(ListColumnConfig column, const QString &title);

// A table's column and its title, in the order the header shows them.
struct TitledColumn {
    ListColumnConfig column;
    QString title;
};

// Each column holding its title (columnHoldingTitle), in the given order:
// what the header and every row lay their cells out by.
QList<ListColumnConfig> columnsHoldingTitles(
    const QList<TitledColumn> &columns, TextStyleRole role);

// The header's columns: each title as a listColumnCaption in the role, in
// its column as columnsHoldingTitles gives it.
ListBodyColumns *titledColumnsHeader(const QList<TitledColumn> &columns, TextStyleRole role);
