/*
 * Builds the touch sale's bar and keeps its badges in step with the cubit. The NavBarWidget
 * constructor lays out the fixed tiles and an empty scrolling column, then passes the cubit's
 * states to render(), which rebuilds the handling tiles when their list differs and sets the badge
 * texts. A badge that gets a new text has its tile place it again, and the tile's iconRect() reads
 * that place when painting, so the badge must be sized and moved before the tile is drawn. Presses
 * go the other way, from a tile through a guarded callback to NavBarActions.
 */
#include "features/sale/touch/nav_bar_widget.h"

#include "features/sale/keyboard/sale_app_nav_bar_widget.h"
#include "features/sale/touch/nav_bar_cubit.h"
#include "features/till/till_status_watch.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/display/scroll_areas.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Left free at a tile's left, right and top, but not below it: the next widget's own margin makes
// the gap there.
constexpr int kMargin = 8;
constexpr int kIconSize = 24;
constexpr int kBadgeHeight = 24;

// Shared by sizeHint() and paintEvent(), so the pill is measured in the font it is drawn in.
QFont badgeFont()
{
    QFont font = textStyle(themeText(), TextStyleRole::labelSmall).font();
    font.setPixelSize(12);
    return font;
}

QFont tileFont()
{
    return textStyle(themeText(), TextStyleRole::labelMedium).withWeight(500).font();
}

// A tile's label on at most two lines, broken between words, the second
// cut with an ellipsis.
QStringList labelLines(const QString &label, const QFontMetrics &metrics, int textWidth)
{
    QStringList lines;
    QString rest = label;
    while (!rest.isEmpty() && lines.size() < 2) {
        if (lines.size() == 1) {
            // The second line gets all that remains and is cut to the width, so nothing is left
            // for a third.
            lines << metrics.elidedText(rest, Qt::ElideRight, textWidth);
            break;
        }
        // Starts with the whole rest and steps back to the previous blank until it fits. When only
        // "Parked" of "Parked orders" fits, fit goes from 13 to 6 and "orders" is left for the
        // second line. Without a usable blank it drops one character at a time, so a single long
        // word is split.
        int fit = rest.size();
        while (fit > 0 && metrics.horizontalAdvance(rest.left(fit)) > textWidth) {
            const int blank = rest.lastIndexOf(QLatin1Char(' '), fit - 1);
            fit = blank > 0 ? blank : fit - 1;
        }
        // Takes at least one character, so the first line is not empty and the rest shrinks even
        // where no character fits the width.
        lines << rest.left(std::max(fit, 1));
        rest = rest.mid(std::max(fit, 1)).trimmed();
    }
    return lines;
}

} // namespace

// NavBarButtonNotificationWidget -----------------------------------------------------

NavBarButtonNotificationWidget::NavBarButtonNotificationWidget(
    NavBarButtonNotificationType type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
{
    setObjectName(QStringLiteral("navBarBadge"));
    setFocusPolicy(Qt::NoFocus);
    // A press on the pill has to reach the tile underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, since otherwise showing the tile would show the empty badge too.
    // setText() reveals it.
    hide();
}

void NavBarButtonNotificationWidget::setText(qint64 count, const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    // Set before the tile is told, because iconRect() makes room only for a visible badge.
    setVisible(count > 0);
    updateGeometry();
    // The new size comes from sizeHint(), which measures m_text, so the text must be stored first.
    adjustSize();
    update();
    // The tile draws its icon clear of the badge: it moves with the badge.
    if (auto *tile = qobject_cast<NavBarButtonWidget *>(parentWidget())) {
        tile->resizeBadge();
        tile->update();
    }
}

QColor NavBarButtonNotificationWidget::background() const
{
    switch (m_type) {
    case NavBarButtonNotificationType::info:
        return QColor(0xFF212121U);
    case NavBarButtonNotificationType::warning:
        return FixedColors::orange;
    // Leaves the switch for the red below, which also covers a value outside the enum.
    case NavBarButtonNotificationType::error:
        break;
    }
    return FixedColors::destructiveRed;
}

QSize NavBarButtonNotificationWidget::sizeHint() const
{
    // Eight pixels of padding on each side, and never narrower than high: a 7 pixel digit asks for
    // 23 and gets 24, which makes a circle.
    const int width = QFontMetrics(badgeFont()).horizontalAdvance(m_text) + 16;
    return { std::max(kBadgeHeight, width), kBadgeHeight };
}

void NavBarButtonNotificationWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background());
    // Pulled in by half a pixel so the smoothed edge stays inside the widget.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(Qt::white);
    painter.setFont(badgeFont());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

