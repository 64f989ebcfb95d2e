// Orders, order lines and the answers around them, from a full order fixture
// and the edge cases of their rules.

#include "test_registry.h"
#include "test_sales_support.h"
#include "time_zone.h"
#include "wire/sales/order_list_schemas.h"

using namespace wire;
using namespace salestest;

// Decodes variants of one order fixture and holds the objects, the JSON written back and the paths
// of failures against what is expected. The fixture in m_order is loaded once before the tests,
// which change copies of it. The order schema keeps the lines of an open order between decodes, so
// there is state outside the class. The tests on kept lines therefore decode a parked order first,
// to drop what is kept, and then compare a decode that can take kept lines with one that cannot.
// Most of the data tests turn a path and a raw JSON value into a changed order, where an empty
// value leaves the key out.
class TestSalesOrders : public QObject {
    Q_OBJECT
    QJsonObject m_order;

    // The open order changed as a row of the table of changes asks.
    static QJsonObject changedAs(
        const QJsonObject &open, const QString &path, const QByteArray &value)
    {
        // The rows that swap or drop lines use places 0 and 1, so they count on the fixture having
        // two lines.
        const QJsonArray lines = open.value(u"items").toArray();
        QJsonObject changed = open;
        // The tag is looked at before the path, since swapping two lines cannot be told as one
        // path and one value. That row's own path and value are therefore not used. The tag is
        // that of the row now running, so this helper works from data-driven tests whose rows bear
        // these names. The path "items.1" is matched whole: "items.1.quantityOrdered" goes on to
        // the general change, and an empty path leaves the order as it is.
        if (QByteArray(QTest::currentDataTag()) == "the lines in another order")
            changed.insert(QStringLiteral("items"), QJsonArray { lines.at(1), lines.at(0) });
        else if (path == QLatin1String("items.1"))
            changed.insert(QStringLiteral("items"), QJsonArray { lines.at(0) });
        else if (!path.isEmpty())
            changed = with(open, path, value);
        return changed;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Dates without an offset are compared with local times below, so the zone is fixed before
        // anything is decoded. Without it the results would hang on the machine the tests run on.
        pinTimeZone("Europe/Oslo");
        m_order = fixture("order.json");
    }

    void fullOrderDecodesAndRoundTrips()
    {
        const auto order = OrderResponseSchema::fromJson(m_order);
        QCOMPARE(order.items.size(), 2);
        QCOMPARE(order.items[0].allowedActions.size(), 4);
        QCOMPARE(order.items[1].quantityOrdered, 200);
        QCOMPARE(order.settlements[0].storeSettlementIssuer.code, QStringLiteral("B"));
        QCOMPARE(order.settlements[0].ledgerType, LedgerTypeENUM::generalLedger);
        QCOMPARE(order.discounts[0].scope, DiscountScopeENUM::specificLine);
        QCOMPARE(order.discounts[0].productSkus, QList<QString> { QStringLiteral("SKU-i1") });
        QCOMPARE(order.vatPrint, VatPrintENUM::sum);
        // The order date comes without an offset and is read as local time, while a date alone, as
        // in the delivery date, becomes local midnight of that day.
        QCOMPARE(order.orderDate, DateTime::local(QDate(2024, 5, 2), QTime(10, 0)));
        QCOMPARE(order.deliveryDate, DateTime::local(QDate(2024, 5, 2)));
        QVERIFY(!order.validUntil);
        // The fraction of a second is kept down to the microsecond; a reader stopping at
        // milliseconds would give 123000 here.
        QCOMPARE(order.items[0].actions[0].lastModifiedAt.microsecond(), 123456);
        QVERIFY(roundTrips(order));

        // Three forms of date leave the encoder: a day alone, a local time without an offset, and
        // a UTC time ending in Z. Both forms with a time carry three decimals here, so 08:11:00.5
        // is written as 08:11:00.500Z.
        const Json written = order.toJson();
        QCOMPARE(written[u"deliveryDate"], Json(QStringLiteral("2024-05-02")));
        QCOMPARE(written[u"orderDate"], Json(QStringLiteral("2024-05-02T10:00:00.000")));
        QCOMPARE(written[u"lastModifiedAt"], Json(QStringLiteral("2024-05-02T08:11:00.500Z")));
        // An absent optional value is written as null rather than left out.
        QCOMPARE(written[u"validUntil"], Json());
        // A key the schema does not know is passed over in decoding, so it cannot come back in the
        // written order.
        QVERIFY(!written.toObject().contains(u"someFutureKey"));
        // The written keys stand in an order of their own: sorted by name, "allowedActions" would
        // come before "createdAt", and here it is the last.
        const QList<QString> keys = written.toObject().keys();
        QCOMPARE(keys.first(), QStringLiteral("createdAt"));
        QCOMPARE(keys.last(), QStringLiteral("allowedActions"));
    }

