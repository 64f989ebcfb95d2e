#pragma once
// The discount dialog of the open order: the order's lines on the left,
// where the cashier selects those that allow a discount, chooses its kind,
// types a value, picks a reason and confirms or removes; campaign codes on
// the right. Every order read back is handed to the sale at once, and the
// dialog closes after a confirmation or removal that went through.
//
//   co_await SaleDiscountDialog::open(this, sale, orders, line);

#include "data/models/orders/order_item_model.h"
#include "features/sale/dialogs/discount/discount_cubit.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <memory>
#include <optional>

class DropdownButtonCore;
class GlobalAmountTextFieldWidget;
class GlobalButtonBody;
class GlobalListHeaderWidget;
class GlobalListItem;
class GlobalTextFieldWidget;
class OrderRepository;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class SaleCubit;

class SaleDiscountDialog : public GlobalDialog {
    Q_OBJECT
public:
    // A line that allows no discount opens the dialog as without a line.
    SaleDiscountDialog(SaleCubit &sale, OrderRepository &orders, std::optional<OrderItem> orderItem,
        QWidget *parent = nullptr);
    ~SaleDiscountDialog() override;

    // Completes when the dialog has closed; nothing without an open order.
    static QCoro::Task<> open(QPointer<QWidget> context, QPointer<SaleCubit> sale,
        OrderRepository &orders, std::optional<OrderItem> orderItem = std::nullopt);

    DiscountCubit &cubit() const { return *m_cubit; }
    QList<GlobalListItem *> rows() const { return m_rows; }
    GlobalListHeaderWidget *header() const { return m_header; }
    // The selected-lines area and its controls; none while nothing is selected.
    QWidget *actionsArea() const { return m_actions; }
    GlobalAmountTextFieldWidget *discountInput() const { return m_input; }
    GlobalTextFieldWidget *referenceField() const { return m_reference; }
    DropdownButtonCore *reasonDropdown() const { return m_reason; }
    GlobalButtonBody *confirmButton() const { return m_confirm; }
    GlobalButtonBody *removeButton() const { return m_remove; }
    GlobalTextFieldWidget *campaignCodeField() const { return m_code; }
    GlobalButtonBody *activateButton() const { return m_activate; }
    QLabel *rowNewPrice(int row) const;
    QLabel *rowDiscount(int row) const;

    void submit();
    void remove();
    void activateCode();
    void onCloseRequested();

private:
    struct RowParts;
    SaleDiscountDialog(SaleCubit &sale, OrderRepository &orders, std::optional<OrderItem> orderItem,
        QWidget *parent, std::shared_ptr<QPointer<SaleDiscountDialog>> self);

    void buildRows();
    void refreshRows();
    void onRowPressed(int index);
    KeyResult onRowKey(int index, const QKeyEvent &event);
    void syncActions(const DiscountState &previous, const DiscountState &now);
    void buildActions();
    void buildInput();
    void syncReference();
    void chainTabs();
    void buildCodes();
    void render(const DiscountState &previous, const DiscountState &now);
    void focusDiscountInput();
    QWidget *rowsFocusTarget() const;
    bool focusInRows() const;

    QPointer<SaleCubit> m_sale;
    std::unique_ptr<DiscountCubit> m_cubit;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QVBoxLayout *m_leftColumn = nullptr;
    GlobalListHeaderWidget *m_header = nullptr;
    QWidget *m_markAllHint = nullptr;
    QList<GlobalListItem *> m_rows;
    QList<RowParts> m_parts;
    QWidget *m_actions = nullptr;
    QVBoxLayout *m_inputSlot = nullptr;
    QVBoxLayout *m_referenceSlot = nullptr;
    DropdownButtonCore *m_type = nullptr;
    GlobalAmountTextFieldWidget *m_input = nullptr;
    GlobalTextFieldWidget *m_reference = nullptr;
    DropdownButtonCore *m_reason = nullptr;
    GlobalButtonBody *m_confirm = nullptr;
    GlobalButtonBody *m_remove = nullptr;
    QLabel *m_packageNotice = nullptr;
    GlobalTextFieldWidget *m_code = nullptr;
    GlobalButtonBody *m_activate = nullptr;
    QWidget *m_codesBox = nullptr;
    QVBoxLayout *m_codesColumn = nullptr;
    QList<GlobalButtonBody *> m_codeRemoves;
};
