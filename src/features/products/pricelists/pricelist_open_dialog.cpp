/*
 * Shows one price list for editing: a header with its name and creation time, a row of actions,
 * and a paged table whose rows hold fields for the new price, the from date and its time. The
 * fields write to the editor cubit the dialog owns, and the cells, the table and the dialog each
 * follow that cubit's state signal, so an edit made from a selection dialog reaches the same rows.
 * The table has a second cubit for its pages and marked rows. On each new state the dialog first
 * reports what changed since the previous one, then redraws, and content already shown stays in
 * place while the data loads again. Rows can be refilled with another price in place, so their
 * callbacks act on a shared price that is swapped rather than on a fixed copy.
 */
#include "features/products/pricelists/pricelist_open_dialog.h"

#include "data/support/dates/date_utils.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "device/app_sizes_scaler.h"
#include "features/paging/infinite_pagination_list_view.h"
#include "features/paging/infinite_pagination_list_view_body.h"
#include "features/products/pricelists/pricelist_search.h"
#include "features/products/pricelists/pricelist_small_dialogs.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/global_chip_widget.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/lists/list_header_title.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/status/global_status_widgets.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_button_options.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

namespace Columns {
// The header and the rows are both laid out from these entries, which keeps each title over its
// cells. The date column has just a minimum here; its real width comes from fromDateColumn().
inline constexpr ListColumnConfig sku { .flex = 2 };
inline constexpr ListColumnConfig brand { .flex = 2 };
inline constexpr ListColumnConfig name { .flex = 3 };
inline constexpr ListColumnConfig priceBefore { .width = 120 };
inline constexpr ListColumnConfig newPrice { .width = 120 };
inline constexpr int kFromDateWidth = 146;
inline constexpr ListColumnConfig time { .width = 120 };
} // namespace Columns

const QColor kStrikeColor = QColor::fromRgba(0xFFD5110F);

// The marked rows' keys: the dialog binds them and the selection's buttons
// show them, from these entries.
constexpr ShortcutConfig markedPriceKey = ShortcutsHelper::custom(Qt::Key_P, true);
constexpr ShortcutConfig markedFromDateKey = ShortcutsHelper::custom(Qt::Key_D, true);

QLabel *pricelistLabel(const QString &value, TextStyleRole role = TextStyleRole::bodyMedium)
{
    auto *label = new QLabel(value);
    // Product names, SKUs and groups are data: as plain text, a name containing something like <b>
    // is shown literally instead of being read as markup.
    label->setTextFormat(Qt::PlainText);
    setTextStyle(label, role);
    return label;
}

// Around the field in its cell, either side (EditCell's margins).
constexpr int kCellInset = 3;

// The date column holds its field whole: the room its day, month and year
// boxes with their separators take in the look and sizes shown (more in
// touch mode and in the partner look's type), never less than the usual
// width. Measured once for each look, size and type, on a field that shows
// nowhere.
ListColumnConfig fromDateColumn()
{
    // Shared by the header and every row, so they agree on one width and the probe field is built
    // once for each key rather than once for each row.
    static QHash<QString, int> measured;
    // Everything that can alter the field's size goes into the key: scale factor, theme setting,
    // application font and style sheet. A new influence on the size has to be added here, or a
    // stale width is served.
    const QString key = QString::number(AppSizesScaler::instance().factor()) + u'|'
        + QString::number(int(ThemeController::instance().setting())) + u'|'
        + QApplication::font().key() + u'|' + QString::number(qHash(qApp->styleSheet()));
    auto found = measured.constFind(key);
    if (found == measured.constEnd()) {
        GlobalDateFieldWidget probe({ .isRequired = true, .transparentBoxes = true });
        // A widget that is never shown is not polished by itself; without this its size hint could
        // be taken before the style sheet and font apply.
        probe.ensurePolished();
        // The cell's margins on both sides count too. A field needing 150 gives 150 + 2 * 3 = 156,
        // which wins over 146; one needing 130 gives 136, and the column stays at 146.
        const int needed = probe.minimumSizeHint().width() + 2 * kCellInset;
        found = measured.insert(key, std::max(Columns::kFromDateWidth, needed));
    }
    return { .width = *found };
}

// Tells an EditCell which of the editor's three comparisons decides whether its own column
// differs.
enum class Cell { price, date, time };

// One editable cell: the stored value struck through above the field while
// the row has changes (visible only where this column was edited), and a
// bright frame round the field while its own column differs.
class EditCell final : public QWidget {
public:
    EditCell(
        PricelistOpenCubit *editor, QString priceUid, Cell cell, QString stored, QWidget *field)
        : m_editor(editor)
        , m_priceUid(std::move(priceUid))
        , m_cell(cell)
    {
        // The layout takes the field and the stored line as children of this cell, so the cell
        // owns both. The margins leave the strip in which paintEvent's background shows as a
        // frame.
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(kCellInset, kCellInset, kCellInset, kCellInset);
        column->setSpacing(4);
        m_stored = struckText(stored).build();
        m_stored->setObjectName(QStringLiteral("pricelistStoredValue"));
        column->addWidget(m_stored);
        column->addWidget(field);
        // The cell is the connection's context, so the connection ends with the cell. The direct
        // call below gives the first look, since a row may be made for a price that already has
        // edits.
        QObject::connect(editor, &CubitBase::stateChanged, this, [this] { update_(); });
        update_();
    }

    bool edited() const { return m_edited; }

