#pragma once
// The results of a search screen: a text before the first search, a working
// indicator while the first page loads, the optional column header, the
// rows of the paging model, and at the list's end a working indicator, the
// failure of a page with its retry, or the no-results block with the filter
// button.
//
// The rows are drawn from their data over shared frames (PaintedListRows):
// no widget lives for a row drawn, so a list of 100,000 loaded rows costs
// its items and a bounded set of pictures. The current row takes the keys
// of a row widget made for it alone (its actions, Space to mark). Rows that
// hold fields to edit (editableRows) show that widget in place of the
// current row's picture, so its fields take the focus, clicks and typing;
// the up and down arrows and moveCurrentRow keep the focus in the same
// field of the row they move to.

#include "data/support/cubit/cubit.h"
#include "data/support/search/paginated_search_state.h"

#include <QHash>
#include <QListView>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class GlobalButtonBody;
class GlobalCountBubbleWidget;
class GlobalListItem;
class PagingModelBase;
class QLabel;
class QStackedWidget;
class QTimer;
class QVBoxLayout;

// What the body reads of its search, whatever the item type.
struct PagedListBodySource {
    PagingModelBase *model = nullptr;
    CubitBase *stateHolder = nullptr; // its stateChanged() redraws the body
    std::function<PaginatedSearchStatus()> status = {};
    std::function<bool()> onlyDisplaySelectedItems = {};
    std::function<int()> selectedCount = {};
    // Changes whenever the marks do: the rows are made again only then.
    std::function<QString()> marksSignature = [] { return QString(); };
    // A row of the paging model, or (marked) the n-th marked item.
    std::function<GlobalListItem *(int row, bool marked)> buildRow = {};
    std::function<bool()> resultHasItems = {};
    std::function<QWidget *()> buildHeader = {}; // none without a header
    // What the header shows (its marks' box included): with it the header
    // is made again only when this changed; without it, at every render.
    std::function<QString()> headerLook = {};
    std::function<void()> retry = {};
    std::function<int()> activeFilterCount = [] { return 0; };
    std::function<bool()> hasShownFilter = [] { return false; };
    bool editableRows = false;
    // Rows of one kind are of one height, measured on the first row of the
    // kind (a row that starts a group may carry the group's heading); without
    // it every row has the height of the first.
    std::function<int(int row)> rowKind = {};
    // Rows whose content wraps at the row's width (chips that go on to a
    // second line in a narrow list): each such row is measured at the
    // list's width as it comes into view, its kind's height standing for it
    // until then, and again when the width changes. Only the rows shown are
    // measured, so a long list costs no more than a short one.
    std::function<bool(int row)> rowFollowsWidth = {};
    // Editable rows: shows another row in a row widget buildRow made, as a
    // row made for it would show it, so that the current row moves on
    // without a row made at each key (its fields keep the focus). False,
    // and nothing changed, where it cannot: the widget holds input the
    // rows do not (a text not yet taken), or the rows differ in shape.
    // The rows' pictures are made in one row refilled so too.
    std::function<bool(GlobalListItem *made, int row)> refillRow = {};
    // What a row's picture shows beyond its item (its pending edits): the
    // picture of the row the current row leaves is made again only when
    // this changed while it was current. Without it, always.
    std::function<QString(int row)> rowLook = {};
};

class PagedRowsView final : public QListView {
    Q_OBJECT
public:
    explicit PagedRowsView(PagedListBodySource source, QWidget *parent = nullptr);
    ~PagedRowsView() override;

