/*
 * Puts the search bar, marked-items toolbar, found line, results body and key hints into one
 * column and keeps them in step with a search state held elsewhere. User input goes out through
 * m_hooks, and each stateChanged comes back through render(), which reads the hooks again; nothing
 * here keeps its own copy of the search results. The results body gets its own copy of
 * m_hooks.body, so that must be complete before the body is made. Focus passes between search
 * field, toolbar and rows by Down and Up, and the hints follow the application's focus.
 */
#include "features/paging/infinite_pagination_list_view.h"

#include "features/paging/reveal_animation.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_count_bubble_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A dialog hands the focus to its first field as if tabbed to, and a line
// edit tabbed into selects its whole text. A search opened with the text the
// user began typing elsewhere (a phone number in the menu, a name in a
// type-ahead) would lose it to the next key: the first focus leaves the
// cursor at the end of the text instead.
class TypingGoesOn final : public QObject {
public:
    explicit TypingGoesOn(QLineEdit *line)
        : QObject(line)
    {
        line->installEventFilter(this);
        // The line edit selects inside its own focus handling.
        connect(line, &QLineEdit::selectionChanged, this, [this, line] {
            // Only a selection of the whole text counts as the one made by focusing; a partial one
            // is left alone.
            if (!m_armed || !line->hasSelectedText() || line->selectedText() != line->text())
                return;
            // Disarmed first, because deselect() emits selectionChanged again and would come back
            // into this handler.
            m_armed = false;
            line->deselect();
            line->end(false);
        });
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees FocusIn before the line edit does, so the helper is armed by the time
        // the edit selects its text. The deletion is queued, which keeps the helper alive through
        // that handling.
        if (event->type() == QEvent::FocusIn && !m_armed) {
            m_armed = true;
            watched->removeEventFilter(this);
            // Only this focus: later ones select as usual.
            QMetaObject::invokeMethod(
                this, [this] { deleteLater(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_armed = false;
};

} // namespace

InfinitePaginationListView::InfinitePaginationListView(CubitBase *stateHolder,
    InfinitePaginationListViewHooks hooks, InfinitePaginationListViewArgs args, QWidget *parent)
    : QWidget(parent)
    , m_stateHolder(stateHolder)
    , m_hooks(std::move(hooks))
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("InfinitePaginationListView"));
    // The row settings come from the screen's args, while the rest of the source was filled by the
    // maker of the hooks. They are joined here because m_body below copies m_hooks.body; a later
    // change would not reach it.
    m_hooks.body.editableRows = m_args.editableRows;
    m_hooks.body.rowKind = m_args.rowKind;
    m_hooks.body.rowFollowsWidth = m_args.rowFollowsWidth;
    m_hooks.body.refillRow = m_args.refillRow;
    m_hooks.body.rowLook = m_args.rowLook;
    m_hooks.body.headerLook = m_args.headerLook;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Top: filter button, search field, the screen's buttons.
    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    if (m_args.onFilterPressed) {
        m_filterCount = new GlobalCountBubbleWidget(0);
        m_filterButton
            = GlobalButtonSecondary::withShortcutHint(t().filter(), m_args.onFilterPressed,
                ShortcutsHelper::defined().filter, { .suffixWidget = m_filterCount });
        top->addWidget(m_filterButton);
        top->addSpacing(m_args.narrowFilterGap ? 8 : 20);
    }
    if (!m_args.hideSearchField) {
        GlobalTextFieldSearchWidget::Args field;
        field.hintText = m_args.hintText.isEmpty() ? t().search() : m_args.hintText;
        field.autofocus = m_args.autofocusSearch;
        field.onArrowLeft = m_args.onArrowLeft;
        field.moveFocusOnArrowLeft = true;
        field.moveFocusOnArrowRight = true;
        // An emptied field is either a reset of the search or a query for the empty text, as
        // resetOnSearchCleared says; onCleared below makes the same choice.
        field.onChanged = [this](const QString &text) {
            if (text.isEmpty() && m_args.resetOnSearchCleared)
                m_hooks.onSearchCleared();
            else
                m_hooks.onQueryChanged(text);
        };
        field.onCleared = [this] {
            if (m_args.resetOnSearchCleared)
                m_hooks.onSearchCleared();
            else
                m_hooks.onQueryChanged(QString());
        };
        if (m_args.onSubmitted)
            field.onSubmitted = [this](const QString &text) {
                // The pending typed search must not land after the screen's answer.
                m_hooks.onSearchCanceled();
                m_args.onSubmitted(text);
            };
        m_search = new GlobalTextFieldSearchWidget(field);
        // The screen puts its opening text in after this.
        new TypingGoesOn(m_search->lineEdit());
        // Down from the search goes into the results, at their first row.
        addKeyHandler(m_search->lineEdit(), [this](const QKeyEvent &event) {
            // Only the plain key counts, and with no rows it is left to others, so the focus never
            // lands in an empty list.
            if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Down
                || event.modifiers() != Qt::NoModifier)
                return KeyResult::ignored;
            PagedRowsView *rows = m_body->rows();
            if (!rows->model() || rows->model()->rowCount() == 0)
                return KeyResult::ignored;
            // The reason matters: PagedRowsView::focusInEvent hands the focus on to the fields of
            // an editable row for any reason but OtherFocusReason. A row that is already current
            // stays current.
            rows->setFocus(Qt::TabFocusReason);
            if (!rows->currentIndex().isValid())
                rows->setCurrentIndex(rows->model()->index(0, 0));
            return KeyResult::handled;
        });
        top->addWidget(m_search, 1);
    } else {
        top->addStretch(1);
    }
    if (m_args.actions) {
        for (auto *action : m_args.actions()) {
            top->addSpacing(20);
            top->addWidget(action);
        }
    }
    column->addLayout(top);

    m_toolbar = new QWidget;
    m_toolbarRow = new QHBoxLayout(m_toolbar);
    m_toolbarRow->setContentsMargins(0, 0, 0, 0);
    m_toolbarRow->setSpacing(20);
    m_toolbar->hide();
    column->addWidget(m_toolbar);

    m_found = new QLabel;
    m_found->setTextFormat(Qt::RichText);
    m_found->setVisible(m_args.foundText != nullptr);
    column->addWidget(m_found);

    m_body = new InfinitePaginationListViewBody(m_hooks.body,
        { .initialText = QString(),
            .noResultsText = m_args.noResultsText,
            .onFilterPressed
            = m_args.filterUnderNoResults ? m_args.onFilterPressed : std::function<void()> {},
            .onArrowUpFromFirstRow = [this] { onArrowUpFromFirstRow(); } });
    column->addWidget(m_body, 1);

    m_hints = new QWidget;
    auto *hintsRow = new QHBoxLayout(m_hints);
    hintsRow->setContentsMargins(0, 0, 0, 0);
    hintsRow->setSpacing(16);
    // Collected in the reverse of the order shown, since the loop below runs from the end: item
    // hints A, B with both marking keys appear as markAll, mark, B, A.
    QList<QPair<ShortcutConfig, QString>> hints = m_args.itemShortcutHints;
    if (m_args.selectionActions) {
        hints << qMakePair(ShortcutsHelper::defined().mark, t().mark());
        if (!m_args.disableSelectAll)
            hints << qMakePair(ShortcutsHelper::defined().markAll, t().markAll());
    }
    // The marking keys first.
    for (auto it = hints.crbegin(); it != hints.crend(); ++it)
        hintsRow->addWidget(GlobalShortcutHintTextWidget::custom(it->first, it->second));
    hintsRow->addStretch();
    m_hints->hide();
    column->addWidget(m_hints);
    if (hints.isEmpty())
        m_hints->setProperty("empty", true);

    m_followsFocus
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
              const bool inRows = now && m_body->rows()->isAncestorOf(now);
              // isAncestorOf() is false for the widget itself, so the list holding the focus
              // directly is checked apart.
              const bool rowFocused = inRows || now == m_body->rows();
              m_hints->setVisible(rowFocused && !m_hints->property("empty").toBool());
          });

    // The screen's own keys stand first in the list, before the filter and mark-all keys.
    QList<ShortcutBinding> bindings = m_args.extraShortcuts;
    bindings << ShortcutsHelper::defined().filter.bind([this] {
        if (m_args.onFilterPressed)
            m_args.onFilterPressed();
    });
    if (m_args.selectionActions && !m_args.disableSelectAll)
        bindings << ShortcutsHelper::defined().markAll.bind(
            [this] { m_hooks.onAllItemsSelectionToggled(); });
    addKeyHandler(this, shortcutsHandler(ShortcutsHelper::createBindings(bindings)));

    connect(m_stateHolder, &CubitBase::stateChanged, this, [this] { render(); });
    // The list shows the failure at its end; the banner says it at once.
    connect(m_hooks.body.model, &PagingModelBase::statusChanged, this,
        [this, shown = QString()]() mutable {
            // A banner appears only when an error follows none. Statuses "", "A", "A" show one;
            // after a return to "" the next "A" shows again, but "A" turning straight into "B"
            // shows nothing new.
            const QString error = m_hooks.body.model->status().error;
            if (!error.isEmpty() && shown.isEmpty())
                GlobalBanner::showErrorBanner(error);
            shown = error;
        });
    // The first fill from the state; it touches the widgets made above, so it comes last.
    render();
}

