/*
 * Builds the sections of a filter dialog and orders and labels the entries some of them list. The
 * collapsible section makes its whole panel anew when it opens, closes or its "All" tick flips;
 * smaller changes update the existing tiles. A tile's click only runs the owner's action, and the
 * new selection comes back through refresh(). The following sections instead read their value
 * again on each stateChanged of the search.
 */
#include "features/paging/filter_sections.h"

#include "data/support/cubit/cubit.h"
#include "features/paging/global_filter_dialog.h"
#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include <QApplication>
#include <QVBoxLayout>

#include <algorithm>

ExpansionListFilterItem::ExpansionListFilterItem(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// A real change replaces the header and all tiles, so pointers taken from header(), allBox() or
// choiceBoxes() before the call must not be used after it.
void ExpansionListFilterItem::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_animateNext = true;
    rebuild();
}

// An override wins over the count: with count 2 and no override this is false, with an override of
// true it is true despite the 2.
bool ExpansionListFilterItem::isAllTicked() const
{
    return m_args.allOverride.value_or(m_args.count == 0);
}

QStringList ExpansionListFilterItem::keysForAll() const
{
    // Activating a ticked "All" leaves it for the default choice, so that single key is handed
    // over. Otherwise the empty list clears the selection.
    if (isAllTicked() && m_args.defaultChoice)
        return { m_args.defaultChoice->key };
    return {};
}

QWidget *ExpansionListFilterItem::buildBody()
{
    // The old tiles go with the old panel, so their pointers are dropped here. The new list must
    // keep the order of the choices, because refresh() pairs the two by index.
    m_boxes.clear();
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(8, 0, 8, 8);
    bodyColumn->setSpacing(0);
    const QColor transparent(Qt::transparent);
    m_all = new GlobalCheckboxListTileWidget({ .title = t().all(),
        .value = isAllTicked(),
        .onChanged =
            [this](bool) {
                // The tile's new tick is ignored: keysForAll() goes by the count and override last
                // handed in.
                if (m_args.onAll)
                    m_args.onAll(keysForAll());
            },
        .dense = true,
        .tileColor = transparent });
    bodyColumn->addWidget(m_all);
    // Under a ticked "All" the ticked choices are drawn faint: they do not
    // narrow the search.
    std::optional<QColor> fill;
    if (isAllTicked()) {
        QColor faint = themeColors().accent;
        faint.setAlphaF(0.5);
        fill = faint;
    }
    for (const auto &choice : std::as_const(m_args.choices)) {
        auto *box = new GlobalCheckboxListTileWidget({ .title = choice.label,
            .value = m_args.isSelected && m_args.isSelected(choice),
            .onChanged =
                [this, choice](bool) {
                    if (m_args.onToggle)
                        m_args.onToggle(choice);
                },
            .dense = true,
            .tileColor = transparent,
            .fillColor = fill });
        m_boxes << box;
        bodyColumn->addWidget(box);
    }
    return body;
}

