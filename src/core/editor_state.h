#pragma once

#include "core/brush.h"
#include "core/colour.h"
#include "core/dialogs.h"
#include "core/file_stamp.h"
#include "core/history.h"
#include "core/import_choice.h"
#include "core/intake_choice.h"
#include "core/palette.h"
#include "core/pixels.h"
#include "core/surface.h"
#include "core/texture_geometry.h"
#include "core/tool.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

inline const QString applicationTitle = QStringLiteral("Pelmora Lite");

// What is saved: the canvas (with its background picture) and the file it
// belongs to. The file dialog holds the path: Open, Save and the start-up load
// set it. The history holds the canvas's undoable steps.
struct Document {
    Surface canvas {canvasSize, canvasSize}; // Picture1
    QString currentPath;
    QString currentTitle;
    // The current file as it was last read or written here; nothing when
    // that is not known (restored work, a file that could not be looked at).
    std::optional<FileStamp> currentFileStamp;
    History history {canvas};
};

// The text tool: the preview label inside the canvas (Label5) and the text
// box it mirrors (Text1).
struct TextTool {
    bool pending = false;      // Label5 visible
    QPoint position;           // Label5's left and top, canvas pixels
    QString preview;           // Label5's caption
    QString entry;             // Text1's text
    bool entryEnabled = false; // Text1 enabled (white) or disabled (light grey)
    QFont font;                // the canvas font, shared with Label5
    std::optional<Colour> foreColour; // the canvas's and Label5's fore colour once picked
};

// A rectangle of the canvas chosen with the Select tool, and a picture that
// floats over the canvas until it is dropped into it. Neither is saved, and
// neither is a step of the history until the floating picture is dropped.
struct Selection {
    // Canvas pixels, always inside the canvas and never empty.
    std::optional<QRect> area;
    // The press that is dragging out a new area.
    std::optional<QPoint> anchor;
    // ARGB32 in palette colours, each pixel fully opaque or fully
    // transparent, with each pixel's repeat beside it (see Pixels); null
    // when nothing floats.
    Pixels floating;
    // The floating picture's top-left in canvas pixels; it may lie partly or
    // wholly off the canvas, which loses nothing until it is dropped.
    QPoint floatingAt;
    // Where a drag holds the floating picture, from its top-left.
    std::optional<QPoint> grab;
    // The floating picture was lifted out of the canvas, whose change (the
    // hole left behind) stays open until the picture is dropped or thrown
    // away.
    bool lifted = false;
    // The name of the step dropping a picture that was not lifted makes:
    // what brought it ("Paste", "Import Picture").
    QString dropStep = QStringLiteral("Paste");
};

// How the user is painting: none of it is saved.
struct ToolState {
    Tool drawTool = Tool::Draw;
    // The first click of a two-click tool, until the second one.
    std::optional<QPoint> firstPoint;
    // The button that took the first point: the pending shape is shown in
    // its colour until another button is held.
    int firstButton = 1;
    // While the press that took the first point is held: releasing it on
    // another pixel is the second click.
    std::optional<int> dragButton;
    // From a press that did something other than paint (picked a colour, or
    // dropped a floating picture) until its release: the drag paints nothing.
    bool pressTaken = false;
    Brush brush;
    // The last point of the freehand stroke in progress, from press to release.
    std::optional<QPoint> strokeEnd;
    Colour primaryColour = classicBlack;
    Colour secondaryColour = classicWhite;
    int zoomOriginX = 0, zoomOriginY = 0;
    TextTool text;
    // How Open, Paste and drops snap a picture to the palette (Dither
    // Pictures); the window keeps the choice between runs.
    SnapMethod pictureSnap = SnapMethod::Nearest;
    // What Import Picture was last answered, which its next dialog starts
    // with; the window keeps it between runs.
    std::optional<ImportChoice> lastImport;
    Selection selection;
};

struct ProgressState {
    int rows = 0;
    std::chrono::steady_clock::time_point lastDrawn {};
    // Called after the strip was drawn so the window can show it at once,
    // in the middle of a long command.
    std::function<void()> drawn;
};

// What the window shows besides the document: its caption, labels and tool
// tips, and the picture surfaces other than the canvas.
struct View {
    QString caption = applicationTitle;
    QString readout = QStringLiteral("Coords");          // Label2
    QString zoomLabel = QStringLiteral("Zoomed area:"); // Label4
    QString chartToolTip;
    QString swatchToolTip;

    Surface paletteStrip {paletteSize, 4};                                                   // Picture2
    Surface progressStrip {3975 / twipsPerPixel, 375 / twipsPerPixel, twipsPerPixel};       // Picture3
    Surface chart {2415 / twipsPerPixel, 1215 / twipsPerPixel, twipsPerPixel, classicWhite}; // Picture4
    Surface swatch {855 / twipsPerPixel, 855 / twipsPerPixel, twipsPerPixel, classicWhite};  // Picture5
    // 161 pixels show 37.734375 units: one unit (a canvas pixel) is 64/15 pixels.
    Surface zoomView {2415 / twipsPerPixel, 2415 / twipsPerPixel, 15.0 / 64.0, classicWhite}; // Picture6
    ProgressState progress;
    // The pending shape as the next click would draw it, laid over the
    // canvas by every view of it while a first point is taken.
    Surface shapePreview = Surface::overlay(canvasSize, canvasSize);
    // The canvas pixel under the pointer, while it is over a view of the
    // canvas: where the brush's outline is shown.
    std::optional<QPoint> canvasPointer;
    // The window is drawn at this whole multiple of its laid-out size; the
    // surfaces and the handlers never see it.
    int scale = 1;
    // File -> Open Recent: the files last opened or saved, newest first.
    QStringList recentFiles;
    // The status bar's message: what a command could not do, or did unasked.
    QString status;
    // Set with a message that tells how to place a floating picture: it stays
    // while the picture floats, and goes as it is dropped or thrown away.
    bool statusWhileFloating = false;
    // The canvas pixels the magnifier shows, while it is shown: a paste
    // floats at their top-left, where the user is looking.
    std::optional<QRect> magnifiedArea;
    // How far the selection's dashes have marched.
    int antsPhase = 0;
};

// What the handlers ask of the world outside: messages, file dialogs and the
// wait cursor.
struct Services {
    Dialogs& dialogs;
};

// The one record all handlers share, for the program's life.
struct EditorState {
    explicit EditorState(Dialogs& dialogs)
        : services {dialogs}
    {
    }

    Palette fsPalette;
    Document document;
    ToolState tool;
    View view;
    Services services;
};
