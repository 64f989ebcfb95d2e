/*
 * Draws two collapsible filter panels, one for brands and one for the tree of product groups.
 * Header taps and search text go to the panel's cubit, whose stateChanged leads to render; that
 * rebuilds the boxes only when the rows to show have changed. A tap on a box leaves through onTap
 * and changes no choice here: the chosen set comes in through setChosen or setSelected, which
 * update the existing boxes in place. The functions in ProductGroupTree work out marks and search
 * matches from flat lists linked by parentUid.
 */
#include "features/products/search/filters/store_product_filter_panels.h"

#include "data/support/search/search_debounce.h"
#include "features/paging/global_filter_dialog.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"
#include "ui/widgets/kit_icon_button.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

// Brands ---------------------------------------------------------------------------

BrandFilterSearchCubit::BrandFilterSearchCubit(
    QList<Brand> brands, QList<QString> chosenUids, QObject *parent)
    : Cubit(BrandFilterSearchState {}, parent)
    , m_brands(std::move(brands))
    , m_chosen(std::move(chosenUids))
    , m_debounce(SearchDebounce::create())
{
    // Runs last because it reads the brands and the chosen uids stored above.
    onInit();
}

BrandFilterSearchCubit::~BrandFilterSearchCubit() = default;

void BrandFilterSearchCubit::onInit()
{
    // The panel starts open only if a brand is already chosen, so that the choice can be seen.
    emitState({ .allItems = m_brands,
        .filteredItems = m_brands,
        .searchText = {},
        .isExpanded = !m_chosen.isEmpty() });
}

void BrandFilterSearchCubit::onSearchTextChanged(const QString &text)
{
    auto s = state();
    s.searchText = text;
    // The text goes out at once, while the filtered list follows after the debounce. s is copied,
    // not moved, because the branch below still uses it.
    emitState(s);
    if (text.trimmed().isEmpty()) {
        // Without the cancel, a search still waiting would later replace the full list with its
        // old matches.
        m_debounce->cancel();
        s.filteredItems = s.allItems;
        s.searchText.clear();
        emitState(std::move(s));
        return;
    }
    m_debounce->run([this, text] {
        // The state is read afresh because it can change during the wait; emitting the earlier
        // copy would undo an expansion toggled meanwhile.
        auto next = state();
        next.filteredItems.clear();
        const QString needle = text.toLower();
        for (const Brand &b : next.allItems) {
            // Case is ignored and the text may stand anywhere in the name: "AB" finds "Fabric".
            if (b.name.toLower().contains(needle))
                next.filteredItems << b;
        }
        next.searchText = text;
        emitState(std::move(next));
    });
}

void BrandFilterSearchCubit::toggleExpansion()
{
    auto s = state();
    s.isExpanded = !s.isExpanded;
    emitState(std::move(s));
}

void BrandFilterSearchCubit::onClose()
{
    // A search still waiting must not emit once the cubit is closed.
    m_debounce->cancel();
}

// Product groups -------------------------------------------------------------------

ProductGroupFilterSearchCubit::ProductGroupFilterSearchCubit(
    QList<ProductGroup> groups, QList<ProductGroup> selected, QObject *parent)
    : Cubit(ProductGroupFilterSearchState {}, parent)
    , m_groups(std::move(groups))
    , m_selected(std::move(selected))
    , m_debounce(SearchDebounce::create())
{
    onInit();
}

ProductGroupFilterSearchCubit::~ProductGroupFilterSearchCubit() = default;

// m_expanded is the working set and the state holds a copy of it, so callers change m_expanded
// first and then call this.
void ProductGroupFilterSearchCubit::emitExpanded()
{
    auto s = state();
    s.expandedGroups = m_expanded;
    emitState(std::move(s));
}

