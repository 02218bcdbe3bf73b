#include "ui/main_window.h"

#include "core/tool_names.h"
#include "files/open_command.h"
#include "files/save_command.h"
#include "ops/clipboard.h"
#include "ops/quadrants.h"
#include "tools/colour_selection.h"
#include "tools/drawing_tools.h"
#include "tools/readout_zoom.h"
#include "tools/text_tool.h"
#include "ui/font_dialog.h"
#include "ui/picture_box.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int px(int twips)
{
    return twips / twipsPerPixel;
}

constexpr int buttonWidth = 855;
constexpr int buttonHeight = 375;
constexpr int marginTwips = 120;

// The far edges of the lowest and the rightmost controls (the progress strip
// and the chart), so that the client area holds every control whole.
constexpr int clientWidth = px(6120 + 2415 + marginTwips);
constexpr int clientHeight = px(4680 + 375 + marginTwips);

// Where the window's frame is laid out.
constexpr QPoint laidOutPosition {px(3030), px(4110)};

} // namespace

MainWindow::MainWindow(Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_state(dialogs)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QStringLiteral(":/pelmora.png")));
    setFixedSize(clientWidth, clientHeight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    Surfaces& surfaces = m_state.surfaces;
    m_canvas = addPicture(QStringLiteral("Picture1"), surfaces.canvas, 120, 240);
    // The strip only holds the palette; the canvas covers its place.
    addPicture(QStringLiteral("Picture2"), surfaces.paletteStrip, 240, 240)->hide();
    PictureBox* strip = addPicture(QStringLiteral("Picture3"), surfaces.progressStrip, 120, 4680);
    m_chart = addPicture(QStringLiteral("Picture4"), surfaces.chart, 6120, 360);
    m_swatch = addPicture(QStringLiteral("Picture5"), surfaces.swatch, 5160, 120);
    PictureBox* zoomView = addPicture(QStringLiteral("Picture6"), surfaces.zoomView, 6120, 2160);

    m_preview = new QLabel(m_canvas);
    m_preview->setObjectName(QStringLiteral("Label5"));
    // Shown as typed, as the stamp writes it: never read as markup.
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setAttribute(Qt::WA_TranslucentBackground);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_preview->hide();

    m_readout = addLabel(QStringLiteral("Label2"), m_state.readout, 4200, 120, 855, 855);
    m_readout->setFrameShape(QFrame::Box);
    m_readout->setAlignment(Qt::AlignCenter);
    // The box is 57 pixels square: at 9 pixels "Colour:  127" fits on one line,
    // and a word too long for a line, as in "Col:  16777215", wraps whole.
    QFont readoutFont = small;
    readoutFont.setPixelSize(9);
    m_readout->setFont(readoutFont);
    m_readout->setWordWrap(true);
    addLabel(QStringLiteral("Label3"), QStringLiteral("FS Palette:"), 6120, 120, 975, 255);
    // Wide enough to read the whole of "Colour: Outside FS Palette".
    m_zoomLabel = addLabel(QStringLiteral("Label4"), m_state.zoomLabel, 6120, 1800, 2415, 255);
    addLabel(QStringLiteral("Label6"), QStringLiteral("Text:"), 4200, 3720, 615, 255);

    m_textEntry = new QPlainTextEdit(this);
    m_textEntry->setObjectName(QStringLiteral("Text1"));
    m_textEntry->setGeometry(px(4200), px(3960), px(1695), px(615));
    m_textEntry->setEnabled(false);

    onClick(addButton(QStringLiteral("Command1"), QStringLiteral("&Open"), 120, 4200),
            [](EditorState& state) { openCommand(state); });
    onClick(addButton(QStringLiteral("Command2"), QStringLiteral("&Save"), 1080, 4200),
            [](EditorState& state) { saveCommand(state); });
    onClick(addButton(QStringLiteral("Command3"), QStringLiteral("&Copy"), 2280, 4200), copyCommand);
    onClick(addButton(QStringLiteral("Command4"), QStringLiteral("&Paste"), 3240, 4200), pasteCommand);
    onClick(addButton(QStringLiteral("Command15"), QStringLiteral("Revert"), 5040, 2880), revertCommand);

    struct ToolButton {
        const char* name;
        const char* caption;
        const QString& tool;
        int left;
        int top;
    };
    const ToolButton toolButtons[] = {
        {"Command11", "Text", toolName::text, 4200, 1080},
        {"Command5", "Draw", toolName::draw, 4200, 1440},
        {"Command12", "Gradient", toolName::gradient, 5040, 1440},
        {"Command6", "Line", toolName::line, 4200, 1800},
        {"Command13", "Change", toolName::change, 5040, 1800},
        {"Command7", "Circle", toolName::circle, 4200, 2160},
        {"Command18", "Zoom", toolName::zoom, 5040, 2160},
        {"Command8", "Fill Circle", toolName::fillCircle, 4200, 2520},
        {"Command9", "Box", toolName::box, 4200, 2880},
        {"Command10", "Fill Box", toolName::boxFill, 4200, 3240},
    };
    for (const ToolButton& tool : toolButtons) {
        onClick(addButton(QString::fromLatin1(tool.name), QString::fromLatin1(tool.caption),
                          tool.left, tool.top),
                [name = tool.tool](EditorState& state) { selectTool(state, name); });
    }

    connect(addButton(QStringLiteral("Command17"), QStringLiteral("Font..."), 5040, 1080),
            &QPushButton::clicked, this, &MainWindow::openFontDialog);
    m_transformButton = addButton(QStringLiteral("Command14"), QStringLiteral("&Transform"), 5040, 2520);
    connect(m_transformButton, &QPushButton::clicked, this, &MainWindow::showTransformMenu);
    connect(addButton(QStringLiteral("Command16"), QStringLiteral("E&xit"), 5040, 3240),
            &QPushButton::clicked, this, &MainWindow::exitCommand);
    buildMenu();

    connect(m_canvas, &PictureBox::buttonDown, this, [this](int button, double x, double y) {
        canvasButtonDown(m_state, button, static_cast<int>(x), static_cast<int>(y));
        refresh();
    });
    connect(m_canvas, &PictureBox::moved, this, [this](int buttons, double x, double y) {
        canvasMove(m_state, buttons, static_cast<int>(x), static_cast<int>(y));
        refresh();
    });
    connect(m_chart, &PictureBox::buttonDown, this, [this](int button, double x, double y) {
        chartButtonDown(m_state, button, x, y);
        refresh();
    });
    connect(m_chart, &PictureBox::moved, this, [this](int, double x, double y) {
        chartMove(m_state, x, y);
        refresh();
    });
    connect(m_swatch, &PictureBox::moved, this, [this](int, double x, double y) {
        swatchMove(m_state, x, y);
        refresh();
    });
    connect(zoomView, &PictureBox::moved, this, [this](int buttons, double x, double y) {
        zoomViewMove(m_state, buttons, x, y);
        refresh();
    });
    connect(m_textEntry, &QPlainTextEdit::textChanged, this, [this] {
        if (m_textEntry->toPlainText() == m_state.text.entry)
            return;
        textTyped(m_state, m_textEntry->toPlainText());
        refresh();
    });

    m_state.progress.drawn = [strip] { strip->repaint(); };
}

