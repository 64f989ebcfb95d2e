#pragma once
// The card of one service order: a full-screen dialog with the order's
// details on the left (collapsed to a strip below 1800 logical pixels, the
// layout following the window live), title, description and history in the
// middle, status and assignee on the right. Every request to close it
// opens the exit dialog (save and close, change status, download or print
// the report); it closes by itself after a delete and once the order has
// reached a completing status. While no order could be read it shows the
// failure with a retry, and Esc closes it.
//
//   const auto result = co_await ServiceOrderOpenDialog::open(this, screens, uid, storeUid);
//   if (result && result->refresh) reload();

#include "features/paging/list_search_page_layout.h"
#include "features/service/service_order_open/service_order_open_focus.h"
#include "features/service/service_screens.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>

#include <optional>

class QLabel;
class QStackedWidget;
class QHBoxLayout;
class ServiceOrderOpenCubit;
class ServiceOrderNoteFormWidget;
struct Order;
struct ServiceOrderOpenState;
class DropdownWithSaveCore;
class GlobalButtonBody;

enum class ServiceOrderActionENUM { saveAndClose, changeStatus, downloadPdf, printPdf, delete_ };
QString label(ServiceOrderActionENUM action);

class ServiceOrderOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    static constexpr int kCompactBelowWidth = 1800;

    ServiceOrderOpenDialog(
        ServiceScreens screens, QString serviceOrderUid, QString storeUid, QWidget *parent);
    ~ServiceOrderOpenDialog() override;

    static QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> open(
        QWidget *context, ServiceScreens screens, QString serviceOrderUid, QString storeUid);

    ServiceOrderOpenCubit *cubit() const { return m_cubit; }
    const ServiceOrderOpenFocus &focus() const { return m_focus; }
    QWidget *leftSection() const { return m_left; }
    DropdownWithSaveCore *statusControl() const { return m_status; }
    DropdownWithSaveCore *assigneeControl() const { return m_assignee; }

    // The exit dialog and what its choice does.
    QCoro::Task<> openServiceOrderExitDialog();
    // The delete confirmation, then the delete.
    QCoro::Task<> onOpenDeleteServiceOrderDialog();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildRightSection();
    void render();
    void renderLeft();
    void renderStatus();
    void renderAssignee();
    void onTransition(const ServiceOrderOpenState &previous, const ServiceOrderOpenState &current);
    void closeAndRefresh();
    // Closes the card and opens the order at the till.
    void openSalesOrder(const Order &order);

    ServiceScreens m_screens;
    ServiceOrderOpenCubit *m_cubit;
    ServiceOrderOpenFocus m_focus;
    QLabel *m_number = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_errorPage = nullptr;
    QHBoxLayout *m_row = nullptr;
    QWidget *m_left = nullptr;
    std::optional<bool> m_leftCompact;
    QWidget *m_texts = nullptr;
    QWidget *m_actions = nullptr;
    DropdownWithSaveCore *m_status = nullptr;
    QWidget *m_statusHolder = nullptr;
    std::optional<QString> m_statusKey;
    DropdownWithSaveCore *m_assignee = nullptr;
    QWidget *m_assigneeHolder = nullptr;
    std::optional<QString> m_assigneeKey;
    GlobalButtonBody *m_assignToMe = nullptr;
    bool m_assigneePending = false;
    bool m_overlayShown = false;
    // Shown while open: the card is active again as soon as it hides,
    // before the flow that opened it has gone on.
    QPointer<QWidget> m_exitDialog;
    QPointer<ServiceOrderNoteFormWidget> m_noteForm;
};
