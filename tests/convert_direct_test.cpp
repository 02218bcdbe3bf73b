// pelmora-convert's direct path: the runs it does without Qt write what the
// Qt converter writes, byte for byte, and say what it says; every other run
// reaches the Qt converter.

#include "convert/direct/command_line.h"
#include "convert/direct/names.h"
#include "convert/file_kinds.h"
#include "colour_png.h"
#include "convert_fixture.h"
#include "core/texture_codec.h"
#include "files/bitmap_file.h"
#include "files/picture_file.h"
#include "image_magick.h"
#include "picture_fixtures.h"
#include "texture_samples.h"

#include <QRandomGenerator>

namespace {

class ConvertDirectTest : public ConvertTest {
protected:
    // Runs `program` (a path) in the folder `where`, under the folder.
    ConvertRun runIn(const QString& program, const QString& where, const QStringList& arguments) const
    {
        QProcess process;
        process.setWorkingDirectory(path(where));
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
    }

    // The same inputs in two folders, for two programs to convert.
    void writeInBoth(const QString& name, const QByteArray& bytes) const
    {
        write(QStringLiteral("direct/") + name, bytes);
        write(QStringLiteral("qt/") + name, bytes);
    }

    void SetUp() override
    {
        ConvertTest::SetUp();
        QDir(folder.path()).mkpath(QStringLiteral("direct/out"));
        QDir(folder.path()).mkpath(QStringLiteral("qt/out"));
        // pelmora-convert alone, where it cannot find the Qt converter: what
        // it converts there, it converts without Qt.
        QDir(folder.path()).mkdir(QStringLiteral("alone"));
        alone = path(QStringLiteral("alone/pelmora-convert"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELMORA_CONVERT), alone));
    }

    QString alone;
};

// A table of the runs the direct path does, each run by pelmora-convert with
// no Qt converter to hand over to and by the Qt converter: the files, the
// lines and the exit status are the same.
TEST_F(ConvertDirectTest, TexturesAndPicturesInTheFsPaletteConvertWithoutQtAsWithIt)
{
    const QByteArray scenery = randomByteTexture(1);
    writeInBoth(QStringLiteral("scenery.oaf"), scenery);
    writeInBoth(QStringLiteral("plain.PAF"),
        encodeTextureIndices(decodeTextureIndices(randomByteTexture(2), Palette())));
    const QImage indices = decodeTextureIndices(randomByteTexture(3), Palette());
    writeInBoth(QStringLiteral("fs.png"), encodeIndexedPng(indices));
    writeInBoth(QStringLiteral("fs.bmp"), encodeBitmap(indices));
    writeInBoth(QStringLiteral("old.png"), "a thumbnail from before");
    // Canvas-sized colour PNGs, snapped alike.
    writeInBoth(QStringLiteral("photo.png"), encoded(photoLike(256, 256), "png"));
    writeInBoth(QStringLiteral("clear.png"), colourPng({8, PNG_COLOR_TYPE_RGB_ALPHA}, 1));
    writeInBoth(QStringLiteral("deep.png"), colourPng({16, PNG_COLOR_TYPE_RGB}, 2));
    writeInBoth(QStringLiteral("interlaced.png"), colourPng({16, PNG_COLOR_TYPE_RGB, true, true}, 3));
    writeInBoth(QStringLiteral("gamma.png"), colourPng({8, PNG_COLOR_TYPE_RGB_ALPHA, true, true}, 4));

    const QList<QStringList> runs {
        {"scenery.oaf", "-o", "out/scenery.png"},
        {"scenery.oaf", "-o", "out/scenery.bmp"},
        {"scenery.oaf", "--output=out/scenery.r8"},
        {"fs.png", "-o", "out/fs.txr"},
        {"fs.bmp", "-o", "out/fs-from-bmp.oaf"},
        {"fs.png", "-o", "out/fs.bmp"},
        {"--force", "--fit", "nearest", "--dither", "fs.bmp", "-o", "out/fs.bmp"},
        {"-q", "--to", "PNG", "--out-dir", "out", "scenery.oaf", "plain.PAF"},
        {"--to=texture", "--out-dir=out", "out/scenery.oaf.png", "--", "out/plain.PAF.png"},
        {"--to", "r8", "--out-dir", "out", "fs.bmp"},
        {"--force", "--to", "af", "out/scenery.oaf.png"},
        {"--thumbnail", "128", "scenery.oaf", "out/thumb-128.png"},
        {"--thumbnail", "37", "plain.PAF", "out/thumb-37.png"},
        {"--thumbnail", "1000", "scenery.oaf", "old.png"},
        {"photo.png", "-o", "out/photo.oaf"},
        {"--dither", "--fit", "none", "photo.png", "-o", "out/photo-dither.png"},
        {"--dither", "clear.png", "-o", "out/clear.oaf"},
        {"clear.png", "-o", "out/clear.bmp"},
        {"--dither", "--to", "oaf", "--out-dir", "out", "deep.png", "interlaced.png", "gamma.png"},
        {"--to", "r8", "--out-dir", "out", "deep.png", "interlaced.png", "gamma.png"},
    };
    for (const QStringList& arguments : runs) {
        const ConvertRun direct = runIn(alone, QStringLiteral("direct"), arguments);
        const ConvertRun qt = runIn(QStringLiteral(PELMORA_CONVERT_QT), QStringLiteral("qt"), arguments);
        const std::string run = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(direct.status, 0) << run << ": " << direct.err.toStdString();
        EXPECT_EQ(direct.status, qt.status) << run;
        EXPECT_EQ(direct.out, qt.out) << run;
        EXPECT_EQ(direct.err, qt.err) << run;
    }
    QStringList files = QDir(path(QStringLiteral("qt/out"))).entryList(QDir::Files);
    EXPECT_EQ(QDir(path(QStringLiteral("direct/out"))).entryList(QDir::Files), files);
    files << QStringLiteral("../old.png");
    for (const QString& file : files) {
        const QString name = QStringLiteral("/out/") + file;
        EXPECT_EQ(read(QStringLiteral("direct") + name), read(QStringLiteral("qt") + name))
            << file.toStdString();
    }
    EXPECT_EQ(read(QStringLiteral("direct/out/scenery.oaf")).size(), textureBytes);
}