    // Another price's cell, in place; false for a stored value not drawn
    // as a paragraph (nothing changed then).
    bool showPrice(QString priceUid, const QString &stored)
    {
        // The cast is tested before anything is assigned, which is what lets a false return mean
        // that the cell still belongs to its former price.
        auto *paragraph = qobject_cast<RichTextParagraph *>(m_stored);
        if (!paragraph)
            return false;
        m_priceUid = std::move(priceUid);
        paragraph->setRuns(struckRuns(stored));
        // The editor's state has not changed here, so no signal will come: the cell has to compare
        // again by itself, and after the uid is replaced, or it would show the former price's
        // result.
        update_();
        return true;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Fills the whole cell behind its children. The field covers the middle, so what stays
        // visible is a border as wide as the cell's margins, plus the area round the stored line.
        if (!m_edited)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(themeColors().primaryBright());
        painter.drawRoundedRect(rect(), 6, 6);
    }

private:
    static RichTextBuilder struckText(const QString &stored)
    {
        return { .parts = { { stored,
                     SpanStyle { .strikeThrough = true, .strikeColor = kStrikeColor }, {} } } };
    }
    static QList<RichTextRun> struckRuns(const QString &stored)
    {
        return struckText(stored).runs();
    }

    void update_()
    {
        // The editor may be gone before the row is; the cell then keeps its last look.
        if (!m_editor)
            return;
        const auto &s = m_editor->state();
        // Two separate answers: whether the row differs anywhere, and whether this column does.
        // With the amount alone edited, all three cells have changed = true, but own is true in
        // the price cell only: it draws its line and frame, while the date and time cells just
        // keep the line's room.
        const bool changed = s.priceHasChanges(m_priceUid);
        bool own = false;
        switch (m_cell) {
        case Cell::price:
            own = s.isEditedPriceDifferentThanOldPrice(m_priceUid);
            break;
        case Cell::date:
            own = s.isEditedFromDateDifferentThanOldFromDate(m_priceUid);
            break;
        case Cell::time:
            own = s.isEditedFromTimeDifferentThanOldFromTime(m_priceUid);
            break;
        }
        // The line takes its room in every column of a changed row, so the
        // fields stay level; it is drawn only where its column changed.
        QSizePolicy policy = m_stored->sizePolicy();
        // In an unchanged row the hidden line takes no room, so the row is lower. This change of
        // height is why the table lays its rows out again when a price gains or loses its changes.
        policy.setRetainSizeWhenHidden(changed);
        m_stored->setSizePolicy(policy);
        m_stored->setVisible(changed && own);
        // A repaint is asked for when the frame appears or disappears, not at each state of the
        // editor.
        if (m_edited != own) {
            m_edited = own;
            update();
        }
    }

    QPointer<PricelistOpenCubit> m_editor;
    QString m_priceUid;
    Cell m_cell;
    QWidget *m_stored;
    bool m_edited = false;
};

// Enter in a price or time field goes on to the same field of the next row.
std::function<void()> onToFieldBelow(const std::shared_ptr<QPointer<QWidget>> &field)
{
    // The callback is an argument of the field's constructor, so it exists before the field does.
    // It holds a shared pointer that the caller fills in afterwards; an empty or dead field ends
    // the loop at once. The table is found by climbing the parents at the moment of the call,
    // because the field is not yet inside it when the row is built.
    return [field] {
        for (QWidget *w = field->data(); w; w = w->parentWidget()) {
            if (auto *rows = qobject_cast<PagedRowsView *>(w)) {
                rows->moveCurrentRow(1);
                return;
            }
        }
    };
}

QDateTime midnight(QDate day)
{
    // Local time, like the dates the fields show and the editor expects from a date field.
    return QDateTime(day, QTime(0, 0));
}

// The widgets of a price's row that show its values, under its body: the
// row shows another price in them in place (the list's current row moves
// on so, with no row made at each key).
class PriceRowParts final : public QObject {
public:
    static QString partsName() { return QStringLiteral("pricelistRowParts"); }

    // Builds the row's cells into columns and becomes a child of it, so it lives as long as the
    // row's body and of() can find it there by its object name.
    PriceRowParts(PricelistOpenCubit *editor, const PricelistPrice &shown, ListBodyColumns *columns)
        : QObject(columns)
        , m_editor(editor)
        , m_price(std::make_shared<PricelistPrice>(shown))
    {
        setObjectName(partsName());
        const PricelistPrice &price = shown;
        m_sku = pricelistLabel(price.productSku);
        columns->add(m_sku, Columns::sku);
        m_brand = brandCell(price);
        columns->add(m_brand, Columns::brand);
        auto *name = new QWidget;
        auto *column = new QVBoxLayout(name);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        m_name = pricelistLabel(price.productName);
        column->addWidget(m_name);
        m_group = pricelistLabel(price.productGroup.pathString(), TextStyleRole::bodySmall);
        m_group->setProperty("role", QStringLiteral("secondary"));
        column->addWidget(m_group);
        columns->add(name, Columns::name);
        m_before = pricelistLabel(beforeText(price));
        columns->add(m_before, Columns::priceBefore);

        // Taken from the pending edit if there is one: a row made anew, after a refresh or after
        // scrolling back, comes up with what the user had entered.
        const Shown values = shownValues(price);
        QPointer<PricelistOpenCubit> cubit(editor);
        // The three field callbacks share this one price object with m_price. show() overwrites
        // the object's content, and from then on the same callbacks edit the new price; capturing
        // a copy instead would send edits to the row's former price.
        const std::shared_ptr<PricelistPrice> held = m_price;
        const auto amountHolder = std::make_shared<QPointer<QWidget>>();
        m_amount = new GlobalListItemNumberFieldWidget({ .value = values.price,
            .onChanged =
                [cubit, held](qint64 hundredths) {
                    if (cubit)
                        cubit->onPriceNewPriceChanged(hundredths, *held);
                },
            .onSubmitted = onToFieldBelow(amountHolder),
            .accessibleName = amountName(price) });
        *amountHolder = m_amount;
        m_amount->setObjectName(QStringLiteral("pricelistNewPrice"));
        // Named like the date and time cells, so each cell tells its product.
        m_amount->setAccessibleName(amountName(price));
        m_cells[0]
            = new EditCell(editor, price.priceUid, Cell::price, storedPrice(price), m_amount);
        columns->add(m_cells[0], Columns::newPrice);

        m_date = new GlobalDateFieldWidget({ .isRequired = true,
            .transparentBoxes = true,
            .initialDate = values.day,
            .onChanged = [cubit, held](std::optional<QDate> day) {
                // A field without a complete date reports none; the editor then keeps the last
                // date it was given.
                if (cubit && day)
                    cubit->onPriceFromDateChanged(midnight(*day), *held);
            } });
        m_date->setObjectName(QStringLiteral("pricelistFromDate"));
        m_date->setAccessibleName(dateName(price));
        m_cells[1] = new EditCell(editor, price.priceUid, Cell::date, storedDate(price), m_date);
        columns->add(m_cells[1], fromDateColumn());

        const auto timeHolder = std::make_shared<QPointer<QWidget>>();
        m_time = new GlobalTimeFormFieldWidget({ .labelText = QString(),
            .initialTime = values.time,
            .onChanged =
                [cubit, held](std::optional<QTime> at) {
                    if (cubit && at)
                        cubit->onPriceFromTimeChanged(*at, *held);
                },
            .onSubmitted = onToFieldBelow(timeHolder),
            .errorText = t().invalid() });
        *timeHolder = m_time;
        m_time->setObjectName(QStringLiteral("pricelistFromTime"));
        nameTime(price);
        m_cells[2] = new EditCell(editor, price.priceUid, Cell::time, storedTime(price), m_time);
        columns->add(m_cells[2], Columns::time);
    }

