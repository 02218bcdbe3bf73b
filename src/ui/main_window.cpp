#include "ui/main_window.h"

#include "core/floating_drop.h"
#include "core/text_stamp.h"
#include "files/open_command.h"
#include "files/recovery_keeper.h"
#include "files/recovery_offer.h"
#include "files/revert_command.h"
#include "files/save_command.h"
#include "files/startup_load.h"
#include "files/unsaved_work.h"
#include "ops/clipboard.h"
#include "ops/selection_edit.h"
#include "ops/undo_redo.h"
#include "tools/colour_selection.h"
#include "tools/drawing_tools.h"
#include "tools/readout_zoom.h"
#include "tools/selection_tool.h"
#include "tools/text_tool.h"
#include "ui/canvas_box.h"
#include "ui/canvas_overlays.h"
#include "ui/control_names.h"
#include "ui/font_dialog.h"
#include "ui/magnifier.h"
#include "ui/picture_box.h"
#include "ui/recent_files_menu.h"
#include "ui/text_box.h"
#include "ui/text_preview.h"
#include "ui/view_scale.h"
#include "ui/window_placement.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <map>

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
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowCloseButtonHint)
    , m_state(dialogs)
    , m_recovery(std::make_unique<RecoveryKeeper>(m_state))
{
    setObjectName(QStringLiteral("Form1"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    setAcceptDrops(true);
    setCentralWidget(buildForm());
    buildMagnifier();
    buildTransformMenu();
    buildMenuBar();
    buildToolBar();
    // There from the start, so that the first message does not make the
    // window taller. Without a size grip, which would make it taller as the
    // window is shown, after it has been fitted to its screen; the frame
    // resizes the window anyway.
    statusBar()->setSizeGripEnabled(false);

    // Menus are windows of their own and inherit no font, so they are
    // scaled with the rest by name.
    QList<QWidget*> menus;
    for (QMenu* menu : findChildren<QMenu*>())
        menus.append(menu);
    m_scaledForm = std::make_unique<ScaledLayout>(*this, *centralWidget(), menus, QList<QToolBar*> {m_toolBar});
    m_state.view.scale = rememberedViewScale();
    m_state.view.recentFiles = m_recentMenu->files();
    showViewScale();

    m_state.view.progress.drawn = [this] { m_progressStrip->repaint(); };
    // Whatever a handler changed is on screen before any message it shows.
    dialogs.setStateShower([this] { refresh(); });
}

QWidget* MainWindow::buildForm()
{
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("form"));
    form->setFixedSize(clientWidth, clientHeight);

    View& view = m_state.view;
    m_canvas = new CanvasBox(controls::canvas, m_state, form);
    m_canvas->move(px(120), px(240));
    m_pictures.append(m_canvas);
    // The strip only holds the palette; the canvas covers its place.
    addPicture(form, controls::paletteStrip, view.paletteStrip, 240, 240)->hide();
    m_progressStrip = addPicture(form, controls::progressStrip, view.progressStrip, 120, 4680);
    m_chart = addPicture(form, controls::paletteChart, view.chart, 6120, 360);
    m_swatch = addPicture(form, controls::swatch, view.swatch, 5160, 120);
    PictureBox* zoomView = addPicture(form, controls::zoomView, view.zoomView, 6120, 2160);

    m_preview = new TextPreview(m_canvas);
    m_preview->setObjectName(controls::textPreview);
    // Shown as typed, as the stamp writes it: never read as markup.
    m_preview->setTextFormat(Qt::PlainText);
    m_preview->setAttribute(Qt::WA_TranslucentBackground);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_preview->hide();

    m_readout = addLabel(form, controls::readout, view.readout, 4200, 120, 855, 855);
    m_readout->setFrameShape(QFrame::Box);
    m_readout->setAlignment(Qt::AlignCenter);
    // The box is 57 pixels square: at 9 pixels "Colour:  127" fits on one line,
    // and a word too long for a line, as in "Col:  16777215", wraps whole.
    QFont readoutFont = font();
    readoutFont.setPixelSize(9);
    m_readout->setFont(readoutFont);
    m_readout->setWordWrap(true);
    addLabel(form, controls::paletteCaption, QStringLiteral("FS Palette:"), 6120, 120, 975, 255);
    // Wide enough to read the whole of "Colour: Outside FS Palette".
    m_zoomLabel = addLabel(form, controls::zoomCaption, view.zoomLabel, 6120, 1800, 2415, 255);
    addLabel(form, controls::textCaption, QStringLiteral("Text:"), 4200, 3720, 615, 255);

    m_textEntry = new TextBox(form);
    m_textEntry->setObjectName(controls::textEntry);
    m_textEntry->setGeometry(px(4200), px(3960), px(1695), px(615));
    m_textEntry->setEnabled(false);

    const auto onClick = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    };
    onClick(addButton(form, controls::openButton, QStringLiteral("&Open"), 120, 4200), openCommand);
    onClick(addButton(form, controls::saveButton, QStringLiteral("&Save"), 1080, 4200), saveCommand);
    onClick(addButton(form, controls::copyButton, QStringLiteral("&Copy"), 2280, 4200), copyCommand);
    onClick(addButton(form, controls::pasteButton, QStringLiteral("&Paste"), 3240, 4200), pasteCommand);
    onClick(addButton(form, controls::revertButton, QStringLiteral("Revert"), 5040, 2880), revertCommand);

    // Where the form has a button for a tool; the tools table gives its
    // caption. Fill and Pick have none: the form stays as it was laid out.
    struct ToolButtonPlace {
        Tool tool;
        const QString& name;
        int left;
        int top;
    };
    const ToolButtonPlace toolButtonPlaces[] = {
        {Tool::Text, controls::textButton, 4200, 1080},
        {Tool::Draw, controls::drawButton, 4200, 1440},
        {Tool::Gradient, controls::gradientButton, 5040, 1440},
        {Tool::Line, controls::lineButton, 4200, 1800},
        {Tool::Change, controls::changeButton, 5040, 1800},
        {Tool::Circle, controls::circleButton, 4200, 2160},
        {Tool::Zoom, controls::zoomButton, 5040, 2160},
        {Tool::FillCircle, controls::fillCircleButton, 4200, 2520},
        {Tool::Box, controls::boxButton, 4200, 2880},
        {Tool::BoxFill, controls::fillBoxButton, 4200, 3240},
    };
    // The active tool's button shows pressed.
    m_toolButtons = new QButtonGroup(this);
    m_toolButtons->setExclusive(true);
    // In the form's order, which is the order Tab takes.
    for (const ToolButtonPlace& place : toolButtonPlaces) {
        QPushButton* toolButton = addButton(form, place.name, toolCaption(place.tool), place.left, place.top);
        toolButton->setCheckable(true);
        m_toolButtons->addButton(toolButton, static_cast<int>(place.tool));
        onClick(toolButton, [tool = place.tool](EditorState& state) { selectTool(state, tool); });
    }

    connect(addButton(form, controls::fontButton, QStringLiteral("Font..."), 5040, 1080),
        &QPushButton::clicked, this, &MainWindow::openFontDialog);
    m_transformButton = addButton(form, controls::transformButton, QStringLiteral("&Transform"), 5040, 2520);
    connect(m_transformButton, &QPushButton::clicked, this, &MainWindow::showTransformMenu);
    connect(addButton(form, controls::exitButton, QStringLiteral("E&xit"), 5040, 3240), &QPushButton::clicked,
        this, &MainWindow::exitCommand);

    connectPictures(zoomView);
    connect(m_textEntry, &QPlainTextEdit::textChanged, this, [this] {
        if (m_textEntry->toPlainText() == m_state.tool.text.entry)
            return;
        run([text = m_textEntry->toPlainText()](EditorState& state) { textTyped(state, text); });
    });
    return form;
}

