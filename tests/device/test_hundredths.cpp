// Amounts travel as whole hundredths; typed and shown with "," as the
// decimal separator.

#include "api/api_helper.h"
#include "test_registry.h"

class TestHundredths : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        QTest::newRow("parse 3-2") << "parse" << QVariant(u"3-2"_qs) << QVariant(qint64(3200));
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
        QTest::newRow("double 0.125") << "double" << QVariant(0.125) << QVariant(qint64(13));
        QTest::newRow("double -0.125") << "double" << QVariant(-0.125) << QVariant(qint64(-13));
        QTest::newRow("toString 1250")
            << "toString" << QVariant(qint64(1250)) << QVariant(u"12,5"_qs);
        QTest::newRow("toString 1200")
            << "toString" << QVariant(qint64(1200)) << QVariant(u"12"_qs);
        QTest::newRow("toString 1") << "toString" << QVariant(qint64(1)) << QVariant(u"0,01"_qs);
        QTest::newRow("toString -150")
            << "toString" << QVariant(qint64(-150)) << QVariant(u"-1,5"_qs);
        QTest::newRow("number 300") << "number" << QVariant(qint64(300)) << QVariant(qint64(3));
        QTest::newRow("number 350") << "number" << QVariant(qint64(350)) << QVariant(3.5);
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
