/*
 * Tests the font dialog opened from the main window's font button: its layout in twips divided by
 * 15, its lists of families and even sizes, and how its choice reaches the text tool.
 * FontDialogTest shows the window and opens the dialog in SetUp, and openDialog looks the dialog
 * and its two lists up again on every opening. Choices are made by selecting list rows and ticking
 * boxes. OK applies them to the text font, the preview label and later stamped text, while closing
 * the dialog leaves the font as it was and enables the window again.
 */
#include "tools/text_tool.h"
#include "ui/control_names.h"
#include "ui/font_dialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>

namespace {

// Reads every row's text in list order, so whole lists can be compared at once.
QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// Writes the text in black on a fresh canvas-sized surface, giving the image a stamp in that font
// should match.
QImage written(const QString& text, QPoint at, const QFont& font)
{
    Surface alone(canvasSize, canvasSize);
    alone.text(text, at.x(), at.y(), font, classicBlack);
    return alone.drawnImage();
}

// The main window with its font dialog open, as Command17 leaves it.
struct FontDialogTest : WindowTest {
    void SetUp() override
    {
        WindowTest::SetUp();
        window->show();
        openDialog();
    }

    void openDialog()
    {
        click(controls::fontButton);
        // Each opening looks the dialog and lists up again, so the pointers match the dialog
        // opened last.
        dialog = control<FontDialog>(QStringLiteral("Form3"));
        ASSERT_NE(dialog, nullptr);
        names = dialog->findChild<QListWidget*>(fontControls::names);
        sizes = dialog->findChild<QListWidget*>(fontControls::sizes);
    }

    QCheckBox* check(const QString& name) { return dialog->findChild<QCheckBox*>(name); }

    void choose(const QString& family, const QString& size, bool bold)
    {
        // value(0) gives a null item when the text is not listed, instead of indexing an empty
        // list.
        names->setCurrentItem(names->findItems(family, Qt::MatchExactly).value(0));
        sizes->setCurrentItem(sizes->findItems(size, Qt::MatchExactly).value(0));
        check(fontControls::bold)->setChecked(bold);
    }

    void clickOk()
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(fontControls::okButton), Qt::LeftButton);
    }

    // A family other than the default one, so that choosing it shows.
    QString otherFamily() const
    {
        const QStringList all = entries(names);
        return all.contains(QStringLiteral("DejaVu Serif")) ? QStringLiteral("DejaVu Serif") : all.last();
    }

    FontDialog* dialog = nullptr;
    QListWidget* names = nullptr;
    QListWidget* sizes = nullptr;
};

} // namespace

TEST_F(FontDialogTest, ListsSortedFontsAndEvenSizesInItsLayout)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fonts"));
    // Twips divided by 15: 5415 and 5370 give 361 and 358, and 3780 by 2415 gives 252 by 161.
    EXPECT_EQ(dialog->pos(), QPoint(5415 / 15, 5370 / 15));
    EXPECT_EQ(dialog->size(), QSize(3780 / 15, 2415 / 15));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->windowIcon().cacheKey(), window->windowIcon().cacheKey());
    EXPECT_EQ(dialog->parentWidget(), window.get()); // owned, so not in the task bar

    const struct {
        QString name;
        const char* caption;
        QRect twips;
    } layout[] = {
        { fontControls::names, nullptr, { 120, 240, 1815, 2010 } },
        { fontControls::sizes, nullptr, { 2040, 240, 615, 2010 } },
        { fontControls::bold, "Bold", { 2760, 240, 1215, 255 } },
        { fontControls::italic, "Italic", { 2760, 600, 975, 375 } },
        { fontControls::underline, "Underline", { 2760, 1080, 1095, 255 } },
        { fontControls::okButton, "OK", { 2760, 1800, 855, 495 } },
    };
    for (const auto& [name, caption, twips] : layout) {
        auto* widget = dialog->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // Traced for the names list, {120, 240, 1815, 2010} gives a rectangle at (8, 16) that is
        // 121 wide and 134 high.
        EXPECT_EQ(widget->geometry(),
            QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15))
            << name.toStdString();
        // Only the check boxes and the OK button have captions. The two lists are not buttons, so
        // their null caption is never read.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(caption)) << name.toStdString();
        }
    }

    QStringList expectedSizes;
    // Even sizes from 4 to 48 inclusive give (48 - 4) / 2 + 1 = 23 rows.
    for (int size = 4; size <= 48; size += 2)
        expectedSizes.append(QString::number(size));
    EXPECT_EQ(entries(sizes), expectedSizes);
    EXPECT_EQ(sizes->count(), 23);

    const QStringList fonts = entries(names);
    ASSERT_FALSE(fonts.isEmpty());
    EXPECT_FALSE(fonts.contains(QString()));
    const QStringList families = QFontDatabase::families();
    // Compared as sets, so order and repeats are ignored here; the order is checked
    // case-insensitively below.
    EXPECT_EQ(QSet<QString>(fonts.begin(), fonts.end()), QSet<QString>(families.begin(), families.end()));
    for (int i = 1; i < fonts.size(); ++i)
        EXPECT_LE(fonts[i - 1].compare(fonts[i], Qt::CaseInsensitive), 0) << fonts[i].toStdString();
}

