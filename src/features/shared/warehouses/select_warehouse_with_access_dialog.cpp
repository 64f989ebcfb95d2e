/*
 * Shows a now-or-later checkbox and, unless the product type is noStock, a list of warehouses to
 * tap. The dialog owns a cubit that loads the rows; its state changes go through render, which
 * updates the checkbox and the helper text and lets renderList rebuild the tiles. Ticking the
 * checkbox goes to the cubit and comes back as a new state. The dialog closes with a result from a
 * tapped tile or, for noStock, from the confirm footer, and both take the now choice from the
 * cubit's state at that moment.
 */
#include "features/shared/warehouses/select_warehouse_with_access_dialog.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "l10n/localizations.h"
#include "ui/display/global_list_tile_widget.h"
#include "ui/display/scroll_areas.h"
#include "ui/display/state_colors.h"
#include "ui/icons/kit_icons.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/forms/themed_text.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString dialogTitle(const SelectWarehouseWithAccessDialogArgs &args)
{
    if (args.productType == ProductTypeENUM::noStock)
        return args.isReturn ? t().receivement() : t().extradition();
    return t().selectWarehouse();
}

// Works on the arguments alone because it runs for the base class, before m_args is set. The
// content padding is zero since the content column brings its own margins of 20.
GlobalDialogArgs frameFor(const SelectWarehouseWithAccessDialogArgs &args)
{
    GlobalDialogArgs frame;
    frame.title = dialogTitle(args);
    frame.contentPadding = {};
    frame.width = args.productType == ProductTypeENUM::noStock ? 500 : 650;
    return frame;
}

// Plain text keeps Qt from reading markup into a caller's text, so a subtitle with angle brackets
// appears as written. Without a parent, the label gets one when it is added to a layout.
QLabel *accessDialogLabel(const QString &text, TextStyleRole role, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setTextStyle(label, role);
    return label;
}

// A warning-coloured box with a strong left edge.
class SubtitleBox : public QWidget {
public:
    explicit SubtitleBox(QWidget *parent = nullptr)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("warehouseAccessDialogSubtitle"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ColorPair colors = stateColors(StatePair::warning);
        painter.fillRect(rect(), colors.background);
        // Painted after the background, which would otherwise cover it. The strip is 4 wide and
        // the box layout has a left margin of 16, which leaves 12 between strip and text.
        painter.fillRect(QRect(0, 0, 4, height()), colors.text);
    }
};

// Bold number, then the word in the normal weight.
QWidget *quantityText(qint64 hundredths, const QString &word)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::RichText); // our own number and catalogue word only
    label->setText(
        QStringLiteral("<b>%1</b> %2")
            .arg(intFromApiDecimalValueToString(hundredths), word.toLower().toHtmlEscaped()));
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

} // namespace

