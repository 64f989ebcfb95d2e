#pragma once
// A row of mutually exclusive segments (person or company, gift card kind).
// Arrows and Tab move the focus without selecting; Enter, Space or a click
// selects: onChanged gets the option's value, and the row shows what the
// caller sets with setGroupValue().
//
//   auto *kind = new GlobalSegmentedRadioButtonsWidget<CustomerType>({
//       .groupValue = state.type,
//       .options = { { CustomerType::person, t().person() },
//                    { CustomerType::company, t().company() } },
//       .onChanged = [cubit](CustomerType type) { cubit->setType(type); },
//   });

#include <QColor>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <optional>

template <class T> struct RadioButtonOption {
    T value;
    QString label;
};

// One segment: a raised button marked selected, inside a focus border.
class GlobalRadioButtonWidget : public QRadioButton {
    Q_OBJECT
public:
    GlobalRadioButtonWidget(const QString &label, bool selected, std::function<void()> onPressed,
        QWidget *parent = nullptr);

    QString label() const { return m_label; }
    bool selected() const { return isChecked(); }
    void setSelected(bool selected);
    // The last segment sends Tab below the row instead of to the next segment.
    void setLast(bool last) { m_last = last; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    QString m_label;
    std::function<void()> m_onPressed;
    bool m_last = false;
};

// The row without its value type; GlobalSegmentedRadioButtonsWidget<T> adds it.
class SegmentedRadioButtonsBase : public QWidget {
    Q_OBJECT
public:
    int count() const { return int(m_segments.size()); }
    GlobalRadioButtonWidget *segment(int index) const { return m_segments.value(index); }

protected:
    SegmentedRadioButtonsBase(const QStringList &labels, int selected,
        std::optional<QColor> backgroundColor, QWidget *parent);
    virtual void pressed(int index) = 0;
    void showSelected(int index);
    void equalizeWidths();
    void paintEvent(QPaintEvent *event) override;

private:
    QList<GlobalRadioButtonWidget *> m_segments;
    std::optional<QColor> m_backgroundColor;
};

template <class T> class GlobalSegmentedRadioButtonsWidget : public SegmentedRadioButtonsBase {
public:
    struct Args {
        std::optional<T> groupValue;
        QList<RadioButtonOption<T>> options;
        std::function<void(const T &)> onChanged = {};
        std::optional<QColor> backgroundColor = {}; // default: the border colour at 80 %
    };

    explicit GlobalSegmentedRadioButtonsWidget(Args args, QWidget *parent = nullptr)
        : SegmentedRadioButtonsBase(labels(args.options), indexOf(args.options, args.groupValue),
            args.backgroundColor, parent)
        , m_args(std::move(args))
    {
    }

    void setGroupValue(std::optional<T> groupValue)
    {
        m_args.groupValue = std::move(groupValue);
        showSelected(indexOf(m_args.options, m_args.groupValue));
    }
    // The segment of an option, to give it the focus.
    GlobalRadioButtonWidget *segmentFor(const T &value) const
    {
        return segment(indexOf(m_args.options, value));
    }

protected:
    void pressed(int index) override
    {
        if (m_args.onChanged)
            m_args.onChanged(m_args.options.at(index).value);
    }

private:
    static QStringList labels(const QList<RadioButtonOption<T>> &options)
    {
        QStringList result;
        for (const auto &option : options)
            result << option.label;
        return result;
    }
    static int indexOf(const QList<RadioButtonOption<T>> &options, const std::optional<T> &value)
    {
        for (int i = 0; value && i < options.size(); ++i) {
            if (options.at(i).value == *value)
                return i;
        }
        return -1;
    }

    Args m_args;
};
