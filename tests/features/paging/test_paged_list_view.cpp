// The infinite-scroll list over the stand-in's orders, worked with real key,
// wheel and mouse events: every page is asked for once and in order however
// the user scrolls, a failed page keeps the rows and offers a retry at the
// end, and the rows' keys (mark, print, Arrow Up to the search field) act on
// the current row. The rows are drawn from their data, without a widget per
// row, and look as their row widgets do.

#include "data/repository/repository_test_support.h"
#include "demo_order_search.h"
#include "demo_paged_orders.h"
#include "manual_search_debounce.h"
#include "painted_list.h"
#include "test_registry.h"
#include "wait_until.h"

#include "l10n/localizations.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/wrap_layout.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

struct ListFixture {
    testing::DemoTenant tenant;
    ManualSearchClock clock;
    DemoOrderRows rows;
    DemoOrderSearchCubit *cubit = nullptr;
    std::unique_ptr<InfinitePaginationListView> view;

    using Builder
        = std::function<GlobalListItem *(const InfinitePaginationItemBuilderData<Order> &)>;
    explicit ListFixture(int orders, InfinitePaginationListViewArgs args = {}, Builder builder = {})
    {
        standin::registerPagedOrderDemo(tenant.backend(), orders);
        auto owned = std::make_unique<DemoOrderSearchCubit>(tenant.api(), testing::tenant());
        cubit = owned.get();
        rows.onMark = [this](const Order &order) { cubit->onItemSelectionToggled(order); };
        if (!args.foundText)
            args.foundText = &AppLocalizations::foundOrders;
        args.selectionActions = [] {
            return QList<QWidget *> { new GlobalButtonOutline(
                { .label = QStringLiteral("Print marked") }, [] {}) };
        };
        view.reset(makeInfinitePaginationListView(
            std::move(owned), std::move(args), builder ? std::move(builder) : rows.builder()));
        view->resize(1200, 700);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
    }
    PagingModelBase *model() const
    {
        return view->body()->rows()->model()
            ? static_cast<PagingModelBase *>(view->body()->rows()->model())
            : nullptr;
    }
    QList<int> pagesAsked() const
    {
        QList<int> pages;
        for (const auto &r : tenant.d.backend.requests(
                 "POST", tenant.path(QStringLiteral("/tenants/demo-tenant/orders/search"))))
            pages << r.query.queryItemValue(QStringLiteral("pageNumber")).toInt();
        return pages;
    }
    QString searchPath() const { return tenant.path(QStringLiteral("/tenants/{t}/orders/search")); }
    PagedRowsView *list() const { return view->body()->rows(); }
    void focusList()
    {
        // Offscreen, the window can lose activation while rows arrive, and
        // asking the platform again is not always answered: the application
        // side is what the keys need.
        QApplication::setActiveWindow(view.get());
        list()->setFocus();
        QTRY_VERIFY(list()->hasFocus());
    }
    void waitForRows(int count) { QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), count, 10000); }
};

// The application's look (palette and style sheet) for one test, as the
// program installs it.
struct LookInstalled {
    QPalette palette = QApplication::palette();
    QString sheet = qApp->styleSheet();
    explicit LookInstalled(DizevaThemeSetting look)
    {
        auto &theme = ThemeController::instance();
        theme.setSetting(look);
        const QtTheme installed
            = createThemeFromTextAndColorTheme(theme.colors(), theme.text(), 1.0);
        QApplication::setPalette(installed.palette);
        qApp->setStyleSheet(installed.styleSheet);
    }
    ~LookInstalled()
    {
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
        ThemeController::instance().setSetting(DizevaThemeSetting::zaduDefault);
    }
};

// The row as its own widget draws it, over the list's background.
QImage rowWidgetPicture(GlobalListItem *row, QSize size, bool focused, QRgb background)
{
    auto *stage = new QWidget;
    stage->setAttribute(Qt::WA_DontShowOnScreen);
    row->setParent(stage);
    stage->resize(size);
    row->resize(size);
    stage->show();
    row->setFocusLook(focused);
    QCoreApplication::processEvents();
    QPixmap drawn(size);
    drawn.fill(Qt::transparent);
    row->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(background);
    QPainter(&picture).drawPixmap(0, 0, drawn);
    delete stage;
    return picture;
}

