/*
 * Runs the row in which products are added to an order: a quantity cell, a product search field
 * and fillers that follow the header's columns. The search field reports a quantity prefix, a
 * chosen product or a submitted code, and the row turns these into add flows on the sale with its
 * current quantity. Codes wait in a queue worked by one coroutine at a time, while a chosen
 * product starts its flow at once. When the sale reports a completed add, render sets the quantity
 * back to 1. Flows can outlive the row, so code that resumes after one checks a QPointer before
 * touching members.
 */
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"

#include "data/support/flows/start_flow.h"
#include "data/support/text/text_extensions.h"
#include "features/sale/add_product/add_product_flow.h"
#include "features/sale/add_product/sale_flow_repositories.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_table/order_table_cells.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "l10n/localizations.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/keys/key_router.h"
#include "ui/keys/shortcuts.h"
#include "ui/tables/global_editable_table_cell.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

constexpr ShortcutConfig kComplete { Qt::Key_Return, false, true };

// Excludes the other modifiers one by one instead of comparing for Shift alone, because Enter on
// the number pad also carries the keypad modifier.
bool isShiftEnter(const QKeyEvent &event)
{
    const auto key = event.key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event.modifiers() & Qt::ShiftModifier)
        && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier));
}

} // namespace

// ---- the search field ---------------------------------------------------

ProductSearchAddFieldWidget::ProductSearchAddFieldWidget(Args args, QWidget *parent)
    : QWidget(parent)
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("productSearchAddField"));
    m_hint = new GlobalShortcutHintTextWidget(kComplete.label(), t().complete());
    m_hint->setObjectName(QStringLiteral("productSearchCompleteHint"));
    GlobalTypeAheadSearchFieldStoreProductWidget::Args field;
    field.onProductSelected
        = [this](const StoreProduct &product, const std::optional<StoreProductSearch> &filter) {
              if (m_args.onProduct)
                  m_args.onProduct(product, filter);
          };
    // The prefix is remembered before it is reported, so acceptsQuantity refuses the same number a
    // second time. forgetLastPrefix lifts that once a product has been added.
    field.onQuantityChanged = [this](int quantity) {
        m_lastPrefix = quantity;
        if (m_args.onQuantity)
            m_args.onQuantity(quantity);
    };
    field.acceptsQuantity = [this](int quantity) { return m_lastPrefix != quantity; };
    field.onCodeSubmitted = [this](const QString &code) {
        refreshHint();
        if (m_args.onCode)
            m_args.onCode(code);
    };
    field.openSearchOnEmptySubmit = true;
    field.shortcutHint = m_hint;
    m_field = new GlobalTypeAheadSearchFieldStoreProductWidget(
        *saleFlowRepositories().products, std::move(field), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_field);
    setFocusProxy(m_field);
    // The filter sits on the inner editor because that is the widget receiving the focus and key
    // events.
    m_field->field()->focusProxy()->installEventFilter(this);
    // Must come last: refreshHint reads both the hint and the field.
    refreshHint();
}

QString ProductSearchAddFieldWidget::text() const
{
    return m_field->field()->text();
}

void ProductSearchAddFieldWidget::setOrderHasLines(bool hasLines)
{
    m_orderHasLines = hasLines;
    refreshHint();
}

bool ProductSearchAddFieldWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    // The release is watched, not the press: by then the editor has dealt with the key and its
    // text is current. The event is only observed and passed on.
    case QEvent::KeyRelease:
        refreshHint();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ProductSearchAddFieldWidget::refreshHint()
{
    QWidget *editor = m_field->field()->focusProxy();
    // The hint shows only while the editor has the focus, the order has lines and nothing is
    // typed. With text in the field Shift+Enter does not open the exit dialog.
    m_hint->setHidden(!(editor && editor->hasFocus() && m_orderHasLines && text().isEmpty()));
}

// ---- the row ------------------------------------------------------------

