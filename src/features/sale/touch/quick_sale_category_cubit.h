#pragma once
// The quick-sale tiles of the touch sale: the category on display (its
// child categories and products sorted by name, code unit by code unit),
// loaded from the store's quick-sale root and walked down and back up.
// Only the latest load is applied: a late answer for a category the user
// already left never replaces the one asked for last.

#include "data/models/products/catalogue_reference_model.h"
#include "data/support/async/async_data.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>

class CategoryRepository;

struct QuickSaleCategoryState {
    AsyncData<Category> category = {};

    bool operator==(const QuickSaleCategoryState &) const = default;
};

class QuickSaleCategoryCubit : public Cubit<QuickSaleCategoryState> {
    Q_OBJECT
public:
    // Loads the root at once.
    QuickSaleCategoryCubit(
        CategoryRepository &repository, QString rootCategoryUid, QObject *parent = nullptr);

    const QString &rootCategoryUid() const { return m_root; }

    // The root again (also the retry of a failed load).
    void onInit();
    void onCategorySelected(const ChildCategory &category);
    // The parent of the category on display; nothing at the root.
    void onGoBack();

private:
    QCoro::Task<> getCategory(QString categoryUid);

    CategoryRepository &m_repository;
    QString m_root;
    LatestRequest m_latestLoads;
};
