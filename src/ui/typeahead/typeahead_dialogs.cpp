#include "ui/typeahead/typeahead_dialogs.h"

#include "foundation/replaceable.h"
namespace {
class NoTypeaheadDialogs final : public TypeaheadDialogs {
public:
    // Each default answer completes without suspending, as "not handled" or "nothing chosen", so
    // awaiting callers simply carry on.
    QCoro::Task<bool> onHandleCustomerScan(QWidget *, QString) override { co_return false; }
    QCoro::Task<std::optional<ChosenStoreProduct>> openStoreProductSearchDialog(
        QWidget *, QString) override
    {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<Customer>> onOpenSelectCustomerDialog(QWidget *, QString) override
    {
        co_return std::nullopt;
    }
};

using Installed = ReplaceableInstance<TypeaheadDialogs, NoTypeaheadDialogs>;
} // namespace

TypeaheadDialogs &TypeaheadDialogs::instance()
{
    return Installed::get();
}

void TypeaheadDialogs::setInstance(std::unique_ptr<TypeaheadDialogs> dialogs)
{
    Installed::set(std::move(dialogs));
}
