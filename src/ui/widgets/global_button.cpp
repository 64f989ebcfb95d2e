/*
 * Measures, places and paints the one body behind the button classes, which themselves only trim
 * their arguments and choose a kind. measure() turns the arguments into part sizes; sizeHint()
 * adds padding and minimums to them, and contentGeometry() lays the same parts out in the actual
 * rectangle. Painting and child placement both read contentGeometry(), so its sums and those of
 * sizeHint() have to stay in step. A change of caption or theme goes through restyle(), which
 * renews size, children and painting, while the busy state leaves the size alone.
 */
#include "ui/widgets/global_button.h"

#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_working_indicator_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace {
// The theme's raised button: corner radius 6, padding 12, elevation 1, at
// least 48 by 48; its text button: corner radius 10, padding 8, at least
// 64 by 36. The focus ring is drawn outside the body, so the widget keeps
// room for it around the body.
constexpr double kRing = 2;
constexpr double kRaisedRadius = 6;
constexpr double kTextRadius = 10;
constexpr double kRaisedPadding = 12;
constexpr double kTextPadding = 8;
constexpr double kMinSide = 48;
constexpr double kTouchSide = 64;
constexpr double kTextMinWidth = 64;
constexpr double kTextMinHeight = 36;
constexpr double kButtonIconSize = 20;
constexpr double kIconGap = 10;
constexpr double kSuffixGap = 8;
constexpr double kHintGap = 10;
constexpr double kSpinnerSize = 20;
constexpr int kCornerSide = 32;
constexpr int kCornerInset = 3;
constexpr int kCornerIconSize = 20;

QFont captionFont()
{
    return themeText().buttonTouch().font();
}
QFont hintFont()
{
    return themeText().labelSmall.font();
}

// The widths and heights of the parts, before they are placed.
struct Parts {
    double icon = 0;
    double caption = 0;
    double captionHeight = 0;
    QSizeF suffix;
    double hint = 0; // the keycap text alone
    double hintHeight = 0;
    bool hasCaption = false;
    bool hasHint = false;

    // Adds a gap only between parts that are both there; the keycap is counted apart, in
    // hintSlot(). An icon of 20 and a caption of 50 give 20 + 50 + 10 = 80, and a suffix 16 wide
    // makes that 104.
    double content() const
    {
        double w = icon + caption;
        if (icon > 0 && hasCaption)
            w += kIconGap;
        if (!suffix.isEmpty())
            w += kSuffixGap + suffix.width();
        return w;
    }
    // Zero without a keycap, so that callers can add it unconditionally.
    double hintSlot() const { return hasHint ? kHintGap + hint : 0; }
    double height() const { return std::max({ icon, captionHeight, suffix.height(), hintHeight }); }
};
} // namespace

GlobalButtonBody::GlobalButtonBody(Kind kind, ButtonArgs args, Action onPressed, QWidget *parent)
    : KitPressable(std::move(onPressed), parent)
    , m_kind(kind)
    , m_args(std::move(args))
    , m_ticker(new WorkingIndicatorTicker(this))
{
    // The caption goes to the base class as well; setLabel() repeats this call so that the two
    // stay equal.
    setText(m_args.label);
    updateAccessibleName();
    setAccessibleDescription(m_args.shortcutLabel);
    setEnabled(!m_args.disabled);
    if (m_args.suffixWidget && m_kind != Kind::secondary) {
        // Only the secondary button shows a suffix; the one handed over is not kept.
        delete m_args.suffixWidget;
        m_args.suffixWidget = nullptr;
    }
    if (m_args.suffixWidget) {
        m_suffix = m_args.suffixWidget;
        m_suffix->setParent(this);
        // Clicks on the suffix fall through to the button beneath it.
        m_suffix->setAttribute(Qt::WA_TransparentForMouseEvents);
        // From here on the suffix is reached through m_suffix, a QPointer that turns null if the
        // widget is destroyed elsewhere.
        m_args.suffixWidget = nullptr;
    }
    if (m_args.moreOptions) {
        m_optionsCorner = new KitIconButton(KitIcon::moreVert, kCornerIconSize, true, {}, this);
        m_optionsCorner->setFixedSide(kCornerSide);
        m_optionsCorner->setAccessibleName(t().more());
        m_optionsCorner->setColor([this] { return colors().foreground; });
        m_optionsCorner->setBackground([] { return themeColors().tint; });
        m_optionsCorner->setOnPressed([this] {
            openOptionsPopover(m_optionsCorner, m_args.moreOptions->items,
                m_args.moreOptions->direction, OptionsEntryAlignment::centred);
        });
    }
    // The first run sets the size policy and places the children. Theme changes repeat it because
    // the fonts, and with them the measured widths, come from the theme.
    restyle();
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &GlobalButtonBody::restyle);
}

