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

// What --base kept: "65,000 pixels kept their index from plane.oaf, 536
// changed (12 of them from outside the FS palette)".
QString baseMergeNote(const QString& base, qint64 kept, qint64 changed, qint64 outside);

// "cannot use plane.txt as the base: not a texture: 12 bytes, expected 65,536"
QString unusableBaseText(const QString& base, const QString& why);

// "plane.oaf: cannot write out/plane.oaf.png: Permission denied"
QString cannotWriteText(const QString& input, const QString& output, const QString& why);

// "3 files converted" or "2 of 3 files converted, 1 failed".
QString summaryText(int converted, int failed);
