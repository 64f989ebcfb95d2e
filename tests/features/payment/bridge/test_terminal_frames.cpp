// The terminal's frame format both ways: what the bridge writes (the five
// keys in order, nulls written, Latin-1, the character count first), how
// it cuts what the terminal writes (at line feeds, the length line skipped,
// every complete message at once, whatever the read boundaries), and that
// card data never shows in the forms that reach logs and error reports.

#include "features/payment/bridge/payex_message.h"
#include "features/payment/bridge/terminal_frame_reader.h"
#include "test_registry.h"
#include "wire/core/secret_text.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Written out by hand, not built by message(), so that a change in key order, spacing or nulls
// shows up as a difference. The text is 85 bytes long, of which the type takes four; message("a")
// is therefore 82.
const QByteArray kFramePong
    = R"({"message_type":"pong","version":1,"data":null,"receipt":null,"receipt_strings":null})";

// A frame as the terminal sends it: for message("a") that is 82, a line feed, the text and a
// closing line feed. The count is right here; rows that need a wrong one build their frame by
// hand.
QByteArray terminalFrame(const QByteArray &json)
{
    return QByteArray::number(json.size()) + '\n' + json + '\n';
}

// The type goes in unescaped, so a caller must not pass quotes or backslashes if the result is to
// stay valid JSON.
QByteArray message(const QByteArray &type)
{
    return R"({"message_type":")" + type
        + R"(","version":1,"data":null,"receipt":null,"receipt_strings":null})";
}

// Everything the reader gives for these reads, in order, read the way the
// terminal link reads it: the JSON text of each message, "!" and the bytes
// of each text that is not one.
QList<QByteArray> readAll(const QList<QByteArray> &reads)
{
    // One reader serves the whole list, since a line begun in one read is finished by a later one.
    TerminalFrameReader reader;
    QList<QByteArray> out;
    for (const QByteArray &read : reads) {
        reader.append(read);
        // One append can complete several frames, so the reader is emptied before the next read
        // goes in.
        while (const auto frame = reader.next()) {
            // Two steps can turn a text down: the reader's own flag, and then the parser. The
            // parser is asked only when the flag is true.
            bool message = frame->readable;
            if (message) {
                try {
                    PayexMessage::fromJsonText(QString::fromLatin1(frame->bytes));
                } catch (const PayexMessageException &) {
                    message = false;
                }
            }
            out << (message ? frame->bytes : "!" + frame->bytes);
        }
    }
    return out;
}

} // namespace

