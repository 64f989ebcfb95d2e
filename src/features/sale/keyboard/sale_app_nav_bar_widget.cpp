/*
 * Builds a horizontal bar of sale tabs and the small round status dot that sits on the till tab.
 * The constructor walks order() once, gives each entry its translated label and a click handler
 * that passes the entry's enum value to the callback, and records the pair in m_tabs, which tab()
 * later searches. The dot keeps its own status: setStatus() schedules a repaint, and paintEvent()
 * turns the status into a fill colour.
 */
#include "features/sale/keyboard/sale_app_nav_bar_widget.h"

#include "l10n/localizations.h"
#include "ui/focus/focus_widgets.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>

#include <QPainter>
#include <utility>

namespace {

constexpr int kDotSize = 16;

// The switch has no default, so a compiler can warn when an enumerator lacks a label; a value
// outside the cases gives an empty string.
QString labelOf(SaleNavBarTabENUM tab)
{
    const auto &text = t();
    switch (tab) {
    case SaleNavBarTabENUM::sale:
        return text.sale();
    case SaleNavBarTabENUM::parked:
        return text.parked();
    case SaleNavBarTabENUM::confirmed:
        return text.orderStateConfirmed();
    case SaleNavBarTabENUM::settled:
        return text.settled();
    case SaleNavBarTabENUM::returnExchange:
        return text.returnOrExchange();
    case SaleNavBarTabENUM::till:
        return text.till();
    case SaleNavBarTabENUM::more:
        return text.more();
    }
    return {};
}

} // namespace

// TillStatusDotWidget ----------------------------------------------------------------

TillStatusDotWidget::TillStatusDotWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tillStatusDot"));
    setFixedSize(kDotSize, kDotSize);
    // Clicks on the dot go to the widget beneath it, so it leaves no dead spot.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TillStatusDotWidget::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    update();
}

QColor TillStatusDotWidget::color() const
{
    // An unknown status shares the red of a closed till, so the dot shows red until a known open
    // or uncounted state is set.
    switch (m_status) {
    case Status::open:
        return QColor(0xFF089F3FU);
    case Status::closedNotCounted:
        return QColor(0xFFF78707U);
    case Status::unknown:
    case Status::closed:
        break;
    }
    return QColor(0xFFD5110FU);
}

void TillStatusDotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(themeColors().onPrimary, 1));
    painter.setBrush(color());
    // The one-pixel pen is centred on the outline, so the half-pixel inset keeps it whole: in 16
    // pixels the ellipse runs from 0.5 to 15.5 and its stroke from 0 to 16.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// SaleAppNavBarWidget ----------------------------------------------------------------

QList<SaleNavBarTabENUM> SaleAppNavBarWidget::order()
{
    using T = SaleNavBarTabENUM;
    return { T::sale, T::parked, T::confirmed, T::settled, T::returnExchange, T::more, T::till };
}

SaleAppNavBarWidget::SaleAppNavBarWidget(
    std::function<void(SaleNavBarTabENUM)> onTab, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("saleAppNavBar"));
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("saleAppNavBarRow"));
    // A plain QWidget does not paint its palette's Window colour unless this is set.
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, themeColors().primaryDarker);
    bar->setPalette(barPalette);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const SaleNavBarTabENUM which : order()) {
        BottomNavBarTabWidget::Args args;
        args.autofocus = which == SaleNavBarTabENUM::sale;
        args.label = labelOf(which);
        if (which == SaleNavBarTabENUM::till) {
            m_tillDot = new TillStatusDotWidget;
            args.trailing = m_tillDot;
        }
        // The handler copies onTab and the enum value because it outlives this constructor and the
        // loop variable.
        auto *tab = new BottomNavBarTabWidget(std::move(args), [onTab, which] { onTab(which); });
        // The free space sits between the return tab and the more tab.
        if (which == SaleNavBarTabENUM::more)
            row->addStretch();
        row->addWidget(tab);
        m_tabs.append({ which, tab });
    }
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new GlobalFocusScopeArea(bar));
}

// Null for a value that order() does not list.
BottomNavBarTabWidget *SaleAppNavBarWidget::tab(SaleNavBarTabENUM which) const
{
    for (const auto &[each, tab] : m_tabs) {
        if (each == which)
            return tab;
    }
    return nullptr;
}
