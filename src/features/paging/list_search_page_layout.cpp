/*
 * Shows one page of a list, rebuilding its rows and pager from the hooks when the state holder
 * reports a change. The constructor lays out the lasting parts, and render() picks the loading,
 * error, empty or rows view from the status. Nothing here edits the data: keys, clicks, the search
 * field and the first measured height call hooks, and the outcome comes back as a state change
 * that runs render() again. The status, query and focus remembered between renders decide when a
 * banner shows, the field empties or the focus moves.
 */
#include "features/paging/list_search_page_layout.h"

#include "data/support/flows/start_flow.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/focus/focus_helpers.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A group that runs its action on a click; never takes the focus.
class ClickGroup final : public QWidget {
public:
    explicit ClickGroup(std::function<void()> onClick)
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

QLabel *plain(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The bold number needs rich text, so the translated word is escaped first: a "<" in it stays a
// character.
QLabel *pageNumber(int page)
{
    auto *label
        = new QLabel(QStringLiteral("%1 <b>%2</b>").arg(t().page().toHtmlEscaped()).arg(page));
    label->setTextFormat(Qt::RichText);
    return label;
}

// Hides a widget without giving up its room, so its neighbours do not shift when it comes and
// goes.
void keepSpace(QWidget *widget, bool visible)
{
    auto policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    widget->setVisible(visible);
}

} // namespace

// The three parts have equal stretch, and a missing neighbour is hidden but keeps its place, so
// the centre text stays in the middle on the first and last page. There are no setters: render()
// replaces the whole pager to show other numbers.
GlobalSearchResultsPagerWidget::GlobalSearchResultsPagerWidget(int current, int total,
    std::optional<int> previous, std::optional<int> next, std::function<void()> onPrevious,
    std::function<void()> onNext, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    auto *row = new QHBoxLayout;
    m_previous = new ClickGroup(std::move(onPrevious));
    auto *prevRow = new QHBoxLayout(m_previous);
    prevRow->setContentsMargins(0, 0, 0, 0);
    prevRow->addWidget(new KitIconWidget(KitIcon::chevronLeft, 20));
    prevRow->addWidget(plain(QStringLiteral("[%1]").arg(t().arrowLeft())));
    prevRow->addWidget(pageNumber(previous.value_or(0)));
    prevRow->addStretch();
    keepSpace(m_previous, previous.has_value());
    row->addWidget(m_previous, 1);
    m_centre = plain(t().showingPageOf(current, total));
    m_centre->setAlignment(Qt::AlignCenter);
    row->addWidget(m_centre, 1);
    m_next = new ClickGroup(std::move(onNext));
    auto *nextRow = new QHBoxLayout(m_next);
    nextRow->setContentsMargins(0, 0, 0, 0);
    nextRow->addStretch();
    nextRow->addWidget(pageNumber(next.value_or(0)));
    nextRow->addWidget(plain(QStringLiteral("[%1]").arg(t().arrowRight())));
    nextRow->addWidget(new KitIconWidget(KitIcon::chevronRight, 20));
    keepSpace(m_next, next.has_value());
    row->addWidget(m_next, 1);
    column->addLayout(row);
    m_tip = plain(next ? t().listFetchMoreTip() : t().listNoMoreResultsTip());
    m_tip->setAlignment(Qt::AlignCenter);
    setTextStyle(m_tip, TextStyleRole::bodySmall);
    column->addWidget(m_tip);
}

QString GlobalSearchResultsPagerWidget::centreText() const
{
    return m_centre->text();
}

QString GlobalSearchResultsPagerWidget::tipText() const
{
    return m_tip->text();
}

ListSearchPageLayoutWidget::ListSearchPageLayoutWidget(
    ListSearchPageHooks hooks, ListSearchPageLayoutArgs args, QWidget *parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
    , m_args(std::move(args))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(m_args.insets);
    column->setSpacing(0);
    m_focusFirstRow = m_args.autofocusFirstRow && !m_args.search.enabled;
    m_shownQuery = m_hooks.query();

    if (m_args.search.enabled || m_args.create) {
        auto *top = new QHBoxLayout;
        top->setSpacing(20);
        if (m_args.leadingButton)
            top->addWidget(m_args.leadingButton);
        GlobalTextFieldSearchWidget::Args field;
        field.hintText = m_args.search.hintText;
        field.initialValue = m_hooks.query();
        field.autofocus = m_args.search.enabled;
        field.moveFocusOnArrowLeft = m_args.leadingButton != nullptr;
        field.moveFocusOnArrowRight = bool(m_args.create);
        field.onSubmitted = [this](const QString &text) {
            if (m_hooks.submit)
                m_hooks.submit(text);
        };
        m_search = new GlobalTextFieldSearchWidget(field);
        // With only a create action the field still exists, hidden, and its stretch keeps the
        // button at the right end. A non-null m_search therefore does not mean that searching is
        // enabled.
        keepSpace(m_search, m_args.search.enabled);
        top->addWidget(m_search, 1);
        if (m_args.create) {
            m_create = GlobalButtonPrimary::createNew(t().createNew(), [this] { runCreate(); });
            top->addWidget(m_create);
        }
        column->addLayout(top);
        column->addSpacing(20);
    }
    if (m_args.header)
        column->addWidget(m_args.header);

    m_area = new QWidget;
    // Installed before the area gets its size, so the first usable resize is seen. The page size
    // sent from there is the only request this widget makes without a user action.
    m_area->installEventFilter(this);
    auto *areaLayout = new QVBoxLayout(m_area);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    areaLayout->addWidget(m_stack);
    m_loading = new QWidget;
    auto *loadingLayout = new QVBoxLayout(m_loading);
    loadingLayout->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
    m_stack->addWidget(m_loading);
    m_page = new QWidget;
    auto *pageColumn = new QVBoxLayout(m_page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    auto *rowsWidget = new QWidget;
    m_rowColumn = new QVBoxLayout(rowsWidget);
    m_rowColumn->setContentsMargins(0, 0, 0, 0);
    m_rowColumn->setSpacing(0);
    pageColumn->addWidget(new GlobalSingleChildScrollViewWidget(rowsWidget, {}), 1);
    m_stack->addWidget(m_page);
    column->addWidget(m_area, 1);

    if (m_args.create) {
        addKeyHandler(this,
            shortcutsHandler(ShortcutsHelper::createBindings(
                { ShortcutsHelper::defined().createNew.bind([this] { runCreate(); }) })));
    }
    if (m_hooks.stateHolder)
        connect(m_hooks.stateHolder, &CubitBase::stateChanged, this, [this] { render(); });
    // Draws the state as it already is, without waiting for a change. With m_lastStatus still
    // idle, rows that are already loaded appear without taking the focus.
    render();
}

// A height of 500 with rows of 48 gives 10.4, rounded down to 10, and minus one is 9. A height of
// 60 gives 1 - 1 = 0, raised to 1. A row height of zero or less returns before the division.
int ListSearchPageLayoutWidget::pageSizeFor(double areaHeight, double rowHeight)
{
    if (rowHeight <= 0)
        return 1;
    return std::max(1, int(std::floor(areaHeight / rowHeight)) - 1);
}

bool ListSearchPageLayoutWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Zero heights are skipped, and the flag lets just one measurement through, so resizing the
    // window later does not change the page size. The event is not consumed; the area still
    // handles it.
    if (watched == m_area && event->type() == QEvent::Resize && !m_pageSizeSent
        && m_area->height() > 0) {
        m_pageSizeSent = true;
        m_hooks.setPageSize(pageSizeFor(m_area->height(), AppSizes::tableItemHeight()));
    }
    return QWidget::eventFilter(watched, event);
}

void ListSearchPageLayoutWidget::runCreate()
{
    if (m_args.create)
        startFlow(this, createAndRefresh(this, m_args.create));
}

// Static, with a guarded pointer, because the layout can be destroyed while the dialog is open;
// self is checked again after the wait. A dialog that yields no result, or one with refresh false,
// leaves the list as it is.
QCoro::Task<> ListSearchPageLayoutWidget::createAndRefresh(
    QPointer<ListSearchPageLayoutWidget> self, CreateAction create)
{
    // The action is kept here, in this frame, for as long as its dialog runs.
    const auto result = co_await create(self);
    if (self && result && result->refresh)
        self->m_hooks.refreshCurrentPage();
}

// The row number is the one captured when render() built the row; it stays right because the rows
// are rebuilt together. Key releases and keys with a modifier, such as Shift+Left, are answered as
// ignored.
KeyResult ListSearchPageLayoutWidget::onRowKey(int row, const QKeyEvent &event)
{
    if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
        return KeyResult::ignored;
    switch (event.key()) {
    case Qt::Key_Left:
        m_hooks.previousPageAction();
        return KeyResult::handled;
    case Qt::Key_Right:
        m_hooks.nextPageAction();
        return KeyResult::handled;
    case Qt::Key_Up:
        if (row == 0 && m_args.search.enabled && m_search) {
            m_search->lineEdit()->setFocus(Qt::OtherFocusReason);
            return KeyResult::handled;
        }
        // The rows are a column: up goes to the row above; from the first
        // row the screen around decides.
        if (row > 0 && row < m_rows.size()) {
            m_rows.at(row - 1)->setFocus(Qt::OtherFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    case Qt::Key_Down:
        // Tested before the general case. With five rows, Down on row 4 asks for the next page,
        // and on rows 0 to 3 it moves the focus one row down.
        if (row == m_rows.size() - 1) {
            m_hooks.nextPageAction();
            return KeyResult::handled;
        }
        if (row >= 0 && row < m_rows.size() - 1) {
            m_rows.at(row + 1)->setFocus(Qt::OtherFocusReason);
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    default:
        return KeyResult::ignored;
    }
}

void ListSearchPageLayoutWidget::render()
{
    const AsyncStatus status = m_hooks.status();
    const AsyncStatus previous = std::exchange(m_lastStatus, status);
    // Recorded once as a load starts, and before the loading view replaces the rows: hiding the
    // focused row can move the focus, so a later look would see the wrong place.
    if (status == AsyncStatus::inProgress && previous != AsyncStatus::inProgress) {
        const QWidget *focus = window()->focusWidget();
        m_focusInsideAtLoad = !focus || focus == this || isAncestorOf(focus);
    }
    // A search reset empties the field once its load is done; text typed
    // before any search was made (the query still empty) is the user's own
    // and stays.
    if (status != AsyncStatus::inProgress) {
        const QString query = m_hooks.query();
        if (m_search && query.isEmpty() && !m_shownQuery.isEmpty() && !m_search->text().isEmpty())
            m_search->setText(QString());
        // Not updated during a load, so the old query survives until the load ends. After
        // resetting "abc" the query is empty while m_shownQuery is still "abc", which is what
        // clears the field above.
        m_shownQuery = query;
    }
    switch (status) {
    case AsyncStatus::idle:
    case AsyncStatus::inProgress:
        m_stack->setCurrentWidget(m_loading);
        return;
    case AsyncStatus::error: {
        // The banner shows only on entering the error state. Further renders of the same error
        // rebuild the view below without a second banner; a retry that fails shows it again, as a
        // load came between.
        if (previous != AsyncStatus::error) {
            const QString text = m_hooks.error();
            GlobalBanner::showErrorBanner(text.isEmpty() ? t().somethingWentWrong() : text);
        }
        delete m_error;
        m_error = GlobalErrorWidget::retry([this] { m_hooks.refreshCurrentPage(); },
            t().somethingWentWrong(), { .subtitle = m_hooks.error() });
        m_stack->addWidget(m_error);
        m_stack->setCurrentWidget(m_error);
        return;
    }
    case AsyncStatus::complete:
        break;
    }
    // Each render of a complete list starts from nothing, so pointers taken from rows() do not
    // outlive it.
    qDeleteAll(m_rows);
    m_rows.clear();
    delete m_pager;
    m_pager = nullptr;
    // Deleted widgets take their own layout items with them; what is left is the stretch of the
    // last build, which would otherwise pile up.
    while (auto *item = m_rowColumn->takeAt(0))
        delete item;
    const int count = m_hooks.itemCount();
    // This branch returns before the focus code at the end, so an empty result leaves
    // m_focusFirstRow unchanged, and the next load with rows still counts as the first.
    if (count == 0) {
        delete m_empty;
        QList<DataEmptyAction> actions;
        if (m_args.search.enabled && !m_hooks.query().isEmpty())
            actions << DataEmptyAction { std::nullopt, t().resetSearch(),
                [this] { m_hooks.resetSearch(); } };
        auto *empty = new GlobalDataEmptyWidget(t().noneFound(), std::nullopt, actions);
        empty->setMaximumWidth(300);
        // Where the rows would be: right under the header and across from
        // its middle, as the other lists say it. The stack alone put it at
        // the area's left edge, half a page below the header.
        m_empty = new QWidget;
        auto *emptyColumn = new QVBoxLayout(m_empty);
        emptyColumn->setContentsMargins(0, 0, 0, 0);
        emptyColumn->addWidget(empty, 0, Qt::AlignHCenter | Qt::AlignTop);
        emptyColumn->addStretch(1);
        m_stack->addWidget(m_empty);
        m_stack->setCurrentWidget(m_empty);
        if (!m_hooks.query().isEmpty() && m_search)
            requestFocusDelayed(m_search->lineEdit());
        else if (!empty->buttons().isEmpty())
            requestFocusDelayed(empty->buttons().first());
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto args = m_hooks.rowArgs(i);
        args.canRequestFocus = true;
        auto *row = new GlobalTableRowWidget(std::move(args));
        addKeyHandler(row, [this, i](const QKeyEvent &event) { return onRowKey(i, event); });
        m_rows << row;
        m_rowColumn->addWidget(row);
    }
    m_rowColumn->addStretch();
    m_pager = new GlobalSearchResultsPagerWidget(
        m_hooks.currentPage(), m_hooks.totalPages(), m_hooks.previousPage(), m_hooks.nextPage(),
        [this] { m_hooks.previousPageAction(); }, [this] { m_hooks.nextPageAction(); });
    keepSpace(m_pager, m_hooks.totalPages() > 1);
    m_rowColumn->addWidget(m_pager);
    m_stack->setCurrentWidget(m_page);
    // After the first load every later one puts the focus on its first row.
    if (previous == AsyncStatus::inProgress) {
        // Text typed into the search while the list loaded keeps the focus
        // there: the first row takes it only from a user who has not typed.
        const bool typing = m_search && m_search->text() != m_hooks.query();
        // With an empty query, "ab" typed during the load counts as typing and keeps the focus in
        // the field. Otherwise the focus moves if it was inside when the load began, or if
        // reloadsKeepOutsideFocus is off. A first row exists here, since a count of 0 has already
        // returned.
        if (m_focusFirstRow && !typing && (m_focusInsideAtLoad || !m_args.reloadsKeepOutsideFocus))
            requestFocusDelayed(m_rows.first());
        m_focusFirstRow = true;
    }
}
