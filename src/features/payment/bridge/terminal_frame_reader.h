#pragma once
// Cuts the byte stream from the card terminal into frames by their length
// prefix: decimal digits, a line feed, then exactly that many bytes of JSON.
// Line feeds and blanks between frames (the terminal ends each frame with a
// line feed) are skipped. Every complete frame in the buffer comes out at
// once, so two frames in one read are both handed on, and a frame whose
// line feed is missing cannot swallow the next one. A header that is not a
// length, or a length above kMaxFrameBytes, is unreadable: the bytes up to
// the next line feed are dropped and reported, and reading goes on there.
// One reader belongs to one connection; a reconnect starts a fresh one.

#include <QByteArray>

#include <optional>

class TerminalFrameReader {
public:
    static constexpr qsizetype kMaxFrameBytes = 1 << 20;

    struct Frame {
        bool readable = true;
        QByteArray bytes; // the JSON text, or the unreadable bytes
    };

    void append(const QByteArray &bytes) { m_buffer += bytes; }
    // The next complete frame, or none until more bytes come.
    std::optional<Frame> next();
    // Bytes held that do not make a frame yet.
    qsizetype pending() const { return m_buffer.size() - m_pos; }

private:
    std::optional<Frame> dropLine(qsizetype from);
    void compact();

    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_bodyLength = -1; // while a body is awaited
};
