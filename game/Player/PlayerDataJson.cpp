// A null member counts as absent, so that a hand-edited or older text with nulls still reads.
#include "game/Player/PlayerDataJson.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;

// The tower column has five places; later code indexes it with positionId.
constexpr int ColumnPlaces = 5;

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member for a field: exact name first, else the first one equal ignoring case.
const json* Member(const json& object, std::string_view name) {
    const json* found = nullptr;
    if (const auto it = object.find(std::string(name)); it != object.end()) {
        found = &*it;
    } else {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (EqualsIgnoreCase(it.key(), name)) {
                found = &it.value();
                break;
            }
        }
    }
    return found && !found->is_null() ? found : nullptr;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

int ToInt(const json& v, const std::string& what) {
    if (v.is_number_unsigned() && v.get<uint64_t>() <= uint64_t{INT32_MAX}) return static_cast<int>(v.get<uint64_t>());
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= INT32_MIN &&
        v.get<int64_t>() <= INT32_MAX)
        return static_cast<int>(v.get<int64_t>());
    throw ReadError(what + " is not a 32-bit integer");
}

std::string ToString(const json& v, const std::string& what) {
    if (!v.is_string()) throw ReadError(what + " is not a string");
    return v.get<std::string>();
}

bool ToBool(const json& v, const std::string& what) {
    if (!v.is_boolean()) throw ReadError(what + " is not true or false");
    return v.get<bool>();
}

const json& ToObject(const json& v, const std::string& what) {
    if (!v.is_object()) throw ReadError(what + " is not an object");
    return v;
}

// Levels and stages index tables later; a negative one reads as 0.
int NonNegative(int value, const std::string& what, std::vector<std::string>& problems) {
    if (value >= 0) return value;
    problems.push_back("Profile: " + what + " is negative (" + std::to_string(value) + "); read as 0");
    return 0;
}

template <class T, class Convert>
std::map<std::string, T> ReadMap(const json& v, const std::string& field, Convert convert) {
    std::map<std::string, T> out;
    for (const auto& [key, value] : ToObject(v, Quoted(field)).items())
        out.emplace(key, convert(value, Quoted(field) + " entry " + Quoted(key)));
    return out;
}

std::shared_ptr<TowerData> ReadTower(const json& v, size_t index, std::vector<std::string>& problems) {
    const std::string where = "\"Towers\"[" + std::to_string(index) + "]";
    ToObject(v, where);
    std::string id;
    int positionId = 0;
    std::shared_ptr<HeroData> hero;
    if (const json* m = Member(v, "id")) id = ToString(*m, where + ".id");
    if (const json* m = Member(v, "positionId")) positionId = ToInt(*m, where + ".positionId");
    if (const json* h = Member(v, "hero")) {
        ToObject(*h, where + ".hero");
        std::string heroId;
        int stage = 0;
        if (const json* m = Member(*h, "id")) heroId = ToString(*m, where + ".hero.id");
        if (const json* m = Member(*h, "stage")) stage = NonNegative(ToInt(*m, where + ".hero.stage"), where + ".hero.stage", problems);
        hero = std::make_shared<HeroData>(std::move(heroId), stage);
    }
    return std::make_shared<TowerData>(std::move(id), positionId, std::move(hero));
}

// Keeps the towers that stand on a free place of the column, in list order.
std::vector<std::shared_ptr<TowerData>> ReadTowers(const json& v, std::vector<std::string>& problems) {
    if (!v.is_array()) throw ReadError("\"Towers\" is not an array");
    std::vector<std::shared_ptr<TowerData>> towers;
    std::set<int> taken;
    for (size_t i = 0; i < v.size(); ++i) {
        auto tower = ReadTower(v[i], i, problems);
        const std::string where = "Profile: \"Towers\"[" + std::to_string(i) + "] (" + Quoted(tower->id) + ")";
        if (tower->positionId < 0 || tower->positionId >= ColumnPlaces) {
            problems.push_back(where + " has positionId " + std::to_string(tower->positionId) +
                               " outside 0.." + std::to_string(ColumnPlaces - 1) + "; tower dropped");
        } else if (!taken.insert(tower->positionId).second) {
            problems.push_back(where + " has positionId " + std::to_string(tower->positionId) +
                               " of an earlier tower; tower dropped");
        } else {
            towers.push_back(std::move(tower));
        }
    }
    return towers;
}

