/*
 * Draws an optional description followed by a key label in a rounded box. The label is read from
 * the shortcut entry once, at construction, while the description can change later. Hints built
 * through named keep a function that produces their description, and a language change runs it
 * again through setDescription. Measuring and painting share one font and the same rounding, so
 * the box and both texts fit the size that sizeHint reports.
 */
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include "l10n/localizations.h"
#include "ui/theme/app_theme.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
constexpr double kKeycapRadius = 4;
constexpr double kKeycapPadding = 2;

QFont shortcutHintFont()
{
    return themeText().bodyMedium.font();
}
QString prefix(const QString &description)
{
    // The space is added only after a real description, so a hint without one starts with its
    // keycap at x = 0 and its accessible name has no leading blank.
    return description.isEmpty() ? QString() : description + u' ';
}
} // namespace

GlobalShortcutHintTextWidget::GlobalShortcutHintTextWidget(const QString &label,
    const QString &description, std::optional<QColor> foregroundColor, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_description(description)
    , m_foreground(foregroundColor)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(prefix(description) + label);
    // The font comes from the theme too, so a repaint alone could leave the widget at the old
    // text's width.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this, [this] {
        updateGeometry();
        update();
    });
}

GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::named(
    const ShortcutConfig &config, QWidget *parent, std::function<QString()> describe)
{
    // describe must be called here, before the next line moves it into the hint; after the move
    // there may be nothing left to call.
    auto *hint = custom(config, describe(), std::nullopt, parent);
    hint->m_describe = std::move(describe);
    return hint;
}

GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::add(QWidget *parent)
{
    return named(ShortcutsHelper::defined().add, parent, [] { return t().add(); });
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::close(QWidget *parent)
{
    return named(ShortcutsHelper::defined().close, parent, [] { return t().close(); });
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::goBack(QWidget *parent)
{
    // Bound to the same shortcut entry as close; only the wording differs.
    return named(ShortcutsHelper::defined().close, parent, [] { return t().goBack(); });
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::mark(QWidget *parent)
{
    return named(ShortcutsHelper::defined().mark, parent, [] { return t().mark(); });
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::markAll(QWidget *parent)
{
    return named(ShortcutsHelper::defined().markAll, parent, [] { return t().markAll(); });
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::showMore(QWidget *parent)
{
    return named(ShortcutsHelper::defined().showDetails, parent, [] { return t().showMore(); });
}

void GlobalShortcutHintTextWidget::setDescription(const QString &description)
{
    // Unchanged text returns early, which spares a new layout when a language change yields the
    // same word.
    if (description == m_description)
        return;
    m_description = description;
    setAccessibleName(prefix(m_description) + m_label);
    updateGeometry();
    update();
}

void GlobalShortcutHintTextWidget::changeEvent(QEvent *event)
{
    // Hints made by custom, destructive or the constructor have no m_describe: they keep the text
    // they were given, and their creator has to replace them for a new language.
    if (event->type() == QEvent::LanguageChange && m_describe)
        setDescription(m_describe());
    QWidget::changeEvent(event);
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::destructive(
    const QString &description, QWidget *parent)
{
    return custom(ShortcutsHelper::defined().delete_, description, std::nullopt, parent);
}
GlobalShortcutHintTextWidget *GlobalShortcutHintTextWidget::custom(const ShortcutConfig &config,
    const QString &description, std::optional<QColor> foregroundColor, QWidget *parent)
{
    return new GlobalShortcutHintTextWidget(config.label(), description, foregroundColor, parent);
}

QColor GlobalShortcutHintTextWidget::textColor() const
{
    return m_foreground.value_or(themeColors().onSurfaceHigh2());
}

void GlobalShortcutHintTextWidget::setForegroundColor(std::optional<QColor> foregroundColor)
{
    // Colour has no effect on the measured size, so a repaint is enough here.
    if (m_foreground == foregroundColor)
        return;
    m_foreground = foregroundColor;
    update();
}

QColor GlobalShortcutHintTextWidget::keycapColor() const
{
    if (!m_foreground)
        return themeColors().backgroundShortcuts();
    QColor box = *m_foreground;
    // Scales the colour's own alpha instead of replacing it: an opaque colour gives a box at 0.2,
    // one at 0.5 gives 0.1.
    box.setAlphaF(box.alphaF() * 0.2);
    return box;
}

QRectF GlobalShortcutHintTextWidget::keycapRect() const
{
    const QFontMetricsF metrics(shortcutHintFont());
    // The prefix's trailing space is measured here but not drawn in paintEvent; it is what forms
    // the gap between the description and the box.
    const double x = std::ceil(metrics.horizontalAdvance(prefix(m_description)));
    const double width = std::ceil(metrics.horizontalAdvance(m_label)) + 2 * kKeycapPadding;
    return { x, 0, width, double(height()) };
}

QSize GlobalShortcutHintTextWidget::sizeHint() const
{
    const QFontMetricsF metrics(shortcutHintFont());
    // Must round each part as keycapRect does. With a prefix of 30.4 and a label of 20.2, the box
    // starts at 31 and is 21 + 4 = 25 wide, ending at 56; the hint is 57, one pixel to spare on
    // the right.
    const double width = std::ceil(metrics.horizontalAdvance(prefix(m_description)))
        + std::ceil(metrics.horizontalAdvance(m_label)) + 2 * kKeycapPadding;
    return { int(std::ceil(width)) + 1, int(std::ceil(metrics.height())) };
}

void GlobalShortcutHintTextWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(shortcutHintFont());
    const QRectF keycap = keycapRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(keycapColor());
    painter.drawRoundedRect(keycap, kKeycapRadius, kKeycapRadius);
    painter.setPen(textColor());
    if (!m_description.isEmpty()) {
        painter.drawText(
            QRectF(0, 0, keycap.left(), height()), Qt::AlignLeft | Qt::AlignVCenter, m_description);
    }
    painter.drawText(keycap, Qt::AlignCenter, m_label);
}
