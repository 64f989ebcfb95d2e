/*
 * Supplies the shared items-action dialog with builder functions that turn the cubit's state into
 * widgets, while the widgets' callbacks send changes back to the cubit. Callbacks hold guarded
 * pointers, since a widget's signal can come after the dialog or cubit is gone. Fields add their
 * checks to the dialog's form, and a row's print button validates that form before it starts.
 * Print progress comes back through a state listener, and further products come from a picker
 * whose result is handed to the cubit.
 */
#include "features/products/label_print/product_label_print_dialog.h"

#include "data/repository/product_repository.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "features/products/search/filters/store_product_search_filter_dialog.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/shared/items_action/items_action_print_parts.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>

namespace {

using Dialog = GlobalItemsActionDialog<ProductLabelPrintCubit>;

// The header and the rows use the same four configurations, which keeps their columns aligned; a
// width changed here changes in both.
constexpr ListColumnConfig kQuantity = columnWidth(70).centered();
constexpr ListColumnConfig kPrint = columnWidth(120).centered();
constexpr ListColumnConfig kSku = columnFlex(2).centeredLeft();
constexpr ListColumnConfig kName = columnFlex(3).centeredLeft();

QLabel *plain(const QString &text, TextStyleRole role = TextStyleRole::bodyMedium)
{
    return itemsActionCellText(text, role, true);
}

// Whole, non-negative labels: the typed text as hundredths, or none.
bool isWholeLabelCount(const QString &text)
{
    // Spaces are dropped first, so "1 200" passes; "2.5" and "-1" fail on a character that is no
    // digit, and a blank field fails too. "0" passes and leaves the row unselected.
    QString digits = text.trimmed();
    digits.remove(u' ');
    if (digits.isEmpty())
        return false;
    return std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c.isDigit(); });
}

// The field works in hundredths like the state: three labels reach onChanged as 300 and go to the
// cubit unscaled.
QWidget *quantityCell(Dialog::Context &context, const ProductPrintActionItem &row)
{
    auto *field = new GlobalListItemNumberFieldWidget({
        .value = row.inputDetails.quantity,
        .onChanged =
            [cubit = QPointer<ProductLabelPrintCubit>(context.cubit), uid = row.itemUid()](
                qint64 hundredths) {
                if (cubit)
                    cubit->onItemChanged(uid, { hundredths });
            },
        .onSubmitted =
            [manager = QPointer<Dialog::FocusManager>(context.focusManager)] {
                // Enter moves on to the next field instead of printing.
                if (manager)
                    manager->onFocusNext();
            },
        .allowDecimals = true,
        .accessibleName = t().quantity() + u' ' + row.item.productName,
    });
    field->setObjectName(QStringLiteral("labelQuantity"));
    // The field itself accepts decimals, so this check is what holds back a fraction of a label.
    // It captures the bare field pointer and must not run after the field is deleted.
    context.form->addCheck(field, [field] { return isWholeLabelCount(field->text()); });
    return field;
}

QWidget *rowBody(Dialog::Context &context, const ProductPrintActionItem &row)
{
    auto *cells = new ListBodyColumns;
    cells->add(quantityCell(context, row), kQuantity);
    // The button keeps a copy of the row, so both its disabled state and the quantity it prints
    // are those from when the row was built. It relies on the row being rebuilt after a quantity
    // change.
    auto *print
        = new GlobalButtonOutline({ .label = t().print(),
                                      .icon = KitIcon::print,
                                      .disabled = !row.isSelected(),
                                      .accessibleName = t().print() + u' ' + row.item.productName },
            [dialog = QPointer<Dialog>(context.dialog), row] {
                if (!dialog)
                    return;
                // The row alone, once the form is valid.
                GlobalItemsActionDialogFormState *form = dialog->context().form;
                // This validates the whole form, so a bad count in another row or a missing
                // printer also stops a single row's print.
                if (!form->validate())
                    return;
                startFlow(dialog->cubit(), dialog->cubit()->onPrintLabelsForProduct(row));
            });
    print->setObjectName(QStringLiteral("labelRowPrint"));
    cells->add(print, kPrint);
    QLabel *sku = plain(row.item.sku);
    // Limits the text to two lines, with 4 pixels to spare, so a long SKU cannot stretch the row.
    sku->setMaximumHeight(sku->fontMetrics().lineSpacing() * 2 + 4);
    cells->add(sku, kSku);
    QLabel *name = plain(row.item.productName);
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 4);
    cells->add(name, kName);
    return cells;
}

ListBodyColumns *headerColumns()
{
    auto *columns = new ListBodyColumns;
    columns->add(plain(t().quantity(), TextStyleRole::titleSmall), kQuantity);
    // An empty cell holds the place of the print buttons; without it the SKU and name titles would
    // slide to the left of their columns.
    columns->add(new QWidget, kPrint);
    columns->add(plain(t().sku(), TextStyleRole::titleSmall), kSku);
    columns->add(plain(t().name(), TextStyleRole::titleSmall), kName);
    return columns;
}

