#pragma once
// The editable lines of an order (internal orders, returns) as a model and
// a view that paints every cell from its data the way the table kit's
// cells look: row colour and focus tint, bordered cells, texts elided with
// the whole text as tooltip, icon buttons, editable values and dropdown
// faces. Only the cell being worked on gets a widget: the owner's editor
// (an editable cell, a dropdown, a serial number cell), laid over the cell
// while the cell holds the focus. So an order of thousands of lines costs
// no more than the rows on screen.
//
//   auto *table = new GlobalLinesTableWidget({ .accessibleName = t().products(),
//       .createEditor = [this](int row, int column) { return editorFor(row, column); },
//       .onActivate = [this](int row, int column) { press(row, column); } });
//   table->setHeader(headerCells);          // the kit's header; the columns follow it
//   table->setRows(rowsFromTheOrder());     // the same keys again only repaint
//
// The focus moves as it moved over widget rows: Up and Down from line to
// line (onto the landing cell), Tab and Shift+Tab over the line and its
// cells that take the focus, then out of the table; Enter on a button cell
// presses it. A line that goes from under the focus hands it on to the
// next line still shown, else to the previous one.

#include "ui/icons/kit_icons.h"
#include "ui/keys/key_router.h"
#include "ui/tables/global_table.h"

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <optional>

class QHBoxLayout;
class QKeyEvent;
class QPainter;

enum class GlobalLineCellKind {
    // A text; focusable ones show the focus frame and take Enter.
    text,
    // An icon that acts (delete, edit): red or primary while highlighted.
    button,
    // A value the owner's editor widget edits in place.
    editor,
    // A dropdown's face; the owner's dropdown is its editor.
    dropdown,
};

struct GlobalLineCell {
    QString text = {};
    GlobalLineCellKind kind = GlobalLineCellKind::text;
    bool focusable = false;
    // What a screen reader reads; empty: the text.
    QString accessibleName = {};
    // Painted in place of the text (a button's symbol, an empty note's pen).
    std::optional<KitIcon> icon = std::nullopt;
    // A button that may not act: dimmed, never focused.
    bool enabled = true;
    bool destructive = false;
    int maxLines = 1;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // An editor or dropdown cell opens its editor as it takes the focus;
    // else it shows the focus painted and opens it on Enter or a click.
    bool editOnFocus = true;
    // The text's inset from the cell's sides.
    int inset = 8;
    // A dropdown face's floating label, and what it shows at its end (the
    // chosen item's trailing text).
    QString faceLabel = {};
    QString faceDetail = {};
    bool operator==(const GlobalLineCell &) const = default;
};

struct GlobalLineRow {
    // The line's identity: focus and editor follow it.
    QString key = {};
    QString accessibleName = {};
    QList<GlobalLineCell> cells = {};
    bool operator==(const GlobalLineRow &) const = default;
};

// What a GlobalLinesView paints: each cell of a line as a GlobalLineCell.
// GlobalLinesModel holds the cells as rows; a model over typed lines (the
// purchase order's) builds a cell when it is asked for one.
class AbstractGlobalLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, FocusableRole };

    using QAbstractTableModel::QAbstractTableModel;

    // What the view paints of a cell and how it acts; a screen reader reads
    // data()'s Qt::AccessibleTextRole.
    virtual GlobalLineCell cellAt(const QModelIndex &index) const = 0;
    // Whether the cell takes the focus and acts on Enter or a click.
    virtual bool isFocusable(const QModelIndex &index) const;
};

class GlobalLinesModel final : public AbstractGlobalLinesModel {
    Q_OBJECT
public:
    explicit GlobalLinesModel(QObject *parent = nullptr);

    // The same keys in the same order change data only; else a reset.
    void setRows(const QList<GlobalLineRow> &rows, int columns);
    const QList<GlobalLineRow> &rows() const { return m_rows; }
    int rowOf(const QString &key) const;
    QString keyAt(int row) const { return m_rows.value(row).key; }
    GlobalLineCell cellAt(const QModelIndex &index) const override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<GlobalLineRow> m_rows;
    int m_columns = 0;
};

class GlobalLinesView final : public QTableView {
    Q_OBJECT
public:
    GlobalLinesView(
        AbstractGlobalLinesModel *model, const QString &accessibleName, QWidget *parent = nullptr);

    // Paints a button cell's symbol in place of its icon (a symbol with a
    // count of its own); false leaves the icon to the view.
    using SymbolPainter = std::function<bool(
        QPainter &painter, const QRect &box, const QModelIndex &index, bool highlighted)>;
    void setSymbolPainter(SymbolPainter painter) { m_symbolPainter = std::move(painter); }
    const SymbolPainter &symbolPainter() const { return m_symbolPainter; }
    // Columns wider than the view scroll sideways (the owner scrolls its
    // header with them); else the columns fit the view.
    void setScrollsSideways(bool sideways);

    // The texts in the table cell style, the focused line's heavier (cells
    // that follow their row), or all in the body style (labels of their own).
    void setWeightedFocusedLine(bool weighted) { m_weightedFocusedLine = weighted; }
    bool weightedFocusedLine() const { return m_weightedFocusedLine; }