// NavBarButtonWidget -----------------------------------------------------------------

NavBarButtonWidget::NavBarButtonWidget(Args args, Action onPressed, QWidget *parent)
    : KitPressable(std::move(onPressed), parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("navBarTile"));
    setAccessibleName(m_args.label);
    setFocusPolicy(Qt::StrongFocus);
    // The height is fixed by the width, so spare height in the bar goes to the scrolling handlings
    // and not to the tiles.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // badge() stays null without a type. render() uses the badges of the parked tile and the
    // handling tiles without a check, so those must be made with one.
    if (m_args.badge)
        m_badge = new NavBarButtonNotificationWidget(*m_args.badge, this);
    if (m_args.indicator) {
        // The tile becomes the owner. Changing the parent hides a widget, which is why show()
        // follows.
        m_args.indicator->setParent(this);
        m_args.indicator->setFocusPolicy(Qt::NoFocus);
        m_args.indicator->show();
    }
}

QColor NavBarButtonWidget::foreground() const
{
    return m_args.danger ? FixedColors::errorRed : themeColors().onBackground;
}

int NavBarButtonWidget::heightForWidth(int width) const
{
    // Only the top margin is added back. At 120 wide the tile area is 104, which gives 8 + 78 = 86
    // high, or 8 + 62 = 70 for a wide tile.
    const int tile = width - 2 * kMargin;
    return kMargin + (m_args.wide ? tile * 3 / 5 : tile * 3 / 4);
}

QSize NavBarButtonWidget::sizeHint() const
{
    return { NavBarWidget::kWidth, heightForWidth(NavBarWidget::kWidth) };
}

// Needed after a change of the tile's width and after a change of the badge's text, so both
// resizeEvent() and the badge's setText() call it.
void NavBarButtonWidget::resizeBadge()
{
    if (!m_badge)
        return;
    const QRect tile = rect().adjusted(kMargin, kMargin, -kMargin, 0);
    m_badge->adjustSize();
    // right() is the last pixel inside, hence the + 1. In a 120 wide tile right() is 111, so a 24
    // wide badge starts at 84 and leaves 4 pixels free beside it.
    m_badge->move(tile.right() - 4 - m_badge->width() + 1, tile.top() + 4);
}

void NavBarButtonWidget::resizeEvent(QResizeEvent *event)
{
    KitPressable::resizeEvent(event);
    const QRect tile = rect().adjusted(kMargin, kMargin, -kMargin, 0);
    resizeBadge();
    // Placed with the same arithmetic as the badge but 14 pixels in; its size is left as it is.
    if (m_args.indicator)
        m_args.indicator->move(tile.right() - 14 - m_args.indicator->width() + 1, tile.top() + 14);
}

void NavBarButtonWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect tile = rect().adjusted(kMargin, kMargin, -kMargin, 0);
    const ColorTheme &colors = themeColors();
    painter.fillRect(tile, colors.surface);
    if (isDown())
        painter.fillRect(tile, QColor(0, 0, 0, 30));
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one so that the 2 pixel pen stays within the tile.
        painter.drawRect(QRectF(tile).adjusted(1, 1, -1, -1));
    }
    const QColor ink = foreground();
    const QRect icon = iconRect();
    const QFont font = tileFont();
    const QFontMetrics metrics(font);
    // iconRect() must break the label at this same width, or it would centre the icon for a
    // different number of lines.
    const int textWidth = tile.width() - 8;
    const QStringList lines = labelLines(m_args.label, metrics, textWidth);
    paintKitIcon(painter, icon, m_args.icon, ink);
    painter.setPen(ink);
    painter.setFont(font);
    // bottom() is the icon's last row, so + 1 is the first row below it and 4 is the gap that
    // iconRect() also reckons with.
    int y = icon.bottom() + 1 + 4;
    for (const QString &line : lines) {
        painter.drawText(
            QRect(tile.left() + 4, y, textWidth, metrics.height()), Qt::AlignCenter, line);
        y += metrics.height();
    }
}