// Everything else goes to the Qt converter, which a pelmora-convert that
// cannot find it says: a picture of another size or kind than the direct
// path reads, a picture whose colour table is not the FS palette's, a run
// that fails, a mistake in the command line, and help.
TEST_F(ConvertDirectTest, EverythingElseNeedsTheQtConverter)
{
    write(QStringLiteral("plane.oaf"), randomByteTexture(4));
    write(QStringLiteral("photo.jpg"), encoded(photoLike(64, 48), "jpeg"));
    write(QStringLiteral("photo.png"), encoded(photoLike(300, 200), "png"));
    write(QStringLiteral("deep-clear.png"), colourPng({16, PNG_COLOR_TYPE_RGB_ALPHA}, 1));
    write(QStringLiteral("grey.png"), colourPng({8, PNG_COLOR_TYPE_GRAY}, 2));
    write(QStringLiteral("keyed.png"), colourPng({8, PNG_COLOR_TYPE_RGB, false, false, true}, 3));
    write(QStringLiteral("turned.png"), colourPng({8, PNG_COLOR_TYPE_RGB, false, false, false, true}, 4));
    write(QStringLiteral("short.oaf"), randomByteTexture(5).left(100));
    write(QStringLiteral("taken.png"), "an older export");
    const QList<QStringList> runs {
        {"photo.jpg", "-o", "photo.oaf"},
        {"photo.png", "-o", "photo.oaf"},
        {"deep-clear.png", "-o", "photo.oaf"},
        {"grey.png", "-o", "photo.oaf"},
        {"keyed.png", "-o", "photo.oaf"},
        {"turned.png", "-o", "photo.oaf"},
        {"--to", "png", "plane.oaf", "photo.png"},
        {"short.oaf", "-o", "short.png"},
        {"plane.oaf", "-o", "taken.png"},
        {"--base", "plane.oaf", "plane.oaf", "-o", "merged.r8"},
        {"plane.oaf", "-o", "plane.jpg"},
        {"--thumbnail", "0", "plane.oaf", "thumb.png"},
        {"--help"},
    };
    for (const QStringList& arguments : runs) {
        const QStringList before = listing();
        const ConvertRun run = runIn(alone, QStringLiteral("."), arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith(
            QStringLiteral("pelmora-convert: cannot start ") + path(QStringLiteral("alone"))))
            << run.err.toStdString();
        EXPECT_EQ(listing(), before) << arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// Neither program links a widget, and the one that converts textures and
// makes thumbnails links no Qt at all.
TEST_F(ConvertDirectTest, OnlyTheQtConverterLinksQtAndNeitherLinksWidgets)
{
    const QString direct = run(QStringLiteral("ldd"), {QStringLiteral(PELMORA_CONVERT)});
    EXPECT_TRUE(direct.contains(QStringLiteral("libpng"))) << direct.toStdString();
    EXPECT_FALSE(direct.contains(QStringLiteral("libQt6"))) << direct.toStdString();
    const QString qt = run(QStringLiteral("ldd"), {QStringLiteral(PELMORA_CONVERT_QT)});
    EXPECT_TRUE(qt.contains(QStringLiteral("libQt6Gui"))) << qt.toStdString();
    EXPECT_FALSE(qt.contains(QStringLiteral("libQt6Widgets"))) << qt.toStdString();
}

// Names of plain ASCII are told and named as the Qt converter tells and
// names them.
TEST(ConvertDirectNames, NamesAreReadAsTheQtConverterReadsThem)
{
    const QStringList inputs {"plane.oaf", "a/plane.PAF", "/plane.oaf", "./x.r8", "a//wing.txr",
        "dir/logo.png", "logo.PNG.png", ".png", "cessnabmp", "sub/.oaf", "plane.oaf.png", "plane.r8.bmp",
        "noext", "x.af", "a.b/c"};
    const QStringList formats {"png", "bmp", "af", "texture", "oaf", "r8", "txr", "xaf"};
    const QStringList outDirs {"", "out", "out/", "/", "./", "a//"};
    for (const QString& input : inputs) {
        const std::string name = input.toStdString();
        EXPECT_EQ(direct::isTextureName(name), fileKind(input) == FileKind::Texture) << name;
        EXPECT_EQ(direct::isPictureName(name), fileKind(input) == FileKind::Picture) << name;
        for (const QString& format : formats) {
            EXPECT_EQ(direct::isOutputFormat(format.toStdString()), isOutputFormat(format))
                << format.toStdString();
            for (const QString& outDir : outDirs) {
                const OutputName qt = outputNameFor(input, format, outDir);
                const std::optional<std::string> mine
                    = direct::outputNameFor(name, format.toStdString(), outDir.toStdString());
                EXPECT_EQ(mine.value_or("(none)"), qt.failure.isEmpty() ? qt.path.toStdString() : "(none)")
                    << name << " --to " << format.toStdString() << " --out-dir " << outDir.toStdString();
            }
        }
    }
}

// Which command lines the direct path takes as its own; the rest are the Qt
// converter's to read.
TEST(ConvertDirectCommandLine, OnlyThePlainestSpellingsAreTaken)
{
    struct Line {
        QStringList arguments;
        bool taken;
    };
    const Line lines[] {
        {{"plane.oaf", "-o", "plane.png"}, true},
        {{"-q", "--force", "--to", "BMP", "--out-dir", "out", "a.oaf", "b.r8"}, true},
        {{"--thumbnail", "128", "/home/ü/plane.oaf", "/tmp/thumb.png"}, true},
        {{"-o", "out.oaf", "--", "plane.png"}, true},
        {{"--help"}, false},
        {{"--version"}, false},
        {{"--base", "plane.oaf", "logo.png", "-o", "logo.oaf"}, false},
        {{"-qo", "plane.png", "plane.oaf"}, false},
        {{"-o", "-plane.png", "--", "-plane.oaf"}, false},
        {{"plane.oaf", "-o", "a.png", "-o", "b.png"}, false},
        {{"plane.oaf", "-o", "plane.jpg"}, false},
        {{"--to", "jpg", "plane.oaf"}, false},
        {{"--fit", "crop", "plane.oaf", "-o", "plane.png"}, false},
        {{"--thumbnail", "0", "plane.oaf", "thumb.png"}, false},
        {{"--thumbnail", "128", "plane.oaf"}, false},
        {{"plane é.oaf", "-o", "plane.png"}, false},
        {{"two\nlines.oaf", "-o", "plane.png"}, false},
        {{"--to", "png"}, false},
        {{"--out-dir", "out", "plane.oaf", "-o", "plane.png"}, false},
    };
    for (const Line& line : lines) {
        std::vector<std::string> arguments;
        for (const QString& argument : line.arguments)
            arguments.push_back(argument.toStdString());
        EXPECT_EQ(direct::readDirectCommand(arguments).has_value(), line.taken)
            << line.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

} // namespace