GlobalButtonBody::~GlobalButtonBody() = default;

void GlobalButtonBody::restyle()
{
    // Maximum keeps a layout from stretching the button past its hint, and minimumSizeHint()
    // returns that same size as the lower bound.
    if (m_args.expandWidth)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The fixed width is that of the body, so the ring is added on both sides: 200 makes a widget
    // 204 wide. sizeHint() does the same sum.
    if (m_args.fixedWidth)
        setFixedWidth(int(std::lround(*m_args.fixedWidth + 2 * ringMargin())));
    // The parent layout learns that the hint may have changed. The children are placed for the
    // present size now, and again by resizeEvent() if the layout then resizes the button.
    updateGeometry();
    placeChildren();
    update();
}

// An unchanged caption returns early and costs no new layout. A new one changes the measured width
// and perhaps the accessible name, so both are renewed.
void GlobalButtonBody::setLabel(const QString &label)
{
    if (label == m_args.label)
        return;
    m_args.label = label;
    setText(label);
    updateAccessibleName();
    restyle();
}

void GlobalButtonBody::setWorking(bool working)
{
    // These kinds have no busy state: a request to start is turned into false and then normally
    // ends at the comparison below.
    if (m_kind == Kind::text || m_kind == Kind::outline || m_kind == Kind::icon
        || m_kind == Kind::optionsFilled || m_kind == Kind::optionsTinted)
        working = false;
    if (working == m_args.working)
        return;
    m_args.working = working;
    // Clears the pressed state, which paintEvent() would otherwise go on showing as an overlay
    // behind the spinner.
    if (working)
        setDown(false);
    // This hides or shows the suffix. No updateGeometry() is needed, because sizeHint() does not
    // look at the busy state.
    placeChildren();
    updateTicker();
    update();
}

// Reads the theme at each call and stores nothing, so a repaint is enough to pick up new colours.
// The values are mostly those of an enabled button; paintEvent() swaps in the grey fill and the
// hint colour when it is disabled.
GlobalButtonBody::Colors GlobalButtonBody::colors() const
{
    const ColorTheme &c = themeColors();
    const bool red = m_args.destructive;
    Colors colors;
    switch (m_kind) {
    case Kind::primary:
        colors.foreground = red ? c.base : c.themeColor(c.primaryDark, c.base);
        colors.background = red ? FixedColors::destructiveRed : c.primary;
        break;
    case Kind::secondary:
        colors.foreground = red ? FixedColors::destructiveRed : c.primary;
        colors.background = red ? FixedColors::lightRed : c.secondaryButtonBackground();
        break;
    case Kind::outline:
        colors.foreground = red ? FixedColors::destructiveRed : c.outlineButtonForeground();
        colors.background = c.base;
        // Left invalid, the outline is not painted, so a disabled button of this kind loses its
        // border but keeps a fill.
        if (isEnabled())
            colors.outline = colors.foreground;
        break;
    case Kind::icon:
        colors.foreground = red ? FixedColors::destructiveRed : c.primary;
        // A background given by the caller wins even over the destructive tint, and the text kind
        // treats its own colour argument the same way.
        colors.background
            = m_args.backgroundColor.value_or(red ? FixedColors::lightRed : c.primaryBright());
        colors.outline = colors.foreground;
        break;
    case Kind::text:
        colors.foreground = m_args.color.value_or(red ? FixedColors::destructiveRed : c.primary);
        break;
    case Kind::optionsFilled:
        colors.foreground = c.onPrimary;
        colors.background = c.primary;
        break;
    case Kind::optionsTinted:
        colors.foreground = c.primary;
        colors.background = c.primaryBright();
        break;
    }
    return colors;
}

