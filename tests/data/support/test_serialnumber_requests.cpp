// Serial-number requests: when an answer counts, what a request carries into
// the single dialog, and the service that carries a question from a state
// holder to the mounted handler and back, leaving no requester waiting.

#include "await_task.h"
#include "data/support/serialnumbers/serialnumber_input_service.h"
#include "test_registry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Drives SerialnumberInputService through whole rounds: a request is placed, inputRequested
// reaches an attached handler, and provideResult() completes the awaiting task. The items come
// from this builder, where the expected quantity is in hundredths of a piece and no value means
// any count. The service is one shared instance, so a slot that attaches a handler must have it
// detached or destroyed before it ends, or later slots would find somebody to ask. The first slots
// check the rules of the item and the result alone, without the service.
SerialnumberItem request(std::optional<qint64> expected, QList<QString> numbers = {})
{
    return { .sourceUid = QStringLiteral("line-1"),
        .productUid = QStringLiteral("p-1"),
        .productName = QStringLiteral("Phone"),
        .storeUid = QStringLiteral("store-1"),
        .warehouseUid = QStringLiteral("wh-1"),
        .expectedQuantity = expected,
        .serialnumbers = std::move(numbers) };
}

// Answers every request with the given numbers, the way the mounted handler
// does after its dialog closed.
struct AnsweringHandler {
    QObject handler;
    QList<SerialnumberItem> asked;

    // The handler object is also the context of the connection, so the lambda and its captured
    // this are disconnected when the object is destroyed.
    explicit AnsweringHandler(QList<QString> numbers)
    {
        auto &service = SerialnumberInputService::instance();
        service.attachHandler(&handler);
        QObject::connect(&service, &SerialnumberInputService::inputRequested, &handler,
            [this, numbers](const SerialnumberItem &item) {
                // Recorded before answering, so that a test can count how often the dialog would
                // have opened.
                asked.push_back(item);
                SerialnumberInputService::instance().provideResult({ item.copyWith(numbers) });
            });
    }
    // Detaching runs before the members are destroyed, so the service lets go of the handler while
    // it still exists.
    ~AnsweringHandler() { SerialnumberInputService::instance().detachHandler(&handler); }
};

} // namespace

