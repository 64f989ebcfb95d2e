/*
 * Wraps a child widget in a rounded, coloured chip and builds the ready-made variants on top of
 * it. Colours travel as functions in Args: the fill is called at each paint and the text colour is
 * handed to a paragraph child, so a function that reads the theme gives its current colours after
 * themeChanged triggers a repaint. The static factories and the notification chip differ mainly in
 * the functions they pass; the VAT-free mark nests a chip inside a plain widget.
 */
#include "ui/display/global_chip_widget.h"

#include "data/models/notification_requests/notification_request_model.h"
#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/widgets/kit_icon_button.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr qreal kChipRadius = 6;
}

GlobalChipWidget::GlobalChipWidget(QWidget *child, Args args, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_args(std::move(args))
{
    auto *row = new QHBoxLayout(this);
    if (m_args.dense)
        row->setContentsMargins(4, 2, 4, 2);
    else
        row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(0);
    row->addWidget(child);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Text colour and accessible name reach a RichTextParagraph child alone. With another kind of
    // child, such as the container in the VAT-free mark, the creator has to set both.
    if (auto *paragraph = qobject_cast<RichTextParagraph *>(child)) {
        // Disabled is tested first, so it overrides a given textColor just as it overrides the
        // fill in fillColor().
        if (m_args.disabled) {
            // The muted fill is white under the partner look: the label turns dark on it.
            paragraph->setBaseColor([] {
                const ColorTheme &c = themeColors();
                return c.isPartnerLook() ? c.onPrimary : c.onSurface;
            });
        } else if (m_args.textColor) {
            paragraph->setBaseColor(m_args.textColor);
        }
        setAccessibleName(paragraph->text());
    }
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

// The pair is captured rather than its colours, so stateColors is asked again at each call. The
// ColorPair overload below captures finished colours, which stay the same across themes.
GlobalChipWidget *GlobalChipWidget::text(
    const QString &label, StatePair pair, bool dense, TextStyleRole role, QWidget *parent)
{
    auto *paragraph = kitText(label, role, SpanStyle { .weight = 400 }, 1, true);
    return new GlobalChipWidget(paragraph,
        { .dense = dense,
            .fill = [pair] { return stateColors(pair).background; },
            .textColor = [pair] { return stateColors(pair).text; } },
        parent);
}

GlobalChipWidget *GlobalChipWidget::text(
    const QString &label, ColorPair colors, bool dense, TextStyleRole role, QWidget *parent)
{
    auto *paragraph = kitText(label, role, SpanStyle { .weight = 400 }, 1, true);
    return new GlobalChipWidget(paragraph,
        { .dense = dense,
            .fill = [colors] { return colors.background; },
            .textColor = [colors] { return colors.text; } },
        parent);
}

// The name is captured by value because the function outlives this call, and the same name is
// hashed again at each paint. White goes to the label while enabled; a disabled chip uses the
// constructor's own label colour.
GlobalChipWidget *GlobalChipWidget::colorByNameHash(
    QWidget *child, const QString &name, bool dense, bool disabled, QWidget *parent)
{
    return new GlobalChipWidget(child,
        { .dense = dense,
            .fill = [name] { return calculateColorFromString(name); },
            .textColor = [] { return QColor(Qt::white); },
            .disabled = disabled },
        parent);
}

QColor GlobalChipWidget::fillColor() const
{
    if (m_args.disabled)
        return themeColors().muted;
    // An empty std::function throws when called, so a chip without a fill falls back to the border
    // colour.
    return m_args.fill ? m_args.fill() : themeColors().border;
}

QColor GlobalChipWidget::textColor() const
{
    return m_args.textColor ? m_args.textColor() : QColor();
}

void GlobalChipWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = fillColor();
    painter.setPen(QPen(fill, 1));
    painter.setBrush(fill);
    // A pen 1 wide is centred on the outline, so the half-pixel inset keeps the whole stroke
    // inside the widget: at width 40 the outline runs from 0.5 to 39.5 and the stroke covers 0 to
    // 40. Without it the outer half would be clipped.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kChipRadius, kChipRadius);
}

GlobalVatFreeChipWidget::GlobalVatFreeChipWidget(
    bool removable, std::function<void()> onRemove, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *label = kitText(t().vatFreeSale(), TextStyleRole::bodyLarge,
        SpanStyle { .color = FixedColors::infoBlue }, 1, true);
    // A chip takes a single child, so the label and the optional close button share this
    // container.
    auto *content = new QWidget;
    auto *inner = new QHBoxLayout(content);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(8);
    inner->addWidget(label);
    // Both conditions are needed: a removable mark without a callback shows no button. The
    // callback is tested before it is moved from.
    if (removable && onRemove) {
        auto *close = new KitIconButton(KitIcon::close, 16, true, std::move(onRemove));
        close->setColor([] { return FixedColors::infoBlue; });
        close->setAccessibleName(t().remove());
        inner->addWidget(close);
    }
    row->addWidget(new GlobalChipWidget(content, { .fill = [] { return FixedColors::lavender; } }));
    // The chip inside holds a container, not a paragraph, and so sets no name of its own.
    setAccessibleName(t().vatFreeSale());
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

ColorPair notificationStateColors(NotificationStateENUM state)
{
    // There is no default label, so compilers that check enum switches can point out a newly added
    // state. Unknown, or a value outside the enumerators, reaches the neutral theme colours at the
    // end.
    switch (state) {
    case NotificationStateENUM::notStarted:
        return stateColors(StatePair::information);
    case NotificationStateENUM::inProgress:
        return stateColors(StatePair::warning);
    case NotificationStateENUM::complete:
        return stateColors(StatePair::success);
    case NotificationStateENUM::failed:
        return stateColors(StatePair::error);
    case NotificationStateENUM::unknown:
        break;
    }
    return { themeColors().onSurface, themeColors().border };
}

// The label text is fixed at creation, while both colour functions look the state up again
// whenever they are called.
GlobalChipWidget *globalNotificationStateChip(NotificationStateENUM state, QWidget *parent)
{
    auto *paragraph
        = kitText(label(state), TextStyleRole::bodyMedium, SpanStyle { .weight = 400 }, 1, true);
    return new GlobalChipWidget(paragraph,
        { .fill = [state] { return notificationStateColors(state).background; },
            .textColor = [state] { return notificationStateColors(state).text; } },
        parent);
}
