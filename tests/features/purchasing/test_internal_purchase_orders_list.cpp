// The internal purchase orders list and the create dialog's state holder
// against the demo tenant: the list's query keys from its filter, the
// stores that exclude each other, and a create that sends nothing until
// both stores are chosen.

#include "data/support/money/price.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/purchasing/internal_purchase_orders/create_internal_purchase_order_dialog.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_create_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_orders_page.h"
#include "internal_purchase_orders_test_support.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "painted_list.h"
#include "shell/window_size.h"
#include "test_registry.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/status/global_status_widgets.h"

#include <QLabel>
#include <QScopeGuard>
#include <QUrlQuery>

using namespace testing;

namespace {

using S = InternalPurchaseOrderStatusENUM;
using Keys = QMap<QString, QString>;

// The query keys of the last list request, without the paging keys.
QMap<QString, QString> listQuery(InternalOrdersHarness &h)
{
    const auto lists = h.backend().requests("GET",
        h.demo.path(QStringLiteral(
            "/tenants/demo-tenant/organizations/demo-organization/internal-purchase-orders")));
    QMap<QString, QString> out;
    // With no request made the answer is an empty map, so the comparison fails with a readable
    // difference and last() is not called on an empty list.
    if (lists.isEmpty())
        return out;
    // Every key of the query is returned, pageNumber, pageSize and sortDirection among them, so
    // the expected maps hold these too. Decoding in full makes the commas between the statuses
    // compare as plain text.
    for (const auto &[key, value] : lists.last().query.queryItems(QUrl::FullyDecoded))
        out.insert(key, value);
    return out;
}

} // namespace

// Each test and each data row runs on a harness of its own. The pages are children of the
// harness's window and use its repositories, so a test that makes one deletes it before cleanup
// runs.
class TestInternalPurchaseOrdersList : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<InternalOrdersHarness> h;

