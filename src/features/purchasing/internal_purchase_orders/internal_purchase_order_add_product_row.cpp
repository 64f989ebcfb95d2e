/*
 * Holds the product and quantity of one line being entered in a small cubit, and draws a
 * table-like row from that state. A pick in the search, directly or through the variant dialog,
 * goes into the cubit, and rebuild() then puts a cell with the product's name where the search
 * was. Quantity edits go into the cubit without a rebuild, so the field being typed in survives.
 * Submitting checks the number on screen, hands the line to the order's cubit, then clears the
 * state, redraws and focuses the search. The row does not listen to its cubit: code that changes
 * the product must call rebuild() itself, and before any focus call.
 */
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_add_product_row.h"

#include "data/support/flows/start_flow.h"
#include "data/support/input_formatters/input_formatters.h"
#include "features/paging/global_list_item.h"
#include "features/products/search/filters/store_product_search_filter.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_open_cubit.h"
#include "features/purchasing/internal_purchase_orders/internal_purchase_order_quantity.h"
#include "features/purchasing/purchasing_links.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/tables/global_table_cells.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

InternalPurchaseOrderOpenAddProductFormCubit::InternalPurchaseOrderOpenAddProductFormCubit(
    QObject *parent)
    : Cubit(InternalPurchaseOrderOpenAddProductFormState {}, parent)
{
}

// With a product it emits twice from one copy of the state: first in progress, still carrying the
// previous product, then complete with the new one. Without a product the whole state is replaced,
// quantity included.
void InternalPurchaseOrderOpenAddProductFormCubit::onProductChanged(
    std::optional<StoreProduct> product)
{
    if (!product) {
        emitState({ .formData = AddProductFormData {} });
        return;
    }
    auto s = state();
    s.addProductState = AsyncState<>::inProgress();
    emitState(s);
    s.formData.storeProduct = Wrapped<StoreProduct> { std::move(product) };
    // A price held for the previous product must not carry over to this one.
    s.formData.costPrice = 0;
    s.addProductState = AsyncState<>::complete();
    emitState(s);
}

// Stores the number unchecked; the row's callbacks filter out zero and negative values before
// calling. The add state goes back to its default as well.
void InternalPurchaseOrderOpenAddProductFormCubit::onQuantityChanged(qint64 quantity)
{
    auto s = state();
    s.formData.quantity = quantity;
    s.addProductState = {};
    emitState(s);
}

void InternalPurchaseOrderOpenAddProductFormCubit::onResetState()
{
    emitState({});
}

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it. The
// row is a QPointer since it can be destroyed while the dialog is open; the repository is a plain
// pointer and must outlive the dialog.
QCoro::Task<> pickVariant(QPointer<InternalPurchaseOrderAddProductRow> row,
    ProductRepository *products, StoreProduct product, std::function<void(StoreProduct)> onPicked)
{
    if (!row)
        co_return;
    // The variants differ only by their properties: without them the rows
    // would all read alike.
    StoreProductSearchDialogOptions options;
    options.dialogWidth = 1000;
    options.visibleProductVariantPropertyUids = product.requiredVariantPropertyUids;
    options.itemShortcutHints = { { ShortcutsHelper::defined().add, t().add() },
        { ShortcutsHelper::defined().showDetails, t().showMore() } };
    // The search is narrowed to this product's variant uids in the current store, so no unrelated
    // product can be picked here.
    auto search = openStoreProductSearchDialog(
        row, *products, t().selectVariant(),
        StoreProductSearchFilter::variants(
            std::nullopt, product.variantProductUids, shared_device::store().storeUid),
        [](QWidget *context, const StoreProduct &variant) {
            // The actions run later, when the user triggers them, so the widget they belong to is
            // tracked and tested at that moment.
            QPointer<QWidget> where(context);
            QList<GlobalListItemAction> actions { GlobalListItemAction::add([where, variant] {
                if (where)
                    closeProductPicker(where, variant);
            }) };
            // Only the uid is kept, as the product card needs nothing else. The link is a function
            // that may be unset, in which case the action does nothing.
            actions << GlobalListItemAction::show([where, uid = variant.productUid] {
                const auto &open = screenLinks<PurchasingLinks>().orderActions.openProductCard;
                if (where && open)
                    startFlow(where, open(where, uid));
            });
            return actions;
        },
        std::move(options));
    const std::optional<StoreProduct> variant = co_await std::move(search);
    // Closed without a pick: the row stays as it was.
    if (variant && row)
        onPicked(*variant);
}

} // namespace

