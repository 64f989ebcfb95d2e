/*
 * Builds and paints a fixed-size tile: a card sized by its kind, one body widget inside it and
 * optional marks in the corners. The constructor does the wiring once; after that selection, focus
 * and the press or hover highlight are read afresh at each repaint. Space is withheld from the
 * button base class and left to the key handler, which clicks selectable tiles only. The body
 * classes are plain columns of picture, text and price, filled in once from the values passed to
 * them.
 */
#include "ui/touch/global_wrap_item.h"

#include "data/models/orders/order_item_model.h"
#include "data/models/products/store_product_model.h"
#include "data/support/money/price.h"
#include "data/support/text/text_extensions.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/product_tags.h"
#include "ui/display/rich_text_builder.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/choice_support.h"
#include "ui/widgets/kit_icon_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

// The last kind breaks out to the shared return, so a value outside the enumerators also gets 180
// by 120. Without a default label the compiler can warn when a new kind is not handled.
QSize wrapItemSize(WrapItemTypeENUM type)
{
    switch (type) {
    case WrapItemTypeENUM::feature:
        return { 200, 120 };
    case WrapItemTypeENUM::quickSale:
        return { 180, 160 };
    case WrapItemTypeENUM::orderItemAddon:
        return { 240, 120 };
    case WrapItemTypeENUM::storeProduct:
        break;
    }
    return { 180, 120 };
}

// The base class copies onPressed before args is moved from, and m_card reads the kind from
// m_args, not from the emptied args. That relies on m_args being declared ahead of m_card.
GlobalWrapItem::GlobalWrapItem(Args args, QWidget *parent)
    : KitPressable(args.onPressed, parent)
    , m_args(std::move(args))
    , m_card(wrapItemSize(m_args.type)) // once: a later change of kind keeps the size
{
    // The widget is 4 larger than the card on every side, so a 200 by 120 card makes a 208 by 128
    // widget. Without that margin the focus ring would be clipped.
    setFixedSize(m_card + QSize(2 * kRingSpace, 2 * kRingSpace));
    auto *column = new QVBoxLayout(this);
    // The card's 2 of padding and the body's 4, inside the ring's space.
    const int inset = kRingSpace + 2 + 4;
    // The inset comes to 10 a side: a 180 wide card sits in a 188 wide widget and leaves the body
    // 168.
    column->setContentsMargins(inset, inset, inset, inset);
    if (m_args.body) {
        // Mouse events pass through the body and its children to the tile, so a press on the
        // picture or the text counts as a press on the tile.
        m_args.body->setAttribute(Qt::WA_TransparentForMouseEvents);
        column->addWidget(m_args.body);
        // The name is copied once, so a body must have set its own before it is handed over.
        setAccessibleName(m_args.body->accessibleName());
    }
    if (m_args.onInfo) {
        // The button is not in the layout but placed by hand, and being created after the body was
        // added it lies above it.
        auto *info = new KitIconButton(KitIcon::infoOutline, 20, true, m_args.onInfo, this);
        info->setObjectName(QStringLiteral("wrapItemInfoButton"));
        // Without a focus policy a click on the button leaves the keyboard focus where it was.
        info->setFocusPolicy(Qt::NoFocus);
        info->setFixedSide(32);
        info->setColor([] { return themeColors().primary; });
        info->setBackground([] { return themeColors().primaryBright(); });
        info->setAccessibleName(t().show());
        // Flush with the card's top-right corner: on a 180 wide card x is 4 + 180 - 32 = 152.
        info->move(kRingSpace + m_card.width() - 32, kRingSpace);
        m_info = info;
    }
    // The activator with I while the tile or a child has the focus, and Space
    // on a selectable tile; a plain tile leaves Space to the handlers around it.
    const ShortcutBindings bindings = m_args.onInfo
        ? ShortcutsHelper::createBindings(
            { ShortcutsHelper::defined().showDetails.bind([onInfo = m_args.onInfo] { onInfo(); }) })
        : ShortcutBindings {};
    const KeyHandler shortcuts = shortcutsHandler(bindings);
    const KeyboardHandlerCallbacks keys { .onSpace = [this] {
        // Ignored rather than handled, so that the key can travel on from a plain tile.
        if (!isSelectable())
            return KeyResult::ignored;
        click();
        return KeyResult::handled;
    } };
    // Both handlers are captured by value because they must outlive the constructor. The
    // information shortcut is asked first, and Space is looked at only when that one ignored the
    // key.
    addKeyHandler(this, [shortcuts, keys](const QKeyEvent &event) {
        const KeyResult result = shortcuts(event);
        return result == KeyResult::ignored ? keys(event) : result;
    });
    connect(&ThemeController::instance(), &ThemeController::themeChanged, this,
        qOverload<>(&QWidget::update));
}