// Where a row is drawn in the list, without the gap below it.
QRect rowRect(const ListFixture &f, int row)
{
    return f.list()->visualRect(f.model()->index(row, 0)).adjusted(0, 0, 0, -6);
}

// A row as its own widget draws it at its size in the list, over the
// background of the screen grabbed.
QImage rowWidgetAt(ListFixture &f, const QImage &screen, int row, bool focused)
{
    const QRect rect = rowRect(f, row);
    const Order order = f.cubit->state().result.items.at(row);
    auto *widget = f.rows.builder()(InfinitePaginationItemBuilderData<Order> {
        order, row, f.cubit->state().isItemSelected(order), {} });
    return rowWidgetPicture(widget, rect.size(), focused, screen.pixel(rect.topLeft()));
}

// A row of chips 140 by 40, 8 apart both ways, going on to more lines in a
// narrow list: one chip, then 6, then 12, over and over.
GlobalListItem *chipRow(const InfinitePaginationItemBuilderData<Order> &row)
{
    auto *body = new QWidget;
    auto *flow = new WrapLayout(body, 8);
    const int chips = QList<int> { 1, 6, 12 }.at(row.index % 3);
    for (int i = 0; i < chips; ++i) {
        auto *chip = new QLabel(row.item.orderNumber);
        chip->setFixedSize(140, 40);
        flow->addWidget(chip);
    }
    return new GlobalListItem({ .body = body });
}

void wheelDown(QWidget *viewport)
{
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -1200), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

} // namespace

