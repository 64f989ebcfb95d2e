// A write whose answer may be lost is made once: what the backend made is
// looked for when no answer came, never when the backend refused, and what
// the look-up could not find is kept for the next try, which looks first.

#include "await_task.h"
#include "data/support/cubit/lost_answer.h"
#include "foundation/exceptions.h"
#include "test_registry.h"

#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

using Sent = UnansweredSend<QSet<QString>>;

enum class Answer { made, refused, gatewayTimeout, noConnection, failed, none };

// A null result tells the caller not to throw. The 409 comes wrapped in its own exception type and
// the 504 as a bare ApiException, which lets the rows tell a backend that refused from one whose
// answer got lost.
std::exception_ptr failureOf(Answer answer)
{
    switch (answer) {
    case Answer::refused:
        return std::make_exception_ptr(VadiVoruDovAviviruvi(ApiException(409, "{}")));
    case Answer::gatewayTimeout:
        return std::make_exception_ptr(ApiException(504, {}));
    case Answer::noConnection:
        return std::make_exception_ptr(NoInternetConnectionException());
    case Answer::failed:
        return std::make_exception_ptr(std::runtime_error("the look-up went wrong"));
    case Answer::made:
    case Answer::none:
        break;
    }
    return nullptr;
}

// What the stand-ins were asked, and with what.
struct Calls {
    int notes = 0;
    int sends = 0;
    int looks = 0;
    // One entry a look-up, in call order, added even when that look-up then fails.
    QList<QSet<QString>> lookedBeyond;
    // The very exception thrown is kept, not just its kind: two exception_ptrs are equal when they
    // refer to the same exception object or are both null, so a fresh failureOf(answer) would not
    // compare equal.
    std::exception_ptr sendFailure;
    std::exception_ptr lookFailure;
    std::exception_ptr noteFailure;
};

QCoro::Task<QString> sendAnswering(Answer answer, std::shared_ptr<Calls> calls)
{
    ++calls->sends;
    calls->sendFailure = failureOf(answer);
    if (calls->sendFailure)
        std::rethrow_exception(calls->sendFailure);
    co_return QStringLiteral("sent");
}

// Ends in one of three ways: it throws, it finds the write, or it answers that there is none. The
// last two must stay apart from the first, since a failed look-up says nothing about whether the
// write was made.
QCoro::Task<std::optional<QString>> lookAnswering(
    Answer answer, Sent sent, std::shared_ptr<Calls> calls)
{
    ++calls->looks;
    calls->lookedBeyond << sent.before;
    calls->lookFailure = failureOf(answer);
    if (calls->lookFailure)
        std::rethrow_exception(calls->lookFailure);
    if (answer == Answer::made)
        co_return QStringLiteral("found");
    co_return std::nullopt;
}

// Hands a kept note back unchanged, or makes a new one holding "there". That word differs from the
// kept note's content, so the set a look-up receives shows which note it was given.
QCoro::Task<Sent> noteAnswering(
    bool fails, std::optional<Sent> earlier, std::shared_ptr<Calls> calls)
{
    ++calls->notes;
    if (fails) {
        calls->noteFailure = std::make_exception_ptr(NoInternetConnectionException());
        std::rethrow_exception(calls->noteFailure);
    }
    co_return earlier ? *earlier : unansweredSendFrom(QSet<QString> { QStringLiteral("there") });
}

} // namespace

// addColumn and QFETCH need the enum known to Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

