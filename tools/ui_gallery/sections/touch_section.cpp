// The touch components: the number pad, the four state chips in every
// state, the switch, user initials and the grid tiles in their states.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "data/models/device/device_link_model.h"
#include "data/models/orders/order_item_model.h"
#include "data/models/products/store_product_model.h"
#include "data/models/sales/shared_client_enums.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/touch/global_touch_numpad_widget.h"
#include "ui/touch/global_touch_state_chips.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/touch/global_touch_user_initials_widget.h"
#include "ui/touch/global_wrap_item.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

namespace {
// Lays the widgets side by side in a new holder. Adding them to the layout makes the holder their
// parent, so they are deleted with it. The holder itself has no parent yet, so the caller must
// pass it on, as every use here does through page.add. An empty list gives a holder with nothing
// visible in it.
QWidget *row(const QList<QWidget *> &widgets)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    // The trailing stretch takes up the spare width, which keeps the widgets packed to the left
    // instead of spread over the page.
    layout->addStretch();
    return holder;
}

QWidget *numpadAndSwitch()
{
    GalleryPage page(QStringLiteral("Number pad, switch and initials"));
    auto *pin = new QLineEdit;
    pin->setEchoMode(QLineEdit::Password);
    pin->setAccessibleName(QStringLiteral("PIN"));
    pin->setText(QStringLiteral("12"));
    // Both callbacks hold the bare pin pointer. That works because the field and the pad end up as
    // children of the same column and are destroyed together. Digits go in at the cursor, which
    // setText leaves at the end: pressing 3 turns 12 into 123, and backspace then gives 12 again.
    auto *pad = new GlobalTouchNumpadWidget(
        [pin](int digit) { pin->insert(QString::number(digit)); }, [pin] { pin->backspace(); });
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pin);
    layout->addWidget(pad);
    page.add(QStringLiteral("number pad"), column);
    // One flag drives the whole variant: true gives the switch that is on with the unpaid label,
    // false the one that is off with the VAT label. The captions below depend on the same flag.
    for (bool first : { true, false }) {
        // The caller keeps the value: the gallery sets the reported one back.
        auto holder = std::make_shared<GlobalTouchSwitchWidget *>(nullptr);
        // The callback needs the switch, but must be passed in before the switch exists. It
        // therefore captures a shared slot that is filled right after construction. The slot is
        // null until then, so the callback must not run from inside the constructor. Capturing the
        // shared pointer by value keeps the slot alive after this loop pass ends.
        auto *toggle = new GlobalTouchSwitchWidget([holder](bool v) { (*holder)->setValue(v); },
            first, first,
            kitText(first ? QStringLiteral("Show only unpaid") : QStringLiteral("VAT free")));
        *holder = toggle;
        page.add(first ? QStringLiteral("switch first, on") : QStringLiteral("label first, off"),
            toggle);
    }
    QList<QWidget *> initials;
    // Each of the three users fills in different fields and leaves the rest at their defaults, so
    // every badge has to get its text from another source.
    DeviceUser kari;
    kari.displayName = QStringLiteral("Kari Nordmann");
    DeviceUser dag;
    dag.firstname = QStringLiteral("Dag");
    dag.lastname = QStringLiteral("Hansen");
    DeviceUser code;
    code.userCode = QStringLiteral("1001");
    for (const auto &user : { kari, dag, code }) {
        auto *badge = new GlobalTouchUserInitialsWidget(user);
        badge->setFixedSize(40, 40);
        initials << badge;
    }
    page.add(QStringLiteral("initials: display name, names, digits only"), row(initials));
    return page.take();
}

// Builds one row per kind of state. The enum values are listed by hand, so a value added to one of
// the enums does not show up here until it is also added to its loop.
QWidget *stateChips()
{
    GalleryPage page(QStringLiteral("State chips"));
    using O = OrderOrderStateENUM;
    QList<QWidget *> orders;
    for (O state : { O::open, O::parked, O::confirmed, O::canceled, O::complete, O::unknown })
        orders << globalTouchOrderStateChip(state, QStringLiteral("10231"), false, false);
    // Same state as the first chip but with an empty order number, to show the chip without one.
    orders << globalTouchOrderStateChip(O::open, QString(), false, false);
    page.add(QStringLiteral("order state"), row(orders));
    QList<QWidget *> dense;
    // Both chips pass true as the last argument; only the complete one also passes true before it.
    // Keep the order of the two flags in mind when editing, since swapping them still compiles.
    dense << globalTouchOrderStateChip(O::complete, QStringLiteral("1"), true, true)
          << globalTouchOrderStateChip(O::parked, QStringLiteral("1"), false, true);
    page.add(QStringLiteral("order state, sold not delivered and dense"), row(dense));
    using S = OrderSettleStateENUM;
    QList<QWidget *> settles;
    for (S state : { S::notStarted, S::inProgress, S::complete, S::unknown })
        settles << globalTouchOrderSettleStateChip(state, false);
    // Repeats the complete state with the flag turned on, so it differs from the third chip in the
    // row by that flag alone.
    settles << globalTouchOrderSettleStateChip(S::complete, true);
    page.add(QStringLiteral("settle state, then an unpaid invoice"), row(settles));
    using D = OrderDeliveryStateENUM;
    QList<QWidget *> deliveries;
    for (D state : { D::notStarted, D::inProgress, D::complete, D::unknown })
        deliveries << globalTouchOrderDeliveryStateChip(state);
    page.add(QStringLiteral("delivery state"), row(deliveries));
    using H = HandlingStateENUM;
    QList<QWidget *> handlings;
    for (H state : { H::notStarted, H::inProgress, H::complete, H::unknown })
        handlings << globalTouchOrderHandlingStateChip(state);
    page.add(QStringLiteral("handling state"), row(handlings));
    return page.take();
}

