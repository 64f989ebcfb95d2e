#pragma once
// The customer card: one customer of the register in vertical tabs
// (general, orders, messages, addresses, contacts, departments for a
// company, customer groups, loyalty with the tenant's loyalty points and a
// loyalty id). While it loads only the loading overlay shows; a failed load
// (or a failed reload later) shows a warning with a retry. The card's keys:
// activator+E edits (only when editing is allowed), activator+X deletes,
// activator+N creates on the tab shown; they are silent under the overlay.
//
//   const auto result = co_await CustomerInfoDialog::open(this, screens, customer.customerUid);
//   if (result && result->refreshList) refresh();

#include "features/customers/customer_info_dialog/customer_info_cubit.h"
#include "features/customers/customer_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class GlobalTabViewWidget;
class QLabel;
class QStackedWidget;

enum class CustomerInfoTabENUM {
    general,
    orders,
    messages,
    addresses,
    contacts,
    departments,
    customerGroups,
    loyalty
};

// The tabs a customer shows, in their order: departments only for a
// company (not a contract customer), loyalty only with the tenant's active
// loyalty-points extension and a loyalty id.
QList<CustomerInfoTabENUM> customerInfoTabs(const Customer &customer, bool tenantHasLoyalty);
// "Name", or "Name (a part of Parent)" once the parent's name loaded.
QString customerInfoTitle(const CustomerInfoState &state);

class CustomerInfoDialog final : public GlobalDialog {
    Q_OBJECT
public:
    CustomerInfoDialog(CustomerInfoCubit *cubit, CustomerScreens screens, bool allowEdit,
        QWidget *parent = nullptr);

    // Shows the card for the customer; none when its error view was closed.
    static QCoro::Task<std::optional<CustomerInfoDialogResult>> open(
        QWidget *context, CustomerScreens screens, QString customerUid, bool allowEdit = true);

    // The warning of a failed load; it closes with true when retry was pressed.
    static GlobalDialog *buildErrorDialog(QWidget *context, const QString &message);

    CustomerInfoCubit *cubit() const { return m_cubit; }
    CustomerShortcutsCubit *shortcuts() const { return m_shortcuts; }
    GlobalTabViewWidget *tabView() const { return m_tabs; }
    QList<CustomerInfoTabENUM> tabs() const { return m_shownTabs; }
    CustomerInfoTabENUM currentTab() const;
    QWidget *currentTabView() const;
    // Whether the focus is inside the shown tab's view.
    bool activeTabHasFocus() const;
    void refocusTabBar();
    // What closing the card now hands back.
    CustomerInfoDialogResult result() const;
    // The card closes itself after the customer was deleted.
    void closeAfterDeletion();

private:
    void render();
    void buildTabs();
    bool tenantHasLoyalty() const;
    void showTab(int index);
    QWidget *buildTabView(CustomerInfoTabENUM tab);

    CustomerInfoCubit *m_cubit;
    CustomerShortcutsCubit *m_shortcuts;
    CustomerScreens m_screens;
    bool m_allowEdit;
    QWidget *m_body = nullptr;
    GlobalTabViewWidget *m_tabs = nullptr;
    QList<QWidget *> m_slots;
    QPointer<QWidget> m_view;
    QList<CustomerInfoTabENUM> m_shownTabs;
    QList<std::optional<int>> m_shownCounts;
    QLabel *m_created = nullptr;
    QLabel *m_changed = nullptr;
    int m_index = 0;
};
