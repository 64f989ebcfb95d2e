#include "features/sale/keyboard/open_sale_view.h"

#include "data/support/flows/start_flow.h"
#include "features/sale/keyboard/customer_section/customer_section_widget.h"
#include "features/sale/keyboard/order_exit_actions.h"
#include "features/sale/keyboard/order_summary_sections.h"
#include "features/sale/keyboard/order_table/order_table_header_widget.h"
#include "features/sale/keyboard/order_table/order_table_input_row_widget.h"
#include "features/sale/keyboard/order_table/order_table_row_widget.h"
#include "features/sale/keyboard/order_table_rows_widget.h"
#include "features/sale/keyboard/selected_order_items_actions.h"
#include "features/sale/sale_actions.h"
#include "features/sale/sale_cubit/sale_cubit.h"
#include "features/sale/sale_cubit_listener.h"
#include "features/sale/sale_links.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/held_keys.h"
#include "ui/status/backend_contact_banner.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

QLabel *chipLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QCoro::Task<> openPayment(QPointer<QWidget> context)
{
    if (context)
        co_await openSaleNeighbour(SaleNeighbour::payment, context);
}

// The question before the next order is made VAT free.
QCoro::Task<> askVatFree(QPointer<QWidget> context, QPointer<SaleCubit> sale)
{
    if (!context || !sale)
        co_return;
    GlobalConfirmDialogOptions options;
    options.bodyText = t().changeOrderToVatFreeConfirmDialogText();
    const auto sure
        = co_await GlobalConfirmDialog::open(context, GlobalConfirmDialogType::yesNo, options);
    if (sure.value_or(false) && sale)
        sale->onCreateNextVatFreeToggled();
}

// The margins show only while D and the left activator are held: every key
// event of the application passes here, and any other key hides them again.
class MarginKeys final : public QObject {
public:
    MarginKeys(SaleCubit &sale, QObject *parent)
        : QObject(parent)
        , m_sale(&sale)
    {
        HeldKeys::instance().install();
        qApp->installEventFilter(this);
    }
    ~MarginKeys() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        // This filter may run before the one that keeps the held keys.
        HeldKeys::instance().observe(*event);
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_D && !key->isAutoRepeat())
            m_dHeld = event->type() == QEvent::KeyPress;
        const bool show = m_dHeld && isShortcutActivatorKeyPressed();
        // Only a change: every key of a scan passes here, and even an equal
        // state is compared whole, lines and all, before it is dropped.
        if (m_sale && m_sale->state().displayGrossProfit != show)
            m_sale->onSetDisplayGrossProfit(show);
        return show && event->type() == QEvent::KeyPress;
    }

private:
    QPointer<SaleCubit> m_sale;
    bool m_dHeld = false;
};

// The sale is worked with a scanner: a scan typed into no widget, or into
// one the focus fell to by chance, is lost. Whenever the focus inside the
// sale would go nowhere (its widget destroyed or hidden under it by a
// rebuild of the lines) or comes back from a dialog to a widget Qt picked
// because the one it left is gone, it goes to the product search. A focus
// that something set on purpose, or that comes back where it left, stays.
class SaleFocusKeeper final : public QObject {
public:
    SaleFocusKeeper(QWidget *view, std::function<void()> focusProducts)
        : QObject(view)
        , m_view(view)
        , m_focusProducts(std::move(focusProducts))
    {
        connect(qApp, &QApplication::focusChanged, this, &SaleFocusKeeper::onFocusChanged);
    }

private:
    // The sale's whole window: its frame holds a few controls of its own.
    bool inside(const QWidget *widget) const
    {
        return widget && widget->window() == m_view->window();
    }

    void onFocusChanged(QWidget *old, QWidget *now)
    {
        if (inside(now)) {
            const bool cameBack = !inside(old);
            const bool lostWhatItLeft = m_hadFocus && !m_last;
            // Hidden under the focus by a rebuild: Qt passes it on down the chain.
            const bool fellThrough = inside(old) && !old->isVisible();
            m_last = now;
            m_hadFocus = true;
            if ((cameBack && lostWhatItLeft) || fellThrough)
                refocusLater(now);
            return;
        }
        if (!now && inside(old))
            refocusLater(nullptr);
    }

    // After the event that moved the focus: whatever set it on purpose in
    // the same turn wins.
    void refocusLater(QWidget *fallen)
    {
        const QPointer<QWidget> expected(fallen);
        const bool wasNowhere = !fallen;
        QMetaObject::invokeMethod(
            this,
            [this, expected, wasNowhere] {
                QWidget *focus = QApplication::focusWidget();
                const bool stillThere = wasNowhere ? !focus : (expected && focus == expected);
                if (!stillThere || !m_view->isVisible() || !m_view->window()->isActiveWindow())
                    return;
                m_focusProducts();
            },
            Qt::QueuedConnection);
    }

    QWidget *m_view;
    std::function<void()> m_focusProducts;
    QPointer<QWidget> m_last;
    bool m_hadFocus = false;
};

