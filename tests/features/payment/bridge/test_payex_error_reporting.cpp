// Of the bridge's errors only the fatal ones reach the error-reporting
// service, each once, in their text form; warnings and notices are dropped.

#include "features/payment/bridge/payex_repository.h"
#include "recording_error_reporter.h"
#include "test_registry.h"

#include <QTest>

// Sends one error of each listed type through PayexRepository::handlePayexError and counts what a
// recording reporter caught. The reporter is installed inside the test body and taken out by
// cleanup, which QTest runs after each row, so the next row installs its own. The declaration lets
// QTest keep the enum in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(PayExErrorType)

class TestPayexErrorReporting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { RecordingErrorReporter::uninstall(); }

    void onlyFatalErrorsAreReported_data()
    {
        QTest::addColumn<PayExErrorType>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reported");
        QTest::newRow("fatal write failure")
            << PayExErrorType::fatal << QString::fromLatin1(payex_errors::writeFailed) << true;
        QTest::newRow("warning remote closed")
            << PayExErrorType::warning << QString::fromLatin1(payex_errors::remoteClosed) << false;
        QTest::newRow("notice write retry")
            << PayExErrorType::notice << QString::fromLatin1(payex_errors::writeRetrying) << false;
    }
    void onlyFatalErrorsAreReported()
    {
        QFETCH(PayExErrorType, type);
        QFETCH(QString, message);
        QFETCH(bool, reported);
        auto *reporter = RecordingErrorReporter::install();
        PayExError error;
        error.type = type;
        error.message = message;
        PayexRepository::handlePayexError(error);
        // A failed comparison returns at once, so the index below never reaches into an empty
        // list.
        QCOMPARE(reporter->reports.size(), reported ? 1 : 0);
        if (reported) {
            // Neither data nor a stack trace is set here, so both are expected as null.
            QVERIFY(reporter->reports[0].description.contains(
                QStringLiteral("PayExError: %1 | PayExErrorType: PayExErrorType.fatal | Data: "
                               "null | StackTrace: null")
                    .arg(message)));
        }
    }
};

ZADU_TEST(TestPayexErrorReporting)
#include "test_payex_error_reporting.moc"
