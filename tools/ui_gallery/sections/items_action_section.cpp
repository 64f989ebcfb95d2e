// The items-action dialog on a small deliver-out member of its family: an
// order with marked, open, delivered and refused lines (the action row
// shows); a purchase order with its information box and a right-hand panel;
// and the loading failure with its retry. The gallery is linked to no
// backend: the rows are the section's own.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/stock_repository.h"
#include "data/repository/warehouse_repository.h"
#include "features/shared/items_action/global_items_action_dialog.h"
#include "l10n/localizations.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Shows the shared items-action dialog with five fixed rows or with a loading failure. A Row joins
// a Line, the goods, with a Choice, the quantity marked on it, and answers the dialog's questions
// about what is open, finished or selected. DemoCubit hands out the rows in onInit and turns an
// Update into a changed Row. The section functions add their own builders to baseArgs(), and
// shown() then creates the dialog and starts the cubit. Quantities are in hundredths, so 100 is
// one piece.
struct Line {
    QString uid;
    QString name;
    qint64 open = 0; // hundredths still to deliver
    qint64 delivered = 0;
    bool allowed = true;
    bool operator==(const Line &) const = default;
};

// The marked quantity, in hundredths like those of Line; 0 means that the row is not selected.
struct Choice {
    qint64 quantity = 0;
    bool operator==(const Choice &) const = default;
};

struct Row : GlobalItemsActionItem<Row, Line, Choice> {
    QString itemUid() const { return item.uid; }
    bool isAllowed() const { return item.allowed; }
    bool isFinished() const { return item.open == 0; }
    bool isSelected() const { return inputDetails.quantity != 0; }
    // On a finished line both sides are 0, so this is true while isSelected() is false. Code that
    // asks for marked rows needs isSelected().
    bool isFullySelected() const { return inputDetails.quantity == item.open; }
    qint64 quantityUnfinished() const { return item.open; }
    bool operator==(const Row &) const = default;
};

// Carries the new quantity itself, which replaces the one in the row's Choice and is not added to
// it.
struct Update {
    qint64 quantity = 0;
};

struct State : GlobalItemsActionDialogState<Row> {
    bool operator==(const State &) const = default;
};

// Shows the rows it is given, or the failure it is given.
class DemoCubit : public GlobalItemsActionDialogCubit<Row, Update, State> {
public:
    // A failure text makes onInit end in the failed state, and then the rows are not used;
    // std::nullopt makes it show them.
    DemoCubit(QList<Row> rows, std::optional<QString> failure)
        : GlobalItemsActionDialogCubit(State {})
        , m_rows(std::move(rows))
        , m_failure(std::move(failure))
    {
    }

    QCoro::Task<> onInit() override
    {
        // Changes a copy and emits it once at the end, so the complete status and the rows arrive
        // together and no state in between says complete without rows.
        State next = state();
        if (m_failure) {
            next.initStatus = AsyncState<>::failed(*m_failure);
        } else {
            next.initStatus = AsyncState<>::complete();
            next.allItems = m_rows;
        }
        emitState(std::move(next));
        co_return;
    }
    // Ends at once: pressing the deliver button leaves the rows as they are.
    QCoro::Task<> onSubmitted() override { co_return; }
    QCoro::Task<std::optional<Row>> updateItem(Row row, Update update) override
    {
        co_return row.copyWith({ update.quantity });
    }
    // Marks all that is open. Row b has 200 open, so its update is 200, and updateItem returns the
    // row with a Choice of 200, for which isFullySelected() is true.
    Update getToggleOnUpdate(const Row &row) const override { return { row.quantityUnfinished() }; }
    Update toggleOffUpdate() const override { return { 0 }; }

private:
    QList<Row> m_rows;
    std::optional<QString> m_failure;
};

using Dialog = GlobalItemsActionDialog<DemoCubit>;
using Rows = GlobalItemsActionDialogRows<DemoCubit>;

struct GalleryRepositories {
    // Comes before the repositories, which are initialised from it in the order of declaration.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    WarehouseRepository warehouses { *clients->coreApi };
    StockRepository stock { *clients->coreApi };
};

WarehouseRepositories itemsActionRepositories()
{
    // Created on the first call and never deleted, so the sections share one set that lasts as
    // long as the process.
    static GalleryRepositories *all = new GalleryRepositories;
    return { all->warehouses, all->stock };
}

// Puts the Line and the Choice into the base part of Row, in that order. The three quantities are
// in hundredths.
Row row(const char *uid, const QString &name, qint64 open, qint64 marked, qint64 delivered = 0,
    bool allowed = true)
{
    return Row { { Line { QString::fromLatin1(uid), name, open, delivered, allowed },
        Choice { marked } } };
}

// Covers the cases a row can be in: a and e are marked in full, b is open and unmarked, c has
// nothing open and 100 delivered, and d is open but not allowed.
QList<Row> demoRows()
{
    return {
        row("a", QStringLiteral("Sykkel Terreng 29\""), 100, 100),
        row("b", QStringLiteral("Hjelm Sport, str. M"), 200, 0),
        row("c", QStringLiteral("Sykkellås med kode"), 0, 0, 100),
        row("d", QStringLiteral("Gavekort 500"), 100, 0, 0, false),
        row("e", QStringLiteral("Lykt LED, oppladbar"), 300, 300),
    };
}

