/*
 * Turns spreadsheet text on the clipboard into rows for a purchase order. Enter in the dialog
 * hands the text to the state holder, which parses the whole table first and only then looks the
 * products up, one row after another. MagicPasteState is what the two sides share: the look-up
 * writes its count and result there, the progress window sets the stop request through the holder,
 * and the dialog's listener opens and closes that window, shows the banners and closes with the
 * rows. A stop or a failure gives no rows at all, whereas a row without a usable product is only
 * left out with a warning.
 */
#include "features/purchasing/purchase_order_open/purchase_order_paste.h"

#include "api/api_helper.h"
#include "data/models/products/store_product_model.h"
#include "data/repository/product_repository.h"
#include "data/repository/supplier_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/activity_hold.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/display/rich_text_builder.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/theme/app_theme.h"
#include "ui/theme/color_theme.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <exception>

namespace {

// Serves only to trim the edges of the table. An empty line between two rows is kept, has one cell
// and so fails the whole paste.
bool isBlankLine(const QString &line)
{
    // A row of tabs is a row of empty cells, not an empty line.
    return !line.contains(u'\t') && line.trimmed().isEmpty();
}

QString withoutLineEnd(QString line)
{
    // Splitting "a\r\nb" at the line feed leaves "a\r", which would otherwise end up in the row's
    // last cell. A carriage return inside the line stays.
    while (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

} // namespace

QString pastedRowNumbers(const QList<ParsedPurchaseOrderItemTableData> &rows)
{
    QStringList numbers;
    for (const auto &row : rows)
        numbers << QString::number(row.rowNumber);
    return numbers.join(QStringLiteral(", "));
}

// All or nothing: the first row that breaks a rule clears what was read and returns its message,
// so rows and error are never both filled. Rows after it are not checked.
PastedTableParse parsePastedTable(const QString &text)
{
    PastedTableParse out;
    if (text.isEmpty())
        return out;
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines << withoutLineEnd(line);
    // Leading blank lines go before the rows are numbered, so row 1 is the first line with content
    // and not the first line of the clipboard.
    while (!lines.isEmpty() && isBlankLine(lines.first()))
        lines.removeFirst();
    while (!lines.isEmpty() && isBlankLine(lines.last()))
        lines.removeLast();
    // Blanks alone are one empty row, which has too few cells.
    if (lines.isEmpty())
        lines << QString();
    // Grouped digits such as "1 000" or "1.000" do not match and make the quantity faulty. A sign
    // does match: "+5" is read as 5, while "-5" fails the range check below.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    for (int i = 0; i < lines.size(); ++i) {
        const int rowNumber = i + 1;
        QStringList cells = lines.at(i).split(u'\t');
        // Tabs at the end count as cells: "A1\t\t5\t" splits into four, with an empty supplier
        // code and an empty price, and goes on. "A1\t\t5" gives three and ends the parse.
        if (cells.size() < 4) {
            out.rows.clear();
            out.error = t().purchaseOrderMagicPasteExpectedFourColumnsError();
            return out;
        }
        // Cells after the fifth are never read, so extra columns do no harm. Trimming comes before
        // the checks, which makes a cell of spaces count as empty.
        for (int c = 0; c < std::min<qsizetype>(5, cells.size()); ++c)
            cells[c] = cells.at(c).trimmed();
        PastedTableRow row;
        row.rowNumber = rowNumber;
        row.sku = cells.at(0);
        row.supplierSku = cells.at(1);
        const QString quantityText = cells.at(2);
        bool quantityValid = wholeNumber.match(quantityText).hasMatch();
        if (quantityValid) {
            // The pattern sets no limit on the number of digits, so the conversion writes its own
            // verdict into the same flag: a number too large for 64 bits becomes a faulty
            // quantity.
            row.quantity = quantityText.toLongLong(&quantityValid);
            // Nothing, or less than nothing, is no order line; the most is
            // what still fits as hundredths.
            quantityValid
                = quantityValid && row.quantity >= 1 && row.quantity <= maxTypedHundredths / 100;
        }
        const QString priceText = cells.at(3);
        bool priceValid = true;
        // An empty price is valid and leaves unitPrice at 0; only a price that was typed is
        // checked.
        if (!priceText.isEmpty()) {
            // The comma is swapped in a copy for the pattern alone. "12,50" is tested as "12.50"
            // and passes; "1.234,50" becomes "1.234.50" and is refused. The reader below gets the
            // text as it was typed.
            priceValid = number.match(QString(priceText).replace(u',', u'.')).hasMatch();
            if (priceValid) {
                // A price is never below zero.
                const auto read = readTypedHundredths(priceText, { 0, maxTypedHundredths });
                priceValid = read.has_value();
                row.unitPrice = read ? read->hundredths : 0;
            }
        }
        // The fifth cell may be missing or empty, and the date then stays unset. A filled cell has
        // to be a real day in this format: "31.02.2024" and "2024-04-24" both end the parse.
        if (cells.size() >= 5 && !cells.at(4).isEmpty()) {
            const QDate date = QDate::fromString(cells.at(4), QStringLiteral("dd.MM.yyyy"));
            // This returns before the other cells are judged, so a row with a bad date and a bad
            // quantity is reported for its date only.
            if (!date.isValid()) {
                out.rows.clear();
                out.error
                    = t().purchaseOrderMagicPasteInvalidDateFormatError(rowNumber, cells.at(4));
                return out;
            }
            row.expectedDeliveryDate = date;
        }
        // Gathers each faulty column of the row, so one message names them together. An empty
        // supplier code is no fault and is passed on as it is.
        QStringList faulty;
        if (row.sku.isEmpty())
            faulty << t().sku();
        if (!quantityValid)
            faulty << t().quantity();
        if (!priceValid)
            faulty << t().price();
        if (!faulty.isEmpty()) {
            out.rows.clear();
            out.error
                = t().purchaseOrderMagicPasteInvalidOrEmptyValuesInRowError(rowNumber, faulty);
            return out;
        }
        out.rows << row;
    }
    return out;
}

// The repositories are held by reference and the look-up takes pointers to them, so they must
// outlive both the holder and a look-up still under way.
MagicPasteCubit::MagicPasteCubit(ProductRepository &products, SupplierRepository &suppliers,
    QString storeUid, QString supplierUid, QString tenantUid, QObject *parent)
    : Cubit(MagicPasteState {}, parent)
    , m_products(products)
    , m_suppliers(suppliers)
    , m_storeUid(std::move(storeUid))
    , m_supplierUid(std::move(supplierUid))
    , m_tenantUid(std::move(tenantUid))
{
}

namespace {

// The pasted rows whose product was found, and why the others were left out.
struct MagicPasteFound {
    // Filled in pasted order and turned round once, at the end of the look-up.
    QList<ParsedPurchaseOrderItemTableData> accepted;
    QStringList warnings;
    bool stopped = false;
};

} // namespace

// Parses, then looks up, and reports only through emitted states. The running flag is the guard
// against a second run, so each path that sets it must also end in a state that clears it.
QCoro::Task<> MagicPasteCubit::onDataSubmitted(QString text)
{
    using Rows = QList<ParsedPurchaseOrderItemTableData>;
    // The run's own flag holds until it ends, whatever a row reported.
    if (text.isEmpty() || state().running)
        co_return;
    const PastedTableParse parsed = parsePastedTable(text);
    if (parsed.error) {
        // The dialog ignores a state whose result equals the one before. The step in progress
        // makes the failure a change, even when the same faulty table is submitted twice. toLookUp
        // stays 0, by which the dialog knows that no look-up had begun.
        emitState({ AsyncData<Rows>::inProgress(), {}, true });
        emitState({ AsyncData<Rows>::failed(*parsed.error), {}, false });
        co_return;
    }
    const int total = int(parsed.rows.size());
    // The look-up works on its own copies of the rows and keys and reaches the holder through a
    // QPointer. The holder may be destroyed during an await, so self must be tested again before
    // its state is read or written.
    auto look
        = [self = QPointer<MagicPasteCubit>(this), products = &m_products, suppliers = &m_suppliers,
              rows = parsed.rows, storeUid = m_storeUid, supplierUid = m_supplierUid,
              tenant = m_tenantUid]() -> QCoro::Task<MagicPasteFound> {
        MagicPasteFound found;
        int read = 0;
        for (const PastedTableRow &row : rows) {
            // Counted before the row, so the window names the one in flight.
            if (!self)
                co_return found;
            // Tested between rows, so a request already sent is waited for and not cut off.
            if (self->state().stopRequested) {
                found.stopped = true;
                co_return found;
            }
            // Starts from a copy of the current state: the other fields, a stop request among
            // them, have to survive the new count.
            MagicPasteState counted = self->state();
            counted.lookedUp = ++read;
            self->emitState(std::move(counted));
            StoreProductSearch search;
            search.query = row.sku;
            search.exactMatch = true;
            search.hideVariants = false;
            // Awaited inside the loop, so there is one search at a time and the count follows the
            // pasted order. Only the first item of the answer is used.
            const StoreProductListResponse matches
                = co_await products->searchProductsForStore(search, 1, 1, storeUid, tenant);
            if (matches.items.isEmpty()) {
                // A missing product costs only its own row; the loop goes on and the warning is
                // shown when the run ends.
                found.warnings << t().purchaseOrderMagicPasteNoProductFoundWithSkuError(
                    row.sku, row.rowNumber);
                continue;
            }
            // The reference points into matches, which lives in the coroutine's frame and so stays
            // valid across the await below.
            const StoreProduct &product = matches.items.first();
            // Only a product with a commission needs the second request; for the others the
            // supplier is not checked.
            if (product.commission != 0) {
                const SupplierProductListResponse terms
                    = co_await suppliers->listSupplierProductsForProduct(
                        product.productUid, tenant);
                const bool ours = std::any_of(terms.items.cbegin(), terms.items.cend(),
                    [&supplierUid](
                        const SupplierProduct &sp) { return sp.supplierUid == supplierUid; });
                // A product without any supplier terms is kept. With terms from A and B and an
                // order to C the row is left out; had C been among them, it would stay.
                if (!terms.items.isEmpty() && !ours) {
                    found.warnings
                        << t().purchaseOrderMagicPasteProductWithCommissionAndOtherSupplier(
                               row.sku, row.rowNumber);
                    continue;
                }
            }
            found.accepted << ParsedPurchaseOrderItemTableData { product.productUid,
                row.supplierSku, row.quantity, row.unitPrice, row.expectedDeliveryDate,
                row.rowNumber };
        }
        // A stop asked during the last row still adds nothing.
        found.stopped = self && self->state().stopRequested;
        // Rows 1, 2, 3 leave as 3, 2, 1. The warnings are not turned and stay in pasted order.
        std::reverse(found.accepted.begin(), found.accepted.end());
        co_return found;
    };
    // The first function turns each step of the look-up into a full state, the last one puts the
    // rows found into it. total is set in each branch, since a state built afresh would otherwise
    // fall back to 0.
    co_await run<AsyncState<>>(
        [total](const MagicPasteState &now, AsyncState<> look) {
            if (look.isInProgress())
                return MagicPasteState {
                    .result = AsyncData<Rows>::inProgress(), .running = true, .toLookUp = total
                };
            // A failure after a stop ends the run the way the stop would.
            if (look.isError())
                return MagicPasteState { .result = AsyncData<Rows>::failed(*look.error),
                    .lookedUp = now.lookedUp,
                    .toLookUp = total,
                    .stopRequested = now.stopRequested,
                    .stopped = now.stopRequested };
            // running is left at its default of false, so this state ends the run.
            return MagicPasteState { .result = now.result,
                .lookedUp = now.lookedUp,
                .toLookUp = total,
                .stopRequested = now.stopRequested };
        },
        std::move(look),
        [](MagicPasteState &next, MagicPasteFound &found) {
            // A stopped run hands over neither rows nor warnings, although both may have been
            // collected by then.
            next.stopped = found.stopped;
            next.result
                = AsyncData<Rows>::complete(found.stopped ? Rows {} : std::move(found.accepted));
            next.warnings = found.stopped ? QStringList {} : std::move(found.warnings);
        });
}

// Only raises a flag that the look-up reads before its next row. The button, Esc and the close
// button all end here, so a repeated call or one outside a run has to do nothing.
void MagicPasteCubit::onStopLookingUp()
{
    if (!state().running || state().stopRequested)
        return;
    MagicPasteState next = state();
    next.stopRequested = true;
    emitState(std::move(next));
}

// Knows the run only through the functions in args, so any state holder can be shown. They are
// called once while the window is built and again on each state change, and must cope with a
// holder that is gone.
GlobalDialog *runProgressDialog(CubitBase *source, RunProgressArgs args, QWidget *parent)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto *text = new QLabel(args.text());
    // The text is shown literally; markup characters in it are not interpreted.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setProperty("role", QStringLiteral("bodyLarge"));
    text->setObjectName(QStringLiteral("pastedRowsProgress"));
    column->addWidget(text);
    auto *button = GlobalButtonSecondary::closeOrDismiss(t().purchaseOrderPasteStopButtonLabel(),
        args.stop, { .autofocus = true, .expandWidth = true });
    button->setObjectName(QStringLiteral("pastedRowsStop"));
    button->setAccessibleName(t().purchaseOrderPasteStopButtonLabel());
    column->addWidget(button);
    // Esc and the close button stop the run as the button does; the window
    // itself goes only when the run has ended.
    auto *dialog
        = new GlobalDialog({ .title = t().purchaseOrderAddProductOptionPasteFromSpreadheet(),
                               .barrierDismissible = false,
                               .onClose = args.stop,
                               .content = body },
            parent);
    dialog->setObjectName(args.objectName);
    dialog->setAccessibleName(t().purchaseOrderAddProductOptionPasteFromSpreadheet());
    // The user watches the run: the inactivity sign-out waits for its end.
    new ActivityHold(dialog);
    QPointer<GlobalDialog> self(dialog);
    // With the dialog as context the connection ends when the dialog is destroyed. args is copied
    // into the function, since the parameter is gone once this method returns.
    QObject::connect(source, &CubitBase::stateChanged, dialog, [args, self, text, button] {
        if (!self)
            return;
        // Comes before the text is renewed, so a run that has ended closes the window without
        // showing one more count.
        if (!args.running()) {
            self->closeWithoutResult();
            return;
        }
        text->setText(args.text());
        // After a stop the button shows work in progress until the row in flight is done.
        button->setWorking(args.stopping());
    });
    return dialog;
}

