#pragma once
// Picking one of a purchase order's confirmed deliveries, or starting a new
// receipt: a tile per delivery (created when and by whom, its reference and
// dates) and a last tile for a new one. Esc closes without a choice.

#include "data/models/purchasing/receivement_model.h"
#include "ui/dialogs/global_dialog.h"

#include <QCoroTask>

#include <optional>

class GlobalListTileWidget;

struct PurchaseOrderReceivementListDialogResult {
    std::optional<Receivement> receivement = {};
    bool isNew = false;
};

class PurchaseOrderReceivementListDialog final : public GlobalDialog {
    Q_OBJECT
public:
    PurchaseOrderReceivementListDialog(
        QList<Receivement> receivements, ReceivementModeENUM mode, QWidget *parent = nullptr);

    static QCoro::Task<std::optional<PurchaseOrderReceivementListDialogResult>> open(
        QWidget *context, QList<Receivement> receivements, ReceivementModeENUM mode);

    QList<GlobalListTileWidget *> tiles() const { return m_tiles; }

private:
    QList<GlobalListTileWidget *> m_tiles;
};
