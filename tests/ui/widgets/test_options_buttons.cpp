// Options menus from the keyboard and the mouse: the first entry that can
// be chosen has the focus, the arrows skip disabled entries, choosing closes
// the popover before the action runs, Escape closes it and gives the focus
// back; the options corner of a secondary button opens the same menu.

#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/lists/stand_in_place.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_popover.h"
#include "ui/widgets/kit_icon_button.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {
// Shows the widget under test in a real, active window, because QApplication::focusWidget()
// reports nothing useful until a window is active. The layout makes the content a child of the
// window, so the unique_ptr frees both; a test allocates its widget with new and leaves it to this
// struct.
struct OptionsWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    explicit OptionsWindow(QWidget *content)
    {
        auto *column = new QVBoxLayout(window.get());
        // The stretch takes the spare height and pushes the content to the bottom left. That
        // leaves room above the button for a menu opening upwards, and an empty top right corner
        // to click in.
        column->addStretch();
        column->addWidget(content, 0, Qt::AlignLeft);
        window->resize(700, 500);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Searches the window's descendants on each call and skips hidden popovers, so a menu that is
    // closed but not yet deleted counts as none. Callers therefore ask again after an action
    // instead of testing an old pointer.
    GlobalPopover *popover() const
    {
        for (auto *p : window->findChildren<GlobalPopover *>()) {
            if (p->isVisible())
                return p;
        }
        return nullptr;
    }
};
} // namespace