namespace {

QWidget *guideText(const QString &text, SpanStyle style = {})
{
    return kitText(text, TextStyleRole::bodyMedium, style, 4);
}

// Shows the columns in the order parsePastedTable reads them. The stars mark the two cells it
// refuses when empty, and the sample rows leave out a supplier code and a date, which it accepts.
// A change to the parser's columns has to be made here too.
QWidget *exampleTable()
{
    auto *table = new QWidget;
    table->setObjectName(QStringLiteral("magicPasteExample"));
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    const QStringList headers { t().sku() + QStringLiteral(" *"), t().suppliersSku(),
        t().quantity() + QStringLiteral(" *"), t().purchasePrice(), t().estimatedDeliveryDate() };
    for (int c = 0; c < headers.size(); ++c)
        grid->addWidget(kitText(headers.at(c), TextStyleRole::bodySmall, { .weight = 600 }, 2), 0,
            c, Qt::AlignCenter);
    const QList<QStringList> rows {
        { QStringLiteral("123456"), QStringLiteral("123456"), QStringLiteral("10"),
            QStringLiteral("100"), QStringLiteral("24.04.2024") },
        { QStringLiteral("123457"), QString(), QStringLiteral("20"), QStringLiteral("200"),
            QStringLiteral("13.04.2024") },
        { QStringLiteral("123458"), QStringLiteral("123458"), QStringLiteral("30"),
            QStringLiteral("300"), QString() },
    };
    const QColor blue = themeColors().primary;
    // Grid row 0 holds the headers, so sample row r goes to r + 1.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid->addWidget(
                kitText(rows.at(r).at(c), TextStyleRole::bodyMedium, { .color = blue }, 1), r + 1,
                c, Qt::AlignCenter);
    for (int c = 0; c < headers.size(); ++c)
        grid->setColumnStretch(c, 1);
    return table;
}

} // namespace