// Starts collapsed, then opens the panel and the path to each selected group. With C selected
// under B under A, the set becomes the list key, C, B and A. The flag lets this opening happen
// only once.
void ProductGroupFilterSearchCubit::onInit()
{
    emitState({ .allItems = m_groups, .searchText = {}, .expandedGroups = {} });
    if (m_selected.isEmpty() || m_initialExpansionDone)
        return;
    m_expanded.insert(kListExpandedKey);
    for (const ProductGroup &chosen : std::as_const(m_selected)) {
        m_expanded.insert(chosen.productGroupUid);
        QString parent = chosen.parentUid;
        // The bound keeps a cycle in the tree from walking forever.
        for (int steps = 0; !parent.isEmpty() && steps <= m_groups.size(); ++steps) {
            const auto found = std::find_if(m_groups.cbegin(), m_groups.cend(),
                [&parent](const ProductGroup &g) { return g.productGroupUid == parent; });
            // A parent that is not in the list ends the path; what was opened so far stays open.
            if (found == m_groups.cend())
                break;
            m_expanded.insert(found->productGroupUid);
            parent = found->parentUid;
        }
    }
    m_initialExpansionDone = true;
    emitExpanded();
}

// Only the opening of the groups waits for the debounce. The text goes into the state at once, and
// the widget picks the matching rows from it.
void ProductGroupFilterSearchCubit::onSearchTextChanged(const QString &text)
{
    auto s = state();
    s.searchText = text;
    emitState(s);
    if (text.trimmed().isEmpty()) {
        m_debounce->cancel();
        // m_expanded is left alone, so groups opened by a search stay open after the text is
        // cleared.
        s.searchText.clear();
        emitState(std::move(s));
        return;
    }
    m_debounce->run([this] {
        // Every group is opened, so that the whole branch below a match is visible.
        m_expanded.clear();
        m_expanded.insert(kListExpandedKey);
        for (const ProductGroup &g : std::as_const(m_groups))
            m_expanded.insert(g.productGroupUid);
        emitExpanded();
    });
}

void ProductGroupFilterSearchCubit::toggleMainExpansion()
{
    // The panel's own open state sits in the same set as the group uids, so the key must differ
    // from every group's uid.
    toggleExpansion(kListExpandedKey);
}

void ProductGroupFilterSearchCubit::toggleExpansion(const QString &groupUid)
{
    if (m_expanded.contains(groupUid))
        m_expanded.remove(groupUid);
    else
        m_expanded.insert(groupUid);
    emitExpanded();
}

void ProductGroupFilterSearchCubit::onClose()
{
    m_debounce->cancel();
}

namespace ProductGroupTree {

// An empty parentUid gives the roots. The order of the list is kept.
QList<ProductGroup> children(const QList<ProductGroup> &all, const QString &parentUid)
{
    QList<ProductGroup> out;
    for (const ProductGroup &g : all) {
        if (g.parentUid == parentUid)
            out << g;
    }
    return out;
}

namespace {

// What a group reports to its parent: fully means it and everything below it is chosen, anyChosen
// that at least one of these is.
struct Flags {
    bool fully = false;
    bool anyChosen = false;
};

} // namespace

// Maps each parent uid to the positions of its children, with the roots under the empty key. For
// A, then B and C under A, it holds 0 for the empty key and 1, 2 for A. The positions fit only
// this list in this order.
QHash<QString, QList<int>> childIndex(const QList<ProductGroup> &all)
{
    QHash<QString, QList<int>> index;
    for (int i = 0; i < all.size(); ++i)
        index[all.at(i).parentUid] << i;
    return index;
}

// A group is fully marked only if it is chosen itself along with everything below it. If P is
// chosen with child X but not child Y, P is partly, X fully and Y none. If X and Y are chosen but
// P is not, P is still only partly.
QHash<QString, Mark> marksOf(const QList<ProductGroup> &all, const QList<ProductGroup> &selected)
{
    const QHash<QString, QList<int>> kids = childIndex(all);
    QSet<QString> chosen;
    for (const ProductGroup &g : selected)
        chosen.insert(g.productGroupUid);
    // Each group once, children before their parent; a group met again on
    // its own path (a cycle in the backend's tree) adds nothing.
    QHash<QString, Flags> seen;
    QSet<QString> onPath;
    // A lambda cannot name itself, so it receives itself as an argument for the recursion.
    const auto walk = [&](const QString &uid, const auto &self) -> Flags {
        if (const auto it = seen.constFind(uid); it != seen.cend())
            return *it;
        // True leaves the "and" below unchanged and false leaves the "or" unchanged, so the
        // repeated group does not sway the result.
        if (onPath.contains(uid))
            return { true, false };
        onPath.insert(uid);
        const bool own = chosen.contains(uid);
        Flags flags { own, own };
        for (const int k : kids.value(uid)) {
            const Flags child = self(all.at(k).productGroupUid, self);
            flags.fully = flags.fully && child.fully;
            flags.anyChosen = flags.anyChosen || child.anyChosen;
        }
        onPath.remove(uid);
        seen.insert(uid, flags);
        return flags;
    };
    QHash<QString, Mark> marks;
    for (const ProductGroup &g : all) {
        // The walk starts from every group, not just the roots, so one whose parent is not in the
        // list gets a mark too. Results in seen are reused, which keeps the repeated starts cheap.
        const Flags f = walk(g.productGroupUid, walk);
        marks.insert(g.productGroupUid,
            f.fully           ? Mark::fully
                : f.anyChosen ? Mark::partly
                              : Mark::none);
    }
    return marks;
}

namespace {

void collectMatching(const ProductGroup &group, const QList<ProductGroup> &all,
    const QString &needle, QList<ProductGroup> &out, int depth)
{
    // A match ends the descent, because its children are shown beneath it in the tree. Searching
    // "shoe" gives "Shoes" but not its child "Running shoes" as a second row.
    if (group.name.toLower().contains(needle)) {
        out << group;
        return;
    }
    // A path without repeats cannot be longer than the list, so going deeper would mean a loop.
    if (depth > all.size())
        return;
    for (const ProductGroup &child : children(all, group.productGroupUid))
        collectMatching(child, all, needle, out, depth + 1);
}

} // namespace

QList<ProductGroup> matching(const QList<ProductGroup> &all, const QString &searchText)
{
    QList<ProductGroup> out;
    const QString needle = searchText.toLower();
    // The search starts at the roots, so it reaches only groups linked to one of them.
    for (const ProductGroup &root : children(all, QString()))
        collectMatching(root, all, needle, out, 0);
    return out;
}

} // namespace ProductGroupTree

