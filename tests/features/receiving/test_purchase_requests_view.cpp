// The purchase requests view against the demo tenant: each mode starts
// afresh with its own list and ticks, choosing the current mode again keeps
// everything, and order mode draws one header per order whose box is
// partly ticked while only some of its lines are and ticks the whole order.

#include "../purchasing/purchasing_test_support.h"
#include "features/paging/global_list_item.h"
#include "features/receiving/purchase_requests/purchase_requests_search_view.h"
#include "layout_faults.h"
#include "painted_list.h"
#include "test_registry.h"
#include "ui/status/max_lines_label.h"
#include "ui/widgets/choices/global_checkbox_widget.h"

#include <QImage>
#include <QMap>
#include <QSet>

#include <algorithm>

using namespace testing;

namespace {

// The order header drawn in the row, if the row starts an order.
GlobalListItem *headerOf(PagedRowsView *list, int row)
{
    GlobalListItem *widget = list->rowWidget(row);
    return widget
        ? widget->findChild<GlobalListItem *>(QStringLiteral("purchaseRequestOrderHeader"))
        : nullptr;
}

QList<GlobalListItem *> shown(QWidget *root, const QString &name)
{
    QList<GlobalListItem *> out;
    for (GlobalListItem *item : root->findChildren<GlobalListItem *>(name))
        if (item->isVisible())
            out << item;
    return out;
}

} // namespace