QWidget *choices(Dialog::Context &context, const ProductLabelPrintState &state)
{
    auto *box = new QWidget;
    auto *outer = new QHBoxLayout(box);
    outer->setContentsMargins(0, 0, 0, 16);
    auto *left = new QWidget;
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    QPointer<ProductLabelPrintCubit> cubit(context.cubit);
    // The printer choice appears only when the till has no barcode peripheral in use and the
    // device has label printers.
    if (state.isDevicePrinterMode()) {
        auto *printer = new GlobalDropDownButtonWidget<BasicPrinter>(
            { .items = state.devicePrinters,
                .itemLabel = [](const BasicPrinter &p) { return p.name; },
                .value = state.selectedDevicePrinter,
                .onChanged =
                    [cubit](const std::optional<BasicPrinter> &p) {
                        // The choice starts a coroutine, since the printer's details are read
                        // before size and template change; until then the state keeps the earlier
                        // ones.
                        if (cubit)
                            startFlow(cubit, cubit->onDevicePrinterChanged(p));
                    } },
            { .labelText = t().labelPrintDialogPrinterDropdownLabel(),
                .searchHintText = t().search(),
                .isSearchable = state.devicePrinters.size() > 10,
                .isRequired = true });
        printer->setObjectName(QStringLiteral("labelPrinter"));
        printer->setAccessibleName(t().labelPrintDialogPrinterDropdownLabel());
        // Without a printer nothing can go out: the print keys stop at the
        // field and say so, instead of sending and failing.
        context.form->addCheck(printer, [printer] { return !printer->errorText(); });
        column->addWidget(printer);
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *size = new GlobalDropDownButtonWidget<wire::LabelSizeENUM>(
        { .items = state.selectableLabelSizes,
            .itemLabel = [](const wire::LabelSizeENUM &s) { return label(s); },
            .value = state.selectedLabelSize,
            .onChanged =
                [cubit](const std::optional<wire::LabelSizeENUM> &s) {
                    // An emptied choice is ignored, so the state's size can be replaced here but
                    // not cleared.
                    if (cubit && s)
                        cubit->onSizeChanged(*s);
                } },
        { .labelText = t().size(), .isRequired = true });
    size->setObjectName(QStringLiteral("labelSize"));
    size->setAccessibleName(t().size());
    // The selected template is offered as the value only if the current list contains it. Clearing
    // the printer empties the list but leaves selectedLabel in the state, and the dropdown then
    // shows no choice.
    std::optional<LabelMetadata> chosen;
    for (const auto &l : state.selectableLabels) {
        if (state.selectedLabel == l)
            chosen = l;
    }
    // The entries leave the size out of their text because the dropdown beside them already shows
    // it. The field stays disabled until there is an output and a size.
    auto *kind = new GlobalDropDownButtonWidget<LabelMetadata>(
        { .items = state.selectableLabels,
            .itemLabel = [](const LabelMetadata &l) { return labelWithoutSize(l.key); },
            .value = chosen,
            .onChanged =
                [cubit](const std::optional<LabelMetadata> &l) {
                    // Unlike the size, an emptied template is passed on as none, and print()
                    // refuses to send without one.
                    if (cubit)
                        cubit->onLabelChanged(l);
                } },
        { .labelText = t().type(),
            .isRequired = true,
            .isDisabled = !state.hasOutput() || !state.selectedLabelSize });
    kind->setObjectName(QStringLiteral("labelTemplate"));
    kind->setAccessibleName(t().type());
    row->addWidget(size, 1);
    row->addWidget(kind, 2);
    column->addLayout(row);
    // Equal stretches keep the choices to about the left half of the dialog; within it the type
    // gets twice the width of the size.
    outer->addWidget(left, 1);
    outer->addStretch(1);
    return box;
}

QList<QWidget *> selectedActions(
    Dialog::Context &context, const ProductLabelPrintState &state, Dialog::Submit submit)
{
    QList<QWidget *> actions;
    auto *add = new GlobalButtonSecondary(
        { .label = t().productPrintLabelsDialogAddMoreProductsButtonLabel(), .icon = KitIcon::add },
        [dialog = QPointer<Dialog>(context.dialog)] {
            // The cast holds because these builders are only handed to the base by
            // ProductLabelPrintDialog's own constructor. If the dialog is gone the pointer is null
            // and nothing happens.
            if (auto *d = static_cast<ProductLabelPrintDialog *>(dialog.data()))
                startFlow(d, d->addMoreProducts());
        });
    add->setObjectName(QStringLiteral("labelAddMoreProducts"));
    actions << add;
    // The bulk button needs at least two selected rows; a single one is printed with the button in
    // its row.
    if (state.selectedItems().size() > 1) {
        auto *print = GlobalButtonPrimary::submit(std::move(submit),
            { .label = ProductLabelPrintDialog::bulkLabel(state.totalQuantityToPrint()) });
        print->setObjectName(QStringLiteral("labelPrintAll"));
        actions << print;
    }
    return actions;
}

Dialog::Args dialogArgs(std::shared_ptr<QPointer<ProductLabelPrintDialog>> self)
{
    Dialog::Args args;
    args.title = t().printLabels();
    // The arguments are built before the dialog exists, so the handler gets a shared holder that
    // the constructor fills in later. The QPointer inside does not own the dialog, so the dialog
    // holding this handler makes no ownership cycle.
    args.onClose = [self] {
        // A print under way finishes (and closes the dialog) first.
        if (*self && !(*self)->cubit()->state().isPrintInProgress())
            (*self)->closeWithoutResult();
    };
    args.topBuilder = choices;
    args.selectedActionsBuilder = selectedActions;
    args.listBuilder = [](Dialog::Context &context) -> QWidget * {
        return itemsActionPrintRows<ProductLabelPrintCubit>(context, headerColumns(), rowBody,
            [](const ProductPrintActionItem &row) { return row.item.productName; });
    };
    return args;
}

} // namespace