OrderTableInputRowWidget::OrderTableInputRowWidget(SaleCubit &sale, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
{
    setObjectName(QStringLiteral("orderTableInputRow"));
    const auto &sizes = OrderTableDimensions::instance();
    auto *run = new QHBoxLayout(this);
    run->setContentsMargins(0, 0, 0, 0);
    run->setSpacing(0);
    auto *first = new QWidget;
    first->setFixedWidth(int(sizes.deleteWidth));
    run->addWidget(first);

    GlobalEditableTableCellWidget::Args quantity;
    quantity.value = QString::number(m_quantity);
    quantity.required = true;
    quantity.keyboardType = Qt::ImhFormattedNumbersOnly;
    quantity.validator = [](const QString &text) {
        return OrderTableCells::validateQuantity(text, std::nullopt, std::nullopt);
    };
    quantity.onChanged = [this](const QString &text) { onQuantityTextChanged(text); };
    quantity.onSubmitted = [this](const QString &text) {
        bool whole = false;
        // Only whole numbers are taken. "2,5" fails, and so does 5000000000, which exceeds an int;
        // the quantity then stays as it was and the focus is not moved from here.
        const int number = StringX::trimAll(text).toInt(&whole);
        if (!whole)
            return;
        setQuantity(number);
        focusProductSearch();
    };
    quantity.onEditingComplete = [this] { onQuantityEditingEnded(); };
    quantity.onFocusLost = [this](const QString &text) {
        // Reads the final text first, since onQuantityEditingEnded decides by the number this call
        // stores.
        onQuantityTextChanged(text);
        onQuantityEditingEnded();
    };
    quantity.accessibleName = t().quantity();
    m_quantityCell = new GlobalEditableTableCellWidget(std::move(quantity));
    m_quantityCell->setFixedWidth(int(sizes.quantity));
    run->addWidget(m_quantityCell);
    auto *image = new QWidget;
    image->setFixedWidth(int(sizes.image));
    run->addWidget(image);

    // Without a product repository there is no search field and m_search stays null, hence the
    // null checks elsewhere.
    if (saleFlowRepositories().products) {
        m_search = new ProductSearchAddFieldWidget({
            .onQuantity = [this](int number) { setQuantity(number); },
            .onProduct
            = [this](const StoreProduct &product,
                  const std::optional<StoreProductSearch> &filter) { addProduct(product, filter); },
            .onCode = [this](const QString &code) { takeCode(code); },
        });
        run->addWidget(m_search, 4);
        const QPointer<OrderTableInputRowWidget> self(this);
        addKeyHandler(m_search, [self](const QKeyEvent &event) {
            if (!self)
                return KeyResult::ignored;
            if (isShiftEnter(event)) {
                if (self->m_sale.state().hasOpenOrder() && self->m_search->text().isEmpty())
                    startFlow(self, onOpenExitModal(self.data(), &self->m_sale));
                // Shift+Enter counts as handled even when no dialog opens, so it is not passed on
                // as an ordinary Enter.
                return KeyResult::handled;
            }
            // The arrows are taken only without modifiers and when a target has been set;
            // otherwise the key is left to others.
            if (event.key() == Qt::Key_Down && event.modifiers() == Qt::NoModifier
                && self->m_focusBelow) {
                self->m_focusBelow();
                return KeyResult::handled;
            }
            if (event.key() == Qt::Key_Up && event.modifiers() == Qt::NoModifier
                && self->m_focusAbove) {
                self->m_focusAbove();
                return KeyResult::handled;
            }
            return KeyResult::ignored;
        });
    } else {
        run->addWidget(new QWidget, 4);
    }
    // One filler a column after the description, as wide as the header's
    // title above it, so that the search lies under the description's.
    for (int column = 4; column <= 10; ++column) {
        auto *filler = new QWidget;
        filler->setObjectName(QStringLiteral("orderTableInputRowFiller"));
        filler->setAttribute(Qt::WA_StyledBackground);
        filler->setMinimumWidth(OrderTableDimensions::leastWidth(column));
        run->addWidget(filler, 1);
    }

    m_sale.listen(
        this, [this](const SaleState &previous, const SaleState &now) { render(previous, now); });
    // Gives the field the present state once, without waiting for the next change.
    if (m_search)
        m_search->setOrderHasLines(m_sale.state().hasOrderLines());
}

void OrderTableInputRowWidget::focusProductSearch()
{
    if (m_search)
        m_search->setFocus(Qt::OtherFocusReason);
}

void OrderTableInputRowWidget::focusQuantity()
{
    m_quantityCell->setFocus(Qt::OtherFocusReason);
}

void OrderTableInputRowWidget::render(const SaleState &, const SaleState &now)
{
    if (m_search)
        m_search->setOrderHasLines(now.hasOrderLines());
    // Every state that still carries a completed add resets again: the
    // status stays complete until the next add starts. The field keeps its
    // text: Enter took the added code out of it, and what stands there now
    // is the next code on its way in.
    if (now.productAddState.isComplete()) {
        setQuantity(1);
        // The same prefix is taken again for the next product.
        if (m_search)
            m_search->forgetLastPrefix();
    }
}

// Keeps the number and the cell in step. Adds read m_quantity and not the cell's text, so a change
// to only one of them would sell a quantity other than the one displayed.
void OrderTableInputRowWidget::setQuantity(int quantity)
{
    m_quantity = quantity;
    m_quantityCell->setValue(QString::number(quantity));
}

// Only notes whether the text has the form of an EAN number, and forgets an earlier one as soon as
// it no longer does. The quantity itself is left alone.
void OrderTableInputRowWidget::onQuantityTextChanged(const QString &text)
{
    const QString cleaned = StringX::trimAll(text);
    if (StringX::isEanNumberFormat(cleaned))
        m_mistypedEan = cleaned;
    else
        m_mistypedEan.reset();
}

void OrderTableInputRowWidget::onQuantityEditingEnded()
{
    // While the flow for a mistyped number runs, the cell can lose the focus and onFocusLost would
    // store the same number again. This check keeps that from starting a second flow.
    if (m_askingEan)
        return;
    if (!m_mistypedEan) {
        focusProductSearch();
        return;
    }
    // Takes the number out as it is read, so ending the edit again does not bring it up once more.
    const QString ean = *std::exchange(m_mistypedEan, std::nullopt);
    m_askingEan = true;
    const QPointer<OrderTableInputRowWidget> self(this);
    startFlow(
        this, onMistypedEanNumberEntered(this, &m_sale, t().quantity(), ean), [self](bool added) {
            if (!self)
                return;
            // Released before the focus moves, so the next edit of the quantity is handled
            // normally again. An added product leads on to the search, anything else back to the
            // quantity.
            self->m_askingEan = false;
            if (added)
                self->focusProductSearch();
            else
                self->focusQuantity();
        });
}

// Uses the quantity the row holds at this moment. The return to 1 is not done here but comes
// through render when the sale reports the add complete.
void OrderTableInputRowWidget::addProduct(
    const StoreProduct &product, const std::optional<StoreProductSearch> &filter)
{
    const QPointer<OrderTableInputRowWidget> self(this);
    startFlow(this, onAddProductToOrder(this, &m_sale, filter, product, m_quantity));
}

void OrderTableInputRowWidget::takeCode(const QString &code)
{
    // The quantity is stored with the code on arrival, so the reset to 1 after an earlier add does
    // not change a code already waiting.
    m_scans.append({ code, m_quantity });
    // A running loop picks up the appended code by itself; a second loop would let two codes
    // overlap and lose their order.
    if (!m_scanning)
        startFlow(this, runScans());
}

QCoro::Task<> OrderTableInputRowWidget::runScans()
{
    const QPointer<OrderTableInputRowWidget> self(this);
    m_scanning = true;
    // The row may be destroyed while a code is awaited, so self is tested before m_scans is
    // touched, and again before the flag is cleared.
    while (self && !m_scans.isEmpty()) {
        const Scan scan = m_scans.takeFirst();
        co_await runScan(scan.code, scan.quantity);
    }
    if (self)
        m_scanning = false;
}

// One code to its end (its lines posted, or its dialog closed) before the
// next: the sale then takes the lines in the order scanned. A failure stays
// with its own code and the codes behind it still run.
QCoro::Task<> OrderTableInputRowWidget::runScan(QString code, int quantity)
{
    // The code is a by-value parameter and so lives in the coroutine's own frame, where it is
    // still valid after a suspension.
    const QPointer<OrderTableInputRowWidget> self(this);
    try {
        const auto scanned = co_await m_search->field()->lookUpScanned(code);
        if (!self)
            co_return;
        if (scanned.chosen) {
            // Awaited rather than started on its own, so runScans does not reach the next code
            // until this add has ended.
            co_await onAddProductToOrder(
                this, &m_sale, scanned.chosen->filter, scanned.chosen->product, quantity);
            co_return;
        }
        // The code stays for Enter to send again when nothing came after
        // it, selected so that the next scan takes its place.
        if (scanned.failed && m_scans.isEmpty() && m_search->text().isEmpty()) {
            m_search->field()->field()->setText(code);
            m_search->field()->field()->searchField()->lineEdit()->selectAll();
        }
    } catch (const std::exception &error) {
        flows::reportFailure(error.what(), bool(self));
    } catch (...) {
        flows::reportFailure(nullptr, bool(self));
    }
}
