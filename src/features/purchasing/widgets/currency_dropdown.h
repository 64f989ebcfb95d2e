#pragma once
// The currency pickers: the tenant's currencies by code in the order given,
// with an empty entry on top that stands for no currency of its own (the
// caller names it, "Default currency (NOK)"). The future form loads the
// currencies itself, once, and keeps its loading face when that fails.

#include "data/models/reference/reference_list_model.h"
#include "ui/dropdowns/global_drop_down_button_widget.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CurrencyRepository;
class QVBoxLayout;

struct CurrencyDropdownArgs {
    QList<CurrencyDetails> currencies = {};
    std::optional<QString> selectedCode = {};
    std::optional<QString> emptyText = {};
    std::function<void(const std::optional<CurrencyDetails> &)> onChanged = {};
    bool autofocus = false;
};

// The first currency of the code, none when none matches.
std::optional<CurrencyDetails> currencyOfCode(
    const QList<CurrencyDetails> &currencies, const std::optional<QString> &code);
GlobalDropDownButtonWidget<CurrencyDetails> *currencyDropdown(
    CurrencyDropdownArgs args, QWidget *parent = nullptr);
// "Default currency (NOK)" with the device's currency code.
QString defaultCurrencyEntryText();

class FutureCurrencyDropdownWidget final : public QWidget {
    Q_OBJECT
public:
    // args.currencies is ignored: the tenant's are loaded.
    FutureCurrencyDropdownWidget(
        CurrencyRepository &repository, CurrencyDropdownArgs args, QWidget *parent = nullptr);
    QWidget *dropdown() const { return m_dropdown; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    CurrencyRepository &m_repository;
    CurrencyDropdownArgs m_args;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_dropdown;
    bool m_started = false;
};
