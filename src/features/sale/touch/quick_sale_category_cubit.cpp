/*
 * Each way of moving through the categories ends in getCategory, differing only in the uid it
 * passes: the root, a chosen child or the shown category's parent. The position is not stored
 * apart from the state, so going back depends on the category last loaded.
 */
#include "features/sale/touch/quick_sale_category_cubit.h"

#include "data/repository/category_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "device/device_manager.h"

#include <QDebug>
#include <QLoggingCategory>

// Debug messages are off by default, so the one in onGoBack appears only when logging rules enable
// it.
Q_LOGGING_CATEGORY(lcQuickSale, "zadu.features.sale", QtInfoMsg)

QuickSaleCategoryCubit::QuickSaleCategoryCubit(
    CategoryRepository &repository, QString rootCategoryUid, QObject *parent)
    : Cubit(QuickSaleCategoryState {}, parent)
    , m_repository(repository)
    , m_root(std::move(rootCategoryUid))
{
    onInit();
}

void QuickSaleCategoryCubit::onInit()
{
    startFlow(this, getCategory(m_root));
}

void QuickSaleCategoryCubit::onCategorySelected(const ChildCategory &category)
{
    startFlow(this, getCategory(category.categoryUid));
}

void QuickSaleCategoryCubit::onGoBack()
{
    const auto &shown = state().category.data;
    // After a failed or unfinished load there may be no category to take a parent from.
    if (!shown || shown->parentUid.isEmpty()) {
        qCDebug(lcQuickSale) << "No parent category onGoBack";
        return;
    }
    startFlow(this, getCategory(shown->parentUid));
}

QCoro::Task<> QuickSaleCategoryCubit::getCategory(QString categoryUid)
{
    const QString storeUid = DeviceManager::instance().storeUid();
    // The user's tenant comes first; the device's is used only when that is empty.
    QString tenantUid = UserManager::instance().user().tenantUid;
    if (tenantUid.isEmpty())
        tenantUid = DeviceManager::instance().tenantUid();
    auto fetch = [repository = &m_repository, categoryUid, storeUid,
                     tenantUid]() -> QCoro::Task<Category> {
        const Category category
            = co_await repository->getCategory(categoryUid, storeUid, tenantUid);
        co_return Category::sortedByName(category);
    };
    // A newer load started meanwhile: its answer counts, this one is dropped.
    co_await run<AsyncData<Category>>(
        m_latestLoads,
        [](const QuickSaleCategoryState &, AsyncData<Category> category) {
            return QuickSaleCategoryState { .category = std::move(category) };
        },
        std::move(fetch));
}
