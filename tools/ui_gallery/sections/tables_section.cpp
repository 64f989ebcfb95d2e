// Tables: the widget table with its cell kinds (text, copyable, editable
// amount, delete, edit and print in their states), an editable cell
// holding an invalid text, the long-list table with marks, and the PDF
// viewer on a document written here.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "l10n/localizations.h"
#include "ui/pdf/global_pdf_viewer_dialog.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/tables/global_table_view.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds table pages and a PDF viewer from sample data. The table pages are put together in the
// same way: samples are added to a GalleryPage under a caption, take() yields the finished widget,
// and GalleryFocus::when() is then told which part of it should have the focus. The widget table
// is made of a header and rows that state their column sizes separately, so the two must be
// changed together. The long list gets its cells from a model that computes them, and the viewer
// gets a document drawn in memory.
struct Line {
    QString name;
    QString ean;
    qint64 quantity;
    qint64 price;
};

// The position of a line decides the state it shows: row() gives the first the focus, the second a
// busy print button and the third a disabled delete button. With fewer lines a state would be
// missing. The footer text in widgetTable() states the count by hand.
const QList<Line> lines = {
    { QStringLiteral("Bike helmet, adult, matt black with a visor and rear light"),
        QStringLiteral("7038010001234"), 100, 79900 },
    { QStringLiteral("Bell"), QStringLiteral("7038010005678"), 250, 4950 },
    { QStringLiteral("Inner tube 28\""), QStringLiteral("7038010009012"), 1200, 12900 },
};

GlobalTableHeaderWidget *header()
{
    // Only the product column is flexible. The fixed ones add up to 490, so at the minimum table
    // width of 860 about 370 remain for the name. The three empty headers stand above the edit,
    // print and delete buttons.
    return new GlobalTableHeaderWidget({
        { .flex = 4, .child = GlobalTableHeaderCellWidget::text(t().product()) },
        { .width = 140, .child = GlobalTableHeaderCellWidget::text(QStringLiteral("EAN")) },
        { .width = 96,
            .child = GlobalTableHeaderCellWidget::text(t().quantity(), Qt::AlignCenter) },
        { .width = 110, .child = GlobalTableHeaderCellWidget::text(t().price(), Qt::AlignRight) },
        { .width = 48, .child = GlobalTableHeaderCellWidget::empty() },
        { .width = 48, .child = GlobalTableHeaderCellWidget::empty() },
        { .width = 48, .child = GlobalTableHeaderCellWidget::empty() },
    });
}

// Writes to focusTarget for the first row only and leaves it alone otherwise, so the caller has to
// initialise it.
GlobalTableRowWidget *row(const Line &line, int index, QWidget **focusTarget)
{
    auto *quantity = new GlobalEditableAmountTableCellWidget({ .value = line.quantity,
        .type = GlobalEditableAmountTableCellWidgetType::quantity,
        .accessibleName = t().quantity() });
    // Read-only text, but formatted by the editable cell's own displayText(), so that both kinds
    // of cell write an amount the same way.
    auto *price
        = new GlobalCellTextWidget(GlobalEditableAmountTableCellWidget::displayText(
                                       line.price, GlobalEditableAmountTableCellWidgetType::amount),
            1);
    auto *priceCell = new GlobalTableCellWidget(
        price, { .alignment = Qt::AlignRight | Qt::AlignVCenter, .insets = QMargins(8, 0, 8, 0) });
    // The sizes repeat those in header(), column by column; a difference would shift the cells
    // away from their headings. The button callbacks are empty because the gallery only shows the
    // states.
    auto *row = new GlobalTableRowWidget(
        { .cells = {
              { .flex = 4,
                  .child = new GlobalTableCellWidget(new GlobalCellTextWidget(line.name),
                      { .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                          .insets = QMargins(8, 0, 8, 0) }) },
              { .width = 140,
                  .child = new GlobalFocusableCopyableTableCellWidget(
                      line.ean, new GlobalCellTextWidget(line.ean, 1)) },
              { .width = 96, .child = quantity },
              { .width = 110, .child = priceCell },
              { .width = 48, .child = new GlobalEditButtonCellWidget([] {}) },
              { .width = 48, .child = new GlobalPrintButtonCellWidget([] {}, index == 1) },
              { .width = 48, .child = new GlobalDeleteButtonCellWidget([] {}, index == 2) },
          } });
    if (index == 0)
        *focusTarget = row;
    return row;
}

