/*
 * Builds the warehouse choosers and the request behind the store's warehouse list. The role-based
 * dropdown listens to its cubit and swaps its inner widget when either stock list changes: an
 * empty placeholder until the rows are there, then the filled dropdown from the public factory
 * function. The product dialog keeps the chosen uid itself and hands it back through the dialog's
 * awaited result.
 */
#include "features/shared/warehouses/warehouse_dropdowns.h"

#include "data/repository/warehouse_repository.h"
#include "data/support/session/user_manager.h"
#include "data/support/text/text_extensions.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/focus/focus_moves.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString labelFor(const std::optional<QString> &label, bool required)
{
    const QString text = label.value_or(t().selectWarehouse());
    return requiredFieldLabel(text, required).value_or(text);
}

} // namespace

WarehouseDropdown *makeWarehouseWithStockDetailsDropdown(
    WarehouseWithStockDetailsDropdownArgs args, QWidget *parent)
{
    // Copied out of args because the builder below keeps it beyond this call, while args ends with
    // it.
    const std::optional<QString> selected = args.selectedWarehouseUid;
    const bool showStock = args.productUid.has_value();
    // The items are copied, not moved: their count is read again for isSearchable in the second
    // argument, and C++ does not fix which argument is built first. onChanged can be moved, as
    // nothing else reads it.
    auto *dropdown = new WarehouseDropdown(
        {
            .items = args.items,
            .itemLabel =
                [](const WarehouseStockDetails &row) {
                    return selectWarehouseItemLabel(row.warehouseName, row.storeUid, row.storeName);
                },
            .initialValueBuilder = [selected](const QList<WarehouseStockDetails> &all)
                -> std::optional<WarehouseStockDetails> {
                // The first row with the wanted uid wins. Without a wanted uid, or with one that
                // is not among the rows, there is no starting value.
                for (const auto &row : all) {
                    if (selected && row.warehouseUid == *selected)
                        return row;
                }
                return std::nullopt;
            },
            .itemTrailingBuilder = [showStock](const WarehouseStockDetails &row) -> QWidget * {
                if (!showStock)
                    return nullptr;
                auto *stock = new QLabel(inStockText(row.quantityStock));
                stock->setTextFormat(Qt::PlainText);
                setTextStyle(stock, TextStyleRole::bodySmall);
                return stock;
            },
            .onChanged = std::move(args.onChanged),
        },
        {
            .labelText = labelFor(args.label, args.required),
            .searchHintText = t().warehouseSearchHintText(),
            .isSearchable = args.items.size() > 4,
            .isRequired = args.required,
            .variant = args.variant,
        },
        parent);
    dropdown->setAccessibleName(labelFor(args.label, args.required));
    return dropdown;
}

SelectWarehouseWithAccessDropdown::SelectWarehouseWithAccessDropdown(
    WarehouseRepositories repositories, Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_cubit = new SelectWarehouseWithAccessCubit(repositories,
        { .accessRole = m_args.accessRole,
            .productType = m_args.productType,
            .productUid = m_args.productUid,
            .storeUid = m_args.storeUid },
        this);
    // Only a change in one of the two lists swaps the dropdown; other state changes leave the
    // widget in place.
    m_cubit->listen(this, [this](const auto &previous, const auto &current) {
        if (previous.warehouseStockListDeviceStore != current.warehouseStockListDeviceStore
            || previous.warehouseStockListOtherStores != current.warehouseStockListOtherStores)
            rebuild();
    });
    rebuild();
}

