// The choice controls under real keys and clicks: the value stays the
// caller's, each control reports what activation asks for, and the keys
// move the focus or activate as their rules say.

#include "accessible_lookup.h"
#include "test_registry.h"
#include "ui/icons/kit_fonts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/choices/global_radio_list_tile_widget.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using testing::byName;

namespace {
// A window that records the keys nobody inside it took.
class KeySink : public QWidget {
public:
    // Key presses in the order they arrived, modifier keys included. Releases are not recorded.
    QList<int> keys;

protected:
    // Qt offers a key press that a child ignored to its parent, and so on up to the window. A key
    // listed here was therefore refused by the control, and a key the control used is absent.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// The root has to be declared before the column, whose initializer takes its address. Added
// widgets become children of the root through the layout and are destroyed with it, so the tests
// hold plain pointers.
struct Window {
    KeySink root;
    QVBoxLayout *column = new QVBoxLayout(&root);

    // Returns the widget with its own type, so a test can create, add and keep a control in one
    // expression.
    template <class W> W *add(W *widget)
    {
        column->addWidget(widget);
        return widget;
    }
    // Waits for the window to be active and not just visible, because setFocus() takes effect on
    // the application's focus widget only in the active window.
    bool show()
    {
        root.show();
        return QTest::qWaitForWindowActive(&root);
    }
};
} // namespace

// The box is driven through its accessible name and real events, and the callback only records
// what it is told. A test that wants the value changed sets it itself, as a caller would.
class TestCheckbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fonts are loaded before the first control is built, since widths, line breaks and size
    // hints all follow from the font in use.
    void initTestCase() { loadKitFonts(); }

    void rowAndSpaceReportTheNegatedValue_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<bool>("boxFirst");
        QTest::newRow("unchecked, box first") << false << true;
        QTest::newRow("checked, box first") << true << true;
        QTest::newRow("unchecked, caption first") << false << false;
        QTest::newRow("checked, caption first") << true << false;
    }
    // Traced for an unchecked box: the click reports true and the value stays false, so Space
    // reports true again. After setValue(true) Space reports false, which is the value the row
    // started with.
    void rowAndSpaceReportTheNegatedValue()
    {
        QFETCH(bool, value);
        QFETCH(bool, boxFirst);
        Window window;
        QList<bool> changes;
        window.add(new GlobalCheckboxWidget({ .label = QStringLiteral("Print receipt"),
            .value = value,
            .onChanged = [&](bool v) { changes << v; },
            .checkboxFirst = boxFirst }));
        QVERIFY(window.show());
        auto *box = byName<GlobalCheckboxWidget>(&window.root, QStringLiteral("Print receipt"));
        QVERIFY(box);
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::CheckBox);

        // A click on the far side of the row from the box counts too.
        const QPoint farSide(boxFirst ? box->width() - 6 : 6, box->height() / 2);
        QTest::mouseClick(box, Qt::LeftButton, {}, farSide);
        QCOMPARE(changes, QList<bool> { !value });
        QCOMPARE(box->value(), value); // until the caller sets it

        // The box has not been given a new value since the click, so the same negation is asked
        // for once more; a control that toggled itself would report the opposite here.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(changes, (QList<bool> { !value, !value }));
        // Setting the value from outside must not call onChanged. The final count of 3 covers
        // that: one click and two presses of Space.
        box->setValue(!value);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(changes.last(), value);

        // Enter is not the box's: it goes on to the enclosing handlers.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(changes.size(), 3);
        QCOMPARE(window.root.keys, QList<int> { Qt::Key_Return });
    }

    // Tries both ends of the row, so that neither the mark nor the caption reacts. Space is sent
    // straight to the widget, whether or not it has the focus, and setFocus() on a disabled widget
    // must leave it without.
    void disabledIgnoresRowAndBox()
    {
        Window window;
        int changes = 0;
        auto *box = window.add(new GlobalCheckboxWidget({ .label = QStringLiteral("Locked"),
            .onChanged = [&](bool) { ++changes; },
            .disabled = true }));
        QVERIFY(window.show());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(changes, 0);
        QVERIFY(!box->hasFocus());
    }

    // In the last row lines is 0, which means the number of lines is not checked: with 20 allowed,
    // it depends on the font how many the long text takes.
    void captionCutWithAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        const QString longText = QStringLiteral(
            "Send the receipt by e-mail to the customer after every completed sale");
        QTest::newRow("fits") << QStringLiteral("Print receipt") << 1 << 1 << false;
        QTest::newRow("one line") << longText << 1 << 1 << true;
        QTest::newRow("two lines") << longText << 2 << 2 << true;
        QTest::newRow("room to spare") << longText << 20 << 0 << false;
    }
    // Calls the line-breaking function directly, with a font and a width but no widget, so the
    // result depends on nothing but its arguments.
    void captionCutWithAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(int, maxLines);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        const QFont font = themeText().bodyMedium.font();
        const int width = 120;
        const QStringList shown = choices::elidedLines(text, font, width, maxLines);
        if (lines > 0)
            QCOMPARE(shown.size(), lines);
        QVERIFY(shown.size() <= maxLines);
        // The ellipsis is the single character U+2026, not three dots, and it stands at the end of
        // the last line exactly when text was left out.
        QCOMPARE(shown.last().endsWith(QChar(0x2026)), cut);
        // Measured with the same font that was passed in. The last line is included, so the
        // ellipsis has to fit within the 120 px as well.
        for (const QString &line : shown)
            QVERIFY(QFontMetrics(font).horizontalAdvance(line) <= width);
        // Lines that were not cut, joined with spaces, must give back the text: breaks fall at the
        // spaces and no word is lost or repeated.
        if (!cut)
            QCOMPARE(shown.join(QLatin1Char(' ')), text);
    }
};

