#include "look_for_test.h"
#include "test_registry.h"
#include "ui/display/animations.h"
#include "ui/tabs/bottom_nav_bar_tab_widget.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

// What lies over the focused tab's bar in its window.
enum class Over { bar, halfTheBar, window };

// The tabs of the keyboard sale screen's bottom bar: arrows move between
// them, the focused one shows its pulsing bar, and a rebuild with the
// autofocus flag takes the focus.
class TestBottomNavTab : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        pressed.clear();
        window = std::make_unique<QWidget>();
        auto *row = new QHBoxLayout(window.get());
        before = new QLineEdit(window.get());
        before->setObjectName(u"before"_qs);
        row->addWidget(before);
        for (int i = 0; i < 3; ++i) {
            const QString label = QStringLiteral("Tab %1").arg(i + 1);
            tabs[i] = new BottomNavBarTabWidget(
                { .autofocus = i == 0, .label = label }, [this, label] { pressed << label; },
                window.get());
            row->addWidget(tabs[i]);
        }
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void theFirstTabTakesTheFocusAndShowsTheBar()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        QVERIFY(tabs[0]->indicator()->isVisible());
        QVERIFY(!tabs[1]->indicator()->isVisible());
        QCOMPARE(tabs[0]->size(), QSize(136, 50));
    }

    void arrowsMoveBetweenTabsOneAtATime()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        QTest::keyClick(tabs[0], Qt::Key_Right);
        QVERIFY(tabs[1]->hasFocus());
        QVERIFY(tabs[1]->indicator()->isVisible());
        QVERIFY(!tabs[0]->indicator()->isVisible());
        // A held key's repeats are not presses.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(tabs[1], &repeat);
        QVERIFY(tabs[1]->hasFocus());
        QTest::keyClick(tabs[1], Qt::Key_Left);
        QTest::keyClick(tabs[0], Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void enterRunsTheTabsAction()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        QTest::keyClick(tabs[0], Qt::Key_Right);
        QTest::keyClick(tabs[1], Qt::Key_Return);
        QCOMPARE(pressed, QStringList { u"Tab 2"_qs });
        QTest::mouseClick(tabs[2], Qt::LeftButton);
        QCOMPARE(pressed, (QStringList { u"Tab 2"_qs, u"Tab 3"_qs }));
    }

    void settingTheAutofocusFlagFocusesTheTab()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        tabs[0]->setAutofocus(false);
        tabs[2]->setAutofocus(true);
        QVERIFY(tabs[2]->hasFocus());
        QVERIFY(tabs[2]->hasFocusShown());
    }

    void theIndicatorPulsesWhileShown()
    {
        const bool animations = KitAnimations::enabled();
        KitAnimations::setEnabled(true);
        QTRY_VERIFY(tabs[0]->hasFocus());
        tabs[0]->indicator()->hide();
        tabs[0]->indicator()->show();
        QVERIFY(tabs[0]->indicator()->isRunning());
        QTest::keyClick(tabs[0], Qt::Key_Right);
        QVERIFY(!tabs[0]->indicator()->isRunning());
        QVERIFY(tabs[1]->indicator()->isRunning());
        KitAnimations::setEnabled(animations);
    }

    // A frame of the pulse repaints the bar's own strip: the tab and the
    // window behind it stay as they are, though the bar pulses on.
    void aFrameOfThePulseRepaintsTheBarAlone()
    {
        const bool animations = KitAnimations::enabled();
        KitAnimations::setEnabled(true);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        bar->hide();
        bar->show();
        QVERIFY(bar->isRunning());
        PaintCount paints(window.get());
        // The focus's own repaint of the tab comes before the first frame.
        QTRY_VERIFY(paints.of(bar) >= 1);
        paints.clear();
        OpacityTrace trace(bar);
        const qreal from = bar->opacity();
        QTRY_VERIFY(trace.values.size() >= 3);
        QVERIFY(bar->opacity() != from);
        QCOMPARE(paints.others(bar), QStringList());
        KitAnimations::setEnabled(animations);
    }

    // The pulse fades out and back in without a jump: each painted frame is
    // a small step from the one before, down to nearly nothing and up
    // again to nearly full, and it goes on after the first round.
    void thePulseFadesOutAndBackInSmoothly()
    {
        const bool animations = KitAnimations::enabled();
        KitAnimations::setEnabled(true);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        bar->hide();
        bar->show();
        OpacityTrace trace(bar);
        const auto roundTrips = [&trace] {
            // Falls below 0.1, rises above 0.9, falls below 0.1 again.
            int stage = 0;
            for (const qreal value : trace.values) {
                if ((stage % 2 == 0 && value < 0.1) || (stage % 2 == 1 && value > 0.9))
                    ++stage;
            }
            return stage >= 3;
        };
        QTRY_VERIFY_WITH_TIMEOUT(roundTrips(), 10000);
        for (qsizetype i = 1; i < trace.values.size(); ++i) {
            const qreal step = std::abs(trace.values.at(i) - trace.values.at(i - 1));
            QVERIFY2(step < 0.35,
                qPrintable(QStringLiteral("from %1 to %2")
                               .arg(trace.values.at(i - 1))
                               .arg(trace.values.at(i))));
        }
        KitAnimations::setEnabled(animations);
    }

    // The bar paints the tab's face under it itself, as the tab behind a
    // see-through bar showed it.
    // The label and what follows it (the till's status dot) stand clear of
    // the focus bar along the tile's bottom, centred on the tile.
    void theLabelAndItsDotKeepClearOfTheBar()
    {
        auto *dot = new QWidget;
        dot->setFixedSize(16, 16);
        BottomNavBarTabWidget tab({ .autofocus = true, .label = u"Kasse"_qs, .trailing = dot }, {});
        tab.show();
        QVERIFY(tab.indicator()->isVisible());
        const QRect bar = tab.indicator()->geometry();
        QCOMPARE(bar.bottom(), tab.rect().bottom());
        const auto *label = tab.findChild<QLabel *>();
        QVERIFY(label);
        for (const QWidget *part :
            { static_cast<const QWidget *>(label), static_cast<const QWidget *>(dot) }) {
            QVERIFY2(!part->geometry().intersects(bar), part->metaObject()->className());
            QVERIFY(std::abs(part->geometry().center().y() - tab.rect().center().y()) <= 1);
        }
    }

    void theBarLooksAsOverItsTab()
    {
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        QTRY_VERIFY(bar->isVisible());
        const QRgb want = shadeOverTab(bar->opacity()).rgb();
        const QImage shown = tabs[0]->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint inBar = bar->geometry().center();
        const QRgb got = shown.pixel(inBar);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        QVERIFY2(near(qRed(got), qRed(want)) && near(qGreen(got), qGreen(want))
                && near(qBlue(got), qBlue(want)),
            qPrintable(QStringLiteral("%1 for %2").arg(got, 0, 16).arg(want, 0, 16)));
    }

    // The pulse paces its frames by how far its bar's colour moves: each
    // frame moves it by about one of a channel's 255 steps, so no frame
    // repeats a shade, and never more than 10 frames a second, each a
    // flush and a round trip to an X server on a page that rests all day;
    // the frames fall on the pulse's turning points. A look switched while
    // the bar shows paces it anew.
    void thePulseShowsEachShadeOnce_data() { testing::addLookRows(); }
    void thePulseShowsEachShadeOnce()
    {
        QFETCH(DizevaThemeSetting, look);
        const bool animations = KitAnimations::enabled();
        KitAnimations::setEnabled(true);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        // Shown in the other look, then switched while shown: the other
        // look's pace must not stay.
        const testing::LookForTest before(look == DizevaThemeSetting::zaduDefault
                ? DizevaThemeSetting::vorozorAzovavi
                : DizevaThemeSetting::zaduDefault);
        bar->hide();
        bar->show();
        QVERIFY(bar->isRunning());
        const testing::LookForTest shown(look);
        const QColor full = shadeOverTab(1.0);
        const QColor none = shadeOverTab(0.0);
        const int steps = std::max({ std::abs(full.red() - none.red()),
            std::abs(full.green() - none.green()), std::abs(full.blue() - none.blue()) });
        QVERIFY(steps > 0);
        QVERIFY(bar->isRunning());
        constexpr double pulseMs = 600;
        constexpr int fastestMs = 100;
        const double stepsAFrame = steps * bar->frameInterval() / pulseMs;
        QCOMPARE(int(pulseMs) % bar->frameInterval(), 0);
        if (steps * fastestMs > pulseMs) {
            QCOMPARE(bar->frameInterval(), fastestMs);
        } else {
            QVERIFY2(stepsAFrame <= 1.0 && stepsAFrame >= 0.5,
                qPrintable(QStringLiteral("%1 steps a frame, %2 ms, %3 steps in all")
                               .arg(stepsAFrame)
                               .arg(bar->frameInterval())
                               .arg(steps)));
        }
        KitAnimations::setEnabled(animations);
    }

    // What the window shows while the bar pulses (its backing store, as
    // the screen takes it) is what the window draws when rendered whole at
    // the same moment: the bar's shade at its opacity, in its own strip,
    // the tab's face and the tabs beside it untouched, in each look.
    void theWindowShowsEachFrameOfThePulseInPlace_data() { testing::addLookRows(); }
    void theWindowShowsEachFrameOfThePulseInPlace()
    {
        QFETCH(DizevaThemeSetting, look);
        const bool animations = KitAnimations::enabled();
        KitAnimations::setEnabled(true);
        const testing::LookForTest shown(look);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        bar->hide();
        bar->show();
        QVERIFY(bar->isRunning());
        OpacityTrace trace(bar);
        for (const int frames : { 3, 6, 9 }) {
            QTRY_VERIFY(trace.values.size() >= frames);
            const QImage onScreen = window->screen()
                                        ->grabWindow(window->winId())
                                        .toImage()
                                        .convertToFormat(QImage::Format_RGB32);
            const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(onScreen.size(), drawn.size());
            const QRect inBar(bar->mapTo(window.get(), QPoint()), bar->size());
            const QRgb want = shadeOverTab(bar->opacity()).rgb();
            const QRgb got = onScreen.pixel(inBar.center());
            const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
            QVERIFY2(near(qRed(got), qRed(want)) && near(qGreen(got), qGreen(want))
                    && near(qBlue(got), qBlue(want)),
                qPrintable(QStringLiteral("%1 for %2").arg(got, 0, 16).arg(want, 0, 16)));
            // Every tab, the focused one's face above its bar and the bar
            // itself, pixel for pixel.
            for (const BottomNavBarTabWidget *tab : tabs) {
                const QRect area(tab->mapTo(window.get(), QPoint()), tab->size());
                QCOMPARE(onScreen.copy(area), drawn.copy(area));
            }
        }
        KitAnimations::setEnabled(animations);
    }

    // A frame of the pulse never shows over what lies above the bar in its
    // window (a dialog's panel over it or over part of it, a see-through
    // veil, a part of the tab itself), and once that is gone the frames
    // show in its place again.
    void aFrameLeavesWhatLiesOverTheBar_data()
    {
        QTest::addColumn<Over>("over");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("inTheTab");
        QTest::newRow("a panel over the bar") << Over::bar << 255 << false;
        QTest::newRow("a panel over half the bar") << Over::halfTheBar << 255 << false;
        QTest::newRow("a veil over the window") << Over::window << 77 << false;
        QTest::newRow("a part of the tab over half the bar") << Over::halfTheBar << 255 << true;
    }
    void aFrameLeavesWhatLiesOverTheBar()
    {
        QFETCH(Over, over);
        QFETCH(int, alpha);
        QFETCH(bool, inTheTab);
        const AnimationsOn animations;
        const testing::LookForTest shown(DizevaThemeSetting::vorozorAzovavi);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        bar->hide();
        bar->show();
        QVERIFY(bar->isRunning());
        QWidget *parent = inTheTab ? static_cast<QWidget *>(tabs[0]) : window.get();
        const QRect barArea(bar->mapTo(parent, QPoint()), bar->size());
        const QRect area = over == Over::window ? parent->rect()
            : over == Over::bar                 ? barArea.adjusted(0, -10, 0, 0)
                                                : barArea.adjusted(0, -10, -barArea.width() / 2, 0);
        // Frames already running in place when it comes.
        TickCount frames(bar);
        QTRY_VERIFY(frames.ticks >= 2);
        PaintCount paints(window.get());
        auto *cover = new Cover(QColor(200, 30, 30, alpha), parent);
        cover->setGeometry(area);
        cover->show();
        cover->raise();
        QTRY_VERIFY(paints.of(cover) >= 1);
        const QRect inWindow(cover->mapTo(window.get(), QPoint()), cover->size());
        frames.ticks = 0;
        QTRY_VERIFY(frames.ticks >= 4);
        compareShownWithDrawn(inWindow.intersected(window->rect()));
        if (QTest::currentTestFailed())
            return;
        delete cover;
        frames.ticks = 0;
        QTRY_VERIFY(frames.ticks >= 4);
        compareShownWithDrawn(inWindow.intersected(window->rect()));
    }

    // A look switched while the bar pulses: the next frames show the new
    // look's shade, over the new look's face.
    void aLookSwitchedWhileThePulseRunsShowsInItsShade_data() { testing::addLookRows(); }
    void aLookSwitchedWhileThePulseRunsShowsInItsShade()
    {
        QFETCH(DizevaThemeSetting, look);
        const AnimationsOn animations;
        const testing::LookForTest before(look == DizevaThemeSetting::zaduDefault
                ? DizevaThemeSetting::vorozorAzovavi
                : DizevaThemeSetting::zaduDefault);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        bar->hide();
        bar->show();
        TickCount frames(bar);
        QTRY_VERIFY(frames.ticks >= 2);
        const testing::LookForTest shown(look);
        frames.ticks = 0;
        QTRY_VERIFY(frames.ticks >= 3);
        const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
        const QRgb got = onScreen.pixel(bar->mapTo(window.get(), bar->rect().center()));
        const QRgb want = shadeOverTab(bar->opacity()).rgb();
        QVERIFY2(near(got, want),
            qPrintable(QStringLiteral("%1 for %2").arg(got, 0, 16).arg(want, 0, 16)));
        compareShownWithDrawn();
    }

    // A window off the screen shows no frame: hidden or minimized, it loses
    // the focus and its bar stops. Back on the screen and active, it shows
    // the frame of the moment.
    void aWindowOffTheScreenShowsNoFrame_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::newRow("hidden") << false;
        QTest::newRow("minimized") << true;
    }
    void aWindowOffTheScreenShowsNoFrame()
    {
        QFETCH(bool, minimized);
        const AnimationsOn animations;
        const testing::LookForTest shown(DizevaThemeSetting::vorozorAzovavi);
        QTRY_VERIFY(tabs[0]->hasFocus());
        FocusedAnimatedTabBarIndicator *bar = tabs[0]->indicator();
        bar->hide();
        bar->show();
        TickCount frames(bar);
        QTRY_VERIFY(frames.ticks >= 2);
        if (minimized)
            window->showMinimized();
        else
            window->hide();
        QTRY_VERIFY(!bar->isRunning());
        if (minimized)
            window->showNormal();
        else
            window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
        QTRY_VERIFY(tabs[0]->hasFocus());
        QVERIFY(bar->isRunning());
        frames.ticks = 0;
        QTRY_VERIFY(frames.ticks >= 3);
        compareShownWithDrawn();
    }

