#include "features/payment/dialog/payment_close_warning_dialog.h"

#include "l10n/localizations.h"
#include "ui/keys/callback_shortcuts.h"
#include "ui/theme/app_theme.h"
#include "ui/widgets/global_button.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget *content(std::function<void()> onClose)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto *text = new QLabel(t().paymentDialogCloseWarningDialogText(), box);
    text->setObjectName(QStringLiteral("paymentCloseWarningText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    setTextStyle(text, TextStyleRole::bodyLarge);
    column->addWidget(text);
    auto *close = new GlobalButtonPrimary(
        { .label = t().close(), .autofocus = true, .fixedWidth = 280 }, std::move(onClose), box);
    close->setObjectName(QStringLiteral("paymentCloseWarningClose"));
    column->addWidget(close, 0, Qt::AlignHCenter);
    return box;
}

} // namespace

PaymentCloseWarningDialog::PaymentCloseWarningDialog(QWidget *parent)
    : GlobalDialog({ .title = t().paymentDialogCloseWarningDialogTitle(),
                       .content = content([this] { closeWithoutResult(); }) },
        parent)
{
    setObjectName(QStringLiteral("paymentCloseWarningDialog"));
    setDialogKeys(shortcutsHandler(ShortcutsHelper::createBindings({
        ShortcutsHelper::defined().submit.bind([this] { closeWithoutResult(); }),
        ShortcutsHelper::defined().submitNumpad.bind([this] { closeWithoutResult(); }),
    })));
}

QCoro::Task<> PaymentCloseWarningDialog::open(QWidget *context)
{
    auto *dialog = new PaymentCloseWarningDialog(context);
    co_await GlobalDialog::showAndWait(dialog);
}
