// The purchase-order search against the demo tenant: the body each preset
// sends as the stand-in received it, the store column, Enter in the search
// field opening an exact match, a row the caller refuses, and the
// receivement page's filter reset.

#include "data/support/money/price.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/purchasing/pages/purchase_orders_page.h"
#include "features/purchasing/search/purchase_order_search_cubit.h"
#include "features/purchasing/search/purchase_order_search_filter_dialog.h"
#include "features/purchasing/search/purchase_order_search_view.h"
#include "painted_list.h"
#include "purchasing_test_support.h"
#include "test_registry.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QJsonArray>
#include <QLayout>
#include <QLineEdit>
#include <QUrlQuery>

using namespace testing;

namespace {

// Only the uid is filled in. That is enough for the product preset, whose expected body names the
// product through productUids alone.
Product searchProduct(const QString &uid)
{
    Product p;
    p.productUid = uid;
    return p;
}

// Maps a data row's name to the filter it tests, because eachPresetSendsItsRequest passes QTest's
// current data tag as the key. The row names and the names compared here must therefore stay in
// step. A name that none of the four branches matches gets the last filter, which is how the row
// "supplier and confirmed" is served.
PurchaseOrderSearchFilter presetNamed(const QString &name)
{
    if (name == u"purchase")
        return PurchaseOrderSearchFilter::purchase();
    if (name == u"receivement")
        return PurchaseOrderSearchFilter::receivement();
    if (name == u"product")
        return PurchaseOrderSearchFilter::forProduct(
            searchProduct(QStringLiteral("demo-product-lamp")));
    if (name == u"rma")
        return PurchaseOrderSearchFilter::rma();
    // The receivement preset narrowed by two criteria. The statuses and the store are not
    // mentioned, so copyWith carries them over, and the row's expected body still lists them.
    Supplier nordic;
    nordic.supplierUid = QStringLiteral("demo-supplier-nordic");
    return PurchaseOrderSearchFilter::receivement().copyWith(
        { .supplier = Wrapped<Supplier> { nordic },
            .hasConfirmedReceivements = Wrapped<bool> { true } });
}

// Element order matters here: QJsonArray compares position by position, so the order in which a
// row lists its statuses is part of what is expected.
QJsonArray jsonTexts(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

// Keeps the order of the result, so comparing the numbers checks the sorting as well as which
// orders were found.
QStringList numbersOf(const QList<PurchaseOrder> &orders)
{
    QStringList out;
    for (const auto &o : orders)
        out << o.purchaseNumber;
    return out;
}

} // namespace

// Some tests drive the search cubit alone and read its state and the recorded requests. The others
// put a view or page in the harness window, wait for the cubit to report success, and then read
// rows or send real keys and clicks. State and widgets do not change in the same instant, so most
// checks on widgets are retried or come after a wait.
class TestPurchaseOrderSearch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;

    // The view gets the harness window as its parent and is deleted with it, so callers keep a
    // plain pointer and must not delete it. It is shown at once because isVisible() is true only
    // for widgets whose ancestors are shown too.
    PurchaseOrderSearchView *viewOf(PurchaseOrderSearchView::Args args)
    {
        auto *view
            = new PurchaseOrderSearchView(h->repositories(), std::move(args), h->window.get());
        view->resize(1300, 800);
        view->show();
        return view;
    }

private Q_SLOTS:
    // QTest runs this before every data row, not just once per test function. Each row thus starts
    // with no recorded searches, which the exact request counts and the index into searches()
    // below depend on.
    void init() { h = std::make_unique<PurchasingHarness>(); }
    // Destroys the harness before the next init() builds another. Without this, the assignment in
    // init() would construct the new harness while the old one was still alive.
    void cleanup() { h.reset(); }