MainWindow::~MainWindow() = default;

PictureBox* MainWindow::addPicture(const QString& name, Surface& surface, int leftTwips, int topTwips)
{
    auto* picture = new PictureBox(name, surface, this);
    picture->move(px(leftTwips), px(topTwips));
    m_pictures.append(picture);
    return picture;
}

QPushButton* MainWindow::addButton(const QString& name, const QString& caption, int leftTwips, int topTwips)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(px(leftTwips), px(topTwips), px(buttonWidth), px(buttonHeight));
    return button;
}

QLabel* MainWindow::addLabel(const QString& name, const QString& caption, int leftTwips, int topTwips,
                             int widthTwips, int heightTwips)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
    return label;
}

template <typename Handler>
void MainWindow::onClick(QPushButton* button, Handler handler)
{
    connect(button, &QPushButton::clicked, this, [this, handler] {
        handler(m_state);
        refresh();
    });
}

void MainWindow::buildMenu()
{
    m_transformMenu = new QMenu(QStringLiteral("&Transformations"), this);
    m_transformMenu->setObjectName(QStringLiteral("Transformations"));
    for (const TransformSubmenu& submenu : transformMenu()) {
        QMenu* sub = m_transformMenu->addMenu(submenu.caption);
        sub->setObjectName(submenu.code);
        for (const TransformItem& item : submenu.items) {
            QAction* action = sub->addAction(item.caption);
            action->setObjectName(item.code);
            connect(action, &QAction::triggered, this, [this, apply = item.apply] {
                apply(m_state);
                refresh();
            });
        }
    }
}

