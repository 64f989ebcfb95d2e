/*
 * Builds a row or column of tabs that takes the keyboard focus as one widget, and a view that
 * couples such a bar to a stack of pages. A key press or click on the bar ends in its onChangeTab
 * callback; the view answers in changeTab, which hands the new index back to the bar and turns the
 * page. The bar then pushes selection and focus state down to its tabs, which keep it just for
 * painting. Focus travels apart from this: a FocusWatch tells the view, and the view tells the
 * bar. A separate frame widget draws a border around a child.
 */
#include "ui/tabs/global_tabs.h"

#include "device/app_sizes_scaler.h"
#include "ui/focus/accessible_text.h"
#include "ui/focus/focus_moves.h"
#include "ui/focus/focus_watch.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_count_bubble_widget.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Only the tab height goes through AppSizesScaler; the other sizes here are used as they stand.
constexpr int kGlobalTabHeight = 48;
constexpr int kIndicator = 4;
constexpr int kVerticalBarWidth = 220;
constexpr double kRadius = 6;

// Maps an index that ran off either end back into 0..count-1. The remainder of a negative number
// is negative in C++, hence the second step: for index -1 of 3, -1 % 3 is -1, plus 3 is 2, and 2 %
// 3 stays 2. A count of 0 yields 0 rather than a division by zero.
int wrapped(int index, int count)
{
    return count == 0 ? 0 : ((index % count) + count) % count;
}

// The grey of resting labels and unfocused indicators.
QColor tabGreyOnBackground()
{
    return themeColors().onBackgroundMedium;
}

// Searches in the order of the object tree, not of the tab chain. Visibility is judged relative to
// root, so a root that is itself still hidden does not rule its children out. Widgets that take
// focus by click alone are passed over.
QWidget *firstFocusableIn(QWidget *root)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->isVisibleTo(root) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}
} // namespace

// ---- one tab ---------------------------------------------------------------

GlobalTabWidget::GlobalTabWidget(GlobalTab tab, GlobalTabWidgetOrientation orientation,
    std::function<void(const GlobalTab &)> onTap, QWidget *parent)
    : QWidget(parent)
    , m_tab(std::move(tab))
    , m_orientation(orientation)
    , m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("globalTab"));
    setAccessibleName(m_tab.label);
    // The bar holds the focus for all its tabs; a tab that took it would draw the arrow keys away
    // from the bar's handler.
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(int(AppSizesScaler::instance().scaled(kGlobalTabHeight)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A tab without a count gets no bubble, while a count of 0 still gets one, in the border and
    // grey colours instead of the bubble's defaults.
    if (m_tab.count) {
        const bool zero = *m_tab.count == 0;
        m_bubble = new GlobalCountBubbleWidget(*m_tab.count,
            zero ? std::optional<QColor>(themeColors().border) : std::nullopt,
            zero ? std::optional<QColor>(tabGreyOnBackground()) : std::nullopt, this);
    }
    // Label and indicator colours are looked up while painting, so a repaint is enough to renew
    // them.
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

void GlobalTabWidget::setState(bool selected, bool barHasFocus, bool autofocus, QColor color)
{
    m_selected = selected;
    m_barHasFocus = barHasFocus;
    m_autofocus = autofocus;
    m_color = color;
    update();
}

QColor GlobalTabWidget::backgroundColor() const
{
    return m_selected ? themeColors().surface : m_color;
}

QColor GlobalTabWidget::labelColor() const
{
    return m_selected && m_barHasFocus ? themeColors().primary : tabGreyOnBackground();
}

// An unselected tab answers with an invalid colour, matching the empty indicatorRect; check for
// the selection before painting with either.
QColor GlobalTabWidget::indicatorColor() const
{
    if (!m_selected)
        return {};
    return m_barHasFocus ? themeColors().primary : tabGreyOnBackground();
}

// The strip lies along the top edge in a horizontal bar and along the left edge in a vertical one.
QRect GlobalTabWidget::indicatorRect() const
{
    if (!m_selected)
        return {};
    return m_orientation == GlobalTabWidgetOrientation::horizontal
        ? QRect(0, 0, width(), kIndicator)
        : QRect(0, 0, kIndicator, height());
}

// The pads cover at least the margins that labelArea takes off, so a label measured here fits.
// Horizontal, with a text of 80 and a bubble of 24: 80 + 36 + 16 = 132, of which labelArea leaves
// 132 - 8 - 36 = 88.
QSize GlobalTabWidget::sizeHint() const
{
    QFont font = themeText().titleMedium.withWeight(500).font();
    const int text = QFontMetrics(font).horizontalAdvance(m_tab.label);
    const int bubble = m_bubble ? m_bubble->sizeHint().width() + 12 : 0;
    const int pads = m_orientation == GlobalTabWidgetOrientation::horizontal ? 16 : 40;
    return { text + bubble + pads, height() };
}

// Keeps the bubble clear of the label. At a width of 200 with a bubble of 24, a horizontal tab's
// label area ends at 164 and the bubble starts at 172; in a vertical tab these are 148 and 152.
// Change the margins here together with those in labelArea.
void GlobalTabWidget::placeBubble()
{
    if (!m_bubble)
        return;
    const QSize size = m_bubble->sizeHint();
    const int right = m_orientation == GlobalTabWidgetOrientation::horizontal ? 4 : 24;
    m_bubble->setGeometry(width() - right - size.width(), (height() - size.height()) / 2,
        size.width(), size.height());
}

void GlobalTabWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBubble();
}

void GlobalTabWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), backgroundColor());
    if (m_selected)
        painter.fillRect(indicatorRect(), indicatorColor());
    painter.setFont(labelFont());
    painter.setPen(labelColor());
    const bool horizontal = m_orientation == GlobalTabWidgetOrientation::horizontal;
    // A label is centred only in a horizontal tab without a bubble; next to a bubble it starts
    // from the left.
    painter.drawText(labelArea(),
        (horizontal && !m_bubble ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
        shownLabel());
}