class TestPagedListView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scrollingTenThousandRowsAsksForEachPageOnceInOrder()
    {
        ListFixture f(10000);
        f.waitForRows(20);
        f.focusList();
        // The wheel for the first pages, then the End key to the last row.
        for (int pages = 1; pages < 500; ++pages) {
            QSignalSpy grew(f.model(), &QAbstractItemModel::rowsInserted);
            if (pages < 5) {
                // Wheel down until the end is near.
                for (int turn = 0; turn < 200 && grew.isEmpty(); ++turn) {
                    wheelDown(f.list()->viewport());
                    QCoreApplication::processEvents();
                }
            } else {
                f.focusList();
                QTest::keyClick(f.list(), Qt::Key_End);
            }
            // Extra events while the page loads must not ask again.
            QTest::keyClick(f.list(), Qt::Key_Down);
            wheelDown(f.list()->viewport());
            QVERIFY2(grew.count() > 0 || grew.wait(10000), qPrintable(QString::number(pages)));
        }
        f.waitForRows(10000);
        QVERIFY(!f.model()->status().hasNextPage);
        QTest::keyClick(f.list(), Qt::Key_End);
        wheelDown(f.list()->viewport());
        QCoreApplication::processEvents();

        QList<int> expected;
        for (int page = 1; page <= 500; ++page)
            expected << page;
        QCOMPARE(f.pagesAsked(), expected);
        QCOMPARE(
            f.view->foundLine()->text(), t().foundOrders(10000, QStringLiteral("<b>10 000</b>")));
    }

    void aFailedPageKeepsTheRowsAndItsRetryFetchesItAgain()
    {
        ListFixture f(100);
        f.waitForRows(20);
        standin::Override failing;
        failing.status = 500;
        failing.times = 1;
        f.tenant.backend().setOverride("POST", f.searchPath(), failing);
        f.focusList();
        QTest::keyClick(f.list(), Qt::Key_End);
        QTRY_VERIFY(!f.model()->status().error.isEmpty());
        QCOMPARE(f.model()->rowCount(), 20);
        QVERIFY(f.view->body()->retryButton()->isVisible());
        QVERIFY(f.view->foundLine()->text().contains(QStringLiteral("<b>100</b>")));
        // Scrolling does not ask while the failure shows.
        QTest::keyClick(f.list(), Qt::Key_Up);
        QTest::keyClick(f.list(), Qt::Key_End);
        QCOMPARE(f.pagesAsked(), (QList<int> { 1, 2 }));

        QTest::mouseClick(f.view->body()->retryButton(), Qt::LeftButton);
        f.waitForRows(40);
        QVERIFY(!f.view->body()->retryButton()->isVisible());
        QCOMPARE(f.pagesAsked(), (QList<int> { 1, 2, 2 }));
    }

    // A page asked for while the backend is gone, or whose answer is lost,
    // fails without dropping the rows shown; its retry, by key once the
    // backend is back, goes on from there to the end, every order once.
    void aPageThroughAnOutageGoesOnWithoutAGapOrATwin_data()
    {
        QTest::addColumn<bool>("answerLost");
        QTest::newRow("the backend gone") << false;
        QTest::newRow("the page's answer lost") << true;
    }
    void aPageThroughAnOutageGoesOnWithoutAGapOrATwin()
    {
        QFETCH(bool, answerLost);
        ListFixture f(100);
        f.waitForRows(20);
        if (answerLost) {
            standin::Override lost;
            lost.dropConnection = true;
            lost.times = 1;
            f.tenant.backend().setOverride("POST", f.searchPath(), lost);
        } else {
            f.tenant.backend().goAway();
        }
        f.focusList();
        QTest::keyClick(f.list(), Qt::Key_End);
        QTRY_VERIFY(!f.model()->status().error.isEmpty());
        QCOMPARE(f.model()->rowCount(), 20);
        QWidget *retry = f.view->body()->retryButton();
        QVERIFY(retry->isVisible());
        QCOMPARE(retry->accessibleName(), t().retry());
        if (!answerLost)
            QVERIFY(f.tenant.backend().comeBack());
        retry->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(retry->hasFocus());
        QTest::keyClick(retry, Qt::Key_Return);
        f.waitForRows(40);
        QVERIFY(!retry->isVisible());
        for (int rows = 60; rows <= 100; rows += 20) {
            f.focusList();
            QTest::keyClick(f.list(), Qt::Key_End);
            f.waitForRows(rows);
        }
        QVERIFY(!f.model()->status().hasNextPage);
        QStringList uids;
        for (const Order &order : f.cubit->state().result.items)
            uids << order.orderUid;
        QCOMPARE(uids.size(), 100);
        QCOMPARE(QSet<QString>(uids.cbegin(), uids.cend()).size(), 100);
        // Page 2 asked again, after it no page twice.
        QCOMPARE(f.pagesAsked().mid(answerLost ? 3 : 2), (QList<int> { 3, 4, 5 }));
    }

    void theCurrentRowTakesItsKeys()
    {
        ListFixture f(45);
        f.waitForRows(20);
        f.focusList();
        QTest::keyClick(f.list(), Qt::Key_Down);
        QCOMPARE(f.list()->currentIndex().row(), 1);

        QTest::keyClick(f.list(), Qt::Key_Space);
        QCOMPARE(f.cubit->state().selectedItemsCount(), 1);
        QCOMPARE(f.cubit->state().selectedItems.first().orderNumber, QStringLiteral("100001"));
        QVERIFY(f.view->markedToolbar()->isVisible());

        QTest::keyClick(f.list(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.rows.printed, QStringList { "100001" });
        QTest::keyClick(f.list(), Qt::Key_Return);
        QCOMPARE(f.rows.opened, QStringList { "100001" });

        QTest::keyClick(f.list(), Qt::Key_Space);
        QVERIFY(!f.cubit->state().hasSelectedItems());
        QVERIFY(!f.view->markedToolbar()->isVisible());

        QTest::keyClick(f.list(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.cubit->state().selectedItemsCount(), 20);

        QTest::keyClick(f.list(), Qt::Key_Up);
        QCOMPARE(f.list()->currentIndex().row(), 0);
        QVERIFY(f.view->hintsRow()->isVisible());
    }

    void arrowUpOnTheFirstRowGoesToTheSearchField()
    {
        ListFixture f(45);
        f.waitForRows(20);
        f.focusList();
        QTest::keyClick(f.list(), Qt::Key_Up);
        QTRY_VERIFY(f.view->searchField()->lineEdit()->hasFocus());
        QVERIFY(!f.view->hintsRow()->isVisible());
    }

    void typingInTheSearchFieldSearchesOnceAfterThePause()
    {
        ListFixture f(300);
        f.waitForRows(20);
        QTest::keyClicks(f.view->searchField()->lineEdit(), QStringLiteral("Customer 12"));
        QCOMPARE(f.pagesAsked().size(), 1);
        f.clock.advance(200);
        QTRY_COMPARE(f.model()->rowCount(), 11); // 12 and 120..129
        QCOMPARE(f.pagesAsked(), (QList<int> { 1, 1 }));
        QVERIFY(f.view->foundLine()->text().contains(QStringLiteral("<b>11</b>")));
    }

    void paintedRowsLookLikeTheirRowWidgets_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("default") << int(DizevaThemeSetting::zaduDefault);
        QTest::newRow("partner") << int(DizevaThemeSetting::vorozorAzovavi);
    }
    void paintedRowsLookLikeTheirRowWidgets()
    {
        QFETCH(int, look);
        const LookInstalled installed { DizevaThemeSetting(look) };
        ListFixture f(50);
        f.waitForRows(20);
        // A marked row beside plain ones, and the focused current row.
        f.cubit->onItemSelectionToggled(f.cubit->state().result.items.at(2));
        f.focusList();
        QCOMPARE(f.list()->currentIndex().row(), 0);
        QCoreApplication::processEvents();
        const QImage shown
            = f.list()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        for (int row = 0; row < 4; ++row)
            QCOMPARE(shown.copy(rowRect(f, row)), rowWidgetAt(f, shown, row, row == 0));
        // Drawn without a widget per row: at most the one that measured the
        // rows' height and the current one are there.
        QVERIFY(f.list()->findChildren<GlobalListItem *>().size() <= 2);
    }

    void theNextScreenIsDrawnBeforeItIsReached()
    {
        const LookInstalled installed { DizevaThemeSetting::zaduDefault };
        ListFixture f(100);
        f.waitForRows(20);
        f.focusList();
        PagedRowsView *list = f.list();
        const int shown = list->indexAt(QPoint(1, list->viewport()->height() - 2)).row() + 1;
        QVERIFY(shown >= 4);
        // Once the list is still, the rows of the screen below are made
        // ahead, and then nothing more is made while it stays still.
        QVERIFY(testing::waitUntil([&] { return !list->isPreparing(); }));
        QVERIFY(f.rows.built >= 2 * shown);
        const int settled = f.rows.built;
        // A later pass over the same still screen, started by a paint as any
        // is, finds every near row made.
        QSignalSpy prepared(list, &PagedRowsView::nearRowsPrepared);
        list->viewport()->update();
        QVERIFY(testing::waitUntil([&] { return !prepared.isEmpty() && !list->isPreparing(); }));
        QCOMPARE(f.rows.built, settled);

        // Scrolled a screen down, the list draws the rows from what was
        // made: no row is made for the rows shown.
        list->scrollTo(f.model()->index(shown, 0), QAbstractItemView::PositionAtTop);
        list->viewport()->repaint();
        const int newFirst = list->indexAt(QPoint(1, 1)).row();
        QCOMPARE(newFirst, shown);
        QCOMPARE(f.rows.built, settled);

        // And a row made ahead looks as its row widget does.
        const QImage screen
            = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int row = newFirst + 1;
        if (row == list->currentIndex().row())
            ++row;
        QVERIFY(list->viewport()->rect().contains(rowRect(f, row)));
        QCOMPARE(screen.copy(rowRect(f, row)), rowWidgetAt(f, screen, row, false));
    }

    void aRowDrawnAgainInTheMemoryOfAnotherLooksAsItsWidget()
    {
        const LookInstalled installed { DizevaThemeSetting::zaduDefault };
        ListFixture f(100);
        f.waitForRows(20);
        f.focusList();
        PagedRowsView *list = f.list();
        for (int turn = 0; turn < 10 && f.model()->rowCount() < 100; ++turn) {
            QTest::keyClick(list, Qt::Key_End);
            QTRY_VERIFY(f.model()->rowCount() >= qMin(100, 20 * (turn + 2)));
        }
        QCOMPARE(f.model()->rowCount(), 100);
        // Down the whole list a row at a time: more rows are drawn than
        // pictures are kept, and the memory of those pushed out is used again.
        for (int row = 0; row < 100; ++row) {
            list->scrollTo(f.model()->index(row, 0), QAbstractItemView::PositionAtTop);
            list->viewport()->repaint();
        }
        list->setCurrentIndex(f.model()->index(99, 0));
        list->scrollTo(f.model()->index(3, 0), QAbstractItemView::PositionAtTop);
        list->viewport()->repaint();
        const QImage screen
            = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int row = 3; row < 6; ++row)
            QCOMPARE(screen.copy(rowRect(f, row)), rowWidgetAt(f, screen, row, false));
    }

    void aFocusedRowKeepsTheFocusWhenTheListIsAskedAgain_data()
    {
        QTest::addColumn<bool>("underADialog");
        QTest::addColumn<int>("ordersAfter");
        QTest::newRow("the keys on the list") << false << 45;
        // A dialog opened from the row saved something and the list is
        // asked again while it still holds the keyboard.
        QTest::newRow("a dialog over the list") << true << 45;
        QTest::newRow("the list is shorter now") << false << 2;
    }
    void aFocusedRowKeepsTheFocusWhenTheListIsAskedAgain()
    {
        QFETCH(bool, underADialog);
        QFETCH(int, ordersAfter);
        ListFixture f(45);
        f.waitForRows(20);
        f.focusList();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(f.list(), Qt::Key_Down);
        QCOMPARE(f.list()->currentIndex().row(), 3);
        std::unique_ptr<QDialog> dialog;
        if (underADialog) {
            dialog = std::make_unique<QDialog>(f.view.get());
            auto *field = new QLineEdit(dialog.get());
            dialog->show();
            QApplication::setActiveWindow(dialog.get());
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
        }
        standin::registerPagedOrderDemo(f.tenant.backend(), ordersAfter);
        const qsizetype asked = f.pagesAsked().size();
        f.view->refreshResults();
        QTRY_VERIFY(f.pagesAsked().size() > asked);
        f.waitForRows(std::min(ordersAfter, 20));
        if (dialog) {
            dialog->close();
            dialog.reset();
        }
        QApplication::setActiveWindow(f.view.get());
        QTRY_VERIFY(f.list()->hasFocus());
        QCOMPARE(f.list()->currentIndex().row(), std::min(3, ordersAfter - 1));
        // The keys go on from there.
        QTest::keyClick(f.list(), Qt::Key_Up);
        QCOMPARE(f.list()->currentIndex().row(), std::min(3, ordersAfter - 1) - 1);
    }

    // Rows whose chips wrap are each as tall as their chips at the list's
    // width, measured again when the width changes: a row of twelve chips in
    // a narrow list is not cut to the height of a row of one.
    void rowsThatWrapTakeTheirOwnHeightsAtTheListsWidth()
    {
        InfinitePaginationListViewArgs args;
        args.rowFollowsWidth = [](int) { return true; };
        ListFixture f(60, std::move(args), chipRow);
        f.waitForRows(20);
        const auto wanted = [&f](int row) {
            std::unique_ptr<GlobalListItem> made(chipRow(InfinitePaginationItemBuilderData<Order> {
                f.cubit->state().result.items.at(row), row, false, {} }));
            return made->heightForWidth(f.list()->viewport()->width());
        };
        QMap<int, QList<int>> heights;
        for (const int width : { 1200, 520, 900 }) {
            f.view->resize(width, 700);
            QTRY_COMPARE(f.view->width(), width);
            for (const int row : { 0, 1, 2, 3, 4, 5, 17 }) {
                QTRY_COMPARE(testing::painted::rowRect(f.list(), row).height(), wanted(row));
                heights[width] << testing::painted::rowRect(f.list(), row).height();
            }
            // Each row starts where the one above it ends, once the list has
            // laid itself out again for the heights it measured.
            testing::painted::rowRect(f.list(), 0);
            for (const int row : { 1, 2, 3 })
                QTRY_COMPARE(rowRect(f, row).top(), rowRect(f, row - 1).bottom() + 1 + 6);
        }
        // Twelve chips take more lines than six, six more than one, and
        // more lines in the narrow list than in the wide one.
        QVERIFY(heights[520].at(2) > heights[520].at(1));
        QVERIFY(heights[520].at(1) > heights[520].at(0));
        QVERIFY(heights[520].at(2) > heights[1200].at(2));
        QCOMPARE(heights[520].at(0), heights[1200].at(0));
    }

    void aSearchWithoutResultsSaysSo()
    {
        ListFixture f(0);
        QTRY_COMPARE(toString(f.cubit->state().status), toString(PaginatedSearchStatus::success));
        const auto labels = f.view->findChildren<QLabel *>();
        const bool shown = std::any_of(labels.cbegin(), labels.cend(),
            [](QLabel *l) { return l->isVisible() && l->text() == t().listNoMoreResultsTip(); });
        QVERIFY(shown);
        QCOMPARE(f.pagesAsked(), QList<int> { 1 });
    }
};

ZADU_TEST(TestPagedListView)
#include "test_paged_list_view.moc"
