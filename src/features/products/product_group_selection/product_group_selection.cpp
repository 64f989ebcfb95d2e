/*
 * Shows a flat list of product groups as a tree with tick boxes and a search, and returns the
 * chosen nodes. The state answers questions about the tree by scanning the list for parent uids;
 * the cubit changes selection, expansion and search by emitting a changed copy of the state; the
 * view rebuilds its rows on each emission, and the rows call back into the cubit. While the user
 * works, selectedGroups holds ticked parents and children side by side. On confirming,
 * selectedGroupNodes() reduces them so that a wholly chosen group stands for everything below it.
 */
#include "features/products/product_group_selection/product_group_selection.h"

#include "data/support/search/search_debounce.h"
#include "features/paging/global_list_item.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Empty for a root and also for a group whose parent is not in the list, so callers cannot tell
// the two apart from the result.
std::optional<ProductGroup> ProductGroupSelectionState::getParent(const ProductGroup &group) const
{
    if (!group.hasParent())
        return std::nullopt;
    for (const ProductGroup &g : groups) {
        if (g.productGroupUid == group.parentUid)
            return g;
    }
    return std::nullopt;
}

// Direct children in list order. hasParent() is asked first so that a root's parentUid is not
// compared at all.
QList<ProductGroup> ProductGroupSelectionState::getChildren(const ProductGroup &group) const
{
    QList<ProductGroup> out;
    for (const ProductGroup &g : groups) {
        if (g.hasParent() && g.parentUid == group.productGroupUid)
            out << g;
    }
    return out;
}

// If A holds B and C, B holds D and C holds E, the result is B, C, D, E. The group itself is not
// part of it, because its uid is in the seen set from the start. Every visited group scans the
// whole list for its children, so the cost grows with subtree size times list size.
QList<ProductGroup> ProductGroupSelectionState::getAllDescendants(const ProductGroup &group) const
{
    QList<ProductGroup> out;
    // Children first, then each child's descendants in turn; a cycle in
    // broken data ends at a group already seen.
    QSet<QString> seen { group.productGroupUid };
    // A std::function because the lambda has to call itself by name; it captures itself by
    // reference and is used only inside this method.
    std::function<void(const ProductGroup &)> walk = [&](const ProductGroup &g) {
        const QList<ProductGroup> children = getChildren(g);
        QList<ProductGroup> fresh;
        for (const ProductGroup &c : children) {
            if (seen.contains(c.productGroupUid))
                continue;
            seen.insert(c.productGroupUid);
            fresh << c;
        }
        // The new children go in as a block before the walk goes deeper, which puts siblings ahead
        // of their own children.
        out << fresh;
        for (const ProductGroup &c : fresh)
            walk(c);
    };
    walk(group);
    return out;
}

// A group counts as full when everything below it is ticked, whether or not it is ticked itself.
// With G over A and B, ticking A and B is enough. For a leaf the test over no descendants is true,
// so its own tick decides; the isEmpty() check keeps an unticked leaf from counting as full.
bool ProductGroupSelectionState::isFullySelected(const ProductGroup &group) const
{
    const QList<ProductGroup> descendants = getAllDescendants(group);
    const bool all = std::all_of(descendants.cbegin(), descendants.cend(),
        [this](const ProductGroup &d) { return isSelected(d); });
    if (isSelected(group))
        return all;
    return !descendants.isEmpty() && all;
}

// Covers two cases: a ticked group with something unticked below it, and an unticked group with
// some but not all of its descendants ticked. With G over A and B, ticking A alone makes G
// partial, and so does ticking G and A. It cannot be true together with isFullySelected(), and for
// a leaf it is false.
bool ProductGroupSelectionState::isPartiallySelected(const ProductGroup &group) const
{
    const QList<ProductGroup> descendants = getAllDescendants(group);
    if (isSelected(group))
        return std::any_of(descendants.cbegin(), descendants.cend(),
            [this](const ProductGroup &d) { return !isSelected(d); });
    if (isFullySelected(group))
        return false;
    return std::any_of(descendants.cbegin(), descendants.cend(),
        [this](const ProductGroup &d) { return isSelected(d); });
}

