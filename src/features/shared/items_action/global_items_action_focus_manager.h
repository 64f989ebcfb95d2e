#pragma once
// Where the keyboard focus is in an items-action dialog, and where it goes
// next: the first unfinished row when the rows appear, down the rows as
// they are marked, into the action section once the last one is.
//
// Rows are rebuilt whenever the state changes, so the manager hands out
// focus nodes that outlive the widgets: each row (and each section) has one
// ItemsActionFocusNode, and the widget built for it attaches itself. A new
// widget attached to a node whose old widget held the focus takes the focus
// over, so a redraw never drops it.

#include "ui/items_action/global_items_action_dialog_cubit.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

class DelayedAction;

class ItemsActionFocusNode : public QObject {
    Q_OBJECT
public:
    explicit ItemsActionFocusNode(const QString &label, QObject *parent = nullptr);

    // The widget that takes the focus for this node from now on.
    void attach(QWidget *widget);
    // The widget no longer stands for this node (it shows another line now).
    void detach(const QWidget *widget);
    QWidget *widget() const { return m_widget; }
    bool hasFocus() const;
    // Focuses the widget, or the next one attached when there is none yet.
    void requestFocus();
    // The same after a delay, so that a section that is about to appear
    // has been built (FocusNodeX.requestFocusDelayed).
    void requestFocusDelayed(int msDelay = 20);

private:
    QPointer<QWidget> m_widget;
    DelayedAction *m_delayedFocus = nullptr;
    bool m_wantsFocus = false;
};

enum class GlobalItemsActionDialogFocusType { itemRowUnselected, itemRowSelected, none };

template <class Row> struct GlobalItemsActionDialogFocusItem {
    GlobalItemsActionDialogFocusType type = GlobalItemsActionDialogFocusType::itemRowUnselected;
    std::optional<Row> item = {};
    bool operator==(const GlobalItemsActionDialogFocusItem &) const = default;
};

// The part that does not depend on the row type: the nodes and the signal.
class GlobalItemsActionDialogFocusManagerBase : public QObject {
    Q_OBJECT
public:
    ~GlobalItemsActionDialogFocusManagerBase() override;

    bool hasRightSideSection() const { return m_hasRightSideSection; }
    ItemsActionFocusNode *hideFinishedFocusNode() const { return m_hideFinished; }
    ItemsActionFocusNode *selectedActionInitialFocusNode() const { return m_selectedAction; }
    ItemsActionFocusNode *rightSideSectionInitialFocusNode() const { return m_rightSide; }

    // The row's node; the uid must be one of the unfinished rows.
    ItemsActionFocusNode *getItemFocusNode(const QString &itemUid) const;
    bool hasItemFocusNode(const QString &itemUid) const;
    // The uids that have a node, in order.
    QStringList itemUids() const;
    bool isAnyItemsFocused() const;
    // Focuses the first row once the rows are drawn (on the next turn of the loop).
    void focusFirstItem();

    virtual void onNoneFocused() = 0;

Q_SIGNALS:
    // The focused row or its kind changed.
    void changed();

protected:
    explicit GlobalItemsActionDialogFocusManagerBase(
        bool hasRightSideSection, QObject *parent = nullptr);

    void initNodes(const QStringList &uids);
    // Drops the nodes of uids that left, appends nodes for new ones, keeps the rest.
    void updateNodes(const QStringList &uids);
    // The next row's node that has a widget (a drawn row), or none at the end.
    ItemsActionFocusNode *nodeAfter(const QString &itemUid) const;
    // The action section's first control, or the right panel's when there is one.
    void focusActionSectionDelayed();

private:
    bool m_hasRightSideSection;
    ItemsActionFocusNode *m_hideFinished = nullptr;
    ItemsActionFocusNode *m_selectedAction = nullptr;
    ItemsActionFocusNode *m_rightSide = nullptr;
    QList<std::pair<QString, ItemsActionFocusNode *>> m_rows; // in the rows' order
    QHash<QString, ItemsActionFocusNode *> m_nodes; // the same, by uid
};

// A dialog subclasses it when it needs more (a quantity field per row, say);
// most take it as it is.
template <class CubitT>
class GlobalItemsActionDialogFocusManager : public GlobalItemsActionDialogFocusManagerBase {
public:
    using Row = typename CubitT::RowType;
    using FocusItem = GlobalItemsActionDialogFocusItem<Row>;

    explicit GlobalItemsActionDialogFocusManager(
        const CubitT *cubit, bool hasRightSideSection = false, QObject *parent = nullptr)
        : GlobalItemsActionDialogFocusManagerBase(hasRightSideSection, parent)
        , m_cubit(cubit)
    {
    }

    const FocusItem &focusedItem() const { return m_focusedItem; }

    void init(const QList<Row> &unfinishedItems)
    {
        m_focusedItem = {};
        initNodes(uidsOf(unfinishedItems));
        focusFirstItem();
    }

    void updateItems(const QList<Row> &unfinishedItems) { updateNodes(uidsOf(unfinishedItems)); }

    void onItemFocused(const Row &row)
    {
        setFocusedItem({ row.isSelected() ? GlobalItemsActionDialogFocusType::itemRowSelected
                                          : GlobalItemsActionDialogFocusType::itemRowUnselected,
            row });
    }

    void onNoneFocused() override { setFocusedItem({ GlobalItemsActionDialogFocusType::none }); }

    // Runs when a row that was not marked is about to be marked: once
    // something is marked already, marking the last selectable row (or one
    // with no row focused) goes on to the action section, unless that row
    // still needs input next to it; otherwise focus moves down a row.
    void onFocusNext()
    {
        const auto &state = m_cubit->state();
        const bool anySelected = state.isAnySelected();
        // The row as it stands now: the focused copy may predate its last change.
        const std::optional<Row> focused
            = m_focusedItem.item ? state.getItem(m_focusedItem.item->itemUid()) : std::nullopt;
        const QList<Row> selectable = state.selectableItems();
        const bool onLast = focused && !selectable.isEmpty()
            && selectable.last().itemUid() == focused->itemUid()
            && !focused->requiresAdditionalInformation();
        if (anySelected && (!focused || onLast)) {
            focusActionSectionDelayed();
            return;
        }
        if (!focused)
            return;
        if (ItemsActionFocusNode *next = nodeAfter(focused->itemUid()))
            next->requestFocus();
    }

private:
    static QStringList uidsOf(const QList<Row> &rows)
    {
        QStringList uids;
        for (const Row &row : rows)
            uids << row.itemUid();
        return uids;
    }

    void setFocusedItem(FocusItem item)
    {
        if (item == m_focusedItem)
            return;
        m_focusedItem = std::move(item);
        Q_EMIT changed();
    }

    const CubitT *m_cubit;
    FocusItem m_focusedItem;
};
