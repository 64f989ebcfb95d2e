// Ids that would change the route a request takes are refused before
// anything is sent, with an error the screens can name.

#include "api/operations/core_api_request.h"
#include "foundation/request_exceptions.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "recording_error_reporter.h"
#include "test_registry.h"

class TestPathIds : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void routeChangingIdsAreRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("empty, not null") << QStringLiteral("");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot dot") << QStringLiteral("..");
    }

    void routeChangingIdsAreRefused()
    {
        QFETCH(QString, id);
        // The id in the middle and at the end of the path.
        QVERIFY_THROWS_EXCEPTION(InvalidPathIdException,
            coreapi::operationUrl(QStringLiteral("http://h/v2"), coreapi::Op::getGiftcardDetails,
                { QStringLiteral("t1"), QStringLiteral("s1"), id },
                { std::nullopt, std::nullopt }));
        QVERIFY_THROWS_EXCEPTION(InvalidPathIdException,
            coreapi::operationUrl(QStringLiteral("http://h/v2"), coreapi::Op::getGiftcardDetails,
                { QStringLiteral("t1"), id, QStringLiteral("c1") },
                { std::nullopt, std::nullopt }));
    }

    void idsWithDotsOrBlanksStillPass_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("segment");
        QTest::newRow("three dots") << QStringLiteral("...") << QByteArray("...");
        QTest::newRow("blank") << QStringLiteral(" ") << QByteArray("%20");
        QTest::newRow("dot inside") << QStringLiteral("a.b") << QByteArray("a.b");
    }

    void idsWithDotsOrBlanksStillPass()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, segment);
        const QUrl url
            = coreapi::operationUrl(QStringLiteral("http://h/v2"), coreapi::Op::getGiftcardDetails,
                { QStringLiteral("t1"), QStringLiteral("s1"), id }, { std::nullopt, std::nullopt });
        QCOMPARE(url.toEncoded(), "http://h/v2/tenants/t1/stores/s1/giftcards/" + segment);
    }

    // A refused id is the caller's fault, not an unexpected error: the screen
    // names it, and no error report goes out.
    void screensShowTheirOwnText()
    {
        auto *reporter = RecordingErrorReporter::install();
        const InvalidPathIdException error { QString() };
        QCOMPARE(exceptionMessage(error), t().invalidPathIdExceptionMessage());
        QCOMPARE(exceptionMessage(std::make_exception_ptr(InvalidPathIdException(u".."_qs))),
            t().invalidPathIdExceptionMessage());
        QVERIFY(reporter->reports.isEmpty());
        RecordingErrorReporter::uninstall();
    }
};

ZADU_TEST(TestPathIds)
#include "test_path_ids.moc"
