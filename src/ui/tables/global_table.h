#pragma once
// The table kit: a header row and a column of rows, each built from one
// list of GlobalTableCell descriptors, so that the same descriptor list
// gives header and rows the same column widths. The owner builds the rows
// from its records and keeps data and marks itself.
//
//   auto *table = new GlobalTableWidget(
//       new GlobalTableHeaderWidget({ { .flex = 3, .child = headerText(t().product()) },
//                                     { .width = 96, .child = headerText(t().quantity()) } }),
//       rows);
//   rows << new GlobalTableRowWidget({ .cells = { { .flex = 3, .child = new
//       GlobalCellTextWidget(name) }, { .width = 96, .child = quantityCell } } });
//
// Lists long enough that one widget per row would not do (reports, search
// pages of thousands of rows) use GlobalTableView (global_table_view.h).

#include "ui/keys/keypress_args.h"
#include "ui/theme/text_theme.h"

#include <QColor>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>
#include <optional>

class FocusWatch;
class QHBoxLayout;
class QPainter;
class QRectF;
class QScrollArea;
class QVBoxLayout;

// One column slot. Set at most one of flex and width: when both are set a
// header honours flex and a row honours width; with neither the child
// keeps its own width.
struct GlobalTableCell {
    std::optional<int> flex = std::nullopt;
    std::optional<double> width = std::nullopt;
    QWidget *child = nullptr;
};

// A text broken into at most maxLines lines of the width, the last one
// ending in an ellipsis when the rest does not fit; line breaks in the text
// count as blanks.
QStringList elidedCellLines(const QString &text, const QFont &font, int width, int maxLines);

// Lays the cells out in one horizontal run by the sizing rule above.
void layoutTableCells(QHBoxLayout *run, const QList<GlobalTableCell> &cells, bool header);

struct TableCellFrame {
    std::optional<QColor> color = std::nullopt; // background; none: transparent
    // Top and bottom borders; default the theme's light divider.
    std::optional<QColor> horizontalBorderColor = std::nullopt;
    // Left and right borders; default the theme's lighter divider.
    std::optional<QColor> verticalBorderColor = std::nullopt;
    double borderWidth = 1;
};
// The bordered box of every body cell, painted inside rect.
void paintTableCellFrame(QPainter &painter, const QRect &rect, const TableCellFrame &frame);

// The bordered box a body cell is drawn in; the child sits by alignment
// inside insets.
class GlobalTableCellWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        Qt::Alignment alignment = Qt::AlignCenter;
        QMargins insets = {};
        TableCellFrame frame = {};
    };
    GlobalTableCellWidget(QWidget *child, Args args, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    const TableCellFrame &frame() const { return m_args.frame; }
    void setFrame(const TableCellFrame &frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_child;
    Args m_args;
};

// A cell text: left-aligned unless told, at most maxLines lines, ending in an ellipsis
// when it does not fit. Painted in the ambient font and text colour (the
// row's) unless a style is given. Backend texts go in as they stand: never
// read as rich text.
class GlobalCellTextWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalCellTextWidget(const QString &text, int maxLines = 2,
        std::optional<TextStyle> style = std::nullopt, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Left by default; a number under a centred or right-aligned header
    // stands as its header does.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // The lines as painted at the current width, the last one elided.
    QStringList shownLines() const;
    // The given style, else the enclosing row's (weighted while the row
    // has the focus), else the ambient font in the palette's text colour.
    TextStyle effectiveStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QFont effectiveFont() const;

    QString m_text;
    int m_maxLines;
    std::optional<TextStyle> m_style;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

// A header label: one line in the header's text style of the look in
// force, elided at the end.
class GlobalTableHeaderTextWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalTableHeaderTextWidget(
        const QString &text, Qt::Alignment alignment = Qt::AlignLeft, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    // Whether the title is drawn elided at the current width; it then reads
    // whole as the tooltip ("Unsere Artikelnummer" in a narrow column).
    bool isCut() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showWholeWhenCut();

    QString m_text;
    Qt::Alignment m_alignment;
};

// One header cell: 36 high, 8 of horizontal inset, the child placed by
// alignment; filled paints the theme's grey on-background colour.
class GlobalTableHeaderCellWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTableHeaderCellWidget(QWidget *child, Qt::Alignment alignment = Qt::AlignLeft,
        bool filled = false, QWidget *parent = nullptr);
    // Centred, filled, with an empty child of no size.
    static GlobalTableHeaderCellWidget *empty();
    // A header label in the header's text style.
    static GlobalTableHeaderCellWidget *text(
        const QString &text, Qt::Alignment alignment = Qt::AlignLeft);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_filled;
};

// The header's band: the header colour with rounded top corners, for a
// header laid out by its screen rather than by the table.
void paintTableHeaderBand(QPainter &painter, const QRectF &rect);

// The header band: top corners rounded (radius 6), the theme's table
// header background, every text in the header style. The whole header
// reacts to a click when onTap is given, and only then shows the pointer.
class GlobalTableHeaderWidget : public QWidget {
    Q_OBJECT
public:
    explicit GlobalTableHeaderWidget(const QList<GlobalTableCell> &cells,
        std::function<void()> onTap = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void restyle();

    std::function<void()> m_onTap;
};

// One focusable row. It holds the keyboard focus itself (a click or Tab
// gives it); its text turns weight 500 while the focus is anywhere inside
// it. Arrow and Enter keys pressed inside go to keypressArgs.
class GlobalTableRowWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool canRequestFocus = true;
        bool autofocus = false;
        std::function<void()> onTap = {};
        std::optional<QColor> color = std::nullopt; // default the theme's row background
        // Default AppSizes::tableItemHeight(): 48, or 62.4 in touch mode.
        std::optional<double> height = std::nullopt;
        QList<GlobalTableCell> cells = {};
        std::function<void(bool)> onFocusChange = {};
        std::optional<KeypressArgs> keypressArgs = std::nullopt;
        std::optional<TextStyle> textStyle = std::nullopt;
    };
    explicit GlobalTableRowWidget(Args args, QWidget *parent = nullptr);
    ~GlobalTableRowWidget() override;

    bool hasFocusWithin() const;
    // The default text style in force: the given one, else the table cell
    // style, weighted while the focus is inside.
    TextStyle effectiveTextStyle() const;
    // The style the row's texts take with the focus inside: a cell sized to
    // its text asks for this width, so the focus does not cut its text.
    TextStyle focusedTextStyle() const;
    QColor background() const;
    void setColor(std::optional<QColor> color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void restyle();
    void applyHeight();

    Args m_args;
    FocusWatch *m_watch = nullptr;
    bool m_hasFocus = false;
    bool m_autofocusPending = false;
    QColor m_shown; // the background being painted; animates towards background()
};

// A whole table: the header, the rows in a vertical scroll area taking
// the remaining height, then the footer when given.
class GlobalTableWidget : public QWidget {
    Q_OBJECT
public:
    GlobalTableWidget(GlobalTableHeaderWidget *header, const QList<QWidget *> &rows,
        QWidget *footer = nullptr, QWidget *parent = nullptr);

    // Replaces the rows (the old ones are deleted).
    void setRows(const QList<QWidget *> &rows);
    QList<QWidget *> rows() const;
    QScrollArea *scrollArea() const { return m_scroll; }

private:
    QScrollArea *m_scroll;
    QVBoxLayout *m_rows;
};
