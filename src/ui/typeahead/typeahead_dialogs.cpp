#include "ui/typeahead/typeahead_dialogs.h"

namespace {
class NoTypeaheadDialogs final : public TypeaheadDialogs {
public:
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

std::unique_ptr<TypeaheadDialogs> &installed()
{
    static std::unique_ptr<TypeaheadDialogs> dialogs = std::make_unique<NoTypeaheadDialogs>();
    return dialogs;
}
} // namespace

TypeaheadDialogs &TypeaheadDialogs::instance()
{
    return *installed();
}

void TypeaheadDialogs::setInstance(std::unique_ptr<TypeaheadDialogs> dialogs)
{
    installed() = dialogs ? std::move(dialogs) : std::make_unique<NoTypeaheadDialogs>();
}
