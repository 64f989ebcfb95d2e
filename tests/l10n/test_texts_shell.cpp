/*
 * Checks the general texts of the app, such as sign-in, dates, amounts, files and elapsed time, in
 * seven languages. shellQuotedTexts adds rows that name a key, shellMessages adds rows that
 * already hold the finished sentence, and shellTexts bundles both with key lists into a
 * TextDomain. The test class covers what such rows can't express well: texts equal in every
 * language, wording that ignores its argument, where a date stands in the sentence, and word forms
 * that depend on a count. Its tests get their catalogues from catalogueFor and share no changing
 * state.
 */
#include "app_localizations.h"
#include "catalogues.h"
#include "test_registry.h"
#include "text_tables.h"

#include <functional>
#include <memory>

namespace {
// Drives the minuteAbbr rows, the URL and PIN comparison and the fixed wording test. A language
// added here joins those three, while the other tables below write their languages out and have to
// be extended by hand.
const QStringList kLanguages = { QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("en"),
    QStringLiteral("fi"), QStringLiteral("nb"), QStringLiteral("nn"), QStringLiteral("sv") };

using Call = std::function<QString(const AppLocalizations &)>;

// Rows (language, key, expected).
void shellQuotedTexts()
{
    // Long texts are split into neighbouring literals that the compiler joins without adding
    // anything. The blank before a closing quote, as in "working internet ", is therefore the one
    // between two words, and "\n\n" is a real empty line in the expected text.
    const QList<std::pair<const char *, const char *>> english = {
        { "appInitInProgressText", "Connecting to Zadu Dizeva" },
        { "authenticationInitializationError",
            "No contact with the Zadu Dizeva service. Verify that you have a working internet "
            "connection." },
        { "retry", "Try again" },
        { "mainMenuExtensionNotActiveText", "Not activated" },
        { "sectionUnavailableInfoText",
            "This extension is not active for you and your store. To activate it, contact Zadu "
            "Dizeva." },
        { "accessTokenCopiedToClipBoard", "Access token copied to clipboard" },
        { "onboardingDialogTitle", "Connection to store" },
        { "onboardingWelcomeTitle", "Welcome to Zadu Dizeva" },
        { "onboardingLinkDeviceDeviceCodeHelperText", "Device code is created in Admin" },
        { "onboardingLinkDeviceDeviceCodeValidationMustBe8CharactersErrorText",
            "Device code must be 8 characters" },
        { "onboardingSuccessText", "Good work! The device is now ready for use!" },
        { "onboardingSelectionDialogTitle", "Select store/account" },
        { "selectOnboardingDialogSearchHintText", "Search for tenant, till name/number or store" },
        { "resetDeviceConfirmDialogText",
            "Are you sure you you want to reset the device? It then has to be connected to a "
            "store!" },
        { "invalidUrl", "Invalid web address." },
        { "logOn", "Log on" },
        { "loggedIn", "Logged in" },
        { "deviceName", "Device" },
        { "deviceIdentifier", "Device ID" },
        { "login", "Sign in" },
        { "loginTitle", "Log in to Zadu Dizeva" },
        { "loginForgotPincodeText", "Forgot your PIN?" },
        { "loginForgotUsernameText", "Forgotten your username?" },
        { "forgotLoginPinHelpTip",
            "Your PIN code is most likely a number between 4 and 6 digits. If you have forgotten "
            "it, you can add a "
            "new one in Zadu Admin.\n\nDon't have access to Zadu Admin? Contact the store "
            "manager." },
        { "forgotLoginUsernameHelpTip",
            "Check for any typo in the entered username.\n\nIf you still don't remember, log in to "
            "Zadu Admin > "
            "Settings > Users and find your username there. You can also set a new PIN "
            "there.\n\nIf you do not have "
            "access to Zadu Admin, contact the store manager for help." },
        { "loginPageDeviceUsersTitle", "Select user" },
        { "loginPageDeviceUsersTodaySectionSubtitle", "Logged in today" },
        { "loginPageDeviceUsersOtherUserButton", "Other user" },
        { "confirmPinCodeDialogTitle", "Confirm PIN code" },
        { "newPinMismatch", "New PINs do not match" },
        { "newPinSameAsCurrentError", "New PIN cannot be the same as the current PIN" },
        { "wrongPinCode", "Could not confirm PIN code" },
        { "pinCodeChangedSuccessText", "PIN code changed" },
        { "noInternetConnectionDialogTitle", "No internet connection" },
        { "noInternetConnectionDialogText",
            "No internet connection found.\nCheck that you are connected to the internet." },
        { "noInternetConnectionDialogTryingToReconnectText", "Trying to reconnect..." },
        { "stores", "Shops" },
        { "storeSearchHintText", "Search by store name" },
        { "fetchingStores", "Loading stores" },
        { "userSearchHintText", "Search for name" },
        { "time", "Time of day" },
        { "selectDate", "Choose date" },
        { "emptyDatePlaceholder", "No date selected" },
        { "validUntilDate", "Valid until end of" },
        { "dateRangeIntervalToday", "Today" },
        { "dateRangeIntervalTomorrow", "Tomorrow" },
        { "dateRangeIntervalYesterday", "Yesterday" },
        { "dateRangeIntervalThisWeek", "This week" },
        { "dateRangeIntervalNextWeek", "Next week" },
        { "dateRangeIntervalPreviousWeek", "Previous week" },
        { "dateRangeIntervalCustom", "Custom" },
        { "lastYear", "Last year" },
        { "justNow", "Just now" },
        { "minuteAbbr", "min" },
        { "fieldIsRequired", "The field is required." },
        { "required", "Required" },
        { "invalidChecksum", "Incorrect format, checksum does not match." },
        { "invalidDate", "Invalid date." },
        { "invalidNumber", "Invalid number." },
        { "invalidTimeHHMM", "Invalid time (HH:MM)" },
        { "amountCannotExceedZero", "Must be less than 0" },
        { "amountMustBeInteger", "Must be an integer" },
        { "amountMustExceedZero", "Must be greater than 0" },
        { "mustExceedZero", "Must be greater than 0" },
        { "cantBeZero", "Cannot be 0" },
        { "atLeastOneDateRequired", "At least one date is required" },
        { "canNotBeCredited", "Can not be credited" },
        { "canNotBeEdited", "Can not be edited" },
        { "canNotBeSelected", "Can not be selected" },
        { "noAccess", "No access" },
        { "pressToReveal", "Press to reveal" },
        { "extensions", "Extensions" },
        { "statusWasUpdated", "Service was updated" },
        { "titleWasUpdated", "Title was updated" },
        { "descriptionWasUpdated", "Description was updated" },
        { "assignedUserUpdated", "Assigned user updated" },
        { "cardUpdatedBanner", "Card was updated" },
        { "noteWasUpdatedSuccessBannerText", "Note updated" },
        { "somethingWentWrong", "Something went wrong. Try again later, or contact support." },
        // Language names, as the settings list shows them.
        { "norwegianBokmal", "Norwegian (Bokmål)" },
        { "norwegianNynorsk", "Norwegian (Nynorsk)" },
        { "swedish", "Swedish" },
        { "english", "English" },
        { "finnish", "Finnish" },
        { "danish", "Danish" },
    };
    // The texts must be read as UTF-8, since "Norwegian (Bokmål)" holds a letter outside ASCII.
    // The key is used twice: as a C string for %s in the row's name, and as a QByteArray for its
    // column.
    for (const auto &[key, text] : english)
        QTest::addRow("shell: en %s", key) << "en" << QByteArray(key) << QString::fromUtf8(text);

    // Swedish writes "bokmål" with a small letter inside the brackets, where the English text has
    // a capital.
    QTest::newRow("shell: sv norwegianBokmal")
        << "sv" << QByteArray("norwegianBokmal") << "Norska (bokmål)";

    // "m" read as metres: every language writes "min".
    for (const auto &language : kLanguages) {
        // The %s needs a C string, hence qPrintable, while the column takes the QString itself.
        // The codes are plain ASCII, so nothing is lost in the row's name.
        QTest::addRow("shell: %s minuteAbbr", qPrintable(language))
            << language << QByteArray("minuteAbbr") << "min";
    }

    // German elapsed time is German, so its units are too.
    const QList<std::pair<const char *, const char *>> germanUnits = {
        { "hour", "Stunde" },
        { "day", "Tag" },
        { "days", "Tage" },
        { "week", "Woche" },
        { "weeks", "Wochen" },
        { "month", "Monat" },
        { "months", "Monate" },
    };
    // These are the bare unit words. After "vor" German needs another form, "Tagen" in place of
    // "Tage", so the sentence can't be put together from a number and these keys. shellMessages
    // checks the whole sentence for that reason.
    for (const auto &[key, text] : germanUnits)
        QTest::addRow("shell: de %s", key) << "de" << QByteArray(key) << QString::fromUtf8(text);

    // Everything else German shows the English text.
    QTest::newRow("shell: de falls back: retry") << "de" << QByteArray("retry") << "Try again";
    // A German key without a text of its own gives the English sentence, not an empty text or the
    // key's name.
    QTest::newRow("shell: de falls back: somethingWentWrong")
        << "de" << QByteArray("somethingWentWrong")
        << "Something went wrong. Try again later, or contact support.";
    // Beside "vor 1 Tag" in the same list, under a minute is German too.
    QTest::newRow("shell: de justNow") << "de" << QByteArray("justNow") << "Gerade eben";
    // The partner-look switch speaks the window's language.
    const struct {
        const char *language;
        const char *title;
        const char *accept;
    } partnerLook[] = { { "da", "Veravoz-tilstand", "Ja tak!" },
        { "de", "Veravoz-Modus", "Ja, bitte!" }, { "en", "Veravoz Mode", "Yes, please!" },
        { "fi", "Veravoz-tila", "Kyllä kiitos!" }, { "nb", "Veravoz-modus", "Ja takk!" },
        { "nn", "Veravoz-modus", "Ja takk!" }, { "sv", "Veravoz-läge", "Ja tack!" } };
    // Two rows per language, each named after its key, so a failure tells the title from the
    // accept button. The language is a C string here, but Qt Test stores it as a QString, the same
    // type as in the minuteAbbr rows.
    for (const auto &row : partnerLook) {
        QTest::addRow("shell: %s veravozModeTitle", row.language)
            << row.language << QByteArray("veravozModeTitle") << QString::fromUtf8(row.title);
        QTest::addRow("shell: %s veravozModeAccept", row.language)
            << row.language << QByteArray("veravozModeAccept") << QString::fromUtf8(row.accept);
    }
}

// Rows (actual, expected).
void shellMessages()
{
    // Wrapping the lambda in Call and calling it at once leaves a finished QString in the row, not
    // a function. The string is returned by value, so it doesn't depend on the catalogue, which is
    // needed only while the statement runs.
    const auto threeDaysAgo = [](const AppLocalizations &c) {
        // One message per unit, so German inflects the noun after "vor".
        return c.daysAgo(3);
    };
    // The seven rows from here on use the same count, 3, so they differ in wording alone. The
    // number may stand first, as in "3 days ago", or between two words, as in "för 3 dagar sedan".
    QTest::newRow("shell: en 3 days ago")
        << Call(threeDaysAgo)(*catalogueFor("en")) << "3 days ago";
    QTest::newRow("shell: de vor 3 Tagen")
        << Call(threeDaysAgo)(*catalogueFor("de")) << "vor 3 Tagen";
    QTest::newRow("shell: fi 3 päivää sitten")
        << Call(threeDaysAgo)(*catalogueFor("fi")) << "3 päivää sitten";
    QTest::newRow("shell: sv för 3 dagar sedan")
        << Call(threeDaysAgo)(*catalogueFor("sv")) << "för 3 dagar sedan";
    QTest::newRow("shell: da 3 dage siden")
        << Call(threeDaysAgo)(*catalogueFor("da")) << "3 dage siden";
    // Bokmål and Nynorsk differ in both words here, "dager siden" against "dagar sidan", so
    // neither catalogue can stand in for the other.
    QTest::newRow("shell: nb 3 dager siden")
        << Call(threeDaysAgo)(*catalogueFor("nb")) << "3 dager siden";
    QTest::newRow("shell: nn 3 dagar sidan")
        << Call(threeDaysAgo)(*catalogueFor("nn")) << "3 dagar sidan";
    // A count of 1 takes the singular: "1 hour ago", not "1 hours ago". With the rows for 3 above,
    // both forms are covered in English and German.
    const auto oneHourAgo = [](const AppLocalizations &c) { return c.hoursAgo(1); };
    QTest::newRow("shell: de vor 1 Stunde")
        << Call(oneHourAgo)(*catalogueFor("de")) << "vor 1 Stunde";
    QTest::newRow("shell: en 1 hour ago") << Call(oneHourAgo)(*catalogueFor("en")) << "1 hour ago";

    // The date goes in as finished text and comes out unchanged. The message does not reorder it
    // for the language, which is why the English rows also show 05.03.2024.
    const auto earliest = [](const AppLocalizations &c) {
        return c.dateCanEarliestBe(QStringLiteral("05.03.2024"));
    };
    const auto latest
        = [](const AppLocalizations &c) { return c.dateCanLatestBe(QStringLiteral("05.03.2024")); };
    QTest::newRow("shell: en earliest")
        << Call(earliest)(*catalogueFor("en")) << "The earliest the date can be is 05.03.2024";
    // The words after the date keep English out of nordicDateLimitsEndWithTheDate, which demands
    // that the sentence ends with the date.
    QTest::newRow("shell: en latest")
        << Call(latest)(*catalogueFor("en")) << "The date can be 05.03.2024 at the latest";
    // German wraps the date, with a full stop after the first only.
    QTest::newRow("shell: de earliest")
        << Call(earliest)(*catalogueFor("de")) << "Das Datum kann frühestens 05.03.2024 sein.";
    QTest::newRow("shell: de latest")
        << Call(latest)(*catalogueFor("de")) << "Das Datum kann spätestens 05.03.2024 sein";

    // A single name stands in the brackets without a separator. The next row adds a second name
    // and gets ", " between the two, in the order they were passed.
    QTest::newRow("shell: en files already added, one") << Call([](const AppLocalizations &c) {
        return c.filePickerFilesAlreadyAddedErrorBannerText({ QStringLiteral("a.pdf") });
    })(*catalogueFor("en")) << "File(s) [a.pdf] are already added";
    QTest::newRow("shell: en files already added, two") << Call([](const AppLocalizations &c) {
        return c.filePickerFilesAlreadyAddedErrorBannerText(
            { QStringLiteral("a.pdf"), QStringLiteral("b.png") });
    })(*catalogueFor("en")) << "File(s) [a.pdf, b.png] are already added";
    // The brackets and the ", " belong to the message, so callers pass the bare file names.
    QTest::newRow("shell: en unreadable files") << Call([](const AppLocalizations &c) {
        return c.filePickerFileErrorBannerText(
            { QStringLiteral("report.docx"), QStringLiteral("photo.heic") });
    })(*catalogueFor("en")) << "Could not read following files: [report.docx, photo.heic]";
    // Formats come first, file names second.
    QTest::newRow("shell: en unsupported formats")
        << Call([](const AppLocalizations &c) {
               // The extensions keep their leading dot, as in ".docx", and the empty line between
               // the two sentences comes from the message.
               return c.filePickerUnsupportedFileExtensionsErrorBannerText(
                   { QStringLiteral(".docx"), QStringLiteral(".heic") },
                   { QStringLiteral("report.docx"), QStringLiteral("photo.heic") });
           })(*catalogueFor("en"))
        << "The following file formats are not supported: [.docx, .heic].\n\nInvalid files: "
           "[report.docx, photo.heic]";
    // The list is joined the same way in Norwegian. Only the words around the brackets are
    // translated.
    QTest::newRow("shell: nb files already added") << Call([](const AppLocalizations &c) {
        return c.filePickerFilesAlreadyAddedErrorBannerText({ QStringLiteral("a.pdf") });
    })(*catalogueFor("nb")) << "Fil(er) [a.pdf] er allerede lagt til";

    // The account ID is inserted as it stands, hyphen included.
    QTest::newRow("shell: en remove device link") << Call([](const AppLocalizations &c) {
        return c.onboardingSelectionRemoveOnboardingConfirmDialogText(QStringLiteral("acc-42"));
    })(*catalogueFor("en")) << "Are you sure that you want to remove account with ID acc-42?";
    // The number lands in the middle of the sentence, without grouping or padding.
    QTest::newRow("shell: en next 10 days") << Call([](const AppLocalizations &c) {
        return c.dateRangeIntervalNextXDays(10);
    })(*catalogueFor("en")) << "Next 10 days";
    QTest::newRow("shell: en last 90 days")
        << Call([](const AppLocalizations &c) { return c.lastNDays(90); })(*catalogueFor("en"))
        << "Last 90 days";
    // Falling back also works for a message with an argument: the English sentence is used and the
    // 30 still goes into it.
    QTest::newRow("shell: de last 30 days falls back")
        << Call([](const AppLocalizations &c) { return c.lastNDays(30); })(*catalogueFor("de"))
        << "Last 30 days";
    // The amount arrives already formatted. The blank between the thousands and the decimal comma
    // are kept even in English, so number formatting is the caller's task.
    QTest::newRow("shell: en minimum amount") << Call([](const AppLocalizations &c) {
        return c.amountMustBeAtLeast(QStringLiteral("1 000,50"));
    })(*catalogueFor("en")) << "Minimum 1 000,50";
    QTest::newRow("shell: en maximum amount") << Call([](const AppLocalizations &c) {
        return c.amountMustBeAtMost(QStringLiteral("25 000"));
    })(*catalogueFor("en")) << "Maximum 25 000";
    // The name is passed with its extension and nothing is appended. That differs from
    // serviceOrderDownloadedBanner, which adds ".pdf" itself.
    QTest::newRow("shell: en file downloaded") << Call([](const AppLocalizations &c) {
        return c.fileWasDownloaded(QStringLiteral("invoice.pdf"));
    })(*catalogueFor("en")) << "invoice.pdf was downloaded";
    QTest::newRow("shell: en file printed") << Call([](const AppLocalizations &c) {
        return c.fileWasPrinted(QStringLiteral("invoice.pdf"));
    })(*catalogueFor("en")) << "invoice.pdf was printed";
}

} // namespace

