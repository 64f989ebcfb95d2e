#pragma once
// An amount or a quantity is typed, never scanned: a code scanned into such
// a field by mistake would become the price, the cost or the count, and its
// Enter would move on or confirm it. A field that takes an amount hands its
// editor to refuseScans() before any key handler of its own: at the plain
// Enter that ends a scan of a code, letters and digits alone (ScanBurst
// tells a scan from typing), the field gets back what it held before the
// scan's first key, the Enter goes no further, and a message names the code
// that was not added. Keys typed by hand, however fast a person types, pass
// untouched.
//
//   refuseScans(m_line, [this](const QString &before) { putBack(before); });
//
// A place that refuses scans on its own terms (its own message, its own
// line of the moment) keeps a ScanRefusal and asks it at every key press.

#include "ui/keys/scan_burst.h"

#include <QString>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

// `putBack` sets the text as the field's own edit would (formatting,
// change callbacks); the selection and the caret are then put back too.
using PutBack = std::function<void(const QString &before)>;

class ScanRefusal {
public:
    // Every key press that reaches `line`, before the line takes it. At the
    // Enter that ends a scan: the code, the line holding again what it held
    // before the scan's first key; the Enter must then go no further.
    std::optional<QString> observe(const QKeyEvent &event, QLineEdit &line, const PutBack &putBack);

private:
    struct Typed {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    ScanBurst m_burst;
    Typed m_before; // the line as it stood before the burst under way
};

// The amount fields' refusal, with its message.
void refuseScans(QLineEdit *editor, PutBack putBack);
