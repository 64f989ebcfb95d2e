#pragma once
// A check-box row of a list or filter dialog: the whole tile is the click
// and focus target, its outline shows the focus. Enter, Space or a click
// calls onChanged(false) when the value is true and onChanged(true)
// otherwise, so a mixed (tristate, no value) tile becomes checked. Sub-tiles
// show indented below while the tile has a value.
//
//   auto *all = new GlobalCheckboxListTileWidget({
//       .title = t().allStores(),
//       .value = state.allStores, // std::nullopt: some of them
//       .tristate = true,
//       .onChanged = [cubit](bool value) { cubit->setAllStores(value); },
//       .children = { storeTile1, storeTile2 },
//   });

#include <QCheckBox>
#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

class GlobalCheckboxListTileWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString title;
        std::optional<bool> value = false;
        std::function<void(bool)> onChanged = {};
        bool tristate = false;
        bool dense = false; // 42 high instead of 48
        bool expandTitle = true;
        bool disabled = false;
        bool autofocus = false;
        std::optional<QColor> tileColor = {}; // default: white in both looks
        std::optional<QColor> fillColor = {}; // of the checked box; default the theme's
        std::function<void(bool)> onFocusChange = {};
        QList<GlobalCheckboxListTileWidget *> children = {}; // taken over
    };

    explicit GlobalCheckboxListTileWidget(Args args, QWidget *parent = nullptr);

    std::optional<bool> value() const { return m_args.value; }
    void setValue(std::optional<bool> value);
    // The focusable row (named by the title).
    QCheckBox *tile() const { return m_tile; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend class CheckboxTileButton;
    void refresh();

    Args m_args;
    QCheckBox *m_tile;
    QWidget *m_childBox = nullptr;
};