// Each test builds its own button and window, opens the menu with simulated input and reads the
// result from three places: the visible popover, the focus widget and what the item callbacks
// recorded.
class TestOptionsButtons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests find controls by their English names, such as "More" and "Delete", so the language
    // must be set before any widget is built. It is a setting of a shared instance and outlives
    // this class, hence the change to "nb" at the end.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void itemFactories()
    {
        // The second argument is the disabled flag; destructive comes from the factory itself.
        const auto remove = GlobalButtonOptionsItem::delete_([] {}, true);
        QCOMPARE(remove.label, QStringLiteral("Delete"));
        QVERIFY(remove.destructive);
        QVERIFY(remove.disabled);
        QCOMPARE(GlobalButtonOptionsItem::scan([] {}).label, QStringLiteral("Scan"));
        QCOMPARE(GlobalButtonOptionsItem::search([] {}).label, QStringLiteral("Search"));
        // Edit takes its label from the caller, whereas scan, search and delete bring a translated
        // one.
        const auto edit = GlobalButtonOptionsItem::edit(QStringLiteral("Edit line"), [] {});
        QCOMPARE(edit.label, QStringLiteral("Edit line"));
        QVERIFY(!edit.destructive);
    }

    void menuFromTheKeyboard()
    {
        QStringList ran;
        bool popoverOpenWhenDeleting = true;
        // The delete callback needs the window, but the window can be built only after the button
        // that holds the callback. The pointer bridges that gap: captured by reference, filled in
        // below, and read when the entry is chosen.
        OptionsWindow *at = nullptr;
        auto scanItem = GlobalButtonOptionsItem::scan([&] { ran << "scan"; });
        scanItem.disabled = true;
        auto *options = new GlobalButtonOptions({ .items
            = {
                GlobalButtonOptionsItem::edit(QStringLiteral("Edit line"), [&] { ran << "edit"; }),
                scanItem,
                GlobalButtonOptionsItem::search([&] { ran << "search"; }),
                GlobalButtonOptionsItem::delete_([&] {
                    // The pointer from popover() becomes a bool here. The flag started as true, so
                    // the later check fails both if the menu is still open and if this callback
                    // did not run.
                    popoverOpenWhenDeleting = at->popover();
                    ran << "delete";
                }),
            } });
        OptionsWindow w(options);
        at = &w;

        auto *button = findByAccessibleName<GlobalButtonOptions>(w.window.get(), "More");
        QVERIFY(button);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        GlobalPopover *popover = w.popover();
        QVERIFY(popover);
        auto *edit = findByAccessibleName(popover, "Edit line");
        auto *scan = findByAccessibleName(popover, "Scan");
        auto *search = findByAccessibleName(popover, "Search");
        auto *remove = findByAccessibleName(popover, "Delete");
        QVERIFY(edit && scan && search && remove);
        QVERIFY(!scan->isEnabled());
        // Opening the menu moves the focus to the first enabled entry without an arrow key.
        QCOMPARE(QApplication::focusWidget(), edit);

        // The entries are edit, scan (disabled), search, delete. Down from the first therefore
        // lands on the third, and Up from there returns to the first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), search);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), remove);
        // Tab stays inside the open menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(popover->isAncestorOf(QApplication::focusWidget()));
        // Tab and Backtab cancel out, so the focus is on Delete again for the key press that
        // follows.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), remove);

        // One Return has to do four things: run just the chosen action, run it with the popover
        // already hidden, leave no menu open, and put the focus back on the button that opened it.
        QTest::keyClick(remove, Qt::Key_Return);
        QCOMPARE(ran, QStringList { "delete" });
        QVERIFY(!popoverOpenWhenDeleting);
        QVERIFY(!w.popover());
        QCOMPARE(QApplication::focusWidget(), button);
    }

    void escapeClosesTheMenu()
    {
        int runs = 0;
        auto *options = new GlobalButtonOptions(
            { .items = { GlobalButtonOptionsItem::search([&runs] { ++runs; }) },
                .label = QStringLiteral("Actions") });
        OptionsWindow w(options);
        QTest::mouseClick(options, Qt::LeftButton);
        QVERIFY(w.popover());
        // The key goes to whatever has the focus inside the menu, as a real key press would, not
        // to the popover directly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w.popover());
        QCOMPARE(runs, 0);
        // The focus returns to the button even though the mouse opened the menu.
        QCOMPARE(QApplication::focusWidget(), options);
    }

    // A row of a list goes, its menu open (the list is freed, a dialog
    // closes): the menu closes without asking the half-gone row or its list
    // where its picture stands, or where the focus would go back to.
    void aMenuWhoseRowGoesAsksNothingOfIt()
    {
        // A derived destructor body runs before ~QWidget deletes the children. The flag is thus
        // already true while the options button inside the row is being destroyed, which is the
        // moment the test watches.
        struct Row : QWidget {
            bool *going = nullptr;
            ~Row() override { *going = true; }
        };
        // Both variables are declared before the window, so they outlive it and the references
        // held by the row and its callback stay valid when an early failure leaves the test.
        bool going = false;
        int askedWhileGoing = 0;
        auto *host = new QWidget;
        auto *hostColumn = new QVBoxLayout(host);
        auto *row = new Row;
        row->going = &going;
        auto *rowLine = new QHBoxLayout(row);
        auto *options
            = new GlobalButtonOptions({ .items = { GlobalButtonOptionsItem::search([] {}) } });
        rowLine->addWidget(options);
        hostColumn->addWidget(row);
        StandInPlace::set(row, host, [&going, &askedWhileGoing]() -> std::optional<QPoint> {
            if (going)
                ++askedWhileGoing;
            return std::nullopt;
        });
        OptionsWindow w(host);
        QTest::mouseClick(options, Qt::LeftButton);
        QVERIFY(w.popover());
        // A guarded pointer is needed because the popover may be deleted together with the row. A
        // null pointer and a dismissed popover are both accepted as closed.
        QPointer<GlobalPopover> popover = w.popover();
        delete row;
        QVERIFY(!popover || popover->isDismissed());
        QCOMPARE(askedWhileGoing, 0);
    }

    void pressOutsideClosesTheMenu()
    {
        auto *options
            = new GlobalButtonOptions({ .items = { GlobalButtonOptionsItem::search([] {}) } });
        OptionsWindow w(options);
        QTest::mouseClick(options, Qt::LeftButton);
        QVERIFY(w.popover());
        // The window is 700 by 500 with the button at the bottom left, so (650, 20) is near the
        // opposite corner, well away from the button.
        QTest::mouseClick(w.window.get(), Qt::LeftButton, {}, QPoint(650, 20));
        QVERIFY(!w.popover());
    }

    void menuOpensOnTheGivenSide()
    {
        auto *options
            = new GlobalButtonOptions({ .items = { GlobalButtonOptionsItem::search([] {}) },
                .direction = PopoverDirection::top });
        OptionsWindow w(options);
        QTest::mouseClick(options, Qt::LeftButton);
        GlobalPopover *popover = w.popover();
        QVERIFY(popover);
        // The button's position is relative to its parent, so it is mapped to the window first.
        // QRect::bottom() is the last row inside the rectangle: with the button's top at 460, the
        // menu may end at 459 at the latest.
        const QPoint buttonTop = options->mapTo(w.window.get(), QPoint(0, 0));
        QVERIFY(popover->geometry().bottom() < buttonTop.y());
        QVERIFY(popover->width() >= 220);
    }

    void optionsCornerOfASecondaryButton()
    {
        QStringList ran;
        auto *button = new GlobalButtonSecondary(
            { .label = QStringLiteral("Customer"),
                .expandWidth = true,
                .moreOptions
                = MoreOptions { { GlobalButtonOptionsItem::edit(QStringLiteral("Change customer"),
                                      [&ran] { ran << "change"; }),
                    GlobalButtonOptionsItem::delete_([&ran] { ran << "remove"; }) } } },
            [&ran] { ran << "body"; });
        OptionsWindow w(button);
        // The width is fixed before the corner is looked up and the body geometry read, so both
        // describe the same 300 pixel button.
        button->setFixedWidth(300);
        auto *corner = findByAccessibleName<KitIconButton>(button, "More");
        QVERIFY(corner);
        const QRectF body = button->contentGeometry().body;
        QCOMPARE(corner->size(), QSize(32, 32));
        // QRect::right() is the last pixel inside, QRectF::right() the edge after it, hence the +
        // 1. With a body ending at 300, the 32 pixel corner covers 265 to 296, leaving 3 pixels
        // free.
        QCOMPARE(corner->geometry().right() + 1, int(body.right()) - 3);
        QCOMPARE(corner->geometry().top(), int(body.top()) + 3);

        QTest::mouseClick(corner, Qt::LeftButton);
        // The corner lies on the button's body, so its click must not also run the body's own
        // action.
        QVERIFY(ran.isEmpty());
        GlobalPopover *popover = w.popover();
        QVERIFY(popover);
        auto *change = findByAccessibleName<GlobalButtonSecondary>(popover, "Change customer");
        QVERIFY(change);
        QVERIFY(!change->args().leftAligned);
        QCOMPARE(QApplication::focusWidget(), change);
        QTest::mouseClick(findByAccessibleName(popover, "Delete"), Qt::LeftButton);
        // Only the chosen entry ran: neither the other entry nor the body action was triggered
        // along the way.
        QCOMPARE(ran, QStringList { "remove" });
        QVERIFY(!w.popover());
    }
};

ZADU_TEST(TestOptionsButtons)
#include "test_options_buttons.moc"
