/*
 * Runs three short modal forms that act on the editor's cubit and hand nothing back to their
 * caller. In each form the button, Enter in a text field where there is one, and the form shortcut
 * end in the same submit(), which repeats the checks because a disabled button stops just the
 * button. The price and date dialogs call the cubit and close in the same step. The rename starts
 * a save and stays open; its end arrives through a listener on the cubit's state, which closes the
 * dialog or leaves it for another try.
 */
#include "features/products/pricelists/pricelist_small_dialogs.h"

#include "api/api_helper.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/focus/form_helpers.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/cut_caption_tool_tip.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Passing the form to the layout's constructor installs the layout and makes the form its owner,
// so callers just add widgets.
QVBoxLayout *formColumn(QWidget *form)
{
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    return column;
}

} // namespace

PricelistOpenSetPriceOfSelectedDialog::PricelistOpenSetPriceOfSelectedDialog(
    PricelistOpenCubit *editor, QList<PricelistPrice> prices, QWidget *parent)
    : GlobalDialog({ .title = t().pricelistSelectionSetPriceLabel(), .width = 200 }, parent)
    , m_editor(editor)
    , m_prices(std::move(prices))
{
    setObjectName(QStringLiteral("pricelistSetPriceDialog"));
    setAccessibleName(t().pricelistSelectionSetPriceLabel());
    auto *form = new QWidget;
    auto *column = formColumn(form);
    // The onChanged handler uses m_submit, which is assigned further down and has no initial
    // value. Keep anything that could fire onChanged, such as setting a text, after the button is
    // built.
    m_field = new GlobalAmountTextFieldWidget({ .autofocus = true,
        .labelText = t().newPrice(),
        .onSubmitted = [this](const QString &) { submit(); },
        .onChanged = [this](const QString &) { m_submit->setEnabled(!m_field->text().isEmpty()); },
        .textAlign = Qt::AlignCenter,
        .isRequired = true,
        .accessibleName = t().newPrice() });
    m_field->setObjectName(QStringLiteral("pricelistSetPriceField"));
    column->addWidget(m_field);
    m_submit = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = t().pricelistSelectionSetPriceLabel(), .expandWidth = true, .disabled = true });
    m_submit->setObjectName(QStringLiteral("pricelistSetPriceSubmit"));
    // The dialog is 200 wide: a longer caption, or wider letters, are cut.
    showsCutCaptionAsToolTip(m_submit);
    column->addWidget(m_submit);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
}

void PricelistOpenSetPriceOfSelectedDialog::submit()
{
    // The button is enabled by any non-empty text, so an amount the field rejects can still get
    // here and is stopped by errorText(). m_editor is a QPointer and turns null once the cubit is
    // destroyed; then nothing is recorded.
    if (m_field->text().isEmpty() || m_field->errorText() || !m_editor)
        return;
    // Text that does not parse gives no amount: the dialog stays open and the prices stay as they
    // were.
    const auto amount = parseStringToApiDecimalValueOrNull(m_field->text());
    if (!amount)
        return;
    // m_prices is the list handed over at opening, so the amount goes to the prices marked then.
    m_editor->onMultiplePriceNewPriceChanged(*amount, m_prices);
    closeWithoutResult();
}

// The awaited bool is dropped: callers learn that the dialog has ended, not whether a price was
// set. The list is taken by value so that the coroutine keeps its own copy.
QCoro::Task<> PricelistOpenSetPriceOfSelectedDialog::open(
    QWidget *context, PricelistOpenCubit *editor, QList<PricelistPrice> prices)
{
    co_await awaitResult<bool>(
        new PricelistOpenSetPriceOfSelectedDialog(editor, std::move(prices), context));
}

PricelistOpenSetFromDateOfSelectedDialog::PricelistOpenSetFromDateOfSelectedDialog(
    PricelistOpenCubit *editor, QList<PricelistPrice> prices, QWidget *parent)
    : GlobalDialog({ .title = t().pricelistSelectionSetFromDateLabel(), .width = 300 }, parent)
    , m_editor(editor)
    , m_prices(std::move(prices))
{
    setObjectName(QStringLiteral("pricelistSetFromDateDialog"));
    setAccessibleName(t().pricelistSelectionSetFromDateLabel());
    auto *form = new QWidget;
    auto *column = formColumn(form);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    m_date = new GlobalDateFieldWidget({ .autofocus = true,
        .isRequired = true,
        .labelText = t().fromDate(),
        .onChanged = [this](std::optional<QDate> date) {
            // An emptied field keeps the chosen date; the field's own
            // required message then stops the form.
            if (date)
                m_chosenDate = date;
            m_submit->setEnabled(m_chosenDate.has_value());
        } });
    m_date->setObjectName(QStringLiteral("pricelistSetFromDateDate"));
    m_date->setAccessibleName(t().fromDate());
    row->addWidget(m_date, 2, Qt::AlignTop);
    // The shown 00:00 has to agree with the initial m_chosenTime: onChanged need not run for a
    // time nobody touched, and submit() then sends midnight.
    m_time = new GlobalTimeFormFieldWidget({ .initialTime = QTime(0, 0),
        .onChanged =
            [this](std::optional<QTime> time) {
                // Without a time the last one is kept in m_chosenTime; submit() relies on the
                // field's errorText() to refuse the form meanwhile.
                if (time)
                    m_chosenTime = *time;
            },
        .errorText = t().invalid() });
    m_time->setObjectName(QStringLiteral("pricelistSetFromDateTime"));
    m_time->setAccessibleName(t().time());
    row->addWidget(m_time, 1, Qt::AlignTop);
    column->addLayout(row);
    m_submit = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = t().pricelistSelectionSetFromDateLabel(),
            .expandWidth = true,
            .disabled = true });
    m_submit->setObjectName(QStringLiteral("pricelistSetFromDateSubmit"));
    column->addWidget(m_submit);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
}