// An empty value makes the tile plain again: the mark goes and Space no longer presses it.
// Pressing a tile does not change this state by itself; the owner's onPressed has to call here.
void GlobalWrapItem::setSelected(std::optional<bool> selected)
{
    m_args.selected = selected;
    update();
}

double GlobalWrapItem::highlightOpacity() const
{
    // Tested before the hover, since a tile pressed with the mouse is usually hovered too.
    if (isDown())
        return 0.24;
    if (underMouse())
        return 0.08;
    return 0;
}

void GlobalWrapItem::keyPressEvent(QKeyEvent *event)
{
    // Space is the key handler's: the button's own Space would press a plain tile.
    if (event->key() == Qt::Key_Space) {
        // An ignored key event is passed on by Qt to the parent widget.
        event->ignore();
        return;
    }
    KitPressable::keyPressEvent(event);
}

// Kept in step with the press: the base class never saw Space go down, so it must not act on its
// release.
void GlobalWrapItem::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    KitPressable::keyReleaseEvent(event);
}

QRectF GlobalWrapItem::cardRect() const
{
    return QRectF(kRingSpace, kRingSpace, m_card.width(), m_card.height());
}

void GlobalWrapItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order below matters, as each step covers the one before: shadow, card, highlight, focus
    // ring, selection mark.
    const ColorTheme &c = themeColors();
    const QRectF card = cardRect();
    painter.setPen(Qt::NoPen);
    // The grey shadow blurred by 2 all round the card: a shape moved down
    // under it drew none along its top, and a white card on a white dialog
    // read as cut off there.
    QColor shadow = QColor::fromRgba(0xFFBDBDBD);
    // The wider, fainter shape goes first and the narrower one over it. The outermost pixel keeps
    // an opacity of 0.35, while the one next to the card reaches 1 - 0.65 * 0.3, about 0.8. The
    // corner radius grows with the spread, so the curves stay parallel.
    for (const auto &[spread, alpha] : { std::pair { 2.0, 0.35 }, std::pair { 1.0, 0.7 } }) {
        shadow.setAlphaF(float(alpha));
        painter.setBrush(shadow);
        painter.drawRoundedRect(
            card.adjusted(-spread, -spread, spread, spread), 6 + spread, 6 + spread);
    }
    painter.setBrush(c.surface);
    painter.drawRoundedRect(card, 6, 6);
    if (const double opacity = highlightOpacity(); opacity > 0) {
        // Pressed gives an alpha of 61 out of 255, hovered one of 20.
        painter.setBrush(QColor(0, 0, 0, int(255 * opacity)));
        painter.drawRoundedRect(card, 6, 6);
    }
    if (showsFocusRing()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(c.focusedBorder(), 2));
        painter.drawRoundedRect(card.adjusted(-3, -3, 3, 3), 9, 9);
    }
    // This asks whether a value is present, not whether it is true: a selectable tile that is not
    // selected still shows its empty mark.
    if (m_args.selected) {
        const QRectF mark(card.left() + 6, card.top() + 6, choices::kMarkSize, choices::kMarkSize);
        const choices::MarkColors colors { c.onBackgroundMedium, c.primary, c.surface,
            c.onPrimary };
        if (m_args.selectionType == SelectionTypeENUM::radio)
            choices::paintRadioMark(painter, mark, *m_args.selected, colors);
        else
            choices::paintCheckMark(
                painter, mark, *m_args.selected ? Qt::Checked : Qt::Unchecked, colors);
    }
}

void GlobalWrapItem::showEvent(QShowEvent *event)
{
    KitPressable::showEvent(event);
    // The focus of the item's arrival. A first show that comes late (its
    // frame shown on a later turn, after keys already moved the focus on
    // inside the window) leaves the focus where the user put it.
    if (!m_shownOnce && m_args.autofocus) {
        QWidget *focused = QApplication::focusWidget();
        // Focus is taken when nothing has it, or when it lies in a different window; another
        // widget of this window keeps it.
        if (!focused || focused == this || focused->window() != window())
            setFocus(Qt::OtherFocusReason);
    }
    // Set on every show, with or without autofocus, so hiding and showing the tile again does not
    // pull the focus back.
    m_shownOnce = true;
}

