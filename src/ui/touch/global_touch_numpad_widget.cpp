/*
 * Lays out a grid of ten digit keys, a back key and a blank cell, and hands each press to the
 * callbacks it was given. The keys draw themselves in the current theme's colours and repaint when
 * it changes. The pad stores no typed digits, so the host builds its value from the calls.
 */
#include "ui/touch/global_touch_numpad_widget.h"

#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/kit_pressable.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
// A round pad key; pressed and hovered darken its fill inside the circle.
class NumpadButton : public KitPressable {
public:
    // A key without a digit is the back key: it takes the delete text as its accessible name, and
    // paintEvent gives it the backspace icon.
    NumpadButton(std::optional<int> digit, Action onPressed)
        : KitPressable(std::move(onPressed))
        , m_digit(digit)
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(GlobalTouchNumpadWidget::kButtonSize, GlobalTouchNumpadWidget::kButtonSize);
        setAccessibleName(digit ? QString::number(*digit) : t().delete_());
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            qOverload<>(&QWidget::update));
    }

    // A press counts only inside the circle.
    bool hitButton(const QPoint &pos) const override
    {
        // At 80 wide the limit is 1600: a press at (10, 40) lies 30 from the centre, gives 900 and
        // counts, while the corner (0, 0) gives 3200 and does not. The QRectF centre is exactly
        // 40; an integer QRect centre would be 39.
        const QPointF d = QPointF(pos) - QRectF(rect()).center();
        return d.x() * d.x() + d.y() * d.y() <= width() * width() / 4.0;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ColorTheme &c = themeColors();
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        painter.fillPath(circle, c.border);
        // Pressed is tested first, since a key held by the mouse is also under it; only one shade
        // is laid over the fill.
        if (isDown())
            painter.fillPath(circle, QColor(0, 0, 0, 61));
        else if (underMouse())
            painter.fillPath(circle, QColor(0, 0, 0, 20));
        // This tests whether a digit is present, not its value, so the 0 key still draws its
        // digit.
        if (m_digit) {
            TextStyle style = themeText().titleLarge.withColor(c.onSurface);
            painter.setFont(style.font());
            painter.setPen(style.color);
            painter.drawText(rect(), Qt::AlignCenter, QString::number(*m_digit));
        } else {
            paintKitIcon(painter, QRectF(width() / 2.0 - 12, height() / 2.0 - 12, 24, 24),
                KitIcon::backspace, c.onSurface);
        }
    }

private:
    std::optional<int> m_digit;
};
} // namespace

GlobalTouchNumpadWidget::GlobalTouchNumpadWidget(
    std::function<void(int)> onNumberPressed, std::function<void()> onBackPressed, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2 * kMargin);
    for (int digit = 1; digit <= 9; ++digit) {
        // Row and column count from zero: 7 gives 6 / 3 = 2 and 6 % 3 = 0, the start of the third
        // row.
        grid->addWidget(
            new NumpadButton(digit, [onNumberPressed, digit] { onNumberPressed(digit); }),
            (digit - 1) / 3, (digit - 1) % 3);
    }
    auto *empty = new QWidget;
    empty->setFixedSize(kButtonSize, kButtonSize);
    grid->addWidget(empty, 3, 0);
    grid->addWidget(new NumpadButton(0, [onNumberPressed] { onNumberPressed(0); }), 3, 1);
    grid->addWidget(new NumpadButton(std::nullopt, std::move(onBackPressed)), 3, 2);
    layout()->setAlignment(Qt::AlignCenter);
    // With 8 between the keys and 4 at the edge, the pad needs 3 * 80 + 2 * 8 + 2 * 4 = 264 across
    // and 352 down.
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);
}