// The panels --------------------------------------------------------------------------

namespace {

// Whenever the field gains the focus its text goes, and the list shows whole.
class ClearOnFocus final : public QObject {
public:
    // The field is the parent and deletes this object, so the panels can create it without keeping
    // a pointer. The filter sits on the inner line edit, where the focus event arrives.
    ClearOnFocus(GlobalTextFieldSearchWidget *field, std::function<void()> cleared)
        : QObject(field)
        , m_field(field)
        , m_cleared(std::move(cleared))
    {
        field->lineEdit()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !m_field->text().isEmpty()) {
            m_field->setText(QString());
            m_cleared();
        }
        // False passes the event on; true would keep the line edit from handling its own focus.
        return false;
    }

private:
    GlobalTextFieldSearchWidget *m_field;
    std::function<void()> m_cleared;
};

QWidget *panelBody(GlobalTextFieldSearchWidget *search, QWidget *content)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 12, 8, 12);
    column->setSpacing(8);
    column->addWidget(search);
    column->addWidget(content);
    return body;
}

// Translates a mark for a tristate box: true is ticked, false is empty, and no value is the state
// in between.
std::optional<bool> checkValue(ProductGroupTree::Mark mark)
{
    switch (mark) {
    case ProductGroupTree::Mark::fully:
        return true;
    case ProductGroupTree::Mark::partly:
        return std::nullopt;
    case ProductGroupTree::Mark::none:
        break;
    }
    return false;
}

} // namespace