QFont GlobalTabWidget::labelFont() const
{
    return themeText().titleMedium.withWeight(labelWeight()).font();
}

// Reads the bubble's actual width, which placeBubble sets on resize.
QRect GlobalTabWidget::labelArea() const
{
    const bool horizontal = m_orientation == GlobalTabWidgetOrientation::horizontal;
    const int left = horizontal ? 8 : 20;
    const int right = (m_bubble ? m_bubble->width() + 8 : 0) + (horizontal ? 4 : 20);
    return rect().adjusted(left, 0, -right, 0);
}

// Only the painted text is shortened; the accessible name and the size hint use the full label.
QString GlobalTabWidget::shownLabel() const
{
    return QFontMetrics(labelFont()).elidedText(m_tab.label, Qt::ElideRight, labelArea().width());
}

// Acts on release and only inside the tile, so dragging off before letting go cancels the tap.
void GlobalTabWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_onTap)
        m_onTap(m_tab);
}

// ---- bars --------------------------------------------------------------------

GlobalTabBarWidget::GlobalTabBarWidget(
    GlobalTabWidgetOrientation orientation, GlobalTabBarArgs args, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("globalTabBar"));
    setFocusPolicy(Qt::StrongFocus);
    // Its tabs are not focused one by one: the bar is named by their captions.
    nameAfterShownTexts(this);
    const bool horizontal = orientation == GlobalTabWidgetOrientation::horizontal;
    auto *tabsHolder = new QWidget(this);
    QBoxLayout *line = horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(tabsHolder))
                                  : static_cast<QBoxLayout *>(new QVBoxLayout(tabsHolder));
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    for (qsizetype i = 0; i < m_args.tabs.size(); ++i) {
        const int index = int(i);
        auto *tab = new GlobalTabWidget(
            m_args.tabs[i], orientation,
            [this, index](const GlobalTab &) {
                // The focus moves first, so the bar already has it when the callback runs. A tap
                // on the current tab is reported too; the view's changeTab drops it.
                setFocus(Qt::MouseFocusReason);
                if (m_args.onChangeTab)
                    m_args.onChangeTab(index);
            },
            tabsHolder);
        m_tabs << tab;
        // Horizontal tabs stretch to share the bar's width; vertical ones keep their height, and
        // the stretch added below them holds them at the top.
        line->addWidget(tab, horizontal ? 1 : 0);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (horizontal) {
        outer->addWidget(tabsHolder);
        setFixedHeight(int(AppSizesScaler::instance().scaled(kGlobalTabHeight)));
        // The extent is the bar's length along its tabs: a width here, a height in the vertical
        // bar. At 0 or below the layout decides.
        if (m_args.extent > 0)
            setFixedWidth(m_args.extent);
    } else {
        line->addStretch();
        auto *scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->viewport()->setAutoFillBackground(false);
        tabsHolder->setAutoFillBackground(false);
        scroll->setWidget(tabsHolder);
        // The footer sits outside the scroll area, so it stays in place while the tabs scroll.
        outer->addWidget(scroll, 1);
        if (m_args.footer)
            outer->addWidget(m_args.footer);
        setFixedWidth(kVerticalBarWidth);
        if (m_args.extent > 0)
            setFixedHeight(m_args.extent);
    }

    KeyboardHandlerCallbacks keys;
    // Reads the current index when the key is pressed, not when the handler is built. The key
    // counts as handled even without a callback.
    const auto enter = [this] {
        if (m_args.onEnterContent)
            m_args.onEnterContent(m_args.currentIndex);
        return KeyResult::handled;
    };
    if (horizontal) {
        keys.onArrowLeft = [this] { return step(-1), KeyResult::handled; };
        keys.onArrowRight = [this] { return step(1), KeyResult::handled; };
        keys.onArrowDown = enter;
        keys.onTab = enter;
    } else {
        keys.onArrowUp = [this] { return step(-1), KeyResult::handled; };
        keys.onArrowDown = [this] { return step(1), KeyResult::handled; };
        keys.onArrowRight = enter;
    }
    addKeyHandler(this, keys);
    render();
}

