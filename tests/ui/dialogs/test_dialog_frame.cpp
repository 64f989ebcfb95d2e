// The dialog frame on real windows: which close attempts close it without a
// result, which run the dialog's own close action, which are refused; the
// widths it takes; the header of each kind; and that an awaited dialog
// whose window goes away still completes.

#include "contrast.h"
#include "dialog_driver.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/keys/loading_overlay_notifier.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/widget_lookup.h"

#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace dialogs;

// Opens the plain dialog frame over a real window and checks how it closes, how it is sized, how
// it shows the window under it and how its header looks. Most closing and veil tests start
// openFrame() through the driver, wait for the shown dialog, act on it, and then end it so that
// the awaited answer completes. Sizing rules and headers are checked on static functions or on
// dialogs built directly. The veil tests compare pixels with veilDifference() and catch repaints
// with RepaintedArea. Each row gets a fresh window, while language, theme and loading state are
// shared by the process and have to be set back.
enum class CloseAttempt { escape, f1, closeButton, windowClose };
// These types are columns of the data tables. GlobalDialogArgs is among them, so a row can carry a
// whole set of arguments and hand out a copy.
Q_DECLARE_METATYPE(CloseAttempt)
Q_DECLARE_METATYPE(GlobalDialogArgs)
Q_DECLARE_METATYPE(GlobalDialogType)

namespace {
// The text doubles as the accessible name, so that findByAccessibleName() can find the label
// again. It has no parent yet; the dialog or box it is given to places it.
QWidget *text(const QString &content)
{
    auto *label = new QLabel(content);
    label->setAccessibleName(content);
    return label;
}

// Assumes that the dialog already has the keyboard, since the two key attempts go to the focused
// widget and not to `dialog`.
void attempt(CloseAttempt how, GlobalDialog *dialog)
{
    switch (how) {
    case CloseAttempt::escape:
        press(Qt::Key_Escape);
        break;
    case CloseAttempt::f1:
        press(Qt::Key_F1);
        break;
    case CloseAttempt::closeButton: {
        auto *button = findByAccessibleName<QWidget>(dialog, t().close());
        // A failing check returns from this helper alone, so the caller goes on to its own checks
        // of what happened.
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case CloseAttempt::windowClose:
        closeWindow(dialog);
        break;
    }
}

// What the widgets of a dialog's window repaint, in the window's
// coordinates, until the marker widget paints (left out of the area).
class RepaintedArea : public QObject {
public:
    // The filter sits on the application and not on the window, because a filter on the window
    // would not see the paint events of its child widgets.
    RepaintedArea(QWidget *window, QWidget *marker)
        : m_window(window)
        , m_marker(marker)
    {
        qApp->installEventFilter(this);
    }
    // Ends the recording with the scope, so that two recorders used one after the other do not
    // overlap.
    ~RepaintedArea() override { qApp->removeEventFilter(this); }

    // The union of what was painted, without the marker's own rectangle. It stops growing once the
    // marker has painted.
    QRegion area;
    // Class names of the widgets that painted, kept for the failure message. A widget that paints
    // twice is listed twice.
    QStringList painters;
    bool markerPainted = false;

protected:
    // Returns false on every path: the events are watched, never held back, so the widgets paint
    // as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // The window under the dialog repaints too when a part of it changes. Comparing window()
        // keeps those events out, and paints after the marker's belong to a later change.
        if (event->type() != QEvent::Paint || !widget || widget->window() != m_window
            || markerPainted)
            return false;
        if (widget == m_marker) {
            markerPainted = true;
            return false;
        }
        // A paint region is in the widget's own coordinates. Moved by the widget's place in the
        // window, (0,0 10x10) of a widget at (250,300) becomes (250,300 10x10), which can be
        // compared with the panel and the part.
        const QRegion region = static_cast<QPaintEvent *>(event)->region().translated(
            widget->mapTo(m_window, QPoint(0, 0)));
        // The marker is a direct child of the dialog window, so its geometry is already in window
        // coordinates. What the dialog repaints beneath it is caused by the test and not by the
        // change under test.
        const QRegion outside = region.subtracted(m_marker->geometry());
        if (!outside.isEmpty()) {
            area += outside;
            painters << QLatin1String(widget->metaObject()->className());
        }
        return false;
    }

private:
    // Neither pointer is owned, and both widgets have to outlive the recorder.
    QWidget *m_window;
    QWidget *m_marker;
};

// A window's content that shows its look: the look's background under
// stripes of many colours, so that a part of a veil taken from the wrong
// place, or not taken again, shows.
class LookPattern : public QWidget {
public:
    explicit LookPattern(QWidget *parent)
        : QWidget(parent)
    {
        // The widget repaints itself when the theme changes, so the window really shows the new
        // look. With `this` as context the connection ends with the widget.
        connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
            [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), themeColors().background);
        // The hue differs from stripe to stripe: x = 0 gives 0, x = 37 gives 259, x = 74 gives 518
        // % 360 = 158. So a copy that is off by exactly one stripe still does not match.
        for (int x = 0; x < width(); x += 37)
            painter.fillRect(x, 0, 5, height(), QColor::fromHsv((x * 7) % 360, 200, 220));
        for (int y = 0; y < height(); y += 29)
            painter.fillRect(0, y, width(), 3, QColor::fromHsv((y * 11) % 360, 180, 160));
    }
};