void PricelistOpenSetFromDateOfSelectedDialog::submit()
{
    if (!m_chosenDate || !m_editor)
        return;
    // Both fields are asked before the decision, without a short circuit, so the time field is
    // checked even when the date is already bad.
    const bool dateBad = m_date->errorText().has_value();
    const bool timeBad = m_time->errorText().has_value();
    if (dateBad || timeBad)
        return;
    // Date and time of day travel apart: 5 March at 14:30 goes out as 5 March 00:00 plus 14:30.
    m_editor->onMultiplePriceFromDateChanged(
        QDateTime(*m_chosenDate, QTime(0, 0)), m_chosenTime, m_prices);
    closeWithoutResult();
}

QCoro::Task<> PricelistOpenSetFromDateOfSelectedDialog::open(
    QWidget *context, PricelistOpenCubit *editor, QList<PricelistPrice> prices)
{
    co_await awaitResult<bool>(
        new PricelistOpenSetFromDateOfSelectedDialog(editor, std::move(prices), context));
}

PricelistOpenEditNameDialog::PricelistOpenEditNameDialog(
    PricelistOpenCubit *editor, QWidget *parent)
    : GlobalDialog(
        { .title = t().edit(),
            .onClose =
                [this] {
                    // Closing is refused while the name is being saved, so that the listener is
                    // still there to report the outcome. If the editor is gone there is nothing to
                    // wait for.
                    if (!m_editor || !m_editor->state().pricelistNameSaveState.isInProgress())
                        closeWithoutResult();
                } },
        parent)
    , m_editor(editor)
{
    setObjectName(QStringLiteral("pricelistEditNameDialog"));
    setAccessibleName(t().edit());
    // The editor must not be null here. While it has no loaded data the initial name is empty.
    const auto &data = editor->state().data.data;
    m_initialName = data ? data->pricelist.name : QString();
    auto *form = new QWidget;
    auto *column = formColumn(form);
    m_field = new GlobalTextFieldWidget({ .autofocus = true,
        .initialValue = m_initialName,
        .labelText = t().name(),
        .onSubmitted = [this](const QString &) { submit(); },
        .onChanged = [this](const QString &) { m_submit->setEnabled(changed()); },
        .validator = FormValidator::ensureNotEmpty,
        .isRequired = true });
    m_field->setObjectName(QStringLiteral("pricelistEditNameField"));
    m_field->setAccessibleName(t().name());
    column->addWidget(m_field);
    m_submit = GlobalButtonPrimary::submit(
        [this] { submit(); }, { .label = t().save(), .expandWidth = true, .disabled = true });
    m_submit->setObjectName(QStringLiteral("pricelistEditNameSubmit"));
    column->addWidget(m_submit);
    setContent(new GlobalFormShortcuts(form, { .onSubmit = [this] { submit(); } }));
    editor->listen(this, [this](const PricelistOpenState &before, const PricelistOpenState &now) {
        const auto &was = before.pricelistNameSaveState;
        const auto &is = now.pricelistNameSaveState;
        // The editor emits for other changes too. Without this check an unrelated emission after
        // an earlier finished rename would show the success banner again and close the dialog.
        if (was == is)
            return;
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        is.isInProgress() ? overlay.show() : overlay.hide();
        // After an error the dialog stays open with the typed name, ready for another try.
        if (is.isError())
            GlobalBanner::showErrorBanner(is.error.value_or(t().somethingWentWrong()));
        if (is.isComplete()) {
            GlobalBanner::showSuccessBanner(t().pricelistNameUpdatedSuccessBannerText());
            closeWithoutResult();
        }
    });
}

bool PricelistOpenEditNameDialog::changed() const
{
    // Blanks at the ends do not count: "Retail" retyped as " Retail " is no change and leaves the
    // button disabled.
    return m_field->text().trimmed() != m_initialName.trimmed();
}

void PricelistOpenEditNameDialog::submit()
{
    // Enter gets here even with the button disabled. The in-progress check keeps a second Enter
    // from starting another save.
    if (!changed() || m_field->errorText() || !m_editor
        || m_editor->state().pricelistNameSaveState.isInProgress())
        return;
    // The outcome is not read from this task; it comes back as pricelistNameSaveState in the
    // listener set up by the constructor.
    startFlow(m_editor, m_editor->onPricelistNameSaved(m_field->text().trimmed()));
}

QCoro::Task<> PricelistOpenEditNameDialog::open(QWidget *context, PricelistOpenCubit *editor)
{
    co_await awaitResult<bool>(new PricelistOpenEditNameDialog(editor, context));
}
