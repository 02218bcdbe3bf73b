#pragma once

#include "core/palette_snap.h"

#include <QString>

// The converter's own words for what it found, as a person reads them.

// 65535 as "65,535".
QString groupedNumber(qint64 number);

// "not a texture: 65,535 bytes, expected 65,536"
QString notATextureText(qint64 length);

// What the editor's warnings say on opening and saving, for one file.
QString sceneryNote(qint64 bytes);
QString outsideColoursNote(qint64 pixels, SnapMethod method);

// "plane.oaf: cannot write out/plane.oaf.png: Permission denied"
QString cannotWriteText(const QString& input, const QString& output, const QString& why);

// "3 files converted" or "2 of 3 files converted, 1 failed".
QString summaryText(int converted, int failed);