QRect NavBarButtonWidget::iconRect() const
{
    const QRect tile = rect().adjusted(kMargin, kMargin, -kMargin, 0);
    const double scale = ThemeController::instance().touchFactor();
    const int icon = int(kIconSize * scale);
    const QFontMetrics metrics(tileFont());
    const int textHeight
        = metrics.height() * int(labelLines(m_args.label, metrics, tile.width() - 8).size());
    // Centres icon, gap and text as one block. With a 24 pixel icon and one 16 pixel line in a
    // tile area 78 high from 8, the top is 8 + (78 - 24 - 4 - 16) / 2 = 25.
    const int top = tile.top() + (tile.height() - icon - 4 - textHeight) / 2;
    int left = tile.center().x() - icon / 2;
    // Moves the icon only when the badge reaches down to its rows. In a 120 wide tile a 24 pixel
    // icon sits at 47; a 60 wide badge starts at 48, so the icon goes to 48 - 4 - 24 = 20. It
    // stops 4 pixels inside the tile, even if a very wide badge then covers it. isVisibleTo() also
    // holds while the window itself is not shown yet.
    if (m_badge && m_badge->isVisibleTo(this) && m_badge->geometry().bottom() >= top)
        left = std::max(tile.left() + 4, std::min(left, m_badge->x() - 4 - icon));
    return { left, top, icon, icon };
}

// NavBarWidget -----------------------------------------------------------------------

NavBarWidget::NavBarWidget(NavBarCubit &cubit, NavBarActions actions, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("touchNavBar"));
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    const auto &text = t();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kMargin);
    column->setSpacing(0);
    // Wraps an action so that a page may leave it empty; the press then does nothing.
    auto call = [](const std::function<void()> &action) {
        return [action] {
            if (action)
                action();
        };
    };
    auto divider = [column](bool first) {
        if (!first)
            column->addWidget(new GlobalHDividerWidget(std::nullopt, 1, kMargin));
    };
    // Kept in a member because render() writes its badge.
    m_parked = new NavBarButtonWidget({ .label = text.touchModeNavBarButtonParkedOrders(),
                                          .icon = KitIcon::schedule,
                                          .badge = NavBarButtonNotificationType::info },
        call(m_actions.parked));
    column->addWidget(m_parked);
    divider(false);
    column->addWidget(new NavBarButtonWidget(
        { .label = text.touchModeNavBarButtonConfirmedOrders(), .icon = KitIcon::checkCircle },
        call(m_actions.confirmed)));
    divider(false);
    column->addWidget(new NavBarButtonWidget(
        { .label = text.touchModeNavBarButtonSettledOrders(), .icon = KitIcon::receipt },
        call(m_actions.settled)));
    divider(false);
    column->addWidget(new NavBarButtonWidget(
        { .label = text.customers(), .icon = KitIcon::person }, call(m_actions.customers)));
    divider(false);
    auto *dot = new TillStatusDotWidget;
    m_tillDot = dot;
    followHeldTillStatus(dot, [dot](TillStatusENUM status) {
        using Dot = TillStatusDotWidget::Status;
        // A status other than these two shows as closed.
        dot->setStatus(status == TillStatusENUM::open        ? Dot::open
                : status == TillStatusENUM::closedNotCounted ? Dot::closedNotCounted
                                                             : Dot::closed);
    });
    column->addWidget(new NavBarButtonWidget(
        { .label = text.till(), .icon = KitIcon::payments, .indicator = dot },
        call(m_actions.till)));
    divider(false);
    column->addWidget(new NavBarButtonWidget(
        { .label = text.more(), .icon = KitIcon::moreHoriz }, call(m_actions.more)));

    // The handlings take the free height and scroll.
    auto *handlings = new QWidget;
    handlings->setObjectName(QStringLiteral("navBarHandlings"));
    m_handlingColumn = new QVBoxLayout(handlings);
    m_handlingColumn->setContentsMargins(0, 0, 0, 0);
    m_handlingColumn->setSpacing(0);
    // The indicator stays first and the stretch last in this column; render() relies on it and
    // puts the tiles between them.
    m_handlingWorking = new GlobalWorkingIndicatorWidget;
    m_handlingColumn->addWidget(m_handlingWorking, 0, Qt::AlignHCenter);
    m_handlingColumn->addStretch();
    column->addWidget(new GlobalSingleChildScrollViewWidget(handlings, { .shadow = false }), 1);

    auto red = FixedColors::destructiveRed;
    // red is a copy, so the shared colour keeps its full opacity.
    red.setAlphaF(0.3);
    column->addWidget(new GlobalHDividerWidget(red, 1, kMargin));
    column->addWidget(
        new NavBarButtonWidget({ .label = text.logOut(), .icon = KitIcon::logout, .danger = true },
            call(m_actions.logOut)));

    // The new state is drawn before the banner goes up. An error with no text of its own shows the
    // general message.
    m_cubit.listen(this, [this](const NavBarState &previous, const NavBarState &current) {
        render(previous, current);
        if (current.handlingList.isError())
            GlobalBanner::showErrorBanner(current.handlingList.error.value_or(QString()).isEmpty()
                    ? t().somethingWentWrong()
                    : *current.handlingList.error);
    });
    // Draws what the cubit already holds instead of waiting for its next change. No banner is
    // raised here.
    render(NavBarState {}, m_cubit.state());
}

