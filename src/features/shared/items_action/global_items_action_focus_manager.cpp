/*
 * Lets the keyboard focus outlast the widgets that show it, by aiming it at longer-lived nodes.
 * The manager owns one node per unfinished row, held in an ordered list and in a hash by uid, plus
 * three for the fixed sections. initNodes has to run before any of them is used; updateNodes then
 * follows changes of the rows. A focus request goes straight to the node's widget, or waits in the
 * node until attach supplies one.
 */
#include "features/shared/items_action/global_items_action_focus_manager.h"

#include "data/support/timing/delayed_action.h"
#include "ui/focus/focus_watch.h"

#include <QSet>
#include <QTimer>

ItemsActionFocusNode::ItemsActionFocusNode(const QString &label, QObject *parent)
    : QObject(parent)
{
    setObjectName(label);
}

void ItemsActionFocusNode::attach(QWidget *widget)
{
    if (widget == m_widget)
        return;
    // The old widget is still there while its replacement attaches, so the
    // focus it holds can be handed over before it goes.
    const bool takeOver
        = m_wantsFocus || (m_widget && FocusWatch::holdsFocus(m_widget, FocusWatch::Reach::within));
    // Set before setFocus, which can deliver focus events at once: a handler that asks this node
    // then finds the new widget.
    m_widget = widget;
    if (takeOver && widget) {
        m_wantsFocus = false;
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void ItemsActionFocusNode::detach(const QWidget *widget)
{
    // A late call for a widget that was already replaced here is ignored, so it can't clear its
    // successor.
    if (widget && m_widget == widget)
        m_widget = nullptr;
}

bool ItemsActionFocusNode::hasFocus() const
{
    return m_widget && FocusWatch::holdsFocus(m_widget, FocusWatch::Reach::within);
}

void ItemsActionFocusNode::requestFocus()
{
    // A hidden widget takes the focus when it shows.
    if (m_widget) {
        m_wantsFocus = false;
        m_widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_wantsFocus = true;
}

void ItemsActionFocusNode::requestFocusDelayed(int msDelay)
{
    if (!m_delayedFocus)
        m_delayedFocus = DelayedAction::create(this, QStringLiteral("itemsActionFocusMove"));
    // The widget is looked up when the delay ends; if there is none even then, the request stays
    // pending for attach.
    m_delayedFocus->start(msDelay, [this] { requestFocus(); });
}

GlobalItemsActionDialogFocusManagerBase::GlobalItemsActionDialogFocusManagerBase(
    bool hasRightSideSection, QObject *parent)
    : QObject(parent)
    , m_hasRightSideSection(hasRightSideSection)
{
}

GlobalItemsActionDialogFocusManagerBase::~GlobalItemsActionDialogFocusManagerBase() = default;

void GlobalItemsActionDialogFocusManagerBase::initNodes(const QStringList &uids)
{
    delete m_hideFinished;
    delete m_selectedAction;
    delete m_rightSide;
    m_hideFinished = new ItemsActionFocusNode(QStringLiteral("hide finished"), this);
    m_selectedAction = new ItemsActionFocusNode(QStringLiteral("selected action"), this);
    m_rightSide = new ItemsActionFocusNode(QStringLiteral("right side section"), this);
    for (auto &[uid, node] : m_rows)
        delete node;
    // Both are emptied before updateNodes, which would otherwise find old uids in the hash and
    // keep their deleted nodes.
    m_rows.clear();
    m_nodes.clear();
    updateNodes(uids);
}

void GlobalItemsActionDialogFocusManagerBase::updateNodes(const QStringList &uids)
{
    // By uid in both directions: a receipt of thousands of lines updates
    // its nodes on every change, so no row may search the others.
    const QSet<QString> wanted(uids.cbegin(), uids.cend());
    m_rows.removeIf([this, &wanted](const std::pair<QString, ItemsActionFocusNode *> &row) {
        if (wanted.contains(row.first))
            return false;
        m_nodes.remove(row.first);
        delete row.second;
        return true;
    });
    // Kept rows hold their place and new ones go to the end: A, B, C updated with B, C, D becomes
    // B, C, D. A uid listed twice gets one node, since the hash has it by the second pass.
    for (const QString &uid : uids) {
        if (m_nodes.contains(uid))
            continue;
        auto *node = new ItemsActionFocusNode(uid + QStringLiteral(" item focus"), this);
        m_rows.push_back({ uid, node });
        m_nodes.insert(uid, node);
    }
}

ItemsActionFocusNode *GlobalItemsActionDialogFocusManagerBase::getItemFocusNode(
    const QString &itemUid) const
{
    ItemsActionFocusNode *node = m_nodes.value(itemUid);
    Q_ASSERT_X(node, "getItemFocusNode", "a row without a focus node");
    return node;
}

bool GlobalItemsActionDialogFocusManagerBase::hasItemFocusNode(const QString &itemUid) const
{
    return m_nodes.contains(itemUid);
}

QStringList GlobalItemsActionDialogFocusManagerBase::itemUids() const
{
    QStringList uids;
    for (const auto &[uid, node] : m_rows)
        uids << uid;
    return uids;
}

bool GlobalItemsActionDialogFocusManagerBase::isAnyItemsFocused() const
{
    return std::any_of(
        m_rows.begin(), m_rows.end(), [](const auto &row) { return row.second->hasFocus(); });
}

void GlobalItemsActionDialogFocusManagerBase::focusFirstItem()
{
    if (m_rows.isEmpty())
        return;
    // Guarded, because updateNodes or initNodes may delete the node before the timer fires.
    const QPointer<ItemsActionFocusNode> first = m_rows.first().second;
    QTimer::singleShot(0, this, [this, first] {
        // A row the user reached in the meantime keeps the focus.
        if (first && !isAnyItemsFocused())
            first->requestFocus();
    });
}

ItemsActionFocusNode *GlobalItemsActionDialogFocusManagerBase::nodeAfter(
    const QString &itemUid) const
{
    bool passed = false;
    for (const auto &[uid, node] : m_rows) {
        // Tested before passed is updated, so a row never follows itself. With rows A, B, C and no
        // widget on B, the node after A is C; an unknown uid gives null.
        if (passed && node->widget())
            return node;
        passed = passed || uid == itemUid;
    }
    return nullptr;
}

// A row moves the focus on before it is marked, so the delay leaves time for the mark to bring up
// the section.
void GlobalItemsActionDialogFocusManagerBase::focusActionSectionDelayed()
{
    (m_hasRightSideSection ? m_rightSide : m_selectedAction)->requestFocusDelayed(20);
}
