#include "tools/pictures/JpegWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace pictures {

namespace {

// Every file has the same structure: JFIF 1.01 with the density in dots per
// inch, baseline Huffman coding, Y/Cb/Cr at 4:2:0 with two quantisation
// tables, no restart interval and no other marker segment.
std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int dpi, int quality)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    cinfo.density_unit = 1;
    cinfo.X_density = static_cast<UINT16>(dpi);
    cinfo.Y_density = static_cast<UINT16>(dpi);
    cinfo.write_Adobe_marker = FALSE;
    cinfo.optimize_coding = FALSE;
    cinfo.arith_code = FALSE;
    cinfo.restart_interval = 0;
    cinfo.restart_in_rows = 0;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.comp_info[0].component_id = 1;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    cinfo.comp_info[0].quant_tbl_no = 0;
    for (int i = 1; i < 3; ++i) {
        cinfo.comp_info[i].component_id = i + 1;
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
        cinfo.comp_info[i].quant_tbl_no = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.data() + static_cast<std::size_t>(cinfo.next_scanline) * width * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> bytes(out, out + outSize);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

// The drawn picture as 8-bit RGB plus two fixed noise fields: the film grain
// over the whole picture and the trim grain in one small corner.
struct Rendered {
    int width = 0, height = 0;
    std::vector<double> rgb;
    std::vector<float> grain;
    std::vector<float> trim;
};

Rendered render(const PicturePlan& plan)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, plan.picture->width, plan.picture->height);
    cairo_t* cr = cairo_create(surface);
    Canvas canvas{cr, static_cast<double>(plan.picture->width), static_cast<double>(plan.picture->height), Rng(plan.seed)};
    plan.draw(canvas);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Rendered r;
    r.width = plan.picture->width;
    r.height = plan.picture->height;
    const std::size_t n = static_cast<std::size_t>(plan.picture->width) * plan.picture->height;
    r.rgb.resize(n * 3);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < plan.picture->height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < plan.picture->width; ++x) {
            const std::uint32_t p = row[x];
            const std::size_t i = (static_cast<std::size_t>(y) * plan.picture->width + x) * 3;
            r.rgb[i] = (p >> 16) & 255;
            r.rgb[i + 1] = (p >> 8) & 255;
            r.rgb[i + 2] = p & 255;
        }
    }
    cairo_surface_destroy(surface);
    Rng rng(plan.seed ^ 0x6A09E667F3BCC909ull);
    r.grain.resize(n);
    for (float& g : r.grain) g = static_cast<float>(rng.gauss());
    return r;
}

// The trim field lives in a 48 x 48 patch at the bottom-left corner, where
// every picture is at its darkest under the vignette. Each attempt of the
// search draws a fresh one.
void drawTrim(Rendered& r, std::uint64_t seed)
{
    Rng rng(seed);
    r.trim.assign(r.grain.size(), 0.0f);
    for (int y = r.height - 48; y < r.height; ++y)
        for (int x = 0; x < 48; ++x) r.trim[static_cast<std::size_t>(y) * r.width + x] = static_cast<float>(rng.gauss());
}

std::vector<std::uint8_t> withGrain(const Rendered& r, double grain, double trim)
{
    std::vector<std::uint8_t> out(r.rgb.size());
    for (std::size_t p = 0; p < r.grain.size(); ++p) {
        // Grain is a little weaker in the deepest shadows and the highlights,
        // as in film, so black stays black and snow stays white.
        const double lum = (r.rgb[p * 3] * 0.3 + r.rgb[p * 3 + 1] * 0.59 + r.rgb[p * 3 + 2] * 0.11) / 255.0;
        const double weight = 0.35 + 0.65 * std::sin(pi * std::clamp(lum * 0.9 + 0.05, 0.0, 1.0));
        const double d = grain * r.grain[p] * weight + trim * r.trim[p];
        for (int c = 0; c < 3; ++c) {
            const double v = std::floor(r.rgb[p * 3 + c] + d + 0.5);
            out[p * 3 + c] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
        }
    }
    return out;
}

