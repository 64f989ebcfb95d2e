/*
 * Shows the figures of a StatsCubit as a strip of cards, next to a box that opens the period
 * dialog. The page renders the cubit's state once and then starts a fetch; later state changes run
 * through render, which rebuilds the cards only when the figures differ. An option chosen in the
 * dialog goes back to the cubit as a new fetch. A card works out its texts and trend when it is
 * made, and afterwards only recolours itself when the theme changes.
 */
#include "features/stats/stats_page.h"

#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/animations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

const ShortcutConfig &statsPeriodShortcut()
{
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. The hint on the page is made from the same object.
    static const ShortcutConfig key = ShortcutsHelper::custom(Qt::Key_R, true);
    return key;
}

namespace {

QLabel *plain(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(text);
    // Without this QLabel would guess the format and could take text that looks like markup as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

QFrame *divider(int height)
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setObjectName(QStringLiteral("divider"));
    line->setFixedHeight(height);
    return line;
}

QString grouped(qint64 value)
{
    // The money format groups by spaces; its decimals are dropped here.
    QString text = toPrice(std::abs(value) * 100).displayableRaw();
    // Only the magnitude was formatted, so the sign is put back by hand: -1234 is formatted as
    // 1234 and then gets its minus.
    return value < 0 ? QStringLiteral("-") + text : text;
}

// A box that runs an action when clicked.
class ClickBox : public QFrame {
public:
    explicit ClickBox(std::function<void()> onClick)
        : m_onClick(std::move(onClick))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_onClick)
            m_onClick();
    }

private:
    std::function<void()> m_onClick;
};

// The page is held by a QPointer because it may be destroyed while the dialog is open; the pointer
// then reads null and the flow ends.
QCoro::Task<> choosePeriod(QPointer<StatsPage> page)
{
    if (!page)
        co_return;
    const auto chosen
        = co_await StatsDateSelectionDialog::open(page, page->cubit()->state().dateInterval);
    // Closing the dialog without a choice also ends here and keeps the figures. Picking the period
    // already in use is a choice and fetches again.
    if (!page || !chosen)
        co_return;
    co_await page->cubit()->onFetchAllStats(*chosen);
}

} // namespace

// One card -----------------------------------------------------------------------

QString StatEntryCardWidget::valueTextOf(qint64 value, const QString &currencyCode)
{
    QString text = grouped(value);
    if (!currencyCode.isEmpty())
        text += u' ' + currencyCode;
    return text;
}

namespace {

// Sales as large as the returns of the period compared with (or the other
// way) leave no mean to take a share of: the change is unbounded, and the
// card shows it as no change rather than a percentage of nothing.
double shownPercentage(double percentage)
{
    return std::isfinite(percentage) ? percentage : 0.0;
}

} // namespace

QString StatEntryCardWidget::percentageTextOf(double percentage)
{
    // The filter runs first, since llround has no meaningful result for infinity or NaN. Halves
    // round away from zero: 12.5 gives 13% and -12.5 gives -13%.
    return QString::number(qint64(std::llround(shownPercentage(percentage)))) + u'%';
}

StatEntryCardWidget::StatEntryCardWidget(
    const QString &label, qint64 value, double percentage, bool showCurrency, QWidget *parent)
    : QWidget(parent)
    , m_valueText(
          valueTextOf(value, showCurrency ? shared_device::info().currencyCode() : QString()))
    , m_percentageText(percentageTextOf(percentage))
    , m_downward(isDownwardTrend(shownPercentage(percentage)))
{
    setObjectName(QStringLiteral("statEntryCard"));
    // Carries the final texts from the start, independent of the count-up widgets that show the
    // same figures.
    setAccessibleName(label + u' ' + m_valueText + u' ' + m_percentageText);
    setFixedHeight(56);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(12, 0, 12, 0);
    line->setSpacing(0);
    line->addWidget(plain(label));
    line->addSpacing(20);
    const QString currency = showCurrency ? shared_device::info().currencyCode() : QString();
    auto *value_ = new GlobalAnimatedCountUpTextWidget({
        .value = double(value),
        .thousandsSeparator = QStringLiteral(" "),
        .suffix = currency.isEmpty() ? QString() : u' ' + currency,
        .role = TextStyleRole::titleMedium,
        .weight = 600,
    });
    value_->setObjectName(QStringLiteral("statValue"));
    line->addWidget(value_, 0, Qt::AlignVCenter);
    line->addSpacing(8);
    m_badge = new QFrame;
    m_badge->setObjectName(QStringLiteral("statTrendBadge"));
    auto *badgeLine = new QHBoxLayout(m_badge);
    badgeLine->setContentsMargins(4, 2, 6, 2);
    badgeLine->setSpacing(2);
    m_icon = new KitIconWidget(m_downward ? KitIcon::arrowDownward : KitIcon::trendingUp, 18);
    badgeLine->addWidget(m_icon);
    m_percentage = new GlobalAnimatedCountUpTextWidget({
        .value = double(std::llround(shownPercentage(percentage))),
        .suffix = QStringLiteral("%"),
        .role = TextStyleRole::labelLarge,
        .color = trendColor(),
    });
    m_percentage->setObjectName(QStringLiteral("statPercentage"));
    badgeLine->addWidget(m_percentage, 0, Qt::AlignVCenter);
    // restyle touches the badge, the icon and the figure, so it can run only once all three exist.
    // The connection below comes after them for the same reason.
    restyle();
    // The look can change under the sale page (its own key sequence).
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        &StatEntryCardWidget::restyle);
    line->addWidget(m_badge, 0, Qt::AlignVCenter);
}

