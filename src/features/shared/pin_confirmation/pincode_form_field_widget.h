#pragma once
// The PIN field of the sign-in form, the device-linking form and the PIN
// confirmation: a required one-line field 200 wide whose text is hidden
// until its eye button shows it. The eye button never takes the focus, so
// Tab and the arrows go from the field straight to the next control. Any
// characters may be typed; the text is never logged and never kept by the
// field beyond its owner's use (the owner empties it after each attempt).

#include "ui/fields/global_text_field_widget.h"

#include <QWidget>

#include <functional>
#include <optional>

class KitIconButton;

class PincodeFormFieldWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        bool autofocus = false;
        std::optional<QString> label = {}; // "PIN" when absent
        std::function<void(const QString &)> onSubmitted = {};
        std::function<void(const QString &)> onChanged = {};
        bool isRequired = true;
        // Fills the width it is given instead of the field's 200.
        bool expandWidth = false;
    };
    explicit PincodeFormFieldWidget(Args args, QWidget *parent = nullptr);

    GlobalTextFieldWidget *field() const { return m_field; }
    QWidget *editor() const;
    QString text() const;
    void clear();
    bool isObscured() const { return m_obscured; }
    void setObscured(bool obscured);
    KitIconButton *eyeButton() const { return m_eye; }

private:
    GlobalTextFieldWidget *m_field = nullptr;
    KitIconButton *m_eye = nullptr;
    bool m_obscured = true;
};
