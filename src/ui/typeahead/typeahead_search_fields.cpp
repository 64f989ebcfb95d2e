/*
 * Runs the lookups behind the product and customer inputs as coroutines. Each field's constructor
 * fills in the field arguments and ends with install(), which ties the pause to search() and Enter
 * to exactLookup(), or to the owner's own handler when one is set. exactLookup() tries the
 * customer scan, then the subclass's lookUpExactly(), then its search(), and stops at the first
 * that takes the text. The widget can be destroyed during a co_await, so the coroutines that use
 * it afterwards hold a QPointer and test it first.
 */
#include "ui/typeahead/typeahead_search_fields.h"

#include "data/repository/customer_repository.h"
#include "data/repository/product_repository.h"
#include "data/support/flows/start_flow.h"
#include "data/support/session/user_manager.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

// ---- what both share ----------------------------------------------------

TypeaheadLookupField::TypeaheadLookupField(QWidget *parent)
    : QWidget(parent)
    , m_user(UserManager::instance().user())
{
}

// Overwrites any onSearch and onSubmitted the caller put into the arguments. Until it has run,
// field() is null. The virtual search() and lookUpExactly() are reached only from the callbacks,
// so calling this from a subclass constructor is fine.
void TypeaheadLookupField::install(GlobalTypeAheadSearchFieldWidget::Args field)
{
    field.onSearch = [this](const QString &text) { startFlow(this, search(text)); };
    field.onSubmitted = [this](const QString &text) {
        // Read at each Enter, not at install time.
        if (!m_takeSubmitted) {
            startFlow(this, exactLookup(text));
            return;
        }
        m_field->setText(QString());
        m_takeSubmitted(text);
    };
    m_field = new GlobalTypeAheadSearchFieldWidget(std::move(field), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_field);
    // Focus given to this outer widget lands in the field.
    setFocusProxy(m_field);
}

// Static, so it can report a failure even when the widget that started the lookup is gone.
void TypeaheadLookupField::showFailure(const std::exception_ptr &error)
{
    GlobalBanner::showErrorBanner(exceptionMessage(error));
}

QCoro::Task<bool> TypeaheadLookupField::takenAsCustomerScan(QString text)
{
    const QPointer<TypeaheadLookupField> self(this);
    const bool scanned = co_await TypeaheadDialogs::instance().onHandleCustomerScan(this, text);
    // The answer is returned even when the widget died during the wait, so callers must test their
    // own pointer before they go on.
    if (scanned && self)
        m_field->setText(QString());
    co_return scanned;
}

// Started from a key: a top-level flow that catches everything and touches
// the field only while it exists.
QCoro::Task<> TypeaheadLookupField::exactLookup(QString text)
{
    const QPointer<TypeaheadLookupField> self(this);
    try {
        // Comes before the backend query, so a customer code is not looked up as a product or a
        // customer name.
        const bool scanned = co_await takenAsCustomerScan(text);
        if (!self || scanned)
            co_return;
        const bool found = co_await lookUpExactly(text);
        // lookUpExactly() also answers false when the widget is gone, so a miss alone does not
        // allow the search below; the pointer has to be tested as well.
        if (!self || found)
            co_return;
    } catch (...) {
        if (self) {
            showFailure(std::current_exception());
            // The code stays for Enter to send again, selected so that the
            // next scan takes its place rather than running on behind it.
            m_field->searchField()->lineEdit()->selectAll();
        }
        // A failed lookup ends here: going on to the search would open a dialog as if the text had
        // merely had no hit.
        co_return;
    }
    // Outside the try block because both overrides of search() catch and show their own failures.
    co_await search(text);
}

// ---- store products -----------------------------------------------------

GlobalTypeAheadSearchFieldStoreProductWidget::GlobalTypeAheadSearchFieldStoreProductWidget(
    ProductRepository &repository, Args args, QWidget *parent)
    : TypeaheadLookupField(parent)
    , m_repository(repository)
    , m_args(std::move(args))
{
    GlobalTypeAheadSearchFieldWidget::Args field;
    // The empty text takes the same road as a pause: the scan check first, then the dialog with
    // nothing searched.
    if (m_args.openSearchOnEmptySubmit)
        field.onEmptySubmitted = [this] { startFlow(this, search(QString())); };
    // Set whether or not the owner listens; with no onQuantityChanged the value is dropped.
    field.onQuantityShortcut = [this](const QuantityInputShortcutAction &action) {
        if (m_args.onQuantityChanged)
            m_args.onQuantityChanged(action.actionValue());
    };
    // Set only when the owner gave a check, because the wrapper would otherwise call an empty
    // std::function, which throws.
    if (m_args.acceptsQuantity)
        field.acceptsQuantityShortcut
            = [accepts = m_args.acceptsQuantity](const QuantityInputShortcutAction &action) {
                  return accepts(action.actionValue());
              };
    field.hintText = t().productSearchHintText();
    field.autofocus = true;
    // The hint goes over to the field, and the exchange leaves no second pointer to it in m_args.
    field.shortcutHint = std::exchange(m_args.shortcutHint, nullptr);
    field.outlined = m_args.outlined;
    m_takeSubmitted = m_args.onCodeSubmitted;
    install(std::move(field));
}

