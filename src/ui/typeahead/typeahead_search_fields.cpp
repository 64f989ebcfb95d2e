#include "ui/typeahead/typeahead_search_fields.h"

#include "data/repository/customer_repository.h"
#include "data/repository/product_repository.h"
#include "data/support/session/user_manager.h"
#include "l10n/formatting.h"
#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/typeahead/global_type_ahead_search_field_widget.h"
#include "ui/typeahead/typeahead_dialogs.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {
void showFailure(const std::exception_ptr &error)
{
    GlobalBanner::showErrorBanner(exceptionMessage(error));
}

QVBoxLayout *bareColumn(QWidget *owner)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}
} // namespace

GlobalTypeAheadSearchFieldStoreProductWidget::GlobalTypeAheadSearchFieldStoreProductWidget(
    ProductRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repository(repository)
    , m_user(UserManager::instance().user())
    , m_args(std::move(args))
{
    GlobalTypeAheadSearchFieldWidget::Args field;
    field.onSearch = [this](const QString &text) { search(text); };
    field.onSubmitted = [this](const QString &text) { exactLookup(text); };
    if (m_args.openSearchOnEmptySubmit)
        field.onEmptySubmitted = [this] { search(QString()); };
    field.onQuantityShortcut = [this](const QuantityInputShortcutAction &action) {
        if (m_args.onQuantityChanged)
            m_args.onQuantityChanged(action.actionValue());
    };
    field.hintText = t().productSearchHintText();
    field.autofocus = true;
    field.shortcutHint = std::exchange(m_args.shortcutHint, nullptr);
    field.outlined = m_args.outlined;
    m_field = new GlobalTypeAheadSearchFieldWidget(std::move(field), this);
    bareColumn(this)->addWidget(m_field);
    setFocusProxy(m_field);
}

// Started from a key: a top-level flow that catches everything and touches
// the field only while it exists.
QCoro::Task<> GlobalTypeAheadSearchFieldStoreProductWidget::exactLookup(QString text)
{
    const QPointer<GlobalTypeAheadSearchFieldStoreProductWidget> self(this);
    try {
        const bool scanned = co_await TypeaheadDialogs::instance().onHandleCustomerScan(this, text);
        if (!self)
            co_return;
        if (scanned) {
            m_field->setText(QString());
            co_return;
        }
        StoreProductSearch criteria;
        criteria.query = text;
        criteria.exactMatch = true;
        criteria.hideVariants = false;
        const StoreProductListResponse answer = co_await m_repository.searchProductsForStore(
            std::move(criteria), 1, 1, m_user.storeUid, m_user.tenantUid);
        if (!self)
            co_return;
        if (!answer.items.isEmpty()) {
            // The text stays: the caller clears it once it has used the product.
            if (m_args.onProductSelected)
                m_args.onProductSelected(answer.items.first(), std::nullopt);
            co_return;
        }
    } catch (...) {
        if (self)
            showFailure(std::current_exception());
        co_return;
    }
    co_await search(text);
}

QCoro::Task<> GlobalTypeAheadSearchFieldStoreProductWidget::search(QString text)
{
    const QPointer<GlobalTypeAheadSearchFieldStoreProductWidget> self(this);
    try {
        const bool scanned = co_await TypeaheadDialogs::instance().onHandleCustomerScan(this, text);
        if (!self)
            co_return;
        if (scanned) {
            m_field->setText(QString());
            co_return;
        }
        const std::optional<ChosenStoreProduct> chosen
            = co_await TypeaheadDialogs::instance().openStoreProductSearchDialog(this, text);
        if (!self)
            co_return;
        m_field->setText(QString());
        if (chosen && m_args.onProductSelected)
            m_args.onProductSelected(chosen->product, chosen->filter);
    } catch (...) {
        if (self)
            showFailure(std::current_exception());
    }
}

GlobalTypeaheadSearchFieldCustomerWidget::GlobalTypeaheadSearchFieldCustomerWidget(
    CustomerRepository &repository, Args args, QWidget *parent)
    : QWidget(parent)
    , m_repository(repository)
    , m_user(UserManager::instance().user())
    , m_args(std::move(args))
{
    GlobalTypeAheadSearchFieldWidget::Args field;
    field.onSearch = [this](const QString &text) { search(text); };
    field.onSubmitted = [this](const QString &text) { exactLookup(text); };
    field.onEmptySubmitted = m_args.onEmptySubmitted;
    field.hintText = t().customerSearchHintText();
    field.labelText = m_args.labelText;
    field.isRequired = m_args.isRequired;
    field.outlined = m_args.outlined;
    m_field = new GlobalTypeAheadSearchFieldWidget(std::move(field), this);
    bareColumn(this)->addWidget(m_field);
    setFocusProxy(m_field);
}

QCoro::Task<> GlobalTypeaheadSearchFieldCustomerWidget::exactLookup(QString text)
{
    const QPointer<GlobalTypeaheadSearchFieldCustomerWidget> self(this);
    try {
        const bool scanned = co_await TypeaheadDialogs::instance().onHandleCustomerScan(this, text);
        if (!self)
            co_return;
        if (scanned) {
            m_field->setText(QString());
            co_return;
        }
        const CustomerListResponse answer
            = co_await m_repository.searchCustomers(true, text, m_user.tenantUid, 1, 1);
        if (!self)
            co_return;
        if (!answer.items.isEmpty()) {
            if (m_args.onCustomerSelected)
                m_args.onCustomerSelected(answer.items.first());
            co_return;
        }
    } catch (...) {
        if (self)
            showFailure(std::current_exception());
        co_return;
    }
    co_await search(text);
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
        m_field->setText(QString());
        if (chosen && m_args.onCustomerSelected)
            m_args.onCustomerSelected(*chosen);
    } catch (...) {
        if (self)
            showFailure(std::current_exception());
    }
}