// Only asks for a change: the highlight stays put until the callback's owner calls
// setCurrentIndex. From the last of three tabs, a step of 1 gives wrapped(3, 3) = 0, the first
// tab.
void GlobalTabBarWidget::step(int by)
{
    if (m_args.tabs.isEmpty() || !m_args.onChangeTab)
        return;
    m_args.onChangeTab(wrapped(m_args.currentIndex + by, int(m_args.tabs.size())));
}

// Does not call onChangeTab, so the owner can call it from within that callback without a loop.
// The index is not checked; one outside the tabs leaves none selected.
void GlobalTabBarWidget::setCurrentIndex(int index)
{
    m_args.currentIndex = index;
    render();
}

void GlobalTabBarWidget::setHasFocus(bool hasFocus)
{
    m_hasFocus = hasFocus;
    render();
}

void GlobalTabBarWidget::render()
{
    const bool horizontal = m_orientation == GlobalTabWidgetOrientation::horizontal;
    for (qsizetype i = 0; i < m_tabs.size(); ++i) {
        const bool selected = i == m_args.currentIndex;
        m_tabs[i]->setState(
            selected, m_hasFocus, horizontal ? selected : i == 0, themeColors().background);
    }
}

void GlobalTabBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(path, themeColors().background);
}

GlobalTabBarHorizontalWidget::GlobalTabBarHorizontalWidget(GlobalTabBarArgs args, QWidget *parent)
    : GlobalTabBarWidget(GlobalTabWidgetOrientation::horizontal, std::move(args), parent)
{
}

GlobalTabBarVerticalWidget::GlobalTabBarVerticalWidget(GlobalTabBarArgs args, QWidget *parent)
    : GlobalTabBarWidget(GlobalTabWidgetOrientation::vertical, std::move(args), parent)
{
}

// ---- views -------------------------------------------------------------------

// A focused child gives the focus up while the base class deletes it, after
// this part is gone: the watch must not report it.
GlobalTabViewWidget::~GlobalTabViewWidget()
{
    delete m_barWatch;
}