    // The lines of an open order decoded before are kept, and an answer
    // that brings them again takes the kept ones: whatever changed in the
    // answer since must show, exactly as a decode from nothing gives it.
    void anOpenOrderDecodedAgainShowsWhatChanged_data()
    {
        // An empty value means that the key at the path is removed, which is another case than a
        // JSON null. In the row "nothing" the path is empty too, and the same order is decoded
        // twice.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("nothing") << "" << QByteArray();
        QTest::newRow("a line's quantity") << "items.1.quantityOrdered" << QByteArray("300");
        QTest::newRow("a value inside a line")
            << "items.0.actions.0.lastModifiedAt" << QByteArray("\"2024-05-03T09:00:00Z\"");
        QTest::newRow("a line's field left out") << "items.1.orderLinks" << QByteArray();
        QTest::newRow("a nested object emptied")
            << "items.0.reservationDetails" << QByteArray("{}");
        // The content stays the same while the uid changes, so a kept line must not be taken on
        // its content alone with the old uid left in it.
        QTest::newRow("a line under another uid") << "items.1.orderItemUid" << QByteArray("\"i9\"");
        QTest::newRow("the lines in another order")
            << "items" << QByteArray("[]"); // filled in below
        QTest::newRow("a line taken away") << "items.1" << QByteArray();
        QTest::newRow("no lines") << "items" << QByteArray();
        // The change lies outside the lines: both lines can be taken as kept, yet the rest of the
        // order must be read anew.
        QTest::newRow("the order's own total") << "orderTotals.grandTotal" << QByteArray("1");
    }
    void anOpenOrderDecodedAgainShowsWhatChanged()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        // This settle state makes the order count as open, which is the condition for its lines to
        // be kept.
        const QJsonObject open = with(m_order, QStringLiteral("settleState"), "\"NOT_STARTED\"");
        const QJsonObject changed = changedAs(open, path, value);
        // From nothing: a parked order keeps no lines.
        const QJsonObject parked = with(m_order, QStringLiteral("orderState"), "\"PARKED\"");
        // Whatever an earlier row or test left behind is dropped here, so that "fresh" is built
        // without any kept line.
        OrderResponseSchema::fromJson(parked);
        const auto fresh = OrderResponseSchema::fromJson(changed);
        // Dropped once more, because the decode of "changed" has itself left lines behind. Without
        // this step the second decode could take those, already changed, and would agree with
        // "fresh" even if changes against the open order were missed.
        OrderResponseSchema::fromJson(parked);
        OrderResponseSchema::fromJson(open);
        const auto again = OrderResponseSchema::fromJson(changed);
        QCOMPARE(again, fresh);
        // The written text is compared as well as the objects, so that a difference which equality
        // passes over would still show in the JSON.
        QCOMPARE(again.toJson().toText(), fresh.toJson().toText());
        // The number of lines is held against the JSON itself, since two decodes that lose the
        // same line would still agree with each other. With the key "items" gone both sides are 0.
        QCOMPARE(again.items.size(), changed.value(u"items").toArray().size());
    }

    // A kept line that comes back broken fails where a decode from nothing
    // fails, and the lines kept before stay usable.
    void aKeptLineThatComesBackBrokenFailsAtItsPath()
    {
        const QJsonObject open = with(m_order, QStringLiteral("settleState"), "\"NOT_STARTED\"");
        // Puts the good lines among the kept ones, so that the broken line below meets a kept one
        // with the same uid.
        OrderResponseSchema::fromJson(open);
        const QJsonObject broken
            = with(open, QStringLiteral("items.1.quantityOrdered"), "\"many\"");
        QCOMPARE(decodeFailure<OrderResponseSchema>(broken),
            QStringLiteral("items[1].quantityOrdered: expected a number, got a string"));
        // This decode comes straight after the failure and may take kept lines. The parked order
        // then drops them, so the comparison that follows is with a decode from nothing.
        const auto after = OrderResponseSchema::fromJson(open);
        OrderResponseSchema::fromJson(with(m_order, QStringLiteral("orderState"), "\"PARKED\""));
        QCOMPARE(after, OrderResponseSchema::fromJson(open));
    }

    // Read from the answer's text, a line whose bytes came before is taken
    // as it was read: an edited line (same uid, another text or amount), a
    // line gone or moved must show exactly as a decode of the parsed text
    // gives it, and the lines kept from an object decode or a text decode
    // never stand in for each other's changes.
    void anOpenOrderReadFromItsTextShowsWhatChanged_data()
    {
        // The rows are shared with the object decode, tags included, so changedAs finds the
        // swapped lines by the same name here. The rows added below matter to a reader of raw
        // text.
        anOpenOrderDecodedAgainShowsWhatChanged_data();
        // The letter outside ASCII takes two bytes in the UTF-8 text, so places counted in
        // characters and in bytes differ after it.
        QTest::newRow("a line's name") << "items.0.name" << QByteArray("\"Termokopp, blå\"");
        QTest::newRow("a line's price") << "items.0.itemPrice" << QByteArray("12345");
        // The bracket and the brace stand inside a string, after escaped quotes. A search for the
        // end of the line that counts brackets without following strings and their escapes would
        // stop too early.
        QTest::newRow("a line's note with a quote and a bracket")
            << "items.1.note" << QByteArray("\"a \\\"quoted\\\" ] } note\"");
    }
    void anOpenOrderReadFromItsTextShowsWhatChanged()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        const QJsonObject open = with(m_order, QStringLiteral("settleState"), "\"NOT_STARTED\"");
        const QJsonObject changed = changedAs(open, path, value);
        const auto textOf = [](const QJsonObject &object, QJsonDocument::JsonFormat format) {
            return QJsonDocument(object).toJson(format);
        };
        const QJsonObject parked = with(m_order, QStringLiteral("orderState"), "\"PARKED\"");
        OrderResponseSchema::fromJson(parked);
        // The expected order comes from the object decode, so the two ways of reading are held
        // against each other and not against themselves.
        const auto fresh = OrderResponseSchema::fromJson(changed);
        OrderResponseSchema::fromJson(parked);
        // Kept from the text of the order before, written both ways a
        // backend may write it.
        // An answer without its list of lines is left to the whole parse.
        const bool readLineByLine = changed.contains(u"items");
        // The open order is read again at the start of each round, so "changed" is compared with
        // the lines of the open order in the same layout and not with what the round before left.
        for (const auto format : { QJsonDocument::Compact, QJsonDocument::Indented }) {
            QVERIFY(OrderResponseSchema::fromAnswerText(textOf(open, format)));
            const auto again = OrderResponseSchema::fromAnswerText(textOf(changed, format));
            // An empty result is an answer too: it tells the caller to parse the whole text. Here
            // that is expected for the row that removes "items", and then there is nothing to
            // compare.
            QCOMPARE(bool(again), readLineByLine);
            if (!again)
                continue;
            QCOMPARE(*again, fresh);
            QCOMPARE(again->toJson().toText(), fresh.toJson().toText());
            QCOMPARE(again->items.size(), changed.value(u"items").toArray().size());
        }
        // An object decode in between leaves the text's kept lines right.
        OrderResponseSchema::fromJson(open);
        const auto afterObject
            = OrderResponseSchema::fromAnswerText(textOf(changed, QJsonDocument::Compact));
        QCOMPARE(bool(afterObject), readLineByLine);
        if (afterObject)
            QCOMPARE(*afterObject, fresh);
        // The other way round: an object decode straight after a text decode must not be led
        // astray by the lines the text left.
        QCOMPARE(OrderResponseSchema::fromJson(changed), fresh);
    }

    // Texts not read line by line are left to the whole parse, which meets
    // the failure (or the one "items" a JSON reader takes) as it always did.
    void answerTextsLeftToTheWholeParse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
        QTest::newRow("a list") << QByteArray("[{\"items\": []}]");
        QTest::newRow("no lines") << QByteArray("{\"orderUid\": \"o1\"}");
        QTest::newRow("the lines' key written with an escape")
            << QByteArray("{\"it\\u0065ms\": [{\"orderItemUid\": \"i1\"}]}");
        QTest::newRow("the lines twice")
            << QByteArray("{\"items\": [], \"items\": [{\"orderItemUid\": \"i1\"}]}");
        QTest::newRow("the lines not a list") << QByteArray("{\"items\": {\"a\": 1}}");
        QTest::newRow("a line not an object") << QByteArray("{\"items\": [1]}");
        QTest::newRow("a line cut short") << QByteArray("{\"items\": [{\"orderItemUid\": \"i1\"");
        // The line is closed by a bracket where its brace should stand, and more text follows. The
        // reader must see the mismatch itself, as the text does not simply run out.
        QTest::newRow("a line left open in a longer text")
            << QByteArray("{\"items\": [{\"orderItemUid\": \"i1\"], \"note\": \"x\"}");
        QTest::newRow("a stray comma between lines")
            << QByteArray("{\"items\": [{\"orderItemUid\": \"i1\"},, {}]}");
        // The order itself is whole and its list is valid; what follows it makes the text as a
        // whole invalid JSON.
        QTest::newRow("text after the order") << QByteArray("{\"items\": []} {}");
        // The lines are in order and the error lies behind them, so finding the list is not
        // enough: the remainder has to parse too.
        QTest::newRow("the rest broken") << QByteArray("{\"items\": [], \"note\": tru}");
    }
    void answerTextsLeftToTheWholeParse()
    {
        QFETCH(QByteArray, text);
        // These texts must give an empty result and not throw, because the caller goes on to the
        // whole parse from here.
        QVERIFY(!OrderResponseSchema::fromAnswerText(text));
    }

    // A line of the text that fails to decode is left to the whole parse,
    // which names it where a decode from nothing names it.
    void aLineOfTheTextThatFailsIsLeftToTheWholeParse()
    {
        const QJsonObject open = with(m_order, QStringLiteral("settleState"), "\"NOT_STARTED\"");
        const QByteArray text = QJsonDocument(open).toJson(QJsonDocument::Compact);
        // Reads the good text first, so that there are kept lines when the broken one arrives.
        QVERIFY(OrderResponseSchema::fromAnswerText(text));
        const QJsonObject broken
            = with(open, QStringLiteral("items.1.quantityOrdered"), "\"many\"");
        QVERIFY(!OrderResponseSchema::fromAnswerText(
            QJsonDocument(broken).toJson(QJsonDocument::Compact)));
        // The text decode above gave no reason for its refusal. The path and the message come from
        // this object decode, which counts the line from zero.
        QCOMPARE(decodeFailure<OrderResponseSchema>(broken),
            QStringLiteral("items[1].quantityOrdered: expected a number, got a string"));
        // The same text still reads right after a refusal and an object decode that threw, so
        // neither left a half-read line among the kept ones.
        const auto after = OrderResponseSchema::fromAnswerText(text);
        QVERIFY(after);
        QCOMPARE(*after, OrderResponseSchema::fromJson(open));
    }

    // Answers read one after another from their text, as scans into an
    // order bring them: each answer's text is first held against the lines
    // the one before brought, in their order, so lines put before, between
    // or after the kept ones, taken away, moved, edited in their place or
    // twice over must each read as a decode from nothing reads them. Each
    // answer is a row of lines: a number is a line (six lines to start
    // with, more are new), "*" after it another quantity, "~" a later
    // date-time in it.
    void answersOneAfterAnotherReadAsFromNothing_data()
    {
        QTest::addColumn<QString>("answers");
        // Answers are parted by "|" and lines by spaces. For "0 1 2|0 0 1 2" the second answer has
        // four lines, of which the first two are the same line with the same uid.
        const QString six = QStringLiteral("0 1 2 3 4 5");
        QTest::newRow("a line scanned at the end, then another")
            << six + "|0 1 2 3 4 5 6|0 1 2 3 4 5 6 7";
        QTest::newRow("a line put first") << six + "|6 0 1 2 3 4 5";
        QTest::newRow("a line put between") << six + "|0 1 2 6 3 4 5|0 1 2 6 7 3 4 5";
        QTest::newRow("the first line taken away") << six + "|1 2 3 4 5";
        QTest::newRow("the last line taken away") << six + "|0 1 2 3 4";
        QTest::newRow("a line taken away and brought back") << six + "|0 1 3 4 5|" + six;
        QTest::newRow("the lines reversed") << six + "|5 4 3 2 1 0|" + six;
        QTest::newRow("two lines swapped") << six + "|0 4 2 3 1 5";
        QTest::newRow("a line edited in its place, then back") << six + "|0 1 2* 3 4 5|" + six;
        QTest::newRow("a line edited and moved") << six + "|0 1 3 4 5 2*";
        QTest::newRow("a date-time in a line changed") << six + "|0 1 2 3~ 4 5";
        QTest::newRow("every line edited") << six + "|0* 1* 2* 3* 4* 5*|0* 1* 2~ 3* 4* 5*";
        QTest::newRow("a line twice over") << "0 1 2|0 0 1 2|0 1 2 2|0 1 2";
        // Between the two bars stands an empty answer: an order that has its list of lines, but
        // with nothing in it. That is read line by line, unlike an order without the key.
        QTest::newRow("all lines gone, then back") << six + "||" + six;
        QTest::newRow("a new line edited as it comes again")
            << six + "|0 1 2 3 4 5 6|0 1 2 3 4 5 6*";
    }
    void answersOneAfterAnotherReadAsFromNothing()
    {
        QFETCH(QString, answers);
        const QJsonObject open = with(m_order, QStringLiteral("settleState"), "\"NOT_STARTED\"");
        const QJsonArray given = open.value(u"items").toArray();
        const auto lineOf = [&given](const QString &word) {
            // The mark is cut off before the number is read: "3~" has two characters, one is
            // dropped and 3 is left.
            const int n = QStringView(word)
                              .left(word.size() - int(word.endsWith(u'*') || word.endsWith(u'~')))
                              .toInt();
            // The fixture's two lines serve as patterns by turns, even numbers from the first and
            // odd ones from the second. The uid and the sort order then make them distinct: word
            // "3" is the second line with uid u3 and sort order 3.
            QJsonObject line = given.at(n % 2).toObject();
            line.insert(QStringLiteral("orderItemUid"), QStringLiteral("u%1").arg(n));
            line.insert(QStringLiteral("sortOrder"), n);
            // The quantity follows from the number, so "2*" gives 900 wherever it is used and two
            // answers that both have "2*" hold the very same line.
            if (word.endsWith(u'*'))
                line.insert(QStringLiteral("quantityOrdered"), 100 * (n + 7));
            if (word.endsWith(u'~'))
                line = with(line, QStringLiteral("actions.0.lastModifiedAt"),
                    "\"2024-06-01T10:00:00.000Z\"");
            return line;
        };
        QList<QJsonObject> orders;
        for (const QString &answer : answers.split(u'|')) {
            QJsonArray lines;
            for (const QString &word : answer.split(u' ', Qt::SkipEmptyParts))
                lines.append(lineOf(word));
            QJsonObject order = open;
            order.insert(QStringLiteral("items"), lines);
            orders.append(order);
        }
        // Each from nothing first: a parked order keeps no lines.
        const QJsonObject parked = with(m_order, QStringLiteral("orderState"), "\"PARKED\"");
        // All the expected orders are made before any text is read. The object decodes and the
        // parked orders between them would otherwise drop the kept lines that the chain of text
        // reads is there to try.
        QList<OrderResponseSchema> fresh;
        for (const QJsonObject &order : orders) {
            OrderResponseSchema::fromJson(parked);
            fresh.append(OrderResponseSchema::fromJson(order));
        }
        // Each line the read says came again stood, as that very line, where
        // it says in the answer read before.
        const auto placedRight
            = [](const OrderResponseSchema &read, const OrderResponseSchema *before) {
                  const auto lines = takeLinesRead(read);
                  // An order without lines has none to take again.
                  if (!lines && read.items.isEmpty())
                      return QString();
                  // The account has one entry for each line of the order, in the order's own
                  // sequence, so the sizes must match before the places can be looked up.
                  if (!lines || lines->placeBefore.size() != read.items.size())
                      return QStringLiteral("no account of the lines");
                  for (qsizetype k = 0; k < read.items.size(); ++k) {
                      const qsizetype place = lines->placeBefore.at(k);
                      if (place < 0)
                          continue;
                      // A place must lie within the answer before and hold an equal line. With no
                      // answer before, a place that is not negative is wrong by itself.
                      if (!before || place >= before->items.size()
                          || !(before->items.at(place) == read.items.at(k)))
                          return QStringLiteral("line %1 placed at %2").arg(k).arg(place);
                  }
                  // The account is handed out once: a second take for the same order has to come
                  // back empty.
                  return takeLinesRead(read) ? QStringLiteral("taken twice") : QString();
              };
        for (const auto format : { QJsonDocument::Compact, QJsonDocument::Indented }) {
            // Each layout starts with nothing kept, so the first answer has no lines to refer to,
            // which is why it is checked against no answer before.
            OrderResponseSchema::fromJson(parked);
            for (qsizetype i = 0; i < orders.size(); ++i) {
                const QByteArray text = QJsonDocument(orders.at(i)).toJson(format);
                const auto read = OrderResponseSchema::fromAnswerText(text);
                QVERIFY2(read, qPrintable(QString::number(i)));
                QCOMPARE(*read, fresh.at(i));
                QCOMPARE(read->items.size(), orders.at(i).value(u"items").toArray().size());
                // The read just before this one was the repeat of the answer at i - 1. It brought
                // the same lines, so the expected order at i - 1 still stands for what the places
                // refer to.
                QCOMPARE(placedRight(*read, i > 0 ? &fresh.at(i - 1) : nullptr), QString());
                // The same answer again, as the order is fetched after a scan.
                const auto again = OrderResponseSchema::fromAnswerText(text);
                QVERIFY(again);
                QCOMPARE(*again, fresh.at(i));
                // Here the answer before is the same answer, so the places are checked against the
                // order itself.
                QCOMPARE(placedRight(*again, &fresh.at(i)), QString());
            }
        }
    }

    // The account of which lines came again is the last read's, for the
    // order that read made alone, and none after an object decode, an order
    // no longer open or the sale's end.
    void theLinesReadAreTheLastReadsOnly()
    {
        const QJsonObject open = with(m_order, QStringLiteral("settleState"), "\"NOT_STARTED\"");
        const QByteArray text = QJsonDocument(open).toJson(QJsonDocument::Compact);
        const QJsonObject parked = with(m_order, QStringLiteral("orderState"), "\"PARKED\"");
        OrderResponseSchema::fromJson(parked);
        const auto first = OrderResponseSchema::fromAnswerText(text);
        const auto second = OrderResponseSchema::fromAnswerText(text);
        QVERIFY(first && second);
        // Equal lines, but not the list the last read made.
        QVERIFY(!takeLinesRead(*first));
        // A copy still counts as the order that was read, as long as its lines are untouched. The
        // refused take above has not used up the account either, since this one still gets it.
        OrderResponseSchema copy = *second;
        const auto lines = takeLinesRead(copy);
        QVERIFY(lines);
        // Both lines stood at the same places in the read before, so the places are 0 and 1.
        QCOMPARE(lines->placeBefore, QList<qsizetype>({ 0, 1 }));
        // Lines changed in the copy are not the lines read.
        const auto third = OrderResponseSchema::fromAnswerText(text);
        QVERIFY(third);
        OrderResponseSchema edited = *third;
        // Writing to a line parts the list of the copy from the one it shared with the read order,
        // and the account no longer fits it.
        edited.items[0].quantityOrdered += 100;
        QVERIFY(!takeLinesRead(edited));
        // The account of the third read has not been taken yet, so it is this object decode that
        // ends it.
        OrderResponseSchema::fromJson(open);
        QVERIFY(!takeLinesRead(*third));
        const auto fourth = OrderResponseSchema::fromAnswerText(text);
        QVERIFY(fourth);
        const auto afterObject = takeLinesRead(*fourth);
        QVERIFY(afterObject);
        // A text read right after an object decode has no text read before it to point into. Both
        // lines are therefore marked -1, although the same order was decoded a moment ago.
        QCOMPARE(afterObject->placeBefore, QList<qsizetype>({ -1, -1 }));
        const auto fifth = OrderResponseSchema::fromAnswerText(text);
        // Forgetting the kept lines also drops an account that is still waiting to be taken.
        forgetKeptOrderLines();
        QVERIFY(!takeLinesRead(*fifth));
        const auto closed = OrderResponseSchema::fromAnswerText(
            QJsonDocument(parked).toJson(QJsonDocument::Compact));
        // An order that is no longer open can still be read from its text; it merely leaves no
        // account of its lines.
        QVERIFY(closed);
        QVERIFY(!takeLinesRead(*closed));
    }

    void requiredValues_data()
    {
        // The paths put in use dots for list places, while the errors name them in brackets:
        // "items.1.serialnumber" is reported as "items[1].serialnumber". An empty error means that
        // the decode must succeed.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("note missing") << "note" << QByteArray() << "note: missing required value";
        // A required value that is null is reported in the same words as one that is missing.
        QTest::newRow("system origin null")
            << "systemOrigin" << QByteArray("null") << "systemOrigin: missing required value";
        QTest::newRow("vat number may be missing")
            << "customerAddress.vatNumber" << QByteArray() << "";
        QTest::newRow("contact must be an object")
            << "customerContact" << QByteArray("null") << "customerContact: missing required value";
        QTest::newRow("line serial number null") << "items.1.serialnumber" << QByteArray("null")
                                                 << "items[1].serialnumber: missing required value";
        QTest::newRow("line without cover image") << "items.0.coverImage" << QByteArray()
                                                  << "items[0].coverImage: missing required value";
        QTest::newRow("line reservation details null")
            << "items.0.reservationDetails" << QByteArray("null")
            << "items[0].reservationDetails: missing required value";
        // The part may be absent, as linesTruncateAndDefault shows, but a value that is there must
        // have the right kind.
        QTest::newRow("reservation part must be an object")
            << "items.0.reservationDetails.warehouse" << QByteArray("\"Main\"")
            << "items[0].reservationDetails.warehouse: expected an object, got a string";
        QTest::newRow("delivery-from date null")
            << "items.0.allowDeliveryFromDate" << QByteArray("null") << "";
        QTest::newRow("quantity as text")
            << "items.0.quantityOrdered" << QByteArray("\"150\"")
            << "items[0].quantityOrdered: expected a number, got a string";
        QTest::newRow("issuer code missing")
            << "settlements.0.storeSettlementIssuer.code" << QByteArray()
            << "settlements[0].storeSettlementIssuer.code: missing required value";
        QTest::newRow("settlement currency missing")
            << "settlements.0.currency" << QByteArray()
            << "settlements[0].currency: missing required value";
        QTest::newRow("discount date form") << "discounts.0.validTo" << QByteArray("\"2024/06/01\"")
                                            << "discounts[0].validTo: not an ISO-8601 date-time";
        QTest::newRow("handling name null") << "orderhandlings.0.name" << QByteArray("null")
                                            << "orderhandlings[0].name: missing required value";
        QTest::newRow("vat lines may be missing")
            << "orderTotals.specifiedVat" << QByteArray() << "";
        QTest::newRow("delivery date required")
            << "deliveryDate" << QByteArray() << "deliveryDate: missing required value";
        // The first text is fine and the second entry is a number, so the error has to name place
        // 1 within the list and not just the list.
        QTest::newRow("discount skus hold texts")
            << "discounts.0.productSkus" << QByteArray("[\"a\", 1]")
            << "discounts[0].productSkus[1]: expected a string, got a number";
    }
    void requiredValues()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        // Since the empty error stands for success, the same comparison covers the rows that must
        // decode and those that must fail.
        QCOMPARE(decodeFailure<OrderResponseSchema>(with(m_order, path, value)), error);
    }

    void linesTruncateAndDefault()
    {
        // A fraction is cut off and not rounded: 150.7 gives 150 where rounding would give 151.
        QJsonObject json = with(m_order, QStringLiteral("items.0.quantityOrdered"), "150.7");
        json = with(json, QStringLiteral("items.0.reservationDetails"), "{}");
        json = with(json, QStringLiteral("items.0.orderLinks.0.type"), "\"SOMETHING_NEW\"");
        json = with(json, QStringLiteral("items.1.orderLinks"), QByteArray());
        const auto order = OrderResponseSchema::fromJson(json);
        const auto &line = order.items[0];
        QCOMPARE(line.quantityOrdered, 150);
        QVERIFY(!line.reservationDetails.warehouse && !line.reservationDetails.purchaseOrder
            && !line.reservationDetails.receivement);
        // An emptied object is written with its three keys as null, so it does not come out as the
        // {} that went in.
        QCOMPARE(line.reservationDetails.toJson().toText(),
            QByteArray(R"({"warehouse":null,"purchaseOrder":null,"receivement":null})"));
        QCOMPARE(line.orderLinks[0].type, OrderLinkTypeResponseENUM::swaggerGeneratedUnknown);
        // A link of an unknown type is kept with its other fields, not dropped from the list.
        QCOMPARE(line.orderLinks[0].orderItemUid, QStringLiteral("i0"));
        QVERIFY(order.items[1].orderLinks.isEmpty());
        // An empty barcode object has three absent values, written as nulls.
        QVERIFY(!line.gtins[1].gtin && !line.gtins[1].primary && !line.gtins[1].type);
        QCOMPARE(line.gtins[1].toJson().toText(),
            QByteArray(R"({"gtin":null,"primary":null,"type":null})"));
    }

    void missingListsAreEmpty()
    {
        QJsonObject json = m_order;
        for (const char *key :
            { "items", "discounts", "orderhandlings", "settlements", "allowedActions" })
            json.remove(QLatin1StringView(key));
        const auto order = OrderResponseSchema::fromJson(json);
        QVERIFY(order.items.isEmpty() && order.discounts.isEmpty() && order.orderhandlings.isEmpty()
            && order.settlements.isEmpty() && order.allowedActions.isEmpty());
        // A list that was missing is written as an empty list and not as null, so decoding and
        // encoding again does not give back the same JSON here.
        QCOMPARE(order.toJson()[u"items"], Json(JsonArray()));
    }

    void unknownEnumValuesReencodeWithoutFailing()
    {
        QJsonObject json = with(m_order, QStringLiteral("orderhandlingState"), "\"PAUSED\"");
        json = with(json, QStringLiteral("allowedActions"), R"(["DELETE", "SPLIT"])");
        // The second entry is not even a text, yet it is treated like an unknown name: the decode
        // goes on and the entry keeps its place in the list.
        json = with(json, QStringLiteral("items.0.allowedActions"), R"(["CREDIT", 5])");
        const auto order = OrderResponseSchema::fromJson(json);
        QCOMPARE(order.orderhandlingState, HandlingStateENUM::swaggerGeneratedUnknown);
        QCOMPARE(order.allowedActions,
            (QList<AllowedOrderActionENUM> { AllowedOrderActionENUM::delete_,
                AllowedOrderActionENUM::swaggerGeneratedUnknown }));
        // A decoded answer encodes and prints again; the unknown member is null.
        const Json written = order.toJson();
        QCOMPARE(written[u"orderhandlingState"], Json());
        // The unknown entry stays as a null at its place; leaving it out would shift the entries
        // behind it.
        QCOMPARE(written[u"allowedActions"].toText(), QByteArray(R"(["DELETE",null])"));
        QVERIFY(order.toString().contains(u"\"allowedActions\":[\"DELETE\",null]"));
        // Sending it as it stands would fail, naming where.
        try {
            // The order holds several values that cannot be sent, and the error names the one met
            // first. That is the 5 in the line's actions, at place 1, so the lines are encoded
            // before the order's own handling state and actions.
            order.toJson(EncodeMode::Strict);
            QFAIL("strict encoding must fail");
        } catch (const EncodeError &error) {
            QCOMPARE(error.path(), QStringLiteral("items[0].allowedActions[1]"));
        }
    }

    // At 23:30 UTC on 2 May it is already 01:30 on 3 May in Oslo. The day is written from the time
    // as it was given, so it stays 2 May; going through local time would move the delivery by a
    // day.
    void deliveryDateWithATimeKeepsItsDay()
    {
        const auto order = OrderResponseSchema::fromJson(
            with(m_order, QStringLiteral("deliveryDate"), "\"2024-05-02T23:30:00Z\""));
        QCOMPARE(order.deliveryDate, DateTime::utc(QDate(2024, 5, 2), QTime(23, 30)));
        QCOMPARE(order.toJson()[u"deliveryDate"], Json(QStringLiteral("2024-05-02")));
    }

    void listEnvelopes()
    {
        const QJsonObject paging
            = parseObject(R"({"pageNumber": 1, "pageSize": 20, "totalCount": 1})");
        QJsonObject list;
        list.insert(QStringLiteral("paging"), paging);
        // The list of items may be missing from an envelope and is then empty, while the paging
        // may not, as the next failure shows.
        QVERIFY(OrderListResponse::fromJson(list).items.isEmpty());
        list.insert(QStringLiteral("items"), QJsonArray { m_order });
        QCOMPARE(OrderListResponse::fromJson(list).items.size(), 1);
        list.remove(QStringLiteral("paging"));
        QCOMPARE(decodeFailure<OrderListResponse>(list),
            QStringLiteral("paging: missing required value"));
        list.insert(QStringLiteral("items"),
            QJsonArray { with(m_order, QStringLiteral("note"), QByteArray()) });
        // The paging is put back so that the missing note is the one failure left. Its path starts
        // at the envelope's own list and goes on into the order.
        list.insert(QStringLiteral("paging"), paging);
        QCOMPARE(decodeFailure<OrderListResponse>(list),
            QStringLiteral("items[0].note: missing required value"));

        // Answers without paging need none.
        const auto consents = OrderConsentListResponse::fromJson(parseObject(
            R"({"items": [{"orderItemUid": "i1", "sku": "S", "type": "SUBSCRIPTION", "status": "PENDING"}]})"));
        QCOMPARE(consents.items[0].status, OrderConsentResponseTypeENUM::pending);
        QCOMPARE(consents.items[0].type, OrderConsentENUM::subscription);
        // With no paging in this answer's schema, none is written either, not even as null.
        QCOMPARE(consents.toJson().toObject().keys(), QList<QString> { QStringLiteral("items") });
    }

    void countsStatusesNotesAndAddons()
    {
        QVERIFY(OrderCountResponseListSchema::fromJson(QJsonObject()).results.isEmpty());
        QCOMPARE(decodeFailure<OrderCountResponseListSchema>(
                     parseObject(R"({"results": [{"queryKey": "open"}]})")),
            QStringLiteral("results[0].count: missing required value"));
        // A whole number written with a decimal point is accepted as a count.
        const auto counts = OrderCountResponseListSchema::fromJson(
            parseObject(R"({"results": [{"queryKey": "open", "count": 12.0}]})"));
        QCOMPARE(counts.results[0].count, 12);

        const auto status = OrderStatusResponseSchema::fromJson(parseObject(
            R"({"orderItems": [{"severity": "FATAL", "message": "m", "orderItemUid": "i1"}],
                "deliveries": [{"severity": "WARNING", "message": "late", "orderDeliveryUid": "d1"}]})"));
        // A severity that is not known does not stop the answer, and the entry beside it in the
        // other list is read as usual.
        QCOMPARE(status.orderItems[0].severity, SeverityENUM::swaggerGeneratedUnknown);
        QCOMPARE(status.deliveries[0].severity, SeverityENUM::warning);

        const auto notes = OrderAdditionalNoteListResponse::fromJson(parseObject(
            R"({"items": [{"orderAdditionalNoteUid": "n1", "note": "Call first", "tenantUserUid": "u1",
                "tenantUserDisplayName": "Kari", "createdBy": "u1", "createdAt": "2024-05-02T08:00:00Z",
                "lastModifiedBy": "u1", "lastModifiedAt": "2024-05-02T08:00:00Z",
                "notifications": [{"notificationUid": "x", "type": "SMS", "state": "PENDING", "recipient": "+47"}]}],
                "paging": {"pageNumber": 1, "pageSize": 20, "totalCount": 1}})"));
        // Known and unknown values are settled field by field: the type is recognised, while
        // "PENDING" is not a value of this enumeration, although the one for consents above has
        // it.
        QCOMPARE(notes.items[0].notifications[0].type, MessageTypeENUM::sms);
        QCOMPARE(
            notes.items[0].notifications[0].state, NotificationStateENUM::swaggerGeneratedUnknown);

        const QJsonObject addon = parseObject(
            R"({"productUid": "p", "productLinkType": "INSURANCE", "sku": "S", "name": "Cover", "price": 9900,
                "productType": "NON_PHYSICAL", "serialNoRequired": "ON_SALE", "allowSale": "NOT_BEFORE_DATE",
                "allowSaleDate": "2024-01-01T00:00:00Z",
                "coverImage": {"productMediaUid": "m", "mainUrl": "u", "thumbnailUrl": "t"}})");
        QJsonObject addons;
        addons.insert(QStringLiteral("items"), QJsonArray { addon });
        const auto offered = OrderItemAddonListResponse::fromJson(addons);
        QCOMPARE(offered.items[0].allowSale, AllowSaleENUM::notBeforeDate);
        QCOMPARE(offered.items[0].productType, ProductTypeENUM::nonPhysical);
        QVERIFY(roundTrips(offered));
        QJsonObject broken = addon;
        broken.remove(QStringLiteral("coverImage"));
        // The good addon stands first, so the error must count to the broken one and name place 1.
        addons.insert(QStringLiteral("items"), QJsonArray { addon, broken });
        QCOMPARE(decodeFailure<OrderItemAddonListResponse>(addons),
            QStringLiteral("items[1].coverImage: missing required value"));
    }
};

// A class with Q_OBJECT declared in a .cpp file needs its moc output included in that same file,
// after the class, as is done below.
ZADU_TEST(TestSalesOrders)
#include "test_sales_orders.moc"
