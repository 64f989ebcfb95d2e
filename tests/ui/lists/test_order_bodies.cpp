// The order list bodies and the ticket on real records: which total shows,
// what is still due after pre-payments, the customer column, reservations,
// the ticket's lines and discount labels, the holes and the action buttons.
// The order body a long list draws from its data is the picture its widget
// draws, pixel for pixel, in both looks; a body with parts it does not draw
// says so and draws nothing.

#include "data/models/files/notification_model.h"
#include "data/models/orders/order_model.h"
#include "data/models/receipts/receipt_model.h"
#include "data/support/enums/client_enums.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "l10n/localizations.h"
#include "picture_difference.h"
#include "test_registry.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/small_displays.h"
#include "ui/display/state_colors.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/lists/order_ticket_widgets.h"
#include "ui/lists/painted_list_body.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

// Runs the order row, the ticket, its holes and the action buttons on records made by hand. Small
// rules are checked through static calls or a single widget against values written in data tables.
// Drawing and layout are checked against a second rendering: the ticket that builds few lines
// against one that builds them all, and the painted row against its own widget. Theme, size factor
// and language are shared by the whole process, so a test that changes one has to put it back
// before the next test runs.
Q_DECLARE_METATYPE(TicketHolesLayout)

namespace {
// Quantities are in hundredths, so the default of 100 is one piece. The total is a whole-number
// division: a price of 1548 with a quantity of 250 gives 1548 * 250 / 100 = 3870.
OrderItem item(const QString &uid, const QString &name, qint64 price, qint64 quantity = 100)
{
    OrderItem i;
    i.orderItemUid = uid;
    i.name = name;
    i.itemPrice = price;
    i.quantityOrdered = quantity;
    i.totalPrice = price * quantity / 100;
    return i;
}

// The two totals differ on purpose: a test that expects 129900 or 50000 can tell which of them was
// read, whatever the order's type.
Order order(OrderTypeENUM type)
{
    Order o;
    o.type = type;
    o.orderNumber = QStringLiteral("10231");
    o.orderTotals.grandTotal = 129900;
    o.settlementTotals.totals = 50000;
    return o;
}

// A payment order, so the total shown is the settlement total and not the grand total. All dates
// are fixed and in UTC, which keeps the row's text the same from run to run. The customer has both
// a uid and a name; the tests clear or replace them to get the other kinds of customer.
Order paintedBodyOrder()
{
    Order o;
    o.type = OrderTypeENUM::payment;
    o.orderNumber = QStringLiteral("100231");
    o.orderState = OrderOrderStateENUM::complete;
    o.tenantUserDisplayName = QStringLiteral("Kari Nordmann");
    o.createdAtRaw = QDateTime(QDate(2026, 3, 14), QTime(9, 41), Qt::UTC);
    o.settledAt = QDateTime(QDate(2026, 3, 15), QTime(12, 5), Qt::UTC);
    o.validUntil = QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC);
    o.storeName = QStringLiteral("Sentrum");
    o.settlementTotals.totals = 129900;
    o.customerUid = QStringLiteral("c1");
    o.customerAddress.displayName = QStringLiteral("Ola Nordmann");
    o.customerAddress.firstname = QStringLiteral("Ola");
    return o;
}

// A long order of lines of every shape a ticket line takes: names on one
// line, wrapped to two and cut after two, prices of one word and of two,
// quantities with decimals, manual and campaign discounts, paid and
// invoiced receipts, package components.
Order longTicketOrder(int count)
{
    // The shapes follow from the index alone, so two calls with the same count give equal orders.
    Order o = order(OrderTypeENUM::order);
    OrderDiscount summer;
    summer.name = QStringLiteral("Sommerkampanje for sykler og utstyr");
    summer.origin = DiscountOriginENUM::campaign;
    OrderDiscount manual;
    manual.name = QStringLiteral("Manual");
    manual.origin = DiscountOriginENUM::manual;
    Settlement paid;
    paid.orderReceiptUid = QStringLiteral("r-paid");
    paid.amount = 10000;
    paid.settlementCode = SettlementCodeENUM::cash;
    paid.settledAt = QDateTime(QDate(2026, 3, 14), QTime(9, 41), Qt::UTC);
    // A copy, so amount and time are the same for both settlements; they differ in the receipt's
    // uid and in the code, cash against invoice.
    Settlement invoiced = paid;
    invoiced.orderReceiptUid = QStringLiteral("r-invoice");
    invoiced.settlementCode = SettlementCodeENUM::invoice;
    o.settlements = { paid, invoiced };
    for (int i = 0; i < count; ++i) {
        QString name = QStringLiteral("Sykkellykt %1").arg(i);
        if (i % 7 == 3)
            name = QStringLiteral("Terrengsykkel med hydrauliske skivebremser og luftdemper %1")
                       .arg(i);
        else if (i % 11 == 5)
            name = QStringLiteral("Barnesete til bagasjebrett med fotstøtter, sikkerhetsbelte, "
                                  "regnvern, refleksvest og ekstra polstring i størrelse %1")
                       .arg(i);
        // Now and then a price of two words (1 234,56), which a long name
        // beside it wraps.
        const qint64 price = i % 8 == 3 ? 123456 + 1013 * i : 1000 + 137 * i;
        OrderItem line = item(QStringLiteral("line-%1").arg(i), name, price,
            i % 9 == 4 ? 250 : (i % 13 == 6 ? 1200 : 100));
        if (i % 5 == 1 || i % 5 == 3) {
            line.totalDiscountAmount = 500 + i;
            line.itemDiscountPercentage = i % 2 ? 1250 : 0;
            (i % 5 == 1 ? manual : summer).orderItemUids << line.orderItemUid;
        }
        if (i % 6 == 2)
            line.orderReceiptUid = i % 12 == 2 ? paid.orderReceiptUid : invoiced.orderReceiptUid;
        if (i % 4 == 3) {
            OrderLinkType link;
            link.type = OrderLinkTypeResponseENUM::package;
            line.orderLinks = { link };
        }
        o.items << line;
    }
    // Has to come after the loop: the list takes copies, and the loop is what fills in the uids of
    // the discounted lines. Stored earlier, the discounts would belong to no line.
    o.discounts = { summer, manual };
    return o;
}

