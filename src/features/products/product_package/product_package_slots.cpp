/*
 * Loads the slots of a package product and lists them with their components, in a dialog of its
 * own or as a view another widget embeds. Opening the dialog starts the cubit's load, and every
 * state change rebuilds the dialog's body as the list, an error with retry, or a working
 * indicator. The view does no loading of the slots itself: it draws those it is given and opens a
 * product card from a row.
 */
#include "features/products/product_package/product_package_slots.h"

#include "api/api_helper.h"
#include "data/repository/product_package_repository.h"
#include "data/support/flows/start_flow.h"
#include "features/paging/global_list_item.h"
#include "features/products/product_info_dialog/product_info_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/display/dividers.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/status/global_status_widgets.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Keeps the repository by reference, so it must outlive the cubit. Nothing is read until onInit is
// called.
ProductPackageSlotsCubit::ProductPackageSlotsCubit(
    StoreProduct product, ProductPackageRepository &repository, QObject *parent)
    : Cubit(ProductPackageSlotsState {}, parent)
    , m_product(std::move(product))
    , m_repository(repository)
{
}

namespace {

// In position order: the request asks the backend to sort by it.
QCoro::Task<QList<ProductPackageSlot>> readSlots(
    ProductPackageRepository *repository, QString productUid)
{
    // The uid is a by-value parameter and so lives in the coroutine's frame across the await; the
    // repository is only pointed to.
    auto read = repository->listProductPackageSlots(productUid, shared_device::tenantUid());
    co_return (co_await std::move(read)).items;
}

} // namespace

QCoro::Task<> ProductPackageSlotsCubit::onInit()
{
    // Not a coroutine itself: it hands its captures to readSlots, which keeps its own copies, so
    // the running read doesn't depend on this closure.
    auto read = [repository = &m_repository, uid = m_product.productUid] {
        return readSlots(repository, uid);
    };
    // Each step is a state of its own: the slots are all it holds.
    co_await run<AsyncData<QList<ProductPackageSlot>>>(
        [](const ProductPackageSlotsState &, AsyncData<QList<ProductPackageSlot>> slots) {
            // The previous state is ignored, so a field added to the state later would be reset at
            // each step.
            return ProductPackageSlotsState { .slots = std::move(slots) };
        },
        std::move(read));
}

QString ProductPackageSlotsView::quantityText(qint64 hundredths)
{
    const auto value = parseNumberFromApi(hundredths);
    // The 'g' format drops trailing zeros: 250 hundredths become 2.5 and then "2.5x", while 200
    // become "2x".
    const QString number = std::holds_alternative<qint64>(value)
        ? QString::number(std::get<qint64>(value))
        : QString::number(std::get<double>(value), 'g', 12);
    return number + u'x';
}

namespace {

QWidget *componentBody(const ProductPackageComponent &component)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(kitText(component.product.name, TextStyleRole::bodyMedium, {}, 1));
    texts->addWidget(
        kitText(component.product.sku, TextStyleRole::bodyMedium, { .weight = 700 }, 1));
    // The stretch gives the texts the spare width, which keeps the quantity chip at the row's far
    // edge.
    row->addLayout(texts, 1);
    auto *chip
        = new GlobalChipWidget(kitText(ProductPackageSlotsView::quantityText(component.quantity),
                                   TextStyleRole::bodyMedium, { .weight = 600 }, 1),
            { .fill = [] { return stateColors(StatePair::neutral).background; } });
    chip->setObjectName(QStringLiteral("componentQuantity"));
    chip->setAccessibleName(ProductPackageSlotsView::quantityText(component.quantity));
    row->addWidget(chip, 0, Qt::AlignVCenter);
    return box;
}

} // namespace

