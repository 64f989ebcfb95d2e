#pragma once
// Where goods are taken from, put into or reserved in: the warehouses the
// user may use in the role, of the given store first and then of other
// stores, with the product's stock and reservations in each, and the choice
// between handing the goods over now and reserving them.
//
//   const auto chosen = co_await SelectWarehouseWithAccessDialog::open(this, repositories, {
//       .accessRole = WarehouseAccessRoleENUM::deliver, .isNow = true,
//       .productType = ProductTypeENUM::stock, .productUid = product.productUid,
//       .storeUid = DeviceManager::instance().storeUid() });
//   if (chosen) ... chosen->warehouse, chosen->isNow

#include "data/models/stock/warehouse_model.h"
#include "features/shared/warehouses/select_warehouse_with_access_cubit.h"
#include "ui/dialogs/global_dialog.h"

class GlobalCheckboxWidget;
class QLabel;
class QVBoxLayout;

struct SelectWarehouseResult {
    // Empty name and uid when the product type needs no warehouse.
    WarehouseInfo warehouse = {};
    bool isNow = false;
    bool operator==(const SelectWarehouseResult &) const = default;
};

struct SelectWarehouseWithAccessDialogArgs {
    bool deliverNowDisabled = false; // the check box cannot be changed
    WarehouseAccessRoleENUM accessRole = WarehouseAccessRoleENUM::deliver;
    bool isNow = false;
    bool isReturn = false;
    std::optional<ProductTypeENUM> productType = {};
    std::optional<QString> productUid = {};
    QString storeUid = {};
    std::optional<QString> subtitleText = {};
    // The warehouse in use now, marked in the list while the role is the
    // one the dialog opened with.
    std::optional<QString> selectedWarehouseUid = {};
};

class SelectWarehouseWithAccessDialog : public GlobalDialog {
    Q_OBJECT
public:
    SelectWarehouseWithAccessDialog(WarehouseRepositories repositories,
        SelectWarehouseWithAccessDialogArgs args, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<SelectWarehouseResult>> open(QWidget *context,
        WarehouseRepositories repositories, SelectWarehouseWithAccessDialogArgs args);

    SelectWarehouseWithAccessCubit *cubit() const { return m_cubit; }

private:
    void render(const SelectWarehouseWithAccessState &state);
    void renderList(const SelectWarehouseWithAccessState &state);
    QWidget *tileFor(const WarehouseStockDetails &row, int position, bool autofocus);
    bool isNoStock() const;

    SelectWarehouseWithAccessDialogArgs m_args;
    SelectWarehouseWithAccessCubit *m_cubit = nullptr;
    GlobalCheckboxWidget *m_now = nullptr;
    QLabel *m_noStockHelper = nullptr;
    QVBoxLayout *m_listColumn = nullptr;
    QWidget *m_listBody = nullptr;
    std::optional<WarehouseStockRows> m_shownDeviceRows;
    std::optional<WarehouseStockRows> m_shownOtherRows;
    bool m_listFocused = false;
};
