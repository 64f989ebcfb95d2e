// The request log dialog over a real window: one at a time, its title, the
// search and the chips driving the list, the cards' status colours, URL
// text and time block, the details dialog, and who may open it in a
// production build.

#include "api/http/request_data.h"
#include "await_task.h"
#include "device/build_info.h"
#include "fixed_clock.h"
#include "shell/devtools/devtools_cubit.h"
#include "shell/devtools/devtools_dialog.h"
#include "shell/devtools/http_log_list.h"
#include "shell/devtools/json_view.h"
#include "test_registry.h"
#include "ui/display/state_colors.h"
#include "ui/fields/global_text_field_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kDialogBase = u"https://api.example.net/v2"_qs;
const QDateTime kDialogTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// Only visible widgets count, so a dialog that has closed but isn't deleted yet is left out. The
// cast also accepts subclasses, which lets cleanup ask for the base GlobalDialog.
template <class T> QList<T *> visibleTopLevels()
{
    QList<T *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *widget = qobject_cast<T *>(top); widget && widget->isVisible())
            out << widget;
    }
    return out;
}

// Returns the first match among the descendants, or null. The name must match exactly, so "Clear
// logs (3)" is found only while the button carries that count. Visibility is judged relative to
// the root, so a hidden descendant is skipped.
QWidget *byName(QWidget *root, const QString &name)
{
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (child->accessibleName() == name && child->isVisibleTo(root))
            return child;
    }
    return nullptr;
}

// The rows the dialog's list holds, the list found by its accessible name.
int shownRows(QWidget *dialog)
{
    auto *list = qobject_cast<HTTPLogListView *>(byName(dialog, u"Requests"_qs));
    // A missing list gives -1, so a test expecting 0 rows can't pass just because the list wasn't
    // found.
    return list ? list->rowCount() : -1;
}

// Builds a log entry by hand, without the store. With a request, the start lies 40 ms before the
// answer, which is the "40ms" the cards are expected to show.
HTTPResponseLogEntry entry(int status, const QString &path, bool withRequest)
{
    HTTPResponseLogEntry out;
    out.url = kDialogBase + path;
    out.statusCode = status;
    out.method = Method::GET;
    out.bodyText = R"({"ok":true})";
    out.timestamp = kDialogTen;
    if (withRequest)
        out.request = HTTPRequestLogEntry { Method::GET, QUrl(out.url), {}, "{}",
            kDialogTen.addMSecs(-40) };
    return out;
}

} // namespace

