// A null member counts as absent, so that a hand-edited or older text with nulls still reads.
// A value that cannot be read costs only itself: its field keeps the new-profile value (a map
// entry or a tower is left out), with an error line, and the result says the text was repaired.
#include "game/Player/PlayerDataJson.h"

#include <cmath>
#include <cstdint>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"

namespace {

// Member order matters for unknown members, which are written back where they stood.
using json = nlohmann::ordered_json;

// The tower column has five places; later code indexes it with positionId.
constexpr int ColumnPlaces = 5;

// These lists decide which members of the text count as known. The spelling has to equal the names
// Write puts, because ObjectWriter finds the place of an unknown member by comparing them exactly.
constexpr std::array<std::string_view, 8> ProfileMembers = {
    "Level", "RegistredTime", "Resources", "Timers", "Towers", "Tutorials", "Bestiary", "MannaLevel"};
constexpr std::array<std::string_view, 3> TowerMembers = {"id", "positionId", "hero"};
constexpr std::array<std::string_view, 2> HeroMembers = {"id", "stage"};

// Says that one value cannot be read. Try turns it into a problem line; Read itself catches only
// json::exception, so a converter called outside a Try would let this one escape.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Folds ASCII letters only, independent of the locale; other bytes must match exactly.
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
    // An exact match ends the search even when its value is null: {"level":3,"Level":null} gives
    // nullptr, while {"level":3} alone gives 3.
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

// Members that match no field, even ignoring case, each with the field it followed.
std::vector<UnknownMember> UnknownMembers(const json& object, std::span<const std::string_view> fields) {
    // In {"x":1,"id":"a","y":2,"z":3} read as a hero, x gets an empty after, and y and z both get
    // "id"; the list keeps their order, so they are written back in it.
    std::vector<UnknownMember> unknown;
    std::string after;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (std::string_view field : fields) {
            if (EqualsIgnoreCase(key, field)) {
                // Takes the field's own spelling, not the text's, so that an unknown member after
                // "ID" still finds the "id" that Write puts.
                after = field;
                known = true;
                break;
            }
        }
        if (!known) unknown.push_back({after, key, it.value().dump()});
    }
    return unknown;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Integers may be written in any form a number takes (3, 3.0, 1e3).
int ToInt(const json& v, const std::string& what) {
    // The parser stores a whole number without a sign as unsigned and a negative one as signed, so
    // the two have separate range checks. 3000000000 passes neither and ends in the error.
    if (v.is_number_unsigned() && v.get<uint64_t>() <= uint64_t{INT32_MAX}) return static_cast<int>(v.get<uint64_t>());
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= INT32_MIN &&
        v.get<int64_t>() <= INT32_MAX)
        return static_cast<int>(v.get<int64_t>());
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is tested before the cast, since converting a double that does not fit in an
        // int is undefined behaviour. 1e3 passes as 1000; 3.5 fails the trunc test.
        if (std::isfinite(d) && std::trunc(d) == d && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(d);
    }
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

eng::TimeSpan ToTimeSpan(const json& v, const std::string& what) {
    const auto span = eng::TimeSpan::Parse(ToString(v, what));
    if (!span) throw ReadError(what + " is not a time span");
    return *span;
}

// Collects the repairs made while reading; each one is an error line.
class Reader {
public:
    std::vector<std::string> problems;

    // Runs read(); a value it cannot read is noted with what happens instead.
    template <class Read>
    void Try(Read read, const std::string& instead) {
        // Only ReadError is absorbed, and the innermost Try around a value takes it: a hero whose
        // stage is "x" keeps its id and gets stage 0, while a hero that is the number 5 costs the
        // tower its hero.
        try {
            read();
        } catch (const ReadError& e) {
            problems.push_back("Profile: " + std::string(e.what()) + "; " + instead);
        }
    }

    // Levels and stages index tables later; a negative one reads as 0.
    int NonNegative(int value, const std::string& what) {
        if (value >= 0) return value;
        problems.push_back("Profile: " + what + " is negative (" + std::to_string(value) + "); read as 0");
        return 0;
    }

    template <class T, class Convert>
    void ReadMap(const json& v, const std::string& field, std::map<std::string, T>& out, Convert convert) {
        if (!v.is_object()) throw ReadError(Quoted(field) + " is not an object");
        // Cleared only once v is known to be an object, so a wrong type leaves the new-profile
        // content, such as 0 gold. An object without "gold" yields a map without it.
        out.clear();
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string what = Quoted(field) + " entry " + Quoted(it.key());
            // The right side of the assignment is evaluated first, so a conversion that throws
            // adds no entry. Unlike in Member, null gets no special treatment: a null entry fails
            // its conversion and is left out with a line.
            Try([&] { out[it.key()] = convert(it.value(), what); }, "entry left out");
        }
    }