// Where the dialog window shows its veil otherwise than the window under
// it veiled whole would show: beside the panel, and at the panel's corner
// pixels, which its rounded corners leave to the veil. Empty where it
// shows the same.
QString veilDifference(GlobalDialog *dialog, QWidget *window)
{
    // grab() draws the window and its child widgets but not the dialog, which is a window of its
    // own. That gives the plain view to lay the veil over.
    QImage expected = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&expected);
        // The expected picture is made in one piece from the window as it is now. A veil that the
        // dialog put together from older or partly refreshed pieces shows as a difference.
        painter.fillRect(expected.rect(), GlobalDialog::veilColor());
    }
    const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Besides being a difference worth reporting, unequal sizes would make the loop below read
    // pixels outside the expected image.
    if (shown.size() != expected.size())
        return QStringLiteral("a window of %1 by %2 over one of %3 by %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    const QRect panel = dialog->panelGeometry();
    // Just the outermost pixel of each corner is compared. Pixels further in may lie on the curve
    // and be a mix of panel and veil, which matches neither.
    const QList<QPoint> corners { panel.topLeft(), panel.topRight(), panel.bottomLeft(),
        panel.bottomRight() };
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint at(x, y);
            if (panel.contains(at) && !corners.contains(at))
                continue;
            // The comparison is exact, without a tolerance, and stops at the first difference.
            // Both colours are reported as eight hexadecimal digits, alpha first.
            if (shown.pixel(at) != expected.pixel(at))
                return QStringLiteral("at %1,%2: %3 where the window shows %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(at), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(at), 8, 16, QLatin1Char('0'));
        }
    }
    // An empty text means no difference. Comparing this text with QString(), where a bool would
    // do, puts the place and the colours into the failure message.
    return {};
}

// A plain frame whose open() answers an int when its content says so.
QCoro::Task<std::optional<int>> openFrame(QWidget *context, GlobalDialogArgs args)
{
    // `args` is taken by value, so it belongs to the coroutine and can be moved into the dialog.
    // The context becomes the dialog's parent, which is why deleting the window deletes the dialog
    // too.
    auto *dialog = new GlobalDialog(std::move(args), context);
    // The answer is what closeWith() was given, such as 7, or empty when the dialog closed without
    // a result.
    co_return co_await GlobalDialog::awaitResult<int>(dialog);
}
} // namespace

class TestDialogFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(1000, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        LoadingOverlayNotifier::instance().setLoading(false);
        m_window.reset();
        // The look tests change the theme, which is shared by the process. Setting it back here
        // also works after a row that failed halfway.
        ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
    }

    void closeAttemptsFollowTheClosingRules_data()
    {
        QTest::addColumn<CloseAttempt>("how");
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("withOnClose");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("onCloseRuns");
        const struct {
            const char *name;
            CloseAttempt how;
        } attempts[] = { { "Esc", CloseAttempt::escape }, { "F1", CloseAttempt::f1 },
            { "close button", CloseAttempt::closeButton },
            { "window close", CloseAttempt::windowClose } };
        // Two rows for each of the four attempts. For a closable dialog, having an onClose decides
        // between closing without a result and running the action once.
        for (const auto &a : attempts) {
            QTest::addRow("%s closes a closable dialog without a result", a.name)
                << a.how << true << false << true << 0;
            // An onClose takes the place of closing: the frame runs it and stays open, and closing
            // is then up to the action.
            QTest::addRow("%s runs onClose and leaves the dialog open", a.name)
                << a.how << true << true << false << 1;
        }
        // A dialog that is not closable has no close button to click.
        QTest::addRow("Esc is ignored when not closable")
            << CloseAttempt::escape << false << false << false << 0;
        QTest::addRow("F1 is ignored when not closable")
            << CloseAttempt::f1 << false << false << false << 0;
        // This row does have an onClose, and it is expected to run 0 times: not being closable is
        // decided before the action is considered.
        QTest::addRow("window close is ignored when not closable")
            << CloseAttempt::windowClose << false << true << false << 0;
    }
    void closeAttemptsFollowTheClosingRules()
    {
        QFETCH(CloseAttempt, how);
        QFETCH(bool, closable);
        QFETCH(bool, withOnClose);
        QFETCH(bool, closes);
        QFETCH(int, onCloseRuns);

        int runs = 0;
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.closable = closable;
        if (withOnClose)
            args.onClose = [&runs] { ++runs; };
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);

        attempt(how, dialog);
        // Lets a queued close take effect first. Otherwise the check that the dialog is still open
        // could pass too early.
        QCoreApplication::processEvents();
        QCOMPARE(runs, onCloseRuns);
        if (closes) {
            QTRY_VERIFY(answer->done);
            QCOMPARE(answer->value, std::nullopt);
        } else {
            QVERIFY(!answer->done);
            QVERIFY(dialog && dialog->isVisible());
            // Shows that a refused attempt left the waiting task whole: a later answer still
            // arrives with its value. It also ends the dialog before `runs` goes out of scope.
            dialog->closeWith(7);
            QTRY_VERIFY(answer->done);
            QCOMPARE(answer->value, std::optional<int>(7));
        }
    }

    void notClosableShowsNoCloseButton()
    {
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.closable = false;
        args.content = text(QStringLiteral("Body"));
        GlobalDialog dialog(std::move(args), m_window.get());
        // The search uses the same name by which attempt() finds the button in a closable dialog,
        // so finding nothing here means that there is no button.
        QVERIFY(!findByAccessibleName<QWidget>(&dialog, t().close()));
    }

    void escapeDoesNothingUnderTheLoadingOverlay()
    {
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        // Set only after the dialog has opened and has the keyboard, so that the keys are known to
        // reach it.
        LoadingOverlayNotifier::instance().setLoading(true);
        press(Qt::Key_Escape);
        press(Qt::Key_F1);
        QCoreApplication::processEvents();
        QVERIFY(!answer->done);
        LoadingOverlayNotifier::instance().setLoading(false);
        // The same key now closes the dialog. That shows it was the loading state that held the
        // earlier presses back, and not a key that went astray.
        press(Qt::Key_Escape);
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::nullopt);
    }

    void awaitingEndsWhenTheCallersWindowGoesAway()
    {
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        QVERIFY(shownDialog<GlobalDialog>());
        // Deletes the dialog as a child of the window, with no close attempt made. The awaited
        // task must still complete, or the flow behind it would stay suspended. cleanup() later
        // resets a pointer that is already empty, which does nothing.
        m_window.reset();
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value, std::nullopt);
    }

    // The room of 952 is what a window 1000 wide leaves between two insets of 24. The content
    // widths of 120 and 730 lie on either side of the default 500.
    void widthFollowsTheSizeRules_data()
    {
        QTest::addColumn<GlobalDialogArgs>("args");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("contentWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("neither width nor flags: 500") << GlobalDialogArgs {} << 952 << 120 << 500;
        QTest::newRow("a fixed width") << GlobalDialogArgs { .width = 640 } << 952 << 120 << 640;
        QTest::newRow("full width: all the room")
            << GlobalDialogArgs { .fullWidth = true } << 952 << 120 << 952;
        // The default is the lower bound for an intrinsic width: content of 120 still gives 500,
        // and content of 730 in the next row gives 730.
        QTest::newRow("intrinsic, narrow content: 500")
            << GlobalDialogArgs { .intrinsicWidth = true } << 952 << 120 << 500;
        QTest::newRow("intrinsic, wide content widens it")
            << GlobalDialogArgs { .intrinsicWidth = true } << 952 << 730 << 730;
        // A given width comes before the content's: 420 is kept although the content would like
        // 730.
        QTest::newRow("intrinsic gives way to a width")
            << GlobalDialogArgs { .width = 420, .intrinsicWidth = true } << 952 << 730 << 420;
    }
    void widthFollowsTheSizeRules()
    {
        QFETCH(GlobalDialogArgs, args);
        QFETCH(int, room);
        QFETCH(int, contentWidth);
        QFETCH(int, width);
        // The rule is a static function of the arguments and two numbers, so it is checked without
        // showing a dialog.
        QCOMPARE(GlobalDialog::effectiveWidth(args, room, contentWidth), width);
    }

    void insetKeepsNoBottomMarginWhileTheKeyboardIsUp_data()
    {
        QTest::addColumn<GlobalDialogArgs>("args");
        QTest::addColumn<bool>("keyboardUp");
        QTest::addColumn<QMargins>("inset");
        QTest::newRow("default") << GlobalDialogArgs {} << false << QMargins(24, 24, 24, 24);
        QTest::newRow("default, keyboard up")
            << GlobalDialogArgs {} << true << QMargins(24, 24, 24, 0);
        QTest::newRow("large") << GlobalDialogArgs { .largeInset = true } << false
                               << QMargins(48, 48, 48, 48);
        // A padding given by the caller follows the same rule as the default: just the bottom
        // goes, from 8 to 0, and the other three sides stay as given.
        QTest::newRow("given, keyboard up") << GlobalDialogArgs { .insetPadding
            = QMargins(5, 6, 7, 8) } << true << QMargins(5, 6, 7, 0);
    }
    void insetKeepsNoBottomMarginWhileTheKeyboardIsUp()
    {
        QFETCH(GlobalDialogArgs, args);
        QFETCH(bool, keyboardUp);
        QFETCH(QMargins, inset);
        QCOMPARE(GlobalDialog::effectiveInset(args, keyboardUp), inset);
    }

    void shownDialogTakesItsWidthOverTheWindow()
    {
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.fullWidth = true;
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        // Two default insets of 24 are taken off: 1000 - 48 = 952.
        QCOMPARE(dialog->panelGeometry().width(), m_window->width() - 48);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // No system title bar over the kit's header: the dialog is a frameless
    // window-modal window over its caller's window, veiling all of it, with
    // the 500-wide panel centred on it and its corners rounded.
    void shownDialogIsARoundedPanelOverItsVeiledWindow()
    {
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The dialog's window is as large as the window under it, and the panel is just a part of
        // it. So sizes and centring are checked on panelGeometry() and not on the dialog.
        QCOMPARE(dialog->geometry(), m_window->geometry());
        const QRect panel = dialog->panelGeometry();
        QCOMPARE(panel.width(), GlobalDialog::kDefaultWidth);
        // QRect::center() rounds to whole pixels, so sizes of which one is odd and one even can
        // differ by one and still be centred.
        QVERIFY(std::abs(panel.center().x() - dialog->rect().center().x()) <= 1);
        QVERIFY(std::abs(panel.center().y() - dialog->rect().center().y()) <= 1);
        QCOMPARE(dialog->borderRadius(), GlobalDialog::kDefaultRadius);

        // The window behind shows darkened, painted by the dialog window
        // itself: opaque everywhere, so it looks the same where no
        // compositor draws see-through windows (Xvfb, kiosk tills).
        QImage veiled = m_window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        {
            QPainter painter(&veiled);
            painter.fillRect(veiled.rect(), GlobalDialog::veilColor());
        }
        const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // One point beside the panel and the panel's own corner pixel, which is cut away by the
        // rounding. Both must show the darkened window, at full opacity.
        for (const QPoint at : { QPoint(2, 2), panel.topLeft() }) {
            QCOMPARE(qAlpha(shown.pixel(at)), 255);
            // Grey values may differ by 2, which leaves room for rounding when the veil is
            // blended. veilDifference() is stricter and compares exactly.
            QVERIFY2(std::abs(qGray(shown.pixel(at)) - qGray(veiled.pixel(at))) <= 2,
                qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
        }
        QCOMPARE(qAlpha(shown.pixel(panel.center())), 255);
        // The counter-check: six pixels in from the corner the panel itself must be showing.
        // Without it, a dialog that painted nothing but veil would pass the checks above.
        QVERIFY(std::abs(qGray(shown.pixel(panel.topLeft() + QPoint(6, 6)))
                    - qGray(veiled.pixel(panel.topLeft() + QPoint(6, 6))))
            > 2);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    void veilFollowsItsWindow()
    {
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        // Place and size change in one call, so the dialog has to follow both.
        m_window->setGeometry(
            QRect(m_window->geometry().topLeft() + QPoint(30, 20), QSize(1200, 700)));
        QTRY_COMPARE(dialog->geometry(), m_window->geometry());
        // Half of the new width of 1200: the panel is centred again in the resized window and does
        // not keep its old place.
        QVERIFY(std::abs(dialog->panelGeometry().center().x() - 600) <= 1);
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // The veil the dialog window shows is the window under it, darkened,
    // as a whole copy of that window showed it: beside the panel and in its
    // corners' cut-outs, when it opens and after the window under it
    // changed (a part of it, its place, its size, its look) or the panel
    // shrank and uncovered more of it. Only what can show is kept: nothing
    // of the panel's inside, which on a full-size dialog is nearly all.
    void theVeilShowsTheWindowUnderItAsItStands_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("change");
        // Three sizes by seven changes, less the one skipped, make 20 rows. "none" checks the veil
        // as it is when the dialog opens.
        for (const QString &size : { u"small"_qs, u"wide"_qs, u"full"_qs }) {
            for (const QString &change : { u"none"_qs, u"part"_qs, u"move"_qs, u"resize"_qs,
                     u"shrink"_qs, u"look"_qs, u"language"_qs }) {
                if (change == u"shrink"_qs && size == u"full"_qs)
                    continue; // a full-height panel does not shrink
                QTest::newRow(qPrintable(size + u", "_qs + change)) << size << change;
            }
        }
    }
    void theVeilShowsTheWindowUnderItAsItStands()
    {
        QFETCH(QString, size);
        QFETCH(QString, change);
        // Laid out as a window is: its layout hears of a new size after the
        // dialog's filter on the window does.
        auto *column = new QVBoxLayout(m_window.get());
        column->setContentsMargins(0, 0, 0, 0);
        auto *pattern = new LookPattern(m_window.get());
        column->addWidget(pattern);
        auto *part = new QLabel(QStringLiteral("09:05:03"), m_window.get());
        // Placed by hand and not by the layout, at the very top: it ends at y = 22, above a panel
        // that starts at an inset of 24. So the veil shows it even beside the full-size panel.
        part->setGeometry(4, 4, 80, 18);
        part->show();
        part->raise();
        // The layout must have given the pattern its size before the dialog opens, or the late
        // resize would be one more change besides the one under test.
        QTRY_COMPARE(pattern->geometry(), m_window->rect());
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.fullWidth = size != u"small"_qs;
        args.fullHeight = size == u"full"_qs;
        // The list holds the same word 24 or 6 times, one to a line. The 24 lines make a tall
        // panel, so the "shrink" row uncovers a large area.
        auto *body = new QLabel(QStringList(size == u"wide"_qs ? 24 : 6, u"Line"_qs).join(u'\n'));
        args.content = body;
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        // The veil has to be right before the change, so that a difference found further down
        // comes from the change and not from opening.
        QTRY_COMPARE(veilDifference(dialog, m_window.get()), QString());
        const int radius = int(std::ceil(dialog->borderRadius()));
        // Pulled in by the radius on each side, the rectangle lies clear of the rounded corners,
        // so none of it can ever show the veil. Kept backdrop reaching into it would be kept for
        // nothing.
        QVERIFY(!dialog->backdropArea().intersects(
            dialog->panelGeometry().adjusted(radius, radius, -radius, -radius)));

        if (change == u"part"_qs) {
            part->setText(QStringLiteral("09:05:04"));
            // Just this row tells the dialog about the change. In the other rows it has to notice
            // by itself that the window moved, was resized, or took on a new look or language.
            GlobalDialog::backdropPartChanged(part);
        } else if (change == u"move"_qs) {
            m_window->move(m_window->pos() + QPoint(30, 20));
            QTRY_COMPARE(dialog->geometry(), m_window->geometry());
        } else if (change == u"resize"_qs) {
            m_window->resize(1200, 700);
            QTRY_COMPARE(dialog->geometry(), m_window->geometry());
        } else if (change == u"shrink"_qs) {
            const QRect before = dialog->panelGeometry();
            // Less text makes the panel lower. The strips above and below it were covered until
            // now, so the veil needs parts of the window that it did not have to keep before.
            body->setText(QStringLiteral("Line"));
            QTRY_VERIFY(dialog->panelGeometry().height() < before.height());
        } else if (change == u"look"_qs) {
            ThemeController::instance().setSetting(DizevaThemeSetting::vorozorAzovavi);
        } else if (change == u"language"_qs) {
            // The window writes its texts anew in the new language, as
            // every screen does; the veil showed the old ones.
            connect(&Localization::instance(), &Localization::languageChanged, part,
                [part] { part->setText(t().week()); });
            // Setting the language sends languageChanged, on which the label rewrites its text. No
            // backdropPartChanged() call goes with it.
            Localization::instance().setLanguageCode(QStringLiteral("fi"));
        }
        // The check below returns from the function when it fails, and cleanup() does not touch
        // the language. The guard sets it back on either way out.
        const auto language
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        // Each try grabs both windows anew, so a veil that is refreshed some turns of the event
        // loop later still passes.
        QTRY_COMPARE(veilDifference(dialog, m_window.get()), QString());
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // A part of the window behind that changes (the app bar's clock each
    // second) repaints its own rectangle of the veil where the veil shows,
    // the corner it lies under, and nothing of the panel's widgets.
    void aChangedPartRepaintsOnlyWhereTheVeilShowsIt_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("beside the panel") << u"beside"_qs;
        QTest::newRow("under the panel") << u"under"_qs;
        QTest::newRow("under the panel's corner") << u"corner"_qs;
    }
    void aChangedPartRepaintsOnlyWhereTheVeilShowsIt()
    {
        QFETCH(QString, where);
        auto *part = new QLabel(QStringLiteral("09:05:03"), m_window.get());
        // At 20,20 with a width of 80 the part ends well to the left of the panel, which is 500
        // wide and centred in a window of 1000. This is the "beside" row's place.
        part->setGeometry(20, 20, 80, 24);
        part->show();
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        // Several labels fill the panel, so that a repaint reaching into it would be caught with
        // the widgets' class names.
        for (int i = 0; i < 8; ++i)
            column->addWidget(text(QStringLiteral("Line %1").arg(i)));
        args.content = body;
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        const QRect panel = dialog->panelGeometry();
        const int radius = int(std::ceil(dialog->borderRadius()));
        // With a radius of 0 the corner square would be empty, and the "corner" row would no
        // longer check the cut-out.
        QVERIFY(radius > 0);
        QRegion allowed;
        if (where == u"beside"_qs) {
            allowed = part->geometry();
        } else if (where == u"under"_qs) {
            // The part starts at the panel's centre and is just 80 by 24, so the panel covers it.
            // `allowed` stays empty: its change must repaint nothing.
            part->move(panel.center());
        } else {
            part->move(panel.topLeft() - QPoint(10, 10));
            // The part reaches 10 pixels out of the panel at the top and the left, and the other
            // 70 by 14 lie under it. Allowed are the strip outside and, of the covered piece, just
            // what falls into the corner's square.
            allowed = QRegion(part->geometry()).subtracted(panel)
                + QRegion(QRect(panel.topLeft(), QSize(radius, radius)))
                      .intersected(part->geometry());
        }
        // A one-pixel widget on the veil marks the repaint that follows the
        // change: once it has painted, so has everything the change made dirty.
        auto *marker = new QWidget(dialog);
        // The marker is the dialog's newest child and so the topmost one, and Qt paints children
        // from the bottom up. That is why its paint comes last in a round.
        marker->setGeometry(0, 0, 1, 1);
        marker->show();
        // Becoming active can itself repaint widgets, such as the one with the focus, so it has to
        // be over before the recording starts.
        QTRY_VERIFY(dialog->isActiveWindow());
        {
            // What the dialog's opening still had to paint comes first.
            RepaintedArea settled(dialog, marker);
            marker->update();
            // update() just asks for a paint, which comes later from the event loop. Waiting for
            // it empties what was pending, and the recorder then ends with its scope.
            QTRY_VERIFY(settled.markerPainted);
        }

        RepaintedArea painted(dialog, marker);
        part->setText(QStringLiteral("09:05:04"));
        GlobalDialog::backdropPartChanged(part);
        // Asked for after the change, so the marker cannot paint in a round that came before it.
        marker->update();
        QTRY_VERIFY(painted.markerPainted);
        QVERIFY2(painted.area.subtracted(allowed).isEmpty(),
            qPrintable(QStringLiteral("painted %1 outside, by %2")
                           .arg(painted.area.subtracted(allowed).boundingRect().width())
                           .arg(painted.painters.join(u", "))));
        // The check above would also pass if nothing were painted at all. This one asks for a
        // repaint wherever the veil shows the part, and for none where the panel hides it.
        QCOMPARE(painted.area.isEmpty(), allowed.isEmpty());
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // A content area of a set height (the customer card's 680) over a window
    // lower than it needs (the program's least height, 720) gives up what
    // the window cannot hold, the panel inside the window with its header;
    // the set height comes back when the window grows again.
    void aSetHeightGivesWayToALowWindow_data()
    {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<bool>("whole");
        QTest::newRow("a window of 1000") << 1000 << true;
        // Two insets of 24 leave 720 - 48 = 672, less than the 680 asked for even before the
        // header is counted, so the content must become lower.
        QTest::newRow("a window of 720") << 720 << false;
        QTest::newRow("a window of 560") << 560 << false;
    }
    void aSetHeightGivesWayToALowWindow()
    {
        QFETCH(int, windowHeight);
        QFETCH(bool, whole);
        // Resized before the dialog opens, so the height has to give way at opening and not just
        // on a later resize.
        m_window->resize(1280, windowHeight);
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.height = 680;
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->height(), windowHeight);
        QTRY_VERIFY(dialog->rect().contains(dialog->panelGeometry()));
        QWidget *content = dialog->contentArea();
        // The content area's geometry is relative to its own parent. It is mapped into the dialog
        // so that it can be compared with the panel.
        const QRect inDialog(content->mapTo(dialog, QPoint()), content->size());
        QVERIFY(dialog->panelGeometry().contains(inDialog));
        // Compares two truths: 680 exactly in the high window, and anything but 680 in the low
        // ones. How much is given up is left to the checks above.
        QCOMPARE(content->height() == 680, whole);
        m_window->resize(1280, 1000);
        // The given height is still remembered after it gave way, so the same open dialog returns
        // to it once there is room.
        QTRY_COMPARE(dialog->contentArea()->height(), 680);
        QVERIFY(dialog->rect().contains(dialog->panelGeometry()));
        dialog->closeWithoutResult();
        QTRY_VERIFY(answer->done);
    }

    // A tap on the veil is a tap outside the dialog: it closes only a
    // dismissible dialog without a close action of its own, runs that
    // action where there is one, and a tap inside the panel is no tap outside.
    void veilTapFollowsTheClosingRules_data()
    {
        QTest::addColumn<bool>("closable");
        QTest::addColumn<bool>("withOnClose");
        QTest::addColumn<bool>("barrierDismissible");
        QTest::addColumn<bool>("onThePanel");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("onCloseRuns");
        QTest::newRow("closes a dismissible dialog") << true << false << true << false << true << 0;
        QTest::newRow("runs onClose and stays") << true << true << true << false << false << 1;
        // Both other conditions would allow a reaction here, but not being closable comes first:
        // the dialog neither closes nor runs its action.
        QTest::newRow("ignored when not closable") << false << true << true << false << false << 0;
        QTest::newRow("ignored when the veil is not dismissible")
            << true << false << false << false << false << 0;
        QTest::newRow("a tap on the panel is not outside")
            << true << false << true << true << false << 0;
    }
    void veilTapFollowsTheClosingRules()
    {
        QFETCH(bool, closable);
        QFETCH(bool, withOnClose);
        QFETCH(bool, barrierDismissible);
        QFETCH(bool, onThePanel);
        QFETCH(bool, closes);
        QFETCH(int, onCloseRuns);

        int runs = 0;
        GlobalDialogArgs args;
        args.title = QStringLiteral("Frame");
        args.closable = closable;
        args.barrierDismissible = barrierDismissible;
        if (withOnClose)
            args.onClose = [&runs] { ++runs; };
        args.content = text(QStringLiteral("Body"));
        auto answer = start<int>(openFrame(m_window.get(), std::move(args)));
        const QPointer<GlobalDialog> dialog = shownDialog<GlobalDialog>();
        QVERIFY(dialog);
        const QRect panel = dialog->panelGeometry();
        // On the panel, the tap lands 3 pixels above its lower edge. Outside, it lands halfway
        // between the window's corner and the panel's: a panel starting at x = 250 gives x = 125.
        const QPoint where = onThePanel ? QPoint(panel.center().x(), panel.bottom() - 3)
                                        : QPoint(panel.left() / 2, panel.top() / 2);
        // The click is sent to the dialog window itself in both cases, so the dialog has to tell
        // from the position whether it was inside the panel.
        QTest::mouseClick(dialog, Qt::LeftButton, {}, where);
        QCoreApplication::processEvents();
        QCOMPARE(runs, onCloseRuns);
        if (closes) {
            QTRY_VERIFY(answer->done);
            QCOMPARE(answer->value, std::nullopt);
        } else {
            QVERIFY(!answer->done);
            QVERIFY(dialog && dialog->isVisible());
            dialog->closeWithoutResult();
            QTRY_VERIFY(answer->done);
        }
    }

    void headerOfEachKind_data()
    {
        QTest::addColumn<GlobalDialogType>("type");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<bool>("icon");
        const ColorTheme &c = themeColors();
        // For this kind and for "info" the expected background comes from the same helper the
        // theme offers, so these rows check that the header paints it. The warning row spells out
        // both colours.
        QTest::newRow("regular") << GlobalDialogType::regular
                                 << GlobalDialogTypeX::headerBackgroundColor(
                                        GlobalDialogType::regular, c)
                                 << c.headerForegroundHigh() << false;
        QTest::newRow("info") << GlobalDialogType::info
                              << GlobalDialogTypeX::headerBackgroundColor(GlobalDialogType::info, c)
                              << c.headerForegroundMedium() << true;
        QTest::newRow("warning: light amber, dark amber")
            << GlobalDialogType::warning << QColor::fromRgba(0xFFF7E8D3)
            << QColor::fromRgba(0xFF8F6600) << true;
    }
    void headerOfEachKind()
    {
        QFETCH(GlobalDialogType, type);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        QFETCH(bool, icon);
        GlobalDialog dialog({ .title = QStringLiteral("Frame"),
                                .type = type,
                                .content = text(QStringLiteral("Body")) },
            m_window.get());
        // The dialog is not shown in this test, so it is given a size by hand for the header to be
        // painted at.
        dialog.resize(500, 200);
        auto *header = qobject_cast<GlobalModalHeaderWidget *>(dialog.headerWidget());
        QVERIFY(header);
        QCOMPARE(header->foreground(), foreground);
        // Reads a painted pixel where the check above asks the header for a property, so a
        // background that is set but not drawn is noticed.
        QCOMPARE(pixelAt(header, QPointF(2, 2)), background);
        QCOMPARE(header->icon() != nullptr, icon);
        QVERIFY(!header->titleLabel()->wordWrap());
    }

    // In the partner look the body is dark blue: a header in its white
    // primary colour was a light strip over it.
    void theHeaderBelongsToTheBodyInBothLooks_data()
    {
        QTest::addColumn<bool>("partner");
        QTest::newRow("default look") << false;
        QTest::newRow("partner look") << true;
    }
    void theHeaderBelongsToTheBodyInBothLooks()
    {
        QFETCH(bool, partner);
        // Set before the dialog is built, so the header takes its colours from this look from the
        // start. cleanup() sets the default again.
        ThemeController::instance().setSetting(
            partner ? DizevaThemeSetting::vorozorAzovavi : DizevaThemeSetting::zaduDefault);
        GlobalDialog dialog(
            { .title = QStringLiteral("Frame"), .content = text(QStringLiteral("Body")) },
            m_window.get());
        auto *header = qobject_cast<GlobalModalHeaderWidget *>(dialog.headerWidget());
        QVERIFY(header);
        const QColor body = themeColors().background;
        // A luminance of 0.2 divides dark from light. The body decides the side and the header has
        // to be on the same one; the two colours need not be equal.
        const bool darkBody = testing::relativeLuminance(body) < 0.2;
        QCOMPARE(testing::relativeLuminance(header->background()) < 0.2, darkBody);
        // Matching the body is not enough, as the title must also stand out from its own header,
        // by a contrast ratio of at least 4.5.
        QVERIFY(testing::contrastRatio(header->foreground(), header->background()) >= 4.5);
    }

    void longSubtitleIsCutAfterTwoLines()
    {
        // 24 characters twelve times make 288, meant to be far more than two lines of the default
        // panel can hold.
        const QString subtitle = QStringLiteral("A subtitle that goes on ").repeated(12);
        GlobalDialog dialog({ .title = QStringLiteral("Frame"),
                                .subtitle = subtitle,
                                .content = text(QStringLiteral("Body")) },
            m_window.get());
        // show() then lays the dialog out as usual without putting a window on the screen. Where
        // the text is cut depends on the width that the layout gives the label.
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        auto *header = qobject_cast<GlobalModalHeaderWidget *>(dialog.headerWidget());
        QVERIFY(header && header->subtitleLabel());
        const QString shown = header->subtitleLabel()->text();
        // The cut text holds its own line break, so one newline means exactly two lines.
        QCOMPARE(shown.count(u'\n'), 1);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // Just the visible text is shortened. The accessible name keeps the whole subtitle, so a
        // screen reader still gets all of it.
        QCOMPARE(header->subtitleLabel()->accessibleName(), subtitle);
    }

    // A title longer than the header ends in an ellipsis on its one line
    // instead of being cut off mid-word.
    void longTitleEndsInAnEllipsis()
    {
        const QString title
            = QStringLiteral("Jokin meni vikaan. Yritä myöhemmin uudelleen ").repeated(3);
        GlobalDialog dialog({ .title = title,
                                .type = GlobalDialogType::warning,
                                .content = text(QStringLiteral("Body")) },
            m_window.get());
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.show();
        auto *header = qobject_cast<GlobalModalHeaderWidget *>(dialog.headerWidget());
        QVERIFY(header);
        const QString shown = header->titleLabel()->text();
        QVERIFY(!shown.contains(u'\n'));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QCOMPARE(header->titleLabel()->accessibleName(), title);
        const QFontMetrics metrics(header->titleLabel()->font());
        // An ellipsis alone does not prove that the text fits. Measured in the label's own font,
        // the shortened title must be no wider than the space inside the label, or its end would
        // still be cut off.
        QVERIFY(metrics.horizontalAdvance(shown) <= header->titleLabel()->contentsRect().width());
    }

    void headerBoxHasNoDividerAfterItsLastCell()
    {
        GlobalDialogHeaderBox box({ { 1, text(QStringLiteral("A")) },
            { 2, text(QStringLiteral("B")) }, { 1, text(QStringLiteral("C")) } });
        // Dividers stand between cells: three cells have two.
        QCOMPARE(box.dividers().size(), 2);
        box.resize(600, 60);
        // Showing the box runs its layout, and the positions compared below mean nothing before
        // that.
        box.show();
        // The last divider ends to the left of cell C, so it is the one between B and C and does
        // not close the row.
        QVERIFY(box.dividers().last()->geometry().right()
            < findByAccessibleName<QWidget>(&box, QStringLiteral("C"))->geometry().left());
        QVERIFY(!box.continueButton());
    }

private:
    // The window under the dialogs, made anew for each row. One test deletes it early on purpose,
    // so it may already be empty when cleanup() runs.
    std::unique_ptr<QWidget> m_window;
};

ZADU_TEST(TestDialogFrame)
#include "test_dialog_frame.moc"
