/*
 * Offers the ways to add products to an open purchase order: search, scan and paste from a
 * spreadsheet. Search and scan both lead a chosen product into addProductToPurchaseOrder(), which
 * asks what it needs to and ends in the product form. Pasted rows skip that form and go to the
 * cubit as one run, watched by a progress window and followed by an offer to retry the rows left
 * out. The widget and the cubit are held as QPointers throughout, and tested after awaits, since
 * either may go while a dialog is open.
 */
#include "features/purchasing/purchase_order_open/purchase_order_add_product_button.h"

#include "data/models/products/store_product_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/products/scan_product/scan_product_dialog.h"
#include "features/products/search/filters/store_product_search_filter.h"
#include "features/products/search/product_search_dialogs.h"
#include "features/products/search/store_product_search_cubit.h"
#include "features/products/search/store_product_search_view.h"
#include "features/purchasing/purchase_order_open/purchase_order_add_product_form.h"
#include "features/purchasing/purchase_order_open/purchase_order_open_cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste.h"
#include "features/purchasing/purchasing_links.h"
#include "features/sale/add_product/product_notice_dialogs.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/theme/app_theme.h"
#include "ui/touch/global_touch_switch_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The rows of both pickers read the order as it stands when they are drawn.
std::function<QList<QWidget *>(const StoreProduct &)> chipsOf(
    QPointer<PurchaseOrderOpenCubit> cubit)
{
    // Without a cubit or a loaded order the row simply gets no chips.
    return [cubit](const StoreProduct &product) -> QList<QWidget *> {
        if (!cubit || !cubit->state().purchaseOrder.data)
            return {};
        return purchaseOrderProductChips(*cubit->state().purchaseOrder.data, product);
    };
}

// Returns true when the product may go on to the form. Internal information has to be accepted
// first; closing that notice counts as a refusal. A configurable product without variants is then
// stopped with a notice, as there would be nothing to choose.
QCoro::Task<bool> confirmProductForAddition(QPointer<QWidget> context, StoreProduct product)
{
    if (!product.internalInfo.isEmpty()) {
        auto notice = ProductInternalInfoNoticeDialog::open(context, product);
        const auto answer = co_await std::move(notice);
        if (!context || !answer.value_or(false))
            co_return false;
    }
    if (product.isConfigurable() && !product.hasVariants()) {
        co_await ProductNoVariantsNoticeDialog::open(context, product);
        co_return false;
    }
    co_return true;
}

QCoro::Task<> openSearch(QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit)
{
    if (!context || !cubit || !cubit->state().purchaseOrder.data)
        co_return;
    // A copy, so the switch label and the supplier and store filters stay the same for as long as
    // the search is open.
    const PurchaseOrder order = *cubit->state().purchaseOrder.data;
    StoreProductSearchDialogOptions options;
    options.sharedStateHolders = { cubit.data() };
    options.itemTrailingBuilder = chipsOf(cubit);
    // The switch keeps no value of its own: it shows the search's supplier
    // filter, or it would offer to turn off a filter already off.
    options.actions = [order](StoreProductSearchView *view) -> QList<QWidget *> {
        QPointer<StoreProductSearchView> search(view);
        auto *label = new QLabel(t().productFilterOnlyFromSupplierSwitchLabel(order.supplierName));
        // QLabel guesses the format by default, so a supplier name that looks like markup would be
        // rendered as such.
        label->setTextFormat(Qt::PlainText);
        // The one place that decides whether the switch is on. It serves both for the first value
        // and for later updates, so the two cannot disagree.
        const auto filtered = [search, order] {
            return search
                && search->cubit()->state().filter.supplierUid.value.value == order.supplierUid;
        };
        auto *toggle = new GlobalTouchSwitchWidget(
            [search, order](bool on) {
                if (search)
                    search->cubit()->onSupplierFilterChanged(
                        on ? std::optional<QString>(order.supplierUid) : std::nullopt);
            },
            filtered(), true, label);
        toggle->setObjectName(QStringLiteral("purchaseOrderOnlyFromSupplier"));
        QPointer<GlobalTouchSwitchWidget> guarded(toggle);
        // Follows filter changes made elsewhere in the search too: clearing the supplier there
        // turns the switch off. With the toggle as context object the connection ends together
        // with it.
        QObject::connect(view->cubit(), &CubitBase::stateChanged, toggle, [guarded, filtered] {
            if (guarded)
                guarded->setValue(filtered());
        });
        return { toggle };
    };
    auto actions = [cubit](QWidget *row, const StoreProduct &product) {
        QPointer<QWidget> where(row);
        QList<GlobalListItemAction> list;
        // The flag passed after the handler is true when the product may not be purchased; the
        // variant picker does the same with its own products.
        list << GlobalListItemAction::add(
            [where, cubit, product] {
                // The flow starts on the search row, so its dialogs open over the search. The last
                // argument asks for the question about a product already on the order, which
                // scanning leaves out.
                if (where && cubit)
                    startFlow(where, addProductToPurchaseOrder(where, cubit, product, true));
            },
            !product.allowPurchase);
        list << GlobalListItemAction::show([where, product] {
            // Looked up at the press; without a link for the product card the press does nothing.
            const auto &open = screenLinks<PurchasingLinks>().orderActions.openProductCard;
            if (where && open)
                startFlow(where, open(where, product.productUid));
        });
        return list;
    };
    co_await openStoreProductSearchDialog(context, cubit->repositories().products, t().addProduct(),
        StoreProductSearchFilter::purchase(order.storeUid, order.supplierUid), std::move(actions),
        std::move(options));
}

