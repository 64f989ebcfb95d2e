#pragma once
// What the type-ahead field does with each edit and with Enter, apart from
// any widget: a quantity prefix is reported and the text emptied; text of
// three characters or more is searched after the pause; Enter cancels the
// pending search and submits the text (or reports the empty submit).

#include "ui/typeahead/quantity_input_shortcut_action.h"
#include "ui/typeahead/typeahead_debounce.h"

#include <functional>
#include <memory>

struct TypeaheadCallbacks {
    std::function<void(const QString &)> onSearch; // after the pause
    std::function<void(const QString &)> onSubmitted; // Enter with text
    std::function<void()> onEmptySubmitted = {}; // Enter on an empty field
    // Without it the quantity prefix is searched like any text.
    std::function<void(const QuantityInputShortcutAction &)> onQuantityShortcut = {};
    // A prefix refused here is searched like any text.
    std::function<bool(const QuantityInputShortcutAction &)> acceptsQuantityShortcut = {};
};

class TypeaheadInput {
public:
    // clearText empties the field from code (which is no edit).
    TypeaheadInput(TypeaheadCallbacks callbacks, std::function<void()> clearText);
    // A field that is gone searches nothing more.
    ~TypeaheadInput();
    TypeaheadInput(const TypeaheadInput &) = delete;
    TypeaheadInput &operator=(const TypeaheadInput &) = delete;

    // An edit of the user's; text as the field now holds it.
    void edited(const QString &text);
    // Enter; text as the field holds it.
    void submitted(const QString &text);

private:
    TypeaheadCallbacks m_callbacks;
    std::function<void()> m_clearText;
    std::unique_ptr<TypeaheadDebounce> m_debounce;
};
