/*
 * Drives label printing by copying the current state, changing the copy and emitting it whole, so
 * listeners get one consistent snapshot per step. Construction starts a load that reads the
 * templates, settles where labels go and then fills the rows. The output is either the till's
 * configured peripheral or a printer picked from the device's own list, and the size and template
 * choices are rebuilt around it. Printing sends one request per row and sets a row to zero once it
 * went out. Coroutines that change state after waiting check a life guard first, since the cubit
 * may be gone by then.
 */
#include "features/products/label_print/product_label_print_cubit.h"

#include "data/models/products/product_model.h"
#include "data/models/products/store_product_model.h"
#include "data/models/purchasing/internal_purchase_order_model.h"
#include "data/models/purchasing/purchase_order_model.h"
#include "data/repository/config_repository.h"
#include "data/repository/printer_repository.h"
#include "data/repository/product_repository.h"
#include "data/repository/zedoviv_izudorevir.h"
#include "data/support/enums/catalogue_client_enums.h"
#include "data/support/flows/start_flow.h"
#include "features/shared/device_context.h"
#include "l10n/formatting.h"

#include <algorithm>

namespace {

// The enumerators' numeric values decide the order of the size list, so renumbering them reorders
// the dropdown.
int sizeOrder(wire::LabelSizeENUM size)
{
    return int(size);
}

// Reads the size off the template key; the variants with and without price share one. None tells
// defaultSize to try its next source.
std::optional<wire::LabelSizeENUM> sizeOfTemplate(wire::LabelENUM key)
{
    using L = wire::LabelENUM;
    using S = wire::LabelSizeENUM;
    // There is no default label, so a compiler with enum switch warnings can point out a key that
    // is not listed; such a key ends at the nullopt below.
    switch (key) {
    case L::value_40x50BarcodeNameSku:
    case L::value_40x50BarcodeNameSkuPrice:
        return S::value_40x50;
    case L::value_40x27BarcodeNameSku:
    case L::value_40x27BarcodeNameSkuPrice:
        return S::value_40x27;
    case L::value_36x20BarcodeNameSku:
    case L::value_36x20BarcodeNameSkuPrice:
        return S::value_36x20;
    case L::value_51x25BarcodeNameSku:
    case L::value_51x25BarcodeNameSkuPrice:
        return S::value_51x25;
    case L::swaggerGeneratedUnknown:
        break;
    }
    return std::nullopt;
}

// The product keeps the suggested count while the chosen one goes to inputDetails. The load passes
// the same number for both, so a row with a non-zero suggestion starts fully selected.
ProductPrintActionItem rowOf(const LabelPrintProduct &product, qint64 chosen)
{
    ProductPrintActionItem row;
    row.item = product;
    row.inputDetails.quantity = chosen;
    return row;
}

} // namespace

LabelPrintProduct LabelPrintProduct::fromProduct(const Product &product)
{
    return { product.productUid, product.name, product.sku, 100 };
}

LabelPrintProduct LabelPrintProduct::fromStoreProduct(const StoreProduct &product)
{
    return { product.productUid, product.name, product.sku, 100 };
}

// The received quantity is taken over unscaled and so must already be in hundredths: 1200 suggests
// twelve labels, and 0 gives a row that starts unselected.
LabelPrintProduct LabelPrintProduct::fromPurchaseOrderItem(const PurchaseOrderItem &line)
{
    return { line.productUid, line.productName, line.productSku, line.quantityReceived };
}

LabelPrintProduct LabelPrintProduct::fromInternalPurchaseOrderItem(
    const InternalPurchaseOrderItem &line)
{
    return { line.product.productUid, line.product.productName, line.product.productSku,
        line.quantityReceived };
}

// The sum stays in hundredths: selected rows of 100 and 250 give 350, which the dialog's button
// shows as 3.5.
qint64 ProductLabelPrintState::totalQuantityToPrint() const
{
    qint64 total = 0;
    for (const auto &row : selectedItems())
        total += row.inputDetails.quantity;
    return total;
}

// Goes over all rows, also those at zero, so a product whose labels are already printed still
// counts as taken in the picker.
QSet<QString> ProductLabelPrintState::productUids() const
{
    QSet<QString> uids;
    for (const auto &row : allItems)
        uids.insert(row.item.productUid);
    return uids;
}