    static PriceRowParts *of(const GlobalListItem *row)
    {
        // Null for a row without a body and for a body without these parts, such as the header's
        // columns. The search stays with direct children, since the object is created directly
        // under the columns.
        QWidget *body = row ? row->args().body : nullptr;
        QObject *found
            = body ? body->findChild<QObject *>(partsName(), Qt::FindDirectChildrenOnly) : nullptr;
        // This class has no Q_OBJECT macro, so qobject_cast is not available for it.
        return dynamic_cast<PriceRowParts *>(found);
    }

    const PricelistPrice &price() const { return *m_price; }

    // Shows the other price as a row made for it would; false, and nothing
    // changed, while a field holds what the editor does not (a text not
    // taken, a message) or where the brand cell would change its kind.
    bool show(const PricelistPrice &next)
    {
        // All refusals stand before the first change, so that the caller can make a new row after
        // a false return and nothing is half replaced. This one compares the fields with the price
        // still held, and would compare with the wrong price if it came after the assignment.
        if (!m_editor || !holdsOnlyTheEditorsValues())
            return false;
        // The cell of a price without a brand is an empty widget with no layout, so the chip code
        // below has nothing to insert into; a change either way needs a new row.
        if (next.brand.name.isEmpty() != m_price->brand.name.isEmpty())
            return false;
        // A date field being typed in is left alone, whatever it contains. The price and time
        // fields may have the focus, as Enter in them moves the row on.
        if (m_date->hasFieldFocus())
            return false;
        const Shown values = shownValues(next);
        if (!values.day)
            return false;
        // showPrice() can refuse as well, but by then the texts would already be replaced. Testing
        // the same condition on all three cells first means that none of the calls at the end
        // fails.
        for (EditCell *cell : m_cells) {
            if (!qobject_cast<RichTextParagraph *>(cell->findChild<QWidget *>(
                    QStringLiteral("pricelistStoredValue"), Qt::FindDirectChildrenOnly)))
                return false;
        }
        *m_price = next;
        // The held price is already the next one at this point, so a field callback that ran
        // during the refill would act on the price being shown.
        m_sku->setText(next.productSku);
        if (!next.brand.name.isEmpty()
            && (next.brand.name != m_brandName || next.brand.brandUid != m_brandUid)) {
            // The former chip is looked up before the new one goes in, when it is the holder's
            // single child widget; a lookup afterwards could return either of them.
            QWidget *former = m_brand->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            auto *row = static_cast<QHBoxLayout *>(m_brand->layout());
            auto *chip = brandChip(next);
            row->insertWidget(0, chip);
            // Shown now, not once the event loop comes round: a row
            // refilled for a picture is drawn at once.
            chip->show();
            delete former;
        }
        m_name->setText(next.productName);
        m_group->setText(next.productGroup.pathString());
        m_before->setText(beforeText(next));
        m_amount->setAccessibleName(amountName(next));
        m_amount->editor()->setAccessibleName(amountName(next));
        m_amount->showValue(values.price);
        m_date->setAccessibleName(dateName(next));
        m_date->showDate(*values.day);
        m_time->showTime(values.time);
        nameTime(next);
        // Last, once the held price and the fields agree: each call sets the struck value and
        // compares again, so the line and frame follow the next price's edits.
        m_cells[0]->showPrice(next.priceUid, storedPrice(next));
        m_cells[1]->showPrice(next.priceUid, storedDate(next));
        m_cells[2]->showPrice(next.priceUid, storedTime(next));
        return true;
    }

private:
    // Values in the form the fields take: an amount in the price's integer unit, a calendar day
    // and a time without seconds for a stored price.
    struct Shown {
        qint64 price = 0;
        std::optional<QDate> day;
        QTime time;
    };

    // What the fields show for the price: its pending edit, else its own.
    Shown shownValues(const PricelistPrice &price) const
    {
        // No editor means no pending edit, and the stored values are shown.
        const PricelistPriceFormData *pending
            = m_editor ? m_editor->state().getPriceFormData(price) : nullptr;
        // Day and time are read in local time. For a user two hours ahead of UTC, a stored 31 May
        // 22:00:45 UTC shows as 1 June and 00:00: the day moves on, and the seconds are cut
        // because the field has none.
        const QDateTime shownDate = pending ? pending->fromDate : price.fromDate;
        const QTime localTime = price.fromDate.toLocalTime().time();
        return { pending ? pending->newPrice : price.price, shownDate.toLocalTime().date(),
            pending ? pending->fromTime : QTime(localTime.hour(), localTime.minute()) };
    }

