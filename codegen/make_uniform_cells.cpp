// Writes the FS palette's table of uniform cells (core/uniform_cells.h) as a
// C++ source file: make-uniform-cells OUTPUT.cpp

#include "core/nearest_search.h"
#include "core/palette_colours.h"
#include "core/uniform_cells.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-uniform-cells OUTPUT.cpp\n");
        return 2;
    }
    const NearestSearch search(fsPaletteColours);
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

    // The table goes in as it is, beside the source that takes it in with
    // .incbin: the program maps it and reads only the pages it touches,
    // where a packed table had to be unpacked whole by every process that
    // snapped a colour. The digest in the source makes a changed table a
    // changed source for ccache, which does not follow .incbin.
    const QString sourcePath = QString::fromLocal8Bit(argv[1]);
    const QString tablePath = sourcePath.left(sourcePath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".bin");
    QFile table(tablePath);
    if (!table.open(QIODevice::WriteOnly) || table.write(cells) != cells.size() || !table.flush()) {
        std::fprintf(stderr, "make-uniform-cells: cannot write %s\n", qPrintable(tablePath));
        return 1;
    }
    table.close();
    const QByteArray source = "// Made by make-uniform-cells; see core/uniform_cells.h.\n// Table digest: "
        + QCryptographicHash::hash(cells, QCryptographicHash::Sha256).toHex()
        + "\nasm(\".section .rodata\\n\"\n    \".global pelmoraFsUniformCells\\n\"\n"
          "    \".type pelmoraFsUniformCells, @object\\n\"\n"
          "    \"pelmoraFsUniformCells:\\n\"\n    \".incbin \\\""
        + QFileInfo(tablePath).absoluteFilePath().toLocal8Bit()
        + "\\\"\\n\"\n    \".size pelmoraFsUniformCells, .-pelmoraFsUniformCells\\n\"\n    \".previous\\n\");\n";
    QFile out(sourcePath);
    if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.flush()) {
        std::fprintf(stderr, "make-uniform-cells: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