BrandFilterDropdownSearchWidget::BrandFilterDropdownSearchWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_cubit(new BrandFilterSearchCubit(m_args.brands, m_args.chosenUids, this))
{
    setObjectName(QStringLiteral("brandFilterPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *cubit = m_cubit;
    m_header = new GlobalFilterListItem({ .title = m_args.title,
        .count = int(m_args.chosenUids.size()),
        .onTap = [cubit] { cubit->toggleExpansion(); } });
    column->addWidget(m_header);
    m_search = new GlobalTextFieldSearchWidget({
        .onCleared = [cubit] { cubit->onSearchTextChanged(QString()); },
        .onChanged = [cubit](const QString &text) { cubit->onSearchTextChanged(text); },
        .hintText = t().storeProductSearchFilterLabelTextSearchBrands(),
    });
    new ClearOnFocus(m_search, [cubit] { cubit->onSearchTextChanged(QString()); });
    m_boxArea = new QWidget;
    new QGridLayout(m_boxArea);
    m_body = panelBody(m_search, m_boxArea);
    column->addWidget(m_body);
    connect(m_cubit, &CubitBase::stateChanged, this, &BrandFilterDropdownSearchWidget::render);
    // The cubit emitted its first state in its constructor, before the connect above, so the first
    // drawing is done by hand. renderBoxes reads m_shown, which must therefore be set first.
    m_shown = m_cubit->state();
    renderBoxes();
    m_body->setVisible(m_shown.isExpanded);
}

// Storing the uids as well as ticking the boxes matters: boxes built by a later search take their
// value from m_args. The count also includes chosen brands that the search hides.
void BrandFilterDropdownSearchWidget::setChosen(const QList<QString> &chosenUids)
{
    m_args.chosenUids = chosenUids;
    m_header->setCount(int(chosenUids.size()));
    for (auto *box : std::as_const(m_boxes))
        box->setValue(chosenUids.contains(box->property("brandUid").toString()));
}

void BrandFilterDropdownSearchWidget::render()
{
    const auto &s = m_cubit->state();
    // A change of text or expansion alone keeps the boxes. On a new list m_shown is set before
    // renderBoxes, which draws from it.
    if (s.filteredItems != m_shown.filteredItems) {
        m_shown = s;
        renderBoxes();
    }
    m_shown = s;
    m_body->setVisible(s.isExpanded);
}

void BrandFilterDropdownSearchWidget::renderBoxes()
{
    auto *grid = static_cast<QGridLayout *>(m_boxArea->layout());
    for (auto *box : std::as_const(m_boxes))
        box->deleteLater();
    m_boxes.clear();
    int index = 0;
    for (const Brand &brand : m_shown.filteredItems) {
        auto onTap = m_args.onTap;
        auto *box = new GlobalCheckboxListTileWidget({ .title = brand.name,
            .value = m_args.chosenUids.contains(brand.brandUid),
            .onChanged =
                [onTap, brand](bool) {
                    if (onTap)
                        onTap(brand);
                },
            .dense = true });
        box->setProperty("brandUid", brand.brandUid);
        // Three boxes to a row: index 4 lands in row 1, column 1.
        grid->addWidget(box, index / 3, index % 3);
        m_boxes << box;
        ++index;
    }
}

ProductGroupFilterWidget::ProductGroupFilterWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
    , m_cubit(new ProductGroupFilterSearchCubit(m_args.groups, m_args.selected, this))
{
    setObjectName(QStringLiteral("productGroupFilterPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *cubit = m_cubit;
    m_header = new GlobalFilterListItem({ .title = m_args.title,
        .count = int(m_args.selected.size()),
        .onTap = [cubit] { cubit->toggleMainExpansion(); } });
    column->addWidget(m_header);
    m_search = new GlobalTextFieldSearchWidget({
        .onCleared = [cubit] { cubit->onSearchTextChanged(QString()); },
        .onChanged = [cubit](const QString &text) { cubit->onSearchTextChanged(text); },
        .hintText = t().storeProductSearchFilterLabelTextSearchProductGroups(),
    });
    new ClearOnFocus(m_search, [cubit] { cubit->onSearchTextChanged(QString()); });
    auto *treeArea = new QWidget;
    m_treeSlot = new QVBoxLayout(treeArea);
    m_treeSlot->setContentsMargins(0, 0, 0, 0);
    m_body = panelBody(m_search, treeArea);
    column->addWidget(m_body);
    connect(m_cubit, &CubitBase::stateChanged, this, &ProductGroupFilterWidget::render);
    // m_renderedOnce is still false, so this first call builds the tree in any case.
    render();
}

void ProductGroupFilterWidget::setSelected(const QList<ProductGroup> &selected)
{
    m_args.selected = selected;
    m_header->setCount(int(selected.size()));
    // One changed group can alter the marks of all its ancestors, so every mark is worked out
    // again.
    refreshMarks();
}

void ProductGroupFilterWidget::render()
{
    const auto &s = m_cubit->state();
    // Trimmed texts are compared, so a space typed after "ab" does not rebuild the tree.
    const bool structure = !m_renderedOnce || s.expandedGroups != m_shown.expandedGroups
        || s.searchText.trimmed() != m_shown.searchText.trimmed();
    m_shown = s;
    m_renderedOnce = true;
    m_body->setVisible(s.expandedGroups.contains(ProductGroupFilterSearchCubit::kListExpandedKey));
    if (structure)
        renderTree();
}

void ProductGroupFilterWidget::refreshMarks()
{
    m_marks = ProductGroupTree::marksOf(m_args.groups, m_args.selected);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setValue(checkValue(m_marks.value(it.key(), ProductGroupTree::Mark::none)));
}

void ProductGroupFilterWidget::renderTree()
{
    // Keep the focus on the group it was on when the tree is laid out anew.
    QString focusedUid;
    // Must come before m_boxes is cleared, since the focused group is found through its box.
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (it.value()->tile()->hasFocus())
            focusedUid = it.key();
    }
    if (m_tree)
        m_tree->deleteLater();
    m_boxes.clear();
    // Built once and then reused. It stores positions, so m_args.groups must keep its content and
    // order.
    if (m_childIndex.isEmpty() && !m_args.groups.isEmpty())
        m_childIndex = ProductGroupTree::childIndex(m_args.groups);
    m_marks = ProductGroupTree::marksOf(m_args.groups, m_args.selected);
    m_tree = new QWidget;
    auto *column = new QVBoxLayout(m_tree);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    addLevel(column, QString(), 0);
    m_treeSlot->addWidget(m_tree);
    // If the focused group is no longer shown, value gives null and the focus is not set.
    if (auto *box = m_boxes.value(focusedUid))
        box->tile()->setFocus();
}

QList<ProductGroup> ProductGroupFilterWidget::childrenAt(const QString &parentUid) const
{
    QList<ProductGroup> out;
    for (const int i : m_childIndex.value(parentUid))
        out << m_args.groups.at(i);
    return out;
}

// Adds one row per group and calls itself for the open ones. With a search text the top level
// holds the matches instead of the roots; deeper levels always hold the plain children. The depth
// limit ends the recursion if the parent links form a loop.
void ProductGroupFilterWidget::addLevel(QVBoxLayout *into, const QString &parentUid, int depth)
{
    if (depth > m_args.groups.size())
        return;
    const QString text = m_shown.searchText;
    const QList<ProductGroup> rows = depth == 0 && !text.trimmed().isEmpty()
        ? ProductGroupTree::matching(m_args.groups, text)
        : childrenAt(parentUid);
    for (const ProductGroup &group : rows) {
        auto *line = new QWidget;
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        auto onTap = m_args.onTap;
        auto *box = new GlobalCheckboxListTileWidget({ .title = group.name,
            .value = checkValue(m_marks.value(group.productGroupUid, ProductGroupTree::Mark::none)),
            .onChanged =
                [onTap, group](bool) {
                    if (onTap)
                        onTap(group);
                },
            .tristate = true,
            .dense = true });
        // Registered by uid so that refreshMarks can update the box in place and renderTree can
        // find the focused one.
        m_boxes.insert(group.productGroupUid, box);
        row->addWidget(box, 1);
        const bool hasChildren = m_childIndex.contains(group.productGroupUid);
        const bool open = m_shown.expandedGroups.contains(group.productGroupUid);
        if (hasChildren) {
            auto *cubit = m_cubit;
            const QString uid = group.productGroupUid;
            auto *expand = new KitIconButton(open ? KitIcon::expandLess : KitIcon::expandMore, 24,
                true, [cubit, uid] { cubit->toggleExpansion(uid); });
            // Without focus of its own, the button leaves it on the checkbox, where renderTree
            // looks for it before rebuilding.
            expand->setFocusPolicy(Qt::NoFocus);
            expand->setAccessibleName(group.name);
            row->addWidget(expand);
        }
        into->addWidget(line);
        // Children of a closed group are not built at all, so m_boxes holds only the rows now laid
        // out.
        if (hasChildren && open) {
            auto *nested = new QVBoxLayout;
            nested->setContentsMargins(8, 0, 0, 0);
            nested->setSpacing(0);
            into->addLayout(nested);
            addLevel(nested, group.productGroupUid, depth + 1);
        }
    }
}
