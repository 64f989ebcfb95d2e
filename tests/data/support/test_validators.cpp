// The shared field checks, as tables of accepted and refused texts (English
// catalogue texts).

#include "data/support/validators/form_validator.h"
#include "device_test_support.h"
#include "l10n/formatting.h"
#include "test_registry.h"
#include "time_zone.h"

using namespace FormValidator;

namespace {

// The answer as a text: "" for valid.
QString shown(const ValidationResult &result)
{
    return result.value_or(QString());
}

void setNorwegianTenant(bool norwegian)
{
    testing::loadDeviceInfo({ QStringLiteral("Acme"),
        norwegian ? QStringLiteral("NO") : QStringLiteral("SE"), QStringLiteral("store-1") });
}

} // namespace

Q_DECLARE_METATYPE(AmountRules)
Q_DECLARE_METATYPE(QuantityRules)

class TestValidators : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        pinTimeZone("Europe/Oslo");
        Localization::instance().setLanguageCode(QStringLiteral("en"));
    }
    void cleanupTestCase()
    {
        DeviceManager::reset();
        Localization::instance().setLanguageCode(QStringLiteral("nb"));
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<AmountRules>("rules");
        QTest::addColumn<QString>("expected");
        const AmountRules decimals { .allowDecimals = true };
        const AmountRules integers { .allowDecimals = false };
        QTest::newRow("grouped decimal") << "1 234,50" << decimals << "";
        QTest::newRow("grouped decimal, integers only")
            << "1 234,50" << integers << t().amountMustBeInteger();
        QTest::newRow("point zero is a decimal") << "12.0" << integers << t().amountMustBeInteger();
        QTest::newRow("empty, optional") << "" << AmountRules { .required = false } << "";
        QTest::newRow("blank, optional") << "   " << AmountRules { .required = false } << "";
        QTest::newRow("empty, required") << "" << decimals << t().fieldIsRequired();
        QTest::newRow("negative not allowed") << "-5" << decimals << t().amountMustExceedZero();
        QTest::newRow("negative allowed") << "-5" << AmountRules { .allowNegative = true } << "";
        QTest::newRow("force negative, positive")
            << "5" << AmountRules { .allowNegative = true, .forceNegative = true }
            << t().amountCannotExceedZero();
        QTest::newRow("force negative, zero")
            << "0" << AmountRules { .allowNegative = true, .forceNegative = true }
            << t().amountCannotExceedZero();
        QTest::newRow("zero not allowed") << "0" << decimals << t().amountMustExceedZero();
        QTest::newRow("zero allowed") << "0" << AmountRules { .allowZero = true } << "";
        QTest::newRow("percent over 100")
            << "150%" << AmountRules { .allowPercentageCharacter = true }
            << t().percentageMustBeAtMost(QStringLiteral("100"));
        QTest::newRow("percent") << "50%" << AmountRules { .allowPercentageCharacter = true } << "";
        QTest::newRow("percent sign not allowed") << "50%" << decimals << t().invalidAmount();
        QTest::newRow("asterisk number")
            << "*3" << AmountRules { .allowAsteriskPrefix = true } << "";
        QTest::newRow("asterisk alone") << "*" << AmountRules { .allowAsteriskPrefix = true } << "";
        QTest::newRow("asterisk letter")
            << "*x" << AmountRules { .allowAsteriskPrefix = true } << t().invalidAmount();
        QTest::newRow("letters") << "12a" << decimals << t().invalidAmount();
        QTest::newRow("not a number word") << "NaN" << decimals << t().invalidAmount();
        QTest::newRow("below minimum") << "9,99" << AmountRules { .minAmount = 10.0 }
                                       << t().amountMustBeAtLeast(QStringLiteral("10"));
        QTest::newRow("above maximum") << "1500,51" << AmountRules { .maxAmount = 1500.5 }
                                       << t().amountMustBeAtMost(QStringLiteral("1 500,50"));
        QTest::newRow("at maximum") << "1500,50" << AmountRules { .maxAmount = 1500.5 } << "";
        QTest::newRow("force negative minimum")
            << "-5"
            << AmountRules { .allowNegative = true, .minAmount = -10.0, .forceNegative = true }
            << t().amountMustBeAtLeast(QStringLiteral("-10"));
        // With no maximum set, the typed-amount range still holds.
        QTest::newRow("wraps as hundredths, no maximum")
            << "92233720368547758" << decimals << t().invalidAmount();
        QTest::newRow("grouped, no maximum")
            << "92 233 720 368 547 758" << decimals << t().invalidAmount();
        QTest::newRow("past a double's integers")
            << "9999999999999999" << decimals << t().invalidAmount();
        QTest::newRow("four hundred nines")
            << QString(400, u'9') << decimals << t().invalidAmount();
        QTest::newRow("exponent") << "1e20" << decimals << t().invalidAmount();
        QTest::newRow("exponent, asterisk")
            << "*1e20" << AmountRules { .allowAsteriskPrefix = true } << t().invalidAmount();
        QTest::newRow("formatter's no-break spaces")
            << u"1\u00A0234\u00A0567,50"_qs << decimals << "";
        QTest::newRow("grouping point, integers only")
            << "1.234" << integers << t().amountMustBeInteger();
        QTest::newRow("percent far over 100")
            << "12345%" << AmountRules { .allowPercentageCharacter = true }
            << t().percentageMustBeAtMost(QStringLiteral("100"));
        QTest::newRow("percent of four hundred nines")
            << (QString(400, u'9') + u'%') << AmountRules { .allowPercentageCharacter = true }
            << t().invalidAmount();
        QTest::newRow("negative percent over 100")
            << "-150%" << AmountRules { .allowPercentageCharacter = true }
            << t().percentageMustBeAtMost(QStringLiteral("100"));
        QTest::newRow("percent with exponent")
            << "1e1%" << AmountRules { .allowPercentageCharacter = true } << t().invalidAmount();
        QTest::newRow("default text replaces the rule")
            << "-5" << AmountRules { .defaultErrorText = QStringLiteral("Nope") } << "Nope";
        QTest::newRow("default text replaces unreadable")
            << "abc" << AmountRules { .defaultErrorText = QStringLiteral("Nope") } << "Nope";
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(AmountRules, rules);
        QFETCH(QString, expected);
        QCOMPARE(shown(ensureAmount(text, rules)), expected);
    }

    void quantities_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QuantityRules>("rules");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << "0" << QuantityRules {} << t().cantBeZero();
        QTest::newRow("zero allowed") << "0" << QuantityRules { .allowZero = true } << "";
        QTest::newRow("empty") << "" << QuantityRules {} << t().fieldIsRequired();
        QTest::newRow("multiply") << "*abc" << QuantityRules { .allowMultiplyCharacter = true }
                                  << "";
        QTest::newRow("multiply not allowed") << "*2" << QuantityRules {} << t().invalidNumber();
        QTest::newRow("decimal comma") << "1,5" << QuantityRules {} << "";
        QTest::newRow("negative") << "-2" << QuantityRules {} << "";
        QTest::newRow("negative refused")
            << "-2" << QuantityRules { .allowNegative = false } << t().mustExceedZero();
        QTest::newRow("below minimum") << "1" << QuantityRules { .minQuantity = 2 }
                                       << t().quantityMustBeAtLeast(QStringLiteral("2"));
        QTest::newRow("above maximum") << "11" << QuantityRules { .maxQuantity = 10 }
                                       << t().quantityMustBeAtMost(QStringLiteral("10"));
        QTest::newRow("letters") << "x" << QuantityRules {} << t().invalidNumber();
        QTest::newRow("exponent") << "1e20" << QuantityRules {} << t().invalidNumber();
        QTest::newRow("past the range")
            << "92233720368547758" << QuantityRules {} << t().invalidNumber();
        // A product code typed as a quantity still reads: the field offers to search for it.
        QTest::newRow("13 digits of a product code") << "7080000300602" << QuantityRules {} << "";
        QTest::newRow("14 digits") << "70800003006021" << QuantityRules {} << t().invalidNumber();
    }
    void quantities()
    {
        QFETCH(QString, text);
        QFETCH(QuantityRules, rules);
        QFETCH(QString, expected);
        QCOMPARE(shown(ensureQuantity(text, rules)), expected);
    }

    void percentages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hundred") << "100"
                                 << "";
        QTest::newRow("over") << "100,5" << t().percentageMustBeAtMost(QStringLiteral("100"));
        QTest::newRow("with sign") << "25 %"
                                   << "";
        QTest::newRow("negative") << "-5"
                                  << "";
        QTest::newRow("empty") << "" << t().fieldIsRequired();
        QTest::newRow("letters") << "abc" << t().invalidPercentage();
    }
    void percentages()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(shown(ensurePercentage(text, true)), expected);
    }

    // Account 1234567890 + check digit 3: weighted sum 195, remainder 8.
    void checkDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("modulus11");
        QTest::addColumn<bool>("modulus10");
        QTest::newRow("valid account") << "12345678903" << true << true;
        QTest::newRow("wrong check digit") << "12345678904" << false << false;
        QTest::newRow("dotted account") << "1234.56.78903" << true << true;
        QTest::newRow("spaced account") << "1234 56 78903" << true << true;
        QTest::newRow("ten digits") << "1234567890" << false << false;
        QTest::newRow("remainder 1 cannot match") << "00000000010" << false << false;
        QTest::newRow("all zeros") << "00000000000" << true << true;
        QTest::newRow("card number") << "4111111111111111" << false << true;
        QTest::newRow("card number, wrong") << "4111111111111112" << false << false;
        // Beyond 64 bits: judged by the digits, not refused for their size.
        QTest::newRow("twenty digits") << "12345678901234567894" << false << true;
        QTest::newRow("twenty digits, wrong") << "12345678901234567890" << false << false;
        QTest::newRow("letters") << "1234567890a" << false << false;
        QTest::newRow("sign") << "-4111111111111111" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void checkDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, modulus11);
        QFETCH(bool, modulus10);
        QCOMPARE(shown(ensureValidModulus11(text)), modulus11 ? QString() : t().invalidChecksum());
        QCOMPARE(shown(ensureValidModulus10(text)), modulus10 ? QString() : t().invalidChecksum());
    }

    // A 30-digit organisation number was saved: the number is judged by the
    // country's rule (length, then check digit).
    void organizationNumbers_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // "number", "checksum" or none
        QTest::newRow("no, valid") << "NO"
                                   << "923609016"
                                   << "";
        QTest::newRow("no, spaced with MVA") << "NO"
                                             << "NO 923 609 016 MVA"
                                             << "";
        QTest::newRow("no, check digit wrong") << "NO"
                                               << "923609017"
                                               << "checksum";
        QTest::newRow("no, thirty digits") << "NO"
                                           << "123456789012345678901234567890"
                                           << "number";
        QTest::newRow("no, eight digits") << "NO"
                                          << "92360901"
                                          << "number";
        QTest::newRow("no, letters") << "NO"
                                     << "92360901A"
                                     << "number";
        QTest::newRow("se, valid") << "SE"
                                   << "556036-0793"
                                   << "";
        QTest::newRow("se, vat form") << "SE"
                                      << "SE556036079301"
                                      << "";
        QTest::newRow("se, check digit wrong") << "SE"
                                               << "5560360794"
                                               << "checksum";
        QTest::newRow("dk, valid") << "DK"
                                   << "10150817"
                                   << "";
        QTest::newRow("dk, check wrong") << "DK"
                                         << "10150818"
                                         << "checksum";
        QTest::newRow("fi, valid") << "FI"
                                   << "0112038-9"
                                   << "";
        QTest::newRow("fi, check wrong") << "FI"
                                         << "0112038-8"
                                         << "checksum";
        QTest::newRow("de, letters and digits") << "DE"
                                                << "DE123456789"
                                                << "";
        QTest::newRow("de, thirty digits") << "DE"
                                           << "123456789012345678901234567890"
                                           << "number";
        QTest::newRow("blank") << "NO"
                               << "  "
                               << "";
    }
    void organizationNumbers()
    {
        QFETCH(QString, country);
        QFETCH(QString, text);
        QFETCH(QString, error);
        const QString expected = error == u"number" ? t().invalidNumber()
            : error == u"checksum"                  ? t().invalidChecksum()
                                                    : QString();
        QCOMPARE(shown(FormValidator::ensureOrganizationNumber(text, country)), expected);
    }

    void emails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ola@example.no" << true;
        QTest::newRow("upper case local part, last lower") << "OLa@example.no" << true;
        QTest::newRow("upper case before the at") << "olA@example.no" << false;
        QTest::newRow("upper case domain start") << "ola@Example.no" << false;
        QTest::newRow("no at sign") << "ola.example.no" << false;
        QTest::newRow("no dot in domain") << "ola@localhost" << false;
        QTest::newRow("match inside text") << "mail: ola@example.no!" << true;
        QTest::newRow("empty") << "" << false;
    }
    void emails()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Validator::isEmail(text), valid);
        QCOMPARE(shown(ensureValidEmail(text)), valid ? QString() : t().invalidEmailAddress());
    }

    void phoneCandidates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("candidate");
        QTest::newRow("digits") << "12345678" << true;
        QTest::newRow("international with blanks") << " +47 (123) 45-678 " << true;
        QTest::newRow("plus alone") << "+" << false;
        QTest::newRow("letters") << "12ab" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("plus inside") << "12+34" << false;
    }
    void phoneCandidates()
    {
        QFETCH(QString, text);
        QFETCH(bool, candidate);
        QCOMPARE(Validator::isPhoneNumberCandidate(text), candidate);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("expected");
        QTest::newRow("on the first date") << "10.03.2024" << true << "";
        QTest::newRow("before the first date")
            << "09.03.2024" << true << t().dateCanEarliestBe(QStringLiteral("10.03.2024"));
        QTest::newRow("on the last date") << "20.03.2024" << true << "";
        QTest::newRow("after the last date")
            << "21.03.2024" << true << t().dateCanLatestBe(QStringLiteral("20.03.2024"));
        QTest::newRow("no such day") << "31.02.2024" << true << t().invalidDate();
        QTest::newRow("wrong form") << "10-03-2024" << true << t().invalidDate();
        QTest::newRow("empty, required") << "" << true << t().fieldIsRequired();
        QTest::newRow("empty, optional") << "" << false << "";
    }
    void dates()
    {
        QFETCH(QString, text);
        QFETCH(bool, required);
        QFETCH(QString, expected);
        // Late in the day: only calendar dates are compared.
        const QDateTime first(QDate(2024, 3, 10), QTime(23, 0), Qt::LocalTime);
        const QDateTime last(QDate(2024, 3, 20), QTime(1, 0), Qt::LocalTime);
        QCOMPARE(shown(ensureDate(text, first, last, required)), expected);
    }

    void simpleChecks()
    {
        QCOMPARE(shown(ensureNotEmpty(QStringLiteral("  "))), t().fieldIsRequired());
        QCOMPARE(shown(ensureNotEmpty(QString())), t().fieldIsRequired());
        QCOMPARE(shown(ensureNotEmpty(QStringLiteral("x"))), QString());
        QCOMPARE(shown(ensureNumber(QStringLiteral("42"))), QString());
        QCOMPARE(shown(ensureNumber(QStringLiteral("4.2"))), t().invalidNumber());
        QCOMPARE(shown(ensureNumber(QStringLiteral("99999999999999999999"))), t().invalidNumber());
    }

    void norwegianCashLimit_data()
    {
        QTest::addColumn<bool>("norwegian");
        QTest::addColumn<bool>("applies");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("at the limit") << true << true << "39 999,00" << false;
        QTest::newRow("a hundredth over") << true << true << "39 999,01" << true;
        QTest::newRow("far over") << true << true << "1 000 000" << true;
        QTest::newRow("other tenant") << false << true << "1 000 000" << false;
        QTest::newRow("not applied") << true << false << "1 000 000" << false;
        QTest::newRow("empty") << true << true << "" << false;
    }
    void norwegianCashLimit()
    {
        QFETCH(bool, norwegian);
        QFETCH(bool, applies);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        setNorwegianTenant(norwegian);
        QCOMPARE(shown(ensureNorwegianCashLimit(text, applies)),
            refused ? t().cashPaymentExceedsNorwegianLimit() : QString());
    }

    void multipleValidatorsStopAtTheFirstAnswer()
    {
        int secondRan = 0;
        const QList<FieldValidator> validators = {
            ensureValidEmail,
            [&](const QString &) -> ValidationResult {
                ++secondRan;
                return QStringLiteral("second");
            },
        };
        QCOMPARE(shown(validateMultiple(QStringLiteral("nope"), validators, true)),
            t().invalidEmailAddress());
        QCOMPARE(secondRan, 0);
        QCOMPARE(shown(validateMultiple(QStringLiteral("a@b.no"), validators, true)),
            QStringLiteral("second"));
        QCOMPARE(shown(validateMultiple(QString(), validators, true)), t().fieldIsRequired());
        // Not required: the validators still judge the empty text.
        QCOMPARE(shown(validateMultiple(QString(), validators, false)), t().invalidEmailAddress());
    }
};

ZADU_TEST(TestValidators)
#include "test_validators.moc"
