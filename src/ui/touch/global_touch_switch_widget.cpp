/*
 * Draws a switch beside a label and reports the wanted new value when the toggle is pressed or the
 * rest of the row is clicked. Both paths call onChanged with the opposite of m_value and change
 * nothing themselves. The switch moves only when the owner answers with setValue, which updates
 * m_value and the drawn state together.
 */
#include "ui/touch/global_touch_switch_widget.h"

#include "ui/focus/accessible_text.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_pressable.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The track and thumb of a switch, drawn in the theme's colours.
class SwitchToggle : public KitPressable {
public:
    SwitchToggle(Action onPressed)
        : KitPressable(std::move(onPressed))
    {
        // Not checkable, so a click changes no state of the button itself; the drawing follows
        // m_on, which only setOn changes.
        setCheckable(false);
        setFixedSize(44, 28);
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            qOverload<>(&QWidget::update));
    }
    void setOn(bool on)
    {
        m_on = on;
        // A button that is not checkable has no checked state for a screen reader, so the
        // description carries it.
        setAccessibleDescription(on ? QStringLiteral("on") : QStringLiteral("off"));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorTheme &c = themeColors();
        // In the 44 by 28 widget the track is 40 by 18, from (2, 5) to (42, 23).
        const QRectF track = QRectF(rect()).adjusted(2, 5, -2, -5);
        if (hasFocus()) {
            painter.setPen(QPen(c.focusedBorder(), 2));
            painter.setBrush(Qt::NoBrush);
            // Half of the 2 wide pen falls on each side of the line, so the inset of 1 keeps the
            // ring inside the widget. It is drawn first, and the track and thumb go over it.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 13, 13);
        }
        const qreal d = 20;
        // On, the thumb starts at 42 - 20 + 2 = 24 and ends at the widget's edge, 44; off, it
        // spans 0 to 20. It overhangs the track by 2 at the end and by 1 above and below.
        const qreal x = m_on ? track.right() - d + 2 : track.left() - 2;
        const qreal radius = track.height() / 2;
        if (m_on) {
            // On lights the track in the primary colour.
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.primary);
            painter.drawRoundedRect(track, radius, radius);
            painter.setBrush(c.primaryButtonForeground());
        } else if (c.isPartnerLook()) {
            // Off leaves the track unlit: on the partner look's deep blue
            // any lighter track reads as lit, so there it is the page's own
            // blue in an outline, with a thumb of the outline's light blue.
            painter.setPen(QPen(c.backgroundLight, 2));
            painter.setBrush(c.background);
            // The inset and the smaller radius make up for the pen's outer half, so the outline
            // ends where the filled tracks of the other cases do.
            painter.drawRoundedRect(track.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.backgroundLight);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.border);
            painter.drawRoundedRect(track, radius, radius);
            painter.setBrush(c.onBackgroundMedium);
        }
        // Each branch above ends with no pen and the thumb's brush set, which this shared call
        // relies on.
        painter.drawEllipse(QRectF(x, (height() - d) / 2, d, d));
    }

private:
    bool m_on = false;
};
} // namespace

GlobalTouchSwitchWidget::GlobalTouchSwitchWidget(std::function<void(bool)> onChanged, bool value,
    bool switchFirst, QWidget *label, QWidget *parent)
    : QWidget(parent)
    , m_onChanged(std::move(onChanged))
    , m_value(value)
{
    // With m_value false this reports true, and reports true again on the next press if the owner
    // has not called setValue in between.
    auto *toggle = new SwitchToggle([this] {
        if (m_onChanged)
            m_onChanged(!m_value);
    });
    m_switch = toggle;
    // The name is read once, here, so the label must be non-null and already hold its text.
    toggle->setAccessibleName(
        label->accessibleName().isEmpty() ? shownTexts(label) : label->accessibleName());
    toggle->setOn(value);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (switchFirst) {
        row->addWidget(toggle);
        row->addSpacing(4);
        row->addWidget(label);
        row->addStretch();
    } else {
        row->addStretch();
        row->addWidget(label);
        row->addSpacing(4);
        row->addWidget(toggle);
        row->addSpacing(2);
    }
    // Clicks on the label pass through to this row and reach mouseReleaseEvent, even if the label
    // is a widget that would handle them itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void GlobalTouchSwitchWidget::setValue(bool value)
{
    m_value = value;
    // The cast holds because the constructor stores nothing but a SwitchToggle here. onChanged is
    // not called, so the owner can call setValue from inside that callback without a loop.
    static_cast<SwitchToggle *>(m_switch)->setOn(value);
}

void GlobalTouchSwitchWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the row does not count, so a press can be cancelled by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        if (m_onChanged)
            m_onChanged(!m_value);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
