// The key-value store's file format, {"ints":{...},"floats":{...},"strings":{...}}, and back.
// Pure text work: KeyValueStore does the file and the fuzz target drives this directly.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

struct StoreValues {
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::string, std::less<>> strings;
};

class StoreJson {
public:
    // Compact text, keys in byte order. Linear in the number of keys. Bytes that are not UTF-8
    // become U+FFFD rather than failing the whole save.
    static std::string Write(const StoreValues& values);
    // Fills values from text; what is wrong with it, or "" when it is sound. Never throws.
    static std::string Read(std::string_view text, StoreValues& values);
};

}  // namespace eng
