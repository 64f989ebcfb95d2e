/*
 * Reads the tenant's customer groups page by page and turns the finished list into a multi-select.
 * The constructor starts the read and gives the future builder three ways to fill the space: a
 * loading box, the multi-select or the error panel. The uids selected by the caller are matched
 * against the groups only once these have arrived, so until then dropdown() has nothing to return.
 */
#include "ui/dropdowns/future_customer_group_multiselect_dropdown_widget.h"

#include "api/all_pages.h"
#include "data/repository/customer_group_repository.h"
#include "device/device_manager.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/global_future_drop_down_button_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The tenant uid is taken by value because the coroutine goes on after the caller's expression has
// ended. The repository is only referenced and must outlive the read.
QCoro::Task<CustomerGroupListResponse> loadGroups(
    CustomerGroupRepository &repository, QString tenantUid)
{
    auto fetch = [&repository, tenantUid](int page) {
        return repository.listCustomerGroups(tenantUid, page, 100, QStringLiteral("name"));
    };
    auto keyOf = [](const CustomerGroup &group) { return group.customerGroupUid; };
    auto pages = co_await coreapi::readAllPages<CustomerGroupListResponse>(std::move(fetch), keyOf);
    co_return coreapi::wholeList(std::move(pages));
}

QWidget *errorPanel(const std::exception_ptr &error)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("customerGroupsError"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 8, 0, 8);
    auto *icon = new KitIconWidget(KitIcon::errorOutline, 24);
    icon->setColor(FixedColors::destructiveRed);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    auto *title = new QLabel(t().customerGroupsErrorCouldNotBeLoaded());
    title->setObjectName(QStringLiteral("errorTitle"));
    setTextStyle(title, TextStyleRole::titleSmall);
    auto *subtitle = new QLabel(exceptionMessage(error));
    subtitle->setObjectName(QStringLiteral("errorSubtitle"));
    // The message comes from an exception, so it is shown literally; otherwise QLabel could take
    // markup characters in it for rich text.
    subtitle->setTextFormat(Qt::PlainText);
    subtitle->setWordWrap(true);
    setTextStyle(subtitle, TextStyleRole::bodySmall);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    return panel;
}

} // namespace

FutureCustomerGroupMultiselectDropdownWidget::FutureCustomerGroupMultiselectDropdownWidget(
    CustomerGroupRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The tenant is looked up once, here. Without device information the uid is empty, and the
    // request is still made with it.
    m_builder = new GlobalFutureBuilderWidget<CustomerGroupListResponse>(
        loadGroups(repository,
            DeviceManager::instance().hasDeviceInfo() ? DeviceManager::instance().tenantUid()
                                                      : QString()),
        { .loadingBuilder = [] { return dropdownLoadingBox(); },
            .builder = [args](const CustomerGroupListResponse &answer) -> QWidget * {
                // The selection follows the order of the answer, not of selectedUids, and uids
                // without a group drop out: with groups A, B, C and selected uids C, X, A it
                // becomes A, C.
                QList<CustomerGroup> initial;
                for (const CustomerGroup &group : answer.items) {
                    if (args.selectedUids.contains(group.customerGroupUid))
                        initial << group;
                }
                return new MultiSelectDropdownWidget<CustomerGroup>({ .items = answer.items,
                    .initialSelection = initial,
                    .itemLabel = [](const CustomerGroup &group) { return group.name; },
                    .onChanged = args.onChanged,
                    .searchHintText = t().searchCustomerGroups() });
            },
            .errorBuilder = errorPanel },
        this);
    column->addWidget(m_builder);
}

MultiSelectDropdownWidget<CustomerGroup> *
FutureCustomerGroupMultiselectDropdownWidget::dropdown() const
{
    // The content is a different widget while loading or after a failure; the cast then yields
    // nullptr, so callers must check the result.
    return dynamic_cast<MultiSelectDropdownWidget<CustomerGroup> *>(m_builder->content());
}
