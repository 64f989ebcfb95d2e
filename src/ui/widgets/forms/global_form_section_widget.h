#pragma once
// A titled block of a form or a card tab: the title with its actions in one
// row, an optional chip under it, then the children in a column, indented
// unless flush.
//
//   auto *section = new GlobalFormSectionWidget({
//       .title = t().delivery(),
//       .actions = { editButton },
//       .children = { addressTile, timeslotTile },
//   });

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

class GlobalFormSectionWidget : public QWidget {
    Q_OBJECT
public:
    struct Args {
        QString title;
        QWidget *chip = nullptr;
        QList<QWidget *> actions = {};
        QList<QWidget *> children = {};
        bool flush = false; // the children are not indented
    };

    explicit GlobalFormSectionWidget(Args args, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    void addChild(QWidget *child);

private:
    QLabel *m_title;
    QVBoxLayout *m_children;
};
