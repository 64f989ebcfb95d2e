// What the amount, percentage, integer and time fields let through while
// the user types.

#include "data/support/input_formatters/input_formatters.h"
#include "test_registry.h"

#include <memory>

namespace {

// Typing or pasting: the new text with the cursor at its end.
TextEditingValue edit(
    const TextInputFormatter &formatter, const QString &oldText, const QString &newText)
{
    // Both cursors stand at the end, so the rows below say nothing about editing in the middle.
    // cursorKeepsItsDistanceFromTheEnd() covers that.
    return formatter.formatEditUpdate(
        TextEditingValue::atEnd(oldText), TextEditingValue::atEnd(newText));
}

// Turns the name in a table row into a formatter, since the rows hold plain text. Each "number,
// ..." name changes one setting and leaves the others at their defaults, so a row shows the effect
// of that setting alone.
std::shared_ptr<TextInputFormatter> make(const QString &kind)
{
    if (kind == u"integer")
        return std::make_shared<IntegerInputFormatter>();
    if (kind == u"upper")
        return std::make_shared<UppercaseInputFormatter>();
    if (kind == u"lower")
        return std::make_shared<LowercaseInputFormatter>();
    if (kind == u"number")
        return std::make_shared<NumberInputFormatter>();
    if (kind == u"number, integers")
        return std::make_shared<NumberInputFormatter>(
            NumberFormatterSettings { .allowDecimals = false });
    if (kind == u"number, up to 100")
        return std::make_shared<NumberInputFormatter>(
            NumberFormatterSettings { .limitToHundred = true });
    if (kind == u"number, percent")
        return std::make_shared<NumberInputFormatter>(
            NumberFormatterSettings { .allowPercentageCharacter = true });
    if (kind == u"number, asterisk")
        return std::make_shared<NumberInputFormatter>(
            NumberFormatterSettings { .allowAsteriskPrefix = true });
    if (kind == u"negative")
        return std::make_shared<NumberNegativeInputFormatter>();
    if (kind == u"percentage")
        return std::make_shared<PercentageInputFormatter>();
    if (kind == u"time")
        return std::make_shared<TimeTextInputFormatter>();
    // A misspelled name gives null, which edits() reports as a failed check.
    return nullptr;
}

} // namespace

