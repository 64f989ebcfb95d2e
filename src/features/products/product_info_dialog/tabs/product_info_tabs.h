#pragma once
// The views of the product card's tabs, each made for the card's state
// holder when the tab set is made.

#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/products/product_links.h"
#include "ui/keys/shortcuts.h"

#include <QString>
#include <QWidget>

#include <functional>

class GlobalTextFieldSearchWidget;
class ProductInfoCubit;
class ProductMediaGalleryWidget;
class ProductPackageSlotsView;
struct ProductGtin;
struct WarehouseSerialNumbers;

namespace ProductInfoTabs {

// The GTINs joined by ", ", the primary ones first.
QString gtinText(const QList<ProductGtin> &gtins);
// Hundredths to whole units, toward zero.
QString wholeUnits(qint64 hundredths);
// A subsidy's amount of hundredths, written as the amounts beside it are.
QString subsidyAmountText(qint64 hundredths);

QWidget *overview(ProductInfoCubit *cubit, ProductInfoDialog *card);
QWidget *description(ProductInfoCubit *cubit);
QWidget *properties(ProductInfoCubit *cubit);
QWidget *subsidies(ProductInfoCubit *cubit);
QWidget *stock(ProductInfoCubit *cubit);
QWidget *linkedProducts(
    ProductInfoCubit *cubit, ProductLinkTypeENUM linkType, ProductInfoDialogOptions options);

} // namespace ProductInfoTabs

// The cost price: hidden behind "Press to reveal" with the C key's hint,
// shown while revealed; a press on it reveals it until released.
class CostPriceWidget final : public QWidget {
    Q_OBJECT
public:
    // Held down, it shows the cost price: the card's key handler takes it
    // and the hint shows it, from this one entry.
    static constexpr ShortcutConfig revealKey = ShortcutsHelper::custom(Qt::Key_C, false);

    CostPriceWidget(QString formatted, bool revealed, std::function<void(bool)> onPress,
        QWidget *parent = nullptr);
    void setRevealed(bool revealed);
    bool isRevealed() const { return m_revealed; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_formatted;
    bool m_revealed;
    std::function<void(bool)> m_onPress;
    QWidget *m_hidden;
    QWidget *m_shown;
};

class ProductInfoMediaTabWidget final : public QWidget {
    Q_OBJECT
public:
    ProductInfoMediaTabWidget(
        ProductInfoCubit *cubit, std::function<void()> onRefocusTabBar, QWidget *parent = nullptr);
    ProductMediaGalleryWidget *gallery() const { return m_gallery; }

private:
    ProductMediaGalleryWidget *m_gallery = nullptr;
};

class ProductInfoPackageComponentsTabView final : public QWidget {
    Q_OBJECT
public:
    ProductInfoPackageComponentsTabView(ProductInfoCubit *cubit, ProductRepositories repositories,
        std::function<void()> onRefocusTabBar, QWidget *parent = nullptr);
    ProductPackageSlotsView *slotsView() const { return m_view; }

private:
    ProductPackageSlotsView *m_view = nullptr;
};

// The serial numbers per warehouse of the user's store, searched here.
class ProductInfoSerialNumbersTabView final : public QWidget {
    Q_OBJECT
public:
    ProductInfoSerialNumbersTabView(
        ProductInfoCubit *cubit, std::function<void()> onRefocusTabBar, QWidget *parent = nullptr);

    struct Section {
        QString warehouseName;
        QStringList serialNumbers;
        bool operator==(const Section &) const = default;
    };
    // The warehouses with a number holding the text (any case), in order.
    static QList<Section> sections(const QList<WarehouseSerialNumbers> &all, const QString &search);
    GlobalTextFieldSearchWidget *searchField() const { return m_search; }
    void focusSearch();

private:
    void render();
    void renderList();

    ProductInfoCubit *m_cubit;
    std::function<void()> m_onRefocusTabBar;
    QString m_searchText;
    QWidget *m_body = nullptr;
    QWidget *m_list = nullptr;
    GlobalTextFieldSearchWidget *m_search = nullptr;
};

// The purchase-order and reservation tabs: the embedded search another
// feature installs, or the "not in this version" text until it does.
class ProductInfoEmbeddedSearchTabView final : public QWidget {
    Q_OBJECT
public:
    ProductInfoEmbeddedSearchTabView(const ProductLinks::EmbeddedSearch &search,
        const StoreProduct &product, std::function<void()> onRefocusTabBar,
        std::function<void()> onChanged, QWidget *parent = nullptr);

private:
    bool m_embedded = false;
};
