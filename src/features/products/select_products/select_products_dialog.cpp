/*
 * Lets the user mark products and edit their quantities, then answers with the marked ones. A row
 * is known by its index, which links the product, its check box, its quantity cell and its entry
 * in m_selection. Mouse, keyboard and quantity edits change m_products or m_selection and then
 * call render(), which brings the boxes, the Confirm button and the hints in line with that state.
 * Submitting closes the dialog with result(), provided something is marked.
 */
#include "features/products/select_products/select_products_dialog.h"

#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/tables/global_table.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Used for both the header title and the row cell, which keeps the quantity column aligned.
constexpr int kPickedQuantityWidth = 70;

// A cell with a width is fixed to it; one without gets stretch 1, which the caller can change
// afterwards by cell position.
QWidget *rowOf(QList<QPair<std::optional<int>, QWidget *>> cells)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(12);
    for (const auto &[width, child] : cells) {
        if (width) {
            child->setFixedWidth(*width);
            layout->addWidget(child);
        } else {
            layout->addWidget(child, 1);
        }
    }
    return row;
}

} // namespace

SelectProductsDialog::~SelectProductsDialog()
{
    // QWidget's own destructor moves the focus out of the children still
    // to go: that change must not reach this widget, already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

SelectProductsDialog::SelectProductsDialog(QList<ProductQuantityDetails> products, QWidget *parent)
    : GlobalDialog({ .title = t().choose(), .width = 800, .contentPadding = {} }, parent)
    , m_products(std::move(products))
{
    setObjectName(QStringLiteral("selectProductsDialog"));
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // The box's new value is ignored; toggleAll() decides from m_selection, so the box and the
    // shortcut behave alike.
    m_selectAll = new GlobalCheckboxWidget(
        { .label = QString(), .onChanged = [this](bool) { toggleAll(); } });
    m_selectAll->setAccessibleName(t().markAll());
    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 8, 12, 0);
    headerRow->setSpacing(12);
    headerRow->addWidget(m_selectAll);
    auto *quantityTitle = new GlobalTableHeaderTextWidget(t().quantity());
    quantityTitle->setFixedWidth(kPickedQuantityWidth);
    headerRow->addWidget(quantityTitle);
    headerRow->addWidget(new GlobalTableHeaderTextWidget(t().name()), 3);
    headerRow->addWidget(new GlobalTableHeaderTextWidget(t().sku()), 1);
    column->addWidget(header);

    auto *rows = new QWidget;
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(8);
    // The index captured here stays valid because m_products is never reordered or resized after
    // construction. The same product listed twice gives two independent rows.
    for (int i = 0; i < m_products.size(); ++i) {
        const ProductQuantityDetails &p = m_products.at(i);
        auto *box = new GlobalCheckboxWidget(
            { .label = QString(), .onChanged = [this, i](bool) { toggle(i); } });
        box->setAccessibleName(t().mark() + u' ' + p.productName);
        m_rowBoxes << box;
        // Zero must be allowed, since typing 0 is how a quantity edit unmarks the row.
        auto *quantity = new GlobalEditableAmountTableCellWidget({ .autofocus = i == 0,
            .value = p.quantity,
            .allowZero = true,
            .onChanged = [this, i](qint64 value) { changeQuantity(i, value); },
            .onEditingComplete = [this, i] { submitQuantity(i); },
            .editOnFocus = true,
            .type = GlobalEditableAmountTableCellWidgetType::quantity,
            .accessibleName = t().quantity() + u' ' + p.productName });
        quantity->setMinimumHeight(48);
        m_quantityCells << quantity;
        QWidget *row = rowOf({ { std::nullopt, box }, { kPickedQuantityWidth, quantity },
            { std::nullopt, new GlobalCellTextWidget(p.productName, 2) },
            { std::nullopt, new GlobalCellTextWidget(p.productSku, 2) } });
        // Overrides the stretch set by rowOf: the box takes no spare width, and name and SKU share
        // it 3 to 1 as in the header. The cast holds because rowOf installs a QHBoxLayout.
        static_cast<QHBoxLayout *>(row->layout())->setStretch(0, 0);
        static_cast<QHBoxLayout *>(row->layout())->setStretch(2, 3);
        static_cast<QHBoxLayout *>(row->layout())->setStretch(3, 1);
        row->setObjectName(QStringLiteral("selectProductsRow%1").arg(i));
        // Sits on the whole row, so the mark key can work from the cells inside it; other keys are
        // reported as ignored.
        addKeyHandler(row, [this, i](const QKeyEvent &event) {
            if (ShortcutsHelper::defined().mark.activator().accepts(event)) {
                toggle(i);
                return KeyResult::handled;
            }
            return KeyResult::ignored;
        });
        rowsColumn->addWidget(row);
    }
    rowsColumn->addStretch();
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(t().products());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(rows);
    scroll->setMaximumHeight(500);
    // Each row counts 56, its 48 minimum height plus 8 spacing. Three products give 3 * 56 + 8 =
    // 176; nine would give 512 and are held at 500, beyond which the area scrolls.
    scroll->setMinimumHeight(qMin(500, int(m_products.size()) * 56 + 8));
    column->addWidget(scroll, 1);

    m_hints = new QWidget;
    auto *hints = new QHBoxLayout(m_hints);
    hints->setContentsMargins(12, 0, 12, 0);
    hints->addWidget(GlobalShortcutHintTextWidget::mark());
    hints->addWidget(GlobalShortcutHintTextWidget::markAll());
    hints->addStretch();
    column->addWidget(m_hints);

    m_footer = new QWidget;
    auto *footer = new QHBoxLayout(m_footer);
    footer->setContentsMargins(12, 8, 12, 12);
    m_confirm = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().confirm(), .expandWidth = true });
    m_confirm->setObjectName(QStringLiteral("selectProductsConfirm"));
    footer->addWidget(m_confirm);
    column->addWidget(m_footer);
    setContent(content);

    setDialogKeys(shortcutsHandler(GlobalFormShortcuts::bindings(
        { .onSubmit = [this] { submit(); }, .onMarkAll = [this] { toggleAll(); } })));
    // The signal covers the whole application, so the new focus widget may lie outside this dialog
    // or be null.
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { onFocusChanged(now); });
    // Comes last because render() uses the boxes, the hints and Confirm, which must exist by now.
    // Nothing is marked yet, so Confirm starts disabled.
    render();
}

