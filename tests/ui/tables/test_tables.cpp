// The table kit: the column sizing rule shared by header and rows, row
// heights and focus, the header's click, a column title cut in a narrow
// column, and the focusable, copyable and icon cells with their disabled and
// busy states. Then the painted lines table: a change of one line repaints
// that line alone, a cut text reads whole as its tooltip, the editor over a
// cell survives a change elsewhere in its line (what is typed stays) and
// goes with a change of its own cell, and a line gone from under the focus
// hands it on.

#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/display/plain_tool_tip.h"
#include "ui/icons/kit_fonts.h"
#include "ui/keys/key_presses.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_lines_table.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/widget_lookup.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// A child with a width of its own: what a cell without flex or width keeps.
class OwnWidth : public QWidget {
public:
    // The width is only a hint, not a fixed size, so a layout is still free to stretch the child
    // to a flex slot's 500 px.
    explicit OwnWidth(int width)
        : m_width(width)
    {
    }
    QSize sizeHint() const override { return { m_width, 10 }; }

private:
    int m_width;
};

// A plain column in a window 600 px wide. With no margins or spacing each table part gets the full
// width, which the expected widths in the sizing test count on.
struct Window {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    QVBoxLayout *column = new QVBoxLayout(widget.get());

    Window()
    {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        widget->resize(600, 400);
    }
    bool show()
    {
        // The banner gets its host before the window is shown; the copy test later expects a
        // banner to be current.
        GlobalBanner::init(widget.get());
        return keys::showActive(*widget);
    }
};

} // namespace

class TestTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }

    // A German title in a column narrower than it ("Unsere Artikelnummer"):
    // it goes on two lines, broken between its words, where the header's
    // height holds them; narrower than its longest word it is drawn elided
    // and reads whole as its tooltip, so the screens' layout check finds
    // nothing in a narrow list; given its room again, it drops the tooltip.
    void aCutHeaderTitleReadsWholeAsItsTooltip_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::newRow("compound narrower than its longest word")
            << QString::fromUtf8("Unsere Artikelnummer") << 60 << true;
        QTest::newRow("abbreviation narrower than its longest word")
            << QString::fromUtf8("Vorauss. Liefertermin") << 50 << true;
        // At 100 px each of the two words fits on a line of its own, so the title is not cut and
        // must have no tooltip, although it does not fit on one line.
        QTest::newRow("abbreviation on two lines")
            << QString::fromUtf8("Vorauss. Liefertermin") << 100 << false;
        QTest::newRow("compound with its room")
            << QString::fromUtf8("Unsere Artikelnummer") << 400 << false;
    }

    void aCutHeaderTitleReadsWholeAsItsTooltip()
    {
        QFETCH(QString, title);
        QFETCH(int, width);
        QFETCH(bool, cut);
        QWidget header;
        auto *row = new QHBoxLayout(&header);
        row->setContentsMargins(0, 0, 0, 0);
        auto *text = new GlobalTableHeaderTextWidget(title);
        row->addWidget(text);
        // The height of 36 is the one a real header is expected to have, so two lines must fit in
        // it here as they would there.
        header.resize(width, 36);
        header.show();
        // Lays the row out at once, so the width and the cut can be read without waiting for the
        // event loop.
        row->activate();

        // Makes sure the narrow width was really granted. If the title's minimum size had kept it
        // wider, the check of the cut below would say nothing about the width under test.
        QCOMPARE(text->width(), width);
        QCOMPARE(text->isCut(), cut);
        QCOMPARE(text->toolTip(), cut ? title : QString());
        QCOMPARE(layoutFaults(&header), QStringList());

        // The same widget gets more room than it asks for, so this tests that the cut state and
        // the tooltip are taken back, not just that a wide title starts without them.
        header.resize(text->sizeHint().width() + 40, 36);
        row->activate();
        QVERIFY(!text->isCut());
        QVERIFY(text->toolTip().isEmpty());
    }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after each test and each data row. Both the banner and the size factor are shared by
    // the whole process, so what one test leaves would show in the next.
    void cleanup()
    {
        GlobalBanner::clearBanner();
        AppSizesScaler::instance().setFactor(1.0);
    }

    // A descriptor sizes its child the same way in header and row, but
    // for the one that sets both: flex in the header, width in the row.
    void cellsAreSizedByTheSharedRule_data()
    {
        // An optional tells a slot that sets no flex or width from one that sets a value; the rule
        // treats the unset case on its own, as the last data row shows.
        QTest::addColumn<std::optional<int>>("flex");
        QTest::addColumn<std::optional<double>>("width");
        QTest::addColumn<int>("headerWidth");
        QTest::addColumn<int>("rowWidth");
        // 600 wide; a second slot of 100 fixed leaves 500 for the flex one.
        QTest::newRow("flex") << std::optional<int>(1) << std::optional<double>() << 500 << 500;
        QTest::newRow("width") << std::optional<int>() << std::optional<double>(120) << 120 << 120;
        // With both set the header goes by flex and gets 600 - 100 = 500, while the row goes by
        // width and gets 120.
        QTest::newRow("both") << std::optional<int>(1) << std::optional<double>(120) << 500 << 120;
        // With neither set the child keeps the 77 px that its own size hint asks for.
        QTest::newRow("neither") << std::optional<int>() << std::optional<double>() << 77 << 77;
    }
    void cellsAreSizedByTheSharedRule()
    {
        QFETCH(std::optional<int>, flex);
        QFETCH(std::optional<double>, width);
        QFETCH(int, headerWidth);
        QFETCH(int, rowWidth);
        Window window;
        // Header and row each get a child of their own, because a widget can have only one parent.
        auto *headerChild = new OwnWidth(77);
        auto *rowChild = new OwnWidth(77);
        window.column->addWidget(new GlobalTableHeaderWidget({
            { .flex = flex, .width = width, .child = headerChild },
            { .width = 100, .child = new OwnWidth(100) },
        }));
        window.column->addWidget(
            new GlobalTableRowWidget({ .cells = {
                                           { .flex = flex, .width = width, .child = rowChild },
                                           { .width = 100, .child = new OwnWidth(100) },
                                       } }));
        window.column->addStretch();
        QVERIFY(window.show());
        // The widths are read only after the window was shown, since before that the layouts have
        // not given the children their sizes.
        QCOMPARE(headerChild->width(), headerWidth);
        QCOMPARE(rowChild->width(), rowWidth);
    }

    void rowHeightFollowsTouchMode_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<std::optional<double>>("height");
        QTest::addColumn<int>("expected");
        QTest::newRow("default") << 1.0 << std::optional<double>() << 48;
        QTest::newRow("touch") << AppSizesScaler::kTouchFactor << std::optional<double>() << 62;
        // A height given by the owner is taken as it is: 30 stays 30 under the touch factor, while
        // the default goes from 48 to 62.
        QTest::newRow("given, touch")
            << AppSizesScaler::kTouchFactor << std::optional<double>(30) << 30;
    }
    void rowHeightFollowsTouchMode()
    {
        QFETCH(double, factor);
        QFETCH(std::optional<double>, height);
        QFETCH(int, expected);
        GlobalTableRowWidget row({ .height = height, .cells = {} });
        // The factor is set after the row was built, so the row has to react to the change;
        // reading the factor once in its constructor would leave it at 48.
        AppSizesScaler::instance().setFactor(factor);
        QCOMPARE(row.height(), expected);
    }

    void rowTextTurnsWeightedWhileTheFocusIsInside()
    {
        Window window;
        auto *text = new GlobalCellTextWidget(QStringLiteral("Bike helmet"));
        auto *inner = new GlobalFocusableTableCellWidget(new QLabel(QStringLiteral("x")), {});
        inner->setAccessibleName(QStringLiteral("inner"));
        QList<bool> changes;
        auto *row = new GlobalTableRowWidget(
            { .cells = { { .flex = 1, .child = text }, { .width = 60, .child = inner } },
                .onFocusChange = [&changes](bool focused) { changes << focused; } });
        auto *other = new GlobalTableRowWidget({ .cells = {} });
        window.column->addWidget(row);
        window.column->addWidget(other);
        QVERIFY(window.show());
        // Showing the window may already have put the focus in the first row. Moving it to the
        // other row and then emptying the list gives a known start, so that only the moves below
        // are counted.
        other->setFocus();
        changes.clear();
        QCOMPARE(row->background(), themeColors().tableRowBackground());
        QCOMPARE(text->effectiveStyle().weight, 400);

        inner->setFocus();
        // The focus is on a cell, not on the row itself, yet the row counts as focused and its
        // text gets weight 500.
        QVERIFY(row->hasFocusWithin());
        QCOMPARE(text->effectiveStyle().weight, 500);
        row->setFocus(); // a move inside the row is no change
        other->setFocus();
        QCOMPARE(text->effectiveStyle().weight, 400);
        // Three more moves of the focus give two reports: one on the way in and one on the way
        // out. The step from the cell to its own row adds none.
        QCOMPARE(changes, QList<bool>({ true, false }));
    }

    // A cell as wide as it asks (a date beside a name) keeps its whole text
    // when the focus comes into its row and the text turns weighted.
    void aCellAtItsAskedWidthShowsWholeWithTheFocus()
    {
        // Loaded before the texts are made, because the test depends on how wide the text is at
        // weight 400 and at weight 500.
        loadKitFonts();
        Window window;
        auto *date = new GlobalCellTextWidget(QStringLiteral("19.12.2026, 01:40"), 1);
        // A fixed policy gives the date exactly the width of its size hint, while the name beside
        // it takes the rest. There is no spare room, so a hint measured for weight 400 alone could
        // leave the weighted text cut.
        date->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto *cell = new QWidget;
        auto *line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(new GlobalCellTextWidget(QStringLiteral("Demo Manager"), 1), 1);
        line->addWidget(date);
        auto *inner = new GlobalFocusableTableCellWidget(new QLabel(QStringLiteral("x")), {});
        auto *row = new GlobalTableRowWidget(
            { .cells = { { .flex = 1, .child = cell }, { .width = 60, .child = inner } } });
        auto *other = new GlobalTableRowWidget({ .cells = {} });
        window.column->addWidget(row);
        window.column->addWidget(other);
        QVERIFY(window.show());
        other->setFocus();
        // The starting point: without the focus the date stands whole on one line. The same
        // comparison after the focus came in then shows that the added weight cost it nothing.
        QCOMPARE(date->shownLines(), QStringList { date->text() });
        inner->setFocus();
        QVERIFY(row->hasFocusWithin());
        QCOMPARE(date->effectiveStyle().weight, 500);
        QCOMPARE(date->shownLines(), QStringList { date->text() });
    }

    void rowArrowsAndEnterGoToItsCallbacks()
    {
        Window window;
        QStringList calls;
        auto *row = new GlobalTableRowWidget({ .cells = {},
            .keypressArgs = KeypressArgs {
                .onArrowDown =
                    [&calls] {
                        // The calls are recorded in order, so the final comparison checks the
                        // sequence as well as the count; the second Return, with Ctrl, must leave
                        // no entry.
                        calls << QStringLiteral("down");
                        return KeyResult::handled;
                    },
                .onEnter =
                    [&calls] {
                        calls << QStringLiteral("enter");
                        return KeyResult::handled;
                    },
            } });
        window.column->addWidget(row);
        QVERIFY(window.show());
        row->setFocus();
        keys::click(Qt::Key_Down);
        keys::click(Qt::Key_Return);
        keys::click(Qt::Key_Return, Qt::ControlModifier); // left to the shortcuts
        QCOMPARE(calls, QStringList({ QStringLiteral("down"), QStringLiteral("enter") }));
    }

    void headerReactsToClicksOnlyWithOnTap()
    {
        Window window;
        int taps = 0;
        auto *passive = new GlobalTableHeaderWidget(
            { { .flex = 1, .child = GlobalTableHeaderCellWidget::text(QStringLiteral("Name")) } });
        auto *sorting = new GlobalTableHeaderWidget(
            { { .flex = 1, .child = GlobalTableHeaderCellWidget::text(QStringLiteral("Price")) } },
            [&taps] { ++taps; });
        window.column->addWidget(passive);
        window.column->addWidget(sorting);
        QVERIFY(window.show());
        // The cursor is part of the contract: the hand appears only on the header that has a
        // callback, and the other keeps the arrow.
        QCOMPARE(passive->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(sorting->cursor().shape(), Qt::PointingHandCursor);
        // The click lands 5 px from the right edge instead of at the centre, so the header has to
        // react there too.
        QTest::mouseClick(sorting, Qt::LeftButton, {}, QPoint(sorting->width() - 5, 5));
        QTest::mouseClick(passive, Qt::LeftButton);
        QCOMPARE(taps, 1);
        QCOMPARE(sorting->height(), 36);
    }

    void emptyTableStillShowsItsFooter()
    {
        Window window;
        auto *footer = new QLabel(QStringLiteral("Total 0,00"));
        auto *table = new GlobalTableWidget(new GlobalTableHeaderWidget({ { .flex = 1,
                                                .child = GlobalTableHeaderCellWidget::empty() } }),
            {}, footer);
        window.column->addWidget(table);
        QVERIFY(window.show());
        QVERIFY(footer->isVisible());
        QVERIFY(table->rows().isEmpty());
        // Rows replaced by the owner's rebuild leave no old row behind.
        table->setRows({ new GlobalTableRowWidget({}), new GlobalTableRowWidget({}) });
        // Two rows are replaced by one. A table that added to its rows instead of replacing them
        // would hold three.
        table->setRows({ new GlobalTableRowWidget({}) });
        QCOMPARE(table->rows().size(), 1);
    }

    void longCellTextEndsInAnEllipsisOnItsLastLine()
    {
        GlobalCellTextWidget text(
            QStringLiteral("A very long product name that cannot possibly fit "
                           "into two lines of a narrow cell at all"),
            2);
        // The widget is not shown; the lines are worked out from its size alone, so setting the
        // size is enough.
        text.resize(120, 40);
        const QStringList lines = text.shownLines();
        QCOMPARE(lines.size(), 2);
        // U+2026 is the single ellipsis character, so three separate full stops would not pass.
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        // The same limit and the same box with a short text: two lines are the most it may use,
        // not a number to fill, and no ellipsis is added when nothing is left out.
        GlobalCellTextWidget one(QStringLiteral("Short"), 2);
        one.resize(120, 40);
        QCOMPARE(one.shownLines(), QStringList({ QStringLiteral("Short") }));
    }

    // A cell's lines break between words only; a word longer than the
    // cell's width ends the text in an ellipsis ("Skjermgl…"), never shown
    // broken in two as "Skjermgla" over "ss".
    void aCellTextBreaksBetweenWordsOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("measured"); // the cell is 2/3 as wide as this
        QTest::addColumn<int>("lines");
        // The first word alone is wider than the cell, so the text ends there with an ellipsis on
        // one line, and the "6,1" after it is not shown on a second.
        QTest::newRow("a word longer than the cell")
            << QStringLiteral("Skjermglass 6,1\"") << QStringLiteral("Skjermglass") << 1;
        // "Nytt" fits on the first line. The second word gets a line to itself, is still too wide
        // and is cut there, which makes two lines.
        QTest::newRow("a word too long on the second line")
            << QStringLiteral("Nytt skjermglass") << QStringLiteral("skjermglass") << 2;
        QTest::newRow("words that fit their lines")
            << QStringLiteral("Glass til telefon") << QStringLiteral("Glass til telefo") << 2;
    }
    void aCellTextBreaksBetweenWordsOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, measured);
        QFETCH(int, lines);
        GlobalCellTextWidget cell(text, 2);
        // The cell's own font is measured, so the width follows whatever font the machine provides
        // and each case keeps its meaning; a fixed number of pixels would not.
        const QFontMetrics metrics(cell.effectiveStyle().font());
        // Multiplied before it is divided, because this is whole-number arithmetic: a measured
        // width of 100 gives 200 / 3 = 66, whereas 2 / 3 taken first would be 0.
        const int width = metrics.horizontalAdvance(measured) * 2 / 3;
        cell.resize(width, 40);
        const QStringList shown = cell.shownLines();
        QCOMPARE(shown.size(), lines);
        // The helper's answer is compared with an empty string, so when this fails the message
        // shows what it found.
        QCOMPARE(wordSplitBetweenLines(text, shown), QString());
        // One pixel over the width is accepted for rounding, as the measured widths are whole
        // numbers.
        for (const QString &line : shown)
            QVERIFY2(metrics.horizontalAdvance(line) <= width + 1,
                qPrintable(line + u" in %1 px"_qs.arg(width)));
        // Every word shown is one of the text's, but the one the ellipsis cuts.
        const QStringList words = text.split(u' ');
        // The lines are joined with a space and split again, so words are checked one by one
        // wherever the line break fell.
        const QStringList seen = shown.join(u' ').split(u' ', Qt::SkipEmptyParts);
        for (const QString &word : seen)
            QVERIFY2(
                words.contains(word) || word.endsWith(QChar(0x2026)), qPrintable(shown.join(u'|')));
        QCOMPARE(layoutFaults(&cell), QStringList());
    }

    void focusableCellShowsItsFocusAndActivates()
    {
        Window window;
        int taps = 0;
        auto *cell = new GlobalFocusableTableCellWidget(
            new QLabel(QStringLiteral("12")), { .onTap = [&taps] { ++taps; } });
        auto *quiet = new GlobalFocusableTableCellWidget(new QLabel(QStringLiteral("13")), {});
        int rowEnters = 0;
        window.column->addWidget(new GlobalTableRowWidget(
            { .cells = { { .width = 80, .child = cell }, { .width = 80, .child = quiet } },
                .keypressArgs = KeypressArgs { .onEnter = [&rowEnters] {
                    ++rowEnters;
                    return KeyResult::handled;
                } } }));
        QVERIFY(window.show());
        // The border is how the focus shows: 1 px without it and 2 px with it, as checked again
        // after the click.
        QCOMPARE(cell->currentFrame().borderWidth, 1.0);
        // One click does two things: it gives the cell the focus and it activates it. With Return
        // and Space after it that makes the three taps expected below.
        QTest::mouseClick(cell, Qt::LeftButton);
        QVERIFY(cell->hasFocus());
        QCOMPARE(cell->currentFrame().borderWidth, 2.0);
        keys::click(Qt::Key_Return);
        keys::click(Qt::Key_Space);
        QCOMPARE(taps, 3);
        // The cell used up Return itself, so the key must not reach the row's own callback as
        // well.
        QCOMPARE(rowEnters, 0);
        // Without onTap the key is the row's.
        quiet->setFocus();
        keys::click(Qt::Key_Return);
        QCOMPARE(rowEnters, 1);
    }

    void copyableCellCopiesItsTextNotWhatItShows()
    {
        Window window;
        // The clipboard is shared beyond this test, so it is emptied first; text left from before
        // could otherwise make the comparison pass.
        QGuiApplication::clipboard()->clear();
        // The number is what gets copied and the label is what is shown. They differ here, so
        // copying the shown text would be noticed.
        auto *cell = new GlobalFocusableCopyableTableCellWidget(
            QStringLiteral("7038010001234"), new QLabel(QStringLiteral("EAN")));
        window.column->addWidget(cell);
        QVERIFY(window.show());
        cell->setFocus();
        keys::click(Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7038010001234"));
        // Checked before it is used in the next line, since a failed QVERIFY returns and so no
        // null pointer is followed. The message there is the English one chosen in initTestCase().
        QVERIFY(GlobalBanner::current());
        QCOMPARE(GlobalBanner::current()->message(), QStringLiteral("Copied"));
    }

    void disabledDeleteCellTakesNothing()
    {
        Window window;
        int deletes = 0;
        int rowEnters = 0;
        auto *cell = new GlobalDeleteButtonCellWidget([&deletes] { ++deletes; });
        auto *row = new GlobalTableRowWidget({ .cells = { { .width = 48, .child = cell } },
            .keypressArgs = KeypressArgs { .onEnter = [&rowEnters] {
                ++rowEnters;
                return KeyResult::handled;
            } } });
        window.column->addWidget(row);
        QVERIFY(window.show());
        cell->setFocus();
        QVERIFY(cell->isHighlighted());
        const QPoint centre = cell->rect().center();
        // A point near the corner, away from the middle, so the colour read is the cell's
        // highlight and not part of its icon.
        QCOMPARE(pixelAt(cell, QPoint(3, 3)), FixedColors::destructiveRed);

        // Disabled while it holds the focus, which is the hard case: it must give the focus up and
        // also refuse to take it again.
        cell->setDisabled(true);
        QVERIFY(!cell->hasFocus());
        QVERIFY(cell->focusPolicy() == Qt::NoFocus);
        QTest::mouseClick(cell, Qt::LeftButton, {}, centre);
        // The focus goes to the row by hand, as the disabled cell no longer takes it. Return must
        // then reach the row's callback, once.
        row->setFocus();
        keys::click(Qt::Key_Return);
        QCOMPARE(deletes, 0);
        QCOMPARE(rowEnters, 1);

        // Enabling must bring back both the focus and the action, so the same cell deletes on the
        // next Return.
        cell->setDisabled(false);
        cell->setFocus();
        keys::click(Qt::Key_Return);
        QCOMPARE(deletes, 1);
        QCOMPARE(cell->accessibleName(), QStringLiteral("Delete"));
    }

    void busyPrintCellLeavesEnterToOthers()
    {
        Window window;
        int prints = 0;
        int rowEnters = 0;
        // The second argument makes the cell busy from the start; setBusy(false) ends that state
        // further down.
        auto *cell = new GlobalPrintButtonCellWidget([&prints] { ++prints; }, true);
        window.column->addWidget(
            new GlobalTableRowWidget({ .cells = { { .width = 48, .child = cell } },
                .keypressArgs = KeypressArgs { .onEnter = [&rowEnters] {
                    ++rowEnters;
                    return KeyResult::handled;
                } } }));
        QVERIFY(window.show());
        cell->setFocus();
        // A busy cell lets Return pass to its row, which counts one, and the click after it prints
        // nothing.
        keys::click(Qt::Key_Return);
        QTest::mouseClick(cell, Qt::LeftButton);
        QCOMPARE(prints, 0);
        QCOMPARE(rowEnters, 1);
        cell->setBusy(false);
        // The focus is not set again here, so the cell must have kept it while busy. Now it takes
        // Return itself: prints goes to 1 and the row's count stays at 1.
        keys::click(Qt::Key_Return);
        QCOMPARE(prints, 1);
        QCOMPARE(rowEnters, 1);
    }

    void printCellStartsHighlightedWhenAutofocused()
    {
        // The third argument asks for the autofocus. None of these three widgets is shown, so the
        // highlight has to come from that request and not from a real focus.
        GlobalPrintButtonCellWidget autofocused([] {}, false, true);
        GlobalPrintButtonCellWidget plain([] {});
        GlobalEditButtonCellWidget edit([] {});
        QVERIFY(autofocused.isHighlighted());
        QVERIFY(!plain.isHighlighted());
        QVERIFY(!edit.isHighlighted());
    }
};

