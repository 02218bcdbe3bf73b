#include "ui/import_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

ImportDialog::ImportDialog(const QString& name, QSize size, Preview preview, PictureIntake initial,
                           QWidget* parent)
    : QDialog(parent)
    , m_preview(std::move(preview))
{
    setObjectName(QStringLiteral("importDialog"));
    setWindowTitle(QStringLiteral("Import Picture"));

    auto* about = new QLabel(QStringLiteral("%1: %2 × %3 pixels").arg(name).arg(size.width()).arg(size.height()));
    about->setObjectName(QStringLiteral("importedPicture"));
    about->setTextFormat(Qt::PlainText);

    auto* fit = new QGroupBox(QStringLiteral("Fit to the canvas"));
    m_fitSmooth = addChoice(fit, QStringLiteral("fitSmooth"), QStringLiteral("&Smooth scaling to 256 × 256"));
    m_fitNearest = addChoice(fit, QStringLiteral("fitNearest"), QStringLiteral("&Nearest-neighbour scaling"));
    m_fitNone = addChoice(fit, QStringLiteral("fitNone"), QStringLiteral("&1:1 at the top-left"));
    auto* colours = new QGroupBox(QStringLiteral("Colours"));
    m_snapNearest = addChoice(colours, QStringLiteral("snapNearest"), QStringLiteral("N&earest palette colour"));
    m_snapDither = addChoice(colours, QStringLiteral("snapDither"), QStringLiteral("&Dithered"));

    switch (initial.fit) {
    case Fit::Smooth:
        m_fitSmooth->setChecked(true);
        break;
    case Fit::Nearest:
        m_fitNearest->setChecked(true);
        break;
    case Fit::None:
        m_fitNone->setChecked(true);
        break;
    }
    (initial.method == SnapMethod::Dither ? m_snapDither : m_snapNearest)->setChecked(true);

    m_previewLabel = new QLabel;
    m_previewLabel->setObjectName(QStringLiteral("importPreview"));
    m_previewLabel->setFixedSize(256, 256);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QVBoxLayout;
    choices->addWidget(about);
    choices->addWidget(fit);
    choices->addWidget(colours);
    choices->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(choices);
    columns->addWidget(m_previewLabel, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showPreview();
}

QRadioButton* ImportDialog::addChoice(QWidget* group, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(name);
    if (!group->layout())
        new QVBoxLayout(group);
    group->layout()->addWidget(button);
    // Only the button turned on redraws, not also the one turned off.
    connect(button, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            showPreview();
    });
    return button;
}

PictureIntake ImportDialog::choice() const
{
    const Fit fit = m_fitSmooth->isChecked() ? Fit::Smooth : m_fitNearest->isChecked() ? Fit::Nearest : Fit::None;
    return {fit, m_snapDither->isChecked() ? SnapMethod::Dither : SnapMethod::Nearest};
}

void ImportDialog::showPreview()
{
    // Checking the initial choices toggles buttons before every one exists.
    if (!m_previewLabel || !m_snapDither)
        return;
    m_shown = m_preview(choice());
    m_previewLabel->setPixmap(QPixmap::fromImage(m_shown));
}
