// A flow started from an event and never awaited: it runs to its end, its
// failure is reported once (never lost with the dropped task), and what
// comes after it runs only while its owner is there.

#include "data/support/flows/start_flow.h"
#include "recording_error_reporter.h"
#include "test_registry.h"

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
        QTest::qWait(40);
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
        QTest::qWait(20);
        QCOMPARE(reporter->reports.size(), 1);
        QCOMPARE(*seen, 0);
    }

    // The flow's screen closed first: its failure is expected, only logged.
    void aFailureAfterTheOwnerWentIsNotReported()
    {
        auto owner = std::make_unique<QObject>();
        startFlow(owner.get(), answerLater(1, true));
        owner.reset();
        QTest::qWait(40);
        QVERIFY(reporter->reports.isEmpty());
    }

private:
    RecordingErrorReporter *reporter = nullptr;
};

ZADU_TEST(TestStartFlow)
#include "test_start_flow.moc"
