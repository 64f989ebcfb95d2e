#pragma once

#include <QString>

class RichTextParagraph;

// A column title of a list's header: the label role's size and weight in
// the colour of the rows' texts, in the look shown (the label role's own
// colour is the one for texts on buttons, white on the light header).
RichTextParagraph *listHeaderTitle(const QString &text);
