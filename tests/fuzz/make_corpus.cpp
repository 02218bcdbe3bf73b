// Writes the fuzz targets' seed corpus: small valid pictures of every kind the
// readers take apart differently (each bitmap depth, run-length coded,
// top-down, bit-field, the old header; PNGs of each colour type and depth,
// interlaced, with transparency; GIF, JPEG, icon), textures, and the hostile
// pictures that once put foreign memory on the canvas. Each file starts with
// the byte by which its target chooses a name, a type or a method.
//
//     make-fuzz-corpus tests/fuzz/corpus

#include "core/dialogs.h"
#include "core/editor_state.h"
#include "core/fs_indexed_picture.h"
#include "files/recovery_file.h"
#include "core/texture_codec.h"
#include "files/bitmap_file.h"
#include "files/picture_file.h"
#include "colour_png.h"
#include "picture_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

namespace {

// ---- Bitmaps

void putLittle16(QByteArray& bytes, int at, quint16 value) { qToLittleEndian<quint16>(value, bytes.data() + at); }

// Writes `value` low byte first at byte offset `at`. The array must already reach `at` + 4 bytes,
// which is why bitmapFile and iconFile size their headers before filling them in.
void putLittle32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); }

// Rows of `bits`-bit pixels padded to whole 32-bit words, in the order they
// are stored: bottom-up unless `topDown`. A pixel's value is its index, or
// its bytes in file order (little-endian) for 16 bits and more.
QByteArray bitmapRows(int width, int height, int bits, bool topDown, const std::function<quint32(int, int)>& value)
{
    // Each row is rounded up to whole 32-bit words. For example, 16 pixels of 4 bits give (64 +
    // 31) / 32 * 4 = 8 bytes, and 16 pixels of 24 bits give 415 / 32 * 4 = 48 bytes.
    const int stride = (width * bits + 31) / 32 * 4;
    // The rows start zeroed because pixels narrower than a byte are ORed into place, and the
    // padding must stay zero.
    QByteArray rows(stride * height, '\0');
    for (int stored = 0; stored < height; ++stored) {
        // Stored row 0 is the bottom picture row (y = height - 1) unless the rows run top-down.
        // This lets `value` always be asked in picture coordinates.
        const int y = topDown ? stored : height - 1 - stored;
        auto* row = reinterpret_cast<uchar*>(rows.data()) + stored * stride;
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = value(x, y);
            if (bits < 8) {
                // The leftmost pixel takes the high bits of its byte. With 4 bits, x = 0 shifts by
                // 4 and x = 1 by 0. With 1 bit, x = 3 shifts by 8 - 1 - 3 = 4.
                const int shift = 8 - bits - (x * bits) % 8;
                // A value must be below 1 << bits, or its extra bits land in the neighbouring
                // pixel. Every caller reduces its values to that range or to 0 and 1.
                row[x * bits / 8] |= static_cast<uchar>(pixel << shift);
            } else {
                // Wider pixels take bits / 8 bytes, lowest first. For 24 bits the top byte of the
                // value is dropped.
                for (int byte = 0; byte < bits / 8; ++byte)
                    row[x * bits / 8 + byte] = static_cast<uchar>(pixel >> (8 * byte));
            }
        }
    }
    return rows;
}

// The parts of a bitmap file with a 40-byte info header. By default it is 16 x 8 pixels of 8 bits,
// stored bottom-up without compression.
struct BitmapLayout {
    int width = 16;
    int height = 8;
    int bits = 8;
    // This is the header's compression code: 0 for none, 1 for 8-bit runs, 2 for 4-bit runs and 3
    // for bit-field masks, as the callers below use it.
    quint32 compression = 0;
    bool topDown = false;
    QList<QRgb> table;
    QList<quint32> masks; // bit-field pictures
    // These are the pixel bytes exactly as they follow the colour table, already packed or
    // run-coded.
    QByteArray pixels;
};

QByteArray bitmapFile(const BitmapLayout& layout)
{
    // The 14-byte file header and 40-byte info header come first, then 4 bytes per mask, then 4
    // bytes per colour. An 8-bit indexed bitmap's pixels therefore start at 14 + 40 + 256 * 4 =
    // 1078.
    const int tableStart = 14 + 40 + 4 * static_cast<int>(layout.masks.size());
    const int pixelStart = tableStart + 4 * static_cast<int>(layout.table.size());
    // Fields never set here, such as resolution and important colours, stay zero.
    QByteArray bytes(pixelStart, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The whole file's size goes at offset 2, and at offset 10 the offset where the pixels begin.
    putLittle32(bytes, 2, static_cast<quint32>(pixelStart + layout.pixels.size()));
    putLittle32(bytes, 10, static_cast<quint32>(pixelStart));
    putLittle32(bytes, 14, 40);
    putLittle32(bytes, 18, static_cast<quint32>(layout.width));
    // A negative height is how the format marks rows stored top-down.
    putLittle32(bytes, 22, static_cast<quint32>(layout.topDown ? -layout.height : layout.height));
    putLittle16(bytes, 26, 1);
    putLittle16(bytes, 28, static_cast<quint16>(layout.bits));
    putLittle32(bytes, 30, layout.compression);
    putLittle32(bytes, 34, static_cast<quint32>(layout.pixels.size()));
    // The count of colours used is the table's size, so a table shorter than the depth allows is
    // declared as such.
    putLittle32(bytes, 46, static_cast<quint32>(layout.table.size()));
    for (int i = 0; i < layout.masks.size(); ++i)
        putLittle32(bytes, 54 + 4 * i, layout.masks[i]);
    for (int i = 0; i < layout.table.size(); ++i)
        putLittle32(bytes, tableStart + 4 * i, layout.table[i] & 0xFFFFFF);
    return bytes + layout.pixels;
}

// Red rises, green falls and blue steps by 97 across `colours` entries. `colours` must be at least
// 2, since it divides by colours - 1; two colours give (0, 255, 0) and (255, 0, 97).
QList<QRgb> rampTable(int colours)
{
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb(i * 255 / (colours - 1), 255 - i * 255 / (colours - 1), (i * 97) % 256));
    return table;
}

