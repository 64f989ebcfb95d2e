/*
 * Builds the customer form from the cubit's state and passes each edit back to the cubit through
 * the fields' callbacks. The constructor builds the content once and then listens: onStateChanged
 * compares the Shape of each new state with the last one, and a difference makes rebuild() throw
 * the whole content away and build it anew. Changes outside the Shape leave the fields standing,
 * with their text and cursor. submit() checks the fields and hands over to the cubit, whose answer
 * comes back as a further state: a saved customer, an error, or existing customers to ask about.
 * Once m_closing is set, states and submits are ignored.
 */
#include "features/customers/customer_edit/customer_form_widget.h"

#include "api/api_helper.h"
#include "data/repository/country_repository.h"
#include "data/repository/customer_group_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/validators/form_validator.h"
#include "features/customers/customer_edit/existing_customers_dialog.h"
#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/display/dividers.h"
#include "ui/display/rich_text_builder.h"
#include "ui/dropdowns/future_customer_group_multiselect_dropdown_widget.h"
#include "ui/dropdowns/future_dropdowns.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/focus/focus_moves.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/keys/key_router.h"
#include "ui/keys/keyboard_handler.h"
#include "ui/keys/keyboard_traversal.h"
#include "ui/overlay/global_loading_overlay_widget.h"
#include "ui/widgets/choices/global_checkbox_widget.h"
#include "ui/widgets/choices/global_segmented_radio_buttons_widget.h"
#include "ui/widgets/global_button.h"
#include "ui/widgets/global_working_indicator_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kGap = 20;

// Lays the parts side by side and shares the width by their stretch numbers: 2 and 3 give about
// two and three fifths. The layout makes the parts children of the returned box, so they are
// deleted with it. Top alignment keeps a field in place when its neighbour grows, for instance by
// a helper text.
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

// Whether `a` comes before `b` as the form reads: of the two branches under
// their nearest common parent, the upper one when one lies above the other,
// else the left one. The focus chain does not give that order: the parts
// built once their lists are read (the groups, the consents, the country)
// join the chain at its end.
bool readsBefore(const QWidget *a, const QWidget *b)
{
    // A widget never comes before itself, which std::stable_sort needs from its comparison. A
    // parent is placed before the widgets inside it, so the climb below only meets widgets in
    // separate branches.
    if (a == b || b->isAncestorOf(a))
        return false;
    if (a->isAncestorOf(b))
        return true;
    // Climbs from `a` until the next parent also holds `b`; `b` then climbs until it has that same
    // parent. The two branches are now siblings, so their geometries are in the same coordinates
    // and can be compared directly.
    const QWidget *branchA = a;
    while (branchA->parentWidget() && !branchA->parentWidget()->isAncestorOf(b))
        branchA = branchA->parentWidget();
    const QWidget *branchB = b;
    while (branchB->parentWidget() != branchA->parentWidget() && branchB->parentWidget())
        branchB = branchB->parentWidget();
    const QRect ra = branchA->geometry();
    const QRect rb = branchB->geometry();
    // bottom() is the last pixel row inside the rectangle, so a branch at 0 to 29 lies above one
    // that starts at 30 even without a gap. Branches that overlap in height count as one row and
    // go by their left edges.
    if (ra.bottom() < rb.top())
        return true;
    if (rb.bottom() < ra.top())
        return false;
    return ra.left() != rb.left() ? ra.left() < rb.left() : ra.top() < rb.top();
}

// The next field by Tab, in reading order. The phone's country button is
// passed over: it is no field to type into, and the left arrow at the
// number's start reaches it.
void tabTo(bool forward)
{
    QWidget *from = QApplication::focusWidget();
    if (!from)
        return;
    // The focused widget stays in the list even when it is the country button, so that the step
    // starts from its real place. Within the phone input, the widget its focus proxy points to is
    // the one that is kept.
    QList<QWidget *> order = focusCandidates(focusScopeOf(from));
    order.removeIf([from](const QWidget *w) {
        return w != from && qobject_cast<GlobalPhoneNumberInputWidget *>(w->parentWidget())
            && w->parentWidget()->focusProxy() != w;
    });
    if (order.isEmpty())
        return;
    std::stable_sort(order.begin(), order.end(), readsBefore);
    qsizetype at = order.indexOf(from);
    // Here `at` is the first candidate that reads after the focused widget. With five candidates
    // and the focus between 2 and 3 it is 3: forward turns it into 2, so the step below lands on
    // 3, while backward steps from 3 to 2. With nothing after the widget it is 5, which leads
    // forward to 0 and backward to 4.
    if (at < 0) {
        // Where a field that is no candidate of its own would stand.
        at = std::find_if(order.cbegin(), order.cend(), [from](const QWidget *w) {
            return readsBefore(from, w);
        }) - order.cbegin();
        at = forward ? at - 1 : at;
    }
    // Wraps at both ends. Going back adds size - 1 instead of subtracting 1, because % keeps the
    // sign of a negative number in C++: from 0 of five fields, (0 + 4) % 5 gives 4.
    const qsizetype next = (at + (forward ? 1 : order.size() - 1)) % order.size();
    order.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Up and down move between rows; left and right follow each field's own
// rule at the ends of its text. Tab reads the form as text (first name,
// last name, phone, e-mail, ...): the traversal's own Tab goes down and
// would pass the field beside.
QWidget *traversed(QWidget *content)
{
    // Wrapped around single rows by the builders below. The left, right and Tab moves of the
    // traversal are switched off here so that they do not compete with the fields' own arrow rule
    // and with tabTo().
    KeyboardTraversalOptions options;
    options.arrowLeft = false;
    options.arrowRight = false;
    options.tab = false;
    auto *traversal = new GlobalKeyboardTraversalWidget(content, options);
    KeyboardHandlerCallbacks keys;
    keys.onTab = [] {
        tabTo(true);
        return KeyResult::handled;
    };
    addKeyHandler(traversal, std::move(keys));
    addKeyHandler(traversal,
        shortcutsHandler(ShortcutsHelper::createBindings({
            ShortcutsHelper::custom(Qt::Key_Tab, false, true).bind([] { tabTo(false); }),
        })));
    return traversal;
}

// Plain text format keeps a translated text with angle brackets from being read as markup.
QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setProperty("role", QStringLiteral("titleSmall"));
    return label;
}

