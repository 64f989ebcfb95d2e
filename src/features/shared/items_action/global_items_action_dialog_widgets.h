#pragma once
// The parts of the items-action dialog that do not depend on the row type:
// the form state the rows and panels register their checks with, one row,
// the key-hint line under the rows, the action row, and the summary at the
// top with its hide-finished toggle.

#include "l10n/formatting.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class FocusWatch;

class GlobalCheckboxListTileWidget;
class GlobalListItem;
class GlobalShortcutHintTextWidget;
class ItemsActionFocusNode;

// The checks of the dialog's fields, run together on submit: every check
// runs (so every failing field shows its message) and the answer is whether
// all passed; the first failing field takes the keyboard focus. A check
// goes with the widget that registered it.
class GlobalItemsActionDialogFormState {
public:
    // check answers true when the field is valid; it shows its own message.
    void addCheck(QWidget *owner, std::function<bool()> check);
    bool validate();

private:
    struct Check {
        QPointer<QWidget> owner;
        std::function<bool()> check;
    };
    QList<Check> m_checks;
};

// One row: a list row with a mark box, greyed when finished, drawn in the
// mark, warning, alert or highlight colour. Space and the box mark it
// (moving the focus on first when it was not marked); a row that is not
// allowed keeps the box's room empty and ignores them. The row attaches to
// its focus node when it is shown, so its predecessor must still stand then.
class GlobalItemsActionDialogActionItemWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        bool isSelected = false;
        bool isAlert = false;
        bool isAllowed = true;
        bool isFinished = false;
        bool isWarning = false;
        bool isHighlighted = false;
        // The colour of a marked row when it is not the usual mark colour.
        std::optional<QColor> selectedColor = {};
        ItemsActionFocusNode *focusNode = nullptr; // none for a finished row
        std::function<void()> onFocused = {};
        std::function<void()> onFocusNext = {};
        std::function<void()> onSelect = {};
        std::function<void()> onTap = {};
        QWidget *body = nullptr; // taken over
        QString accessibleName = {};
    };

    explicit GlobalItemsActionDialogActionItemWidget(Args args, QWidget *parent = nullptr);
    ~GlobalItemsActionDialogActionItemWidget() override;

    // The object name of the button in a row's body that tells why the row
    // may not be marked; Space and Enter on such a row press it.
    static constexpr const char *kWhyButtonName = "itemsActionWhy";

    GlobalListItem *listItem() const { return m_item; }
    // Space or the box: what marking does.
    void select();
    // Shows another line in place (its body refilled by the owner; the
    // args' body is not taken): false, and nothing changed, where the row
    // is built otherwise for it (allowed, finished, colours, a focus node).
    bool showLine(Args args);
    bool canShowLine(const Args &args) const;

    static QColor alertColor();
    static QColor warningColor();
    static QColor highlightColor();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Args m_args;
    GlobalListItem *m_item = nullptr;
    FocusWatch *m_watch = nullptr;
};

// Under the rows: the mark hint (and the row's own hints) while an allowed
// row has the focus, then always the mark-all hint.
class GlobalItemsActionDialogSelectionShortcutHintsWidget : public QWidget {
    Q_OBJECT
public:
    // focusedRowAllowed: none when no row has the focus.
    GlobalItemsActionDialogSelectionShortcutHintsWidget(std::optional<bool> focusedRowAllowed,
        QList<GlobalShortcutHintTextWidget *> additionalHints = {}, QWidget *parent = nullptr);

    QList<GlobalShortcutHintTextWidget *> hints() const { return m_hints; }

private:
    QList<GlobalShortcutHintTextWidget *> m_hints;
};

// The buttons for the marked rows, centred, in a focus scope. Arrow up
// leaves it towards the rows; focus entering it runs onFocus. The first
// focusable action attaches to the given node unless a button took it.
class GlobalItemsActionDialogSelectedActionsWidget : public QWidget {
    Q_OBJECT
public:
    GlobalItemsActionDialogSelectedActionsWidget(QList<QWidget *> actions,
        std::function<void()> onFocus, ItemsActionFocusNode *initialFocusNode = nullptr,
        QWidget *parent = nullptr);
    ~GlobalItemsActionDialogSelectedActionsWidget() override;

    QList<QWidget *> actions() const { return m_actions; }

private:
    QList<QWidget *> m_actions;
    FocusWatch *m_watch = nullptr;
};

// What the hide-finished toggle of the top row needs.
struct GlobalItemsActionDialogHideFinished {
    // Worded by the number of finished rows: "Hide 3 credited items".
    CountedMessage title = nullptr;
    bool isVisible = false;
    bool value = false;
    int count = 0;
    std::function<void()> onToggle = {};
    ItemsActionFocusNode *focusNode = nullptr;
    std::function<void()> onFocus = {};
};

struct GlobalItemsActionDialogSaleOrderTop {
    std::optional<GlobalItemsActionDialogHideFinished> hideFinished = {};
    std::optional<QString> internalNote = {};
    std::optional<QString> note = {};
    QList<QWidget *> orderSuffixes = {}; // taken over
    QWidget *stateChip = nullptr; // taken over
};
struct GlobalItemsActionDialogPurchaseOrderTop {
    std::optional<QString> information = {};
    std::optional<QString> reference = {};
};

// The summary over the rows: the notes, an information box, the number
// (copied by a click), the party and the reference, the state chip and the
// hide-finished toggle.
class GlobalItemsActionDialogTopWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString numberLabel = {};
        QString number = {};
        std::optional<QString> note = {};
        std::optional<QString> internalNote = {};
        QList<QWidget *> orderSuffixes = {}; // taken over
        QWidget *stateChip = nullptr; // taken over
        std::optional<QString> reference = {};
        std::optional<QString> referenceLabel = {};
        std::optional<QString> partyName = {};
        QString partyLabel = {};
        std::optional<GlobalItemsActionDialogHideFinished> hideFinished = {};
        std::optional<QString> information = {};
    };

    explicit GlobalItemsActionDialogTopWidget(Args args, QWidget *parent = nullptr);

    // "Order" and "Customer".
    static GlobalItemsActionDialogTopWidget *saleOrder(const std::optional<QString> &customerName,
        const QString &orderNumber, GlobalItemsActionDialogSaleOrderTop options = {},
        QWidget *parent = nullptr);

    // "Purchase", "Supplier" and "Supplier reference".
    static GlobalItemsActionDialogTopWidget *purchaseOrder(
        const std::optional<GlobalItemsActionDialogHideFinished> &hideFinished,
        const QString &purchaseOrderNumber, const std::optional<QString> &supplierName,
        GlobalItemsActionDialogPurchaseOrderTop options = {}, QWidget *parent = nullptr);

    GlobalCheckboxListTileWidget *hideFinishedToggle() const { return m_toggle; }

private:
    GlobalCheckboxListTileWidget *m_toggle = nullptr;
};