// Makes a sample product. Leaving out the campaign gives an empty campaign name, which also
// decides the campaign price below.
StoreProduct product(const QString &name, qint64 price, const QString &campaign = {})
{
    StoreProduct p;
    p.name = name;
    p.stockInfoAvailable = true;
    p.storeProductDetails.price = price;
    p.storeProductDetails.campaignName = campaign;
    // With a campaign the price drops by 5000, so the helmet at 79900 gets 74900; without one it
    // is 0. Give campaign products a price above 5000 to keep the result positive.
    p.storeProductDetails.campaignPrice = campaign.isEmpty() ? 0 : price - 5000;
    return p;
}

QWidget *wrapItems()
{
    GalleryPage page(QStringLiteral("Grid tiles"));
    // Kept in a variable because the tile is needed again at the end, when focus is requested for
    // it. In each tile the type and the body class are chosen as a matching pair.
    auto *focused = new GlobalWrapItem({ .type = WrapItemTypeENUM::feature,
        .body = new GlobalWrapItemBodyFeature(
            QStringLiteral("Gift card"), QStringLiteral("Sell or top up"), KitIcon::cardGiftcard),
        .onPressed = [] {} });
    page.add(QStringLiteral("feature, focused"),
        row({ focused,
            new GlobalWrapItem({ .type = WrapItemTypeENUM::feature,
                .body = new GlobalWrapItemBodyFeature(
                    QStringLiteral("Returns"), QString(), KitIcon::keyboardReturn),
                .onPressed = [] {} }) }));
    // The bicycle has a long name to show how a tile copes with text that may not fit, and is the
    // only one of the three with an info callback. The helmet is the only one with a campaign.
    page.add(QStringLiteral("quick sale: category, product, product in a campaign"),
        row({ new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
                  .body = new GlobalWrapItemBodyQuickSaleCategory(QStringLiteral("Bicycles")),
                  .onPressed = [] {} }),
            new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
                .body = new GlobalWrapItemBodyQuickSaleProduct(
                    product(QStringLiteral("City bike 28\" with seven gears and a basket in front"),
                        899900)),
                .onPressed = [] {},
                .onInfo = [] {} }),
            new GlobalWrapItem({ .type = WrapItemTypeENUM::quickSale,
                .body = new GlobalWrapItemBodyQuickSaleProduct(
                    product(QStringLiteral("Helmet"), 79900, QStringLiteral("Summer"))),
                .onPressed = [] {} }) }));
    OrderItemAddon insurance;
    insurance.name = QStringLiteral("Theft insurance, 2 years");
    insurance.price = 49900;
    OrderItemAddon lock;
    lock.name = QStringLiteral("Frame lock");
    lock.price = 29900;
    // The second tile leaves out selectionType and so shows the default kind of selection, while
    // the first asks for a radio button explicitly.
    page.add(QStringLiteral("add-ons: radio selected, check box unselected"),
        row({ new GlobalWrapItem({ .type = WrapItemTypeENUM::orderItemAddon,
                  .body = new GlobalWrapItemBodyOrderItemAddon(insurance),
                  .onPressed = [] {},
                  .selected = true,
                  .selectionType = SelectionTypeENUM::radio }),
            new GlobalWrapItem({ .type = WrapItemTypeENUM::orderItemAddon,
                .body = new GlobalWrapItemBodyOrderItemAddon(lock),
                .onPressed = [] {},
                .onInfo = [] {},
                .selected = false }) }));
    page.add(QStringLiteral("store product (services)"),
        row({ new GlobalWrapItem({ .type = WrapItemTypeENUM::storeProduct,
            .body = new GlobalWrapItemBodyStoreProduct(product(QStringLiteral("Assembly"), 39900)),
            .onPressed = [] {},
            .selected = true }) }));
    QWidget *result = page.take();
    // The finished page must exist before this call, since it is passed along with the tile that
    // is to have focus.
    GalleryFocus::when(result, focused);
    return result;
}
} // namespace

// The builders are listed by name and not called, so no widgets are created here. Each title
// repeats the one its builder gives to GalleryPage; change both together.
QList<GallerySection> touchGallerySections()
{
    return {
        { QStringLiteral("touch-numpad"), QStringLiteral("Number pad, switch and initials"),
            numpadAndSwitch },
        { QStringLiteral("touch-state-chips"), QStringLiteral("State chips"), stateChips },
        { QStringLiteral("touch-wrap-items"), QStringLiteral("Grid tiles"), wrapItems },
    };
}
