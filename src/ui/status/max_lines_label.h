#pragma once
// Plain text wrapped over at most a given number of lines; a longer text
// ends its last line in an ellipsis. The full text stays the accessible
// name and the tooltip.

#include <QLabel>

class MaxLinesLabel : public QLabel {
    Q_OBJECT
public:
    MaxLinesLabel(const QString &text, int maxLines, QWidget *parent = nullptr);

    QString fullText() const { return m_full; }
    void setFullText(const QString &text);
    // The text as laid out for the current width, with the ellipsis.
    QString shownText() const { return text(); }
    bool isElided() const { return text() != m_full; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The lines of the text at the width, at most maxLines, the last elided.
    QStringList lines(int width) const;
    void relayout();

    QString m_full;
    int m_maxLines;
};
