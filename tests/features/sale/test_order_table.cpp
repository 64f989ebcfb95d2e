// The order table of the keyboard sale against the demo tenant: what the
// cells accept, the header, the line keys, the keyboard move with its
// stored key, and the price reduction that asks for its reason.

#include "flow_test_support.h"
#include "sale_test_support.h"
#include "test_registry.h"

#include "demo_order_credit.h"
#include "demo_orders_book.h"

#include "data/support/money/price.h"
#include "data/support/orders/sort_order_calculator.h"
#include "data/support/session/user_manager.h"
#include "device/app_sizes_scaler.h"
#include "features/sale/keyboard/open_sale_dialog.h"
#include "features/sale/keyboard/open_sale_view.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_summary_sections.h"
#include "features/sale/keyboard/order_table/order_table_cells.h"
#include "features/sale/keyboard/order_table/order_table_header_widget.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table/price_reduction_dialog.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "layout_faults.h"
#include "shell/window_size.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/tables/global_table.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>

using namespace testing;

namespace {

const QString kMontering = QStringLiteral("demo-order-product-montering");

QStringList itemUidsByKey(QList<OrderItem> items)
{
    std::stable_sort(items.begin(), items.end(),
        [](const OrderItem &a, const OrderItem &b) { return a.sortOrder < b.sortOrder; });
    QStringList uids;
    for (const auto &item : items)
        uids << item.orderItemUid;
    return uids;
}

// The sale dialog over a window of its own, open on the harness's order.
struct SaleOnScreen {
    explicit SaleOnScreen(SaleHarness &sale, QSize size = { 1400, 800 })
    {
        window.resize(size);
        window.show();
        activate(&window);
        showing = std::make_unique<QCoro::Task<>>(OpenSaleDialog::open(&window, sale.cubit.get()));
        dialog = dialogs::shownDialog<OpenSaleDialog>();
    }
    ~SaleOnScreen()
    {
        if (dialog)
            dialog->closeWithoutResult();
    }
    OrderTableRowsWidget *rows() const { return dialog->view()->rows(); }
    void focusRow(int index)
    {
        activate(dialog);
        rows()->rows().at(index)->setFocus(Qt::OtherFocusReason);
    }

    QWidget window;
    std::unique_ptr<QCoro::Task<>> showing;
    QPointer<OpenSaleDialog> dialog;
};

// Records the neighbours opened; none installed answers false at once.
struct Neighbours {
    QList<SaleNeighbour> opened;
    Neighbours()
    {
        for (const SaleNeighbour each : allSaleNeighbours())
            screenLinks<SaleLinks>().neighbour(each)
                = [this, each](QWidget *) { return record(this, each); };
    }
    ~Neighbours()
    {
        for (const SaleNeighbour each : allSaleNeighbours())
            screenLinks<SaleLinks>().neighbour(each) = {};
    }
    static QCoro::Task<bool> record(Neighbours *log, SaleNeighbour which)
    {
        log->opened << which;
        co_return false;
    }
};

// Records the product cards opened: the product and the line they are for.
struct ProductCards {
    QList<QPair<QString, QString>> opened;
    ProductCards()
    {
        SaleLinks::Products screens;
        screens.productCard = [this](QWidget *, QString productUid, std::optional<OrderItem> line) {
            return record(this, productUid, line ? line->orderItemUid : QString());
        };
        screenLinks<SaleLinks>().products = screens;
    }
    ~ProductCards() { screenLinks<SaleLinks>().products = {}; }
    static QCoro::Task<> record(ProductCards *log, QString productUid, QString lineUid)
    {
        log->opened << qMakePair(productUid, lineUid);
        co_return;
    }
};

// Lines put straight into the stand-in's book and the order read again:
// only what the test does travels the real way.
void seedLines(SaleHarness &sale, int lines)
{
    const auto book = standin::demoOrderBook(sale.demo.d.backend);
    const Order open = *sale.state().openOrder();
    auto &order = book->order(open.orderUid, open.storeUid);
    for (int i = 0; i < lines; ++i) {
        book->addItem(order,
            QJsonObject { { QStringLiteral("productUid"), i % 2 ? kKaffe : kKopp },
                { QStringLiteral("quantityOrdered"), 100 } });
    }
    await(sale.cubit->onRefreshOrder());
}

// The requests of a method whose path holds `part`.
int countWith(const SaleHarness &sale, const QByteArray &method, const QString &part)
{
    int count = 0;
    for (const auto &r : sale.demo.d.backend.requests()) {
        if (r.method == method && r.path.contains(part))
            ++count;
    }
    return count;
}

// The change a row of the redraw tables names, made to the order's second line.
void makeChange(SaleHarness &sale, const QString &change, const OrderItem &second)
{
    if (change == u"quantity")
        await(sale.cubit->onOrderItemQuantityChanged(second, 300));
    else if (change == u"added")
        await(sale.cubit->onProductAdded(productNamed(kKopp), {}, 1));
    else
        await(sale.cubit->onOrderItemDeleted(second));
}

} // namespace

class TestOrderTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void quantityCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("limitedToOne");
        QTest::addColumn<QString>("error");
        QTest::addColumn<qint64>("hundredths");
        QTest::newRow("one and a half") << "1,5" << false << QString() << qint64(150);
        QTest::newRow("a point typed") << "2.25" << false << QString() << qint64(225);
        QTest::newRow("a return") << "-2" << false << QString() << qint64(-200);
        QTest::newRow("empty") << "" << false << t().fieldIsRequired() << qint64(0);
        QTest::newRow("no number") << "x" << false << t().invalidNumber() << qint64(0);
        QTest::newRow("zero") << "0" << false << t().cantBeZero() << qint64(0);
        QTest::newRow("limited: 2") << "2" << true << t().quantityMustBeAtMost("1") << qint64(0);
        QTest::newRow("limited: -2")
            << "-2" << true << t().quantityMustBeAtLeast("-1") << qint64(0);
        QTest::newRow("limited: 0") << "0" << true << t().cantBeZero() << qint64(0);
        QTest::newRow("limited: 1") << "1" << true << QString() << qint64(100);
        QTest::newRow("limited: -1") << "-1" << true << QString() << qint64(-100);
    }
    void quantityCell()
    {
        QFETCH(QString, typed);
        QFETCH(bool, limitedToOne);
        QFETCH(QString, error);
        QFETCH(qint64, hundredths);
        const auto lowest = limitedToOne ? std::optional<qint64>(-1) : std::nullopt;
        const auto highest = limitedToOne ? std::optional<qint64>(1) : std::nullopt;
        QCOMPARE(
            OrderTableCells::validateQuantity(typed, lowest, highest).value_or(QString()), error);
        if (error.isEmpty())
            QCOMPARE(OrderTableCells::quantityFromText(typed), std::optional(hundredths));
    }

    void priceCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("negativeAllowed");
        QTest::addColumn<QString>("error");
        QTest::addColumn<qint64>("price");
        // Cost 80,00 in every row.
        QTest::newRow("an amount") << "123,45" << false << QString() << qint64(12345);
        QTest::newRow("star factor") << "*1,25" << false << QString() << qint64(10000);
        // 80,00 times 1,255 is 100,40 exactly; a float would give 100,39.
        QTest::newRow("star factor, three decimals")
            << "*1,255" << false << QString() << qint64(10040);
        QTest::newRow("star factor, rounded half up")
            << "*0,00005" << false << QString() << qint64(0);
        QTest::newRow("zero") << "0" << false << QString() << qint64(0);
        QTest::newRow("negative, not allowed")
            << "-10" << false << t().amountMustExceedZero() << qint64(0);
        QTest::newRow("negative, allowed") << "-10" << true << QString() << qint64(-1000);
        QTest::newRow("three decimals") << "1,234" << false << t().invalidAmount() << qint64(0);
        QTest::newRow("empty") << "" << false << t().fieldIsRequired() << qint64(0);
    }
    void priceCell()
    {
        QFETCH(QString, typed);
        QFETCH(bool, negativeAllowed);
        QFETCH(QString, error);
        QFETCH(qint64, price);
        QCOMPARE(OrderTableCells::validatePrice(typed, negativeAllowed).value_or(QString()), error);
        if (error.isEmpty())
            QCOMPARE(OrderTableCells::priceFromText(typed, 8000), std::optional(price));
    }

    void smallTexts()
    {
        QCOMPARE(OrderTableCells::quantityText(150), QStringLiteral("1,5"));
        QCOMPARE(OrderTableCells::quantityText(-200), QStringLiteral("-2"));
        QCOMPARE(OrderTableCells::grossProfitPercentageText(2550), QStringLiteral("25.50%"));
        QCOMPARE(OrderTableCells::grossProfitPercentageText(-5), QStringLiteral("-0.05%"));
        QCOMPARE(OrderTableCells::grossProfitColor(-1), QColor(0xFFD5110FU));
        QCOMPARE(OrderTableCells::grossProfitColor(0), QColor(0xFF089F3FU));
    }

    // The margins turn the delivery, storage and total columns into cost,
    // margin and profit, highlighted; the rows follow.
    void headerAndRowsWithMargins()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *header = screen.dialog->view()->header();
        QCOMPARE(header->labels().at(7), t().extradition());
        QCOMPARE(header->labels().at(10), t().total());
        const OrderItem item = sale.state().openOrder()->items.first();
        auto *row = screen.rows()->rows().first();
        QCOMPARE(row->cellTexts().at(10), Price::fromInt(item.totalPrice).displayable());
        sale.cubit->onSetDisplayGrossProfit(true);
        QCOMPARE(header->labels().at(7), t().cost());
        QCOMPARE(header->labels().at(8), t().dg());
        QCOMPARE(header->labels().at(10), t().revenue());
        QCOMPARE(header->highlighted(),
            (QList<bool> {
                false, false, false, false, false, false, false, true, true, true, true }));
        QCOMPARE(row->cellTexts().at(7), Price::fromInt(item.itemCost).displayable());
        QCOMPARE(row->cellTexts().at(10), Price::fromInt(item.itemGrossProfitAmount).displayable());
        QVERIFY(row->showsMargins());
    }

    // At the smallest window, in every language, in touch mode and with the
    // margins shown, each of the header's titles shows whole (broken
    // between its words at most: "Artikelnummer" is one word), and the
    // cells of a line and of the input row lie under their titles.
    void theTitlesShowWholeOverColumnsThatLineUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("margins");
        for (const char *language : { "nb", "nn", "sv", "da", "fi", "de", "en" }) {
            const QString code = QString::fromLatin1(language);
            QTest::addRow("%s", language) << code << false << false;
            QTest::addRow("%s touch", language) << code << true << false;
            QTest::addRow("%s margins", language) << code << false << true;
        }
    }
    void theTitlesShowWholeOverColumnsThatLineUp()
    {
        QFETCH(QString, language);
        QFETCH(bool, touch);
        QFETCH(bool, margins);
        Localization::instance().setLanguageCode(language);
        const auto restoreLanguage
            = qScopeGuard([] { Localization::instance().setLanguageCode(QStringLiteral("en")); });
        if (touch)
            AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        const auto restoreScale = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        SaleOnScreen screen(sale, kMinimumWindowSize);
        QVERIFY(screen.dialog);
        if (margins)
            sale.cubit->onSetDisplayGrossProfit(true);
        OpenSaleView *view = screen.dialog->view();
        QCOMPARE(screen.rows()->rows().first()->showsMargins(), margins);
        // Each column's left edge and width, as the view places them.
        const auto columns = [view](QWidget *run) {
            QList<QPair<int, int>> spans;
            for (int i = 0; i < run->layout()->count(); ++i) {
                const QWidget *cell = run->layout()->itemAt(i)->widget();
                spans << qMakePair(cell->mapTo(view, QPoint()).x(), cell->width());
            }
            return spans;
        };
        // The margins' switch rebuilds the header and the line: their
        // layouts settle on a later turn, the header's when its cells run
        // edge to edge over its width.
        const auto settled = [&] {
            const auto spans = columns(view->header());
            int next = view->header()->mapTo(view, QPoint()).x();
            for (const auto &[left, width] : spans) {
                if (left != next)
                    return false;
                next = left + width;
            }
            return next == view->header()->mapTo(view, QPoint()).x() + view->header()->width();
        };
        QTRY_VERIFY(settled());
        const auto titles = view->header()->findChildren<GlobalTableHeaderTextWidget *>();
        QVERIFY(!titles.isEmpty());
        for (const GlobalTableHeaderTextWidget *title : titles)
            QVERIFY2(!title->isCut(), qPrintable(title->text()));
        const auto underTitles = columns(view->header());
        QCOMPARE(underTitles.size(), 11);
        QTRY_COMPARE(columns(screen.rows()->rows().first()), underTitles);
        QTRY_COMPARE(columns(view->inputRow()), underTitles);
    }

    // Touch mode switched on while the program runs (the menu's switch):
    // a line's product picture, touch-sized, stays inside its column.
    void theProductPictureStaysInItsColumnAfterTouchIsSwitchedOn()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        const auto pictureFaults = [](QWidget *row) {
            QStringList faults = layoutFaults(row);
            faults.removeIf([](const QString &f) { return !f.contains(u"GlobalImageWidget"); });
            return faults;
        };
        {
            SaleOnScreen screen(sale);
            QVERIFY(screen.dialog);
            QCOMPARE(pictureFaults(screen.rows()->rows().first()), QStringList());
        }
        AppSizesScaler::instance().setFactor(AppSizesScaler::kTouchFactor);
        const auto restore = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        QCOMPARE(pictureFaults(screen.rows()->rows().first()), QStringList());
    }

    // A change of one line redraws that row alone: the other rows keep
    // their cells, the column shows the lines in their order without a gap,
    // and the focused cell of another line keeps the focus.
    void onlyTheChangedLineIsRedrawn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a quantity") << "quantity";
        QTest::newRow("a line added") << "added";
        QTest::newRow("a line deleted") << "deleted";
    }
    void onlyTheChangedLineIsRedrawn()
    {
        QFETCH(QString, change);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp, kKaffe, kKopp });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *rows = screen.rows();
        QHash<QString, QPair<OrderTableRowWidget *, QWidget *>> before;
        for (auto *row : rows->rows())
            before.insert(row->line().uniqueId(), { row, row->descriptionCell() });
        screen.focusRow(3);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        const OrderItem second = rows->rows().at(1)->line().orderItem;
        makeChange(sale, change, second);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        const QList<OrderLine> lines = sale.state().getOrderLines();
        QCOMPARE(rows->rows().size(), lines.size());
        QCOMPARE(lines.size(), change == u"added" ? 5 : (change == u"deleted" ? 3 : 4));
        for (int i = 0; i < lines.size(); ++i) {
            OrderTableRowWidget *row = rows->rows().at(i);
            QCOMPARE(row->line().uniqueId(), lines.at(i).uniqueId());
            QVERIFY(row->isVisible());
            if (i > 0)
                QCOMPARE(row->y(), rows->rows().at(i - 1)->geometry().bottom() + 1);
            const auto kept = before.value(lines.at(i).uniqueId());
            if (change == u"quantity"
                && lines.at(i).orderItem.orderItemUid == second.orderItemUid) {
                QCOMPARE(kept.first, row);
                QVERIFY(kept.second != row->descriptionCell());
                QCOMPARE(row->cellTexts().at(1), QStringLiteral("3"));
            } else if (kept.first) {
                QCOMPARE(kept.first, row);
                QCOMPARE(kept.second, row->descriptionCell());
            }
        }
        if (change != u"deleted")
            QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(rows->hintLine()->y() > rows->rows().last()->geometry().bottom());
    }

    // The table's model tells its view only what changed, by line: a
    // changed quantity is one row's data, a scanned line one row inserted
    // at the end, a deleted line one row removed.
    void theModelReportsOnlyTheChangedLines_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("changedRow");
        QTest::addColumn<int>("insertedRow");
        QTest::addColumn<int>("removedRow");
        QTest::newRow("a quantity") << "quantity" << 1 << -1 << -1;
        QTest::newRow("a line added") << "added" << -1 << 4 << -1;
        QTest::newRow("a line deleted") << "deleted" << -1 << -1 << 1;
    }
    void theModelReportsOnlyTheChangedLines()
    {
        QFETCH(QString, change);
        QFETCH(int, changedRow);
        QFETCH(int, insertedRow);
        QFETCH(int, removedRow);
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp, kKaffe, kKopp });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        const OrderTableLinesModel *model = screen.rows()->model();
        QCOMPARE(model->rowCount(), 4);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        const OrderItem second = screen.rows()->rows().at(1)->line().orderItem;
        makeChange(sale, change, second);

        // The rows each signal names: dataChanged by its two indexes, the
        // inserts and removals by their first and last row.
        const auto changedRows = [](const QSignalSpy &spy) {
            QList<int> out;
            for (const auto &signal : spy) {
                for (int r = signal.at(0).toModelIndex().row();
                     r <= signal.at(1).toModelIndex().row(); ++r)
                    out << r;
            }
            return out;
        };
        const auto spanRows = [](const QSignalSpy &spy) {
            QList<int> out;
            for (const auto &signal : spy) {
                for (int r = signal.at(1).toInt(); r <= signal.at(2).toInt(); ++r)
                    out << r;
            }
            return out;
        };
        const auto one = [](int row) { return row < 0 ? QList<int> {} : QList<int> { row }; };
        QCOMPARE(changedRows(changed), one(changedRow));
        QCOMPARE(spanRows(inserted), one(insertedRow));
        QCOMPARE(spanRows(removed), one(removedRow));
        QCOMPARE(reset.size(), 0);
        const QList<OrderLine> lines = sale.state().getOrderLines();
        QCOMPARE(model->rowCount(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(model->line(i), lines.at(i));
            QCOMPARE(model->data(model->index(i), OrderTableLinesModel::LineKeyRole).toString(),
                OrderTableLinesModel::keyOf(lines.at(i)));
        }
    }

    // A long order builds the rows in sight only; the arrows walk every
    // line to the last, each row built as it comes into sight with the
    // focus on it, and the rows left behind go.
    void aLongOrderBuildsTheRowsInSightAndTheArrowsReachEveryLine()
    {
        SaleHarness sale;
        sale.openOrderWith({});
        seedLines(sale, 60);
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *rows = screen.rows();
        QCOMPARE(rows->lineCount(), 60);
        auto *area = qobject_cast<QScrollArea *>(rows->parentWidget()->parentWidget());
        QVERIFY(area);
        QWidget *port = area->viewport();
        const auto built = [rows] {
            int count = 0;
            for (auto *row : rows->rows())
                count += row ? 1 : 0;
            return count;
        };
        QVERIFY(built() > 0);
        QVERIFY(built() < 30);
        const auto inSight = [port](QWidget *row) {
            const QRect box(row->mapTo(port, QPoint(0, 0)), row->size());
            return port->rect().contains(box);
        };
        screen.focusRow(0);
        for (int i = 1; i < 60; ++i) {
            dialogs::press(Qt::Key_Down);
            OrderTableRowWidget *row = rows->rows().at(i);
            QVERIFY2(row, qPrintable(QStringLiteral("line %1 not built").arg(i)));
            QVERIFY2(row->hasFocusWithin(), qPrintable(QStringLiteral("line %1").arg(i)));
            QVERIFY2(inSight(row), qPrintable(QStringLiteral("line %1 out of sight").arg(i)));
            QCOMPARE(
                rows->focusedLine()->uniqueId(), sale.state().getOrderLines().at(i).uniqueId());
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!rows->rows().first());
        QVERIFY(built() < 30);
        // Each row built sits right under the one before it.
        const auto list = rows->rows();
        for (int i = 1; i < list.size(); ++i) {
            if (list.at(i) && list.at(i - 1))
                QCOMPARE(list.at(i)->y(), list.at(i - 1)->geometry().bottom() + 1);
        }
        // Back up to the first line: the focus stays on the rows on the way.
        for (int i = 58; i >= 0; --i) {
            dialogs::press(Qt::Key_Up);
            QVERIFY2(rows->rows().at(i) && rows->rows().at(i)->hasFocusWithin(),
                qPrintable(QStringLiteral("line %1").arg(i)));
        }
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }

    // A line added to a long order comes at the end, in sight: the table
    // scrolls to it and builds its row there.
    void aLineAddedToALongOrderIsBuiltInSightAtTheEnd()
    {
        SaleHarness sale;
        sale.openOrderWith({});
        seedLines(sale, 40);
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *rows = screen.rows();
        auto *area = qobject_cast<QScrollArea *>(rows->parentWidget()->parentWidget());
        QVERIFY(area);
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QVERIFY(!rows->rows().last());
        await(sale.cubit->onProductAdded(productNamed(kKopp), {}, 1));
        QCOMPARE(rows->lineCount(), 41);
        QWidget *port = area->viewport();
        QTRY_VERIFY(rows->rows().last()
            && port->rect().contains(QRect(
                rows->rows().last()->mapTo(port, QPoint(0, 0)), rows->rows().last()->size())));
        QCOMPARE(rows->rows().last()->line().orderItem.productUid, kKopp);
        QVERIFY(rows->rows().last()->isVisible());
        QVERIFY(!rows->rows().first());
    }

    // In a long order scrolled to its middle, a line with a serial number
    // put in above the focused one (a taller row), one taken out above it
    // and one edited in place: every line still sits right under the one
    // before at its own measured height, down to the last and the hint
    // line, and an edit keeps the focus on the line it was on.
    void aChangeInTheMiddleOfALongOrderMovesTheRowsBelowIt_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a line put in") << "put in";
        QTest::newRow("a line taken out") << "taken out";
        QTest::newRow("a line edited in place") << "edited";
    }
    void aChangeInTheMiddleOfALongOrderMovesTheRowsBelowIt()
    {
        QFETCH(QString, change);
        SaleHarness sale;
        sale.openOrderWith({});
        seedLines(sale, 60);
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *rows = screen.rows();
        screen.focusRow(0);
        for (int i = 1; i <= 30; ++i)
            dialogs::press(Qt::Key_Down);
        QVERIFY(rows->rows().at(30) && rows->rows().at(30)->hasFocusWithin());
        QVERIFY(!rows->rows().first());
        const QString focusedId = rows->focusedLine()->uniqueId();
        QWidget *focused = QApplication::focusWidget();
        const OrderItem above = rows->row(27)->line().orderItem;

        const auto book = standin::demoOrderBook(sale.demo.d.backend);
        const Order open = *sale.state().openOrder();
        auto &order = book->order(open.orderUid, open.storeUid);
        const QString serial = QStringLiteral("SN-4471");
        if (change == u"put in") {
            book->addItem(order,
                QJsonObject { { QStringLiteral("productUid"), kKaffe },
                    { QStringLiteral("quantityOrdered"), 100 } });
            auto added = order.items.takeLast();
            added.serialnumber = serial;
            order.items.insert(27, added);
            await(sale.cubit->onRefreshOrder());
        } else if (change == u"taken out") {
            await(sale.cubit->onOrderItemDeleted(above));
        } else {
            await(sale.cubit->onOrderItemQuantityChanged(above, 300));
        }
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        const QList<OrderLine> lines = sale.state().getOrderLines();
        QCOMPARE(rows->lineCount(), lines.size());
        QCOMPARE(lines.size(), change == u"put in" ? 61 : (change == u"taken out" ? 59 : 60));
        // The order read whole again (a line put in elsewhere) and a delete
        // at this till send the focus to the product search on purpose; an
        // edit in place keeps it on its line.
        if (change == u"edited") {
            QVERIFY(rows->focusedLine());
            QCOMPARE(rows->focusedLine()->uniqueId(), focusedId);
            QCOMPARE(QApplication::focusWidget(), focused);
            QVERIFY(rows->rows().at(30) && rows->rows().at(30)->hasFocusWithin());
        }
        if (change != u"taken out") {
            OrderTableRowWidget *changed = rows->row(27);
            QVERIFY(changed);
            if (change == u"edited")
                QCOMPARE(changed->cellTexts().at(1), QStringLiteral("3"));
            else
                QCOMPARE(changed->line().orderItem.serialnumber, serial);
            QCOMPARE(changed->line().uniqueId(), lines.at(27).uniqueId());
        }
        // Each line, built one after the other, sits where the column counted
        // it: under the one before, as tall as its content asks.
        int bottom = -1;
        for (int i = 0; i < lines.size(); ++i) {
            OrderTableRowWidget *row = rows->row(i);
            QVERIFY(row);
            QCOMPARE(row->line().uniqueId(), lines.at(i).uniqueId());
            QVERIFY2(row->y() == bottom + 1, qPrintable(QStringLiteral("line %1").arg(i)));
            const int asks = row->hasHeightForWidth() ? row->heightForWidth(rows->width())
                                                      : row->sizeHint().height();
            QCOMPARE(row->height(), std::max(asks, row->minimumHeight()));
            QCOMPARE(rows->dropTargetAt(QPoint(0, row->y() + 1)), i);
            bottom = row->geometry().bottom();
        }
        // The hint line shows the focused line's keys, and only with one.
        if (!rows->hintLine()->isHidden())
            QCOMPARE(rows->hintLine()->y(), bottom + 1);
        QCOMPARE(rows->minimumHeight(),
            bottom + 1 + (rows->hintLine()->isHidden() ? 0 : rows->hintLine()->height()));
        if (change == u"edited")
            QCOMPARE(rows->focusedLine()->uniqueId(), focusedId);
    }

    // The keyboard move's bar sits in front of the line the moved one would
    // go before, and goes when the move is cancelled.
    void theMoveBarSitsInFrontOfItsTarget()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp, kKaffe });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *rows = screen.rows();
        const auto shownBars = [rows] {
            QList<QWidget *> out;
            for (auto *bar : rows->findChildren<QWidget *>(QStringLiteral("orderTableMoveBar")))
                if (bar->isVisible())
                    out << bar;
            return out;
        };
        screen.focusRow(0);
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        for (int target = 1; target <= 3; ++target) {
            dialogs::press(Qt::Key_Down);
            QCOMPARE(rows->move().target, std::optional(target));
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const auto bars = shownBars();
            QCOMPARE(bars.size(), 1);
            QCOMPARE(bars.first()->y(), rows->rows().at(target - 1)->geometry().bottom() + 1);
            if (target < 3)
                QCOMPARE(rows->rows().at(target)->y(), bars.first()->geometry().bottom() + 1);
        }
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!rows->move().dragging);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(shownBars().isEmpty());
        for (int i = 1; i < 3; ++i)
            QCOMPARE(rows->rows().at(i)->y(), rows->rows().at(i - 1)->geometry().bottom() + 1);
    }

    // Focus on the insurance line, which cannot be moved: Esc still opens
    // the exit actions of the sale (the table consumed it before).
    void orderKeysPassALineThatCannotMove()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe });
        OrderItemAddon insurance;
        insurance.productUid = kMontering;
        await(sale.cubit->onProductInsuranceAdded(insurance, order.items.first().orderItemUid, 1));
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        const auto rows = screen.rows()->rows();
        int insuranceRow = -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows.at(i)->line().lineType == OrderLineType::insurance)
                insuranceRow = i;
        }
        QVERIFY(insuranceRow >= 0);
        screen.focusRow(insuranceRow);
        QCOMPARE(screen.rows()->focusedLine()->lineType, OrderLineType::insurance);
        // Activator+M does nothing there.
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!screen.rows()->move().dragging);
        dialogs::press(Qt::Key_Escape);
        auto *exit = dialogs::shownDialog<OrderExitActionsDialog>();
        QVERIFY(exit);
        exit->closeWithoutResult();
    }

    // The customer's internal note stands beside the customer, read-only,
    // only while the customer has one.
    void theCustomerNoteShowsBesideTheCustomer()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        OpenSaleView *view = screen.dialog->view();
        QVERIFY(!view->customerNote()->isVisible());
        SaleState state = sale.state();
        Customer customer;
        customer.customerUid = QStringLiteral("demo-customer-10001");
        customer.displayName = QStringLiteral("Kari Nordmann");
        customer.internalNote = QStringLiteral("Ring før levering");
        state.selectedCustomer = customer;
        view->render(state);
        QVERIFY(view->customerNote()->isVisible());
        const auto texts = view->customerNote()->findChildren<QLabel *>();
        const bool shown = std::any_of(texts.cbegin(), texts.cend(), [](const QLabel *label) {
            return label->text() == QStringLiteral("Ring før levering");
        });
        QVERIFY(shown);
        QVERIFY(view->customerNote()->findChildren<GlobalButtonText *>().isEmpty());
        state.selectedCustomer->internalNote = QStringLiteral("  ");
        view->render(state);
        QVERIFY(!view->customerNote()->isVisible());
    }

    // Enter on a line and a tap on its description open the product's card
    // for that line; a press dragged over the description is no tap, and the
    // Enter that ends a keyboard move opens nothing.
    void theDescriptionOpensTheProductCard()
    {
        ProductCards cards;
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        const auto lineAt = [&](int row) {
            const OrderItem &item = screen.rows()->rows().at(row)->line().orderItem;
            return qMakePair(item.productUid, item.orderItemUid);
        };
        screen.focusRow(0);
        dialogs::press(Qt::Key_Return);
        QTRY_COMPARE(cards.opened, (QList<QPair<QString, QString>> { lineAt(0) }));

        QWidget *description = screen.rows()->rows().at(1)->descriptionCell();
        QVERIFY(description);
        QTest::mouseClick(description, Qt::LeftButton);
        QTRY_COMPARE(cards.opened, (QList<QPair<QString, QString>> { lineAt(0), lineAt(1) }));

        const QPoint from = description->rect().center();
        QTest::mousePress(description, Qt::LeftButton, {}, from);
        QTest::mouseRelease(description, Qt::LeftButton, {},
            from + QPoint(QApplication::startDragDistance() * 2, 0));
        screen.focusRow(0);
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(screen.rows()->move().dragging);
        dialogs::press(Qt::Key_Return);
        QVERIFY(!screen.rows()->move().dragging);
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(cards.opened.size(), 2);
    }

    // Arrows stop at both ends; Enter without a change stores nothing; a
    // move is stored with the key between its new neighbours.
    void keyboardMove()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp, kKaffe });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        auto *rows = screen.rows();
        screen.focusRow(0);
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        QVERIFY(rows->move().dragging);
        QCOMPARE(rows->hints().size(), 3);
        dialogs::press(Qt::Key_Up);
        QCOMPARE(rows->move().target, std::optional(0));
        for (int i = 0; i < 5; ++i)
            dialogs::press(Qt::Key_Down);
        QCOMPARE(rows->move().target, std::optional(3));
        for (int i = 0; i < 3; ++i)
            dialogs::press(Qt::Key_Up);
        sale.backend().clearRequests();
        dialogs::press(Qt::Key_Return);
        QVERIFY(!rows->move().dragging);
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(countWith(sale, "PUT", QStringLiteral("/items/")), 0);

        // The first line after the last: its key follows the last one's.
        const QList<OrderItem> before = sale.state().openOrder()->items;
        screen.focusRow(0);
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_M, Qt::ControlModifier); // cancelled
        QVERIFY(!rows->move().dragging);
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            dialogs::press(Qt::Key_Down);
        dialogs::press(Qt::Key_Return);
        QTRY_COMPARE(itemUidsByKey(sale.state().openOrder()->items),
            (QStringList {
                before[1].orderItemUid, before[2].orderItemUid, before[0].orderItemUid }));
        const QString path = QStringLiteral("/items/") + before[0].orderItemUid;
        QTRY_COMPARE(sale.sent("PUT", path).size(), 1);
        const auto put = sale.sent("PUT", path);
        const auto expected = SortOrderCalculator::calculate(
            before, 3, [](const OrderItem &item) { return item.sortOrder; });
        QCOMPARE(put.first().json().toObject().value(u"sortOrder"_qs).toInteger(), *expected);
    }

    // Keys one apart leave no key between them: the moved line and those
    // after it get fresh keys, and the order comes out as asked.
    // The focused line's keycap hints go on to a next line where the table
    // ends: 16 apart across, 12 between lines, every hint whole inside it.
    void theLinesKeyHintsWrapWhereTheTableEnds()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        // A narrow sale: the hints of a line take more than its table's width.
        screen.window.resize(900, 800);
        screen.dialog->resize(900, screen.dialog->height());
        screen.focusRow(0);
        auto *hint = screen.rows()->findChild<QWidget *>(QStringLiteral("orderTableShortcutsHint"));
        QTRY_VERIFY(hint && hint->isVisible());
        QList<GlobalShortcutHintTextWidget *> hints
            = hint->findChildren<GlobalShortcutHintTextWidget *>();
        QVERIFY(hints.size() >= 8);
        QTRY_COMPARE(hint->height(), hint->heightForWidth(hint->width()));
        // One line of them, with its margins of 8, would not fit.
        int oneLine = 8 + 8 - 16;
        for (auto *each : hints)
            oneLine += each->sizeHint().width() + 16;
        QVERIFY2(oneLine > hint->width(),
            qPrintable(QStringLiteral("%1 of hints fit %2").arg(oneLine).arg(hint->width())));
        std::sort(hints.begin(), hints.end(), [](QWidget *a, QWidget *b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        QSet<int> tops;
        for (int i = 0; i < hints.size(); ++i) {
            const QRect at = hints[i]->geometry();
            tops << at.top();
            QVERIFY2(at.width() >= hints[i]->sizeHint().width(), qPrintable(hints[i]->label()));
            QVERIFY2(
                at.left() >= 8 && at.right() < hint->width() - 8, qPrintable(hints[i]->label()));
            QVERIFY2(at.bottom() < hint->height(), qPrintable(hints[i]->label()));
            if (i == 0)
                continue;
            const QRect before = hints[i - 1]->geometry();
            if (at.top() == before.top())
                QCOMPARE(at.left() - before.right() - 1, 16);
            else
                QCOMPARE(at.top() - before.bottom() - 1, 12);
        }
        QVERIFY(tops.size() > 1);
    }

    void keyboardMoveBetweenNeighboursOneApart()
    {
        SaleHarness sale;
        const Order order = sale.openOrderWith({ kKaffe, kKopp, kKaffe });
        await(sale.cubit->onOrderItemSortOrderChanged(order.items[0], 100));
        await(sale.cubit->onOrderItemSortOrderChanged(order.items[1], 101));
        await(sale.cubit->onOrderItemSortOrderChanged(order.items[2], 300));
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        screen.focusRow(2);
        dialogs::press(Qt::Key_M, Qt::ControlModifier);
        dialogs::press(Qt::Key_Up);
        dialogs::press(Qt::Key_Return);
        const QStringList wanted { order.items[0].orderItemUid, order.items[2].orderItemUid,
            order.items[1].orderItemUid };
        QTRY_COMPARE(itemUidsByKey(sale.state().openOrder()->items), wanted);
        QTRY_COMPARE(countWith(sale, "PUT", QStringLiteral("/items/")), 5);
        const Order stored = await(sale.orders().getOrder(
            order.orderUid, order.storeUid, QString::fromLatin1(standin::kDemoTenant)));
        QCOMPARE(itemUidsByKey(stored.items), wanted);
        QSet<qint64> keys;
        for (const auto &item : stored.items)
            keys.insert(item.sortOrder);
        QCOMPARE(keys.size(), stored.items.size());
    }

    void lineShortcuts_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("activator");
        QTest::addColumn<QList<SaleNeighbour>>("opened");
        QTest::addColumn<int>("deletes");
        QTest::newRow("activator+R: discount")
            << Qt::Key_R << true << QList { SaleNeighbour::discount } << 0;
        // Not deliverable: a new line has nothing reserved or delivered.
        QTest::newRow("activator+L refused") << Qt::Key_L << true << QList<SaleNeighbour> {} << 0;
        QTest::newRow("Delete") << Qt::Key_Delete << false << QList<SaleNeighbour> {} << 1;
        QTest::newRow("plain R does nothing") << Qt::Key_R << false << QList<SaleNeighbour> {} << 0;
    }
    void lineShortcuts()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, activator);
        QFETCH(QList<SaleNeighbour>, opened);
        QFETCH(int, deletes);
        Neighbours neighbours;
        SaleHarness sale;
        sale.openOrderWith({ kKaffe, kKopp });
        SaleOnScreen screen(sale);
        QVERIFY(screen.dialog);
        screen.focusRow(0);
        sale.backend().clearRequests();
        dialogs::press(key, activator ? Qt::ControlModifier : Qt::NoModifier);
        QTRY_COMPARE(countWith(sale, "DELETE", QStringLiteral("/items/")), deletes);
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(countWith(sale, "DELETE", QStringLiteral("/items/")), deletes);
        QCOMPARE(neighbours.opened, opened);
    }

    // As the backend: a negative price on a line without that permission is
    // refused, and the sale shows the error with the line unchanged.
    void negativePriceRefused()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        const OrderItem item = sale.state().openOrder()->items.first();
        QVERIFY(!item.isNegativePriceAllowed());
        await(sale.cubit->onOrderItemPriceChanged(item, -100));
        QVERIFY(sale.state().openOrder()->items.first().itemPrice == item.itemPrice);
        QCOMPARE(sale.sent("PUT", QStringLiteral("/items/") + item.orderItemUid).size(), 1);
        const Order stored = await(sale.orders().getOrder(sale.state().openOrder()->orderUid,
            sale.state().openOrder()->storeUid, QString::fromLatin1(standin::kDemoTenant)));
        QCOMPARE(stored.items.first().itemPrice, item.itemPrice);
    }

    // The reason is required: a submit without one sends nothing; with
    // one the reduced price goes with its code.
    void priceReductionAsksForTheReason()
    {
        SaleHarness sale;
        sale.openOrderWith({ kKaffe });
        OrderItem item = sale.state().openOrder()->items.first();
        item.originalItemPrice = item.itemPrice;
        QWidget window;
        window.resize(900, 700);
        window.show();
        activate(&window);
        auto showing = PriceReductionDialog::reducePrice(&window, sale.cubit.get(), 5000, item);
        const QPointer<PriceReductionDialog> dialog = dialogs::shownDialog<PriceReductionDialog>();
        QVERIFY(dialog);
        sale.backend().clearRequests();
        dialog->submit();
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(sale.count("POST", QStringLiteral("/discounts")), 0);
        QCOMPARE(countWith(sale, "PUT", QStringLiteral("/items/")), 0);
        QCOMPARE(dialog->reasonError(), std::optional(t().fieldIsRequired()));
        dialog->chooseReason(QStringLiteral("DAMAGED"));
        QVERIFY(!dialog->referenceField());
        dialog->submit();
        QTRY_VERIFY(!dialog || !dialog->isVisible());
        const auto posted = sale.sent("POST", QStringLiteral("/discounts"));
        QCOMPARE(posted.size(), 1);
        QCOMPARE(posted.first().json().toObject().value(u"discountReasonCode"_qs).toString(),
            QStringLiteral("DAMAGED"));
    }

    // A reason that asks for a reference refuses the submit while it is
    // empty; another reason takes the field away again.
    void priceReductionReference()
    {
        SaleHarness sale([](QJsonObject &info) {
            QJsonObject reasons = info.value(u"availableReasons"_qs).toObject();
            QJsonArray discount = reasons.value(u"discount"_qs).toArray();
            discount.append(QJsonObject { { "code", "APPROVED" }, { "description", "Approved" },
                { "requiresReference", true }, { "reasonUid", "demo-reason-approved" } });
            reasons.insert(u"discount"_qs, discount);
            info.insert(u"availableReasons"_qs, reasons);
        });
        sale.openOrderWith({ kKaffe });
        OrderItem item = sale.state().openOrder()->items.first();
        item.originalItemPrice = item.itemPrice;
        QWidget window;
        window.resize(900, 700);
        window.show();
        activate(&window);
        auto showing = PriceReductionDialog::reducePrice(&window, sale.cubit.get(), 5000, item);
        const QPointer<PriceReductionDialog> dialog = dialogs::shownDialog<PriceReductionDialog>();
        QVERIFY(dialog);
        dialog->chooseReason(QStringLiteral("APPROVED"));
        QVERIFY(dialog->referenceField());
        sale.backend().clearRequests();
        dialog->submit();
        QVERIFY(waitForSentRequests(sale.backend()));
        QCOMPARE(sale.count("POST", QStringLiteral("/discounts")), 0);
        QCOMPARE(dialog->referenceField()->shownError(), std::optional(t().fieldIsRequired()));
        dialog->chooseReason(QStringLiteral("DAMAGED"));
        QTRY_VERIFY(!dialog->referenceField());
        dialog->closeWithoutResult();
        SaleHarness::setDeviceInfo({});
    }
    // A scan into a long order whose answer also changes lines far from the
    // new one (a campaign repricing a line, a line taken out at another
    // till): every line shows what the backend holds, and the total to pay
    // is the order's, after each scan. The lines whose bytes came again take
    // what was made of them before, so a line that moved, a line whose only
    // change is in a line it links and a line whose note came are each held
    // to what the stand-in's order gives made from nothing; and the table,
    // which compares again only the lines not taken, holds in each row (and
    // in each row widget built) that line with its rules.
    void aScanShowsEveryLineItsAnswerChanged_data()
    {
        QTest::addColumn<QString>("elsewhere");
        QTest::newRow("only the new line") << "";
        QTest::newRow("a line far up repriced") << "repriced";
        QTest::newRow("a line far up taken out") << "taken out";
        QTest::newRow("the first line taken out") << "first taken out";
        QTest::newRow("the last line repriced") << "last repriced";
        QTest::newRow("a package's component far up repriced") << "component repriced";
        QTest::newRow("a line far up given a note") << "noted";
        QTest::newRow("a line far up taken out, one below it repriced")
            << "taken out, below repriced";
        QTest::newRow("two lines far up come in each other's place") << "exchanged";
        QTest::newRow("the last line marked before the scan, a line far up repriced")
            << "marked, far up repriced";
    }
    void aScanShowsEveryLineItsAnswerChanged()
    {
        QFETCH(QString, elsewhere);
        FlowHarness flow;
        // The product search looks the code up in the signed-in user's store.
        UserManager::instance().setUser({ .tenantUid = QStringLiteral("demo-tenant"),
            .storeUid = QStringLiteral("demo-store"),
            .username = QStringLiteral("1001") });
        const auto signOut
            = qScopeGuard([] { UserManager::instance().setUser(VivoDudu::empty()); });
        SaleHarness &sale = flow.sale;
        sale.openOrderWith({ kKaffe });
        seedLines(sale, 400);
        const auto book = standin::demoOrderBook(sale.demo.d.backend);
        const Order open = *sale.state().openOrder();
        // Lines 3 and 4 a package and its component, read before the scans.
        constexpr int package = 3;
        if (elsewhere == u"component repriced") {
            auto &held = book->order(open.orderUid, open.storeUid);
            const auto linkTo = [&held](int line, wire::OrderLinkTypeResponseENUM type) {
                wire::OrderLinkTypeSchema link;
                link.orderUid = held.orderUid;
                link.orderNumber = held.orderNumber;
                link.storeUid = held.storeUid;
                link.orderItemUid = held.items.at(line).orderItemUid;
                link.type = type;
                return link;
            };
            held.items[package].orderLinks
                << linkTo(package + 1, wire::OrderLinkTypeResponseENUM::packageComponent);
            held.items[package + 1].orderLinks
                << linkTo(package, wire::OrderLinkTypeResponseENUM::package);
            await(sale.cubit->onRefreshOrder());
            QVERIFY(sale.state().openOrder()->items.at(package + 1).isPackageComponent());
        }
        OpenSaleView view(*sale.cubit, {});
        view.resize(1400, 800);
        view.show();
        activate(&view);
        QVERIFY(view.inputRow()->searchField());
        auto *rows = view.rows();

        for (int scan = 0; scan < 2; ++scan) {
            auto &held = book->order(open.orderUid, open.storeUid);
            // Changed in the book before the scan: the scan's answer brings it.
            int far = 3 + scan;
            if (elsewhere == u"last repriced")
                far = int(held.items.size()) - 1;
            else if (elsewhere == u"first taken out")
                far = 0;
            else if (elsewhere == u"component repriced")
                far = package + 1;
            const QString farUid = held.items.at(far).orderItemUid;
            // The line repriced, where it stands once the answer is in.
            int repriced = far;
            QString repricedUid = farUid;
            if (elsewhere == u"taken out, below repriced") {
                repriced = far + 19;
                repricedUid = held.items.at(far + 20).orderItemUid;
                held.items[far + 20].itemPrice += 1000 * (scan + 1);
                held.items.removeAt(far);
            } else if (elsewhere == u"exchanged") {
                held.items.swapItemsAt(far, far + 1);
            } else if (elsewhere.endsWith(u"repriced")) {
                held.items[far].itemPrice += 1000 * (scan + 1);
            } else if (elsewhere.contains(u"taken out")) {
                held.items.removeAt(far);
            } else if (elsewhere == u"noted") {
                held.items[far].note = QStringLiteral("Hentes i morgen %1").arg(scan);
            }
            if (elsewhere.startsWith(u"marked")) {
                // Space on the last row marks its line.
                rows->focusRow(rows->lineCount() - 1);
                QTRY_VERIFY(QApplication::focusWidget());
                const QString last = sale.state().openOrder()->items.last().orderItemUid;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                QTRY_VERIFY(sale.state().selectedOrderItemUids.contains(last));
            }

            view.inputRow()->focusProductSearch();
            QTRY_VERIFY(QApplication::focusWidget());
            const QString lastBefore = sale.state().openOrder()->items.last().orderItemUid;
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7080000300602"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // The scan's answer is in once the order ends with a line it did not have.
            QTRY_VERIFY(sale.state().openOrder()->items.last().orderItemUid != lastBefore);

            // What the page should show: the stand-in's order, its lines
            // mapped and derived afresh.
            const auto &answered = book->order(open.orderUid, open.storeUid);
            Order fromNothing = *sale.state().openOrder();
            fromNothing.items.clear();
            for (const auto &line : answered.items)
                fromNothing.items << OrderItem::fromZaduCore(line);
            fromNothing.itemsPlaceBefore = {};
            SaleState afresh;
            afresh.order = AsyncData<Order>::complete(fromNothing);
            afresh.deliveries = sale.state().deliveries;
            const QList<OrderLine> expected = afresh.getOrderLines();
            QCOMPARE(sale.state().openOrder()->items, fromNothing.items);
            const QList<OrderLine> lines = sale.state().getOrderLines();
            QCOMPARE(lines.size(), expected.size());
            for (int i = 0; i < lines.size(); ++i)
                QVERIFY2(lines.at(i) == expected.at(i), qPrintable(QString::number(i)));
            QCOMPARE(rows->lineCount(), lines.size());
            const OrderTableLinesModel *model = rows->model();
            QCOMPARE(model->rowCount(), lines.size());
            const QList<OrderTableRowWidget *> built = rows->rows();
            for (int i = 0; i < lines.size(); ++i) {
                QVERIFY2(model->line(i) == lines.at(i), qPrintable(QString::number(i)));
                QVERIFY2(model->rules(i) == OrderTableRowRules::of(sale.state(), lines.at(i)),
                    qPrintable(QString::number(i)));
                if (built.at(i))
                    QVERIFY2(built.at(i)->line() == lines.at(i), qPrintable(QString::number(i)));
            }
            QCOMPARE(lines.last().orderItem.productUid, QStringLiteral("demo-sale-kopp"));
            if (elsewhere.endsWith(u"repriced")) {
                // The component's line stands under its package's.
                OrderTableRowWidget *row = rows->row(repriced);
                QVERIFY(row);
                QCOMPARE(row->line().orderItem.orderItemUid, repricedUid);
                QCOMPARE(row->cellTexts().at(10),
                    Price::fromInt(answered.items.at(repriced).totalPrice).displayable());
            }
            if (elsewhere.contains(u"taken out")) {
                OrderTableRowWidget *row = rows->row(far);
                QVERIFY(row);
                QVERIFY(row->line().orderItem.orderItemUid != farUid);
                QCOMPARE(row->line().uniqueId(), lines.at(far).uniqueId());
            } else if (elsewhere == u"noted") {
                qsizetype noteAt = 0;
                while (noteAt < lines.size()
                    && !(lines.at(noteAt).lineType == OrderLineType::note
                        && lines.at(noteAt).orderItem.orderItemUid == farUid))
                    ++noteAt;
                OrderTableRowWidget *row = rows->row(int(noteAt));
                QVERIFY(row);
                QCOMPARE(row->line().lineType, OrderLineType::note);
                QCOMPARE(row->line().orderItem.note, answered.items.at(far).note);
            }
            QCOMPARE(view.settlement()->look().total,
                Price::fromInt(answered.orderTotals.grandTotal).displayable());
        }
    }
};

ZADU_TEST(TestOrderTable)
#include "test_order_table.moc"
