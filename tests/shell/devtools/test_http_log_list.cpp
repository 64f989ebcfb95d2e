// The request log's painted list inside the real log dialog: a row opens
// by its keys and by a press, the copy icon and Ctrl+C copy its URL, Esc
// still closes the dialog from the list, the painted card shows what the
// widget card shows in both layouts and paints its status chip in its
// colours in both looks, and a whole day's log opens newest first and
// reaches its oldest row by End.

#include "api/http/request_data.h"
#include "fixed_clock.h"
#include "shell/devtools/devtools_cubit.h"
#include "shell/devtools/devtools_dialog.h"
#include "shell/devtools/http_log_list.h"
#include "test_registry.h"
#include "ui/display/rich_text_drawing.h"
#include "ui/display/state_colors.h"
#include "ui/theme/app_theme.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>

namespace {

const QString kListBase = u"https://api.example.net/v2"_qs;
const QDateTime kListTen(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// A dialog stops counting as soon as it is hidden, even if it is deleted later. The waits for a
// closed dialog below depend on that.
template <class T> QList<T *> shownTopLevels()
{
    QList<T *> out;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *widget = qobject_cast<T *>(top); widget && widget->isVisible())
            out << widget;
    }
    return out;
}

// This finds widgets only. The list paints its rows, so the tests reach a row through the list's
// model and cardRect instead.
QWidget *namedIn(QWidget *root, const QString &name)
{
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (child->accessibleName() == name && child->isVisibleTo(root))
            return child;
    }
    return nullptr;
}

// The request always starts 40 ms before the answer. With an empty summary the operation stays
// unset, which gives a card without a summary part.
HTTPResponseLogEntry listEntry(int status, const QString &path, const QString &summary = {})
{
    HTTPResponseLogEntry out;
    out.url = kListBase + path;
    out.statusCode = status;
    out.method = Method::GET;
    out.bodyText = R"({"ok":true})";
    out.timestamp = kListTen;
    out.request
        = HTTPRequestLogEntry { Method::GET, QUrl(out.url), {}, "{}", kListTen.addMSecs(-40) };
    if (!summary.isEmpty())
        out.operation = ApiSpecOperationDetails { path, u"GET"_qs, summary };
    return out;
}