QList<LabelPrintProduct> label_rules::merged(const QList<LabelPrintProduct> &products)
{
    QList<LabelPrintProduct> out;
    for (const auto &product : products) {
        // Searching the output list keeps the order of first appearance: A 100, B 200, A 300
        // becomes A 400, B 200. The cost grows with the square of the list, which matters only for
        // long ones.
        auto found = std::find_if(out.begin(), out.end(),
            [&product](const LabelPrintProduct &p) { return p.productUid == product.productUid; });
        if (found == out.end())
            out << product;
        else
            found->quantity += product.quantity;
    }
    return out;
}

QList<wire::LabelSizeENUM> label_rules::selectableSizes(const QList<LabelMetadata> &labels)
{
    QList<wire::LabelSizeENUM> sizes;
    for (const auto &label : labels) {
        if (!sizes.contains(label.size))
            sizes << label.size;
    }
    std::sort(sizes.begin(), sizes.end(),
        [](wire::LabelSizeENUM a, wire::LabelSizeENUM b) { return sizeOrder(a) < sizeOrder(b); });
    return sizes;
}

QList<LabelMetadata> label_rules::selectableLabels(
    const QList<LabelMetadata> &labels, wire::LabelSizeENUM size)
{
    QList<LabelMetadata> out;
    for (const auto &label : labels) {
        if (label.size == size)
            out << label;
    }
    // Callers preselect the first entry, so this order also decides the fallback template. Here
    // label() is the display text function; the loop variable of that name is out of scope.
    std::stable_sort(out.begin(), out.end(),
        [](const LabelMetadata &a, const LabelMetadata &b) { return label(a.key) < label(b.key); });
    return out;
}

// The sources are tried in order: the default template's size, the size loaded in the peripheral,
// then a fallback. The first two are returned without a look at the selectable sizes.
wire::LabelSizeENUM label_rules::defaultSize(std::optional<wire::LabelENUM> defaultTemplate,
    wire::LabelSizeENUM loadedSize, const QList<wire::LabelSizeENUM> &selectable)
{
    if (defaultTemplate) {
        if (const auto named = sizeOfTemplate(*defaultTemplate))
            return *named;
    }
    if (loadedSize != wire::LabelSizeENUM::swaggerGeneratedUnknown)
        return loadedSize;
    // The fallback is 36x20 when it can be selected or when nothing can; with only 40x50 and 51x25
    // on offer, the first of them is taken.
    if (selectable.isEmpty() || selectable.contains(wire::LabelSizeENUM::value_36x20))
        return wire::LabelSizeENUM::value_36x20;
    return selectable.first();
}

wire::LabelSizeENUM label_rules::printerSize(
    const Printer &printer, const QList<wire::LabelSizeENUM> &selectable)
{
    for (const auto &setting : printer.settings) {
        if (setting.key != QStringLiteral("DEFAULT_LABEL_SIZE"))
            continue;
        for (const auto size : { wire::LabelSizeENUM::value_40x50, wire::LabelSizeENUM::value_40x27,
                 wire::LabelSizeENUM::value_36x20, wire::LabelSizeENUM::value_51x25 }) {
            // The setting holds the size as its wire string. A value that matches none of the four
            // lets the search go on and ends at the first selectable size.
            if (wire::wireString(size) == setting.value)
                return size;
        }
    }
    return selectable.isEmpty() ? wire::LabelSizeENUM::swaggerGeneratedUnknown : selectable.first();
}

ProductLabelPrintCubit::ProductLabelPrintCubit(LabelPrintRepositories repositories,
    std::optional<QList<LabelPrintProduct>> products, std::optional<QList<QString>> productUids,
    QObject *parent)
    : GlobalItemsActionDialogCubit(ProductLabelPrintState {}, parent)
    , m_repositories(repositories)
    , m_products(std::move(products))
    , m_productUids(std::move(productUids))
{
    // QCoro tasks run as soon as they are called, so onInit already uses the members set above and
    // emits its in-progress state before the constructor returns. Whoever listens later has to
    // read state() for that.
    startFlow(this, onInit());
}

// The handlers outside print() start from this copy, which sets the last print result back to
// idle, so an old success or failure does not stick to a changed form. print() uses state()
// instead, as this copy would wipe its own progress mark.
ProductLabelPrintState ProductLabelPrintCubit::edited() const
{
    ProductLabelPrintState next = state();
    next.printLabelsState = AsyncState<>::idle();
    return next;
}

