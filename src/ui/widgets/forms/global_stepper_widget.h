#pragma once
// The steps of a stepwise process in one row: a circle per step with its
// icon, lines between them (finished ones solid), the titles under them and
// the line text of the active step only.
//
//   auto *stepper = new GlobalStepperWidget({
//       .activeStep = 1,
//       .steps = { { KitIcon::person, t().customer(), t().chooseCustomer() }, ... },
//   });

#include "ui/icons/kit_icons.h"

#include <QList>
#include <QWidget>

struct GlobalStepperStepItem {
    KitIcon icon;
    QString title;
    QString lineText;
};

class GlobalStepperWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        int activeStep = 0;
        QList<GlobalStepperStepItem> steps;
    };

    explicit GlobalStepperWidget(Args args, QWidget *parent = nullptr);

    int activeStep() const { return m_args.activeStep; }
    const QList<GlobalStepperStepItem> &steps() const { return m_args.steps; }

    // Where a step's line text stands (drawn for the active step only).
    QRectF lineTextRect(int index) const;

    // The full length; narrower, the lines between the steps shorten and
    // the titles wrap onto two lines.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Geometry {
        qreal radius, line, margin, textTop, textWidth;
    };
    // Laid out in the given width, or at full length when it has room.
    Geometry geometry(qreal width) const;
    Geometry geometry() const { return geometry(width()); }
    QSize sizeFor(const Geometry &g) const;
    void refreshAccessibleText();

    Args m_args;
};
