#pragma once
// Choosing product groups in a tree with three-state boxes, narrowed by a
// name filter. The result is compact: a subtree chosen whole comes back as
// its top group, chosen groups without children one by one.
//
//   const auto groups = co_await openProductGroupSelectionDialog(this, title, uids, all);
//
// Ticking a group ticks its subtree, and each ancestor whose descendants are
// then all ticked; unticking a partly or fully ticked group unticks its
// subtree, and each ancestor left without a ticked descendant. A filter
// saves the expansion when it starts and restores it when it is cleared.

#include "data/models/products/catalogue_reference_model.h"
#include "data/support/cubit/cubit.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class GlobalTextFieldSearchWidget;
class QVBoxLayout;
class SearchDebounce;

struct ProductGroupSelectionState {
    QList<ProductGroup> groups = {};
    QList<ProductGroup> selectedGroups = {};
    QList<QString> expandedGroups = {};
    QString searchText = {};
    QSet<QString> searchMatchingUids = {};

    bool operator==(const ProductGroupSelectionState &) const = default;

    std::optional<ProductGroup> getParent(const ProductGroup &group) const;
    QList<ProductGroup> getChildren(const ProductGroup &group) const;
    QList<ProductGroup> getAllDescendants(const ProductGroup &group) const;
    bool hasChildren(const ProductGroup &group) const { return !getChildren(group).isEmpty(); }
    bool isExpanded(const ProductGroup &group) const
    {
        return expandedGroups.contains(group.productGroupUid);
    }
    bool isSelected(const ProductGroup &group) const { return selectedGroups.contains(group); }
    bool isFullySelected(const ProductGroup &group) const;
    bool isPartiallySelected(const ProductGroup &group) const;
    bool isSearching() const { return !searchText.trimmed().isEmpty(); }
    QList<ProductGroup> visibleRootGroups() const;
    QList<ProductGroup> getVisibleChildren(const ProductGroup &group) const;
    // The chosen groups, compact. A group shown ticked counts as chosen
    // also when only its descendants were handed in.
    QList<ProductGroup> selectedGroupNodes() const;
};

class ProductGroupSelectionCubit final : public Cubit<ProductGroupSelectionState> {
    Q_OBJECT
public:
    ProductGroupSelectionCubit(
        QList<ProductGroup> groups, const QList<QString> &selectedUids, QObject *parent = nullptr);

    void onInit();
    void toggleSelection(const ProductGroup &group);
    void toggleExpansion(const ProductGroup &group);
    void onSearchTextChanged(const QString &text);

private:
    const ProductGroup *byUid(const QString &uid) const;
    QList<ProductGroup> ancestorsOf(const ProductGroup &group) const;

    QHash<QString, ProductGroup> m_byUid;
    std::optional<QList<QString>> m_savedExpansion;
};

class ProductGroupSelectionView final : public QWidget {
    Q_OBJECT
public:
    ProductGroupSelectionView(ProductGroupSelectionCubit *cubit,
        std::function<void(QList<ProductGroup>)> onSelected, QWidget *parent = nullptr);
    ~ProductGroupSelectionView() override;

    GlobalTextFieldSearchWidget *searchField() const { return m_search; }

private:
    void render();
    void addRows(QVBoxLayout *into, const ProductGroup &group, int depth);

    ProductGroupSelectionCubit *m_cubit;
    std::function<void(QList<ProductGroup>)> m_onSelected;
    std::unique_ptr<SearchDebounce> m_debounce;
    QWidget *m_confirmRow = nullptr;
    QWidget *m_tree = nullptr;
    QVBoxLayout *m_treeLayout = nullptr;
    GlobalTextFieldSearchWidget *m_search = nullptr;
    QString m_focusedUid;
};

QCoro::Task<std::optional<QList<ProductGroup>>> openProductGroupSelectionDialog(
    QWidget *context, QString title, QList<QString> selectedUids, QList<ProductGroup> groups);
