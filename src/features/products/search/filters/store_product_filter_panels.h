#pragma once
// The brand and product-group panels of the store product filter dialog:
// each a header that opens and closes it, a search field that narrows its
// list (brands after the typing pause, at once when emptied; groups open
// every node while searching), and check boxes whose taps go straight to
// the search's filter. The panels' own state holders keep only the search
// text and what is open; what is chosen lives in the filter.

#include "data/models/products/catalogue_reference_model.h"
#include "data/support/cubit/cubit.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class GlobalCheckboxListTileWidget;
class GlobalFilterListItem;
class GlobalTextFieldSearchWidget;
class SearchDebounce;
class QVBoxLayout;

struct BrandFilterSearchState {
    QList<Brand> allItems = {};
    QList<Brand> filteredItems = {};
    QString searchText = {};
    bool isExpanded = false;
    bool operator==(const BrandFilterSearchState &) const = default;
};

class BrandFilterSearchCubit final : public Cubit<BrandFilterSearchState> {
public:
    BrandFilterSearchCubit(
        QList<Brand> brands, QList<QString> chosenUids, QObject *parent = nullptr);
    ~BrandFilterSearchCubit() override;

    void onInit();
    void onSearchTextChanged(const QString &text);
    void toggleExpansion();

protected:
    void onClose() override;

private:
    QList<Brand> m_brands;
    QList<QString> m_chosen;
    std::unique_ptr<SearchDebounce> m_debounce;
};

struct ProductGroupFilterSearchState {
    QList<ProductGroup> allItems = {};
    QString searchText = {};
    QSet<QString> expandedGroups = {};
    bool operator==(const ProductGroupFilterSearchState &) const = default;
};

class ProductGroupFilterSearchCubit final : public Cubit<ProductGroupFilterSearchState> {
public:
    static inline const QString kListExpandedKey = QStringLiteral("productGroupListExpanded");

    ProductGroupFilterSearchCubit(
        QList<ProductGroup> groups, QList<ProductGroup> selected, QObject *parent = nullptr);
    ~ProductGroupFilterSearchCubit() override;

    void onInit();
    void onSearchTextChanged(const QString &text);
    void toggleMainExpansion();
    void toggleExpansion(const QString &groupUid);

protected:
    void onClose() override;

private:
    void emitExpanded();

    QList<ProductGroup> m_groups;
    QList<ProductGroup> m_selected;
    QSet<QString> m_expanded;
    bool m_initialExpansionDone = false;
    std::unique_ptr<SearchDebounce> m_debounce;
};

namespace ProductGroupTree {
enum class Mark { none, partly, fully };
// Every group's mark, by uid, in one walk of the tree.
QHash<QString, Mark> marksOf(const QList<ProductGroup> &all, const QList<ProductGroup> &selected);
// The positions of each parent's children in the list, by the parent's uid
// (the roots under the empty uid).
QHash<QString, QList<int>> childIndex(const QList<ProductGroup> &all);
// The top level while searching: from the roots down, a group whose name
// holds the text stands for itself and its subtree.
QList<ProductGroup> matching(const QList<ProductGroup> &all, const QString &searchText);
QList<ProductGroup> children(const QList<ProductGroup> &all, const QString &parentUid);
} // namespace ProductGroupTree

class BrandFilterDropdownSearchWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<Brand> brands = {};
        QString title = {};
        std::function<void(const Brand &)> onTap = {};
        QList<QString> chosenUids = {};
    };
    explicit BrandFilterDropdownSearchWidget(Args args, QWidget *parent = nullptr);

    BrandFilterSearchCubit *cubit() const { return m_cubit; }
    // The filter changed: the checks and the count follow.
    void setChosen(const QList<QString> &chosenUids);
    QList<GlobalCheckboxListTileWidget *> boxes() const { return m_boxes; }
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }

private:
    void render();
    void renderBoxes();

    Args m_args;
    BrandFilterSearchCubit *m_cubit;
    GlobalFilterListItem *m_header;
    QWidget *m_body;
    GlobalTextFieldSearchWidget *m_search;
    QWidget *m_boxArea;
    QList<GlobalCheckboxListTileWidget *> m_boxes;
    BrandFilterSearchState m_shown;
};

class ProductGroupFilterWidget final : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString title = {};
        QList<ProductGroup> groups = {};
        QList<ProductGroup> selected = {};
        std::function<void(const ProductGroup &)> onTap = {};
    };
    explicit ProductGroupFilterWidget(Args args, QWidget *parent = nullptr);

    ProductGroupFilterSearchCubit *cubit() const { return m_cubit; }
    void setSelected(const QList<ProductGroup> &selected);
    // The check box of a shown group, by its uid.
    GlobalCheckboxListTileWidget *box(const QString &groupUid) const
    {
        return m_boxes.value(groupUid);
    }
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }

private:
    void render();
    void renderTree();
    void refreshMarks();
    void addLevel(QVBoxLayout *into, const QString &parentUid, int depth);
    QList<ProductGroup> childrenAt(const QString &parentUid) const;

    Args m_args;
    ProductGroupFilterSearchCubit *m_cubit;
    GlobalFilterListItem *m_header;
    QWidget *m_body;
    GlobalTextFieldSearchWidget *m_search;
    QWidget *m_tree = nullptr;
    QVBoxLayout *m_treeSlot;
    QHash<QString, GlobalCheckboxListTileWidget *> m_boxes;
    QHash<QString, QList<int>> m_childIndex;
    QHash<QString, ProductGroupTree::Mark> m_marks;
    ProductGroupFilterSearchState m_shown;
    bool m_renderedOnce = false;
};
