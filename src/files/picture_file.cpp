#include "files/picture_file.h"

#include "core/fs_png.h"
#include "core/palette.h"
#include "core/texture_geometry.h"
#include "files/bitmap_file.h"
#include "files/file_access.h"
#include "files/gif_first_frame.h"
#include "files/png_colour_key.h"

#include <QBuffer>
#include <QIODevice>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {

// The allocation limit for a picture of the largest size, at the bytes a
// pixel Qt decodes it to: 4 for most, 8 for 16 bits a channel.
int allocationLimitMegabytes(int decodedFormat)
{
    int bytesPerPixel = 4;
    if (decodedFormat > QImage::Format_Invalid && decodedFormat < QImage::NImageFormats) {
        const auto format = static_cast<QImage::Format>(decodedFormat);
        bytesPerPixel = std::max(bytesPerPixel, QImage::toPixelFormat(format).bitsPerPixel() / 8);
    }
    return static_cast<int>(maxPicturePixels * bytesPerPixel / (1024 * 1024));
}

// The format a reader will decode to, as a number, asked only of the kinds
// that can hold more than 8 bits a channel and say so in their header. Qt's
// JPEG reader leaves the value unset for some damaged pictures (valgrind
// sees the read), and its pictures are 8 bits a channel anyway; any other
// value that is no format at all must not be held as one either.
int decodedFormatOf(QImageReader& reader)
{
    static const QList<QByteArray> deepKinds {"png", "ppm", "pgm", "tif", "tiff"};
    if (!deepKinds.contains(reader.format()))
        return QImage::Format_Invalid;
    return static_cast<int>(reader.imageFormat());
}

