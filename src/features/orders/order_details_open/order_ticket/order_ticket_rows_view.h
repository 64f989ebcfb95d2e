#pragma once
// A long column of ticket rows as a list view over a row model. A row is
// drawn from its data where its source can draw it, its parts placed where
// the widget of a row of its shape puts them; any other row is painted from
// its row widget, built only while the row is on screen (a few are kept).
// The rows' heights come from a shape per row, so that one widget is
// measured per shape of row rather than one per row. A ticket of hundreds
// of lines costs what is on screen.
//
// The row under the pointer, and the current row while the view has the
// keyboard, is its row widget shown in place: its buttons, copyable texts,
// long presses and tooltips work as built. Up and Down move the current row.

#include <QAbstractListModel>
#include <QHash>
#include <QListView>
#include <QPointer>
#include <QRect>

#include <functional>
#include <list>
#include <memory>

// Where the parts of a row's widget stand, relative to the row, by name.
using OrderTicketRowSlots = QHash<QString, QRect>;

struct OrderTicketRowSource {
    int count = 0;
    // A new widget of the row.
    std::function<QWidget *(int row)> build = {};
    // Rows of one shape are of one height at a width; a row whose height
    // cannot be told from a shape gives a key of its own.
    std::function<QString(int row, int width)> shape = {};
    // Whether a shape's key tells its height at every width (the lines its
    // texts take at the width are in the key), so that a shape measured at
    // one width is not measured again at another.
    bool shapeHoldsAtAnyWidth = false;
    // What the row says to assistive technology.
    std::function<QString(int row)> text = {};
    // Where the parts stand in a row widget laid out at its width; rows of
    // one shape share them.
    std::function<OrderTicketRowSlots(QWidget *widget)> slots = {};
    // Draws the row from its data in its room, its parts in the shape's
    // slots; false, and nothing drawn, for a row only its widget draws.
    std::function<bool(
        QPainter &painter, const QRect &room, int row, const OrderTicketRowSlots &slots)>
        paint = {};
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
    // True where the row was drawn from its data, false where it was
    // painted from its widget.
    bool paintRow(QPainter *painter, const QRect &rect, int row) const;
    // Built rows and their measures are dropped (what they show, or the look
    // they were measured in, changed).
    void forgetRows();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    struct Shape {
        QString key;
        int height = 1;
        bool measured = false; // its widget was laid out at this width
        OrderTicketRowSlots slots;
    };
    // What is known of the rows at one width.
    struct Measured {
        QHash<QString, int> byKey; // the shape's index by its key
        QList<Shape> shapes;
        QList<int> rowShapes; // each row's shape, -1 until asked
        int total = -1; // the rows' heights together
    };
    // `forMeasure`: a widget built for it goes after the next paint, unless
    // a row is drawn from it by then.
    QWidget *builtRow(int row, int width, bool forMeasure = false) const;
    const Shape &shapeOf(int row, int width, bool withSlots = false) const;
    void measureShape(int row, int width, Shape &shape) const;
    void place(int row);

    OrderTicketRowSource m_source;
    OrderTicketRowsModel *m_model;
    int m_shown = -1;
    QPointer<QWidget> m_pressed; // what a forwarded press went to
    struct Built {
        int row;
        std::unique_ptr<QWidget> widget;
        bool measuring = false; // built only to measure its row's shape
    };
    // The most recently used first.
    mutable std::list<Built> m_built;
    mutable QHash<int, Measured> m_measured; // by width
    mutable QHash<QString, int> m_heightsByKey; // where a shape holds at any width
};