Q_DECLARE_METATYPE(Call)

const TextDomain &shellTexts()
{
    // The entries are matched by position. The ninth is where tillTexts passes its list of keys
    // with a German text of their own, and here it holds justNow and the veravozMode keys. The
    // tenth, the place of the fallback keys there, is left empty. The first number is the sum of
    // the next two, 176 = 153 + 23. The object is built on the first call and lives until the
    // program ends.
    static const TextDomain domain {
        "shell",
        176,
        153,
        23,
        {},
        { "backendRefusedRequest", "backendNoAnswerMessage", "bannerMoreLines", "fileWasSavedAsPdf",
            "minutesAgo", "hoursAgo", "daysAgo", "weeksAgo", "monthsAgo", "veravozModeTitle",
            "veravozModeQuestion", "veravozModeAccept", "veravozModeWayBack",
            "veravozModeHeadsUp" },
        shellQuotedTexts,
        shellMessages,
        { "justNow", "veravozModeTitle", "veravozModeQuestion", "veravozModeAccept",
            "veravozModeWayBack", "veravozModeHeadsUp" },
        {},
        GermanRest::Listed,
    };
    return domain;
}

// Four pairs of slots. Qt Test calls the one ending in "_data" first and then runs its partner
// once for each row, so both names of a pair must change together.
class TestShellTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sameInEveryLanguage_data();
    void sameInEveryLanguage();
    void fixedWordingIgnoresArgument_data();
    void fixedWordingIgnoresArgument();
    void nordicDateLimitsEndWithTheDate_data();
    void nordicDateLimitsEndWithTheDate();
    void newCountChoosesFormByCount_data();
    void newCountChoosesFormByCount();
};

