// Prints how true dithered pictures look, as the eye mixes their pixels
// (perceived_error.h), for the editor's nearest colours and dithering and
// for ImageMagick's Floyd-Steinberg, on the pictures of dither_samples.h
// fitted to the canvas as Import and the converter fit them.

#include "core/palette_snap.h"
#include "core/picture_fit.h"
#include "dither_samples.h"
#include "perceived_error.h"

#include <cstdio>

// Pictures are drawn and saved without an application object, as the
// converter works: no display is needed.
int main()
{
    const Palette palette;
    std::printf("| Picture | nearest colours | Pelmora Lite dithered | ImageMagick Floyd-Steinberg |\n");
    std::printf("|---|---|---|---|\n");
    for (const DitherSample& sample : ditherSamples()) {
        const QImage resized = fitToCanvas(sample.picture, Fit::Smooth);
        const double nearest = perceived::meanError(resized, snapToPalette(resized, palette, SnapMethod::Nearest));
        const double ours = perceived::meanError(resized, snapToPalette(resized, palette, SnapMethod::Dither));
        const std::optional<QImage> theirs = imageMagickDither(resized);
        std::printf("| %s | %.2f | %.2f | %s |\n", sample.name, nearest, ours,
                    theirs ? QByteArray::number(perceived::meanError(resized, *theirs), 'f', 2).constData()
                           : "(no ImageMagick)");
        std::fflush(stdout);
    }
    return 0;
}
