#pragma once
// One order at the bottom of the drill-down: its number (a link to the
// order details), document number and dates, laid out as an invoice when a
// settlement was made by invoice (with the due date of its "DUE_DATE"
// parameter), the customer, and its lines with their figures.

#include "data/models/orders/order_model.h"

#include <QWidget>

#include <functional>
#include <optional>

class GlobalTableView;

// The order counts as an invoice when one of its settlements was invoiced;
// the due date is the last "DUE_DATE" parameter of those that reads as a
// date and time.
bool isInvoiceOrder(const Order &order);
std::optional<QDateTime> invoiceDueDate(const Order &order);

class QuickTotalsOrderDetailsReportWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool focusFirstRow = false;
        Order order = {};
        std::function<void()> onLeaveTableUp = {};
        std::function<void(const Order &)> onOpenOrder = {};
    };
    explicit QuickTotalsOrderDetailsReportWidget(Args args, QWidget *parent = nullptr);

    GlobalTableView *lines() const { return m_lines; }
    void focusFirstRow();

private:
    Args m_args;
    GlobalTableView *m_lines = nullptr;
};