// Every view of the canvas (the form's picture, the magnifier) sends its
// presses, moves and releases, in canvas pixels, to the same handlers.
template <typename CanvasView>
void MainWindow::connectCanvasView(CanvasView* view)
{
    connect(view, &CanvasView::buttonDown, this,
            [this, view](int button, double x, double y, Qt::KeyboardModifiers modifiers) {
                if (middleButtonCentres(view, button))
                    return;
                run([=](EditorState& state) {
                    canvasButtonDown(state, button, static_cast<int>(x), static_cast<int>(y), modifiers);
                });
            });
    connect(view, &CanvasView::moved, this, [this](int buttons, double x, double y) {
        run([=](EditorState& state) { canvasMove(state, buttons, static_cast<int>(x), static_cast<int>(y)); });
    });
    connect(view, &CanvasView::released, this, [this, view](int button, double x, double y) {
        if (middleButtonCentres(view, button))
            return;
        run([=](EditorState& state) { canvasButtonUp(state, button, static_cast<int>(x), static_cast<int>(y)); });
    });
    connect(view, &CanvasView::left, this, [this] { run(canvasLeft); });
}

void MainWindow::connectPictures(PictureBox* zoomView)
{
    connectCanvasView(m_canvas);
    connect(m_chart, &PictureBox::buttonDown, this, [this](int button, double x, double y) {
        run([=](EditorState& state) { chartButtonDown(state, button, x, y); });
    });
    connect(m_chart, &PictureBox::moved, this,
            [this](int, double x, double y) { run([=](EditorState& state) { chartMove(state, x, y); }); });
    connect(m_swatch, &PictureBox::moved, this,
            [this](int, double x, double y) { run([=](EditorState& state) { swatchMove(state, x, y); }); });
    connect(zoomView, &PictureBox::moved, this, [this](int buttons, double x, double y) {
        run([=](EditorState& state) { zoomViewMove(state, buttons, x, y); });
    });
}

