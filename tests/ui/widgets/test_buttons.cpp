// The button family on real widgets: the factories' captions and keycaps,
// what presses do in each state, the colours and the focus ring as painted,
// where a wide button puts its caption, and keycaps in running text.

#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/cut_caption_tool_tip.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_count_bubble_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/widget_lookup.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <memory>

using ButtonFactory = std::function<GlobalButtonBody *(GlobalButtonBody::Action)>;
// The data tables carry whole factories and argument structs as columns, and QTest stores column
// values through the meta-type system. The macros stand at global scope because they specialise a
// Qt template, so they cannot move into the namespace below.
Q_DECLARE_METATYPE(ButtonFactory)
Q_DECLARE_METATYPE(ButtonArgs)

namespace {
// Expected keycaps are built from this, so one row serves each platform: ctrl + " N" reads "⌘ N"
// on Apple and "Ctrl N" elsewhere.
const QString ctrl = isPlatformApple ? QStringLiteral("⌘") : QStringLiteral("Ctrl");

// A shown, active window holding the given buttons in a row.
struct Window {
    // Owns the buttons too, since adding them to the layout makes them children of this widget.
    // Tests can therefore create buttons with plain new. A counter captured by reference has to be
    // declared before the Window, so that it outlives the button's callback.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // Buttons are laid out in list order, and tests that move the focus with Tab depend on that
    // order.
    explicit Window(const QList<QWidget *> &widgets)
    {
        auto *row = new QHBoxLayout(window.get());
        for (QWidget *w : widgets)
            row->addWidget(w);
        window->resize(900, 200);
        window->show();
        // Keyboard focus exists only in the active window, so hasFocus() and Tab would tell
        // nothing before this has taken effect. Activation can arrive later through the event
        // loop, hence the wait that follows.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
};

// Compares channel by channel and ignores alpha, as blended and painted colours can differ by
// rounding. With the default tolerance a red of 200 matches 202 but not 203.
bool sameColor(const QColor &a, const QColor &b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

// Most cases follow one path: build a button, hand it to a Window that shows and owns it, then
// check what it reports (contentGeometry(), colors(), names) and, where paint matters, the pixels
// it draws. Slots ending in _data fill the table for the slot of the same name, which runs once
// per row. Language and theme are global state, so they are set and put back around the tests.
class TestButtons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Expected captions such as "Confirm" and "Show more" are the English ones. This runs before
    // the data functions, so widgets built inside a table are in English as well.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after every test and every data row, also after a failed one, so a test that switches
    // the theme need not restore it.
    void cleanup() { ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault); }

