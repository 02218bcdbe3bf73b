/* The floor bench/convert-speed measures pelmora-convert against: the same
 * jobs done by libpng alone, with nothing the jobs do not need.
 *   png-floor to-png OUT_DIR TEXTURE...   each texture to OUT_DIR/NAME.png
 *   png-floor to-texture OUT_DIR PNG...   each FS-indexed PNG to OUT_DIR/NAME.oaf
 * The PNG is the converter's: 8-bit indexed, the 128 FS colours as its table,
 * 96 dots per inch; each output is written to a temporary file, flushed to
 * disk and renamed, as the converter does. FS_PALETTE is the palette as a
 * list of 0xRRGGBB numbers, given on the compiler's command line. */
#include <png.h>

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { side = 256, colours = 128, white = 31 };
static const unsigned fsPalette[colours] = {FS_PALETTE};

/* File row r is canvas column r (its second half, upward from the middle)
 * and column 255 - r (its first half, upward from the bottom). */
static void canvasOf(int r, int c, int* x, int* y)
{
    *x = c >= 128 ? r : 255 - r;
    *y = 255 - c;
}

static const char* baseName(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static int finish(FILE* file, const char* temporary, const char* path)
{
    if (fflush(file) != 0 || fsync(fileno(file)) != 0 || fclose(file) != 0 || rename(temporary, path) != 0) {
        perror(path);
        return 1;
    }
    return 0;
}

static int toPng(const char* input, const char* output, const char* temporary)
{
    unsigned char texture[side * side];
    FILE* in = fopen(input, "rb");
    if (!in || fread(texture, 1, sizeof texture, in) != sizeof texture) {
        perror(input);
        return 1;
    }
    fclose(in);
    static unsigned char canvas[side][side];
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            int x, y;
            canvasOf(r, c, &x, &y);
            const unsigned char byte = texture[r * side + c];
            canvas[y][x] = byte < colours ? byte : white;
        }
    }
    FILE* out = fopen(temporary, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png_create_info_struct(png);
    if (!out || !png || !info || setjmp(png_jmpbuf(png)))
        return 1;
    png_init_io(png, out);
    png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color table[colours];
    for (int i = 0; i < colours; ++i)
        table[i] = (png_color) {fsPalette[i] >> 16 & 0xFF, fsPalette[i] >> 8 & 0xFF, fsPalette[i] & 0xFF};
    png_set_PLTE(png, info, table, colours);
    png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int y = 0; y < side; ++y)
        png_write_row(png, canvas[y]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return finish(out, temporary, output);
}

static int toTexture(const char* input, const char* output, const char* temporary)
{
    FILE* in = fopen(input, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    png_infop info = png_create_info_struct(png);
    if (!in || !png || !info || setjmp(png_jmpbuf(png))) {
        fprintf(stderr, "%s: not read\n", input);
        return 1;
    }
    png_init_io(png, in);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != side || png_get_image_height(png, info) != side
        || png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(png, info) != 8) {
        fprintf(stderr, "%s: not an FS-indexed texture picture\n", input);
        return 1;
    }
    static unsigned char canvas[side][side];
    for (int y = 0; y < side; ++y)
        png_read_row(png, canvas[y], NULL);
    png_read_end(png, NULL);
    png_destroy_read_struct(&png, &info, NULL);
    fclose(in);
    unsigned char texture[side * side];
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            int x, y;
            canvasOf(r, c, &x, &y);
            texture[r * side + c] = canvas[y][x];
        }
    }
    FILE* out = fopen(temporary, "wb");
    if (!out || fwrite(texture, 1, sizeof texture, out) != sizeof texture)
        return 1;
    return finish(out, temporary, output);
}

int main(int argc, char* argv[])
{
    if (argc < 4 || (strcmp(argv[1], "to-png") != 0 && strcmp(argv[1], "to-texture") != 0)) {
        fprintf(stderr, "usage: png-floor to-png|to-texture OUT_DIR INPUT...\n");
        return 2;
    }
    const int png = strcmp(argv[1], "to-png") == 0;
    int failed = 0;
    for (int i = 3; i < argc; ++i) {
        char output[4096], temporary[4200];
        const char* name = baseName(argv[i]);
        if (png) {
            snprintf(output, sizeof output, "%s/%s.png", argv[2], name);
        } else {
            const char* dot = strrchr(name, '.');
            const int stem = (int) (dot ? (size_t) (dot - name) : strlen(name));
            snprintf(output, sizeof output, "%s/%.*s.oaf", argv[2], stem, name);
        }
        snprintf(temporary, sizeof temporary, "%s.floor-tmp", output);
        failed |= png ? toPng(argv[i], output, temporary) : toTexture(argv[i], output, temporary);
    }
    return failed;
}