ZADU_TEST(TestTables)

namespace {

// Builds a line with a plain name cell in column 0 and a focusable editor cell in column 1. The
// key tells the table which line is which when new rows are set, so it must differ between lines.
GlobalLineRow lineRow(const QString &key, const QString &name, const QString &quantity)
{
    return { .key = key,
        .accessibleName = name,
        .cells = { { .text = name },
            { .text = quantity,
                .kind = GlobalLineCellKind::editor,
                .focusable = true,
                .accessibleName = QStringLiteral("Quantity ") + name,
                .alignment = Qt::AlignCenter } } };
}

// Each call builds a fresh list with the same contents. A test can change one cell in it and hand
// it to the table, knowing that nothing else differs from what the fixture set.
QList<GlobalLineRow> threeLines()
{
    return { lineRow(QStringLiteral("a"), QStringLiteral("Saddle"), QStringLiteral("1")),
        lineRow(QStringLiteral("b"), QStringLiteral("Bell"), QStringLiteral("2")),
        lineRow(QStringLiteral("c"), QStringLiteral("Tyre"), QStringLiteral("3")) };
}

// A table of three lines in a window, with a count of the editors it has made. The editor callback
// keeps a pointer to the fixture, so the fixture must stay where it was built and not be moved.
struct LinesFixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    GlobalLinesTableWidget *table = nullptr;
    int editorsMade = 0;