class TestPurchaseRequestsView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PurchasingHarness> h;
    PurchaseRequestsSearchView *view = nullptr;

    void makeView()
    {
        view = new PurchaseRequestsSearchView(
            h->purchases, h->stores, h->suppliers, {}, h->window.get());
        view->resize(1380, 880);
        view->show();
    }
    template <class C> void waitLoaded(C *cubit)
    {
        QVERIFY(cubit);
        QTRY_VERIFY(cubit->state().status == PaginatedSearchStatus::success);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        h = std::make_unique<PurchasingHarness>();
        makeView();
    }
    void cleanup()
    {
        view = nullptr;
        h.reset();
    }

    void eachModeStartsAfresh()
    {
        QCOMPARE(view->mode(), PurchaseRequestsListMode::product);
        waitLoaded(view->productCubit());
        const auto first = view->productCubit()->state().result.items.first();
        view->productCubit()->onItemSelectionToggled(first);
        QCOMPARE(view->productCubit()->state().selectedItems.size(), 1);

        view->onListModeChanged(PurchaseRequestsListMode::order);
        QCOMPARE(view->mode(), PurchaseRequestsListMode::order);
        QVERIFY(!view->productCubit());
        waitLoaded(view->orderCubit());

        view->onListModeChanged(PurchaseRequestsListMode::product);
        QVERIFY(!view->orderCubit());
        waitLoaded(view->productCubit());
        QVERIFY(view->productCubit()->state().selectedItems.isEmpty());
        QCOMPARE(view->productCubit()->state().filter, PurchaseRequestsFilter::initial());
    }

    void theCurrentModeAgainChangesNothing()
    {
        waitLoaded(view->productCubit());
        const QPointer<PurchaseRequestsInfinitePaginationCubit> before = view->productCubit();
        before->onItemSelectionToggled(before->state().result.items.first());
        view->onListModeChanged(PurchaseRequestsListMode::product);
        view->onListModeChanged(std::nullopt);
        QCOMPARE(view->productCubit(), before.data());
        QCOMPARE(before->state().selectedItems.size(), 1);
    }

    // Order 1 has two lines, orders 2 and 3 one each: a header above the
    // first line of each. One ticked line leaves order 1's box partly ticked
    // (so drawn in the list), and a click on that box ticks the other line.
    void anOrderHeaderTicksTheWholeOrder()
    {
        view->onListModeChanged(PurchaseRequestsListMode::order);
        auto *cubit = view->orderCubit();
        waitLoaded(cubit);
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) == 4);
        QList<int> headed;
        for (int row = 0; row < painted::rowCount(list); ++row) {
            if (headerOf(list, row))
                headed << row;
        }
        QCOMPARE(headed, (QList<int> { 0, 2, 3 }));
        const auto lines = cubit->state().result.items.toList();
        QCOMPARE(lines.at(0).orderGroup.orderUid, QStringLiteral("demo-req-order-1"));
        QCOMPARE(lines.at(1).orderGroup.orderUid, QStringLiteral("demo-req-order-1"));

        cubit->onItemSelectionToggled(lines.at(0));
        QTRY_VERIFY(
            headerOf(list, 0) && headerOf(list, 0)->args().selection == Qt::PartiallyChecked);
        GlobalListItem *header = headerOf(list, 0);
        QVERIFY(header->accessibleName().endsWith(lines.at(0).orderGroup.orderNumber));
        QVERIFY(header->checkbox());
        QCOMPARE(header->checkbox()->checkState(), Qt::PartiallyChecked);
        const QRect box(header->checkbox()->mapTo(list->rowWidget(0), QPoint(0, 0)),
            header->checkbox()->size());
        // The list draws the row from its picture: the box is in it as the
        // row's own widget draws it.
        const QRect place = painted::rowRect(list, 0);
        const QImage drawn
            = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage own
            = list->rowWidget(0)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.copy(box.translated(place.topLeft())), own.copy(box));

        painted::clickRow(list, 0, box.center());
        QTRY_COMPARE(cubit->state().selectedItems.size(), 2);
        for (const auto &line : cubit->state().selectedItems)
            QCOMPARE(line.orderGroup.orderUid, QStringLiteral("demo-req-order-1"));
        QTRY_VERIFY(headerOf(list, 0) && headerOf(list, 0)->args().selection == Qt::Checked);
    }

    // A line under its order's header (drawn in the line before) is only as
    // high as its own content: no empty band where a header would be.
    void aLineUnderItsOrdersHeaderHasNoEmptyBand()
    {
        view->onListModeChanged(PurchaseRequestsListMode::order);
        waitLoaded(view->orderCubit());
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) == 4);
        const int headed = painted::rowRect(list, 0).height();
        const int plainLine = painted::rowRect(list, 1).height();
        QVERIFY2(
            plainLine < headed, qPrintable(QStringLiteral("%1 >= %2").arg(plainLine).arg(headed)));
        QCOMPARE(plainLine, list->rowWidget(1)->sizeHint().height());
        QCOMPARE(painted::rowRect(list, 2).height(), headed);
    }

    // In order mode the item code shares the width with the other columns
    // (two parts to the product's three) at every width of the list.
    void theItemCodeColumnGrowsWithTheList()
    {
        view->onListModeChanged(PurchaseRequestsListMode::order);
        waitLoaded(view->orderCubit());
        auto *header = view->findChild<GlobalListHeaderWidget *>();
        QVERIFY(header);
        const auto captionAt = [header](const QString &text) {
            for (MaxLinesLabel *w : header->findChildren<MaxLinesLabel *>())
                if (w->isVisible() && w->fullText() == text)
                    return w->mapTo(header, QPoint()).x();
            return -1;
        };
        for (const int width : { 1380, 1100 }) {
            view->resize(width, 760);
            QTRY_COMPARE(header->width() > 0 && view->width() == width, true);
            QCoreApplication::processEvents();
            const int product = captionAt(t().product());
            const int sku = captionAt(t().sku());
            const int suppliers = captionAt(t().suppliers());
            QVERIFY(product >= 0 && sku > product && suppliers > sku);
            const int productWidth = sku - product;
            const int skuWidth = suppliers - sku;
            // Two thirds of the product's, give or take the gap between cells.
            QVERIFY2(skuWidth * 10 >= productWidth * 6 && skuWidth * 10 <= productWidth * 75 / 10,
                qPrintable(QStringLiteral("%1 wide beside %2").arg(skuWidth).arg(productWidth)));
        }
    }

    // At the 1280 the program starts at, and after growing from narrower,
    // every product row holds its cells: a row as tall as its stacked
    // purchase orders and orders, chips and captions that end in an
    // ellipsis rather than run over the next column.
    void theProductRowsHoldTheirCells_data()
    {
        QTest::addColumn<int>("firstWidth");
        QTest::newRow("at 1280") << 1280;
        QTest::newRow("grown from 800 to 1280") << 800;
    }
    void theProductRowsHoldTheirCells()
    {
        QFETCH(int, firstWidth);
        view->resize(firstWidth, 760);
        waitLoaded(view->productCubit());
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) >= 2);
        for (int row = 0; row < painted::rowCount(list); ++row)
            QVERIFY(list->rowWidget(row));
        view->resize(1280, 760);
        QTRY_COMPARE(list->rowWidget(0)->width(), list->viewport()->width());
        for (int row = 0; row < painted::rowCount(list); ++row) {
            GlobalListItem *item = list->rowWidget(row);
            QVERIFY(item);
            QTRY_COMPARE(item->width(), list->viewport()->width());
            QTRY_COMPARE(painted::rowRect(list, row).height(), item->height());
            // As tall as its cells need at the row's width (a name that
            // wraps in the hint's narrow guess takes one line here).
            QVERIFY2(item->height() >= item->heightForWidth(item->width()),
                qPrintable(QString::number(row)));
            // The rows asked for here all stand in one place out of sight:
            // each is judged on its own.
            const QStringList faults = layoutFaults(item);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        }
        auto *header = view->findChild<GlobalListHeaderWidget *>();
        QVERIFY(header);
        const QStringList faults = layoutFaults(header);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The purchase orders open for reservation stand side by side, 8 apart,
    // and go on to a next line only where the cell ends; the row is as tall
    // as its chips at the list's width, measured again as the width changes.
    void thePurchaseOrderChipsWrapAndTheRowHoldsThem()
    {
        waitLoaded(view->productCubit());
        PagedRowsView *list = nullptr;
        QTRY_VERIFY((list = painted::listIn(view)) && painted::rowCount(list) >= 1);
        const auto chipsOf = [](GlobalListItem *row) {
            QList<QWidget *> out;
            for (QWidget *chip : row->findChildren<QWidget *>()) {
                if (chip->objectName() == u"freeQuantityEnough"
                    || chip->objectName() == u"freeQuantityShort")
                    out << chip;
            }
            return out;
        };
        int withTwo = -1;
        for (int row = 0; row < painted::rowCount(list) && withTwo < 0; ++row)
            if (chipsOf(list->rowWidget(row)).size() >= 2)
                withTwo = row;
        QVERIFY2(withTwo >= 0, "no product with two purchase orders open for reservation");
        QMap<int, int> lines;
        int chipCount = 0;
        for (const int width : { 2400, 1000, 760 }) {
            view->resize(width, 760);
            QTRY_COMPARE(list->viewport()->width() > 0 && view->width() == width, true);
            GlobalListItem *row = nullptr;
            QTRY_VERIFY(
                (row = list->rowWidget(withTwo)) && row->width() == list->viewport()->width());
            QTRY_COMPARE(
                painted::rowRect(list, withTwo).height(), row->heightForWidth(row->width()));
            row->resize(row->width(), painted::rowRect(list, withTwo).height());
            QCoreApplication::processEvents();
            const QList<QWidget *> chips = chipsOf(row);
            QWidget *cell = chips.first()->parentWidget();
            QSet<int> tops;
            int lineBottom = -1;
            for (int i = 0; i < chips.size(); ++i) {
                const QRect at = chips[i]->geometry();

                tops << at.top();
                QVERIFY2(at.right() < cell->width(), qPrintable(QString::number(width)));
                // Nothing of the chip below the row's own height.
                QVERIFY(chips[i]->mapTo(row, QPoint(0, at.height())).y() <= row->height());
                if (i > 0) {
                    const QRect before = chips[i - 1]->geometry();
                    if (at.top() == before.top()) {
                        QCOMPARE(at.left() - before.right() - 1, 8);
                    } else {
                        // 8 under the tallest chip of the line above.
                        QCOMPARE(at.left(), 0);
                        QCOMPARE(at.top() - lineBottom - 1, 8);
                        QVERIFY(
                            before.right() + 1 + 8 + chips[i]->sizeHint().width() > cell->width());
                        lineBottom = -1;
                    }
                }
                lineBottom = std::max(lineBottom, at.bottom());
            }
            // Each chip whole: as tall as its text at the width it has.
            for (QWidget *chip : chips)
                QCOMPARE(chip->height(), chip->heightForWidth(chip->width()));
            lines[width] = int(tops.size());
            chipCount = int(chips.size());
        }
        // Side by side where there is room, on more lines where there is not.
        QVERIFY(lines[2400] < chipCount);
        QVERIFY(lines[760] > lines[2400]);
    }

    // Only the ticked lines shown: the first ticked line of each order
    // still has its header.
    void onlyTheTickedLinesKeepTheirHeaders()
    {
        view->onListModeChanged(PurchaseRequestsListMode::order);
        auto *cubit = view->orderCubit();
        waitLoaded(cubit);
        const auto lines = cubit->state().result.items.toList();
        cubit->onItemSelectionToggled(lines.at(1)); // order 1, its second line
        cubit->onItemSelectionToggled(lines.at(2)); // order 2
        cubit->onToggleOnlyDisplaySelectedItems();
        QTRY_COMPARE(shown(view, QStringLiteral("purchaseRequestOrderHeader")).size(), 2);
    }
};

ZADU_TEST(TestPurchaseRequestsView)
#include "test_purchase_requests_view.moc"
