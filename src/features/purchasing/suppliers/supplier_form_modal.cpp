/*
 * Builds the supplier dialog and wires it to a SupplierFormCubit that holds the values being
 * edited. openCreate and openEdit both go through openPanel, which makes the cubit and the dialog
 * and waits for the result. Edits run one way: a field is seeded from m_initial, then its change
 * callback writes to the cubit. submit() validates and starts the request; the outcome comes back
 * through onStateChanged, which drives the loading overlay, shows a banner and closes the dialog
 * on success. Whether the initial form has a supplier uid decides between the create and the edit
 * face.
 */
#include "features/purchasing/suppliers/supplier_form_modal.h"

#include "api/api_helper.h"
#include "data/models/reference/reference_list_model.h"
#include "data/support/flows/start_flow.h"
#include "data/support/money/price.h"
#include "data/support/session/user_manager.h"
#include "features/purchasing/widgets/currency_dropdown.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/animations.h"
#include "ui/display/dividers.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"
#include "ui/fields/global_percentage_text_field_widget.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_events.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/forms/global_form_section_widget.h"
#include "ui/widgets/global_button.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <tuple>

namespace {

constexpr int kPanelWidth = 600;
constexpr int kGap = 16;

// Lays widgets side by side and divides the width by their stretch numbers: { postal, 1 } and {
// town, 3 } get about a quarter and three quarters. Top alignment keeps the fields level when one
// is taller than its neighbour. The box has no parent until the caller places it.
QWidget *row(QList<std::pair<QWidget *, int>> parts)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kGap);
    for (auto [part, stretch] : parts)
        line->addWidget(part, stretch, Qt::AlignTop);
    return box;
}

// The text a percentage field starts with. Rates count hundredths of a percent, so 1250 stands for
// 12.5 percent; a missing rate gives an empty field, not a zero.
QString rateText(const std::optional<qint64> &rate)
{
    return rate ? Price::fromInt(*rate).displayableRaw() : QString();
}

// The way back from field text to a rate. Text that yields no number becomes 0, because the
// cubit's rate setters take a plain qint64 and cannot be told none.
qint64 rateOf(const QString &text)
{
    return parseStringToApiDecimalValueOrNull(text).value_or(0);
}

// Takes the form data as an argument because the base class needs the title before m_initial
// exists.
QString titleOf(const SupplierFormData &initial)
{
    if (!initial.supplierUid)
        return t().newSupplier();
    return t().supplier() + QStringLiteral(" ") + initial.name.value_or(QString());
}

} // namespace

// Puts the scrolling fields above a button row that stays in place, then subscribes to the cubit.
// The cubit must already hold the form to show, since the title and m_initial are read from its
// state at once. m_initial is a copy that later edits do not touch, so the title and buttons keep
// the face the dialog opened with.
CreateOrUpdateSupplierModal::CreateOrUpdateSupplierModal(
    SupplierFormCubit *cubit, SupplierPanelRepositories repositories, QWidget *parent)
    : GlobalDialog({ .title = titleOf(cubit->state().formData),
                       .width = kPanelWidth,
                       .insetPadding = QMargins(0, 0, 0, 0),
                       .alignment = Qt::AlignRight | Qt::AlignVCenter,
                       .fullHeight = true },
        parent)
    , m_cubit(cubit)
    , m_initial(cubit->state().formData)
{
    setObjectName(QStringLiteral("supplierFormModal"));
    // The dialog owns the cubit from here and Qt deletes it with the dialog; the caller must not
    // delete it or give it another parent.
    m_cubit->setParent(this);
    const bool existing = m_initial.supplierUid.has_value();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    auto *scroll = new QScrollArea;
    // No Tab stop of its own, which would show nothing: the focus moving
    // through what it holds scrolls it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setObjectName(QStringLiteral("supplierFormFields"));
    scroll->setAccessibleName(titleOf(m_initial));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(fields(repositories));
    column->addWidget(scroll, 1);
    column->addWidget(new GlobalHDividerWidget());

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(kGap);
    buttons->addStretch(1);
    // The button and shortcut callbacks hold this guarded pointer and check it, so a call that
    // comes after the dialog is gone does nothing.
    QPointer<CreateOrUpdateSupplierModal> self(this);
    GlobalButtonBody *first = nullptr;
    if (existing) {
        first = GlobalButtonSecondary::desctructive(t().delete_(),
            [self] {
                if (self)
                    startFlow(self->m_cubit, self->m_cubit->onSupplierDeleted());
            },
            { .fixedWidth = 180 });
        first->setObjectName(QStringLiteral("supplierFormDelete"));
    } else {
        first = GlobalButtonSecondary::closeOrDismiss(t().cancel(),
            [self] {
                if (self)
                    self->closeWithoutResult();
            },
            { .destructive = true, .fixedWidth = 180 });
        first->setObjectName(QStringLiteral("supplierFormCancel"));
    }
    buttons->addWidget(first);
    m_submit = GlobalButtonPrimary::submit(
        [self] {
            if (self)
                self->submit();
        },
        { .label = existing ? t().save() : t().create(), .fixedWidth = 260 });
    m_submit->setObjectName(QStringLiteral("supplierFormSubmit"));
    buttons->addWidget(m_submit);
    buttons->addStretch(1);
    column->addLayout(buttons);

    FormShortcutActions actions;
    actions.onSubmit = [self] {
        if (self)
            self->submit();
    };
    // A new supplier has nothing to delete: the cubit ignores it.
    actions.onDelete = [self] {
        if (self)
            startFlow(self->m_cubit, self->m_cubit->onSupplierDeleted());
    };
    setContent(new GlobalSlideInTransitionWidget(true, new GlobalFormShortcuts(body, actions)));
    // The callback gets the state before and after a change, so that onStateChanged can act on
    // transitions and not on whatever the state happens to hold.
    m_cubit->listen(this, [this](const SupplierFormState &before, const SupplierFormState &now) {
        onStateChanged(before, now);
    });
}

