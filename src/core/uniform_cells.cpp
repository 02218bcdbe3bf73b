#include "core/uniform_cells.h"

// Written by the build: the table, packed by qCompress.
extern const char fsUniformCellsPacked[];
extern const int fsUniformCellsPackedSize;

const QByteArray& fsUniformCells()
{
    static const QByteArray cells = qUncompress(reinterpret_cast<const uchar*>(fsUniformCellsPacked),
                                                fsUniformCellsPackedSize);
    return cells;
}
