#pragma once
// The two small dialogs that ask for one day's report document: the cash
// control of a store, and the Z report of one till of a store. Confirm
// (or the activator with Enter) asks the backend and opens the PDF in the
// viewer over the dialog, which stays open for another store or day.

#include "data/models/parties/tenant_user_model.h"
#include "features/reports/pdf_report_cubits.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

class FutureStoreDropdownWidget;
class FutureTillDropdownWidget;
class GlobalButtonPrimary;
class GlobalDateFieldWidget;
class QVBoxLayout;
class StoreRepository;
class TillRepository;

// What the document dialogs need from the rest of the client.
struct PdfReportDialogContext {
    ReportsRepository &reports;
    StoreRepository &stores;
    TillRepository &tills;
    QString tenantUid;
    QString deviceStoreUid; // preselected until a store is chosen
    std::optional<TenantUser> tenantUser = std::nullopt; // whose store roles the list follows
};

class CashControlReportDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit CashControlReportDialog(PdfReportDialogContext context, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *parent, PdfReportDialogContext context);

    CashControlCubit *cubit() const { return m_cubit; }
    FutureStoreDropdownWidget *storeField() const { return m_store; }
    GlobalDateFieldWidget *dateField() const { return m_date; }
    GlobalButtonPrimary *confirmButton() const { return m_confirm; }

private:
    void submit();
    void render(const CashControlState &previous, const CashControlState &current);

    PdfReportDialogContext m_context;
    CashControlCubit *m_cubit = nullptr;
    FutureStoreDropdownWidget *m_store = nullptr;
    GlobalDateFieldWidget *m_date = nullptr;
    GlobalButtonPrimary *m_confirm = nullptr;
    bool m_focusedConfirm = false;
};

class ZReportDialog : public GlobalDialog {
    Q_OBJECT
public:
    explicit ZReportDialog(PdfReportDialogContext context, QWidget *parent = nullptr);
    static QCoro::Task<> open(QWidget *parent, PdfReportDialogContext context);

    ZReportCubit *cubit() const { return m_cubit; }
    FutureStoreDropdownWidget *storeField() const { return m_store; }
    // Made anew for every store choice.
    FutureTillDropdownWidget *tillField() const { return m_till; }
    GlobalDateFieldWidget *dateField() const { return m_date; }
    GlobalButtonPrimary *confirmButton() const { return m_confirm; }

private:
    void submit();
    void render(const ZReportState &previous, const ZReportState &current);
    void buildTillField(const QString &storeUid);

    PdfReportDialogContext m_context;
    ZReportCubit *m_cubit = nullptr;
    FutureStoreDropdownWidget *m_store = nullptr;
    QVBoxLayout *m_tillBox = nullptr;
    FutureTillDropdownWidget *m_till = nullptr;
    std::optional<QString> m_tillStoreKey; // the store choice the till field was made for
    GlobalDateFieldWidget *m_date = nullptr;
    GlobalButtonPrimary *m_confirm = nullptr;
    bool m_focusedConfirm = false;
};