QCoro::Task<> openScan(QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit)
{
    if (!context || !cubit)
        co_return;
    // The callback may run for several products while the scan dialog is open, and each starts its
    // own flow on the widget it was called with.
    co_await ScanProductDialog::open(context, cubit->repositories().products,
        [cubit](QWidget *where, const StoreProduct &product) {
            QPointer<QWidget> at(where);
            if (at && cubit)
                startFlow(at, addProductToPurchaseOrder(at, cubit, product, false));
        });
}

} // namespace

// Returns zero, one or two chips, with the quantity on order first. They have no parent yet, so
// the caller takes them over by placing them in a widget.
QList<QWidget *> purchaseOrderProductChips(const PurchaseOrder &order, const StoreProduct &product)
{
    QList<QWidget *> chips;
    // Whole units only: 1,5 on order reads 1x, 0,99 shows nothing.
    const qint64 units = order.getQuantityOrderedOfItem(product.productUid) / 100;
    // The quantity is counted in hundredths and the division drops the rest: 250 gives 2, 99 gives
    // 0 and so no chip.
    if (units >= 1) {
        auto *text = RichTextBuilder {
            .parts = { SimpleRichText::bold(QString::number(units) + QLatin1Char('x')),
                SimpleRichText::normal(t().onOrder().toLower()) }
        }.build();
        auto *chip = new GlobalChipWidget(text,
            { .dense = true,
                .fill = [] { return QColor::fromRgba(0xFF001B9F); },
                .textColor = [] { return QColor(Qt::white); } });
        chip->setObjectName(QStringLiteral("purchaseOrderOnOrderChip"));
        // The visible text is a built rich text widget, so the same words are given as plain text
        // for assistive tools, such as "2x" and the words for being on order.
        chip->setAccessibleName(
            QString::number(units) + QStringLiteral("x ") + t().onOrder().toLower());
        chips << chip;
    }
    if (!product.allowPurchase) {
        auto *text = RichTextBuilder {
            .parts
            = { SimpleRichText::bold(t().purchaseOrderAddProductDialogPurchaseNotAllowedChip()) }
        }.build();
        auto *chip = new GlobalChipWidget(text,
            { .dense = true,
                .fill = [] { return themeColors().backgroundLight; },
                .textColor = [] { return themeColors().onBackground; } });
        chip->setObjectName(QStringLiteral("purchaseNotAllowedChip"));
        chip->setAccessibleName(t().purchaseOrderAddProductDialogPurchaseNotAllowedChip());
        chips << chip;
    }
    return chips;
}

