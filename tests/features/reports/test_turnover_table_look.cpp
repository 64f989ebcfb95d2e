// The turnover table as it is laid out: every column title fits beside a
// sort arrow, and each figure of the totals row stands under its own
// column, in each language and at narrow and wide sizes.

#include "test_registry.h"

#include "features/reports/sortable_turnover_report_table.h"
#include "l10n/localizations.h"
#include "ui/tables/global_table_view.h"
#include "ui/theme/app_theme.h"

#include <QHeaderView>
#include <QLabel>

namespace {

// The figures are derived from the turnover so that they agree: revenue is half of it, which is
// 5000 in hundredths of a percent.
TurnoverReport row(const QString &name, qint64 turnover)
{
    TurnoverReport report;
    report.name = name;
    report.turnoverAmount = turnover;
    report.revenueAmount = turnover / 2;
    report.revenuePercent = 5000;
    report.discountAmount = turnover / 20;
    report.costAmount = turnover / 2;
    report.count = 12;
    return report;
}

} // namespace

class TestTurnoverTableLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void titlesFitAndTotalsStandUnderTheirColumns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        // Titles differ in length between languages, so each of the four is tried at both widths,
        // which gives eight cases.
        for (const char *language : { "nb", "en", "fi", "sv" }) {
            for (int width : { 720, 1160 })
                QTest::addRow("%s, %d wide", language, width)
                    << QString::fromLatin1(language) << width;
        }
    }
    void titlesFitAndTotalsStandUnderTheirColumns()
    {
        QFETCH(QString, language);
        QFETCH(int, width);
        Localization::instance().setLanguageCode(language);
        QWidget window;
        // The window owns the table as its parent, so the table is deleted with it. The footer
        // holds true sums of the two rows, such as 345678000 + 241974600 = 587652600, so the
        // widths are measured on totals that are longer than most figures above them.
        auto *table = new SortableTurnoverReportTable(
            { .nameColumnLabel = t().store(),
                .reports = { row(QStringLiteral("Demo Store Oslo"), 345678000),
                    row(QStringLiteral("Demo Store Bergen"), 241974600) },
                .footer
                = TurnoverReportTotals { 24, 587652600, 293826300, 29382630, 5000, 293826300 } },
            &window);
        table->setGeometry(0, 0, width, 400);
        window.resize(width, 400);
        window.show();
        // Sizes and positions are read only once the window is on screen, since the layout may not
        // have been carried out before that.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QHeaderView *header = table->table()->horizontalHeader();
        const QFontMetrics titles(themeText().tableHeader(themeColors()).font());
        const QList<QLabel *> cells = table->totalsRow()->cells();
        // There must be one label for each column, because the loop pairs them by index.
        QCOMPARE(cells.size(), header->count());
        for (int c = 0; c < header->count(); ++c) {
            const QString title
                = table->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // Padding 8 either side and 20 for the sort arrow with its gap.
            QVERIFY2(
                titles.horizontalAdvance(title) + 36 <= header->sectionSize(c), qPrintable(title));
            // The header and the totals cells sit in different parent widgets, so both are
            // translated to the window's coordinates before they are compared.
            const int sectionLeft = header->viewport()->mapTo(&window, QPoint()).x()
                + header->sectionViewportPosition(c);
            const QRect cell(cells[c]->mapTo(&window, QPoint()), cells[c]->size());
            QCOMPARE(cell.left(), sectionLeft + 8);
            // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A section
            // 100 wide that starts at 0 has its cell from 8 to 91.
            QCOMPARE(cell.right(), sectionLeft + header->sectionSize(c) - 8 - 1);
            // A label in the right place could still cut off its figure, so the text's own width
            // is checked against the cell as well.
            QVERIFY2(cells[c]->fontMetrics().horizontalAdvance(cells[c]->text()) <= cell.width(),
                qPrintable(cells[c]->text()));
        }
    }
};

ZADU_TEST(TestTurnoverTableLook)
#include "test_turnover_table_look.moc"