    void factoriesShowTheBoundKeycap_data()
    {
        QTest::addColumn<ButtonFactory>("make");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("keycap");
        QTest::addColumn<bool>("destructive");
        QTest::newRow("primary submit")
            << ButtonFactory([](auto run) { return GlobalButtonPrimary::submit(run); }) << "Confirm"
            << ctrl + " ⏎" << false;
        // An explicit label replaces the default "Confirm" while the keycap stays the one for
        // submit.
        QTest::newRow("primary submit with its own caption") << ButtonFactory([](auto run) {
            return GlobalButtonPrimary::submit(run, { .label = QStringLiteral("Save") });
        }) << "Save" << ctrl + " ⏎" << false;
        QTest::newRow("primary createNew") << ButtonFactory([](auto run) {
            return GlobalButtonPrimary::createNew(QStringLiteral("New customer"), run);
        }) << "New customer" << ctrl + " N" << false;
        QTest::newRow("secondary closeOrDismiss") << ButtonFactory([](auto run) {
            return GlobalButtonSecondary::closeOrDismiss(QStringLiteral("Cancel"), run);
        }) << "Cancel"
                                                  << "esc" << false;
        QTest::newRow("secondary submit") << ButtonFactory([](auto run) {
            return GlobalButtonSecondary::submit(QStringLiteral("Park"), run);
        }) << "Park" << ctrl + " ⏎" << false;
        // The last argument leaves the modifier out of the keycap, so "⏎" is expected where the
        // row above has ctrl in front.
        QTest::newRow("secondary submit without the activator") << ButtonFactory([](auto run) {
            return GlobalButtonSecondary::submit(QStringLiteral("Next"), run, {}, false);
        }) << "Next"
                                                                << "⏎" << false;
        QTest::newRow("secondary desctructive") << ButtonFactory([](auto run) {
            return GlobalButtonSecondary::desctructive(QStringLiteral("Remove line"), run);
        }) << "Remove line" << ctrl + " X" << true;
        QTest::newRow("text with a hint") << ButtonFactory([](auto run) {
            return GlobalButtonText::withShortcutHint(
                QStringLiteral("Details"), run, ShortcutsHelper::defined().showDetails);
        }) << "Details" << ctrl + " I" << false;
    }
    // The count is taken through the factory's own callback, so a row passes only if caption,
    // keycap and action all belong to the same button.
    void factoriesShowTheBoundKeycap()
    {
        QFETCH(ButtonFactory, make);
        QFETCH(QString, caption);
        QFETCH(QString, keycap);
        QFETCH(bool, destructive);
        int runs = 0;
        Window w({ make([&runs] { ++runs; }) });

        // Finding the button by its caption also proves that the caption is its accessible name.
        auto *button = findByAccessibleName<GlobalButtonBody>(w.window.get(), caption);
        QVERIFY(button);
        QCOMPARE(button->shortcutLabel(), keycap);
        // The keycap is exposed as the description, apart from the name, so assistive tools get
        // both without the name changing.
        QCOMPARE(button->accessibleDescription(), keycap);
        QCOMPARE(button->isDestructive(), destructive);
        const ButtonContentGeometry g = button->contentGeometry();
        QCOMPARE(g.shownCaption, caption);
        QVERIFY(!g.hint.isEmpty());
        // The keycap must begin at or after the caption's right edge, so the two never overlap at
        // natural size.
        QVERIFY(g.hint.left() >= g.caption.right());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(runs, 1);
    }

