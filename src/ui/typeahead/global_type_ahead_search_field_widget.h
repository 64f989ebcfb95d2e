#pragma once
// The search-as-you-type field under the product and customer searches of
// the till and the order forms. It searches nothing itself: a quantity
// prefix ("3*") goes to onQuantityShortcut and empties the field, text of
// three characters or more goes to onSearch 300 ms after the last edit, and
// Enter cancels that and hands the text to onSubmitted at once (a scanner
// types fast and ends with Enter: one exact lookup, no search).
//
//   auto *field = new GlobalTypeAheadSearchFieldWidget({
//       .onSearch = [this](const QString &t) { openSearch(t); },
//       .onSubmitted = [this](const QString &t) { lookUp(t); },
//       .onQuantityShortcut = [this](const QuantityInputShortcutAction &a) {
//       setQuantity(a.actionValue()); }, .hintText = t().productSearchHintText() });
//
// Its text is the caller's to read and clear (text(), setText()); setting it
// from code is no edit and starts nothing.

#include "ui/typeahead/typeahead_input.h"

#include <QWidget>

#include <memory>
#include <optional>

class GlobalShortcutHintTextWidget;
class GlobalTextFieldSearchWidget;

class GlobalTypeAheadSearchFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::function<void(const QString &)> onSearch = {};
        std::function<void(const QString &)> onSubmitted = {};
        std::function<void()> onEmptySubmitted = {};
        std::function<void(const QuantityInputShortcutAction &)> onQuantityShortcut = {};
        // A prefix refused here is searched like any text.
        std::function<bool(const QuantityInputShortcutAction &)> acceptsQuantityShortcut = {};
        QString hintText = {};
        std::optional<QString> labelText = {};
        bool autofocus = false;
        bool isRequired = false;
        GlobalShortcutHintTextWidget *shortcutHint = nullptr; // taken over
        // The plain outline of the order forms: it replaces only the default
        // border, and the kit's field box draws a border of its own in every
        // state, so it looks as the field does without it.
        bool outlined = false;
    };

    explicit GlobalTypeAheadSearchFieldWidget(Args args, QWidget *parent = nullptr);
    ~GlobalTypeAheadSearchFieldWidget() override;

    QString text() const;
    void setText(const QString &text);
    GlobalTextFieldSearchWidget *searchField() const { return m_field; }

private:
    GlobalTextFieldSearchWidget *m_field;
    std::unique_ptr<TypeaheadInput> m_input;
};
