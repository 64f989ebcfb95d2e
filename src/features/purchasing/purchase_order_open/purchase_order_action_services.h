#pragma once
// What the purchase order's action row reaches outside purchasing: the
// message history and label dialogs (their repositories live with the
// shell), the label printer question and the system print dialog. The
// shell fills the table at start-up; an empty entry leaves its menu entry
// doing nothing (and print labels hidden).

#include "features/purchasing/purchase_order_open/purchase_order_open_state.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>

class QWidget;

struct PurchaseOrderActionServices {
    std::function<QCoro::Task<>(QWidget *context, QString title, QString purchaseOrderUid)>
        openMessageHistory = {};
    std::function<QCoro::Task<>(QWidget *context, QList<PurchaseOrderOpenState::LabelLine> lines)>
        printLabels = {};
    std::function<bool()> hasLabelPrinter = {};
    // The product card of a product found while adding lines.
    std::function<QCoro::Task<>(QWidget *context, QString productUid)> openProductCard = {};
    // True when it printed, false when cancelled.
    std::function<QCoro::Task<bool>(QWidget *context, QByteArray pdf, QString documentName)>
        printPdf = {};
};

PurchaseOrderActionServices &purchaseOrderActionServices();
