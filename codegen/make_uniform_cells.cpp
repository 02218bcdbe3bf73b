// Writes the FS palette's table of uniform cells (core/uniform_cells.h) as a
// C++ source file: make-uniform-cells OUTPUT.cpp

#include "core/nearest_search.h"
#include "core/palette.h"
#include "core/uniform_cells.h"

#include <QByteArray>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-uniform-cells OUTPUT.cpp\n");
        return 2;
    }
    const NearestSearch search(fsPaletteTable());
    QByteArray cells(uniformCellCount, static_cast<char>(mixedCell));
    for (int cell = 0; cell < uniformCellCount; ++cell) {
        const Colour first = firstColourOfCell(cell);
        const int index = search.nearest(first);
        bool uniform = true;
        for (Colour step = 1; step < 8 && uniform; ++step) {
            const Colour other = first + ((step & 4) << 14 | (step & 2) << 7 | (step & 1));
            uniform = search.nearest(other) == index;
        }
        if (uniform)
            cells[cell] = static_cast<char>(index);
    }

    const QByteArray packed = qCompress(cells, 9);
    QByteArray source = "// Made by make-uniform-cells; see core/uniform_cells.h.\n"
                        "extern const char fsUniformCellsPacked[];\n"
                        "extern const int fsUniformCellsPackedSize;\n"
                        "const int fsUniformCellsPackedSize = "
        + QByteArray::number(packed.size()) + ";\nconst char fsUniformCellsPacked[] =";
    for (qsizetype at = 0; at < packed.size(); ++at) {
        if (at % 32 == 0)
            source += "\n    \"";
        source += "\\x" + QByteArray::number(static_cast<uchar>(packed[at]), 16).rightJustified(2, '0');
        if (at % 32 == 31 || at + 1 == packed.size())
            source += '"';
    }
    source += ";\n";

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.flush()) {
        std::fprintf(stderr, "make-uniform-cells: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
