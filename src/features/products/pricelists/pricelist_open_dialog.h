#pragma once
// The price list editor: a full-window dialog with the list's name and
// creation time, the actions row (add a product by search or scan, rename,
// delete the list, "Save and close") and the prices table, whose new
// price, from date and time of day are edited in place. Edits stay pending
// until "Save and close" (or the activator with Enter) sends them in one
// batch; closing with changes asks first. Marked rows get one price or one
// from date together (activator+P, activator+D) or are deleted at once
// (activator+X).
//
//   co_await PricelistOpenDialog::open(this, screens, pricelist.pricelistUid);
//   refresh(); // however the editor closed

#include "features/products/pricelists/pricelist_open_cubit.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/widgets/global_button.h"

#include <QCoroTask>
#include <QPointer>
#include <QSet>

#include <functional>

class InfinitePaginationListView;
class PricelistPriceInfinitePaginationCubit;
class PricelistPricesListWidget;

// What the editor needs beyond the price repository: the ways of picking a
// product to add, put in by whoever can reach the product pickers. Each
// completes when its picker closed; an absent one leaves its choice out.
struct PricelistScreens {
    PriceRepository *prices = nullptr;
    std::function<QCoro::Task<>(QWidget *context, PricelistOpenCubit *editor)> addBySearch = {};
    std::function<QCoro::Task<>(QWidget *context, PricelistOpenCubit *editor)> addByScan = {};
};

class PricelistOpenDialog final : public GlobalDialog {
    Q_OBJECT
public:
    // Over a state already at hand (the screens step) no load starts.
    PricelistOpenDialog(PricelistScreens screens, QString pricelistUid,
        std::optional<PricelistOpenState> initialState = std::nullopt, QWidget *parent = nullptr);
    ~PricelistOpenDialog() override;

    static QCoro::Task<> open(QWidget *context, PricelistScreens screens, QString pricelistUid);

    PricelistOpenCubit *cubit() const { return m_cubit; }
    // Valid once the prices table shows.
    PricelistPriceInfinitePaginationCubit *prices() const;
    PricelistPricesListWidget *table() const { return m_table; }
    GlobalButtonBody *saveButton() const { return m_save; }

    // Validates the table's fields, then saves.
    void save();
    // The unsaved-changes guard.
    void requestClose();
    void deletePricelist();

private:
    void render();
    void react();
    QWidget *buildContent();
    QCoro::Task<> runGuard();
    QCoro::Task<> runDeletePricelist();
    QCoro::Task<> runRename();

    PricelistScreens m_screens;
    PricelistOpenCubit *m_cubit;
    QWidget *m_title;
    QPointer<QWidget> m_titleText;
    QString m_shownTitle;
    QWidget *m_shown = nullptr;
    // What the body shows: nothing yet, the working sign, the failure, the content.
    enum class Face { none, loading, failed, shown };
    Face m_face = Face::none;
    QPointer<PricelistPricesListWidget> m_table;
    QPointer<GlobalButtonBody> m_save;
    bool m_asking = false;
};

// The prices table: one row per price with its item code, brand, name and
// group, its preliminary price and the three editable cells.
class PricelistPricesListWidget final : public QWidget {
    Q_OBJECT
public:
    PricelistPricesListWidget(
        PriceRepository &prices, PricelistOpenCubit *editor, QWidget *parent = nullptr);

    PricelistPriceInfinitePaginationCubit *cubit() const { return m_cubit; }
    InfinitePaginationListView *list() const { return m_list; }
    // Every field of the rows shown; false when any shows an error.
    bool validate();
    void setPriceOfMarked();
    void setFromDateOfMarked();
    void deleteMarked();

private:
    void relayoutChangedRows();

    QPointer<PricelistOpenCubit> m_editor;
    PricelistPriceInfinitePaginationCubit *m_cubit = nullptr;
    InfinitePaginationListView *m_list = nullptr;
    // The shown prices with changes, whose rows are of the taller kind.
    QSet<QString> m_changedRows;
    bool m_relayoutAsked = false;
};
