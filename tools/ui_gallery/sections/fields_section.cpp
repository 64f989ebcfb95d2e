// Text, search, amount, percentage, number-cell, time, phone and file
// fields in their states. Every example is live.

#include "gallery_sections.h"
#include "sections/gallery_focus.h"

#include "ui/fields/global_text_field_search_widget.h"
#include "ui/fields/global_text_field_widget.h"
#include "ui/icons/kit_icons.h"
#include "ui/widgets/global_shortcut_hint_text_widget.h"

#include <QLineEdit>
#include <QWidget>

namespace {
GlobalTextFieldWidget *field(GlobalTextFieldWidget::Args args) {
  auto *widget = new GlobalTextFieldWidget(std::move(args));
  widget->setMinimumWidth(320);
  return widget;
}

QWidget *textFields() {
  GalleryPage page(QStringLiteral("Text fields"));
  page.add(QStringLiteral("empty, with hint"),
           field({.labelText = QStringLiteral("Name"),
                  .hintText = QStringLiteral("First and last name")}));
  auto *focused = field({.initialValue = QStringLiteral("Kari Nordmann"),
                         .labelText = QStringLiteral("Name"),
                         .helperText = QStringLiteral("As on the receipt")});
  page.add(QStringLiteral("focused, help line"), focused);
  auto *required = field({.initialValue = QStringLiteral("  "),
                          .labelText = QStringLiteral("Reference *"),
                          .isRequired = true});
  required->validate();
  page.add(QStringLiteral("required, blank"), required);
  page.add(QStringLiteral("prefix and suffix"),
           field({.initialValue = QStringLiteral("1 250,50"),
                  .labelText = QStringLiteral("Price"),
                  .prefixText = QStringLiteral("kr"),
                  .suffixText = QStringLiteral("incl. VAT"),
                  .textAlign = Qt::AlignRight}));
  page.add(QStringLiteral("loading"),
           field({.initialValue = QStringLiteral("7038010000003"),
                  .labelText = QStringLiteral("Barcode"),
                  .isLoading = true}));
  page.add(QStringLiteral("read-only"),
           field({.readOnly = true,
                  .initialValue = QStringLiteral("Receipt 10042"),
                  .labelText = QStringLiteral("Receipt")}));
  page.add(QStringLiteral("disabled"),
           field({.initialValue = QStringLiteral("Locked"),
                  .labelText = QStringLiteral("Till"),
                  .enabled = false}));
  page.add(QStringLiteral("obscured"),
           field({.initialValue = QStringLiteral("1234"),
                  .labelText = QStringLiteral("PIN"),
                  .obscureText = true}));
  page.add(QStringLiteral("several lines"),
           field({.initialValue =
                      QStringLiteral("Deliver to the back door.\nCall first."),
                  .labelText = QStringLiteral("Note"),
                  .minLines = 3,
                  .maxLines = 5}));
  page.add(QStringLiteral("forced error"),
           field({.initialValue = QStringLiteral("0000"),
                  .labelText = QStringLiteral("Card number"),
                  .errorText = QStringLiteral("Card number not found")}));
  QWidget *result = page.take();
  GalleryFocus::when(result, focused->editor());
  return result;
}

QWidget *searchFields() {
  GalleryPage page(QStringLiteral("Search fields"));
  auto *focused = new GlobalTextFieldSearchWidget(
      {.onCleared = [] {},
       .initialValue = QStringLiteral("milk"),
       .moveFocusOnArrowRight = true,
       .hintText = QStringLiteral("Search products")});
  focused->setMinimumWidth(360);
  page.add(QStringLiteral("with text, focused"), focused);
  auto *empty = new GlobalTextFieldSearchWidget(
      {.onCleared = [] {}, .hintText = QStringLiteral("Search products")});
  empty->setMinimumWidth(360);
  page.add(QStringLiteral("empty"), empty);
  auto *hint = new GlobalTextFieldSearchWidget(
      {.onCleared = [] {},
       .initialValue = QStringLiteral("Nordmann"),
       .hintText = QStringLiteral("Search customers"),
       .shortcutHint = GlobalShortcutHintTextWidget::custom(
           ShortcutsHelper::defined().filter, QStringLiteral("Filter"))});
  hint->setMinimumWidth(360);
  page.add(QStringLiteral("shortcut hint"), hint);
  auto *labelled = new GlobalTextFieldSearchWidget(
      {.isRequired = true,
       .hintText = QStringLiteral("Name or number"),
       .labelText = QStringLiteral("Customer"),
       .compact = true});
  labelled->setMinimumWidth(360);
  labelled->validate();
  page.add(QStringLiteral("label, required, compact"), labelled);
  QWidget *result = page.take();
  GalleryFocus::when(result, focused->lineEdit());
  return result;
}

} // namespace

QList<GallerySection> fieldsGallerySections() {
  return {
      {QStringLiteral("fields-text"), QStringLiteral("Text fields"),
       textFields},
      {QStringLiteral("fields-search"), QStringLiteral("Search fields"),
       searchFields},
  };
}
