// Copy buttons put their text on the clipboard: the animated one refuses
// presses for one second after a copy (read from the application clock), the
// plain one and copyWithFeedback confirm with a "Copied" banner.

#include "fixed_clock.h"
#include "l10n/localizations.h"
#include "test_registry.h"
#include "ui/banner/global_banner.h"
#include "ui/widgets/copy_buttons.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {
// Clock readings are given as offsets from this moment, so results do not depend on when or in
// which time zone the tests run.
const QDateTime t0 = QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
} // namespace

// Each test gets its own clock, empty clipboard and window from init(), and show() places the
// widget under test in that window. Presses then lead to the clipboard and, for the plain button
// and the feedback widget, to GlobalBanner::current(). Time moves only when a test sets m_clock.
class TestCopyButtons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }
    void init()
    {
        auto clock = std::make_unique<FixedClock>(t0);
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards and
        // the tests still need to set the time.
        m_clock = clock.get();
        Clock::setInstance(std::move(clock));
        // The clipboard outlives each test, so text left by the previous one could make a copy
        // that never happened look right.
        QGuiApplication::clipboard()->clear();
        m_window = std::make_unique<QWidget>();
        m_window->resize(600, 400);
        GlobalBanner::init(m_window.get());
    }
    // The banner is cleared while its window still exists, and the clock goes last, after the
    // widgets that may read it. m_clock is not reset, so it is valid only from init() to here.
    void cleanup()
    {
        GlobalBanner::clearBanner();
        m_window.reset();
        Clock::setInstance(nullptr);
    }

    // A screen reader, and a test, finds each by its name.
    void bothButtonsAreNamedCopy()
    {
        auto *holder = new QWidget;
        auto *row = new QHBoxLayout(holder);
        row->addWidget(new GlobalAnimatedCopyIconButton(QStringLiteral("ORD-1042"), false));
        row->addWidget(new GlobalCopyToClipboardButton(QStringLiteral("NO123456789")));
        show(holder);
        QStringList named;
        // Searching for the base class finds both kinds, and metaObject() then gives each one's
        // own class name. Sorting makes the comparison independent of child order, and comparing
        // whole lists also catches a duplicate.
        for (KitIconButton *button : holder->findChildren<KitIconButton *>()) {
            if (button->accessibleName() == QStringLiteral("Copy"))
                named << button->metaObject()->className();
        }
        named.sort();
        QCOMPARE(named,
            (QStringList { QStringLiteral("GlobalAnimatedCopyIconButton"),
                QStringLiteral("GlobalCopyToClipboardButton") }));
    }

    void animatedCopyRefusesPressesForOneSecond()
    {
        auto *button = new GlobalAnimatedCopyIconButton(QStringLiteral("ORD-1042"), false);
        show(button);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ORD-1042"));
        QVERIFY(button->isCopied());
        QCOMPARE(button->kitIcon(), KitIcon::check);

        // Replaces the copied text, so that a press which wrongly got through would show as
        // "ORD-1042" again.
        QGuiApplication::clipboard()->setText(QStringLiteral("other"));
        // Halfway through the second, both mouse and keyboard presses must be refused.
        m_clock->set(t0.addMSecs(500));
        QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("other"));

        // 1100 ms is past the one-second limit. Moving the clock is enough, so the test never
        // waits in real time.
        m_clock->set(t0.addMSecs(1100));
        QVERIFY(!button->isCopied());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ORD-1042"));
    }

    void plainCopyConfirmsWithABanner()
    {
        auto *button = new GlobalCopyToClipboardButton(QStringLiteral("NO123456789"));
        show(button);
        QCOMPARE(button->sizeHint().width(), 14 + 4);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("NO123456789"));
        GlobalBannerWidget *banner = GlobalBanner::current();
        QVERIFY(banner);
        QCOMPARE(banner->type(), BannerType::success);
        QCOMPARE(banner->message(), QStringLiteral("Copied"));
        QCOMPARE(banner->countdown(), std::chrono::milliseconds(3300));
    }

    void copyWithFeedbackTakesAMessage()
    {
        // Called without a button or a shown window; the GlobalBanner::init() in init() is all the
        // setup it has.
        GlobalClipboardCopyWithFeedbackWidget::copyWithFeedback(
            QStringLiteral("+4799887766"), QStringLiteral("Phone copied"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("+4799887766"));
        QCOMPARE(GlobalBanner::current()->message(), QStringLiteral("Phone copied"));
    }

    void builderReceivesTheCopyFunction()
    {
        auto *host = new GlobalClipboardCopyWithFeedbackWidget([](auto copy) {
            auto *button = new QPushButton(QStringLiteral("Copy number"));
            // The copy function is captured by value because the click comes after the builder has
            // returned.
            QObject::connect(button, &QPushButton::clicked, [copy] { copy("1042"); });
            return button;
        });
        show(host);
        QTest::mouseClick(host->findChild<QPushButton *>(), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1042"));
        QCOMPARE(GlobalBanner::current()->message(), QStringLiteral("Copied"));
    }

private:
    // Call at most once per test, as a widget can hold only one layout; several widgets go into a
    // holder first. The window takes ownership of what is shown.
    void show(QWidget *widget)
    {
        auto *row = new QHBoxLayout(m_window.get());
        row->addWidget(widget);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Borrowed from Clock, which holds the instance; never delete it here.
    FixedClock *m_clock = nullptr;
    std::unique_ptr<QWidget> m_window;
};

ZADU_TEST(TestCopyButtons)
#include "test_copy_buttons.moc"
