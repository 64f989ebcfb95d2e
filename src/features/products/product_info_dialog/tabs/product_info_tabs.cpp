/*
 * Builds the contents of the product card's tabs from the cubit's state. The overview, text, table
 * and link tabs are plain functions that read the state once and return a finished widget, so they
 * show later data only when the card builds them anew. The media, components, serial-number and
 * embedded-search tabs are classes, because they take part in moving the focus back to the tab bar
 * or react to changes. The serial-number tab alone listens to the cubit and redraws itself. The
 * cost price widget does not decide its own state: it reports presses to its owner and is told
 * what to show.
 */
#include "features/products/product_info_dialog/tabs/product_info_tabs.h"
#include "features/products/product_links.h"

#include "api/api_helper.h"
#include "data/support/dates/date_utils.h"
#include "data/support/enums/client_enums.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "features/products/product_info_dialog/product_info_cubit.h"
#include "features/products/product_package/product_package_slots.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/display/key_value_widgets.h"
#include "ui/display/product_media_widgets.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/status/global_status_widgets.h"
#include "ui/tables/global_table.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/copy_buttons.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// A wrapping value that asks for the width of its text on one line: a
// wrapping label's own hint is a guess of a few words' width, and beside
// the row's stretch a product group or a uid broke into lines in a card
// with room to spare. Where the room is narrower it still wraps.
class OneLineFirstLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        // Measures the whole text on one line and adds the margins and one spare pixel: 120 px of
        // text without margins asks for 121 px. The height is then the one the label needs at
        // exactly that width, so both parts of the hint belong together.
        const QMargins m = contentsMargins();
        const int natural = fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 1;
        return { natural, heightForWidth(natural) };
    }
};

// A label whose text can be marked with the mouse. Plain text format matters because the values
// are product data: markup in a name is shown as typed and not rendered.
QLabel *selectable(const QString &text, int weight = 400)
{
    auto *label = new OneLineFirstLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodyMedium);
    // Applied after the text style, and only for a weight other than the default of 400, so
    // ordinary values carry no style sheet of their own.
    if (weight != 400)
        label->setStyleSheet(QStringLiteral("font-weight: %1;").arg(weight));
    return label;
}

// Used for the tabs' empty states. The equal stretches above and below hold the text in the middle
// at any height, and the object name tells one empty state from another.
QWidget *centredText(const QString &text, const QString &name)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    auto *label = kitText(text, TextStyleRole::bodyLarge);
    label->setObjectName(name);
    column->addStretch();
    column->addWidget(label, 0, Qt::AlignCenter);
    column->addStretch();
    return box;
}

QWidget *scrolled(QWidget *content)
{
    auto *scroll = new GlobalSingleChildScrollViewWidget(content, {});
    // Keeps the scroll area itself out of the focus order, so that moving the focus stops only at
    // the widgets inside it.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

QWidget *tableText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Set before the style is: the rows stand on the row background,
    // which takes the theme's text for it.
    label->setProperty("lightRow", true);
    setTextStyle(label, TextStyleRole::bodyMedium);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QWidget *headerCell(const QString &text, Qt::Alignment alignment, bool filled = false)
{
    // A title aligned to a side only would stand at the top of the bar,
    // above the centred titles beside it.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return new GlobalTableHeaderCellWidget(
        kitText(text, TextStyleRole::labelLarge, { .weight = 600 }, 1), alignment, filled);
}

QString dateTime(const QDateTime &t)
{
    return toUserFacedTime(t, { .includeDate = true });
}

} // namespace