// The cutting tests go through readAll, which joins TerminalFrameReader to PayexMessage as one
// path. The test of the line bound drives the reader directly, because it has to look at pending()
// between reads and at the readable flag.
class TestTerminalFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePongFrameIsItsLengthALineFeedAndTheText()
    {
        QCOMPARE(kFramePong.size(), 85);
        // No line feed closes what the bridge writes, unlike the frames terminalFrame builds for
        // the other direction.
        QCOMPARE(PayexMessage::pong().toTerminalPayload(), "85\n" + kFramePong);
    }

    // The length counts characters, which Latin-1 makes bytes; non-ASCII
    // text is written as itself, not escaped.
    void latin1TextIsCountedAndWrittenAsItself()
    {
        PayexMessage message;
        message.messageType = QStringLiteral("display");
        message.version = 2;
        wire::JsonObject data;
        data.insert(QStringLiteral("ecr_text"), QStringLiteral("Kortbetaling \u00e6\u00f8\u00e5"));
        message.data = data;
        const QByteArray payload = message.toTerminalPayload();
        const QByteArray json = payload.mid(payload.indexOf('\n') + 1);
        // Each of the three Norwegian letters is one byte in Latin-1 but two in UTF-8, so a UTF-8
        // count would come out three too high.
        QCOMPARE(payload.left(payload.indexOf('\n')).toInt(), json.size());
        QVERIFY(json.contains("Kortbetaling \xe6\xf8\xe5"));
        QVERIFY(json.startsWith(R"({"message_type":"display","version":2,"data":{"ecr_text")"));
        QVERIFY(json.endsWith(R"("receipt":null,"receipt_strings":null})"));
    }

    // The euro sign is U+20AC, above the last Latin-1 character U+00FF, so no byte stands for it.
    // The payload call has to throw, because a replacement character would change the message
    // without notice.
    void aCharacterAboveLatin1CannotBeSent()
    {
        PayexMessage message;
        message.messageType = QStringLiteral("display \u20ac");
        message.version = 1;
        QVERIFY_THROWS_EXCEPTION(PayexMessageException, message.toTerminalPayload());
    }

    // The rows fix which keys are needed: message_type as text and version as a whole number. The
    // other three may be left out or null, but data that is present must be an object.
    void readingAMessageChecksItsKeys_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::newRow("all five") << message("status") << true;
        QTest::newRow("only type and version")
            << QByteArray(R"({"message_type":"a","version":3})") << true;
        QTest::newRow("unknown keys ignored")
            << QByteArray(R"({"message_type":"a","version":3,"extra":[1]})") << true;
        QTest::newRow("no type") << QByteArray(R"({"version":1})") << false;
        QTest::newRow("type not text") << QByteArray(R"({"message_type":7,"version":1})") << false;
        QTest::newRow("version not whole")
            << QByteArray(R"({"message_type":"a","version":1.5})") << false;
        QTest::newRow("version as text")
            << QByteArray(R"({"message_type":"a","version":"1"})") << false;
        QTest::newRow("data not an object")
            << QByteArray(R"({"message_type":"a","version":1,"data":"x"})") << false;
        QTest::newRow("not an object") << QByteArray("[1,2]") << false;
        QTest::newRow("not JSON") << QByteArray("hello") << false;
    }
    // Only PayexMessageException counts as a refusal. Any other exception leaves the test function
    // and fails the row, even where the text is expected to be unreadable.
    void readingAMessageChecksItsKeys()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        bool read = true;
        try {
            PayexMessage::fromJsonText(QString::fromLatin1(json));
        } catch (const PayexMessageException &) {
            read = false;
        }
        QCOMPARE(read, readable);
    }

    void cardDataIsMaskedInEveryPrintedForm()
    {
        const QByteArray json
            = R"({"message_type":"transaction_result","version":1,"data":{)"
              R"("pan":"4571999988887777","track_2":"4571999988887777=2512",)"
              R"("card_token":"tok-123","app_cryptogram":"AB12CD34",)"
              R"("amount_authorized":12500},"receipt":null,"receipt_strings":null})";
        const QString masked = PayexMessage::fromJsonText(QString::fromLatin1(json)).maskedText();
        for (const char *secret : { "4571999988887777", "tok-123", "AB12CD34" })
            QVERIFY2(!masked.contains(QLatin1String(secret)), qPrintable(masked));
        // Masking must leave the type and the amount legible; without these two checks a printer
        // that hid everything would pass.
        QVERIFY(masked.contains(QLatin1String("transaction_result")));
        QVERIFY(masked.contains(QLatin1String("12500")));

        // Text that is not a message: named values and bare card numbers.
        const QString raw = maskCardData(QString::fromLatin1(
            "12\n{\"pan\":\"4571999988887777\" garbage 4571 9999 but 5412345678901234"));
        // The braces never close, so this text cannot be parsed. The first number follows a key
        // name and the second stands bare, so both have to be found in plain text.
        QVERIFY2(!raw.contains(QLatin1String("4571999988887777")), qPrintable(raw));
        QVERIFY2(!raw.contains(QLatin1String("5412345678901234")), qPrintable(raw));
    }

    // An amount key shows a number, nothing else: a text under it that is
    // no number is masked whole, and the message type goes through the
    // free-text rule, as an error report would print it.
    void onlyNumbersShowUnderAnAmountKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        const auto in = [](const char *data) {
            return QByteArray(R"({"message_type":"transaction_result","version":1,"data":)") + data
                + QByteArray(R"(,"receipt":null,"receipt_strings":null})");
        };
        QTest::newRow("a card number as an amount's text")
            << in(R"({"amount":"4111111111111111"})") << QStringList { u"4111111111111111"_qs }
            << QStringList {};
        // The value lies below 2^53, so even a double keeps all sixteen digits and would print
        // them. Being a JSON number is thus not enough to be shown.
        QTest::newRow("a card number as an amount's number")
            << in(R"({"amount":4111111111111111})") << QStringList { u"4111111111111111"_qs }
            << QStringList {};
        QTest::newRow("a password in an amount's text")
            << in(R"({"amountText":"password: hunter2"})") << QStringList { u"hunter2"_qs }
            << QStringList { u"amountText"_qs };
        QTest::newRow("an amount's text that is no number")
            << in(R"({"amountText":"NOK 125,00"})") << QStringList { u"NOK"_qs, u"125"_qs }
            << QStringList { u"amountText"_qs };
        QTest::newRow("an amount's number as text")
            << in(R"({"amountText":"125,00","amount_tip":"-5.5"})") << QStringList {}
            << QStringList { u"125,00"_qs, u"-5.5"_qs };
        // The hidden list holds the word exp and the date too: taking out only the long digit run
        // would fail.
        QTest::newRow("a card number and its expiry as an amount's text")
            << in(R"({"amount":"4111111111111111 exp 12/29"})")
            << QStringList { u"4111"_qs, u"12/29"_qs, u"exp"_qs } << QStringList {};
        QTest::newRow("a card number and its security code as an amount's text")
            << in(R"({"amount_text":"card 5500005555555559 cvc 123"})")
            << QStringList { u"5500"_qs, u"123"_qs, u"cvc"_qs } << QStringList {};
        QTest::newRow("a security code and a PIN as an amount's text")
            << in(R"({"amount":"cvc 987 pin 4321"})") << QStringList { u"987"_qs, u"4321"_qs }
            << QStringList {};
        // Three dots do not make an amount, although the text holds nothing but digits and dots.
        QTest::newRow("a card number with dots as an amount's text")
            << in(R"({"amount":"4111.1111.1111.1111"})") << QStringList { u"4111"_qs }
            << QStringList {};
        QTest::newRow("card data as the message type")
            << QByteArray(R"({"message_type":"4111.1111.1111.1111 exp 12/29 cvc 123","version":1,)"
                          R"("data":null,"receipt":null,"receipt_strings":null})")
            << QStringList { u"4111"_qs, u"12/29"_qs, u"123"_qs } << QStringList {};
        QTest::newRow("an amount's number, nested")
            << in(R"({"totals":{"amount_authorized":12500,"amount_cashback":0.5}})")
            << QStringList {} << QStringList { u"12500"_qs, u"0.5"_qs };
        QTest::newRow("an amount's true or false")
            << in(R"({"amount_approved":true})") << QStringList { u"true"_qs } << QStringList {};
        QTest::newRow("a token as the message type")
            << QByteArray(R"({"message_type":"token=tok-98765","version":1,"data":null,)"
                          R"("receipt":null,"receipt_strings":null})")
            << QStringList { u"tok-98765"_qs } << QStringList {};
        QTest::newRow("a card number as the message type")
            << QByteArray(R"({"message_type":"4111 1111 1111 1111","version":1,"data":null,)"
                          R"("receipt":null,"receipt_strings":null})")
            << QStringList { u"4111 1111 1111 1111"_qs } << QStringList {};
    }
    // Each row is printed twice, through maskedText and through recordText. The hidden texts must
    // be missing from both; the shown ones are looked for only in the first.
    void onlyNumbersShowUnderAnAmountKey()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        const PayexMessage message = PayexMessage::fromJsonText(QString::fromLatin1(json));
        const QString masked = message.maskedText();
        for (const QString &text : hidden)
            QVERIFY2(!masked.contains(text), qPrintable(masked));
        for (const QString &text : shown)
            QVERIFY2(masked.contains(text), qPrintable(masked));
        // Nothing is left that the free-text rule would still take out.
        QCOMPARE(maskCardData(masked), masked);
        // The callback record the backend gets printed the same way.
        const QString record = wire::recordText("PayexCallback", message.toJson());
        for (const QString &text : hidden)
            QVERIFY2(!record.contains(text), qPrintable(record));
    }

    // Messages are cut at line feeds; the length line before each is read
    // and skipped, never used to cut the text, so a terminal whose count is
    // off is still understood.
    void messagesAreCutAtLineFeeds_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray a = message("a");
        const QByteArray b = message("b");
        const QByteArray latin1 = "{\"message_type\":\"display\",\"version\":1,\"data\":{\"text\":"
                                  "\"Bel\xf8p\"},\"receipt\":null,\"receipt_strings\":null}";

        QTest::newRow("one frame")
            << QList<QByteArray> { terminalFrame(a) } << QList<QByteArray> { a };
        QTest::newRow("two frames in one read, both at once")
            << QList<QByteArray> { terminalFrame(a) + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        const QByteArray length = QByteArray::number(a.size());
        // The length is "82", so the reads are "8", then "2" with its line feed and the first 40
        // bytes, then the other 42 bytes with the closing one. The cuts fall inside the length and
        // inside the text.
        QTest::newRow("split over three reads") << QList<QByteArray> { length.left(1),
            length.mid(1) + '\n' + a.left(40), a.mid(40) + '\n' }
                                                << QList<QByteArray> { a };
        QTest::newRow("only length digits so far")
            << QList<QByteArray> { "85" } << QList<QByteArray> {};
        // The JSON is already complete here, but the reader goes by the line feed, not by the
        // closing brace.
        QTest::newRow("the text waits for its closing line feed")
            << QList<QByteArray> { "85\n" + a } << QList<QByteArray> {};
        QTest::newRow("a length shorter than the text")
            << QList<QByteArray> { "12\n" + a + '\n' + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        // After the length line only 169 bytes follow, so a reader that waited for 200 would give
        // out nothing.
        QTest::newRow("a length longer than the text")
            << QList<QByteArray> { "200\n" + a + '\n' + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        // The one ø is two bytes in UTF-8, hence the size plus one.
        QTest::newRow("a length that counts the UTF-8 bytes of Latin-1 text") << QList<QByteArray> {
            QByteArray::number(latin1.size() + 1) + '\n' + latin1 + '\n' + terminalFrame(b)
        } << QList<QByteArray> { latin1, b };
        QTest::newRow("a length of any size is skipped")
            << QList<QByteArray> { "99999999\n" + a + '\n' } << QList<QByteArray> { a };
        QTest::newRow("a frame without its length")
            << QList<QByteArray> { a + '\n' + terminalFrame(b) } << QList<QByteArray> { a, b };
        QTest::newRow("carriage returns and blank lines between frames")
            << QList<QByteArray> { "\r\n" + terminalFrame(a) + "\r\n\n" + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        // The line feed after b's length is the first one to follow a, so the line reads as a with
        // "82" stuck to it. That is no JSON, but b then starts on a fresh line.
        QTest::newRow("a text without its line feed takes the next length along, "
                      "the frame after it is read")
            << QList<QByteArray> { QByteArray::number(a.size()) + '\n' + a + terminalFrame(b) }
            << QList<QByteArray> { "!" + a + QByteArray::number(b.size()), b };
        QTest::newRow("a line that is no message is reported, the next frame read")
            << QList<QByteArray> { "garbage line\n" + terminalFrame(a) }
            << QList<QByteArray> { "!garbage line", a };
    }
    void messagesAreCutAtLineFeeds()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<QByteArray>, frames);
        QCOMPARE(readAll(reads), frames);
    }

    // A stream without line feeds cannot grow the buffer without end: the
    // line is reported once, by its beginning, and reading goes on after
    // its line feed.
    void aLineOverTheBoundIsDroppedOnce()
    {
        const QByteArray a = message("a");
        TerminalFrameReader reader;
        QList<TerminalFrameReader::Frame> frames;
        const QByteArray chunk(64 * 1024, 'x');
        // Running to twice the bound lets the line go on long after it was given up, which would
        // show a second report.
        for (qsizetype sent = 0; sent <= 2 * TerminalFrameReader::kMaxLineBytes;
             sent += chunk.size()) {
            reader.append(chunk);
            while (auto frame = reader.next())
                frames << *frame;
            // A whole chunk is added before the reader can act, so the bound may be passed by one
            // chunk at most.
            QVERIFY(reader.pending() <= TerminalFrameReader::kMaxLineBytes + chunk.size());
        }
        // The leading line feed ends the dropped line, so that the frame starts on a line of its
        // own.
        reader.append("\n" + terminalFrame(a));
        while (auto frame = reader.next())
            frames << *frame;
        QCOMPARE(frames.size(), 2);
        QVERIFY(!frames[0].readable);
        QVERIFY(frames[0].bytes.startsWith("xxxx"));
        QVERIFY(frames[0].bytes.size() <= 1024);
        QVERIFY(frames[1].readable);
        QCOMPARE(frames[1].bytes, a);
    }

    // Wherever the reads split two frames, both come out whole, once each.
    void everySplitPointGivesTheSameFrames()
    {
        const QByteArray a = message("a");
        const QByteArray b = message("status_with_a_longer_type");
        const QByteArray stream = terminalFrame(a) + terminalFrame(b);
        // The stream is 197 bytes: 86 for the first frame and 111 for the second, whose length has
        // three digits. A first cut is paired with a second one byte later and then at steps of
        // seven, which keeps the number of runs down. Both cuts lie inside the stream, so none of
        // the three reads is empty.
        for (qsizetype cut = 1; cut < stream.size(); ++cut) {
            for (qsizetype second = cut + 1; second < stream.size(); second += 7) {
                const auto got = readAll(
                    { stream.left(cut), stream.mid(cut, second - cut), stream.mid(second) });
                // The parentheses keep the commas of the braced list from being taken as macro
                // arguments.
                QVERIFY2(got == (QList<QByteArray> { a, b }),
                    qPrintable(QStringLiteral("cuts at %1 and %2").arg(cut).arg(second)));
            }
        }
    }
};

ZADU_TEST(TestTerminalFrames)
#include "test_terminal_frames.moc"