// A text button shows focus as a tint over its body instead of a ring, so it needs no room around
// it.
double GlobalButtonBody::ringMargin() const
{
    return m_kind == Kind::text ? 0 : kRing;
}

namespace {
// An icon button's label names it without being drawn.
Parts measure(const ButtonArgs &args, const QWidget *suffix, bool drawsCaption)
{
    // Both sizeHint() and contentGeometry() start from this result. Parts that are absent keep a
    // size of zero, which is how the callers recognise them.
    Parts parts;
    if (args.icon)
        parts.icon = kButtonIconSize;
    const QFontMetricsF caption(captionFont());
    parts.hasCaption = drawsCaption && !args.label.isEmpty();
    if (parts.hasCaption) {
        // Rounded up so that the space reserved is never a fraction of a pixel narrower than the
        // text.
        parts.caption = std::ceil(caption.horizontalAdvance(args.label));
        parts.captionHeight = std::ceil(caption.height());
    }
    if (suffix)
        parts.suffix = suffix->sizeHint();
    parts.hasHint = !args.shortcutLabel.isEmpty();
    if (parts.hasHint) {
        const QFontMetricsF hint(hintFont());
        parts.hint = std::ceil(hint.horizontalAdvance(args.shortcutLabel));
        parts.hintHeight = std::ceil(hint.height());
    }
    return parts;
}
} // namespace

// The minimums apply to the body, and the ring is added outside them. An icon button has 20 + 2 *
// 12 = 44, is lifted to 48, and with a ring of 2 on each side asks for 52 by 52.
QSize GlobalButtonBody::sizeHint() const
{
    const Parts parts = measure(m_args, m_suffix.data(), m_kind != Kind::icon);
    const bool text = m_kind == Kind::text;
    const double padding = text ? (m_args.compact ? 0 : kTextPadding) : kRaisedPadding;
    // A wide, centred button with a keycap but no icon reserves a blank slot of equal width on the
    // left, so that its caption stays in the middle. With a keycap text 30 wide each slot is 40,
    // and a caption of 100 makes a row of 180.
    const bool hiddenHint = parts.hasHint && !m_args.leftAligned && parts.icon == 0 && isWide();
    const double row = (hiddenHint ? parts.hintSlot() : 0) + parts.content() + parts.hintSlot();
    double minWidth = kMinSide;
    double minHeight = m_args.touch ? kTouchSide : kMinSide;
    if (m_args.touch)
        minWidth = kTouchSide;
    if (text) {
        // A compact text button has no minimum height, and a minimum width only when it is also a
        // touch button.
        minWidth = m_args.touch ? kTextMinWidth : (m_args.compact ? 0 : kTextMinWidth);
        minHeight = m_args.touch ? (m_args.compact ? 0 : kTouchSide)
                                 : (m_args.compact ? 0 : kTextMinHeight);
    }
    double width = std::max(minWidth, row + 2 * padding);
    // Overrides both the content width and the minimum, so the caption may not fit;
    // contentGeometry() then elides it.
    if (m_args.fixedWidth)
        width = *m_args.fixedWidth;
    const double height = std::max(minHeight, parts.height() + 2 * padding);
    const double ring = 2 * ringMargin();
    return { int(std::ceil(width + ring)), int(std::ceil(height + ring)) };
}