private Q_SLOTS:
    void init() { h = std::make_unique<InternalOrdersHarness>(); }
    void cleanup() { h.reset(); }

    void theFilterMakesTheQueryKeys_data()
    {
        // The number picks a case of the switch in the test; 0 has no case and leaves the initial
        // filter. The keys are the whole expected query, so one key too many fails a row just as a
        // missing one does.
        QTest::addColumn<int>("change");
        QTest::addColumn<Keys>("keys");
        const QMap<QString, QString> paging { { "pageNumber", "1" }, { "pageSize", "20" },
            { "sortDirection", "DESC" } };
        // Adds the three paging keys to the keys of a row. The map is taken by value, so the row's
        // own list can be written in place and the result handed straight to the table.
        auto with = [&paging](QMap<QString, QString> more) {
            for (auto it = paging.cbegin(); it != paging.cend(); ++it)
                more.insert(it.key(), it.value());
            return more;
        };
        QTest::newRow("the five open statuses at first")
            << 0
            << with({ { "internalPurchasingOrderStatuses",
                   "NEW,READY_FOR_CONFIRMATION,PREPARING_FOR_SHIPMENT,IN_TRANSIT,ARRIVED" } });
        QTest::newRow("a ticked status goes at the end")
            << 1
            << with({ { "internalPurchasingOrderStatuses",
                   "NEW,READY_FOR_CONFIRMATION,PREPARING_FOR_SHIPMENT,IN_TRANSIT,ARRIVED,"
                   "COMPLETE" } });
        // An empty list of statuses leaves the key out altogether; it is not sent with an empty
        // value.
        QTest::newRow("no status key once all are cleared") << 2 << with({});
        // The receiving store is set to the empty text and must not appear in the query, while the
        // sending store set in the same change does.
        QTest::newRow("a store filter of the empty text is none")
            << 3
            << with({ { "internalPurchasingOrderStatuses",
                          "NEW,READY_FOR_CONFIRMATION,PREPARING_FOR_SHIPMENT,IN_TRANSIT,ARRIVED" },
                   { "sendingStoreUid", "demo-store-bergen" } });
        QTest::newRow("a creation period")
            << 4
            << with({ { "internalPurchasingOrderStatuses",
                          "NEW,READY_FOR_CONFIRMATION,PREPARING_FOR_SHIPMENT,IN_TRANSIT,ARRIVED" },
                   { "internalPurchasingOrderFromDate", "2024-03-01T00:00:00" },
                   { "internalPurchasingOrderToDate", "2024-03-07T23:59:59" } });
    }
    // The cubit is there for its initial filter only. The request is made through the repository,
    // with the filter turned into its arguments by InternalPurchaseOrderListQuery::of, so the test
    // covers that step and the writing of the query together.
    void theFilterMakesTheQueryKeys()
    {
        QFETCH(int, change);
        QFETCH(Keys, keys);
        InternalPurchaseOrdersCubit cubit(
            h->internalPurchases, InternalOrdersHarness::organization());
        auto filter = cubit.state().filter;
        switch (change) {
        case 1:
            filter = filter.copyWith({ .statusFilter = filter.statusFilter.value << S::complete });
            break;
        case 2:
            filter = filter.copyWith({ .statusFilter = QList<S> {} });
            break;
        case 3:
            // Wrapped tells a field that is set, even to an empty value, from one the copy leaves
            // alone. Without it the empty receiving store could not be told from a field that was
            // not given.
            filter = filter.copyWith({ .receivingStoreUid = Wrapped<QString> { QString() },
                .sendingStoreUid = Wrapped<QString> { QStringLiteral("demo-store-bergen") } });
            break;
        case 4: {
            DateRange range;
            range.start = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
            range.end = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 59));
            filter = filter.copyWith({ .dateCreatedRange = Wrapped<DateRange> { range } });
            break;
        }
        default:
            break;
        }
        const auto query = InternalPurchaseOrderListQuery::of(filter);
        await(h->internalPurchases.listInternalPurchaseOrders(query.fromDate, query.statuses,
            query.toDate, InternalOrdersHarness::organization(), 1, query.receivingStoreUid,
            query.sendingStoreUid, DemoTenant::tenant()));
        auto sent = listQuery(*h);
        // The dates as the client writes them; only their day matters here.
        for (const char *key :
            { "internalPurchasingOrderFromDate", "internalPurchasingOrderToDate" }) {
            // The first 19 characters are the date and time to the second, as in
            // 2024-03-01T00:00:00; whatever the client writes behind them is cut off. The check
            // comes first because the index operator would add a missing key with an empty value,
            // and the rows without dates would then fail.
            if (sent.contains(QString::fromLatin1(key)))
                sent[QString::fromLatin1(key)] = sent.value(QString::fromLatin1(key)).left(19);
        }
        QCOMPARE(sent, keys);
    }

    void togglingAStatusAppendsOrRemovesIt()
    {
        InternalPurchaseOrdersCubit cubit(
            h->internalPurchases, InternalOrdersHarness::organization());
        // Arrived is among the statuses ticked at first, so the first call removes it and the
        // second puts it back at the end of the list. The reset then has to bring back a filter
        // equal to the initial one.
        cubit.onStatusFilterToggled(S::arrived);
        QVERIFY(!cubit.state().filter.isStatusFilterActive(S::arrived));
        cubit.onStatusFilterToggled(S::arrived);
        QCOMPARE(cubit.state().filter.statusFilter.value.last(), S::arrived);
        cubit.onFilterReset();
        QCOMPARE(cubit.state().filter, InternalPurchaseOrderFilter::initial());
    }

    void theFirstPageListsTheOpenDemoOrdersNewestFirst()
    {
        InternalPurchaseOrdersCubit cubit(
            h->internalPurchases, InternalOrdersHarness::organization());
        // The test calls the first fetch itself and waits for it. The filter is untouched, so the
        // six numbers are the demo orders in one of the five open statuses.
        await(cubit.onFetchFirstPage());
        QStringList numbers;
        for (const auto &o : cubit.state().result.items)
            numbers << o.internalPurchaseOrderNumber;
        QCOMPARE(numbers, (QStringList { "1006", "1005", "1004", "1003", "1002", "1001" }));
    }

    // The page lists nothing until the organisation's stores are read: a
    // failed read says so and reads them again on "Try again", rather than
    // showing its working indicator for good.
    void aFailedStoreReadIsShownAndTriedAgain()
    {
        // Has to be set before the page is made, since the page reads the stores on its own. It
        // fails one answer only, so the click on the button below meets a working backend.
        h->backend().setOverride("GET", h->demo.path(QStringLiteral("/tenants/demo-tenant/stores")),
            answerWith(500, {}, 1));
        auto *page = new InternalPurchaseOrdersPage(h->internalRepositories(), h->window.get());
        // A failed check returns from the function at once. The guard deletes the page on that way
        // out too, before cleanup takes away the window and the repositories it uses.
        const auto gone = qScopeGuard([page] { delete page; });
        page->resize(h->window->size());
        page->show();
        GlobalErrorWidget *failed = nullptr;
        // The lookup is repeated until the widget is there and visible, as it appears only after
        // the failed answer has come in. The pointer it leaves behind is used by the checks that
        // follow.
        QTRY_VERIFY((failed = page->findChild<GlobalErrorWidget *>(
                         QStringLiteral("internalPurchaseOrdersStoresFailed")))
            && failed->isVisible());
        // There is no list at all while the stores are unread, rather than an empty or hidden one.
        // After the click the test waits for the list first and then for its rows.
        QVERIFY(!page->listView());
        QCOMPARE(failed->buttons().size(), 1);
        QTest::mouseClick(failed->buttons().first(), Qt::LeftButton);
        QTRY_VERIFY(page->listView() && page->listView()->isVisible());
        QTRY_VERIFY(page->cubit()->state().result.items.size() > 0);
    }

    // The list keeps the inset of the purchase orders page beside it: its
    // filter button and rows do not touch the window's edges.
    void theListStandsInThePagesInset()
    {
        auto *page = new InternalPurchaseOrdersPage(h->internalRepositories(), h->window.get());
        const auto gone = qScopeGuard([page] { delete page; });
        page->resize(h->window->size());
        page->show();
        QTRY_VERIFY(page->listView() && page->listView()->isVisible());
        // The list's corner is mapped into the page's coordinates, because its own position counts
        // from its direct parent. With 24 pixels on every side, a page of 1280 by 800 has its list
        // at 24, 24 with a size of 1232 by 752.
        const QRect list(page->listView()->mapTo(page, QPoint(0, 0)), page->listView()->size());
        QTRY_COMPARE(list, page->rect().adjusted(24, 24, -24, -24));
    }

    // The header titles what the rows show beneath them: the creation time
    // at the right of the "Created by" cells has its own title there; the
    // total cost is shown as the other lists' amounts are.
    void theHeaderTitlesEveryPartOfTheRows()
    {
        auto *page = new InternalPurchaseOrdersPage(h->internalRepositories(), h->window.get());
        const auto gone = qScopeGuard([page] { delete page; });
        page->resize(1280, 800);
        page->show();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(page)) && painted::rowCount(list) > 0);
        GlobalListItem *row = list->rowWidget(0);
        QVERIFY(row);
        // Header and rows lie in different parents, so their positions cannot be compared as they
        // are. This climbs to the ListBodyColumns around a widget and gives its place there, which
        // makes a title and a cell of the same column comparable. A widget outside any such
        // columns gives an empty rectangle.
        const auto inColumns = [](const QWidget *widget) {
            const QWidget *columns = widget;
            while (columns && !qobject_cast<const ListBodyColumns *>(columns))
                columns = columns->parentWidget();
            return columns ? QRect(widget->mapTo(columns, QPoint()), widget->size()) : QRect();
        };
        // Finds a title by its exact text in the current language, and only among the visible
        // ones, so a hidden paragraph with the same text is passed over.
        const auto titled = [page](const QString &text) -> QWidget * {
            for (auto *title : page->findChildren<RichTextParagraph *>()) {
                if (title->isVisible() && title->text() == text)
                    return title;
            }
            return nullptr;
        };
        // The header is laid out once the page has its rows: on a loaded
        // machine that comes after the first row is painted.
        QWidget *dateTitle = nullptr;
        QTRY_VERIFY((dateTitle = titled(t().dateCreated())));
        // Formatted from the first order's data, so it matches the text in the first row, which is
        // the row looked at here.
        const QString created
            = formatDateTime(page->cubit()->state().result.items.first().createdAt);
        QWidget *date = nullptr;
        // The date may be drawn by a plain label or by a rich text paragraph, so both kinds are
        // searched for the same text. If neither has it, the check after the loops stops the test.
        for (auto *label : row->findChildren<QLabel *>()) {
            if (label->text() == created)
                date = label;
        }
        for (auto *paragraph : row->findChildren<RichTextParagraph *>()) {
            if (paragraph->text() == created)
                date = paragraph;
        }
        QVERIFY(date);
        // Over the date's own place, at the right of the column.
        const QRect titleAt = inColumns(dateTitle);
        const QRect dateAt = inColumns(date);
        // Two spans overlap when each starts before the other ends: a title at 300 to 380 and a
        // date at 320 to 400 do. The third condition keeps the title clear of "Created by", so it
        // stands beside that title and not on top of it.
        QVERIFY2(titleAt.left() < dateAt.right() && dateAt.left() < titleAt.right()
                && titleAt.left() > inColumns(titled(t().createdBy())).right(),
            qPrintable(QStringLiteral("title %1-%2, date %3-%4")
                           .arg(titleAt.left())
                           .arg(titleAt.right())
                           .arg(dateAt.left())
                           .arg(dateAt.right())));
        auto *amount = row->findChild<GlobalAmountTextWidget *>();
        QVERIFY(amount);
        QCOMPARE(amount->text(),
            toPrice(page->cubit()->state().result.items.first().totalCost()).displayable());
        // Its text ends at the right of its column, as the other lists' amounts.
        auto *amountText = amount->findChild<RichTextParagraph *>();
        QVERIFY(amountText && amount->parentWidget());
        // The end is reckoned from the width the text needs, not from the width of its widget,
        // which may be wider than the text.
        const int textEnd = inColumns(amountText).left() + amountText->sizeHint().width();
        // QRect::right() is the last pixel inside, so one is added to get the edge: a column at
        // 100 that is 80 wide has right() 179 and ends at 180. Two pixels of difference are
        // allowed for.
        const int columnEnd = inColumns(amount->parentWidget()).right() + 1;
        QVERIFY2(std::abs(textEnd - columnEnd) <= 2,
            qPrintable(
                QStringLiteral("amount ends at %1, its column at %2").arg(textEnd).arg(columnEnd)));
    }

    // The total cost's column is as wide as its title in each language
    // ("Kokonaiskustannus"), in the header and the rows alike, in a window
    // of the application's smallest size.
    void theTotalCostTitleShowsWhole_data()
    {
        QTest::addColumn<QString>("language");
        // The language code is the row's name as well, so a failure says at once which translation
        // did not fit.
        for (const char *language : { "da", "de", "en", "fi", "nb", "nn", "sv" })
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void theTotalCostTitleShowsWhole()
    {
        QFETCH(QString, language);
        Localization::instance().setLanguageCode(language);
        // The language is set on one shared instance. It goes back to "nb" on every way out, a
        // failed check included, so that the following tests do not run in the language of this
        // row.
        const auto norwegian
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("nb")); });
        auto *page = new InternalPurchaseOrdersPage(h->internalRepositories(), h->window.get());
        const auto gone = qScopeGuard([page] { delete page; });
        page->resize(kMinimumWindowSize);
        page->show();
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(page)) && painted::rowCount(list) > 0);
        GlobalListItem *row = list->rowWidget(0);
        QVERIFY(row);
        RichTextParagraph *title = nullptr;
        // The search runs again on each try, and a title counts only once it has a width. Before
        // the header is laid out there would be nothing to measure, and the check for a cut text
        // would say nothing about the finished page.
        QTRY_VERIFY([&] {
            for (auto *paragraph : page->findChildren<RichTextParagraph *>()) {
                if (paragraph->isVisible() && paragraph->text() == t().totalCost())
                    title = paragraph;
            }
            return title && title->width() > 0;
        }());
        QVERIFY2(!title->isCut(),
            qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                           .arg(title->text())
                           .arg(title->sizeHint().width())
                           .arg(title->width())));
        auto *amount = row->findChild<GlobalAmountTextWidget *>();
        QVERIFY(amount && amount->parentWidget() && title->parentWidget());
        // The columns' cells: the title's over the amounts'.
        QCOMPARE(amount->parentWidget()->width(), title->parentWidget()->width());
    }

    void theStoresExcludeEachOther()
    {
        // The last argument is the store of the device. It is not offered as a choice of either
        // side here, but goes out with the order as the store that creates it.
        InternalPurchaseOrderCreateCubit cubit(h->stores, h->internalPurchases,
            InternalOrdersHarness::organization(), DemoTenant::tenant(), DemoTenant::store());
        await(cubit.onInit());
        const QList<Store> stores = *cubit.state().availableStores.data;
        QCOMPARE(stores.size(), 3);
        // A store chosen as sender becomes unavailable as receiver, and the other way round.
        // Nothing is barred on the sending side until a receiver is chosen, which is why that list
        // is still empty here.
        cubit.onFromStoreChanged(stores.at(1));
        QCOMPARE(cubit.state().unavailableToStoreUids(), QList<QString> { stores.at(1).storeUid });
        QVERIFY(cubit.state().unavailableFromStoreUids().isEmpty());
        cubit.onToStoreChanged(stores.at(2));
        QCOMPARE(
            cubit.state().unavailableFromStoreUids(), QList<QString> { stores.at(2).storeUid });
        await(cubit.onSubmitted());
        QVERIFY(cubit.state().createInternalPurchaseOrder.isComplete());
        const auto created = h->sent("POST", QStringLiteral("/internal-purchase-orders"));
        QCOMPARE(created.size(), 1);
        const QJsonObject body = InternalOrdersHarness::bodyOf(created.first());
        QCOMPARE(body.value(u"sendingStoreUid").toString(), stores.at(1).storeUid);
        QCOMPARE(body.value(u"receivingStoreUid").toString(), stores.at(2).storeUid);
        // The device's store creates, though it is neither of the two.
        QCOMPARE(body.value(u"creatingStoreUid").toString(), DemoTenant::store());
        // A new order goes out with its stores only; these keys are left out and not sent empty.
        QVERIFY(!body.contains(u"items") && !body.contains(u"status") && !body.contains(u"note"));
    }

    // Before the mend one store alone was sent and refused with the generic text.
    void oneStoreAloneSendsNothingAndMarksTheOther()
    {
        auto *dialog
            = new CreateInternalPurchaseOrderDialog(h->internalRepositories(), h->window.get());
        // The stores have to be loaded before the list is read through its pointer further down.
        // Waiting here also makes sure the dialog opens with its choices in place.
        await(dialog->cubit()->onInit());
        // open() returns at once, unlike exec(), which would hold the test until somebody closed
        // the dialog.
        dialog->QDialog::open();
        const QList<Store> stores = *dialog->cubit()->state().availableStores.data;
        dialog->cubit()->onFromStoreChanged(stores.first());
        // The missing store is found before anything is sent, so the error can be read right after
        // the call, without waiting, and the request log stays empty.
        dialog->submit();
        QVERIFY(dialog->toDropdown()->shownError().has_value());
        QCOMPARE(*dialog->toDropdown()->shownError(), t().fieldIsRequired());
        QVERIFY(h->sent("POST", QStringLiteral("/internal-purchase-orders")).isEmpty());
        dialog->closeWithoutResult();
        // The dialog is deleted once control is back in the event loop and not in the middle of
        // its own closing. Its parent is the harness's window.
        dialog->deleteLater();
    }
};

// As the class is declared in this source file, its moc output is included beneath, after the
// whole class.
ZADU_TEST(TestInternalPurchaseOrdersList)
#include "test_internal_purchase_orders_list.moc"