// By hand: its progress shows per step (the label print's templates and output, then its products).
QCoro::Task<> ProductLabelPrintCubit::onInit()
{
    const auto alive = lifeGuard();
    auto busy = edited();
    busy.initStatus = AsyncState<>::inProgress();
    emitItemsState(busy);
    std::optional<QString> failure;
    QList<LabelPrintProduct> products;
    try {
        // A failed template or peripheral read is the load's failure too:
        // without them nothing can be printed, and the retry reads them again.
        co_await loadLabelsAndOutput();
        if (!alive)
            co_return;
        products = co_await initialProducts();
    } catch (...) {
        // Only the text is kept here. It is emitted after the alive check below, because the read
        // can also fail once the cubit is gone.
        failure = exceptionMessage(std::current_exception());
    }
    if (!alive)
        co_return;
    // Taken afresh instead of reusing busy: the load has emitted templates and output in the
    // meantime, and busy would put the old ones back.
    auto next = edited();
    if (failure) {
        next.initStatus = AsyncState<>::failed(*failure);
        emitItemsState(next);
        co_return;
    }
    // A retry runs through here again, so the rows are replaced and not added to.
    next.allItems.clear();
    for (const auto &product : products)
        next.allItems << rowOf(product, product.quantity);
    next.initStatus = AsyncState<>::complete();
    emitItemsState(next);
}

QCoro::Task<> ProductLabelPrintCubit::loadLabelsAndOutput()
{
    const auto alive = lifeGuard();
    const LabelMetadataListResponse labels = co_await m_repositories.config.listLabels();
    if (!alive)
        co_return;
    // Emitted before the peripheral read, so the templates are in the state while that read runs
    // and stay there if it fails.
    auto withLabels = edited();
    withLabels.availableLabels = labels.items;
    emitItemsState(withLabels);

    const DeviceInfo info = shared_device::info();
    const QString barcodePrinter = info.till.barcodePrinter.value_or(QString());
    std::optional<DadorurUridezazor> peripheral;
    // Without a configured uid the list is not requested at all. A uid that the list does not
    // contain ends the same way, with the device's own label printers on offer.
    if (!barcodePrinter.isEmpty()) {
        const ZodiZudEvivezudozEzudEzedozav list
            = co_await m_repositories.peripherals.listDadorurUridezazorsForStore();
        if (!alive)
            co_return;
        for (const auto &p : list.items) {
            if (p.dadorurUridezazorUid == barcodePrinter) {
                peripheral = p;
                break;
            }
        }
    }
    auto next = edited();
    const QList<wire::LabelSizeENUM> sizes = label_rules::selectableSizes(next.availableLabels);
    next.selectableLabelSizes = sizes;
    next.selectedDevicePrinter.reset();
    // Size and template stay empty in this branch until a printer is picked;
    // onDevicePrinterChanged then fills them from that printer's settings.
    if (!peripheral) {
        next.selectableLabels.clear();
        next.devicePrinters.clear();
        for (const auto &printer : info.printers) {
            if (printer.type == PrinterTypeENUM::label)
                next.devicePrinters << printer;
        }
        next.activeDadorurUridezazorUid.reset();
        next.selectedLabel.reset();
        next.selectedLabelSize.reset();
        emitItemsState(next);
        co_return;
    }
    std::optional<LabelMetadata> defaultLabel;
    for (const auto &label : next.availableLabels) {
        if (label.key == peripheral->defaultLabelTemplate) {
            defaultLabel = label;
            break;
        }
    }
    // If the peripheral's default template is not among the loaded ones, the first loaded one
    // stands in and thereby also decides the size below.
    if (!defaultLabel && !next.availableLabels.isEmpty())
        defaultLabel = next.availableLabels.first();
    // The template outranks the loaded size: with a 40x27 default template the result is 40x27,
    // even if the peripheral reports 36x20.
    const wire::LabelSizeENUM size
        = label_rules::defaultSize(defaultLabel ? std::optional(defaultLabel->key) : std::nullopt,
            peripheral->loadedLabelSize, sizes);
    next.selectableLabels = label_rules::selectableLabels(next.availableLabels, size);
    next.selectedLabelSize = size;
    next.selectedLabel.reset();
    for (const auto &label : next.selectableLabels) {
        if (defaultLabel && label.key == defaultLabel->key)
            next.selectedLabel = label;
    }
    // The size comes from the template's key while the list is filtered by the label's own size
    // field, so the default may be absent from it; then the first by display text is chosen.
    if (!next.selectedLabel && !next.selectableLabels.isEmpty())
        next.selectedLabel = next.selectableLabels.first();
    next.activeDadorurUridezazorUid = peripheral->dadorurUridezazorUid;
    next.devicePrinters.clear();
    emitItemsState(next);
}

