#pragma once
// Tooltips as plain text. Qt shows a tooltip as rich text when it looks
// like markup, so a name from the backend such as "<b>x</b><img src=...>"
// would turn bold, load a file or show a link. The first call installs one
// application-wide filter that shows every tooltip as the text it is; the
// widget's toolTip() keeps the text unchanged.
//
//   setPlainToolTip(label, product.name);

#include <QString>

class QWidget;

void setPlainToolTip(QWidget *widget, const QString &text);

// The tooltip text as markup that shows the text literally (escaped, line
// breaks kept).
QString plainToolTipMarkup(const QString &text);