// The tests share one process-wide store, so init and cleanup both reset it. Most open the log
// with openLog and read it back through accessible names and the dialog's cubit.
class TestDevtoolsDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;

    // Returns null on failure instead of asserting: QVERIFY leaves the function with a plain
    // return, which a function returning a pointer can't use. Callers must check the result.
    DevtoolsDialog *openLog()
    {
        // The open dialogs are listed right after this call, so the dialog has to be visible by
        // the time it returns. The handle dies with this function while the tests go on using the
        // dialog.
        auto running = openDevtoolsDialog(window.get());
        Q_UNUSED(running);
        const auto dialogs = visibleTopLevels<DevtoolsDialog>();
        if (dialogs.size() != 1 || !QTest::qWaitForWindowActive(dialogs.first()))
            return nullptr;
        // The search field takes the focus once the dialog has shown.
        DevtoolsDialog *dialog = dialogs.first();
        // Tests send keys to the application's focus widget, so the focus has to sit on a child of
        // the dialog before they start. A null focus widget just keeps the wait going.
        const bool focused = QTest::qWaitFor([dialog] {
            QWidget *focus = QApplication::focusWidget();
            return focus && dialog->isAncestorOf(focus);
        });
        return focused ? dialog : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        HTTPLogRepository::instance().resetForTesting();
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        // Without an active window the application has no focus widget, and the key events in the
        // tests would have no target.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test too, so dialogs left open by an early return are
        // closed here. They go before the window they were opened over, and the events are
        // processed while it still exists.
        for (auto *dialog : visibleTopLevels<GlobalDialog>())
            dialog->closeWithoutResult();
        QCoreApplication::processEvents();
        window.reset();
        HTTPLogRepository::instance().resetForTesting();
    }

    void oneDialogAtATimeAndFreshAfterClosing()
    {
        auto *dialog = openLog();
        QVERIFY(dialog);
        QCOMPARE(dialog->args().title, std::optional(u"Devtools"_qs));
        // The two changes live in different places: the query belongs to this dialog's cubit, the
        // pause to the store. The end of the test relies on that difference.
        dialog->cubit().onSearchChanged(u"abc"_qs);
        dialog->cubit().onLoggingPaused();
        auto second = openDevtoolsDialog(window.get());
        // With a log already open, the second call is finished at once and adds no dialog.
        QVERIFY(second.isReady());
        QCOMPARE(visibleTopLevels<DevtoolsDialog>().size(), 1);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(visibleTopLevels<DevtoolsDialog>().isEmpty());
        auto *again = openLog();
        QVERIFY(again);
        // The new dialog starts with an empty search, but logging is still paused, because the
        // store outlived the first dialog.
        QCOMPARE(again->cubit().state().query, QString());
        QVERIFY(!again->cubit().state().isLoggingEnabled);
    }

    void searchAndChipsDriveTheList()
    {
        auto &store = HTTPLogRepository::instance();
        // The three answers are chosen so that each condition below leaves one row: "CUSTOM" and
        // ERROR the 404, POST the 201.
        for (const auto &[method, path, status] : { std::tuple { Method::GET, u"/orders"_qs, 200 },
                 std::tuple { Method::POST, u"/orders"_qs, 201 },
                 std::tuple { Method::GET, u"/customers"_qs, 404 } }) {
            ResponseData data;
            data.method = method;
            data.url = kDialogBase + path;
            data.statusCode = status;
            store.addResponse(data);
        }
        auto *dialog = openLog();
        QVERIFY(dialog);
        QCOMPARE(shownRows(dialog), 3);
        QVERIFY(byName(dialog, u"Clear logs (3)"_qs));

        auto *search = qobject_cast<QLineEdit *>(byName(dialog, u"Search"_qs));
        QVERIFY(search);
        QCOMPARE(QApplication::focusWidget(), search);
        // Typed in capitals against "/customers", so the search has to ignore case. Six backspaces
        // then remove the six letters and bring the three rows back.
        QTest::keyClicks(search, u"CUSTOM"_qs);
        QCOMPARE(shownRows(dialog), 1);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(search, Qt::Key_Backspace);
        QCOMPARE(shownRows(dialog), 3);

        auto *post = byName(dialog, u"POST"_qs);
        QTest::mouseClick(post, Qt::LeftButton);
        QCOMPARE(dialog->cubit().state().filter.methods, QList<Method>({ Method::POST }));
        QCOMPARE(shownRows(dialog), 1);
        QCOMPARE(post->accessibleDescription(), u"selected"_qs);
        // The same chip is now switched off from the keyboard: Return toggles it a second time,
        // which empties the method filter.
        post->setFocus();
        QTest::keyClick(post, Qt::Key_Return);
        QCOMPARE(shownRows(dialog), 3);

        QTest::mouseClick(byName(dialog, u"ERROR"_qs), Qt::LeftButton);
        QCOMPARE(shownRows(dialog), 1);

        // The button counts the rows that pass the filter, 1 of 3 here, yet pressing it empties
        // the whole store, as the last check shows.
        auto *clear = byName(dialog, u"Clear logs (1)"_qs);
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(shownRows(dialog), 0);
        QVERIFY(store.responses().empty());
    }

    // As at start: the packaged API description is only named, the answers
    // come, and the log opened later searches them by their operation.
    void theLogOpenedAfterTheAnswersNamesTheirOperations()
    {
        auto &store = HTTPLogRepository::instance();
        store.initOnFirstAnswer(kDialogBase);
        for (const QString &path : { u"/countries"_qs, u"/elsewhere"_qs }) {
            ResponseData data;
            data.method = Method::GET;
            data.url = kDialogBase + path;
            data.statusCode = 200;
            store.addResponse(data);
        }
        auto *dialog = openLog();
        QVERIFY(dialog);
        QCOMPARE(shownRows(dialog), 2);
        auto *search = qobject_cast<QLineEdit *>(byName(dialog, u"Search"_qs));
        QVERIFY(search);
        // Neither recorded URL contains this text, so the match has to come from the operation
        // found for "/countries". The answer for "/elsewhere" drops out.
        QTest::keyClicks(search, u"list countries"_qs);
        QCOMPARE(shownRows(dialog), 1);
    }

    void statusChipColours_data()
    {
        QTest::addColumn<int>("status");
        // The enum travels through the table as an int and is cast back to StatePair in the test.
        QTest::addColumn<int>("pair");
        QTest::newRow("200") << 200 << int(StatePair::success);
        QTest::newRow("302 notice, though an error for the filter")
            << 302 << int(StatePair::notice);
        QTest::newRow("404") << 404 << int(StatePair::error);
        QTest::newRow("503") << 503 << int(StatePair::error);
        QTest::newRow("101") << 101 << int(StatePair::neutral);
    }
    void statusChipColours()
    {
        QFETCH(int, status);
        QFETCH(int, pair);
        QCOMPARE(httpStatusChipColors(status), stateColors(StatePair(pair)));
    }

    void urlText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        // The escape %20 is shown as a space, and scheme and host are dropped. The leading "/v2"
        // stays because it is part of the base URL's path.
        QTest::newRow("segments only")
            << kDialogBase + u"/tenants/t%201/orders"_qs << u"/v2/tenants/t 1/orders"_qs;
        // The name a occurs twice: its first value, 1, is kept and a=2 is left out.
        QTest::newRow("query, each name once")
            << kDialogBase + u"/x?a=1&b=******&a=2"_qs << u"/v2/x?a=1&b=******"_qs;
        QTest::newRow("empty path") << u"https://h?q=1"_qs << u"?q=1"_qs;
    }
    void urlText()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(uriDisplayText(QUrl(url)), shown);
    }

    // A group of one shows its time block; a group of more its count.
    void groupOfOneShowsTheTimeBlock()
    {
        // The clock stands two minutes after the entry's timestamp, so text derived from the
        // current time is the same in every run.
        ScopedFixedClock clock(kDialogTen.addSecs(120));
        HTTPLogItemDetailsWidget one(
            HTTPResponseLogItem::makeGrouped(1, entry(200, u"/a"_qs, true)));
        one.resize(1200, 80);
        one.show();
        QVERIFY(one.isWideLayout());
        QVERIFY(!one.findChild<QWidget *>(u"devtoolsCount"_qs));
        QVERIFY(one.shownTexts().contains(u"40ms"_qs));

        HTTPLogItemDetailsWidget three(
            HTTPResponseLogItem::makeGrouped(3, entry(200, u"/a"_qs, true)));
        three.resize(1200, 80);
        three.show();
        QVERIFY(three.findChild<QWidget *>(u"devtoolsCount"_qs));
        QVERIFY(!three.shownTexts().contains(u"40ms"_qs));

        // Narrow: no count, the duration and times in the first line.
        three.resize(800, 120);
        // Resizing a shown widget delivers the resize event at once, so the layout can be checked
        // without waiting. findChild also returns hidden children, so the count has to leave the
        // widget tree, not just be hidden.
        QVERIFY(!three.isWideLayout());
        QVERIFY(!three.findChild<QWidget *>(u"devtoolsCount"_qs));
        QVERIFY(three.shownTexts().contains(u"40ms"_qs));
    }

    void detailsWithoutPairedRequest()
    {
        auto running = HTTPLogItemOpenDialog::open(
            window.get(), HTTPResponseLogItem(entry(500, u"/a"_qs, false)));
        Q_UNUSED(running);
        const auto dialogs = visibleTopLevels<HTTPLogItemOpenDialog>();
        QCOMPARE(dialogs.size(), 1);
        auto *details = dialogs.first();
        auto *card = details->findChild<HTTPLogItemDetailsWidget *>();
        QVERIFY(card);
        // The "Start: " label stays even though there is no request to take a start time from.
        QVERIFY(card->shownTexts().contains(u"Start: "_qs));
        auto *request = details->findChild<JsonView *>(u"requestJson"_qs);
        auto *response = details->findChild<JsonView *>(u"responseJson"_qs);
        // No request means an empty tree. The answer {"ok":true} counts as one node, its single
        // member; the enclosing object is not counted.
        QCOMPARE(request->model().nodeCount(), 0);
        QCOMPARE(response->model().nodeCount(), 1);
        QVERIFY(byName(details, u"Copy request JSON"_qs));
        QTest::mouseClick(byName(details, u"Copy response JSON"_qs), Qt::LeftButton);
        // The copied text is the formatted JSON, indented by one space, not the entry's compact
        // bodyText.
        QCOMPARE(QApplication::clipboard()->text(), u"{\n \"ok\": true\n}"_qs);
    }

    void productionNeedsASignedInAdministratorWithLabFeatures_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("lab");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("allowed");
        const int production = int(BuildStageENUM::production);
        QTest::newRow("production, nobody") << production << false << false << false << false;
        QTest::newRow("production, user without lab")
            << production << true << false << false << false;
        // This row and the next two each clear one of the three flags and keep the other two set,
        // so every condition is shown to be necessary by itself.
        QTest::newRow("production, admin without lab")
            << production << true << false << true << false;
        QTest::newRow("production, lab without user")
            << production << false << true << true << false;
        QTest::newRow("production, user with lab, not admin")
            << production << true << true << false << false;
        QTest::newRow("production, admin with lab") << production << true << true << true << true;
        // Outside production the flags don't matter: access is granted with all three cleared.
        QTest::newRow("developer, nobody")
            << int(BuildStageENUM::developer) << false << false << false << true;
        QTest::newRow("beta, nobody")
            << int(BuildStageENUM::beta) << false << false << false << true;
    }
    void productionNeedsASignedInAdministratorWithLabFeatures()
    {
        QFETCH(int, stage);
        QFETCH(bool, signedIn);
        QFETCH(bool, lab);
        QFETCH(bool, admin);
        QFETCH(bool, allowed);
        // Designated initialisers must follow the order in which the struct declares its members,
        // so reordering those members breaks this call.
        QCOMPARE(isDevtoolsAllowed(BuildStageENUM(stage),
                     { .signedIn = signedIn, .labFeatures = lab, .tenantAdmin = admin }),
            allowed);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates has to be included after
// it.
ZADU_TEST(TestDevtoolsDialog)
#include "test_devtools_dialog.moc"
