// A flow started from an event and never awaited: it runs to its end, its
// failure is reported once (never lost with the dropped task), and what
// comes after it runs only while its owner is there.

#include "data/support/flows/start_flow.h"
#include "recording_error_reporter.h"
#include "test_registry.h"
#include "wait_until.h"

#include <QTest>
#include <QTimer>

#include <QCoroTimer>

#include <memory>
#include <stdexcept>

namespace {

QCoro::Task<int> answerLater(int value, bool fail)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(5);
    co_await timer;
    if (fail)
        throw std::runtime_error("the backend went away");
    co_return value;
}

// A flow of the same kind started after the one under test: its end comes
// after that one's, so what the first would do has been done by then.
void waitForALaterFlow(RecordingErrorReporter *reporter, bool fail)
{
    QObject owner;
    const qsizetype reported = reporter->reports.size();
    auto seen = std::make_shared<int>(0);
    startFlow(&owner, answerLater(7, fail), [seen](int value) { *seen = value; });
    QVERIFY(testing::waitUntil(
        [&] { return fail ? reporter->reports.size() > reported : *seen == 7; }));
}

} // namespace

class TestStartFlow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { reporter = RecordingErrorReporter::install(); }
    void cleanup() { RecordingErrorReporter::uninstall(); }

    void theContinuationRunsWhileTheOwnerLives_data()
    {
        QTest::addColumn<bool>("ownerGone");
        QTest::addColumn<bool>("noOwner");
        QTest::addColumn<int>("continued");
        QTest::newRow("owner alive") << false << false << 42;
        QTest::newRow("owner gone") << true << false << 0;
        QTest::newRow("the application's own flow") << false << true << 42;
    }
    void theContinuationRunsWhileTheOwnerLives()
    {
        QFETCH(bool, ownerGone);
        QFETCH(bool, noOwner);
        QFETCH(int, continued);
        auto owner = std::make_unique<QObject>();
        auto seen = std::make_shared<int>(0);
        startFlow(noOwner ? nullptr : owner.get(), answerLater(42, false),
            [seen](int value) { *seen = value; });
        if (ownerGone)
            owner.reset();
        waitForALaterFlow(reporter, false);
        QCOMPARE(*seen, continued);
        QVERIFY(reporter->reports.isEmpty());
    }

    void aFailureIsReportedOnceAndSkipsTheContinuation()
    {
        QObject owner;
        auto seen = std::make_shared<int>(0);
        startFlow(&owner, answerLater(1, true), [seen](int) { ++*seen; });
        QTRY_COMPARE(reporter->reports.size(), 1);
        QVERIFY(reporter->reports.constFirst().description.contains(u"the backend went away"));
        waitForALaterFlow(reporter, true);
        QCOMPARE(reporter->reports.size(), 2); // the later flow's own
        QCOMPARE(*seen, 0);
    }

    // The flow's screen closed first: its failure is expected, only logged.
    void aFailureAfterTheOwnerWentIsNotReported()
    {
        auto owner = std::make_unique<QObject>();
        startFlow(owner.get(), answerLater(1, true));
        owner.reset();
        waitForALaterFlow(reporter, true);
        QCOMPARE(reporter->reports.size(), 1); // the later flow's own
    }

private:
    RecordingErrorReporter *reporter = nullptr;
};

ZADU_TEST(TestStartFlow)
#include "test_start_flow.moc"
