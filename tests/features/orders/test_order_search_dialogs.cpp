// The order search dialogs against the demo tenant: the filter dialog's
// sections by preset, every change going straight to the list and reset
// returning to the preset; the question before an order open at another
// till; the rows of the handling search.

#include "features/orders/order_open_already_open/order_open_already_open_dialog.h"
#include "features/orders/search/order_search_cubit.h"
#include "features/orders/search/order_search_filter_dialog.h"
#include "features/orders/ui_functions/order_search_entries.h"
#include "features/orders/widgets/order_handling_list_widgets.h"
#include "features/paging/global_filter_dialog.h"
#include "orders_test_support.h"
#include "test_registry.h"
#include "ui/dialogs/dialog_driver.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/global_button.h"

#include <QLabel>

using namespace testing;

// The filter tests build the dialog on a search engine and read the engine's filter back, without
// opening the dialog. The already-open question runs as a real dialog answered by keys, and the
// row test needs only the widgets.
class TestOrderSearchDialogs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<OrdersHarness> h;

    // The engine holds the filter that the dialog edits, so state().filter shows the effect of a
    // click. The dialog gets a plain pointer to it, which is why the tests create the engine first
    // and let it outlive the dialog.
    std::unique_ptr<OrderInfinitePaginationSearchCubit> engineOf(OrderSearchFilter filter)
    {
        return std::make_unique<OrderInfinitePaginationSearchCubit>(
            std::move(filter), h->orders, std::nullopt, h->stock);
    }
    // Looks each known object name up in the dialog. The result follows the order of this list,
    // not the layout, and hidden sections count too. A section missing from the list goes
    // unnoticed, so a new one has to be added here.
    static QStringList sectionsOf(QWidget *dialog)
    {
        static const QStringList known { "createdAtSection", "settledAtSection", "storeSection",
            "reservationSection", "sellerSection", "handlingStateSection", "orderTypeSection",
            "orderStateSection", "settleStateSection", "deliveryStateSection", "unpaidSection",
            "canceledSection", "productSection" };
        QStringList out;
        for (const QString &name : known) {
            if (dialog->findChild<QWidget *>(name))
                out << name;
        }
        return out;
    }
    // Returns the first box whose accessible name or text matches, or null, which the caller has
    // to check. Passing one section instead of the whole dialog keeps an equal title elsewhere
    // from matching.
    static GlobalCheckboxListTileWidget *boxNamed(QWidget *in, const QString &title)
    {
        for (auto *box : in->findChildren<GlobalCheckboxListTileWidget *>()) {
            if (box->tile()->accessibleName() == title || box->tile()->text() == title)
                return box;
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() { h = std::make_unique<OrdersHarness>(); }
    void cleanup() { h.reset(); }

    // The expected names must stand in the order used by sectionsOf(), because the lists are
    // compared in order. The presets differ in what they leave out: confirmed orders have no
    // settled date, for instance, and handlings have neither store nor seller.
    void theSectionsFollowThePreset_data()
    {
        QTest::addColumn<OrderSearchFilter>("filter");
        QTest::addColumn<QStringList>("sections");
        const QList<QString> store { DemoTenant::store() };
        QTest::newRow("settled") << OrderSearchFilter::settledOrders(store)
                                 << QStringList { "createdAtSection", "settledAtSection",
                                        "storeSection", "sellerSection", "unpaidSection",
                                        "canceledSection", "productSection" };
        QTest::newRow("confirmed")
            << OrderSearchFilter::confirmedOrders(store)
            << QStringList { "createdAtSection", "storeSection", "sellerSection",
                   "orderTypeSection", "orderStateSection", "productSection" };
        QTest::newRow("handling") << OrderSearchFilter::orderHandlings(store, {})
                                  << QStringList { "createdAtSection", "settledAtSection",
                                         "handlingStateSection", "orderStateSection",
                                         "settleStateSection", "deliveryStateSection",
                                         "productSection" };
        QTest::newRow("customer orders")
            << OrderSearchFilter::customerOrders(store)
            << QStringList { "createdAtSection", "settledAtSection", "storeSection",
                   "reservationSection", "sellerSection", "orderStateSection",
                   "deliveryStateSection", "unpaidSection", "canceledSection", "productSection" };
        // This preset offers none of the known sections, so an empty list is the right answer
        // here.
        QTest::newRow("product reservations")
            << OrderSearchFilter::productReservations(store, {}) << QStringList {};
    }
    void theSectionsFollowThePreset()
    {
        QFETCH(OrderSearchFilter, filter);
        QFETCH(QStringList, sections);
        auto engine = engineOf(filter);
        // The dialog has the window as parent, yet the unique_ptr deletes it at the end of the
        // test. That is allowed in Qt, since a deleted child removes itself from its parent, and
        // it happens before the engine goes.
        std::unique_ptr<GlobalFilterDialog> dialog(
            OrderSearchFilterDialog::build(h->window.get(), engine.get(), h->repositories()));
        QCOMPARE(sectionsOf(dialog.get()), sections);
    }

    // A change goes straight to the list; reset brings back the preset,
    // confirmed as the only state, not an empty list.
    void resetReturnsToThePreset()
    {
        const OrderSearchFilter preset
            = OrderSearchFilter::confirmedOrders({ DemoTenant::store() });
        auto engine = engineOf(preset);
        // The last argument limits the order states on offer to these two, hence the two boxes
        // counted below.
        std::unique_ptr<GlobalFilterDialog> dialog(
            OrderSearchFilterDialog::build(h->window.get(), engine.get(), h->repositories(),
                QList { OrderOrderStateENUM::open, OrderOrderStateENUM::confirmed }));
        auto *states = dialog->findChild<QWidget *>("orderStateSection");
        QVERIFY(states);
        QCOMPARE(states->findChildren<GlobalCheckboxListTileWidget *>().size(), 2);
        auto *open = boxNamed(states, t().orderStateOpen());
        auto *confirmed = boxNamed(states, t().orderStateConfirmed());
        QVERIFY(open && confirmed);
        QCOMPARE(confirmed->value(), std::optional<bool>(true));
        // There is no apply step: the engine's filter is read right after the click and must
        // already hold the change.
        open->tile()->click();
        // The new state goes behind the one from the preset, and the comparison depends on that
        // order: { confirmed } becomes { confirmed, open }.
        QCOMPARE(engine->state().filter.orderStates.value,
            (QList { OrderOrderStateENUM::confirmed, OrderOrderStateENUM::open }));
        QCOMPARE(open->value(), std::optional<bool>(true));
        // Clicking a chosen state takes it out again, so { confirmed, open } becomes { open }.
        confirmed->tile()->click();
        QCOMPARE(engine->state().filter.orderStates.value, QList { OrderOrderStateENUM::open });
        QTest::mouseClick(dialog->resetButton(), Qt::LeftButton);
        // The whole filter is compared, not just the order states, so a reset that altered another
        // field would show. The boxes are checked as well, since they have to follow the engine
        // back.
        QCOMPARE(engine->state().filter, preset);
        QCOMPARE(confirmed->value(), std::optional<bool>(true));
        QCOMPARE(open->value(), std::optional<bool>(false));
    }

    // In the till line column "failure" is a marker for the translated error text, and an empty
    // string means that no till is looked up. Neither case blocks the user: both rows still
    // continue with true.
    void theAlreadyOpenQuestionNamesTheTill_data()
    {
        QTest::addColumn<QString>("tillUid");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("tillLine");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("continue") << "demo-till-2" << Qt::Key_Return << "(Till 2, 2)"
                                  << std::optional<bool>(true);
        QTest::newRow("cancel") << "demo-till-2" << Qt::Key_Escape << "(Till 2, 2)"
                                << std::optional<bool>(false);
        QTest::newRow("unknown till")
            << "no-such-till" << Qt::Key_Return << "failure" << std::optional<bool>(true);
        QTest::newRow("no till") << "" << Qt::Key_Return << "" << std::optional<bool>(true);
    }
    void theAlreadyOpenQuestionNamesTheTill()
    {
        QFETCH(QString, tillUid);
        QFETCH(Qt::Key, key);
        QFETCH(QString, tillLine);
        QFETCH(std::optional<bool>, answer);
        Order order;
        order.orderUid = QStringLiteral("search-open-other-till");
        order.storeUid = DemoTenant::store();
        order.orderState = OrderOrderStateENUM::open;
        order.tillUid = tillUid;
        auto asked
            = dialogs::start(OrderOpenAlreadyOpenDialog::open(h->window.get(), order, h->tills));
        auto *dialog = dialogs::shownDialog<GlobalConfirmDialog>();
        QVERIFY(dialog);
        auto *line = dialog->findChild<QWidget *>("alreadyOpenTillLine");
        QVERIFY(line);
        // Takes the first rich text paragraph, or else the first label, or else an empty string.
        // It is a function because QTRY_COMPARE calls it again and again until the fetched till
        // name has arrived.
        const auto lineText = [line] {
            for (auto *p : line->findChildren<RichTextParagraph *>())
                return p->accessibleName();
            for (auto *l : line->findChildren<QLabel *>())
                return l->text();
            return QString();
        };
        // With a till the text appears only after a request, so those cases wait. With none, the
        // check is that no till was requested at all.
        if (tillLine == u"failure")
            QTRY_COMPARE(lineText(), "(" + t().orderOpenAlreadyOpenOrderDialogTextError() + ")");
        else if (!tillLine.isEmpty())
            QTRY_COMPARE(lineText(), tillLine);
        else
            QCOMPARE(h->sent("GET", "/tills/").size(), 0);
        // Continuing takes Ctrl+Return, while Escape works without a modifier.
        dialogs::press(key, key == Qt::Key_Return ? Qt::ControlModifier : Qt::NoModifier);
        QTRY_VERIFY(asked->done);
        // Cancelling must give false and not an empty optional, so the caller can tell an answer
        // from a dialog closed without one.
        QCOMPARE(asked->value, answer);
    }

    void aHandlingRowShowsItsChips()
    {
        Order order;
        order.orderNumber = QStringLiteral("300009");
        order.customerAddress.firstname = QStringLiteral("Kari");
        order.orderState = OrderOrderStateENUM::canceled;
        // This order has a customer's first name but no customer uid, and the icon stays away: it
        // goes by the uid, not the name.
        ListItemBodyOrderHandlingListWidget guest(order);
        QVERIFY(!guest.showsCustomerIcon());
        QVERIFY(guest.showsCanceledChip());
        // The first widget has been checked by now, so the same order can be changed for the
        // second. Both fields flip together, but each has its own check: the uid brings the icon,
        // and the complete state removes the canceled chip.
        order.customerUid = QStringLiteral("c-1");
        order.orderState = OrderOrderStateENUM::complete;
        ListItemBodyOrderHandlingListWidget registered(order);
        QVERIFY(registered.showsCustomerIcon());
        QVERIFY(!registered.showsCanceledChip());
    }
};

ZADU_TEST(TestOrderSearchDialogs)
#include "test_order_search_dialogs.moc"
