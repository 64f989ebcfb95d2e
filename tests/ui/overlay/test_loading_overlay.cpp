// The loading overlay: one overlay however many requests overlap, counted
// the way the screens call it; under it no shortcut binding, no key and no
// click reaches the window or a dialog open over it; and the boxes that
// follow a component.

#include "../dialogs/dialog_driver.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "test_registry.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/files/file_open_dialog.h"
#include "ui/files/host_file_save_dialog.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/loading_overlay_notifier.h"
#include "ui/overlay/global_floating_box.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/pdf/pdf_printing.h"
#include "ui/widgets/global_button.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <memory>

using namespace dialogs;

namespace {
// An operation on the overlay: "show:A", "show", "hide".
using Steps = QStringList;

// Carries out one step of a table row. "show:A" gives mid(5), which is "A"; any word that is
// neither "hide" nor starts with "show:" counts as a show without text, a misspelt one too.
void run(GlobalLoadingOverlayWidgetState &state, const QString &step)
{
    if (step == u"hide")
        state.hide();
    else if (step.startsWith(u"show:"))
        state.show(step.mid(5));
    else
        state.show();
}

// The host's dialogs as a flow awaits them while the overlay shows.
QCoro::Task<std::optional<QString>> savedThroughHost()
{
    // The host object is a local of the coroutine, so it lives in the coroutine's frame and
    // outlasts the wait for the user's answer.
    HostFileSaveDialog host;
    co_return co_await host.save({ .bytes = QByteArrayLiteral("%PDF-1.4 order"),
        .baseName = QStringLiteral("order-1001"),
        .extension = QStringLiteral("pdf"),
        .fileType = SaveFileType::pdf });
}

QCoro::Task<std::optional<bool>> printedThroughHost(QWidget *parent)
{
    // The printer is handed to the dialog by name and must exist until the answer is there; as a
    // local of the coroutine it does.
    QPrinter printer;
    HostPrintDialog host;
    co_return co_await host.choose(printer, parent);
}

QCoro::Task<std::optional<QStringList>> pickedThroughHost()
{
    HostFileOpenDialog host;
    auto picked = co_await host.pick({ .extensions = { QStringLiteral("png") } });
    // Cancelled comes back as an empty list, so the answer shows it came.
    co_return picked.value_or(QStringList {});
}

// The application's window: a page with a field, a button and bindings,
// inside the one overlay.
struct Root {
    // Owns the whole widget tree. The raw pointers below become children of this window through
    // the layouts and die with it, so nothing else may delete them.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    GlobalLoadingOverlayWidget *overlay = nullptr;
    QLineEdit *field = new QLineEdit;
    GlobalButtonPrimary *button = nullptr;
    // Raised by callbacks that capture this, so a Root has to stay where it was built: after a
    // move they would still write to the old object.
    int printed = 0, submitted = 0, pressed = 0;

    Root()
    {
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        field->setAccessibleName(QStringLiteral("Field"));
        column->addWidget(field);
        button
            = new GlobalButtonPrimary({ .label = QStringLiteral("Save") }, [this] { ++pressed; });
        column->addWidget(button);
        // The wrappers nest from the inside out: page, form shortcuts, print binding, overlay,
        // window. The overlay encloses both sets of bindings, which lets the tests check that it
        // silences them.
        auto *bound = new GlobalFormShortcuts(page, { .onSubmit = [this] { ++submitted; } });
        auto *printing = new GlobalCallbackShortcuts(bound,
            ShortcutsHelper::createBindings(
                { ShortcutsHelper::defined().print.bind([this] { ++printed; }) }));
        overlay = new GlobalLoadingOverlayWidget(printing);
        (new QVBoxLayout(window.get()))->addWidget(overlay);
        window->resize(800, 600);
    }
    // Waits for the window to be active and not merely exposed, because keyboard focus and key
    // presses depend on the active window.
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }
};
} // namespace

class TestLoadingOverlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    // Runs after every test function and every data row. The notifier is one shared instance, so
    // an overlay left showing would leak into the next test; tests that show one therefore hide it
    // before they end.
    void cleanup() { QCOMPARE(LoadingOverlayNotifier::instance().isLoading(), false); }

    void onlyAShowOnAHiddenOverlayCounts_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("showing");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // The first show sets the text to A and the count to 1. The second finds the overlay
        // showing and changes neither, so B is dropped.
        QTest::newRow("show A, show B: A shows")
            << Steps { "show:A", "show:B" } << true << "A" << 1;
        // Shows are not stacked: two shows followed by one hide end at count 0, not 1.
        QTest::newRow("show A, show B, one hide removes it")
            << Steps { "show:A", "show:B", "hide" } << false << "" << 0;
        // The count must stop at 0; if it went to -2 here, the next show would not bring it to 1.
        QTest::newRow("surplus hides do nothing")
            << Steps { "show:A", "hide", "hide", "hide" } << false << "" << 0;
        QTest::newRow("a hide on a hidden overlay, then a show still works")
            << Steps { "hide", "show:B" } << true << "B" << 1;
        // A show without text after a removal must give an empty text, so the earlier A may not
        // linger.
        QTest::newRow("shown again after it was removed")
            << Steps { "show:A", "hide", "show" } << true << "" << 1;
    }
    void onlyAShowOnAHiddenOverlayCounts()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, showing);
        QFETCH(QString, text);
        QFETCH(int, count);
        Root root;
        GlobalLoadingOverlayWidgetState &state = GlobalLoadingOverlayWidget::of(root.field);
        // Compares addresses: the state found from a widget deep in the page must be the overlay's
        // own object, not a copy.
        QCOMPARE(&state, &root.overlay->state());
        for (const QString &step : steps)
            run(state, step);
        // The state, its loading flag and the shared notifier are three views of one fact and must
        // agree after every sequence.
        QCOMPARE(state.isShowing(), showing);
        QCOMPARE(state.isLoading(), showing);
        QCOMPARE(LoadingOverlayNotifier::instance().isLoading(), showing);
        QCOMPARE(state.text(), text);
        QCOMPARE(state.showCount(), count);
        QCOMPARE(root.overlay->veils().size(), showing ? 1 : 0);
        // Needed for the rows that end with the overlay showing, as cleanup() checks the notifier.
        // For the others it is one more surplus hide.
        state.hide();
    }

    void aLoadingWidgetStaysLoadingAndLeavesTheKeysAlone()
    {
        GlobalLoadingWidget loading;
        // The hide comes first on purpose: had it worked, the show after it would set the text and
        // raise the count, and the checks below would notice.
        loading.state().hide();
        loading.state().show(QStringLiteral("ignored"));
        QVERIFY(loading.state().isShowing());
        QCOMPARE(loading.state().showCount(), 0);
        QCOMPARE(loading.state().text(), QString());
        // The widget loads without telling the notifier, so a page that merely contains it keeps
        // its shortcuts.
        QVERIFY(!LoadingOverlayNotifier::instance().isLoading());
    }

    void twoOverlappingRequestsShowOneOverlay()
    {
        Root root;
        QVERIFY(root.show());
        auto &state = GlobalLoadingOverlayWidget::of(root.button);
        state.show(QStringLiteral("Saving"));
        state.show(QStringLiteral("Loading"));
        // Searches the whole window, so a second indicator placed anywhere outside the veil would
        // be found as well.
        QCOMPARE(root.window->findChildren<GlobalWorkingWidget *>().size(), 1);
        QCOMPARE(root.overlay->veils().size(), 1);
        QVERIFY(root.overlay->veils().first()->isVisible());
        state.hide();
        // No event loop runs between the hide and this check, so the indicator has to leave the
        // widget tree during hide() itself.
        QVERIFY(root.window->findChildren<GlobalWorkingWidget *>().isEmpty());
    }

    void nothingReachesTheWindowUnderIt()
    {
        Root root;
        QVERIFY(root.show());
        // With the focus on the button, Return and Space would press it if the overlay let them
        // through; without it the zero below would prove little.
        root.button->setFocus();
        QTRY_VERIFY(root.button->hasFocus());
        auto &state = GlobalLoadingOverlayWidget::of(root.button);
        state.show();

        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_Return, Qt::ControlModifier);
        press(Qt::Key_Return);
        press(Qt::Key_Space);
        // A click where the button is lands on the veil.
        QTest::mouseClick(root.window->windowHandle(), Qt::LeftButton, {},
            root.button->mapTo(root.window.get(), root.button->rect().center()));
        // The keys are sent straight to the field, so the veil's position on top is not enough to
        // stop them: the overlay has to hold back key events addressed to a widget under it.
        root.field->setFocus();
        QTest::keyClicks(root.field, QStringLiteral("ab"));
        QCOMPARE(root.printed, 0);
        QCOMPARE(root.submitted, 0);
        QCOMPARE(root.pressed, 0);
        QCOMPARE(root.field->text(), QString());

        // The counterpart of the checks above: with the overlay gone the same kinds of input
        // arrive exactly once. This shows that the zeros came from the overlay and not from
        // bindings that were never connected.
        state.hide();
        press(Qt::Key_P, Qt::ControlModifier);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(root.field, QStringLiteral("ab"));
        QTest::mouseClick(root.button, Qt::LeftButton);
        QCOMPARE(root.printed, 1);
        QCOMPARE(root.submitted, 1);
        QCOMPARE(root.pressed, 1);
        QCOMPARE(root.field->text(), QStringLiteral("ab"));
    }

    void anOpenDialogIsCoveredAndEscDoesNotCloseIt()
    {
        Root root;
        QVERIFY(root.show());
        auto answer
            = start<bool>(GlobalConfirmDialog::open(root.button, GlobalConfirmDialogType::confirm));
        // A QPointer turns null when the dialog is deleted, so a dialog that closed by mistake
        // does not leave a dangling pointer here.
        QPointer<GlobalConfirmDialog> dialog = shownDialog<GlobalConfirmDialog>();
        QVERIFY(dialog);
        // Asked from inside the dialog, the lookup must still lead to the main window's overlay,
        // whose veils are counted next.
        auto &state = GlobalLoadingOverlayWidget::of(dialog);
        state.show();
        // One veil covers the window and one the dialog that was already open when the overlay
        // came up.
        QCOMPARE(root.overlay->veils().size(), 2);
        press(Qt::Key_Escape);
        press(Qt::Key_Return, Qt::ControlModifier);
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
            dialog->confirmButton()->mapTo(dialog, dialog->confirmButton()->rect().center()));
        // An answer may be delivered through the event queue. Handling the pending events first
        // gives a wrongly accepted key or click the chance to show up before the check.
        QCoreApplication::processEvents();
        QVERIFY(!answer->done);

        state.hide();
        // The same key that was swallowed above now closes the dialog, and Esc answers false, not
        // an empty optional.
        press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::optional<bool>(false));
    }

    // The host's save dialog opened under the overlay and took no click and
    // no key: the program had to be killed. A window opened while the
    // overlay shows stands above it and takes its keys.
    void aHostDialogOpenedUnderTheOverlayTakesItsKeys_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("save: a typed name and Enter") << "save";
        QTest::newRow("print: Esc") << "print";
        QTest::newRow("file open: Esc") << "open";
    }
    void aHostDialogOpenedUnderTheOverlayTakesItsKeys()
    {
        QFETCH(QString, host);
        Root root;
        QVERIFY(root.show());
        auto &state = GlobalLoadingOverlayWidget::of(root.button);
        state.show();
        // The folder and the file saved in it are removed when this object goes out of scope.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("typed.pdf"));
        // Exactly one of the three is set, depending on the row; the others stay null, and the
        // branch after Esc tells print from open by that.
        std::shared_ptr<Answer<QString>> saved;
        std::shared_ptr<Answer<bool>> printed;
        std::shared_ptr<Answer<QStringList>> picked;
        if (host == u"save")
            saved = start<QString>(savedThroughHost());
        else if (host == u"print")
            printed = start<bool>(printedThroughHost(root.window.get()));
        else
            picked = start<QStringList>(pickedThroughHost());
        QDialog *dialog = shownDialog<QDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog != root.window.get());
        // The veil is looked up by its object name, so renaming it in the overlay would make this
        // check pass without testing anything.
        QVERIFY(!dialog->findChild<QWidget *>(QStringLiteral("loadingVeil")));
        // Still one veil, that of the main window. A dialog opened before the overlay gets its
        // own, as the test above shows with 2; one opened afterwards does not.
        QCOMPARE(root.overlay->veils().size(), 1);
        if (host == u"save") {
            // This is the object name of the name field inside Qt's own file dialog. A native
            // dialog of the platform has no such child, so the row depends on the Qt version of
            // the dialog being used.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus();
            // Selects the suggested name so that the typed path replaces it instead of being added
            // to it.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
            QTRY_VERIFY(saved->done);
            QCOMPARE(saved->value, std::optional<QString>(path));
            QVERIFY(QFile::exists(path));
        } else {
            // Esc goes to the widget that has the focus, as it would for a user. The dialog stands
            // in when nothing has it, since a key click needs a widget to go to.
            QTest::keyClick(
                QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
            if (printed) {
                QTRY_VERIFY(printed->done);
                QCOMPARE(printed->value, std::optional<bool>(false));
            } else {
                QTRY_VERIFY(picked->done);
                QCOMPARE(picked->value, std::optional<QStringList>(QStringList {}));
            }
        }
        // The window under it still takes nothing.
        root.field->setFocus();
        // Checked after the host dialog has closed: its opening and closing must not have lifted
        // the overlay from the main window.
        QTest::keyClicks(root.field, QStringLiteral("ab"));
        QCOMPARE(root.field->text(), QString());
        state.hide();
    }

    void floatingBoxGoesAboveWhenLittleRoomIsLeftBelow_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        // Counted from the component's top: a negative offset lies above it, and one equal to the
        // height puts the box directly beneath.
        QTest::addColumn<int>("offset");
        // A screen 1000 high and a component 48 high.
        QTest::newRow("20 above the bottom edge: 40 above its top") << 1000 - 48 - 20 << 48 << -40;
        // The top is 852, and 852 + 48 = 900 leaves 100 free below, so the offset is the height,
        // 48. In the row above the top is 932, 20 are free, and the offset is -40.
        QTest::newRow("100 above the bottom edge: directly beneath") << 1000 - 48 - 100 << 48 << 48;
        // The limit itself: the top is 912, and 1000 - 912 - 48 = 40. Exactly 40 still counts as
        // enough room, so the comparison must be a strict "less than 40".
        QTest::newRow("exactly 40 free below: beneath") << 1000 - 48 - 40 << 48 << 48;
    }
    void floatingBoxGoesAboveWhenLittleRoomIsLeftBelow()
    {
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(int, offset);
        QCOMPARE(floatingBoxOffset(top, height, 1000), offset);
    }

    void fieldErrorBoxIsAsWideAsItsField()
    {
        QWidget window;
        window.resize(600, 400);
        auto *field = new QLineEdit(&window);
        field->setGeometry(20, 20, 240, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = globalFieldErrorOverlayEntry(
            field, QStringLiteral("A message far longer than the field it belongs to, wrapped"));
        box->show();
        // The box is inset by 2 pixels on both sides: the field spans 20 to 260, the box 22 to
        // 258, which is 236 wide.
        QCOMPARE(box->width(), 240 - 4);
        QCOMPARE(box->x(), 22);
        // More than two line heights means that the message was wrapped and not cut off at the
        // width of the field.
        QVERIFY(box->height() > 2 * box->fontMetrics().height());
        // Hiding the field alone must hide the box, which otherwise would float over a place where
        // no field is.
        field->hide();
        QVERIFY(!box->isVisible());
    }

    // The box is as tall as its message needs at the field's width, whether
    // it wraps there or not: a message a little longer than one line at that
    // width was given the height of one line at its natural width.
    void fieldErrorBoxShowsEveryLineOfItsMessage_data()
    {
        QTest::addColumn<int>("fieldWidth");
        QTest::addColumn<QString>("message");
        const QString shortOne = QStringLiteral("Required");
        const QString twoWords = QStringLiteral("Product code unknown here");
        const QString longOne
            = QStringLiteral("A message far longer than the field it belongs to, wrapped");
        // Four widths by three messages give twelve rows, from a word in a wide field to a
        // sentence in a narrow one, so both wrapped and unwrapped boxes are measured.
        for (const int width : { 90, 160, 240, 420 }) {
            QTest::addRow("%d wide, one word", width) << width << shortOne;
            QTest::addRow("%d wide, a few words", width) << width << twoWords;
            QTest::addRow("%d wide, a sentence", width) << width << longOne;
        }
    }
    void fieldErrorBoxShowsEveryLineOfItsMessage()
    {
        QFETCH(int, fieldWidth);
        QFETCH(QString, message);
        QWidget window;
        window.resize(600, 400);
        auto *field = new QLineEdit(&window);
        field->setGeometry(20, 20, fieldWidth, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = globalFieldErrorOverlayEntry(field, message);
        box->show();
        // Collects the faults as text, and joining them puts the whole list in the failure message
        // instead of a bare "not empty".
        const QStringList faults = layoutFaults(box);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        auto *label = box->findChild<QLabel *>();
        QVERIFY(label);
        // heightForWidth() gives the height the wrapped text needs at the width the label really
        // got; a smaller label would cut off its last line.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    void popoverAnswersItsValueOrNothingOnAPressOutside()
    {
        QWidget window;
        window.resize(600, 400);
        auto *anchor = new QLabel(QStringLiteral("Anchor"), &window);
        anchor->move(40, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Keeps the close callback that the popover hands to its builder. The builder captures by
        // reference, so this variable has to outlive the call.
        std::function<void(int)> chooser;
        auto chosen
            = start<int>(showGlobalPopover<int>(anchor, [&](std::function<void(int)> close) {
                  chooser = close;
                  return new QLabel(QStringLiteral("Body"));
              }));
        // Checked with no wait in between: the builder must have run by the time start() returns.
        // It also guards the next line, as calling an empty std::function throws.
        QVERIFY(chooser);
        chooser(4);
        QTRY_VERIFY(chosen->done);
        QCOMPARE(chosen->value, std::optional<int>(4));

        auto dismissed = start<int>(showGlobalPopover<int>(
            anchor, [](auto) { return new QLabel(QStringLiteral("Body")); }));
        // The point is 10 pixels inside the far corner of the 600 by 400 window, well away from
        // the anchor at (40, 40), so the press counts as outside.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(590, 390));
        QTRY_VERIFY(dismissed->done);
        // A dismissal gives an empty optional, which callers can tell from any chosen value, 0
        // included.
        QCOMPARE(dismissed->value, std::nullopt);
    }

    void copyTooltipsNameTheElementInLowerCase()
    {
        // Without a name the message stands alone, with no trailing space.
        QCOMPARE(pressToCopyTooltipText(), t().clickToCopyTooltipMessage());
        // The name is lowered as a whole and joined with one space, so "Order Number" adds " order
        // number". Abbreviations get no exception: "EAN" becomes "ean" below.
        QCOMPARE(pressToCopyTooltipText(QStringLiteral("Order Number")),
            t().clickToCopyTooltipMessage() + QStringLiteral(" order number"));
        QCOMPARE(longPressToCopyTooltipText(QStringLiteral("EAN")),
            t().longPressToCopyTooltipMessage() + QStringLiteral(" ean"));
    }
};

ZADU_TEST(TestLoadingOverlay)
#include "test_loading_overlay.moc"
