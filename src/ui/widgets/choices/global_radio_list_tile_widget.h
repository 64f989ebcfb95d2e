#pragma once
// A radio row of a list: the whole tile is the click and focus target, its
// outline shows the focus. Activation (a click, Enter or Space) calls
// onChanged with the tile's own value, also when it is already selected.
//
//   auto *tile = new GlobalRadioListTileWidget<PrinterKind>({
//       .title = t().labelPrinter(),
//       .value = PrinterKind::label,
//       .groupValue = state.kind,
//       .onChanged = [cubit](PrinterKind kind) { cubit->setKind(kind); },
//   });
//   ... in render(): tile->setGroupValue(state.kind);

#include <QRadioButton>

#include <functional>
#include <optional>

// The tile without its value type; GlobalRadioListTileWidget<T> adds it.
class RadioListTileBase : public QRadioButton {
    Q_OBJECT
public:
    RadioListTileBase(const QString &title, bool dense, bool autofocus, QWidget *parent);

    QString title() const { return m_title; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // Runs when the tile is activated.
    virtual void activated() = 0;

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void showSelected(bool selected);

private:
    QString m_title;
    bool m_dense;
    bool m_autofocus;
    bool m_autofocused = false;
};

template <class T> class GlobalRadioListTileWidget : public RadioListTileBase {
public:
    struct Args {
        QString title;
        T value;
        std::optional<T> groupValue = std::nullopt;
        std::function<void(const T &)> onChanged = {};
        bool dense = false; // 42 high instead of 48
        bool autofocus = false;
    };

    explicit GlobalRadioListTileWidget(Args args, QWidget *parent = nullptr)
        : RadioListTileBase(args.title, args.dense, args.autofocus, parent)
        , m_args(std::move(args))
    {
        showSelected(m_args.groupValue == m_args.value);
    }

    const T &value() const { return m_args.value; }
    void setGroupValue(std::optional<T> groupValue)
    {
        m_args.groupValue = std::move(groupValue);
        showSelected(m_args.groupValue == m_args.value);
    }

protected:
    void activated() override
    {
        if (m_args.onChanged)
            m_args.onChanged(m_args.value);
    }

private:
    Args m_args;
};
