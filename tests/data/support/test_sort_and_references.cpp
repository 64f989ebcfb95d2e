// Sort keys for moved lines and the reference rules of order lines.

#include "data/support/orders/order_item_reference_util.h"
#include "data/support/orders/sort_order_calculator.h"
#include "test_registry.h"

#include <QElapsedTimer>

using namespace OrderItemReferenceUtil;
using Type = OrderItemReferenceTypeEnum;

// Fixes the two sets of rules behind editing order lines: which sort key a moved line gets, and
// how a reference rule is parsed and applied to what was typed. Sort keys are whole numbers, and a
// new one must fit between its neighbours without equalling either; where that fails there is no
// key. A reference rule is a text that parseReference() turns into a type with optional lengths or
// a custom pattern, and validateReference() then checks input against that result. The last slot
// bounds the time a costly pattern may take.
Q_DECLARE_METATYPE(QList<qint64>)

class TestSortAndReferences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sortKeys_data()
    {
        QTest::addColumn<QList<qint64>>("keys");
        QTest::addColumn<int>("index");
        QTest::addColumn<qint64>("expected"); // -1000: no room, renumber
        const QList<qint64> hundreds { 100, 200, 300 };
        QTest::newRow("empty list") << QList<qint64> {} << 0 << qint64(100);
        // At the top the new key is half of the first one: 100 gives 50.
        QTest::newRow("to the top") << hundreds << 0 << qint64(50);
        QTest::newRow("between") << hundreds << 1 << qint64(150);
        // At the end the new key is the last one plus 99, so 300 gives 399.
        QTest::newRow("to the end") << hundreds << 3 << qint64(399);
        // Half of 200 is 100. Full hundreds are avoided where there is room, and here the key
        // moves down to 99, away from the first line.
        QTest::newRow("first 200") << QList<qint64> { 200 } << 0 << qint64(99);
        QTest::newRow("first 1") << QList<qint64> { 1, 5 } << 0 << qint64(0);
        // Halving 0 would give 0 again, so the key goes below zero to stay in front.
        QTest::newRow("first 0") << QList<qint64> { 0, 5 } << 0 << qint64(-1);
        // The midpoint 200 is a full hundred, so it moves up by one to 201.
        QTest::newRow("midpoint on a hundred") << QList<qint64> { 100, 300 } << 1 << qint64(201);
        QTest::newRow("from 400 to the top") << QList<qint64> { 400, 500 } << 0 << qint64(199);
        // 201 + 99 is 300, a full hundred, so the key becomes 301. For 250 in the next row the sum
        // is 349 and stays.
        QTest::newRow("after 201") << QList<qint64> { 201 } << 1 << qint64(301);
        QTest::newRow("after 250") << QList<qint64> { 250 } << 1 << qint64(349);
        // One apart: the key the rule gives is a neighbour's, so none.
        QTest::newRow("no room") << QList<qint64> { 5, 6 } << 1 << qint64(-1000);
        QTest::newRow("100 and 101") << QList<qint64> { 100, 101 } << 1 << qint64(-1000);
        QTest::newRow("equal keys") << QList<qint64> { 7, 7 } << 1 << qint64(-1000);
        // The midpoint is 100, and the usual step up would land on the neighbour 101. The hundred
        // itself is free, so it is used after all.
        QTest::newRow("the hundred is free") << QList<qint64> { 99, 101 } << 1 << qint64(100);
        QTest::newRow("after 101") << QList<qint64> { 101 } << 1 << qint64(201);
        // Negative keys follow the same rule: the midpoint -100 counts as a full hundred and moves
        // up to -99.
        QTest::newRow("negative midpoint") << QList<qint64> { -300, 100 } << 1 << qint64(-99);
    }
    void sortKeys()
    {
        QFETCH(QList<qint64>, keys);
        QFETCH(int, index);
        QFETCH(qint64, expected);
        // The list holds bare keys, so the function that reads the key of an element returns the
        // element itself. None of the valid keys in the table is -1000, so it can stand for no
        // result.
        QCOMPARE(
            SortOrderCalculator::calculate(keys, index, [](qint64 k) { return k; }).value_or(-1000),
            expected);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minLength"); // -1: none
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("empty") << "" << int(Type::none) << -1 << -1 << QString();
        // Blanks around a rule are removed before it is compared with the known words.
        QTest::newRow("phone with blanks")
            << "  phone " << int(Type::phone) << -1 << -1 << QString();
        // The known words are case-sensitive. Anything that is not recognised becomes a custom
        // pattern, so "Phone" turns into a regular expression and not into the phone type.
        QTest::newRow("capital Phone") << "Phone" << int(Type::custom) << -1 << -1 << "Phone";
        QTest::newRow("email") << "email" << int(Type::email) << -1 << -1 << QString();
        QTest::newRow("not empty") << "not_empty" << int(Type::notEmpty) << -1 << -1 << QString();
        QTest::newRow("numbers") << "^\\d+$" << int(Type::numbersOnly) << -1 << -1 << QString();
        // A single number in braces sets both limits, {4,} sets only the lower one, and {4,8} sets
        // them separately.
        QTest::newRow("numbers {4}") << "^\\d{4}$" << int(Type::numbersOnly) << 4 << 4 << QString();
        QTest::newRow("numbers {4,}")
            << "^\\d{4,}$" << int(Type::numbersOnly) << 4 << -1 << QString();
        QTest::newRow("numbers {4,8}")
            << "^\\d{4,8}$" << int(Type::numbersOnly) << 4 << 8 << QString();
        QTest::newRow("letters") << "^[a-zA-Z\\s]+$" << int(Type::lettersOnly) << -1 << -1
                                 << QString();
        QTest::newRow("letters {2,3}")
            << "^[a-zA-Z\\s]{2,3}$" << int(Type::lettersOnly) << 2 << 3 << QString();
        QTest::newRow("alphanumeric {6}")
            << "^[a-zA-Z0-9]{6}$" << int(Type::alphanumeric) << 6 << 6 << QString();
        // A custom pattern is stored without the surrounding blanks, which would otherwise have to
        // match as characters.
        QTest::newRow("other") << " ^AB\\d$ " << int(Type::custom) << -1 << -1 << "^AB\\d$";
    }
    void parse()
    {
        QFETCH(QString, rule);
        QFETCH(int, type);
        QFETCH(int, minLength);
        QFETCH(int, maxLength);
        QFETCH(QString, pattern);
        const auto parsed = parseReference(rule);
        QCOMPARE(int(parsed.type), type);
        QCOMPARE(parsed.minLength.value_or(-1), minLength);
        QCOMPARE(parsed.maxLength.value_or(-1), maxLength);
        // A missing pattern and an empty one look the same here, since both compare equal to
        // QString().
        QCOMPARE(parsed.customPattern.value_or(QString()), pattern);
    }

    void validate_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("none, empty") << ""
                                     << "" << true;
        QTest::newRow("four digits") << "^\\d{4}$"
                                     << "1234" << true;
        QTest::newRow("three digits") << "^\\d{4}$"
                                      << "123" << false;
        // The length found in the rule is an upper limit too, so a fifth digit is refused.
        QTest::newRow("five digits") << "^\\d{4}$"
                                     << "12345" << false;
        QTest::newRow("letter among digits") << "^\\d{4}$"
                                             << "12a4" << false;
        QTest::newRow("any digits") << "^\\d+$"
                                    << "1" << true;
        QTest::newRow("letters with blank") << "^[a-zA-Z\\s]+$"
                                            << "Ola Nordmann" << true;
        // A custom pattern may match any part of the text. A rule that means the whole text has to
        // bring its own ^ and $.
        QTest::newRow("custom match anywhere") << "\\d"
                                               << "abc1" << true;
        QTest::newRow("custom no match") << "\\d"
                                         << "abc" << false;
        QTest::newRow("custom is case-sensitive") << "^AB"
                                                  << "ab12" << false;
        // A pattern that does not compile refuses the input, even when the text equals the
        // pattern, and no exception escapes.
        QTest::newRow("invalid pattern") << "["
                                         << "[" << false;
        QTest::newRow("empty refused") << "not_empty"
                                       << "" << false;
        // Blanks alone count as empty, for not_empty as well as for phone.
        QTest::newRow("blank refused") << "not_empty"
                                       << "   " << false;
        QTest::newRow("phone blank") << "phone"
                                     << "   " << false;
        QTest::newRow("phone") << "phone"
                               << "+47 12345678" << true;
        QTest::newRow("email") << "email"
                               << "ola@example.no" << true;
        QTest::newRow("email refused") << "email"
                                       << "ola" << false;
        // The \\d part alone would match "1". The leading verb sets PCRE's own match limit, and a
        // rule that brings one is refused.
        QTest::newRow("pattern raising its own limit") << "(*LIMIT_MATCH=999999999)\\d"
                                                       << "1" << false;
    }
    void validate()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(validateReference(text, parseReference(rule)), valid);
    }

    // Nested quantifiers backtrack exponentially on a near miss; the match
    // limit turns that into a quick refusal instead of a hung till.
    void pathologicalPatternGivesUp()
    {
        // The shape is none of the known ones, so the pattern is run as a custom regular
        // expression.
        const auto parsed = parseReference(QStringLiteral("^(a+)+$"));
        QCOMPARE(parsed.type, Type::custom);
        // The run of 40 letters can be divided among the nested groups in about 2^39 ways, and the
        // final "!" makes each of them fail.
        const QString nearMiss = QString(40, u'a') + u'!';
        QElapsedTimer timer;
        timer.start();
        // Reaching the match limit is an error and not an answer, and it counts as a refusal.
        QVERIFY(!validateReference(nearMiss, parsed));
        QVERIFY2(timer.elapsed() < 5000, "the match limit did not stop the backtracking");
        // The same pattern still accepts a proper text: the first attempt takes all 40 letters, so
        // the limit is not reached.
        QVERIFY(validateReference(QString(40, u'a'), parsed));
    }
};

ZADU_TEST(TestSortAndReferences)
#include "test_sort_and_references.moc"
