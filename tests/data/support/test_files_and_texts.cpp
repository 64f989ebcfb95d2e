// Saving backend documents, MIME types, the text and list helpers, SMS
// lengths and column layouts.

#include "data/support/columns/list_column_config.h"
#include "data/support/files/file_download.h"
#include "data/support/sms/sms_utils.h"
#include "data/support/text/text_extensions.h"
#include "device_test_support.h"
#include "foundation/exceptions.h"
#include "test_registry.h"

#include <QTemporaryDir>

namespace {

// Answers like the host dialog would, and remembers what it was asked.
class FakeSaveDialog final : public FileSaveDialog {
public:
    // An empty answer plays the user cancelling. The list is borrowed, not owned, and must be
    // alive whenever save runs.
    explicit FakeSaveDialog(std::optional<QString> answer, QList<SaveFileRequest> *seen)
        : m_answer(std::move(answer))
        , m_seen(seen)
    {
    }
    // The request is taken by value, so it belongs to the coroutine and can be moved into the
    // list.
    QCoro::Task<std::optional<QString>> save(SaveFileRequest request) override
    {
        m_seen->append(std::move(request));
        co_return std::optional<QString>(m_answer); // a copy: asked again, it answers the same
    }

private:
    std::optional<QString> m_answer;
    // The dialog object is handed over to FileSaveDialog, so the test reads the requests through
    // its own list.
    QList<SaveFileRequest> *m_seen;
};

// Stands in for a document from the backend: content is base64 text, and filename is the
// document's own name, used when the caller gives none. It is initialised by position, so the
// order of the fields matters.
struct EncodedFileCase {
    QString content;
    QString contentType;
    QString filename;
};

} // namespace

class TestFilesAndTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        // The installed fake points to a list local to the test that has just ended, so it must
        // not be asked again.
        FileSaveDialog::setInstance(nullptr);
        // displayTexts loads device details that change how store names are shown, and these must
        // not reach a later test.
        DeviceManager::reset();
    }

    // The base name comes from the given name if there is one, otherwise from the document's own.
    // The extension comes from the own name in both cases, and the file type follows the content
    // type.
    void savedUnderTheGivenName_data()
    {
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QString>("contentType");
        // Null and empty differ here: the test passes no name only for a null string, so an empty
        // one would count as given.
        QTest::addColumn<QString>("given"); // null: none
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("fileType");
        QTest::newRow("given name with a point") << "invoice.xml"
                                                 << "application/xml"
                                                 << "Order 123."
                                                 << "Order 123"
                                                 << "xml" << int(SaveFileType::pdf);
        QTest::newRow("own name") << "receipt.pdf"
                                  << "application/pdf" << QString() << "receipt"
                                  << "pdf" << int(SaveFileType::pdf);
        QTest::newRow("trailing punctuation") << "a.png"
                                              << "image/png"
                                              << "Report?!"
                                              << "Report"
                                              << "png" << int(SaveFileType::png);
        // The last suffix goes first, leaving a.b, and then the inner point is dropped, which
        // gives ab.
        QTest::newRow("inner point") << "a.jpg"
                                     << "image/jpeg"
                                     << "a.b.jpg"
                                     << "ab"
                                     << "jpg" << int(SaveFileType::jpeg);
        QTest::newRow("other type") << "list.csv"
                                    << "text/csv" << QString() << "list"
                                    << "csv" << int(SaveFileType::other);
        // Names from backend text never leave the folder the user picks.
        QTest::newRow("path in the name") << "../../etc/passwd.pdf"
                                          << "application/pdf" << QString() << "passwd"
                                          << "pdf" << int(SaveFileType::pdf);
        // The name is cut after its last separator of either kind. The slash in 1/2 counts as one,
        // so only the 2 is left.
        QTest::newRow("separators in the given name") << "a.pdf"
                                                      << "application/pdf"
                                                      << "..\\..\\Order: 1/2"
                                                      << "2"
                                                      << "pdf" << int(SaveFileType::pdf);
        // Nothing is left after cleaning, and the dialog is still asked, with an empty base name.
        // A dialog has to cope with that.
        QTest::newRow("dots only") << "a.pdf"
                                   << "application/pdf"
                                   << ".."
                                   << ""
                                   << "pdf" << int(SaveFileType::pdf);
        // The extension is looked for after the last separator. That part is x, which has no
        // point, so the extension is empty rather than pdf/../x.
        QTest::newRow("path in the extension") << "a.pdf/../x"
                                               << "application/pdf"
                                               << "doc"
                                               << "doc"
                                               << "" << int(SaveFileType::pdf);
        QTest::newRow("odd extension") << "a.p/d\\f"
                                       << "application/pdf"
                                       << "doc"
                                       << "doc"
                                       << "" << int(SaveFileType::pdf);
    }
    void savedUnderTheGivenName()
    {
        QFETCH(QString, ownName);
        QFETCH(QString, contentType);
        QFETCH(QString, given);
        QFETCH(QString, baseName);
        QFETCH(QString, extension);
        QFETCH(int, fileType);
        // Declared before the fake is installed, since the fake keeps its address.
        QList<SaveFileRequest> seen;
        FileSaveDialog::setInstance(
            std::make_unique<FakeSaveDialog>(QStringLiteral("/tmp/x"), &seen));
        // The content goes in as base64, so comparing the bytes further down shows that they were
        // decoded before the dialog got them.
        const EncodedFileCase file { QString::fromLatin1(QByteArray("%PDF-1.4").toBase64()),
            contentType, ownName };
        // Blocks until the coroutine has finished, so the list is complete when it is read.
        const auto saved = QCoro::waitFor(
            downloadFile(file, given.isNull() ? std::nullopt : std::optional<QString>(given)));
        QCOMPARE(saved, QStringLiteral("/tmp/x"));
        // A failed QCOMPARE leaves the function, so the reads of seen[0] below do not touch an
        // empty list.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].bytes, QByteArray("%PDF-1.4"));
        QCOMPARE(seen[0].baseName, baseName);
        QCOMPARE(seen[0].extension, extension);
        QCOMPARE(int(seen[0].fileType), fileType);
        // These three checks hold for each row whatever its expected name, so a new row with a
        // wrong expectation cannot let a path through.
        QVERIFY(!seen[0].baseName.contains(u'/'));
        QVERIFY(!seen[0].baseName.contains(u'\\'));
        QVERIFY(!seen[0].baseName.contains(QStringLiteral("..")));
    }

    void cleaningKeepsOneName()
    {
        // Here the separators are removed and the rest is joined, while downloadFile first cuts a
        // path down to its last part.
        QCOMPARE(cleanBaseName(QStringLiteral("a/b\\c:d..e")), QStringLiteral("abcde"));
        // The closing quote and the point before it both go, but the inner space stays.
        QCOMPARE(cleanBaseName(QStringLiteral("Order 123.\"")), QStringLiteral("Order 123"));
        QCOMPARE(cleanBaseName(QStringLiteral("tab\there")), QStringLiteral("tabhere"));
    }

    void cancelledSaveAnswersNothing()
    {
        QList<SaveFileRequest> seen;
        FileSaveDialog::setInstance(std::make_unique<FakeSaveDialog>(std::nullopt, &seen));
        // Only the last point separates the extension: report.v2.pdf splits into report.v2 and
        // pdf, and the base name then loses its point.
        QVERIFY(!QCoro::waitFor(downloadBytes(QByteArray("x"), QStringLiteral("report.v2.pdf"))));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].baseName, QStringLiteral("reportv2"));
        QCOMPARE(seen[0].extension, QStringLiteral("pdf"));
        QCOMPARE(seen[0].fileType, SaveFileType::pdf);
    }

    void mimeTypes()
    {
        QCOMPARE(
            mimeTypeFromFileExtension(QStringLiteral("pdf")), QStringLiteral("application/pdf"));
        // One leading point is accepted, so the suffix can be passed with or without it.
        QCOMPARE(mimeTypeFromFileExtension(QStringLiteral(".jpeg")), QStringLiteral("image/jpeg"));
        // The lookup is case-sensitive. Callers with an upper-case suffix have to lower it first,
        // or they get an empty string as for an unknown one.
        QCOMPARE(mimeTypeFromFileExtension(QStringLiteral("PDF")), QString());
        QCOMPARE(mimeTypeFromFileExtension(QStringLiteral("docx")),
            QStringLiteral(
                "application/vnd.openxmlformats-officedocument.wordprocessingml.document"));
        QCOMPARE(mimeTypeFromFileExtension(QStringLiteral("exe")),
            QStringLiteral("application/x-msdownload"));
        QCOMPARE(mimeTypeFromFileExtension(QStringLiteral("unknown")), QString());
    }

    // A real file is needed because resolving the type of a missing one throws. It holds just the
    // three letters png, so the image type can only come from its name.
    void fileReferences()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("png");
        // Closing writes out the buffered bytes before the file is looked at by path.
        file.close();
        const FileReference resolved = FileReference { path, std::nullopt }.withResolvedMimeType();
        QCOMPARE(resolved.path, path);
        QCOMPARE(resolved.mimeType, QStringLiteral("image/png"));
        QVERIFY(resolved.isExtensionAny({ QStringLiteral("jpg"), QStringLiteral("png") }));
        QVERIFY(!resolved.isExtensionAny({ QStringLiteral("PNG") }));
        // The inner parentheses keep the comma between the braces from splitting the macro
        // argument. The suffix is a known one here, so it is the absent file that raises the
        // error.
        QVERIFY_THROWS_EXCEPTION(AppException,
            (FileReference { dir.filePath(QStringLiteral("missing.png")), std::nullopt })
                .withResolvedMimeType());
        // Without a path the conversion still works: the path becomes empty, the type comes from
        // the extension, and no file is looked up.
        QCOMPARE((PickedFile { std::nullopt, QStringLiteral("pdf") }.toXFile()),
            (FileReference { QString(), QStringLiteral("application/pdf") }));
    }

    void texts()
    {
        using namespace StringX;
        // Text made only of spaces counts as empty throughout these helpers.
        QVERIFY(isNullOrEmpty(QStringLiteral("   ")));
        QVERIFY(isNullOrEmpty(std::optional<QString>()));
        // Trimming serves only the test for emptiness; the text itself comes back with its spaces.
        QCOMPARE(
            ifEmptyPlaceholder(QStringLiteral(" a "), QStringLiteral("-")), QStringLiteral(" a "));
        QCOMPARE(
            ifEmptyPlaceholder(QStringLiteral("  "), QStringLiteral("-")), QStringLiteral("-"));
        QCOMPARE(ifNullOrEmptyPlaceholder(std::nullopt, QStringLiteral("-")), QStringLiteral("-"));
        QCOMPARE(
            mapIfNotNullOrEmpty(QStringLiteral("ab"), [](const QString &s) { return s.size(); }),
            2);
        // The function is not applied to blank text, so the result is empty rather than a size of
        // 1.
        QVERIFY(
            !mapIfNotNullOrEmpty(QStringLiteral(" "), [](const QString &s) { return s.size(); }));
        QCOMPARE(normalized(QStringLiteral("  OsLo ")), QStringLiteral("oslo"));
        QCOMPARE(normalized(std::nullopt), QStringLiteral(""));
        // The rest of the word is lowered as well, not just the first letter raised.
        QCOMPARE(capitalize(QStringLiteral("oSLO")), QStringLiteral("Oslo"));
        QCOMPARE(capitalize(QString()), QString());
        // Text that is not wholly a number gives 0, which a caller cannot tell from a real 0.
        QCOMPARE(toInt(QStringLiteral("12a")), 0);
        QCOMPARE(toInt(QStringLiteral(" 12 ")), 12);
        QCOMPARE(toDouble(QStringLiteral("12,5")), 12.5);
        QVERIFY(!tryToDouble(QStringLiteral("abc")));
        QVERIFY(isNumeric(QStringLiteral(" 1.5 ")));
        QVERIFY(!isNumeric(QStringLiteral("1,5")));
        QCOMPARE(trimAll(QStringLiteral(" a b\tc\n")), QStringLiteral("abc"));
        // The four checks stand on both edges of the range: 8 and 13 digits pass, 7 and 14 do not.
        QVERIFY(isEanNumberFormat(QStringLiteral("12345678")));
        QVERIFY(isEanNumberFormat(QStringLiteral("1234567890123")));
        QVERIFY(!isEanNumberFormat(QStringLiteral("1234567")));
        QVERIFY(!isEanNumberFormat(QStringLiteral("12345678901234")));
        QCOMPARE(appendIf(QStringLiteral("a"), true, QStringLiteral("b")), QStringLiteral("a b"));
        QCOMPARE(appendIf(QStringLiteral("a"), false, QStringLiteral("b")), QStringLiteral("a"));
        QCOMPARE(appendColonIf(QStringLiteral("Name"), true), QStringLiteral("Name:"));
    }

    void initials_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("initials");
        // Extra spaces do not produce empty words, and only the first two words count, so jr adds
        // nothing.
        QTest::newRow("three words") << "  ola   nordmann jr "
                                     << "ON";
        QTest::newRow("digits") << "123"
                                << "?";
        // Letters outside a to z are passed over within the word, so the first word gives S and
        // not its opening letter.
        QTest::newRow("letters outside a to z") << "Åse Berg"
                                                << "SB";
        QTest::newRow("one word") << "kari"
                                  << "K";
        QTest::newRow("empty") << ""
                               << "?";
    }
    void initials()
    {
        QFETCH(QString, text);
        QFETCH(QString, initials);
        QCOMPARE(StringX::getInitials(text), initials);
    }

    void htmlTags()
    {
        QCOMPARE(StringX::removeHtmlTags(QStringLiteral("<p>Fish &amp; chips</p>")),
            QStringLiteral("Fish & chips"));
        // Decoding works in succession: the ampersand entity becomes a plain ampersand, which
        // forms a new entity with the text after it, and that becomes a less-than sign. The result
        // can thus contain characters that look like markup.
        QCOMPARE(StringX::removeHtmlTags(QStringLiteral("a &amp;lt; b")), QStringLiteral("a < b"));
        QCOMPARE(StringX::removeHtmlTags(QStringLiteral("5&nbsp;&euro;&hellip;")),
            QStringLiteral("5 €…"));
    }

    void lists()
    {
        std::optional<QList<int>> none;
        QVERIFY(ListX::isNullOrEmpty(none));
        // A list that exists but has no elements becomes no list at all.
        QVERIFY(!ListX::nullIfEmpty(std::optional<QList<int>>(QList<int> {})));
        QList<int> list { 1 };
        // Appends to the list in place, keeping the order and skipping the empty entry.
        ListX::addNonNulls(list, { 2, std::nullopt, 3 });
        QCOMPARE(list, (QList<int> { 1, 2, 3 }));
    }

    void displayTexts()
    {
        // The last two characters stay readable and each one before them becomes a star, so 5
        // characters give 3 stars. Text of one character has nothing to hide and comes back as it
        // is.
        QCOMPARE(obfuscateString(QStringLiteral("12345")), QStringLiteral("***45"));
        QCOMPARE(obfuscateString(QStringLiteral("1234")), QStringLiteral("**34"));
        QCOMPARE(obfuscateString(QStringLiteral("1")), QStringLiteral("1"));

        // Makes Acme the tenant name and store-1 the device's own store, which the labels below
        // depend on.
        testing::loadDeviceInfo(
            { QStringLiteral("Acme"), QStringLiteral("NO"), QStringLiteral("store-1") });
        QCOMPARE(formatStoreName(QStringLiteral("Acme Oslo")), QStringLiteral("Oslo"));
        // The tenant name is taken off only at the start of the store name.
        QCOMPARE(formatStoreName(QStringLiteral("Oslo Acme")), QStringLiteral("Oslo Acme"));
        // The warehouse belongs to the device's own store, so the store name is not added.
        QCOMPARE(selectWarehouseItemLabel(
                     QStringLiteral("Main"), QStringLiteral("store-1"), QStringLiteral("Oslo")),
            QStringLiteral("Main"));
        // For another store its name is put in front. A label that already begins with it loses it
        // first, so this row and the next read the same.
        QCOMPARE(selectWarehouseItemLabel(QStringLiteral("Bergen Back room"),
                     QStringLiteral("store-2"), QStringLiteral("Bergen")),
            QStringLiteral("Bergen - Back room"));
        QCOMPARE(selectWarehouseItemLabel(QStringLiteral("Back room"), QStringLiteral("store-2"),
                     QStringLiteral("Bergen")),
            QStringLiteral("Bergen - Back room"));

        DeviceManager::reset(); // no tenant name: the store name as it is
        QCOMPARE(formatStoreName(QStringLiteral("Acme Oslo")), QStringLiteral("Acme Oslo"));
    }

    void smsMetrics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gsm7");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("capacity");
        // Empty text still counts as one segment, so the capacity is 160 and not 0.
        QTest::newRow("empty") << "" << true << 0 << 1 << 160;
        QTest::newRow("160 letters") << QString(160, u'a') << true << 160 << 1 << 160;
        // A message of several parts holds 153 characters in each, since every part carries a
        // header that joins them. Two parts give 2 × 153 = 306, so 161 letters no longer fit in
        // one.
        QTest::newRow("161 letters") << QString(161, u'a') << true << 161 << 2 << 306;
        QTest::newRow("306 letters") << QString(306, u'a') << true << 306 << 2 << 306;
        // One letter more than 306 opens a third part, and the capacity becomes 3 × 153 = 459.
        QTest::newRow("307 letters") << QString(307, u'a') << true << 307 << 3 << 459;
        // A euro sign takes two places in the GSM alphabet but counts as one character: 80 + 2 ×
        // 40 fills all 160 places with 120 characters.
        QTest::newRow("80 letters and 40 euro signs")
            << QString(80, u'a') + QString(40, QChar(0x20AC)) << true << 120 << 1 << 160;
        // One more letter makes 161 places, so the text splits although it has only 121
        // characters.
        QTest::newRow("81 letters and 40 euro signs")
            << QString(81, u'a') + QString(40, QChar(0x20AC)) << true << 121 << 2 << 306;
        // These letters are in the basic GSM alphabet and take one place each, so the long limit
        // of 160 still applies.
        QTest::newRow("Norwegian letters")
            << QStringLiteral("Blåbærsyltetøy ÆØÅ") << true << 18 << 1 << 160;
        QTest::newRow("emoji and 69 letters")
            << QString(69, u'a') + QStringLiteral("😀") << false << 70 << 1 << 70;
        QTest::newRow("emoji and 70 letters")
            << QString(70, u'a') + QStringLiteral("😀") << false << 71 << 2 << 134;
        QTest::newRow("form feed") << QStringLiteral("a\fb") << false << 3 << 1 << 70;
        // Half a surrogate pair without its partner counts as one character and rules out the GSM
        // alphabet.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u'a' << false << 2 << 1 << 70;
    }
    void smsMetrics()
    {
        QFETCH(QString, text);
        QFETCH(bool, gsm7);
        QFETCH(int, characters);
        QFETCH(int, segments);
        QFETCH(int, capacity);
        const SmsMetrics m = SmsUtils::calculateSmsMetrics(text);
        QCOMPARE(m.isGsm7, gsm7);
        QCOMPARE(m.characterCount, characters);
        QCOMPARE(m.segmentCount, segments);
        // The capacity covers all the segments in use, not one of them, so it grows in steps as
        // the text gets longer.
        QCOMPARE(SmsUtils::capacity(m), capacity);
    }

    void columns()
    {
        // centered() returns a column, so it can be chained onto the builder. A flexible column
        // has a share of the space and no fixed width.
        const ListColumnConfig flex = columnFlex(2).centered();
        QCOMPARE(flex.flex, 2);
        QVERIFY(!flex.width);
        // QCOMPARE needs the same type on both sides, so a single alignment flag is wrapped in
        // Qt::Alignment. Two flags joined with a bar already have that type.
        QCOMPARE(flex.alignment, Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(columnWidth(90).alignment, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(OrderColumns::total.width, 180);
        QCOMPARE(OrderColumns::total.alignment, Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(OrderColumns::orderType.alignment, Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(OrderColumns::customer.flex, 3);
        // Compares the whole configuration at once, the width of 160 and the centring together.
        QCOMPARE(DiscountItemsTableColumnConfig::price, columnWidth(160).centered());
    }
};

// As with any Q_OBJECT class in a .cpp file, the moc include below must carry this file's own name
// and stay after the class.
ZADU_TEST(TestFilesAndTexts)
#include "test_files_and_texts.moc"