GlobalTabViewWidget::GlobalTabViewWidget(
    GlobalTabWidgetOrientation orientation, GlobalTabViewArgs args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    const bool horizontal = orientation == GlobalTabWidgetOrientation::horizontal;
    m_current = m_args.initialIndex.value_or(0);
    m_bar = new GlobalTabBarWidget(orientation,
        { .tabs = m_args.tabs,
            .currentIndex = m_current,
            .onChangeTab = [this](int index) { changeTab(index); },
            .onEnterContent =
                [this](int index) {
                    if (m_args.onEnterContent)
                        m_args.onEnterContent(index);
                    else
                        enterContent();
                },
            .extent = horizontal ? m_args.extent : m_args.extent,
            .footer = horizontal ? nullptr : m_args.footer },
        this);
    m_content = new QStackedWidget(this);
    m_content->setObjectName(QStringLiteral("globalTabContent"));
    // Pages are added in the order of the views, so a tab's index is also its page's index. Each
    // view becomes a child of its holder; m_args.views keeps plain pointers for currentView.
    for (QWidget *view : std::as_const(m_args.views)) {
        auto *holder = new QWidget;
        auto *pad = new QVBoxLayout(holder);
        pad->setContentsMargins(horizontal ? QMargins(24, 24, 24, 24) : QMargins(0, 0, 0, 0));
        pad->addWidget(view);
        m_content->addWidget(holder);
    }
    if (m_current < m_content->count())
        m_content->setCurrentIndex(m_current);

    QBoxLayout *layout = horizontal ? static_cast<QBoxLayout *>(new QVBoxLayout(this))
                                    : static_cast<QBoxLayout *>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The vertical bar runs the view's whole height: held to the top at its
    // own size hint, its scrolled column cut off the tabs below (and left
    // the room under its footer empty).
    if (horizontal)
        layout->addWidget(m_bar, 0, Qt::AlignLeft);
    else
        layout->addWidget(m_bar);
    layout->addWidget(m_content, 1);
    // The bar received the same extent as its height, so bar and content end level.
    if (!horizontal && m_args.extent > 0)
        m_content->setFixedHeight(m_args.extent);

    m_barWatch = new FocusWatch(
        m_bar, FocusWatch::Reach::primary,
        [this](bool focused) {
            // Repeated reports of the same state are dropped, which saves repainting every tab.
            if (m_barHasFocus == focused)
                return;
            m_barHasFocus = focused;
            m_bar->setHasFocus(focused);
        },
        this);
    // The bar has to start from the same flag the watch compares against, or a report dropped as a
    // repeat would leave it painted wrongly.
    m_bar->setHasFocus(m_barHasFocus);
    // The bar takes the first focus.
    setFocusProxy(m_bar);
}

QWidget *GlobalTabViewWidget::content() const
{
    return m_content;
}

// Follows the page shown, not m_current; the two differ when the selected tab has no view.
QWidget *GlobalTabViewWidget::currentView() const
{
    const int index = m_content->currentIndex();
    return index >= 0 && index < m_args.views.size() ? m_args.views[index] : nullptr;
}

// State, bar and page are all updated before onTabChanged runs, so the callback sees the finished
// change, and calling back with the same index returns at once. With 3 tabs and 2 views, index 2
// moves the bar and is reported, while the former page stays.
void GlobalTabViewWidget::changeTab(int index)
{
    if (index == m_current || index < 0 || index >= m_args.tabs.size())
        return;
    m_current = index;
    m_bar->setCurrentIndex(index);
    if (index < m_content->count())
        m_content->setCurrentIndex(index);
    if (m_args.onTabChanged)
        m_args.onTabChanged(index);
}

// Searches the page's holder, which contains the view. When nothing in it can take the focus, the
// focus stays where it was.
void GlobalTabViewWidget::enterContent()
{
    if (QWidget *view = m_content->currentWidget()) {
        if (QWidget *first = firstFocusableIn(view))
            first->setFocus(Qt::TabFocusReason);
    }
}

void GlobalTabViewWidget::focusTabBar()
{
    m_bar->setFocus(Qt::OtherFocusReason);
}

GlobalTabViewHorizontalWidget::GlobalTabViewHorizontalWidget(
    GlobalTabViewArgs args, QWidget *parent)
    : GlobalTabViewWidget(GlobalTabWidgetOrientation::horizontal, std::move(args), parent)
{
}

GlobalTabViewVerticalWidget::GlobalTabViewVerticalWidget(GlobalTabViewArgs args, QWidget *parent)
    : GlobalTabViewWidget(GlobalTabWidgetOrientation::vertical, std::move(args), parent)
{
}

// ---- focus frame ---------------------------------------------------------------

GlobalFocusableTabWidget::GlobalFocusableTabWidget(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The margins equal the thicker, focused border, so the child does not shift as the focus
    // comes and goes.
    auto *layout = new QVBoxLayout(this);
    // Room for the border, so that the child never hides it.
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(child);
}

void GlobalFocusableTabWidget::setFocused(bool focused)
{
    m_focused = focused;
    update();
}

void GlobalFocusableTabWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ColorTheme &c = themeColors();
    const int width = m_focused ? 2 : 1;
    painter.setPen(QPen(m_focused ? c.focusedBorder() : c.surface, width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle is inset by half its width to keep the whole
    // line inside. Focused at a width of 100, the sides run at 1 and 99 and cover 0 to 2 and 98 to
    // 100.
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}
