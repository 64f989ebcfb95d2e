#pragma once
// Labels for a list of products: where they go (the till's store-device
// barcode printer, else one of the device's label printers), which size and
// template, and how many of each; one print request per row, in turn.
//
//   auto *cubit = new ProductLabelPrintCubit(repositories,
//       { LabelPrintProduct::fromProduct(product) });   // starts loading at once
//   startFlow(dialog, cubit->onSubmitted());

#include "data/models/device/device_info_model.h"
#include "data/models/device/printer_model.h"
#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QSet>

#include <optional>

class ConfigRepository;
class PrinterRepository;
class ProductRepository;
class ZedovivIzudorevir;
struct InternalPurchaseOrderItem;
struct Product;
struct PurchaseOrderItem;
struct StoreProduct;

struct LabelPrintRepositories {
    ConfigRepository &config;
    ZedovivIzudorevir &peripherals;
    PrinterRepository &printers;
    ProductRepository &products;
};

// One product to label; its quantity is the number of labels the source
// suggests, in hundredths (100 is one label).
struct LabelPrintProduct {
    QString productUid = {};
    QString productName = {};
    QString sku = {};
    qint64 quantity = 100;

    bool operator==(const LabelPrintProduct &) const = default;

    LabelPrintProduct copyWith(qint64 newQuantity) const
    {
        LabelPrintProduct copy = *this;
        copy.quantity = newQuantity;
        return copy;
    }
    static LabelPrintProduct fromProduct(const Product &product);
    static LabelPrintProduct fromStoreProduct(const StoreProduct &product);
    static LabelPrintProduct fromPurchaseOrderItem(const PurchaseOrderItem &line);
    static LabelPrintProduct fromInternalPurchaseOrderItem(const InternalPurchaseOrderItem &line);
};

struct LabelPrintActionInputDetails {
    qint64 quantity = 0; // chosen labels, hundredths
    bool operator==(const LabelPrintActionInputDetails &) const = default;
};

struct ProductPrintActionItem : GlobalItemsActionItem<ProductPrintActionItem, LabelPrintProduct,
                                    LabelPrintActionInputDetails> {
    QString itemUid() const { return item.productUid; }
    bool isAllowed() const { return true; }
    bool isFinished() const { return false; }
    bool isSelected() const { return inputDetails.quantity != 0; }
    bool isFullySelected() const { return inputDetails.quantity == item.quantity; }
    bool operator==(const ProductPrintActionItem &) const = default;
};

struct LabelPrintUpdate {
    qint64 quantity = 0;
};

struct ProductLabelPrintState : GlobalItemsActionDialogState<ProductPrintActionItem> {
    QList<LabelMetadata> availableLabels = {};
    QList<LabelMetadata> selectableLabels = {};
    QList<wire::LabelSizeENUM> selectableLabelSizes = {};
    std::optional<LabelMetadata> selectedLabel = {};
    std::optional<wire::LabelSizeENUM> selectedLabelSize = {};
    QList<BasicPrinter> devicePrinters = {};
    std::optional<BasicPrinter> selectedDevicePrinter = {};
    std::optional<QString> activeDadorurUridezazorUid = {};
    AsyncState<> printLabelsState = {};

    ProductLabelPrintState() { hideFinishedItems = true; }
    bool operator==(const ProductLabelPrintState &) const = default;

    bool isDevicePrinterMode() const
    {
        return (!activeDadorurUridezazorUid || activeDadorurUridezazorUid->isEmpty())
            && !devicePrinters.isEmpty();
    }
    bool isPrintInProgress() const { return printLabelsState.isInProgress(); }
    bool hasOutput() const
    {
        return (activeDadorurUridezazorUid && !activeDadorurUridezazorUid->isEmpty())
            || selectedDevicePrinter.has_value();
    }
    qint64 totalQuantityToPrint() const;
    QSet<QString> productUids() const;
};

namespace label_rules {
// One row per distinct product, in the order of first appearance, with the
// summed quantity and the first entry's name and SKU.
QList<LabelPrintProduct> merged(const QList<LabelPrintProduct> &products);
// The distinct sizes in the enum's order.
QList<wire::LabelSizeENUM> selectableSizes(const QList<LabelMetadata> &labels);
// The templates of a size, by their display text.
QList<LabelMetadata> selectableLabels(const QList<LabelMetadata> &labels, wire::LabelSizeENUM size);
// The size a store-device printer starts with.
wire::LabelSizeENUM defaultSize(std::optional<wire::LabelENUM> defaultTemplate,
    wire::LabelSizeENUM loadedSize, const QList<wire::LabelSizeENUM> &selectable);
// The size a printer's "DEFAULT_LABEL_SIZE" names, else the first selectable one.
wire::LabelSizeENUM printerSize(
    const Printer &printer, const QList<wire::LabelSizeENUM> &selectable);
} // namespace label_rules

class ProductLabelPrintCubit final : public GlobalItemsActionDialogCubit<ProductPrintActionItem,
                                         LabelPrintUpdate, ProductLabelPrintState> {
    Q_OBJECT
public:
    // Starts loading at once.
    ProductLabelPrintCubit(LabelPrintRepositories repositories,
        std::optional<QList<LabelPrintProduct>> products,
        std::optional<QList<QString>> productUids = std::nullopt, QObject *parent = nullptr);

    QCoro::Task<> onInit() override;
    QCoro::Task<> onSubmitted() override;
    QCoro::Task<std::optional<ProductPrintActionItem>> updateItem(
        ProductPrintActionItem row, LabelPrintUpdate update) override;
    LabelPrintUpdate getToggleOnUpdate(const ProductPrintActionItem &row) const override
    {
        return { row.item.quantity };
    }
    LabelPrintUpdate toggleOffUpdate() const override { return { 0 }; }

    QCoro::Task<> onDevicePrinterChanged(std::optional<BasicPrinter> printer);
    void onSizeChanged(wire::LabelSizeENUM size);
    void onLabelChanged(std::optional<LabelMetadata> label);
    void onItemChanged(const QString &productUid, LabelPrintUpdate update);
    void onProductsAdded(const QList<StoreProduct> &products);
    QCoro::Task<> onPrintLabelsForProduct(ProductPrintActionItem row);

private:
    QCoro::Task<> loadLabelsAndOutput();
    QCoro::Task<QList<LabelPrintProduct>> initialProducts();
    QCoro::Task<> print(QList<ProductPrintActionItem> rows);
    // The state with the print result left as it is (other changes end it).
    ProductLabelPrintState edited() const;

    LabelPrintRepositories m_repositories;
    std::optional<QList<LabelPrintProduct>> m_products;
    std::optional<QList<QString>> m_productUids;
    // By hand: no progress shows, and a failed read keeps the printer chosen.
    int m_printerGeneration = 0;
};