// Puts a space between each group of three digits, working from the right so that an insertion
// does not shift the places still to come: 1234567 becomes "1234 567", then "1 234 567". Up to
// three digits stay as they are. The sign is put back last, so it does not count as a digit.
QString groupedThousands(qint64 whole)
{
    QString digits = QString::number(qAbs(whole));
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u' ');
    return (whole < 0 ? QStringLiteral("-") : QString()) + digits;
}

// The text handed to the cubit with each consent answer, made from the store's and the device's
// names. It is put together at the click, so it carries the names in force then.
QString consentSource()
{
    const DeviceInfo info = shared_device::info();
    return QStringLiteral("ZaduDizeva Client ") + info.store.name + u' ' + info.name;
}

// One box per consent type of the tenant; the box shows the choice made in
// this form, else the customer's recorded answer.
QWidget *consentBoxes(CustomerEditCubit &cubit, QWidget *owner)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const CustomerEditState &s = cubit.state();
    if (s.consents.isIdle() || s.consents.isInProgress()) {
        column->addWidget(new GlobalWorkingIndicatorWidget(24), 0, Qt::AlignCenter);
        return box;
    }
    if (s.consents.isError()) {
        const QString text = s.consents.error.value_or(QString());
        auto *label = new QLabel(text.isEmpty() ? t().errorLoadingConsents() : text);
        label->setObjectName(QStringLiteral("customerConsentsError"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // The whole width, the text centred in it: a label placed narrower
        // than the width its height was measured for wraps onto more lines
        // than it was given.
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
        return box;
    }
    const QList<ConsentSchema> consents = s.consents.data.value_or(QList<ConsentSchema> {});
    if (consents.isEmpty())
        return box;
    column->addWidget(caption(t().consents()));
    const bool isNew = s.formData.isNew();
    for (const ConsentSchema &consent : consents) {
        // Holds its own copy of the consent because it outlives the loop and runs on each later
        // state. A new customer has just the choices in createConsents. For a saved one a pending
        // change wins over the recorded answer: recorded yes and pending no shows an empty box.
        // Without any answer the box is empty.
        const auto valueOf = [consent, isNew](const CustomerEditState &st) {
            if (isNew) {
                for (const auto &c :
                    st.formData.createConsents.value_or(QList<CustomerCreateConsentSchema> {}))
                    if (c.consentUid == consent.consentUid)
                        return c.status;
                return false;
            }
            for (const auto &p : st.pendingConsentChanges)
                if (p.consentUid == consent.consentUid)
                    return p.status;
            for (const auto &c :
                st.formData.consentStatuses.value_or(QList<CustomerConsentStatus> {}))
                if (c.consentUid == consent.consentUid)
                    return c.status;
            return false;
        };
        const QString uid = consent.consentUid;
        auto *check = new GlobalCheckboxWidget(
            { .label = consent.name, .value = valueOf(s), .onChanged = [&cubit, uid](bool value) {
                 cubit.onConsentStatusChanged(uid, consentSource(), value);
             } });
        check->setAccessibleName(consent.name);
        // The checkbox is the context object, so the connection ends with it when the form is
        // rebuilt. Reading the value from the state again keeps the box in step with changes that
        // did not come from a click on it.
        QObject::connect(&cubit, &CubitBase::stateChanged, check,
            [check, &cubit, valueOf] { check->setValue(valueOf(cubit.state())); });
        column->addWidget(check);
    }
    Q_UNUSED(owner);
    return box;
}

// The welcome message boxes of a new customer: e-mail always (enabled with
// its template), SMS only with the tenant's SMS extension.
QWidget *welcomeBoxes(CustomerEditCubit &cubit)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(caption(t().sendWelcomeMessage()));
    const CustomerEditState &s = cubit.state();
    auto *email = new GlobalCheckboxWidget({ .label = t().email(),
        .value = s.formData.sendWelcomeEmail,
        .onChanged = [&cubit](bool value) { cubit.onSendWelcomeEmailChanged(value); },
        .disabled = !s.hasDefinedEmailTemplate() });
    email->setObjectName(QStringLiteral("welcomeEmailBox"));
    email->setAccessibleName(t().sendWelcomeMessage() + u' ' + t().email());
    column->addWidget(email);
    // Stays null when the SMS box is not offered, which the state handler below has to check
    // before it touches the box.
    GlobalCheckboxWidget *sms = nullptr;
    if (CustomerEditState::offersWelcomeSmsBox()) {
        sms = new GlobalCheckboxWidget({ .label = QStringLiteral("SMS"),
            .value = s.formData.sendWelcomeSms,
            .onChanged = [&cubit](bool value) { cubit.onSendWelcomeSmsChanged(value); },
            .disabled = !s.hasDefinedSmsTemplate() });
        sms->setObjectName(QStringLiteral("welcomeSmsBox"));
        sms->setAccessibleName(t().sendWelcomeMessage() + QStringLiteral(" SMS"));
        column->addWidget(sms);
    }
    QObject::connect(&cubit, &CubitBase::stateChanged, box, [&cubit, email, sms] {
        const CustomerEditState &st = cubit.state();
        email->setValue(st.formData.sendWelcomeEmail);
        email->setEnabled(st.hasDefinedEmailTemplate());
        if (sms) {
            sms->setValue(st.formData.sendWelcomeSms);
            sms->setEnabled(st.hasDefinedSmsTemplate());
        }
    });
    return box;
}

