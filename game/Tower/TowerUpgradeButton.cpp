/*
 * Keeps a hero's upgrade panel in step with the hero, the player's gold and the language. Init
 * subscribes to the two managers and draws the first state; a gold change only re-checks the
 * button, a language change only redraws the level text, and a paid press redraws everything. The
 * press reports through onUpgrade last, because its listener may call DeInit and end this button.
 */
#include "game/Tower/TowerUpgradeButton.h"

#include <cstdio>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Character/AttackComponent.h"
#include "game/Character/Hero.h"
#include "engine/core/Log.h"
#include "game/Manager/AudioManager.h"
#include "game/Manager/CharacterManager.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Manager/PlayerManager.h"
#include "game/Manager/ServicesManager.h"
#include "game/Player/HeroData.h"
#include "game/Weapon/AWeapon.h"

SWARM_COMPONENT(TowerUpgradeButton);

namespace {

// The general number format: integers without a point, others with up to seven significant digits.
std::string General(float value) {
    // Seven digits also hide the widening to double: 0.1f prints as 0.1, and 12 prints as 12.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

}  // namespace

void TowerUpgradeButton::Visit(eng::Fields& f) {
    f.Field("stagesImage", stagesImage);
    f.Field("healthText", healthText);
    f.Field("damageText", damageText);
    f.Field("cooldownText", cooldownText);
    f.Field("priceText", priceText);
    f.Field("upgradeButton", upgradeButton);
    f.Field("pricePanel", pricePanel);
    f.Field("maxLevelPanel", maxLevelPanel);
    f.Field("levelTextComponent", levelTextComponent);
}

void TowerUpgradeButton::Init(Hero* h) {
    hero = h;
    playerManager = ServicesManager::Instance->Get<PlayerManager>();
    localizationManager = ServicesManager::Instance->Get<LocalizationManager>();
    // Both must hold: a hero at the last stage of a lower level still has a promotion to buy.
    isMax = h->IsMaxLevel() && h->IsMaxStage(1);
    if (localizationManager)
        languageListener = localizationManager->onChanged.AddListener([this](Language l) { UpdateText(l); }, this);
    resourcesListener = playerManager->onResourcesChanged.AddListener(
        [this](const std::string& key, int count) { OnResourcesChanged(key, count); }, this);
    // This enables the button regardless of gold, so UpdateInfo has to follow and set the real
    // state.
    SetActiveMaxPanel(false);
    UpdateInfo();
    if (!isMax)
        if (eng::Button* b = upgradeButton.Get()) b->onClick.AddListener([this] { OnUpgradeButton(); }, this);
}

int TowerUpgradeButton::StepPrice() const {
    Hero* h = hero.Get();
    if (!h) return -1;
    // A stage price of -1 means there is no further stage to buy: 30 is returned as 30, while -1
    // gives way to the next level's price. Without a hero the result is -1 as well.
    int p = h->GetStagePrice(1);
    return p == -1 ? h->GetNextLevelPrice() : p;
}

void TowerUpgradeButton::SetActiveMaxPanel(bool value) {
    if (eng::GameObject* p = pricePanel.Get()) p->SetActive(!value);
    if (eng::GameObject* p = maxLevelPanel.Get()) p->SetActive(value);
    if (eng::Button* b = upgradeButton.Get()) b->SetInteractable(!value);
}

void TowerUpgradeButton::UpdateInfo() {
    Hero* h = hero.Get();
    if (!h) return;
    // Shown counting from 1, and set before UpdateText, which prints it.
    level = h->Level() + 1;
    UpdateText(Language::Default);
    if (eng::Text* t = healthText.Get()) t->SetText(std::to_string(h->GetHealth()));
    VornWeapon::AWeapon* weapon = h->GetAttackComponent() ? h->GetAttackComponent()->Weapon() : nullptr;
    if (weapon) {
        if (eng::Text* t = damageText.Get()) t->SetText(General(weapon->Props().Damage()));
        if (eng::Text* t = cooldownText.Get()) {
            char buf[32];
            // The cooldown is the inverse of the weapon's rate: a rate of 4 is shown as 0.25.
            std::snprintf(buf, sizeof buf, "%.2f", 1.0 / static_cast<double>(weapon->Props().Rate()));
            t->SetText(buf);
        }
    }
    if (isMax) {
        SetActiveMaxPanel(true);
    } else {
        if (eng::Text* t = priceText.Get()) t->SetText(std::to_string(StepPrice()));
        if (eng::Button* b = upgradeButton.Get()) b->SetInteractable(playerManager->GetResourceCount("gold") >= StepPrice());
    }
    UpdateStages(h->Data() ? h->Data()->stage : 0);
}

// The argument is ignored and the text is asked from the manager, so UpdateInfo can pass Default.
// Without a manager the key itself is shown.
void TowerUpgradeButton::UpdateText(Language) {
    std::string name = localizationManager ? localizationManager->GetInterfaceTranslation("level_name") : "level_name";
    if (eng::Text* t = levelTextComponent.Get()) t->SetText(name + " " + std::to_string(level));
}

void TowerUpgradeButton::UpdateStages(int stage) {
    // Stages count from 0 and the current one is lit too: stage 1 with three pips gives two white
    // and one black.
    for (size_t i = 0; i < stagesImage.size(); ++i)
        if (eng::Image* pip = stagesImage[i].Get())
            pip->SetColor(static_cast<int>(i) <= stage ? eng::Color{1, 1, 1, 1} : eng::Color{0, 0, 0, 1});
}

void TowerUpgradeButton::OnUpgradeButton() {
    Hero* h = hero.Get();
    if (!h) return;
    // A promotion is paid only when the next hero can be placed.
    if (h->GetStagePrice(1) == -1 && !h->IsMaxLevel() &&
        !ServicesManager::Instance->Get<CharacterManager>()->GetLevelCharacter(h->GetNextLevelHeroId())) {
        eng::Log::Error("Hero \"" + h->ID() + "\" cannot be promoted: \"" + h->GetNextLevelHeroId() +
                        "\" is not in the catalogue");
        return;
    }
    // The price is read before Upgrade moves the hero on, and a refused payment leaves the hero as
    // it was.
    if (!playerManager->RemoveResources("gold", StepPrice())) return;
    h->Upgrade();
    playerManager->Save();
    UpdateInfo();
    // The listener may destroy this button's object and retire the hero, so the line after it
    // touches neither.
    onUpgrade.Invoke(h->IsMaxStage(h->IsMaxLevel() ? 1 : 0));
    if (AudioManager* audio = ServicesManager::Instance->Get<AudioManager>()) audio->PlaySound("ui_click_button");
}

void TowerUpgradeButton::OnResourcesChanged(const std::string& key, int count) {
    if (key != "gold") return;
    if (eng::Button* b = upgradeButton.Get()) b->SetInteractable(StepPrice() <= count && !isMax);
}

// Listening stops in every case, but the object is destroyed only when the hero is gone or below
// its maximum level; at maximum level it stays to show the panel.
void TowerUpgradeButton::DeInit() {
    if (eng::Button* b = upgradeButton.Get()) b->onClick.RemoveAllListeners();
    if (playerManager) playerManager->onResourcesChanged.RemoveListener(resourcesListener);
    if (localizationManager) localizationManager->onChanged.RemoveListener(languageListener);
    Hero* h = hero.Get();
    if (!h || !h->IsMaxLevel()) GetWorld().Destroy(GetGameObject());
}
