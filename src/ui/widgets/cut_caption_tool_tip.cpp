/*
 * Watches a button through an event filter and compares its label with the caption its geometry
 * reports as shown; the tooltip is the full label while the two differ and empty while they match.
 * A tooltip set on the button elsewhere is therefore replaced at the next watched event.
 */
#include "ui/widgets/cut_caption_tool_tip.h"

#include "ui/display/plain_tool_tip.h"
#include "ui/widgets/global_button.h"

#include <QEvent>

namespace {
// The button's child: it lives and goes with the button, and sets the
// tooltip again whenever the caption's room may have changed.
class CutCaptionToolTip final : public QObject {
public:
    explicit CutCaptionToolTip(GlobalButtonBody *button)
        : QObject(button)
        , m_button(button)
    {
        button->installEventFilter(this);
        // Covers a button that is already laid out, for which no further event may come.
        update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LayoutRequest:
            update();
            break;
        default:
            break;
        }
        // The base returns false, so the button still receives each event; the filter only
        // observes.
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        const QString caption = m_button->label();
        const bool cut = m_button->contentGeometry().shownCaption != caption;
        const QString wanted = cut ? caption : QString();
        if (m_button->toolTip() != wanted)
            setPlainToolTip(m_button, wanted);
    }

    GlobalButtonBody *m_button;
};
} // namespace

void showsCutCaptionAsToolTip(GlobalButtonBody *button)
{
    new CutCaptionToolTip(button);
}
