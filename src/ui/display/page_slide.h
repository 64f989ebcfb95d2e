#pragma once
// One page moving out sideways while the next moves in, drawn over the
// widget that shows the pages (a stack, a single picture view), 300 ms,
// linear. The pages themselves change at once; only their pictures move,
// so keys and reads see the new page while it slides in.
//
//   m_slide = new PageSlide(area);
//   m_slide->slide(m_pages, [this, to] { m_pages->setCurrentIndex(to); }, to > from ? 1 : -1);

#include <QPixmap>
#include <QWidget>

#include <functional>

class QVariantAnimation;

class PageSlide final : public QWidget {
public:
    explicit PageSlide(QWidget *parent);

    // Grabs `shown`, runs change (which puts the next page in it) and moves
    // from the one to the other: direction 1 to a later page (the new one
    // comes in from the right), -1 to an earlier one. Hidden, or with the
    // kit's animations off, only the change runs. A slide during a slide
    // starts from the page the first was heading to.
    void slide(QWidget *shown, const std::function<void()> &change, int direction);
    QVariantAnimation *animation() const { return m_animation; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void finish();

    QVariantAnimation *m_animation;
    QPixmap m_leaving;
    QPixmap m_coming;
    int m_direction = 1;
    double m_progress = 0;
};