    // Keys and modifiers travel as plain ints and are turned back into Qt types in the test. The
    // last column is the number of runs expected from one press and release.
    void keysThatPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<int>("runs");
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << false << 1;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << false << 1;
        // Qt marks keypad keys with KeypadModifier, so the button cannot simply demand that no
        // modifier is set. This one has to pass while Control, two rows down, has to be refused.
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
        // A repeat from a held key must not count as a new press, or holding Enter would run the
        // action again and again.
        QTest::newRow("enter held down") << int(Qt::Key_Return) << 0 << true << 0;
        QTest::newRow("ctrl enter is the screen's")
            << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << false << 0;
    }
    void keysThatPress()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(int, runs);
        int ran = 0;
        auto *button
            = new GlobalButtonPrimary({ .label = QStringLiteral("Pay") }, [&ran] { ++ran; });
        Window w({ button });
        button->setFocus();
        const auto mods = Qt::KeyboardModifiers(modifiers);
        // Built by hand because QTest::keyClick cannot mark an event as auto-repeat. Press and
        // release are both sent, so the count holds whichever of the two the button acts on.
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(), autoRepeat);
        QKeyEvent release(QEvent::KeyRelease, key, mods, QString(), autoRepeat);
        QApplication::sendEvent(button, &press);
        QApplication::sendEvent(button, &release);
        QCOMPARE(ran, runs);
    }

    // The idle twin has the same default caption and keycap, which makes its size hint the
    // reference for the working button both before and after the switch.
    void workingIgnoresPressesAndKeepsItsSize()
    {
        int runs = 0;
        auto *working = GlobalButtonPrimary::submit([&runs] { ++runs; }, { .working = true });
        auto *idle = GlobalButtonPrimary::submit([] {}, {});
        Window w({ working, idle });
        QCOMPARE(working->sizeHint(), idle->sizeHint());

        QTest::mouseClick(working, Qt::LeftButton);
        working->setFocus();
        QTest::keyClick(working, Qt::Key_Space);
        QTest::keyClick(working, Qt::Key_Return);
        QCOMPARE(runs, 0);
        // Working differs from disabled here: presses are ignored, but the focus stays, so a
        // keyboard user keeps their place.
        QVERIFY(working->hasFocus());

        // The spinner stands in for the content, in the same size.
        const QImage busy = working->grab().toImage();
        // Leaving the working state must bring back the content without a change of size, or the
        // neighbours in a row would jump. Equal size hints and unequal images together show that
        // only the picture changed.
        working->setWorking(false);
        QCOMPARE(working->sizeHint(), idle->sizeHint());
        QVERIFY(busy != working->grab().toImage());

        // The same click that was ignored above now runs the action, so the earlier zero came from
        // the working state and not from a click that missed.
        QTest::mouseClick(working, Qt::LeftButton);
        QCOMPARE(runs, 1);
    }

    void disabledCannotBePressed()
    {
        int runs = 0;
        auto *button = new GlobalButtonSecondary(
            { .label = QStringLiteral("Refund"), .disabled = true }, [&runs] { ++runs; });
        auto *before = new GlobalButtonSecondary({ .label = QStringLiteral("Before") }, [] {});
        // The enabled button comes first, so Tab from it would land on the disabled one if that
        // accepted focus.
        Window w({ before, button });
        QTest::mouseClick(button, Qt::LeftButton);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(!button->hasFocus());
        // Sent straight to the button, since Tab could not bring the focus there.
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(runs, 0);

        // The caption is drawn in the hint colour, over the body.
        const QImage image = button->grab().toImage();
        const ButtonContentGeometry g = button->contentGeometry();
        // Sampled 4 pixels inside the left edge at mid-height, where no caption is drawn, to get
        // the body colour as actually painted.
        const QColor under
            = image.pixelColor(QPointF(g.body.left() + 4, g.body.center().y()).toPoint());
        const QColor hint = themeColors().hint;
        const double a = hint.alphaF();
        // The hint colour may be translucent, so the expected ink is hint laid over body, channel
        // by channel. With a body channel of 1.0, a hint channel of 0 and an alpha of 0.4, the
        // result is 0.6.
        const QColor ink = QColor::fromRgbF(under.redF() * (1 - a) + hint.redF() * a,
            under.greenF() * (1 - a) + hint.greenF() * a,
            under.blueF() * (1 - a) + hint.blueF() * a);
        // toAlignedRect rounds outwards, so glyph pixels on a fractional edge are still scanned.
        const QRect caption = g.caption.toAlignedRect();
        bool hintInk = false;
        bool primaryInk = false;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops. Antialiased glyph edges give in-between shades, so one pixel of full hint
        // ink is enough, while not a single one may come close to the primary colour.
        for (int y = caption.top(); y <= caption.bottom(); ++y) {
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                hintInk = hintInk || sameColor(c, ink, 4);
                primaryInk = primaryInk || sameColor(c, themeColors().primary, 6);
            }
        }
        QVERIFY(hintInk);
        QVERIFY(!primaryInk);
    }

    // Theme colours are read here and copied into the rows, so expectations follow the active
    // theme. The reds are fixed colours and do not depend on it.
    void colours_data()
    {
        QTest::addColumn<ButtonFactory>("make");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        const ColorTheme &c = themeColors();
        const QColor red = FixedColors::destructiveRed;
        const QColor lightRed = FixedColors::lightRed;
        QTest::newRow("primary") << ButtonFactory([](auto run) {
            return new GlobalButtonPrimary({ .label = QStringLiteral("Pay") }, run);
        }) << c.base << c.primary;
        QTest::newRow("destructive primary is red with white text") << ButtonFactory([](auto run) {
            return new GlobalButtonPrimary(
                { .label = QStringLiteral("Void"), .destructive = true }, run);
        }) << c.base << red;
        QTest::newRow("secondary") << ButtonFactory([](auto run) {
            return new GlobalButtonSecondary({ .label = QStringLiteral("Park") }, run);
        }) << c.primary << c.secondaryButtonBackground();
        QTest::newRow("destructive secondary is red on light red") << ButtonFactory([](auto run) {
            return GlobalButtonSecondary::desctructive(QStringLiteral("Delete"), run);
        }) << red << lightRed;
        // The icon button gets its red from the flag in its arguments, whereas the secondary one
        // above gets it from its factory.
        QTest::newRow("destructive icon is red on light red") << ButtonFactory([](auto run) {
            return new GlobalButtonIcon({ .label = QStringLiteral("Remove"),
                                            .icon = KitIcon::delete_,
                                            .destructive = true },
                run);
        }) << red << lightRed;
        QTest::newRow("outline") << ButtonFactory([](auto run) {
            return new GlobalButtonOutline({ .label = QStringLiteral("Print") }, run);
        }) << c.outlineButtonForeground()
                                 << c.base;
    }
    // Checks the colours twice, as reported by colors() and as painted, so a paint routine that
    // ignores the reported background fails too.
    void colours()
    {
        QFETCH(ButtonFactory, make);
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        GlobalButtonBody *button = make([] {});
        Window w({ button });
        // Compared through rgba() because QColor's own equality also looks at the colour spec and
        // at 16-bit channels, which can differ for colours that look the same.
        QCOMPARE(button->colors().foreground.rgba(), foreground.rgba());
        QCOMPARE(button->colors().background.rgba(), background.rgba());
        // Painted: the body's edge, away from the content, is the background.
        const QRectF body = button->contentGeometry().body;
        QVERIFY(sameColor(pixelAt(button, { body.left() + 4, body.center().y() }), background));
    }

    void partnerLookPrimaryIsDarkOnWhite()
    {
        // Switched before the button is built, so it has this theme from the start. cleanup()
        // returns to the default.
        ThemeController::instance().setSetting(DizevaThemeSetting::vorozorAzovavi);
        auto *button = new GlobalButtonPrimary({ .label = QStringLiteral("Pay") }, [] {});
        Window w({ button });
        QCOMPARE(button->colors().foreground.rgba(), themeColors().primaryDark.rgba());
        QCOMPARE(button->colors().background.rgba(), themeColors().primary.rgba());
    }

    // The ring is looked for one pixel left of the body, so the widget has to keep a margin around
    // its body for the ring to be painted in.
    void focusRingIsDrawnOutsideTheBody()
    {
        auto *first = new GlobalButtonOutline({ .label = QStringLiteral("First") }, [] {});
        auto *second = new GlobalButtonOutline({ .label = QStringLiteral("Second") }, [] {});
        Window w({ first, second });
        // Puts the focus on the neighbour, so the first sample is sure to show the second button
        // without it.
        first->setFocus();
        const QRectF body = second->contentGeometry().body;
        const QPointF ring(body.left() - 1, body.center().y());
        // The wide tolerance of 30 makes this strict: without focus the pixel must be clearly
        // different from the ring colour. The last check uses the default of 2, so with focus it
        // must be nearly identical.
        QVERIFY(!sameColor(pixelAt(second, ring), themeColors().focusedBorder(), 30));
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QVERIFY(sameColor(pixelAt(second, ring), themeColors().focusedBorder()));
    }

    void autofocusTakesTheFocusWhenShown()
    {
        // The autofocus button is placed second, so it cannot owe the focus to being first in the
        // row.
        auto *other = new GlobalButtonSecondary({ .label = QStringLiteral("Other") }, [] {});
        auto *button = GlobalButtonPrimary::submit([] {}, { .autofocus = true });
        Window w({ other, button });
        QVERIFY(button->hasFocus());
    }

    // A caption is centred unless the button is left aligned or has both an icon and a keycap. The
    // rows vary one of these conditions at a time, and "where" names the expected side.
    void wideButtonsPlaceTheCaption_data()
    {
        QTest::addColumn<ButtonArgs>("args");
        QTest::addColumn<QString>("where");
        QTest::newRow("keycap without icon: centred") << ButtonArgs {
            .label = QStringLiteral("Park"), .shortcutLabel = "esc", .expandWidth = true
        } << "centre";
        QTest::newRow("fixed width with keycap: centred") << ButtonArgs {
            .label = QStringLiteral("Park"), .shortcutLabel = "esc", .fixedWidth = 320
        } << "centre";
        QTest::newRow("keycap and icon: at the start") << ButtonArgs { .label
            = QStringLiteral("Park"),
            .icon = KitIcon::add,
            .shortcutLabel = "esc",
            .expandWidth = true } << "start";
        QTest::newRow("left aligned: at the start") << ButtonArgs { .label = QStringLiteral("Park"),
            .leftAligned = true,
            .shortcutLabel = "esc",
            .expandWidth = true } << "start";
        QTest::newRow("no keycap: centred")
            << ButtonArgs { .label = QStringLiteral("Park"), .expandWidth = true } << "centre";
    }
    void wideButtonsPlaceTheCaption()
    {
        QFETCH(ButtonArgs, args);
        QFETCH(QString, where);
        auto *button = new GlobalButtonSecondary(args, [] {});
        Window w({ button });
        const ButtonContentGeometry g = button->contentGeometry();
        // Makes sure there is spare room, as centre and start would be hard to tell apart in a
        // tight body. The 320 button still passes with 2 pixels of focus ring taken off each side:
        // 316.
        QVERIFY(g.body.width() >= 300);
        if (where == u"centre") {
            // One pixel of slack covers an odd remainder when the free space is halved.
            QVERIFY(std::abs(g.caption.center().x() - g.body.center().x()) <= 1);
        } else {
            // 12 is the body's padding and 0.5 allows for rounding. The content's edge is used and
            // not the caption's, since an icon may come before the caption.
            QVERIFY(g.content.left() <= g.body.left() + 12.5);
        }
        // Wherever the caption goes, the keycap stays at the far end. The row without a keycap has
        // no hint to place.
        if (!args.shortcutLabel.isEmpty())
            QVERIFY(g.hint.right() >= g.body.right() - 12.5);
    }

    // The long caption cannot fit in 160 pixels, so it must be cut and marked rather than run into
    // the padding.
    void narrowBodyElidesTheCaption()
    {
        auto *button = new GlobalButtonPrimary(
            { .label = QStringLiteral("Tallenna ja lähetä tilausvahvistus asiakkaalle"),
                .fixedWidth = 160 },
            [] {});
        Window w({ button });
        const ButtonContentGeometry g = button->contentGeometry();
        // U+2026 is the single ellipsis character that Qt's text eliding appends, not three full
        // stops.
        QVERIFY(g.shownCaption.endsWith(QChar(0x2026)));
        QVERIFY(g.caption.right() <= g.body.right() - 12 + 0.5);
    }

    // The invisible keycap that centres a wide button's caption is the
    // first to give way: a caption that fits beside the keycap alone is
    // shown whole, from the start, rather than elided to stay centred.
    void aNarrowWideButtonDropsTheCentringBeforeItElides()
    {
        const QString caption = QStringLiteral("Aseta hinta");
        // An identical button without a fixed width supplies the natural sizes, so the test holds
        // for any font.
        auto *probe = GlobalButtonPrimary::submit([] {}, { .label = caption });
        Window measure({ probe });
        const ButtonContentGeometry natural = probe->contentGeometry();
        // Widths are fractional and fixedWidth is an int, so the sum is rounded up below. With a
        // caption of 80.4 and a keycap of 40 the button becomes 121 + 10 + 24 + 4 + 4 = 163 wide.
        // A balancing second keycap would need 40 more, and only 4 are to spare.
        const double fits = natural.caption.width() + natural.hint.width();

        // Room for the caption, the gap and the keycap, the padding and the
        // focus ring, and 4 to spare; short of a second keycap.
        auto *button = GlobalButtonPrimary::submit([] {},
            { .label = caption, .fixedWidth = int(std::ceil(fits)) + 10 + 2 * 12 + 2 * 2 + 4 });
        Window w({ button });
        const ButtonContentGeometry g = button->contentGeometry();
        QCOMPARE(g.shownCaption, caption);
        // An empty rectangle means that the balancing keycap was given up. The caption is then
        // whole and ends before the visible keycap.
        QVERIFY(g.hiddenHint.isEmpty());
        QVERIFY(g.caption.right() <= g.hint.left());
    }

    void suffixFollowsTheCaption()
    {
        auto *bubble = new GlobalCountBubbleWidget(1200);
        auto *button = new GlobalButtonSecondary(
            { .label = QStringLiteral("Orders"), .suffixWidget = bubble }, [] {});
        Window w({ button });
        // The button adopts the suffix, so the bubble's geometry is in the button's coordinates
        // and can be compared with the caption's rectangle below.
        QCOMPARE(bubble->parentWidget(), button);
        QCOMPARE(bubble->accessibleName(), QStringLiteral("999+"));
        QVERIFY(bubble->geometry().left() >= button->contentGeometry().caption.right() + 7);
        QVERIFY(bubble->width() > bubble->height());
        // The suffix is a child widget with its own painting, so drawing a spinner in the button
        // does not cover it; it has to be hidden.
        button->setWorking(true);
        QVERIFY(!bubble->isVisible());
    }

    // The factories are called while the table is filled, so each row carries a live widget
    // without a parent.
    void hintTexts_data()
    {
        QTest::addColumn<GlobalShortcutHintTextWidget *>("hint");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("keycap");
        QTest::newRow("add") << GlobalShortcutHintTextWidget::add() << "Add" << ctrl + " ⏎";
        QTest::newRow("close") << GlobalShortcutHintTextWidget::close() << "Close"
                               << "esc";
        QTest::newRow("goBack") << GlobalShortcutHintTextWidget::goBack() << "Return"
                                << "esc";
        QTest::newRow("mark") << GlobalShortcutHintTextWidget::mark() << "Mark"
                              << "space";
        QTest::newRow("markAll") << GlobalShortcutHintTextWidget::markAll() << "Mark all"
                                 << ctrl + " A";
        QTest::newRow("showMore") << GlobalShortcutHintTextWidget::showMore() << "Show more"
                                  << ctrl + " I";
        QTest::newRow("destructive")
            << GlobalShortcutHintTextWidget::destructive(QStringLiteral("Remove")) << "Remove"
            << ctrl + " X";
    }
    void hintTexts()
    {
        QFETCH(GlobalShortcutHintTextWidget *, hint);
        QFETCH(QString, description);
        QFETCH(QString, keycap);
        // The row's widget is taken over here and freed when the row ends, even if a check fails.
        std::unique_ptr<QWidget> owner(hint);
        QCOMPARE(hint->description(), description);
        QCOMPARE(hint->label(), keycap);
        // Description and keycap are joined by a space, as in "Mark space" or "Close esc".
        QCOMPARE(hint->accessibleName(), description + " " + keycap);
        QCOMPARE(hint->keycapColor().rgba(), themeColors().backgroundShortcuts().rgba());
    }

    // What a screen reader announces: the caption; without one the caller's
    // tooltip, then the icon's name in the icon table; a name of its own
    // wins over all of them.
    void accessibleNameComesFromCaptionTooltipOrIcon_data()
    {
        QTest::addColumn<ButtonArgs>("args");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("name");
        QTest::newRow("caption") << ButtonArgs { .label = QStringLiteral("Save"),
            .icon = KitIcon::done }
                                 << QStringLiteral("Stores the note") << "Save";
        QTest::newRow("icon alone, with a tooltip")
            << ButtonArgs { .icon = KitIcon::print } << QStringLiteral("Print receipt")
            << "Print receipt";
        QTest::newRow("icon alone: its name in the icon table")
            << ButtonArgs { .icon = KitIcon::moreVert } << QString() << "more vert";
        QTest::newRow("a name of its own over the caption")
            << ButtonArgs { .label = QStringLiteral("Sale"),
                   .icon = KitIcon::list,
                   .accessibleName = QStringLiteral("Menu") }
            << QString() << "Menu";
    }
    void accessibleNameComesFromCaptionTooltipOrIcon()
    {
        QFETCH(ButtonArgs, args);
        QFETCH(QString, tooltip);
        QFETCH(QString, name);
        // Built without a parent or a window, so the name has to be right before the button is
        // ever shown.
        GlobalButtonIcon button(args, [] {});
        // Tooltips are set after construction, as callers do.
        button.setToolTip(tooltip);
        // The tooltip came after the constructor, so a name settled once at construction would
        // fail the tooltip row. The rows with an empty tooltip check that setting one does not
        // wipe out the icon's name or the explicit name.
        QCOMPARE(button.accessibleName(), name);
    }

    // Walks through the fallbacks on one live button: icon name, then caption, then tooltip once
    // the caption is gone. The name has to be worked out anew after each change.
    void accessibleNameFollowsANewCaption()
    {
        GlobalButtonSecondary button({ .icon = KitIcon::list }, [] {});
        QCOMPARE(button.accessibleName(), QStringLiteral("list"));
        button.setLabel(QStringLiteral("Orders"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Orders"));
        button.setLabel(QString());
        button.setToolTip(QStringLiteral("Order list"));
        QCOMPARE(button.accessibleName(), QStringLiteral("Order list"));
    }

    void customHintTakesItsColour()
    {
        const QColor amber = FixedColors::amber;
        std::unique_ptr<GlobalShortcutHintTextWidget> hint(GlobalShortcutHintTextWidget::custom(
            ShortcutsHelper::custom(Qt::Key_F2, false), QStringLiteral("Price"), amber));
        // No layout sizes this widget, so it gets its size hint here; the keycap's rectangle and
        // the sampled pixel need a real size.
        hint->resize(hint->sizeHint());
        QCOMPARE(hint->label(), QStringLiteral("F2"));
        QCOMPARE(hint->textColor().rgba(), amber.rgba());
        QColor box = amber;
        // The box takes the text's colour at one fifth opacity.
        box.setAlphaF(0.2);
        QCOMPARE(hint->keycapColor().rgba(), box.rgba());
        // The box is painted in it over the window, beside the keycap's text.
        const QRectF keycap = hint->keycapRect();
        const QColor under = hint->palette().color(QPalette::Window);
        const QColor painted = pixelAt(hint.get(), { keycap.left() + 1, keycap.center().y() });
        // The expected pixel is 80 percent window and 20 percent amber. A window channel of 1.0
        // and an amber channel of 0.5 give 0.8 + 0.1 = 0.9.
        const QColor blend = QColor::fromRgbF(under.redF() * 0.8 + amber.redF() * 0.2,
            under.greenF() * 0.8 + amber.greenF() * 0.2, under.blueF() * 0.8 + amber.blueF() * 0.2);
        QVERIFY2(sameColor(painted, blend, 3), qPrintable(painted.name() + " " + blend.name()));
    }

    // A button too narrow for its caption reads it whole as its tooltip
    // while the caption is cut, and has none once it is wide enough again.
    void aCutCaptionReadsWholeAsTheTooltipWhileCut()
    {
        const QString caption = QStringLiteral("Opprett e-post til leverandør");
        QWidget holder;
        holder.resize(600, 100);
        auto *button = new GlobalButtonSecondary(
            { .label = caption, .expandWidth = true }, [] {}, &holder);
        // The tooltip comes from this helper, so it has to be attached before the resizes that
        // should update it.
        showsCutCaptionAsToolTip(button);
        holder.show();
        const int height = button->sizeHint().height();
        // The holder has no layout, so the button keeps exactly the width given here and
        // expandWidth does not interfere.
        button->resize(500, height);
        QCOMPARE(button->contentGeometry().shownCaption, caption);
        QCOMPARE(button->toolTip(), QString());

        button->resize(120, height);
        QVERIFY(button->contentGeometry().shownCaption != caption);
        QCOMPARE(button->toolTip(), caption);
        // A caption that is cut but readable as a tooltip must not be reported as a layout fault.
        QCOMPARE(layoutFaults(&holder), QStringList());

        button->resize(500, height);
        QCOMPARE(button->toolTip(), QString());
    }
};

// A Q_OBJECT class defined in a source file needs its generated moc code included after the class,
// so the include stays last.
ZADU_TEST(TestButtons)
#include "test_buttons.moc"
