#pragma once
// A long column of ticket rows as a list view over a row model: a row is
// painted from its row widget, built only while the row is on screen (a few
// dozen are kept), and the rows' heights come from a shape per row, so that
// one widget is measured per shape of row rather than one per row. A ticket
// of hundreds of lines costs what is on screen.
//
// The row under the pointer, and the current row while the view has the
// keyboard, is its row widget shown in place: its buttons, copyable texts,
// long presses and tooltips work as built. Up and Down move the current row.

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPointer>

#include <functional>
#include <list>
#include <memory>

struct OrderTicketRowSource {
    int count = 0;
    // A new widget of the row.
    std::function<QWidget *(int row)> build = {};
    // Rows of one shape are of one height at a width; a row whose height
    // cannot be told from a shape gives a key of its own.
    std::function<QString(int row, int width)> shape = {};
    // What the row says to assistive technology.
    std::function<QString(int row)> text = {};
};

class OrderTicketRowsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    OrderTicketRowsModel(int count, std::function<QString(int row)> text, QObject *parent);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    int m_count;
    std::function<QString(int row)> m_text;
};

class OrderTicketRowsView final : public QListView {
    Q_OBJECT
public:
    explicit OrderTicketRowsView(OrderTicketRowSource source, QWidget *parent = nullptr);
    ~OrderTicketRowsView() override;

    int rowCount() const { return m_source.count; }
    int rowHeight(int row, int width) const;
    // The row's widget at the view's width, built if it was not (hidden
    // unless the row is shown in place).
    QWidget *rowWidget(int row) const;
    // The row's widget shown in place (as under the pointer) until another
    // row is shown so.
    QWidget *showRow(int row);
    // The row shown in place, -1 when none.
    int shownRow() const { return m_shown; }
    void paintRow(QPainter *painter, const QRect &rect, int row) const;
    // Built rows are dropped (what they show changed).
    void forgetRows();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    QWidget *builtRow(int row, int width) const;
    void place(int row);

    OrderTicketRowSource m_source;
    OrderTicketRowsModel *m_model;
    int m_shown = -1;
    QPointer<QWidget> m_pressed; // what a forwarded press went to
    struct Built {
        int row;
        std::unique_ptr<QWidget> widget;
    };
    // The most recently used first.
    mutable std::list<Built> m_built;
    mutable QHash<int, QHash<QString, int>> m_heights; // by width, then shape
    mutable QHash<int, QList<int>> m_rowHeights; // by width, each row's
};
