// The till state holder against the demo store: the request of every till
// operation, one operation at a time, the "tillNotFound" marker and the
// error report, a status change never made while no till is held, an old
// read never laid over a newer report, and a status change whose answer
// was lost checked before it is sent again.

#include "test_registry.h"
#include "till_test_support.h"

#include "demo_domains.h"
#include "demo_tills_state.h"
#include "recording_error_reporter.h"

#include <QJsonArray>

using namespace testing;

namespace {

CashDetail coin(qint64 denomination, qint64 pieces)
{
    return { QStringLiteral("NOK"), denomination, CurrencyDenominationMaterialENUM::coin, pieces,
        denomination * pieces };
}

QJsonObject bodyOf(const standin::Request &request)
{
    return request.json().toObject();
}

// Every line the program writes while it lives.
struct TillLogLines {
    TillLogLines()
    {
        s_lines = &lines;
        previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) {
                if (s_lines)
                    *s_lines << message;
            });
    }
    ~TillLogLines()
    {
        qInstallMessageHandler(previous);
        s_lines = nullptr;
    }
    Q_DISABLE_COPY_MOVE(TillLogLines)
    QStringList lines;
    QtMessageHandler previous = nullptr;
    static inline QStringList *s_lines = nullptr;
};

} // namespace

class TestTillCubit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TillHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<TillHarness>(); }
    void cleanup()
    {
        RecordingErrorReporter::uninstall();
        h.reset();
    }

    void everyOperationSendsItsBody_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("open with counted details")
            << "openCounted" << QByteArray("POST") << "/till/status"
            << QByteArray(R"({"bankdepositAmount":2500,"cashAmount":2500,"status":"OPEN",)"
                          R"("cashDetails":[{"currencyCode":"NOK","denomination":500,)"
                          R"("material":"COIN","quantityCounted":5,"amount":2500}]})");
        QTest::newRow("open without counted details")
            << "openPlain" << QByteArray("POST") << "/till/status"
            << QByteArray(
                   R"({"bankdepositAmount":0,"cashAmount":0,"status":"OPEN","cashDetails":[]})");
        QTest::newRow("close counted with reference")
            << "closeWithReference" << QByteArray("POST") << "/till/status"
            << QByteArray(R"({"bankdepositAmount":50000,"bankdepositReference":" NG-1 ",)"
                          R"("cashAmount":120000,"status":"CLOSED","cashDetails":[]})");
        QTest::newRow("close counted without reference")
            << "closeCounted" << QByteArray("POST") << "/till/status"
            << QByteArray(R"({"bankdepositAmount":0,"cashAmount":100000,"status":"CLOSED",)"
                          R"("cashDetails":[{"currencyCode":"NOK","denomination":500,)"
                          R"("material":"COIN","quantityCounted":200,"amount":100000}]})");
        QTest::newRow("close without counting")
            << "closeNotCounted" << QByteArray("POST") << "/till/status"
            << QByteArray(R"({"status":"CLOSED_NOT_COUNTED"})");
        QTest::newRow("comment keeps leading blanks, drops trailing ones")
            << "comment" << QByteArray("PUT") << "/cashreports/"
            << QByteArray(R"({"comment":"  5 kr short"})");
    }
    void everyOperationSendsItsBody()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QString, tail);
        QFETCH(QByteArray, body);
        if (operation.startsWith(u"close") || operation == u"comment")
            h->openAtBackend();
        h->fetch();
        QVERIFY(h->cubit->state().tillData.isComplete());
        h->backend().clearRequests();

        TillCubit &till = *h->cubit;
        if (operation == u"openCounted")
            await(till.onOpenTill({ 2500, { coin(500, 5) } }));
        else if (operation == u"openPlain")
            await(till.onOpenTill({ 0, {} }));
        else if (operation == u"closeWithReference")
            await(till.onCloseTill({ .bankdepositAmount = 50000,
                .cashAmount = 120000,
                .bankdepositReference = QStringLiteral(" NG-1 "),
                .cashDetails = QList<CashDetail> {} }));
        else if (operation == u"closeCounted")
            await(till.onCloseTill({ .bankdepositAmount = 0,
                .cashAmount = 100000,
                .cashDetails = QList<CashDetail> { coin(500, 200) } }));
        else if (operation == u"closeNotCounted")
            await(till.onCloseTillWithoutCounting());
        else if (operation == u"comment") {
            await(till.onCloseTill({ .bankdepositAmount = 0, .cashAmount = 100000 }));
            h->backend().clearRequests();
            await(till.onUpdateCashReport(QStringLiteral("  5 kr short \n ")));
        }

        const QList<standin::Request> requests = h->backend().requests();
        QVERIFY(!requests.isEmpty());
        QCOMPARE(requests.first().method, method);
        QVERIFY2(requests.first().path.contains(tail), qPrintable(requests.first().path));
        QCOMPARE(bodyOf(requests.first()), QJsonDocument::fromJson(body).object());
        if (operation.startsWith(u"close")) {
            // The final report with its computed amounts is read after the close.
            QCOMPARE(requests.size(), 2);
            QCOMPARE(requests[1].method, QByteArray("GET"));
            QVERIFY(requests[1].path.contains(QStringLiteral("/cashreports/")));
            QVERIFY(h->cubit->state().closeTillState.isComplete());
            QVERIFY(isNotOpen(h->cubit->state().heldStatus()));
        } else {
            QCOMPARE(requests.size(), 1);
        }
        if (operation.startsWith(u"open")) {
            QVERIFY(h->cubit->state().openTillState.isComplete());
            QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
        }
        if (operation == u"comment")
            QCOMPARE(h->cubit->state().tillData.data->cashReport.comment,
                QStringLiteral("  5 kr short"));
    }

    void aSecondOpeningWhileTheFirstRunsSendsNothing()
    {
        h->fetch();
        h->backend().clearRequests();
        h->backend().setOverride(
            "POST", h->storePath(QStringLiteral("/till/status")), { .held = true, .times = 1 });
        auto first = h->cubit->onOpenTill({ 1000, {} });
        QTRY_COMPARE(h->statusChanges().size(), 1);
        QVERIFY(h->cubit->state().openTillState.isInProgress());
        // A read that lands meanwhile resets the operation state to idle, but
        // the opening still runs: a second one must not go out.
        await(h->cubit->onFetchTill());
        auto second = h->cubit->onOpenTill({ 1000, {} });
        await(std::move(second));
        QVERIFY(waitForSentRequests(h->backend()));
        QCOMPARE(h->statusChanges().size(), 1);
        h->backend().releaseHeld();
        await(std::move(first));
        QCOMPARE(h->statusChanges().size(), 1);
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
    }

    // The identifier is the device's refresh credential: the read's log
    // line says there is one, never what it is. It is one line, so that
    // stderr shows its category beside all of it.
    void theReadsLogLineMasksTheDeviceIdentifier()
    {
        TillLogLines log;
        h->fetch();
        QVERIFY(h->cubit->state().tillData.isComplete());
        const QString all = log.lines.join(u'\n');
        QVERIFY2(!all.contains(QStringLiteral("demo-device-identifier-1")), qPrintable(all));
        QVERIFY2(all.contains(QStringLiteral("Device Identifier: ******")), qPrintable(all));
        for (const QString &line : std::as_const(log.lines))
            QVERIFY2(!line.contains(u'\n'), qPrintable(line));
    }

    void aRemovedTillLinkLeavesTheMarkerAndReportsNothing()
    {
        auto *reporter = RecordingErrorReporter::install();
        h->useVariant(standin::DemoDeviceVariant::tillLinkRemoved);
        h->fetch();
        QVERIFY(h->cubit->state().tillData.isError());
        QVERIFY(h->cubit->state().isTillNotFound());
        QVERIFY(reporter->reports.isEmpty());
    }

    void anyOtherReadFailureIsReportedWithTheFourHints()
    {
        auto *reporter = RecordingErrorReporter::install();
        h->fetch();
        QVERIFY(h->cubit->state().tillData.isComplete());
        h->backend().setOverride(
            "GET", h->storePath(QStringLiteral("/till/status")), { .status = 500 });
        h->fetch();
        // The held data is dropped with the error.
        QVERIFY(h->cubit->state().tillData.isError());
        QVERIFY(!h->cubit->state().tillData.data);
        QVERIFY(!h->cubit->state().isTillNotFound());
        QCOMPARE(reporter->reports.size(), 1);
        const QString report = reporter->reports.first().description;
        QVERIFY2(report.startsWith(QStringLiteral("where: TillCubit | tillUid: demo-till-1 | "
                                                  "tlllNumber: 1 | deviceIdentifier: "
                                                  "demo-device-identifier-1 | ")),
            qPrintable(report));
    }

    // Against the plain rule (send, then find no till held) the till would be
    // open at the backend while the screen says the opening failed.
    void openingWithoutAHeldTillReadsItFirstAndSendsNothingWhenTheReadFails()
    {
        h->backend().setOverride(
            "GET", h->storePath(QStringLiteral("/till/status")), { .status = 500 });
        await(h->cubit->onOpenTill({ 1000, {} }));
        QVERIFY(h->statusChanges().isEmpty());
        QVERIFY(h->cubit->state().openTillState.isError());
        QCOMPARE(h->cubit->state().openTillState.error,
            h->cubit->state().tillData.error); // the read's own message
        h->backend().clearOverrides();
        h->backend().clearRequests();
        TillCubit fresh(h->tills);
        await(fresh.onOpenTill({ 1000, {} }));
        QCOMPARE(h->sent("GET", QStringLiteral("/till/status")).size(), 1);
        QCOMPARE(h->statusChanges().size(), 1);
        QVERIFY(fresh.state().openTillState.isComplete());
        QCOMPARE(fresh.state().heldStatus(), TillStatusENUM::open);
    }

    // The comment and the drawer need the till as read: before it is, each
    // shows on its own field in progress and then failed, and nothing goes.
    void aCommentOrTheDrawerBeforeTheTillIsReadFailsAndSendsNothing_data()
    {
        QTest::addColumn<bool>("comment");
        QTest::newRow("comment") << true;
        QTest::newRow("cash drawer") << false;
    }
    void aCommentOrTheDrawerBeforeTheTillIsReadFailsAndSendsNothing()
    {
        QFETCH(bool, comment);
        TillCubit &till = *h->cubit;
        QVERIFY(!till.state().tillData.isComplete());
        const auto status = [&till, comment] {
            return comment ? till.state().updateCashReportState.status
                           : till.state().openCashdrawerState.status;
        };
        QList<int> seen;
        till.listen(&till, [&](const auto &, const auto &) { seen << int(status()); });
        h->backend().clearRequests();
        await(comment ? till.onUpdateCashReport(u"5 kr short"_qs) : till.onOpenCashdrawer());
        QCOMPARE(seen, (QList<int> { int(AsyncStatus::inProgress), int(AsyncStatus::error) }));
        QVERIFY(h->backend().requests().isEmpty());
    }

    // Against "the last read to finish wins" the till would show closed right
    // after it was opened.
    void aReadThatLeftBeforeAnOpeningDoesNotHideIt()
    {
        h->fetch();
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::closed);
        h->backend().setOverride(
            "GET", h->storePath(QStringLiteral("/till/status")), { .held = true, .times = 1 });
        auto read = h->cubit->onFetchTill();
        QTRY_COMPARE(h->sent("GET", QStringLiteral("/till/status")).size(), 2);
        await(h->cubit->onOpenTill({ 1000, {} }));
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
        h->backend().releaseHeld();
        await(std::move(read));
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
        QCOMPARE(h->cubit->state().tillData.data->cashReport.changeAmount, 1000);
        // A read started after the opening is applied as usual.
        h->fetch();
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
    }

    void anOpeningWhoseAnswerWasLostIsCheckedNotSentAgain_data()
    {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("the backend opened the till") << true;
        QTest::newRow("the backend never saw it") << false;
    }
    void anOpeningWhoseAnswerWasLostIsCheckedNotSentAgain()
    {
        QFETCH(bool, recorded);
        h->fetch();
        h->backend().clearRequests();
        standin::Override lost { .times = 1 };
        if (recorded)
            lost.dropConnection = true;
        else
            lost.status = 503;
        h->backend().setOverride("POST", h->storePath(QStringLiteral("/till/status")), lost);
        await(h->cubit->onOpenTill({ 1000, {} }));
        // The network layer may send a dropped request again; the backend
        // refuses that copy, and the till is read once to tell.
        QCOMPARE(h->sent("GET", QStringLiteral("/till/status")).size(), 1);
        if (recorded) {
            QVERIFY(h->cubit->state().openTillState.isComplete());
            QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
        } else {
            QCOMPARE(h->cubit->state().openTillState.error, t().tillOpeningNotMadeText());
            // Known not made: the next submit sends it.
            const qsizetype sentBefore = h->statusChanges().size();
            await(h->cubit->onOpenTill({ 1000, {} }));
            QCOMPARE(h->statusChanges().size(), sentBefore + 1);
            QVERIFY(h->cubit->state().openTillState.isComplete());
        }
    }

    // Another device opened the till while this one shows it closed: the
    // backend refuses this opening, and the till shows as the backend holds
    // it, open with the other device's float, whether that opening made a
    // report of its own or took up the one this device had read.
    void aTillOpenedElsewhereShowsOpenAfterTheRefusal_data()
    {
        QTest::addColumn<bool>("sameReport");
        QTest::newRow("a report of its own") << false;
        QTest::newRow("the report this device read") << true;
    }
    void aTillOpenedElsewhereShowsOpenAfterTheRefusal()
    {
        QFETCH(bool, sameReport);
        h->fetch();
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::closed);
        const QString read = h->cubit->state().tillData.data->cashReport.cashreportUid;
        if (sameReport) {
            auto &report = standin::tills::tillStateOf(h->backend())
                               ->till(QString::fromLatin1(standin::kDemoTill))
                               ->reports.last();
            QCOMPARE(report.cashreportUid, read);
            report.status = wire::TillStatusENUM::open;
            report.changeAmount = 100000;
        } else {
            h->openAtBackend(100000);
        }
        h->backend().clearRequests();
        await(h->cubit->onOpenTill({ 50000, {} }));
        QCOMPARE(h->statusChanges().size(), 1);
        QVERIFY2(h->cubit->state().openTillState.isComplete(),
            qPrintable(h->cubit->state().openTillState.error.value_or(QString())));
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::open);
        QCOMPARE(h->cubit->state().tillData.data->cashReport.changeAmount, 100000);
        QCOMPARE(h->cubit->state().tillData.data->cashReport.cashreportUid == read, sameReport);
    }

    void aClosingWhoseAnswerWasLostAndCouldNotBeCheckedIsCheckedFirstNextTime()
    {
        h->openAtBackend();
        h->fetch();
        h->backend().clearRequests();
        h->backend().setOverride("POST", h->storePath(QStringLiteral("/till/status")),
            { .dropConnection = true, .times = 1 });
        h->backend().setOverride(
            "GET", h->storePath(QStringLiteral("/till/status")), { .status = 502, .times = 1 });
        await(h->cubit->onCloseTill({ .bankdepositAmount = 0, .cashAmount = 100000 }));
        QCOMPARE(h->cubit->state().closeTillState.error, t().tillChangeUnverifiedText());
        const qsizetype sent = h->statusChanges().size();
        // The backend did close it: the second attempt finds that out and sends nothing.
        await(h->cubit->onCloseTill({ .bankdepositAmount = 0, .cashAmount = 100000 }));
        QCOMPARE(h->statusChanges().size(), sent);
        QVERIFY(h->cubit->state().closeTillState.isComplete());
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::closed);
        QCOMPARE(h->cubit->state().tillData.data->cashReport.countedAmount, 100000);
    }

    void everyEmissionResetsTheOperationsItDoesNotName()
    {
        h->openAtBackend();
        h->fetch();
        await(h->cubit->onCloseTillWithoutCounting());
        QVERIFY(h->cubit->state().closeTillState.isComplete());
        // A read while data is held emits nothing until its answer.
        int emissions = 0;
        connect(h->cubit.get(), &CubitBase::stateChanged, this, [&emissions] { ++emissions; });
        auto read = h->cubit->onFetchTill();
        QCOMPARE(emissions, 0);
        await(std::move(read));
        QVERIFY(h->cubit->state().closeTillState.isIdle());
        QCOMPARE(h->cubit->state().heldStatus(), TillStatusENUM::closedNotCounted);
    }
};

ZADU_TEST(TestTillCubit)
#include "test_till_cubit.moc"