TEST_F(FontDialogTest, OpeningDisablesTheWindowButLeavesTheDialogUsable)
{
    // While the dialog is open the main window is disabled, but the dialog and its controls stay
    // enabled.
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_TRUE(names->isEnabled());
    EXPECT_TRUE(dialog->findChild<QPushButton*>(fontControls::okButton)->isEnabled());
}

TEST_F(FontDialogTest, ChosenFontReachesThePreviewAndTheStampedText)
{
    const QString family = otherFamily();
    choose(family, QStringLiteral("20"), true);
    clickOk();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window->isEnabled());

    const QFont& font = state().tool.text.font;
    EXPECT_EQ(font.family(), family);
    EXPECT_EQ(font.pointSize(), 20);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.underline());

    auto* preview = control<QLabel>(controls::textPreview);
    EXPECT_EQ(preview->font().family(), family);
    EXPECT_EQ(preview->font().pointSize(), 20);
    EXPECT_TRUE(preview->font().bold());
    EXPECT_TRUE(preview->font().styleStrategy() & QFont::NoAntialias);

    startText(state(), 30, 40);
    textTyped(state(), QStringLiteral("AB"));
    stampText(state());
    const QImage stamped = state().document.canvas.drawnImage();
    // The stamp must match bold size 20 in the chosen family. It must differ from the same family
    // unbolded and from the default font, which shows that both the face and the weight reach it.
    QFont expected(family, 20);
    expected.setBold(true);
    EXPECT_EQ(stamped, written(QStringLiteral("AB"), {30, 40}, expected));
    EXPECT_NE(stamped, written(QStringLiteral("AB"), {30, 40}, QFont(family, 20)));
    EXPECT_NE(stamped, written(QStringLiteral("AB"), {30, 40}, QFont()));
}

TEST_F(FontDialogTest, ReopeningShowsTheLastChoice)
{
    const QString family = otherFamily();
    choose(family, QStringLiteral("20"), true);
    check(fontControls::underline)->setChecked(true);
    clickOk();

    // Reopening must select exactly one row in each list, namely the last applied family and size,
    // with the boxes ticked as applied.
    openDialog();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    ASSERT_EQ(names->selectedItems().size(), 1);
    EXPECT_EQ(names->selectedItems()[0]->text(), family);
    ASSERT_EQ(sizes->selectedItems().size(), 1);
    EXPECT_EQ(sizes->selectedItems()[0]->text(), QStringLiteral("20"));
    EXPECT_TRUE(check(fontControls::bold)->isChecked());
    EXPECT_FALSE(check(fontControls::italic)->isChecked());
    EXPECT_TRUE(check(fontControls::underline)->isChecked());
    clickOk();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(state().tool.text.font.underline());
}

TEST_F(FontDialogTest, ClosingItIsACancel)
{
    choose(otherFamily(), QStringLiteral("20"), true);
    clickOk();
    const QFont chosen = state().tool.text.font;

    openDialog();
    choose(entries(names).first(), QStringLiteral("4"), false);
    check(fontControls::italic)->setChecked(true);
    // Closing without OK must keep the applied font and enable the window again.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(state().tool.text.font, chosen);

    // The next opening shows what was last applied, not the abandoned choice.
    openDialog();
    EXPECT_EQ(names->selectedItems().value(0)->text(), otherFamily());
    EXPECT_EQ(sizes->selectedItems().value(0)->text(), QStringLiteral("20"));
    EXPECT_FALSE(check(fontControls::italic)->isChecked());
    dialog->close();
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(FontDialogTest, OkWithNothingSelectedKeepsTheDefaultFaceAndSize)
{
    // Nothing has been selected in either list yet, so OK must keep the default QFont's family and
    // point size.
    clickOk();
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(state().tool.text.font.family(), QFont().family());
    EXPECT_EQ(state().tool.text.font.pointSize(), QFont().pointSize());
}
