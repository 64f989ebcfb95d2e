/*
 * Lays out the customers that clash with the one being saved and turns the user's choice into an
 * awaited value. The awaiting function picks the tenant setting that applies to the customer type,
 * has the dialog built around an answer callback, and waits for its result. The builder does not
 * close the dialog itself: both buttons go through the callback it is given, so a caller decides
 * what an answer does. One helper decides whether the type is a company, which keeps the setting,
 * the title and the highlighted number in step.
 */
#include "features/customers/customer_edit/existing_customers_dialog.h"

#include "features/shared/device_context.h"
#include "l10n/localizations.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/display/dividers.h"
#include "ui/display/rich_text_builder.h"
#include "ui/display/scroll_areas.h"
#include "ui/icons/kit_icons.h"
#include "ui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

bool isCompany(CustomerTypeENUM type)
{
    return type == CustomerTypeENUM::company || type == CustomerTypeENUM::b2b;
}

// Puts the value that clashed in semi-bold: the VAT number for a company, with the mobile as plain
// text after it, or the mobile for everyone else. Email and address are left out when empty, so
// they add no stray comma.
QWidget *customerLine(const Customer &c, bool company)
{
    using namespace SimpleRichText;
    QList<SimpleTextSpanItem> parts { normal(c.displayName) };
    if (company) {
        parts << normal(QStringLiteral(", ")) << semiBold(c.vatNumber)
              << normal(QStringLiteral(", ")) << normal(c.mobile);
    } else {
        parts << normal(QStringLiteral(", ")) << semiBold(c.mobile);
    }
    if (!c.email.isEmpty())
        parts << normal(QStringLiteral(", ")) << normal(c.email);
    if (!c.displayAddress().isEmpty())
        parts << normal(QStringLiteral(", ")) << normal(c.displayAddress());
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto *icon = new QLabel;
    icon->setPixmap(kitIcon(KitIcon::person, themeColors().onSurface, 20).pixmap(20, 20));
    line->addWidget(icon);
    QWidget *text = RichTextBuilder { .maxLines = 1, .parts = parts, .spacing = false }.build();
    // The line is cut to a single row of text, so the accessible name is set to the customer's
    // name alone rather than the joined parts.
    text->setAccessibleName(c.displayName);
    line->addWidget(text, 1);
    return new GlobalContentBoxWidget(row, {});
}

} // namespace

GlobalConfirmDialog *buildExistingCustomersFoundDialog(QWidget *context,
    CustomerTypeENUM customerType, const QList<Customer> &customers, bool creates,
    const QString &mobile, const QString &vatNumber, bool forbidden,
    std::function<void(bool)> answer)
{
    const bool company = isCompany(customerType);
    using namespace SimpleRichText;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(RichTextBuilder { .parts
        = { normal(company ? t().customerFormAlreadyExistingCompanyCustomersFoundDialogTitle()
                           : t().customerFormAlreadyExistingPersonCustomersFoundDialogTitle()),
            bold(company ? vatNumber : mobile) } }
                          .build());
    column->addSpacing(12);
    auto *list = new QWidget;
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    for (const Customer &c : customers)
        rows->addWidget(customerLine(c, company));
    auto *scroll = new GlobalSingleChildScrollViewWidget(list, {});
    scroll->setMaximumHeight(300);
    // Reserves 56 pixels a customer up to the maximum height: two customers give 112, five give
    // 280, and six would give 336 but stop at 300, after which the list scrolls.
    scroll->setMinimumHeight(qMin(300, int(customers.size()) * 56));
    column->addWidget(scroll);
    if (!forbidden) {
        column->addSpacing(36);
        auto *question = new QLabel(creates
                ? t().customerFormAlreadyExistingCustomersFoundDialogCreateConfirmText()
                : t().customerFormAlreadyExistingCustomersFoundDialogUpdateConfirmText());
        question->setTextFormat(Qt::PlainText);
        question->setAlignment(Qt::AlignCenter);
        question->setWordWrap(true);
        column->addWidget(question);
    }
    GlobalConfirmDialogOptions options;
    options.title = t().customerFormAlreadyExistingCustomersFoundDialogHeading();
    options.bodyContent = body;
    options.width = 600;
    // With a forbidden duplicate the dialog gets the type without yes and no, matching the
    // question left out above, so the user can read the list but is not asked to go on.
    auto *dialog = new GlobalConfirmDialog(
        forbidden ? GlobalConfirmDialogType::none : GlobalConfirmDialogType::yesNo, options,
        [answer] { answer(true); }, [answer] { answer(false); }, !forbidden, context);
    dialog->setObjectName(QStringLiteral("existingCustomersFoundDialog"));
    return dialog;
}

QCoro::Task<std::optional<bool>> onOpenExistingCustomersFoundDialog(QWidget *context,
    CustomerTypeENUM customerType, QList<Customer> customers, bool creates, QString mobile,
    QString vatNumber)
{
    const auto settings = shared_device::info().tenant.settings;
    const bool forbidden = isCompany(customerType) ? settings.duplicateCheckCustomerVatNumber
                                                   : settings.duplicateCheckCustomerPhoneNumber;
    // The callback has to exist before the dialog it closes, so it captures a shared slot that is
    // filled once the builder returns. The slot holds a QPointer, which turns null if the dialog
    // is destroyed, and the callback then does nothing.
    auto holder = std::make_shared<QPointer<GlobalConfirmDialog>>();
    auto *dialog = buildExistingCustomersFoundDialog(context, customerType, customers, creates,
        mobile, vatNumber, forbidden, [holder](bool value) {
            if (*holder)
                (*holder)->closeWith(value);
        });
    *holder = dialog;
    co_return co_await GlobalDialog::awaitResult<bool>(dialog);
}
