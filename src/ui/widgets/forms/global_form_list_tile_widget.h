#pragma once
// A chosen value (a customer, an address, a product group) shown as a
// field-like box that opens the caller's picker when activated (a click,
// Enter or Space). Without onTap the tile is read-only: no focus, no icon.
//
//   auto *customer = new GlobalFormListTileWidget<Customer>({
//       .label = t().customer(),
//       .value = state.customer,
//       .onTap = [this] { pickCustomer(); },
//       .valueBuilder = [](const Customer &c) { return FormListTileBase::valueText(c.name); },
//   });
//   ... in render(): customer->setValue(state.customer);

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class KitIconWidget;
class QHBoxLayout;
class QLabel;

// The box of the tile: the focusable, clickable part, named by the label.
class FormListTileBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit FormListTileBox(QWidget *parent = nullptr);

    bool isHovered() const { return m_hovered; }
    void setReadOnly(bool readOnly);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void looksChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_hovered = false;
    bool m_readOnly = false;
};

// The tile without its value type; GlobalFormListTileWidget<T> adds it.
class FormListTileBase : public QWidget {
    Q_OBJECT
public:
    FormListTileBox *box() const { return m_box; }
    bool isFocused() const;
    bool isHovered() const;

    // A value shown as plain text in the body style.
    static QLabel *valueText(const QString &text);

protected:
    FormListTileBase(const QString &label, const QString &placeholder, std::function<void()> onTap,
        QWidget *parent);
    // nullptr: no value, the placeholder shows.
    void showValue(QWidget *content);

private:
    void refreshIcon();

    std::function<void()> m_onTap;
    FormListTileBox *m_box;
    QHBoxLayout *m_row;
    QLabel *m_placeholder;
    QWidget *m_content = nullptr;
    KitIconWidget *m_icon = nullptr;
};

template <class T> class GlobalFormListTileWidget : public FormListTileBase {
public:
    struct Args {
        QString label = {}; // the heading strip; none when empty
        QString placeholder = {}; // default: the catalogue's "None selected"
        std::optional<T> value = std::nullopt;
        std::function<void()> onTap = {};
        std::function<QWidget *(const T &)> valueBuilder = {};
    };

    explicit GlobalFormListTileWidget(Args args, QWidget *parent = nullptr)
        : FormListTileBase(args.label, args.placeholder, args.onTap, parent)
        , m_valueBuilder(std::move(args.valueBuilder))
    {
        setValue(std::move(args.value));
    }

    const std::optional<T> &value() const { return m_value; }
    void setValue(std::optional<T> value)
    {
        m_value = std::move(value);
        showValue(m_value && m_valueBuilder ? m_valueBuilder(*m_value) : nullptr);
    }

private:
    std::function<QWidget *(const T &)> m_valueBuilder;
    std::optional<T> m_value;
};
