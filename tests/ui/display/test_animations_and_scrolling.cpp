// The animations by their rules (with the test-wide switch off they jump to
// their end; where the start matters the switch is turned on for that test
// and nothing waits on a clock), the edge shadows of scroll areas, size
// reporting and the fading page stack.

#include "picture_difference.h"
#include "test_registry.h"
#include "ui/display/animations.h"
#include "ui/display/scroll_areas.h"
#include "ui/theme/app_theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {
// Turns animations on for one test and off again after it.
struct AnimationsOn {
    AnimationsOn() { KitAnimations::setEnabled(true); }
    ~AnimationsOn() { KitAnimations::setEnabled(false); }
};

// Counts the paint events a widget gets.
struct PaintCounter : QObject {
    PaintCounter(QWidget *widget, int *count)
        : m_count(count)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*m_count;
        return false;
    }
    int *m_count;
};

// A window of the sky with a form above it (a title and a field), the form
// kept as a picture while the sky moves, the cursor shown without blinking.
struct SkyWithForm {
    QWidget window;
    GlobalAnimatedSkyBackgroundWidget *sky = new GlobalAnimatedSkyBackgroundWidget(&window);
    QWidget *form = new QWidget(&window);
    QLabel *title = new QLabel(QStringLiteral("Link this till"), form);
    QLineEdit *field = new QLineEdit(form);
    GlobalSkyLayerCache *cache = nullptr;
    int flashTime = QApplication::cursorFlashTime();

    SkyWithForm()
    {
        QApplication::setCursorFlashTime(0);
        window.resize(480, 360);
        sky->resize(480, 360);
        form->setGeometry(120, 100, 240, 120);
        title->setGeometry(0, 0, 240, 40);
        field->setGeometry(0, 60, 240, 40);
        field->setAccessibleName(QStringLiteral("Device code"));
        cache = sky->keepLayerAbove(form);
    }
    ~SkyWithForm() { QApplication::setCursorFlashTime(flashTime); }

    bool showAndMove()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QApplication::setActiveWindow(&window);
        field->setFocus();
        return QTest::qWaitFor([this] { return sky->isAnimating(); });
    }
    int shownApartFromFresh(const QRect &part)
    {
        return testing::shownApartFromFresh(&window, part);
    }
    QRect formArea() const { return form->geometry(); }
};

// The sky at a point of its drift as it was drawn before its enlargement
// was its own: the frame's gradients, Qt's smooth scaling, each pixel of
// that doubled across by the painter and the rows copied down, the window's
// part of it.
QImage formerSky(const QSize &size, double phase, const QColor &primary)
{
    constexpr int scale = GlobalAnimatedSkyBackgroundWidget::kFrameScale;
    constexpr int part = GlobalAnimatedSkyBackgroundWidget::kSmoothPart;
    const QSize small(
        (size.width() + scale - 1) / scale + 1, (size.height() + scale - 1) / scale + 1);
    QImage frame(small, QImage::Format_RGB32);
    frame.fill(FixedColors::ivory);
    {
        QPainter painter(&frame);
        const QList<QColor> palette = GlobalAnimatedSkyBackgroundWidget::colors(primary);
        const double w = small.width();
        const double h = small.height();
        const double radius = std::max(w, h) * 0.75;
        for (int i = 0; i < palette.size(); ++i) {
            const double angle = 2 * M_PI * (phase + i / 4.0);
            const QPointF centre(w * (0.5 + 0.35 * std::cos(angle + i)),
                h * (0.5 + 0.35 * std::sin(angle * (i % 2 ? 1 : -1))));
            QRadialGradient gradient(centre, radius);
            gradient.setColorAt(0, palette[i]);
            QColor clear = palette[i];
            clear.setAlpha(0);
            gradient.setColorAt(1, clear);
            painter.fillRect(frame.rect(), gradient);
        }
    }
    const QImage smooth
        = frame.scaled(small * (scale / part), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int rows = smooth.height();
    const QSize full(smooth.width() * part, rows * part);
    QImage doubled(full, QImage::Format_RGB32);
    const qsizetype stride = doubled.bytesPerLine();
    uchar *const bits = doubled.bits();
    const auto everyOtherRow = [&](int first) {
        return QImage(
            bits + first * stride, full.width(), rows, stride * part, QImage::Format_RGB32);
    };
    const QImage widened = everyOtherRow(0);
    {
        QImage target = everyOtherRow(0);
        QPainter widen(&target);
        widen.setCompositionMode(QPainter::CompositionMode_Source);
        widen.drawImage(QRect(0, 0, full.width(), rows), smooth);
    }
    for (int first = 1; first < part; ++first) {
        QImage target = everyOtherRow(first);
        QPainter copy(&target);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(0, 0, widened);
    }
    return doubled.copy(QRect(QPoint(), size));
}

QWidget *tallColumn(int rows)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    for (int i = 0; i < rows; ++i) {
        auto *row = new QLabel(QStringLiteral("Row %1").arg(i));
        row->setFixedHeight(30);
        layout->addWidget(row);
    }
    return column;
}
} // namespace

