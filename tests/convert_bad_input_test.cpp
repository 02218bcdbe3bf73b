/*
 * Tests how the converter fails. Each bad argument or file must give one line on standard error,
 * starting "pelmora-convert: ", and an exit status, and must leave the folder listing as it was. A
 * batch converts what it can and reports the counts, two inputs that reach one output are refused,
 * and a summary that cannot be written is a failure. ConvertTest supplies the folder and the
 * write, read, path, listing and convert helpers. ReadOnly and SmallDisk set up a read-only folder
 * and a small disk where the system allows.
 */
#include "convert_fixture.h"
#include "core/texture_geometry.h"
#include "files_fixture.h"
#include "picture_fixtures.h"
#include "texture_samples.h"

namespace {

// Records which user a row needs. The loop below skips UnprivilegedUser rows when running as root,
// and the Root row is added only when the small disk was mounted.
enum class Needs { Nothing, UnprivilegedUser, Root };

// One failing run. The status is 1 for a file that cannot be converted and, in the table, 2 for
// arguments that are wrong in themselves.
struct BadInput {
    std::string what;
    QStringList arguments;
    QString line; // standard error's first line, after "pelmora-convert: "
    int status = 1;
    Needs needs = Needs::Nothing;
};

// Gives the platform's own text for an error number, so the expected lines match what the system
// says.
QString systemMessage(int errorNumber) { return qt_error_string(errorNumber); }

// Every row fails with its own line on standard error and a non-zero status,
// and leaves the folder as it found it: no output, not even an empty or
// partial one, and no file it should not touch changed.
TEST_F(ConvertTest, BadInputGetsItsLineAndLeavesNoOutput)
{
    // A full-size texture, plus copies one byte short and one byte long, so both sides of the
    // exact size are refused.
    const QByteArray texture = randomPaletteTexture(1);
    write(QStringLiteral("plane.oaf"), texture);
    write(QStringLiteral("short.oaf"), texture.left(textureBytes - 1));
    write(QStringLiteral("long.oaf"), texture + 'x');
    write(QStringLiteral("one.oaf"), QByteArray(1, 'x'));
    write(QStringLiteral("notes.png"), "These are my notes, not a picture.\n");
    // One PNG loses its last 100 bytes, and the other claims a size far too large to hold.
    write(QStringLiteral("cut.png"), encoded(photoLike(64, 64), "png").chopped(100));
    write(QStringLiteral("giant.png"), pngClaiming(100000, 100000));
    write(QStringLiteral("logo.png"), encoded(photoLike(64, 64), "png"));
    // An existing output that the no-force row must not replace; it is checked after all the rows.
    write(QStringLiteral("plane.png"), "an older export");
    const QString sentence = QStringLiteral("my plane é.oaf");
    write(sentence, texture.left(100));
    write(QStringLiteral("-plane.oaf"), texture.left(5));
    write(QStringLiteral("two\nlines.oaf"), texture.left(5));
    write(QStringLiteral("other.paf"), texture);
    // A link whose name looks like a picture but which reaches the input, so the thumbnail row
    // must see through the second name.
    QFile::link(QStringLiteral("plane.oaf"), path(QStringLiteral("link.png")));
    QDir(folder.path()).mkdir(QStringLiteral("folder.oaf"));

    write(QStringLiteral("locked.oaf"), texture);
    // Leaving only the owner's write permission makes reading fail with EACCES, unless the test
    // runs as root.
    QFile::setPermissions(path(QStringLiteral("locked.oaf")), QFileDevice::WriteOwner);

    QDir(folder.path()).mkdir(QStringLiteral("closed"));
    const ReadOnly closed(path(QStringLiteral("closed")));
    const SmallDisk disk(path(QStringLiteral("full")), 256);
    // The full-disk row is added only when the small disk could be mounted.
    if (disk.mounted)
        disk.fill(16 * 1024);

    // Builds the expected line for an output that cannot be written, from the input, the output
    // path and the system's message.
    const auto failing = [](const QString& input, const QString& output, int errorNumber) {
        return QStringLiteral("%1: cannot write %2: %3").arg(input, output, systemMessage(errorNumber));
    };
    // Without --, "-plane.oaf" is read as a cluster of unknown one-letter options and gives status
    // 2. After --, the same name is read as a file and fails only on its size.
    std::vector<BadInput> rows {
        {"a missing file", {"gone.oaf", "-o", "gone.png"}, "gone.oaf: " + systemMessage(ENOENT)},
        {"a folder", {"folder.oaf", "-o", "folder.png"}, "folder.oaf: " + systemMessage(EISDIR)},
        {"an unreadable file",
         {"locked.oaf", "-o", "locked.png"},
         "locked.oaf: " + systemMessage(EACCES),
         1,
         Needs::UnprivilegedUser},
        {"a texture of 65,535 bytes",
         {"short.oaf", "-o", "short.png"},
         "short.oaf: not a texture: 65,535 bytes, expected 65,536"},
        {"a texture of 65,537 bytes",
         {"long.oaf", "-o", "long.png"},
         "long.oaf: not a texture: 65,537 bytes, expected 65,536"},
        {"a file of one byte", {"one.oaf", "-o", "one.png"}, "one.oaf: not a texture: 1 byte, expected 65,536"},
        {"a text file named .png", {"notes.png", "-o", "notes.oaf"}, "notes.png: not a picture Qt can read"},
        {"a truncated PNG", {"cut.png", "-o", "cut.oaf"}, "cut.png: truncated"},
        {"a PNG claiming 100,000 x 100,000", {"giant.png", "-o", "giant.oaf"}, "giant.png: too large: 100000 x 100000"},
        {"an output folder that does not exist",
         {"--to", "png", "--out-dir", "nowhere", "plane.oaf"},
         failing("plane.oaf", "nowhere/plane.oaf.png", ENOENT)},
        {"an output that exists, without --force",
         {"plane.oaf", "-o", "plane.png"},
         "plane.oaf: cannot write plane.png: " + systemMessage(EEXIST) + " (--force replaces it)"},
        {"the input as its own output",
         {"--force", "logo.png", "-o", "./logo.png"},
         "logo.png: cannot write ./logo.png: it is the input file"},
        {"a name with spaces and a non-ASCII letter",
         {sentence, "-o", "out.png"},
         sentence + ": not a texture: 100 bytes, expected 65,536"},
        {"a name with a leading dash, after --",
         {"-o", "-plane.png", "--", "-plane.oaf"},
         "-plane.oaf: not a texture: 5 bytes, expected 65,536"},
        {"a name with a leading dash, without --",
         {"-plane.oaf", "-o", "out.png"},
         "Unknown options: p, l, a, n, e, .. (for the file -plane.oaf, put -- before it)",
         2},
        {"a name with a newline, shown escaped to keep one line per file",
         {"two\nlines.oaf", "-o", "out.png"},
         "two\\nlines.oaf: not a texture: 5 bytes, expected 65,536"},
        {"a thumbnail over its own input",
         {"--thumbnail", "128", "plane.oaf", "plane.oaf"},
         "plane.oaf: cannot write plane.oaf: it is the input file"},
        {"a thumbnail over its own input by another name, with --force",
         {"--force", "--thumbnail", "128", "plane.oaf", "./link.png"},
         "plane.oaf: cannot write ./link.png: it is the input file"},
        {"a thumbnail over another texture",
         {"--thumbnail", "128", "plane.oaf", "other.paf"},
         "plane.oaf: cannot write other.paf: " + systemMessage(EEXIST) + " (--force replaces it)"},
        {"a base that does not exist",
         {"--base", "gone.oaf", "logo.png", "-o", "logo.oaf"},
         "cannot use gone.oaf as the base: " + systemMessage(ENOENT)},
        {"a folder as the base",
         {"--base", "folder.oaf", "--to", "oaf", "logo.png", "plane.oaf"},
         "cannot use folder.oaf as the base: " + systemMessage(EISDIR)},
        {"a base of 65,535 bytes",
         {"--base", "short.oaf", "logo.png", "-o", "logo.oaf"},
         "cannot use short.oaf as the base: not a texture: 65,535 bytes, expected 65,536"},
        {"a picture as the base",
         {"--base", "notes.png", "plane.oaf", "-o", "back.r8"},
         "cannot use notes.png as the base: not a texture: 35 bytes, expected 65,536"},
        {"an empty name as the base",
         {"--base", "", "logo.png", "-o", "logo.oaf"},
         "--base takes the texture the inputs were made from, not an empty name",
         2},
        {"a base for a thumbnail",
         {"--base", "plane.oaf", "--thumbnail", "128", "plane.oaf", "thumb.png"},
         "--thumbnail shows the texture as it is; leave out --base",
         2},
        {"no input", {"--to", "png"}, "no input files", 2},
        {"two inputs for one -o",
         {"plane.oaf", "logo.png", "-o", "both.png"},
         "-o names the output of one input; for 2 inputs use --to and --out-dir",
         2},
        {"an output name of no known format",
         {"plane.oaf", "-o", "plane.jpg"},
         "cannot tell a format from the name plane.jpg: end it in .bmp, .png, .?af, .r8 or .txr",
         2},
        {"an unknown --to",
         {"--to", "jpg", "plane.oaf"},
         "--to takes png, bmp, r8, txr, oaf (or another .?af), af or texture, not \"jpg\"",
         2},
        {"an unknown --fit",
         {"--fit", "crop", "logo.png", "-o", "logo.oaf"},
         "--fit takes smooth, nearest or none, not \"crop\"",
         2},
        {"--to af from a name without .?af",
         {"--to", "af", "logo.png"},
         "logo.png: --to af keeps the .?af of a name such as plane.oaf.png, and this name has none; name "
         "the ending "
         "(--to oaf, say) or use -o"},
    };
    // The read-only folder row is added only when ReadOnly recorded an error number, and it
    // expects that same error.
    if (closed.errorNumber) {
        rows.push_back({"a read-only output folder",
                        {"--to", "png", "--out-dir", "closed", "plane.oaf"},
                        failing("plane.oaf", "closed/plane.oaf.png", *closed.errorNumber)});
    }
    if (disk.mounted) {
        rows.push_back({"a full disk",
                        {"plane.oaf", "-o", "full/plane.txr"},
                        failing("plane.oaf", "full/plane.txr", ENOSPC),
                        1,
                        Needs::Root});
    }

    bool skippedAny = false;
    for (const BadInput& row : rows) {
        // Root can read the locked file, so its row is skipped and the test asks to be run again
        // without privileges.
        if (row.needs == Needs::UnprivilegedUser && runningAsRoot()) {
            skippedAny = true;
            continue;
        }
        // The listings before and after must match, so even an empty or partial output would fail
        // the row.
        const QStringList before = listing();
        const ConvertRun run = convert(row.arguments);
        EXPECT_EQ(run.status, row.status) << row.what;
        // Only the first line of standard error is compared with the row's expected line.
        EXPECT_EQ(run.err.section(QLatin1Char('\n'), 0, 0).toStdString(),
                  ("pelmora-convert: " + row.line).toStdString())
            << row.what;
        EXPECT_EQ(listing(), before) << row.what;
    }
    // Rows that aimed at these existing files must have left their contents as they were.
    EXPECT_EQ(read(QStringLiteral("plane.png")), "an older export");
    EXPECT_EQ(read(QStringLiteral("plane.oaf")), texture);
    EXPECT_EQ(read(QStringLiteral("other.paf")), texture);
    if (skippedAny)
        RERUN_UNPRIVILEGED();
}

// A batch goes on past a file it cannot convert: the others are written, the
// failure has its line, and the status says that not everything converted.
TEST_F(ConvertTest, ABatchConvertsWhatItCan)
{
    write(QStringLiteral("a.oaf"), randomPaletteTexture(1));
    // Ten zero bytes are not a texture. The input in the other folder shares a.oaf's name, so both
    // would map to pngs/a.oaf.png.
    write(QStringLiteral("b.oaf"), QByteArray(10, '\0'));
    write(QStringLiteral("c.paf"), randomPaletteTexture(3));
    QDir(folder.path()).mkdir(QStringLiteral("other"));
    write(QStringLiteral("other/a.oaf"), randomPaletteTexture(4));
    QDir(folder.path()).mkdir(QStringLiteral("pngs"));

    const ConvertRun run = convert({"--to", "png", "--out-dir", "pngs", "a.oaf", "b.oaf", "c.paf", "other/a.oaf"});
    // Status 1 marks a partial batch. Both refusals appear on standard error, and the counts go to
    // standard output.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "pelmora-convert: b.oaf: not a texture: 10 bytes, expected 65,536\n"
              "pelmora-convert: other/a.oaf: cannot write pngs/a.oaf.png: also the output of a.oaf\n");
    EXPECT_EQ(run.out, "2 of 4 files converted, 2 failed\n");
    // Only the two files that were accepted are written, and the refused one does not replace
    // a.oaf.png.
    EXPECT_EQ(QDir(path(QStringLiteral("pngs"))).entryList(QDir::Files),
              QStringList({QStringLiteral("a.oaf.png"), QStringLiteral("c.paf.png")}));
}