MainWindow::~MainWindow()
{
    // The dock reports its hiding while the window is taken down.
    m_magnifierDock->disconnect(this);
}

PictureBox* MainWindow::addPicture(QWidget* form, const QString& name, Surface& surface, int leftTwips,
                                   int topTwips)
{
    auto* picture = new PictureBox(name, surface, form);
    picture->move(px(leftTwips), px(topTwips));
    m_pictures.append(picture);
    return picture;
}

QPushButton* MainWindow::addButton(QWidget* form, const QString& name, const QString& caption, int leftTwips,
                                   int topTwips)
{
    auto* button = new QPushButton(caption, form);
    button->setObjectName(name);
    button->setGeometry(px(leftTwips), px(topTwips), px(buttonWidth), px(buttonHeight));
    return button;
}

QLabel* MainWindow::addLabel(QWidget* form, const QString& name, const QString& caption, int leftTwips,
                             int topTwips, int widthTwips, int heightTwips)
{
    auto* label = new QLabel(caption, form);
    label->setObjectName(name);
    label->setGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips));
    return label;
}

void MainWindow::showTransformMenu()
{
    m_transformMenu->popup(m_transformButton->mapToGlobal(QPoint(0, m_transformButton->height())));
}

void MainWindow::openFontDialog()
{
    const bool firstOpening = !m_fontDialog;
    if (firstOpening) {
        m_fontDialog = new FontDialog(this);
        m_fontDialog->setWindowIcon(windowIcon());
        connect(m_fontDialog, &FontDialog::fontChosen, this,
                [this](const QFont& font) { run([&font](EditorState& state) { applyFont(state, font); }); });
        // OK and the close control alike give the window back.
        connect(m_fontDialog, &QDialog::finished, this, [this] { setEnabled(true); });
    }
    setEnabled(false);
    m_fontDialog->setEnabled(true);
    m_fontDialog->setScale(m_state.view.scale);
    // Placed once; after that it opens where it was last left, as far as the
    // screen holds it at the scale it has now.
    if (firstOpening) {
        showPlaced(*m_fontDialog, FontDialog::laidOutPosition);
    } else {
        m_fontDialog->show();
        keepOnScreen(*m_fontDialog);
    }
}