QWidget *widgetTable()
{
    GalleryPage page(QStringLiteral("Tables"));
    QWidget *focused = nullptr;
    QList<QWidget *> rows;
    for (int i = 0; i < lines.size(); ++i)
        rows << row(lines.at(i), i, &focused);
    auto *footer = new QLabel(QStringLiteral("3 lines"));
    footer->setContentsMargins(8, 8, 8, 8);
    auto *table = new GlobalTableWidget(header(), rows, footer);
    table->setMinimumSize(860, 260);
    page.add(QStringLiteral("focused row, busy print, disabled delete"), table);

    // Calls header() again because a widget can sit in only one parent, and the first header
    // already belongs to the table above.
    auto *empty = new GlobalTableWidget(header(), {}, new QLabel(QStringLiteral("No lines")));
    empty->setMinimumSize(860, 90);
    page.add(QStringLiteral("no rows"), empty);
    QWidget *result = page.take();
    GalleryFocus::when(result, focused);
    return result;
}

QWidget *editableCells()
{
    GalleryPage page(QStringLiteral("Editable cells"));
    auto *invalid = new GlobalEditableAmountTableCellWidget(
        { .value = 12345600, .accessibleName = t().amount() });
    invalid->setFixedSize(140, 48);
    // The holder is 110 high for a cell of 48, and the cell is aligned to the top, so the spare
    // height lies beneath it.
    auto *holder = new QWidget;
    holder->setFixedSize(160, 110);
    (new QVBoxLayout(holder))->addWidget(invalid, 0, Qt::AlignTop);
    page.add(QStringLiteral("invalid text while editing"), holder);
    auto *display = new GlobalEditableAmountTableCellWidget(
        { .value = 150, .type = GlobalEditableAmountTableCellWidgetType::quantity });
    display->setFixedSize(140, 48);
    page.add(QStringLiteral("quantity, display"), display);
    QWidget *result = page.take();
    // Typed once the page is a shown window, as a user would.
    auto *typed = new QObject(result);
    // Runs once control is back in the event loop. The context object is a child of the page: if
    // the page is deleted first, Qt drops the call and the captured cell is not touched.
    QTimer::singleShot(0, typed, [invalid] {
        // Comes first, since the lines below write to the editor of the cell.
        invalid->enableEditMode();
        invalid->cell()->editor()->setText(QStringLiteral("0"));
        // QLineEdit emits textEdited only for input by the user, not for setText(). It is emitted
        // by hand here so that the cell reacts as it would to typing.
        Q_EMIT invalid->cell()->editor()->textEdited(invalid->cell()->editor()->text());
    });
    GalleryFocus::when(result, invalid);
    return result;
}

// Computes every cell from its index and stores no rows. It overrides cellData() and not data(),
// which leaves the marks to the base class.
class DemoModel : public GlobalMarkableTableModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat table has no children, so a valid parent must give 0; otherwise each cell would
        // claim 40 rows beneath it. columnCount() follows the same rule.
        return parent.isValid() ? 0 : 40;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 3;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return t().product();
        case 1:
            return t().quantity();
        // Stands for column 2, the last of the three, here and in cellData().
        default:
            return t().price();
        }
    }