QList<ProductGroup> ProductGroupSelectionState::visibleRootGroups() const
{
    QList<ProductGroup> out;
    for (const ProductGroup &g : groups) {
        if (g.hasParent())
            continue;
        // searchMatchingUids holds the ancestors of the hits as well, so a root stays when the hit
        // lies deeper in its tree.
        if (isSearching() && !searchMatchingUids.contains(g.productGroupUid))
            continue;
        out << g;
    }
    return out;
}

// During a search, siblings of a hit that do not match are left out. If "Red wine" under "Drinks"
// is the hit, "Drinks" is shown and its child "Beer" is not. Children of a hit are filtered in the
// same way.
QList<ProductGroup> ProductGroupSelectionState::getVisibleChildren(const ProductGroup &group) const
{
    QList<ProductGroup> out;
    for (const ProductGroup &c : getChildren(group)) {
        if (isSearching() && !searchMatchingUids.contains(c.productGroupUid))
            continue;
        out << c;
    }
    return out;
}

QList<ProductGroup> ProductGroupSelectionState::selectedGroupNodes() const
{
    // A group whose descendants are all chosen is shown ticked; it is chosen
    // too, even when only its descendants were handed in.
    QList<ProductGroup> chosen = selectedGroups;
    for (const ProductGroup &g : groups) {
        if (!isSelected(g) && isFullySelected(g))
            chosen << g;
    }
    // Tells whether a group can stand for its whole subtree. A group that is ticked while
    // something below it is not cannot.
    const auto chosenWhole = [&](const ProductGroup &g) {
        if (chosen.contains(g))
            return isSelected(g) ? isFullySelected(g) : true;
        return isFullySelected(g);
    };
    QList<ProductGroup> out;
    for (const ProductGroup &g : chosen) {
        const auto parent = getParent(g);
        // Looking at the direct parent is enough: if a group further up is whole, everything below
        // it is ticked, and so the parent is whole too.
        if (parent && chosenWhole(*parent))
            continue;
        // A partly ticked group is dropped and its ticked children speak for it. With G over A and
        // B, ticks on G and A give A alone; ticks on G, A and B give G alone.
        if (!chosenWhole(g) && hasChildren(g))
            continue;
        out << g;
    }
    return out;
}

ProductGroupSelectionCubit::ProductGroupSelectionCubit(
    QList<ProductGroup> groups, const QList<QString> &selectedUids, QObject *parent)
    : Cubit(ProductGroupSelectionState {}, parent)
{
    for (const ProductGroup &g : groups)
        m_byUid.insert(g.productGroupUid, g); // the later group wins
    ProductGroupSelectionState s;
    s.groups = groups;
    // The selection follows the order of the groups, not that of selectedUids, and uids without a
    // group are dropped.
    for (const ProductGroup &g : groups) {
        if (selectedUids.contains(g.productGroupUid))
            s.selectedGroups << g;
    }
    // onInit() reads the groups and the selection from state(), so they have to be emitted first.
    emitState(std::move(s));
    onInit();
}

// The pointer leads into m_byUid and is good as long as the map is not changed; the constructor
// fills it. Null when the uid is unknown.
const ProductGroup *ProductGroupSelectionCubit::byUid(const QString &uid) const
{
    const auto found = m_byUid.constFind(uid);
    return found == m_byUid.constEnd() ? nullptr : &*found;
}

// Nearest parent first, up to the root. toggleSelection() depends on this order. The seen set ends
// the climb when parents form a cycle.
QList<ProductGroup> ProductGroupSelectionCubit::ancestorsOf(const ProductGroup &group) const
{
    QList<ProductGroup> out;
    auto parent = state().getParent(group);
    QSet<QString> seen { group.productGroupUid };
    while (parent && !seen.contains(parent->productGroupUid)) {
        seen.insert(parent->productGroupUid);
        out << *parent;
        parent = state().getParent(*parent);
    }
    return out;
}

