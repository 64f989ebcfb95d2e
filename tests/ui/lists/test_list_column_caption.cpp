// A list header's column titles in German, the longest compounds, squeezed
// into the narrowest their columns get: each stays inside its own column,
// and a title cut there ends in an ellipsis with the whole title as its
// tooltip, so the screens' layout check finds nothing to report. Columns
// built to hold their titles show each whole at the window's width, with
// the rows' cells under them.

#include "layout_faults.h"
#include "test_registry.h"
#include "ui/icons/kit_fonts.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

class TestListColumnCaption : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        loadKitFonts();
        ThemeController::instance().apply();
    }

    void aTitleKeepsToItsColumn_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("wideRow");
        QTest::addColumn<bool>("cut");
        QTest::newRow("long compound, narrowest row")
            << QString::fromUtf8("Auftragspositionen") << false << true;
        QTest::newRow("long compound, wide row")
            << QString::fromUtf8("Auftragspositionen") << true << false;
        QTest::newRow("short word, narrowest row") << QString::fromUtf8("Menge") << false << false;
    }

    void aTitleKeepsToItsColumn()
    {
        QFETCH(QString, title);
        QFETCH(bool, wideRow);
        QFETCH(bool, cut);
        QWidget header;
        header.setObjectName(QStringLiteral("header"));
        auto *line = new QHBoxLayout(&header);
        line->setContentsMargins(0, 0, 0, 0);
        auto *columns = new ListBodyColumns;
        columns->add(listColumnCaption(QString::fromUtf8("Menge"), TextStyleRole::titleSmall),
            columnWidth(60).centered());
        QLabel *squeezed = listColumnCaption(title, TextStyleRole::titleSmall);
        columns->add(squeezed, columnFlex(3));
        columns->add(
            listColumnCaption(QString::fromUtf8("Beschreibung"), TextStyleRole::titleSmall),
            columnFlex(2).centered());
        columns->add(listColumnCaption(QString::fromUtf8("Preis"), TextStyleRole::titleSmall),
            columnWidth(84).centeredRight());
        line->addWidget(columns);
        header.show();
        header.resize(wideRow ? 1280 : header.minimumSizeHint().width(), 40);
        line->activate();
        QCoreApplication::sendPostedEvents();

        QCOMPARE(layoutFaults(&header), QStringList());
        const QWidget *cell = squeezed->parentWidget();
        QVERIFY(QRect(QPoint(), cell->size()).contains(squeezed->geometry()));
        QCOMPARE(squeezed->text().endsWith(QChar(0x2026)), cut);
        QCOMPARE(squeezed->text() == title, !cut);
        QCOMPARE(squeezed->toolTip().contains(title), true);
        QCOMPARE(squeezed->accessibleName(), title);
    }

    // A title centred in a fixed column wider than itself gets the width it
    // measured; measured rounded down, it would end in an ellipsis there.
    void aTitleThatFitsItsColumnShowsWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("role");
        QTest::newRow("Menge, label")
            << QString::fromUtf8("Menge") << int(TextStyleRole::labelLarge);
        QTest::newRow("Määrä, label")
            << QString::fromUtf8("Määrä") << int(TextStyleRole::labelLarge);
        QTest::newRow("Hyvitetty, label")
            << QString::fromUtf8("Hyvitetty") << int(TextStyleRole::labelLarge);
        QTest::newRow("Luovutettu, label")
            << QString::fromUtf8("Luovutettu") << int(TextStyleRole::labelLarge);
        QTest::newRow("Preis, title")
            << QString::fromUtf8("Preis") << int(TextStyleRole::titleSmall);
    }
    void aTitleThatFitsItsColumnShowsWhole()
    {
        QFETCH(QString, title);
        QFETCH(int, role);
        QWidget header;
        auto *line = new QHBoxLayout(&header);
        line->setContentsMargins(0, 0, 0, 0);
        auto *columns = new ListBodyColumns;
        QLabel *caption = listColumnCaption(title, TextStyleRole(role));
        columns->add(caption, columnWidth(80).centered());
        columns->add(new QWidget, columnFlex(1));
        line->addWidget(columns);
        header.resize(400, 40);
        header.show();
        line->activate();
        QCoreApplication::sendPostedEvents();

        QVERIFY2(caption->width() <= 80, qPrintable(QString::number(caption->width())));
        QCOMPARE(caption->text(), title);
    }

    // A table whose columns hold their titles: in German, with counts under
    // titles longer than their 80 px ("Ausgehändigt", "Gutgeschrieben") and
    // shares whose titles are long compounds, every title shows whole at
    // the window's width, and a row laid out by the same columns puts each
    // cell under its title.
    void columnsHoldingTheirTitlesShowThemWholeOverTheirRows_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("the delivery table's titles in German")
            << QStringList { QString::fromUtf8("Ausgehändigt"), QString::fromUtf8("Abgeholt"),
                   QString::fromUtf8("Gutgeschrieben"), QString::fromUtf8("Artikelnummer"),
                   QString::fromUtf8("Beschreibung"), QString::fromUtf8("Seriennummer") };
        QTest::newRow("the return table's titles in Finnish")
            << QStringList { QString::fromUtf8("Määrä"), QString::fromUtf8("Hyvitetty"),
                   QString::fromUtf8("Luovutettu"), QString::fromUtf8("Tuotekoodi"),
                   QString::fromUtf8("Kuvaus"), QString::fromUtf8("Sarjanumero") };
    }
    void columnsHoldingTheirTitlesShowThemWholeOverTheirRows()
    {
        QFETCH(QStringList, titles);
        const QList<ListColumnConfig> given { columnWidth(80).centered(),
            columnWidth(80).centered(), columnWidth(80).centered(), columnFlex(2), columnFlex(4),
            columnFlex(2) };
        QList<TitledColumn> titled;
        for (qsizetype i = 0; i < titles.size(); ++i)
            titled << TitledColumn { given[i], titles[i] };
        QWidget table;
        table.setObjectName(QStringLiteral("table"));
        auto *column = new QVBoxLayout(&table);
        column->setContentsMargins(0, 0, 0, 0);
        auto *header = new QWidget;
        header->setObjectName(QStringLiteral("listHeader"));
        auto *headerLine = new QHBoxLayout(header);
        headerLine->setContentsMargins(0, 0, 0, 0);
        ListBodyColumns *header_titles = titledColumnsHeader(titled, TextStyleRole::labelLarge);
        headerLine->addWidget(header_titles);
        column->addWidget(header);
        auto *row = new ListBodyColumns;
        const QList<ListColumnConfig> held
            = columnsHoldingTitles(titled, TextStyleRole::labelLarge);
        for (const ListColumnConfig &config : held)
            row->add(new QLabel(QStringLiteral("1 von 3")), config);
        column->addWidget(row);
        table.resize(kWindowWidth, 120);
        table.show();
        column->activate();
        QCoreApplication::sendPostedEvents();

        QCOMPARE(layoutFaults(&table), QStringList());
        const QList<QLabel *> captions = header_titles->findChildren<QLabel *>();
        QCOMPARE(captions.size(), titles.size());
        for (qsizetype i = 0; i < captions.size(); ++i) {
            QCOMPARE(captions[i]->text(), titles[i]);
            const QWidget *titleCell = captions[i]->parentWidget();
            const QWidget *rowCell = row->findChildren<QLabel *>()[i]->parentWidget();
            QCOMPARE(rowCell->x(), titleCell->x());
            QCOMPARE(rowCell->width(), titleCell->width());
        }
    }
};

ZADU_TEST(TestListColumnCaption)
#include "test_list_column_caption.moc"
