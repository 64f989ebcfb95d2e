#pragma once
// The action row of the purchase order dialog: the note, freight,
// delivery confirmation and reservations buttons, the more menu with the
// order's less frequent operations, and the primary action at the far end
// (Continue or Receive, by status and receipts). The row rebuilds itself
// from the state holder; the more menu's entries follow the state each
// time it opens.

#include <QPointer>
#include <QWidget>

#include <functional>

class GlobalButtonBody;
class GlobalButtonOptions;
class PurchaseOrderOpenCubit;
class QHBoxLayout;
struct GlobalButtonOptionsItem;

class GeneralPurchaseOrderActionsWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        // After goods were received, when the user chose to close: the
        // dialog closes and asks its opener to refresh.
        std::function<void()> onCloseDialog = {};
        // The finished body has no add-product button: the note button
        // takes the first focus there.
        bool noteTakesFocus = false;
        // The active body leads with "Add products".
        bool withAddProducts = false;
    };

    GeneralPurchaseOrderActionsWidget(
        PurchaseOrderOpenCubit *cubit, Args args, QWidget *parent = nullptr);

    PurchaseOrderOpenCubit *cubit() const { return m_cubit; }
    const Args &args() const { return m_args; }
    // The more menu's entries as the state stands now.
    QList<GlobalButtonOptionsItem> moreItems();
    void runPrimaryAction();
    void openSendToEmail();

private:
    struct Shape;
    void render();

    PurchaseOrderOpenCubit *m_cubit;
    Args m_args;
    QHBoxLayout *m_row;
    QString m_builtKey;
    QPointer<GlobalButtonOptions> m_more;
};