private:
    // The first tab's focused face with a see-through bar over it at this
    // opacity, drawn in layers as the tab and a bar above it would be.
    QColor shadeOverTab(qreal opacity) const
    {
        QImage pixel(1, 1, QImage::Format_ARGB32);
        QPainter painter(&pixel);
        painter.fillRect(pixel.rect(), themeColors().primaryDarker);
        QColor highlight = tabs[0]->palette().color(QPalette::Highlight);
        highlight.setAlphaF(0.5);
        painter.fillRect(pixel.rect(), highlight);
        QColor fill = FocusedAnimatedTabBarIndicator::color();
        fill.setAlphaF(fill.alphaF() * opacity);
        painter.fillRect(pixel.rect(), fill);
        painter.end();
        return QColor(pixel.pixel(0, 0));
    }

    // The paint events the widgets of one window receive, by widget.
    class PaintCount : public QObject {
    public:
        explicit PaintCount(QWidget *window)
            : m_window(window)
        {
            qApp->installEventFilter(this);
        }
        ~PaintCount() override { qApp->removeEventFilter(this); }
        int of(const QObject *widget) const { return m_counts.value(widget); }
        void clear() { m_counts.clear(); }
        QStringList others(const QObject *than) const
        {
            QStringList names;
            for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
                if (it.key() != than)
                    names << QLatin1String(it.key()->metaObject()->className());
            }
            return names;
        }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (event->type() == QEvent::Paint && widget && widget->window() == m_window)
                ++m_counts[watched];
            return false;
        }

    private:
        QWidget *m_window;
        QHash<const QObject *, int> m_counts;
    };

    // The bar's opacity at each frame it showed: at each of its paints, and
    // at each tick of its frames after one it showed in place, without a
    // paint (the tick sees the opacity the frame before it left).
    class OpacityTrace : public QObject {
    public:
        explicit OpacityTrace(FocusedAnimatedTabBarIndicator *bar)
            : m_bar(bar)
            , m_last(bar->opacity())
        {
            bar->installEventFilter(this);
        }
        QList<qreal> values;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched != m_bar)
                return false;
            const qreal now = m_bar->opacity();
            if (event->type() == QEvent::Paint || (event->type() == QEvent::Timer && now != m_last))
                values << now;
            if (event->type() == QEvent::Paint || event->type() == QEvent::Timer)
                m_last = now;
            return false;
        }

    private:
        FocusedAnimatedTabBarIndicator *m_bar;
        qreal m_last;
    };

    // The kit's animations on for one test, as they were after it.
    class AnimationsOn {
    public:
        AnimationsOn() { KitAnimations::setEnabled(true); }
        ~AnimationsOn() { KitAnimations::setEnabled(m_were); }
        AnimationsOn(const AnimationsOn &) = delete;
        AnimationsOn &operator=(const AnimationsOn &) = delete;

    private:
        bool m_were = KitAnimations::enabled();
    };

    // The ticks of the bar's frames, whether or not a frame painted.
    class TickCount : public QObject {
    public:
        explicit TickCount(QObject *bar) { bar->installEventFilter(this); }
        int ticks = 0;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Timer)
                ++ticks;
            return false;
        }
    };

    // A plain fill in one colour: a dialog's panel where opaque, its veil
    // where not.
    class Cover : public QWidget {
    public:
        Cover(QColor colour, QWidget *parent)
            : QWidget(parent)
            , m_colour(colour)
        {
            setObjectName(u"cover"_qs);
            if (colour.alpha() == 255)
                setAttribute(Qt::WA_OpaquePaintEvent);
        }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), m_colour);
        }

    private:
        QColor m_colour;
    };

    // What the screen shows of every tab (the focused one's bar among them)
    // and of the area is what the window draws when rendered whole.
    void compareShownWithDrawn(const QRect &area = QRect()) const
    {
        const QImage onScreen = window->screen()
                                    ->grabWindow(window->winId())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), drawn.size());
        QList<QRect> areas;
        for (const BottomNavBarTabWidget *tab : tabs)
            areas << QRect(tab->mapTo(window.get(), QPoint()), tab->size());
        if (!area.isEmpty())
            areas << area;
        for (const QRect &part : areas)
            QCOMPARE(onScreen.copy(part), drawn.copy(part));
    }

    static bool near(QRgb got, QRgb want)
    {
        const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
        return close(qRed(got), qRed(want)) && close(qGreen(got), qGreen(want))
            && close(qBlue(got), qBlue(want));
    }

    std::unique_ptr<QWidget> window;
    QLineEdit *before = nullptr;
    BottomNavBarTabWidget *tabs[3] = {};
    QStringList pressed;
};

ZADU_TEST(TestBottomNavTab)
#include "test_bottom_nav_tab.moc"