// Works from the current widget rectangle and is computed afresh at each call, so a result must
// not be kept across a resize or a change of caption. The parts run from left to right, each
// centred on the body's middle line.
ButtonContentGeometry GlobalButtonBody::contentGeometry() const
{
    ButtonContentGeometry g;
    const Parts parts = measure(m_args, m_suffix.data(), m_kind != Kind::icon);
    const double ring = ringMargin();
    g.body = QRectF(rect()).adjusted(ring, ring, -ring, -ring);
    const bool text = m_kind == Kind::text;
    const double padding = text ? (m_args.compact ? 0 : kTextPadding) : kRaisedPadding;
    // Padding is taken off at the sides only; vertically the row spans the whole body.
    const QRectF inner = g.body.adjusted(padding, 0, -padding, 0);
    // The invisible keycap only centres the caption: a body too narrow for
    // it gives it up before it elides the caption.
    const bool hiddenHint = parts.hasHint && !m_args.leftAligned && parts.icon == 0 && isWide()
        && inner.width() >= 2 * parts.hintSlot() + parts.content();
    // With a slot of 40 and content of 100 the blank slot needs an inner width of 180. At 150 it
    // is dropped and this sum falls to 140, so the caption still fits, now starting at the left
    // edge.
    const double natural = (hiddenHint ? parts.hintSlot() : 0) + parts.content() + parts.hintSlot();

    // In a wide button the row takes all the inner width, which sends the keycap to the far right
    // edge. Otherwise the row is only as wide as its content and keycap, and sits centred or at
    // the left.
    if (isWide()) {
        g.row = inner;
    } else {
        const double width = std::min(natural, inner.width());
        const double x = m_args.leftAligned ? inner.left() : inner.center().x() - width / 2;
        g.row = QRectF(x, inner.top(), width, inner.height());
    }
    // A body narrower than its content gives way in the caption.
    const double shortfall = std::max(0.0, natural - g.row.width());
    // The icon, suffix and keycap keep their widths, and the caption alone absorbs the shortfall,
    // down to zero. If 140 is wanted and the row has 110, a caption of 100 shrinks to 70.
    const double captionWidth = std::max(0.0, parts.caption - shortfall);
    const double contentWidth = parts.content() - (parts.caption - captionWidth);
    const double midY = g.body.center().y();
    auto centred = [midY](double x, double w, double h) { return QRectF(x, midY - h / 2, w, h); };

    // Content starts at the left of the row when a keycap takes the right end or the caller asks
    // for left alignment. With the blank slot in place the row is balanced again, so centring is
    // right.
    const bool spread = parts.hasHint || m_args.leftAligned;
    double x;
    if (spread && !hiddenHint)
        x = g.row.left();
    else
        x = g.row.center().x() - contentWidth / 2;
    g.content = centred(x, contentWidth, parts.height());
    if (parts.icon > 0) {
        g.icon = centred(x, kButtonIconSize, kButtonIconSize);
        x += kButtonIconSize + (parts.hasCaption ? kIconGap : 0);
    }
    if (parts.hasCaption) {
        g.caption = centred(x, captionWidth, parts.captionHeight);
        // The extra half pixel keeps rounding from eliding a caption that just fits.
        g.shownCaption = QFontMetricsF(captionFont())
                             .elidedText(m_args.label, Qt::ElideRight, captionWidth + 0.5);
        x += captionWidth;
    }
    if (!parts.suffix.isEmpty())
        g.suffix = centred(x + kSuffixGap, parts.suffix.width(), parts.suffix.height());
    if (parts.hasHint) {
        g.hint = centred(g.row.right() - parts.hint, parts.hint, parts.hintHeight);
        if (hiddenHint)
            g.hiddenHint = centred(g.row.left() + kHintGap, parts.hint, parts.hintHeight);
    }
    return g;
}