// Without a group repository just the caption is shown. The chosen groups are read from the state
// when the picker is made; a later change of them in the state does not reach it until the next
// rebuild.
QWidget *groupPicker(CustomerEditCubit &cubit, CustomerGroupRepository *groups)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(caption(t().customerGroups()));
    if (groups) {
        column->addWidget(new FutureCustomerGroupMultiselectDropdownWidget(*groups,
            { .selectedUids = cubit.state().formData.customerGroupUids.value_or(QList<QString> {}),
                .onChanged = [&cubit](const QList<CustomerGroup> &chosen) {
                    cubit.onCustomerGroupsChanged(chosen);
                } }));
    }
    return box;
}

} // namespace

// No limit gives an empty text, which is different from a limit of 0, shown as "0". The decimals
// appear only when there are any: 150000 hundredths give "1 500", 150050 give "1 500,50" and
// 150005 give "1 500,05", the zero coming from the padding to two digits.
QString CustomerFormWidget::creditLimitText(std::optional<qint64> hundredths)
{
    if (!hundredths)
        return {};
    const qint64 v = *hundredths;
    QString text = groupedThousands(v / 100);
    if (v % 100 != 0)
        text += u',' + QStringLiteral("%1").arg(qAbs(v % 100), 2, 10, QLatin1Char('0'));
    return text;
}

// Unlike the limit, a missing balance counts as zero and the two decimals are shown every time: no
// value gives "0,00" and 150000 gives "1 500,00".
QString CustomerFormWidget::balanceText(std::optional<qint64> hundredths)
{
    const qint64 v = hundredths.value_or(0);
    return groupedThousands(v / 100) + u','
        + QStringLiteral("%1").arg(qAbs(v % 100), 2, 10, QLatin1Char('0'));
}

// Returns the message to show, or nullopt when the text is fine. Spaces are removed first because
// creditLimitText() groups the digits with them, so a limit shown as "1 500,50" passes as
// "1500,50". The pattern wants digits on both sides of the separator: "12," and ",5" are refused.
std::optional<QString> CustomerFormWidget::validateCreditLimit(const QString &text)
{
    const QString compact = QString(text).remove(u' ');
    if (compact.isEmpty())
        return t().fieldIsRequired();
    // The same reading as the conversion, so what passes is what is saved.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?$"));
    if (!number.match(compact).hasMatch())
        return t().invalidAmount();
    qint64 value = 0;
    // A number can match the pattern and still make the conversion throw; that too becomes a
    // message at the field instead of an exception out of the validator.
    try {
        value = parseStringToApiDecimalValue(compact);
    } catch (const std::exception &) {
        return t().invalidAmount();
    }
    // Only values below zero are refused here, so a limit of 0 is accepted.
    if (value < 0)
        return t().amountMustExceedZero();
    return std::nullopt;
}

