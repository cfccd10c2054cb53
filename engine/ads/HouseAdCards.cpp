/*
 * Reads the advertising cards from a JSON file, keeps the ones that are complete and picks their
 * texts by language. Read does the checking and reports each problem to the LoadContext it is
 * given, and Check runs the same Read just to collect those errors, so validation and the running
 * ad follow the same rules. Text later chooses from the title or body table that Read stored in a
 * card.
 */
#include "engine/ads/HouseAdCards.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentValidator.h"
#include "engine/content/LoadContext.h"

namespace eng::ads {

namespace {

// --validate reads the cards as the ad does.
[[maybe_unused]] const bool cardsChecked = ContentValidator::Register("house ads", [] { return HouseAdCards::Check(); });

// Problems of one language table ("title" or "body") of card `where`.
void CheckTexts(const Json& card, const char* field, const std::string& where, LoadContext& context,
                bool& sound) {
    // `sound` is only ever cleared here, so a problem found earlier in the same card is kept
    // across both calls.
    auto it = card.find(field);
    if (it == card.end() || !it->is_object()) {
        context.Error(where + "." + field, "must be an object of texts by language");
        sound = false;
        return;
    }
    for (const char* language : HouseAdCards::kLanguages) {
        auto text = it->find(language);
        if (text == it->end() || !text->is_string() || text->get<std::string>().empty()) {
            context.Error(where + "." + field + "." + language, "the text is missing");
            sound = false;
        }
    }
}

}  // namespace

std::vector<HouseAdCard> HouseAdCards::Read(LoadContext& context) {
    std::vector<HouseAdCard> cards;
    std::optional<Json> file = Content::ReadJson(kFile, context);
    if (!file) return cards;
    // Testing for the key first means a missing "cards" is reported as an error below. `list`
    // points into `file`, which must outlive the loop.
    const Json* list = file->is_object() && file->contains("cards") ? &(*file)["cards"] : nullptr;
    if (!list || !list->is_array() || list->empty()) {
        context.Error("cards", "must be a list of at least one card");
        return cards;
    }
    // A faulty card is reported and left out while the rest are still read: with three cards and
    // no sprite in the second, the error names cards[1].sprite and two cards are returned.
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& card = (*list)[i];
        std::string where = "cards[" + std::to_string(i) + "]";
        if (!card.is_object()) {
            context.Error(where, "must be an object");
            continue;
        }
        bool sound = true;
        auto sprite = card.find("sprite");
        if (sprite == card.end() || !sprite->is_string()) {
            context.Error(where + ".sprite", "must name a sprite under content/");
            sound = false;
        } else if (!Content::Exists(sprite->get<std::string>())) {
            context.Error(where + ".sprite", "no file \"" + sprite->get<std::string>() + "\"");
            sound = false;
        }
        // Both tables are checked even after a sprite error, so one run lists all problems of the
        // card.
        CheckTexts(card, "title", where, context, sound);
        CheckTexts(card, "body", where, context, sound);
        // `sprite` may be the end iterator or not a string, so it is read only when the card
        // passed every check.
        if (sound) cards.push_back({sprite->get<std::string>(), card["title"], card["body"]});
    }
    return cards;
}

std::vector<std::string> HouseAdCards::Check() {
    LoadContext context(kFile);
    Read(context);
    return context.Errors();
}

// Tries the requested language, then "en". An entry that is not a string counts as missing, and
// with neither present the result is empty.
std::string HouseAdCards::Text(const Json& texts, const std::string& language) {
    for (const std::string& key : {language, std::string("en")})
        if (auto it = texts.find(key); it != texts.end() && it->is_string()) return it->get<std::string>();
    return {};
}

}  // namespace eng::ads