InfinitePaginationListView::~InfinitePaginationListView()
{
    disconnect(m_followsFocus);
}

InfinitePaginationListView *InfinitePaginationListView::of(QWidget *widget)
{
    // The walk starts at the widget itself and crosses window borders, so a dialog parented inside
    // the view finds it too. A null widget gives nullptr.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *view = qobject_cast<InfinitePaginationListView *>(w))
            return view;
    }
    return nullptr;
}

void InfinitePaginationListView::refreshResults()
{
    // False stands for clearSelectedItems: the marks are not asked to be cleared.
    m_hooks.onRefreshResults(false);
}

bool InfinitePaginationListView::markingActive() const
{
    // True only with selectionActions set, which lets renderToolbar() call that function without
    // checking it again.
    return m_args.selectionActions && m_hooks.selectedCount() > 0;
}

void InfinitePaginationListView::render()
{
    if (m_filterButton) {
        m_filterButton->setVisible(m_hooks.isAnyFilterShown());
        m_filterCount->setCount(m_hooks.activeFilterCount());
    }
    if (m_args.foundText)
        m_found->setText(countedRichText(m_args.foundText, m_hooks.totalCount()));
    // A search text emptied in the state empties the field as well, but only under
    // resetOnSearchCleared; a field holding nothing but spaces is left as it is.
    if (m_search && m_hooks.searchText().isEmpty() && !m_search->text().trimmed().isEmpty()
        && m_args.resetOnSearchCleared)
        m_search->setText(QString());
    renderToolbar();
    // Needed apart from renderToolbar(), which returns early while the count is unchanged and so
    // would miss a switch of the marked-only view.
    if (m_onlyMarked)
        m_onlyMarked->setValue(m_hooks.body.onlyDisplaySelectedItems());
}

