// The cards a house ad shows (content/ads/house_ads.json): {"cards": [{"sprite": PATH,
// "title": {LANGUAGE: TEXT}, "body": {LANGUAGE: TEXT}}]}, with a title and a text in each of the
// game's languages. Read each time an ad shows; a card with problems is left out, named in an
// error line.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace eng {
class LoadContext;
}

namespace eng::ads {

struct HouseAdCard {
    std::string sprite;
    Json title;
    Json body;
};

class HouseAdCards {
public:
    static constexpr const char* kFile = "ads/house_ads.json";
    static constexpr std::array<const char*, 3> kLanguages = {"en", "ru-RU", "tr-TR"};

    // The sound cards; each problem goes to `context`, naming the card and the field.
    static std::vector<HouseAdCard> Read(LoadContext& context);
    // Every problem of the file, one line each (for --validate).
    static std::vector<std::string> Check();
    // The text in `language`, else in English, else "".
    static std::string Text(const Json& texts, const std::string& language);
};

}  // namespace eng::ads
