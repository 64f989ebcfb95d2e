/*
 * Builds the inputs for a service order's details as a list of widgets, plus one function that
 * checks them. Changes go straight to the caller's callbacks, and no entered value is kept here.
 * The price and date inputs each add a check to a shared list, and the returned function runs
 * through that list when the caller submits.
 */
#include "features/service/service_order_details_inputs.h"

#include "api/api_helper.h"
#include "data/support/money/price.h"
#include "l10n/localizations.h"
#include "ui/dropdowns/domain_dropdowns.h"
#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_date_field_widget.h"
#include "ui/widgets/choices/global_checkbox_list_tile_widget.h"

#include <memory>

ServiceOrderDetailsInputs serviceOrderDetailsInputs(ServiceOrderDetailsInputsArgs args)
{
    ServiceOrderDetailsInputs out;
    // Shared ownership lets validate outlive this function and still see the checks that are added
    // further down, after the lambda is made.
    auto checks = std::make_shared<QList<std::function<bool()>>>();
    out.validate = [checks] {
        bool valid = true;
        // check() stands before && so that it runs even when an earlier input has failed; with the
        // operands swapped, the first failure would skip the rest.
        for (const auto &check : *checks)
            valid = check() && valid;
        return valid;
    };

    auto *priority = servicePriorityDropdown({ .value = args.priority,
        .autofocus = args.autofocus,
        .onChanged = [changed = args.onPriorityChanged](const std::optional<PriorityENUM> &p) {
            // An empty choice is not passed on, so the caller keeps the priority it had.
            if (p && changed)
                changed(*p);
        } });
    priority->setObjectName(QStringLiteral("priorityDropdown"));
    out.widgets << priority;
    out.widgets << new GlobalCheckboxListTileWidget(
        { .title = t().serviceOrderDetailsRequiresPriceEstimate(),
            .value = args.requiresPriceEstimate,
            .onChanged = args.onRequiresPriceEstimateChanged });
    out.widgets << new GlobalCheckboxListTileWidget({ .title = t().serviceOrderDetailsIsWarranty(),
        .value = args.warranty,
        .onChanged = args.onWarrantyChanged });

    // Capturing out by reference works because this helper only runs before the return. The stored
    // check keeps a plain pointer to the input, so validate may only be called while the widgets
    // exist.
    const auto price = [&out, checks](const QString &name, const QString &label,
                           std::optional<qint64> value,
                           std::function<void(std::optional<qint64>)> changed) {
        // None and 0 both start as an empty field; 1250 starts as the text of that price.
        auto *input = new GlobalAmountTextFieldWidget(
            { .initialValue = value && *value != 0 ? toPrice(*value).displayableRaw() : QString(),
                .labelText = label,
                .onChanged = [changed = std::move(changed)](const QString &text) {
                    if (changed)
                        changed(parseStringToApiDecimalValueOrNull(text));
                } });
        input->setObjectName(name);
        *checks << [input] { return !input->errorText().has_value(); };
        out.widgets << input;
    };
    price(QStringLiteral("maxPrice"), t().serviceOrderDetailsMaxPrice(), args.maxPrice,
        std::move(args.onMaxPriceChanged));
    price(QStringLiteral("estimatedPrice"), t().serviceOrderDetailsEstimatedPrice(),
        args.estimatedPrice, std::move(args.onEstimatedPriceChanged));

    const auto date
        = [&out, checks](const QString &name, const QString &label, std::optional<QDate> value,
              std::function<void(std::optional<QDate>)> changed) {
              auto *input = new GlobalDateFieldWidget({ .showDatePicker = true,
                  .labelText = label,
                  .initialDate = value,
                  .onChanged = [changed = std::move(changed)](std::optional<QDate> day) {
                      if (changed)
                          changed(day);
                  } });
              input->setObjectName(name);
              *checks << [input] { return !input->errorText().has_value(); };
              out.widgets << input;
          };
    date(QStringLiteral("readyAtEstimate"), t().serviceOrderDetailsEstimatedReadyDate(),
        args.readyAtEstimate, std::move(args.onReadyAtEstimateChanged));
    date(QStringLiteral("readyAtNeeded"), t().serviceOrderDetailsNeededReadyDate(),
        args.readyAtNeeded, std::move(args.onReadyAtNeededChanged));
    return out;
}
