// The profile record's constructor.
#include "game/Player/PlayerData.h"

PlayerData::PlayerData(int startCoins) : RegistredTime(eng::DateTime::Now()) { Resources["gold"] = startCoins; }
