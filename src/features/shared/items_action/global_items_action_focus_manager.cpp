#include "features/shared/items_action/global_items_action_focus_manager.h"

#include "data/support/timing/delayed_action.h"
#include "ui/focus/focus_watch.h"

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
    m_widget = widget;
    if (takeOver && widget) {
        m_wantsFocus = false;
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void ItemsActionFocusNode::detach(const QWidget *widget)
{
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
    m_rows.clear();
    updateNodes(uids);
}

void GlobalItemsActionDialogFocusManagerBase::updateNodes(const QStringList &uids)
{
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        if (!uids.contains(m_rows[i].first)) {
            delete m_rows[i].second;
            m_rows.removeAt(i);
        }
    }
    for (const QString &uid : uids) {
        if (!hasItemFocusNode(uid))
            m_rows.push_back(
                { uid, new ItemsActionFocusNode(uid + QStringLiteral(" item focus"), this) });
    }
}

ItemsActionFocusNode *GlobalItemsActionDialogFocusManagerBase::getItemFocusNode(
    const QString &itemUid) const
{
    for (const auto &[uid, node] : m_rows) {
        if (uid == itemUid)
            return node;
    }
    Q_ASSERT_X(false, "getItemFocusNode", "a row without a focus node");
    return nullptr;
}

bool GlobalItemsActionDialogFocusManagerBase::hasItemFocusNode(const QString &itemUid) const
{
    return std::any_of(
        m_rows.begin(), m_rows.end(), [&itemUid](const auto &row) { return row.first == itemUid; });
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
        if (passed && node->widget())
            return node;
        passed = passed || uid == itemUid;
    }
    return nullptr;
}

void GlobalItemsActionDialogFocusManagerBase::focusActionSectionDelayed()
{
    (m_hasRightSideSection ? m_rightSide : m_selectedAction)->requestFocusDelayed(20);
}