PlayerData ReadPlayer(const json& doc, std::vector<std::string>& problems) {
    if (!doc.is_object()) throw ReadError("the text is not a JSON object");
    PlayerData p(0);
    if (const json* m = Member(doc, "Level")) p.Level = NonNegative(ToInt(*m, "\"Level\""), "\"Level\"", problems);
    if (const json* m = Member(doc, "RegistredTime")) {
        const auto time = eng::DateTime::Parse(ToString(*m, "\"RegistredTime\""));
        if (!time) throw ReadError("\"RegistredTime\" is not a date and time");
        p.RegistredTime = *time;
    }
    if (const json* m = Member(doc, "Resources")) p.Resources = ReadMap<int>(*m, "Resources", ToInt);
    if (const json* m = Member(doc, "Timers")) {
        p.Timers = ReadMap<eng::TimeSpan>(*m, "Timers", [](const json& v, const std::string& what) {
            const auto span = eng::TimeSpan::Parse(ToString(v, what));
            if (!span) throw ReadError(what + " is not a time span");
            return *span;
        });
    }
    if (const json* m = Member(doc, "Towers")) p.Towers = ReadTowers(*m, problems);
    if (const json* m = Member(doc, "Tutorials")) p.Tutorials = ReadMap<bool>(*m, "Tutorials", ToBool);
    if (const json* m = Member(doc, "Bestiary")) p.Bestiary = ReadMap<bool>(*m, "Bestiary", ToBool);
    if (const json* m = Member(doc, "MannaLevel"))
        p.MannaLevel = NonNegative(ToInt(*m, "\"MannaLevel\""), "\"MannaLevel\"", problems);
    return p;
}

template <class T, class Convert>
ojson MapToJson(const std::map<std::string, T>& map, Convert convert) {
    ojson out = ojson::object();
    for (const auto& [key, value] : map) out[key] = convert(value);
    return out;
}

}  // namespace

std::string PlayerDataJson::Write(const PlayerData& player) {
    ojson towers = ojson::array();
    for (const auto& tower : player.Towers) {
        if (!tower) continue;
        ojson hero = nullptr;
        if (tower->hero) hero = ojson{{"id", tower->hero->id}, {"stage", tower->hero->stage}};
        towers.push_back(ojson{{"id", tower->id}, {"positionId", tower->positionId}, {"hero", std::move(hero)}});
    }
    ojson doc = ojson::object();
    doc["Level"] = player.Level;
    doc["RegistredTime"] = player.RegistredTime.ToString();
    doc["Resources"] = MapToJson(player.Resources, [](int count) { return count; });
    doc["Timers"] = MapToJson(player.Timers, [](eng::TimeSpan span) { return span.ToString(); });
    doc["Towers"] = std::move(towers);
    doc["Tutorials"] = MapToJson(player.Tutorials, [](bool done) { return done; });
    doc["Bestiary"] = MapToJson(player.Bestiary, [](bool met) { return met; });
    doc["MannaLevel"] = player.MannaLevel;
    // Bytes that are not UTF-8 become U+FFFD rather than failing the save.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

PlayerDataReadResult PlayerDataJson::Read(std::string_view text) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return {std::nullopt, "not valid JSON (error at byte " + std::to_string(e.byte) + ")"};
    }
    try {
        std::vector<std::string> problems;
        PlayerData player = ReadPlayer(doc, problems);
        for (const std::string& line : problems) eng::Log::Error(line);
        return {std::move(player), ""};
    } catch (const ReadError& e) {
        return {std::nullopt, e.what()};
    } catch (const json::exception& e) {
        return {std::nullopt, e.what()};
    }
}