CustomerFormWidget::CustomerFormWidget(
    CustomerEditCubit &cubit, CustomerScreens screens, Args args, QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_screens(std::move(screens))
    , m_args(std::move(args))
{
    setObjectName(QStringLiteral("customerForm"));
    auto *inner = new QWidget;
    m_body = new QVBoxLayout(inner);
    m_body->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The shortcuts wrap the outer widget `inner`, which stays for the form's whole life.
    // rebuild() exchanges the content inside it, so the submit shortcut and the Tab handler below
    // need not be installed again.
    layout->addWidget(new GlobalFormShortcuts(inner, { .onSubmit = [this] { submit(); } }));
    // Tab reads the whole form in one order, the boxes between the rows too.
    addKeyHandler(inner, [](const QKeyEvent &event) {
        // Qt normally reports Shift+Tab as Key_Backtab, but both forms are accepted. The focus
        // moves on the press only; the release is reported as handled as well, so it goes no
        // further.
        const bool back = event.key() == Qt::Key_Backtab
            || (event.key() == Qt::Key_Tab && event.modifiers() == Qt::ShiftModifier);
        if (!back && !(event.key() == Qt::Key_Tab && event.modifiers() == Qt::NoModifier))
            return KeyResult::ignored;
        if (event.type() == QEvent::KeyPress)
            tabTo(!back);
        return KeyResult::handled;
    });
    // The Shape is stored before the listener is set up. Otherwise the first state to arrive would
    // be compared with an empty Shape and would rebuild a form that has just been built.
    m_shape = shapeOf(m_cubit.state());
    rebuild();
    m_cubit.listen(
        this, [this](const CustomerEditState &previous, const CustomerEditState &current) {
            onStateChanged(previous, current);
        });
}

CustomerFormWidget::~CustomerFormWidget()
{
    // The overlay is looked up outside the form and can outlive it, so a form destroyed during a
    // save or a lookup has to take it down. When it is not shown this does nothing.
    setOverlay(false);
}

// Null while the form is loading and for a saved customer, where no type can be chosen. Each
// rebuild makes a new control, so a caller should ask again instead of keeping the pointer.
QWidget *CustomerFormWidget::typeChoice() const
{
    return m_types;
}

// Gathers what decides which widgets exist. A widget that depends on some other part of the state
// needs a field here, or its own connection to stateChanged as the welcome boxes have; otherwise
// it keeps showing the old state. The parent's name belongs here because its label is written
// once, when the section is built.
CustomerFormWidget::Shape CustomerFormWidget::shapeOf(const CustomerEditState &s) const
{
    Shape shape;
    shape.ready = s.isFormReady();
    shape.lookupMissing = s.isMissingCompanyRegistryLookup();
    shape.type = s.formData.customerType;
    shape.isNew = s.formData.isNew();
    shape.ehfEnabled = s.formData.ehf && s.formData.ehf->enabled;
    shape.parentUid = s.formData.customerParentUid;
    shape.parentName = s.parentCustomerName.data.value_or(QString());
    return shape;
}

void CustomerFormWidget::onStateChanged(
    const CustomerEditState &previous, const CustomerEditState &current)
{
    if (m_closing)
        return;
    if (current.existingCustomersFound.value) {
        // Takes the overlay down before the question is asked. The question runs as a flow of its
        // own, so this handler carries on below without waiting for the answer.
        setOverlay(false);
        startFlow(this, askExistingCustomers(*current.existingCustomersFound.value));
    }
    // Saving and the company lookup share one overlay, which goes away when neither is running.
    setOverlay(current.isSaving || current.companyRegistryLookup.isInProgress());
    if (current.newCustomer.isComplete() && current.newCustomer.data) {
        // A copy, so the customer handed to onSaved does not depend on the cubit's state staying
        // as it is. Whether the banner says created or updated is decided by the data the form
        // started with.
        const Customer saved = *current.newCustomer.data;
        GlobalBanner::showSuccessBanner(current.initialFormData.isNew()
                ? t().snackbarCustomerCreated(saved.displayName)
                : t().snackbarCustomerUpdated(saved.displayName));
        // Set before the callback, so that state changes or a submit during onSaved are ignored
        // and the form cannot report the same save twice.
        m_closing = true;
        setOverlay(false);
        if (m_args.onSaved)
            m_args.onSaved(saved);
        return;
    }
    if (current.newCustomer.isError())
        GlobalBanner::showErrorBanner(current.newCustomer.error.value_or(QString()));
    // The lookup keeps its error until the next lookup: shown again on each
    // later change while it stays so.
    Q_UNUSED(previous);
    if (current.companyRegistryLookup.isError())
        GlobalBanner::showErrorBanner(current.companyRegistryLookup.error.value_or(QString()));
    const Shape shape = shapeOf(current);
    if (!(shape == m_shape)) {
        // Has to be worked out before m_shape is overwritten, since it compares the old Shape with
        // the new one.
        const bool ehfSwitchedOn = shape.ehfEnabled && !m_shape.ehfEnabled;
        m_shape = shape;
        rebuild();
        // The address field exists only after the rebuild. The rebuild may itself have queued a
        // focus on the name field; this call is queued later, so the address field ends up with
        // the focus. With the field as context, the call is dropped if another rebuild deletes it
        // first.
        if (ehfSwitchedOn)
            if (auto *ehf = m_fields.value(QString::fromLatin1(kEhfAddress)))
                QTimer::singleShot(
                    0, ehf, [ehf] { ehf->editor()->setFocus(Qt::OtherFocusReason); });
    }
    // Covers the changes that caused no rebuild, such as typing. The button is null while the form
    // shows only its spinner.
    if (m_submit)
        m_submit->setEnabled(current.canSave());
}

// Remembers what this form last asked for, so each show() is matched by one hide(), and a form
// that never showed the overlay never hides it.
void CustomerFormWidget::setOverlay(bool shown)
{
    if (shown == m_overlayShown)
        return;
    m_overlayShown = shown;
    auto &overlay = GlobalLoadingOverlayWidget::of(this);
    if (shown)
        overlay.show();
    else
        overlay.hide();
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// into the cubit's state could be gone by the time the dialog is answered.
QCoro::Task<> CustomerFormWidget::askExistingCustomers(QList<Customer> found)
{
    QPointer<CustomerFormWidget> self(this);
    const CustomerFormData form = m_cubit.state().formData;
    auto ask = onOpenExistingCustomersFoundDialog(this, form.customerType, found,
        form.isNew() || form.isExternal, form.mobile.value_or(QString()),
        form.vatNumber.value_or(QString()));
    const std::optional<bool> answer = co_await std::move(ask);
    // The form may have been destroyed while the dialog was open, in which case the guarded
    // pointer is null and no member may be touched. A dialog closed without an answer counts as
    // no.
    if (!self || !answer.value_or(false))
        co_return;
    // Submits once more with true, where submit() passes false, after the user has answered the
    // question about the customers found.
    co_await m_cubit.onFormSubmitted(true);
}

// Makes a text field and registers it in m_fields, where validateAll() and the focus code find it.
// The key is also the object name and must be unique within one build, because a second field with
// the same key would replace the first in the map and go unchecked. `left` and `right` tell
// whether the arrow keys may leave the field at the ends of its text.
GlobalTextFieldWidget *CustomerFormWidget::textField(const QString &key, const QString &label,
    const QString &value, std::function<void(const QString &)> onChanged, bool left, bool right,
    bool required)
{
    auto *input = new GlobalTextFieldWidget({
        .initialValue = value,
        .labelText = label,
        .onChanged = std::move(onChanged),
        .textInputAction = FieldInputAction::next,
        .isRequired = required,
        .moveFocusOnArrowLeft = left,
        .moveFocusOnArrowRight = right,
    });
    input->setObjectName(key);
    m_fields.insert(key, input);
    return input;
}

void CustomerFormWidget::rebuild()
{
    ++m_rebuilds;
    // All pointers into the old content are cleared first. Some of the widgets are not made again
    // in every shape, and a pointer left over would refer to a deleted one.
    m_fields.clear();
    m_phone = nullptr;
    m_types = nullptr;
    m_lastTypeOption = nullptr;
    m_lookupButton = nullptr;
    m_parentAdd = nullptr;
    m_parentRemove = nullptr;
    m_submit = nullptr;
    // Asked before the old content is hidden, because hiding a widget takes the focus away from
    // it.
    const bool hadFocus = m_content && m_content->isAncestorOf(QApplication::focusWidget());
    if (m_content) {
        m_body->removeWidget(m_content);
        m_content->hide();
        // Deleted later, not at once: the rebuild can be started by a widget inside this content,
        // such as the EHF checkbox or the button that removes the parent, whose handler is still
        // running.
        m_content->deleteLater();
    }
    m_content = new QWidget;
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    m_body->addWidget(m_content);
    const CustomerEditState &s = m_cubit.state();
    if (!s.isFormReady()) {
        column->addWidget(new GlobalWorkingIndicatorWidget(32), 0, Qt::AlignCenter);
        return;
    }
    if (s.formData.isNew())
        column->addWidget(buildTypeChoice(), 0, Qt::AlignLeft);
    // The lookup block stands in place of the rows until the company has been looked up. The type
    // choice above and the submit button below are there in both cases.
    if (s.isMissingCompanyRegistryLookup()) {
        column->addWidget(buildLookupBlock(), 0, Qt::AlignHCenter);
    } else {
        column->addWidget(buildRows());
    }
    const bool isNew = s.formData.isNew();
    m_submit = GlobalButtonPrimary::submit([this] { submit(); },
        { .label = isNew ? t().createCustomer() : t().updateCustomer(), .fixedWidth = 280 });
    m_submit->setObjectName(QStringLiteral("customerFormSubmit"));
    m_submit->setEnabled(s.canSave());
    // Up from the submit button goes to the parent customer's button when a company has that
    // section: the remove button if a parent is chosen, else the add button. In the lookup block
    // both are null, and the focus moves to the previous widget as for the other types.
    addKeyHandler(m_submit, [this](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Up
            || event.modifiers() != Qt::NoModifier)
            return KeyResult::ignored;
        QWidget *target = nullptr;
        if (m_cubit.state().formData.customerType == CustomerTypeENUM::company)
            target = m_parentRemove ? static_cast<QWidget *>(m_parentRemove) : m_parentAdd;
        if (target) {
            target->setFocus(Qt::OtherFocusReason);
            return KeyResult::handled;
        }
        moveFocusInOrder(m_submit, false);
        return KeyResult::handled;
    });
    column->addWidget(m_submit, 0, Qt::AlignHCenter);
    column->addStretch();
    // The name field takes the focus when the form opens and after a rebuild.
    QWidget *first = nullptr;
    if (auto *name = m_fields.value(QString::fromLatin1(CustomerFormKeys::companyName)))
        first = name->editor();
    else if (auto *name = m_fields.value(QString::fromLatin1(CustomerFormKeys::firstName)))
        first = name->editor();
    else if (auto *vat = m_fields.value(QString::fromLatin1(kLookupVatNumber)))
        first = vat->editor();
    // Only the first build, or one that replaced content holding the focus, moves the focus. A
    // rebuild caused by a load does not pull the user away from another part of the window. The
    // call waits for the next turn of the event loop, when the new widgets are in place.
    if (first && (hadFocus || m_rebuilds == 1))
        QTimer::singleShot(0, first, [first] { first->setFocus(Qt::OtherFocusReason); });
}

QWidget *CustomerFormWidget::buildTypeChoice()
{
    QList<RadioButtonOption<CustomerTypeENUM>> options {
        { CustomerTypeENUM::person, t().customerTypePerson() },
        { CustomerTypeENUM::company, t().customerTypeCompany() },
    };
    if (shared_device::info().tenantHasB2BExtension())
        options << RadioButtonOption<CustomerTypeENUM> { CustomerTypeENUM::b2b,
            t().customerTypeB2B() };
    const CustomerTypeENUM last = options.last().value;
    m_types = new GlobalSegmentedRadioButtonsWidget<CustomerTypeENUM>({
        .groupValue = m_cubit.state().formData.customerType,
        .options = options,
        .onChanged =
            [this](const CustomerTypeENUM &type) {
                const CustomerTypeENUM chosen = type;
                // Changing the type changes the Shape, and the rebuild discards the very control
                // that is reporting the click. The change therefore waits until that handler has
                // returned, and is dropped if the form is gone by then.
                QTimer::singleShot(
                    0, this, [this, chosen] { m_cubit.onCustomerTypeChanged(chosen); });
            },
    });
    m_types->setObjectName(QStringLiteral("customerTypeChoice"));
    // At least 420 px, and wider where the longest option needs it
    // ("Unternehmen" three times over in German): every segment shows whole.
    m_types->setMinimumWidth(420);
    m_types->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_lastTypeOption = m_types->segmentFor(last);
    if (m_lastTypeOption) {
        // Tab from the last type option goes straight to the first text field. The fields are
        // looked up when the key is pressed, and the first key present decides: the company name,
        // the first name, or the VAT number of the lookup block.
        addKeyHandler(m_lastTypeOption, [this](const QKeyEvent &event) {
            if (event.type() != QEvent::KeyPress || event.key() != Qt::Key_Tab
                || event.modifiers() != Qt::NoModifier)
                return KeyResult::ignored;
            for (const char *key :
                { CustomerFormKeys::companyName, CustomerFormKeys::firstName, kLookupVatNumber }) {
                if (auto *field = m_fields.value(QString::fromLatin1(key))) {
                    field->editor()->setFocus(Qt::TabFocusReason);
                    return KeyResult::handled;
                }
            }
            return KeyResult::ignored;
        });
    }
    return m_types;
}

// Asks for the country and the VAT number before a company's other fields are shown. The lookup's
// outcome arrives in onStateChanged(): the overlay while it runs, a banner on an error, and a
// rebuild with the full rows once the state no longer reports the lookup as missing.
QWidget *CustomerFormWidget::buildLookupBlock()
{
    auto *block = new QWidget;
    block->setFixedWidth(280);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    if (m_screens.countries) {
        column->addWidget(traversed(new FutureCountryDropdownWidget(*m_screens.countries,
            { .isRequired = true,
                .selectedCountryCode = shared_device::info().tenant.countryCode,
                .onChanged = [this](const std::optional<Country> &country) {
                    // Clearing the selection is not passed on, so the cubit keeps the country it
                    // had.
                    if (country)
                        m_cubit.onCountryChanged(country->code);
                } })));
    }
    auto *vat = new GlobalTextFieldWidget({ .autofocus = true,
        .labelText = t().vatNumber(),
        .onChanged = [this](const QString &text) { m_cubit.onVatNumberChanged(text); },
        .isRequired = true });
    vat->setObjectName(QString::fromLatin1(kLookupVatNumber));
    m_fields.insert(QString::fromLatin1(kLookupVatNumber), vat);
    column->addWidget(traversed(vat));
    m_lookupButton = new GlobalButtonPrimary(
        ButtonArgs { .label = t().findInformation(), .expandWidth = true },
        [this] { startFlow(this, m_cubit.onCompanyRegistryLookup()); });
    m_lookupButton->setObjectName(QStringLiteral("findInformationButton"));
    column->addWidget(m_lookupButton);
    return block;
}

// The fields take their text from the state here and nowhere else; a later change in the state
// reaches them only through a rebuild. The callbacks hold the cubit, not `f`, because `f` refers
// to the state as it is during the build.
QWidget *CustomerFormWidget::buildRows()
{
    const CustomerEditState &s = m_cubit.state();
    const CustomerFormData &f = s.formData;
    const DeviceInfo info = shared_device::info();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    CustomerEditCubit *cubit = &m_cubit;

    // 1: names (and the VAT number with EHF for companies).
    if (f.isCompanyOrB2B()) {
        const bool registry = info.tenantHasCompanyRegistryExtension();
        auto *name = textField(
            QString::fromLatin1(CustomerFormKeys::companyName), t().companyName(),
            f.companyName.value_or(QString()),
            [cubit](const QString &text) { cubit->onCompanyNameChanged(text); }, false, true, true);
        auto *vat = textField(
            QString::fromLatin1(CustomerFormKeys::vatNumber), t().vatNumber(),
            f.vatNumber.value_or(QString()),
            [cubit](const QString &text) { cubit->onVatNumberChanged(text); }, true, false);
        // Checked against the customer's country, read when the check runs.
        vat->setValidator([cubit](const QString &text) {
            const auto &form = cubit->state().formData;
            return FormValidator::ensureOrganizationNumber(
                text, form.countryCode.value_or(shared_device::info().tenant.countryCode));
        });
        // With the company registry extension the name and the VAT number are shown but cannot be
        // typed over.
        if (registry) {
            name->setReadOnly(true);
            name->setHelperText(t().canNotBeEdited());
            vat->setReadOnly(true);
            vat->setHelperText(t().canNotBeEdited());
        }
        auto *right = new QWidget;
        auto *rightColumn = new QVBoxLayout(right);
        rightColumn->setContentsMargins(0, 0, 0, 0);
        rightColumn->addWidget(vat);
        if (info.tenantHasEHFExtension()) {
            const bool enabled = f.ehf && f.ehf->enabled;
            auto *ehf = new GlobalCheckboxWidget({ .label = t().ehfInvoice(),
                .value = enabled,
                .onChanged = [cubit](bool value) { cubit->onEhfEnabledChanged(value); } });
            ehf->setObjectName(QStringLiteral("ehfInvoiceBox"));
            ehf->setAccessibleName(t().ehfInvoice());
            rightColumn->addWidget(ehf);
            // Switching the checkbox changes ehfEnabled in the Shape, so the rebuild adds or
            // removes this field. `enabled` is true only when f.ehf holds a value, which makes
            // reading its address here valid.
            if (enabled) {
                auto *address = textField(
                    QString::fromLatin1(kEhfAddress), t().ehfAddress(), f.ehf->address,
                    [cubit](const QString &text) { cubit->onEhfAddressChanged(text); }, false,
                    false);
                rightColumn->addWidget(address);
            }
        }
        column->addWidget(traversed(row({ { name, 1 }, { right, 1 } })));
    } else {
        auto *first = textField(
            QString::fromLatin1(CustomerFormKeys::firstName), t().firstname(),
            f.firstname.value_or(QString()),
            [cubit](const QString &text) { cubit->onFirstnameChanged(text); }, false, true, true);
        auto *last = textField(
            QString::fromLatin1(CustomerFormKeys::lastName), t().lastname(),
            f.lastname.value_or(QString()),
            [cubit](const QString &text) { cubit->onLastnameChanged(text); }, true, false, true);
        column->addWidget(traversed(row({ { first, 1 }, { last, 1 } })));
    }

    // 2: mobile and e-mail.
    auto lastMobile = std::make_shared<QString>(f.mobile.value_or(QString()));
    m_phone = new GlobalPhoneNumberInputWidget({
        .initialValue = f.mobile.value_or(QString()),
        .countryCode = f.countryCode.value_or(info.tenant.countryCode),
        .onChanged =
            [cubit, lastMobile](const QString &text) {
                if (text == *lastMobile)
                    return;
                *lastMobile = text;
                cubit->onMobileChanged(text);
            },
        .labelText = t().mobile(),
    });
    m_phone->setObjectName(QStringLiteral("customerMobile"));
    auto *email = textField(
        QString::fromLatin1(kEmail), t().emailAddress(), f.email.value_or(QString()),
        [cubit](const QString &text) { cubit->onEmailChanged(text); }, true, false);
    // An empty e-mail is accepted; only a text that has been typed must look like an address.
    email->setValidator([](const QString &text) -> ValidationResult {
        if (!text.isEmpty() && !Validator::isEmail(text))
            return t().invalidEmailAddress();
        return std::nullopt;
    });
    column->addWidget(traversed(row({ { m_phone, 1 }, { email, 1 } })));

    // 3: the framed box of groups, consents and welcome messages.
    auto *framed = new QWidget;
    auto *framedColumn = new QVBoxLayout(framed);
    framedColumn->setContentsMargins(0, 0, 0, 0);
    framedColumn->setSpacing(12);
    framedColumn->addWidget(groupPicker(m_cubit, m_screens.customerGroups));
    auto *choices = new QWidget;
    auto *choicesRow = new QHBoxLayout(choices);
    choicesRow->setContentsMargins(0, 0, 0, 0);
    choicesRow->setSpacing(kGap);
    choicesRow->addWidget(consentBoxes(m_cubit, this), 1, Qt::AlignTop);
    if (f.isNew())
        choicesRow->addWidget(welcomeBoxes(m_cubit), 1, Qt::AlignTop);
    framedColumn->addWidget(choices);
    column->addWidget(new GlobalContentBoxWidget(framed, {}));
    // The consent and welcome boxes follow the loads without a rebuild.
    connect(&m_cubit, &CubitBase::stateChanged, choices,
        [this, choicesRow, choices, loaded = m_cubit.state().consents.status]() mutable {
            if (m_cubit.state().consents.status == loaded)
                return;
            loaded = m_cubit.state().consents.status;
            // The consents were added first, so they are item 0, and the new box goes back to 0 to
            // stay left of the welcome boxes. takeAt() hands the layout item over to the caller,
            // so it is deleted here, apart from its widget.
            if (QLayoutItem *item = choicesRow->takeAt(0)) {
                if (QWidget *old = item->widget()) {
                    old->hide();
                    old->deleteLater();
                }
                delete item;
            }
            choicesRow->insertWidget(0, consentBoxes(m_cubit, this), 1, Qt::AlignTop);
            Q_UNUSED(choices);
        });

    // 4: street, postal code and town.
    auto *street = textField(
        QString::fromLatin1(kAddress), t().address(), f.address.value_or(QString()),
        [cubit](const QString &text) { cubit->onAddressChanged(text); }, false, true);
    auto *postal = textField(
        QString::fromLatin1(kPostalCode), t().postalCode(), f.postalCode.value_or(QString()),
        [cubit](const QString &text) { cubit->onPostalCodeChanged(text); }, true, true);
    auto *town = textField(
        QString::fromLatin1(kCity), t().postalPlace(), f.city.value_or(QString()),
        [cubit](const QString &text) { cubit->onCityChanged(text); }, true, false);
    // The street gets one half of the width; the postal code and the town share the other half as
    // 2 to 3.
    column->addWidget(
        traversed(row({ { street, 1 }, { row({ { postal, 2 }, { town, 3 } }), 1 } })));

    // 5: country and ledger number.
    QWidget *country = m_screens.countries ? new FutureCountryDropdownWidget(*m_screens.countries,
                           { .isRequired = true,
                               .selectedCountryCode = f.countryCode,
                               .onChanged =
                                   [cubit](const std::optional<Country> &chosen) {
                                       if (chosen)
                                           cubit->onCountryChanged(chosen->code);
                                   } })
                                           : new QWidget;
    auto *ledger = textField(
        QString::fromLatin1(kLedgerNumber), t().ledgerNumber(), f.ledgerNumber.value_or(QString()),
        [cubit](const QString &text) { cubit->onLedgerNumberChanged(text); }, true, true);
    column->addWidget(traversed(row({ { country, 1 }, { ledger, 1 } })));

    // 6: credit limit and payment terms of a contract customer.
    if (info.tenantHasB2BExtension() && f.customerType == CustomerTypeENUM::b2b) {
        const bool editable = m_cubit.mayEditCreditTerms();
        auto *limit = textField(
            QString::fromLatin1(kCreditLimit),
            t().customerCreditLimitLabel() + QStringLiteral(" *"), creditLimitText(f.creditLimit),
            [cubit](const QString &text) {
                qint64 value = 0;
                try {
                    value = parseStringToApiDecimalValue(QString(text).remove(u' '));
                } catch (const std::exception &) {
                    value = 0;
                }
                cubit->onCreditLimitChanged(value);
            },
            false, true);
        // A limit the user may not change is neither required nor checked:
        // it is left out of the request, and the stored one stays.
        if (editable)
            limit->setValidator([](const QString &text) { return validateCreditLimit(text); });
        limit->setFieldEnabled(editable);
        auto *limitBox = new QWidget;
        auto *limitColumn = new QVBoxLayout(limitBox);
        limitColumn->setContentsMargins(0, 0, 0, 0);
        limitColumn->addWidget(limit);
        using namespace SimpleRichText;
        limitColumn->addWidget(RichTextBuilder { .parts
            = { normal(t().customerCreditBalanceLabel()), semiBold(balanceText(f.creditBalance)) } }
                                   .build());
        auto *terms = textField(
            QString::fromLatin1(kPaymentTerms), t().customerPaymentTermsLabel(),
            QString::number(f.paymentTerms.value_or(0)),
            [cubit](const QString &text) {
                // The whole text has to be a number: " 30 " gives 30, while "30 days" gives 0 here
                // and an error from the validator. An empty text also gives 0, and the validator
                // lets it pass.
                bool ok = false;
                const qint64 value = text.trimmed().toLongLong(&ok);
                cubit->onPaymentTermsChanged(ok ? value : 0);
            },
            true, false);
        if (editable)
            terms->setValidator([](const QString &text) -> ValidationResult {
                const QString trimmed = text.trimmed();
                if (trimmed.isEmpty())
                    return std::nullopt;
                bool ok = false;
                const qint64 value = trimmed.toLongLong(&ok);
                if (!ok)
                    return t().amountMustBeInteger();
                if (value < 0)
                    return t().amountMustExceedZero();
                return std::nullopt;
            });
        terms->setFieldEnabled(editable);
        column->addWidget(traversed(row({ { limitBox, 1 }, { terms, 1 } })));
    }

    // 7: internal info.
    column->addWidget(traversed(textField(
        QString::fromLatin1(kInternalInfo), t().internalInfo(), f.internalNote.value_or(QString()),
        [cubit](const QString &text) { cubit->onInternalNoteChanged(text); }, false, true)));

    // 8: the primary customer of a company.
    if (f.customerType == CustomerTypeENUM::company)
        column->addWidget(buildParentSection());
    return box;
}

// Shows a button to add a parent, or the chosen parent with a button to remove it, so one of
// m_parentAdd and m_parentRemove is null after each build.
QWidget *CustomerFormWidget::buildParentSection()
{
    const CustomerEditState &s = m_cubit.state();
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(caption(t().primaryParentCustomer()));
    const QString uid = s.formData.customerParentUid;
    if (uid.isEmpty()) {
        m_parentAdd = new GlobalButtonOutline(
            ButtonArgs { .label = t().addPrimaryParentCustomer(), .icon = KitIcon::add },
            [this] { startFlow(this, openParentSearch()); });
        m_parentAdd->setObjectName(QStringLiteral("addPrimaryParentCustomerButton"));
        column->addWidget(m_parentAdd, 0, Qt::AlignLeft);
        return box;
    }
    const QString name = s.parentCustomerName.data.value_or(QString());
    auto *line = new QWidget;
    auto *lineRow = new QHBoxLayout(line);
    lineRow->setContentsMargins(0, 0, 0, 0);
    // The name is loaded apart from the uid, so the uid stands in until it arrives. The name is
    // part of the Shape, and its arrival rebuilds the form with the right label.
    auto *label = new QLabel(name.isEmpty() ? uid : name);
    label->setTextFormat(Qt::PlainText);
    lineRow->addWidget(label, 1);
    m_parentRemove = new GlobalButtonIcon(
        ButtonArgs { .label = t().remove(), .icon = KitIcon::close }, [this] {
            m_cubit.onParentCustomerCleared();
            // Clearing the parent makes the rebuild replace this row with the add button, which is
            // then focused so that keyboard users stay in the section. The form is the context,
            // not the remove button, which is being discarded.
            QTimer::singleShot(0, this, [this] {
                if (m_parentAdd)
                    m_parentAdd->setFocus(Qt::OtherFocusReason);
            });
        });
    m_parentRemove->setObjectName(QStringLiteral("removePrimaryParentCustomerButton"));
    m_parentRemove->setToolTip(t().remove());
    lineRow->addWidget(m_parentRemove);
    column->addWidget(new GlobalContentBoxWidget(line, { .dense = true }));
    return box;
}

QCoro::Task<> CustomerFormWidget::openParentSearch()
{
    if (!m_screens.openParentCustomerSearch)
        co_return;
    // The form can be closed while the search is open; the guarded pointer is checked after the
    // wait, before any member is used. A search without a choice changes nothing.
    QPointer<CustomerFormWidget> self(this);
    auto search = m_screens.openParentCustomerSearch(
        this, m_screens, m_cubit.state().formData.customerUid.value_or(QString()));
    const std::optional<Customer> chosen = co_await std::move(search);
    if (!self || !chosen)
        co_return;
    // Comes before the focus call because a new parent rebuilds the form and with it the submit
    // button.
    m_cubit.onParentCustomerSelected(*chosen);
    focusSubmitSoon();
}

void CustomerFormWidget::focusSubmitSoon()
{
    // Reads m_submit when the timer fires, so the focus goes to the button of the latest build. A
    // hidden form does not take the focus.
    QTimer::singleShot(0, this, [this] {
        if (m_submit && isVisible())
            m_submit->setFocus(Qt::OtherFocusReason);
    });
}

// Also covers the lookup block, whose VAT field is registered in the same map. The phone input is
// no text field of that map and is asked separately.
bool CustomerFormWidget::validateAll()
{
    bool valid = true;
    for (GlobalTextFieldWidget *field : std::as_const(m_fields))
        valid = !field->errorText() && valid;
    if (m_phone)
        valid = !m_phone->errorText() && valid;
    return valid;
}

// Reached from the button and from the form's submit shortcut. The button is disabled when
// canSave() is false, but the shortcut still arrives here and then closes the form without
// checking the fields. m_closing is set before the callback, so a second shortcut does not close
// it twice.
void CustomerFormWidget::submit()
{
    if (m_closing)
        return;
    if (!m_cubit.state().canSave()) {
        m_closing = true;
        if (m_args.onClosedWithoutSave)
            m_args.onClosedWithoutSave();
        return;
    }
    if (!validateAll())
        return;
    // Passes false for the first attempt. If the cubit then reports existing customers,
    // askExistingCustomers() asks the user and submits again with true.
    startFlow(this, m_cubit.onFormSubmitted(false));
}
