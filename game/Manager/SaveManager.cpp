/*
 * Reads the profile text from the key-value store, turns it into the object that Player() hands
 * out, and writes it back on request. LoadPlayer begins with a fresh profile and replaces it only
 * when the text parses, so the pointer it returns is not null on any path. Text that failed to
 * parse or needed repair goes through KeepAside first, because SavePlayer writes to the same key.
 */
#include "game/Manager/SaveManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Locator.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Manager/LoadingStep.h"
#include "game/Player/PlayerDataJson.h"

eng::Routine SaveManager::Init(ProgressCallback progress) {
    LoadPlayer();
    progress(0, "playerdata");
    co_await LoadingStepWait(progress, "playerdata", false);
}

PlayerData* SaveManager::LoadPlayer() {
    // Each load replaces the object, so a pointer taken from Player() before it must not be used
    // afterwards.
    player = std::make_unique<PlayerData>(250);
    eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get();
    // A missing store is treated like an empty one: the fresh profile stays.
    std::string text = store ? store->GetString(saveKey) : std::string();
    if (text.empty()) return player.get();
    PlayerDataReadResult read = PlayerDataJson::Read(text);
    if (read.player) {
        player = std::make_unique<PlayerData>(std::move(*read.player));
        if (read.repaired) {
            // The store cannot be null here, since without one the text would have been empty.
            const std::string aside = KeepAside(*store, "original", text);
            eng::Log::Error("The stored profile \"" + saveKey + "\" was repaired as the lines above say; the text as stored is kept as \"" +
                            aside + "\"");
        }
        return player.get();
    }
    const std::string aside = KeepAside(*store, "unreadable", text);
    eng::Log::Error("The stored profile \"" + saveKey + "\" cannot be read (" + read.error + "); it is kept as \"" +
                    aside + "\" and a new profile is started");
    return player.get();
}

// The first save of the run would overwrite the text: keep it under a key of its own, on disk.
std::string SaveManager::KeepAside(eng::KeyValueStore& store, const std::string& why, const std::string& text) const {
    // The clock count sets this copy apart from ones kept earlier.
    std::string aside = saveKey + "." + why + "." + std::to_string(eng::DateTime::Now().Utc().time_since_epoch().count());
    store.SetString(aside, text);
    store.Save();
    return aside;
}

void SaveManager::SavePlayer() {
    if (!player) return;
    eng::KeyValueStore* store = eng::Locator<eng::KeyValueStore>::Get();
    if (!store) return;
    store->SetString(saveKey, PlayerDataJson::Write(*player));
    store->Save();
}