namespace {
QColor trendHue(bool downward)
{
    return downward ? FixedColors::destructiveRed : FixedColors::successGreen;
}
QColor trendTint(bool downward)
{
    return ColorUtils::withOpacity(trendHue(downward), 0.2);
}
} // namespace

QColor StatEntryCardWidget::trendColor() const
{
    // The trend's own red or green is too light on its tint over the light
    // look's page and too dark over the partner look's deep blue ("-200 %"
    // red on dark red): the figure takes the nearest shade of it that reads.
    const QColor ground
        = ColorUtils::applyOverlayColor(themeColors().background, trendTint(m_downward));
    // The tint is translucent, so the shade is picked against the tint blended over the page
    // background. That background depends on the look, so the result has to be worked out again
    // after a theme change.
    return ColorUtils::readableOn(trendHue(m_downward), ground, 4.5);
}

void StatEntryCardWidget::restyle()
{
    // The selector names the badge because a bare QFrame rule would also reach QFrame children
    // inside it. HexArgb keeps the tint's alpha, which the default colour name would drop.
    m_badge->setStyleSheet(
        QStringLiteral("QFrame#statTrendBadge { background: %1; border-radius: 4px; }")
            .arg(trendTint(m_downward).name(QColor::HexArgb)));
    const QColor trend = trendColor();
    m_icon->setColor(trend);
    m_percentage->setColor(trend);
}

// The page ------------------------------------------------------------------------

StatsPage::StatsPage(ReportsRepository &repository, QString tenantUid,
    std::optional<QString> tenantUserUid, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statsPage"));
    m_cubit = new StatsCubit(repository, std::move(tenantUid), std::move(tenantUserUid), this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);

    m_strip = new QFrame;
    m_strip->setObjectName(QStringLiteral("statsStrip"));
    static_cast<QFrame *>(m_strip)->setFrameShape(QFrame::StyledPanel);
    m_strip->setFixedHeight(56);
    auto *stripLine = new QHBoxLayout(m_strip);
    stripLine->setContentsMargins(0, 0, 0, 0);
    stripLine->setSpacing(0);
    auto *heading = plain(t().myStats());
    heading->setContentsMargins(12, 0, 12, 0);
    stripLine->addWidget(heading);
    stripLine->addWidget(divider(56));
    m_cards = new QHBoxLayout;
    m_cards->setSpacing(0);
    stripLine->addLayout(m_cards);
    // Out of sight until render has figures to put beside the heading.
    m_strip->hide();
    row->addWidget(m_strip, 0, Qt::AlignTop);

    auto *box = new ClickBox([this] { chooseStatsPeriod(this); });
    box->setObjectName(QStringLiteral("statsPeriodBox"));
    box->setFrameShape(QFrame::StyledPanel);
    box->setFixedHeight(56);
    box->setAccessibleName(t().changePeriod());
    auto *boxLine = new QHBoxLayout(box);
    boxLine->setContentsMargins(12, 0, 12, 0);
    boxLine->setSpacing(8);
    boxLine->addWidget(new KitIconWidget(KitIcon::history, 20));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(plain(t().saleDashboardStatisticsIntervalText()));
    m_period = plain(QString());
    m_period->setObjectName(QStringLiteral("statsPeriod"));
    m_period->setStyleSheet(QStringLiteral("font-weight: 600;"));
    texts->addWidget(m_period);
    boxLine->addLayout(texts, 1);
    auto *change = GlobalShortcutHintTextWidget::custom(
        statsPeriodShortcut(), t().change(), themeColors().primary);
    // The look can change under the sale page (its own key sequence): the
    // hint kept the primary of the look it was built in, the default look's
    // blue on the partner look's navy.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, change,
        [change] { change->setForegroundColor(themeColors().primary); });
    boxLine->addWidget(change);
    row->addWidget(box, 1, Qt::AlignTop);

    m_cubit->listen(this, [this](const StatsState &, const StatsState &current) {
        render(current);
        if (const auto error = current.errorMessage())
            GlobalBanner::showErrorBanner(*error);
    });
    // Sets the period text before any answer is there. The listener is already in place, so what
    // the fetch below changes reaches render.
    render(m_cubit->state());
    startFlow(m_cubit, m_cubit->onFetchAllStats());
}