void InfinitePaginationListView::renderToolbar()
{
    const int count = markingActive() ? m_hooks.selectedCount() : 0;
    // m_toolbarCount starts at -1, so the first call gets past this even with nothing marked.
    // Later, 0 to 1 builds the row and fades it in, 1 to 2 builds it again without a fade, and 2
    // to 0 fades it out.
    if (count == m_toolbarCount)
        return;
    const bool wasShown = m_toolbarCount > 0;
    m_toolbarCount = count;
    if (count == 0) {
        // Fades out as it stood; its buttons go when it shows again.
        if (wasShown)
            RevealAnimation::fade(m_toolbar, false);
        else
            m_toolbar->hide();
        return;
    }
    // The switch is among the widgets deleted next, so the pointer is dropped first.
    m_onlyMarked = nullptr;
    while (auto *item = m_toolbarRow->takeAt(0)) {
        // takeAt() hands over only the layout item; its widget must be deleted separately. The
        // closing stretch has none, and deleting null does nothing.
        delete item->widget();
        delete item;
    }
    if (!wasShown)
        RevealAnimation::fade(m_toolbar, true);
    // Asked anew at each change of the count, so selectionActions must return new widgets every
    // time: the former ones have just been deleted.
    for (auto *action : m_args.selectionActions())
        m_toolbarRow->addWidget(action);
    auto *label = new QLabel(
        QStringLiteral("%1 <b>(%2)</b>").arg(t().onlyShowMarked().toHtmlEscaped()).arg(count));
    label->setTextFormat(Qt::RichText);
    // The callback ignores the switch's own value and toggles the state; render() then sets the
    // switch from what the state says.
    auto *only = new GlobalTouchSwitchWidget(
        [this](bool) { m_hooks.onToggleOnlyDisplaySelectedItems(); }, false, true, label);
    only->setAccessibleName(t().onlyShowMarked());
    only->setValue(m_hooks.body.onlyDisplaySelectedItems());
    m_onlyMarked = only;
    m_toolbarRow->addWidget(only);
    m_toolbarRow->addStretch();
}

void InfinitePaginationListView::onArrowUpFromFirstRow()
{
    // The toolbar keeps its buttons after fading out, so a filled row alone does not prove that it
    // is in use.
    if (markingActive() && m_toolbarRow->count() > 0) {
        if (auto *first = m_toolbarRow->itemAt(0)->widget()) {
            first->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // Without a search field the focus goes to whatever stands before the rows in the tab order.
    if (m_search)
        m_search->lineEdit()->setFocus(Qt::OtherFocusReason);
    else
        m_body->rows()->previousInFocusChain()->setFocus(Qt::BacktabFocusReason);
}
