/*
 * Answers each widget's tooltip event ahead of Qt, through an event filter on the application
 * object that escapes the widget's own text into one paragraph of markup and shows that.
 */
#include "ui/display/plain_tool_tip.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

class PlainToolTipFilter final : public QObject {
public:
    static void ensureInstalled()
    {
        static PlainToolTipFilter *filter = nullptr;
        // Without an application object nothing is installed and the pointer stays null, so a
        // later call tries again.
        if (filter || !qApp)
            return;
        filter = new PlainToolTipFilter(qApp);
        qApp->installEventFilter(filter);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const QString text = widget->toolTip();
        // A widget without a tip lets the event go on, so that Qt can offer it to the parent,
        // which passes through this filter in its turn.
        if (text.isEmpty())
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), plainToolTipMarkup(text), widget, QRect(),
            widget->toolTipDuration());
        return true;
    }

private:
    using QObject::QObject;
};

} // namespace

QString plainToolTipMarkup(const QString &text)
{
    // Escaped inside one paragraph: Qt reads it as markup (it starts with a
    // tag) whose only content is the text itself.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped()
        + QStringLiteral("</p>");
}

void setPlainToolTip(QWidget *widget, const QString &text)
{
    PlainToolTipFilter::ensureInstalled();
    widget->setToolTip(text);
}