class TestSerialnumberRequests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answerValidity_data()
    {
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::addColumn<int>("entered");
        QTest::addColumn<bool>("valid");
        // Without an expected quantity at least one number is still needed, so an empty answer
        // counts as a cancel.
        QTest::newRow("nothing entered, any count") << std::optional<qint64>() << 0 << false;
        QTest::newRow("any count") << std::optional<qint64>() << 3 << true;
        QTest::newRow("one piece") << std::optional<qint64>(100) << 1 << true;
        // Only whole pieces need a number: 150 hundredths hold one whole piece, so one number is
        // right and two are too many.
        QTest::newRow("a piece and a half needs one") << std::optional<qint64>(150) << 1 << true;
        QTest::newRow("a piece and a half, two given") << std::optional<qint64>(150) << 2 << false;
        QTest::newRow("two pieces") << std::optional<qint64>(200) << 2 << true;
        QTest::newRow("two pieces, one given") << std::optional<qint64>(200) << 1 << false;
    }

    void answerValidity()
    {
        QFETCH(std::optional<qint64>, expected);
        QFETCH(int, entered);
        QFETCH(bool, valid);
        QList<QString> numbers;
        for (int i = 0; i < entered; ++i)
            numbers.push_back(QStringLiteral("SN%1").arg(i));
        // The numbers are distinct (SN0, SN1 and so on), so only their count decides the outcome
        // here.
        QCOMPARE(SerialnumberInputResult { request(expected, numbers) }.isValid(), valid);
    }

    void onlyExactlyOnePieceAsksTheSingleDialog_data()
    {
        QTest::addColumn<std::optional<qint64>>("expected");
        QTest::addColumn<bool>("single");
        QTest::newRow("any count") << std::optional<qint64>() << false;
        QTest::newRow("zero") << std::optional<qint64>(0) << false;
        QTest::newRow("one piece") << std::optional<qint64>(100) << true;
        // One number would answer this request, yet it does not go to the single dialog: the
        // quantity must be exactly 100, not merely contain one whole piece.
        QTest::newRow("a piece and a half") << std::optional<qint64>(150) << false;
        QTest::newRow("two pieces") << std::optional<qint64>(200) << false;
    }

    void onlyExactlyOnePieceAsksTheSingleDialog()
    {
        QFETCH(std::optional<qint64>, expected);
        QFETCH(bool, single);
        QCOMPARE(request(expected).isSingleSerialnumberExpected(), single);
    }

    void answersKeepTheWarehouseUnlessOneWasChosen()
    {
        const SerialnumberItem asked = request(100);
        // Without a second argument copyWith() keeps the warehouse of the request; a given
        // warehouse replaces it.
        QCOMPARE(asked.copyWith({ QStringLiteral("A") }).warehouseUid, QStringLiteral("wh-1"));
        QCOMPARE(asked.copyWith({ QStringLiteral("A") }, QStringLiteral("wh-2")).warehouseUid,
            QStringLiteral("wh-2"));

        QCOMPARE(asked.toSingleSerialnumberInputArgs().serialnumberToCompareWith, std::nullopt);
        SerialnumberItem credit = asked;
        credit.serialnumbersToCompareWith = { QStringLiteral("SOLD-1"), QStringLiteral("SOLD-2") };
        // The single dialog compares with one number, so the first of the list is taken. With an
        // empty list, as above, there is none.
        QCOMPARE(credit.toSingleSerialnumberInputArgs().serialnumberToCompareWith,
            QStringLiteral("SOLD-1"));
    }

    void theMountedHandlerAnswersAfterTheRequestersStep()
    {
        AnsweringHandler handler({ QStringLiteral("SN-9") });
        QSignalSpy asked(
            &SerialnumberInputService::instance(), &SerialnumberInputService::inputRequested);

        auto task = SerialnumberInputService::instance().requestInput(request(100));
        // A QCoro task starts running when it is called, so the request is already placed here,
        // but its signal waits for the event loop. That lets the requester finish its step before
        // a dialog opens.
        QCOMPARE(asked.size(), 0); // not inside the requester's own step
        const SerialnumberInputResult result = testing::await(std::move(task));

        QVERIFY(result.isValid());
        QCOMPARE(result.serialnumberItem.serialnumbers, QList<QString> { QStringLiteral("SN-9") });
        // The finished request must be cleared, or the next one would look like a replacement for
        // it.
        QVERIFY(!SerialnumberInputService::instance().hasPendingRequest());

        // An equal request right after asks again.
        testing::await(SerialnumberInputService::instance().requestInput(request(100)));
        // Both requests were equal, and both reached the handler: an earlier answer is not reused.
        QCOMPARE(handler.asked.size(), 2);
    }

    void nobodyToAskAnswersAtOnceAsACancel()
    {
        // No handler is attached in this slot, so the await must finish without an answer from
        // outside. The item comes back unchanged, and its empty number list is what makes the
        // result invalid.
        const SerialnumberInputResult result
            = testing::await(SerialnumberInputService::instance().requestInput(request(100)));
        QVERIFY(!result.isValid());
        QCOMPARE(result.serialnumberItem, request(100));
    }

    void aHandlerThatGoesAwayAnswersItsPendingRequest()
    {
        auto handler = std::make_unique<QObject>();
        auto &service = SerialnumberInputService::instance();
        // The service must notice the destruction of the object by itself, as detachHandler() is
        // not called in this slot.
        service.attachHandler(handler.get());
        QObject::connect(&service, &SerialnumberInputService::inputRequested, handler.get(),
            [&handler] { handler.reset(); }); // the dialog's host closed instead of answering

        const SerialnumberInputResult result = testing::await(service.requestInput(request(200)));
        QVERIFY(!result.isValid());
        QVERIFY(!service.hasPendingRequest());
    }

    // A dialog with its own handler opens over a host that has one: the one
    // on top answers, and the host's answers again once it is gone, also
    // when it went away with a request pending.
    void handlersStackAndTheOneBeneathAnswersAgain()
    {
        auto &service = SerialnumberInputService::instance();
        QObject host;
        service.attachHandler(&host);
        auto over = std::make_unique<QObject>();
        service.attachHandler(over.get());
        // The handler attached last is the one that answers. The host stays attached beneath it
        // but is passed over.
        QVERIFY(service.isAnswering(over.get()));
        QVERIFY(!service.isAnswering(&host));

        // With over as its context this connection disappears together with the handler, so it
        // cannot run again for the second request.
        QObject::connect(&service, &SerialnumberInputService::inputRequested, over.get(),
            [&over] { over.reset(); }); // closed instead of answering
        const SerialnumberInputResult dropped = testing::await(service.requestInput(request(100)));
        QVERIFY(!dropped.isValid());
        QVERIFY(!service.hasPendingRequest());
        // Losing the top handler cancels its own request only. The question is not passed on to
        // the host, which answers from the next request onward.
        QVERIFY(service.isAnswering(&host));

        QObject::connect(&service, &SerialnumberInputService::inputRequested, &host,
            [&service, &host](const SerialnumberItem &item) {
                // The signal reaches every connected receiver, not just the handler on top, so a
                // handler has to ask whether it is its turn before answering.
                if (service.isAnswering(&host))
                    service.provideResult({ item.copyWith({ QStringLiteral("A") }) });
            });
        const SerialnumberInputResult answered = testing::await(service.requestInput(request(100)));
        QVERIFY(answered.isValid());
        QCOMPARE(answered.serialnumberItem.serialnumbers, QList<QString> { QStringLiteral("A") });
        // The host is a local object and the service outlives it, so it is detached before the
        // slot returns.
        service.detachHandler(&host);
        QVERIFY(!service.isAnswering(&host));
    }

    void aNewerRequestReleasesTheOneItReplaces()
    {
        QObject handler;
        auto &service = SerialnumberInputService::instance();
        service.attachHandler(&handler);

        std::optional<SerialnumberInputResult> first;
        auto waitFirst
            = [&]() -> QCoro::Task<> { first = co_await service.requestInput(request(100, {})); };
        // The coroutine uses the captures stored in waitFirst and writes to first, so both must
        // outlive it. The task is kept in a variable for the same reason.
        auto running = waitFirst();
        // A handler is attached but nothing answers yet, so the first request is waiting and not
        // cancelled at once.
        QVERIFY(!first);

        QObject::connect(&service, &SerialnumberInputService::inputRequested, &handler,
            [](const SerialnumberItem &item) {
                SerialnumberInputService::instance().provideResult(
                    { item.copyWith({ QStringLiteral("B") }) });
            });
        const SerialnumberInputResult second = testing::await(service.requestInput(request(100)));
        QVERIFY(second.isValid());
        // The first requester may resume only in a later turn of the event loop, so this waits for
        // it. It must receive an invalid result and not the number "B", which belongs to the
        // second request.
        QTRY_VERIFY(first.has_value());
        QVERIFY(!first->isValid());
        service.detachHandler(&handler);
    }
};

ZADU_TEST(TestSerialnumberRequests)
#include "test_serialnumber_requests.moc"