    // Each row holds the complete request body and the order numbers expected back, in order. The
    // row's name also selects the filter through presetNamed.
    void eachPresetSendsItsRequest_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QStringList>("numbers");
        const QJsonObject organisation { { "organizationUids",
            jsonTexts({ "demo-organization" }) } };
        // Completes a row with the fields all the bodies share. The object is taken by value, so
        // one row's additions do not reach another. Because whole objects are compared later, a
        // key missing from the row, such as supplierUid under "purchase", must also be missing
        // from the request.
        auto body = [&organisation](QJsonObject fields) {
            for (auto it = organisation.begin(); it != organisation.end(); ++it)
                fields.insert(it.key(), it.value());
            fields.insert("query", "");
            // insert() replaces an existing value, so without this check the "product" row would
            // lose its demo-product-lamp and expect an empty array like the others.
            if (!fields.contains("productUids"))
                fields.insert("productUids", QJsonArray());
            return fields;
        };
        QTest::newRow("purchase") << body({ { "storeUids", jsonTexts({ "demo-store" }) },
            { "orderStatuses", jsonTexts({ "NEW" }) } })
                                  << QStringList { "7001", "6101", "6105" };
        // 6110 and 6111 hold the demo's customer reservations, 6120 is the
        // goods receipt demo's order.
        QTest::newRow("receivement") << body({ { "storeUids", jsonTexts({ "demo-store" }) },
            { "orderStatuses", jsonTexts({ "SENT_TO_SUPPLIER", "PARTIALLY_RECEIVED" }) } })
                                     << QStringList { "6120", "6110", "6111", "6102", "6103" };
        // Same store as the two rows above, with their statuses plus IN_TRANSIT, so only the
        // product can remove orders. Of the three new orders 7001, 6101 and 6105 only 6101
        // remains, while all five receivement orders stay.
        QTest::newRow("product") << body({ { "storeUids", jsonTexts({ "demo-store" }) },
            { "orderStatuses",
                jsonTexts({ "IN_TRANSIT", "PARTIALLY_RECEIVED", "NEW", "SENT_TO_SUPPLIER" }) },
            { "productUids", jsonTexts({ "demo-product-lamp" }) } })
                                 << QStringList { "6120", "6101", "6110", "6111", "6102", "6103" };
        // An empty storeUids array is still sent, and means no restriction to a store. 6110 and
        // 6103 also appear under "receivement"; PARTIALLY_RECEIVED is the one status both rows ask
        // for, so that is what those two orders have.
        QTest::newRow("rma") << body({ { "storeUids", QJsonArray() },
            { "orderStatuses", jsonTexts({ "PARTIALLY_RECEIVED", "RECEIVED", "CLOSED" }) } })
                             << QStringList { "6110", "6103", "6104", "6107" };
        // The supplier and the confirmed flag are added to the receivement criteria and cut its
        // five orders down to 6120 and 6103.
        QTest::newRow("supplier and confirmed") << body(
            { { "storeUids", jsonTexts({ "demo-store" }) },
                { "orderStatuses", jsonTexts({ "SENT_TO_SUPPLIER", "PARTIALLY_RECEIVED" }) },
                { "supplierUid", "demo-supplier-nordic" }, { "hasConfirmedReceivements", true } })
                                                << QStringList { "6120", "6103" };
    }
    void eachPresetSendsItsRequest()
    {
        QFETCH(QJsonObject, body);
        QFETCH(QStringList, numbers);
        // No view is involved: the cubit is built on the preset and asked for its first page
        // directly, so the single request counted below can only come from that call.
        PurchaseOrderInfinitePaginationSearchCubit cubit(
            presetNamed(QString::fromLatin1(QTest::currentDataTag())), h->purchases);
        await(cubit.onFetchFirstPage());
        const auto sent = h->searches();
        QCOMPARE(sent.size(), 1);
        // The criteria travel in the body, while sorting and paging travel in the query string, so
        // the two are checked separately.
        QCOMPARE(PurchasingHarness::bodyOf(sent.first()), body);
        const QUrlQuery query(sent.first().query);
        QCOMPARE(query.queryItemValue("sortBy"), QStringLiteral("createdAt"));
        QCOMPARE(query.queryItemValue("sortDirection"), QStringLiteral("DESC"));
        QCOMPARE(query.queryItemValue("pageSize"), QStringLiteral("20"));
        QCOMPARE(query.queryItemValue("pageNumber"), QStringLiteral("1"));
        // Newest first, as the backend orders them.
        QCOMPARE(numbersOf(cubit.state().result.items), numbers);
    }

    // Applies one change after another without waiting for a search in between. Each change has to
    // build on the filter left by the one before it, or an earlier criterion would be gone at the
    // end.
    void togglingKeepsTheOtherCriteria()
    {
        PurchaseOrderInfinitePaginationSearchCubit cubit(
            PurchaseOrderSearchFilter::receivement(), h->purchases);
        Supplier nordic;
        nordic.supplierUid = QStringLiteral("demo-supplier-nordic");
        cubit.onSupplierChanged(nordic);
        cubit.onProductChanged(searchProduct(QStringLiteral("demo-product-lamp")));
        cubit.onCreatedAtChanged(DateRange::today());
        cubit.onHasConfirmedReceivementsChanged(false);
        // The preset starts with sentToSupplier and partiallyReceived. The first toggle removes
        // sentToSupplier, the second appends received, which leaves partiallyReceived, received in
        // that order.
        cubit.onStatusFilterToggled(PurchaseOrderStatusENUM::sentToSupplier);
        cubit.onStatusFilterToggled(PurchaseOrderStatusENUM::received);
        const auto &f = cubit.state().filter;
        QCOMPARE(f.status.value,
            (QList {
                PurchaseOrderStatusENUM::partiallyReceived, PurchaseOrderStatusENUM::received }));
        QCOMPARE(f.supplier.value.value->supplierUid, QStringLiteral("demo-supplier-nordic"));
        QCOMPARE(f.product.value.value->productUid, QStringLiteral("demo-product-lamp"));
        QVERIFY(f.createdAt.value.value.has_value());
        // An explicit false is a criterion of its own, distinct from an empty optional, which
        // means that the flag is not filtered on.
        QCOMPARE(f.hasConfirmedReceivements.value.value, std::optional<bool>(false));
        // Passing nullopt clears the supplier. The status criterion keeps its show flag, since the
        // changes above touch values and not which criteria are offered.
        cubit.onSupplierChanged(std::nullopt);
        QVERIFY(!cubit.state().filter.supplier.value.value);
        QVERIFY(cubit.state().filter.status.show);
    }

    // The column is left out in one case only: exactly one store is chosen and the store criterion
    // is visible to the user. "rma" has no store chosen, and "product" has one chosen but hidden,
    // so both need the column to tell the stores apart.
    void theStoreColumnShowsUnlessOneShownStoreIsChosen_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("secondStore");
        QTest::addColumn<bool>("shown");
        QTest::newRow("purchase, this store") << "purchase" << false << false;
        QTest::newRow("purchase, a second store ticked") << "purchase" << true << true;
        QTest::newRow("rma, every store") << "rma" << false << true;
        QTest::newRow("product, store hidden") << "product" << false << true;
    }
    void theStoreColumnShowsUnlessOneShownStoreIsChosen()
    {
        QFETCH(QString, preset);
        QFETCH(bool, secondStore);
        QFETCH(bool, shown);
        PurchaseOrderSearchView::Args args;
        args.filter = presetNamed(preset);
        auto *view = viewOf(std::move(args));
        // Toggled before any result has been waited for, so the waits below have to hold for the
        // filter with both stores in it.
        if (secondStore)
            view->cubit()->onToggleStoreFilter(QStringLiteral("demo-store-2"));
        PagedRowsView *list = nullptr;
        // The list is looked up anew on each attempt until it exists and has rows. The null test
        // comes first so that rowCount is not called without a list.
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) > 0);
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::success);
        QTRY_VERIFY(painted::rowCount(list) > 0);
        // The rows are drawn from their data: a row's cells are read from
        // the widget the list makes for it.
        // Read again until they hold: the header and the rows follow the
        // filter's answer a turn of the event loop after the state.
        const auto storeNameShown = [list] {
            // rowWhere gives the index of a matching row, or a negative number when there is none,
            // hence the comparison with 0.
            return painted::rowWhere(list, [](GlobalListItem &row) {
                const auto cells = row.findChildren<RichTextParagraph *>();
                return std::any_of(cells.cbegin(), cells.cend(), [&row](RichTextParagraph *p) {
                    // isVisibleTo(&row) asks whether the cell would show if its row did. Plain
                    // isVisible() would depend on the row widget itself being on screen, which a
                    // widget made for reading need not be.
                    return p->isVisibleTo(&row) && p->text() == u"Demo Store Oslo";
                });
            }) >= 0;
        };
        // The column title belongs to the view that is really shown, so here isVisible() is the
        // right question.
        const auto storeTitleShown = [view] {
            const QList<RichTextParagraph *> cells = view->findChildren<RichTextParagraph *>();
            return std::any_of(cells.cbegin(), cells.cend(),
                [](RichTextParagraph *p) { return p->isVisible() && p->text() == t().store(); });
        };
        // Both checks are lambdas rather than stored results because QTRY_COMPARE evaluates its
        // expression again on each attempt; a bool taken once could not change.
        QTRY_COMPARE(storeNameShown(), shown);
        QTRY_COMPARE(storeTitleShown(), shown);
    }

    // The total is in the store's currency whatever the order's: the
    // currency column names the order's own, and the amount carries the
    // store's code beside it, so an order in euros shows no sum in euros.
    void theTotalCarriesTheStoresCurrency_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("orderCurrency");
        QTest::newRow("an order in euros") << "6105"
                                           << "EUR";
        QTest::newRow("an order in the store's currency") << "6101"
                                                          << "NOK";
    }
    void theTotalCarriesTheStoresCurrency()
    {
        QFETCH(QString, number);
        QFETCH(QString, orderCurrency);
        PurchaseOrderSearchView::Args args;
        args.filter = presetNamed(QStringLiteral("purchase"));
        auto *view = viewOf(std::move(args));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) > 0);
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::success);
        // A copy of the list, so that the iterator found below stays valid even if the cubit
        // replaces its result while events are processed.
        const QList<PurchaseOrder> orders = view->cubit()->state().result.items;
        const auto order = std::find_if(orders.cbegin(), orders.cend(),
            [&number](const PurchaseOrder &o) { return o.purchaseNumber == number; });
        QVERIFY(order != orders.cend());
        // The space after the number makes the match exact: "6105 " cannot match a longer number
        // that merely starts with 6105.
        const int at = painted::rowWhere(list, [&number](GlobalListItem &row) {
            return row.accessibleName().startsWith(number + u' ');
        });
        QVERIFY(at >= 0);
        GlobalListItem *row = list->rowWidget(at);
        QVERIFY(row);
        const QList<RichTextParagraph *> texts = row->findChildren<RichTextParagraph *>();
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(),
            [&orderCurrency](RichTextParagraph *p) { return p->text() == orderCurrency; }));
        // The amount and its code are found by object name, so renaming either one in the row
        // breaks this lookup.
        auto *amount
            = row->findChild<GlobalAmountTextWidget *>(QStringLiteral("purchaseOrderTotal"));
        auto *code
            = row->findChild<RichTextParagraph *>(QStringLiteral("purchaseOrderTotalCurrency"));
        QVERIFY(amount && code);
        // For 6101, in NOK, the order's own total is already the store's. For 6105, in EUR, the
        // converted total is expected, still followed by NOK.
        const qint64 inStoreCurrency
            = orderCurrency == u"NOK" ? order->totalCost() : order->totalCostInLocalCurrency();
        QCOMPARE(amount->text(), toPrice(inStoreCurrency).displayable());
        QCOMPARE(code->text(), QStringLiteral("NOK"));
        // Written after the amount, on its line, both shown whole.
        row->resize(1300, row->sizeHint().height());
        // Qt normally postpones layout until a later event. Activating it now makes the positions
        // read below belong to the new size.
        row->layout()->activate();
        // Both rectangles are mapped to the row, because positions relative to different parents
        // could not be compared.
        const QRect amountAt(amount->mapTo(row, QPoint()), amount->size());
        const QRect codeAt(code->mapTo(row, QPoint()), code->size());
        // The code must begin right of the amount, and their vertical spans must overlap. With an
        // amount spanning 0 to 20, a code spanning 4 to 18 passes (4 < 20 and 0 < 18), whereas one
        // wrapped to 24 fails.
        QVERIFY2(codeAt.left() > amountAt.right() && codeAt.top() < amountAt.bottom()
                && amountAt.top() < codeAt.bottom(),
            qPrintable(QStringLiteral("amount %1-%2, code %3-%4")
                           .arg(amountAt.left())
                           .arg(amountAt.right())
                           .arg(codeAt.left())
                           .arg(codeAt.right())));
        // A label narrower than its size hint would have its text cut off.
        QVERIFY(amount->width() >= amount->sizeHint().width());
        QVERIFY(code->width() >= code->sizeHint().width());
    }

    // An empty "opened" means that Enter opens nothing and the text becomes an ordinary search.
    // "Nobody" is expected as "nobody" there: the state holds the search text in lower case,
    // although the exact lookup sends it as typed.
    void enterOpensTheOneExactMatchWhateverTheFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("searchText");
        // 6104 is received: the purchase filter (status new) would not show it.
        QTest::newRow("one match") << "6104" << QStringList { "6104" } << "";
        QTest::newRow("two matches") << "610" << QStringList {} << "610";
        QTest::newRow("no match") << "Nobody" << QStringList {} << "nobody";
    }
    void enterOpensTheOneExactMatchWhateverTheFilter()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, opened);
        QFETCH(QString, searchText);
        QStringList got;
        PurchaseOrderSearchView::Args args;
        args.filter = PurchaseOrderSearchFilter::purchase();
        args.autofocus = true;
        args.onPurchaseOrderPressed = [&got](PurchaseOrderSearchView *, const PurchaseOrder &o) {
            got << o.purchaseNumber;
        };
        auto *view = viewOf(std::move(args));
        // The first page must be in before typing, so that request 0 is the initial search and
        // request 1 is the lookup caused by Enter.
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::success);
        h->activate();
        QLineEdit *field = view->listView()->searchField()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        // At least two rather than exactly two, since a lookup without a single match goes on to
        // the ordinary search, which may already have been sent.
        QTRY_VERIFY(h->searches().size() >= 2);
        const auto exact = h->searches().at(1);
        const QJsonObject exactBody = PurchasingHarness::bodyOf(exact);
        QCOMPARE(exactBody.value("query").toString(), text);
        // The lookup ignores the preset's store, whether it leaves the key out or sends an empty
        // array. The missing pageNumber below tells it apart from a paged search.
        QVERIFY(
            !exactBody.contains("storeUids") || exactBody.value("storeUids").toArray().isEmpty());
        QVERIFY(!QUrlQuery(exact.query).hasQueryItem("pageNumber"));
        if (!opened.isEmpty()) {
            QTRY_COMPARE(got, opened);
        } else {
            // The new search text is awaited first. It shows that Enter has been dealt with, so
            // the empty "got" is not merely read too early.
            QTRY_COMPARE(view->cubit()->state().searchText, searchText);
            QCOMPARE(got, QStringList {});
        }
    }

    void blanksAndEnterDoNothing()
    {
        PurchaseOrderSearchView::Args args;
        args.filter = PurchaseOrderSearchFilter::purchase();
        auto *view = viewOf(std::move(args));
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::success);
        h->activate();
        QLineEdit *field = view->listView()->searchField()->lineEdit();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("   "));
        QTest::keyClick(field, Qt::Key_Return);
        // Lets the pause between typing and searching run out. Without the wait, a search still
        // pending would escape the count, which allows only the initial one.
        QVERIFY(waitPastSearchPause(h->backend()));
        QCOMPARE(h->searches().size(), 1);
    }

    void aRowTheCallerRefusesIsGreyedAndDoesNothing()
    {
        QStringList got;
        PurchaseOrderSearchView::Args args;
        args.filter = PurchaseOrderSearchFilter::purchase();
        // false refuses the order, while nullopt expresses no opinion and leaves the row
        // pressable, as the two presses counted below show.
        args.isPurchaseOrderSelectable = [](const PurchaseOrder &o) -> std::optional<bool> {
            if (o.purchaseNumber == u"6105")
                return false;
            return std::nullopt;
        };
        args.onPurchaseOrderPressed = [&got](PurchaseOrderSearchView *, const PurchaseOrder &o) {
            got << o.purchaseNumber;
        };
        auto *view = viewOf(std::move(args));
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) == 3);
        QTRY_VERIFY(view->cubit()->state().status == PaginatedSearchStatus::success);
        // Every row is clicked, the refused one included: three clicks, two callbacks.
        for (int row = 0; row < painted::rowCount(list); ++row)
            painted::clickRow(list, row, QPoint(20, painted::rowRect(list, row).height() / 2));
        QTRY_COMPARE(got.size(), 2);
        QVERIFY(!got.contains(QStringLiteral("6105")));
        int disabled = 0;
        for (int row = 0; row < painted::rowCount(list); ++row) {
            const auto chips = list->rowWidget(row)->findChildren<GlobalChipWidget *>(
                QStringLiteral("supplierChip"));
            // A refused row shows its supplier chip in the muted colour, so the sum over all rows
            // counts the greyed ones.
            disabled += int(std::count_if(chips.cbegin(), chips.cend(),
                [](GlobalChipWidget *c) { return c->fillColor() == themeColors().muted; }));
        }
        QCOMPARE(disabled, 1);
    }

    void theReceivementFilterResetsToItsPreset()
    {
        // The page lives on the stack although it has the harness window as parent. It is
        // destroyed at the end of the test, before cleanup(), and detaches itself from the window
        // then.
        PurchaseOrdersPage page(
            h->repositories(), PurchaseOrdersPage::Kind::receivement, h->window.get());
        page.resize(1300, 800);
        page.show();
        auto *cubit = page.view()->cubit();
        QTRY_VERIFY(cubit->state().status == PaginatedSearchStatus::success);
        // The dialog works on the page's own cubit and is never shown. It is declared after the
        // page and so is destroyed before it.
        std::unique_ptr<GlobalFilterDialog> dialog(PurchaseOrderSearchFilterDialog::build(
            page.view(), PurchaseOrdersPage::statusesOf(PurchaseOrdersPage::Kind::receivement)));
        // The receivement page does not offer new.
        QStringList offered;
        for (auto *tile : dialog->findChild<QWidget *>("statusSection")
                              ->findChildren<GlobalCheckboxListTileWidget *>())
            offered << tile->tile()->accessibleName();
        QCOMPARE(offered,
            (QStringList { label(PurchaseOrderStatusENUM::sentToSupplier),
                label(PurchaseOrderStatusENUM::partiallyReceived),
                label(PurchaseOrderStatusENUM::received),
                label(PurchaseOrderStatusENUM::closed) }));
        // Three departures from the preset: a status removed, its only store removed and the
        // confirmed flag set. The check that follows makes sure there is something to reset.
        cubit->onStatusFilterToggled(PurchaseOrderStatusENUM::sentToSupplier);
        cubit->onToggleStoreFilter(DemoTenant::store());
        cubit->onHasConfirmedReceivementsChanged(true);
        QVERIFY(cubit->state().filter != cubit->state().initialFilter);
        GlobalButtonBody *reset = nullptr;
        for (auto *button : dialog->findChildren<GlobalButtonBody *>())
            if (button->accessibleName().startsWith(t().reset()))
                reset = button;
        QVERIFY(reset);
        QTest::mouseClick(reset, Qt::LeftButton);
        const auto &f = cubit->state().filter;
        QCOMPARE(f.storeUids.value, QList<QString> { DemoTenant::store() });
        QCOMPARE(f.status.value,
            (QList { PurchaseOrderStatusENUM::sentToSupplier,
                PurchaseOrderStatusENUM::partiallyReceived }));
        // This tests for an empty optional: the reset must remove the criterion, not set it to
        // false.
        QVERIFY(!f.hasConfirmedReceivements.value.value);
    }
};

// The class is defined in a source file and uses Q_OBJECT, so the moc output has to be included
// after it.
ZADU_TEST(TestPurchaseOrderSearch)
#include "test_purchase_order_search.moc"