// A tile has a value of true, false or none, where none is the mixed state. The wrapper widget
// takes the settings, and the check box inside it, reached by tile() or by name, takes the focus,
// clicks and keys.
class TestCheckboxTiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    // Three values times four ways to activate make twelve rows. Mixed goes to true like unchecked
    // does, so activation never asks for the mixed state, even though tristate is on.
    void activationReportsTheOtherValue_data()
    {
        QTest::addColumn<std::optional<bool>>("value");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("key"); // 0: a click
        for (const auto &[name, key] :
            { std::pair("click", 0), std::pair("Enter", int(Qt::Key_Return)),
                std::pair("keypad Enter", int(Qt::Key_Enter)),
                std::pair("Space", int(Qt::Key_Space)) }) {
            QTest::addRow("checked, %s", name) << std::optional(true) << false << key;
            QTest::addRow("unchecked, %s", name) << std::optional(false) << true << key;
            QTest::addRow("mixed, %s", name) << std::optional<bool>() << true << key;
        }
    }
    // The lookup asks for a QCheckBox, so that another widget with the same accessible name is
    // passed over. The click lands 4 px from the right edge, away from the mark, and the list must
    // hold exactly one report.
    void activationReportsTheOtherValue()
    {
        QFETCH(std::optional<bool>, value);
        QFETCH(bool, expected);
        QFETCH(int, key);
        Window window;
        QList<bool> changes;
        window.add(new GlobalCheckboxListTileWidget({ .title = QStringLiteral("All stores"),
            .value = value,
            .onChanged = [&](bool v) { changes << v; },
            .tristate = true }));
        QVERIFY(window.show());
        auto *tile = byName<QCheckBox>(&window.root, QStringLiteral("All stores"));
        QVERIFY(tile);
        if (key == 0) {
            QTest::mouseClick(
                tile, Qt::LeftButton, {}, QPoint(tile->width() - 4, tile->height() / 2));
        } else {
            tile->setFocus();
            QTest::keyClick(tile, Qt::Key(key));
        }
        QCOMPARE(changes, QList<bool> { expected });
    }

    // The sub-tile is made first and handed over in children. It is hidden while the parent is
    // mixed and appears once the parent has a definite value, here false: being unchecked does not
    // hide it.
    void mixedTileHidesItsSubTiles()
    {
        Window window;
        auto *oslo = new GlobalCheckboxListTileWidget({ .title = QStringLiteral("Oslo") });
        auto *all
            = window.add(new GlobalCheckboxListTileWidget({ .title = QStringLiteral("All stores"),
                .value = std::nullopt,
                .tristate = true,
                .children = { oslo } }));
        QVERIFY(window.show());
        auto *tile = byName<QCheckBox>(&window.root, QStringLiteral("All stores"));
        QCOMPARE(tile->checkState(), Qt::PartiallyChecked);
        // The mixed state has to reach the accessible interface too, and not only the check box's
        // own checkState().
        QVERIFY(QAccessible::queryAccessibleInterface(tile)->state().checkStateMixed);
        QVERIFY(!oslo->isVisible());

        all->setValue(false);
        QVERIFY(oslo->isVisible());
        QCOMPARE(tile->checkState(), Qt::Unchecked);
        // Sub-tiles are indented under their tile.
        QCOMPARE(oslo->tile()->mapTo(&window.root, QPoint()).x()
                - tile->mapTo(&window.root, QPoint()).x(),
            16);
    }

    // One report on gaining the focus and one on losing it, in that order. The line edit is there
    // only to take the focus away.
    void focusFlagReported()
    {
        Window window;
        QList<bool> focus;
        auto *first = window.add(new GlobalCheckboxListTileWidget(
            { .title = QStringLiteral("First"), .onFocusChange = [&](bool f) { focus << f; } }));
        auto *other = window.add(new QLineEdit);
        QVERIFY(window.show());
        first->tile()->setFocus();
        other->setFocus();
        QCOMPARE(focus, (QList<bool> { true, false }));
    }

    // A tile as wide as it asks shows its whole title: drawn at that width
    // and drawn wider, the title reads the same.
    void aTileAtItsOwnWidthShowsItsWholeTitle_data()
    {
        QTest::addColumn<QString>("title");
        for (const char *title : { "Varsle kunde", "Skriv ut etiketter", "Klar til utlevering",
                 "Kunden benachrichtigen", "Ilmoita asiakkaalle", "Print labels" })
            QTest::newRow(title) << QString::fromUtf8(title);
    }
    // If the tile's own size hint were too narrow, the title would be cut at that width but not in
    // the tile 120 px wider, and the two pictures would differ.
    void aTileAtItsOwnWidthShowsItsWholeTitle()
    {
        QFETCH(QString, title);
        const auto drawn = [&title](int extra) {
            GlobalCheckboxListTileWidget tile({ .title = title, .value = true });
            // The tile is never shown, so it is polished by hand: style and font are settled then,
            // and a size hint read earlier could be for another font.
            tile.ensurePolished();
            const QSize size = tile.sizeHint();
            tile.resize(size.width() + extra, size.height());
            QImage image(tile.size(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels. Without the fill, spots the tile does not paint
            // could differ between the two pictures.
            image.fill(Qt::white);
            tile.render(&image);
            // The title, clear of the frame's rounded right edge.
            const int titleLeft = 8 + choices::scaled(choices::kMarkSize) + 8;
            // The cut-out is measured from the size hint and not from the widened tile, so both
            // pictures cover the same area. With a hint 150 wide and a mark of 18, it starts at 8
            // + 18 + 8 = 34 and is 150 - 12 - 34 = 104 wide.
            return image.copy(titleLeft, 12, size.width() - 12 - titleLeft, size.height() - 24);
        };
        QCOMPARE(drawn(0), drawn(120));
    }

    // The events go to the inner check box itself, so the wrapper's disabled setting has to hold
    // there as well.
    void disabledTileIgnoresActivation()
    {
        Window window;
        int changes = 0;
        auto *tile
            = window.add(new GlobalCheckboxListTileWidget({ .title = QStringLiteral("Locked"),
                .onChanged = [&](bool) { ++changes; },
                .disabled = true }));
        QVERIFY(window.show());
        QTest::mouseClick(tile->tile(), Qt::LeftButton);
        QTest::keyClick(tile->tile(), Qt::Key_Space);
        QCOMPARE(changes, 0);
    }
};

// A radio tile knows its own value and the group's, and is checked when the two match. The tiles
// do not know of each other; the caller gives each of them the new group value.
class TestRadioTiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    // The label printer is selected from the start, as its value 2 is also the group's. A click,
    // Space and Enter on it still report 2 each time, where a plain radio button would not signal
    // a change.
    void selectedTileReportsItselfAgain()
    {
        Window window;
        QList<int> changes;
        // The tiles share one recording list, so the order of reports across them is kept.
        auto add = [&](int value, const char *title) {
            return window.add(
                new GlobalRadioListTileWidget<int>({ .title = QString::fromLatin1(title),
                    .value = value,
                    .groupValue = 2,
                    .onChanged = [&](const int &v) { changes << v; } }));
        };
        auto *receiptTile = add(1, "Receipt printer");
        auto *label = add(2, "Label printer");
        QVERIFY(window.show());
        auto *tile = byName<QRadioButton>(&window.root, QStringLiteral("Label printer"));
        QCOMPARE(tile, label);
        QCOMPARE(QAccessible::queryAccessibleInterface(tile)->role(), QAccessible::RadioButton);
        QVERIFY(tile->isChecked());

        QTest::mouseClick(tile, Qt::LeftButton);
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Space);
        QTest::keyClick(tile, Qt::Key_Return);
        QCOMPARE(changes, (QList<int> { 2, 2, 2 }));

        auto *receipt = byName<QRadioButton>(&window.root, QStringLiteral("Receipt printer"));
        QTest::mouseClick(receipt, Qt::LeftButton);
        QCOMPARE(changes.last(), 1);
        // A click must not move the mark by itself. It moves once the loop below has given both
        // tiles the group value 1: the receipt tile matches it and the label tile does not.
        QVERIFY(!receipt->isChecked()); // until the caller says so
        for (auto *t : { receiptTile, label })
            t->setGroupValue(1);
        QVERIFY(receipt->isChecked());
        QVERIFY(!label->isChecked());
        // An empty group value matches no tile, which is how a group with nothing selected is
        // expressed.
        label->setGroupValue(std::nullopt);
        QVERIFY(!label->isChecked());
    }

    // A plain Qt button uses the arrow keys to move the focus among its neighbours. Here they have
    // to pass through to the window, in order, and the focus must stay where it was.
    void arrowsAreNotTheTilesOwn()
    {
        Window window;
        auto *tile = window.add(
            new GlobalRadioListTileWidget<int>({ .title = QStringLiteral("One"), .value = 1 }));
        QVERIFY(window.show());
        tile->setFocus();
        QTest::keyClick(tile, Qt::Key_Down);
        QTest::keyClick(tile, Qt::Key_Right);
        QCOMPARE(window.root.keys, (QList<int> { Qt::Key_Down, Qt::Key_Right }));
        QVERIFY(tile->hasFocus());
    }
};

