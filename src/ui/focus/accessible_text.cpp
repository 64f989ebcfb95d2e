/*
 * Gives widgets an accessible name made from the texts they show or from the region around them.
 * Both namers attach a ShowNamer, an event filter that runs its naming function on each show event
 * and marks the result with a property. That mark tells a made name, which may be replaced, from
 * one set elsewhere.
 */
#include "ui/focus/accessible_text.h"

#include <QEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QWidget>

#include <functional>

namespace {
// Marks a name worked out here, so the next show may work it out again.
constexpr char kMadeName[] = "accessibleNameFromContent";

QStringList texts(const QWidget *root)
{
    QStringList parts;
    // The search is recursive and follows the object tree, not the position on screen, so the
    // creation order of parts can decide the reading order.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // A label handed over as a caption shows its own text.
    if (qobject_cast<const QLabel *>(root))
        widgets.prepend(const_cast<QWidget *>(root));
    // Skipping a widget does not skip what is inside it: its descendants are in this list too and
    // are judged one by one.
    for (const QWidget *child : std::as_const(widgets)) {
        // What Tab reaches is announced on its own.
        if (child != root && (!child->isVisibleTo(root) || (child->focusPolicy() & Qt::TabFocus)))
            continue;
        // A part's own accessible name wins over its label text; a part that is no label and has
        // no name adds nothing.
        QString text = child->accessibleName();
        if (text.isEmpty()) {
            if (const auto *label = qobject_cast<const QLabel *>(child)) {
                text = label->text();
                // Markup is stripped so that it is not read aloud: "<b>Total</b>" gives "Total".
                if (label->textFormat() == Qt::RichText
                    || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                    text = QTextDocumentFragment::fromHtml(text).toPlainText();
            }
        }
        text = text.simplified();
        // A text shown twice is listed once.
        if (!text.isEmpty() && !parts.contains(text))
            parts << text;
    }
    return parts;
}

// Owned by the widget it watches, so callers create it with new and need not keep it.
class ShowNamer : public QObject {
public:
    ShowNamer(QWidget *widget, std::function<QString(const QWidget *)> name)
        : QObject(widget)
        , m_name(std::move(name))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->accessibleName().isEmpty() || widget->property(kMadeName).toBool()) {
                widget->setAccessibleName(m_name(widget));
                widget->setProperty(kMadeName, true);
            }
        }
        // The event is never consumed; the widget still handles its own show.
        return false;
    }

private:
    std::function<QString(const QWidget *)> m_name;
};
} // namespace

QString shownTexts(const QWidget *root)
{
    return texts(root).join(QStringLiteral(", "));
}

void nameAfterShownTexts(QWidget *widget)
{
    new ShowNamer(widget, [](const QWidget *w) { return shownTexts(w); });
}

void nameAfterRegion(QWidget *widget)
{
    new ShowNamer(widget, [](const QWidget *w) {
        // Starts at the parent, so the widget's own name plays no part. Ancestors with a made name
        // are passed over, and a window's title serves only when the window has no name set
        // elsewhere.
        for (const QWidget *up = w->parentWidget(); up; up = up->parentWidget()) {
            if (!up->accessibleName().isEmpty() && !up->property(kMadeName).toBool())
                return up->accessibleName();
            if (up->isWindow() && !up->windowTitle().isEmpty())
                return up->windowTitle();
        }
        const QStringList parts = texts(w);
        return parts.isEmpty() ? QString() : parts.first();
    });
}
