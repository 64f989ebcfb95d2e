/*
 * Makes small text, badge and cash widgets whose colours are worked out from the current theme.
 * Money, breadcrumbs, version lines and the device name are labels in layouts; the letter badge
 * and the cash shapes paint themselves, so their sizeHint and paintEvent have to use the same
 * numbers. Labels coloured through colorLabel are restyled on a theme change, and the cash shapes
 * repaint then. Texts are read once at construction, so what DeviceManager learns later shows only
 * in a newly built widget.
 */
#include "ui/display/small_displays.h"

#include "data/models/sales/sales_enums.h"
#include "data/support/money/price.h"
#include "device/build_info.h"
#include "device/device_manager.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/wrap_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

GlobalAmountTextWidget::GlobalAmountTextWidget(
    qint64 amount, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent)
    , m_amount(amount)
    , m_color(color)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = kitText(toPrice(amount).displayable(), TextStyleRole::bodyMedium, {}, 1, true);
    // A function, not a fixed colour: each call works the colour out again from the amount and the
    // theme of that moment.
    m_text->setBaseColor([this] { return colorFor(m_amount, m_color); });
    row->addWidget(m_text);
    // text() reads from m_text, so the label has to exist by now.
    setAccessibleName(text());
}

QString GlobalAmountTextWidget::text() const
{
    return m_text->text();
}

QColor GlobalAmountTextWidget::color() const
{
    return colorFor(m_amount, m_color);
}

// The sign wins over the given colour: -1 with blue gives the loss red, 0 with blue gives blue,
// and 0 without a colour gives onSurface.
QColor GlobalAmountTextWidget::colorFor(qint64 amount, std::optional<QColor> color)
{
    // Amounts stand in the screens' lists and panels, on their surface: in
    // the partner look a deep blue, where a dark figure or the plain red
    // does not read.
    if (amount < 0)
        return StateColors::lossOn(InkGround::surface);
    if (color)
        return *color;
    return themeColors().onSurface;
}

// The text is upper-cased once here, so the measured, painted and accessible texts are the same.
GlobalTextIconWidget::GlobalTextIconWidget(const QString &text, int size, QWidget *parent)
    : QWidget(parent)
    , m_text(text.toUpper())
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_text);
}

QSize GlobalTextIconWidget::sizeHint() const
{
    // This has to be the font paintEvent uses, or the measured width would not fit the painted
    // letters. For size 20 it is 12 high with a padding of 3 (2.5 rounded up): letters 18 wide
    // give a box of 24, letters 8 wide would give 14 and so get the square of 20.
    QFont font = themeText().bodyMedium.withWeight(500).withSize(0.6 * m_size).font();
    const int text = QFontMetrics(font).horizontalAdvance(m_text);
    const int padding = int(std::ceil(m_size / 8.0));
    return { std::max(m_size, text + 2 * padding), m_size };
}

void GlobalTextIconWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The box keeps its height of m_size and is centred when the widget is taller: size 20 in a
    // height of 24 starts at 2. Its width follows the widget.
    const QRectF box(0, (height() - m_size) / 2.0, width(), m_size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themeColors().muted);
    painter.drawRoundedRect(box, m_size / 4.0, m_size / 4.0);
    painter.setClipRect(box);
    painter.setFont(themeText().bodyMedium.withWeight(500).withSize(0.6 * m_size).font());
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, m_text);
}

GlobalDenominationWidget::GlobalDenominationWidget(CurrencyDenominationMaterialENUM material,
    const QString &label, int size, std::function<void()> onTap, QWidget *parent)
    : KitPressable(std::move(onTap), parent)
    , m_material(material)
    , m_label(label)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(label);
    // The note's fill depends on the look and is read while painting, so a repaint is enough; no
    // colour is stored. qOverload picks the update() without arguments.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

bool GlobalDenominationWidget::isNote() const
{
    return m_material == CurrencyDenominationMaterialENUM::note;
}

QSize GlobalDenominationWidget::sizeHint() const
{
    // The 8 is the margin of 4 on both sides that shapeRect leaves: at size 30 a note asks for 68
    // x 38 and a coin for 38 x 38. Change both methods together.
    return { (isNote() ? 2 * m_size : m_size) + 8, m_size + 8 };
}

QRectF GlobalDenominationWidget::shapeRect() const
{
    return QRectF(4, 4, isNote() ? 2 * m_size : m_size, m_size);
}

void GlobalDenominationWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = shapeRect();
    QPainterPath path;
    // Half the side as radius turns the coin's square into a circle.
    const qreal radius = isNote() ? 2 : m_size / 2.0;
    path.addRoundedRect(shape, radius, radius);
    // A note is strong green in the partner look and pale green otherwise; a coin is peach in
    // both.
    const QColor fill = isNote()
        ? themeColors().themeColor(FixedColors::successGreen, QColor::fromRgba(0xFFDAF1E2))
        : FixedColors::peach;
    painter.fillPath(path, fill);
    // Pressed goes before focused, so the ring is gone while the button is down. The pen of 2 is
    // centred on the outline and reaches 1 beyond the shape, which the margin of 4 has room for.
    if (isDown())
        painter.fillPath(path, QColor(0, 0, 0, 40));
    else if (hasFocus())
        painter.strokePath(path, QPen(themeColors().focusedBorder(), 2));
    // Padding and letters grow with the shape: size 30 gives a padding of 2 and letters of 11,
    // size 60 gives 4 and 22.
    const qreal padding = m_size / 15.0;
    painter.setFont(themeText().titleLarge.withWeight(500).withSize(11.0 / 30.0 * m_size).font());
    painter.setPen(QColor::fromRgba(0xFF212121));
    painter.drawText(
        shape.adjusted(padding, padding, -padding, -padding), Qt::AlignCenter, m_label);
}