// The control is a row of radio buttons, one for each option. Moving the focus and selecting are
// separate: arrows and Tab do the first, Enter, Space and clicks the second, and the group value
// changes only when the caller sets it.
class TestSegmentedButtons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    // Three segments with a field beside them (next in focus order) and one
    // below them (next geometrically).
    void keysMoveTheFocusWithoutSelecting()
    {
        KeySink root;
        auto *grid = new QGridLayout(&root);
        QList<QString> changes;
        // The group value is the middle option, so the focus can pass over the checked segment in
        // both directions and any selection made on the way would show.
        auto *kind
            = new GlobalSegmentedRadioButtonsWidget<QString>({ .groupValue = QStringLiteral("b"),
                .options = { { QStringLiteral("a"), QStringLiteral("Gift card") },
                    { QStringLiteral("b"), QStringLiteral("Credit note") },
                    { QStringLiteral("c"), QStringLiteral("Voucher") } },
                .onChanged = [&](const QString &v) { changes << v; } });
        auto *beside = new QLineEdit;
        beside->setAccessibleName(QStringLiteral("Beside"));
        auto *below = new QLineEdit;
        below->setAccessibleName(QStringLiteral("Below"));
        grid->addWidget(kind, 0, 0);
        grid->addWidget(beside, 0, 1);
        grid->addWidget(below, 1, 0);
        root.show();
        QVERIFY(QTest::qWaitForWindowActive(&root));
        auto *gift = byName<QRadioButton>(&root, QStringLiteral("Gift card"));
        auto *credit = byName<QRadioButton>(&root, QStringLiteral("Credit note"));
        auto *voucher = byName<QRadioButton>(&root, QStringLiteral("Voucher"));
        QVERIFY(gift && credit && voucher);
        QVERIFY(credit->isChecked());

        gift->setFocus();
        QTest::keyClick(gift, Qt::Key_Tab);
        QVERIFY(credit->hasFocus());
        QTest::keyClick(credit, Qt::Key_Tab);
        QVERIFY(voucher->hasFocus());
        // Tab leaves the row for the field below, although the field beside was added to the grid
        // first. The Right key, further down, leaves for the field beside.
        QTest::keyClick(voucher, Qt::Key_Tab);
        QVERIFY(below->hasFocus());

        voucher->setFocus();
        QTest::keyClick(voucher, Qt::Key_Left);
        QVERIFY(credit->hasFocus());
        QTest::keyClick(credit, Qt::Key_Left);
        QVERIFY(gift->hasFocus());
        QTest::keyClick(gift, Qt::Key_Right);
        QVERIFY(credit->hasFocus());
        // The first Right takes the focus from the middle segment to the last, and the second
        // takes it out of the row to the field on the right.
        QTest::keyClick(credit, Qt::Key_Right);
        QTest::keyClick(voucher, Qt::Key_Right);
        QVERIFY(beside->hasFocus());
        // After all these moves nothing has been reported and the mark is where it began, although
        // the focus has stood on each of the segments.
        QVERIFY(changes.isEmpty());
        QVERIFY(credit->isChecked());

        // Up and Down, and arrows with Shift, are left to enclosing handlers.
        gift->setFocus();
        // The recorder has not been emptied since the start, so the exact list below also shows
        // that none of the earlier plain Left and Right presses got past the segments.
        QTest::keyClick(gift, Qt::Key_Down);
        QTest::keyClick(gift, Qt::Key_Right, Qt::ShiftModifier);
        // (The Shift key's own press passes on too.)
        QCOMPARE(root.keys, (QList<int> { Qt::Key_Down, Qt::Key_Shift, Qt::Key_Right }));
        QVERIFY(gift->hasFocus());
    }

    // All three activations report 2, because the group value stays 1 until the caller sets it.
    // The keypad's Enter is used here.
    void enterSpaceAndClickSelect()
    {
        Window window;
        QList<int> changes;
        auto *row = window.add(new GlobalSegmentedRadioButtonsWidget<int>({ .groupValue = 1,
            .options = { { 1, QStringLiteral("Person") }, { 2, QStringLiteral("Company") } },
            .onChanged = [&](const int &v) { changes << v; } }));
        auto *other = window.add(new QLineEdit);
        QVERIFY(window.show());
        // The focus is put elsewhere first, so that finding it on the segment after the click
        // proves the click moved it.
        other->setFocus();
        auto *company = byName<QRadioButton>(&window.root, QStringLiteral("Company"));
        QTest::mouseClick(company, Qt::LeftButton);
        QVERIFY(company->hasFocus());
        QTest::keyClick(company, Qt::Key_Space);
        QTest::keyClick(company, Qt::Key_Enter);
        QCOMPARE(changes, (QList<int> { 2, 2, 2 }));
        QVERIFY(!company->isChecked());
        // One call on the row updates all its segments: the new one gets the mark and the old one
        // loses it.
        row->setGroupValue(2);
        QVERIFY(company->isChecked());
        QVERIFY(!byName<QRadioButton>(&window.root, QStringLiteral("Person"))->isChecked());
        // Each option takes an equal share of the row.
        QCOMPARE(row->segment(0)->width(), row->segment(1)->width());
    }
};

ZADU_TEST(TestCheckbox)
ZADU_TEST(TestCheckboxTiles)
ZADU_TEST(TestRadioTiles)
ZADU_TEST(TestSegmentedButtons)
#include "test_choices.moc"
