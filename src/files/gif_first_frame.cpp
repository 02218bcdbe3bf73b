#include "files/gif_first_frame.h"

namespace {

uchar byteAt(const QByteArray& bytes, qsizetype at) { return static_cast<uchar>(bytes[at]); }

// A GIF's numbers are 16 bits, low byte first.
int wordAt(const QByteArray& bytes, qsizetype at) { return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8; }

} // namespace

bool gifFillsFromUnreadColours(const QByteArray& bytes)
{
    // The header and the screen's description: its size, and whether a
    // colour table (with the background's entry) follows.
    constexpr qsizetype screenEnd = 13;
    if (!(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) || bytes.size() < screenEnd)
        return false;
    const int screenWidth = wordAt(bytes, 6);
    const int screenHeight = wordAt(bytes, 8);
    const uchar screenFlags = byteAt(bytes, 10);
    const bool sharedColours = screenFlags & 0x80;
    qsizetype at = screenEnd + (sharedColours ? 3 * (2 << (screenFlags & 7)) : 0);
    bool transparent = false;
    while (at < bytes.size()) {
        const uchar introducer = byteAt(bytes, at);
        if (introducer == ',') {
            if (at + 10 > bytes.size())
                return false;
            const bool ownColours = byteAt(bytes, at + 9) & 0x80;
            const bool leavesSome = wordAt(bytes, at + 1) > 0 || wordAt(bytes, at + 3) > 0
                || wordAt(bytes, at + 5) < screenWidth || wordAt(bytes, at + 7) < screenHeight;
            return ownColours && leavesSome && (sharedColours || transparent);
        }
        // Anything but an extension before the first frame: the reader's to
        // refuse.
        if (introducer != '!' || at + 2 >= bytes.size())
            return false;
        // A graphic control extension says in its first data byte whether a
        // colour is transparent.
        if (byteAt(bytes, at + 1) == 0xF9 && at + 3 < bytes.size())
            transparent = byteAt(bytes, at + 3) & 0x01;
        // The extension's data: blocks led by their size, to one of size 0.
        at += 2;
        while (at < bytes.size() && byteAt(bytes, at) != 0)
            at += 1 + byteAt(bytes, at);
        ++at;
    }
    return false;
}
