#pragma once
// A short list of actions as tiles (icon and label), the first focused;
// Up and Down move, Enter or a click chooses and closes the dialog with
// that action's index; Esc, F1 or a click outside closes it with none. The
// service order's exit dialog and its customer options use it.

#include "ui/dialogs/global_dialog.h"
#include "ui/icons/kit_icons.h"

#include <QList>

struct ActionTile {
    QString label = {};
    KitIcon icon = KitIcon::edit;
    bool destructive = false;
};

class ActionTilesDialog final : public GlobalDialog {
    Q_OBJECT
public:
    ActionTilesDialog(const QString &title, std::optional<QString> subtitle,
        const QList<ActionTile> &tiles, QWidget *parent);

    QList<QWidget *> tiles() const { return m_tiles; }

    // The chosen tile's index, none when closed otherwise.
    static QCoro::Task<std::optional<int>> open(
        QWidget *context, QString title, std::optional<QString> subtitle, QList<ActionTile> tiles);

private:
    QList<QWidget *> m_tiles;
};
