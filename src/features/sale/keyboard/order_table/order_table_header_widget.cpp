/*
 * Builds the order table's title row from the shared titles and widths and rebuilds it when the
 * margins are switched. The row paints the band first and its cells lie on top, so a plain cell
 * stays unpainted and lets the band show through. Labels and highlight flags are recorded in the
 * same pass as the cells and therefore match what is on screen.
 */
#include "features/sale/keyboard/order_table/order_table_header_widget.h"

#include "features/sale/keyboard/order_table/order_table_cells.h"
#include "l10n/localizations.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

class HeaderCell final : public QWidget {
public:
    HeaderCell(const QString &text, Qt::Alignment alignment, bool highlighted)
        : m_highlighted(highlighted)
    {
        auto *run = new QHBoxLayout(this);
        // These side margins are the inset leastWidth adds to each title; a larger value here
        // would squeeze titles onto more lines.
        run->setContentsMargins(8, 0, 8, 0);
        run->addWidget(new GlobalTableHeaderTextWidget(text, alignment), 1);
        setFixedHeight(36);
        setAccessibleName(text);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_highlighted)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Highlight).lighter(170));
    }

private:
    bool m_highlighted;
};

} // namespace

OrderTableHeaderWidget::OrderTableHeaderWidget(QWidget *parent)
    : QWidget(parent)
    , m_run(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("orderTableHeader"));
    m_run->setContentsMargins(0, 0, 0, 0);
    m_run->setSpacing(0);
    build();
}

// The kit's header band under the columns, whose texts are drawn for it.
void OrderTableHeaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTableHeaderBand(painter, rect());
}

void OrderTableHeaderWidget::setShowMargins(bool show)
{
    // The constructor has already built the row, so a first call with the initial flag changes
    // nothing.
    if (m_built && show == m_showMargins)
        return;
    m_showMargins = show;
    build();
}

void OrderTableHeaderWidget::build()
{
    m_built = true;
    // takeAt hands over the layout item but not its widget, so both are deleted, the widget first
    // because it is reached through the item.
    while (auto *item = m_run->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_labels.clear();
    m_highlighted.clear();
    const auto &sizes = OrderTableDimensions::instance();
    const bool margins = m_showMargins;
    const QStringList titles = orderTableTitles(margins);
    struct Column {
        std::optional<double> width;
        Qt::Alignment alignment;
        bool highlighted;
    };
    // One entry per title, in the order of orderTableTitles, since both are read with the same
    // index.
    const QList<Column> columns {
        { sizes.deleteWidth, Qt::AlignCenter, false },
        { sizes.quantity, Qt::AlignCenter, false },
        { sizes.image, Qt::AlignCenter, false },
        { std::nullopt, Qt::AlignLeft, false },
        { std::nullopt, Qt::AlignCenter, false },
        { std::nullopt, Qt::AlignCenter, false },
        { std::nullopt, Qt::AlignCenter, false },
        { std::nullopt, Qt::AlignCenter, margins },
        { std::nullopt, Qt::AlignCenter, margins },
        { std::nullopt, Qt::AlignCenter, margins },
        { std::nullopt, Qt::AlignCenter, margins },
    };
    for (int i = 0; i < columns.size(); ++i) {
        const auto &column = columns.at(i);
        const QString label = titles.value(i);
        auto *cell = new HeaderCell(label, column.alignment, column.highlighted);
        // The cut to whole pixels, 70.4 to 70, matches the input row's. It cannot go below the
        // title's least width, which is already a whole number.
        if (column.width)
            cell->setFixedWidth(int(*column.width));
        else if (i > 3)
            cell->setMinimumWidth(OrderTableDimensions::leastWidth(i));
        // Fixed columns get no share of the free width. The description takes 4 parts and the
        // seven columns after it 1 each, so 1100 free pixels split into 400 and 100 each where no
        // minimum is larger. The input row must use the same factors to stay aligned.
        m_run->addWidget(cell, column.width ? 0 : (i == 3 ? 4 : 1));
        m_labels << label;
        m_highlighted << column.highlighted;
    }
}