class TestAnimationsAndScrolling : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault); }

    void countUpTextGroupsItsDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<QString>>("separator");
        QTest::addColumn<QString>("text");
        const std::optional<QString> blank = QStringLiteral(" ");
        QTest::newRow("2500 with a blank") << 2500.0 << blank << "2 500";
        QTest::newRow("2500 without a separator") << 2500.0 << std::optional<QString>() << "2500";
        QTest::newRow("1234567") << 1234567.0 << blank << "1 234 567";
        QTest::newRow("999 needs no group") << 999.0 << blank << "999";
        QTest::newRow("rounded to whole") << 1499.6 << blank << "1 500";
        QTest::newRow("negative") << -1234.0 << blank << "-1 234";
    }
    void countUpTextGroupsItsDigits()
    {
        QFETCH(double, value);
        QFETCH(std::optional<QString>, separator);
        QFETCH(QString, text);
        QCOMPARE(GlobalAnimatedCountUpTextWidget::format(value, 0, separator, {}, {}), text);
        GlobalAnimatedCountUpTextWidget widget({ .value = value, .thousandsSeparator = separator });
        QCOMPARE(widget.text(), text); // animations off: at its end at once
    }

    void countUpStartsAgainFromZeroOnlyForANewValue()
    {
        GlobalAnimatedCountUpTextWidget widget(
            { .value = 2500, .thousandsSeparator = QStringLiteral(" ") });
        QCOMPARE(widget.text(), QStringLiteral("2 500"));
        AnimationsOn on;
        widget.setValue(2500);
        QVERIFY(!widget.isRunning());
        QCOMPARE(widget.text(), QStringLiteral("2 500"));
        widget.setValue(3000);
        QVERIFY(widget.isRunning());
        QCOMPARE(widget.text(), QStringLiteral("0"));
    }

    void aSlideInStartsBeyondItsEdge_data()
    {
        QTest::addColumn<bool>("fromRight");
        QTest::addColumn<double>("start");
        QTest::newRow("from the right") << true << 1.0;
        QTest::newRow("from the left") << false << -1.0;
    }
    void aSlideInStartsBeyondItsEdge()
    {
        QFETCH(bool, fromRight);
        QFETCH(double, start);
        {
            AnimationsOn on;
            GlobalSlideInTransitionWidget panel(fromRight, new QLabel(QStringLiteral("Filter")));
            panel.resize(300, 200);
            panel.show();
            QCOMPARE(panel.offset(), start);
            QCOMPARE(panel.findChild<QLabel *>()->x(), int(start * 300));
        }
        GlobalSlideInTransitionWidget settled(fromRight, new QLabel(QStringLiteral("Filter")));
        settled.resize(300, 200);
        settled.show();
        QCOMPARE(settled.offset(), 0.0);
    }

    void aColourPulseGoesThereAndBack()
    {
        const QColor from(Qt::white);
        const QColor to(0, 0, 0);
        QCOMPARE(GlobalColorPulseAnimation::colorAt(from, to, 0), from);
        QCOMPARE(GlobalColorPulseAnimation::colorAt(from, to, 0.5), to);
        QCOMPARE(GlobalColorPulseAnimation::colorAt(from, to, 1), from);
        QColor seen;
        GlobalColorPulseAnimation pulse(from, to, new QLabel(QStringLiteral("3 in stock")),
            [&seen](QWidget *, const QColor &color) { seen = color; });
        QCOMPARE(seen, from); // standing still while animations are off
    }

    void theSkyTakesItsColoursFromThePrimary()
    {
        const QColor primary = QColor::fromRgba(0xFF1A73E8);
        const QList<QColor> colors = GlobalAnimatedSkyBackgroundWidget::colors(primary);
        QCOMPARE(colors.size(), 4);
        QCOMPARE(colors[0].rgb(), primary.rgb());
        QVERIFY(qAbs(colors[0].alphaF() - 0.8) < 0.01);
        QCOMPARE(colors[3].rgb(), QColor::fromRgba(0xFFFDFAF5).rgb());
        QVERIFY(qAbs(colors[3].alphaF() - 0.4) < 0.01);
        // 30 % of the way from the primary's red 0x1A towards 0xFD.
        QCOMPARE(colors[1].red(), qRound(0x1A + (0xFD - 0x1A) * 0.3));
    }

    // Each frame of the sky, in either look and at a size that is a whole
    // number of its small frame's pixels and one that is not, is
    // the picture it drew before, pixel for pixel: on the screen (what the
    // window's frame put there) and rendered whole.
    void aSkyFrameIsThePictureItDrewBefore_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<QSize>("size");
        const struct {
            const char *name;
            DizevaThemeSetting look;
        } looks[] = { { "default look", DizevaThemeSetting::zaduDefault },
            { "partner look", DizevaThemeSetting::vorozorAzovavi } };
        for (const auto &look : looks) {
            for (const QSize size : { QSize(1280, 960), QSize(719, 533) }) {
                QTest::addRow("%s, %dx%d", look.name, size.width(), size.height())
                    << int(look.look) << size;
            }
        }
    }
    void aSkyFrameIsThePictureItDrewBefore()
    {
        QFETCH(int, look);
        QFETCH(QSize, size);
        ThemeController::instance().setSetting(DizevaThemeSetting(look));
        // Away from the window's corner, as on the pages, where the
        // window's pixels are not the sky's own.
        const QRect area(QPoint(12, 7), size);
        QWidget window;
        auto *sky = new GlobalAnimatedSkyBackgroundWidget(&window);
        window.resize(size + QSize(24, 14));
        sky->setGeometry(area);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QColor primary = themeColors().primary;
        for (const double phase : { 0.0, 0.013, 0.25, 0.4999, 0.77, 0.9917 }) {
            sky->showFrameAt(phase);
            const QImage former = formerSky(size, phase, primary);
            const QImage shown = window.screen()
                                     ->grabWindow(window.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32)
                                     .copy(area);
            const QImage rendered = sky->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shown == former,
                qPrintable(QStringLiteral("phase %1 on the screen: %2")
                               .arg(phase)
                               .arg(testing::firstDifference(shown, former))));
            QVERIFY2(rendered == former,
                qPrintable(QStringLiteral("phase %1 rendered: %2")
                               .arg(phase)
                               .arg(testing::firstDifference(rendered, former))));
        }
    }

    // An idle till shows the sky for hours: it moves only while someone can
    // see it, and not at all with animations off.
    void theSkyMovesOnlyWhileItsWindowIsShownAndActive()
    {
        AnimationsOn on;
        QWidget window;
        auto *sky = new GlobalAnimatedSkyBackgroundWidget(&window);
        sky->resize(640, 480);
        window.resize(640, 480);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(sky->isAnimating());
        // A frame on its own timer (shown in place, it paints no widget).
        QTRY_VERIFY(sky->phase() > 0);

        window.showMinimized();
        QTRY_VERIFY(!sky->isAnimating());
        window.showNormal();
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(sky->isAnimating());

        window.hide();
        QTRY_VERIFY(!sky->isAnimating());
    }

    // The sky's frame each second would otherwise repaint every label,
    // field and button of the form above it, and the whole window: it is
    // laid with the form's kept picture straight into the window, no
    // widget repainted, and what the window shows is what it draws afresh.
    void aSkyFrameLaysTheFormAsItsKeptPicture()
    {
        AnimationsOn on;
        SkyWithForm page;
        QVERIFY(page.showAndMove());
        page.sky->showNextFrame();
        int formPaints = 0;
        PaintCounter titleCounter(page.title, &formPaints);
        PaintCounter fieldCounter(page.field, &formPaints);
        int skyPaints = 0;
        PaintCounter skyCounter(page.sky, &skyPaints);
        const double phase = page.sky->phase();
        QTRY_VERIFY(page.sky->phase() != phase); // a frame later on its own timer
        QVERIFY(page.sky->lastFrameShownInPlace());
        QCOMPARE(skyPaints, 0);
        QCOMPARE(formPaints, 0);
        QCOMPARE_LE(page.shownApartFromFresh(page.window.rect()), testing::kRoundedApart);
    }

    // What lies over the sky decides how its frame is shown: kept forms,
    // also inside a bare holder, are laid in place; anything else drawing
    // over the sky (a label of its own, a holder with a background) leaves
    // the frame to the repaint. Either way the window shows, after frames
    // far apart in the drift, what it draws afresh.
    void aSkyFrameShowsWhatLiesOverIt_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("the kept form alone") << u"form"_qs << true;
        QTest::newRow("the form in a bare holder") << u"holder"_qs << true;
        QTest::newRow("the form and a label of its own") << u"label"_qs << false;
        QTest::newRow("the form in a holder with a background") << u"filled"_qs << false;
    }
    void aSkyFrameShowsWhatLiesOverIt()
    {
        QFETCH(QString, over);
        QFETCH(bool, inPlace);
        AnimationsOn on;
        SkyWithForm page;
        if (over == u"holder" || over == u"filled") {
            auto *holder = new QWidget(&page.window);
            holder->setGeometry(page.window.rect());
            page.form->setParent(holder);
            page.form->setGeometry(120, 100, 240, 120);
            if (over == u"filled") {
                holder->setGeometry(20, 20, 440, 320);
                holder->setAutoFillBackground(true);
            }
        } else if (over == u"label") {
            auto *label = new QLabel(QStringLiteral("Offline"), &page.window);
            label->setGeometry(10, 300, 200, 40);
        }
        QVERIFY(page.showAndMove());
        for (const double phase : { 0.1, 0.45, 0.8 }) {
            page.sky->showFrameAt(phase);
            QCOMPARE(page.sky->lastFrameShownInPlace(), inPlace);
            QCOMPARE_LE(page.shownApartFromFresh(page.window.rect()), testing::kRoundedApart);
        }
        // The field's text changed between frames shows with the next one.
        QTest::keyClicks(page.field, QStringLiteral("DEMO"));
        page.sky->showFrameAt(0.2);
        QCOMPARE_LE(page.shownApartFromFresh(page.window.rect()), testing::kRoundedApart);
    }

    // A frame laid in place writes only the sky that changed since the
    // frame the window shows: one painted by the repaint in between (a
    // label over the sky for a while) is what it starts from, not the
    // last one laid, even where the two frames agree.
    void aFrameLaidInPlaceStartsFromTheFrameShown()
    {
        AnimationsOn on;
        SkyWithForm page;
        QVERIFY(page.showAndMove());
        page.sky->showFrameAt(0.1);
        QVERIFY(page.sky->lastFrameShownInPlace());
        auto *label = new QLabel(QStringLiteral("Offline"), &page.window);
        label->setGeometry(10, 300, 200, 40);
        label->show();
        page.sky->showFrameAt(0.5);
        QVERIFY(!page.sky->lastFrameShownInPlace());
        delete label;
        QTRY_COMPARE_LE(page.shownApartFromFresh(page.window.rect()), testing::kRoundedApart);
        page.sky->showFrameAt(0.1);
        QVERIFY(page.sky->lastFrameShownInPlace());
        QCOMPARE_LE(page.shownApartFromFresh(page.window.rect()), testing::kRoundedApart);
    }

    // Typed text and the cursor show at once however the typing and the
    // sky's frames fall: a change waiting to be painted when a frame comes
    // is painted first, not covered by the form's older picture.
    void whatIsTypedShowsUnderAMovingSky_data()
    {
        QTest::addColumn<bool>("frameBeforePainting");
        QTest::newRow("a frame before the typing is painted") << true;
        QTest::newRow("a frame after it") << false;
    }
    void whatIsTypedShowsUnderAMovingSky()
    {
        QFETCH(bool, frameBeforePainting);
        AnimationsOn on;
        SkyWithForm page;
        QVERIFY(page.showAndMove());
        page.sky->showNextFrame();
        QTest::keyClicks(page.field, QStringLiteral("DEMO"));
        QCOMPARE(page.field->text(), QStringLiteral("DEMO"));
        const QRect field(page.field->mapTo(&page.window, QPoint()), page.field->size());
        if (!frameBeforePainting)
            QTRY_VERIFY(page.shownApartFromFresh(field) <= testing::kRoundedApart);
        page.sky->showNextFrame();
        QVERIFY(page.sky->lastFrameShownInPlace());
        QCOMPARE_LE(page.shownApartFromFresh(field), testing::kRoundedApart);
        QTest::keyClick(page.field, Qt::Key_Backspace);
        page.sky->showNextFrame();
        QCOMPARE_LE(page.shownApartFromFresh(field), testing::kRoundedApart);
    }

    void theSkyStandsStillWithAnimationsOff()
    {
        QWidget window;
        auto *sky = new GlobalAnimatedSkyBackgroundWidget(&window);
        window.resize(640, 480);
        sky->resize(640, 480);
        int paints = 0;
        PaintCounter counter(sky, &paints);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(paints > 0);
        QCoreApplication::processEvents();
        QVERIFY(!sky->isAnimating());
        QCOMPARE(sky->phase(), 0.0);
        // Switched off while it moves: the next frame is not drawn.
        KitAnimations::setEnabled(true);
        window.hide();
        window.show();
        QApplication::setActiveWindow(&window);
        QTRY_VERIFY(sky->isAnimating());
        KitAnimations::setEnabled(false);
        QTRY_VERIFY(!sky->isAnimating());
    }

    void theFormRisesOnlyAboveAnInsetOfAHundred_data()
    {
        QTest::addColumn<double>("inset");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("no keyboard") << 0.0 << QPointF(0, 0);
        QTest::newRow("exactly 100") << 100.0 << QPointF(0, 0);
        QTest::newRow("101") << 101.0 << QPointF(0, -0.25);
    }
    void theFormRisesOnlyAboveAnInsetOfAHundred()
    {
        QFETCH(double, inset);
        QFETCH(QPointF, offset);
        GlobalBottomInsetSlideWidget slide(new QLabel(QStringLiteral("PIN")), QPointF(0, -0.25));
        slide.setBottomInset(inset);
        QCOMPARE(slide.currentOffset(), offset);
    }

    void scrollShadowsShowWhereContentIsHidden()
    {
        GlobalSingleChildScrollViewWidget area(tallColumn(40), {});
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        GlobalScrollShadowWidget *shadow = area.shadow();
        QVERIFY(shadow);
        QVERIFY(shadow->metricsKnown());
        QScrollBar *bar = area.verticalScrollBar();
        QCOMPARE(shadow->startOpacity(), 0.0);
        QCOMPARE(shadow->endOpacity(), 1.0);
        bar->setValue(bar->maximum() / 2);
        QCOMPARE(shadow->startOpacity(), 1.0);
        QCOMPARE(shadow->endOpacity(), 1.0);
        bar->setValue(bar->maximum());
        QCOMPARE(shadow->startOpacity(), 1.0);
        QCOMPARE(shadow->endOpacity(), 0.0);
    }

    void contentThatFitsShowsNoShadow()
    {
        GlobalSingleChildScrollViewWidget area(tallColumn(2), {});
        area.resize(300, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(area.shadow()->reachedStart());
        QVERIFY(area.shadow()->reachedEnd());
        QCOMPARE(area.shadow()->startOpacity(), 0.0);
        QCOMPARE(area.shadow()->endOpacity(), 0.0);
        // The shadow layer never takes the mouse.
        QVERIFY(area.shadow()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void aSizeIsReportedOncePerChange()
    {
        QList<QSize> reported;
        auto *child = new QLabel(QStringLiteral("Value"));
        GlobalWidgetSizeCallback callback(child, [&reported](QSize s) { reported << s; });
        callback.resize(200, 40);
        callback.show();
        QVERIFY(QTest::qWaitForWindowExposed(&callback));
        const qsizetype first = reported.size();
        QVERIFY(first >= 1);
        callback.resize(200, 40);
        child->update();
        QCoreApplication::processEvents();
        QCOMPARE(reported.size(), first);
        callback.resize(260, 40);
        QCoreApplication::processEvents();
        QCOMPARE(reported.size(), first + 1);
        QCOMPARE(reported.last(), child->size());
    }

    void theFadeStackKeepsCoveredPages()
    {
        GlobalFadeTransitionStack stack;
        auto *first = new QLabel(QStringLiteral("Step 1"));
        stack.push(first);
        first->setText(QStringLiteral("Step 1, typed into"));
        auto *second = new QLabel(QStringLiteral("Step 2"));
        stack.push(second);
        QCOMPARE(stack.currentWidget(), second);
        stack.pop();
        QCOMPARE(stack.currentWidget(), first);
        QCOMPARE(first->text(), QStringLiteral("Step 1, typed into"));
        stack.pop(); // the first page stays
        QCOMPARE(stack.count(), 1);
    }
};

ZADU_TEST(TestAnimationsAndScrolling)
#include "test_animations_and_scrolling.moc"