// Makes a plain text field seeded with the value, where none shows as empty text. A required field
// is also put into m_required, which is how validateAll finds it; a required field made without
// this helper has to be added there by hand.
GlobalTextFieldWidget *CreateOrUpdateSupplierModal::textField(const QString &label,
    const std::optional<QString> &value, std::function<void(const QString &)> onChanged,
    bool required)
{
    auto *field = new GlobalTextFieldWidget({
        .initialValue = value.value_or(QString()),
        .labelText = label,
        .onChanged = std::move(onChanged),
        .textInputAction = FieldInputAction::next,
        .isRequired = required,
    });
    if (required)
        m_required << field;
    return field;
}

// Builds the four sections from m_initial and stores the widgets that validateAll needs later. It
// runs once, from the constructor, before the submit button exists. The state is not written back
// into the fields afterwards, so a change made to the cubit from elsewhere would not show here.
QWidget *CreateOrUpdateSupplierModal::fields(SupplierPanelRepositories repositories)
{
    SupplierFormCubit *cubit = m_cubit;
    const SupplierFormData &f = m_initial;
    // Turns a cubit method into a text callback: set(&SupplierFormCubit::onCityChanged) gives a
    // function that calls cubit->onCityChanged(text).
    const auto set = [cubit](void (SupplierFormCubit::*operation)(const QString &)) {
        return [cubit, operation](const QString &text) { (cubit->*operation)(text); };
    };

    // Made directly and not through textField() because it also takes the autofocus, so it is
    // added to m_required by hand below.
    m_name = new GlobalTextFieldWidget({
        .autofocus = true,
        .initialValue = f.name.value_or(QString()),
        .labelText = t().name(),
        .onChanged = set(&SupplierFormCubit::onNameChanged),
        .textInputAction = FieldInputAction::next,
        .isRequired = true,
    });
    m_required << m_name;
    m_name->setObjectName(QStringLiteral("supplierFormName"));
    m_country = new FutureCountryDropdownWidget(repositories.countries,
        { .isRequired = true,
            .selectedCountryCode = f.countryCode,
            .onChanged = [cubit](const std::optional<Country> &country) {
                // An empty choice is not passed on, so the form keeps its last country code;
                // validateAll asks the dropdown itself whether its choice is valid.
                if (country)
                    cubit->onCountryCodeChanged(country->code);
            } });
    m_country->setObjectName(QStringLiteral("supplierFormCountry"));
    auto *vat
        = textField(t().vatNumber(), f.vatNumber, set(&SupplierFormCubit::onVatNumberChanged));
    auto *general = new GlobalFormSectionWidget(
        { .title = t().general(), .children = { m_name, m_country, vat } });

    auto *email = textField(t().emailAddress(), f.email, set(&SupplierFormCubit::onEmailChanged));
    m_phone = new GlobalPhoneNumberInputWidget({
        .initialValue = f.mobile.value_or(QString()),
        .countryCode = f.countryCode.value_or(QString()),
        .onChanged = set(&SupplierFormCubit::onMobileChanged),
        .labelText = t().mobile(),
    });
    auto *contact = new GlobalFormSectionWidget(
        { .title = t().contactInfo(), .children = { email, m_phone } });

    auto *street = textField(t().address(), f.address, set(&SupplierFormCubit::onAddressChanged));
    // Required by this panel alone: the requests themselves insist only on a name and a country
    // code.
    auto *postal = textField(
        t().postalCode(), f.postalCode, set(&SupplierFormCubit::onPostalCodeChanged), true);
    auto *town = textField(t().postalPlace(), f.city, set(&SupplierFormCubit::onCityChanged));
    auto *address = new GlobalFormSectionWidget(
        { .title = t().address(), .children = { street, row({ { postal, 1 }, { town, 3 } }) } });

    auto *discount = new GlobalPercentageTextFieldWidget({
        .initialValue = rateText(f.fixedDiscountRate),
        .labelText = t().fixedDiscountRate() + QStringLiteral(" %"),
        .onChanged
        = [cubit](const QString &text) { cubit->onFixedDiscountRateChanged(rateOf(text)); },
        .textInputAction = FieldInputAction::next,
    });
    discount->setObjectName(QStringLiteral("supplierFormDiscount"));
    auto *currency = new FutureCurrencyDropdownWidget(repositories.currencies,
        { .selectedCode = f.currencyCode,
            .emptyText = defaultCurrencyEntryText(),
            .onChanged = [cubit](const std::optional<CurrencyDetails> &chosen) {
                // Unlike the country, an empty choice is passed on, as an empty code. An update
                // can then tell a currency that was cleared from one that was never set.
                cubit->onCurrencyCodeChanged(chosen ? chosen->currencyCode : QString());
            } });
    currency->setObjectName(QStringLiteral("supplierFormCurrency"));
    // From the last field the focus goes on to the submit button.
    QPointer<CreateOrUpdateSupplierModal> self(this);
    addKeyHandler(currency, [self](const QKeyEvent &event) {
        if (!self || event.type() != QEvent::KeyPress || event.modifiers() != Qt::NoModifier
            || (event.key() != Qt::Key_Down && event.key() != Qt::Key_Tab))
            return KeyResult::ignored;
        // The button is looked up when the key arrives, because m_submit is still null while
        // fields() runs.
        self->m_submit->setFocus(Qt::TabFocusReason);
        return KeyResult::handled;
    });
    auto *freight = new GlobalPercentageTextFieldWidget({
        .initialValue = rateText(f.freightPercentage),
        .labelText = t().freightPercentage() + QStringLiteral(" %"),
        .onChanged
        = [cubit](const QString &text) { cubit->onFreightPercentageChanged(rateOf(text)); },
        .textInputAction = FieldInputAction::next,
    });
    freight->setObjectName(QStringLiteral("supplierFormFreight"));
    // The empty widget takes the second half of the last row, so that freight stays as wide as the
    // discount above it and does not stretch across the section.
    auto *purchase = new GlobalFormSectionWidget({ .title = t().purchase(),
        .children = { row({ { discount, 1 }, { currency, 1 } }),
            row({ { freight, 1 }, { new QWidget, 1 } }) } });

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(24);
    for (QWidget *section : { general, contact, address, purchase })
        column->addWidget(section);
    column->addStretch(1);
    // Left and Right are kept out of the traversal, which leaves them to move the cursor inside a
    // text field.
    KeyboardTraversalOptions traversal;
    traversal.arrowLeft = false;
    traversal.arrowRight = false;
    traversal.tab = true;
    return new GlobalKeyboardTraversalWidget(content, traversal);
}