// Two inputs whose outputs are one file by different paths (here through a
// link to the folder above): the second is refused, and the first's output is
// the one written, every time.
TEST_F(ConvertTest, InputsThatReachOneOutputByDifferentPathsAreRefused)
{
    // Different seeds make the two pictures differ, so the output shows which input produced it.
    write(QStringLiteral("a.png"), encoded(photoLike(64, 64, 1), "png"));
    write(QStringLiteral("a.bmp"), encoded(photoLike(64, 64, 2), "bmp"));
    QDir(folder.path()).mkdir(QStringLiteral("sub"));
    // sub/up leads back to the test folder, so sub/up/a.oaf and a.oaf are one file.
    ASSERT_TRUE(QFile::link(QStringLiteral(".."), path(QStringLiteral("sub/up"))));
    // Converting a.png alone gives the reference for the output that must survive the batch.
    const ConvertRun alone = convert({"a.png", "-o", "alone.oaf"});
    ASSERT_EQ(alone.status, 0);

    const ConvertRun run = convert({"--to", "oaf", "a.png", "sub/up/a.bmp"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("pelmora-convert: sub/up/a.bmp: cannot write sub/up/a.oaf: also the output of a.png\n"))
        << run.err.toStdString();
    EXPECT_EQ(run.out, "1 of 2 files converted, 1 failed\n");
    // a.oaf must match the lone conversion, which proves it came from a.png and not from a.bmp.
    EXPECT_EQ(read(QStringLiteral("a.oaf")), read(QStringLiteral("alone.oaf")));
}

// A summary that cannot be written is a failure too.
TEST_F(ConvertTest, ASummaryThatCannotBeWrittenFails)
{
    // /dev/full is needed because every write to it fails with ENOSPC.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    write(QStringLiteral("plane.oaf"), randomPaletteTexture(1));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    // The converter's standard output goes to /dev/full, so only writing the summary fails, not
    // the conversion itself.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(PELMORA_CONVERT), {QStringLiteral("plane.oaf"), QStringLiteral("-o"),
                                                    QStringLiteral("plane.png")});
    // The run may take up to 60 seconds before the test gives up.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("pelmora-convert: cannot write the summary: ") + systemMessage(ENOSPC) + '\n');
}

} // namespace