namespace ProductInfoTabs {

// Lists the codes with the primary ones first. A missing primary flag counts as not primary, and
// the stable sort keeps the given order within both groups: A, B (primary), C gives "B, A, C".
// Entries without a code are left out, so the result can be empty even when the list is not.
QString gtinText(const QList<ProductGtin> &gtins)
{
    // Sorted as a copy, which leaves the product's own order untouched.
    QList<ProductGtin> ordered = gtins;
    std::stable_sort(
        ordered.begin(), ordered.end(), [](const ProductGtin &a, const ProductGtin &b) {
            return a.primary.value_or(false) && !b.primary.value_or(false);
        });
    QStringList codes;
    for (const ProductGtin &g : ordered) {
        if (g.gtin && !g.gtin->isEmpty())
            codes << *g.gtin;
    }
    return codes.join(QStringLiteral(", "));
}

QString subsidyAmountText(qint64 hundredths)
{
    // A whole amount without decimals, any other with both: grouped and
    // with the decimal mark of the amounts beside it ("3 999", "50,50").
    const Price price = toPrice(hundredths);
    // For example, 399900 leaves no remainder and takes the short form, while 5050 leaves 50 and
    // is shown with decimals. A negative amount works the same way, since its remainder is also
    // non-zero when it has a fraction.
    return hundredths % 100 == 0 ? price.displayableRaw() : price.displayable();
}

// Stock quantities arrive in hundredths like the amounts. The overview boxes and the stock table
// both go through here, so the same quantity reads the same in both.
QString wholeUnits(qint64 hundredths)
{
    return QString::number(intFromApiDecimalValue(hundredths));
}

QWidget *overview(ProductInfoCubit *cubit, ProductInfoDialog *card)
{
    // A copy of the product for the length of this call; the reference d points into it and must
    // not be captured by a callback that runs later.
    const StoreProduct product = *cubit->state().product.data;
    const StoreProductDetails &d = product.storeProductDetails;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("productOverview"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    auto *boxes = new QHBoxLayout;
    boxes->setSpacing(12);
    // The accessible name joins caption and number, so the box is announced as one phrase and not
    // as a number on its own.
    const auto box = [](const QString &key, qint64 value, const QString &name) {
        auto *w = new GlobalKeyValueWidget(key, wholeUnits(value));
        w->setObjectName(name);
        w->setAccessibleName(key + u' ' + wholeUnits(value));
        return w;
    };
    boxes->addWidget(box(t().inStock(), d.quantityStock, QStringLiteral("inStockBox")), 1);
    boxes->addWidget(box(t().reserved(), d.quantityReserved, QStringLiteral("reservedBox")), 1);
    boxes->addWidget(box(t().inOrder(), d.quantityOrdered, QStringLiteral("inOrderBox")), 1);
    column->addLayout(boxes);
    column->addWidget(new GlobalHDividerWidget);

    QList<std::pair<QWidget *, QWidget *>> rows;
    // Places the value and its optional copy button side by side. The closing stretch takes up the
    // spare width, which keeps the button next to the value and not at the far edge of the card.
    const auto valueRow = [](QWidget *value, std::optional<QString> copy) {
        auto *box = new QWidget;
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(value);
        if (copy) {
            auto *button = new GlobalCopyToClipboardButton(*copy);
            button->setObjectName(QStringLiteral("copyButton"));
            row->addWidget(button);
        }
        row->addStretch();
        return box;
    };
    // The object name goes on the row around the value, not on the label, so a lookup by that name
    // finds the copy button as well.
    const auto add = [&rows, &valueRow](const QString &key, QWidget *value,
                         std::optional<QString> copy, const QString &name) {
        QWidget *v = valueRow(value, std::move(copy));
        v->setObjectName(name);
        rows.append(std::make_pair(GlobalIntrinsicKeyValuesWidget::key(key), v));
    };
    // Turns an empty text into "no copy button", since a click on it would have nothing to copy.
    // The row itself still appears, with an empty value.
    const auto whenSet = [](const QString &text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    add(t().name(), selectable(product.name, 500), product.name, QStringLiteral("nameRow"));
    add(t().sku(), selectable(product.sku, 500), product.sku, QStringLiteral("skuRow"));
    add(t().type(), selectable(label(product.productType), 500), std::nullopt,
        QStringLiteral("typeRow"));
    add(t().productGroup(), selectable(product.productGroupPathDisplay(), 500), std::nullopt,
        QStringLiteral("productGroupRow"));
    add(t().brand(), selectable(product.brandName, 500), std::nullopt, QStringLiteral("brandRow"));
    const QString price = toPrice(d.price).displayable();
    add(t().price(), selectable(price, 500), price, QStringLiteral("priceRow"));
    // A press goes to the card and not straight to this widget. The card stores the state and
    // passes it on to each cost price it contains, and the starting value comes from the card too,
    // so a rebuild while the price is revealed does not hide it.
    auto *cost = new CostPriceWidget(toPrice(d.costPrice).displayable(),
        card->isCostPriceRevealed(), [card](bool pressed) { card->setCostPriceRevealed(pressed); });
    cost->setObjectName(QStringLiteral("costPrice"));
    add(t().costPrice(), cost, std::nullopt, QStringLiteral("costPriceRow"));
    // Unlike the other rows, which stay with an empty value, this one is left out when there is no
    // campaign.
    if (!d.campaignName.isEmpty())
        add(t().campaign(), new StoreProductCampaignInfoChip(product), std::nullopt,
            QStringLiteral("campaignRow"));
    const QString gtins = gtinText(product.gtins);
    // The copy button appears only for a single entry. With two codes the text reads "A, B", and
    // copying that would not give a usable code. A single entry without a code gets no button
    // either, because the joined text is empty.
    add(t().gtin() + QStringLiteral(" / ") + t().ean(), selectable(gtins, 500),
        product.gtins.size() == 1 ? whenSet(gtins) : std::nullopt, QStringLiteral("gtinRow"));
    add(t().externalId(), selectable(product.externalId, 500), whenSet(product.externalId),
        QStringLiteral("externalIdRow"));
    add(t().manufacturerSku(), selectable(product.manufacturerSku, 500),
        whenSet(product.manufacturerSku), QStringLiteral("manufacturerSkuRow"));
    add(t().uid().toUpper(), selectable(product.productUid, 500), product.productUid,
        QStringLiteral("uidRow"));
    column->addWidget(new GlobalIntrinsicKeyValuesWidget({ .entries = rows, .rowSpacing = 8 }));
    column->addStretch();
    return scrolled(content);
}

QWidget *description(ProductInfoCubit *cubit)
{
    const StoreProduct &product = *cubit->state().product.data;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("productDescription"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(8);
    column->addWidget(
        kitText(t().shortDescription(), TextStyleRole::titleSmall, { .weight = 600 }));
    column->addWidget(selectable(product.shortDescription));
    column->addWidget(new GlobalHDividerWidget);
    column->addWidget(kitText(t().description(), TextStyleRole::titleSmall, { .weight = 600 }));
    column->addWidget(selectable(product.description));
    column->addStretch();
    return scrolled(content);
}

// The list comes from the state's combined properties, so the empty text appears only when that
// whole combination is empty.
QWidget *properties(ProductInfoCubit *cubit)
{
    const auto all = cubit->state().allProductProperties();
    if (all.isEmpty())
        return centredText(t().noPropertiesOnProduct(), QStringLiteral("noProperties"));
    return scrolled(new ProductPropertiesWidget(all));
}

QWidget *subsidies(ProductInfoCubit *cubit)
{
    const auto &soas = cubit->state().product.data->storeProductDetails.soaAmounts;
    if (soas.isEmpty())
        return centredText(t().noSubsidiesForProductText(), QStringLiteral("noSubsidies"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("subsidyTable"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    // The flex values here and in the rows below have to match, or the titles drift away from
    // their columns. With 3, 1, 1 and 1 the name takes half of the width and the others a sixth
    // each.
    column->addWidget(new GlobalTableHeaderWidget({
        { .flex = 3, .child = headerCell(t().subsidyName(), Qt::AlignLeft) },
        { .flex = 1, .child = headerCell(t().amount(), Qt::AlignCenter) },
        { .flex = 1, .child = headerCell(t().fromDate(), Qt::AlignCenter) },
        { .flex = 1, .child = headerCell(t().toDate(), Qt::AlignCenter) },
    }));
    for (const auto &soa : soas) {
        // Both dates are optional. A missing one leaves its cell empty but keeps the cell, so the
        // columns after it do not shift.
        column->addWidget(new GlobalTableRowWidget(
            { .cells = {
                  { .flex = 3, .child = tableText(soa.soaName) },
                  { .flex = 1, .child = tableText(subsidyAmountText(soa.amount), Qt::AlignCenter) },
                  { .flex = 1,
                      .child = tableText(soa.fromDateTime ? dateTime(*soa.fromDateTime) : QString(),
                          Qt::AlignCenter) },
                  { .flex = 1,
                      .child = tableText(soa.toDateTime ? dateTime(*soa.toDateTime) : QString(),
                          Qt::AlignCenter) },
              } }));
    }
    column->addStretch();
    return scrolled(content);
}

QWidget *stock(ProductInfoCubit *cubit)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("stockTable"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    const auto &groups = cubit->state().stockList.data;
    const QString own = cubit->user().storeUid;
    // Draws one header and its rows per store, in the order the state holds them; nothing is
    // sorted here. When the stock has no data the loop runs over an empty list and the tab stays
    // blank.
    for (const StoreStock &store : groups.value_or(QList<StoreStock> {})) {
        // Other stores' headers are shaded: the user's own stands out plain.
        const bool shaded = store.storeUid != own;
        auto *header = new GlobalTableHeaderWidget({
            { .flex = 3, .child = headerCell(store.storeName, Qt::AlignLeft, shaded) },
            { .flex = 1, .child = headerCell(t().inStock(), Qt::AlignCenter, shaded) },
            { .flex = 1, .child = headerCell(t().reserved(), Qt::AlignCenter, shaded) },
            { .flex = 1, .child = headerCell(t().location(), Qt::AlignCenter, shaded) },
        });
        header->setObjectName(QStringLiteral("storeStockHeader"));
        header->setAccessibleName(store.storeName);
        // Repeats the shading as a property on the header, so it can be read from the widget
        // without looking at its cells.
        header->setProperty("shaded", shaded);
        column->addWidget(header);
        for (const Stock &row : store.stocks) {
            // The rows are for reading only and there is no action on them, so they are kept from
            // taking the focus.
            auto *line = new GlobalTableRowWidget({ .canRequestFocus = false,
                .cells = {
                    { .flex = 3, .child = tableText(row.warehouseName) },
                    { .flex = 1,
                        .child = tableText(wholeUnits(row.quantityStock), Qt::AlignCenter) },
                    { .flex = 1,
                        .child = tableText(wholeUnits(row.quantityReserved), Qt::AlignCenter) },
                    { .flex = 1, .child = tableText(row.locationLabel, Qt::AlignCenter) },
                } });
            line->setObjectName(QStringLiteral("storeStockRow"));
            // The row is announced as warehouse and stock quantity; the reserved quantity and the
            // location are left to their own cells.
            line->setAccessibleName(row.warehouseName + u' ' + wholeUnits(row.quantityStock));
            column->addWidget(line);
        }
        column->addSpacing(16);
    }
    column->addStretch();
    return scrolled(content);
}

// One table serves all five kinds of link. The sale context adds a button to each row that puts
// the linked product on the order through a function supplied by the screen links.
QWidget *linkedProducts(
    ProductInfoCubit *cubit, ProductLinkTypeENUM linkType, ProductInfoDialogOptions options)
{
    const ProductInfoState &s = cubit->state();
    // The empty text depends on the product's link count and not on the loaded rows.
    if (s.getProductLinkTypeCount(linkType) == 0) {
        QString empty;
        switch (linkType) {
        case ProductLinkTypeENUM::insurance:
            empty = t().noInsurancesFoundOnThisProductText();
            break;
        case ProductLinkTypeENUM::accessory:
            empty = t().noAccessoriesFoundOnThisProductText();
            break;
        case ProductLinkTypeENUM::sparePart:
            empty = t().noSparePartsFoundOnThisProductText();
            break;
        case ProductLinkTypeENUM::service:
            empty = t().noServicesFoundOnThisProductText();
            break;
        // Alternatives share the default branch, so a link type added later would show their text
        // until it gets a case of its own.
        default:
            empty = t().noAlternativesFoundOnThisProductText();
            break;
        }
        return centredText(empty, QStringLiteral("noLinkedProducts"));
    }
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("linkedProductTable"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(0);
    QList<GlobalTableCell> header {
        { .flex = 20, .child = headerCell(t().sku(), Qt::AlignLeft) },
        { .flex = 50, .child = headerCell(t().name(), Qt::AlignLeft) },
        { .flex = 20, .child = headerCell(t().price(), Qt::AlignRight) },
    };
    // The empty header cell has the same flex as the button cell in the rows. Without it the
    // header would split its width by 90 parts and the rows by 113, so the name column would take
    // 50/90 above but 50/113 below.
    if (options.inSaleContext)
        header << GlobalTableCell { .flex = 23, .child = GlobalTableHeaderCellWidget::empty() };
    column->addWidget(new GlobalTableHeaderWidget(header));
    // Both the pointer and the data behind it can be absent: addons() gives null for a type that
    // has no list, and the list may not be loaded. Either way the items are empty and just the
    // header is drawn.
    const auto *addons = s.addons(linkType);
    const QList<ProductAddon> items
        = addons && addons->data ? addons->data->items : QList<ProductAddon> {};
    for (const ProductAddon &addon : items) {
        // The price is in hundredths and is divided as a double: 12950 becomes 129.5, where an
        // integer division would lose the half.
        QList<GlobalTableCell> cells {
            { .flex = 20, .child = tableText(addon.sku) },
            { .flex = 50, .child = tableText(addon.name) },
            { .flex = 20,
                .child = tableText(
                    formatAmount(double(addon.recommendedDizevaPrice) / 100.0), Qt::AlignRight) },
        };
        if (options.inSaleContext) {
            // The uid and the parent item are copied into the button's callback, since it runs
            // after the loop variable and the options parameter are gone.
            const QString uid = addon.productUid;
            const auto parent = options.parentOrderItem;
            auto *button = new GlobalButtonSecondary(
                { .label = t().add(), .icon = KitIcon::add }, [content, linkType, parent, uid] {
                    // The function is looked up at the time of the click, so one registered after
                    // the table was built is still used. With none registered the click does
                    // nothing.
                    if (const auto adder = screenLinks<ProductLinks>().addAddon) {
                        startFlow(content, adder(content, linkType, parent, uid));
                    }
                });
            button->setObjectName(QStringLiteral("addLinkedProduct"));
            // Every row's button has the same visible label, so the product name is added to tell
            // them apart when they are read aloud.
            button->setAccessibleName(t().add() + u' ' + addon.name);
            cells << GlobalTableCell { .flex = 23, .child = button };
        }
        auto *row = new GlobalTableRowWidget({ .cells = cells });
        row->setObjectName(QStringLiteral("linkedProductRow"));
        row->setAccessibleName(addon.name);
        column->addWidget(row);
    }
    column->addStretch();
    return scrolled(content);
}

} // namespace ProductInfoTabs

// Cost price -----------------------------------------------------------------------------

CostPriceWidget::CostPriceWidget(
    QString formatted, bool revealed, std::function<void(bool)> onPress, QWidget *parent)
    : QWidget(parent)
    , m_formatted(std::move(formatted))
    , m_revealed(revealed)
    , m_onPress(std::move(onPress))
{
    // Creates both faces of the widget, the price and the prompt to reveal it, and from then on
    // only switches their visibility. That way revealing the price needs no new widgets while a
    // key or button is held.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_shown = kitText(m_formatted, TextStyleRole::bodyMedium, { .weight = 500 }, 1);
    m_shown->setObjectName(QStringLiteral("costPriceValue"));
    auto *hiddenRow = new QHBoxLayout;
    hiddenRow->setContentsMargins(8, 2, 8, 2);
    hiddenRow->setSpacing(8);
    auto *press = new QLabel(t().pressToReveal());
    press->setTextFormat(Qt::PlainText);
    setTextStyle(press, TextStyleRole::bodySmall);
    press->setStyleSheet(QStringLiteral("font-style: italic;"));
    hiddenRow->addWidget(press);
    hiddenRow->addWidget(GlobalShortcutHintTextWidget::custom(revealKey));
    auto *holder = new QWidget;
    holder->setLayout(hiddenRow);
    m_hidden = new GlobalContentBoxWidget(holder, {});
    m_hidden->setObjectName(QStringLiteral("costPriceHidden"));
    row->addWidget(m_shown);
    row->addWidget(m_hidden);
    row->addStretch();
    // Has to come after both faces exist, because it shows one and hides the other.
    setRevealed(m_revealed);
}

// Only changes the display and does not call m_onPress, so the card can call it from its own
// handler without starting a loop.
void CostPriceWidget::setRevealed(bool revealed)
{
    m_revealed = revealed;
    m_shown->setVisible(revealed);
    m_hidden->setVisible(!revealed);
    // The accessible name changes along with the display; a fixed name with the price in it would
    // give the hidden value to a screen reader.
    setAccessibleName(revealed ? m_formatted : t().pressToReveal());
}

// Asks the owner to reveal the price and changes nothing here; the visible change comes back
// through setRevealed(). Without a callback the press has no effect.
void CostPriceWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_onPress)
        m_onPress(true);
}

// Reports the end of the press whichever button was released, while a press counts for the left
// button alone.
void CostPriceWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (m_onPress)
        m_onPress(false);
}

// Media, components --------------------------------------------------------------------

ProductInfoMediaTabWidget::ProductInfoMediaTabWidget(
    ProductInfoCubit *cubit, std::function<void()> onRefocusTabBar, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto &media = cubit->state().media;
    const QList<ProductMedia> items = media.data ? media.data->items : QList<ProductMedia> {};
    // Returns before a gallery is created, so the callback for the tab bar goes unused here. The
    // card checks for a missing gallery before it moves the focus into this tab.
    if (items.isEmpty()) {
        column->addWidget(centredText(t().noProductMediaFound(), QStringLiteral("noMedia")));
        return;
    }
    // Stepping back from the first item hands the focus to the tab bar, which makes the gallery
    // behave like the other tabs when moving left.
    m_gallery
        = new ProductMediaGalleryWidget(items, { .onBackFromFirst = std::move(onRefocusTabBar) });
    column->addWidget(m_gallery);
}

ProductInfoPackageComponentsTabView::ProductInfoPackageComponentsTabView(ProductInfoCubit *cubit,
    ProductRepositories repositories, std::function<void()> onRefocusTabBar, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    const auto &slots = cubit->state().packageSlots;
    // Created even when the slots have no data, then with an empty list, because the card calls
    // into this view without a null check when the tab is entered.
    m_view = new ProductPackageSlotsView(
        repositories, { .slots = slots.data ? slots.data->items : QList<ProductPackageSlot> {} });
    column->addWidget(m_view);
    // Left returns to the tab bar, on the key's down event only. With Ctrl held the key is ignored
    // here and stays free for other handlers. The callback is captured by copy, since the
    // constructor's parameter is gone by the time a key arrives.
    addKeyHandler(this, [onRefocusTabBar](const QKeyEvent &event) {
        if (keyEventKind(event) == KeyEventKind::down && isArrowLeft(event)
            && !(event.modifiers() & Qt::ControlModifier)) {
            onRefocusTabBar();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}

// Serial numbers ---------------------------------------------------------------------------

QList<ProductInfoSerialNumbersTabView::Section> ProductInfoSerialNumbersTabView::sections(
    const QList<WarehouseSerialNumbers> &all, const QString &search)
{
    QList<Section> out;
    for (const WarehouseSerialNumbers &w : all) {
        Section s { w.warehouseName, {} };
        for (const StockDetail &d : w.serialNumbers) {
            if (search.isEmpty() || d.serialnumber.toLower().contains(search))
                s.serialNumbers << d.serialnumber;
        }
        // A warehouse left without numbers is dropped, so no header stands above an empty section.
        // This applies to an empty search too.
        if (!s.serialNumbers.isEmpty())
            out << s;
    }
    return out;
}

ProductInfoSerialNumbersTabView::ProductInfoSerialNumbersTabView(
    ProductInfoCubit *cubit, std::function<void()> onRefocusTabBar, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_onRefocusTabBar(std::move(onRefocusTabBar))
{
    setObjectName(QStringLiteral("serialNumbersTab"));
    // Constructed with this as its parent, the layout installs itself on the widget, and layout()
    // returns it from here on.
    new QVBoxLayout(this);
    layout()->setContentsMargins(20, 20, 20, 20);
    // Other parts of the state change as well while the card is open. Redrawing for those would
    // replace the search field and take the focus from someone typing in it.
    connect(cubit, &CubitBase::stateChanged, this, [this] {
        if (m_cubit->state().serialNumbers != m_cubit->previousState().serialNumbers)
            render();
    });
    // Decides where Left goes. Outside the search field it returns to the tab bar; inside, that
    // happens only with the cursor at position 0 and nothing selected. With the cursor at 2 in
    // "123" the remaining handlers are skipped, so that no other one takes the key from the field.
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (keyEventKind(event) != KeyEventKind::down || !isArrowLeft(event)
            || (event.modifiers() & Qt::ControlModifier))
            return KeyResult::ignored;
        if (m_search && m_search->lineEdit()->hasFocus()) {
            // Inside the text the cursor moves; from its start the tab bar takes over.
            QLineEdit *line = m_search->lineEdit();
            if (line->cursorPosition() != 0 || line->hasSelectedText())
                return KeyResult::skipRemainingHandlers;
        }
        m_onRefocusTabBar();
        return KeyResult::handled;
    });
    // Draws whatever the state holds now: a tab rebuilt after the numbers were loaded shows them
    // at once, with no state change to wait for.
    render();
}

void ProductInfoSerialNumbersTabView::focusSearch()
{
    // There is a field only once the numbers have loaded; during the load or after an error the
    // call does nothing.
    if (m_search)
        m_search->setFocus(Qt::OtherFocusReason);
}

// Replaces the whole body to suit the state of the load: an indicator, an error with a retry, or
// the search field with its list. In a state that is none of these the body stays empty.
void ProductInfoSerialNumbersTabView::render()
{
    if (m_body) {
        // The old body may hold the retry button whose click led here, so it is deleted later and
        // not in the middle of its own call. Hiding it stops it from taking up room beside the new
        // body.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget;
    // Both belonged to the old body. Cleared here, they keep focusSearch() and renderList() from
    // using widgets that are about to be deleted.
    m_search = nullptr;
    m_list = nullptr;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    const auto &serials = m_cubit->state().serialNumbers;
    if (serials.isInProgress()) {
        column->addStretch();
        column->addWidget(new GlobalWorkingIndicatorWidget(50), 0, Qt::AlignCenter);
        column->addStretch();
    } else if (serials.isError()) {
        auto *cubit = m_cubit;
        // The retry runs the same request as selecting the tab. The resulting state change then
        // calls render() again, which replaces this error.
        auto *error = GlobalErrorWidget::retry(
            [cubit] { startFlow(cubit, cubit->onSerialNumbersTabSelected()); },
            t().somethingWentWrong(),
            { .subtitle = serials.error.value_or(t().somethingWentWrong()) });
        error->setObjectName(QStringLiteral("serialNumbersError"));
        column->addWidget(error, 1, Qt::AlignCenter);
    } else if (serials.isComplete()) {
        // The text is trimmed and put in lower case before it is stored, as sections() expects: "
        // Ab1 " becomes "ab1". Both callbacks redraw only the list, so the field keeps its focus
        // and cursor while typing goes on.
        m_search = new GlobalTextFieldSearchWidget({
            .onCleared =
                [this] {
                    m_searchText.clear();
                    renderList();
                },
            .onChanged =
                [this](const QString &text) {
                    m_searchText = text.trimmed().toLower();
                    renderList();
                },
            .hintText = t().serialnumberInputHintText(),
        });
        column->addWidget(m_search);
        column->addSpacing(12);
        // A fixed place for the list under the field. renderList() finds it by its object name, so
        // the name here and the one there must stay the same.
        auto *slot = new QWidget;
        slot->setObjectName(QStringLiteral("serialNumberListSlot"));
        new QVBoxLayout(slot);
        slot->layout()->setContentsMargins(0, 0, 0, 0);
        column->addWidget(slot, 1);
        // Must follow the adding of the slot: the slot becomes a child of m_body when it enters
        // the layout, and the lookup searches only the children of m_body.
        renderList();
    }
    layout()->addWidget(m_body);
}

// Swaps the list inside the slot and leaves the search field alone.
void ProductInfoSerialNumbersTabView::renderList()
{
    auto *slot = m_body->findChild<QWidget *>(QStringLiteral("serialNumberListSlot"));
    // No slot means that the numbers are not on display, as during a load or after an error.
    // Returning here also guards the access to the loaded data further down.
    if (!slot)
        return;
    if (m_list) {
        // The previous list is hidden right away and deleted once control is back in the event
        // loop, so two lists are not seen at the same time.
        m_list->hide();
        m_list->deleteLater();
    }
    const auto found = sections(*m_cubit->state().serialNumbers.data, m_searchText);
    // A product without serial numbers and a search without a match end in the same text.
    if (found.isEmpty()) {
        m_list = centredText(t().noSerialNumbersFound(), QStringLiteral("noSerialNumbers"));
    } else {
        auto *content = new QWidget;
        content->setObjectName(QStringLiteral("serialNumberList"));
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const Section &section : found) {
            auto *header = new GlobalTableHeaderWidget({ { .flex = 1,
                .child = headerCell(t().warehouse() + QStringLiteral(": ") + section.warehouseName,
                    Qt::AlignLeft) } });
            header->setObjectName(QStringLiteral("serialNumberWarehouse"));
            header->setAccessibleName(section.warehouseName);
            column->addWidget(header);
            for (const QString &number : section.serialNumbers) {
                auto *row = new GlobalTableRowWidget(
                    { .cells = { { .flex = 1, .child = tableText(number) } } });
                row->setObjectName(QStringLiteral("serialNumberRow"));
                // The number is repeated as the row's accessible name, so a row can be recognised
                // without going into its cell.
                row->setAccessibleName(number);
                column->addWidget(row);
            }
            column->addSpacing(12);
        }
        // Takes up the height left below the last section, so that a short list stays at the top.
        column->addStretch();
        // Only the list scrolls; the search field lies outside this area and stays in view.
        m_list = scrolled(content);
    }
    slot->layout()->addWidget(m_list);
}

// Embedded searches -------------------------------------------------------------------------

ProductInfoEmbeddedSearchTabView::ProductInfoEmbeddedSearchTabView(
    const ProductLinks::EmbeddedSearch &search, const StoreProduct &product,
    std::function<void()> onRefocusTabBar, std::function<void()> onChanged, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    if (search) {
        m_embedded = true;
        // Calling onChanged can make the card rebuild its tabs, which hides this view and
        // schedules its deletion, so the page must not count on staying visible after the call.
        column->addWidget(search(product, onRefocusTabBar, std::move(onChanged)));
        return;
    }
    column->addWidget(
        centredText(t().pageNotInThisVersionText(), QStringLiteral("notInThisVersion")));
    // Needed for the placeholder only: an embedded page gets the callback and returns to the tab
    // bar by itself. Here Left works whether or not Ctrl is held, as there is no field in which it
    // could mean something else.
    addKeyHandler(this, [onRefocusTabBar](const QKeyEvent &event) {
        if (keyEventKind(event) == KeyEventKind::down && isArrowLeft(event)) {
            onRefocusTabBar();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
}
