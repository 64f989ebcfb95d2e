#include "features/paging/filter_sections.h"

#include "features/paging/global_filter_dialog.h"
#include "l10n/localizations.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"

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

bool ExpansionListFilterItem::isAllTicked() const
{
    return m_args.allOverride.value_or(m_args.count == 0);
}

QStringList ExpansionListFilterItem::keysForAll() const
{
    if (isAllTicked() && m_args.defaultChoice)
        return { m_args.defaultChoice->key };
    return {};
}

void ExpansionListFilterItem::rebuild()
{
    delete m_panel;
    m_boxes.clear();
    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(8, 0, 8, 8);
    m_all = new GlobalCheckboxWidget(
        { .label = t().all(), .value = isAllTicked(), .onChanged = [this](bool) {
             if (m_args.onAll)
                 m_args.onAll(keysForAll());
         } });
    bodyColumn->addWidget(m_all);
    for (const auto &choice : std::as_const(m_args.choices)) {
        auto *box = new GlobalCheckboxWidget({ .label = choice.label,
            .value = m_args.isSelected && m_args.isSelected(choice),
            .onChanged = [this, choice](bool) {
                if (m_args.onToggle)
                    m_args.onToggle(choice);
            } });
        // Under a ticked "All" the choices are drawn dimmed.
        if (isAllTicked())
            box->setProperty("dimmed", true);
        m_boxes << box;
        bodyColumn->addWidget(box);
    }
    QList<GlobalExpansionPanel> panels;
    panels << GlobalExpansionPanel { [this](QWidget *icon, std::function<void()> toggle,
                                         bool) -> QWidget * {
                                        m_header = new GlobalFilterListItem({ .title = m_args.title,
                                            .count = m_args.count,
                                            .autofocus = m_args.autofocus,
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
    m_panel = new GlobalExpansionPanelList(panels, [this](int, bool expanded) {
        m_expanded = !expanded;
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
    });
    m_column->addWidget(m_panel);
}

namespace FilterSectionRules {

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
            const bool aDefault = a.isLocal && a.warehouseUid == defaultUid;
            const bool bDefault = b.isLocal && b.warehouseUid == defaultUid;
            if (aDefault != bDefault)
                return aDefault;
            return a.warehouseName < b.warehouseName;
        });
    return entries;
}

} // namespace FilterSectionRules
