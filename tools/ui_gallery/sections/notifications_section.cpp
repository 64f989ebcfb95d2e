// The notification and gift card dialogs: the SMS dialog for one customer
// (with a text of two parts) and for several numbers, the e-mail form, the
// gift card lookup and the cards in each status, the valid-to editor, the
// notification log's rows and the details of a failed e-mail. Requests made
// here fail at once: the gallery is linked to no backend.

#include "gallery_sections.h"

#include "api/api_clients.h"
#include "data/repository/giftcard_repository.h"
#include "data/repository/notification_repository.h"
#include "data/repository/store_repository.h"
#include "features/paging/global_filter_dialog.h"
#include "features/paging/global_list_item.h"
#include "features/shared/gift_card/giftcard_dialog.h"
#include "features/shared/notifications/create_email_notification_form.h"
#include "features/shared/notifications/create_sms_notification_dialog.h"
#include "features/shared/notifications/notification_search.h"
#include "l10n/localizations.h"
#include "ui/display/scroll_areas.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/lists/order_list_bodies.h"
#include "ui/theme/app_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds one gallery widget per function, and the table at the end pairs each function with an id
// and a title so that the gallery can call it later. Widgets that need a repository get it from
// one shared set, made on the first request for it. The others are filled with sample records made
// by card() and notification(), so they look the same on each run. Builders return a new widget
// without keeping a pointer to it, so whoever calls them has to take charge of it.
struct NotificationRepositories {
    // Must stay the first member: members are initialised in the order they are declared, and the
    // repositories below dereference clients while they are constructed.
    std::unique_ptr<ApiClients> clients = ApiClients::build();
    NotificationRepository notifications { *clients->coreApi };
    GiftcardRepository giftcards { *clients->coreApi };
    StoreRepository stores { *clients->coreApi };
};

NotificationRepositories &notificationRepositories()
{
    // Built on the first call and never deleted. No destructor runs for it at exit, so a dialog
    // that is still open then cannot be left with a destroyed repository.
    static NotificationRepositories *all = new NotificationRepositories;
    return *all;
}

QWidget *smsToCustomer()
{
    // Fields not named here, such as allowMultipleRecipients, keep their defaults. The adjacent
    // literals of the message form one string, which is why the first two pieces end with a space.
    return new CreateSmsNotificationDialog(notificationRepositories().notifications,
        { .customerUid = QStringLiteral("c-1"),
            .recipientMobileNumber = QStringLiteral("+4791234567"),
            .recipientName = QStringLiteral("Kari Nordmann"),
            .initialMessage = QStringLiteral("Hei Kari! Sykkelen din er ferdig reparert og klar "
                                             "til henting i butikken. Vi har åpent til kl. 20 i "
                                             "dag og til kl. 18 på lørdag. Velkommen innom!") });
}

QWidget *smsToSeveral()
{
    auto *dialog = new CreateSmsNotificationDialog(
        notificationRepositories().notifications, { .allowMultipleRecipients = true });
    // Recipients are added before onConfirm() so that the check also meets the added fields; added
    // afterwards, they would not have been part of that confirm.
    dialog->recipientFields()->onAddRecipient();
    dialog->recipientFields()->onAddRecipient();
    dialog->onConfirm(); // every field is empty: each shows its error
    return dialog;
}

QWidget *emailForm()
{
    auto *page = new QWidget;
    page->setMinimumWidth(520);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    // The address stops after the @ and no message is given, so the form starts with input that is
    // incomplete on purpose.
    auto *form = new CreateEmailNotificationForm({ .initialFormData
        = { .recipientEmail = QStringLiteral("kari@"), .subject = QStringLiteral("Pristilbud") } });
    // Run here because nobody presses a button in the gallery; the form is checked before it is
    // first shown.
    form->validate();
    column->addWidget(form);
    // The stretch takes the spare height, so the form keeps to the top of a tall page.
    column->addStretch(1);
    return page;
}

QWidget *giftcardLookup()
{
    // As it opens: nothing typed, so nothing refused yet.
    return new GiftcardDialog(notificationRepositories().giftcards, GiftcardDialogMode::unknown);
}