QWidget *rowBody(const Row &r)
{
    auto *body = new QWidget;
    auto *line = new QHBoxLayout(body);
    line->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(r.item.name);
    // Names are data: as plain text, characters that look like markup are shown as they stand.
    name->setTextFormat(Qt::PlainText);
    line->addWidget(name, 1);
    const qint64 total = r.item.open + r.item.delivered;
    // Shows the marked quantity out of open plus delivered, in whole pieces. Row e gives 300 / 100
    // = 3 out of 3, and row c 0 out of 1. The division drops a remainder, so 250 would read 2.
    // Giving the four texts to one arg() call keeps a percent sign in one of them from being taken
    // as a placeholder.
    auto *count
        = new QLabel(QStringLiteral("%1 %2 %3 %4")
                         .arg(QString::number(r.inputDetails.quantity / 100), t().outOf().toLower(),
                             QString::number(total / 100), t().piecesAbbr()));
    count->setTextFormat(Qt::PlainText);
    line->addWidget(count);
    return body;
}

// The callbacks copy the cubit and the focus manager out of the context instead of keeping a
// reference to it, as they run after this function has returned. With demoRows() the only finished
// row is c.
GlobalItemsActionDialogHideFinished hideFinished(Dialog::Context &c, const State &state)
{
    return {
        .title = &AppLocalizations::hideDeliveredItems,
        .isVisible = state.finishedItemsCount() > 0,
        .value = state.hideFinishedItems,
        .count = int(state.finishedItemsCount()),
        .onToggle = [cubit = c.cubit] { cubit->onToggleHideAllFinishedItems(); },
        .focusNode = c.focusManager->hideFinishedFocusNode(),
        .onFocus = [manager = c.focusManager] { manager->onNoneFocused(); },
    };
}

// The parts that the sections have in common. Callers add their top or right-hand builder to the
// returned copy before they pass it to shown().
Dialog::Args baseArgs()
{
    Dialog::Args args;
    args.title = t().deliver();
    args.selectedActionsBuilder = [](Dialog::Context &, const State &, Dialog::Submit submit) {
        return QList<QWidget *> { GlobalButtonPrimary::submit(submit, { .label = t().deliver() }) };
    };
    args.listBuilder = [](Dialog::Context &c) -> QWidget * {
        return new Rows(c, { .rowBuilder = [](Dialog::Context &c, const Row &r) {
            return Rows::rowWidget(c, r, rowBody(r), { .accessibleName = r.item.name });
        } });
    };
    return args;
}

// The dialog fills the window it is opened over: one of the application's
// smallest size, never shown itself.
QWidget *shown(DemoCubit *cubit, Dialog::Args args)
{
    // Made on the first call and kept, so the dialogs are all given the same window with the same
    // size.
    static QWidget *window = [] {
        auto *w = new QWidget;
        w->resize(1328, 840);
        return w;
    }();
    auto *dialog = new Dialog(cubit, itemsActionRepositories(), std::move(args), window);
    // Started after the dialog is constructed, so the dialog is already there when the cubit emits
    // its loaded or failed state.
    startFlow(cubit, cubit->onInit());
    return dialog;
}

QWidget *saleOrder()
{
    Dialog::Args args = baseArgs();
    args.topBuilder = [](Dialog::Context &c, const State &state) -> QWidget * {
        return GlobalItemsActionDialogTopWidget::saleOrder(QStringLiteral("Kari Nordmann"),
            QStringLiteral("10042"),
            { .hideFinished = hideFinished(c, state),
                .note = QStringLiteral("Hentes fredag etter kl. 15") });
    };
    return shown(new DemoCubit(demoRows(), std::nullopt), std::move(args));
}

QWidget *purchaseOrderWithPanel()
{
    Dialog::Args args = baseArgs();
    args.topBuilder = [](Dialog::Context &c, const State &state) -> QWidget * {
        return GlobalItemsActionDialogTopWidget::purchaseOrder(hideFinished(c, state),
            QStringLiteral("PO-2031"), QStringLiteral("Fjellsport Engros AS"),
            { .information = QStringLiteral("Levering delt i to sendinger"),
                .reference = QStringLiteral("FS-88120") });
    };
    args.rightSectionBuilder = [](Dialog::Context &, const State &state, Dialog::Submit submit) {
        auto *panel = new QWidget;
        auto *column = new QVBoxLayout(panel);
        column->setContentsMargins(20, 20, 20, 20);
        // The text is fixed when the label is made. It follows a later change of the selection
        // only because the builder takes the state and can be run again with a new one.
        auto *count = new QLabel(QStringLiteral("%1: %2").arg(
            t().selected(), QString::number(state.selectedItems().size())));
        count->setTextFormat(Qt::PlainText);
        column->addWidget(count);
        column->addWidget(GlobalButtonSecondary::submit(t().deliver(), std::move(submit)));
        column->addStretch(1);
        return panel;
    };
    return shown(new DemoCubit(demoRows(), std::nullopt), std::move(args));
}

QWidget *loadingFailed()
{
    // The failure text alone decides the outcome, so the list of rows can stay empty. No top or
    // side builder is added to the shared arguments.
    return shown(new DemoCubit({}, t().deviceNotConnectedToInternetExceptionMessage()), baseArgs());
}

} // namespace

QList<GallerySection> itemsActionGallerySections()
{
    return {
        { QStringLiteral("items-action"), QStringLiteral("Items action"), saleOrder },
        { QStringLiteral("items-action-right-panel"),
            QStringLiteral("Items action with a right panel"), purchaseOrderWithPanel },
        { QStringLiteral("items-action-error"), QStringLiteral("Items action, loading failed"),
            loadingFailed },
    };
}
