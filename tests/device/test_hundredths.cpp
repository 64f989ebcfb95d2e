// Amounts travel as whole hundredths; typed and shown with "," as the
// decimal separator.

#include "api/api_helper.h"
#include "test_registry.h"

#include <limits>

// Runs the conversions between text, doubles, whole numbers and hundredths through data tables.
// Each test function is called once per row of its _data partner. In conversions() the first
// column names the function to run, and QVariant columns let arguments and results of different
// types share one table. The later tables hold the two text parsers against each other, try the
// ends of the 64-bit range, and list text that makes a parser throw. The tests share no fields, so
// no row depends on another.
class TestHundredths : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Whole results are written as qint64(...) because conversions() compares the type as well as
    // the value: a bare 1250 would be stored as an int and fail against a qint64.
    void conversions_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("expected"); // invalid: absent

        QTest::newRow("parse 12,50") << "parse" << QVariant(u"12,50"_qs) << QVariant(qint64(1250));
        QTest::newRow("parse 12.5") << "parse" << QVariant(u"12.5"_qs) << QVariant(qint64(1250));
        QTest::newRow("parse kr 1 234,5")
            << "parse" << QVariant(u"kr 1 234,5"_qs) << QVariant(qint64(123450));
        QTest::newRow("parse -3,2") << "parse" << QVariant(u"-3,2"_qs) << QVariant(qint64(-320));
        // A minus counts only in front. Inside the text it is dropped and the digits join, so 3-2
        // reads as 32 and gives 3200.
        QTest::newRow("parse 3-2") << "parse" << QVariant(u"3-2"_qs) << QVariant(qint64(3200));
        // This parser reads an empty text and a lone minus as zero. The orNull rows give no value
        // for the same two texts, so the two functions cannot be swapped where empty input
        // matters.
        QTest::newRow("parse empty") << "parse" << QVariant(QString()) << QVariant(qint64(0));
        QTest::newRow("parse lone minus") << "parse" << QVariant(u"-"_qs) << QVariant(qint64(0));
        QTest::newRow("orNull 12,50")
            << "orNull" << QVariant(u"12,50"_qs) << QVariant(qint64(1250));
        QTest::newRow("orNull 12.5") << "orNull" << QVariant(u"12.5"_qs) << QVariant(qint64(1250));
        QTest::newRow("orNull 12.50")
            << "orNull" << QVariant(u"12.50"_qs) << QVariant(qint64(1250));
        QTest::newRow("orNull -12.5")
            << "orNull" << QVariant(u"-12.5"_qs) << QVariant(qint64(-1250));
        QTest::newRow("orNull kr 12.50")
            << "orNull" << QVariant(u"kr 12.50"_qs) << QVariant(qint64(1250));
        QTest::newRow("orNull .5") << "orNull" << QVariant(u".5"_qs) << QVariant(qint64(50));
        // Three digits after a point make it a thousands mark: 1.234 is 1234 whole, so 123400.
        // With one or two digits, as in 12.5 and 12.50 above, it is a decimal point.
        QTest::newRow("orNull 1.234 groups thousands")
            << "orNull" << QVariant(u"1.234"_qs) << QVariant(qint64(123400));
        QTest::newRow("orNull 1.234.567")
            << "orNull" << QVariant(u"1.234.567"_qs) << QVariant(qint64(123456700));
        QTest::newRow("orNull 1.234,5")
            << "orNull" << QVariant(u"1.234,5"_qs) << QVariant(qint64(123450));
        QTest::newRow("orNull 12. drops the point")
            << "orNull" << QVariant(u"12."_qs) << QVariant(qint64(1200));
        QTest::newRow("orNull kr 1 234,5")
            << "orNull" << QVariant(u"kr 1 234,5"_qs) << QVariant(qint64(123450));
        QTest::newRow("orNull -3,2") << "orNull" << QVariant(u"-3,2"_qs) << QVariant(qint64(-320));
        QTest::newRow("orNull lone comma") << "orNull" << QVariant(u","_qs) << QVariant();
        QTest::newRow("orNull lone point") << "orNull" << QVariant(u"."_qs) << QVariant();
        QTest::newRow("orNull lone minus") << "orNull" << QVariant(u"-"_qs) << QVariant();
        QTest::newRow("orNull empty") << "orNull" << QVariant(QString()) << QVariant();
        QTest::newRow("orNull letters") << "orNull" << QVariant(u"abc"_qs) << QVariant();
        // 0.125 is exact in binary, so times 100 it is exactly 12.5. The half goes away from zero:
        // 13 here and -13 in the next row.
        QTest::newRow("double 0.125") << "double" << QVariant(0.125) << QVariant(qint64(13));
        QTest::newRow("double -0.125") << "double" << QVariant(-0.125) << QVariant(qint64(-13));
        // Closing zeros of the decimals are dropped, and the comma with them when nothing follows
        // it: 1250 gives 12,5 and 1200 gives 12.
        QTest::newRow("toString 1250")
            << "toString" << QVariant(qint64(1250)) << QVariant(u"12,5"_qs);
        QTest::newRow("toString 1200")
            << "toString" << QVariant(qint64(1200)) << QVariant(u"12"_qs);
        QTest::newRow("toString 1") << "toString" << QVariant(qint64(1)) << QVariant(u"0,01"_qs);
        QTest::newRow("toString -150")
            << "toString" << QVariant(qint64(-150)) << QVariant(u"-1,5"_qs);
        // A whole amount comes back as an integer and one with decimals as a double: 300 gives 3,
        // 350 gives 3.5.
        QTest::newRow("number 300") << "number" << QVariant(qint64(300)) << QVariant(qint64(3));
        QTest::newRow("number 350") << "number" << QVariant(qint64(350)) << QVariant(3.5);
        // The decimals are cut toward zero, not rounded: 199 gives 1, and -199 gives -1 where
        // rounding down would give -2.
        QTest::newRow("int 199") << "int" << QVariant(qint64(199)) << QVariant(qint64(1));
        QTest::newRow("int -199") << "int" << QVariant(qint64(-199)) << QVariant(qint64(-1));
        QTest::newRow("int -150") << "int" << QVariant(qint64(-150)) << QVariant(qint64(-1));
        QTest::newRow("times 100") << "times" << QVariant(qint64(12)) << QVariant(qint64(1200));
        QTest::newRow("display 12.5") << "display" << QVariant(12.5) << QVariant(u"12,5"_qs);
        QTest::newRow("display 12.0") << "display" << QVariant(12.0) << QVariant(u"12"_qs);
    }
    void conversions()
    {
        QFETCH(QString, call);
        QFETCH(QVariant, argument);
        QFETCH(QVariant, expected);
        // Stays invalid when the orNull parser gives no value, which is what the rows with an
        // empty QVariant() expect.
        QVariant actual;
        if (call == u"parse")
            actual = parseStringToApiDecimalValue(argument.toString());
        else if (call == u"orNull") {
            if (const auto v = parseStringToApiDecimalValueOrNull(argument.toString()))
                actual = *v;
        } else if (call == u"double")
            actual = doubleToApiValue(argument.toDouble());
        else if (call == u"toString")
            actual = intFromApiDecimalValueToString(argument.toLongLong());
        else if (call == u"number") {
            // The alternative the variant holds is passed on as it is, so the type check below can
            // tell an integer result from a double.
            const auto v = parseNumberFromApi(argument.toLongLong());
            actual = std::holds_alternative<qint64>(v) ? QVariant(std::get<qint64>(v))
                                                       : QVariant(std::get<double>(v));
        } else if (call == u"int")
            actual = intFromApiDecimalValue(argument.toLongLong());
        else if (call == u"times")
            actual = intToApiDecimalValue(argument.toLongLong());
        else if (call == u"display")
            actual = formatDisplayNumber(argument.toDouble());
        // QVariant's == converts numbers, so 3.0 would equal 3: the type must match as well.
        QCOMPARE(QByteArray(actual.typeName()), QByteArray(expected.typeName()));
        QCOMPARE(actual, expected);
    }

    // Texts that once wrapped, lost digits or read as another number: both
    // parsers give the same hundredths, or both refuse (none, and an error).
    void bothParsersReadHostileTextAlike_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected"); // invalid: refused
        const QVariant refused;
        // The exact product, 9223372036854775800, is just inside 64 bits, but as a double it
        // rounds to 2^63, one past the maximum.
        QTest::newRow("wraps to the 64-bit minimum as hundredths")
            << u"92233720368547758"_qs << refused;
        QTest::newRow("grouped as the field shows it") << u"92 233 720 368 547 758"_qs << refused;
        // From 2^53 (9007199254740992) upwards a double cannot hold every whole number, so digits
        // could change on the way through one.
        QTest::newRow("past a double's exact integers") << u"9999999999999999"_qs << refused;
        // As a double this would be infinity, since the largest finite one is about 1.8e308.
        QTest::newRow("four hundred nines") << QString(400, u'9') << refused;
        QTest::newRow("exponent") << u"1e20"_qs << refused;
        QTest::newRow("exponent with sign") << u"1E+20"_qs << refused;
        QTest::newRow("exponent after a fraction") << u"1,5e3"_qs << refused;
        QTest::newRow("letter inside") << u"12x5"_qs << refused;
        QTest::newRow("two commas") << u"1,2,3"_qs << refused;
        QTest::newRow("largest") << u"999 999 999 999,99"_qs << QVariant(maxTypedHundredths);
        // This is 100000000000000 hundredths, one more than the 99999999999999 of the row before.
        QTest::newRow("a hundredth past the largest") << u"1 000 000 000 000"_qs << refused;
        QTest::newRow("most negative")
            << u"-999 999 999 999,99"_qs << QVariant(-maxTypedHundredths);
        QTest::newRow("point with three digits groups thousands")
            << u"12.345"_qs << QVariant(qint64(1234500));
        // The leading zero changes how the point is read: 12.345 above groups to 12345, while
        // 0.125 is 12.5 hundredths and rounds to 13.
        QTest::newRow("leading zero point is a decimal") << u"0.125"_qs << QVariant(qint64(13));
        // A comma marks decimals even with three digits after it: 12,345 is 1234.5 hundredths, so
        // 1235.
        QTest::newRow("third decimal rounds half away") << u"12,345"_qs << QVariant(qint64(1235));
        QTest::newRow("negative half rounds away") << u"-0,125"_qs << QVariant(qint64(-13));
        QTest::newRow("no-break space groups thousands")
            << u"1\u00A0234,50"_qs << QVariant(qint64(123450));
        QTest::newRow("narrow no-break space groups thousands")
            << u"1\u202F234\u202F567"_qs << QVariant(qint64(123456700));
        QTest::newRow("currency around the number")
            << u"NOK 1\u00A0234,50 kr"_qs << QVariant(qint64(123450));
        // The limit goes by the value and not by the length of the text: 401 digits are accepted
        // here because they amount to 5.
        QTest::newRow("zeros in front do not count")
            << (QString(400, u'0') + u"5"_qs) << QVariant(qint64(500));
    }
    void bothParsersReadHostileTextAlike()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        const auto orNull = parseStringToApiDecimalValueOrNull(text);
        if (!expected.isValid()) {
            QVERIFY2(!orNull, qPrintable(QString::number(orNull.value_or(0))));
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseStringToApiDecimalValue(text));
            return;
        }
        QVERIFY(orNull);
        QCOMPARE(*orNull, expected.toLongLong());
        QCOMPARE(parseStringToApiDecimalValue(text), expected.toLongLong());
    }

    void conversionsStopAtTheEndsRatherThanWrap_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("argument");
        QTest::addColumn<qint64>("expected");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        QTest::newRow("double far above") << "double" << 1e300 << most;
        QTest::newRow("double far below") << "double" << -1e300 << least;
        // As a double this is 92233720368547760, and times 100 it comes to 2^63, so it must stop
        // at the maximum.
        QTest::newRow("double just past the end") << "double" << 92233720368547758.0 << most;
        QTest::newRow("double infinity")
            << "double" << std::numeric_limits<double>::infinity() << most;
        // Not a number lies toward neither end, so it becomes zero.
        QTest::newRow("double not a number")
            << "double" << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        // 9.3e16 still fits in a qint64. Its product with 100, 9.3e18, does not, as the maximum is
        // about 9.22e18.
        QTest::newRow("whole number above") << "times" << 9.3e16 << most;
        QTest::newRow("whole number below") << "times" << -9.3e16 << least;
    }
    void conversionsStopAtTheEndsRatherThanWrap()
    {
        QFETCH(QString, call);
        QFETCH(double, argument);
        QFETCH(qint64, expected);
        if (call == u"double")
            QCOMPARE(doubleToApiValue(argument), expected);
        else
            QCOMPARE(intToApiDecimalValue(qint64(argument)), expected);
    }

    void textThatStaysNoNumberIsAnError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("two separators") << "1,2.3";
        QTest::newRow("lone separator") << ",";
    }
    void textThatStaysNoNumberIsAnError()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseStringToApiDecimalValue(text));
    }
};

ZADU_TEST(TestHundredths)
#include "test_hundredths.moc"