// Makes a sample card; fields not set here keep the defaults of GiftcardDetails. Number and legacy
// number go through fromLatin1(), so pass plain ASCII. Passing std::nullopt as validTo gives a
// card without a date, which is not the same as a card with a very old one.
GiftcardDetails card(const char *number, qint64 balance, GiftcardStatusENUM status,
    std::optional<QDateTime> validTo, const char *legacy = "")
{
    GiftcardDetails c;
    c.cardNumber = QString::fromLatin1(number);
    c.balance = balance;
    c.status = status;
    c.validTo = std::move(validTo);
    c.brandName = QStringLiteral("Demo Gavekort");
    c.legacyCardNumber = QString::fromLatin1(legacy);
    return c;
}

QWidget *giftcardCards()
{
    auto *page = new QWidget;
    // With margins of 20 on both sides, 540 leaves 500 for each card.
    page->setFixedWidth(540);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    // The time is UTC: 22:59:59 is 23:59:59 in a zone one hour ahead, the last second of the same
    // day. Changing it to 23:59:59 UTC would show as the next day there.
    const QDateTime later(QDate(2030, 12, 31), QTime(22, 59, 59), Qt::UTC);
    const QDateTime past(QDate(2024, 1, 31), QTime(22, 59, 59), Qt::UTC);
    // Year 1 is a valid QDateTime, so validTo does hold a value here. It covers a date that is
    // present but means nothing to a reader, next to the last card, which has none.
    const QDateTime yearOne(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
    // The date lies ahead only until the end of 2030; after that this card is past its date like
    // the next one.
    column->addWidget(new GiftcardDetailsCardWidget(
        card("6001000000000001", 150000, GiftcardStatusENUM::active, later), true, [] {}));
    // The status is still active although the date has passed, so status and date disagree on this
    // card.
    column->addWidget(new GiftcardDetailsCardWidget(
        card("6001000000000002", 25000, GiftcardStatusENUM::active, past), true, [] {}));
    column->addWidget(new GiftcardDetailsCardWidget(
        card("6001000000000003", 50000, GiftcardStatusENUM::inactive, yearOne), true, [] {}));
    // Differs from the others in three ways: no date, a legacy number, and false as the second
    // argument.
    column->addWidget(new GiftcardDetailsCardWidget(
        card("8000000000000001", 4200, GiftcardStatusENUM::cleared, std::nullopt, "OS-778899"),
        false, [] {}));
    return page;
}

QWidget *giftcardEdit()
{
    // Repeats the number, balance and date of the first card in giftcardCards(), so both sections
    // show the same card; change them together.
    return new GiftCardEditDialog(nullptr,
        card("6001000000000001", 150000, GiftcardStatusENUM::active,
            QDateTime(QDate(2030, 12, 31), QTime(22, 59, 59), Qt::UTC)));
}

// Subject and message are QString because they may hold letters outside ASCII, which fromLatin1()
// would garble from UTF-8 source text. Uid and recipient do go through it and must stay ASCII. The
// day counts within December 2026, so 14 gives 14 December at 10:15 UTC; a day outside 1 to 31
// would give an invalid date.
Notification notification(const char *uid, MessageTypeENUM type, const char *recipient,
    const QString &subject, const QString &message, NotificationStateENUM state, int day)
{
    Notification n;
    n.notificationUid = QString::fromLatin1(uid);
    n.messageType = type;
    n.recipient = QString::fromLatin1(recipient);
    n.subject = subject;
    n.message = message;
    n.state = state;
    n.createdAt = QDateTime(QDate(2026, 12, day), QTime(10, 15), Qt::UTC);
    return n;
}

// Days run from 14 down to 11, so the newest comes first. The text messages pass {} and have no
// subject. The second entry carries HTML tags and an &amp; entity to show how a row copes with
// markup. Its position matters: notificationDetails() takes it by index.
QList<Notification> notifications()
{
    return {
        notification("n-1", MessageTypeENUM::sms, "+4791234567", {},
            QStringLiteral("Hei Kari! Ordren din er klar til henting."),
            NotificationStateENUM::complete, 14),
        notification("n-2", MessageTypeENUM::email, "kari@example.no",
            QStringLiteral("Ordrebekreftelse"),
            QStringLiteral("<p>Takk for <b>bestillingen</b> &amp; velkommen tilbake!</p>"),
            NotificationStateENUM::complete, 13),
        notification("n-3", MessageTypeENUM::sms, "+4798765432", {},
            QStringLiteral("Varen du bestilte er kommet."), NotificationStateENUM::failed, 12),
        notification("n-4", MessageTypeENUM::email, "ordre@leverandor.no",
            QStringLiteral("Innkjøpsordre 1001"), QStringLiteral("Vedlagt finner dere ordren."),
            NotificationStateENUM::inProgress, 11),
    };
}

QWidget *notificationRows()
{
    auto *page = new QWidget;
    page->setMinimumWidth(1100);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(2);
    auto *headings = new ListBodyColumns;
    const auto heading = [](const QString &text) {
        auto *label = new QLabel(text);
        // Plain text keeps a translated heading from being read as markup.
        label->setTextFormat(Qt::PlainText);
        setTextStyle(label, TextStyleRole::labelLarge);
        label->setStyleSheet(QStringLiteral("font-weight: 600;"));
        return label;
    };
    headings->add(heading(t().type()), columnWidth(90).centered());
    headings->add(heading(t().recipient()), columnWidth(300));
    // The sole flexible column. The other widths add up to 90 + 300 + 120 + 130 = 640, and the
    // message gets what is left of the row.
    headings->add(heading(t().message()), columnFlex(4));
    headings->add(heading(t().status()), columnWidth(120).centered());
    headings->add(heading(t().sent()), columnWidth(130));
    // The header gets the same open action as the rows, so both are laid out with the same parts
    // after the columns.
    column->addWidget(new GlobalListHeaderWidget(
        { .columns = headings, .actions = { GlobalListItemAction::open(false, [] {}) } }));
    for (const Notification &n : notifications()) {
        column->addWidget(new GlobalListItem({
            .body = new GlobalListItemBodyNotificationWidget(n, true),
            .onTap = [] {},
            .actions = { GlobalListItemAction::open(false, [] {}) },
        }));
    }
    column->addStretch(1);
    return page;
}

QWidget *notificationLog()
{
    // No backend here: the list shows its failure panel under the search bar.
    auto *view = new NotificationSearchView(
        { notificationRepositories().notifications, notificationRepositories().stores },
        { .filter = NotificationSearchFilter::general(),
            .onFilterPressed = [](NotificationSearchView *) {} });
    view->setMinimumSize(1100, 420);
    return view;
}

QWidget *notificationLogFilter()
{
    auto *view = new NotificationSearchView(
        { notificationRepositories().notifications, notificationRepositories().stores },
        { .filter = NotificationSearchFilter::general() });
    GlobalFilterDialog *dialog = NotificationSearchFilterDialog::build(view);
    // Shown on its own here; the search it changes rides along, hidden.
    dialog->setParent(nullptr);
    // Only after the dialog has been detached: were it still a child of the view, this would make
    // each the parent of the other. From here on the dialog owns the view and deletes it with
    // itself, so the view lives as long as the dialog that works on it.
    view->setParent(dialog);
    // Without an explicit hide, Qt would show the view together with its new parent.
    view->hide();
    return dialog;
}

QWidget *notificationDetails()
{
    // A copy of the e-mail "n-2", so turning it into a failed one leaves the rows of
    // notificationRows() as they are.
    Notification n = notifications().at(1);
    n.state = NotificationStateENUM::failed;
    // The address stands in angle brackets, which text read as HTML would swallow as a tag; this
    // shows whether the whole error is displayed.
    n.errorText = QStringLiteral("Mailbox unavailable: 550 5.1.1 <kari@example.no> unknown user");
    return new NotificationOpenDialog(n);
}

} // namespace

QList<GallerySection> notificationsGallerySections()
{
    // The functions are named, not called, so making this list creates no widget and no
    // repositories. A new section needs its function above and an entry here.
    return {
        { QStringLiteral("sms-dialog"), QStringLiteral("SMS to a customer"), smsToCustomer },
        { QStringLiteral("sms-dialog-several"), QStringLiteral("SMS to several numbers"),
            smsToSeveral },
        { QStringLiteral("email-form"), QStringLiteral("E-mail form"), emailForm },
        { QStringLiteral("giftcard-lookup"), QStringLiteral("Gift card lookup"), giftcardLookup },
        { QStringLiteral("giftcard-cards"), QStringLiteral("Gift cards by status"), giftcardCards },
        { QStringLiteral("giftcard-edit"), QStringLiteral("Gift card valid-to"), giftcardEdit },
        { QStringLiteral("notification-rows"), QStringLiteral("Notification log rows"),
            notificationRows },
        { QStringLiteral("notification-log"), QStringLiteral("Notification log"), notificationLog },
        { QStringLiteral("notification-log-filter"), QStringLiteral("Notification log filter"),
            notificationLogFilter },
        { QStringLiteral("notification-details"), QStringLiteral("Notification details"),
            notificationDetails },
    };
}
