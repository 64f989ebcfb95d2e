#pragma once
// Keeps a wrapping text from being broken inside a word ("Kyll" / "ä"): the
// paragraph is never laid out narrower than its widest word, so its row
// gives it that room and a neighbour wraps or elides instead.
//
//   auto *value = kitText(answer, TextStyleRole::bodyMedium, {}, 2);
//   keepWordsWhole(value, answer, TextStyleRole::bodyMedium);

#include "ui/display/rich_text_builder.h"

#include <QString>

class QWidget;

void keepWordsWhole(
    QWidget *paragraph, const QString &text, TextStyleRole role, SpanStyle style = {});