// Indexed pixels take the value (x + 3y) mod the table size, so every entry is used and
// neighbouring rows are shifted by 3.
BitmapLayout indexedBitmap(int bits, bool topDown = false)
{
    BitmapLayout layout;
    layout.bits = bits;
    layout.topDown = topDown;
    layout.table = rampTable(1 << bits);
    layout.pixels = bitmapRows(layout.width, layout.height, bits, topDown,
        [bits](int x, int y) { return static_cast<quint32>((x + 3 * y) % (1 << bits)); });
    return layout;
}

// Pixels hold their colour directly, with no table.
BitmapLayout directBitmap(int bits, bool topDown = false)
{
    BitmapLayout layout;
    layout.bits = bits;
    layout.topDown = topDown;
    layout.pixels = bitmapRows(layout.width, layout.height, bits, topDown, [bits](int x, int y) {
        // For 16 bits, three 5-bit fields sit at bits 10, 5 and 0. x * 2 reaches 30, y * 4 reaches
        // 28 and x + y reaches 22, so none spills over.
        if (bits == 16)
            return static_cast<quint32>((x * 2) << 10 | (y * 4) << 5 | (x + y));
        // Red x * 16 goes at bits 16, green y * 32 at bits 8 and blue x * y mod 256 at bit 0.
        // Stored low byte first, this gives blue, green, red, plus a zero byte at 32 bits.
        return static_cast<quint32>(x * 16 << 16 | y * 32 << 8 | (x * y) % 256);
    });
    return layout;
}

// 16 x 8 pixels of runs: whole rows, a row of literal pixels, a jump over
// pixels that are never given, and an end before the last rows.
BitmapLayout runLengthBitmap(int bits)
{
    BitmapLayout layout;
    layout.bits = bits;
    // The compression code follows the depth: 1 for 8-bit runs and 2 for 4-bit runs.
    layout.compression = bits == 8 ? 1 : 2;
    layout.table = rampTable(1 << bits);
    QByteArray& runs = layout.pixels;
    // Each run or escape is a pair of bytes. A count of 0 marks the escapes: end of line, end of
    // picture, jump, or literal pixels.
    const auto pair
        = [&runs](int first, int second) { runs.append(static_cast<char>(first)).append(static_cast<char>(second)); };
    const int colours = 1 << bits;
    const int twoPixels = bits == 8 ? 5 : 0x5A; // a 4-bit run alternates the nibbles of its byte
    // 16 pixels of index 1 fill a whole row, since the layout is 16 wide.
    pair(16, 1);
    pair(0, 0); // end of line
    // Half a row of the two-pixel byte, then half of the last colour.
    pair(8, twoPixels);
    pair(8, colours - 1);
    pair(0, 0);
    // A literal row: 16 pixels in absolute mode.
    pair(0, 16);
    // The literal bytes number 16 for 8 bits and 8 for 4 bits. Both are even, so no padding byte
    // is needed after the literal run.
    for (int i = 0; i < 16 * bits / 8; ++i)
        runs.append(static_cast<char>(bits == 8 ? i * 13 % 256 : (i * 0x37) % 256));
    pair(0, 0);
    // After four pixels the jump moves the position 6 right and one row on, landing at x = 10. The
    // pixels in between are never given.
    pair(4, 2);
    pair(0, 2); // jump 6 right and 1 up
    // These are the jump's two offsets: across, then rows.
    runs.append('\x06').append('\x01');
    pair(6, 3);
    pair(0, 0);
    // A whole row of the middle colour.
    pair(16, colours / 2);
    pair(0, 1); // end of the picture: rows 5 to 7 are never given
    return layout;
}

