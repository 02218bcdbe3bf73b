#include "convert_fixture.h"
#include "core/canvas_picture.h"
#include "core/palette.h"
#include "core/texture_codec.h"
#include "files/picture_file.h"
#include "image_magick.h"
#include "picture_fixtures.h"

#include <QRandomGenerator>

namespace {

// Every index 0 to 127 in random order, the six that repeat earlier greys
// (122 to 127) included.
QByteArray randomIndices(quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(textureBytes, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(paletteSize));
    return bytes;
}

// A folder of textures to pictures and back with two commands, as the README
// shows it, through each picture format: every byte comes back.
TEST_F(ConvertTest, TexturesGoToPicturesAndBackByteForByte)
{
    const QStringList names {QStringLiteral("plane.oaf"), QStringLiteral("plane.PAF"), QStringLiteral("wing.r8"),
                             QStringLiteral("tail.txr")};
    for (int i = 0; i < names.size(); ++i)
        write(names[i], randomIndices(static_cast<quint32>(i + 1)));
    for (const QString& format : {QStringLiteral("png"), QStringLiteral("bmp")}) {
        QDir(folder.path()).mkpath(format + QStringLiteral("/back"));
        const ConvertRun out = convert(QStringList {"--to", format, "--out-dir", format} + names);
        ASSERT_EQ(out.status, 0) << out.err.toStdString();
        EXPECT_EQ(out.out, "4 files converted\n");
        QStringList pictures;
        for (const QString& name : names)
            pictures << format + QLatin1Char('/') + name + QLatin1Char('.') + format;
        const ConvertRun back
            = convert(QStringList {"--to", "texture", "--out-dir", format + QStringLiteral("/back")} + pictures);
        ASSERT_EQ(back.status, 0) << back.err.toStdString();
        EXPECT_EQ(back.err, QString());
        for (const QString& name : names)
            EXPECT_EQ(read(format + QStringLiteral("/back/") + name), read(name)) << (format + name).toStdString();
    }
}

// Outputs of --to are named after their inputs: a texture keeps its whole
// name, a picture loses its own ending, and af and texture give back the
// texture ending a picture's name carries.
TEST_F(ConvertTest, OutputsAreNamedAfterTheirInputs)
{
    const QByteArray png = encodeIndexedPng(decodeTextureIndices(randomIndices(5), Palette()));
    struct Naming {
        const char* input;
        const char* to;
        const char* output;
    };
    const Naming namings[] {
        {"plane.oaf", "png", "plane.oaf.png"},     {"plane.PAF", "bmp", "plane.PAF.bmp"},
        {"plane.oaf.png", "af", "plane.oaf"},      {"wing.r8.PNG", "texture", "wing.r8"},
        {"wing.r8.png", "txr", "wing.txr"},        {"logo.png", "OAF", "logo.oaf"},
        {"plane.oaf.png", "bmp", "plane.oaf.bmp"},
    };
    int row = 0;
    for (const Naming& naming : namings) {
        const QString name = QString::fromUtf8(naming.input);
        write(name, name.endsWith(QStringLiteral("png"), Qt::CaseInsensitive) ? png : randomIndices(6));
        const QString outDir = QStringLiteral("out%1").arg(row++);
        QDir(folder.path()).mkdir(outDir);
        const ConvertRun run = convert({"--to", naming.to, "--out-dir", outDir, name});
        EXPECT_EQ(run.status, 0) << naming.input << " " << run.err.toStdString();
        EXPECT_EQ(QDir(path(outDir)).entryList(QDir::Files), QStringList(QString::fromUtf8(naming.output)))
            << naming.input << " --to " << naming.to;
    }
}

// The PNG is the editor's indexed PNG, and another program reads it as an
// 8-bit palette picture whose table is the FS palette.
TEST_F(ConvertTest, APngFromATextureIsAnIndexedPngInTheFsPalette)
{
    const QByteArray texture = randomIndices(7);
    write(QStringLiteral("plane.oaf"), texture);
    ASSERT_EQ(convert({"plane.oaf", "-o", "plane.png"}).status, 0);
    EXPECT_EQ(read(QStringLiteral("plane.png")), encodeIndexedPng(decodeTextureIndices(texture, Palette())));

    const std::optional<QString> identify = imageMagick(QStringLiteral("identify"));
    if (!identify)
        GTEST_SKIP() << "ImageMagick is not installed";
    const QString description = run(*identify, {QStringLiteral("-verbose"), path(QStringLiteral("plane.png"))});
    EXPECT_EQ(missingFromFsPalettePng(description), QStringList()) << description.toStdString();
}

// A picture in colours becomes the texture the editor makes of it, by each
// way of fitting and snapping, and the file's line says how many pixels had
// colours the palette lacks.
TEST_F(ConvertTest, APictureBecomesTheTextureTheEditorMakesOfIt)
{
    const QImage photo = photoLike(300, 200);
    write(QStringLiteral("photo.png"), encoded(photo, "png"));
    const Palette palette;
    struct Way {
        const char* fit;
        Fit expectedFit;
        bool dither;
    };
    for (const Way way :
         {Way {"smooth", Fit::Smooth, false}, Way {"nearest", Fit::Nearest, true}, Way {"none", Fit::None, false}}) {
        QStringList arguments {"--force", "--fit", way.fit, "photo.png", "-o", "photo.oaf"};
        if (way.dither)
            arguments << QStringLiteral("--dither");
        const ConvertRun run = convert(arguments);
        ASSERT_EQ(run.status, 0) << way.fit;
        const SnapMethod method = way.dither ? SnapMethod::Dither : SnapMethod::Nearest;
        EXPECT_EQ(read(QStringLiteral("photo.oaf")),
                  encodeTextureIndices(canvasPicture(photo, palette, way.expectedFit, method)))
            << way.fit;
        const QString how = way.dither ? "dithered with palette colours" : "snapped to the nearest palette colours";
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("pelmora-convert: photo.png: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral(" pixels had colours from outside the FS palette; ") + how + '\n'))
            << run.err.toStdString();
    }
}

// A large JPEG is fitted from its reduced decode, as Import fits it, and
// placed at its own size from the whole of it.
TEST_F(ConvertTest, ALargeJpegIsFittedFromAReducedDecode)
{
    const QString jpeg = path(write(QStringLiteral("photo.jpg"), encoded(photoLike(1024, 1536, 4), "jpeg")));
    const PictureRead reduced = readPictureToFit(jpeg);
    const PictureRead whole = readPicture(jpeg);
    ASSERT_EQ(reduced.reduction, 2);
    const Palette palette;
    const struct {
        const char* fit;
        Fit expectedFit;
        const QImage& from;
    } ways[] = {{"smooth", Fit::Smooth, reduced.image}, {"nearest", Fit::Nearest, reduced.image},
                {"none", Fit::None, whole.image}};
    for (const auto& way : ways) {
        const ConvertRun run = convert({"--force", "--dither", "--fit", way.fit, "photo.jpg", "-o", "photo.oaf"});
        ASSERT_EQ(run.status, 0) << way.fit << ": " << run.err.toStdString();
        EXPECT_EQ(read(QStringLiteral("photo.oaf")),
                  encodeTextureIndices(canvasPicture(way.from, palette, way.expectedFit, SnapMethod::Dither)))
            << way.fit;
    }
}

// Reading a picture of a format Qt keeps in a plugin (JPEG) needs the plugins
// that a run of textures alone leaves unloaded.
TEST_F(ConvertTest, APictureInAPluginFormatConverts)
{
    write(QStringLiteral("photo.jpg"), encoded(photoLike(64, 48), "jpg"));
    write(QStringLiteral("plane.oaf"), randomIndices(3));
    const ConvertRun run = convert({"--quiet", "--to", "png", "photo.jpg", "plane.oaf"});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("photo.png"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("plane.oaf.png"))));
}

