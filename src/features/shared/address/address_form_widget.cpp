/*
 * Builds the address form once, in the constructor, and collects edits in m_formData, the form's
 * own copy of the value it was given. Text fields come from makeField, which registers them in
 * m_fields and sends their text through setText; phone and country have widgets of their own that
 * write to the copy directly. Later only the name row is rebuilt, when setCompanyMode switches
 * between person and company. submit asks the fields for errors and passes the copy to onSubmitted
 * when there are none. The dialog at the end wraps the form and turns onSubmitted or onClose into
 * its awaited result.
 */
#include "features/shared/address/address_form_widget.h"

#include "data/support/validators/form_validator.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/global_button.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kGap = 20;

// The int of each pair is the stretch factor, so parts of 2 and 3 share the width left after the
// gap as 2 to 3. The returned box has no parent: the caller must put it in a layout or a
// container.
QWidget *row(QList<std::pair<QWidget *, int>> parts)
{
    auto *box = new QWidget;
    auto *line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kGap);
    // Top alignment leaves each part at its own height, so neighbours of different heights share a
    // top edge instead of being stretched.
    for (auto [part, stretch] : parts)
        line->addWidget(part, stretch, Qt::AlignTop);
    return box;
}

// Up and down move between rows; right at the end of a field's text and
// left at its start move within the row (the fields' own arrow rule).
QWidget *traversed(QWidget *content)
{
    KeyboardTraversalOptions options;
    options.arrowLeft = false;
    options.arrowRight = false;
    options.tab = true;
    return new GlobalKeyboardTraversalWidget(content, options);
}

} // namespace

