#pragma once
// The question asked before a dialog with work under way closes.

#include <QString>

// About a subject written as a title ("Wareneingang", "Utlevering"): inside
// the sentence it is running text, and the sentence starts with a capital.
QString closeConfirmationText(const QString &subject);