// The old header of 12 bytes, whose colour table has 3 bytes a colour.
QByteArray coreHeaderBitmap()
{
    const int width = 8;
    const int height = 4;
    const QList<QRgb> table = rampTable(256);
    // The 12-byte header is followed by 256 three-byte colours, so the pixels start at 14 + 12 +
    // 768 = 794.
    const int pixelStart = 14 + 12 + 3 * 256;
    QByteArray bytes(pixelStart, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size at offset 2 waits until the rows are appended.
    putLittle32(bytes, 10, static_cast<quint32>(pixelStart));
    putLittle32(bytes, 14, 12);
    // In this header, width, height, planes and depth are each 16 bits.
    putLittle16(bytes, 18, width);
    putLittle16(bytes, 20, height);
    putLittle16(bytes, 22, 1);
    putLittle16(bytes, 24, 8);
    for (int i = 0; i < 256; ++i) {
        // Each colour is stored blue, green, red, with no fourth byte.
        bytes[26 + 3 * i] = static_cast<char>(qBlue(table[i]));
        bytes[27 + 3 * i] = static_cast<char>(qGreen(table[i]));
        bytes[28 + 3 * i] = static_cast<char>(qRed(table[i]));
    }
    // The values are x * 32 + y, reaching 7 * 32 + 3 = 227, so each one names an entry of the
    // 256-colour table.
    bytes += bitmapRows(width, height, 8, false, [](int x, int y) { return static_cast<quint32>(x * 32 + y); });
    // The file size is known only now, after the rows were added.
    putLittle32(bytes, 2, static_cast<quint32>(bytes.size()));
    return bytes;
}

// ---- PNGs

QByteArray pngFile(quint32 width, quint32 height, int depth, int colourType, const QByteArray& chunks,
    const std::function<int(int x, int y, int sample)>& sample)
{
    // Samples per pixel for PNG colour types 0 and 3 (one), 2 (three), 4 (two) and otherwise 6
    // (four).
    const int channels = colourType == 0 || colourType == 3 ? 1 : colourType == 2 ? 3 : colourType == 4 ? 2 : 4;
    // The row length is rounded up to whole bytes. Twelve 2-bit grey pixels take (24 + 7) / 8 = 3
    // bytes; twelve 16-bit RGB pixels take 12 * 3 * 16 / 8 = 72.
    const int rowBytes = (static_cast<int>(width) * channels * depth + 7) / 8;
    QByteArray rows;
    for (int y = 0; y < static_cast<int>(height); ++y) {
        QByteArray row(rowBytes, '\0');
        auto* at = reinterpret_cast<uchar*>(row.data());
        for (int x = 0; x < static_cast<int>(width); ++x) {
            for (int c = 0; c < channels; ++c) {
                // Only the low `depth` bits of the sample are kept, so one sample function serves
                // every depth.
                const int value = sample(x, y, c) & ((1 << depth) - 1);
                const int bit = (x * channels + c) * depth;
                // Samples narrower than a byte fill it from the high bits, and 16-bit samples are
                // stored high byte first.
                if (depth < 8)
                    at[bit / 8] |= static_cast<uchar>(value << (8 - depth - bit % 8));
                else if (depth == 8)
                    at[bit / 8] = static_cast<uchar>(value);
                else
                    qToBigEndian<quint16>(static_cast<quint16>(value), at + bit / 8);
            }
        }
        rows += '\0' + row; // no filter
    }
    QByteArray header(13, '\0');
    // The width and height are big-endian. Compression, filter and interlace bytes stay zero.
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = static_cast<char>(depth);
    header[9] = static_cast<char>(colourType);
    // Extra chunks such as PLTE and tRNS go before IDAT. qCompress puts a 4-byte length in front
    // of its zlib stream, and mid(4) drops it so IDAT holds the stream alone.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + chunks
        + pngChunk("IDAT", qCompress(rows, 9).mid(4)) + pngChunk("IEND", {});
}

// The values exceed every depth. pngFile keeps only their low bits, which differ from sample to
// sample and pixel to pixel.
int gradientSample(int x, int y, int sample) { return x * 4099 + y * 1031 + sample * 20011; }

// The table holds three bytes per colour from rampTable, so `colours` must be at least 2.
QByteArray plte(int colours)
{
    QByteArray table;
    for (const QRgb colour : rampTable(colours))
        table.append(static_cast<char>(qRed(colour)))
            .append(static_cast<char>(qGreen(colour)))
            .append(static_cast<char>(qBlue(colour)));
    return pngChunk("PLTE", table);
}

// A PNG for every colour type and depth the format has.
QList<QPair<QString, QByteArray>> pngFiles()
{
    QList<QPair<QString, QByteArray>> files;
    for (int depth : {1, 2, 4, 8, 16})
        files.append({QStringLiteral("png-grey-%1bit").arg(depth), pngFile(12, 6, depth, 0, {}, gradientSample)});
    for (int depth : {8, 16})
        files.append({QStringLiteral("png-rgb-%1bit").arg(depth), pngFile(12, 6, depth, 2, {}, gradientSample)});
    for (int depth : {1, 2, 4, 8})
        files.append({QStringLiteral("png-palette-%1bit").arg(depth),
            pngFile(12, 6, depth, 3, plte(1 << depth), gradientSample)});
    // The tRNS chunk gives alpha to the first five palette entries only. Entries past the list
    // count as opaque.
    files.append({QStringLiteral("png-palette-transparent"),
        pngFile(12, 6, 4, 3, plte(16) + pngChunk("tRNS", QByteArray("\x00\x40\x80\xff\x10", 5)), gradientSample)});
    // Values beyond a palette of 3 colours: the PNG form of the short colour table.
    files.append({QStringLiteral("png-palette-short"), pngFile(12, 6, 8, 3, plte(3), gradientSample)});
    for (int depth : {8, 16}) {
        files.append({QStringLiteral("png-grey-alpha-%1bit").arg(depth), pngFile(12, 6, depth, 4, {}, gradientSample)});
        files.append({QStringLiteral("png-rgba-%1bit").arg(depth), pngFile(12, 6, depth, 6, {}, gradientSample)});
    }
    // For an RGB picture, tRNS holds one 16-bit sample per channel: the single colour drawn clear.
    files.append({QStringLiteral("png-rgb-transparent-colour"),
        pngFile(12, 6, 8, 2, pngChunk("tRNS", QByteArray("\0\x03\0\x07\0\x0b", 6)), gradientSample)});
    QByteArray interlaced;
    // Qt's own PNG writer makes the interlaced file, written into memory through a buffer.
    QBuffer buffer(&interlaced);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setProgressiveScanWrite(true); // Adam7
    writer.write(photoLike(20, 13));
    files.append({QStringLiteral("png-interlaced"), interlaced});
    return files;
}

// ---- Other formats

// The smallest GIF: one white pixel.
QByteArray gifFile()
{
    // The length is given because the literal contains zero bytes, where QByteArray would
    // otherwise stop.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                      ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        35);
}

// A 16 x 16 icon of 32-bit pixels with its mask, made here: Qt's icon writer
// leaves some mask bytes unwritten, so its files differ from run to run.
QByteArray iconFile()
{
    const int size = 16;
    // The icon header takes 6 bytes and one directory entry 16, and the 40-byte bitmap header
    // follows at offset 22.
    QByteArray bytes(6 + 16 + 40, '\0');
    putLittle16(bytes, 2, 1); // an icon
    putLittle16(bytes, 4, 1); // of one picture
    // The entry's width and height bytes.
    bytes[6] = size;
    bytes[7] = size;
    // Planes, then bits per pixel, in the directory entry.
    putLittle16(bytes, 10, 1);
    putLittle16(bytes, 12, 32);
    // The picture starts at offset 22, straight after the directory. Its byte count at offset 14
    // is filled in at the end.
    putLittle32(bytes, 18, 22);
    putLittle32(bytes, 22, 40);
    putLittle32(bytes, 26, size);
    putLittle32(bytes, 30, 2 * size); // the pixels, then the mask
    // Planes and bits per pixel again, in the picture's own header.
    putLittle16(bytes, 34, 1);
    putLittle16(bytes, 36, 32);
    // Stored low byte first, each pixel is blue (x + y) * 8, green y * 16, red x * 16 and a top
    // byte x * 16. That top byte is 0 in the first column.
    bytes += bitmapRows(size, size, 32, false, [](int x, int y) {
        return static_cast<quint32>((x * 16) << 24 | (x * 16) << 16 | (y * 16) << 8 | (x + y) * 8);
    });
    // The 1-bit mask rows follow the pixels and are set wherever x < y.
    bytes += bitmapRows(size, size, 1, false, [](int x, int y) { return static_cast<quint32>(x < y); });
    // The picture's size runs from offset 22 to the end of the file.
    putLittle32(bytes, 14, static_cast<quint32>(bytes.size() - 22));
    return bytes;
}

// ---- Textures

QByteArray countingTexture()
{
    // Byte i holds (i / 256 + i % 256) mod paletteSize. For example, byte 257 holds 2.
    QByteArray bytes(textureBytes, '\0');
    for (int i = 0; i < textureBytes; ++i)
        bytes[i] = static_cast<char>((i / 256 + i % 256) % paletteSize);
    return bytes;
}

QByteArray sceneryTexture()
{
    // Every 97th byte, starting from the first, is set to a value from 128 to 255.
    QByteArray bytes = countingTexture();
    for (int i = 0; i < textureBytes; i += 97)
        bytes[i] = static_cast<char>(128 + i % 128);
    return bytes;
}

// ---- Pictures Qt holds, for the clipboard: format, width - 1, height - 1,
// the number of colours and their bytes (alpha, red, green, blue), then the
// pixel bytes row by row.

QByteArray heldPicture(QImage::Format format, int width, int height, const QList<QRgb>& table, const QByteArray& pixels)
{
    // The format is stored as one less than its enum value, and each side as one less than itself.
    // A single byte then covers sides from 1 to 256.
    QByteArray bytes;
    bytes.append(static_cast<char>(format - 1))
        .append(static_cast<char>(width - 1))
        .append(static_cast<char>(height - 1));
    // The colour count is also a single byte.
    bytes.append(static_cast<char>(table.size()));
    for (const QRgb colour : table)
        bytes.append(static_cast<char>(qAlpha(colour)))
            .append(static_cast<char>(qRed(colour)))
            .append(static_cast<char>(qGreen(colour)))
            .append(static_cast<char>(qBlue(colour)));
    return bytes + pixels;
}

QByteArray valueRamp(int count)
{
    // The values step by 37 and wrap at 256: 0, 37, 74 and so on.
    QByteArray bytes(count, '\0');
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(i * 37 % 256);
    return bytes;
}

// Returns the named sample's bytes. If no sample has that name, it stops the program with status
// 1.
QByteArray named(const QList<QPair<QString, QByteArray>>& files, const QString& name)
{
    for (const auto& [fileName, bytes] : files) {
        if (fileName == name)
            return bytes;
    }
    std::fprintf(stderr, "no sample named %s\n", qPrintable(name));
    std::exit(1);
}

// ---- Writing

class Corpus {
public:
    // Writes seeds under `root`, one folder per fuzz target, and remembers whether any write
    // failed.
    explicit Corpus(const QString& root)
        : m_root(root)
    {
    }

    // Puts the target's choice byte in front of the sample.
    void add(const char* target, const QString& name, char choice, const QByteArray& bytes)
    {
        write(target, name, QByteArray(1, choice) + bytes);
    }
    // Writes the sample as it is, for targets that read no choice byte.
    void addWhole(const char* target, const QString& name, const QByteArray& bytes) { write(target, name, bytes); }
    bool ok() const { return m_ok; }

private:
    void write(const char* target, const QString& name, const QByteArray& bytes)
    {
        // The target's folder is created when its first seed is written.
        const QDir folder(m_root + QLatin1Char('/') + QLatin1String(target));
        folder.mkpath(QStringLiteral("."));
        QFile file(folder.filePath(name));
        // Seeds of one byte or none are reported as failures too. For `add`, that means an empty
        // sample.
        if (bytes.size() <= 1 || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            // A failure does not stop the other seeds from being written. It only makes main
            // return 1.
            m_ok = false;
        }
    }

    QString m_root;
    bool m_ok = true;
};

// ---- Recovery files

class NoDialogs : public Dialogs {
public:
    // No file is ever chosen, and every message is answered OK.
    std::optional<QString> chooseFile(FileDialogMode, const QString&) override { return std::nullopt; }
    void setWaitCursor(bool) override { }

protected:
    MessageAnswer showMessage(const QString&, const QString&, MessageIcon) override { return MessageAnswer::Ok; }
};

// A recovery file of a drawn canvas, with a background picture wider than
// the canvas or none.
QByteArray recoveryFile(bool withBackground)
{
    // The recovery bytes come from a real editor state, so they have the same layout
    // encodeRecovery writes.
    NoDialogs dialogs;
    EditorState state(dialogs);
    Document& document = state.document;
    document.currentPath = QStringLiteral("/home/pilot/plane.oaf");
    document.currentTitle = QStringLiteral("plane.oaf");
    state.view.caption = QStringLiteral("Pelmora - plane.oaf");
    if (withBackground) {
        QImage background(300, 40, QImage::Format_RGB32);
        background.fill(0x336699);
        document.canvas.setBackground(background);
    }
    document.canvas.filledBox(10, 10, 100, 50, 0x2B7080);
    document.canvas.line(0, 255, 255, 0, 0x000000);
    return encodeRecovery(state);
}

// ---- Tool and undo sequences, in the bytes tool_sequence.cpp reads: each
// action is a button byte (even: left), a kind, and its arguments.

QByteArray toolSequence(const std::vector<std::vector<int>>& actions)
{
    // The actions are flattened into one run of bytes. Values above 127 wrap when cast to char,
    // but the byte written stays the same.
    QByteArray bytes;
    for (const std::vector<int>& action : actions)
        for (const int byte : action)
            bytes += static_cast<char>(byte);
    return bytes;
}
// A coordinate is two bytes: the value, then 16 for no offset.
std::vector<int> selectTool(int tool) { return {0, 0, tool}; }
// Even button bytes stand for the left button and odd ones for the right. Kind 1 is followed by x,
// 16, y, 16.
std::vector<int> press(int x, int y, bool right = false) { return {right ? 1 : 0, 1, x, 16, y, 16}; }
std::vector<int> drag(int x, int y) { return {0, 3, 1, x, 16, y, 16}; }
std::vector<int> release() { return {0, 5}; }
std::vector<int> pickColour(int index, bool right = false) { return {right ? 1 : 0, 6, index}; }
// The letter is given as its distance from 'A', and the count as one less than itself.
std::vector<int> type(char letter, int count) { return {0, 7, letter - 'A', count - 1}; }
std::vector<int> transform(int item) { return {0, 8, item}; }
// Kind 9 with 0 undoes, and with 1 redoes.
std::vector<int> undo() { return {0, 9, 0}; }
std::vector<int> redo() { return {0, 9, 1}; }

// The input's first byte as each target reads it.
namespace open_picture {
    // Choice values that are not listed here are never written for that target.
    constexpr char bmp = 0, png = 2, jpg = 3, gif = 4, ico = 5;
}
namespace paste {
    constexpr char png = 0, bmp = 1, msBmp = 3, gif = 4, jpeg = 5, webp = 6, held = 7, text = 8;
}
namespace convert_read {
    constexpr char oaf = 0, r8 = 2, txr = 3, png = 4, bmp = 5;
    // The low three bits pick the ending and the rest pick the fit and method. For example,
    // withFit(png, 2, 1) = 4 + 8 * 5 = 44, and withFit(bmp, 1, 0) = 13.
    constexpr char withFit(char ending, int fit, int method)
    {
        return static_cast<char>(ending + 8 * (fit + 3 * method));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // A missing or extra argument exits with status 2, so a usage error is told apart from a
    // failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-corpus FOLDER\n");
        return 2;
    }
    Corpus corpus(QString::fromLocal8Bit(argv[1]));

    QList<QPair<QString, QByteArray>> bitmaps;
    for (int bits : {1, 4, 8})
        bitmaps.append({QStringLiteral("bmp-%1bit").arg(bits), bitmapFile(indexedBitmap(bits))});
    for (int bits : {16, 24, 32})
        bitmaps.append({QStringLiteral("bmp-%1bit").arg(bits), bitmapFile(directBitmap(bits))});
    bitmaps.append({QStringLiteral("bmp-8bit-top-down"), bitmapFile(indexedBitmap(8, true))});
    bitmaps.append({QStringLiteral("bmp-24bit-top-down"), bitmapFile(directBitmap(24, true))});
    bitmaps.append({QStringLiteral("bmp-rle8"), bitmapFile(runLengthBitmap(8))});
    bitmaps.append({QStringLiteral("bmp-rle4"), bitmapFile(runLengthBitmap(4))});
    // Compression 3 tells the reader to take each channel from the masks: here 5 bits of red at
    // the top, 6 of green and 5 of blue.
    BitmapLayout fields565 = directBitmap(16);
    fields565.compression = 3;
    fields565.masks = {0xF800, 0x07E0, 0x001F};
    bitmaps.append({QStringLiteral("bmp-16bit-bitfields-565"), bitmapFile(fields565)});
    BitmapLayout fields32 = directBitmap(32);
    fields32.compression = 3;
    // These masks put red, green and blue in the second, third and fourth bytes of each 32-bit
    // pixel.
    fields32.masks = {0x0000FF00, 0x00FF0000, 0xFF000000};
    bitmaps.append({QStringLiteral("bmp-32bit-bitfields"), bitmapFile(fields32)});
    bitmaps.append({QStringLiteral("bmp-core-header"), coreHeaderBitmap()});
    // The faults once found: values beyond a table of two colours, and
    // bitmaps cut short (Open refuses them; the clipboard once drew them).
    const QByteArray wholeBitmap = bitmapFile(directBitmap(24));
    // Names beginning "fault-" free a seed from the corpus runner's demand that it be taken in.
    bitmaps.append({QStringLiteral("fault-short-colour-table"), shortTableBitmap()});
    // The pixel data is 8 rows of 48 bytes, or 384 bytes. Dropping 100 ends the file a little over
    // two rows short.
    bitmaps.append({QStringLiteral("fault-truncated-24bit"), wholeBitmap.left(wholeBitmap.size() - 100)});
    const QByteArray indexed = bitmapFile(indexedBitmap(8));
    bitmaps.append({QStringLiteral("fault-truncated-8bit"), indexed.left(indexed.size() - 1)});
    // Compressed bitmaps cut inside a row given pixel by pixel and inside a
    // jump: Qt filled the rest from a byte it never read.
    const QByteArray runLength4 = bitmapFile(runLengthBitmap(4));
    // The 4-bit runs are 36 bytes. Keeping 17 stops five bytes into the literal row, and keeping
    // 27 stops after the jump's first offset byte.
    bitmaps.append({QStringLiteral("fault-rle4-cut-in-pixels"), runLength4.left(runLength4.size() - 19)});
    bitmaps.append({QStringLiteral("fault-rle4-cut-in-jump"), runLength4.left(runLength4.size() - 9)});

    QList<QPair<QString, QByteArray>> pictures = pngFiles();
    pictures.append({QStringLiteral("refused-png-claiming-100000x100000"), pngClaiming(100000, 100000)});
    // Found by the paste target: sides whose product overflowed the size check.
    pictures.append({QStringLiteral("fault-png-claiming-greatest-size"), pngClaiming(0xFFFFFFFF, 0xFFFFFFFF)});
    const QByteArray jpeg = encoded(photoLike(24, 16), "jpeg");
    const QByteArray icon = iconFile();

    // A texture whose indices come back as themselves, as an FS-indexed PNG.
    QImage indices = decodeTextureIndices(countingTexture(), Palette());
    const QByteArray fsIndexedPng = encodeIndexedPng(indices);

    // Every bitmap becomes one seed in each of three targets.
    for (const auto& [name, bytes] : bitmaps) {
        corpus.add("open_picture", name, open_picture::bmp, bytes);
        // Bitmaps named "fault-" go to paste under one choice, and the others under a second
        // choice.
        corpus.add("paste", name, name.startsWith(QLatin1String("fault")) ? paste::bmp : paste::msBmp, bytes);
        // A first byte below 6 gives import_snap a fit of choice % 3 and a method of choice / 3 %
        // 2, with framing and placement at their first values. The file size spreads the samples
        // over those six pairings.
        corpus.add("import_snap", name, static_cast<char>(bytes.size() % 6), bytes);
    }
    for (const auto& [name, bytes] : pictures) {
        corpus.add("open_picture", name, open_picture::png, bytes);
        corpus.add("paste", name, paste::png, bytes);
        corpus.add("import_snap", name, static_cast<char>(bytes.size() % 6), bytes);
    }
    // choices[0] is the open_picture byte and choices[1] the paste byte for the same file.
    for (const auto& [name, choices] : QList<QPair<QString, QByteArray>> {
             {QStringLiteral("jpeg"), {QByteArray(1, open_picture::jpg) + char(paste::jpeg)}},
             {QStringLiteral("gif"), {QByteArray(1, open_picture::gif) + char(paste::gif)}},
             {QStringLiteral("ico"), {QByteArray(1, open_picture::ico) + char(paste::webp)}}}) {
        const QByteArray bytes = name == QLatin1String("jpeg") ? jpeg : name == QLatin1String("gif") ? gifFile() : icon;
        corpus.add("open_picture", name, choices[0], bytes);
        corpus.add("paste", name, choices[1], bytes);
        // 4 gives import_snap fit 1 with method 1.
        corpus.add("import_snap", name, 4, bytes);
    }
    // These two seeds give a file under the other format's choice.
    corpus.add("open_picture", QStringLiteral("bmp-named-png"), open_picture::png, wholeBitmap);
    corpus.add("open_picture", QStringLiteral("png-named-bmp"), open_picture::bmp,
        named(pictures, QStringLiteral("png-rgb-8bit")));
    // One seed for each of the six pairings of fit and method.
    for (int choice = 0; choice < 6; ++choice)
        corpus.add(
            "import_snap", QStringLiteral("fs-indexed-png-%1").arg(choice), static_cast<char>(choice), fsIndexedPng);
    // Every mix of red and green, 256 by 256, with blue midway between them.
    QImage gradient(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            gradient.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    // 1 gives fit 1 with method 0.
    corpus.add("import_snap", QStringLiteral("gradient-256"), 1, encoded(gradient, "png"));

    // Pictures handed over inside a program: an indexed picture with no
    // colour table (once a null read inside Qt), one whose values pass its
    // table, a 1-bit one with no table, and premultiplied pixels whose colour
    // exceeds their alpha.
    corpus.add("paste", QStringLiteral("fault-held-tableless-indexed"), paste::held,
        heldPicture(QImage::Format_Indexed8, 16, 4, {}, valueRamp(64)));
    corpus.add("paste", QStringLiteral("held-indexed-short-table"), paste::held,
        heldPicture(QImage::Format_Indexed8, 16, 4, shortTable, valueRamp(64)));
    corpus.add("paste", QStringLiteral("held-mono-tableless"), paste::held,
        heldPicture(QImage::Format_Mono, 16, 4, {}, valueRamp(16)));
    corpus.add("paste", QStringLiteral("held-premultiplied-over-alpha"), paste::held,
        heldPicture(QImage::Format_ARGB32_Premultiplied, 4, 4, {}, QByteArray(64, '\x7f').replace(0, 1, "\x10")));
    corpus.add(
        "paste", QStringLiteral("held-rgb30"), paste::held, heldPicture(QImage::Format_RGB30, 4, 4, {}, valueRamp(64)));
    // Plain text under the text choice.
    corpus.add("paste", QStringLiteral("text"), paste::text, "not a picture");

    const QByteArray counting = countingTexture();
    const QByteArray scenery = sceneryTexture();
    // open_texture reads no choice byte, so its seeds are whole files.
    corpus.addWhole("open_texture", QStringLiteral("texture"), counting);
    corpus.addWhole("open_texture", QStringLiteral("texture-scenery"), scenery);
    // One byte short and one byte over the counting texture's length.
    corpus.addWhole("open_texture", QStringLiteral("refused-texture-65535-bytes"), counting.left(textureBytes - 1));
    corpus.addWhole("open_texture", QStringLiteral("refused-texture-65537-bytes"), counting + '\x05');
    corpus.addWhole("open_texture", QStringLiteral("refused-bitmap"), wholeBitmap);

    // Without withFit, the choice byte is just the ending, which means fit 0 and method 0.
    corpus.add("convert_read", QStringLiteral("texture"), convert_read::oaf, counting);
    corpus.add("convert_read", QStringLiteral("texture-scenery"), convert_read::txr, scenery);
    corpus.add(
        "convert_read", QStringLiteral("refused-texture-65535-bytes"), convert_read::r8, counting.left(textureBytes - 1));
    corpus.add("convert_read", QStringLiteral("fs-indexed-png"), convert_read::png, fsIndexedPng);
    corpus.add("convert_read", QStringLiteral("png-rgba-8bit"), convert_read::withFit(convert_read::png, 2, 1),
        named(pictures, QStringLiteral("png-rgba-8bit")));
    corpus.add("convert_read", QStringLiteral("bmp-rle8"), convert_read::withFit(convert_read::bmp, 1, 0),
        bitmapFile(runLengthBitmap(8)));
    corpus.add("convert_read", QStringLiteral("fault-short-colour-table"),
        convert_read::withFit(convert_read::bmp, 0, 1), shortTableBitmap());
    corpus.add("convert_read", QStringLiteral("jpeg"), convert_read::withFit(convert_read::png, 1, 1), jpeg);
    // 7 + 8 * 1 = 15. Ending 7 is none of those named in convert_read.
    corpus.add("convert_read", QStringLiteral("gif"), convert_read::withFit(7, 1, 0), gifFile());
    // direct_read also takes whole files with no choice byte.
    corpus.addWhole("direct_read", QStringLiteral("fs-indexed-png"), fsIndexedPng);
    corpus.addWhole("direct_read", QStringLiteral("fs-indexed-bitmap"), encodeBitmap(indices));
    corpus.addWhole("direct_read", QStringLiteral("refused-rgb-png"), named(pictures, QStringLiteral("png-rgb-8bit")));
    corpus.addWhole("direct_read", QStringLiteral("canvas-rgb-png"), colourPng({8, PNG_COLOR_TYPE_RGB}, 1, 256, 0));
    corpus.addWhole("direct_read", QStringLiteral("canvas-rgba-png"),
        colourPng({8, PNG_COLOR_TYPE_RGB_ALPHA, false, true}, 2, 256, 0));
    corpus.addWhole("direct_read", QStringLiteral("canvas-rgb-16bit-interlaced-png"),
        colourPng({16, PNG_COLOR_TYPE_RGB, true}, 3, 256, 0));
    corpus.addWhole("direct_read", QStringLiteral("refused-rle8-bitmap"), bitmapFile(runLengthBitmap(8)));
    // Read without its tRNS chunk, the colour then made clear (png_colour_key.h).
    const QByteArray keyed16Bit = colourPng({16, PNG_COLOR_TYPE_RGB, false, false, true}, 5, 32, 0);
    corpus.add("open_picture", QStringLiteral("png-rgb-16bit-keyed"), open_picture::png, keyed16Bit);
    corpus.add("paste", QStringLiteral("png-rgb-16bit-keyed"), paste::png, keyed16Bit);
    corpus.add("convert_read", QStringLiteral("png-rgb-16bit-keyed"), convert_read::withFit(convert_read::png, 0, 0),
        keyed16Bit);
    corpus.add("open_picture", QStringLiteral("gif-frames"), open_picture::gif, gifBytes(21, 7, 3));
    corpus.add("paste", QStringLiteral("gif-frames"), paste::gif, gifBytes(21, 7, 3));
    // Above the size at which Qt's allocation limit, reckoned at 4 bytes a
    // pixel, once refused 16-bit pictures: through every target that reads
    // pictures.
    const QByteArray large16Bit = black16BitPng(2900, 2900, true, 9);
    corpus.add("open_picture", QStringLiteral("png-rgba-16bit-large"), open_picture::png, large16Bit);
    corpus.add("paste", QStringLiteral("png-rgba-16bit-large"), paste::png, large16Bit);
    corpus.add("convert_read", QStringLiteral("png-rgba-16bit-large"),
        convert_read::withFit(convert_read::png, 0, 0), large16Bit);

    const QByteArray whole = recoveryFile(false);
    const QByteArray withBackground = recoveryFile(true);
    QByteArray newer = whole;
    // The byte at offset 7 becomes 3. Since the seed's name starts "refused-", the runner does not
    // require it to be taken in.
    newer[7] = 3;
    QByteArray seeThrough = whole;
    // This zeroes one byte in every four, going back from nine bytes before the end: at = size -
    // 9, size - 13, and so on while above size - 262152. That is 65,536 bytes in all.
    for (qsizetype at = seeThrough.size() - 8 - 1; at > seeThrough.size() - 8 - 4 * 256 * 256; at -= 4)
        seeThrough[at] = 0;
    corpus.addWhole("recovery", QStringLiteral("whole"), whole);
    corpus.addWhole("recovery", QStringLiteral("with-background"), withBackground);
    // This cuts 1000 bytes off the end of the file that has a background. Its name does not mark
    // it refused.
    corpus.addWhole("recovery", QStringLiteral("background-cut"), withBackground.chopped(1000));
    corpus.addWhole("recovery", QStringLiteral("canvas-see-through"), seeThrough);
    corpus.addWhole("recovery", QStringLiteral("refused-cut"), whole.left(1000));
    corpus.addWhole("recovery", QStringLiteral("refused-newer-version"), newer);
    // A texture offered as a recovery file.
    corpus.addWhole("recovery", QStringLiteral("refused-not-recovery"), counting);

    corpus.addWhole("tool_sequence", QStringLiteral("stroke"),
        toolSequence({selectTool(0), press(10, 10), drag(50, 60), drag(200, 30), release(), undo(), redo()}));
    corpus.addWhole("tool_sequence", QStringLiteral("shapes"),
        toolSequence({selectTool(1), press(10, 10), release(), press(200, 100), release(), selectTool(3),
            pickColour(17), press(128, 128), release(), press(160, 128), release(), selectTool(5),
            press(30, 200, true), release(), press(90, 250, true), release(), undo(), undo(), redo()}));
    corpus.addWhole("tool_sequence", QStringLiteral("text-gradient-change-transform"),
        toolSequence({selectTool(6), press(20, 20), release(), type('H', 3), press(40, 40), release(), selectTool(7),
            press(0, 0), release(), press(255, 255), release(), selectTool(8), pickColour(90), press(5, 5),
            release(), transform(0), transform(5), undo(), selectTool(0), press(3, 3), undo(), redo()}));
    // Every seed is attempted, and a single failed write is enough to make the exit status 1.
    return corpus.ok() ? 0 : 1;
}