    AbstractGlobalLinesModel *linesModel() const { return m_model; }
    std::optional<int> focusedColumn() const { return m_focusedColumn; }
    void setFocusedColumn(std::optional<int> column);
    // The focus on the view or on the editor inside it.
    bool hasFocusWithin() const;
    QPersistentModelIndex hovered() const { return m_hovered; }
    // The text lines a cell paints at its present width, the last elided.
    QStringList shownLines(const QModelIndex &index) const;
    // The same of a cell already read, so that a paint reads it once.
    QStringList shownLines(const QModelIndex &index, const GlobalLineCell &cell) const;
    TextStyle styleOf(const QModelIndex &index) const;
    QFont fontOf(const QModelIndex &index) const;
    void updateRow(int row);
    // The columns take the widths the header's cells are laid out to.
    void followHeader(const QWidget *header, const QList<QPointer<QWidget>> &cells);
    // An editor laid over a cell reads as the focused line's text does.
    static void styleAsFocusedLine(QWidget *editor);
    // The cell under an editor paints its frame only.
    void setEditedIndex(const QModelIndex &index);
    QPersistentModelIndex editedIndex() const { return m_edited; }

Q_SIGNALS:
    // A click on a cell (after the focus went to it).
    void cellClicked(const QModelIndex &index);
    // A click on the cell that had the focus already (a second tap, or a
    // double click).
    void focusedCellClicked(const QModelIndex &index);
    void focusWithinChanged();

protected:
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyRowHeight();

    AbstractGlobalLinesModel *m_model;
    std::optional<int> m_focusedColumn;
    QPersistentModelIndex m_hovered;
    QPersistentModelIndex m_pressed;
    bool m_pressedWhereFocused = false;
    QPersistentModelIndex m_edited;
    bool m_weightedFocusedLine = true;
    SymbolPainter m_symbolPainter;
};

// The next widget the Tab key reaches outside the lines, in the direction.
QWidget *linesTabNeighbourOutside(QWidget *lines, bool forward);

class GlobalLinesTableWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString accessibleName = {};
        // The line itself is a stop of Tab and of the arrows where it has
        // no cell that takes the focus.
        bool linesTakeFocus = true;
        bool weightedFocusedLine = true;
        // The cell Up and Down land on; none: the line's first cell that
        // takes the focus, else the line itself.
        std::optional<int> landingColumn = std::nullopt;
        // The editor widget of an editor or dropdown cell; parented by the table.
        std::function<QWidget *(int row, int column)> createEditor = {};
        // An editor opened by Enter or a click starts editing (an editable
        // cell's edit mode, a dropdown's menu).
        std::function<void(int row, int column, QWidget *editor)> startEditing = {};
        // Enter on, or a click of, a focusable text or button cell.
        std::function<void(int row, int column)> onActivate = {};
        // The owner's keys on the focused line (before the table's own).
        std::function<bool(int row, const QKeyEvent &event)> onLineKey = {};
        // Up from the first line (true) or Down from the last (false).
        std::function<void(bool up)> onLeave = {};
        // The focused line went and no line is left.
        std::function<void()> onEmptied = {};
    };
    explicit GlobalLinesTableWidget(Args args, QWidget *parent = nullptr);
    ~GlobalLinesTableWidget() override;

    // The header's cells; the view's columns take the widths they are laid out to.
    void setHeader(const QList<GlobalTableCell> &cells);
    QWidget *header() const { return m_header; }
    // focusedBefore: the line that had the focus when an action on it sent
    // the focus elsewhere meanwhile (a row shown again took it).
    void setRows(const QList<GlobalLineRow> &rows, const QString &focusedBefore = {});
    int rowCount() const { return m_model->rowCount(); }
    QString keyAt(int row) const { return m_model->keyAt(row); }
    int rowOf(const QString &key) const { return m_model->rowOf(key); }
    // The shown text of a cell.
    QString textAt(int row, int column) const;

    // The line's landing cell (Up and Down); false without the line.
    bool focusRow(int row);
    // The line itself.
    bool focusLine(int row);
    // A cell that takes the focus; an editor cell opens its editor.
    bool focusCell(int row, int column);
    // Opens the editor of an editor or dropdown cell and gives it the
    // focus, as Enter does (without starting to edit); none when the cell
    // does not edit.
    QWidget *editCell(int row, int column);
    // The line holding the focus; -1 when the focus is elsewhere.
    int focusedRow() const;
    std::optional<int> focusedColumn() const;
    bool hasFocusWithin() const { return m_view->hasFocusWithin(); }
    QWidget *editor() const { return m_editor; }
    int editorRow() const { return m_editor ? m_model->rowOf(m_editorKey) : -1; }
    int editorColumn() const { return m_editor ? m_editorColumn : -1; }
    GlobalLinesView *view() const { return m_view; }
    GlobalLinesModel *model() const { return m_model; }
    void closeEditor();

Q_SIGNALS:
    // The focus came into the lines, went out of them or moved between them.
    void focusChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onKey(const QKeyEvent &event);
    // Enter on, or a click of, a cell that takes the focus.
    void pressCell(const QModelIndex &index);
    void moveCellFocus(bool forward);
    std::optional<int> landingOf(int row) const;
    bool openEditor(const QModelIndex &index);
    void syncColumnWidths();
    void placeEditor();

    Args m_args;
    QHBoxLayout *m_headerRow;
    QWidget *m_gutter;
    QPointer<QWidget> m_header;
    QList<QPointer<QWidget>> m_headerCells;
    GlobalLinesModel *m_model;
    GlobalLinesView *m_view;
    QPointer<QWidget> m_editor;
    QString m_editorKey;
    int m_editorColumn = -1;
    int m_lastFocusedRow = -1;
};