    LinesFixture()
    {
        table = new GlobalLinesTableWidget({ .accessibleName = QStringLiteral("Lines"),
            .createEditor = [this](int row, int) -> QWidget * {
                ++editorsMade;
                // The value comes from column 1 whatever column is asked for, as that is the only
                // editor column lineRow() makes. The table pointer is read when the callback runs,
                // not when it is created.
                return new GlobalEditableTableCellWidget({
                    .value = table->textAt(row, 1),
                    .editOnFocus = true,
                });
            } });
        (new QVBoxLayout(window.get()))->addWidget(table);
        table->setHeader({ { .flex = 1, .child = new GlobalTableHeaderTextWidget(u"Name"_qs) },
            { .width = 80, .child = new GlobalTableHeaderTextWidget(u"Quantity"_qs) } });
        table->setRows(threeLines());
        window->resize(400, 300);
    }
};

} // namespace

class TestLinesTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void aChangedLineRepaintsAloneAndNewKeysReset()
    {
        LinesFixture f;
        GlobalLinesModel *model = f.table->model();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QList<GlobalLineRow> rows = threeLines();
        // Only the quantity of the second line differs and the keys are the same, so the table
        // should report a change of row 1 and not rebuild the model.
        rows[1].cells[1].text = QStringLiteral("5");
        f.table->setRows(rows);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        // Top left and bottom right of the reported range are both row 1, so the lines above and
        // below are not repainted for it.
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        // The same rows again must give no signal at all: the count stays at 1.
        f.table->setRows(rows);
        QCOMPARE(changed.size(), 1);
        // Without "a" the keys are b, c instead of a, b, c. A different set of keys is answered
        // with a reset, not with a change of single cells.
        rows.removeAt(0);
        f.table->setRows(rows);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(f.table->keyAt(0), QStringLiteral("b"));
        // The line reads as its row's name, a cell as its own.
        QCOMPARE(model->headerData(0, Qt::Vertical, Qt::AccessibleTextRole).toString(), u"Bell"_qs);
        QCOMPARE(model->index(0, 1).data(Qt::AccessibleTextRole).toString(), u"Quantity Bell"_qs);
    }

    void aCutTextReadsWholeAsItsTooltip()
    {
        LinesFixture f;
        QList<GlobalLineRow> rows = threeLines();
        const QString longName
            = QStringLiteral("Saddle with gel padding, extra wide, for city and touring bikes");
        rows[0].cells[0].text = longName;
        f.table->setRows(rows);
        QVERIFY(keys::showActive(*f.window));
        GlobalLinesView *view = f.table->view();
        // Sends the tooltip event straight to the viewport instead of hovering and waiting. It
        // reads the tooltip shown by the application, whichever cell that came from, and gives an
        // empty string when none is visible.
        const auto tipAt = [view](const QModelIndex &cell) {
            const QPoint at = view->visualRect(cell).center();
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The cell that fits is asked first. After the cut one a tooltip could still be on screen,
        // and would be taken for this cell's.
        QCOMPARE(tipAt(f.table->model()->index(1, 0)), QString());
        const QModelIndex cut = f.table->model()->index(0, 0);
        // Confirms that the long name really is cut at this window width; otherwise the tooltip
        // check after it would prove nothing.
        QVERIFY(view->shownLines(cut).join(u' ') != longName);
        // The tooltip is set as markup, so it is compared with the name put through the same
        // helper, not with the bare text.
        QCOMPARE(tipAt(cut), plainToolTipMarkup(longName));
    }

    // A button cell paints the owner's symbol where the owner has one (a
    // count beside the icon), and its own icon elsewhere; no other cell
    // asks for a symbol.
    void aButtonCellPaintsTheOwnersSymbolWhereItHasOne()
    {
        // Declared before the view that points to it, so it is destroyed after that view.
        GlobalLinesModel model;
        const auto row = [](const QString &key) {
            return GlobalLineRow { .key = key,
                .cells = { { .text = key },
                    { .kind = GlobalLineCellKind::button,
                        .focusable = true,
                        .icon = KitIcon::history } } };
        };
        model.setRows({ row(QStringLiteral("with")), row(QStringLiteral("without")) }, 2);
        GlobalLinesView view(&model, QStringLiteral("lines"));
        const QColor mark(255, 0, 255);
        QList<QModelIndex> asked;
        view.setSymbolPainter(
            [&asked, mark](QPainter &painter, const QRect &box, const QModelIndex &index, bool) {
                asked << index;
                // Returning false means nothing was painted, and the view then draws the cell's
                // own icon. Returning true tells it that the symbol is done.
                if (index.row() != 0)
                    return false;
                painter.fillRect(box, mark);
                return true;
            });
        view.resize(300, 200);
        view.setColumnWidth(0, 200);
        // The two columns take 200 + 60 = 260 px of the 300, so the button cells are in view and
        // are painted.
        view.setColumnWidth(1, 60);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage shown = view.viewport()->grab().toImage();
        const QPoint with = view.visualRect(model.index(0, 1)).center();
        const QPoint without = view.visualRect(model.index(1, 1)).center();
        QCOMPARE(shown.pixelColor(with), mark);
        QVERIFY(shown.pixelColor(without) != mark);
        // Without this the loop below would pass on an empty list, that is, if the painter had not
        // been called at all.
        QVERIFY(!asked.isEmpty());
        for (const QModelIndex &index : std::as_const(asked))
            QCOMPARE(index.column(), 1);
    }

    // What is typed in the editor survives a change of another cell of its
    // line (a name read late); a change of its own cell ends the editor and
    // a new one opens over the same cell, which keeps the focus.
    void theEditorFollowsItsOwnCellOnly()
    {
        LinesFixture f;
        QVERIFY(keys::showActive(*f.window));
        QVERIFY(f.table->focusCell(1, 1));
        auto *cell = qobject_cast<GlobalEditableTableCellWidget *>(f.table->editor());
        QVERIFY(cell);
        // Editing starts by itself when the cell gets the focus, but perhaps not at once, so this
        // waits before the line edit is used.
        QTRY_VERIFY(cell->isEditing());
        // The old "2" is selected so that typing replaces it; otherwise the text could become
        // "27".
        cell->editor()->selectAll();
        QTest::keyClicks(cell->editor(), QStringLiteral("7"));
        QList<GlobalLineRow> rows = threeLines();
        rows[1].cells[0].text = QStringLiteral("Bell, brass");
        f.table->setRows(rows);
        // The same widget is still there and still holds the typed text. A new editor would have
        // started again from the model's "2".
        QCOMPARE(f.table->editor(), static_cast<QWidget *>(cell));
        QCOMPARE(cell->editor()->text(), QStringLiteral("7"));
        QCOMPARE(f.editorsMade, 1);
        // The new value equals what was typed, yet it is a change of the model's own cell, from
        // "2" to "7", and that is what ends the editor.
        rows[1].cells[1].text = QStringLiteral("7");
        f.table->setRows(rows);
        // The old pointer is only compared here and is not used again, since its editor has ended.
        // The count after it confirms that a second one was made.
        QVERIFY(f.table->editor() && f.table->editor() != cell);
        QCOMPARE(f.editorsMade, 2);
        QCOMPARE(f.table->focusedRow(), 1);
        QCOMPARE(f.table->focusedColumn(), std::optional<int>(1));
    }

    void aLineGoneHandsTheFocusOn_data()
    {
        QTest::addColumn<int>("focused");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("heir");
        QTest::newRow("the first: to the next") << 0 << QStringList { "b", "c" } << "b";
        QTest::newRow("the middle one: to the next") << 1 << QStringList { "a", "c" } << "c";
        // Nothing follows "c", so the focus goes back to "b", the line before it.
        QTest::newRow("the last: to the previous") << 2 << QStringList { "a", "b" } << "b";
        // Both "a" and "b" are gone, so the line right after the focused one is no heir either;
        // the search goes on to "c".
        QTest::newRow("two at once: to the next left") << 0 << QStringList { "c" } << "c";
    }
    void aLineGoneHandsTheFocusOn()
    {
        QFETCH(int, focused);
        QFETCH(QStringList, left);
        QFETCH(QString, heir);
        LinesFixture f;
        QVERIFY(keys::showActive(*f.window));
        QVERIFY(f.table->focusLine(focused));
        QList<GlobalLineRow> rows;
        // Filtering the full list keeps the lines in their order, which matters because the heir
        // is chosen by position.
        for (const GlobalLineRow &row : threeLines())
            if (left.contains(row.key))
                rows << row;
        f.table->setRows(rows);
        // Compared by key, not by number, since the numbers shift: with "a" gone, "b" is row 0 and
        // no longer row 1.
        QCOMPARE(f.table->keyAt(f.table->focusedRow()), heir);
    }
};

ZADU_TEST(TestLinesTable)
#include "test_tables.moc"
