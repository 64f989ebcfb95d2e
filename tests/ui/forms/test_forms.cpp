// The form pieces under real keys, clicks and operations: the form tile's
// read-only and picker forms, the section's layout rule, the stepper's
// active step, and the deferred builder through every end of its operation.

#include "foundation/exceptions.h"
#include "l10n/formatting.h"
#include "test_registry.h"
#include "ui/choices/accessible_lookup.h"
#include "ui/icons/kit_fonts.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/forms/global_form_list_tile_widget.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/forms/global_future_builder_widget.h"
#include "ui/widgets/forms/global_stepper_widget.h"

#include <QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using testing::byName;

namespace {
// An operation that ends when the test says so.
class Gate : public QObject {
    Q_OBJECT
public:
    // Passing std::nullopt ends the operation normally but without a value. The null error also
    // clears one left by an earlier fail(), so the operation returns instead of throwing.
    void open(std::optional<QString> value) { finish(std::move(value), nullptr); }
    void fail(std::exception_ptr error) { finish(std::nullopt, std::move(error)); }

    // A QCoro task starts at the call, so by the time this returns it is already suspended on the
    // signal. Call it before open() or fail(): an emission that came earlier is not remembered,
    // and the operation would wait for the next one.
    QCoro::Task<std::optional<QString>> operation()
    {
        // The signal only wakes the coroutine; the outcome is read from the members afterwards.
        // The gate therefore has to outlive the operations it started.
        co_await qCoro(this, &Gate::opened);
        // Counted ahead of the rethrow, so a failed operation raises ended() just as a successful
        // one does.
        ++m_ended; // what awaits the operation runs on right after it
        if (m_error)
            std::rethrow_exception(m_error);
        co_return std::optional<QString>(m_value); // a copy: the gate may open again
    }
    // The operations that ran to their end (they resume from the event loop).
    int ended() const { return m_ended; }

Q_SIGNALS:
    void opened();

private:
    // Both members are set before the signal goes out, because the coroutine it wakes reads them.
    // Each call overwrites both, so a value and an error never stand together.
    void finish(std::optional<QString> value, std::exception_ptr error)
    {
        m_value = std::move(value);
        m_error = std::move(error);
        Q_EMIT opened();
    }
    std::optional<QString> m_value;
    std::exception_ptr m_error;
    int m_ended = 0;
};

// Gives an empty string both for null content and for content that is not a QLabel, since
// qobject_cast returns null in either case. A comparison with expected text then fails instead of
// crashing.
QString shownText(QWidget *content)
{
    auto *label = qobject_cast<QLabel *>(content);
    return label ? label->text() : QString();
}

// A 404 whose JSON body carries its own message. The retry test expects exactly that message on
// screen, so the text here and the text there have to change together.
std::exception_ptr backendRefusal()
{
    return std::make_exception_ptr(VadiVoruDovAviviruvi(ApiException(404,
        QByteArrayLiteral(R"({"code":"customer_not_found","message":"Customer not found"})"))));
}
} // namespace