// args is used for the frame first and moved into m_args afterwards; from there on the body may
// read only m_args.
SelectWarehouseWithAccessDialog::SelectWarehouseWithAccessDialog(
    WarehouseRepositories repositories, SelectWarehouseWithAccessDialogArgs args, QWidget *parent)
    : GlobalDialog(frameFor(args), parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("selectWarehouseWithAccessDialog"));
    m_cubit = new SelectWarehouseWithAccessCubit(repositories,
        { .accessRole = m_args.accessRole,
            .productType = m_args.productType,
            .productUid = m_args.productUid,
            .storeUid = m_args.storeUid,
            .isNow = m_args.isNow,
            .isReturn = m_args.isReturn },
        this);

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    // The helper text exists only together with a subtitle, so render has to test the pointer
    // before using it. It starts hidden, as nothing is known about the stock before the rows
    // arrive.
    if (m_args.subtitleText) {
        auto *box = new SubtitleBox;
        auto *boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(16, 10, 12, 10);
        boxColumn->addWidget(accessDialogLabel(*m_args.subtitleText, TextStyleRole::bodyMedium));
        m_noStockHelper = accessDialogLabel(
            t().selectWarehouseDialogNoWarehousesWithStockHelperText(), TextStyleRole::bodySmall);
        m_noStockHelper->setObjectName(QStringLiteral("noWarehousesWithStockHelper"));
        m_noStockHelper->hide();
        boxColumn->addWidget(m_noStockHelper);
        column->addWidget(box);
    }

    // The checkbox takes the focus only for noStock, where there is no list to take it.
    m_now = new GlobalCheckboxWidget({
        .label = m_args.isReturn ? t().selectWarehouseWithAccessDialogReceiveNowCheckboxLabel()
                                 : t().selectWarehouseWithAccessDialogDeliverNowCheckboxLabel(),
        .value = m_args.isNow,
        .onChanged = [this](bool value) { startFlow(this, m_cubit->onDeliverNowChanged(value)); },
        .autofocus = isNoStock(),
        .disabled = m_args.deliverNowDisabled,
    });
    column->addWidget(m_now);

    // For noStock neither m_listBody nor m_listColumn is created, which is why render calls
    // renderList only for the other types. The cubit loads in both cases.
    if (isNoStock()) {
        setContent(content);
        auto *footer = new GlobalDialogFooterWidget(
            { .label = t().confirm(), .onPressed = [this] {
                 // No warehouse is chosen here, so the first member stays empty and the result
                 // carries just the now choice.
                 closeWith(SelectWarehouseResult { {}, m_cubit->state().isNow });
             } });
        column->addWidget(footer);
    } else {
        m_listBody = new QWidget;
        m_listColumn = new QVBoxLayout(m_listBody);
        m_listColumn->setContentsMargins(0, 0, 0, 0);
        m_listColumn->setSpacing(0);
        auto *scroll = new GlobalSingleChildScrollViewWidget(
            new GlobalKeyboardTraversalWidget(m_listBody, {}), {});
        // The list area is at least 280 and at most 440 high; longer lists scroll.
        scroll->setMaximumHeight(500 - 60);
        scroll->setMinimumHeight(280);
        column->addWidget(scroll, 1);
        setContent(content);
    }

    // The direct call draws the state as it is now, without waiting for the next change. It comes
    // last because render uses the checkbox, the helper and the list widgets built above.
    m_cubit->listen(this, [this](const auto &, const auto &current) { render(current); });
    render(m_cubit->state());
}

bool SelectWarehouseWithAccessDialog::isNoStock() const
{
    return m_args.productType == ProductTypeENUM::noStock;
}

void SelectWarehouseWithAccessDialog::render(const SelectWarehouseWithAccessState &state)
{
    m_now->setValue(state.isNow);
    if (m_noStockHelper) {
        // The helper appears only for a delivery now, once both lists are complete and no row has
        // stock above zero. Quantities of 0 and 0 show it; 0 and 300 hide it. Reserved quantities
        // are not subtracted.
        bool noStock = state.warehouseStockListDeviceStore.isComplete()
            && state.warehouseStockListOtherStores.isComplete() && state.isNow && !state.isReturn;
        for (const auto &row : state.warehouseStockListCombined())
            noStock = noStock && row.quantityStock <= 0;
        m_noStockHelper->setVisible(noStock);
    }
    if (!isNoStock())
        renderList(state);
}

