// Every dialog of the kit as it opens: the frame of each kind, a long
// subtitle, the header box and footer, the confirm dialog with an extra
// option and with the kind that has no confirm button, the options dialog,
// the text dialogs, the tab views and the no-internet dialog. In the
// gallery each page also opens its dialog for real.

#include "gallery_sections.h"

#include "l10n/localizations.h"
#include "shell/connection/app_network_connection_cubit.h"
#include "shell/connection/network_connection_listener.h"
#include "ui/dialogs/global_confirm_dialog.h"
#include "ui/dialogs/global_dialog.h"
#include "ui/dialogs/global_options_dialog.h"
#include "ui/dialogs/global_textarea_dialog.h"
#include "ui/dialogs/global_textarea_multiple_dialog.h"
#include "ui/tabs/global_tabs.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
// Builds each dialog of the kit as a plain widget and returns it unopened, so the gallery decides
// how to show it. Texts come from the app's own translations, picked for their length and not
// their meaning, and body() turns them into wrapping labels wherever a dialog or tab needs
// content. Callbacks do nothing, as only the look matters here. Two builders do more than
// construct: one submits an empty text dialog to show it refused, and one ties the life of a cubit
// to its dialog.
QLabel *body(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    setTextStyle(label, TextStyleRole::bodyMedium);
    return label;
}

// Puts the dialogs into a column as ordinary child widgets, so several frames can be seen at once
// on one page.
QWidget *frames()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    const struct {
        GlobalDialogType type;
        QString title;
    } kinds[] = { { GlobalDialogType::regular, t().confirm() },
        { GlobalDialogType::info, t().noInternetConnectionDialogTitle() },
        { GlobalDialogType::warning, t().somethingWentWrong() } };
    // Title and type are the only differences between these three, which makes the look of each
    // type easy to compare.
    for (const auto &kind : kinds) {
        auto *dialog = new GlobalDialog(
            { .title = kind.title, .type = kind.type, .content = body(t().fieldIsRequired()) });
        column->addWidget(dialog);
    }
    // The same text twice with a space between, to get a subtitle long enough to need more than
    // one line.
    const QString longSubtitle
        = t().noInternetConnectionDialogText() + u' ' + t().noInternetConnectionDialogText();
    column->addWidget(new GlobalDialog({ .title = t().products(),
        .subtitle = longSubtitle,
        .content
        = new GlobalDialogHeaderBox({ { 1, body(t().orderNumber()) }, { 2, body(t().customer()) },
                                        { 1, body(t().price()) } },
            [] {}) }));
    // The footer is part of the dialog's content here. Both this layout's margins and the dialog's
    // contentPadding are zero, so the footer can reach the frame's edges.
    auto *withFooter = new QWidget;
    auto *footerColumn = new QVBoxLayout(withFooter);
    footerColumn->setContentsMargins(0, 0, 0, 0);
    footerColumn->addWidget(body(t().textAreaClearButton()));
    footerColumn->addWidget(
        new GlobalDialogFooterWidget({ .label = t().saveAndClose(), .onPressed = [] {} },
            GlobalDialogFooterButtonArgs { .label = t().cancel(), .onPressed = [] {} }));
    column->addWidget(new GlobalDialog({ .title = t().edit(),
        .width = 640,
        .contentPadding = QMargins(),
        .content = withFooter }));
    // Takes the height left over, so the dialogs aren't stretched to fill the page.
    column->addStretch();
    return page;
}

// The extra option has a callback of its own, next to the two that follow the arguments.
QWidget *confirmDialog()
{
    return new GlobalConfirmDialog(
        GlobalConfirmDialogType::saveAndClose,
        { .title = t().closeWithoutSaving(),
            .bodyText = t().noInternetConnectionDialogText(),
            .extraOption = GlobalConfirmDialogExtraOption::closeWithoutSaving,
            .onExtraOptionPressed = [] {} },
        [] {}, [] {});
}

QWidget *confirmDialogNone()
{
    return new GlobalConfirmDialog(GlobalConfirmDialogType::none,
        { .title = t().somethingWentWrong(), .bodyText = t().fieldIsRequired() }, {}, {});
}

// Only a title is given, so the dialog shows how it looks without body text.
QWidget *deleteDialog()
{
    return new GlobalConfirmDialog(
        GlobalConfirmDialogType::delete_, { .title = t().delete_() }, {}, {});
}