class TestFormListTile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    void readOnlyWithoutValue()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        // With neither a value nor an onTap this is the read-only form: the placeholder is the
        // single label in the box, there is no icon, and the box takes no focus.
        auto *tile = new GlobalFormListTileWidget<QString>({ .label = QStringLiteral("Customer") });
        column->addWidget(tile);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *box = byName<FormListTileBox>(&window, QStringLiteral("Customer"));
        QVERIFY(box);
        QCOMPARE(box->accessibleDescription(), t().noneSelected());
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), t().noneSelected());
        QVERIFY(box->findChildren<KitIconWidget *>().isEmpty());
        QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(box, Qt::LeftButton); // nothing to run, nothing breaks
    }

    // Each row is one way to activate the tile. Zero stands for the mouse, so one int column
    // covers both kinds of input.
    void pickerRunsOnActivation_data()
    {
        QTest::addColumn<int>("key"); // 0: a click
        QTest::newRow("click") << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void pickerRunsOnActivation()
    {
        QFETCH(int, key);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        int taps = 0;
        auto *tile = new GlobalFormListTileWidget<QString>({ .label = QStringLiteral("Customer"),
            .onTap = [&] { ++taps; },
            .valueBuilder
            = [](const QString &name) { return FormListTileBase::valueText(name); } });
        column->addWidget(tile);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *box = tile->box();
        // The same icon pointer is used before and after setValue(), so the tile has to change the
        // glyph on its existing icon widget; replacing the widget would leave this pointer
        // dangling.
        auto *icon = box->findChild<KitIconWidget *>();
        QVERIFY(icon);
        QCOMPARE(icon->icon(), KitIcon::add);
        // The icon follows the value: add while the tile is empty, chevronRight once it holds one.
        tile->setValue(QStringLiteral("Kari Nordmann"));
        QCOMPARE(icon->icon(), KitIcon::chevronRight);
        if (key == 0) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key(key));
        }
        // Exactly one run per activation. A box that reacted to both press and release would give
        // 2 here.
        QCOMPARE(taps, 1);
    }

    void chevronTurnsPrimaryOnHoverAndFocus()
    {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *tile = new GlobalFormListTileWidget<QString>({ .value = QStringLiteral("Oslo"),
            .onTap = [] {},
            .valueBuilder
            = [](const QString &name) { return FormListTileBase::valueText(name); } });
        auto *other = new QLineEdit;
        column->addWidget(tile);
        column->addWidget(other);
        window.show();
        // Focus only takes effect in the active window, and the colour checks below depend on
        // focus moving between the line edit and the tile.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus is parked on the line edit first. If the tile held it, the chevron would already
        // be primary and the resting colour could not be seen.
        other->setFocus();
        auto *icon = tile->box()->findChild<KitIconWidget *>();
        QCOMPARE(icon->color(), themeColors().onBackgroundMedium);
        // Hover is produced by sending the events straight to the box, so the real pointer plays
        // no part. sendEvent() returns after the event is handled, which lets the colour be
        // compared on the next line.
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
        QApplication::sendEvent(tile->box(), &enter);
        QCOMPARE(icon->color(), themeColors().primary);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tile->box(), &leave);
        QCOMPARE(icon->color(), themeColors().onBackgroundMedium);
        // Hover has already ended at this point, so focus alone has to bring the primary colour
        // back.
        tile->box()->setFocus();
        QCOMPARE(icon->color(), themeColors().primary);
        // With a value set the placeholder is hidden, not removed. The check relies on it being
        // the first QLabel found in the box.
        QVERIFY(!tile->box()->findChildren<QLabel *>().first()->isVisible()); // no placeholder
    }
};

class TestFormSection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void childrenIndentedUnlessFlush_data()
    {
        QTest::addColumn<bool>("flush");
        QTest::addColumn<int>("indent");
        // 20 is the section's side margin, the same as the title's x, and 16 is the extra indent
        // of the children: 36 in all. Flush children line up with the title at 20.
        QTest::newRow("indented") << false << 20 + 16;
        QTest::newRow("flush") << true << 20;
    }
    void childrenIndentedUnlessFlush()
    {
        QFETCH(bool, flush);
        QFETCH(int, indent);
        auto *action = new QPushButton(QStringLiteral("Edit"));
        auto *chip = new QLabel(QStringLiteral("Required"));
        auto *child = new QLineEdit;
        GlobalFormSectionWidget section({ .title = QStringLiteral("Delivery"),
            .chip = chip,
            .actions = { action },
            .children = { child },
            .flush = flush });
        // The width matters to the action check below: QRect::right() is the last column inside
        // the rectangle, so a 20 margin in 400 puts it at 400 - 20 - 1 = 379.
        section.resize(400, 300);
        section.show();
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        QCOMPARE(child->x(), indent);
        QCOMPARE(section.titleLabel()->x(), 20);
        // The actions follow the title in its row; the chip sits under it.
        QCOMPARE(action->geometry().right(), 400 - 20 - 1);
        QVERIFY(action->geometry().center().y() < chip->y());
        // bottom() is the last row inside the rectangle, so the + 1 steps to the first row below
        // it. The gap is then 4 from title to chip, and 20 from chip to child.
        QCOMPARE(chip->y(), section.titleLabel()->geometry().bottom() + 1 + 4);
        QCOMPARE(child->y(), chip->geometry().bottom() + 1 + 20);
    }
};