// Tells whether the form may be sent: the required text fields, the country and the phone number
// must be free of errors. In each line errorText() stands before valid, so it is still called
// after an earlier field has failed; swapping the two would skip the later calls.
bool CreateOrUpdateSupplierModal::validateAll()
{
    bool valid = true;
    for (GlobalTextFieldWidget *field : std::as_const(m_required))
        valid = !field->errorText() && valid;
    // Without a dropdown to ask, the form's own code decides: a supplier opened with a country
    // passes, a new form that has none does not.
    if (DropdownButtonCore *country = m_country->dropdownCore())
        valid = !country->errorText() && valid;
    else
        valid = m_cubit->state().formData.countryCode.has_value() && valid;
    if (m_phone)
        valid = !m_phone->errorText() && valid;
    return valid;
}

// The submit button and the shortcut both end up here, so the checks cover both. Validation has to
// come first, because building the request throws when the name or the country code is missing.
void CreateOrUpdateSupplierModal::submit()
{
    if (m_cubit->state().isSaving() || !validateAll())
        return;
    startFlow(m_cubit, m_cubit->onFormSubmitted());
}

// Reacts to changes of request status; a plain edit of a field changes none and passes through
// without effect. A successful update runs like this: idle to in progress shows the overlay, in
// progress to complete hides it, shows the banner and closes the dialog. After an error the dialog
// stays open with the values as typed, ready for another try.
void CreateOrUpdateSupplierModal::onStateChanged(
    const SupplierFormState &before, const SupplierFormState &now)
{
    const bool wasBusy = before.isSaving() || before.deleteSupplierState.isInProgress();
    const bool busy = now.isSaving() || now.deleteSupplierState.isInProgress();
    // Acts on the edge alone, so that show() and hide() stay paired however many state changes
    // arrive while a request runs.
    if (busy != wasBusy) {
        auto &overlay = GlobalLoadingOverlayWidget::of(this);
        if (busy)
            overlay.show();
        else
            overlay.hide();
    }
    // The status must have changed as well: a failed save stays in the state, and without this
    // test the next typed letter would show its error banner again.
    const auto finished = [](const AsyncData<Supplier> &was, const AsyncData<Supplier> &is) {
        return was.status != is.status && (is.isComplete() || is.isError());
    };
    for (const auto &[was, is, created] :
        { std::tuple { before.newSupplier, now.newSupplier, true },
            std::tuple { before.updatedSupplier, now.updatedSupplier, false } }) {
        if (!finished(was, is))
            continue;
        if (is.isError()) {
            GlobalBanner::showErrorBanner(is.error.value_or(t().somethingWentWrong()));
            continue;
        }
        // Prefers the name the server answered with and falls back to the one in the form.
        const QString name = is.data ? is.data->name : now.formData.name.value_or(QString());
        GlobalBanner::showSuccessBanner(
            created ? t().supplierWasCreated(name) : t().supplierWasUpdated(name));
        closeWith(ListSearchPageLayoutModalResult { .refresh = true });
        // The dialog has its result now, so the delete branch below must not run and close it a
        // second time.
        return;
    }
    if (before.deleteSupplierState.status != now.deleteSupplierState.status) {
        if (now.deleteSupplierState.isError()) {
            GlobalBanner::showErrorBanner(
                now.deleteSupplierState.error.value_or(t().somethingWentWrong()));
        } else if (now.deleteSupplierState.isComplete()) {
            GlobalBanner::showSuccessBanner(
                t().supplierWasDeleted(now.formData.name.value_or(QString())));
            closeWith(ListSearchPageLayoutModalResult { .refresh = true });
        }
    }
}