// Completes the selection handed in. If just "Drinks" is given and "Beer" and "Wine" lie below it,
// all three end up ticked. The ancestors of the given groups are expanded so that those groups can
// be seen; the groups themselves are opened only if they are ancestors of another one. Without a
// selection the state stays as it is.
void ProductGroupSelectionCubit::onInit()
{
    const auto &s = state();
    if (s.selectedGroups.isEmpty())
        return;
    QList<QString> expanded;
    QList<ProductGroup> selection;
    for (const ProductGroup &g : s.selectedGroups) {
        for (const ProductGroup &a : ancestorsOf(g)) {
            if (!expanded.contains(a.productGroupUid))
                expanded << a.productGroupUid;
        }
    }
    const auto add = [&selection](const ProductGroup &g) {
        if (!selection.contains(g))
            selection << g;
    };
    for (const ProductGroup &g : s.selectedGroups)
        add(g);
    for (const ProductGroup &g : s.selectedGroups) {
        for (const ProductGroup &d : s.getAllDescendants(g))
            add(d);
    }
    // The copy is changed and emitted in place of the live state; s refers to that live state and
    // is not used after the emission.
    auto next = s;
    next.selectedGroups = selection;
    next.expandedGroups = expanded;
    emitState(std::move(next));
}

// A group with nothing ticked gets its whole subtree ticked; one that is partly or fully ticked is
// cleared. With G over A and B and only A ticked, toggling G clears A rather than adding B.
void ProductGroupSelectionCubit::toggleSelection(const ProductGroup &group)
{
    const auto &s = state();
    QList<ProductGroup> copy = s.selectedGroups;
    const QList<ProductGroup> subtree = QList<ProductGroup> { group } + s.getAllDescendants(group);
    if (!s.isFullySelected(group) && !s.isPartiallySelected(group)) {
        for (const ProductGroup &g : subtree) {
            if (!copy.contains(g))
                copy << g;
        }
        // Ancestors are completed from the bottom up, against the changed copy. Take R over G over
        // A and B, with A ticked: ticking B completes G, and then R, which needs G among its
        // ticked descendants. From the top down, R would be tested before G was added and would
        // stay unticked.
        for (const ProductGroup &a : ancestorsOf(group)) {
            const auto descendants = s.getAllDescendants(a);
            const bool all = std::all_of(descendants.cbegin(), descendants.cend(),
                [&copy](const ProductGroup &d) { return copy.contains(d); });
            if (all && !copy.contains(a))
                copy << a;
        }
    } else {
        for (const ProductGroup &g : subtree)
            copy.removeAll(g);
        // An ancestor keeps its tick as long as something below it is ticked and is then shown as
        // partial. It loses the tick with its last ticked descendant. Bottom up matters here too,
        // because a parent that still held its tick would keep the one above it ticked.
        for (const ProductGroup &a : ancestorsOf(group)) {
            if (!copy.contains(a))
                continue;
            const auto descendants = s.getAllDescendants(a);
            const bool any = std::any_of(descendants.cbegin(), descendants.cend(),
                [&copy](const ProductGroup &d) { return copy.contains(d); });
            if (!any)
                copy.removeAll(a);
        }
    }
    auto next = s;
    next.selectedGroups = copy;
    emitState(std::move(next));
}

// During a search this changes the search's own expansion, which is thrown away when the search is
// cleared.
void ProductGroupSelectionCubit::toggleExpansion(const ProductGroup &group)
{
    auto next = state();
    if (next.expandedGroups.contains(group.productGroupUid))
        next.expandedGroups.removeAll(group.productGroupUid);
    else
        next.expandedGroups << group.productGroupUid;
    emitState(std::move(next));
}

void ProductGroupSelectionCubit::onSearchTextChanged(const QString &raw)
{
    const QString text = raw.trimmed();
    auto next = state();
    // Clearing the search brings back the expansion from before it. If no search was active, the
    // current expansion stays.
    if (text.isEmpty()) {
        next.searchText.clear();
        next.searchMatchingUids.clear();
        next.expandedGroups = m_savedExpansion.value_or(next.expandedGroups);
        m_savedExpansion.reset();
        emitState(std::move(next));
        return;
    }
    // Saved once, at the first search text. Saving again at the next keystroke would replace the
    // user's expansion with the one made by the search.
    if (!m_savedExpansion)
        m_savedExpansion = next.expandedGroups;
    const QString needle = text.toLower();
    QSet<QString> matching;
    QList<QString> matches;
    for (const ProductGroup &g : state().groups) {
        if (!g.name.toLower().contains(needle))
            continue;
        matches << g.productGroupUid;
        matching.insert(g.productGroupUid);
        const ProductGroup *walk = &g;
        while (walk->hasParent()) {
            const ProductGroup *parent = byUid(walk->parentUid);
            // Stopping at a known parent is enough: its ancestors were added when it was, either
            // as a hit or on the way up from one. It also ends a cycle.
            if (!parent || matching.contains(parent->productGroupUid))
                break;
            matching.insert(parent->productGroupUid);
            walk = parent;
        }
    }
    // Expansion needs a pass of its own, as matching also holds the hits. Searching "wine" with
    // "Red wine" under "Wine" hits both: "Wine" is already in matching, yet it must be expanded to
    // show "Red wine". A hit with no other hit below it is not expanded.
    QList<QString> expand;
    for (const QString &uid : std::as_const(matches)) {
        const ProductGroup *walk = byUid(uid);
        while (walk && walk->hasParent()) {
            const ProductGroup *parent = byUid(walk->parentUid);
            if (!parent || expand.contains(parent->productGroupUid))
                break;
            expand << parent->productGroupUid;
            walk = parent;
        }
    }
    next.searchText = text;
    next.searchMatchingUids = matching;
    next.expandedGroups = expand;
    emitState(std::move(next));
}

