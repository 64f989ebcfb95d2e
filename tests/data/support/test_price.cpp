// Money is exact hundredths: every display form and operation, including the
// ties and large amounts where floating point goes wrong.

#include "data/support/money/price.h"
#include "data/support/money/price_references.h"
#include "test_registry.h"

#include <limits>
#include <stdexcept>

// Checks Price and PriceProductGroup against fixed expected values, with amounts held as
// hundredths in a qint64 so that comparisons are exact. Qt Test fills a table through the slot
// ending in _data and then runs the slot of the same name once per row. Amounts enter through
// toPrice() and are read back through asIntApiValue(), which keeps the arithmetic checks
// independent of the text forms. Rounding differs between the operations, so the tables fix the
// rule of multiplication, division, percentages, round() and fromDouble() separately. The last
// slots cover the group path and the limits of the 64-bit range.
class TestPrice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The three texts differ in two ways: raw drops the decimals of a whole amount, and
    // amountString has no thousands separator. 120000 therefore gives "1 200", "1 200,00" and
    // "1200,00".
    void displayForms_data()
    {
        QTest::addColumn<qint64>("hundredths");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("displayable");
        QTest::addColumn<QString>("amountString");
        QTest::newRow("thousands and decimals") << qint64(123456) << "1 234,56"
                                                << "1 234,56"
                                                << "1234,56";
        QTest::newRow("whole thousands") << qint64(120000) << "1 200"
                                         << "1 200,00"
                                         << "1200,00";
        QTest::newRow("padded decimals") << qint64(1205) << "12,05"
                                         << "12,05"
                                         << "12,05";
        QTest::newRow("only hundredths") << qint64(5) << "0,05"
                                         << "0,05"
                                         << "0,05";
        // The whole part of -34 is 0 after integer division by 100, and an integer 0 carries no
        // sign. The minus must therefore come from the amount itself.
        QTest::newRow("negative below one") << qint64(-34) << "-0,34"
                                            << "-0,34"
                                            << "-0,34";
        // Sign and padding together: -5 needs both the minus and the zero in front of the 5.
        QTest::newRow("negative five hundredths") << qint64(-5) << "-0,05"
                                                  << "-0,05"
                                                  << "-0,05";
        QTest::newRow("negative whole") << qint64(-100) << "-1"
                                        << "-1,00"
                                        << "-1,00";
        QTest::newRow("zero") << qint64(0) << "0"
                              << "0,00"
                              << "0,00";
        QTest::newRow("negative thousands") << qint64(-123456) << "-1 234,56"
                                            << "-1 234,56"
                                            << "-1234,56";
        // Raw drops the decimals only when both are zero, so 1250 keeps its last 0 and does not
        // become "12,5".
        QTest::newRow("ten decimals") << qint64(1250) << "12,50"
                                      << "12,50"
                                      << "12,50";
        QTest::newRow("a million") << qint64(100000000) << "1 000 000"
                                   << "1 000 000,00"
                                   << "1000000,00";
        QTest::newRow("twelve million") << qint64(1234567890) << "12 345 678,90"
                                        << "12 345 678,90"
                                        << "12345678,90";
        QTest::newRow("negative millions") << qint64(-1234567890) << "-12 345 678,90"
                                           << "-12 345 678,90"
                                           << "-12345678,90";
        QTest::newRow("hundreds only") << qint64(99900) << "999"
                                       << "999,00"
                                       << "999,00";
        // This amount needs 63 bits while a double holds 53, so formatting by way of a double
        // would change the last digits.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << "92 233 720 368 547 758,07"
                                 << "92 233 720 368 547 758,07"
                                 << "92233720368547758,07";
    }
    void displayForms()
    {
        QFETCH(qint64, hundredths);
        QFETCH(QString, raw);
        QFETCH(QString, displayable);
        QFETCH(QString, amountString);
        const Price price = toPrice(hundredths);
        QCOMPARE(price.displayableRaw(), raw);
        QCOMPARE(price.displayable(), displayable);
        QCOMPARE(price.displayableClean(), displayable);
        QCOMPARE(price.amountString(), amountString);
        QCOMPARE(price.asIntApiValue(), hundredths);
        QCOMPARE(price.isNegative(), hundredths < 0);
        // Zero is the one amount these two forms leave empty. The plain raw form of the same row
        // is "0".
        QCOMPARE(price.displayableRawEmptyIfZero(), hundredths == 0 ? QString() : raw);
        QCOMPARE(price.displayableRawNoDecicmasIfZero(), hundredths == 0 ? QString() : raw);
    }

    // op: the operation; amount in hundredths; argument: factor, divisor or
    // percent; expected in hundredths.
    void operations_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<qint64>("amount");
        // One double column serves all operations. For "+" and "-" it holds the second amount in
        // hundredths, and "round" ignores it.
        QTest::addColumn<double>("argument");
        QTest::addColumn<qint64>("expected");

        // 1000 / 3 is 333.33, which rounds down to 333, while 2000 / 3 in the next row is 666.67
        // and rounds up to 667.
        QTest::newRow("10,00 / 3") << "/" << qint64(1000) << 3.0 << qint64(333);
        QTest::newRow("20,00 / 3") << "/" << qint64(2000) << 3.0 << qint64(667);
        QTest::newRow("-20,00 / 3") << "/" << qint64(-2000) << 3.0 << qint64(-667);
        QTest::newRow("10,00 / -3") << "/" << qint64(1000) << -3.0 << qint64(-333);
        // 0,005 exactly: a tie goes away from zero, also where 1/14 has no
        // finite decimal form.
        QTest::newRow("0,07 / 14 tie") << "/" << qint64(7) << 14.0 << qint64(1);
        QTest::newRow("-0,07 / 14 tie") << "/" << qint64(-7) << 14.0 << qint64(-1);
        // 5 / 2 is 2.5 hundredths. Rounding ties to the even neighbour would give 2, so the 3
        // tells the two rules apart.
        QTest::newRow("0,05 / 2 tie") << "/" << qint64(5) << 2.0 << qint64(3);
        QTest::newRow("a million / 7") << "/" << qint64(100000000) << 7.0 << qint64(14285714);

        // 1235 * 0.1 is 123.5 hundredths, a tie that goes to 124. The negative row mirrors it to
        // -124.
        QTest::newRow("12,35 * 0.1 tie") << "*" << qint64(1235) << 0.1 << qint64(124);
        QTest::newRow("-12,35 * 0.1 tie") << "*" << qint64(-1235) << 0.1 << qint64(-124);
        // 1.15 is 1.149999... in binary; as written it makes 0,115 a tie.
        QTest::newRow("0,10 * 1.15") << "*" << qint64(10) << 1.15 << qint64(12);
        QTest::newRow("10,00 * 1.15") << "*" << qint64(1000) << 1.15 << qint64(1150);
        QTest::newRow("1,00 * 0.125") << "*" << qint64(100) << 0.125 << qint64(13);
        QTest::newRow("* 2.5") << "*" << qint64(123) << 2.5 << qint64(308);
        QTest::newRow("* 0") << "*" << qint64(123) << 0.0 << qint64(0);
        QTest::newRow("* -1") << "*" << qint64(123) << -1.0 << qint64(-123);
        // The exact product is 1543209862.5, so the tie rule must still hold at ten digits.
        QTest::newRow("12 345 678,90 * 1.25")
            << "*" << qint64(1234567890) << 1.25 << qint64(1543209863);
        // The result stays below the qint64 maximum of about 9.22e18, so this must succeed and not
        // be reported as out of range.
        QTest::newRow("large amount * 3")
            << "*" << qint64(3000000000000000000) << 3.0 << qint64(9000000000000000000);

        // The expected values follow from rounding the discount first and subtracting it
        // afterwards: 10 % of 1235 is 123.5, rounded to 124, and 1235 - 124 is 1111. Rounding the
        // remainder 1111.5 away from zero would give 1112.
        QTest::newRow("12,35 - 10 %")
            << "subtractPercentage" << qint64(1235) << 10.0 << qint64(1111);
        QTest::newRow("100,00 - 25 %")
            << "subtractPercentage" << qint64(10000) << 25.0 << qint64(7500);
        QTest::newRow("0,01 - 50 %") << "subtractPercentage" << qint64(1) << 50.0 << qint64(0);
        // The discount is 154.375, rounded to 154, which leaves 1081.
        QTest::newRow("12,35 - 12.5 %")
            << "subtractPercentage" << qint64(1235) << 12.5 << qint64(1081);

        // Unlike the discount above, a half hundredth is dropped toward zero here: 123.5 gives
        // 123, and -123.5 gives -123 two rows down.
        QTest::newRow("10 % of 12,35") << "percentageOf" << qint64(1235) << 10.0 << qint64(123);
        // In binary floating point 0.29 * 100 falls just short of 29. Since this operation drops
        // fractions, such a product would come out as 28.
        QTest::newRow("29 % of 1,00") << "percentageOf" << qint64(100) << 29.0 << qint64(29);
        QTest::newRow("10 % of -12,35") << "percentageOf" << qint64(-1235) << 10.0 << qint64(-123);
        QTest::newRow("33.3 % of a million")
            << "percentageOf" << qint64(100000000) << 33.3 << qint64(33300000);

        QTest::newRow("round 12,00") << "round" << qint64(1200) << 0.0 << qint64(1200);
        // round() goes up to the next whole unit, not to the nearest one: 12,01 becomes 13,00,
        // while 12,00 stays as it is.
        QTest::newRow("round 12,01") << "round" << qint64(1201) << 0.0 << qint64(1300);
        // Up means toward the larger number, so -12,34 becomes -12,00 and -0,01 becomes 0.
        QTest::newRow("round -12,34") << "round" << qint64(-1234) << 0.0 << qint64(-1200);
        QTest::newRow("round -0,01") << "round" << qint64(-1) << 0.0 << qint64(0);
        QTest::newRow("round a million and a bit")
            << "round" << qint64(100000001) << 0.0 << qint64(100000100);

        // The number's own value decides: 2.675 is 2.67499... and 12.345 is 12.34500...
        QTest::newRow("from 2.675") << "fromDouble" << qint64(0) << 2.675 << qint64(267);
        QTest::newRow("from 12.345") << "fromDouble" << qint64(0) << 12.345 << qint64(1235);
        QTest::newRow("from 0.125 tie") << "fromDouble" << qint64(0) << 0.125 << qint64(13);
        QTest::newRow("from -0.125 tie") << "fromDouble" << qint64(0) << -0.125 << qint64(-13);
        // The sum is slightly above 0.3 in binary, and that excess must not reach the hundredths.
        QTest::newRow("from 0.1 + 0.2") << "fromDouble" << qint64(0) << (0.1 + 0.2) << qint64(30);
        QTest::newRow("from 1234.5") << "fromDouble" << qint64(0) << 1234.5 << qint64(123450);
        QTest::newRow("from 12345678.9")
            << "fromDouble" << qint64(0) << 12345678.9 << qint64(1234567890);
        QTest::newRow("from tiny") << "fromDouble" << qint64(0) << 1e-300 << qint64(0);

        QTest::newRow("12,35 + 0,65") << "+" << qint64(1235) << 65.0 << qint64(1300);
        QTest::newRow("12,35 - 20,00") << "-" << qint64(1235) << 2000.0 << qint64(-765);
    }
    void operations()
    {
        QFETCH(QString, op);
        QFETCH(qint64, amount);
        QFETCH(double, argument);
        QFETCH(qint64, expected);
        // The amount is converted for every operation, but "fromDouble" does not use it and its
        // rows pass 0.
        const Price price = toPrice(amount);
        Price result;
        // The cast selects division by an integer, so the divisors in the table must be whole
        // numbers. The "*" branch passes the double on unchanged.
        if (op == u"/")
            result = price / qint64(argument);
        else if (op == u"*")
            result = price * argument;
        else if (op == u"subtractPercentage")
            result = price.subtractPercentage(argument);
        else if (op == u"percentageOf")
            result = price.percentageOf(argument);
        else if (op == u"round")
            result = price.round();
        else if (op == u"fromDouble")
            result = Price::fromDouble(argument);
        else if (op == u"+")
            result = price + toPrice(qint64(argument));
        else if (op == u"-")
            result = price - toPrice(qint64(argument));
        else
            QFAIL("unknown operation");
        QCOMPARE(result.asIntApiValue(), expected);
    }

    void integerFactorsAreExact()
    {
        QCOMPARE((toPrice(qint64(1999)) * 3).asIntApiValue(), qint64(5997));
        QCOMPARE((toPrice(qint64(-1999)) * qint64(1000000)).asIntApiValue(), qint64(-1999000000));
    }

    void productGroupPath()
    {
        wire::PriceProductGroupResponseSchema wire;
        wire.productGroupUid = QStringLiteral("g3");
        wire.name = QStringLiteral("Shoes");
        // Listed out of order: the chain, not the list order, decides.
        for (const auto &[name, parent, uid] : { std::tuple { "Shoes", "g2", "g3" },
                 std::tuple { "Clothes", "", "g1" }, std::tuple { "Men", "g1", "g2" } }) {
            wire::ProductGroupPathSchema element;
            element.name = QString::fromLatin1(name);
            element.parentUid = QString::fromLatin1(parent);
            element.productGroupUid = QString::fromLatin1(uid);
            wire.path.append(element);
        }
        // The group keeps the path elements in list order: Shoes at 0, Clothes at 1, Men at 2. The
        // removals below rely on these positions.
        PriceProductGroup group = PriceProductGroup::fromZaduCore(wire);
        QCOMPARE(group.path.size(), 3);
        QCOMPARE(group.pathString(), QStringLiteral("Clothes / Men / Shoes"));
        // Without Men, Shoes names a parent that is no longer in the list. The path starts at the
        // element with an empty parent and ends where no child follows, so only Clothes is left.
        group.path.removeAt(2); // the middle link
        QCOMPARE(group.pathString(), QStringLiteral("Clothes"));
        // Only Shoes remains, and its parent is not empty, so there is no start for the chain and
        // the text is empty.
        group.path.removeAt(1); // no top group
        QCOMPARE(group.pathString(), QString());
    }

    void outOfRangeFailsInsteadOfWrapping()
    {
        const Price largest = toPrice(std::numeric_limits<qint64>::max());
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, largest + toPrice(qint64(1)));
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, largest * 2);
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, largest * 1.5);
        // The largest amount ends in 58,07, and the next whole unit lies above the qint64 range.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, largest.round());
        // The smallest qint64 has no positive counterpart, as the range reaches one further below
        // zero than above it.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, -toPrice(std::numeric_limits<qint64>::min()));
        // 1e20 is finite but would need 1e22 hundredths. NaN is refused with a different exception
        // because it is no number at all.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, Price::fromDouble(1e20));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Price::fromDouble(std::nan("")));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, largest / 0);
        // Wide intermediates: the product overflows 64 bits, the result does not.
        QCOMPARE((largest * 0.5).asIntApiValue(), std::numeric_limits<qint64>::max() / 2 + 1);
        // Half of the odd maximum ends in a half hundredth: the multiplication above rounds it up,
        // hence the + 1, and percentageOf() drops it.
        QCOMPARE(largest.percentageOf(50).asIntApiValue(), std::numeric_limits<qint64>::max() / 2);
    }
};

ZADU_TEST(TestPrice)
#include "test_price.moc"