// The search for a file of the planned length. The length is a step
// function of the settings, so the search keeps the file closest to the
// target that it has seen and stops as soon as one has the very length.
class LengthSearch {
public:
    LengthSearch(const PicturePlan& plan, Rendered& r) : plan(plan), r(r), target(static_cast<long>(plan.picture->bytes)) {}

    Fitted run()
    {
        const int q = fitQuality();
        if (hit()) return best;
        const double g = fitGrain(q);
        if (hit()) return best;
        fitTrim(q, g);
        return best;
    }

private:
    bool hit() const { return static_cast<long>(best.bytes.size()) == target; }

    long consider(std::vector<std::uint8_t> bytes, int q, double g, double t)
    {
        ++best.encodes;
        const long size = static_cast<long>(bytes.size());
        if (best.bytes.empty() || std::labs(size - target) < std::labs(static_cast<long>(best.bytes.size()) - target)) {
            best.bytes = std::move(bytes);
            best.quality = q;
            best.grain = g;
            best.trim = t;
            best.patch = patch;
        }
        return size;
    }

    long sizeAt(int q, double g, double t)
    {
        return consider(encodeJpeg(withGrain(r, g, t), r.width, r.height, plan.picture->dpi, q), q, g, t);
    }

    // f(x) gives the length at x; sa = f(a) <= target < f(b) (or reversed).
    template <class Length>
    double bisect(double a, double b, long sa, Length&& f)
    {
        const bool rising = sa <= target;
        for (int i = 0; i < 48 && !hit(); ++i) {
            const double m = (a + b) / 2;
            const long s = f(m);
            if ((s <= target) == rising)
                a = m;
            else
                b = m;
        }
        return a;
    }

    // Quality first: the highest factor whose file, with the picture's own
    // grain, is not longer than the target.
    int fitQuality()
    {
        const double g0 = plan.grain;
        int lo = 40, hi = 100;
        if (sizeAt(hi, g0, 0) <= target) {
            lo = hi;
        } else if (sizeAt(lo, g0, 0) > target) {
            hi = lo;
        } else {
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                (sizeAt(mid, g0, 0) <= target ? lo : hi) = mid;
            }
        }
        return lo;
    }

    // Then the grain: bisect between a strength that is too short and one
    // that is too long.
    double fitGrain(int q)
    {
        const double g0 = plan.grain;
        double gLow = 0, gHigh = g0;
        long sLow = 0;
        const long s0 = sizeAt(q, g0, 0);
        if (s0 <= target) {
            gLow = g0;
            sLow = s0;
            gHigh = g0 * 1.25 + 0.25;
            while (sizeAt(q, gHigh, 0) <= target && gHigh < 12) {
                gLow = gHigh;
                gHigh = gHigh * 1.4 + 0.25;
            }
        } else {
            gLow = 0;
            sLow = sizeAt(q, 0, 0);
            gHigh = g0;
        }
        return bisect(gLow, gHigh, sLow, [&](double x) { return sizeAt(q, x, 0); });
    }

    // Last, the trim grain in the dark corner, from nothing upwards; a step
    // of the length can still jump over the target, so a few fresh patches
    // are tried in turn.
    void fitTrim(int q, double g)
    {
        const long sg = sizeAt(q, g, 0);
        for (int attempt = 0; attempt < 12 && sg <= target && !hit(); ++attempt) {
            patch = attempt;
            drawTrim(r, plan.seed * 31 + static_cast<std::uint64_t>(attempt));
            double tHigh = 0.5;
            while (sizeAt(q, g, tHigh) <= target && tHigh < 16) tHigh *= 1.6;
            bisect(0.0, tHigh, sg, [&](double x) { return sizeAt(q, g, x); });
        }
    }

    const PicturePlan& plan;
    Rendered& r;
    const long target;
    Fitted best;
    int patch = 0;
};

}  // namespace

Fitted drawAndFit(const PicturePlan& plan)
{
    Rendered r = render(plan);
    drawTrim(r, plan.seed * 31);
    return LengthSearch(plan, r).run();
}

}  // namespace pictures
