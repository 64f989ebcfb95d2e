/*
 * Builds the product list widget around a search cubit that it creates from the caller's
 * arguments. The list view takes ownership of the cubit while this view keeps a plain pointer to
 * it, so both the default action bar and the row callbacks read the same search state. The list
 * calls back for each row to get its widget, its layout kind and whether its height depends on the
 * width; the last two must agree with what defaultRow draws. Flipping the cost price goes through
 * the cubit, whose signal then updates the switch and redraws the rows without a new search.
 */
#include "features/products/search/store_product_search_view.h"

#include "features/products/search/product_row_args.h"
#include "features/products/search/store_product_search_cubit.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/lists/product_list_body.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Shared by the hint beside the switch and the binding in the constructor, so the key shown is the
// key that works.
const ShortcutConfig kCostPriceKey = ShortcutsHelper::custom(Qt::Key_D, true);

// The cost-price switch with its key hint; follows the search's switch.
QWidget *costPriceToggle(StoreProductInfinitePaginationSearchCubit *cubit)
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("costPriceToggle"));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The switch's new value is ignored: the cubit flips its own flag, so a click and the key take
    // the same path.
    auto *toggle = new GlobalTouchSwitchWidget([cubit](bool) { cubit->onToggleDisplayCostPrice(); },
        cubit->displayCostPrice(), true,
        GlobalShortcutHintTextWidget::custom(kCostPriceKey, t().showDetails()));
    toggle->setAccessibleName(t().showDetails());
    // With the switch as context object the connection ends when the switch is destroyed, and the
    // lambda cannot run on a dead widget.
    QObject::connect(cubit, &StoreProductInfinitePaginationSearchCubit::displayCostPriceChanged,
        toggle, [toggle, cubit] { toggle->setValue(cubit->displayCostPrice()); });
    row->addWidget(toggle);
    return box;
}

} // namespace

QList<ProductProperty> StoreProductSearchView::rowProperties(
    const StoreProduct &product, const QList<QString> &visibleUids)
{
    QList<ProductProperty> out;
    // Chosen properties win for any product, variant or not. With "color" chosen, a product with
    // color and size shows color; one without color shows nothing, as there is no fallback to the
    // variant rules below.
    if (!visibleUids.isEmpty()) {
        for (const ProductProperty &p : product.optionProperties) {
            if (visibleUids.contains(p.propertyUid))
                out << p;
        }
        return out;
    }
    if (!product.isVariantProduct())
        return out;
    if (product.requiredVariantPropertyUids.isEmpty())
        return product.optionProperties;
    // Walks the product's own properties, so the chips keep that order and a required uid the
    // product lacks is skipped.
    for (const ProductProperty &p : product.optionProperties) {
        if (product.requiredVariantPropertyUids.contains(p.propertyUid))
            out << p;
    }
    return out;
}

GlobalListItem *StoreProductSearchView::defaultRow(
    const InfinitePaginationItemBuilderData<StoreProduct> &row)
{
    const StoreProduct product = row.item;
    const bool selectable = m_args.selectionMode;
    const bool locked = m_args.unselectableProductUids.contains(product.productUid);
    auto *cubit = m_cubit;
    // Captures copies, because the tap comes long after the row data passed in here. Outside
    // selection mode, or on a locked product, the tap does nothing.
    auto toggle = [cubit, product, selectable, locked] {
        if (selectable && !locked)
            cubit->onItemSelectionToggled(product);
    };
    GlobalListItem::Args args;
    QWidget *body = new GlobalListItemBodyProduct(product,
        rowProperties(product, m_args.visibleProductVariantPropertyUids),
        cubit->displayCostPrice());
    if (m_args.itemTrailingBuilder) {
        const QList<QWidget *> trailing = m_args.itemTrailingBuilder(product);
        if (!trailing.isEmpty()) {
            // The body takes the spare width and the trailing widgets keep their own; the wrapper
            // then stands in for the body. An empty trailing list leaves the body unwrapped.
            auto *box = new QWidget;
            auto *line = new QHBoxLayout(box);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(8);
            line->addWidget(body, 1);
            for (QWidget *widget : trailing)
                line->addWidget(widget, 0, Qt::AlignVCenter);
            body = box;
        }
    }
    args.body = body;
    args.onTap = toggle;
    args.copyText = product.sku;
    args.copyLabel = t().sku();
    if (m_args.itemActionsBuilder)
        args.actions = m_args.itemActionsBuilder(this, product);
    applyProductRowFocusAndSelection(args, row.index,
        { .selectionMode = selectable, .locked = locked, .selected = row.isSelected }, toggle);
    return new GlobalListItem(std::move(args));
}