// The ticket as it stood when every line of it was a widget: the reference
// that the ticket building only the lines in sight is held to.
class EveryLineTicket : public QWidget {
public:
    // Stacks the top holes, one widget for each item, the total and the bottom holes, without
    // margins or spacing between them. The sizes and pictures of the real ticket are compared with
    // this one to the pixel, so a change to the ticket's structure has to be made here as well.
    explicit EveryLineTicket(const Order &o)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(new GlobalTicketHolesWidget(OrderTicketType::start, true));
        for (const OrderItem &line : o.items) {
            // The discount and the receipt's settlement are looked up through the order by the
            // item, so the order passed in must already hold its discounts and settlements.
            auto *widget = new GlobalOrderTicketOrderItemWidget(line,
                o.getOrderItemDiscount(line.orderItemUid),
                o.getLastOrderItemReceiptSettlement(line));
            column->addWidget(widget);
            lines << widget;
        }
        auto *total = new QHBoxLayout;
        total->setContentsMargins(16, 16, 16, 0);
        // Makes one half of the total's row. Both halves share style and weight, and the text is
        // selectable as well; only the text and its alignment differ.
        const auto semiBold = [](const QString &text, Qt::Alignment align) {
            return RichTextBuilder { .baseStyle
                = BaseTextStyle { TextStyleRole::bodyMedium, { .weight = 600 } },
                .parts = { SimpleRichText::normal(text) },
                .selectable = true,
                .alignment = align }
                .build();
        };
        total->addWidget(semiBold(t().total(), Qt::AlignLeft));
        total->addStretch();
        // No receipt is passed, so this is the order's own total. That matches the tests that use
        // this reference, which build their ticket without a receipt too.
        total->addWidget(
            semiBold(toPrice(GlobalOrderTicketWidget::grandTotal(o, std::nullopt)).displayable(),
                Qt::AlignRight));
        column->addLayout(total);
        column->addWidget(new GlobalTicketHolesWidget(OrderTicketType::start, false));
    }
    // In the order of the items, and filled only in the constructor. The widgets belong to this
    // ticket as its children; the list just points at them.
    QList<GlobalOrderTicketOrderItemWidget *> lines;

protected:
    // The colour is asked for at each paint and not kept, so a look changed while the ticket is
    // shown appears at the next repaint.
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), themeColors().orderTicketBackground());
    }
};

// A ticket in a scroll area of the payment pane's size, shown.
struct ScrolledTicket {
    // The scroll area takes ownership of the ticket, so it must be created with new and never
    // deleted by the caller. Because the area resizes its widget, the ticket gets the viewport's
    // width and its height follows from that.
    explicit ScrolledTicket(QWidget *ticket)
    {
        area.setFrameShape(QFrame::NoFrame);
        area.setWidgetResizable(true);
        area.setWidget(ticket);
        area.resize(460, 640);
        area.show();
    }
    // Grabs the viewport and not the ticket, so the picture holds just the part scrolled into
    // sight, without the scroll bar.
    QImage picture() { return area.viewport()->grab().toImage(); }
    // The scroll bar limits the value to its range. Only layout requests are delivered here: a
    // widget waiting for deferred deletion stays alive until the caller sends those events too.
    void scrollTo(int value)
    {
        area.verticalScrollBar()->setValue(value);
        // The lines built for the new sight are laid out before the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // The widget's rectangle in the viewport's coordinates: a top below zero starts above the
    // visible part, and a top equal to the viewport's height or more lies under it.
    QRect inSight(const QWidget *widget) const
    {
        return QRect(widget->mapTo(area.viewport(), QPoint()), widget->size());
    }
    // Destroyed together with this struct, and the ticket with it. Pointers to the ticket or its
    // lines must not be used after that.
    QScrollArea area;
};

// The accessible name stands for the item's name here, so the result can be compared directly with
// the names taken from the order.
QStringList namesOf(const QList<GlobalOrderTicketOrderItemWidget *> &lines)
{
    QStringList names;
    for (const QWidget *line : lines)
        names << line->accessibleName();
    return names;
}

// Filled before use because a new QImage has undefined content. Starting from full transparency
// also means that a pixel drawn on one side only shows up as a difference.
QImage blankBody(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// The tests share no members; what they have in common is the process-wide theme, size factor and
// language. QCOMPARE and QVERIFY return from the test function when they fail, so restoring a
// setting belongs before the checks or in a scope guard.
class TestOrderBodies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts below, such as "No customer", "Discount amount" and "Park for later", are
    // the English ones.
    void initTestCase() { Localization::instance().setLanguageCode(QStringLiteral("en")); }
    void cleanupTestCase() { Localization::instance().setLanguageCode(QStringLiteral("nb")); }

    void theTotalTakesTheBodysTextColourInBothLooks_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<qint64>("total");
        QTest::newRow("default") << int(DizevaThemeSetting::zaduDefault) << qint64(129900);
        QTest::newRow("partner") << int(DizevaThemeSetting::vorozorAzovavi) << qint64(129900);
        QTest::newRow("partner, a refund stays red")
            << int(DizevaThemeSetting::vorozorAzovavi) << qint64(-5000);
    }
    void theTotalTakesTheBodysTextColourInBothLooks()
    {
        QFETCH(int, look);
        QFETCH(qint64, total);
        ThemeController &theme = ThemeController::instance();
        // Remembered so that the setting found at the start can be put back, whichever look that
        // was.
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(DizevaThemeSetting(look));
        // An order of this type shows its grand total, so that is the field that has to carry the
        // amount under test.
        Order o = order(OrderTypeENUM::order);
        o.orderTotals.grandTotal = total;
        GlobalListItemBodyOrderWidget body(o, { .showTotal = true });
        auto *amount = body.findChild<GlobalAmountTextWidget *>();
        QVERIFY(amount);
        // A refund in the loss red's shade that reads on the look's surface.
        const QColor expected = total < 0 ? StateColors::lossOn(InkGround::surface)
                                          : textStyle(themeText(), TextStyleRole::bodyMedium).color;
        // Read while the tested look is still active, like the expected colour above it. The look
        // is put back before the comparison, because a failing comparison leaves the function at
        // once.
        const QColor shown = amount->color();
        theme.setSetting(before);
        QCOMPARE(shown, expected);
    }