// The key column is a QByteArray, so the key must be wrapped: a bare literal would be stored as a
// QString and stop the run with a type mismatch. The expected text is a QString column and can
// take the literal directly.
void TestShellTexts::sameInEveryLanguage_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("url") << QByteArray("url") << "URL";
    QTest::newRow("pin") << QByteArray("pin") << "PIN";
}

void TestShellTexts::sameInEveryLanguage()
{
    QFETCH(QByteArray, key);
    QFETCH(QString, expected);
    // The languages are looped over inside the test, so a row stands for a key. The first mismatch
    // leaves the function, and the languages after it are not compared for that key.
    for (const auto &language : kLanguages) {
        const auto text = getterText(*catalogueFor(language), key);
        // getterText may come back without a value. This check has to stand before *text, because
        // reading an empty optional is undefined.
        QVERIFY(text.has_value());
        QCOMPARE(*text, expected);
    }
}

// One row per language, named by its code, so a single one can be run by adding ":fi" to the
// test's name on the command line.
void TestShellTexts::fixedWordingIgnoresArgument_data()
{
    QTest::addColumn<QString>("language");
    for (const auto &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestShellTexts::fixedWordingIgnoresArgument()
{
    QFETCH(QString, language);
    const auto c = catalogueFor(language);
    // Calls the warning with 30, 0 and 10 and expects one and the same text. If the argument were
    // inserted, the first two would differ from the third.
    QCOMPARE(c->autoLogoutWarningText(30), c->autoLogoutWarningText(10));
    QCOMPARE(c->autoLogoutWarningText(0), c->autoLogoutWarningText(10));
    QVERIFY(!c->autoLogoutWarningText(30).contains(u"30"));
    // Equal texts alone would also pass with no number at all, or with another fixed one. This
    // line pins the number in the sentence to 10.
    QVERIFY(c->autoLogoutWarningText(10).contains(u"10"));
    // The same idea for the percentage limit: a limit of 50 gives the text for 100, and the next
    // check makes sure that no 50 appears in it.
    QCOMPARE(c->percentageMustBeAtMost(QStringLiteral("50")),
        c->percentageMustBeAtMost(QStringLiteral("100")));
    QVERIFY(!c->percentageMustBeAtMost(QStringLiteral("50")).contains(u"50"));
    const QString english = QStringLiteral(
        "You will be automatically logged out in 10 seconds. Press anywhere to cancel.");
    // The warning is read on any screen, German ones too: every language
    // has its own.
    if (language == u"en")
        QCOMPARE(c->autoLogoutWarningText(3), english);
    else
        QVERIFY(c->autoLogoutWarningText(3) != english);
    // German shares the English sentence here, although the logout warning above must differ from
    // the English one. Even an argument of 7 gives 100 in the text.
    if (language == u"en" || language == u"de")
        QCOMPARE(
            c->percentageMustBeAtMost(QStringLiteral("7")), QStringLiteral("Maximum value is 100"));
}

// English and German are left out because their sentences may go on after the date: "The date can
// be 05.03.2024 at the latest" and "Das Datum kann spätestens 05.03.2024 sein" would both fail the
// check for the ending.
void TestShellTexts::nordicDateLimitsEndWithTheDate_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "da", "fi", "nb", "nn", "sv" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestShellTexts::nordicDateLimitsEndWithTheDate()
{
    QFETCH(QString, language);
    const auto c = catalogueFor(language);
    const QString date = QStringLiteral("05.03.2024");
    // The blank in front is part of what is compared. It shows that the date is set off from the
    // word before it, and the match at the end rules out a full stop after it.
    QVERIFY2(c->dateCanEarliestBe(date).endsWith(u" 05.03.2024"),
        qPrintable(c->dateCanEarliestBe(date)));
    QVERIFY2(
        c->dateCanLatestBe(date).endsWith(u" 05.03.2024"), qPrintable(c->dateCanLatestBe(date)));
    // Both sentences could pass the checks above with the same words. This catches a catalogue
    // that gives one limit's sentence for the other.
    QVERIFY(c->dateCanEarliestBe(date) != c->dateCanLatestBe(date));
}

// The count and the text shown for it are separate columns, because the message takes both: one
// picks the word form, the other is what the user reads.
void TestShellTexts::newCountChoosesFormByCount_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nb one") << "nb" << 1 << "1"
                            << "1 ny";
    // Norwegian takes the singular for exactly 1. Zero, two and a negative count get the plural
    // "nye", so a test for "less than 2" in the catalogue would fail here and in the row for -1.
    QTest::newRow("nb zero") << "nb" << 0 << "0"
                             << "0 nye";
    QTest::newRow("nb two") << "nb" << 2 << "2"
                            << "2 nye";
    QTest::newRow("nb negative") << "nb" << -1 << "-1"
                                 << "-1 nye";
    // The cap at 99 is made by the caller, who passes "99+" next to the real count of 150. The
    // message does not shorten the number.
    QTest::newRow("nb over 99") << "nb" << 150 << "99+"
                                << "99+ nye";
    QTest::newRow("nn one") << "nn" << 1 << "1"
                            << "1 ny";
    QTest::newRow("nn two") << "nn" << 2 << "2"
                            << "2 nye";
    QTest::newRow("da one") << "da" << 1 << "1"
                            << "1 ny";
    QTest::newRow("da two") << "da" << 2 << "2"
                            << "2 nye";
    QTest::newRow("sv one") << "sv" << 1 << "1"
                            << "1 ny";
    // The Swedish plural is "nya", unlike "nye" in Danish and Norwegian, while the singular "ny"
    // is the same in all of them.
    QTest::newRow("sv two") << "sv" << 2 << "2"
                            << "2 nya";
    QTest::newRow("fi one") << "fi" << 1 << "1"
                            << "1 uusi";
    // Finnish uses a different case after numbers other than one, so "uusi" turns into "uutta".
    QTest::newRow("fi two") << "fi" << 2 << "2"
                            << "2 uutta";
    // German and English use one wording for every count.
    QTest::newRow("de one") << "de" << 1 << "1"
                            << "1 neue";
    QTest::newRow("de two") << "de" << 2 << "2"
                            << "2 neue";
    QTest::newRow("en one") << "en" << 1 << "1"
                            << "1 new";
    QTest::newRow("en two") << "en" << 2 << "2"
                            << "2 new";
    // The capped text is treated the same way in English, where the word stays "new" for 150 as
    // for 1.
    QTest::newRow("en over 99") << "en" << 150 << "99+"
                                << "99+ new";
    // The wording follows the count, the shown number the count text.
    QTest::newRow("nb count text shown as given") << "nb" << 1 << "99+"
                                                  << "99+ ny";
}

void TestShellTexts::newCountChoosesFormByCount()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, countText);
    QFETCH(QString, expected);
    // One comparison covers both arguments, since the expected text holds the shown number and the
    // word form together, as in "99+ nye" for 150.
    QCOMPARE(catalogueFor(language)->newCount(count, countText), expected);
}

// As in the other test files, moc's output for this class is included last, since Q_OBJECT stands
// in a .cpp file.
ZADU_TEST(TestShellTexts)
#include "test_texts_shell.moc"
