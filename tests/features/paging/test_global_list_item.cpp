// The list row on real widgets: which fill wins, where the actions stand and
// which keys they answer, when Space marks, and that a row's picture takes
// the look of the list it is drawn for.

#include "features/paging/global_list_item.h"
#include "features/paging/painted_list_rows.h"
#include "test_registry.h"

#include "device/app_sizes_scaler.h"

#include "ui/widgets/global_button.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

namespace {

// The four fills are opaque and all differ, so one comparison with background() tells which of
// them won.
const QColor kWarning = QColor::fromRgba(0xFFFFF9C4);
const QColor kAlert = QColor::fromRgba(0xFFF8DDD7);
const QColor kMarked = QColor::fromRgba(0xFFDAF1E2);
const QColor kGiven = QColor::fromRgba(0xFF123456);

// Each call makes a new body label, so two rows built from these args never share one.
// backgroundColor is left unset here, because the fill test sets it only for rows that are not
// greyed.
GlobalListItem::Args rowArgs()
{
    GlobalListItem::Args a;
    a.body = new QLabel(QStringLiteral("Body"));
    a.onTap = [] {};
    a.warningColor = kWarning;
    a.alertColor = kAlert;
    a.selectedColor = kMarked;
    return a;
}

} // namespace

// The slots share no members, but they do share application-wide state: the clipboard, the
// press-and-hold interval, the size factor and the current banner. A change to one of these can
// reach the slots that run later.
class TestGlobalListItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFirstMatchingFillWins_data()
    {
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<int>("selection"); // -1 none, else a Qt::CheckState
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("greyed");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("warning over a mark")
            << true << false << int(Qt::Checked) << false << false << kWarning;
        QTest::newRow("marked") << false << false << int(Qt::Checked) << false << false << kMarked;
        // A partly checked row must get the same fill as a fully checked one, so the fill may not
        // depend on Qt::Checked alone.
        QTest::newRow("partly marked")
            << false << false << int(Qt::PartiallyChecked) << false << false << kMarked;
        QTest::newRow("marked with an alert")
            << false << true << int(Qt::Checked) << false << false << kAlert;
        // This case is greyed too, so the test gives it no backgroundColor. The expected F5F5F5 is
        // then a fill the row picks itself, neither the mark's nor the given one.
        QTest::newRow("a locked mark is no mark")
            << false << false << int(Qt::Checked) << true << true << QColor::fromRgba(0xFFF5F5F5);
        QTest::newRow("given colour")
            << false << false << int(Qt::Unchecked) << false << false << kGiven;
    }
    void theFirstMatchingFillWins()
    {
        QFETCH(bool, warning);
        QFETCH(bool, alert);
        QFETCH(int, selection);
        QFETCH(bool, locked);
        QFETCH(bool, greyed);
        QFETCH(QColor, expected);
        auto a = rowArgs();
        a.warning = warning;
        a.alert = alert;
        a.selectable = true;
        a.selectionLocked = locked;
        a.greyed = greyed;
        // A negative selection leaves the field at the default of Args; only values from 0 up are
        // cast to a check state.
        if (selection >= 0)
            a.selection = Qt::CheckState(selection);
        // Every case that is not greyed carries the given colour, so the warning, alert and mark
        // cases also prove that their fill beats it.
        if (!greyed)
            a.backgroundColor = kGiven;
        GlobalListItem row(a);
        QCOMPARE(row.background(), expected);
    }

    // buttons follows the order of the actions, not their places on screen: add is given first and
    // is buttons[0], yet must have the larger x.
    void thePrimaryActionStandsRightAndTakesTheForwardedFocus()
    {
        QStringList ran;
        auto a = rowArgs();
        a.forwardFocus = true;
        a.actions = { GlobalListItemAction::add([&] { ran << QStringLiteral("add"); }),
            GlobalListItemAction::delete_([&] { ran << QStringLiteral("delete"); }) };
        GlobalListItem row(a);
        row.resize(900, 80);
        row.show();
        // The x positions compared below mean something only once the shown row has been laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        auto buttons = row.actionButtons();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons[0]->x() > buttons[1]->x()); // add right of delete
        QVERIFY(qobject_cast<GlobalButtonSecondary *>(buttons[0]));
        QVERIFY(buttons[1]->isDestructive());

        row.setFocus();
        QTRY_VERIFY(buttons[0]->hasFocus());
        // The keys go to the widget that holds the focus, here the add button, so the row's
        // shortcuts must also work from inside a child. Ctrl+X runs delete and Ctrl+Return runs
        // add, hence the order delete, add in ran.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(ran, (QStringList { "delete", "add" }));
    }

    void aDisabledActionIgnoresItsKey()
    {
        int printed = 0;
        auto a = rowArgs();
        // The second argument, true, is what disables the action. Without forwardFocus the row
        // itself keeps the focus and receives the key.
        a.actions = { GlobalListItemAction::print([&] { ++printed; }, true) };
        GlobalListItem row(a);
        row.show();
        row.setFocus();
        QTRY_VERIFY(row.hasFocus());
        // Checked before the key is sent, so that the count of 0 is known to belong to a disabled
        // button.
        QVERIFY(!row.primaryActionButton()->isEnabled());
        QTest::keyClick(&row, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printed, 0);
    }

    void spaceMarksOnlyAMarkableRow_data()
    {
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("marks");
        QTest::newRow("selectable") << true << false << 1;
        QTest::newRow("locked") << true << true << 0;
        QTest::newRow("not selectable") << false << false << 0;
    }
    void spaceMarksOnlyAMarkableRow()
    {
        QFETCH(bool, selectable);
        QFETCH(bool, locked);
        QFETCH(int, marks);
        int marked = 0;
        int tapped = 0;
        auto a = rowArgs();
        a.selectable = selectable;
        a.selectionLocked = locked;
        a.onSelect = [&] { ++marked; };
        a.onTap = [&] { ++tapped; };
        GlobalListItem row(a);
        row.show();
        row.setFocus();
        QTRY_VERIFY(row.hasFocus());
        QTest::keyClick(&row, Qt::Key_Space);
        QCOMPARE(marked, marks);
        QCOMPARE(tapped, 0); // Space never presses the row
        // Return must tap once in all three cases. This also shows that keys do reach the row, so
        // a mark count of 0 does not come from a lost Space.
        QTest::keyClick(&row, Qt::Key_Return);
        QCOMPARE(tapped, 1);
    }

    void aLongPressCopiesInsteadOfTapping_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("held") << true;
        QTest::newRow("clicked") << false;
    }
    void aLongPressCopiesInsteadOfTapping()
    {
        QFETCH(bool, held);
        QStyleHints *hints = QGuiApplication::styleHints();
        // The interval belongs to the whole application, so the old value is kept and put back
        // after the release. At 30 ms the held case needs no long wait.
        const int interval = hints->mousePressAndHoldInterval();
        hints->setMousePressAndHoldInterval(30);
        // A known text makes both outcomes visible: the held case cannot pass on an order number
        // left from before, and the clicked case can show that nothing was copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        int tapped = 0;
        auto a = rowArgs();
        a.onTap = [&] { ++tapped; };
        a.copyText = QStringLiteral("AB-10045");
        a.copyLabel = QStringLiteral("Order number");
        QWidget window;
        window.resize(600, 200);
        auto *row = new GlobalListItem(a, &window);
        row->resize(600, 80);
        GlobalBanner::init(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The tooltip shows the text in lower case, while the clipboard must receive it as given:
        // "ab-10045" against "AB-10045".
        QCOMPARE(row->toolTip(), t().longPressToCopyTooltipMessage() + QStringLiteral(" ab-10045"));
        // Both cases press and release at the same point. When held, the wait for the clipboard
        // runs the event loop with the button down, so the hold can fire; when clicked, the
        // release follows at once.
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(40, 40));
        if (held)
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("AB-10045"));
        QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(40, 40));
        hints->setMousePressAndHoldInterval(interval);
        // The release after a hold must not count as a tap as well.
        QCOMPARE(tapped, held ? 0 : 1);
        if (held) {
            QVERIFY(GlobalBanner::current());
            QCOMPARE(GlobalBanner::current()->message(),
                QStringLiteral("Order number ") + t().copied().toLower());
        } else {
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        }
        // The banner was set up on a window that is destroyed when this slot ends, so it is
        // cleared while that window still exists.
        GlobalBanner::clearBanner();
    }

    // A row's height worked out from its args and its body's height is the
    // height the row of widgets asks, at every width: its least height, its
    // margins, the mark's room and its gap taken from the body's width (a
    // wrapped body grows as it narrows), at both sizes; a row with actions
    // is not worked out.
    void aRowsWorkedOutHeightIsWhatItsWidgetsAsk_data()
    {
        QTest::addColumn<int>("body"); // 0 none, 1 one word, 2 a tall block, 3 a wrapped text
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<int>("gap");
        QTest::addColumn<bool>("touch");
        QTest::newRow("no body") << 0 << true << 12 << false;
        QTest::newRow("a word, no mark") << 1 << false << 12 << false;
        QTest::newRow("a tall block beside the mark") << 2 << true << 12 << false;
        QTest::newRow("a tall block, touch sizes") << 2 << true << 12 << true;
        QTest::newRow("a wrapped text beside the mark") << 3 << true << 12 << false;
        QTest::newRow("a wrapped text, a wide gap") << 3 << true << 40 << false;
        QTest::newRow("a wrapped text, touch sizes") << 3 << true << 12 << true;
        QTest::newRow("a wrapped text, no mark") << 3 << false << 12 << false;
    }
    void aRowsWorkedOutHeightIsWhatItsWidgetsAsk()
    {
        QFETCH(int, body);
        QFETCH(bool, selectable);
        QFETCH(int, gap);
        QFETCH(bool, touch);
        // The factor is set before the row and the measured body are made, so both sides of the
        // comparison use the same sizes.
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        // A failing QCOMPARE or QVERIFY returns from the slot at once; the guard puts the factor
        // back on that path too.
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        // Called twice, once for the row's own body and once for the body measured apart from it,
        // since one widget cannot stand in both places.
        const auto makeBody = [body]() -> QWidget * {
            if (body == 0)
                return nullptr;
            if (body == 2) {
                auto *block = new QWidget;
                // The block has no layout and no height for width, so its item reports the minimum
                // height of 130 at every width.
                block->setMinimumSize(60, 130);
                return block;
            }
            auto *label = new QLabel(body == 1
                    ? QStringLiteral("Body")
                    : QStringLiteral("A text long enough to wrap onto several lines where "
                                     "the row is narrow, onto more lines than the row's least "
                                     "height holds, and onto one where it is wide enough "
                                     "for every word"));
            // Only the long text wraps, which gives the label a height that depends on its width;
            // the single word keeps one height.
            label->setWordWrap(body == 3);
            return label;
        };
        const auto args = [&](QWidget *content) {
            GlobalListItem::Args a;
            a.body = content;
            a.onTap = [] {};
            a.selectable = selectable;
            a.checkboxGap = gap;
            return a;
        };
        GlobalListItem row(args(makeBody()));
        // The body measured stands in a widget as the row's does.
        QWidget holder;
        QWidget *measured = makeBody();
        // The parent matters for the measuring: QWidgetItem treats a widget without a parent as a
        // window, counts as empty and reports no size. The holder also deletes the body at the
        // end.
        if (measured)
            measured->setParent(&holder);
        // The item does not own its widget, so making one for each call is harmless to the body.
        // With no body, measured is null and this must not be called, because the item reads its
        // widget.
        const auto bodyHeight = [&measured](int width) {
            QWidgetItem item(measured);
            return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
        };
        // Collects the distinct heights over all the widths: more than one is expected for the
        // wrapped text, exactly one for every other body.
        QSet<int> heights;
        for (const int width : { 240, 300, 420, 640, 900, 1400 }) {
            const std::optional<int> worked
                = GlobalListItem::rowHeightFor(args(measured), width, bodyHeight);
            QVERIFY(worked);
            // Asks the row as a layout would: by height for width where it has one, otherwise by
            // its size hint. The row is never resized; the width is only passed in.
            QCOMPARE(*worked,
                row.hasHeightForWidth() ? row.heightForWidth(width) : row.sizeHint().height());
            heights << *worked;
        }
        // The wrapped text is taller in the narrow row than in the wide.
        QCOMPARE(heights.size() > 1, body == 3);
        // A row without a body is worked out in the "no body" case above, so the empty answer here
        // is due to the action.
        GlobalListItem::Args acting = args(nullptr);
        acting.actions = { GlobalListItemAction::show([] {}) };
        QVERIFY(!GlobalListItem::rowHeightFor(acting, 640, bodyHeight));
    }

    // The widgets a picture is taken of stand apart from the list, yet are
    // drawn in the list's own palette (a dialog's surface, say), in either
    // palette the list has had, and never make a window the user sees.
    void aRowsPictureTakesTheLookOfItsList()
    {
        QWidget list;
        list.resize(400, 200);
        const auto fill = [&list](QColor window) {
            QPalette palette = list.palette();
            palette.setColor(QPalette::Window, window);
            list.setPalette(palette);
        };
        fill(kGiven);
        list.show();
        // Every row number gives the same row, and its body fills itself with the Window colour of
        // its palette. Only the list's palette can therefore change the pixel read below.
        PaintedListRows painted(&list, [](int) {
            GlobalListItem::Args a;
            auto *body = new QWidget;
            body->setAutoFillBackground(true);
            body->setMinimumSize(40, 20);
            a.body = body;
            a.onTap = [] {};
            return new GlobalListItem(std::move(a));
        });
        const auto bodyPixel = [&painted](int row) {
            const QImage picture = painted.picture(row, QSize(300, 60), false, 1.0).toImage();
            // At ratio 1.0 a picture of 300 by 60 is read at (150, 30), which must lie on the
            // body.
            return picture.pixelColor(picture.width() / 2, picture.height() / 2);
        };
        QCOMPARE(bodyPixel(0), kGiven);
        fill(kMarked);
        // Row 1 has not been drawn before, so its picture cannot be one kept from the first
        // palette.
        QCOMPARE(bodyPixel(1), kMarked);
        // A widget with WA_DontShowOnScreen counts as visible to Qt without appearing on the
        // screen, so isVisible() alone would not tell the two apart.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top != &list && top->isVisible())
                QVERIFY2(
                    top->testAttribute(Qt::WA_DontShowOnScreen), qPrintable(top->objectName()));
        }
    }

    // Rows put in another order keep their pictures: each picture follows
    // its row to where it went and is not made again, a row that went
    // away or changed is made anew; and a list keeping a screen of
    // pictures lets go of the one drawn longest ago, never one just drawn
    // again.
    void aPictureFollowsItsRowAndTheLeastRecentlyDrawnIsLetGo()
    {
        QWidget list;
        list.resize(400, 200);
        list.show();
        QStringList texts { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") };
        int built = 0;
        // texts is captured by reference, so a row built after the list is reordered shows its new
        // text. built counts only rows really made, not numbers out of range.
        PaintedListRows painted(&list, [&](int row) -> GlobalListItem * {
            if (row < 0 || row >= texts.size())
                return nullptr;
            ++built;
            GlobalListItem::Args a;
            a.body = new QLabel(texts.at(row));
            a.onTap = [] {};
            return new GlobalListItem(std::move(a));
        });
        const QSize size(300, 60);
        const auto image
            = [&](int row) { return painted.picture(row, size, false, 1.0).toImage(); };
        const QImage one = image(0);
        const QImage two = image(1);
        const QImage three = image(2);
        QCOMPARE(built, 3);
        QVERIFY(one != two && two != three);
        // Reversed, the middle row changed: only it is made again.
        texts = { QStringLiteral("three"), QStringLiteral("two!"), QStringLiteral("one") };
        // The function sends row 0 to 2 and row 2 to 0, while -1 drops the picture of row 1.
        painted.renumber([](int row) { return row == 1 ? -1 : 2 - row; });
        QVERIFY(painted.holds(0, size, false, 1.0));
        QVERIFY(!painted.holds(1, size, false, 1.0));
        QCOMPARE(image(0), three);
        QCOMPARE(image(2), one);
        // Still 3: neither renumber(), holds() nor drawing the two moved rows built anything.
        QCOMPARE(built, 3);
        QVERIFY(image(1) != two);
        QCOMPARE(built, 4);

        // Two kept: the row drawn again stays, the other goes.
        painted.setPicturesKept(2);
        // The last drawings ran 0, 2, 1, so row 0 is the oldest and goes as soon as the limit
        // falls to two, without waiting for another drawing.
        QCOMPARE(painted.picturesKept(), 2);
        QVERIFY(!painted.holds(0, size, false, 1.0));
        QVERIFY(painted.holds(2, size, false, 1.0) && painted.holds(1, size, false, 1.0));
        // Drawing row 2 from its kept picture makes row 1 the oldest. Row 0 is then built again,
        // the fifth build, and pushes out row 1; if age counted from the build, row 2 would go
        // instead.
        image(2);
        image(0);
        QCOMPARE(built, 5);
        QVERIFY(painted.holds(2, size, false, 1.0));
        QVERIFY(!painted.holds(1, size, false, 1.0));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
ZADU_TEST(TestGlobalListItem)
#include "test_global_list_item.moc"
