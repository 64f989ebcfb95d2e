#pragma once
// The e-invoice part of the order details' actions: the status of the
// order's EHF invoice and its resend. Resending is offered only once a
// status was read: while it loads or could not be read there is nothing to
// resend from.

#include "data/models/settlements/settlement_model.h"
#include "data/support/async/async_data.h"

#include <QWidget>

#include <functional>

class EhfInvoiceSection : public QWidget {
    Q_OBJECT
public:
    EhfInvoiceSection(AsyncData<EhfInvoiceResponse> status, bool sending,
        std::function<void()> onRefresh, std::function<void()> onSend, QWidget *parent = nullptr);
};

// One row: the Sent or Error chip, the status time (and the backend's
// message when not ok) and a refresh button, hidden while sending.
QWidget *ehfStatusWidget(
    const EhfInvoiceResponse &response, std::function<void()> onRefresh, bool sending);