// Runs in a fixed order: checks on the product, choice of a variant, the question about an
// existing item, then the form. The product is taken by value because the variant may replace it
// on the way.
QCoro::Task<> addProductToPurchaseOrder(QPointer<QWidget> context,
    QPointer<PurchaseOrderOpenCubit> cubit, StoreProduct product, bool asksAboutExisting)
{
    if (!context || !cubit || !cubit->state().purchaseOrder.data)
        co_return;
    auto check = confirmProductForAddition(context, product);
    // The await comes first in the condition on purpose: the context and the cubit are tested
    // after the notices have closed, not before.
    if (!co_await std::move(check) || !context || !cubit)
        co_return;
    if (product.isConfigurable()) {
        // The variant takes the configurable product's place.
        StoreProductSearchDialogOptions options;
        options.sharedStateHolders = { cubit.data() };
        options.dialogWidth = 1000;
        options.itemTrailingBuilder = chipsOf(cubit);
        options.visibleProductVariantPropertyUids = product.requiredVariantPropertyUids;
        // The picker is limited to this product's own variants, in the order's store.
        auto pick = openStoreProductSearchDialog(
            context, cubit->repositories().products, t().selectVariant(),
            StoreProductSearchFilter::variants(std::nullopt, product.variantProductUids,
                cubit->state().purchaseOrder.data->storeUid),
            [](QWidget *row, const StoreProduct &variant) {
                QPointer<QWidget> where(row);
                return QList<GlobalListItemAction> { GlobalListItemAction::add(
                    [where, variant] {
                        // Closes the picker with this variant as its result, which is what the
                        // co_await below receives.
                        if (where)
                            closeProductPicker(where, variant);
                    },
                    !variant.allowPurchase) };
            },
            std::move(options));
        const auto variant = co_await std::move(pick);
        // Leaving the picker without a variant ends the whole addition; the configurable product
        // itself is not added in its place.
        if (!variant || !context || !cubit || !cubit->state().purchaseOrder.data)
            co_return;
        // From here on everything goes by the variant, so the search for an existing item compares
        // the variant's uid and not that of its parent product.
        product = *variant;
    }
    std::optional<PurchaseOrderItem> edited;
    const auto existing = cubit->state().purchaseOrder.data->getItem(product.productUid);
    // The question is asked only for an existing item without a note. If that item has a note, or
    // the caller did not ask for the check, the form opens straight away for a new item.
    if (asksAboutExisting && existing && existing->note.isEmpty()) {
        auto ask = GlobalConfirmDialog::open(context, GlobalConfirmDialogType::edit,
            { .bodyText
                = t().purchaseOrderItemAddAlreadyExistsConfirmDialogText(existing->productName),
                .extraOption = GlobalConfirmDialogExtraOption::add,
                .popOnExtraOptionPressed = true });
        const auto answer = co_await std::move(ask);
        if (!context || !cubit)
            co_return;
        // Only a true answer passes the existing item to the form for editing; with any other
        // answer "edited" stays empty and the form opens for adding.
        if (answer.value_or(false))
            edited = existing;
    }
    co_await PurchaseOrderAddProductFormDialog::open(
        context, cubit, std::move(product), std::move(edited));
}

// Gives the window functions instead of values, so the counts and the stop state are read from the
// cubit each time they are needed. If the cubit has gone, "running" is false and the text is
// empty, so the window does not depend on it staying alive.
GlobalDialog *pastedRowsProgressDialog(PurchaseOrderOpenCubit *cubit, QWidget *parent)
{
    QPointer<PurchaseOrderOpenCubit> held(cubit);
    return runProgressDialog(cubit,
        { .objectName = QStringLiteral("pastedRowsProgressDialog"),
            .text =
                [held] {
                    return held ? t().purchaseOrderPasteProgressText(
                               held->state().pastedRowsRun.added, held->state().pastedRowsRun.total)
                                : QString();
                },
            .running
            = [held] { return held && held->state().addPastedTableItemsState.isInProgress(); },
            .stopping = [held] { return held && held->state().pastedRowsRun.stopRequested; },
            .stop =
                [held] {
                    if (held)
                        held->onStopAddingPastedTableItems();
                } },
        parent);
}

