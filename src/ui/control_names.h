/*
 * Names each control of the main form and of the font dialog as a constant, so the window that
 * sets an object name and the tests that look it up use one string.
 */
#pragma once

#include <QString>

// The object names of the laid-out forms' controls, by what each control is.
// The window names its controls with these, and the tests find them by them.
namespace controls {
// The six picture controls, Picture1 to Picture6 in this order.
inline const QString canvas = QStringLiteral("Picture1");
inline const QString paletteStrip = QStringLiteral("Picture2");
inline const QString progressStrip = QStringLiteral("Picture3");
inline const QString paletteChart = QStringLiteral("Picture4");
inline const QString swatch = QStringLiteral("Picture5");
inline const QString zoomView = QStringLiteral("Picture6");

// The labels start at Label2; no Label1 is named here.
inline const QString readout = QStringLiteral("Label2");
inline const QString paletteCaption = QStringLiteral("Label3");
inline const QString zoomCaption = QStringLiteral("Label4");
inline const QString textPreview = QStringLiteral("Label5");
inline const QString textCaption = QStringLiteral("Label6");
inline const QString textEntry = QStringLiteral("Text1");

// The form's buttons, Command1 to Command18 with no gap.
inline const QString openButton = QStringLiteral("Command1");
inline const QString saveButton = QStringLiteral("Command2");
inline const QString copyButton = QStringLiteral("Command3");
inline const QString pasteButton = QStringLiteral("Command4");
inline const QString drawButton = QStringLiteral("Command5");
inline const QString lineButton = QStringLiteral("Command6");
inline const QString circleButton = QStringLiteral("Command7");
inline const QString fillCircleButton = QStringLiteral("Command8");
inline const QString boxButton = QStringLiteral("Command9");
inline const QString fillBoxButton = QStringLiteral("Command10");
inline const QString textButton = QStringLiteral("Command11");
inline const QString gradientButton = QStringLiteral("Command12");
inline const QString changeButton = QStringLiteral("Command13");
inline const QString transformButton = QStringLiteral("Command14");
inline const QString revertButton = QStringLiteral("Command15");
inline const QString exitButton = QStringLiteral("Command16");
inline const QString fontButton = QStringLiteral("Command17");
inline const QString zoomButton = QStringLiteral("Command18");
} // namespace controls

// The font dialog's controls.
namespace fontControls {
// Looked up within the font dialog, not the main form.
inline const QString names = QStringLiteral("List1");
inline const QString sizes = QStringLiteral("List2");
inline const QString bold = QStringLiteral("Check1");
inline const QString italic = QStringLiteral("Check2");
inline const QString underline = QStringLiteral("Check3");
// The same string as controls::openButton: a name is unique only within its own form, so a lookup
// has to start from the dialog.
inline const QString okButton = QStringLiteral("Command1");
} // namespace fontControls
