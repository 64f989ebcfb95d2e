#include "ui/display/global_list_tile_widget.h"

#include "device/app_sizes_scaler.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/painted_frame.h"
#include "ui/display/rich_text_builder.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// What a text keeps from the frame, inside the frame's own band.
constexpr int kTextClearance = 4;

void passClicksThrough(QWidget *widget)
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
}
} // namespace

void paintListTileFrame(QPainter &painter, QWidget *tile, const QColor &background, bool focused)
{
    const ColorTheme &c = themeColors();
    const qreal width = focused ? 2 : 1;
    const QRectF rect = tile->rect();
    // The widest stroke it draws: a text clear of it focused is clear of it.
    notePaintedFrame(tile, tile->rect(), 6, 2);
    const QRectF r = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(background);
    painter.setPen(QPen(focused ? c.focusedBorder() : c.muted, width));
    painter.drawRoundedRect(r, 6, 6);
}

GlobalListTileWidget::GlobalListTileWidget(Args args, QWidget *parent)
    : KitPressable(args.onTap, parent)
    , m_args(std::move(args))
{
    const bool touch = isTouch();
    const bool hasSubtitle = m_args.subtitle != nullptr;
    auto *row = new QHBoxLayout(this);
    const int top = touch ? 8 : 0;
    const int bottom = touch ? (hasSubtitle ? 12 : 8) : (hasSubtitle ? 4 : 0);
    row->setContentsMargins(16, top, 16, bottom);
    row->setSpacing(0);
    const QColor color = contentColor();

    if (m_args.leading || (m_args.icon && !m_args.iconTrailing)) {
        if (m_args.leading) {
            passClicksThrough(m_args.leading);
            row->addWidget(m_args.leading);
            row->addSpacing(12);
        }
        if (m_args.icon && !m_args.iconTrailing) {
            auto *icon = new KitIconWidget(*m_args.icon, 24);
            icon->setColor(iconColor());
            passClicksThrough(icon);
            row->addWidget(icon);
            row->addSpacing(16);
        }
    }
    auto *texts = new QVBoxLayout;
    // Texts taller than the tile's least height (a subtitle of several lines)
    // fill it from edge to edge: without a margin of their own the title ran
    // along the top of the frame and the last line along its bottom. Touch
    // mode's padding keeps them clear already.
    const int clear = touch ? 0 : kTextClearance;
    texts->setContentsMargins(0, clear, 0, clear);
    texts->setSpacing(2);
    if (m_args.titleWidget) {
        m_title = m_args.titleWidget;
    } else {
        m_title = kitText(m_args.title, TextStyleRole::titleMedium,
            SpanStyle { .weight = 500, .color = color }, 2, true);
    }
    passClicksThrough(m_title);
    // The texts sit in the middle of the tile's height, however tall it is.
    texts->addStretch();
    texts->addWidget(m_title);
    if (m_args.subtitle) {
        passClicksThrough(m_args.subtitle);
        texts->addWidget(m_args.subtitle);
    }
    texts->addStretch();
    row->addLayout(texts, 1);
    row->addSpacing(12);
    // The reason stands beside the title, in the row: laid over the tile,
    // it covered a title long enough to reach it.
    if (m_args.disabled && !m_args.disabledReason.isEmpty()) {
        m_reasonChip
            = new GlobalChipWidget(kitText(m_args.disabledReason, TextStyleRole::bodyMedium,
                                       SpanStyle { .color = FixedColors::infoBlue }, 1, true),
                { .fill = [] { return FixedColors::lavender; } });
        passClicksThrough(m_reasonChip);
        setAccessibleDescription(m_args.disabledReason);
        row->addWidget(m_reasonChip, 0, Qt::AlignVCenter);
        // 54 from the tile's edge, clear of a trailing icon.
        const bool trails = (m_args.icon && m_args.iconTrailing) || m_args.trailing;
        row->addSpacing(trails ? 12 : 38);
    }
    if (m_args.icon && m_args.iconTrailing) {
        auto *icon = new KitIconWidget(*m_args.icon, 24);
        icon->setColor(iconColor());
        passClicksThrough(icon);
        row->addWidget(icon);
    } else if (m_args.trailing) {
        passClicksThrough(m_args.trailing);
        // At its own height, in the middle: stretched over the tile's whole
        // height its texts' boxes lay over the frame.
        row->addWidget(m_args.trailing, 0, Qt::AlignVCenter);
    }
    setMinimumHeight(int(48 * AppSizesScaler::instance().factor()));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(m_args.titleWidget ? m_args.titleWidget->accessibleName() : m_args.title);
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

bool GlobalListTileWidget::isTouch() const
{
    return m_args.touchMode.value_or(AppSizesScaler::instance().factor() > 1.0);
}

QMargins GlobalListTileWidget::contentPadding() const
{
    return layout()->contentsMargins();
}

QColor GlobalListTileWidget::contentColor() const
{
    if (m_args.disabled)
        return themeColors().muted;
    return m_args.color.value_or(themeColors().onSurface);
}

QColor GlobalListTileWidget::iconColor() const
{
    if (m_args.disabled)
        return themeColors().muted;
    return m_args.iconColor.value_or(contentColor());
}

void GlobalListTileWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintListTileFrame(painter, this, themeColors().surface, hasFocus());
    if (isDown() && acceptsPresses())
        painter.fillRect(rect().adjusted(2, 2, -2, -2), QColor(0, 0, 0, 20));
}

void GlobalListTileWidget::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    if (!m_shownOnce && m_args.autofocus)
        setFocus(Qt::OtherFocusReason);
    m_shownOnce = true;
}

GlobalCustomListTileWidget::GlobalCustomListTileWidget(
    QWidget *child, std::function<void()> onTap, bool autofocus, QWidget *parent)
    : KitPressable(std::move(onTap), parent)
    , m_autofocus(autofocus)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(child);
    passClicksThrough(child);
    setAccessibleName(child->accessibleName());
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

void GlobalCustomListTileWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintListTileFrame(painter, this, themeColors().surface, hasFocus());
}

void GlobalCustomListTileWidget::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    if (!m_shownOnce && m_autofocus)
        setFocus(Qt::OtherFocusReason);
    m_shownOnce = true;
}