MagicPasteDialog::MagicPasteDialog(MagicPasteCubit *cubit, QWidget *parent)
    : GlobalDialog(
        { .title = t().purchaseOrderAddProductOptionPasteFromSpreadheet(), .width = 800 }, parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("magicPasteDialog"));
    // The dialog becomes the owner of the holder it is given: the holder lives until the dialog is
    // destroyed, and the caller must not delete it.
    cubit->setParent(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(guideText(t().purchaseOrderMagicPasteGuideExplanation() + QLatin1Char('\n')));
    column->addWidget(guideText(t().purchaseOrderMagicPasteGuideExplanationNotice()));
    column->addWidget(guideText(
        t().purchaseOrderMagicPasteGuideExplanationCostPriceMissingText(), { .weight = 500 }));
    column->addWidget(guideText(t().purchaseOrderMagicPasteGuideExampleTitle()));
    column->addWidget(exampleTable());
    column->addWidget(
        guideText(t().purchaseOrderMagicPasteGuideExampleRequiredFieldText(), { .weight = 500 }));
    GlobalTextFieldWidget::Args args;
    args.autofocus = true;
    args.hintText = t().purchaseOrderMagicPasteTextInputHintText();
    args.accessibleName = t().purchaseOrderMagicPasteTextInputHintText();
    // The field's own text is passed over; Enter takes the table from the clipboard, with its tabs
    // and line ends.
    args.onSubmitted = [this](const QString &) { submitClipboard(); };
    m_field = new GlobalTextFieldWidget(std::move(args));
    m_field->setObjectName(QStringLiteral("magicPasteField"));
    column->addWidget(m_field);
    setContent(body);
    cubit->listen(this, [this](const MagicPasteState &before, const MagicPasteState &now) {
        // One search a row takes minutes for thousands of rows: a window
        // counts them and can stop the look-up.
        if (now.running && !before.running) {
            m_lookup = lookupProgressDialog();
            startFlow(this, GlobalDialog::showAndWait(m_lookup));
        }
        // Gone before this window answers, so nothing stands over the order.
        if (!now.running && before.running && m_lookup)
            m_lookup->closeWithoutResult();
        // From here on only the end of a run counts: states of a run under way and states with an
        // unchanged result are dropped.
        if (now.running || before.result == now.result)
            return;
        // Tested before the error, because a failure after a stop carries both and should read as
        // the stop the user asked for.
        if (now.stopped) {
            GlobalBanner::showWarningBanner(t().purchaseOrderPasteStoppedMessage(0, now.toLookUp));
            closeWith(QList<ParsedPurchaseOrderItemTableData> {});
            return;
        }
        if (now.result.isError()) {
            const QString why = now.result.error.value_or(t().somethingWentWrong());
            // A look-up that ended half way adds none of the rows it read:
            // the message says so before it says why.
            GlobalBanner::showErrorBanner(now.toLookUp > 0
                    ? t().purchaseOrderPasteStoppedMessage(0, now.toLookUp) + u'\n' + why
                    : why);
            // The dialog stays open with an empty field, ready for the next paste.
            m_field->setText(QString());
            return;
        }
        if (now.result.isComplete() && now.result.data) {
            // Every row left out, in one message: one banner hides another.
            // Their count first, since the banner shows only the first rows
            // of many (its copy button takes them all).
            if (!now.warnings.isEmpty())
                GlobalBanner::showErrorBanner(
                    t().purchaseOrderMagicPasteRowsLeftOut(int(now.warnings.size())) + u'\n'
                    + now.warnings.join(u'\n'));
            // Nothing to add: the dialog stays with what was pasted, so the
            // table can be mended and pasted again.
            if (now.result.data->isEmpty() && !now.warnings.isEmpty())
                return;
            // Reached also when some rows were left out: the warning is up already and the
            // accepted rows still go to the caller.
            closeWith(*now.result.data);
        }
    });
}