QCoro::Task<std::optional<QList<ProductQuantityDetails>>> SelectProductsDialog::open(
    QWidget *context, QList<ProductQuantityDetails> products)
{
    auto *dialog = new SelectProductsDialog(std::move(products), context);
    co_return co_await awaitResult<QList<ProductQuantityDetails>>(dialog);
}

// Walks the products, not the set, because a QSet has no order: a selection of 2 and 0 gives
// product 0, then product 2.
QList<ProductQuantityDetails> SelectProductsDialog::result() const
{
    QList<ProductQuantityDetails> out;
    for (int i = 0; i < m_products.size(); ++i) {
        if (m_selection.contains(i))
            out << m_products.at(i);
    }
    return out;
}

// Changes the mark alone; the row's quantity stays as it was.
void SelectProductsDialog::toggle(int index)
{
    if (m_selection.contains(index))
        m_selection.remove(index);
    else
        m_selection.insert(index);
    render();
}

void SelectProductsDialog::toggleAll()
{
    // Comparing counts is enough because the set holds an index once. With 2 of 5 rows marked this
    // marks all 5; a second call clears them.
    if (allSelected()) {
        m_selection.clear();
    } else {
        for (int i = 0; i < m_products.size(); ++i)
            m_selection.insert(i);
        // Waits for the next turn of the event loop: Confirm may still be disabled here, and a
        // disabled widget takes no focus. render() below enables it first.
        QTimer::singleShot(0, m_confirm, [confirm = QPointer<QWidget>(m_confirm)] {
            if (confirm)
                confirm->setFocus(Qt::OtherFocusReason);
        });
    }
    render();
}

void SelectProductsDialog::changeQuantity(int index, qint64 quantity)
{
    // An unchanged value leaves the mark alone. If a row holding 5 was unmarked by hand and its
    // cell reports 5 again, it stays unmarked.
    if (index < 0 || index >= m_products.size() || m_products.at(index).quantity == quantity)
        return;
    m_products[index].quantity = quantity;
    if (quantity != 0)
        m_selection.insert(index);
    else
        m_selection.remove(index);
    render();
}

void SelectProductsDialog::submitQuantity(int index)
{
    if (index < 0 || index >= m_products.size())
        return;
    // Marks a row whose given quantity was accepted without an edit; changeQuantity() never marked
    // it, because the value did not change.
    if (!m_selection.contains(index) && m_products.at(index).quantity > 0) {
        m_selection.insert(index);
        // Must precede the focus move below, so that Confirm is already enabled when it follows
        // the last row.
        render();
    }
    // Down one step: the next row's quantity, after the last row Confirm.
    if (index + 1 < m_quantityCells.size())
        m_quantityCells.at(index + 1)->cell()->setFocus(Qt::TabFocusReason);
    else
        m_confirm->setFocus(Qt::TabFocusReason);
}

void SelectProductsDialog::submit()
{
    // The shortcut calls this directly, so a disabled button alone would not stop an empty answer.
    if (!canSubmit())
        return;
    closeWith(result());
}

void SelectProductsDialog::render()
{
    // The boxes are being set from m_selection, so their signals are held back to keep the update
    // from reading as a user's click.
    m_selectAll->blockSignals(true);
    m_selectAll->setValue(allSelected());
    m_selectAll->blockSignals(false);
    for (int i = 0; i < m_rowBoxes.size(); ++i) {
        m_rowBoxes.at(i)->blockSignals(true);
        m_rowBoxes.at(i)->setValue(m_selection.contains(i));
        m_rowBoxes.at(i)->blockSignals(false);
    }
    m_confirm->setEnabled(canSubmit());
    m_hints->setVisible(m_hintsShown);
}

void SelectProductsDialog::onFocusChanged(QWidget *now)
{
    // A null widget, as when the application loses focus, counts as outside the footer, so the
    // hints show.
    const bool inFooter = now && m_footer->isAncestorOf(now);
    // Nothing to redraw when the hints already match: focus in the footer with hints hidden
    // compares true with true and returns.
    if (inFooter == !m_hintsShown)
        return;
    m_hintsShown = !inFooter;
    render();
}