// The customer's note card asks for all of its width, as the order's notes
// below it do, and narrows only where the header row has no more room.
class WidestNoteSlot : public QWidget {
public:
    QSize sizeHint() const override { return { maximumWidth(), QWidget::sizeHint().height() }; }
};

// The VAT-free sale's key: the sale's shortcuts bind it and the header's
// hint shows it, from this one entry.
constexpr ShortcutConfig vatFreeKey = ShortcutsHelper::custom(Qt::Key_T, true);

} // namespace

void OpenSaleView::renderCustomerNote(const QString &note)
{
    if (note == m_customerNoteText)
        return;
    m_customerNoteText = note;
    while (auto *item = m_customerNote->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_customerNote->setVisible(!note.trimmed().isEmpty());
    if (note.trimmed().isEmpty())
        return;
    // Read-only here: the note belongs to the customer's card.
    auto *card = new GlobalEditableNoteWidget(
        { .note = note, .isInternal = true, .title = t().customerNote() });
    card->setAccessibleName(t().customerNote() + QStringLiteral(": ") + note);
    m_customerNote->layout()->addWidget(card);
}

OpenSaleView::OpenSaleView(SaleCubit &sale, Actions actions, QWidget *parent)
    : QWidget(parent)
    , m_sale(sale)
    , m_actions(std::move(actions))
    , m_orderLabel(chipLabel(QStringLiteral("saleOrderLabel")))
    , m_returnChip(chipLabel(QStringLiteral("saleReturnChip")))
    , m_header(new OrderTableHeaderWidget)
    , m_rows(new OrderTableRowsWidget(sale))
    , m_inputRow(new OrderTableInputRowWidget(sale))
    , m_customer(new CustomerSectionWidget(sale))
    , m_loyalty(new CustomerLoyaltyPointsWidget(sale))
    , m_selectedActions(new SelectedOrderItemsActions(sale))
{
    setObjectName(QStringLiteral("openSaleView"));
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> holder(&sale);
    m_notes = new OrderNoteSectionWidget([self, holder](bool internal) {
        startFlow(self,
            onOpenOrderNoteDialog(
                self, holder, internal ? OrderNoteIndex::internal : OrderNoteIndex::open));
    });
    m_settlement = new SettlementSectionWidget(
        [self, holder] { startFlow(self, onOpenExitModal(self, holder)); });
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(m_customer, 0, Qt::AlignTop);
    header->addSpacing(12);
    // Beside the customer, one above the other: the loyalty points, the
    // customer's internal note, the order's notes.
    auto *besideCustomer = new QVBoxLayout;
    besideCustomer->setSpacing(8);
    besideCustomer->addWidget(m_loyalty);
    m_customerNote = new WidestNoteSlot;
    m_customerNote->setObjectName(QStringLiteral("saleCustomerNote"));
    // As the order's notes below it: 550 wide at most, narrower beside the
    // chips rather than over the customer section.
    m_customerNote->setMaximumWidth(550);
    m_customerNote->setMinimumWidth(OrderNoteSectionWidget::kLeastNoteWidth);
    auto *noteSlot = new QVBoxLayout(m_customerNote);
    noteSlot->setContentsMargins(0, 0, 0, 0);
    m_customerNote->hide();
    besideCustomer->addWidget(m_customerNote, 0, Qt::AlignLeft);
    besideCustomer->addWidget(m_notes, 0, Qt::AlignLeft);
    besideCustomer->addStretch();
    header->addLayout(besideCustomer);
    header->addStretch();
    header->addWidget(
        new GlobalChipWidget(m_returnChip, { .fill = [] { return FixedColors::peach; } }), 0,
        Qt::AlignTop);
    m_vatFreeHint = GlobalButtonText::withShortcutHint(t().changeToVatFreeSale(),
        [self, holder] { startFlow(self, askVatFree(self, holder)); }, vatFreeKey,
        { .compact = true });
    m_vatFreeHint->setObjectName(QStringLiteral("saleVatFreeHint"));
    m_vatFreeHint->setFixedHeight(30);
    header->addWidget(m_vatFreeHint, 0, Qt::AlignTop);
    m_vatFreeChip = new GlobalVatFreeChipWidget(false);
    m_vatFreeChip->setObjectName(QStringLiteral("saleVatFreeChip"));
    header->addWidget(m_vatFreeChip, 0, Qt::AlignTop);
    m_vatFreeChipRemovable = new GlobalVatFreeChipWidget(true, [holder] {
        if (holder && !holder->state().hasOpenOrder() && holder->state().createNextAsVatFree)
            holder->onCreateNextVatFreeToggled();
    });
    m_vatFreeChipRemovable->setObjectName(QStringLiteral("saleVatFreeChipRemovable"));
    header->addWidget(m_vatFreeChipRemovable, 0, Qt::AlignTop);
    header->addWidget(
        new GlobalChipWidget(m_orderLabel, { .fill = [] { return FixedColors::lavender; } }), 0,
        Qt::AlignTop);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("orderTableScroll"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_rows);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(new BackendContactBanner(this));
    column->addLayout(header);
    auto *table = new QVBoxLayout;
    table->setSpacing(0);
    table->addWidget(m_header);
    table->addWidget(m_inputRow);
    table->addWidget(scroll, 1);
    column->addLayout(table, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 20);
    bottom->addWidget(m_selectedActions, 1, Qt::AlignBottom);
    bottom->addStretch();
    bottom->addWidget(m_settlement, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);
    // The arrows go from the input row to the first line, and from beyond
    // the first and last lines back to the product search.
    m_rows->setRefocusProductSearch([this] { m_inputRow->focusProductSearch(); });
    m_rows->setFocusSelectedActions([this] { return m_selectedActions->focusFirstEnabled(); });
    m_customer->setFocusProducts([this] { m_inputRow->focusProductSearch(); });
    m_inputRow->setOnFocusAbove([this] { m_customer->focusSection(); });
    m_inputRow->setOnFocusBelow([this] {
        if (m_rows->lineCount() > 0)
            m_rows->focusRow(0);
    });

    bindOrderShortcuts();
    new MarginKeys(m_sale, this);
    new SaleFocusKeeper(this, [this] { m_inputRow->focusProductSearch(); });
    // The sale dialog closes itself once the order left the till.
    const QPointer<QScrollArea> scrolled(scroll);
    m_listener = new SaleCubitListener(m_sale, this, { .scrollToEnd = [scrolled] {
        if (!scrolled)
            return;
        auto *bar = scrolled->verticalScrollBar();
        if (bar->maximum() - bar->value() > 2)
            bar->setValue(bar->maximum());
    } });
    m_sale.listen(this, [this](const SaleState &, const SaleState &now) { render(now); });
    render(m_sale.state());
}

void OpenSaleView::bindOrderShortcuts()
{
    const auto &common = ShortcutsHelper::defined();
    const QPointer<QWidget> self(this);
    const QPointer<SaleCubit> sale(&m_sale);
    m_bindings = ShortcutsHelper::createBindings({
        common.close.bind([this] {
            if (m_actions.exit)
                m_actions.exit();
        }),
        common.delete_.bind([self, sale] {
            if (!sale || !sale->state().hasOpenOrder())
                return;
            startFlow(self, onDeleteOrderDialog(self, sale));
        }),
        ShortcutsHelper::custom(Qt::Key_P, true).bind([self, sale] {
            if (!sale || !sale->state().canPark())
                return;
            startFlow(self, onParkOrConfirmOrder(self, sale, {}));
        }),
        common.submit.bind([self] { startFlow(self, openPayment(self)); }),
        common.submitNumpad.bind([self] { startFlow(self, openPayment(self)); }),
        // From wherever the focus is on the sale, not only from a line or
        // the customer: the note, the totals, the marked lines' actions.
        ShortcutsHelper::custom(Qt::Key_N, true).bind([this] { m_inputRow->focusProductSearch(); }),
        ShortcutsHelper::custom(Qt::Key_K, true).bind([this] { m_customer->focusSection(); }),
        vatFreeKey.bind([self, sale] {
            if (!sale || sale->state().hasOpenOrder())
                return;
            if (sale->state().createNextAsVatFree) {
                sale->onCreateNextVatFreeToggled();
                return;
            }
            startFlow(self, askVatFree(self, sale));
        }),
    });
    addKeyHandler(this, shortcutsHandler(m_bindings));
}

KeyHandler OpenSaleView::orderKeys() const
{
    return shortcutsHandler(m_bindings);
}

void OpenSaleView::render(const SaleState &state)
{
    const Order *order = state.openOrder();
    m_orderLabel->setText(order ? state.orderTypeLabel() + QStringLiteral(" #") + order->orderNumber
                                : QStringLiteral("---"));
    m_returnChip->setText(t().returnn());
    m_returnChip->parentWidget()->setVisible(state.returnMode);
    const bool vatFree = state.createNextAsVatFree || (order && order->vatFree);
    const bool open = state.hasOpenOrder();
    m_vatFreeHint->setVisible(!open && !state.createNextAsVatFree);
    m_vatFreeChipRemovable->setVisible(vatFree && !open);
    m_vatFreeChip->setVisible(vatFree && open);
    m_customer->render(state);
    m_loyalty->render(state);
    m_loyalty->setVisible(state.isCustomerLoyaltyPointsAvailable());
    renderCustomerNote(state.selectedCustomer ? state.selectedCustomer->internalNote : QString());
    m_rows->render(state);
    m_header->setShowMargins(state.displayGrossProfit);
    m_notes->render(state);
    m_settlement->render(state);
    m_selectedActions->render(state);
    m_selectedActions->setVisible(state.isAnyOrderItemSelected());
    m_settlement->setVisible(state.canPark());
}
