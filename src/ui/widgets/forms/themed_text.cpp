/*
 * Builds plain text labels and gives a label a colour that is supplied as a function, so that one
 * closure can compute it both at once and at later theme changes.
 */
#include "ui/widgets/forms/themed_text.h"

#include "ui/theme/app_theme.h"

#include <QLabel>

QLabel *wrappedPlainLabel(const QString &text, TextStyleRole role)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

void setThemedTextColor(QLabel *label, std::function<QColor()> color)
{
    auto apply = [label, color = std::move(color)] {
        const QColor c = color();
        label->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);")
                                 .arg(c.red())
                                 .arg(c.green())
                                 .arg(c.blue())
                                 .arg(QString::number(c.alphaF(), 'f', 3)));
    };
    apply();
    // The label is the context object, so Qt drops the connection when the label is destroyed and
    // the captured pointer is not used after that.
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, label, apply);
}
