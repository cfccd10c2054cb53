// The analytics payloads of a level and their text: compact JSON, keys in a fixed order,
// integers in plain decimal and the days in the round-trip form ("2.5", "0.0", "9.5E-05").
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

struct LevelStartEvent {
    int level = 0;
    double days_since_reg = 0;
    std::string ToJson() const;
};

struct LevelCompleteEvent {
    int level = 0;
    int time_spent = 0;
    double days_since_reg = 0;
    std::string ToJson() const;
};

struct LevelFailEvent {
    int level = 0;
    std::string reason = "enemies";
    int time_spent = 0;
    double days_since_reg = 0;
    std::string ToJson() const;
};

// Shortest text that reads back as the same double, exponent form below 1e-4 and from 1e15,
// with ".0" added when it has neither a point nor an exponent.
std::string RoundTripNumber(double value);
// Days between two local clock readings, in 100-ns ticks times the double nearest 1/864e9.
double DaysBetween(const eng::DateTime& later, const eng::DateTime& earlier);
// Whole seconds between two local clock readings, truncated toward zero and kept in 32 bits.
int SecondsBetween(const eng::DateTime& later, const eng::DateTime& earlier);