namespace {
// Margins and spacing are zero because the tile already insets its body and each body adds its own
// gaps.
QVBoxLayout *column(QWidget *owner)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Created without a parent; the layout it is added to gives it one and with that an owner.
RichTextParagraph *centred(const QString &text, TextStyleRole role, SpanStyle style, int lines)
{
    return new RichTextParagraph(BaseTextStyle { role, style }, { RichTextRun { text, style, {} } },
        lines, true, Qt::AlignHCenter);
}

// The store's own price counts only while stock information is available.
qint64 shownPrice(const StoreProduct &product)
{
    return product.stockInfoAvailable ? product.storeProductDetails.price
                                      : product.recommendedDizevaPrice;
}

// Depends on the same flag as shownPrice, so a campaign chip never stands beside the recommended
// price.
bool inCampaign(const StoreProduct &product)
{
    return product.stockInfoAvailable && !product.storeProductDetails.campaignName.isEmpty();
}
} // namespace

GlobalWrapItemBodyFeature::GlobalWrapItemBodyFeature(
    const QString &title, const QString &subtitle, KitIcon icon, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = column(this);
    // Equal stretches above and below keep the icon and both texts centred vertically in the card.
    layout->addStretch();
    auto *symbol = new KitIconWidget(icon, 40);
    symbol->setColor(themeColors().secondary);
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    // A title too long for one line (German and Finnish compounds) takes a
    // second: cut, the tile cannot be told from its neighbours.
    layout->addWidget(centred(title, TextStyleRole::bodyLarge, {}, 2));
    layout->addWidget(centred(
        subtitle, TextStyleRole::bodyMedium, SpanStyle { .color = themeColors().onBackground }, 1));
    layout->addStretch();
    setAccessibleName(title);
}

GlobalWrapItemBodyOrderItemAddon::GlobalWrapItemBodyOrderItemAddon(
    const OrderItemAddon &addon, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = column(this);
    layout->addWidget(
        new GlobalImageWidget(addon.coverImage.thumbnailUrl, 40), 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(centred(addon.name, TextStyleRole::bodyLarge, {}, 2));
    // Takes up the slack, so the price stays at the bottom whether the name needs one line or two.
    layout->addStretch();
    layout->addWidget(centred(toPrice(addon.price).displayable(), TextStyleRole::bodyLarge,
        SpanStyle { .weight = 500 }, 1));
    setAccessibleName(addon.name);
}

GlobalWrapItemBodyQuickSaleCategory::GlobalWrapItemBodyQuickSaleCategory(
    const QString &name, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = column(this);
    // In a quickSale tile the body is 168 - 20 = 148 high; 36 + 56 + 8 leaves 48 for the name.
    layout->addSpacing(36);
    auto *folder = new KitIconWidget(KitIcon::folder, 56);
    folder->setColor(themeColors().primary);
    layout->addWidget(folder, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(centred(name, TextStyleRole::bodyLarge, {}, 2));
    layout->addStretch();
    setAccessibleName(name);
}

int GlobalWrapItemBodyQuickSaleProduct::nameLines(const StoreProduct &product)
{
    // A campaign product gives up two lines of its name to make room for the chip.
    return inCampaign(product) ? 2 : 4;
}

GlobalWrapItemBodyQuickSaleProduct::GlobalWrapItemBodyQuickSaleProduct(
    const StoreProduct &product, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = column(this);
    layout->addSpacing(12);
    layout->addWidget(
        new GlobalImageWidget(product.coverImage.thumbnailUrl, 56), 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(centred(product.name, TextStyleRole::bodyLarge, {}, nameLines(product)));
    layout->addStretch();
    // The same test as in nameLines, so the chip appears exactly when the name was shortened for
    // it.
    if (inCampaign(product)) {
        layout->addWidget(storeProductCampaignInfoChip(product), 0, Qt::AlignHCenter);
        layout->addSpacing(4);
    }
    layout->addWidget(centred(toPrice(shownPrice(product)).displayable(), TextStyleRole::bodyLarge,
        SpanStyle { .weight = 500 }, 1));
    setAccessibleName(product.name);
}

GlobalWrapItemBodyStoreProduct::GlobalWrapItemBodyStoreProduct(
    const StoreProduct &product, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = column(this);
    layout->addWidget(
        new GlobalImageWidget(product.coverImage.thumbnailUrl, 40), 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(centred(product.name, TextStyleRole::bodyLarge, {}, 2));
    layout->addStretch();
    // Reads the store price directly, without the quick-sale body's switch to the recommended one.
    layout->addWidget(centred(toPrice(product.storeProductDetails.price).displayable(),
        TextStyleRole::bodyLarge, SpanStyle { .weight = 500 }, 1));
    setAccessibleName(product.name);
}

QWidget *storeProductCampaignInfoChip(const StoreProduct &product, QWidget *parent)
{
    return new StoreProductCampaignInfoChip(product, parent);
}