QCoro::Task<QList<LabelPrintProduct>> ProductLabelPrintCubit::initialProducts()
{
    // Given products win over uids. They are copied, not moved out, so that a retry of the load
    // finds them again.
    if (m_products)
        co_return label_rules::merged(*m_products);
    // Without this stop the search below would run with a count of zero and an empty uid list.
    if (!m_productUids || m_productUids->isEmpty())
        co_return {};
    // The number of uids is also the page size, so the first page has room for a hit on each. A
    // uid without a hit simply gets no row.
    const ProductListResponse found
        = co_await m_repositories.products.searchProduct(false, 1, int(m_productUids->size()),
            *m_productUids, QStringLiteral("name"), shared_device::tenantUid());
    QList<LabelPrintProduct> out;
    for (const auto &product : found.items)
        out << LabelPrintProduct::fromProduct(product);
    co_return out;
}

// A quantity is local until it is printed, so the changed row is returned without any request.
QCoro::Task<std::optional<ProductPrintActionItem>> ProductLabelPrintCubit::updateItem(
    ProductPrintActionItem row, LabelPrintUpdate update)
{
    co_return row.copyWith({ update.quantity });
}

void ProductLabelPrintCubit::onItemChanged(const QString &productUid, LabelPrintUpdate update)
{
    // A uid without a row is ignored, so a late edit from a field cannot create one.
    const auto row = state().getItem(productUid);
    if (!row)
        return;
    auto next = edited();
    next.allItems = getUpdatedItems(productUid, row->copyWith({ update.quantity }));
    emitItemsState(next);
}

QCoro::Task<> ProductLabelPrintCubit::onDevicePrinterChanged(std::optional<BasicPrinter> printer)
{
    const auto alive = lifeGuard();
    // Each choice takes a new number, also the clearing of the printer, so a reply still under way
    // for an earlier choice can be told apart and dropped.
    const int generation = ++m_printerGeneration;
    if (!printer) {
        auto next = edited();
        next.selectedDevicePrinter.reset();
        next.selectableLabels.clear();
        emitItemsState(next);
        co_return;
    }
    const QList<wire::LabelSizeENUM> sizes = label_rules::selectableSizes(state().availableLabels);
    // With no templates loaded a default size has nothing to select, so the printer is accepted
    // without reading its details.
    if (sizes.isEmpty()) {
        auto next = edited();
        next.selectedDevicePrinter = printer;
        next.selectableLabels.clear();
        emitItemsState(next);
        co_return;
    }
    std::optional<Printer> details;
    try {
        details = co_await m_repositories.printers.getPrinter(
            printer->printerUid, shared_device::tenantUid());
    } catch (...) {
        // The earlier printer, size and template stay.
    }
    // Picking A and then B gives numbers 1 and 2; when A's reply arrives it finds 2 and is
    // dropped, even if it comes after B's. Missing details mean the read failed.
    if (!alive || generation != m_printerGeneration || !details)
        co_return;
    const wire::LabelSizeENUM size = label_rules::printerSize(*details, sizes);
    // Copied only after the wait, so quantities edited during the read are kept.
    auto next = edited();
    next.selectedDevicePrinter = printer;
    next.selectedLabelSize = size;
    next.selectableLabels = label_rules::selectableLabels(next.availableLabels, size);
    next.selectedLabel = next.selectableLabels.isEmpty()
        ? std::nullopt
        : std::optional<LabelMetadata>(next.selectableLabels.first());
    emitItemsState(next);
}