// The painted card and the widget card may list their texts in different orders. Sorting removes
// the order but keeps duplicates, so a text shown twice on one side only still fails the
// comparison.
QStringList sortedTexts(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

// The tests drive the painted list with keys and presses at positions it reports itself, and
// compare its layout with the widget card. Store, clock and theme are shared by the process, so
// cleanup has to put them back.
class TestHTTPLogList : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    std::unique_ptr<ScopedFixedClock> clock;

    void record(int minute, const QString &path, int status = 200)
    {
        // The clock is moved first because the store takes the entry's timestamp from it. The rows
        // are ordered by that time, so the highest minute becomes row 0.
        clock->set(kListTen.addSecs(minute * 60));
        ResponseData data;
        data.method = Method::GET;
        data.url = kListBase + path;
        data.statusCode = status;
        data.body = u"{\"ok\":true}"_qs;
        HTTPLogRepository::instance().addResponse(data);
    }

    // The log dialog over the window, its list found by name and focused.
    HTTPLogListView *openList()
    {
        auto running = openDevtoolsDialog(window.get());
        Q_UNUSED(running);
        const auto dialogs = shownTopLevels<DevtoolsDialog>();
        if (dialogs.size() != 1 || !QTest::qWaitForWindowActive(dialogs.first()))
            return nullptr;
        auto *list = qobject_cast<HTTPLogListView *>(namedIn(dialogs.first(), u"Requests"_qs));
        if (!list)
            return nullptr;
        // The dialog hands the focus to its search field, so the list has to be given it
        // explicitly. Null is returned if it doesn't arrive, and callers check for that.
        list->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([list] { return list->hasFocus(); }) ? list : nullptr;
    }

    HTTPLogItemOpenDialog *waitForDetails()
    {
        HTTPLogItemOpenDialog *found = nullptr;
        // The details may appear some time after the key or press, hence the polling. The pointer
        // is set again on each poll, so two open details dialogs count as not found.
        const bool shown = QTest::qWaitFor([&found] {
            const auto dialogs = shownTopLevels<HTTPLogItemOpenDialog>();
            found = dialogs.size() == 1 ? dialogs.first() : nullptr;
            return found != nullptr;
        });
        return shown ? found : nullptr;
    }

private Q_SLOTS:
    void init()
    {
        HTTPLogRepository::instance().resetForTesting();
        // The clock is fixed before anything is recorded or opened, and released in cleanup only
        // after the dialogs and the window are gone.
        clock = std::make_unique<ScopedFixedClock>(kListTen);
        window = std::make_unique<QWidget>();
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        for (auto *dialog : shownTopLevels<GlobalDialog>())
            dialog->closeWithoutResult();
        QCoreApplication::processEvents();
        window.reset();
        clock.reset();
        // The chip colour test may leave the partner look active. Restoring it here works even
        // when that test stops early, so later tests start from the default look.
        ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
        HTTPLogRepository::instance().resetForTesting();
    }

    void aRowOpensAndEscapeReturns_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
        // Key 0 is the marker for using the mouse instead of a key.
        QTest::newRow("a press on the card") << 0;
    }
    // The second newest row is opened; Esc closes the details, and Esc
    // from the list closes the log dialog.
    void aRowOpensAndEscapeReturns()
    {
        QFETCH(int, key);
        record(0, u"/a"_qs);
        record(1, u"/b"_qs);
        record(2, u"/c"_qs);
        // The pointer turns null if the list is deleted. The wait after Esc can then end and fail
        // cleanly instead of touching a dead list.
        QPointer<HTTPLogListView> list = openList();
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 3);
        // Home goes to row 0, "/c" at 10:02, and Down to row 1, "/b" at 10:01. The keys therefore
        // have to open "/b".
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex().row(), 1);
        if (key != 0) {
            QTest::keyClick(list, Qt::Key(key));
        } else {
            // The press lands on row 2, "/a", while row 1 is current, so it must open the row
            // under the pointer and not the current one. The card has to lie inside the viewport
            // or the press would miss it.
            const QRect card = list->cardRect(2);
            QVERIFY(list->viewport()->rect().contains(card));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, card.center());
        }
        auto *details = waitForDetails();
        QVERIFY(details);
        QVERIFY(QTest::qWaitForWindowActive(details));
        // The Esc below is sent to the focus widget. Until the focus is inside the details, that
        // key could reach another window.
        QVERIFY(QTest::qWaitFor(
            [details] { return details->isAncestorOf(QApplication::focusWidget()); }));
        auto *card = details->findChild<HTTPLogItemDetailsWidget *>();
        QVERIFY(card);
        QCOMPARE(QUrl(card->item().entry.url).path(), key != 0 ? u"/v2/b"_qs : u"/v2/a"_qs);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([] { return shownTopLevels<HTTPLogItemOpenDialog>().isEmpty(); }));
        // Closing the details has to give the focus back to the list, so that the next Esc is
        // handled from there. A deleted list ends the wait as well, and the check after it reports
        // that.
        QVERIFY(QTest::qWaitFor([list] { return !list || list->hasFocus(); }));
        QVERIFY(list);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([] { return shownTopLevels<DevtoolsDialog>().isEmpty(); }));
    }

    // The icon copies the URL as recorded and opens nothing; Ctrl+C copies
    // the current row's.
    void theCopyIconAndCtrlCCopyTheUrl()
    {
        record(0, u"/orders?page=1"_qs);
        // Recorded a minute later, this becomes row 0 and the "/orders" answer row 1.
        record(1, u"/customers/c%201"_qs);
        HTTPLogListView *list = openList();
        QVERIFY(list);
        // Emptied first, so that text left by an earlier copy can't satisfy the comparisons.
        QApplication::clipboard()->clear();
        const QRect icon = list->copyUrlRect(1);
        QVERIFY(list->cardRect(1).contains(icon));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, icon.center());
        QCOMPARE(QApplication::clipboard()->text(), kListBase + u"/orders?page=1"_qs);
        // The press on the icon also makes its row current, which is why one Up is enough to reach
        // row 0.
        QCOMPARE(list->currentIndex().row(), 1);

        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        // The URL as the log holds it, masked and decoded.
        QCOMPARE(QApplication::clipboard()->text(), list->logModel().item(0).entry.url);
        QCOMPARE(QApplication::clipboard()->text(), kListBase + u"/customers/c 1"_qs);
        // Both done: nothing was opened on the way.
        QVERIFY(shownTopLevels<HTTPLogItemOpenDialog>().isEmpty());
    }

    void aPaintedCardShowsWhatTheWidgetCardShows_data()
    {
        QTest::addColumn<int>("width");
        // A count of 0 stands for an item that isn't grouped, as opposed to a group of one.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("summary");
        QTest::newRow("wide, one answer") << 1200 << 0 << QString();
        QTest::newRow("wide, with a summary") << 1200 << 0 << u"List orders"_qs;
        QTest::newRow("wide, a group of one") << 1200 << 1 << QString();
        QTest::newRow("wide, a group of three") << 1200 << 3 << u"List orders"_qs;
        QTest::newRow("narrow, a group of three") << 800 << 3 << u"List orders"_qs;
        QTest::newRow("narrow, one answer") << 640 << 0 << QString();
    }
    // The same texts, and each part in the card, apart from the others:
    // in the wide layout the URL between the copy icon and the time block,
    // in the narrow one under the first line.
    void aPaintedCardShowsWhatTheWidgetCardShows()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QString, summary);
        const HTTPResponseLogEntry entry = listEntry(
            404, u"/tenants/t1/stores/s1/orders?page=2&pageSize=50&state=OPEN"_qs, summary);
        const HTTPResponseLogItem item = count > 0 ? HTTPResponseLogItem::makeGrouped(count, entry)
                                                   : HTTPResponseLogItem(entry);
        HTTPLogItemDetailsWidget widget(item);
        widget.resize(width, 120);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // A width equal to the limit already counts as wide.
        const bool wide = width >= HTTPLogRowLayout::kWideLayoutWidth;
        QCOMPARE(widget.isWideLayout(), wide);
        QCOMPARE(sortedTexts(HTTPLogRowLayout::shownTexts(item, wide)),
            sortedTexts(widget.shownTexts()));

        // The rectangle supplies position and width; its height of 0 is ignored and the needed
        // height comes out in laid.height. Starting at 40 shows that the parts are placed relative
        // to the given top.
        const HTTPLogRowLayout laid = HTTPLogRowLayout::of(item, QRect(0, 40, width, 0));
        QCOMPARE(laid.wide, wide);
        QCOMPARE(laid.card.top(), 40);
        // The row is taller than its card by the gap, which keeps neighbouring cards apart.
        QCOMPARE(laid.height, laid.card.height() + HTTPLogRowLayout::kGap);
        // These four parts are present in every layout. The others have an empty rectangle when
        // not shown, and are added only if they take up space.
        QList<QRect> parts { laid.method, laid.status, laid.copyUrl, laid.uri };
        for (const QRect &part : { laid.summary, laid.count, laid.ago, laid.duration, laid.times })
            if (!part.isEmpty())
                parts << part;
        QCOMPARE(!laid.summary.isEmpty(), !summary.isEmpty());
        // The count replaces the times in a wide group of several. At width 1200 a count of 3
        // shows the count and no times; at 800 the same item shows the times and no count.
        QCOMPARE(!laid.count.isEmpty(), wide && count > 1);
        QCOMPARE(!laid.times.isEmpty(), !wide || count < 2);
        // Each pair is compared once, and a failure message gives the indexes of the parts that
        // overlap.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QVERIFY2(laid.card.contains(parts[i]), qPrintable(QString::number(i)));
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i].intersects(parts[j]),
                    qPrintable(QString::number(i) + u' ' + QString::number(j)));
        }
        QVERIFY(laid.uri.height() > 0);
        if (wide) {
            QVERIFY(laid.uri.left() > laid.copyUrl.right());
            // The right-hand block is the count when there is one, otherwise the age and the times
            // taken together.
            const QRect block = laid.count.isEmpty() ? laid.ago.united(laid.times) : laid.count;
            QVERIFY(laid.uri.right() < block.left());
        } else {
            QVERIFY(laid.uri.top() > laid.method.bottom());
            QVERIFY(laid.uri.top() > laid.times.bottom());
        }
    }

    void theUrlGetsTheLinesItNeeds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("width");
        const QString longPath = u"/tenants/t-1042/stores/s-7/orders/ord-20261220-000123/items"_qs
                                 u"?expand=lines&expand=payments&state=OPEN&pageSize=50"_qs;
        for (const int width : { 1200, 1000, 800, 640 }) {
            const QByteArray at = QByteArray::number(width);
            QTest::newRow("short, " + at) << u"/device"_qs << width;
            QTest::newRow("long, " + at) << longPath << width;
            // Escapes shrink when decoded: %C3%A6 is six characters but one letter on screen.
            // Counting lines from the raw URL would reserve too much height.
            QTest::newRow("decoded, " + at)
                << u"/customers/Kari%20Nordmann%20bl%C3%A5b%C3%A6r/orders?q=%C3%A6%C3%B8%C3%A5"_qs
                << width;
            // The run of letters grows with the width, 85 at 1200 and 45 at 640, so the text keeps
            // about the same length relative to its line.
            QTest::newRow("just over a line, " + at) << u"/tenants/t1/stores/s1/orders/o1/items/"_qs
                    + QString(width / 14, u'w') << width;
        }
    }
    // The card's height gives the URL as many lines as its drawing takes
    // at that width, up to the two it shows: never one that cuts a URL
    // which two would show whole.
    void theUrlGetsTheLinesItNeeds()
    {
        QFETCH(QString, path);
        QFETCH(int, width);
        const HTTPResponseLogItem item(listEntry(200, path, u"Get an order"_qs));
        const HTTPLogRowLayout laid = HTTPLogRowLayout::of(item, QRect(0, 0, width, 0));
        RichTextBuilder whole = uriRichTextBuilder(QUrl(item.entry.url));
        // The line limit is lifted to measure the full height of the text. The copy limited to one
        // line gives the height of a single line to compare with.
        whole.maxLines = std::nullopt;
        // Measured at the width the layout left for the URL, not the card's width, since the other
        // parts take their share first.
        const int needed = RichTextDrawing::of(whole).heightForWidth(laid.uri.width());
        RichTextBuilder one = whole;
        one.maxLines = 1;
        const int line = RichTextDrawing::of(one).heightForWidth(laid.uri.width());
        if (needed <= line) {
            QCOMPARE(laid.uriLines, 1);
        } else {
            QCOMPARE(laid.uriLines, 2);
        }
        QVERIFY(laid.uri.height() >= std::min(needed, 2 * line));
    }

    void theStatusChipIsPaintedInItsColours_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("status");
        // The four statuses cover the four colour pairs: 200 success, 302 notice, 404 error, 101
        // neutral. Each is painted in both looks.
        for (const auto &[look, name] : { std::pair { DizevaThemeSetting::zaduDefault, "default" },
                 std::pair { DizevaThemeSetting::vorozorAzovavi, "partner" } }) {
            for (const int status : { 200, 302, 404, 101 })
                QTest::addRow("%s, %d", name, status) << int(look) << status;
        }
    }
    void theStatusChipIsPaintedInItsColours()
    {
        QFETCH(int, look);
        QFETCH(int, status);
        // The look is set before the dialog opens, so the list is built and painted with it from
        // the start.
        ThemeController::instance().setSetting(DizevaThemeSetting(look));
        record(0, u"/orders"_qs, status);
        HTTPLogListView *list = openList();
        QVERIFY(list);
        // The chip's place is computed from the row's rectangle in the viewport, so it can be
        // looked up directly in this picture of the viewport.
        const QImage shot = list->viewport()->grab().toImage();
        const QRect laid = HTTPLogRowLayout::of(
            list->logModel().item(0), list->visualRect(list->logModel().index(0)))
                               .status;
        // Inside the chip's padding, clear of its text.
        const QColor painted = shot.pixelColor(laid.left() + 2, laid.center().y());
        QCOMPARE(painted.rgb(), httpStatusChipColors(status).background.rgb());
        // A second sample, near the card's left edge at the same height, has to show the plain
        // surface. A chip colour spread over the whole card would fail here.
        const QColor surface = shot.pixelColor(list->cardRect(0).left() + 6, laid.center().y());
        QCOMPARE(surface.rgb(), themeColors().surface.rgb());
    }

    // The log at its bound: every row is in the list, the newest first and
    // read aloud by its name, and End reaches the oldest.
    void aWholeDaysLogOpensNewestFirst()
    {
        auto &store = HTTPLogRepository::instance();
        const int total = int(HTTPLogRepository::kMaxEntries);
        // Exactly as many answers as the log holds, two seconds apart, so none is pushed out and
        // no two share a timestamp. The answer numbered 0 must end up in the last row.
        for (int i = 0; i < total; ++i) {
            clock->set(kListTen.addMSecs(qint64(i) * 2000));
            ResponseData data;
            data.method = Method::POST;
            data.url = kListBase + u"/orders/o-"_qs + QString::number(i);
            data.statusCode = 200;
            data.body = u"{\"orderUid\":\"o-"_qs + QString::number(i) + u"\"}"_qs;
            store.addResponse(data);
        }
        HTTPLogListView *list = openList();
        QVERIFY(list);
        QCOMPARE(list->rowCount(), total);
        // The rows may not be laid out yet when the list gets the focus, so this waits until a
        // point near the top hits one.
        QVERIFY(QTest::qWaitFor([list] { return list->indexAt(QPoint(10, 10)).isValid(); }));
        const QModelIndex top = list->indexAt(QPoint(10, 10));
        QCOMPARE(top.row(), 0);
        const QString newest = u"POST 200 /v2/orders/o-"_qs + QString::number(total - 1);
        QCOMPARE(top.data(Qt::AccessibleTextRole).toString(), newest);
        // The row's name is also checked through the accessibility interface, because the painted
        // rows have no widgets of their own to carry it.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(list);
        QVERIFY(access);
        QCOMPARE(access->text(QAccessible::Name), u"Requests"_qs);
        QVERIFY(access->childCount() > 0);
        QCOMPARE(access->child(0)->text(QAccessible::Name), newest);

        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex().row(), total - 1);
        // Scrolling may finish after the current row has changed. It is enough that part of the
        // oldest card is inside the viewport.
        QVERIFY(QTest::qWaitFor([list] {
            return list->viewport()->rect().intersects(list->cardRect(list->rowCount() - 1));
        }));
        QCOMPARE(list->currentIndex().data(Qt::AccessibleTextRole).toString(),
            u"POST 200 /v2/orders/o-0"_qs);
    }
};

ZADU_TEST(TestHTTPLogList)
#include "test_http_log_list.moc"
