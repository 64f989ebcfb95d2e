// Text, search, amount, percentage, number-cell, time, phone and file
// fields in their states. Every example is live.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "ui/fields/global_amount_text_field_widget.h"
#include "ui/fields/global_file_picker_widget.h"
#include "ui/fields/global_list_item_number_field_widget.h"
#include "ui/fields/global_note_widgets.h"
#include "ui/fields/global_percentage_text_field_widget.h"
#include "ui/fields/global_phone_number_input_widget.h"
#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/fields/global_time_form_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>

namespace {
// Moves the arguments into the field and gives it a common minimum width, so the samples line up
// whatever text they hold. The concrete type is returned because some callers go on to use
// errorText() or editor().
GlobalTextFieldWidget *field(GlobalTextFieldWidget::Args args)
{
    auto *widget = new GlobalTextFieldWidget(std::move(args));
    widget->setMinimumWidth(320);
    return widget;
}

QWidget *textFields()
{
    GalleryPage page(QStringLiteral("Text fields"));
    page.add(QStringLiteral("empty, with hint"),
        field({ .labelText = QStringLiteral("Name"),
            .hintText = QStringLiteral("First and last name") }));
    // Held in a variable because its editor is passed to GalleryFocus once the page is complete.
    auto *focused = field({ .initialValue = QStringLiteral("Kari Nordmann"),
        .labelText = QStringLiteral("Name"),
        .helperText = QStringLiteral("As on the receipt") });
    page.add(QStringLiteral("focused, help line"), focused);
    // The value is two spaces and not an empty string, to show that a required field counts blank
    // text as not filled in.
    auto *required = field({ .initialValue = QStringLiteral("  "),
        .labelText = QStringLiteral("Reference *"),
        .isRequired = true });
    // The call is made for the validation it runs; its result is not used. Without it the field
    // would look untouched and show no error.
    required->errorText();
    page.add(QStringLiteral("required, blank"), required);
    page.add(QStringLiteral("prefix and suffix"),
        field({ .initialValue = QStringLiteral("1 250,50"),
            .labelText = QStringLiteral("Price"),
            .prefixText = QStringLiteral("kr"),
            .suffixText = QStringLiteral("incl. VAT"),
            .textAlign = Qt::AlignRight }));
    page.add(QStringLiteral("loading"),
        field({ .initialValue = QStringLiteral("7038010000003"),
            .labelText = QStringLiteral("Barcode"),
            .isLoading = true }));
    page.add(QStringLiteral("read-only"),
        field({ .readOnly = true,
            .initialValue = QStringLiteral("Receipt 10042"),
            .labelText = QStringLiteral("Receipt") }));
    page.add(QStringLiteral("disabled"),
        field({ .initialValue = QStringLiteral("Locked"),
            .labelText = QStringLiteral("Till"),
            .enabled = false }));
    page.add(QStringLiteral("obscured"),
        field({ .initialValue = QStringLiteral("1234"),
            .labelText = QStringLiteral("PIN"),
            .obscureText = true }));
    // The text has two lines, fewer than minLines, so the field shows its smallest height of three
    // lines with room to spare.
    page.add(QStringLiteral("several lines"),
        field({ .initialValue = QStringLiteral("Deliver to the back door.\nCall first."),
            .labelText = QStringLiteral("Note"),
            .minLines = 3,
            .maxLines = 5 }));
    // Here the message is handed in from outside, as when a server rejects a value. No rule is set
    // on the field and errorText() is not called, unlike in the required sample.
    page.add(QStringLiteral("forced error"),
        field({ .initialValue = QStringLiteral("0000"),
            .labelText = QStringLiteral("Card number"),
            .errorText = QStringLiteral("Card number not found") }));
    QWidget *result = page.take();
    // Focus goes to the inner editor, which is the part that takes the typing, and not to the
    // widget around it.
    GalleryFocus::when(result, focused->editor());
    return result;
}

QWidget *searchFields()
{
    GalleryPage page(QStringLiteral("Search fields"));
    // The search widgets are created directly, as field() builds a different type, so each one
    // sets its own minimum width of 360.
    auto *focused = new GlobalTextFieldSearchWidget({ .onCleared = [] {},
        .initialValue = QStringLiteral("milk"),
        .moveFocusOnArrowRight = true,
        .hintText = QStringLiteral("Search products") });
    focused->setMinimumWidth(360);
    page.add(QStringLiteral("with text, focused"), focused);
    auto *empty = new GlobalTextFieldSearchWidget(
        { .onCleared = [] {}, .hintText = QStringLiteral("Search products") });
    empty->setMinimumWidth(360);
    page.add(QStringLiteral("empty"), empty);
    // The key shown in the hint comes from ShortcutsHelper, so the sample follows the defined
    // filter shortcut and needs no change when that shortcut does.
    auto *hint = new GlobalTextFieldSearchWidget({ .onCleared = [] {},
        .initialValue = QStringLiteral("Nordmann"),
        .hintText = QStringLiteral("Search customers"),
        .shortcutHint = GlobalShortcutHintTextWidget::custom(
            ShortcutsHelper::defined().filter, QStringLiteral("Filter")) });
    hint->setMinimumWidth(360);
    page.add(QStringLiteral("shortcut hint"), hint);
    // Combines the options that the other three leave out: a label, the required rule and the
    // compact form. It starts without text, so the errorText() call below has an empty required
    // field to report.
    auto *labelled = new GlobalTextFieldSearchWidget({ .isRequired = true,
        .hintText = QStringLiteral("Name or number"),
        .labelText = QStringLiteral("Customer"),
        .compact = true });
    labelled->setMinimumWidth(360);
    labelled->errorText();
    page.add(QStringLiteral("label, required, compact"), labelled);
    QWidget *result = page.take();
    GalleryFocus::when(result, focused->lineEdit());
    return result;
}

QWidget *numberFields()
{
    GalleryPage page(QStringLiteral("Amount, percentage, number cell and time"));
    // The amount is given as text in Norwegian form, with a space between thousands and a comma
    // before the decimals, and not as a number.
    auto *focused = new GlobalAmountTextFieldWidget({ .initialValue = QStringLiteral("1 250,50"),
        .prefixText = QStringLiteral("kr"),
        .isRequired = true });
    focused->setMinimumWidth(280);
    page.add(QStringLiteral("amount, required, focused"), focused);
    auto *limit = new GlobalAmountTextFieldWidget({ .initialValue = QStringLiteral("45 000"),
        .labelText = QStringLiteral("Cash"),
        .isRequired = true,
        .validator = [](const QString &text) {
            // The rule is handed the text of the field and not a parsed number, so reading the
            // amount is left to FormValidator. 45 000 is there to go beyond the limit and bring
            // out the message.
            return FormValidator::ensureNorwegianCashLimit(text, true);
        } });
    limit->setMinimumWidth(280);
    limit->errorText();
    page.add(QStringLiteral("amount, cash limit"), limit);
    // The starting value already carries its minus sign, so the sample shows how forceNegative
    // treats an amount that is negative from the start.
    auto *negative = new GlobalAmountTextFieldWidget({ .initialValue = QStringLiteral("-25"),
        .labelText = QStringLiteral("Refund"),
        .forceNegative = true });
    negative->setMinimumWidth(280);
    page.add(QStringLiteral("forced negative"), negative);
    // 101 is the first whole number above the upper bound, which makes it the closest whole value
    // that has to fail.
    auto *percent = new GlobalPercentageTextFieldWidget(
        { .initialValue = QStringLiteral("101"), .isRequired = true });
    percent->setMinimumWidth(280);
    percent->errorText();
    page.add(QStringLiteral("percentage above 100"), percent);
    auto *cells = new QWidget;
    auto *row = new QHBoxLayout(cells);
    row->setContentsMargins(0, 0, 0, 0);
    // Three cells in a row, one of them negative. That value is the reason for allowNegative,
    // which is set on all three so that they differ in nothing but their number.
    for (qint64 value : { qint64(100), qint64(150), qint64(-250) }) {
        auto *cell = new GlobalListItemNumberFieldWidget({ .value = value, .allowNegative = true });
        cell->setFixedWidth(90);
        row->addWidget(cell);
    }
    // Keeps the cells together at the left, like neighbouring cells in a list, instead of
    // spreading them over the page.
    row->addStretch();
    page.add(QStringLiteral("number cells"), cells);
    // Five past seven has a single digit in both hour and minute, so it shows whether the field
    // pads them, as in 07:05.
    auto *time
        = new GlobalTimeFormFieldWidget({ .initialTime = QTime(7, 5), .onSubmitted = [] {} });
    page.add(QStringLiteral("time"), time);
    auto *badTime = new GlobalTimeFormFieldWidget({ .fillByFocus = true, .onSubmitted = [] {} });
    // An hour without minutes cannot be written as a QTime, so initialTime is of no use here and
    // the text goes straight into the inner field. This has to come before errorText(), which
    // otherwise would check an empty field.
    badTime->field()->setText(QStringLiteral("09:"));
    badTime->errorText();
    page.add(QStringLiteral("time, incomplete"), badTime);
    QWidget *result = page.take();
    GalleryFocus::when(result, focused->editor());
    return result;
}

QWidget *phoneAndFiles()
{
    GalleryPage page(QStringLiteral("Phone number and file picker"));
    // The number is given in full, with the country code: +47 followed by eight digits. No
    // countryCode is set, so the country has to come from the number itself.
    auto *phone = new GlobalPhoneNumberInputWidget(
        { .initialValue = QStringLiteral("+4741234567"), .labelText = QStringLiteral("Mobile") });
    phone->setMinimumWidth(360);
    page.add(QStringLiteral("Norwegian number"), phone);
    // The opposite case: the number has no prefix, so the country is named separately. Four digits
    // are too few for a Swedish mobile number, and the validation below brings out the error.
    auto *wrong = new GlobalPhoneNumberInputWidget({ .initialValue = QStringLiteral("1234"),
        .countryCode = QStringLiteral("SE"),
        .labelText = QStringLiteral("Mobile") });
    wrong->setMinimumWidth(360);
    wrong->errorText();
    page.add(QStringLiteral("invalid for Sweden"), wrong);
    auto *files = new GlobalFilePickerWidget({});
    files->setMinimumWidth(440);
    page.add(QStringLiteral("file picker"), files);
    QWidget *result = page.take();
    // There are two steps to the editor here, because the phone widget contains a text field,
    // which in turn contains the editor.
    GalleryFocus::when(result, phone->field()->editor());
    return result;
}
QWidget *notes()
{
    GalleryPage page(QStringLiteral("Notes"));
    // The note holds a line break, so the cell shows how it presents a text of more than one line.
    auto *cell = new GlobalListItemTextDialogFieldWidget(
        { .text = QStringLiteral("Gift wrap\nDeliver after 16:00") });
    cell->setMinimumWidth(320);
    page.add(QStringLiteral("note cell, focused"), cell);
    auto *internal = new GlobalEditableNoteWidget(
        { .note = QStringLiteral("Customer asked for a call before delivery."),
            .isInternal = true,
            .onEdit = [] {},
            .title = QStringLiteral("Internal") });
    internal->setMinimumWidth(360);
    page.add(QStringLiteral("internal note"), internal);
    // Differs from the note above by leaving isInternal at its default, so the two can be compared
    // for the look of an internal and a visible note.
    auto *visible
        = new GlobalEditableNoteWidget({ .note = QStringLiteral("Thank you for shopping with us!"),
            .onEdit = [] {},
            .title = QStringLiteral("Visible") });
    visible->setMinimumWidth(360);
    page.add(QStringLiteral("visible note"), visible);
    // No note text is given, yet onEdit is, so this is the state from which a first note would be
    // written.
    page.add(QStringLiteral("empty internal note"),
        new GlobalEditableNoteWidget({ .isInternal = true, .onEdit = [] {} }));
    QWidget *result = page.take();
    GalleryFocus::when(result, cell->field()->editor());
    return result;
}
} // namespace

// Gives each page an identifier, a title and its builder, in the order listed. A new page of
// fields has to be added here to be found, since its builder cannot be reached from outside the
// unnamed namespace.
QList<GallerySection> fieldsGallerySections()
{
    return {
        { QStringLiteral("fields-text"), QStringLiteral("Text fields"), textFields },
        { QStringLiteral("fields-search"), QStringLiteral("Search fields"), searchFields },
        { QStringLiteral("fields-numbers"),
            QStringLiteral("Amount, percentage, number cell and time"), numberFields },
        { QStringLiteral("fields-phone-files"), QStringLiteral("Phone number and file picker"),
            phoneAndFiles },
        { QStringLiteral("fields-notes"), QStringLiteral("Notes"), notes },
    };
}
