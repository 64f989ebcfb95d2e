/*
 * Shows a filter section that holds at most one chosen customer or product, and the dialogs that
 * search for one. The shared base builds the whole panel anew in rebuild(), with a choose button
 * when nothing is chosen, else the chosen one's row and a clear button. Choosing and clearing do
 * not change the stored selection: they report through onChanged, and the section shows the new
 * state once setSelection() is called with it. Whether the section is open, and which part had the
 * focus, is carried over from one panel to the next.
 */
#include "features/paging/single_pick_filter_sections.h"

#include "data/support/flows/start_flow.h"
#include "features/paging/global_filter_dialog.h"
#include "l10n/localizations.h"
#include "ui/display/images_and_logos.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"
#include "ui/typeahead/typeahead_search_fields.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/kit_pressable.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The chosen one's row: tapping it (or Enter on it) opens its card when
// the section can; it has the focus only then.
class SelectionRow final : public KitPressable {
public:
    // An empty onOpen makes a row that only shows the name. The action is copied into the base,
    // not moved, because the focus policy and the cursor still test it afterwards.
    SelectionRow(QWidget *leading, const QString &name, Action onOpen)
        : KitPressable(onOpen)
    {
        // Screen readers get the whole name even where the label shows it cut.
        setAccessibleName(name);
        setFocusPolicy(onOpen ? Qt::StrongFocus : Qt::NoFocus);
        setCursor(onOpen ? Qt::PointingHandCursor : Qt::ArrowCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(4, 4, 4, 4);
        row->setSpacing(16);
        row->addWidget(leading);
        m_name = new QLabel;
        m_name->setTextFormat(Qt::PlainText);
        // The theme's body text, not the button caption colour it would inherit.
        setTextStyle(m_name, TextStyleRole::bodyMedium);
        m_name->setMinimumWidth(40);
        // With the Ignored policy a long name does not widen the section; the label takes what
        // width is left, down to 40 px.
        m_name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(m_name, 1);
        // The label stays empty until the first resize, when its width is known. The full name is
        // kept so that each cut starts from it and a wider row shows more again.
        m_full = name;
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        KitPressable::resizeEvent(event);
        // One line, cut with an ellipsis.
        m_name->setText(m_name->fontMetrics().elidedText(m_full, Qt::ElideRight, m_name->width()));
    }
    void paintEvent(QPaintEvent *) override
    {
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(themeColors().focusedBorder(), 2));
        // The 2 px pen is centred on the outline, so moving it in by 1 keeps the ring inside: in a
        // row 200 px wide the line runs at 1 and 199 and paints from 0 to 200.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }

private:
    QLabel *m_name = nullptr;
    QString m_full;
};

// Tells the section when the clear button gains or loses the focus (its
// own focus events; the kit's FocusWatch follows the application's focus).
class ClearButtonFocusFilter final : public QObject {
public:
    ClearButtonFocusFilter(QObject *parent, std::function<void(bool)> onChange)
        : QObject(parent)
        , m_onChange(std::move(onChange))
    {
    }

protected:
    // Only watches: the event goes on to the button, which still handles its own focus.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_onChange(true);
        else if (event->type() == QEvent::FocusOut)
            m_onChange(false);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(bool)> m_onChange;
};

GlobalDialogArgs searchDialogArgs(const QString &title)
{
    GlobalDialogArgs args;
    args.title = title;
    args.width = 500;
    return args;
}

} // namespace

// The panel is not built here: rebuild() needs buildRow() of the derived class, which cannot be
// reached while the base is being constructed. Each derived constructor calls rebuild() once its
// m_args is set. A section that starts with a selection starts open.
SinglePickFilterListItem::SinglePickFilterListItem(
    Common common, bool hasSelection, QWidget *parent)
    : QWidget(parent)
    , m_common(std::move(common))
    , m_expanded(hasSelection)
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
}

// Stores the count for the next header; nothing on screen changes until rebuild() runs. The flag
// is not used, so a new or cleared selection leaves the section open or closed as it was.
void SinglePickFilterListItem::setCommon(int count, bool)
{
    m_common.count = count;
}