    // The helper gives each order both totals. Order and offer must show the 129900 of the grand
    // total, while payment must show the 50000 of the settlement.
    void aPaymentOrderShowsItsSettlementTotal_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("deliveryChip");
        QTest::newRow("order") << int(OrderTypeENUM::order) << qint64(129900) << true;
        QTest::newRow("offer") << int(OrderTypeENUM::offer) << qint64(129900) << false;
        QTest::newRow("payment") << int(OrderTypeENUM::payment) << qint64(50000) << false;
    }
    void aPaymentOrderShowsItsSettlementTotal()
    {
        QFETCH(int, type);
        QFETCH(qint64, total);
        QFETCH(bool, deliveryChip);
        const Order o = order(OrderTypeENUM(type));
        QCOMPARE(GlobalListItemBodyOrderWidget::shownTotal(o), total);
        // The delivery state is asked for in all three cases, yet the chip appears only for the
        // type order: the flag allows the chip, and the type has its say as well.
        GlobalListItemBodyOrderWidget body(o, { .showTotal = true, .showDeliveryState = true });
        QCOMPARE(body.showsDeliveryChip(), deliveryChip);
    }

    void theRemainingLineSubtractsThePrePaidSum()
    {
        // With no pre-payment the result is an empty optional, which is not the same as zero
        // remaining.
        Order o = order(OrderTypeENUM::order);
        QCOMPARE(
            GlobalListItemBodyOrderWidget::remainingAfterPrePayment(o), std::optional<qint64>());
        Settlement prePaid;
        prePaid.amount = 80000;
        prePaid.settlementCode = SettlementCodeENUM::prePayment;
        prePaid.state = SettlementStateENUM::complete;
        o.settlements << prePaid;
        // Something of the pre-payment is still due, and the remaining sum is set apart from it.
        // The expected value uses the order's own totalPrePaidAmount(), so this checks the
        // subtraction and not how that sum is made. With the 80000 counted in full it is 50000 -
        // 80000 = -30000, not cut off at zero.
        o.settlementTotals.remainingPrePayment = 100;
        o.settlementTotals.remaining = 50000;
        // Even when the difference is negative, it is what shows.
        QCOMPARE(GlobalListItemBodyOrderWidget::remainingAfterPrePayment(o),
            std::optional<qint64>(50000 - o.totalPrePaidAmount()));
    }

    // A guest is a customer with a name but no uid. Without either, the column shows the fallback
    // text and no guest chip, so the missing uid alone is not enough.
    void theCustomerColumnNamesTheCustomerOrSaysThereIsNone_data()
    {
        QTest::addColumn<QString>("customerUid");
        QTest::addColumn<QString>("addressName");
        QTest::addColumn<QString>("contactUid");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("guest");
        QTest::newRow("registered with a contact") << "c1"
                                                   << "Sykkel AS"
                                                   << "k1"
                                                   << "Sykkel AS - Kari" << false;
        QTest::newRow("a contact without uid shows no dash") << "c1"
                                                             << "Sykkel AS"
                                                             << ""
                                                             << "Sykkel AS" << false;
        QTest::newRow("a typed guest") << ""
                                       << "Ola Nordmann"
                                       << ""
                                       << "Ola Nordmann" << true;
        QTest::newRow("nobody") << ""
                                << ""
                                << ""
                                << "No customer" << false;
    }
    void theCustomerColumnNamesTheCustomerOrSaysThereIsNone()
    {
        QFETCH(QString, customerUid);
        QFETCH(QString, addressName);
        QFETCH(QString, contactUid);
        QFETCH(QString, text);
        QFETCH(bool, guest);
        Order o = order(OrderTypeENUM::order);
        o.customerUid = customerUid;
        o.customerAddress.displayName = addressName;
        o.customerAddress.firstname = addressName;
        o.customerContact.customerContactUid = contactUid;
        // The contact has this name in all cases. In the case without a contact uid it must still
        // not appear, so the uid decides whether the contact is shown, not the name.
        o.customerContact.displayName = QStringLiteral("Kari");
        GlobalListItemBodyOrderWidget body(o, { .showCustomer = true });
        QCOMPARE(body.customerText(), text);
        QCOMPARE(body.showsGuestChip(), guest);
    }

    void onlyReservedItemsAreListed()
    {
        // An item has to pass two conditions: a reserved quantity above zero and a reservation
        // type other than none. Each of the last two items fails just one of them, so dropping
        // either condition would list a second item.
        Order o = order(OrderTypeENUM::order);
        OrderItem reserved = item("1", "Bike", 100);
        reserved.quantityReserved = 1; // 0.01 counts
        reserved.reservationType = SalesReservationTypeENUM::warehouse;
        OrderItem zero = item("2", "Helmet", 100);
        zero.reservationType = SalesReservationTypeENUM::warehouse;
        OrderItem none = item("3", "Lock", 100);
        none.quantityReserved = 100;
        none.reservationType = SalesReservationTypeENUM::none;
        o.items = { reserved, zero, none };
        const QList<OrderItem> listed = GlobalListItemBodyOrderWidget::reservedItems(o);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().name, QStringLiteral("Bike"));
    }

    // A receipt replaces the lines for both types, but the total only for an order. There it gives
    // 9900, while a payment keeps its settlement total of 50000 although the receipt says 9900.
    void theTicketShowsTheReceiptsLinesAndTheRightTotal_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withReceipt");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("lines");
        QTest::newRow("order") << int(OrderTypeENUM::order) << false << qint64(129900) << 2;
        QTest::newRow("order with a receipt")
            << int(OrderTypeENUM::order) << true << qint64(9900) << 1;
        QTest::newRow("payment with a receipt: the settlement total")
            << int(OrderTypeENUM::payment) << true << qint64(50000) << 1;
    }
    void theTicketShowsTheReceiptsLinesAndTheRightTotal()
    {
        QFETCH(int, type);
        QFETCH(bool, withReceipt);
        QFETCH(qint64, total);
        QFETCH(int, lines);
        Order o = order(OrderTypeENUM(type));
        o.items = { item("1", "Bike", 120000), item("2", "Helmet", 9900) };
        std::optional<ReceiptResponse> receipt;
        if (withReceipt) {
            // Puts an empty receipt into the optional first. Going through -> on an optional
            // without a value is undefined behaviour.
            receipt = ReceiptResponse {};
            receipt->grandTotal = 9900;
            receipt->items = { item("2", "Helmet", 9900) };
        }
        QCOMPARE(GlobalOrderTicketWidget::grandTotal(o, receipt), total);
        GlobalOrderTicketWidget ticket(OrderTicketType::start, o, receipt);
        // The line count covers the lines the ticket has, built as widgets or not, so it can be
        // checked on a ticket that was never shown.
        QCOMPARE(ticket.lineCount(), lines);
    }

    // Before a line of it is built, a long ticket asks its parents for the
    // room its lines as widgets ask for: the same hint, minimum and height
    // at each width, from the narrow (names and two-word prices wrapped,
    // the parts sharing the shortfall) to the wide, in both looks and
    // touch mode.
    void aTicketOfLinesNotBuiltAsksForWhatItsWidgetsAsk_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("touch");
        const int light = int(DizevaThemeSetting::zaduDefault);
        QTest::newRow("default look") << light << false;
        QTest::newRow("partner look") << int(DizevaThemeSetting::vorozorAzovavi) << false;
        QTest::newRow("touch mode") << light << true;
    }
    void aTicketOfLinesNotBuiltAsksForWhatItsWidgetsAsk()
    {
        QFETCH(int, look);
        QFETCH(bool, touch);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(DizevaThemeSetting(look));
        // Set before the two tickets are built, so that both are measured at the same factor from
        // the start.
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        // Runs at each way out, including the early return of a failed check. It is declared
        // before the tickets and therefore runs after they are destroyed, so no ticket has to
        // follow the change back.
        const auto restore = qScopeGuard([&theme, before] {
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(before);
        });
        const Order o = longTicketOrder(200);
        // Neither ticket is ever shown. The new one has nothing in sight and must get its sizes by
        // measuring alone, while the reference asks 200 real widgets through its layout.
        GlobalOrderTicketWidget ticket(OrderTicketType::start, o);
        EveryLineTicket reference(o);
        QCOMPARE(ticket.sizeHint(), reference.sizeHint());
        QCOMPARE(ticket.minimumSizeHint(), reference.minimumSizeHint());
        for (const int width : { 180, 240, 300, 380, 460, 620, 900, 1400 })
            QCOMPARE(ticket.heightForWidth(width), reference.heightForWidth(width));
        // Checked after all the size questions, which shows that answering them built no line on
        // the way. The count is still the full 200.
        QVERIFY(ticket.lines().isEmpty());
        QCOMPARE(ticket.lineCount(), 200);
    }

    // A long ticket builds the lines in sight alone, yet shows at every
    // scroll position what the ticket of all its lines as widgets shows,
    // in both looks and touch mode, and its scroll range is the whole
    // ticket's from the first paint.
    void aLongTicketShowsWhatEveryLineAsAWidgetShows_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("touch");
        // When true, the test starts in the default look and changes to the row's look once both
        // tickets are on screen.
        QTest::addColumn<bool>("lookTakenWhileShown");
        const int light = int(DizevaThemeSetting::zaduDefault);
        const int partner = int(DizevaThemeSetting::vorozorAzovavi);
        QTest::newRow("default look") << light << false << false;
        QTest::newRow("partner look") << partner << false << false;
        QTest::newRow("touch mode") << light << true << false;
        // The lines not built are measured again in the new look.
        QTest::newRow("the partner look taken while shown") << partner << false << true;
    }
    void aLongTicketShowsWhatEveryLineAsAWidgetShows()
    {
        QFETCH(int, look);
        QFETCH(bool, touch);
        QFETCH(bool, lookTakenWhileShown);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(
            lookTakenWhileShown ? DizevaThemeSetting::zaduDefault : DizevaThemeSetting(look));
        AppSizesScaler::instance().setFactor(touch ? AppSizesScaler::kTouchFactor : 1.0);
        const auto restore = qScopeGuard([&theme, before] {
            AppSizesScaler::instance().setFactor(1.0);
            theme.setSetting(before);
        });
        const Order o = longTicketOrder(200);
        // Created with new, because the scroll area that receives it becomes its owner.
        auto *ticket = new GlobalOrderTicketWidget(OrderTicketType::start, o);
        auto *reference = new EveryLineTicket(o);
        ScrolledTicket shown(ticket);
        ScrolledTicket expected(reference);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.area));
        QVERIFY(QTest::qWaitForWindowExposed(&expected.area));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (lookTakenWhileShown) {
            theme.setSetting(DizevaThemeSetting(look));
            // Each column laid out asks its parent's again.
            for (int depth = 0; depth < 8; ++depth)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        // The end comes from the reference, where all lines exist. The real ticket has to agree
        // before anything is scrolled, when most of its lines have only been measured; a wrong
        // guess would make the scroll bar jump later.
        const int end = expected.area.verticalScrollBar()->maximum();
        QCOMPARE(shown.area.verticalScrollBar()->maximum(), end);
        QCOMPARE(ticket->height(), reference->height());
        const int viewport = shown.area.viewport()->height();
        // Covers the top, a third, a place past the middle, a few pixels before the end and the
        // end itself. The second 0 returns to the top after its lines were let go, so lines that
        // were built again are compared too.
        for (const int at : { 0, end / 3, end / 2 + 37, end - 5, end, 0 }) {
            shown.scrollTo(at);
            expected.scrollTo(at);
            const QImage picture = shown.picture();
            const QImage wanted = expected.picture();
            QVERIFY2(picture == wanted,
                qPrintable(QStringLiteral("at %1: %2")
                               .arg(at)
                               .arg(testing::firstDifference(picture, wanted))));
            // Every line in sight is a widget where the reference has it;
            // no line far from the sight is built.
            const QList<GlobalOrderTicketOrderItemWidget *> built = ticket->lines();
            // With 200 items, fewer than 100 may exist at any of these positions. Without this
            // limit, a ticket that built all its lines would pass the picture check as well.
            QVERIFY(built.size() < o.items.size() / 2);
            for (const GlobalOrderTicketOrderItemWidget *line : built) {
                const QRect place = shown.inSight(line);
                // A built line may lie up to three viewport heights above or below the sight. With
                // a viewport 640 high, its bottom is at -1920 or lower down, and its top at 2560
                // or higher up.
                QVERIFY2(place.bottom() >= -3 * viewport && place.top() <= 4 * viewport,
                    qPrintable(line->accessibleName()));
            }
            for (GlobalOrderTicketOrderItemWidget *line : std::as_const(reference->lines)) {
                const QRect place = expected.inSight(line);
                // Lines fully outside the viewport are skipped, since the real ticket need not
                // have them. A QRect's bottom is its last row of pixels, so a line whose bottom is
                // 0 still shows one row and is checked.
                if (place.bottom() < 0 || place.top() >= viewport)
                    continue;
                // Place and name must both agree. The pictures alone would also match if the line
                // were merely painted there, and then its text could not be selected.
                const auto same = std::find_if(
                    built.begin(), built.end(), [&](GlobalOrderTicketOrderItemWidget *each) {
                        return each->geometry() == line->geometry()
                            && each->accessibleName() == line->accessibleName();
                    });
                QVERIFY2(same != built.end(), qPrintable(line->accessibleName()));
            }
        }
    }

    // Scrolling to the end builds the last lines and lets the first go;
    // back at the top the first are built again and the last let go. The
    // lines built are always in the order's order.
    void scrollingBuildsTheLinesComingIntoSightAndLetsGoTheFarOnes()
    {
        const Order o = longTicketOrder(200);
        auto *ticket = new GlobalOrderTicketWidget(OrderTicketType::start, o);
        ScrolledTicket shown(ticket);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.area));
        QCOMPARE(ticket->lineCount(), 200);
        QStringList names;
        for (const OrderItem &line : o.items)
            names << line.name;
        // True when the built names are one unbroken run of the order's names. A gap, a swap or a
        // line built twice breaks the run, and an empty list fails because its first name is not
        // found.
        const auto inOrder = [&names](const QStringList &built) {
            const qsizetype first = names.indexOf(built.value(0));
            return first >= 0 && names.mid(first, built.size()) == built;
        };
        QList<GlobalOrderTicketOrderItemWidget *> built = ticket->lines();
        QVERIFY(!built.isEmpty());
        QCOMPARE(built.first()->accessibleName(), names.first());
        QVERIFY(inOrder(namesOf(built)));
        // A QPointer turns null when its widget is destroyed, so the test can see that the line is
        // really gone and not just hidden. A plain pointer would be left dangling.
        const QPointer<QWidget> first = built.first();

        shown.scrollTo(shown.area.verticalScrollBar()->maximum());
        // A widget released with deleteLater() dies only when this event is delivered, and
        // scrollTo() sends layout requests alone. Without this step the check below could find the
        // old line still alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // Asked for again after the scroll, because the earlier list may point at lines that have
        // been deleted.
        built = ticket->lines();
        QCOMPARE(built.last()->accessibleName(), names.last());
        QVERIFY(inOrder(namesOf(built)));
        QVERIFY(built.size() < 100);
        const QPointer<QWidget> last = built.last();

        shown.scrollTo(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(last.isNull());
        built = ticket->lines();
        QCOMPARE(built.first()->accessibleName(), names.first());
        QVERIFY(inOrder(namesOf(built)));
        // The text of a line in sight stays selectable with the mouse.
        auto *quantity = built.first()->findChild<QLabel *>();
        QVERIFY(quantity);
        QVERIFY(quantity->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // A built line taller than its shape was measured (its name grown to
    // two lines) pushes the lines below it, the total and the closing
    // holes down, and the scroll range grows with it.
    void aLineTallerThanMeasuredMovesTheLinesBelow()
    {
        Order o = longTicketOrder(60);
        auto *ticket = new GlobalOrderTicketWidget(OrderTicketType::start, o);
        ScrolledTicket shown(ticket);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.area));
        QList<GlobalOrderTicketOrderItemWidget *> built = ticket->lines();
        QVERIFY(built.size() > 2);
        GlobalOrderTicketOrderItemWidget *grown = built.at(0);
        GlobalOrderTicketOrderItemWidget *below = built.at(1);
        // The lines touch without a gap. QRect counts the bottom as the last row inside, so the
        // next line starts at bottom + 1.
        QCOMPARE(below->geometry().top(), grown->geometry().bottom() + 1);
        // Line height, ticket height and scroll range are all taken before the change, so that
        // each can be compared with the same growth afterwards.
        const int lineHeight = grown->height();
        const int ticketHeight = ticket->height();
        const int range = shown.area.verticalScrollBar()->maximum();
        auto *name = grown->findChild<RichTextParagraph *>();
        QVERIFY(name);
        name->setRuns({ RichTextRun {
            .text = QStringLiteral("Sykkellykt med ekstra sterk frontlykt, baklykt, "
                                   "ladekabel og feste til styret i aluminium") } });
        // The new height has to get from the name to its line, on to the ticket and then to the
        // scroll range. Both rounds of layout requests come before anything is read again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const int grew = grown->height() - lineHeight;
        QVERIFY(grew > 0);
        QCOMPARE(below->geometry().top(), grown->geometry().bottom() + 1);
        // The ticket and the range grow by exactly what the line grew. A difference would mean
        // that another line changed height too, or that the old measure was still counted.
        QCOMPARE(ticket->height(), ticketHeight + grew);
        QCOMPARE(shown.area.verticalScrollBar()->maximum(), range + grew);
    }

    // The percentage is in hundredths of a percent and is cut down, not rounded: 1250 / 100 = 12.5
    // reads 12%, where rounding would give 13%. A percentage of 0 marks a discount given as an
    // amount.
    void aTicketLinesDiscountIsLabelledWithTheWholePercent_data()
    {
        QTest::addColumn<qint64>("percentage");
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("campaignChip");
        QTest::newRow("12.5 % reads 12 %")
            << qint64(1250) << int(DiscountOriginENUM::manual) << "Discount (12%)" << false;
        QTest::newRow("an amount discount")
            << qint64(0) << int(DiscountOriginENUM::manual) << "Discount amount" << false;
        QTest::newRow("a campaign discount shows its chip first")
            << qint64(1000) << int(DiscountOriginENUM::campaign) << "Discount (10%)" << true;
    }
    void aTicketLinesDiscountIsLabelledWithTheWholePercent()
    {
        QFETCH(qint64, percentage);
        QFETCH(int, origin);
        QFETCH(QString, label);
        QFETCH(bool, campaignChip);
        OrderItem line = item("1", "Bike", 100000);
        line.itemDiscountPercentage = percentage;
        // The amount is the same in all cases, so a change in the label comes from the percentage
        // alone.
        line.totalDiscountAmount = 12500;
        OrderDiscount discount;
        discount.name = QStringLiteral("Summer");
        discount.origin = DiscountOriginENUM(origin);
        GlobalOrderTicketOrderItemWidget widget(line, discount, std::nullopt);
        QCOMPARE(widget.discountLabel(), label);
        QCOMPARE(widget.showsCampaignChip(), campaignChip);
    }

    void aPackageComponentStartsWithTheReturnArrow()
    {
        OrderItem component = item("2", "Wheel", 0);
        OrderLinkType link;
        link.type = OrderLinkTypeResponseENUM::package;
        component.orderLinks = { link };
        // Held to the item's own answer and not to a fixed value: the widget must follow the
        // item's rule and have none of its own. The plain item below has no links and must give
        // false.
        QCOMPARE(GlobalOrderTicketOrderItemWidget(component, std::nullopt, std::nullopt)
                     .isPackageComponent(),
            component.isPackageComponent());
        QVERIFY(!GlobalOrderTicketOrderItemWidget(item("1", "Bike", 1), std::nullopt, std::nullopt)
                     .isPackageComponent());
    }

    // The widths 25 and 26 lie on either side of the point where the first hole fits, so an error
    // of one pixel in the margins shows up here.
    void holesFitTheWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("holes");
        QTest::newRow("300 wide: 11") << 300.0 << 11;
        QTest::newRow("25 wide: none") << 25.0 << 0;
        QTest::newRow("26 wide: one") << 26.0 << 1;
    }
    void holesFitTheWidth()
    {
        QFETCH(qreal, width);
        QFETCH(int, holes);
        QCOMPARE(ticketHoleCount(width, 16), holes);
    }

    // At the start of a ticket, both edges have the same full holes. In the other two cases half a
    // hole is shown, with room on one side only.
    void holesLayOutByPosition_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("isTop");
        QTest::addColumn<TicketHolesLayout>("layout");
        QTest::newRow("start, top") << int(OrderTicketType::start) << true
                                    << TicketHolesLayout { 16, 16, false, 1.0, true };
        QTest::newRow("start, bottom") << int(OrderTicketType::start) << false
                                       << TicketHolesLayout { 16, 16, false, 1.0, true };
        QTest::newRow("middle, bottom: the upper half") << int(
            OrderTicketType::middle) << false << TicketHolesLayout { 16, 0, false, 0.5, false };
        QTest::newRow("end, top: turned")
            << int(OrderTicketType::end) << true << TicketHolesLayout { 0, 16, true, 0.5, false };
    }
    void holesLayOutByPosition()
    {
        QFETCH(int, type);
        QFETCH(bool, isTop);
        QFETCH(TicketHolesLayout, layout);
        QCOMPARE(ticketHolesLayout(OrderTicketType(type), isTop), layout);
        GlobalTicketHolesWidget holes(OrderTicketType(type), isTop);
        // Checks the widget against the layout's numbers. A full row gives 16 + 16 + 16 = 48, and
        // a half row gives 16 + 8 + 0 = 24 in the middle or 0 + 8 + 16 = 24 at the end.
        QCOMPARE(holes.sizeHint().height(),
            layout.paddingTop + int(16 * layout.shownFraction) + layout.paddingBottom);
    }

    void deleteIsRedAndADisabledActionDoesNotReact()
    {
        // The callbacks hold a reference to this list, so it is declared before the buttons and
        // outlives them.
        QList<OrderActionENUM> pressed;
        OrderActionButtonWidget remove(
            OrderActionENUM::delete_, [&](OrderActionENUM a) { pressed << a; });
        OrderActionButtonWidget park(
            OrderActionENUM::park, [&](OrderActionENUM a) { pressed << a; });
        OrderActionButtonWidget pay(
            OrderActionENUM::pay, [&](OrderActionENUM a) { pressed << a; }, false, true);
        QCOMPARE(remove.iconColor(), StateColors::lossRed());
        QVERIFY(park.iconColor() != StateColors::lossRed());
        QCOMPARE(park.accessibleName(), QStringLiteral("Park for later"));
        // All three buttons are shown and clicked alike, so the only thing that can keep an action
        // out of the list is the button itself.
        for (OrderActionButtonWidget *button : { &remove, &park, &pay }) {
            button->show();
            QVERIFY(QTest::qWaitForWindowExposed(button));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // In the order of the clicks, and each action once. Pay was clicked last and must be
        // missing.
        QCOMPARE(
            pressed, QList<OrderActionENUM>({ OrderActionENUM::delete_, OrderActionENUM::park }));
    }

    void theDrawnBodyIsTheWidgetsPicture_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("width");
        // A word or two that changes the order before it is drawn. "touch" is matched at the start
        // and "company" at the end, so "touch company" does both; an empty text leaves the order
        // as it is.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("state");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("total");
        QTest::addColumn<bool>("dates");
        QTest::addColumn<bool>("store");
        const int light = int(DizevaThemeSetting::zaduDefault);
        const int partner = int(DizevaThemeSetting::vorozorAzovavi);
        QTest::newRow("the search's columns")
            << light << 1100 << "" << true << true << true << false << false;
        QTest::newRow("the partner look")
            << partner << 1100 << "" << true << true << true << false << false;
        QTest::newRow("a company with its contact")
            << light << 1100 << "company" << true << true << true << false << false;
        QTest::newRow("no customer, a refund in red")
            << partner << 1100 << "nobody" << true << true << true << false << false;
        QTest::newRow("a typed guest")
            << light << 1100 << "guest" << true << true << true << false << false;
        QTest::newRow("a typed guest in the partner look")
            << partner << 900 << "guest" << true << true << true << false << false;
        QTest::newRow("a voucher number under the order number")
            << light << 1100 << "voucher" << true << true << true << false << false;
        QTest::newRow("long names cut with an ellipsis")
            << light << 900 << "long" << true << true << true << false << false;
        QTest::newRow("every date and the store, two shares of the width")
            << light << 1300 << "" << true << true << true << true << true;
        QTest::newRow("number and seller alone")
            << light << 800 << "" << false << false << false << false << false;
        QTest::newRow("a blank seller's name: the time alone, no empty chip")
            << light << 1100 << "no seller" << false << true << true << false << false;
        QTest::newRow("touch mode")
            << light << 1100 << "touch" << true << true << true << false << false;
        QTest::newRow("touch mode, a company in the partner look")
            << partner << 1100 << "touch company" << true << true << true << true << true;
    }
    void theDrawnBodyIsTheWidgetsPicture()
    {
        QFETCH(int, look);
        QFETCH(int, width);
        QFETCH(QString, change);
        QFETCH(bool, state);
        QFETCH(bool, customer);
        QFETCH(bool, total);
        QFETCH(bool, dates);
        QFETCH(bool, store);
        ThemeController &theme = ThemeController::instance();
        const DizevaThemeSetting before = theme.setting();
        theme.setSetting(DizevaThemeSetting(look));
        Order o = paintedBodyOrder();
        // Every size of the body follows the touch factor.
        AppSizesScaler::instance().setFactor(
            change.startsWith(u"touch") ? AppSizesScaler::kTouchFactor : 1.0);
        // Only the size factor is left to the guard. The look is put back by hand once both
        // pictures exist, before the first check that could end the test.
        const auto scaleBack = qScopeGuard([] { AppSizesScaler::instance().setFactor(1.0); });
        if (change.endsWith(u"company")) {
            o.customerAddress.companyName = QStringLiteral("Sykkel AS");
            o.customerAddress.displayName = QStringLiteral("Sykkel AS");
            o.customerContact.customerContactUid = QStringLiteral("k1");
            o.customerContact.displayName = QStringLiteral("Kari");
        } else if (change == u"nobody") {
            o.customerUid.clear();
            o.customerAddress = {};
            // The order is a payment, so the settlement total is the one to make negative; a
            // negative grand total would not reach the row.
            o.settlementTotals.totals = -45000;
        } else if (change == u"guest") {
            // Only the uid goes. The name stays in the address, and that makes this customer a
            // typed guest.
            o.customerUid.clear();
        } else if (change == u"no seller") {
            // Two spaces and not an empty text: the name has to be judged by what is left after
            // trimming, or an empty chip would be drawn.
            o.tenantUserDisplayName = QStringLiteral("  ");
        } else if (change == u"voucher") {
            o.voucherNumber = QStringLiteral("V-7781");
        } else if (change == u"long") {
            o.tenantUserDisplayName = QStringLiteral("Marie-Louise Fredriksen-Abrahamsen");
            o.customerAddress.displayName = QStringLiteral(
                "Bygg og Anlegg Vestlandet Avdeling Bergen Sentrum og Omegn Tjenester AS");
            o.customerContact.customerContactUid = QStringLiteral("k2");
            o.customerContact.displayName = QStringLiteral("Per Christian Ellefsen-Johannessen");
        }
        const OrderBodyFlags flags { .showOrderState = state,
            .showSettledAt = dates,
            .showValidUntil = dates,
            .showStoreName = store,
            .showTotal = total,
            .showCustomer = customer };

        // One object gives both sides of the comparison: build() makes the widget and paint()
        // draws the same row straight from the data.
        const auto painted = paintedOrderListBody(o, flags);
        QWidget host;
        // Lets show() lay the widgets out and polish them without a window appearing on screen.
        host.setAttribute(Qt::WA_DontShowOnScreen);
        QWidget *body = painted->build();
        // The host takes over the built body and deletes it at the end of the test.
        body->setParent(&host);
        // The row is 64 high unless its content needs more at this width. Both pictures use the
        // resulting size, since another height would move everything that is centred.
        const int height = std::max(64, body->heightForWidth(width));
        const QSize size(width, height);
        body->setGeometry(QRect(QPoint(), size));
        host.resize(size);
        host.show();
        QImage fromWidgets = blankBody(size);
        // Only the children are drawn, without the window's background. The painted side draws no
        // background either, and one here would make all the empty pixels differ.
        body->render(&fromWidgets, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage drawn = blankBody(size);
        QPainter painter(&drawn);
        const bool paints = painted->paint(painter, QRect(QPoint(), size));
        // Ends the drawing before the image is compared, so that nothing is still held back by the
        // painter.
        painter.end();
        theme.setSetting(before);
        QVERIFY(paints);

        QVERIFY2(fromWidgets == drawn, qPrintable(testing::firstDifference(fromWidgets, drawn)));
        // Equal pictures would also come out if both sides drew the same empty chip, so the
        // widgets are searched as well.
        if (change == u"no seller")
            QVERIFY(body->findChildren<GlobalChipWidget *>().isEmpty());
    }

    // The first four cases are as wide as rows that can be drawn, so there it is the added part
    // that rules drawing out. In the last case the columns are drawable ones and the width of 700
    // is what is too small.
    void aBodyWithPartsOnlyItsWidgetsDrawIsNotDrawn_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("width");
        QTest::newRow("the order type") << "type" << 900;
        QTest::newRow("dense chips") << "dense" << 900;
        QTest::newRow("a pre-payment still due") << "prepaid" << 900;
        QTest::newRow("the delivery state") << "delivery" << 900;
        // Its widgets squeeze the columns over each other by their own rules.
        QTest::newRow("a row too narrow for its columns") << "dates" << 700;
    }
    void aBodyWithPartsOnlyItsWidgetsDrawIsNotDrawn()
    {
        QFETCH(QString, part);
        QFETCH(int, width);
        Order o = paintedBodyOrder();
        // The same three columns are drawn at a width of 900 in the test above. What is added
        // below is therefore the reason for the refusal.
        OrderBodyFlags flags { .showOrderState = true, .showTotal = true, .showCustomer = true };
        if (part == u"type")
            flags.showOrderType = true;
        else if (part == u"dense")
            flags.dense = true;
        else if (part == u"delivery")
            flags.showDeliveryState = true;
        else if (part == u"dates")
            flags.showSettledAt = flags.showValidUntil = flags.showStoreName = true;
        else if (part == u"prepaid") {
            // A pre-payment still due brings up the line with the remaining sum, which is a part
            // left to the widgets.
            o.settlementTotals.remainingPrePayment = 10000;
            o.settlementTotals.remaining = 50000;
        }
        const auto painted = paintedOrderListBody(o, flags);
        QImage image = blankBody(QSize(width, 64));
        // QImage shares its data until one side is written to. Painting on the first image would
        // separate the two, so this copy stays blank.
        const QImage blank = image;
        QPainter painter(&image);
        QVERIFY(!painted->paint(painter, image.rect()));
        painter.end();
        // A refusal must leave no trace. The caller can then put the widget in the same place
        // without parts of a half-drawn row behind it.
        QCOMPARE(image, blank);
        // The built widget has no parent here, so the pointer owns it and deletes it.
        std::unique_ptr<QWidget> body(painted->build());
        QVERIFY(qobject_cast<GlobalListItemBodyOrderWidget *>(body.get()));
    }
    // Tags are dropped, &amp; becomes a plain ampersand, and both "\n" and "\r\n" turn into one
    // space. The words on either side of a break neither run together nor get a double gap.
    void aNotificationsMessageIsOneFlatLine()
    {
        QCOMPARE(GlobalListItemBodyNotificationWidget::flatMessage(QStringLiteral(
                     "<p>Your order</p>\nis <b>ready</b>\r\nfor pick-up &amp; more")),
            QStringLiteral("Your order is ready for pick-up & more"));
    }
};

// The class has Q_OBJECT and is declared in a source file, so the code moc generates for it is
// included below. Without that include the program would not link.
ZADU_TEST(TestOrderBodies)
#include "test_order_bodies.moc"
