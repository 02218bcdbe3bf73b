#pragma once

#include "core/colour.h"
#include "core/dialogs.h"
#include "core/palette.h"
#include "core/surface.h"
#include "core/tool_names.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

inline constexpr int canvasSize = 256;
inline constexpr int quadrantSize = 128;
inline constexpr int twipsPerPixel = 15;
inline const QString applicationTitle = QStringLiteral("Pelmora Lite");

// Indexed [r][c] by file row and position: colours while loading, palette
// indices while saving.
using TextureBuffer = std::array<std::array<Colour, canvasSize>, canvasSize>;
// Indexed [u][v] by a quadrant's local position.
using QuadBuffer = std::array<std::array<Colour, quadrantSize>, quadrantSize>;

// The picture surfaces of the main window, at their laid-out sizes.
struct Surfaces {
    Surface canvas {canvasSize, canvasSize};                                      // Picture1
    Surface paletteStrip {paletteSize, 4};                                         // Picture2
    Surface progressStrip {3975 / twipsPerPixel, 375 / twipsPerPixel, twipsPerPixel}; // Picture3
    Surface chart {2415 / twipsPerPixel, 1215 / twipsPerPixel, twipsPerPixel, classicWhite};   // Picture4
    Surface swatch {855 / twipsPerPixel, 855 / twipsPerPixel, twipsPerPixel, classicWhite};    // Picture5
    // 161 pixels show 37.734375 units: one unit (a canvas pixel) is 64/15 pixels.
    Surface zoomView {2415 / twipsPerPixel, 2415 / twipsPerPixel, 15.0 / 64.0, classicWhite};  // Picture6
};

// What the text tool shows: the preview label inside the canvas (Label5) and
// the text box it mirrors (Text1).
struct TextTool {
    bool pending = false;      // Label5 visible
    QPoint position;           // Label5's left and top, canvas pixels
    QString preview;           // Label5's caption
    QString entry;             // Text1's text
    bool entryEnabled = false; // Text1 enabled (white) or disabled (light grey)
    QFont font;                // the canvas font, shared with Label5
    std::optional<Colour> foreColour; // the canvas's and Label5's fore colour once picked
};

struct ProgressState {
    int rows = 0;
    std::chrono::steady_clock::time_point lastDrawn {};
    // Called after the strip was drawn so the window can show it at once,
    // in the middle of a long command.
    std::function<void()> drawn;
};

// The one record all handlers share, for the program's life.
struct EditorState {
    explicit EditorState(Dialogs& dialogs)
        : dialogs(dialogs)
    {
    }

    QString drawTool = toolName::draw;
    bool firstPointSet = false;
    int point1X = 0, point1Y = 0;
    int point2X = 0, point2Y = 0;
    Colour primaryColour = classicBlack;
    Colour secondaryColour = classicWhite;
    int zoomOriginX = 0, zoomOriginY = 0;
    Palette fsPalette;
    TextureBuffer textureBuffer {};
    QuadBuffer quadBufferA {};
    QuadBuffer quadBufferB {};

    Surfaces surfaces;
    ProgressState progress;
    TextTool text;

    // The file the dialog holds: Open, Save and the start-up load set it.
    QString currentPath;
    QString currentTitle;

    // What the window's labels and tool tips show.
    QString caption = applicationTitle;
    QString readout = QStringLiteral("Coords");           // Label2
    QString zoomLabel = QStringLiteral("Zoomed area:");  // Label4
    QString chartToolTip;
    QString swatchToolTip;

    Dialogs& dialogs;
};