    std::shared_ptr<HeroData> ReadHero(const json& h, const std::string& where) {
        if (!h.is_object()) throw ReadError(where + " is not an object");
        // The record starts with the defaults, so a member that is absent or unreadable simply
        // keeps null or 0.
        auto hero = std::make_shared<HeroData>(std::nullopt, 0);
        if (const json* m = Member(h, "id")) Try([&] { hero->id = ToString(*m, where + ".id"); }, "read as null");
        if (const json* m = Member(h, "stage"))
            Try([&] { hero->stage = NonNegative(ToInt(*m, where + ".stage"), where + ".stage"); }, "read as 0");
        hero->unknownMembers = UnknownMembers(h, HeroMembers);
        return hero;
    }

    std::shared_ptr<TowerData> ReadTower(const json& v, const std::string& where) {
        if (!v.is_object()) throw ReadError(where + " is not an object");
        // Without a readable positionId the tower claims place 0, and ReadTowers settles any clash
        // over it.
        auto tower = std::make_shared<TowerData>(std::nullopt, 0, nullptr);
        if (const json* m = Member(v, "id")) Try([&] { tower->id = ToString(*m, where + ".id"); }, "read as null");
        if (const json* m = Member(v, "positionId"))
            Try([&] { tower->positionId = ToInt(*m, where + ".positionId"); }, "read as 0");
        // Write stores a tower without hero as null, which Member reports as absent, so it reads
        // back without a problem line.
        if (const json* h = Member(v, "hero"))
            Try([&] { tower->hero = ReadHero(*h, where + ".hero"); }, "the tower is read without a hero");
        tower->unknownMembers = UnknownMembers(v, TowerMembers);
        return tower;
    }

    // Towers keep their list order. One whose place is off the column or taken by an earlier one
    // moves to the lowest free place; only towers beyond the five places are left out.
    std::vector<std::shared_ptr<TowerData>> ReadTowers(const json& v) {
        if (!v.is_array()) throw ReadError("\"Towers\" is not an array");
        std::vector<std::shared_ptr<TowerData>> read;
        std::vector<std::string> names;
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string where = "\"Towers\"[" + std::to_string(i) + "]";
            Try([&] {
                // The two lists grow together: when ReadTower throws, neither gets an element, so
                // read[i] and names[i] stay a pair. The name keeps the index in the text, which
                // differs from i once a tower has been left out.
                read.push_back(ReadTower(v[i], where));
                names.push_back(where + " (" + Quoted(read.back()->id.value_or("null")) + ")");
            }, "tower left out");
        }
        // Two passes, so that a tower with a valid place does not lose it to one that is moved.
        // For the places 0, 0, 1 the first pass settles the first and third tower, and the second
        // moves the middle one to 2; a single pass would have put it on 1.
        std::vector<bool> placed(read.size(), false);
        std::set<int> taken;
        for (size_t i = 0; i < read.size(); ++i) {
            const int place = read[i]->positionId;
            if (place >= 0 && place < ColumnPlaces && taken.insert(place).second) placed[i] = true;
        }
        std::vector<std::shared_ptr<TowerData>> towers;
        for (size_t i = 0; i < read.size(); ++i) {
            TowerData& tower = *read[i];
            if (!placed[i]) {
                const std::string why = tower.positionId < 0 || tower.positionId >= ColumnPlaces
                                            ? " outside 0.." + std::to_string(ColumnPlaces - 1)
                                            : " of another tower";
                int free = 0;
                while (free < ColumnPlaces && taken.count(free)) ++free;
                const std::string where = "Profile: " + names[i] + " has positionId " + std::to_string(tower.positionId) + why;
                // With five towers placed, a sixth finds free at 5 and is dropped, but the loop
                // goes on, because later towers may hold a place already.
                if (free == ColumnPlaces) {
                    problems.push_back(where + "; every place is taken, tower left out");
                    continue;
                }
                problems.push_back(where + "; moved to place " + std::to_string(free));
                tower.positionId = free;
                taken.insert(free);
            }
            towers.push_back(read[i]);
        }
        return towers;
    }

    PlayerData ReadPlayer(const json& doc) {
        // Supplies the value of each absent or unreadable field: level 0, 0 gold, the present
        // time.
        PlayerData p(0);
        if (const json* m = Member(doc, "Level"))
            Try([&] { p.Level = NonNegative(ToInt(*m, "\"Level\""), "\"Level\""); }, "read as 0");
        if (const json* m = Member(doc, "RegistredTime")) {
            Try([&] {
                const auto time = eng::DateTime::Parse(ToString(*m, "\"RegistredTime\""));
                if (!time) throw ReadError("\"RegistredTime\" is not a date and time");
                p.RegistredTime = *time;
            }, "read as now");
        }
        if (const json* m = Member(doc, "Resources"))
            Try([&] { ReadMap(*m, "Resources", p.Resources, ToInt); }, "read as 0 gold");
        if (const json* m = Member(doc, "Timers")) Try([&] { ReadMap(*m, "Timers", p.Timers, ToTimeSpan); }, "read as none");
        if (const json* m = Member(doc, "Towers")) Try([&] { p.Towers = ReadTowers(*m); }, "read as none");
        if (const json* m = Member(doc, "Tutorials"))
            Try([&] { ReadMap(*m, "Tutorials", p.Tutorials, ToBool); }, "read as none");
        if (const json* m = Member(doc, "Bestiary")) Try([&] { ReadMap(*m, "Bestiary", p.Bestiary, ToBool); }, "read as none");
        if (const json* m = Member(doc, "MannaLevel"))
            Try([&] { p.MannaLevel = NonNegative(ToInt(*m, "\"MannaLevel\""), "\"MannaLevel\""); }, "read as 0");
        p.unknownMembers = UnknownMembers(doc, ProfileMembers);
        return p;
    }
};