namespace {

// The parameters are taken by value because this coroutine outlives the call that starts it: its
// frame keeps the form and the repository references while the dialog is open. The repositories
// themselves must live at least that long. The tenant is read once, at opening, and stays the same
// for the requests of this dialog.
QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> openPanel(
    QWidget *context, SupplierPanelRepositories repositories, SupplierFormData form)
{
    auto *cubit = new SupplierFormCubit(
        std::move(form), repositories.suppliers, UserManager::instance().user().tenantUid);
    auto *dialog = new CreateOrUpdateSupplierModal(cubit, repositories, context);
    co_return co_await GlobalDialog::awaitResult<ListSearchPageLayoutModalResult>(dialog);
}

} // namespace

QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> CreateOrUpdateSupplierModal::openCreate(
    QWidget *context, SupplierPanelRepositories repositories)
{
    // An empty form has no uid, which is what makes the title, the buttons and the submit choose
    // creation.
    return openPanel(context, repositories, SupplierFormData {});
}

QCoro::Task<std::optional<ListSearchPageLayoutModalResult>> CreateOrUpdateSupplierModal::openEdit(
    QWidget *context, SupplierPanelRepositories repositories, Supplier supplier)
{
    return openPanel(context, repositories, SupplierFormData::fromSupplier(supplier));
}