// Paints from back to front: lower edge, fill, state overlay, ring or outline, then spinner or
// content. The suffix and the options corner are child widgets and paint themselves on top.
void GlobalButtonBody::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ButtonContentGeometry g = contentGeometry();
    const Colors c = colors();
    const ColorTheme &theme = themeColors();
    const bool text = m_kind == Kind::text;
    const double radius = text ? kTextRadius : kRaisedRadius;
    const bool enabled = isEnabled();

    if (!text && enabled && c.background.isValid()) {
        // Elevation 1: a faint edge under the body.
        painter.setPen(Qt::NoPen);
        // Drawn before the fill and one pixel lower, so that only a rim shows below the body.
        painter.setBrush(ColorUtils::withOpacity(theme.colorScheme().shadow, 0.35));
        painter.drawRoundedRect(g.body.translated(0, 1), radius, radius);
    }
    if (c.background.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? c.background : ColorUtils::withOpacity(theme.onSurface, 0.12));
        painter.drawRoundedRect(g.body, radius, radius);
    }
    // At most one overlay is painted: pressed comes before hovered, and hovered before focused.
    // The focus tint is for the text kind alone, since the others get a ring further down.
    QColor overlay;
    if (isDown())
        overlay = ColorUtils::withOpacity(c.foreground, 0.24);
    else if (enabled && underMouse())
        overlay = ColorUtils::withOpacity(c.foreground, 0.08);
    else if (text && hasFocus())
        overlay = ColorUtils::withOpacity(c.foreground, 0.12);
    if (overlay.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(overlay);
        painter.drawRoundedRect(g.body, radius, radius);
    }
    if (!text) {
        painter.setBrush(Qt::NoBrush);
        if (hasFocus()) {
            painter.setPen(QPen(theme.focusedBorder(), kRing));
            // A pen is centred on its path. Moving the path out by 1 makes the ring of width 2
            // start at the body's edge and fill just the margin that ringMargin() keeps free.
            painter.drawRoundedRect(g.body.adjusted(-kRing / 2, -kRing / 2, kRing / 2, kRing / 2),
                radius + kRing / 2, radius + kRing / 2);
        } else if (c.outline.isValid()) {
            painter.setPen(QPen(ColorUtils::withOpacity(c.outline, 0.5), 0.5));
            painter.drawRoundedRect(g.body.adjusted(-0.25, -0.25, 0.25, 0.25), radius, radius);
        }
    }

    // A text button keeps its colour even when disabled; the other kinds fall back to the hint
    // colour.
    const QColor foreground = enabled || text ? c.foreground : theme.hint;
    // The spinner replaces icon, caption and keycap, hence the early return. The suffix is a child
    // widget and has to be hidden separately, in placeChildren().
    if (m_args.working) {
        const QPointF centre = g.row.center();
        paintWorkingIndicator(painter,
            QRectF(centre.x() - kSpinnerSize / 2, centre.y() - kSpinnerSize / 2, kSpinnerSize,
                kSpinnerSize),
            foreground, foreground, m_ticker->frame());
        return;
    }
    // This rectangle is filled in only when the arguments hold an icon, so the optional can be
    // dereferenced here.
    if (!g.icon.isEmpty())
        paintKitIcon(painter, g.icon, *m_args.icon, foreground);
    if (!g.caption.isEmpty()) {
        painter.setFont(captionFont());
        painter.setPen(foreground);
        // One pixel wider than measured, because drawText() clips to its rectangle and could cut
        // the edge of the last glyph.
        painter.drawText(
            g.caption.adjusted(0, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter, g.shownCaption);
    }
    if (!g.hint.isEmpty()) {
        painter.setFont(hintFont());
        painter.setPen(ColorUtils::withOpacity(foreground, 0.5));
        painter.drawText(g.hint.adjusted(0, 0, 1, 0), Qt::AlignCenter, m_args.shortcutLabel);
    }
}

// Child widgets do not follow the painted layout by themselves, so this must run after each change
// of size, caption, theme or busy state.
void GlobalButtonBody::placeChildren()
{
    if (!m_suffix && !m_optionsCorner)
        return;
    const ButtonContentGeometry g = contentGeometry();
    if (m_suffix) {
        m_suffix->setGeometry(g.suffix.toAlignedRect());
        m_suffix->setVisible(!m_args.working && !g.suffix.isEmpty());
    }
    if (m_optionsCorner) {
        // Sits 3 inside the top right corner of the body: with a right edge at 202 the corner
        // button starts at 202 - 3 - 32 = 167. Raising it keeps it above a suffix that reaches
        // that far.
        m_optionsCorner->move(
            int(g.body.right()) - kCornerInset - kCornerSide, int(g.body.top()) + kCornerInset);
        m_optionsCorner->raise();
    }
}

