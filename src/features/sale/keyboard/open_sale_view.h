#pragma once
// The content of the sale dialog, drawn from the sale state in one render:
// the customer section, the order type and number, the return and
// VAT-free marks and the order table; around it the order shortcuts of the sale.

#include "features/sale/sale_cubit/sale_state.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"

#include <QWidget>

#include <functional>

class CustomerLoyaltyPointsWidget;
class CustomerSectionWidget;
class OrderNoteSectionWidget;
class OrderTableHeaderWidget;
class OrderTableInputRowWidget;
class OrderTableRowsWidget;
class QLabel;
class SelectedOrderItemsActions;
class SaleCubit;
class SaleCubitListener;
class SettlementSectionWidget;

class OpenSaleView : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> exit = {}; // Esc
    };
    OpenSaleView(SaleCubit &sale, Actions actions, QWidget *parent = nullptr);

    void render(const SaleState &state);
    QLabel *orderLabel() const { return m_orderLabel; }
    // Before an order is open: the hint that makes the next one VAT free,
    // or (once chosen) the chip with its close; on a VAT-free order the
    // chip alone.
    QWidget *vatFreeHint() const { return m_vatFreeHint; }
    QWidget *vatFreeChip() const { return m_vatFreeChip; }
    QWidget *vatFreeChipRemovable() const { return m_vatFreeChipRemovable; }
    OrderTableRowsWidget *rows() const { return m_rows; }
    OrderTableHeaderWidget *header() const { return m_header; }
    OrderTableInputRowWidget *inputRow() const { return m_inputRow; }
    SaleCubitListener *listener() const { return m_listener; }
    OrderNoteSectionWidget *notes() const { return m_notes; }
    // The selected customer's internal note; hidden without one.
    QWidget *customerNote() const { return m_customerNote; }
    SettlementSectionWidget *settlement() const { return m_settlement; }
    CustomerSectionWidget *customerSection() const { return m_customer; }
    CustomerLoyaltyPointsWidget *loyaltyPoints() const { return m_loyalty; }
    // Shown while lines are marked.
    SelectedOrderItemsActions *selectedActions() const { return m_selectedActions; }
    // The order keys, for the dialog to ask when nothing inside has the focus.
    KeyHandler orderKeys() const;

private:
    void bindOrderShortcuts();
    void renderCustomerNote(const QString &note);

    SaleCubit &m_sale;
    Actions m_actions;
    QLabel *m_orderLabel = nullptr;
    QLabel *m_returnChip = nullptr;
    QWidget *m_vatFreeHint = nullptr;
    QWidget *m_vatFreeChip = nullptr;
    QWidget *m_vatFreeChipRemovable = nullptr;
    OrderTableHeaderWidget *m_header = nullptr;
    OrderTableRowsWidget *m_rows = nullptr;
    OrderTableInputRowWidget *m_inputRow = nullptr;
    OrderNoteSectionWidget *m_notes = nullptr;
    QWidget *m_customerNote = nullptr;
    QString m_customerNoteText;
    SettlementSectionWidget *m_settlement = nullptr;
    SaleCubitListener *m_listener = nullptr;
    CustomerSectionWidget *m_customer = nullptr;
    CustomerLoyaltyPointsWidget *m_loyalty = nullptr;
    SelectedOrderItemsActions *m_selectedActions = nullptr;
    ShortcutBindings m_bindings;
};
