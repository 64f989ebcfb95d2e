#pragma once
// The service order dialog's shared focus targets: each section puts its
// widgets here as it builds them, and the arrow keys and the listener move
// the focus between the three columns through it.

#include <QPointer>
#include <QWidget>

struct ServiceOrderOpenFocus {
    QPointer<QWidget> expandDetailsButton;
    QPointer<QWidget> orderItem;
    QPointer<QWidget> customer;
    QPointer<QWidget> middleSection;
    QPointer<QWidget> middleSectionTitle;
    QPointer<QWidget> middleSectionDescription;
    QPointer<QWidget> middleSectionNote;
    QPointer<QWidget> rightSectionChangeStatusDropdown;
    QPointer<QWidget> rightSectionAssignedTo;
    QPointer<QWidget> rightSectionAddSalesProductButton;

    // The note input when there is one, else the middle column itself.
    void focusMiddleSection() const;
    // From the title to the status, from the description to the assignee,
    // from anything else to the add-product button (the status while there
    // is none).
    void focusRightSection() const;
    // Compact: the expand button; else the sales order line when the order
    // has one, else the customer.
    void focusLeftSection(bool isCompactView, bool hasSalesOrderItem) const;
    // The same after a short pause, so a dialog that is closing lets go first.
    void focusMiddleSectionDelayed() const;
};