void ExpansionListFilterItem::refresh(int count, std::optional<bool> allOverride)
{
    // Read before the new values go in, to detect a flip of "All". Without an override, a count
    // going from 0 to 1 rebuilds the tiles, while 1 to 2 only updates them.
    const bool wasAll = isAllTicked();
    m_args.count = count;
    m_args.allOverride = allOverride;
    if (wasAll != isAllTicked()) {
        // The faint fill of the ticks changes: the tiles are made again,
        // the focus goes back to the tile that had it.
        int focused = -2;
        const QWidget *focus = QApplication::focusWidget();
        // -1 stands for the header, 0 and up for a choice, and -2 for neither.
        if (m_header && m_header == focus)
            focused = -1;
        for (int i = 0; i < m_boxes.size(); ++i) {
            if (m_boxes[i]->isAncestorOf(focus))
                focused = i;
        }
        // Must be read before rebuild(), which hides the focused tile and points m_all at a new
        // one.
        const bool allFocused = m_all && m_all->isAncestorOf(focus);
        rebuild();
        if (allFocused)
            m_all->tile()->setFocus(Qt::OtherFocusReason);
        else if (focused >= 0 && focused < m_boxes.size())
            m_boxes[focused]->tile()->setFocus(Qt::OtherFocusReason);
        else if (focused == -1 && m_header)
            m_header->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (auto *bubbleOwner = qobject_cast<GlobalFilterListItem *>(m_header))
        bubbleOwner->setCount(count);
    m_all->setValue(isAllTicked());
    for (int i = 0; i < m_boxes.size() && i < m_args.choices.size(); ++i)
        m_boxes[i]->setValue(m_args.isSelected && m_args.isSelected(m_args.choices[i]));
}

void ExpansionListFilterItem::rebuild()
{
    // Deleted later: the tile or header whose click asked for this may be
    // handling it still.
    if (m_panel) {
        // Deletion waits for the event loop, so without hiding it the old panel would stand beside
        // the new one until then.
        m_panel->hide();
        m_panel->deleteLater();
    }
    m_header = nullptr;
    QWidget *body = buildBody();
    QList<GlobalExpansionPanel> panels;
    panels << GlobalExpansionPanel { [this](QWidget *icon, std::function<void()> toggle,
                                         bool) -> QWidget * {
                                        // The panel list runs this builder inside its constructor,
                                        // before m_panel is assigned. m_panel is therefore null on
                                        // the first build only, and a later rebuild does not take
                                        // the focus through autofocus.
                                        m_header = new GlobalFilterListItem({ .title = m_args.title,
                                            .count = m_args.count,
                                            .autofocus = m_args.autofocus && !m_panel,
                                            .onNext =
                                                [this] {
                                                    if (auto *next = m_header->nextInFocusChain())
                                                        next->setFocus(Qt::TabFocusReason);
                                                },
                                            .trailing = icon,
                                            .onTap = std::move(toggle) });
                                        return m_header;
                                    },
        body, m_expanded };
    // The list holds one panel, so index 0 animates it and -1 animates none. Clearing the flag
    // keeps a rebuild from refresh() from playing the motion again.
    const int animated = m_animateNext ? 0 : -1;
    m_animateNext = false;
    m_panel = new GlobalExpansionPanelList(
        panels,
        [this](int, bool expanded) {
            // The argument is the state before the toggle, hence the negation.
            m_expanded = !expanded;
            m_animateNext = true;
            // Rebuilt after the key or click that asked for it: the header
            // handling it goes with the old panel.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    rebuild();
                    if (m_header)
                        m_header->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
        },
        nullptr, animated);
    m_column->addWidget(m_panel);
    // Shown now rather than by the layout later, so the focus can go back
    // into it at once.
    if (isVisible())
        m_panel->show();
}

namespace FilterSectionRules {

// An empty preferredUid prefers nothing, not even an entry whose own uid is empty. Upper case
// sorts before lower case, so "Zinc" comes before "apple", and equal names keep their incoming
// order.
QList<NamedEntry> preferredFirstByName(QList<NamedEntry> entries, const QString &preferredUid)
{
    std::stable_sort(
        entries.begin(), entries.end(), [&preferredUid](const NamedEntry &a, const NamedEntry &b) {
            const bool aFirst = !preferredUid.isEmpty() && a.uid == preferredUid;
            const bool bFirst = !preferredUid.isEmpty() && b.uid == preferredUid;
            if (aFirst != bFirst)
                return aFirst;
            return a.name < b.name; // code unit by code unit
        });
    return entries;
}

QString warehouseLabel(bool isLocal, const QString &storeName, const QString &warehouseName)
{
    if (isLocal)
        return warehouseName;
    QString name = warehouseName;
    // The blank is part of the prefix: for the store "North", "North Cellar" becomes "North -
    // Cellar", but "Northgate" stays whole as "North - Northgate".
    const QString prefix = storeName + u' ';
    if (!storeName.isEmpty() && name.startsWith(prefix))
        name = name.mid(prefix.size());
    return storeName + QStringLiteral(" - ") + name;
}

QList<WarehouseEntry> orderWarehouses(QList<WarehouseEntry> entries, const QString &defaultUid)
{
    std::stable_sort(entries.begin(), entries.end(),
        [&defaultUid](const WarehouseEntry &a, const WarehouseEntry &b) {
            if (a.isLocal != b.isLocal)
                return a.isLocal;
            // Only a local warehouse can count as the default, so another store's entry with the
            // same uid is not lifted. With default w2, local w1 "A" and w2 "B" come out as w2, w1,
            // followed by the other stores' entries.
            const bool aDefault = a.isLocal && a.warehouseUid == defaultUid;
            const bool bDefault = b.isLocal && b.warehouseUid == defaultUid;
            if (aDefault != bDefault)
                return aDefault;
            return a.warehouseName < b.warehouseName;
        });
    return entries;
}

} // namespace FilterSectionRules

namespace FilterSections {

// The callback read runs once here and again on each state, so what it captures must outlive the
// tile or the search. The tile is the connection's context, so deleting it ends the updates.
GlobalCheckboxListTileWidget *followingBox(CubitBase *search, const QString &title,
    std::function<bool()> read, std::function<void(bool ticked)> onChanged)
{
    auto *tile = new GlobalCheckboxListTileWidget(
        { .title = title, .value = read(), .onChanged = std::move(onChanged), .dense = true });
    QObject::connect(search, &CubitBase::stateChanged, tile,
        [tile, read = std::move(read)] { tile->setValue(read()); });
    return tile;
}

QWidget *boxGroup(const QString &title, const QString &objectName, QList<QWidget *> boxes)
{
    auto *group = new GlobalFilterCheckboxColumnWidget(title, std::move(boxes));
    group->setObjectName(objectName);
    return group;
}

DateRangeFilterListItem *followingPeriod(CubitBase *search, const QString &objectName,
    DateRangeFilterListItem::Args args, std::function<std::optional<DateRange>()> read)
{
    // Replaces any value the caller put into args, so the section starts from the same source it
    // follows later.
    args.value = read();
    auto *period = new DateRangeFilterListItem(std::move(args));
    period->setObjectName(objectName);
    QObject::connect(search, &CubitBase::stateChanged, period,
        [period, read = std::move(read)] { period->setValue(read()); });
    return period;
}

bool periodMayTakeFirstFocus(bool shown, const std::optional<DateRange> &period)
{
    return shown && !(period && period->isCustom());
}

} // namespace FilterSections