// For owners that take the codes through onCodeSubmitted. It goes the same way as exactLookup(),
// but returns the outcome instead of calling onProductSelected, so the owner can await one code
// before it starts the next.
QCoro::Task<GlobalTypeAheadSearchFieldStoreProductWidget::Scanned>
GlobalTypeAheadSearchFieldStoreProductWidget::lookUpScanned(QString code)
{
    const QPointer<GlobalTypeAheadSearchFieldStoreProductWidget> self(this);
    try {
        // A customer code and a widget gone during the wait give the same result: nothing chosen
        // and failed false.
        if (co_await TypeaheadDialogs::instance().onHandleCustomerScan(this, code) || !self)
            co_return Scanned {};
        const std::optional<StoreProduct> found = co_await findExactly(code);
        if (!self)
            co_return Scanned {};
        // An exact hit carries no filter; only a choice made in the dialog can bring one.
        if (found)
            co_return Scanned { .chosen = ChosenStoreProduct { *found, std::nullopt } };
        // A dialog closed without a choice leaves chosen empty with failed still false, which is
        // how the owner tells it from an error.
        co_return Scanned { .chosen
            = co_await TypeaheadDialogs::instance().openStoreProductSearchDialog(this, code) };
    } catch (...) {
        showFailure(std::current_exception());
    }
    co_return Scanned { .failed = true };
}

QCoro::Task<std::optional<StoreProduct>> GlobalTypeAheadSearchFieldStoreProductWidget::findExactly(
    QString text)
{
    StoreProductSearch criteria;
    criteria.query = text;
    criteria.exactMatch = true;
    // Variants are let in, so that a code belonging to one can be the hit.
    criteria.hideVariants = false;
    const StoreProductListResponse answer = co_await m_repository.searchProductsForStore(
        std::move(criteria), 1, 1, m_user.storeUid, m_user.tenantUid);
    // No hit is an ordinary answer, not an error; a failed query leaves as an exception for the
    // caller to catch.
    if (answer.items.isEmpty())
        co_return std::nullopt;
    co_return answer.items.first();
}

QCoro::Task<bool> GlobalTypeAheadSearchFieldStoreProductWidget::lookUpExactly(QString text)
{
    const QPointer<GlobalTypeAheadSearchFieldStoreProductWidget> self(this);
    const std::optional<StoreProduct> found = co_await findExactly(text);
    if (!self || !found)
        co_return false;
    // The text stays: the caller clears it once it has used the product.
    if (m_args.onProductSelected)
        m_args.onProductSelected(*found, std::nullopt);
    // True even when nobody listens to onProductSelected, because the product was found and the
    // search dialog must not open on top of it.
    co_return true;
}

QCoro::Task<> GlobalTypeAheadSearchFieldStoreProductWidget::search(QString text)
{
    const QPointer<GlobalTypeAheadSearchFieldStoreProductWidget> self(this);
    try {
        // After Enter the text has already been offered once by exactLookup(), but a pause comes
        // straight here, so the check is needed on this road too.
        const bool scanned = co_await takenAsCustomerScan(text);
        if (!self || scanned)
            co_return;
        const std::optional<ChosenStoreProduct> chosen
            = co_await TypeaheadDialogs::instance().openStoreProductSearchDialog(this, text);
        if (!self)
            co_return;
        // Emptied before the callback, so text the owner sets there stays. A dialog closed without
        // a choice empties the field as well.
        field()->setText(QString());
        if (chosen && m_args.onProductSelected)
            m_args.onProductSelected(chosen->product, chosen->filter);
    } catch (...) {
        if (self)
            showFailure(std::current_exception());
    }
}

// ---- customers ----------------------------------------------------------

GlobalTypeaheadSearchFieldCustomerWidget::GlobalTypeaheadSearchFieldCustomerWidget(
    CustomerRepository &repository, Args args, QWidget *parent)
    : TypeaheadLookupField(parent)
    , m_repository(repository)
    , m_args(std::move(args))
{
    // m_takeSubmitted stays unset for customers, so Enter with text goes through exactLookup().
    GlobalTypeAheadSearchFieldWidget::Args field;
    field.onEmptySubmitted = m_args.onEmptySubmitted;
    field.hintText = t().customerSearchHintText();
    field.labelText = m_args.labelText;
    field.isRequired = m_args.isRequired;
    field.outlined = m_args.outlined;
    install(std::move(field));
}

QCoro::Task<bool> GlobalTypeaheadSearchFieldCustomerWidget::lookUpExactly(QString text)
{
    const QPointer<GlobalTypeaheadSearchFieldCustomerWidget> self(this);
    const CustomerListResponse answer
        = co_await m_repository.searchCustomers(true, text, m_user.tenantUid, 1, 1);
    // An empty answer sends exactLookup() on to the selection dialog with the same text.
    if (!self || answer.items.isEmpty())
        co_return false;
    if (m_args.onCustomerSelected)
        m_args.onCustomerSelected(answer.items.first());
    co_return true;
}

// The pause's search: no customer-scan check on this road.
QCoro::Task<> GlobalTypeaheadSearchFieldCustomerWidget::search(QString text)
{
    const QPointer<GlobalTypeaheadSearchFieldCustomerWidget> self(this);
    try {
        const std::optional<Customer> chosen
            = co_await TypeaheadDialogs::instance().onOpenSelectCustomerDialog(this, text);
        if (!self)
            co_return;
        // As with products, the field is emptied whether or not a customer was chosen, and before
        // the owner hears of the choice.
        field()->setText(QString());
        if (chosen && m_args.onCustomerSelected)
            m_args.onCustomerSelected(*chosen);
    } catch (...) {
        if (self)
            showFailure(std::current_exception());
    }
}