// The bytes of a picture as a device that notes whether a reader asked for
// more after the last of them. Some of Qt's readers (JPEG, GIF, XBM) make up
// the rest of a picture that stops early instead of failing; this is how it
// shows. It is not a QBuffer on purpose: Qt's JPEG reader takes a QBuffer's
// bytes directly, without asking the device.
// With a progress record, each request notes how far the decoder has come,
// and a request after `stop` gets nothing, as at the end of the bytes.
class PictureBytes : public QIODevice {
public:
    explicit PictureBytes(const QByteArray& bytes, ReadProgress* progress = nullptr)
        : m_bytes(bytes)
        , m_progress(progress)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override { return m_bytes.size(); }
    bool ranOut() const { return m_ranOut; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_progress) {
            if (m_progress->stop.load(std::memory_order_relaxed))
                return 0;
            m_progress->percent.store(static_cast<int>(pos() * 100 / std::max<qint64>(1, m_bytes.size())),
                                      std::memory_order_relaxed);
        }
        const qint64 count = std::min(maxSize, m_bytes.size() - pos());
        if (count <= 0) {
            m_ranOut = maxSize > 0;
            return 0;
        }
        std::memcpy(data, m_bytes.constData() + pos(), static_cast<std::size_t>(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    ReadProgress* m_progress;
    bool m_ranOut = false;
};

struct Dimensions {
    qint64 width = -1;
    qint64 height = -1;

    bool known() const { return width >= 0 && height >= 0; }
    bool empty() const { return width == 0 || height == 0; }
    // Each side first: the product of two sides a header makes up (up to
    // 2^32 - 1 each) overflows.
    bool tooLarge() const
    {
        return width > maxPicturePixels || height > maxPicturePixels || width * height > maxPicturePixels;
    }
};

PictureRead refused(int error, const QString& reason)
{
    return {{}, error, reason};
}

PictureRead refusedAsTooLarge(Dimensions size)
{
    return refused(EFBIG, QStringLiteral("too large: %1 x %2").arg(size.width).arg(size.height));
}

// The size a picture's header claims. A PNG's is read here: Qt's PNG reader
// tells it only once it has found the pixel data, which a file that is
// nothing but a huge header does not have.
Dimensions declaredSize(const QByteArray& bytes, QImageReader& reader)
{
    static const QByteArray pngStart("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.startsWith(pngStart) && bytes.size() >= 24)
        return {qFromBigEndian<quint32>(bytes.constData() + 16), qFromBigEndian<quint32>(bytes.constData() + 20)};
    const QSize size = reader.size();
    return size.isValid() ? Dimensions {size.width(), size.height()} : Dimensions {};
}

PictureRead decodedBitmap(const QByteArray& bytes)
{
    const PictureRead bitmap = decodeBitmap(bytes);
    switch (bitmap.error) {
    case 0:
        return {bitmap.image, 0, {}};
    case EFBIG:
        return refused(EFBIG, QStringLiteral("too large"));
    case endOfFileError:
        return refused(endOfFileError, QStringLiteral("truncated"));
    default:
        return refused(bitmap.error, QStringLiteral("not a picture Qt can read"));
    }
}

PictureRead decodeReporting(const QByteArray& bytes, ReadProgress* progress, bool toFit)
{
    if (bytes.isEmpty())
        return refused(EINVAL, QStringLiteral("empty picture"));
    if (bytes.size() > maxPictureFileBytes)
        return refused(EFBIG, QStringLiteral("too large"));
    if (bytes.startsWith("BM"))
        return decodedBitmap(bytes);

    PictureBytes probed(bytes);
    QImageReader probe(&probed);
    probe.setAllocationLimit(allocationLimitMegabytes(QImage::Format_Invalid));
    if (!probe.canRead())
        return refused(EINVAL, QStringLiteral("not a picture Qt can read"));
    const Dimensions declared = declaredSize(bytes, probe);
    if (declared.known() && declared.empty())
        return refused(EINVAL, QStringLiteral("empty picture"));
    // Qt's JPEG reader hands a scaled size to libjpeg, which decodes at 1/2,
    // 1/4 or 1/8 in its inverse DCT; asked for exactly that fraction of both
    // sides, it scales nothing further. The size is the file's own, before a
    // camera's orientation turns the picture, which a reduction that divides
    // both sides keeps exact either way. A JPEG's sides are below 65,536.
    const bool reducible = toFit && probe.format() == "jpeg" && declared.known() && declared.width < 65536
        && declared.height < 65536;
    const int reduction = reducible
        ? fitReduction(QSize(static_cast<int>(declared.width), static_cast<int>(declared.height)))
        : 1;
    // What is decoded must fit: a photo too large to read whole is read
    // reduced, to be fitted.
    if (Dimensions {declared.width / reduction, declared.height / reduction}.tooLarge())
        return refusedAsTooLarge(declared);
    if (probe.format() == "gif" && gifFillsFromUnreadColours(bytes))
        return refused(EINVAL, QStringLiteral("a GIF whose first frame has colours of its own and leaves part of the "
                                              "picture uncovered, which Qt's reader cannot show"));

    QByteArray readable = bytes;
    const std::optional<PngColourKey> colourKey = takeDeepRgbColourKey(readable);
    // The picture is read afresh: asking for its size may read to the end on
    // its own (Qt's GIF reader counts its frames that way), and only running
    // out while decoding means the picture is cut short.
    PictureBytes device(readable, progress);
    QImageReader reader(&device, probe.format());
    reader.setAllocationLimit(allocationLimitMegabytes(decodedFormatOf(probe)));
    if (reduction > 1)
        reader.setScaledSize(QSize(static_cast<int>(declared.width) / reduction,
                                   static_cast<int>(declared.height) / reduction));
    // A photo taken with the camera on its side is meant to be seen upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (progress && progress->stop)
        return refused(ECANCELED, QStringLiteral("cancelled"));
    if (device.ranOut())
        return refused(endOfFileError, QStringLiteral("truncated"));
    if (image.isNull())
        return refused(EINVAL, reader.errorString());
    if (colourKey)
        clearColourKey(image, *colourKey);
    // Some formats tell their size only by decoding.
    const Dimensions decoded {image.width(), image.height()};
    if (decoded.tooLarge())
        return refusedAsTooLarge(decoded);
    return {image, 0, {}, reduction};
}

PictureRead readReporting(const QString& path, ReadProgress* progress, bool toFit)
{
    const FileBytes file = readFileHead(path, maxPictureFileBytes + 1);
    if (file.error != 0)
        return refused(file.error, qt_error_string(file.error));
    return decodeReporting(file.bytes, progress, toFit);
}

} // namespace

PictureRead decodePicture(const QByteArray& bytes)
{
    return decodeReporting(bytes, nullptr, false);
}

PictureRead readPicture(const QString& path)
{
    return readReporting(path, nullptr, false);
}

PictureRead readPictureReporting(const QString& path, ReadProgress& progress)
{
    return readReporting(path, &progress, false);
}

PictureRead readPictureToFit(const QString& path)
{
    return readReporting(path, nullptr, true);
}

PictureRead readPictureToFitReporting(const QString& path, ReadProgress& progress)
{
    return readReporting(path, &progress, true);
}

int fitReduction(QSize size)
{
    // Fitting averages (smooth) or picks (nearest) decoded pixels into canvas
    // pixels. With the shorter side at least twice the canvas's, each canvas
    // pixel still averages at least 2 x 2 decoded pixels, each of them
    // libjpeg's own average of its block, so the fitted picture stays close to
    // the one fitted from the whole: one decoded pixel per canvas pixel would
    // take the last averaging from Qt's box filter and leave it to the DCT's
    // softer one (README, Converting from the shell, for the figures). Only a
    // reduction that divides both sides is taken, so the decoded picture is
    // exactly that fraction of the whole and no edge is cut or stretched;
    // cameras' pictures have sides in multiples of 8 or 16.
    constexpr int shortestSide = 2 * canvasSize;
    int reduction = 1;
    for (const int next : {2, 4, 8}) {
        if (size.width() % next != 0 || size.height() % next != 0
            || std::min(size.width(), size.height()) / next < shortestSide)
            break;
        reduction = next;
    }
    return reduction;
}

QByteArray encodeIndexedPng(const QImage& indexed8FsPalette)
{
    if (indexed8FsPalette.format() != QImage::Format_Indexed8 || indexed8FsPalette.isNull())
        return {};
    const int width = indexed8FsPalette.width();
    for (int y = 0; y < indexed8FsPalette.height(); ++y) {
        const uchar* in = indexed8FsPalette.constScanLine(y);
        if (std::any_of(in, in + width, [](uchar index) { return index >= paletteSize; }))
            return {};
    }
    // The table is written afresh, which keeps another program's idea of it
    // out of the file, and so is the resolution (96 dots per inch), so the
    // file is the same whichever program wrote it: the editor, or the
    // converter with no screen at all, with Qt or without.
    const std::vector<unsigned char> bytes = encodeFsIndexedPng(indexed8FsPalette.constBits(), width,
                                                                indexed8FsPalette.height(),
                                                                indexed8FsPalette.bytesPerLine());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QByteArray encodePicture(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        return {};
    return bytes;
}