    bool holdsOnlyTheEditorsValues() const
    {
        // A field with an error holds text the editor did not take; moving the row on would lose
        // both the text and its message.
        if (m_amount->shownError() || m_date->shownError() || m_time->field()->shownError())
            return false;
        // Compares texts, not values, so a half typed entry counts as well. The expected texts
        // come from the fields' own formatting functions where they have one; a different format
        // here would make every row refuse to be refilled.
        const Shown values = shownValues(*m_price);
        return m_amount->text() == GlobalListItemNumberFieldWidget::startText(values.price)
            && values.day && m_date->currentValueText() == formatDate(midnight(*values.day))
            && m_time->text() == GlobalTimeFormFieldWidget::timeText(values.time);
    }

    QWidget *brandCell(const PricelistPrice &price)
    {
        // Kept so that show() can see whether the next price has the same brand and leave the chip
        // as it is.
        m_brandName = price.brand.name;
        m_brandUid = price.brand.brandUid;
        if (price.brand.name.isEmpty())
            return new QWidget;
        auto *holder = new QWidget;
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(brandChip(price));
        // The stretch takes the spare width, so the chip keeps its natural size at the start of
        // the column.
        row->addStretch(1);
        return holder;
    }
    QWidget *brandChip(const PricelistPrice &price)
    {
        // The uid is compared along with the name because it picks the colour: two brands of the
        // same name can need different chips.
        m_brandName = price.brand.name;
        m_brandUid = price.brand.brandUid;
        // A paragraph, not a label: the chip gives a paragraph its white
        // text, where a label took the row's dark text onto the dark fills.
        return GlobalChipWidget::colorByNameHash(
            kitText(price.brand.name, TextStyleRole::bodyMedium, {}, 1), price.brand.brandUid,
            true);
    }

    static QString beforeText(const PricelistPrice &price)
    {
        // A product without a recommended price gets an empty cell, not a zero amount.
        return price.productRecommendedDizevaPrice
            ? Price::fromInt(*price.productRecommendedDizevaPrice).displayable()
            : QString();
    }
    static QString amountName(const PricelistPrice &price)
    {
        return t().newPrice() + QLatin1Char(' ') + price.productName;
    }
    static QString dateName(const PricelistPrice &price)
    {
        return t().fromDate() + QLatin1Char(' ') + price.productName;
    }
    void nameTime(const PricelistPrice &price)
    {
        m_time->setAccessibleName(t().time() + QLatin1Char(' ') + price.productName);
        // The box has no label of its own: its editor is read out by the cell.
        m_time->field()->editor()->setAccessibleName(m_time->accessibleName());
    }
    static QString storedPrice(const PricelistPrice &price)
    {
        return Price::fromInt(price.price).displayable();
    }
    static QString storedDate(const PricelistPrice &price)
    {
        // Local day, as in the date field below it, so that the struck value and the field can be
        // compared directly.
        return QLocale(intlLocale())
            .toString(price.fromDate.toLocalTime().date(), QStringLiteral("dd / MM / yyyy"));
    }
    static QString storedTime(const PricelistPrice &price)
    {
        const QTime localTime = price.fromDate.toLocalTime().time();
        // Seconds are dropped as in shownValues(), so a stored 08:30:45 is struck through as
        // 08:30.
        return QLocale(intlLocale())
            .toString(QTime(localTime.hour(), localTime.minute()), QLocale::ShortFormat);
    }

    QPointer<PricelistOpenCubit> m_editor;
    std::shared_ptr<PricelistPrice> m_price; // what the fields' callbacks act on
    // These pointers own nothing: the widgets belong to the row's body, and so does this object,
    // so they end together.
    QLabel *m_sku = nullptr;
    QWidget *m_brand = nullptr;
    QString m_brandName;
    QString m_brandUid;
    QLabel *m_name = nullptr;
    QLabel *m_group = nullptr;
    QLabel *m_before = nullptr;
    GlobalListItemNumberFieldWidget *m_amount = nullptr;
    GlobalDateFieldWidget *m_date = nullptr;
    GlobalTimeFormFieldWidget *m_time = nullptr;
    EditCell *m_cells[3] = {};
};

ListBodyColumns *priceColumns(PricelistOpenCubit *editor, const PricelistPrice *p)
{
    auto *columns = new ListBodyColumns;
    // Without a price this makes the header: the same columns in the same order, with titles in
    // place of cells.
    if (!p) {
        // A title its column cannot hold ends in an ellipsis and reads
        // whole as its tooltip.
        auto heading
            = [](const QString &v) { return listColumnCaption(v, TextStyleRole::labelLarge); };
        columns->add(heading(t().sku()), Columns::sku);
        columns->add(heading(t().brand()), Columns::brand);
        columns->add(heading(t().name()), Columns::name);
        columns->add(heading(t().priceBefore()), Columns::priceBefore);
        columns->add(heading(t().newPrice()), Columns::newPrice);
        columns->add(heading(t().fromDate()), fromDateColumn());
        columns->add(heading(t().time()), Columns::time);
        return columns;
    }
    // Not leaked: the columns object is its parent.
    new PriceRowParts(editor, *p, columns);
    return columns;
}

} // namespace

