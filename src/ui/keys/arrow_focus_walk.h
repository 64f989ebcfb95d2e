#pragma once
// Up and down move the focus between the rows of a dialog's list (tiles,
// list items), as Tab and Backtab do.
//
//   addArrowFocusWalk(content);

class QWidget;

void addArrowFocusWalk(QWidget *scope);