class TestLostAnswer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aWriteIsMadeOnce_data()
    {
        QTest::addColumn<bool>("kept"); // an earlier unanswered send was kept
        QTest::addColumn<Answer>("firstLook"); // the kept send's look, before anything
        QTest::addColumn<bool>("noteFails");
        QTest::addColumn<Answer>("send");
        QTest::addColumn<Answer>("look"); // after this send
        QTest::addColumn<QString>("made"); // empty: failed
        QTest::addColumn<QString>("failure"); // whose: send, look, note
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("looks");
        QTest::addColumn<bool>("keeps");

        // Fills the columns a row does not use. It equals Answer::none, which is written out where
        // a look-up is really made and finds nothing.
        const Answer _ = Answer::none;
        QTest::newRow("answered") << false << _ << false << Answer::made << _ << "sent"
                                  << "" << 1 << 0 << false;
        // A refusal is an answer: the write was not made, so there is nothing to look for and
        // nothing to keep.
        QTest::newRow("refused: not looked for")
            << false << _ << false << Answer::refused << _ << ""
            << "send" << 1 << 0 << false;
        // The 504 is an ApiException as well, yet it counts as no answer, so one look-up follows
        // and its result becomes the outcome.
        QTest::newRow("a time-out, made")
            << false << _ << false << Answer::gatewayTimeout << Answer::made << "found"
            << "" << 1 << 1 << false;
        QTest::newRow("no answer, made")
            << false << _ << false << Answer::noConnection << Answer::made << "found"
            << "" << 1 << 1 << false;
        QTest::newRow("no answer, not found")
            << false << _ << false << Answer::noConnection << Answer::none << ""
            << "send" << 1 << 1 << true;
        // Two failures happen here, and the caller gets the send's. The look-up settled nothing,
        // so the note is kept.
        QTest::newRow("no answer, the look-up fails: the send's failure stands")
            << false << _ << false << Answer::gatewayTimeout << Answer::noConnection << ""
            << "send" << 1 << 1 << true;
        QTest::newRow("no answer, the look-up goes wrong: the send's failure stands")
            << false << _ << false << Answer::noConnection << Answer::failed << ""
            << "send" << 1 << 1 << true;
        // Without a note a later look-up could not tell new from old, so the send is not tried.
        // Nothing was sent, so nothing is left unanswered.
        QTest::newRow("the note could not be made: nothing sent")
            << false << _ << true << _ << _ << ""
            << "note" << 0 << 0 << false;
        QTest::newRow("kept, found first: nothing sent")
            << true << Answer::made << false << _ << _ << "found"
            << "" << 0 << 1 << false;
        QTest::newRow("kept, not found, then answered")
            << true << Answer::none << false << Answer::made << _ << "sent"
            << "" << 1 << 1 << false;
        // Whether the earlier write was made is still unknown. Sending now could make it twice, so
        // the note stays for another try.
        QTest::newRow("kept, its look-up fails: nothing sent")
            << true << Answer::noConnection << false << _ << _ << ""
            << "look" << 0 << 1 << true;
        // Unlike the plain refusal above, the note is kept: the refusal speaks for this send, not
        // for the earlier one that got no answer.
        QTest::newRow("kept, not found, then refused: still kept")
            << true << Answer::none << false << Answer::refused << _ << ""
            << "send" << 1 << 1 << true;
        // Two look-ups, one for the kept send before sending and one after the new send got no
        // answer.
        QTest::newRow("kept, not found, no answer again, made")
            << true << Answer::none << false << Answer::noConnection << Answer::made << "found"
            << "" << 1 << 2 << false;
    }
    void aWriteIsMadeOnce()
    {
        QFETCH(bool, kept);
        QFETCH(Answer, firstLook);
        QFETCH(bool, noteFails);
        QFETCH(Answer, send);
        QFETCH(Answer, look);
        QFETCH(QString, made);
        QFETCH(QString, failure);
        QFETCH(int, sends);
        QFETCH(int, looks);
        QFETCH(bool, keeps);

        auto calls = std::make_shared<Calls>();
        const Sent earlier { { QStringLiteral("before the first") },
            QDateTime::currentDateTimeUtc() };
        // The look-ups' answers in the order they are asked for. A kept row with firstLook none
        // and look made holds [none, made], so the look before the send takes none and the one
        // after it takes made. Without a kept send the list holds just look.
        auto answers = std::make_shared<QList<Answer>>();
        if (kept)
            *answers << firstLook;
        *answers << look;
        // A plain lambda that calls a coroutine: the frame gets its own copies of the captures and
        // does not point back into the lambda.
        auto note = [noteFails, calls](const std::optional<Sent> &earlier) {
            return noteAnswering(noteFails, earlier, calls);
        };
        auto sendOne = [send, calls] { return sendAnswering(send, calls); };
        auto find = [answers, calls](Sent sent) {
            return lookAnswering(answers->takeFirst(), std::move(sent), calls);
        };
        auto outcome
            = testing::await(sendOnce<QString>(kept ? std::optional(earlier) : std::nullopt,
                std::move(note), std::move(sendOne), std::move(find)));

        QCOMPARE(calls->sends, sends);
        QCOMPARE(calls->looks, looks);
        // A missing value becomes an empty string, which is how the "made" column writes a
        // failure.
        QCOMPARE(outcome.made.value_or(QString()), made);
        QCOMPARE(outcome.found, made == u"found");
        const std::exception_ptr expected = failure == u"send" ? calls->sendFailure
            : failure == u"look"                               ? calls->lookFailure
            : failure == u"note"                               ? calls->noteFailure
                                                               : nullptr;
        QVERIFY(expected || failure.isEmpty());
        QCOMPARE(outcome.failure, expected);
        QCOMPARE(outcome.unanswered.has_value(), keeps);
        // The note is made before the send, of the kept send when there is
        // one; a kept send found, or not looked for, sends nothing.
        QCOMPARE(calls->notes, kept && firstLook != Answer::none ? 0 : 1);
        // Both look-ups of a kept row must get the kept set, also the one after the new send: what
        // either send made lies beyond that older set.
        for (const QSet<QString> &beyond : calls->lookedBeyond)
            QCOMPARE(beyond, kept ? earlier.before : QSet<QString> { QStringLiteral("there") });
        if (keeps && kept)
            QCOMPARE(*outcome.unanswered, earlier);
        // take() is called on an rvalue and may empty the outcome, so it comes after all other
        // checks. It gives the value or throws.
        if (made.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(std::exception, std::move(outcome).take());
        } else {
            QCOMPARE(std::move(outcome).take(), made);
        }
    }

    // The usual note: the kept one, else what the holder knows, else what
    // is read now; a read that fails sends nothing.
    void theNoteIsTheKeptOneOrWhatWasThere_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("readFails");
        QTest::addColumn<QString>("lookedBeyond"); // the note the look-up was given
        QTest::addColumn<int>("reads");
        QTest::addColumn<int>("sends");

        // The list is known here too, so the row also shows that the kept note wins over it.
        QTest::newRow("kept from an earlier try: used, nothing read")
            << true << true << false << "kept" << 0 << 1;
        QTest::newRow("the list known: used, nothing read")
            << false << true << false << "known" << 0 << 1;
        QTest::newRow("nothing known: the list read now")
            << false << false << false << "read" << 1 << 1;
        QTest::newRow("the read fails: nothing sent") << false << false << true << "" << 1 << 0;
    }
    void theNoteIsTheKeptOneOrWhatWasThere()
    {
        QFETCH(bool, kept);
        QFETCH(bool, known);
        QFETCH(bool, readFails);
        QFETCH(QString, lookedBeyond);
        QFETCH(int, reads);
        QFETCH(int, sends);

        auto calls = std::make_shared<Calls>();
        const Sent earlier { { QStringLiteral("kept") }, QDateTime::currentDateTimeUtc() };
        const std::optional<QSet<QString>> shown
            = known ? std::optional(QSet<QString> { QStringLiteral("known") }) : std::nullopt;
        auto note = [shown, readFails, calls](std::optional<Sent> earlier) {
            return noteBeforeSend(
                std::move(earlier), shown, [readFails, calls]() -> QCoro::Task<QSet<QString>> {
                    // Counts reads of the list in this test, not notes made, so it stays 0 when
                    // the note comes from the kept send or the known list.
                    ++calls->notes;
                    if (readFails) {
                        calls->noteFailure = std::make_exception_ptr(ApiException(504, {}));
                        std::rethrow_exception(calls->noteFailure);
                    }
                    co_return QSet<QString> { QStringLiteral("read") };
                });
        };
        // The send fails in every row that reaches it, which forces a look-up and leaves the note
        // in the outcome for the checks.
        auto sendOne = [calls] { return sendAnswering(Answer::noConnection, calls); };
        // The kept send is looked for first and not found, then the send
        // got no answer: the look-up after it gets the note made.
        auto find = [calls](Sent sent) { return lookAnswering(Answer::none, sent, calls); };
        // Taken before the run, as the lower bound for the time on a note made during it.
        const QDateTime before = Clock::currentDateTime();
        auto outcome
            = testing::await(sendOnce<QString>(kept ? std::optional(earlier) : std::nullopt,
                std::move(note), std::move(sendOne), std::move(find)));

        QCOMPARE(calls->notes, reads);
        QCOMPARE(calls->sends, sends);
        QVERIFY(!outcome.made);
        QCOMPARE(outcome.failure, readFails ? calls->noteFailure : calls->sendFailure);
        // In the row whose read fails there was no look-up, so last() below would have no entry to
        // return.
        if (lookedBeyond.isEmpty()) {
            QCOMPARE(calls->lookedBeyond.size(), 0);
            QVERIFY(!outcome.unanswered);
            return;
        }
        // The kept row looks twice and the others once. The last entry is in each case the look-up
        // after the send.
        QCOMPARE(calls->lookedBeyond.last(), QSet<QString> { lookedBeyond });
        QVERIFY(outcome.unanswered);
        QCOMPARE(outcome.unanswered->before, QSet<QString> { lookedBeyond });
        // A note made now is stamped now; a kept one keeps its own time.
        if (kept)
            QCOMPARE(outcome.unanswered->sentAt, earlier.sentAt);
        else
            QVERIFY(outcome.unanswered->sentAt >= before);
    }
};

ZADU_TEST(TestLostAnswer)
#include "test_lost_answer.moc"