// The order cubit and the repository are borrowed and must outlive the row, while the row's own
// cubit is its child and dies with it. The header and the empty form row are made once; rebuild()
// fills the form row at the end and again after each change of product.
InternalPurchaseOrderAddProductRow::InternalPurchaseOrderAddProductRow(
    InternalPurchaseOrderOpenFormCubit *order, ProductRepository &products, Args args,
    QWidget *parent)
    : QWidget(parent)
    , m_order(order)
    , m_products(products)
    , m_args(std::move(args))
    , m_cubit(new InternalPurchaseOrderOpenAddProductFormCubit(this))
{
    setObjectName(QStringLiteral("internalPurchaseOrderAddProductRow"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // These widths are repeated for the cells in rebuild() (7, 2, the quantity constant, 210).
    // Change both together or the headings no longer stand over their cells.
    column->addWidget(new GlobalTableHeaderWidget(
        { { .flex = 7, .child = new GlobalTableHeaderTextWidget(t().addProduct()) },
            { .flex = 2, .child = new GlobalTableHeaderTextWidget(t().sku(), Qt::AlignCenter) },
            { .width = kInternalPurchaseOrderQuantityWidth,
                .child = new GlobalTableHeaderTextWidget(t().quantity(), Qt::AlignCenter) },
            { .width = 210, .child = new QWidget } }));
    m_formRow = new QWidget(this);
    m_formRow->setObjectName(QStringLiteral("addProductFormRow"));
    m_formLayout = new QHBoxLayout(m_formRow);
    m_formLayout->setContentsMargins(0, 4, 0, 4);
    m_formLayout->setSpacing(8);
    column->addWidget(m_formRow);
    addKeyHandler(this,
        shortcutsHandler(GlobalFormShortcuts::bindings({ .onSubmit = [this] { submit(); } })));
    addKeyHandler(this, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        // The search pointer is null while a product is chosen, so Enter then falls through to the
        // other handling. The text is trimmed, so a search holding only spaces counts as empty.
        const bool inSearch = m_search && m_search->isAncestorOf(focusWidget());
        if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && inSearch
            && m_search->field()->text().trimmed().isEmpty()) {
            if (m_args.onOpenActions)
                m_args.onOpenActions();
            return KeyResult::handled;
        }
        // While the quantity is being edited, Down is left to the editor instead of moving out of
        // the row.
        if (event.key() == Qt::Key_Down && m_args.onArrowDown
            && !(m_quantity && m_quantity->isEditing())) {
            m_args.onArrowDown();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    rebuild();
}

GlobalEditableTableCellWidget *InternalPurchaseOrderAddProductRow::quantityCell() const
{
    return m_quantity;
}

GlobalButtonBody *InternalPurchaseOrderAddProductRow::addButton() const
{
    return m_add;
}

QWidget *InternalPurchaseOrderAddProductRow::searchField() const
{
    if (!m_search)
        return nullptr;
    return m_search->field()->searchField();
}

// Does nothing while a product is chosen, because there is no search field then. Callers that
// clear the product must rebuild first.
void InternalPurchaseOrderAddProductRow::focusSearch()
{
    if (QWidget *field = searchField())
        field->setFocus(Qt::OtherFocusReason);
}

// Throws away the cells and makes new ones from the cubit's state. It is often called from a
// callback of one of those cells, so they are deleted later and not on the spot; hiding them keeps
// old and new from showing side by side until then.
void InternalPurchaseOrderAddProductRow::rebuild()
{
    while (QLayoutItem *item = m_formLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands over the layout item, and deleting it does not delete the widget it held.
        delete item;
    }
    const AddProductFormData form = m_cubit->state().formData;
    QPointer<InternalPurchaseOrderAddProductRow> self(this);
    if (!form.storeProduct.value) {
        m_search = new GlobalTypeAheadSearchFieldStoreProductWidget(m_products,
            { .onProductSelected =
                    [self](const StoreProduct &product, const std::optional<StoreProductSearch> &) {
                        if (self)
                            self->onProductPicked(product);
                    },
                .onQuantityChanged =
                    [self](int quantity) {
                        // A quantity from the search is stored and written straight into the
                        // quantity cell, since a rebuild would replace the search in use. With 3
                        // set here, the product picked next is shown with quantity 3.
                        if (!self || quantity <= 0)
                            return;
                        self->m_cubit->onQuantityChanged(quantity);
                        if (self->m_quantity)
                            self->m_quantity->setValue(QString::number(quantity));
                    },
                .outlined = true });
        m_search->setObjectName(QStringLiteral("addProductSearch"));
        m_formLayout->addWidget(m_search, 7);
        m_chosen = nullptr;
    } else {
        const StoreProduct product = *form.storeProduct.value;
        auto *name = new QWidget;
        auto *nameRow = new QHBoxLayout(name);
        nameRow->setContentsMargins(8, 0, 8, 0);
        nameRow->addWidget(kitText(product.name, TextStyleRole::bodyMedium, {}, 1), 1);
        auto *hint = new GlobalShortcutHintTextWidget(QStringLiteral("Enter"), t().toChange());
        hint->hide();
        nameRow->addWidget(hint);
        QPointer<QWidget> hintShown(hint);
        auto *cell = new GlobalFocusableTableCellWidget(name,
            { .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                .onFocusChange =
                    [hintShown](bool focused) {
                        if (hintShown)
                            hintShown->setVisible(focused);
                    },
                .onTap =
                    [self] {
                        if (!self)
                            return;
                        // The order matters: clearing the state makes rebuild() create the search
                        // again, and only then is there a field to focus. The quantity starts over
                        // too.
                        self->m_cubit->onProductChanged(std::nullopt);
                        self->rebuild();
                        self->focusSearch();
                    } });
        cell->setObjectName(QStringLiteral("chosenProductCell"));
        cell->setAccessibleName(product.name);
        m_chosen = cell;
        // The old search is only queued for deletion, so its QPointer would not be null yet.
        // Clearing it by hand keeps the key handler and searchField() from using a discarded
        // widget.
        m_search = nullptr;
        // In a row 1000 wide, 110 and 210 are fixed and three gaps take 24, leaving 656: about 510
        // for the name and 146 for the SKU.
        m_formLayout->addWidget(cell, 7);
    }
    auto *sku = kitText(form.storeProduct.value ? form.storeProduct.value->sku : QString(),
        TextStyleRole::bodyMedium, {}, 1);
    m_formLayout->addWidget(sku, 2);
    // Both callbacks store only whole numbers above zero, so typing 0 leaves the earlier quantity
    // in the cubit. Submitting the cell does not add the line; it moves the focus on to the add
    // button.
    auto *quantity = new GlobalEditableTableCellWidget({ .value = QString::number(form.quantity),
        .onSubmitted =
            [self](const QString &text) {
                if (!self)
                    return;
                if (const auto units = wholeQuantityOf(text); units && *units > 0)
                    self->m_cubit->onQuantityChanged(*units);
                if (self->m_add)
                    self->m_add->setFocus(Qt::TabFocusReason);
            },
        .onChanged =
            [self](const QString &text) {
                if (!self)
                    return;
                if (const auto units = wholeQuantityOf(text); units && *units > 0)
                    self->m_cubit->onQuantityChanged(*units);
            },
        .validator = [](const QString &text) { return ensureWholeQuantity(text, {}); },
        .inputFormatters = { std::make_shared<NumberInputFormatter>() },
        .required = true,
        .keyboardType = Qt::ImhFormattedNumbersOnly,
        .editOnFocus = true,
        .accessibleName = t().quantity(),
        .refusesScans = true });
    quantity->setObjectName(QStringLiteral("addProductQuantity"));
    quantity->setFixedWidth(kInternalPurchaseOrderQuantityWidth);
    m_quantity = quantity;
    m_formLayout->addWidget(quantity);
    auto *add = GlobalButtonPrimary::withShortcutHint(t().add(),
        [self] {
            if (self)
                self->submit();
        },
        ShortcutsHelper::defined().submit,
        { .fixedWidth = 210, .disabled = !form.storeProduct.value });
    add->setObjectName(QStringLiteral("addProductButton"));
    m_add = add;
    m_formLayout->addWidget(add);
}

// A variant chosen in the dialog comes back through this same method, and having no variants of
// its own it goes on to the plain path. A configurable product without variants takes that path at
// once.
void InternalPurchaseOrderAddProductRow::onProductPicked(StoreProduct product)
{
    if (product.isConfigurable() && product.hasVariants()) {
        QPointer<InternalPurchaseOrderAddProductRow> self(this);
        startFlow(this, pickVariant(self, &m_products, product, [self](StoreProduct variant) {
            if (self)
                self->onProductPicked(std::move(variant));
        }));
        return;
    }
    m_cubit->onProductChanged(product);
    rebuild();
    if (m_quantity) {
        // Shown at once rather than by the layout's queued show: a product
        // picked in the search dialog comes while that dialog hands the
        // activation back, and a window activated while its focus widget is
        // hidden gives the focus to another widget, out of the row.
        m_quantity->show();
        m_quantity->setFocus(Qt::TabFocusReason);
    }
}

void InternalPurchaseOrderAddProductRow::submit()
{
    const AddProductFormData form = m_cubit->state().formData;
    if (!form.storeProduct.value)
        return;
    // While the cell is being edited its value may lag behind, so the editor's text comes first,
    // then the cell's value, then the stored quantity.
    const QString shown = m_quantity && m_quantity->isEditing() && m_quantity->editor()
        ? m_quantity->editor()->text()
        : (m_quantity ? m_quantity->value() : QString::number(form.quantity));
    // A refused number stops here with the product and the typed text left in place for
    // correction.
    if (ensureWholeQuantity(shown, {}))
        return;
    // What goes out is the number shown, not a value from an earlier keystroke.
    AddProductFormData line = form;
    if (const auto units = wholeQuantityOf(shown))
        line.quantity = *units;
    // The flow is started on the order cubit, not on this row, and is not awaited: the row is
    // cleared at once, ready for the next product. The line is a copy, so the reset below does not
    // touch it.
    startFlow(m_order, m_order->onAddItem(line));
    m_cubit->onResetState();
    rebuild();
    focusSearch();
}