QList<NavBarButtonWidget *> NavBarWidget::tiles() const
{
    // Searches at any depth, so the handling tiles inside the scroll area are included. A replaced
    // tile is still found until the event loop deletes it; handlingTiles() has just the current
    // ones.
    return findChildren<NavBarButtonWidget *>();
}

NavBarButtonWidget *NavBarWidget::tile(const QString &label) const
{
    for (auto *each : tiles()) {
        if (each->label() == label)
            return each;
    }
    return nullptr;
}

void NavBarWidget::render(const NavBarState &, const NavBarState &state)
{
    m_parked->badge()->setText(state.parkedOrdersCount(),
        NavBarCubit::countText(state.parkedOrdersCount(), NavBarCubit::CountPrefix::none));
    const bool complete = state.handlingList.isComplete();
    m_handlingWorking->setVisible(!complete);
    const QList<Handling> handlings
        = complete ? state.handlingList.data.value_or(QList<Handling> {}) : QList<Handling> {};
    // Count refreshes with an unchanged list keep their tiles, so focus and a running press
    // survive them. Until a complete list was shown each state passes here, with an empty list.
    if (!m_handlingsShown || handlings != m_shownHandlings) {
        m_handlingsShown = complete;
        m_shownHandlings = handlings;
        // Deleted later, because the state may have changed from within a press on one of these
        // tiles.
        for (auto *tile : m_handlingTiles)
            tile->deleteLater();
        m_handlingTiles.clear();
        // Removes all between the indicator and the stretch: two handlings make six items, so four
        // are taken, each from position 1. takeAt() hands over the item, which must be deleted by
        // hand. The second deleteLater() on a tile is harmless.
        while (m_handlingColumn->count() > 2) {
            QLayoutItem *item = m_handlingColumn->takeAt(1);
            if (item->widget())
                item->widget()->deleteLater();
            delete item;
        }
        int at = 1;
        for (const Handling &handling : handlings) {
            m_handlingColumn->insertWidget(
                at++, new GlobalHDividerWidget(std::nullopt, 1, kMargin));
            auto *tile
                = new NavBarButtonWidget({ .label = handling.name,
                                             .icon = KitIcon::assignmentTurnedIn,
                                             .wide = true,
                                             .badge = NavBarButtonNotificationType::warning },
                    [this, handling] {
                        if (m_actions.handling)
                            m_actions.handling(handling);
                    });
            // Ties the tile to its count by uid, since names may repeat or change.
            tile->setProperty("handlingUid", handling.handlingUid);
            m_handlingColumn->insertWidget(at++, tile);
            m_handlingTiles << tile;
        }
    }
    // Runs for every state, also when the tiles were kept, as the counts change more often than
    // the list.
    for (auto *tile : m_handlingTiles) {
        const qint64 count = state.getHandlingOrderCount(tile->property("handlingUid").toString());
        tile->badge()->setText(
            count, NavBarCubit::countText(count, NavBarCubit::CountPrefix::new_));
    }
}