PricelistPricesListWidget::PricelistPricesListWidget(
    PriceRepository &prices, PricelistOpenCubit *editor, QWidget *parent)
    : QWidget(parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("pricelistPrices"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Ownership of the paging cubit moves into the list view further down. The plain pointer is
    // taken before the move, as the callbacks and this widget go on using the cubit through it.
    auto owned
        = std::make_unique<PricelistPriceInfinitePaginationCubit>(prices, editor->pricelistUid());
    m_cubit = owned.get();
    auto *cubit = m_cubit;
    InfinitePaginationListViewArgs list;
    list.hintText = t().pricelistPriceSearchHintText();
    list.noResultsText = t().pricelistNoProductsFoundText();
    list.foundText = &AppLocalizations::foundProducts;
    list.disableSelectAll = true;
    list.editableRows = true;
    // The callbacks are handed to the list view, so they check through this pointer whether the
    // table still exists instead of capturing it directly.
    QPointer<PricelistPricesListWidget> self(this);
    list.selectionActions = [self] {
        auto *price = new GlobalButtonSecondary({ .label = t().pricelistSelectionSetPriceLabel(),
                                                    .icon = KitIcon::edit,
                                                    .shortcutLabel = markedPriceKey.label() },
            [self] {
                if (self)
                    self->setPriceOfMarked();
            });
        price->setObjectName(QStringLiteral("pricelistSetPriceOfMarked"));
        price->setAccessibleName(t().pricelistSelectionSetPriceLabel());
        auto *date = new GlobalButtonSecondary({ .label = t().pricelistSelectionSetFromDateLabel(),
                                                   .icon = KitIcon::edit,
                                                   .shortcutLabel = markedFromDateKey.label() },
            [self] {
                if (self)
                    self->setFromDateOfMarked();
            });
        date->setObjectName(QStringLiteral("pricelistSetFromDateOfMarked"));
        date->setAccessibleName(t().pricelistSelectionSetFromDateLabel());
        auto *remove = GlobalButtonSecondary::desctructive(t().delete_(), [self] {
            if (self)
                self->deleteMarked();
        });
        remove->setObjectName(QStringLiteral("pricelistDeleteMarked"));
        remove->setAccessibleName(t().delete_());
        return QList<QWidget *> { price, date, remove };
    };
    // A row with changes shows its stored values struck through above its
    // fields: it is a kind of row of its own, taller than an unchanged one.
    list.rowKind = [self, cubit](int row) {
        const auto &items = cubit->state().result.items;
        // The list may ask about a row the current result does not have, for example after the
        // items were replaced by fewer; such a row counts as unchanged.
        if (!self || !self->m_editor || row < 0 || row >= items.size())
            return 0;
        return self->m_editor->state().priceHasChanges(items.at(row).priceUid) ? 1 : 0;
    };
    list.refillRow = [self, cubit](GlobalListItem *made, int row) {
        const auto &items = cubit->state().result.items;
        PriceRowParts *parts = PriceRowParts::of(made);
        if (!self || row < 0 || row >= items.size() || !parts)
            return false;
        const PricelistPrice &next = items.at(row);
        // Tried before the row itself is touched. A refusal leaves the row as it was and tells the
        // list that it could not be reused for this price.
        if (!parts->show(next))
            return false;
        made->setAccessibleName(next.productName);
        // The mark belongs to the price, not to the row widget, so it is read again for the price
        // now shown.
        made->setSelection(cubit->state().isItemSelected(next) ? Qt::Checked : Qt::Unchecked);
        return true;
    };
    // The header is the columns' titles alone (its box is hidden): it is
    // made again only in another language, look or size.
    list.headerLook = [] {
        return Localization::instance().languageCode() + u'|'
            + QString::number(int(ThemeController::instance().setting())) + u'|'
            + QString::number(AppSizesScaler::instance().factor());
    };
    // A row's picture shows its pending edit besides the price itself.
    list.rowLook = [self, cubit](int row) {
        const auto &items = cubit->state().result.items;
        if (!self || !self->m_editor || row < 0 || row >= items.size())
            return QString();
        // An edit put back to its stored value still counts here, as it is still pending.
        const PricelistPriceFormData *pending
            = self->m_editor->state().getPriceFormData(items.at(row));
        if (!pending)
            return QString();
        // All three edited values go into the text, so a change to any of them gives another look.
        // An amount of 12900 at 08:30 reads as 12900, the date with its time, and 08:30:00.000,
        // joined by bars; a price without an edit gives the empty text.
        return QString::number(pending->newPrice) + u'|'
            + pending->fromDate.toString(Qt::ISODateWithMs) + u'|'
            + pending->fromTime.toString(Qt::ISODateWithMs);
    };
    m_list = makeInfinitePaginationListView(
        std::move(owned), std::move(list),
        [self, cubit](const InfinitePaginationItemBuilderData<PricelistPrice> &row) {
            // A copy, because the selection callback below outlives the builder's argument.
            const PricelistPrice p = row.item;
            GlobalListItem::Args item;
            // The cells are made with the editor as it is now; if the table is gone they get none
            // and show the stored values.
            item.body = priceColumns(self ? self->m_editor.data() : nullptr, &p);
            item.selectable = true;
            item.selection = row.isSelected ? Qt::Checked : Qt::Unchecked;
            // The price the row shows now: the current row moves on in place.
            const QPointer<QObject> parts = item.body->findChild<QObject *>(
                PriceRowParts::partsName(), Qt::FindDirectChildrenOnly);
            // The copied price is a fallback for when the row's parts no longer exist; otherwise a
            // click marks the price the row has moved on to, not the one it was made for.
            item.onSelect = [cubit, p, parts] {
                const auto *shown = dynamic_cast<const PriceRowParts *>(parts.data());
                cubit->onItemSelectionToggled(shown ? shown->price() : p);
            };
            item.onTap = [] {};
            auto *out = new GlobalListItem(std::move(item));
            out->setAccessibleName(p.productName);
            // The row is worked from its new price.
            if (auto *amount = out->findChild<GlobalListItemNumberFieldWidget *>(
                    QStringLiteral("pricelistNewPrice")))
                out->setFocusProxy(amount);
            return out;
        },
        [self](bool, std::function<void()>) -> QWidget * {
            return new GlobalListHeaderWidget({ .checkbox = true,
                .columns = priceColumns(self ? self->m_editor.data() : nullptr, nullptr),
                .checkboxHidden = true });
        },
        this);
    column->addWidget(m_list);
    // A row that gains or loses its changes changes its height: the rows
    // are laid out again then, not at every key typed, and after its cells
    // followed the change (they measure the row's new height).
    // Many states in one turn (a batch of edits) ask once.
    const auto relayout = [this] {
        // However many states come before the event loop is reached, one call is queued. The flag
        // is cleared before the layout runs, so a state change caused by the layout can ask again.
        if (m_relayoutAsked)
            return;
        m_relayoutAsked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_relayoutAsked = false;
                relayoutChangedRows();
            },
            Qt::QueuedConnection);
    };
    // Both sources matter: the editor's states carry the edits and the stored prices they are
    // compared with, the paging cubit's states the rows that are loaded.
    connect(editor, &CubitBase::stateChanged, this, relayout);
    connect(m_cubit, &CubitBase::stateChanged, this, relayout);
}

