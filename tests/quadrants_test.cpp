/*
 * Tests the twenty quadrant transformations on a canvas split into four 128 x 128 quadrants. Each
 * item is found in transformMenu by its code and run on the editor state. sourceOf gives, for
 * every pixel, where its new colour must come from, and a picture whose pixels all differ makes
 * any misplaced pixel show. Further tests check that switches and flips undo themselves, a few
 * single pixels, the menu's layout under its button, and that choosing an action changes the
 * canvas on screen.
 */
#include "editor_fixture.h"
#include "ops/quadrants.h"
#include "surface_painting.h"
#include "test_colours.h"
#include "ui/control_names.h"
#include "window_fixture.h"

#include <QMenu>

namespace {

const TransformItem& transformItem(const QString& code)
{
    // Searches every submenu in order; the first item with the code wins.
    for (const TransformSubmenu& submenu : transformMenu())
        for (const TransformItem& item : submenu.items)
            if (item.code == code)
                return item;
    // An unknown code fails the test but returns a static item whose apply does nothing, so the
    // caller gets a valid reference and can go on.
    ADD_FAILURE() << "no item " << code.toStdString();
    static const TransformItem none {{}, {}, [](EditorState&) { }};
    return none;
}

// Every pixel a colour of its own; nearly all of them lie outside the palette.
QImage distinctColours()
{
    QImage image(canvasSize, canvasSize, QImage::Format_RGB32);
    for (int y = 0; y < canvasSize; ++y)
        for (int x = 0; x < canvasSize; ++x)
            image.setPixel(x, y, toRgb(x << 16 | y << 8 | (x * 7 + y * 13) % 256));
    return image;
}

struct QuadrantsTest : EditorFixture, ::testing::Test {
    // Every test starts from the distinct-colour picture on the canvas.
    QuadrantsTest() { paintPicture(canvas, distinctColours()); }

    void apply(const char* code) { transformItem(QString::fromLatin1(code)).apply(state); }
};

// Top-left corners of the four quadrants.
const QPoint TL {0, 0}, TR {128, 0}, BL {0, 128}, BR {128, 128};

enum class Kind { Shift, Switch, FlipH, FlipV };

// The mapping of each item, pixel by pixel: shifts copy a onto b, switches
// exchange a and b, flips mirror a in place.
const struct Case {
    const char* code;
    Kind kind;
    QPoint a;
    QPoint b;
} cases[] = {
    {"tltr", Kind::Shift, TL, TR},        {"trtl", Kind::Shift, TR, TL},
    {"tlbl", Kind::Shift, TL, BL},        {"trbr", Kind::Shift, TR, BR},
    {"blbr", Kind::Shift, BL, BR},        {"brbl", Kind::Shift, BR, BL},
    {"bltl", Kind::Shift, BL, TL},        {"brtr", Kind::Shift, BR, TR},
    {"toprow", Kind::Switch, TL, TR},     {"bottomrow", Kind::Switch, BL, BR},
    {"leftcolumn", Kind::Switch, TL, BL}, {"rightcolumn", Kind::Switch, TR, BR},
    {"tlh", Kind::FlipH, TL, TL},         {"tlv", Kind::FlipV, TL, TL},
    {"trh", Kind::FlipH, TR, TR},         {"trv", Kind::FlipV, TR, TR},
    {"blh", Kind::FlipH, BL, BL},         {"blv", Kind::FlipV, BL, BL},
    {"brh", Kind::FlipH, BR, BR},         {"brv", Kind::FlipV, BR, BR},
};

// Where the new colour of pixel p comes from.
QPoint sourceOf(const Case& c, QPoint p)
{
    // Integer division picks the quadrant: for p = (133, 6) it is (128, 0), TR, with local (5, 6);
    // under tltr that pixel takes its colour from TL + (5, 6) = (5, 6).
    const QPoint quadrant(p.x() / 128 * 128, p.y() / 128 * 128);
    const QPoint local = p - quadrant;
    switch (c.kind) {
    case Kind::Shift:
        return quadrant == c.b ? c.a + local : p;
    case Kind::Switch:
        return quadrant == c.a ? c.b + local : quadrant == c.b ? c.a + local : p;
    case Kind::FlipH:
        // Mirrors within the quadrant: local x 0 takes its colour from 127 and 127 from 0, y
        // unchanged.
        return quadrant == c.a ? c.a + QPoint(127 - local.x(), local.y()) : p;
    case Kind::FlipV:
        return quadrant == c.a ? c.a + QPoint(local.x(), 127 - local.y()) : p;
    }
    // Reached only if kind holds a value outside the enum; the pixel keeps its own colour.
    return p;
}

} // namespace

TEST_F(QuadrantsTest, EveryItemMapsEveryPixelAsDescribed)
{
    const QImage old = distinctColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Cases share one canvas, so each repaints the original before running.
        paintPicture(canvas, old);
        // Each item must show the wait cursor exactly once and leave its depth back at 0.
        dialogs.waitCursorShown = 0;
        apply(c.code);
        int wrong = 0;
        for (int y = 0; y < canvasSize; ++y)
            for (int x = 0; x < canvasSize; ++x) {
                const QPoint from = sourceOf(c, {x, y});
                wrong += canvas.point(x, y) != fromRgb(old.pixel(from));
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(dialogs.waitCursorShown, 1);
        EXPECT_EQ(dialogs.waitCursorDepth, 0);
    }
}

