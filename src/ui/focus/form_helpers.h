#pragma once
// Small shared pieces of forms: the required-field label, the switch that
// takes the border off text fields, tab descriptors, which element of a
// list search page takes the focus first, and the touch-mode switches.

#include "ui/focus/single_child_widget.h"

#include <QString>

#include <optional>

// "Name" becomes "Name *" when required; no label stays no label.
std::optional<QString> requiredFieldLabel(
    const std::optional<QString> &label, bool required = true);

// While disableBorder is set, the text fields inside draw their resting
// state (enabled, not focused, no error) without a visible outline. The
// fields ask disablesBorderOf; the nearest such frame decides.
class DisableInputDecorationBorder : public SingleChildWidget {
    Q_OBJECT
public:
    DisableInputDecorationBorder(QWidget *child, bool disableBorder, QWidget *parent = nullptr);

    bool disableBorder() const { return m_disableBorder; }
    static bool disablesBorderOf(const QWidget *field);

private:
    bool m_disableBorder;
};

// A tab of the kit's tab bars, with the number its count bubble shows
// (no bubble without one).
struct GlobalTab {
    QString label = {};
    std::optional<int> count = {};
    bool operator==(const GlobalTab &) const = default;
};

// Which element of a list search page takes the focus first.
enum class ListSearchPageLayoutAutoFocus { search, tableRow };

// Whether the device link in use is in touch mode.
bool isTouchMode();

// The touch value in touch mode, else the desktop value.
template <class T> T touchModeAdaptiveValue(T desktop, T touch)
{
    return isTouchMode() ? std::move(touch) : std::move(desktop);
}

// Runs the touch action in touch mode, else the desktop one, and hands back
// what it returns (a task, for asynchronous actions).
template <class Desktop, class Touch>
auto touchModeAdaptiveAction(Desktop desktop, Touch touch) -> decltype(desktop())
{
    return isTouchMode() ? touch() : desktop();
}
