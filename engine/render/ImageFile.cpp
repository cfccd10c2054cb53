/*
 * Turns image bytes into an SDL surface whose sides are held to kMaxSide. Load reads the whole
 * file and hands it to Decode, which first asks DeclaredSize what the PNG header or SVG root
 * claims, so an oversized image is refused before memory goes to its pixels. Bytes that declare no
 * readable size go on to SDL_image and are measured once decoded. Failures return null with the
 * reason in error; on success the caller owns the surface.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace eng {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Each byte passes through unsigned char, since a negative char would sign-extend over the higher
// bytes. The caller ensures four bytes exist at `at`.
std::uint32_t BigEndian32(std::string_view b, size_t at) {
    auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// An SVG length in pixels as SDL_image rasterizes it (96 per inch); nothing for a percentage,
// a font-relative unit or a value that does not read.
std::optional<double> SvgLength(const char* text) {
    std::string_view s(text);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // The rest after the number is the unit: "2in" gives 2 * 96 = 192, while "50%" matches no
    // entry and yields nothing, which sends SvgSize to the viewBox.
    std::string_view unit(end, static_cast<size_t>(s.data() + s.size() - end));
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
    static const std::pair<std::string_view, double> kUnits[] = {
        {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const auto& [name, pixels] : kUnits)
        if (unit == name) return value * pixels;
    return std::nullopt;
}

std::optional<ImageFile::Size> SvgSize(std::string_view bytes) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
    pugi::xml_node svg = doc.child("svg");
    if (!svg) return std::nullopt;
    std::optional<double> w = SvgLength(svg.attribute("width").as_string("")),
                          h = SvgLength(svg.attribute("height").as_string(""));
    // Without a width or height the viewBox gives the size.
    double box[4] = {0, 0, 0, 0};
    std::string viewBox = svg.attribute("viewBox").as_string("");
    std::replace(viewBox.begin(), viewBox.end(), ',', ' ');
    const char* p = viewBox.c_str();
    bool hasBox = true;
    // strtod leaves end at p when it finds no number, so a missing or unreadable entry clears
    // hasBox. "0 0 64 32" gives 64 by 32.
    for (double& v : box) {
        char* end = nullptr;
        v = std::strtod(p, &end);
        if (end == p || !std::isfinite(v)) hasBox = false;
        p = end;
    }
    // Each side falls back by itself: width="100" with that viewBox gives 100 by 32.
    if (!w && hasBox) w = box[2];
    if (!h && hasBox) h = box[3];
    if (!w || !h) return std::nullopt;
    return ImageFile::Size{*w, *h};
}

std::string TypeOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext;
}

// Written as a negated test so that NaN counts as too large.
bool TooLarge(double w, double h) { return !(w <= ImageFile::kMaxSide && h <= ImageFile::kMaxSide); }

std::string SizeText(double w, double h) {
    // Clamped because casting a double beyond the range of long long is undefined; fractions are
    // cut off.
    auto n = [](double v) { return std::to_string(static_cast<long long>(std::clamp(v, -1e15, 1e15))); };
    return n(w) + " x " + n(h);
}

}  // namespace

std::optional<ImageFile::Size> ImageFile::DeclaredSize(std::string_view bytes) {
    // 24 bytes reach the end of the height: signature 0-7, chunk length 8-11, IHDR 12-15, width
    // 16-19, height 20-23.
    if (bytes.size() >= 24 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin(),
                                         [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }) &&
        bytes.substr(12, 4) == "IHDR")
        return Size{static_cast<double>(BigEndian32(bytes, 16)), static_cast<double>(BigEndian32(bytes, 20))};
    if (bytes.find("<svg") != std::string_view::npos) return SvgSize(bytes);
    return std::nullopt;
}

SDL_Surface* ImageFile::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the file";
        return nullptr;
    }
    return Decode(path, bytes, error);
}

SDL_Surface* ImageFile::Decode(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string limit = "; at most " + SizeText(kMaxSide, kMaxSide);
    if (auto declared = DeclaredSize(bytes); declared && TooLarge(declared->width, declared->height)) {
        error = "declares " + SizeText(declared->width, declared->height) + " pixels" + limit;
        return nullptr;
    }
    // SDL_RWFromConstMem takes the size as an int, so a larger count would not survive the cast.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = "the file is larger than 2 GB";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close rw whether or not decoding succeeds; rw reads bytes in place,
    // without a copy.
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, TypeOf(path).c_str()) : nullptr;
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    if (TooLarge(surface->w, surface->h)) {
        error = "decodes to " + SizeText(surface->w, surface->h) + " pixels" + limit;
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

}  // namespace eng