class TestInputFormatters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row is one edit: what the field held, what the user's edit made of it, and what the
    // field shows afterwards. A refused edit gives back the old text whole, and an accepted one
    // may be rewritten, for example regrouped.
    void edits_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("kept");

        QTest::newRow("integer digits") << "integer"
                                        << "12"
                                        << "123"
                                        << "123";
        QTest::newRow("integer letter") << "integer"
                                        << "12"
                                        << "12a"
                                        << "12";
        // Empty text has no digits but must be let through, or the last digit could never be
        // deleted.
        QTest::newRow("integer emptied") << "integer"
                                         << "1"
                                         << ""
                                         << "";
        QTest::newRow("upper") << "upper"
                               << ""
                               << "abc"
                               << "ABC";
        QTest::newRow("lower") << "lower"
                               << ""
                               << "ABC"
                               << "abc";

        // Without decimals the separator stays for the field's check to
        // refuse: dropped, the digits after it would join the whole part.
        QTest::newRow("integers keep a typed comma") << "number, integers"
                                                     << "12"
                                                     << "12,"
                                                     << "12,";
        QTest::newRow("integers keep the digit after it") << "number, integers"
                                                          << "12,"
                                                          << "12,5"
                                                          << "12,5";
        // The point becomes a comma here too, although this setting allows no decimals.
        QTest::newRow("integers show a point as comma") << "number, integers"
                                                        << "12"
                                                        << "12."
                                                        << "12,";
        // The limit of two decimals holds even where decimals are not allowed: the third one is
        // refused and "12,50" stays.
        QTest::newRow("integers take two decimals at most") << "number, integers"
                                                            << "12,50"
                                                            << "12,505"
                                                            << "12,50";
        QTest::newRow("decimal comma") << "number"
                                       << "12,"
                                       << "12,5"
                                       << "12,5";
        QTest::newRow("point shows as comma") << "number"
                                              << "12"
                                              << "12."
                                              << "12,";
        // The extra digit is refused, not rounded: "12,555" goes back to "12,55" and does not
        // become "12,56".
        QTest::newRow("three decimals") << "number"
                                        << "12,55"
                                        << "12,555"
                                        << "12,55";
        // A second comma makes the whole edit invalid, so the 3 typed after it is lost as well.
        QTest::newRow("two commas") << "number"
                                    << "1,2"
                                    << "1,2,3"
                                    << "1,2";
        // Spaces are set in groups of three from the right, so the fourth digit moves the 1 into a
        // group of its own.
        QTest::newRow("regrouped") << "number"
                                   << "123"
                                   << "1234"
                                   << "1 234";
        // The old spaces are no longer in the right places once a digit is added. The digits are
        // read without them, as 1234567, and grouped afresh.
        QTest::newRow("regrouped millions") << "number"
                                            << "123 456"
                                            << "123 4567"
                                            << "1 234 567";
        // Past the amounts' range the digits stopped being regrouped, so a
        // 30-digit input read grouped at its start and plain at its end.
        QTest::newRow("30 digits regrouped") << "number"
                                             << "12 345 678 901 234 567 890 123 456 789"
                                             << "12 345 678 901 234 567 890 123 456 7890"
                                             << "123 456 789 012 345 678 901 234 567 890";
        // This number still fits a signed 64-bit integer while the 30 digits above don't. Both
        // must be grouped alike, so grouping can't depend on converting the text to such a number.
        QTest::newRow("19 digits regrouped") << "number"
                                             << "123 456 789 012 345 678"
                                             << "123 456 789 012 345 6789"
                                             << "1 234 567 890 123 456 789";
        // The sign is not counted as a digit: 21 digits make seven full groups, and no space
        // follows the minus.
        QTest::newRow("long negative regrouped") << "number"
                                                 << "-12 345 678 901 234 567 890"
                                                 << "-12 345 678 901 234 567 8901"
                                                 << "-123 456 789 012 345 678 901";
        // The four leading zeros are dropped before grouping. The 23 digits left make a first
        // group of two and seven groups of three.
        QTest::newRow("long with leading zeros") << "number"
                                                 << ""
                                                 << "000012345678901234567890123"
                                                 << "12 345 678 901 234 567 890 123";
        // Too large for a 64-bit integer, so a failed conversion must not let it slip past the
        // limit of 100.
        QTest::newRow("long over the limit") << "number, up to 100"
                                             << "1"
                                             << "1000000000000000000000"
                                             << "1";
        // Text with a comma is not regrouped: "1234,5" stays as typed and does not turn into "1
        // 234,5".
        QTest::newRow("decimal left as typed") << "number"
                                               << "1234,"
                                               << "1234,5"
                                               << "1234,5";
        QTest::newRow("negative regrouped") << "number"
                                            << "-123"
                                            << "-1234"
                                            << "-1 234";
        // Zero carries no sign, so the minus typed before it disappears.
        QTest::newRow("minus zero") << "number"
                                    << "-"
                                    << "-0"
                                    << "0";
        // A comma needs a digit before it, so it can't start a number.
        QTest::newRow("lone comma") << "number"
                                    << ""
                                    << ","
                                    << "";
        QTest::newRow("letter") << "number"
                                << "12"
                                << "12x"
                                << "12";
        // The same grouping for a number pasted into an empty field, where no earlier grouping
        // exists to build on.
        QTest::newRow("huge number regrouped") << "number"
                                               << ""
                                               << "123456789012345678901"
                                               << "123 456 789 012 345 678 901";
        // Over the limit the edit is refused, not cut down to 100: the field goes back to "10".
        QTest::newRow("101 over the limit") << "number, up to 100"
                                            << "10"
                                            << "101"
                                            << "10";
        // The limit itself is allowed.
        QTest::newRow("100 at the limit") << "number, up to 100"
                                          << "10"
                                          << "100"
                                          << "100";
        // Text with a decimal part is not held to the limit, so "150,5" stays although it is above
        // 100.
        QTest::newRow("decimal not limited") << "number, up to 100"
                                             << "150,"
                                             << "150,5"
                                             << "150,5";
        QTest::newRow("percent kept") << "number, percent"
                                      << "12"
                                      << "12%"
                                      << "12%";
        // The percent sign has to follow a number; alone it is refused even where the setting
        // allows it.
        QTest::newRow("percent alone") << "number, percent"
                                       << ""
                                       << "%"
                                       << "";
        // The same edit as in "percent kept" with the default settings: the sign is refused unless
        // it is switched on.
        QTest::newRow("percent not allowed") << "number"
                                             << "12"
                                             << "12%"
                                             << "12";
        // The asterisk stands in front of the digits and stays there while they are typed.
        QTest::newRow("asterisk") << "number, asterisk"
                                  << "*"
                                  << "*3"
                                  << "*3";

        // This formatter puts the minus in by itself, so typing 5 is enough to get -5.
        QTest::newRow("negative sign added") << "negative"
                                             << ""
                                             << "5"
                                             << "-5";
        // The sign it adds takes no part in the grouping, the same as with the number formatter.
        QTest::newRow("negative regrouped") << "negative"
                                            << "-123"
                                            << "-1234"
                                            << "-1 234";
        // Deleting the last digit leaves just the sign, which is removed with it, so the field
        // ends up empty and not at a lone minus.
        QTest::newRow("back to the sign") << "negative"
                                          << "-5"
                                          << "-"
                                          << "";
        // Zero is the one value shown here without the minus that this formatter otherwise adds.
        QTest::newRow("negative zero") << "negative"
                                       << ""
                                       << "-0"
                                       << "0";

        // Percentages have a formatter class of their own, so the point, the second comma and the
        // letter are checked again for it.
        QTest::newRow("percentage point") << "percentage"
                                          << "12"
                                          << "12."
                                          << "12,";
        QTest::newRow("percentage two commas") << "percentage"
                                               << "12,"
                                               << "12,,"
                                               << "12,";
        QTest::newRow("percentage letter") << "percentage"
                                           << "12"
                                           << "12a"
                                           << "12";

        // One digit may still become a two-digit hour, so no colon is added yet.
        QTest::newRow("time first digit") << "time"
                                          << ""
                                          << "1"
                                          << "1";
        // The second digit completes the hour, and the colon is put in so that the user can go
        // straight on to the minutes.
        QTest::newRow("time colon added") << "time"
                                          << "1"
                                          << "12"
                                          << "12:";
        QTest::newRow("time minutes") << "time"
                                      << "12:3"
                                      << "12:30"
                                      << "12:30";
        // Five characters are a full time. A sixth is refused and does not push out an earlier
        // digit.
        QTest::newRow("time too long") << "time"
                                       << "12:30"
                                       << "12:301"
                                       << "12:30";
        // The minutes are judged when their second digit arrives: 75 is past 59, so the 5 is
        // refused and the 7 stays for another try.
        QTest::newRow("time minutes 75") << "time"
                                         << "12:7"
                                         << "12:75"
                                         << "12:7";
        // Hours run from 0 to 23, so 24 is refused even though midnight is sometimes written that
        // way.
        QTest::newRow("time hour 24") << "time"
                                      << "2"
                                      << "24"
                                      << "2";
        QTest::newRow("time hour 25 typed") << "time"
                                            << "2"
                                            << "25"
                                            << "2";
        // A pasted time is refused whole. Nothing is kept of "25:30", not even its valid minutes.
        QTest::newRow("time hour 25 pasted") << "time"
                                             << ""
                                             << "25:30"
                                             << "";
        // The same refusal with a time already in the field: the paste must not wipe out the old
        // "12:30".
        QTest::newRow("time hour 99 pasted") << "time"
                                             << "12:30"
                                             << "99:00"
                                             << "12:30";
        // The latest valid time, the upper edge of both ranges, gets through in one paste.
        QTest::newRow("time 23:59 pasted") << "time"
                                           << ""
                                           << "23:59"
                                           << "23:59";
        // The new text "12" is the same as in "time colon added", and only the longer old text
        // shows that this is a deletion. The 2 goes along with the colon; otherwise the colon
        // would be put back at once and backspace would get stuck there.
        QTest::newRow("time colon deleted") << "time"
                                            << "12:"
                                            << "12"
                                            << "1";
        QTest::newRow("time letter") << "time"
                                     << "1"
                                     << "1a"
                                     << "1";
        QTest::newRow("time emptied") << "time"
                                      << "1"
                                      << ""
                                      << "";
    }
    // Runs once per row of edits_data() and compares the text alone; the cursor has its own test
    // below.
    void edits()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, kept);
        const auto f = make(formatter);
        // Stops the row here for an unknown formatter name, before the null pointer is used.
        QVERIFY(f);
        const TextEditingValue result = edit(*f, oldText, newText);
        QCOMPARE(result.text, kept);
    }

    void cursorKeepsItsDistanceFromTheEnd()
    {
        const NumberInputFormatter formatter;
        // "1 234" with the cursor after the "1"; typing 5 there.
        const TextEditingValue old { QStringLiteral("1 234"), TextSelection::collapsed(1) };
        // Four characters, " 234", stand to the right of the cursor after the edit, as they did
        // before it.
        const TextEditingValue typed { QStringLiteral("15 234"), TextSelection::collapsed(2) };
        const TextEditingValue result = formatter.formatEditUpdate(old, typed);
        QCOMPARE(result.text, QStringLiteral("15 234"));
        // The result is six characters long, and six minus the four to the right gives position 2,
        // directly after the typed 5.
        QCOMPARE(result.selection, TextSelection::collapsed(2));

        // Typed at the end: the cursor follows the regrouped text.
        const TextEditingValue atEnd
            = edit(formatter, QStringLiteral("123"), QStringLiteral("1234"));
        // "1234" with the cursor at 4 becomes "1 234", which is one character longer. Keeping the
        // distance of 0 from the end gives 5; keeping the old position 4 would leave the cursor
        // before the last digit.
        QCOMPARE(atEnd.selection, TextSelection::collapsed(5));
    }
};

ZADU_TEST(TestInputFormatters)
#include "test_input_formatters.moc"
