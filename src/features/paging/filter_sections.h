#pragma once
// The ready-made sections of the filter dialogs. A multiple-choice section
// lists its choices as check boxes under an "All" box in one collapsible
// panel whose header shows the title and the active count. The sections own
// no filter value: the feature dialog passes the selection in and gets every
// change through the actions, which update its search at once.
//
// The rules the backed sections apply to their loaded choices are plain
// functions here, so each is proven on its own.

#include "features/paging/date_range_filter_list_item.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CubitBase;
class GlobalCheckboxListTileWidget;
class QVBoxLayout;

struct FilterChoice {
    QString key = {}; // uid
    QString label = {};
};

class ExpansionListFilterItem final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        QString title = {};
        int count = 0;
        QList<FilterChoice> choices = {};
        std::function<bool(const FilterChoice &)> isSelected = {};
        std::function<void(const FilterChoice &)> onToggle = {};
        std::function<void(const QStringList &keys)> onAll = {}; // replaces the selection
        std::optional<FilterChoice> defaultChoice = std::nullopt; // chosen when "All" is left
        std::optional<bool> allOverride = std::nullopt; // decides whether "All" is ticked
    };
    explicit ExpansionListFilterItem(Args args, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    // Opens or closes the section as its header does.
    void setExpanded(bool expanded);
    bool isAllTicked() const;
    GlobalCheckboxListTileWidget *allBox() const { return m_all; }
    QList<GlobalCheckboxListTileWidget *> choiceBoxes() const { return m_boxes; }
    QWidget *header() const { return m_header; }
    // What activating "All" hands the all action.
    QStringList keysForAll() const;
    // The owner's new selection: the count, the override, and the ticks read
    // again through isSelected. The section stays open where it was, and
    // the focus stays on the same tile.
    void refresh(int count, std::optional<bool> allOverride = std::nullopt);

private:
    void rebuild();
    QWidget *buildBody();

    Args m_args;
    bool m_expanded = false;
    bool m_animateNext = false; // the next build opens or closes the body
    QVBoxLayout *m_column;
    QWidget *m_panel = nullptr;
    QWidget *m_header = nullptr;
    GlobalCheckboxListTileWidget *m_all = nullptr;
    QList<GlobalCheckboxListTileWidget *> m_boxes = {};
};

namespace FilterSectionRules {

struct NamedEntry {
    QString uid = {};
    QString name = {};
};

// The preferred entry first (when present), then by name, code unit by code
// unit: the device's store in the store section, the signed-in user in the
// seller section.
QList<NamedEntry> preferredFirstByName(QList<NamedEntry> entries, const QString &preferredUid);

// A warehouse of the device's store by its name; any other as the owning
// store's name, " - " and the warehouse name without a leading copy of the
// store name and a blank.
QString warehouseLabel(bool isLocal, const QString &storeName, const QString &warehouseName);

struct WarehouseEntry {
    QString warehouseUid = {};
    QString warehouseName = {};
    QString storeName = {};
    bool isLocal = false;
};
// The device store's warehouses first, its default warehouse first among
// them, then by warehouse name.
QList<WarehouseEntry> orderWarehouses(QList<WarehouseEntry> entries, const QString &defaultUid);

} // namespace FilterSectionRules

// Sections that follow a search's filter: each reads its value again on
// every state of the search, so a reset or a change made elsewhere in the
// dialog shows at once.
namespace FilterSections {

// A check box over one yes-or-no value of the filter.
GlobalCheckboxListTileWidget *followingBox(CubitBase *search, const QString &title,
    std::function<bool()> read, std::function<void(bool ticked)> onChanged);

// A titled column of check boxes, named for the screen reader's and the
// tests' look-ups.
QWidget *boxGroup(const QString &title, const QString &objectName, QList<QWidget *> boxes);

// The period section over one range of the filter; the arguments' value is
// read through `read`.
DateRangeFilterListItem *followingPeriod(CubitBase *search, const QString &objectName,
    DateRangeFilterListItem::Args args, std::function<std::optional<DateRange>()> read);

// A shown period may take the dialog's first focus unless it is custom (the
// focus would land in its from-date); no period counts as not custom.
bool periodMayTakeFirstFocus(bool shown, const std::optional<DateRange> &period);

} // namespace FilterSections