TEST_F(QuadrantsTest, SwitchesAndFlipsTwiceRestoreTheCanvas)
{
    const QImage old = distinctColours();
    // No repaint between cases: each switch or flip applied twice must return the canvas to the
    // constructor's picture, which the next case relies on.
    for (const Case& c : cases) {
        if (c.kind == Kind::Shift)
            continue;
        apply(c.code);
        // With every pixel distinct, a single application must change something.
        EXPECT_NE(canvas.drawnImage(), old) << c.code;
        apply(c.code);
        EXPECT_EQ(canvas.drawnImage(), old) << c.code;
    }
}

TEST_F(QuadrantsTest, SpotChecks)
{
    // A shift copies rather than moves: the red pixel stays in TL and also appears at (5 + 128, 6)
    // in TR.
    fillSurface(canvas, toRgb(classicWhite));
    canvas.setPixel(5, 6, red);
    apply("tltr");
    EXPECT_EQ(canvas.point(5, 6), red);
    EXPECT_EQ(canvas.point(133, 6), red);

    const struct {
        const char* code;
        QPoint from;
        QPoint to;
    } moves[] = {
        {"tlh", {0, 0}, {127, 0}},
        {"tlh", {127, 5}, {0, 5}},
        {"blv", {0, 128}, {0, 255}},
        {"brh", {128, 200}, {255, 200}},
    };
    // Each move repaints the distinct picture, so no check depends on an earlier one.
    for (const auto& [code, from, to] : moves) {
        const QImage old = distinctColours();
        paintPicture(canvas, old);
        apply(code);
        EXPECT_EQ(canvas.point(to.x(), to.y()), fromRgb(old.pixel(from))) << code;
    }
}

TEST_F(WindowTest, TransformMenuListsTwentyItemsUnderTheButton)
{
    window->show();
    auto* menu = control<QMenu>(QStringLiteral("Transformations"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Transformations"));

    const struct {
        const char* code;
        const char* caption;
        std::vector<std::pair<const char*, const char*>> items;
    } submenus[] = {
        {"shifts", "&Shifts",
         {{"tltr", "Top left to right"}, {"trtl", "Top right to left"},
          {"tlbl", "Top left to bottom left"}, {"trbr", "Top right to bottom right"},
          {"blbr", "Bottom left to right"}, {"brbl", "Bottom right to left"},
          {"bltl", "Bottom left to top left"}, {"brtr", "Bottom right to top right"}}},
        {"switches", "&Switches",
         {{"toprow", "Top row"}, {"bottomrow", "Bottom row"}, {"leftcolumn", "Left Column"},
          {"rightcolumn", "RightColumn"}}},
        {"flips", "Flips",
         {{"tlh", "Top left horizontally"}, {"tlv", "Top left vertcially"},
          {"trh", "Top right horizontally"}, {"trv", "Top right vertically"},
          {"blh", "Bottom left horizontally"}, {"blv", "Bottom left vertically"},
          {"brh", "Bottom right horizontally"}, {"brv", "Bottom right vertically"}}},
    };
    const QList<QAction*> roots = menu->actions();
    // Three submenus in order: shifts, switches, flips. Their object names and captions, and each
    // action's object name and text, must match the table exactly.
    ASSERT_EQ(roots.size(), 3);
    for (int s = 0; s < 3; ++s) {
        QMenu* sub = roots[s]->menu();
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->objectName(), QString::fromLatin1(submenus[s].code));
        EXPECT_EQ(sub->title(), QString::fromLatin1(submenus[s].caption));
        const QList<QAction*> actions = sub->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(submenus[s].items.size()));
        for (int i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(submenus[s].items[i].first));
            EXPECT_EQ(actions[i]->text(), QString::fromLatin1(submenus[s].items[i].second));
        }
    }

    auto* button = control<QPushButton>(controls::transformButton);
    click(controls::transformButton);
    EXPECT_TRUE(menu->isVisible());
    // The menu pops up at the button's bottom-left corner, in global coordinates.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    menu->hide();
}

TEST_F(WindowTest, ChoosingAnItemTransformsTheCanvasShown)
{
    window->show();
    state().document.canvas.setPixel(5, 6, red);
    // Triggering the action found by its object name must reach both the document canvas and the
    // picture shown.
    control<QAction>(QStringLiteral("tltr"))->trigger();
    EXPECT_EQ(canvasPixel(133, 6), red);
    // The shown pixel is masked to its low 24 bits, so only the colour bytes are compared.
    EXPECT_EQ(shownPixel({133, 6}) & 0xFFFFFF, static_cast<QRgb>(red));
    EXPECT_EQ(dialogs.waitCursorDepth, 0);
}
