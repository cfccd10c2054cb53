/*
 * Builds the hero catalogue at start-up and serves lookups and new heroes from it. Init loads each
 * authored pair, reads the Hero out of its template and files one shared entry in both
 * levelCharacters, which keeps the authored order, and charactersList, which finds it by id.
 * CheckPromotionChains then removes entries whose chain cannot be followed to an end. Both
 * containers must hold the same entries, since Create reads the map and GetLevelCharacter the
 * list.
 */
#include "game/Manager/CharacterManager.h"

#include <set>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "game/Builder/TemplateComponent.h"
#include "game/Character/Hero.h"

SWARM_COMPONENT(CharacterManager);

void CharacterManager::CharacterProperties::Visit(eng::Fields& f) {
    f.Field("PrefabReference", PrefabReference);
    f.Field("UIPrefabReference", UIPrefabReference);
}

CharacterManager::LevelCharacter::LevelCharacter(std::shared_ptr<Hero> hero, std::shared_ptr<eng::Prefab> template_,
                                                 std::shared_ptr<eng::Prefab> ui)
    : Prefab(std::move(hero)), HeroTemplate(std::move(template_)), UIPrefab(std::move(ui)) {
    // Reads through Prefab because the hero parameter has been moved from. A hero without level
    // data costs 0.
    Price = Prefab->LevelData() ? Prefab->LevelData()->Price : 0;
    ID = Prefab->ID();
}

void CharacterManager::Visit(eng::Fields& f) { f.Field("characterProperties", characterProperties); }

eng::Routine CharacterManager::Init(ProgressCallback progress) {
    progress(0, "heroes");
    for (const CharacterProperties& pair : characterProperties) {
        auto heroLoad = eng::LoadAsync<eng::Prefab>(pair.PrefabReference.Path());
        while (!heroLoad->IsDone()) {
            progress(heroLoad->Progress(), "heroes");
            co_await eng::NextFrame{};
        }
        auto iconLoad = eng::LoadAsync<eng::Prefab>(pair.UIPrefabReference.Path());
        while (!iconLoad->IsDone()) {
            progress(heroLoad->Progress(), "heroes");
            co_await eng::NextFrame{};
        }
        if (!heroLoad->Succeeded() || !iconLoad->Succeeded()) {
            // The loader named what was wrong with the file; the hero is left out of the shop.
            eng::Log::Error("Hero \"" + pair.PrefabReference.Path() + "\" or its icon does not load; skipped");
            continue;
        }
        // The shared pointer takes over the Hero that the reader gives up, so it lives as long as
        // its entry.
        std::shared_ptr<Hero> hero(ReadTemplateComponent<Hero>(*heroLoad->Result()).release());
        if (!hero) {
            eng::Log::Error("Hero template \"" + pair.PrefabReference.Path() + "\" carries no Hero; skipped");
            continue;
        }
        // The first pair with an id is kept, and a later one is passed over without a log entry.
        if (charactersList.count(hero->ID())) continue;
        auto entry = std::make_shared<LevelCharacter>(hero, heroLoad->Result(), iconLoad->Result());
        charactersList[entry->ID] = entry;
        levelCharacters.push_back(entry);
    }
    // Waits until every pair is loaded, because a hero may be promoted to one that is listed
    // further down.
    CheckPromotionChains();
    progress(1, "heroes");
}

// Follows each hero's promotions to the end. From A to B to a missing C, both A and B are
// rejected, as each walk meets the gap; a hero that leads into a loop is rejected with it. So the
// chains that remain name only heroes that remain.
void CharacterManager::CheckPromotionChains() {
    // Ids are collected and erased after the loop, so each walk sees the full catalogue and the
    // result does not depend on the order of the entries.
    std::set<std::string> rejected;
    for (const auto& entry : levelCharacters) {
        // Starts with the hero's own id, so one promoted to itself is caught at the first step.
        std::set<std::string> seen{entry->ID};
        const LevelCharacter* at = entry.get();
        // A chain ends at a hero with no level data or no next id.
        while (at && at->Prefab->LevelData() && !at->Prefab->LevelData()->NextLevelHeroId.empty()) {
            const std::string& next = at->Prefab->LevelData()->NextLevelHeroId;
            auto it = charactersList.find(next);
            if (it == charactersList.end()) {
                eng::Log::Error("Hero \"" + at->ID + "\" is promoted to \"" + next +
                                "\", which the catalogue lacks; \"" + entry->ID + "\" is left out");
                rejected.insert(entry->ID);
                break;
            }
            // The insert fails when the id was already met, which would otherwise keep this loop
            // running forever.
            if (!seen.insert(next).second) {
                eng::Log::Error("The promotion chain of \"" + entry->ID + "\" comes back to \"" + next +
                                "\"; \"" + entry->ID + "\" is left out");
                rejected.insert(entry->ID);
                break;
            }
            at = it->second.get();
        }
    }
    if (rejected.empty()) return;
    std::erase_if(levelCharacters, [&](const auto& e) { return rejected.count(e->ID) != 0; });
    for (const std::string& id : rejected) charactersList.erase(id);
}

// Instantiates the template, not the Hero held in the entry, so each call gives a separate object.
Hero* CharacterManager::Create(const std::string& heroId) const {
    auto it = charactersList.find(heroId);
    if (it == charactersList.end()) return nullptr;
    eng::GameObject* object = eng::SceneLoader::Instantiate(*it->second->HeroTemplate);
    return object ? object->GetComponent<Hero>() : nullptr;
}

// The entry still belongs to the catalogue; the caller must not delete it.
const CharacterManager::LevelCharacter* CharacterManager::GetLevelCharacter(const std::string& id) const {
    for (const auto& entry : levelCharacters)
        if (entry->ID == id) return entry.get();
    return nullptr;
}
