/*
 * Sorts each edit into a quantity report or a debounced search, and lets Enter drop the waiting
 * search before it reports, so one text is not both searched and submitted.
 */
#include "ui/typeahead/typeahead_input.h"

namespace {
constexpr int kLeastSearched = 3;
} // namespace

TypeaheadInput::TypeaheadInput(TypeaheadCallbacks callbacks, std::function<void()> clearText)
    : m_callbacks(std::move(callbacks))
    , m_clearText(std::move(clearText))
    , m_debounce(TypeaheadDebounce::create())
{
}

TypeaheadInput::~TypeaheadInput()
{
    m_debounce->cancel();
}

void TypeaheadInput::edited(const QString &text)
{
    if (m_callbacks.onQuantityShortcut) {
        // Trimmed for the match alone: the search below gets the text as typed, and its blanks
        // count towards the three characters.
        const QuantityInputShortcutAction action(text.trimmed());
        if (action.isMatch()
            && (!m_callbacks.acceptsQuantityShortcut
                || m_callbacks.acceptsQuantityShortcut(action))) {
            m_callbacks.onQuantityShortcut(action);
            m_clearText();
            return;
        }
    }
    // Shorter text leaves a pending search alone: deleting the third
    // character does not take back the search for three.
    if (text.size() < kLeastSearched)
        return;
    // The closure copies the callback and the text, so the delayed run reads nothing of this
    // object.
    m_debounce->run([search = m_callbacks.onSearch, text] {
        if (search)
            search(text);
    });
}

void TypeaheadInput::submitted(const QString &text)
{
    m_debounce->cancel();
    if (!text.isEmpty()) {
        if (m_callbacks.onSubmitted)
            m_callbacks.onSubmitted(text);
    } else if (m_callbacks.onEmptySubmitted) {
        m_callbacks.onEmptySubmitted();
    }
}
