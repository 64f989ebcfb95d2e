#include "ui/fields/scan_refusal.h"

#include "l10n/localizations.h"
#include "ui/banner/global_banner.h"
#include "ui/keys/key_router.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <memory>

std::optional<QString> ScanRefusal::observe(
    const QKeyEvent &event, QLineEdit &line, const PutBack &putBack)
{
    const Typed now { line.text(), line.cursorPosition(), line.selectionStart(),
        int(line.selectedText().size()) };
    const std::optional<QString> code = m_burst.observe(event);
    if (!code) {
        if (m_burst.keysSoFar() == 1)
            m_before = now;
        return std::nullopt;
    }
    // A scanner ends its code with a plain Enter; with Ctrl it is a person
    // confirming. And a code is letters and digits: a comma, a point or a
    // blank is an amount's own.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (!std::all_of(code->cbegin(), code->cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        return std::nullopt;
    const QPointer<QLineEdit> alive(&line);
    if (line.text() != m_before.text)
        putBack(m_before.text);
    if (!alive)
        return code;
    if (m_before.selectionStart < 0 || m_before.selectionLength == 0)
        line.setCursorPosition(m_before.cursor);
    else if (m_before.cursor == m_before.selectionStart)
        // The caret stays at the end of the selection it stood at.
        line.setSelection(
            m_before.selectionStart + m_before.selectionLength, -m_before.selectionLength);
    else
        line.setSelection(m_before.selectionStart, m_before.selectionLength);
    return code;
}

void refuseScans(QLineEdit *editor, PutBack putBack)
{
    auto refusal = std::make_shared<ScanRefusal>();
    const QPointer<QLineEdit> line(editor);
    addKeyHandler(editor, [refusal, line, putBack = std::move(putBack)](const QKeyEvent &event) {
        if (event.type() != QEvent::KeyPress || !line)
            return KeyResult::ignored;
        const std::optional<QString> code = refusal->observe(event, *line, putBack);
        if (!code)
            return KeyResult::ignored;
        GlobalBanner::showWarningBanner(t().scanNotTakenAsAmount(*code));
        return KeyResult::handled;
    });
}
