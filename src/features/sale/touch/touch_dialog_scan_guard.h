#pragma once
// A scan on the touch till goes to the product search wherever the focus
// is, but not while a dialog of the sale covers the page (a line's price
// and the list of discount reasons after it): there its digits reach a
// control that takes no text, and its Enter would choose for the cashier.
// The guard follows the keys that reach such a control; when they end in
// Enter as a scan does, the Enter goes no further and a message says that
// the code was not added, so that the cashier scans it again once the
// dialog is done. Keys typed by hand, and keys in a text field, pass; but
// the search row of a list opened over such a dialog (the discount
// reasons) takes no code: the scan comes out of it again, the list stays
// as it was, and the same message says so.

#include "ui/fields/scan_refusal.h"
#include "ui/keys/scan_burst.h"

#include <QObject>
#include <QPointer>

class QWidget;

class TouchDialogScanGuard final : public QObject {
public:
    // Watches the keys of the whole application while `page` shows.
    explicit TouchDialogScanGuard(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool coversThePage(const QWidget *focus) const;

    QPointer<QWidget> m_page;
    ScanBurst m_burst;
    ScanRefusal m_listSearch;
};