// The last entry is the cancel choice. It takes its label from the dialog's own helper and has no
// icon, unlike the two above it.
QWidget *optionsDialog()
{
    return new GlobalOptionsDialog(t().prePayment(),
        { { t().prePayment(), KitIcon::payments }, { t().refundNow(), KitIcon::savings },
            { globalOptionsDialogCancelLabel(), std::nullopt, true, false } },
        nullptr);
}

QWidget *textareaDialog()
{
    auto *dialog = new GlobalTextareaDialog(t().note(),
        { .dialogSubtitle = t().orderNumber(),
            .initialValue = t().noInternetConnectionDialogText() });
    return dialog;
}

// There is no initial value, so submit() runs on an empty field. The dialog is still returned
// afterwards, so this builder relies on the submission being refused and the dialog staying alive.
QWidget *textareaRefused()
{
    auto *dialog = new GlobalTextareaDialog(t().reference(), { .singleLine = true });
    dialog->submit();
    return dialog;
}

// The first tab starts empty and the second with text, so both states can be seen by switching.
QWidget *textareaMultiple()
{
    return new GlobalTextareaMultipleDialog(t().note(),
        { { t().customer(), QString() },
            { t().internalNeuter(), t().noInternetConnectionDialogText(), true } });
}

QWidget *tabViews()
{
    GalleryPage page(QStringLiteral("Tabs"));
    // Tabs and views belong together by position, so both lists need the same length and order.
    // The counts cover three cases: 3, 0 and none at all. Index 1 opens the second tab, the one
    // with the count of 0.
    page.add(QStringLiteral("horizontal, counts"),
        new GlobalTabViewHorizontalWidget(
            { .tabs = { { t().products(), 3 }, { t().customer(), 0 }, { t().note() } },
                .views = { body(t().products()), body(t().customer()), body(t().note()) },
                .initialIndex = 1,
                .extent = 480 }));
    page.add(QStringLiteral("vertical"),
        new GlobalTabViewVerticalWidget(
            { .tabs = { { t().general() }, { t().deliveries(), 12 }, { t().payments() } },
                .views = { body(t().general()), body(t().deliveries()), body(t().payments()) },
                .extent = 220 }));
    return page.take();
}

QWidget *noInternetDialog()
{
    // The cubit must exist before the dialog, so it can't be created as the dialog's child and
    // gets this holder as parent instead.
    auto *holder = new QObject;
    auto *cubit = new AppNetworkConnectionCubit(holder);
    auto *dialog = new NoInternetConnectionDialog(cubit);
    // The destroyed signal comes after the dialog's own destructor has run, so the cubit outlives
    // any use made of it there. Deleting the holder then deletes the cubit too; without this
    // connection both would leak each time the page is built.
    QObject::connect(dialog, &QObject::destroyed, holder, &QObject::deleteLater);
    return dialog;
}
} // namespace

// The builders are listed and not called, so a dialog is created only when its entry is chosen,
// and anew for each call.
QList<GallerySection> dialogsGallerySections()
{
    return {
        { QStringLiteral("dialog-frames"), QStringLiteral("Dialog frames"), frames },
        { QStringLiteral("dialog-confirm"), QStringLiteral("Confirm dialog"), confirmDialog },
        { QStringLiteral("dialog-confirm-none"), QStringLiteral("Confirm dialog, back only"),
            confirmDialogNone },
        { QStringLiteral("dialog-delete"), QStringLiteral("Delete dialog"), deleteDialog },
        { QStringLiteral("dialog-options"), QStringLiteral("Options dialog"), optionsDialog },
        { QStringLiteral("dialog-textarea"), QStringLiteral("Text dialog"), textareaDialog },
        { QStringLiteral("dialog-textarea-refused"), QStringLiteral("Text dialog, refused"),
            textareaRefused },
        { QStringLiteral("dialog-textarea-tabs"), QStringLiteral("Text dialog with tabs"),
            textareaMultiple },
        { QStringLiteral("tabs"), QStringLiteral("Tabs"), tabViews },
        { QStringLiteral("dialog-no-internet"), QStringLiteral("No internet dialog"),
            noInternetDialog },
    };
}