    // The whole widget of a row, for its keys and presses, made when asked.
    GlobalListItem *rowWidget(int row);
    void dropRowWidgets();
    void setOnArrowUpFromFirstRow(std::function<void()> callback)
    {
        m_onArrowUpFromFirstRow = std::move(callback);
    }
    // Asks for the next page when a row within 5 of the end is in view or
    // current.
    void checkNearEnd();
    // The current row moved by delta, within the loaded rows; false at an
    // end. A field focused in the live row hands the focus to the same
    // field of the new current row.
    bool moveCurrentRow(int delta);
    // Takes the keyboard focus with the first row current, now or as soon
    // as the first rows are in.
    void takeFocusAtFirstRow();
    // The row widget shown in place of the current row (editable rows only).
    GlobalListItem *liveRow() const;
    // Pictures of the rows near the screen are still to be made: the list
    // waits to be still, or makes them a slice at a time.
    bool isPreparing() const;

Q_SIGNALS:
    // A pass over the rows near the screen has ended with none left to make.
    void nearRowsPrepared();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    // Puts the current row's widget in place (and the former one back among
    // the stand-ins), moving a focus held in the former to the same field.
    void placeLiveRow(std::optional<QList<int>> focusPath = std::nullopt);
    // Draws, a slice at a time while nothing else happens, the pictures of
    // the screens above and below the one shown, so that paging or
    // scrolling to them draws in a frame.
    void prepareNearRows();
    // Makes pictures until all near rows have one (true) or the slice's
    // time is spent (false).
    bool makeNearRowsSlice();
    void fitLiveRow();
    std::optional<QList<int>> focusPathInLiveRow() const;
    // The list is asked again (after a dialog opened from a row saved
    // something): the row that had the window's focus takes it back once
    // the rows are in again, or the last row if the list is shorter now.
    void keepFocusedRowOverReset();
    void restoreFocusedRow();
    class Delegate;
    PagedListBodySource m_source;
    QWidget *m_standIns; // the out-of-sight parent of the row widgets
    QHash<int, GlobalListItem *> m_rows;
    QList<int> m_rowOrder = {}; // oldest first, for dropping
    int rowKind(int row) const { return m_source.rowKind ? m_source.rowKind(row) : 0; }
    QHash<int, int> m_rowHeights; // by row kind, as measured
    // Rows that follow the width: each shown row's own height at the
    // viewport's width, and the rows measured since the last layout that
    // came out other than laid out.
    QHash<int, int> m_measured;
    bool m_relayoutAsked = false;
    bool followsWidth(int row) const
    {
        return m_source.rowFollowsWidth && m_source.rowFollowsWidth(row);
    }
    int heightAtWidth(GlobalListItem *row) const;
    // The row's own height at the current width, measured once per width;
    // asks for a new layout where it differs from the height laid out.
    void measureShownRow(int row, int laidOut);
    void forgetMeasuredFrom(int first);
    std::function<void()> m_onArrowUpFromFirstRow = {};
    // Moves the live row on to the row given in the same widget; false
    // where the source cannot refill it.
    bool refillLiveRow(int row, const std::optional<QList<int>> &focusPath);
    QPointer<GlobalListItem> m_live;
    int m_liveRow = -1;
    QString m_liveLook; // the live row's rowLook when it became live
    std::optional<int> m_rowToRefocus;
    QTimer *m_prepare; // the pictures near the screen, made while still
    // A press held on a row copies its copy text instead of tapping it.
    QTimer *m_hold;
    int m_holdRow = -1;
    bool m_heldLong = false;
};

class InfinitePaginationListViewBody final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString initialText = {};
        QString noResultsText = {}; // "No more results" when empty
        std::function<void()> onFilterPressed = {};
        std::function<void()> onArrowUpFromFirstRow = {};
    };
    InfinitePaginationListViewBody(
        PagedListBodySource source, Args args, QWidget *parent = nullptr);

    PagedRowsView *rows() const { return m_rows; }
    QWidget *retryButton() const;
    // Re-reads the search state.
    void render();

private:
    PagedListBodySource m_source;
    Args m_args;
    QStackedWidget *m_stack;
    QLabel *m_initial;
    QWidget *m_working;
    QWidget *m_listPage;
    QVBoxLayout *m_headerSlot;
    QWidget *m_header = nullptr;
    QString m_headerLook;
    PagedRowsView *m_rows;
    QWidget *m_loadingMore;
    QWidget *m_failure;
    QLabel *m_failureText;
    GlobalButtonBody *m_retry;
    QWidget *m_noResults;
    GlobalButtonBody *m_filterButton = nullptr;
    GlobalCountBubbleWidget *m_filterCount = nullptr;
    QWidget *m_markedPage;
    QVBoxLayout *m_markedRows;
    QString m_marks;
};
