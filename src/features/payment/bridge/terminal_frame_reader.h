#pragma once
// Cuts the byte stream from the card terminal into messages at line feeds.
// The terminal writes each message as its length in decimal digits, a line
// feed, the JSON text and a line feed; the length line is read and skipped,
// never used to cut the text, so a terminal whose count differs from the
// bytes it sends (characters against bytes, a stale count) is still
// understood, and one lost line feed costs one message, not the alignment
// of every one after it. Blank lines and carriage returns are skipped.
//
// A line may be at most kMaxLineBytes long: a longer one is handed on once
// as unreadable (by its first kReportedBytes) and the rest of it up to the
// next line feed is dropped, so a stream that never sends a line feed holds
// a bounded buffer. Each byte is looked at once however the stream is cut
// into reads. One reader belongs to one connection; a reconnect starts a
// fresh one.

#include <QByteArray>

#include <optional>

class TerminalFrameReader {
public:
    static constexpr qsizetype kMaxLineBytes = 1 << 20;
    static constexpr qsizetype kReportedBytes = 256;

    struct Frame {
        bool readable = true; // false: a line over the bound
        QByteArray bytes; // the line without its line feed, or its beginning
    };

    void append(const QByteArray &bytes);
    // The next complete line that is not blank and not a length, or none
    // until more bytes come.
    std::optional<Frame> next();
    // Bytes held that do not make a line yet.
    qsizetype pending() const { return m_buffer.size() - m_lineStart; }

private:
    QByteArray m_buffer;
    qsizetype m_lineStart = 0; // where the line being read begins
    qsizetype m_scanned = 0; // bytes before this hold no line feed of that line
    bool m_dropping = false; // inside a line over the bound
};