StoreProductSearchView::StoreProductSearchView(
    ProductRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repository(repository)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("storeProductSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(m_args.insets);
    // Reads m_args from here on, because args was moved away in the initializer list.
    auto owned = std::make_unique<StoreProductInfinitePaginationSearchCubit>(m_args.filter,
        repository, m_args.initialSearchText.value_or(QString()),
        m_args.sortBy ? m_args.sortBy : std::optional<QString>(QStringLiteral("name")));
    // Taken before owned is moved into the list view, which leaves owned empty. The row callbacks
    // reach the cubit through this pointer.
    m_cubit = owned.get();
    auto *cubit = m_cubit;
    InfinitePaginationListViewArgs list;
    list.hintText = t().productSearchHintText();
    list.foundText = &AppLocalizations::foundProducts;
    list.itemShortcutHints = m_args.itemShortcutHints;
    list.autofocusSearch = true;
    if (m_args.onFilterPressed) {
        auto pressed = m_args.onFilterPressed;
        list.onFilterPressed = [this, pressed] { pressed(this); };
    }
    if (m_args.actions) {
        auto actions = m_args.actions;
        list.actions = [this, actions] { return actions(this); };
    } else {
        list.actions = [cubit] { return QList<QWidget *> { costPriceToggle(cubit) }; };
        // Bound together with the default bar: a caller that supplies its own actions gets neither
        // the switch nor this key.
        list.extraShortcuts
            = { kCostPriceKey.bind([cubit] { cubit->onToggleDisplayCostPrice(); }) };
    }
    if (m_args.selectionActions) {
        auto actions = m_args.selectionActions;
        list.selectionActions = [this, actions] { return actions(this); };
        list.disableSelectAll = m_args.disableSelectAll;
    }
    // Products show different lines (stock box, location, GTINs, chips):
    // rows of one kind are measured once, not every row as the first.
    const QPointer<StoreProductSearchView> self(this);
    // Takes the same properties and price flag as defaultRow. Whatever changes a row's layout
    // there must reach layoutKind too, or rows of different heights would share one measurement. A
    // vanished view or a row outside the loaded items gives kind 0.
    list.rowKind = [self](int row) {
        if (!self)
            return 0;
        const auto &items = self->m_cubit->state().result.items;
        if (row < 0 || row >= items.size())
            return 0;
        return GlobalListItemBodyProduct::layoutKind(items[row],
            rowProperties(items[row], self->m_args.visibleProductVariantPropertyUids),
            self->m_cubit->displayCostPrice());
    };
    // Property chips wrap onto more lines in a narrow list: those rows take
    // their own heights at the list's width.
    list.rowFollowsWidth = [self](int row) {
        if (!self)
            return false;
        // The range is tested before items[row] is read, since the list may ask about a row that
        // is not loaded.
        const auto &items = self->m_cubit->state().result.items;
        return row >= 0 && row < items.size()
            && !rowProperties(items[row], self->m_args.visibleProductVariantPropertyUids).isEmpty();
    };
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this](const InfinitePaginationItemBuilderData<StoreProduct> &row) {
            if (m_args.overrideItemBuilder)
                return m_args.overrideItemBuilder(this, row);
            return defaultRow(row);
        },
        {}, this);
    // The cubit already got this text in its constructor; here the field is filled so that it
    // shows what is being searched.
    if (!m_args.initialSearchText.value_or(QString()).isEmpty())
        m_list->searchField()->setText(*m_args.initialSearchText);
    column->addWidget(m_list);
    connect(cubit, &StoreProductInfinitePaginationSearchCubit::displayCostPriceChanged, this,
        &StoreProductSearchView::redrawRows);
}

void StoreProductSearchView::redrawRows()
{
    // The rows are drawn from row widgets made on demand: dropping them makes
    // the rows in view again with the new price display.
    if (auto *rows = m_list->body()->rows()) {
        rows->dropRowWidgets();
        rows->viewport()->update();
    }
}