class TestStepper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    // The line text shows under the active step only.
    void onlyTheActiveStepShowsItsLineText()
    {
        // Steps count from zero, so 1 makes "Service" the active one, with an inactive step on
        // either side.
        GlobalStepperWidget stepper({ .activeStep = 1,
            .steps
            = { { KitIcon::person, QStringLiteral("Customer"), QStringLiteral("Who brings it in") },
                { KitIcon::build, QStringLiteral("Service"), QStringLiteral("What to repair") },
                { KitIcon::check, QStringLiteral("Confirm"),
                    QStringLiteral("Check and save") } } });
        stepper.resize(stepper.sizeHint());
        const QImage image = stepper.grab().toImage();
        // The bottom left pixel serves as the background sample, so the stepper must paint nothing
        // of its own in that corner.
        const QColor background = image.pixelColor(0, image.height() - 1);
        // Tells whether any pixel in a step's line text area differs from the background. The
        // rectangle is rounded outwards to whole pixels and clipped to the image, so pixelColor()
        // stays in range; an empty overlap counts as not inked.
        auto inked = [&](int step) {
            const QRect r = stepper.lineTextRect(step).toAlignedRect() & image.rect();
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (image.pixelColor(x, y) != background)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(!inked(0));
        QVERIFY(inked(1));
        QVERIFY(!inked(2));
        QCOMPARE(stepper.accessibleName(), QStringLiteral("Service"));
    }

    // Narrower than its full length (six Finnish steps in a 1280 dialog),
    // every step stays inside and the titles take a second line.
    void aNarrowStepperKeepsEveryStepInside()
    {
        QList<GlobalStepperStepItem> steps;
        for (const char *title :
            { "Lisää tuotteita", "Odottaa vahvistusta", "Valmistellaan lähetettäväksi",
                "Odottaa toimitusta", "Tarkista toimitus", "Vastaanotettu" })
            steps.append({ KitIcon::check, QString::fromUtf8(title), QStringLiteral("Vaihe") });
        // The last step is active because its line text lies furthest along the row, which makes
        // it the first to leave a narrow widget.
        GlobalStepperWidget stepper({ .activeStep = 5, .steps = steps });
        const int narrow = 700;
        // These two checks set up the case: 700 has to be less than the stepper would like, yet no
        // less than it accepts. Otherwise the height comparison below would say nothing about
        // wrapping.
        QVERIFY(stepper.sizeHint().width() > narrow);
        QVERIFY(stepper.minimumSizeHint().width() <= narrow);
        stepper.resize(narrow, stepper.heightForWidth(narrow));
        QVERIFY(stepper.heightForWidth(narrow) > stepper.sizeHint().height());
        const QRectF last = stepper.lineTextRect(5);
        QVERIFY2(last.center().x() < narrow, qPrintable(QString::number(last.center().x())));
        QVERIFY(last.bottom() <= stepper.height());
    }
};