// m_formData and m_company read m_args, not args, because args has been moved from by then. This
// relies on m_args being declared before them in the class: members are initialised in declaration
// order, not in the order of this list.
AddressFormWidget::AddressFormWidget(CountryRepository &countries, Args args, QWidget *parent)
    : QWidget(parent)
    , m_countries(countries)
    , m_args(std::move(args))
    , m_formData(m_args.formData)
    , m_company(m_args.initializeAsCompany || m_args.formData.hasCompanyName())
{
    setObjectName(QStringLiteral("addressForm"));
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A read-only form has no switch, so m_switch stays null and users of it have to check.
    if (!m_args.readOnly) {
        m_switch = new GlobalSegmentedRadioButtonsWidget<bool>({
            .groupValue = m_company,
            .options = { { false, t().customerTypePerson() }, { true, t().customerTypeCompany() } },
            .onChanged = [this](const bool &company) { setCompanyMode(company); },
        });
        m_switch->setFixedWidth(300);
        m_switch->setAccessibleName(t().customerTypeCompany());
        // Tab on "Company" goes on to the name field.
        column->addWidget(new GlobalKeyboardHandlerWidget(m_switch,
                              { .onTab =
                                      [this] {
                                          // The name field is looked up at each key press because
                                          // buildNameRow replaces it. In person mode the lookup
                                          // gives null and Tab is left to the normal handling.
                                          if (m_fields.value(AddressField::companyName)
                                              && m_switch->segmentFor(true)
                                              && m_switch->segmentFor(true)->hasFocus()) {
                                              m_fields.value(AddressField::companyName)
                                                  ->editor()
                                                  ->setFocus(Qt::TabFocusReason);
                                              return KeyResult::handled;
                                          }
                                          return KeyResult::ignored;
                                      } }),
            0, Qt::AlignLeft);
        column->addSpacing(kGap);
    }

    // This holder stays for the life of the form and only its content is swapped. A rebuilt name
    // row therefore keeps its place in the column and its traversal wrapper.
    m_nameRow = new QWidget;
    m_nameSlot = new QVBoxLayout(m_nameRow);
    m_nameSlot->setContentsMargins(0, 0, 0, 0);
    column->addWidget(traversed(m_nameRow));
    column->addSpacing(kGap);
    buildNameRow();

    // The phone field isn't made by makeField and so isn't in m_fields; submit has to ask it
    // separately.
    m_phone = new GlobalPhoneNumberInputWidget({
        .initialValue = m_formData.mobile.value_or(QString()),
        .countryCode = m_formData.countryCode.value_or(QString()),
        .onChanged = [this](const QString &text) { m_formData.mobile = text; },
        .labelText = t().mobile(),
        .isRequired = m_formData.isFieldRequired(AddressField::mobile),
        .enabled = !m_args.readOnly,
        .readOnly = m_args.readOnly,
    });
    auto *email = makeField(AddressField::email, t().emailAddress(), m_formData.email);
    // Empty text passes here, since whether the field must be filled is the isRequired flag's
    // matter. "abc" gets the error if Validator::isEmail refuses it, "" doesn't.
    email->setValidator([](const QString &text) -> ValidationResult {
        if (!text.isEmpty() && !Validator::isEmail(text))
            return t().invalidEmailAddress();
        return std::nullopt;
    });
    column->addWidget(traversed(row({ { m_phone, 1 }, { email, 1 } })));
    column->addSpacing(kGap);

    // Street, postal code and town pass true and validate on user interaction; the other makeField
    // calls leave autovalidation disabled.
    auto *street = makeField(AddressField::address, t().streetAddress(), m_formData.address, true);
    auto *postal
        = makeField(AddressField::postalCode, t().postalCode(), m_formData.postalCode, true);
    auto *town = makeField(AddressField::city, t().postalPlace(), m_formData.city, true);
    // Nested so that postal code and town together are as wide as the street. At 600 pixels, if no
    // minimum width interferes, street and place get (600 - 20) / 2 = 290 each, and the 270 left
    // inside place split into 108 and 162.
    auto *place = row({ { postal, 2 }, { town, 3 } });
    column->addWidget(traversed(row({ { street, 1 }, { place, 1 } })));
    column->addSpacing(kGap);

    m_country = new FutureCountryDropdownWidget(m_countries,
        { .isRequired = m_formData.isFieldRequired(AddressField::countryCode),
            .isDisabled = m_args.readOnly,
            .selectedCountryCode = m_formData.countryCode,
            .onChanged = [this](const std::optional<Country> &country) {
                // A callback without a country leaves the stored code as it was.
                if (country)
                    m_formData.countryCode = country->code;
                // After the delay the move starts from whatever has the focus at that moment. If
                // the focus has left the form by then, nothing moves, and if the form is gone, the
                // timer's context object cancels the call.
                QTimer::singleShot(20, this, [this] {
                    if (QWidget *from = QApplication::focusWidget(); from && isAncestorOf(from))
                        moveFocusInOrder(from, true);
                });
            } });
    // The empty widget takes the other half of the row, so the country lines up with the
    // half-width fields above.
    auto *spacer = new QWidget;
    column->addWidget(traversed(row({ { m_country, 1 }, { spacer, 1 } })));
    column->addSpacing(36);

    if (m_args.readOnly) {
        m_button = GlobalButtonSecondary::closeOrDismiss(t().close(),
            [this] {
                if (m_args.onClose)
                    m_args.onClose();
            },
            { .autofocus = true, .fixedWidth = 280 });
    } else {
        // The button asks for the initial focus only when there is a name already; an empty first
        // name or company name gets the focus from buildNameRow instead.
        m_button = GlobalButtonPrimary::submit([this] { submit(); },
            { .label = t().confirm(), .autofocus = !m_formData.isNameEmpty(), .fixedWidth = 280 });
    }
    m_button->setObjectName(QStringLiteral("addressFormButton"));
    column->addWidget(m_button, 0, Qt::AlignHCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A read-only form passes an empty function, so the submit shortcut has nothing to run.
    layout->addWidget(new GlobalFormShortcuts(
        form, { .onSubmit = m_args.readOnly ? std::function<void()>() : [this] { submit(); } }));
}

QWidget *AddressFormWidget::companySwitch() const
{
    return m_switch;
}

// Makes a text field and registers it under its key, replacing an earlier entry. m_fields only
// points to the field: the caller must place it in a layout, which gives it an owner. A null value
// shows as empty text, and the required flag is read once, here, so a later change of it needs a
// new field.
GlobalTextFieldWidget *AddressFormWidget::makeField(AddressField field, const QString &label,
    const AddressFormData::Text &value, bool validateWhileTyping)
{
    auto *input = new GlobalTextFieldWidget({
        .readOnly = m_args.readOnly,
        .initialValue = value.value_or(QString()),
        .labelText = label,
        .onChanged = [this, field](const QString &text) { setText(field, text); },
        .autovalidateMode
        = validateWhileTyping ? AutovalidateMode::onUserInteraction : AutovalidateMode::disabled,
        .textInputAction = FieldInputAction::next,
        .isRequired = m_formData.isFieldRequired(field),
        .moveFocusOnArrowLeft = true,
        .moveFocusOnArrowRight = true,
    });
    m_fields.insert(field, input);
    return input;
}

// Clearing a field stores a value that is set but empty, not null, so readers must treat both as
// empty, as value_or(QString()) does. There is no default case, which lets the compiler warn when
// a new AddressField has no branch.
void AddressFormWidget::setText(AddressField field, const QString &text)
{
    switch (field) {
    case AddressField::firstname:
        m_formData.firstname = text;
        break;
    case AddressField::lastname:
        m_formData.lastname = text;
        break;
    case AddressField::companyName:
        m_formData.companyName = text;
        break;
    case AddressField::vatNumber:
        m_formData.vatNumber = text;
        break;
    case AddressField::mobile:
        m_formData.mobile = text;
        break;
    case AddressField::email:
        m_formData.email = text;
        break;
    case AddressField::address:
        m_formData.address = text;
        break;
    case AddressField::postalCode:
        m_formData.postalCode = text;
        break;
    case AddressField::city:
        m_formData.city = text;
        break;
    case AddressField::countryCode:
        m_formData.countryCode = text;
        break;
    }
}

// Replaces the fields of the name row to match m_company, filled from m_formData. Both must be up
// to date before the call.
void AddressFormWidget::buildNameRow()
{
    // The old fields are about to be deleted. Entries left behind would dangle, and submit walks
    // the whole hash.
    for (AddressField field : { AddressField::firstname, AddressField::lastname,
             AddressField::companyName, AddressField::vatNumber })
        m_fields.remove(field);
    // takeAt hands over the layout item but not its widget, so each is disposed of separately.
    // deleteLater waits for the event loop, and without hide the old row would stay visible until
    // then. Deleting the row's box takes its fields with it.
    while (QLayoutItem *item = m_nameSlot->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    GlobalTextFieldWidget *name = nullptr;
    bool nameEmpty = false;
    if (m_company) {
        name = makeField(AddressField::companyName, t().companyName(), m_formData.companyName);
        nameEmpty = m_formData.companyName.value_or(QString()).isEmpty();
        QList<std::pair<QWidget *, int>> parts { { name, 1 } };
        // Without a VAT number field the company name has the row to itself.
        if (m_formData.hasVatNumberField())
            parts.append(
                { makeField(AddressField::vatNumber, t().vatNumber(), m_formData.vatNumber), 1 });
        m_nameSlot->addWidget(row(parts));
    } else {
        name = makeField(AddressField::firstname, t().firstname(), m_formData.firstname);
        nameEmpty = m_formData.firstname.value_or(QString()).isEmpty();
        auto *last = makeField(AddressField::lastname, t().lastname(), m_formData.lastname);
        m_nameSlot->addWidget(row({ { name, 1 }, { last, 1 } }));
    }
    // Only the first field of the row counts: a person with a first name but no last name gets no
    // focus here. The constructor runs this before the form is in a window, so the focus waits for
    // the event loop. With name as the context object, the call is dropped if another rebuild
    // deletes the field first.
    if (nameEmpty && !m_args.readOnly)
        QTimer::singleShot(0, name, [name] { name->editor()->setFocus(Qt::OtherFocusReason); });
}

// Switching empties the fields of the side being left, so a submitted value never carries text the
// user can no longer see. Going from company to person and back therefore shows an empty company
// name.
void AddressFormWidget::setCompanyMode(bool company)
{
    if (company == m_company)
        return;
    if (company) {
        m_formData.firstname = QStringLiteral("");
        m_formData.lastname = QStringLiteral("");
    } else {
        m_formData.companyName = QStringLiteral("");
        m_formData.vatNumber = QStringLiteral("");
    }
    // Set before the switch is updated, so a call back into this method would end at the check
    // above, and before buildNameRow, which reads it.
    m_company = company;
    if (m_switch)
        m_switch->setGroupValue(company);
    buildNameRow();
}

void AddressFormWidget::submit()
{
    if (m_args.readOnly)
        return;
    bool valid = true;
    // The field is asked on the left of &&, so each one is asked even after an earlier one failed.
    // With valid first, the loop would skip the rest.
    for (GlobalTextFieldWidget *field : std::as_const(m_fields))
        valid = !field->errorText() && valid;
    valid = !m_phone->errorText() && valid;
    // Without a dropdown core there is no field to ask, so the data decides: a code already stored
    // passes, while a required one that is null or empty fails.
    if (DropdownButtonCore *country = m_country->dropdownCore())
        valid = !country->errorText() && valid;
    else if (m_formData.isFieldRequired(AddressField::countryCode)
        && m_formData.countryCode.value_or(QString()).isEmpty())
        valid = false;
    if (valid && m_args.onSubmitted)
        m_args.onSubmitted(m_formData);
}

// The base class needs its arguments before the body runs, so a lambda called on the spot fills
// them in. A null title falls back to the general address title.
AddressFormDialog::AddressFormDialog(CountryRepository &countries, const AddressFormData &formData,
    bool readOnly, const std::optional<QString> &title, QWidget *parent)
    : GlobalDialog(
        [&title] {
            GlobalDialogArgs args;
            args.title = title.value_or(t().address());
            args.width = 650;
            args.contentPadding = { 20, 20, 20, 20 };
            return args;
        }(),
        parent)
{
    setObjectName(QStringLiteral("addressFormDialog"));
    // initializeAsCompany being false doesn't force person mode: form data with a company name
    // still opens as a company.
    m_form = new AddressFormWidget(countries,
        { .formData = formData,
            .onSubmitted = [this](const AddressFormData &edited) { closeWith(edited); },
            .initializeAsCompany = false,
            .readOnly = readOnly,
            .onClose = [this] { closeWithoutResult(); } });
    setContent(m_form);
}

// The form data and title are taken by value, so they live in the coroutine while it is suspended.
// countries is only a reference and must outlive the dialog. Closing without a result gives an
// empty optional.
QCoro::Task<std::optional<AddressFormData>> AddressFormDialog::open(QWidget *context,
    CountryRepository &countries, AddressFormData formData, bool readOnly,
    std::optional<QString> title)
{
    auto *dialog = new AddressFormDialog(countries, formData, readOnly, title, context);
    co_return co_await awaitResult<AddressFormData>(dialog);
}