void PricelistPricesListWidget::relayoutChangedRows()
{
    if (!m_editor)
        return;
    // Only a price with a pending edit can have changes: the edits are read,
    // not every loaded price, whose number grows with each page the walk
    // down the list fetches.
    const PricelistOpenState &editing = m_editor->state();
    QSet<QString> changed;
    // Pending is not the same as changed. An amount taken from 12900 to 13500 and back to 12900
    // leaves its uid among the keys, but priceHasChanges() is false and the row is laid out at its
    // lower height.
    for (const QString &uid : editing.pricesFormData.keys()) {
        if (editing.priceHasChanges(uid))
            changed.insert(uid);
    }
    // Typing further digits into a row that already differs leaves the set as it was, so nothing
    // is laid out. The set decides, not its size: one row gaining changes while another loses them
    // does count.
    if (changed == m_changedRows)
        return;
    m_changedRows = changed;
    if (auto *rows = m_list->findChild<PagedRowsView *>())
        rows->doItemsLayout();
}

bool PricelistPricesListWidget::validate()
{
    // Each field's own check stands to the left of &&, so errorText() is called on every field
    // even after one has failed.
    bool valid = true;
    for (auto *amount : findChildren<GlobalAmountTextFieldWidget *>())
        valid = !amount->errorText().has_value() && valid;
    for (auto *date : findChildren<GlobalDateFieldWidget *>())
        valid = !date->errorText().has_value() && valid;
    for (auto *time : findChildren<GlobalTimeFormFieldWidget *>())
        valid = !time->errorText().has_value() && valid;
    return valid;
}

void PricelistPricesListWidget::setPriceOfMarked()
{
    // Copied, so the dialog works on the rows marked when it was opened, whatever happens to the
    // selection while it is up.
    const auto marked = m_cubit->state().selectedItems;
    if (marked.isEmpty() || !m_editor)
        return;
    startFlow(this, PricelistOpenSetPriceOfSelectedDialog::open(this, m_editor, marked));
}

void PricelistPricesListWidget::setFromDateOfMarked()
{
    const auto marked = m_cubit->state().selectedItems;
    if (marked.isEmpty() || !m_editor)
        return;
    startFlow(this, PricelistOpenSetFromDateOfSelectedDialog::open(this, m_editor, marked));
}

void PricelistPricesListWidget::deleteMarked()
{
    const auto marked = m_cubit->state().selectedItems;
    if (marked.isEmpty() || !m_editor)
        return;
    QList<QString> uids;
    // The editor deletes by uid. The outcome comes back as priceDeleteState, which the dialog
    // turns into a banner and a refreshed table.
    for (const PricelistPrice &p : marked)
        uids << p.priceUid;
    startFlow(m_editor, m_editor->onPricesDeleted(std::move(uids)));
}

// The empty header widget is created for the base class and fetched back through args(), then
// filled by render(). The cubit is a child of the dialog; given an initial state it does not load,
// and without one it starts loading at once, so the first render shows the loading face.
PricelistOpenDialog::PricelistOpenDialog(PricelistScreens screens, QString pricelistUid,
    std::optional<PricelistOpenState> initialState, QWidget *parent)
    : GlobalDialog({ .header = new QWidget,
                       .fullHeight = true,
                       .fullWidth = true,
                       .onClose = [this] { requestClose(); } },
        parent)
    , m_screens(screens)
    , m_cubit(new PricelistOpenCubit(*screens.prices, std::move(pricelistUid), initialState, this))
    , m_title(args().header)
{
    setObjectName(QStringLiteral("pricelistOpenDialog"));
    setAccessibleName(t().pricelist());
    m_title->setObjectName(QStringLiteral("pricelistOpenTitle"));
    auto *row = new QHBoxLayout(m_title);
    row->setContentsMargins(0, 0, 16, 0);
    // Marking rebuilds the rows, so the keys of the marked rows belong to
    // the whole dialog rather than to the focused row.
    setDialogKeys([this](const QKeyEvent &event) {
        // With nothing marked, or before the table exists, the keys are passed on, so Delete and
        // the others keep their usual meaning elsewhere in the dialog.
        if (!m_table || m_table->cubit()->state().selectedItems.isEmpty())
            return KeyResult::ignored;
        if (markedPriceKey.activator().accepts(event)) {
            m_table->setPriceOfMarked();
            return KeyResult::handled;
        }
        if (markedFromDateKey.activator().accepts(event)) {
            m_table->setFromDateOfMarked();
            return KeyResult::handled;
        }
        if (ShortcutsHelper::defined().delete_.activator().accepts(event)) {
            m_table->deleteMarked();
            return KeyResult::handled;
        }
        return KeyResult::ignored;
    });
    // Draws the state the cubit already has, for which no signal will arrive any more.
    render();
    connect(m_cubit, &CubitBase::stateChanged, this, [this] {
        // Reports before drawing: react() needs the step from the previous state to this one,
        // whereas render() depends on the current state alone.
        react();
        render();
    });
}

PricelistOpenDialog::~PricelistOpenDialog()
{
    // As a child object the cubit would be destroyed only in the QObject destructor, when this
    // class's own members are gone; it is closed here while they still exist.
    m_cubit->close();
}

PricelistPriceInfinitePaginationCubit *PricelistOpenDialog::prices() const
{
    // Null until the data has been shown for the first time.
    return m_table ? m_table->cubit() : nullptr;
}