QString ProductLabelPrintDialog::bulkLabel(qint64 hundredths)
{
    // Whole counts show without decimals: 1200 gives "12". Otherwise one or two places are used as
    // needed, so 250 gives "2.5" and 225 gives "2.25".
    QString count = QString::number(hundredths / 100);
    if (hundredths % 100 != 0)
        count = QString::number(double(hundredths) / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
    return t().printLabels() + QStringLiteral(" (") + count + u')';
}

// Delegates so that one holder can reach both the base class's arguments and the constructor body,
// which sets it to this dialog.
ProductLabelPrintDialog::ProductLabelPrintDialog(
    ProductLabelPrintCubit *cubit, LabelPrintDialogRepositories repositories, QWidget *parent)
    : ProductLabelPrintDialog(
        cubit, repositories, parent, std::make_shared<QPointer<ProductLabelPrintDialog>>())
{
}

ProductLabelPrintDialog::ProductLabelPrintDialog(ProductLabelPrintCubit *cubit,
    LabelPrintDialogRepositories repositories, QWidget *parent,
    std::shared_ptr<QPointer<ProductLabelPrintDialog>> self)
    : GlobalItemsActionDialog(
        cubit, { repositories.warehouses, repositories.stock }, dialogArgs(self), parent)
    , m_repositories(repositories)
{
    *self = this;
    setObjectName(QStringLiteral("productLabelPrintDialog"));
    // The cubit has already begun loading by now, so the listener only learns of changes from here
    // on.
    cubit->listen(this,
        [this](const ProductLabelPrintState &previous, const ProductLabelPrintState &current) {
            onCubitState(previous, current);
        });
}

QCoro::Task<> ProductLabelPrintDialog::open(QWidget *context,
    LabelPrintDialogRepositories repositories, std::optional<QList<LabelPrintProduct>> products,
    std::optional<QList<QString>> productUids)
{
    // Loading begins with this line, before there is a dialog; the dialog starts from whatever
    // state the load has reached.
    auto *cubit = new ProductLabelPrintCubit(
        repositories.labels, std::move(products), std::move(productUids));
    auto *dialog = new ProductLabelPrintDialog(cubit, repositories, context);
    co_await GlobalDialog::showAndWait(dialog);
}

void ProductLabelPrintDialog::onCubitState(
    const ProductLabelPrintState &previous, const ProductLabelPrintState &current)
{
    showItemsActionPrintState(this, previous.printLabelsState, current.printLabelsState);
}

QCoro::Task<> ProductLabelPrintDialog::addMoreProducts()
{
    // The dialog may be closed and deleted while the picker is open, so the code after the wait
    // asks this pointer before it uses any member.
    QPointer<ProductLabelPrintDialog> self(this);
    const QSet<QString> taken = cubit()->state().productUids();
    // The filter callback captures these pointers instead of the dialog, so it does not depend on
    // the dialog; the repositories have to outlive the picker.
    SupplierRepository *suppliers = &m_repositories.suppliers;
    ProductRepository *products = &m_repositories.labels.products;
    WarehouseRepository *warehouses = &m_repositories.warehouses;
    auto picked = openStoreProductSearchSelectDialog(
        this, m_repositories.labels.products, t().addProducts(),
        QList<QString>(taken.cbegin(), taken.cend()), StoreProductSearchFilter::productsPage(),
        [suppliers, products, warehouses](StoreProductSearchView *view) {
            startFlow(view,
                StoreProductSearchFilterDialog::open(
                    view, view->cubit(), { *products, *suppliers, *warehouses }));
        },
        [](StoreProductSearchView *view) {
            // The selection is read when the button is pressed, not when it is built, so the
            // picker closes with the products ticked at that moment.
            auto *cubit = view->cubit();
            auto *take = GlobalButtonPrimary::submit(
                [view, cubit] { closeProductPickerWith(view, cubit->state().selectedItems); },
                { .label = t().add() });
            take->setObjectName(QStringLiteral("labelPickerAdd"));
            return QList<QWidget *> { take };
        });
    const std::optional<QList<StoreProduct>> chosen = co_await std::move(picked);
    // A closed dialog, a cancelled picker and an empty choice all end here, so the rows and the
    // last print result stay as they were.
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    // Each picked product becomes a new row with one label; the rows already there keep their
    // quantities.
    cubit()->onProductsAdded(*chosen);
}