void SelectWarehouseWithAccessDialog::renderList(const SelectWarehouseWithAccessState &state)
{
    // A state that differs only in isNow or accessRole leaves the tiles alone, so they are not
    // rebuilt, and do not lose the focus, for nothing.
    if (m_shownDeviceRows == state.warehouseStockListDeviceStore
        && m_shownOtherRows == state.warehouseStockListOtherStores)
        return;
    m_shownDeviceRows = state.warehouseStockListDeviceStore;
    m_shownOtherRows = state.warehouseStockListOtherStores;
    // Has to be read before the old tiles are hidden, because hiding the focused widget moves the
    // focus away. Without any focus widget the answer is false.
    const bool focusInList = m_listBody->isAncestorOf(focusWidget());
    // takeAt hands over the layout item but not its widget, so both are disposed of; spacings and
    // the stretch have no widget. A rebuild can start from a handler of one of these widgets, such
    // as the retry, so the widget is deleted later, and it is hidden at once to keep it from
    // showing until then.
    while (QLayoutItem *item = m_listColumn->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    // Progress and failure are read from the device store's list alone; the cubit completes the
    // other list in the same step, so that one is only asked for its data.
    const WarehouseStockRows &rows = state.warehouseStockListDeviceStore;
    if (rows.isIdle() || rows.isInProgress()) {
        auto *working = new GlobalWorkingIndicatorWidget(32);
        working->setObjectName(QStringLiteral("warehouseListWorking"));
        m_listColumn->addWidget(working, 0, Qt::AlignCenter);
        return;
    }
    if (rows.isError()) {
        auto *error = GlobalErrorWidget::retry([this] { startFlow(this, m_cubit->onInit()); },
            t().somethingWentWrong(), { .subtitle = rows.error });
        m_listColumn->addWidget(error);
        return;
    }
    // The list takes the focus when it first arrives, and keeps it on a
    // reload: its first tile focuses itself once shown.
    const bool focusFirst = focusInList || !m_listFocused;
    QWidget *first = nullptr;
    const QList<WarehouseStockDetails> own = rows.data.value_or(QList<WarehouseStockDetails> {});
    for (int i = 0; i < own.size(); ++i) {
        // At most one tile gets the autofocus. If the given store has no rows, first is still null
        // after this loop and the first tile under the other locations gets it.
        QWidget *tile = tileFor(own.at(i), i, focusFirst && !first);
        if (!first)
            first = tile;
    }
    const QList<WarehouseStockDetails> others
        = state.warehouseStockListOtherStores.data.value_or(QList<WarehouseStockDetails> {});
    if (!others.isEmpty()) {
        m_listColumn->addSpacing(16);
        auto *heading = accessDialogLabel(t().otherLocations(), TextStyleRole::titleSmall);
        heading->setObjectName(QStringLiteral("otherLocationsHeading"));
        m_listColumn->addWidget(heading);
        m_listColumn->addSpacing(8);
        // Positions start at 0 again, so the first tile below the heading gets no extra gap of 4
        // on top of the 8 already added.
        for (int i = 0; i < others.size(); ++i) {
            QWidget *tile = tileFor(others.at(i), i, focusFirst && !first);
            if (!first)
                first = tile;
        }
    }
    // Takes up the spare height, so a short list stays at the top and its tiles are not spread
    // out.
    m_listColumn->addStretch(1);
    // The list takes the focus when it first arrives, and keeps it on a reload.
    m_listFocused = m_listFocused || first != nullptr;
}

// Adds the tile to the list column itself, so calls must come in display order; the caller needs
// the returned tile only to know that a first one exists.
QWidget *SelectWarehouseWithAccessDialog::tileFor(
    const WarehouseStockDetails &row, int position, bool autofocus)
{
    auto *trailing = new QWidget;
    auto *line = new QHBoxLayout(trailing);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(16);
    // The stock quantity is shown for the type stock alone, the reserved quantity for every type
    // that has a list.
    if (m_args.productType == ProductTypeENUM::stock)
        line->addWidget(quantityText(row.quantityStock, t().inStock()));
    line->addWidget(quantityText(row.quantityReserved, t().reserved()));
    auto *check = new KitIconWidget(KitIcon::check, 20);
    check->setColor(StateColors::gainGreen());
    check->setObjectName(QStringLiteral("warehouseInUseMark"));
    // A hidden mark still takes up its space, so the quantities line up between rows with and
    // without it.
    QSizePolicy keepPlace = check->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    check->setSizePolicy(keepPlace);
    // The selection belongs to the role the dialog was opened with. Opened as deliver with w1
    // selected, w1 loses its mark when the choice switches the role to reserve, and gets it again
    // on switching back.
    check->setVisible(m_args.selectedWarehouseUid == row.warehouseUid
        && m_cubit->state().accessRole == m_args.accessRole);
    line->addWidget(check);

    const QString label = selectWarehouseItemLabel(row.warehouseName, row.storeUid, row.storeName);
    auto *tile = new GlobalListTileWidget({
        .autofocus = autofocus,
        .trailing = trailing,
        .onTap =
            [this, row] {
                closeWith(
                    SelectWarehouseResult { WarehouseInfo { row.warehouseName, row.warehouseUid },
                        m_cubit->state().isNow });
            },
        .title = label,
    });
    tile->setAccessibleName(label);
    if (position > 0)
        m_listColumn->addSpacing(4);
    m_listColumn->addWidget(tile);
    return tile;
}

// Both closeWith calls pass a SelectWarehouseResult, which is the type awaited here; a change to
// one has to be made to the other.
QCoro::Task<std::optional<SelectWarehouseResult>> SelectWarehouseWithAccessDialog::open(
    QWidget *context, WarehouseRepositories repositories, SelectWarehouseWithAccessDialogArgs args)
{
    auto *dialog = new SelectWarehouseWithAccessDialog(repositories, std::move(args), context);
    co_return co_await awaitResult<SelectWarehouseResult>(dialog);
}
