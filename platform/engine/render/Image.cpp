/*
 * Turns PNG and JPEG bytes into RGBA bitmaps with premultiplied colours, and bitmaps back into
 * files. Decoding first reads the size from the headers alone, which turns away other formats and
 * oversized pictures before SDL_image sees them. The decoded surface is converted to RGBA32 if it
 * has another layout, copied into a bitmap and premultiplied. Bytes that cannot be decoded give an
 * empty bitmap. Saving undoes the premultiplication for PNG but not for JPEG.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/Handle.h"

namespace engine {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kJpegQuality = 90;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

struct Dimensions {
    std::uint32_t width;
    std::uint32_t height;
};

// Reads up to four bytes, the most significant first: 01 2C gives 1 * 256 + 44 = 300. The cast
// keeps bytes above 127 from spreading their sign into the higher bits. substr() throws if the
// offset lies past the end, so callers check the size first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<Dimensions> pngDimensions(std::string_view bytes) {
    constexpr std::size_t kHeaderName = 12, kWidth = 16, kHeight = 20, kHeaderEnd = 24;
    // The header chunk comes first in a PNG: 8 bytes of signature and 4 of chunk length put its
    // name at 12, with the width and height right behind it.
    if (bytes.size() < kHeaderEnd || bytes.substr(kHeaderName, 4) != "IHDR") return std::nullopt;
    return Dimensions{bigEndian(bytes, kWidth, 4), bigEndian(bytes, kHeight, 4)};
}

bool isJpegFrameMarker(std::uint32_t marker) {
    constexpr std::uint32_t kHuffmanTables = 0xFFC4, kReserved = 0xFFC8, kArithmeticTables = 0xFFCC;
    // Frame headers share the range FFC0 to FFCF with three markers that mean something else.
    return (marker & 0xFFF0) == 0xFFC0 && marker != kHuffmanTables && marker != kReserved &&
           marker != kArithmeticTables;
}

std::optional<Dimensions> jpegDimensions(std::string_view bytes) {
    constexpr std::size_t kLength = 2, kHeight = 5, kWidth = 7, kFrameHeaderEnd = 9;
    constexpr std::uint32_t kFirstSegmentMarker = 0xFFC0, kFill = 0xFFFF;
    // Walks from segment to segment until it meets a frame header. Each round asks for the nine
    // bytes of such a header, so the fixed offsets read below stay inside the data.
    for (std::size_t at = kJpegStart.size(); at + kFrameHeaderEnd <= bytes.size();) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        // No segment expected before the frame header starts with a smaller value, so the walk
        // gives up and the size stays unknown.
        if (marker < kFirstSegmentMarker) break;
        if (isJpegFrameMarker(marker)) {
            // The decoder would fill a file that was cut short with grey and call that success.
            if (bytes.find(kJpegEnd, at) == std::string_view::npos) break;
            return Dimensions{bigEndian(bytes, at + kWidth, 2), bigEndian(bytes, at + kHeight, 2)};
        }
        // The stored length counts its own two bytes but not the marker's, so a length of 16 moves
        // on by 18. A fill byte is skipped alone, as the next one may begin the marker. Either way
        // the position grows, so the loop ends.
        at += marker == kFill ? 1 : kLength + bigEndian(bytes, at + kLength, 2);
    }
    return std::nullopt;
}

void prepareCodecs() {
    static std::once_flag once;
    // Threads that arrive while the first is still in here wait until it has finished.
    std::call_once(once, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // SDL shares one description of each pixel format among all surfaces, made by the first that
        // needs it under a lock that a race detector cannot see. Those that decoding gives are made here,
        // before any thread decodes, and kept, so that every thread reads one made before it began.
        static std::array<SDL_PixelFormat*, 4> kept;
        std::ranges::transform(std::array{SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24,
                                          SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_INDEX8},
                               kept.begin(), SDL_AllocFormat);
    });
}

/// SDL keeps what it reports for each thread, and lets it go only on threads that it started itself.
struct SdlThreadData {
    ~SdlThreadData() { SDL_TLSCleanup(); }
};

Surface decodeSurface(std::string_view bytes) {
    // measure() reports a width of 0 for bytes it does not accept.
    if (Bitmap::measure(bytes).width == 0) return nullptr;
    const bool isPng = bytes.starts_with(kPngSignature);

    prepareCodecs();
    // Made on a thread's first decode, so that its destructor runs when that thread ends.
    thread_local const SdlThreadData releasedWithTheThread;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE has the loader close the source, even when it fails, so it is not closed here.
    Surface decoded(IMG_LoadTyped_RW(source, SDL_TRUE, isPng ? "PNG" : "JPG"));
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *p = pixels.data(), *end = p + pixels.size(); p != end; p += Bitmap::kBytesPerPixel) {
        // Multiplying by 255 / 255 would change nothing.
        if (p[3] == kOpaque) continue;
        const Color color = Color(p[0], p[1], p[2], p[3]).premultiplied();
        std::memcpy(p, &color, sizeof color);
    }
}

void unpremultiply(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *p = pixels.data(), *end = p + pixels.size(); p != end; p += Bitmap::kBytesPerPixel) {
        const int alpha = p[3];
        // An alpha of 0 would divide by zero, and leaves no colour to recover.
        if (alpha == 0 || alpha == kOpaque) continue;
        // The division rounds down, and Color clamps a channel that was larger than its alpha. A
        // stored 64 at alpha 128 becomes 16320 / 128 = 127, which premultiplies to 64 again.
        const Color color(p[0] * kOpaque / alpha, p[1] * kOpaque / alpha, p[2] * kOpaque / alpha, alpha);
        std::memcpy(p, &color, sizeof color);
    }
}

}  // namespace

// Colours are copied into the pixel bytes with memcpy, which relies on a Color being just its four
// channels.
static_assert(sizeof(Color) == Bitmap::kBytesPerPixel);

Bitmap Bitmap::filled(int width, int height, Color color) {
    Bitmap bitmap{width, height};
    // The cast comes first so that the whole product is computed in size_t and not in int.
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
    const Color stored = color.premultiplied();
    for (std::size_t at = 0; at < bitmap.pixels.size(); at += kBytesPerPixel) {
        std::memcpy(&bitmap.pixels[at], &stored, sizeof stored);
    }
    return bitmap;
}

Bitmap Bitmap::measure(std::string_view bytes) {
    std::optional<Dimensions> size;
    if (bytes.starts_with(kPngSignature)) size = pngDimensions(bytes);
    if (bytes.starts_with(kJpegStart)) size = jpegDimensions(bytes);
    // The limit is checked while the sides are unsigned: a header can hold values up to
    // 4294967295, which do not fit an int.
    if (!size || size->width > kMaxSide || size->height > kMaxSide) return {};
    // The result has a size but no pixels.
    return {static_cast<int>(size->width), static_cast<int>(size->height)};
}

Bitmap Bitmap::decode(std::string_view bytes) {
    const Surface surface = decodeSurface(bytes);
    if (!surface) return {};
    // Rows of four-byte pixels have no padding.
    const auto* first = static_cast<const std::uint8_t*>(surface->pixels);
    // The bytes are copied, so the bitmap does not depend on the surface.
    Bitmap bitmap{surface->w, surface->h, {first, first + surface->pitch * surface->h}};
    premultiply(bitmap.pixels);
    return bitmap;
}

Bitmap Bitmap::load(const std::string& file) {
    const std::optional<std::string> bytes = files::read(file);
    // A file that cannot be read gives the same empty bitmap as one that cannot be decoded.
    return bytes ? decode(*bytes) : Bitmap{};
}

// Averages blocks of 2 by 2 pixels. This works channel by channel because the colours are
// premultiplied: a fully transparent pixel adds no colour of its own.
Bitmap Bitmap::halved() const {
    // No side drops below 1, so a 5 by 1 bitmap becomes 2 by 1 and then 1 by 1.
    Bitmap half{std::max(width / 2, 1), std::max(height / 2, 1)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * kBytesPerPixel);
    // Where a side is odd its last row or column is left out, and where it is 1 it is used twice.
    const auto byteAt = [this](int x, int y) {
        return (static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) *
               kBytesPerPixel;
    };
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += kBytesPerPixel) {
            const std::uint8_t* a = &pixels[byteAt(2 * x, 2 * y)];
            const std::uint8_t* b = &pixels[byteAt(2 * x + 1, 2 * y)];
            const std::uint8_t* c = &pixels[byteAt(2 * x, 2 * y + 1)];
            const std::uint8_t* d = &pixels[byteAt(2 * x + 1, 2 * y + 1)];
            for (int channel = 0; channel < kBytesPerPixel; ++channel) {
                // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11
                // where 43 / 4 would give 10.
                out[channel] =
                    static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return half;
}

Color Bitmap::pixel(int x, int y) const {
    // The colour comes back as stored, premultiplied. at() throws for an index past the last
    // pixel.
    const std::uint8_t* p = &pixels.at((static_cast<std::size_t>(y) * width + x) * kBytesPerPixel);
    return {p[0], p[1], p[2], p[3]};
}

bool Bitmap::save(const std::string& path) const {
    if (isEmpty()) return false;
    // The match is exact, so any other ending, .jpeg and .JPG included, is written as a PNG.
    const bool isJpeg = path.ends_with(".jpg");
    // A copy, as this bitmap has to stay premultiplied. The surface below uses its memory without
    // copying, so it must outlive the surface.
    std::vector<std::uint8_t> stored = pixels;
    // A JPEG has no alpha: left premultiplied, its translucent parts are seen against black.
    if (!isJpeg) unpremultiply(stored);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(stored.data(), width, height, kBytesPerPixel * 8,
                                                             width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    prepareCodecs();
    return (isJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality)
                   : IMG_SavePNG(surface.get(), path.c_str())) == 0;
}

Image* Image::create(Bitmap bitmap) {
    return make<Image>(std::move(bitmap));
}

}  // namespace engine
