/*
 * Runs the import dialog over an ImportSource that reads the picture while the dialog is up. A
 * timer polls the source until it finishes, shows progress only for slow reads, and closes the
 * dialog if no picture came. Once the picture is read, each change to a radio group or the Keep
 * check asks the source to make the picture again and shows it as the preview. OK is on only while
 * the current choices have made a picture, and choice() hands the ticks to the caller as an
 * ImportChoice.
 */
#include "ui/import_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A picture that reads faster than this never shows the progress bar, which
// would only flicker.
constexpr int progressAfterMilliseconds = 150;
// How often the reading is checked, and so how often the progress bar can move.
constexpr int readingPollMilliseconds = 25;
// Making a preview of a picture larger than this takes long enough to show
// the wait cursor.
constexpr qint64 slowPreviewPixels = 2'000'000;

} // namespace

ImportDialog::ImportDialog(const QString& name, ImportSource& source, ImportChoice initial, QWidget* parent)
    : QDialog(parent)
    , m_source(source)
    , m_name(name)
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(QStringLiteral("Import Picture"));
    // The clock the progress bar's delay is measured from.
    m_sinceOpened.start();

    m_about = new QLabel(QStringLiteral("%1: reading the picture...").arg(name));
    m_about->setObjectName(QStringLiteral("importedPicture"));
    // Plain text, so a file name is shown as it stands.
    m_about->setTextFormat(Qt::PlainText);

    auto* framing = new QGroupBox(QStringLiteral("Size on the canvas"));
    m_framing = new QButtonGroup(this);
    addChoice(framing, m_framing, QStringLiteral("frameInside"), QStringLiteral("Fit &inside, keeping the proportions"),
              static_cast<int>(Framing::Inside));
    addChoice(framing, m_framing, QStringLiteral("frameFill"),
              QStringLiteral("&Fill, keeping the proportions (the overflow cut off)"), static_cast<int>(Framing::Fill));
    addChoice(framing, m_framing, QStringLiteral("frameStretch"), QStringLiteral("S&tretch to 256 × 256"),
              static_cast<int>(Framing::Stretch));
    addChoice(framing, m_framing, QStringLiteral("frameOwnSize"), QStringLiteral("At its &own size"),
              static_cast<int>(Framing::OwnSize));
    m_scalingGroup = new QGroupBox(QStringLiteral("Scaling"));
    m_scaling = new QButtonGroup(this);
    addChoice(m_scalingGroup, m_scaling, QStringLiteral("scaleSmooth"),
              QStringLiteral("&Smooth (averaged, for photos)"), static_cast<int>(Fit::Smooth));
    addChoice(m_scalingGroup, m_scaling, QStringLiteral("scaleNearest"),
              QStringLiteral("&Nearest-neighbour (hard edges, for pixel art)"), static_cast<int>(Fit::Nearest));
    auto* colours = new QGroupBox(QStringLiteral("Colours"));
    m_method = new QButtonGroup(this);
    addChoice(colours, m_method, QStringLiteral("snapNearest"), QStringLiteral("N&earest palette colour"),
              static_cast<int>(SnapMethod::Nearest));
    addChoice(colours, m_method, QStringLiteral("snapDither"), QStringLiteral("&Dithered"),
              static_cast<int>(SnapMethod::Dither));
    auto* placement = new QGroupBox(QStringLiteral("Place"));
    m_placement = new QButtonGroup(this);
    addChoice(placement, m_placement, QStringLiteral("placeReplace"), QStringLiteral("&Replace the canvas"),
              static_cast<int>(Placement::ReplaceCanvas));
    addChoice(placement, m_placement, QStringLiteral("placeFloating"),
              QStringLiteral("As a floating se&lection, to move and drop"), static_cast<int>(Placement::Floating));
    m_keepEntries = new QCheckBox(QStringLiteral("&Keep the texture's indices where the colour is unchanged"));
    m_keepEntries->setObjectName(QStringLiteral("keepEntries"));
    m_keepEntries->setToolTip(QStringLiteral(
        "For a picture brought back from another editor: indices 122 to 127 share their colours with "
        "10, 15, 18, 21, 24 and 28, and only the canvas can tell them apart."));
    m_keepEntries->setChecked(initial.keepEntries);
    connect(m_keepEntries, &QCheckBox::toggled, this, [this] { showPreview(); });

    // The initial choice's buttons are ticked before the groups are connected, so setting them up
    // draws no preview.
    m_framing->button(static_cast<int>(initial.framing))->setChecked(true);
    (initial.scaling == Fit::Nearest ? m_scaling->button(static_cast<int>(Fit::Nearest))
                                     : m_scaling->button(static_cast<int>(Fit::Smooth)))
        ->setChecked(true);
    m_method->button(static_cast<int>(initial.method))->setChecked(true);
    m_placement->button(static_cast<int>(initial.placement))->setChecked(true);
    // Own size does no scaling, so its scaling choices are greyed out.
    m_scalingGroup->setEnabled(initial.framing != Framing::OwnSize);
    // Only the button turned on redraws, not also the one turned off.
    for (QButtonGroup* group : {m_framing, m_scaling, m_method, m_placement}) {
        // idToggled fires for the button turned off and for the one turned on; only the second
        // redraws.
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            if (on)
                showPreview();
        });
    }

    m_previewLabel = new QLabel;
    m_previewLabel->setObjectName(QStringLiteral("importPreview"));
    // The preview label is 256 x 256, the canvas's size.
    m_previewLabel->setFixedSize(256, 256);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    m_previewLabel->setWordWrap(true);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("importProgress"));
    m_progress->setRange(0, 100);
    m_progress->setFormat(QStringLiteral("Reading the picture: %p%"));
    m_progress->setFixedWidth(256);
    // It keeps its place when hidden, so the dialog does not change size.
    QSizePolicy keepsPlace = m_progress->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    m_progress->setSizePolicy(keepsPlace);
    m_progress->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // OK stays off until a choice has made a picture.
    m_ok->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QVBoxLayout;
    choices->addWidget(m_about);
    choices->addWidget(framing);
    choices->addWidget(m_scalingGroup);
    choices->addWidget(colours);
    choices->addWidget(placement);
    choices->addWidget(m_keepEntries);
    choices->addStretch();
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(m_previewLabel);
    previewColumn->addWidget(m_progress);
    previewColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(choices);
    columns->addLayout(previewColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Everything from here on happens once the dialog is up, in its own
    // event loop: a picture that cannot be read closes it from there.
    m_readingTimer = new QTimer(this);
    m_readingTimer->setInterval(readingPollMilliseconds);
    connect(m_readingTimer, &QTimer::timeout, this, &ImportDialog::followReading);
    m_readingTimer->start();
    // Checks the reading as soon as the event loop first runs, rather than only at the first 25 ms
    // tick.
    QTimer::singleShot(0, this, &ImportDialog::followReading);
}