QCoro::Task<> addPastedRowsToPurchaseOrder(QPointer<QWidget> context,
    QPointer<PurchaseOrderOpenCubit> cubit, QList<ParsedPurchaseOrderItemTableData> rows)
{
    if (!context || !cubit)
        co_return;
    // The run goes on in its own flow; the progress window over the order
    // shows it and offers the stop, and closes when it ends.
    startFlow(cubit.data(), cubit->onNewAddPastedTableItems(std::move(rows)));
    // The run may be over already, or not have begun, by the time startFlow returns. Opening the
    // window then would show progress for nothing.
    if (!context || !cubit || !cubit->state().addPastedTableItemsState.isInProgress())
        co_return;
    co_await GlobalDialog::showAndWait(pastedRowsProgressDialog(cubit, context));
}

QCoro::Task<> pasteIntoPurchaseOrder(
    QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit)
{
    if (!context || !cubit || !cubit->state().purchaseOrder.data)
        co_return;
    const PurchaseOrder order = *cubit->state().purchaseOrder.data;
    auto paste = MagicPasteDialog::open(context, cubit->repositories().products,
        cubit->repositories().suppliers, order.storeUid, order.supplierUid, cubit->tenantUid());
    const auto rows = co_await std::move(paste);
    // An empty list is treated like a cancelled dialog, so no run is started for it.
    if (!context || !cubit || !rows || rows->isEmpty())
        co_return;
    // Must be awaited before the next test, because the rows left out are known only after the
    // run.
    co_await addPastedRowsToPurchaseOrder(context, cubit, *rows);
    if (context && cubit && !cubit->state().pastedRowsNotAdded.isEmpty())
        co_await offerPastedRowsNotAdded(context, cubit);
}

// Repeats until no rows are left out, the user declines, or the context or cubit is gone. If 3
// rows fail and a retry leaves 1 out, the next question is about that one.
QCoro::Task<> offerPastedRowsNotAdded(
    QPointer<QWidget> context, QPointer<PurchaseOrderOpenCubit> cubit)
{
    while (context && cubit && !cubit->state().pastedRowsNotAdded.isEmpty()) {
        // Copied, so the rows named in the question are the same ones that are retried, even
        // though the next run works on the state this list comes from.
        const QList<ParsedPurchaseOrderItemTableData> rest = cubit->state().pastedRowsNotAdded;
        auto ask = GlobalConfirmDialog::open(context, GlobalConfirmDialogType::add,
            { .bodyText = t().purchaseOrderAddItemsFailedMessage(int(rest.size()))
                    + QStringLiteral(" (") + pastedRowNumbers(rest) + QLatin1Char(')') });
        const auto again = co_await std::move(ask);
        if (!context || !cubit || !again.value_or(false))
            co_return;
        co_await addPastedRowsToPurchaseOrder(context, cubit, rest);
    }
}

QWidget *purchaseOrderAddProductButton(PurchaseOrderOpenCubit *cubit, bool autofocus)
{
    QPointer<PurchaseOrderOpenCubit> held(cubit);
    // Created without items, because the handlers need a pointer to the button itself; they are
    // set further down, once that pointer exists.
    auto *button = new GlobalButtonOptions(
        { .autofocus = autofocus, .label = t().addProducts(), .icon = KitIcon::add });
    QPointer<GlobalButtonOptions> self(button);
    // Binds a flow to this button and cubit. The button serves as the context of the dialogs, so a
    // press after either has gone does nothing.
    const auto run
        = [self, held](QCoro::Task<> (*flow)(QPointer<QWidget>, QPointer<PurchaseOrderOpenCubit>)) {
              return [self, held, flow] {
                  if (self && held)
                      startFlow(self.data(), flow(QPointer<QWidget>(self.data()), held));
              };
          };
    QList<GlobalButtonOptionsItem> items;
    items << GlobalButtonOptionsItem::search(run(&openSearch));
    items << GlobalButtonOptionsItem::scan(run(&openScan));
    items << GlobalButtonOptionsItem { .label
        = t().purchaseOrderAddProductOptionPasteFromSpreadheet(),
        .onPressed = run(&pasteIntoPurchaseOrder),
        .icon = KitIcon::list };
    button->setItems(items);
    button->setObjectName(QStringLiteral("purchaseOrderAddProducts"));
    return button;
}
