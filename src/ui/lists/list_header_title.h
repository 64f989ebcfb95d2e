#pragma once

#include <QString>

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