ProductGroupSelectionView::ProductGroupSelectionView(ProductGroupSelectionCubit *cubit,
    std::function<void(QList<ProductGroup>)> onSelected, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_onSelected(std::move(onSelected))
    , m_debounce(SearchDebounce::create())
{
    setObjectName(QStringLiteral("productGroupSelectionView"));
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_confirmRow = new QWidget;
    auto *confirmLayout = new QVBoxLayout(m_confirmRow);
    confirmLayout->setContentsMargins(0, 0, 0, 20);
    auto *confirm = GlobalButtonPrimary::submit(
        [this] { m_onSelected(m_cubit->state().selectedGroupNodes()); });
    confirm->setObjectName(QStringLiteral("productGroupSelectionConfirm"));
    confirmLayout->addWidget(confirm, 0, Qt::AlignLeft);
    column->addWidget(m_confirmRow);
    // The search callbacks may run after the view is gone. The delayed one checks again when it
    // runs, since the view can disappear between the keystroke and the delayed call.
    QPointer<ProductGroupSelectionView> self(this);
    m_search = new GlobalTextFieldSearchWidget({ .onCleared =
                                                     [self] {
                                                         if (!self)
                                                             return;
                                                         // A pending search is dropped first; otherwise text
                                                         // typed just before the clearing would be applied
                                                         // after it.
                                                         self->m_debounce->cancel();
                                                         self->m_cubit->onSearchTextChanged({});
                                                     },
        .onChanged =
            [self](const QString &text) {
                if (!self)
                    return;
                self->m_debounce->run([self, text] {
                    if (self)
                        self->m_cubit->onSearchTextChanged(text);
                });
            },
        .autofocus = true,
        .hintText = t().search() });
    m_search->setObjectName(QStringLiteral("productGroupSearch"));
    column->addWidget(m_search);
    column->addSpacing(16);
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(t().productGroups());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_tree = new QWidget;
    m_treeLayout = new QVBoxLayout(m_tree);
    m_treeLayout->setContentsMargins(0, 0, 0, 0);
    m_treeLayout->setSpacing(2);
    scroll->setWidget(m_tree);
    column->addWidget(scroll, 1);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The shortcut hands over the same reduced selection as the button, worked out at the moment
    // of confirming.
    outer->addWidget(new GlobalFormShortcuts(
        inner, { .onSubmit = [this] { m_onSelected(m_cubit->state().selectedGroupNodes()); } }));
    connect(m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    // The cubit emitted its first state in its own constructor, before this view was connected, so
    // that state is drawn here.
    render();
}

ProductGroupSelectionView::~ProductGroupSelectionView()
{
    m_debounce->cancel();
}

// Adds the group's row and, if it is expanded, its visible children below it, one level deeper.
// The rows of all depths go into the same layout; the nesting is seen only in the left margin, 20
// per level, so depth 2 starts at 40.
void ProductGroupSelectionView::addRows(QVBoxLayout *into, const ProductGroup &group, int depth)
{
    const auto &s = m_cubit->state();
    GlobalListItem::Args args;
    auto *body = new ListBodyColumns;
    body->add(kitText(group.name, TextStyleRole::bodyMedium, {}, 1), { .flex = 1 });
    args.body = body;
    args.selectable = true;
    args.selection = s.isPartiallySelected(group)
        ? Qt::PartiallyChecked
        : (s.isFullySelected(group) ? Qt::Checked : Qt::Unchecked);
    // A click leads to render(), which discards the very row whose handler is running. The
    // handlers therefore hold guarded pointers and their own copy of the group, and nothing that
    // belongs to the row.
    QPointer<ProductGroupSelectionCubit> cubit(m_cubit);
    QPointer<ProductGroupSelectionView> self(this);
    const QString uid = group.productGroupUid;
    args.onSelect = [cubit, self, group, uid] {
        if (!cubit)
            return;
        // Noted before the toggle, because the redraw it sets off reads m_focusedUid.
        if (self)
            self->m_focusedUid = uid;
        cubit->toggleSelection(group);
    };
    args.onTap = [cubit, self, group, uid] {
        if (!cubit)
            return;
        if (self)
            self->m_focusedUid = uid;
        cubit->toggleExpansion(group);
    };
    if (s.hasChildren(group)) {
        args.expandable = true;
        args.expanded = s.isExpanded(group);
        // Has to come before args is moved into the row below.
        args.onExpandToggle = args.onTap;
    }
    auto *row = new GlobalListItem(std::move(args));
    row->setObjectName(QStringLiteral("productGroupRow"));
    row->setAccessibleName(group.name);
    // Lets render() match a row to m_focusedUid.
    row->setProperty("groupUid", uid);
    auto *holder = new QWidget;
    auto *line = new QVBoxLayout(holder);
    line->setContentsMargins(20 * depth, 0, 0, 0);
    line->addWidget(row);
    into->addWidget(holder);
    if (s.hasChildren(group) && s.isExpanded(group)) {
        for (const ProductGroup &child : s.getVisibleChildren(group))
            addRows(into, child, depth + 1);
    }
}

// Rebuilds the whole tree from the state. Nothing is kept in the rows themselves, so whatever has
// to survive a redraw belongs in the state or in a member of the view.
void ProductGroupSelectionView::render()
{
    const auto &s = m_cubit->state();
    m_confirmRow->setVisible(!s.selectedGroups.isEmpty());
    // Asked before the rows are removed, because hiding the focused row moves the focus elsewhere.
    const bool hadFocus = m_tree->isAncestorOf(QApplication::focusWidget());
    while (QLayoutItem *item = m_treeLayout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Deletion waits for the event loop, since render() can be running inside a handler of
            // this same row. Hiding takes the row off the screen at once. The layout item, which
            // takeAt() hands over to the caller, can be deleted right away.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const ProductGroup &g : s.visibleRootGroups())
        addRows(m_treeLayout, g, 0);
    // The loop above removed the old stretch too, so it is added again; it keeps a short tree at
    // the top.
    m_treeLayout->addStretch(1);
    // If the focus was outside the tree, for example in the search field while typing, it is left
    // where it is.
    if (!hadFocus || m_focusedUid.isEmpty())
        return;
    // The tree is rebuilt on every change: the focus goes back to the row
    // that was worked on.
    for (auto *row : m_tree->findChildren<GlobalListItem *>()) {
        if (row->property("groupUid").toString() == m_focusedUid && !row->isHidden()) {
            row->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

namespace {

class ProductGroupSelectionDialog final : public GlobalDialog {
public:
    ProductGroupSelectionDialog(
        QString title, QList<QString> uids, QList<ProductGroup> groups, QWidget *parent)
        : GlobalDialog({ .title = title, .fullHeight = true, .fullWidth = true }, parent)
    {
        setObjectName(QStringLiteral("productGroupSelectionDialog"));
        setAccessibleName(title);
        // The cubit is a child of the dialog and goes with it; the view merely uses it.
        auto *cubit = new ProductGroupSelectionCubit(std::move(groups), uids, this);
        setContent(new ProductGroupSelectionView(
            cubit, [this](QList<ProductGroup> chosen) { closeWith(std::move(chosen)); }));
    }
};

} // namespace

// No value means that the dialog was closed without confirming, which is different from a
// confirmed empty list.
QCoro::Task<std::optional<QList<ProductGroup>>> openProductGroupSelectionDialog(
    QWidget *context, QString title, QList<QString> selectedUids, QList<ProductGroup> groups)
{
    auto *dialog = new ProductGroupSelectionDialog(
        std::move(title), std::move(selectedUids), std::move(groups), context);
    co_return co_await GlobalDialog::awaitResult<QList<ProductGroup>>(dialog);
}