// Builds an object member by member, each known one followed by the unknown ones that came after it.
class ObjectWriter {
public:
    // Unknown members that stood before the first known one go out first. The list is held by
    // reference and has to outlive the writer.
    explicit ObjectWriter(const std::vector<UnknownMember>& unknown) : unknown(unknown) { PutUnknownAfter(""); }
    void Put(const std::string& name, json value) {
        out[name] = std::move(value);
        PutUnknownAfter(name);
    }
    // Moves the object out, so it is called once, after the last Put.
    json Take() { return std::move(out); }

private:
    void PutUnknownAfter(const std::string& name) {
        for (const UnknownMember& m : unknown) {
            if (m.after != name) continue;
            // Parsed without exceptions: text that is not valid JSON gives a discarded value and
            // is skipped, so one bad member cannot fail the save.
            json value = json::parse(m.json, nullptr, false);
            if (!value.is_discarded()) out[m.name] = std::move(value);
        }
    }
    const std::vector<UnknownMember>& unknown;
    json out = json::object();
};

json IdToJson(const std::optional<std::string>& id) { return id ? json(*id) : json(nullptr); }

// std::map iterates by key, so entries are saved sorted and not in the order they had in the text.
template <class T, class Convert>
json MapToJson(const std::map<std::string, T>& map, Convert convert) {
    json out = json::object();
    for (const auto& [key, value] : map) out[key] = convert(value);
    return out;
}

}  // namespace

// Builds from the inside out: hero, tower, then the document. The order of the Put calls is the
// order of the saved members and also decides where unknown ones land.
std::string PlayerDataJson::Write(const PlayerData& player) {
    json towers = json::array();
    for (const auto& tower : player.Towers) {
        if (!tower) continue;
        json hero = nullptr;
        if (tower->hero) {
            ObjectWriter h(tower->hero->unknownMembers);
            h.Put("id", IdToJson(tower->hero->id));
            h.Put("stage", tower->hero->stage);
            hero = h.Take();
        }
        ObjectWriter t(tower->unknownMembers);
        t.Put("id", IdToJson(tower->id));
        t.Put("positionId", tower->positionId);
        t.Put("hero", std::move(hero));
        towers.push_back(t.Take());
    }
    ObjectWriter doc(player.unknownMembers);
    doc.Put("Level", player.Level);
    doc.Put("RegistredTime", player.RegistredTime.ToString());
    doc.Put("Resources", MapToJson(player.Resources, [](int count) { return count; }));
    doc.Put("Timers", MapToJson(player.Timers, [](eng::TimeSpan span) { return span.ToString(); }));
    doc.Put("Towers", std::move(towers));
    doc.Put("Tutorials", MapToJson(player.Tutorials, [](bool done) { return done; }));
    doc.Put("Bestiary", MapToJson(player.Bestiary, [](bool met) { return met; }));
    doc.Put("MannaLevel", player.MannaLevel);
    // Bytes that are not UTF-8 become U+FFFD rather than failing the save.
    return doc.Take().dump(-1, ' ', false, json::error_handler_t::replace);
}

PlayerDataReadResult PlayerDataJson::Read(std::string_view text) {
    json doc;
    // The parse_error handler has to stand before the one for json::exception, its base class, or
    // the byte position would not be reported.
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return {std::nullopt, "not valid JSON (error at byte " + std::to_string(e.byte) + ")", false};
    } catch (const json::exception& e) {
        // A number beyond the range of a double, for one.
        return {std::nullopt, std::string("not readable JSON (") + e.what() + ")", false};
    }
    if (!doc.is_object()) return {std::nullopt, "the text is not a JSON object", false};
    try {
        Reader reader;
        PlayerData player = reader.ReadPlayer(doc);
        for (const std::string& line : reader.problems) eng::Log::Error(line);
        // An absent or null field and an unknown member leave no line, so they do not count as
        // repairs.
        return {std::move(player), "", !reader.problems.empty()};
    } catch (const json::exception& e) {
        // Try absorbs only ReadError, so an error of the JSON library during reading ends here,
        // without a player.
        return {std::nullopt, e.what(), false};
    }
}