ProductPackageSlotsView::ProductPackageSlotsView(
    ProductRepositories repositories, Args args, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("productPackageSlotsView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    auto *list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(8);
    for (int s = 0; s < args.slots.size(); ++s) {
        const ProductPackageSlot &slot = args.slots.at(s);
        auto *header = new GlobalContentBoxWidget(
            kitText(slot.name, TextStyleRole::titleSmall, { .weight = 500 }, 1), {});
        header->setObjectName(QStringLiteral("slotHeader"));
        list->addWidget(header);
        for (int c = 0; c < slot.components.size(); ++c) {
            const ProductPackageComponent component = slot.components.at(c);
            // Copied for the handler below, which runs long after this loop's component is gone.
            const QString uid = component.product.productUid;
            auto *self = this;
            auto show = [self, repositories, uid] {
                startFlow(self, ProductInfoDialog::open(self, uid, repositories));
            };
            // The tap handler is empty; the card opens through the show action.
            auto *row = new GlobalListItem({ .body = componentBody(component),
                .onTap = [] {},
                .actions = { GlobalListItemAction::show(show) },
                .autofocus = args.autofocus && s == 0 && c == 0 });
            row->setAccessibleName(component.product.name);
            m_rows << row;
            list->addWidget(row);
        }
    }
    // Takes up the spare height, so a short list stays at the top.
    list->addStretch();
    auto *scroll = new GlobalSingleChildScrollViewWidget(content, {});
    scroll->setFocusPolicy(Qt::NoFocus);
    column->addWidget(scroll, 1);
    // Without onSubmit there is no button and no key handler, and addButton() stays null.
    if (args.onSubmit) {
        column->addWidget(new GlobalHDividerWidget);
        // The button asks for autofocus itself, so a caller that gives onSubmit leaves
        // args.autofocus false, as the dialog does.
        auto *add = GlobalButtonPrimary::submit(
            args.onSubmit, { .label = t().add(), .autofocus = true, .fixedWidth = 280 });
        add->setObjectName(QStringLiteral("packageAddButton"));
        m_add = add;
        column->addWidget(add, 0, Qt::AlignRight);
        const ShortcutBindings keys({ ShortcutsHelper::defined().submit.bind(args.onSubmit) });
        addKeyHandler(this, [keys](const QKeyEvent &event) {
            return keys.dispatch(event) ? KeyResult::handled : KeyResult::ignored;
        });
    }
}

void ProductPackageSlotsView::focusFirstComponent()
{
    // Rows are kept in display order across slots, so this finds the first component even when the
    // first slot has none. With no rows the focus stays where it is.
    if (!m_rows.isEmpty())
        m_rows.first()->setFocus(Qt::OtherFocusReason);
}

ProductPackageSlotsDialog::ProductPackageSlotsDialog(
    const StoreProduct &product, ProductRepositories repositories, QWidget *parent)
    : GlobalDialog({ .title = product.name, .width = 600 }, parent)
    , m_repositories(repositories)
    , m_cubit(new ProductPackageSlotsCubit(product, repositories.packages, this))
{
    setObjectName(QStringLiteral("productPackageSlotsDialog"));
    // Connected before open starts the load. The direct render at the end draws the initial state,
    // which no signal announces.
    connect(m_cubit, &CubitBase::stateChanged, this, &ProductPackageSlotsDialog::render);
    // Add is the activator with Enter wherever the focus is, but only over
    // loaded contents: a failed load adds nothing.
    setDialogKeys([this](const QKeyEvent &event) {
        if (!m_cubit->state().slots.isComplete()
            || !ShortcutsHelper::defined().submit.activator().accepts(event))
            return KeyResult::ignored;
        closeWith(true);
        return KeyResult::handled;
    });
    render();
}

void ProductPackageSlotsDialog::render()
{
    const auto &slots = m_cubit->state().slots;
    QWidget *next = nullptr;
    if (slots.isComplete()) {
        // The view gets its own copy of the slots, so a later state can't change them under it.
        next = new ProductPackageSlotsView(m_repositories,
            { .autofocus = false, .slots = *slots.data, .onSubmit = [this] { closeWith(true); } });
    } else if (slots.isError()) {
        auto *cubit = m_cubit;
        // Retry runs the same load again, and its states come back through render, which replaces
        // this error view.
        next = GlobalErrorWidget::retry([cubit] { startFlow(cubit, cubit->onInit()); },
            t().somethingWentWrong(), { .subtitle = slots.error });
        next->setObjectName(QStringLiteral("packageSlotsError"));
    } else {
        next = new QWidget;
        auto *row = new QHBoxLayout(next);
        row->addStretch();
        row->addWidget(new GlobalWorkingIndicatorWidget(50));
        row->addStretch();
    }
    // Render can run from the old body's own retry button, so that body is deleted later, not in
    // the middle of its handler. Hiding it keeps it from showing beside the new one until then.
    if (m_shown) {
        m_shown->hide();
        m_shown->deleteLater();
    }
    next->setMaximumHeight(560);
    // A loaded list is 200 to 560 high, the error and the indicator 120 to 560.
    next->setMinimumHeight(slots.isComplete() ? 200 : 120);
    setContent(next);
    m_shown = next;
}

QCoro::Task<std::optional<bool>> ProductPackageSlotsDialog::open(
    QWidget *context, StoreProduct product, ProductRepositories repositories)
{
    auto *dialog = new ProductPackageSlotsDialog(product, repositories, context);
    // Started without being awaited, so the dialog can be closed while the load is still running.
    startFlow(dialog->cubit(), dialog->cubit()->onInit());
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
