#pragma once
// Lines from a spreadsheet: the paste dialog reads the clipboard's plain
// text on Enter and its state holder turns each row (item code, supplier's
// item code, quantity, price, optional delivery date "dd.MM.yyyy") into a
// line, looking each product up by its exact item code in the order's store.
//
// A row that breaks a rule stops the run with its message. A row whose
// product is missing, or is a commission product another supplier
// delivers, is left out and named in one warning when the run ends; when
// every row was left out the dialog stays open with its text. One run at a
// time, for its whole length.

#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"
#include "features/purchasing/purchase_order_open/purchase_order_paste_rows.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>

class GlobalTextFieldWidget;
class ProductRepository;
class SupplierRepository;

// One row as read, before its product is looked up.
struct PastedTableRow {
    int rowNumber = 0;
    QString sku;
    QString supplierSku;
    qint64 quantity = 0;
    qint64 unitPrice = 0;
    std::optional<QDate> expectedDeliveryDate;
    bool operator==(const PastedTableRow &) const = default;
};

struct PastedTableParse {
    QList<PastedTableRow> rows;
    std::optional<QString> error; // the run stops with it
    bool operator==(const PastedTableParse &) const = default;
};

// The rows of a pasted text by the rules above; an empty text gives no rows
// and no error. Only line ends and empty lines around the table are cut:
// never the tabs of a row whose last cells are empty.
PastedTableParse parsePastedTable(const QString &text);

struct MagicPasteState {
    AsyncData<QList<ParsedPurchaseOrderItemTableData>> result = {};
    // The rows left out, named together once the run has ended.
    QStringList warnings = {};
    bool running = false;
    // The look-up's count: rows read of the pasted ones.
    int lookedUp = 0;
    int toLookUp = 0;
    // Asked to stop: the row in flight ends the run, and nothing is added.
    bool stopRequested = false;
    bool stopped = false;
    bool operator==(const MagicPasteState &) const = default;
};

class MagicPasteCubit final : public Cubit<MagicPasteState> {
    Q_OBJECT
public:
    MagicPasteCubit(ProductRepository &products, SupplierRepository &suppliers, QString storeUid,
        QString supplierUid, QString tenantUid, QObject *parent = nullptr);

    // The accepted rows, the last pasted first, when the run completes.
    QCoro::Task<> onDataSubmitted(QString text);
    // Ends the look-up after the row in flight; no row goes onto the order.
    void onStopLookingUp();

private:
    ProductRepository &m_products;
    SupplierRepository &m_suppliers;
    QString m_storeUid;
    QString m_supplierUid;
    QString m_tenantUid;
};

// A window over a long run that counts it and stops it: its text follows
// text() on each state of source, its Stop button and Esc call stop(), the
// button works while stopping(), and it closes itself once running() is
// false. The text is "pastedRowsProgress", the button "pastedRowsStop".
struct RunProgressArgs {
    QString objectName;
    std::function<QString()> text;
    std::function<bool()> running;
    std::function<bool()> stopping;
    std::function<void()> stop;
};
GlobalDialog *runProgressDialog(CubitBase *source, RunProgressArgs args, QWidget *parent);

// A paste whose window goes half way (the sign-out takes every window)
// says how many of its rows were added, as a stop does, over the window
// left once they are gone.
void announcePasteEndedWithItsWindow(int added, int total);

class MagicPasteDialog final : public GlobalDialog {
    Q_OBJECT
public:
    MagicPasteDialog(MagicPasteCubit *cubit, QWidget *parent = nullptr);
    ~MagicPasteDialog() override;
    static QCoro::Task<std::optional<QList<ParsedPurchaseOrderItemTableData>>> open(
        QWidget *context, ProductRepository &products, SupplierRepository &suppliers,
        QString storeUid, QString supplierUid, QString tenantUid);

    MagicPasteCubit *cubit() const { return m_cubit; }
    GlobalTextFieldWidget *field() const { return m_field; }
    // What Enter does: the clipboard's text to the state holder.
    void submitClipboard();
    // The window over the look-up: "n of N" and Stop (object name
    // "pastedRowsLookupDialog").
    GlobalDialog *lookupProgressDialog();

private:
    MagicPasteCubit *m_cubit;
    GlobalTextFieldWidget *m_field;
    QPointer<GlobalDialog> m_lookup;
};