class TestFutureBuilder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { loadKitFonts(); }

    void loadingThenValue()
    {
        // The gate is declared before the builder in these tests, so it is destroyed after it, and
        // the signal's sender is still there while the builder goes away.
        Gate gate;
        GlobalFutureBuilderWidget<std::optional<QString>> builder(gate.operation(),
            { .loadingBuilder = [] { return new QLabel(QStringLiteral("loading")); },
                .builder = [](const QString &v) { return new QLabel(v); } });
        QCOMPARE(builder.showing(), FutureBuilderBase::Showing::loading);
        QCOMPARE(shownText(builder.content()), QStringLiteral("loading"));
        gate.open(QStringLiteral("Kari"));
        // The operation resumes from the event loop, which QTRY_COMPARE keeps running while it
        // waits. The builder continues right after the operation ends, so the checks below need no
        // wait of their own.
        QTRY_COMPARE(gate.ended(), 1);
        QCOMPARE(builder.showing(), FutureBuilderBase::Showing::value);
        QCOMPARE(shownText(builder.content()), QStringLiteral("Kari"));
    }

    void noValueKeepsLoading()
    {
        Gate gate;
        GlobalFutureBuilderWidget<std::optional<QString>> builder(gate.operation(),
            { .loadingBuilder = [] { return new QLabel(QStringLiteral("loading")); },
                .builder = [](const QString &v) { return new QLabel(v); } });
        gate.open(std::nullopt);
        // Waiting for the end is what gives the next check meaning: the builder is still loading
        // although the operation has finished, not because it is pending.
        QTRY_COMPARE(gate.ended(), 1);
        QCOMPARE(builder.showing(), FutureBuilderBase::Showing::loading);
        QCOMPARE(shownText(builder.content()), QStringLiteral("loading"));
    }

    void failureWithErrorBuilder()
    {
        Gate gate;
        std::exception_ptr seen;
        GlobalFutureBuilderWidget<std::optional<QString>> builder(gate.operation(),
            { .loadingBuilder = [] { return new QLabel(QStringLiteral("loading")); },
                .builder = [](const QString &v) { return new QLabel(v); },
                .errorBuilder =
                    [&](const std::exception_ptr &e) {
                        seen = e;
                        return new QLabel(QStringLiteral("custom"));
                    } });
        gate.fail(backendRefusal());
        QTRY_COMPARE(gate.ended(), 1);
        QCOMPARE(builder.showing(), FutureBuilderBase::Showing::error);
        QCOMPARE(shownText(builder.content()), QStringLiteral("custom"));
        QVERIFY(seen);
    }

    // Without an error builder a failure no longer leaves the spinner up for
    // ever: the message shows, with a retry where the caller offers one.
    void failureWithoutErrorBuilderShowsTheMessage_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("with retry") << true;
        QTest::newRow("without retry") << false;
    }
    void failureWithoutErrorBuilderShowsTheMessage()
    {
        QFETCH(bool, retry);
        Gate first;
        Gate second;
        int retries = 0;
        // Declared ahead of its construction because the retry callback captures the variable by
        // reference. It is assigned long before the button can be clicked.
        GlobalFutureBuilderWidget<std::optional<QString>> *builder = nullptr;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        builder = new GlobalFutureBuilderWidget<std::optional<QString>>(first.operation(),
            { .loadingBuilder = [] { return new QLabel(QStringLiteral("loading")); },
                .builder = [](const QString &v) { return new QLabel(v); },
                .onRetry = retry ? std::function<void()>([&] {
                    ++retries;
                    // A retry hands over a fresh operation from the second gate. setFuture() goes
                    // back to loading at once, which is checked straight after the click.
                    builder->setFuture(second.operation());
                })
                                 : std::function<void()>() });
        column->addWidget(builder);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        first.fail(backendRefusal());
        QTRY_COMPARE(first.ended(), 1);
        QCOMPARE(builder->showing(), FutureBuilderBase::Showing::error);
        auto *message = builder->findChild<QLabel *>(QStringLiteral("failureMessage"));
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("Customer not found"));
        // Besides the literal text, the label must match what exceptionMessage() makes of the same
        // failure.
        QCOMPARE(message->text(), exceptionMessage(backendRefusal()));
        auto *button = byName<QPushButton>(&window, t().retry());
        // The button exists exactly when a callback was given. The row without one stops here, so
        // the null pointer is never clicked.
        QCOMPARE(button != nullptr, retry);
        if (!retry)
            return;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(retries, 1);
        QCOMPARE(builder->showing(), FutureBuilderBase::Showing::loading);
        second.open(QStringLiteral("Kari"));
        QTRY_COMPARE(second.ended(), 1);
        QCOMPARE(shownText(builder->content()), QStringLiteral("Kari"));
    }

    void laterOperationReplacesTheEarlier()
    {
        Gate first;
        Gate second;
        GlobalFutureBuilderWidget<std::optional<QString>> builder(first.operation(),
            { .loadingBuilder = [] { return new QLabel(QStringLiteral("loading")); },
                .builder = [](const QString &v) { return new QLabel(v); } });
        builder.setFuture(second.operation());
        second.open(QStringLiteral("new"));
        QTRY_COMPARE(second.ended(), 1);
        // The replaced operation ends last, on purpose. Its end is waited for, so the final check
        // shows that "old" arrived and was ignored, not that it had yet to come.
        first.open(QStringLiteral("old"));
        QTRY_COMPARE(first.ended(), 1);
        QCOMPARE(shownText(builder.content()), QStringLiteral("new"));
    }

    void widgetGoneBeforeTheOperationEnds()
    {
        Gate gate;
        auto *builder = new GlobalFutureBuilderWidget<std::optional<QString>>(gate.operation(),
            { .loadingBuilder = [] { return new QLabel(QStringLiteral("loading")); },
                .builder = [](const QString &v) { return new QLabel(v); } });
        // Deleted while the operation is still suspended. The operation itself must go on to its
        // end, which the count of 1 confirms.
        delete builder;
        gate.open(QStringLiteral("late"));
        QTRY_COMPARE(gate.ended(), 1); // and the deleted widget is not touched
    }
};

// The test classes carry Q_OBJECT in a .cpp file, so the moc output is included at the very end,
// where the classes it refers to are already defined.
ZADU_TEST(TestFormListTile)
ZADU_TEST(TestFormSection)
ZADU_TEST(TestStepper)
ZADU_TEST(TestFutureBuilder)
#include "test_forms.moc"