void SelectWarehouseWithAccessDropdown::rebuild()
{
    // Read before the old dropdown is hidden, since hiding a widget takes the focus from it.
    const bool hadFocus = m_dropdown && m_dropdown->isAncestorOf(focusWidget());
    if (m_dropdown) {
        // Hidden at once so it takes no room in the layout, but deleted only when control is back
        // in the event loop, so code of the old dropdown still on the call stack can finish.
        m_dropdown->hide();
        m_dropdown->deleteLater();
    }
    const SelectWarehouseWithAccessState &state = m_cubit->state();
    // Only the device store's list decides. If the other stores' rows come later, that change
    // rebuilds once more with the combined rows.
    m_loaded = state.warehouseStockListDeviceStore.isComplete();
    if (m_loaded) {
        m_dropdown = makeWarehouseWithStockDetailsDropdown({
            .required = m_args.required,
            .variant = m_args.variant,
            .items = state.warehouseStockListCombined(),
            .selectedWarehouseUid = m_args.selectedWarehouseUid,
            .productUid = m_args.productUid,
            .onChanged = m_args.onChanged,
            .label = m_args.label,
        });
    } else {
        // A failed load keeps the placeholder: no retry, no error text.
        m_dropdown = new WarehouseDropdown(
            { .itemLabel = [](const WarehouseStockDetails &row) { return row.warehouseName; } },
            { .labelText = labelFor(m_args.label, m_args.required),
                .hintText = t().orderLineSearchHintText(),
                .isRequired = m_args.required,
                .variant = m_args.variant });
        m_dropdown->setAccessibleName(labelFor(m_args.label, m_args.required));
    }
    m_column->addWidget(m_dropdown);
    // The proxy has to follow each swap, so that focus given to this widget reaches the dropdown
    // now shown and not the one waiting for deletion.
    setFocusProxy(m_dropdown);
    if (hadFocus)
        m_dropdown->setFocus(Qt::OtherFocusReason);
}

namespace {

class SelectWarehouseForProductDialog : public GlobalDialog {
public:
    SelectWarehouseForProductDialog(WarehouseRepositories repositories,
        std::optional<QString> initialWarehouseUid, const QString &productUid,
        const QString &storeUid, const QString &submitLabel, QWidget *parent)
        : GlobalDialog(frame(), parent)
        , m_choice(std::move(initialWarehouseUid))
    {
        setObjectName(QStringLiteral("selectWarehouseForProductDialog"));
        auto *form = new QWidget;
        auto *column = new QVBoxLayout(form);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(20);
        auto *dropdown = new FutureWarehouseAccessDropdownWidget(repositories.warehouses,
            repositories.stock,
            { .storeUid = storeUid,
                .autofocus = true,
                .productUid = productUid,
                .role = WarehouseAccessRoleENUM::deliver,
                .selectedUid = m_choice,
                .onChanged = [this](const std::optional<WarehouseAccess> &access) {
                    // An empty selection leaves the last choice standing: going from w1 to w2 to
                    // none still submits w2.
                    if (access)
                        m_choice = access->warehouseUid;
                    // After the menu has handed the focus back to its face.
                    QTimer::singleShot(20, this, [this] {
                        // By now the focus may have gone elsewhere, so it moves on only when it is
                        // still inside this dialog. Passing this as the timer's context drops the
                        // call if the dialog is destroyed first.
                        if (QWidget *from = QApplication::focusWidget(); from && isAncestorOf(from))
                            moveFocusInOrder(from, true);
                    });
                } });
        column->addWidget(dropdown);
        column->addWidget(GlobalButtonPrimary::submit(
            [this] { submit(); }, { .label = submitLabel, .expandWidth = true }));
        setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    }

private:
    static GlobalDialogArgs frame()
    {
        GlobalDialogArgs args;
        args.title = t().selectWarehouse();
        return args;
    }
    // Shared by the button and the form's submit shortcut, so both end the dialog the same way. A
    // starting warehouse counts as a choice and can be confirmed untouched.
    void submit()
    {
        if (m_choice)
            closeWith(*m_choice);
        else
            closeWithoutResult();
    }

    std::optional<QString> m_choice;
};

} // namespace

QCoro::Task<std::optional<QString>> openSelectWarehouseForProductDialog(QWidget *context,
    WarehouseRepositories repositories, std::optional<QString> initialWarehouseUid,
    QString productUid, QString storeUid, QString submitLabel)
{
    auto *dialog = new SelectWarehouseForProductDialog(
        repositories, std::move(initialWarehouseUid), productUid, storeUid, submitLabel, context);
    // The awaited type is the QString that submit passes to closeWith.
    co_return co_await GlobalDialog::awaitResult<QString>(dialog);
}

WarehousePaginationCubit::WarehousePaginationCubit(
    WarehouseRepository &repository, QString storeUid, QObject *parent)
    : PaginationSearchCubit(std::nullopt, parent)
    , m_repository(repository)
    , m_storeUid(std::move(storeUid))
{
}

QCoro::Task<WarehouseListResponse> WarehousePaginationCubit::fetchQuery(
    int pageNumber, std::optional<QString>)
{
    // The tenant and the page size are read at each fetch, while the store is fixed at
    // construction.
    return m_repository.listWarehouses(
        m_storeUid, UserManager::instance().user().tenantUid, pageNumber, state().pageSize);
}
