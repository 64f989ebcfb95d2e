/*
 * Lays out the catalogue product list. The constructor creates the search's state holder, gives it
 * to the paging list and keeps a plain pointer to it; the list then calls back into row and
 * header. Both build their cells through columns, which asks for them by index, so titles and
 * values line up. Taps and check boxes go back to the state holder as selection toggles.
 */
#include "features/products/search/product_search_view.h"

#include "data/support/money/price.h"
#include "features/products/search/product_row_args.h"
#include "features/products/search/product_search_cubit.h"
#include "l10n/localizations.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/images_and_logos.h"
#include "ui/display/rich_text_builder.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QWidget *heading(const QString &text)
{
    return listHeaderTitle(text);
}

QWidget *nameCell(const Product &product)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(kitText(product.name, TextStyleRole::bodyMedium, { .weight = 500 }, 2));
    if (!product.optionProperties.isEmpty()) {
        auto *chips = new QHBoxLayout;
        chips->setSpacing(4);
        for (const ProductProperty &p : product.optionProperties)
            chips->addWidget(GlobalChipWidget::text(p.propertyOptionName, StatePair::notice, true));
        // The stretch takes the leftover width, so the chips stay together at the left.
        chips->addStretch();
        column->addLayout(chips);
    }
    return box;
}

} // namespace

ListBodyColumns *ProductSearchView::columns(
    const std::function<QWidget *(int index)> &cell, const QList<ProductSearchColumn> &extra) const
{
    // Asks for each cell once, in rising order: 0 to 4 are the fixed columns, the caller's follow
    // from 5. With two extra columns the indexes 5 and 6 arrive, which the default branches in row
    // and header map back to extra 0 and 1. A new fixed column means changing the 5 in all three
    // places.
    auto *out = new ListBodyColumns;
    out->add(cell(0), columnWidth(72));
    out->add(cell(1), columnFlex(2));
    out->add(cell(2), columnFlex(1));
    out->add(cell(3), columnFlex(2));
    out->add(cell(4), columnWidth(120).centeredRight());
    for (int i = 0; i < extra.size(); ++i)
        out->add(cell(5 + i), extra.at(i).column);
    return out;
}

GlobalListItem *ProductSearchView::row(const InfinitePaginationItemBuilderData<Product> &row)
{
    // A copy, because the toggle below keeps using the product after the row data passed in may be
    // gone.
    const Product product = row.item;
    // The builder runs for each row and again for the header, so it should be cheap and return the
    // same columns every time; otherwise cells and titles no longer match.
    const QList<ProductSearchColumn> extra = m_args.additionalColumnsBuilder
        ? m_args.additionalColumnsBuilder(this)
        : QList<ProductSearchColumn> {};
    auto *body = columns(
        [&](int index) -> QWidget * {
            switch (index) {
            case 0:
                return new GlobalImageWidget(product.coverImage.thumbnailUrl, 72);
            case 1:
                return nameCell(product);
            case 2:
                return kitText(product.sku, TextStyleRole::bodyMedium, {}, 1);
            case 3:
                return kitText(product.productGroupPathLabel(), TextStyleRole::bodyMedium, {}, 2);
            case 4:
                return kitText(toPrice(product.recommendedDizevaPrice).displayable(),
                    TextStyleRole::bodyMedium, { .weight = 600 }, 1);
            default:
                return extra.at(index - 5).cell(product);
            }
        },
        extra);
    const bool selectable = m_args.selectionMode;
    const bool locked = m_args.unselectableProductUids.contains(product.productUid);
    auto *cubit = m_cubit;
    // Serves both the tap on the row and its check box. Outside selection mode, or on an excluded
    // product, it does nothing, so the tap handler can be set in every case.
    auto toggle = [cubit, product, selectable, locked] {
        if (selectable && !locked)
            cubit->onItemSelectionToggled(product);
    };
    GlobalListItem::Args args;
    args.body = body;
    args.onTap = toggle;
    // The row's refresh callback may be unset. The wrapper hides that, so an action can call its
    // refresh without checking.
    if (m_args.itemActionsBuilder)
        args.actions = m_args.itemActionsBuilder(this, product, [refresh = row.onRefreshResults] {
            if (refresh)
                refresh(false);
        });
    applyProductRowFocusAndSelection(args, row.index,
        { .selectionMode = selectable, .locked = locked, .selected = row.isSelected }, toggle);
    return new GlobalListItem(std::move(args));
}

QWidget *ProductSearchView::header(bool allSelected, std::function<void()> toggleAll)
{
    const QList<ProductSearchColumn> extra = m_args.additionalColumnsBuilder
        ? m_args.additionalColumnsBuilder(this)
        : QList<ProductSearchColumn> {};
    auto *cells = columns(
        [&](int index) -> QWidget * {
            switch (index) {
            case 0:
                // An empty cell holds the place of the image column; without it the titles would
                // shift against the rows.
                return new QWidget;
            case 1:
                return heading(t().product());
            case 2:
                return heading(t().sku());
            case 3:
                return heading(t().productGroup());
            case 4:
                return heading(t().price());
            default:
                return heading(extra.at(index - 5).title);
            }
        },
        extra);
    QList<GlobalListItemAction> actions;
    const auto &items = m_cubit->state().result.items;
    // The header's actions are built from the first loaded item, with a refresh that does nothing.
    // The builder therefore also runs for a call that belongs to no row and should have no side
    // effects; with no items the header gets no actions.
    if (m_args.itemActionsBuilder && !items.isEmpty())
        actions = m_args.itemActionsBuilder(this, items.first(), [] {});
    return new GlobalListHeaderWidget({ .checkbox = m_args.selectionMode,
        .columns = cells,
        .actions = actions,
        .onSelectAll = std::move(toggleAll),
        .selectAllValue = allSelected });
}

ProductSearchView::ProductSearchView(ProductRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("productSearchView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto owned = std::make_unique<ProductInfinitePaginationSearchCubit>(
        m_args.filter, QString(), repository);
    // Taken before ownership moves to the list. It also has to be set before the list is made,
    // since row and header read m_cubit as soon as the list calls them.
    m_cubit = owned.get();
    InfinitePaginationListViewArgs list;
    list.hintText = t().productSearchHintText();
    list.autofocusSearch = true;
    if (m_args.selectionActions) {
        auto actions = m_args.selectionActions;
        list.selectionActions = [this, actions] { return actions(this); };
        // Passed on only together with selectionActions; without those, the caller's
        // disableSelectAll has no effect.
        list.disableSelectAll = m_args.disableSelectAll;
    }
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [this](const InfinitePaginationItemBuilderData<Product> &r) { return row(r); },
        [this](bool all, std::function<void()> toggle) { return header(all, std::move(toggle)); },
        this);
    column->addWidget(m_list);
}
