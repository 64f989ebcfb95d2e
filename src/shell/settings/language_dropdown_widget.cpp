/*
 * Sets up a generic dropdown for choosing a language code. Two helpers build the base class's
 * arguments: the items with their labels, a case-blind match for the starting code, and a change
 * handler that passes on real choices alone.
 */
#include "shell/settings/language_dropdown_widget.h"

#include "l10n/localizations.h"

namespace {

GlobalDropDownButtonWidget<QString>::Args dropdownArgs(
    const QString &initial, std::function<void(const QString &)> onChanged)
{
    GlobalDropDownButtonWidget<QString>::Args args;
    args.items = LaunguageDropdownWidget::languageCodes();
    args.itemLabel = [](const QString &code) { return languageCodeToDisplayable(code); };
    // The match returns the list's own spelling: "DA" selects "da", while "no" matches nothing and
    // leaves the selection empty.
    args.initialValueBuilder = [initial](const QList<QString> &codes) -> std::optional<QString> {
        for (const QString &code : codes) {
            if (code.compare(initial, Qt::CaseInsensitive) == 0)
                return code;
        }
        return std::nullopt;
    };
    args.onChanged = [onChanged = std::move(onChanged)](const std::optional<QString> &code) {
        // A cleared selection and an empty callback are both passed over, so the caller's function
        // always gets a code.
        if (code && onChanged)
            onChanged(*code);
    };
    return args;
}

DropdownOptions dropdownOptions()
{
    DropdownOptions options;
    options.labelText = t().language();
    // A language is always chosen: no blank entry to pick.
    options.isRequired = true;
    return options;
}

} // namespace

// Static because the list is needed while the base class's arguments are built, before the object
// exists.
QStringList LaunguageDropdownWidget::languageCodes()
{
    return { QStringLiteral("da"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fi"),
        QStringLiteral("nb"), QStringLiteral("nn"), QStringLiteral("sv") };
}

LaunguageDropdownWidget::LaunguageDropdownWidget(const QString &initialLanguageCode,
    std::function<void(const QString &)> onChanged, QWidget *parent)
    : GlobalDropDownButtonWidget<QString>(
        dropdownArgs(initialLanguageCode, std::move(onChanged)), dropdownOptions(), parent)
{
    setObjectName(QStringLiteral("languageDropdown"));
}
