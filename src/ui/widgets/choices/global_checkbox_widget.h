#pragma once
// A compact labelled check box. The value is the caller's: a click on the
// row, or Space on the focused box, calls onChanged with the negated value,
// and the box shows what the caller sets with setValue() (render from the
// state, never from the click).
//
//   auto *print = new GlobalCheckboxWidget({
//       .label = t().printReceipt(),
//       .value = state.printReceipt,
//       .onChanged = [cubit](bool value) { cubit->setPrintReceipt(value); },
//   });
//   ... in render(): print->setValue(state.printReceipt);

#include <QCheckBox>

#include <functional>

class GlobalCheckboxWidget : public QCheckBox {
    Q_OBJECT
public:
    struct Args {
        QString label;
        bool value = false;
        std::function<void(bool)> onChanged = {};
        int maxLines = 1; // lines of the caption before the ellipsis
        bool checkboxFirst
            = true; // box then caption at the left; else caption then box at the right
        bool autofocus = false;
        bool disabled = false;
    };

    explicit GlobalCheckboxWidget(Args args, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool value);
    QString label() const { return m_args.label; }
    void setLabel(const QString &label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The size of a box without a caption (a list row's mark), in the
    // current look, without one made.
    static QSize markOnlySize();
    bool hasHeightForWidth() const override { return m_args.maxLines > 1; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;

private:
    int captionWidth(int width) const;
    int heightFor(int lines) const;
    static int heightOfLines(int lines);

    Args m_args;
    bool m_autofocused = false;
};