void PricelistOpenDialog::react()
{
    // The operation states are one-shot, so each is compared with the previous state and reported
    // on the step where it changes. A save going from idle to in progress shows the overlay; the
    // step to complete hides it, shows the banner and closes the dialog. Without the comparison,
    // any later state would repeat the report.
    const auto &now = m_cubit->state();
    const auto &before = m_cubit->previousState();
    auto overlayFor = [this](bool inProgress) {
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        inProgress ? overlay.show() : overlay.hide();
    };
    auto failed = [](const std::optional<QString> &error) {
        // A missing and an empty message both fall back to the general text, so *error is read
        // only when it has a value.
        GlobalBanner::showErrorBanner(
            error.value_or(QString()).isEmpty() ? t().somethingWentWrong() : *error);
    };
    auto refreshTable = [this] {
        if (m_table)
            m_table->cubit()->onRefreshResults(true);
    };
    if (now.productAddState != before.productAddState) {
        overlayFor(now.productAddState.isInProgress());
        if (now.productAddState.isError())
            failed(now.productAddState.error);
        if (now.productAddState.isComplete() && now.productAddState.data) {
            GlobalBanner::showSuccessBanner(
                t().pricelistProductAddedSuccessBannerText(now.productAddState.data->productName));
            refreshTable();
        }
    }
    if (now.deletePricelistState != before.deletePricelistState) {
        overlayFor(now.deletePricelistState.isInProgress());
        if (now.deletePricelistState.isError())
            failed(now.deletePricelistState.error);
        if (now.deletePricelistState.isComplete()) {
            // The name comes from the data the state still keeps; without any the banner is given
            // an empty name.
            GlobalBanner::showSuccessBanner(t().pricelistDeletedSuccessBannerText(
                now.data.data ? now.data.data->pricelist.name : QString()));
            closeWithoutResult();
            return;
        }
    }
    if (now.priceDeleteState != before.priceDeleteState) {
        overlayFor(now.priceDeleteState.isInProgress());
        // The table is refreshed after a failure too, so its rows are fetched again instead of
        // being assumed unaffected.
        if (now.priceDeleteState.isError()) {
            failed(now.priceDeleteState.error);
            refreshTable();
        }
        if (now.priceDeleteState.isComplete()) {
            GlobalBanner::showSuccessBanner(t().pricelistPricesDeletedSuccessBannerText());
            refreshTable();
        }
    }
    if (now.savePricesState != before.savePricesState) {
        overlayFor(now.savePricesState.isInProgress());
        if (now.savePricesState.isError()) {
            failed(now.savePricesState.error);
            // Saved prices show their new stored values; refused ones stay edited.
            refreshTable();
        }
        if (now.savePricesState.isComplete()) {
            GlobalBanner::showSuccessBanner(t().pricelistPricesSavedSuccessBannerText());
            closeWithoutResult();
            return;
        }
    }
    // The first test is needed because the return to no error is also a difference, and must not
    // raise a banner.
    if (now.reloadError && now.reloadError != before.reloadError)
        failed(now.reloadError);
}

void PricelistOpenDialog::render()
{
    const auto &s = m_cubit->state();
    const QString name = s.data.data ? s.data.data->pricelist.name : QString();
    const QString created = s.data.data
        ? toUserFacedTime(s.data.data->pricelist.createdAt, { .includeDate = true })
        : QString();
    const QString title = name + QLatin1Char('\n') + created;
    // The joined text serves just to detect a change of name or creation time. Most states, such
    // as those from typing in a field, leave it equal and the title is not rebuilt.
    if (!m_titleText || title != m_shownTitle) {
        m_shownTitle = title;
        if (m_titleText) {
            // Hidden at once because deleteLater() acts when the event loop comes round; until
            // then the old and the new title would otherwise both be visible.
            m_titleText->hide();
            m_titleText->deleteLater();
        }
        auto *holder = new QWidget;
        auto *row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(16);
        const RichTextBuilder left { .baseStyle
            = BaseTextStyle { .role = TextStyleRole::titleMedium },
            .parts = { SimpleRichText::normal(t().pricelist()), SimpleRichText::semiBold(name) } };
        auto *leftText = left.build();
        leftText->setObjectName(QStringLiteral("pricelistOpenName"));
        row->addWidget(leftText, 1);
        // Before the data arrives there is no creation time, and the right-hand part is left out
        // rather than shown empty.
        if (!created.isEmpty()) {
            const RichTextBuilder right { .baseStyle
                = BaseTextStyle { .role = TextStyleRole::titleMedium },
                .parts
                = { SimpleRichText::normal(t().created()), SimpleRichText::semiBold(created) } };
            row->addWidget(right.build());
        }
        m_title->setAccessibleName(left.plainText());
        m_titleText = holder;
        m_title->layout()->addWidget(holder);
    }
    // The button exists once the content has been built. buildContent() sets its first enabled
    // state itself; later states update it here.
    if (m_save)
        m_save->setEnabled(s.hasChanges());
    const Face face = s.data.isComplete() ? Face::shown
        : s.data.isError()                ? Face::failed
                                          : Face::loading;
    // A reload while the table shows keeps the table (and its focus).
    if (face == m_face || (m_face == Face::shown && face == Face::loading))
        return;
    // Reached when the face really changes. From shown, a reload is held back above and its
    // completion finds the same face, so the table survives; a load that fails does replace it
    // with the error.
    m_face = face;
    QWidget *next = nullptr;
    if (face == Face::loading) {
        next = new GlobalWorkingIndicatorWidget(50);
    } else if (face == Face::failed) {
        auto *cubit = m_cubit;
        // Retry runs the same load as the first one, and its states bring render() back to the
        // loading face and then to the result.
        next = GlobalErrorWidget::retry(
            [cubit] { startFlow(cubit, cubit->onInit()); }, t().somethingWentWrong());
        next->setObjectName(QStringLiteral("pricelistOpenError"));
    } else {
        next = buildContent();
    }
    if (m_shown) {
        // The former content may contain the very button whose click led here, as with retry, so
        // it is hidden now and deleted later rather than on the spot.
        m_shown->hide();
        m_shown->deleteLater();
    }
    setContent(next);
    m_shown = next;
}