// Frames are needed only while the button is both busy and visible, so showing, hiding and
// setWorking() all come through here.
void GlobalButtonBody::updateTicker()
{
    m_ticker->setRunning(m_args.working && isVisible());
}

void GlobalButtonBody::resizeEvent(QResizeEvent *event)
{
    KitPressable::resizeEvent(event);
    placeChildren();
}

void GlobalButtonBody::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    placeChildren();
    updateTicker();
    // Autofocus applies to the first showing only, so a button that is hidden and shown again does
    // not take the focus back. A button disabled at that moment has used up its turn, even if it
    // is enabled later.
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (m_args.autofocus && isEnabled())
            setFocus(Qt::OtherFocusReason);
    }
}

void GlobalButtonBody::hideEvent(QHideEvent *event)
{
    KitPressable::hideEvent(event);
    updateTicker();
}

// The first name that is not empty wins, beginning with the one the caller gave. Caption and
// tooltip can both be the source, so a change of either runs this again.
void GlobalButtonBody::updateAccessibleName()
{
    // What a screen reader says: the caption; for an icon alone the
    // caller's tooltip, else the icon's name ("more_vert" reads "more vert").
    QString name = m_args.accessibleName;
    if (name.isEmpty())
        name = m_args.label;
    if (name.isEmpty())
        name = toolTip();
    if (name.isEmpty() && m_args.icon)
        name = kitIconName(*m_args.icon).replace(u'_', u' ');
    setAccessibleName(name);
}

// The constructor chooses a name before a caller can set a tooltip, so the name is chosen again
// when the tooltip changes.
bool GlobalButtonBody::event(QEvent *event)
{
    const bool handled = KitPressable::event(event);
    if (event->type() == QEvent::ToolTipChange)
        updateAccessibleName();
    return handled;
}

void GlobalButtonBody::changeEvent(QEvent *event)
{
    KitPressable::changeEvent(event);
    // Fill, outline, shadow and foreground all depend on the enabled state, so the body is
    // repainted.
    if (event->type() == QEvent::EnabledChange)
        update();
}

namespace {
// Caption and keycap text replace whatever the caller put in those two fields.
ButtonArgs withHint(ButtonArgs args, const QString &label, const ShortcutConfig &config)
{
    args.label = label;
    args.shortcutLabel = config.label();
    return args;
}
} // namespace

// The lambda trims the arguments before the base constructor runs, because that constructor
// already acts on them. An options corner or compact layout asked for here is dropped.
GlobalButtonPrimary::GlobalButtonPrimary(ButtonArgs args, Action onPressed, QWidget *parent)
    : GlobalButtonBody(
        Kind::primary,
        [&] {
            args.suffixWidget = nullptr;
            args.moreOptions.reset();
            args.compact = false;
            return std::move(args);
        }(),
        std::move(onPressed), parent)
{
}

GlobalButtonPrimary *GlobalButtonPrimary::withShortcutHint(const QString &label, Action onPressed,
    const ShortcutConfig &config, ButtonArgs named, QWidget *parent)
{
    return new GlobalButtonPrimary(
        withHint(std::move(named), label, config), std::move(onPressed), parent);
}

GlobalButtonPrimary *GlobalButtonPrimary::submit(
    Action onPressed, ButtonArgs named, QWidget *parent)
{
    // The caption is copied out first, because the arguments it comes from are moved away in the
    // call below.
    const QString label = named.label.isEmpty() ? t().confirm() : named.label;
    return withShortcutHint(
        label, std::move(onPressed), ShortcutsHelper::defined().submit, std::move(named), parent);
}

GlobalButtonPrimary *GlobalButtonPrimary::createNew(
    const QString &label, Action onPressed, ButtonArgs named, QWidget *parent)
{
    return withShortcutHint(label, std::move(onPressed), ShortcutsHelper::defined().createNew,
        std::move(named), parent);
}