QRadioButton* ImportDialog::addChoice(QGroupBox* group, QButtonGroup* buttons, const QString& name,
                                      const QString& caption, int id)
{
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(name);
    // The group's layout is made with its first button, and later buttons stack under it.
    if (!group->layout())
        new QVBoxLayout(group);
    group->layout()->addWidget(button);
    // The button's id is its enum value, which choice() casts back.
    buttons->addButton(button, id);
    return button;
}

ImportChoice ImportDialog::choice() const
{
    // Each group has had a button ticked since construction, so each checkedId is one of the ids
    // given.
    return {static_cast<Framing>(m_framing->checkedId()), static_cast<Fit>(m_scaling->checkedId()),
            static_cast<SnapMethod>(m_method->checkedId()), static_cast<Placement>(m_placement->checkedId()),
            m_keepEntries->isChecked()};
}

void ImportDialog::followReading()
{
    // The zero-time call and a timer tick may both arrive after the picture is read; only the
    // first one acts.
    if (m_read)
        return;
    if (!m_source.finished()) {
        m_progress->setValue(m_source.percentRead());
        // The bar's value is set even while it is hidden; the bar shows only once the read has
        // taken 150 ms.
        if (m_sinceOpened.elapsed() >= progressAfterMilliseconds)
            m_progress->show();
        return;
    }
    m_readingTimer->stop();
    m_progress->hide();
    const QSize size = m_source.pictureSize();
    // An empty size means no picture was read, and the dialog closes as if cancelled.
    if (size.isEmpty()) {
        reject();
        return;
    }
    m_read = true;
    m_about->setText(QStringLiteral("%1: %2 × %3 pixels").arg(m_name).arg(size.width()).arg(size.height()));
    showPreview();
    // Focus goes to OK, which showPreview has just turned on or left off.
    m_ok->setFocus();
}

void ImportDialog::showPreview()
{
    const ImportChoice chosen = choice();
    // The scaling group follows the framing even before the picture is read.
    m_scalingGroup->setEnabled(chosen.framing != Framing::OwnSize);
    if (!m_read)
        return;
    const QSize size = m_source.pictureSize();
    // Multiplied in 64 bits, so a very large picture's pixel count does not overflow int.
    const bool slow = static_cast<qint64>(size.width()) * size.height() > slowPreviewPixels;
    if (slow)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    // The picture is made here, within this call, so the wait cursor goes up before it and comes
    // down after.
    m_shown = m_source.make(chosen);
    if (slow)
        QApplication::restoreOverrideCursor();
    // A choice that cannot be made (a photo too large to read at its own
    // size) says so here and cannot be taken; another can.
    const bool made = !m_shown.canvas.isNull();
    if (made)
        m_previewLabel->setPixmap(QPixmap::fromImage(m_shown.canvas.colours));
    else
        m_previewLabel->setText(QStringLiteral("The picture cannot be taken this way: too large to read at its own "
                                               "size, or too little memory. Choose another size."));
    // OK follows whether this choice made a picture, so choosing another size can turn it back on.
    m_ok->setEnabled(made);
}
