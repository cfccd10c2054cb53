/*
 * Checks sprite images in two stages: the declared size is read from the file's header or root
 * element, and only a size within limits lets the image library decode it. Problem runs both
 * stages and returns the first fault as text. The validator hook calls it for each PNG and SVG
 * under sprites and puts the file's path before the text.
 */
#include "engine/render/SpriteFile.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"

namespace eng {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    // The length test comes first, since a shorter string would make the subtraction wrap around.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A leading number of an SVG length ("64", "64px", "12.5"); units other than px are not sizes here.
std::optional<double> Length(const char* text) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // No leading number, as with an absent attribute, leaves end at the start. The finite test
    // turns away "inf" and "nan", which strtod accepts.
    if (end == text || !std::isfinite(v)) return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

std::optional<SpriteFile::Size> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != signature[i]) return std::nullopt;
    auto be32 = [&](int at) {
        // Each byte is widened to unsigned before the shift, as a high byte shifted as int would
        // run into the sign bit. Bytes 0, 0, 1, 0 give 256.
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
    };
    return SpriteFile::Size{static_cast<double>(be32(16)), static_cast<double>(be32(20))};
}

std::optional<SpriteFile::Size> SvgSize(const std::string& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return std::nullopt;
    pugi::xml_node svg = doc.document_element();
    if (std::string(svg.name()) != "svg") return std::nullopt;
    auto w = Length(svg.attribute("width").as_string());
    auto h = Length(svg.attribute("height").as_string());
    // Both lengths are needed: a width of "100%" gives none, so the size then comes from the
    // viewBox, where "0 0 64 32" means 64 x 32.
    if (w && h) return SpriteFile::Size{*w, *h};
    std::istringstream box(svg.attribute("viewBox").as_string());
    double x = 0, y = 0, bw = 0, bh = 0;
    if (box >> x >> y >> bw >> bh) return SpriteFile::Size{bw, bh};
    return std::nullopt;
}

// Written so that NaN fails as well, since each comparison with it is false.
bool Sane(double side) { return side >= 1 && side <= SpriteFile::kMaxSide; }

[[maybe_unused]] const bool registered = ContentValidator::Register("sprites", [] {
    std::vector<std::string> problems;
    for (const std::string& rel : ContentValidator::FilesUnder("sprites", {".png", ".svg"})) {
        const std::string problem = SpriteFile::Problem(Content::FileOf(rel));
        if (!problem.empty()) problems.push_back(rel + ": " + problem);
    }
    return problems;
});

}  // namespace

std::optional<SpriteFile::Size> SpriteFile::DeclaredSize(const std::string& file) {
    return EndsWith(file, ".svg") ? SvgSize(file) : PngSize(file);
}

std::string SpriteFile::Problem(const std::string& file) {
    const std::optional<Size> declared = DeclaredSize(file);
    if (!declared) return "declares no size that can be read (not a PNG or SVG image?)";
    // This must stay ahead of IMG_Load, which would otherwise allocate for whatever size the file
    // claims.
    if (!Sane(declared->width) || !Sane(declared->height))
        return "declares " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
               "; each side must be 1 to " + std::to_string(kMaxSide);
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return std::string("does not decode (") + IMG_GetError() + ")";
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    // The decoded size is checked again, because it need not match the declared one.
    if (!Sane(w) || !Sane(h))
        return "decodes to " + std::to_string(w) + " x " + std::to_string(h) + "; each side must be 1 to " +
               std::to_string(kMaxSide);
    return "";
}

}  // namespace eng