GlobalVisibilityWidget::GlobalVisibilityWidget(bool visible, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(child);
    // A hidden widget would give up its place; an invisible one keeps it.
    QSizePolicy policy = child->sizePolicy();
    // sizePolicy() returned a copy, so the flag takes effect only when the policy is set back on
    // the child.
    policy.setRetainSizeWhenHidden(true);
    child->setSizePolicy(policy);
    setShown(visible);
}

// The wish is stored separately because the child's own isVisible() is also false while a parent
// is not on screen.
void GlobalVisibilityWidget::setShown(bool visible)
{
    m_visible = visible;
    m_child->setVisible(visible);
}

namespace {
// A clickable text line: its callback runs on a left click.
class TappableText : public QLabel {
public:
    TappableText(const QString &text, std::function<void()> onTap)
        : QLabel(text)
        , m_onTap(std::move(onTap))
    {
        // Labels come from data, so characters that look like markup are shown as written.
        setTextFormat(Qt::PlainText);
        if (m_onTap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        // The release must fall inside the label: pressing and then sliding off it calls nothing.
        if (event->button() == Qt::LeftButton && m_onTap
            && rect().contains(event->position().toPoint()))
            m_onTap();
    }

private:
    std::function<void()> m_onTap;
};

// Colours the label now and again after each theme change. The colour comes as a function, so one
// that reads the theme gives the new look's value.
void colorLabel(QLabel *label, std::function<QColor()> color)
{
    const auto apply = [label, color] {
        const QColor c = color();
        // QColor(255, 0, 0, 128) becomes "color: rgba(255,0,0,0.502);". The fixed format keeps a
        // small alpha from being written with an exponent.
        label->setStyleSheet(QStringLiteral("color: rgba(%1,%2,%3,%4);")
                                 .arg(c.red())
                                 .arg(c.green())
                                 .arg(c.blue())
                                 .arg(QString::number(c.alphaF(), 'f', 3)));
    };
    apply();
    // With the label as context the connection ends when the label is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(&ThemeController::instance(), &ThemeController::themeChanged, label, apply);
}
} // namespace

GlobalBreadcrumbsWidget::GlobalBreadcrumbsWidget(QList<GlobalBreadcrumbItem> items, QWidget *parent)
    : QWidget(parent)
{
    // A long trail goes on to a next line, each step with its arrow.
    auto *trail = new WrapLayout(this, 0);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const bool last = i == items.size() - 1;
        // Label and arrow share one widget, so wrapping cannot put an arrow alone at the start of
        // a line.
        auto *step = new QWidget;
        auto *row = new QHBoxLayout(step);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        trail->addWidget(step);
        // The last item is the current place: its onTap is dropped even when one was given.
        auto *label = new TappableText(items[i].label, last ? nullptr : items[i].onTap);
        setTextStyle(label, TextStyleRole::bodyMedium);
        label->setAccessibleName(items[i].label);
        if (last) {
            label->setFont(themeText().bodyMedium.withWeight(500).font());
        } else {
            colorLabel(label, [] { return themeColors().primary; });
        }
        row->addWidget(label);
        if (!last) {
            row->addSpacing(4);
            row->addWidget(new KitIconWidget(KitIcon::chevronRight, 16));
            row->addSpacing(4);
            // One fewer than the items: three items make two arrows, one item or an empty list
            // makes none.
            ++m_arrows;
        }
    }
}

void GlobalBreadcrumbsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The height depends on the width alone, so the resize that a new minimum height causes finds
    // the same value and stops. The minimum also shrinks again when a wider row needs fewer lines.
    const int needed = layout()->heightForWidth(width());
    if (needed > 0 && minimumHeight() != needed)
        setMinimumHeight(needed);
}

GlobalVersionWidget::GlobalVersionWidget(Args args, QWidget *parent)
    : QWidget(parent)
{
    const ApplicationVersion host = ApplicationVersion::current();
    const QString version = args.version.value_or(host.version);
    const QString build = args.buildNumber.value_or(host.buildNumber);
    QString api;
    if (args.apiVersion) {
        api = *args.apiVersion;
    } else {
        // Before a device link is loaded there is no API version to show.
        try {
            // The version is asked for only once the link data is there.
            if (DeviceManager::instance().hasOnboardingData())
                api = DeviceManager::instance().apiVersion();
        } catch (const std::exception &) {
            // A standard exception from either call counts as no API version, and the widget is
            // still built.
            api.clear();
        }
    }
    m_lines << version + QStringLiteral(" build ") + build;
    // An empty API version gives no line, even when the line was asked for.
    if (args.showApiVersion && !api.isEmpty())
        m_lines << QStringLiteral("API: ") + api;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    for (const QString &line : m_lines) {
        auto *label = new TappableText(line, args.onTap);
        setTextStyle(label, TextStyleRole::bodySmall);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Copied because args ends with this constructor, while the function lives on with the
        // label. A given colour stays fixed; without one the theme's is read at each call.
        const auto color = args.color;
        colorLabel(label, [color] { return color.value_or(themeColors().onBackground); });
        column->addWidget(label);
    }
    setAccessibleName(m_lines.join(u'\n'));
}

QStringList GlobalVersionWidget::lines() const
{
    return m_lines;
}

QWidget *globalDeviceInfoWidget(QWidget *parent)
{
    const DeviceManager &manager = DeviceManager::instance();
    // deviceInfo() is called only after hasDeviceInfo() has confirmed there is something to read;
    // otherwise the label starts empty.
    auto *label
        = new QLabel(manager.hasDeviceInfo() ? manager.deviceInfo().name : QString(), parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextStyle(label, TextStyleRole::bodySmall);
    colorLabel(label, [] { return themeColors().onBackground; });
    return label;
}
