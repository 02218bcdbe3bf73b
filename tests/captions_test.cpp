#include "painting_fixture.h"
#include "ui/control_names.h"
#include "ui/view_scale.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QStyleOptionButton>
#include <QToolButton>
#include <sstream>

// These tests run twice: as they are and at a display scale of 2
// (tests/CMakeLists.txt), where the letters are drawn at another size; and
// each at every scale of the View menu, where fonts grow by whole pixels
// with their boxes but letters need not grow in step.

namespace {

// Where a caption's letters land in its window, and the part of the window
// where they show: inside the space the control keeps for its caption, and
// inside the window itself.
struct CaptionPlace {
    QRect letters;
    QRect shown;
};

CaptionPlace placeOf(const QWidget* control, QRect area, int flags, const QString& text)
{
    const QPoint offset = control->mapTo(control->window(), QPoint());
    const QRect letters = control->fontMetrics().boundingRect(area, flags, text).translated(offset);
    return {letters, area.translated(offset) & control->window()->rect()};
}

CaptionPlace placeOf(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox*>(button);
    const QRect area = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const int align = check ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    return placeOf(button, area, align | Qt::TextShowMnemonic, button->text());
}

CaptionPlace placeOf(const QLabel* label, const QString& text)
{
    const int margin = label->margin();
    const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return placeOf(label, area, flags, text);
}

std::string describe(const QWidget* control, const QString& text, const CaptionPlace& place)
{
    std::ostringstream out;
    out << control->objectName().toStdString() << " \"" << text.toStdString() << "\": letters at "
        << place.letters.x() << "," << place.letters.y() << " " << place.letters.width() << "x"
        << place.letters.height() << ", shown " << place.shown.x() << "," << place.shown.y() << " "
        << place.shown.width() << "x" << place.shown.height() << " at font size "
        << control->fontInfo().pixelSize();
    return out.str();
}

class CaptionTest : public PaintingTest {
protected:
    void expectWhole(const QWidget* control, const QString& text, const CaptionPlace& place)
    {
        EXPECT_TRUE(place.shown.contains(place.letters)) << describe(control, text, place);
    }

    // Every button and label of a window, with the caption it shows now.
    void expectEveryCaptionWhole(const QWidget* form)
    {
        int seen = 0;
        for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
            // The menu bar's button for titles that do not fit shows only
            // when one does not.
            if (!button->isVisible())
                continue;
            // A tool bar's buttons show their icons; the caption is only
            // their tool tip.
            if (const auto* toolButton = qobject_cast<const QToolButton*>(button);
                toolButton && toolButton->toolButtonStyle() == Qt::ToolButtonIconOnly && !toolButton->icon().isNull())
                continue;
            expectWhole(button, button->text(), placeOf(button));
            ++seen;
        }
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->isVisible()) {
                expectWhole(label, label->text(), placeOf(label, label->text()));
                ++seen;
            }
        }
        EXPECT_GT(seen, 0) << form->objectName().toStdString();
    }
};

} // namespace

TEST_F(CaptionTest, EveryCaptionOfTheMainWindowShowsWhole)
{
    window->show();
    for (int scale = 1; scale <= largestViewScale; ++scale) {
        SCOPED_TRACE("view scale " + std::to_string(scale));
        chooseViewScale(scale);
        // The laid-out form's captions (the magnifier dock's title is Qt's).
        expectEveryCaptionWhole(window->centralWidget());
    }
}

TEST_F(CaptionTest, EveryCaptionOfTheFontDialogShowsWhole)
{
    window->show();
    for (int scale = 1; scale <= largestViewScale; ++scale) {
        SCOPED_TRACE("view scale " + std::to_string(scale));
        chooseViewScale(scale);
        click(controls::fontButton);
        auto* dialog = control<QDialog>(QStringLiteral("Form3"));
        ASSERT_NE(dialog, nullptr);
        expectEveryCaptionWhole(dialog);
        dialog->reject();
    }
}

// The readouts with their longest texts, as moves over the canvas and the
// zoom view produce them: the widest coordinates, index and colour value.
TEST_F(CaptionTest, TheReadoutsShowTheirLongestTextsWhole)
{
    window->show();
    auto* readout = control<QLabel>(controls::readout);
    auto* zoomLabel = control<QLabel>(controls::zoomCaption);
    const auto expectShownWhole = [&](QLabel* label, const char* expected) {
        EXPECT_EQ(label->text().toStdString(), expected);
        expectWhole(label, label->text(), placeOf(label, label->text()));
    };
    expectShownWhole(zoomLabel, "Zoomed area:");

    // Index 127 repeats an earlier grey; 121 is the last to be shown.
    state().document.canvas.setPixel(255, 255, entry(121));
    state().document.canvas.setPixel(188, 100, entry(116));
    for (int scale = 1; scale <= largestViewScale; ++scale) {
        SCOPED_TRACE("view scale " + std::to_string(scale));
        chooseViewScale(scale);
        const auto at = [scale](int x, int y) { return QPoint(x, y) * scale; };
        click(controls::drawButton);
        move(controls::canvas, at(255, 255));
        expectShownWhole(readout, "X:  255\nY:  255\nColour:  121");
        move(controls::canvas, at(188, 100));
        expectShownWhole(readout, "X:  188\nY:  100\nColour:  116");
        move(controls::canvas, at(-1000, 1000), Qt::LeftButton);
        expectShownWhole(readout, "X: -1000\nY:  1000");
        expectShownWhole(zoomLabel, "Colour: Outside FS Palette");

        // Three lines over the zoom view, the colour value the widest of them.
        click(controls::zoomButton);
        clickCanvas(255, 255);
        move(controls::zoomView, at(160, 160));
        expectShownWhole(readout, "X:  292\nY:  292\nCol: -1");
        clickCanvas(188, 100);
        move(controls::zoomView, at(0, 0));
        expectShownWhole(readout, "X:  188\nY:  100\nCol:  255");
        move(controls::zoomView, at(5, 0));
        expectShownWhole(readout, "X:  189\nY:  100\nCol:  16777215");
    }
}
