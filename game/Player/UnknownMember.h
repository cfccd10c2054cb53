// A member of the stored profile text that this version does not know (a newer one wrote it).
// It is kept with the record and written back where it stood, so that a save loses nothing.
#pragma once
#include <string>

struct UnknownMember {
    std::string after;  // the known member it followed in the text; empty when it came first
    std::string name;
    std::string json;   // its value as compact JSON text
};