// Scenery bytes read as white, as in the editor, and the file's line counts
// them; --quiet keeps the notes and the summary back but never a failure.
TEST_F(ConvertTest, SceneryBytesBecomeWhiteAndAreCounted)
{
    QByteArray texture = randomIndices(9);
    texture[0] = char(128);
    texture[1000] = char(255);
    write(QStringLiteral("scenery.oaf"), texture);

    const ConvertRun run = convert({"scenery.oaf", "-o", "scenery.r8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err,
              "pelmora-convert: scenery.oaf: 2 bytes use colours from the FS scenery palette, which "
              "cannot be displayed normally; set to white\n");
    EXPECT_EQ(run.out, "1 file converted\n");
    QByteArray expected = texture;
    expected[0] = expected[1000] = char(whiteIndex);
    EXPECT_EQ(read(QStringLiteral("scenery.r8")), expected);

    const ConvertRun quiet = convert({"--quiet", "scenery.oaf", "gone.oaf", "--to", "txr"});
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.err, "pelmora-convert: gone.oaf: " + qt_error_string(ENOENT) + '\n');
    EXPECT_EQ(quiet.out, QString());
}

TEST_F(ConvertTest, AThumbnailIsAPngOfAtMostTheSizeAsked)
{
    write(QStringLiteral("plane.oaf"), randomIndices(11));
    write(QStringLiteral("old.png"), "a thumbnail from before");
    struct Size {
        const char* asked;
        int made;
    };
    for (const Size size : {Size {"128", 128}, Size {"256", 256}, Size {"1024", 256}}) {
        const ConvertRun run = convert({"--thumbnail", size.asked, "plane.oaf", "old.png"});
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.out + run.err, QString()) << size.asked;
        const PictureRead thumbnail = readPicture(path(QStringLiteral("old.png")));
        EXPECT_EQ(thumbnail.image.size(), QSize(size.made, size.made)) << size.asked;
    }
    // A file manager hands over whatever file has the texture's name; one
    // that is no texture gets no thumbnail, and the status says so.
    write(QStringLiteral("notes.oaf"), "not a texture");
    const ConvertRun wrong = convert({"--thumbnail", "128", "notes.oaf", "notes.png"});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("notes.png"))));
    EXPECT_EQ(convert({"--thumbnail", "0", "plane.oaf", "zero.png"}).status, 2);
}

// The converter runs with no display at all (every run here has neither
// DISPLAY nor QT_QPA_PLATFORM), here through the Qt converter.
TEST_F(ConvertTest, RunsWithoutADisplay)
{
    const ConvertRun version = convert({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("pelmora-convert %1\n").arg(QStringLiteral(PELMORA_VERSION)));
}

} // namespace