protected:
    QVariant cellData(const QModelIndex &index, int role) const override
    {
        // The two numeric columns are aligned to the right. The flags are cast to int, the form in
        // which views read this role from a QVariant.
        if (role == Qt::TextAlignmentRole && index.column() > 0)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        const int r = index.row();
        switch (index.column()) {
        case 0:
            return QStringLiteral("Product %1").arg(r + 1);
        case 1:
            // Runs from 1 to 7 and starts over: row 6 gives 7, row 7 gives 1.
            return QString::number(r % 7 + 1);
        default:
            // Spreads the prices without a table: row 0 gives 100, row 1 gives 3819, and row 27
            // wraps round, 100413 becoming 413 and then 513. The added 100 keeps the value from
            // ever being zero.
            return GlobalEditableAmountTableCellWidget::displayText(
                (r * 3719 % 100000) + 100, GlobalEditableAmountTableCellWidgetType::amount);
        }
    }
};

QWidget *tableView()
{
    GalleryPage page(QStringLiteral("Long-list table"));
    auto *model = new DemoModel;
    auto *table = new GlobalTableView(t().products());
    // A Qt view does not take ownership of its model, so the table is made the parent and deletes
    // the model with itself.
    model->setParent(table);
    table->setSourceModel(model);
    table->setColumnFlex(0, 3);
    table->setColumnFlex(1, 1);
    table->setColumnFlex(2, 1);
    // Rows count from zero here, so 1 and 2 are the entries named Product 2 and Product 3, as the
    // caption says.
    model->setMarked(1, true);
    model->setMarked(2, true);
    // Row 2 is marked as well, so the page shows a row that is marked and current at once next to
    // one that is only marked. The index refers to the source model, which is why the model is set
    // first.
    table->setCurrentSourceRow(2);
    table->setMinimumSize(600, 300);
    page.add(QStringLiteral("rows 2 and 3 marked, row 3 focused"), table);
    QWidget *result = page.take();
    GalleryFocus::when(result, table);
    return result;
}

// A two-page document written here, so the gallery needs no file.
Base64EncodedFile samplePdf(const QString &filename)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Painter and writer live in a block of their own. The PDF is complete only after the
        // painter has ended and the writer is destroyed, so the buffer must not be read before the
        // closing brace.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dots per inch one unit equals one point, so the coordinates below are points. The
        // last text line lies at 130 + 19 * 28 = 662, well within the 842 points of an A4 page.
        writer.setResolution(72);
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        painter.setFont(font);
        // The writer starts with its first page open, so newPage() is called only from the second
        // one on; calling it each time would leave a blank page in front.
        for (int page = 1; page <= 2; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(
                QPoint(60, 80), QStringLiteral("Z report, till 1 (page %1 of 2)").arg(page));
            // The amounts are derived from the line number: the first is 3 * 117 = 351, the last
            // 22 * 117 = 2574. Both pages carry the same twenty lines.
            for (int line = 0; line < 20; ++line)
                painter.drawText(QPoint(60, 130 + line * 28),
                    QStringLiteral("Payment method %1        %2,00")
                        .arg(line + 1)
                        .arg((line + 3) * 117));
        }
    }
    // Base64 consists of ASCII characters only, so the conversion from Latin-1 loses nothing.
    return { QString::fromLatin1(buffer.data().toBase64()), QStringLiteral("application/pdf"),
        filename };
}

QWidget *pdfViewer()
{
    auto *dialog = GlobalPdfViewerDialog::createLoaded(nullptr,
        samplePdf(
            QStringLiteral("z-report-demo-till-1-2024-03-09 with a long name that does not fit "
                           "into the header of the dialog at all.pdf")));
    // If createLoaded() returns null there is nothing to size, and the null is returned to the
    // gallery.
    if (dialog)
        dialog->setMinimumSize(900, 640);
    return dialog;
}

} // namespace

QList<GallerySection> tablesGallerySections()
{
    // The builders are listed as functions and run only when a section is opened, so collecting
    // the sections draws no PDF and creates no widgets.
    return {
        { QStringLiteral("tables"), QStringLiteral("Tables"), widgetTable },
        { QStringLiteral("tables-editable-cells"), QStringLiteral("Editable cells"),
            editableCells },
        { QStringLiteral("tables-long-list"), QStringLiteral("Long-list table"), tableView },
        { QStringLiteral("pdf-viewer"), QStringLiteral("PDF viewer"), pdfViewer },
    };
}