GlobalButtonSecondary::GlobalButtonSecondary(ButtonArgs args, Action onPressed, QWidget *parent)
    : GlobalButtonBody(
        Kind::secondary,
        [&] {
            // Compact layout is the one thing a secondary button gives up; suffix and options
            // corner pass through to the body.
            args.compact = false;
            return std::move(args);
        }(),
        std::move(onPressed), parent)
{
}

GlobalButtonSecondary *GlobalButtonSecondary::withShortcutHint(const QString &label,
    Action onPressed, const ShortcutConfig &config, ButtonArgs named, QWidget *parent)
{
    return new GlobalButtonSecondary(
        withHint(std::move(named), label, config), std::move(onPressed), parent);
}

GlobalButtonSecondary *GlobalButtonSecondary::closeOrDismiss(
    const QString &label, Action onPressed, ButtonArgs named, QWidget *parent)
{
    return withShortcutHint(
        label, std::move(onPressed), ShortcutsHelper::defined().close, std::move(named), parent);
}

GlobalButtonSecondary *GlobalButtonSecondary::submit(const QString &label, Action onPressed,
    ButtonArgs named, bool shortcutRequiresActivator, QWidget *parent)
{
    // The keycap shows the adjusted entry, so a screen that passes false has to bind an entry
    // adjusted in the same way, or key and keycap differ.
    return withShortcutHint(label, std::move(onPressed),
        ShortcutsHelper::defined().submit.copyWith(shortcutRequiresActivator), std::move(named),
        parent);
}

GlobalButtonSecondary *GlobalButtonSecondary::desctructive(
    const QString &label, Action onPressed, ButtonArgs named, QWidget *parent)
{
    named.destructive = true;
    return withShortcutHint(
        label, std::move(onPressed), ShortcutsHelper::defined().delete_, std::move(named), parent);
}

namespace {
// What the outline and icon buttons take of the shared parameters: no touch
// size, keycap, busy state, fixed width, suffix, options or compact layout.
ButtonArgs outlineArgs(ButtonArgs args)
{
    args.touch = false;
    args.shortcutLabel.clear();
    args.working = false;
    // Without a fixed width, isWide() depends on expandWidth alone.
    args.fixedWidth.reset();
    args.suffixWidget = nullptr;
    args.moreOptions.reset();
    args.compact = false;
    return args;
}

ButtonArgs iconArgs(ButtonArgs args)
{
    // The label only names the button; the body draws the icon alone.
    args.leftAligned = false;
    // With the keycap cleared as well, contentGeometry() finds no reason to start at the left and
    // centres the icon.
    return outlineArgs(std::move(args));
}
} // namespace

GlobalButtonOutline::GlobalButtonOutline(ButtonArgs args, Action onPressed, QWidget *parent)
    : GlobalButtonBody(Kind::outline, outlineArgs(std::move(args)), std::move(onPressed), parent)
{
}

GlobalButtonIcon::GlobalButtonIcon(ButtonArgs args, Action onPressed, QWidget *parent)
    : GlobalButtonBody(Kind::icon, iconArgs(std::move(args)), std::move(onPressed), parent)
{
}

// Dropping both width arguments makes isWide() false, so the blank slot that centres a caption is
// never reserved here. The disabled argument is ignored, though setEnabled() can still be called
// afterwards.
GlobalButtonText::GlobalButtonText(ButtonArgs args, Action onPressed, QWidget *parent)
    : GlobalButtonBody(
        Kind::text,
        [&] {
            args.working = false;
            args.expandWidth = false;
            args.fixedWidth.reset();
            args.disabled = false;
            args.suffixWidget = nullptr;
            args.moreOptions.reset();
            return std::move(args);
        }(),
        std::move(onPressed), parent)
{
}

GlobalButtonText *GlobalButtonText::withShortcutHint(const QString &label, Action onPressed,
    const ShortcutConfig &config, ButtonArgs named, QWidget *parent)
{
    return new GlobalButtonText(
        withHint(std::move(named), label, config), std::move(onPressed), parent);
}
