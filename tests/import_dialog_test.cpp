#include "ui/import_dialog.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// A picture the test says when it has finished reading, whose every result
// is counted and told apart by its colour.
class FakeImportSource : public ImportSource {
public:
    std::atomic<bool> done {false};
    std::atomic<int> percent {0};
    QSize size {1024, 512};
    int made = 0;
    ImportResult lastMade;
    // A framing nothing can be made with, as a photo too large to read whole
    // at its own size.
    std::optional<Framing> refused;

    int percentRead() const override { return percent; }
    bool finished() const override { return done; }
    void wait() override {}
    QSize pictureSize() const override { return size; }
    ImportResult make(const ImportChoice& choice) override
    {
        ++made;
        if (choice.framing == refused)
            return lastMade = {};
        QImage canvas(256, 256, QImage::Format_RGB32);
        canvas.fill(qRgb(static_cast<int>(choice.framing) * 60, static_cast<int>(choice.scaling) * 100,
                         static_cast<int>(choice.method) * 100 + static_cast<int>(choice.placement) * 50));
        lastMade = {{canvas, {}}, {}, {}};
        return lastMade;
    }
};

template <typename Widget>
Widget* importPart(const QWidget& dialog, const char* name)
{
    auto* found = dialog.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QPushButton* importOk(const QWidget& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

QImage importPreviewShown(const QWidget& dialog)
{
    return importPart<QLabel>(dialog, "importPreview")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs the real Import dialog through the real seam and, once it is up with
// its preview, hands it to `answer`.
std::optional<ImportAnswer> runImportDialog(ImportSource& source, ImportChoice initial,
                                      const std::function<void(ImportDialog&)>& answer)
{
    QtDialogs dialogs;
    QObject waiting;
    std::function<void()> answerWhenUp;
    answerWhenUp = [&] {
        auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !importOk(*dialog)->isEnabled()) {
            QTimer::singleShot(10, &waiting, answerWhenUp);
            return;
        }
        answer(*dialog);
    };
    QTimer::singleShot(0, &waiting, answerWhenUp);
    return dialogs.chooseImport(QStringLiteral("logo.png"), source, initial);
}

} // namespace

// The dialog is up with its choices while the picture is still being read;
// a read that takes a while shows its progress; the preview and OK follow
// once the picture is there.
TEST(ImportDialogTest, TheDialogIsUpAtOnceAndThePreviewFollowsTheReading)
{
    FakeImportSource source;
    source.percent = 40;
    ImportDialog dialog(QStringLiteral("logo.png"), source,
                        {Framing::OwnSize, Fit::Nearest, SnapMethod::Dither, Placement::Floating}, nullptr);
    dialog.show();
    auto* progress = importPart<QProgressBar>(dialog, "importProgress");
    EXPECT_FALSE(importOk(dialog)->isEnabled());
    EXPECT_EQ(importPart<QLabel>(dialog, "importedPicture")->text(), QStringLiteral("logo.png: reading the picture..."));
    EXPECT_FALSE(importPart<QRadioButton>(dialog, "scaleSmooth")->isEnabled())
        << "a picture at its own size is not scaled";
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 5000));
    EXPECT_EQ(progress->value(), 40);
    EXPECT_EQ(source.made, 0);

    source.done = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return importOk(dialog)->isEnabled(); }, 5000));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(importPart<QLabel>(dialog, "importedPicture")->text(), QStringLiteral("logo.png: 1024 × 512 pixels"));
    EXPECT_EQ(source.made, 1);
    EXPECT_EQ(importPreviewShown(dialog), source.lastMade.canvas.colours);
    EXPECT_EQ(dialog.choice(), (ImportChoice {Framing::OwnSize, Fit::Nearest, SnapMethod::Dither, Placement::Floating}));
}

// Each choice is made once, for the preview; OK hands over that very result
// (the same pixels in memory) and makes nothing more.
TEST(ImportDialogTest, OkGivesThePreviewsResultWithoutMakingItAgain)
{
    FakeImportSource source;
    source.done = true;
    int madeBeforeOk = -1;
    const std::optional<ImportAnswer> answer = runImportDialog(source, {}, [&](ImportDialog& dialog) {
        for (const char* choice : {"frameInside", "scaleNearest", "snapDither", "placeFloating", "frameFill"}) {
            importPart<QRadioButton>(dialog, choice)->click();
            EXPECT_EQ(importPreviewShown(dialog), source.lastMade.canvas.colours) << choice;
        }
        madeBeforeOk = source.made;
        importOk(dialog)->click();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(madeBeforeOk, 6) << "the opening choice and one for each change";
    EXPECT_EQ(source.made, madeBeforeOk);
    EXPECT_EQ(answer->choice, (ImportChoice {Framing::Fill, Fit::Nearest, SnapMethod::Dither, Placement::Floating}));
    EXPECT_EQ(answer->result.canvas.colours.constBits(), source.lastMade.canvas.colours.constBits());
}

// A choice that cannot be made of the picture says so in place of the
// preview, and OK waits for another.
TEST(ImportDialogTest, AChoiceThatCannotBeMadeSaysSoAndCannotBeTaken)
{
    FakeImportSource source;
    source.done = true;
    source.refused = Framing::OwnSize;
    const std::optional<ImportAnswer> answer = runImportDialog(source, {}, [&](ImportDialog& dialog) {
        importPart<QRadioButton>(dialog, "frameOwnSize")->click();
        EXPECT_FALSE(importOk(dialog)->isEnabled());
        EXPECT_TRUE(importPart<QLabel>(dialog, "importPreview")->text().startsWith(
            QStringLiteral("The picture cannot be taken this way")));
        importPart<QRadioButton>(dialog, "frameInside")->click();
        EXPECT_TRUE(importOk(dialog)->isEnabled());
        EXPECT_EQ(importPreviewShown(dialog), source.lastMade.canvas.colours);
        importOk(dialog)->click();
    });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->choice.framing, Framing::Inside);
}

// A picture that cannot be read closes the dialog as if cancelled (the
// command then says why), before anything is made of it.
TEST(ImportDialogTest, APictureThatCannotBeReadClosesTheDialog)
{
    FakeImportSource source;
    source.size = QSize();
    source.done = true;
    ImportDialog dialog(QStringLiteral("cut.png"), source, {}, nullptr);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(source.made, 0);
}