void MainWindow::showTransformMenu()
{
    m_transformMenu->popup(mapToGlobal(m_transformButton->geometry().bottomLeft() + QPoint(0, 1)));
}

void MainWindow::openFontDialog()
{
    const bool firstOpening = !m_fontDialog;
    if (firstOpening) {
        m_fontDialog = new FontDialog(this);
        m_fontDialog->setWindowIcon(windowIcon());
        connect(m_fontDialog, &FontDialog::fontChosen, this, [this](const QFont& font) {
            applyFont(m_state, font);
            refresh();
        });
        // OK and the close control alike give the window back.
        connect(m_fontDialog, &QDialog::finished, this, [this] { setEnabled(true); });
    }
    setEnabled(false);
    m_fontDialog->setEnabled(true);
    // Placed once; after that it opens where it was last left.
    if (firstOpening)
        showPlaced(*m_fontDialog, FontDialog::laidOutPosition);
    else
        m_fontDialog->show();
}

void MainWindow::exitCommand()
{
    const MessageAnswer answer = m_state.dialogs.message(
        QStringLiteral("Save currently loaded texture file?"), QStringLiteral("Exit texture Editor"),
        MessageIcon::Question);
    if (answer == MessageAnswer::Yes && saveCommand(m_state) == SaveOutcome::Failed) {
        // The work could not be written: stay open so it can be saved elsewhere.
        refresh();
        return;
    }
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close control ends the program at once, without a question, even
    // while the font dialog is open.
    QWidget::closeEvent(event);
    if (m_fontDialog)
        m_fontDialog->hide();
    QApplication::quit();
}

bool MainWindow::start(const QString& commandLine)
{
    // The canvas is 256 x 256 pixels by construction; the palette comes from
    // the strip it holds.
    m_state.surfaces.paletteStrip.setBackground(paletteStripImage());
    loadPalette(m_state.fsPalette, m_state.surfaces.paletteStrip.drawnImage());
    paintChart(m_state);
    showPlaced(*this, laidOutPosition);
    m_state.primaryColour = classicBlack;
    m_state.secondaryColour = classicWhite;
    drawSwatchInner(m_state);
    m_state.drawTool = toolName::draw;
    refresh();
    if (commandLine.isEmpty())
        return true;
    const bool loaded = startupLoad(m_state, commandLine);
    refresh();
    return loaded;
}

void MainWindow::refresh()
{
    setWindowTitle(m_state.caption);
    m_readout->setText(m_state.readout);
    m_zoomLabel->setText(m_state.zoomLabel);
    m_chart->setToolTip(m_state.chartToolTip);
    m_swatch->setToolTip(m_state.swatchToolTip);

    const TextTool& text = m_state.text;
    // The canvas writes in the font exactly as chosen; marked as set in full,
    // the preview takes none of the window's small font in its place.
    QFont previewFont = aliasedFont(text.font);
    previewFont.setResolveMask(QFont::AllPropertiesResolved);
    m_preview->setFont(previewFont);
    QPalette previewPalette = m_preview->palette();
    previewPalette.setColor(QPalette::WindowText,
                            text.foreColour ? QColor::fromRgb(toRgb(*text.foreColour))
                                            : palette().color(QPalette::WindowText));
    m_preview->setPalette(previewPalette);
    m_preview->setText(text.preview);
    // Slanted and underlined letters reach a little past their advance on
    // either side; a margin keeps those pixels in the preview, as the stamp
    // writes them, with the letters themselves still at the text's position.
    const int overhang = QFontMetrics(previewFont).height() / 4;
    m_preview->setMargin(overhang);
    m_preview->move(text.position - QPoint(overhang, overhang));
    m_preview->adjustSize();
    m_preview->setVisible(text.pending);

    if (m_textEntry->toPlainText() != text.entry)
        m_textEntry->setPlainText(text.entry);
    m_textEntry->setEnabled(text.entryEnabled);
    QPalette entryPalette = m_textEntry->palette();
    entryPalette.setColor(QPalette::Base, QColor::fromRgb(toRgb(text.entryEnabled ? classicWhite
                                                                                 : classicLightGrey)));
    m_textEntry->setPalette(entryPalette);

    for (PictureBox* picture : std::as_const(m_pictures))
        picture->update();
}