// The text is made at once and only its display is queued. qApp is the receiver because the window
// that calls this may be in the middle of its destruction.
void announcePasteEndedWithItsWindow(int added, int total)
{
    // Shown once the windows going now are gone: a banner over one of
    // them would go with it.
    QMetaObject::invokeMethod(
        qApp,
        [text = t().purchaseOrderPasteStoppedMessage(added, total)] {
            GlobalBanner::showWarningBanner(text);
        },
        Qt::QueuedConnection);
}

// A run that ends normally has cleared running before the dialog closes, so this speaks only when
// the window goes during a look-up.
MagicPasteDialog::~MagicPasteDialog()
{
    // Its state holder is a child, still here; the rows read go nowhere.
    if (m_cubit->state().running)
        announcePasteEndedWithItsWindow(0, m_cubit->state().toLookUp);
}

GlobalDialog *MagicPasteDialog::lookupProgressDialog()
{
    // The functions below may be called after the holder has gone. They then give an empty text
    // and false, which makes the window close itself.
    QPointer<MagicPasteCubit> cubit(m_cubit);
    return runProgressDialog(m_cubit,
        { .objectName = QStringLiteral("pastedRowsLookupDialog"),
            .text =
                [cubit] {
                    return cubit ? t().purchaseOrderPasteLookupProgressText(
                               cubit->state().lookedUp, cubit->state().toLookUp)
                                 : QString();
                },
            .running = [cubit] { return cubit && cubit->state().running; },
            .stopping = [cubit] { return cubit && cubit->state().stopRequested; },
            .stop =
                [cubit] {
                    if (cubit)
                        cubit->onStopLookingUp();
                } },
        this);
}

// A clipboard without text is ignored without a message. Enter during a run is harmless, as
// onDataSubmitted returns at once.
void MagicPasteDialog::submitClipboard()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    startFlow(m_cubit, m_cubit->onDataSubmitted(data->text()));
}

// After a stop the caller gets an empty list, so a value alone does not mean that there are rows
// to add. The repositories are references and must live until the dialog has ended.
QCoro::Task<std::optional<QList<ParsedPurchaseOrderItemTableData>>> MagicPasteDialog::open(
    QWidget *context, ProductRepository &products, SupplierRepository &suppliers, QString storeUid,
    QString supplierUid, QString tenantUid)
{
    auto *cubit = new MagicPasteCubit(
        products, suppliers, std::move(storeUid), std::move(supplierUid), std::move(tenantUid));
    co_return co_await GlobalDialog::awaitResult<QList<ParsedPurchaseOrderItemTableData>>(
        new MagicPasteDialog(cubit, context));
}