QWidget *PricelistOpenDialog::buildContent()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(16);
    QPointer<PricelistOpenDialog> self(this);
    QList<GlobalButtonOptionsItem> addChoices;
    // The ways of adding a product are supplied by the caller. Each one that is missing drops its
    // entry, and with neither there is no button at all.
    if (m_screens.addBySearch)
        addChoices << GlobalButtonOptionsItem::search([self] {
            if (self)
                startFlow(self, self->m_screens.addBySearch(self, self->m_cubit));
        });
    if (m_screens.addByScan)
        addChoices << GlobalButtonOptionsItem::scan([self] {
            if (self)
                startFlow(self, self->m_screens.addByScan(self, self->m_cubit));
        });
    if (!addChoices.isEmpty()) {
        auto *add = new GlobalButtonOptions(
            { .items = addChoices, .label = t().addProduct(), .icon = KitIcon::add });
        add->setObjectName(QStringLiteral("pricelistAddProduct"));
        add->setAccessibleName(t().addProduct());
        actions->addWidget(add);
    }
    auto *rename
        = new GlobalButtonSecondary({ .label = t().name(), .icon = KitIcon::edit }, [self] {
              if (self)
                  startFlow(self, self->runRename());
          });
    rename->setObjectName(QStringLiteral("pricelistRename"));
    rename->setAccessibleName(t().name());
    actions->addWidget(rename);
    auto *more = new GlobalButtonOptions({ .items = { GlobalButtonOptionsItem::delete_([self] {
        if (self)
            self->deletePricelist();
    }) } });
    more->setObjectName(QStringLiteral("pricelistMore"));
    actions->addWidget(more);
    actions->addStretch(1);
    auto *save = GlobalButtonPrimary::submit(
        [self] {
            if (self)
                self->save();
        },
        { .label = t().saveAndClose(), .disabled = !m_cubit->state().hasChanges() });
    save->setObjectName(QStringLiteral("pricelistSaveAndClose"));
    save->setAccessibleName(t().saveAndClose());
    // Remembered so that render() can enable and disable it as the edits change.
    m_save = save;
    actions->addWidget(save);
    column->addLayout(actions);
    // The table creates a paging cubit of its own, so content built again after an error starts
    // with new pages. The column's layout takes the table as a child of the body.
    m_table = new PricelistPricesListWidget(*m_screens.prices, m_cubit);
    column->addWidget(m_table, 1);
    // The form's submit shortcut goes through the same save() as the button, including its check
    // of the fields.
    return new GlobalFormShortcuts(body, { .onSubmit = [self] {
        if (self)
            self->save();
    } });
}

void PricelistOpenDialog::save()
{
    // A field with an error holds text the editor never received. Saving then would store the last
    // accepted value and close the dialog over the user's input, so nothing is sent.
    if (m_table && !m_table->validate())
        return;
    // Nothing is closed here: react() closes the dialog when the save completes, and keeps it open
    // with the refused edits when it fails.
    startFlow(m_cubit, m_cubit->onSavePricesSubmitted());
}

void PricelistOpenDialog::requestClose()
{
    // A second close request, while the question is open, must not open another one.
    if (m_asking)
        return;
    // The order matters: the queries on changes may be read only once data is complete, so that is
    // tested first. Edits equal to their stored values are no changes, and the dialog then closes
    // without asking.
    if (!m_cubit->state().data.isComplete() || !m_cubit->state().hasChanges()) {
        closeWithoutResult();
        return;
    }
    startFlow(this, runGuard());
}

QCoro::Task<> PricelistOpenDialog::runGuard()
{
    const QPointer<PricelistOpenDialog> self(this);
    m_asking = true;
    // Written by the extra option's callback through a reference. It lives in the coroutine's
    // frame, which stays alive while the question is awaited.
    bool closeWithoutSaving = false;
    const auto answer
        = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::saveAndClose,
            { .bodyText = t().pricelistUnsavedChangesConfirmationDialogTitle(),
                .extraOption = GlobalConfirmDialogExtraOption::closeWithoutSaving,
                .onExtraOptionPressed = [&closeWithoutSaving] { closeWithoutSaving = true; },
                .popOnExtraOptionPressed = true });
    // The dialog can be destroyed while the question is open, so this test has to come before any
    // member is touched, m_asking included.
    if (!self)
        co_return;
    m_asking = false;
    // The extra option also closes the question, so its flag is looked at before the answer.
    if (closeWithoutSaving) {
        closeWithoutResult();
        co_return;
    }
    // A question dismissed without an answer counts as no: the dialog stays open with its edits.
    // After yes, the completed save closes it through react().
    if (answer.value_or(false))
        startFlow(m_cubit, m_cubit->onSavePricesSubmitted());
}

void PricelistOpenDialog::deletePricelist()
{
    // Checked before asking, so the user is not made to confirm a deletion that is then refused.
    if (!m_cubit->state().canDeletePricelist()) {
        GlobalBanner::showWarningBanner(t().pricelistDeleteNotPossibleWarningBannerText());
        return;
    }
    startFlow(this, runDeletePricelist());
}

QCoro::Task<> PricelistOpenDialog::runDeletePricelist()
{
    const QPointer<PricelistOpenDialog> self(this);
    const auto sure = co_await GlobalConfirmDialog::open(this, GlobalConfirmDialogType::delete_,
        { .bodyText = t().pricelistDeleteConfirmationDialogText() });
    // The pointer is tested first, as m_cubit may be read only while the dialog exists. The result
    // arrives as deletePricelistState, on which react() shows a banner and closes the dialog.
    if (self && sure.value_or(false))
        startFlow(m_cubit, m_cubit->onDeletePricelist());
}

QCoro::Task<> PricelistOpenDialog::runRename()
{
    // Nothing follows the wait, so no check that the dialog still exists is needed. A new name
    // shows up through the editor's state when render() compares the title.
    co_await PricelistOpenEditNameDialog::open(this, m_cubit);
}

QCoro::Task<> PricelistOpenDialog::open(
    QWidget *context, PricelistScreens screens, QString pricelistUid)
{
    // The dialog closes without a result, so the awaited value is dropped: the wait just tells the
    // caller that the dialog has ended.
    co_await awaitResult<bool>(
        new PricelistOpenDialog(screens, std::move(pricelistUid), std::nullopt, context));
}