QList<StatEntryCardWidget *> StatsPage::cards() const
{
    // Looked up among the strip's children instead of kept in a list, so it cannot return cards
    // that render has deleted.
    return m_strip->findChildren<StatEntryCardWidget *>();
}

void StatsPage::render(const StatsState &state)
{
    m_period->setText(label(state.dateInterval));
    // A failed fetch gives no model, so the old cards go and the strip is hidden, while the period
    // box stays.
    const std::optional<StatsCompareModel> model
        = state.userStats.isComplete() ? state.userStats.data : std::nullopt;
    // The period text is already updated at this point. Stopping here for equal figures keeps the
    // cards from being rebuilt and counting up again.
    if (model == m_shown)
        return;
    m_shown = model;
    // takeAt hands over the layout item but leaves its widget with the parent, so both are
    // deleted. Without the first delete the old cards would stay children of the strip and still
    // be found by cards().
    while (QLayoutItem *item = m_cards->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_strip->setVisible(model.has_value());
    if (!model)
        return;
    m_cards->addWidget(new StatEntryCardWidget(
        t().productsSold(), model->current.count, model->ordersDifferencePct(), false));
    m_cards->addWidget(divider(20));
    // The amount loses its last two digits without rounding: 12399 is shown as 123.
    m_cards->addWidget(new StatEntryCardWidget(
        t().result(), model->current.revenueAmount / 100, model->revenueDifferencePct(), true));
    m_cards->addWidget(divider(20));
    m_cards->addWidget(new StatEntryCardWidget(
        t().turnover(), model->current.turnoverAmount / 100, model->turnoverDifferencePct(), true));
}

void chooseStatsPeriod(QWidget *statsPage)
{
    // Null, or a widget that is not a StatsPage, gives a null cast, and no dialog opens.
    auto *page = qobject_cast<StatsPage *>(statsPage);
    if (page)
        startFlow(page, choosePeriod(QPointer<StatsPage>(page)));
}

// The period dialog -------------------------------------------------------------------

namespace {

GlobalDialogArgs periodFrame()
{
    GlobalDialogArgs args;
    args.title = t().changePeriod();
    return args;
}

} // namespace

StatsDateSelectionDialog::StatsDateSelectionDialog(StatsDateIntervalOption current, QWidget *parent)
    : GlobalDialog(periodFrame(), parent)
{
    setObjectName(QStringLiteral("statsDateSelectionDialog"));
    QList<QWidget *> tiles;
    QWidget *focus = nullptr;
    for (const StatsDateIntervalOption option : StatsDateIntervalOptionX::all()) {
        GlobalListTileWidget::Args args;
        args.autofocus = option == current;
        args.icon = KitIcon::history;
        args.title = label(option);
        // The option is captured by value because the loop variable is gone by the time a tile is
        // tapped.
        args.onTap = [this, option] { closeWith(option); };
        if (option == current) {
            auto *check = new KitIconWidget(KitIcon::check, 20);
            check->setColor(FixedColors::successGreen);
            args.trailing = check;
        }
        auto *tile = new GlobalListTileWidget(args);
        tile->setAccessibleName(args.title);
        if (option == current)
            focus = tile;
        tiles << tile;
    }
    setContent(new GlobalKeyboardTraversalListWidget(tiles, 12));
    // Focus given to the dialog goes to the tile of the current period. If current is not among
    // the options, no tile is marked and no proxy is set.
    if (focus)
        setFocusProxy(focus);
}

QCoro::Task<std::optional<StatsDateIntervalOption>> StatsDateSelectionDialog::open(
    QWidget *context, StatsDateIntervalOption current)
{
    auto *dialog = new StatsDateSelectionDialog(current, context);
    // The awaited type is the one the tiles pass to closeWith. An empty result reaches
    // choosePeriod as no choice.
    co_return co_await GlobalDialog::awaitResult<StatsDateIntervalOption>(dialog);
}
