#include "convert_fixture.h"
#include "core/palette.h"
#include "core/palette_snap.h"
#include "core/texture_codec.h"
#include "image_magick.h"
#include "texture_samples.h"

#include <QImage>
#include <QRect>
#include <array>

namespace {

// Every index 0 to 127, each at least once, the six repeated greys (122 to
// 127) and their lower twins included.
QString hexColour(Colour colour) { return QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0')); }

QString note(qint64 kept, qint64 changed, qint64 outside)
{
    const auto grouped = [](qint64 number) { return QLocale(QLocale::English).toString(number); };
    return QStringLiteral(
        "pelmora-convert: edited.png: %1 pixels kept their index from plane.oaf, %2 changed (%3 of "
        "them from outside the FS palette)\n")
        .arg(grouped(kept), grouped(changed), grouped(outside));
}

// The three-way merge: a texture exported by the converter, edited by
// another program (ImageMagick draws a rectangle and writes the picture
// with a colour table of its own, or none) and brought back with --base.
// Every pixel whose colour the other program left alone keeps its byte, the
// repeated greys included; the rectangle has its colour's index, except
// where the texture already showed that colour; and the line counts both.
TEST_F(ConvertTest, BaseKeepsEveryIndexWhoseColourIsUnchanged)
{
    const std::optional<QString> magick = imageMagick(QStringLiteral("convert"));
    if (!magick)
        GTEST_SKIP() << "ImageMagick is not installed";
    const QByteArray texture = everyIndexTexture(1);
    write(QStringLiteral("plane.oaf"), texture);
    ASSERT_EQ(convert({"plane.oaf", "-o", "plane.png"}).status, 0);
    const QImage original = decodeTextureIndices(texture, fsPalette());

    ASSERT_TRUE(reversedDistinctPalette().save(path(QStringLiteral("reordered.png"))));
    const QString remap = path(QStringLiteral("reordered.png"));

    constexpr int red = 40; // no other entry has its colour
    constexpr int grey = 10; // 122 has its colour
    const Colour outsidePalette = 0x123456;
    struct Edit {
        const char* what;
        Colour drawn;
        QRect rectangle;
        QStringList steps; // ImageMagick's, after the drawing
        bool dither = false;
        bool lossless = true; // whether only the rectangle's colours change
    };
    const Edit edits[] {
        {"remapped to a reordered, shorter table", fsPalette().colour(red), {10, 20, 51, 31},
            {"+dither", "-remap", remap}},
        {"the same, dithered back", fsPalette().colour(red), {200, 3, 40, 90}, {"+dither", "-remap", remap},
            true},
        {"a repeated grey drawn", fsPalette().colour(grey), {0, 100, 256, 40}, {"+dither", "-remap", remap}},
        {"a colour outside the palette, as an RGB PNG", outsidePalette, {128, 128, 64, 64},
            {"-type", "TrueColor"}},
        {"requantised by -colors, which moves some colours", fsPalette().colour(red), {5, 5, 20, 20},
            {"-colors", "256"}, false, false},
    };
    for (const Edit& edit : edits) {
        const QRect& r = edit.rectangle;
        const QString draw = QStringLiteral("rectangle %1,%2 %3,%4")
                                 .arg(r.left())
                                 .arg(r.top())
                                 .arg(r.right())
                                 .arg(r.bottom());
        const QString edited = path(QStringLiteral("edited.png"));
        const QString said = run(*magick,
            QStringList {path(QStringLiteral("plane.png")), "+antialias", "-fill", hexColour(edit.drawn),
                "-draw", draw}
                + edit.steps + QStringList {QStringLiteral("PNG:") + edited});
        ASSERT_EQ(said, QString()) << edit.what;
        const QImage editedColours = QImage(edited).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(editedColours.size(), QSize(canvasSize, canvasSize)) << edit.what;

        QStringList arguments {"--force", "--base", "plane.oaf", "edited.png", "-o", "back.oaf"};
        if (edit.dither)
            arguments << QStringLiteral("--dither");
        const ConvertRun back = convert(arguments);
        ASSERT_EQ(back.status, 0) << edit.what << ": " << back.err.toStdString();
        const QImage merged = decodeTextureIndices(read(QStringLiteral("back.oaf")), fsPalette());

        qint64 kept = 0;
        qint64 outside = 0;
        int wrong = 0;
        for (int y = 0; y < canvasSize; ++y) {
            for (int x = 0; x < canvasSize; ++x) {
                const int was = original.pixelIndex(x, y);
                const Colour now = fromRgb(editedColours.pixel(x, y));
                const bool inside = r.contains(x, y);
                if (edit.lossless) {
                    ASSERT_EQ(now, inside ? edit.drawn : fsPalette().colour(was))
                        << edit.what << " at " << x << "," << y;
                }
                const bool unchanged = now == fsPalette().colour(was);
                kept += unchanged;
                outside += !unchanged && !fsPalette().findIndex(now);
                const int expected = unchanged ? was : nearestPaletteIndex(fsPalette(), now);
                wrong += merged.pixelIndex(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << edit.what;
        EXPECT_EQ(back.err, note(kept, textureBytes - kept, outside)) << edit.what;
        if (edit.lossless) {
            // Most of the rectangle changed colour, and nothing else did.
            EXPECT_LT(kept, textureBytes - r.width() * r.height() / 2) << edit.what;
            EXPECT_EQ(outside, edit.drawn == outsidePalette ? textureBytes - kept : 0) << edit.what;
        }
    }
}

// A texture saved by an editor that kept only the lower index of each
// repeated grey gets its indices back from the texture it was made from,
// in a batch as for one file, over the base itself where asked.
TEST_F(ConvertTest, BaseGivesATextureItsRepeatedGreysBack)
{
    const QByteArray texture = everyIndexTexture(2);
    QByteArray lowered = texture;
    for (char& byte : lowered) {
        if (byte >= 122)
            byte = static_cast<char>(
                std::array {10, 15, 18, 21, 24, 28}[static_cast<std::size_t>(byte - 122)]);
    }
    lowered[5000] = 3; // and one pixel painted
    write(QStringLiteral("plane.oaf"), texture);
    write(QStringLiteral("saved.oaf"), lowered);
    write(QStringLiteral("also.paf"), lowered);
    QDir(folder.path()).mkdir(QStringLiteral("out"));

    const ConvertRun batch
        = convert({"--base", "plane.oaf", "--to", "r8", "--out-dir", "out", "saved.oaf", "also.paf"});
    ASSERT_EQ(batch.status, 0) << batch.err.toStdString();
    QByteArray expected = texture;
    expected[5000] = 3;
    EXPECT_EQ(read(QStringLiteral("out/saved.r8")), expected);
    EXPECT_EQ(read(QStringLiteral("out/also.r8")), expected);
    const QString counts
        = QStringLiteral("65,535 pixels kept their index from plane.oaf, 1 changed (0 of them from "
                         "outside the FS palette)\n");
    EXPECT_EQ(batch.err, "pelmora-convert: saved.oaf: " + counts + "pelmora-convert: also.paf: " + counts);

    const ConvertRun over
        = convert({"--quiet", "--force", "--base", "plane.oaf", "saved.oaf", "-o", "plane.oaf"});
    EXPECT_EQ(over.status, 0) << over.err.toStdString();
    EXPECT_EQ(over.out + over.err, QString());
    EXPECT_EQ(read(QStringLiteral("plane.oaf")), expected);
}

// Scenery bytes of a base read as white, as everywhere: a white pixel there
// is kept as white (31), never as the scenery byte, and the base's line
// counts them once for the whole run.
TEST_F(ConvertTest, SceneryBytesOfABaseReadAsWhite)
{
    QByteArray texture = everyIndexTexture(3);
    texture[0] = char(200);
    texture[1] = char(128);
    write(QStringLiteral("plane.oaf"), texture);
    QImage picture = decodeTextureIndices(texture, fsPalette()).convertToFormat(QImage::Format_RGB32);
    const QPoint painted = filePositionToCanvas(0, 1);
    picture.setPixel(painted, toRgb(fsPalette().colour(3)));
    ASSERT_TRUE(picture.save(path(QStringLiteral("edited.png"))));

    const ConvertRun run = convert({"--base", "plane.oaf", "edited.png", "-o", "back.oaf"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QByteArray expected = texture;
    expected[0] = char(whiteIndex);
    expected[1] = 3;
    EXPECT_EQ(read(QStringLiteral("back.oaf")), expected);
    EXPECT_EQ(run.err,
        "pelmora-convert: plane.oaf: 2 bytes use colours from the FS scenery palette, which cannot be "
        "displayed normally; set to white\n"
            + note(textureBytes - 1, 1, 0));
}

} // namespace