void SinglePickFilterListItem::rebuild()
{
    // What had the focus goes with the old panel; the same part of the new
    // one takes it.
    enum class Focus { none, header, select, row, clear } focus = Focus::none;
    // Read before the old panel is hidden, since hiding a focused widget takes the focus from it.
    const QWidget *now = QApplication::focusWidget();
    if (m_panel && m_panel->isAncestorOf(now)) {
        if (now == m_header)
            focus = Focus::header;
        else if (m_select && now == m_select)
            focus = Focus::select;
        else if (m_row && now == m_row)
            focus = Focus::row;
        else
            focus = Focus::clear;
    }
    if (m_panel) {
        // Hidden at once so that it takes no room beside the new panel, but deleted later: a click
        // on one of its own buttons can lead here, and that button must outlive its handler.
        m_panel->hide();
        m_panel->deleteLater();
    }
    // These pointed into the old panel. Only one branch below fills them again, so a null m_select
    // later means that there is a selection.
    m_select = nullptr;
    m_row = nullptr;
    m_clear = nullptr;
    m_clearFocused = false;

    auto *body = new QWidget;
    auto *bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(8, 0, 8, 8);
    bodyRow->setSpacing(8);
    if (!hasSelection()) {
        m_select = new GlobalButtonText(
            { .label = t().choose() }, [this] { startFlow(this, select()); });
        bodyRow->addWidget(m_select);
        bodyRow->addStretch(1);
    } else {
        m_row = buildRow();
        bodyRow->addWidget(m_row, 1);
        m_clear
            = new GlobalButtonIcon({ .label = t().textAreaClearButton(), .icon = KitIcon::clear },
                [this] { clearSelection(); });
        // The filter is a child of the button it watches and goes with it, so each rebuild
        // installs a new one.
        m_clear->installEventFilter(new ClearButtonFocusFilter(
            m_clear, [this](bool focused) { m_clearFocused = focused; }));
        bodyRow->addWidget(m_clear);
    }

    QList<GlobalExpansionPanel> panels;
    panels << GlobalExpansionPanel {
        [this](QWidget *icon, std::function<void()> toggle, bool) -> QWidget * {
            m_header = new GlobalFilterListItem({ .title = m_common.title,
                .count = m_common.count,
                .trailing = icon,
                .onTap = std::move(toggle) });
            return m_header;
        },
        body, m_expanded
    };
    // The wish to animate is used up by one rebuild; a later one, from setSelection() for
    // instance, passes -1 again.
    const int animated = m_animateNext ? 0 : -1;
    m_animateNext = false;
    auto *panel = new GlobalExpansionPanelList(
        panels,
        [this](int, bool expanded) {
            // The argument is the state before the press, hence the negation.
            m_expanded = !expanded;
            m_animateNext = true;
            // After the key or click that asked for it: the header handling
            // it goes with the old panel.
            QMetaObject::invokeMethod(
                this, [this] { rebuild(); }, Qt::QueuedConnection);
        },
        nullptr, animated);
    m_panel = panel;
    m_column->addWidget(panel);
    // A child added to a parent already on screen is not shown at once, and the focus set below
    // needs it visible. In a section not yet shown, the panel appears along with it.
    if (isVisible())
        panel->show();
    QWidget *target = nullptr;
    switch (focus) {
    case Focus::none:
        break;
    case Focus::header:
        target = m_header;
        break;
    case Focus::select:
    case Focus::row:
    case Focus::clear:
        // After a clear the select button takes over; after a choice the
        // clear button.
        target = m_select ? static_cast<QWidget *>(m_select)
                          : (focus == Focus::row ? m_row : static_cast<QWidget *>(m_clear));
        break;
    }
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

QCoro::Task<> SinglePickFilterListItem::select()
{
    // Started by a click: catches everything, and touches the section only
    // while it exists.
    const QPointer<SinglePickFilterListItem> self(this);
    try {
        // By the time this returns true, runSelect() has already called onChanged, whose receiver
        // may have rebuilt or destroyed the section; self is therefore tested again before any
        // member is used.
        const bool chosen = co_await runSelect();
        if (!self || !chosen)
            co_return;
        self->m_clearFocused = false;
        // A choice made while the section is closed opens it, so that the chosen row can be seen.
        if (!self->m_expanded) {
            self->m_expanded = true;
            self->m_animateNext = true;
            self->rebuild();
        }
    } catch (...) {
    }
}

// The base is constructed before m_args, so it reads title, count and selected while args is still
// whole; the move comes after.
SingleCustomerFilterListItem::SingleCustomerFilterListItem(Args args, QWidget *parent)
    : SinglePickFilterListItem({ args.count, args.title }, args.selected.has_value(), parent)
    , m_args(std::move(args))
{
    rebuild();
}

// The selection must be stored before rebuild(), which reads it to pick between the choose button
// and the row.
void SingleCustomerFilterListItem::setSelection(const std::optional<Customer> &selected, int count)
{
    m_args.selected = selected;
    setCommon(count, selected.has_value());
    rebuild();
}

// Needs a selection, as it reads m_args.selected without a test; rebuild() calls it only when
// hasSelection() is true.
QWidget *SingleCustomerFilterListItem::buildRow()
{
    auto *icon = new KitIconWidget(KitIcon::person, 24);
    icon->setColor(themeColors().accent);
    // Copied into the action, because setSelection() may replace or empty m_args.selected while
    // the old row still waits to be deleted.
    const QString uid = m_args.selected->customerUid;
    KitPressable::Action open;
    if (m_args.onOpen)
        open = [this, uid] { m_args.onOpen(this, uid); };
    return new SelectionRow(icon, m_args.selected->displayName, std::move(open));
}

// Returns true only when something was chosen and the section still exists. Without onSelect, or
// with an empty result, onChanged is not called and the selection stays.
QCoro::Task<bool> SingleCustomerFilterListItem::runSelect()
{
    if (!m_args.onSelect)
        co_return false;
    const QPointer<SingleCustomerFilterListItem> self(this);
    const auto chosen = co_await m_args.onSelect(this);
    if (!self || !chosen)
        co_return false;
    if (self->m_args.onChanged)
        self->m_args.onChanged(chosen);
    co_return true;
}

// Reports an empty choice and leaves m_args.selected alone; the row stays until setSelection()
// brings the new state.
void SingleCustomerFilterListItem::clearSelection()
{
    if (m_args.onChanged)
        m_args.onChanged(std::nullopt);
}

SingleProductFilterListItem::SingleProductFilterListItem(Args args, QWidget *parent)
    : SinglePickFilterListItem({ args.count, args.title }, args.selected.has_value(), parent)
    , m_args(std::move(args))
{
    rebuild();
}

void SingleProductFilterListItem::setSelection(const std::optional<Product> &selected, int count)
{
    m_args.selected = selected;
    setCommon(count, selected.has_value());
    rebuild();
}

// Works under the same condition as the customer's row: a selection must be there. With no onOpen
// the action stays empty and the row takes no focus.
QWidget *SingleProductFilterListItem::buildRow()
{
    auto *image = new GlobalImageWidget(m_args.selected->coverImage.thumbnailUrl, 56);
    const QString uid = m_args.selected->productUid;
    KitPressable::Action open;
    if (m_args.onOpen)
        open = [this, uid] { m_args.onOpen(this, uid); };
    return new SelectionRow(image, m_args.selected->name, std::move(open));
}

// The section may be destroyed while the choice is awaited, so after that point members are
// reached through self and only once it is known to be alive.
QCoro::Task<bool> SingleProductFilterListItem::runSelect()
{
    if (!m_args.onSelect)
        co_return false;
    const QPointer<SingleProductFilterListItem> self(this);
    const auto chosen = co_await m_args.onSelect(this);
    if (!self || !chosen)
        co_return false;
    if (self->m_args.onChanged)
        self->m_args.onChanged(chosen);
    co_return true;
}

void SingleProductFilterListItem::clearSelection()
{
    if (m_args.onChanged)
        m_args.onChanged(std::nullopt);
}

SingleCustomerSearchDialog::SingleCustomerSearchDialog(
    CustomerRepository &repository, QWidget *parent)
    : GlobalDialog(searchDialogArgs(t().selectCustomer()), parent)
{
    auto *field = new GlobalTypeaheadSearchFieldCustomerWidget(repository,
        { .onCustomerSelected = [this](const Customer &customer) { closeWith(customer); },
            .labelText = t().customer() });
    setContent(field);
    // Waits for the next turn of the event loop, when the dialog has had the chance to be shown.
    // With the field as context, the call is dropped if the field is gone by then.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

// The type awaited here must be the one given to closeWith() in the constructor, a Customer.
QCoro::Task<std::optional<Customer>> SingleCustomerSearchDialog::open(
    QWidget *context, CustomerRepository &repository)
{
    auto *dialog = new SingleCustomerSearchDialog(repository, context);
    co_return co_await GlobalDialog::awaitResult<Customer>(dialog);
}

SingleProductSearchDialog::SingleProductSearchDialog(ProductRepository &repository, QWidget *parent)
    : GlobalDialog(searchDialogArgs(t().selectProduct()), parent)
{
    auto *field = new GlobalTypeAheadSearchFieldStoreProductWidget(repository,
        { .onProductSelected =
                [this](const StoreProduct &product, const std::optional<StoreProductSearch> &) {
                    // The field yields a StoreProduct while open() awaits a Product, so it is
                    // converted before closing; the search that came with it is not passed on.
                    closeWith(Product::fromStoreProduct(product));
                },
            .outlined = true });
    setContent(field);
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
}

// The context becomes the dialog's parent. The result is optional, and runSelect() takes an empty
// one as no choice made.
QCoro::Task<std::optional<Product>> SingleProductSearchDialog::open(
    QWidget *context, ProductRepository &repository)
{
    auto *dialog = new SingleProductSearchDialog(repository, context);
    co_return co_await GlobalDialog::awaitResult<Product>(dialog);
}