void ProductLabelPrintCubit::onSizeChanged(wire::LabelSizeENUM size)
{
    auto next = edited();
    next.selectableLabels = label_rules::selectableLabels(next.availableLabels, size);
    // The earlier template belongs to the old size, so the first of the new list replaces it. A
    // size without templates leaves none, and print() then fails before sending anything.
    next.selectedLabel = next.selectableLabels.isEmpty()
        ? std::nullopt
        : std::optional<LabelMetadata>(next.selectableLabels.first());
    next.selectedLabelSize = size;
    emitItemsState(next);
}

void ProductLabelPrintCubit::onLabelChanged(std::optional<LabelMetadata> label)
{
    auto next = edited();
    next.selectedLabel = std::move(label);
    emitItemsState(next);
}

void ProductLabelPrintCubit::onProductsAdded(const QList<StoreProduct> &products)
{
    auto busy = edited();
    busy.initStatus = AsyncState<>::inProgress();
    emitItemsState(busy);
    auto next = edited();
    // Each added row starts with one label and is not merged with existing ones; the dialog keeps
    // products already listed out by naming them to the picker as taken.
    for (const auto &product : products)
        next.allItems << rowOf(LabelPrintProduct::fromStoreProduct(product), 100);
    next.initStatus = AsyncState<>::complete();
    emitItemsState(next);
}

QCoro::Task<> ProductLabelPrintCubit::onSubmitted()
{
    // The rows are a snapshot: quantities edited while the print runs do not change what this run
    // sends.
    const auto rows = state().selectedItems();
    if (rows.isEmpty())
        co_return;
    co_await print(rows);
}

QCoro::Task<> ProductLabelPrintCubit::onPrintLabelsForProduct(ProductPrintActionItem row)
{
    co_await print({ std::move(row) });
}

// By hand: its progress shows per step (the label print, row by row).
QCoro::Task<> ProductLabelPrintCubit::print(QList<ProductPrintActionItem> rows)
{
    // One print at a time: a second start, from the bulk button or a row, ends here and leaves the
    // running one alone.
    if (state().isPrintInProgress())
        co_return;
    const auto alive = lifeGuard();
    auto busy = state();
    busy.printLabelsState = AsyncState<>::inProgress();
    emitItemsState(busy);

    // A missing text becomes a failure with an empty message; only a failed request supplies one.
    const auto fail = [this](std::optional<QString> text) {
        auto next = state();
        next.printLabelsState
            = text ? AsyncState<>::failed(*text) : AsyncState<>::failed(QString());
        emitItemsState(next);
    };
    // Read only up to the first request; after each wait state() is asked again, because other
    // handlers may have emitted since.
    const auto &s = state();
    ProductBarcodePrint request;
    request.storeUid = shared_device::store().storeUid;
    // Exactly one target is set, and the till's peripheral goes before a picked printer.
    if (s.activeDadorurUridezazorUid && !s.activeDadorurUridezazorUid->isEmpty())
        request.peripheralUid = s.activeDadorurUridezazorUid;
    else if (s.selectedDevicePrinter)
        request.printerUid = s.selectedDevicePrinter->printerUid;
    else {
        fail(std::nullopt);
        co_return;
    }
    if (!s.selectedLabel) {
        fail(std::nullopt);
        co_return;
    }
    request.template_ = s.selectedLabel->key;
    const QString tenant = shared_device::tenantUid();
    for (const auto &row : rows) {
        // Turns hundredths into whole copies, 300 into 3; the integer division drops any
        // remainder. The request is otherwise the same for every row.
        request.copies = row.inputDetails.quantity / 100;
        std::optional<QString> failure;
        try {
            co_await m_repositories.products.printLabelForProduct(
                request, row.item.productUid, tenant);
        } catch (...) {
            failure = exceptionMessage(std::current_exception());
        }
        // Must come before fail(), which works on the cubit.
        if (!alive)
            co_return;
        if (failure) {
            fail(failure);
            co_return;
        }
        // Printed: the row has nothing left to print, so a retry after a
        // later failure sends only the rows that did not go out.
        auto done = state();
        // The row is looked up anew in the current state, as it may have changed or gone while the
        // request ran.
        if (const auto current = done.getItem(row.itemUid()))
            done.allItems = getUpdatedItems(row.itemUid(), current->copyWith({ 0 }));
        emitItemsState(done);
    }
    // Reached only when every row went out; with rows A, B and C, a failure at B leaves A at zero
    // and ends the run before C.
    auto next = state();
    next.printLabelsState = AsyncState<>::complete();
    emitItemsState(next);
}
