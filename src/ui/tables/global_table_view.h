#pragma once
// The keyboard table for long lists: a QTableView over a model, drawn as
// the table kit draws (the header band, bordered cells, rows of
// AppSizes::tableItemHeight()), with uniform row heights so that only the
// visible rows cost anything, whatever the row count.
//
//   auto *model = new OrderLinesModel(lines);   // a GlobalMarkableTableModel
//   auto *table = new GlobalTableView(t().products());
//   table->setSourceModel(model);               // sortable by header clicks
//   connect(table, &GlobalTableView::rowActivated, this, &Screen::open);
//
// Keys on the focused table: up and down move the row focus, Space marks
// the focused row, the activator with A marks every row (or, when every
// row is marked already, clears the marks), Enter activates the row. The
// marks live in the model: the screen keeps its selection itself.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include <vector>

class QSortFilterProxyModel;

// A table model whose rows can be marked. Marks follow rows through
// insertions and removals and are cleared by a reset. Column 0 reports a
// row's mark as its Qt::CheckStateRole.
class GlobalMarkableTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GlobalMarkableTableModel(QObject *parent = nullptr);

    bool isMarked(int row) const;
    void setMarked(int row, bool marked);
    void toggleMarked(int row);
    // Marks every row, or clears every mark when all rows are marked.
    void toggleAllMarked();
    void setAllMarked(bool marked);
    int markedCount() const { return m_markedCount; }
    QList<int> markedRows() const;
    // Whether a row may be marked at all (finished lines may not).
    virtual bool isMarkable(int row) const
    {
        Q_UNUSED(row);
        return true;
    }

    QVariant data(const QModelIndex &index, int role) const override;

Q_SIGNALS:
    void marksChanged();

protected:
    // What the subclass shows; data() answers the check state itself.
    virtual QVariant cellData(const QModelIndex &index, int role) const = 0;

private:
    void syncSize();
    void markRange(int first, int last, bool marked);

    std::vector<char> m_marks;
    int m_markedCount = 0;
};

// The header band of the kit: rounded top corners, the header background
// and text style; a click on a section sorts by it, and the sorted
// section shows its direction.
class GlobalTableHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit GlobalTableHeaderView(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

class GlobalTableView : public QTableView {
    Q_OBJECT
public:
    explicit GlobalTableView(const QString &accessibleName, QWidget *parent = nullptr);

    // The table shows the model through a sorting proxy (it does not take
    // ownership). Marks need a GlobalMarkableTableModel; another model
    // shows without them.
    void setSourceModel(QAbstractItemModel *model);
    QAbstractItemModel *sourceModel() const;
    QSortFilterProxyModel *proxy() const { return m_proxy; }

    // The focused row, in the source model's numbering; -1 when none.
    int currentSourceRow() const;
    void setCurrentSourceRow(int row);

    void setColumnFlex(int column, int flex);
    // A flex column never gets less than this; what it takes beyond its
    // share comes out of the other flex columns.
    void setColumnMinimumWidth(int column, int width);

Q_SIGNALS:
    // Enter on the focused row, or a double click.
    void rowActivated(int sourceRow);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    GlobalMarkableTableModel *markable() const;
    void applySizes();
    void applyFlexWidths();
    // The row repainted across the whole viewport.
    void updateWholeRow(int row);

    QSortFilterProxyModel *m_proxy;
    QList<int> m_flex;
    QList<int> m_minimumWidths;
};
