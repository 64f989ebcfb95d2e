// The terminal's frame format both ways: what the bridge writes (the five
// keys in order, nulls written, Latin-1, the character count first), how
// it cuts what the terminal writes (by the length prefix, every complete
// frame at once, whatever the read boundaries), and that card data never
// shows in the forms that reach logs and error reports.

#include "features/payment/bridge/payex_message.h"
#include "features/payment/bridge/terminal_frame_reader.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

const QByteArray kPong
    = R"({"message_type":"pong","version":1,"data":null,"receipt":null,"receipt_strings":null})";

QByteArray terminalFrame(const QByteArray &json)
{
    return QByteArray::number(json.size()) + '\n' + json + '\n';
}

QByteArray message(const QByteArray &type)
{
    return R"({"message_type":")" + type
        + R"(","version":1,"data":null,"receipt":null,"receipt_strings":null})";
}

// Everything the reader gives for these reads, in order: the JSON text of a
// readable frame, "!" and the bytes of an unreadable one.
QList<QByteArray> readAll(const QList<QByteArray> &reads)
{
    TerminalFrameReader reader;
    QList<QByteArray> out;
    for (const QByteArray &read : reads) {
        reader.append(read);
        while (const auto frame = reader.next())
            out << (frame->readable ? frame->bytes : "!" + frame->bytes);
    }
    return out;
}

} // namespace

class TestTerminalFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thePongFrameIsItsLengthALineFeedAndTheText()
    {
        QCOMPARE(kPong.size(), 85);
        QCOMPARE(PayexMessage::pong().toTerminalPayload(), "85\n" + kPong);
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
        QCOMPARE(payload.left(payload.indexOf('\n')).toInt(), json.size());
        QVERIFY(json.contains("Kortbetaling \xe6\xf8\xe5"));
        QVERIFY(json.startsWith(R"({"message_type":"display","version":2,"data":{"ecr_text")"));
        QVERIFY(json.endsWith(R"("receipt":null,"receipt_strings":null})"));
    }

    void aCharacterAboveLatin1CannotBeSent()
    {
        PayexMessage message;
        message.messageType = QStringLiteral("display \u20ac");
        message.version = 1;
        QVERIFY_THROWS_EXCEPTION(PayexMessageException, message.toTerminalPayload());
    }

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
        QVERIFY(masked.contains(QLatin1String("transaction_result")));
        QVERIFY(masked.contains(QLatin1String("12500")));

        // Text that is not a message: named values and bare card numbers.
        const QString raw = maskCardData(QString::fromLatin1(
            "12\n{\"pan\":\"4571999988887777\" garbage 4571 9999 but 5412345678901234"));
        QVERIFY2(!raw.contains(QLatin1String("4571999988887777")), qPrintable(raw));
        QVERIFY2(!raw.contains(QLatin1String("5412345678901234")), qPrintable(raw));
    }

    void framesAreCutByTheirLength_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray a = message("a");
        const QByteArray b = message("b");

        QTest::newRow("one frame")
            << QList<QByteArray> { terminalFrame(a) } << QList<QByteArray> { a };
        QTest::newRow("two frames in one read, both at once")
            << QList<QByteArray> { terminalFrame(a) + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        const QByteArray length = QByteArray::number(a.size());
        QTest::newRow("split over three reads") << QList<QByteArray> { length.left(1),
            length.mid(1) + '\n' + a.left(40), a.mid(40) + '\n' }
                                                << QList<QByteArray> { a };
        QTest::newRow("only length digits so far")
            << QList<QByteArray> { "85" } << QList<QByteArray> {};
        QTest::newRow("no line feed after the text cannot merge the next frame")
            << QList<QByteArray> { QByteArray::number(a.size()) + '\n' + a + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        QTest::newRow("carriage returns and blank lines between frames")
            << QList<QByteArray> { "\r\n" + terminalFrame(a) + "\r\n\n" + terminalFrame(b) }
            << QList<QByteArray> { a, b };
        QTest::newRow("a header that is no length is dropped to its line end")
            << QList<QByteArray> { "garbage line\n" + terminalFrame(a) }
            << QList<QByteArray> { "!garbage line", a };
        QTest::newRow("an oversized length is refused, the next frame still read")
            << QList<QByteArray> { "99999999\n" + terminalFrame(a) }
            << QList<QByteArray> { "!99999999", a };
        QTest::newRow("a frame without its length")
            << QList<QByteArray> { a + '\n' + terminalFrame(b) }
            << QList<QByteArray> { "!" + a, b };
    }
    void framesAreCutByTheirLength()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QList<QByteArray>, frames);
        QCOMPARE(readAll(reads), frames);
    }

    // Wherever the reads split two frames, both come out whole, once each.
    void everySplitPointGivesTheSameFrames()
    {
        const QByteArray a = message("a");
        const QByteArray b = message("status_with_a_longer_type");
        const QByteArray stream = terminalFrame(a) + terminalFrame(b);
        for (qsizetype cut = 1; cut < stream.size(); ++cut) {
            for (qsizetype second = cut + 1; second < stream.size(); second += 7) {
                const auto got = readAll(
                    { stream.left(cut), stream.mid(cut, second - cut), stream.mid(second) });
                QVERIFY2(got == (QList<QByteArray> { a, b }),
                    qPrintable(QStringLiteral("cuts at %1 and %2").arg(cut).arg(second)));
            }
        }
    }
};

ZADU_TEST(TestTerminalFrames)
#include "test_terminal_frames.moc"