void MainWindow::exitCommand()
{
    const MessageAnswer answer = m_state.services.dialogs.message(
        QStringLiteral("Save currently loaded texture file?"), QStringLiteral("Exit texture Editor"),
        MessageIcon::Question);
    // Closed without an answer, the question leaves the editor as it was:
    // only No lets unsaved work go.
    if (answer == MessageAnswer::Dismissed) {
        refresh();
        return;
    }
    if (answer == MessageAnswer::Yes && saveCommand(m_state) != SaveOutcome::Saved) {
        // The work the user asked to keep is not written: stay open, so that
        // it can be saved again or elsewhere.
        refresh();
        return;
    }
    end();
}

void MainWindow::end()
{
    m_ending = true;
    m_recovery->discard();
    close();
    m_ending = false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The close control asks about unsaved work first; without any it ends
    // the program at once, even while the font dialog is open.
    if (!m_ending) {
        const bool settled = settleUnsavedWork(m_state);
        refresh();
        if (!settled) {
            event->ignore();
            return;
        }
        m_recovery->discard();
    }
    keepMagnifierLayout();
    m_closed = true;
    QMainWindow::closeEvent(event);
    if (m_fontDialog)
        m_fontDialog->hide();
    QApplication::quit();
}

bool MainWindow::start(const QString& commandLine, const QStringList& notOpened)
{
    // The canvas is 256 x 256 pixels by construction; the palette comes from
    // the strip it holds.
    m_state.view.paletteStrip.setBackground(paletteStripImage());
    loadPalette(m_state.fsPalette, m_state.view.paletteStrip.drawnImage());
    paintChart(m_state);
    // A scale remembered from a larger screen starts at the largest one
    // this screen holds.
    const QScreen* opensOn = QGuiApplication::screenAt(laidOutPosition);
    if (!opensOn)
        opensOn = screen();
    // Only a larger remembered scale has to be checked before the window
    // appears; the View menu's scales are offered once it is on its screen
    // (watchScreen), which at 1x would only repeat the work.
    if (m_state.view.scale > 1)
        offerScalesThatFit(opensOn);
    setWindowIcon(m_startupIcons.windowIcon());
    fitWindowToScreen(opensOn);
    showPlaced(*this, laidOutPosition);
    m_shown = true;
    watchScreen();
    m_state.tool.primaryColour = classicBlack;
    m_state.tool.secondaryColour = classicWhite;
    drawSwatchInner(m_state);
    m_state.tool.drawTool = Tool::Draw;
    refresh();
    // Work left by an editor that crashed comes before anything else; the
    // command line's file then asks before it replaces restored work.
    offerRecovery(m_state);
    refresh();
    if (commandLine.isEmpty() || !settleUnsavedWork(m_state))
        return true;
    const bool loaded = startupLoad(m_state, commandLine, notOpened);
    refresh();
    return loaded;
}

