#pragma once
// Labelled values side by side: one key and value pushed to the two ends,
// a key and value sharing the width by flex factors, and a block of rows
// whose key column is as wide as its widest key and whose every row is as
// high as its value (a wrapping value keeps its key at the top of its row).

#include "ui/display/rich_text_builder.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>

// The key in the on-background colour at the start, the value at weight 700
// at the end, wrapping when space is short.
class GlobalKeyValueWidget : public QWidget {
    Q_OBJECT
public:
    GlobalKeyValueWidget(const QString &key, const QString &value,
        BaseTextStyle style = { TextStyleRole::bodyMedium }, QWidget *parent = nullptr);
};

class GlobalFlexKeyValueWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString key;
        std::optional<QString> value = std::nullopt;
        std::optional<QString> placeholder = std::nullopt; // default: "Not specified"
        int keyFlex = 1;
        int valueFlex = 1;
        bool large = false; // bodyLarge instead of bodyMedium
        bool boldKey = false; // key 700 and value 400, instead of value 700
        bool copyable = false; // a value that is not blank copies on a click
        std::optional<BaseTextStyle> style = std::nullopt; // replaces the base style
        // Stands after the value, within the value's share of the row (a
        // button that acts on it), so the keys of rows above and below
        // stay in line with this one's.
        QWidget *trailing = nullptr; // taken over
    };
    explicit GlobalFlexKeyValueWidget(Args args, QWidget *parent = nullptr);

    // Whether the value shows the placeholder (null or blank value).
    bool showsPlaceholder() const { return m_placeholder; }
    bool isCopyable() const { return m_copyable; }
    QString shownValue() const { return m_shown; }

private:
    bool m_placeholder = false;
    bool m_copyable = false;
    QString m_shown;
};

// Rows of (key, value) components in two columns. Row spacing goes below
// every row but the last; with dividers, a line runs through each gap.
class GlobalIntrinsicKeyValuesWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QList<std::pair<QWidget *, QWidget *>> entries;
        int columnGap = 36;
        int rowSpacing = 4;
        bool dividers = false;
    };
    explicit GlobalIntrinsicKeyValuesWidget(Args args, QWidget *parent = nullptr);

    // The default styles of plain keys and values.
    static QWidget *key(const QString &text);
    static QWidget *value(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Args m_args;
};