void MainWindow::refresh()
{
    // Before the changes are taken to be shown: Undo, New or a transform from
    // the keyboard may have changed the pixel under a pointer that has not
    // moved.
    pointerReadout(m_state);
    const View& view = m_state.view;
    // Qt shows "[*]" as the modified mark, or as nothing.
    setWindowTitle(view.caption + QStringLiteral("[*]"));
    setWindowModified(hasUnsavedWork(m_state));
    const auto stepAction = [](QAction* action, const QString& command, const QString& step) {
        action->setEnabled(!step.isEmpty());
        action->setText(step.isEmpty() ? command : command + QLatin1Char(' ') + QString(step).replace(
                                                       QLatin1Char('&'), QStringLiteral("&&")));
    };
    stepAction(m_undoAction, QStringLiteral("&Undo"), undoStepName(m_state));
    stepAction(m_redoAction, QStringLiteral("&Redo"), redoStepName(m_state));
    m_recovery->follow();
    m_readout->setText(view.readout);
    m_zoomLabel->setText(view.zoomLabel);
    m_chart->setToolTip(view.chartToolTip);
    m_swatch->setToolTip(view.swatchToolTip);

    const TextTool& text = m_state.tool.text;
    // The preview is the stamp's own pixels, magnified: the canvas writes in
    // the font exactly as chosen, without smoothing, and until a colour is
    // picked in black. Marked as set in full, the label's font takes none of
    // the window's small font in its place.
    QFont previewFont = aliasedFont(text.font);
    previewFont.setResolveMask(QFont::AllPropertiesResolved);
    m_preview->setFont(previewFont);
    const Colour textColour = text.foreColour.value_or(classicBlack);
    QPalette previewPalette = m_preview->palette();
    previewPalette.setColor(QPalette::WindowText, QColor::fromRgb(toRgb(textColour)));
    m_preview->setPalette(previewPalette);
    m_preview->setText(text.preview);
    if (text.pending) {
        // Slanted and underlined letters reach a little past their advance
        // on either side; the margin keeps those pixels in the preview, with
        // the letters themselves still at the text's position.
        const Surface& canvas = m_state.document.canvas;
        const QSize room(canvas.widthPixels() - text.position.x(), canvas.heightPixels() - text.position.y());
        const TextStampPicture stamp = textStampPicture(text.preview, text.font, textColour, room);
        m_pendingText = {stamp.image, text.position - QPoint(stamp.margin, stamp.margin)};
        m_preview->showStamp(stamp.image, stamp.margin, view.scale);
        m_preview->move(m_pendingText.at * view.scale);
    } else {
        m_pendingText = {};
    }
    m_preview->setVisible(text.pending);

    if (m_textEntry->toPlainText() != text.entry)
        m_textEntry->setPlainText(text.entry);
    showTextEntryFocus(text.entryEnabled);
    m_textEntry->setEnabled(text.entryEnabled);
    QPalette entryPalette = m_textEntry->palette();
    entryPalette.setColor(QPalette::Base, QColor::fromRgb(toRgb(text.entryEnabled ? classicWhite
                                                                                 : classicLightGrey)));
    m_textEntry->setPalette(entryPalette);

    showTools();
    m_recentMenu->setFiles(view.recentFiles);

    // Each surface's changes since the last refresh, in every picture that
    // shows it: a stroke repaints the pixels it changed, not the whole form.
    std::map<Surface*, QRect> unshown;
    for (PictureBox* picture : std::as_const(m_pictures)) {
        const auto [changes, first] = unshown.try_emplace(&picture->surface());
        if (first)
            changes->second = picture->surface().takeUnshownArea();
        picture->showArea(changes->second);
    }
    m_magnifier->showArea(unshown[&m_state.document.canvas]);
    m_magnifier->showOverlays(canvasOverlaysArea(m_state) | m_pendingText.area());
    m_canvas->showOverlays();
    showSelection();
    showStatus();
}

void MainWindow::showTextEntryFocus(bool open)
{
    // A text just placed takes what is typed next: in the text box, the keys
    // are letters, not the tools' one-letter shortcuts.
    if (open && !m_textEntry->isEnabled()) {
        m_focusBeforeText = QApplication::focusWidget();
        m_textEntry->setEnabled(true);
        m_textEntry->setFocus(Qt::OtherFocusReason);
    }
    // Once the text is stamped, the keys go back where they came from, before
    // Qt passes them on to the next control along (a button, which Space
    // would press).
    if (!open && m_textEntry->hasFocus()) {
        if (m_focusBeforeText && m_focusBeforeText->isEnabled())
            m_focusBeforeText->setFocus(Qt::OtherFocusReason);
        else
            m_canvas->setFocus(Qt::OtherFocusReason);
    }
}

void MainWindow::showStatus()
{
    View& view = m_state.view;
    const bool floating = isFloating(m_state);
    if (!view.status.isEmpty()) {
        // A message stays until the next one or a while has passed; one on
        // placing a floating picture, as long as the picture floats.
        m_statusWhileFloating = std::exchange(view.statusWhileFloating, false) && floating;
        statusBar()->showMessage(std::exchange(view.status, QString()), m_statusWhileFloating ? 0 : 10000);
    } else if (m_statusWhileFloating && !floating) {
        m_statusWhileFloating = false;
        statusBar()->clearMessage();
    }
}
